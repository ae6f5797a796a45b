#include "design/foot/foot_studio.h"

#include "design/foot/foot_families.h"
#include "design/foot/foot_names.h"
#include "design/foot/layout/foot_geometry.h"

namespace design::foot {

namespace {

namespace g = geometry;

// Red on toe nails 3 and 4, sticker 2 on nail 5 and sticker 4 on nail 2 make no sound; red,
// green, light green and violet test nail 5 even when nail 4 passed.
constexpr RuleChange kChanges[] = {
    {12, 3, RuleChange::Silent},       {12, 4, RuleChange::Silent},       {19, 5, RuleChange::Silent},
    {21, 2, RuleChange::Silent},       {12, 5, RuleChange::SeparateTest}, {13, 5, RuleChange::SeparateTest},
    {16, 5, RuleChange::SeparateTest}, {17, 5, RuleChange::SeparateTest},
};

// Over these the held item gives way to the system pointer, tested in this order.
constexpr const char* kGuardAreas[] = {"snd_mc", "snd_mc1", kCloseButton, kRefreshButton, kNextButton};

constexpr Link S = Link::Separate;

}  // namespace

const StudioTables& footStudio() {
    static const StudioTables tables{
        .screen = kScreen,
        .figure = kFoot,
        .families = kFootFamilies,
        .trays = {.categoryTray = kCategoryTray,
                  .itemTray = kItemTray,
                  .categoryIn = g::kCategoryTrayIn,
                  .itemIn = g::kItemTrayIn,
                  .outX = g::kTrayOutX,
                  .arrows = {"arrss1", "arrss2"},
                  .stripDown = g::kStripStartY,
                  .stripUp = g::kStripEndY,
                  .operations = {.openCategory = "panelss1", .close = "closefun1", .stagePress = "downn1"},
                  .pressTrace = "down",
                  .tracesStripY = false},
        .drops = {.handler = "upfunnn",
                  .releaseOverItemFirst = false,
                  .nailLinks = {S, S, S, S, Link::Else},
                  .changes = kChanges},
        .cursorGuard = "mmove_Fun",
        .guardAreas = kGuardAreas,
    };
    return tables;
}

}  // namespace design::foot
