/*
 * Buys in the shop through the test store and checks what the player owns afterwards: after
 * success, refusal, a store that did not start, and a process killed in the middle of a purchase.
 * Pressing a pack leads to a confirmation, and the goods arrive a frame after it, so the tests
 * count before and after that step. Relaunches share one data folder, which is how they show that
 * a purchase is granted once and remembered.
 */
#include <fmt/format.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>

#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_id.h"
#include "tests/play/game_play_test.h"
#include "tests/support/engine_test.h"
#include "tests/support/gif.h"
#include "tests/support/loopback_server.h"

namespace test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kCoinA = static_cast<int>(ItemID::coinA);
constexpr int kNoAds = static_cast<int>(ItemID::noads);
constexpr int kDiamond = static_cast<int>(ItemID::Diamond);

class PurchasesTest : public GamePlayTest {
 protected:
  void OpenShop() {
    Tap("#OpenShop");
    AwaitPage("Shop");
    StepSeconds(0.5f);
  }

  // The `index`th of the pressable elements of that name, top to bottom and left to right.
  void Press(const std::string& name, int index) {
    // Gathers a click for the centre of each match, since several packs share one name. A rect of
    // 100, 200, 60, 40 gives "click 130 220".
    std::vector<std::string> clicks;
    const Json items = Do("ui")["items"];
    for (const Json& item : items) {
      if (item["name"] != name || item["pressable"] != true) continue;
      const std::vector<float> rect = item["rect"];
      clicks.push_back(fmt::format("click {:.0f} {:.0f}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
    }
    // Throws with the name and number, as when a pack is missing from the shop, rather than
    // reading past the list.
    if (index >= std::ssize(clicks)) throw std::runtime_error(fmt::format("there is no {} number {}", name, index));
    Do(clicks[index]);
  }
  // 0 to 2: "dia_01" to "dia_03".
  void PressPack(int index) { Press("Purchase", index); }
  // Trades diamonds for coins with the first such button: 20 diamonds for 100 coins, as the counts
  // in the tests show.
  void Exchange() { Press("Buy", 0); }

  // `Value` only evaluates the matcher, so a missing question is an answer here and not a failure.
  bool IsAsked() { return testing::Value(Pressables(), Contains("StoreConfirm")); }

  // SIGKILL leaves the game no chance to save or clean up. The child is dropped here directly,
  // because `Quit` would expect it to end with 0.
  void Kill() {
    child->Signal(SIGKILL);
    ASSERT_EQ(child->Wait(), -SIGKILL);
    child.reset();
  }

  // As "IAP Purchase dia_02", from the log of a development build, which is written once a second.
  static std::vector<std::string> Analytics() {
    std::ostringstream text;
    text << std::ifstream(TempDir() + "/data/DebugAnalytics.ks").rdbuf();
    const std::string log = text.str();
    // Captures the event's name and its SKU; events without a SKU right at the start of their
    // "dict" do not match.
    const std::regex event(R"re("name":"([^"]*)", "time":"[^"]*", "dict":\{ "SKU":"([^"]*)")re");
    std::vector<std::string> events;
    for (auto match = std::sregex_iterator(log.begin(), log.end(), event); match != std::sregex_iterator(); ++match) {
      events.push_back((*match)[1].str() + " " + (*match)[2].str());
    }
    return events;
  }
};

TEST_F(PurchasesTest, APackPaysOnceAndACancelledOrFailedOneNothing) {
  // A development build's log is what `Analytics` reads at the end.
  LaunchToMenu({"--dev"});
  OpenShop();
  EXPECT_THAT(Texts(), IsSupersetOf({"X 250", "X 600", "X 1700", "0.99 USD", "1.99 USD", "4.99 USD"}));

  PressPack(1);
  EXPECT_THAT(Texts(), IsSupersetOf({"600 diamonds", "1.99 USD", "Nothing is charged: this store is only a test."}));
  EXPECT_THAT(Texts(), Not(Contains("dia_02")));
  EXPECT_THAT(Events(), Contains("store:dia_02"));
  Tap("#StoreConfirm");
  // Confirming alone grants nothing; the store's answer takes effect in the following step.
  EXPECT_EQ(Count(kDiamond), 0) << "before the store's answer";
  Step();
  EXPECT_EQ(Count(kDiamond), 600);
  EXPECT_THAT(Texts(), Contains("600"));
  // Another second, in which the same purchase must not be paid again.
  StepSeconds(1);
  EXPECT_EQ(Count(kDiamond), 600);

  // Three ways to get nothing: the cancel button, the Escape key, and a purchase made to fail,
  // which does not even ask.
  PressPack(1);
  Tap("#StoreCancel");
  PressPack(2);
  PressKey("Escape");
  Do("fail store.buy");
  PressPack(0);
  EXPECT_FALSE(IsAsked());
  StepSeconds(0.5f);
  EXPECT_EQ(Count(kDiamond), 600);
  EXPECT_EQ(page(), "Shop");

  Exchange();
  EXPECT_EQ(Count(kCoinA), 100);
  EXPECT_EQ(Count(kDiamond), 580);
  Tap("#Back");
  AwaitPage("Menu");
  // Gives the log, written once a second, time to receive the last event.
  StepSeconds(1);
  // Four purchases were begun, but only the first has a "Purchased" to it.
  EXPECT_THAT(Analytics(), ElementsAre("IAP Purchase dia_02", "IAP Purchased dia_02", "IAP Purchase dia_02",
                                       "IAP Purchase dia_03", "IAP Purchase dia_01"));
}

TEST_F(PurchasesTest, AStoreThatFailsToStartLeavesTheShopUsableAndTheProfileWhole) {
  LaunchToMenu({"--fail", "store.init"});
  // Gives 40 diamonds, so that the exchange, which needs no store, can still be tried.
  Do("give 200 40");
  OpenShop();
  EXPECT_THAT(Texts(), AllOf(Contains("N/A"), Not(Contains("1.99 USD"))));

  PressPack(1);
  Tap("#NoAds");
  StepSeconds(0.5f);
  EXPECT_FALSE(IsAsked());
  EXPECT_EQ(Count(kDiamond), 40);
  EXPECT_EQ(Count(kNoAds), 0);

  Exchange();
  EXPECT_EQ(Count(kCoinA), 100);
  EXPECT_EQ(Count(kDiamond), 20);
  PressKey("Escape");
  AwaitPage("Menu");
}

TEST_F(PurchasesTest, APurchaseThatAKilledProcessLeftIsGrantedOnceAtTheNextStart) {
  LaunchChild({"--set", "firstScene=Game"});
  AwaitPage("Menu");
  OpenShop();
  PressPack(2);
  Tap("#StoreConfirm");
  // Killed before another step, so the diamonds have not been granted yet and must come from the
  // next start.
  Kill();

  // The store starts in the title scene and reports the purchase there, before the profile is read.
  LaunchChild();
  Step(30);
  Tap("MyTermsOfUse.confirmBtn");
  AwaitPage("Menu");
  EXPECT_EQ(Count(kDiamond), 1700);

  // A third start, to show that the purchase was settled by the second and does not pay another
  // 1700.
  LaunchChild({"--set", "firstScene=Game"});
  AwaitPage("Menu");
  StepSeconds(1);
  EXPECT_EQ(Count(kDiamond), 1700);
}

TEST_F(PurchasesTest, NoAdsRemovesTheBannerTheInterstitialsAndThePromotionButNotTheRewardedAds) {
  LoopbackServer server;
  const std::string video = server.Answer("/pogo.gif", Gif::Plain(12, 12, 4).Encode());
  const std::string list =
      server.Answer("/games.json", R"([{"youtubeURL": ")" + video +
                                       R"(", "appName": "Pogo Pelican", "package": "com.pelqino.pogo"}])");
  LaunchToMenu({"--set", "promoUrl=" + list});
  Set("MyAdvertising.minIntervalShowSec", 1);
  // The profile is changed directly, which works because this game runs in the test's own process.
  CurrentUser::Instance()->playCount = 6;
  CurrentUser::Instance()->SetIntValue("BestScoreStraight", 51);
  StepSeconds(6);
  // Both must be there before the purchase, or their absence afterwards would prove nothing.
  EXPECT_THAT(Texts(), IsSupersetOf({"TEST AD", "Try it!"}));

  OpenShop();
  Tap("#NoAds");
  Tap("#StoreConfirm");
  Step();
  EXPECT_EQ(Count(kNoAds), 1);
  EXPECT_THAT(Texts(), Not(Contains("TEST AD")));
  EXPECT_THAT(Pressables(), Not(Contains("NoAds")));

  Tap("#Back");
  AwaitPage("Menu");
  EXPECT_THAT(Texts(), Not(Contains("Try it!")));

  // A run still offers a resurrection for a rewarded ad; skipped, it ends the run, whose end brings no interstitial.
  Events();
  StartRun();
  PlayToLine(2);
  RunOutOfTime();
  ASSERT_EQ(page(), "Resurrection");
  Tap("ResurrectionWindow.okBtn");
  ASSERT_TRUE(StepUntil([&] { return testing::Value(Pressables(), Contains("AdSkip")); }));
  Tap("#AdSkip");
  AwaitPage("ResultWindow");
  FinishRun();
  StepSeconds(1);
  // Kept in a variable, since `Events` empties the list and both checks need it.
  const std::vector<std::string> shown = Events();
  EXPECT_THAT(shown, Contains("ad:rewarded"));
  EXPECT_THAT(shown, Not(Contains("ad:interstitial")));

  // A new process has to learn from the data folder that no banner is due.
  LaunchChild({"--set", "firstScene=Game"});
  AwaitPage("Menu");
  StepSeconds(2);
  EXPECT_THAT(Events(), Not(Contains("ad:banner")));

  // Owned once, it needs no second purchase.
  Do("give 100 -1");
  // With the item taken away, the button can be pressed again. The tap brings the item back
  // without a question, so the count returns to 1.
  OpenShop();
  Tap("#NoAds");
  EXPECT_FALSE(IsAsked());
  EXPECT_EQ(Count(kNoAds), 1);
}

}  // namespace
}  // namespace test
