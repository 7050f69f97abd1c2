/*
 * Translates anchors to names and back through one table, searched by name when reading and by
 * value when writing.
 */
#include "platform/ui/anchors.h"

#include <fmt/format.h>

#include "platform/content/node.h"

namespace platform {
namespace {

struct Preset {
  const char* name;
  Anchors anchors;
};

// Y points up, so the top is 1. Equal corners make a place, different ones a span: "top-stretch"
// runs from (0, 1) to (1, 1). Names and values must each stay unique, or an entry would come back
// as another.
const Preset kPresets[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},
    {"top-stretch", {{0, 1}, {1, 1}}},
    {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-stretch", {{0, 0}, {1, 0}}},
    {"left-stretch", {{0, 0}, {0, 1}}},
    {"center-stretch", {{0.5f, 0}, {0.5f, 1}}},
    {"right-stretch", {{1, 0}, {1, 1}}},
};

}  // namespace

Anchors Anchors::FromNode(const Node& node) {
  std::string names;
  for (const Preset& preset : kPresets) {
    if (node.AsText() == preset.name) return preset.anchors;
    // Gathered along the way, so that by the time the search fails the message can list every
    // name.
    names += fmt::format("{}{}", names.empty() ? "" : ", ", preset.name);
  }
  node.Fail(fmt::format("'{}' is not one of {}", node.AsText(), names));
}

Node Anchors::ToNode() const {
  for (const Preset& preset : kPresets) {
    if (preset.anchors == *this) return Node::Text(preset.name);
  }
  return {};
}

}  // namespace platform
