#include "framework/serialization/text_data.h"

#include <fmt/core.h>

#include "framework/vocabulary.h"
#include "platform/system/application.h"
#include "platform/system/web.h"

namespace Ondrix::Serialization::TextData {

std::optional<std::string> LoadText(std::string_view folder, std::string_view fileName, TextCatalog catalog) {
  if (catalog == TextCatalog::EditorDefaultResources) return std::nullopt;
  // A request for a packaged file is done as soon as it is made.
  return web::Request(fmt::format("jar:file://{}!/assets/{}/{}", application::packagePath(), folder, fileName)).text();
}

void SaveText(std::string_view /*folder*/, std::string_view /*fileName*/, std::string_view /*text*/,
              TextCatalog /*catalog*/) {
  throw std::runtime_error("It works only in Editor mode");
}

}  // namespace Ondrix::Serialization::TextData
