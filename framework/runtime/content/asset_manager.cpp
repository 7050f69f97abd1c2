/*
 * Turns the edited list of entries into lookup tables and makes copies of the templates in it.
 * Initialize builds the tables in turn: all content by name, then the templates among it, then
 * those templates by name hash. It must run before anything is looked up by name or hash. Emitting
 * tries the reserve first, and a fresh copy is tied to its template and a context by Adopt.
 */
#include "framework/runtime/content/asset_manager.h"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>

#include "framework/runtime/content/reserve.h"
#include "platform/animation/clip.h"
#include "platform/audio/sound.h"
#include "platform/data/utf8.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace Ondrix::ContentManager {
namespace {

// Leaves `asset` alone when the key is absent, so calls for several kinds can follow one another
// on one object.
template <class A>
void ReadAsset(const Node& node, std::string_view kind, AssetRef<Asset>& asset) {
  if (const Node* name = node.Find(kind)) asset = ReadAs<AssetRef<A>>(*name);
}

template <class Key, class Value>
void AddUnique(OrderedMap<Key, Value>& table, const Key& key, const Value& value) {
  if (!table.emplace(key, value).second) throw ContentError(fmt::format("the asset registry has '{}' twice", key));
}

// A missing key gives a default value, which for a template is empty; ActiveCopy then returns an
// empty reference instead of instantiating.
template <class Key, class Value>
Value Lookup(const OrderedMap<Key, Value>& table, const Key& key) {
  const auto found = table.find(key);
  return found == table.end() ? Value() : found->second;
}

Ref<SceneObject> ActiveCopy(Template prefab) {
  if (!prefab) return {};
  const Ref<SceneObject> copy = Instantiate(prefab);
  copy->SetActive(true);
  return copy;
}

Ref<LiveContext> OrGlobal(Ref<LiveContext> context) { return context ? context : LiveContext::globalContext(); }

}  // namespace

EngineObject EngineObject::FromNode(const Node& node) {
  node.AllowKeys({"Template", "Sprite", "Texture", "Material", "Mesh", "Clip", "Sound"});
  // Keeps a template and an asset from being set together, since name() looks at the asset first.
  // A node without entries passes and gives an empty object.
  if (node.entries().size() > 1) node.Fail("expected one template or asset");
  EngineObject object{ReadOr(node, "Template", Template()), nullptr};
  ReadAsset<Sprite>(node, "Sprite", object.asset);
  ReadAsset<Texture>(node, "Texture", object.asset);
  ReadAsset<Material>(node, "Material", object.asset);
  ReadAsset<Mesh>(node, "Mesh", object.asset);
  ReadAsset<Clip>(node, "Clip", object.asset);
  ReadAsset<Sound>(node, "Sound", object.asset);
  return object;
}

Node EngineObject::ToNode() const { return *this ? Node::Text(name()) : Node(); }

void AssetManager::Item::Describe(Type<Item>& type) { type.Field("item", &Item::item).Field("path", &Item::path); }

int AssetManager::Item::GetHashCode() const {
  // Zero means not yet computed, so a name that really hashes to 0 is merely hashed again on each
  // call.
  if (_hashCode == 0) _hashCode = NameHash(item.name());
  return _hashCode;
}

void AssetManager::Describe(Type<AssetManager>& type) { type.Field("aItems", &AssetManager::aItems); }

int AssetManager::NameHash(std::string_view name) {
  const std::u16string units = utf8::ToUtf16(name);
  std::uint32_t sums[] = {5381, 5381};
  // Even positions feed the first sum and odd ones the second, with unsigned wraparound. For "a"
  // the first becomes (5381 * 33) ^ 97 = 177604 and the second stays 5381. The loop ends at the
  // string's terminating zero, or at an earlier zero unit.
  for (std::size_t index = 0; units[index] != 0; ++index) sums[index % 2] = (sums[index % 2] * 33) ^ units[index];
  return static_cast<int>(sums[0] + sums[1] * 1566083941u);
}

void AssetManager::Initialize() {
  SingletonAsset::Initialize();
  // Must come before the names are read: name() on an empty entry would follow an empty template.
  std::erase_if(aItems, [](const Item& entry) { return !entry.item; });

  // Filled aside and moved in at the end, so a duplicate name throws without leaving a half-built
  // table.
  OrderedMap<std::string, EngineObject> assets;
  for (const Item& entry : aItems) AddUnique(assets, entry.item.name(), entry.item);
  assets_ = std::move(assets);

  for (const auto& [key, object] : assets_) {
    if (object.prefab) prefabs_.emplace(key, object.prefab);
  }

  OrderedMap<int, Template> hashes;
  for (const auto& [key, prefab] : prefabs_) AddUnique(hashes, NameHash(key), prefab);
  prefabs_hash_ = std::move(hashes);
}

EngineObject AssetManager::GetAsset(const std::string& key) {
  return key.empty() ? EngineObject() : Lookup(Instance().assets_, key);
}

Ref<SceneObject> AssetManager::Create(const std::string& key) { return ActiveCopy(GetPrefab(key)); }
Ref<SceneObject> AssetManager::Create(int hash) { return ActiveCopy(Lookup(Instance().prefabs_hash_, hash)); }

// A copy leads back through its original. Without one, only the very object registered under that
// name is accepted: an object placed in a scene that merely shares the name throws.
Ref<SceneObject> AssetManager::TemplateOf(const ContextedBehaviour& reference) {
  if (reference.original()) return reference.original();
  if (GetPrefab(reference.name()).get() == &reference.object()) return reference.object();
  throw std::runtime_error(
      "This is a wrong reference. Use only original references from AssetManager manager or instances which was "
      "created by original reference.");
}

Ref<ContextedBehaviour> AssetManager::EmitParked(const Condition<ContextedBehaviour>& condition,
                                                 Ref<LiveContext> context) {
  return Reserve::TakeFirst(condition, context);
}

void AssetManager::Adopt(ContextedBehaviour& copy, SceneObject& original, Ref<LiveContext> context) {
  // Set before Add, which runs Initialize, so that the content already knows its template there.
  copy._original = original;
  OrGlobal(context)->Add(copy);
}

}  // namespace Ondrix::ContentManager
