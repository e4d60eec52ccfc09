#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/ZezodAzuvuzuv/ZezodAzuvuzuv.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestZezod : public DrivenMachine<ZezodAzuvuzuvSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using ZezodAzuvuzuvSlotGameClass::CurrentSessionBlock;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        freeSpinWin = 0;
        scatterPaid = 0;
        wildInWin = 0;
        freeSpinsTriggered = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    // Credits on the meter, a bet, and the money box closed, on the strips of the balance mode.
    void Ready(int32_t meter = 1000, int32_t lines = 9, int32_t bet = 1, uint8_t mode = 0) {
        balanceMode = mode;
        InitReelStrips();
        creditMeter = meter;
        SetBet(lines, bet);
        moneyEntryOpen = 0;
    }
};

class ZezodTest : public MachineTest {
  protected:
    // A sound file of the machine's folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/ZezodAzuvuzuv/" + name, SoundFixtures::SteadyWav(seconds));
    }
    // Every sound the machine opens, so that its samples play on the null device.
    void WriteAllSounds() {
        for (const char* name : {"DEReelStop1.mp3",
                                 "DEReelStop2.mp3",
                                 "DEReelStop3.mp3",
                                 "DEReelStop4.mp3",
                                 "DEReelStop5.mp3",
                                 "DELeverPull.mp3",
                                 "DEStoryboard.mp3",
                                 "DEBonus.mp3",
                                 "DEDiscoball.mp3",
                                 "DECounterLoop.wav",
                                 "DEStinger.wav",
                                 "DEBonusMusic1.mp3",
                                 "DEBonusTrig1.mp3",
                                 "DEBonusTrig3.mp3",
                                 "DEBonusTrig2A.mp3",
                                 "DEBonusTrig2B.mp3",
                                 "DEIntro.mp3",
                                 "DESmalljack.mp3",
                                 "DELargejack.mp3",
                                 "DEBracelets.mp3",
                                 "DEMeter.mp3",
                                 "DELight.mp3",
                                 "DESpeaker.mp3",
                                 "DESpotlight.mp3",
                                 "DETurntable.mp3",
                                 "DECowboyHat.mp3",
                                 "DECocktail.mp3",
                                 "DEBoots.mp3",
                                 "Bonus/DEAddMultiplier1.mp3",
                                 "Bonus/DEAddMultiplier2.mp3",
                                 "Bonus/DEAddMultiplier3.mp3",
                                 "Bonus/DELoseSpin.mp3"})
            WriteMachineSoundFile(name);
    }

    // Frames of `stepMs`, drawing (and so updating) the machine, until `done` or `limitMs` has passed.
    template <typename Done>
    bool RunFrames(TestZezod& machine, Done done, uint32_t limitMs, uint32_t stepMs = 16) {
        for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += stepMs) {
            if (done()) return true;
            Frame(stepMs);
            machine.Draw(0);
        }
        return done();
    }
};
