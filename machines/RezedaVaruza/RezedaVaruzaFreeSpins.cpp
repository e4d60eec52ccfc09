// The free spins of "Rezeda Varuza": their music and sounds, the glyph of the trigger and of the
// round's end, the in-game glyph bonus that raises the multiplier, and the round's statistics.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/RezedaVaruza/RezedaVaruza.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace RezedaVaruza;
using namespace dashboard;

namespace {

constexpr uint32_t MusicFadeMs = 1000;
constexpr Point GlyphPosition{84, 14};
constexpr Point StarsPosition{402, 520};

// The glyph bonus: four seconds of flicker, fade steps of 15 % every 21 ms, star frames every 100 ms.
constexpr uint32_t GlyphBonusMs = 4000;
constexpr uint32_t FadeStepMs = 21;
constexpr int32_t FadeStepPercent = 15;
constexpr uint32_t StarStepMs = 100;
constexpr int32_t MultiplierStarFrame = 9;

// The trigger's glyph fades in for 1500 ms, then out.
constexpr uint32_t TriggerGlyphMs = 1500;
// The round-end glyph is fully in after 255 steps of 5 ms.
constexpr uint32_t RoundEndGlyphInMs = 1275;

int32_t CappedSteps(uint32_t ms, uint32_t stepMs) {
    return static_cast<int32_t>(std::min<uint32_t>(ms / stepMs, 255));
}

} // namespace

// ----- Trigger and music -----

void RezedaVaruzaSlotGameClass::PlayFeatureTriggerSound() {
    if (!featureTriggerSample) return;
    if (inGameBonusTriggered)
        featureTriggerSample->OpenStream(std::string(SoundFolder) + "ISInBonusAnim.mp3");
    else if (freeSpinsTriggered)
        featureTriggerSample->OpenStream(std::string(SoundFolder) + "ISBonusSound.mp3");
}

void RezedaVaruzaSlotGameClass::StartFreeSpinMusic() {
    roundClosing = 0;
    if (freeSpinMusic) freeSpinMusic->FadeIn(MusicFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
}

void RezedaVaruzaSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->FadeOut(MusicFadeMs, MusicVolumePercent(), kFadeOutStop);
    roundClosing = 0;
}

// ----- The glyph bonus -----

void RezedaVaruzaSlotGameClass::CheckInGameBonusTrigger() {
    if (!freeSpinsRunning) return;
    int32_t count = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Bonus) {
                winCells[reel][row] = 1;
                ++count;
            }
    if (count < 1) return;
    inGameBonusTriggered = 1;
    // A count of symbols, shown but never paid.
    lineWins[inGameBonusLineIndex] = count;
    glyphIndex = static_cast<int32_t>(RandomUInt32() % 3);
}

void RezedaVaruzaSlotGameClass::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    spinState = GlyphBonusState;
    starFrame = 0;
    starClock = now;
    glyphIndex = static_cast<int32_t>(RandomUInt32() % 3);
    glyphFadeClock = now;
    glyphFadeDirection = 1;
    glyphAlphaPercent = 0;
    glyphAlpha = 0;
    flickerClock = now;
    flickerInterval = FlickerIntervals[RandomUInt32() % 10];
    bonusStartTime = now;
}

void RezedaVaruzaSlotGameClass::UpdateBonusGame() {
    if (spinState != GlyphBonusState) return;
    const uint32_t now = timeGetTime();
    if (now - bonusStartTime <= GlyphBonusMs) {
        if (now - flickerClock > flickerInterval) {
            glyphFadeDirection = glyphFadeDirection ? 0 : 1;
            flickerClock = now;
            flickerInterval = FlickerIntervals[RandomUInt32() % 10];
        }
        if (now - glyphFadeClock >= FadeStepMs) {
            if (glyphFadeDirection == 0) {
                glyphAlphaPercent -= FadeStepPercent;
                if (glyphAlphaPercent < 26) glyphAlphaPercent = 25;
            } else {
                glyphAlphaPercent += FadeStepPercent;
                if (glyphAlphaPercent > 149) glyphAlphaPercent = 100;
            }
            glyphAlpha = glyphAlphaPercent * 255 / 100;
            glyphFadeClock = now;
        }
    } else {
        glyphFadeDirection = 0;
        if (glyphAlphaPercent < -49) {
            EndGlyphBonus();
            return;
        }
        if (now - glyphFadeClock >= FadeStepMs) {
            glyphAlphaPercent -= FadeStepPercent;
            glyphAlpha = glyphAlphaPercent * 255 / 100;
            glyphFadeClock = now;
        }
    }
    if (now - starClock > StarStepMs) {
        if (starFrame == MultiplierStarFrame) multiplier += BonusSymbolsInView();
        starFrame = std::min(starFrame + 1, StarFrames);
        starClock = now;
    }
}

void RezedaVaruzaSlotGameClass::EndGlyphBonus() {
    // The second evaluation replaces the first: the first one's pays (at the old multiplier) have not
    // been counted up yet, and the spins its Bonus lines added would otherwise be added twice.
    freeSpinsLeft -= SpinsAddedByBonusLines();
    freeSpinWin = 0;
    ClearSpinResults();
    EvaluateWins();
    inGameBonusTriggered = 0;
    shownLineChanged = 0;
    EndSpin();
}

// The glyph pays the free spin again at the raised multiplier on the same window, so the spin's win
// stays as shown while it is due; once the stars have raised the multiplier, every pay of the spin
// (each one a multiple of it) is counted at the new one, as the second evaluation will pay it.
int64_t RezedaVaruzaSlotGameClass::UnpaidFeatureWinnings() const {
    if (!inGameBonusTriggered) return 0;
    int64_t spin = freeSpinsRunning ? freeSpinWin : 0;
    const int32_t before = multiplier - BonusSymbolsInView();
    if (inGameBonusRunning && spinState == GlyphBonusState && starFrame > MultiplierStarFrame && before > 0)
        spin = spin / before * multiplier;
    return int64_t{spinWin} + spin;
}

bool RezedaVaruzaSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    return IgnoreBonusClick(x, y);
}

void RezedaVaruzaSlotGameClass::DrawGlyph(int32_t backAlpha, int32_t alpha) {
    if (glyphBack) glyphBack->DrawBlended(GlyphPosition.x, GlyphPosition.y, backAlpha);
    const Owned<ZandorSurface>& glyph = glyphs[std::clamp(glyphIndex, 0, 2)];
    if (glyph) glyph->DrawBlended(GlyphPosition.x, GlyphPosition.y, alpha);
}

void RezedaVaruzaSlotGameClass::DrawBonusGame() {
    if (spinState != GlyphBonusState || !inGameBonusTriggered) return;
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    FiveReelSlotGameClass::DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    FiveReelSlotGameClass::DrawNamePlate();
    DrawLineBetOverlays();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    if (starFrame >= 0 && starFrame < StarFrames && starPictures[starFrame])
        starPictures[starFrame]->Draw(StarsPosition.x, StarsPosition.y);
    if (glyphAlphaPercent >= 0) DrawGlyph(255, glyphAlphaPercent > 100 ? 255 : glyphAlpha);
}

// ----- Win display -----

void RezedaVaruzaSlotGameClass::DrawFreeSpinsWin() {
    if (spinState == SpinState::FeaturePending) {
        const uint32_t t = timeGetTime() - featureStartTime;
        if (t < TriggerGlyphMs)
            DrawGlyph(CappedSteps(t, 2), CappedSteps(t, 5));
        else
            DrawGlyph(255 - CappedSteps(t - TriggerGlyphMs, 2), 255 - CappedSteps(t - TriggerGlyphMs, 5));
    }
    DrawFeatureWin(freeSpinSymbol, freeSpinLineIndex, "FREE SPINS ACTIVATED",
                   freeSpinsRunning ? nullptr : "FREE SPINS PAID: ", !freeSpinsRunning);
}

void RezedaVaruzaSlotGameClass::DrawInGameBonusWin() {
    if (roundClosing) return;
    RenewBonusWinBoxes();
    DrawWinBoxesOnSymbol(Bonus);
    char text[48];
    std::snprintf(text, sizeof text, "MULTIPLIER INCREASED %dX", lineWins[inGameBonusLineIndex]);
    DrawInBox(infoFontA, messageBox, text, CentreVertically);
    if (freeSpinsRunning) DrawSpinsRemainingWin();
}

// ----- The round's end -----

void RezedaVaruzaSlotGameClass::OnFreeSpinsExhausted() {
    // The engine asks every frame until the round closes; the ending starts once.
    if (roundClosing) return;
    roundClosing = 1;
    PlayOnceIfAudible(endBonusSample, EffectsVolumePercent());
    glyphIndex = static_cast<int32_t>(RandomUInt32() % 3);
    glyphFadeClock = timeGetTime();
    glyphFadeDirection = 1;
    glyphAlpha = 0;
}

void RezedaVaruzaSlotGameClass::DrawReelFaded(int32_t reel, int32_t msSinceFadeBegan) {
    FiveReelSlotGameClass::DrawReelFaded(reel, msSinceFadeBegan);
    // The glyph comes in over the reels once the last one is drawn, then goes out again.
    if (reel != ReelCount - 1) return;
    const uint32_t ms = static_cast<uint32_t>(msSinceFadeBegan);
    if (glyphFadeDirection == 1) {
        glyphAlphaPercent = CappedSteps(ms, 5);
        if (glyphAlphaPercent >= 255) glyphFadeDirection = 0;
    } else {
        // Unsigned: before the fade-in's end the difference wraps and the glyph stays out.
        glyphAlphaPercent = 255 - CappedSteps(ms - RoundEndGlyphInMs, 5);
    }
    DrawGlyph(glyphAlphaPercent, glyphAlphaPercent);
}

void RezedaVaruzaSlotGameClass::RecordFreeSpinStatistics() {
    // The round's total stands on the line that triggered it.
    int64_t total = 0;
    const int32_t played = std::clamp(std::min(linesPlayed, lineCount), 0, MaxPaylines);
    for (int32_t line = 0; line < played; ++line)
        if (lineSymbol[line] == freeSpinSymbol) {
            total = lineWins[line];
            break;
        }
    RecordFeatureRoundWithMaximum(multiplier, total * denomination);
}
