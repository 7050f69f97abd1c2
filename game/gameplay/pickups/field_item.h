#pragma once

#include "framework/vocabulary.h"
#include "platform/physics/listeners.h"

// A pickup that lies on a line, where the player will land.
class FieldItem : public Component, public TriggerListener {
 public:
  static void Describe(Type<FieldItem>& type);

  // The visible part, and the trigger on this object.
  Ref<SceneObject> renderGo;
  Ref<Collider> col;

  // Placed, and neither picked up nor recycled since.
  bool isUsed = false;
  int spawnedLineIndex = 0;

  void SetInfo(int lineIndex);
  // Frees it when it lies at or before that line.
  void CheckRecycle(int despawnLine, bool isForce);

  void OnTriggerEnter(Collider& other) final;

  void OnLoaded() override;

 protected:
  virtual void OnPickedUp() = 0;

 private:
  void SetUsed(bool used);
};

// Whether that is the player's collider, while a run is being played.
bool IsPlayerInRun(const Collider& collider);
