/*
 * A command-line tool that renders a sound recipe to a WAV file or encrypts a text list for the
 * package. main picks the command whose name and argument count both fit and passes it the words
 * after the name. Each command writes its output as its last step, so an earlier failure leaves an
 * existing file untouched. Errors travel as exceptions up to main, which prints them.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include "framework/core/crypt.h"
#include "platform/content/resources.h"
#include "platform/data/strings.h"
#include "platform/system/settings.h"
#include "tools/baker/score.h"

namespace {

using Arguments = std::span<char* const>;

std::string ReadFile(const std::string& path) {
  const std::ifstream stream(path, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + path);
  // An empty file gives an empty string, and it is left to the caller to object.
  return (std::ostringstream() << stream.rdbuf()).str();
}

// An interrupted build must not leave half a file that looks up to date.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // Made absolute first, because a bare file name has an empty parent path, which cannot be
  // created.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  // The draft lies beside its target and so on the same file system, where a rename can replace
  // the old file in one step.
  const std::string draft = path.string() + ".part";
  std::ofstream stream(draft, std::ios::binary);
  stream << bytes;
  // Closing writes out what is still buffered, so a full disk may show only now; the check has to
  // come after it.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(draft, path);
}

platform::Node ReadYaml(const std::string& path) { return platform::ParseYaml(ReadFile(path), path); }

void BakeSound(Arguments arguments) {
  WriteFile(arguments[2], baker::EncodeWav(baker::RenderRecipe(ReadYaml(arguments[0]), ReadYaml(arguments[1]))));
}

// The source is brace text, laid out over several lines; the packaged list is one.
void BakeDataList(Arguments arguments) {
  // The order matters: the settings are loaded once the folder is mounted, and the key's name is
  // looked up in them below.
  platform::resources::Mount({arguments[1]});
  platform::settings::Load({});

  std::string text;
  for (const std::string& line : platform::strings::Split(ReadFile(arguments[0]), '\n')) {
    // Blank lines vanish and every other line gets a space in front: "a", "" and "b" become " a
    // b".
    if (const std::string_view words = platform::strings::Trim(line); !words.empty()) text += fmt::format(" {}", words);
  }
  if (text.empty()) throw std::runtime_error(fmt::format("{} is empty", arguments[0]));
  WriteFile(arguments[2], Ondrix::Utilities::CryptUtils::Encrypt(text, platform::settings::Get("dataKeyName")));
}

struct Command {
  std::string_view name;
  std::string_view usage;
  // Without the command's own name. The functions index their arguments unchecked and rely on this
  // count.
  std::size_t argumentCount;
  void (*run)(Arguments);
};

constexpr std::array kCommands{Command{"sound", "RECIPE.yaml INSTRUMENTS.yaml OUTPUT.wav", 3, BakeSound},
                               Command{"data", "LIST.txt CONTENT_FOLDER OUTPUT.ks", 3, BakeDataList}};

}  // namespace

int main(int count, char** values) {
  const Arguments words(values + 1, values + count);
  const auto command = std::ranges::find_if(kCommands, [&](const Command& candidate) {
    // The size is compared first, so front() is not reached when there are no words.
    return words.size() == candidate.argumentCount + 1 && words.front() == candidate.name;
  });
  if (command == kCommands.end()) {
    for (const Command& known : kCommands) fmt::print(stderr, "usage: zumbrel-bake {} {}\n", known.name, known.usage);
    // 2 stands for a wrong call, 1 for a command that failed.
    return 2;
  }

  try {
    command->run(words.subspan(1));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
