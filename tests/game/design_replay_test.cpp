/*
 * Builds the ResultHand from chosen record fields and checks which layers and frames it shows,
 * without playing the design first. replay fills the record and makes the clip, and shownLayers
 * reads that clip back by name. The last test instead fills the record by real drops, to tie the
 * two ends together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/game/hand_design_fixture.h"

namespace {

using design::ItemFamily;
using design::hand::kHandFamilies;

// The ResultHand `pank_mc`, made from a DesignRecord, as the ClosingScreen shows it.
class DesignReplayTest : public HandDesignTest {
protected:
    // Calls GameTest's set-up directly, passing over any of HandDesignTest; the test that needs
    // the studio calls enterStudio itself.
    void SetUp() override { GameTest::SetUp(); }

    // The fields must be set before addChild, since the hand takes the record as it is made. The
    // old clip goes first so that "pank_mc" names the new one; a reference from an earlier call
    // should not be used after that.
    rt::Clip& replay(const std::vector<std::string>& fields) {
        main().designRecord.clear();
        for (const std::string& f : fields) main().designRecord.set(f);
        if (rt::Clip* old = main().root().find("pank_mc")) main().root().removeChild(*old);
        return main().root().addChild("ResultHand", "pank_mc");
    }
    // Every DesignLayer the ResultHand shows, as "prefix+nail".
    std::set<std::string> shownLayers() {
        std::set<std::string> seen;
        // Only the first three families show layers on nails; rings and bands are checked by their
        // frames in the test.
        for (size_t f = 0; f < 3; ++f) {
            const ItemFamily& family = kHandFamilies[f];
            for (int k = 1; k <= 6; ++k)
                for (int n = 1; n <= 5; ++n)
                    if (shows("pank_mc." + std::string(family.kindClip(k)) + "." + family.layer(k, n)))
                        seen.insert(family.layer(k, n));
        }
        return seen;
    }
};

TEST_F(DesignReplayTest, TheResultHandShowsEveryRecordedItem) {
    struct Case {
        const char* name;
        std::vector<std::string> fields;
        std::set<std::string> layers;
        int ring, band;  // frames of rings_mc and bands_mc
    };
    // Field numbers run through the five nails of one kind, then the next: (k - 1) * 5 + n. So
    // nailvar13 is kind 3 on nail 3, pnailp3, and nailvar30 is kind 6 on nail 5, vnailp5. Colours
    // on one nail all show, but of several rings or bands only the highest does.
    const Case cases[] = {
        {"nothing recorded", {}, {}, 1, 1},
        {"the highest band", {"band1var2", "band1var5"}, {}, 1, 6},
        {"the highest ring", {"ring1var1", "ring1var3"}, {}, 4, 1},
        {"two colours on one nail", {"nailvar1", "nailvar6"}, {"nailp1", "gnailp1"}, 1, 1},
        {"every colour in its order", {"nailvar13", "nailvar16", "nailvar21", "nailvar30"},
         {"pnailp3", "bnailp1", "lnailp1", "vnailp5"}, 1, 1},
        {"stickers", {"decorvar30", "decorvar1", "decorvar2"}, {"sc5", "stick1", "stick2"}, 1, 1},
        {"one nail decor", {"decor2var15"}, {"dek5"}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Clip& hand = replay(c.fields);
        EXPECT_EQ(shownLayers(), c.layers);
        EXPECT_EQ(hand.child("rings_mc").currentFrame(), c.ring);
        EXPECT_EQ(hand.child("bands_mc").currentFrame(), c.band);
        EXPECT_EQ(hand.child("rings_mc").alpha, 1);
        // Frame 2 is expected when the first field is a nailvar one, so a case with polish must
        // list it first; the empty test guards fields[0].
        EXPECT_EQ(hand.child("polish_mc").currentFrame(), c.fields.empty() || c.fields[0][0] != 'n' ? 1 : 2);
    }
}

// Only what the hand shows replays: a repainted nail its last colour, and nothing of what a
// refresh took away. A ResultHand already shown does not change with the record.
TEST_F(DesignReplayTest, WhatTheHandShowsReplaysAndAShownHandStaysAsItWas) {
    enterStudio();
    pick(kHandFamilies[0], 1);
    dropOn(nail(1));
    dropOn(nail(2));
    tap("paneld1.refreshbtn");
    pick(kHandFamilies[0], 1);
    dropOn(nail(3));
    pick(kHandFamilies[0], 2);
    dropOn(nail(3));
    rt::Clip& hand = main().root().addChild("ResultHand", "pank_mc");
    EXPECT_EQ(shownLayers(), (std::set<std::string>{"gnailp3"}));
    // Set after the hand was made, so its clip must stay on frame 1.
    main().designRecord.set("decor2var1");
    EXPECT_EQ(hand.child("qw1_mc").currentFrame(), 1);
}

}  // namespace
