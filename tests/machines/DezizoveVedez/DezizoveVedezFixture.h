#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/DezizoveVedez/DezizoveVedez.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestDezizoveVedez : public DrivenMachine<DezizoveVedezSlotGameClass> {
  public:
    using DezizoveVedezSlotGameClass::CurrentSessionBlock;
    using DrivenMachine::DrivenMachine;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        scatterPaid = 0;
        bonusTriggered = 0;
        featureTriggerCount = 0;
        wildInWin = 0;
        fireworkLaunching = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
    }
    // The wins of the window on view, from a clean slate.
    void Evaluate() {
        ClearWins();
        EvaluateWins();
    }
};

class DezizoveVedezTest : public MachineTest {
  public:
    using MachineTest::Frame;
    // A sound file of the machine's folder (or a folder under it), long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/DezizoveVedez/" + name, SoundFixtures::SteadyWav(seconds));
    }
    // Every sound the machine opens.
    void WriteAllMachineSounds() {
        for (const char* name : {"CGReelStop.mp3",
                                 "CGLeverPull.mp3",
                                 "CGStoryboard.mp3",
                                 "CGBonus.mp3",
                                 "CGWild.mp3",
                                 "CGCounterLoop.wav",
                                 "CGStinger.wav",
                                 "CGBonusTrig1.mp3",
                                 "CGBonusTrig2.mp3",
                                 "CGBonusTrig3.mp3",
                                 "CGIntro.mp3",
                                 "CGSmalljack.mp3",
                                 "CGLargejack.mp3",
                                 "CGDecember.mp3",
                                 "CGNovember.mp3",
                                 "CGApril.mp3",
                                 "CGMarch.mp3",
                                 "CGOctober.mp3",
                                 "CGFebruary.mp3",
                                 "CGAugust.mp3",
                                 "CGScatter.mp3",
                                 "Bonus/CGBonusMusic.mp3",
                                 "Bonus/CGMouseOver.mp3",
                                 "Bonus/CGCredits1.mp3",
                                 "Bonus/CGCredits2.mp3",
                                 "Bonus/CGCredits3.mp3",
                                 "Bonus/CGMult1.mp3",
                                 "Bonus/CGMult2.mp3",
                                 "Bonus/CGMult3.mp3",
                                 "Bonus/CGMult4.mp3",
                                 "Bonus/CGMult5.mp3",
                                 "Bonus/CGMult6.mp3"})
            WriteMachineSoundFile(name);
    }
};
