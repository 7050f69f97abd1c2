/*
 * Sells the products that the settings list, asks the player in a dialog, and keeps each purchase
 * in a JSON file until the listener accepts it. Start loads the ledger, builds the catalogue and
 * then reports what is still open. A purchase runs from InitiatePurchase through the dialog to
 * Answer, which has it on disk before Report hands it to the listener; Finish then closes it.
 * Failures and reports go out through posted replies, so the listener is not called from inside
 * its own request.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/template.h"
#include "platform/data/format.h"
#include "platform/data/json.h"
#include "platform/data/strings.h"
#include "platform/plugins/store.h"
#include "platform/plugins/store_screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/system/application.h"
#include "platform/system/date.h"
#include "platform/system/faults.h"
#include "platform/system/files.h"
#include "platform/system/journal.h"
#include "platform/system/replies.h"
#include "platform/system/settings.h"
#include "platform/text/text.h"

namespace platform::store {
namespace {

struct Transaction {
  std::string id;
  std::string product;
};

// The purchases that are still to be reported, and the non-consumables that were bought. Every change is on disk
// before the call returns.
class Ledger {
 public:
  // Reads each transaction on its own: one that is damaged costs no other.
  void Load() {
    // Starting from an empty ledger with a series of its own lets both early returns below leave
    // one that is ready to use.
    Renew();
    const std::optional<std::string> text = files::TryRead(path());
    if (!text) return;
    const std::optional<Json> json = Json::TryParse(*text);
    if (!json || json->kind() != Json::Kind::Object) {
      SetAside("as none, since they are no JSON object");
      return;
    }

    std::vector<std::string> damage;
    open = Read(*json, "open", damage);
    owned = Read(*json, "owned", damage);
    const Json* series = json->Find("series");
    const Json* next = json->Find("next");
    // The upper bound leaves room for the `next_ + 1` that Open writes: 2147483646 passes, and
    // becomes 2147483647 in the file.
    if (series && series->isText() && next && next->kind() == Json::Kind::Integer && next->AsInteger() >= 1 &&
        next->AsInteger() < INT_MAX) {
      series_ = series->AsText();
      next_ = next->AsInt();
    } else {
      damage.emplace_back("their next id, so new ones start a series of their own");
    }
    if (damage.empty()) return;
    const std::string aside = SetAside(Format("without {0}", strings::Join(damage, ", ")));
    try {
      // Writes the entries that survived at once, so that the next start finds them under the same
      // series instead of meeting the damage again.
      Write(next_, open, owned);
    } catch (const files::Error& error) {
      log::Warning(error.what());
      // Without a file of its own the open purchases would not be reported at the next start: the damaged one stays.
      if (!aside.empty()) std::rename(aside.c_str(), path().c_str());
    }
  }

  // Throws `files::Error`, and keeps nothing then.
  const Transaction& Open(const std::string& product) {
    // With series S and `next_` at 3 the id is local-S-3, and the file then says that 4 is next,
    // so the number is not given out twice.
    const Transaction transaction{fmt::format("local-{}-{}", series_, next_), product};
    // The change is made to a copy and written first. When Write throws, `open` and `next_` are
    // still as they were, and match the file.
    std::vector<Transaction> opened = open;
    opened.push_back(transaction);
    Write(next_ + 1, opened, owned);
    ++next_;
    open = std::move(opened);
    // The reference holds only until `open` changes again, so Answer copies the transaction.
    return open.back();
  }

  // The pointer leads into `open` and dangles once that list changes. Null means an id that is
  // unknown or completed already.
  const Transaction* FindOpen(const std::string& id) const {
    const auto found = std::ranges::find(open, id, &Transaction::id);
    return found == open.end() ? nullptr : &*found;
  }

  // `id` is open.
  void Complete(const std::string& id, bool keepsOwned) {
    // The result is used unchecked, which is why the id must be open; Finish looks it up first.
    // The copy into `owned` has to come before the erase, which destroys the entry.
    const auto found = std::ranges::find(open, id, &Transaction::id);
    if (keepsOwned) owned.push_back(*found);
    open.erase(found);
    // Unlike Open, this changes memory before the disk: the listener has accepted the purchase, so
    // a failed write does not reopen it during this run.
    try {
      Write(next_, open, owned);
    } catch (const files::Error& error) {
      // Reported again at the next start, where the game knows it by its id.
      log::Error(error.what());
    }
  }

  const Transaction* Owned(const std::string& product) const {
    const auto found = std::ranges::find(owned, product, &Transaction::product);
    return found == owned.end() ? nullptr : &*found;
  }
  bool IsOpen(const std::string& product) const { return std::ranges::count(open, product, &Transaction::product); }

  std::vector<Transaction> open;
  std::vector<Transaction> owned;

 private:
  static std::string path() { return files::Join(application::dataDir(), "StoreTransactions.json"); }

  // A new ledger's ids differ from a lost one's, which the game may have granted already.
  void Renew() {
    series_ = date::utcNow().ToString("yyyyMMddHHmmss");
    next_ = 1;
    open.clear();
    owned.clear();
  }

  // Leaves out each item that is not a transaction, and names it in `damage`.
  static std::vector<Transaction> Read(const Json& json, std::string_view key, std::vector<std::string>& damage) {
    std::vector<Transaction> transactions;
    const Json* list = json.Find(key);
    if (!list || list->kind() != Json::Kind::Array) {
      // A list that is missing counts as damage too, so Load sets the file aside and writes it
      // anew with both lists.
      damage.push_back(Format("the list '{0}'", key));
      return transactions;
    }
    for (std::size_t i = 0; i < list->items().size(); ++i) {
      const Json& item = list->items()[i];
      const Json* id = item.kind() == Json::Kind::Object ? item.Find("id") : nullptr;
      const Json* product = item.kind() == Json::Kind::Object ? item.Find("product") : nullptr;
      if (id && id->isText() && product && product->isText()) {
        transactions.push_back({id->AsText(), product->AsText()});
      } else {
        damage.push_back(Format("item {0} of '{1}'", i, key));
      }
    }
    return transactions;
  }

  // Keeps a copy of what could not be read, and returns its name, or "" when there is none; the next change writes
  // the rest anew.
  static std::string SetAside(std::string_view reason) {
    // An error ends here, so that Load can go on with what it has read. The empty name tells it
    // that there is no file to put back.
    try {
      std::string aside = files::SetAside(path());
      log::Warning(Format("The store's transactions are read {0}, and kept whole as {1}", reason, aside));
      return aside;
    } catch (const files::Error& error) {
      log::Warning(Format("The store's transactions are read {0}. {1}", reason, error.what()));
      return "";
    }
  }

  static Json Write(const std::vector<Transaction>& transactions) {
    Json list = Json::Array();
    for (const auto& [id, product] : transactions) list.Append(Json::Object().Set("id", id).Set("product", product));
    return list;
  }

  // The parameters hide the members of the same names, which lets Open write a list that it has
  // not taken over yet. Only the series comes from the ledger itself.
  void Write(int next, const std::vector<Transaction>& open, const std::vector<Transaction>& owned) const {
    const Json json =
        Json::Object().Set("series", series_).Set("next", next).Set("open", Write(open)).Set("owned", Write(owned));
    files::Replace(path(), json.ToString());
  }

  std::string series_;
  int next_ = 1;
};

// The places of ISO 4217 currencies that have other than two.
int CurrencyPlaces(std::string_view code) {
  constexpr std::string_view kNone[] = {"BIF", "CLP", "DJF", "GNF", "ISK", "JPY", "KMF", "KRW", "PYG",
                                        "RWF", "UGX", "UYI", "VND", "VUV", "XAF", "XOF", "XPF"};
  constexpr std::string_view kThree[] = {"BHD", "IQD", "JOD", "KWD", "LYD", "OMR", "TND"};
  constexpr std::string_view kFour[] = {"CLF", "UYW"};
  // A code in none of the tables gets two places, so a misspelt currency is not noticed here.
  if (std::ranges::count(kNone, code) > 0) return 0;
  if (std::ranges::count(kThree, code) > 0) return 3;
  if (std::ranges::count(kFour, code) > 0) return 4;
  return 2;
}

// Reads "1.5" as 1.50, and refuses a price with more places than its currency has, rather than round it.
std::optional<Decimal> ParsePrice(std::string_view text, int places) {
  // Without a point, `substr(0, npos)` takes the whole text, and the fraction stays empty.
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == text.npos ? std::string_view() : text.substr(point + 1);
  const auto isDigits = [](std::string_view digits) {
    return std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
  };
  // An empty part passes isDigits, so emptiness is tested apart: ".99" and "1." are refused, while
  // "1" is taken. The last test also keeps `places - fraction.size()` below from wrapping around.
  if (whole.empty() || !isDigits(whole) || !isDigits(fraction) || (point != text.npos && fraction.empty()) ||
      fraction.size() > static_cast<std::size_t>(places)) {
    return std::nullopt;
  }
  // Zeros fill up the missing places: with two places "1.5" becomes "150" and "3" becomes "300",
  // which count hundredths.
  const std::string digits = std::string(whole) + std::string(fraction) + std::string(places - fraction.size(), '0');
  std::uint64_t units = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), units);
  // Only digits get this far, so what fails here is a number too large for 64 bits.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return Decimal{units, places};
}

// The setting "storePrices" lists what the store sells, as "noads=1.99 dia_01=0.99", in "storeCurrency".
std::vector<Product> Catalogue(const std::vector<ProductDefinition>& definitions) {
  const std::string currency = settings::Get("storeCurrency");
  const int places = CurrencyPlaces(currency);
  std::vector<Product> products;
  for (const std::string& word : strings::SplitWords(settings::Get("storePrices"))) {
    const std::size_t equals = word.find('=');
    // The first '=' divides the word: "noads=1.99" gives the id "noads" and 199 units at two
    // places. A word without one has no price, and is skipped with the warning.
    const std::optional<Decimal> price =
        equals == std::string::npos ? std::nullopt : ParsePrice(std::string_view(word).substr(equals + 1), places);
    if (!price) {
      log::Warning(
          Format("The store sells nothing for '{0}' in the setting storePrices: a price is a product, '=' "
                 "and a number of at most {1} decimals in {2}",
                 word, places, currency));
      continue;
    }
    const auto definition = std::ranges::find(definitions, word.substr(0, equals), &ProductDefinition::id);
    // An id that the game did not define is left out silently. The transaction id stays empty
    // here; Start fills it in for what is owned.
    if (definition != definitions.end()) products.push_back({*definition, *price, currency, {}, true});
  }
  return products;
}

class LocalStore final : public Controller, public ExtensionProvider, public AppleExtensions {
 public:
  void Initialize(std::weak_ptr<Listener> listener, const ConfigurationBuilder& builder) {
    listener_ = std::move(listener);
    // The fault is used up by this call, not by the reply that runs later. The reply holds its own
    // copy of the definitions, since the builder may be gone by then.
    const bool fails = faults::Consume("store.init");
    replies::Post(Callback<>::Unowned([this, fails, definitions = builder.products()] { Start(fails, definitions); }));
  }

  const Product* WithID(std::string_view id) const override {
    const auto found = std::ranges::find(products_, id, [](const Product& product) { return product.definition.id; });
    return found == products_.end() ? nullptr : &*found;
  }

  void InitiatePurchase(const Product& product) override {
    const std::string& id = product.definition.id;
    // The order decides which reason the listener hears. One dialog blocks purchases of every
    // product, and an open purchase blocks another of the same product; once completed, a
    // consumable can be bought again, but a non-consumable cannot.
    if (faults::Consume("store.buy")) return Fail(product, PurchaseFailureReason::Unknown);
    if (!WithID(id)) return Fail(product, PurchaseFailureReason::ProductUnavailable);
    if (screen_ || ledger_.IsOpen(id)) return Fail(product, PurchaseFailureReason::ExistingPurchasePending);
    if (IsNonConsumable(id) && ledger_.Owned(id)) return Fail(product, PurchaseFailureReason::DuplicateTransaction);

    screen_ = Instantiate(Template::Load("Plugins/StoreDialog"))->GetComponent<StoreScreen>();
    scene::KeepAcrossLoads(screen_->object());
    screen_->productLbl->set_text(product.definition.title ? product.definition.title() : id);
    screen_->priceLbl->set_text(Format("{0} {1}", product.localizedPrice, product.isoCurrencyCode));
    // The id is captured as a copy, because the caller's product need not last until the dialog
    // closes.
    screen_->onClosed = Callback<bool>::Unowned([this, id](bool isConfirmed) { Answer(id, isConfirmed); });
    journal::Record("store:", id);
  }

  // An id that is not open, such as one confirmed before, changes nothing.
  void ConfirmPendingPurchase(const Product& product) override { Finish(product.transactionID); }

  AppleExtensions* apple() override {
    return application::platformKind() == application::PlatformKind::Ios ? this : nullptr;
  }

  // Reports each non-consumable that was bought.
  void RestoreTransactions(Callback<bool> onRestored) override {
    replies::Post(Callback<>::Unowned([this, onRestored] {
      // Goes through a copy, since the listener may confirm a pending purchase meanwhile and so
      // add to `owned`. When it answers `Complete` to a restored one, Finish finds nothing open
      // and returns.
      for (const Transaction& transaction : std::vector(ledger_.owned)) Report(transaction);
      onRestored(isInitialized_);
    }));
  }

 private:
  void Start(bool fails, const std::vector<ProductDefinition>& definitions) {
    const std::shared_ptr<Listener> listener = listener_.lock();
    if (!listener) return;
    if (fails) return listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);

    ledger_.Load();
    products_ = Catalogue(definitions);
    if (products_.empty()) return listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    for (Product& product : products_) {
      // Must follow both the load and the catalogue: it gives each owned product the id of the
      // transaction that bought it.
      if (const Transaction* owned = ledger_.Owned(product.definition.id)) product.transactionID = owned->id;
    }
    isInitialized_ = true;
    listener->OnInitialized(*this, *this);
    // Comes after OnInitialized, so the listener has its controller before the first purchase
    // arrives. The copy is needed because Report can erase from `open`.
    for (const Transaction& transaction : std::vector(ledger_.open)) Report(transaction);
  }

  // The cast is sound because `products_` itself is not const.
  Product* Sold(std::string_view id) { return const_cast<Product*>(std::as_const(*this).WithID(id)); }

  bool IsNonConsumable(const std::string& id) const {
    const Product* product = WithID(id);
    return product && product->definition.type == ProductType::NonConsumable;
  }

  void Answer(const std::string& id, bool isConfirmed) {
    const Product* product = WithID(id);
    if (!isConfirmed) return Fail(*product, PurchaseFailureReason::UserCancelled);
    try {
      // Only a purchase that is on disk gets reported; if the write fails, the player's yes ends
      // as a failure.
      const Transaction transaction = ledger_.Open(id);
      replies::Post(Callback<>::Unowned([this, transaction] { Report(transaction); }));
    } catch (const files::Error& error) {
      log::Error(error.what());
      Fail(*product, PurchaseFailureReason::Unknown);
    }
  }

  // A purchase stays open while nobody listens, or when the answer is not `Complete`.
  void Report(const Transaction& transaction) {
    const std::shared_ptr<Listener> listener = listener_.lock();
    const Product* sold = WithID(transaction.product);
    if (!listener || !sold) return;
    // The id goes on a copy, so the catalogue's product does not carry it unless Finish records
    // the purchase as owned.
    Product product = *sold;
    product.transactionID = transaction.id;
    // Stays `Pending` if the listener throws before it answers.
    PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
    log::Guard([&] { result = listener->ProcessPurchase(product); });
    if (result == PurchaseProcessingResult::Complete) Finish(transaction.id);
  }

  void Finish(const std::string& transaction) {
    const Transaction* open = ledger_.FindOpen(transaction);
    if (!open) return;
    // Everything needed from `open` is read before Complete, which erases the entry it points to.
    Product* product = Sold(open->product);
    const bool isOwned = IsNonConsumable(open->product);
    ledger_.Complete(transaction, isOwned);
    // `product` is not null here: IsNonConsumable is false for an id that is not sold.
    if (isOwned) product->transactionID = transaction;
  }

  void Fail(const Product& product, PurchaseFailureReason reason) {
    replies::Post(Callback<>::Unowned([this, product, reason] {
      if (const std::shared_ptr<Listener> listener = listener_.lock()) listener->OnPurchaseFailed(product, reason);
    }));
  }

  std::weak_ptr<Listener> listener_;
  std::vector<Product> products_;
  Ledger ledger_;
  Ref<StoreScreen> screen_;
  bool isInitialized_ = false;
};

// Made at the first call and kept until the process ends, which the replies that hold `this` and
// the references given to OnInitialized depend on.
LocalStore& local() {
  static LocalStore store;
  return store;
}

}  // namespace

void Initialize(std::weak_ptr<Listener> listener, const ConfigurationBuilder& builder) {
  local().Initialize(std::move(listener), builder);
}

}  // namespace platform::store
