#include "platform/Shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <climits>
#include <cstdlib>
#include <thread>

#include "platform/Display.h"
#include "platform/Files.h"

extern char** environ;

namespace {
ShellRecorder recorder;
}

void SetShellRecorder(ShellRecorder r) {
    recorder = std::move(r);
}

bool ShellOpen(const std::string& gamePath) {
    std::string resolved = ResolvePath(gamePath);
    if (resolved.empty()) return false;
    char absolute[PATH_MAX];
    if (!realpath(resolved.c_str(), absolute)) return false;
    if (recorder) {
        recorder(absolute);
        return true;
    }
    if (Display::IsHeadless()) return true;
    // An argument vector, never a shell: the path cannot become part of a command.
    char program[] = "xdg-open";
    char* argv[] = {program, absolute, nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // Reap the child without holding up the frame.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}
