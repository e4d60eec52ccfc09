// The Cabin pick: every cell of the reel window turns into a log cabin hiding a prize, and an arm
// fetches as many of them as the reels showed adjacent cabins.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/DuviRezeve/DuviRezeve.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace DuviRezeve;

namespace {

// FadeAlpha divides the elapsed milliseconds by this step, so a fade reaches full alpha 255 after
// 255 × 5 = 1275 ms.
constexpr uint32_t CabinFadeStepMs = 5;
constexpr uint32_t ArmPauseMs = 1000;
constexpr uint32_t PrizesShownMs = 3000;
// The arm starts each descent at ArmStartY and carries the cabin up to ArmTopY. ArmReach is the
// gap between the arm's y and the cabin's top: the target is corner.y − 358, and a carried cabin
// is drawn at armPosition + 358.
constexpr float ArmTopY = -500.0f;
constexpr float ArmStartY = -400.0f;
constexpr float ArmReach = 358.0f;
// Cells are indexed reel × RowCount + row, in the same order as cellPositions and cabinCells.
constexpr int32_t CellCount = ReelCount * RowCount;

// The arm's travel time to a row and back: deeper rows take longer.
float ArmTravelMs(int32_t row) {
    // Row 0 takes 400 ms, and row 2 takes 600 ms. This is the denominator of the arm's
    // interpolation both going down and coming back up.
    return static_cast<float>(400 + 100 * row);
}

int32_t FadeAlpha(uint32_t now, uint32_t since) {
    // The elapsed time is divided into 5 ms steps and capped at 255. For example, 640 ms since the
    // start gives 128.
    return static_cast<int32_t>(std::min<uint32_t>((now - since) / CabinFadeStepMs, 255));
}

} // namespace

// There is one pick per counted cabin. The prize row is cabinCount clamped to 3..5 minus 3, so 2
// cabins use row 0 and 7 use row 2. Each cell gets a random entry from that row's ten columns
// times totalBet, plus a random picture 0..3.
void DuviRezeveSlotGameClass::StartInGameBonus() {
    spinState = CabinFadeIn;
    bonusAward = 0;
    selectedReel = selectedRow = -1;
    picksLeft = cabinCount;
    const int32_t prizeRow = std::clamp(cabinCount, 3, 5) - 3;
    for (CabinCell& cell : cabinCells) {
        cell.opened = 0;
        cell.carried = 0;
        cell.picture = static_cast<int32_t>(RandomUInt32() & 3);
        cell.value = CabinPrizes[prizeRow][RandomUInt32() % 10] * totalBet;
    }
    armDescending = 1;
    armPausing = 0;
    armPosition = armStart = armTarget = 0.0f;
    armPicture = 0;
    // leverStepTime drives the fade-in clock that DrawCabinCells and UpdateCabinPick both read.
    armStartTime = leverStepTime = timeGetTime();
    PlayLoopedIfAudible(bonusMusic[2], MusicVolumePercent());
}

void DuviRezeveSlotGameClass::UpdateCabinPick() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case CabinFadeIn:
        // After the 1275 ms fade the game waits in CabinInstruction for a click.
        if (FadeAlpha(now, leverStepTime) >= 255) spinState = CabinInstruction;
        break;
    case CabinArm: {
        // This guard holds until a click has chosen a cell, and again after each pick clears the
        // selection.
        if (selectedReel < 0 || selectedRow < 0) break;
        CabinCell& cell = cabinCells[selectedReel * RowCount + selectedRow];
        const float travel = ArmTravelMs(selectedRow);
        auto follow = [&] {
            // The arm moves by linear interpolation, start + elapsed × (target − start) / travel.
            // For example, going from −400 to −158 on row 1 (500 ms), 250 ms in gives −279. It is
            // not clamped; the end check runs on the next frame.
            armPosition = static_cast<float>(now - armStartTime) * (armTarget - armStart) / travel + armStart;
        };
        if (armDescending) {
            // The position is truncated before the comparison. Reaching the target switches to the
            // pause, the second arm picture and a fresh pause clock.
            if (armTarget <= static_cast<float>(static_cast<int32_t>(armPosition))) {
                armDescending = 0;
                armPausing = 1;
                armPicture = 1;
                leverStepTime = now;
            } else {
                follow();
            }
        } else if (armPausing) {
            // After a one-second pause a random sample 1..6 plays, the cabin becomes carried and
            // the arm heads back up from the target, restarting its clock.
            if (now - leverStepTime > ArmPauseMs) {
                char name[32];
                std::snprintf(name, sizeof name, "PBCabinPick%u.mp3", RandomUInt32() % 6 + 1);
                if (cabinPickSample)
                    cabinPickSample->OpenStream(std::string(SoundFolder) + "PBBonus\\" + name);
                PlayOnceIfAudible(cabinPickSample, EffectsVolumePercent());
                armPausing = 0;
                cell.carried = 1;
                armStart = armPosition = armTarget;
                armTarget = ArmTopY;
                armStartTime = now;
            }
        } else if (armTarget >= static_cast<float>(static_cast<int32_t>(armPosition))) {
            // The prize is added only when the arm is back up. picksLeft was already lowered at
            // the click, so the last pick ends the bonus here.
            bonusAward += cell.value;
            armDescending = 1;
            cell.carried = 0;
            cell.opened = 1;
            if (picksLeft <= 0) {
                spinState = BonusDone;
                leverStepTime = now;
            } else {
                spinState = CabinWaiting;
                selectedReel = selectedRow = -1;
            }
        } else {
            follow();
        }
        break;
    }
    case BonusDone:
        // The opened prizes show for 3 s, then the fade-out starts on a fresh clock.
        if (now - leverStepTime > PrizesShownMs) {
            spinState = CabinFadeOut;
            leverStepTime = now;
        }
        break;
    case CabinFadeOut:
        if (FadeAlpha(now, leverStepTime) >= 255) EndCabinPick();
        break;
    default:
        break;
    }
}

// The award is paid into the in-game pseudo-line; the pick is no bonus round of its own, so the
// jukebox was never paused and nothing is reported as one.
void DuviRezeveSlotGameClass::EndCabinPick() {
    // The award fills the pseudo-line slot and both win totals before statistics are recorded and
    // the spin ends. After that, every bonus music sample is stopped.
    inGameBonusTriggered = 0;
    lineWins[inGameBonusLineIndex] = bonusAward;
    lastWin += bonusAward;
    spinWin += bonusAward;
    RecordBonusStatistics();
    EndSpin();
    for (Owned<ZandorSample>& music : bonusMusic)
        if (music) music->Stop();
}

bool DuviRezeveSlotGameClass::HandleCabinPickClick(int32_t x, int32_t y) {
    // The first click only dismisses the instruction picture.
    if (spinState == CabinInstruction) {
        spinState = CabinWaiting;
        return true;
    }
    if (spinState != CabinWaiting) return false;
    // The first unopened cell under the pointer wins. Opened cells are skipped, so no cabin can be
    // picked twice.
    for (int32_t index = 0; index < CellCount; ++index) {
        const Point corner = cellPositions[index];
        if (cabinCells[index].opened || !PointInRect(x, y, corner.x, corner.y, CabinWidth, CabinHeight))
            continue;
        --picksLeft;
        armPosition = armStart = ArmStartY;
        // For example, a cell at y 200 gives a target of −158.
        armTarget = static_cast<float>(corner.y) - ArmReach;
        spinState = CabinArm;
        armDescending = 1;
        armPicture = 0;
        armStartTime = timeGetTime();
        selectedReel = index / RowCount;
        selectedRow = index % RowCount;
        return true;
    }
    return false;
}

void DuviRezeveSlotGameClass::DrawCabinCells() {
    const uint32_t now = timeGetTime();
    // The same alpha serves the fade-in, timed from the start, and the fade-out, timed from the
    // BonusDone switch.
    const int32_t alpha = FadeAlpha(now, leverStepTime);
    const Point mouse = GetMousePosition();
    char text[16];
    // Opened prizes print in black (grey 0), and unopened ones in grey 147.
    auto drawPrize = [&](int32_t index, uint8_t grey, int32_t top) {
        if (!cashierFont) return;
        const Point corner = cellPositions[index];
        cashierFont->SetColor(grey, grey, grey);
        std::snprintf(text, sizeof text, "%d", cabinCells[index].value);
        cashierFont->DrawTextInBox(corner.x, top, corner.x + CabinWidth, top + CabinHeight, text,
                                   kFontCenter | kFontCenterVertical);
    };
    // Masking with 3 keeps the index inside the four cabin pictures.
    auto cabin = [&](int32_t index) { return cabinPictures[cabinCells[index].picture & 3].get(); };
    auto reelSymbol = [&](int32_t index) {
        return SymbolPicture(reelWindow[index / RowCount][index % RowCount]);
    };
    for (int32_t index = 0; index < CellCount; ++index) {
        const Point corner = cellPositions[index];
        const CabinCell& cell = cabinCells[index];
        switch (spinState) {
        // This is a crossfade: the reel symbol fades out as the cabin fades in.
        case CabinFadeIn:
            if (ZandorSurface* symbol = reelSymbol(index))
                symbol->DrawBlended(corner.x, corner.y, 255 - alpha);
            if (ZandorSurface* picture = cabin(index)) picture->DrawBlended(corner.x, corner.y, alpha);
            break;
        // During the fade-out the unopened cabins vanish over their grey prizes while the reel
        // symbols return.
        case CabinFadeOut:
            if (cell.opened) {
                drawPrize(index, 0, corner.y);
            } else {
                if (ZandorSurface* picture = cabin(index))
                    picture->DrawBlended(corner.x, corner.y, 255 - alpha);
                drawPrize(index, 147, corner.y);
            }
            if (ZandorSurface* symbol = reelSymbol(index)) symbol->DrawBlended(corner.x, corner.y, alpha);
            break;
        case BonusDone:
            if (cell.opened) {
                drawPrize(index, 0, corner.y);
            } else {
                if (ZandorSurface* picture = cabin(index)) picture->Draw(corner.x, corner.y);
                drawPrize(index, 147, corner.y);
            }
            break;
        default:
            // A carried cabin follows the arm. Its drawn top equals corner.y when the arm sits at
            // its target.
            if (cell.carried) {
                if (ZandorSurface* picture = cabin(index))
                    picture->Draw(corner.x,
                                  static_cast<int32_t>(armPosition) + static_cast<int32_t>(ArmReach));
                drawPrize(index, 0, corner.y);
            } else if (cell.opened) {
                drawPrize(index, 0, corner.y);
            } else {
                // The hover highlight shows only while a pick is awaited.
                const bool hover = spinState == CabinWaiting &&
                                   PointInRect(mouse.x, mouse.y, corner.x, corner.y, CabinWidth, CabinHeight);
                ZandorSurface* picture = hover ? cabinSelectPictures[cell.picture & 3].get() : cabin(index);
                if (picture) picture->Draw(corner.x, corner.y);
            }
            break;
        }
    }
}

void DuviRezeveSlotGameClass::DrawCabinPick() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawLineBetOverlays();
    DrawCabinCells();
    // The arm is drawn 25 px left of the cell. Picture 0 shows going down and pausing, picture 1
    // on the way back up.
    if (spinState == CabinArm && selectedReel >= 0 && selectedRow >= 0)
        if (ZandorSurface* arm = armPictures[armDescending || armPausing ? 0 : 1].get())
            arm->Draw(cellPositions[selectedReel * RowCount + selectedRow].x - 25,
                      static_cast<int32_t>(armPosition));
    if (spinState == CabinInstruction)
        if (ZandorSurface* choose = chooseCabinsPictures[std::clamp(picksLeft, 3, 5) - 3].get())
            choose->Draw(179, 174);
    if (infoFontB) infoFontB->SetColor(255, 255, 0);
    if (dashboard::Shows(infoFontB)) {
        char text[48];
        // The value is clamped so a count below zero never shows.
        std::snprintf(text, sizeof text, "PICKS REMAINING: %d", std::max(picksLeft, 0));
        infoFontB->DrawTextInBox(69, 340, 731, 369, text, kFontCenter | kFontCenterVertical);
        std::snprintf(text, sizeof text, "TOTAL: %d", bonusAward);
        infoFontB->DrawTextInBox(596, 340, 846, 369, text, kFontCenterVertical);
    }
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
}
