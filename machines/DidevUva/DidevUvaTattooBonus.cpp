/*
 * Runs the tattoo pick bonus. StartBonusGame deals a shuffled board of covered cells, and each
 * cell holds a tattoo kind, that kind's prize code and a credit amount. Mouse handlers move the
 * state from TattooIntro to TattooWaiting, and a release over a covered cell moves it to
 * TattooUncovering. UpdateBonusGame reveals the picked cell, then fills its kind's meter in
 * TattooMeterFilling and returns to TattooWaiting. A meter that reaches full pays its kind's prize
 * once, and ChickenOutPrize moves to TattooFinal, where the next bonus click pays tattooWin and
 * ends the spin. Both update stages share leverStepTime as their clock, and DrawTattooBonus
 * renders the same fields each frame.
 */
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/PendingWin.h"
#include "machines/DidevUva/DidevUva.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace DidevUva;

namespace {

// A null picture is skipped, so art that never loaded just leaves nothing drawn.
void DrawAt(ZandorSurface* picture, int32_t x, int32_t y) {
    if (picture) picture->Draw(x, y);
}

// Prints a whole number centred both ways on at. 24 bytes hold any 32-bit value with its sign, and
// nothing is drawn when dashboard::Shows rejects the font.
void DrawCentredText(FontClass* font, Point at, int32_t value, int alpha = 255) {
    if (!dashboard::Shows(font)) return;
    char text[24];
    std::snprintf(text, sizeof text, "%d", value);
    font->DrawText(at.x, at.y, text, kFontCenter | kFontCenterVertical, alpha);
}

} // namespace

ZandorSample* DidevUvaSlotGameClass::TattooSample(TattooSound sound) const {
    return tattooSamples[sound];
}

void DidevUvaSlotGameClass::PlayTattooSample(TattooSound sound) {
    // Plays the sound once at the effects volume. TattooSample hands back the same entry without
    // playing it.
    PlayOnceIfAudible(tattooSamples[sound], EffectsVolumePercent());
}

// ----- Set-up -----

void DidevUvaSlotGameClass::StartBonusGame() {
    // Clears every field that the click, update and drawing code read, so nothing from an earlier
    // bonus carries into this one.
    const uint32_t now = timeGetTime();
    uncoverLevel = 0.0f;
    meterTarget = 0.0f;
    spinState = TattooIntro;
    tattooWin = 0;
    tattooCredits = 0;
    tattooMultiplier = 1;
    pickedCell = -1;
    cellPressed = 0;
    nextFillsFull = 0;
    prizeShown = 0;
    prizeFadeStart = now;
    hoveredCell = -1;
    std::fill(std::begin(typeMeters), std::end(typeMeters), 0.0f);
    std::fill(std::begin(typeFull), std::end(typeFull), uint8_t{0});

    // Each bonus works on its own copy of the kind-to-prize table, which PlayPickSound,
    // GiveKindPrize and the key drawing all read.
    std::copy(std::begin(TypeResults), std::end(TypeResults), std::begin(typeResults));
    // Both credit prizes scale with the bet. Kind 4's full meter pays the big one, any other
    // credit kind pays the small one, and the key row prints them beside kinds 4 and 3.
    smallCreditPrize = SmallCreditFactor * totalBet;
    bigCreditPrize = BigCreditFactor * totalBet;
    // Cells start in BoardKinds order. Each takes its kind's prize code and one of the 14
    // AmountSteps, chosen at random and multiplied by the bet.
    for (int32_t cell = 0; cell < TattooCellCount; ++cell) {
        const int32_t kind = BoardKinds[cell];
        tattooTypes[cell] = kind;
        tattooRevealed[cell] = 0;
        tattooResults[cell] = typeResults[kind];
        // The skulls pay nothing and draw no number.
        tattooAmounts[cell] = kind == SkullKind ? 0 : AmountSteps[RandomUInt32() % 14] * totalBet;
    }
    // Each swap takes two indices from the low five bits of a random number, 0 to 31. It moves
    // kind, prize code and amount together so the three arrays still describe the same cell, and
    // swapping a cell with itself changes nothing.
    for (int32_t swap = 0; swap < BoardSwaps; ++swap) {
        const int32_t a = static_cast<int32_t>(RandomUInt32() & 31);
        const int32_t b = static_cast<int32_t>(RandomUInt32() & 31);
        std::swap(tattooTypes[a], tattooTypes[b]);
        std::swap(tattooResults[a], tattooResults[b]);
        std::swap(tattooAmounts[a], tattooAmounts[b]);
    }

    // The free-spin music is paused, not stopped, and EndTattooBonus fades it back in while free
    // spins still run.
    if (freeSpinsRunning && freeSpinMusic) freeSpinMusic->Pause();
    if (bonusMusic) bonusMusic->FadeIn(1000, MusicVolumePercent(), kFadeInPlayLooped);
}

// ----- Pressing and picking -----

int32_t DidevUvaSlotGameClass::CoveredCellAt(int32_t x, int32_t y) const {
    // Revealed cells are passed over, so a picked cell can't be picked again. The first covered
    // cell whose rectangle holds the point wins, and -1 means none.
    for (int32_t cell = 0; cell < TattooCellCount; ++cell)
        if (!tattooRevealed[cell] && PointInRect(x, y, tattooCellRects[cell])) return cell;
    return -1;
}

void DidevUvaSlotGameClass::HandleMouseHeld(int x, int y) {
    if (!bonusTriggered) {
        FiveReelSlotGameClass::HandleMouseHeld(x, y);
        return;
    }
    // cellPressed only selects the pressed picture for the cell under the mouse; the pick itself
    // happens on release.
    if (spinState == TattooWaiting && CoveredCellAt(x, y) >= 0) cellPressed = 1;
}

bool DidevUvaSlotGameClass::HandleMouseUp(int x, int y) {
    if (!bonusTriggered) return FiveReelSlotGameClass::HandleMouseUp(x, y);
    cellPressed = 0;
    // The first release anywhere just dismisses the intro splash.
    if (spinState == TattooIntro) {
        spinState = TattooWaiting;
    } else if (spinState == TattooWaiting) {
        const int32_t cell = CoveredCellAt(x, y);
        if (cell >= 0) {
            const uint32_t now = timeGetTime();
            // Picking resets the reveal and both clocks, so UpdateUncovering starts its rows and
            // the prize fade from this moment.
            pickedCell = cell;
            spinState = TattooUncovering;
            PlayPickSound(cell);
            prizeShown = 0;
            uncoverLevel = 0.0f;
            prizeFadeStart = now;
            leverStepTime = now;
        }
    }
    // Every release during the bonus is consumed, even one outside all cells.
    return true;
}

void DidevUvaSlotGameClass::PlayPickSound(int32_t cell) {
    switch (tattooResults[cell]) {
    case CreditsPrize: {
        const int32_t amount = tattooAmounts[cell];
        // With a bet of 100, an amount of 50 plays Credits1, 150 plays Credits2 and 300 plays
        // Credits3.
        PlayTattooSample(amount < totalBet ? Credits1 : amount < 2 * totalBet ? Credits2 : Credits3);
        break;
    }
    case NextPrize:
        PlayTattooSample(Bulldog);
        break;
    case DoublePrize:
        PlayTattooSample(Double);
        break;
    case TriplePrize:
        PlayTattooSample(Triple);
        break;
    case ChickenOutPrize: {
        // Made anew for every skull; the one it replaces is freed by its owner.
        Owned<ZandorSample>& sample = tattooSamples[ChickenOut];
        sample.reset(new ZandorSample);
        sample->OpenStream(std::string(SoundFolder) + "Bonus\\" + TattooSoundFiles[ChickenOut]);
        PlayTattooSample(ChickenOut);
        break;
    }
    default:
        break;
    }
}

// ----- Update -----

void DidevUvaSlotGameClass::UpdateBonusGame() {
    if (inGameBonusTriggered) {
        UpdateInkBonus();
        return;
    }
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case TattooWaiting: {
        // The mouse is polled each update for the hover sound. hoveredCell keeps its value when
        // the mouse leaves all cells, so returning to the same cell stays silent and only a
        // different covered cell plays MouseOver.
        const Point mouse = GetMousePosition();
        const int32_t cell = CoveredCellAt(mouse.x, mouse.y);
        if (cell >= 0 && cell != hoveredCell) {
            hoveredCell = cell;
            PlayTattooSample(MouseOver);
        }
        break;
    }
    case TattooUncovering:
        UpdateUncovering(now);
        break;
    case TattooMeterFilling:
        UpdateTattooMeter(now);
        break;
    default:
        break;
    }
}

void DidevUvaSlotGameClass::UpdateUncovering(uint32_t now) {
    // elapsed counts from the last processed step, because leverStepTime is set only at the end.
    // Calls sooner than FeatureStepMs do nothing, so the reveal moves in steps at least that long.
    const uint32_t elapsed = now - leverStepTime;
    if (elapsed < FeatureStepMs) return;
    // The fade is read before prizeShown is set below, so it is 0 on the step the prize first
    // appears. It then rises one alpha level every 3 ms and reaches 255 about 765 ms after the
    // prize shows.
    const uint32_t fade = prizeShown ? std::min<uint32_t>((now - prizeFadeStart) / 3, 255) : 0;
    // The prize appears once PrizeShowLevel rows are uncovered, before the picture is whole.
    if (!prizeShown && static_cast<int32_t>(uncoverLevel) >= PrizeShowLevel) {
        prizeShown = 1;
        prizeFadeStart = now;
    }
    if (uncoverLevel < FullTattooMeter) {
        // Rows grow with real time, so a 100 ms step adds a tenth of UncoverRowsPerSecond.
        uncoverLevel += static_cast<float>(elapsed) / 1000.0f * UncoverRowsPerSecond;
    } else {
        uncoverLevel = FullTattooMeter;
        // The pick settles only when the picture is whole and the prize has fully faded in.
        if (prizeShown && fade >= 255 && pickedCell >= 0) {
            spinState = TattooMeterFilling;
            // The cell is marked revealed here, not at the pick, so the uncovering branch draws it
            // until now.
            tattooRevealed[pickedCell] = 1;
            const int32_t kind = tattooTypes[pickedCell];
            const float level = typeMeters[kind];
            meterTarget =
                kind == BulldogKind ? FullTattooMeter : std::min(level + TattooMeterStep, FullTattooMeter);
            tattooCredits += tattooAmounts[pickedCell];
            // The win is always the multiplier times all credits, so a later Double or Triple also
            // multiplies credits found earlier.
            tattooWin = tattooMultiplier * tattooCredits;
            const int32_t current = static_cast<int32_t>(level);
            // A fill sound plays only when the meter sits exactly at 0, 29 or 58, chosen by how
            // far it will rise. From 0 to a target of 29 plays Fill0toOneThird, and from 29 to 58
            // (a rise of 29) plays FillOneThirdtoTwoThirds.
            if (current == 0)
                PlayTattooSample(meterTarget <= 29.0f   ? Fill0toOneThird
                                 : meterTarget <= 58.0f ? Fill0toTwoThirds
                                                        : Fill0toFull);
            else if (current == 29)
                PlayTattooSample(meterTarget - 29.0f <= 29.0f ? FillOneThirdtoTwoThirds : FillOneThirdtoFull);
            else if (current == 58)
                PlayTattooSample(FillTwoThirdstoFull);
            // A pending NextPrize raises this pick's target to full after its sound was chosen,
            // and the flag is used up by this one pick.
            if (nextFillsFull) {
                nextFillsFull = 0;
                meterTarget = FullTattooMeter;
            }
        }
    }
    leverStepTime = now;
}

// Pays a kind's prize when its meter first fills. The multiplier doubles or triples, credits grow
// by the big prize for kind 4 and the small one otherwise, NextPrize arms nextFillsFull, and
// ChickenOutPrize moves to TattooFinal.
void DidevUvaSlotGameClass::GiveKindPrize(int32_t kind) {
    switch (typeResults[kind]) {
    case DoublePrize:
        tattooMultiplier *= 2;
        break;
    case TriplePrize:
        tattooMultiplier *= 3;
        break;
    case CreditsPrize:
        tattooCredits += kind == 4 ? bigCreditPrize : smallCreditPrize;
        break;
    case NextPrize:
        nextFillsFull = 1;
        break;
    case ChickenOutPrize:
        spinState = TattooFinal;
        PlayTattooSample(GameOver);
        break;
    default:
        break;
    }
}

void DidevUvaSlotGameClass::UpdateTattooMeter(uint32_t now) {
    const uint32_t elapsed = now - leverStepTime;
    // Throttled like UpdateUncovering, and idle while no pick is pending.
    if (elapsed < FeatureStepMs || pickedCell < 0) return;
    const int32_t kind = tattooTypes[pickedCell];
    // Only the picked kind's meter moves, at TattooMeterPerSecond.
    float& meter = typeMeters[kind];
    if (meter < meterTarget) meter += static_cast<float>(elapsed) / 1000.0f * TattooMeterPerSecond;
    // Reaching the target snaps the meter to it and returns to picking, unless GiveKindPrize below
    // moves on to TattooFinal.
    if (meter >= meterTarget) {
        meter = meterTarget;
        spinState = TattooWaiting;
        // The meter is compared as whole numbers. typeFull limits each kind's prize to one
        // payment, even when a later pick targets a full meter again.
        if (static_cast<int32_t>(meter) == static_cast<int32_t>(FullTattooMeter) && !typeFull[kind]) {
            PlayTattooSample(FillComplete);
            typeFull[kind] = 1;
            GiveKindPrize(kind);
        }
        // Recomputed after GiveKindPrize so a new multiplier or credit prize shows at once.
        tattooWin = tattooCredits * tattooMultiplier;
        // Skulls first, with nothing collected, still pay the bet.
        if (spinState == TattooFinal && tattooWin == 0) tattooWin = totalBet;
        // Clearing the pick stops the meter updates and the match marker until the next pick.
        pickedCell = -1;
    }
    leverStepTime = now;
}

// ----- End -----

bool DidevUvaSlotGameClass::HandleBonusGameClick(int32_t, int32_t) {
    // Clicks do nothing until TattooFinal but are still consumed; during the ink bonus they end
    // nothing here.
    if (inGameBonusTriggered || spinState != TattooFinal) return true;
    EndTattooBonus();
    return true;
}

// The ink bonus awards spins and keeps the spin's win as shown: from the trigger that win counts.
// The tattoo bonus: its win meter, and while a picked tattoo's amount shows in its cell before it
// joins the credits, that amount too, times the multiplier as the meter will pay it.
int64_t DidevUvaSlotGameClass::UnpaidFeatureWinnings() const {
    if (inGameBonusTriggered) return SpinWinOnShow(*this);
    const bool tattooState =
        (spinState >= TattooWaiting && spinState <= TattooMeterFilling) || spinState == TattooFinal;
    if (!bonusGameRunning || !tattooState) return 0;
    // During the reveal the shown amount is counted ahead. Multiplier 2, credits 300 and a shown
    // amount of 100 give 800, which is what tattooWin becomes once the reveal ends.
    if (spinState == TattooUncovering && prizeShown && pickedCell >= 0 && pickedCell < TattooCellCount)
        return int64_t{tattooMultiplier} * (int64_t{tattooCredits} + tattooAmounts[pickedCell]);
    return tattooWin;
}

void DidevUvaSlotGameClass::EndTattooBonus() {
    // The bonus win is paid through the bonus pseudo-line and also added to lastWin.
    lineWins[bonusLineIndex] = tattooWin;
    AddToWin(tattooWin);
    lastWin += tattooWin;
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->FadeOut(1000, MusicVolumePercent(), kFadeOutStop);
    if (freeSpinsRunning && freeSpinMusic)
        freeSpinMusic->FadeIn(1000, MusicVolumePercent(), kFadeInPlayLooped);
    // bonusTriggered is cleared after EndBonusGame, which sends mouse input back to the base
    // game's handlers, and EndSpin comes last.
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Drawing -----

void DidevUvaSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered) {
        DrawInkBonus();
        return;
    }
    DrawTattooBonus();
}

// ChickenOutPrize cells show only the overlay. Other cells show their amount on a box centred on
// the cell, which takes its size from the first tattoo picture.
void DidevUvaSlotGameClass::DrawCellPrize(int32_t cell, int32_t alpha) {
    TattooPictures* pictures = tattooPictures;
    if (!pictures) return;
    const HitRect& rect = tattooCellRects[cell];
    if (tattooResults[cell] == ChickenOutPrize) {
        if (pictures->chickenOutOverlay) pictures->chickenOutOverlay->DrawBlended(rect.x, rect.y, alpha);
        return;
    }
    const ZandorSurface* first = pictures->tattoos[0];
    const Point centre{rect.x + (first ? first->Width() / 2 : 0), rect.y + (first ? first->Height() / 2 : 0)};
    if (ZandorSurface* box = pictures->amountBackground)
        box->DrawBlended(centre.x - box->Width() / 2, centre.y - box->Height() / 2, alpha);
    DrawCentredText(tattooFont, centre, tattooAmounts[cell], alpha);
}

void DidevUvaSlotGameClass::DrawTattooBonus() {
    const Point mouse = GetMousePosition();
    TattooPictures* pictures = tattooPictures;
    if (!pictures) return;
    DrawAt(pictures->background, 0, 0);
    // The key row shows each kind's prize picture and skips codes outside the loaded keys; kinds 3
    // and 4 also print the small and big credit prizes.
    for (int32_t kind = 0; kind < TattooKindCount; ++kind) {
        const int32_t code = typeResults[kind];
        if (code >= 0 && code < PrizeCodeCount)
            DrawAt(pictures->keys[code], keyPositions[kind].x, keyPositions[kind].y);
        if (kind == 3 || kind == 4)
            DrawCentredText(tattooFont,
                            {keyPositions[kind].x + KeyTextOffset.x, keyPositions[kind].y + KeyTextOffset.y},
                            kind == 3 ? smallCreditPrize : bigCreditPrize);
    }
    if (spinState == TattooIntro) DrawAt(pictures->introSplash, SplashPosition.x, SplashPosition.y);

    const int32_t underMouse = CoveredCellAt(mouse.x, mouse.y);
    // Same fade as UpdateUncovering, but read from the clock here so it changes smoothly between
    // update steps.
    const int32_t fade =
        prizeShown ? static_cast<int32_t>(std::min<uint32_t>((timeGetTime() - prizeFadeStart) / 3, 255)) : 0;
    for (int32_t cell = 0; cell < TattooCellCount; ++cell) {
        const HitRect& rect = tattooCellRects[cell];
        // Kinds are clamped to the loaded pictures before indexing.
        ZandorSurface* tattoo = pictures->tattoos[std::clamp(tattooTypes[cell], 0, TattooKindCount - 1)];
        // Covered cells outside these branches draw nothing, so the background shows through.
        if (spinState == TattooWaiting && cell == underMouse) {
            DrawAt(cellPressed ? pictures->pressed : pictures->mouseOver, rect.x, rect.y);
        } else if (spinState == TattooUncovering && cell == pickedCell) {
            if (tattoo) {
                // Uncovered from the top down.
                const int32_t rows = std::clamp(static_cast<int32_t>(uncoverLevel), 0, tattoo->Height());
                const Rect source{0, 0, tattoo->Width(), rows};
                if (rows > 0) tattoo->DrawPart(rect.x, rect.y, &source);
            }
            if (prizeShown) DrawCellPrize(cell, fade);
        } else if (tattooRevealed[cell]) {
            DrawAt(tattoo, rect.x, rect.y);
            DrawCellPrize(cell, 255);
        }
    }

    // Each kind's meter picture rises with its level, and the kind being revealed or filled is
    // marked with the match picture.
    for (int32_t kind = 0; kind < TattooKindCount; ++kind) {
        ZandorSurface* tattoo = pictures->tattoos[kind];
        if (tattoo)
            DrawRisingPicture(tattoo, meterPositions[kind], tattoo->Height(),
                              static_cast<int32_t>(typeMeters[kind]));
        const bool marked = (spinState == TattooUncovering || spinState == TattooMeterFilling) &&
                            pickedCell >= 0 && tattooTypes[pickedCell] == kind;
        if (marked) DrawAt(pictures->match, meterPositions[kind].x, meterPositions[kind].y);
    }

    if (spinState == TattooFinal) {
        DrawAt(pictures->endSplash, SplashPosition.x, SplashPosition.y);
        if (ZandorSurface* box = pictures->amountBackground)
            box->Draw(FinalAmountCentre.x - box->Width() / 2, FinalAmountCentre.y - box->Height() / 2);
        DrawCentredText(tattooFont, FinalAmountCentre, tattooWin);
    }
    DrawCentredText(tattooFont, MultiplierText, tattooMultiplier);
    DrawCentredText(tattooFont, CreditsText, tattooCredits);
    DrawCentredText(tattooFont, WinText, tattooWin);
}

// ----- Graphics -----

namespace {
// Creates the slot's surface on first use, then loads the file with the given alpha flag.
void LoadTattooPicture(Owned<ZandorSurface>& slot, const char* file, bool alpha) {
    MakeIfEmpty(slot)->LoadFromFolder(file, alpha);
}
} // namespace

void DidevUvaSlotGameClass::LoadTattooFontStep(int32_t) {
    MakeIfEmpty(tattooFont)->LoadFnt(std::string(BonusFolder) + "TattooNumFont13x18.fnt");
}

void DidevUvaSlotGameClass::LoadTattoosStep(int32_t) {
    // Both picture steps share one TattooPictures, created by whichever step runs first.
    TattooPictures* pictures = MakeIfEmpty(tattooPictures);
    LoadTattooPicture(pictures->background, "Bonus_BG.psd", false);
    LoadTattooPicture(pictures->endSplash, "Spash_End.psd", false);
    LoadTattooPicture(pictures->introSplash, "Spash_Intro.psd", false);
    for (int32_t kind = 0; kind < TattooKindCount; ++kind)
        LoadTattooPicture(pictures->tattoos[kind], TattooFiles[kind], true);
}

void DidevUvaSlotGameClass::LoadTattooKeysStep(int32_t) {
    TattooPictures* pictures = MakeIfEmpty(tattooPictures);
    LoadTattooPicture(pictures->mouseOver, "Tat_MO.psd", true);
    LoadTattooPicture(pictures->match, "Tat_Match.psd", true);
    LoadTattooPicture(pictures->pressed, "Tat_OC.psd", true);
    for (int32_t code = 0; code < PrizeCodeCount; ++code)
        LoadTattooPicture(pictures->keys[code], KeyFiles[code], true);
    LoadTattooPicture(pictures->amountBackground, "PrizeAmountBackground.psd", true);
    LoadTattooPicture(pictures->chickenOutOverlay, "ChickenOutOverlay.psd", true);
}

// Each ink meter plain, then lit.
void DidevUvaSlotGameClass::LoadInkMetersStep(int32_t) {
    for (int32_t meter = 0; meter < InkMeterCount; ++meter) {
        LoadTattooPicture(meterPictures[meter], MeterFiles[meter], false);
        LoadTattooPicture(litMeterPictures[meter], LitMeterFiles[meter], false);
    }
}

// Frees the pictures and font; the next load steps create them again through MakeIfEmpty.
void DidevUvaSlotGameClass::UnloadTattooGraphics() {
    tattooPictures.reset();
    tattooFont.reset();
}
