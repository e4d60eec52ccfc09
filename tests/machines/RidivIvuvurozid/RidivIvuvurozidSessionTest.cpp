// Whole headless sessions on "Ridiv Ivuvurozid" through the game manager, in each balance mode: money
// in, spins with the developer keys forcing the bonus game and the dice by turns, a player who picks
// either card game at random and turns cards at random, and out again; no credit is made or lost on
// the way, and the statistics record written on leaving tells the same story.
#include <cstring>
#include <random>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Files.h"
#include "tests/machines/RidivIvuvurozid/RidivIvuvurozidFixture.h"

namespace {

// Each instance takes its balance mode from a byte: 0 plays from the real-world balance, and any
// other value sets startInDreamWorld and plays from the dream-world balance.
class RidivIvuvurozidSession : public RidivIvuvurozidTest, public ::testing::WithParamInterface<uint8_t> {};

// The session ends at the first settled frame after this many paid spins. The closing checks ask
// for a quarter of it, 15, as the least count of card games and of dice rolls.
constexpr int32_t TargetSpins = 60;

// Where the player clicks: a button of the choice screen, a face-down card, or anywhere.
Point PlayerClick(const TestRidivIvuvurozid& machine, std::mt19937& player) {
    using M = RidivIvuvurozidSlotGameClass;
    // On the choice screen, player() % 2 picks one of the two game buttons, and the click lands 10
    // pixels inside its top-left corner.
    if (machine.chosenGame == M::Choosing) {
        const HitRect& box = RidivIvuvurozid::ChoiceButtons[player() % 2];
        return {box.x + 10, box.y + 10};
    }
    // Only cards still on the table and lying face down can be turned, so only they are click
    // targets.
    std::vector<int32_t> faceDown;
    for (int32_t card = 0; card < RidivIvuvurozid::CardCount; ++card)
        if (!machine.cards[card].removed && machine.cards[card].faceDown) faceDown.push_back(card);
    // With no card to turn, or while the welcome screen is up, the click goes to a fixed point at
    // (400, 300) instead of a card. This return also keeps the index below off an empty vector.
    if (faceDown.empty() || machine.spinState == M::Welcome) return {400, 300};
    const HitRect& box = machine.cards[faceDown[player() % faceDown.size()]].hitBox;
    return {box.x + 20, box.y + 20};
}

TEST_P(RidivIvuvurozidSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    using M = RidivIvuvurozidSlotGameClass;
    const uint8_t mode = GetParam();
    // Both generators are seeded from the mode, so each instance replays one fixed session and the
    // two modes play different ones.
    SeedRandom(57 + mode);
    std::mt19937 player(5 + mode);
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = mode;
    // The reference follows the same rule as startInDreamWorld, so every money check reads the
    // balance that this mode's machine draws from and pays back into.
    int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
    const int64_t startBalance = balance;

    auto* machine = OpenMachine<TestRidivIvuvurozid>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    ASSERT_EQ(machine->balanceMode, mode);
    const int64_t denomination = machine->denomination;

    // The typed amount ends with Enter. The test expects the meter to hold MaxInsertedCredits
    // afterwards.
    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    ASSERT_EQ(machine->creditMeter, MaxInsertedCredits);
    // Twenty presses of 'l' and then 'n' must leave a total bet of 20 credits.
    for (int press = 0; press < 20; ++press)
        manager->OnChar('l');
    manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 20);

    int64_t bets = 0;
    int64_t wins = 0;
    int64_t totals[2] = {};
    int32_t games[2] = {};
    int32_t dice = 0;
    int32_t spins = 0;
    int32_t previousState = machine->spinState;
    // Money is conserved when the profile balance plus the meter credits at the machine's
    // denomination changes only by net bets minus wins.
    auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };

    // The frame cap ends a stuck session. The assertion on spins after the loop then fails it.
    for (int frame = 0; frame < 3000000; ++frame) {
        const int32_t state = machine->spinState;
        // Counters move only on a state change, so a state that lasts many frames is counted once.
        if (state != previousState) {
            if (state == SpinState::LeverPull) {
                ++spins;
                bets += machine->totalBet;
                // Every other spin is forced: the bonus game and the dice by turns.
                if (spins % 2 == 0) machine->forceFeature = 1;
            }
            if (state == M::DiceRoll) ++dice;
            // Entering ShowWins from WinCollected is a return to a win already counted, so it adds
            // nothing.
            if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            // Leaving Complete closes a card game. Its award goes to the slot of the game chosen,
            // 0 or 1, which later matches feature group A or B.
            if (previousState == M::Complete) {
                ++games[machine->chosenGame];
                totals[machine->chosenGame] += machine->award;
            }
            previousState = state;
        }
        // The books must balance only when nothing is still counting up. For example, 3 spins at
        // 20 credits with 40 credits won must leave startBalance minus 20 times the denomination.
        const bool settled =
            state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        if (machine->IsInBonusState()) {
            // During the bonus the player clicks on every fourth 16 ms frame, about every 64 ms.
            if (frame % 4 == 0) {
                const Point click = PlayerClick(*machine, player);
                manager->OnLeftButtonDown(click.x, click.y);
            }
        } else {
            // Space collects, clears and spins again.
            manager->OnChar(' ');
        }
        // The clock moves 16 ms before the frame update, so timed steps advance.
        platform.Advance(16);
        manager->UpdateFrame();
        UpdateSampleFades();
    }
    ASSERT_EQ(spins, TargetSpins);
    EXPECT_GE(games[0] + games[1], TargetSpins / 4);
    EXPECT_GE(games[0], 1);
    EXPECT_GE(games[1], 1);
    EXPECT_GE(dice, TargetSpins / 4);
    EXPECT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination);

    // A last win screen is dismissed with a click at (400, 150), so the machine is Idle before
    // Escape (27) closes it.
    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    // After closing, the meter's credits must be back in the profile balance, so the balance alone
    // holds the whole result.
    EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    // The statistics file is read as fixed-size records, and this test reads the one at index 57,
    // so the file must hold at least 58 records.
    ASSERT_GE(file.size(), 58 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 57 * MachineStatisticsRecord::FileSize, sizeof record);
    // Each record keeps one block per balance mode, and only this session's mode is checked.
    const SlotStatisticsBlock& block = record.Block(mode);
    EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
    // Net winnings are wins minus bets in money, so they are negative for a losing session.
    EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    // Game 0 is checked against feature group A and game 1 against group B, both for the rounds
    // played and for their total award.
    const int groups[2] = {StatisticsWord::FeatureGroupA, StatisticsWord::FeatureGroupB};
    for (int game = 0; game < 2; ++game) {
        EXPECT_EQ(block.words[groups[game] + FeatureGroupWord::Rounds], static_cast<uint32_t>(games[game]))
            << game;
        EXPECT_EQ(block.Get64(groups[game] + FeatureGroupWord::Total), totals[game] * denomination) << game;
    }
}

// Two instances run, labelled RealWorld for mode 0 and DreamWorld for mode 1.
INSTANTIATE_TEST_SUITE_P(BalanceModes, RidivIvuvurozidSession, ::testing::Values(uint8_t{0}, uint8_t{1}),
                         [](const ::testing::TestParamInfo<uint8_t>& info) {
                             return info.param ? std::string("DreamWorld") : std::string("RealWorld");
                         });

} // namespace
