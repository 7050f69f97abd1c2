/*
 * Turns brace text into a tree of `TextEntry` in one forward pass. `ParseBraceText` hands what
 * follows the first opening brace to `Parser`, whose `ReadBlock` and `ReadEntry` call each other
 * for nested blocks. They share one cursor, which `Advance` moves by a whole character at a time.
 */
#include "framework/serialization/brace_text.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "framework/vocabulary.h"
#include "platform/data/format.h"
#include "platform/data/strings.h"
#include "platform/data/utf8.h"

namespace Ondrix::Serialization {
namespace {

using namespace Serializator;

// Without the opening quote and the last character, whatever that is.
std::string Inside(std::string_view quoted) {
  if (quoted.size() < 2) throw std::out_of_range("a lone quote is no key and no value");
  // Steps back over UTF-8 continuation bytes, so that a last character of several bytes is dropped
  // whole.
  std::size_t last = quoted.size() - 1;
  while (last > 1 && (quoted[last] & 0xC0) == 0x80) --last;
  return std::string(quoted.substr(1, last - 1));
}

std::string Unscreened(std::string_view key) { return key.starts_with(quoteChar) ? Inside(key) : std::string(key); }

std::string ValueOf(std::string_view text) {
  text = strings::Trim(text);
  return text.starts_with(quoteChar) && text.ends_with(quoteChar) ? Inside(text) : std::string(text);
}

// Both `Read` functions answer false when the text ends before what they read does.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Starts after the opening brace.
  bool ReadBlock(std::vector<TextEntry>& entries, int depth) {
    // The outermost block has depth 1, so 200 levels pass and the 201st throws.
    if (depth > kMaxBlockDepth) throw FormatError("Can't to parse a text whose blocks are nested this deep");
    while (Advance()) {
      if (current_ == closeBracket) return true;
      if (current_ == entrySeparatorChar || utf8::IsSpace(current_)) continue;

      TextEntry entry;
      const bool isBlock = current_ == openBracket;
      // An unfinished block is not added to its parent, so complete entries inside it go too:
      // `{"a":"1","b":{"c":"2"` keeps only `a`.
      if (!(isBlock ? ReadBlock(entry.childs, depth + 1) : ReadEntry(entry, depth))) return false;
      entries.push_back(std::move(entry));
      // An entry may have stopped on the brace that closes this block. After a bare block,
      // `current_` is that block's own brace, which must not end the parent.
      if (!isBlock && current_ == closeBracket) return true;
    }
    return false;
  }

 private:
  enum class State { Key, KeyComplete, Value };

  // Starts on the entry's first character, and stops on the one after its last.
  bool ReadEntry(TextEntry& entry, int depth) {
    State state = State::Key;
    bool isQuoted = false;
    std::string collected;
    while (true) {
      if (current_ == screenChar) {
        if (!Advance()) return false;
        // Taken without the tests below, so an escaped quote does not toggle `isQuoted`: `"a\"b"`
        // is collected as `"a"b"`, and `ValueOf` strips the outer quotes.
        collected += bytes_;
      } else if (state == State::Key && !isQuoted && current_ == keyValueSeparatorChar) {
        // Only the first colon outside quotes ends the key; `a:b:c` gives the key `a` and the
        // value `b:c`.
        entry.key = Unscreened(std::exchange(collected, {}));
        state = State::KeyComplete;
      } else if (state == State::KeyComplete && current_ == openBracket) {
        // The extra `Advance` leaves the inner closing brace behind, or `ReadBlock` would take it
        // for its own.
        if (!ReadBlock(entry.childs, depth + 1) || !Advance()) return false;
        break;
      } else if (!isQuoted && (current_ == closeBracket || current_ == entrySeparatorChar)) {
        break;
      } else if (state != State::KeyComplete || !utf8::IsSpace(current_)) {
        if (state == State::KeyComplete) state = State::Value;
        if (current_ == quoteChar) isQuoted = !isQuoted;
        collected += bytes_;
      }
      if (!Advance()) return false;
    }
    entry.value = ValueOf(collected);
    return true;
  }

  bool Advance() {
    if (position_ == text_.size()) return false;
    const std::size_t start = position_;
    current_ = utf8::Next(text_, position_);
    bytes_ = text_.substr(start, position_ - start);
    return true;
  }

  std::string_view text_;
  std::size_t position_ = 0;
  char32_t current_ = 0;
  // The current character as it stands in the text, so that bytes which are not UTF-8 survive too.
  std::string_view bytes_;
};

}  // namespace

const TextEntry* TextEntry::Find(EntryKey childKey) const {
  // An empty `childKey` equals an absent key, so it finds the first item without one.
  const auto found = std::ranges::find_if(childs, [&](const TextEntry& child) { return child.key == childKey; });
  return found == childs.end() ? nullptr : &*found;
}

std::string TextEntry::ToString() const {
  return Format("{0}: {1} (+{2})", key.value_or("<null>"), value.value_or("<null>"), childs.size());
}

TextEntry ParseBraceText(std::string_view text) {
  TextEntry root;
  const std::size_t brace = text.find(openBracket);
  // The result is ignored, since entries finished before the text ran out are already in `root`.
  // Without an opening brace the root stays empty.
  if (brace != text.npos) Parser(text.substr(brace + 1)).ReadBlock(root.childs, 1);
  return root;
}

}  // namespace Ondrix::Serialization
