#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singletons.h"
#include "framework/runtime/content/contexted_behaviour.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/scene_object.h"

namespace Ondrix::ContentManager {

// A template or an asset. Content writes its kind and its name: `{Template: Props/Gate}`, `{Sprite: coin}`.
struct EngineObject {
  static EngineObject FromNode(const Node& node);
  Node ToNode() const;

  explicit operator bool() const { return prefab || asset; }
  // For a template, that of its root object.
  const std::string& name() const { return asset ? asset->name : prefab->name; }

  Template prefab;
  AssetRef<Asset> asset;
};

// The registry of the content that is looked up by name, by type or by a condition. What is not found is empty.
class AssetManager : public Utilities::SingletonAsset<AssetManager> {
 public:
  struct Item {
    static void Describe(Type<Item>& type);

    int GetHashCode() const;
    std::string ToString() const { return item.name(); }

    EngineObject item;
    // A note for whoever edits the list.
    std::string path;

   private:
    mutable int _hashCode = 0;
  };

  static void Describe(Type<AssetManager>& type);
  static int NameHash(std::string_view name);

  static EngineObject GetAsset(const std::string& key);
  template <std::derived_from<Asset> A>
  static AssetRef<A> GetAsset(const std::string& key) {
    return std::dynamic_pointer_cast<A>(GetAsset(key).asset);
  }
  template <std::derived_from<Asset> A>
  static AssetRef<A> GetAsset(const Condition<A>& condition = {}) {
    return FirstOf(GetAssetList(condition));
  }
  template <std::derived_from<Asset> A>
  static std::vector<AssetRef<A>> GetAssetList(const Condition<A>& condition = {}) {
    std::vector<AssetRef<A>> found;
    for (const Item& entry : Instance().aItems) {
      const auto asset = std::dynamic_pointer_cast<A>(entry.item.asset);
      if (asset && (!condition || condition(*asset))) found.push_back(asset);
    }
    return found;
  }

  // With a `T`, these give the first such component of a template's root.
  static Template GetPrefab(const std::string& key) { return GetAsset(key).prefab; }
  template <class T>
  static Ref<T> GetPrefab(const std::string& key) {
    return ComponentOf<T>(GetPrefab(key));
  }
  template <class T>
  static Ref<T> GetPrefab(const Condition<T>& condition = {}) {
    return FirstOf(GetPrefabList(condition));
  }
  template <class T>
  static std::vector<Ref<T>> GetPrefabList(const Condition<T>& condition = {}) {
    std::vector<Ref<T>> found;
    for (const auto& [key, prefab] : Instance().prefabs_) {
      const Ref<T> component = ComponentOf<T>(prefab);
      if (component && (!condition || condition(*component))) found.push_back(component);
    }
    return found;
  }

  // An active copy of a template. One that turns out to have no `T` stays in the scene.
  static Ref<SceneObject> Create(const std::string& key);
  static Ref<SceneObject> Create(int hash);
  template <class T, class Key>
  static Ref<T> Create(const Key& keyOrHash) {
    return ComponentOf<T>(Create(keyOrHash));
  }
  template <class T>
  static Ref<T> Create() {
    const auto source = GetPrefab<T>().template As<Component>();
    return source ? Create<T>(source->name()) : Ref<T>();
  }

  // A parked copy from the reserve, or else a new one that is as active as its template. Either is initialised in
  // `context`; without one, a new copy joins the global context and a parked one none.
  template <std::derived_from<ContextedBehaviour> L>
  static Ref<L> Emit(const Condition<L>& condition, Ref<LiveContext> context = {}) {
    if (const auto parked = EmitParked(OfType(condition), context)) return parked.template As<L>();
    const Ref<L> source = GetPrefab(condition);
    if (!source) return {};
    const Ref<L> copy = ComponentOf<L>(Instantiate(source->object()));
    Adopt(*copy, source->object(), context);
    return copy;
  }
  // An empty name fits any.
  template <std::derived_from<ContextedBehaviour> L>
  static Ref<L> Emit(std::string_view name, Ref<LiveContext> context = {}) {
    return Emit<L>([name](L& candidate) { return name.empty() || candidate.name() == name; }, context);
  }
  // `reference` is a registered template, a copy emitted from one, or empty for the first template with an `L`.
  template <std::derived_from<ContextedBehaviour> L>
  static Ref<L> Emit(Ref<L> reference, Ref<LiveContext> context = {}) {
    const Ref<L> source = reference ? ComponentOf<L>(TemplateOf(*reference)) : GetPrefab<L>();
    return Emit<L>([source](L& candidate) { return candidate.EqualContent(source); }, context);
  }

  // Throws `ContentError` when two entries share a name, or two templates a hash.
  void Initialize() override;

  std::vector<Item> aItems;

 private:
  template <class T>
  static T FirstOf(const std::vector<T>& list) {
    return list.empty() ? T() : list.front();
  }
  template <class T>
  static Ref<T> ComponentOf(Ref<SceneObject> object) {
    return object ? object->GetComponent<T>() : Ref<T>();
  }

  static Ref<SceneObject> TemplateOf(const ContextedBehaviour& reference);
  static Ref<ContextedBehaviour> EmitParked(const Condition<ContextedBehaviour>& condition, Ref<LiveContext> context);
  static void Adopt(ContextedBehaviour& copy, SceneObject& original, Ref<LiveContext> context);

  OrderedMap<std::string, EngineObject> assets_;
  OrderedMap<std::string, Template> prefabs_;
  OrderedMap<int, Template> prefabs_hash_;
};

}  // namespace Ondrix::ContentManager
