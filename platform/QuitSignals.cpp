/*
 * Turns interrupt, terminate, hangup and quit into a flag that the handler only sets and that the
 * game loop polls with TakeQuitSignal. Catching saves the earlier handlers so that releasing can
 * put them back, and caught makes repeated calls to either do nothing.
 */
#include "platform/QuitSignals.h"

#include <csignal>

namespace {
constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int SignalCount = sizeof Signals / sizeof Signals[0];

volatile std::sig_atomic_t quitSignalled = 0;
struct sigaction previous[SignalCount];
bool caught = false;

void NoteQuitSignal(int) {
    quitSignalled = 1;
}
} // namespace

void CatchQuitSignals() {
    if (caught) return;
    // Starts clean, so only signals that arrive after this call are reported.
    quitSignalled = 0;
    struct sigaction action = {};
    action.sa_handler = NoteQuitSignal;
    sigemptyset(&action.sa_mask);
    // Calls the signal cuts short go on: nothing the game waits for is a reason to stop.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < SignalCount; ++i)
        sigaction(Signals[i], &action, &previous[i]);
    caught = true;
}

void ReleaseQuitSignals() {
    if (!caught) return;
    for (int i = 0; i < SignalCount; ++i)
        sigaction(Signals[i], &previous[i], nullptr);
    caught = false;
    quitSignalled = 0;
}

bool TakeQuitSignal() {
    if (!quitSignalled) return false;
    quitSignalled = 0;
    return true;
}
