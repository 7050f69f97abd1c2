#pragma once

#include <string>
#include <string_view>
#include <vector>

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

  // The downloaded list. Whatever cannot be read gives none. A game is left out when it is this one, `ownPackage`, or
  // when its video lies anywhere but on the web. `fault` tells what went wrong, and stays empty when nothing did.
  static std::vector<InhouseInfo> ReadList(std::string_view text, const std::string& ownPackage, std::string& fault);
};
