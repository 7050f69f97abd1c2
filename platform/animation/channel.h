#pragma once

#include <cstdint>

#include "platform/animation/clip.h"
#include "platform/content/type_info.h"
#include "platform/scene/transform.h"

namespace platform {

// One animated property of one object, shared by every clip that has a track for it. Tracks are sampled into it, and
// then it is written.
class Channel {
 public:
  // `target` is the transform, or the component that has the track's field.
  Channel(Component& target, const ClipTrack& track, bool isRoot);

  bool Serves(const Component& target, const ClipTrack& track) const;
  // Reads the track's keys as this channel's type, and fails on one that does not fit.
  void Prepare(ClipTrack& track) const;

  // Takes the present value as the rest pose, the first time. Binding is too early: the target may still be loading.
  void NoteRest();
  void Sample(const ClipTrack& track, float clipTime, bool isMirrored);
  // Writes what was sampled, and leaves the rest as it is.
  void Write();
  // Writes what was sampled and the rest pose for what was not, `weight` of the way from where the fade began.
  void WriteBlended(float weight);
  void BeginFade() { fadeFrom_ = isPosed_ ? written_ : Resolved(rest_, false); }
  // A stepped value is written when its key changes; after this, once more.
  void ForgetKey() { writtenKey_ = nullptr; }

 private:
  using Property = ClipTrack::Property;

  bool isAttached() const;
  Transform& transform() const { return static_cast<Transform&>(*target_); }
  Vector4 ReadNumbers() const;
  Vector4 SampleOver(Vector4 base) const;
  Vector4 Resolved(Vector4 numbers, bool isRelativeTurn) const;
  void WriteNumbers(Vector4 numbers);
  void WriteKey(const Node& value);

  Ref<Component> target_;
  Ref<Transform> parent_;
  Property property_;
  Bound<FieldInfo> field_;  // valid while `target_` is
  int size_ = 0;            // how many numbers it has; 0 for a value that steps
  bool isRoot_;

  Vector4 rest_;  // a rotation's Euler angles
  Quaternion restRotation_;
  Node restKey_;
  bool hasRest_ = false;

  Vector4 sample_;
  std::uint8_t sampledAxes_ = 0;
  bool isRelativeTurn_ = false;
  const Node* sampledKey_ = nullptr;

  Vector4 written_, fadeFrom_;  // a rotation's quaternion
  const Node* writtenKey_ = nullptr;
  bool isPosed_ = false;
};

}  // namespace platform
