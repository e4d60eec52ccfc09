/*
 * Tests the session statistics a five-reel machine keeps in two blocks of 32-bit words, one per
 * balance mode, and how the commit bodies fold a session into the stored record and write it to
 * the player's statistics file. Spins recorded through RecordSpinStatistics, or through its bet
 * and win halves, fill the base words, and the round recorders fill feature groups from word 18.
 * The commit bodies sum counts, keep maxima and then run the base save, but only when a client is
 * set and statisticsAvailable is nonzero. The panel tests read the same words back as label and
 * value rows of a two-column list box.
 */
#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/ListBoxClass.h"
#include "platform/Clock.h"
#include "tests/casino/FileFixtures.h"
#include "tests/engine/ReelTestMachine.h"
#include "tests/support/EngineFixture.h"

namespace {
// Each game's record takes 768 bytes in the statistics file, so the test game's record starts at
// its id times 768. The saving tests compare exactly this many bytes against the in-memory record.
constexpr size_t RecordSize = 768;
constexpr size_t RecordAt = TestMachine::TestGameId * RecordSize;
// balanceMode 0 records into block 1 and balanceMode 1 into block 0. The tests below check this by
// leaving the other block zero.
constexpr int RealWorldBlock = 1;
constexpr int DreamWorldBlock = 0;

class SessionStatisticsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The profile's first name and id give the file name that StoredRecordBytes reads: 42 is
        // 0x2a, written as the eight hex digits 0000002a.
        SetProfileText(CurrentProfile->firstName, "Ann");
        CurrentProfile->playerId = 42;
    }

    std::vector<uint8_t> StoredRecordBytes() const {
        std::vector<uint8_t> file = root.ReadFile("Stats/Ann.0000002a.raw");
        // A file too short to hold the test game's record yields an empty vector, so the size
        // assertions after a save fail instead of reading past its end.
        if (file.size() < RecordAt + RecordSize) return {};
        return std::vector<uint8_t>(file.begin() + RecordAt, file.begin() + RecordAt + RecordSize);
    }

    // Plays one finished spin into the session as EndSpin does.
    static void Spin(ReelTestMachine& machine, int32_t won) {
        // lastWin is in credits, and the money words scale it by the denomination into cents: a
        // 3500-credit win at denomination 25 is 87,500 cents.
        machine.lastWin = won;
        machine.RecordSpinStatistics();
    }

    // Machines built with .client = &client save into the fixture's files through it. A machine
    // without it has no client, and its commits change nothing.
    BDKClient client;
};

TEST_F(SessionStatisticsTest, PaidSpinsCountStreaksClassesMoneyAndTime) {
    ReelTestMachine machine;
    machine.balanceMode = 0;
    machine.denomination = 25;
    machine.totalBet = 20; // 500 cents a spin
    machine.sessionStartTime = timeGetTime();
    // 5,500 ms of play are recorded in word 16 as 5 whole seconds since sessionStartTime.
    platform.Advance(5500);
    // 10, 20 and 30 make a winning run of three, and the single 0 ends it. 250, 3500 and 249 make
    // another run of three, and the closing three zeros make a losing run that is still current at
    // the end.
    for (int32_t won : {10, 20, 30, 0, 250, 3500, 249, 0, 0, 0})
        Spin(machine, won);

    const SlotStatisticsBlock& block = machine.sessionStats[RealWorldBlock];
    // Words 0 to 2 count spins, winning spins and losing spins: 10 = 6 + 4.
    EXPECT_EQ(block.words[0], 10u);
    EXPECT_EQ(block.words[1], 6u);
    EXPECT_EQ(block.words[2], 4u);
    EXPECT_EQ(block.words[3], 3u); // the loss after three wins ended the streak
    // Word 4 is the longest losing run, the three closing zeros.
    EXPECT_EQ(block.words[4], 3u);
    // Words 6 and 7 hold the largest single win as 64-bit cents.
    EXPECT_EQ(block.Get64(6), 3500 * 25);
    EXPECT_EQ(block.words[8], 1u); // 3500 is a jackpot win
    EXPECT_EQ(block.words[9], 1u); // 250 is a high win
    // The low wins are 10, 20, 30 and 249.
    EXPECT_EQ(block.words[10], 4u);
    // Words 12-13 hold the total bet in cents: 25 x 20 credits x ten spins.
    EXPECT_EQ(block.Get64(12), 10 * 500);
    // Words 14-15 hold net winnings, all wins in cents less the total bet: 4059 x 25 - 5000 =
    // 96,475.
    EXPECT_EQ(block.Get64(14), (10 + 20 + 30 + 250 + 3500 + 249) * 25 - 10 * 500);
    EXPECT_EQ(block.words[16], 5u);
    // lossStreak and winStreak hold the running streaks, not the longest ones.
    EXPECT_EQ(machine.lossStreak, 3);
    EXPECT_EQ(machine.winStreak, 0);
    // Ten spins at this bet give 40 VIP points, four a spin.
    EXPECT_EQ(CurrentProfile->vipPoints, 10 * 4);
    for (uint32_t word : machine.sessionStats[DreamWorldBlock].words)
        ASSERT_EQ(word, 0u);
}

// The longest streaks keep their maximum when a shorter one follows; wins are classed low below 250,
// high from 250 to 3499 and jackpot from 3500.
TEST_F(SessionStatisticsTest, LongestStreaksAndWinClassesOverSpinRuns) {
    // Each case gives its wins in credits with the expected longest runs and class counts. The
    // cases differ in length, which the failure messages print to tell them apart.
    const struct {
        std::vector<int32_t> wins;
        uint32_t longestWin, longestLoss, jackpots, highs, lows;
    } cases[] = {
        {{10, 20, 30, 0, 5, 0, 0, 0, 0, 7}, 3, 4, 0, 0, 5},
        {{3000, 3499, 3500, 249, 250}, 5, 0, 1, 3, 1},
        // The longest runs come first and end with shorter ones after them.
        {{1, 2, 3, 0, 0, 0, 0, 9, 0, 0, 4, 0}, 3, 4, 0, 0, 5},
    };
    // In the first case 10, 20, 30 is the longest winning run and the four zeros the longest
    // losing run. In the second, all five spins win, 3500 is the only jackpot and 3000, 3499 and
    // 250 are high. In the third, the runs of 3 and 4 come first, and the later runs of 1 and 2
    // must not lower them.
    for (const auto& c : cases) {
        // A fresh machine for each case, so no streak or count carries over.
        ReelTestMachine machine;
        machine.balanceMode = 0;
        machine.denomination = 25;
        machine.totalBet = 20;
        for (int32_t won : c.wins)
            Spin(machine, won);
        const SlotStatisticsBlock& block = machine.sessionStats[RealWorldBlock];
        EXPECT_EQ(block.words[3], c.longestWin) << c.wins.size();
        EXPECT_EQ(block.words[4], c.longestLoss) << c.wins.size();
        EXPECT_EQ(block.words[8], c.jackpots) << c.wins.size();
        EXPECT_EQ(block.words[9], c.highs) << c.wins.size();
        EXPECT_EQ(block.words[10], c.lows) << c.wins.size();
    }
}

TEST_F(SessionStatisticsTest, LosingSpinsMakeNetWinningsNegative) {
    ReelTestMachine machine;
    // balanceMode 1 records into block 0, and the bet is 5 x 100 = 500 cents.
    machine.balanceMode = 1;
    machine.denomination = 5;
    machine.totalBet = 100;
    Spin(machine, 0);
    const SlotStatisticsBlock& block = machine.sessionStats[DreamWorldBlock];
    EXPECT_EQ(block.Get64(14), -500);
    // The 64-bit value is stored low word first in two's complement: -500 is 0xFFFFFE0C in the low
    // word and all ones in the high word.
    EXPECT_EQ(block.words[14], 0xFFFFFE0Cu);
    EXPECT_EQ(block.words[15], 0xFFFFFFFFu);
    // A zero win leaves the largest win at 0.
    EXPECT_EQ(block.Get64(6), 0);
}

// The two halves of a spin's recording: a spin that paid no bet records only its win.
TEST_F(SessionStatisticsTest, BetAndWinHalvesMakeTheWholeRecording) {
    ReelTestMachine whole;
    ReelTestMachine halves;
    // Both machines start from the same state and clock, so any difference after the spins comes
    // from splitting the recording.
    for (ReelTestMachine* machine : {&whole, &halves}) {
        machine->balanceMode = 0;
        machine->denomination = 25;
        machine->totalBet = 20;
        machine->sessionStartTime = timeGetTime();
    }
    platform.Advance(3000);
    // A loss, a high win and a low win, so the comparison covers both streaks and two win classes.
    for (int32_t won : {0, 300, 40}) {
        Spin(whole, won);
        halves.lastWin = won;
        halves.RecordSpinBetStatistics();
        halves.RecordSpinWinStatistics();
    }
    // Both blocks must match byte for byte, the untouched block 0 included.
    EXPECT_EQ(0, std::memcmp(whole.sessionStats, halves.sessionStats, sizeof whole.sessionStats));

    // The win half alone: net and largest win move, the spin, bet and streak words do not.
    const SlotStatisticsBlock before = halves.sessionStats[RealWorldBlock];
    // 500 credits is a high win. It adds one to word 9, raises the largest win from 300 x 25 to
    // 500 x 25 and adds 12,500 cents to the net.
    halves.lastWin = 500;
    halves.RecordSpinWinStatistics();
    const SlotStatisticsBlock& after = halves.sessionStats[RealWorldBlock];
    EXPECT_EQ(after.Get64(14), before.Get64(14) + 500 * 25);
    EXPECT_EQ(after.Get64(6), 500 * 25);
    EXPECT_EQ(after.words[9], before.words[9] + 1);
    // The win half leaves the spin, winning and losing counts, both longest streaks and the bet
    // total unchanged.
    for (int word : {0, 1, 2, 3, 4, 12, 13})
        EXPECT_EQ(after.words[word], before.words[word]) << word;
}

TEST_F(SessionStatisticsTest, FreeSpinRoundsGoIntoTheirFeatureGroup) {
    ReelTestMachine machine;
    machine.balanceMode = 0;
    // At denomination 10, a round total in credits at lineWins[freeSpinLineIndex] is stored as ten
    // times that many cents.
    machine.denomination = 10;
    // Each recorder writes a group starting at firstWord: the round count, then the largest round
    // win at +2 and the total at +4, both as 64-bit cents.
    for (auto [record, firstWord] : {std::pair{&FiveReelSlotGameClass::RecordFreeSpinRound, 18},
                                     std::pair{&FiveReelSlotGameClass::RecordFreeSpinRoundB, 24}}) {
        SCOPED_TRACE(firstWord);
        // The reset lets the second recorder's group be checked against a clean session.
        machine.ResetSessionStatistics();
        // Two rounds of 120 and 50 credits give a count of 2, a largest win of 1,200 cents and a
        // total of 1,700 cents.
        for (int32_t total : {120, 50}) {
            machine.lineWins[machine.freeSpinLineIndex] = total;
            (machine.*record)();
        }
        const SlotStatisticsBlock& block = machine.sessionStats[RealWorldBlock];
        EXPECT_EQ(block.words[firstWord], 2u);
        EXPECT_EQ(block.Get64(firstWord + 2), 1200);
        EXPECT_EQ(block.Get64(firstWord + 4), 1700);
        EXPECT_EQ(block.words[firstWord == 18 ? 24 : 18], 0u);
    }
}

// A stored record and a session whose every word differs, to show which words are summed, which keep
// the larger value and which are left to the machines.
void FillForSaving(MachineStatisticsRecord& stored, SlotStatisticsBlock (&session)[2]) {
    // Stored words are 1000 + 100 x block + index and session words are 10 + index, so each result
    // shows where its value came from. The pairs set after the loop put the larger value on either
    // side.
    for (int b = 0; b < 2; ++b) {
        for (int w = 0; w < SlotStatisticsBlock::WordCount; ++w) {
            stored.blocks[b].words[w] = 1000 + 100 * b + w;
            session[b].words[w] = 10 + w;
        }
        stored.blocks[b].words[3] = 50; // larger than the session's
        session[b].words[4] = 5000;     // larger than the stored one
        // Largest wins above 32 bits. The session's is larger and differs per block, so taking it
        // from the wrong block shows up.
        stored.blocks[b].Set64(6, 5'000'000'000);
        session[b].Set64(6, 6'000'000'000 + b);
        // A total bet with a nonzero high word: 0x1'0000'0005 + 7 = 0x1'0000'000C.
        stored.blocks[b].Set64(12, 0x1'0000'0005);
        session[b].Set64(12, 7);
        // Negative net winnings on both sides: -1234 + -100 = -1334.
        stored.blocks[b].Set64(14, -1234);
        session[b].Set64(14, -100);
        // In group A the stored largest round win, 900, beats the session's 800. The totals sum to
        // 12,500.
        stored.blocks[b].Set64(20, 900);
        session[b].Set64(20, 800);
        stored.blocks[b].Set64(22, 10'000);
        session[b].Set64(22, 2'500);
        // In group B the session's largest, 700, wins, and the totals sum to 42.
        stored.blocks[b].Set64(26, 100);
        session[b].Set64(26, 700);
        stored.blocks[b].Set64(28, 40);
        session[b].Set64(28, 2);
        // In group C the stored largest, 3,000, wins, and the totals sum to 11.
        stored.blocks[b].Set64(32, 3'000);
        session[b].Set64(32, 2'000);
        stored.blocks[b].Set64(34, 5);
        session[b].Set64(34, 6);
    }
    // The bytes after the two blocks get the pattern index x 3, so any save that rewrote them
    // would show.
    for (size_t i = 0; i < sizeof stored.furtherBytes; ++i)
        stored.furtherBytes[i] = static_cast<uint8_t>(i * 3);
}

TEST_F(SessionStatisticsTest, SavingAddsTheSessionIntoTheStoredRecordAndWritesIt) {
    ReelTestMachine machine({.client = &client});
    FillForSaving(machine.statistics, machine.sessionStats);
    const MachineStatisticsRecord before = machine.statistics;
    // ReelTestMachine does not override the save, so this runs the engine's base save.
    machine.SaveMachineStatistics();

    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        const SlotStatisticsBlock& was = before.blocks[b];
        const SlotStatisticsBlock& now = machine.statistics.blocks[b];
        const SlotStatisticsBlock& session = machine.sessionStats[b];
        // Spin counts, win classes, seconds played and word 58 are summed with the session.
        for (int w : {0, 1, 2, 8, 9, 10, 16, 58})
            EXPECT_EQ(now.words[w], was.words[w] + session.words[w]) << w;
        // The longest streaks keep the larger value: the stored 50 beats the session's 13, and the
        // session's 5000 beats the stored 1004 or 1104.
        EXPECT_EQ(now.words[3], 50u);
        EXPECT_EQ(now.words[4], 5000u);
        EXPECT_EQ(now.Get64(6), 6'000'000'000 + b);
        EXPECT_EQ(now.Get64(12), 0x1'0000'000C);
        EXPECT_EQ(now.Get64(14), -1334);
        for (int w = 0; w < SlotStatisticsBlock::WordCount; ++w) {
            // Carried words are those summed or maxed above plus the high halves of the 64-bit
            // values. Words 5 and 11, 17 to 57 and those from 59 on must match the stored record.
            const bool carried = w <= 4 || (w >= 6 && w <= 10) || (w >= 12 && w <= 16) || w == 58;
            if (!carried) {
                EXPECT_EQ(now.words[w], was.words[w]) << w;
            }
        }
    }

    // The file holds the record as it stands, little-endian, money low word first and signed.
    const std::vector<uint8_t> bytes = StoredRecordBytes();
    ASSERT_EQ(bytes.size(), RecordSize);
    EXPECT_EQ(std::memcmp(bytes.data(), &machine.statistics, RecordSize), 0);
    // Block 0's words 12 to 15 are bytes 48 to 63: the total bet, then net winnings, eight bytes
    // each.
    ByteBuilder money;
    money.I64(0x1'0000'000C).I64(-1334);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 48, bytes.begin() + 64), money.bytes);
    // Block 1 starts 296 bytes into the record, so its money words lie at bytes 344 to 359.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 296 + 48, bytes.begin() + 296 + 64), money.bytes);
    ByteBuilder counts;
    // Bytes 0 to 7 are block 0's words 0 and 1, each the stored value plus the session's: 1000 +
    // 10 and 1001 + 11.
    counts.I32(1000 + 10).I32(1000 + 1 + 11);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8), counts.bytes);
    // The bytes after both blocks start at 592, and byte 5 there still holds 5 x 3 = 15.
    EXPECT_EQ(bytes[592 + 5], 15);
    machine.client = nullptr; // saved once, by hand
}

TEST_F(SessionStatisticsTest, CommitBodiesAddTheirFeatureGroupsThenSave) {
    using Commit = void (FiveReelSlotGameClass::*)();
    // Every body adds group A at word 18. The two-feature bodies also add group B at word 24, and
    // the three-feature body adds group C at word 30 as well.
    struct Case {
        Commit commit;
        bool groupB;
        bool groupC = false;
    };
    for (const Case c : {Case{&FiveReelSlotGameClass::CommitGameStatistics, false},
                         Case{&FiveReelSlotGameClass::CommitGameStatisticsTwoFeatures, true},
                         Case{&FiveReelSlotGameClass::CommitGameStatisticsTwoFeaturesB, true},
                         Case{&FiveReelSlotGameClass::CommitGameStatisticsThreeFeatures, true, true}}) {
        SCOPED_TRACE(c.groupB);
        ReelTestMachine machine({.client = &client});
        FillForSaving(machine.statistics, machine.sessionStats);
        const MachineStatisticsRecord before = machine.statistics;
        (machine.*c.commit)();
        for (int b = 0; b < 2; ++b) {
            const SlotStatisticsBlock& was = before.blocks[b];
            const SlotStatisticsBlock& now = machine.statistics.blocks[b];
            EXPECT_EQ(now.words[0], was.words[0] + machine.sessionStats[b].words[0]); // the base save ran
            EXPECT_EQ(now.words[18], was.words[18] + machine.sessionStats[b].words[18]);
            // Group A keeps the stored 900 as largest, and its totals are 10,000 + 2,500.
            EXPECT_EQ(now.Get64(20), 900);
            EXPECT_EQ(now.Get64(22), 12'500);
            if (c.groupB) {
                EXPECT_EQ(now.words[24], was.words[24] + machine.sessionStats[b].words[24]);
                // Group B keeps the session's 700 as largest, and its totals are 40 + 2.
                EXPECT_EQ(now.Get64(26), 700);
                EXPECT_EQ(now.Get64(28), 42);
            } else {
                // A body without group B leaves words 24 to 29 as stored.
                for (int w = 24; w < 30; ++w)
                    EXPECT_EQ(now.words[w], was.words[w]) << w;
            }
            if (c.groupC) {
                EXPECT_EQ(now.words[30], was.words[30] + machine.sessionStats[b].words[30]);
                // Group C keeps the stored 3,000 as largest, and its totals are 5 + 6.
                EXPECT_EQ(now.Get64(32), 3'000);
                EXPECT_EQ(now.Get64(34), 11);
            } else {
                for (int w = 30; w < 36; ++w)
                    EXPECT_EQ(now.words[w], was.words[w]) << w;
            }
        }
        // The file matches the record after the commit, so the groups are added before the save
        // writes it.
        const std::vector<uint8_t> bytes = StoredRecordBytes();
        ASSERT_EQ(bytes.size(), RecordSize);
        EXPECT_EQ(std::memcmp(bytes.data(), &machine.statistics, RecordSize), 0);
        machine.client = nullptr;
    }
}

TEST_F(SessionStatisticsTest, CommitBodiesNeedAClientAndARecordThatWasRead) {
    // The record is in the file from the start, zero: no commit below may change it.
    ASSERT_TRUE(client.WriteMachineStatistics(TestMachine::TestGameId, MachineStatisticsRecord{}));
    // The first pass has no client but a record marked available. The second has a client but
    // statisticsAvailable 0. Either lack alone must stop all four bodies.
    for (bool withClient : {false, true}) {
        ReelTestMachine machine({.client = withClient ? &client : nullptr});
        machine.statisticsAvailable = withClient ? 0 : 1;
        FillForSaving(machine.statistics, machine.sessionStats);
        const MachineStatisticsRecord before = machine.statistics;
        machine.CommitGameStatistics();
        machine.CommitGameStatisticsTwoFeatures();
        machine.CommitGameStatisticsThreeFeatures();
        machine.CommitGameStatisticsNoFeatures();
        // The record in memory is unchanged too, so no group is added when a precondition fails.
        EXPECT_EQ(std::memcmp(&before, &machine.statistics, RecordSize), 0);
        EXPECT_EQ(StoredRecordBytes(), std::vector<uint8_t>(RecordSize, 0));
        machine.client = nullptr;
    }
}

TEST_F(SessionStatisticsTest, CommitWithoutFeatureGroupsIsTheBaseSaveAlone) {
    ReelTestMachine base({.client = &client});
    FillForSaving(base.statistics, base.sessionStats);
    // The qualified call runs the engine's base save without virtual dispatch, and its record is
    // the reference for the body below.
    base.FiveReelSlotGameClass::SaveMachineStatistics();
    base.client = nullptr;

    ReelTestMachine machine({.client = &client});
    FillForSaving(machine.statistics, machine.sessionStats);
    // Both machines write the same slot of the file, and the bytes checked below come from this
    // second write.
    machine.CommitGameStatisticsNoFeatures();
    // Every word the base save leaves alone, the feature groups included, stays as it was.
    EXPECT_EQ(std::memcmp(&base.statistics, &machine.statistics, RecordSize), 0);
    const std::vector<uint8_t> bytes = StoredRecordBytes();
    ASSERT_EQ(bytes.size(), RecordSize);
    EXPECT_EQ(std::memcmp(bytes.data(), &machine.statistics, RecordSize), 0);
    machine.client = nullptr;
}

// The statistics panel as the info panel and the statistics screen show it: label and value columns.
class StatisticsPanelTest : public SessionStatisticsTest {
  protected:
    void SetUp() override {
        SessionStatisticsTest::SetUp();
        // Column 0 takes the labels and column 1 the values, which Label and Value read back.
        list.AddColumn(175, 0, true, false, nullptr);
        list.AddColumn(102, 0, true, false, nullptr);
        list.SetTextColours(255, 255, 255, 0, 0, 0);
    }

    std::string Label(int row) const { return list.Cell(row, 0).text; }
    std::string Value(int row) const { return list.Cell(row, 1).text; }
    // In the tests below the value colour is 0xFF7F7F for negative money and 0x7FFF7F for zero or
    // positive money.
    uint32_t ValueColour(int row) const { return list.Cell(row, 1).colour; }

    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
};

TEST_F(StatisticsPanelTest, BaseRowsOfAStoredRecord) {
    ReelTestMachine machine;
    // balanceMode 0 shows block 1 of the record passed in.
    machine.balanceMode = 0;
    MachineStatisticsRecord record{};
    SlotStatisticsBlock& block = record.blocks[RealWorldBlock];
    // 40 bets, 10 winning and 30 losing spins, with longest runs of 4 and 9.
    block.words[0] = 40;
    block.words[1] = 10;
    block.words[2] = 30;
    block.words[3] = 4;
    block.words[4] = 9;
    // Largest win 125,000 cents, shown as $1,250.
    block.Set64(6, 125'000);
    block.words[8] = 1;
    block.words[9] = 2;
    block.words[10] = 7;
    // Total bet 200,000 cents, shown in thousands as $2 K. The average bet is 200,000 / 40 = 5,000
    // cents, $50.
    block.Set64(12, 200'000);
    // Net -1234 cents is $12.34 in brackets. Payback is (200,000 - 1,234) / 200,000 = 99.38%.
    block.Set64(14, -1234);
    // 90,061 seconds is 1 day and 3,661 seconds, 1:01:01. The hourly rate is -1,234 x 3600 /
    // 90,061 = -49 cents.
    block.words[16] = 90061;
    record.blocks[DreamWorldBlock].words[0] = 99; // the other balance is not shown
    machine.FillStatisticsPanel(&list, &record);

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"                               Session Statistics", ""},
        {"", ""},
        {"Number of Bets:", "40"},
        {"Largest Single Spin Win:", "$1,250"},
        {"Total Money Bet:", "$2 K"},
        {"Average Bet Amount:", "$50"},
        {"Net Winnings:", "(-$12.34)"},
        {"Machine Payback Percentage:", "99.38%"},
        {"Total Spins:", "40"},
        {"Winning Spins:", "10"},
        {"Losing Spins:", "30"},
        {"Winning Spins Percentage:", "25.00%"},
        {"Losing Spins Percentage:", "75.00%"},
        {"Longest Winning Streak:", "4"},
        {"Longest Losing Streak:", "9"},
        {"Low Wins (Less than 250 Credits):", "7"},
        {"High Wins (250-3499 Credits):", "2"},
        {"Jackpot Wins (3500 or More Credits):", "1"},
        {"", ""},
        {"Time Played:", "1 day, 1:01:01"},
        {"Average Winnings Per Hour:", "(-$0.49)"},
    };
    // 21 rows: title, blank, 16 figures, blank, time played and hourly rate.
    ASSERT_EQ(list.RowCount(), static_cast<int>(expected.size()));
    for (int row = 0; row < list.RowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Label(row), expected[row].first);
        EXPECT_EQ(Value(row), expected[row].second);
        EXPECT_EQ(list.Cell(row, 0).colour, 0xFFFFFFu);
        // Only net winnings (row 6) and the hourly rate (row 20) take a sign colour; every other
        // cell stays 0xFFFFFF.
        if (row != 6 && row != 20) {
            EXPECT_EQ(ValueColour(row), 0xFFFFFFu);
        }
    }
    EXPECT_EQ(ValueColour(6), 0xFF7F7Fu);
    EXPECT_EQ(ValueColour(20), 0xFF7F7Fu);
}

TEST_F(StatisticsPanelTest, NoBetsShowZeroesAndWinningsTheirOwnColour) {
    ReelTestMachine machine;
    // balanceMode 1 with no record shows the live session's block 0.
    machine.balanceMode = 1;
    machine.FillStatisticsPanel(&list, nullptr); // the live session: nothing played yet
    // With no bets the average bet, payback and spin percentages all show 0.
    EXPECT_EQ(Value(2), "0");
    EXPECT_EQ(Value(5), "$0");
    EXPECT_EQ(Value(6), "$0");
    EXPECT_EQ(ValueColour(6), 0x7FFF7Fu);
    // Percentages keep a leading space where a minus would stand.
    EXPECT_EQ(Value(7), " 0.00%");
    EXPECT_EQ(Value(11), " 0.00%");
    EXPECT_EQ(Value(12), " 0.00%");
    // Seconds below ten are padded to two characters.
    EXPECT_EQ(Value(19), " 0 seconds");
    EXPECT_EQ(Value(20), "$0");

    // The live block of the machine's balance mode, with winnings.
    SlotStatisticsBlock& live = machine.sessionStats[DreamWorldBlock];
    // 3 bets, a total bet of 300 cents and a net of 720,000 cents over 7,200 seconds.
    live.words[0] = 3;
    live.Set64(12, 300);
    live.Set64(14, 720'000);
    live.words[16] = 7200;
    machine.FillStatisticsPanel(&list, nullptr);
    EXPECT_EQ(list.RowCount(), 21); // row 0 was overwritten, not appended again
    EXPECT_EQ(Label(0), "                               Session Statistics");
    EXPECT_EQ(Value(2), "3");
    EXPECT_EQ(Value(6), "$7,200");
    EXPECT_EQ(ValueColour(6), 0x7FFF7Fu);
    // Payback is (300 + 720,000) / 300 = 2,401, shown as 240,100%.
    EXPECT_EQ(Value(7), "240100.00%");
    // Two hours played, so the rate is 720,000 / 2 = 360,000 cents.
    EXPECT_EQ(Value(20), "$3,600");
    EXPECT_EQ(ValueColour(20), 0x7FFF7Fu);
}

// A damaged record can claim winnings whose hourly rate no longer fits in cents: the rate is shown at
// the limit, in the colour of its sign.
TEST_F(StatisticsPanelTest, AnHourlyRateThatDoesNotFitIsShownAtTheLimit) {
    ReelTestMachine machine;
    machine.balanceMode = 0;
    MachineStatisticsRecord record{};
    SlotStatisticsBlock& block = record.blocks[RealWorldBlock];
    const struct {
        int64_t net;
        uint32_t seconds;
        const char* shown;
        uint32_t colour;
    } cases[] = {
        {std::numeric_limits<int64_t>::max(), 1, "$92233,720,368,547,758.07", 0x7FFF7F},
        {std::numeric_limits<int64_t>::min(), 1, "(-$92233,720,368,547,758.08)", 0xFF7F7F},
        {2'562'047'788'015'215, 3600, "$25,620,477,880,152.15", 0x7FFF7F}, // fits: shown as it is
        {-2'562'047'788'015'216, 1, "(-$92233,720,368,547,758.08)", 0xFF7F7F},
    };
    // The rate is net x 3600 / seconds in cents. The max and min nets overflow at once.
    // 2,562,047,788,015,215 x 3600 = 9,223,372,036,854,774,000 fits just under the int64 maximum,
    // so dividing by 3600 shows the net itself. -2,562,047,788,015,216 x 3600 falls 1,792 below
    // the minimum and is shown at the limit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.net);
        block.Set64(14, c.net);
        block.words[16] = c.seconds;
        machine.FillStatisticsPanel(&list, &record);
        EXPECT_EQ(Label(20), "Average Winnings Per Hour:");
        EXPECT_EQ(Value(20), c.shown);
        EXPECT_EQ(ValueColour(20), c.colour);
    }
}

TEST_F(StatisticsPanelTest, ADamagedRecordsNegativePaybackKeepsItsSignInFront) {
    ReelTestMachine machine;
    machine.balanceMode = 0;
    MachineStatisticsRecord record{};
    SlotStatisticsBlock& block = record.blocks[RealWorldBlock];
    const struct {
        int64_t bet;
        int64_t net;
        const char* shown;
    } cases[] = {
        {10'000, -10'503, "-5.03%"},
        {10'000, -10'003, "-0.03%"},
        {10'000, -9'497, " 5.03%"},
        {1, std::numeric_limits<int64_t>::max() - 1, "92233720368547758.07%"},
    };
    // Payback in hundredths of a percent is (bet + net) x 10,000 / bet. -10,503 gives -503,
    // -5.03%, and -10,003 gives -0.03% with the minus still in front. -9,497 gives 503, shown with
    // a leading space. In the last case (1 + max - 1) x 10,000 does not fit, and the value is
    // shown at the int64 maximum of hundredths.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        block.Set64(12, c.bet);
        block.Set64(14, c.net);
        machine.FillStatisticsPanel(&list, &record);
        EXPECT_EQ(Label(7), "Machine Payback Percentage:");
        EXPECT_EQ(Value(7), c.shown);
    }
}

TEST_F(StatisticsPanelTest, TimePlayedForms) {
    ReelTestMachine machine;
    machine.balanceMode = 1;
    for (const auto& [seconds, text] :
         std::vector<std::pair<uint32_t, std::string>>{{5, " 5 seconds"},
                                                       {59, "59 seconds"},
                                                       {60, "1:00"},
                                                       {3599, "59:59"},
                                                       {3600, "1:00:00"},
                                                       {86399, "23:59:59"},
                                                       {86400, "1 day, 0:00:00"},
                                                       {90061, "1 day, 1:01:01"},
                                                       {2 * 86400 + 3661, "2 days, 1:01:01"}}) {
        // Time played comes from word 16 of the live block 0. It shows seconds under a minute,
        // m:ss under an hour and h:mm:ss under a day, then puts a day count in front, singular for
        // one day.
        machine.sessionStats[DreamWorldBlock].words[16] = seconds;
        machine.FillStatisticsPanel(&list, nullptr);
        EXPECT_EQ(Value(19), text) << seconds;
    }
}

TEST_F(StatisticsPanelTest, FeatureRowsOfTheSharedPanelBodies) {
    using Fill = void (FiveReelSlotGameClass::*)(ListBoxClass*, const MachineStatisticsRecord*);
    struct Case {
        Fill fill;
        std::vector<std::string> labels; // rows 22 on
    };
    // After the base rows and a blank row 21, each body adds a blank row 22 and then the count,
    // average, largest and total of the group at word 18. Bodies with two groups append a second
    // set of five.
    const std::vector<std::string> bonus = {
        "", "Number of Bonus Rounds:", "Average Bonus Win:", "Largest Bonus Win:", "Total Bonus Winnings:"};
    std::vector<std::string> bonusAndInGame = bonus;
    for (const char* label : {"", "Number of In Game Bonus Rounds:", "Average In Game Bonus Win:",
                              "Largest In Game Bonus Win:", "Total In Game Bonus Winnings:"})
        bonusAndInGame.push_back(label);
    std::vector<std::string> bonusAndFreeSpins = bonus;
    for (const char* label : {"", "Number of Free Spin Rounds:", "Average Free Spins Win:",
                              "Largest Free Spins Win:", "Total Free Spins Winnings:"})
        bonusAndFreeSpins.push_back(label);
    const std::vector<Case> cases = {
        {&FiveReelSlotGameClass::FillBonusStatisticsPanel, bonus},
        {&FiveReelSlotGameClass::FillBonusAndFreeSpinStatisticsPanel, bonusAndFreeSpins},
        {&FiveReelSlotGameClass::FillFreeSpinStatisticsPanel,
         {"", "Number of Free Spin Rounds:", "Average Free Spin Win:", "Largest Free Spin Win:",
          "Total Free Spin Winnings:"}},
        {&FiveReelSlotGameClass::FillBonusAndInGameBonusStatisticsPanel, bonusAndInGame},
        {&FiveReelSlotGameClass::FillFreeSpinStatisticsPanelB,
         {"", "Number of Free Spin Rounds:", "Average Free Spins Win:", "Largest Free Spin Win:",
          "Total Free Spin Winnings:"}},
        {&FiveReelSlotGameClass::FillFreeSpinsStatisticsPanel,
         {"", "Number of Free Spin Rounds:", "Average Free Spins Win:", "Largest Free Spins Win:",
          "Total Free Spins Winnings:"}},
    };
    // Group A has 4 rounds, a largest of 1,500 cents and a total of 3,000, so its average is 750
    // cents, $7.50.
    MachineStatisticsRecord record{};
    SlotStatisticsBlock& block = record.blocks[RealWorldBlock];
    block.words[18] = 4;
    block.Set64(20, 1'500);
    block.Set64(22, 3'000);
    // Group B has no rounds: its average is 0.
    block.Set64(26, 0);
    ReelTestMachine machine;
    machine.balanceMode = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels[1]);
        // Clearing between bodies makes each row count that body's alone.
        list.Clear();
        (machine.*c.fill)(&list, &record);
        ASSERT_EQ(list.RowCount(), 22 + static_cast<int>(c.labels.size()));
        EXPECT_EQ(Label(2), "Number of Bets:");
        EXPECT_EQ(Label(21), "");
        for (size_t i = 0; i < c.labels.size(); ++i)
            EXPECT_EQ(Label(22 + static_cast<int>(i)), c.labels[i]) << i;
        EXPECT_EQ(Value(22), "");
        EXPECT_EQ(Value(23), "4");
        EXPECT_EQ(Value(24), "$7.50");
        EXPECT_EQ(Value(25), "$15");
        EXPECT_EQ(Value(26), "$30");
        if (c.labels.size() > 5) {
            // A second group with no rounds shows a count of 0 and an average of $0.
            EXPECT_EQ(Value(28), "0");
            EXPECT_EQ(Value(29), "$0");
        }
    }
}

// Without a round the average is 0, from the session's own block of the current mode.
TEST_F(StatisticsPanelTest, FreeSpinPanelBWithoutRounds) {
    ReelTestMachine machine;
    machine.balanceMode = 1;
    // Live block 0 for balanceMode 1: a total of 500 cents and no rounds.
    machine.sessionStats[DreamWorldBlock].Set64(22, 500);
    machine.FillFreeSpinStatisticsPanelB(&list, nullptr);
    // 27 rows: the 22 before the group and its five.
    ASSERT_EQ(list.RowCount(), 27);
    EXPECT_EQ(Label(24), "Average Free Spins Win:");
    EXPECT_EQ(Value(23), "0");
    EXPECT_EQ(Value(24), "$0");
    EXPECT_EQ(Value(26), "$5");
}

// The same for the page with the "Free Spins" labels, from the stored record of the mode shown.
TEST_F(StatisticsPanelTest, FreeSpinsPanelWithoutRounds) {
    ReelTestMachine machine;
    machine.balanceMode = 0;
    MachineStatisticsRecord record{};
    // The shown block is all zero, so every figure of the group is 0 even with rounds in the other
    // block.
    record.blocks[RealWorldBlock].Set64(20, 0);
    record.blocks[DreamWorldBlock].words[18] = 3; // the other balance is not shown
    machine.FillFreeSpinsStatisticsPanel(&list, &record);
    ASSERT_EQ(list.RowCount(), 27);
    EXPECT_EQ(Value(23), "0");
    EXPECT_EQ(Value(24), "$0");
    EXPECT_EQ(Value(25), "$0");
    EXPECT_EQ(Value(26), "$0");
}

// A machine that names the shared bodies for its panel and save slots reaches the engine's base
// operations from them, not itself again.
TEST_F(StatisticsPanelTest, SharedBodiesInTheMachinesSlotsReachTheBase) {
    SharedBodiesMachine machine({.client = &client});
    machine.balanceMode = 1;
    // 3 spins and 2 group-A rounds in the live block 0, while the stored record starts at zero.
    machine.sessionStats[DreamWorldBlock].words[0] = 3;
    machine.sessionStats[DreamWorldBlock].words[18] = 2;
    FiveReelSlotGameClass& engine = machine;
    // Through the engine type the call reaches the machine's bonus panel body: 27 rows, with the
    // group-A count 2 in row 23.
    engine.FillStatisticsPanel(&list, nullptr);
    EXPECT_EQ(list.RowCount(), 27);
    EXPECT_EQ(Value(23), "2");
    engine.SaveMachineStatistics();
    // The zero record plus one session gives exactly 3 and 2, so the group addition and the base
    // save each ran once.
    EXPECT_EQ(machine.statistics.blocks[DreamWorldBlock].words[0], 3u);
    EXPECT_EQ(machine.statistics.blocks[DreamWorldBlock].words[18], 2u);
    machine.client = nullptr;
}

// The group that keeps a maximum: word 18 the largest figure of a round, 19 the rounds, 20-21 the
// largest round win and 22-23 the total.
TEST_F(SessionStatisticsTest, MaximumGroupRecordsRoundsInTheCurrentBlock) {
    ReelTestMachine machine;
    machine.balanceMode = 0;
    // Figures 3, 5 and 4 with round wins of 1,200, 5,000,000,000 and 700 cents.
    for (auto [maximum, cents] :
         {std::pair{3, int64_t{1'200}}, std::pair{5, int64_t{5'000'000'000}}, std::pair{4, int64_t{700}}})
        machine.RecordFeatureRoundWithMaximum(maximum, cents);
    const SlotStatisticsBlock& block = machine.sessionStats[RealWorldBlock];
    // Word 18 keeps the largest figure, 5, and word 19 counts the three rounds.
    EXPECT_EQ(block.words[18], 5u);
    EXPECT_EQ(block.words[19], 3u);
    EXPECT_EQ(block.Get64(20), 5'000'000'000);
    // Total 1,200 + 5,000,000,000 + 700.
    EXPECT_EQ(block.Get64(22), 5'000'001'900);
    for (int w = 18; w < 24; ++w)
        EXPECT_EQ(machine.sessionStats[DreamWorldBlock].words[w], 0u) << w;
}

TEST_F(SessionStatisticsTest, MaximumGroupCommitKeepsTheLargerFiguresThenSaves) {
    ReelTestMachine machine({.client = &client});
    FillForSaving(machine.statistics, machine.sessionStats);
    // Stored figure 7 and 10 rounds in both blocks. The session figure is 9 in block 0 and 3 in
    // block 1, so the larger side differs per block.
    for (int b = 0; b < 2; ++b) {
        machine.statistics.blocks[b].words[18] = 7;
        machine.statistics.blocks[b].words[19] = 10;
    }
    machine.sessionStats[DreamWorldBlock].words[18] = 9;
    machine.sessionStats[RealWorldBlock].words[18] = 3;
    machine.sessionStats[RealWorldBlock].Set64(20, 6'000'000'000);
    const MachineStatisticsRecord before = machine.statistics;
    machine.CommitGameStatisticsWithMaximum();

    const SlotStatisticsBlock& dream = machine.statistics.blocks[DreamWorldBlock];
    const SlotStatisticsBlock& real = machine.statistics.blocks[RealWorldBlock];
    // Word 18 keeps the larger figure: the session's 9 in block 0, the stored 7 in block 1.
    EXPECT_EQ(dream.words[18], 9u);
    EXPECT_EQ(real.words[18], 7u);
    for (int b = 0; b < 2; ++b) {
        const SlotStatisticsBlock& now = machine.statistics.blocks[b];
        // Rounds are summed: the stored 10 plus the session's 29 from FillForSaving.
        EXPECT_EQ(now.words[19], 10u + machine.sessionStats[b].words[19]);
        EXPECT_EQ(now.Get64(22), 12'500);
        EXPECT_EQ(now.words[0], before.blocks[b].words[0] + machine.sessionStats[b].words[0]); // base save
        // Groups B and C stay as stored.
        for (int w = 24; w < 36; ++w)
            EXPECT_EQ(now.words[w], before.blocks[b].words[w]) << w;
    }
    // For the largest round win the stored 900 beats the session's 800 in block 0, and the
    // session's 6,000,000,000 wins in block 1.
    EXPECT_EQ(dream.Get64(20), 900);
    EXPECT_EQ(real.Get64(20), 6'000'000'000);
    const std::vector<uint8_t> bytes = StoredRecordBytes();
    ASSERT_EQ(bytes.size(), RecordSize);
    EXPECT_EQ(std::memcmp(bytes.data(), &machine.statistics, RecordSize), 0);
    machine.client = nullptr;

    // Without a client, or with a record that was not read, nothing changes.
    for (bool withClient : {false, true}) {
        ReelTestMachine idle({.client = withClient ? &client : nullptr});
        // The first pass lacks a client. The second has one but a record not marked available.
        idle.statisticsAvailable = withClient ? 0 : 1;
        FillForSaving(idle.statistics, idle.sessionStats);
        const MachineStatisticsRecord untouched = idle.statistics;
        idle.CommitGameStatisticsWithMaximum();
        EXPECT_EQ(std::memcmp(&untouched, &idle.statistics, RecordSize), 0);
        idle.client = nullptr;
    }
}

TEST_F(StatisticsPanelTest, MaximumGroupRows) {
    // The labels for rows 23 to 27. The body appends seven rows after the base 21, making 28.
    constexpr const char* Labels[5] = {"Rounds:", "Average:", "Largest:", "Total:", "Maximum:"};
    ReelTestMachine machine;
    machine.balanceMode = 0;
    MachineStatisticsRecord record{};
    SlotStatisticsBlock& block = record.blocks[RealWorldBlock];
    // In this group word 18 is the maximum figure, 6, and word 19 holds the 4 rounds.
    block.words[18] = 6;
    block.words[19] = 4;
    block.Set64(20, 1'500);
    block.Set64(22, 3'000);
    // The base panel runs first without virtual dispatch, so only its 21 rows are in the list.
    machine.FiveReelSlotGameClass::FillStatisticsPanel(&list, &record);
    machine.FillFeatureRowsWithMaximum(&list, &record, Labels);
    ASSERT_EQ(list.RowCount(), 28);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"", ""},          {"Rounds:", "4"}, {"Average:", "$7.50"}, {"Largest:", "$15"},
        {"Total:", "$30"}, {"Maximum:", "6"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(Label(22 + static_cast<int>(i)), rows[i].first) << i;
        EXPECT_EQ(Value(22 + static_cast<int>(i)), rows[i].second) << i;
    }

    // The session's own block without a round: the average is 0.
    machine.sessionStats[RealWorldBlock].Set64(22, 500);
    // Without a record the body reads the session's block 1 and rewrites rows 23 to 27. With no
    // rounds the average is 0, the total is 500 cents and the maximum is 0.
    machine.FillFeatureRowsWithMaximum(&list, nullptr, Labels);
    EXPECT_EQ(Value(23), "0");
    EXPECT_EQ(Value(24), "$0");
    EXPECT_EQ(Value(26), "$5");
    EXPECT_EQ(Value(27), "0");
}

// The bonus group at word 18 beside a free-spin group counted in word 25 (24 spare), largest 26-27
// and total 28-29.
TEST_F(SessionStatisticsTest, BonusAndFreeSpinGroupsRecordAndCommit) {
    ReelTestMachine machine({.client = &client});
    machine.balanceMode = 0;
    machine.denomination = 5;
    // Three free-spin rounds of 0, 300 and 120 credits at denomination 5. The zero round still
    // counts.
    for (int32_t total : {0, 300, 120}) {
        machine.lineWins[machine.freeSpinLineIndex] = total;
        machine.RecordFreeSpinRoundC();
    }
    const SlotStatisticsBlock& real = machine.sessionStats[RealWorldBlock];
    // This recorder counts in word 25 and leaves word 24 at 0.
    EXPECT_EQ(real.words[24], 0u);
    EXPECT_EQ(real.words[25], 3u);
    // Largest 300 x 5 = 1,500 cents, total 420 x 5 = 2,100.
    EXPECT_EQ(real.Get64(26), 1'500);
    EXPECT_EQ(real.Get64(28), 2'100);
    EXPECT_EQ(machine.sessionStats[DreamWorldBlock].words[25], 0u);

    // FillForSaving replaces the recorded session with its pattern. Block 1's free-spin largest is
    // then raised past 32 bits and above the stored 100.
    FillForSaving(machine.statistics, machine.sessionStats);
    machine.sessionStats[RealWorldBlock].Set64(26, 6'000'000'000);
    const MachineStatisticsRecord before = machine.statistics;
    // Group A and the free-spin group are folded into the record, then the base save writes the
    // file.
    machine.CommitBonusAndFreeSpinStatistics();
    for (int b = 0; b < 2; ++b) {
        const SlotStatisticsBlock& now = machine.statistics.blocks[b];
        const SlotStatisticsBlock& was = before.blocks[b];
        const SlotStatisticsBlock& session = machine.sessionStats[b];
        EXPECT_EQ(now.words[18], was.words[18] + session.words[18]);
        EXPECT_EQ(now.Get64(20), std::max(was.Get64(20), session.Get64(20)));
        EXPECT_EQ(now.Get64(22), was.Get64(22) + session.Get64(22));
        EXPECT_EQ(now.words[24], was.words[24]) << "the spare word";
        EXPECT_EQ(now.words[25], was.words[25] + session.words[25]);
        EXPECT_EQ(now.Get64(26), std::max(was.Get64(26), session.Get64(26)));
        EXPECT_EQ(now.Get64(28), was.Get64(28) + session.Get64(28));
        EXPECT_EQ(now.words[0], was.words[0] + session.words[0]); // base save
    }
    EXPECT_EQ(machine.statistics.blocks[RealWorldBlock].Get64(26), 6'000'000'000);
    const std::vector<uint8_t> bytes = StoredRecordBytes();
    ASSERT_EQ(bytes.size(), RecordSize);
    EXPECT_EQ(std::memcmp(bytes.data(), &machine.statistics, RecordSize), 0);
    machine.client = nullptr;

    // Without a client, or with a record that was not read, nothing changes.
    for (bool withClient : {false, true}) {
        ReelTestMachine idle({.client = withClient ? &client : nullptr});
        // The first pass lacks a client. The second has one but a record not marked available.
        idle.statisticsAvailable = withClient ? 0 : 1;
        FillForSaving(idle.statistics, idle.sessionStats);
        const MachineStatisticsRecord untouched = idle.statistics;
        idle.CommitBonusAndFreeSpinStatistics();
        EXPECT_EQ(std::memcmp(&idle.statistics, &untouched, sizeof untouched), 0) << withClient;
        idle.client = nullptr;
    }
}

} // namespace
