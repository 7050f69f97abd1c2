#pragma once

#include <string>
#include <vector>

#include "platform/content/node.h"

namespace platform {

class TypeInfo;

// An object as content describes it, with everything it inherits and includes merged in.
struct Blueprint {
  struct Part {
    // The type's name, perhaps with a number: "AudioSource 2".
    std::string key;
    const TypeInfo* type = nullptr;
    Node fields;
    // Where it was last written.
    Node place;
  };

  std::string name;
  // The values of active, layer, tag, position, rotation and scale.
  Node properties;
  std::vector<Part> components;
  std::vector<Blueprint> children;
  // The template files whose references start at this object.
  std::vector<std::string> rootOf;
};

std::string TemplateFile(const std::string& name);

// Both throw `ContentError`. A scene's objects are the children of a blueprint that is nothing else.
Blueprint ReadTemplateBlueprint(const std::string& name);
Blueprint ReadSceneBlueprint(const std::string& name);

}  // namespace platform
