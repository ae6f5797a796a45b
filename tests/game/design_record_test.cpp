/*
 * Plays hand designs and compares what is seen with what is recorded, both reduced to a View of
 * layer and worn-item names. viewOf reads the clips and viewOfRecord the record's fields, and as
 * both build names the same way, one expected set serves for the two. The first test checks them
 * after each step of one continuous play; the parametrised one takes a design through Next to the
 * ClosingScreen and reads pank_mc with the same viewOf.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/game/hand_design_fixture.h"

namespace {

using design::ItemFamily;
using design::Shows;
using design::hand::kBands;
using design::hand::kHandFamilies;
using design::hand::kNailDecor;
using design::hand::kPolish;
using design::hand::kRings;
using design::hand::kStickers;

using View = std::set<std::string>;

// The design a hand clip shows, by the names of its layers ("gnailp2") and worn kinds
// ("ring 5"); a ring or band at any alpha above 0 counts as shown.
View viewOf(HandDesignTest& t, const std::string& figure) {
    View seen;
    for (const ItemFamily& family : kHandFamilies) {
        for (int k = 1; k <= design::kKinds; ++k) {
            std::string kindClip = figure + "." + family.kindClip(k);
            if (family.shows == Shows::AsFigureClip) {
                rt::Clip& worn = t.clip(kindClip);
                // Frame k + 1 stands for kind k and frame 1 for none, so ring 5 is seen as frame 6
                // and a bare hand adds no name.
                if (worn.currentFrame() == k + 1 && worn.alpha > 0) seen.insert(family.name + (" " + std::to_string(k)));
                continue;
            }
            for (int n = 1; n <= design::kNails; ++n)
                if (t.shows(kindClip + "." + family.layer(k, n))) seen.insert(family.layer(k, n));
        }
    }
    return seen;
}

// The same names for the DesignRecord fields that are 1.
View viewOfRecord(HandDesignTest& t) {
    View seen;
    for (const ItemFamily& family : kHandFamilies)
        for (int k = 1; k <= design::kKinds; ++k) {
            if (family.shows == Shows::AsFigureClip) {
                // A worn item belongs to no nail, so its field is asked for with nail 0; the
                // layered families below count nails from 1.
                if (t.field(family.recordOf(k, 0))) seen.insert(family.name + (" " + std::to_string(k)));
                continue;
            }
            for (int n = 1; n <= design::kNails; ++n)
                if (t.field(family.recordOf(k, n))) seen.insert(family.layer(k, n));
        }
    return seen;
}

class DesignRecordTest : public HandDesignTest {};

// After every step of a play the record holds exactly what the hand shows: a drop adds its
// item and takes out what it hides or replaces, a put-down ring leaves nothing, refresh and a
// new visit leave nothing.
TEST_F(DesignRecordTest, TheRecordHoldsWhatTheHandShows) {
    // The steps run on one game with no reset between them, so `shown` is the whole design at that
    // moment, not what the step adds; moving or dropping a step changes the sets of those after
    // it.
    struct Step {
        const char* name;
        std::function<void()> play;
        View shown;
    };
    const Step steps[] = {
        {"red on nails 1 and 2", [this] {
             pick(kPolish, 1);
             dropOn(nail(1));
             dropOn(nail(2));
         }, {"nailp1", "nailp2"}},
        {"green over the red of nail 2", [this] { apply(kPolish, 2, nail(2)); }, {"nailp1", "gnailp2"}},
        {"sticker 4 over sticker 1 on nail 3", [this] {
             apply(kStickers, 1, nail(3));
             apply(kStickers, 4, nail(3));
         }, {"nailp1", "gnailp2", "stiy3"}},
        {"nail decor 5 over nail decor 2 on nail 3", [this] {
             // Decor 5 takes the place of decor 2, while stiy3 from the step before stays: one
             // family replaces nothing of another.
             apply(kNailDecor, 2, nail(3));
             apply(kNailDecor, 5, nail(3));
         }, {"nailp1", "gnailp2", "stiy3", "det3"}},
        {"ring 5 in the place of ring 2", [this] {
             apply(kRings, 2, inHand("rings_mc"));
             apply(kRings, 5, inHand("rings_mc"));
         }, {"nailp1", "gnailp2", "stiy3", "det3", "ring 5"}},
        {"band 3 picked and put down by Close", [this] {
             // Nothing is dropped here, so the set equals the one before; a record written at the
             // pick instead of the drop would fail this step.
             pick(kBands, 3);
             closeItemTray();
         }, {"nailp1", "gnailp2", "stiy3", "det3", "ring 5"}},
        {"band 3", [this] { apply(kBands, 3, inHand("bands_mc")); },
         {"nailp1", "gnailp2", "stiy3", "det3", "ring 5", "band 3"}},
        {"refresh", [this] { tap("paneld1.refreshbtn"); }, {}},
        {"violet after the refresh", [this] { apply(kPolish, 6, nail(4)); }, {"vnailp4"}},
        {"Menu and a new visit", [this] {
             tap("menubtn3");
             enterStudio();
         }, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.play();
        // Hand and record are each held against the literal set, not against each other, so the
        // two agreeing on a wrong design still fails.
        EXPECT_EQ(viewOf(*this, kHand), step.shown);
        EXPECT_EQ(viewOfRecord(*this), step.shown);
    }
}

// A play of the hand, then Next; the foot design and its Next lead to the ClosingScreen.
struct Play {
    // Ends up in the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // The fixture comes as an argument because the plays are built before any fixture exists; the
    // lambdas can use its public members only.
    std::function<void(HandDesignTest&)> design;
    View atNext;
};
void PrintTo(const Play& play, std::ostream* os) { *os << play.name; }

class ClosingHandTest : public HandDesignTest, public ::testing::WithParamInterface<Play> {};

// The ResultHand on the ClosingScreen shows exactly what the hand showed when Next was pressed.
TEST_P(ClosingHandTest, TheResultHandIsTheHandAtNext) {
    GetParam().design(*this);
    EXPECT_EQ(viewOf(*this, kHand), GetParam().atNext);
    tap("nextBtn1");
    game.advanceMs(1100);
    ASSERT_EQ(main().label(), "selectPage");
    // This press listener is taken off by name before the direct jump to level5, so that the tap
    // on the foot's nextBtn1 below cannot reach it.
    game.runtime.stage().off(rt::EventType::Press, "downfun10");
    main().gotoScreen("level5");
    game.advanceMs(1100);
    tap("nextBtn1");
    game.advanceMs(2100);
    // 618.1 is where the slide of pank_mc ends, so the view is read only once the hand has come to
    // rest.
    ASSERT_EQ(clip("pank_mc").x, 618.1);
    EXPECT_EQ(viewOf(*this, "pank_mc"), GetParam().atNext);
}

INSTANTIATE_TEST_SUITE_P(
    Plays, ClosingHandTest,
    ::testing::Values(
        Play{"repainted_and_replaced",
             [](HandDesignTest& t) {
                 t.pick(kPolish, 1);
                 t.dropOn(t.nail(1));
                 t.dropOn(t.nail(2));
                 t.apply(kPolish, 3, t.nail(1));
                 t.apply(kStickers, 2, t.nail(2));
                 t.apply(kStickers, 6, t.nail(2));
                 t.apply(kRings, 1, t.inHand("rings_mc"));
                 t.apply(kRings, 4, t.inHand("rings_mc"));
             },
             {"pnailp1", "nailp2", "sc2", "ring 4"}},
        Play{"refreshed_then_decorated",
             [](HandDesignTest& t) {
                 // The decor and the band go on before the refresh and must not reach the
                 // ResultHand; only the violet put on afterwards may.
                 t.apply(kNailDecor, 2, t.nail(1));
                 t.apply(kBands, 3, t.inHand("bands_mc"));
                 t.tap("paneld1.refreshbtn");
                 t.apply(kPolish, 6, t.nail(4));
             },
             {"vnailp4"}},
        Play{"an_earlier_visit_left_by_menu",
             [](HandDesignTest& t) {
                 t.apply(kPolish, 1, t.nail(5));
                 t.apply(kBands, 2, t.inHand("bands_mc"));
                 t.tap("menubtn3");
                 t.enterStudio();
                 t.apply(kStickers, 6, t.nail(1));
             },
             {"sc1"}}),
    [](const ::testing::TestParamInfo<Play>& info) { return std::string(info.param.name); });

}  // namespace
