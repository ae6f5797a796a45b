/*
 * Starts the opener for an admitted link and keeps its process id until reap collects it. A true
 * result means the process started, not that the link opened.
 */
#include "runtime/links/desktop_links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "runtime/links/admit_link.h"

extern char** environ;

namespace rt {

bool DesktopLinks::open(const std::string& url) {
    reap();
    if (!admitLink(url, trace_)) return false;
    std::string program = opener_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number instead of setting errno.
    int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        trace_.line("link not opened: " + opener_ + ": " + std::strerror(failed));
        return false;
    }
    children_.push_back(child);
    return true;
}

void DesktopLinks::reap() {
    // A result of 0 means the opener is still running, so its id stays.
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        pid_t result = waitpid(child, &status, WNOHANG);
        // Gone once reaped, or when someone else reaped it (ECHILD).
        return result == child || (result == -1 && errno == ECHILD);
    });
}

}  // namespace rt
