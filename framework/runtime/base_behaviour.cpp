/*
 * Gives a component quick access to its siblings on the same object. Each component accessor but
 * meshRenderer fills its own mutable cache through Cached on first use, so even const access may
 * write. meshRenderer has no cache of its own and narrows what renderer found.
 */
#include "framework/runtime/base_behaviour.h"

#include "platform/animation/clip_player.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace Ondrix {

void BaseBehaviour::Describe(Type<BaseBehaviour>& type) { type.Base<Component>(); }

template <class T>
Ref<T> BaseBehaviour::Cached(Ref<T>& cache) const {
  // A miss leaves the cache empty, so a component added later is still found.
  if (!cache) cache = GetComponent<T>();
  return cache;
}

bool BaseBehaviour::active() const { return object().activeSelf(); }
void BaseBehaviour::set_active(bool active) { object().SetActive(active); }

Ref<UiRect> BaseBehaviour::rectTransform() const { return Cached(_rectTransform); }
Ref<ClipPlayer> BaseBehaviour::animation() const { return Cached(_animation); }
Ref<Renderer> BaseBehaviour::renderer() const { return Cached(_renderer); }
Ref<SpriteRenderer> BaseBehaviour::spriteRenderer() const { return Cached(_spriteRenderer); }
Ref<MeshRenderer> BaseBehaviour::meshFilter() const { return Cached(_meshFilter); }
// Null when renderer found another kind, whereas meshFilter searches for a mesh renderer by
// itself.
Ref<MeshRenderer> BaseBehaviour::meshRenderer() const { return renderer().As<MeshRenderer>(); }
Ref<RigidBody2D> BaseBehaviour::rigidbody2D() const { return Cached(_rigidbody2D); }
Ref<Collider2D> BaseBehaviour::collider() const { return Cached(_collider); }
Ref<ParticleSystem> BaseBehaviour::particleSystem() const { return Cached(_particleSystem); }

}  // namespace Ondrix
