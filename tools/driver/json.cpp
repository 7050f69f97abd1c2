/*
 * Converts between the platform's `Node` and JSON, recursing through lists and maps. On the way
 * in, numbers and bools become text nodes; on the way out, the node's kind chooses the JSON type.
 */
#include "tools/driver/json.h"

#include <stdexcept>

namespace driver {
namespace {

using platform::Node;

constexpr int kMaxDepth = 32;

Node ToNode(const Json& json) {
  if (json.is_null()) return {};
  if (json.is_string()) return Node::Text(json.get<std::string>());
  // `dump` gives `true` or `1.5` as they stand, but would put quotes around a string, which is
  // therefore handled above.
  if (json.is_primitive()) return Node::Text(json.dump());

  Node node = json.is_array() ? Node::List() : Node::Map();
  for (const auto& [key, value] : json.items()) {
    json.is_array() ? node.Append(ToNode(value)) : node.Set(key, ToNode(value));
  }
  return node;
}

}  // namespace

Json ToJson(const Node& node) {
  switch (node.kind()) {
    case Node::Kind::Null: return nullptr;
    case Node::Kind::Bool: return node.AsBool();
    case Node::Kind::Text: return node.AsText();
    // Through its text, a float shows as 0.1 and not as the nearest double. JSON has no infinity.
    case Node::Kind::Number: return Json::accept(node.AsText()) ? Json::parse(node.AsText()) : Json(node.AsText());
    case Node::Kind::List: {
      Json list = Json::array();
      for (const Node& item : node.items()) list.push_back(ToJson(item));
      return list;
    }
    case Node::Kind::Map: {
      Json map = Json::object();
      for (const Node::Entry& entry : node.entries()) map[entry.key] = ToJson(entry.value);
      return map;
    }
  }
  return nullptr;
}

Node ParseJson(std::string_view text) {
  // Checked first so that the error is an `invalid_argument`, to which `Dispatch` adds the
  // command's form, and not the library's own type.
  if (!Json::accept(text)) throw std::invalid_argument("'" + std::string(text) + "' is not JSON; a text needs quotes");
  return ToNode(Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    // Thrown while parsing, before `ToNode` can recurse that deep.
    if (depth > kMaxDepth) throw std::invalid_argument("the value is nested too deeply");
    return true;
  }));
}

}  // namespace driver
