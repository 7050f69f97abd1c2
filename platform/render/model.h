#pragma once

#include <string>

#include "platform/content/asset.h"
#include "platform/content/node.h"

namespace platform {

class Mesh;

// The format is described in docs/content/drawing.md. Both throw `ContentError`.
Node LoadModelFile(const std::string& name);
// Merges the solids into one flat-shaded mesh.
AssetRef<Mesh> BuildModel(const Node& model);

}  // namespace platform
