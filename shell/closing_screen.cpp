#include "shell/closing_screen.h"

#include <optional>
#include <vector>

#include "shell/main_class.h"

namespace shell {

namespace {

constexpr double kSlideSeconds = 1;
constexpr double kOffStageLeft = -1000;

// Where each clip of the ClosingScreen comes to rest.
struct Slide {
    const char* clip;
    double x;
    std::optional<double> y;  // nullopt: y stays
};
constexpr Slide kSlides[] = {
    {"moregames4", kOffStageLeft, std::nullopt},
    {"menubtn5", kOffStageLeft, std::nullopt},
    {"moregames3", 50.85, 263.1},
    {"replayBut", 723.85, 426.1},
    {"pank_mc", 618.1, 230.75},
};

}  // namespace

void ClosingScreen::arm() {
    rt::Clip& replay = main_.at("replayBut");
    replay.pressable = true;
    main_.hover.arm(replay);
    main_.listen(replay, rt::EventType::Click, "playbutbtn3", [this](rt::Event& e) { playAgain(e); });
}

void ClosingScreen::show() {
    main_.sounds.appearsound();
    main_.at("rate").visible = true;
    for (const Slide& slide : kSlides) {
        std::vector<rt::TweenManager::Target> targets{{rt::Property::X, slide.x}};
        if (slide.y) targets.push_back({rt::Property::Y, *slide.y});
        main_.runtime.tweens().slide(main_.at(slide.clip), std::move(targets), kSlideSeconds);
    }
}

void ClosingScreen::playAgain(rt::Event&) {
    main_.runtime.stage().off(rt::EventType::Move, "mmove_Fun");
    main_.putDownHeld();
    main_.gotoScreen("startpage");
    putBackWhatTheTitleShows();
}

// Of the clips the ClosingScreen slid, those the title shows too stand, still, where the
// layout places them on the title, as at the first launch.
void ClosingScreen::putBackWhatTheTitleShows() {
    rt::Clip& root = main_.root();
    for (const Slide& slide : kSlides) {
        rt::Clip* moved = root.find(slide.clip);
        if (!moved) continue;
        main_.runtime.tweens().stopSlides(*moved);
        for (const rt::ChildPlacement& p : root.symbol().children) {
            if (p.name != slide.clip || p.first > root.currentFrame() || p.last < root.currentFrame()) continue;
            moved->x = p.x;
            moved->y = p.y;
        }
    }
}

}  // namespace shell
