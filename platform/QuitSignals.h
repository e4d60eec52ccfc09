#pragma once

// The signals that end a session from outside (interrupt, terminate, a closed terminal, quit) are
// turned into a close of the window, so the game ends the way the close button ends it: the machine
// cashes out and the player is saved.

// Catches SIGINT, SIGTERM, SIGHUP and SIGQUIT until ReleaseQuitSignals puts the earlier handlers back.
void CatchQuitSignals();
void ReleaseQuitSignals();
// True once after one of them came.
bool TakeQuitSignal();
