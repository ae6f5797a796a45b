#pragma once

#include <string>
#include <string_view>

#include "runtime/xml/xml_element.h"

namespace rt {

struct XmlDocument {
    bool ok = false;
    std::string error;  // why the text is not a document, when it is not
    XmlElement root;
};

// Parses XML text into plain elements. Nothing is fetched and no entity beyond the standard
// ones is expanded; malformed text, and nesting deeper than `maxDepth`, give an error.
XmlDocument parseXml(std::string_view text, int maxDepth = 64);

}  // namespace rt
