#pragma once

// Between the drawing side and the display, about a still picture.
// The back surface holds the very picture of the last present: the next present leaves a window that
// still shows it as it is, without comparing or sending anything. Good for that one present only.
void KeepShownPicture();
// Changes whenever the back surface is made anew (a mode set, the display destroyed): what was drawn
// onto an earlier one is not on it.
unsigned BackSurfaceGeneration();
