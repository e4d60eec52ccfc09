#pragma once
#include <cstddef>

#include "platform/WindowScaler.h"

// Between the drawing side and the display, about a still picture.
// The back surface holds the very picture of the last present: the next present leaves a window that
// still shows it as it is, without comparing or sending anything. Good for that one present only, and
// not heard after BackSurfaceRedrawn until the next present.
void KeepShownPicture();
// A frame changed the back surface inside these areas only: outside them it still holds the picture
// of the last present, so the next present sends these areas and compares nothing. Areas of several
// frames before one present add up; heard like KeepShownPicture.
void BackSurfaceRedrawnIn(const PixelRect* areas, size_t count);
// A frame was drawn anew onto the back surface (passes without a present, as while the game is
// inactive, may come between).
void BackSurfaceRedrawn();
// Changes whenever the back surface is made anew (a mode set, the display destroyed): what was drawn
// onto an earlier one is not on it.
unsigned BackSurfaceGeneration();
