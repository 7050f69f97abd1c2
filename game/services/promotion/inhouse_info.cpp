/*
 * Converts promotion entries between InhouseInfo and JSON, and filters a downloaded list down to
 * the games that can be shown.
 */
#include "game/services/promotion/inhouse_info.h"

#include <fmt/core.h>

#include "platform/content/type.h"
#include "platform/system/web.h"

namespace {

std::string TextOf(const Json& json, std::string_view key) {
  const Json* member = json.Find(key);
  return member ? member->AsText() : "";
}

}  // namespace

void InhouseInfo::Describe(Type<InhouseInfo>& type) {
  type.Field("youtubeURL", &InhouseInfo::youtubeURL)
      .Field("appName", &InhouseInfo::appName)
      .Field("package", &InhouseInfo::package);
}

InhouseInfo InhouseInfo::FromJson(const Json& json) {
  return {TextOf(json, "youtubeURL"), TextOf(json, "appName"), TextOf(json, "package")};
}

Json InhouseInfo::ToJson() const {
  return Json::Object().Set("youtubeURL", youtubeURL).Set("appName", appName).Set("package", package);
}

std::vector<InhouseInfo> InhouseInfo::ReadList(std::string_view text, const std::string& ownPackage,
                                               std::string& fault) {
  fault.clear();
  std::vector<InhouseInfo> games;
  int offWeb = 0;
  std::size_t index = 0;
  try {
    const Json list = Json::Parse(text);
    for (const Json& item : list.items()) {
      // Counted before the entry is read, so entries are numbered from 1, and 0 means that the
      // text as a whole could not be parsed. A number as the third entry's appName gives "Its
      // entry 3 cannot be read".
      ++index;
      InhouseInfo game = FromJson(item);
      // This game is skipped before its address is looked at, so it never counts as left out.
      if (game.package == ownPackage) continue;
      if (web::IsWebAddress(game.youtubeURL)) {
        games.push_back(std::move(game));
      } else {
        ++offWeb;
      }
    }
  } catch (const JsonError& error) {
    fault = index == 0 ? error.what() : fmt::format("Its entry {} cannot be read: {}", index, error.what());
    // One unreadable entry discards the games read before it too.
    return {};
  }
  if (offWeb > 0) fault = fmt::format("Games left out, since their videos are not on the web: {}.", offWeb);
  return games;
}
