// Whole headless sessions on "Vaduv Izid" through the game manager, one in each balance mode: money in,
// spins with every third one forced (the fight bonus and the reel-5 trigger in turn), a player who picks
// a random coin and random moves, and out again. No credit is made or lost, and the record written on
// leaving holds the spins, the bouts and the in-reel fights.
#include <cstring>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/PolloLoco/PolloLocoFixture.h"

namespace {

using PolloLocoSession = PolloLocoTest;
using M = PolloLocoSlotGameClass;
using namespace PolloLoco;

// The loop stops at the first settled frame once this many spins have started, so the last spin's
// win is counted. With every third spin forced there are 15 forced spins, and the test asks for at
// least 45 / 6 = 7 bouts.
constexpr int32_t TargetSpins = 45;

// Where the player clicks in the bout: a coin, a move button, anywhere to collect. The player's own
// generator leaves the machine's draws alone.
Point PlayerClick(const TestPolloLoco& machine, RandomGenerator& player) {
    // While a coin is to be chosen, the low bit of the player's draw picks heads or tails, and the
    // click lands 10 pixels inside that area's corner.
    if (machine.spinState == M::ChooseCoin) {
        const HitRect& coin = player.NextUInt32() & 1 ? HeadsCoinArea : TailsCoinArea;
        return {coin.x + 10, coin.y + 10};
    }
    if (machine.spinState == M::ChooseMove) {
        // The move buttons are the MoveCount entries of ScreenPoints from index 4 on, so the draw
        // modulo MoveCount picks one of them.
        const Point button = ScreenPoints[4 + player.NextUInt32() % MoveCount];
        return {button.x + 10, button.y + 10};
    }
    // In any other bonus state, a click at this fixed point is what collects.
    return {400, 300};
}

TEST_F(PolloLocoSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    constexpr int32_t Id = M::MachineGameId;
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    // Both balances start at 250000 in each pass, so each mode begins from the same money and the
    // other mode's block can be checked for zero spins.
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        // This is a reference, so the test sees the money the manager moves between the profile
        // and the credit meter.
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        auto* machine = OpenMachine<TestPolloLoco>(Id);
        ASSERT_NE(machine, nullptr);
        const int64_t denomination = machine->denomination;
        // Typing 500 and Enter puts money on the credit meter from the selected balance.
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        // Each 'l' steps the lines played; at most twice MaxPaylines presses are made, and they
        // stop as soon as all lines are played.
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
            manager->OnChar('n');
        // With every line played at 1 per line, a total of 15 means the machine has 15 lines.
        ASSERT_EQ(machine->totalBet, 15);

        RandomGenerator player;
        // The seed is 31 or 32, so each mode's clicks repeat from run to run.
        player.Seed(31 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int32_t spins = 0;
        int32_t bouts = 0;
        int64_t boutTotal = 0;
        int32_t fights = 0;
        int64_t fightTotal = 0;
        int32_t previousState = machine->spinState;
        // This sum is what must be conserved: the balance plus the meter's credits turned into
        // money at the denomination.
        auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };
        // The fight states form one range from TriggerPlays to RoosterLeaves, so entering or
        // leaving that range marks one fight.
        auto inFights = [](int32_t state) { return state >= M::TriggerPlays && state <= M::RoosterLeaves; };
        for (int frame = 0; frame < 2000000; ++frame) {
            const int32_t state = machine->spinState;
            if (state != previousState) {
                // Each entry into LeverPull is one paid spin, and its bet is counted then. Every
                // third spin sets forceFeature before the reels stop.
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                    if (spins % 3 == 0) machine->forceFeature = 1;
                }
                if (state == M::ChooseCoin) ++bouts;
                // A bout's total is read only as the machine leaves BoutOver, once the bout has
                // settled.
                if (previousState == M::BoutOver) boutTotal += machine->featureTotal;
                if (inFights(state) && !inFights(previousState)) ++fights;
                if (inFights(previousState) && !inFights(state))
                    fightTotal += machine->lineWins[machine->inGameBonusLineIndex];
                // A return to ShowWins from WinCollected is skipped so the same win is not counted
                // twice.
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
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
                // The player clicks only on every seventh frame, which lets the bout's animations
                // move on between clicks.
                if (frame % 7 == 0) {
                    const Point click = PlayerClick(*machine, player);
                    GetInputRecord().mouseX = click.x;
                    GetInputRecord().mouseY = click.y;
                    manager->OnMouseMove(click.x, click.y);
                    manager->OnLeftButtonDown(click.x, click.y);
                    manager->OnLeftButtonUp(click.x, click.y);
                }
            } else if (state == SpinState::HandPay) {
                manager->OnLeftButtonDown(400, 300);
            } else if (state == SpinState::Idle && machine->creditMeter < machine->totalBet) {
                for (char c : std::string("500\r"))
                    manager->OnChar(static_cast<uint8_t>(c));
            } else {
                // Space starts a spin or hurries the current one along.
                manager->OnChar(' ');
            }
            // The clock moves 16 ms before each update, so timed states can advance.
            Frame(16);
            manager->UpdateFrame();
        }
        // If the frame limit ran out first, the spin count falls short and the message names the
        // state the machine was stuck in.
        ASSERT_EQ(spins, TargetSpins) << "stuck in state " << machine->spinState;
        EXPECT_GE(bouts, TargetSpins / 6);

        // A click leaves a finished ShowWins, since the machine must be Idle before it is left.
        if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
        ASSERT_EQ(machine->spinState, SpinState::Idle);
        // 27 is Escape. Leaving closes the screen, returns the meter to the balance and writes the
        // statistics record.
        manager->OnChar(27);
        manager->UpdateFrame();
        EXPECT_EQ(manager->CurrentScreen(), nullptr);
        EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

        std::vector<uint8_t> file;
        ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
        // Each machine's record sits at Id times FileSize in the statistics file, so the file must
        // reach past this machine's slot.
        ASSERT_GE(file.size(), (Id + 1) * MachineStatisticsRecord::FileSize);
        MachineStatisticsRecord record;
        std::memcpy(&record, file.data() + Id * MachineStatisticsRecord::FileSize, sizeof record);
        const SlotStatisticsBlock& block = record.Block(mode);
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
        EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
        // Net winnings are the wins minus the bets, which is negative when the session lost money.
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
        EXPECT_EQ(block.words[int32_t{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds],
                  static_cast<uint32_t>(bouts));
        EXPECT_EQ(block.Get64(int32_t{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Total),
                  boutTotal * denomination);
        EXPECT_EQ(block.words[int32_t{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Rounds],
                  static_cast<uint32_t>(fights));
        EXPECT_EQ(block.Get64(int32_t{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Total),
                  fightTotal * denomination);
        // The other mode's block must show no paid spins at all.
        EXPECT_EQ(record.Block(mode ? 0 : 1).words[StatisticsWord::PaidSpins], 0u);
        // The second session starts from a fresh record of its own mode.
        CurrentProfile->playerId = 8;
    }
}

} // namespace
