#pragma once

#include <string>
#include <vector>

namespace rt {

// One element of a parsed XML document: its name, its own text (trimmed) and its child
// elements in document order. Attributes, comments and the like are not kept.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<XmlElement> children;

    // The first child named `name`, or null.
    const XmlElement* first(const std::string& name) const;
    // Every child named `name`, in order.
    std::vector<const XmlElement*> all(const std::string& name) const;
    // The text of the first child named `name`; empty when there is none.
    std::string childText(const std::string& name) const;
};

}  // namespace rt
