// Both bonus games played from the lobby's road, in both balance modes, by a scripted player: the spins
// stop where each game starts, the survey gets random answers and Fast Cash random picks and calls.
// Each round is paid once onto the meter and lands in its own statistics group.
#include <random>
#include <string>

#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "tests/machines/RezuvEzuZedi/RezuvEzuZediFixture.h"

namespace {

using Machine = RezuvEzuZediSlotGameClass;
namespace Tables = RezuvEzuZedi;
using RezuvEzuZediBonusPlayer = RezuvEzuZediTest;

TEST_F(RezuvEzuZediBonusPlayer, PlaysBothGamesAndPaysEachOnce) {
    // Mode 0 plays from the real-world balance and mode 1 from the dream-world balance.
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        // The balance the chosen mode plays from, checked against the credit meter below.
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        // The builder returns the test subclass for this game's id and null for any other id.
        manager->builders.createScreen = [](int id, BDKClient* client) -> CasinoGameClass* {
            return id == Machine::MachineGameId ? new TestRezuvEzuZedi(client, 0) : nullptr;
        };
        manager->SwitchScreen(Machine::MachineGameId);
        auto* machine = static_cast<TestRezuvEzuZedi*>(manager->CurrentScreen());
        ASSERT_NE(machine, nullptr);
        // Loading gets at most 200 frames.
        for (int frame = 0; frame < 200 && !machine->IsLoaded(); ++frame)
            manager->UpdateFrame();
        ASSERT_TRUE(machine->IsLoaded());
        const int64_t denomination = machine->denomination;
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        // Each 'l' changes lines played until all lines are in, capped at twice MaxPaylines
        // presses; each 'n' changes the bet per line until it is 1, giving nine lines at one
        // credit.
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
            manager->OnChar('n');
        ASSERT_EQ(machine->totalBet, 9);

        // Fast Cash, then the survey, each after a spin of its own (windows worked out in the rules).
        if (mode == 0)
            machine->scriptedStops = {{3, 3, 8, 20, 20}, {40, 40, 40, 40, 40}, {20, 20, 3, 3, 3}};
        else
            machine->scriptedStops = {{3, 3, 3, 20, 20}, {40, 40, 40, 40, 40}, {20, 20, 8, 3, 3}};

        // Seeded per mode, so each mode replays the same answers, picks and calls on every run.
        std::minstd_rand player(79 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t awards[2] = {}; // by bonus choice
        int32_t spins = 0;
        int32_t previousState = machine->spinState;
        for (int frame = 0; frame < 200000; ++frame) {
            const int32_t state = machine->spinState;
            // Spins and bets are counted on entering LeverPull; a win is counted on entering
            // ShowWins unless coming from WinCollected, so a win is not counted twice.
            if (state != previousState) {
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                }
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
                previousState = state;
            }
            // Whenever play settles, money held as balance plus credit meter must equal the start
            // less net loss, e.g. bets 27 and wins 40 gives start + 13 x denomination.
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            if (settled) {
                ASSERT_EQ(balance + machine->creditMeter * denomination,
                          startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                // The third spin is the last, once it has settled.
                if (spins == 3) break;
            }
            const auto click = [&](int32_t x, int32_t y) { manager->OnLeftButtonDown(x, y); };
            switch (state) {
            case Machine::IntroState:
                click(400, 100);
                break;
            case Machine::QuestionState: {
                const Rect& box = Tables::AnswerBoxes[player() % 4];
                click(box.left + 10, box.top + 5);
                break;
            }
            case Machine::ThankYouState:
            case Machine::FastCashOverState: {
                // Choice and award are read before the click, which may move the state on; they
                // are credited only if the click did move it, so a click that was ignored credits
                // nothing.
                const int32_t choice = machine->bonusChoice;
                const int32_t award = machine->bonusAward;
                click(400, 300);
                if (machine->spinState != state) awards[choice] += award;
                break;
            }
            case Machine::PickState: {
                const Point at = Tables::BigCardPositions[player() % 5];
                click(at.x + 80, at.y + 40);
                break;
            }
            case Machine::CallState: {
                const Point at = player() % 2 ? Tables::HigherBoxPosition : Tables::LowerBoxPosition;
                click(at.x + 20, at.y + 20);
                break;
            }
            // These states advance without input.
            case Machine::RevealState:
            case Machine::BigCardTurnState:
            case Machine::SmallCardTurnState:
            case SpinState::FeaturePending:
                break;
            default:
                // Any other state gets the space key, which starts and settles the scripted spins.
                manager->OnChar(' ');
                break;
            }
            // Each loop pass is one 16 ms frame.
            Frame(16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(spins, 3);
        EXPECT_GT(awards[0], 0); // Fast Cash never deals less than the total bet at 9 credits
        const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
        const int32_t survey = StatisticsWord::FeatureGroupA;
        const int32_t fastCash = StatisticsWord::FeatureGroupB;
        EXPECT_EQ(block.words[survey + FeatureGroupWord::Rounds], 1u);
        EXPECT_EQ(block.words[fastCash + FeatureGroupWord::Rounds], 1u);
        // The survey, choice 1, lands in group A; Fast Cash, choice 0, in group B, each in credits
        // times denomination.
        EXPECT_EQ(block.Get64(survey + FeatureGroupWord::Total), awards[1] * denomination);
        EXPECT_EQ(block.Get64(fastCash + FeatureGroupWord::Total), awards[0] * denomination);
        // Leaving the screen before the next mode builds a new machine.
        manager->SwitchScreen(-1);
    }
}

} // namespace
