/*
 * Compares the transform with the values last reported, in each `LateUpdate`, and calls the
 * callback of a watched part that has changed by the tolerance or more. `Initialize` takes the
 * starting values, so that the first pose is not reported as a change.
 */
#include "framework/runtime/transform_connector.h"

#include <algorithm>

#include "platform/content/type.h"
#include "platform/scene/transform.h"

namespace Ondrix::Utilities {
namespace {

constexpr float kTolerance = 1e-5f;

float Distance(Vector3 a, Vector3 b) { return glm::distance(a, b); }

// A quaternion and its negative are the same rotation.
float Distance(Quaternion a, Quaternion b) { return std::min(glm::length(a - b), glm::length(a + b)); }

template <class T>
void Watch(T& seen, T current, const Callback<>& onChange) {
  // `seen` stays as it was after a small step, so slow drift adds up: from zero, steps of 4e-6 are
  // reported at the third, 1.2e-5.
  if (Distance(seen, current) < kTolerance) return;
  seen = current;
  onChange();
}

}  // namespace

void TransformConnector::Describe(Type<TransformConnector>& type) {
  type.Base<Behaviour>()
      .Field("positionContorl", &TransformConnector::positionContorl)
      .Field("rotationContorl", &TransformConnector::rotationContorl)
      .Field("scaleContorl", &TransformConnector::scaleContorl);
}

void TransformConnector::Initialize() {
  Behaviour::Initialize();
  position_ = transform().position();
  rotation_ = transform().rotation();
  scale_ = transform().localScale();
}

void TransformConnector::LateUpdate() {
  if (positionContorl) Watch(position_, transform().position(), onMove);
  if (rotationContorl) Watch(rotation_, transform().rotation(), onRotate);
  if (scaleContorl) Watch(scale_, transform().localScale(), onScale);
}

}  // namespace Ondrix::Utilities
