/*
 * Turns YAML text into a tree of nodes that remember the file and line they were written at, and
 * reads typed values back out of them. The parser sends events to a builder, which keeps
 * unfinished lists and maps on a stack and hands each finished one to the collection around it.
 * Scalars of a file stay text until a reader such as AsInteger converts them, so a wrong value is
 * reported at its own place. Loading by path goes through a cache of the current thread, which
 * holds documents only while a keeper is alive.
 */
#include "platform/content/node.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/base/errors.h"
#include "platform/content/resources.h"
#include "platform/content/suggestion.h"

namespace platform {
namespace {

[[noreturn]] void FailExpecting(const Node& node, std::string_view expected) {
  const std::string found = node.isScalar() ? "'" + node.AsText() + "'"
                            : node.isList() ? "a list"
                            : node.isMap()  ? "a map"
                                            : "nothing";
  node.Fail(fmt::format("expected {}, found {}", expected, found));
}

template <class Number>
Number ParseNumber(const Node& node, std::string_view expected) {
  if (!node.isScalar()) FailExpecting(node, expected);
  std::string_view text = node.AsText();
  // std::from_chars accepts a leading minus but no plus, so the plus of "+5" is dropped first.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be used up. Read as a whole number, "3.5" stops at the dot and fails, as
  // does a value too large for the type.
  if (error != std::errc() || end != text.data() + text.size()) FailExpecting(node, expected);
  return number;
}

// Builds nodes straight from the parser's events. A map's value gets the line of its key.
class NodeBuilder final : public YAML::EventHandler {
 public:
  explicit NodeBuilder(const std::string& file) : file_(std::make_shared<const std::string>(file)) {
    // An empty file sends no node, so the root stays null but can still name its file in an error.
    root_.SetPlace(file_, 1);
  }

  Node TakeRoot() { return std::move(root_); }

  void OnDocumentStart(const YAML::Mark& mark) override {
    // The exchange returns the old flag: false for the first document, true for a second one.
    if (std::exchange(hasDocument_, true)) At(mark, {}).Fail("a file holds one document; remove what follows it");
  }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(At(mark, {}), anchor); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // A collection's anchor is recorded only when the collection closes, so an alias met before
    // that finds no entry.
    if (!anchors_.contains(anchor)) At(mark, {}).Fail("an alias cannot stand inside its own anchor");
    // The alias adds a full copy of the anchored node, so later changes to one do not reach the
    // other.
    Add(anchors_[anchor], YAML::NullAnchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    Add(At(mark, Node::Text(text)), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({At(mark, Node::List()), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({At(mark, Node::Map()), anchor});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

 private:
  // A list or map whose end has not come yet. In a map, the key is set between reading a key and
  // reading its value.
  struct Collection {
    Node node;
    YAML::anchor_t anchor;
    std::optional<Node> key;
  };

  Node At(const YAML::Mark& mark, Node node) const {
    // The parser counts lines from 0, people from 1.
    node.SetPlace(file_, mark.line + 1);
    return node;
  }

  void Close() {
    // The collection leaves the stack before it is added, so that Add sees the one around it as
    // the parent.
    Collection closed = std::move(open_.back());
    open_.pop_back();
    Add(std::move(closed.node), closed.anchor);
  }

  // Puts a finished node where it belongs. For "speed: 3" inside a map, the first call finds no
  // waiting key and stores "speed" as one; the second call sets 3 under it and clears the key, so
  // the next node is taken as a key again.
  void Add(Node node, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
    if (open_.empty()) {
      root_ = std::move(node);
      return;
    }
    Collection& parent = open_.back();
    if (parent.node.isList()) {
      parent.node.Append(std::move(node));
    } else if (parent.key) {
      node.SetPlace(file_, parent.key->line());
      parent.node.Set(parent.key->AsText(), std::move(node));
      parent.key.reset();
    } else if (const Node* earlier = parent.node.Find(node.AsText())) {
      node.Fail(fmt::format("'{}' is already given in line {}; keep one of them", node.AsText(), earlier->line()));
    } else {
      parent.key = std::move(node);
    }
  }

  std::shared_ptr<const std::string> file_;
  Node root_;
  std::vector<Collection> open_;
  std::map<YAML::anchor_t, Node> anchors_;
  bool hasDocument_ = false;
};

}  // namespace

Node Node::Bool(bool value) { return Node(Kind::Bool, value ? "true" : "false"); }

Node Node::Integer(std::int64_t value) { return Node(Kind::Number, fmt::to_string(value)); }

// The shortest text that reads back as the same float: 0.1f gives "0.1". Widened to double first,
// it would give 0.10000000149011612.
Node Node::Number(float value) { return Node(Kind::Number, fmt::to_string(value)); }

Node Node::Number(double value) { return Node(Kind::Number, fmt::to_string(value)); }

Node Node::Text(std::string value) { return Node(Kind::Text, std::move(value)); }

Node Node::List() { return Node(Kind::List, {}); }

Node Node::Map() { return Node(Kind::Map, {}); }

Node::Node(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}

const std::string& Node::AsText() const {
  if (!isScalar()) FailExpecting(*this, "a text");
  return text_;
}

bool Node::AsBool() const {
  // Null, lists and maps hold an empty text, so they fail here without a check of their own.
  if (text_ != "true" && text_ != "false") FailExpecting(*this, "true or false");
  return text_ == "true";
}

std::int64_t Node::AsInteger() const { return ParseNumber<std::int64_t>(*this, "a whole number"); }

double Node::AsDouble() const { return ParseNumber<double>(*this, "a number"); }

const std::vector<Node>& Node::items() const {
  if (!isList() && !isNull()) FailExpecting(*this, "a list");
  return items_;
}

const std::vector<Node::Entry>& Node::entries() const {
  if (!isMap() && !isNull()) FailExpecting(*this, "a map");
  return entries_;
}

const Node* Node::Find(std::string_view key) const {
  // Entries keep the order in which they were set, and the search is linear. On a list or a
  // scalar, entries() throws.
  const auto entry = std::ranges::find(entries(), key, &Entry::key);
  return entry == entries_.end() ? nullptr : &entry->value;
}

Node* Node::Find(std::string_view key) { return const_cast<Node*>(std::as_const(*this).Find(key)); }

const Node& Node::operator[](std::string_view key) const {
  const Node* value = Find(key);
  if (!value) Fail(fmt::format("'{}' is missing", key));
  return *value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : entries()) {
    if (std::ranges::find(keys, key) != keys.end()) continue;
    // The value carries the line of its key, so the error points at the unknown key.
    value.Fail("unknown key '" + key + "'" + Suggestion(key, std::vector<std::string>(keys.begin(), keys.end())));
  }
}

void Node::Append(Node item) {
  if (isNull()) kind_ = Kind::List;
  items_.push_back(std::move(item));
}

void Node::Set(std::string_view key, Node value) {
  if (isNull()) kind_ = Kind::Map;
  // A key that is already there keeps its position and only changes its value.
  if (Node* existing = Find(key)) {
    *existing = std::move(value);
  } else {
    entries_.push_back({std::string(key), std::move(value)});
  }
}

void Node::Erase(std::string_view key) {
  std::erase_if(entries_, [key](const Entry& entry) { return entry.key == key; });
}

const std::string& Node::file() const {
  // The result is a reference, so a node without a file needs a string that outlives the call.
  static const std::string kNone;
  return file_ ? *file_ : kNone;
}

void Node::SetPlace(std::shared_ptr<const std::string> file, int line) {
  file_ = std::move(file);
  line_ = line;
}

void Node::Fail(const std::string& message) const {
  throw file_ ? ContentError(*file_, line_, message) : ContentError(message);
}

Node ParseYaml(const std::string& text, const std::string& file) {
  std::istringstream stream(text);
  NodeBuilder builder(file);
  try {
    YAML::Parser parser(stream);
    // The loop goes on after the first document so that a second one reaches the builder and is
    // refused.
    while (parser.HandleNextDocument(builder)) {
    }
  } catch (const YAML::Exception& error) {
    throw ContentError(file, error.mark.line + 1, error.msg);
  }
  return builder.TakeRoot();
}

namespace {

// The counter lets keepers nest: an inner one that ends leaves the documents to the outer one.
struct DocumentCache {
  int keepers = 0;
  std::map<std::string, Node, std::less<>> documents;
};

thread_local DocumentCache documentCache;

}  // namespace

Node LoadYaml(const std::string& path) {
  if (documentCache.keepers == 0) return ParseYaml(resources::Read(path), path);
  const auto kept = documentCache.documents.find(path);
  // Callers get a copy, so they can change their node without altering the kept document.
  if (kept != documentCache.documents.end()) return kept->second;
  // The right side of the assignment is evaluated first, so a file that cannot be read or parsed
  // leaves no empty entry behind.
  return documentCache.documents[path] = ParseYaml(resources::Read(path), path);
}

KeptDocuments::KeptDocuments() { ++documentCache.keepers; }

KeptDocuments::~KeptDocuments() {
  if (--documentCache.keepers == 0) documentCache.documents.clear();
}

}  // namespace platform
