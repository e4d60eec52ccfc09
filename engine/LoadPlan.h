#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

class FrameAnimation;
class ZandorSurface;
template <typename T> class Owned;

// A machine's picture loading, written as a table the engine's loader runs (RunLoadPlan in
// FiveReelSlotGameClass). Each LoadGraphics call runs the rows of the current progress value, in
// order; progress then takes the next row's value (or the plan's end after the last row), unless a
// row of the machine's own set it. A progress value no row has goes on to the next row's.

// One numbered series of frames loaded into an animation: the printf-style pattern (after the row's
// folder), frame count, first number, alpha, delay and play order (empty: the plain order), read as
// JPEGs or .psd files; `symbol` is the symbol it shows, for machines that look animations up by symbol.
struct AnimationArt {
    const char* pattern = nullptr;
    int frames = 0;
    int firstNumber = 0;
    bool alpha = false;
    uint32_t delayMs = 0;
    std::span<const int> sequence = {};
    bool jpeg = false;
    int32_t symbol = 0;
};

enum class LoadKind : uint8_t {
    Standard,           // the engine's pictures, fonts and sounds (LoadStandardSlotGraphics)
    SlotPictures,       // the engine's empty slots for `count` symbols
    Folder,             // the graphics folder the next names are read from
    ReelPlate,          // the reel plate, no alpha; a name ending in .jpg is read as a JPEG
    PayTablePages,      // Payglass\PayglassN.psd, N from 1, one per pay-table page, no alpha
    LineBetOverlays,    // the left and right line-bet overlays, with alpha
    Symbols,            // one picture per symbol from `names`, with or without alpha
    Paylines,           // the payline and cursor art (LoadPaylineAndCursorPictures)
    AllocateAnimations, // `count` empty frames for each animation of set `set`, from `art`
    AllocateLogo,       // `count` empty logo frames
    Animations,         // animations [first, first + count) of set `set` from `art`, after `name`
    Logo,               // the logo's frames: pattern `name`, first number `first`, `alpha`, delay `delayMs`
    Picture,            // a picture of the machine's own (the row's `picture`), `name`, `alpha`
    Own,                // a step with logic of its own (the row's `own`)
};

// What one row does: one of the kinds above and the values it reads.
struct LoadArt {
    LoadKind kind = LoadKind::Own;
    const char* name = nullptr;
    const char* name2 = nullptr;
    std::span<const char* const> names = {};
    std::span<const AnimationArt> art = {};
    int32_t count = 0;
    int32_t first = 0;
    uint32_t delayMs = 0;
    bool alpha = false;
    uint8_t set = 0;
};

// The animation of `set` whose art shows `symbol` (AnimationArt::symbol); null when none does.
inline FrameAnimation* AnimationShowing(std::span<const AnimationArt> art, std::span<FrameAnimation> set,
                                        int32_t symbol) {
    for (std::size_t i = 0; i < art.size() && i < set.size(); ++i)
        if (art[i].symbol == symbol) return &set[i];
    return nullptr;
}

// The row builders a plan is written with.
namespace Plan {
constexpr LoadArt Standard() {
    return {.kind = LoadKind::Standard};
}
constexpr LoadArt SlotPictures(int32_t symbols) {
    return {.kind = LoadKind::SlotPictures, .count = symbols};
}
constexpr LoadArt Folder(const char* folder) {
    return {.kind = LoadKind::Folder, .name = folder};
}
constexpr LoadArt ReelPlate(const char* name) {
    return {.kind = LoadKind::ReelPlate, .name = name};
}
constexpr LoadArt PayTablePages() {
    return {.kind = LoadKind::PayTablePages};
}
constexpr LoadArt LineBetOverlays(const char* left, const char* right) {
    return {.kind = LoadKind::LineBetOverlays, .name = left, .name2 = right};
}
constexpr LoadArt Symbols(std::span<const char* const> files, bool alpha) {
    return {.kind = LoadKind::Symbols, .names = files, .alpha = alpha};
}
constexpr LoadArt Paylines() {
    return {.kind = LoadKind::Paylines};
}
constexpr LoadArt AllocateAnimations(std::span<const AnimationArt> art, uint8_t set = 0) {
    return {.kind = LoadKind::AllocateAnimations, .art = art, .set = set};
}
constexpr LoadArt AllocateLogo(int32_t frames) {
    return {.kind = LoadKind::AllocateLogo, .count = frames};
}
// Animations first .. first + count - 1 of the set, each from folder + its pattern.
constexpr LoadArt Animations(const char* folder, std::span<const AnimationArt> art, int32_t first,
                             int32_t count, uint8_t set = 0) {
    return {
        .kind = LoadKind::Animations, .name = folder, .art = art, .count = count, .first = first, .set = set};
}
constexpr LoadArt Logo(const char* pattern, int32_t firstNumber, bool alpha, uint32_t delayMs) {
    return {
        .kind = LoadKind::Logo, .name = pattern, .first = firstNumber, .delayMs = delayMs, .alpha = alpha};
}
} // namespace Plan

// One row of a machine's plan: its progress value and what it does. A Picture row names the
// machine's own picture member, an Own row the machine's step (handed the progress value).
template <class Machine> struct LoadRow {
    using Step = void (Machine::*)(int32_t progress);
    using PictureSlot = Owned<ZandorSurface> Machine::*;

    constexpr LoadRow(int32_t progress, LoadArt art) : progress(progress), art(art) {}
    constexpr LoadRow(int32_t progress, Step own) : progress(progress), own(own) {}
    constexpr LoadRow(int32_t progress, PictureSlot picture, const char* name, bool alpha)
        : progress(progress), art{.kind = LoadKind::Picture, .name = name, .alpha = alpha}, picture(picture) {
    }

    int32_t progress;
    LoadArt art;
    Step own = nullptr;
    PictureSlot picture = nullptr;
};
