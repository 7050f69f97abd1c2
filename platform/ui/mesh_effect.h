#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/vertex_builder.h"

namespace platform {

// Changes the mesh of the graphic on the same object. The enabled effects run in the order of their components.
class MeshEffect : public Component {
 public:
  static void Describe(Type<MeshEffect>& type);

  virtual void ModifyMesh(VertexBuilder& builder) = 0;
  // Call it after changing a field.
  void MarkMeshDirty();

  void OnEnable() override { MarkMeshDirty(); }
  void OnDisable() override { MarkMeshDirty(); }
  void OnFieldChanged() override { MarkMeshDirty(); }
};

// A tinted copy behind the graphic.
class Shadow : public MeshEffect {
 public:
  static void Describe(Type<Shadow>& type);

  Color color{0, 0, 0, 0.5f};
  Vector2 distance{0, -2};
  // Whether the copy fades with the graphic.
  bool useGraphicAlpha = true;

  void ModifyMesh(VertexBuilder& builder) override;

 protected:
  // Appends a copy of `stream` from `start` on, then tints that range and moves it by `offset`.
  void ApplyShadow(std::vector<Vertex>& stream, std::size_t start, Vector2 offset) const;
  // Puts a tinted copy of the mesh behind it for each offset.
  void AddCopies(VertexBuilder& builder, std::span<const Vector2> offsets) const;

 private:
  Vertex Shaded(Vertex vertex, Vector2 offset) const;
};

// A ring of tinted copies behind the graphic, moved as a whole by `distance`.
class Outline : public Shadow {
 public:
  static void Describe(Type<Outline>& type);

  Outline();

  float width = 2;

  void ModifyMesh(VertexBuilder& builder) override;
};

}  // namespace platform
