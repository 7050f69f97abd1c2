#pragma once

#include <functional>
#include <vector>

#include "framework/vocabulary.h"

namespace Ondrix::Controls {

enum class ControlMode { None, ShipSelected };

// Something in a 2D world that a tap can reach. Its class is also an `Object`.
class IClickable {
 public:
  virtual ~IClickable() = default;

  virtual Vector2 position() const = 0;
  virtual void OnClick(ControlMode mode) = 0;
  virtual bool IsAvaliableForClick(ControlMode mode) const = 0;
};

// The clickable things of a world, found by their place.
class Clickables {
 public:
  // Once each.
  void Set(Ref<IClickable> item);
  void Remove(Ref<IClickable> item);
  // Drops those that are gone; those that are only unavailable stay.
  void Vacuum();

  // Clicks the nearest available one within a tenth of `camSize`, the boundary included. Of two at the same distance
  // the one that came first wins.
  void Click(Vector2 position, float camSize);
  // The one that `Click` would choose among the `C`s, unclicked.
  template <class C>
  Ref<C> Cast(Vector2 position, float camSize) const {
    return Nearest(position, camSize, [](const Ref<IClickable>& item) { return static_cast<bool>(item.As<C>()); })
        .template As<C>();
  }

  std::vector<Ref<IClickable>> all;
  // Nothing here changes it.
  ControlMode controlMode = ControlMode::None;

 private:
  Ref<IClickable> Nearest(Vector2 position, float camSize,
                          const std::function<bool(const Ref<IClickable>&)>& filter) const;
};

// A clickable that stands where a transform is.
class TransformClickable final : public Object, public IClickable {
 public:
  TransformClickable(Ref<Transform> transform, Callback<ControlMode> onClick)
      : transform(transform), onClick(std::move(onClick)) {}

  // That of the transform in the world. A destroyed one is never available.
  Vector2 position() const override;
  void OnClick(ControlMode mode) override { onClick(mode); }
  bool IsAvaliableForClick(ControlMode mode) const override;

  const Ref<Transform> transform;
  // Without one it is always available.
  std::function<bool(ControlMode)> isAvaliableForClick;
  Callback<ControlMode> onClick;
};

}  // namespace Ondrix::Controls
