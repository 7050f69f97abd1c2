/*
 * Builds convex solids as stacks of level rings. Circle and CutRectangle give a ring at height 0,
 * Raised lifts it, and Loft joins neighbouring rings with Band and closes the ends. Rings that are
 * joined must have equally many corners in the same order, as Band pairs them by index.
 */
#include "platform/render/solids.h"

#include <algorithm>
#include <cmath>

namespace platform::solids {
namespace {

Vector2 Footprint(Vector3 size) { return {size.x, size.z}; }

Face Raised(Face ring, float y) {
  for (Vector3& corner : ring) corner.y = y;
  return ring;
}

// Skins rings that are listed from the bottom up, and closes both ends.
std::vector<Face> Loft(const std::vector<Face>& rings) {
  // The bottom ring is reversed so that it faces down, while the top one faces up as it is.
  std::vector<Face> faces{Face(rings.front().rbegin(), rings.front().rend()), rings.back()};
  for (std::size_t upper = 1; upper < rings.size(); ++upper) {
    for (Face& face : Band(rings[upper - 1], rings[upper])) faces.push_back(std::move(face));
  }
  return faces;
}

std::vector<Face> Prism(const Face& side, const Face& end, float height, float bevel) {
  const float top = height / 2;
  if (bevel <= 0) return Loft({Raised(side, -top), Raised(side, top)});
  // With a height of 2 and a bevel of 0.25 the rings lie at -1, -0.75, 0.75 and 1, the outer two
  // being the narrower.
  return Loft({Raised(end, -top), Raised(side, bevel - top), Raised(side, top - bevel), Raised(end, top)});
}

Face CutRectangle(Vector2 size, float cut) {
  const float x = size.x / 2;
  const float z = size.y / 2;
  // Without a cut the corners coincide in pairs but are still eight, so a box's plain end matches
  // its bevelled side.
  return {{-x, 0, cut - z}, {-x, 0, z - cut}, {cut - x, 0, z},  {x - cut, 0, z},
          {x, 0, z - cut},  {x, 0, cut - z},  {x - cut, 0, -z}, {cut - x, 0, -z}};
}

// A larger bevel would turn the ends inside out: a size of (2, 0.5, 1) limits 0.4 to 0.25.
float LimitBevel(Vector3 size, float bevel) { return std::min({bevel, size.x / 2, size.y / 2, size.z / 2}); }

// The part of a sphere from a latitude up to the pole.
std::vector<Face> Cap(Vector3 size, int sides, float fromLatitude, int bands) {
  const float lowest = std::sin(fromLatitude);
  std::vector<Face> rings;
  for (int band = 0; band <= bands; ++band) {
    const float latitude = Lerp(fromLatitude, kPi / 2, static_cast<float>(band) / static_cast<float>(bands));
    const float height = InverseLerp(lowest, 1, std::sin(latitude)) - 0.5f;
    rings.push_back(Raised(Circle(Footprint(size) * std::cos(latitude), sides), height * size.y));
  }
  return Loft(rings);
}

}  // namespace

std::vector<Face> Box(Vector3 size, float bevel) {
  bevel = LimitBevel(size, bevel);
  return Prism(CutRectangle(Footprint(size), bevel), CutRectangle(Footprint(size) - 2 * bevel, 0), size.y, bevel);
}

std::vector<Face> Cylinder(Vector3 size, int sides, float bevel) {
  bevel = LimitBevel(size, bevel);
  return Prism(Circle(Footprint(size), sides), Circle(Footprint(size) - 2 * bevel, sides), size.y, bevel);
}

// An odd number of bands, such as 9 for 16 sides, puts an upright band around the equator instead
// of a ring.
std::vector<Face> Sphere(Vector3 size, int sides) { return Cap(size, sides, -kPi / 2, (sides / 2) | 1); }

std::vector<Face> Dome(Vector3 size, int sides) { return Cap(size, sides, 0, std::max(2, (sides + 2) / 4)); }

Face Rectangle(Vector2 size) { return CutRectangle(size, 0); }

Face Circle(Vector2 size, int sides) {
  // A flat side faces +Z, where a figure's eyes go.
  const float step = 2 * kPi / static_cast<float>(sides);
  // With a multiple of four sides, flat sides meet the box on both axes, so the radius grows until
  // they touch it: four sides give exactly the rectangle.
  const Vector2 radius = size / (sides % 4 == 0 ? 2 * std::cos(step / 2) : 2);
  Face ring;
  for (int side = 0; side < sides; ++side) {
    const float angle = (static_cast<float>(side) + 0.5f) * step;
    ring.emplace_back(std::sin(angle) * radius.x, 0, std::cos(angle) * radius.y);
  }
  return ring;
}

std::vector<Face> Band(const Face& lower, const Face& upper) {
  std::vector<Face> faces;
  for (std::size_t corner = 0; corner < lower.size(); ++corner) {
    const std::size_t next = (corner + 1) % lower.size();
    faces.push_back({lower[corner], lower[next], upper[next], upper[corner]});
  }
  return faces;
}

}  // namespace platform::solids
