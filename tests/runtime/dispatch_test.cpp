/*
 * Checks which handlers a pointer press runs, and in what order, as the event goes from the object
 * hit through its ancestors to the stage. The fixture builds nested clips and registers handlers
 * that log their tags, and a table of cases then presses twice and compares the log after each
 * press. The second press matters because handlers may add or remove others while they run, and
 * some of those changes show only on the next event. Two further tests look at the event's own
 * fields.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"

namespace rttest {
namespace {

using rt::EventType;

// A press at (50, 50) lands on `inner`, inside `outer`, inside the root: its path is inner,
// outer, root, stage.
class DispatchTest : public RuntimeTest {
public:
    // All placements use the default offset of 0, so (50, 50) lies inside all three boxes and the
    // hit has to settle on the innermost clip.
    DispatchTest() {
        define(symbol("Inner", 1, {}, {box(0, 0, 100, 100)}));
        define(symbol("Outer", 1, {place("inner", "Inner")}, {box(0, 0, 200, 200)}));
        define(symbol("Scene", 1, {place("outer", "Outer")}, {box(0, 0, 800, 480)}));
        makeRoot("Scene");
        log.clear();
    }
    // The path is resolved anew on each call and throws when a name is missing, so this works only
    // while `outer` is still on the display.
    rt::Clip& inner() { return root().at("outer.inner"); }
    rt::Clip& outer() { return root().child("outer"); }
    rt::EventTarget& stage() { return runtime.stage(); }

    // Press handlers already run on the pointer going down; the release is needed for the Click
    // that one test records.
    void press() {
        runtime.stage().pointerDown({50, 50});
        runtime.stage().pointerUp({50, 50});
    }
    // Press handlers that write "TAG" and then do `also`.
    void onPress(rt::EventTarget& object, const std::string& tag, std::function<void()> also = {}) {
        // The tag is both the registration name and the logged line, so a case can pass the logged
        // text to off(). Tag and `also` are captured by value because the handler outlives this
        // call.
        object.on(EventType::Press, tag, [this, tag, also](rt::Event&) {
            log.push_back(tag);
            if (also) also();
        });
    }
};

// The cases are built before any fixture exists, so setUp takes the fixture as an argument instead
// of capturing one.
struct DispatchCase {
    const char* name;
    std::function<void(DispatchTest&)> setUp;
    std::vector<std::string> first, second;  // the handlers run by two presses in a row
};
// GoogleTest picks this up by overload and shows the name in its output; otherwise it would print
// the struct's raw bytes.
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

class DispatchOrder : public DispatchTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchOrder, RunsTheHandlersOfThePathInOrder) {
    const DispatchCase& c = GetParam();
    c.setUp(*this);
    press();
    EXPECT_EQ(log, c.first);
    // Only the log is emptied. Handlers added or removed during the first press stay so, and
    // `second` checks exactly that.
    log.clear();
    press();
    EXPECT_EQ(log, c.second);
}

// Also what the last case expects of its first press, although `outer` is removed partway through
// it.
std::vector<std::string> all() { return {"inner.1", "inner.2", "outer.1", "root.1", "stage.1"}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchOrder,
    ::testing::Values(
        DispatchCase{"TargetAncestorsThenStageInRegistrationOrder",
                     [](DispatchTest& t) {
                         t.onPress(t.inner(), "inner.1");
                         t.onPress(t.inner(), "inner.2");
                         t.onPress(t.outer(), "outer.1");
                         t.onPress(t.root(), "root.1");
                         t.onPress(t.stage(), "stage.1");
                     },
                     all(), all()},
        DispatchCase{"RemovedFurtherAlongDoesNotRun",
                     [](DispatchTest& t) {
                         t.onPress(t.inner(), "inner.1", [&t] { t.outer().off(EventType::Press, "outer.1"); });
                         t.onPress(t.outer(), "outer.1");
                         t.onPress(t.root(), "root.1");
                     },
                     {"inner.1", "root.1"}, {"inner.1", "root.1"}},
        DispatchCase{"RemovedLaterOnTheSameObjectDoesNotRun",
                     [](DispatchTest& t) {
                         t.onPress(t.inner(), "inner.1", [&t] { t.inner().off(EventType::Press, "inner.2"); });
                         t.onPress(t.inner(), "inner.2");
                         t.onPress(t.stage(), "stage.1");
                     },
                     {"inner.1", "stage.1"}, {"inner.1", "stage.1"}},
        DispatchCase{"AddedFurtherAlongRuns",
                     [](DispatchTest& t) {
                         // The turns of root and stage are still to come, so the new handlers run
                         // in this same press. The second press registers the same tags again,
                         // which adds no second entry.
                         t.onPress(t.inner(), "inner.1", [&t] {
                             t.onPress(t.root(), "root.new");
                             t.onPress(t.stage(), "stage.new");
                         });
                         t.onPress(t.root(), "root.1");
                     },
                     {"inner.1", "root.1", "root.new", "stage.new"}, {"inner.1", "root.1", "root.new", "stage.new"}},
        DispatchCase{"AddedOnTheObjectWhoseTurnItIsWaitsForTheNextEvent",
                     [](DispatchTest& t) {
                         // The inner clip's turn has already begun, so "inner.new" is missing from
                         // the first press and runs once in the second.
                         t.onPress(t.inner(), "inner.1", [&t] { t.onPress(t.inner(), "inner.new"); });
                         t.onPress(t.outer(), "outer.1");
                     },
                     {"inner.1", "outer.1"}, {"inner.1", "inner.new", "outer.1"}},
        DispatchCase{"RemovedThenAddedAgainOnTheSameObjectWaits",
                     [](DispatchTest& t) {
                         // Shared, so that the flag outlives setUp and can be changed from inside
                         // a handler whose captures are const.
                         auto first = std::make_shared<bool>(true);
                         t.onPress(t.inner(), "inner.1", [&t, first] {
                             if (!*first) return;
                             *first = false;
                             // The new entry counts as added during this turn: it does not inherit
                             // the place of the removed one, so the first press logs "inner.1"
                             // alone.
                             t.inner().off(EventType::Press, "inner.2");
                             t.onPress(t.inner(), "inner.2");
                         });
                         t.onPress(t.inner(), "inner.2");
                     },
                     {"inner.1"}, {"inner.1", "inner.2"}},
        DispatchCase{"HandlerRemovingItselfLetsTheNextRun",
                     [](DispatchTest& t) {
                         // Removing the running entry must not make the loop skip its neighbour,
                         // so "inner.2" still follows in the first press.
                         t.onPress(t.inner(), "inner.1", [&t] { t.inner().off(EventType::Press, "inner.1"); });
                         t.onPress(t.inner(), "inner.2");
                     },
                     {"inner.1", "inner.2"}, {"inner.2"}},
        DispatchCase{"RegisteringTwiceKeepsOneEntryInItsFirstPlace",
                     [](DispatchTest& t) {
                         t.onPress(t.inner(), "inner.1");
                         t.onPress(t.inner(), "inner.2");
                         // The first function stays too: had this one replaced it, the log would
                         // read "inner.1 again".
                         t.inner().on(EventType::Press, "inner.1", t.note("inner.1 again"));
                     },
                     {"inner.1", "inner.2"}, {"inner.1", "inner.2"}},
        DispatchCase{"RemovingAnAbsentOneDoesNothing",
                     [](DispatchTest& t) {
                         t.onPress(t.inner(), "inner.1");
                         // An entry is found by object, event type and tag together; each of these
                         // three calls gets one of them wrong.
                         t.inner().off(EventType::Press, "never");
                         t.inner().off(EventType::Release, "inner.1");
                         t.outer().off(EventType::Press, "inner.1");
                         t.onPress(t.inner(), "inner.2");
                     },
                     {"inner.1", "inner.2"}, {"inner.1", "inner.2"}},
        DispatchCase{"PathIsFixedWhenTheTargetLeavesTheDisplay",
                     [](DispatchTest& t) {
                         // The press under way still visits `inner` and `outer`. The next one
                         // finds them gone and hits the root's own box, hence root and stage only.
                         t.onPress(t.inner(), "inner.1", [&t] { t.root().removeChild(t.outer()); });
                         t.onPress(t.inner(), "inner.2");
                         t.onPress(t.outer(), "outer.1");
                         t.onPress(t.root(), "root.1");
                         t.onPress(t.stage(), "stage.1");
                     },
                     all(), {"root.1", "stage.1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatchTest, EventNamesItsTargetAndTheObjectWhoseTurnItIs) {
    // The target's name stays "inner" along the whole path while currentTarget moves on with each
    // turn.
    std::vector<std::pair<std::string, rt::EventTarget*>> seen;
    auto record = [&](rt::Event& e) { seen.push_back({e.targetName(), e.currentTarget}); };
    for (rt::EventTarget* object : std::vector<rt::EventTarget*>{&inner(), &outer(), &root(), &stage()})
        object->on(EventType::Click, "record", record);
    press();
    using Seen = std::vector<std::pair<std::string, rt::EventTarget*>>;
    EXPECT_EQ(seen, (Seen{{"inner", &inner()}, {"inner", &outer()}, {"inner", &root()}, {"inner", &stage()}}));
}

TEST_F(DispatchTest, PressOnNothingGoesToTheStageAlone) {
    // With neither art nor children this root has nothing to hit, so the event has no target and
    // goes straight to the stage.
    define(symbol("Bare", 1));
    runtime.createRoot("Bare", [](rt::Clip&) {});
    rt::Event seen;
    stage().on(EventType::Press, "record", [&](rt::Event& e) { seen = e; });
    runtime.stage().pointerDown({400, 300});
    EXPECT_EQ(seen.target, nullptr);
    EXPECT_EQ(seen.currentTarget, &stage());
    EXPECT_EQ(seen.stage.x, 400);
    EXPECT_EQ(seen.stage.y, 300);
}

}  // namespace
}  // namespace rttest
