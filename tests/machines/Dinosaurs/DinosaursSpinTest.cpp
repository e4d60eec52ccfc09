// The spin sequence of "Zuvuzadod": the slow-down rules of the reels still spinning, a whole spin
// slowed by two Wilds, the count-up loop that ends on its stinger, and the statistics page.
#include <string>
#include <vector>

#include "casino/ListBoxClass.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"
#include "tests/machines/Dinosaurs/DinosaursFixture.h"

namespace {

using DinosaursSpin = DinosaursTest;

// Each case builds its own machine, writes the case's Wilds or Specials into the middle row of the
// reels already stopped, and calls UpdateReelSlowDown for the next reel. It then checks three
// results: the easing flag afterwards, whether the arm delay became 3000 or stayed under 150, and
// whether the slow-down sample started.
TEST_F(DinosaursSpin, TheReelsSlowDownWhileTheFeatureHangsOnTheNextReel) {
    WriteAllSounds();
    constexpr int32_t W = DinosaursSlotGameClass::Wild;
    constexpr int32_t S = DinosaursSlotGameClass::Special;
    // This starts under 150, so a case that expects no long delay passes only if the rule leaves
    // the delay short; a delay of 3000 can only come from the rule itself.
    constexpr int32_t Short = 77; // a short delay drawn before the rules run
    struct Case {
        const char* name;
        // Zero-based index of the reel about to stop. In every case it equals shown.size(): for
        // example, {0, 0, S} with next 3 means reels 1 to 3 have stopped and reel 4 is next.
        int32_t next;
        std::vector<int32_t> shown; // per stopped reel: Wild, Special or nothing (0)
        // The easing flag before the call; slowAfter is the flag expected after it.
        uint8_t slowBefore;
        uint8_t freeSpins;
        uint8_t slowAfter;
        bool longDelay;
        bool sound;
    };
    // Every case that expects the sound starts unslowed and ends slowed. A case that is already
    // slowed may still get the long delay, as in "slowed, reel 2 next", but it never gets the
    // sound.
    const Case cases[] = {
        {"reels 1 and 2 with Wilds", 2, {W, W}, 0, 0, 1, true, true},
        {"only reel 1 with a Wild", 2, {W, 0}, 0, 0, 0, false, false},
        {"the Special on reel 3", 3, {0, 0, S}, 0, 0, 1, true, true},
        {"slowed, and the Special on reel 3", 3, {W, W, S}, 1, 0, 1, false, false},
        {"slowed, no Special on reel 3", 3, {W, W, 0}, 1, 0, 0, false, false},
        {"the Special and one Wild before reel 5", 4, {W, 0, S, 0}, 0, 0, 1, true, true},
        {"the Special and no Wild before reel 5", 4, {0, 0, S, 0}, 0, 0, 0, false, false},
        {"slowed, exactly one Wild before reel 5", 4, {W, 0, S, 0}, 1, 0, 1, true, false},
        {"slowed, two Wilds before reel 5", 4, {W, W, S, 0}, 1, 0, 0, false, false},
        {"slowed, reel 2 next", 2, {W, W}, 1, 0, 1, true, false},
        {"free spins never slow", 2, {W, W}, 0, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh machine for each case keeps the easing flag, delay and playing sample of one
        // case from leaking into the next; UnloadSounds at the end pairs with this LoadSounds.
        TestDinosaurs machine(nullptr, 0);
        machine.LoadSounds();
        machine.Ready();
        // The base window for every reel; the loop below overwrites only row 1 of each stopped
        // reel for which the case gives a non-zero symbol.
        machine.SetWindow({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
        for (size_t reel = 0; reel < c.shown.size(); ++reel)
            if (c.shown[reel]) machine.reelWindow[reel][1] = c.shown[reel];
        // A non-zero count must switch the rule off: the last case has two Wilds and expects no
        // easing, no long delay and no sound.
        machine.freeSpinsRunning = c.freeSpins;
        machine.reelMotion.scrollEasing = c.slowBefore;
        machine.reelMotion.reelArmDelay = Short;
        machine.UpdateReelSlowDown(c.next);
        EXPECT_EQ(machine.reelMotion.scrollEasing, c.slowAfter);
        if (c.longDelay)
            EXPECT_EQ(machine.reelMotion.reelArmDelay, 3000);
        else
            EXPECT_LT(machine.reelMotion.reelArmDelay, 150);
        EXPECT_EQ(machine.slowDownSample->IsPlaying(), c.sound);
        machine.UnloadSounds();
    }
}

// The first scripted spin expects the third reel to stop at least 3000 ms after the second, with a
// 12 px scroll step once the easing has run; the second spin's stops expect a gap under 3000 ms.
TEST_F(DinosaursSpin, TwoWildsHoldReelThreeBackAndSlowTheReelsBehindIt) {
    TestDinosaurs machine(nullptr, 0);
    machine.Ready();
    // Wilds on reels 1 and 2, no Special on reel 3; then nothing.
    machine.scriptedStops = {{10, 10, 0, 0, 0}, {59, 27, 18, 34, 37}};
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        // Each spin starts from cleared results and the Idle state, so Spin begins a new spin
        // rather than acting on the previous one.
        machine.ClearSpinResults();
        machine.spinState = SpinState::Idle;
        machine.Spin();
        std::vector<uint32_t> stops;
        int32_t stopped = 0;
        uint32_t slowStep = 0;
        int32_t offsetBefore = 0;
        ASSERT_TRUE(RunFrames(
            machine,
            [&] {
                // Records the clock each time nextReelToStop advances while the reels spin, so
                // stops[1] and stops[2] bracket the stop of the third reel.
                if (machine.reelMotion.nextReelToStop > stopped &&
                    machine.spinState == SpinState::ReelsSpinning) {
                    stopped = machine.reelMotion.nextReelToStop;
                    stops.push_back(timeGetTime());
                }
                // A scroll step once the slow-down has run a second: 12 px.
                if (machine.reelMotion.scrollEasing &&
                    timeGetTime() - machine.reelMotion.scrollEaseStartTime > 1100 && !slowStep &&
                    machine.reelMotion.scrollOffset > offsetBefore)
                    slowStep = static_cast<uint32_t>(machine.reelMotion.scrollOffset - offsetBefore);
                // Updated every frame, so slowStep is the movement of a single frame; an offset
                // going from 100 to 112 gives 12.
                offsetBefore = machine.reelMotion.scrollOffset;
                // Returning true once the spin reaches ShowWins ends the frame loop, which
                // RunFrames must report as reached.
                return machine.spinState == SpinState::ShowWins;
            },
            30000, 4));
        // Three recorded advances are needed before stops[2] - stops[1] can be taken.
        ASSERT_GE(stops.size(), 3u);
        if (spin == 0) {
            EXPECT_GE(stops[2] - stops[1], 3000u);
            EXPECT_EQ(slowStep, 12u);
        } else {
            EXPECT_LT(stops[2] - stops[1], 3000u);
        }
    }
}

// Each case shows its stops, then calls PlayAnticipationSound one reel at a time; it records which
// of the four step samples is playing after each call, and whether the volcano sample played after
// any reel.
TEST_F(DinosaursSpin, AnticipationFollowsTheWildsAndTheSpecialAsTheReelsStop) {
    WriteAllSounds();
    struct Case {
        const char* name;
        int32_t stops[ReelCount];
        uint8_t freeSpins;
        // Per reel as it stops: the step sample that plays (-1 none), and whether the volcano does.
        int32_t steps[ReelCount];
        bool volcano;
    };
    // For example, "the Special with four Wilds" expects steps 0 and 1 on reels 1 and 2, nothing
    // on reel 3, and step 2 on reels 4 and 5, with the volcano.
    const Case cases[] = {
        {"the Special with four Wilds", {10, 10, 10, 10, 10}, 0, {0, 1, -1, 2, 2}, true},
        {"a Wild on reel 4 without the Special", {59, 27, 18, 10, 37}, 0, {-1, -1, -1, -1, -1}, false},
        {"the Special, Wilds on reels 4 and 5 only", {59, 27, 10, 10, 10}, 0, {-1, -1, -1, 0, -1}, true},
        {"free spins are silent", {10, 10, 10, 10, 10}, 1, {-1, -1, -1, -1, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDinosaurs machine(nullptr, 0);
        machine.LoadSounds();
        machine.Ready();
        machine.ShowStops(c.stops);
        machine.freeSpinsRunning = c.freeSpins;
        machine.ResetAnticipation();
        bool volcano = false;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            // Stopping every sample before each reel means IsPlaying afterwards reflects only what
            // this reel's call started.
            for (auto& sample : machine.anticipationSamples)
                if (sample) sample->Stop();
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
            int32_t playing = -1;
            // If more than one step sample is playing, the highest index is recorded, because
            // later matches overwrite playing.
            for (int32_t k = 0; k < 4; ++k)
                if (machine.anticipationSamples[k]->IsPlaying()) playing = k;
            EXPECT_EQ(playing, c.steps[reel]) << reel;
            // OR-ed across the reels, so one volcano after any reel makes the case's volcano true.
            volcano |= machine.volcanoSample->IsPlaying();
        }
        EXPECT_EQ(volcano, c.volcano);
        machine.UnloadSounds();
    }
}

TEST_F(DinosaursSpin, TheCountUpLoopPlaysOutItsPassThenTheStingerAndTheFade) {
    WriteAllSounds();
    TestDinosaurs machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready();
    // Every time below is measured from here, before the loop starts.
    const uint32_t start = timeGetTime();
    machine.StartCountUpLoopSound();
    ASSERT_TRUE(machine.countUpLoopSample->IsPlaying());
    // The stop is requested 500 ms into the loop; countUpLoopPeriods must read 1 at that point.
    Frame(500);
    machine.StopCountUpLoopSound();
    EXPECT_EQ(machine.countUpLoopPeriods, 1);
    uint32_t stingerAt = 0;
    uint32_t silentAt = 0;
    // 200 frames of 2 ms give 400 ms of clock after the 500 already passed, enough to reach the
    // expected silence at about 856.
    for (int frame = 0; frame < 200 && !silentAt; ++frame) {
        Frame(2);
        machine.UpdateSpin();
        if (!stingerAt && machine.countUpStingerSample->IsPlaying()) stingerAt = timeGetTime() - start;
        // Silence counts only after the stinger has started, so the brief moment before the loop
        // begins is never taken as silence.
        if (stingerAt && !machine.countUpLoopSample->IsPlaying()) silentAt = timeGetTime() - start;
    }
    // The stinger starts at exactly 750 ms, and the loop falls silent between 851 and 856 ms:
    // roughly 100 ms of fade, give or take the 2 ms frames.
    EXPECT_EQ(stingerAt, 750u);
    EXPECT_GT(silentAt, 850u);
    EXPECT_LE(silentAt, 856u);
    // Integer scaling of 100 by effectsVolume out of 255; for example, 128 gives 12800 / 255 = 50.
    EXPECT_EQ(machine.countUpLoopSample->GetVolume(), 100 * Preferences.effectsVolume / 255);
    // In free spins the engine counts up without it.
    machine.freeSpinsRunning = 1;
    EXPECT_FALSE(machine.UsesCountUpLoopSound());
    machine.UnloadSounds();
}

// Two rounds of 400 and 100 credits are recorded while balanceMode is 1. With denomination 25 the
// mode-1 page shows 2 rounds, $125 total (500 × 25 cents), $100 largest and $62.50 average, while
// the mode-0 page shows zeros.
TEST_F(DinosaursSpin, TheStatisticsPageShowsTheThreeKindsOfTheBalanceMode) {
    TestDinosaurs machine(nullptr, 0);
    machine.denomination = 25;
    machine.balanceMode = 1;
    machine.featureMode = DinosaursSlotGameClass::PlusOneXSpins;
    for (int32_t total : {400, 100}) {
        machine.lineWins[machine.freeSpinLineIndex] = total;
        machine.RecordFreeSpinStatistics();
    }
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(mode));
        machine.balanceMode = mode;
        // A two-column list, 175 and 102 wide, into which FillStatisticsPanel writes label and
        // value rows.
        ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
        list.AddColumn(175, 0, true, false, nullptr);
        list.AddColumn(102, 0, true, false, nullptr);
        machine.FillStatisticsPanel(&list, nullptr);
        const char* plusOne[4] = {mode ? "2" : "0", mode ? "$62.50" : "$0", mode ? "$100" : "$0",
                                  mode ? "$125" : "$0"};
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"", ""},
            {"Number of 3X Free Spin Rounds:", "0"},
            {"Average 3X Free Spins Win:", "$0"},
            {"Largest 3X Free Spins Win:", "$0"},
            {"Total 3X Free Spins Winnings:", "$0"},
            {"", ""},
            {"Number of Reel 3 Wild Spin Rounds:", "0"},
            {"Average Reel 3 Wild Spin Win:", "$0"},
            {"Largest Reel 3 Wild Spin Win:", "$0"},
            {"Total Reel 3 Wild Spin Winnings:", "$0"},
            {"", ""},
            {"Number of +1X Spin Rounds:", plusOne[0]},
            {"Average +1X Spin Win:", plusOne[1]},
            {"Largest +1X Spin Win:", plusOne[2]},
            {"Total +1X Spin Winnings:", plusOne[3]},
        };
        // The page has 37 rows; rows 22 to 36 hold the three feature groups compared below, each
        // headed by a blank row.
        ASSERT_EQ(list.RowCount(), 37);
        for (int row = 22; row < 37; ++row) {
            EXPECT_EQ(std::string(list.Cell(row, 0).text), expected[row - 22].first) << row;
            EXPECT_EQ(std::string(list.Cell(row, 1).text), expected[row - 22].second) << row;
        }
    }
}

} // namespace
