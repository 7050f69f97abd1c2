/*
 * Turns a press into an aiming direction and keeps the limits of that direction in step with a
 * slider. `Start` computes the limits and wires both sliders, after which each slider change
 * updates its value and its label. A press uses the limits that were computed last and leaves its
 * results in the component's fields.
 */
#include "framework/ui/controls/control_assistant.h"

#include <cmath>

#include "platform/content/type.h"
#include "platform/data/format.h"
#include "platform/render/screen.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/slider.h"

namespace {

void Show(const Ref<Text>& label, float value) {
  if (label) label->set_text(FormatArgument(value).ToString());
}

}  // namespace

void ControlAssistant::Describe(Type<ControlAssistant>& type) {
  type.Base<Component>()
      .Field("maxDegree", &ControlAssistant::maxDegree)
      .Field("forcePower", &ControlAssistant::forcePower)
      .Field("forceText", &ControlAssistant::forceText)
      .Field("degreeText", &ControlAssistant::degreeText)
      .Field("forceSlider", &ControlAssistant::forceSlider)
      .Field("degreeSlider", &ControlAssistant::degreeSlider)
      .State("log", &ControlAssistant::log)
      .State("center", &ControlAssistant::center)
      .State("maxVector", &ControlAssistant::maxVector)
      .State("minVector", &ControlAssistant::minVector)
      .State("degreeD", &ControlAssistant::degreeD)
      .State("fvn", &ControlAssistant::fvn)
      .State("pointDownPos", &ControlAssistant::pointDownPos);
}

void ControlAssistant::Start() {
  center = screen::size() * 0.5f;
  // The limit vectors start as zero, so they must be computed before the first press can use them.
  Inital();
  forceSlider->set_minValue(1);
  forceSlider->set_maxValue(10);
  forceSlider->set_value(forcePower);
  // Added after the range and the value are set, so that setting up the slider does not call
  // `ForceChange`.
  forceSlider->onValueChanged.Add(this, &ControlAssistant::ForceChange);
  degreeSlider->set_minValue(5);
  degreeSlider->set_maxValue(80);
  degreeSlider->set_value(maxDegree);
  degreeSlider->onValueChanged.Add(this, &ControlAssistant::DegreeChange);
  Show(forceText, forcePower);
  Show(degreeText, maxDegree);
}

void ControlAssistant::OnPointerDown(const PointerEvent& event) {
  pointDownPos = event.position;
  // With the centre at y 400, a press at 500 becomes 300. The direction therefore never points
  // downwards.
  if (pointDownPos.y > center.y) pointDownPos.y = center.y - (pointDownPos.y - center.y);
  fvn = Normalized(center - pointDownPos);
  // This keeps the measured angle even where `fvn` is replaced by a limit below.
  degreeD = std::atan2(fvn.y, fvn.x) * kRadiansToDegrees;
  if (degreeD > maxDegree + 90) {
    fvn = minVector;
  } else if (degreeD < maxDegree) {
    fvn = maxVector;
  }
}

// Both limits are unit vectors and mirror each other across the vertical: 60 degrees gives about
// (-0.5, 0.87) and (0.5, 0.87).
void ControlAssistant::Inital() {
  const float radians = maxDegree * kDegreesToRadians;
  minVector = {-std::cos(radians), std::sin(radians)};
  maxVector = {std::cos(radians), std::sin(radians)};
}

void ControlAssistant::ForceChange(float value) {
  forcePower = value;
  Show(forceText, value);
}

void ControlAssistant::DegreeChange(float value) {
  maxDegree = value;
  Show(degreeText, value);
  // The limits derive from `maxDegree` and must follow it. A direction already in `fvn` stays as
  // it is until the next press.
  Inital();
}

void ControlAssistant::Log(std::string text) {
  log.push_back(std::move(text));
  if (log.size() > logLength) log.erase(log.begin());
}
