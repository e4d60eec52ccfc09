// "Razuv Uzidar" spin and sounds: the scatter anticipation and suspense on the manual clock, the count-up
// loop's stinger, and the win voices.
#include <set>
#include <string>

#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/TokyoLights/TokyoLightsFixture.h"

namespace {

using TokyoLightsSounds = TokyoLightsTest;
using M = TokyoLightsSlotGameClass;

// Checking the sizes first keeps text.size() - tail.size() from wrapping around below zero as an
// unsigned value.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Base RealWorld stops: 38 shows a scatter in the bottom row of reels 1, 2, 4 and 5 and of reel 3 too;
// 5 shows none on any reel.
struct SuspenseCase {
    const char* name;
    int32_t stops[ReelCount];
    std::vector<int32_t> anticipation; // the count after each stop
    int32_t suspenseFrom;              // the first reel stop followed by the 3000-ms wait, -1 none
};

// Each spin runs on the manual clock in 4-ms steps. A reel stop shows up as a new entry in
// anticipationAfterStop, and its time and scroll easing are recorded. In the first case the third
// reel brings the second scatter, so the waits after the third and fourth stops last 3000 ms; in
// the second case the suspense starts from the second stop. A lone scatter never starts suspense,
// and easing stays off.
TEST_F(TokyoLightsSounds, ScatterAnticipationAndSuspense) {
    const SuspenseCase cases[] = {
        {"scatters on reels 1 and 3, then 4 and 5", {38, 5, 38, 38, 38}, {1, 1, 2, 3, 4}, 2},
        {"scatters on reels 1 and 2, then a lone one on 4", {38, 38, 5, 38, 5}, {1, 2, 2, 3, 3}, 1},
        {"a lone scatter on reel 4", {5, 5, 5, 38, 5}, {0, 0, 0, 0, 0}, -1},
    };
    // The sound is written before any machine loads its sounds, so crescendoSample exists and can
    // be asked whether it is playing.
    WriteMachineSound("TLTrigCresc.mp3");
    for (const SuspenseCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestTokyoLights machine(nullptr, 0);
        machine.LoadSounds();
        machine.Ready();
        machine.scriptedStops = {{c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]}};
        machine.Spin();
        std::vector<uint32_t> stopTimes;
        std::vector<uint8_t> easingAtStop;
        std::vector<uint8_t> crescendoInWait;
        uint32_t elapsed = 0;
        // The 60-second guard ends the loop if the reels never leave the spinning state, so the
        // ASSERT that follows fails instead of the test hanging.
        while (machine.spinState <= SpinState::ReelsSpinning && elapsed < 60000) {
            const size_t stops = machine.anticipationAfterStop.size();
            Step(machine, 4, 4);
            elapsed += 4;
            if (machine.anticipationAfterStop.size() != stops) {
                stopTimes.push_back(elapsed);
                easingAtStop.push_back(machine.reelMotion.scrollEasing);
            }
            // Half a second into each wait: the crescendo runs through the suspense's waits only.
            if (stopTimes.size() < 5 && !stopTimes.empty() && elapsed - stopTimes.back() == 500)
                crescendoInWait.push_back(machine.crescendoSample->IsPlaying());
        }
        ASSERT_EQ(stopTimes.size(), 5u);
        EXPECT_EQ(machine.anticipationAfterStop, c.anticipation);
        ASSERT_EQ(machine.reelWaits.size(), 4u);
        for (int32_t reel = 0; reel < 4; ++reel) {
            const bool suspense = c.suspenseFrom >= 0 && reel >= c.suspenseFrom;
            if (suspense) {
                EXPECT_EQ(machine.reelWaits[reel], 3000) << reel;
                EXPECT_GE(stopTimes[reel + 1] - stopTimes[reel], 3000u) << reel;
                EXPECT_EQ(easingAtStop[reel], 1) << reel;
                EXPECT_EQ(crescendoInWait[reel], 1) << reel;
            } else {
                EXPECT_LT(machine.reelWaits[reel], 150) << reel;
                EXPECT_LT(stopTimes[reel + 1] - stopTimes[reel], 1500u) << reel;
                // A crescendo sample is taken only when a wait reaches 500 ms, so a short wait may
                // leave no entry to check.
                if (reel < static_cast<int32_t>(crescendoInWait.size())) {
                    EXPECT_EQ(crescendoInWait[reel], 0) << reel;
                }
            }
        }
        if (c.suspenseFrom < 0) {
            EXPECT_EQ(machine.reelMotion.scrollEasing, 0);
        }
        // The crescendo fades with the last stop.
        Step(machine, 200);
        EXPECT_FALSE(machine.crescendoSample->IsPlaying());
    }
}

// With easing on, a 25-ms scroll moves 52 px just as easing starts but only 12 px once a second or
// more has passed. The times are set back from timeGetTime so that ScrollReels measures exactly
// those intervals.
TEST_F(TokyoLightsSounds, SuspenseSlowsTheReels) {
    TestTokyoLights machine(nullptr, 0);
    machine.reelMotion.scrollEasing = 1;
    for (const auto& [sinceEase, stepPx] : {std::pair{0u, 52}, std::pair{1000u, 12}, std::pair{3000u, 12}}) {
        machine.reelMotion.scrollEaseStartTime = timeGetTime() - sinceEase;
        machine.reelMotion.reelScrollTime = timeGetTime() - 25;
        machine.reelMotion.scrollOffset = 0;
        machine.ScrollReels();
        EXPECT_EQ(machine.reelMotion.scrollOffset, stepPx) << sinceEase;
    }
}

// The loop period is 517 ms. After 1200 ms two full periods have run, so the stop waits for the
// end of the third, at 3 × 517 = 1551 ms. The frame-by-frame steps reach 1550 with no stinger, and
// one more ms starts it while the loop keeps playing and fades. The loop is quieter 50 ms later
// and has stopped, with countUpLoopFading cleared, after 101 ms.
TEST_F(TokyoLightsSounds, CountUpLoopEndsOnTheStingerAtTheEndOfItsCycle) {
    WriteMachineSound("TLCounterLoop.wav");
    WriteMachineSound("TLStinger.wav");
    TestTokyoLights machine(nullptr, 0);
    machine.LoadSounds();
    machine.introJinglePlayed = 1;
    machine.StartCountUpLoopSound();
    EXPECT_TRUE(machine.countUpLoopSample->IsPlaying());
    const int fullVolume = machine.countUpLoopSample->GetVolume();
    Frame(1200);
    machine.StopCountUpLoopSound();
    EXPECT_EQ(machine.countUpLoopPeriods, 2);
    for (uint32_t at = 1200; at < 1550; ++at) {
        Frame(1);
        machine.UpdateSpin();
        ASSERT_FALSE(machine.countUpStingerSample->IsPlaying()) << at;
    }
    Frame(1);
    machine.UpdateSpin();
    EXPECT_TRUE(machine.countUpStingerSample->IsPlaying());
    EXPECT_TRUE(machine.countUpLoopSample->IsPlaying());
    Frame(50);
    machine.UpdateSpin();
    EXPECT_LT(machine.countUpLoopSample->GetVolume(), fullVolume);
    Frame(51);
    machine.UpdateSpin();
    EXPECT_FALSE(machine.countUpLoopSample->IsPlaying());
    EXPECT_EQ(machine.countUpLoopFading, 0);
}

// A window of one winning line on the middle row, reel 5 showing the 2X or not.
void ShowLine(TestTokyoLights& machine, int32_t a, int32_t b, int32_t c, bool doubled = false) {
    // The fillers make no run of their own, with or without a wild on reel 2.
    const int32_t columns[ReelCount][RowCount] = {
        {5, a, 6}, {7, b, 4}, {11, c, 12}, {6, 7, 5}, {doubled ? 12 : 7, 8, 6}};
    machine.RestartAnimations();
    machine.SetWindow(columns);
    machine.ClearWins();
    machine.EvaluateWins();
    // lastWin copies the spin's win so that PlayWinSound sees it, and winSample is reset so that
    // only this call's choice is left to inspect.
    machine.lastWin = machine.spinWin;
    machine.winSample.reset();
    machine.PlayWinSound();
}

// Reads the digit just before the last four characters, the extension, as the voice number; an
// empty path gives 0.
int32_t VoiceNumber(const std::string& path) {
    return path.empty() ? 0 : path[path.size() - 5] - '0';
}

// Seed 11 fixes the draws. Two spins in three show Females and every third shows Males, and
// previous carries across the switch, so no voice number repeats directly even when the speaker
// changes. winVoiceIndex holds the number less one.
TEST_F(TokyoLightsSounds, CharacterVoicesNeverRepeatTheLastNumber) {
    TestTokyoLights machine(nullptr, 0);
    machine.SetBet(20, 1);
    SeedRandom(11);
    int32_t previous = 0;
    for (int32_t spin = 0; spin < 40; ++spin) {
        const bool female = spin % 3 != 2;
        ShowLine(machine, female ? 1 : 2, female ? 1 : 2, female ? 1 : 2);
        const std::string path = machine.winSample->Path();
        // Cutting off the last five characters leaves the name before the number, which must end
        // in TLFemale or TLMale.
        ASSERT_TRUE(EndsWith(path.substr(0, path.size() - 5), female ? "TLFemale" : "TLMale")) << path;
        const int32_t number = VoiceNumber(path);
        EXPECT_NE(number, previous) << spin;
        EXPECT_EQ(machine.winVoiceIndex, number - 1);
        EXPECT_EQ(female ? machine.femaleVoiceStarted : machine.maleVoiceStarted, 1);
        EXPECT_EQ(machine.winSoundChosen, 1);
        previous = number;
    }
}

// extraSample is stopped before each case, so its playing state shows whether the wild sound
// followed this line's sound. A Tokyo 1 line helped by a wild plays its own sound and then the
// wild, and a 2X line starts the double voice instead of the Female voice.
TEST_F(TokyoLightsSounds, WinSoundsByLine) {
    WriteMachineSound("TLWild.mp3");
    TestTokyoLights machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(20, 1);
    struct Case {
        const char* name;
        int32_t a, b, c;
        bool doubled;
        const char* sound;
        bool wildAfter;
    };
    const Case cases[] = {
        {"a wild line plays the wild as its own sound", 13, 13, 10, false, "TLWild.mp3", false},
        {"Tokyo 1 helped by a wild: then the wild sound", 3, 13, 3, false, "TLTokyo1.mp3", true},
        {"Tokyo 6", 8, 8, 8, false, "TLTokyo6.mp3", false},
        {"the 2X voice replaces the line voice", 1, 1, 1, true, "TLTavuri2X", false},
    };
    for (const Case& c : cases) {
        machine.extraSample->Stop();
        ShowLine(machine, c.a, c.b, c.c, c.doubled);
        ASSERT_TRUE(machine.winSample) << c.name;
        EXPECT_NE(machine.winSample->Path().find(c.sound), std::string::npos) << c.name;
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildAfter) << c.name;
        EXPECT_EQ(machine.doubleVoiceStarted, c.doubled ? 1 : 0) << c.name;
        EXPECT_EQ(machine.femaleVoiceStarted, 0) << c.name;
    }
    // Doubled but nothing won: the line step finds nothing to play.
    const int32_t losing[ReelCount][RowCount] = {{4, 1, 5}, {6, 2, 5}, {5, 3, 4}, {6, 7, 8}, {12, 8, 6}};
    machine.RestartAnimations();
    machine.SetWindow(losing);
    machine.ClearWins();
    machine.EvaluateWins();
    machine.lastWin = 0;
    machine.winSample.reset();
    machine.winSoundChosen = 0;
    machine.PlayWinSound();
    EXPECT_FALSE(machine.winSample);
    EXPECT_EQ(machine.doubleVoiceStarted, 0);
    EXPECT_EQ(machine.winSoundChosen, 1);
}

} // namespace
