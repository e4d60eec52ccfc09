/*
 * Carries out a machine's load plan. RunLoadArt handles one step per kind: standard graphics, the
 * folder, named pictures, win-box frames, and frame animations allocated or loaded into the sets
 * registered in plannedAnimationSets. Pictures loaded through RunLoadPicture are listed once in
 * plannedPictures, so that UnloadPlannedGraphics can reset them along with the standard graphics,
 * the logo and every planned animation. Picture, Pictures and Own steps do nothing in RunLoadArt.
 */
#include <cstdio>
#include <string>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/LoadPlan.h"
#include "engine/NumberedPictures.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSurface.h"

namespace {

// The match is case-sensitive, so ".JPG" loads through the folder path; names shorter than four
// characters never match.
bool EndsInJpg(const char* name) {
    const std::string text(name);
    return text.size() >= 4 && text.compare(text.size() - 4, 4, ".jpg") == 0;
}

} // namespace

// Each picture i gets the pattern filled with first + i, so "Box%d.psd" with first 1 gives
// Box1.psd, Box2.psd and so on; names are cut at 159 characters and missing surfaces are created.
void LoadNumberedPictures(std::span<Owned<ZandorSurface>> pictures, const char* pattern, int32_t first,
                          bool alpha) {
    char name[160];
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        std::snprintf(name, sizeof name, pattern, first + static_cast<int32_t>(i));
        MakeIfEmpty(pictures[i])->LoadFromFolder(name, alpha);
    }
}

// art[i] describes set[i] by position; returns the first match, or nullptr when none lies within
// both spans.
FrameAnimation* AnimationShowing(std::span<const AnimationArt> art, std::span<FrameAnimation> set,
                                 int32_t symbol) {
    for (std::size_t i = 0; i < art.size() && i < set.size(); ++i)
        if (art[i].symbol == symbol) return &set[i];
    return nullptr;
}

// holdEndMs and holdStartMs are read only by the hold and ping-pong kinds; Loop ignores them.
void PlayAnimationArt(FrameAnimation& animation, const AnimationArt& art) {
    switch (art.playback) {
    case AnimationPlayback::Loop:
        animation.Update();
        break;
    case AnimationPlayback::HoldLast:
        animation.UpdateHoldLast(art.holdEndMs);
        break;
    case AnimationPlayback::HoldEnds:
        animation.UpdateHoldEnds(art.holdEndMs, art.holdStartMs);
        break;
    case AnimationPlayback::PingPong:
        animation.UpdatePingPong(art.holdEndMs, art.holdStartMs);
        break;
    }
}

// A .jpg name is loaded with the graphics folder prefixed and ignores alpha; any other name is
// loaded from the folder with alpha.
void FiveReelSlotGameClass::LoadFolderPicture(Owned<ZandorSurface>& picture, const char* name, bool alpha) {
    if (EndsInJpg(name))
        MakeIfEmpty(picture)->LoadJpeg(GetGraphicsFolder() + name);
    else
        MakeIfEmpty(picture)->LoadFromFolder(name, alpha);
}

// The surface's address is kept, so it must stay in place until UnloadPlannedGraphics; loading the
// same surface again lists it only once.
void FiveReelSlotGameClass::RunLoadPicture(Owned<ZandorSurface>& picture, const LoadArt& art) {
    LoadFolderPicture(picture, art.name, art.alpha);
    for (Owned<ZandorSurface>* kept : plannedPictures)
        if (kept == &picture) return;
    plannedPictures.push_back(&picture);
}

// Null names are skipped. With 3 names and 1 alpha, picture 0 uses alphas[0] and pictures 1 and 2
// use art.alpha.
void FiveReelSlotGameClass::RunLoadPictures(std::span<Owned<ZandorSurface>> pictures, const LoadArt& art) {
    for (std::size_t i = 0; i < pictures.size() && i < art.names.size(); ++i) {
        if (!art.names[i]) continue;
        const bool alpha = i < art.alphas.size() ? art.alphas[i] : art.alpha;
        RunLoadPicture(pictures[i], {.kind = LoadKind::Picture, .name = art.names[i], .alpha = alpha});
    }
}

void FiveReelSlotGameClass::RunLoadArt(const LoadArt& art) {
    switch (art.kind) {
    case LoadKind::Standard:
        LoadStandardSlotGraphics();
        break;
    case LoadKind::SlotPictures:
        CreateMachineSlotPictures(art.count);
        break;
    case LoadKind::Folder:
        SetGraphicsFolder(art.name);
        break;
    case LoadKind::ReelPlate:
        // Loaded without being listed in plannedPictures, as are the pay table pages, overlays and
        // symbols below, so UnloadPlannedGraphics does not reset them.
        LoadFolderPicture(reelPlatePicture, art.name, false);
        break;
    case LoadKind::Nothing:
        break;
    case LoadKind::PayTablePages:
        // payTablePages must hold payTablePageCount surfaces; page files are numbered from 1, with
        // a default pattern when art.name is null.
        for (int32_t page = 0; page < payTablePageCount; ++page) {
            char name[160];
            std::snprintf(name, sizeof name, art.name ? art.name : "Payglass\\Payglass%d.psd", page + 1);
            LoadFolderPicture(payTablePages[page], name, false);
        }
        break;
    case LoadKind::LineBetOverlays:
        LoadFolderPicture(lineBetOverlayLeft, art.name, true);
        LoadFolderPicture(lineBetOverlayRight, art.name2, true);
        break;
    case LoadKind::Symbols:
        for (std::size_t symbol = 0; symbol < art.names.size() && symbol < MaxSymbols; ++symbol)
            LoadFolderPicture(symbolPictures[symbol], art.names[symbol],
                              symbol < art.alphas.size() ? art.alphas[symbol] : art.alpha);
        break;
    case LoadKind::Paylines:
        // A negative count calls the default overload; 0 passes false and any positive count
        // passes true.
        if (art.count < 0)
            LoadPaylineAndCursorPictures();
        else
            LoadPaylineAndCursorPictures(art.count > 0);
        break;
    case LoadKind::ForgetWinBoxes:
        for (Owned<ZandorSurface>& frame : winBoxFrames)
            frame.reset();
        break;
    // Unlike ForgetWinBoxes, which only empties the frames, this gives every frame a new empty
    // surface.
    case LoadKind::NewWinBoxes:
        for (Owned<ZandorSurface>& frame : winBoxFrames)
            frame.reset(new ZandorSurface);
        break;
    case LoadKind::AllocateAnimations:
        // A set index with no registered set skips the step silently.
        if (art.set < plannedAnimationSets.size()) {
            const std::span<FrameAnimation> set = plannedAnimationSets[art.set];
            for (std::size_t i = 0; i < art.art.size() && i < set.size(); ++i)
                set[i].AllocateFrames(art.art[i].frames);
        }
        break;
    case LoadKind::AllocateLogo:
        logoAnimation.AllocateFrames(art.count);
        break;
    case LoadKind::Animations:
        if (art.set < plannedAnimationSets.size()) {
            const std::span<FrameAnimation> set = plannedAnimationSets[art.set];
            // Loads entries first to first + count - 1, stopping at the first index outside the
            // set or the art; each pattern is art.name prefixed to the entry's own.
            for (int32_t i = art.first; i < art.first + art.count; ++i) {
                if (i < 0 || static_cast<std::size_t>(i) >= set.size() ||
                    static_cast<std::size_t>(i) >= art.art.size())
                    break;
                const AnimationArt& file = art.art[i];
                const std::string pattern = std::string(art.name ? art.name : "") + file.pattern;
                set[i].LoadFrames(pattern.c_str(), file.firstNumber, file.alpha, file.delayMs,
                                  static_cast<int>(file.sequence.size()), file.sequence.data(), file.jpeg);
            }
        }
        break;
    case LoadKind::Logo:
        logoAnimation.LoadFrames(art.name, art.first, art.alpha, art.delayMs, 0, nullptr, art.jpeg);
        break;
    case LoadKind::Picture:
    case LoadKind::Pictures:
    case LoadKind::Own:
        break;
    }
}

void FiveReelSlotGameClass::UnloadPlannedGraphics() {
    UnloadStandardSlotGraphics();
    logoAnimation.Free();
    for (const std::span<FrameAnimation> set : plannedAnimationSets)
        for (FrameAnimation& animation : set)
            animation.Free();
    for (Owned<ZandorSurface>* picture : plannedPictures)
        picture->reset();
    plannedPictures.clear();
}
