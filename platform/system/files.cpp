/*
 * Reads and writes whole files, so that a saved file holds either the old contents or the new.
 * Replace writes a draft beside the target, flushes it to disk and renames it over the target;
 * RemoveDrafts later clears drafts that a killed process left. Failures that a caller must know of
 * go through Fail, which turns an errno value into an Error, and Descriptor closes an opened file
 * on every way out.
 */
#include "platform/system/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform::files {
namespace {

// After the name of the file that it replaces, as `mkostemp` fills it in.
constexpr std::string_view kDraftMark = ".new-";
constexpr std::size_t kDraftTail = kDraftMark.size() + 6;

// Owns one file number and closes it at the end of its scope. A copy would close the same number
// twice.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) close(number_);
  }

  bool isOpen() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

// The default reads errno at the call, before anything in here can change it.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int reason = errno) {
  throw Error(fmt::format("Cannot {} {}: {}", action, path, std::generic_category().message(reason)));
}

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? "." : folder;
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take only part of the bytes, so the loop goes on with the rest. A call that a
    // signal interrupts is repeated.
    const ssize_t count = TEMP_FAILURE_RETRY(write(file.number(), bytes.data(), bytes.size()));
    if (count < 0) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

// Makes a rename last. Not every file system can, and the file is whole either way.
void SyncFolder(const std::string& path) {
  const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.isOpen()) fsync(folder.number());
}

}  // namespace

std::string Join(std::string_view folder, std::string_view name) { return std::filesystem::path(folder) / name; }

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string Read(const std::string& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.isOpen()) Fail("read", path);

  std::string bytes;
  char buffer[16384];
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.number(), buffer, sizeof(buffer)))) {
    if (count < 0) Fail("read", path);
    bytes.append(buffer, count);
  }
  return bytes;
}

std::optional<std::string> TryRead(const std::string& path) {
  try {
    return Read(path);
  } catch (const Error&) {
    return std::nullopt;
  }
}

void Replace(const std::string& path, std::string_view bytes) {
  const std::string folder = FolderOf(path);
  CreateFolder(folder);

  // In the target's own folder, since rename cannot cross file systems.
  std::string draft = path + std::string(kDraftMark) + "XXXXXX";
  const Descriptor file(mkostemp(draft.data(), O_CLOEXEC));
  if (!file.isOpen()) Fail("write", path);
  // The order matters: with the flush before the rename, the target's name never stands for
  // contents that are not on disk yet.
  if (!WriteAll(file, bytes) || fsync(file.number()) != 0 || std::rename(draft.c_str(), path.c_str()) != 0) {
    // Saved first, because unlink may change errno.
    const int reason = errno;
    unlink(draft.c_str());
    Fail("write", path, reason);
  }
  SyncFolder(folder);
}

void RemoveDrafts(const std::string& folder) {
  std::error_code error;
  for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
       entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename();
    // save.dat.new-a1B2c3 has 19 characters and a tail of 11, so the mark is looked for at 8. A
    // name that is nothing but a tail is left alone.
    if (name.size() > kDraftTail && name.compare(name.size() - kDraftTail, kDraftMark.size(), kDraftMark) == 0 &&
        entry->is_regular_file(error)) {
      unlink(entry->path().c_str());
    }
  }
}

std::string SetAside(const std::string& path) {
  std::string aside = path + ".unreadable";
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.unreadable-{}", path, number);
  if (std::rename(path.c_str(), aside.c_str()) != 0) Fail("set aside", path);
  return aside;
}

void CreateFolder(const std::string& path) {
  std::filesystem::path folder;
  for (const std::filesystem::path& name : std::filesystem::path(path)) {
    folder /= name;
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail("create", path);
  }
  // mkdir gives EEXIST for a plain file too, so the last part is checked here. errno may be stale
  // by now, hence the fixed reason.
  if (std::error_code ignored; !std::filesystem::is_directory(folder, ignored)) Fail("create", path, ENOTDIR);
}

}  // namespace platform::files
