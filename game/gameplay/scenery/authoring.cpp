/*
 * Two authoring helpers that act on the objects below their own, each through an action: one
 * strips colliders, the other shapes a row of children into a curve.
 */
#include "game/gameplay/scenery/authoring.h"

#include <algorithm>
#include <cmath>

#include "framework/core/my_utils/my_utils.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

void RemoveAllColliderInChild::Describe(Type<RemoveAllColliderInChild>& type) {
  type.Base<Component>().Action("RemoveCollider", &RemoveAllColliderInChild::RemoveCollider);
}

void RemoveAllColliderInChild::RemoveCollider() {
  std::vector<Ref<Collider>> colliders;
  MyUtils::FindComponentInChildAllRecursively(transform(), colliders);
  // The colliders are collected first, so nothing is destroyed while the hierarchy is being
  // walked.
  for (const Ref<Collider>& collider : colliders) DestroyNow(collider);
}

void MakeCurveTrans::Describe(Type<MakeCurveTrans>& type) {
  type.Base<Component>()
      .Field("maxH", &MakeCurveTrans::maxH)
      .Field("curve", &MakeCurveTrans::curve)
      .Action("MakeTrans", &MakeCurveTrans::MakeTrans);
}

void MakeCurveTrans::MakeTrans() {
  float peak = 0;
  for (const Curve::Key& key : curve.keys()) peak = std::max(peak, std::abs(key.value));

  const std::vector<Ref<Transform>>& children = transform().children();
  for (std::size_t index = 0; index < children.size(); ++index) {
    Vector3 position = children[index]->localPosition();
    // With `maxH` 4 and a largest key of 2, values are doubled. Four children and a last key at
    // time 1 sample 0, 0.25, 0.5 and 0.75, so the end itself is not reached. A flat or empty curve
    // gives height 0.
    position.y = peak == 0 ? 0 : maxH / peak * curve.Evaluate(curve.keys().back().time / children.size() * index);
    children[index]->set_localPosition(position);
  }
}
