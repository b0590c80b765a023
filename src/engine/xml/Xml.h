#pragma once
// A read-only XML tree: elements with their names, attributes, text and
// children, copied out of the parser so nothing of it shows here.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;  // the element's own text (the first text node), "" when none
    std::vector<XmlElement> children;

    // The first child element called `childName`, else null. Valid while this lives.
    const XmlElement* Child(std::string_view childName) const;
};

// The document's root element, or nullopt (with `error` filled when given)
// for text that is not well-formed XML or has no element.
std::optional<XmlElement> ParseXml(std::string_view text, std::string* error = nullptr);

}  // namespace engine
