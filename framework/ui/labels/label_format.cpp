/*
 * Substitutes words in a format and hands the result to the text targets. InitializeWords collects
 * the placeholders, set_Item overwrites their values, and UpdateLabel replaces each of them in a
 * fresh copy of the format. A new value only raises a flag that UpdateFrame checks, so several
 * changes between two passes cost one rebuild.
 */
#include "framework/ui/labels/label_format.h"

#include "framework/ui/labels/mask_references.h"
#include "framework/ui/localization/localization.h"
#include "platform/data/format.h"
#include "platform/data/regex.h"
#include "platform/data/strings.h"
#include "platform/scene/scene_object.h"

namespace Ondrix::UI {
namespace {

std::string ReferenceText(const std::string& name) {
  const std::optional<MaskValue> value = MaskReferences::Get(name);
  // Only a failing provider ends here; an unknown name has already been read as 0.
  if (!value) throw NullReferenceError("the mask reference '" + name + "' has no value");
  return std::visit([](const auto& held) { return ToText(held); }, *value);
}

}  // namespace

void LabelFormat::Describe(Type<LabelFormat>& type) {
  type.Base<Behaviour>()
      .Field("localized", &LabelFormat::localized)
      .Field("format", &LabelFormat::format)
      .Field("localizationKey", &LabelFormat::localizationKey);
}

std::string LabelFormat::Format() const {
  if (!localized) return format;
  return Localizations::Localization::content().Item(localizationKey);
}

std::optional<std::string> LabelFormat::Item(const std::string& word) const {
  const auto entry = dictionary_.find(word);
  return entry != dictionary_.end() ? std::optional(entry->second) : std::nullopt;
}

void LabelFormat::set_Item(const std::string& word, std::string value) {
  dictionary_[word] = std::move(value);
  changed_ = true;
}

void LabelFormat::InitializeWords() {
  static const Regex wordFormat(R"(\{(?<word>[\@A-Za-z0-9]+)\})");
  for (const Regex::Match& match : wordFormat.Matches(Format())) {
    const std::string word = match.Group("word");
    // Keeps a value that is already set, which matters because every OnEnable collects the words
    // again.
    dictionary_.try_emplace(word, word);
  }
}

void LabelFormat::UpdateLabel() {
  std::string text = Format();
  // The replacements run one after another on the same text, so a value that itself contains "{b}"
  // is expanded too if b comes later in the dictionary.
  for (const auto& [word, value] : dictionary_) {
    text = strings::Replace(text, "{" + word + "}", word.starts_with('@') ? ReferenceText(word.substr(1)) : value);
  }
  Set(text);
}

void LabelFormat::Initialize() {
  Behaviour::Initialize();
  InitializeTargets();
  InitializeWords();
}

void LabelFormat::OnEnable() {
  InitializeWords();
  UpdateLabel();
}

void LabelFormat::UpdateFrame(Jobs::Updater&) {
  if (!changed_) return;
  UpdateLabel();
  // Cleared only after success: if UpdateLabel throws, the flag stays up and the next pass tries
  // again.
  changed_ = false;
}

std::vector<std::string> LabelFormat::GetLocalizationKeys() const {
  if (!localized) return {};
  return {localizationKey};
}

bool LabelFormat::enabled() const { return object().activeInHierarchy(); }

}  // namespace Ondrix::UI
