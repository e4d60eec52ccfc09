// The ScatterSpin round: every symbol pays by how often it shows with the wilds, wilds stay where they
// land for the rest of the round, and each paying symbol becomes a message the win cycle shows in turn.
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/VezudoVavav/VezudoVavav.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VezudoVavav;

// Sticky wilds are applied before the tally, so the counts and every later step see them. A wild
// that lands marks its cell in stickyWild, and a marked cell that shows another symbol on a later
// spin is rewritten to WildSymbol in reelWindow. Each paying symbol adds one message to
// scatterSpinMessages, and its pay is added to freeSpinWin.
void VezudoVavavSlotGameClass::EvaluateScatterSpin() {
    freeSpinWin = 0;
    // Indexed by symbol id 1 to SymbolCount; slot 0 stays unused, and ids outside that range are
    // not counted.
    int32_t counts[SymbolCount + 1] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] == WildSymbol)
                stickyWild[reel][row] = 1;
            else if (stickyWild[reel][row])
                reelWindow[reel][row] = WildSymbol;
            const int32_t symbol = reelWindow[reel][row];
            if (symbol >= 1 && symbol <= SymbolCount) ++counts[symbol];
        }
    }
    const int32_t wilds = counts[WildSymbol];
    // The wild never pays alone; it counts for every other symbol at once.
    for (int32_t symbol = 1; symbol < WildSymbol; ++symbol) {
        const int32_t count = counts[symbol] + wilds;
        // A symbol needs at least one cell of its own, so wilds alone create no messages. For
        // example, two of symbol 5 plus two wilds gives count 4 and ScatterSpinFactors[1], which
        // is 2 times totalBet.
        if (count < 3 || counts[symbol] == 0) continue;
        // Counts above 7 share the last factor: a count of 9 uses index 4.
        const int32_t factor = ScatterSpinFactors[std::min(count, 7) - 3];
        const int32_t pay = factor * totalBet;
        if (pay <= 0) continue;
        ScatterSpinMessage message;
        // These ids decide which cells DrawScatterSpinMessage boxes, so the wilds are boxed
        // alongside the symbol they helped.
        message.symbols = wilds > 0 ? std::vector<int32_t>{WildSymbol, symbol} : std::vector<int32_t>{symbol};
        message.amount = pay;
        char text[64];
        std::snprintf(text, sizeof text, "%d Symbols Paid: %d", count, pay);
        message.text = text;
        scatterSpinMessages.push_back(std::move(message));
        freeSpinWin += pay;
    }
    // Runs after the sticky rewrite, so the trigger check sees the held wilds.
    CheckBonusTrigger();
}

// In the ScatterSpin round this steps through the messages instead of lines. With 3 messages and
// shownLine 2, next becomes 0, and winCycleDone is set once, stamped with the time.
void VezudoVavavSlotGameClass::AdvanceShownLine() {
    if (!InScatterSpinRound()) {
        FiveReelSlotGameClass::AdvanceShownLine();
        return;
    }
    const uint32_t now = timeGetTime();
    const int32_t count = static_cast<int32_t>(scatterSpinMessages.size());
    int32_t next = shownLine + 1;
    if (next >= count) {
        next = 0;
        if (!winCycleDone) {
            winCycleDone = 1;
            winCycleDoneTime = now;
        }
    }
    // Signals DrawScatterSpinMessage to reload the box pictures.
    if (next != shownLine) shownLineChanged = 1;
    shownLine = next;
}

void VezudoVavavSlotGameClass::DrawLineWin() {
    if (InScatterSpinRound())
        DrawScatterSpinMessage();
    else
        FiveReelSlotGameClass::DrawLineWin();
}

void VezudoVavavSlotGameClass::DrawScatterSpinMessage() {
    // Also returns when there are no messages.
    if (shownLine < 0 || shownLine >= static_cast<int32_t>(scatterSpinMessages.size())) return;
    if (shownLineChanged) {
        LoadWinBoxPictures("ScatterBoxAnim\\ScatterBox%d.psd");
        shownLineChanged = 0;
    }
    const ScatterSpinMessage& message = scatterSpinMessages[static_cast<size_t>(shownLine)];
    // winAnimStep picks one of five box frames, drawn offset by -3 and -11 over every cell showing
    // one of the message's symbols.
    if (winAnimStep >= 0 && winAnimStep < 5 && winBoxFrames[winAnimStep]) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                for (int32_t symbol : message.symbols)
                    if (reelWindow[reel][row] == symbol) {
                        const Point& cell = cellPositions[reel * RowCount + row];
                        winBoxFrames[winAnimStep]->Draw(cell.x - 3, cell.y - 11);
                    }
    }
    dashboard::Tint(infoFontA, RgbColour{255, 45, 148});
    dashboard::DrawInBox(infoFontA, messageBox, message.text.c_str(), dashboard::CentreVertically);
}
