// The free spins of "Rezeda Varuza" on the manual clock, their stops scripted: pays at the multiplier,
// the glyph bonus that raises it and pays the spin again once, a Bonus line that adds its spins once,
// the round's end with its glyph and statistics, and the next base spin back at 2.
#include <numeric>

#include "casino/ListBoxClass.h"
#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "tests/machines/RezedaVaruza/RezedaVaruzaFixture.h"

namespace {

using M = RezedaVaruzaSlotGameClass;
using Stops = std::array<int32_t, ReelCount>;

// RealWorld: a Bonus line of three on payline 5 and nothing else.
constexpr Stops TriggerStops = {3, 4, 5, 0, 0};
// Free-spin reels: two Totem threes (lines 6 and 10, 15 each) beside two Scatters, no Bonus.
constexpr Stops TotemStops = {60, 60, 50, 19, 29};
// Canoe four on line 16 (20) with two Bonus symbols in view (reels 4 and 5).
constexpr Stops CanoeAndTwoBonusStops = {59, 18, 57, 55, 56};
// A Bonus line of three on payline 5 (three Bonus symbols in view) and a Canoe two on line 16 (3).
constexpr Stops BonusLineStops = {54, 55, 56, 25, 35};

constexpr int32_t Denomination = 25;

class RezedaFreeSpins : public RezedaTest {
  protected:
    void SetUp() override {
        RezedaTest::SetUp();
        WriteAllSounds();
        machine.LoadSounds();
        machine.balanceMode = 0;
        machine.denomination = Denomination;
        machine.InitReelStrips();
        machine.creditMeter = 1000;
        machine.SetBet(20, 1);
    }

    // The triggering base spin, then the feature pause, up to the first free spin's start.
    void TriggerRound() {
        PlayBaseSpin(machine, TriggerStops);
        ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
        ASSERT_EQ(machine.freeSpinsLeft, 9);
        for (int frame = 0; frame < 400 && !machine.freeSpinsRunning; ++frame)
            Step(machine);
        ASSERT_TRUE(machine.freeSpinsRunning);
        ASSERT_EQ(machine.spinState, SpinState::Idle);
    }
    // The next free spin, on these stops, up to its wins on show (through the glyph bonus if any).
    void PlayFreeSpin(const Stops& stops) {
        machine.scriptedStops.push_back(stops);
        const int32_t spinsBefore = machine.freeSpinsLeft;
        for (int frame = 0; frame < 2000 && machine.freeSpinsLeft == spinsBefore; ++frame)
            Step(machine);
        ASSERT_EQ(machine.freeSpinsLeft, spinsBefore - 1);
        for (int frame = 0; frame < 3000 && machine.spinState != SpinState::ShowWins; ++frame)
            Step(machine);
        ASSERT_EQ(machine.spinState, SpinState::ShowWins);
    }
    // Counts the shown spin's win into the round's total.
    void CountUp() {
        for (int frame = 0; frame < 5000 && machine.freeSpinWin > 0; ++frame)
            Step(machine);
    }
    int32_t RoundTotal() const { return machine.lineWins[machine.freeSpinLineIndex]; }

    TestRezeda machine{nullptr, 0};
};

TEST_F(RezedaFreeSpins, TheTriggerShowsItsGlyphAndStartsTheRoundOnItsOwnReels) {
    PlayBaseSpin(machine, TriggerStops);
    ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_NE(machine.featureTriggerSample->Path().find("ISBonusSound.mp3"), std::string::npos);
    EXPECT_EQ(machine.lineSymbol[4], M::Bonus);
    EXPECT_EQ(machine.lastWin, 0);
    // Still the base strips until the pause is over.
    EXPECT_EQ(machine.reelStrips[0][3], M::Bonus);
    for (int frame = 0; frame < 400 && !machine.freeSpinsRunning; ++frame)
        Step(machine);
    ASSERT_TRUE(machine.freeSpinsRunning);
    EXPECT_EQ(machine.reelStrips[0][3], 6);
    EXPECT_EQ(machine.reelStrips[0][54], M::Bonus);
    EXPECT_TRUE(machine.freeSpinMusic->IsPlaying());
    EXPECT_EQ(machine.roundClosing, 0);
    EXPECT_EQ(machine.multiplier, 2);
}

TEST_F(RezedaFreeSpins, AFreeSpinWithoutBonusPaysAtTheMultiplier) {
    TriggerRound();
    PlayFreeSpin(TotemStops);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.lineWins[5], 30);
    EXPECT_EQ(machine.lineWins[9], 30);
    EXPECT_EQ(machine.freeSpinWin, 60);
    EXPECT_EQ(machine.lastWin, 60);
    EXPECT_EQ(machine.multiplier, 2);
    CountUp();
    EXPECT_EQ(RoundTotal(), 60);
    EXPECT_EQ(machine.creditMeter, 980); // the round's wins reach the meter only at its end
}

// Two Bonus symbols raise the multiplier from 2 to 4 during the glyph; the spin is then paid once, at 4.
TEST_F(RezedaFreeSpins, TheGlyphBonusRaisesTheMultiplierAndPaysTheSpinOnce) {
    TriggerRound();
    machine.scriptedStops.push_back(CanoeAndTwoBonusStops);
    for (int frame = 0; frame < 3000 && machine.spinState != M::GlyphBonusState; ++frame)
        Step(machine);
    ASSERT_EQ(machine.spinState, M::GlyphBonusState);
    // The first evaluation, at 2, waits in the pending win; the trigger sound is the glyph's.
    EXPECT_EQ(machine.freeSpinWin, 40);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 2);
    EXPECT_EQ(machine.featureStartDelay, 0);
    EXPECT_NE(machine.featureTriggerSample->Path().find("ISInBonusAnim.mp3"), std::string::npos);
    EXPECT_EQ(machine.starFrame, 0);

    // The multiplier rises once, as the stars pass frame 9. Leaving pays the spin as shown at 2, and
    // at 4 from the rise on.
    EXPECT_EQ(PendingWinOwed(machine), 40);
    int32_t risesAt = -1;
    for (int frame = 0; frame < 1000 && machine.spinState == M::GlyphBonusState; ++frame) {
        Step(machine);
        if (risesAt < 0 && machine.multiplier != 2) risesAt = machine.starFrame;
        EXPECT_EQ(PendingWinOwed(machine), risesAt < 0 ? 40 : 80) << frame;
    }
    EXPECT_EQ(risesAt, 10);
    ASSERT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.multiplier, 4);
    EXPECT_EQ(machine.lineWins[15], 80);
    EXPECT_EQ(machine.freeSpinWin, 80);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 2);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.freeSpinsLeft, 8);
    CountUp();
    EXPECT_EQ(RoundTotal(), 80);
}

TEST_F(RezedaFreeSpins, ABonusLineInTheGlyphSpinAddsItsSpinsOnce) {
    TriggerRound();
    machine.multiplier = 3;
    PlayFreeSpin(BonusLineStops);
    // Three Bonus symbols: 3 + 3; the line's count stands for the spins it added.
    EXPECT_EQ(machine.multiplier, 6);
    EXPECT_EQ(machine.freeSpinsLeft, 8 + 3);
    EXPECT_EQ(machine.lineSymbol[4], M::Bonus);
    EXPECT_EQ(machine.lineWins[4], 3);
    EXPECT_EQ(machine.lineWins[15], 3 * 6);
    EXPECT_EQ(machine.freeSpinWin, 3 * 6);
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    CountUp();
    EXPECT_EQ(RoundTotal(), 18);
}

TEST_F(RezedaFreeSpins, AWholeRoundIsRecordedAndTheNextSpinIsBackAtTwo) {
    TriggerRound();
    // 60 at 2; 80 after the glyph raised the multiplier to 4; 3 x 7 after three more Bonus symbols;
    // then Totem spins at 7 until the spins added by the Bonus line are played too.
    std::vector<Stops> stops = {TotemStops, CanoeAndTwoBonusStops, BonusLineStops};
    for (int spin = 0; spin < 9; ++spin)
        stops.push_back(TotemStops);
    int32_t played = 0;
    int32_t expectedTotal = 0;
    const int32_t pays[3] = {60, 80, 21};
    for (const Stops& s : stops) {
        PlayFreeSpin(s);
        expectedTotal += played < 3 ? pays[played] : 210;
        ++played;
        CountUp();
        if (!machine.freeSpinsRunning) break;
        EXPECT_EQ(RoundTotal(), expectedTotal) << played;
    }
    EXPECT_EQ(played, 12);
    EXPECT_EQ(machine.freeSpinsLeft, 0);
    EXPECT_EQ(machine.multiplier, 7);
    EXPECT_EQ(machine.roundClosing, 1);
    EXPECT_EQ(expectedTotal, 60 + 80 + 21 + 9 * 210);

    // The round closes: the triggering window comes back with the round's total on its Bonus line.
    for (int frame = 0; frame < 2000 && machine.freeSpinsRunning; ++frame)
        Step(machine);
    ASSERT_FALSE(machine.freeSpinsRunning);
    EXPECT_EQ(machine.roundClosing, 0);
    EXPECT_EQ(machine.reelWindow[0][2], M::Bonus);
    EXPECT_EQ(machine.reelStrips[0][3], M::Bonus);
    EXPECT_EQ(machine.lineSymbol[4], M::Bonus);
    EXPECT_EQ(machine.lineWins[4], expectedTotal);
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);

    const SlotStatisticsBlock& block = machine.sessionStats[1];
    EXPECT_EQ(block.words[18], 7u);
    EXPECT_EQ(block.words[19], 1u);
    EXPECT_EQ(block.Get64(20), int64_t{expectedTotal} * Denomination);
    EXPECT_EQ(block.Get64(22), int64_t{expectedTotal} * Denomination);

    // The round's win reaches the meter once.
    for (int frame = 0; frame < 20000 && machine.spinWin > 0; ++frame)
        Step(machine);
    EXPECT_EQ(machine.creditMeter, 980 + expectedTotal);

    // The next base spin plays at 2 again.
    machine.CollectWin(false);
    ASSERT_EQ(machine.spinState, SpinState::Idle);
    PlayBaseSpin(machine, {0, 0, 0, 0, 0});
    EXPECT_EQ(machine.multiplier, 2);
}

TEST_F(RezedaFreeSpins, GlyphFlickerAndFade) {
    TriggerRound();
    machine.spinState = SpinState::FeaturePending;
    machine.inGameBonusTriggered = 1;
    machine.StartInGameBonus();
    ASSERT_EQ(machine.spinState, M::GlyphBonusState);
    EXPECT_EQ(machine.glyphFadeDirection, 1);
    EXPECT_EQ(machine.glyphAlphaPercent, 0);
    // With a flicker interval of 500 ms the glyph keeps one direction for half a second.
    machine.flickerInterval = 500;
    SeedRandom(7);
    int32_t low = 1000;
    int32_t high = -1000;
    int32_t turns = 0;
    int32_t direction = machine.glyphFadeDirection;
    uint32_t elapsed = 0;
    while (elapsed < 4000) {
        Step(machine, 7);
        elapsed += 7;
        if (machine.glyphFadeDirection != direction) {
            ++turns;
            direction = machine.glyphFadeDirection;
            if (turns == 1) {
                EXPECT_GT(elapsed, 500u);
            }
        }
        if (elapsed > 300) {
            low = std::min(low, machine.glyphAlphaPercent);
            high = std::max(high, machine.glyphAlphaPercent);
        }
        EXPECT_EQ(machine.glyphAlpha, machine.glyphAlphaPercent * 255 / 100);
    }
    EXPECT_GE(low, 25);
    EXPECT_LE(high, 145);
    EXPECT_GT(turns, 0);
    // After four seconds it fades out in steps of 15 % every 21 ms, then the spin is evaluated again.
    for (int frame = 0; frame < 200 && machine.spinState == M::GlyphBonusState; ++frame) {
        Step(machine, 21);
        if (machine.spinState == M::GlyphBonusState) {
            EXPECT_EQ(machine.glyphFadeDirection, 0);
        }
    }
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_LT(machine.glyphAlphaPercent, -49);
    // Clicks do nothing in it.
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
}

TEST_F(RezedaFreeSpins, TheRoundEndStartsOnceAndFadesItsGlyph) {
    TriggerRound();
    machine.freeSpinsLeft = 0;
    machine.glyphIndex = 5; // drawn anew at the end
    machine.OnFreeSpinsExhausted();
    EXPECT_EQ(machine.roundClosing, 1);
    EXPECT_TRUE(machine.endBonusSample->IsPlaying());
    EXPECT_GE(machine.glyphIndex, 0);
    EXPECT_LE(machine.glyphIndex, 2);
    EXPECT_EQ(machine.glyphFadeDirection, 1);
    // Asked again while it closes: nothing starts anew.
    machine.glyphFadeDirection = 0;
    machine.OnFreeSpinsExhausted();
    EXPECT_EQ(machine.glyphFadeDirection, 0);
    machine.glyphFadeDirection = 1;

    struct Case {
        int32_t ms;
        int32_t alpha;
        int32_t direction;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{500, 100, 1}, Case{1275, 255, 0}, Case{1280, 254, 0},
                          Case{1500, 210, 0}, Case{3000, 0, 0}}) {
        machine.DrawReelFaded(ReelCount - 1, c.ms);
        EXPECT_EQ(machine.glyphAlphaPercent, c.alpha) << c.ms;
        EXPECT_EQ(machine.glyphFadeDirection, c.direction) << c.ms;
    }
    // Fading out, a time before the fade-in's end wraps: the glyph stays out.
    machine.DrawReelFaded(ReelCount - 1, 1000);
    EXPECT_EQ(machine.glyphAlphaPercent, 0);
    machine.StopFreeSpinMusic();
    EXPECT_EQ(machine.roundClosing, 0);
}

TEST_F(RezedaFreeSpins, StatisticsPanelShowsTheGroupWithTheMultiplier) {
    machine.sessionStats[1].words[18] = 9;
    machine.sessionStats[1].words[19] = 2;
    machine.sessionStats[1].Set64(20, 1'000);
    machine.sessionStats[1].Set64(22, 1'500);
    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    machine.FillStatisticsPanel(&list, nullptr);
    ASSERT_EQ(list.RowCount(), 28);
    const std::pair<const char*, const char*> rows[] = {
        {"", ""},
        {"Number of Free Spin Rounds:", "2"},
        {"Average Free Spins Win:", "$7.50"},
        {"Largest Free Spins Win:", "$10"},
        {"Total Free Spin Winnings:", "$15"},
        {"Largest Free Spins Multiplier :", "9"},
    };
    for (int row = 0; row < 6; ++row) {
        EXPECT_STREQ(list.Cell(22 + row, 0).text, rows[row].first) << row;
        EXPECT_STREQ(list.Cell(22 + row, 1).text, rows[row].second) << row;
    }
}

} // namespace
