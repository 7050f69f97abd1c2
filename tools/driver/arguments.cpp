/*
 * Cuts a command line into words and numbers from the left. The readers share one view of the text
 * still unread, without blanks at either end, so that an empty view means the end of the line.
 * Returned texts are views into the caller's line, which must outlive them.
 */
#include "tools/driver/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace driver {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class T>
T Parse(std::string_view word, std::string_view expected) {
  T value{};
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  // `12x` fails here because `end` stops at the `x`; `isfinite` turns away `inf` and `nan`, which
  // `from_chars` takes for a float.
  if (error != std::errc() || end != word.end() || !std::isfinite(value)) {
    throw std::invalid_argument(fmt::format("'{}' is not {}", word, expected));
  }
  return value;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trimmed(line)) {}

std::string_view Arguments::Word() {
  const std::string_view rest = Rest();
  // Without a blank the search gives `npos`, and `min` makes that the whole rest.
  const std::size_t length = std::min(rest.find_first_of(kBlanks), rest.size());
  rest_ = Trimmed(rest.substr(length));
  return rest.substr(0, length);
}

int Arguments::Integer() { return Parse<int>(Word(), "a whole number"); }

float Arguments::Number() { return Parse<float>(Word(), "a number"); }

std::string_view Arguments::Rest() {
  if (rest_.empty()) throw std::invalid_argument("a word is missing");
  return std::exchange(rest_, {});
}

void Arguments::ExpectEnd() const {
  if (!rest_.empty()) throw std::invalid_argument(fmt::format("'{}' is too much", rest_));
}

}  // namespace driver
