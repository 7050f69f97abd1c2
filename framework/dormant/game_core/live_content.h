#pragma once

#include <functional>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/scene/scene_object.h"

namespace Ondrix::GameCore {

// An empty one accepts everything.
template <class T>
using Condition = std::function<bool(T&)>;

// A copy that `Content::Emit` made of one of its templates.
class ILiveContent : public Component {
 public:
  static void Describe(Type<ILiveContent>& type);

  // Oldest first. One that was destroyed rather than killed stays until `KillEverything`.
  static inline std::vector<Ref<ILiveContent>> all;

  static void Add(Ref<ILiveContent> clone);
  static void KillEverything();

  // Whether `content` is a `T` that meets the condition and, when `original` is given, a copy of that template.
  template <class T>
  static bool Search(Ref<ILiveContent> content, Ref<ILiveContent> original, const Condition<T>& condition) {
    const Ref<T> match = content.As<T>();
    if (!match || (original && content->original_ != &original->object())) return false;
    return !condition || condition(*match);
  }
  template <class T>
  static std::vector<Ref<T>> GetAll(const Condition<T>& condition = {}, Ref<ILiveContent> original = {}) {
    std::vector<Ref<T>> found;
    for (const Ref<ILiveContent> content : all) {
      if (Search(content, original, condition)) found.push_back(content.As<T>());
    }
    return found;
  }
  template <class T>
  static int Count(const Condition<T>& condition = {}, Ref<ILiveContent> original = {}) {
    return static_cast<int>(GetAll(condition, original).size());
  }
  template <class T>
  static bool Contains(const Condition<T>& condition = {}, Ref<ILiveContent> original = {}) {
    return Count(condition, original) > 0;
  }

  Ref<SceneObject> original() const { return original_; }
  // True for two copies of one template, and for a template and its copy.
  bool EqualContent(Ref<ILiveContent> other) const;
  void Kill();

  virtual void Initialize() {}
  virtual void OnKill() {}

 protected:
  ILiveContent() = default;

 private:
  friend class Content;

  Ref<SceneObject> original_;
};

}  // namespace Ondrix::GameCore
