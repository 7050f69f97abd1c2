#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/ui/vertex_builder.h"

namespace platform {

class Canvas;
class Texture;
class UiRect;

// Something that the canvas above it draws, and that pointers can hit. A subclass that overrides a callback calls
// this class's too.
class Graphic : public Component {
 public:
  static void Describe(Type<Graphic>& type);

  // Whether pointers hit its rectangle.
  bool raycastTarget = true;

  Color color() const { return color_; }
  void set_color(Color color);
  // Multiplies the finished mesh without rebuilding it. For the states of a widget; not authored.
  Color tint() const { return tint_; }
  void set_tint(Color tint) { tint_ = tint; }

  UiRect& uiRect() const;
  // Empty outside a canvas.
  Ref<Canvas> canvas() const;

  // A change of colour, rectangle or canvas scale needs no mark.
  void MarkMeshDirty() { isMeshDirty_ = true; }
  // For a change of the size that it asks of a layout.
  void MarkLayoutDirty();

  // Rebuilt first when it is out of date, with the object's mesh effects applied.
  const VertexBuilder& mesh();
  // Asked in every drawn frame, after `mesh`. Null for plain colour.
  virtual Texture* texture() const { return nullptr; }
  // Whether its origin is drawn on a pixel's corner while it is neither scaled nor turned.
  virtual bool snapsToPixels() const { return false; }

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFieldChanged() override;

 protected:
  // Fills the empty builder, in `color()`. The default is the plain rectangle.
  virtual void PopulateMesh(VertexBuilder& builder);
  // Screen pixels to a canvas unit, for the mesh being populated.
  float pixelsPerCanvasUnit() const { return builtScale_; }

 private:
  friend class CanvasContents;

  void UpdateMesh(float canvasScale);

  Color color_;
  Color tint_;
  mutable Ref<UiRect> uiRect_;

  VertexBuilder mesh_;
  Rect meshBounds_;  // empty when nothing of it can be seen
  Rect builtRect_;
  float builtScale_ = 1;
  std::uint32_t meshVersion_ = 0;
  bool isMeshDirty_ = true;
};

}  // namespace platform
