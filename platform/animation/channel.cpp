/*
 * Holds the sampling and writing of one animated property. Prepare turns a track's keys into
 * numbers once; in each frame Sample gathers values from tracks, and Write or WriteBlended puts
 * them on the target and clears them. Values come in two kinds: those with up to four numbers,
 * which are interpolated, and those with size 0, which step from key to key. Rotations are sampled
 * as Euler angles but written and faded as quaternions, and Resolved is where one becomes the
 * other.
 */
#include "platform/animation/channel.h"

#include "platform/animation/key_span.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

Vector4 ToNumbers(Quaternion rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// The vector keeps w last, while the quaternion's constructor takes it first.
Quaternion ToRotation(Vector4 numbers) { return {numbers.w, numbers.x, numbers.y, numbers.z}; }

Vector4 ToNumbers(std::span<const float> floats) {
  Vector4 numbers;
  std::ranges::copy(floats, &numbers.x);
  return numbers;
}

Vector4 ReadKeyNumbers(const Node& node, const Value& like) {
  if (like.As<Color>()) {
    const auto color = ReadAs<Color>(node);
    return {color.r, color.g, color.b, color.a};
  }
  if (like.As<Vector2>()) return {ReadAs<Vector2>(node), 0, 0};
  if (like.As<Vector3>()) return {ReadAs<Vector3>(node), 0};
  // Any other type is read as a single number, copied to all four places.
  return like.As<Vector4>() ? ReadAs<Vector4>(node) : Vector4(node.AsFloat());
}

// Fails on a key that the value cannot take, and leaves the value as it was.
void TryKeys(const ClipTrack& track, const Value& value) {
  const Node before = value.Show();
  for (const ClipTrack::Key& key : track.keys) value.Read(key.value);
  value.Read(before);
}

}  // namespace

Channel::Channel(Component& target, const ClipTrack& track, bool isRoot)
    : target_(target), parent_(target.transform().parent()), property_(track.property), isRoot_(isRoot) {
  if (property_ != Property::Field) {
    // Active has no numbers and steps; the three transform properties have x, y and z.
    size_ = property_ == Property::Active ? 0 : 3;
    return;
  }
  // Casting to void* gives the address of the whole object, whatever its class, to go with the
  // run-time type that is searched.
  field_ = target.type().FindField(dynamic_cast<void*>(&target), track.field);
  if (!field_) track.source.Fail(track.component + " has no field '" + track.field + "'");
  // A field without floats gets size 0 and so steps like Active.
  field_.info->Visit(field_.owner, Access::Read,
                     [&](const Value& value) { size_ = static_cast<int>(value.floats().size()); });
}

void Channel::NoteRest() {
  // The flag is set before anything is read, so later calls cannot take an animated pose for the
  // rest pose.
  if (std::exchange(hasRest_, true) || !target_) return;
  // A rotation's rest is kept twice: as a quaternion for relative turns, and below as angles for
  // the axes that no track drives.
  if (property_ == Property::Rotation) restRotation_ = transform().localRotation();
  if (size_ > 0) {
    rest_ = ReadNumbers();
  } else if (property_ == Property::Active) {
    restKey_ = Node::Bool(target_->object().activeSelf());
  } else {
    field_.info->Visit(field_.owner, Access::Read, [&](const Value& value) { restKey_ = value.Show(); });
  }
}

bool Channel::Serves(const Component& target, const ClipTrack& track) const {
  // Transform properties have no field, so for them the property alone decides.
  return target_.id() == target.id() && property_ == track.property && (!field_ || field_.info->name == track.field);
}

void Channel::Prepare(ClipTrack& track) const {
  // A clip can be bound to several objects; the first binding has already read the keys.
  if (!track.numbers.empty()) return;
  // Axes count from 0, so "position.w" is axis 3 of a size of 3 and fails. A stepped value has
  // size 0 and takes no axis at all.
  if (track.axis && *track.axis >= size_) track.source.Fail("this property has no such axis");

  std::vector<Vector4> numbers(track.keys.size());
  const auto read = [&](const Value& value) {
    // The keys are only tried here. The numbers go unused, but their filled list marks the track
    // as prepared.
    if (size_ == 0) return TryKeys(track, value);
    std::ranges::transform(track.keys, numbers.begin(), [&](const ClipTrack::Key& key) {
      // A single-axis key is a bare number; copied to all places, it is there whichever axis is
      // picked later.
      return track.axis ? Vector4(key.value.AsFloat()) : ReadKeyNumbers(key.value, value);
    });
  };
  if (field_) {
    // Asking to write finds the fields that can only be read.
    detail::LoadAt(track.source, [&] { field_.info->Visit(field_.owner, Access::Write, read); });
  } else {
    bool flag = false;
    Vector3 vector;
    // Transform properties have no field to visit, so local values stand in for the type and the
    // target is left untouched.
    read(property_ == Property::Active ? ValueOf(flag) : ValueOf(vector));
  }
  track.numbers = std::move(numbers);
}

void Channel::Sample(const ClipTrack& track, float clipTime, bool isMirrored) {
  NoteRest();
  // A derived clip's arithmetic must not stop just short of a stepped key.
  const float slack = size_ == 0 ? 1e-5f : 0;
  const auto [from, to, fraction] = FindKeySpan(track.keys, track.timeOffset + track.timeScale * clipTime + slack);
  if (size_ == 0) {
    // Points into the track, which must stay in place until the sample is written.
    sampledKey_ = &track.keys[from].value;
    return;
  }

  // The ease belongs to the key ahead. Keys 0 at time 1 and 10 at time 3 give 5 at time 2 when
  // linear.
  Vector4 value = glm::mix(track.numbers[from], track.numbers[to], Eased(track.keys[to].ease, fraction));
  // Mirrored before the rest is added, so a relative track mirrors its offset: rest x 2 with key
  // 0.5 gives 1.5.
  if (isMirrored && property_ == Property::Position) value.x = -value.x;
  // A reflection along x keeps the turn about x and reverses those about y and z.
  if (isMirrored && property_ == Property::Rotation) value *= Vector4(1, -1, -1, 1);
  if (property_ == Property::Rotation) {
    // Relative turns cannot be added as angles; Resolved combines them with the rest rotation once
    // all axes are in.
    isRelativeTurn_ = track.isRelative;
  } else if (track.isRelative) {
    // Relative scale is a factor and relative position an offset: with a rest of 2 and a key of
    // 1.5, scale gives 3 and position 3.5.
    value = property_ == Property::Scale ? rest_ * value : rest_ + value;
  }

  for (int axis = 0; axis < size_; ++axis) {
    if (track.axis.value_or(axis) != axis) continue;
    sample_[axis] = value[axis];
    // One bit for each axis, so separate tracks add up: x and z give 1 | 4 = 5.
    sampledAxes_ |= 1 << axis;
  }
}

void Channel::Write() {
  if ((sampledKey_ || sampledAxes_) && isAttached()) {
    if (sampledKey_) {
      WriteKey(*sampledKey_);
    } else {
      // Angles read back from a rotation jump about, so the other axes come from the rest pose.
      WriteNumbers(SampleOver(property_ == Property::Rotation ? rest_ : ReadNumbers()));
    }
  }
  // Cleared even when nothing was written, so that a sample never carries over to the next frame.
  sampledKey_ = nullptr;
  sampledAxes_ = 0;
}

void Channel::WriteBlended(float weight) {
  const bool isSampled = sampledKey_ || sampledAxes_;
  // A channel that no clip samples any more is still written while it is posed, which is what
  // brings it back to rest.
  if ((isSampled || isPosed_) && isAttached()) {
    if (size_ == 0) {
      // Stepped values cannot be blended, so they change at the start of a fade.
      WriteKey(sampledKey_ ? *sampledKey_ : restKey_);
    } else if (const Vector4 goal = SampleOver(rest_); weight >= 1) {
      WriteNumbers(goal);
    } else if (property_ == Property::Rotation) {
      // Blending a quaternion number by number would not keep its length at 1, so rotations take
      // the arc between the two.
      WriteNumbers(ToNumbers(Slerp(ToRotation(fadeFrom_), ToRotation(goal), weight)));
    } else {
      WriteNumbers(glm::mix(fadeFrom_, goal, weight));
    }
    // Unsampled at weight 0.4, it stays posed and goes on towards rest. At weight 1 the rest has
    // been written in full, and from the next frame other code may move the property.
    isPosed_ = isSampled || weight < 1;
  }
  sampledKey_ = nullptr;
  sampledAxes_ = 0;
}

// A piece that was knocked off is no longer the clip's to move.
bool Channel::isAttached() const { return target_ && (isRoot_ || target_->transform().parent() == parent_); }

Vector4 Channel::ReadNumbers() const {
  if (property_ == Property::Position) return {transform().localPosition(), 0};
  if (property_ == Property::Rotation) return {transform().localEulerAngles(), 0};
  if (property_ == Property::Scale) return {transform().localScale(), 0};
  Vector4 numbers;
  field_.info->Visit(field_.owner, Access::Read, [&](const Value& value) { numbers = ToNumbers(value.floats()); });
  return numbers;
}

Vector4 Channel::SampleOver(Vector4 base) const {
  const bool isRelativeTurn = sampledAxes_ && isRelativeTurn_;
  // For a relative turn the axes without a sample mean no turn, so they start from 0 and not from
  // the rest angles, which Resolved brings in.
  Vector4 numbers = isRelativeTurn ? Vector4() : base;
  for (int axis = 0; axis < size_; ++axis) {
    if (sampledAxes_ & (1 << axis)) numbers[axis] = sample_[axis];
  }
  return Resolved(numbers, isRelativeTurn);
}

Vector4 Channel::Resolved(Vector4 numbers, bool isRelativeTurn) const {
  if (property_ != Property::Rotation) return numbers;
  const Quaternion turn = FromEuler(Vector3(numbers));
  // The turn is on the right, so it is made about the axes of the rest rotation.
  return ToNumbers(isRelativeTurn ? restRotation_ * turn : turn);
}

void Channel::WriteNumbers(Vector4 numbers) {
  // Kept in the form it is written in, because BeginFade takes it as the starting point.
  written_ = numbers;
  if (property_ == Property::Position) return transform().set_localPosition(Vector3(numbers));
  if (property_ == Property::Rotation) return transform().set_localRotation(ToRotation(numbers));
  if (property_ == Property::Scale) return transform().set_localScale(Vector3(numbers));

  const std::span<const float> floats(&numbers.x, size_);
  // An unchanged field is not written, which spares the target a change notice in every frame.
  if (ToNumbers(floats) == ReadNumbers()) return;
  field_.info->Visit(field_.owner, Access::Write,
                     [&](const Value& value) { std::ranges::copy(floats, value.floats().begin()); });
  target_->OnFieldChanged();
}

void Channel::WriteKey(const Node& value) {
  // Keys are compared by address, not by value. The new key is noted before the write, so if
  // switching the object on makes its code call ForgetKey, that request is not overwritten.
  if (std::exchange(writtenKey_, &value) == &value) return;
  if (property_ == Property::Active) return target_->object().SetActive(value.AsBool());
  field_.info->Visit(field_.owner, Access::Write, [&](const Value& field) { field.Read(value); });
  if (target_) target_->OnFieldChanged();
}

}  // namespace platform
