#pragma once

// Headless only: the display withholds its back surface, so that every draw onto the screen clips to
// nothing while the frame's work around the drawing still runs. For runs that want the game's rules,
// not its picture (the money soak).
void SetDrawingSkipped(bool skipped);
