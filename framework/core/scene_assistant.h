#pragma once

#include "framework/vocabulary.h"

namespace Ondrix::Utilities {

// The base of a scene's managers. `T` is the manager's own class.
template <class T>
class SceneAssistant : public Component {
 public:
  // The one constructed last: false before the first, and once that one is destroyed.
  static Ref<T> Instance() { return instance_.template As<T>(); }

  SceneAssistant() { instance_ = this; }

 private:
  static inline Ref<Component> instance_;
};

}  // namespace Ondrix::Utilities

using Ondrix::Utilities::SceneAssistant;
