/*
 * Plays the cross-promotion parts of a headless game by tapping clips and reading back what
 * follows: clip visibility and position, banner state, trace lines, web requests and opened links.
 * Feeds and pictures have to be served before launchToTitle(), since the game has asked for them
 * by the time that call returns. After it a test taps its way into a panel and moves the clock by
 * hand, so a slide can be looked at halfway or at its end. The derived fixtures run the same steps
 * and differ only in the Data the game is built with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "services/test_pictures.h"
#include "shell/layout/promo_layout.h"
#include "shell/mobile.h"

namespace {

using Banner = rt::AdService::BannerState;
using shell::Mobile;

// Scheduler ticks to step after launch() before the title's own 600 ms wait. A test that builds a
// second game has to step it by the same number.
constexpr int kIntroTicks = 87;

std::string moreGamesFeed(int games, const std::string& link = "") {
    std::string xml = "<games>";
    for (int i = 0; i < games; ++i)
        xml += "<game><image> https://promo.test/pic/" + std::to_string(i) + ".png </image><link>" +
               (link.empty() ? "https://store.example/game" + std::to_string(i) : link) + "</link></game>";
    return xml + "</games>";
}

// The game headless with the cross-promotion server of scripts, at its TitleScreen once the
// arrows are armed.
class PromoTest : public ::testing::Test {
protected:
    // The game is built from this Data in the initialiser, so a derived fixture has to hand over
    // its settings here and cannot change them in its own constructor body. withServer() is static
    // because it runs before any member exists.
    explicit PromoTest(shell::Data data = withServer()) : game(data) {}
    static shell::Data withServer() {
        shell::Data data;
        data.promoServer = "https://promo.test";
        return data;
    }

    app::HeadlessGame game;

    // Steps the intro tick by tick, then lets 600 ms pass for the arrows. Anything that must be in
    // place at launch, such as served files or the ad configuration, has to be set before this
    // call.
    void launchToTitle() {
        game.launch();
        for (int i = 0; i < kIntroTicks; ++i) game.scheduler.advanceToNextTick();
        game.advanceMs(600);
    }
    // Gives each picture its own width, so that a picture in the wrong slot is noticed: picture 0
    // is 40 wide, picture 10 is 50, and all are 30 high.
    void servePictures(int count) {
        for (int i = 0; i < count; ++i)
            game.web.serve("/pic/" + std::to_string(i) + ".png", test_pictures::png(40 + i, 30));
    }
    shell::MainClass& main() { return game.main(); }
    rt::Clip& clip(const std::string& path) { return main().at(path); }
    // Clicks a point on the stage, not the clip itself, so whatever the game finds at the centre
    // of the clip's bounds takes the press.
    void tap(const std::string& path) { game.click(clip(path).bounds().centre()); }
    rt::Clip& strip() { return clip("ad_mc2.buttons_mc"); }
    // A slot counts as filled once a child named "picture" hangs in it; the slot clip itself has
    // to exist either way.
    bool filled(int slot) {
        return clip("ad_mc2.buttons_mc.inside_" + std::to_string(slot)).findChild("picture") != nullptr;
    }
    bool armed(int slot) {
        return clip("ad_mc2.buttons_mc.inside_" + std::to_string(slot)).has(rt::EventType::Click, "adClick2");
    }
    // Counts whole lines that are equal to the text. A line that merely contains it does not
    // count, which the escaping test relies on.
    int count(const std::string& text) const {
        const auto& lines = game.trace.lines();
        return int(std::count(lines.begin(), lines.end(), text));
    }
    int requestsOf(const std::string& url) const {
        const auto& asked = game.web.requested();
        return int(std::count(asked.begin(), asked.end(), url));
    }
};

TEST_F(PromoTest, MoreGamesButtonOpensThePanelAndItsCloseBringsTheBannerBack) {
    launchToTitle();
    ASSERT_EQ(game.ads.bannerState(), Banner::Shown);
    EXPECT_FALSE(clip("ad_mc2").visible);
    EXPECT_FALSE(clip("ad_mc").visible);
    EXPECT_FALSE(clip("rate_mc").visible);
    // The sound is compared with this starting count, so plays from before the first tap do not
    // matter.
    int clicks = game.sound.starts("btns");

    tap("moregames3");
    EXPECT_TRUE(clip("ad_mc2").visible);
    EXPECT_FALSE(clip("topads").visible);
    EXPECT_EQ(game.ads.bannerState(), Banner::Hidden);
    EXPECT_EQ(count("hide ad.**"), 1);
    EXPECT_EQ(game.sound.starts("btns"), clicks + 1);

    tap("ad_mc2.close");
    EXPECT_FALSE(clip("ad_mc2").visible);
    EXPECT_TRUE(clip("topads").visible);
    EXPECT_EQ(game.ads.bannerState(), Banner::Shown);
    EXPECT_EQ(game.sound.starts("btns"), clicks + 1) << "closing plays no sound";
}

TEST_F(PromoTest, ClosingBeforeTheBannerExistsOnlyHidesThePanel) {
    // Set before launch so that the banner is still missing while the panel is opened and closed:
    // the state stays None until the 60 seconds are over.
    game.ads.config().initialiseDelay = 60000;
    launchToTitle();
    tap("moregames3");
    tap("ad_mc2.close");
    EXPECT_FALSE(clip("ad_mc2").visible);
    EXPECT_TRUE(clip("topads").visible);
    EXPECT_EQ(game.ads.bannerState(), Banner::None);
    tap("moregames3");
    game.advanceMs(60000);
    EXPECT_TRUE(clip("ad_mc2").visible);
    EXPECT_EQ(game.ads.bannerState(), Banner::Shown) << "the banner shows itself when it comes, whatever is open";
}

TEST_F(PromoTest, StripPagesOnlyFromItsOwnPageAndNeverDuringASlide) {
    launchToTitle();
    tap("moregames3");
    tap("ad_mc2.right_arrow");
    game.advanceMs(600);
    EXPECT_EQ(strip().x, Mobile::kFirstPage) << "nothing lies before the first page";

    // The slide is caught halfway: it starts at 0 ms, both arrows are tapped at 100 ms, and at 550
    // ms the strip has to stand on the second page. Had either tap counted, the dots would have
    // left frame 2 or the strip would have ended elsewhere.
    tap("ad_mc2.left_arrow");
    game.advanceMs(100);
    tap("ad_mc2.left_arrow");
    tap("ad_mc2.right_arrow");
    EXPECT_EQ(clip("ad_mc2.dots").currentFrame(), 2);
    game.advanceMs(450);
    EXPECT_EQ(strip().x, Mobile::kSecondPage) << "a slide ends exactly on the page";
    tap("ad_mc2.left_arrow");
    game.advanceMs(600);
    EXPECT_EQ(strip().x, Mobile::kSecondPage);

    tap("ad_mc2.right_arrow");
    EXPECT_EQ(clip("ad_mc2.dots").currentFrame(), 1);
    tap("ad_mc2.close");  // the slide finishes while the panel is hidden
    game.advanceMs(600);
    EXPECT_EQ(strip().x, Mobile::kFirstPage);
    tap("moregames3");
    tap("ad_mc2.left_arrow");
    game.advanceMs(600);
    EXPECT_EQ(strip().x, Mobile::kSecondPage) << "the panel keeps working after a close";
}

TEST_F(PromoTest, ThePanelKeepsItsPageAndPicturesAcrossAReplay) {
    game.web.serve("/mobileGameAd2.xml", moreGamesFeed(11));
    servePictures(11);
    launchToTitle();
    tap("moregames3");
    tap("ad_mc2.left_arrow");
    game.advanceMs(600);
    tap("ad_mc2.close");
    // Going to another screen and back makes the title's entry run a second time. Had that asked
    // for the feeds again, the request counts below would be 2.
    main().gotoScreen("selectPage");
    main().gotoScreen("startpage");
    game.advanceMs(1000);
    EXPECT_EQ(strip().x, Mobile::kSecondPage);
    EXPECT_TRUE(filled(10));
    EXPECT_EQ(requestsOf("https://promo.test/mobileGameAd2.xml"), 1) << "the feeds are asked for once per run";
    EXPECT_EQ(requestsOf("https://promo.test/mobileGameAd.xml"), 1);
}

TEST_F(PromoTest, SecondDirectMobileIsRefused) {
    launchToTitle();
    // Written out in place of EXPECT_THROW because the message is checked too. FAIL() leaves the
    // test at once if the constructor returns.
    try {
        Mobile second(main());
        FAIL() << "a second Mobile was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Singleton... use getInstance()");
    }
}

TEST_F(PromoTest, EachGameOfAProcessHasItsOwnMobile) {
    // The inner block destroys the second game before the last taps, which then show that the
    // first game's panel still answers.
    launchToTitle();
    {
        app::HeadlessGame second(withServer());
        second.launch();
        for (int i = 0; i < kIntroTicks; ++i) second.scheduler.advanceToNextTick();
        const auto& asked = second.web.requested();
        EXPECT_EQ(std::count(asked.begin(), asked.end(), "https://promo.test/mobileGameAd2.xml"), 1)
            << "the second game asks for its own feeds";
        rt::Clip& panel = second.main().at("ad_mc2");
        second.click(second.main().at("moregames3").bounds().centre());
        ASSERT_TRUE(panel.visible);
        second.click(panel.at("close").bounds().centre());
        EXPECT_FALSE(panel.visible) << "its own Mobile closes its panel";
    }
    tap("moregames3");
    tap("ad_mc2.close");
    EXPECT_FALSE(clip("ad_mc2").visible) << "the first game's Mobile outlives the second game";
}

TEST_F(PromoTest, SlotsFillInOrderAndEachOpensItsOwnLink) {
    game.web.serve("/mobileGameAd2.xml", moreGamesFeed(11));
    servePictures(11);
    launchToTitle();
    for (int i = 0; i < Mobile::TOTAL_GAMES; ++i) {
        ASSERT_TRUE(filled(i)) << i;
        rt::Clip& picture = clip("ad_mc2.buttons_mc.inside_" + std::to_string(i) + ".picture");
        // Half the width to the left and half the height up puts the middle of the picture on the
        // slot's origin. Slot 4 holds a picture 44 by 30, so it sits at -22, -15.
        EXPECT_DOUBLE_EQ(picture.x, -(40 + i) / 2.0) << "centred on the slot";
        EXPECT_DOUBLE_EQ(picture.y, -15);
    }
    EXPECT_EQ(count("https://promo.test/pic/3.png"), 1) << "image texts are trimmed";
    EXPECT_EQ(count("still ok for 10 : https://promo.test/pic/10.png"), 1);
    tap("moregames3");
    std::vector<std::string> expected;
    for (int i = 0; i < Mobile::TOTAL_GAMES; ++i) {
        // Slots 0 to 5 are tapped on the first page. From slot 6 on the strip has to be slid to
        // the second page first, and the slide finished, or the taps would miss.
        if (i == 6) {
            tap("ad_mc2.left_arrow");
            game.advanceMs(600);
        }
        tap("ad_mc2.buttons_mc.inside_" + std::to_string(i));
        expected.push_back("https://store.example/game" + std::to_string(i));
    }
    EXPECT_EQ(game.links.opened(), expected);
}

TEST_F(PromoTest, LinksThatAreNotHttpsOrStoreOpenNothing) {
    game.web.serve("/mobileGameAd2.xml", moreGamesFeed(11, "javascript:alert(1)"));
    servePictures(11);
    launchToTitle();
    tap("moregames3");
    size_t before = game.trace.lines().size();
    tap("ad_mc2.buttons_mc.inside_0");
    EXPECT_TRUE(game.links.opened().empty());
    EXPECT_GT(game.trace.lines().size(), before) << "the refusal is written";
}

// A feed cannot forge or hide trace lines: what it says is written escaped, the picture at an
// address that is no address ends the chain there, and a link hiding its direction is refused.
TEST_F(PromoTest, FeedTextsWithControlCharactersForgeNoLine) {
    std::string feed = moreGamesFeed(11);
    // Swaps the first match only. The text must be in the feed: find() would otherwise give npos
    // and replace() would throw std::out_of_range.
    auto replace = [&feed](const std::string& from, const std::string& to) {
        feed.replace(feed.find(from), from.size(), to);
    };
    replace("https://promo.test/pic/3.png ", "https://promo.test/pic/3.png\nsuccessful, continuing with 4\x1b[2J ");
    // The closing "<" ties the match to game1, as game10 begins with the same letters. In the new
    // text the hex escape ends before the "g", which is no hex digit.
    replace("https://store.example/game1<", "https://store.example/\xE2\x80\xAEgame1<");
    game.web.serve("/mobileGameAd2.xml", feed);
    servePictures(11);
    launchToTitle();

    // The line feed is expected as the four characters \x0a within one line, so the forged
    // "successful" text never stands as a line of its own, which the next count confirms.
    EXPECT_EQ(count("https://promo.test/pic/3.png\\x0asuccessful, continuing with 4\\x1b[2J"), 1);
    EXPECT_EQ(count("successful, continuing with 4"), 0);
    for (int i = 0; i < Mobile::TOTAL_GAMES; ++i) EXPECT_EQ(filled(i), i < 3) << i;
    EXPECT_EQ(count("picture 3 did not arrive: https://promo.test/pic/3.png\\x0asuccessful, continuing with "
                    "4\\x1b[2J: not a web address"),
              1);

    tap("moregames3");
    tap("ad_mc2.buttons_mc.inside_1");
    tap("ad_mc2.buttons_mc.inside_0");
    EXPECT_EQ(game.links.opened(), std::vector<std::string>{"https://store.example/game0"});
    EXPECT_EQ(count("link refused: https://store.example/\\xe2\\x80\\xaegame1"), 1);
    for (const std::string& line : game.trace.lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    tap("ad_mc2.close");
    EXPECT_FALSE(clip("ad_mc2").visible);
}

TEST_F(PromoTest, GameWithoutAPictureEndsTheChainAndOneWithoutALinkOpensNothing) {
    std::string xml = "<games>";
    // Game 2 has a picture but no link, and game 5 a link but no picture. Slots 0 to 4 therefore
    // fill, slot 2 included, and the chain stops at 5.
    for (int i = 0; i < Mobile::TOTAL_GAMES; ++i) {
        std::string n = std::to_string(i);
        std::string image = i == 5 ? "" : "<image>https://promo.test/pic/" + n + ".png</image>";
        std::string link = i == 2 ? "" : "<link>https://store.example/game" + n + "</link>";
        xml += "<game>" + image + link + "</game>";
    }
    game.web.serve("/mobileGameAd2.xml", xml + "</games>");
    servePictures(11);
    launchToTitle();
    for (int i = 0; i < Mobile::TOTAL_GAMES; ++i) EXPECT_EQ(filled(i), i < 5) << i;
    EXPECT_EQ(requestsOf("https://promo.test/pic/6.png"), 0) << "nothing after the game without a picture";
    tap("moregames3");
    tap("ad_mc2.buttons_mc.inside_2");
    tap("ad_mc2.buttons_mc.inside_3");
    EXPECT_EQ(game.links.opened(), std::vector<std::string>{"https://store.example/game3"});
}

TEST_F(PromoTest, SingleGamePanelTakesTheFirstGamesLandscapePicture) {
    // The portrait address comes first and the second game is empty, so neither the order of the
    // elements nor a later game may decide which picture is taken.
    game.web.serve("/mobileGameAd.xml",
                   "<feed><game><portrait>https://promo.test/p.png</portrait><landscape> https://promo.test/l.png "
                   "</landscape><link>https://store.example/one</link></game><game/></feed>");
    game.web.serve("/l.png", test_pictures::png(60, 20));
    launchToTitle();
    EXPECT_EQ(count("https://promo.test/l.png"), 1);
    EXPECT_EQ(count("load Done"), 1);
    rt::Clip& picture = clip("ad_mc.inside.picture");
    EXPECT_EQ(picture.picture->width, 60);
    clip("ad_mc").visible = true;  // nothing in play opens it
    tap("ad_mc.inside");
    EXPECT_EQ(count("visit link:https://store.example/one"), 1);
    EXPECT_EQ(game.links.opened(), std::vector<std::string>{"https://store.example/one"});
    tap("ad_mc.close");
    EXPECT_FALSE(clip("ad_mc").visible);
    EXPECT_TRUE(clip("topads").visible);
}

TEST_F(PromoTest, RateButtonRaisesThePromptEveryTime) {
    launchToTitle();
    // The test places a rate button on the root itself; being pressable straight after addChild
    // shows that it was armed on arrival.
    rt::Clip& rate = main().root().addChild(shell::kRateButtonSymbol, "rate");
    EXPECT_TRUE(rate.pressable);
    tap("rate");
    EXPECT_TRUE(clip("rate_mc").visible);
    tap("rate_mc.later");
    EXPECT_FALSE(clip("rate_mc").visible);
    EXPECT_TRUE(game.links.opened().empty());
    tap("rate");
    tap("rate_mc.rate");
    EXPECT_FALSE(clip("rate_mc").visible);
    // The id is the default appId of Data, which the fixture's settings leave as it is.
    EXPECT_EQ(game.links.opened(), std::vector<std::string>{"market://details?id=com.nailsalon.studio"});
    tap("rate");
    EXPECT_TRUE(clip("rate_mc").visible) << "also after rate";
    tap("rate_mc.rate");
    // Two presses of "rate" in all have to give two links. A handler added again at each showing
    // would open more.
    EXPECT_EQ(game.links.opened().size(), 2u) << "arming again changes nothing";
}

class NoServerTest : public PromoTest {
protected:
    // A default Data has an empty promoServer, which is what the game takes as having no server.
    NoServerTest() : PromoTest(shell::Data{}) {}
};

TEST_F(NoServerTest, WithoutAServerTheFeedsAreNotAskedForAndThePanelStillWorks) {
    launchToTitle();
    EXPECT_TRUE(game.web.requested().empty());
    EXPECT_EQ(count("no cross-promotion server set: the game feeds are not requested"), 1);
    tap("moregames3");
    tap("ad_mc2.left_arrow");
    game.advanceMs(600);
    EXPECT_EQ(strip().x, Mobile::kSecondPage);
    tap("ad_mc2.close");
    EXPECT_FALSE(clip("ad_mc2").visible);
}

class NoAdsTest : public PromoTest {
protected:
    static shell::Data noAds() {
        shell::Data data = withServer();
        data.noAds = true;
        return data;
    }
    NoAdsTest() : PromoTest(noAds()) {}
};

TEST_F(NoAdsTest, ClosingThePanelLeavesTheStripHiddenButShowsTheBanner) {
    launchToTitle();
    tap("moregames3");
    tap("ad_mc2.close");
    EXPECT_FALSE(clip("topads").visible);
    EXPECT_EQ(game.ads.bannerState(), Banner::Shown);
}

TEST_F(NoAdsTest, ScreenEntriesLeaveTheStripAsItIsAndStillShowTheBanner) {
    launchToTitle();
    tap("moregames3");
    tap("ad_mc2.close");
    // Each label differs from the screen before it, because going to the screen already shown runs
    // no entry. The banner is hidden ahead of each move, so Shown can only come from that entry.
    for (const char* screen : {"selectPage", "level1", "selectPage", "startpage"}) {
        main().adverts.hideBannerAd();
        main().gotoScreen(screen);
        EXPECT_FALSE(clip("topads").visible) << screen;
        EXPECT_EQ(game.ads.bannerState(), Banner::Shown) << screen;
    }
}

TEST_F(NoAdsTest, ClosingTheSingleGamePanelShowsTheStripButAsksForNoBanner) {
    launchToTitle();
    // Closing the larger panel first leaves topads hidden under noAds. When it is visible at the
    // end, the close of the single-game panel must have shown it.
    tap("moregames3");
    tap("ad_mc2.close");
    clip("ad_mc").visible = true;  // nothing in play opens it
    main().adverts.hideBannerAd();
    tap("ad_mc.close");
    EXPECT_FALSE(clip("ad_mc").visible);
    EXPECT_TRUE(clip("topads").visible);
    EXPECT_EQ(game.ads.bannerState(), Banner::Hidden);
}

}  // namespace
