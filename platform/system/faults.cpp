/*
 * Keeps one flag for each name in kOperations, at the same index. Arm raises it; Consume returns
 * it and lowers it again, so arming twice before a call still makes only one call fail.
 */
#include "platform/system/faults.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform::faults {
namespace {

bool armed[std::size(kOperations)];

bool* FindFlag(std::string_view operation) {
  const auto* found = std::ranges::find(kOperations, operation);
  return found == std::end(kOperations) ? nullptr : &armed[found - kOperations];
}

}  // namespace

bool Arm(std::string_view operation) {
  bool* flag = FindFlag(operation);
  if (flag) *flag = true;
  return flag != nullptr;
}

bool Consume(std::string_view operation) {
  bool* flag = FindFlag(operation);
  if (!flag) throw std::invalid_argument("No operation is called '" + std::string(operation) + "'");
  return std::exchange(*flag, false);
}

}  // namespace platform::faults
