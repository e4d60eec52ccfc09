#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/DepthCharge/DepthCharge.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/PlainPicture.h"
#include "tests/support/SoundFixtures.h"

using Stops = std::array<int32_t, ReelCount>;

// The machine as the tests steer it.
class TestDepthCharge : public DrivenMachine<DepthChargeSlotGameClass> {
  public:
    using DepthChargeSlotGameClass::CurrentSessionBlock;
    using DrivenMachine::DrivenMachine;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        lastWin = 0;
        scatterPaid = 0;
        wildInWin = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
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
    // The reels at rest on these stop targets: the window and the strip positions behind it.
    void RestOn(const Stops& stops) {
        int32_t targets[ReelCount];
        std::copy(stops.begin(), stops.end(), targets);
        ShowStops(targets);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t slot = 0; slot < 4; ++slot)
                reelPositions[reel][slot] = (stops[reel] - slot + StripLength) % StripLength;
    }
    // The window on show evaluated as at the end of a spin.
    void Evaluate() {
        ClearWins();
        EvaluateWins();
    }
    int32_t CountOnWindow(int32_t symbol) const {
        int32_t count = 0;
        for (const auto& reel : reelWindow)
            count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), symbol));
        return count;
    }
};

class DepthChargeTest : public MachineTest {
  protected:
    // Every sound the machine opens, long enough to play through a test.
    void WriteAllSounds() {
        std::vector<std::string> names = {"DCLeverPull.mp3",
                                          "DCStoryboard.mp3",
                                          "DCBonus.mp3",
                                          "DCWild.mp3",
                                          "DCInGameBonusTrig.mp3",
                                          "DCInGameBonusTrig2.mp3",
                                          "DCInGameMusic.mp3",
                                          "DCUnderwaterLoop.wav",
                                          "DCSubPass.mp3",
                                          "DCBattleship.mp3",
                                          "DCCaptainsHat.mp3",
                                          "DCCaptainsPin.mp3",
                                          "DCPeriscope.mp3",
                                          "DCSub.mp3",
                                          "DCTorpedo.mp3",
                                          "DCScatter.mp3",
                                          "DCIntro.mp3",
                                          "DCSmalljack.mp3",
                                          "DCLargejack.mp3",
                                          "BonusGame/DCBonusMusic.mp3",
                                          "BonusGame/DCSubSink.mp3",
                                          "BonusGame/DCLaunchCharge1.mp3",
                                          "BonusGame/DCLaunchCharge2.mp3"};
        for (int i = 1; i <= 5; ++i) {
            names.push_back("DCReelStop" + std::to_string(i) + ".mp3");
            names.push_back("DCBonusTrigs" + std::to_string(i) + ".mp3");
            names.push_back("BonusGame/DCChargeSplash" + std::to_string(i) + ".mp3");
        }
        for (int i = 1; i <= 4; ++i)
            names.push_back("DCSpeaker" + std::to_string(i) + ".mp3");
        for (int i = 1; i <= 3; ++i)
            for (const char* kind : {"DCExplosion", "DCCredits", "DCMultiplier"})
                names.push_back(std::string("BonusGame/") + kind + std::to_string(i) + ".mp3");
        for (const std::string& name : names)
            root.WriteFile("Sounds/SlotGames/DepthCharge/" + name, SoundFixtures::SteadyWav(4.0));
    }

    // The bonus pictures whose sizes the game reads: battleships 120 x 90, and explosions of each size
    // large 230 x 300, medium 170 x 210, small 120 x 150.
    static void GiveBonusPictures(TestDepthCharge& machine) {
        for (int32_t ship = 0; ship < DepthCharge::ShipCount; ++ship)
            machine.shipPictures[ship] = SolidPicture(120, 90, 10, 20, 30);
        const int32_t sizes[3][2] = {{230, 300}, {170, 210}, {120, 150}};
        for (int32_t size = 0; size < 3; ++size)
            machine.explosionFrames[size][0] = SolidPicture(sizes[size][0], sizes[size][1], 200, 100, 0);
    }

    // Frames of `stepMs`, drawing (and so updating) the machine, until `done` or `limitMs` has passed.
    template <typename Done>
    bool RunFrames(TestDepthCharge& machine, Done done, uint32_t limitMs, uint32_t stepMs = 16) {
        for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += stepMs) {
            if (done()) return true;
            Frame(stepMs);
            machine.Draw(0);
        }
        return done();
    }
};
