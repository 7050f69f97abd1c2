/*
 * Takes purchases from a written product list to the granted goods, with the test tapping the
 * confirmation in the player's place. LaunchStore writes the list, launches the game and waits for
 * the store; Buy then takes a purchase through its dialog. Results are read from the user's items,
 * the analytics events and the transaction IDs, which sit in a ledger file while open and in the
 * game settings once granted. What the store should find at its start must be in place before
 * LaunchStore.
 */
#include <memory>

#include "framework/core/crypt.h"
#include "framework/serialization/game_settings.h"
#include "game/meta/profile/current_user.h"
#include "game/services/analytics/debug_analytics_integration.h"
#include "game/services/purchases/purchasing_settings.h"
#include "game/services/purchases/store_purchase_integration.h"
#include "platform/data/json.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "platform/system/settings.h"
#include "tests/game/game_test.h"
#include "tests/support/tap.h"

namespace test {
namespace {

using namespace Ondrix::Services;
using Ondrix::Analytics::DebugAnalyticsIntegration;
using Ondrix::Integrations::Integration;
using Ondrix::Serialization::GameSettings;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

// A record whose ID is not its SKU, a pack that no price list knows, a record that grants nothing, and the no-ads.
constexpr char kProducts[] = R"(
  { "type":"CoinsPack", "ID":"gems", "SKU":"dia_02", "productType":"0" },
  { "type":"CoinsPack", "ID":"odd", "SKU":"odd", "productType":"0" },
  { "type":"Ondrix.Services.StorePurchaseIntegration+IAP", "ID":"plain", "SKU":"plain", "productType":"0" },
  { "type":"DisableADsIAP", "ID":"noads", "SKU":"noads", "productType":"1" })";

class PurchasesTest : public GameTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    GameTest::Configure(options, types);
    options.isDevelopment = true;
    // Prices go by SKU, not by ID: the record gems is sold as dia_02, so its price stands under
    // that name.
    options.settings.emplace_back("storePrices", "dia_02=1.99 odd=0.5 plain=1 noads=2.99");
  }

  void LaunchStore(bool hasProfile = true) {
    const std::string list = std::string(R"({ "items":{ { "type":"Ondrix.Analytics.DebugAnalyticsIntegration",
        "active":"1" }, { "type":"Ondrix.Services.StorePurchaseIntegration", "active":"1", "iaps":{)") +
                             kProducts + "} } } }";
    // Has to come before Launch, and is encrypted with the key that the settings hold.
    WriteContent("Data/Integrations.ks",
                 Ondrix::Utilities::CryptUtils::Encrypt(list, platform::settings::Get("dataKeyName")));
    Launch(hasProfile ? "objects: [{name: Profile, ProfileAssistant: {}}]" : "objects: []");
    ASSERT_TRUE(StepUntil([] { return StoreListener::IsInitalized; }));
  }

  static StorePurchaseIntegration& store() { return *Integration::storage().Items<StorePurchaseIntegration>().front(); }
  static PurchasingSettings& granted() { return *GameSettings::Load().GetModule<PurchasingSettings>(); }

  // Whether the store asked the player.
  bool Ask(const std::string& id) {
    store().Purchase(store().GetIAP(id));
    // The dialog is looked for one frame after the request. False covers both a record that cannot
    // be sold and an item already owned.
    Step();
    return static_cast<bool>(scene::Find("StoreConfirm"));
  }
  void Buy(const std::string& id) {
    ASSERT_TRUE(Ask(id)) << id;
    Tap(*scene::Find("StoreConfirm"));
    Step(3);
  }

  // Dereferences the current user, so a test launched without a profile must supply one first.
  static int Diamonds() { return CurrentUser::Instance()->Item(ItemID::Diamond); }

  // As "IAP Purchased dia_02".
  static std::vector<std::string> Events() {
    std::vector<std::string> events;
    for (const auto& event : Integration::storage().Items<DebugAnalyticsIntegration>().front()->events.events) {
      events.push_back(event.name + " " + event["SKU"]);
    }
    return events;
  }

  // Reads the ledger from disk instead of asking the store, so it shows what would outlast the
  // running game.
  static std::vector<std::string> OpenTransactions() {
    const Json ledger = Json::Parse(files::Read(files::Join(application::dataDir(), "StoreTransactions.json")));
    std::vector<std::string> open;
    for (const Json& transaction : ledger["open"].items()) open.push_back(transaction["id"].AsText());
    return open;
  }
};

TEST_F(PurchasesTest, TheStoresReportIsMatchedByTheSKUAndAnUnknownPackPaysNothing) {
  LaunchStore();
  EXPECT_EQ(store().GetIAP("gems")->Price(), "1.99 USD");

  Buy("gems");
  EXPECT_EQ(Diamonds(), 600);
  Buy("odd");
  EXPECT_EQ(Diamonds(), 600);
  EXPECT_FALSE(Ask("plain"));
  EXPECT_THAT(Events(), ElementsAre("IAP Purchase dia_02", "IAP Purchased dia_02", "IAP Purchase odd",
                                    "IAP Purchased odd", "IAP Purchase plain"));
  // Three attempts leave two IDs, ending in the running numbers 1 and 2, as plain stopped before
  // the dialog. The odd pack counts as granted although it paid nothing, so it does not stay open.
  EXPECT_THAT(granted().purchases, ElementsAre(MatchesRegex("local-[0-9]{14}-1"), MatchesRegex("local-[0-9]{14}-2")));
  EXPECT_THAT(OpenTransactions(), IsEmpty());
}

TEST_F(PurchasesTest, APurchaseReportedBeforeTheProfileIsGrantedWhenItComes) {
  LaunchStore(/*hasProfile=*/false);
  Buy("gems");
  StepSeconds(1);
  EXPECT_THAT(granted().purchases, IsEmpty());
  const std::vector<std::string> open = OpenTransactions();
  ASSERT_THAT(open, ElementsAre(MatchesRegex("local-.*")));

  // Supplying the user is enough, with no further call to the store: the next frame pays the 600
  // and moves the same ID from the ledger to the granted list. The second that follows must not
  // pay again.
  CurrentUser::set_Instance(std::make_unique<CurrentUser>());
  Step();
  EXPECT_EQ(Diamonds(), 600);
  EXPECT_EQ(granted().purchases, open);
  EXPECT_THAT(OpenTransactions(), IsEmpty());
  StepSeconds(1);
  EXPECT_EQ(Diamonds(), 600);
}

TEST_F(PurchasesTest, AnOwnedNoAdsIsGrantedAgainWithoutASecondPurchase) {
  LaunchStore();
  Buy("noads");
  EXPECT_EQ(CurrentUser::Instance()->Item(ItemID::noads), 1);

  // Known as granted, and then known only to the store.
  for (const bool isForgotten : {false, true}) {
    // With the item taken away, the count returns to 1 only if it is granted anew. The second
    // round also clears the granted IDs, so the settings no longer know of the purchase.
    CurrentUser::Instance()->set_Item(ItemID::noads, 0);
    if (isForgotten) granted().purchases.clear();
    EXPECT_FALSE(Ask("noads"));
    Step();
    EXPECT_EQ(CurrentUser::Instance()->Item(ItemID::noads), 1) << isForgotten;
  }
}

TEST_F(PurchasesTest, APriceIsStoredOnlyWhenItChanges) {
  LaunchStore();
  GameSettings& settings = *GameSettings::Instance();
  EXPECT_EQ(settings.Get("price.dia_02"), "1.99 USD");
  // Another record with the same SKU finds the price, so it is kept by SKU; one that was never
  // priced answers N/A.
  EXPECT_EQ(StorePurchaseIntegration::IAP("other", "dia_02", platform::store::ProductType::Consumable).Price(),
            "1.99 USD");
  EXPECT_EQ(StorePurchaseIntegration::IAP("nothing", platform::store::ProductType::Consumable).Price(), "N/A");

  // Saving clears the dirty mark. The update brings the same 1.99 and must leave it clear, while
  // 2.49 sets it.
  settings.Save();
  store().UpdatePrices();
  EXPECT_FALSE(settings.isDirty());
  store().GetIAP("gems")->set_Price("2.49 USD");
  EXPECT_TRUE(settings.isDirty());
  EXPECT_EQ(settings.Get("price.dia_02"), "2.49 USD");
}

TEST_F(PurchasesTest, APriceShowsTheCurrencysPlaces) {
  LaunchStore();
  EXPECT_EQ(store().GetIAP("odd")->Price(), "0.50 USD");
  EXPECT_EQ(store().GetIAP("plain")->Price(), "1.00 USD");
  EXPECT_EQ(GameSettings::Instance()->Get("price.plain"), "1.00 USD");
}

TEST_F(PurchasesTest, ADamagedLedgerIsKeptAsideAndTheStoreStartsAfresh) {
  const std::string ledger = files::Join(application::dataDir(), "StoreTransactions.json");
  const std::string damaged = R"({"series":"20260101000000","next":3,"open":[{"id":"local-20260101000000-2")";
  // Written before the launch, because the store reads its ledger as it starts.
  files::Replace(ledger, damaged);
  LaunchStore();
  EXPECT_EQ(files::Read(ledger + ".unreadable"), damaged);
  Buy("gems");
  EXPECT_EQ(Diamonds(), 600);
  // An ID holds a series and a number. The new one must belong to another series, or it could
  // repeat an ID from the lost ledger.
  EXPECT_THAT(granted().purchases, ElementsAre(Not(StartsWith("local-20260101000000-"))));
}

TEST_F(PurchasesTest, ARestoreAwayFromTheIPhoneAnswersNoAtOnce) {
  LaunchStore();
  std::vector<bool> answers;
  store().onRestore.Add(Callback<bool>::Unowned([&](bool isRestored) { answers.push_back(isRestored); }));
  store().RestorePurchases();
  // No frame passes before the check, so the answer has to come from within RestorePurchases, and
  // just once.
  EXPECT_THAT(answers, ElementsAre(false));
}

}  // namespace
}  // namespace test
