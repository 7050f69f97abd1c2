/*
 * Turns command-line arguments into `Options` by way of one table, `kOptions`, whose rows pair an
 * option's name and help text with a reader function. `ParseOptions` finds the row for an argument
 * and hands the value to its reader, which stores it and returns false if it will not do; that
 * false becomes a `StartupError`. `Usage` prints the same rows, so a new option needs a row and a
 * reader and nothing else here. `Takes` filters the rows in both places, so that a program neither
 * lists nor accepts what is meant for the driver alone.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>

#include "platform/base/errors.h"
#include "platform/system/faults.h"

namespace app {
namespace {

using platform::StartupError;

constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;
constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;

// Without one, no two runs of the driver would be alike.
constexpr std::uint64_t kDefaultSeed = 1;

// The text must be a number to its last character: "64px" stops at the "p" and fails. The range is
// checked after the number is stored, so "9000" for a side returns false and still leaves 9000
// behind.
template <class Number>
bool ReadNumber(std::string_view text, Number min, Number max, Number& number) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() && number >= min && number <= max;
}

bool ReadDataDir(Options& options, const std::string& value) {
  options.engine.dataDir = value;
  return true;
}

// Splits at the first "x": "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a whole number.
bool ReadSize(Options& options, const std::string& value) {
  const std::size_t cross = value.find('x');
  return cross != std::string::npos && ReadNumber(value.substr(0, cross), kMinSide, kMaxSide, options.engine.width) &&
         ReadNumber(value.substr(cross + 1), kMinSide, kMaxSide, options.engine.height);
}

bool ReadLanguage(Options& options, const std::string& value) {
  options.engine.language = value;
  return true;
}

// Only the first "=" splits, so "a=b=c" sets "a" to "b=c". An empty key is refused, an empty value
// is not. Repeated settings are kept in the order given.
bool ReadSetting(Options& options, const std::string& value) {
  const std::size_t equals = value.find('=');
  if (equals == 0 || equals == std::string::npos) return false;
  options.engine.settings.emplace_back(value.substr(0, equals), value.substr(equals + 1));
  return true;
}

bool ReadContent(Options& options, const std::string& value) {
  options.extraContent.push_back(value);
  // With an error code to fill, a path that cannot be examined counts as no folder instead of
  // throwing a filesystem error past the message in `ParseOptions`.
  std::error_code ignored;
  return std::filesystem::is_directory(value, ignored);
}

bool ReadSeed(Options& options, const std::string& value) {
  // `emplace` fills the optional and returns a reference to the number inside, which `ReadNumber`
  // then overwrites. A minus sign is refused, as the type is unsigned.
  return ReadNumber<std::uint64_t>(value, 0, std::numeric_limits<std::uint64_t>::max(), options.engine.seed.emplace());
}

bool ReadNow(Options& options, const std::string& value) {
  return ReadNumber<std::int64_t>(value, 0, kEndOfYear9999, options.engine.now.emplace());
}

bool ReadFailure(Options& options, const std::string& value) {
  options.failures.push_back(value);
  // A name that is not in `kOperations` fails here, before anything is armed with it.
  return std::ranges::count(platform::faults::kOperations, value) > 0;
}

// The assignment is also the result: it sets the flag and reports success.
bool ReadDev(Options& options, const std::string&) { return options.engine.isDevelopment = true; }
bool ReadHelp(Options& options, const std::string&) { return options.wantsHelp = true; }

struct Option {
  std::string_view name;
  // Empty for a switch.
  std::string_view placeholder;
  std::string_view meaning;
  // False for a value that it cannot take.
  bool (*read)(Options& options, const std::string& value);
  bool isForDriver = false;
};

constexpr Option kOptions[] = {
    {"--data-dir", "DIR", "the folder for saved data", ReadDataDir},
    {"--size", "WxH", "the window's size, as 540x960, each side from 64 to 8192", ReadSize},
    {"--language", "NAME", "the system language, as German", ReadLanguage},
    {"--set", "KEY=VALUE", "a key of content/settings.yaml and the value to use instead", ReadSetting},
    {"--content", "DIR", "an existing folder whose files go before the shipped content", ReadContent},
    {"--dev", "", "switches the developer tools on", ReadDev},
    {"--seed", "N", "a whole number that starts the random sources", ReadSeed, true},
    {"--now", "SECONDS", "the clock's start, in seconds since 1970, UTC", ReadNow, true},
    {"--fail", "OPERATION", "a plug-in operation whose first call fails, as ads.init", ReadFailure, true},
    {"--help", "", "shows this text", ReadHelp},
};

bool Takes(Program program, const Option& option) { return !option.isForDriver || program == Program::Driver; }

// The reference is to a row of the static table, so it outlives `name`. An option meant for the
// driver is as unknown to the game as a misspelt one.
const Option& FindOption(Program program, std::string_view name) {
  const Option* option = std::ranges::find(kOptions, name, &Option::name);
  if (option == std::end(kOptions) || !Takes(program, *option)) {
    throw StartupError(fmt::format("unknown option '{}'; --help lists the options", name));
  }
  return *option;
}

Options Defaults(Program program) {
  if (program == Program::Game) return {};
  // These are only starting values: a --seed on the command line replaces this one.
  return {.engine = {.isSimulated = true, .seed = kDefaultSeed}};
}

}  // namespace

std::string ProgramName(Program program) { return program == Program::Game ? "zumbrel" : "zumbrel-drive"; }

std::string Usage(Program program) {
  std::string usage = fmt::format("Usage: {} [option]...\n\n", ProgramName(program));
  for (const Option& option : kOptions) {
    if (!Takes(program, option)) continue;
    // The inner call joins name and placeholder first, so that the padding covers both: "--size
    // WxH" has 10 characters and gets 10 spaces.
    usage += fmt::format("  {:<20}{}\n", fmt::format("{} {}", option.name, option.placeholder), option.meaning);
  }
  return usage;
}

Options ParseOptions(Program program, std::span<const std::string> arguments) {
  Options options = Defaults(program);
  // The loop does not advance by itself, because an option uses up one argument or two.
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& argument = *next++;
    const std::size_t equals = argument.find('=');
    const Option& option = FindOption(program, argument.substr(0, equals));
    const bool isSwitch = option.placeholder.empty();

    std::string value;
    if (equals != std::string::npos) {
      if (isSwitch) throw StartupError(fmt::format("{} takes no value", option.name));
      // Only the first "=" belongs to the option, so "--set=a=b" passes "a=b" on.
      value = argument.substr(equals + 1);
    } else if (!isSwitch && next != arguments.end() && !next->starts_with("--")) {
      // The next argument is taken only if it does not start with "--". Thus "--language --dev"
      // complains about --language, and a value that does start so must be joined by "=".
      value = *next++;
    }

    // A switch reaches its reader with an empty value; for the others an empty one is refused
    // here, so their readers need no check.
    if ((!isSwitch && value.empty()) || !option.read(options, value)) {
      throw StartupError(
          fmt::format("{} needs {}: {}; got '{}'", option.name, option.placeholder, option.meaning, value));
    }
  }
  return options;
}

}  // namespace app
