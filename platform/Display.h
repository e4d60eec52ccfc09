#pragma once
#include <cstdint>

#include "platform/PixelFormat.h"

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// The display's back surface: system memory in the display's pixel format, drawn into by software.
struct PixelBuffer {
    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0; // bytes per row
};

// The one window and screen of the game. Full screen shows the 800 x 600 picture scaled and
// letter-boxed on the desktop mode; windowed gives an 800 x 600 client area. Headless makes no
// window at all and serves the tests, which read the back surface directly.
class Display {
  public:
    // Creates the window (none when headless). False when the video system cannot start.
    static bool Create(bool windowed, bool headless);
    // Frees the window, the back surface and everything with them.
    static void Destroy();

    // Makes the 800 x 600 back surface at 32 or 16 bits per pixel. False when that depth cannot be had.
    static bool SetMode(int bitsPerPixel);
    // 32 bits, else 16; when neither can be had shows "Couldn't find a compatible display mode"
    // titled "Fatal Error!" and returns false (the caller then exits).
    static bool SetBestMode();

    // True once a mode is set: surfaces may draw onto the back surface.
    static bool HasScreen();
    static const PixelFormat& Format();
    static PixelBuffer BackSurface();
    // Shows the back surface.
    static void Present();

    static bool IsHeadless();
    static bool IsWindowed();
    // True while the window exists (headless: until a close event).
    static bool WindowExists();
    // Called when the window is closed: the window goes, the back surface stays until Destroy.
    static void DestroyWindow();
    // Opaque handle of the game window for owning dialogs; null before the window exists.
    static void* WindowHandle();
    // Hides the system's mouse pointer over the window: the game draws its own.
    static void HideSystemCursor();
    // Why the video system last failed, for the start-up log.
    static const char* LastError();

    // Headless only: which depths SetMode can have, so the fallback path can be exercised.
    static void SetHeadlessDepths(bool allow32, bool allow16);
    static unsigned PresentCount();
};
