/*
 * Reads the packaged language files and holds one language's texts by key. Load passes a file's
 * text through the serializer, for which Serialize and Deserialize define the "content" entry.
 * Lookups fall back to the key, so a missing text shows as its key rather than as an error.
 */
#include "framework/ui/localization/language_content.h"

#include "framework/serialization/serializator.h"
#include "framework/serialization/text_data.h"
#include "platform/base/enums.h"
#include "platform/base/log.h"
#include "platform/content/type.h"
#include "platform/data/format.h"
#include "platform/data/strings.h"

namespace Ondrix::Localizations {
namespace {

using namespace Serialization;

// A missing file and an empty one look the same to the callers.
std::string ReadLanguageFile(std::string_view name) { return TextData::LoadText("Languages", name).value_or(""); }

}  // namespace

void LanguageContent::Describe(Type<LanguageContent>& type) { type.Base<ISerializable>(); }

std::vector<Language> LanguageContent::GetSupportedLanguages() {
  std::vector<Language> languages;
  // "English, , Foo" gives English, passes over the blank item and warns about Foo.
  for (const std::string& item : strings::Split(ReadLanguageFile(iniFileName), ',')) {
    const std::string name(strings::Trim(item));
    if (const auto language = ParseLanguage(name)) {
      languages.push_back(*language);
    } else if (!name.empty()) {
      log::Warning(Format("Languages/{0} names '{1}', which is no language the game knows", iniFileName, name));
    }
  }
  // The list is never empty, and the localization state relies on that when it takes the front as
  // its default.
  if (languages.empty()) languages.push_back(Language::English);
  return languages;
}

std::optional<LanguageContent> LanguageContent::Load(Language language, bool createNew) {
  const std::string text = ReadLanguageFile(EnumName(language).append(fileExtension));
  if (text.empty() && !createNew) return std::nullopt;
  LanguageContent content;
  const bool isRead = log::Guard([&] { Serializator::FromTextData(content, text); });
  // Only for text that was read but yielded no entries. An empty file or a failed read does not
  // get this warning, and the content is returned in each case.
  if (isRead && !text.empty() && content.content_.empty()) {
    log::Warning(Format("Languages/{0}{1} holds no texts under \"content\", so every text shows its key",
                        EnumName(language), fileExtension));
  }
  return content;
}

LanguageContent LanguageContent::CreateEmpty(std::span<const std::string> keys) {
  LanguageContent content;
  for (const std::string& key : keys) content.set_Item(key, key);
  return content;
}

LanguageContent LanguageContent::Create(Texts dictionary) {
  LanguageContent content;
  content.content_ = std::move(dictionary);
  return content;
}

std::string LanguageContent::Item(const std::string& key) const {
  const auto found = content_.find(key);
  return found != content_.end() ? found->second : key;
}

void LanguageContent::Serialize(Writer& writer) const { writer.Write("content", content_); }

void LanguageContent::Deserialize(const Reader& reader) {
  // Reading into a filled object replaces its texts instead of merging them.
  content_.clear();
  for (auto& [key, text] : reader.ReadDictionary<std::string>("content")) {
    if (!key.empty()) set_Item(key, std::move(text));
  }
}

}  // namespace Ondrix::Localizations
