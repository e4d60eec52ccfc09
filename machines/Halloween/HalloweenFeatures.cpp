// The two in-game bonuses: the pumpkin choice after three scatters, and All Hallow's Eve after a Group
// of Pumpkins in a free spin. Both run in the engine's in-game bonus phase; the Pumpkin Patch bonus
// shares the bonus slots and is told apart by inGameBonusTriggered being clear.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/Halloween/Halloween.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Halloween;

namespace {

// Durations in milliseconds for the choice popup fade-in and the cross-fade to the revealed award.
constexpr uint32_t ChoiceFadeInMs = 500;
constexpr uint32_t ChoiceCrossFadeMs = 600;
// Random swap attempts used to shuffle the two awards.
constexpr int ChoiceSwaps = 25;
constexpr uint32_t AllHallowsEveFadeMs = 250;
constexpr uint32_t AllHallowsEveWaitMs = 1000;
// Cell size used to centre the multiplier text in a cell.
constexpr int CellWidth = 116;
constexpr int CellHeight = 104;

void RestartFade(MoveableItem& fade, uint32_t ms) {
    // Moves from x 0 to x 1 over ms, so progress runs from 0 to 1 and serves as a fade fraction.
    fade.SetPosition(0.0f, 0.0f);
    fade.MoveTo(1.0f, 0.0f, ms);
}

bool FadeComplete(const MoveableItem& fade) {
    return fade.GetProgress() >= 1.0f;
}

int32_t FadeAlpha(const MoveableItem& fade) {
    // Progress scaled to an alpha; for example, 0.5 gives 127.
    return static_cast<int32_t>(fade.GetProgress() * 255.0f);
}

} // namespace

void HalloweenSlotGameClass::StartInGameBonus() {
    // featureKind was set by CheckInGameBonusTrigger on the same spin.
    if (featureKind == AllHallowsEve)
        StartAllHallowsEve();
    else
        StartPumpkinChoice();
}

void HalloweenSlotGameClass::UpdateBonusGame() {
    // A clear inGameBonusTriggered means the bonus slots are running the Pumpkin Patch.
    if (!inGameBonusTriggered) {
        UpdatePumpkinPatch();
        return;
    }
    if (spinState == AllHallowsEveState) {
        UpdateAllHallowsEve();
        return;
    }
    if (spinState == ChoosePumpkin) {
        fade.Update();
    } else if (spinState == PumpkinChosen) {
        // Once the cross-fade ends, the choice waits in ChoiceShown until a click accepts the
        // award.
        fade.Update();
        if (FadeComplete(fade)) {
            spinState = ChoiceShown;
            stateStartTime = timeGetTime();
        }
    }
}

bool HalloweenSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    if (!inGameBonusTriggered) return HandlePumpkinPatchClick(x, y);
    // All Hallow's Eve takes no clicks.
    if (spinState == AllHallowsEveState) return false;
    return HandleChoiceClick(x, y);
}

void HalloweenSlotGameClass::DrawBonusGame() {
    if (!inGameBonusTriggered) {
        DrawPumpkinPatch();
        return;
    }
    DrawReelScreen();
    // The reel screen stays under the popup during all three choice states.
    if (spinState >= ChoosePumpkin && spinState <= ChoiceShown) DrawPumpkinChoice();
}

// ----- Pumpkin choice -----

void HalloweenSlotGameClass::StartPumpkinChoice() {
    spinState = ChoosePumpkin;
    chosenPumpkin = -1;
    // The awards are reset before shuffling, so each round starts from the same order.
    pumpkinAwards[0] = 0;
    pumpkinAwards[1] = 1;
    for (int swap = 0; swap < ChoiceSwaps; ++swap) {
        // A swap changes the order only when i and j differ, so the pair ends reversed when an odd
        // number of draws differ.
        const uint32_t i = RandomUInt32() & 1;
        const uint32_t j = RandomUInt32() & 1;
        std::swap(pumpkinAwards[i], pumpkinAwards[j]);
    }
    RestartFade(fade, ChoiceFadeInMs);
    stateStartTime = timeGetTime();
}

bool HalloweenSlotGameClass::HandleChoiceClick(int32_t x, int32_t y) {
    if (spinState == ChoosePumpkin) {
        // Clicks are ignored until the popup has fully faded in.
        if (!FadeComplete(fade)) return false;
        for (int32_t pumpkin = 0; pumpkin < 2; ++pumpkin) {
            if (!PointInRect(x, y, ChoiceHotSpots[pumpkin])) continue;
            chosenPumpkin = pumpkin;
            spinState = PumpkinChosen;
            RestartFade(fade, ChoiceCrossFadeMs);
            return true;
        }
        return false;
    }
    if (spinState != ChoiceShown || chosenPumpkin < 0) return false;
    // Award 0 gives FreeSpinsAwarded free spins; any other value sets the Pumpkin Patch bonus.
    if (pumpkinAwards[chosenPumpkin] == 0) {
        freeSpinsTriggered = 1;
        freeSpinsLeft = FreeSpinsAwarded;
    } else {
        bonusTriggered = 1;
    }
    // Clearing this before EndSpin sends the following bonus phase to the Pumpkin Patch code and
    // stops UnpaidFeatureWinnings counting the spin win.
    inGameBonusTriggered = 0;
    EndSpin();
    return true;
}

void HalloweenSlotGameClass::DrawPumpkinChoice() {
    const int32_t a = FadeAlpha(fade);
    const Point mouse = GetMousePosition();
    // While choosing, everything fades in together, and the pumpkin under the mouse shows its
    // hovered picture.
    if (spinState == ChoosePumpkin) {
        if (popupPanel) popupPanel->DrawBlended(PopupPosition.x, PopupPosition.y, a);
        for (int32_t pumpkin = 0; pumpkin < 2; ++pumpkin) {
            const bool hovered = PointInRect(mouse.x, mouse.y, ChoiceHotSpots[pumpkin]);
            ZandorSurface* picture = choicePictures[pumpkin * 2 + (hovered ? 1 : 0)].get();
            if (picture) picture->DrawBlended(ChoicePositions[pumpkin].x, ChoicePositions[pumpkin].y, a);
        }
        if (choosePrompt) choosePrompt->DrawBlended(ChoosePromptPosition.x, ChoosePromptPosition.y, a);
        return;
    }
    // After a pick the panel is solid. The pumpkins and prompt fade out while the chosen award's
    // picture fades in, and the chosen pumpkin keeps its hovered picture.
    if (popupPanel) popupPanel->Draw(PopupPosition.x, PopupPosition.y);
    for (int32_t pumpkin = 0; pumpkin < 2; ++pumpkin) {
        ZandorSurface* picture = choicePictures[pumpkin * 2 + (pumpkin == chosenPumpkin ? 1 : 0)].get();
        if (picture) picture->DrawBlended(ChoicePositions[pumpkin].x, ChoicePositions[pumpkin].y, 255 - a);
    }
    if (choosePrompt) choosePrompt->DrawBlended(ChoosePromptPosition.x, ChoosePromptPosition.y, 255 - a);
    if (chosenPumpkin < 0) return;
    const int32_t award = pumpkinAwards[chosenPumpkin];
    if (choiceResults[award])
        choiceResults[award]->DrawBlended(ChoiceResultPositions[award].x, ChoiceResultPositions[award].y, a);
}

// ----- All Hallow's Eve -----

void HalloweenSlotGameClass::StartAllHallowsEve() {
    allHallowsEveWin = 0;
    spinState = AllHallowsEveState;
    for (int32_t cell = 0; cell < ReelCount * RowCount; ++cell) {
        revealedCells[cell] = 0;
        // A multiplier is drawn for every cell, but only Group of Pumpkins cells are ever shown or
        // paid. The table index runs from 0 to 10.
        cellMultipliers[cell] = CellMultiplierTable[RandomUInt32() % 11];
    }
    // The pumpkin movie restarts from its first frame.
    if (ZandorBinkMovie* movie = symbolMovies[GroupOfPumpkins - 1].get()) {
        movie->ShowFrame(0);
        movie->Play(false);
    }
    RestartFade(fade, AllHallowsEveFadeMs);
}

void HalloweenSlotGameClass::UpdateAllHallowsEve() {
    if (ZandorBinkMovie* movie = symbolMovies[GroupOfPumpkins - 1].get()) movie->Update();
    const uint32_t now = timeGetTime();
    if (!FadeComplete(fade)) {
        // stateStartTime is pushed forward while the fade runs, so the 1000 ms wait counts from
        // the fade's end.
        stateStartTime = now;
        fade.Update();
        return;
    }
    if (now - stateStartTime <= AllHallowsEveWaitMs) return;
    // Each pumpkin cell is paid once and marked revealed; for example, multipliers 3 and 10 at
    // totalBet 20 pay 260.
    for (int32_t cell = 0; cell < ReelCount * RowCount; ++cell) {
        if (reelWindow[cell / RowCount][cell % RowCount] != GroupOfPumpkins) continue;
        revealedCells[cell] = 1;
        allHallowsEveWin += int64_t{cellMultipliers[cell]} * totalBet;
    }
    // Paid as it stands: the free spins' doubling is for line and scatter wins only.
    const auto award = static_cast<int32_t>(allHallowsEveWin);
    // The pay goes into its own line slot and into both the spin and free-spin totals before the
    // spin ends.
    lineWins[inGameBonusLineIndex] = award;
    lastWin += award;
    freeSpinWin += award;
    inGameBonusTriggered = 0;
    EndSpin();
}

void HalloweenSlotGameClass::DrawCellMultipliers(int32_t alpha, bool revealedOnly) {
    if (!multiplierFont) return;
    for (int32_t cell = 0; cell < ReelCount * RowCount; ++cell) {
        if (reelWindow[cell / RowCount][cell % RowCount] != GroupOfPumpkins) continue;
        // With revealedOnly set, only cells that UpdateAllHallowsEve has paid are drawn.
        if (revealedOnly && !revealedCells[cell]) continue;
        const Point at = cellPositions[cell];
        char text[16];
        // Shows the multiplier followed by a colon, centred in the cell.
        std::snprintf(text, sizeof text, "%d:", cellMultipliers[cell]);
        multiplierFont->DrawText(at.x + CellWidth / 2, at.y + CellHeight / 2, text,
                                 kFontCenter | kFontCenterVertical, alpha);
    }
}

void HalloweenSlotGameClass::DrawReelScreen() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawReelPlateOverlay();
    DrawMeters();
    DrawLogo();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    const bool allHallowsEve = spinState == AllHallowsEveState;
    // The pumpkin movies play on every pumpkin cell above the reels and below the frame, whether
    // or not the cell is marked.
    if (allHallowsEve) DrawMovieOnCells(GroupOfPumpkins, false);
    DrawReelFrame();
    // Multipliers are drawn above the frame, fading in with the feature's fade.
    if (allHallowsEve) DrawCellMultipliers(FadeAlpha(fade), false);
    DrawLineBetOverlays();
    DrawNamePlate();
    // When sound is off, the sound button is drawn in its pressed state.
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
}
