/*
 * Checks what turns profile values into something visible: text labels with placeholders,
 * comparisons, named references, masks that switch objects or lock buttons, and a background that
 * fades between colours. The fixture starts each test with a profile of seven diamonds, the number
 * from which the expected results are worked out. Changes reach the widgets when Give alters the
 * profile and then refreshes the listeners, or when steps let time pass. Some tests stop the
 * game's time first to show that the widget does not depend on it.
 */
#include "framework/ui/widgets/colored_background.h"
#include "game/meta/labels/dina_label.h"
#include "game/meta/labels/item_mask.h"
#include "game/meta/labels/reference.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "platform/scene/time.h"
#include "platform/system/application.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "tests/game/game_test.h"

namespace {

using testing::ElementsAre;

class GameLabelsTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Spawn("ProfileAssistant: {firstStartInventory: [{type: Diamond, initialCount: 7}]}");
  }

  static CurrentUser& user() { return *CurrentUser::Instance(); }
  // Changes the profile first and then tells the listeners, so that they read the new count.
  static void Give(ItemID item, int count) {
    user().AddItem(item, count);
    ItemCounter::RefreshAll();
  }
};

TEST_F(GameLabelsTest, ALabelFillsItsPlaceholdersAndFollowsTheProfileEvenWhileHidden) {
  // Five thousand million does not fit into 32 bits, so a narrower type on the way to the label
  // would show.
  user().totalKillCount = 5'000'000'000;
  const auto text = Spawn(R"(
Text: {}
DinaLabel:
  text: "{item:Diamond}/{item:Diamond} {item:diamond} {Diamond} {gem:Diamond} {level} {kills} {other} {name}"
  masks:
    - {key: "item:Diamond", item: true}
    - {key: "item:diamond", item: true}
    - {key: Diamond, item: true}
    - {key: "gem:Diamond", item: true}
    - {key: level, value: CurLevel}
    - {key: kills, value: Total Kill}
    - {key: name, value: ProductName}
)")
                        ->GetComponent<Text>();
  // An item key needs its prefix and the exact spelling. The wrong case gives {WrongKey}, a
  // missing or different prefix {N/A}. {other} has no mask and stays as it is, and a placeholder
  // used twice is filled in both places.
  EXPECT_EQ(text->text(), "7/7 {WrongKey} {N/A} {N/A} 1 5000000000 {other} " + application::productName());

  text->object().SetActive(false);
  Give(ItemID::Diamond, 1);
  EXPECT_THAT(text->text(), testing::StartsWith("8/8 "));
}

TEST_F(GameLabelsTest, ATimedLabelRefreshesInAPauseAndKeepsItsTextWhenAWordIsUnknown) {
  const auto label =
      Spawn(R"({Text: {}, DinaLabel: {text: "{n}", update: true, masks: [{key: n, value: Total Kill}]}})");
  const auto text = label->GetComponent<Text>();
  // With the scale at 0 the game's time stands still, so the label has to measure its intervals in
  // real time.
  time::set_scale(0);
  int changes = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const std::string before = text->text();
    // The count changes in each frame, so each refresh of the label is seen as a change of its
    // text.
    ++user().totalKillCount;
    Step();
    changes += text->text() != before;
  }
  // The 60 steps make one second, so the label refreshes about every fifth of a second and not in
  // each frame.
  EXPECT_THAT(changes, testing::AnyOf(4, 5));

  const std::string before = text->text();
  label->GetComponent<DinaLabel>()->masks[0].value = "Nothing";
  EXPECT_THROW(label->GetComponent<DinaLabel>()->UpdateLabel(), ContentError);
  // The error comes before the text is touched, so no half-filled label is left behind.
  EXPECT_EQ(text->text(), before);
}

TEST_F(GameLabelsTest, AComparerAppliesEachOperatorToAnItemAndANumber) {
  using enum Comparer::ComparisonOperator;
  // Each sign is the result of comparing the 7 diamonds with 6, 7 and 8 in turn. For Less, 7 < 6
  // and 7 < 7 fail and 7 < 8 holds, hence "--+".
  const std::pair<Comparer::ComparisonOperator, std::string> resultsFor678[] = {
      {Less, "--+"}, {Greater, "+--"}, {Equal, "-+-"}, {EqualLess, "-++"}, {EqualGreater, "++-"},
  };
  Comparer comparer;
  comparer.valueA.source = Comparer::Value::ComparisonSource::Item;
  comparer.valueA.compareItemID = ItemID::Diamond;
  for (const auto& [comparison, expected] : resultsFor678) {
    comparer.comparionOperator = comparison;
    std::string results;
    for (const int number : {6, 7, 8}) {
      comparer.valueB.value = number;
      results += comparer.GetResult() ? '+' : '-';
    }
    EXPECT_EQ(results, expected);
  }
}

TEST_F(GameLabelsTest, ReferencesReadTheProfileByName) {
  EXPECT_THAT(Reference::Keys(), ElementsAre("Last level Index", "No Ads", "Ready Rewarded Ad"));
  user().lastlevelIndex = 3;
  EXPECT_EQ(Reference::Get("Last level Index"), 3);
  // Names are matched with their case, and an unknown one reads as 0 instead of failing.
  EXPECT_EQ(Reference::Get("last level index"), 0);
}

TEST_F(GameLabelsTest, AnItemMaskSwitchesItsTargetsOnlyWhileItIsEnabled) {
  const auto scene = Spawn(R"(
children:
  # A mask numbers its sources as Number, Reference, Item: 1 is a game value here.
  - name: WithAds
    ItemMask: {A: {source: 1, reference: No Ads}, mustBe: Equal}
    children: [{name: Offer, active: false}]
  - name: Affordable
    ItemMask: {A: {source: Item, compareItemID: Diamond}, mustBe: EqualGreater, B: {value: 8},
               allChild: false, targets: [Buy], action: LockButton}
  - {name: Buy, Image: {}, Button: {}}
)");
  const auto& children = scene->transform().children();
  const SceneObject& offer = children[0]->children()[0]->object();
  const auto buy = children[2]->object().GetComponent<Button>();
  // The scene has the offer switched off; the mask switched it on, because the count of noads
  // equals the default number it is compared with.
  EXPECT_TRUE(offer.activeSelf());
  // Seven diamonds are fewer than the eight asked for, so the button is locked.
  EXPECT_FALSE(buy->interactable());

  Give(ItemID::noads, 1);
  EXPECT_FALSE(offer.activeSelf());

  children[1]->object().SetActive(false);
  Give(ItemID::Diamond, 1);
  // Eight diamonds would do now, but a mask that is off does not react. It catches up when it is
  // enabled.
  EXPECT_FALSE(buy->interactable());
  children[1]->object().SetActive(true);
  EXPECT_TRUE(buy->interactable());
}

TEST_F(GameLabelsTest, ABackgroundEasesOnFromTheColourItShows) {
  const auto image = Spawn("{Image: {}, ColoredBackground: {emptyColor: black, targetColor: black, delay: 0.5}}")
                         ->GetComponent<Image>();
  time::set_scale(0);
  // The first fade lasts 0.5 seconds, or 30 steps, and is over before the colour is changed.
  Step(40);

  ColoredBackground::SetTargetColor(kRed, 0.8f);
  Step(15);
  // Half of the fade is done, and half of 0.8 is 0.4.
  EXPECT_NEAR(image->color().r, 0.4f, 0.01f);

  ColoredBackground::SetEmpty();
  Step(15);
  // The new fade starts from the 0.4 on show and not from the 0.8 it was heading for; half-way to
  // black is 0.2.
  EXPECT_NEAR(image->color().r, 0.2f, 0.01f);
  // One step more than the remaining 15, so that the fade has ended and the colour is exact.
  Step(16);
  EXPECT_EQ(image->color(), kBlack);
}

}  // namespace
