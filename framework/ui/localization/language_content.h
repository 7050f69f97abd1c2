#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/serialization/serializable.h"
#include "framework/vocabulary.h"
#include "platform/base/ordered_map.h"
#include "platform/system/language.h"

namespace Ondrix::Localizations {

using Language = SystemLanguage;

// The texts of one language, by key.
class LanguageContent : public Serialization::ISerializable {
 public:
  using Texts = OrderedMap<std::string, std::string>;

  static constexpr std::string_view fileExtension = ".json";
  static constexpr std::string_view iniFileName = "list.ini";

  static void Describe(Type<LanguageContent>& type);

  // Those that the packaged list names, in its order; English alone when it names none.
  static std::vector<Language> GetSupportedLanguages();
  // Does nothing: the package cannot be written.
  static void SetSupportedLanguages(std::span<const Language> /*languages*/) {}

  // For a language without a file: an empty content with `createNew`, else nothing.
  static std::optional<LanguageContent> Load(Language language, bool createNew);
  // Each key is its own text.
  static LanguageContent CreateEmpty(std::span<const std::string> keys = {});
  static LanguageContent Create(Texts dictionary);

  // The key itself when it has no text.
  std::string Item(const std::string& key) const;
  void set_Item(const std::string& key, std::string text) { content_[key] = std::move(text); }
  bool HasKey(const std::string& key) const { return content_.contains(key); }

  auto begin() const { return content_.begin(); }
  auto end() const { return content_.end(); }

  void Serialize(Serialization::Writer& writer) const override;
  void Deserialize(const Serialization::Reader& reader) override;

 private:
  Texts content_;
};

}  // namespace Ondrix::Localizations
