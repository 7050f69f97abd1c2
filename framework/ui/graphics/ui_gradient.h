#pragma once

#include <vector>

#include "framework/vocabulary.h"
#include "platform/ui/mesh_effect.h"

// Recolours the graphic on its object from `EndColor` at its lowest (or leftmost) vertices to `StartColor` at its
// highest (or rightmost) ones.
class UIGradient : public MeshEffect {
 public:
  enum class Type { Vertical, Horizontal };

  static void Describe(platform::Type<UIGradient>& type);

  Type GradientType = Type::Vertical;
  // Moves the gradient's start along it, in fractions of the graphic's span.
  float Offset = 0;
  // Multiplies the vertices' own colours instead of replacing them.
  bool multiple = false;
  Color StartColor = kWhite;
  Color EndColor = kBlack;

  // Each rebuilds only for a different colour.
  void SetStartColor(Color color);
  void SetEndColor(Color color);
  void Refresh() { MarkMeshDirty(); }

  void ModifyMesh(VertexBuilder& builder) override;

 private:
  // Shared by every gradient; the UI is built on the main thread only.
  static inline std::vector<Vertex> list;
};
