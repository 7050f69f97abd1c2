/*
 * Keeps a table of marked provider functions, ordered by name, and calls a provider on each read
 * of its value. Initialize fills the table. Keys does that itself when needed, but Get and GetType
 * search whatever is there, so until then they treat every name as unknown.
 */
#include "framework/ui/labels/mask_references.h"

#include <map>

#include "framework/core/threads.h"
#include "framework/vocabulary.h"
#include "platform/content/type_table.h"
#include "platform/data/strings.h"

namespace Ondrix::UI::MaskReferences {
namespace {

struct ByName {
  // This also decides which names are the same: two that compare as 0 share one entry.
  bool operator()(const std::string& left, const std::string& right) const {
    return strings::CompareNames(left, right) < 0;
  }
};

std::map<std::string, MaskReferenceAttribute, ByName> references;
bool isInitialized = false;

std::optional<MaskValue> Read(const MaskReferenceAttribute& reference) {
  try {
    return reference.method();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void Initialize() {
  if (!Utilities::Utils::IsMainThread()) return;
  for (const MaskReferenceAttribute& reference : TypeTable::Instance().Marked<MaskReferenceAttribute>()) {
    // For a repeated name the last one wins.
    references.insert_or_assign(reference.name, reference);
  }
  // Not reached off the main thread, so a later Keys tries again.
  isInitialized = true;
}

std::optional<MaskValue> Get(const std::string& key) {
  const auto entry = references.find(key);
  return entry != references.end() ? Read(entry->second) : MaskValue(0);
}

const std::type_info* GetType(const std::string& key) {
  const auto entry = references.find(key);
  return entry != references.end() ? entry->second.type : nullptr;
}

std::vector<ReferenceData> Keys() {
  if (!isInitialized) Initialize();
  std::vector<ReferenceData> keys;
  for (const auto& [name, reference] : references) keys.push_back({reference.type, name, Read(reference)});
  return keys;
}

}  // namespace Ondrix::UI::MaskReferences
