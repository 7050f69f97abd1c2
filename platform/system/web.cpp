/*
 * Runs web requests through curl's multi interface, and answers packaged addresses from the
 * resources at once. Each `Request` owns a `Transfer`, which registers itself in `pending` when it
 * begins and leaves that list when it finishes, fails or is destroyed. `Update` drives them:
 * `Advance` lets curl work and hands results to `Finish`, then overdue transfers fail. In a
 * simulated engine it also waits a limited time for new transfers, so there it can block.
 */
#include "platform/system/web.h"

#include <curl/curl.h>

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "platform/content/resources.h"
#include "platform/data/utf8.h"
#include "platform/system/application.h"
#include "platform/system/date.h"

namespace platform::web {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirects = 5;
constexpr std::chrono::seconds kSimulatedWait{2};
constexpr int kPollMs = 20;

// Only used from the first request on: the game's default settings make none.
CURLM* multi() {
  // Never freed, since a request that a global holds may end later than any static.
  static CURLM* const handle = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }();
  return handle;
}

std::vector<Transfer*>& pending() {
  // Also never freed, as `Release` may erase from it while globals are being destroyed.
  static auto* const transfers = new std::vector<Transfer*>;
  return *transfers;
}

std::optional<std::string_view> PackagedPath(std::string_view address) {
  constexpr std::string_view kScheme = "package:";
  constexpr std::string_view kAssets = "!/assets/";
  // package:a/b.txt gives a/b.txt; a jar address gives what follows its first "!/assets/".
  if (address.starts_with(kScheme)) return address.substr(kScheme.size());
  const std::size_t assets = address.find(kAssets);
  if (!address.starts_with("jar:file://") || assets == std::string_view::npos) return std::nullopt;
  return address.substr(assets + kAssets.size());
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  const std::string lower = utf8::ToLower(address);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

std::string Escape(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char character : text) {
    // Unsigned, so that a byte past 127 does not become a negative index below.
    const auto byte = static_cast<unsigned char>(character);
    const bool isLetterOrDigit =
        (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
    if (isLetterOrDigit || std::string_view("-._~").find(character) != std::string_view::npos) {
      escaped += character;
    } else {
      // A space, 0x20, becomes %20; a character of several UTF-8 bytes gives one such group for
      // each byte.
      escaped += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return escaped;
}

class Transfer {
 public:
  Transfer(const std::string& address, const Limits& limits) : maxBytes_(limits.maxBytes) {
    if (const auto path = PackagedPath(address)) {
      ReadPackaged(*path);
    } else if (IsWebAddress(address)) {
      deadline_ = date::secondsSinceStartup() + limits.timeoutSeconds;
      Begin(address);
    } else {
      Fail("Not an http or https address");
    }
  }
  // curl and `pending` hold this object's address, so it must stay in place; a `Request` moves
  // only its pointer.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { Release(); }

  bool isPending() const { return easy_ != nullptr; }
  bool isOverdue() const { return date::secondsSinceStartup() >= deadline_; }

  void Finish(CURLcode result) {
    if (result != CURLE_OK) {
      Fail(result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result));
      return;
    }
    long code = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    status = static_cast<int>(code);
    body = std::move(received_);
    Release();
  }

  void Fail(std::string reason) {
    // `status` stays 0 and `body` empty; bytes already received are not handed out.
    failure = std::move(reason);
    Release();
  }

  int status = 0;
  std::string body;
  std::string failure;
  bool isNew = true;

 private:
  void ReadPackaged(std::string_view path) {
    std::optional<std::string> bytes = resources::TryRead(path);
    status = bytes ? 200 : 404;
    if (bytes) body = std::move(*bytes);
  }

  void Begin(const std::string& address) {
    // Without an easy handle the transfer never counts as pending, so it fails at once.
    easy_ = multi() ? curl_easy_init() : nullptr;
    if (!easy_) {
      Fail("The web library did not start");
      return;
    }
    curl_easy_setopt(easy_, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects have a list of their own, so an answer cannot lead to another protocol.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps curl from using signals for timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a request waits for its name lookup.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_multi_add_handle(multi(), easy_);
    pending().push_back(this);
  }

  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    Transfer& transfer = *static_cast<Transfer*>(target);
    // Returning less than `count` makes curl end the transfer with a write error, which `Finish`
    // words as too large. An answer of exactly `maxBytes_` still passes.
    if (transfer.received_.size() + count > transfer.maxBytes_) return 0;
    transfer.received_.append(bytes, count);
    return count;
  }

  void Release() {
    // Lets a second call do nothing, as when the destructor follows `Finish`.
    if (!easy_) return;
    // The easy handle must leave the multi handle before it is cleaned up.
    curl_multi_remove_handle(multi(), easy_);
    curl_easy_cleanup(std::exchange(easy_, nullptr));
    std::erase(pending(), this);
  }

  CURL* easy_ = nullptr;
  std::size_t maxBytes_;
  double deadline_ = 0;
  std::string received_;
};

namespace {

void Advance() {
  int count = 0;
  curl_multi_perform(multi(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi(), &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // `Finish` removes the handle, after which curl's message is no longer valid: read nothing
    // from it afterwards.
    transfer->Finish(message->data.result);
  }
}

void AwaitNewTransfers() {
  const auto end = std::chrono::steady_clock::now() + kSimulatedWait;
  // The newest is the last.
  while (!pending().empty() && pending().back()->isNew && std::chrono::steady_clock::now() < end) {
    curl_multi_poll(multi(), nullptr, 0, kPollMs, nullptr);
    Advance();
  }
  // Each transfer is waited for in one update only; if still running, it goes on in later ones.
  for (Transfer* transfer : pending()) transfer->isNew = false;
}

}  // namespace

Request::Request(const std::string& address, const Limits& limits)
    : transfer_(std::make_unique<Transfer>(address, limits)) {}
Request::Request(Request&&) noexcept = default;
Request& Request::operator=(Request&&) noexcept = default;
Request::~Request() = default;

// A packaged file or an unusable address is done as soon as the request is made.
bool Request::isDone() const { return !transfer_->isPending(); }
bool Request::isNetworkError() const { return !transfer_->failure.empty(); }
std::string Request::error() const { return isHttpError() ? "HTTP " + std::to_string(status()) : transfer_->failure; }
int Request::status() const { return transfer_->status; }
const std::string& Request::bytes() const { return transfer_->body; }
std::string Request::text() const { return std::string(utf8::WithoutByteOrderMark(bytes())); }

void Update() {
  if (pending().empty()) return;
  Advance();
  if (application::isSimulated()) AwaitNewTransfers();
  // Backwards, since `Fail` erases from the list: only entries already visited move.
  for (std::size_t i = pending().size(); i-- > 0;) {
    if (pending()[i]->isOverdue()) pending()[i]->Fail("The request timed out");
  }
}

}  // namespace platform::web
