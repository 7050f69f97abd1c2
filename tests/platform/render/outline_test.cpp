/*
 * Checks how plane outlines are cut into triangles and how overlapping rings are united. Results
 * are judged by area, by counts and by whether points lie inside, so that neither test depends on
 * which diagonals or starting corners were chosen. The helpers work on a region, an outer ring
 * with its holes, and accept rings of either winding.
 */
#include "platform/render/outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace platform::outline {
namespace {

// The corners run counter-clockwise with y upwards, and the area is 4 * half * half.
Ring Square(Vector2 center, float half) {
  return {center + Vector2(-half, -half), center + Vector2(half, -half), center + Vector2(half, half),
          center + Vector2(-half, half)};
}

Ring Reversed(Ring ring) {
  std::ranges::reverse(ring);
  return ring;
}

// The area of a ring carries the sign of its winding, so each is made positive before the holes
// are taken away. This holds as long as the holes lie inside the outer ring and apart from each
// other.
float AreaOf(const Region& region) {
  float area = std::abs(outline::AreaOf(region.outer));
  for (const Ring& hole : region.holes) area -= std::abs(outline::AreaOf(hole));
  return area;
}

std::size_t CornersOf(const Region& region) {
  std::size_t count = region.outer.size();
  for (const Ring& hole : region.holes) count += hole.size();
  return count;
}

// Counts the edges crossed by a ray from the point towards larger x; an odd number means inside.
// The loop starts with the last corner as the previous one, so the closing edge is counted too.
bool Contains(const Ring& ring, Vector2 point) {
  bool inside = false;
  for (std::size_t corner = 0, last = ring.size() - 1; corner < ring.size(); last = corner++) {
    const Vector2 a = ring[corner];
    const Vector2 b = ring[last];
    // The first comparison also skips level edges, which keeps b.y - a.y from being zero in the
    // division.
    if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

bool Contains(const Region& region, Vector2 point) {
  return Contains(region.outer, point) &&
         std::ranges::none_of(region.holes, [&](const Ring& hole) { return Contains(hole, point); });
}

TEST(Outline, TriangulatesShapesWithAndWithoutHolesIntoTheirArea) {
  const Ring comb{{0, 0}, {6, 0}, {6, 3}, {5, 3}, {5, 1}, {4, 1}, {4, 3}, {3, 3}, {3, 1}, {2, 1}, {2, 3}, {0, 3}};
  // Fourteen corners alternate between radius 3 and 1, which gives seven points with an inward
  // corner between each two.
  const Ring star = [] {
    Ring ring;
    for (int corner = 0; corner < 14; ++corner) {
      const float angle = static_cast<float>(corner) * kPi / 7;
      const float radius = corner % 2 ? 1.0f : 3.0f;
      ring.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    return ring;
  }();
  struct Case {
    const char* name;
    Region region;
  };
  for (const auto& [name, region] : std::initializer_list<Case>{
           {"triangle", {{{0, 0}, {4, 0}, {0, 3}}, {}}},
           {"square, clockwise", {Reversed(Square({0, 0}, 1)), {}}},
           {"comb", {comb, {}}},
           {"star", {star, {}}},
           {"square with a hole", {Square({0, 0}, 3), {Square({0.5f, 0}, 1)}}},
           {"holes side by side, both windings",
            {Square({0, 0}, 5), {Square({-2, 0}, 1), Reversed(Square({2, 1}, 1)), Square({2, -2}, 0.5f)}}},
           {"a hole in a comb", {comb, {{{0.5f, 0.5f}, {1.5f, 0.5f}, {1, 2.5f}}}}},
           {"a star round a hole", {star, {Square({0, 0}, 0.5f)}}},
       }) {
    SCOPED_TRACE(name);
    const auto triangles = Triangulate(region);
    // A ring of n corners needs n - 2 triangles, and each hole adds its own corners and two more.
    // The square with one square hole has 8 corners: 8 - 2 + 2 = 8.
    ASSERT_EQ(triangles.size(), CornersOf(region) - 2 + 2 * region.holes.size());

    // Triangles refer to corners by one running number, through the outer ring first and then
    // through the holes in their order. With at(), a number beyond the end throws instead of
    // reading past the list.
    std::vector<Vector2> corners = region.outer;
    for (const Ring& hole : region.holes) corners.insert(corners.end(), hole.begin(), hole.end());
    float area = 0;
    for (const auto& triangle : triangles) {
      const Ring ring{corners.at(triangle[0]), corners.at(triangle[1]), corners.at(triangle[2])};
      // The sign must be positive even for clockwise input, so triangles come out in one winding
      // whatever the rings had.
      EXPECT_GT(outline::AreaOf(ring), 0) << "each turns the same way, and none is empty";
      area += outline::AreaOf(ring);
      EXPECT_TRUE(Contains(region, (ring[0] + ring[1] + ring[2]) / 3.0f)) << "no triangle lies outside";
    }
    EXPECT_NEAR(area, AreaOf(region), 1e-3f);
  }
}

TEST(Outline, UnitesOverlappingRingsAndKeepsApartThoseThatDoNotMeet) {
  struct Case {
    const char* name;
    std::vector<Ring> rings;
    std::size_t regions, holes;
    float area;
  };
  // The squares at {0, 0} and {1, 1} share one unit, so 4 + 4 - 1 = 7; opposite windings must not
  // cancel the shared part. The four bars fill a 6 by 6 square except for the 2 by 2 gap: 36 - 4 =
  // 32, with the gap as a hole.
  for (const auto& [name, rings, regions, holes, area] : std::initializer_list<Case>{
           {"two overlapping squares of either winding", {Square({0, 0}, 1), Reversed(Square({1, 1}, 1))}, 1, 0, 7},
           {"one inside another", {Square({0, 0}, 2), Square({0.5f, 0}, 1)}, 1, 0, 16},
           {"apart", {Square({0, 0}, 1), Square({5, 0}, 1)}, 2, 0, 8},
           {"a ring of four round a gap",
            {{{-3, -3}, {3, -3}, {3, -1}, {-3, -1}},
             {{-3, 1}, {3, 1}, {3, 3}, {-3, 3}},
             {{-3, -3}, {-1, -3}, {-1, 3}, {-3, 3}},
             {{1, -3}, {3, -3}, {3, 3}, {1, 3}}},
            1,
            1,
            32},
       }) {
    SCOPED_TRACE(name);
    const std::vector<Region> united = Unite(rings);
    ASSERT_EQ(united.size(), regions);
    std::size_t holeCount = 0;
    float total = 0;
    for (const Region& region : united) {
      holeCount += region.holes.size();
      total += AreaOf(region);
    }
    EXPECT_EQ(holeCount, holes);
    EXPECT_NEAR(total, area, 1e-3f);
  }
}

}  // namespace
}  // namespace platform::outline
