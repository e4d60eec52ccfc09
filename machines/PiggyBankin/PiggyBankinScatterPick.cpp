// The scatter pick: three or more scatters let the player pick one; it pays its reel's hidden coin
// value, or the pig collects the value of every scatter's reel.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "machines/PiggyBankin/PiggyBankin.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace PiggyBankin;

namespace {
// Hit box for a scatter cell, measured from its cellPositions entry.
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
// Kind 1 pays its own reel's value. Kind 0, the pig, collects every scatter's value, and
// UpdateScatterPick sends any kind other than 1 down the pig path.
constexpr int32_t CoinValueKind = 1;
constexpr int32_t PigKind = 0;
} // namespace

// Values are held per reel, not per cell, so two scatters on one reel share a value and a kind.
void PiggyBankinSlotGameClass::StartInGameBonus() {
    collected = 0;
    int32_t scatters = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Scatter) {
                ++scatters;
                // Clearing the scatters' winCells means none show as won until one is picked or
                // the pig collects.
                winCells[reel][row] = 0;
            }
    // Three scatters use set 0, four set 1, and five or more set 2; for example, 4 scatters give
    // set 1.
    const int32_t set = std::clamp(scatters, 3, 5) - 3;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        pickValues[reel] = PickValues[set][reel];
        pickKinds[reel] = PickKinds[set][reel];
    }
    // With three scatters, half the time reel 0 becomes the pig; the shuffle below can then move
    // it to any reel.
    if (set == 0 && RandomUInt32() % 100 < 50) {
        pickValues[0] = ThreeScatterPig;
        pickKinds[0] = PigKind;
    }
    for (int32_t swap = 0; swap < 100; ++swap) {
        const uint32_t a = RandomUInt32() % ReelCount;
        const uint32_t b = RandomUInt32() % ReelCount;
        // Values and kinds are swapped together, so each value keeps its kind.
        std::swap(pickValues[a], pickValues[b]);
        std::swap(pickKinds[a], pickKinds[b]);
    }
    chosenReel = -1;
    picked = 0;
    collecting = 0;
    selectBlink = 0;
    animations[ScatterAnimation].Restart();
    animations[ScatterPigAnimation].Restart();
    pickStepTime = timeGetTime();
}

bool PiggyBankinSlotGameClass::HandleScatterPickClick(int32_t x, int32_t y) {
    // Only the first pick counts; later clicks are ignored.
    if (spinState != SpinState::InGameBonus || picked) return false;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] != Scatter) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            if (!PointInRect(x, y, cell.x, cell.y, CellWidth, CellHeight)) continue;
            chosenReel = reel;
            animations[ScatterAnimation].Restart();
            animations[ScatterPigAnimation].Restart();
            picked = 1;
            selectBlink = 0;
            // Marks just the clicked cell, which DrawScatterResults uses to show the paid value.
            winCells[reel][row] = 1;
            PlayOnceIfAudible(scatterSample, EffectsVolumePercent());
            return true;
        }
    return false;
}

// The collect-all path adds a value for each scatter cell, so a reel holding two scatters counts
// twice. Values 5 and 10 with totalBet 9 pay 135. inGameBonusTriggered is cleared before EndSpin.
void PiggyBankinSlotGameClass::PayScatterPick(bool collectAll) {
    int32_t pay = 0;
    if (collectAll) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (reelWindow[reel][row] == Scatter) {
                    winCells[reel][row] = 1;
                    pay += pickValues[reel] * totalBet;
                }
    } else {
        pay = pickValues[chosenReel] * totalBet;
    }
    lineWins[scatterLineIndex] = pay;
    spinWin += pay;
    lastWin += pay;
    collected = 1;
    inGameBonusTriggered = 0;
    EndSpin();
}

// Before the pick, the prompt toggles every SelectBlinkMs. After it, a coin value plays the
// scatter animation and then pays. A pig plays its own animation, plays its sound, then plays the
// scatter animation and pays every scatter.
void PiggyBankinSlotGameClass::UpdateScatterPick() {
    if (spinState != SpinState::InGameBonus) return;
    const uint32_t now = timeGetTime();
    if (!picked) {
        if (now - pickStepTime > SelectBlinkMs) {
            selectBlink = selectBlink ? 0 : 1;
            pickStepTime = now;
        }
        return;
    }
    if (chosenReel < 0 || chosenReel >= ReelCount) return;
    FrameAnimation& scatter = animations[ScatterAnimation];
    FrameAnimation& pig = animations[ScatterPigAnimation];
    if (pickKinds[chosenReel] == CoinValueKind) {
        // Payment happens on the update after the last frame is reached, so the last frame gets
        // one full frame on screen.
        if (scatter.GetPosition() == ScatterLastFrame)
            PayScatterPick(false);
        else
            scatter.Update();
        return;
    }
    if (!collecting) {
        if (pig.GetPosition() == ScatterPigLastFrame) {
            collecting = 1;
            PlayOnceIfAudible(scatterPigSample, EffectsVolumePercent());
        } else {
            pig.Update();
        }
        return;
    }
    if (scatter.GetPosition() == ScatterLastFrame)
        PayScatterPick(true);
    else
        scatter.Update();
}

void PiggyBankinSlotGameClass::DrawScatterPick() {
    if (spinState != SpinState::InGameBonus) return;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] != Scatter) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            // Before any pick, each scatter shows the collect picture.
            if (!picked && !collecting) {
                if (scatterCollectPicture) scatterCollectPicture->Draw(cell.x, cell.y);
                continue;
            }
            // The test is by reel, so every scatter on the chosen reel animates, not only the
            // clicked cell.
            if (reel != chosenReel && !collecting) continue;
            FrameAnimation& animation =
                animations[pickKinds[reel] == PigKind ? ScatterPigAnimation : ScatterAnimation];
            animation.DrawCurrentFrame(cell.x, cell.y);
        }
}

void PiggyBankinSlotGameClass::DrawScatterPickScreen() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    DrawScatterPick();
    // selectBlink is reset to 0 on the pick, so the prompt disappears once a scatter is chosen.
    if (selectBlink && infoFontB) {
        infoFontB->SetColor(0, 255, 0);
        infoFontB->DrawTextInBox(messageBox.left, messageBox.top, messageBox.right, messageBox.bottom,
                                 "SELECT SCATTER SYMBOL", kFontCenter | kFontCenterVertical);
    }
}

void PiggyBankinSlotGameClass::DrawScatterResults() {
    char text[kFormatBufferSize];
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] != Scatter) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            std::snprintf(text, sizeof text, "%d", pickValues[reel] * totalBet);
            // A cell shows its value only when it is marked won and belongs to the chosen reel or
            // the collect. An unclicked scatter on the chosen reel therefore shows nothing.
            const bool shown = winCells[reel][row] && (reel == chosenReel || collecting);
            if (shown) {
                if (pickKinds[reel] == PigKind)
                    animations[ScatterPigAnimation].DrawFrame(cell.x, cell.y, ScatterPigLastFrame);
                else
                    animations[ScatterAnimation].DrawFrame(cell.x, cell.y, ScatterLastFrame);
                if (scatterFont) {
                    scatterFont->SetColor(0, 255, 0);
                    scatterFont->DrawTextInBox(cell.x + 4, cell.y + 32, cell.x + 111, cell.y + 79, text,
                                               kFontCenter | kFontCenterVertical);
                }
            } else if (!collecting && reel != chosenReel && scatterFont) {
                // What the other scatters hid.
                scatterFont->SetColor(50, 50, 50);
                // The hidden values are drawn 10 px higher than the revealed ones, in grey.
                scatterFont->DrawTextInBox(cell.x + 4, cell.y + 22, cell.x + 111, cell.y + 69, text,
                                           kFontCenter | kFontCenterVertical);
            }
        }
}

// ----- The bonus slots, shared by both features -----

void PiggyBankinSlotGameClass::DrawBonusGame() {
    // inGameBonusRunning sends drawing, updates and clicks to the scatter pick, and everything
    // else to the coin drop.
    if (inGameBonusRunning)
        DrawScatterPickScreen();
    else
        DrawCoinDrop();
}

void PiggyBankinSlotGameClass::UpdateBonusGame() {
    if (inGameBonusRunning)
        UpdateScatterPick();
    else
        UpdateCoinDrop();
}

bool PiggyBankinSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    if (inGameBonusRunning) return HandleScatterPickClick(x, y);
    return HandleCoinDropClick(x, y);
}
