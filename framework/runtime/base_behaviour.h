#pragma once

#include "framework/vocabulary.h"

namespace platform {
class ClipPlayer;
class Collider2D;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class RigidBody2D;
class SpriteRenderer;
class UiRect;
}  // namespace platform

namespace Ondrix {

// A component with cached access to the others on its object. One that is missing is looked for at every access.
class BaseBehaviour : public Component {
 public:
  static void Describe(Type<BaseBehaviour>& type);

  // The object's own flag, whatever its ancestors' are.
  bool active() const;
  void set_active(bool active);

  Ref<UiRect> rectTransform() const;
  Ref<ClipPlayer> animation() const;
  Ref<Renderer> renderer() const;
  Ref<SpriteRenderer> spriteRenderer() const;
  // What holds the object's mesh.
  Ref<MeshRenderer> meshFilter() const;
  // `renderer`, when that one draws a mesh.
  Ref<MeshRenderer> meshRenderer() const;
  Ref<RigidBody2D> rigidbody2D() const;
  Ref<Collider2D> collider() const;
  Ref<ParticleSystem> particleSystem() const;

 private:
  template <class T>
  Ref<T> Cached(Ref<T>& cache) const;

  mutable Ref<UiRect> _rectTransform;
  mutable Ref<ClipPlayer> _animation;
  mutable Ref<Renderer> _renderer;
  mutable Ref<SpriteRenderer> _spriteRenderer;
  mutable Ref<MeshRenderer> _meshFilter;
  mutable Ref<RigidBody2D> _rigidbody2D;
  mutable Ref<Collider2D> _collider;
  mutable Ref<ParticleSystem> _particleSystem;
};

}  // namespace Ondrix
