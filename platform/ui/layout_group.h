#pragma once

#include <vector>

#include "platform/ui/anchors.h"
#include "platform/ui/layout.h"

namespace platform {

class UiRect;

// Places its active children, from the left and from the top. It takes over their anchors and positions.
class LayoutGroup : public LayoutController, public LayoutSource {
 public:
  static void Describe(Type<LayoutGroup>& type);

  // Left, bottom, right and top.
  Vector4 padding{0};
  // Where the children stand when they leave room.
  Anchors align;

  bool arrangesChildren() const override { return true; }

 protected:
  // Valid until the next call.
  const std::vector<Ref<UiRect>>& CollectChildren();
  float PaddingAlong(int axis) const { return padding[axis] + padding[axis + 2]; }
  // The rectangle's length inside the padding.
  float Room(int axis) const;
  // The share of spare room that comes before the children.
  float Lead(int axis) const { return axis == 0 ? align.middle().x : 1 - align.middle().y; }
  // `start` counts from inside the left or the top padding.
  void PlaceChild(UiRect& child, int axis, float start, float length) const;

 private:
  std::vector<Ref<UiRect>> children_;
};

// Children side by side along one axis.
class LinearLayout : public LayoutGroup {
 public:
  static void Describe(Type<LinearLayout>& type);

  float spacing = 0;
  // Whether children get the length that they ask for, instead of keeping their own.
  bool controlWidth = false;
  bool controlHeight = false;
  // Whether children share the spare room. One whose length is not controlled is aligned within its share.
  bool expandWidth = false;
  bool expandHeight = false;

  LayoutSize Measure(int axis) override;
  void Arrange(int axis) override;

 protected:
  explicit LinearLayout(int mainAxis) : mainAxis_(mainAxis) {}

 private:
  bool Controls(const UiRect& child, int axis) const;
  LayoutSize SizeOf(const UiRect& child, int axis) const;
  void PlaceInCell(UiRect& child, int axis, float start, float cell, LayoutSize size) const;
  void ArrangeAlong(int axis);
  void ArrangeAcross(int axis);

  int mainAxis_;
};

class RowLayout final : public LinearLayout {
 public:
  static void Describe(Type<RowLayout>& type);

  RowLayout() : LinearLayout(0) {}
};

class ColumnLayout final : public LinearLayout {
 public:
  static void Describe(Type<ColumnLayout>& type);

  ColumnLayout() : LinearLayout(1) {}
};

// Children of one size, row by row.
class GridLayout final : public LayoutGroup {
 public:
  static void Describe(Type<GridLayout>& type);

  Vector2 cellSize{100};
  Vector2 spacing{0};
  // 0 for as many as fit.
  int columns = 0;

  LayoutSize Measure(int axis) override;
  void Arrange(int axis) override;

 private:
  int ColumnCount() const;
  float Extent(int axis, int childCount) const;
};

}  // namespace platform
