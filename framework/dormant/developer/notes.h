#pragma once

#include "framework/vocabulary.h"

namespace platform {
class Text;
}

// Developers' notes of what a scene holds. They do nothing.

// An object, and the label that would show where it was saved.
class SaveTemplate : public Component {
 public:
  static void Describe(Type<SaveTemplate>& type);

  Ref<SceneObject> saveObject;
  Ref<Text> savePathText;
};

// A transform, and where it started.
class failscript : public Component {
 public:
  static void Describe(Type<failscript>& type);

  Ref<Transform> customer;
  Vector3 startpos{0};
};
