// The scatter pick: every reel showing a scatter hides an award (with four or five scatters one may be
// a Collect All); the player clicks one scatter, its award is revealed and paid, and the others are
// shown in grey, or all are paid when the Collect All was picked.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/PendingWin.h"
#include "machines/Vuvodudu/Vuvodudu.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Vuvodudu;
using namespace dashboard;

namespace {
// A reveal frame advances after more than 67 ms; frames run 0 to 5, and a revealed award is held
// 2000 ms before the state moves on.
constexpr uint32_t RevealStepMs = 67;
constexpr int32_t LastSpinFrame = 5;
constexpr uint32_t HoldMs = 2000;
// This is the hit box measured from a scatter cell's corner; award text is centred at half its
// size, 58 by 52.
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
constexpr int32_t ShuffleCount = 75;
constexpr RgbColour Yellow{255, 255, 0};

// Uses four ms per blend step, capped at 255: 400 ms gives 100.
int32_t AlphaSince(uint32_t now, uint32_t start) {
    return static_cast<int32_t>(std::min<uint32_t>((now - start) / 4, 255));
}
} // namespace

// Each frame clock restarts at now; the code treats a record whose reel is below 0 as holding no
// scatter.
void VuvoduduSlotGameClass::ClearPickRecords() {
    const uint32_t now = timeGetTime();
    for (ScatterPickRecord& record : picks) {
        record = ScatterPickRecord{};
        record.frameTime = now;
    }
}

// Awards depend on the count of scatter reels: three or fewer pay 1 to 4 times totalBet (v & 3 = 2
// gives 3); four pay 2 to 15 times; with five, reel 1 pays 2 to 15 and the others 20 to 50, so at
// totalBet 50 and v % 31 = 10 a reel pays 30 × 50 = 1500.
void VuvoduduSlotGameClass::StartScatterPick() {
    spinState = PickWaiting;
    pickTotal = 0;
    missedCollectAllShown = 0;
    ClearPickRecords();
    int32_t scatterReels = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == ScatterSymbol) {
                // The break after the first hit means reels with a scatter are counted, not
                // scatters.
                ++scatterReels;
                // The cell lights again once its award is taken.
                winCells[reel][row] = 0;
                picks[reel].reel = reel;
                picks[reel].row = row;
                break;
            }
    for (int32_t index = 0; index < ReelCount; ++index) {
        ScatterPickRecord& record = picks[index];
        if (record.reel < 0) continue;
        const uint32_t v = RandomUInt32();
        record.collectAll = 0;
        if (scatterReels <= 3) {
            record.amount = static_cast<int32_t>((v & 3) + 1) * totalBet;
        } else if (scatterReels == 4) {
            // Only a scatter on reel 1 carries the Collect All.
            record.collectAll = index == 0 ? 1 : 0;
            record.amount = static_cast<int32_t>(v % 14 + 2) * totalBet;
        } else {
            record.collectAll = index == 0 ? 1 : 0;
            record.amount = static_cast<int32_t>(index == 0 ? v % 14 + 2 : v % 31 + 20) * totalBet;
        }
    }
    // The shuffle draws only among the scatter reels, so it needs one to end.
    if (scatterReels > 0)
        for (int32_t pass = 0; pass < ShuffleCount; ++pass) {
            // Indices are redrawn until both land on scatter reels; only amount and collectAll
            // swap, so awards move while each record keeps its cell, and a equal to b swaps
            // nothing.
            int32_t a = static_cast<int32_t>(RandomUInt32() % 5);
            int32_t b = static_cast<int32_t>(RandomUInt32() % 5);
            while (picks[a].reel < 0)
                a = static_cast<int32_t>(RandomUInt32() % 5);
            while (picks[b].reel < 0)
                b = static_cast<int32_t>(RandomUInt32() % 5);
            std::swap(picks[a].amount, picks[b].amount);
            std::swap(picks[a].collectAll, picks[b].collectAll);
        }
    // With no pick made, UpdateScatterPick returns at once; leverStepTime starts the fade-in of
    // the pick prompt.
    pickedIndex = -1;
    leverStepTime = timeGetTime();
}

// While waiting, the first scatter cell containing the click becomes the pick, lights again and
// starts its reveal at frame 0; a click on no scatter cell does nothing.
void VuvoduduSlotGameClass::HandlePickClick(int32_t x, int32_t y) {
    if (spinState != PickWaiting) return;
    for (int32_t index = 0; index < ReelCount; ++index) {
        ScatterPickRecord& record = picks[index];
        if (record.reel < 0) continue;
        const Point cell = cellPositions[record.reel * RowCount + record.row];
        if (!PointInRect(x, y, cell.x, cell.y, CellWidth, CellHeight)) continue;
        const uint32_t now = timeGetTime();
        spinState = PickRevealing;
        pickedIndex = index;
        winCells[record.reel][record.row] = 1;
        record.frame = 0;
        record.frameTime = now;
        leverStepTime = now;
        return;
    }
}

// Returns false while the reveal runs: each step more than 67 ms after the last adds a frame, and
// the step after frame 5 sets revealed, so six steps, over 402 ms, from frame 0. Then it returns
// true after 2000 ms, timed from that step, which also starts the award text's fade.
bool VuvoduduSlotGameClass::StepReveal(ScatterPickRecord& record, uint32_t now) {
    if (!record.revealed) {
        if (now - record.frameTime > RevealStepMs) {
            record.frameTime = now;
            if (record.frame >= LastSpinFrame)
                record.revealed = 1;
            else
                ++record.frame;
        }
        return false;
    }
    return now - record.frameTime >= HoldMs;
}

// Steps every unpicked scatter in the same call, with no early exit; true only when all have held
// 2000 ms, or at once if there are none.
bool VuvoduduSlotGameClass::OthersRevealed(uint32_t now) {
    bool allDone = true;
    for (int32_t index = 0; index < ReelCount; ++index)
        if (index != pickedIndex && picks[index].reel >= 0 && !StepReveal(picks[index], now)) allDone = false;
    return allDone;
}

// The picked award reveals first, then either the Collect All mark shows or the others reveal; a
// missed Collect All shows 2000 ms before paying, while a picked one shows 2000 ms, then reveals
// and adds every other award.
void VuvoduduSlotGameClass::UpdateScatterPick() {
    if (pickedIndex < 0 || pickedIndex >= ReelCount) return;
    const uint32_t now = timeGetTime();
    ScatterPickRecord& picked = picks[pickedIndex];
    switch (spinState) {
    case PickRevealing: {
        const uint8_t wasRevealed = picked.revealed;
        if (!StepReveal(picked, now)) {
            // The credit sound plays only on the call where the picked award turns revealed, using
            // one of three samples at random.
            if (!wasRevealed && picked.revealed)
                PlayOnceIfAudible(scatterCreditSamples[RandomUInt32() % 3], EffectsVolumePercent());
            return;
        }
        pickTotal += picked.amount;
        if (picked.collectAll == 1) {
            spinState = PickCollectAllShown;
            PlayOnceIfAudible(scatterWinAllSample, EffectsVolumePercent());
            leverStepTime = now;
            return;
        }
        spinState = PickRevealingOthers;
        // The others' clocks restart here, so their reveals are timed from the end of the picked
        // award's hold.
        for (int32_t index = 0; index < ReelCount; ++index)
            if (index != pickedIndex && picks[index].reel >= 0) {
                picks[index].revealed = 0;
                picks[index].frame = 0;
                picks[index].frameTime = now;
            }
        return;
    }
    case PickRevealingOthers: {
        if (!OthersRevealed(now)) return;
        // The picked record cannot hold the Collect All here, since that case left earlier, so a
        // hit is an unpicked one.
        const bool collectAllMissed =
            std::any_of(std::begin(picks), std::end(picks), [](const ScatterPickRecord& record) {
                return record.reel >= 0 && record.collectAll == 1;
            });
        if (collectAllMissed) {
            spinState = PickCollectAllShown;
            leverStepTime = now;
        } else {
            PayScatterPick();
        }
        return;
    }
    case PickCollectAllShown:
        if (now - leverStepTime < HoldMs) return;
        if (picked.collectAll == 1) {
            spinState = PickCollecting;
            for (int32_t index = 0; index < ReelCount; ++index)
                if (index != pickedIndex && picks[index].reel >= 0) {
                    picks[index].frame = 0;
                    picks[index].frameTime = now;
                }
        } else {
            missedCollectAllShown = 1;
            PayScatterPick();
        }
        return;
    case PickCollecting:
        // Once all the others have held, each lights and its award joins pickTotal before the
        // single payment.
        if (!OthersRevealed(now)) return;
        for (int32_t index = 0; index < ReelCount; ++index)
            if (index != pickedIndex && picks[index].reel >= 0) {
                winCells[picks[index].reel][picks[index].row] = 1;
                pickTotal += picks[index].amount;
            }
        PayScatterPick();
        return;
    default:
        return;
    }
}

// Both bonuses leave the spin's window as it is and its win as shown, so that win is owed while either
// is due or under way; the pick adds the awards it has revealed to the player. In free spins the mile
// signs on show pay once the pick is over.
int64_t VuvoduduSlotGameClass::UnpaidFeatureWinnings() const {
    // Revealed awards still in their hold count here because pickTotal takes them only afterwards:
    // a shown win of 200 in free spins with 7 miles at betPerLine 10, pickTotal 300 and a revealed
    // pick of 100 gives 200 + 70 + 300 + 100 = 670.
    if (!inGameBonusTriggered) return 0;
    int64_t shown = SpinWinOnShow(*this);
    if (freeSpinsRunning && inGameBonusKind == ScatterPick && !scatterBonusDone)
        shown += int64_t{MilesInWindow()} * betPerLine;
    if (!inGameBonusRunning || inGameBonusKind != ScatterPick) return shown;
    shown += pickTotal;
    if (spinState == PickRevealing && pickedIndex >= 0 && pickedIndex < ReelCount &&
        picks[pickedIndex].revealed)
        shown += picks[pickedIndex].amount;
    if (spinState == PickCollecting)
        for (int32_t index = 0; index < ReelCount; ++index)
            if (index != pickedIndex && picks[index].reel >= 0 && picks[index].revealed)
                shown += picks[index].amount;
    return shown;
}

// The total goes to the bonus line slot when that index is in range, to freeSpinWin in free spins
// or spinWin otherwise, and to lastWin; the pick is marked done before the trigger is checked
// again.
void VuvoduduSlotGameClass::PayScatterPick() {
    inGameBonusTriggered = 0;
    if (inGameBonusLineIndex >= 0 && inGameBonusLineIndex < LineWinSlots)
        lineWins[inGameBonusLineIndex] = pickTotal;
    if (freeSpinsRunning)
        freeSpinWin += pickTotal;
    else
        spinWin += pickTotal;
    lastWin += pickTotal;
    scatterBonusDone = 1;
    // The same window may now start the ride, or pay its signs in free spins.
    CheckInGameBonusTrigger();
    EndSpin();
}

// Each cell shows its reveal frame 16 pixels up; a revealed award fades in from its reveal, bright
// for the pick or everywhere after a picked Collect All, grey otherwise; the prompt fades from
// leverStepTime.
void VuvoduduSlotGameClass::DrawScatterPicks() {
    const uint32_t now = timeGetTime();
    const bool collectAllPicked =
        pickedIndex >= 0 && pickedIndex < ReelCount && picks[pickedIndex].collectAll == 1;
    for (int32_t index = 0; index < ReelCount; ++index) {
        const ScatterPickRecord& record = picks[index];
        if (record.reel < 0 || record.row < 0 || record.row >= RowCount) continue;
        const Point cell = cellPositions[record.reel * RowCount + record.row];
        const int32_t frame = std::clamp(record.frame, 0, LastSpinFrame);
        if (scatterSpinFrames[frame]) scatterSpinFrames[frame]->Draw(cell.x, cell.y - 16);
        if (record.revealed) {
            char text[kFormatBufferSize];
            FormatNumber(text, record.amount, false);
            const bool bright = index == pickedIndex || collectAllPicked;
            FontClass* font = bright ? pickFont.get() : pickFontGray.get();
            if (font)
                font->DrawText(cell.x + 58, cell.y + 52, text, CentreBoth, AlphaSince(now, record.frameTime));
            // The grey Collect All mark stays on a missed Collect All cell only after its shown
            // state has ended.
            if (!bright && record.collectAll == 1 && missedCollectAllShown && collectAllGrayPicture)
                collectAllGrayPicture->Draw(cell.x, cell.y);
        }
        const int32_t alpha = AlphaSince(now, leverStepTime);
        if (spinState == PickWaiting && pickOnePicture) pickOnePicture->DrawBlended(cell.x, cell.y, alpha);
        if (spinState == PickCollectAllShown && record.collectAll == 1) {
            ZandorSurface* mark =
                index == pickedIndex ? collectAllPicture.get() : collectAllGrayPicture.get();
            if (mark) mark->DrawBlended(cell.x, cell.y, alpha);
        }
    }
}

void VuvoduduSlotGameClass::DrawScatterPick() {
    // The backdrop leaves out the scatters because the picks draw them, and the rims go over the
    // picks.
    DrawBonusBackdrop(true);
    DrawScatterPicks();
    DrawReelFrame();
    Tint(infoFontB, Yellow);
    if (spinState == PickWaiting) DrawInBox(infoFontB, messageBox, "CLICK A SCATTER SYMBOL", CentreBoth);
    char total[32];
    std::snprintf(total, sizeof total, "TOTAL: %d", pickTotal);
    DrawInBox(infoFontB, freeSpinTotalBox, total, CentreVertically);
    UpdateSounds();
}

void VuvoduduSlotGameClass::DrawInGameBonusWin() {
    // While a ride that follows the pick is announced no box and no text shows; the pick's awards stay
    // in view.
    if (inGameBonusKind == MileageRide && spinState == SpinState::FeaturePending) return;
    // The last flag is set only outside free spins with a positive last win.
    DrawFeatureWin(inGameBonusSymbol, inGameBonusLineIndex, "SCATTER BONUS ACTIVATED",
                   "SCATTER BONUS PAID: ", !freeSpinsRunning && lastWin > 0);
}
