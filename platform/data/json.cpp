#include "platform/data/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "platform/base/enums.h"
#include "platform/content/node.h"

namespace platform {
namespace {

using Document = nlohmann::ordered_json;

// Checked before parsing: the parser copies values, which overflows the stack on a deep one, and the parser that can
// stop at a depth walks a whole list again at the end of each of its members.
void LimitDepth(std::string_view text) {
  int depth = 0;
  bool isInText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char byte = text[i];
    if (isInText) {
      if (byte == '\\') {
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

Json FromDocument(const Document& document) {
  if (document.is_boolean()) return document.get<bool>();
  if (document.is_string()) return document.get<std::string>();
  if (document.is_number_float()) return document.get<double>();
  if (document.is_number_unsigned() && !std::in_range<std::int64_t>(document.get<std::uint64_t>())) {
    return document.get<double>();
  }
  if (document.is_number()) return document.get<std::int64_t>();
  if (document.is_null()) return {};

  Json value = document.is_array() ? Json::Array() : Json::Object();
  for (auto child = document.begin(); child != document.end(); ++child) {
    if (document.is_array()) {
      value.Append(FromDocument(*child));
    } else {
      value.Set(child.key(), FromDocument(*child));
    }
  }
  return value;
}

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
      Document object = Document::object();
      for (const auto& [key, member] : value.members()) object[key] = ToDocument(member);
      return object;
    }
  }
}

// The double with the float's digits: 0.1f becomes 0.1, not 0.10000000149011612.
double Widen(float value) {
  char digits[32];
  double wide = value;
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, wide);
  return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(Kind kind) : kind_(kind) {}
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : kind_(Kind::Number), number_(value) {}
Json::Json(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json Json::Array() { return Json(Kind::Array); }
Json Json::Object() { return Json(Kind::Object); }

Json Json::Parse(std::string_view text) {
  LimitDepth(text);
  try {
    return FromDocument(Document::parse(text));
  } catch (const Document::parse_error& error) {
    throw JsonError(fmt::format("The text is not JSON at byte {}", error.byte));
  } catch (const Document::out_of_range&) {
    throw JsonError("A number in the JSON is too large");
  }
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::ToString() const {
  return ToDocument(*this).dump(-1, ' ', /*ensure_ascii=*/true, Document::error_handler_t::replace);
}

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

int Json::AsInt() const {
  const std::int64_t value = AsInteger();
  if (!std::in_range<int>(value)) throw JsonError(fmt::format("{} does not fit 32 bits", value));
  return static_cast<int>(value);
}

std::int64_t Json::AsInteger() const {
  if (kind_ == Kind::Number && std::trunc(number_) == number_ && std::abs(number_) < 0x1p63) {
    return static_cast<std::int64_t>(number_);
  }
  Expect(Kind::Integer);
  return integer_;
}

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

const Json* Json::Find(std::string_view key) const {
  for (const Member& member : members()) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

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

void Json::Expect(Kind kind) const {
  if (kind_ != kind) throw JsonError(fmt::format("Expected a JSON {}, not {}", EnumName(kind), EnumName(kind_)));
}

}  // namespace platform
