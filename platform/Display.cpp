#include "platform/Display.h"

#include <SDL.h>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/DrawingSkip.h"
#include "platform/GraphicsDevice.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/StillPicture.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowScaler.h"

namespace {
struct DisplayState {
    bool created = false;
    bool headless = true;
    bool windowed = false;
    bool windowExists = false;
    bool sdlVideo = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // Without a renderer the picture is scaled into the window's own surface here, only where it
    // changed: cheaper than a software GL scaling and sending the whole window for each picture.
    bool ownScaling = false;
    SDL_Surface* surface = nullptr;
    int surfaceWidth = 0, surfaceHeight = 0;
    Letterbox box;
    WindowScaler scaler;
    // The scaled picture when the window's pixels are not 0x00RRGGBB: converted into them per area.
    std::vector<uint32_t> scaled;
    PixelFormat format;
    std::vector<uint8_t> back;
    int pitch = 0;
    bool allow32 = true;
    bool allow16 = true;
    unsigned presents = 0;
    bool drawingSkipped = false;
    // What the window shows now: a back surface equal to it is not uploaded and presented again.
    std::vector<uint8_t> shown;
    // Set by the drawing side when its frames left the back surface as it was at the last present
    // outside the areas in `changedSincePresent` (none: a still picture), so that a still picture
    // costs no comparison at all and a changed area no more than itself.
    bool backKnown = false;
    std::vector<PixelRect> changedSincePresent;
    bool redrawnSincePresent = false;
    // Whether the window holds the back surface as it was at the last present.
    bool backShown = false;
    unsigned backGeneration = 0;
    // Set when the window may have lost its picture (exposed, restored, resized) or has none yet.
    bool showNext = true;
    // Pacing of the passes whose present is skipped, at the display's own rate.
    std::chrono::steady_clock::duration frameTime = std::chrono::microseconds(16667);
    std::chrono::steady_clock::time_point lastPresent;
    // The last picture shown: a window surface has no vertical sync, so new pictures are paced here.
    std::chrono::steady_clock::time_point lastShown;
};
DisplayState state;

int SDLCALL WatchWindowEvents(void*, SDL_Event* event) {
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
        state.showNext = true;
    } else if (event->type == SDL_WINDOWEVENT) {
        switch (event->window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            state.showNext = true;
            break;
        default:
            break;
        }
    }
    return 1;
}

// A still picture is not shown again, so nothing waits for the display's refresh: wait its frame
// time here instead, waking early for input so it is taken as soon as it comes.
void WaitUntil(std::chrono::steady_clock::time_point due) {
    using namespace std::chrono;
    const steady_clock::time_point now = steady_clock::now();
    if (due > now) {
        const auto wait = duration_cast<milliseconds>(due - now + microseconds(999));
        SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
    }
}

void WaitFrameTime() {
    WaitUntil(state.lastPresent + state.frameTime);
    state.lastPresent = std::chrono::steady_clock::now();
}

// True when the renderer rasterizes in software, through SDL's own renderer or a GL without a
// GPU behind it (the renderer's flags do not tell the latter).
bool RendersInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned kGlRenderer = 0x1F01;
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "software", "swrast"})
        if (SDL_strcasestr(name, software)) return true;
    return false;
}

// Whether a name in the folder starts with one of the prefixes.
bool FolderHoldsPrefix(const std::string& folder, std::initializer_list<const char*> prefixes) {
    DIR* directory = opendir(folder.c_str());
    if (!directory) return false;
    bool found = false;
    while (const dirent* entry = readdir(directory)) {
        for (const char* prefix : prefixes)
            if (std::strncmp(entry->d_name, prefix, std::strlen(prefix)) == 0) found = true;
        if (found) break;
    }
    closedir(directory);
    return found;
}

// Takes the window's surface for scaling into; a new or resized one has no picture yet.
bool TakeWindowSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(state.window);
    if (!surface || surface->w <= 0 || surface->h <= 0) return false;
    if (surface != state.surface || surface->w != state.surfaceWidth || surface->h != state.surfaceHeight) {
        state.surface = surface;
        state.surfaceWidth = surface->w;
        state.surfaceHeight = surface->h;
        state.box = ComputeLetterbox(kScreenWidth, kScreenHeight, surface->w, surface->h);
        state.showNext = true;
    }
    if (state.scaler.Width() != state.box.w || state.scaler.Height() != state.box.h || state.showNext)
        state.scaler.Prepare(kScreenWidth, kScreenHeight, state.format.bitsPerPixel, state.box.w,
                             state.box.h);
    return true;
}

// Scales one area of the back surface into the window surface; false when it cannot be written.
bool ScaleIntoWindow(const PixelRect& area) {
    SDL_Surface* surface = state.surface;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    uint8_t* picture = static_cast<uint8_t*>(surface->pixels) +
                       static_cast<size_t>(state.box.y) * surface->pitch +
                       static_cast<size_t>(state.box.x) * surface->format->BytesPerPixel;
    bool ok = true;
    if (surface->format->format == SDL_PIXELFORMAT_RGB888) {
        state.scaler.Scale(state.back.data(), state.pitch, picture, surface->pitch, area);
    } else {
        const int pitch = state.box.w * 4;
        state.scaled.resize(static_cast<size_t>(state.box.w) * state.box.h);
        auto* scaled = reinterpret_cast<uint8_t*>(state.scaled.data());
        state.scaler.Scale(state.back.data(), state.pitch, scaled, pitch, area);
        ok = SDL_ConvertPixels(area.x1 - area.x0, area.y1 - area.y0, SDL_PIXELFORMAT_RGB888,
                               scaled + static_cast<size_t>(area.y0) * pitch +
                                   static_cast<size_t>(area.x0) * 4,
                               pitch, surface->format->format,
                               picture + static_cast<size_t>(area.y0) * surface->pitch +
                                   static_cast<size_t>(area.x0) * surface->format->BytesPerPixel,
                               surface->pitch) == 0;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return ok;
}

// Blackens the window around the picture; the picture itself is scaled in whole after, so filling
// it too would only write a full window of pixels twice.
void FillBars() {
    const int width = state.surface->w, height = state.surface->h;
    const Letterbox& box = state.box;
    const SDL_Rect bars[] = {{0, 0, width, box.y},
                             {0, box.y + box.h, width, height - box.y - box.h},
                             {0, box.y, box.x, box.h},
                             {box.x + box.w, box.y, width - box.x - box.w, box.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0)
            SDL_FillRect(state.surface, &bar, SDL_MapRGB(state.surface->format, 0, 0, 0));
}

// Copies areas of the back surface into the copy of what the window shows.
void NoteShown(const std::vector<PixelRect>& areas) {
    const int bytes = state.format.BytesPerPixel();
    for (const PixelRect& area : areas)
        for (int y = area.y0; y < area.y1; ++y) {
            const size_t at = static_cast<size_t>(y) * state.pitch + static_cast<size_t>(area.x0) * bytes;
            std::memcpy(&state.shown[at], &state.back[at], static_cast<size_t>(area.x1 - area.x0) * bytes);
        }
}

// Whether the drawing side told which areas changed since the last present, which the window shows
// as it was then.
bool ChangedAreasKnown() {
    return state.backKnown && state.backShown && !state.showNext && state.shown.size() == state.back.size();
}

// Shows the back surface in the window surface: all of it with the bars when the window lost its
// picture, else only the areas that changed since the last one shown.
void PresentOwnScaling() {
    if (ChangedAreasKnown() && state.changedSincePresent.empty()) {
        WaitFrameTime();
        return;
    }
    bool whole = state.showNext || state.shown.size() != state.back.size();
    std::vector<PixelRect> changed;
    if (!whole) {
        changed = ChangedAreasKnown()
                      ? state.changedSincePresent
                      : FindChangedAreas(state.shown.data(), state.back.data(), kScreenWidth, kScreenHeight,
                                         state.pitch, state.format.BytesPerPixel());
        if (changed.empty()) {
            state.backShown = true;
            WaitFrameTime();
            return;
        }
    }
    state.backShown = false;
    WaitUntil(state.lastShown + state.frameTime);
    // Taken after the wait: the window may have been resized or exposed meanwhile.
    if (!TakeWindowSurface()) {
        state.lastPresent = std::chrono::steady_clock::now();
        return;
    }
    if (state.showNext || state.shown.size() != state.back.size()) {
        whole = true;
        changed.assign(1, PixelRect{0, 0, kScreenWidth, kScreenHeight});
        FillBars();
        state.shown = state.back;
    }
    if (!whole) NoteShown(changed);
    std::vector<SDL_Rect> sent;
    for (const PixelRect& area : changed) {
        const PixelRect scaled = state.scaler.Affected(area);
        if (scaled.Empty()) continue;
        if (!ScaleIntoWindow(scaled)) {
            // Tried again whole at the next pass.
            state.shown.clear();
            WaitFrameTime();
            return;
        }
        sent.push_back(SDL_Rect{state.box.x + scaled.x0, state.box.y + scaled.y0, scaled.x1 - scaled.x0,
                                scaled.y1 - scaled.y0});
    }
    if (whole)
        SDL_UpdateWindowSurface(state.window);
    else
        SDL_UpdateWindowSurfaceRects(state.window, sent.data(), static_cast<int>(sent.size()));
    state.showNext = false;
    state.backShown = true;
    ++state.presents;
    state.lastShown = state.lastPresent = std::chrono::steady_clock::now();
}

SDL_Window* CreateWindow(const WindowPlacement& place) {
    return SDL_CreateWindow("Vantaro", place.x, place.y, place.width, place.height,
                            place.flags | SDL_WINDOW_HIDDEN);
}

// SDL looks for the session bus as it starts. Where none is set up, libdbus would start a
// dbus-launch to find one on the X display (a process forked for every start, or a bus daemon left
// behind), only for SDL's screensaver and input-method calls that have no one to reach there. The
// search is cut short, and the environment is as it was for the processes the game starts later.
bool StartVideo() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const bool noBus = !std::getenv("DBUS_SESSION_BUS_ADDRESS") &&
                       !(runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0);
    if (noBus) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (noBus) unsetenv("DBUS_SESSION_BUS_ADDRESS");
    return started;
}

void FreeWindowObjects() {
    if (state.window) SDL_DelEventWatch(WatchWindowEvents, nullptr);
    if (state.texture) SDL_DestroyTexture(state.texture);
    if (state.renderer) SDL_DestroyRenderer(state.renderer);
    if (state.window) SDL_DestroyWindow(state.window);
    state.texture = nullptr;
    state.renderer = nullptr;
    state.window = nullptr;
    state.surface = nullptr;
    state.ownScaling = false;
}
} // namespace

bool Display::Create(bool windowed, bool headless) {
    Destroy();
    state.headless = headless;
    state.windowed = windowed;
    if (!headless) {
        if (!StartVideo()) return false;
        state.sdlVideo = true;
        // Made hidden, and shown once placed. On X11, SDL's full screen is the window manager's doing:
        // with none (a bare X server) the window keeps its 800 x 600 while SDL believes it covers the
        // desktop, after waiting 100 ms for a change that never comes. There the window is made over
        // the whole desktop itself.
        SDL_Rect desktop{0, 0, kScreenWidth, kScreenHeight};
        SDL_GetDisplayBounds(0, &desktop);
        state.window = CreateWindow(PlaceWindow(windowed, true, desktop));
        if (state.window && !windowed && !WindowManagerRuns(state.window)) {
            SDL_DestroyWindow(state.window);
            state.window = CreateWindow(PlaceWindow(windowed, false, desktop));
        }
        if (state.window) SDL_ShowWindow(state.window);
        if (!state.window) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            state.sdlVideo = false;
            return false;
        }
        // Without a graphics device the renderer would be a software GL, loaded only to be given up.
        if (HasGraphicsDevice("/dev"))
            state.renderer = SDL_CreateRenderer(state.window, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!state.renderer || RendersInSoftware(state.renderer)) {
            if (state.renderer) SDL_DestroyRenderer(state.renderer);
            state.renderer = nullptr;
            // The window's own image (shared memory on X11), not a texture drawn by a renderer.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            state.ownScaling = SDL_GetWindowSurface(state.window) != nullptr;
            SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        }
        if (!state.ownScaling && !state.renderer)
            state.renderer = SDL_CreateRenderer(state.window, -1, SDL_RENDERER_SOFTWARE);
        if (!state.ownScaling && !state.renderer) {
            FreeWindowObjects();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            state.sdlVideo = false;
            return false;
        }
        if (state.renderer) {
            // Letter-boxes the picture on the desktop mode and maps mouse positions back into it.
            SDL_RenderSetLogicalSize(state.renderer, kScreenWidth, kScreenHeight);
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        }
        SDL_StartTextInput();
        SDL_DisplayMode mode;
        if (SDL_GetWindowDisplayMode(state.window, &mode) == 0 && mode.refresh_rate > 0)
            state.frameTime = std::chrono::microseconds(1000000 / mode.refresh_rate);
        SDL_AddEventWatch(WatchWindowEvents, nullptr);
    }
    state.created = true;
    state.windowExists = true;
    GetInputRecord().windowActive = 1;
    return true;
}

void Display::Destroy() {
    FreeWindowObjects();
    if (state.sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    bool allow32 = state.allow32, allow16 = state.allow16;
    const unsigned generation = state.backGeneration;
    state = DisplayState{};
    state.allow32 = allow32;
    state.allow16 = allow16;
    // A later back surface is never taken for this one.
    state.backGeneration = generation + 1;
}

bool Display::SetMode(int bitsPerPixel) {
    if (!state.created) return false;
    PixelFormat format;
    if (bitsPerPixel == 32) {
        if (state.headless && !state.allow32) return false;
        format = MakePixelFormat32();
    } else if (bitsPerPixel == 16) {
        if (state.headless && !state.allow16) return false;
        format = MakePixelFormat16();
    } else {
        return false;
    }
    if (state.renderer) {
        Uint32 sdlFormat = bitsPerPixel == 32 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGB565;
        SDL_Texture* texture = SDL_CreateTexture(state.renderer, sdlFormat, SDL_TEXTUREACCESS_STREAMING,
                                                 kScreenWidth, kScreenHeight);
        if (!texture) return false;
        if (state.texture) SDL_DestroyTexture(state.texture);
        state.texture = texture;
    }
    state.format = format;
    state.pitch = kScreenWidth * format.BytesPerPixel();
    state.back.assign(static_cast<size_t>(state.pitch) * kScreenHeight, 0);
    state.shown.clear();
    state.showNext = true;
    state.backKnown = false;
    state.changedSincePresent.clear();
    state.backShown = false;
    ++state.backGeneration;
    return true;
}

bool Display::SetBestMode() {
    if (SetMode(32) || SetMode(16)) return true;
    ShowMessageBox("Fatal Error!", "Couldn't find a compatible display mode");
    return false;
}

bool Display::HasScreen() {
    return !state.back.empty();
}

const PixelFormat& Display::Format() {
    return state.format;
}

PixelBuffer Display::BackSurface() {
    if (state.back.empty() || state.drawingSkipped) return {};
    return PixelBuffer{state.back.data(), kScreenWidth, kScreenHeight, state.pitch};
}

// Counts the frames shown: every call without a window, only the changed pictures with one.
void Display::Present() {
    // Consumed by this present whichever way it goes.
    struct Consume {
        ~Consume() {
            state.backKnown = state.redrawnSincePresent = false;
            state.changedSincePresent.clear();
        }
    } consume;
    if (state.ownScaling && state.window && !state.back.empty()) {
        PresentOwnScaling();
        return;
    }
    if (!state.renderer || !state.texture || state.back.empty()) {
        ++state.presents;
        return;
    }
    if (ChangedAreasKnown()) {
        if (state.changedSincePresent.empty()) {
            WaitFrameTime();
            return;
        }
        NoteShown(state.changedSincePresent);
        const int bytes = state.format.BytesPerPixel();
        for (const PixelRect& area : state.changedSincePresent) {
            const SDL_Rect rect{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
            SDL_UpdateTexture(state.texture, &rect,
                              &state.back[static_cast<size_t>(area.y0) * state.pitch +
                                          static_cast<size_t>(area.x0) * bytes],
                              state.pitch);
        }
    } else {
        // Most passes redraw the very same picture; comparing it costs far less than uploading,
        // scaling and presenting it.
        if (!state.showNext && state.shown.size() == state.back.size() &&
            std::memcmp(state.shown.data(), state.back.data(), state.back.size()) == 0) {
            state.backShown = true;
            WaitFrameTime();
            return;
        }
        state.shown = state.back;
        SDL_UpdateTexture(state.texture, nullptr, state.back.data(), state.pitch);
    }
    state.showNext = false;
    state.backShown = true;
    ++state.presents;
    SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
    SDL_RenderClear(state.renderer);
    SDL_RenderCopy(state.renderer, state.texture, nullptr, nullptr);
    SDL_RenderPresent(state.renderer);
    state.lastPresent = std::chrono::steady_clock::now();
}

void KeepShownPicture() {
    if (!state.redrawnSincePresent) state.backKnown = true;
}

void BackSurfaceRedrawnIn(const PixelRect* areas, size_t count) {
    if (state.redrawnSincePresent) return;
    // Areas of many frames kept apart would cost more than comparing the picture once.
    constexpr size_t kMostAreas = 32;
    const PixelRect screen{0, 0, kScreenWidth, kScreenHeight};
    for (size_t i = 0; i < count; ++i) {
        const PixelRect area{std::max(areas[i].x0, screen.x0), std::max(areas[i].y0, screen.y0),
                             std::min(areas[i].x1, screen.x1), std::min(areas[i].y1, screen.y1)};
        if (!area.Empty()) state.changedSincePresent.push_back(area);
    }
    if (state.changedSincePresent.size() > kMostAreas) {
        BackSurfaceRedrawn();
        return;
    }
    state.backKnown = true;
}

void BackSurfaceRedrawn() {
    state.redrawnSincePresent = true;
    state.backKnown = false;
    state.changedSincePresent.clear();
}

unsigned BackSurfaceGeneration() {
    return state.backGeneration;
}

bool HasGraphicsDevice(const std::string& devices) {
    return FolderHoldsPrefix(devices + "/dri", {"renderD", "card"}) || FolderHoldsPrefix(devices, {"nvidia"});
}

WindowPlacement PlaceWindow(bool windowed, bool windowManagerRuns, const SDL_Rect& desktop) {
    if (windowed) return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth, kScreenHeight, 0};
    if (windowManagerRuns)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth, kScreenHeight,
                SDL_WINDOW_FULLSCREEN_DESKTOP};
    return {desktop.x, desktop.y, desktop.w, desktop.h, SDL_WINDOW_BORDERLESS};
}

void SetDrawingSkipped(bool skipped) {
    state.drawingSkipped = skipped && state.headless;
}

bool Display::IsHeadless() {
    return state.headless;
}

bool Display::IsWindowed() {
    return state.windowed;
}

void Display::HideSystemCursor() {
    SDL_ShowCursor(SDL_DISABLE);
}

const char* Display::LastError() {
    return SDL_GetError();
}

bool Display::WindowExists() {
    return state.windowExists;
}

void Display::DestroyWindow() {
    FreeWindowObjects();
    state.windowExists = false;
}

void* Display::WindowHandle() {
    return state.window;
}

void Display::SetHeadlessDepths(bool allow32, bool allow16) {
    state.allow32 = allow32;
    state.allow16 = allow16;
}

unsigned Display::PresentCount() {
    return state.presents;
}
