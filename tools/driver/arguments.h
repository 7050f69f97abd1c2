#pragma once

#include <string_view>

namespace driver {

// Reads a command line from the left. Each reader throws `std::invalid_argument` for what it cannot take.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  std::string_view Word();
  int Integer();
  float Number();
  // All that is left, with the blanks inside it.
  std::string_view Rest();
  void ExpectEnd() const;

 private:
  std::string_view rest_;
};

}  // namespace driver
