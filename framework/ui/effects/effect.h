#pragma once

#include "framework/vocabulary.h"
#include "platform/scene/transform.h"

namespace platform {
class TrailRenderer;
}

class ContentAnimator;
class ContentSound;

// Plays once, before its first frame, at its parent's origin, and destroys its object when it is complete.
class IEffect : public Component {
 public:
  static void Describe(Type<IEffect>& type);

  Event<> OnBeforeKill;

  // What is moved to the origin: the object's own transform, unless it is given another.
  Transform& transform() const { return _mTrans ? *_mTrans : Component::transform(); }
  void set_transform(Ref<Transform> transform) { _mTrans = transform; }

  // Only the first call counts.
  void Play();
  Routine KillTimer();

  virtual bool IsComplete() const = 0;
  virtual void Launch() = 0;
  virtual void BeforeLauch() = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

 protected:
  // Those on its object; any may be missing.
  Ref<ContentSound> sound;
  Ref<ContentAnimator> animator;
  Ref<TrailRenderer> trail;

 private:
  Ref<Transform> _mTrans;
  bool isStarted_ = false;
};
