#include <gtest/gtest.h>

#include <functional>

#include "app/headless_game.h"

namespace {

// The care stages count pointer moves, so each word of the pointer dispatches exactly the moves
// it names: a press or release moves first only when the pointer is elsewhere.
TEST(PointerWords, MovesDispatchedByEachWord) {
    const rt::Point here{100, 100}, there{300, 200};
    struct Case {
        const char* words;
        std::function<void(app::HeadlessGame&)> act;
        int moves;
    };
    const Case cases[] = {
        {"click where the pointer is", [&](app::HeadlessGame& g) { g.click(here); }, 0},
        {"click elsewhere", [&](app::HeadlessGame& g) { g.click(there); }, 1},
        {"press elsewhere, release there", [&](app::HeadlessGame& g) {
             g.press(there);
             g.release(there);
         }, 1},
        {"press, release elsewhere", [&](app::HeadlessGame& g) {
             g.press(here);
             g.release(there);
         }, 1},
        {"three moves back and forth", [&](app::HeadlessGame& g) {
             g.move(there);
             g.move(here);
             g.move(there);
         }, 3},
        {"a move to where the pointer is", [&](app::HeadlessGame& g) { g.move(here); }, 1},
    };
    for (const Case& c : cases) {
        app::HeadlessGame game;
        game.launch();
        game.move(here);
        int moves = 0;
        game.runtime.stage().on(rt::EventType::Move, "count", [&](rt::Event&) { ++moves; });
        c.act(game);
        EXPECT_EQ(moves, c.moves) << c.words;
    }
}

}  // namespace
