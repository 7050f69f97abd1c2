#pragma once

#include "framework/vocabulary.h"
#include "platform/data/xml.h"

// One XML model serves for nodes and trees alike, so each conversion is a deep copy.
namespace MyUtils {

namespace XElementExtensions {

inline XmlElement ToXmlNode(const XmlElement& element) { return element; }
inline XmlElement ToXElement(const XmlDocument& document) { return document.root; }
inline XmlDocument ToXmlDocument(const XmlDocument& document) { return document; }

}  // namespace XElementExtensions

namespace XmlNodeExtensions {

inline XmlElement GetXElement(const XmlElement& node) { return node; }
inline XmlDocument GetXmlNode(const XmlElement& element) { return {element}; }
inline XmlDocument GetXmlNode(const XmlDocument& document) { return document; }

}  // namespace XmlNodeExtensions
}  // namespace MyUtils
