// The month-girl pick of "Dezizove Vedez" on the manual clock and a seeded generator: the deal and its
// draw order, the award ranges by Bonus run, the picks and their multipliers, the sounds, the timing of
// each phase, and the payment with its statistics.
#include <algorithm>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/DezizoveVedez/DezizoveVedezFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = DezizoveVedezSlotGameClass;
using namespace DezizoveVedez;

class DezizoveVedezGirlPick : public DezizoveVedezTest {
  protected:
    void SetUp() override {
        DezizoveVedezTest::SetUp();
        WriteAllMachineSounds();
        machine.LoadSounds();
        machine.SetBet(20, 2); // bet per line 2
        // Plain pictures stand in for the girls (their normal pictures are the cards' hit areas) and the
        // multipliers, so the flights have sizes to aim by.
        for (auto& pictures : machine.girlPictures) {
            pictures[0] = SolidPicture(100, 120, 200, 0, 0);
            pictures[1] = SolidPicture(140, 160, 0, 200, 0);
        }
        for (auto& picture : machine.multiplierPictures)
            picture = SolidPicture(40, 30, 0, 0, 200);
    }
    void TearDown() override {
        machine.UnloadSounds();
        DezizoveVedezTest::TearDown();
    }

    // The bonus as the engine starts it after a Bonus run of `run`.
    void Start(int32_t run = 3) {
        machine.spinState = M::Pick;
        machine.bonusGameRunning = 1;
        machine.bonusTriggered = 1;
        machine.featureTriggerCount = run;
        machine.StartBonusGame();
    }
    // Cards 0 to 5 show girls 0 to 5 with these awards (times the bet per line).
    void Lay(std::initializer_list<int32_t> awards) {
        int32_t card = 0;
        for (int32_t award : awards) {
            machine.cardGirl[card] = card;
            machine.cardAward[card] = award * machine.betPerLine;
            ++card;
        }
    }
    // A click in the middle of a card's normal picture.
    void Click(int32_t card) {
        const Point corner = machine.girlCardPositions[machine.cardGirl[card]][card].normal;
        machine.HandleBonusGameClick(corner.x + 50, corner.y + 60);
    }
    // Frames of at most 16 ms over the time given.
    void Step(uint32_t ms) {
        while (ms > 0) {
            const uint32_t frame = std::min<uint32_t>(ms, 16);
            Frame(frame);
            machine.UpdateBonusGame();
            ms -= frame;
        }
    }
    // Frames until the state leaves `state`; the time that took.
    uint32_t StepWhile(int32_t state) {
        uint32_t elapsed = 0;
        while (machine.spinState == state && elapsed < 10000) {
            Step(1);
            ++elapsed;
        }
        return elapsed;
    }
    // One whole pick: the click, then every phase until the card's amount has reached the ladder.
    void Pick(int32_t card) {
        Click(card);
        ASSERT_EQ(machine.spinState, M::Reveal);
        while (machine.spinState != M::Pick && machine.spinState != M::Finished) {
            Step(16);
            ASSERT_LT(machine.spinState, 16);
        }
    }

    TestDezizoveVedez machine{nullptr, 0};
};

TEST_F(DezizoveVedezGirlPick, TheDealDrawsInItsOrder) {
    for (const auto& [run, base, span] :
         {std::tuple{3, 2, 29}, std::tuple{4, 5, 41}, std::tuple{5, 10, 65}}) {
        SCOPED_TRACE(run);
        SeedRandom(4242u + run);
        RandomGenerator script;
        script.Seed(4242u + run);
        int32_t candidates[9];
        for (int32_t& candidate : candidates)
            candidate = base + static_cast<int32_t>(script.NextUInt32() % span);
        uint32_t girl = script.NextUInt32() % 9;
        uint32_t award = script.NextUInt32() % 9;
        std::set<uint32_t> girls, awards;
        int32_t cardGirl[6], cardAward[6];
        for (int32_t card = 0; card < 6; ++card) {
            while (girls.count(girl))
                girl = script.NextUInt32() % 9;
            girls.insert(girl);
            cardGirl[card] = static_cast<int32_t>(girl);
            while (awards.count(award))
                award = script.NextUInt32() % 9;
            awards.insert(award);
            cardAward[card] = candidates[award] * 2;
        }
        for (int swap = 0; swap < 100; ++swap) {
            const uint32_t i = script.NextUInt32() % 6;
            const uint32_t j = script.NextUInt32() % 6;
            std::swap(cardGirl[i], cardGirl[j]);
            std::swap(cardAward[i], cardAward[j]);
        }
        Start(run);
        for (int32_t card = 0; card < 6; ++card) {
            EXPECT_EQ(machine.cardGirl[card], cardGirl[card]) << card;
            EXPECT_EQ(machine.cardAward[card], cardAward[card]) << card;
        }
        // Nothing more was drawn.
        EXPECT_EQ(RandomUInt32(), script.NextUInt32());
        EXPECT_EQ(machine.picksMade, 0);
        EXPECT_EQ(machine.currentCard, -1);
        EXPECT_EQ(machine.hoverCard, -1);
        EXPECT_EQ(machine.bonusTotal, 0);
        for (int32_t pick = 0; pick < 6; ++pick) {
            EXPECT_EQ(machine.pickOrder[pick], -1);
            EXPECT_EQ(machine.cardRevealed[pick], 0);
        }
        EXPECT_TRUE(machine.bonusMusic->IsPlaying());
    }
}

TEST_F(DezizoveVedezGirlPick, AwardsLieInTheRangeOfTheBonusRunAndTheGirlsDiffer) {
    // Any run but 3 and 4 takes the longest range.
    for (const auto& [run, low, high] :
         {std::tuple{3, 2, 30}, std::tuple{4, 5, 45}, std::tuple{5, 10, 74}, std::tuple{0, 10, 74}}) {
        SCOPED_TRACE(run);
        int32_t seenLow = 1000, seenHigh = 0;
        for (int deal = 0; deal < 300; ++deal) {
            Start(run);
            std::set<int32_t> girls;
            for (int32_t card = 0; card < 6; ++card) {
                ASSERT_EQ(machine.cardAward[card] % 2, 0);
                const int32_t award = machine.cardAward[card] / 2;
                ASSERT_GE(award, low);
                ASSERT_LE(award, high);
                seenLow = std::min(seenLow, award);
                seenHigh = std::max(seenHigh, award);
                ASSERT_GE(machine.cardGirl[card], 0);
                ASSERT_LT(machine.cardGirl[card], 9);
                girls.insert(machine.cardGirl[card]);
            }
            ASSERT_EQ(girls.size(), 6u);
        }
        EXPECT_EQ(seenLow, low);
        EXPECT_EQ(seenHigh, high);
    }
}

TEST_F(DezizoveVedezGirlPick, TheKthCardPaysItsAwardTimesK) {
    const std::pair<std::vector<int32_t>, int32_t> orders[] = {
        {{0, 1, 2, 3, 4, 5}, 910}, // rising awards: the largest gets X6
        {{5, 4, 3, 2, 1, 0}, 560},
        {{2, 0, 5, 1, 4, 3}, 30 * 1 + 10 * 2 + 60 * 3 + 20 * 4 + 50 * 5 + 40 * 6},
    };
    for (const auto& [order, total] : orders) {
        SCOPED_TRACE(total);
        Start(5);
        Lay({10, 20, 30, 40, 50, 60});
        for (size_t pick = 0; pick < order.size(); ++pick) {
            Pick(order[pick]);
            EXPECT_EQ(machine.picksMade, static_cast<int32_t>(pick + 1));
            EXPECT_EQ(machine.pickOrder[pick], order[pick]);
            EXPECT_EQ(machine.cardRevealed[order[pick]], 1);
        }
        EXPECT_EQ(machine.spinState, M::Finished);
        EXPECT_EQ(machine.bonusTotal, total * 2);
    }
}

TEST_F(DezizoveVedezGirlPick, PhasesTakeTheirTimeAndIgnoreClicks) {
    Start();
    Lay({10, 20, 30, 40, 50, 60});
    Click(1);
    EXPECT_EQ(machine.currentCard, 1);
    EXPECT_EQ(machine.spinState, M::Reveal);
    // A second card cannot be picked while the first is uncovered, in any phase.
    auto clickElsewhere = [&] {
        const int32_t state = machine.spinState;
        Click(4);
        EXPECT_EQ(machine.spinState, state);
        EXPECT_EQ(machine.currentCard, 1);
    };
    clickElsewhere();
    Step(1488);
    EXPECT_EQ(machine.spinState, M::Reveal);
    EXPECT_EQ(machine.cardRevealed[1], 0);
    Step(16); // 1504 ms
    EXPECT_EQ(machine.spinState, M::MultiplierFlight);
    EXPECT_EQ(machine.cardRevealed[1], 1);
    // X1 flies from its place to the middle of card 1's lit girl.
    EXPECT_FLOAT_EQ(machine.flightFromX, 595.0f);
    EXPECT_FLOAT_EQ(machine.flightFromY, 298.0f);
    const Point lit = GirlCardPositions[1][1].lit;
    EXPECT_FLOAT_EQ(machine.flightToX, static_cast<float>(lit.x + 70 - 20));
    EXPECT_FLOAT_EQ(machine.flightToY, static_cast<float>(lit.y + 80 - 15));
    clickElsewhere();
    const uint32_t flight = StepWhile(M::MultiplierFlight);
    EXPECT_GE(flight, 590u);
    EXPECT_LE(flight, 602u);
    EXPECT_EQ(machine.spinState, M::AwardEffect);
    EXPECT_TRUE(machine.multiplierSamples[0]->IsPlaying());
    EXPECT_FALSE(machine.multiplierSamples[1]->IsPlaying());
    clickElsewhere();
    // The effect steps every 68 ms; the amount shows at the tenth step and fades in over 510 ms, so
    // the amount leaves at the first step after that, the eighteenth.
    const uint32_t effect = StepWhile(M::AwardEffect);
    EXPECT_EQ(effect, 18u * 68u);
    EXPECT_EQ(machine.spinState, M::AmountFlight);
    EXPECT_FLOAT_EQ(machine.flightToX, 760.0f);
    EXPECT_FLOAT_EQ(machine.flightToY, 315.0f);
    // "40" is two cells of 36 wide: it leaves from half that right of the card's centre.
    EXPECT_FLOAT_EQ(machine.flightFromX, 332.0f + 36.0f);
    EXPECT_FLOAT_EQ(machine.flightFromY, 116.0f);
    clickElsewhere();
    StepWhile(M::AmountFlight);
    EXPECT_EQ(machine.spinState, M::Pick);
    EXPECT_EQ(machine.bonusTotal, 40);
    // An uncovered card cannot be picked again.
    Click(1);
    EXPECT_EQ(machine.spinState, M::Pick);
    EXPECT_EQ(machine.currentCard, -1);
}

TEST_F(DezizoveVedezGirlPick, ACardWhosePictureIsMissingStillTakesItsClick) {
    Start();
    Lay({10, 20, 30, 40, 50, 60});
    // Girl 3's pictures failed to load: her card (card 3) answers around its centre instead.
    machine.girlPictures[3][0].reset(new ZandorSurface);
    machine.girlPictures[3][1].reset(new ZandorSurface);
    const HitRect area = machine.CardHitArea(3);
    EXPECT_EQ(area.x, 335);
    EXPECT_EQ(area.y, 197);
    EXPECT_EQ(area.width, 2 * (438 - 335));
    EXPECT_EQ(area.height, 2 * (301 - 197));
    machine.HandleBonusGameClick(438, 301);
    EXPECT_EQ(machine.currentCard, 3);
    while (machine.spinState != M::Pick)
        Step(16);
    EXPECT_EQ(machine.bonusTotal, 80);
    // A card with its picture keeps the picture's own area.
    EXPECT_EQ(machine.CardHitArea(0).width, 100);
    EXPECT_EQ(machine.CardHitArea(0).height, 120);
}

TEST_F(DezizoveVedezGirlPick, CreditSoundsByTheAwardAgainstTheBetPerLine) {
    const std::pair<int32_t, int32_t> cases[] = {{2, 0}, {12, 0}, {13, 1}, {22, 1}, {23, 2}, {74, 2}};
    for (const auto& [award, sample] : cases) {
        SCOPED_TRACE(award);
        Start();
        Lay({award, 10, 10, 10, 10, 10});
        for (auto& credit : machine.creditSamples)
            credit->Stop();
        Click(0);
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(machine.creditSamples[i]->IsPlaying(), i == sample) << i;
    }
}

TEST_F(DezizoveVedezGirlPick, TheCardUnderThePointerLightsAndSoundsOnce) {
    Start();
    Lay({10, 20, 30, 40, 50, 60});
    InputRecord& input = GetInputRecord();
    const Point corner = machine.girlCardPositions[2][2].normal;
    input.mouseX = corner.x + 10;
    input.mouseY = corner.y + 10;
    Step(16);
    EXPECT_EQ(machine.hoverCard, 2);
    EXPECT_TRUE(machine.mouseOverSample->IsPlaying());
    machine.mouseOverSample->Stop();
    Step(16);
    EXPECT_FALSE(machine.mouseOverSample->IsPlaying());
    input.mouseX = 790;
    input.mouseY = 590;
    Step(16);
    EXPECT_EQ(machine.hoverCard, -1);
    EXPECT_FALSE(machine.mouseOverSample->IsPlaying());
}

TEST_F(DezizoveVedezGirlPick, TheTotalWaitsForAClickAndIsPaidIntoTheBonusLine) {
    machine.denomination = 25;
    machine.creditMeter = 1000;
    Start(5);
    Lay({10, 20, 30, 40, 50, 60});
    for (int32_t card = 0; card < 6; ++card)
        Pick(card);
    ASSERT_EQ(machine.spinState, M::Finished);
    Step(60000);
    EXPECT_EQ(machine.spinState, M::Finished);
    EXPECT_EQ(machine.lineWins[21], 0);

    machine.HandleBonusGameClick(5, 5);
    EXPECT_EQ(machine.lineWins[21], 1820);
    EXPECT_EQ(machine.spinWin, 1820);
    EXPECT_EQ(machine.lastWin, 1820);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.bonusGameRunning, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_FALSE(machine.bonusMusic->IsPlaying());
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    const int group = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(group, 18);
    EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(group + FeatureGroupWord::Largest), 1820 * 25);
    EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), 1820 * 25);
}

} // namespace
