#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/foot_fixture.h"

namespace {

using FootDropTest = FootTest;

bool silent(int cursorFrame, int nail) {
    for (auto [f, n] : {std::pair{12, 3}, {12, 4}, {19, 5}, {21, 2}})
        if (f == cursorFrame && n == nail) return true;
    return false;
}

// Every kind of every family dropped on every toe nail in turn, kind after kind: each drop shows
// its kind on that nail alone, takes it off none of the later nails, plays its sound (but for
// the four silent drops), marks the nail and puts the item down (polish stays held).
TEST_F(FootDropTest, EveryKindOnEveryToeNail) {
    for (int f = 1; f <= 6; ++f) {
        open(f);
        for (int k = 1; k <= design::kKinds; ++k)
            for (int n = 1; n <= design::kNails; ++n) {
                int frame = family(f).cursorFrame(k);
                SCOPED_TRACE("CursorFrame " + std::to_string(frame) + " on toe nail " + std::to_string(n));
                pick(f, k);
                ASSERT_EQ(cursor().currentFrame(), frame);
                int before = appears();
                dropOn(n);
                EXPECT_EQ(appears(), before + (silent(frame, n) ? 0 : 1));
                EXPECT_EQ(marker(), n + 1);
                for (int m = 1; m <= design::kNails; ++m)
                    EXPECT_EQ(shownOn(f, m), m <= n ? k : k - 1) << "toe nail " << m;
                bool held = f == 1;
                EXPECT_EQ(cursor().currentFrame(), held ? frame : 1);
                EXPECT_EQ(dragging(), held);
                EXPECT_EQ(pointerShown(), !held);
                for (int other = 1; other < f; ++other)
                    EXPECT_EQ(shownOn(other, n), design::kKinds) << "the other families stay";
            }
    }
}

TEST_F(FootDropTest, OneReleaseOverTwoToeNails) {
    struct Case {
        int f, k, a, b;  // kind k of family f released over toe nails a and b
        std::vector<int> takes;
        int sounds;
    };
    const Case cases[] = {
        {1, 2, 2, 3, {2, 3}, 2},  // green paints both
        {1, 1, 3, 4, {3, 4}, 0},  // red, silently
        {1, 3, 4, 5, {4}, 1},     // pink and blue test nail 5 only when nail 4 failed
        {1, 4, 4, 5, {4}, 1},
        {1, 5, 4, 5, {4, 5}, 2},
        {1, 6, 4, 5, {4, 5}, 2},
        {2, 1, 2, 3, {2}, 1},  // every other family: the lower nail alone
        {2, 2, 4, 5, {4}, 1},
        {2, 4, 2, 3, {2}, 0},
        {3, 1, 2, 3, {2}, 1},
        {4, 6, 4, 5, {4}, 1},
        {5, 3, 2, 3, {2}, 1},
        {6, 2, 4, 5, {4}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("CursorFrame " + std::to_string(family(c.f).cursorFrame(c.k)));
        open(c.f);
        tap("panel1.refreshbtn");
        pick(c.f, c.k);
        int before = appears();
        releaseAt(between(c.a, c.b));
        EXPECT_EQ(appears(), before + c.sounds);
        for (int n : {c.a, c.b}) {
            bool takes = std::find(c.takes.begin(), c.takes.end(), n) != c.takes.end();
            EXPECT_EQ(shownOn(c.f, n), takes ? c.k : 0) << "toe nail " << n;
        }
        EXPECT_EQ(marker(), c.takes.back() + 1);
        EXPECT_EQ(dragging(), c.f == 1);
    }
}

// Holding a colour, a release over polish ItemButton k swaps it for colour k, the drag going on;
// the tests are not chained, so of two buttons overlapped the higher-numbered wins.
TEST_F(FootDropTest, AReleaseOverAPolishButtonSwapsTheHeldColour) {
    open(1);
    pick(1, 1);
    int before = appears();
    releaseAt(centre(itemButton(1, 3)));
    EXPECT_EQ(cursor().currentFrame(), 14);
    EXPECT_TRUE(dragging());
    EXPECT_FALSE(pointerShown());
    EXPECT_EQ(appears(), before);

    rt::Clip& second = clip(itemButton(1, 2));
    clip(itemButton(1, 3)).y = second.y;
    clip(itemButton(1, 3)).x = second.x + 72 + 8;  // 8 px apart, so one HotSpot covers both
    rt::Rect l = second.bounds();
    releaseAt({l.right + 4, l.centre().y});
    EXPECT_EQ(cursor().currentFrame(), 14) << "nai2 and nai3 together: pink";
}

// With nothing held the DragCursor rests where its last drag stopped: a release over a polish
// button there sets its colour without a drag and with the pointer still shown. The close button
// stands clear of the polish buttons, so closing never leaves it resting over one.
TEST_F(FootDropTest, WithNothingHeldOnlyTheRestingCursorCanTakeAColour) {
    open(1);
    pick(1, 2);
    tap("panel1.closebtn");
    game.advanceMs(2100);
    open(1);
    for (int k = 1; k <= design::kKinds; ++k) releaseAt(centre(itemButton(1, k)));
    EXPECT_EQ(cursor().currentFrame(), 1) << "it rests by the close button";

    rt::Point resting = centre(itemButton(1, 5));
    cursor().x = resting.x, cursor().y = resting.y;
    releaseAt(centre(nail(1)));
    EXPECT_EQ(cursor().currentFrame(), 16);
    EXPECT_FALSE(dragging());
    EXPECT_TRUE(pointerShown());
    EXPECT_EQ(shownOn(1, 1), 0) << "the resting HotSpot is not over the nail";
    game.move(centre(nail(2)));
    EXPECT_FALSE(pointerShown()) << "the guard now finds something held";
    EXPECT_TRUE(cursor().visible);
}

TEST_F(FootDropTest, RefreshClearsTheFootAndKeepsWhatIsHeld) {
    open(1);
    pick(1, 1);
    dropOn(1);
    dropOn(2);
    open(2);
    pick(2, 3);
    dropOn(2);
    pick(2, 3);
    int clicks0 = clicks();
    tap("panel1.refreshbtn");
    EXPECT_EQ(clicks(), clicks0 + 2) << "its own click and the stage's";
    EXPECT_TRUE(traced("ref"));
    for (int f = 1; f <= 6; ++f)
        for (int k = 1; k <= design::kKinds; ++k) EXPECT_EQ(clip(kindClip(f, k)).currentFrame(), 1);
    EXPECT_EQ(cursor().currentFrame(), 20) << "the sticker stays held";
    EXPECT_TRUE(dragging());
    EXPECT_EQ(marker(), 1) << "the nail it marked is cleared, so it marks none";

    dropOn(4);
    EXPECT_EQ(shownOn(2, 4), 3);
    EXPECT_EQ(shownOn(2, 2), 0) << "a first use again: on the nail dropped on alone";
    open(1);
    pick(1, 1);
    dropOn(3);
    for (int n = 1; n <= design::kNails; ++n) EXPECT_EQ(shownOn(1, n), n == 3 ? 1 : 0);
}

}  // namespace
