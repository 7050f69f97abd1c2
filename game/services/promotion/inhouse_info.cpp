#include "game/services/promotion/inhouse_info.h"

#include "platform/content/type.h"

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
