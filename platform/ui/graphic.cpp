/*
 * Keeps a graphic's mesh and rebuilds it on demand. Setters only mark it; `UpdateMesh` compares
 * the mark, rectangle and scale with the last build, then fills the mesh, lets the effects change
 * it and measures what can be seen.
 */
#include "platform/ui/graphic.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/mesh_effect.h"
#include "platform/ui/ui_rect.h"

namespace platform {
namespace {

Rect VisibleBounds(std::span<const Vertex> vertices) {
  // True for no vertices as well, so `front` below has one to read.
  if (std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 0; })) return {};
  Bounds bounds{vertices.front().position, vertices.front().position};
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return Rect::FromCorners(Vector2(bounds.min), Vector2(bounds.max));
}

void ApplyEffects(const SceneObject& object, VertexBuilder& builder) {
  for (std::size_t index = 0; index < object.componentCount(); ++index) {
    const Ref<MeshEffect> effect = Ref<MeshEffect>::Cast(&object.component(index));
    if (effect && effect->isActiveAndEnabled()) effect->ModifyMesh(builder);
  }
}

}  // namespace

void Graphic::Describe(Type<Graphic>& type) {
  type.Base<Component>()
      .Field("color", &Graphic::color, &Graphic::set_color)
      .Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::set_color(Color color) {
  if (std::exchange(color_, color) != color) MarkMeshDirty();
}

UiRect& Graphic::uiRect() const {
  if (!uiRect_) uiRect_ = UiRect::Of(object());
  return *uiRect_;
}

Ref<Canvas> Graphic::canvas() const { return object().GetComponentInParent<Canvas>(); }

void Graphic::MarkLayoutDirty() {
  if (isActiveAndEnabled()) layout::MarkDirty(object());
}

const VertexBuilder& Graphic::mesh() {
  const Ref<Canvas> owner = canvas();
  UpdateMesh(owner ? owner->scale() : 1);
  return mesh_;
}

void Graphic::OnLoaded() { uiRect(); }

void Graphic::OnEnable() { layout::MarkDirty(object()); }

// Marks directly, because `MarkLayoutDirty` ignores a graphic that is no longer active.
void Graphic::OnDisable() { layout::MarkDirty(object()); }

void Graphic::OnFieldChanged() { MarkMeshDirty(); }

void Graphic::PopulateMesh(VertexBuilder& builder) {
  if (!uiRect().rect().empty()) builder.AddQuad(uiRect().rect(), ToColor32(color_));
}

void Graphic::UpdateMesh(float canvasScale) {
  const Rect rect = uiRect().rect();
  if (!isMeshDirty_ && rect == builtRect_ && canvasScale == builtScale_) return;
  // Cleared before the build, so that a mark made during it leads to another.
  isMeshDirty_ = false;
  builtRect_ = rect;
  // Stored first, since `pixelsPerCanvasUnit` reads it while the mesh is populated.
  builtScale_ = canvasScale;
  // Changes with each rebuild, so a kept number shows whether the mesh is still the same.
  ++meshVersion_;

  mesh_.Clear();
  meshBounds_ = {};
  log::Guard([this] {
    PopulateMesh(mesh_);
    // In component order, each effect working on the result of the one before. The bounds come
    // last to take in what effects add.
    ApplyEffects(object(), mesh_);
    meshBounds_ = VisibleBounds(mesh_.vertices);
  });
}

}  // namespace platform
