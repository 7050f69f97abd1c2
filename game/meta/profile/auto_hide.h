#pragma once

#include <string>
#include <vector>

#include "framework/vocabulary.h"

// A hint that shows for a while when it is enabled, and only so often in the life of a profile.
class AutoHide : public Component {
 public:
  static void Describe(Type<AutoHide>& type);

  std::vector<Ref<SceneObject>> targets;
  // Seconds of scaled time.
  float delayTine = 0;
  // Where the profile counts the showings.
  std::string saveKey;
  int MaxShowCount = 1;

  // Read from the profile once, when it wakes.
  int showCount = 0;
  bool canActive = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine HideLater();
  void SetTargetsActive(bool isActive);
};
