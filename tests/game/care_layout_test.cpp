#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/sdl/screenshot.h"
#include "tests/game/care_fixture.h"

namespace {

using CareLayout = CareTest;

// Every clip the stage reaches is on its screen, and every clip the tools are tested against can
// be hit from its first frame on.
TEST_P(CareLayout, EveryClipTheStageUsesIsOnItsScreen) {
    enter();
    const std::string body = twin().body;
    const bool hand = twin().appears;
    std::vector<std::string> hittable = {body, hand ? body + ".paste_mc" : body + ".paste1_mc"};
    for (const char* rubbed : twin().rubbed)
        if (*rubbed) hittable.push_back(rubbed);
    if (!hand) hittable.push_back(body + ".waterdrop_mc");
    for (int nail = 1; nail <= 5; ++nail) {
        hittable.push_back(numbered((body + ".dustnail.d"), nail));
        hittable.push_back(numbered((body + ".nails.n"), nail));
        hittable.push_back(numbered("nailmc.cirS", nail));
    }
    for (const std::string& path : hittable) {
        ASSERT_NE(main().root().find(path), nullptr) << path;
        EXPECT_FALSE(clip(path).bounds().empty) << path;
    }
    for (const std::string& path : {body + ".mask1", std::string(twin().hint), std::string(twin().panel) + ".nextBtn1",
                                    std::string(twin().menuButton), std::string("IconMc.IconMc"),
                                    std::string("loadMc.ldM1"), std::string("txtMc1")})
        EXPECT_NE(main().root().find(path), nullptr) << path;
}

// The hand or foot, hidden clips included, stays clear of the ToolIcon's rest place, of the
// buttons the cursor guard tests and of the advert strip.
TEST_P(CareLayout, TheHandOrFootStaysClearOfTheIconsButtonsAndAdvertStrip) {
    enter();
    rt::Clip& body = clip(twin().body);
    rt::Clip& icon = clip("IconMc");
    icon.x = 713.6;
    icon.y = twin().iconY;
    EXPECT_FALSE(rt::overlaps(body, icon));
    for (const std::string& other : {std::string("snd_mc"), std::string("snd_mc1"), std::string("moregames3"),
                                     std::string(twin().menuButton), std::string(twin().panel) + ".nextBtn1",
                                     std::string("topads")})
        EXPECT_FALSE(rt::overlaps(body, clip(other))) << other;
}

// Each rubbing tool counts wherever its hint sends the player: rubbed across the middle of the
// hand or foot, or of the soap or cream it takes off, it ends.
TEST_P(CareLayout, RubbingTheMiddleOfWhatTheHintNamesEndsEachTool) {
    const std::string body = twin().body;
    const std::map<int, std::string> rubbedArt = {
        {1, body}, {3, body}, {4, twin().rubbed[2]}, {5, body}, {8, body}, {9, twin().rubbed[7]}, {10, body},
    };
    enter();
    for (int tool = 1; tool <= 10; ++tool) {
        auto art = rubbedArt.find(tool);
        if (art == rubbedArt.end()) {
            playTool(tool);
            continue;
        }
        pick(tool);
        rub(art->second, 400);
        EXPECT_EQ(held(), 1) << "tool " << tool << " rubbed over " << art->second;
        if (held() != 1) return;
    }
}

// The stage drawn as one pixel value per point.
std::vector<uint32_t> pixelsOf(app::HeadlessGame& game) {
    rt::SurfacePtr surface = rt::renderStage(game.runtime.stage(), game.trace);
    std::vector<uint32_t> pixels;
    if (!surface) return pixels;
    for (int y = 0; y < surface->h; ++y) {
        const uint8_t* bytes = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        const auto* row = reinterpret_cast<const uint32_t*>(bytes);
        pixels.insert(pixels.end(), row, row + surface->w);
    }
    return pixels;
}

// What the tools leave on the hand or foot (water, paste, foam, cream, the shine) is drawn on
// the skin only: through every stage of each of those clips, no pixel off the hand or foot
// changes.
TEST_P(CareLayout, WhatTheToolsLeaveIsDrawnOnTheSkinOnly) {
    enter();
    const std::string body = twin().body;
    waitFor([&] { return offered(1); }, 15000, "the first tool");
    std::set<std::string> effects = {body + ".mask1", body + (twin().appears ? ".cream_mc" : ".ycream_mc"),
                                     body + (twin().appears ? ".paste_mc" : ".paste1_mc")};
    for (const char* rubbed : twin().rubbed)
        if (*rubbed && std::string(rubbed).find(".dustnail") == std::string::npos) effects.insert(rubbed);
    for (const std::string& path : effects) clip(path).gotoAndStop(1);
    const std::vector<uint32_t> bare = pixelsOf(game);
    clip(body).visible = false;
    const std::vector<uint32_t> without = pixelsOf(game);
    clip(body).visible = true;
    ASSERT_EQ(bare.size(), size_t(800 * 480));
    for (const std::string& path : effects) {
        rt::Clip& effect = clip(path);
        size_t drawn = 0;
        for (int frame = 2; frame <= effect.totalFrames(); frame += 10) {
            effect.gotoAndStop(frame);
            const std::vector<uint32_t> shown = pixelsOf(game);
            size_t off = 0;
            for (size_t i = 0; i < shown.size(); ++i) {
                if (shown[i] == bare[i]) continue;
                ++drawn;
                off += bare[i] == without[i];
            }
            EXPECT_EQ(off, 0u) << path << " frame " << frame << " draws off the skin";
        }
        EXPECT_GT(drawn, 0u) << path << " draws nothing";
        effect.gotoAndStop(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Twins, CareLayout, ::testing::Values(kManicure, kPedicure),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
