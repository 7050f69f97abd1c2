/*
 * Flattens the tree under a canvas into items in hierarchy order, each tied to a scope that holds
 * what it inherits: alpha, scissor, stretch and whether it takes pointers. `Refresh` collects them
 * again only when the tree's version changes, but resolves the scopes every time, so a fading
 * group or moving clip needs no new collection. Drawing asks each item for its footprint, lets
 * `order_` arrange these and draws in that order. Hit tests walk the same items backwards.
 */
#include "platform/ui/canvas_contents.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/projection.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/ui_rect.h"

namespace platform {
namespace {

bool IsLive(Ref<Component> component) { return component && component->isActiveAndEnabled(); }

void SnapToPixels(Matrix4& toScreen, float canvasScale) {
  // Only things that stand upright at the canvas's own scale snap; others pass unchanged. The
  // switch lies at 0.55 of a pixel: 10.5 and 10.54 both become 10, and 10.56 becomes 11.
  if (glm::distance(Vector2(toScreen[0]), Vector2(canvasScale, 0)) > 0.001f * canvasScale) return;
  // Centred things often stand on half a pixel, where plain rounding would flicker.
  for (int axis = 0; axis < 2; ++axis) toScreen[3][axis] = std::floor(toScreen[3][axis] + 0.45f);
}

}  // namespace

void CanvasContents::Draw(const Canvas& canvas, const Matrix4& screenToWorld, DrawContext& context) {
  Refresh(canvas);
  // The items' world matrices contain this one, so a moved camera or resized window has to void
  // them all.
  if (std::exchange(screenToWorld_, screenToWorld) != screenToWorld) {
    for (Item& item : items_) item.source.reset();
  }

  const Rect screen = Rect::FromCorners({}, context.camera().pixelSize());
  footprints_.clear();
  for (std::size_t index = 0; index < items_.size(); ++index) {
    if (const auto footprint = FootprintOf(items_[index], canvas, screen)) {
      // Items that leave no trace get no footprint, so a footprint's position says nothing of its
      // item and the index goes along.
      footprints_.emplace_back(*footprint).item = index;
    }
  }
  for (const std::size_t index : order_.Arrange(footprints_)) DrawItem(items_[index], context);
}

Ref<SceneObject> CanvasContents::HitTest(const Canvas& canvas, Vector2 point) {
  Refresh(canvas);
  // Later items lie in front, so the first hit from the end is the frontmost.
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    const Scope& scope = scopes_[item->scope];
    if (!IsLive(item->graphic) || !item->graphic->raycastTarget || !scope.blocksRaycasts) continue;
    if (scope.scissor && !scope.scissor->Contains(point)) continue;

    SceneObject& object = item->graphic->object();
    // The scope's stretch is left out: `drawScale` changes the picture, not the area that takes
    // pointers.
    const std::optional<Vector2> local = Unproject(ToScreen(canvas, object), point);
    if (local && item->graphic->uiRect().rect().Contains(*local) && !object.isDoomed()) return object;
  }
  return {};
}

void CanvasContents::Refresh(const Canvas& canvas) {
  const std::uint32_t version = canvas.transform().treeVersion();
  if (std::exchange(treeVersion_, version) != version) {
    // The first scope is the root with its defaults. `ResolveScopes` leaves it alone.
    scopes_.assign(1, {});
    items_.clear();
    figures_.clear();
    Collect(canvas, canvas.object(), 0);
  }
  ResolveScopes(canvas);
}

void CanvasContents::Collect(const Canvas& canvas, const SceneObject& object, std::size_t scope) {
  const Ref<UiRect> rect = object.GetComponent<UiRect>();
  const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
  const Ref<RectClip> clip = object.GetComponent<RectClip>();
  // An object with neither shares its parent's scope. Disabled components are recorded too, as
  // whether they are live is asked at each resolving.
  if (rect || group) {
    scopes_.push_back({.parent = scope, .rect = rect, .group = group, .clip = clip});
    scope = scopes_.size() - 1;
  }

  for (std::size_t index = 0; index < object.componentCount(); ++index) {
    const Ref<Component> component = object.component(index);
    if (const Ref<Graphic> graphic = component.As<Graphic>()) items_.push_back({.scope = scope, .graphic = graphic});
    // The canvas is a renderer on the root object itself and must not become a figure of its own.
    if (const Ref<Renderer> figure = component.As<Renderer>(); figure && figure != &canvas) AddFigure(figure, scope);
  }

  for (const Ref<Transform>& child : object.transform().children()) {
    // A nested canvas draws its own contents. Asking for `activeSelf` is enough, since the walk
    // never enters an inactive parent.
    if (child->object().activeSelf() && !child->GetComponent<Canvas>()) Collect(canvas, child->object(), scope);
  }
}

void CanvasContents::AddFigure(Ref<Renderer> figure, std::size_t scope) {
  // Neighbouring figures of one scope share an item. Two figures, a graphic and a third figure
  // make three items: figures 0 and 1, the graphic, figure 2.
  if (items_.empty() || items_.back().figureCount == 0 || items_.back().scope != scope) {
    items_.push_back({.scope = scope, .firstFigure = figures_.size()});
  }
  ++items_.back().figureCount;
  figures_.push_back(figure);
}

void CanvasContents::ResolveScopes(const Canvas& canvas) {
  // Parents are collected before their children, so one pass forward finds each parent resolved.
  for (Scope& scope : std::span(scopes_).subspan(1)) {
    const Scope& parent = scopes_[scope.parent];
    const bool hasGroup = IsLive(scope.group);
    // Alphas multiply down the tree: a group at 0.5 within another at 0.5 draws at 0.25.
    scope.alpha = parent.alpha * (hasGroup ? Clamp01(scope.group->alpha) : 1);
    scope.blocksRaycasts = parent.blocksRaycasts && (!hasGroup || scope.group->blocksRaycasts);

    scope.scissor = parent.scissor;
    if (IsLive(scope.clip)) {
      const Rect area = ScreenBox(canvas, scope.clip->object());
      scope.scissor = parent.scissor ? parent.scissor->Intersection(area) : area;
    }

    scope.stretch = parent.stretch;
    if (scope.rect && scope.rect->drawScale != Vector2(1)) {
      const Vector2 centre = ScreenBox(canvas, scope.rect->object()).center();
      // Scales about the rectangle's centre on the screen, within the parent's stretch. With a
      // centre at 100 and a `drawScale` of 2, the offset is -100: 100 stays at 100, and 110 goes
      // to 120.
      scope.stretch.offset += scope.stretch.scale * centre * (1.0f - scope.rect->drawScale);
      scope.stretch.scale *= scope.rect->drawScale;
    }
  }
}

std::span<const Ref<Renderer>> CanvasContents::FiguresOf(const Item& item) const {
  return std::span(figures_).subspan(item.firstFigure, item.figureCount);
}

// Nothing for an item that would leave no trace.
std::optional<DrawOrder::Footprint> CanvasContents::FootprintOf(Item& item, const Canvas& canvas, const Rect& screen) {
  const Scope& scope = scopes_[item.scope];
  const Rect window = scope.scissor ? scope.scissor->Intersection(screen) : screen;
  if (scope.alpha <= 0 || window.empty()) return std::nullopt;
  // The extent of figures is not worked out, so they claim the whole window and are drawn alone.
  if (std::ranges::any_of(FiguresOf(item), IsLive)) return DrawOrder::Footprint{.area = window, .drawsAlone = true};
  if (!IsLive(item.graphic)) return std::nullopt;

  Graphic& graphic = *item.graphic;
  // Has to come before the bounds and the version are read, so that both belong to the current
  // mesh.
  graphic.UpdateMesh(canvas.scale());
  if (graphic.tint().a <= 0 || graphic.meshBounds_.empty()) return std::nullopt;

  // The matrix and bounds are worked out again only when one of these changes. Tint and alpha are
  // missing on purpose: they are applied at drawing, so a fade costs no new matrix.
  const std::tuple source(graphic.transform().version(), graphic.meshVersion_, scope.stretch);
  if (std::exchange(item.source, source) != source) {
    // By way of the screen, so that an object in front of the canvas or behind it is never clipped away.
    Matrix4 toScreen =
        ComposeMatrix({scope.stretch.offset, 0}, {}, {scope.stretch.scale, 1}) * ToScreen(canvas, graphic.object());
    if (graphic.snapsToPixels()) SnapToPixels(toScreen, canvas.scale());
    item.toWorld = screenToWorld_ * toScreen;
    item.bounds = Project(toScreen, graphic.meshBounds_);
  }
  // Clipped on every call and not kept, because the window can change while the item's source
  // stays the same.
  const Rect area = item.bounds.Intersection(window);
  if (area.empty()) return std::nullopt;
  return DrawOrder::Footprint{.area = area, .texture = graphic.texture(), .scissor = scope.scissor};
}

void CanvasContents::DrawItem(const Item& item, DrawContext& context) const {
  const Scope& scope = scopes_[item.scope];
  if (item.figureCount > 0) return context.DrawFigures(FiguresOf(item), scope.scissor, scope.alpha);

  const Graphic& graphic = *item.graphic;
  const DrawState state{.texture = graphic.texture(), .depthTest = false, .scissor = scope.scissor};
  context.DrawTriangles(graphic.mesh_.vertices, graphic.mesh_.indices, state, item.toWorld,
                        graphic.tint() * kWhite.WithAlpha(scope.alpha));
}

}  // namespace platform
