#pragma once

#include <string>

namespace rt {

// How the window's frames are drawn, as the player asks for it: through the accelerated
// renderer when that runs on a GPU (auto), through it whatever it runs on (gpu), or by the
// game's own drawing on the window's surface (software).
enum class RendererChoice { Auto, Gpu, Software };

// The accelerated renderer SDL makes for a window, as far as it was found.
struct AcceleratedRenderer {
    bool made = false;
    std::string driver;      // SDL's name for it: "opengl", "opengles2", "direct3d11", "metal", ...
    std::string glRenderer;  // the renderer string of an OpenGL one
    std::string error;       // why none was made
};

// Whether SDL's name for a renderer is one of its OpenGL ones ("opengl", "opengles2", ...).
bool isOpenGl(const std::string& driver);

struct DrawingPath {
    bool onWindowSurface = false;  // the game's own drawing, with no accelerated renderer
    std::string why;               // the trace line that says which path was taken and why
};

// The path for a choice; `found` is what the probe found, read only for auto, which draws on the
// window's surface when there is no accelerated renderer or when it is OpenGL whose renderer
// string names a rasteriser that runs on the CPU.
DrawingPath chooseDrawingPath(RendererChoice choice, const AcceleratedRenderer& found);

}  // namespace rt
