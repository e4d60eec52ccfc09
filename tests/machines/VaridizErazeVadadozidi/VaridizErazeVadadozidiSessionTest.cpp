// A whole headless session on "Redizid Izize Varedivivo" through the game manager: money in, hundreds of
// spins with the developer key forcing the garage sale often, a player who buys random affordable items,
// leaves the sale as soon as it may and clicks through the pawn shop, and out again; no credit is made
// or lost on the way, and the statistics record written on leaving tells the same story.
#include <cstring>
#include <random>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Files.h"
#include "tests/machines/VaridizErazeVadadozidi/VaridizErazeVadadozidiFixture.h"

namespace {

using VaridizErazeVadadozidiSession = VaridizErazeVadadozidiTest;
using M = VaridizErazeVadadozidiSlotGameClass;

constexpr int32_t TargetSpins = 120;
constexpr int32_t ForcedEvery = 4;

// The sale player: done once allowed, else a random item it can afford; anywhere in the pawn shop.
Point SaleClick(const TestVaridizErazeVadadozidi& machine, std::mt19937& player) {
    if (machine.spinState != M::Buying) return {400, 300};
    if (machine.MayFinishSale()) return {720, 520};
    const int32_t first = static_cast<int32_t>(player() % VaridizErazeVadadozidi::SaleItemCount);
    for (int32_t k = 0; k < VaridizErazeVadadozidi::SaleItemCount; ++k) {
        const int32_t item = (first + k) % VaridizErazeVadadozidi::SaleItemCount;
        if (!machine.CanBuy(item)) continue;
        const HitRect& hit = VaridizErazeVadadozidi::BargainBuyerSaleItems[item].hit;
        return {hit.x + hit.width / 2, hit.y + hit.height / 2};
    }
    return {400, 300};
}

TEST_F(VaridizErazeVadadozidiSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    const int64_t startBalance = CurrentProfile->realWorldBalance;

    auto* machine = OpenMachine<TestVaridizErazeVadadozidi>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    const int64_t denomination = machine->denomination;

    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    ASSERT_EQ(machine->creditMeter, MaxInsertedCredits);
    for (int press = 0; press < 25; ++press)
        manager->OnChar('l');
    manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 25);

    std::mt19937 player(11);
    int64_t bets = 0;
    int64_t wins = 0;
    int64_t awards = 0;
    int32_t spins = 0;
    int32_t sales = 0;
    int32_t previousState = machine->spinState;
    auto balanceAndMeter = [&] {
        return CurrentProfile->realWorldBalance + machine->creditMeter * denomination;
    };

    for (int frame = 0; frame < 2000000; ++frame) {
        const int32_t state = machine->spinState;
        if (state != previousState) {
            if (state == SpinState::LeverPull) {
                ++spins;
                bets += machine->totalBet;
                // Every fourth spin opens the garage sale, one in four of them on a run of 5 (whose
                // window pays well too), the others on a run of 3; the meter stays below the hand pay.
                if (spins % ForcedEvery == 0) {
                    machine->forceFeature = 1;
                    machine->forcedOutcome = (spins / ForcedEvery) % 4 == 0 ? 0 : 1;
                }
            }
            if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            if (previousState == M::PawnShop) {
                ++sales;
                awards += machine->bonusAward;
            }
            previousState = state;
        }
        const bool settled =
            state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        if (machine->IsInBonusState()) {
            const Point click = SaleClick(*machine, player);
            manager->OnLeftButtonDown(click.x, click.y);
        } else {
            // Space collects, clears and spins again.
            manager->OnChar(' ');
        }
        platform.Advance(16);
        manager->UpdateFrame();
        UpdateSampleFades();
    }
    ASSERT_EQ(spins, TargetSpins);
    ASSERT_GE(sales, TargetSpins / ForcedEvery);
    EXPECT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination);

    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(CurrentProfile->realWorldBalance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    ASSERT_GE(file.size(), (M::MachineGameId + 1) * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + M::MachineGameId * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& realWorld = record.Block(0);
    EXPECT_EQ(realWorld.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(realWorld.Get64(StatisticsWord::MoneyBet), bets * denomination);
    EXPECT_EQ(realWorld.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    const int sale = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(realWorld.words[sale + FeatureGroupWord::Rounds], static_cast<uint32_t>(sales));
    EXPECT_EQ(realWorld.Get64(sale + FeatureGroupWord::Total), awards * denomination);
}

} // namespace
