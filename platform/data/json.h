#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Node;

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A JSON value. An object keeps the order of its members, and a 64-bit integer stays exact. The readers throw a
// `JsonError` for a value of another kind.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Number, Text, Array, Object };
  struct Member;

  static constexpr int kMaxDepth = 64;

  Json();
  Json(bool value);
  template <std::integral Integer>
  Json(Integer value);
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  static Json Array();
  static Json Object();

  // Throws `JsonError`.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  // Whether `text` is JSON, nested to any depth and with numbers of any size, which `Parse` refuses.
  static bool IsWellFormed(std::string_view text);
  // Compact, on one line, all ASCII. A number that is not finite is written as null.
  std::string ToString() const;

  static Json FromNode(const Node& node);
  Node ToNode() const;

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Number; }
  bool isText() const { return kind_ == Kind::Text; }

  bool AsBool() const;
  // These two take any whole number that fits.
  int AsInt() const;
  std::int64_t AsInteger() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  const std::string& AsText() const;

  const std::vector<Json>& items() const;
  const std::vector<Member>& members() const;
  // Null when the object has no such member.
  const Json* Find(std::string_view key) const;
  // Throws when it has none.
  const Json& operator[](std::string_view key) const;

  // Both return this value, so that calls can be chained.
  Json& Append(Json item);
  Json& Set(std::string_view key, Json value);

 private:
  class Reader;

  explicit Json(Kind kind);
  void Expect(Kind kind) const;

  Kind kind_ = Kind::Null;
  std::int64_t integer_ = 0;
  double number_ = 0;
  std::string text_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

struct Json::Member {
  std::string key;
  Json value;
};

template <std::integral Integer>
Json::Json(Integer value) : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(value)) {}

}  // namespace platform
