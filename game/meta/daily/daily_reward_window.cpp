/*
 * Stages the showing of a reward that was chosen elsewhere. OpenWindow puts the reward in a static
 * and asks for the page; Start hides the contents and begins Reveal, which reads that static.
 * Reveal waits for the panels to come to rest, lets the icons fly, and only then shows the
 * contents and the button.
 */
#include "game/meta/daily/daily_reward_window.h"

#include <algorithm>

#include "framework/ui/pages/ui_assistant.h"
#include "game/gameplay/run/my_game_assitant.h"
#include "game/meta/profile/item_counter.h"
#include "game/meta/windows/flying_icons.h"
#include "platform/animation/clip_player.h"
#include "platform/content/type.h"
#include "platform/data/format.h"
#include "platform/scene/scene_object.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/button.h"

namespace {

constexpr int kFewestIcons = 30;
constexpr int kItemsPerIcon = 10;

void Leave() { UIAssistant::Instance()->ShowPage("Menu"); }

}  // namespace

void DailyRewardWindow::Describe(Type<DailyRewardWindow>& type) {
  type.Base<Component>()
      .Field("itemTemplate", &DailyRewardWindow::itemTemplate)
      .Field("spawnBoundary", &DailyRewardWindow::spawnBoundary)
      .Field("root", &DailyRewardWindow::root)
      .Field("ani", &DailyRewardWindow::ani)
      .Field("okBtn", &DailyRewardWindow::okBtn)
      .Field("rewardItemImage", &DailyRewardWindow::rewardItemImage)
      .Field("rewardCountLbl", &DailyRewardWindow::rewardCountLbl)
      .State("rItem", [](DailyRewardWindow&) { return rItem_; });
}

void DailyRewardWindow::OpenWindow(RewardItem reward) {
  // Stored before the page is asked for, since the window has no other source for its reward.
  rItem_ = reward;
  UIAssistant::Instance()->ShowPage("DailyRewardWindow");
}

void DailyRewardWindow::Start() {
  // Hidden until Reveal has finished, so that the button cannot be used to leave while the icons
  // fly.
  okBtn->object().SetActive(false);
  okBtn->onClick.Add(this, Leave);
  root->SetActive(false);
  StartRoutine(Reveal());
}

Routine DailyRewardWindow::Reveal() {
  UIAssistant::ProtectPreviousPage = true;
  // A reward of 500 gives max(30, 50), so 50 icons; one of 100 gives max(30, 10), so 30. Even a
  // reward of 5 sends 30.
  FlyingIcons icons{.icon = itemTemplate,
                    .sprite = MyGameAssitant::Instance()->GetItemSprite(rItem_.itemId),
                    .count = std::max(kFewestIcons, rItem_.rewardCount / kItemsPerIcon),
                    .window = transform(),
                    .spawnBoundary = spawnBoundary,
                    .currency = rItem_.itemId};
  rewardCountLbl->set_text(ToText(rItem_.rewardCount));
  // Read from icons here, because the call to Fly below moves it away.
  rewardItemImage->set_sprite(icons.sprite);

  co_yield CPanel::WaitUntilStill();
  co_yield Fly(std::move(icons));

  root->SetActive(true);
  ani->Play();
  okBtn->object().SetActive(true);
  okBtn->set_interactable(true);
  // The flag belongs to UIAssistant and not to this window, so it would stay set after the window
  // is gone.
  UIAssistant::ProtectPreviousPage = false;
  // DailyRewardTask::Get refreshed the counters before the credit, so this is where they catch up
  // with the new amount.
  ItemCounter::RefreshAll();
}
