#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "machines/VezovizoRudov/VezovizoRudov.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/PlainPicture.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/SoundFixtures.h"

// The statistics groups of the two bonus games.
constexpr int32_t LemonadeGroup = StatisticsWord::FeatureGroupA;
constexpr int32_t LemonGroup = StatisticsWord::FeatureGroupB;

// The machine with the steps the tests read and drive.
class TestVezovizoRudov : public DrivenMachine<VezovizoRudovSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using VezovizoRudovSlotGameClass::CurrentSessionBlock;

    // Evaluates the window on show as the end of a spin does, from cleared results.
    void Evaluate() {
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        spinWin = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        wildInWin = 0;
        RestartAnimations();
        EvaluateWins();
    }
};

class VezovizoRudovTest : public MachineTest {
  public:
    using MachineTest::Frame;

    // A sound of the machine's folder (or a folder under it) lasting `seconds`.
    void WriteSoundFile(const std::string& name, double seconds) {
        root.WriteFile("Sounds/SlotGames/VezovizoRudov/" + name, SoundFixtures::SteadyWav(seconds));
    }
};

// A machine at 9 lines of 1 whose bonus games the tests start and click through, with its sounds.
class VezovizoRudovBonusTest : public VezovizoRudovTest {
  protected:
    void SetUp() override {
        VezovizoRudovTest::SetUp();
        machine = std::make_unique<TestVezovizoRudov>(nullptr, 0);
        machine->SetBet(9, 1);
    }
    void TearDown() override {
        machine.reset();
        VezovizoRudovTest::TearDown();
    }

    // A bonus game as the engine starts it after its trigger.
    void StartBonus(int32_t kind) {
        machine->bonusTriggered = 1;
        machine->bonusKind = kind;
        machine->bonusGameRunning = 1;
        machine->spinState = SpinState::BonusGame;
        machine->StartBonusGame();
    }
    void Click(int32_t x, int32_t y) { machine->HandleBonusGameClick(x, y); }
    void ClickIn(const HitRect& area) { Click(area.x + area.width / 2, area.y + area.height / 2); }
    // One frame of the running game, drawn as the screen draws it.
    void Step(uint32_t ms = 10) {
        Frame(ms);
        machine->UpdateBonusGame();
        machine->DrawBonusGame();
    }

    std::unique_ptr<TestVezovizoRudov> machine;
};
