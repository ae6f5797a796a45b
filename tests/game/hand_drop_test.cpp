#include <gtest/gtest.h>

#include <string>

#include "tests/game/hand_design_fixture.h"

namespace {

using design::ItemFamily;
using design::hand::kHandFamilies;
using design::hand::kNailDecor;
using design::hand::kPolish;
using design::hand::kStickers;

class HandDropTest : public HandDesignTest {
protected:
    // Every layer of the family on the nail, as shown or not.
    std::string layersOn(const ItemFamily& family, int n) {
        std::string seen;
        for (int k = 1; k <= 6; ++k) seen += shows(layer(family, k, n)) ? char('0' + k) : '.';
        return seen;
    }
    void widenHotSpot(double scale) { clip("dragMc.hitMc").scaleX = clip("dragMc.hitMc").scaleY = scale; }
};

// Every kind of the three nail families on every nail, then the next kind on the same nail:
// the first shows there, with the marker and its record field; the next takes its place on that
// nail alone, in the record too. Polish stays held; stickers and nail decor are put down.
TEST_F(HandDropTest, EveryKindOnEveryNailHidesTheOtherKindsOfItsFamilyThere) {
    for (const ItemFamily* family : {&kPolish, &kStickers, &kNailDecor}) {
        for (int k = 1; k <= 6; ++k) {
            int next = k % 6 + 1;
            for (int n = 1; n <= 5; ++n) {
                SCOPED_TRACE(std::string(family->name) + " " + std::to_string(k) + " on nail " + std::to_string(n));
                pick(*family, k);
                int sounds = appears();
                dropOn(nail(n));
                EXPECT_EQ(appears(), sounds + 1);
                EXPECT_EQ(layersOn(*family, n)[size_t(k - 1)], char('0' + k));
                EXPECT_EQ(frameOf("stt"), n + 1);
                EXPECT_EQ(field(family->recordOf(k, n)), 1);
                bool holds = family == &kPolish;
                EXPECT_EQ(held(), holds ? family->cursorFrame(k) : 1);
                EXPECT_EQ(dragging(), holds);
                EXPECT_EQ(pointerShown(), !holds);

                apply(*family, next, nail(n));
                std::string only(6, '.');
                only[size_t(next - 1)] = char('0' + next);
                EXPECT_EQ(layersOn(*family, n), only);
                EXPECT_EQ(field(family->recordOf(k, n)), 0) << "the record holds what the hand shows";
                EXPECT_EQ(field(family->recordOf(next, n)), 1);
            }
        }
    }
    // The families never hide each other's layers: every nail ends with one of each.
    for (int n = 1; n <= 5; ++n)
        for (const ItemFamily* family : {&kPolish, &kStickers, &kNailDecor})
            EXPECT_EQ(layersOn(*family, n), "1.....") << family->name << " nail " << n;
}

// One kind collects its layers on several nails; a sticker leaves the polish under it.
TEST_F(HandDropTest, OneKindOnSeveralNailsAndFamiliesApart) {
    pick(kPolish, 1);
    dropOn(nail(2));
    dropOn(nail(4));
    EXPECT_TRUE(shows(layer(kPolish, 1, 2)));
    EXPECT_TRUE(shows(layer(kPolish, 1, 4)));
    EXPECT_EQ(frameOf("stt"), 5);
    EXPECT_EQ(field("nailvar2"), 1);
    EXPECT_EQ(field("nailvar4"), 1);
    EXPECT_EQ(held(), 12);
    apply(kStickers, 3, nail(2));
    apply(kStickers, 3, nail(4));
    EXPECT_TRUE(shows(layer(kStickers, 3, 2)));
    EXPECT_TRUE(shows(layer(kStickers, 3, 4)));
    EXPECT_TRUE(shows(layer(kPolish, 1, 2)));
    EXPECT_EQ(field("decorvar12"), 1);
}

// A release away from every nail keeps the item; the lowest nail the HotSpot overlaps takes it.
TEST_F(HandDropTest, AMissKeepsTheItemAndTheLowestOverlappedNailTakesIt) {
    pick(kStickers, 1);
    int sounds = appears();
    rt::Point away{500, 300};
    game.move(away);
    game.release(away);
    EXPECT_EQ(held(), 49);
    EXPECT_TRUE(dragging());
    EXPECT_EQ(cursor().x, away.x);
    EXPECT_EQ(appears(), sounds);

    widenHotSpot(12);
    rt::Point between{(centre(nail(2)).x + centre(nail(3)).x) / 2, centre(nail(2)).y};
    game.move(between);
    ASSERT_TRUE(rt::overlaps(clip("dragMc.hitMc"), clip(nail(2))));
    ASSERT_TRUE(rt::overlaps(clip("dragMc.hitMc"), clip(nail(3))));
    game.release(between);
    EXPECT_TRUE(shows(layer(kStickers, 1, 2)));
    EXPECT_FALSE(shows(layer(kStickers, 1, 3)));
    EXPECT_EQ(frameOf("stt"), 3);

    widenHotSpot(1);
    pick(kPolish, 2);
    widenHotSpot(12);
    game.move(between);
    game.release(between);
    EXPECT_TRUE(shows(layer(kPolish, 2, 2)));
    EXPECT_FALSE(shows(layer(kPolish, 2, 3))) << "one release paints one nail";
}

// Rings and bands: the pick previews the kind at half alpha, the drop on the clip makes it
// solid; none moves the marker; a later kind takes the place of the former, in the record too.
TEST_F(HandDropTest, RingsAndBandsOnTheHand) {
    struct Case {
        const ItemFamily* family;
        const char* clipName;
        const char* field;
    };
    apply(kPolish, 1, nail(4));
    for (Case c : {Case{&kHandFamilies[3], "rings_mc", "ring1var"}, Case{&kHandFamilies[4], "bands_mc", "band1var"}}) {
        for (int k = 1; k <= 6; ++k) {
            SCOPED_TRACE(std::string(c.clipName) + " kind " + std::to_string(k));
            pick(*c.family, k);
            EXPECT_EQ(frameOf(inHand(c.clipName)), k + 1);
            EXPECT_EQ(clip(inHand(c.clipName)).alpha, 0.5);
            dropOn(inHand(c.clipName));
            EXPECT_EQ(clip(inHand(c.clipName)).alpha, 1);
            EXPECT_EQ(frameOf(inHand(c.clipName)), k + 1);
            for (int worn = 1; worn <= 6; ++worn) EXPECT_EQ(field(c.field + std::to_string(worn)), worn == k) << worn;
            EXPECT_EQ(held(), 1);
            EXPECT_TRUE(pointerShown());
            EXPECT_EQ(frameOf("stt"), 5) << "still on the painted nail 4";
        }
    }
    // A ring released off its clip stays held with its preview.
    pick(kHandFamilies[3], 4);
    dropOn(nail(1));
    EXPECT_EQ(held(), 64);
    EXPECT_EQ(clip(inHand("rings_mc")).alpha, 0.5);
    EXPECT_EQ(field("ring1var4"), 0) << "only previewed";
    EXPECT_EQ(field("ring1var6"), 1) << "still worn";
}

// ReleaseOverItem, on the polish page only: the held item becomes the colour of the highest
// polish ItemButton overlapped, and the drag goes on; no sound.
TEST_F(HandDropTest, ReleaseOverAPolishButtonChangesTheHeldColour) {
    pick(kPolish, 1);
    int sounds = appears();
    game.release(centre(itemButton(kPolish, 3)));
    EXPECT_EQ(held(), 14);
    EXPECT_TRUE(dragging());
    EXPECT_FALSE(pointerShown());
    EXPECT_EQ(appears(), sounds);

    widenHotSpot(9);
    rt::Point between = centre(itemButton(kPolish, 2));
    between.y = (between.y + centre(itemButton(kPolish, 4)).y) / 2;
    game.move(between);
    ASSERT_TRUE(rt::overlaps(clip("dragMc.hitMc"), clip(itemButton(kPolish, 4))));
    ASSERT_FALSE(rt::overlaps(clip("dragMc.hitMc"), clip(itemButton(kPolish, 6))));
    game.release(between);
    EXPECT_EQ(held(), 15) << "the highest overlapped wins";
    widenHotSpot(1);

    // A sticker held over the polish page becomes a colour too.
    closeItemTray();
    pick(kStickers, 2);
    closeItemTray();
    openCategory(1);
    pick(kStickers, 2);
    EXPECT_EQ(held(), 50);
}

TEST_F(HandDropTest, ReleaseOverItemOffThePolishPageAndWithNothingHeld) {
    // Any page but polish: nothing changes.
    pick(kStickers, 1);
    closeItemTray();
    EXPECT_EQ(held(), 1);
    // With nothing held and no drag, a DragCursor left over `na1` takes its colour where it is.
    openCategory(1);
    rt::Point na1 = centre(itemButton(kPolish, 1));
    cursor().x = na1.x;
    cursor().y = na1.y;
    game.release({300, 400});
    EXPECT_EQ(held(), 12);
    EXPECT_FALSE(dragging());
    EXPECT_TRUE(pointerShown()) << "the DropTable leaves the pointer as it was";
    EXPECT_EQ(cursor().x, na1.x);
}

}  // namespace
