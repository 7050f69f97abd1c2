/*
 * Turns model content into meshes. The filling constructor and `Set` share one path, which checks
 * the indices, measures the bounds and clears the upload flag.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <stdexcept>

#include "platform/content/node.h"
#include "platform/render/model.h"

namespace platform {

AssetRef<Mesh> Mesh::Load(const std::string& name) {
  const KeptDocuments documents;
  return BuildModel(LoadModelFile(name));
}

AssetRef<Mesh> Mesh::Parse(const Node& node) { return BuildModel(node); }

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
  Set(std::move(vertices), std::move(indices));
}

void Mesh::Set(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
  // Checked before a member changes, so a throw leaves the old geometry whole. `max` needs at
  // least one element, hence the test for empty.
  if (!indices.empty() && std::ranges::max(indices) >= vertices.size()) {
    throw std::out_of_range("a triangle names a vertex that the mesh does not have");
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  bounds_ = vertices_.empty() ? Bounds() : Bounds{vertices_[0].position, vertices_[0].position};
  for (const MeshVertex& vertex : vertices_) bounds_.Include(vertex.position);
  isUploaded_ = false;
}

}  // namespace platform
