#include "casino/CasinoGameClass.h"
#include "casino/GameManager.h"
#include "casino/ListBoxClass.h"
#include "casino/MachineTable.h"

#include <cstring>

void GameManager::BuildStatisticsGameList() {
    int count = 0;
    for (int32_t position : SortedGameList) {
        if (position < 0) continue;
        if (GameIds[position] == kMoreMachinesGameId) continue;
        statisticsGameIds[count++] = GameIds[position];
    }
    statisticsLastIndex = count - 1;
    statisticsIndex = 0;
}

void GameManager::DrawInfoPanel() {
    if (!currentScreen || !infoPanel) return;
    currentScreen->DrawInfoPanelTab(infoPanelMode);
    if (infoPanelMode == 2) {
        currentScreen->FillStatisticsPanel(infoPanel, nullptr);
    } else {
        infoPanel->Clear();
        ListBoxCell row[2];
        for (const char* text : {"This function is only available", "during online play."}) {
            std::strncpy(row[0].text, text, sizeof(row[0].text) - 1);
            row[0].colour = 0xFFFFFF;
            infoPanel->AddRow(row);
        }
    }
    infoPanel->Draw();
}

void GameManager::DrawStatisticsScreen() {}

bool GameManager::HandleStatisticsClick(int x, int y) {
    return statisticsList && statisticsList->HandleMouseDown(x, y);
}
