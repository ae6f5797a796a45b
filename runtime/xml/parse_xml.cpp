#include "runtime/xml/parse_xml.h"

#include <pugixml.hpp>

namespace rt {
namespace {

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    std::size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

int elementCount(const pugi::xml_node& node) {
    int count = 0;
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) ++count;
    return count;
}

// Copies `node` into `into`; false when the document nests deeper than `depthLeft` allows,
// which bounds both this recursion and the one that later frees the copy.
bool copy(const pugi::xml_node& node, XmlElement& into, int depthLeft) {
    if (depthLeft <= 0) return false;
    into.name = node.name();
    std::string text;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        } else if (child.type() == pugi::node_element) {
            into.children.emplace_back();
            if (!copy(child, into.children.back(), depthLeft - 1)) return false;
        }
    }
    into.text = trimmed(text);
    return true;
}

}  // namespace

XmlDocument parseXml(std::string_view text, int maxDepth) {
    XmlDocument document;
    pugi::xml_document parsed;
    pugi::xml_parse_result result = parsed.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!result) {
        document.error = "malformed XML at offset " + std::to_string(result.offset) + ": " + result.description();
        return document;
    }
    // pugixml takes several top-level elements as a fragment; a document has one.
    if (elementCount(parsed) > 1) {
        document.error = "malformed XML: more than one root element";
        return document;
    }
    if (!copy(parsed.document_element(), document.root, maxDepth)) {
        document.root = {};
        document.error = "XML nested deeper than " + std::to_string(maxDepth) + " levels";
        return document;
    }
    document.ok = true;
    return document;
}

}  // namespace rt
