#pragma once

#include <utility>
#include <vector>

#include "platform/physics/collider.h"

namespace platform {

// Compares the pairs of colliders that touch in this step with those of the last, and tells their listeners.
class Touches {
 public:
  Touches();

  void AddOverlap(Collider& first, Collider& second);
  // `normal` points from the second to the first.
  void AddContact(Collider& first, Collider& second, Vector3 point, Vector3 normal);
  // Ends the step.
  void Report();

 private:
  enum class Phase { Enter, Stay, Exit };

  struct Touch {
    std::pair<int, int> serials;
    Ref<Collider> first, second;
    bool isOverlap = false;
    Vector3 point, normal;
    // Spares resting debris the search for listeners in every step.
    bool hasListener = false;
  };

  void Add(Touch touch);
  static Touch Mirrored(Touch touch);
  static Touch* Find(std::vector<Touch>& touches, const Touch& touch);
  // Both return whether anyone listens.
  static bool TellBoth(const Touch& touch, Phase phase);
  static bool TellFirst(const Touch& touch, Phase phase);

  std::vector<Touch> current_;
  std::vector<Touch> previous_;  // by serials
};

}  // namespace platform
