/*
 * Counts how often the span cache has to call the function that makes spans, which shows when a
 * lookup was answered from memory. Each made span carries its running number as x, so a test reads
 * from the first row which call produced it. A sweep ends a frame: entries not asked for since the
 * sweep before are dropped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/sdl/render/span_cache.h"

namespace {

using Part = rt::SpanCache::Part;

constexpr SDL_Rect kStage{0, 0, 800, 480};

// Counts how often the cache asks for spans, and makes one span that tells the calls apart.
struct Maker {
    // The first span made gets 1, which leaves 0 free to mean "not seen yet" in the tests.
    int made = 0;
    void operator()(std::vector<SDL_Rect>& out) { out.push_back({++made, 0, 1, 1}); }
};

class SpanCacheTest : public ::testing::Test {
protected:
    const std::vector<SDL_Rect>& spans(const rt::Shape& shape, rt::Transform t = {}, Part part = Part::Fill,
                                       SDL_Rect clip = kStage) {
        // The lambda reaches the fixture's own maker through this; counting in a copy would leave
        // made at 0 here.
        return cache.spans(shape, t, part, clip, [this](std::vector<SDL_Rect>& out) { maker(out); }).rows;
    }
    rt::SpanCache cache;
    Maker maker;
    rt::Shape ellipse = rt::ellipse(100, 100, 40, 20, rt::rgb(0xff0000));
};

TEST_F(SpanCacheTest, AShapeThatStaysIsScannedOnceAcrossFrames) {
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(spans(ellipse).front().x, 1);
        cache.sweep();
    }
    EXPECT_EQ(maker.made, 1);
}

// Frames that ask in another order, or ask for more or fewer shapes, than the one before still
// get each shape's own spans, scanned once.
TEST_F(SpanCacheTest, EachShapeKeepsItsSpansWhateverOrderFramesAskIn) {
    const rt::Shape other = rt::ellipse(300, 100, 40, 20, rt::rgb(0xff0000)), third = rt::ellipse(0, 0, 9, 9, rt::rgb(0));
    const std::vector<std::vector<const rt::Shape*>> frames = {
        {&ellipse, &other}, {&other, &ellipse}, {&other, &ellipse, &third}, {&third}, {&third, &ellipse}};
    // Frame 0 scans two shapes and frame 2 adds the third. Frame 3 asks for the third alone, so
    // its sweep drops the ellipse, and frame 4 scans that again as number 4.
    const std::vector<int> madeBy = {2, 2, 3, 3, 4};  // the ellipse is gone after the frame without it
    std::vector<int> first(3, 0);
    for (std::size_t f = 0; f < frames.size(); ++f) {
        for (const rt::Shape* shape : frames[f]) {
            const int x = spans(*shape).front().x;
            const std::size_t which = shape == &ellipse ? 0 : shape == &other ? 1 : 2;
            // In frame 4 the ellipse carries 4 instead of 1, so the remembered number is taken
            // afresh; the count of calls below still shows that the third shape was not rescanned.
            if (first[which] == 0 || f == 4) first[which] = x;
            EXPECT_EQ(x, first[which]) << "frame " << f;
        }
        cache.sweep();
        EXPECT_EQ(maker.made, madeBy[f]) << "frame " << f;
    }
}

TEST_F(SpanCacheTest, PlacementPartAndClipEachHaveSpansOfTheirOwn) {
    spans(ellipse);
    spans(ellipse, rt::Transform{1, 0, 1, 1});
    spans(ellipse, rt::Transform{0, 0, 2, 2});
    spans(ellipse, {}, Part::Stroke);
    spans(ellipse, {}, Part::Fill, SDL_Rect{100, 0, 700, 480});
    EXPECT_EQ(maker.made, 5);
    // Asked for again after four variants, the first entry still holds number 1: they were stored
    // beside it, not over it.
    EXPECT_EQ(spans(ellipse).front().x, 1);
    EXPECT_EQ(maker.made, 5);
}

TEST_F(SpanCacheTest, AShapeWhoseGeometryChangedAtTheSameAddressIsScannedAgain) {
    rt::Shape shape = rt::polygon({{0, 0}, {10, 0}, {0, 10}}, rt::rgb(0x00ff00));
    EXPECT_EQ(spans(shape).front().x, 1);
    // The object stays where it is and only a corner moves, so a key made of the address alone
    // would return the old spans.
    shape.points[1].x = 20;
    EXPECT_EQ(spans(shape).front().x, 2);
    shape = rt::roundRect(0, 0, 10, 10, 3, rt::rgb(0x00ff00));
    EXPECT_EQ(spans(shape).front().x, 3);
    shape.fill = rt::rgb(0x0000ff);  // colour is the drawer's business, not the spans'
    EXPECT_EQ(spans(shape).front().x, 3);
}

TEST_F(SpanCacheTest, WhatAFrameDidNotDrawGoes) {
    rt::Shape other = rt::ellipse(300, 100, 40, 20, rt::rgb(0xff0000));
    spans(ellipse);
    spans(other);
    cache.sweep();
    EXPECT_EQ(cache.size(), 2u);
    // Only the ellipse is asked for between the two sweeps, so the second drops the other shape.
    // Asking for that again makes the third scan.
    spans(ellipse);
    cache.sweep();
    EXPECT_EQ(cache.size(), 1u);
    spans(other);
    EXPECT_EQ(maker.made, 3);
}

}  // namespace
