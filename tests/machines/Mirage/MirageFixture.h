#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "machines/Mirage/Mirage.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach and the delays it draws between
// reel stops on record.
class TestMirage : public DrivenMachine<MirageSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using MirageSlotGameClass::CurrentSessionBlock;
    using MirageSlotGameClass::IsWinOnShow;
    using MirageSlotGameClass::LineCellSymbol;

    std::vector<int32_t> reelGaps;

    void DrawNextReelDelay() override {
        MirageSlotGameClass::DrawNextReelDelay();
        reelGaps.push_back(reelMotion.reelArmDelay);
    }

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        freeSpinWin = 0;
        scatterPaid = 0;
        freeSpinsTriggered = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }

    // The machine in a free-spin round, on the strips of its mode and with no marks anywhere.
    void EnterFreeSpins(int32_t spinsLeft) {
        freeSpinsRunning = 1;
        freeSpinsLeft = spinsLeft;
        spinState = SpinState::Idle;
        InitReelStrips();
        ClearMirageMask();
    }

    // Marks the stops a reel at rest on `stop` shows in the given rows (0 top to 2 bottom).
    static void MarkShownStops(int32_t reel, int32_t stop, std::initializer_list<int32_t> rows) {
        for (int32_t row : rows)
            MirageMask[reel][(stop - 2 + row + StripLength) % StripLength] = 1;
    }

    int32_t WildCells() const {
        return static_cast<int32_t>(std::count_if(std::begin(mirageCells), std::end(mirageCells),
                                                  [](const MirageCell& c) { return c.wild; }));
    }
};

// The machine kit's fixture with the machine's own sound files, and a mask that starts clear as at
// program start.
class MirageTest : public MachineTest {
  protected:
    MirageTest() { MirageSlotGameClass::ClearMirageMask(); }
    ~MirageTest() override { MirageSlotGameClass::ClearMirageMask(); }

  public:
    // A sound file of the machine's folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 20.0) {
        root.WriteFile("Sounds/SlotGames/Doruve/" + name, SoundFixtures::SteadyWav(seconds));
    }

  protected:
    // Frames of `stepMs` through the spin road until the spin has ended (or `limitMs` has passed);
    // answers the time each reel stopped, from the start.
    std::vector<uint32_t> PlaySpin(TestMirage& machine, uint32_t stepMs,
                                   const std::function<void(uint32_t elapsed)>& onFrame = {},
                                   uint32_t limitMs = 600000) {
        std::vector<uint32_t> stops;
        uint32_t elapsed = 0;
        int32_t stopped = 0;
        machine.Spin();
        while (elapsed < limitMs) {
            Frame(stepMs);
            elapsed += stepMs;
            machine.UpdateSpin();
            if (onFrame) onFrame(elapsed);
            if (machine.spinState == SpinState::ReelsSpinning || machine.spinState >= SpinState::ShowWins) {
                const int32_t now = machine.spinState == SpinState::ReelsSpinning
                                        ? machine.reelMotion.nextReelToStop
                                        : ReelCount;
                for (; stopped < now; ++stopped)
                    stops.push_back(elapsed);
            }
            if (machine.spinState >= SpinState::ShowWins) break;
        }
        return stops;
    }
};
