#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"

namespace rttest {
namespace {

// `piece` stands at (100, 50), scaled 2, with 10 x 10 art at its origin and a child `tip` at
// (20, 0) with 10 x 10 art of its own; `blank` has no art at all.
class BoundsTest : public RuntimeTest {
public:
    BoundsTest() {
        define(symbol("Dot", 1, {}, {box(0, 0, 10, 10)}));
        define(symbol("Blank", 1));
        define(symbol("Piece", 2, {place("tip", "Dot", 1, 1 << 30, 20, 0)}, {box(0, 0, 10, 10, 1, 1)}));
        define(symbol("Scene", 1, {place("piece", "Piece"), place("other", "Dot"), place("blank", "Blank")}));
        makeRoot("Scene");
        piece().x = 100, piece().y = 50;
        piece().scaleX = piece().scaleY = 2;
    }
    rt::Clip& piece() { return root().child("piece"); }
    rt::Clip& tip() { return root().at("piece.tip"); }
    rt::Clip& other() { return root().child("other"); }
    rt::Clip& blank() { return root().child("blank"); }
};

struct BoundsCase {
    const char* name;
    std::function<void(BoundsTest&)> change;
    std::function<rt::Clip&(BoundsTest&)> clip;
    rt::Rect expected;
};
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

class Bounds : public BoundsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(Bounds, UniteOwnArtAndEveryDescendantInStageCoordinates) {
    const BoundsCase& c = GetParam();
    c.change(*this);
    rt::Rect r = c.clip(*this).bounds();
    ASSERT_EQ(r.empty, c.expected.empty);
    if (r.empty) return;
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.right, c.expected.right);
    EXPECT_EQ(r.bottom, c.expected.bottom);
}

auto asIs = [](BoundsTest&) {};
auto thePiece = [](BoundsTest& t) -> rt::Clip& { return t.piece(); };

INSTANTIATE_TEST_SUITE_P(
    Cases, Bounds,
    ::testing::Values(
        BoundsCase{"ArtAndChildScaledByTheParent", asIs, thePiece, rt::Rect{100, 50, 160, 70, false}},
        BoundsCase{"HiddenChildStillCounts", [](BoundsTest& t) { t.tip().visible = false; }, thePiece,
                   rt::Rect{100, 50, 160, 70, false}},
        BoundsCase{"HiddenClipStillHasBounds", [](BoundsTest& t) { t.piece().visible = false; }, thePiece,
                   rt::Rect{100, 50, 160, 70, false}},
        BoundsCase{"ChildAloneInStageCoordinates", asIs, [](BoundsTest& t) -> rt::Clip& { return t.tip(); },
                   rt::Rect{140, 50, 160, 70, false}},
        BoundsCase{"OnlyTheCurrentFramesArt", [](BoundsTest& t) { t.piece().gotoAndStop(2); }, thePiece,
                   rt::Rect{140, 50, 160, 70, false}},
        BoundsCase{"PictureCountsAtItsPixelSize",
                   [](BoundsTest& t) {
                       auto picture = std::make_shared<rt::Picture>();
                       picture->width = 40, picture->height = 30;
                       t.blank().picture = picture;
                       t.blank().x = 5;
                   },
                   [](BoundsTest& t) -> rt::Clip& { return t.blank(); }, rt::Rect{5, 0, 45, 30, false}},
        BoundsCase{"ArtlessChildDoesNotStretchTheBounds",
                   [](BoundsTest& t) { t.piece().addChild("Blank", "far").x = 500; }, thePiece,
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

// `other` (a 10 x 10 dot) is placed by each case and tested against the piece.
TEST_P(Overlap, IsABoundingBoxTestWhateverTheVisibility) {
    const OverlapCase& c = GetParam();
    c.change(*this);
    EXPECT_EQ(rt::overlaps(other(), piece()), c.overlap);
    EXPECT_EQ(rt::overlaps(piece(), other()), c.overlap);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Overlap,
    ::testing::Values(
        OverlapCase{"Apart", [](BoundsTest& t) { t.other().x = 300; }, false},
        OverlapCase{"OverTheOwnArt", [](BoundsTest& t) { t.other().x = 105, t.other().y = 55; }, true},
        OverlapCase{"InTheGapBetweenArtAndChild", [](BoundsTest& t) { t.other().x = 125, t.other().y = 55; }, true},
        OverlapCase{"OverAHiddenChildOnly",
                    [](BoundsTest& t) {
                        t.tip().visible = false;
                        t.other().x = 150, t.other().y = 55;
                    },
                    true},
        OverlapCase{"BothHidden",
                    [](BoundsTest& t) {
                        t.piece().visible = t.other().visible = false;
                        t.other().x = 105, t.other().y = 55;
                    },
                    true},
        OverlapCase{"JustOutsideBelow", [](BoundsTest& t) { t.other().x = 105, t.other().y = 70.5; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoundsTest, EmptyBoundsNeverOverlap) {
    blank().x = 105, blank().y = 55;  // its origin lies inside the piece
    EXPECT_FALSE(rt::overlaps(blank(), piece()));
    EXPECT_FALSE(rt::overlaps(piece(), blank()));
    EXPECT_FALSE(rt::overlaps(blank(), blank()));
    rt::Clip& far = piece().addChild("Blank", "far");
    EXPECT_FALSE(rt::overlaps(far, blank()));
}

}  // namespace
}  // namespace rttest
