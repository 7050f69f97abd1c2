#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/render/material.h"

namespace platform {

class Camera;
class Mesh;
class Renderer;
class Texture;

struct Vertex {
  Vector3 position;
  Vector2 uv;
  Color32 color;
};

// What the shaders `Hsv` and `Gradient` do to the colours, as `Material` says.
enum class Recolor { None, Hsv, Gradient };

struct DrawState {
  // The texture, blending, depth test, fog and recolouring of a material. Its colour is left to the caller.
  static DrawState Of(const Material& material);

  Texture* texture = nullptr;  // plain white without one
  Blend blend = Blend::Alpha;
  bool depthTest = true;
  bool fog = false;
  // In the camera's pixels.
  std::optional<Rect> scissor;
  // `Hsv`: the turn of the hue, then the factors of saturation and value. `Gradient`, which only meshes take: the
  // colours at the bottom and the top of the front, then those of the sides.
  Recolor recolor = Recolor::None;
  std::array<Vector4, 4> recolorValues{};

  bool operator==(const DrawState&) const = default;
};

// What a `Renderer` draws through, for one camera. Things appear in the order of the calls.
class DrawContext {
 public:
  virtual ~DrawContext() = default;

  virtual const Camera& camera() const = 0;

  // A tint that is not opaque blends, whatever the material says.
  virtual void DrawMesh(const Mesh& mesh, const Matrix4& toWorld, const Material& material, Color tint = kWhite) = 0;

  // Unlit and two-sided. The vertices are copied, and calls in a row with the same state become one draw; so do those
  // without a texture and those from an atlas page. `tint` multiplies the vertices' colours.
  virtual void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                             const DrawState& state, const Matrix4& toWorld = {}, Color tint = kWhite) = 0;
  // The same for four vertices to a quad, in order around it.
  virtual void DrawQuads(std::span<const Vertex> vertices, const DrawState& state, const Matrix4& toWorld = {},
                         Color tint = kWhite) = 0;

  // For a host: draws the enabled ones of these over all that is there, hiding only one another, in a light of their
  // own and without fog.
  virtual void DrawFigures(std::span<const Ref<Renderer>> figures, std::optional<Rect> scissor = {},
                           float alpha = 1) = 0;
};

}  // namespace platform
