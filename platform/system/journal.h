#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a simulated run would have done to the world outside, such as "sound:Coins" or "vibrate:200". Any thread may
// record.
namespace platform::journal {

// Does nothing unless the engine is simulated. The event is `kind` followed by `detail`, so that a caller builds no
// text that nobody records.
void Record(std::string_view kind, std::string_view detail = {});
// The events since the last call, oldest first.
std::vector<std::string> Take();

}  // namespace platform::journal
