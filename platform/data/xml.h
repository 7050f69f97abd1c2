#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct XmlAttribute {
  std::string name;
  std::string value;

  bool operator==(const XmlAttribute&) const = default;
};

// An element and all that is in it, in the order of the document. Comments are dropped.
struct XmlElement {
  static constexpr int kMaxDepth = 64;

  // The root of a document. Throws `XmlError`.
  static XmlElement Parse(std::string_view document);
  // Indented, without a declaration. A character that XML 1.0 cannot hold is written as U+FFFD.
  std::string ToString() const;

  // Null when there is none.
  const std::string* FindAttribute(std::string_view attributeName) const;
  const XmlElement* FindChild(std::string_view childName) const;
  // These throw `XmlError` when there is none.
  const std::string& Attribute(std::string_view attributeName) const;
  const XmlElement& Child(std::string_view childName) const;

  // Returns this element, so that calls can be chained.
  XmlElement& SetAttribute(std::string_view attributeName, std::string value);

  bool operator==(const XmlElement&) const = default;

  std::string name;
  std::vector<XmlAttribute> attributes;
  std::vector<XmlElement> children;
  // Its own text, not that of its children.
  std::string text;
};

struct XmlDocument {
  static XmlDocument Parse(std::string_view document) { return {XmlElement::Parse(document)}; }
  std::string ToString() const { return root.ToString(); }

  XmlElement root;
};

}  // namespace platform
