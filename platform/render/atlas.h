#pragma once

#include <functional>

#include "platform/base/geometry.h"
#include "platform/render/texture.h"

// Packs small pictures into shared textures, so that they can be drawn together.
namespace platform::atlas {

// Larger sprites get textures of their own, so that a page holds all the small ones that a game shows.
inline constexpr int kLargestSide = 400;

struct Place {
  AssetRef<Texture> page;
  Rect uv;
};

// `paint` is called when the page is next drawn. A page lives as long as someone holds it.
Place Add(int width, int height, std::function<Bitmap()> paint);

}  // namespace platform::atlas
