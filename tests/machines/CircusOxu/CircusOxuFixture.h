#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "machines/CircusOxu/CircusOxu.h"
#include "platform/Input.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestCircus : public DrivenMachine<CircusOxuSlotGameClass> {
  public:
    using CircusOxuSlotGameClass::CurrentSessionBlock;
    using CircusOxuSlotGameClass::LineCellSymbol;
    using DrivenMachine::DrivenMachine;

    // Everything a spin's evaluation and acts leave behind, cleared as the engine does before a spin.
    void ClearWins() {
        ClearWinResults(MaxPaylines);
        wildInWin = 0;
        RestartAnimations();
    }
    // Puts every reel at rest on a stop: its bottom row on the stop, the window read off the strips.
    void RestOn(const int32_t (&stops)[ReelCount]) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t slot = 0; slot < 4; ++slot)
                reelPositions[reel][slot] = (stops[reel] - slot + StripLength) % StripLength;
        ShowStops(stops);
    }
    // The act cells of reels 1 and 5 as the last spin drew them.
    void SetFeatureCells(int32_t reel1, int32_t reel5) {
        reelStrips[0][CircusOxu::FeatureCellPosition] = reel1;
        reelStrips[4][CircusOxu::FeatureCellPosition] = reel5;
    }
    // The window's evaluation as the fifth reel's stop runs it; answers the spin's win.
    int32_t Evaluate() {
        EvaluateWins();
        lastWin = spinWin;
        return spinWin;
    }
};

class CircusTest : public MachineTest {
  protected:
    CircusTest() {
        delete manager->challengeTracker;
        tracker = new ChallengeReportTracker;
        manager->challengeTracker = tracker;
    }

    // Every sound the machine opens, so that its samples play on the null device.
    void WriteAllSounds() {
        std::vector<std::string> names = {
            "COReelStop.mp3",
            "COLeverPull.mp3",
            "COStoryboard.mp3",
            "COWild.mp3",
            "COStrongmanBonusTrig.mp3",
            "COElephantBonusTrig1.mp3",
            "COElephantBonusTrig2.mp3",
            "COCannonBonusTrig.mp3",
            "COBobboBonusTrig.mp3",
            "COCalliope.mp3",
            "COCannon.mp3",
            "COJuggler.mp3",
            "COLion.mp3",
            "COPoodle.mp3",
            "CORingmaster.mp3",
            "COSeal.mp3",
            "COTightrope.mp3",
            "COIntro.mp3",
            "COSmallJack.mp3",
            "COLargejack.mp3",
            "BobboBonus/COBobboLoop.wav",
            "BobboBonus/COBobboWild.mp3",
            "BobboBonus/COBobboMusic.mp3",
            "ElephantBonus/COElephantBonusMusic.mp3",
            "ElephantBonus/COAddPicks.mp3",
            "StrongmanBonus/COLandThud.mp3",
            "StrongmanBonus/COBackwardsSpin.mp3",
            "StrongmanBonus/COScatter1.mp3",
            "CannonBonus/COFuseLoop.wav",
            "CannonBonus/COCannonFire.wav",
            "CannonBonus/COMouseOver.mp3",
            "CannonBonus/COCrash1.mp3",
        };
        for (const char* act : {"Bobbo", "Strongman", "Cannon", "Elephant"})
            for (int k = 1; k <= 3; ++k)
                names.push_back(std::string("CO") + act + "Bonus" + std::to_string(k) + ".mp3");
        for (int k = 1; k <= 3; ++k) {
            names.push_back("ElephantBonus/COCredits" + std::to_string(k) + ".mp3");
            names.push_back("StrongmanBonus/COIvanLand" + std::to_string(k) + ".mp3");
            names.push_back("StrongmanBonus/COIvanMustache" + std::to_string(k) + ".mp3");
        }
        for (int k = 1; k <= 4; ++k) {
            names.push_back("StrongmanBonus/COIvanReady" + std::to_string(k) + ".mp3");
            names.push_back("StrongmanBonus/COIvanSpin" + std::to_string(k) + ".mp3");
        }
        for (const std::string& name : names)
            root.WriteFile("Sounds/SlotGames/CircusOxu/" + name, SoundFixtures::SteadyWav(4.0));
        root.WriteFile("Sounds/Slots/elecbuzz.wav", SoundFixtures::SteadyWav(4.0));
    }

    // One frame of `ms`: the clock moves and the machine updates.
    void Step(TestCircus& machine, uint32_t ms = 10) {
        Frame(ms);
        machine.UpdateSpin();
    }

    // Runs the spin's acts until the wins are on show, answering the clicks each act waits for: the
    // reel `cannonReel` for the cannon, the front elephant, and the collect click. False when the spin
    // did not get there.
    bool RunActs(TestCircus& machine, int32_t cannonReel = 2, uint32_t limitMs = 600000) {
        for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += 10) {
            if (machine.spinState == SpinState::ShowWins || machine.spinState == SpinState::Idle) return true;
            if (machine.spinState == CircusOxuSlotGameClass::ChooseReel)
                machine.HandleBonusGameClick(machine.cellPositions[cannonReel * RowCount].x + 10, 500);
            if (machine.spinState == CircusOxuSlotGameClass::ElephantPick)
                machine.HandleBonusGameClick(600, 200);
            if (machine.spinState == CircusOxuSlotGameClass::ElephantCollect)
                machine.HandleBonusGameClick(1, 1);
            Step(machine);
        }
        return machine.spinState == SpinState::ShowWins;
    }

    // The bonus rounds the machine reported.
    int CountBonusRounds() const {
        return static_cast<int>(
            std::count_if(tracker->reports.begin(), tracker->reports.end(), [](const auto& r) {
                return r.first == static_cast<int32_t>(ChallengeEventKind::BonusRoundEnded);
            }));
    }

    ChallengeReportTracker* tracker = nullptr;
};
