#pragma once

// The X server can go away under a running game: a logout, a display that crashed, a remote session
// that dropped. Xlib then calls its I/O error handler and ends the process as soon as that returns,
// with no cash-out and nothing saved. While caught, the game's handler never returns to it: it runs the
// ending it was given (the cash-out and the saves of a close, with no frame drawn and no call to the
// display), then ends the process with the status that ending answers.
using DisplayLostEnding = int (*)();

// Catches the loss of the X connection until ReleaseDisplayLoss puts the earlier handler back.
void CatchDisplayLoss(DisplayLostEnding ending);
void ReleaseDisplayLoss();
// True from the moment the connection was found gone: nothing may ask the display for anything.
bool DisplayLost();
