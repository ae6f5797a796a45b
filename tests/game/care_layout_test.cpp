#include <gtest/gtest.h>

#include <string>
#include <vector>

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

INSTANTIATE_TEST_SUITE_P(Twins, CareLayout, ::testing::Values(kManicure, kPedicure),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
