#include "platform/render/atlas.h"

#include <algorithm>
#include <vector>

namespace platform::atlas {
namespace {

constexpr int kPageSide = 2048;
constexpr int kMargin = 1;
constexpr int kWhiteSide = 2;

struct Shelf {
  int y = 0;
  int height = 0;
  int usedWidth = 0;
};

// Only the newest page is filled.
std::weak_ptr<Texture> openPage;
std::vector<Shelf> shelves;

AssetRef<Texture> OpenPage() {
  auto page = std::make_shared<Texture>(kPageSide, kPageSide);
  page->hasWhiteCorner = true;
  page->WriteWhenDrawn(0, 0, [] { return Bitmap(kWhiteSide, kWhiteSide, Color32()); });
  openPage = page;
  shelves = {{0, kWhiteSide, kWhiteSide}};
  return page;
}

// Null when the page is full.
Shelf* FindShelf(int width, int height) {
  for (Shelf& shelf : shelves) {
    const bool suits = height <= shelf.height && height * 2 > shelf.height;
    if (suits && shelf.usedWidth + width <= kPageSide) return &shelf;
  }
  const int top = shelves.back().y + shelves.back().height;
  return top + height <= kPageSide ? &shelves.emplace_back(top, height) : nullptr;
}

// Repeats the edge, so that filtering there takes in neither a neighbour nor the gap.
Bitmap WithMargin(const Bitmap& bitmap) {
  Bitmap wider(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin);
  for (int y = 0; y < wider.height; ++y) {
    const int row = std::clamp(y - kMargin, 0, bitmap.height - 1);
    for (int x = 0; x < wider.width; ++x) wider.at(x, y) = bitmap.at(std::clamp(x - kMargin, 0, bitmap.width - 1), row);
  }
  return wider;
}

}  // namespace

Place Add(int width, int height, std::function<Bitmap()> paint) {
  const glm::ivec2 room = glm::ivec2(width, height) + 2 * kMargin;
  AssetRef<Texture> page = openPage.lock();
  Shelf* shelf = page ? FindShelf(room.x, room.y) : nullptr;
  if (!shelf) {
    page = OpenPage();
    shelf = FindShelf(room.x, room.y);
  }
  const glm::ivec2 corner(shelf->usedWidth, shelf->y);
  shelf->usedWidth += room.x;
  page->WriteWhenDrawn(corner.x, corner.y, [paint = std::move(paint)] { return WithMargin(paint()); });

  const Vector2 pageSize(kPageSide);
  return {page, Rect::FromCorners(Vector2(corner + kMargin) / pageSize, Vector2(corner + room - kMargin) / pageSize)};
}

}  // namespace platform::atlas
