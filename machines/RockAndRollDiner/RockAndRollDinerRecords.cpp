// The scatter records: three or more scatters turn into records, each with a prize, paid together as
// the spin's scatter win.
#include <algorithm>
#include <cstdio>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/PendingWin.h"
#include "machines/RockAndRollDiner/RockAndRollDiner.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace RockAndRollDiner;

namespace {

// Turns three to five scatters into records with credit prizes and pays them as one scatter win.
// StartInGameBonus enters RecordsState and has RollScatterRecords draw each reel's record and
// prize and sum recordsTotal. It then plays one scatter-to-record movie for each kind shown.
// UpdateRecords renders those movies until they end, plays a pay sample, and after PrizesShownMs
// pays the total and ends the spin. DrawRecords draws the machine with the prizes fading in.
constexpr uint32_t PrizesShownMs = 1500;
// The prizes fade in over 255 x this many ms.
constexpr uint32_t PrizeFadeDivisor = 5;

} // namespace

// The prize is a multiple of totalBet. With 3 scatters it is 1, 1, 2 or 3 by kind. With 4: vinyl
// 2, bronze 3, silver 4 to 7, gold 5 to 10. With 5: 5 to 10, 10 to 15, 15 to 25, 25 to 50. Any
// other count gives 0. For example, 4 scatters, gold, a draw of 3 and a bet of 50 give (5 + 3) x
// 50 = 400.
int32_t RockAndRollDinerSlotGameClass::RecordPrize(int32_t kind, int32_t scatters) {
    int32_t multiple = 0;
    switch (scatters) {
    case 3: {
        constexpr int32_t threeScatters[RecordCount] = {1, 1, 2, 3};
        multiple = threeScatters[kind & 3];
        break;
    }
    case 4:
        switch (kind) {
        case Vinyl:
            multiple = 2;
            break;
        case Bronze:
            multiple = 3;
            break;
        case Silver:
            multiple = static_cast<int32_t>(RandomUInt32() & 3) + 4;
            break;
        default:
            multiple = static_cast<int32_t>(RandomUInt32() % 6) + 5;
            break;
        }
        break;
    case 5:
        switch (kind) {
        case Vinyl:
            multiple = static_cast<int32_t>(RandomUInt32() % 6) + 5;
            break;
        case Bronze:
            multiple = static_cast<int32_t>(RandomUInt32() % 6) + 10;
            break;
        case Silver:
            multiple = static_cast<int32_t>(RandomUInt32() % 11) + 15;
            break;
        default:
            multiple = static_cast<int32_t>(RandomUInt32() % 26) + 25;
            break;
        }
        break;
    default:
        break;
    }
    return multiple * totalBet;
}

void RockAndRollDinerSlotGameClass::RollScatterRecords() {
    // Every scatter cell is marked in winCells, even when too few scatters appear to pay.
    int32_t scatters = 0;
    bool reelHasScatter[ReelCount] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Scatter) {
                ++scatters;
                winCells[reel][row] = 1;
                reelHasScatter[reel] = true;
            }
    // Only 3 to 5 scatters pay; with fewer, every prize stays 0.
    const bool pays = scatters >= 3 && scatters <= ReelCount;
    int32_t golds = 0;
    // Every reel draws its kind, and a paying scatter reel its prize right after.
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        recordKind[reel] = static_cast<int32_t>(RandomUInt32() & 3);
        recordPrize[reel] = 0;
        if (!reelHasScatter[reel] || !pays) continue;
        recordPrize[reel] = RecordPrize(recordKind[reel], scatters);
        if (recordKind[reel] == Gold) ++golds;
    }
    // The sample index grows with golds beyond a threshold. With 4 scatters and 3 golds it is 2;
    // with 5 scatters and 2 golds it is 0. With any other count it keeps the -1 set by
    // StartInGameBonus, which the clamp turns to 0.
    if (scatters == 3)
        paySoundIndex = golds;
    else if (scatters == 4)
        paySoundIndex = golds < 2 ? 0 : golds - 1;
    else if (scatters == 5)
        paySoundIndex = golds < 3 ? 0 : golds - 2;
    // The index picks one of four pay samples.
    paySoundIndex = std::clamp(paySoundIndex, 0, 3);
    // A reel's prize is added once per scatter cell on it, so a reel with a 100 prize and two
    // scatters adds 200. recordsTotal is not zeroed here; the caller does it.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Scatter) recordsTotal += recordPrize[reel];
}

void RockAndRollDinerSlotGameClass::StartInGameBonus() {
    spinState = RecordsState;
    recordsTotal = 0;
    paySoundIndex = -1;
    RollScatterRecords();
    // Reels that share a record share its one movie.
    bool started[RecordCount] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t kind = recordKind[reel] & 3;
            if (reelWindow[reel][row] != Scatter || started[kind]) continue;
            started[kind] = true;
            if (ZandorMovie* movie = movies[FirstRecordMovie + kind]) movie->Play();
        }
    PlayOwnSample(ScatterSound);
    prizesShown = 0;
    leverStepTime = timeGetTime();
}

// At the first call with every record movie ended, the pay sample plays and leverStepTime
// restarts. PrizesShownMs (1500 ms) later the win is paid. During free spins a 300 total with
// multiplier 3 pays 900 to the scatter line, freeSpinWin and lastWin.
void RockAndRollDinerSlotGameClass::UpdateRecords() {
    if (spinState != RecordsState) return;
    const uint32_t now = timeGetTime();
    if (!prizesShown) {
        bool anyPlaying = false;
        for (int32_t kind = 0; kind < RecordCount; ++kind) {
            ZandorMovie* movie = movies[FirstRecordMovie + kind];
            if (!movie || !movie->IsPlaying()) continue;
            movie->RenderFrame();
            anyPlaying = anyPlaying || movie->IsPlaying();
        }
        if (anyPlaying) return;
        prizesShown = 1;
        PlayOwnSample(static_cast<Sound>(ScatterPay1 + paySoundIndex));
        leverStepTime = now;
        return;
    }
    if (now - leverStepTime < PrizesShownMs) return;
    inGameBonusTriggered = 0;
    const int32_t paid = recordsTotal * (freeSpinsRunning ? freeSpinMultiplier : 1);
    lineWins[scatterLineIndex] = paid;
    if (freeSpinsRunning)
        freeSpinWin += paid;
    else
        spinWin += paid;
    lastWin += paid;
    EndSpin();
}

// The records keep the spin's win as shown and add the scatters' prizes: from the trigger that win
// counts, and once the prizes show on the records their total, times the free spins' multiplier
// the pick showed while they run. The pick itself awards spins, not credits.
int64_t RockAndRollDinerSlotGameClass::UnpaidFeatureWinnings() const {
    // Nothing is reported unless the records were triggered. With 200 showing, a 100 total and
    // multiplier 2, the result is 200 + 200 = 400.
    if (!inGameBonusTriggered) return 0;
    int64_t shown = SpinWinOnShow(*this);
    if (inGameBonusRunning && spinState == RecordsState && prizesShown)
        shown += int64_t{recordsTotal} * (freeSpinsRunning ? freeSpinMultiplier : 1);
    return shown;
}

// The reels are drawn first, then each scatter cell's record movie over them, chosen by its reel's
// record. Then comes the prize, centred 54 px right and 30 px down from the cell's corner.
void RockAndRollDinerSlotGameClass::DrawRecords() {
    ZandorSurface* plate = freeSpinsRunning ? bonusReelPlate.get() : reelPlatePicture.get();
    if (plate) plate->Draw(0, 0);
    FiveReelSlotGameClass::DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    DrawLineBetOverlays();
    FiveReelSlotGameClass::DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    // UpdateRecords resets leverStepTime when the prizes show, so their text fades in over 255 x 5
    // = 1275 ms.
    const int32_t alpha =
        static_cast<int32_t>(std::min<uint32_t>(255, (timeGetTime() - leverStepTime) / PrizeFadeDivisor));
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] != Scatter) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            if (ZandorMovie* movie = movies[FirstRecordMovie + (recordKind[reel] & 3)])
                movie->Draw(cell.x, cell.y, cell.x + MovieWidth, cell.y + MovieHeight);
            if (!prizesShown || !scatterFont) continue;
            char text[kFormatBufferSize];
            FormatNumber(text, recordPrize[reel], false);
            scatterFont->DrawText(cell.x + 54, cell.y + 30, text, kFontCenter | kFontCenterVertical, alpha);
        }
}
