// The bonus game of "Ridiv Ivuvurozid": the choice screen, Memory Match on a board the tests lay out
// (its meter, the bonus card, the countdown and the time bonus), Pick A Pair (the deal, the multiplier
// and its awards) and the payout both share.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/RidivIvuvurozid/RidivIvuvurozidFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using RidivIvuvurozidCards = RidivIvuvurozidTest;

// The board the Memory Match tests play: the bonus card on card 0, then the pairs 1 1 2 2 ... 7 7.
constexpr std::array<int32_t, 15> Board = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};

// Memory Match cases. Start lays Board over the dealt values so every card's face is known, and
// Turn drives one card through its flip.
class MemoryMatch : public RidivIvuvurozidTest {
  protected:
    // Memory Match started at 20 lines of 1 credit on the board above, past its welcome.
    void Start(TestRidivIvuvurozid& machine) {
        // Twenty lines of 1 make a total bet of 20, the unit for the meter and the time bonus
        // below.
        machine.SetBet(20, 1);
        machine.bonusTriggered = 1;
        machine.chosenGame = M::MemoryMatch;
        machine.StartChosenGame();
        // The values are overwritten after StartChosenGame deals, so the pairs sit where Board
        // puts them.
        for (int32_t card = 0; card < 15; ++card)
            machine.cards[card].value = Board[card];
        ASSERT_EQ(machine.spinState, M::Welcome);
        // The welcome takes clicks from 765 ms on.
        Frame(765);
        ASSERT_TRUE(machine.HandleBonusGameClick(400, 300));
        ASSERT_EQ(machine.spinState, M::ChoosePick);
    }
    // Turns a card and runs until the game waits for the next one (or has completed).
    void Turn(TestRidivIvuvurozid& machine, int32_t card) {
        ASSERT_EQ(machine.spinState, M::ChoosePick);
        ClickCard(machine, card);
        ASSERT_EQ(machine.spinState, M::Flip);
        // At most 500 frames of 16 ms, 8 s in all, before the case fails.
        for (int frame = 0; frame < 500; ++frame) {
            Frame(16);
            machine.UpdateBonusGame();
            // Complete also ends the wait, for a turn that completes the game.
            if (machine.spinState == M::ChoosePick || machine.spinState == M::Complete) return;
        }
        FAIL() << "the turn never ended";
    }
};

TEST_F(MemoryMatch, EachCardTurnedBeforeTheBonusCardCostsOneTotalBet) {
    for (int32_t before : {0, 1, 2, 3, 7, 8, 9}) {
        SCOPED_TRACE(before);
        TestRidivIvuvurozid machine(nullptr, 0);
        Start(machine);
        // The meter starts at 8 total bets: 8 x 20 = 160.
        EXPECT_EQ(machine.memoryMeter, 160);
        // Cards 1 (a 1) and 3 (a 2) by turns: a missed pair each time.
        for (int32_t turn = 0; turn < before; ++turn)
            Turn(machine, turn % 2 == 0 ? 1 : 3);
        Turn(machine, 0);
        // Each card turned before the bonus card takes 20, down to 0. Three turns leave (8 - 3) x
        // 20 = 100, and 8 or 9 turns leave 0.
        EXPECT_EQ(machine.memoryMeter, std::max(8 - before, 0) * 20);
        EXPECT_FALSE(machine.IsBonusCardOnBoard());
        // Cards turned after it cost nothing.
        if (machine.firstCard < 0) Turn(machine, 1);
        Turn(machine, 3);
        EXPECT_EQ(machine.memoryMeter, std::max(8 - before, 0) * 20);
    }
}

TEST_F(MemoryMatch, TheBonusCardTurnedSecondLeavesTheFirstFaceUp) {
    TestRidivIvuvurozid machine(nullptr, 0);
    Start(machine);
    Turn(machine, 5); // a 3
    Turn(machine, 0);
    // The bonus card is removed at once and does not count as the second card, so card 5 waits for
    // its partner.
    EXPECT_TRUE(machine.cards[0].removed);
    EXPECT_EQ(machine.firstCard, 5);
    EXPECT_EQ(machine.secondCard, -1);
    EXPECT_FALSE(machine.cards[5].faceDown);
    // One card was turned before the bonus card: 160 - 20 = 140.
    EXPECT_EQ(machine.memoryMeter, 140);
    // Its partner still makes the pair.
    Turn(machine, 6);
    EXPECT_TRUE(machine.cards[5].removed);
    EXPECT_TRUE(machine.cards[6].removed);
    EXPECT_EQ(machine.firstCard, -1);
}

TEST_F(MemoryMatch, AMissedPairTurnsBackAndClicksOnTurnedCardsDoNothing) {
    TestRidivIvuvurozid machine(nullptr, 0);
    Start(machine);
    Turn(machine, 1);
    // The face-up card takes no click.
    EXPECT_TRUE(ClickCard(machine, 1));
    EXPECT_EQ(machine.spinState, M::ChoosePick);
    ClickCard(machine, 3);
    // Clicks during the flip are ignored.
    ClickCard(machine, 5);
    EXPECT_EQ(machine.secondCard, 3);
    EXPECT_TRUE(machine.cards[5].faceDown);
    ASSERT_TRUE(RunUntil(machine, M::NoMatch));
    // After NoMatch both cards turn back and the pick starts over.
    ASSERT_TRUE(RunUntil(machine, M::ChoosePick));
    EXPECT_TRUE(machine.cards[1].faceDown);
    EXPECT_TRUE(machine.cards[3].faceDown);
    EXPECT_EQ(machine.firstCard, -1);
    EXPECT_EQ(machine.secondCard, -1);
}

TEST_F(MemoryMatch, ClicksDuringTheWelcomeFadeAreIgnored) {
    TestRidivIvuvurozid machine(nullptr, 0);
    machine.SetBet(20, 1);
    machine.chosenGame = M::MemoryMatch;
    machine.StartChosenGame();
    // At 764 ms the fade is still running: the click is refused and the countdown has not begun.
    // One ms later the click is taken and the minute starts.
    Frame(764);
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.spinState, M::Welcome);
    EXPECT_FALSE(machine.countdown.IsRunning());
    Frame(1);
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.spinState, M::ChoosePick);
    EXPECT_TRUE(machine.countdown.IsRunning());
}

TEST_F(MemoryMatch, TheDealHoldsTheBonusCardAndSevenPairs) {
    TestRidivIvuvurozid machine(nullptr, 0);
    // The total bet is 60 here, so the meter starts at 8 x 60 = 480.
    machine.SetBet(20, 3);
    // Each seed deals anew on the same machine. Sorted, the values must match Board: one 0 and two
    // each of 1 to 7.
    for (uint32_t seed : {1u, 2u, 77u}) {
        SeedRandom(seed);
        machine.chosenGame = M::MemoryMatch;
        machine.StartChosenGame();
        std::vector<int32_t> values;
        for (const auto& card : machine.cards)
            values.push_back(card.value);
        std::sort(values.begin(), values.end());
        EXPECT_EQ(values, std::vector<int32_t>(Board.begin(), Board.end())) << seed;
        // A full minute: (60000 + 1000) / 700 x 60 = 5228.57...
        EXPECT_EQ(machine.timeBonus, 5228);
        EXPECT_EQ(machine.memoryMeter, 480);
    }
}

TEST_F(MemoryMatch, TheMinuteRunningOutDuringADissolveCompletesAtTheNextPick) {
    TestRidivIvuvurozid machine(nullptr, 0);
    Start(machine);
    // 58.5 s of the minute are gone before the pair is turned.
    Frame(58500);
    machine.UpdateBonusGame();
    Turn(machine, 1);
    // The second card's flip and the dissolve carry on past the minute.
    ClickCard(machine, 2);
    ASSERT_TRUE(RunUntil(machine, M::Match));
    EXPECT_TRUE(machine.countdown.IsExpired());
    EXPECT_EQ(machine.timeBonus, 28); // 1000 / 700 x 20
    ASSERT_TRUE(RunUntil(machine, M::ChoosePick));
    // The game completes on the first update after the pick returns, not during the dissolve.
    Frame(16);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::Complete);
    // The bonus card was never found: no meter.
    EXPECT_EQ(machine.award, 28);
}

TEST_F(MemoryMatch, AClearedBoardPaysTheTimeBonusOfThatMomentAndTheMeter) {
    TestRidivIvuvurozid machine(nullptr, 0);
    Start(machine);
    Turn(machine, 0);
    // Board puts the pairs on cards 1-2, 3-4 and so on up to 13-14, so turning the cards in order
    // matches every pair.
    for (int32_t card = 1; card < 15; ++card)
        Turn(machine, card);
    ASSERT_EQ(machine.spinState, M::Complete);
    EXPECT_EQ(machine.CountCardsLeft(), 0);
    const uint32_t left = machine.countdown.RemainingMs();
    // The time bonus comes from the ms left at completion: (left + 1000) / 700 x 20, truncated.
    const int32_t timeBonus = static_cast<int32_t>((left + 1000) / 700.0 * 20);
    EXPECT_EQ(machine.timeBonus, timeBonus);
    // The meter is whole because the bonus card was turned first.
    EXPECT_EQ(machine.award, timeBonus + 160);
    // The countdown stands still from then on.
    Frame(5000);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.countdown.RemainingMs(), left);
    EXPECT_EQ(machine.award, timeBonus + 160);
}

TEST_F(RidivIvuvurozidCards, TheChoiceScreenStartsTheGameHalfASecondAfterTheClick) {
    WriteAllSounds();
    for (int32_t button : {0, 1}) {
        SCOPED_TRACE(button);
        TestRidivIvuvurozid machine(nullptr, 0);
        machine.LoadSounds();
        machine.SetBet(20, 1);
        machine.spinState = SpinState::FeaturePending;
        // The feature pause takes no clicks.
        EXPECT_FALSE(machine.HandleBonusGameClick(300, 340));
        machine.StartBonusGame();
        EXPECT_EQ(machine.spinState, M::ChoosePick);
        EXPECT_EQ(machine.chosenGame, M::Choosing);
        // Hovering a button sounds once.
        GetInputRecord().mouseX = 300;
        GetInputRecord().mouseY = 340;
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.hover, 0);
        EXPECT_TRUE(machine.sounds->mouseOver->IsPlaying());
        machine.sounds->mouseOver->Stop();
        machine.UpdateBonusGame();
        EXPECT_FALSE(machine.sounds->mouseOver->IsPlaying());
        // Outside the buttons nothing happens.
        machine.HandleBonusGameClick(400, 500);
        EXPECT_EQ(machine.spinState, M::ChoosePick);
        const HitRect& box = RidivIvuvurozid::ChoiceButtons[button];
        // The bottom-left corner of the button's rectangle counts as inside.
        machine.HandleBonusGameClick(box.x, box.y + box.height);
        EXPECT_EQ(machine.spinState, M::GameChosen);
        // GameChosen lasts 500 ms; the chosen game's welcome starts on the first update after 501
        // ms.
        Frame(500);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.spinState, M::GameChosen);
        Frame(1);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.spinState, M::Welcome);
        // chosenGame takes the index of the button clicked.
        EXPECT_EQ(machine.chosenGame, button);
        // The mouse is moved away before the next button's case.
        GetInputRecord().mouseX = 0;
        GetInputRecord().mouseY = 0;
        machine.UnloadSounds();
    }
}

TEST_F(RidivIvuvurozidCards, PayoutAddsTheAwardAndRecordsTheRoundOfItsGame) {
    // Both games pay the same way; only the statistics group differs.
    for (int32_t game : {M::MemoryMatch, M::PickAPair}) {
        SCOPED_TRACE(game);
        TestRidivIvuvurozid machine(nullptr, 0);
        machine.Ready();
        machine.denomination = 5;
        machine.bonusTriggered = 1;
        machine.spinWin = 40;
        machine.lastWin = 40;
        machine.chosenGame = game;
        machine.award = 1234;
        machine.spinState = M::Complete;
        // The step time is set to now, which by the comment below is the start of the screen's
        // fade-in.
        machine.leverStepTime = timeGetTime();
        // A click pays at once, even while the screen fades in.
        EXPECT_TRUE(machine.HandleBonusGameClick(10, 10));
        // Slot 21 receives the bonus award.
        EXPECT_EQ(machine.lineWins[21], 1234);
        // 40 from the spin plus the 1234 award.
        EXPECT_EQ(machine.spinWin, 1274);
        EXPECT_EQ(machine.lastWin, 1274);
        EXPECT_EQ(machine.bonusTriggered, 0);
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
        const int32_t group =
            game == M::MemoryMatch ? StatisticsWord::FeatureGroupA : StatisticsWord::FeatureGroupB;
        const int32_t other =
            game == M::MemoryMatch ? StatisticsWord::FeatureGroupB : StatisticsWord::FeatureGroupA;
        EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], 1u);
        // The total counts the award times the denomination: 1234 x 5 = 6170.
        EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), 6170);
        EXPECT_EQ(block.words[other + FeatureGroupWord::Rounds], 0u);
    }
}

// ----- Pick A Pair -----

class PickAPair : public RidivIvuvurozidTest {
  protected:
    void Start(TestRidivIvuvurozid& machine) {
        machine.SetBet(20, 1);
        machine.bonusTriggered = 1;
        machine.chosenGame = M::PickAPair;
        machine.StartChosenGame();
        ASSERT_EQ(machine.spinState, M::Welcome);
        // The welcome takes a click at once.
        ASSERT_TRUE(machine.HandleBonusGameClick(400, 300));
        ASSERT_EQ(machine.spinState, M::RoundStart);
    }
    // Plays one round on the prize given: the chosen card, then `misses` wrong guesses, then a match.
    void PlayRound(TestRidivIvuvurozid& machine, int32_t prize, int32_t misses, int32_t chosen = 7) {
        ASSERT_TRUE(RunUntil(machine, M::ChooseCard));
        // Written before the chosen card is clicked, so the rest of the round plays for this
        // prize.
        machine.prizeIndex = prize;
        ClickCard(machine, chosen);
        ASSERT_EQ(machine.chosenCard, chosen);
        ASSERT_TRUE(RunUntil(machine, M::ChoosePick));
        std::vector<int32_t> wrong, right;
        for (int32_t card = 0; card < 15; ++card)
            if (card != chosen) (machine.cards[card].value == prize ? right : wrong).push_back(card);
        ASSERT_EQ(right.size(), 2u);
        for (int32_t miss = 0; miss < misses; ++miss) {
            ClickCard(machine, wrong[miss]);
            ASSERT_TRUE(RunUntil(machine, M::ChoosePick));
            // A wrong guess stays face up.
            EXPECT_FALSE(machine.cards[wrong[miss]].faceDown);
        }
        ClickCard(machine, right[0]);
        ASSERT_TRUE(RunUntil(machine, M::PrizeMatched));
    }
};

TEST_F(PickAPair, ExactlyTwoOfTheOtherCardsMatchWhicheverCardIsChosen) {
    TestRidivIvuvurozid machine(nullptr, 0);
    machine.SetBet(20, 1);
    for (int32_t chosen = 0; chosen < 15; ++chosen) {
        SeedRandom(100 + chosen);
        machine.chosenGame = M::PickAPair;
        machine.StartChosenGame();
        EXPECT_GE(machine.prizeIndex, 1);
        EXPECT_LE(machine.prizeIndex, 7);
        // chosenCard is set directly and the deal rerun for each position.
        machine.chosenCard = chosen;
        machine.DealPickAPairCards();
        EXPECT_EQ(machine.cards[chosen].value, 1) << chosen; // its old value stays
        int32_t counts[8] = {};
        // Each face 1 to 7 appears exactly twice among the other 14 cards, wherever the chosen
        // card lies.
        for (int32_t card = 0; card < 15; ++card)
            if (card != chosen) ++counts[machine.cards[card].value];
        for (int32_t face = 1; face <= 7; ++face)
            EXPECT_EQ(counts[face], 2) << chosen << " face " << face;
    }
}

TEST_F(PickAPair, ThePrizeIsDrawnFirstAndTheTableFollowsTheTotalBet) {
    TestRidivIvuvurozid machine(nullptr, 0);
    machine.SetBet(20, 2);
    // The next draw is made to satisfy r % 7 == 5, so the prize drawn first is 5 + 1 = 6.
    SeedSoNextDrawsAre({[](uint32_t r) { return r % 7 == 5; }});
    machine.chosenGame = M::PickAPair;
    machine.StartChosenGame();
    EXPECT_EQ(machine.prizeIndex, 6);
    // The table is the total bet of 40 times 3, 2, 2, 1, 1, 5 and 4 for faces 1 to 7.
    const int32_t expected[8] = {0, 120, 80, 80, 40, 40, 200, 160};
    for (int32_t face = 0; face < 8; ++face)
        EXPECT_EQ(machine.prizeTable[face], expected[face]) << face;
    // The multiplier starts at 7.
    EXPECT_EQ(machine.multiplier, 7);
}

TEST_F(PickAPair, AwardsRunFromThreeToOneHundredAndFiveTotalBets) {
    struct Case {
        const char* name;
        int32_t prize;
        int32_t misses;
        int32_t award; // x total bet 20
    };
    // The award is three rounds of prize multiple x multiplier x total bet 20, where the
    // multiplier is 7 less the misses, floored at 1. Prize 6 (5x) with no miss gives 5 x 7 x 3 =
    // 105. Prize 4 (1x) after all 12 wrong cards gives 1 x 1 x 3 = 3. Prize 1 (3x) after 7 misses
    // gives 3 x 1 x 3 = 9. Prize 7 (4x) after 2 misses gives 4 x 5 x 3 = 60.
    const Case cases[] = {
        {"largest: 5 x 7 each round", 6, 0, 105},
        {"smallest: 1 x 1 after twelve misses", 4, 12, 3},
        {"the multiplier floors at 1 before twelve misses", 1, 7, 9},
        {"two misses", 7, 2, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRidivIvuvurozid machine(nullptr, 0);
        Start(machine);
        for (int32_t round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            PlayRound(machine, c.prize, c.misses);
            EXPECT_EQ(machine.multiplier, std::max(7 - c.misses, 1));
            ASSERT_TRUE(RunUntil(machine, M::ClearBoard));
            // Each round ends by clearing the board; the first two rounds lead to a new round, and
            // the third completes the game.
            if (round < 2) {
                ASSERT_TRUE(RunUntil(machine, M::RoundStart));
            }
        }
        ASSERT_TRUE(RunUntil(machine, M::Complete));
        EXPECT_EQ(machine.award, c.award * 20);
    }
}

TEST_F(PickAPair, ClicksDuringFlipsMergesClearingAndRoundStartsDoNothing) {
    TestRidivIvuvurozid machine(nullptr, 0);
    Start(machine);
    // Clicks every card in a state that must ignore clicks, then checks that neither the state nor
    // any card's face changed.
    auto clickAllIgnored = [&](int32_t state) {
        ASSERT_EQ(machine.spinState, state);
        std::vector<uint8_t> faceDown;
        for (const auto& card : machine.cards)
            faceDown.push_back(card.faceDown);
        for (int32_t card = 0; card < 15; ++card)
            ClickCard(machine, card);
        EXPECT_EQ(machine.spinState, state);
        for (int32_t card = 0; card < 15; ++card)
            EXPECT_EQ(machine.cards[card].faceDown, faceDown[card]) << card;
    };
    clickAllIgnored(M::RoundStart);
    ASSERT_TRUE(RunUntil(machine, M::ChooseCard));
    ClickCard(machine, 0);
    clickAllIgnored(M::Flip);
    ASSERT_TRUE(RunUntil(machine, M::ChoosePick));
    int32_t match = -1;
    // Card 0 was chosen, so the search for the matching card starts at card 1.
    for (int32_t card = 1; card < 15 && match < 0; ++card)
        if (machine.cards[card].value == machine.prizeIndex) match = card;
    ClickCard(machine, match);
    ASSERT_TRUE(RunUntil(machine, M::PrizeMatched));
    clickAllIgnored(M::PrizeMatched);
    ASSERT_TRUE(RunUntil(machine, M::ClearBoard));
    clickAllIgnored(M::ClearBoard);
    // With no miss, timeBonus holds the round's prize times the starting multiplier of 7.
    EXPECT_EQ(machine.timeBonus, machine.prizeTable[machine.prizeIndex] * 7);
}

} // namespace
