/*
 * Adds pictures of mixed sizes to the atlas until a second page opens, and checks where each one
 * lands. A place names its page and a rectangle in fractions of that page, which the test turns
 * back into pixels and compares with the places before it. The last check is how much of the first
 * page was used.
 */
#include "platform/render/atlas.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace platform {
namespace {

// A rectangle in pixels whose max is exclusive, so max - min is the size.
struct Placed {
  glm::ivec2 min;
  glm::ivec2 max;
};

// Each picture keeps a pixel of margin all round, and the page's corner stays white.
bool AreApart(const Placed& a, const Placed& b) {
  // Two margins lie between neighbours, so after a max of 10 the next min is 12 or more. A gap
  // along one axis is enough.
  return a.max.x + 2 <= b.min.x || b.max.x + 2 <= a.min.x || a.max.y + 2 <= b.min.y || b.max.y + 2 <= a.min.y;
}

TEST(Atlas, PicturesFillAPageWithoutOverlapThenANewPageOpens) {
  constexpr std::array<glm::ivec2, 14> kSizes{{{144, 144},
                                               {352, 264},
                                               {416, 248},
                                               {80, 72},
                                               {256, 256},
                                               {120, 112},
                                               {420, 60},
                                               {56, 48},
                                               {320, 320},
                                               {192, 192},
                                               {400, 200},
                                               {atlas::kLargestSide, atlas::kLargestSide},
                                               {1, 1},
                                               {atlas::kLargestSide, 1}}};
  std::vector<AssetRef<Texture>> pages;
  std::vector<Placed> placed;
  double area = 0;
  for (std::size_t index = 0; pages.size() < 2; ++index) {
    const glm::ivec2 size = kSizes[index % kSizes.size()];
    const atlas::Place place = atlas::Add(size.x, size.y, [size] { return Bitmap(size.x, size.y); });
    if (pages.empty() || place.page != pages.back()) pages.push_back(place.page);
    // The first picture of the second page is left out, since its coordinates would be compared
    // with those of another page.
    if (pages.size() > 1) break;

    const Vector2 pageSize(place.page->width(), place.page->height());
    // Rounding removes the small error of turning pixels into fractions and back.
    const Placed each{glm::round(place.uv.min() * pageSize), glm::round(place.uv.max() * pageSize)};
    EXPECT_EQ(each.max - each.min, size) << index;
    EXPECT_TRUE(each.min.x >= 1 && each.min.y >= 1 && each.max.x + 1 <= place.page->width() &&
                each.max.y + 1 <= place.page->height())
        << index;
    // The rectangle stands for the white corner: a picture has to start at 3 or later on at least
    // one axis.
    EXPECT_TRUE(AreApart(each, {{-1, -1}, {1, 1}})) << index;
    for (const Placed& other : placed) EXPECT_TRUE(AreApart(each, other)) << index;
    placed.push_back(each);
    area += static_cast<double>(size.x) * size.y;
  }
  EXPECT_GT(area / (pages.front()->width() * pages.front()->height()), 0.5);
}

}  // namespace
}  // namespace platform
