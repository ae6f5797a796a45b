#pragma once

// Instance paths of the hand design screen's clips, from the root.
namespace design::hand {

inline constexpr const char* kScreen = "level3";
inline constexpr const char* kHand = "bg2.handsmc";
inline constexpr const char* kCategoryTray = "panel";
inline constexpr const char* kItemTray = "paneld1";
inline constexpr const char* kRefreshButton = "paneld1.refreshbtn";
inline constexpr const char* kCloseButton = "paneld1.closebtn";
inline constexpr const char* kNextButton = "nextBtn1";
inline constexpr const char* kMenuButton = "menubtn3";

}  // namespace design::hand
