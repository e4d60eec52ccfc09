// The glass-skull pick: 21 skulls over a looping movie; each opened skull adds free spins, credits
// paid on every free spin or a multiplier, until a blank one starts the free spins.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "machines/Vurodo/Vurodo.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Vurodo;

namespace {
// A skull steps its animation once more than this has passed since its last step.
constexpr uint32_t SkullStepMs = 67;
// The turning skull faces the player at this frame; the opening shows its prize sound there too.
constexpr int32_t FacingFrame = 15;
// The opening ends once openFrame is pushed past this, so a skull opens over 31 steps, each taken
// only after more than SkullStepMs, which is a little over two seconds.
constexpr int32_t LastOpenStep = 30;
// Used for both the fade-in of the pick's ambience when the pick starts and its fade-out when the
// free spins start.
constexpr uint32_t AmbienceFadeMs = 1000;

// A picture that was never loaded is skipped, so a missing frame leaves a gap rather than stopping
// the draw.
void DrawAt(ZandorSurface* picture, int32_t x, int32_t y) {
    if (picture) picture->Draw(x, y);
}
} // namespace

// ----- Set-up -----

void VurodoSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    // The pick opens on its intro popup; the first click only dismisses it.
    spinState = PickIntro;
    totalFreeSpins = 0;
    ShuffleBoard();
    bonusCreditsPerSpin = 0;
    openFrame = 0;
    // The board's prizes add to a base of five free spins, so a blank on the first pick still
    // gives five.
    pickSpinsWon = 5;
    freeSpinMultiplier = 1;
    pickedRow = pickedColumn = -1;
    for (int32_t row = 0; row < BoardRows; ++row)
        for (int32_t column = 0; column < BoardColumns; ++column) {
            const int32_t skull = row * BoardColumns + column;
            skullOpened[skull] = 0;
            // A random direction and start frame for each skull keep the skulls from bobbing in
            // step.
            skullDirection[skull] = static_cast<uint8_t>(RandomUInt32() & 1);
            skullFrame[skull] = static_cast<int32_t>(RandomUInt32() % 30);
            skullClock[skull] = now;
            skullRects[skull] =
                HitRect{SkullLeft + SkullColumnStep * column, SkullRowTops[row], SkullWidth, SkullHeight};
        }
    if (ZandorSample* ambience = OwnSample(PickAmbience))
        ambience->FadeIn(AmbienceFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
}

// Each position takes its prize from the Board table. Then 150 random swaps between cells of rows
// 0 to 2 and columns 0 to 6 reorder them. A swap may pick the same cell twice and do nothing. Kind
// and amount always move together, so every amount stays with its kind.
void VurodoSlotGameClass::ShuffleBoard() {
    for (int32_t skull = 0; skull < SkullCount; ++skull) {
        prizeKinds[skull] = Board[skull].kind;
        prizeAmounts[skull] = Board[skull].amount;
    }
    for (int32_t swap = 0; swap < 150; ++swap) {
        const uint32_t a = RandomUInt32() % 3;
        const uint32_t b = RandomUInt32() % 3;
        const uint32_t c = RandomUInt32() % 7;
        const uint32_t d = RandomUInt32() % 7;
        const size_t first = a * BoardColumns + c;
        const size_t second = b * BoardColumns + d;
        std::swap(prizeKinds[first], prizeKinds[second]);
        std::swap(prizeAmounts[first], prizeAmounts[second]);
    }
}

// Gives -1 until a skull is clicked, because StartBonusGame sets both the row and the column to
// -1.
int32_t VurodoSlotGameClass::PickedSkull() const {
    if (pickedRow < 0 || pickedRow >= BoardRows || pickedColumn < 0 || pickedColumn >= BoardColumns)
        return -1;
    return pickedRow * BoardColumns + pickedColumn;
}

// Opened skulls are skipped, so a skull can be picked only once. Overlapping rectangles go to the
// lower index.
int32_t VurodoSlotGameClass::ClosedSkullAt(int32_t x, int32_t y) const {
    for (int32_t skull = 0; skull < SkullCount; ++skull)
        if (!skullOpened[skull] && PointInRect(x, y, skullRects[skull])) return skull;
    return -1;
}

// ----- Every frame -----

void VurodoSlotGameClass::UpdatePick() {
    const uint32_t now = timeGetTime();
    // Idle bobbing runs in every pick state; the picked skull's own turn and open run only in
    // their states.
    StepIdleSkulls(now);
    if (spinState == PickTurning)
        UpdateTurningSkull(now);
    else if (spinState == PickOpening)
        UpdateOpeningSkull(now);
}

void VurodoSlotGameClass::StepIdleSkulls(uint32_t now) {
    const int32_t picked = PickedSkull();
    for (int32_t skull = 0; skull < SkullCount; ++skull) {
        // While turning or opening, the picked skull's frame belongs to UpdateTurningSkull.
        // Stepping it here as well would move it twice per tick.
        if (skull == picked && spinState != PickWaiting) continue;
        // The unsigned subtraction still gives the right gap when the millisecond clock wraps.
        if (now - skullClock[skull] <= SkullStepMs) continue;
        // The skulls bob through their frames forwards and back.
        if (skullDirection[skull]) {
            // At either end the frame is pinned and the direction flips, so the skull ping-pongs
            // between 0 and SkullFrames - 1.
            if (++skullFrame[skull] > SkullFrames - 1) {
                skullFrame[skull] = SkullFrames - 1;
                skullDirection[skull] = 0;
            }
        } else if (--skullFrame[skull] < 0) {
            skullFrame[skull] = 0;
            skullDirection[skull] = 1;
        }
        skullClock[skull] = now;
    }
}

void VurodoSlotGameClass::UpdateTurningSkull(uint32_t now) {
    const int32_t skull = PickedSkull();
    // HandlePickClick has already pointed the direction at FacingFrame.
    if (skull < 0 || now - skullClock[skull] <= SkullStepMs) return;
    skullFrame[skull] += skullDirection[skull] ? 1 : -1;
    // Facing means the frame has passed FacingFrame. Moving forwards from frame 13, the steps are
    // 14, 15 and 16, and the skull faces at 16 before it is snapped back to 15. A skull clicked at
    // exactly 15 runs backwards and faces on its first step, at 14.
    const bool facing =
        skullDirection[skull] ? skullFrame[skull] > FacingFrame : skullFrame[skull] < FacingFrame;
    if (facing) {
        spinState = PickOpening;
        // One of five opening sounds, chosen at random.
        PlayOwnSample(static_cast<Sound>(SkullOpen1 + RandomUInt32() % 5));
        skullFrame[skull] = FacingFrame;
        // The skull is marked opened here, before its prize is known to the player, so
        // ClosedSkullAt ignores it from now on.
        skullOpened[skull] = 1;
        openFrame = 0;
    }
    skullClock[skull] = now;
}

void VurodoSlotGameClass::UpdateOpeningSkull(uint32_t now) {
    const int32_t skull = PickedSkull();
    if (skull < 0 || now - skullClock[skull] <= SkullStepMs) return;
    // The prize sound plays halfway through the opening. Kind 0 is the blank, 1 to 5 and 6 to 10
    // are the two bands, and anything higher gets the multiplier sound.
    if (openFrame == FacingFrame) {
        const int32_t kind = prizeKinds[skull];
        PlayOwnSample(kind == 0    ? StartSpins
                      : kind <= 5  ? PlusSpinsAndCash
                      : kind <= 10 ? PlusSpins
                                   : AddMultiplier);
    }
    if (++openFrame > LastOpenStep) {
        // A blank ends the pick. leverStepTime marks the start of the fade-in of the prizes left
        // behind.
        if (prizeKinds[skull] == 0) {
            spinState = PickFinished;
            leverStepTime = now;
        } else {
            spinState = PickWaiting;
            AwardPrize(skull);
        }
    }
    skullClock[skull] = now;
}

// Kinds 1 to 5 raise the credits paid on each free spin, 6 to 10 add free spins, and 11 raises the
// multiplier from its base of 1. Any other kind adds nothing.
void VurodoSlotGameClass::AwardPrize(int32_t skull) {
    const int32_t kind = prizeKinds[skull];
    const int32_t amount = prizeAmounts[skull];
    if (kind >= 1 && kind <= 5)
        bonusCreditsPerSpin += amount;
    else if (kind >= 6 && kind <= 10)
        pickSpinsWon += amount;
    else if (kind == 11)
        freeSpinMultiplier += amount;
}

// ----- Clicks -----

bool VurodoSlotGameClass::HandlePickClick(int32_t x, int32_t y) {
    // Every click is consumed here, whatever the state.
    switch (spinState) {
    case PickIntro:
        spinState = PickWaiting;
        return true;
    case PickWaiting: {
        const int32_t skull = ClosedSkullAt(x, y);
        // A click outside any closed skull does nothing and the board stays waiting.
        if (skull < 0) return true;
        pickedRow = skull / BoardColumns;
        pickedColumn = skull % BoardColumns;
        spinState = PickTurning;
        // Frames below FacingFrame turn forwards and the rest turn backwards, so the turn always
        // takes the short way to the facing frame.
        skullDirection[skull] = skullFrame[skull] < FacingFrame ? 1 : 0;
        return true;
    }
    case PickFinished:
        if (pickMovie) pickMovie->Stop();
        if (ZandorSample* ambience = OwnSample(PickAmbience))
            ambience->FadeOut(AmbienceFadeMs, MusicVolumePercent(), kFadeOutStop);
        // The spins are booked only here, when the player clicks on the finished board. Until then
        // pickSpinsWon is only shown on the board.
        freeSpinsLeft += pickSpinsWon;
        totalFreeSpins += pickSpinsWon;
        bonusTriggered = 0;
        // The pick's trigger is cleared and the free spins are flagged before EndSpin closes the
        // spin.
        freeSpinsTriggered = 1;
        EndSpin();
        return true;
    default:
        // A skull turning or opening takes no second pick.
        return true;
    }
}

// ----- Drawing -----

ZandorSurface* VurodoSlotGameClass::PrizePicture(int32_t kind, int32_t frame) const {
    // Gives null for any kind or frame outside the table, or before the pick's pictures exist.
    // Callers draw through DrawAt or test the result.
    if (!pickPictures || kind < 0 || kind >= PrizeKinds || frame < 0 || frame >= PrizeFrames) return nullptr;
    return pickPictures->prizes[kind * PrizeFrames + frame];
}

void VurodoSlotGameClass::DrawPick() {
    const uint32_t now = timeGetTime();
    if (pickMovie) {
        // The movie is restarted whenever it has stopped, which makes it loop behind the board.
        if (!pickMovie->IsPlaying()) pickMovie->Play();
        pickMovie->RenderFrame();
        pickMovie->Draw(0, 0, 800, 600);
    }
    if (!pickPictures) return;
    const Point mouse = GetMousePosition();
    for (int32_t skull = 0; skull < SkullCount; ++skull)
        DrawSkull(skull, now, mouse);
    // The overlay goes over the skulls and under the counters and popups.
    DrawAt(pickPictures->overlay, 0, 0);
    // The three counters are the spins won, the multiplier and the credits paid on each free spin.
    if (digitFont) {
        constexpr int Centred = kFontCenter | kFontCenterVertical;
        char text[kFormatBufferSize];
        FormatNumber(text, pickSpinsWon, false);
        digitFont->DrawTextInBox(78, 24, 184, 79, text, Centred);
        FormatNumber(text, freeSpinMultiplier, false);
        digitFont->DrawTextInBox(335, 24, 400, 79, text, Centred);
        FormatNumber(text, bonusCreditsPerSpin, false);
        digitFont->DrawText(637, 52, text, Centred);
    }
    if (spinState == PickIntro) DrawAt(pickPictures->introPopup, 118, 103);
    if (spinState == PickFinished) DrawAt(pickPictures->clickToStart, 236, 85);
}

void VurodoSlotGameClass::DrawSkull(int32_t skull, uint32_t now, const Point& mouse) {
    const HitRect& rect = skullRects[skull];
    // The frame is clamped into the picture range before it indexes the skull pictures.
    const int32_t frame = std::clamp(skullFrame[skull], 0, SkullFrames - 1);
    const int32_t kind = prizeKinds[skull];
    const bool picked = skull == PickedSkull();
    if (picked && spinState == PickOpening) {
        DrawAt(pickPictures->opening[std::min(openFrame, OpenFrames - 1)], rect.x, rect.y);
        // The prize appears from the opening's fifth step. Steps 5 to 10 show prize frames 0 to 5,
        // so step 7 shows frame 2. From step 11 onward, frame 10 is shown.
        if (openFrame >= 5) DrawAt(PrizePicture(kind, openFrame <= 10 ? openFrame - 5 : 10), rect.x, rect.y);
    } else if ((!skullOpened[skull] && spinState == PickWaiting && PointInRect(mouse.x, mouse.y, rect)) ||
               (picked && spinState == PickTurning)) {
        DrawAt(pickPictures->hoverSkulls[frame], rect.x, rect.y);
    } else if (skullOpened[skull]) {
        // Opened skulls rest on the last opening frame with prize frame 10 on top.
        DrawAt(pickPictures->opening[OpenFrames - 1], rect.x, rect.y);
        DrawAt(PrizePicture(kind, 10), rect.x, rect.y);
    } else {
        DrawAt(pickPictures->skulls[frame], rect.x, rect.y);
    }
    if (spinState == PickFinished && !skullOpened[skull]) {
        // The prizes left behind fade in.
        const int32_t alpha = static_cast<int32_t>(std::min<uint32_t>((now - leverStepTime) / 4, 255));
        if (ZandorSurface* prize = PrizePicture(kind, 11)) prize->DrawBlended(rect.x, rect.y, alpha);
    }
}

// ----- Loading -----

// Each of the pick's steps first makes the pick's pictures, when not yet made.
void VurodoSlotGameClass::InitDigitFontStep(int32_t) {
    // MakeIfEmpty returns the object, made when empty, so a step can run in any order and can run
    // twice.
    MakeIfEmpty(pickPictures);
    MakeIfEmpty(digitFont)->Init(35, 44, DigitFontFile, 10, DigitWidths, 10, '0');
}

void VurodoSlotGameClass::OpenPickMovieStep(int32_t) {
    MakeIfEmpty(pickPictures);
    MakeIfEmpty(pickMovie)->Open(std::string(BonusFolder) + "VurodoLoopingMovie.avi");
}

void VurodoSlotGameClass::LoadPickPopupsStep(int32_t) {
    PickPictures& pictures = *MakeIfEmpty(pickPictures);
    const std::pair<Owned<ZandorSurface>*, const char*> files[] = {
        {&pictures.overlay, "BonusPickemOverlay.psd"},
        {&pictures.introPopup, "BonusPopup.psd"},
        {&pictures.clickToStart, "ClickToStart.psd"},
        {&pictures.awardPopup, "AwardPopup.psd"},
    };
    for (const auto& [picture, file] : files)
        MakeIfEmpty(*picture)->LoadFromFolder(file, true);
}

void VurodoSlotGameClass::LoadSkullFramesStep(int32_t) {
    PickPictures& pictures = *MakeIfEmpty(pickPictures);
    char name[96];
    for (int32_t frame = 0; frame < SkullFrames; ++frame) {
        // The frame number takes two digits, so frame 3 loads Skull03.psd. The hover picture of
        // the same frame comes from the subfolder.
        std::snprintf(name, sizeof name, "GlassSkullAnims\\Skull%02d.psd", frame);
        MakeIfEmpty(pictures.skulls[frame])->LoadFromFolder(name, true);
        std::snprintf(name, sizeof name, "GlassSkullAnims\\SkullsMos\\Skull%02d.psd", frame);
        MakeIfEmpty(pictures.hoverSkulls[frame])->LoadFromFolder(name, true);
    }
}

void VurodoSlotGameClass::LoadOpeningFramesStep(int32_t) {
    PickPictures& pictures = *MakeIfEmpty(pickPictures);
    char name[96];
    for (int32_t frame = 0; frame < OpenFrames; ++frame) {
        // The opening's files are numbered from 1, so frame 0 loads Open01.psd.
        std::snprintf(name, sizeof name, "GlassSkullAnims\\SkullOpen\\Open%02d.psd", frame + 1);
        MakeIfEmpty(pictures.opening[frame])->LoadFromFolder(name, true);
    }
}

void VurodoSlotGameClass::MakePrizePicturesStep(int32_t) {
    PickPictures& pictures = *MakeIfEmpty(pickPictures);
    // Every prize slot is made empty here, so LoadPrizeFramesStep can fill them in any order.
    for (Owned<ZandorSurface>& prize : pictures.prizes)
        MakeIfEmpty(prize);
}

// Three kinds a step from 80; prize picture k x 12 + i is file i + 5 of kind k.
void VurodoSlotGameClass::LoadPrizeFramesStep(int32_t progress) {
    PickPictures& pictures = *MakeIfEmpty(pickPictures);
    char name[96];
    // The step's progress selects the kinds: 80 loads kinds 0 to 2, 85 loads 3 to 5 and 90 loads 6
    // to 8. Progress 84 still gives kind 0, through integer division.
    const int32_t first = (progress - 80) / 5 * 3;
    for (int32_t kind = first; kind < first + 3; ++kind)
        for (int32_t frame = 0; frame < PrizeFrames; ++frame) {
            std::snprintf(name, sizeof name, PrizePatterns[kind], frame + FirstPrizeFile);
            MakeIfEmpty(pictures.prizes[kind * PrizeFrames + frame])->LoadFromFolder(name, true);
        }
}

// Releases the pick's pictures, font and movie. The machine's own sounds are not touched here.
void VurodoSlotGameClass::UnloadPickGraphics() {
    pickPictures.reset();
    digitFont.reset();
    pickMovie.reset();
}
