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
        kScreen,
        kFoot,
        kFootFamilies,
        {kCategoryTray, kItemTray, g::kCategoryTrayIn, g::kItemTrayIn, g::kTrayOutX, {"arrss1", "arrss2"}, g::kStripStartY,
         g::kStripEndY, {"panelss1", "closefun1", "downn1"}, "down", false},
        {"upfunnn", false, {S, S, S, S, Link::Else}, kChanges},
        "mmove_Fun",
        kGuardAreas,
    };
    return tables;
}

}  // namespace design::foot
