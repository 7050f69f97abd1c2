#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/dormant/game_core/live_content.h"
#include "framework/dormant/game_core/scene_assistant.h"
#include "framework/dormant/game_core/tree_folder.h"
#include "platform/base/ordered_map.h"
#include "platform/content/template.h"
#include "platform/scene/scene_object.h"

namespace Ondrix::GameCore {

// A scene's templates by name. Without a registry, or for an unknown key, the lookups give nothing.
class Content : public SceneAssistant<Content> {
 public:
  struct Item {
    static void Describe(Type<Item>& type);

    Template item;
    // Its place among the categories.
    std::string path;
  };

  static void Describe(Type<Content>& type);

  // For the start-up: the calling thread writes and reads numbers and dates alike in every language.
  static void StartRuntime();

  std::vector<Item> cItems;
  std::vector<TreeFolder> categories;
  // The build symbols that are enabled.
  std::vector<std::string> SDSymbols;

  // Throws `std::invalid_argument`, and registers nothing, when two templates have one name.
  void Initialize();
  bool IsInitialized() const { return initialized_; }

  static Template GetTemplate(const std::string& key);
  template <class T>
  static Ref<T> GetTemplate(const std::string& key) {
    return ComponentOf<T>(GetTemplate(key));
  }
  template <class T>
  static Ref<T> GetTemplate(const Condition<T>& condition = {}) {
    const std::vector<Ref<T>> found = GetTemplateList(condition);
    return found.empty() ? nullptr : found.front();
  }
  template <class T>
  static std::vector<Ref<T>> GetTemplateList(const Condition<T>& condition = {}) {
    std::vector<Ref<T>> found;
    for (const auto& [key, item] : templates()) {
      const Ref<T> component = ComponentOf<T>(item);
      if (component && (!condition || condition(*component))) found.push_back(component);
    }
    return found;
  }

  // Plain copies. Those by key find nothing before the registry is initialised.
  static Ref<SceneObject> GetItem(const std::string& key);
  static Ref<SceneObject> GetItem(const std::string& key, Vector3 position);
  static Ref<SceneObject> GetItem(const std::string& key, Vector3 position, Quaternion rotation);
  template <class T>
  static Ref<T> GetItem() {
    const Ref<T> first = GetTemplate<T>();
    return first ? ComponentOf<T>(Instantiate(first->object())) : nullptr;
  }
  template <class T>
  static Ref<T> GetItem(const std::string& key) {
    return ComponentOf<T>(GetItem(key));
  }
  template <class T>
  static Ref<T> GetItem(const std::string& key, Vector3 position) {
    return ComponentOf<T>(GetItem(key, position));
  }

  // Live copies. A name, type or reference that the registry does not know throws `std::invalid_argument`.
  // Without a name, the first template that has a `refType` is copied.
  static Ref<ILiveContent> Emit(const TypeInfo& refType, const std::optional<std::string>& name);
  template <std::derived_from<ILiveContent> T = ILiveContent>
  static Ref<T> Emit(const std::string& name) {
    return EmitCopy(RequireTemplate(name), TypeOf<T>()).template As<T>();
  }
  // Copies the template that `reference` is, or was made from; without one, the first that has a `T`.
  template <std::derived_from<ILiveContent> T>
  static Ref<T> Emit(Ref<T> reference) {
    return EmitCopy(TemplateBehind(reference ? reference : GetTemplate<T>()), TypeOf<T>()).template As<T>();
  }

  void Awake() override { Initialize(); }

 private:
  using Templates = OrderedMap<std::string, Template>;

  template <class T>
  static Ref<T> ComponentOf(Ref<SceneObject> object) {
    return object ? object->GetComponent<T>() : nullptr;
  }

  // Initialises the registry on demand.
  static const Templates& templates();
  static Template RequireTemplate(const std::string& name);
  static Ref<SceneObject> TemplateBehind(Ref<ILiveContent> reference);
  static Ref<ILiveContent> EmitCopy(Ref<SceneObject> original, const TypeInfo& type);

  Templates content_;
  bool initialized_ = false;
};

}  // namespace Ondrix::GameCore
