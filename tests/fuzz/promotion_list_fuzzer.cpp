#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "game/services/promotion/inhouse_info.h"
#include "platform/system/web.h"

using namespace platform;

namespace {

const std::string kOwnPackage = "com.example.own";

}  // namespace

// What is kept is never this game, nor a video off the web, and its own list reads back as the same, with no fault.
// A list read without a fault is a JSON array.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string fault = "stale";
  const std::vector<InhouseInfo> games = InhouseInfo::ReadList(text, kOwnPackage, fault);
  if (fault.empty()) {
    const std::optional<Json> parsed = Json::TryParse(text);
    if (!parsed || parsed->kind() != Json::Kind::Array) std::abort();
  }
  Json list = Json::Array();
  for (const InhouseInfo& game : games) {
    if (game.package == kOwnPackage || !web::IsWebAddress(game.youtubeURL)) std::abort();
    list.Append(game.ToJson());
  }
  const std::vector<InhouseInfo> again = InhouseInfo::ReadList(list.ToString(), kOwnPackage, fault);
  if (again.size() != games.size() || !fault.empty()) std::abort();
  for (std::size_t index = 0; index < games.size(); ++index) {
    if (again[index].ToJson().ToString() != games[index].ToJson().ToString()) std::abort();
  }
  return 0;
}
