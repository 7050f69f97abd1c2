/*
 * Reads clips from YAML and works out times within them. Load and Parse both go through ReadClip,
 * which copies a base clip if one is named, lays this node's tracks and events over it, and then
 * applies length, wrap, reverse and speed. Keys are never rewritten for the last two: each track
 * carries an offset and a scale that turn clip time into key time. Key values stay as nodes here,
 * since their type is known only when the track is bound.
 */
#include "platform/animation/clip.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/animation/key_span.h"
#include "platform/content/value_traits.h"

namespace platform {
namespace {

using Property = ClipTrack::Property;

// Takes ".x" or ".a" off the end of a property's name.
std::optional<int> TakeAxis(std::string& name) {
  if (name.size() < 3 || name[name.size() - 2] != '.') return std::nullopt;
  const std::size_t index = std::string_view("xyzwrgba").find(name.back());
  if (index == std::string_view::npos) return std::nullopt;
  name.resize(name.size() - 2);
  // The letters are two sets of four, so "g" at index 5 becomes axis 1, as does "y" at index 1.
  return static_cast<int>(index % 4);
}

std::pair<std::string, std::string> SplitMember(const std::string& name, const Node& place, const char* expected) {
  // Splits at the first dot, so later dots stay in the second part.
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos) place.Fail(fmt::format("'{}' is not {}", name, expected));
  return {name.substr(0, dot), name.substr(dot + 1)};
}

void ReadProperty(ClipTrack& track, std::string name) {
  // Taken off first, so that "position.y" is compared below as "position".
  track.axis = TakeAxis(name);
  if (name == "position") {
    track.property = Property::Position;
  } else if (name == "rotation") {
    track.property = Property::Rotation;
  } else if (name == "scale") {
    track.property = Property::Scale;
  } else if (name == "active") {
    track.property = Property::Active;
  } else {
    std::tie(track.component, track.field) =
        SplitMember(name, track.source, "position, rotation, scale, active or Type.field");
  }
}

ClipTrack::Key ReadKey(float time, const Node& node, Ease ease) {
  // A value with its own ease is a pair whose second item is a capitalised word: [5, OutSine] is
  // the value 5 with that ease, while [1, 2] stays a plain two-number value.
  if (node.isList() && node.items().size() == 2 && node.items()[1].isScalar()) {
    const std::string& word = node.items()[1].AsText();
    const bool namesEase = !word.empty() && word[0] >= 'A' && word[0] <= 'Z';
    if (namesEase) return {time, ReadAs<Ease>(node.items()[1]), node.items()[0]};
  }
  return {time, ease, node};
}

float ReadTime(const Node::Entry& key) {
  Node time = Node::Text(key.key);
  // The time is a map key and has no place of its own; it borrows that of its value so that an
  // error can point to it.
  time.SetPlace(std::make_shared<std::string>(key.value.file()), key.value.line());
  if (time.AsFloat() < 0) time.Fail("a key's time cannot be negative");
  return time.AsFloat();
}

std::vector<ClipTrack::Key> ReadKeys(const Node& node, Ease ease) {
  // A value without times is a single key at 0, which holds for the whole clip.
  if (!node.isMap()) return {ReadKey(0, node, ease)};
  std::vector<ClipTrack::Key> keys;
  for (const Node::Entry& key : node.entries()) keys.push_back(ReadKey(ReadTime(key), key.value, ease));
  if (keys.empty()) node.Fail("a track needs a key");
  // AddTrack takes the last key for the latest one.
  SortByTime(keys);
  return keys;
}

// Replaces an inherited track of the same property.
void AddTrack(Clip& clip, ClipTrack track) {
  const auto subject = [](const ClipTrack& of) {
    // The axis is part of the match, so a new "position.y" leaves an inherited "position" in
    // place. Being relative is not, so a relative track does replace an absolute one.
    return std::tie(of.target, of.property, of.component, of.field, of.axis);
  };
  std::erase_if(clip.tracks, [&](const ClipTrack& other) { return subject(other) == subject(track); });
  // The length only grows here: an inherited 2 stays 2 when the new track ends at 1.5.
  clip.length = std::max(clip.length, track.keys.back().time);
  clip.tracks.push_back(std::move(track));
}

void ReadTracks(Clip& clip, const Node& tracks, Ease ease, bool isRelative) {
  for (const auto& [target, properties] : tracks.entries()) {
    for (const auto& [property, keys] : properties.entries()) {
      ClipTrack track;
      track.target = target;
      track.isRelative = isRelative;
      track.source = keys;
      track.keys = ReadKeys(keys, ease);
      ReadProperty(track, property);
      AddTrack(clip, std::move(track));
    }
  }
}

void ReadEvents(Clip& clip, const Node& events) {
  for (const Node& node : events.items()) {
    node.AllowKeys({"time", "target", "call", "with"});
    // Events are added to the inherited ones and never replace them.
    ClipEvent& event = clip.events.emplace_back();
    event.time = node["time"].AsFloat();
    event.target = ReadOr<std::string>(node, "target", ".");
    std::tie(event.component, event.action) = SplitMember(node["call"].AsText(), node, "Type.Action");
    if (const Node* argument = node.Find("with")) event.argument = *argument;
    event.source = node;
    clip.length = std::max(clip.length, event.time);
  }
}

void Reverse(Clip& clip) {
  for (ClipTrack& track : clip.tracks) {
    // Puts length - t in place of t. With length 2, offset 0 and scale 1 become 2 and -1, so clip
    // time 0.5 reads the keys at 1.5. This needs the final length.
    track.timeOffset += track.timeScale * clip.length;
    track.timeScale = -track.timeScale;
  }
  for (ClipEvent& event : clip.events) event.time = clip.length - event.time;
}

void SpeedUp(Clip& clip, const Node& factor) {
  const float speed = factor.AsFloat();
  if (speed <= 0) factor.Fail("a clip's speed must be above 0; use 'reverse' to play it backwards");
  clip.length /= speed;
  // The offset is in key time and stays as it is. After the reversal of a clip of length 2, speed
  // 4 makes the scale -4, and clip time 0.25 reads the keys at 2 - 1 = 1.
  for (ClipTrack& track : clip.tracks) track.timeScale *= speed;
  for (ClipEvent& event : clip.events) event.time /= speed;
}

Node LoadClipFile(const std::string& name) { return LoadYaml("clips/" + name + ".yaml"); }

Clip ReadClip(const Node& node, int depth) {
  constexpr int kMaxDepth = 16;
  node.AllowKeys(
      {"name", "from", "length", "wrap", "ease", "relative", "optional", "reverse", "speed", "tracks", "events"});
  Clip clip;
  if (const Node* base = node.Find("from")) {
    // Stops clips that name each other in a circle. Sixteen steps from clip to base are allowed;
    // one more fails.
    if (depth == kMaxDepth) base->Fail("this clip starts from itself");
    detail::LoadAt(*base, [&] { clip = ReadClip(LoadClipFile(base->AsText()), depth + 1); });
  }
  if (const Node* tracks = node.Find("tracks")) {
    // The ease and the relative flag cover the tracks written in this node; inherited tracks keep
    // their own.
    ReadTracks(clip, *tracks, ReadOr(node, "ease", Ease::Linear), ReadOr(node, "relative", false));
  }
  if (const Node* events = node.Find("events")) ReadEvents(clip, *events);
  // A written length overrides the one found from keys and events, even if it is shorter. It
  // counts before speed: length 2 at speed 2 plays for 1 second.
  clip.length = ReadOr(node, "length", clip.length);
  if (clip.length < 0) node["length"].Fail("a clip's length cannot be negative");
  clip.wrap = ReadOr(node, "wrap", clip.wrap);
  clip.isOptional = ReadOr(node, "optional", clip.isOptional);
  if (ReadOr(node, "reverse", false)) Reverse(clip);
  if (const Node* speed = node.Find("speed")) SpeedUp(clip, *speed);
  // Sorted last, because inherited events, new ones and a reversal can all upset the order.
  SortByTime(clip.events);
  return clip;
}

AssetRef<Clip> ReadListedClip(const Node& node) {
  if (node.isNull()) node.Fail("expected a clip");
  return ReadAs<AssetRef<Clip>>(node);
}

}  // namespace

AssetRef<Clip> Clip::Load(const std::string& name) { return std::make_shared<Clip>(ReadClip(LoadClipFile(name), 0)); }

AssetRef<Clip> Clip::Parse(const Node& node) {
  static int count = 0;
  auto clip = std::make_shared<Clip>(ReadClip(node, 0));
  // The default is built even when a name is given, so the count rises with every call and the
  // numbers may have gaps.
  clip->name = ReadOr(node, "name", fmt::format("clip {}", ++count));
  return clip;
}

float Clip::Wrapped(float time) const {
  // A looping clip stopped exactly at its length shows its last pose, not its first. With length
  // 2, time 2 stays 2, while 2.5 becomes 0.5 for Loop and 1.5 for PingPong. A length of 0 always
  // gives 0.
  if (!isLooping() || length <= 0 || time == length) return std::clamp(time, 0.0f, length);
  return wrap == WrapMode::Loop ? Repeat(time, length) : PingPong(time, length);
}

ClipList ClipList::FromNode(const Node& node) {
  ClipList list;
  if (node.isMap()) {
    for (const auto& [name, clip] : node.entries()) list.entries.push_back({name, ReadListedClip(clip)});
    return list;
  }
  for (const Node& item : node.items()) {
    const AssetRef<Clip> clip = ReadListedClip(item);
    list.entries.push_back({clip->name, clip});
  }
  return list;
}

Node ClipList::ToNode() const {
  Node map = Node::Map();
  // Just the clip's name is written, not its tracks, and the result is a map even if content gave
  // a list.
  for (const Entry& entry : entries) map.Set(entry.name, Node::Text(entry.clip->name));
  return map;
}

}  // namespace platform
