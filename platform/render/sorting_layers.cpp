/*
 * Turns the setting's list of layers into a rank for each ID. Parse keeps just the IDs in their
 * written order, and Rank looks up a position there.
 */
#include "platform/render/sorting_layers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "platform/base/errors.h"
#include "platform/data/strings.h"
#include "platform/system/settings.h"

namespace platform::sorting_layers {
namespace {

std::vector<int> Parse(const std::string& text) {
  std::vector<int> ids;
  for (const std::string& pair : strings::SplitWords(text)) {
    const std::size_t equals = pair.find('=');
    int id = 0;
    const char* const end = pair.data() + pair.size();
    // Text after the digits, as in "Front=2x", stops the reading short of `end` and is refused.
    if (equals == std::string::npos || std::from_chars(pair.data() + equals + 1, end, id).ptr != end) {
      throw ContentError(fmt::format("settings.yaml: sortingLayers holds '{}' where NAME=ID belongs", pair));
    }
    ids.push_back(id);
  }
  // Without a 0 of its own, "Back=1 Front=2" becomes 0, 1, 2. Rank relies on finding it.
  if (std::ranges::find(ids, 0) == ids.end()) ids.insert(ids.begin(), 0);
  return ids;
}

}  // namespace

int Rank(int id) {
  // Settings are fixed at start-up, and every renderer asks in every frame.
  static const std::vector<int> ids = Parse(settings::Get("sortingLayers"));
  auto found = std::ranges::find(ids, id);
  // With "Back=1 Default=0 Front=2", ID 2 ranks 2, while an unlisted 7 ranks 1 like 0.
  if (found == ids.end()) found = std::ranges::find(ids, 0);
  return static_cast<int>(found - ids.begin());
}

}  // namespace platform::sorting_layers
