#pragma once

#include "platform/scene/component.h"

namespace platform {

// What an object asks for along one axis. A negative value leaves that answer to its other components.
struct LayoutSize {
  float min = -1;
  float preferred = -1;
  // Its share of the room that is left over.
  float flexible = -1;
};

// A component that has a say in its object's size. An axis is 0 for x and 1 for y. Widths are settled before heights
// are asked for, so a height may depend on the rectangle's width.
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual LayoutSize Measure(int axis) = 0;
  // The highest priority that answers decides; among equals, the largest answer.
  virtual int layoutPriority() const { return 0; }
};

// A component that sizes its own rectangle, or places its children.
class LayoutController : public Component {
 public:
  static void Describe(Type<LayoutController>& type);

  virtual void Arrange(int axis) = 0;
  // Those that size their own rectangle go first.
  virtual bool arrangesChildren() const = 0;
  // Call it after changing a field.
  void MarkDirty();

  void OnLoaded() override;
  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
  void OnFieldChanged() override { MarkDirty(); }
  void OnChildrenChanged() override { MarkDirty(); }
};

// Overrides what the object's other components ask for.
class LayoutElement final : public Component, public LayoutSource {
 public:
  static void Describe(Type<LayoutElement>& type);

  // Call `layout::MarkDirty` after changing one.
  Vector2 min{-1};
  Vector2 preferred{-1};
  Vector2 flexible{-1};
  // The parent's layout leaves the object alone.
  bool ignoreLayout = false;

  LayoutSize Measure(int axis) override { return {min[axis], preferred[axis], flexible[axis]}; }
  int layoutPriority() const override { return 1; }

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFieldChanged() override;
};

// Gives its rectangle the preferred size.
class SizeFitter final : public LayoutController {
 public:
  static void Describe(Type<SizeFitter>& type);

  bool width = false;
  bool height = false;

  bool Fits(int axis) const { return axis == 0 ? width : height; }
  void Arrange(int axis) override;
  bool arrangesChildren() const override { return false; }
};

namespace layout {

// The object's answer, with nothing negative. Where no component prefers a length, that is the minimum.
LayoutSize Measure(const SceneObject& object, int axis);
// Has the layouts that the object's size matters to redone before the next drawing. Cheap where there are none.
void MarkDirty(const SceneObject& object);
// Fits the canvases to the window and redoes what is marked. The engine calls it each frame; call it to read the
// results sooner.
void UpdateNow();

}  // namespace layout

}  // namespace platform
