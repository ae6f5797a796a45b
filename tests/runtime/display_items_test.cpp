/*
 * Builds a three-level scene of clips, lets each case alter the parent or child, then surveys it
 * into a flat list of display items and compares that list entry by entry with the expected one.
 * Order counts as much as content, since items are matched by index. The cases are plain data: a
 * change to make, the items that should remain and, where needed, a view to survey through. Every
 * case starts from the same scene, so each expected list can be read as a difference from the
 * unaltered one.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"
#include "runtime/sdl/render/display_items.h"

namespace rttest {
namespace {

// The two fills differ in their red channel, 255 against 0, and that is how the test tells the
// parent's square from the child's.
constexpr rt::Color kRed = rt::rgb(0xFF0000);
constexpr rt::Color kBlue = rt::rgb(0x0000FF);

// One item as a test names it: which of the scene's things, where and how shaded.
struct Expected {
    const char* paint;  // "parent", "child", "words" or "picture"
    rt::Transform t;
    rt::Tint tint = {};
    std::string words = "";
};

// A case that leaves out the view gets a default Transform, so its expected positions are the
// scene's own.
struct SurveyCase {
    const char* name;
    std::function<void(rt::Clip& parent, rt::Clip& child)> change;
    std::vector<Expected> items;
    rt::Transform view = {};
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name when a test fails.
void PrintTo(const SurveyCase& c, std::ostream* os) { *os << c.name; }

class Surveys : public RuntimeTest, public ::testing::WithParamInterface<SurveyCase> {};

// A parent at (10, 20) with a red square, holding a child at (5, 0) with a blue square and the
// child's own text.
TEST_P(Surveys, RecordsWhatShowsInPaintingOrder) {
    auto art = [](std::vector<rt::Shape> shapes) { return std::vector<rt::ArtSpan>{{1, 1 << 30, std::move(shapes)}}; };
    define(symbol("Child", 1, {}, art({rt::rect(0, 0, 5, 5, kBlue), rt::dynamicLabel(0, 0, 40, 10, 12, kBlue)}), ""));
    define(symbol("Parent", 1, {place("child", "Child", 1, 1 << 30, 5, 0)}, art({rt::rect(0, 0, 50, 50, kRed)}), ""));
    define(symbol("Scene", 1, {place("parent", "Parent", 1, 1 << 30, 10, 20)}, {}, ""));
    rt::Clip& scene = runtime.createRoot("Scene", [](rt::Clip&) {});
    rt::Clip& parent = scene.child("parent");
    rt::Clip& child = parent.child("child");
    child.text = "Hi";
    // The change has to come after the text is set and before the survey, which sees the clips as
    // they stand when it is called.
    GetParam().change(parent, child);

    std::vector<rt::DisplayItem> items;
    // With the view {100, 0, 2, 2}, the parent at (10, 20) lands at 100 + 2 * 10 = 120 and 0 + 2 *
    // 20 = 40, and the child, 5 further in, at 120 + 2 * 5 = 130.
    rt::surveyDisplay(scene, GetParam().view, items);
    // Stops the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(items.size(), GetParam().items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const rt::DisplayItem& item = items[i];
        const Expected& want = GetParam().items[i];
        // The order of the checks matters: a picture is ruled out before the shape is read, and
        // text before the fill, since the words are blue like the child's square.
        std::string paint = item.picture                                  ? "picture"
                            : item.shape->kind == rt::Shape::Kind::Text ? "words"
                            : item.shape->fill.r == 255                  ? "parent"
                                                                       : "child";
        EXPECT_EQ(paint, want.paint) << "item " << i;
        // Exact comparison holds because the cases use only whole numbers, halves and quarters,
        // which floating point represents exactly.
        EXPECT_EQ(item.t.tx, want.t.tx) << "item " << i;
        EXPECT_EQ(item.t.ty, want.t.ty) << "item " << i;
        EXPECT_EQ(item.t.sx, want.t.sx) << "item " << i;
        EXPECT_EQ(item.t.sy, want.t.sy) << "item " << i;
        EXPECT_EQ(item.tint, want.tint) << "item " << i;
        EXPECT_EQ(item.words, want.words) << "item " << i;
    }
}

std::shared_ptr<rt::Picture> onePixel() {
    auto picture = std::make_shared<rt::Picture>();
    picture->width = picture->height = 1;
    picture->rgba = {0, 0, 255, 255};
    return picture;
}

INSTANTIATE_TEST_SUITE_P(
    Clips, Surveys,
    ::testing::Values(
        SurveyCase{"AsPlaced",
                   [](rt::Clip&, rt::Clip&) {},
                   {{"parent", {10, 20, 1, 1}}, {"child", {15, 20, 1, 1}}, {"words", {15, 20, 1, 1}, {}, "Hi"}}},
        SurveyCase{"PlacedByTheView",
                   [](rt::Clip&, rt::Clip&) {},
                   {{"parent", {120, 40, 2, 2}}, {"child", {130, 40, 2, 2}}, {"words", {130, 40, 2, 2}, {}, "Hi"}},
                   {100, 0, 2, 2}},
        SurveyCase{"AHiddenParentHidesItsChild", [](rt::Clip& parent, rt::Clip&) { parent.visible = false; }, {}},
        SurveyCase{"AHiddenChildLeavesItsParent",
                   [](rt::Clip&, rt::Clip& child) { child.visible = false; },
                   {{"parent", {10, 20, 1, 1}}}},
        SurveyCase{"ScalesCompose",
                   [](rt::Clip& parent, rt::Clip& child) {
                       // The parent's scale moves the child but not the parent: the child's x is
                       // 10 + 2 * 5 = 20, its y 20 + 3 * 0 = 20.
                       parent.scaleX = 2, parent.scaleY = 3;
                       // A negative scale mirrors and is kept through the product: 2 * -0.5 = -1.
                       child.scaleX = -0.5;
                   },
                   {{"parent", {10, 20, 2, 3}}, {"child", {20, 20, -1, 3}}, {"words", {20, 20, -1, 3}, {}, "Hi"}}},
        SurveyCase{"AlphaMultiplies",
                   [](rt::Clip& parent, rt::Clip& child) { parent.alpha = child.alpha = 0.5; },
                   {{"parent", {10, 20, 1, 1}, {0.5, 1}},
                    {"child", {15, 20, 1, 1}, {0.25, 1}},
                    {"words", {15, 20, 1, 1}, {0.25, 1}, "Hi"}}},
        SurveyCase{"AFadedOutParentLeavesOutItsChild",
                   [](rt::Clip& parent, rt::Clip& child) {
                       parent.alpha = 0;
                       // Even an alpha above 1 can't bring the child back, as 0 * 5 is still 0.
                       child.alpha = 5;
                   },
                   {}},
        SurveyCase{"BrightnessLeavesLessOfEachColour",
                   [](rt::Clip& parent, rt::Clip& child) {
                       parent.brightness = 0.5;
                       // Brightness multiplies down the tree, 0.5 * 0.5 = 0.25, while the tint's
                       // alpha stays 1.
                       child.brightness = 0.5;
                   },
                   {{"parent", {10, 20, 1, 1}, {1, 0.5}},
                    {"child", {15, 20, 1, 1}, {1, 0.25}},
                    {"words", {15, 20, 1, 1}, {1, 0.25}, "Hi"}}},
        SurveyCase{"APlacementNotFiniteLeavesTheClipOut",
                   [](rt::Clip&, rt::Clip& child) { child.x = std::nan(""); },
                   {{"parent", {10, 20, 1, 1}}}},
        SurveyCase{"APictureComesAfterItsClipsArtAndBeforeItsChildren",
                   [](rt::Clip& parent, rt::Clip&) { parent.picture = onePixel(); },
                   {{"parent", {10, 20, 1, 1}},
                    {"picture", {10, 20, 1, 1}},
                    {"child", {15, 20, 1, 1}},
                    {"words", {15, 20, 1, 1}, {}, "Hi"}}}));

}  // namespace
}  // namespace rttest
