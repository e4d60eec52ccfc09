#pragma once

// While set, every hit test of media/Utilities.h hands the rectangle it tests (left, top, width, height,
// as the screen gave it) to the recorder: the hit areas a screen looks for the pointer in. The soak's
// player aims with it, as a player looks before clicking. nullptr stops it.
using HitTestRecorder = void (*)(int left, int top, int width, int height);
void SetHitTestRecorder(HitTestRecorder recorder);
