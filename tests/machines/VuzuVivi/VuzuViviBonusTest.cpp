// The coffee pick and bonus spins of "Vuzu Vivi" on the manual clock: the trigger's bet, the cups and
// their values, the multiplier schedule, a spin's pay and spin symbols, the results display and banking,
// whole bonus games with their payment, statistics and the base reels coming back, leaving, and money
// over several bonus games played by a scripted player.
#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "tests/machines/VuzuVivi/VuzuViviFixture.h"
#include "tests/support/PlainPicture.h"
#include "tests/support/SoundFixtures.h"

namespace {

using M = VuzuViviSlotGameClass;
using Stops = std::array<int32_t, ReelCount>;

// The coffee symbol of each cup: iced coffee, espresso, cappi, coffee, mocha.
constexpr int32_t CupCoffee[5] = {5, 3, 1, 2, 7};

class VuzuViviBonus : public VuzuViviTest {
  protected:
    // The developer stops put the Bonus on reels 1 to 3; the spin is played to its end.
    void PlayForcedSpin(TestVuzuVivi& machine) {
        machine.forceFeature = 1;
        machine.forcedOutcome = 0;
        PlaySpin(machine);
    }
    // A forced trigger at a total bet of 100, then the engine's pause: the pick is on.
    void StartBonus(TestVuzuVivi& machine) {
        PlayForcedSpin(machine);
        ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
        ASSERT_TRUE(RunUntil(machine, M::PickState, 3100));
    }
    static void ClickCup(TestVuzuVivi& machine, int32_t cup) {
        const HitRect& r = VuzuVivi::CupRects[cup];
        machine.HandleMouseDown(r.x + r.width / 2, r.y + r.height / 2, nullptr, nullptr);
    }
    void WriteSound(const char* name, double seconds = 2.0) {
        root.WriteFile(std::string("Sounds/SlotGames/VuzuVivi/") + name, SoundFixtures::SteadyWav(seconds));
    }
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    // The red of a screen pixel; the test pictures tell themselves apart by it.
    int32_t RedAt(int x, int y) const { return static_cast<int32_t>((platform.PixelAt(x, y) >> 16) & 0xFF); }
};

// The window a bonus spin shows: Mocha, Espresso and Coffee on every reel at stop 10.
constexpr Stops PlainStops{10, 10, 10, 10, 10};

TEST_F(VuzuViviBonus, OnlyATotalBetOfExactly100StartsTheCoffeePick) {
    WriteSound("JJBonus3.mp3", 5.0);
    struct Case {
        int32_t lines, bet;
        bool starts;
    };
    for (const Case& c : {Case{20, 5, true}, Case{19, 5, false}, Case{20, 4, false}}) {
        SCOPED_TRACE(c.lines * c.bet);
        auto machine = MakeMachine(c.lines, c.bet);
        machine->LoadSounds();
        PlayForcedSpin(*machine);
        EXPECT_EQ(machine->spinState, c.starts ? SpinState::FeaturePending : SpinState::ShowWins);
        EXPECT_EQ(machine->bonusTriggered, c.starts ? 1 : 0);
        // The Bonus on reels 1 to 3 sounds whatever the bet.
        ASSERT_TRUE(machine->anticipationSamples[2]);
        EXPECT_TRUE(machine->anticipationSamples[2]->IsPlaying());
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine->winCells[reel][2], c.starts && reel < 3 ? 1 : 0) << reel;
    }
}

TEST_F(VuzuViviBonus, StartDealsTheCupValuesAfreshAndKeepsTheBaseReelsAside) {
    WriteSound("JJBonusRound.mp3", 10.0);
    std::set<std::vector<int32_t>> deals;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        auto machine = MakeMachine();
        machine->LoadSounds();
        StartBonus(*machine);
        std::vector<int32_t> values(std::begin(machine->cupValues), std::end(machine->cupValues));
        EXPECT_EQ(std::multiset<int32_t>(values.begin(), values.end()),
                  (std::multiset<int32_t>{10, 20, 30, 40, 50}));
        deals.insert(values);
        EXPECT_EQ(machine->bonusSpinsLeft, 2);
        EXPECT_EQ(machine->bonusMultiplier, 1);
        EXPECT_EQ(machine->bonusTotal, 0);
        EXPECT_EQ(machine->bonusGameRunning, 1);
        ASSERT_TRUE(machine->bonusMusic);
        EXPECT_TRUE(machine->bonusMusic->IsPlaying());
        EXPECT_TRUE(std::equal(&machine->reelStrips[0][0],
                               &machine->reelStrips[0][0] + ReelCount * StripLength,
                               &VuzuVivi::BonusStrips[0][0]));
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                EXPECT_EQ(machine->bonusWindow[reel][row], machine->reelWindow[reel][row]);
                EXPECT_EQ(machine->savedReelWindow[reel][row], machine->reelWindow[reel][row]);
                EXPECT_EQ(machine->savedReelPositions[reel][row], machine->reelPositions[reel][row]);
            }
    }
    EXPECT_GT(deals.size(), 1u);
}

TEST_F(VuzuViviBonus, MultiplierGrowsWithTheSpinsPlayed) {
    for (const auto& [spin, multiplier] :
         {std::pair{1, 1}, std::pair{4, 1}, std::pair{5, 2}, std::pair{9, 2}, std::pair{10, 3},
          std::pair{15, 4}, std::pair{20, 5}, std::pair{25, 6}, std::pair{29, 6}, std::pair{30, 7},
          std::pair{34, 7}, std::pair{35, 10}, std::pair{60, 10}})
        EXPECT_EQ(M::MultiplierForSpin(spin), multiplier) << "spin " << spin;
}

TEST_F(VuzuViviBonus, CupsAreHitInsideTheirEdgesOnly) {
    for (const auto& [x, y, cup] :
         {std::tuple{98, 117, 0}, std::tuple{214, 221, 0}, std::tuple{215, 150, -1}, std::tuple{97, 150, -1},
          std::tuple{220, 117, 1}, std::tuple{336, 150, 1}, std::tuple{341, 150, 2}, std::tuple{578, 221, 3},
          std::tuple{700, 221, 4}, std::tuple{701, 221, -1}, std::tuple{300, 116, -1},
          std::tuple{300, 222, -1}})
        EXPECT_EQ(M::CupAt(x, y), cup) << x << "," << y;

    // Only a cup takes the pick; the pick plays on from there.
    auto machine = MakeMachine();
    StartBonus(*machine);
    machine->HandleMouseDown(215, 150, nullptr, nullptr);
    EXPECT_EQ(machine->spinState, M::PickState);
    machine->HandleMouseDown(700, 221, nullptr, nullptr);
    EXPECT_EQ(machine->spinState, M::RevealState);
    EXPECT_EQ(machine->pickedCup, 4);
    // The reveal blinks every 400 ms and hands over to the lever after 3000 ms.
    Step(*machine, 401);
    EXPECT_EQ(machine->blinkOn, 0);
    Step(*machine, 401);
    EXPECT_EQ(machine->blinkOn, 1);
    Step(*machine, 2190);
    EXPECT_EQ(machine->spinState, M::RevealState);
    Step(*machine, 10);
    EXPECT_EQ(machine->spinState, M::LeverState);
}

TEST_F(VuzuViviBonus, ASpinPaysThePickedCoffeeTimesTheMultiplierAndCountsSpinSymbols) {
    // Cup 3 stands for Coffee (2); cup 0 for Iced coffee (5).
    struct Case {
        int32_t window[ReelCount][RowCount];
        int32_t cup, multiplier;
        int32_t pay, spinSymbols, marked;
    };
    const Case cases[] = {
        {{{7, 3, 2}, {7, 3, 2}, {7, 3, 2}, {7, 3, 2}, {7, 3, 2}}, 3, 1, 150, 0, 5},
        {{{3, 2, 6}, {1, 7, 6}, {2, 2, 5}, {7, 3, 2}, {1, 7, 1}}, 3, 2, 240, 2, 6},
        {{{5, 5, 5}, {5, 6, 5}, {1, 1, 1}, {7, 7, 7}, {3, 3, 3}}, 0, 10, 500, 1, 6},
        {{{1, 7, 3}, {1, 7, 3}, {1, 7, 3}, {1, 7, 3}, {1, 7, 3}}, 3, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pay);
        auto machine = MakeMachine();
        const int32_t values[VuzuVivi::CupCount] = {10, 20, 40, 30, 50};
        std::copy(std::begin(values), std::end(values), machine->cupValues);
        machine->pickedCup = c.cup;
        machine->bonusMultiplier = c.multiplier;
        machine->bonusSpinsLeft = 0;
        std::copy(&c.window[0][0], &c.window[0][0] + ReelCount * RowCount, &machine->bonusWindow[0][0]);
        machine->EvaluateBonusSpin();
        EXPECT_EQ(machine->spinCoffeePay, c.pay);
        EXPECT_EQ(machine->pendingBonusWin, c.pay);
        EXPECT_EQ(machine->spinSymbolCount, c.spinSymbols);
        EXPECT_EQ(machine->bonusSpinsLeft, c.spinSymbols);
        EXPECT_EQ(machine->winningCoffee, c.pay > 0 ? CupCoffee[c.cup] : 0);
        EXPECT_EQ(
            std::count(&machine->bonusMarks[0][0], &machine->bonusMarks[0][0] + ReelCount * RowCount, 1),
            c.marked);
    }
}

TEST_F(VuzuViviBonus, ResultsShowInTurnAndAClickBanksTheRest) {
    WriteSound("JJFreeSpin.mp3");
    WriteSound("JJCoffee.mp3");
    auto machine = MakeMachine();
    machine->LoadSounds();
    // A bonus spin's reels have stopped: 30 for each of four Coffees at 2X, and two spin symbols.
    const int32_t window[ReelCount][RowCount] = {{3, 2, 6}, {1, 7, 6}, {2, 2, 5}, {7, 3, 2}, {1, 7, 1}};
    std::copy(&window[0][0], &window[0][0] + ReelCount * RowCount, &machine->bonusWindow[0][0]);
    const int32_t values[VuzuVivi::CupCount] = {10, 20, 40, 30, 50};
    std::copy(std::begin(values), std::end(values), machine->cupValues);
    machine->pickedCup = 3;
    machine->bonusMultiplier = 2;
    machine->bonusSpinsLeft = 2;
    machine->bonusTriggered = 1;
    machine->bonusGameRunning = 1;
    machine->spinState = M::SpinningState;
    machine->eventTime = timeGetTime();
    machine->EvaluateBonusSpin();
    machine->EndSpin();
    ASSERT_EQ(machine->spinState, M::ResultsState);
    EXPECT_EQ(machine->bonusGameRunning, 1);
    EXPECT_TRUE(machine->winSample->Path().ends_with("JJCoffee.mp3"));
    EXPECT_TRUE(machine->winSample->IsPlaying());
    EXPECT_TRUE(machine->spinSymbolSample->IsPlaying());

    Step(*machine);
    EXPECT_EQ(machine->ResultsMessage(), "SYMBOLS PAID: 240");
    Step(*machine, 1551);
    EXPECT_EQ(machine->ResultsMessage(), "FREE SPINS: 2");
    EXPECT_EQ(machine->resultsSeen, 0);
    // Some of the 240 has been counted into the total; a click banks the rest at once.
    EXPECT_GT(machine->bonusTotal, 0);
    EXPECT_LT(machine->bonusTotal, 240);
    machine->HandleMouseDown(400, 150, nullptr, nullptr);
    EXPECT_EQ(machine->bonusTotal, 240);
    EXPECT_EQ(machine->pendingBonusWin, 0);
    // The next spin waits until more than 2000 ms have passed since the click.
    Step(*machine, 1000);
    Step(*machine, 1000);
    EXPECT_EQ(machine->spinState, M::ResultsState);
    Step(*machine, 1);
    ASSERT_EQ(machine->spinState, M::LeverState);
    // The spin is banked: one of the four spins left used, its marks and results gone.
    EXPECT_EQ(machine->bonusSpinsLeft, 3);
    EXPECT_EQ(machine->bonusTotal, 240);
    EXPECT_EQ(machine->spinCoffeePay, 0);
    EXPECT_EQ(machine->spinSymbolCount, 0);
    EXPECT_EQ(machine->shownLine, -1);
    EXPECT_EQ(std::count(&machine->bonusMarks[0][0], &machine->bonusMarks[0][0] + ReelCount * RowCount, 1),
              0);
}

TEST_F(VuzuViviBonus, ASpinWithoutResultsGoesOnTwoSecondsAfterThePick) {
    auto machine = MakeMachine();
    const int32_t window[ReelCount][RowCount] = {{1, 7, 3}, {1, 7, 3}, {1, 7, 3}, {1, 7, 3}, {1, 7, 3}};
    std::copy(&window[0][0], &window[0][0] + ReelCount * RowCount, &machine->bonusWindow[0][0]);
    machine->pickedCup = 3;
    machine->bonusSpinsLeft = 1;
    machine->bonusTriggered = 1;
    machine->spinState = M::SpinningState;
    machine->eventTime = timeGetTime();
    machine->EvaluateBonusSpin();
    machine->EndSpin();
    Step(*machine);
    EXPECT_EQ(machine->resultsSeen, 1);
    EXPECT_EQ(machine->ResultsMessage(), "");
    Step(*machine, 1990);
    EXPECT_EQ(machine->spinState, M::ResultsState);
    Step(*machine, 1);
    EXPECT_EQ(machine->spinState, M::LeverState);
    EXPECT_EQ(machine->bonusSpinsLeft, 0);
}

// A whole bonus game from the trigger on the scripted bonus stops, with Coffee (cup 3) worth 30: what
// each spin showed, the payment with the triggering spin, the statistics, the base reels back, and no
// leaving from the pick until the bonus has faded out.
TEST_F(VuzuViviBonus, WholeBonusGamesArePaidWithTheirSpin) {
    struct Seen {
        int32_t spinsLeft, multiplier, pay, spinSymbols;
        bool operator==(const Seen&) const = default;
    };
    struct Case {
        const char* name;
        std::vector<Stops> stops;
        std::vector<Seen> seen;
    };
    const Case cases[] = {
        {"no spin symbols: three spins",
         {PlainStops, PlainStops, PlainStops},
         {{2, 1, 150, 0}, {1, 1, 150, 0}, {0, 1, 150, 0}}},
        // Two spin symbols on the first spin make five; the fifth is the first at 2X, four Coffees of 30.
        {"two spin symbols: five spins",
         {{3, 14, 10, 10, 10}, PlainStops, PlainStops, PlainStops, {10, 10, 10, 10, 5}},
         {{4, 1, 120, 2}, {3, 1, 150, 0}, {2, 1, 150, 0}, {1, 1, 150, 0}, {0, 2, 240, 0}}},
    };
    WriteSound("JJBonusRound.mp3", 60.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto machine = MakeMachine();
        machine->LoadSounds();
        machine->denomination = 25;
        const int32_t startMeter = machine->creditMeter;
        StartBonus(*machine);
        const int32_t baseWin = machine->lastWin;
        int32_t baseWindow[ReelCount][RowCount];
        int32_t basePositions[ReelCount][RowCount];
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                baseWindow[reel][row] = machine->reelWindow[reel][row];
                basePositions[reel][row] = machine->reelPositions[reel][row];
            }
        EXPECT_FALSE(machine->CanLeave());

        const int32_t values[VuzuVivi::CupCount] = {10, 20, 40, 30, 50};
        std::copy(std::begin(values), std::end(values), machine->cupValues);
        // A spin's stops are drawn as the spin before it is banked and again as it starts: both draws
        // take the scripted stops.
        for (size_t i = 0; i < c.stops.size(); ++i)
            for (size_t times = 0; times < (i == 0 ? 1u : 2u); ++times)
                machine->scriptedStops.push_back(c.stops[i]);
        const int64_t owedAtStart = PendingWinOwed(*machine);
        ClickCup(*machine, 3);

        // Leaving pays the spins' pays as each spin shows them, once, before and after they join the
        // spin's win.
        std::vector<Seen> seen;
        int32_t shownPay = 0;
        int32_t previous = machine->spinState;
        for (int frame = 0; frame < 20000 && machine->spinState != SpinState::ShowWins; ++frame) {
            Step(*machine);
            const int32_t state = machine->spinState;
            if (state >= M::PickState) {
                EXPECT_FALSE(machine->CanLeave()) << "state " << state;
            }
            if (state == M::ResultsState && previous != M::ResultsState) {
                seen.push_back({machine->bonusSpinsLeft, machine->bonusMultiplier, machine->spinCoffeePay,
                                machine->spinSymbolCount});
                if (seen.size() <= c.seen.size()) shownPay += c.seen[seen.size() - 1].pay;
                EXPECT_EQ(PendingWinOwed(*machine), owedAtStart + shownPay) << "spin " << seen.size();
            }
            if (state == M::FadeState && previous != M::FadeState) {
                EXPECT_EQ(PendingWinOwed(*machine), owedAtStart + shownPay);
                // The base reels are back before the fade lays them over the bonus window.
                for (int32_t reel = 0; reel < ReelCount; ++reel)
                    for (int32_t row = 0; row < RowCount; ++row) {
                        EXPECT_EQ(machine->reelWindow[reel][row], baseWindow[reel][row]);
                        EXPECT_EQ(machine->reelPositions[reel][row], basePositions[reel][row]);
                    }
            }
            previous = state;
        }
        ASSERT_EQ(machine->spinState, SpinState::ShowWins);
        EXPECT_TRUE(machine->scriptedStops.empty());
        ASSERT_EQ(seen.size(), c.seen.size());
        int32_t total = 0;
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_TRUE(seen[i] == c.seen[i]) << "spin " << i + 1;
            total += c.seen[i].pay;
        }

        EXPECT_TRUE(machine->CanLeave());
        EXPECT_EQ(machine->bonusGameRunning, 0);
        EXPECT_EQ(machine->bonusTriggered, 0);
        EXPECT_FALSE(machine->bonusMusic->IsPlaying());
        EXPECT_EQ(machine->bonusTotal, total);
        EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], total);
        EXPECT_EQ(machine->lastWin, baseWin + total);
        EXPECT_EQ(machine->reelStrips[0][3], M::Bonus); // the base set again
        machine->CollectWin(false);
        EXPECT_EQ(machine->creditMeter, startMeter - 100 + baseWin + total);

        const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
        EXPECT_EQ(block.words[18], static_cast<uint32_t>(c.seen.size()));
        EXPECT_EQ(block.words[19], 1u);
        EXPECT_EQ(block.Get64(20), int64_t{total} * 25);
        EXPECT_EQ(block.Get64(22), int64_t{total} * 25);
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], 1u);
    }
}

// A player at a total bet of 100 with forced triggers, picking cups and clicking through the results at
// random, on the machine's own bonus stops: every credit won reaches the meter and the statistics.
TEST_F(VuzuViviBonus, ScriptedPlayerLosesAndMakesNothing) {
    auto machine = MakeMachine();
    machine->denomination = 5;
    std::minstd_rand player(75);
    const int32_t startMeter = machine->creditMeter;
    constexpr int32_t Games = 4;
    int64_t won = 0;
    int64_t bonusWon = 0;
    int32_t longest = 0;
    for (int32_t game = 0; game < Games; ++game) {
        SCOPED_TRACE(game);
        StartBonus(*machine);
        for (int frame = 0; frame < 60000 && machine->spinState != SpinState::ShowWins; ++frame) {
            // Each click in the results holds the next spin back another two seconds: a patient player.
            if (player() % (machine->spinState == M::PickState ? 20 : 300) == 0) {
                const int x = static_cast<int>(player() % 800);
                const int y = static_cast<int>(player() % 600);
                machine->HandleMouseDown(x, y, nullptr, nullptr);
            }
            if (machine->spinState == M::ResultsState) longest = std::max(longest, machine->bonusSpinsPlayed);
            Step(*machine, 16);
        }
        ASSERT_EQ(machine->spinState, SpinState::ShowWins);
        won += machine->lastWin;
        bonusWon += machine->lineWins[machine->bonusLineIndex];
        machine->CollectWin(false);
        EXPECT_EQ(machine->creditMeter, startMeter - 100 * (game + 1) + won);
        machine->ClearSpinResults();
        machine->spinState = SpinState::Idle;
    }
    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    EXPECT_EQ(block.words[19], static_cast<uint32_t>(Games));
    EXPECT_EQ(block.words[18], static_cast<uint32_t>(longest));
    EXPECT_EQ(block.Get64(22), bonusWon * 5);
    EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (won - 100 * Games) * 5);
}

TEST_F(VuzuViviBonus, BigPendingWinsPlayTheJinglesWhileItIsSilent) {
    WriteSound("JJJackpot.mp3");
    WriteSound("JJSmallJack.mp3");
    for (const auto& [pending, kind] :
         {std::pair{8000, 6}, std::pair{7999, 5}, std::pair{2500, 5}, std::pair{2499, 0}}) {
        SCOPED_TRACE(pending);
        auto machine = MakeMachine();
        machine->LoadSounds();
        machine->bonusTriggered = 1;
        machine->spinState = M::ResultsState;
        machine->winSoundChosen = 1;
        machine->pendingBonusWin = machine->spinCoffeePay = pending;
        Step(*machine);
        EXPECT_EQ(machine->lastJingleKind, kind);
        EXPECT_EQ(machine->jingleSample->IsPlaying(), kind != 0);
    }
}

TEST_F(VuzuViviBonus, PickBoardFadesInThenShowsThePickedValueBlinking) {
    auto machine = MakeMachine();
    machine->bonusBackground = SolidPicture(652, 330, 10, 0, 0);
    machine->mouseOverCup = SolidPicture(116, 104, 20, 0, 0);
    for (int32_t i = 0; i < VuzuVivi::CupCount; ++i) {
        machine->greyedCups[i] = SolidPicture(116, 104, 30, 0, 0);
        machine->valuePictures[i] = SolidPicture(40, 40, static_cast<uint8_t>(100 + i), 0, 0);
        machine->greyValuePictures[i] = SolidPicture(40, 40, static_cast<uint8_t>(150 + i), 0, 0);
    }
    const int32_t values[VuzuVivi::CupCount] = {50, 20, 30, 40, 10};
    std::copy(std::begin(values), std::end(values), machine->cupValues);
    machine->bonusGameRunning = 1;
    const HitRect& cup0 = VuzuVivi::CupRects[0];
    const HitRect& cup2 = VuzuVivi::CupRects[2];
    GetInputRecord().mouseX = cup2.x + 60;
    GetInputRecord().mouseY = cup2.y + 60;
    struct Case {
        int32_t state;
        uint32_t msInState;
        int32_t blink;
        int32_t cup2Corner, cup2Body, cup0Corner, cup0Body;
    };
    // Before the pick: the board fades in over 1020 ms, then the cup under the pointer lights. After
    // it: the picked cup lit with its value (30) while it blinks, the others greyed with grey values.
    for (const Case& c :
         {Case{M::PickState, 0, 1, 0, 0, 0, 0}, Case{M::PickState, 1020, 1, 20, 20, 10, 10},
          Case{M::RevealState, 0, 1, 102, 20, 154, 30}, Case{M::RevealState, 0, 0, 20, 20, 154, 30}}) {
        SCOPED_TRACE(::testing::PrintToString(std::tuple{c.state, c.msInState, c.blink}));
        machine->spinState = c.state;
        machine->pickedCup = 2;
        machine->blinkOn = c.blink;
        machine->leverStepTime = timeGetTime() - c.msInState;
        ClearScreen();
        machine->DrawBonusGame();
        EXPECT_NEAR(RedAt(cup2.x + 10, cup2.y + 10), c.cup2Corner, 1);
        EXPECT_NEAR(RedAt(cup2.x + 80, cup2.y + 80), c.cup2Body, 1);
        EXPECT_NEAR(RedAt(cup0.x + 10, cup0.y + 10), c.cup0Corner, 1);
        EXPECT_NEAR(RedAt(cup0.x + 80, cup0.y + 80), c.cup0Body, 1);
    }
}

// The reels during the bonus: the bonus window in its states, the base window fading back over it in
// the last one, and the base window outside.
TEST_F(VuzuViviBonus, ReelsShowTheBonusWindowThenFadeBackToTheBase) {
    auto machine = MakeMachine();
    for (int32_t symbol = 1; symbol <= VuzuVivi::SymbolCount; ++symbol)
        machine->symbolPictures[symbol - 1] = SolidPicture(116, 104, static_cast<uint8_t>(symbol * 20), 0, 0);
    for (int32_t row = 0; row < RowCount; ++row) {
        machine->reelWindow[0][row] = M::Sign;
        machine->bonusWindow[0][row] = M::Mocha;
    }
    const Point cell = machine->cellPositions[1];
    struct Case {
        int32_t state;
        uint32_t msInState;
        int32_t shown;
    };
    for (const Case& c : {Case{M::ResultsState, 0, M::Mocha}, Case{M::FadeState, 0, M::Mocha},
                          Case{M::FadeState, 1275, M::Sign}, Case{SpinState::ShowWins, 0, M::Sign}}) {
        SCOPED_TRACE(c.state);
        machine->spinState = c.state;
        machine->leverStepTime = timeGetTime() - c.msInState;
        machine->DrawReel(0);
        // Blending may round one step down.
        EXPECT_NEAR(RedAt(cell.x + 50, cell.y + 50), c.shown * 20, 1);
    }
}

} // namespace
