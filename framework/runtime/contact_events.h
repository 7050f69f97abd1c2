/*
 * Forwards physics contacts to callbacks that can be swapped at run time. The physics listener
 * overrides do no work of their own: each picks the callback for its phase and hands it to Raise
 * together with the contact. The callbacks are public state, so whoever holds a relay assigns them
 * directly.
 */
#pragma once

#include "framework/runtime/base_behaviour.h"
#include "platform/physics/listeners.h"

namespace Ondrix {

// The callbacks to which a relay passes the contacts of its object.
template <class Contact>
struct ContactCallbacks {
  // Clears from right to left in one chained assignment, so that no phase keeps calling a former
  // user.
  void Rollout() { onEnter = onStay = onExit = {}; }

  Callback<Contact> onEnter;
  Callback<Contact> onStay;
  Callback<Contact> onExit;

 protected:
  // Takes a copy, since the callback may replace itself.
  static void Raise(Callback<Contact> callback, Contact contact) { callback(contact); }
};

// Contact is a reference type here, so Raise copies the callback but not the collision.
class Collision2DEvent : public BaseBehaviour, public CollisionListener2D, public ContactCallbacks<const Collision2D&> {
 public:
  static void Describe(Type<Collision2DEvent>& type);

  void OnCollisionEnter2D(const Collision2D& collision) override { Raise(onEnter, collision); }
  void OnCollisionStay2D(const Collision2D& collision) override { Raise(onStay, collision); }
  void OnCollisionExit2D(const Collision2D& collision) override { Raise(onExit, collision); }
};

class Collision3DEvent : public BaseBehaviour, public CollisionListener, public ContactCallbacks<const Collision&> {
 public:
  static void Describe(Type<Collision3DEvent>& type);

  void OnCollisionEnter(const Collision& collision) override { Raise(onEnter, collision); }
  void OnCollisionStay(const Collision& collision) override { Raise(onStay, collision); }
  void OnCollisionExit(const Collision& collision) override { Raise(onExit, collision); }
};

// Hands on the other collider rather than a collision, and as a mutable reference, so a callback
// may change it.
class Trigger2DEvent : public Component, public TriggerListener2D, public ContactCallbacks<Collider2D&> {
 public:
  static void Describe(Type<Trigger2DEvent>& type);

  void OnTriggerEnter2D(Collider2D& other) override { Raise(onEnter, other); }
  void OnTriggerStay2D(Collider2D& other) override { Raise(onStay, other); }
  void OnTriggerExit2D(Collider2D& other) override { Raise(onExit, other); }
};

}  // namespace Ondrix
