#include "adventure/AdventureGameManager.h"

#include "adventure/AdventureChallengeTables.h"
#include "casino/GameManager.h"

AdventureGameManager::AdventureGameManager(BDKClient* client, int unused) : CasinoGameClass(client, unused) {}

void AdventureGameManager::FillStatisticsPanel(ListBoxClass*, const MachineStatisticsRecord*) {}

void AdventureGameManager::Draw(int) {}

void AdventureGameManager::LoadGraphics() {
    if (loadProgress == 0) CasinoGameClass::LoadGraphics();
    loadProgress = 100;
}

void AdventureGameManager::StartChallenge(int index) {
    if (!IsChallengeIndex(index) || !TheGameManager) return;
    GameManager& manager = *TheGameManager;
    manager.ClearChallenges();
    manager.SetChallengeIndex(index);
    const AdventureChallenge& challenge = AdventureChallengeTable[index];
    for (int i = 0; i < challenge.stepCount; ++i) {
        const AdventureChallengeStepRow& row = challenge.steps[i];
        manager.AddChallengeStep(
            ChallengeStep(row.gameId, static_cast<int32_t>(row.type), row.target, row.timeLimitMs));
    }
    manager.StartChallengeGame();
}
