/*
 * Opens the local store under prepared settings and ledger files, and checks what it tells a
 * listener, what it warns of and what it leaves on disk. The fixture gathers log warnings, offers
 * one consumable product per letter and reads prices back through the controller that the listener
 * was handed. The price tests put a currency and a price list into the settings before Open. The
 * ledger tests write the transactions file first, because Open is where the store reads it, and
 * afterwards parse the file again.
 */
#include "platform/plugins/store.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/data/json.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using store::Controller;
using store::Product;
using testing::ElementsAre;
using testing::SizeIs;

// Being static, the list needs no capture in the log listener and does not depend on the life of a
// fixture.
std::vector<std::string>& Warnings() {
  static std::vector<std::string> warnings;
  return warnings;
}

// Keeps what the store says, as "a=1.50 USD", and the transactions that it reports.
class Recorder final : public store::Listener {
 public:
  void OnInitializeFailed(store::InitializationFailureReason) override {}
  store::PurchaseProcessingResult ProcessPurchase(const Product& product) override {
    // Both ids go into one string, such as "a local-20260101000000-1", so a single comparison also
    // covers their order.
    reported.push_back(product.definition.id + " " + product.transactionID);
    // Pending leaves the purchase unconfirmed, which is why the ledger tests can expect it to be
    // still listed under 'open' afterwards.
    return store::PurchaseProcessingResult::Pending;
  }
  void OnPurchaseFailed(const Product&, store::PurchaseFailureReason) override {}
  // The controller is borrowed, not owned. Until this call the pointer is null, and Prices() then
  // gives "-" for each id.
  void OnInitialized(Controller& given, store::ExtensionProvider&) override { controller = &given; }

  Controller* controller = nullptr;
  std::vector<std::string> reported;
};

class LocalStore : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    log::AddListener([](const log::Message& message) {
      if (message.level == log::Level::Warning) Warnings().push_back(message.text);
    });
  }

  // The shelf lists a, b, ... as the setting storePrices may name them.
  void Open(std::string_view ids = "abcdefgh") {
    store::ConfigurationBuilder builder;
    // Each character is a product id of its own: "ab" offers the two products "a" and "b".
    for (const char id : ids) builder.AddProduct(std::string(1, id), store::ProductType::Consumable, {});
    store::Initialize(recorder, builder);
    // Tests look at the recorder straight after Open, so the store has to report within these two
    // steps.
    Step(2);
  }

  // As "1.50 USD", or "-" for what is not sold.
  std::map<std::string, std::string> Prices() const {
    std::map<std::string, std::string> prices;
    for (const char id : std::string_view("abcdefgh")) {
      const Product* product = recorder->controller ? recorder->controller->WithID(std::string(1, id)) : nullptr;
      prices[std::string(1, id)] =
          product ? product->localizedPrice.ToString() + " " + product->isoCurrencyCode : std::string("-");
    }
    return prices;
  }

  static std::string Ledger() { return files::Join(application::dataDir(), "StoreTransactions.json"); }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

struct Shelf {
  std::string currency;
  std::string prices;
  std::map<std::string, std::string> shown;
  // Counts the warnings expected, which can differ from the number of "-" entries: a product
  // without a price is no warning.
  std::size_t refused;
};

class LocalStorePrices : public LocalStore, public testing::WithParamInterface<Shelf> {
 protected:
  void Configure(EngineOptions& options, TypeTable&) override {
    options.settings.emplace_back("storeCurrency", GetParam().currency);
    options.settings.emplace_back("storePrices", GetParam().prices);
  }
};

TEST_P(LocalStorePrices, ShowTheCurrencysPlacesAndRefuseMoreWithAWarning) {
  Open();
  EXPECT_EQ(Prices(), GetParam().shown);
  EXPECT_THAT(Warnings(), SizeIs(GetParam().refused));
  for (const std::string& warning : Warnings()) EXPECT_THAT(warning, testing::HasSubstr("storePrices"));
}

// In the USD row the six refusals are f=1.999 (three places where two are allowed), g=-1, h=abc, a
// bare h, h=1. and h=.5, while zz=1 passes silently though no such product is offered. The yen
// takes no places, so b=1.5 fails. The dinar shows three, so 1.5 becomes 1.500, and the price of
// twenty digits is refused.
INSTANTIATE_TEST_SUITE_P(
    Currencies, LocalStorePrices,
    testing::Values(
        Shelf{"USD",
              "a=1.50 b=10.00 c=1.5 d=10 e=0.05 f=1.999 g=-1 h=abc zz=1 h h=1. h=.5",
              {{"a", "1.50 USD"},
               {"b", "10.00 USD"},
               {"c", "1.50 USD"},
               {"d", "10.00 USD"},
               {"e", "0.05 USD"},
               {"f", "-"},
               {"g", "-"},
               {"h", "-"}},
              6},
        Shelf{
            "JPY",
            "a=120 b=1.5 c=0",
            {{"a", "120 JPY"}, {"b", "-"}, {"c", "0 JPY"}, {"d", "-"}, {"e", "-"}, {"f", "-"}, {"g", "-"}, {"h", "-"}},
            1},
        Shelf{"KWD",
              "a=1.5 b=99999999999999999999",
              {{"a", "1.500 KWD"}, {"b", "-"}, {"c", "-"}, {"d", "-"}, {"e", "-"}, {"f", "-"}, {"g", "-"}, {"h", "-"}},
              1}));

class LocalStoreLedger : public LocalStore {
 protected:
  void Configure(EngineOptions& options, TypeTable&) override {
    options.settings.emplace_back("storePrices", "a=1 b=2");
  }
};

TEST_F(LocalStoreLedger, ADamagedTransactionCostsNoOtherAndIsKeptAside) {
  // Counted from 0, item 1 has a number for its id, item 2 is a bare string and 'owned' is an
  // object instead of a list. Items 0 and 3 are sound and must survive.
  const std::string ledger =
      R"({"series":"20260101000000","next":4,"open":[{"id":"local-20260101000000-1","product":"a"},)"
      R"({"id":2,"product":"b"},"x",{"id":"local-20260101000000-3","product":"b"}],"owned":{}})";
  files::Replace(Ledger(), ledger);
  Open("ab");
  EXPECT_THAT(recorder->reported, ElementsAre("a local-20260101000000-1", "b local-20260101000000-3"));
  EXPECT_EQ(files::Read(Ledger() + ".unreadable"), ledger);
  ASSERT_THAT(Warnings(), SizeIs(1));
  EXPECT_THAT(Warnings()[0], testing::HasSubstr("item 1 of 'open', item 2 of 'open', the list 'owned'"));

  // What was read is on disk again at once.
  const Json kept = Json::Parse(files::Read(Ledger()));
  EXPECT_EQ(kept["series"].AsText(), "20260101000000");
  // The next id stays above the highest one in use, 3, so a later transaction cannot repeat an id.
  EXPECT_EQ(kept["next"].AsInt(), 4);
  EXPECT_THAT(kept["open"].items(), SizeIs(2));
}

TEST_F(LocalStoreLedger, ALedgerWithoutItsNextIdKeepsItsTransactionsInANewSeries) {
  // The counter is unusable in three ways: text instead of a number, zero, and a misspelt key.
  for (const char* next : {R"("next":"4")", R"("next":0)", R"("nexts":4)"}) {
    files::Replace(Ledger(), std::string(R"({"series":"20260101000000",)") + next +
                                 R"(,"open":[{"id":"local-20260101000000-1","product":"a"}],"owned":[]})");
    // Warnings and reports pile up over the rounds of this loop, so each round starts by emptying
    // both.
    Warnings().clear();
    recorder->reported.clear();
    Open("ab");
    EXPECT_THAT(recorder->reported, ElementsAre("a local-20260101000000-1")) << next;
    EXPECT_THAT(Warnings(), SizeIs(1)) << next;
    const Json kept = Json::Parse(files::Read(Ledger()));
    // Counting restarts at 1, which in the old series would repeat the kept id ending in -1. A new
    // series keeps the two apart.
    EXPECT_NE(kept["series"].AsText(), "20260101000000") << next;
    EXPECT_EQ(kept["next"].AsInt(), 1) << next;
  }
}

}  // namespace
}  // namespace platform
