#include "shell/layout/button_art.h"

#include "shell/layout/palette.h"

namespace shell {

std::vector<rt::Shape> buttonArt(double w, double h, const std::string& text, rt::Color fill, double textSize) {
    return {
        rt::roundRect(-w / 2 + 3, -h / 2 + 4, w, h, h / 3, rt::rgb(0x000000, 60)),
        rt::withOutline(rt::roundRect(-w / 2, -h / 2, w, h, h / 3, fill), palette::kWhite, 3),
        rt::label(-w / 2, -h / 2, w, h, text, textSize, palette::kWhite),
    };
}

}  // namespace shell
