#include "runtime/sdl/accelerated_renderer_probe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

namespace rt {

namespace {

constexpr auto kAnswerTimeout = std::chrono::seconds(5);
constexpr std::size_t kLongestAnswer = 4096;
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// The child's answer: "1", SDL's name of the renderer and its OpenGL renderer string, or "0" and
// why none was made, each on a line of its own.
std::string findAcceleratedRenderer() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("0\ncannot start the video system: ") + SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    if (!window) return std::string("0\ncannot open a window: ") + SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return std::string("0\n") + SDL_GetError();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::string driver = info.name ? info.name : "";
    // The renderer's OpenGL context is current once it is made.
    std::string glRenderer = isOpenGl(driver) ? currentGlRenderer() : "";
    return "1\n" + driver + "\n" + glRenderer;
}

void writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        written += std::size_t(n);
    }
}

AcceleratedRenderer parse(const std::string& answer) {
    AcceleratedRenderer found;
    std::size_t statusEnd = answer.find('\n');
    std::string rest = statusEnd == std::string::npos ? "" : answer.substr(statusEnd + 1);
    if (answer.substr(0, statusEnd) != "1") {
        found.error = rest.empty() ? "the probe ended without an answer" : rest;
        return found;
    }
    found.made = true;
    std::size_t driverEnd = rest.find('\n');
    found.driver = rest.substr(0, driverEnd);
    if (driverEnd != std::string::npos) found.glRenderer = rest.substr(driverEnd + 1);
    return found;
}

}  // namespace

std::string currentGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString && SDL_GL_GetCurrentContext() ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

AcceleratedRendererProbe::AcceleratedRendererProbe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    child_ = fork();
    if (child_ == 0) {
        close(ends[0]);
        writeAll(ends[1], findAcceleratedRenderer());
        // Closed at once, the answer ends here rather than once the driver's libraries are unmapped.
        close(ends[1]);
        // Nothing of the parent's is run down in the child: no exit handlers, no flushed buffers.
        _exit(0);
    }
    close(ends[1]);
    if (child_ < 0)
        close(ends[0]);
    else
        answer_ = ends[0];
}

AcceleratedRendererProbe::~AcceleratedRendererProbe() { reap(); }

AcceleratedRenderer AcceleratedRendererProbe::result() {
    if (answer_ < 0) {
        AcceleratedRenderer none;
        none.error = "the probe could not be started";
        return none;
    }
    std::string answer;
    bool ended = false, late = false;
    auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
    while (!ended && !late && answer.size() < kLongestAnswer) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{answer_, POLLIN, 0};
        int ready = left.count() > 0 ? poll(&readable, 1, int(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        late = ready <= 0;
        if (late) break;
        char buffer[512];
        ssize_t n = read(answer_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        ended = n <= 0;
        if (n > 0) answer.append(buffer, std::size_t(n));
    }
    reap();
    if (late) {
        AcceleratedRenderer none;
        none.error = "the probe gave no answer in time";
        return none;
    }
    return parse(answer);
}

void AcceleratedRendererProbe::reap() {
    if (answer_ >= 0) close(answer_);
    answer_ = -1;
    if (child_ <= 0) return;
    // A child that has not ended by now is stuck in a driver: it is stopped.
    if (waitpid(child_, nullptr, WNOHANG) == 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    child_ = -1;
}

}  // namespace rt
