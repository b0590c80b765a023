#include "engine/xml/Xml.h"

#include <tinyxml2.h>

namespace engine {

namespace {

XmlElement Copy(const tinyxml2::XMLElement& from) {
    XmlElement to;
    to.name = from.Name();
    for (const tinyxml2::XMLAttribute* a = from.FirstAttribute(); a != nullptr; a = a->Next())
        to.attributes.emplace(a->Name(), a->Value());
    if (const char* text = from.GetText())
        to.text = text;
    for (const tinyxml2::XMLElement* child = from.FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        to.children.push_back(Copy(*child));
    }
    return to;
}

}  // namespace

const XmlElement* XmlElement::Child(std::string_view childName) const {
    for (const XmlElement& child : children) {
        if (child.name == childName)
            return &child;
    }
    return nullptr;
}

std::optional<XmlElement> ParseXml(std::string_view text, std::string* error) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        if (error != nullptr)
            *error = document.ErrorStr() != nullptr ? document.ErrorStr() : "not XML";
        return std::nullopt;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (root == nullptr) {
        if (error != nullptr)
            *error = "no root element";
        return std::nullopt;
    }
    return Copy(*root);
}

}  // namespace engine
