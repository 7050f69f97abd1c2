/*
 * Holds JSON values and converts them from and to text and `Node` trees. Parsing first scans the
 * raw text for zero bytes and excess depth, then lets nlohmann's event parser drive a reader that
 * builds the value. Writing copies the value into the library's ordered document and dumps that,
 * so members keep their order. The accessors check the kind and throw `JsonError` on a mismatch,
 * and conversions recurse as deep as the value is nested.
 */
#include "platform/data/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "platform/base/enums.h"
#include "platform/content/node.h"

namespace platform {
namespace {

using Document = nlohmann::ordered_json;

// Checked before parsing: a value nested without end would overflow the stack when it is written or destroyed.
void LimitDepth(std::string_view text) {
  // Counts brackets outside texts only. Whether they match in kind is left to the parser.
  int depth = 0;
  bool isInText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char byte = text[i];
    if (isInText) {
      if (byte == '\\') {
        // Skips the escaped byte, so that \" does not end the text.
        ++i;
      } else if (byte == '"') {
        isInText = false;
      }
    } else if (byte == '"') {
      isInText = true;
    } else if (byte == '[' || byte == '{') {
      if (++depth > Json::kMaxDepth) throw JsonError("The JSON is nested too deeply");
    } else if ((byte == ']' || byte == '}') && depth > 0) {
      --depth;
    }
  }
}

// The length of the number that starts `text`, or 0 when it does not start with one.
std::size_t NumberLength(std::string_view text) {
  std::size_t at = 0;
  const auto digits = [&] {
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at - start;
  };
  if (at < text.size() && text[at] == '-') ++at;
  // A leading zero stands alone: for "01" this returns 1, which the caller sees is shorter than
  // the run.
  if (at < text.size() && text[at] == '0') {
    ++at;
  } else if (digits() == 0) {
    return 0;
  }
  // Steps over the point and then needs a digit, so "1." gives 0.
  if (at < text.size() && text[at] == '.' && (++at, digits() == 0)) return 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (digits() == 0) return 0;
  }
  return at;
}

// Each number outside texts becomes 0, which no reader finds too large.
std::string WithoutNumbers(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  bool isInText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char byte = text[i];
    if (isInText) {
      // Copies an escape as a pair: the backslash here and the byte after it at the end of the
      // loop, so an escaped quote does not end the text.
      if (byte == '\\' && i + 1 < text.size()) {
        result += byte;
        ++i;
      } else if (byte == '"') {
        isInText = false;
      }
    } else if (byte == '"') {
      isInText = true;
    } else if (byte == '-' || (byte >= '0' && byte <= '9')) {
      // A run that is more than one number stays, for the reader to refuse.
      const std::size_t run = std::min(text.find_first_not_of("0123456789+-.eE", i), text.size()) - i;
      const std::string_view digits = text.substr(i, run);
      // "1e999" becomes "0", while "1-2" stays as it is, because its first number covers only 1 of
      // the 3 bytes.
      result += NumberLength(digits) == run ? std::string_view("0") : digits;
      i += run - 1;
      continue;
    }
    result += text[i];
  }
  return result;
}

// Builds the library's form of the value for `ToString`, copying texts and members on the way.
Document ToDocument(const Json& value) {
  switch (value.kind()) {
    case Json::Kind::Null: return nullptr;
    case Json::Kind::Bool: return value.AsBool();
    case Json::Kind::Integer: return value.AsInteger();
    case Json::Kind::Number: return value.AsDouble();
    case Json::Kind::Text: return value.AsText();
    case Json::Kind::Array: {
      Document array = Document::array();
      for (const Json& item : value.items()) array.push_back(ToDocument(item));
      return array;
    }
    case Json::Kind::Object: {
      // The members are already distinct, and the document's own insertion would compare each key with all before it.
      Document object = Document::object();
      auto& members = object.get_ref<Document::object_t&>();
      for (const auto& [key, member] : value.members())
        members.Document::object_t::Container::emplace_back(key, ToDocument(member));
      return object;
    }
  }
}

// The double with the float's digits: 0.1f becomes 0.1, not 0.10000000149011612.
double Widen(float value) {
  // `to_chars` writes the shortest digits that read back as the same float, and these fit the
  // buffer with room to spare.
  char digits[32];
  double wide = value;
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, wide);
  return wide;
}

// The reader takes a zero byte for the end of the text, so `{"a":1}` and anything after one would read as valid.
// JSON holds none, not even inside a text.
void RefuseZeroBytes(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) throw JsonError("The text is not JSON: it holds a zero byte");
}

}  // namespace

Json::Json() = default;
Json::Json(Kind kind) : kind_(kind) {}
// A boolean lives in `integer_` as 0 or 1, where `AsBool` reads it.
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : kind_(Kind::Number), number_(value) {}
Json::Json(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// A pointer converts to bool more readily than to a string, so without this overload a literal
// would become a boolean.
Json::Json(const char* value) : Json(std::string(value)) {}
Json Json::Array() { return Json(Kind::Array); }
Json Json::Object() { return Json(Kind::Object); }

// Builds the value as the parser reads it. An index of each open object's keys keeps an object of many members as
// cheap as a list; a repeated key keeps its first place and takes the last value.
class Json::Reader {
 public:
  Json Read(std::string_view text) {
    // A refused text reaches `parse_error` before `sax_parse` returns false, so the message is set
    // by then.
    if (!Document::sax_parse(text, this)) throw JsonError(failure_);
    return std::move(result_);
  }

  bool null() { return Add(Json()); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(std::int64_t value) { return Add(value); }
  bool number_unsigned(std::uint64_t value) {
    // The parser reports integers without a minus here. 9223372036854775808 is one more than 64
    // signed bits hold, so it becomes a double and may lose digits.
    return Add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
  }
  bool number_float(double value, const std::string& /*digits*/) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(Document::binary_t& /*bytes*/) { return false; }
  bool start_object(std::size_t /*size*/) { return Open(Kind::Object); }
  bool key(std::string& key) {
    open_.back().key = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t /*size*/) { return Open(Kind::Array); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t byte, const std::string& /*token*/, const nlohmann::detail::exception& error) {
    // 406 is a number beyond a double.
    failure_ =
        error.id == 406 ? "A number in the JSON is too large" : fmt::format("The text is not JSON at byte {}", byte);
    return false;
  }

 private:
  // An array or object whose end has not been read. `key` waits here for its value, even while a
  // nested value is being built, and `places` maps each key to its index among the members.
  struct Unclosed {
    Json value;
    std::string key;
    std::unordered_map<std::string, std::size_t> places;
  };

  bool Open(Kind kind) {
    open_.push_back({Json(kind), {}, {}});
    return true;
  }

  bool Close() {
    // The value leaves the stack before it is added, so that `Add` sees its parent on top, or an
    // empty stack when this was the outermost value.
    Json value = std::move(open_.back().value);
    open_.pop_back();
    return Add(std::move(value));
  }

  // Puts a finished value where it belongs: the result when nothing is open, else the innermost
  // array or object.
  bool Add(Json value) {
    if (open_.empty()) {
      result_ = std::move(value);
    } else if (Unclosed& parent = open_.back(); parent.value.kind_ == Kind::Array) {
      parent.value.items_.push_back(std::move(value));
    } else if (const auto [place, isNew] = parent.places.try_emplace(parent.key, parent.value.members_.size()); isNew) {
      // `try_emplace` copied the key into the index, so the original can be moved into the member.
      parent.value.members_.push_back({std::move(parent.key), std::move(value)});
    } else {
      // {"a":1,"b":2,"a":3} comes here for the second "a" and ends as a 3, b 2.
      parent.value.members_[place->second].value = std::move(value);
    }
    return true;
  }

  std::vector<Unclosed> open_;
  Json result_;
  std::string failure_;
};

// Both checks must pass before the reader runs, since it builds nested values without a limit of
// its own.
Json Json::Parse(std::string_view text) {
  RefuseZeroBytes(text);
  LimitDepth(text);
  return Reader().Read(text);
}

// Turns only `JsonError` into an empty result; other exceptions, such as a failed allocation, pass
// through.
std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// Checks the grammar without building a value or limiting depth, so true does not promise that
// `Parse` succeeds: 1e999 passes here but is too large there.
bool Json::IsWellFormed(std::string_view text) {
  return text.find('\0') == std::string_view::npos && Document::accept(WithoutNumbers(text));
}

// Writes one line of ASCII. Bytes that are not UTF-8 become the replacement character instead of
// throwing, and the library writes NaN and infinity as null.
std::string Json::ToString() const {
  return ToDocument(*this).dump(-1, ' ', /*ensure_ascii=*/true, Document::error_handler_t::replace);
}

// The parser decides a number's kind by its digits: "3" gives an integer and "3.5" a double.
// Digits that JSON does not accept give null, not an exception.
Json Json::FromNode(const Node& node) {
  switch (node.kind()) {
    case Node::Kind::Null: return {};
    case Node::Kind::Bool: return node.AsBool();
    // A node holds a number as its digits. Infinity has none.
    case Node::Kind::Number: return TryParse(node.AsText()).value_or(Json());
    case Node::Kind::Text: return node.AsText();
    case Node::Kind::List: {
      Json array = Array();
      for (const Node& item : node.items()) array.Append(FromNode(item));
      return array;
    }
    case Node::Kind::Map: {
      Json object = Object();
      // `Set` searches the members so far for each key, so the cost grows with the square of the
      // map's size.
      for (const auto& [key, value] : node.entries()) object.Set(key, FromNode(value));
      return object;
    }
  }
}

Node Json::ToNode() const {
  switch (kind_) {
    case Kind::Null: return {};
    case Kind::Bool: return Node::Bool(AsBool());
    case Kind::Integer: return Node::Integer(integer_);
    case Kind::Number: return Node::Number(number_);
    case Kind::Text: return Node::Text(text_);
    case Kind::Array: {
      Node list = Node::List();
      for (const Json& item : items_) list.Append(item.ToNode());
      return list;
    }
    case Kind::Object: {
      Node map = Node::Map();
      for (const auto& [key, value] : members_) map.Set(key, value.ToNode());
      return map;
    }
  }
}

bool Json::AsBool() const {
  Expect(Kind::Bool);
  return integer_ != 0;
}

// Goes through `AsInteger`, so 3.0 is accepted here as well.
int Json::AsInt() const {
  const std::int64_t value = AsInteger();
  if (!std::in_range<int>(value)) throw JsonError(fmt::format("{} does not fit 32 bits", value));
  return static_cast<int>(value);
}

std::int64_t Json::AsInteger() const {
  // Takes a double that is whole, so 3.0 reads as 3, while 3.5 and NaN fail the comparison and
  // throw below. The bound keeps the cast defined, as 2^63 is the first value too large; it stops
  // infinity too.
  if (kind_ == Kind::Number && std::trunc(number_) == number_ && std::abs(number_) < 0x1p63) {
    return static_cast<std::int64_t>(number_);
  }
  Expect(Kind::Integer);
  return integer_;
}

// Integers are accepted, but beyond 2^53 they may be rounded.
double Json::AsDouble() const {
  if (kind_ == Kind::Integer) return static_cast<double>(integer_);
  Expect(Kind::Number);
  return number_;
}

const std::string& Json::AsText() const {
  Expect(Kind::Text);
  return text_;
}

const std::vector<Json>& Json::items() const {
  Expect(Kind::Array);
  return items_;
}

const std::vector<Json::Member>& Json::members() const {
  Expect(Kind::Object);
  return members_;
}

// Searches in order and throws when this is not an object. The pointer leads into the member list,
// so adding a member can invalidate it.
const Json* Json::Find(std::string_view key) const {
  for (const Member& member : members()) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

// Unlike a standard map's operator, this inserts nothing for a missing key.
const Json& Json::operator[](std::string_view key) const {
  const Json* value = Find(key);
  if (!value) throw JsonError(fmt::format("The JSON object has no member '{}'", key));
  return *value;
}

Json& Json::Append(Json item) {
  Expect(Kind::Array);
  items_.push_back(std::move(item));
  return *this;
}

// A known key keeps its place and gets the new value, the same rule the reader follows for
// repeated keys.
Json& Json::Set(std::string_view key, Json value) {
  Expect(Kind::Object);
  const auto found = std::ranges::find(members_, key, &Member::key);
  if (found == members_.end()) {
    members_.push_back({std::string(key), std::move(value)});
  } else {
    found->value = std::move(value);
  }
  return *this;
}

// Guards the accessors: the fields of other kinds hold only defaults, which would otherwise pass
// for real values.
void Json::Expect(Kind kind) const {
  if (kind_ != kind) throw JsonError(fmt::format("Expected a JSON {}, not {}", EnumName(kind), EnumName(kind_)));
}

}  // namespace platform
