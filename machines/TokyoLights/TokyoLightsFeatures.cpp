// The star transitions into the free spins and the pick bonus, the free-spin logo and plate with their
// fade at the round's end, and the feature win texts.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/TokyoLights/TokyoLights.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace TokyoLights;

namespace {
constexpr int32_t LogoX = 402, LogoY = 520;
constexpr float CounterScale = 0.5f;
constexpr int32_t BothCentred = kFontCenter | kFontCenterVertical;

void DrawTextInMessageBox(FontClass* font, const Rect& box, const std::string& text, int flags) {
    if (font) font->DrawTextInBox(box.left, box.top, box.right, box.bottom, text.c_str(), flags);
}
std::string WithCommas(int64_t value) {
    char text[kFormatBufferSize];
    FormatWithCommas(text, value);
    return text;
}
} // namespace

// Puts the machine into the given transition state. Any state other than ToFreeSpins gets the
// pick-bonus movie and sound. Stop before Play(false) restarts the movie from the start as a
// one-shot, so IsPlaying turns false at its end, which UpdateTransition waits for.
void TokyoLightsSlotGameClass::StartTransition(int32_t state) {
    spinState = state;
    ZandorBinkMovie* movie = state == ToFreeSpins ? toFreeSpinsMovie.get() : toPickBonusMovie.get();
    if (movie) {
        movie->Stop();
        movie->Play(false);
    }
    // leverStepTime stamps the transition's start; the following states reuse it as their own
    // clock.
    leverStepTime = timeGetTime();
    PlayOnceIfAudible(state == ToFreeSpins ? starsToSpinsSample.get() : starsToPickSample.get(),
                      EffectsVolumePercent());
}

// A missing movie ends its transition at once.
void TokyoLightsSlotGameClass::UpdateTransition() {
    const uint32_t now = timeGetTime();
    // The free-spin branch rebuilds the pay table and reel strips before StartFreeSpins, then
    // starts the free-spin music. The round then continues from the Idle spin state.
    if (spinState == ToFreeSpins) {
        if (toFreeSpinsMovie && toFreeSpinsMovie->IsPlaying()) return;
        spinState = SpinState::Idle;
        // Restarts the reel scroll clock so the first free spin does not count the time spent in
        // the movie.
        reelMotion.reelScrollTime = now;
        InitPayTable();
        InitReelStrips();
        StartFreeSpins();
        StartFreeSpinMusic();
        return;
    }
    // Any other transition state is the way into the pick bonus.
    if (toPickBonusMovie && toPickBonusMovie->IsPlaying()) return;
    // Intro lasts until UpdateBonusGame sees 1750 ms past leverStepTime (set below to the same
    // `now`). DrawPickBonus slides the characters in against that same stamp.
    spinState = Intro;
    bonusGameRunning = 1;
    BeginBonusGame();
    StartBonusGame();
    if (backgroundMovie) backgroundMovie->Play(true);
    // StartBonusGame has just reset both movie indices to 0, so each character shows the first
    // frame of its first movie.
    for (ZandorBinkMovie* movie : {CharacterMovie(Female), CharacterMovie(Male)})
        if (movie) movie->ShowFrame(0);
    leverStepTime = now;
}

void TokyoLightsSlotGameClass::DrawOverlay() {
    // Only the three movie states draw an overlay, and only while their movie is playing.
    ZandorBinkMovie* movie = spinState == ToFreeSpins    ? toFreeSpinsMovie.get()
                             : spinState == ToPickBonus  ? toPickBonusMovie.get()
                             : spinState == LeavingBonus ? starTransitionMovie.get()
                                                         : nullptr;
    if (!movie || !movie->IsPlaying()) return;
    // The way out is stepped by the bonus's update.
    if (spinState != LeavingBonus) movie->Update();
    // The movie covers the whole 800 by 600 screen over whatever was drawn below it.
    movie->Draw(0, 0, 800, 600);
}

// Draws the reel screen under the transition movies, in the same layer order as a normal spin.
void TokyoLightsSlotGameClass::DrawReelsScreen() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    // With sound off, the pressed picture is drawn under the sound button area to show it switched
    // off.
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    DrawReelFrame();
}

// Turns the round-end fade into an alpha; a fade of 100 gives 155. A negative fade means no fade
// is running and yields -1.
int32_t TokyoLightsSlotGameClass::FreeSpinArtAlpha() const {
    const int32_t fade = FreeSpinRoundEndFade();
    return fade < 0 ? -1 : 255 - fade;
}

void TokyoLightsSlotGameClass::DrawLogo() {
    if (!freeSpinsRunning) {
        FiveReelSlotGameClass::DrawLogo();
        return;
    }
    const int32_t alpha = FreeSpinArtAlpha();
    // During the fade the base logo is drawn first, and the free-spin logo is blended over it. As
    // the alpha drops to 0, the base logo shows through.
    if (alpha >= 0) {
        FiveReelSlotGameClass::DrawLogo();
        if (freeSpinsLogo) freeSpinsLogo->DrawBlended(LogoX, LogoY, alpha);
        return;
    }
    // Outside the fade the two counters are drawn at half scale: picks at x 538 and the multiplier
    // at x 739.
    if (freeSpinsLogo) freeSpinsLogo->Draw(LogoX, LogoY);
    FontClass* font = signFonts[CounterFontSign];
    if (!font) return;
    // Drawn every frame of the round: the digits are written directly, far cheaper than a printf.
    char text[kFormatBufferSize + 1];
    FormatNumber(text, secondScreenPicks, false);
    font->DrawTextScaled(538, 565, text, BothCentred, CounterScale);
    // FormatNumber returns the buffer, so the ';' glyph can be appended in place. The buffer's
    // extra byte leaves room for it.
    std::strcat(FormatNumber(text, freeSpinMultiplier, false), ";");
    font->DrawTextScaled(739, 565, text, BothCentred, CounterScale);
}

// The reel plate follows the same alpha as the logo, so both fade together.
void TokyoLightsSlotGameClass::DrawReelPlateOverlay() {
    if (!freeSpinsRunning || !freeSpinsReelPlate) return;
    const int32_t alpha = FreeSpinArtAlpha();
    if (alpha >= 0)
        freeSpinsReelPlate->DrawBlended(0, 0, alpha);
    else
        freeSpinsReelPlate->Draw(0, 0);
}

// Free spins frame the Pick symbols and the base game frames the scatters. Both use the bonus
// line's win.
void TokyoLightsSlotGameClass::DrawBonusGameWin() {
    RenewBonusWinBoxes();
    DrawWinBoxesOnSymbol(freeSpinsRunning ? Pick : Scatter);
    if (spinState == SpinState::FeaturePending) {
        DrawTextInMessageBox(infoFontA, messageBox, "BONUS GAME ACTIVATED", BothCentred);
    } else if (spinState == SpinState::ShowWins) {
        const std::string amount = WithCommas(lineWins[bonusLineIndex]);
        // During free spins the bonus line's value is a pick count, not credits.
        if (freeSpinsRunning) {
            DrawTextInMessageBox(infoFontA, messageBox, "SECOND SCREEN PICKS: " + amount,
                                 kFontCenterVertical);
        } else {
            DrawTextInMessageBox(infoFontA, messageBox, "BONUS PAID: " + amount, kFontCenterVertical);
            // Both texts share the message box. The bonus line is left-aligned, and the green
            // total is centred across it.
            if (infoFontB) infoFontB->SetColor(0, 255, 0);
            DrawTextInMessageBox(infoFontB, messageBox, "TOTAL PAID: " + WithCommas(lastWin), BothCentred);
        }
    }
}

// The multiplier line's win holds the multiplier itself, shown with an X.
void TokyoLightsSlotGameClass::DrawInGameBonusWin() {
    RenewBonusWinBoxes();
    DrawWinBoxesOnSymbol(Multiplier);
    if (spinState == SpinState::ShowWins && freeSpinsRunning)
        DrawTextInMessageBox(infoFontA, messageBox,
                             "MULTIPLIER: " + WithCommas(lineWins[inGameBonusLineIndex]) + "X",
                             kFontCenterVertical);
}

// ----- The bonus states -----

void TokyoLightsSlotGameClass::UpdateBonusGame() {
    // The pick music is stepped on every frame except during the transition into the pick bonus.
    if (spinState != ToPickBonus && pickBonusMusic && pickBonusMusic->IsPlaying()) pickBonusMusic->Update();
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case ToFreeSpins:
    case ToPickBonus:
        UpdateTransition();
        break;
    case Intro:
        if (now - leverStepTime > 1750) StartDialogue(BonusStart);
        break;
    case Board:
        UpdateBoard();
        break;
    case SignZoom: {
        // The zoom's end, or a missing zoom movie, moves on to the prize reveal.
        ZandorBinkMovie* zoom = selectedSign >= 0 ? signZoomMovies[selectedSign].get() : nullptr;
        if (zoom && zoom->IsPlaying()) break;
        spinState = PrizeReveal;
        const int64_t prize = selectedSign >= 0 ? signPrizes[selectedSign] : 0;
        // Picks the credit sound tier against the bet. With a bet of 20, a prize of 60 plays sound
        // 0, 100 plays sound 1, and 160 plays sound 2. The 64-bit products keep large bets from
        // overflowing.
        const int32_t sound = prize <= int64_t{3} * totalBet ? 0 : prize >= int64_t{8} * totalBet ? 2 : 1;
        PlayOnceIfAudible(creditSamples[sound], EffectsVolumePercent());
        leverStepTime = now;
        break;
    }
    case PrizeReveal:
        // The prize stays on show for 2000 ms before it is added to the total.
        if (now - leverStepTime > 2000) FinishPrizeReveal();
        break;
    case Dialogue:
        UpdateDialoguePart();
        break;
    case LeavingBonus:
        // The star movie is stepped here, which is why DrawOverlay only draws it in this state.
        if (starTransitionMovie && starTransitionMovie->IsPlaying()) {
            starTransitionMovie->Update();
            break;
        }
        FinishBonus();
        break;
    default:
        break;
    }
}

// The transitions draw the reel screen, and DrawOverlay puts the movie over it.
void TokyoLightsSlotGameClass::DrawBonusGame() {
    if (spinState == ToFreeSpins || spinState == ToPickBonus) {
        DrawReelsScreen();
        return;
    }
    DrawPickBonus();
}
