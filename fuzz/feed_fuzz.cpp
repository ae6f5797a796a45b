// Fuzzes the cross-promotion feeds as the game reads them: the XML parser, the games' texts
// written to the trace, and the links admitted or refused. Beyond the sanitizers' findings it
// stops on a trace line that holds a control or hidden character, and on an admitted link that
// is not an https address with a host or the store's page.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/hidden_characters.h"
#include "runtime/links/admit_link.h"
#include "runtime/parsed_url.h"
#include "runtime/trace.h"
#include "runtime/xml/parse_xml.h"

namespace {

// The fields the two feeds' games are read for.
constexpr const char* kFields[] = {"image", "link", "portrait", "landscape"};

void checkAdmitted(const std::string& link) {
    rt::ParsedUrl url = rt::parseUrl(link);
    bool https = url.ok && url.scheme == "https" && !url.host.empty();
    bool store = url.ok && url.scheme == "market" && url.host == "details";
    if (!https && !store) std::abort();
    if (rt::hasHiddenCharacters(link) || link.find(' ') != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::XmlDocument feed = rt::parseXml(std::string_view(reinterpret_cast<const char*>(data), size));
    rt::Trace trace;
    if (!feed.ok) trace.line("more-games feed is not readable: " + feed.error);
    for (const rt::XmlElement* game : feed.root.all("game")) {
        for (const char* field : kFields) trace.line(game->childText(field));
        std::string link = game->childText("link");
        if (rt::admitLink(link, trace)) checkAdmitted(link);
    }
    for (const std::string& line : trace.lines())
        if (rt::hasHiddenCharacters(line)) std::abort();
    return 0;
}
