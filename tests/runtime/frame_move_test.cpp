/*
 * Drives clips from frame to frame, by direct moves and by clock ticks, and checks which children
 * exist afterwards and what ran on the way. The shared record is the fixture's `log`, into which
 * binders, frame actions and event handlers write one entry per run, so comparing it with an
 * expected list checks both content and order. A typical test defines its symbols, makes a root,
 * brings the clip to a starting frame, clears `log`, makes the move under test and compares.
 * Clearing at the right moment matters, because the move to the starting frame can write entries
 * of its own.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"

namespace rttest {
namespace {

// Root "P" of five frames: `a` on every frame, `b` on 1-2, `c` (with its own child `g`) on 3-5,
// `d` on frame 4 only.
class FrameMoveTest : public RuntimeTest {
protected:
    // The root starts on frame 1 with children `a` and `b`, and tests that make no first move rely
    // on that.
    FrameMoveTest() {
        define(symbol("Leaf", 1));
        define(symbol("Box", 1, {place("g", "Leaf")}));
        define(symbol("P", 5, {place("a", "Leaf"), place("b", "Leaf", 1, 2), place("c", "Box", 3, 5),
                               place("d", "Leaf", 4, 4)}));
        makeRoot("P");
    }

    // Gives the names in the order the root holds its children, joined by commas, so a check on
    // the result covers order as well as presence: on frame 4 it is "a,c,d". A root with no
    // children gives an empty string.
    std::string childNames() {
        std::string names;
        for (const auto& c : runtime.stage().root().children()) names += (names.empty() ? "" : ",") + c->name();
        return names;
    }
};

// One move of the root, from a frame already settled on to another. An empty `log` means the move
// must run nothing.
struct MoveCase {
    const char* name;
    int from, to;
    std::vector<std::string> log;  // what runs during the move, in order
    const char* children;          // the root's children after it
};
// GoogleTest finds this through the namespace of its argument and prints the case's name when a
// test fails. It has to stay in the same namespace as the struct, or the printer falls back to a
// dump of bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class FrameMoveOrder : public FrameMoveTest, public ::testing::WithParamInterface<MoveCase> {};

// A new child is finished, with its own children first, before the next one is begun, and the
// moved clip's frame action comes last. Going from 1 to 3 makes `c`, so the log reads `g` bound
// and run, `c` bound and run, then "root:3". The loss of `b` writes no entry.
TEST_P(FrameMoveOrder, RunsNewChildrenFrameOneThenTheFrameAction) {
    const MoveCase& c = GetParam();
    // The first move may make children and run an action too, so the log is cleared after it and
    // holds the second move alone.
    root().gotoAndStop(c.from);
    log.clear();
    root().gotoAndStop(c.to);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(childNames(), c.children);
    EXPECT_EQ(root().currentFrame(), c.to);
}

// What counts is the difference between the two frames, not the path between them. From 1 to 5,
// `d` is not made although frame 4 is passed, and no action of frames 2 to 4 runs. From 4 to 1,
// `c` and `d` go, `b` is made anew and `a`, present on both frames, writes nothing. A move to the
// frame already shown leaves the log empty.
INSTANTIATE_TEST_SUITE_P(
    Moves, FrameMoveOrder,
    ::testing::Values(
        MoveCase{"IntoASpanWithGrandchild", 1, 3, {"bind g", "g:1", "bind c", "c:1", "root:3"}, "a,c"},
        MoveCase{"TwoNewChildrenInPlacementOrder", 1, 4,
                 {"bind g", "g:1", "bind c", "c:1", "bind d", "d:1", "root:4"}, "a,c,d"},
        MoveCase{"SharedChildIsNotRemade", 3, 4, {"bind d", "d:1", "root:4"}, "a,c,d"},
        MoveCase{"BackwardsRemovesAndRemakes", 4, 1, {"bind b", "b:1", "root:1"}, "a,b"},
        MoveCase{"SkippedFramesRunNothing", 1, 5, {"bind g", "g:1", "bind c", "c:1", "root:5"}, "a,c"},
        MoveCase{"OneFrameBack", 5, 4, {"bind d", "d:1", "root:4"}, "a,c,d"},
        MoveCase{"ToTheFrameShownRunsNothing", 3, 3, {}, "a,c"},
        MoveCase{"OnFrameOneAlready", 1, 1, {}, "a,b"}),
    [](const auto& info) { return std::string(info.param.name); });

// The new child looks at its parent's children from inside its own frame 1. Finding only "new"
// proves two things at that moment: "old" has already been taken off, and the new child is already
// in the list.
TEST_F(FrameMoveTest, RemovalComesBeforeTheNewChildrenAreMade) {
    root().gotoAndStop(2);
    std::vector<std::string> seen;
    // The script is tied to the symbol by name, through the last argument of `symbol` below.
    runtime.scripts().add("witness", [&](rt::Clip& clip) {
        clip.setFrameAction(1, [&] {
            for (const auto& sibling : clip.parent()->children()) seen.push_back(sibling->name());
        });
    });
    define(symbol("Witness", 1, {}, {}, "witness"));
    // Frames 1-2 and frame 3 share no child, so the move to 3 has one removal and one creation to
    // put in order.
    define(symbol("Q", 3, {place("old", "Leaf", 1, 2), place("new", "Witness", 3, 3)}));
    rt::Clip& q = root().addChild("Q", "q");
    q.gotoAndStop(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"new"}));
}

// A new child's frame 1 that moves its parent on: the later move is the one that counts, and
// nothing of the earlier one runs after it.
TEST_F(FrameMoveTest, MoveMadeByANewChildsFrameOneWins) {
    // The inner lambda keeps a reference to the clip, not an owning pointer. It is stored as that
    // clip's own action, so it does not make the clip keep itself alive.
    runtime.scripts().add("jumper", [](rt::Clip& clip) { clip.setFrameAction(1, [&clip] { clip.parent()->gotoAndStop(5); }); });
    define(symbol("Jumper", 1, {}, {}, "jumper"));
    // The jumper is placed first, so its frame 1 runs while "three" and "both" are still to be
    // made. It spans frames 3-5 and so stays on through its own jump to 5.
    define(symbol("Holder", 5, {place("jumper", "Jumper", 3, 5), place("three", "Leaf", 3, 3), place("both", "Leaf", 3, 5),
                                    place("five", "Leaf", 5, 5)}));
    rt::Clip& holder = root().addChild("Holder", "holder");
    log.clear();
    holder.gotoAndStop(3);
    // The move to 5 runs inside the move to 3 and completes there: "both" and "five" are made and
    // "holder:5" runs. Back in the outer move, "three" is not made, "both" is not made a second
    // time and no "holder:3" follows. The jumper itself is missing from the list because its
    // script does no logging.
    EXPECT_EQ(log, (std::vector<std::string>{"bind both", "both:1", "bind five", "five:1", "holder:5"}));
    EXPECT_EQ(holder.currentFrame(), 5);
    EXPECT_EQ(holder.findChild("three"), nullptr);
    EXPECT_NE(holder.findChild("both"), nullptr);
    EXPECT_NE(holder.findChild("five"), nullptr);
}

// Frame 3's action has already run, so asking for that frame again must not repeat it. Only the
// playing state changes, from stopped to playing.
TEST_F(FrameMoveTest, GotoAndPlayToTheFrameShownKeepsTheFrameAndPlays) {
    root().gotoAndStop(3);
    log.clear();
    root().gotoAndPlay(3);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(root().isPlaying());
}

// Goes from 1 to 4 and back to 2, so the child has to survive a move in both directions. The raw
// pointer is enough here because `a` is on all five frames and is not taken off.
TEST_F(FrameMoveTest, ChildOnBothFramesKeepsItsStateAndHandlers) {
    rt::Clip* a = root().findChild("a");
    a->x = 42;
    a->state<int>() = 7;
    a->on(rt::EventType::Press, "kept", note("press a"));
    root().gotoAndStop(4);
    root().gotoAndStop(2);
    ASSERT_EQ(root().findChild("a"), a);
    EXPECT_EQ(a->x, 42);
    EXPECT_EQ(a->state<int>(), 7);
    EXPECT_TRUE(a->has(rt::EventType::Press, "kept"));
}

// The reverse of the test above: `b` is on frames 1-2 only, so going to 3 takes it off and
// returning to 1 makes a different clip with nothing carried over.
TEST_F(FrameMoveTest, ChildBackOnItsSpanIsMadeAfresh) {
    // Holding the old clip keeps its memory in use. Without this the new clip could be given the
    // same address, and the comparison of pointers below would prove nothing.
    rt::ClipPtr old = root().findChild("b")->shared_from_this();
    old->x = 42;
    old->state<int>() = 7;
    old->on(rt::EventType::Press, "gone", note("press old b"));
    root().gotoAndStop(3);
    EXPECT_FALSE(old->onDisplay());
    root().gotoAndStop(1);
    rt::Clip* fresh = root().findChild("b");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old.get());
    EXPECT_EQ(fresh->x, 0);
    EXPECT_FALSE(fresh->has(rt::EventType::Press, "gone"));
}

// A grandchild held on to (as a tween holds its clip) outlives the child that a frame move took
// off: it is left with no parent rather than with one that is gone.
TEST_F(FrameMoveTest, AHeldGrandchildOutlivesItsRemovedParent) {
    root().gotoAndStop(3);
    // Only the grandchild is held, not `c`, so the test's pointer does not prolong the life of its
    // parent.
    rt::ClipPtr grandchild = root().at("c.g").shared_from_this();
    root().gotoAndStop(1);
    EXPECT_EQ(grandchild->parent(), nullptr);
    EXPECT_FALSE(grandchild->onDisplay());
    // With no parent left, the path is the clip's bare name and the stage position comes from the
    // clip alone.
    EXPECT_EQ(grandchild->path(), "g");
    EXPECT_EQ(grandchild->toStage().tx, 0);
}

// A child taken off by a frame move never hears from the pointer again, even though the
// pointer was over it when it went.
TEST_F(RuntimeTest, RemovedChildsHandlersGoWithIt) {
    // The box gives the button an area for the pointer to hit. The screen's own box is larger and
    // remains on frame 2, where the button is absent.
    define(symbol("Button", 1, {}, {box(0, 0, 100, 100)}));
    define(symbol("Screen", 2, {place("btn", "Button", 1, 1)}, {box(0, 0, 800, 480)}));
    makeRoot("Screen");
    // Held elsewhere, as a running tween or a script might hold it.
    rt::ClipPtr btn = root().child("btn").shared_from_this();
    // One handler under five event types, so whichever of them still reached the button would
    // leave an entry.
    for (rt::EventType type : {rt::EventType::PointerOut, rt::EventType::Press, rt::EventType::Release,
                               rt::EventType::Click, rt::EventType::Move})
        btn->on(type, "h", note("btn handler"));
    // Puts the pointer over the button before it goes. What this logs is dropped by the clear
    // after the frame move, leaving only events that come later.
    runtime.stage().pointerMove({50, 50});
    root().gotoAndStop(2);
    log.clear();
    runtime.stage().pointerMove({60, 60});
    runtime.stage().pointerDown({60, 60});
    runtime.stage().pointerUp({60, 60});
    // The message is evaluated only when the check fails, that is when the log has an entry, so
    // `front()` is not called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

// The pointer stayed over the root while the button under it went, whether or not anything still
// holds the button: the root is not newly under the pointer until the pointer leaves it.
class RemovedHovered : public RuntimeTest, public ::testing::WithParamInterface<bool> {};

// The first pointer move enters both button and root, and its entry is cleared. After the removal,
// a move to (60, 60) is still inside the root and must log nothing. Leaving for (600, 60) and
// coming back must then log exactly one roll over, which shows that the handler still works and
// the earlier silence was not a dead handler.
TEST_P(RemovedHovered, GivesNoRollOverToTheClipsStillUnderThePointer) {
    define(symbol("Button", 1, {}, {box(0, 0, 100, 100)}));
    // The root is 400 wide, so x = 600 lies outside it.
    define(symbol("Screen", 2, {place("btn", "Button", 1, 1)}, {box(0, 0, 400, 480)}));
    makeRoot("Screen");
    rt::ClipPtr held = GetParam() ? root().child("btn").shared_from_this() : nullptr;
    root().on(rt::EventType::RollOver, "h", note("roll over root"));
    runtime.stage().pointerMove({50, 50});
    root().gotoAndStop(2);
    log.clear();
    runtime.stage().pointerMove({60, 60});
    EXPECT_TRUE(log.empty());
    runtime.stage().pointerMove({600, 60});
    runtime.stage().pointerMove({60, 60});
    EXPECT_EQ(log, (std::vector<std::string>{"roll over root"}));
}

// Runs the test with false, where nothing else holds the button, and with true, where `held` keeps
// it alive.
INSTANTIATE_TEST_SUITE_P(HeldOrNot, RemovedHovered, ::testing::Bool());

// `act` sets the clip going, `ticks` is how far the clock then runs, and the last three fields are
// the state expected at the end. `log` covers both the act and the ticks.
struct PlaybackCase {
    const char* name;
    std::function<void(rt::Clip&)> act;
    int ticks;
    int frame;
    bool playing;
    std::vector<std::string> log;
};
void PrintTo(const PlaybackCase& c, std::ostream* os) { *os << c.name; }

// A root "T" of three frames whose frame 2 stops it.
class Playback : public RuntimeTest, public ::testing::WithParamInterface<PlaybackCase> {};

// The clock runs on even when the clip should have stopped, since the extra ticks are what show
// that a stop holds.
TEST_P(Playback, FollowsTheTimeline) {
    const PlaybackCase& c = GetParam();
    define(symbol("T", 3));
    rt::Clip& t = makeRoot("T");
    // Takes the place of the logger's own action on frame 2, so a visit there logs "root:2 stops"
    // and not "root:2".
    t.setFrameAction(2, [this, &t] {
        log.push_back("root:2 stops");
        t.stop();
    });
    runtime.app().setFrameRate(10);
    log.clear();
    c.act(t);
    for (int i = 0; i < c.ticks; ++i) clock().advanceToNextTick();
    EXPECT_EQ(t.currentFrame(), c.frame);
    EXPECT_EQ(t.isPlaying(), c.playing);
    EXPECT_EQ(log, c.log);
}

// With `play()` from frame 1, the first of three ticks reaches frame 2, whose action stops the
// clip, and the other two change nothing. With `gotoAndPlay(3)`, "root:3" runs at once and the
// single tick wraps to frame 1, still playing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Playback,
    ::testing::Values(
        PlaybackCase{"GotoAndPlayThenStopInTheFrameActionHolds", [](rt::Clip& t) { t.gotoAndPlay(2); }, 3, 2, false,
                     {"root:2 stops"}},
        PlaybackCase{"PlayRunsOnUntilAFrameStopsIt", [](rt::Clip& t) { t.play(); }, 3, 2, false, {"root:2 stops"}},
        PlaybackCase{"PlayingWrapsFromTheLastFrameToTheFirst", [](rt::Clip& t) { t.gotoAndPlay(3); }, 1, 1, true,
                     {"root:3", "root:1"}},
        PlaybackCase{"NextFrameOnTheLastFrameDoesNothing",
                     [](rt::Clip& t) {
                         // Frame 3 is the last, so `nextFrame` neither wraps to 1 nor runs frame
                         // 3's action again: the log keeps its one entry.
                         t.gotoAndStop(3);
                         t.nextFrame();
                     },
                     2, 3, false, {"root:3"}},
        PlaybackCase{"NextFrameStopsAndSteps",
                     [](rt::Clip& t) {
                         // Three moves made directly, each running its frame's action: 3, then 1,
                         // then one step on to 2. The two ticks that follow leave the clip on 2.
                         t.gotoAndPlay(3);
                         t.gotoAndStop(1);
                         t.nextFrame();
                     },
                     2, 2, false, {"root:3", "root:1", "root:2 stops"}},
        PlaybackCase{"PrevFrameOnTheFirstFrameDoesNothing", [](rt::Clip& t) { t.prevFrame(); }, 2, 1, false, {}},
        PlaybackCase{"GotoAndStopStopsAPlayingClip",
                     [](rt::Clip& t) {
                         t.play();
                         t.gotoAndStop(3);
                     },
                     2, 3, false, {"root:3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The callback sees a root that is already on the stage with its frame 1 children made and run,
// but whose own frame 1 action is still to come. That is why logging set up in the callback still
// catches "root:1".
TEST_F(RuntimeTest, CreateRootMakesFrameOneChildrenThenBindsThenRunsItsFrameOne) {
    define(symbol("Leaf", 1));
    define(symbol("Box", 1, {place("g", "Leaf")}));
    define(symbol("Scene", 2, {place("a", "Leaf"), place("c", "Box"), place("later", "Leaf", 2, 2)}));
    runtime.createRoot("Scene", [this](rt::Clip& root) {
        EXPECT_TRUE(runtime.stage().hasRoot());
        // `a` and `c`; the third placement begins on frame 2 and has not been made yet.
        EXPECT_EQ(root.children().size(), 2u);
        bindLogger(root);
    });
    EXPECT_EQ(log, (std::vector<std::string>{"bind a", "a:1", "bind g", "g:1", "bind c", "c:1", "bind root",
                                             "root:1"}));
}

// A binder may start or stop its clip, like its frame-1 action may.
TEST_F(RuntimeTest, PlayOrStopInAScriptBinderHolds) {
    runtime.scripts().add("starter", [](rt::Clip& clip) { clip.play(); });
    runtime.scripts().add("stopper", [](rt::Clip& clip) { clip.stop(); });
    define(symbol("Started", 3, {}, {}, "starter"));
    rt::Symbol stopped = symbol("Stopped", 3, {}, {}, "stopper");
    // Autoplay would set this clip playing, so it ends up stopped only if the binder's `stop` is
    // not overridden afterwards. The other symbol tests the opposite direction, with no autoplay
    // and a binder that plays.
    stopped.autoplay = true;
    define(stopped);
    define(symbol("Scene", 1, {place("started", "Started"), place("stopped", "Stopped")}));
    runtime.createRoot("Scene", [](rt::Clip& root) { root.play(); });
    EXPECT_TRUE(root().isPlaying());
    EXPECT_TRUE(root().child("started").isPlaying());
    EXPECT_FALSE(root().child("stopped").isPlaying());
}

// A binder that moves its new clip on: the clip is no longer on frame 1, so frame 1's action
// does not run after the move.
TEST_F(RuntimeTest, BinderThatMovesItsClipSkipsFrameOne) {
    runtime.scripts().add("hopper", [this](rt::Clip& clip) {
        // The logger goes in before the move so that frame 3's action is there to be run by it. An
        // entry "hop:1" would mean the first frame had run after all.
        bindLogger(clip);
        clip.gotoAndStop(3);
    });
    define(symbol("Hop", 3, {}, {}, "hopper"));
    define(symbol("Scene", 1));
    makeRoot("Scene");
    rt::Clip& hop = root().addChild("Hop", "hop");
    EXPECT_EQ(log, (std::vector<std::string>{"bind hop", "hop:3"}));
    EXPECT_EQ(hop.currentFrame(), 3);
}

// Five ticks on a four-frame clip carry it past the wrap, so the frame expected at the end differs
// from the one it started on.
TEST_F(RuntimeTest, AutoplayClipPlaysAndOthersStandStill) {
    rt::Symbol spinner = symbol("Spinner", 4);
    spinner.autoplay = true;
    define(spinner);
    define(symbol("Still", 4));
    define(symbol("Scene", 1, {place("spin", "Spinner"), place("still", "Still")}));
    makeRoot("Scene");
    runtime.app().setFrameRate(10);
    for (int i = 0; i < 5; ++i) clock().advanceToNextTick();
    EXPECT_EQ(root().child("spin").currentFrame(), 2);  // 1 -> 2 -> 3 -> 4 -> 1 -> 2
    EXPECT_EQ(root().child("still").currentFrame(), 1);
}

// Each tick advances the clips playing when it starts, parents before children; a clip made
// during the tick starts on the next one.
TEST_F(RuntimeTest, TickAdvancesASnapshotInPreOrder) {
    rt::Symbol spinner = symbol("Spinner", 4);
    spinner.autoplay = true;
    define(spinner);
    // The host's own step changes which children it has: `s` goes and `late` comes when it reaches
    // frame 2.
    rt::Symbol host = symbol("Host", 3, {place("s", "Spinner", 1, 1), place("late", "Spinner", 2, 3)});
    host.autoplay = true;
    define(host);
    define(symbol("Scene", 1, {place("host", "Host")}));
    makeRoot("Scene");
    runtime.app().setFrameRate(10);
    log.clear();
    clock().advanceToNextTick();
    // `s` was playing when the tick began but went with the host's move, so it logs no step.
    // `late` is made within the tick and stays on frame 1.
    EXPECT_EQ(log, (std::vector<std::string>{"bind late", "late:1", "host:2"}));
    EXPECT_EQ(root().at("host.late").currentFrame(), 1);
    log.clear();
    clock().advanceToNextTick();
    // On the second tick `late` is one of the playing clips and steps to 2, after its parent has
    // reached 3.
    EXPECT_EQ(log, (std::vector<std::string>{"host:3", "late:2"}));
}

// Frames count from 1 to the symbol's total, so on this five-frame root both 0 and 6 are out of
// range. The target is refused before anything changes: the frame stays at 3 and no action runs.
TEST_F(FrameMoveTest, MissingLabelOrFrameThrowsClipErrorAndMovesNothing) {
    root().gotoAndStop(3);
    log.clear();
    EXPECT_THROW(root().gotoAndStop("nowhere"), rt::ClipError);
    EXPECT_THROW(root().gotoAndPlay(6), rt::ClipError);
    EXPECT_THROW(root().gotoAndStop(0), rt::ClipError);
    EXPECT_EQ(root().currentFrame(), 3);
    EXPECT_TRUE(log.empty());
}

TEST_F(FrameMoveTest, SecondSymbolOfANameIsRefusedAndTheFirstStays) {
    root().gotoAndStop(3);
    EXPECT_THROW(define(symbol("Box", 4)), rt::ClipError);
    EXPECT_EQ(root().at("c").totalFrames(), 1) << "the live clip's symbol is untouched";
    EXPECT_EQ(runtime.symbols().get("Box").frames, 1);
    // Leaving frame 3 and coming back makes `c` anew, so the check that follows looks at a clip
    // built after the refused definition.
    root().gotoAndStop(1);
    root().gotoAndStop(3);
    EXPECT_TRUE(root().at("c").find("g")) << "new instances are made from the first definition";
}

// A label works as a target for both kinds of move, and the current label is the one on the frame
// shown. Frame 1 has none here, which reads as an empty string.
TEST_F(RuntimeTest, LabelsNameExactlyTheirFrame) {
    rt::Symbol s = symbol("Screens", 3);
    s.labels = {{"title", 2}, {"play", 3}};
    define(s);
    rt::Clip& r = makeRoot("Screens");
    EXPECT_EQ(r.currentLabel(), "");
    r.gotoAndStop("play");
    EXPECT_EQ(r.currentFrame(), 3);
    EXPECT_EQ(r.currentLabel(), "play");
    r.gotoAndPlay("title");
    EXPECT_EQ(r.currentLabel(), "title");
}

}  // namespace
}  // namespace rttest
