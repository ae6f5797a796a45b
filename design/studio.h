#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "design/item_family.h"
#include "runtime/geometry.h"
#include "shell/main_class.h"

namespace design {

// The names of a studio's tray handlers.
struct TrayOperations {
    const char* openCategory;  // press handler of the CategoryButtons
    const char* close;         // press handler of the ItemTray's close button
    const char* stagePress;    // the screen's stage press handler
};

// The CategoryTray with its CategoryStrip `Mdd1` (CategoryButtons `p1` up) and two TrayArrows,
// and the ItemTray with its `Mdd1`, refresh and close buttons.
struct TrayLayout {
    const char* categoryTray;
    const char* itemTray;
    rt::Point categoryIn;
    rt::Point itemIn;
    double outX;
    // The first arrow moves the strip up, the second back down.
    std::array<const char*, 2> arrows;
    double stripDown, stripUp;
    TrayOperations operations;
    // The stage press handler's trace line; with `tracesStripY` followed by the strip's y.
    const char* pressTrace;
    bool tracesStripY;
};

// How a DropRule's test stands to the rule before it: always made, or made only when the
// rule before was tested and failed (so a chain of such rules applies at most one).
enum class Link { Separate, Else };

// A single DropRule that differs from its family's form. `nail` 0 names the rule of a family
// shown as a figure clip.
struct RuleChange {
    enum Kind { Silent, SeparateTest };
    int cursorFrame;
    int nail;
    Kind kind;
};

struct DropChain {
    const char* handler;  // the stage release handler's name
    // ReleaseOverItem before the DropRules, or after them.
    bool releaseOverItemFirst;
    // The link of the rules of nails 1 to 5 of every (family, kind).
    std::array<Link, kNails> nailLinks;
    std::span<const RuleChange> changes = {};
};

// What one design screen is made of; the screens differ by these tables, not by code.
struct StudioTables {
    const char* screen;  // its root label
    const char* figure;  // the hand or foot clip, from the root
    Families families;
    TrayLayout trays;
    DropChain drops;
    const char* cursorGuard;                 // the stage pointer-move handler's name
    std::span<const char* const> guardAreas;  // in the order tested
};

// One DropRule, read from the family tables: the test, then the steps in their order.
struct DropRule {
    int cursorFrame;
    std::string target;
    Link link;
    bool sound;
    bool releasesItem;
    std::string familyClip;  // "" for none
    std::string kindClip;
    int kindFrame;
    bool solid;              // a figure clip: alpha 1 before its frame
    std::string layer;       // "" for none
    // KindExclusion: the other kinds' KindClips and their layers on the rule's nail.
    std::vector<std::pair<std::string, std::string>> exclusions;
    int markerFrame;         // 0: the NailMarker stays
    std::string recordField;  // "" for none
    // The DesignRecord fields of what the drop hides or replaces.
    std::vector<std::string> recordCleared;
};

// The part of a design screen that the hand and the foot share: trays, pick-up, DropTable,
// cursor guard. Every operation reaches its clips by name when it runs.
class Studio {
public:
    Studio(shell::MainClass& main, const StudioTables& tables);

    // Trays. The entry's slide in, which arms the CategoryButtons when in, opens the trays for
    // the visit.
    void slideCategoryTrayIn(bool armWhenIn);
    void armCategories();
    void openCategory(int category);
    void categoryOut();
    void itemTrayIn();
    void close();
    void closed();
    void stagePress(rt::Event& e);
    // Registers, or removes, the handlers under the names the StudioTables gives: the close button's
    // press, the stage press handler, the CursorButtonGuard.
    void listenClose();
    void listenStagePress();
    void removeStagePress();
    void listenCursorGuard();
    void removeCursorGuard();
    // Next and the MenuExit: no tray button takes a press, no slide under way opens a tray, and
    // what is held is put down.
    void leave();

    // The held item.
    void pickUp(const ItemFamily& family, int kind);
    // What is held is put down: the cursors to frame 1, the drag stopped, the system pointer
    // shown, its GhostPreview ended.
    void putDown();
    // A ring or band previewed at half alpha gives way to the one the figure wears, at full alpha.
    // Off the screen it does nothing.
    void endGhostPreview();
    // The NailMarker marks no nail.
    void unmarkNail();

    // The DropTable: the stage release handler that every pick-up registers.
    void drop();
    void removeDropTable();

    // The CursorButtonGuard.
    void cursorGuard();

    rt::Clip& clip(const std::string& path) const { return main_.at(path); }
    std::string inFigure(const std::string& name) const { return std::string(tables_.figure) + "." + name; }
    std::string inItemTray(const std::string& name) const { return std::string(tables_.trays.itemTray) + "." + name; }
    std::string category(int k) const;

private:
    const ItemFamily* familyOfTrayFrame(int frame) const;
    int wornFrame(const ItemFamily& family) const;
    void buildRules();
    void addNailRules(const ItemFamily& family);
    void addFigureRules(const ItemFamily& family);
    const RuleChange* change(int cursorFrame, int nail, RuleChange::Kind kind) const;
    bool passes(const DropRule& rule, const rt::Clip& cursor) const;
    void apply(const DropRule& rule);
    void releaseOverItem(rt::Clip& itemTray, rt::Clip& cursor);
    void slideX(const std::string& tray, double x, std::function<void()> then);
    void slideTo(const std::string& tray, rt::Point to, std::function<void()> then);
    void slideTray(const std::string& tray, std::vector<rt::TweenManager::Target> targets, std::function<void()> then);
    void disarmCategories();
    void disarmItemButtons();
    void arrowPress(int arrow, double from, double to);

    shell::MainClass& main_;
    StudioTables tables_;
    std::vector<DropRule> rules_;
    bool traysOpen_ = false;
};

}  // namespace design
