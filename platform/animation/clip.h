#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/base/math.h"
#include "platform/content/asset.h"
#include "platform/content/node.h"

namespace platform {

// `Once` ends at the last pose; `Clamp` holds it and goes on playing.
enum class WrapMode { Once, Loop, PingPong, Clamp };

// The keys of one property of one object.
struct ClipTrack {
  enum class Property { Position, Rotation, Scale, Active, Field };
  struct Key {
    float time = 0;
    Ease ease = Ease::Linear;  // of the way to this key
    Node value;
  };

  std::string target;
  Property property = Property::Field;
  std::string component, field;
  std::optional<int> axis;  // when only one number of a vector or a colour is animated
  bool isRelative = false;
  Node source;

  std::vector<Key> keys;
  // The keys' time for a time of the clip; a derived clip may run them faster or backwards.
  float timeOffset = 0, timeScale = 1;
  // The keys' values, one each, read when the track is first bound and its type is known.
  std::vector<Vector4> numbers;
};

struct ClipEvent {
  float time = 0;
  std::string target, component, action;
  Node argument;
  Node source;
};

// Keyed changes of an object and its descendants: clips/NAME.yaml, or written in place. See docs/content/animation.md.
class Clip : public Asset {
 public:
  static AssetRef<Clip> Load(const std::string& name);
  // A clip without a `name` key gets one that no other has.
  static AssetRef<Clip> Parse(const Node& node);

  bool isLooping() const { return wrap == WrapMode::Loop || wrap == WrapMode::PingPong; }
  // The time within the clip after playing for `time`.
  float Wrapped(float time) const;

  float length = 0;
  WrapMode wrap = WrapMode::Once;
  // Tracks and events whose object or component is missing are left out instead of failing the load.
  bool isOptional = false;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;
};

// Clips under the names they are played by. Content writes a map, or a list of clips that keep their own names.
struct ClipList {
  struct Entry {
    std::string name;
    AssetRef<Clip> clip;
  };

  static ClipList FromNode(const Node& node);
  Node ToNode() const;

  std::vector<Entry> entries;
};

}  // namespace platform
