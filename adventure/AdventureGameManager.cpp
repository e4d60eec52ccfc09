#include "adventure/AdventureGameManager.h"

AdventureGameManager::AdventureGameManager(BDKClient* client, int unused) : CasinoGameClass(client, unused) {}

void AdventureGameManager::FillStatisticsPanel(ListBoxClass*, const MachineStatisticsRecord*) {}

void AdventureGameManager::Draw(int) {}

void AdventureGameManager::LoadGraphics() {
    if (loadProgress == 0) CasinoGameClass::LoadGraphics();
    loadProgress = 100;
}
