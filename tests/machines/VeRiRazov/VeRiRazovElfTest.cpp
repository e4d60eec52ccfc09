// "Ve Ri Razov"'s Elf bonus on a scripted generator and the manual clock: every outcome with and
// without the card reaches its result and pays, at short and long frames alike; the blink and the
// spread before it; the chorus line kept to the reel window; and a scripted player over the forced
// outcomes whose money adds up.
#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "casino/GameManager.h"
#include "media/RandomGenerator.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/VeRiRazov/VeRiRazovBonusFixture.h"
#include "tests/support/ChallengeTrackers.h"
#include "tests/support/PlainPicture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = VeRiRazovSlotGameClass;
using namespace VeRiRazov;

// By outcome r: the x at which the chorus line turns, and the award x the total bet.
constexpr int32_t ElfStops[5] = {-489, -360, -231, -102, 27};
constexpr int32_t ElfAwards[5] = {3, 5, 7, 9, 11};

class VeRiRazovElf : public VeRiRazovBonusTest {
  protected:
    // The widths the line's timing depends on: the chorus 690, the card 60 (one row each keeps the
    // thousands of drawn frames quick).
    static void GivePictures(TestVeRiRazov& machine) {
        for (Owned<ZandorSurface>& frame : machine.chorusFrames)
            frame = SolidPicture(690, 1, 0, 0, 200);
        machine.elfCardPicture = SolidPicture(60, 1, 200, 200, 0);
        for (Owned<ZandorSurface>& picture : machine.multiplierPictures)
            picture = SolidPicture(40, 1, 200, 0, 0);
    }
    static void PutElfOnReel1(TestVeRiRazov& machine, int32_t row) {
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}};
        window[0][row] = M::Elf;
        machine.SetWindow(window);
    }
};

// Every outcome r pays ElfAwards[r] x the bet, times the card's multiplier when it shows, into the
// in-game bonus line, with frames of 16 ms and of 200 ms: the line moves by its speed whatever the
// frame rate (whole pixels per frame would never move it at 16 ms).
TEST_F(VeRiRazovElf, EveryOutcomeReachesItsResultAndPays) {
    WriteMachineSoundFile("HHDBonusGame/HHDElfCheer.mp3", 0.1);
    for (int tune = 1; tune <= 3; ++tune)
        WriteMachineSoundFile("HHDBonusGame/HHDElves" + std::to_string(tune) + ".mp3", 60.0);
    delete manager->challengeTracker;
    auto* tracker = new ChallengeReportTracker;
    manager->challengeTracker = tracker;
    SetChallengeActive(true);
    struct Card {
        bool shown;
        uint32_t m; // the multiplier's draw
        int32_t multiplier;
    };
    const Card cards[] = {{false, 0, 1}, {true, 0, 4},  {true, 24, 4}, {true, 25, 3},
                          {true, 61, 3}, {true, 62, 2}, {true, 99, 2}};
    for (uint32_t frameMs : {16u, 200u})
        for (const Card& card : cards)
            for (uint32_t r = 0; r < ReelCount; ++r) {
                // Every r without the card and with one card at each frame length; the rest of the card's
                // table on the middle outcome.
                if (card.shown && card.m != (frameMs == 16 ? 0u : 99u) && r != 2) continue;
                SCOPED_TRACE(testing::Message() << "frame " << frameMs << " card " << card.shown << " m "
                                                << card.m << " r " << r);
                TestVeRiRazov machine(nullptr, 0);
                machine.LoadSounds();
                GivePictures(machine);
                PutElfOnReel1(machine, 1);
                tracker->reports.clear();
                Start(machine, M::ElfBonusKind, 0);
                EXPECT_EQ(machine.spinState, M::ElfBonus);
                if (card.shown)
                    SeedSoNextDrawsAre({[](uint32_t v) { return v % 100 >= 75; },
                                        [&](uint32_t v) { return v % 100 == card.m; },
                                        [&](uint32_t v) { return v % 5 == r; }});
                else
                    SeedSoNextDrawsAre(
                        {[](uint32_t v) { return v % 100 < 75; }, [&](uint32_t v) { return v % 5 == r; }});
                int cheers = 0;
                bool cheering = false;
                bool sawResult = false;
                int frames = 0;
                while (machine.spinState == M::ElfBonus && frames < 40000) {
                    Frame(frameMs);
                    machine.Draw(0);
                    ++frames;
                    sawResult = sawResult || machine.elfResultPhase;
                    const bool now = machine.elfCheerSample->IsPlaying();
                    if (now && !cheering) ++cheers;
                    cheering = now;
                }
                ASSERT_EQ(machine.spinState, SpinState::ShowWins);
                EXPECT_TRUE(sawResult);
                EXPECT_EQ(machine.elfCardShown, card.shown ? 1 : 0);
                const int32_t award = ElfAwards[r] * TotalBet * card.multiplier;
                EXPECT_EQ(machine.elfAward, award);
                EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], award);
                EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 0);
                EXPECT_EQ(machine.spinWin, award);
                EXPECT_EQ(machine.lastWin, award);
                EXPECT_EQ(machine.inGameBonusTriggered, 0);
                EXPECT_EQ(cheers, 1);
                for (const Owned<ZandorSample>& tune : machine.elvesTunes)
                    EXPECT_FALSE(tune->IsPlaying());
                EXPECT_EQ(std::count_if(tracker->reports.begin(), tracker->reports.end(),
                                        [](const auto& report) { return report.first == 2; }),
                          0);
                EXPECT_EQ(machine.CurrentSessionBlock().words[18 + 6 * M::ElfBonusKind], 1u);
            }
}

// The blink rises to 20 and falls; at the falling frame 9 the copies start to spread, and 2000 ms
// later the chorus line comes in from the left of the window, the card ahead of it.
TEST_F(VeRiRazovElf, BlinkThenSpreadThenTheLine) {
    TestVeRiRazov machine(nullptr, 0);
    GivePictures(machine);
    PutElfOnReel1(machine, 2);
    Start(machine, M::ElfBonusKind, 0);
    int steps = 0;
    while (!machine.elfSpreadPhase && steps < 100) {
        Step(machine, 68);
        ++steps;
    }
    // 20 up, one at the top, then twelve down from 20 to the step that starts at 9.
    EXPECT_EQ(steps, 33);
    EXPECT_EQ(machine.elfBlinkRising, 0);
    EXPECT_EQ(machine.elfBlinkPhase, 1);
    SeedSoNextDrawsAre({[](uint32_t v) { return v % 100 >= 75; }, [](uint32_t v) { return v % 100 < 25; },
                        [](uint32_t v) { return v % 5 == 4; }});
    Step(machine, 1999);
    EXPECT_EQ(machine.chorusPhase, 0);
    Step(machine, 1);
    EXPECT_EQ(machine.chorusPhase, 1);
    EXPECT_EQ(machine.elfSpreadPhase, 0);
    EXPECT_EQ(machine.chorusX, 85.0f - 60.0f - 690.0f);
    EXPECT_EQ(machine.chorusTarget, ElfStops[4]);
    EXPECT_EQ(machine.elfMultiplier, 4);
    // 40 pixels a second going out.
    Step(machine, 16);
    Step(machine, 16);
    EXPECT_FLOAT_EQ(machine.chorusX, 85.0f - 60.0f - 690.0f + 2 * 4.0f * 16.0f / 100.0f);
}

// The line is seen only inside the reel window, x 85 to 717, and at most its first 690 columns.
TEST_F(VeRiRazovElf, TheChorusLineIsClippedToTheWindow) {
    TestVeRiRazov machine(nullptr, 0);
    PutElfOnReel1(machine, 0);
    for (Owned<ZandorSurface>& frame : machine.chorusFrames)
        frame = SolidPicture(700, 104, 0, 0, 200);
    const uint32_t blue = MakePixelFormat32().Pack(0, 0, 200);
    const int32_t y = machine.cellPositions[0].y + 50;
    struct Case {
        float chorusX;
        int32_t firstLit, lastLit; // -1: nothing
    };
    const Case cases[] = {
        {-400.0f, 85, 289}, {50.0f, 85, 717 - 1}, {85.0f, 85, 716}, {-700.0f, -1, -1}, {600.0f, 600, 716}};
    for (const Case& c : cases) {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
        machine.chorusX = c.chorusX;
        machine.elfCardShown = 0;
        machine.DrawChorusLine(0);
        int first = -1, last = -1;
        for (int x = 0; x < 800; ++x)
            if (platform.PixelAt(x, y) == blue) {
                if (first < 0) first = x;
                last = x;
            }
        EXPECT_EQ(first, c.firstLit) << c.chorusX;
        EXPECT_EQ(last, c.lastLit) << c.chorusX;
    }
}

// A scripted player on the kit's driver: every spin forced, the outcomes cycling through the three
// pick bonuses and the Elf, clicks on random places of the screen and on random cells and buttons.
// Every credit bet and won is on the meter once the spins have settled.
TEST_F(VeRiRazovElf, AScriptedPlayerOverTheForcedOutcomesKeepsTheMoney) {
    TestVeRiRazov machine(nullptr, 0);
    machine.creditMeter = 10000;
    machine.SetBet(9, 2);
    std::minstd_rand player(73);
    int64_t bets = 0;
    int64_t wins = 0;
    int32_t kinds[4] = {};
    for (int spin = 0; spin < 12; ++spin) {
        if (machine.spinState == SpinState::ShowWins) machine.CollectWin(false);
        ASSERT_EQ(machine.spinState, SpinState::Idle);
        machine.forceFeature = 1;
        const int32_t before = machine.creditMeter;
        machine.Spin();
        ASSERT_EQ(machine.spinState, SpinState::LeverPull);
        bets += before - machine.creditMeter;
        int frames = 0;
        while (machine.spinState != SpinState::ShowWins && frames < 200000) {
            Frame(16);
            machine.Draw(0);
            ++frames;
            if (!machine.IsInBonusState() || player() % 8 != 0) continue;
            const int32_t cell = static_cast<int32_t>(player() % 15);
            const HitRect& rect = machine.cellRects[cell];
            switch (player() % 3) {
            case 0:
                machine.HandleBonusGameClick(static_cast<int32_t>(player() % 800),
                                             static_cast<int32_t>(player() % 600));
                break;
            case 1:
                machine.HandleBonusGameClick(rect.x + 50, rect.y + 20);
                break;
            default:
                machine.HandleBonusGameClick(rect.x + 50, rect.y + 60);
                break;
            }
        }
        ASSERT_EQ(machine.spinState, SpinState::ShowWins) << spin;
        ASSERT_GE(machine.bonusKind, 0);
        ++kinds[machine.bonusKind];
        wins += machine.lastWin;
        EXPECT_GT(machine.lineWins[machine.bonusKind == M::ElfBonusKind ? machine.inGameBonusLineIndex
                                                                        : machine.bonusLineIndex],
                  0);
        while (machine.spinWin > 0 && frames < 400000) {
            Frame(16);
            machine.Draw(0);
            ++frames;
        }
        EXPECT_EQ(machine.creditMeter, 10000 - bets + wins) << spin;
    }
    for (int32_t kind = 0; kind < 4; ++kind)
        EXPECT_EQ(kinds[kind], 3) << kind;
}

} // namespace
