#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/VOzuZira/VOzuZira.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestVOzuZira : public DrivenMachine<VOzuZiraSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using VOzuZiraSlotGameClass::CurrentSessionBlock;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        freeSpinWin = 0;
        scatterPaid = 0;
        wildInWin = 0;
        freeSpinsTriggered = 0;
        inGameBonusTriggered = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    int32_t CountOnView(int32_t symbol) const {
        int32_t count = 0;
        for (const auto& reel : reelWindow)
            count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), symbol));
        return count;
    }
};

class VOzuZiraTest : public MachineTest {
  protected:
    static constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VOzuZira\\";
    // Every sound the machine opens, written so that they play on the null device.
    void WriteAllSounds() {
        for (const char* name :
             {"GDMReelStop.mp3",  "GDMLeverPull.mp3",  "GDMStoryboard.mp3", "GDMBonus.mp3",
              "GDMWild.mp3",      "GDMBonusTrig1.mp3", "GDMBonusMusic.mp3", "GDMBonusReelPick.mp3",
              "GDMAborigine.mp3", "GDMDingo.mp3",      "GDMFlag.mp3",       "GDMReef.mp3",
              "GDMHat.mp3",       "GDMKangaroo.mp3",   "GDMKoala.mp3",      "GDMOperaHouse.mp3",
              "GDMPlatypus.mp3",  "GDMScatter.mp3",    "GDMIntro.mp3",      "GDMSmallJack.mp3",
              "GDMLargeJack.mp3"})
            root.WriteFile(std::string("Sounds/SlotGames/VOzuZira/") + name, SoundFixtures::SteadyWav(4.0));
        root.WriteFile("Sounds/Slots/elecbuzz.wav", SoundFixtures::SteadyWav(4.0));
    }
};
