#pragma once

#include <string>

#include "platform/content/asset.h"

namespace platform {

class Node;
class Sprite;

// Sprites that show a model or a template, framed to fit. They are painted without the GPU, so that one can be made
// in the middle of a frame's drawing.
AssetRef<Sprite> MakeIcon(const std::string& modelOrTemplate);
AssetRef<Sprite> ParseIcon(const Node& recipe);

}  // namespace platform
