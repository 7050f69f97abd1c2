/*
 * Draws one camera's view through the GPU. Run queues the renderers that the camera sees, sorts
 * them and lets each draw itself back through this object. Meshes go straight to the GPU, while
 * loose triangles and quads gather in one batch until another state, a mesh or a change of stage
 * sends it out. The stage holds the view, fog, scissor and alpha for what is being drawn; the sky
 * and a host's figures swap it and put it back. Flushing before each such change keeps things in
 * the order of the calls.
 */
#include "platform/render/camera_pass.h"

#include <algorithm>
#include <tuple>

#include "platform/render/camera.h"
#include "platform/render/immediate.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

constexpr int kSkyColumns = 4;
constexpr int kSkyRows = 32;

// Matrices are indexed by column first. A row times a point with w = 1 gives that one coordinate
// of the transformed point.
Vector4 Row(const Matrix4& matrix, int row) { return {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]}; }

// The second term is the box's half size along the normal, so the sum is for the corner furthest
// in front. With normal (1, 0, 0), w = 0, centre x = -3 and width 4 it is -3 + 2 = -1: wholly
// behind. Only the sign counts, so the plane needs no unit normal.
bool IsBehind(const Bounds& bounds, Vector4 plane) {
  const Vector3 normal(plane);
  return glm::dot(normal, bounds.center()) + glm::dot(glm::abs(normal), bounds.size()) / 2 + plane.w < 0;
}

Color SkyColor(const Material& sky, Vector3 direction) {
  const Color horizon = sky.GetColor("_Horizon");
  // 0 at the horizon and 1 from `_Spread` upwards or downwards: with 0.5, a direction whose y is
  // 0.25 gives 0.5. The lower limit keeps a spread of 0 from dividing by zero.
  const float away = Clamp01(std::abs(direction.y) / std::max(sky.GetFloat("_Spread", 0.5f), 0.01f));
  return Lerp(horizon, sky.GetColor(direction.y > 0 ? "_Top" : "_Bottom", horizon), glm::smoothstep(0.0f, 1.0f, away));
}

// The state that draws both, if there is one.
std::optional<DrawState> Merged(DrawState a, DrawState b) {
  // Vertices without a texture get the uv (0, 0) in AddToBatch, so under a texture with a white
  // corner they still come out plain. Everything else in the two states must be equal.
  if (!a.texture && b.texture && b.texture->hasWhiteCorner) a.texture = b.texture;
  if (!b.texture && a.texture && a.texture->hasWhiteCorner) b.texture = a.texture;
  return a == b ? std::optional(a) : std::nullopt;
}

}  // namespace

DrawState DrawState::Of(const Material& material) {
  // Filled by position: `depthTest` and `fog` are both bools, so swapping them in the struct would
  // go unnoticed here.
  DrawState state{material.mainTexture().get(), material.blend, material.depthTest, material.fog};
  const auto color = [&material](std::string_view property) {
    const Color value = material.GetColor(property);
    return Vector4(value.r, value.g, value.b, value.a);
  };
  if (material.shader == Shader::Hsv) {
    state.recolor = Recolor::Hsv;
    state.recolorValues[0] = {material.GetFloat("_Hue"), material.GetFloat("_Saturation", 1),
                              material.GetFloat("_Value", 1), 0};
  } else if (material.shader == Shader::Gradient) {
    state.recolor = Recolor::Gradient;
    state.recolorValues = {color("_FrontColor1"), color("_FrontColor3"), color("_LeftColor1"), color("_LeftColor3")};
  }
  return state;
}

// Draws into whatever target the GPU has, so the caller sets that first. The camera and its view
// matrix must be stored before WorldStage and Enqueue use them.
void CameraPass::Run(const Camera& camera) {
  camera_ = camera;
  worldToView_ = camera.viewMatrix();
  SetStage(WorldStage());

  worldQueue_.clear();
  for (Renderer* renderer : Renderer::all()) {
    if (!renderer->host() && renderer->IsSeenBy(camera)) Enqueue(*renderer, worldQueue_);
  }
  // This iterator stays valid while the items draw, because figures that a host draws in the
  // meantime go into a queue of their own.
  const auto transparent = Sort(worldQueue_);

  const Material* sky = camera.clearMode == ClearMode::Sky ? RenderSettings::current().sky.get() : nullptr;
  // Without a colour only the depth is cleared: the sky will cover the rest, or the camera keeps
  // what lies beneath it.
  gpu_.Clear(sky || camera.clearMode == ClearMode::Depth ? std::nullopt : std::optional(camera.backgroundColor));
  // The sky fills only what the opaque things leave.
  DrawItems({worldQueue_.begin(), transparent});
  if (sky) DrawSky(*sky);
  DrawItems({transparent, worldQueue_.end()});
  Flush();
  immediate::Raise(*this);
  // Anything still batched would otherwise wait for the next SetStage, when the target may be
  // another one.
  Flush();
}

const Camera& CameraPass::camera() const { return *camera_; }

void CameraPass::DrawMesh(const Mesh& mesh, const Matrix4& toWorld, const Material& material, Color tint) {
  tint = tint * material.tint();
  tint.a *= stage_.alpha;
  if (tint.a <= 0 || mesh.indices().empty()) return;
  Flush();

  Gpu::State state{OnStage(DrawState::Of(material))};
  // Taken from the material, not from the blend that may change below: an opaque mesh faded by its
  // tint still writes depth.
  state.writesDepth = material.blend == Blend::Opaque;
  if (tint.a < 1 && state.blend == Blend::Opaque) state.blend = Blend::Alpha;
  if (!material.twoSided) {
    // A mirroring matrix, such as a scale of (-1, 1, 1) with determinant -1, turns the triangles'
    // winding around, so the front side has to change with it.
    state.side = glm::determinant(glm::mat3(toWorld)) < 0 ? Gpu::Side::CounterClockwise : Gpu::Side::Clockwise;
  }
  gpu_.Draw(mesh, toWorld, tint, material.shader == Shader::Lit || material.shader == Shader::Gradient, state);
}

void CameraPass::DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                               const DrawState& state, const Matrix4& toWorld, Color tint) {
  if (indices.empty()) return;
  const std::uint32_t first = AddToBatch(vertices, state, toWorld, tint);
  // Indices count from the call's own first vertex: with 8 vertices already in the batch, 2
  // becomes 10.
  for (const std::uint32_t index : indices) batchIndices_.push_back(first + index);
}

void CameraPass::DrawQuads(std::span<const Vertex> vertices, const DrawState& state, const Matrix4& toWorld,
                           Color tint) {
  if (vertices.empty()) return;
  // Corners 0, 1, 2, 3 become the triangles 0, 1, 2 and 0, 2, 3. Vertices short of a full four get
  // no indices.
  for (std::uint32_t quad = AddToBatch(vertices, state, toWorld, tint); quad + 4 <= batchVertices_.size(); quad += 4) {
    batchIndices_.insert(batchIndices_.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
  }
}

void CameraPass::DrawFigures(std::span<const Ref<Renderer>> figures, std::optional<Rect> scissor, float alpha) {
  const Stage outer = stage_;
  Stage stage{.view = {ProjectionAround(figures) * worldToView_}, .scissor = scissor, .alpha = alpha};
  // The light is meant relative to the camera, so figures are lit alike whichever way it faces.
  stage.view.lighting.sunDirection = camera().transform().rotation() * stage.view.lighting.sunDirection;
  SetStage(stage);

  figureQueue_.clear();
  for (const Ref<Renderer>& figure : figures) {
    // A host among the figures could call DrawFigures again and refill the queue while DrawItems
    // walks it.
    if (figure && figure->isActiveAndEnabled() && !figure->isHost()) Enqueue(*figure, figureQueue_);
  }
  Sort(figureQueue_);
  // Clearing the depth alone lets the figures cover the picture so far without wiping it.
  if (!figureQueue_.empty()) gpu_.Clear(std::nullopt);
  DrawItems(figureQueue_);
  SetStage(outer);
}

CameraPass::Stage CameraPass::WorldStage() const {
  const RenderSettings& settings = RenderSettings::current();
  // Row 2 of the view matrix yields the distance in front of the camera. The finished plane is 0
  // at `fogStart` and 1 at `fogEnd`: from 50 to 300, a point at 175 gets 125 / 250 = 0.5.
  const Vector4 pastFogStart = Row(worldToView_, 2) - Vector4(0, 0, 0, settings.fogStart);
  return {.view = {.worldToClip = camera().projectionMatrix() * worldToView_,
                   .lighting = settings,
                   .fogPlane = pastFogStart / std::max(settings.fogEnd - settings.fogStart, 0.01f),
                   .fogColor = settings.fogColor},
          .hasFog = settings.fog && !camera().orthographic};
}

// A figure that is scaled up to the size of a canvas would reach through an orthographic camera's clip planes.
Matrix4 CameraPass::ProjectionAround(std::span<const Ref<Renderer>> figures) const {
  Matrix4 projection = camera().projectionMatrix();
  if (!camera().orthographic) return projection;
  float reach = std::max(std::abs(camera().nearClip), std::abs(camera().farClip));
  for (const Ref<Renderer>& figure : figures) {
    const std::optional<Bounds> bounds = figure ? figure->bounds() : std::nullopt;
    if (!bounds) continue;
    const Bounds seen = bounds->Transformed(worldToView_);
    reach = std::max({reach, 1 - seen.min.z, 1 + seen.max.z});
  }
  // Depths from -reach to reach now map to -1 to 1, centred on the camera. A figure ending at z =
  // 1500 gives a reach of 1501, one unit to spare.
  projection[2][2] = 1 / reach;
  projection[3][2] = 0;
  return projection;
}

void CameraPass::SetStage(const Stage& stage) {
  // The batch belongs to the old stage, so it must go out before the view changes.
  Flush();
  stage_ = stage;
  gpu_.SetView(stage.view);
  const Matrix4& toClip = stage.view.worldToClip;
  for (int axis = 0; axis < 3; ++axis) {
    // A point is in view while -w <= x <= w in clip space, and the same for y and z. Each half is
    // a plane in world space: w + x >= 0, then w - x >= 0 three places on.
    frustum_[axis] = Row(toClip, 3) + Row(toClip, axis);
    frustum_[axis + 3] = Row(toClip, 3) - Row(toClip, axis);
  }
}

void CameraPass::Enqueue(Renderer& renderer, std::vector<Item>& queue) const {
  const std::optional<Bounds> bounds = renderer.bounds();
  // A renderer without bounds can't be tested, so it is kept and sorted by its position.
  if (bounds && std::ranges::any_of(frustum_, [&bounds](Vector4 plane) { return IsBehind(*bounds, plane); })) return;
  const Vector3 center = bounds ? bounds->center() : renderer.transform().position();
  const float distance = glm::dot(Row(worldToView_, 2), Vector4(center, 1));
  // NaN compares with nothing, which would break the order that the sort relies on.
  if (std::isnan(distance)) return;
  queue.push_back({&renderer, renderer.isTransparent(), sorting_layers::Rank(renderer.sortingLayerID),
                   renderer.sortingOrder, distance, queue.size()});
}

std::vector<CameraPass::Item>::iterator CameraPass::Sort(std::vector<Item>& queue) {
  // Opaque items run from near to far, so that hidden pixels fail the depth test early;
  // transparent ones run from far to near, as blending needs. The arrival number settles ties,
  // since this sort does not keep equal items in order.
  std::ranges::sort(queue, {}, [](const Item& item) {
    return std::tuple(item.isTransparent, item.sortingLayer, item.sortingOrder,
                      item.isTransparent ? -item.distance : item.distance, item.arrival);
  });
  return std::ranges::find(queue, true, &Item::isTransparent);
}

void CameraPass::DrawItems(std::span<const Item> items) {
  for (const Item& item : items) log::Guard([&] { item.renderer->Draw(*this); });
}

// A grid on the far plane, coloured by where each of its points looks.
void CameraPass::DrawSky(const Material& sky) {
  const Stage outer = stage_;
  SetStage({});
  const Vector3 corner = camera().ScreenPointToRay({0, 0}).direction;
  const Vector3 across = camera().ScreenPointToRay({camera().pixelSize().x, 0}).direction - corner;
  const Vector3 up = camera().ScreenPointToRay({0, camera().pixelSize().y}).direction - corner;

  // The batch can be set up directly because SetStage has just emptied it. The depth test stays
  // on, so at depth 1 the grid shows only where nothing nearer was written.
  batchState_ = {.blend = Blend::Opaque};
  for (int row = 0; row <= kSkyRows; ++row) {
    for (int column = 0; column <= kSkyColumns; ++column) {
      const Vector2 point = Vector2(column, row) / Vector2(kSkyColumns, kSkyRows);
      const Color color = SkyColor(sky, Normalized(corner + across * point.x + up * point.y));
      const auto last = static_cast<std::uint32_t>(batchVertices_.size());
      batchVertices_.push_back({{point * 2.0f - 1.0f, 1}, {}, ToColor32(color)});
      if (row == 0 || column == 0) continue;
      // A row has kSkyColumns + 1 points, so this is the one straight below. For point 6 it is 1,
      // giving the triangles 6, 1, 0 and 6, 0, 5.
      const std::uint32_t below = last - kSkyColumns - 1;
      batchIndices_.insert(batchIndices_.end(), {last, below, below - 1, last, below - 1, last - 1});
    }
  }
  SetStage(outer);
}

DrawState CameraPass::OnStage(DrawState state) const {
  state.fog = state.fog && stage_.hasFog;
  if (stage_.scissor) state.scissor = state.scissor ? state.scissor->Intersection(*stage_.scissor) : stage_.scissor;
  return state;
}

std::uint32_t CameraPass::AddToBatch(std::span<const Vertex> vertices, const DrawState& state, const Matrix4& toWorld,
                                     Color tint) {
  DrawState wanted = OnStage(state);
  // A gradient runs over a mesh's own height, which these vertices no longer know.
  if (wanted.recolor == Recolor::Gradient) wanted.recolor = Recolor::None;
  // With no indices there is nothing to join, and the Flush then just drops vertices that no index
  // uses.
  const std::optional<DrawState> merged = batchIndices_.empty() ? std::nullopt : Merged(batchState_, wanted);
  if (!merged) Flush();
  batchState_ = merged.value_or(wanted);

  tint.a *= stage_.alpha;
  const bool isTinted = tint != kWhite;
  const bool isMoved = toWorld != Matrix4();
  const auto first = static_cast<std::uint32_t>(batchVertices_.size());
  for (Vertex vertex : vertices) {
    if (isMoved) vertex.position = TransformPoint(toWorld, vertex.position);
    if (isTinted) vertex.color = ToColor32(ToColor(vertex.color) * tint);
    // Asks the caller's state, not the batch's, which may have borrowed a texture: uv (0, 0) is
    // its white corner.
    if (!state.texture) vertex.uv = {};
    batchVertices_.push_back(vertex);
  }
  return first;
}

void CameraPass::Flush() {
  if (!batchIndices_.empty()) {
    log::Guard([this] { gpu_.Draw(batchVertices_, batchIndices_, {batchState_, batchState_.blend == Blend::Opaque}); });
  }
  batchVertices_.clear();
  batchIndices_.clear();
}

}  // namespace platform
