/*
 * Measures and places the children of rows, columns and grids. The layout pass calls `Arrange` for
 * x and then for y; each call collects the children afresh, works out a cell for each and ends in
 * `PlaceChild`. `Measure` reports what the same children need, so that an outer group or a fitter
 * can size this one. Linear layouts ask their children for sizes, while a grid imposes its own.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace platform {
namespace {

// A disabled `LayoutElement` does not exempt its object.
bool TakesPart(const SceneObject& child) {
  const Ref<LayoutElement> element = child.GetComponent<LayoutElement>();
  return child.activeSelf() && !(element && element->enabled() && element->ignoreLayout);
}

// Such a child sets its own length on this axis, so the group must leave that length alone.
bool FitsItself(const UiRect& child, int axis) {
  const Ref<SizeFitter> fitter = child.GetComponent<SizeFitter>();
  return fitter && fitter->enabled() && fitter->Fits(axis);
}

}  // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Base<LayoutController>().Field("padding", &LayoutGroup::padding).Field("align", &LayoutGroup::align);
}

// `Measure` and `Arrange` refill the same vector, so a reference held across another of these
// calls on this group sees its contents replaced.
const std::vector<Ref<UiRect>>& LayoutGroup::CollectChildren() {
  children_.clear();
  for (const Ref<Transform>& child : transform().children()) {
    const Ref<UiRect> rect = child->GetComponent<UiRect>();
    if (rect && TakesPart(child->object())) children_.push_back(rect);
  }
  return children_;
}

// Negative when the padding is longer than the rectangle.
float LayoutGroup::Room(int axis) const { return UiRect::Of(object()).rect().size()[axis] - PaddingAlong(axis); }

// Anchored to the parent's top left corner, the position is that of the pivot, with y running
// downwards as negative. With padding 10, start 20, length 100 and a central pivot, x becomes 80
// and y becomes -80. The other axis keeps its position.
void LayoutGroup::PlaceChild(UiRect& child, int axis, float start, float length) const {
  child.set_anchors({{0, 1}, {0, 1}});
  child.SetLength(axis, length);
  Vector2 position = child.position();
  position[axis] =
      axis == 0 ? padding.x + start + length * child.pivot().x : -padding.w - start - length * (1 - child.pivot().y);
  child.set_position(position);
}

void LinearLayout::Describe(Type<LinearLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("spacing", &LinearLayout::spacing)
      .Field("controlWidth", &LinearLayout::controlWidth)
      .Field("controlHeight", &LinearLayout::controlHeight)
      .Field("expandWidth", &LinearLayout::expandWidth)
      .Field("expandHeight", &LinearLayout::expandHeight);
}

// Lengths add up along the main axis; across it the largest counts.
LayoutSize LinearLayout::Measure(int axis) {
  const bool isAlong = axis == mainAxis_;
  const auto combine = [isAlong](float& total, float part) { total = isAlong ? total + part : std::max(total, part); };
  const auto& children = CollectChildren();
  LayoutSize total{0, 0, 0};
  for (const Ref<UiRect>& child : children) {
    const LayoutSize size = SizeOf(*child, axis);
    combine(total.min, size.min);
    combine(total.preferred, size.preferred);
    combine(total.flexible, size.flexible);
  }
  // Three children of 100 with spacing 10 and padding of 5 at both ends prefer 330. The check for
  // no children matters because the unsigned count minus one would wrap round.
  const float gaps = PaddingAlong(axis) + (isAlong && !children.empty() ? spacing * (children.size() - 1) : 0);
  return {total.min + gaps, total.preferred + gaps, total.flexible};
}

void LinearLayout::Arrange(int axis) { axis == mainAxis_ ? ArrangeAlong(axis) : ArrangeAcross(axis); }

bool LinearLayout::Controls(const UiRect& child, int axis) const {
  return (axis == 0 ? controlWidth : controlHeight) && !FitsItself(child, axis);
}

// A child that is not controlled reports one length as both minimum and preferred, so it is never
// squeezed.
LayoutSize LinearLayout::SizeOf(const UiRect& child, int axis) const {
  LayoutSize size;
  if (Controls(child, axis)) {
    size = layout::Measure(child.object(), axis);
  } else {
    // A fitter runs only after its parent has been arranged, so the child's present length may be
    // stale and its preferred one is used.
    const float length = FitsItself(child, axis) ? layout::Measure(child.object(), axis).preferred : child.size()[axis];
    size = {length, length, 0};
  }
  // This also widens the cell of an uncontrolled child, though not the child itself.
  if (size.flexible == 0 && (axis == 0 ? expandWidth : expandHeight)) size.flexible = 1;
  return size;
}

// Only a controlled, flexible child fills its cell; others stop at their preferred length. In a
// cell of 150, a child that prefers 100 and is centred starts 25 in. A child whose minimum exceeds
// the cell overflows it.
void LinearLayout::PlaceInCell(UiRect& child, int axis, float start, float cell, LayoutSize size) const {
  const float longest = Controls(child, axis) && size.flexible > 0 ? cell : size.preferred;
  const float length = std::max(size.min, std::min(cell, longest));
  PlaceChild(child, axis, start + (cell - length) * Lead(axis), length);
}

void LinearLayout::ArrangeAlong(int axis) {
  const LayoutSize total = Measure(axis);
  // The totals include the padding, so it is added back here before they are compared.
  const float length = Room(axis) + PaddingAlong(axis);
  const float spare = std::max(0.0f, length - total.preferred);
  // Too little room takes the same share from what each child prefers beyond its minimum.
  const float comfort = InverseLerp(total.min, total.preferred, length);
  // With 100 to spare and flexible values 1 and 3, the children gain 25 and 75.
  const float sharePerFlexible = total.flexible > 0 ? spare / total.flexible : 0;

  // Flexible children use up the spare room, which leaves nothing to align.
  float start = total.flexible > 0 ? 0 : spare * Lead(axis);
  for (const Ref<UiRect>& child : CollectChildren()) {
    const LayoutSize size = SizeOf(*child, axis);
    const float cell = Lerp(size.min, size.preferred, comfort) + size.flexible * sharePerFlexible;
    PlaceInCell(*child, axis, start, cell, size);
    start += cell + spacing;
  }
}

// The whole room is the cell of each child, so each is aligned on its own.
void LinearLayout::ArrangeAcross(int axis) {
  for (const Ref<UiRect>& child : CollectChildren()) PlaceInCell(*child, axis, 0, Room(axis), SizeOf(*child, axis));
}

void RowLayout::Describe(Type<RowLayout>& type) { type.Base<LinearLayout>(); }

void ColumnLayout::Describe(Type<ColumnLayout>& type) { type.Base<LinearLayout>(); }

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns);
}

// The row count depends on the width, which is settled by the time heights are measured. With free
// columns the minimum width is a single column, so an outer layout may narrow the grid.
LayoutSize GridLayout::Measure(int axis) {
  const float length = Extent(axis, static_cast<int>(CollectChildren().size())) + PaddingAlong(axis);
  const bool canWrap = axis == 0 && columns <= 0;
  return {canWrap ? Extent(axis, 1) + PaddingAlong(axis) : length, length};
}

void GridLayout::Arrange(int axis) {
  const auto& children = CollectChildren();
  const int count = static_cast<int>(children.size()), perRow = ColumnCount();
  // The block is aligned as a whole, so a short last row starts at the same left edge. An
  // overflowing block starts at the padding.
  const float start = std::max(0.0f, Room(axis) - Extent(axis, count)) * Lead(axis);
  for (int index = 0; index < count; ++index) {
    // With 3 columns, index 4 lands in column 1 of row 1.
    const int cell = axis == 0 ? index % perRow : index / perRow;
    PlaceChild(*children[index], axis, start + cell * (cellSize + spacing)[axis], cellSize[axis]);
  }
}

// Each column but the last needs a gap, so one spacing is added to the room: 320 with cells of 100
// and spacing 10 gives 330 / 110, or 3. The result is at least 1 because callers divide by it.
int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  // The slack keeps an exact fit from being lost to rounding.
  return std::max(1, static_cast<int>((Room(0) + spacing.x + 0.01f) / std::max(1.0f, cellSize.x + spacing.x)));
}

// Rows round up: 5 children in 3 columns make 2 rows, or 210 with cells of 100 and spacing 10. No
// children give 0, not a negative spacing.
float GridLayout::Extent(int axis, int childCount) const {
  const int perRow = ColumnCount();
  const int cells = axis == 0 ? std::min(childCount, perRow) : (childCount + perRow - 1) / perRow;
  return std::max(0.0f, cells * (cellSize + spacing)[axis] - spacing[axis]);
}

}  // namespace platform
