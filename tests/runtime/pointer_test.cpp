/*
 * Feeds pointer moves, presses and releases to a stage and checks which clips take them, which
 * events follow and in what order. Both fixtures define a few symbols and make a root from
 * "Scene"; the tests then attach handlers that write strings, and compare the whole list, so an
 * extra or misplaced event fails as surely as a lost one. Setup moves come before the handlers are
 * attached or after them with the log cleared, which keeps their events out of the expected lists.
 * The target cases share one crowded scene and differ only in the point they probe.
 */
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"

namespace rttest {
namespace {

using rt::EventType;

// Two buttons side by side on a root that covers the stage: `a` at x 0-100, `b` at x 200-300,
// each holding a `cap` over its top half.
class PointerTest : public RuntimeTest {
public:
    PointerTest() {
        // The cap covers y 0 to 50 of a button and the button's own box y 0 to 100, so a test
        // picks its target by height: {50, 25} lands on `a.cap`, {50, 75} on `a`.
        define(symbol("Cap", 1, {}, {box(0, 0, 100, 50)}));
        define(symbol("Button", 1, {place("cap", "Cap")}, {box(0, 0, 100, 100)}));
        // The box is centred on the clip's origin, so the centre of its bounds on the stage is the
        // spot the clip was dragged to, whatever the scale above it.
        define(symbol("Cursor", 1, {}, {box(-10, -10, 20, 20)}));
        define(symbol("Scene", 1, {place("a", "Button", 1, 1 << 30, 0, 0), place("b", "Button", 1, 1 << 30, 200, 0)},
                      {box(0, 0, 800, 480)}));
        makeRoot("Scene");
        // Drops whatever making the root has written, so that expected lists start at the test's
        // own events.
        log.clear();
    }
    rt::Stage& stage() { return runtime.stage(); }

    // Every pointer event on every object writes "TYPE OBJECT".
    void listenEverywhere() {
        const std::pair<EventType, const char*> types[] = {
            {EventType::Press, "press"},          {EventType::Release, "release"},
            {EventType::Click, "click"},          {EventType::Move, "move"},
            {EventType::RollOver, "rollover"},    {EventType::PointerOver, "over"},
            {EventType::PointerOut, "out"}};
        // Clips that a test adds later, such as a cursor, have no handlers here; an event aimed at
        // one of them would show only as it bubbles to "root" and "stage".
        std::vector<std::pair<rt::EventTarget*, std::string>> objects = {
            {&root().at("a.cap"), "a.cap"}, {&root().child("a"), "a"},   {&root().at("b.cap"), "b.cap"},
            {&root().child("b"), "b"},      {&root(), "root"},          {&stage(), "stage"}};
        for (auto [object, name] : objects)
            for (auto [type, typeName] : types) object->on(type, "log", note(std::string(typeName) + " " + name));
    }
};

TEST_F(PointerTest, MoveFromOneClipToAnotherRunsOutRollOverOverThenMove) {
    stage().pointerMove({50, 75});
    rt::Clip& cursor = root().addChild("Cursor", "cursor");
    // The cursor's art lies right under the pointer while it is dragged, so without this the
    // cursor would be the target of the move instead of `b`.
    cursor.pointerTransparent = true;
    stage().startDrag(cursor);
    // Both the first move and the start of the drag are setup, and the handlers come after them:
    // the list below holds the events of one single move.
    log.clear();
    listenEverywhere();
    // The first handler of the move sees the dragged clip already moved.
    stage().on(EventType::PointerOut, "drag", [&](rt::Event&) { log.push_back("cursor at " + std::to_string(int(cursor.x))); });
    // The stage has two handlers for PointerOut, kept apart by their keys, and they run in the
    // order they were added: "out stage" comes before "cursor at 250". That 250 is the new place,
    // seen during the first event of the move. RollOver is written by `b` alone, while the other
    // events bubble to the root and the stage.
    stage().pointerMove({250, 75});
    EXPECT_EQ(log, (std::vector<std::string>{"out a", "out root", "out stage", "cursor at 250", "rollover b",
                                             "over b", "over root", "over stage", "move b", "move root",
                                             "move stage"}));
}

TEST_F(PointerTest, MoveWithinOneClipIsOnlyAMove) {
    stage().pointerMove({50, 75});
    listenEverywhere();
    // Both points are below the cap, at y 75 and 80, so the target stays `a` and neither out,
    // rollover nor over is due.
    stage().pointerMove({60, 80});
    EXPECT_EQ(log, (std::vector<std::string>{"move a", "move root", "move stage"}));
}

TEST_F(PointerTest, MoveOntoAChildRollsOverOnlyTheChild) {
    stage().pointerMove({50, 75});
    listenEverywhere();
    // The pointer was inside `a` already, so `a` gets no rollover of its own; "over a" is the
    // cap's event on its way up. "out a" does come, as `a` itself stops being the target.
    stage().pointerMove({50, 25});
    EXPECT_EQ(log, (std::vector<std::string>{"out a", "out root", "out stage", "rollover a.cap", "over a.cap",
                                             "over a", "over root", "over stage", "move a.cap", "move a",
                                             "move root", "move stage"}));
}

// `clicks` is what the handlers write from the target upwards; an empty list means that no
// listening object gets a click.
struct ClickCase {
    const char* name;
    rt::Point press, release;
    std::vector<std::string> clicks;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class Click : public PointerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Click, GoesOnlyToTheClipThatTookThePress) {
    const ClickCase& c = GetParam();
    // Set in every case, but it matters only where a point lies on `b`; `b.cap` then cannot be a
    // target, so it needs no handler here.
    root().child("b").childrenPointerEnabled = false;
    for (rt::EventTarget* object : std::vector<rt::EventTarget*>{&root().at("a.cap"), &root().child("a"),
                                                                  &root().child("b"), &root(), &stage()})
        object->on(EventType::Click, "log", [this](rt::Event& e) {
            // This is the target's own name, not its path and not the object whose handler runs: a
            // click on `a.cap` writes "cap" four times, from the cap, `a`, the root and the stage.
            // The name is empty when the stage itself is the target.
            log.push_back(e.targetName().empty() ? "stage" : e.targetName());
        });
    stage().pointerDown(c.press);
    stage().pointerUp(c.release);
    EXPECT_EQ(log, c.clicks);
}

// The last argument turns a case's name into the test's name, so names must be unique within the
// suite and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    PressThenRelease, Click,
    ::testing::Values(
        // Each clicked object writes the event's target, as the click bubbles.
        ClickCase{"SameClip", {50, 75}, {60, 90}, {"a", "a", "a"}},
        ClickCase{"PressOnAReleaseOnB", {50, 75}, {250, 75}, {}},
        ClickCase{"PressOnAReleaseOnItsChild", {50, 75}, {50, 25}, {}},
        ClickCase{"PressOnTheChildReleaseOnTheChild", {50, 25}, {60, 30}, {"cap", "cap", "cap", "cap"}},
        // `b` keeps its children from the pointer: cap and body are the same target.
        ClickCase{"AcrossChildrenOfAClipThatKeepsThem", {250, 25}, {250, 75}, {"b", "b", "b"}},
        ClickCase{"PressOnAReleaseOnTheRoot", {50, 75}, {500, 300}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerTest, ClickOnTheStageItselfWhenNothingIsHit) {
    define(symbol("Bare", 1));
    // "Bare" has neither art nor children. It takes the place of "Scene", whose box covers the
    // whole stage and would otherwise be the target of both the press and the release.
    runtime.createRoot("Bare", [](rt::Clip&) {});
    std::vector<std::string> seen;
    stage().on(EventType::Click, "log", [&](rt::Event& e) { seen.push_back("click '" + e.targetName() + "'"); });
    stage().pointerDown({400, 300});
    stage().pointerUp({420, 310});
    EXPECT_EQ(seen, (std::vector<std::string>{"click ''"}));
}

TEST_F(PointerTest, DragSnapsAtStartAndFollowsBeforeEachEvent) {
    rt::Clip& holder = root().child("b");  // at x 200
    holder.scaleX = holder.scaleY = 2;
    rt::Clip& cursor = holder.addChild("Cursor", "cursor");
    cursor.pointerTransparent = true;
    stage().pointerMove({300, 100});
    // The drag starts with the pointer at {300, 100}. The holder is at x 200 with scale 2, so in
    // its coordinates that is (300 - 200) / 2 = 50 and 100 / 2 = 50.
    stage().startDrag(cursor);
    // Locked to the pointer, in its parent's coordinates.
    EXPECT_EQ(cursor.x, 50);
    EXPECT_EQ(cursor.y, 50);
    std::vector<std::string> seen;
    auto where = [&](const char* what) {
        // `what` is copied because it is a parameter of the outer lambda and is gone when the
        // handler runs; `cursor` and `seen` live as long as the test and are held by reference.
        return [&, what](rt::Event& e) {
            rt::Rect r = cursor.bounds();
            seen.push_back(std::string(what) + " " + std::to_string(int(r.centre().x)) + "," +
                           std::to_string(int(r.centre().y)) + " at " + std::to_string(int(e.stage.x)));
        };
    };
    stage().on(EventType::Press, "where", where("press"));
    stage().on(EventType::Release, "where", where("release"));
    stage().on(EventType::Move, "where", where("move"));
    // A press or release at a new place first brings a move there, with the cursor already
    // following, hence two entries for each call.
    stage().pointerDown({400, 200});
    stage().pointerUp({500, 300});
    EXPECT_EQ(seen, (std::vector<std::string>{"move 400,200 at 400", "press 400,200 at 400", "move 500,300 at 500",
                                              "release 500,300 at 500"}));
    stage().stopDrag();
    // After the drag has ended the cursor stays where the release left it, at 500, though the
    // pointer goes on to 100.
    stage().pointerMove({100, 100});
    EXPECT_EQ(cursor.bounds().centre().x, 500);
    EXPECT_EQ(stage().dragged(), nullptr);
}

TEST_F(PointerTest, StartDragReplacesTheRunningDrag) {
    rt::Clip& first = root().addChild("Cursor", "first");
    rt::Clip& second = root().addChild("Cursor", "second");
    stage().pointerMove({100, 100});
    stage().startDrag(first);
    stage().startDrag(second);
    // `first` keeps the 100 it snapped to when its own drag began; only `second` follows this
    // move.
    stage().pointerMove({300, 200});
    EXPECT_EQ(stage().dragged(), &second);
    EXPECT_EQ(first.x, 100);
    EXPECT_EQ(second.x, 300);
    EXPECT_EQ(second.y, 200);
}

// Columns of 100 px, each a little scene of its own, for the target rules.
class TargetTest : public RuntimeTest {
public:
    TargetTest() {
        define(symbol("Square", 1, {}, {box(0, 0, 100, 100)}));
        // `inner` is as large as its holder but set in by 25, so in a column {50, 50} is over both
        // and {10, 10} over the holder's own art alone. It also reaches 25 px into the next column
        // from y 25 to 125, a strip that cases there must keep clear of.
        define(symbol("Holder", 1, {place("inner", "Square", 1, 1 << 30, 25, 25)}, {box(0, 0, 100, 100)}));
        define(symbol("Wrapper", 1, {place("holder", "Holder")}));
        define(symbol("Decor", 1, {}, {rt::ArtSpan{1, 1, {rt::decoration(rt::rect(0, 0, 100, 100, {}))}}}));
        auto drawing = [](const char* name, rt::Shape shape) {
            return symbol(name, 1, {}, {rt::ArtSpan{1, 1, {std::move(shape)}}});
        };
        // Placed at y 150, the floor covers x 0 to 390 and y 150 to 350. It lies under the whole
        // row of shapes but stops short of {400, 300}, the point where nothing may be hit.
        define(drawing("Floor", rt::rect(0, 0, 390, 200, {})));
        define(drawing("Rounded", rt::roundRect(0, 0, 100, 100, 30, {})));
        // Centre and half axes: the box runs from {0, 20} to {100, 80}. The local point {3, 23} is
        // in that box but outside the curve, as (47/50)² + (27/30)² is about 1.69, more than 1.
        define(drawing("Oval", rt::ellipse(50, 50, 50, 30, {})));
        // The notch is x 40 to 100 by y 40 to 100, so the local point {70, 70} is inside the
        // bounding box but not in the shape.
        define(drawing("Notched", rt::polygon({{100, 40}, {40, 40}, {40, 100}, {0, 100}, {0, 0}, {100, 0}}, {})));
        // Children placed later lie above earlier ones, so each `under` clip comes before the clip
        // that covers it. The scene has no art of its own: a point that no child takes goes to the
        // stage.
        define(symbol("Scene", 1,
                      {
                          place("kept", "Holder", 1, 1 << 30, 0, 0),        // keeps its children
                          place("under1", "Square", 1, 1 << 30, 100, 0),  // below a clip the pointer passes
                          place("ghost", "Square", 1, 1 << 30, 100, 0),
                          place("under2", "Square", 1, 1 << 30, 200, 0),  // below a hidden clip
                          place("hidden", "Square", 1, 1 << 30, 200, 0),
                          place("under3", "Square", 1, 1 << 30, 300, 0),  // below a cursor
                          place("cursor", "Holder", 1, 1 << 30, 300, 0),
                          place("open", "Holder", 1, 1 << 30, 400, 0),    // pointer disabled, child enabled
                          place("nested", "Wrapper", 1, 1 << 30, 500, 0), // both levels keep children
                          place("shut", "Holder", 1, 1 << 30, 600, 0),    // keeps children, pointer disabled
                          place("decor", "Decor", 1, 1 << 30, 700, 0),
                          // A row of shapes over a floor that takes what they miss.
                          place("floor", "Floor", 1, 1 << 30, 0, 150),
                          place("rounded", "Rounded", 1, 1 << 30, 0, 200),
                          place("oval", "Oval", 1, 1 << 30, 100, 200),
                          place("notched", "Notched", 1, 1 << 30, 200, 200),
                          place("flipped", "Rounded", 1, 1 << 30, 390, 200),  // mirrored: x 290 to 390
                          place("flat", "Rounded", 1, 1 << 30, 0, 320),      // squashed to no height
                      }));
        makeRoot("Scene");
        root().child("kept").childrenPointerEnabled = false;
        root().child("ghost").pointerEnabled = false;
        root().child("hidden").visible = false;
        root().child("cursor").pointerTransparent = true;
        root().child("open").pointerEnabled = false;
        // Both levels keep their children, so the case can tell the outermost one, `nested`, from
        // `nested.holder`.
        root().child("nested").childrenPointerEnabled = false;
        root().at("nested.holder").childrenPointerEnabled = false;
        root().child("shut").childrenPointerEnabled = false;
        root().child("shut").pointerEnabled = false;
        // The stage point {387, 203} becomes the local point {(387 - 390) / -1, 3} = {3, 3}, which
        // the rounded corner leaves out.
        root().child("flipped").scaleX = -1;
        // A scale of 0 has no inverse, so no local point can be worked out for a stage point; the
        // case probes y 320, the very line the art is squashed onto.
        root().child("flat").scaleY = 0;
    }
};

struct TargetCase {
    const char* name;
    rt::Point at;
    const char* target;  // "" for the stage
};
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class Target : public TargetTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(Target, FollowsThePointerRules) {
    const TargetCase& c = GetParam();
    rt::ClipPtr hit = runtime.stage().hitTest(c.at);
    // A null hit stands for the stage, which the cases write as "".
    EXPECT_EQ(hit ? hit->path() : "", c.target);
    // A press lands where the hit test says.
    std::string pressed = "none";
    // `pressed` starts as "none", so a press that never reaches the handler cannot pass for one on
    // the stage, which gives "".
    runtime.stage().on(EventType::Press, "t", [&](rt::Event& e) { pressed = e.target ? e.target->path() : ""; });
    runtime.stage().pointerDown(c.at);
    EXPECT_EQ(pressed, c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Target,
    ::testing::Values(TargetCase{"ChildrenPointerDisabledMakesTheAncestorTheTarget", {50, 50}, "kept"},
                      TargetCase{"OwnArtOfSuchAnAncestor", {10, 10}, "kept"},
                      TargetCase{"PointerDisabledLetsThePointerPassThrough", {150, 50}, "under1"},
                      TargetCase{"HiddenClipsAreNotHit", {250, 50}, "under2"},
                      TargetCase{"CursorsAndTheirChildrenNeverTakeThePointer", {350, 50}, "under3"},
                      TargetCase{"CursorsOwnArtNeither", {310, 10}, "under3"},
                      TargetCase{"PointerDisabledParentStillLetsItsChildTakeIt", {450, 50}, "open.inner"},
                      TargetCase{"PointerDisabledParentsOwnArtIsPassedThrough", {410, 10}, ""},
                      TargetCase{"OutermostAncestorKeepingChildrenWins", {550, 50}, "nested"},
                      TargetCase{"KeepingChildrenAndPointerDisabledPassesThrough", {650, 50}, ""},
                      TargetCase{"DecorationArtIsNeverUnderThePointer", {750, 50}, ""},
                      TargetCase{"NothingThereIsTheStage", {400, 300}, ""},
                      // A shape takes the pointer inside its own outline, not its box.
                      TargetCase{"InsideARoundedRectangle", {50, 250}, "rounded"},
                      TargetCase{"JustOutsideARoundedCorner", {3, 203}, "floor"},
                      TargetCase{"ARoundedRectanglesStraightEdge", {1, 250}, "rounded"},
                      TargetCase{"InsideAnEllipse", {150, 250}, "oval"},
                      TargetCase{"AnEllipsesBoxCorner", {103, 223}, "floor"},
                      TargetCase{"APolygonsArm", {260, 220}, "notched"},
                      TargetCase{"APolygonsNotch", {270, 270}, "floor"},
                      TargetCase{"AMirroredShapesCorner", {387, 203}, "floor"},
                      TargetCase{"InsideAMirroredShape", {340, 250}, "flipped"},
                      TargetCase{"ArtSquashedFlatCoversNothing", {50, 320}, "floor"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TargetTest, HiddenParentHidesItsVisibleChildren) {
    // `inner` keeps its own visible flag; hiding the parent alone must take both out of the hit
    // test.
    root().child("kept").visible = false;
    EXPECT_EQ(runtime.stage().hitTest({50, 50}), nullptr);
}

}  // namespace
}  // namespace rttest
