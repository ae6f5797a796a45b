/*
 * Turns the two promotion feeds into clickable pictures. For the more-games feed, processXML2()
 * copies image and link texts into two parallel arrays, and loadImage() and doneLoad2() then call
 * each other in turn, with currentImage counting the slots filled. For the single-game feed,
 * processXML() picks one game and doneLoad() places its picture. A failed answer leaves a trace
 * line and ends that feed's work.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "runtime/xml/parse_xml.h"
#include "shell/layout/promo_layout.h"
#include "shell/main_class.h"
#include "shell/mobile.h"

namespace shell {

namespace {

// Puts the picture on the slot, centred on its origin and, when larger, scaled down to fit
// inside the slot's own art.
void placeCentred(rt::Clip& slot, const rt::PicturePtr& picture) {
    // The picture goes on a child clip, so the slot's own scale and position are left alone.
    rt::Clip& shown = slot.addChild(kPromoPictureSymbol, "picture");
    shown.picture = picture;
    // The scale stays 1 when the frame is empty or the picture has no size, which also avoids
    // dividing by zero. The 1.0 in the minimum keeps small pictures from growing. Example: a 400
    // by 200 picture in a 200 by 150 frame gives min(1, 0.5, 0.75) = 0.5, so x is -100 and y is
    // -50.
    double scale = 1;
    if (rt::Rect frame = slot.ownArtBounds(); !frame.empty && picture->width > 0 && picture->height > 0)
        scale = std::min({1.0, frame.width() / picture->width, frame.height() / picture->height});
    shown.scaleX = shown.scaleY = scale;
    shown.x = -picture->width * scale / 2;
    shown.y = -picture->height * scale / 2;
}

}  // namespace

std::optional<rt::XmlDocument> Mobile::readFeed(const rt::WebResult& result, const std::string& feed) {
    if (!result.ok) {
        trace(feed + " feed did not arrive: " + result.error);
        return std::nullopt;
    }
    rt::XmlDocument document = rt::parseXml(result.text);
    // A feed that arrived can still fail here, so callers get a document only after both tests.
    if (!document.ok) {
        trace(feed + " feed is not readable: " + document.error);
        return std::nullopt;
    }
    return document;
}

// The first eleven games fill the slots; with fewer, no picture is loaded at all.
void Mobile::processXML2(const rt::WebResult& result) {
    std::optional<rt::XmlDocument> adXml2 = readFeed(result, "more-games");
    if (!adXml2) return;
    // These pointers lead into adXml2, so they are good only while it lives; the texts needed
    // later are copied out below.
    std::vector<const rt::XmlElement*> games = adXml2->root.all("game");
    // Both arrays get their full length first, so indexes 0 to 10 are valid whatever the feed
    // holds. With four games, entries 0 to 3 are filled, then the loop returns at index 4 before
    // loadImage(0).
    imagesArray.assign(TOTAL_GAMES, "");
    linksArray.assign(TOTAL_GAMES, "");
    for (int i = 0; i < TOTAL_GAMES; ++i) {
        if (i >= int(games.size())) {
            trace("more-games feed has " + std::to_string(games.size()) + " games, not " + std::to_string(TOTAL_GAMES) +
                  ": no pictures are loaded");
            return;
        }
        trace(games[i]->childText("image"));
        imagesArray[i] = games[i]->childText("image");
        linksArray[i] = games[i]->childText("link");
    }
    loadImage(0);
}

// One picture at a time: the next is asked for only once this one has arrived.
void Mobile::loadImage(int n) {
    trace("attempting " + std::to_string(n));
    const std::string& address = imagesArray[n];
    // The request for n is made while currentImage equals n: both start at 0, and doneLoad2()
    // raises currentImage before asking for the next. That is why doneLoad2() can name the slot
    // from currentImage alone.
    rootMc.runtime.web().fetchPicture(address, guardedAnswer("doneLoad2", [this, n](const rt::WebResult& r) {
                                          if (r.ok) return doneLoad2(r.picture);
                                          // The chain ends here: the slots from this one on stay empty and take no
                                          // clicks.
                                          trace("picture " + std::to_string(n) + " did not arrive: " + r.error);
                                      }));
    trace("still ok for " + std::to_string(n) + " : " + address);
}

void Mobile::doneLoad2(const rt::PicturePtr& picture) {
    trace("successful, continuing with " + std::to_string(currentImage));
    rt::Clip& slot = panel2().at("buttons_mc.inside_" + std::to_string(currentImage));
    placeCentred(slot, picture);
    // The name is copied into the handler, since currentImage will have moved on by the time of a
    // click.
    std::string name = slot.name();
    onClick(slot, "adClick2", [this, name] { adClick2(name); });
    ++currentImage;
    // The chain stops after slot 10; another step would read past the end of imagesArray.
    if (currentImage < TOTAL_GAMES) loadImage(currentImage);
}

// The game's index is the number in the slot's name, "inside_10" giving 10.
void Mobile::adClick2(const std::string& slotName) {
    // Without an underscore find() gives npos, and npos + 1 wraps to 0, so the whole name goes to
    // stoi(), which throws when it does not start with a number. The at() below likewise throws on
    // an index outside the list.
    int index = std::stoi(slotName.substr(slotName.find('_') + 1));
    rootMc.runtime.links().open(linksArray.at(index));
}

void Mobile::processXML(const rt::WebResult& result) {
    std::optional<rt::XmlDocument> adXml = readFeed(result, "single-game");
    if (!adXml) return;
    std::vector<const rt::XmlElement*> games = adXml->root.all("game");
    // Tested before indexing; with GAME_NUMBER 0 it catches a feed without games.
    if (int(games.size()) <= GAME_NUMBER) {
        trace("single-game feed has no game " + std::to_string(GAME_NUMBER));
        return;
    }
    const rt::XmlElement& game = *games[GAME_NUMBER];
    std::string address = game.childText(PORTRAIT ? "portrait" : "landscape");
    trace(address);
    // Copied into the callback, because the document is destroyed when this method returns, and
    // the picture may arrive later.
    std::string link = game.childText("link");
    rootMc.runtime.web().fetchPicture(address, guardedAnswer("doneLoad", [this, link](const rt::WebResult& r) {
                                          if (r.ok) return doneLoad(r.picture, link);
                                          trace("single-game picture did not arrive: " + r.error);
                                      }));
}

void Mobile::doneLoad(const rt::PicturePtr& picture, const std::string& link) {
    trace("load Done");
    std::shared_ptr<rt::Clip> panel = adMc.lock();
    // A vanished panel is passed over quietly here, whereas panel2() throws.
    if (!panel) return;
    rt::Clip& inside = panel->child("inside");
    placeCentred(inside, picture);
    adLink = link;
    // The handler reads adLink when clicked, so it opens the link stored last.
    onClick(inside, "adClick", [this] {
        trace("visit link:" + adLink);
        rootMc.runtime.links().open(adLink);
    });
}

}  // namespace shell
