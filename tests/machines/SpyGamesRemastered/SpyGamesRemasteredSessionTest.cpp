// Whole headless sessions through the game manager, one in each balance mode, with a spy run forced on
// every fourth spin: no credit is made or lost at any settled moment, the runs settle at their ends, and
// the record written on leaving tells the same story; and the statistics page's rows of the runs.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/ListBoxClass.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Files.h"
#include "tests/machines/SpyGamesRemastered/SpyGamesRemasteredFixture.h"

namespace {

// Runs ten forced spy runs (every fourth of 40 spins) in each balance mode.
class SpySession : public SpyGamesTest {
  protected:
    static constexpr int32_t Id = TestSpyGames::MachineGameId;
    static constexpr int32_t TargetSpins = 40;
};

TEST_F(SpySession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    // The statistics file read at the end is named from this profile.
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        // A reference into the balance of the mode under test, so the same checks serve both
        // modes.
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        auto* machine = OpenMachine<TestSpyGames>(Id);
        ASSERT_NE(machine, nullptr);
        ASSERT_EQ(machine->balanceMode, mode);
        const int64_t denomination = machine->denomination;
        // Types 500 and Enter into the game manager. From here on, money counts as balance plus
        // creditMeter times denomination, so moving credits between the two must leave that sum
        // unchanged.
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        // The 'l' and 'n' keys step through the settings, bounded so a stuck key cannot loop
        // forever, until all 20 lines at 1 per line make a total bet of 20.
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
            manager->OnChar('n');
        ASSERT_EQ(machine->totalBet, 20);

        int64_t bets = 0, wins = 0, runWins = 0;
        int32_t spins = 0, runs = 0;
        // Counting happens only when the state changes. Bets count on each entry to LeverPull, and
        // wins on each entry to ShowWins except when it comes back from WinCollected, which would
        // count the same win twice.
        int32_t previousState = machine->spinState;
        auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };
        for (int frame = 0; frame < 400000; ++frame) {
            const int32_t state = machine->spinState;
            if (state != previousState) {
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                    // Developer outcome 1 always brings the spies: reel 1's wild and a marked row.
                    if (spins % 4 == 0) {
                        machine->forceFeature = 1;
                        machine->forcedOutcome = 1;
                    }
                }
                if (state == SpinState::InGameBonus) ++runs;
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected) {
                    wins += machine->lastWin;
                    if (machine->spiesRunning) runWins += machine->lastWin;
                }
                previousState = state;
            }
            // Money is checked only when settled: at Idle, or in ShowWins once the count-up has
            // left spinWin at 0 or below.
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            if (settled) {
                ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                // A run's starting spin is recorded at the run's end.
                if (!machine->spiesRunning) {
                    ASSERT_EQ(machine->CurrentSessionBlock().words[StatisticsWord::PaidSpins],
                              static_cast<uint32_t>(spins));
                    if (spins >= TargetSpins) break;
                }
            }
            // A hand pay is cleared with a click; an empty meter at Idle gets another 500
            // transferred in.
            if (state == SpinState::HandPay) {
                manager->OnLeftButtonDown(400, 300);
            } else if (state == SpinState::Idle && machine->creditMeter < machine->totalBet) {
                for (char c : std::string("500\r"))
                    manager->OnChar(static_cast<uint8_t>(c));
            } else {
                // Space collects, clears and spins again; between the spies' steps it hurries them.
                manager->OnChar(' ');
            }
            Frame(16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(spins, TargetSpins) << "stuck in state " << machine->spinState;
        // Every fourth spin is forced into a run, so at least 40 / 4 = 10 runs must have started.
        EXPECT_GE(runs, TargetSpins / 4);
        EXPECT_GT(runWins, 0);

        // A click in ShowWins settles back to Idle, and Escape (27) then leaves the machine,
        // returning the meter to the balance.
        if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
        ASSERT_EQ(machine->spinState, SpinState::Idle);
        manager->OnChar(27);
        manager->UpdateFrame();
        EXPECT_EQ(manager->CurrentScreen(), nullptr);
        EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

        std::vector<uint8_t> file;
        ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
        ASSERT_GE(file.size(), (Id + 1) * MachineStatisticsRecord::FileSize);
        MachineStatisticsRecord record;
        // The file holds one fixed-size record per game id; this game's record starts at Id times
        // the record size.
        std::memcpy(&record, file.data() + Id * MachineStatisticsRecord::FileSize, sizeof record);
        const SlotStatisticsBlock& block = record.Block(mode);
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
        EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
        EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA + StandardFeatureGroup.rounds],
                  static_cast<uint32_t>(runs));
        EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + StandardFeatureGroup.total),
                  runWins * denomination);
    }
}

// Two runs of 12 and 30 credits at a denomination of 25 give a total of 42 × 25 = $10.50, an
// average of 21 × 25 = $5.25 and a largest of 30 × 25 = $7.50.
TEST_F(SpySession, StatisticsPageShowsTheRuns) {
    TestSpyGames machine(nullptr, 0);
    machine.denomination = 25;
    for (int32_t total : {12, 30}) {
        machine.spyTotal = total;
        machine.RecordBonusStatistics();
    }
    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    machine.FillStatisticsPanel(&list, nullptr);
    ASSERT_EQ(list.RowCount(), 27);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"", ""},
        {"Number of Daz Oreze Rounds:", "2"},
        {"Average Daz Oreze Win:", "$5.25"},
        {"Largest Daz Oreze Bonus Win:", "$7.50"},
        {"Total Daz Oreze Bonus Winnings:", "$10.50"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        // The spy rows take rows 22 to 26 of the 27: a blank line, then the four figures.
        const int row = 22 + static_cast<int>(i);
        EXPECT_EQ(std::string(list.Cell(row, 0).text), rows[i].first) << row;
        EXPECT_EQ(std::string(list.Cell(row, 1).text), rows[i].second) << row;
    }
}

} // namespace
