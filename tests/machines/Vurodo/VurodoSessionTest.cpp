// The statistics of "Vurodo" and whole headless sessions through the game manager, one in each balance
// mode at the maximum bet: every third spin forced onto the pick, skulls clicked at random; no credit
// is made or lost and the record written on leaving tells the same story.
#include <algorithm>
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
#include "tests/machines/Vurodo/VurodoFixture.h"

namespace {

using VurodoSession = VurodoTest;
using Machine = VurodoSlotGameClass;

// Three rounds are recorded with the denomination at 25, so the session block keeps a round count
// of 3, a largest total of 1100 * 25 = 27500 and a sum of (1100 + 790 + 0) * 25 = 47250. Words 24
// to 27 keep the largest spins, credits, line pays and multiplier, which are 18, 150, 300 and 3.
TEST_F(VurodoSession, RoundsKeepTheirMaximaInTheSessionAndTheRecord) {
    TestVurodo machine(nullptr, 0);
    machine.balanceMode = 1;
    machine.denomination = 25;
    struct Round {
        int32_t spins, credits, linePays, multiplier, total;
    };
    for (const Round& r : {Round{10, 50, 300, 2, 1100}, Round{5, 150, 40, 1, 790}, Round{18, 0, 0, 3, 0}}) {
        machine.totalFreeSpins = r.spins;
        machine.bonusCreditsPerSpin = r.credits;
        machine.linePayTotal = r.linePays;
        machine.freeSpinMultiplier = r.multiplier;
        machine.lineWins[18] = r.total;
        machine.RecordFreeSpinStatistics();
    }
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(&block, &machine.sessionStats[0]); // DreamWorld's block
    EXPECT_EQ(block.words[18], 3u);
    EXPECT_EQ(block.Get64(20), 1100 * 25);
    EXPECT_EQ(block.Get64(22), (1100 + 790) * 25);
    EXPECT_EQ(block.words[24], 18u);
    EXPECT_EQ(block.words[25], 150u);
    EXPECT_EQ(block.words[26], 300u);
    EXPECT_EQ(block.words[27], 3u);
    // The other balance mode's session block gets none of the rounds.
    EXPECT_EQ(machine.sessionStats[1].words[18], 0u);

    // The commit adds the rounds and keeps the larger maxima of the record and the session.
    BDKClient client;
    machine.client = &client;
    machine.statistics.blocks[0].words[18] = 4;
    machine.statistics.blocks[0].words[24] = 25;
    machine.statistics.blocks[0].words[25] = 100;
    machine.statistics.blocks[0].words[27] = 2;
    machine.statistics.blocks[0].Set64(20, 5000);
    // Traced against the stored values: the count becomes 4 + 3 = 7 and the largest total becomes
    // max(5000, 27500). The maxima become max(25, 18) = 25, max(100, 150) = 150, 300 and max(2, 3)
    // = 3.
    machine.SaveMachineStatistics();
    const SlotStatisticsBlock& stored = machine.statistics.blocks[0];
    EXPECT_EQ(stored.words[18], 7u);
    EXPECT_EQ(stored.Get64(20), 1100 * 25);
    EXPECT_EQ(stored.Get64(22), (1100 + 790) * 25);
    EXPECT_EQ(stored.words[24], 25u);
    EXPECT_EQ(stored.words[25], 150u);
    EXPECT_EQ(stored.words[26], 300u);
    EXPECT_EQ(stored.words[27], 3u);
    // Without a record that was read nothing is added.
    machine.statisticsAvailable = 0;
    // Had the session been added again here, the count would read 10, not 7.
    machine.SaveMachineStatistics();
    EXPECT_EQ(machine.statistics.blocks[0].words[18], 7u);
    // The client is a local declared after the machine, so it is destroyed first; clearing the
    // pointer keeps the machine from holding a dangling pointer at its own destruction.
    machine.client = nullptr;
}

TEST_F(VurodoSession, StatisticsPage) {
    TestVurodo machine(nullptr, 0);
    // Two columns, one for the labels and one for the values, so each row's cells 0 and 1 are the
    // label and the value.
    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    MachineStatisticsRecord record{};
    SlotStatisticsBlock& block = record.Block(0);
    block.words[24] = 12;
    block.words[25] = 250;
    block.words[26] = 4321;
    block.words[27] = 3;
    machine.balanceMode = 0;
    // Only the maxima words are set, so the four round totals show zero and "$0", while words 24
    // to 27 show as plain numbers.
    machine.FillStatisticsPanel(&list, &record);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", ""},
        {"Number of Free Spin Rounds:", "0"},
        {"Average Free Spins Win:", "$0"},
        {"Largest Free Spins Win:", "$0"},
        {"Total Free Spins Winnings:", "$0"},
        {"", ""},
        {"Largest Number Of Free Spins:", "12"},
        {"Largest Bonus Credits Per Spin:", "250"},
        {"Largest Line Pay Winnings (credits):", "4321"},
        {"Largest Free Spin Multiplier:", "3"},
    };
    ASSERT_EQ(list.RowCount(), 32);
    // Rows 22 to 31 are the feature's ten rows, checked against the expected table at index row -
    // 22.
    for (int row = 22; row < 32; ++row) {
        EXPECT_EQ(std::string(list.Cell(row, 0).text), expected[row - 22].first) << row;
        EXPECT_EQ(std::string(list.Cell(row, 1).text), expected[row - 22].second) << row;
    }
}

// With every third paid spin forced, 30 spins give ten forced pick rounds.
constexpr int32_t TargetSpins = 30;

TEST_F(VurodoSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        SetProfileText(CurrentProfile->firstName, "Ana");
        // Each mode's pass gets its own player id as well as its own balance mode.
        CurrentProfile->playerId = 5 + mode;
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        // This is a reference, so it follows the balance the machine pays in and out of while the
        // session runs.
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        auto* machine = OpenMachine<TestVurodo>(Machine::MachineGameId);
        ASSERT_NE(machine, nullptr);
        const int64_t denomination = machine->denomination;
        // Types 900 and Enter; whatever this moves between the balance and the meter, the sum from
        // balanceAndMeter must not change.
        for (char c : std::string("900\r"))
            manager->OnChar(static_cast<uint8_t>(c));

        // The player's clicks come from a generator of their own, seeded per mode, so each pass
        // repeats exactly.
        RandomGenerator player;
        player.Seed(101 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t roundTotals = 0;
        int32_t spins = 0;
        int32_t rounds = 0;
        int32_t maxima[4] = {};
        // Events are counted on entering a state rather than on every frame spent in it, so
        // nothing is counted twice.
        int32_t previousState = machine->spinState;
        const auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };

        for (int frame = 0; frame < 3000000; ++frame) {
            const int32_t state = machine->spinState;
            if (state != previousState) {
                // A lever pull outside free spins is a paid spin, and its bet is counted; setting
                // forceFeature on every third one sends that spin to the pick.
                if (state == SpinState::LeverPull && !machine->freeSpinsRunning) {
                    ++spins;
                    bets += machine->totalBet;
                    if (spins % 3 == 0) machine->forceFeature = 1;
                }
                // Coming back into ShowWins from WinCollected would count the same win a second
                // time, and wins inside free spins are kept out of this sum.
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected &&
                    !machine->freeSpinsRunning)
                    wins += machine->lastWin;
                // Entering AwardSummary ends one round: its total is summed, and running maxima
                // are kept of the four figures the machine stores in words 24 to 27.
                if (state == Machine::AwardSummary) {
                    ++rounds;
                    roundTotals += machine->lineWins[18];
                    const int32_t figures[4] = {machine->totalFreeSpins, machine->bonusCreditsPerSpin,
                                                machine->linePayTotal, machine->freeSpinMultiplier};
                    for (int i = 0; i < 4; ++i)
                        maxima[i] = std::max(maxima[i], figures[i]);
                }
                previousState = state;
            }
            // At a settled frame every bet and win has reached the meter, so the invariant holds
            // there. For example, 45 credits bet and 30 won at 25 leave balance plus meter 375
            // below the start.
            const bool settled =
                !machine->freeSpinsRunning &&
                (state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0));
            if (settled) {
                ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                if (spins >= TargetSpins) break;
            }
            // In the pick, one frame in six clicks: three of those four times on a random skull,
            // otherwise anywhere on the 800 x 600 screen.
            if (state >= SpinState::BonusGame) {
                // Now and then a click on a skull, or anywhere.
                if (player.NextUInt32() % 6 == 0) {
                    const Point at = player.NextUInt32() % 4
                                         ? SkullPoint(*machine, static_cast<int32_t>(player.NextUInt32() %
                                                                                     Vurodo::SkullCount))
                                         : Point{static_cast<int32_t>(player.NextUInt32() % 800),
                                                 static_cast<int32_t>(player.NextUInt32() % 600)};
                    manager->OnLeftButtonDown(at.x, at.y);
                }
            } else if (state == SpinState::HandPay) {
                // A hand pay waits for a click before play goes on.
                manager->OnLeftButtonDown(400, 300);
            } else if (state == SpinState::Idle && !machine->freeSpinsRunning && machine->creditMeter < 75) {
                for (char c : std::string("900\r"))
                    manager->OnChar(static_cast<uint8_t>(c));
            } else if (!machine->freeSpinsRunning) {
                // M collects what is on show and spins at the maximum bet.
                manager->OnChar('m');
            }
            // Each frame moves the manual clock 16 ms; the 3000000-frame cap ends a stuck machine
            // at the assertion below instead of hanging.
            Frame(16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(spins, TargetSpins) << "stuck in state " << machine->spinState;
        // One round fewer than ten is allowed, because the loop stops at the first settled frame
        // after spin 30.
        EXPECT_GE(rounds, TargetSpins / 3 - 1);

        // Settling also allows ShowWins with nothing on show, so a click brings the machine back
        // to Idle before it leaves.
        if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
        ASSERT_EQ(machine->spinState, SpinState::Idle);
        // Character 27 is Escape: the machine closes, no screen is left, and the statistics are
        // written.
        manager->OnChar(27);
        manager->UpdateFrame();
        EXPECT_EQ(manager->CurrentScreen(), nullptr);
        // After leaving, the meter is back in the balance, so the balance alone carries the whole
        // net result.
        EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

        std::vector<uint8_t> file;
        ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
        ASSERT_GE(file.size(), 6 * MachineStatisticsRecord::FileSize);
        MachineStatisticsRecord record;
        // The file is read as raw records of FileSize bytes each, and the record at index 5 is the
        // one copied.
        std::memcpy(&record, file.data() + 5 * MachineStatisticsRecord::FileSize, sizeof record);
        const SlotStatisticsBlock& block = record.Block(mode);
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
        EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
        // Net winnings are stored signed, as wins minus bets scaled by the denomination.
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
        EXPECT_EQ(block.words[18], static_cast<uint32_t>(rounds));
        EXPECT_EQ(block.Get64(22), roundTotals * denomination);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(block.words[24 + i], static_cast<uint32_t>(maxima[i])) << 24 + i;
        // The block of the mode not played must have no rounds.
        EXPECT_EQ(record.Block(mode ? 0 : 1).words[18], 0u);
    }
}

} // namespace
