#pragma once

#include "platform/physics/collider.h"

// What an enabled component implements to hear of the colliders on its object. Both parties are told, after the step:
// first every exit, then the enters and stays, each in the order the colliders were enabled. A listener may disable
// or destroy anything. A disabled collider exits; a destroyed one leaves without a word.
namespace platform {

struct Collision {
  Ref<Collider> other;
  Vector3 point;
  // Points away from the other collider.
  Vector3 normal;
};

struct Collision2D {
  Ref<Collider2D> other;
  Vector2 point;
  Vector2 normal;
};

// For two colliders that overlap, of which at least one is a trigger. Neither needs a body.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

// For two solid colliders that touch, of which at least one is on a simulated body.
class CollisionListener {
 public:
  virtual ~CollisionListener() = default;

  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

class TriggerListener2D {
 public:
  virtual ~TriggerListener2D() = default;

  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

class CollisionListener2D {
 public:
  virtual ~CollisionListener2D() = default;

  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace platform
