/*
 * Plays the shop page in a launched game: buys from four cards until the diamonds are gone, tries
 * once more with too few, and leaves by the back button and by Escape.
 */
#include <fmt/format.h>

#include "game/meta/profile/item_id.h"
#include "tests/play/game_play_test.h"

namespace {

using testing::Contains;

constexpr int kDiamond = static_cast<int>(ItemID::Diamond);

class ShopPlayTest : public test::GamePlayTest {};

TEST_F(ShopPlayTest, EachCardTradesDiamondsForItsOwnCoinUntilTheyRunOut) {
  LaunchToMenu();
  Do("give 200 80");
  Tap("#OpenShop");
  AwaitPage("Shop");
  StepSeconds(0.5f);

  std::vector<std::string> clicks;
  const test::Json ui = Do("ui");
  for (const test::Json& item : ui["items"]) {
    if (item["name"] != "Buy" || item["pressable"] != true) continue;
    const std::vector<float> rect = item["rect"];
    // The cards share the name "Buy", so they are clicked by position: the corner of the rect plus
    // half its width and height.
    clicks.push_back(fmt::format("click {:.0f} {:.0f}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
  }
  ASSERT_EQ(clicks.size(), 4);

  // The last one is paid with exactly what is left.
  for (int coin = 0; coin < 4; ++coin) {
    Do(clicks[coin]);
    EXPECT_EQ(Count(coin), 100);
    EXPECT_EQ(Count(kDiamond), 60 - 20 * coin);
  }
  EXPECT_THAT(Events(), Contains("sound:CollectCoin"));

  // The balance is 0 by now, so this makes it 19, one short of the price of 20.
  Do("give 200 19");
  Do(clicks[0]);
  EXPECT_THAT(Events(), Contains("sound:error"));
  EXPECT_EQ(Count(0), 100);
  EXPECT_EQ(Count(kDiamond), 19);
  EXPECT_THAT(Texts(), Contains("19"));

  Tap("#Back");
  AwaitPage("Menu");
  Tap("#OpenShop");
  AwaitPage("Shop");
  PressKey("Escape");
  AwaitPage("Menu");
}

}  // namespace
