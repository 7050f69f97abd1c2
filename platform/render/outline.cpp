/*
 * Merges flat rings into regions with holes through the Clipper library, measures areas, and cuts
 * regions into triangles by clipping ears. Unite and AreaLeft put the corners on a whole-number
 * grid, let Clipper combine them and scale the result back. Triangulate builds a Chain, whose
 * constructor adds the outer ring, then the holes, and bridges the holes into the outline so that
 * Cut can walk a single ring. Triangles name corners by their place in the region, whatever was
 * reversed or copied on the way.
 */
#include "platform/render/outline.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform::outline {
namespace {

// The union works on a grid this fine; a model is metres across, so a tenth of a millimetre is below a pixel.
constexpr double kGrid = 1e4;

using Point = glm::dvec2;

double Cross(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Needs a counter-clockwise triangle. A point on its border counts as inside.
bool IsInside(Point a, Point b, Point c, Point point) {
  return Cross(a, b, point) >= 0 && Cross(b, c, point) >= 0 && Cross(c, a, point) >= 0;
}

// Every ring counts the same way, whichever way it turns.
ClipperLib::Path ToPath(const Ring& ring) {
  ClipperLib::Path path;
  for (const Vector2& corner : ring) path.emplace_back(std::llround(corner.x * kGrid), std::llround(corner.y * kGrid));
  // Under non-zero filling the windings of overlapping rings add up: two that turned opposite ways
  // would give 1 - 1 = 0 and leave a gap where both lie.
  if (!ClipperLib::Orientation(path)) std::ranges::reverse(path);
  return path;
}

Ring FromPath(const ClipperLib::Path& path) {
  Ring ring;
  for (const ClipperLib::IntPoint& point : path) {
    ring.emplace_back(static_cast<double>(point.X) / kGrid, static_cast<double>(point.Y) / kGrid);
  }
  return ring;
}

// The tree alternates: below an outer contour lie its holes, and below a hole the islands in it.
// An island becomes a region of its own, pushed before the one that surrounds it.
void Collect(const ClipperLib::PolyNode& outer, std::vector<Region>& regions) {
  Region region{FromPath(outer.Contour), {}};
  for (const ClipperLib::PolyNode* hole : outer.Childs) {
    region.holes.push_back(FromPath(hole->Contour));
    for (const ClipperLib::PolyNode* island : hole->Childs) Collect(*island, regions);
  }
  regions.push_back(std::move(region));
}

// The corners as a doubly linked ring, so that holes can be spliced in and ears cut off.
class Chain {
 public:
  explicit Chain(const Region& region) {
    AddRing(region.outer, true);
    std::vector<std::pair<int, double>> holes;  // its rightmost node, and how far right that lies
    for (const Ring& hole : region.holes) {
      const int first = AddRing(hole, false);
      if (first < 0) continue;
      int rightmost = first;
      for (int node = nodes_[first].next; node != first; node = nodes_[node].next) {
        if (At(node).x > At(rightmost).x) rightmost = node;
      }
      holes.emplace_back(rightmost, At(rightmost).x);
    }
    // From the right, so that a hole can reach the outline through those already joined to it.
    std::ranges::sort(holes, std::greater{}, &std::pair<int, double>::second);
    for (const auto& [node, x] : holes) Join(node);
  }

  // Each cut takes one node off until two are left. A square with a square hole has 8 corners and
  // 2 bridge copies, so 8 cuts give 8 triangles.
  std::vector<std::array<std::uint32_t, 3>> Cut() {
    std::vector<std::array<std::uint32_t, 3>> triangles;
    if (nodes_.empty()) return triangles;
    int ear = 0;
    int left = static_cast<int>(nodes_.size());
    int tried = 0;
    while (left > 2) {
      const Node& node = nodes_[ear];
      const double turn = Cross(At(node.prev), At(ear), At(node.next));
      // Where no ear can be found, what is left has no area, or crosses itself: it goes with what it covers.
      const bool isStuck = tried > left;
      if (isStuck || (turn > 0 && IsEar(ear))) {
        if (turn > 0) triangles.push_back({nodes_[node.prev].index, node.index, nodes_[node.next].index});
        const int next = node.next;
        Remove(ear);
        ear = next;
        --left;
        // The cut changed the turn at both neighbours, so a node that was refused before may be an
        // ear now.
        tried = 0;
      } else {
        ear = node.next;
        ++tried;
      }
    }
    return triangles;
  }

 private:
  struct Node {
    // Counts through the outer ring and then each hole. The copies that a bridge adds share it
    // with their originals.
    std::uint32_t index;
    Point point;
    int prev, next;
  };

  Point At(int node) const { return nodes_[node].point; }

  // The outer ring turns counter-clockwise and each hole clockwise.
  int AddRing(const Ring& ring, bool isOuter) {
    if (ring.size() < 3) {
      // A ring too short to have an area still uses up its numbers, or the triangles of later
      // holes would name the wrong corners.
      corners_ += static_cast<std::uint32_t>(ring.size());
      return -1;
    }
    const bool reverse = (AreaOf(ring) > 0) != isOuter;
    const int first = static_cast<int>(nodes_.size());
    const int count = static_cast<int>(ring.size());
    for (int corner = 0; corner < count; ++corner) {
      const int source = reverse ? count - 1 - corner : corner;
      // The modulo closes the ring: with 4 corners and `first` 8, corner 0 gets 11 before it and 9
      // after it.
      nodes_.push_back({corners_ + static_cast<std::uint32_t>(source), Point(ring[source]),
                        first + (corner + count - 1) % count, first + (corner + 1) % count});
    }
    corners_ += static_cast<std::uint32_t>(count);
    return first;
  }

  // Bridges a hole to the outline along a ray towards +X from its rightmost corner.
  void Join(int hole) {
    const Point from = At(hole);
    double nearest = INFINITY;
    int target = -1;
    for (int node = 0; node < static_cast<int>(nodes_.size()); ++node) {
      if (IsOnRing(node, hole)) continue;
      const Point a = At(node);
      const Point b = At(nodes_[node].next);
      // Skips an edge that lies wholly above or below the ray. One that starts on the ray goes on
      // to the next test, which drops level edges before they divide by zero.
      if ((a.y > from.y) == (b.y > from.y) && a.y != from.y) continue;
      if (a.y == b.y) continue;
      // From a height of 1, the edge from (4, 0) to (6, 4) is hit at x = 4 + 1 * 2 / 4 = 4.5, and
      // its end at x = 6 becomes the target.
      const double x = a.x + (from.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (x < from.x || x >= nearest) continue;
      nearest = x;
      target = a.x > b.x ? node : nodes_[node].next;
    }
    if (target < 0) return;
    // A corner inside the triangle between the hole, the hit and the chosen corner would block the bridge.
    const Point hit(nearest, from.y);
    const Point chosen = At(target);
    double best = INFINITY;
    for (int node = 0; node < static_cast<int>(nodes_.size()); ++node) {
      if (IsOnRing(node, hole) || node == target) continue;
      const Point point = At(node);
      // IsInside wants a counter-clockwise triangle, so the last two corners swap when the chosen
      // one lies below the ray.
      const bool inside = chosen.y >= from.y ? IsInside(from, hit, chosen, point) : IsInside(from, chosen, hit, point);
      if (!inside || point.x <= from.x) continue;
      if (Cross(At(nodes_[node].prev), point, At(nodes_[node].next)) > 0) continue;
      // The blocking corner at the flattest angle to the ray wins, as no other can stand between
      // it and the hole. Points level with `from.x` were dropped above, so this never divides by
      // zero.
      const double slope = std::abs(point.y - from.y) / (point.x - from.x);
      if (slope < best) {
        best = slope;
        target = node;
      }
    }
    Split(target, hole);
  }

  bool IsOnRing(int node, int ring) const {
    int walk = ring;
    do {
      if (walk == node) return true;
      walk = nodes_[walk].next;
    } while (walk != ring);
    return false;
  }

  // Copies both ends, so that the bridge is walked once each way. Joining node 1 of the ring 0-3
  // to node 4 of the hole 4-7 gives 0 1 4 5 6 7 9 8 2 3.
  void Split(int outer, int hole) {
    const int outerCopy = static_cast<int>(nodes_.size());
    nodes_.push_back(nodes_[outer]);
    const int holeCopy = outerCopy + 1;
    nodes_.push_back(nodes_[hole]);
    // Both must be read before the first Link, which overwrites them.
    const int afterOuter = nodes_[outer].next;
    const int beforeHole = nodes_[hole].prev;
    Link(outer, hole);
    Link(outerCopy, afterOuter);
    Link(holeCopy, outerCopy);
    Link(beforeHole, holeCopy);
  }

  void Link(int from, int to) {
    nodes_[from].next = to;
    nodes_[to].prev = from;
  }

  void Remove(int node) { Link(nodes_[node].prev, nodes_[node].next); }

  bool IsEar(int ear) const {
    const Point a = At(nodes_[ear].prev);
    const Point b = At(ear);
    const Point c = At(nodes_[ear].next);
    if (Cross(a, b, c) <= 0) return false;
    for (int node = nodes_[nodes_[ear].next].next; node != nodes_[ear].prev; node = nodes_[node].next) {
      const Point point = At(node);
      // Bridge copies lie exactly on their originals and would otherwise block every ear beside a
      // bridge.
      if (point == a || point == b || point == c) continue;
      // If anything reaches into the triangle, some corner that does not turn left does too, so
      // the others need no test.
      if (Cross(At(nodes_[node].prev), point, At(nodes_[node].next)) > 0) continue;
      if (IsInside(a, b, c, point)) return false;
    }
    return true;
  }

  std::vector<Node> nodes_;
  std::uint32_t corners_ = 0;
};

}  // namespace

std::vector<Region> Unite(const std::vector<Ring>& rings) {
  ClipperLib::Clipper clipper;
  for (const Ring& ring : rings) clipper.AddPath(ToPath(ring), ClipperLib::ptSubject, true);
  ClipperLib::PolyTree tree;
  clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  std::vector<Region> regions;
  for (const ClipperLib::PolyNode* outer : tree.Childs) Collect(*outer, regions);
  return regions;
}

float AreaLeft(const Ring& ring, const std::vector<Ring>& cover) {
  ClipperLib::Clipper clipper;
  clipper.AddPath(ToPath(ring), ClipperLib::ptSubject, true);
  for (const Ring& other : cover) clipper.AddPath(ToPath(other), ClipperLib::ptClip, true);
  ClipperLib::Paths left;
  clipper.Execute(ClipperLib::ctDifference, left, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  double area = 0;
  // Clipper turns holes the other way, so their negative areas take themselves off the sum.
  for (const ClipperLib::Path& path : left) area += ClipperLib::Area(path);
  return static_cast<float>(std::abs(area) / (kGrid * kGrid));
}

std::vector<std::array<std::uint32_t, 3>> Triangulate(const Region& region) { return Chain(region).Cut(); }

float AreaOf(const Ring& ring) {
  double twice = 0;
  // The unit square from (0, 0) by way of (1, 0) sums to 0 + 1 + 1 + 0 = 2, hence an area of 1. An
  // empty ring gives 0.
  for (std::size_t corner = 0; corner < ring.size(); ++corner) {
    const Vector2 a = ring[corner];
    const Vector2 b = ring[(corner + 1) % ring.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(twice / 2);
}

}  // namespace platform::outline
