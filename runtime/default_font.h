#pragma once

namespace rt {

// The font texts are drawn with unless a setting names another: DejaVu Sans, which the setup
// installs (fonts-dejavu-core).
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace rt
