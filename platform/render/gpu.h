#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/base/function_ref.h"
#include "platform/render/draw_context.h"
#include "platform/render/drawing.h"
#include "platform/render/environment.h"
#include "platform/render/gpu_handle.h"

namespace platform {

// The GL calls behind drawing. It remembers the state it set, so as not to set it again. Colours are premultiplied by
// their alpha from the vertex shader on.
class Gpu {
 public:
  struct View {
    Matrix4 worldToClip;
    Lighting lighting;
    // Its product with a point of the world is 0 where the fog begins and 1 where it is complete.
    Vector4 fogPlane{0};
    Color fogColor;
  };

  enum class Side { Both, Clockwise, CounterClockwise };
  struct State : DrawState {
    bool writesDepth = false;
    Side side = Side::Both;
  };

  Gpu();

  void TargetWindow();
  void Target(Texture& texture);
  // Draws multisampled, and leaves the result in `texture`.
  void DrawSmoothly(Texture& texture, FunctionRef<void()> draw);
  Bitmap ReadPixels(Texture& texture);
  // Waits for everything that was asked.
  void Finish();

  // Always clears the depth.
  void Clear(std::optional<Color> color, const std::optional<Rect>& scissor = {});
  void SetView(const View& view);
  void Draw(const Mesh& mesh, const Matrix4& toWorld, Color tint, bool isLit, const State& state);
  // The vertices are in the world.
  void Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const State& state);

  drawing::Stats stats;

 private:
  struct Program {
    unsigned id = 0;
    int objectUniforms = 0;
    int lightUniforms = 0;
    int fogColorUniform = 0;
    int recolorUniforms = -1;
    std::uint64_t viewNumber = 0;
    std::optional<Color> fogColor;
  };
  // Lit or not, fogged or not, three kinds of texturing and three of recolouring.
  static constexpr int kProgramCount = 36;

  // `bounds` are those of the mesh, for a gradient.
  void Prepare(const State& state, bool isLit, const Matrix4& toWorld, Color tint, const Bounds* bounds);
  Program& UseProgram(const State& state, bool isLit);
  void SetBlend(Blend blend);
  void SetDepth(bool tests, bool writes);
  void SetSide(Side side);
  void SetScissor(const std::optional<Rect>& scissor);
  void Bind(Texture& texture);
  void Bind(const Mesh& mesh);
  void DrawBound(std::size_t indexCount);

  std::array<Program, kProgramCount> programs_;
  View view_;
  std::uint64_t viewNumber_ = 0;
  GpuHandle streamArray_;
  GpuHandle streamVertices_;
  GpuHandle streamIndices_;

  unsigned program_ = 0;
  Blend blend_ = Blend::Opaque;
  bool testsDepth_ = false;
  bool writesDepth_ = true;
  Side side_ = Side::Both;
  std::optional<Rect> scissor_;
  unsigned texture_ = 0;
};

}  // namespace platform
