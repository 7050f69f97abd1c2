/*
 * Sets the local positions of an object's children in rows, columns, snapped cells or depth steps.
 * `GetChildList` decides who takes part and in which order, and `ResetPosition` turns that order
 * into positions, so `Reposition`, `AddChild` and `RemoveChild` are the same two steps with small
 * differences. The component's enabled flag serves as the pending request: `Awake` clears it,
 * `set_repositionNow` sets it, and `Update` lays out once and clears it again.
 */
#include "game/gameplay/scenery/my_grid.h"

#include <algorithm>
#include <cmath>

#include "platform/data/strings.h"
#include "platform/scene/scene_object.h"

namespace {

// Equal children keep their order among the siblings.
void SortBy(MyGrid::Children& list, const MyGrid::Order& isBefore) {
  // `std::ranges::sort` is not stable, so the sibling index has to settle ties explicitly.
  std::ranges::sort(list, [&](Ref<Transform> a, Ref<Transform> b) {
    return isBefore(*a, *b) || (!isBefore(*b, *a) && a->siblingIndex() < b->siblingIndex());
  });
}

// Halves go to the even multiple.
float Snap(float value, float cell) { return cell > 0 ? std::nearbyint(value / cell) * cell : value; }

// In fractions of the block, from its top left corner.
Vector2 PivotFraction(MyGrid::Pivot pivot) {
  // Relies on the enumerators running row by row, three to a row: `Right` is 5, so column 2 and
  // row 1, which gives (1, 0.5).
  const int index = static_cast<int>(pivot);
  return Vector2(index % 3, index / 3) / 2.0f;
}

}  // namespace

void MyGrid::Describe(Type<MyGrid>& type) {
  type.Base<Component>()
      .Field("arrangement", &MyGrid::arrangement)
      .Field("sorting", &MyGrid::sorting)
      .Field("isInverseSorting", &MyGrid::isInverseSorting)
      .Field("pivot", &MyGrid::pivot)
      .Field("maxPerLine", &MyGrid::maxPerLine)
      .Field("cellWidth", &MyGrid::cellWidth)
      .Field("cellHeight", &MyGrid::cellHeight)
      .Field("cellZDepth", &MyGrid::cellZDepth)
      .Field("hideInactive", &MyGrid::hideInactive)
      .Field("sorted", &MyGrid::sorted)
      .Action("Reposition", &MyGrid::Reposition);
}

bool MyGrid::SortByName(const Transform& a, const Transform& b) {
  return strings::CompareNames(a.name(), b.name()) < 0;
}

bool MyGrid::SortHorizontal(const Transform& a, const Transform& b) {
  return a.localPosition().x < b.localPosition().x;
}

bool MyGrid::SortVertical(const Transform& a, const Transform& b) { return a.localPosition().y > b.localPosition().y; }

bool MyGrid::SortZDepth(const Transform& a, const Transform& b) { return a.localPosition().z > b.localPosition().z; }

void MyGrid::Reposition() {
  // The change to `Alphabetic` is lasting: later layouts sort by name too, although `sorted` is
  // already cleared.
  if (std::exchange(sorted, false) && sorting == Sorting::None) sorting = Sorting::Alphabetic;
  ResetPosition(GetChildList());
  onReposition();
}

void MyGrid::set_repositionNow(bool now) {
  if (now) set_enabled(true);
}

MyGrid::Children MyGrid::GetChildList() {
  Children list = transform().children();
  if (hideInactive) std::erase_if(list, [](Ref<Transform> child) { return !child->object().activeSelf(); });
  // In `CellSnap` a child's cell comes from where it already is, so its place in the list does not
  // matter.
  if (arrangement != Arrangement::CellSnap) ApplySorting(list);
  // Applies without any sorting too, and then reverses the children's own order. Ties are reversed
  // with the rest.
  if (isInverseSorting) std::ranges::reverse(list);
  return list;
}

Ref<Transform> MyGrid::GetChild(int index) {
  // The list is built afresh on each call, so an index holds only until the children, their names
  // or their positions change.
  const Children list = GetChildList();
  return index >= 0 && index < std::ssize(list) ? list[index] : Ref<Transform>();
}

int MyGrid::GetIndex(Ref<Transform> child) {
  const Children list = GetChildList();
  const auto found = std::ranges::find(list, child);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void MyGrid::AddChild(Ref<Transform> child) {
  child->SetParent(transform());
  ResetPosition(GetChildList());
}

bool MyGrid::RemoveChild(Ref<Transform> child) {
  // A child that `hideInactive` leaves out is not found here, so the call returns false and moves
  // nothing.
  Children list = GetChildList();
  if (std::erase(list, child) == 0) return false;
  ResetPosition(list);
  return true;
}

void MyGrid::Update() {
  Reposition();
  set_enabled(false);
}

void MyGrid::ResetPosition(const Children& list) {
  // Without this, `perLine` would be 0 and the division for `lastRow` would fail.
  if (list.empty()) return;
  const int count = static_cast<int>(list.size());
  // Capped at the count so that the pivot measures only occupied columns: 3 children with a limit
  // of 10 span 3 columns.
  const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
  const int lastColumn = perLine - 1;
  const int lastRow = (count - 1) / perLine;
  const Vector2 span =
      arrangement == Arrangement::Horizontal ? Vector2(lastColumn, lastRow) : Vector2(lastRow, lastColumn);
  // With 7 children, 3 to a line, cells of 200 and `Center`, the span is (2, 2) and the origin
  // (200, -200), so the first child lands at (-200, 200).
  const Vector3 origin(Vector2(cellWidth, -cellHeight) * span * PivotFraction(pivot), 0);

  for (int index = 0; index < count; ++index) {
    Transform& child = *list[index];
    child.set_localPosition(CellPosition(child.localPosition(), index, index % perLine, index / perLine) - origin);
  }
}

void MyGrid::ApplySorting(Children& list) {
  switch (sorting) {
    case Sorting::None: return;
    case Sorting::Alphabetic: return SortBy(list, SortByName);
    case Sorting::Horizontal: return SortBy(list, SortHorizontal);
    case Sorting::Vertical: return SortBy(list, SortVertical);
    case Sorting::Zdepth: return SortBy(list, SortZDepth);
    case Sorting::Custom: return onCustomSort ? SortBy(list, onCustomSort) : Sort(list);
  }
}

Vector3 MyGrid::CellPosition(Vector3 current, int index, int column, int row) const {
  switch (arrangement) {
    case Arrangement::Horizontal: return {cellWidth * column, -cellHeight * row, current.z};
    // Here `column` counts downwards: with 3 to a line, index 5 has column 2 and row 1, which
    // gives x 200 and y -400 for cells of 200.
    case Arrangement::Vertical: return {cellWidth * row, -cellHeight * column, current.z};
    case Arrangement::CellSnap: return {Snap(current.x, cellWidth), Snap(current.y, cellHeight), current.z};
    // Takes the running index, so line breaks do not affect the depth.
    case Arrangement::Zdepth: return {current.x, current.y, cellZDepth * index};
  }
  return current;
}
