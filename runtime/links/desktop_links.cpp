/*
 * Turns an admitted link into a child process running the opener, whose pid stays in children_
 * until a later reap finds it ended. True from open therefore means only that the opener started;
 * its own failure reaches the trace later.
 */
#include "runtime/links/desktop_links.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "runtime/links/admit_link.h"

extern char** environ;

namespace rt {

bool DesktopLinks::open(const std::string& url) {
    reap();
    if (!admitLink(url, trace_)) return false;
    // The argument array needs writable strings, and these copies outlive the spawn call.
    std::string program = opener_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // The error comes back as the return value, not through errno, so strerror takes `failed`.
    int failed = posix_spawnp(&child, program.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed != 0) {
        trace_.line("link not opened: " + opener_ + ": " + std::strerror(failed));
        return false;
    }
    children_.push_back(child);
    return true;
}

void DesktopLinks::reap() {
    std::erase_if(children_, [this](pid_t child) {
        int status = 0;
        // Asking for each pid by itself leaves the process's other children to their owners; 0
        // means still running, so that pid is kept.
        pid_t result = waitpid(child, &status, WNOHANG);
        if (result == child) {
            if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
                trace_.line("link not opened: " + opener_ + " ended with status " + std::to_string(WEXITSTATUS(status)));
            else if (WIFSIGNALED(status))
                trace_.line("link not opened: " + opener_ + " ended by signal " + std::to_string(WTERMSIG(status)));
        }
        // Gone once reaped, or when someone else reaped it (ECHILD).
        return result == child || (result == -1 && errno == ECHILD);
    });
}

}  // namespace rt
