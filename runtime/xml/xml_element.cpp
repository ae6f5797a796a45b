/*
 * Finds direct children by exact name, without descending further. The pointers returned lead into
 * `children`, so they hold only while that vector is neither changed nor destroyed.
 */
#include "runtime/xml/xml_element.h"

namespace rt {

const XmlElement* XmlElement::first(const std::string& wanted) const {
    for (const XmlElement& child : children)
        if (child.name == wanted) return &child;
    return nullptr;
}

std::vector<const XmlElement*> XmlElement::all(const std::string& wanted) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : children)
        if (child.name == wanted) found.push_back(&child);
    return found;
}

// A missing child and one without text both give an empty string; first() tells them apart.
std::string XmlElement::childText(const std::string& wanted) const {
    const XmlElement* child = first(wanted);
    return child ? child->text : std::string();
}

}  // namespace rt
