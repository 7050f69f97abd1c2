#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "framework/runtime/ui_refresh.h"
#include "framework/ui/labels/label_format.h"
#include "framework/ui/localization/localization.h"
#include "platform/content/template.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/text/text.h"
#include "platform/text/text_layout.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_rect.h"
#include "tests/play/game_play_test.h"

namespace test {
namespace {

using Ondrix::UI::LabelFormat;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class FrameworkLabels : public GamePlayTest {
 protected:
  // The first pressable element of that name, by a click at its centre.
  void Press(const std::string& name) {
    // Copied out first: a loop straight over a part of the temporary answer from Do could outlive
    // that answer.
    const Json items = Do("ui")["items"];
    for (const Json& item : items) {
      if (item["name"] != name || item["pressable"] != true) continue;
      // The rect holds x, y, width and height, so 0, 0, 100, 100 is clicked at 50 50.
      const std::vector<float> rect = item["rect"];
      Do(fmt::format("click {:.0f} {:.0f}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
      return;
    }
    throw std::runtime_error("nothing pressable is named " + name);
  }

  static std::vector<Ref<LabelFormat>> Labels() { return scene::FindComponents<LabelFormat>(); }
};

// What the stand-in screens of the ads and the store say on a device in that language.
struct Speech {
  const char* language;
  const char* adTag;
  const char* question;
  const char* buy;
  const char* skip;
  // The first diamond pack, named in the game's words rather than by its id.
  const char* pack;
};

class StandInScreens : public FrameworkLabels, public testing::WithParamInterface<Speech> {};

TEST_P(StandInScreens, SpeakTheDevicesLanguage) {
  const Speech& speech = GetParam();
  LaunchToMenu({"--language", speech.language});
  EXPECT_TRUE(StepUntil([&] { return testing::Value(Texts(), Contains(speech.adTag)); })) << "on the banner";

  Tap("#OpenShop");
  AwaitPage("Shop");
  StepSeconds(0.5f);
  Press("Purchase");
  EXPECT_THAT(Texts(), IsSupersetOf({speech.question, speech.buy, speech.pack, "0.99 USD"}));
  // Contains compares whole texts, so this catches a label that shows the bare id, not one that
  // has it inside a longer text.
  EXPECT_THAT(Texts(), Not(Contains("dia_01")));
  Tap("#StoreCancel");
  Tap("#Back");
  AwaitPage("Menu");

  Tap("#OpenStore");
  AwaitPage("Store");
  Tap("#CoinOffer");
  ASSERT_TRUE(StepUntil([&] { return testing::Value(Pressables(), Contains("AdSkip")); }));
  EXPECT_THAT(Texts(), IsSupersetOf({speech.adTag, speech.skip}));
  Tap("#AdSkip");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, StandInScreens,
    testing::Values(Speech{"German", "TESTWERBUNG", "Kauf bestätigen", "Kaufen", "Überspringen", "250 Diamanten"},
                    Speech{"Japanese", "テスト広告", "購入の確認", "購入", "スキップ", "ダイヤ250個"},
                    // Not among the ten.
                    Speech{"Dutch", "TEST AD", "Confirm your purchase", "Buy", "Skip", "250 diamonds"}),
    [](const auto& info) { return std::string(info.param.language); });

// The size of its smallest letter, once the text is shrunk to fit its box.
float ShownSize(const Text& text) {
  TextLayout layout;
  layout.Set(text.text(), text.style());
  float smallest = text.style().fontSize;
  for (const PlacedGlyph& glyph : layout.Arrange(UiRect::Of(text.object()).rect())) {
    smallest = std::min(smallest, glyph.style.size);
  }
  return smallest;
}

// The languages' texts differ in length by half, and none may shrink out of reading.
TEST_F(FrameworkLabels, StayReadableOnTheStandInScreensInEveryLanguage) {
  using namespace Ondrix::Localizations;
  LaunchToMenu();
  std::vector<Ref<LabelFormat>> labels;
  for (const char* screen : {"Plugins/BannerAd", "Plugins/RewardedAd", "Plugins/InterstitialAd", "Plugins/StoreDialog",
                             "Plugins/ServicesScreen", "Plugins/ShareNotice"}) {
    const Ref<SceneObject> shown = Instantiate(Template::Load(screen));
    // Parts that start inactive are included and switched on, because the search for labels below
    // does not ask for inactive ones and would leave their texts unmeasured.
    for (const Ref<Transform>& part : shown->GetComponentsInChildren<Transform>(Inactive::Include)) {
      part->object().SetActive(true);
    }
    std::ranges::copy(shown->GetComponentsInChildren<LabelFormat>(), std::back_inserter(labels));
  }
  // Guards against an empty list, with which the loops below would pass without measuring
  // anything.
  ASSERT_GT(labels.size(), 10u);

  for (const Language language : Localization::languages()) {
    Localization::LearnLanguage(language);
    // The order matters: the step lets the labels write their texts in the new language, and the
    // layout is then brought up to date because ShownSize measures against the present rect.
    Step();
    layout::UpdateNow();
    for (const Ref<LabelFormat>& label : labels) {
      const Ref<Text> text = label->GetComponent<Text>();
      EXPECT_GE(ShownSize(*text), 14) << EnumName(language) << ": " << label->object().Path() << " '" << text->text()
                                      << "'";
    }
  }
}

TEST_F(FrameworkLabels, AreVisitedEveryFrameAndRebuiltAtEachRefreshOfTheUi) {
  LaunchToMenu();
  ASSERT_TRUE(StepUntil([] { return !Labels().empty(); })) << "the banner's";
  const std::vector<Ref<LabelFormat>> labels = Labels();

  std::vector<int> passes;
  // Noted before the step, as only the change of each number counts and not its value.
  for (const Ref<LabelFormat>& label : labels) passes.push_back(label->updateID);
  Step();
  for (std::size_t index = 0; index < labels.size(); ++index) {
    EXPECT_NE(labels[index]->updateID, passes[index]) << labels[index]->object().Path();
  }

  const Ref<Text> tag = labels.front()->GetComponent<Text>();
  const std::string shown = tag->text();
  tag->set_text("");
  // No frame runs between the clearing and the check, so the text can only have come back through
  // this call.
  Ondrix::UI::RefreshUI();
  EXPECT_EQ(tag->text(), shown);
  EXPECT_EQ(shown, "TEST AD");
}

}  // namespace
}  // namespace test
