#pragma once

#include <vector>

#include "framework/vocabulary.h"
#include "platform/content/template.h"

// Makes one copy of a template for each pose of a baked set.
class AutoSpawnItem : public Component {
 public:
  // Every enabling adds one more set.
  enum class SpawnMode { Awake, OnEnable, Start };

  static void Describe(Type<AutoSpawnItem>& type);

  SpawnMode mode = SpawnMode::Awake;
  Template item;
  // For authoring: its children are what `Bake` records.
  Ref<Transform> itemParent;
  bool isLocalPosition = false;
  bool isBaked = false;
  bool isBakeRotation = true;
  bool isBakeScale = true;
  std::vector<Vector3> lPos;
  std::vector<Vector3> lScale;
  // In the world, whatever `isLocalPosition` says.
  std::vector<Quaternion> lRotation;

  // For authoring: turns `itemParent` into the baked set, and the set into a new `itemParent`.
  void Bake();
  void BakeItemPreview();

  void OnLoaded() override;
  void Awake() override { SpawnIn(SpawnMode::Awake); }
  void OnEnable() override { SpawnIn(SpawnMode::OnEnable); }
  void Start() override { SpawnIn(SpawnMode::Start); }

 private:
  void SpawnIn(SpawnMode moment);
  void Spawn(Ref<Transform> parent) const;
};
