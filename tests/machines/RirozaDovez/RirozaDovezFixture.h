#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "machines/RirozaDovez/RirozaDovez.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/PlainPicture.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestZadode : public DrivenMachine<RirozaDovezSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using RirozaDovezSlotGameClass::ClearSpinLineWins;
    using RirozaDovezSlotGameClass::CurrentSessionBlock;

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
    // Puts every reel at rest on a stop: its bottom row on the stop, the window read off the strips.
    void RestOn(const int32_t (&stops)[ReelCount]) {
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            for (int32_t slot = 0; slot < 4; ++slot)
                reelPositions[reel][slot] = (stops[reel] - slot + StripLength) % StripLength;
        }
        ShowStops(stops);
    }
    int32_t CountOnView(int32_t symbol) const {
        int32_t count = 0;
        for (const auto& reel : reelWindow)
            count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), symbol));
        return count;
    }
};

class ZadodeTest : public MachineTest {
  protected:
    // A sound file of the machine's folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/RirozaDovez/" + name, SoundFixtures::SteadyWav(seconds));
    }
    // Every sound the machine opens, written so that they play on the null device.
    void WriteAllSounds() {
        for (const char* name : {"BBReelStop.mp3", "BBLeverPull.mp3",  "BBStoryboard.mp3", "BBBonus.mp3",
                                 "BBWild.mp3",     "BBBonusTrig1.mp3", "BBBonusTrig2.mp3", "BBSpinMusic.mp3",
                                 "BBReSpin.mp3",   "BBMouseOver.mp3",  "BBBeefCuts.mp3",   "BBChewing.mp3",
                                 "BBCowTail.mp3",  "BBMadCow.mp3",     "BBMilking.mp3",    "BBMoon1.mp3",
                                 "BBMoon2.mp3",    "BBMoon3.mp3",      "BBMoon4.mp3",      "BBMoon5.mp3",
                                 "BBUFO.mp3",      "BBScatter.mp3",    "BBIntro.mp3",      "BBSmalljack.mp3",
                                 "BBLargejack.mp3"})
            WriteMachineSoundFile(name);
        root.WriteFile("Sounds/Slots/elecbuzz.wav", SoundFixtures::SteadyWav(4.0));
    }
};
