// The free spins of "Divev Ozi": the stone door in and out, the multiplier and its rising labels, the
// free-spin music, the award screen and the payment of the round.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/VivudIzi/VivudIzi.h"
#include "machines/VivudIzi/VivudIziTables.h"
#include "media/FontClass.h"
#include "media/MoveableItem.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VivudIzi;

namespace {

// Formats `pattern` with each index from 0 to count - 1 into a 64-byte name and loads that frame,
// creating its surface first if it is empty. For count 3 and "AwardScreen.%02d.psd" that loads
// AwardScreen.00.psd, .01 and .02. A name longer than 63 characters is cut short by snprintf.
void LoadNumbered(Owned<ZandorSurface>* frames, int count, const char* pattern) {
    char name[64];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, pattern, i);
        MakeIfEmpty(frames[i])->LoadFromFolder(name, true);
    }
}

} // namespace

// Looks the symbol up among the eight FreeAnimationFiles entries through AnimationShowing. Mask,
// Pottery and FreeSpins have no entry in that table.
FrameAnimation* VivudIziSlotGameClass::FreeAnimationOf(int32_t symbol) {
    return AnimationShowing(FreeAnimationFiles, freeAnimations, symbol);
}

// ----- Pictures of the feature (load steps 50 to 95) -----

void VivudIziSlotGameClass::CreateFreePicturesStep(int32_t) {
    // Every surface and font of the feature is created here, before any load step.
    // LoadFreePlatesStep, LoadFreeSymbolsStep and LoadAwardTextStep dereference them without a
    // null check, so this step has to run first.
    MakeIfEmpty(pictures.numberFont);
    MakeIfEmpty(pictures.awardFont);
    // Eleven glyphs starting at '0' cover the digits and ':', which follows '9' in ASCII.
    // DrawMultiplierFlights relies on that colon for labels such as "3:".
    pictures.numberFont->Init(50, 68, std::string(FreeModeFolder) + "50X68NumberFont.psd", 11,
                              NumberFontWidths, 11, '0');
    MakeIfEmpty(pictures.transitionDoor);
    MakeIfEmpty(pictures.freeReelPlate);
    MakeIfEmpty(pictures.multiplierBox);
    for (Owned<ZandorSurface>& picture : pictures.freeSymbolPictures)
        MakeIfEmpty(picture);
    for (Owned<ZandorSurface>& overlay : pictures.freeWildOverlay)
        MakeIfEmpty(overlay);
}

void VivudIziSlotGameClass::LoadFreePlatesStep(int32_t) {
    pictures.transitionDoor->LoadFromFolder("TransitionDoor.psd", true);
    pictures.freeReelPlate->LoadFromFolder("FreeReelPlate.psd", false);
    pictures.multiplierBox->LoadFromFolder("MultiplierLogoBox.psd", false);
}

void VivudIziSlotGameClass::LoadFreeSymbolsStep(int32_t) {
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol) {
        ZandorSurface* picture = pictures.freeSymbolPictures[symbol];
        // The loop index is symbol id - 1, so this picks the FreeSpins symbol. Its FreeSymbolFiles
        // entry is a full path, so it goes through Load instead of LoadFromFolder.
        if (symbol + 1 == FreeSpins)
            picture->Load(FreeSymbolFiles[symbol], false);
        else
            picture->LoadFromFolder(FreeSymbolFiles[symbol], false);
    }
}

void VivudIziSlotGameClass::LoadFreeWildOverlayStep(int32_t) {
    LoadWildOverlayFrames(pictures.freeWildOverlay);
}

void VivudIziSlotGameClass::LoadAwardScreenStep(int32_t) {
    // UpdateBonusGame cycles awardScreenFrame modulo 3, so this count has to stay at 3.
    LoadNumbered(pictures.awardScreenFrames, 3, "AwardScreen.%02d.psd");
}

void VivudIziSlotGameClass::LoadAwardTextStep(int32_t) {
    MakeIfEmpty(pictures.clickToContinue)->LoadFromFolder("ClickToContinue.psd", true);
    pictures.awardFont->Init(45, 90, std::string(AwardFolder) + "45X90AwardFont.psd", 10, AwardFontWidths, 10,
                             '0');
}

void VivudIziSlotGameClass::LoadAwardDustStep(int32_t) {
    // The 30 frames match the modulo 30 used for awardDustFrame in UpdateBonusGame.
    LoadNumbered(pictures.awardDustFrames, 30, "AwardDust.%02d.psd");
}

// ----- Entering and leaving -----

void VivudIziSlotGameClass::SetFeatureStartDelay() {
    // When the in-game bonus is due, the 3000 ms pause comes only before the door at the trigger;
    // the award screen at the round's end (freeRoundOver) starts at once. Outside the bonus, the
    // pause applies only while free spins have not been triggered.
    if (inGameBonusTriggered)
        featureStartDelay = freeRoundOver ? 0 : 3000;
    else
        featureStartDelay = freeSpinsTriggered ? 0 : 3000;
}

void VivudIziSlotGameClass::StartInGameBonus() {
    // leverStepTime is the zero point of every stage: UpdateBonusGame and DrawDoorOrAwardScreen
    // both measure from it.
    const uint32_t now = timeGetTime();
    leverStepTime = now;
    if (!freeRoundOver) {
        spinState = DoorClosing;
        PlayOnceIfAudible(sounds.doorTransitionSample, EffectsVolumePercent());
        return;
    }
    // At the round's end, the door is skipped and the award screen comes in. Its frame counters
    // and clocks restart so both animations begin at frame 0. The looped award sound keeps playing
    // until PayFreeSpinRound stops it.
    spinState = AwardScreen;
    awardScreenFrame = 0;
    awardDustFrame = 0;
    awardScreenClock = now;
    awardDustClock = now;
    PlayLoopedIfAudible(sounds.awardLoopSample, EffectsVolumePercent());
    PlayOnceIfAudible(sounds.doorCloseSample, EffectsVolumePercent());
}

void VivudIziSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    const uint32_t elapsed = now - leverStepTime;
    if (spinState == AwardScreen || spinState == AwardLeaving) {
        // At most one frame advance happens per call and the clock restarts at `now`, so slow
        // calls lose time rather than catch up. A step needs more than FrameStepMs (67 ms).
        if (now - awardScreenClock > FrameStepMs) {
            awardScreenFrame = (awardScreenFrame + 1) % 3;
            awardScreenClock = now;
        }
        if (now - awardDustClock > FrameStepMs) {
            awardDustFrame = (awardDustFrame + 1) % 30;
            awardDustClock = now;
        }
    }
    switch (spinState) {
    case DoorClosing:
        if (elapsed <= DoorClosedAfterMs) return;
        // Behind the closed door the machine turns into its free-spin form.
        spinState = DoorOpening;
        // Behind the closed door, the triggering spin's win marks are cleared, the round's
        // counters are set and the timer restarts. This way DoorOpening measures its SlideMs from
        // the moment the door is shut.
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        freeSpinsTriggered = 1;
        freeSpinsLeft = FreeSpinsAwarded;
        lineWins[freeSpinLineIndex] = 0;
        freeSpinMultiplier = 0;
        leverStepTime = now;
        return;
    case DoorOpening:
        // SlideMs is 1260 ms, and DrawDoorOrAwardScreen's offset d reaches its cap of 420 at 1260
        // / 3. The door is therefore fully off screen exactly when this stage ends.
        if (elapsed <= SlideMs) return;
        inGameBonusTriggered = 0;
        EndSpin();
        return;
    case AwardScreen:
        // The award screen leaves by itself after AwardShownMs, or earlier through a click in
        // HandleBonusGameClick.
        if (elapsed > AwardShownMs) EndAwardScreen();
        return;
    case AwardLeaving:
        if (elapsed > SlideMs) PayFreeSpinRound();
        return;
    default:
        return;
    }
}

bool VivudIziSlotGameClass::HandleBonusGameClick(int32_t, int32_t) {
    // A click ends the award screen early only in that stage. The return value is false in every
    // state.
    if (spinState == AwardScreen) EndAwardScreen();
    return false;
}

void VivudIziSlotGameClass::EndAwardScreen() {
    // freeSpinsRunning is cleared before the slide-out, so UnpaidFeatureWinnings counts the base
    // win plus the round total from now on. RestoreSavedReels puts back the triggering spin's
    // window for PayFreeSpinRound to evaluate.
    spinState = AwardLeaving;
    freeSpinsRunning = 0;
    RestoreSavedReels();
    std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
    PlayOnceIfAudible(sounds.doorOpenSample, EffectsVolumePercent());
    leverStepTime = timeGetTime();
}

void VivudIziSlotGameClass::PayFreeSpinRound() {
    // All feature sounds are stopped first, and the first min(lineCount, MaxPaylines) lines and
    // the three pseudo-lines are cleared. That way, nothing of the round's last presentation
    // survives into EvaluateWins.
    if (sounds.awardLoopSample) sounds.awardLoopSample->Stop();
    StopFreeSpinMusic();
    if (winSample) winSample->Stop();
    if (extraSample) extraSample->Stop();

    freeSpinsRunning = 0;
    shownLineChanged = 0;
    shownLine = -1;
    winAnimStep = 0;
    for (int32_t line = 0; line < std::min(lineCount, MaxPaylines); ++line) {
        lineSymbol[line] = 0;
        lineRunLength[line] = 0;
        lineWins[line] = 0;
    }
    lineWins[scatterLineIndex] = 0;
    lineWins[bonusLineIndex] = 0;
    lineWins[inGameBonusLineIndex] = 0;

    // The triggering spin's own wins were never paid: they are evaluated again on its window.
    InitReelStrips();
    InitPayTable();
    EvaluateWins();
    bonusTriggered = 0;
    inGameBonusTriggered = 0;
    freeSpinsTriggered = 0;
    OnFreeSpinsEnded();

    // The round total is added only when positive. lastWin then carries the whole payment, and
    // DrawFreeSpinsWin tests it (lastWin > 0).
    const int32_t total = FreeSpinTotal();
    if (total > 0) spinWin += total;
    RecordFreeSpinStatistics();
    lastWin = spinWin;
    EndSpin();
}

// Leaving before the round is paid pays the triggering spin's own win, shown when it triggered and paid
// with the round at its end. While free spins run the engine counts it and the round's total itself;
// once the award screen leaves (the round no longer running) both are counted here.
int64_t VivudIziSlotGameClass::UnpaidFeatureWinnings() const {
    // For example, in AwardLeaving with a base win of 40 and a round total of 600, this returns
    // 640. During the door stages it returns only spinWin, because the round total is not yet
    // counted.
    if (freeSpinsRunning) return 0;
    if (spinState == AwardLeaving) return int64_t{freeSpinBaseWin} + FreeSpinTotal();
    // The trigger due and the door closing and opening: the spin's win is still in spinWin.
    if (inGameBonusTriggered) return spinWin;
    return 0;
}

void VivudIziSlotGameClass::CountUpFreeSpinWin() {
    const uint32_t now = timeGetTime();
    // The round is over once its last win has been counted and shown: the award screen follows.
    if (freeSpinWin <= 0 && winCycleDone && now - winCycleDoneTime > 2000 && freeSpinsLeft == 0) {
        inGameBonusTriggered = 1;
        freeRoundOver = 1;
        EndSpin();
        return;
    }
    FiveReelSlotGameClass::CountUpFreeSpinWin();
}

// ----- Music -----

void VivudIziSlotGameClass::StartFreeSpinMusic() {
    // The accelerating music restarts from position 0. Clearing fullSpeedStarted lets
    // UpdateFreeSpinMusic switch to the full-speed loop once more.
    if (sounds.acceleratingMusic) {
        sounds.acceleratingMusic->Stop();
        sounds.acceleratingMusic->SetPositionMs(0);
        PlayOnceIfAudible(sounds.acceleratingMusic, MusicVolumePercent());
    }
    fullSpeedStarted = 0;
}

void VivudIziSlotGameClass::StopFreeSpinMusic() {
    if (sounds.acceleratingMusic) sounds.acceleratingMusic->Stop();
    if (sounds.fullSpeedMusic) sounds.fullSpeedMusic->Stop();
}

void VivudIziSlotGameClass::UpdateFreeSpinMusic() {
    if (fullSpeedStarted || !sounds.acceleratingMusic) return;
    // The switch happens once, when the accelerating music's position passes FullSpeedAtMs. The
    // accelerating track is not stopped here; StopFreeSpinMusic stops both.
    if (sounds.acceleratingMusic->GetPositionMs() < FullSpeedAtMs) return;
    PlayLoopedIfAudible(sounds.fullSpeedMusic, MusicVolumePercent());
    fullSpeedStarted = 1;
}

// ----- Multiplier labels -----

void VivudIziSlotGameClass::ResetMultiplierFlights() {
    const uint32_t now = timeGetTime();
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        // cellPositions is indexed reel * RowCount + row, so this is each reel's bottom cell. The
        // label sits 58 px right and 52 px below that cell's point, and starts idle (state 0).
        const Point cell = cellPositions[reel * RowCount + RowCount - 1];
        MultiplierFlight& flight = multiplierFlights[reel];
        flight.state = 0;
        flight.x = flight.startX = flight.targetX = static_cast<float>(cell.x + 58);
        flight.y = flight.startY = static_cast<float>(cell.y + 52);
        flight.targetY = LabelTargetY;
        flight.fadingIn = 1;
        flight.finished = 0;
        flight.clock = now;
        flight.fadeClock = now;
        flight.duration = LabelWaitAfterResetMs;
    }
}

void VivudIziSlotGameClass::StartMultiplierFlights() {
    const uint32_t now = timeGetTime();
    // Each reel has one flight, so when several cells on a reel qualify, the last one launched
    // decides the label's place. A duration of 0 lets the label rise on the first update at least
    // 1 ms later.
    auto launch = [&](int32_t reel, int32_t row) {
        const Point cell = cellPositions[reel * RowCount + row];
        MultiplierFlight& flight = multiplierFlights[reel];
        flight.state = 1;
        flight.x = flight.startX = flight.targetX = static_cast<float>(cell.x + 58);
        flight.y = flight.startY = static_cast<float>(cell.y + 52);
        flight.targetY = LabelTargetY;
        flight.clock = now;
        flight.duration = 0;
    };
    auto launchCellsShowing = [&](int32_t symbol) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (winCells[reel][row] && reelWindow[reel][row] == symbol) launch(reel, row);
    };
    // Feature pseudo-lines launch from marked FreeSpins cells, and the scatter line from marked
    // Scatter cells. A payline launches from its first run-length reels, with the run clamped to
    // 0..ReelCount.
    if (shownLine == freeSpinLineIndex || shownLine == inGameBonusLineIndex) {
        launchCellsShowing(FreeSpins);
    } else if (shownLine == scatterLineIndex) {
        launchCellsShowing(Scatter);
    } else if (shownLine >= 0 && shownLine < std::min(lineCount, MaxPaylines)) {
        const int32_t run = std::clamp(lineRunLength[shownLine], 0, ReelCount);
        for (int32_t reel = 0; reel < run; ++reel)
            launch(reel, paylines[shownLine][reel]);
    }
}

void VivudIziSlotGameClass::UpdateMultiplierFlights() {
    const uint32_t now = timeGetTime();
    for (MultiplierFlight& flight : multiplierFlights) {
        if (flight.state == 1) {
            // State 1 waits for duration; state 2 rises from startY to targetY over LabelRiseMs.
            // The stop test compares truncated pixels, so the flight ends once y truncates to
            // -104. It then returns to state 0, marked finished.
            if (now - flight.clock <= flight.duration) continue;
            flight.state = 2;
            flight.y = flight.startY;
            flight.fadingIn = 1;
            flight.duration = LabelRiseMs;
            flight.clock = now;
            flight.fadeClock = now;
        } else if (flight.state == 2) {
            if (static_cast<int>(flight.y) == static_cast<int>(flight.targetY)) {
                flight.state = 0;
                flight.finished = 1;
            } else {
                flight.y =
                    InterpolateClamped(flight.startY, flight.targetY, now - flight.clock, flight.duration);
            }
        }
    }
}

void VivudIziSlotGameClass::DrawMultiplierFlights() {
    const uint32_t now = timeGetTime();
    // Made at the first label drawn: most frames have none in flight.
    char text[16] = "";
    for (MultiplierFlight& flight : multiplierFlights) {
        if (flight.state != 2) continue;
        // Alpha is the time since fadeClock, capped at 255 ms. For example, 100 ms into the rise
        // alpha is 100; at 626 ms (past 1250 / 2) fading turns to fade-out; 100 ms after that
        // alpha is 155.
        const uint32_t sinceFade = now - flight.fadeClock;
        const int fade = static_cast<int>(std::min<uint32_t>(sinceFade, 255));
        int alpha;
        if (flight.fadingIn) {
            alpha = fade;
            // Half-way up the label starts to fade out again.
            if (sinceFade > flight.duration / 2) {
                flight.fadingIn = 0;
                flight.fadeClock = now;
            }
        } else {
            alpha = 255 - fade;
        }
        if (!pictures.numberFont) continue;
        // The text is formatted once per draw, at the first label actually drawn. For a clamped
        // multiplier of 3 it is "3:".
        if (!text[0]) std::snprintf(text, sizeof text, "%d:", ClampedMultiplier());
        pictures.numberFont->DrawText(static_cast<int>(flight.x), static_cast<int>(flight.y), text,
                                      kFontCenter | kFontCenterVertical, alpha);
    }
}

// ----- Drawing -----

void VivudIziSlotGameClass::DrawReelPlateOverlay() {
    // The free plate is shown while free spins are triggered but the door or award screen is not
    // pending, or while the round runs.
    if (((freeSpinsTriggered && !inGameBonusTriggered) || freeSpinsRunning) && pictures.freeReelPlate)
        pictures.freeReelPlate->Draw(0, 0);
}

void VivudIziSlotGameClass::DrawSpinsRemainingAndTotal() {
    dashboard::DrawSpinCounters(infoFontB, messageBox, freeSpinTotalBox, true, freeSpinsLeft,
                                FreeSpinTotal());
}

void VivudIziSlotGameClass::DrawBonusGame() {
    // The free plate shows during DoorOpening and AwardScreen. DoorClosing and AwardLeaving show
    // the base plate behind the sliding door or award screen.
    const bool freePlate = spinState == DoorOpening || spinState == AwardScreen;
    ZandorSurface* plate = freePlate ? pictures.freeReelPlate : reelPlatePicture;
    if (plate) plate->Draw(0, 0);
    if (freePlate) DrawSpinsRemainingAndTotal();
    DrawMeters();
    DrawLogo();
    DrawNamePlate();
    // The sound button looks pressed while the sound is off.
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    DrawReelFrame();
    DrawLineBetOverlays();
}

void VivudIziSlotGameClass::DrawDoorOrAwardScreen() {
    // d is the slide distance in pixels: milliseconds since the stage began, divided by 3, capped
    // at 420. For example, 600 ms in gives d = 200, so a closing door is drawn at y = -220.
    const int32_t d = static_cast<int32_t>(std::min<uint32_t>((timeGetTime() - leverStepTime) / 3, 420));
    auto draw = [](ZandorSurface* surface, int32_t x, int32_t y) {
        if (surface) surface->Draw(x, y);
    };
    auto drawTotal = [&](int32_t y) {
        if (!pictures.numberFont) return;
        char text[16];
        std::snprintf(text, sizeof text, "%d", FreeSpinTotal());
        pictures.numberFont->DrawText(398, y, text, kFontCenter | kFontCenterVertical);
    };
    switch (spinState) {
    case DoorClosing:
        draw(pictures.transitionDoor, 47, d - 420);
        break;
    case DoorOpening:
        draw(pictures.transitionDoor, 47, -d);
        break;
    case AwardScreen:
        // The award pieces keep fixed offsets from the screen's y. Click-to-continue sits at +340,
        // the dust at +163 and the total at +210, which is why the leaving case subtracts d from
        // those same values.
        draw(pictures.awardScreenFrames[awardScreenFrame], 47, d - 420);
        draw(pictures.clickToContinue, 302, d - 80);
        draw(pictures.awardDustFrames[awardDustFrame], 270, d - 257);
        drawTotal(d - 210);
        break;
    case AwardLeaving:
        draw(pictures.awardScreenFrames[awardScreenFrame], 47, -d);
        draw(pictures.clickToContinue, 302, 340 - d);
        draw(pictures.awardDustFrames[awardDustFrame], 270, 163 - d);
        drawTotal(210 - d);
        break;
    default:
        break;
    }
}

// ----- Messages of the win presentation -----
// FreeSpins never pays on a line, so the engine's feature announcement shows the BonusBox frames over
// the marked FreeSpins cells.

void VivudIziSlotGameClass::DrawInGameBonusWin() {
    // On the round's pending end, the counters stay on screen instead of the activation message.
    if (spinState == SpinState::FeaturePending && freeRoundOver) {
        DrawSpinsRemainingAndTotal();
        return;
    }
    DrawFeatureWin(FreeSpins, inGameBonusLineIndex, "FREE SPINS ACTIVATED", nullptr, false);
}

void VivudIziSlotGameClass::DrawFreeSpinsWin() {
    // While the feature is pending, the counters are shown. Afterwards, the paid message is
    // flagged only when lastWin, which PayFreeSpinRound sets to the whole payment, is positive.
    if (spinState == SpinState::FeaturePending) {
        DrawSpinsRemainingAndTotal();
        return;
    }
    DrawFeatureWin(FreeSpins, freeSpinLineIndex, nullptr, "FREE SPINS PAID: ", lastWin > 0);
}

void VivudIziSlotGameClass::DrawBonusGameWin() {
    // The bonus pseudo-line holds the spins a retrigger added.
    if (spinState == SpinState::ShowWins)
        DrawFeatureWin(FreeSpins, bonusLineIndex, nullptr, "FREE SPINS ADDED: ", false);
}
