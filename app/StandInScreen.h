#pragma once
#include "casino/CasinoGameClass.h"

// Holds the place of the cashier and the lobby until their own classes exist: it loads at once, plays the
// casino ambience, shows no info panel and draws nothing.
class StandInScreen : public CasinoGameClass {
  public:
    static CasinoGameClass* New(BDKClient* client, int unused, int screenId, const char* title);

    StandInScreen(BDKClient* client, int unused, int screenId, const char* title);

    uint8_t GetAmbienceKind() override { return 1; }
    void FillStatisticsPanel(ListBoxClass*, const MachineStatisticsRecord*) override {}
    void Draw(int) override {}
    void LoadGraphics() override;
    void LoadSounds() override {}
    void UnloadSounds() override {}
    void ResetSessionStatistics() override {}
    bool ShowsInfoPanel() override { return false; }
    const char* GetTitle() override { return title; }

  private:
    const char* title;
};
