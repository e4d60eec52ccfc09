#pragma once
#include "casino/CasinoGameClass.h"

// The adventure map screen: no casino ambience, no info panel, no machine statistics.
class AdventureGameManager : public CasinoGameClass {
  public:
    AdventureGameManager(BDKClient* client, int unused);

    uint8_t GetAmbienceKind() override { return 0; }
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void Draw(int unused) override;
    void LoadGraphics() override;
    void LoadSounds() override {}
    void UnloadSounds() override {}
    void ResetSessionStatistics() override {}
    bool ShowsInfoPanel() override { return false; }
    const char* GetTitle() override { return "Adventure"; }

    // Hands the steps of an offered challenge to the tracker and goes to its first machine at the end
    // of the frame. An index that names no challenge starts nothing.
    void StartChallenge(int index);
};
