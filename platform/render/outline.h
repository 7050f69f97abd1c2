#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/math.h"

// Flat layers of a model, merged before they are made into triangles.
namespace platform::outline {

// A closed ring of corners, without a repeated last one.
using Ring = std::vector<Vector2>;

struct Region {
  Ring outer;
  std::vector<Ring> holes;
};

// What the rings cover together, in either winding, as regions that do not overlap.
std::vector<Region> Unite(const std::vector<Ring>& rings);

// How much of `ring` the others leave uncovered.
float AreaLeft(const Ring& ring, const std::vector<Ring>& cover);

// The corners of `region`, outer ring first and then each hole, three to a triangle. A ring of n corners with h
// holes gives n - 2 + 2h triangles of the same area, none outside it. A region that cannot be cut gives fewer.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const Region& region);

// With the sign that tells a ring's winding: positive when it turns from +X towards +Y.
float AreaOf(const Ring& ring);

}  // namespace platform::outline
