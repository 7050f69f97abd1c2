/*
 * Paints models and templates into small shaded pictures on the CPU. A recipe goes into a sprite
 * as a painting function, which gathers lit corners in the eye's axes, fits them to a square
 * bitmap, fills the triangles against a depth buffer, stamps an outline and halves the result.
 * Alpha 0 marks an empty pixel along the way, so figures are painted opaque.
 */
#include "platform/render/icon.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "platform/content/resources.h"
#include "platform/render/bitmap.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

constexpr int kDensity = 2;
constexpr int kLargestSize = 512;
constexpr float kFar = std::numeric_limits<float>::max();

struct Recipe {
  AssetRef<Mesh> model;
  // By name: a template may hold its own icon, and is then still loading.
  std::string templateName;
  int size = 96;
  // How the eye is turned: figures face +Z.
  Vector3 view{20, 210, 0};
  float outline = 2.5f;
  Color outlineColor{0.16f, 0.13f, 0.25f, 1};
};

// After `Frame`, x and y are in pixels and z is still a depth, smaller being nearer.
struct Corner {
  Vector3 position;
  Color color;
};

void AddCorners(const Mesh& mesh, const Matrix4& toView, Color tint, std::vector<Corner>& corners) {
  // The inverse transpose keeps normals perpendicular to their faces when a piece is scaled
  // unevenly.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(toView)));
  for (const std::uint32_t index : mesh.indices()) {
    const MeshVertex& vertex = mesh.vertices()[index];
    const Color color = ToColor(vertex.color) * tint * Lighting().At(Normalized(turn * vertex.normal));
    corners.push_back({TransformPoint(toView, vertex.position), color.WithAlpha(1)});
  }
}

// Three to a triangle. Shadows and other transparent pieces are left out.
std::vector<Corner> CornersInView(const Recipe& recipe) {
  // The inverse turns the world instead of the eye. No position is needed, as `Frame` centres the
  // corners.
  const Matrix4 toView = ComposeMatrix({}, Inverse(FromEuler(recipe.view)), Vector3(1));
  std::vector<Corner> corners;
  if (recipe.model) {
    AddCorners(*recipe.model, toView, kWhite, corners);
    return corners;
  }
  for (const Ref<MeshRenderer>& piece : Template::Load(recipe.templateName)->GetComponentsInChildren<MeshRenderer>()) {
    if (!piece->mesh || !piece->enabled() || piece->isTransparent()) continue;
    const Color tint = piece->sharedMaterial() ? piece->sharedMaterial()->tint() * piece->color : piece->color;
    AddCorners(*piece->mesh, toView * piece->transform().localToWorld(), tint, corners);
  }
  return corners;
}

// Scales by the larger of width and height, so proportions hold. With a side of 384 and a margin
// of 14, the longer extent gets 384 - 28 = 356 pixels. The floor of 1e-6 avoids dividing by zero
// when the corners coincide on screen.
void Frame(std::vector<Corner>& corners, float side, float margin) {
  if (corners.empty()) return;
  Bounds bounds{corners[0].position, corners[0].position};
  for (const Corner& corner : corners) bounds.Include(corner.position);
  const float scale = (side - 2 * margin) / std::max({bounds.size().x, bounds.size().y, 1e-6f});
  for (Corner& corner : corners) corner.position = (corner.position - bounds.center()) * scale + side / 2;
}

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Weighs the three corners at each pixel's centre. With a at (0, 0), b at (4, 0) and c at (0, 4),
// `area` is 16, and pixel (1, 1) has its centre at (1.5, 1.5): b and c get 6 / 16 = 0.375 each,
// and a the remaining 0.25. Dividing by the signed area makes the weights positive inside for
// either winding.
void FillTriangle(const Corner& a, const Corner& b, const Corner& c, Bitmap& bitmap, std::vector<float>& depths) {
  const Vector2 origin(a.position);
  const Vector2 toB = Vector2(b.position) - origin;
  const Vector2 toC = Vector2(c.position) - origin;
  const float area = Cross(toB, toC);
  if (std::abs(area) < 1e-3f) return;

  const glm::ivec2 min = glm::max(glm::ivec2(glm::min(a.position, glm::min(b.position, c.position))), 0);
  // The width bounds y too, so the bitmap must be square.
  const glm::ivec2 max = glm::min(glm::ivec2(glm::max(a.position, glm::max(b.position, c.position))), bitmap.width - 1);
  // Lets both neighbours claim a pixel centre on their shared edge, where rounding could leave a
  // hole.
  constexpr float kSeam = 1e-4f;
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) {
      const Vector2 point = Vector2(x, y) + 0.5f - origin;
      const float ofB = Cross(point, toC) / area;
      const float ofC = Cross(toB, point) / area;
      const float ofA = 1 - ofB - ofC;
      if (ofA < -kSeam || ofB < -kSeam || ofC < -kSeam) continue;
      const float depth = a.position.z * ofA + b.position.z * ofB + c.position.z * ofC;
      float& nearest = depths[static_cast<std::size_t>(y) * bitmap.width + x];
      if (depth > nearest) continue;
      nearest = depth;
      bitmap.at(x, y) = ToColor32(a.color * ofA + b.color * ofB + c.color * ofC);
    }
  }
}

// Stamps a disc behind every pixel of the silhouette's edge.
void AddOutline(Bitmap& bitmap, int radius, Color32 color) {
  // Edges are read from a copy, or the outline would count as figure and grow.
  const Bitmap figure = bitmap;
  const auto isClear = [&figure](int x, int y) { return figure.at(x, y).a == 0; };
  // Staying `radius` away from the border keeps the stamps inside the bitmap. The margin that
  // `Paint` asks for keeps the figure within this range.
  for (int y = radius; y < bitmap.height - radius; ++y) {
    for (int x = radius; x < bitmap.width - radius; ++x) {
      if (isClear(x, y) || !(isClear(x - 1, y) || isClear(x + 1, y) || isClear(x, y - 1) || isClear(x, y + 1)))
        continue;
      for (int dy = -radius; dy <= radius; ++dy) {
        // The added `radius` rounds the disc: at radius 10, row 0 reaches sqrt(110), cut to 10,
        // and row 10 reaches sqrt(10), cut to 3 instead of ending in a single pixel.
        const int reach = static_cast<int>(std::sqrt(radius * radius + radius - dy * dy));
        for (int dx = -reach; dx <= reach; ++dx) {
          if (isClear(x + dx, y + dy)) bitmap.at(x + dx, y + dy) = color;
        }
      }
    }
  }
}

// At twice the size, for smooth edges.
Bitmap Paint(const Recipe& recipe, int finalSide) {
  const int side = finalSide * 2;
  // From units of the sprite's size to pixels of the doubled bitmap: 2.5 * 2 * 2 = 10.
  const int outline = static_cast<int>(recipe.outline * kDensity * 2);
  std::vector<Corner> corners = CornersInView(recipe);
  Frame(corners, static_cast<float>(side), static_cast<float>(outline + 4));

  Bitmap bitmap(side, side);
  std::vector<float> depths(bitmap.pixels.size(), kFar);
  for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
    FillTriangle(corners[first], corners[first + 1], corners[first + 2], bitmap, depths);
  }
  if (outline > 0) AddOutline(bitmap, outline, ToColor32(recipe.outlineColor));
  return bitmap.Halved();
}

AssetRef<Sprite> ToSprite(const Recipe& recipe) {
  return std::make_shared<Sprite>(Vector2(static_cast<float>(recipe.size)), kDensity,
                                  [recipe](int side, int) { return Paint(recipe, side); });
}

}  // namespace

AssetRef<Sprite> MakeIcon(const std::string& modelOrTemplate) {
  // A model wins over a template of the same name.
  if (resources::Locate("models/" + modelOrTemplate + ".yaml")) {
    return ToSprite({.model = LoadAsset<Mesh>(modelOrTemplate)});
  }
  if (Template::Exists(modelOrTemplate)) return ToSprite({.templateName = modelOrTemplate});
  throw ContentError(fmt::format("there is no model or template '{}' to make an icon of", modelOrTemplate));
}

AssetRef<Sprite> ParseIcon(const Node& node) {
  node.AllowKeys({"model", "template", "size", "view", "outline", "outlineColor"});
  Recipe recipe;
  recipe.model = ReadOr(node, "model", recipe.model);
  recipe.templateName = ReadOr(node, "template", recipe.templateName);
  recipe.size = ReadOr(node, "size", recipe.size);
  recipe.view = ReadOr(node, "view", recipe.view);
  recipe.outline = ReadOr(node, "outline", recipe.outline);
  recipe.outlineColor = ReadOr(node, "outlineColor", recipe.outlineColor);
  if (!recipe.model && !Template::Exists(recipe.templateName))
    node.Fail("an icon needs a model or a template that exists");
  if (recipe.size < 8 || recipe.size > kLargestSize) node.Fail(fmt::format("size must be from 8 to {}", kLargestSize));
  return ToSprite(recipe);
}

}  // namespace platform
