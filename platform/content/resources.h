#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files packaged with the application, named by paths such as "sprites/coin.svg". A path cannot leave the
// package. Any thread may read.
namespace platform::resources {

// The folders that make up the package; the first that holds a path wins.
void Mount(std::vector<std::string> folders);

// Where the file is on disk.
std::optional<std::string> Locate(std::string_view path);
std::optional<std::string> TryRead(std::string_view path);
// Throws `ContentError` when there is no such file.
std::string Read(std::string_view path);

// The sorted names of the files under `folder`, at any depth, without the folder and the extension (".yaml").
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace platform::resources
