#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/runtime.h"
#include "shell/adverts.h"
#include "shell/closing_screen.h"
#include "shell/data.h"
#include "shell/design_record.h"
#include "shell/device_keys.h"
#include "shell/field_table.h"
#include "shell/hover.h"
#include "shell/screen.h"
#include "shell/sounds.h"

namespace shell {

class Mobile;

// The root game object: the root clip's eight frames are the screens, its fields the shared
// state, and its operations (here and in the objects it owns) the handlers of every screen.
class MainClass {
public:
    // Without a factory the game has no level screens: their root frames stay empty.
    MainClass(rt::Runtime& runtime, Data data = {}, const LevelScreenFactory& levelScreens = {});
    ~MainClass();
    MainClass(const MainClass&) = delete;
    MainClass& operator=(const MainClass&) = delete;

    rt::Runtime& runtime;
    Data data;
    Sounds sounds{*this};
    Hover hover{*this};
    DeviceKeys keys{*this};
    Adverts adverts{*this};
    ClosingScreen closing{*this};
    FieldTable fields;

    // UnlockFlags, read by the LevelSelectScreen.
    int selectNo1 = 0;
    int selectNo2 = 0;
    // Written by the hand design's drops, read by DesignReplay.
    DesignRecord designRecord;

    rt::Clip& root() const { return runtime.stage().root(); }
    // A clip by its dotted instance path from the root; throws rt::ClipError when missing.
    rt::Clip& at(std::string_view path) const { return root().at(path); }
    // The root's current label, "" on frame 1.
    std::string label() const { return root().currentLabel(); }
    // Screen change: the root moves to the label and stops; its ScreenEntry runs at once.
    void gotoScreen(std::string_view label) { root().gotoAndStop(label); }
    // Whether the root's frame labelled `label` holds a screen: the shell's own, or a level screen
    // handed in (a game made without some level screens leaves their frames empty).
    bool hasScreen(std::string_view label) const;
    // StageGuard: true while the root shows the screen's own label.
    bool stageGuard(std::string_view screenLabel) const { return label() == screenLabel; }
    // A visit lasts from one screen change to the next: coming back to a screen is a new visit.
    // The returned work runs only while the visit in which it was made lasts; otherwise it does
    // nothing at all. What a level screen starts for later (its StepTimers, its slides'
    // completions) is wrapped so, so that nothing of an earlier visit acts in a later one.
    std::function<void()> thisVisitOnly(std::function<void()> work);
    // StepTimer: runs `operation` once after `ms`, if the visit that started it still lasts.
    void stepTimer(int ms, const std::string& operation, std::function<void()> step);
    // Leaving a screen puts down what the player holds: the DragCursor and the MixingCursor
    // show nothing and follow nothing, and the system pointer shows.
    void putDownHeld();
    void trace(std::string line) { runtime.trace().line(std::move(line)); }

    // Registers a handler of this object's operation `name` on a clip or on the stage.
    void listen(rt::EventTarget& target, rt::EventType type, const std::string& name,
                std::function<void(rt::Event&)> handler) {
        target.on(type, name, std::move(handler));
    }

    // The MoreGamesButtons' click: opens the MoreGamesPanel.
    void openMoreGames(rt::Event& e);

private:
    friend class Mobile;

    void defineLayout();
    void bindRootFrames(rt::Clip& root);
    void screenEntry(int frame);
    void introEntry();
    void startPageEntry();
    void selectPageEntry();
    void levelEntry(const std::string& label);
    void armMoreGames(rt::Clip& button, bool pressableWithoutChildren);
    void openLevelSelect(rt::Event& e);
    void openPressedLevel(rt::Event& e);

    LevelScreens screens_;
    // Advanced by every screen change, before the new screen's ScreenEntry runs.
    uint64_t visit_ = 0;
    // This game's cross-promotion object (see Mobile::getInstance) and the one getInstance made,
    // declared last so that it ends first.
    Mobile* mobileInstance_ = nullptr;
    std::unique_ptr<Mobile> madeMobile_;
};

}  // namespace shell
