#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A value of a content file, with the place where it was written. It is also the form in which fields are shown.
// The readers throw a `ContentError` that names the place.
class Node {
 public:
  enum class Kind { Null, Bool, Number, Text, List, Map };
  struct Entry;

  Node() = default;
  static Node Bool(bool value);
  static Node Integer(std::int64_t value);
  static Node Number(float value);
  static Node Number(double value);
  static Node Text(std::string value);
  static Node List();
  static Node Map();

  // A scalar of a file is always `Text`, and is read as whatever is asked for.
  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isList() const { return kind_ == Kind::List; }
  bool isMap() const { return kind_ == Kind::Map; }
  bool isScalar() const { return !isNull() && !isList() && !isMap(); }

  const std::string& AsText() const;
  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }

  // Null counts as empty.
  const std::vector<Node>& items() const;
  const std::vector<Entry>& entries() const;
  // Null when the map has no such key.
  const Node* Find(std::string_view key) const;
  Node* Find(std::string_view key);
  // Fails when it has none.
  const Node& operator[](std::string_view key) const;
  // Fails on the first key that is not one of these.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  void Append(Node item);
  void Set(std::string_view key, Node value);
  void Erase(std::string_view key);

  const std::string& file() const;
  int line() const { return line_; }
  void SetPlace(std::shared_ptr<const std::string> file, int line);
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  Node(Kind kind, std::string text);

  Kind kind_ = Kind::Null;
  int line_ = 0;
  std::shared_ptr<const std::string> file_;
  std::string text_;
  std::vector<Node> items_;
  std::vector<Entry> entries_;
};

struct Node::Entry {
  std::string key;
  Node value;
};

// `file` is the name that errors give.
Node ParseYaml(const std::string& text, const std::string& file);
// Reads a packaged file, such as "clips/idle.yaml".
Node LoadYaml(const std::string& path);

// While one lives on this thread, `LoadYaml` parses each file once: loading a level reads some models and templates
// dozens of times. The outermost drops the documents, so that they take memory only while content loads.
class KeptDocuments {
 public:
  KeptDocuments();
  ~KeptDocuments();
  KeptDocuments(const KeptDocuments&) = delete;
  KeptDocuments& operator=(const KeptDocuments&) = delete;
};

}  // namespace platform
