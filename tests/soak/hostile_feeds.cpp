/*
 * Builds named sets of web answers for a client that fetches two game feeds and their pictures. A
 * set holds the paths that are served with their bodies and the paths that fail; a path in neither
 * list is never answered. Most sets start from valid pictures and replace the feeds, while others
 * keep valid feeds and spoil chosen pictures. The feeds are put together as text without escaping,
 * so odd bytes and markup reach the reader as they are.
 */
#include "soak/hostile_feeds.h"

#include <algorithm>

#include "services/test_pictures.h"

namespace soak {

namespace {

constexpr int kGames = 11;
const char* const kMoreGames = "/mobileGameAd2.xml";
const char* const kSingleGame = "/mobileGameAd.xml";

std::string picturePath(int i) { return "/pic/" + std::to_string(i) + ".png"; }

// An empty list means ordinary, valid values. Otherwise the list is used in turn, so game i gets
// entry i modulo its size.
std::string moreGamesFeed(int games, const std::vector<std::string>& links, const std::vector<std::string>& images) {
    std::string xml = "<games>";
    for (int i = 0; i < games; ++i) {
        // The picture number wraps at kGames, so game 11 points at /pic/0.png again and a feed of
        // 5000 games needs no more than eleven pictures.
        std::string image = images.empty() ? "https://promo.test" + picturePath(i % kGames)
                                           : images[size_t(i) % images.size()];
        std::string link = links.empty() ? "https://store.example/game" + std::to_string(i) : links[size_t(i) % links.size()];
        xml += "<game><image>" + image + "</image><link>" + link + "</link></game>";
    }
    return xml + "</games>";
}

// The portrait address is there only to complete the entry: no set serves that path.
std::string singleGameFeed(const std::string& landscape, const std::string& link) {
    return "<games><game><portrait>https://promo.test/portrait.png</portrait><landscape>" + landscape +
           "</landscape><link>" + link + "</link></game></games>";
}

// Eleven plain pictures of a few sizes, and the single game's.
std::vector<std::pair<std::string, std::string>> plainPictures() {
    std::vector<std::pair<std::string, std::string>> pictures;
    // Sizes run from 8 x 6 for the first to 178 x 96 for the last, so a mix-up between slots would
    // show in the dimensions.
    for (int i = 0; i < kGames; ++i) pictures.emplace_back(picturePath(i), test_pictures::png(8 + 17 * i, 6 + 9 * i));
    pictures.emplace_back("/landscape.png", test_pictures::make(test_pictures::Format::Jpeg, 120, 60));
    return pictures;
}

// Each path ends up in the set exactly once, which lets plainFeedsBut change or remove the first
// match it finds.
FeedSet withFeeds(std::string name, std::string moreGames, std::string singleGame) {
    FeedSet set{std::move(name), plainPictures(), {}};
    set.served.emplace_back(kMoreGames, std::move(moreGames));
    set.served.emplace_back(kSingleGame, std::move(singleGame));
    return set;
}

// Entity a is ten letters, and each of b to j is ten copies of the one before. So b expands to 100
// letters, c to 1000 and j to 10,000,000,000, from a document of well under a few kilobytes. It is
// used twice in every game.
std::string entityBomb() {
    std::string doc = "<?xml version=\"1.0\"?><!DOCTYPE games [<!ENTITY a \"aaaaaaaaaa\">";
    std::string previous = "a";
    for (char c = 'b'; c <= 'j'; ++c) {
        std::string name(1, c), value;
        for (int i = 0; i < 10; ++i) value += "&" + previous + ";";
        doc += "<!ENTITY " + name + " \"" + value + "\">";
        previous = name;
    }
    doc += "]><games>";
    for (int i = 0; i < kGames; ++i) doc += "<game><image>&j;</image><link>&j;</link></game>";
    return doc + "</games>";
}

// The tags balance, so the document is well formed and only its depth is unusual. At a depth of
// 20000 it is about 260 kB, but a reader that recurses would need 20000 nested calls.
std::string deepNesting(int depth) {
    std::string doc = "<games>";
    for (int i = 0; i < depth; ++i) doc += "<game>";
    doc += "<image>https://promo.test/pic/0.png</image>";
    for (int i = 0; i < depth; ++i) doc += "</game>";
    return doc + "</games>";
}

struct BadPicture {
    const char* name;
    std::string bytes;
};

// Pictures that are not what they claim, and the few kilobytes that would cost far more to
// decode than they weigh.
std::vector<BadPicture> badPictures() {
    std::string png = test_pictures::png(16, 16);
    // A copy of a valid PNG, so the data after the header still belongs to a 16 x 16 picture.
    std::string huge = png;
    // The IHDR's width and height (big-endian) follow the signature and the chunk's length and type.
    for (size_t at : {size_t(16), size_t(20)}) {
        // The bytes 00 00 fd e8 are 65000. The width is at offset 16, after 8 bytes of signature,
        // 4 of length and 4 of type; the height follows at 20.
        huge[at] = 0, huge[at + 1] = 0, huge[at + 2] = char(0xfd), huge[at + 3] = char(0xe8);
    }
    std::string jpeg = test_pictures::make(test_pictures::Format::Jpeg, 32, 32);
    // The reasons differ: some entries are cut short or not pictures at all, the bitmap is valid
    // but of another format, and the rest decode or claim to decode to far more than their size. A
    // picture of 65000 x 65000 at 4 bytes a pixel would need 16,900,000,000 bytes.
    return {
        {"noise after a PNG signature", "\x89PNG\r\n\x1a\n these are not picture bytes"},
        {"half a PNG", png.substr(0, png.size() / 2)},
        {"nothing", ""},
        {"a bitmap", test_pictures::make(test_pictures::Format::Bmp, 8, 8)},
        {"a PNG header claiming 65000 x 65000", huge},
        {"the start of a JPEG", jpeg.substr(0, 40)},
        {"a strip 5000 wide", test_pictures::png(5000, 1)},
        {"a marker of no length before a huge JPEG frame", test_pictures::jpegWithRstBeforeAHugeFrame(65000, 65000)},
        {"a JPEG of 5000 empty scans", test_pictures::progressiveJpeg(64, 64, 5000)},
        {"a flat PNG that unpacks to 4096 x 4096", test_pictures::flatPng(4096, 4096)},
        {"bytes of 0xff", std::string(4096, '\xff')},
    };
}

// The plain feeds, with some paths answered by `bytes`, by an error, or never.
enum class Answer { Bytes, Error, Never };
// Every path must be one that withFeeds serves, because the search result is used without a check
// for the end.
FeedSet plainFeedsBut(std::string name, const std::vector<std::string>& paths, Answer answer,
                      const std::string& bytes = "") {
    FeedSet set = withFeeds(std::move(name), moreGamesFeed(kGames, {}, {}),
                            singleGameFeed("https://promo.test/landscape.png", "https://store.example/single"));
    for (const std::string& path : paths) {
        auto it = std::find_if(set.served.begin(), set.served.end(), [&](const auto& s) { return s.first == path; });
        if (answer == Answer::Bytes)
            it->second = bytes;
        else
            set.served.erase(it);
        // An error moves the path to the failed list. For Never it has only been removed, which
        // leaves the request open.
        if (answer == Answer::Error) set.failed.push_back(path);
    }
    return set;
}

}  // namespace

std::vector<FeedSet> hostileFeeds() {
    std::vector<FeedSet> sets;
    // Nothing is spoiled in the first set, which gives the others something to be compared with.
    sets.push_back(withFeeds("plain", moreGamesFeed(kGames, {}, {}),
                             singleGameFeed("https://promo.test/landscape.png", "https://store.example/single")));
    // Eleven links for eleven games, so each is used exactly once. The last few mix acceptable
    // looking links among the odd ones.
    sets.push_back(withFeeds("hostile links",
                             moreGamesFeed(kGames,
                                           {"javascript:alert(1)", "https://evil.example/\xe2\x80\xaegnp.exe",
                                            "https://a b.example/", "file:///etc/passwd", "market://details?id=x\ny",
                                            "https://host.example/\xc2\x85", "", "https://\xe2\x80\x8b.example/",
                                            "http://plain.example/", "market://details?id=ok.game", "//no.scheme/"},
                                           {}),
                             singleGameFeed("https://promo.test/landscape.png", "https://evil.example/\r\nforged line")));
    // Seven images serve eleven games, so the first four come round again. The string given a
    // length of 33 keeps the zero byte and the tail after it: 28 characters of address, one zero
    // and four letters. Without the length it would end at the zero.
    sets.push_back(withFeeds("control texts",
                             moreGamesFeed(kGames, {"https://store.example/\x01\x7f"},
                                           {"https://promo.test/pic/0.png\nforged: line", "&#0;", "&#x202E;",
                                            "https://promo.test/" + std::string(100000, 'x'), "\t\r\n ",
                                            std::string("https://promo.test/pic/1.png\0tail", 33), "<![CDATA[]]>"}),
                             singleGameFeed("\x1b[2J", "&#x85;")));
    sets.push_back(withFeeds("entity bomb", entityBomb(), entityBomb()));
    sets.push_back(withFeeds("deep nesting", deepNesting(20000), deepNesting(20000)));
    // Both feeds list 5000 games, although the second is the one that normally holds a single
    // game.
    sets.push_back(withFeeds("far too many games", moreGamesFeed(5000, {}, {}), moreGamesFeed(5000, {}, {})));
    // One feed is a valid document followed by 2,097,152 spaces; the other carries the same amount
    // of text inside its root element.
    sets.push_back(withFeeds("feeds of two mebibytes", moreGamesFeed(kGames, {}, {}) + std::string(2 << 20, ' '),
                             "<games>" + std::string(2 << 20, 'x') + "</games>"));
    sets.push_back(withFeeds("too few games", moreGamesFeed(3, {}, {}), "<games/>"));
    // The first document ends in the middle of a closing tag. The second needs its length spelled
    // out because of the zero bytes: two leading bytes and seven characters of two bytes each make
    // 16.
    sets.push_back(withFeeds("broken documents", "<games><game><image>https://promo.test/pic/0.png</im",
                             std::string("\xff\xfe<\0g\0a\0m\0e\0s\0>\0", 16)));
    // The pictures load one after another and stop at the first that fails, so each bad picture
    // gets a game of its own, at its own slot, and as the single game's picture.
    std::vector<BadPicture> bad = badPictures();
    // The slot is the index modulo kGames, so the eleven entries fill slots 0 to 10 and a twelfth
    // would go back to 0.
    for (size_t i = 0; i < bad.size(); ++i)
        sets.push_back(plainFeedsBut(std::string("bad picture: ") + bad[i].name,
                                     {picturePath(int(i) % kGames), "/landscape.png"}, Answer::Bytes, bad[i].bytes));
    // Here the feeds arrive intact and only the two named pictures fail; in the set after it they
    // simply get no answer.
    sets.push_back(plainFeedsBut("pictures that fail", {picturePath(3), "/landscape.png"}, Answer::Error));
    sets.push_back(plainFeedsBut("pictures that never come", {picturePath(6), "/landscape.png"}, Answer::Never));
    // With no served paths, both feeds fail before any picture can be known. The silent set lists
    // nothing at all, so every request stays open.
    sets.push_back(FeedSet{"failing server", {}, {kMoreGames, kSingleGame}});
    sets.push_back(FeedSet{"silent server", {}, {}});
    return sets;
}

}  // namespace soak
