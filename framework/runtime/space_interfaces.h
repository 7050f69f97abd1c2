#pragma once

#include <functional>

#include "framework/vocabulary.h"

namespace Ondrix::Jobs {
class JobList;
}

namespace Ondrix::Controls {

enum class ControlMode { None, ShipSelected };

class IClickable {
 public:
  virtual ~IClickable() = default;

  virtual Vector2 position() const = 0;
  virtual void OnClick(ControlMode mode) = 0;
  virtual bool IsAvaliableForClick(ControlMode mode) const = 0;
};

}  // namespace Ondrix::Controls

namespace Ondrix::Spaces {

// What entities and jobs need of a 2D world. A space is an `Object`, and the argument of this type in its context.
class ISpace {
 public:
  virtual ~ISpace() = default;

  virtual const Jobs::JobList& jobs() const = 0;
  virtual void AddClickable(Ref<Controls::IClickable> clickable) = 0;
  virtual void RemoveClickable(Ref<Controls::IClickable> clickable) = 0;
  // Offers the entities that are in the space, and then each that is added, until `catcher` accepts one.
  virtual void CatchEntity(std::function<bool(Ref<Object>)> catcher) = 0;
};

// An entity that has a place in its space.
class IPhysicalItem {
 public:
  virtual ~IPhysicalItem() = default;

  virtual Vector2 position() const = 0;
};

}  // namespace Ondrix::Spaces
