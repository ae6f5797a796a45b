/*
 * Parses short XML texts and checks the tree of names, texts and children that results, or the
 * error in its place. The tests go from a well-formed feed to entities, malformed text and nesting
 * that is too deep. Throughout, a refused document must come back with ok false and a root without
 * children, so that a caller cannot mistake half a tree for a whole one.
 */
#include "runtime/xml/parse_xml.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseXml, ReadsAFeedIntoPlainElements) {
    rt::XmlDocument document = rt::parseXml(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- more games -->
<ads version="2">
  <game id="a">
    <image>
      https://promo.test/a.png
    </image>
    <link>https://promo.test/a</link>
    <link>https://promo.test/second-link</link>
  </game>
  <note>ignored</note>
  <game>
    <image><![CDATA[https://promo.test/b.png?x=1&y=2]]></image>
    <link>https://promo.test/b?x=1&amp;y=2</link>
  </game>
  <game/>
</ads>)");
    ASSERT_TRUE(document.ok) << document.error;
    const rt::XmlElement& root = document.root;
    EXPECT_EQ(root.name, "ads");
    // Three games and one note: the comment before the root and the blanks between elements do not
    // count as children.
    ASSERT_EQ(root.children.size(), 4u);

    std::vector<const rt::XmlElement*> games = root.all("game");
    ASSERT_EQ(games.size(), 3u);
    // The line breaks and indentation around the address in the feed are trimmed away.
    EXPECT_EQ(games[0]->childText("image"), "https://promo.test/a.png");
    // This game has two links, and the first one wins.
    EXPECT_EQ(games[0]->childText("link"), "https://promo.test/a");
    // CDATA is taken as written, while the link below it needs &amp; turned into &. Both end up
    // with a plain &.
    EXPECT_EQ(games[1]->childText("image"), "https://promo.test/b.png?x=1&y=2");
    EXPECT_EQ(games[1]->childText("link"), "https://promo.test/b?x=1&y=2");
    EXPECT_EQ(games[2]->childText("image"), "");
    // childText() gives an empty string for a missing child, so first() is the way to tell missing
    // from empty.
    EXPECT_EQ(games[2]->first("image"), nullptr);
    EXPECT_EQ(root.first("game"), games[0]);
    EXPECT_EQ(root.childText("note"), "ignored");
    EXPECT_EQ(root.text, "");
}

// Entities that the document defines stay in the text as references, which rules out both growth
// by expansion and reading the named file. The predefined entities and character references still
// work: &#65; is A, so the last element reads <A>.
TEST(ParseXml, ExpandsNoEntityOfItsOwnDefinitionAndFetchesNothing) {
    rt::XmlDocument document = rt::parseXml(R"(<!DOCTYPE feed [
  <!ENTITY boom "boomboomboom">
  <!ENTITY file SYSTEM "file:///etc/hostname">
]>
<feed><a>&boom;</a><b>&file;</b><c>&lt;&#65;&gt;</c></feed>)");
    ASSERT_TRUE(document.ok) << document.error;
    EXPECT_EQ(document.root.childText("a"), "&boom;");
    EXPECT_EQ(document.root.childText("b"), "&file;");
    EXPECT_EQ(document.root.childText("c"), "<A>");
}

TEST(ParseXml, RefusesMalformedText) {
    const char* cases[] = {
        "",
        "just text",
        "<feed><game></feed>",
        "<feed><game>",
        "<feed></game>",
        "<feed attr=\"unclosed></feed>",
        "<a/><b/>",
    };
    for (const char* text : cases) {
        rt::XmlDocument document = rt::parseXml(text);
        EXPECT_FALSE(document.ok) << text;
        EXPECT_FALSE(document.error.empty()) << text;
        EXPECT_TRUE(document.root.children.empty()) << text;
    }
}

TEST(ParseXml, BoundsTheNesting) {
    // The root counts as level 1, so a bound of 3 admits a, b and c but not d.
    EXPECT_TRUE(rt::parseXml("<a><b><c/></b></a>", 3).ok);
    rt::XmlDocument tooDeep = rt::parseXml("<a><b><c><d/></c></b></a>", 3);
    EXPECT_FALSE(tooDeep.ok);
    EXPECT_TRUE(tooDeep.root.children.empty());

    // Deep enough to overflow the stack of a copy without a bound.
    std::string deep;
    // All 200,000 elements are closed again, so the text is well formed and nothing but its depth
    // can refuse it, here under the default bound.
    for (int i = 0; i < 200'000; ++i) deep += "<a>";
    for (int i = 0; i < 200'000; ++i) deep += "</a>";
    rt::XmlDocument document = rt::parseXml(deep);
    EXPECT_FALSE(document.ok);
    EXPECT_NE(document.error.find("nested deeper"), std::string::npos) << document.error;
}

}  // namespace
