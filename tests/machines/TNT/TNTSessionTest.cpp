// Whole headless sessions on "R-U-R" through the game manager, in each balance mode: money in, spins
// with the developer key forcing the bonus game and the wrecking ball in turn, a player who places
// charges at random, and out again; no credit is made or lost, and the record written on leaving holds
// the bonus and free-spin groups as they were played.
#include <cstring>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/TNT/TNTFixture.h"

namespace {

using M = TNTSlotGameClass;

constexpr int32_t TargetSpins = 40;

class TNTSession : public TNTTest, public ::testing::WithParamInterface<uint8_t> {};

// Where the player clicks: a spot of the region on the plan, a window of a building, the plunger of a
// building, or anywhere. The player's own generator leaves the machine's draws alone.
Point PlayerClick(const TestTNT& machine, RandomGenerator& player) {
    const uint32_t pick = player.NextUInt32();
    if (machine.spinState == M::BonusScreen && machine.bonusStage == 0 &&
        machine.blueprintStep < TNT::RegionCount) {
        const Point spot = TNT::Regions[machine.blueprintStep].spots[pick & 1];
        return {spot.x + 5, spot.y + 5};
    }
    if (machine.spinState == M::BonusScreen) {
        const int32_t building = static_cast<int32_t>(pick % TNT::BuildingCount);
        const TNT::BuildingLayout& layout = TNT::Buildings[building];
        const int32_t window = static_cast<int32_t>((pick >> 8) % static_cast<uint32_t>(layout.windowCount));
        return {layout.windowX[window % layout.columns] + 3, layout.windowY[window / layout.columns] + 3};
    }
    if (machine.spinState == M::ChoosingBuilding)
        return {248 + 52 * static_cast<int32_t>(pick % TNT::BuildingCount) + 20, 540};
    return {400, 10};
}

TEST_P(TNTSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    const uint8_t mode = GetParam();
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = mode;
    auto balance = [&] {
        return mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
    };
    const int64_t startBalance = balance();

    auto* machine = OpenMachine<TestTNT>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    ASSERT_EQ(machine->balanceMode, mode);
    const int64_t denomination = machine->denomination;

    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != 20; ++press)
        manager->OnChar('l');
    for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
        manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 20);

    RandomGenerator player;
    player.Seed(91 + mode);
    int64_t bets = 0;
    int64_t wins = 0;
    int32_t spins = 0;
    bool inFreeSpins = false;
    int32_t previousState = machine->spinState;
    auto balanceAndMeter = [&] { return balance() + machine->creditMeter * denomination; };

    for (int frame = 0; frame < 3000000; ++frame) {
        const int32_t state = machine->spinState;
        if (state != previousState) {
            if (state == SpinState::LeverPull && !machine->freeSpinsRunning) {
                ++spins;
                bets += machine->totalBet;
                // Every third paid spin is forced, the bonus game and the wrecking ball in turn.
                if (spins % 3 == 0) machine->forceFeature = 1;
            }
            if (state == SpinState::ShowWins && !machine->freeSpinsRunning &&
                previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            previousState = state;
        } else if (inFreeSpins && !machine->freeSpinsRunning && state == SpinState::ShowWins) {
            // The round closes inside the win display of its last spin.
            wins += machine->lastWin;
        }
        inFreeSpins = machine->freeSpinsRunning;
        const bool settled =
            !machine->freeSpinsRunning &&
            (state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0));
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        if (machine->IsInBonusState()) {
            if (frame % 5 == 0) {
                const Point click = PlayerClick(*machine, player);
                manager->OnMouseMove(click.x, click.y);
                manager->OnLeftButtonDown(click.x, click.y);
            }
        } else {
            manager->OnChar(' ');
        }
        platform.Advance(16);
        manager->UpdateFrame();
        UpdateSampleFades();
    }
    ASSERT_EQ(spins, TargetSpins) << "stuck in state " << machine->spinState;
    const SlotStatisticsBlock session = machine->CurrentSessionBlock();
    EXPECT_GT(session.words[18], 0u);
    EXPECT_GT(session.words[25], 0u);

    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(balance(), startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    ASSERT_GE(file.size(), 21 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 20 * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& played = record.Block(mode);
    EXPECT_EQ(played.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(played.Get64(StatisticsWord::MoneyBet), bets * denomination);
    EXPECT_EQ(played.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    for (int32_t word : {18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29})
        EXPECT_EQ(played.words[word], session.words[word]) << word;
    EXPECT_EQ(record.Block(mode ? 0 : 1).words[StatisticsWord::PaidSpins], 0u);
}

INSTANTIATE_TEST_SUITE_P(BothModes, TNTSession, ::testing::Values(uint8_t{0}, uint8_t{1}));

} // namespace
