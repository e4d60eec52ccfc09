#include "platform/DisplayLoss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

namespace {
DisplayLostEnding ending = nullptr;
XIOErrorHandler previous = nullptr;
bool caught = false;
volatile bool lost = false;

int OnDisplayLost(::Display*) {
    // A second loss found while ending (nothing there should reach the display) ends at once.
    if (lost) _exit(1);
    lost = true;
    const int status = ending ? ending() : 1;
    std::fflush(nullptr);
    // Xlib's own exit would follow a return, and the process's exit handlers with it, some of which
    // (the video system's) talk to the display that is gone.
    _exit(status);
}
} // namespace

void CatchDisplayLoss(DisplayLostEnding end) {
    ending = end;
    if (caught) return;
    previous = XSetIOErrorHandler(OnDisplayLost);
    caught = true;
}

void ReleaseDisplayLoss() {
    if (!caught) return;
    XSetIOErrorHandler(previous);
    previous = nullptr;
    ending = nullptr;
    caught = false;
}

bool DisplayLost() {
    return lost;
}
