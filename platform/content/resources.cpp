/*
 * Finds, reads and lists packaged files across the mounted folders. Lookups try the folders in
 * mount order and stop at the first hit, while a listing merges the names of all of them. Paths
 * that would step out of a folder are treated as not found.
 */
#include "platform/content/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/base/errors.h"
#include "platform/content/suggestion.h"

namespace platform::resources {
namespace {

namespace fs = std::filesystem;

// Written before any other thread starts.
std::vector<std::string> mounted;

// Compares whole path parts, so "a..b" is allowed and "a/../b" is not. A null character would end
// the path early for the system.
bool StaysInside(const fs::path& path) {
  return path.is_relative() && path.native().find('\0') == std::string::npos &&
         std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

// Looks among the files of the same kind under the same top folder.
std::string SuggestFile(const fs::path& path) {
  if (!path.has_parent_path()) return {};
  const fs::path folder = *path.begin();
  // For "sprites/ui/coin.svg" this gives "ui/coin", the same form in which List returns names.
  const fs::path name = path.lexically_relative(folder).replace_extension();
  return Suggestion(name.string(), List(folder.string(), path.extension().string()));
}

}  // namespace

void Mount(std::vector<std::string> folders) { mounted = std::move(folders); }

std::optional<std::string> Locate(std::string_view path) {
  if (!StaysInside(path)) return std::nullopt;
  for (const std::string& folder : mounted) {
    const fs::path file = fs::path(folder) / path;
    // With an error code, a file that cannot be examined counts as absent here instead of
    // throwing.
    std::error_code ignored;
    if (fs::is_regular_file(file, ignored)) return file.string();
  }
  return std::nullopt;
}

std::optional<std::string> TryRead(std::string_view path) {
  const std::optional<std::string> file = Locate(path);
  if (!file) return std::nullopt;
  const std::ifstream stream(*file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::string Read(std::string_view path) {
  if (std::optional<std::string> bytes = TryRead(path)) return std::move(*bytes);
  throw ContentError("there is no file '" + std::string(path) + "'" + SuggestFile(path));
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  if (!StaysInside(folder)) return {};
  // The set sorts the names and drops duplicates when several packages hold the same file.
  std::set<std::string> names;
  for (const std::string& package : mounted) {
    const fs::path root = fs::path(package) / folder;
    std::error_code ignored;
    // A package without this folder yields an end iterator and is skipped.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, ignored)) {
      const std::string name = entry.path().lexically_relative(root).string();
      if (entry.is_regular_file(ignored) && name.ends_with(extension)) {
        names.insert(name.substr(0, name.size() - extension.size()));
      }
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace platform::resources
