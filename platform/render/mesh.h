#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/content/asset.h"
#include "platform/render/gpu_handle.h"

namespace platform {

class Node;

struct MeshVertex {
  Vector3 position;
  // Light leaves a vertex without a normal at its full colour.
  Vector3 normal;
  Vector2 uv;
  Color32 color;
};

// Triangles, clockwise as seen from the front. Content makes them from the solids of models/NAME.yaml.
class Mesh : public Asset {
 public:
  static AssetRef<Mesh> Load(const std::string& name);
  static AssetRef<Mesh> Parse(const Node& node);

  Mesh() = default;
  Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const Bounds& bounds() const { return bounds_; }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

  // Throws `std::out_of_range` for an index without a vertex.
  void Set(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

 private:
  friend class Gpu;

  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  Bounds bounds_;
  mutable bool isUploaded_ = false;
  mutable GpuHandle vertexArray_;
  mutable GpuHandle vertexBuffer_;
  mutable GpuHandle indexBuffer_;
};

}  // namespace platform
