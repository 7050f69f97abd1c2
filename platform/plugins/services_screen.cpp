/*
 * Fills a screen with rows made from a template, under one of three headings, and tells its owner
 * when the player leaves. OnLoaded refuses a screen that lacks a part, so Fill uses them
 * unchecked.
 */
#include "platform/plugins/services_screen.h"

#include "platform/scene/scene_object.h"
#include "platform/system/replies.h"
#include "platform/text/text.h"

namespace platform {

void ServicesScreen::Describe(Type<ServicesScreen>& type) {
  type.Base<ModalScreen>()
      .Field("title", &ServicesScreen::title)
      .Field("leaderboardsTitle", &ServicesScreen::leaderboardsTitle)
      .Field("achievementsTitle", &ServicesScreen::achievementsTitle)
      .Field("account", &ServicesScreen::account)
      .Field("rows", &ServicesScreen::rows)
      .Field("row", &ServicesScreen::row)
      .Field("empty", &ServicesScreen::empty)
      .Action("Leave", &ServicesScreen::Leave);
}

void ServicesScreen::OnLoaded() {
  if (!title || !leaderboardsTitle || !achievementsTitle || !account || !rows || !row || !empty) {
    throw ContentError(
        "ServicesScreen needs 'title', 'leaderboardsTitle', 'achievementsTitle', 'account', 'rows', 'row' and 'empty'");
  }
  // Hidden texts count too, just as in Fill, which relies on this for `texts[0]`, `texts[1]` and
  // "Own".
  if (row->GetComponentsInChildren<Text>(Inactive::Include).size() < 2 || !row->transform().Find("Own")) {
    throw ContentError("the row of a ServicesScreen needs two texts and a child 'Own'");
  }
}

void ServicesScreen::Fill(Heading heading, std::string_view text, std::string_view accountName,
                          const std::vector<Row>& lines) {
  title->set_text(text);
  title->object().SetActive(heading == Heading::Title);
  leaderboardsTitle->SetActive(heading == Heading::Leaderboards);
  achievementsTitle->SetActive(heading == Heading::Achievements);
  account->set_text(accountName);
  // Rows are added and none removed, so a second call would append to the first one's.
  for (const Row& line : lines) {
    const Ref<SceneObject> shown = Instantiate(row, rows);
    const std::vector<Ref<Text>> texts = shown->GetComponentsInChildren<Text>(Inactive::Include);
    texts[0]->set_text(line.label);
    texts[1]->set_text(line.value);
    shown->transform().Find("Own")->object().SetActive(line.isOwn);
  }
  empty->SetActive(lines.empty());
}

void ServicesScreen::Leave() {
  // Close is false once the screen is going away, so leaving twice in a row posts a single answer.
  if (Close()) replies::Post(onClosed, true);
}

}  // namespace platform
