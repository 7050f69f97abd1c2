/*
 * Builds a flat mesh along a list of 2D points, either as one band with mitred joints or as
 * separate rectangles. Edits made through the methods raise `changed`, and `Build` picks a builder
 * by `type`. The builder gathers its corners and triangles in a `Pieces`, whose `Fill` hands them
 * to the mesh in one go at the end. A thread may first pass through `SmoothPath`, which replaces
 * the points with samples of a curve.
 */
#include "framework/ui/graphics/line_shape.h"

#include <algorithm>
#include <cmath>

#include "framework/core/extensions/engine_objects.h"
#include "platform/render/mesh.h"

namespace Ondrix {
namespace {

// Below this sine of half the angle at a joint, the path counts as turning straight back.
constexpr float kTurnsBack = 1e-4f;

Vector2 TurnedLeft(Vector2 vector) { return {-vector.y, vector.x}; }

// In degrees, from 0 to 180; 0 when either is too short to have a direction.
float AngleBetween(Vector2 from, Vector2 to) {
  const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (lengths < 1e-15f) return 0;
  // Rounding can carry the cosine of parallel vectors just past 1, where `acos` would give NaN.
  return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * kRadiansToDegrees;
}

Vector2 Project(Vector2 vector, Vector2 onto) {
  const float length = glm::dot(onto, onto);
  return length < 1e-12f ? Vector2(0) : onto * (glm::dot(vector, onto) / length);
}

Vector2 Bezier(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float t) {
  const Vector2 ab = glm::mix(a, b, t), bc = glm::mix(b, c, t), cd = glm::mix(c, d, t);
  return glm::mix(glm::mix(ab, bc, t), glm::mix(bc, cd, t), t);
}

// The mesh's own form, before it goes into a `Mesh`.
struct Pieces {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  // Either empty, which leaves the default normals, or one for each vertex, as `Fill` reads them
  // by vertex index.
  std::vector<Vector3> normals;
  std::vector<Triangle> triangles;

  void Fill(Mesh& mesh) const {
    std::vector<MeshVertex> built(vertices.size());
    for (std::size_t index = 0; index < built.size(); ++index) {
      built[index].position = vertices[index];
      built[index].uv = uvs[index];
      if (!normals.empty()) built[index].normal = normals[index];
    }
    std::vector<std::uint32_t> indices;
    for (const Triangle& triangle : triangles) {
      for (const int index : {triangle.a, triangle.b, triangle.c}) indices.push_back(static_cast<std::uint32_t>(index));
    }
    mesh.Set(std::move(built), std::move(indices));
  }
};

// An angle as the thread's normals carry it.
Vector3 DirectionNormal(Vector2 direction) {
  return {0, 0, (Extensions::ExtensionsEngine::Angle(direction) + 90) * 0.017453292f};
}

}  // namespace

void LineShape::set_thickness(float thickness) {
  if (std::exchange(_thickness, thickness) != thickness) changed = true;
}

void LineShape::set_loop(bool loop) {
  if (std::exchange(_loop, loop) != loop) changed = true;
}

void LineShape::Clear() {
  points.clear();
  changed = true;
}

void LineShape::AddPoint(Vector2 point) {
  points.push_back(point);
  changed = true;
}

void LineShape::ChangePoint(int id, Vector2 point) {
  if (id < 0 || id >= static_cast<int>(points.size())) return;
  const Vector2 offset = points[id] - point;
  // Less than 1e-5 units is no move. The old point stays, so tiny steps add up against it until
  // together they pass the limit.
  if (glm::dot(offset, offset) < 1e-10f) return;
  points[id] = point;
  changed = true;
}

// Takes the list as an argument because `BuildThread` asks about the smoothed path. A single point
// answers for every index, as continuing a segment needs two.
Vector2 LineShape::GetPoint(int i, const std::vector<Vector2>& list) const {
  const int count = static_cast<int>(list.size());
  if (count == 0) return Vector2(0);
  if (count == 1) return list.front();
  // For (0, 0) and (3, 0) the point before the first is (-3, 0), so an open end counts as straight
  // and is cut square.
  if (i < 0) return _loop ? list.back() : 2.0f * list[0] - list[1];
  if (i >= count) return _loop ? list.front() : 2.0f * list[count - 1] - list[count - 2];
  return list[i];
}

bool LineShape::Build(Mesh& mesh, const Style& style) const {
  switch (type) {
    case ConnectionType::Thread: BuildThread(mesh, style); return true;
    case ConnectionType::Chain:
    case ConnectionType::Brick: BuildBrick(mesh, style); return true;
  }
  return false;
}

// `k` and `k + 1` are the two sides where the piece starts, `k + 2` and `k + 3` where it ends.
// Both builders must add their corners in this order, or the faces turn round.
void LineShape::AddTriangles(std::vector<Triangle>& triangles, int k, const Style& style) const {
  if (style.facesFront) {
    triangles.emplace_back(k + 2, k + 1, k);
    triangles.emplace_back(k + 1, k + 2, k + 3);
  } else {
    triangles.emplace_back(k, k + 1, k + 2);
    triangles.emplace_back(k + 3, k + 2, k + 1);
  }
}

// Needs at least one point, which the caller's check for three ensures. Three points with `smooth`
// 4 give 2 * 4 + 1 = 9.
std::vector<Vector2> LineShape::SmoothPath() const {
  const std::size_t count = points.size();
  std::vector<Vector2> handles(count, Vector2(0));
  for (std::size_t i = 1; i + 1 < count; ++i) {
    const Vector2 toNext = points[i + 1] - points[i];
    // Halves the angle at the point; the handle stands square to it. For (0, 0), (2, 0), (2, 2)
    // the middle handle is (0.71, 0.71). On a straight run the directions cancel and it stays
    // zero, as at both ends.
    const Vector2 across = Normalized(Normalized(points[i - 1] - points[i]) + Normalized(toNext));
    const Vector2 handle(across.y, -across.x);
    // Must point toward the next point, since the segments add it ahead of the point and subtract
    // it behind.
    handles[i] = AngleBetween(handle, toNext) > 90 ? -handle : handle;
  }

  std::vector<Vector2> path;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const Vector2 from = points[i], to = points[i + 1];
    const float reach = glm::distance(from, to) * smoothPower;
    const Vector2 first = from + handles[i] * reach, second = to - handles[i + 1] * reach;
    path.push_back(from);
    for (int step = 1; step < smooth; ++step) {
      path.push_back(Bezier(from, first, second, to, static_cast<float>(step) / static_cast<float>(smooth)));
    }
  }
  path.push_back(points.back());
  return path;
}

void LineShape::BuildThread(Mesh& mesh, const Style& style) const {
  const std::vector<Vector2> path = smooth >= 2 && points.size() >= 3 ? SmoothPath() : points;
  Pieces pieces;
  float length = 0;
  for (int i = 0; i < static_cast<int>(path.size()); ++i) {
    const Vector2 here = path[i];
    Vector2 back = Normalized(GetPoint(i - 1, path) - here), ahead = Normalized(GetPoint(i + 1, path) - here);
    // A point that repeats its neighbour takes its direction from the other side.
    if (back == Vector2(0)) back = -ahead;
    if (ahead == Vector2(0)) ahead = -back;

    Vector2 middle = back + (ahead - back) / 2.0f;
    // On a straight run the two directions cancel out and leave no middle to project onto.
    if (glm::dot(middle, middle) < 1e-10f) middle = TurnedLeft(back);
    middle = Normalized(middle);
    Vector2 joint = Normalized(Project(TurnedLeft(back), middle));
    // The sine of half the angle at the joint. Dividing by it lengthens the mitre so that both
    // arms keep their width: at a right angle with thickness 2, `half` is 1 / 0.71 = 1.41 long.
    float sine = std::cos((90 - AngleBetween(back, ahead) / 2) * kDegreesToRadians);
    // Straight back: the band turns about a square end, as the mitre would be endless.
    if (sine < kTurnsBack) {
      joint = Normalized(TurnedLeft(back));
      sine = 1;
    }
    const Vector2 half = joint * (_thickness / sine / 2);

    if (i > 0) length += glm::distance(path[i - 1], here);
    pieces.vertices.emplace_back(here - half, 0);
    pieces.vertices.emplace_back(here + half, 0);
    pieces.uvs.emplace_back(1, length);
    pieces.uvs.emplace_back(0, length);
    if (style.directionNormals) pieces.normals.insert(pieces.normals.end(), 2, DirectionNormal(ahead - back));
    if (i > 0) AddTriangles(pieces.triangles, 2 * (i - 1), style);
  }

  if (_loop && !path.empty()) {
    // The first pair is repeated, not reused, because here it needs the full length as its texture
    // coordinate instead of 0.
    pieces.vertices.push_back(pieces.vertices[0]);
    pieces.vertices.push_back(pieces.vertices[1]);
    AddTriangles(pieces.triangles, static_cast<int>(pieces.vertices.size()) - 4, style);
    length += glm::distance(path.back(), path.front());
    pieces.uvs.emplace_back(1, length);
    pieces.uvs.emplace_back(0, length);
    if (style.directionNormals)
      pieces.normals.insert(pieces.normals.end(), 2, DirectionNormal(path.front() - path.back()));
  }

  // A line of no length has nothing to spread its texture over.
  const float repeat = length > 0 ? style.tileY / length : 0;
  // Until here y held the distance along the path. With a total of 10 and `tileY` 2, a vertex at 5
  // gets 1.
  for (Vector2& uv : pieces.uvs) uv.y *= repeat;
  pieces.Fill(mesh);
}

void LineShape::BuildBrick(Mesh& mesh, const Style& style) const {
  Pieces pieces;
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    // Four points make three rectangles as a chain, four when looping, and two as bricks: first to
    // second, third to fourth.
    const bool drawn = type == ConnectionType::Chain ? i > 0 || _loop : i % 2 == 1;
    if (!drawn) continue;
    const Vector2 from = GetPoint(i - 1, points), to = GetPoint(i, points);
    const Vector2 side = Normalized(TurnedLeft(to - from)) * (_thickness / 2);
    const int k = static_cast<int>(pieces.vertices.size());
    for (const Vector2& corner : {from + side, from - side, to + side, to - side})
      pieces.vertices.emplace_back(corner, 0);
    pieces.uvs.insert(pieces.uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    AddTriangles(pieces.triangles, k, style);
  }
  pieces.Fill(mesh);
}

}  // namespace Ondrix
