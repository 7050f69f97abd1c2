#pragma once

#include "framework/core/launch/on_launch.h"

// Has the settings loaded before the first scene, and initialised before the launch methods.
class Launcher : public Ondrix::Utilities::OnLaunchModifier {
 public:
  static void Describe(Type<Launcher>& type);

  void BeforeSceneLoaded() override;
  Routine PreLoad() override;
  Routine PostLoad() override { return {}; }
};
