// Sounds, the idle movie, the statistics page and whole headless sessions of "Zire Duzor": in each
// balance mode every third spin is forced onto a feature and the quick-bonus symbols are clicked at
// random; no credit is made or lost and the record written on leaving tells the same story.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/ListBoxClass.h"
#include "casino/MachineStatisticsRecord.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/ZuzaRerir/ZuzaRerirFixture.h"

namespace {

using ZuzaRerirSession = ZuzaRerirTest;
using M = ZuzaRerirSlotGameClass;

// A count-up stopped 1.2 s after it began lets the loop finish its 500-ms beat: the stinger at 1.5 s,
// the loop silent 100 ms later.
TEST_F(ZuzaRerirSession, CountUpLoopEndsOnTheBeatWithTheStinger) {
    // The loop and stinger sound files are written before the machine is built, because LoadSounds
    // below reads them from the machine's sound folder.
    WriteSoundFile("WPCounterLoop.wav");
    WriteSoundFile("WPStinger.wav");
    TestZuzaRerir machine(nullptr, 0);
    machine.LoadSounds();
    ASSERT_TRUE(machine.UsesCountUpLoopSound());
    machine.StartCountUpLoopSound();
    // Each pass advances the clock in 10-ms frames and updates the sounds after every frame, so
    // runTo(290) runs 29 frames.
    const auto runTo = [&](uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 10) {
            Frame(10);
            machine.UpdateSounds();
        }
    };
    runTo(1200);
    machine.StopCountUpLoopSound();
    // The stop comes at 1200 ms and this runs to 1490 ms, short of the 1500-ms beat, so the loop
    // still plays and the stinger has not started.
    runTo(290);
    EXPECT_FALSE(machine.countUpStingerSample->IsPlaying());
    EXPECT_TRUE(machine.countUpLoopSample->IsPlaying());
    // At 1510 ms the beat has passed and the stinger has started.
    runTo(20);
    EXPECT_TRUE(machine.countUpStingerSample->IsPlaying());
    // At 1630 ms, over 100 ms past the beat, the loop has fallen silent.
    runTo(120);
    EXPECT_FALSE(machine.countUpLoopSample->IsPlaying());
    // During free spins the count-up ticks instead.
    machine.freeSpinsRunning = 1;
    EXPECT_FALSE(machine.UsesCountUpLoopSound());
}

// The trigger sounds rise while three can still land: quick-bonus symbols on reels 1, 2 and 5 sound 1,
// 2 and 3; one on reel 5 alone none; logos on reels 1 and 4 outside free spins one sound, and in free
// spins each logo the sound of its reel.
TEST_F(ZuzaRerirSession, AnticipationSounds) {
    // Each case writes its symbol into the middle row (index 1) of the listed zero-based reels and
    // gives the sound counts expected after all five reels.
    struct Case {
        const char* name;
        int32_t symbol;
        std::vector<int32_t> reels;
        bool freeSpins;
        int32_t quickBonusSounds, logoSounds;
    };
    const Case cases[] = {
        {"quick bonus on 1, 2, 5", M::QuickBonus, {0, 1, 4}, false, 3, 0},
        {"quick bonus on 5 alone", M::QuickBonus, {4}, false, 0, 0},
        {"quick bonus on 1, 4, 5", M::QuickBonus, {0, 3, 4}, false, 3, 0},
        {"quick bonus on 4 and 5", M::QuickBonus, {3, 4}, false, 0, 0},
        {"logos on 1 and 4", M::Logo, {0, 3}, false, 0, 1},
        {"logos on 3, 4, 5", M::Logo, {2, 3, 4}, false, 0, 3},
        {"logos in free spins", M::Logo, {0, 3}, true, 0, 0},
    };
    for (const Case& c : cases) {
        TestZuzaRerir machine(nullptr, 0);
        machine.freeSpinsRunning = c.freeSpins ? 1 : 0;
        machine.SetWindow({{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}});
        for (int32_t reel : c.reels)
            machine.reelWindow[reel][1] = c.symbol;
        // The counters are reset, then the reels are offered one at a time from 0 to 4, as they
        // would stop.
        machine.ResetAnticipation();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
        // For the reels {0, 3, 4}, reel 0 gives 1. Reel 3 gives 2, since reel 4 can still make
        // three. Reel 4 gives 3. For {3, 4}, a hit on reel 3 leaves only one reel, so at most two
        // could land and no sound rises.
        EXPECT_EQ(machine.quickBonusTrigSoundIndex, c.quickBonusSounds) << c.name;
        EXPECT_EQ(machine.bonusTrigSoundIndex, c.logoSounds) << c.name;
    }
}

// One symbol kind animates wherever it shows until the first spin; a window of one kind keeps it.
TEST_F(ZuzaRerirSession, TheIdleMovieEndsWithTheFirstSpin) {
    TestZuzaRerir machine(nullptr, 0);
    ASSERT_EQ(machine.spinState, SpinState::Idle);
    machine.moneyEntryOpen = 0;
    // Five passes of drawing every reel while idle are enough for the symbol movie to be on.
    for (int32_t frame = 0; frame < 5; ++frame)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            machine.DrawReel(reel);
    EXPECT_EQ(machine.symbolMoviesOn, 1);
    EXPECT_GT(machine.CountInView(machine.movieSymbol), 0);
    // With symbol 1 in every cell, the movie's draw for symbol 1 finds it in view.
    machine.SetWindow({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(machine.DrawVisibleMovieSymbol(1), 1);
    // Entering ShowWins, as a spin does, turns the movie off. Going back to Idle afterwards does
    // not restart it.
    machine.spinState = SpinState::ShowWins;
    machine.DrawReel(0);
    EXPECT_EQ(machine.symbolMoviesOn, 0);
    machine.spinState = SpinState::Idle;
    machine.DrawReel(0);
    EXPECT_EQ(machine.symbolMoviesOn, 0);
}

TEST_F(ZuzaRerirSession, StatisticsPage) {
    TestZuzaRerir machine(nullptr, 0);
    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    // There are two columns: labels 175 wide and values 102 wide.
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    MachineStatisticsRecord record{};
    SlotStatisticsBlock& block = record.Block(0);
    // Word 18 holds the quick-bonus count. Words 20 and 22 hold 64-bit amounts in hundredths: 2500
    // shows as $25 largest and 6000 as $60 total. The average is 6000 / 4 = 1500, shown as $15.
    block.words[18] = 4;
    block.Set64(20, 2500);
    block.Set64(22, 6000);
    // Balance mode 0 selects block 0, the one filled above.
    machine.balanceMode = 0;
    machine.FillStatisticsPanel(&list, &record);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", ""},
        {"Number of Free Spin Rounds:", "0"},
        {"Average Free Spins Win:", "$0"},
        {"Largest Free Spins Win:", "$0"},
        {"Total Free Spins Winnings:", "$0"},
        {"", ""},
        {"Number of Quick Bonus Rounds:", "4"},
        {"Average Quick Bonus Win:", "$15"},
        {"Largest Quick Bonus Win:", "$25"},
        {"Total Quick Bonus Winnings:", "$60"},
    };
    // Only the last ten of the 32 rows are checked. The free-spin rows read zero because their
    // words were never set.
    ASSERT_EQ(list.RowCount(), 32);
    for (int row = 22; row < 32; ++row) {
        EXPECT_EQ(std::string(list.Cell(row, 0).text), expected[row - 22].first) << row;
        EXPECT_EQ(std::string(list.Cell(row, 1).text), expected[row - 22].second) << row;
    }
}

// Each balance mode plays 30 paid spins, so ten of them are forced onto a feature.
constexpr int32_t TargetSpins = 30;

TEST_F(ZuzaRerirSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        SetProfileText(CurrentProfile->firstName, "Ana");
        CurrentProfile->playerId = 5 + mode;
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        // The reference tracks whichever balance this mode plays from, so the checks below follow
        // it as money moves.
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        auto* machine = OpenMachine<TestZuzaRerir>(M::MachineGameId);
        ASSERT_NE(machine, nullptr);
        const int64_t denomination = machine->denomination;
        // The keystrokes 900 then Enter move money onto the credit meter. balanceAndMeter counts
        // both sides, so the transfer alone leaves the check unchanged.
        for (char c : std::string("900\r"))
            manager->OnChar(static_cast<uint8_t>(c));

        RandomGenerator player;
        // Seeds 211 and 212 make the random clicks repeat from run to run in each mode.
        player.Seed(211 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t quickBonusTotals = 0;
        int32_t spins = 0;
        int32_t freeSpinRounds = 0;
        int32_t quickBonuses = 0;
        int32_t previousState = machine->spinState;
        uint8_t wasInFreeSpins = 0;
        // Meter credits are converted with the denomination so they can be added to the balance.
        const auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };

        // The frame cap ends a machine that never settles. The spin-count assert after the loop
        // then reports the state it stuck in.
        for (int frame = 0; frame < 3000000; ++frame) {
            const int32_t state = machine->spinState;
            // A round's total joins its triggering spin's win at the close, counted once there.
            const bool roundClosed = wasInFreeSpins && !machine->freeSpinsRunning;
            wasInFreeSpins = machine->freeSpinsRunning;
            if (roundClosed) {
                ++freeSpinRounds;
                wins += machine->lastWin;
            }
            if (state != previousState) {
                // Only lever pulls outside free spins count as paid spins. Bets and wins are kept
                // in credits.
                if (state == SpinState::LeverPull && !machine->freeSpinsRunning) {
                    ++spins;
                    bets += machine->totalBet;
                    // Every third spin forced, free spins and the quick bonus in turn.
                    if (spins % 3 == 0) {
                        machine->forceFeature = 1;
                        // Spin 3 gives (3 / 3) % 2 = 1 and spin 6 gives 0, so the two forced
                        // outcomes alternate.
                        machine->forcedOutcome = (spins / 3) % 2;
                    }
                }
                if (state == SpinState::LeverPull && machine->freeSpinsRunning &&
                    player.NextUInt32() % 4 == 0) {
                    // Now and then a forced free-spin symbol on reel 5.
                    machine->forceFeature = 1;
                    machine->forcedOutcome = 2;
                }
                // A quick bonus is counted once, on the step from FeaturePending into waiting for
                // clicks.
                if (state == M::QuickBonusWaiting && previousState == SpinState::FeaturePending)
                    ++quickBonuses;
                // When QuickBonusEnd is left, the bonus total is read from the scatter line's win.
                if (previousState == M::QuickBonusEnd)
                    quickBonusTotals += machine->lineWins[machine->scatterLineIndex];
                // A spin's win is added on entering ShowWins. It is not added when coming back
                // from WinCollected, which would count it twice, nor when a round has just closed
                // or free spins are running, since the round's total is added at its close.
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected &&
                    !roundClosed && !machine->freeSpinsRunning)
                    wins += machine->lastWin;
                previousState = state;
            }
            const bool settled =
                !machine->freeSpinsRunning && !machine->freeSpinsTriggered &&
                (state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0));
            if (settled) {
                // For example, 30 credits bet, 20 won and a denomination of 25 must leave balance
                // plus meter 250 below the start.
                ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                if (spins >= TargetSpins) break;
            }
            // States from BonusGame upward take clicks. Spinning keys are not sent during them.
            if (state >= SpinState::BonusGame) {
                // Now and then a click on a cell, or anywhere.
                if (player.NextUInt32() % 6 == 0) {
                    // Three times in four the click goes to one of the 15 cell centres (index 0 to
                    // 14). Otherwise it goes to a random point in 800 × 600.
                    const Point at =
                        player.NextUInt32() % 4
                            ? CellCentre(*machine, static_cast<int32_t>(player.NextUInt32() % 15))
                            : Point{static_cast<int32_t>(player.NextUInt32() % 800),
                                    static_cast<int32_t>(player.NextUInt32() % 600)};
                    manager->OnLeftButtonDown(at.x, at.y);
                }
            } else if (state == SpinState::HandPay) {
                // A hand pay is cleared by a click in the middle of the screen.
                manager->OnLeftButtonDown(400, 300);
            } else if (state == SpinState::Idle && !machine->freeSpinsRunning && machine->creditMeter < 45) {
                for (char c : std::string("900\r"))
                    manager->OnChar(static_cast<uint8_t>(c));
            } else if (!machine->freeSpinsRunning) {
                // M collects what is on show and spins at the maximum bet.
                manager->OnChar('m');
            }
            // Each frame advances the clock by 16 ms before the manager updates.
            Frame(16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(spins, TargetSpins) << "stuck in state " << machine->spinState;
        // Ten spins are forced onto a feature, and the check lets one of them go uncounted.
        EXPECT_GE(freeSpinRounds + quickBonuses, TargetSpins / 3 - 1);
        EXPECT_GE(freeSpinRounds, 1);
        EXPECT_GE(quickBonuses, 1);

        // A click while wins are still on show collects them, so the machine returns to Idle.
        if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
        ASSERT_EQ(machine->spinState, SpinState::Idle);
        // Key 27 (Escape) leaves the machine. After one frame no screen is current, and the
        // statistics record has been written.
        manager->OnChar(27);
        manager->UpdateFrame();
        EXPECT_EQ(manager->CurrentScreen(), nullptr);
        EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

        std::vector<uint8_t> file;
        ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
        // The file holds one record of FileSize bytes per game id, so this machine's record starts
        // at MachineGameId × FileSize.
        ASSERT_GE(file.size(), (M::MachineGameId + 1) * MachineStatisticsRecord::FileSize);
        MachineStatisticsRecord record;
        std::memcpy(&record, file.data() + M::MachineGameId * MachineStatisticsRecord::FileSize,
                    sizeof record);
        // The block read is the one for the balance mode played.
        const SlotStatisticsBlock& block = record.Block(mode);
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
        EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
        // Net winnings are wins minus bets in balance units, negative when more was bet than won.
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
        EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], static_cast<uint32_t>(quickBonuses));
        // FeatureGroupA + 4 holds the quick-bonus winnings as a 64-bit value.
        EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + 4), quickBonusTotals * denomination);
        EXPECT_EQ(block.words[StatisticsWord::FeatureGroupB], static_cast<uint32_t>(freeSpinRounds));
        // The other mode's block must show no quick bonuses, since none were played in it this
        // pass.
        EXPECT_EQ(record.Block(mode ? 0 : 1).words[StatisticsWord::FeatureGroupA], 0u);
    }
}

} // namespace
