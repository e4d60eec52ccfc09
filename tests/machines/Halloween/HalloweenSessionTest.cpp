// A feature player on "Ravazizad" through the game manager: the developer key on every other spin, a
// pumpkin of the choice and the pumpkins of the patch taken at random. Every feature is reached and
// ends, and the session block counts the rounds it saw.
#include <random>

#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "tests/machines/Halloween/HalloweenFixture.h"

namespace {

using HalloweenSession = HalloweenTest;
using M = HalloweenSlotGameClass;

constexpr int32_t TargetSpins = 60;

// The pointer's move (or none) and the click of a player in each state of the features.
struct Gesture {
    bool move = false;
    bool click = false;
    Point at;
};

Gesture Play(const TestHalloween& machine, std::minstd_rand& player) {
    const Point mouse = GetMousePosition();
    switch (machine.spinState) {
    case M::ChoosePumpkin: {
        const HitRect& spot = Halloween::ChoiceHotSpots[player() % 2];
        return {false, true, {spot.x + spot.width / 2, spot.y + spot.height / 2}};
    }
    case M::ChoiceShown:
    case M::BonusTotal:
        return {false, true, {400, 300}};
    case M::PickPumpkin: {
        if (machine.hoveredPumpkin >= 0) return {false, true, mouse};
        const int32_t k = static_cast<int32_t>(player() % 12);
        const M::PumpkinRecord& p = machine.pumpkins[k];
        if (p.state != M::Idle) return {};
        return {true, false, {p.hotSpot.x + p.hotSpot.width / 2, p.hotSpot.y + p.hotSpot.height / 2}};
    }
    default:
        return {};
    }
}

TEST_F(HalloweenSession, EveryFeatureIsReachedAndEnds) {
    CurrentProfile->realWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    auto* machine = OpenMachine<TestHalloween>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    for (int press = 0; press < 40 && machine->linesPlayed != machine->lineCount; ++press)
        manager->OnChar('l');
    for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
        manager->OnChar('n');
    // The meter is topped up to what was inserted whenever a spin would not be covered.
    const int32_t inserted = machine->creditMeter;

    std::minstd_rand player(71);
    int32_t spins = 0, patches = 0, freeSpinRounds = 0, allHallowsEves = 0;
    int32_t previousState = machine->spinState;
    uint8_t wasInFreeSpins = 0;
    for (int frame = 0; frame < 400000 && spins < TargetSpins; ++frame) {
        const int32_t state = machine->spinState;
        if (state != previousState) {
            if (state == SpinState::LeverPull && !machine->freeSpinsRunning && ++spins % 2 == 0)
                machine->forceFeature = 1;
            patches += previousState == M::BonusTotal;
            allHallowsEves += previousState == M::AllHallowsEveState;
            previousState = state;
        }
        freeSpinRounds += wasInFreeSpins && !machine->freeSpinsRunning;
        wasInFreeSpins = machine->freeSpinsRunning;
        if (machine->creditMeter < machine->totalBet) machine->creditMeter = inserted;
        if (machine->IsInBonusState()) {
            const Gesture gesture = Play(*machine, player);
            if (gesture.move) MoveMouse(gesture.at.x, gesture.at.y);
            if (gesture.click) manager->OnLeftButtonDown(gesture.at.x, gesture.at.y);
        } else {
            manager->OnChar(' ');
        }
        platform.Advance(16);
        manager->UpdateFrame();
        UpdateSampleFades();
    }
    EXPECT_EQ(spins, TargetSpins) << "state " << machine->spinState;
    EXPECT_GE(patches, 3);
    EXPECT_GE(freeSpinRounds, 3);
    EXPECT_GE(allHallowsEves, 1);
    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupB], static_cast<uint32_t>(patches));
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], static_cast<uint32_t>(freeSpinRounds));
}

} // namespace
