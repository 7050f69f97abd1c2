#pragma once

#include <functional>
#include <string>

#include "framework/vocabulary.h"

namespace Ondrix::Utilities {

// One of each listed subclass is made before the first scene, and runs around the launch methods.
class OnLaunchModifier {
 public:
  virtual ~OnLaunchModifier() = default;

  virtual void BeforeSceneLoaded() = 0;
  virtual Routine PreLoad() = 0;
  virtual Routine PostLoad() = 0;

 protected:
  OnLaunchModifier() = default;
};

// Marks a static method as a launch method, and holds the launch sequence.
//
// The methods run once, by ascending order, while the first scene already plays. Those without `mainThread` run on
// the launch thread. A routine that one returns runs to its end on the main thread, in a single frame.
class OnLaunchAttribute {
 public:
  // `name` is what the report shows, as "Ondrix.Jobs.JobSystem:Initialize".
  OnLaunchAttribute(std::string name, void (*method)(), int order = 0, bool mainThread = false);
  OnLaunchAttribute(std::string name, Routine (*method)(), int order = 0, bool mainThread = false);

  // Has the engine call `PreLaunch` and `Launch` around the load of its first scene.
  static void BindStartupHooks();
  static void PreLaunch();
  static void Launch();

  // Whether the whole sequence has ended, the modifiers' `PostLoad` included.
  static bool isFinished();
  // How long each method took. The launch thread writes it: read it once the launch has finished.
  static const std::string& report();

 private:
  static Routine Launching();
  static void LauchProcess();

  // False when the application quit meanwhile. Passes on the method's failure.
  bool Invoke() const;

  std::string name_;
  std::function<Routine()> method_;
  int _order;
  bool _mainThread;
};

}  // namespace Ondrix::Utilities
