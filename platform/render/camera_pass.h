#pragma once

#include <vector>

#include "platform/render/draw_context.h"
#include "platform/render/gpu.h"

namespace platform {

// Draws what a camera sees into the GPU's target. One is kept for all cameras, for the sake of its buffers.
class CameraPass final : public DrawContext {
 public:
  explicit CameraPass(Gpu& gpu) : gpu_(gpu) {}

  void Run(const Camera& camera);

  const Camera& camera() const override;
  void DrawMesh(const Mesh& mesh, const Matrix4& toWorld, const Material& material, Color tint) override;
  void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const DrawState& state,
                     const Matrix4& toWorld, Color tint) override;
  void DrawQuads(std::span<const Vertex> vertices, const DrawState& state, const Matrix4& toWorld, Color tint) override;
  void DrawFigures(std::span<const Ref<Renderer>> figures, std::optional<Rect> scissor, float alpha) override;

 private:
  struct Item {
    Renderer* renderer;
    bool isTransparent;
    int sortingLayer;  // its rank
    int sortingOrder;
    float distance;
    std::size_t arrival;
  };
  // What holds for everything that is being drawn: the world, or a host's figures.
  struct Stage {
    Gpu::View view;
    bool hasFog = false;
    std::optional<Rect> scissor;
    float alpha = 1;
  };

  Stage WorldStage() const;
  Matrix4 ProjectionAround(std::span<const Ref<Renderer>> figures) const;
  void SetStage(const Stage& stage);
  void Enqueue(Renderer& renderer, std::vector<Item>& queue) const;
  // Returns where the transparent ones begin.
  static std::vector<Item>::iterator Sort(std::vector<Item>& queue);
  void DrawItems(std::span<const Item> items);
  void DrawSky(const Material& sky);

  DrawState OnStage(DrawState state) const;
  // Returns the index of the first.
  std::uint32_t AddToBatch(std::span<const Vertex> vertices, const DrawState& state, const Matrix4& toWorld,
                           Color tint);
  void Flush();

  Gpu& gpu_;
  Ref<const Camera> camera_;
  Matrix4 worldToView_;
  Stage stage_;
  std::array<Vector4, 6> frustum_;
  std::vector<Item> worldQueue_;
  std::vector<Item> figureQueue_;

  DrawState batchState_;
  std::vector<Vertex> batchVertices_;
  std::vector<std::uint32_t> batchIndices_;
};

}  // namespace platform
