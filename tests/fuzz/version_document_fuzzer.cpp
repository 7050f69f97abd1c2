#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "game/meta/title/version_document.h"

// A document that counts for nothing says why, and a fault fits on a line of the log.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string fault = "stale";
  const std::optional<VersionDocument> read = VersionDocument::Read({reinterpret_cast<const char*>(data), size}, fault);
  if (read && !std::isfinite(read->version)) std::abort();
  if (!read && fault.empty()) std::abort();
  if (fault.size() > 200 || fault.find('\n') != std::string::npos) std::abort();
  return 0;
}
