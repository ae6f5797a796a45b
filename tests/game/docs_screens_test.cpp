/*
 * Runs the whole-game scenario in a temporary folder and compares its screenshots with those in
 * docs/screens, first by file name, then pixel by pixel. The scenario writes to the working
 * directory, so the test moves there for the run and back before it checks anything.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/script/script_runner.h"
#include "runtime/sdl/screenshot.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kRemake =
    "make the pictures again: cd docs/screens && ../../build/nailsalon --script ../../tests/scenarios/whole_game.scn";

std::set<std::string> pngsIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png") names.insert(entry.path().filename().string());
    return names;
}

// Both pictures are brought to four bytes a pixel, which differingPixels relies on when it reads
// them as Uint32. Null means that loading or converting failed.
rt::SurfacePtr loadRgba(const fs::path& file) {
    rt::SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) return nullptr;
    return rt::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// How many pixels of two pictures differ; -1 when their sizes do.
long differingPixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return -1;
    long count = 0;
    for (int y = 0; y < a.h; ++y) {
        // The pitch is a row's length in bytes and may include padding, so rows are stepped by
        // pitch / 4 Uint32s, not by the width.
        const auto* rowA = static_cast<const Uint32*>(a.pixels) + y * (a.pitch / 4);
        const auto* rowB = static_cast<const Uint32*>(b.pixels) + y * (b.pitch / 4);
        for (int x = 0; x < a.w; ++x) count += rowA[x] != rowB[x];
    }
    return count;
}

// The README's pictures are those the whole-game scenario draws today: a change that alters a
// screen must make them again, or the docs show a game that no longer exists.
TEST(DocsScreens, AreWhatTheWholeGameScenarioDraws) {
    const fs::path source = NAILSALON_SOURCE_DIR;
    const fs::path docs = source / "docs" / "screens";
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path fresh = fs::temp_directory_path() / ("docs_screens_" + std::to_string(::getpid()));
    fs::create_directories(fresh);
    struct Cleanup {
        fs::path folder;
        // Runs on an early return from a failed ASSERT too, so the folder does not stay behind.
        ~Cleanup() { fs::remove_all(folder); }
    } cleanup{fresh};
    const fs::path before = fs::current_path();
    fs::current_path(fresh);
    std::ostringstream out;
    int status = app::ScriptRunner((source / "tests" / "scenarios" / "whole_game.scn").string(), out).run();
    // The working directory belongs to the whole process, so it is restored before the ASSERT,
    // which may leave the test.
    fs::current_path(before);
    ASSERT_EQ(status, 0) << out.str();

    EXPECT_EQ(pngsIn(fresh), pngsIn(docs)) << "the scenario's screenshots and docs/screens differ; " << kRemake;
    for (const std::string& name : pngsIn(fresh)) {
        // A name missing from the docs has already failed the comparison above; skipping it lets
        // the other pictures still be compared.
        if (!fs::exists(docs / name)) continue;
        rt::SurfacePtr drawn = loadRgba(fresh / name), documented = loadRgba(docs / name);
        ASSERT_TRUE(drawn && documented) << name << ": " << IMG_GetError();
        long differing = differingPixels(*drawn, *documented);
        EXPECT_EQ(differing, 0) << "docs/screens/" << name << " is not what whole_game.scn draws ("
                                << (differing < 0 ? "another size" : std::to_string(differing) + " pixels differ")
                                << "); " << kRemake;
    }
}

}  // namespace
