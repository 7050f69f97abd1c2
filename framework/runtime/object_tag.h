#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/base_behaviour.h"
#include "framework/vocabulary.h"
#include "platform/scene/scene_object.h"

namespace Ondrix::Utilities {

// Lets code find its object by a text. Tags are collected at launch and after each scene has woken, inactive ones too;
// an object that is made later cannot be found.
class ObjectTag : public BaseBehaviour {
 public:
  static void Describe(Type<ObjectTag>& type);
  // A launch method.
  static void Initialize();

  // The first one that was registered.
  static Ref<SceneObject> Get(std::string_view tag);
  static Ref<SceneObject> GetRandom(std::string_view tag);
  static std::vector<Ref<SceneObject>> GetAll(std::string_view tag);

  // An object without a `T` gives an empty reference.
  template <class T>
  static Ref<T> Get(std::string_view tag) {
    return ComponentOf<T>(Get(tag));
  }
  template <class T>
  static Ref<T> GetRandom(std::string_view tag) {
    return ComponentOf<T>(GetRandom(tag));
  }
  template <class T>
  static std::vector<Ref<T>> GetAll(std::string_view tag) {
    std::vector<Ref<T>> components;
    for (const Ref<SceneObject>& object : GetAll(tag)) components.push_back(ComponentOf<T>(object));
    return components;
  }

  void OnEnable() override { onEnableStatusChanged(true); }
  void OnDisable() override { onEnableStatusChanged(false); }

  Event<bool> onEnableStatusChanged;
  std::string tag;

 private:
  static void RegisterScene();

  template <class T>
  static Ref<T> ComponentOf(Ref<SceneObject> object) {
    return object ? object->GetComponent<T>() : nullptr;
  }

  // The tag as it was when it was registered.
  std::optional<std::string> _tag;
};

}  // namespace Ondrix::Utilities
