#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Files on disk. What is made here is open to its owner only.
namespace platform::files {

// The message names the file and the reason.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An absolute `name` stands alone.
std::string Join(std::string_view folder, std::string_view name);
bool Exists(const std::string& path);

// The file's bytes. Throws `Error`.
std::string Read(const std::string& path);
// Empty when the file is missing or cannot be read.
std::optional<std::string> TryRead(const std::string& path);

// Writes the file, and any missing folders, all or nothing: after an `Error` or a crash the old file is still whole.
void Replace(const std::string& path, std::string_view bytes);

// Removes what a `Replace` that was cut short left in the folder and those below it.
void RemoveDrafts(const std::string& folder);

// Moves a file that could not be understood to a name that is not in use, and returns that path. Throws `Error`.
std::string SetAside(const std::string& path);

// Makes the folder and those above it, where they are missing. Throws `Error`.
void CreateFolder(const std::string& path);

}  // namespace platform::files
