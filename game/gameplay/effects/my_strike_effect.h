#pragma once

#include <string>
#include <vector>

#include "framework/ui/audio/sounded.h"
#include "framework/ui/clips/content_animator.h"
#include "game/gameplay/effects/my_ieffect.h"
#include "platform/animation/ease.h"

// Flies to a point in x and y. Setting off is "OnAwake" and arriving is "OnDeath": each plays the sound and the clip
// of that name, and leaves the child of that name behind.
class MyStrikeEffect : public MyIEffect, public ISounded, public IAnimated {
 public:
  static void Describe(Type<MyStrikeEffect>& type);

  // Add to it before `Play`. Its listeners serve for one flight.
  Event<> onReach;
  Ref<Transform> target;
  Vector3 startPos;
  Vector3 targetPosition;
  // Where it stood when it set off.
  Vector3 startPosition;
  float tweenTime = 0;
  Ease tweenType = Ease::Unset;

  // World positions. An unset ease gives a random one.
  void SetTarget(Vector3 start, Vector3 end, float seconds, Ease ease = Ease::Unset);
  void SetTweenInfo(Ref<Transform> start, Ref<Transform> end, float seconds, Ease ease);

  bool IsComplete() const override { return isComplete_; }
  void DespawnItem() override;
  std::vector<std::string> GetSoundNames() const override;
  std::vector<std::string> GetAnimationNames() const override { return GetSoundNames(); }

  void OnDisable() override;

 protected:
  MyStrikeEffect() = default;

  void BeforeLauch() override { isComplete_ = false; }
  void Launch() override { StartRoutine(Fly()); }
  // What is waited for after the arrival.
  virtual Routine Death() { return {}; }

 private:
  Routine Fly();
  Routine BeforeLogic(Vector3 start);
  void RunFlightTween(Callback<> action);
  void Announce(const std::string& moment);
  void LeaveBehind(const std::string& childName);

  bool isComplete_ = false;
};

// A flight that lets its trail fade before it ends.
class MyNodeEffect : public MyStrikeEffect {
 public:
  static void Describe(Type<MyNodeEffect>& type);

  // The start is moved at random by up to this much in x and y, in the parent's units, so that a handful spreads out.
  Vector3 offsetRange;

 protected:
  void BeforeLauch() override;
  Routine Death() override;
};
