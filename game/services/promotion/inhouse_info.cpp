#include "game/services/promotion/inhouse_info.h"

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

std::vector<InhouseInfo> InhouseInfo::ReadList(std::string_view text, const std::string& ownPackage) {
  std::vector<InhouseInfo> games;
  try {
    const Json list = Json::Parse(text);
    for (const Json& item : list.items()) {
      InhouseInfo game = FromJson(item);
      if (game.package != ownPackage && web::IsWebAddress(game.youtubeURL)) games.push_back(std::move(game));
    }
  } catch (const JsonError&) {
    return {};
  }
  return games;
}
