#pragma once

// Instance paths of the foot design screen's clips, from the root.
namespace design::foot {

inline constexpr const char* kScreen = "level5";
inline constexpr const char* kFoot = "bg3.leg1_mc";
inline constexpr const char* kCategoryTray = "panel";
inline constexpr const char* kArrowUp = "panel.arrss1";
inline constexpr const char* kArrowDown = "panel.arrss2";
inline constexpr const char* kItemTray = "panel1";
inline constexpr const char* kRefreshButton = "panel1.refreshbtn";
inline constexpr const char* kCloseButton = "panel1.closebtn";
inline constexpr const char* kNextButton = "nextBtn1";
inline constexpr const char* kMenuButton = "menubtn5";

}  // namespace design::foot
