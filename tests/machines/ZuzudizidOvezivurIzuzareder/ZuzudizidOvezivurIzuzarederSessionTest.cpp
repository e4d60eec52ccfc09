// A whole headless session on "Zivozazuv Uzedivod Eruzidovor" through the game manager: money in,
// sixty spins with the developer keys forcing both bonuses by turns, a player who clicks
// random taps in Speed Pour and random open items in Foo Foo and collects, and out again; no credit is
// made or lost on the way, and the statistics record written on leaving tells the same story.
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Files.h"
#include "tests/machines/ZuzudizidOvezivurIzuzareder/ZuzudizidOvezivurIzuzarederFixture.h"

namespace {

using ZuzudizidSession = ZuzudizidTest;
using M = ZuzudizidOvezivurIzuzarederSlotGameClass;
namespace Z = ZuzudizidOvezivurIzuzareder;

// The loop ends at the first settled state after this many lever pulls; with every third spin
// forced, that gives 20 forced spins, from which the checks at the end expect at least 8 rounds of
// each bonus.
constexpr int32_t TargetSpins = 60;

// Where the player clicks: a random tap, a random open item of the pick screen (the pictures are
// missing, so each item takes a 100-pixel square at its position), or anywhere.
Point BonusClick(const TestZuzudizid& machine, std::minstd_rand& player) {
    // Collects the centre of every item the current screen still accepts; the player then picks
    // one of them at random.
    std::vector<Point> open;
    switch (machine.spinState) {
    case M::ChooseTap:
        for (const HitRect& tap : Z::TapHitAreas)
            open.push_back({tap.x + tap.width / 2, tap.y + tap.height / 2});
        break;
    case M::PickBottles:
        for (int32_t bottle = 0; bottle < Z::BottleCount; ++bottle) {
            const HitRect& area = Z::BottleHitAreas[bottle];
            // A bottle already in pickedBottles is left out, so clicks on the bottle screen never
            // repeat a pick.
            if (std::find(std::begin(machine.pickedBottles), std::end(machine.pickedBottles), bottle) ==
                std::end(machine.pickedBottles))
                open.push_back({area.x + area.width / 2, area.y + area.height / 2});
        }
        break;
    case M::PickFruit:
    case M::PickSecondFruit:
        // Both fruit screens skip the fruit recorded as firstFruit, which the second screen
        // refuses.
        for (int32_t fruit = 0; fruit < Z::FruitCount; ++fruit)
            if (fruit != machine.firstFruit)
                open.push_back({Z::FruitPositions[fruit].x + 50, Z::FruitPositions[fruit].y + 50});
        break;
    case M::PickDecoration:
        for (const Point& at : Z::DecorationPositions)
            open.push_back({at.x + 50, at.y + 50});
        break;
    case M::PickEffect:
        for (const Point& at : Z::EffectPositions)
            open.push_back({at.x + 50, at.y + 50});
        break;
    default:
        break;
    }
    // States with no items, such as the pours and the end screen, get a click at 400,300, which on
    // the end screen collects the award.
    if (open.empty()) return {400, 300};
    // The player generator is seeded with 65, so the same clicks are chosen on every run.
    return open[player() % open.size()];
}

TEST_F(ZuzudizidSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    // The session plays the RealWorld balance, whose statistics are read later from block 0.
    Preferences.startInDreamWorld = 0;
    const int64_t startBalance = CurrentProfile->realWorldBalance;

    auto* machine = OpenMachine<TestZuzudizid>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    const int64_t denomination = machine->denomination;

    // Typing 500 and Enter moves money onto the credit meter; balanceAndMeter counts both sides,
    // so the move itself changes nothing.
    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    // Each press of l changes the lines played; the 2 * MaxPaylines bound ends the loop even if
    // lineCount is never reached.
    for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
        manager->OnChar('l');
    for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
        manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 20);

    // Bets and wins are kept in credits and multiplied by the denomination only when compared with
    // money.
    int64_t bets = 0;
    int64_t wins = 0;
    // Indexed by bonusKind, so each bonus keeps its own count and award total.
    int64_t totals[2] = {};
    int32_t rounds[2] = {};
    int32_t spins = 0;
    int32_t previousState = machine->spinState;
    std::minstd_rand player(65);
    // Money on the meter is credits times denomination: 500 credits at a denomination of 5 adds
    // 2500.
    auto balanceAndMeter = [&] {
        return CurrentProfile->realWorldBalance + machine->creditMeter * denomination;
    };

    for (int frame = 0; frame < 3000000; ++frame) {
        const int32_t state = machine->spinState;
        // Only state changes are counted, so each lever pull, win and bonus end is added once,
        // however many frames it lasts.
        if (state != previousState) {
            if (state == SpinState::LeverPull) {
                ++spins;
                bets += machine->totalBet;
                // Every third spin is forced: Speed Pour and Foo Foo by turns.
                if (spins % 3 == 0) machine->forceFeature = 1;
            }
            // A ShowWins entered from WinCollected is not counted, so each win enters the sum only
            // once.
            if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            // Leaving BonusEnd closes a round; its award goes to the total of the kind just
            // played.
            if (previousState == M::BonusEnd) {
                ++rounds[machine->bonusKind];
                totals[machine->bonusKind] += machine->BonusAward();
            }
            previousState = state;
        }
        const bool settled =
            state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
        // At rest the books must balance: after three spins of 20 and one win of 10, bets are 60,
        // wins 10, and balance plus meter equals the start minus 50 times the denomination.
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        if (machine->IsInBonusState()) {
            // A click on about one bonus frame in four leaves the animations time to run between
            // picks.
            if (player() % 4 == 0) {
                const Point click = BonusClick(*machine, player);
                manager->OnLeftButtonDown(click.x, click.y);
            }
        } else {
            // Outside the bonuses the space key starts spins and collects wins.
            manager->OnChar(' ');
        }
        platform.Advance(16);
        manager->UpdateFrame();
        UpdateSampleFades();
    }
    ASSERT_EQ(spins, TargetSpins) << "state " << machine->spinState << " kind " << machine->bonusKind
                                  << " rounds " << rounds[0] << " " << rounds[1];
    ASSERT_GE(rounds[M::SpeedPour], 8);
    ASSERT_GE(rounds[M::FooFoo], 8);

    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    // 27 is Escape, which closes the machine and writes its statistics record.
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(CurrentProfile->realWorldBalance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    // The record is read from slot 65, so the file must hold at least 66 records.
    ASSERT_GE(file.size(), 66 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 65 * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& realWorld = record.Block(0);
    EXPECT_EQ(realWorld.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(realWorld.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    for (int32_t kind : {M::SpeedPour, M::FooFoo}) {
        // Speed Pour's rounds and totals go to FeatureGroupA, Foo Foo's to FeatureGroupB, each
        // total in money.
        const int group =
            kind == M::SpeedPour ? StatisticsWord::FeatureGroupA : StatisticsWord::FeatureGroupB;
        EXPECT_EQ(realWorld.words[group + FeatureGroupWord::Rounds], static_cast<uint32_t>(rounds[kind]));
        EXPECT_EQ(realWorld.Get64(group + FeatureGroupWord::Total), totals[kind] * denomination);
    }
}

} // namespace
