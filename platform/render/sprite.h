#pragma once

#include <functional>
#include <string>

#include "platform/base/geometry.h"
#include "platform/content/asset.h"

namespace platform {

struct Bitmap;
class Node;
class Texture;

// A picture from sprites/NAME.svg or .png, or an icon of a model or a template. Small ones share the pages of an atlas.
// Its pixels are made when it is first drawn.
class Sprite : public Asset {
 public:
  static AssetRef<Sprite> Load(const std::string& name);
  // An icon with options.
  static AssetRef<Sprite> Parse(const Node& node);

  using Painter = std::function<Bitmap(int width, int height)>;

  // The whole of a texture.
  explicit Sprite(AssetRef<Texture> texture);
  // `paint` is asked for `density` pixels to a unit of `size`.
  Sprite(Vector2 size, int density, Painter paint);

  // In the sprite's own pixels, which are the units of its SVG file.
  Vector2 size() const { return size_; }
  // In world units, around the pivot.
  Rect rect() const;

  const AssetRef<Texture>& texture() const;
  Rect outerUv() const;
  // Inside the border.
  Rect innerUv() const;
  bool hasBorder() const { return border != Vector4(0); }
  // A texture that holds this picture alone.
  AssetRef<Texture> MakeOwnTexture() const;

  Vector2 pivot{0.5f};
  float pixelsPerUnit = 100;
  // Left, bottom, right and top: the pixels that slicing does not stretch.
  Vector4 border{0};

 private:
  void Place() const;

  Vector2 size_;
  glm::ivec2 pixelSize_;
  Painter paint_;
  mutable AssetRef<Texture> texture_;
  mutable Rect uv_{0, 0, 1, 1};
};

}  // namespace platform
