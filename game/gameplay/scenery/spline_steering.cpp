/*
 * Sends spline followers along a prepared sequence of routes at a junction.
 * `MySplineConnectSelector` looks for an item on the point of arrival and takes the next entry
 * from that item's group. The index belongs to the group, so arrivals at any of its items advance
 * the same sequence, and the arrow is moved to the entry that comes next.
 */
#include "game/gameplay/scenery/spline_steering.h"

#include <cmath>

#include "platform/scene/scene_object.h"

namespace {

// From +X, counter-clockwise.
float ArrowAngle(const MyConnectionInfo& entry) {
  const Ref<SplinePoint> next = entry.segment ? entry.segment->Neighbour(entry.direction) : Ref<SplinePoint>();
  if (!next) return 0;
  const Vector3 way = next->transform().position() - entry.segment->transform().position();
  // `hypot` is never negative, so this lies between 0 and 180, and the sign of y picks the half: a
  // way of (0, -3, 0) gives 90 here and 270 in the end.
  const float angle = std::atan2(std::hypot(way.y, way.z), way.x) * kRadiansToDegrees;
  return way.y < 0 ? 360 - angle : angle;
}

}  // namespace

void MyConnectionInfo::Describe(Type<MyConnectionInfo>& type) {
  type.Field("direction", &MyConnectionInfo::direction).Field("segment", &MyConnectionInfo::segment);
}

void MyConnectGroup::Describe(Type<MyConnectGroup>& type) {
  type.Base<Component>()
      .Field("curIndex", &MyConnectGroup::curIndex)
      .Field("lSequence", &MyConnectGroup::lSequence)
      .Field("directionArrow", &MyConnectGroup::directionArrow)
      .Field("tweenTime", &MyConnectGroup::tweenTime)
      .Field("isLoop", &MyConnectGroup::isLoop);
}

void MyConnectGroup::Awake() {
  if (directionArrow) directionArrow->object().SetActive(!lSequence.empty());
  curIndex = 0;
  SetArrow();
}

MyConnectionInfo MyConnectGroup::GeNextSegment(Ref<MySplineConnectItem> /*item*/) {
  if (lSequence.empty()) return {};
  // Copied before the index moves on, because `SetArrow` must already show the entry after this
  // one.
  const MyConnectionInfo entry = lSequence.at(curIndex);
  if (++curIndex == std::ssize(lSequence)) {
    curIndex = 0;
    // Only the arrow goes away after the last entry. The sequence still starts again from the
    // first.
    if (directionArrow && !isLoop) directionArrow->object().SetActive(false);
  }
  SetArrow();
  return entry;
}

void MyConnectGroup::SetArrow() {
  if (!directionArrow || lSequence.empty()) return;
  const MyConnectionInfo& entry = lSequence.at(curIndex);
  // An entry without a segment leaves the arrow where it is and turns it to 0.
  if (entry.segment) directionArrow->set_position(entry.segment->transform().position());
  // Ends a turn still under way, so that two tweens do not compete for the rotation.
  turn_.Kill();
  turn_ = tween::Rotate(directionArrow, {0, 0, ArrowAngle(entry)}, tweenTime);
}

void MySplineConnectItem::Describe(Type<MySplineConnectItem>& type) {
  type.Base<Component>()
      .Field("group", &MySplineConnectItem::group)
      .Action("SetSegment", &MySplineConnectItem::SetSegment);
}

void MySplineConnectItem::OnLoaded() {
  if (!group || !GetComponent<SplinePoint>()) throw ContentError("MySplineConnectItem needs a group and a SplinePoint");
}

void MySplineConnectItem::SetSegment(SplineDirection direction) {
  group->lSequence.push_back({direction, GetComponent<SplinePoint>()});
}

void MySplineConnectSelector::Describe(Type<MySplineConnectSelector>& type) { type.Base<SplineSelector>(); }

SplineRoute MySplineConnectSelector::Select(SplineRoute arrival) {
  if (const Ref<MySplineConnectItem> item = arrival.point->GetComponent<MySplineConnectItem>()) {
    const MyConnectionInfo entry = item->group->GeNextSegment(item);
    // An entry without a segment has still used up its turn in the group when the usual rule takes
    // over.
    if (entry.segment) return {entry.segment, entry.direction};
  }
  return FollowUp(arrival);
}
