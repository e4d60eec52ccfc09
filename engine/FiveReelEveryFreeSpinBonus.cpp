// The machines whose in-game bonus runs once on every free spin before the spin is paid: its trigger,
// the win display of the spins it adds, and the statistics panel of a bonus game beside free spins.
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelSlotGameClass.h"
#include "engine/FiveReelStatistics.h"

using namespace dashboard;

void FiveReelSlotGameClass::CheckInGameBonusEachFreeSpin(uint8_t doneThisSpin) {
    if (freeSpinsRunning && !doneThisSpin) inGameBonusTriggered = 1;
}

void FiveReelSlotGameClass::DrawAdditionalSpinsInGameWin() {
    if (shownLineChanged) {
        // Always the short payline art's boxes, whichever art the machine's lines use.
        LoadWinBoxPictures("BonusBoxAnim\\BonusBox%d.psd", false);
        Tint(infoFontA, RgbColour{255, 255, 255});
        shownLineChanged = 0;
    }
    // The boxes mark the trigger while it is announced, and the added spins while a free spin shows them.
    const bool boxesShown =
        freeSpinsRunning ? spinState == SpinState::ShowWins : spinState == SpinState::FeaturePending;
    if (boxesShown) DrawWinBoxesOnSymbol(freeSpinSymbol);

    if (spinState == SpinState::FeaturePending) {
        DrawSpinsRemainingWin();
    } else if (spinState == SpinState::ShowWins) {
        const int32_t added = inGameBonusLineIndex >= 0 && inGameBonusLineIndex < LineWinSlots
                                  ? lineWins[inGameBonusLineIndex]
                                  : 0;
        char amount[kFormatBufferSize];
        FormatWithCommas(amount, added);
        if (freeSpinsRunning) {
            const std::string text = std::string("ADDITIONAL SPINS: ") + amount;
            DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
        } else {
            DrawInBox(infoFontA, messageBox, amount, CentreVertically);
            DrawTotalPaid();
        }
    }
}

// Fills the machine's own panel slot, so the base panel is reached through the bonus panel body.
void FiveReelSlotGameClass::FillBonusAndFreeSpinStatisticsPanel(ListBoxClass* list,
                                                                const MachineStatisticsRecord* record) {
    FillBonusStatisticsPanel(list, record);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, FreeSpinsRoundLabels);
}
