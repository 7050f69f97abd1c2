#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "game/meta/title/version_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<VersionDocument> read = VersionDocument::Read({reinterpret_cast<const char*>(data), size});
  if (read && !std::isfinite(read->version)) std::abort();
  return 0;
}
