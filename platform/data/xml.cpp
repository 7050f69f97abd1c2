#include "platform/data/xml.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

#include "platform/data/strings.h"
#include "platform/data/utf8.h"

namespace platform {
namespace {

XmlElement Read(pugi::xml_node node, int depth) {
  if (depth == XmlElement::kMaxDepth) throw XmlError("The XML is nested too deeply");
  XmlElement element{.name = node.name()};
  for (const pugi::xml_attribute attribute : node.attributes()) {
    element.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(Read(child, depth + 1));
    } else {
      element.text += child.value();
    }
  }
  return element;
}

bool IsXmlCharacter(char32_t code) {
  return code == '\t' || code == '\n' || code == '\r' || (code >= 0x20 && code <= 0xD7FF) ||
         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// XML 1.0 can hold neither most control characters, nor U+FFFE and U+FFFF, nor what is not UTF-8, not even as a
// reference. Each such character becomes U+FFFD rather than nothing, so that a number stays no number and two keys
// stay two. Every other character keeps its bytes.
std::string XmlCharacters(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t position = 0; position < text.size();) {
    // What is not UTF-8 reads as U+FFFD too; what is encodes to the same bytes again.
    const char32_t code = utf8::Next(text, position);
    utf8::Append(result, IsXmlCharacter(code) ? code : utf8::kReplacement);
  }
  return result;
}

void Write(const XmlElement& element, pugi::xml_node parent) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  for (const auto& [name, value] : element.attributes) {
    node.append_attribute(name.c_str()) = XmlCharacters(value).c_str();
  }
  if (!element.text.empty()) node.text() = XmlCharacters(element.text).c_str();
  for (const XmlElement& child : element.children) Write(child, node);
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
  // As a fragment the parser keeps what stands beside the root, so that it can be refused.
  pugi::xml_document tree;
  const pugi::xml_parse_result result = tree.load_buffer(
      document.data(), document.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
  if (!result) throw XmlError(fmt::format("The text is not XML at byte {}: {}", result.offset, result.description()));
  const pugi::xml_node root = tree.document_element();
  if (!root || tree.first_child() != tree.last_child()) throw XmlError("An XML document is exactly one element");
  return Read(root, 0);
}

std::string XmlElement::ToString() const {
  pugi::xml_document tree;
  Write(*this, tree);
  std::ostringstream stream;
  tree.save(stream, "  ", pugi::format_indent | pugi::format_no_declaration);
  return std::string(strings::Trim(stream.view()));
}

const std::string* XmlElement::FindAttribute(std::string_view attributeName) const {
  const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

const XmlElement* XmlElement::FindChild(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found == children.end() ? nullptr : &*found;
}

const std::string& XmlElement::Attribute(std::string_view attributeName) const {
  const std::string* value = FindAttribute(attributeName);
  if (!value) throw XmlError(fmt::format("<{}> has no attribute '{}'", name, attributeName));
  return *value;
}

const XmlElement& XmlElement::Child(std::string_view childName) const {
  const XmlElement* child = FindChild(childName);
  if (!child) throw XmlError(fmt::format("<{}> has no child <{}>", name, childName));
  return *child;
}

XmlElement& XmlElement::SetAttribute(std::string_view attributeName, std::string value) {
  auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
  if (found == attributes.end()) found = attributes.insert(found, {std::string(attributeName)});
  found->value = std::move(value);
  return *this;
}

}  // namespace platform
