#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/meta/profile/current_user.h"
#include "game/meta/profile/user_utils.h"
#include "platform/data/json.h"
#include "platform/data/xml.h"
#include "platform/engine.h"
#include "platform/system/application.h"
#include "platform/system/preferences.h"
#include "tests/fuzz/fuzz_data_dir.h"

using namespace platform;

namespace {

// A good profile, and the cloud form that it reads as.
std::string profileText;
std::string profileRead;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  application::Start({.dataDir = test::FuzzDataDir(), .isSimulated = true});
  CurrentUser user;
  user.name = "Ad\u00e9le \u2603";
  user.set_Item(ItemID::Diamond, 1700);
  user.set_Item("curMode", "3");
  profileText = user.Serialize().ToString();
  profileRead = user.SerializeJSON();
  return 0;
}

// The input is the value of a member, and any members after it, beside a good profile before or after them. Whatever
// they hold, a file that is JSON keeps that profile readable, and the file written from it reads back as the same
// values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool isProfileFirst = data[0] & 1;
  const std::string members = "\"fuzzed\":" + std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string profile = "\"currentUser\":" + Json(profileText).ToString();
  const std::string text = "{" + (isProfileFirst ? profile + "," + members : members + "," + profile) + "}";

  preferences::Values values;
  try {
    values = preferences::Parse(text);
  } catch (const JsonError&) {
    // Only a text that is not JSON may be refused whole. The checking reader stops at a zero byte, which JSON never
    // holds.
    if (text.find('\0') == std::string::npos && nlohmann::json::accept(text)) std::abort();
    return 0;
  }
  if (preferences::Parse(preferences::ToText(values)) != values) std::abort();

  const auto found = values.find(UserUtils::kProfileKey);
  const bool isProfileThere = found != values.end() && found->second == preferences::Value(profileText);
  // A later member of the same name replaces it.
  if (!isProfileThere && !isProfileFirst) std::abort();
  if (!isProfileThere) return 0;

  for (const auto& [key, value] : values) preferences::Set(key, value);
  const std::unique_ptr<CurrentUser> read = UserUtils::ReadProfileFromDevice();
  if (read->SerializeJSON() != profileRead) std::abort();
  for (const auto& [key, value] : values) preferences::Delete(key);
  return 0;
}
