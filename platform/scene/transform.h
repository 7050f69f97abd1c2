#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

// An object's place in the hierarchy and in space. Every object has one, as its first component.
class Transform final : public Component {
 public:
  static void Describe(Type<Transform>& type);

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localEulerAngles() const { return ToEuler(localRotation_); }
  Vector3 localScale() const { return localScale_; }
  void set_localPosition(Vector3 position);
  void set_localRotation(Quaternion rotation);
  void set_localEulerAngles(Vector3 angles) { set_localRotation(FromEuler(angles)); }
  void set_localScale(Vector3 scale);
  // Position 0, no rotation, scale 1.
  void ResetLocal();

  Vector3 position() const { return Vector3(localToWorld()[3]); }
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return ToEuler(rotation()); }
  // Exact unless a turned child stands under an unevenly scaled parent.
  Vector3 worldScale() const;
  void set_position(Vector3 position);
  void set_rotation(Quaternion rotation);
  void set_eulerAngles(Vector3 angles) { set_rotation(FromEuler(angles)); }

  Vector3 right() const { return rotation() * kRight; }
  Vector3 up() const { return rotation() * kUp; }
  Vector3 forward() const { return rotation() * kForward; }

  // Turns about its own axes.
  void Rotate(Vector3 angles) { set_localRotation(glm::normalize(localRotation_ * FromEuler(angles))); }
  void LookAt(Vector3 point, Vector3 up = kUp);

  const Matrix4& localToWorld() const;
  Vector3 TransformPoint(Vector3 local) const { return platform::TransformPoint(localToWorld(), local); }
  // An axis that is scaled to nothing gives 0.
  Vector3 InverseTransformPoint(Vector3 world) const;
  // Differs from its last reading when the world pose may have changed since.
  std::uint32_t version() const;

  Ref<Transform> parent() const { return parent_; }
  // The object becomes the last child, or the last root for no parent.
  void SetParent(Ref<Transform> parent, bool keepWorldPose = true);
  // Copy it before a loop that adds, moves or activates objects.
  const std::vector<Ref<Transform>>& children() const { return children_; }
  int siblingIndex() const;
  void set_siblingIndex(int index);
  // True for `ancestor` itself, too.
  bool IsUnder(const Transform& ancestor) const;
  // The descendant at a path of names such as "Body/Head"; this transform for an empty path.
  Ref<Transform> Find(std::string_view path);
  // Differs from its last reading when a descendant came, went, changed its place among its siblings or was switched
  // on or off, or when this object or a descendant gained or lost a component.
  std::uint32_t treeVersion() const { return treeVersion_; }

 private:
  friend class Lifecycle;

  void MarkTreeChanged();
  void Invalidate();
  void Refresh() const;
  std::vector<Ref<Transform>>& siblings() const;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_{1};
  Ref<Transform> parent_;
  std::vector<Ref<Transform>> children_;
  std::uint32_t treeVersion_ = 0;

  mutable Matrix4 localToWorld_;
  mutable Quaternion rotation_;
  mutable std::uint32_t version_ = 0;
  mutable bool isStale_ = true;
};

}  // namespace platform
