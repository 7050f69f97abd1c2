#pragma once

#include <any>
#include <map>
#include <optional>
#include <vector>

#include "framework/runtime/behaviour.h"
#include "platform/ui/pointer_events.h"

namespace Ondrix::UI {

class VirtualizedScroll;

// The view of one row.
class VirtualizedScrollItem : public Behaviour {
 public:
  static void Describe(Type<VirtualizedScrollItem>& type);

  Ref<VirtualizedScroll> scroll;

  virtual void UpdateInfo(const std::any& info) = 0;
  // The data of all rows, or nothing while there is none to be had.
  virtual std::optional<std::vector<std::any>> SourceProvider() = 0;
};

// A view that passes over data of any other type than `Info`.
template <class Info>
class VirtualizedScrollItemOf : public VirtualizedScrollItem {
 public:
  virtual void UpdateInfo(const Info& info) = 0;

  void UpdateInfo(const std::any& info) final {
    if (const Info* typed = std::any_cast<Info>(&info)) UpdateInfo(*typed);
  }
};

// A vertical list of any length that has views only for the rows in sight. They are copies of the first view under it.
class VirtualizedScroll final : public Behaviour, public DragHandler {
 public:
  struct Padding {
    static void Describe(Type<Padding>& type);

    int left = 0, right = 0, top = 0, bottom = 0;
  };

  static void Describe(Type<VirtualizedScroll>& type);

  // How fast a flick dies away, per second. At 0 the list stops as the finger lifts.
  float friction = 0.5f;
  float itemHeight = 50;
  float spacing = 10;
  Padding padding;

  // From the top, in canvas units.
  float position() const { return position_; }

  void ProvideSource(std::vector<std::any> list);
  // Asks the views' source for the data again.
  void Refresh();
  // Scrolls by `deltaY`, and lays the rows out.
  void UpdateChilds(float deltaY);

  void Initialize() override;
  void OnDisable() override { infos_.reset(); }

  void OnBeginDrag(const PointerEvent& /*event*/) override { inertia_.Stop(); }
  void OnDrag(const PointerEvent& event) override { UpdateChilds(Movement(event)); }
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void SetInfos(std::optional<std::vector<std::any>> infos);
  void SetupItem(VirtualizedScrollItem& view);
  Ref<VirtualizedScrollItem> TakeSpareView();
  void ShowRow(int index, float width);
  float Movement(const PointerEvent& event) const;
  Routine Inertia(float velocity);

  float position_ = 0;
  // By the index of the row that each showed last.
  std::map<int, Ref<VirtualizedScrollItem>> childs_;
  std::optional<std::vector<std::any>> infos_;
  // Whether the views in sight still show an earlier list.
  bool isStale_ = false;
  Ref<VirtualizedScrollItem> originalItem_;
  RoutineHandle inertia_;
};

}  // namespace Ondrix::UI
