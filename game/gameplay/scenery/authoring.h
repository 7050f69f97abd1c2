#pragma once

#include "framework/vocabulary.h"
#include "platform/animation/curve.h"

// Takes one collider from each descendant, when asked to.
class RemoveAllColliderInChild : public Component {
 public:
  static void Describe(Type<RemoveAllColliderInChild>& type);

  void RemoveCollider();
};

// Sets its children's heights along a curve, when asked to.
class MakeCurveTrans : public Component {
 public:
  static void Describe(Type<MakeCurveTrans>& type);

  // The height for the key that is farthest from 0.
  float maxH = 0;
  Curve curve;

  void MakeTrans();
};
