#include "platform/render/atlas.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace platform::atlas {
namespace {

// Half as high as wide: the GPU keeps no empty half.
constexpr glm::ivec2 kPageSize{2048, 1024};
constexpr int kMargin = 1;
constexpr int kWhiteSide = 2;

// A level stretch of the top edge of what is packed.
struct Step {
  int x = 0;
  int y = 0;
  int width = 0;
};

// Only the newest page is filled. Its steps run left to right.
std::weak_ptr<Texture> openPage;
std::vector<Step> skyline;

AssetRef<Texture> OpenPage() {
  auto page = std::make_shared<Texture>(kPageSize.x, kPageSize.y);
  page->hasWhiteCorner = true;
  page->WriteWhenDrawn(0, 0, [] { return Bitmap(kWhiteSide, kWhiteSide, Color32()); });
  openPage = page;
  skyline = {{0, kWhiteSide, kWhiteSide}, {kWhiteSide, 0, kPageSize.x - kWhiteSide}};
  return page;
}

// The lowest place, then the leftmost, on top of what is packed. Empty when the page is full.
std::optional<glm::ivec2> FindPlace(glm::ivec2 size) {
  std::optional<glm::ivec2> best;
  for (auto first = skyline.begin(); first != skyline.end() && first->x + size.x <= kPageSize.x; ++first) {
    int y = 0;
    for (auto step = first; step != skyline.end() && step->x < first->x + size.x; ++step) y = std::max(y, step->y);
    if (y + size.y <= kPageSize.y && (!best || y < best->y)) best = glm::ivec2(first->x, y);
  }
  return best;
}

// Raises the skyline over the place taken, and joins steps of one height.
void Take(glm::ivec2 corner, glm::ivec2 size) {
  std::vector<Step> steps;
  for (const Step& step : skyline) {
    const int end = step.x + step.width;
    if (end <= corner.x || step.x >= corner.x + size.x) {
      steps.push_back(step);
      continue;
    }
    if (step.x < corner.x) steps.push_back({step.x, step.y, corner.x - step.x});
    if (step.x <= corner.x) steps.push_back({corner.x, corner.y + size.y, size.x});
    if (end > corner.x + size.x) steps.push_back({corner.x + size.x, step.y, end - corner.x - size.x});
  }
  skyline.clear();
  for (const Step& step : steps) {
    if (!skyline.empty() && skyline.back().y == step.y) {
      skyline.back().width += step.width;
    } else {
      skyline.push_back(step);
    }
  }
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
  std::optional<glm::ivec2> corner = page ? FindPlace(room) : std::nullopt;
  if (!corner) {
    page = OpenPage();
    corner = FindPlace(room);
  }
  Take(*corner, room);
  page->WriteWhenDrawn(corner->x, corner->y, [paint = std::move(paint)] { return WithMargin(paint()); });

  const Vector2 pageSize(kPageSize);
  return {page, Rect::FromCorners(Vector2(*corner + kMargin) / pageSize, Vector2(*corner + room - kMargin) / pageSize)};
}

}  // namespace platform::atlas
