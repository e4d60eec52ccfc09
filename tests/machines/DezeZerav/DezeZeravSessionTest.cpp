// A whole headless session on "Vize Ruvod" through the game manager: money in, hundreds of spins with
// the developer keys forcing both features often, a player who hires, picks open cities and collects,
// and out again; no credit is made or lost on the way, and the statistics record written on leaving
// tells the same story.
#include <cstring>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Files.h"
#include "tests/machines/DezeZerav/DezeZeravFixture.h"

namespace {

using DezeZeravSession = DezeZeravTest;
using M = DezeZeravSlotGameClass;

// If every third spin is forced, 200 spins give about 66 forced spins, split between tours and
// Publicity bonuses by turns, which leaves room for the minimum of 10 each checked at the end.
constexpr int32_t TargetSpins = 200;

// Where the player clicks in each state of the tour: a card not hired yet, an open city, or anywhere.
Point TourClick(const TestDezeZerav& machine) {
    // For a hiring card, the click adds (95, 104) to the card's rectangle and then 50 more, so
    // that it lands inside the first card not yet in the cast.
    if (machine.spinState == M::Hiring) {
        for (int32_t performer = 0; performer < DezeZerav::PerformerCount; ++performer)
            if (!machine.IsInCast(performer))
                return {95 + machine.choiceRects[performer].x + 50,
                        104 + machine.choiceRects[performer].y + 50};
    }
    if (machine.spinState == M::CityPick) {
        for (int32_t city = 0; city < DezeZerav::CityCount; ++city)
            if (machine.cities[city].open)
                return {machine.cityRects[city].x + 16, machine.cityRects[city].y + 16};
    }
    // In any other bonus state a click anywhere moves the bonus on.
    return {400, 300};
}

TEST_F(DezeZeravSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    const int64_t startBalance = CurrentProfile->realWorldBalance;

    auto* machine = OpenMachine<TestDezeZerav>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    const int64_t denomination = machine->denomination;

    // The meter is typed in as 500 followed by Enter. The test then expects it to hold
    // MaxInsertedCredits.
    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    ASSERT_EQ(machine->creditMeter, MaxInsertedCredits);
    // Twenty presses of 'l' and one of 'n' must leave a total bet of 20 credits.
    for (int press = 0; press < 20; ++press)
        manager->OnChar('l');
    manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 20);

    int64_t bets = 0;
    int64_t wins = 0;
    int64_t tourTotals = 0;
    int64_t publicityTotals = 0;
    int32_t spins = 0;
    int32_t tours = 0;
    int32_t shoots = 0;
    int32_t previousState = machine->spinState;
    // Profile balance plus credits at the denomination is the amount that must be conserved
    // through the session.
    auto balanceAndMeter = [&] {
        return CurrentProfile->realWorldBalance + machine->creditMeter * denomination;
    };

    for (int frame = 0; frame < 2000000; ++frame) {
        const int32_t state = machine->spinState;
        if (state != previousState) {
            if (state == SpinState::LeverPull) {
                ++spins;
                bets += machine->totalBet;
                // Every third spin is forced (the reels take their stops after the lever): tours and
                // Publicity bonuses by turns.
                if (spins % 3 == 0) machine->forceFeature = 1;
            }
            // A ShowWins entered from WinCollected is the same win shown again, so it is not
            // counted twice.
            if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            // A feature's total is read when the machine leaves its last state, once the whole
            // amount is known.
            if (previousState == M::TourComplete) {
                ++tours;
                tourTotals += machine->tourWin;
            }
            if (previousState == M::PublicityShoot) {
                ++shoots;
                publicityTotals += machine->lineWins[machine->inGameBonusLineIndex];
            }
            previousState = state;
        }
        // In a settled state no win is waiting. For example, with 10 spins of 20 credits, 35
        // credits won and a denomination of 10, the balance plus the meter must equal the start −
        // 1650.
        const bool settled =
            state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        if (machine->IsInBonusState()) {
            const Point click = TourClick(*machine);
            manager->OnLeftButtonDown(click.x, click.y);
        } else {
            // Space collects, clears and spins again.
            manager->OnChar(' ');
        }
        // Each frame advances time by 16 ms, then updates the manager and the sample fades, in
        // that order.
        platform.Advance(16);
        manager->UpdateFrame();
        UpdateSampleFades();
    }
    ASSERT_EQ(spins, TargetSpins);
    ASSERT_GE(tours, 10);
    ASSERT_GE(shoots, 10);
    EXPECT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination);

    // Any win still shown is collected by a click first, so that the machine is Idle before Escape
    // (27) leaves the screen.
    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    // On leaving, the meter's credits go back into the balance, so the balance alone must now
    // match.
    EXPECT_EQ(CurrentProfile->realWorldBalance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    // The machine's statistics record is the 55th of the fixed-size records in the file, at offset
    // 54 × FileSize.
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    ASSERT_GE(file.size(), 55 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 54 * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& realWorld = record.Block(0);
    EXPECT_EQ(realWorld.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(realWorld.Get64(StatisticsWord::MoneyBet), bets * denomination);
    // Net winnings are wins − bets in money, which is negative for a losing session.
    EXPECT_EQ(realWorld.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    const int tour = StatisticsWord::FeatureGroupA;
    const int publicity = StatisticsWord::FeatureGroupB;
    EXPECT_EQ(realWorld.words[tour + FeatureGroupWord::Rounds], static_cast<uint32_t>(tours));
    EXPECT_EQ(realWorld.Get64(tour + FeatureGroupWord::Total), tourTotals * denomination);
    EXPECT_EQ(realWorld.words[publicity + FeatureGroupWord::Rounds], static_cast<uint32_t>(shoots));
    EXPECT_EQ(realWorld.Get64(publicity + FeatureGroupWord::Total), publicityTotals * denomination);
}

} // namespace
