#pragma once
#include "platform/Display.h"

// False without a screen or while the display withholds it (headless runs after the rules only): then
// no draw can show, and work that only draws is left out.
inline bool DrawsCanShow() {
    return Display::BackSurface().pixels != nullptr;
}
