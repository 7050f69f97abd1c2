#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test {

// A data folder of this process's own, removed when it exits, so that fuzzers running side by side share nothing.
inline std::filesystem::path FuzzDataDir() {
  static std::string folder;
  folder = (std::filesystem::temp_directory_path() / "zumbrel-fuzz-XXXXXX").string();
  if (!mkdtemp(folder.data())) std::abort();
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  return folder;
}

}  // namespace test
