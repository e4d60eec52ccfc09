#pragma once
#include "media/Rect.h"

// Called before each text a font draws at its own size, with the text and the screen area of its glyphs'
// cells, so a test can see where the game writes; null (the default) calls nothing. Its own header, so
// that the header of the fonts, which most of the program includes, stays as it is.
using DrawnTextWatcher = void (*)(const char* text, const Rect& area);
void SetDrawnTextWatcher(DrawnTextWatcher watcher);
