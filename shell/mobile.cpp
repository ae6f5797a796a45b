/*
 * Runs the cross-promotion side of a game: it keeps weak hold of the advert strip and two panels,
 * wires their close buttons, asks for the feeds and pages the strip of game pictures. Construction
 * goes through init(), which hides the panels, starts the feed requests and schedules
 * initArrows(). Answers, clicks and timers come back through guarded() or guardedAnswer(), so they
 * do nothing once the object is gone. The arrows share tweenEnded, which lets one slide run at a
 * time.
 */
#include "shell/mobile.h"

#include <stdexcept>

#include "runtime/clip_error.h"
#include "shell/main_class.h"

namespace shell {

namespace {

std::string serverAddress(const std::string& server, const char* path) {
    return server.empty() ? std::string() : server + path;
}

}  // namespace

Mobile& Mobile::getInstance(MainClass& root) {
    // The constructor sets mobileInstance_ itself, so it is valid on the next line; madeMobile_
    // only holds ownership.
    if (!root.mobileInstance_) root.madeMobile_.reset(new Mobile(root));
    return *root.mobileInstance_;
}

// The addresses are const and built here from root.data, so the settings must be in place before
// the first getInstance() call.
Mobile::Mobile(MainClass& root)
    : RATE_URL("market://details?id=" + root.data.appId),
      XML_URL(serverAddress(root.data.promoServer, "/mobileGameAd.xml")),
      XML_URL2(serverAddress(root.data.promoServer, "/mobileGameAd2.xml")),
      rootMc(root) {
    // Throwing from the constructor means the destructor does not run, so the registered instance
    // stays registered.
    if (root.mobileInstance_) throw std::logic_error("Singleton... use getInstance()");
    init();
    // Registered last: if init() throws, no pointer to a half-made object is left in the root.
    root.mobileInstance_ = this;
}

Mobile::~Mobile() {
    // Clearing the pointer lets getInstance() make a new object. The root is used here, so it must
    // still exist.
    if (rootMc.mobileInstance_ == this) rootMc.mobileInstance_ = nullptr;
}

void Mobile::trace(std::string line) { rootMc.trace(std::move(line)); }

std::function<void()> Mobile::guarded(const std::string& name, std::function<void()> work) {
    // The weak pointer expires together with alive_, and it is tested before rootMc is reached
    // through `this`. A callback that outlives the object therefore ends without touching it.
    return [this, alive = std::weak_ptr<int>(alive_), name, work = std::move(work)] {
        if (alive.lock()) rootMc.runtime.guard(name, work);
    };
}

rt::WebService::Callback Mobile::guardedAnswer(const std::string& name,
                                               std::function<void(const rt::WebResult&)> work) {
    return [this, alive = std::weak_ptr<int>(alive_), name, work = std::move(work)](const rt::WebResult& r) {
        if (alive.lock()) rootMc.runtime.guard(name, [&] { work(r); });
    };
}

void Mobile::onClick(rt::Clip& clip, const std::string& name, std::function<void()> work) {
    clip.on(rt::EventType::Click, name, [work = guarded(name, std::move(work))](rt::Event&) { work(); });
}

rt::Clip& Mobile::advertStrip() const {
    std::shared_ptr<rt::Clip> clip = topads.lock();
    if (!clip) throw rt::ClipError("the advert strip topads is gone");
    return *clip;
}

rt::Clip& Mobile::panel2() const {
    std::shared_ptr<rt::Clip> panel = adMc2.lock();
    if (!panel) throw rt::ClipError("the MoreGamesPanel ad_mc2 is gone");
    return *panel;
}

// The feeds are requested once per run; later TitleScreen visits find the panels as filled.
void Mobile::init() {
    topads = rootMc.at("topads").weak_from_this();
    // Without a server both feed addresses are empty, so this flag keeps them from being
    // requested.
    bool feeds = !rootMc.data.promoServer.empty();
    if (!feeds) trace("no cross-promotion server set: the game feeds are not requested");
    if (rt::Clip* rate = rootMc.root().find("rate_mc")) rate->visible = false;
    // Each panel is kept, hidden, closed by its close button and filled from its feed.
    struct PromoPanel {
        const char* clip;
        std::weak_ptr<rt::Clip> Mobile::*kept;
        const char* close;
        void (Mobile::*closePanel)();
        const std::string Mobile::*feed;
        const char* process;
        void (Mobile::*processFeed)(const rt::WebResult&);
    };
    const PromoPanel panels[] = {
        {.clip = "ad_mc2", .kept = &Mobile::adMc2, .close = "closeAd2", .closePanel = &Mobile::closeAd2,
         .feed = &Mobile::XML_URL2, .process = "processXML2", .processFeed = &Mobile::processXML2},
        {.clip = "ad_mc", .kept = &Mobile::adMc, .close = "closeAd", .closePanel = &Mobile::closeAd,
         .feed = &Mobile::XML_URL, .process = "processXML", .processFeed = &Mobile::processXML},
    };
    for (const PromoPanel& p : panels) {
        rt::Clip* panel = rootMc.root().find(p.clip);
        // A panel missing from the root is skipped whole: no close handler and no request. Its
        // weak pointer stays empty, which initArrows() and closeAd() test for.
        if (!panel) continue;
        this->*p.kept = panel->weak_from_this();
        panel->visible = false;
        // The member pointer is copied into the closure because `panels` is local to init() and
        // gone when the click comes. The handler is set before the feed test, so the panel closes
        // without a server too.
        onClick(panel->child("close"), p.close, [this, close = p.closePanel] { (this->*close)(); });
        if (!feeds) continue;
        auto process = p.processFeed;
        rootMc.runtime.web().fetchText(
            this->*p.feed, guardedAnswer(p.process, [this, process](const rt::WebResult& r) { (this->*process)(r); }));
    }
    rootMc.runtime.after(500, "initArrows", guarded("initArrows", [this] { initArrows(); }));
}

// The strip's background takes no presses, so a press on it reaches no slot.
void Mobile::initArrows() {
    // Without this test panel2() would throw for a game that has no such panel.
    if (adMc2.expired()) return;
    rt::Clip& panel = panel2();
    onClick(panel.child("right_arrow"), "goRight", [this] { goRight(); });
    onClick(panel.child("left_arrow"), "goLeft", [this] { goLeft(); });
    rt::Clip& bg = panel.at("buttons_mc.bg");
    bg.pointerEnabled = false;
    bg.childrenPointerEnabled = false;
}

void Mobile::closeAd2() {
    rootMc.adverts.showBannerAd();
    if (!rootMc.data.noAds) advertStrip().visible = true;
    panel2().visible = false;
}

// No operation shows the SingleGamePanel, so nothing reaches this close in play.
void Mobile::closeAd() {
    if (!rootMc.data.noAds) rootMc.adverts.showBannerAd();
    advertStrip().visible = true;
    if (std::shared_ptr<rt::Clip> panel = adMc.lock()) panel->visible = false;
}

void Mobile::goLeft() { slideStrip(kFirstPage, kSecondPage, 2); }
void Mobile::goRight() { slideStrip(kSecondPage, kFirstPage, 1); }

// An arrow acts only on the page it leads away from and while no slide runs; the slides end
// exactly on the page positions, so the test is an exact comparison.
void Mobile::slideStrip(double from, double to, int dotsFrame) {
    rt::Clip& strip = panel2().child("buttons_mc");
    // Example: goRight() leads from -1692 to -265, so on the first page, where x is already -265,
    // it does nothing.
    if (!tweenEnded || strip.x != from) return;
    // Set before the slide starts and set back by its end callback; until then further arrow
    // presses are dropped.
    tweenEnded = false;
    rootMc.runtime.tweens().slide(strip, {{rt::Property::X, to}}, kSlideSeconds, rt::Ease::Linear, 0,
                                  guarded("endTween", [this] { tweenEnded = true; }));
    // The dots change as the slide starts, not when it ends.
    panel2().child("dots").gotoAndStop(dotsFrame);
}

void Mobile::showRate() {
    rt::Clip* prompt = rootMc.root().find("rate_mc");
    // A game without the prompt clip ignores the call.
    if (!prompt) return;
    prompt->visible = true;
    onClick(prompt->child("later"), "goLater", [this] { rootMc.at("rate_mc").visible = false; });
    onClick(prompt->child("rate"), "goRate", [this] {
        rootMc.runtime.links().open(RATE_URL);
        rootMc.at("rate_mc").visible = false;
    });
}

}  // namespace shell
