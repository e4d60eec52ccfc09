// A whole headless session on "Dereriro" through the game manager: money in, a couple of hundred spins
// with the developer key forcing the gallery and the strength test in turn, a player who shoots at
// random targets, and out again; no credit is made or lost, and the statistics record written on
// leaving tells the same story. Then the statistics panel's rows of both features.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/ListBoxClass.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/CarnivalRemastered/CarnivalRemasteredFixture.h"

namespace {

using CarnivalSession = CarnivalTest;
using M = CarnivalRemasteredSlotGameClass;
using namespace CarnivalRemastered;

// The loop stops at the first settled frame once this many lever pulls have been counted, and the
// later check wants exactly this count, so the stop must come before another pull.
constexpr int32_t TargetSpins = 200;

// Where the player clicks during a feature: the middle of a standing target picked at random while
// aiming, anywhere otherwise. The player's own generator leaves the machine's draws alone.
Point ShotAt(const TestCarnival& machine, RandomGenerator& player) {
    // Outside aiming, where the click lands does not matter, so the screen centre serves.
    if (machine.spinState != M::Aim) return {400, 300};
    std::vector<Point> targets;
    // Only standing targets count, and only those whose centre lies strictly between x 0 and 800;
    // the centre is the target's corner plus half its size.
    for (int32_t i = 0; i < TargetCount; ++i) {
        if (!machine.targetActive[i]) continue;
        const Point centre{static_cast<int32_t>(machine.targetX[i]) + TargetWidth / 2,
                           static_cast<int32_t>(machine.targetY[i]) + TargetHeight / 2};
        if (centre.x > 0 && centre.x < 800) targets.push_back(centre);
    }
    // When no standing target is on screen, the click falls back to the centre as well.
    if (targets.empty()) return {400, 300};
    // The draw picks by remainder, so with three candidates a draw of 10 clicks the second one.
    return targets[player.NextUInt32() % targets.size()];
}

// At every settled frame, balance plus meter money must equal the start minus the net of all bets
// and wins, each in credits times the denomination.
TEST_F(CarnivalSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    // The strength test's award, x the total bet, by award row and level 1 to 5.
    const int32_t strengthAwards[5][5] = {
        {1, 2, 3, 4, 6}, {2, 3, 4, 5, 7}, {3, 4, 5, 6, 8}, {4, 5, 6, 7, 9}, {5, 6, 7, 8, 10},
    };
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    // Both balances are filled, but starting in the real world makes the session use
    // realWorldBalance, which is what balanceAndMeter and record block 0 read.
    Preferences.startInDreamWorld = 0;
    const int64_t startBalance = CurrentProfile->realWorldBalance;

    auto* machine = OpenMachine<TestCarnival>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    const int64_t denomination = machine->denomination;

    // Typing 500 and Enter inserts money, and the meter is expected to end at MaxInsertedCredits.
    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    ASSERT_EQ(machine->creditMeter, MaxInsertedCredits);
    // After these keys the total bet must be 25, the multiplier the strength award check uses.
    for (int press = 0; press < 25; ++press)
        manager->OnChar('l');
    manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 25);

    RandomGenerator player;
    player.Seed(99);
    int64_t bets = 0;
    int64_t wins = 0;
    int64_t galleryTotals = 0;
    int64_t largestGallery = 0;
    int64_t strengthTotals = 0;
    int64_t largestStrength = 0;
    int32_t spins = 0;
    int32_t galleries = 0;
    int32_t strengthTests = 0;
    // Starting from the current state keeps the first frame from counting as a change.
    int32_t previousState = machine->spinState;
    // Credits become money through the denomination; for example, 480 credits at denomination 5
    // add 2400 to the balance.
    auto balanceAndMeter = [&] {
        return CurrentProfile->realWorldBalance + machine->creditMeter * denomination;
    };

    // The frame cap only bounds a stuck session; the spin count check after the loop then fails.
    for (int frame = 0; frame < 2000000; ++frame) {
        const int32_t state = machine->spinState;
        // Work happens only when the state changes, so each state entered is counted once however
        // many frames it lasts.
        if (state != previousState) {
            if (state == SpinState::LeverPull) {
                ++spins;
                bets += machine->totalBet;
                // Every fourth spin is forced, the two features in turn.
                if (spins % 4 == 0) machine->forceFeature = 1;
            }
            // A return to ShowWins from WinCollected is skipped, so the same lastWin is not added
            // twice.
            if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            // Leaving GalleryEnd, the gallery's bonusTotal must already sit in the bonus line.
            if (previousState == M::GalleryEnd) {
                ++galleries;
                galleryTotals += machine->bonusTotal;
                largestGallery = std::max<int64_t>(largestGallery, machine->bonusTotal);
                EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], machine->bonusTotal);
            }
            if (previousState == M::StrengthFadeOut) {
                const int32_t award = machine->lineWins[machine->inGameBonusLineIndex];
                ++strengthTests;
                strengthTotals += award;
                largestStrength = std::max<int64_t>(largestStrength, award);
                // Strength award is the table's entry times the total bet of 25; award row 2 at
                // level 3 gives 5 × 25 = 125.
                EXPECT_EQ(award, strengthAwards[machine->awardRow][machine->strengthLevel - 1] * 25);
            }
            previousState = state;
        }
        // Settled means idle, or showing wins with nothing left to count; only then must every win
        // already be on the meter.
        const bool settled =
            state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        if (machine->IsInBonusState()) {
            const Point click = ShotAt(*machine, player);
            manager->OnLeftButtonDown(click.x, click.y);
        } else {
            // Space collects, clears and spins again.
            manager->OnChar(' ');
        }
        // Time moves 16 ms first, so the frame update and the sample fades both see the new clock.
        platform.Advance(16);
        manager->UpdateFrame();
        UpdateSampleFades();
    }
    ASSERT_EQ(spins, TargetSpins);
    // Fifty of the 200 spins are forced, alternating, which alone gives 25 of each feature.
    ASSERT_GE(galleries, 20);
    ASSERT_GE(strengthTests, 20);
    EXPECT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination);

    // A last ShowWins with nothing won needs a click before the machine is idle and Escape can
    // leave.
    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    // Escape leaves the machine; after one frame no screen is open and the meter's money must be
    // back in the balance.
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(CurrentProfile->realWorldBalance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    // Records are fixed-size, one per game id, so game 45 is the 46th record.
    ASSERT_GE(file.size(), 46 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 45 * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& realWorld = record.Block(0);
    EXPECT_EQ(realWorld.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(realWorld.Get64(StatisticsWord::MoneyBet), bets * denomination);
    // Net winnings are wins minus bets, negative for a losing session.
    EXPECT_EQ(realWorld.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    const int gallery = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(realWorld.words[gallery + FeatureGroupWord::Rounds], static_cast<uint32_t>(galleries));
    EXPECT_EQ(realWorld.Get64(gallery + FeatureGroupWord::Largest), largestGallery * denomination);
    EXPECT_EQ(realWorld.Get64(gallery + FeatureGroupWord::Total), galleryTotals * denomination);
    const int strength = StatisticsWord::FeatureGroupB;
    EXPECT_EQ(realWorld.words[strength + FeatureGroupWord::Rounds], static_cast<uint32_t>(strengthTests));
    EXPECT_EQ(realWorld.Get64(strength + FeatureGroupWord::Largest), largestStrength * denomination);
    EXPECT_EQ(realWorld.Get64(strength + FeatureGroupWord::Total), strengthTotals * denomination);
}

TEST_F(CarnivalSession, StatisticsRowsOfBothFeatures) {
    TestCarnival machine(nullptr, 0);
    machine.balanceMode = 0;
    auto fill = [&](const MachineStatisticsRecord& record) {
        ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
        // There are two columns, the label and its value.
        list.AddColumn(175, 0, true, false, nullptr);
        list.AddColumn(102, 0, true, false, nullptr);
        machine.FillStatisticsPanel(&list, &record);
        std::vector<std::pair<std::string, std::string>> rows;
        // Rows from 22 on are the two feature groups; earlier rows are not checked.
        for (int row = 22; row < list.RowCount(); ++row)
            rows.emplace_back(list.Cell(row, 0).text, list.Cell(row, 1).text);
        return rows;
    };

    MachineStatisticsRecord record{};
    SlotStatisticsBlock& block = record.Block(0);
    // Each group holds the round count, then 64-bit largest and total in hundredths; the average
    // is total over count, so 250000 / 2 gives $1,250 and 3000 / 4 gives $7.50.
    block.words[18] = 2;
    block.Set64(20, 150000);
    block.Set64(22, 250000);
    block.words[24] = 4;
    block.Set64(26, 1000);
    block.Set64(28, 3000);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", ""},
        {"Number of Bonus Rounds:", "2"},
        {"Average Bonus Win:", "$1,250"},
        {"Largest Bonus Win:", "$1,500"},
        {"Total Bonus Winnings:", "$2,500"},
        {"", ""},
        {"Number of In Game Bonus Rounds:", "4"},
        {"Average In Game Bonus Win:", "$7.50"},
        {"Largest In Game Bonus Win:", "$10"},
        {"Total In Game Bonus Winnings:", "$30"},
    };
    EXPECT_EQ(fill(record), expected);

    // A new player: no rounds, and the averages show nothing won rather than dividing by zero.
    const auto empty = fill(MachineStatisticsRecord{});
    ASSERT_EQ(empty.size(), expected.size());
    // For each group, the average and the largest must show the same text as the empty total.
    for (int first : {1, 6}) {
        EXPECT_EQ(empty[first].second, "0");
        EXPECT_EQ(empty[first + 1].second, empty[first + 3].second);
        EXPECT_EQ(empty[first + 2].second, empty[first + 3].second);
    }
}

} // namespace
