#pragma once

#include <vector>

#include "framework/vocabulary.h"
#include "platform/animation/tween.h"
#include "platform/spline/spline_follower.h"

class MySplineConnectItem;

struct MyConnectionInfo {
  static void Describe(Type<MyConnectionInfo>& type);

  SplineDirection direction = SplineDirection::Forward;
  Ref<SplinePoint> segment;
};

// The routes that followers take at a junction, one after the other, with an arrow that points along the next.
class MyConnectGroup : public Component {
 public:
  static void Describe(Type<MyConnectGroup>& type);

  int curIndex = 0;
  std::vector<MyConnectionInfo> lSequence;
  // Optional. It points along its +X, and turns about Z.
  Ref<Transform> directionArrow;
  float tweenTime = 1;
  // Whether the arrow stays when the sequence starts again.
  bool isLoop = false;

  // An empty sequence gives an entry without a segment.
  MyConnectionInfo GeNextSegment(Ref<MySplineConnectItem> item);
  void SetArrow();

  void Awake() override;
  void OnDestroy() override { turn_.Kill(); }

 private:
  Tween turn_;
};

// Makes the control point beside it part of a group's junction.
class MySplineConnectItem : public Component {
 public:
  static void Describe(Type<MySplineConnectItem>& type);

  Ref<MyConnectGroup> group;

  // For authoring: appends this point to the group's sequence.
  void SetSegment(SplineDirection direction);

  void OnLoaded() override;
};

// Follows a group's sequence where there is one, and the usual rule elsewhere.
class MySplineConnectSelector : public SplineSelector {
 public:
  static void Describe(Type<MySplineConnectSelector>& type);

  SplineRoute Select(SplineRoute arrival) override;
};
