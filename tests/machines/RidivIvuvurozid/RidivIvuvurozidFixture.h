#pragma once
#include <cstdint>
#include <string>

#include "machines/RidivIvuvurozid/RidivIvuvurozid.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestRidivIvuvurozid : public DrivenMachine<RidivIvuvurozidSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using RidivIvuvurozidSlotGameClass::CurrentSessionBlock;

    // Credits on the meter, a bet, and the money box closed, on the strips of the balance mode.
    void Ready(int32_t meter = 1000, int32_t lines = 20, int32_t bet = 1, uint8_t mode = 0) {
        balanceMode = mode;
        InitReelStrips();
        creditMeter = meter;
        SetBet(lines, bet);
        moneyEntryOpen = 0;
    }
};

class RidivIvuvurozidTest : public MachineTest {
  protected:
    using M = RidivIvuvurozidSlotGameClass;

    // A sound file of the machine's sample folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/RidivIvuvurozid/" + name, SoundFixtures::SteadyWav(seconds));
    }

    // Every sound the machine opens, so that its samples play on the null device.
    void WriteAllSounds() {
        for (const char* name : {"PRReelStop.mp3",        "PRLeverPull.mp3",
                                 "PRStoryboard.mp3",      "PRBonus.mp3",
                                 "PRBonusTrig1.mp3",      "PRBonusTrig2.mp3",
                                 "PRCounterLoop.wav",     "PRStinger.wav",
                                 "PRTrigCresc.mp3",       "PRCardDissolve.mp3",
                                 "Bonus/PRMouseover.mp3", "Bonus/PRCardFlip.mp3",
                                 "Bonus/PRRight.mp3",     "Bonus/PRWrong.mp3",
                                 "Bonus/PRBonusCard.mp3", "Bonus/PRBonusMusic.mp3",
                                 "Scatter/PRAward1.mp3",  "Scatter/PRAward2.mp3",
                                 "Scatter/PRAward3.mp3",  "Scatter/PRAward4.mp3",
                                 "Scatter/PRAward5.mp3",  "Scatter/PRRollDice.mp3"})
            WriteMachineSoundFile(name);
    }

    // Whole frames of the machine, 16 ms apart, until done answers true or the limit has passed.
    template <class Done> bool RunFrames(TestRidivIvuvurozid& machine, Done done, uint32_t limitMs) {
        for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += 16) {
            if (done()) return true;
            Frame(16);
            machine.Draw(0);
        }
        return done();
    }

    // A click inside a card's hit box.
    static bool ClickCard(TestRidivIvuvurozid& machine, int32_t card) {
        const HitRect& box = machine.cards[card].hitBox;
        return machine.HandleBonusGameClick(box.x + box.width / 2, box.y + box.height / 2);
    }

    // Frames of the bonus game on the manual clock, 16 ms apart, for at least ms milliseconds.
    void RunBonus(TestRidivIvuvurozid& machine, uint32_t ms) {
        for (uint32_t passed = 0; passed < ms; passed += 16) {
            Frame(16);
            machine.UpdateBonusGame();
        }
    }

    // Runs the bonus game until it reaches a state, at most ten seconds; false when it never does.
    bool RunUntil(TestRidivIvuvurozid& machine, int32_t state) {
        for (int frame = 0; frame < 625 && machine.spinState != state; ++frame) {
            Frame(16);
            machine.UpdateBonusGame();
        }
        return machine.spinState == state;
    }
};
