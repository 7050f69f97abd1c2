#pragma once

#include <functional>
#include <vector>

#include "framework/vocabulary.h"

// Lays out its object's children on a grid, when asked to.
class MyGrid : public Component {
 public:
  enum class Arrangement { Horizontal, Vertical, CellSnap, Zdepth };
  enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom, Zdepth };
  enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
  using Children = std::vector<Ref<Transform>>;
  // Whether the first comes before the second.
  using Order = std::function<bool(const Transform&, const Transform&)>;

  static void Describe(Type<MyGrid>& type);

  static bool SortByName(const Transform& a, const Transform& b);
  static bool Inv_SortByName(const Transform& a, const Transform& b) { return SortByName(b, a); }
  // From left to right, from top to bottom, and from far to near.
  static bool SortHorizontal(const Transform& a, const Transform& b);
  static bool SortVertical(const Transform& a, const Transform& b);
  static bool SortZDepth(const Transform& a, const Transform& b);

  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  bool isInverseSorting = false;
  // The point of the block that sits at the grid's origin.
  Pivot pivot = Pivot::TopLeft;
  // 0 for one unbroken line.
  int maxPerLine = 0;
  float cellWidth = 200;
  float cellHeight = 200;
  float cellZDepth = 100;
  bool hideInactive = false;
  // The next layout clears it, and turns `Sorting::None` into `Alphabetic`.
  bool sorted = false;
  Callback<> onReposition;
  Order onCustomSort;

  virtual void Reposition();
  // Lays out in the next `Update`.
  void set_repositionNow(bool now);

  // In layout order.
  Children GetChildList();
  // None past the end.
  Ref<Transform> GetChild(int index);
  // -1 for one that takes no part.
  int GetIndex(Ref<Transform> child);
  void AddChild(Ref<Transform> child);
  // The grid keeps its own order, whatever `sort` says.
  void AddChild(Ref<Transform> child, bool /*sort*/) { AddChild(child); }
  // Lays out the others without it. It stays a child.
  bool RemoveChild(Ref<Transform> child);

  void Awake() override { set_enabled(false); }
  void Update() override;

 protected:
  // `Sorting::Custom` without `onCustomSort`.
  virtual void Sort(Children& /*list*/) {}
  virtual void ResetPosition(const Children& list);

 private:
  void ApplySorting(Children& list);
  Vector3 CellPosition(Vector3 current, int index, int column, int row) const;
};
