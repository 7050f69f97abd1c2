#pragma once

#include "framework/vocabulary.h"

// An older generation of the framework. It shares nothing with the classes of the same names outside it.
namespace Ondrix::GameCore {

template <class T>
class SceneAssistant : public Component {
 public:
  // The one constructed last, while it exists.
  static Ref<T> main() { return main_.template As<T>(); }

 protected:
  SceneAssistant() { main_ = this; }

 private:
  static inline Ref<Component> main_;
};

}  // namespace Ondrix::GameCore
