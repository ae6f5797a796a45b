/*
 * Checks that an exception thrown by game code ends only the callback that threw it: the runtime
 * catches it, writes one trace line and carries on. Each failure case makes one piece of work
 * reach for a missing clip and has another piece log after it, and a single test body compares log
 * and trace for all of them. The remaining tests cover events sent to the stage itself: keys,
 * where Back asks the app to quit by default, and activation.
 */
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixture.h"

namespace rttest {
namespace {

using rt::EventType;

// A root with one 100 x 100 button; every case makes two jobs of one kind, the first
// of which reaches for a clip that is not there.
class FailureTest : public RuntimeTest {
public:
    // Three frames leave frames 2 and 3 free for the cases that set frame actions; the button is
    // there on all of them.
    FailureTest() {
        define(symbol("Button", 1, {}, {box(0, 0, 100, 100)}));
        define(symbol("Scene", 3, {place("btn", "Button")}));
        makeRoot("Scene");
        log.clear();
    }
    // Throws rt::ClipError as game code does on a name that does not resolve.
    void reachForMissing() {
        // Proves that the work began, so that a case cannot pass because its callback never ran.
        log.push_back("started");
        // at() throws before the assignment, so the line after this must never reach the log.
        root().at("missing.clip").x = 1;
        log.push_back("went on after the missing clip");
    }
    void next() { log.push_back("next ran"); }
};

struct FailureCase {
    const char* name;
    std::function<void(FailureTest&)> run;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class Failure : public FailureTest, public ::testing::WithParamInterface<FailureCase> {};

// The exact match of the log shows three things: the first piece of work started, it did not go on
// past the throw, and the second still ran after it.
TEST_P(Failure, EndsOnlyTheWorkThatRaisedItWithOneTraceLine) {
    GetParam().run(*this);
    EXPECT_EQ(log, (std::vector<std::string>{"started", "next ran"}));
    // An ASSERT, since the next line reads element 0 and must not be reached with an empty trace.
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_NE(trace.lines()[0].find("missing.clip"), std::string::npos) << trace.lines()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Failure,
    ::testing::Values(
        FailureCase{"ClipHandler",
                    [](FailureTest& t) {
                        rt::Clip& btn = t.root().child("btn");
                        // Both handlers sit on the same clip, so the throw must not end the loop
                        // over that clip's handlers.
                        btn.on(EventType::Press, "first", [&t](rt::Event&) { t.reachForMissing(); });
                        btn.on(EventType::Press, "second", [&t](rt::Event&) { t.next(); });
                        t.runtime.stage().pointerDown({50, 50});
                    }},
        FailureCase{"HandlerFurtherAlongThePath",
                    [](FailureTest& t) {
                        // Here the throw happens on the button and the event must still travel on
                        // to the stage.
                        t.root().child("btn").on(EventType::Press, "first", [&t](rt::Event&) { t.reachForMissing(); });
                        t.runtime.stage().on(EventType::Press, "second", [&t](rt::Event&) { t.next(); });
                        t.runtime.stage().pointerDown({50, 50});
                    }},
        FailureCase{"StageKeyHandler",
                    [](FailureTest& t) {
                        t.runtime.stage().on(EventType::KeyDown, "first", [&t](rt::Event&) { t.reachForMissing(); });
                        t.runtime.stage().on(EventType::KeyDown, "second", [&t](rt::Event&) { t.next(); });
                        t.runtime.stage().keyDown(77, rt::Key::None);
                    }},
        FailureCase{"Timer",
                    [](FailureTest& t) {
                        // Both timers fall due at the same moment, and they run in the order they
                        // were made.
                        t.runtime.after(100, "first timer", [&t] { t.reachForMissing(); });
                        t.runtime.after(100, "second timer", [&t] { t.next(); });
                        t.advanceMs(200);
                    }},
        FailureCase{"FrameAction",
                    [](FailureTest& t) {
                        // Replaces the logging action that the fixture put on this frame, which is
                        // why no line for frame 2 shows up in the log.
                        t.root().setFrameAction(2, [&t] { t.reachForMissing(); });
                        t.root().gotoAndStop(2);
                        // Reaching this line is part of the check: gotoAndStop must return
                        // normally although the action it ran threw.
                        t.next();  // the mover goes on, with the frame moved
                        EXPECT_EQ(t.root().currentFrame(), 2);
                    }},
        FailureCase{"FrameActionInPlayback",
                    [](FailureTest& t) {
                        t.root().setFrameAction(2, [&t] { t.reachForMissing(); });
                        // Playback has to survive the throw on frame 2 to get here. Stopping
                        // matters because 500 ms is five frame times at 10 a second, and further
                        // arrivals could add lines to the log.
                        t.root().setFrameAction(3, [&t] {
                            t.next();
                            t.root().stop();
                        });
                        t.runtime.app().setFrameRate(10);
                        t.root().play();
                        t.advanceMs(500);
                    }},
        FailureCase{"NewChildsFrameOneBeforeTheParentsAction",
                    [](FailureTest& t) {
                        // Scripts and symbols must both be known before addChild creates the clip.
                        // Naming their own scripts also keeps these two symbols from logging their
                        // binds.
                        t.runtime.scripts().add("broken", [&t](rt::Clip& c) {
                            c.setFrameAction(1, [&t] { t.reachForMissing(); });
                        });
                        t.define(symbol("Broken", 1, {}, {}, "broken"));
                        // The child exists on frame 2 only, so going there creates it and runs its
                        // frame 1 action, which throws, before the holder's own action for frame
                        // 2.
                        t.define(symbol("Holder", 2, {place("broken", "Broken", 2, 2)}, {}, "holder"));
                        t.runtime.scripts().add("holder", [&t](rt::Clip& c) { c.setFrameAction(2, [&t] { t.next(); }); });
                        t.root().addChild("Holder", "holder").gotoAndStop(2);
                    }},
        FailureCase{"ScriptBinder",
                    [](FailureTest& t) {
                        t.runtime.scripts().add("badBinder", [&t](rt::Clip& c) {
                            // Set before the throw on purpose: the clip keeps what its binder had
                            // done up to that point, and its frame 1 action still runs afterwards.
                            c.setFrameAction(1, [&t] { t.next(); });
                            t.reachForMissing();
                        });
                        t.define(symbol("Bad", 1, {}, {}, "badBinder"));
                        t.root().addChild("Bad", "bad");
                    }},
        FailureCase{"TweenCompletion",
                    [](FailureTest& t) {
                        rt::Clip& btn = t.root().child("btn");
                        t.runtime.app().setFrameRate(24);
                        // Both tweens have the same length and no delay, so their completions come
                        // due together; 300 ms is a little over seven frames at 24 a second.
                        t.runtime.tweens().slide(btn, {{rt::Property::X, 5}}, 0.1, rt::Ease::Linear, 0,
                                                 [&t] { t.reachForMissing(); });
                        t.runtime.tweens().slide(btn, {{rt::Property::Y, 5}}, 0.1, rt::Ease::Linear, 0,
                                                 [&t] { t.next(); });
                        t.advanceMs(300);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Catching must not depend on rt::ClipError. The throwing timer writes nothing itself, so the log
// holds only the line of the next one.
TEST_F(FailureTest, AnyOtherExceptionIsCaughtTheSameWay) {
    runtime.after(10, "throwing timer", [] { throw std::runtime_error("bad value"); });
    runtime.after(10, "next timer", [this] { next(); });
    advanceMs(20);
    EXPECT_EQ(log, (std::vector<std::string>{"next ran"}));
    EXPECT_EQ(trace.lines().size(), 1u);
}

// `prevent` tells the handler to call preventDefault, and `quits` is what the app should then
// report.
struct KeyCase {
    const char* name;
    rt::Key key;
    bool prevent;
    bool quits;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyDown : public RuntimeTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyDown, BackQuitsUnlessAHandlerPreventsIt) {
    const KeyCase& c = GetParam();
    define(symbol("Scene", 1));
    makeRoot("Scene");
    rt::Event seen;
    runtime.stage().on(EventType::KeyDown, "keys", [&](rt::Event& e) {
        // Copied before preventDefault, so the checks below see the event as it was delivered.
        seen = e;
        if (c.prevent) e.preventDefault();
    });
    // The key code is the same in every case and only the key differs, so quitting has to follow
    // from the key.
    runtime.stage().keyDown(27, c.key);
    EXPECT_EQ(runtime.app().quitRequested(), c.quits);
    EXPECT_EQ(seen.keyCode, 27);
    EXPECT_EQ(seen.key, c.key);
    EXPECT_EQ(seen.target, nullptr);
}

// Only Back that nobody prevents quits; Menu and Home are also special keys but have no such
// default.
INSTANTIATE_TEST_SUITE_P(Keys, KeyDown,
                         ::testing::Values(KeyCase{"Back", rt::Key::Back, false, true},
                                           KeyCase{"BackPrevented", rt::Key::Back, true, false},
                                           KeyCase{"Menu", rt::Key::Menu, false, false},
                                           KeyCase{"Home", rt::Key::Home, false, false},
                                           KeyCase{"PlainKey", rt::Key::None, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stopping also holds back later handlers on the same object. It is separate from preventDefault,
// so Back still quits.
TEST_F(RuntimeTest, StopPropagationStopsFurtherKeyHandlersButNotTheDefault) {
    define(symbol("Scene", 1));
    makeRoot("Scene");
    runtime.stage().on(EventType::KeyDown, "first", [this](rt::Event& e) {
        log.push_back("first");
        e.stopPropagation();
    });
    runtime.stage().on(EventType::KeyDown, "second", note("second"));
    runtime.stage().keyDown(95, rt::Key::Back);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(runtime.app().quitRequested());
}

TEST_F(RuntimeTest, KeysGoOnlyToTheStage) {
    define(symbol("Button", 1, {}, {box(0, 0, 100, 100)}));
    define(symbol("Scene", 1, {place("btn", "Button")}));
    makeRoot("Scene");
    // Puts the pointer over the button first, to show that a clip under the pointer gets no keys
    // either.
    runtime.stage().pointerMove({50, 50});
    root().child("btn").on(EventType::KeyDown, "k", note("btn"));
    root().on(EventType::KeyDown, "k", note("root"));
    runtime.stage().on(EventType::KeyDown, "k", note("stage"));
    runtime.stage().keyDown(65, rt::Key::None);
    EXPECT_EQ(log, (std::vector<std::string>{"stage"}));
}

// The log also shows that each call reaches only the handlers of its own type.
TEST_F(RuntimeTest, ActivateAndDeactivateReachStageHandlers) {
    define(symbol("Scene", 1));
    makeRoot("Scene");
    runtime.stage().on(EventType::Activate, "a", note("activate"));
    runtime.stage().on(EventType::Deactivate, "d", note("deactivate"));
    runtime.stage().deactivate();
    runtime.stage().activate();
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate"}));
}

}  // namespace
}  // namespace rttest
