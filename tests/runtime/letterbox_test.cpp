/*
 * Checks the fitting of an 800 by 480 stage into a window of another size, and the mapping of
 * points between the two. `fit` works out a scale and the bars' offsets; the other tests use the
 * box it returns to convert points and to find the stage's area.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "runtime/sdl/letterbox.h"

namespace {

struct FitCase {
    const char* name;
    double width, height;
    double scale, offsetX, offsetY;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, ScalesTheStageToFitAndCentresItInWholePixels) {
    const FitCase& c = GetParam();
    rt::Letterbox box = rt::Letterbox::fit(c.width, c.height);
    EXPECT_DOUBLE_EQ(box.scale, c.scale);
    EXPECT_DOUBLE_EQ(box.offsetX, c.offsetX);
    EXPECT_DOUBLE_EQ(box.offsetY, c.offsetY);
}

// The scale is the smaller of width / 800 and height / 480, and the spare room is split between
// two bars. For 1920x1080 that is 2.25 rather than 2.4; the stage is 1800 wide, leaving 60 on
// either side. A window with no size gets a small scale above zero.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    ::testing::Values(FitCase{"StageSize", 800, 480, 1, 0, 0},
                      FitCase{"TwiceTheStage", 1600, 960, 2, 0, 0},
                      FitCase{"WiderBarsLeftAndRight", 1000, 480, 1, 100, 0},
                      FitCase{"TallerBarsAboveAndBelow", 800, 960, 1, 0, 240},
                      FitCase{"SmallerThanTheStage", 400, 480, 0.5, 0, 120},
                      FitCase{"HalfPixelBarRoundsDown", 801, 480, 1, 0, 0},
                      FitCase{"WideScreen", 1920, 1080, 2.25, 60, 0},
                      FitCase{"NoSizeAtAllStillMaps", 0, 0, 1.0 / 800, 0, 0}));

struct PointCase {
    const char* name;
    double width, height;
    rt::Point window, stage;
};
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class LetterboxPoint : public ::testing::TestWithParam<PointCase> {};

// At 1000x480 the left bar is 100 wide, so window x = 50 becomes stage x = -50: points in a bar
// are not clamped to the edge, which lets the trip back return the same point.
TEST_P(LetterboxPoint, MapsAWindowPointToTheStageAndBack) {
    const PointCase& c = GetParam();
    rt::Letterbox box = rt::Letterbox::fit(c.width, c.height);
    rt::Point stage = box.toStage(c.window);
    EXPECT_DOUBLE_EQ(stage.x, c.stage.x);
    EXPECT_DOUBLE_EQ(stage.y, c.stage.y);
    rt::Point back = box.toOutput(stage);
    EXPECT_DOUBLE_EQ(back.x, c.window.x);
    EXPECT_DOUBLE_EQ(back.y, c.window.y);
}

INSTANTIATE_TEST_SUITE_P(
    Points, LetterboxPoint,
    ::testing::Values(PointCase{"SameSize", 800, 480, {123, 45}, {123, 45}},
                      PointCase{"ScaledUp", 1600, 960, {800, 480}, {400, 240}},
                      PointCase{"StageCornerPastTheSideBar", 1000, 480, {100, 0}, {0, 0}},
                      PointCase{"FarCornerPastTheTopBar", 800, 960, {800, 720}, {800, 480}},
                      PointCase{"InTheBarIsOffTheStage", 1000, 480, {50, 10}, {-50, 10}},
                      PointCase{"ScaledDownWithBars", 400, 480, {200, 240}, {400, 240}}));

TEST(Letterbox, StageAreaIsWhereTheStageLands) {
    rt::Rect area = rt::Letterbox::fit(1000, 600).stageArea();
    EXPECT_DOUBLE_EQ(area.left, 0);
    EXPECT_DOUBLE_EQ(area.top, 0);
    EXPECT_DOUBLE_EQ(area.right, 1000);
    EXPECT_DOUBLE_EQ(area.bottom, 600);
    // 1200 leaves 400 spare, 200 a side. `right` is an edge, 200 + 800, not a width.
    area = rt::Letterbox::fit(1200, 480).stageArea();
    EXPECT_DOUBLE_EQ(area.left, 200);
    EXPECT_DOUBLE_EQ(area.right, 1000);
}

}  // namespace
