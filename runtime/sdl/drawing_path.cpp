/*
 * Turns a renderer setting and a probe's findings into a drawing path and the trace line that
 * explains it. An explicit setting decides alone; auto leaves the switch for three tests in order:
 * was a renderer made, is it OpenGL, and does its renderer string name a CPU rasteriser.
 */
#include "runtime/sdl/drawing_path.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace rt {

namespace {

// Words that OpenGL implementations drawing on the CPU put in their renderer strings: Mesa's
// rasterisers (also under zink), Windows' and macOS's fallbacks, and WSL's WARP device.
constexpr std::string_view kSoftwareRasterisers[] = {
    "llvmpipe", "softpipe", "swrast", "software rasterizer", "software renderer", "gdi generic",
    "basic render driver",
};

std::string lowered(std::string_view text) {
    std::string low(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return low;
}

bool namesSoftwareRasteriser(std::string_view glRenderer) {
    std::string low = lowered(glRenderer);
    // Only the renderer string is lowered, so the table's names must be lower case themselves. A
    // name may stand anywhere in it.
    return std::any_of(std::begin(kSoftwareRasterisers), std::end(kSoftwareRasterisers),
                       [&](std::string_view name) { return low.find(name) != std::string::npos; });
}

}  // namespace

// Searching backwards from position 0 can match only at the start.
bool isOpenGl(const std::string& driver) { return driver.rfind("opengl", 0) == 0; }

DrawingPath chooseDrawingPath(RendererChoice choice, const AcceleratedRenderer& found) {
    const std::string surface = "drawing on the window's surface: ";
    switch (choice) {
        case RendererChoice::Software:
            return {true, surface + "the renderer setting is software"};
        case RendererChoice::Gpu:
            return {false, "drawing through the accelerated renderer: the renderer setting is gpu"};
        case RendererChoice::Auto:
            break;
    }
    if (!found.made) return {true, surface + "no accelerated renderer (" + found.error + ")"};
    if (!isOpenGl(found.driver)) return {false, "drawing through " + found.driver + ", an accelerated renderer"};
    if (namesSoftwareRasteriser(found.glRenderer))
        return {true, surface + "OpenGL runs on " + found.glRenderer + ", a software rasteriser"};
    return {false, "drawing through " + found.driver + " on " + found.glRenderer};
}

}  // namespace rt
