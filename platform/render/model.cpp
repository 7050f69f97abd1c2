/*
 * Turns a tree of nodes that describes solids into one mesh. `BuildModel` hands the tree to a
 * `ModelBuilder`, which walks groups, included models and ancestors with a `Scope` that carries
 * matrix, colour, glow and palette down to the solids. A solid becomes faces in its own space,
 * which are placed and written as triangles, except that flat opaque tops are set aside in layers.
 * `Finish` comes last: it drops what hulls and layers hide, then puts the layers back at the
 * offsets noted for them. Dropping has to come first, since it needs the layers and corrects those
 * offsets.
 */
#include "platform/render/model.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "platform/content/resources.h"
#include "platform/content/value_traits.h"
#include "platform/render/mesh.h"
#include "platform/render/outline.h"
#include "platform/render/solids.h"

namespace platform {
namespace {

using solids::Face;

// Limits three separate chains: colours that name colours, `from` ancestors, and models within
// models. A loop in one of them ends in an error instead of endless recursion.
constexpr int kDeepestNesting = 16;
constexpr float kTiny = 1e-5f;

enum class Kind { Box, Wedge, Cylinder, Cone, Sphere, Dome, Quad, Disc, Model, Group };
// In the order of `Kind`, since an index found here is cast to a `Kind` and back.
constexpr std::array<std::string_view, 10> kKindKeys{"box",  "wedge", "cylinder", "cone",  "sphere",
                                                     "dome", "quad",  "disc",     "model", "group"};

// Named colours. An entry may name another, and is looked up late so that it follows an override of that one.
class Palette {
 public:
  // What was added first wins.
  void Add(const std::string& name, const Node& color) { entries_.emplace(name, color); }

  // A name or a colour, which "*0.8" after it makes darker.
  Color Read(const Node& node, int depth = 0) const {
    if (!node.isScalar()) return ReadAs<Color>(node);
    if (depth > kDeepestNesting) node.Fail("this colour is defined by itself");
    const std::string& text = node.AsText();
    // "stone*0.8" splits into the name "stone" and the shade 0.8. Shades multiply along a chain:
    // if wall is "stone*0.5", then "wall*0.5" is a quarter of stone.
    const std::size_t star = text.find('*');
    const std::string name = text.substr(0, star);

    const auto entry = entries_.find(name);
    const std::optional<Color> color = entry != entries_.end() ? Read(entry->second, depth + 1) : Color::Parse(name);
    if (!color) node.Fail(fmt::format("'{}' is neither a colour nor in the palette", name));
    if (star == std::string::npos) return *color;

    char* end = nullptr;
    const float shade = std::strtof(&text[star + 1], &end);
    if (*end != '\0' || !(shade > 0)) node.Fail("a positive number must follow the '*'");
    // The alpha is put back, so a shade changes the brightness and not how clear the colour is.
    return (*color * shade).WithAlpha(color->a);
  }

  std::optional<Color> Read(const Node& map, std::string_view key) const {
    const Node* node = map.Find(key);
    return node ? std::optional(Read(*node)) : std::nullopt;
  }

 private:
  std::map<std::string, Node> entries_;
};

// What a solid takes from the groups and models around it.
struct Scope {
  const Palette* palette = nullptr;
  Matrix4 matrix;
  Color color;
  bool glows = false;
  int depth = 0;
};

Kind KindOf(const Node& solid) {
  const auto isWritten = [&solid](std::string_view key) { return solid.Find(key) != nullptr; };
  if (std::ranges::count_if(kKindKeys, isWritten) != 1) {
    solid.Fail(fmt::format("a solid needs exactly one of: {}", fmt::join(kKindKeys, ", ")));
  }
  return static_cast<Kind>(std::ranges::find_if(kKindKeys, isWritten) - kKindKeys.begin());
}

int ReadCount(const Node& solid, std::string_view key, int fallback, int least, int most) {
  const int count = ReadOr(solid, key, fallback);
  if (count < least || count > most) solid[key].Fail(fmt::format("{} must be from {} to {}", key, least, most));
  return count;
}

int ReadSides(const Node& solid) { return ReadCount(solid, "sides", 8, 3, 64); }

// Brings the ways to write a size to one box: a quad of [4, 2] becomes 4 by 0 by 2, and an upright
// solid of [1, 3] becomes 1 by 3 by 1. Models and groups have no size of their own.
Vector3 ReadSize(const Node& solid, Kind kind) {
  if (kind == Kind::Model || kind == Kind::Group) return {};
  const Node& node = solid[kKindKeys[static_cast<int>(kind)]];
  Vector3 size;
  if (kind == Kind::Quad || kind == Kind::Disc) {
    const auto flat = ReadAs<Vector2>(node);
    size = {flat.x, 0, flat.y};
  } else if (node.isList() && node.items().size() == 2) {
    const auto upright = ReadAs<Vector2>(node);
    size = {upright.x, upright.y, upright.x};
  } else {
    size = ReadAs<Vector3>(node);
  }
  if (std::min({size.x, size.y, size.z}) < 0) node.Fail("a size cannot be negative");
  return size;
}

std::vector<Face> UprightFaces(const Node& solid, Kind kind, Vector3 size) {
  const float bevel = ReadOr(solid, "bevel", 0.0f);
  switch (kind) {
    case Kind::Cylinder:
    case Kind::Cone: return solids::Cylinder(size, ReadSides(solid), bevel);
    case Kind::Sphere: return solids::Sphere(size, ReadSides(solid));
    case Kind::Dome: return solids::Dome(size, ReadSides(solid));
    case Kind::Quad: return {solids::Rectangle({size.x, size.z})};
    case Kind::Disc: return {solids::Circle({size.x, size.z}, ReadSides(solid))};
    default: return solids::Box(size, bevel);
  }
}

// From 0 at the solid's base to 1 at its top.
float HeightIn(Vector3 size, Vector3 point) { return InverseLerp(-size.y / 2, size.y / 2, point.y); }

// A cone and a wedge are a cylinder and a box with a narrowed top.
std::vector<Face> ShapedFaces(const Node& solid, Kind kind, Vector3 size) {
  const bool isWedge = kind == Kind::Wedge;
  // Taper scales the top and lean shifts it. For a wedge of depth 2, top corners at z 1 and -1
  // both become z * 0 - 1 = -1, so the top shrinks to one edge; a cone's top shrinks to a point.
  // Corners at the base stay, and those between move in proportion to their height.
  const Vector2 taper = ReadOr(solid, "taper", isWedge ? Vector2(1, 0) : Vector2(kind == Kind::Cone ? 0 : 1));
  const Vector2 lean = ReadOr(solid, "lean", Vector2(0, isWedge ? -size.z / 2 : 0));
  std::vector<Face> faces = UprightFaces(solid, kind, size);
  for (Face& face : faces) {
    for (Vector3& corner : face) {
      const Vector2 flat(corner.x, corner.z);
      const Vector2 moved = Lerp(flat, flat * taper + lean, HeightIn(size, corner));
      corner = {moved.x, corner.y, moved.y};
    }
  }
  return faces;
}

void DropRepeatedCorners(Face& face) {
  const auto coincide = [](Vector3 a, Vector3 b) { return glm::distance(a, b) < kTiny; };
  // A four-cornered side whose top two corners met becomes a triangle here. `unique` compares
  // neighbours, so the last corner is checked against the first separately.
  face.erase(std::unique(face.begin(), face.end(), coincide), face.end());
  if (face.size() > 1 && coincide(face.front(), face.back())) face.pop_back();
}

// Zero for a face without area.
Vector3 NormalOf(const Face& face) {
  Vector3 sum;
  for (std::size_t corner = 2; corner < face.size(); ++corner) {
    sum += glm::cross(face[corner - 1] - face[0], face[corner] - face[0]);
  }
  return glm::length(sum) > kTiny * kTiny ? glm::normalize(sum) : Vector3();
}

// A texture covers each side of the solid's box once.
Vector2 UvOf(Vector3 size, Vector3 point, Vector3 normal) {
  // On a solid 2 wide, a corner at -1 gives -1 / 2 + 0.5 = 0 and one at 1 gives 1. The lower limit
  // keeps a quad's height of 0 from dividing by zero.
  const Vector3 unit = point / glm::max(size, kTiny) + 0.5f;
  const Vector3 facing = glm::abs(normal);
  // Leaves out the axis that the face looks along most. A tie with y counts as a side, so a 45
  // degree slope is mapped by its height.
  if (facing.y > std::max(facing.x, facing.z)) return {unit.x, unit.z};
  return {facing.x > facing.z ? unit.z : unit.x, unit.y};
}

Matrix4 PoseOf(const Node& solid, Vector3 size) {
  if (solid.Find("at") && solid.Find("on")) solid.Fail("a solid is placed by 'at' or by 'on', not by both");
  const Quaternion rotation = ReadOr(solid, "rotation", Quaternion());
  const Vector3 scale = ReadOr(solid, "scale", Vector3(1));
  if (const Node* base = solid.Find("on")) {
    // `on` says where the base stands, so the centre moves half the scaled height along the turned
    // up axis: height 2 and scale 1.5 lift it by 1.5. Models and groups have size 0, so for them
    // `on` equals `at`.
    return ComposeMatrix(ReadAs<Vector3>(*base) + rotation * (kUp * (size.y * scale.y / 2)), rotation, scale);
  }
  return ComposeMatrix(ReadOr(solid, "at", Vector3()), rotation, scale);
}

// Where the solid and its repeated and mirrored copies stand.
std::vector<Matrix4> PosesOf(const Node& solid, Vector3 size) {
  const Matrix4 pose = PoseOf(solid, size);
  const Vector3 step = ReadOr(solid, "step", Vector3());
  const Vector3 turn = ReadOr(solid, "turn", Vector3());
  const int count = ReadCount(solid, "repeat", 1, 1, 256);
  std::vector<Matrix4> poses;
  for (int copy = 0; copy < count; ++copy) {
    const auto times = static_cast<float>(copy);
    // Step and turn apply after the pose, in the space around the solid, so a turn swings the
    // copies about that space's origin: four quarter turns of a solid at [2, 0, 0] make a ring.
    // Copy 0 stands at the pose itself.
    poses.push_back(ComposeMatrix(step * times, FromEuler(turn * times), Vector3(1)) * pose);
    // Mirrors the copy just added, so a repeat of 3 gives 6 poses. `AddFace` and `AddHull` notice
    // the mirroring by its negative determinant.
    if (ReadOr(solid, "mirrorX", false)) poses.push_back(ComposeMatrix({}, {}, {-1, 1, 1}) * poses.back());
  }
  return poses;
}

// Good for one mesh, as `Finish` moves the result out. Until then `indices_` may only grow, since
// layers, undersides and placed faces remember offsets into it.
class ModelBuilder {
 public:
  // `palette` holds what overrides the model's own colours.
  void AddModel(const Node& model, Palette palette, Scope scope) {
    std::vector<Node> lineage{model};
    while (lineage.back().isMap()) {
      const Node& latest = lineage.back();
      latest.AllowKeys({"from", "palette", "solids"});
      if (const Node* colors = latest.Find("palette")) {
        // `Add` keeps the first entry, so overrides beat the model's own colours, and those beat
        // its ancestors'.
        for (const Node::Entry& entry : colors->entries()) palette.Add(entry.key, entry.value);
      }
      const Node* from = latest.Find("from");
      if (!from) break;
      // Growing the vector may move its nodes, so `latest` is bound anew on the next turn. A file
      // that is a plain list ends the chain.
      lineage.push_back(LoadNamed(*from, static_cast<int>(lineage.size())));
    }

    scope.palette = &palette;
    // The oldest ancestor comes first, so a model's own solids are written after the inherited
    // ones. The palette is complete by now, so inherited solids take overridden colours too.
    for (auto file = lineage.rbegin(); file != lineage.rend(); ++file) {
      if (const Node* list = file->isMap() ? file->Find("solids") : &*file) AddSolids(*list, scope);
    }
  }

  // Models stay loaded, so they give back what growing left spare.
  AssetRef<Mesh> Finish() {
    DropHidden();
    AddLayers();
    vertices_.shrink_to_fit();
    indices_.shrink_to_fit();
    return std::make_shared<Mesh>(std::move(vertices_), std::move(indices_));
  }

 private:
  static Node LoadNamed(const Node& name, int depth) {
    if (depth > kDeepestNesting) name.Fail(fmt::format("the model '{}' is made of itself", name.AsText()));
    Node model;
    detail::LoadAt(name, [&] { model = LoadModelFile(name.AsText()); });
    return model;
  }

  void AddSolids(const Node& list, const Scope& scope) {
    for (const Node& solid : list.items()) AddSolid(solid, scope);
  }

  void AddSolid(const Node& solid, const Scope& outer) {
    const Kind kind = KindOf(solid);
    solid.AllowKeys({kKindKeys[static_cast<int>(kind)], "at", "on", "rotation", "scale", "mirrorX", "repeat", "step",
                     "turn", "color", "top", "gradient", "glow", "taper", "lean", "bevel", "sides", "soft", "palette"});
    const Vector3 size = ReadSize(solid, kind);
    Scope scope = outer;
    // A solid's own colour and glow replace the inherited ones; `glow: false` switches off a
    // group's glow.
    scope.color = outer.palette->Read(solid, "color").value_or(outer.color);
    scope.glows = ReadOr(solid, "glow", outer.glows);
    for (const Matrix4& pose : PosesOf(solid, size)) {
      scope.matrix = outer.matrix * pose;
      if (kind == Kind::Group) {
        AddSolids(solid["group"], scope);
      } else if (kind == Kind::Model) {
        Include(solid, scope);
      } else if (kind == Kind::Disc && solid.Find("soft")) {
        AddSoftDisc(solid, size, scope);
      } else {
        AddShape(solid, kind, size, scope);
      }
    }
  }

  void Include(const Node& solid, Scope scope) {
    Palette overrides;
    if (const Node* colors = solid.Find("palette")) {
      for (const Node::Entry& entry : colors->entries()) {
        // Names are resolved in the including model's palette before they cross over. Passed on as
        // written, "stone*0.5" would be looked up in the included model, which may have another
        // stone or none.
        overrides.Add(entry.key, ValueTraits<Color>::Show(scope.palette->Read(entry.value)));
      }
    }
    ++scope.depth;
    AddModel(LoadNamed(solid["model"], scope.depth), std::move(overrides), scope);
  }

  void AddShape(const Node& solid, Kind kind, Vector3 size, const Scope& scope) {
    const std::optional<Color> top = scope.palette->Read(solid, "top");
    // `gradient` colours the base and the solid's own colour the top; without a gradient both ends
    // are equal.
    const Color base = scope.palette->Read(solid, "gradient").value_or(scope.color);
    // A new number for each copy, so that a solid is not hidden by its own hull.
    ++solid_;
    const std::vector<Face> faces = ShapedFaces(solid, kind, size);
    for (const Face& face : faces) {
      // Judged before placing, so a rotated solid keeps its top colour on the same faces. The
      // limit takes slopes below about 53 degrees: one of 45 has 0.71 and counts.
      const bool isTop = top && NormalOf(face).y > 0.6f;
      AddFace(face, size, scope,
              [&](Vector3 corner) { return isTop ? *top : Lerp(base, scope.color, HeightIn(size, corner)); });
    }
    const auto isOpaque = [](Color color) { return ToColor32(color).a == 255; };
    // Quads and discs enclose nothing, and bevelled solids are left out too. One see-through
    // colour is enough to rule a solid out, as its inside would show.
    const bool isConvex = kind != Kind::Quad && kind != Kind::Disc && ReadOr(solid, "bevel", 0.0f) <= 0;
    if (isConvex && isOpaque(scope.color) && isOpaque(base) && (!top || isOpaque(*top))) AddHull(faces, scope.matrix);
  }

  // What lies inside a closed, opaque, convex solid is never seen.
  void AddHull(const std::vector<Face>& faces, const Matrix4& matrix) {
    Hull& hull = hulls_.emplace_back();
    hull.solid = solid_;
    const bool isMirrored = glm::determinant(matrix) < 0;
    for (Face face : faces) {
      // Mirroring reverses the winding. Without this the normals would point inwards and the
      // planes would enclose the wrong side.
      if (isMirrored) std::ranges::reverse(face);
      for (Vector3& corner : face) {
        corner = TransformPoint(matrix, corner);
        hull.least = glm::min(hull.least, corner);
        hull.most = glm::max(hull.most, corner);
      }
      const Vector3 normal = NormalOf(face);
      // No point lies behind a plane with a zero normal, so one such plane would stop the hull
      // from hiding anything.
      if (normal != Vector3()) hull.planes.emplace_back(normal, glm::dot(normal, face[0]));
    }
  }

  void AddSoftDisc(const Node& solid, Vector3 size, const Scope& scope) {
    ++solid_;
    const Vector2 flat(size.x, size.z);
    const Face rim = solids::Circle(flat, ReadSides(solid));
    // With `soft` at 0.25, a disc 4 wide has a core 3 wide, and the band around it fades to
    // nothing at the rim. At 1 the core shrinks to a point, which `AddFace` drops.
    const Face core = solids::Circle(flat * (1 - Clamp01(solid["soft"].AsFloat())), ReadSides(solid));
    const auto colorAt = [&](Vector3 corner) {
      return std::ranges::find(rim, corner) == rim.end() ? scope.color : scope.color.WithAlpha(0);
    };
    AddFace(core, size, scope, colorAt, false);
    for (const Face& face : solids::Band(rim, core)) AddFace(face, size, scope, colorAt, false);
  }

  void AddFace(Face face, Vector3 size, const Scope& scope, FunctionRef<Color(Vector3)> colorAt, bool mayMerge = true) {
    DropRepeatedCorners(face);
    // `placed` gives positions and the normal, while `face` stays in the solid's space for texture
    // coordinates and colours. A mirroring matrix flips the winding, so the corners are reversed
    // first to keep the front in front.
    if (glm::determinant(scope.matrix) < 0) std::ranges::reverse(face);
    Face placed = face;
    for (Vector3& corner : placed) corner = TransformPoint(scope.matrix, corner);
    const Vector3 normal = NormalOf(placed);
    // Tested after placing, since a scale of 0 can flatten a face that had area.
    if (normal == Vector3()) return;

    const Vector3 ownNormal = NormalOf(face);
    std::vector<MeshVertex> corners;
    for (std::size_t corner = 0; corner < face.size(); ++corner) {
      corners.push_back({placed[corner], scope.glows ? Vector3() : normal, UvOf(size, face[corner], ownNormal),
                         ToColor32(colorAt(face[corner]))});
    }
    if (mayMerge && AddToLayer(corners, normal, scope.glows)) return;
    if (mayMerge && IsFlat(corners) && normal.y < kTiny - 1) {
      undersides_.push_back({indices_.size(), corners.front().position.y, {}});
      for (const MeshVertex& corner : corners)
        undersides_.back().ring.emplace_back(corner.position.x, corner.position.z);
    }
    Placed& placedFace = placed_.emplace_back();
    placedFace = {indices_.size(), solid_, placed};
    AddFan(corners, vertices_, indices_);
  }

  struct Placed;
  bool IsInsideAnother(const Placed& face) const {
    constexpr float kLeeway = 1e-3f;
    Vector3 middle;
    for (const Vector3& corner : face.corners) middle += corner / static_cast<float>(face.corners.size());
    return std::ranges::any_of(hulls_, [&](const Hull& hull) {
      if (hull.solid == face.solid || glm::any(glm::lessThan(middle, hull.least)) ||
          glm::any(glm::greaterThan(middle, hull.most))) {
        return false;
      }
      // Touching the surface is hidden too, but lying in it is not.
      return std::ranges::all_of(hull.planes, [&](const std::pair<Vector3, float>& plane) {
        // For a plane at 0.5, the middle must lie below 0.499 while corners may reach 0.501. A
        // face in the surface itself has its middle at 0.5 and stays.
        return glm::dot(plane.first, middle) < plane.second - kLeeway &&
               std::ranges::all_of(
                   face.corners,
                   [&](Vector3 corner) { return glm::dot(plane.first, corner) <= plane.second + kLeeway; });
      });
    });
  }

  static bool IsFlat(const std::vector<MeshVertex>& corners) {
    return std::ranges::all_of(corners, [&](const MeshVertex& corner) {
      return std::abs(corner.position.y - corners.front().position.y) <= kTiny;
    });
  }

  // A face inside another solid is never seen, and nor is an underside that an opaque layer of its height covers (a
  // solid standing on the water), since a layer only shows from above.
  void DropHidden() {
    for (Layer& layer : layers_) {
      // Runs backwards so that erasing does not shift the faces still to be tested. `faces`,
      // `rings` and `solids` shrink together, as one index means the same face in all three.
      for (std::size_t face = layer.faces.size(); face-- > 0;) {
        Placed placed{0, layer.solids[face], {}};
        for (const MeshVertex& corner : layer.faces[face]) placed.corners.push_back(corner.position);
        if (!IsInsideAnother(placed)) continue;
        layer.faces.erase(layer.faces.begin() + static_cast<std::ptrdiff_t>(face));
        layer.rings.erase(layer.rings.begin() + static_cast<std::ptrdiff_t>(face));
        layer.solids.erase(layer.solids.begin() + static_cast<std::ptrdiff_t>(face));
      }
    }
    std::vector<bool> isDropped(indices_.size() / 3);
    for (const Placed& face : placed_) {
      if (!IsInsideAnother(face)) continue;
      // A face of n corners was written as n - 2 triangles in a row: with place 12 and four
      // corners, triangles 4 and 5 go.
      for (std::size_t triangle = 0; triangle + 2 < face.corners.size(); ++triangle) {
        isDropped[face.place / 3 + triangle] = true;
      }
    }
    for (const Underside& face : undersides_) {
      // Layers of any colour count as cover, but without the faces erased above. An underside that
      // is partly uncovered stays whole.
      std::vector<outline::Ring> cover;
      for (const Layer& layer : layers_) {
        if (std::abs(layer.y - face.y) <= kTiny) cover.insert(cover.end(), layer.rings.begin(), layer.rings.end());
      }
      if (cover.empty() || outline::AreaLeft(face.ring, cover) > kTiny) continue;
      for (std::size_t triangle = 0; triangle + 2 < face.ring.size(); ++triangle) {
        isDropped[face.place / 3 + triangle] = true;
      }
    }
    std::vector<std::uint32_t> kept;
    std::size_t dropped = 0;
    auto layer = layers_.begin();
    for (std::size_t triangle = 0; triangle < isDropped.size(); ++triangle) {
      // Layers are in order of place, so one pass moves them. With triangles 0 and 2 dropped, a
      // layer at place 12 moves to 12 - 2 * 3 = 6. Vertices stay where they are, so the kept
      // indices need no change.
      for (; layer != layers_.end() && layer->place <= triangle * 3; ++layer) layer->place -= dropped * 3;
      if (isDropped[triangle]) {
        ++dropped;
        continue;
      }
      kept.insert(kept.end(), indices_.begin() + static_cast<std::ptrdiff_t>(triangle * 3),
                  indices_.begin() + static_cast<std::ptrdiff_t>(triangle * 3 + 3));
    }
    for (; layer != layers_.end(); ++layer) layer->place -= dropped * 3;
    indices_ = std::move(kept);
    undersides_.clear();
    placed_.clear();
    hulls_.clear();
  }

  static void AddFan(const std::vector<MeshVertex>& corners, std::vector<MeshVertex>& vertices,
                     std::vector<std::uint32_t>& indices) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (std::uint32_t corner = 0; corner < corners.size(); ++corner) {
      vertices.push_back(corners[corner]);
      if (corner >= 2) indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    }
  }

  // A flat, opaque face that looks up joins the others of its height and colour.
  bool AddToLayer(const std::vector<MeshVertex>& corners, Vector3 normal, bool glows) {
    const MeshVertex& first = corners.front();
    // Uses the normal passed in, because the corners of a glowing face carry a zero one.
    if (normal.y < 1 - kTiny || first.color.a != 255 || !IsFlat(corners)) return false;
    for (const MeshVertex& corner : corners) {
      if (!(corner.color == first.color)) return false;
    }
    const auto same = [&](const Layer& layer) {
      return layer.color == first.color && layer.glows == glows && std::abs(layer.y - first.position.y) <= kTiny;
    };
    auto layer = std::ranges::find_if(layers_, same);
    if (layer == layers_.end())
      layer = layers_.insert(layers_.end(), {first.position.y, first.color, glows, indices_.size(), {}, {}, {}});
    outline::Ring& ring = layer->rings.emplace_back();
    for (const MeshVertex& corner : corners) ring.emplace_back(corner.position.x, corner.position.z);
    layer->faces.push_back(corners);
    layer->solids.push_back(solid_);
    return true;
  }

  // Overlapping faces of a layer are one surface, whose outline is cut into triangles once where that makes fewer.
  // Each layer is drawn where its first face was written, since a mesh drawn without depth keeps the written order.
  void AddLayers() {
    std::vector<std::uint32_t> indices;
    std::size_t written = 0;
    for (const Layer& layer : layers_) {
      indices.insert(indices.end(), indices_.begin() + static_cast<std::ptrdiff_t>(written),
                     indices_.begin() + static_cast<std::ptrdiff_t>(layer.place));
      written = layer.place;
      std::vector<MeshVertex> merged;
      std::vector<std::uint32_t> triangles;
      for (const outline::Region& region : outline::Unite(layer.rings)) AddRegion(layer, region, merged, triangles);
      std::size_t separate = 0;
      for (const auto& face : layer.faces) separate += face.size() - 2;
      // Two quads that join into a plain rectangle need 2 triangles instead of 4 and are merged. A
      // lone quad gains nothing, so it keeps its own triangles and texture coordinates. A layer
      // emptied by `DropHidden` adds nothing.
      if (triangles.size() / 3 < separate) {
        for (std::uint32_t& index : triangles) index += static_cast<std::uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), merged.begin(), merged.end());
        indices.insert(indices.end(), triangles.begin(), triangles.end());
      } else {
        for (const auto& face : layer.faces) AddFan(face, vertices_, indices);
      }
    }
    indices.insert(indices.end(), indices_.begin() + static_cast<std::ptrdiff_t>(written), indices_.end());
    indices_ = std::move(indices);
    layers_.clear();
  }

  struct Layer;

  static void AddRegion(const Layer& layer, const outline::Region& region, std::vector<MeshVertex>& vertices,
                        std::vector<std::uint32_t>& indices) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    Vector2 least = region.outer.front();
    Vector2 most = least;
    for (const Vector2& corner : region.outer) {
      least = glm::min(least, corner);
      most = glm::max(most, corner);
    }
    const auto addRing = [&](const outline::Ring& ring) {
      for (const Vector2& corner : ring) {
        const Vector2 uv = (corner - least) / glm::max(most - least, kTiny);
        vertices.push_back({{corner.x, layer.y, corner.y}, layer.glows ? Vector3() : kUp, uv, layer.color});
      }
    };
    // The outer ring goes first and the holes follow, because the triangles' corner numbers are
    // taken to count in this order.
    addRing(region.outer);
    for (const outline::Ring& hole : region.holes) addRing(hole);
    for (auto triangle : outline::Triangulate(region)) {
      const auto at = [&](int corner) { return vertices[first + triangle[corner]].position; };
      // Makes the triangle face up, whichever way round it came.
      if (glm::cross(at(1) - at(0), at(2) - at(0)).y < 0) std::swap(triangle[1], triangle[2]);
      for (const std::uint32_t corner : triangle) indices.push_back(first + corner);
    }
  }

  struct Layer {
    float y;
    Color32 color;
    bool glows;
    // Where in the written order its triangles go.
    std::size_t place;
    std::vector<outline::Ring> rings;
    std::vector<std::vector<MeshVertex>> faces;
    std::vector<int> solids;
  };

  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Layer> layers_;

  struct Underside {
    std::size_t place;
    float y;
    outline::Ring ring;
  };
  std::vector<Underside> undersides_;

  // Where a face's triangles went, and which solid it belongs to.
  struct Placed {
    std::size_t place;
    int solid;
    Face corners;
  };
  std::vector<Placed> placed_;

  struct Hull {
    int solid;
    // Normals, and how far along them the faces lie.
    std::vector<std::pair<Vector3, float>> planes;
    // Inside out at first, so that the first corner sets both limits.
    Vector3 least{INFINITY};
    Vector3 most{-INFINITY};
  };
  std::vector<Hull> hulls_;
  int solid_ = 0;
};

}  // namespace

Node LoadModelFile(const std::string& name) {
  const std::string path = "models/" + name + ".yaml";
  if (!resources::Locate(path)) throw ContentError(fmt::format("there is no model '{}': add {}", name, path));
  return LoadYaml(path);
}

AssetRef<Mesh> BuildModel(const Node& model) {
  ModelBuilder builder;
  builder.AddModel(model, {}, {});
  return builder.Finish();
}

}  // namespace platform
