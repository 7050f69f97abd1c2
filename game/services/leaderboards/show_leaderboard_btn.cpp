/*
 * Turns a click on its object's Button into a request to RankingSystem to show the boards, which
 * signs the player in first where needed.
 */
#include "game/services/leaderboards/show_leaderboard_btn.h"

#include "framework/ui/pages/cpanel.h"
#include "game/gameplay/modes/level_assistant.h"
#include "game/services/leaderboards/ranking_system.h"
#include "platform/content/type.h"
#include "platform/ui/widgets/button.h"

void ShowLeaderboardBtn::Describe(Type<ShowLeaderboardBtn>& type) { type.Base<Component>(); }

void ShowLeaderboardBtn::Start() {
  feedback_ = Ondrix::ClickFeedback::Of(*this);
  const Ref<Button> button = GetComponent<Button>();
  // Without a Button nothing could ever trigger OnClick, so the object is refused at its start.
  if (!button) throw ContentError("ShowLeaderboardBtn needs a Button on its object");
  button->onClick.Add(this, &ShowLeaderboardBtn::OnClick);
}

void ShowLeaderboardBtn::OnClick() {
  // The clip plays even while a panel moves; the sound only with the click that counts.
  Ondrix::ClickFeedback{.animator = feedback_.animator}.Play();
  // The click is dropped, not kept for later.
  if (CPanel::IsAnyPlaying()) return;
  Ondrix::ClickFeedback{.sound = feedback_.sound}.Play();
  RankingSystem::Instance()->ShowLeaderboard(LevelAssistant::Instance()->curMode());
}
