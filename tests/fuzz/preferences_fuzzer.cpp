#include <cstdint>
#include <cstdlib>

#include "platform/data/json.h"
#include "platform/system/preferences.h"

using namespace platform;

// Whatever file is read, the file written from it reads back as the same values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  preferences::Values values;
  try {
    values = preferences::Parse({reinterpret_cast<const char*>(data), size});
  } catch (const JsonError&) {
    return 0;
  }
  if (preferences::Parse(preferences::ToText(values)) != values) std::abort();
  return 0;
}
