/*
 * Draws an object's sprite by hand each time a camera is drawn, once when it is nearly still and
 * as several overlapping copies when its body moves. Enabling subscribes `OnRenderObject` to the
 * camera event and disabling unsubscribes it. Each call switches the ordinary renderer off,
 * refreshes mesh and material if the sprite changed, sets the material's properties and then draws
 * through `DrawAt`.
 */
#include "framework/ui/graphics/sprite_motion_blur.h"

#include <array>

#include "framework/core/values/geometry_utils.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/immediate.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace Ondrix {
namespace {

constexpr float kLeastShift = 0.05f;

// The sprite's rectangle around its pivot, with the texture coordinates of its place in its texture.
AssetRef<Mesh> MeshOf(const Sprite& sprite) {
  const Rect area = sprite.rect(), uv = sprite.outerUv();
  std::vector<MeshVertex> vertices;
  for (const Vector2& corner : {Vector2(0, 0), {0, 1}, {1, 1}, {1, 0}}) {
    vertices.push_back({.position = {area.min() + area.size() * corner, 0}, .uv = uv.min() + uv.size() * corner});
  }
  return std::make_shared<Mesh>(std::move(vertices), std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0});
}

}  // namespace

void SpriteMotionBlur::Describe(Type<SpriteMotionBlur>& type) {
  type.Base<BaseBehaviour>()
      .Field("shotsCount", &SpriteMotionBlur::shotsCount)
      .State("sprite", &SpriteMotionBlur::sprite)
      .State("material", &SpriteMotionBlur::material);
}

void SpriteMotionBlur::OnEnable() { immediate::cameraDrawn().Add(this, &SpriteMotionBlur::OnRenderObject); }

void SpriteMotionBlur::OnDisable() { immediate::cameraDrawn().Remove(this, &SpriteMotionBlur::OnRenderObject); }

void SpriteMotionBlur::OnRenderObject(const Camera& camera) {
  // Comes first, so a camera that leaves out this layer changes nothing, not even the renderer.
  if (!camera.cullingMask.Contains(object().layer)) return;
  const Ref<RigidBody2D> body = rigidbody2D();
  const Vector2 shift = body ? Vector2(body->velocity) * time::delta() : Vector2(0);
  // Also keeps a count of 1 away from the division by `shotsCount - 1` below.
  const bool isSingle =
      shotsCount < 2 || !body || body->isKinematic() || Utilities::Utils::MagnitudeIsLessThan(shift, kLeastShift);

  SpriteRenderer& renderer = *spriteRenderer();
  renderer.set_enabled(false);
  if (!renderer.sprite) return;
  // Mesh and material are fetched again only when the renderer shows another sprite.
  if (renderer.sprite != sprite) {
    sprite = renderer.sprite;
    material = renderer.sharedMaterial() ? renderer.sharedMaterial() : renderer.material();
    _mesh = MeshOf(*sprite);
  }
  material->SetTexture(kTextureProperty, sprite->texture());
  material->SetColor(kColorProperty, renderer.color);

  const Vector2 place(transform().position());
  if (isSingle) {
    material->SetFloat(kBlurProperty, 1);
    DrawAt(place);
  } else {
    // The more copies, the less each one counts: 3 get 0.67 each, 4 get 0.5.
    material->SetFloat(kBlurProperty, 2.0f / static_cast<float>(shotsCount));
    for (int shot = 0; shot < shotsCount; ++shot) {
      // Spreads the copies evenly around the object's place. Three with a shift of (0.6, 0) land
      // at -0.3, 0 and 0.3.
      DrawAt(place + shift * glm::mix(-0.5f, 0.5f, static_cast<float>(shot) / static_cast<float>(shotsCount - 1)));
    }
  }
  // The material may be the renderer's shared one, so the blur and tint are put back to neutral
  // for its other users.
  material->SetFloat(kBlurProperty, 1);
  material->SetColor(kColorProperty, kWhite);
}

void SpriteMotionBlur::DrawAt(Vector2 point) const {
  const Matrix4 toWorld = ComposeMatrix({point, 0}, {}, transform().worldScale());
  for (int pass = 0; pass < immediate::PassCount(*material); ++pass)
    immediate::DrawMesh(*_mesh, toWorld, *material, pass);
}

}  // namespace Ondrix
