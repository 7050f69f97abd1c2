/*
 * Loads sprites from SVG, PNG or YAML files or from built-in icons, and gives them a texture when
 * one is first asked for. A painted sprite holds its size and a function that makes its bitmap.
 * The accessors for texture and UVs call Place, which puts the picture on an atlas page or, when
 * it is too large for one, in a texture of its own.
 */
#include "platform/render/sprite.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

#include "platform/base/errors.h"
#include "platform/content/node.h"
#include "platform/content/resources.h"
#include "platform/render/atlas.h"
#include "platform/render/icon.h"

namespace platform {
namespace {

constexpr std::string_view kIconFolder = "icons/";
constexpr int kSvgDensity = 2;
constexpr float kLargestSvgSide = 2048;

class SvgFile {
 public:
  SvgFile(std::string path, const std::string& text) : path_(std::move(path)), text_(text) {
    const pugi::xml_parse_result result = document_.load_string(text.c_str());
    if (!result) Fail(result.offset, result.description());
    root_ = document_.child("svg");
    if (!root_) Fail(0, "the root element must be <svg>");
  }

  Vector2 Size() const {
    const Vector4 viewBox = Numbers("viewBox", Vector4(0));
    // The viewBox stands in for a missing width or height: "0 0 64 32" alone gives 64x32. With
    // neither, the size is 0 and is refused.
    const Vector2 size(root_.attribute("width").as_float(viewBox.z), root_.attribute("height").as_float(viewBox.w));
    if (!(std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= kLargestSvgSide)) {
      Fail(root_.offset_debug(), fmt::format("<svg> needs a width and a height from 1 to {}", kLargestSvgSide));
    }
    return size;
  }

  // One number stands for all.
  template <int kCount>
  glm::vec<kCount, float> Numbers(const char* name, glm::vec<kCount, float> numbers) const {
    std::string text = root_.attribute(name).value();
    if (text.empty()) return numbers;
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    int count = 0;
    while (count < kCount && words >> std::ws && !words.eof() && words >> numbers[count]) ++count;
    // Either the last number ended the text or nothing but spaces follow. For four numbers, "4"
    // gives 4 4 4 4, while "1 2" and "1 2 3 4 5" are both refused.
    const bool isAllRead = words.eof() || (!words.fail() && (words >> std::ws).eof());
    if (!isAllRead || (count != 1 && count != kCount)) {
      Fail(root_.offset_debug(), fmt::format("{} must be one number or {}", name, kCount));
    }
    return count == 1 ? glm::vec<kCount, float>(numbers.x) : numbers;
  }

  float Number(const char* name, float fallback) const { return root_.attribute(name).as_float(fallback); }

 private:
  [[noreturn]] void Fail(std::ptrdiff_t offset, const std::string& message) const {
    // The line is one more than the line breaks before the offset.
    throw ContentError(path_, 1 + static_cast<int>(std::ranges::count(text_.substr(0, offset), '\n')), message);
  }

  std::string path_;
  // A view of the caller's text, which must outlive this object.
  std::string_view text_;
  pugi::xml_document document_;
  pugi::xml_node root_;
};

AssetRef<Sprite> FromSvg(const std::string& path, const std::string& text) {
  const SvgFile file(path, text);
  // The painter keeps its own copy of the text, as it may run long after loading. At this density
  // a 64x32 drawing is painted at 128x64 pixels.
  auto sprite = std::make_shared<Sprite>(
      file.Size(), kSvgDensity, [text](int width, int height) { return Bitmap::FromSvg(text, width, height); });
  // Passing the present value as the fallback leaves the sprite's default in place where the
  // attribute is missing.
  sprite->border = file.Numbers("data-border", sprite->border);
  sprite->pivot = file.Numbers("data-pivot", sprite->pivot);
  sprite->pixelsPerUnit = file.Number("data-pixels-per-unit", sprite->pixelsPerUnit);
  return sprite;
}

AssetRef<Sprite> FromPng(const std::string& bytes) {
  const Bitmap bitmap = Bitmap::Decode(bytes);
  // Decoded at once because the size is needed now. The painter can ignore the size it is given,
  // as a density of 1 asks for the bitmap's own.
  return std::make_shared<Sprite>(Vector2(bitmap.width, bitmap.height), 1, [bitmap](int, int) { return bitmap; });
}

}  // namespace

AssetRef<Sprite> Sprite::Load(const std::string& name) {
  const std::string stem = "sprites/" + name;
  // Files come first, so one under sprites/icons/ replaces the built-in icon of that name.
  if (const auto text = resources::TryRead(stem + ".svg")) return FromSvg(stem + ".svg", *text);
  if (const auto bytes = resources::TryRead(stem + ".png")) return FromPng(*bytes);
  if (resources::Locate(stem + ".yaml")) return Parse(LoadYaml(stem + ".yaml"));
  if (name.starts_with(kIconFolder)) return MakeIcon(name.substr(kIconFolder.size()));
  throw ContentError(fmt::format("there is no sprite '{}': add {}.svg", name, stem));
}

AssetRef<Sprite> Sprite::Parse(const Node& node) { return ParseIcon(node); }

Sprite::Sprite(AssetRef<Texture> texture) : size_(texture->width(), texture->height()), texture_(std::move(texture)) {}

Sprite::Sprite(Vector2 size, int density, Painter paint)
    : size_(size), pixelSize_(glm::round(size * static_cast<float>(density))), paint_(std::move(paint)) {}

Rect Sprite::rect() const {
  const Vector2 extent = size_ / pixelsPerUnit;
  // With 32 pixels to a unit and the pivot at (0.5, 0.5), a 64x32 sprite reaches from (-1, -0.5)
  // to (1, 0.5).
  return Rect::FromCorners(-pivot * extent, (1.0f - pivot) * extent);
}

const AssetRef<Texture>& Sprite::texture() const {
  Place();
  return texture_;
}

Rect Sprite::outerUv() const {
  Place();
  return uv_;
}

Rect Sprite::innerUv() const {
  const Rect outer = outerUv();
  // Divides by the nominal size, so borders do not depend on the density. A border of 16 on a 64
  // pixel side moves the UV in by a quarter of its extent.
  const Vector2 uvPerPixel = outer.size() / size_;
  return Rect::FromCorners(outer.min() + Vector2(border.x, border.y) * uvPerPixel,
                           outer.max() - Vector2(border.z, border.w) * uvPerPixel);
}

AssetRef<Texture> Sprite::MakeOwnTexture() const {
  if (!paint_) return texture_;
  auto texture = std::make_shared<Texture>(pixelSize_.x, pixelSize_.y);
  // The bound function holds a copy of the painter, so the texture can be written even after the
  // sprite is gone.
  texture->WriteWhenDrawn(0, 0, std::bind_front(paint_, pixelSize_.x, pixelSize_.y));
  return texture;
}

void Sprite::Place() const {
  // A sprite is placed once, and one made from a texture is never moved to the atlas.
  if (texture_) return;
  if (std::max(pixelSize_.x, pixelSize_.y) > atlas::kLargestSide) {
    texture_ = MakeOwnTexture();
    return;
  }
  const atlas::Place place =
      atlas::Add(pixelSize_.x, pixelSize_.y, std::bind_front(paint_, pixelSize_.x, pixelSize_.y));
  texture_ = place.page;
  uv_ = place.uv;
}

}  // namespace platform
