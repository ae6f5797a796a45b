/*
 * Checks how the choice between drawing on the window's surface and drawing through an accelerated
 * renderer is made. The DrawingPath tests pass hand-written findings to chooseDrawingPath() and
 * compare both the answer and the reason that comes with it, so their results do not depend on the
 * machine's graphics. The last test gets its finding from a real probe instead.
 */
#include "runtime/sdl/drawing_path.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "runtime/sdl/accelerated_renderer_probe.h"

namespace {

using rt::AcceleratedRenderer;
using rt::RendererChoice;

// The fields are made, driver, glRenderer and error, in that order, so this is a successful OpenGL
// finding with an empty error.
AcceleratedRenderer openGl(const char* glRenderer) { return {true, "opengl", glRenderer, ""}; }

TEST(DrawingPath, AutoDrawsOnTheWindowSurfaceWhenOpenGlRunsOnTheCpuOrNotAtAll) {
    struct Case {
        AcceleratedRenderer found;
        bool onWindowSurface;
    } cases[] = {
        {openGl("llvmpipe (LLVM 15.0.6, 256 bits)"), true},
        {openGl("softpipe"), true},
        {openGl("Software Rasterizer"), true},
        {openGl("zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))"), true},
        {openGl("GDI Generic"), true},
        {openGl("Apple Software Renderer"), true},
        {openGl("D3D12 (Microsoft Basic Render Driver)"), true},
        {{false, "", "", "Couldn't find matching render driver"}, true},
        // A GPU's driver may be built with LLVM too: only the rasteriser's own name counts.
        {openGl("AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-17-amd64)"), false},
        {openGl("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"), false},
        {openGl("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2"), false},
        {{true, "opengles2", "Mali-G78", ""}, false},
        {{true, "direct3d11", "", ""}, false},
    };
    for (const Case& c : cases) {
        rt::DrawingPath path = rt::chooseDrawingPath(RendererChoice::Auto, c.found);
        EXPECT_EQ(path.onWindowSurface, c.onWindowSurface) << c.found.glRenderer << c.found.error;
        // The line names what decided it.
        const std::string& decided = !c.found.made               ? c.found.error
                                     : c.found.glRenderer.empty() ? c.found.driver
                                                                  : c.found.glRenderer;
        // find() matches an empty string in any text, so each row must supply a non-empty deciding
        // string. The direct3d11 row has no OpenGL name and falls back to its driver's.
        EXPECT_NE(path.why.find(decided), std::string::npos) << path.why;
    }
}

TEST(DrawingPath, ASettingOtherThanAutoIsTakenWhateverOpenGlRunsOn) {
    // Gpu is expected to stay off the window's surface even for the last finding, where no
    // accelerated renderer was made.
    for (const AcceleratedRenderer& found : {openGl("llvmpipe (LLVM 15.0.6, 256 bits)"), openGl("Mali-G78"),
                                             AcceleratedRenderer{false, "", "", "no display"}}) {
        EXPECT_TRUE(rt::chooseDrawingPath(RendererChoice::Software, found).onWindowSurface);
        EXPECT_FALSE(rt::chooseDrawingPath(RendererChoice::Gpu, found).onWindowSurface);
    }
    EXPECT_EQ(rt::chooseDrawingPath(RendererChoice::Software, {}).why,
              "drawing on the window's surface: the renderer setting is software");
}

// On SDL's dummy video driver there is no OpenGL: the child process finds no accelerated
// renderer and answers with SDL's reason, not with the probe's own failure or time-out.
TEST(AcceleratedRendererProbe, AChildFindsWhatSdlMakesAndAnswersWhyNothingWasMade) {
    // Set before the probe is built, so that the dummy driver is already chosen when probing
    // starts.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    rt::AcceleratedRendererProbe probe;
    AcceleratedRenderer found = probe.result();
    EXPECT_FALSE(found.made);
    EXPECT_FALSE(found.error.empty());
    EXPECT_EQ(found.error.find("the probe"), std::string::npos) << found.error;
}

}  // namespace
