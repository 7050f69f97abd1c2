/*
 * Lays out a long list with a few reused row views. `UpdateChilds` is the centre: drags, inertia
 * and new data all pass through it, and it fetches the data if needed, clamps the position, shows
 * the rows in range and hides the others. Hidden views stay in `childs_` as spares, from which
 * `ShowRow` serves later rows before it copies the first view. Nothing is laid out until
 * `Initialize` has found that view.
 */
#include "framework/ui/widgets/virtualized_scroll.h"

#include <algorithm>
#include <cmath>

#include "platform/content/template.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/ui_rect.h"

namespace Ondrix::UI {
namespace {

// The key of the first view before it has shown a row. No real index is negative, so it can't
// clash with one.
constexpr int kNoRow = -1;
constexpr float kRestSpeed = 1;

}  // namespace

void VirtualizedScrollItem::Describe(Type<VirtualizedScrollItem>& type) {
  type.Base<Behaviour>().State("scroll", &VirtualizedScrollItem::scroll);
}

void VirtualizedScroll::Padding::Describe(Type<Padding>& type) {
  type.Field("left", &Padding::left)
      .Field("right", &Padding::right)
      .Field("top", &Padding::top)
      .Field("bottom", &Padding::bottom);
}

void VirtualizedScroll::Describe(Type<VirtualizedScroll>& type) {
  type.Base<Behaviour>()
      .Field("friction", &VirtualizedScroll::friction)
      .Field("itemHeight", &VirtualizedScroll::itemHeight)
      .Field("spacing", &VirtualizedScroll::spacing)
      .Field("padding", &VirtualizedScroll::padding)
      .State("position", &VirtualizedScroll::position);
}

// A list given before `Initialize` is kept and laid out there. It holds until `Refresh` or
// disabling drops it, after which the source is asked again.
void VirtualizedScroll::ProvideSource(std::vector<std::any> list) {
  SetInfos(std::move(list));
  UpdateChilds(0);
}

void VirtualizedScroll::Refresh() {
  infos_.reset();
  UpdateChilds(0);
}

void VirtualizedScroll::UpdateChilds(float deltaY) {
  if (!originalItem_) return;
  // If the source has nothing yet, the rows stay as they are and the next call asks again.
  if (!infos_) SetInfos(originalItem_->SourceProvider());
  if (!infos_) return;

  const Vector2 size = UiRect::Of(object()).rect().size();
  const int count = static_cast<int>(infos_->size());
  const float step = itemHeight + spacing;
  // Ten rows of 50 with spacing 10 and no padding take 60 * 10 - 10 = 590, as no gap follows the
  // last row.
  const float length = step * count - spacing + padding.top + padding.bottom;
  // The inner `max` keeps the upper bound from going below 0 when the list is shorter than the
  // view, which `clamp` does not allow.
  position_ = std::clamp(position_ + deltaY, 0.0f, std::max(length - size.y, 0.0f));

  // Rounds down rather than towards 0, since top padding can make this negative. `end` is counted
  // from the unclamped value.
  const int first = static_cast<int>(std::floor((position_ - padding.top) / step));
  // The extra row covers one cut off at each edge. With a step of 60, a height of 200 and a
  // position of 170, `first` is 2 and `end` is 2 + 4 + 1 = 7; row 6 starts 190 down and still
  // shows.
  const int end = std::min(count, first + static_cast<int>(std::ceil(size.y / step)) + 1);
  const int begin = std::max(first, 0);
  for (int index = begin; index < end; ++index) ShowRow(index, size.x);
  for (const auto& [index, view] : childs_) {
    if (view && (index < begin || index >= end)) view->set_active(false);
  }
  isStale_ = false;
}

void VirtualizedScroll::Initialize() {
  Behaviour::Initialize();
  // The launch may initialise it a second time.
  if (originalItem_) return;
  originalItem_ = object().GetComponentInChildren<VirtualizedScrollItem>(Inactive::Include);
  if (!originalItem_) return;

  childs_ = {{kNoRow, originalItem_}};
  // Inactive views count as spare, so the first row shown takes this one instead of making a copy.
  originalItem_->set_active(false);
  SetupItem(*originalItem_);
  UpdateChilds(0);
}

void VirtualizedScroll::OnEndDrag(const PointerEvent& event) {
  // Without friction the inertia would never die away, and a frame of no length gives no speed to
  // divide out.
  if (friction > 0 && time::unscaledDelta() > 0) {
    inertia_ = StartRoutine(Inertia(Movement(event) / time::unscaledDelta()));
  }
}

void VirtualizedScroll::SetInfos(std::optional<std::vector<std::any>> infos) {
  infos_ = std::move(infos);
  isStale_ = true;
}

void VirtualizedScroll::SetupItem(VirtualizedScrollItem& view) {
  const Vector2 topLeft(0, 1);
  view.scroll = this;
  view.transform().SetParent(transform());
  UiRect& rect = UiRect::Of(view.object());
  // With anchors and pivot at the top left, `ShowRow` can place rows by their distance from that
  // corner, with y negative further down.
  rect.set_anchors({topLeft, topLeft});
  rect.set_pivot(topLeft);
  view.transform().ResetLocal();
}

// Takes the view out of the map, so that it is no longer listed under its old row. The entry being
// filled is still null and is passed over.
Ref<VirtualizedScrollItem> VirtualizedScroll::TakeSpareView() {
  const auto spare =
      std::ranges::find_if(childs_, [](const auto& entry) { return entry.second && !entry.second->active(); });
  if (spare != childs_.end()) return childs_.extract(spare).mapped();

  const auto copy = Instantiate(originalItem_->object(), transform())->GetComponent<VirtualizedScrollItem>();
  SetupItem(*copy);
  return copy;
}

void VirtualizedScroll::ShowRow(int index, float width) {
  // Stays valid while `TakeSpareView` extracts another entry, because map nodes don't move.
  Ref<VirtualizedScrollItem>& view = childs_[index];
  // One that was out of sight may have missed a new list.
  const bool isCurrent = view && view->active() && !isStale_;
  if (!view) view = TakeSpareView();
  view->set_active(true);
  if (!isCurrent) view->UpdateInfo((*infos_)[index]);

  UiRect& rect = UiRect::Of(view->object());
  rect.set_position({padding.left, position_ - padding.top - (itemHeight + spacing) * index});
  rect.set_size({width - padding.left - padding.right, itemHeight});
}

float VirtualizedScroll::Movement(const PointerEvent& event) const {
  // Converts both ends of the movement, so the result is in the list's own units whatever the
  // canvas scale. Dragging upwards is positive and scrolls further down the list.
  return ui::ScreenToLocal(object(), event.position).y - ui::ScreenToLocal(object(), event.position - event.delta).y;
}

Routine VirtualizedScroll::Inertia(float velocity) {
  while (std::abs(velocity) >= kRestSpeed) {
    UpdateChilds(velocity * time::unscaledDelta());
    // At friction 0.5 and 0.02 seconds a frame, 600 units a second becomes 594. The clamp stops a
    // very long frame from turning the movement round.
    velocity -= velocity * Clamp01(friction * time::unscaledDelta());
    co_yield NextFrame();
  }
}

}  // namespace Ondrix::UI
