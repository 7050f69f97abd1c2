#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>

namespace Ondrix::Utilities::EnumeratorExtensions {

// Takes each item off the front of a `std::ranges::subrange` as it reaches it.
template <class Enumerator>
class TakingIterator {
 public:
  using value_type = std::ranges::range_value_t<Enumerator>;
  using difference_type = std::ptrdiff_t;

  explicit TakingIterator(Enumerator& rest) : rest_(&rest) { ++*this; }

  const value_type& operator*() const { return *current_; }
  bool operator==(std::default_sentinel_t) const { return !current_; }

  void operator++(int) { ++*this; }
  TakingIterator& operator++() {
    current_.reset();
    if (!rest_->empty()) {
      current_.emplace(*rest_->begin());
      rest_->advance(1);
    }
    return *this;
  }

 private:
  Enumerator* rest_;
  std::optional<value_type> current_;
};

template <class Enumerator>
struct Enumerable {
  TakingIterator<Enumerator> begin() const { return TakingIterator<Enumerator>(enumerator); }
  std::default_sentinel_t end() const { return {}; }

  Enumerator& enumerator;
};

// The items that a `std::ranges::subrange` has left. Walking them uses them up, so a second walk goes on where the
// first one stopped.
template <class Enumerator>
Enumerable<Enumerator> ToEnumerable(Enumerator& enumerator) {
  return {enumerator};
}

}  // namespace Ondrix::Utilities::EnumeratorExtensions
