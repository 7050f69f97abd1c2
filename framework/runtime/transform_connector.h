#pragma once

#include "framework/runtime/behaviour.h"

namespace Ondrix::Utilities {

// Reports, late in a frame, that the object has moved or turned in the world, or changed its own scale.
class TransformConnector : public Behaviour {
 public:
  static void Describe(Type<TransformConnector>& type);

  void Initialize() override;
  void LateUpdate() override;

  // Which changes are watched.
  bool positionContorl = false;
  bool rotationContorl = false;
  bool scaleContorl = false;

  Callback<> onMove;
  Callback<> onRotate;
  Callback<> onScale;

 private:
  Vector3 position_;
  Vector3 scale_;
  Quaternion rotation_;
};

}  // namespace Ondrix::Utilities
