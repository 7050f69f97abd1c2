/*
 * Small components that drive their own object's transform: a steady turn, a swing from the
 * starting position, a rotation set in a chosen phase, and a constant facing.
 */
#include "game/gameplay/scenery/motion.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

void AutoRotary::Describe(Type<AutoRotary>& type) { type.Base<Component>().Field("vector", &AutoRotary::vector); }

// Scaling by the frame time makes `vector` a turn per second: 90 over a frame of 0.02 s turns by
// 1.8.
void AutoRotary::Update() { transform().Rotate(vector * time::delta()); }

void Rulemovement::Describe(Type<Rulemovement>& type) {
  type.Base<Component>()
      .Field("x_length", &Rulemovement::x_length)
      .Field("x_speed", &Rulemovement::x_speed)
      .Field("y_length", &Rulemovement::y_length)
      .Field("y_speed", &Rulemovement::y_speed)
      .State("oldPostion", &Rulemovement::oldPostion);
}

void Rulemovement::Start() { oldPostion = transform().position(); }

void Rulemovement::Update() {
  const auto swing = [](float speed, float length) {
    // With speed 2 and length 3 the offset is 2 after one second, 2 again on the way back after
    // two, and 0 after three. A length of 0 keeps the axis still.
    return length == 0 ? 0 : PingPong(static_cast<float>(time::now() * speed), length);
  };
  // Measured from the stored start, not from the current position, so offsets do not add up over
  // frames.
  transform().set_position(oldPostion + Vector3(swing(x_speed, x_length), swing(y_speed, y_length), 0));
}

void FixedRotation::Describe(Type<FixedRotation>& type) {
  type.Base<Component>()
      .Field("isWorld", &FixedRotation::isWorld)
      .Field("mode", &FixedRotation::mode)
      .Field("angle", &FixedRotation::angle);
}

void FixedRotation::ApplyIn(Mode phase) {
  if (phase != mode) return;
  if (isWorld) {
    transform().set_eulerAngles(angle);
  } else {
    transform().set_localEulerAngles(angle);
  }
}

void TransformContrainLookUp::Describe(Type<TransformContrainLookUp>& type) {
  type.Base<Component>().Field("targetdirection", &TransformContrainLookUp::targetdirection);
}

void TransformContrainLookUp::Update() { transform().LookAt(targetdirection); }
