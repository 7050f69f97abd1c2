#pragma once

#include <string>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

// A developer's panel for aiming: a press below the centre of the screen (or mirrored there from above) gives a
// direction towards the centre, held within `maxDegree` of the horizontal. Two sliders tune the force and the limit.
// Nothing reads what it finds.
class ControlAssistant : public Component, public PointerDownHandler {
 public:
  static void Describe(Type<ControlAssistant>& type);

  static constexpr int logLength = 10;

  void Start() override;
  void OnPointerDown(const PointerEvent& event) override;

  std::vector<std::string> log;
  Vector2 center{0};
  float maxDegree = 60;
  Vector2 maxVector{0};
  Vector2 minVector{0};
  float degreeD = 0;
  float forcePower = 7;
  Vector2 fvn{0};
  Vector2 pointDownPos{0};
  Ref<Text> forceText;
  Ref<Text> degreeText;
  Ref<Slider> forceSlider;
  Ref<Slider> degreeSlider;

 private:
  void Inital();
  void ForceChange(float value);
  void DegreeChange(float value);
  void Log(std::string text);
};
