#pragma once

#include <vector>

#include "framework/core/values/ranges.h"
#include "framework/vocabulary.h"
#include "platform/content/template.h"

class MyGrid;

// Shows one of several objects, and draws again at every `refreshCount`th enabling.
class RandomEnable : public Component {
 public:
  static void Describe(Type<RandomEnable>& type);

  std::vector<Ref<SceneObject>> gos;
  int refreshCount = 3;
  int showCount = 0;

  void Awake() override { ShowOne(); }
  void OnEnable() override;

 private:
  void ShowOne();
};

// Deals the children of a grid into a new order whenever it is enabled.
class RandomGround : public Component {
 public:
  static void Describe(Type<RandomGround>& type);

  Ref<MyGrid> grid;
  std::vector<Ref<Transform>> lElement;

  void OnLoaded() override;
  void OnEnable() override;
};

// May add a copy of one of the templates when it starts.
class RandomSpawnCharacter : public Component {
 public:
  static void Describe(Type<RandomSpawnCharacter>& type);

  float spawnProb = 0.3f;
  std::vector<Template> characters;
  // By default the component's own transform.
  Ref<Transform> parent;

  void Start() override;
};

// Tilts and sizes its object once. A range with equal bounds is not used.
class RandomTransform : public Component {
 public:
  static void Describe(Type<RandomTransform>& type);

  Ondrix::Utilities::FloatRange rotationZ;
  Ondrix::Utilities::FloatRange scaleX;
  Ondrix::Utilities::FloatRange scaleY;
  // A factor on all three axes, after the other two.
  Ondrix::Utilities::FloatRange scale;

  void Awake() override;
};
