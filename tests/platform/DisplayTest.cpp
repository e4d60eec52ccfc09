#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/GraphicsDevice.h"
#include "platform/MessageBox.h"
#include "platform/PixelFormat.h"
#include "platform/StillPicture.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowScaler.h"
#include "tests/support/TestPlatform.h"

namespace {

TEST(PixelFormats, MasksShiftsAndLosses) {
    PixelFormat f32 = MakePixelFormat32();
    EXPECT_EQ(f32.bitsPerPixel, 32);
    EXPECT_EQ(f32.redMask, 0x00FF0000u);
    EXPECT_EQ(f32.greenMask, 0x0000FF00u);
    EXPECT_EQ(f32.blueMask, 0x000000FFu);
    EXPECT_EQ(f32.redShift, 16);
    EXPECT_EQ(f32.greenShift, 8);
    EXPECT_EQ(f32.blueShift, 0);
    EXPECT_EQ(f32.redLoss + f32.greenLoss + f32.blueLoss, 0);
    // In memory: blue, green, red, unused.
    uint32_t pixel = f32.Pack(0x12, 0x34, 0x56);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&pixel);
    EXPECT_EQ(bytes[0], 0x56);
    EXPECT_EQ(bytes[1], 0x34);
    EXPECT_EQ(bytes[2], 0x12);

    PixelFormat f16 = MakePixelFormat16();
    EXPECT_EQ(f16.bitsPerPixel, 16);
    EXPECT_EQ(f16.redMask, 0xF800u);
    EXPECT_EQ(f16.greenMask, 0x07E0u);
    EXPECT_EQ(f16.blueMask, 0x001Fu);
    EXPECT_EQ(f16.redShift, 11);
    EXPECT_EQ(f16.greenShift, 5);
    EXPECT_EQ(f16.blueShift, 0);
    EXPECT_EQ(f16.redLoss, 3);
    EXPECT_EQ(f16.greenLoss, 2);
    EXPECT_EQ(f16.blueLoss, 3);
    EXPECT_EQ(f16.Pack(255, 255, 255), 0xFFFFu);
    EXPECT_EQ(f16.Pack(0x07, 0x03, 0xFF), 0x001Fu); // plain truncation drops the low bits
    EXPECT_EQ(f16.Pack(0x08, 0x04, 0x08), (1u << 11) | (1u << 5) | 1u);
}

TEST(HeadlessDisplay, BackSurfaceIsClearedInTheChosenFormat) {
    for (int bits : {32, 16}) {
        HeadlessPlatform platform(bits);
        ASSERT_TRUE(Display::HasScreen());
        PixelBuffer back = Display::BackSurface();
        EXPECT_EQ(back.width, 800);
        EXPECT_EQ(back.height, 600);
        EXPECT_EQ(back.pitch, 800 * bits / 8);
        EXPECT_EQ(Display::Format().bitsPerPixel, bits);
        EXPECT_EQ(platform.PixelAt(799, 599), 0u);
        EXPECT_EQ(Display::WindowHandle(), nullptr);
        unsigned before = Display::PresentCount();
        Display::Present();
        EXPECT_EQ(Display::PresentCount(), before + 1);
    }
}

TEST(HeadlessDisplay, FallsBackTo16BitsAndFailsWithTheFatalBoxWhenNeitherDepthExists) {
    HeadlessPlatform platform;
    Display::SetHeadlessDepths(false, true);
    ASSERT_TRUE(Display::SetBestMode());
    EXPECT_EQ(Display::Format().bitsPerPixel, 16);
    EXPECT_TRUE(platform.messageBoxes.empty());

    Display::SetHeadlessDepths(false, false);
    EXPECT_FALSE(Display::SetBestMode());
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].first, "Fatal Error!");
    EXPECT_EQ(platform.messageBoxes[0].second, "Couldn't find a compatible display mode");
}

TEST(MessageBoxes, HeadlessBoxWritesOneLineAndNeverBlocks) {
    Display::Create(false, true);
    testing::internal::CaptureStderr();
    ShowMessageBox("Uh-oh!", "Load of file: 'x.psd' failed!");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Uh-oh!: Load of file: 'x.psd' failed!\n");
    Display::Destroy();
}

TEST(MessageBoxes, WindowOnADriverWithoutDisplayWritesTheLineAtOnce) {
    // A window on the dummy video driver: it exists, but no box could ever be shown on it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_TRUE(Display::Create(true, false));
    testing::internal::CaptureStderr();
    ShowMessageBox("Sound Error", "Error: 'x.wav' : gone");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Sound Error: Error: 'x.wav' : gone\n");
    Display::Destroy();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

TEST(WindowDisplay, OnlyAChangedOrLostPictureIsShownAgain) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_TRUE(Display::Create(true, false));
    for (int bits : {32, 16}) {
        SCOPED_TRACE(bits);
        ASSERT_TRUE(Display::SetMode(bits));
        const unsigned shown = Display::PresentCount();
        Display::Present(); // a new mode is shown whatever it holds
        EXPECT_EQ(Display::PresentCount(), shown + 1);
        Display::Present();
        EXPECT_EQ(Display::PresentCount(), shown + 1);

        // The last byte of the picture: the whole of it is looked at.
        PixelBuffer back = Display::BackSurface();
        back.pixels[back.pitch * back.height - 1] ^= 0x01;
        Display::Present();
        EXPECT_EQ(Display::PresentCount(), shown + 2);

        // Input that comes while a still picture waits is left for the pump.
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_a;
        ASSERT_EQ(SDL_PushEvent(&key), 1);
        Display::Present();
        EXPECT_EQ(Display::PresentCount(), shown + 2);
        EXPECT_EQ(SDL_PeepEvents(&key, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1);

        // A window that was covered has lost its picture.
        SDL_Event exposed{};
        exposed.type = SDL_WINDOWEVENT;
        exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
        exposed.window.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(Display::WindowHandle()));
        ASSERT_EQ(SDL_PushEvent(&exposed), 1);
        Display::Present();
        EXPECT_EQ(Display::PresentCount(), shown + 3);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    Display::Destroy();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

// The dummy driver's windows have no renderer that scales: the display scales into the window itself.
TEST(WindowDisplay, ScalesIntoTheWindowBetweenBlackBarsAndRedrawsOnlyWhatChanged) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_TRUE(Display::Create(true, false));
    auto* window = static_cast<SDL_Window*>(Display::WindowHandle());
    struct Case {
        int bits, windowWidth, windowHeight;
        SDL_Rect picture; // where the picture lies; black around it
    } cases[] = {
        {32, 1280, 1024, {0, 32, 1280, 960}},
        {16, 1280, 1024, {0, 32, 1280, 960}},
        {32, 1366, 768, {171, 0, 1024, 768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.windowWidth << "x" << c.windowHeight);
        SDL_SetWindowSize(window, c.windowWidth, c.windowHeight);
        ASSERT_TRUE(Display::SetMode(c.bits));
        PixelBuffer back = Display::BackSurface();
        uint32_t seed = 3;
        for (int i = 0; i < back.pitch * back.height; ++i) {
            seed = seed * 1664525u + 1013904223u;
            back.pixels[i] = static_cast<uint8_t>(seed >> 24);
        }
        const SDL_Rect& p = c.picture;
        auto expectShown = [&] {
            SDL_Surface* surface = SDL_GetWindowSurface(window);
            ASSERT_NE(surface, nullptr);
            ASSERT_EQ(surface->w, c.windowWidth);
            ASSERT_EQ(surface->h, c.windowHeight);
            std::vector<uint32_t> picture(static_cast<size_t>(p.w) * p.h);
            WindowScaler scaler;
            scaler.Prepare(800, 600, c.bits, p.w, p.h);
            scaler.Scale(back.pixels, back.pitch, reinterpret_cast<uint8_t*>(picture.data()), p.w * 4,
                         PixelRect{0, 0, p.w, p.h});
            for (int y = 0; y < surface->h; ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                                    static_cast<size_t>(y) * surface->pitch);
                for (int x = 0; x < surface->w; ++x) {
                    const bool inside = x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h;
                    const uint32_t want =
                        inside ? picture[static_cast<size_t>(y - p.y) * p.w + (x - p.x)] : 0u;
                    ASSERT_EQ(row[x] & 0xFFFFFFu, want) << "at " << x << "," << y;
                }
            }
        };
        const unsigned shown = Display::PresentCount();
        Display::Present();
        EXPECT_EQ(Display::PresentCount(), shown + 1);
        expectShown();

        // Changes at the top-left corner, in the middle and along the right edge.
        const int bpp = c.bits / 8;
        back.pixels[0] ^= 0xFF;
        for (int y = 300; y < 310; ++y)
            for (int x = 350; x < 420; ++x)
                back.pixels[y * back.pitch + x * bpp] ^= 0x3C;
        for (int y = 500; y < 600; ++y)
            back.pixels[y * back.pitch + 799 * bpp] ^= 0x81;
        Display::Present();
        EXPECT_EQ(Display::PresentCount(), shown + 2);
        expectShown();

        // A window that lost its picture gets all of it again, bars included.
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        std::memset(surface->pixels, 0x7F, static_cast<size_t>(surface->pitch) * surface->h);
        SDL_Event exposed{};
        exposed.type = SDL_WINDOWEVENT;
        exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
        exposed.window.windowID = SDL_GetWindowID(window);
        ASSERT_EQ(SDL_PushEvent(&exposed), 1);
        Display::Present();
        EXPECT_EQ(Display::PresentCount(), shown + 3);
        expectShown();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    Display::Destroy();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

// A still frame is not compared at all: the window keeps its picture until it loses it.
TEST(WindowDisplay, AnUnchangedBackSurfaceIsNotLookedAtUnlessTheWindowLostItsPicture) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_TRUE(Display::Create(true, false));
    auto* window = static_cast<SDL_Window*>(Display::WindowHandle());
    ASSERT_TRUE(Display::SetMode(32));
    PixelBuffer back = Display::BackSurface();
    const unsigned shown = Display::PresentCount();
    // A new mode is shown even when told unchanged: the window has nothing yet.
    KeepShownPicture();
    Display::Present();
    EXPECT_EQ(Display::PresentCount(), shown + 1);

    // Told unchanged, a pixel that differs is not even looked for (the drawing side vouches for it).
    back.pixels[0] = 0xFF;
    KeepShownPicture();
    Display::Present();
    EXPECT_EQ(Display::PresentCount(), shown + 1);
    // The word holds for one present only.
    Display::Present();
    EXPECT_EQ(Display::PresentCount(), shown + 2);
    // A frame redrawn meanwhile (an inactive game draws without presenting) outweighs a later still one.
    back.pixels[0] = 0x00;
    BackSurfaceRedrawn();
    KeepShownPicture();
    Display::Present();
    EXPECT_EQ(Display::PresentCount(), shown + 3);

    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(window);
    ASSERT_EQ(SDL_PushEvent(&exposed), 1);
    KeepShownPicture();
    Display::Present();
    EXPECT_EQ(Display::PresentCount(), shown + 4);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    // A new back surface is never taken for the old one.
    const unsigned generation = BackSurfaceGeneration();
    ASSERT_TRUE(Display::SetMode(32));
    EXPECT_NE(BackSurfaceGeneration(), generation);
    KeepShownPicture();
    Display::Present();
    EXPECT_EQ(Display::PresentCount(), shown + 5);
    Display::Destroy();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

// Areas the drawing side says changed are all that is sent: nothing else is compared or shown, and
// what the window shows is kept right for the comparisons of later, untold presents.
TEST(WindowDisplay, ToldAreasAreSentAloneAndAddUpUntilThePresent) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_TRUE(Display::Create(true, false));
    auto* window = static_cast<SDL_Window*>(Display::WindowHandle());
    SDL_SetWindowSize(window, 1280, 1024);
    ASSERT_TRUE(Display::SetMode(32));
    PixelBuffer back = Display::BackSurface();
    uint32_t seed = 7;
    for (int i = 0; i < back.pitch * back.height; ++i) {
        seed = seed * 1664525u + 1013904223u;
        back.pixels[i] = static_cast<uint8_t>(seed >> 24);
    }
    const SDL_Rect p{0, 32, 1280, 960}; // where the picture lies in the window
    // Whether the window shows `picture` scaled.
    auto shows = [&](const std::vector<uint8_t>& picture) {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        std::vector<uint32_t> scaled(static_cast<size_t>(p.w) * p.h);
        WindowScaler scaler;
        scaler.Prepare(800, 600, 32, p.w, p.h);
        scaler.Scale(picture.data(), back.pitch, reinterpret_cast<uint8_t*>(scaled.data()), p.w * 4,
                     PixelRect{0, 0, p.w, p.h});
        for (int y = 0; y < p.h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y + p.y) * surface->pitch);
            for (int x = 0; x < p.w; ++x)
                if ((row[x] & 0xFFFFFFu) != scaled[static_cast<size_t>(y) * p.w + x]) return false;
        }
        return true;
    };
    auto picture = [&] { return std::vector<uint8_t>(back.pixels, back.pixels + back.pitch * back.height); };
    auto flip = [&](int x, int y) { back.pixels[y * back.pitch + x * 4] ^= 0x5A; };
    const unsigned shown = Display::PresentCount();
    Display::Present();
    EXPECT_EQ(Display::PresentCount(), shown + 1);

    // A change outside the told area is vouched away: not looked at, not shown.
    flip(100, 100);
    std::vector<uint8_t> told = picture();
    flip(600, 400);
    const PixelRect area{90, 90, 140, 130};
    BackSurfaceRedrawnIn(&area, 1);
    Display::Present();
    EXPECT_EQ(Display::PresentCount(), shown + 2);
    EXPECT_TRUE(shows(told));
    // Untold, the picture is compared again against what the window shows.
    Display::Present();
    EXPECT_EQ(Display::PresentCount(), shown + 3);
    EXPECT_TRUE(shows(picture()));

    // The areas of two frames drawn before one present are both sent.
    flip(10, 10);
    flip(700, 500);
    const PixelRect first{0, 0, 20, 20}, second{650, 450, 800, 600};
    BackSurfaceRedrawnIn(&first, 1);
    BackSurfaceRedrawnIn(&second, 1);
    Display::Present();
    EXPECT_EQ(Display::PresentCount(), shown + 4);
    EXPECT_TRUE(shows(picture()));
    Display::Present();
    EXPECT_EQ(Display::PresentCount(), shown + 4);

    // A whole redraw meanwhile outweighs the areas.
    flip(400, 300);
    BackSurfaceRedrawn();
    BackSurfaceRedrawnIn(&first, 1);
    Display::Present();
    EXPECT_EQ(Display::PresentCount(), shown + 5);
    EXPECT_TRUE(shows(picture()));
    Display::Destroy();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

// Without a graphics device no accelerated renderer is asked for (that would load a software GL).
TEST(GraphicsDevice, ARenderNodeACardOrAnNvidiaDeviceCount) {
    struct Case {
        std::vector<std::string> files;
        bool expected;
    } cases[] = {
        {{}, false},
        {{"dri/by-path/x"}, false},
        {{"dri/renderD128"}, true},
        {{"dri/card0"}, true},
        {{"nvidia0"}, true},
        {{"nvidiactl", "null"}, true},
        {{"fb0", "null", "tty0"}, false},
    };
    for (const Case& c : cases) {
        TempGameRoot root;
        std::string trace;
        for (const std::string& file : c.files) {
            root.WriteFile("dev/" + file, std::string());
            trace += file + " ";
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(HasGraphicsDevice(root.Root() + "/dev"), c.expected);
    }
    EXPECT_FALSE(HasGraphicsDevice("/no/such/folder"));
}

// The session bus search is cut short only while SDL starts: the game's own children (the browser
// it opens) see the environment as it was.
TEST(WindowDisplay, StartingLeavesTheSessionBusAddressAsItWas) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string before = saved ? saved : "";
    for (const char* address : {static_cast<const char*>(nullptr), "unix:path=/nowhere"}) {
        SCOPED_TRACE(address ? address : "none");
        if (address)
            setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        ASSERT_TRUE(Display::Create(true, false));
        const char* after = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        EXPECT_EQ(after ? std::string(after) : "none", address ? address : "none");
        Display::Destroy();
    }
    if (saved)
        setenv("DBUS_SESSION_BUS_ADDRESS", before.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

// Full screen covers the desktop whether or not a window manager is there to make it so; windowed
// is an 800 x 600 window in the middle either way.
TEST(WindowPlacement, FullScreenCoversTheDesktopWithOrWithoutAWindowManager) {
    const SDL_Rect desktop{1920, 0, 1280, 1024};
    struct Case {
        bool windowed, windowManager;
        int x, y, width, height;
        uint32_t flags;
    } cases[] = {
        {true, true, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, 0},
        {true, false, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, 0},
        {false, true, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
         SDL_WINDOW_FULLSCREEN_DESKTOP},
        {false, false, 1920, 0, 1280, 1024, SDL_WINDOW_BORDERLESS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.windowed ? "windowed" : "full screen") +
                     (c.windowManager ? ", window manager" : ", none"));
        const WindowPlacement place = PlaceWindow(c.windowed, c.windowManager, desktop);
        EXPECT_EQ(place.x, c.x);
        EXPECT_EQ(place.y, c.y);
        EXPECT_EQ(place.width, c.width);
        EXPECT_EQ(place.height, c.height);
        EXPECT_EQ(place.flags, c.flags);
    }
}

// The root names a check window that must name itself: a manager that died leaves the root's
// property naming a window that is gone, or since reused by another client.
TEST(WindowPlacement, AWindowManagerRunsOnlyWhenItsCheckWindowNamesItself) {
    const unsigned long root = 1, check = 7, other = 9;
    struct Case {
        const char* what;
        std::map<unsigned long, unsigned long> names;
        bool expected;
    } cases[] = {
        {"no property on the root", {}, false},
        {"check window names itself", {{root, check}, {check, check}}, true},
        {"check window gone", {{root, check}}, false},
        {"check window names another", {{root, check}, {check, other}, {other, other}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = [&](unsigned long window) -> unsigned long {
            const auto found = c.names.find(window);
            return found == c.names.end() ? 0 : found->second;
        };
        EXPECT_EQ(WindowManagerRuns(root, read), c.expected);
    }
}

// Made hidden to be placed first: the window must still come up shown, full screen or windowed.
TEST(WindowPlacement, TheWindowIsShownFullScreenOrWindowed) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    for (bool windowed : {false, true}) {
        SCOPED_TRACE(windowed ? "windowed" : "full screen");
        ASSERT_TRUE(Display::Create(windowed, false));
        auto* window = static_cast<SDL_Window*>(Display::WindowHandle());
        const uint32_t flags = SDL_GetWindowFlags(window);
        EXPECT_TRUE(flags & SDL_WINDOW_SHOWN);
        EXPECT_FALSE(flags & SDL_WINDOW_HIDDEN);
        EXPECT_EQ(flags & SDL_WINDOW_FULLSCREEN_DESKTOP,
                  windowed ? 0u : static_cast<uint32_t>(SDL_WINDOW_FULLSCREEN_DESKTOP));
        if (windowed) {
            int width = 0, height = 0;
            SDL_GetWindowSize(window, &width, &height);
            EXPECT_EQ(width, 800);
            EXPECT_EQ(height, 600);
        }
        Display::Destroy();
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
    UseManualClock(0xFFFFFFF0u);
    EXPECT_EQ(timeGetTime(), 0xFFFFFFF0u);
    AdvanceManualTime(0x20);
    EXPECT_EQ(timeGetTime(), 0x10u); // wraps like the 32-bit counter it stands for
    SetManualTime(500);
    EXPECT_EQ(timeGetTime(), 500u);
    UseRealClock();
    uint32_t a = timeGetTime();
    uint32_t b = timeGetTime();
    EXPECT_LE(b - a, 1000u);
}

} // namespace
