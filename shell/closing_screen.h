#pragma once

#include "runtime/event.h"

namespace shell {

class MainClass;

// The ClosingScreen: not a frame of its own but the foot design's frame after its Next. The
// RateButton shows, the replay button and the ResultHand slide in, the foot's MoreGamesButton
// and MenuButton slide away; the replay button starts a new game at the TitleScreen.
class ClosingScreen {
public:
    explicit ClosingScreen(MainClass& main) : main_(main) {}

    // Its part of the foot screen's ScreenEntry: the replay button takes clicks from then on.
    void arm();
    // The ClosingScreen step, run by the foot design's Next a second later on the foot's frame
    // (its StepTimer does nothing once the player has left that visit).
    void show();
    // The replay button's click: the foot's cursor guard goes, what is held is put down, a new
    // game starts, with the title's clips where its layout places them.
    void playAgain(rt::Event& e);

private:
    void putBackWhatTheTitleShows();

    MainClass& main_;
};

}  // namespace shell
