#pragma once

#include "platform/scene/component.h"

namespace platform {

class RigidBody;

// A shape that follows its transform. Without a simulated body on the same object it is an obstacle that only its
// transform moves. A trigger stops nothing, and reports what overlaps it: see listeners.h.
class Collider : public Component {
 public:
  // In world units, along the object's axes.
  struct Geometry {
    bool isRound = false;
    Vector3 halfSize;
    Vector3 offset;

    bool operator==(const Geometry&) const = default;
  };

  static void Describe(Type<Collider>& type);

  Vector3 center;
  bool isTrigger = false;

  virtual Geometry geometry() const = 0;
  virtual bool isPlanar() const { return false; }
  bool isOnSimulatedBody() const;
  // Grows with every enabling of any collider. It orders the callbacks, and tells one activation from the next.
  int serial() const { return serial_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RigidBody;

  Ref<RigidBody> body_;
  int serial_ = 0;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  // A box that wakes without a size fits itself to the mesh.
  Vector3 size;

  // Takes the bounds of the object's mesh, or becomes a unit cube when there is none.
  void FitToMesh();
  Geometry geometry() const override;

  void Awake() override;
};

class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  // Scaled by the largest axis.
  float radius = 0.5f;

  Geometry geometry() const override;
};

// A shape in the XY plane, whatever its Z. It meets other 2D colliders only.
class Collider2D : public Collider {
 public:
  static void Describe(Type<Collider2D>& type);

  bool isPlanar() const override { return true; }
};

class BoxCollider2D : public Collider2D {
 public:
  static void Describe(Type<BoxCollider2D>& type);

  Vector2 size{1};

  Geometry geometry() const override;
};

class CircleCollider2D : public Collider2D {
 public:
  static void Describe(Type<CircleCollider2D>& type);

  float radius = 0.5f;

  Geometry geometry() const override;
};

}  // namespace platform
