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

// How an animation advances each frame (PlayAnimationArt): looping, holding its last frame, holding
// both ends, or going back and forth with a hold at each end.
enum class AnimationPlayback : uint8_t { Loop, HoldLast, HoldEnds, PingPong };

// One numbered series of frames loaded into an animation: the printf-style pattern (after the row's
// folder), frame count, first number, alpha, delay and play order (empty: the plain order), read as
// JPEGs or .psd files; `symbol` is the symbol it shows, for machines that look animations up by symbol.
// The rest is how it plays and where it sits against its cell, for the machines that read them:
// `holdEndMs` is the hold at the last frame, `holdStartMs` at the first.
struct AnimationArt {
    const char* pattern = nullptr;
    int frames = 0;
    int firstNumber = 0;
    bool alpha = false;
    uint32_t delayMs = 0;
    std::span<const int> sequence = {};
    bool jpeg = false;
    int32_t symbol = 0;
    AnimationPlayback playback = AnimationPlayback::Loop;
    uint32_t holdEndMs = 0;
    uint32_t holdStartMs = 0;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
};

// One frame's advance of `animation` as its art says (FrameAnimation's Update, UpdateHoldLast,
// UpdateHoldEnds or UpdatePingPong).
void PlayAnimationArt(FrameAnimation& animation, const AnimationArt& art);

enum class LoadKind : uint8_t {
    Standard,           // the engine's pictures, fonts and sounds (LoadStandardSlotGraphics)
    SlotPictures,       // the engine's empty slots for `count` symbols
    Folder,             // the graphics folder the next names are read from
    Nothing,            // a progress value that loads nothing (it still takes its frame)
    ReelPlate,          // the reel plate, no alpha; a name ending in .jpg is read as a JPEG
    PayTablePages,      // one per pay-table page, no alpha: pattern `name` (Payglass\PayglassN.psd when
                        // none) filled with N from 1; a name ending in .jpg is read as a JPEG
    LineBetOverlays,    // the left and right line-bet overlays, with alpha
    Symbols,            // one picture per symbol from `names`, with `alpha` (or `alphas`, one per name)
    Paylines,           // the payline and cursor art: `count` -1 the machine's choice (UsesLongPaylineArt),
                        // 0 the short art, 1 the long
    ForgetWinBoxes,     // the engine's win-box frames let go
    NewWinBoxes,        // the engine's win-box frames made new and empty
    AllocateAnimations, // `count` empty frames for each animation of set `set`, from `art`
    AllocateLogo,       // `count` empty logo frames
    Animations,         // animations [first, first + count) of set `set` from `art`, after `name`
    Logo,               // the logo's frames: pattern `name`, first number `first`, `alpha`, delay `delayMs`,
                        // JPEGs when `jpeg`
    Picture,            // a picture of the machine's own (the row's `picture`), `name`, `alpha`
    Pictures,           // pictures of the machine's own (the row's `pictures`), one per name of `names`
                        // (a null name is skipped), with `alpha` or `alphas`
    Own,                // a step with logic of its own (the row's `own`)
};

// What one row does: one of the kinds above and the values it reads.
struct LoadArt {
    LoadKind kind = LoadKind::Own;
    const char* name = nullptr;
    const char* name2 = nullptr;
    std::span<const char* const> names = {};
    std::span<const AnimationArt> art = {};
    std::span<const bool> alphas = {};
    int32_t count = 0;
    int32_t first = 0;
    uint32_t delayMs = 0;
    bool alpha = false;
    bool jpeg = false;
    uint8_t set = 0;
};

// The animation of `set` whose art shows `symbol` (AnimationArt::symbol); null when none does. Defined
// where FrameAnimation is complete: indexing a span of it here is an error to clang.
FrameAnimation* AnimationShowing(std::span<const AnimationArt> art, std::span<FrameAnimation> set,
                                 int32_t symbol);

// The row builders a plan is written with.
namespace Plan {
constexpr LoadArt Standard() {
    return {.kind = LoadKind::Standard};
}
constexpr LoadArt SlotPictures(int32_t symbols) {
    return {.kind = LoadKind::SlotPictures, .count = symbols};
}
constexpr LoadArt Nothing() {
    return {.kind = LoadKind::Nothing};
}
constexpr LoadArt Folder(const char* folder) {
    return {.kind = LoadKind::Folder, .name = folder};
}
constexpr LoadArt ReelPlate(const char* name) {
    return {.kind = LoadKind::ReelPlate, .name = name};
}
constexpr LoadArt PayTablePages(const char* pattern = nullptr) {
    return {.kind = LoadKind::PayTablePages, .name = pattern};
}
constexpr LoadArt LineBetOverlays(const char* left, const char* right) {
    return {.kind = LoadKind::LineBetOverlays, .name = left, .name2 = right};
}
constexpr LoadArt Symbols(std::span<const char* const> files, bool alpha) {
    return {.kind = LoadKind::Symbols, .names = files, .alpha = alpha};
}
constexpr LoadArt Symbols(std::span<const char* const> files, std::span<const bool> alphas) {
    return {.kind = LoadKind::Symbols, .names = files, .alphas = alphas};
}
// An array of alphas is read as one per symbol (it would otherwise turn into a single `true`).
template <std::size_t N>
constexpr LoadArt Symbols(std::span<const char* const> files, const bool (&alphas)[N]) {
    return Symbols(files, std::span<const bool>(alphas));
}
constexpr LoadArt Paylines() {
    return {.kind = LoadKind::Paylines, .count = -1};
}
constexpr LoadArt Paylines(bool longArt) {
    return {.kind = LoadKind::Paylines, .count = longArt ? 1 : 0};
}
constexpr LoadArt ForgetWinBoxes() {
    return {.kind = LoadKind::ForgetWinBoxes};
}
constexpr LoadArt NewWinBoxes() {
    return {.kind = LoadKind::NewWinBoxes};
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
constexpr LoadArt Logo(const char* pattern, int32_t firstNumber, bool alpha, uint32_t delayMs,
                       bool jpeg = false) {
    return {.kind = LoadKind::Logo,
            .name = pattern,
            .first = firstNumber,
            .delayMs = delayMs,
            .alpha = alpha,
            .jpeg = jpeg};
}
} // namespace Plan

// One row of a machine's plan: its progress value and what it does. A Picture row names the
// machine's own picture member, a Pictures row a list of its pictures (Each names an array member), an
// Own row the machine's step (handed the progress value).
template <class Machine> struct LoadRow {
    using Step = void (Machine::*)(int32_t progress);
    using PictureSlot = Owned<ZandorSurface> Machine::*;
    using PictureList = std::span<Owned<ZandorSurface>> (*)(Machine&);

    constexpr LoadRow(int32_t progress, LoadArt art) : progress(progress), art(art) {}
    constexpr LoadRow(int32_t progress, Step own) : progress(progress), own(own) {}
    constexpr LoadRow(int32_t progress, PictureSlot picture, const char* name, bool alpha)
        : progress(progress), art{.kind = LoadKind::Picture, .name = name, .alpha = alpha}, picture(picture) {
    }
    constexpr LoadRow(int32_t progress, PictureList pictures, std::span<const char* const> names, bool alpha)
        : progress(progress), art{.kind = LoadKind::Pictures, .names = names, .alpha = alpha},
          pictures(pictures) {}
    constexpr LoadRow(int32_t progress, PictureList pictures, std::span<const char* const> names,
                      std::span<const bool> alphas)
        : progress(progress), art{.kind = LoadKind::Pictures, .names = names, .alphas = alphas},
          pictures(pictures) {}
    template <std::size_t N>
    constexpr LoadRow(int32_t progress, PictureList pictures, std::span<const char* const> names,
                      const bool (&alphas)[N])
        : LoadRow(progress, pictures, names, std::span<const bool>(alphas)) {}

    // A Pictures row over the array member `Member` (a C array or std::array of pictures).
    template <auto Member, class Alpha>
    static constexpr LoadRow Each(int32_t progress, std::span<const char* const> names, const Alpha& alpha) {
        return {progress, [](Machine& machine) { return std::span<Owned<ZandorSurface>>(machine.*Member); },
                names, alpha};
    }

    int32_t progress;
    LoadArt art;
    Step own = nullptr;
    PictureSlot picture = nullptr;
    PictureList pictures = nullptr;
};
