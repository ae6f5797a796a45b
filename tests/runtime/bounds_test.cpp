/*
 * Checks the bounding box of a clip and the overlap test built on such boxes. The fixture builds
 * one small scene, and two tables of cases each change it, then compare a clip's bounds or an
 * overlap result with the expected value. Every case gets a fresh fixture, so changes do not carry
 * over. Together they fix two rules: visibility does not matter, and a clip without art has an
 * empty box that overlaps nothing.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"

namespace rttest {
namespace {

// `card` stands at (100, 50), scaled 2, with 10 x 10 art at its origin and a child `tip` at
// (20, 0) with 10 x 10 art of its own; `blank` has no art at all.
class BoundsTest : public RuntimeTest {
public:
    BoundsTest() {
        define(symbol("Dot", 1, {}, {box(0, 0, 10, 10)}));
        define(symbol("Blank", 1));
        // The card's own art is on frame 1 only, while the child stays on both frames, so on frame
        // 2 the child alone makes the bounds.
        define(symbol("Card", 2, {place("tip", "Dot", 1, 1 << 30, 20, 0)}, {box(0, 0, 10, 10, 1, 1)}));
        define(symbol("Scene", 1, {place("card", "Card"), place("other", "Dot"), place("blank", "Blank")}));
        makeRoot("Scene");
        card().x = 100, card().y = 50;
        // Doubled, the card's art covers x 100 to 120 and the child, at 20 to 30 inside it, covers
        // 140 to 160; both cover y 50 to 70. The union is 100, 50, 160, 70, with a gap from 120 to
        // 140 that the cases below use.
        card().scaleX = card().scaleY = 2;
    }
    // These accessors are public because the lambdas in the case tables call them from outside the
    // class.
    rt::Clip& card() { return root().child("card"); }
    rt::Clip& tip() { return root().at("card.tip"); }
    rt::Clip& other() { return root().child("other"); }
    rt::Clip& blank() { return root().child("blank"); }
};

// The table is built before any fixture exists, so a case holds functions that take the fixture,
// not clips. The change runs first and the clip is fetched after it.
struct BoundsCase {
    const char* name;
    std::function<void(BoundsTest&)> change;
    std::function<rt::Clip&(BoundsTest&)> clip;
    rt::Rect expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure in
// place of the struct's raw bytes.
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class Bounds : public BoundsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(Bounds, UniteOwnArtAndEveryDescendantInStageCoordinates) {
    const BoundsCase& c = GetParam();
    c.change(*this);
    rt::Rect r = c.clip(*this).bounds();
    ASSERT_EQ(r.empty, c.expected.empty);
    // For an empty box only the flag counts; its coordinates are not compared.
    if (r.empty) return;
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.right, c.expected.right);
    EXPECT_EQ(r.bottom, c.expected.bottom);
}

auto asIs = [](BoundsTest&) {};
auto theCard = [](BoundsTest& t) -> rt::Clip& { return t.card(); };

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Bounds,
    ::testing::Values(
        BoundsCase{"ArtAndChildScaledByTheParent", asIs, theCard, rt::Rect{100, 50, 160, 70, false}},
        BoundsCase{"HiddenChildStillCounts", [](BoundsTest& t) { t.tip().visible = false; }, theCard,
                   rt::Rect{100, 50, 160, 70, false}},
        BoundsCase{"HiddenClipStillHasBounds", [](BoundsTest& t) { t.card().visible = false; }, theCard,
                   rt::Rect{100, 50, 160, 70, false}},
        BoundsCase{"ChildAloneInStageCoordinates", asIs, [](BoundsTest& t) -> rt::Clip& { return t.tip(); },
                   rt::Rect{140, 50, 160, 70, false}},
        BoundsCase{"OnlyTheCurrentFramesArt", [](BoundsTest& t) { t.card().gotoAndStop(2); }, theCard,
                   rt::Rect{140, 50, 160, 70, false}},
        BoundsCase{"PictureCountsAtItsPixelSize",
                   [](BoundsTest& t) {
                       // At x 5, a picture 40 wide and 30 high reaches from 5 to 45 and from 0 to
                       // 30.
                       auto picture = std::make_shared<rt::Picture>();
                       picture->width = 40, picture->height = 30;
                       t.blank().picture = picture;
                       t.blank().x = 5;
                   },
                   [](BoundsTest& t) -> rt::Clip& { return t.blank(); }, rt::Rect{5, 0, 45, 30, false}},
        BoundsCase{"ArtlessChildDoesNotStretchTheBounds",
                   [](BoundsTest& t) { t.card().addChild("Blank", "far").x = 500; }, theCard,
                   rt::Rect{100, 50, 160, 70, false}},
        BoundsCase{"NoArtAnywhereIsEmpty", asIs, [](BoundsTest& t) -> rt::Clip& { return t.blank(); }, rt::Rect{}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OverlapCase {
    const char* name;
    std::function<void(BoundsTest&)> change;
    bool overlap;
};
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class Overlap : public BoundsTest, public ::testing::WithParamInterface<OverlapCase> {};

// `other` (a 10 x 10 dot) is placed by each case and tested against the card.
TEST_P(Overlap, IsABoundingBoxTestWhateverTheVisibility) {
    const OverlapCase& c = GetParam();
    c.change(*this);
    // Asked both ways round, as the answer must not depend on which clip comes first.
    EXPECT_EQ(rt::overlaps(other(), card()), c.overlap);
    EXPECT_EQ(rt::overlaps(card(), other()), c.overlap);
}

// The card's box is 100 to 160 by 50 to 70. A dot at x 125 ends at 135 and touches neither piece
// of art, yet it overlaps, since the box spans the gap. At y 70.5 it starts half a pixel below the
// box and does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, Overlap,
    ::testing::Values(
        OverlapCase{"Apart", [](BoundsTest& t) { t.other().x = 300; }, false},
        OverlapCase{"OverTheOwnArt", [](BoundsTest& t) { t.other().x = 105, t.other().y = 55; }, true},
        OverlapCase{"InTheGapBetweenArtAndChild", [](BoundsTest& t) { t.other().x = 125, t.other().y = 55; }, true},
        OverlapCase{"OverAHiddenChildOnly",
                    [](BoundsTest& t) {
                        t.tip().visible = false;
                        // The dot covers x 150 to 160, where only the hidden child has art.
                        t.other().x = 150, t.other().y = 55;
                    },
                    true},
        OverlapCase{"BothHidden",
                    [](BoundsTest& t) {
                        t.card().visible = t.other().visible = false;
                        t.other().x = 105, t.other().y = 55;
                    },
                    true},
        OverlapCase{"JustOutsideBelow", [](BoundsTest& t) { t.other().x = 105, t.other().y = 70.5; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoundsTest, EmptyBoundsNeverOverlap) {
    blank().x = 105, blank().y = 55;  // its origin lies inside the card
    EXPECT_FALSE(rt::overlaps(blank(), card()));
    EXPECT_FALSE(rt::overlaps(card(), blank()));
    EXPECT_FALSE(rt::overlaps(blank(), blank()));
    // A second clip without art, so that two different empty boxes are tested, not just one
    // against itself.
    rt::Clip& far = card().addChild("Blank", "far");
    EXPECT_FALSE(rt::overlaps(far, blank()));
}

}  // namespace
}  // namespace rttest
