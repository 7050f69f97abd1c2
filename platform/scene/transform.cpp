/*
 * Stores each pose relative to the parent and works out the world pose only when it is read.
 * Setters call `Invalidate`, which marks the subtree stale, and `Refresh` rebuilds the cached
 * matrix and rotation from the root downwards. World setters convert into the parent's space and
 * then use the local setters. Changes to the hierarchy edit the list that `siblings()` picks and
 * report to `Lifecycle` afterwards.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/scene/lifecycle.h"

namespace platform {
namespace {

Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : 0;
  return value;
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
  type.Base<Component>()
      .Field("localPosition", &Transform::localPosition, &Transform::set_localPosition)
      .Field("localRotation", &Transform::localRotation, &Transform::set_localRotation)
      .Field("localScale", &Transform::localScale, &Transform::set_localScale)
      .State("position", &Transform::position, &Transform::set_position)
      .State("eulerAngles", &Transform::eulerAngles, &Transform::set_eulerAngles)
      .State("parent", &Transform::parent);
}

void Transform::set_localPosition(Vector3 position) {
  if (std::exchange(localPosition_, position) != position) Invalidate();
}

void Transform::set_localRotation(Quaternion rotation) {
  if (std::exchange(localRotation_, rotation) != rotation) Invalidate();
}

void Transform::set_localScale(Vector3 scale) {
  if (std::exchange(localScale_, scale) != scale) Invalidate();
}

void Transform::ResetLocal() {
  set_localPosition(Vector3(0));
  set_localRotation(Quaternion());
  set_localScale(Vector3(1));
}

Quaternion Transform::rotation() const {
  Refresh();
  return rotation_;
}

Vector3 Transform::worldScale() const { return parent_ ? parent_->worldScale() * localScale_ : localScale_; }

void Transform::set_position(Vector3 position) {
  set_localPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::set_rotation(Quaternion rotation) {
  // Normalizing keeps rounding errors from building up when rotations are set from one another
  // again and again.
  set_localRotation(glm::normalize(parent_ ? Inverse(parent_->rotation()) * rotation : rotation));
}

void Transform::LookAt(Vector3 point, Vector3 up) {
  if (point != position()) set_rotation(LookRotation(point - position(), up));
}

const Matrix4& Transform::localToWorld() const {
  Refresh();
  return localToWorld_;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  // Undoes position, rotation and scale in the reverse of the order in which they are applied. A
  // root at x = 1 with scale 2 and no rotation maps world x = 5 to (5 - 1) / 2 = 2.
  return DivideOrZero(Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

std::uint32_t Transform::version() const {
  Refresh();
  return version_;
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPose) {
  // Any reference that tests false becomes a plain null, so the comparison below takes it for "no
  // parent".
  if (!parent) parent = nullptr;
  if (parent == parent_) return;
  // Both checks come before the first change, so a throw leaves the hierarchy as it was. Without
  // this one a loop could form, and the walks up to the root would not end.
  if (parent && parent->IsUnder(*this)) throw std::invalid_argument("'" + name() + "' cannot stand under itself");
  if (parent && parent->object().isTemplate() != object().isTemplate()) {
    throw std::invalid_argument("'" + name() + "' cannot move between a template and the scene; use a copy");
  }

  // Read before the move, because the world pose is worked out through the parent.
  const Vector3 oldPosition = position();
  const Quaternion oldRotation = rotation();
  const Vector3 oldScale = worldScale();
  const Ref<Transform> oldParent = parent_;

  // `siblings()` depends on `parent_`: the old list is meant here, and the new one after the
  // assignment.
  std::erase(siblings(), this);
  parent_ = parent;
  siblings().emplace_back(this);
  Invalidate();

  if (keepWorldPose) {
    set_position(oldPosition);
    set_rotation(oldRotation);
    // A world scale of 2 under a parent of world scale 4 becomes a local scale of 0.5.
    set_localScale(parent ? DivideOrZero(oldScale, parent->worldScale()) : oldScale);
  }
  Lifecycle::NotifyParentChanged(object(), keepWorldPose);
  Lifecycle::NotifyChildrenChanged(oldParent);
  Lifecycle::NotifyChildrenChanged(parent);
  Lifecycle::RefreshActivity(object());
}

int Transform::siblingIndex() const {
  const auto& list = siblings();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::set_siblingIndex(int index) {
  auto& list = siblings();
  std::erase(list, this);
  // The index counts without this transform. In A, B, C, giving A the index 2 yields B, C, A, and
  // larger values do the same.
  list.emplace(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
  Lifecycle::NotifyChildrenChanged(parent_);
}

bool Transform::IsUnder(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view first = path.substr(0, path.find('/'));
  // "Body/Head" leaves "Head". Without a slash the name is the whole path, and `min` keeps the
  // removal within its length.
  path.remove_prefix(std::min(path.size(), first.size() + 1));
  for (const Ref<Transform>& child : children_) {
    if (child->name() == first) return child->Find(path);
  }
  return {};
}

void Transform::MarkTreeChanged() {
  for (Transform* level = this; level; level = level->parent_.get()) ++level->treeVersion_;
}

// Whatever stands under a stale transform is stale already.
void Transform::Invalidate() {
  // Stopping here is right because `Refresh` also refreshes every ancestor, so nothing fresh can
  // stand under something stale.
  if (std::exchange(isStale_, true)) return;
  for (const Ref<Transform>& child : children_) child->Invalidate();
}

void Transform::Refresh() const {
  if (!std::exchange(isStale_, false)) return;
  // Counted per rebuild and not per change: three setters followed by one reading raise it by one.
  ++version_;
  localToWorld_ = ComposeMatrix(localPosition_, localRotation_, localScale_);
  rotation_ = localRotation_;
  if (const Transform* parent = parent_.get()) {
    // Must come before the next line: this call refreshes the parent, whose `rotation_` is then
    // read directly.
    localToWorld_ = parent->localToWorld() * localToWorld_;
    rotation_ = parent->rotation_ * rotation_;
  }
}

std::vector<Ref<Transform>>& Transform::siblings() const {
  return parent_ ? parent_->children_ : Lifecycle::rootsBeside(object());
}

}  // namespace platform
