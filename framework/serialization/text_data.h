#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ondrix::Serialization {

enum class TextCatalog { StreamingAssets, EditorDefaultResources };

// The text files packaged with the application. Any thread may read.
namespace TextData {

// The empty text for a missing file; nothing for a catalog that is not in the package.
std::optional<std::string> LoadText(std::string_view folder, std::string_view fileName,
                                    TextCatalog catalog = TextCatalog::StreamingAssets);
// Always throws: the package cannot be written.
[[noreturn]] void SaveText(std::string_view folder, std::string_view fileName, std::string_view text,
                           TextCatalog catalog);

}  // namespace TextData
}  // namespace Ondrix::Serialization
