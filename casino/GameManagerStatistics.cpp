/*
 * Shows each machine's stored statistics on a full screen, and fills the in-game info panel.
 * OpenStatisticsScreen builds an ordered list of game ids from SortedGameList.
 * ShowMachineStatistics then builds a short-lived machine for the chosen id, which fills
 * statisticsList and statisticsTitle. HandleStatisticsClick steps through that list with
 * wrap-around, resets the shown record through TheBDKClient, or flips between the DreamWorld and
 * RealWorld balances, and each time it refills the list. DrawStatisticsScreen paints whatever the
 * last fill left behind. statisticsGameIds, statisticsIndex, statisticsLastIndex, statisticsGameId
 * and statisticsShowDreamWorld are the state these calls share.
 */
#include <cstdio>

#include "casino/BDKClient.h"
#include "casino/CasinoGameClass.h"
#include "casino/GameManager.h"
#include "casino/ListBoxClass.h"
#include "casino/MachineTable.h"
#include "media/FontClass.h"
#include "media/Utilities.h"
#include "media/ZandorSurface.h"

namespace {

constexpr char kMissingConstructorTitle[] = "Missing local constructor for this game";
// Ids above this, and negative ids, are never built by ShowMachineStatistics; they get the
// missing-constructor title instead.
constexpr int kLastMachineId = 76;
// The balance tab answers on the tab of the balance not shown.
constexpr HitRect kDreamWorldTab{115, 469, 279, 39};
constexpr HitRect kRealWorldTab{407, 469, 279, 39};

// A null picture draws nothing, so callers can pass pictures that were never loaded.
void DrawAt(ZandorSurface* picture, int x, int y) {
    if (picture) picture->Draw(x, y);
}

// snprintf cuts text to fit cell.text and always zero-terminates it; flag stays zero from
// value-initialisation.
ListBoxCell TextCell(const char* text, uint32_t colour) {
    ListBoxCell cell{};
    std::snprintf(cell.text, sizeof cell.text, "%s", text);
    cell.colour = colour;
    return cell;
}

} // namespace

// Keeps the sorted order, skipping empty positions and the more-machines entry. For example,
// SortedGameList {3, 0, -1} with GameIds[3] the more-machines id stores only GameIds[0], giving
// last index 0.
void GameManager::BuildStatisticsGameList() {
    int count = 0;
    for (int32_t position : SortedGameList) {
        if (position < 0) continue;
        if (GameIds[position] == kMoreMachinesGameId) continue;
        statisticsGameIds[count++] = GameIds[position];
    }
    // statisticsLastIndex is inclusive; the previous and next buttons wrap on it.
    statisticsLastIndex = count - 1;
    // Reopening always starts at the first machine.
    statisticsIndex = 0;
}

// The list is rebuilt on every open so it follows the current sorted list. statisticsGameId is
// remembered because reset and the balance tab act on it later.
void GameManager::OpenStatisticsScreen() {
    BuildStatisticsGameList();
    statisticsOpen = 1;
    statisticsGameId = static_cast<uint16_t>(statisticsGameIds[statisticsIndex]);
    ShowMachineStatistics(statisticsGameId);
}

void GameManager::ShowMachineStatistics(int gameId) {
    // A machine of its own is built to read and format its stored record; no fallback machine here. It
    // gets no client: a look only reads the record, and a machine with a client writes it when it goes.
    CasinoGameClass* machine = nullptr;
    // Negative ids, ids past kLastMachineId and kRetiredGameId are not built.
    if (gameId >= 0 && gameId <= kLastMachineId && gameId != kRetiredGameId)
        machine = builders.createScreen(gameId, nullptr);
    // On failure only the title changes; the list keeps whatever rows it had.
    if (!machine) {
        std::snprintf(statisticsTitle, sizeof statisticsTitle, "%s", kMissingConstructorTitle);
        return;
    }
    // A machine without statistics leaves both the title and the list untouched.
    if (machine->HasMachineStatistics() && statisticsList) {
        statisticsList->Clear();
        // balanceMode is set before the fill so the panel shows the balance the tab selects.
        machine->balanceMode = statisticsShowDreamWorld;
        machine->FillStatisticsPanel(statisticsList, machine->GetMachineStatistics());
        const char* title = machine->GetTitle();
        // A null title is shown as an empty heading.
        std::snprintf(statisticsTitle, sizeof statisticsTitle, "%s", title ? title : "");
    }
    delete machine;
}

// Re-reads the id from statisticsIndex, so it serves both after the index moves and after a reset.
void GameManager::ShowSelectedMachineStatistics() {
    if (statisticsList) statisticsList->Clear();
    statisticsGameId = static_cast<uint16_t>(statisticsGameIds[statisticsIndex]);
    ShowMachineStatistics(statisticsGameId);
}

// The areas are tried in order: close, previous, next, reset, balance tab, then the list. The
// first hit handles the click and returns true.
bool GameManager::HandleStatisticsClick(int x, int y) {
    if (PointInRect(x, y, closeRect)) {
        statisticsOpen = 0;
        if (statisticsList) statisticsList->Clear();
        return true;
    }
    if (PointInRect(x, y, previousRect)) {
        // Wraps at both ends: with five machines (last index 4), previous from 0 goes to 4, and
        // next from 4 goes to 0.
        statisticsIndex = statisticsIndex <= 0 ? statisticsLastIndex : statisticsIndex - 1;
        ShowSelectedMachineStatistics();
        return true;
    }
    if (PointInRect(x, y, nextRect)) {
        statisticsIndex = statisticsIndex >= statisticsLastIndex ? 0 : statisticsIndex + 1;
        ShowSelectedMachineStatistics();
        return true;
    }
    if (PointInRect(x, y, resetRect)) {
        // Resets the record of the machine on show, then reshows it so the zeroed figures appear.
        ResetMachineStatistics(statisticsGameId);
        ShowSelectedMachineStatistics();
        return true;
    }
    if (PointInRect(x, y, statisticsShowDreamWorld ? kRealWorldTab : kDreamWorldTab)) {
        if (statisticsList) statisticsList->Clear();
        statisticsShowDreamWorld = statisticsShowDreamWorld ? 0 : 1;
        ShowMachineStatistics(statisticsGameId);
        return true;
    }
    // Any other press goes to the list's scroll bar; with no list, the click is not taken.
    return statisticsList && statisticsList->HandleMouseDown(x, y);
}

void GameManager::ResetMachineStatistics(int gameId) {
    // Both balances and the further bytes go back to zero, without asking.
    if (TheBDKClient)
        TheBDKClient->WriteMachineStatistics(static_cast<uint16_t>(gameId), MachineStatisticsRecord{});
}

void GameManager::DrawStatisticsScreen() {
    DrawAt(statisticsBackground, 114, 0);
    if (largeFont) {
        // Sixteen extra bytes hold the longer suffix, " (DreamWorld)", which is 13 characters plus
        // the terminator.
        char heading[sizeof statisticsTitle + 16];
        std::snprintf(heading, sizeof heading, "%s%s", statisticsTitle,
                      statisticsShowDreamWorld == 1 ? " (DreamWorld)" : " (RealWorld)");
        largeFont->SetColor(0, 0, 0);
        largeFont->DrawText(400, 38, heading, kFontCenter, 255);
    }
    if (statisticsList) statisticsList->Draw();
    Point mouse = GetMousePosition();
    const std::pair<const HitRect*, ZandorSurface*> hovers[] = {{&closeRect, closeHover},
                                                                {&previousRect, previousHover},
                                                                {&nextRect, nextHover},
                                                                {&resetRect, resetHover}};
    for (const auto& [rect, picture] : hovers)
        if (PointInRect(mouse.x, mouse.y, *rect)) DrawAt(picture, rect->x, rect->y);
    // Only the tab of the balance being shown is drawn, at its own rectangle.
    if (statisticsShowDreamWorld)
        DrawAt(dreamWorldTab, kDreamWorldTab.x, kDreamWorldTab.y);
    else
        DrawAt(realWorldTab, kRealWorldTab.x, kRealWorldTab.y);
}

void GameManager::DrawInfoPanel() {
    if (!currentScreen || !infoPanel) return;
    currentScreen->DrawInfoPanelTab(infoPanelMode);
    // Mode 2 lets the current machine fill the panel, passing no statistics record.
    if (infoPanelMode == 2) {
        currentScreen->FillStatisticsPanel(infoPanel, nullptr);
    } else {
        // The other tabs have nothing to show offline.
        infoPanel->Clear();
        for (const char* text : {"This function is only available", "during online play."}) {
            // The text goes in the first column and the second column is left empty; both cells
            // are white.
            ListBoxCell row[2] = {TextCell(text, 0xFFFFFF), TextCell("", 0xFFFFFF)};
            infoPanel->AddRow(row);
        }
    }
    infoPanel->Draw();
}
