// The three developer outcomes played from the lobby's road, in both balance modes, by a scripted
// player: the lemonade stand with random choices, the lemon shell game with random covers and the sign
// reveal. Every spin's win lands on the meter once and each bonus round in its own statistics group.
#include <random>
#include <string>

#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "tests/machines/VezovizoRudov/VezovizoRudovFixture.h"

namespace {

using Machine = VezovizoRudovSlotGameClass;
namespace Tables = VezovizoRudov;
using VezovizoRudovFeaturePlayer = VezovizoRudovTest;

// The same script runs once per balance mode; each pass resets both balances to 250000, so the
// modes do not affect each other.
TEST_F(VezovizoRudovFeaturePlayer, PlaysTheThreeForcedOutcomesAndPaysEachOnce) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        // This is a reference, so each later check reads the live balance of the selected mode as
        // credits move between it and the machine.
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        // The builder creates the test subclass only for this machine's id, which is what makes
        // the static_cast below valid.
        manager->builders.createScreen = [](int id, BDKClient* client) -> CasinoGameClass* {
            return id == Machine::MachineGameId ? new TestVezovizoRudov(client, 0) : nullptr;
        };
        manager->SwitchScreen(Machine::MachineGameId);
        auto* machine = static_cast<TestVezovizoRudov*>(manager->CurrentScreen());
        ASSERT_NE(machine, nullptr);
        // The machine gets at most 200 frames to load; the assertion after the loop fails the test
        // instead of spinning forever.
        for (int frame = 0; frame < 200 && !machine->IsLoaded(); ++frame)
            manager->UpdateFrame();
        ASSERT_TRUE(machine->IsLoaded());
        const int64_t denomination = machine->denomination;
        // These keystrokes go in before betting; the balance check below adds the credit meter
        // back in, so any credits moved from the balance net out.
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        // Both loops are bounded, so a key that never reaches the wanted setting ends the loop
        // rather than hanging. All lines at 1 per line gives the total bet of 9 asserted next.
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
            manager->OnChar('n');
        ASSERT_EQ(machine->totalBet, 9);

        // The seed differs per mode (41 or 42), so each mode replays its own fixed sequence of
        // picks.
        std::minstd_rand player(41 + mode);
        // Clicks a uniform point inside the area. For example, a width of 100 gives x offsets 0 to
        // 99, so the click never lands on the right edge.
        const auto pick = [&](const HitRect& area) {
            manager->OnLeftButtonDown(area.x + static_cast<int32_t>(player() % area.width),
                                      area.y + static_cast<int32_t>(player() % area.height));
        };
        int64_t bets = 0;
        int64_t wins = 0;
        // Indexed by bonusKind; the statistics checks at the end match index 0 to the lemonade
        // group and index 1 to the lemon group.
        int64_t awards[2] = {};
        int32_t rounds[2] = {};
        int32_t reveals = 0;
        int32_t spins = 0;
        // States are counted on entry only, not on every frame spent in them.
        int32_t previousState = machine->spinState;
        for (int frame = 0; frame < 400000; ++frame) {
            const int32_t state = machine->spinState;
            if (state != previousState) {
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                }
                if (state == SpinState::InGameBonus && machine->inGameBonusTriggered) ++reveals;
                // A return to ShowWins from WinCollected is skipped, so each spin's lastWin is
                // added only once.
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
                previousState = state;
            }
            // A spin counts as settled when idle, or when showing wins with no spin win left to
            // count.
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            if (settled) {
                // Invariant: balance plus credits in balance units equals the start minus the net
                // loss. For example, one bet of 9 and no win leaves the total 9 × denomination
                // lower.
                ASSERT_EQ(balance + machine->creditMeter * denomination,
                          startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                // The loop stops only at the third settled spin; the 400000-frame cap otherwise
                // makes the spin count assertion fail.
                if (spins == 3) break;
            }
            const int32_t kind = machine->bonusKind;
            // The award is read before the click because the click may change bonusWin. The round
            // counts as ended only if the click clears bonusTriggered.
            const auto ends = [&](auto act) {
                const int32_t award = machine->bonusWin;
                act();
                if (machine->bonusTriggered == 0) {
                    awards[kind] += award;
                    ++rounds[kind];
                }
            };
            if (machine->inGameBonusTriggered && state == SpinState::InGameBonus) {
                // The reveal plays itself.
            } else if (state == SpinState::FeaturePending) {
            } else if (state == Machine::PickPitcher) {
                // Picks one of the three pitchers at random.
                pick(Tables::PitcherAreas[player() % 3]);
            } else if (state == Machine::BudgetShown) {
                // A one-in-six chance to take the prize; otherwise choice 1 opens the weather and
                // choices 2 to 5 make lemonade.
                const uint32_t choice = player() % 6;
                if (choice == 0)
                    ends([&] { pick(Tables::TakePrizeArea); });
                else
                    pick(choice == 1 ? Tables::WeatherArea : Tables::MakeLemonadeArea);
            } else if (state == Machine::ForecastShown) {
                // Any click closes the forecast and returns to the budget screen.
                manager->OnLeftButtonDown(400, 100);
            } else if (state == Machine::ChooseBatch) {
                pick(Tables::BatchAreas[player() % 3]);
            } else if (state == Machine::ChoosePrice) {
                pick(Tables::PriceAreas[player() % 4]);
            } else if (state == Machine::EndOfDay || state == Machine::ShellOver) {
                // The closing screen of either game: this click ends the round, so it is recorded.
                ends([&] { manager->OnLeftButtonDown(400, 300); });
            } else if (state == Machine::Lesson) {
                manager->OnLeftButtonDown(400, 300);
            } else if (state == Machine::PickCover) {
                const Point at = Tables::CoverPositions[player() % 4];
                // Clicks 30 pixels in from the cover's position.
                manager->OnLeftButtonDown(at.x + 30, at.y + 30);
            } else if (state < SpinState::BonusGame) {
                // Every spin forces the next developer outcome: the lemonade stand, the lemon shell game,
                // then the signs.
                if (state == SpinState::Idle || state == SpinState::ShowWins) machine->forceFeature = 1;
                // A space is sent in every reel state below BonusGame; forceFeature is set only
                // from Idle or ShowWins, so only the next spin is forced.
                manager->OnChar(' ');
            }
            // Each loop pass is 16 ms on the manual clock.
            Frame(16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(spins, 3);
        EXPECT_EQ(rounds[0], 1);
        EXPECT_EQ(rounds[1], 1);
        EXPECT_EQ(reveals, 1);
        const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
        const int32_t lemonade = StatisticsWord::FeatureGroupA;
        const int32_t lemon = StatisticsWord::FeatureGroupB;
        EXPECT_EQ(block.words[lemonade + FeatureGroupWord::Rounds], 1u);
        EXPECT_EQ(block.words[lemon + FeatureGroupWord::Rounds], 1u);
        // Statistics totals are in balance units, so the award in credits is scaled by the
        // denomination.
        EXPECT_EQ(block.Get64(lemonade + FeatureGroupWord::Total), awards[0] * denomination);
        EXPECT_EQ(block.Get64(lemon + FeatureGroupWord::Total), awards[1] * denomination);
        EXPECT_GE(awards[1], 9); // the first pick always wins
        // Leaving the screen makes the next mode build and load a fresh machine through the
        // builder.
        manager->SwitchScreen(-1);
    }
}

} // namespace
