#pragma once

#include <string>

#include "framework/vocabulary.h"
#include "platform/data/json.h"

// One of the publisher's other games, as the promotion list names it.
struct InhouseInfo {
  static void Describe(Type<InhouseInfo>& type);

  // Of its animated picture.
  std::string youtubeURL;
  std::string appName;
  // In the store.
  std::string package;

  // A member that is missing stays empty; one that is not a text throws `JsonError`.
  static InhouseInfo FromJson(const Json& json);
  Json ToJson() const;
};
