// The feature of "Zuvuzadod" on scripted stops, a scripted generator and the manual clock: the
// introduction from the trigger to the first free spin (also without the overlay clip), the rising
// multiplier of the +1X spins, the spins Wilds add in the Reel 3 Wild spins, the silent reel 3, and
// the close that pays the triggering spin once and records the round by its kind.
#include <array>
#include <functional>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/ZandorBinkMovie.h"
#include "platform/Clock.h"
#include "tests/machines/Dinosaurs/DinosaursFixture.h"

namespace {

// Base strips: the Special with two Wilds (reels 1 and 2), and lines worth 92 credits, doubled.
constexpr int32_t TwoWildTrigger[ReelCount] = {10, 10, 10, 0, 0};
constexpr int32_t TriggerPays = 92;
// Free-spin strips: Trike three on the middle line alone, no Wild (150 a credit; with reel 3 wild, three
// such lines); nothing at all.
using Stops = std::array<int32_t, ReelCount>;
constexpr Stops TrikeThree = {56, 30, 48, 55, 50};
constexpr Stops Nothing = {57, 60, 48, 26, 12};

class DinosaursFeature : public DinosaursTest {
  protected:
    // Triggers the feature of `kind` on the base window of `stops`, as the end of a spin does.
    void Trigger(TestDinosaurs& machine, int32_t kind, const int32_t (&stops)[ReelCount] = TwoWildTrigger) {
        SeedNextKind(kind);
        machine.EvaluateStops(stops);
        ASSERT_EQ(machine.featureMode, kind);
        machine.lastWin = machine.spinWin;
        machine.EndSpin();
        ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    }
    // Plays the round to its close, calling everyFrame in each frame; answers the free spins played.
    int32_t PlayToClose(TestDinosaurs& machine, const std::function<void()>& everyFrame = {}) {
        int32_t spins = 0;
        int32_t previousState = machine.spinState;
        EXPECT_TRUE(RunFrames(
            machine,
            [&] {
                if (machine.spinState != previousState) {
                    if (machine.spinState == SpinState::LeverPull) ++spins;
                    previousState = machine.spinState;
                }
                if (everyFrame) everyFrame();
                return machine.spinState == SpinState::ShowWins && !machine.freeSpinsRunning && spins > 0;
            },
            1200000));
        return spins;
    }
};

TEST_F(DinosaursFeature, TheIntroductionLeadsToTheFreeSpinsEvenWithoutTheOverlayClip) {
    TestDinosaurs machine(nullptr, 0);
    machine.Ready();
    // The clip is missing: it has no frames, and the pending state must not wait for it.
    machine.specialOverlayMovie.reset(new ZandorBinkMovie);
    machine.specialOverlayMovie->Open("..\\Gfx\\SlotGames\\Zuvuzadod\\Symbols\\SpecialOverlay.bik", true);
    ASSERT_EQ(machine.specialOverlayMovie->GetFrameCount(), 0u);
    Trigger(machine, M::PlusOneXSpins);
    const uint32_t start = timeGetTime();
    bool shook = false;
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            const Point offset = GetDrawOffset();
            shook |= offset.x != 0 || offset.y != 0;
            EXPECT_TRUE(offset.x >= 0 && offset.x <= 2 && offset.y >= 0 && offset.y <= 2);
            return machine.spinState == M::IntroductionFadeIn;
        },
        4000));
    EXPECT_GE(timeGetTime() - start, 3000u);
    EXPECT_TRUE(shook);
    EXPECT_TRUE(machine.overlayStarted);
    EXPECT_EQ(GetDrawOffset().x, 0);
    EXPECT_EQ(GetDrawOffset().y, 0);
    EXPECT_TRUE(machine.IsInBonusState());
    // The base strips stay until the skeletons come in.
    EXPECT_EQ(machine.reelStrips[2][9], M::Special);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::IntroductionSkeletons; }, 3000));
    EXPECT_EQ(machine.reelStrips[2][9], M::Wild);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::Idle; }, 3000));
    EXPECT_TRUE(machine.freeSpinsRunning);
    EXPECT_EQ(machine.freeSpinsLeft, 8);
    EXPECT_GE(timeGetTime() - start, 3000u + 2750u + 2750u);
}

TEST_F(DinosaursFeature, LeavingWhileTheScreenShakesPutsTheScreenBack) {
    {
        TestDinosaurs machine(nullptr, 0);
        machine.Ready();
        Trigger(machine, M::ThreeXFreeSpins);
        ASSERT_TRUE(RunFrames(
            machine, [] { return GetDrawOffset().x != 0 || GetDrawOffset().y != 0; }, 2000));
    }
    EXPECT_EQ(GetDrawOffset().x, 0);
    EXPECT_EQ(GetDrawOffset().y, 0);
}

TEST_F(DinosaursFeature, PlusOneXSpinsRaiseTheMultiplierBeforeEverySpin) {
    WriteAllSounds();
    TestDinosaurs machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready();
    for (int spin = 0; spin < 12; ++spin)
        machine.scriptedStops.push_back(TrikeThree);
    Trigger(machine, M::PlusOneXSpins);
    std::vector<int32_t> multipliers;
    bool musicPlayed = false;
    const int32_t spins = PlayToClose(machine, [&] {
        if (machine.freeSpinsRunning && machine.spinState == SpinState::LeverPull &&
            (multipliers.empty() || machine.featureMultiplier != multipliers.back()))
            multipliers.push_back(machine.featureMultiplier);
        musicPlayed |= machine.freeSpinsRunning && machine.spinMusic->IsPlaying();
    });
    EXPECT_TRUE(musicPlayed);
    EXPECT_EQ(spins, 8);
    EXPECT_EQ(multipliers, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9}));
    // 150 x (2 + ... + 9), and the triggering spin's own pays once.
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], 150 * 44);
    EXPECT_EQ(machine.lastWin, 150 * 44 + TriggerPays);
    EXPECT_FALSE(machine.spinMusic->IsPlaying());
    machine.UnloadSounds();
}

TEST_F(DinosaursFeature, WildsOnTheOtherReelsAddSpinsInTheReel3WildSpins) {
    struct Case {
        const char* name;
        int32_t stops[ReelCount];
        int32_t added;
    };
    const Case cases[] = {
        {"one Wild", {14, 48, 48, 26, 0}, 1},           {"two Wilds", {19, 50, 34, 22, 9}, 2},
        {"three Wilds", {58, 10, 6, 13, 34}, 3},        {"four Wilds", {14, 9, 37, 41, 36}, 7},
        {"reel 3's own Wild", {31, 36, 21, 26, 50}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDinosaurs machine(nullptr, 0);
        machine.Ready();
        machine.freeSpinsRunning = 1;
        machine.featureMode = M::Reel3WildSpins;
        machine.InitReelStrips();
        machine.freeSpinsLeft = 3;
        machine.EvaluateStops(c.stops);
        EXPECT_EQ(machine.freeSpinsLeft, 3 + c.added);
        EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], c.added);
        EXPECT_EQ(machine.freeSpinsTriggered, 0);
    }
    // The other kinds add nothing.
    TestDinosaurs machine(nullptr, 0);
    machine.Ready();
    machine.freeSpinsRunning = 1;
    machine.featureMode = M::PlusOneXSpins;
    machine.InitReelStrips();
    machine.freeSpinsLeft = 3;
    machine.EvaluateStops({14, 9, 37, 41, 36});
    EXPECT_EQ(machine.freeSpinsLeft, 3);
}

TEST_F(DinosaursFeature, ReelThreeStopsSilentlyWithoutLeavingASampleBehind) {
    WriteAllSounds();
    TestDinosaurs machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready();
    for (int spin = 0; spin < 6; ++spin)
        machine.scriptedStops.push_back(Nothing);
    Trigger(machine, M::Reel3WildSpins);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.freeSpinsRunning != 0; }, 10000));
    const size_t samples = SampleRegistry().size();
    int32_t silentStops = 0;
    const int32_t spins = PlayToClose(machine, [&] {
        if (machine.freeSpinsRunning && machine.reelMotion.nextReelToStop == 2 &&
            machine.reelMotion.reelBouncing) {
            EXPECT_FALSE(machine.reelStopSample->IsPlaying());
            EXPECT_TRUE(machine.reelStopSample->Path().empty());
            ++silentStops;
        }
        if (machine.freeSpinsRunning) {
            EXPECT_EQ(SampleRegistry().size(), samples);
        }
    });
    EXPECT_EQ(spins, 5);
    EXPECT_GT(silentStops, 0);
    // Back in the base game the stop sounds play again.
    EXPECT_EQ(machine.lastWin, TriggerPays);
    machine.UnloadSounds();
}

TEST_F(DinosaursFeature, EachKindClosesOnceAndIsRecordedInItsOwnGroup) {
    struct Case {
        int32_t kind;
        int32_t spins;
        int32_t total;
    };
    // Trike three a spin: x 3 in the 3X spins, on three lines with reel 3 wild, x 2 to x 9 in the +1X spins.
    for (const Case& c : {Case{M::ThreeXFreeSpins, 20, 20 * 450}, Case{M::Reel3WildSpins, 5, 5 * 450},
                          Case{M::PlusOneXSpins, 8, 150 * 44}}) {
        SCOPED_TRACE(c.kind);
        TestDinosaurs machine(nullptr, 0);
        machine.Ready(1000, 20, 1, 1);
        machine.denomination = 25;
        for (int spin = 0; spin < 25; ++spin)
            machine.scriptedStops.push_back(TrikeThree);
        Trigger(machine, c.kind);
        bool started = false;
        int32_t triggersSeen = 0;
        const auto watch = [&] {
            started |= machine.freeSpinsRunning != 0;
            triggersSeen += started && machine.spinState == SpinState::FeaturePending;
        };
        EXPECT_EQ(PlayToClose(machine, watch), c.spins);
        EXPECT_EQ(triggersSeen, 0);
        // The close found the trigger again and discarded it: the base game goes on.
        EXPECT_EQ(machine.freeSpinsTriggered, 0);
        EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], c.total);
        EXPECT_EQ(machine.spinWin, c.total + TriggerPays);
        EXPECT_EQ(machine.reelStrips[2][9], M::Special);
        EXPECT_TRUE(machine.doubleWinActive);
        const SlotStatisticsBlock& block = machine.sessionStats[0];
        for (int32_t kind = 0; kind < 3; ++kind) {
            const int32_t group = int{StatisticsWord::FeatureGroupA} + 6 * kind;
            const bool played = kind == c.kind;
            EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], played ? 1u : 0u) << kind;
            EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), played ? int64_t{c.total} * 25 : 0)
                << kind;
            EXPECT_EQ(block.Get64(group + FeatureGroupWord::Largest), played ? int64_t{c.total} * 25 : 0)
                << kind;
            EXPECT_EQ(machine.sessionStats[1].words[group + FeatureGroupWord::Rounds], 0u);
        }
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinWin == 0; }, 120000));
        EXPECT_EQ(machine.creditMeter, 1000 + c.total + TriggerPays);
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    }
}

// The developer's forced outcomes from the SPIN button to the last credit counted: a feature for each
// of the first three, a doubled spin for the fourth; the meter ends with the bet gone and the win in.
TEST_F(DinosaursFeature, EachForcedOutcomePlaysThroughFromTheSpinButton) {
    TestDinosaurs machine(nullptr, 0);
    machine.Ready(5000, 20, 1);
    for (int32_t outcome : {0, 1, 2, 3}) {
        SCOPED_TRACE(outcome);
        machine.ClearSpinResults();
        machine.spinState = SpinState::Idle;
        machine.forceFeature = 1;
        machine.forcedOutcome = outcome;
        const int32_t meter = machine.creditMeter;
        machine.Spin();
        bool played = false;
        ASSERT_TRUE(RunFrames(
            machine,
            [&] {
                played |= machine.freeSpinsRunning != 0;
                return machine.spinState == SpinState::ShowWins && !machine.freeSpinsRunning &&
                       machine.spinWin == 0 && (played || outcome == 3);
            },
            1500000));
        EXPECT_EQ(played, outcome < 3);
        EXPECT_EQ(machine.forceFeature, 0);
        EXPECT_TRUE(machine.doubleWinActive);
        EXPECT_EQ(machine.reelWindow[2][1], M::Special);
        EXPECT_EQ(machine.creditMeter, meter - 20 + machine.lastWin);
    }
    int32_t rounds = 0;
    for (int32_t kind = 0; kind < 3; ++kind)
        rounds += static_cast<int32_t>(machine.sessionStats[1].words[int{StatisticsWord::FeatureGroupA} +
                                                                     6 * kind + FeatureGroupWord::Rounds]);
    EXPECT_EQ(rounds, 3);
}

TEST_F(DinosaursFeature, ARoundThatWinsNothingPaysTheTriggeringSpinAlone) {
    TestDinosaurs machine(nullptr, 0);
    machine.Ready();
    for (int spin = 0; spin < 10; ++spin)
        machine.scriptedStops.push_back(Nothing);
    Trigger(machine, M::Reel3WildSpins);
    EXPECT_EQ(PlayToClose(machine), 5);
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], 0);
    EXPECT_EQ(machine.lastWin, TriggerPays);
    // The round's empty total is never on show.
    EXPECT_FALSE(machine.IsWinOnShow(machine.freeSpinLineIndex));
    const SlotStatisticsBlock& block = machine.sessionStats[1];
    EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Rounds], 1u);
}

} // namespace
