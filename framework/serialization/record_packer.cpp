#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "framework/serialization/writer.h"
#include "platform/content/type_table.h"
#include "platform/data/strings.h"

namespace Ondrix::Serialization {
namespace {

bool IsListedClass(std::string_view name) {
  return std::ranges::any_of(TypeTable::Instance().entries(),
                             [&](const TypeTable::Entry& entry) { return entry.type->fullName() == name; });
}

std::string StoredName(std::string name) {
  // From the right, so that what stands before each "::" is still the name in code.
  for (std::size_t colons = name.rfind("::"); colons != name.npos; colons = name.rfind("::")) {
    name.replace(colons, 2, IsListedClass(std::string_view(name).substr(0, colons)) ? "+" : ".");
  }
  return strings::Replace(name, "(anonymous namespace).", "");
}

// The type's own marker, or else that of its nearest base.
const SerializeAs* MarkerOf(const TypeInfo& type, const std::vector<SerializeAs>& markers) {
  const SerializeAs* nearest = nullptr;
  for (const SerializeAs& marker : markers) {
    if (!type.DerivesFrom(marker.type->id())) continue;
    if (!nearest || marker.type->DerivesFrom(nearest->type->id())) nearest = &marker;
  }
  return nearest;
}

struct TypeKeys {
  std::unordered_map<std::string, const TypeInfo*> incomingTypes;
  std::unordered_map<std::type_index, std::string> outcomingTypes;
};

TypeKeys CollectTypeKeys() {
  TypeKeys keys;
  const auto markers = TypeTable::Instance().Marked<SerializeAs>();
  for (const auto& [contentName, type] : TypeTable::Instance().entries()) {
    if (!type->DerivesFrom(typeid(ISerializable))) continue;
    const std::string name = StoredName(type->fullName());
    const SerializeAs* marker = MarkerOf(*type, markers);
    keys.outcomingTypes[type->id()] = marker ? marker->key : name;
    if (!type->canCreate()) continue;
    keys.incomingTypes.try_emplace(name, type);
    if (marker) keys.incomingTypes[marker->key] = type;
  }
  return keys;
}

const TypeKeys& typeKeys() {
  static const TypeKeys keys = CollectTypeKeys();
  return keys;
}

}  // namespace

void SerializablePacker::PackValue(const ISerializable& record, Writer& writer) {
  Writer block = writer.Subwriter();
  block.Write(typeKey, GetOutgoingTypeKey(typeid(record)));
  record.Serialize(block);
}

std::unique_ptr<ISerializable> SerializablePacker::Prepare(const TextEntry& entry) {
  const TextEntry* typeEntry = entry.Find(typeKey);
  const std::string key = typeEntry ? typeEntry->value.value_or("") : "";
  if (key.empty()) throw FormatError("'type' parameter is empty or doesn't exist");
  const auto found = typeKeys().incomingTypes.find(key);
  if (found == typeKeys().incomingTypes.end()) throw FormatError("Uknown type for deserialization: " + key);
  return found->second->Create<ISerializable>();
}

std::string SerializablePacker::GetOutgoingTypeKey(const std::type_info& type) {
  const auto found = typeKeys().outcomingTypes.find(type);
  return found == typeKeys().outcomingTypes.end() ? StoredName(ReadableName(type)) : found->second;
}

}  // namespace Ondrix::Serialization
