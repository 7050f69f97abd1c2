#pragma once

#include <string_view>

// Failures on demand, for the services that would otherwise always work.
namespace platform::faults {

inline constexpr std::string_view kOperations[] = {"ads.init", "ads.load",   "ads.show",     "store.init", "store.buy",
                                                   "signin",   "cloud.open", "cloud.commit", "board.fetch"};

// Makes the operation's next call fail. False when it is not one of `kOperations`.
bool Arm(std::string_view operation);
// Whether this call must fail; true once after `Arm`. Throws `std::invalid_argument` for an unknown operation.
bool Consume(std::string_view operation);

}  // namespace platform::faults
