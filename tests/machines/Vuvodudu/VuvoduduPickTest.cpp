// "Vuvodudu" scatter pick with the seeded generator and the manual clock: the awards by the number of
// scatter reels, the Collect All, the clicks, the reveal steps and what is paid where.
#include <algorithm>
#include <numeric>

#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "tests/machines/Vuvodudu/VuvoduduFixture.h"

namespace {

using M = VuvoduduSlotGameClass;
// The scatter symbol's number, written into window cells to put a scatter there.
constexpr int32_t S = Vuvodudu::ScatterSymbol;

class VuvoduduPick : public VuvoduduTest {
  protected:
    // A total bet of 20 is what every award below is checked against as a multiple, and the signs
    // are cleared so no mileage ride follows the pick unless a test puts one down.
    void SetUp() override {
        VuvoduduTest::SetUp();
        machine.SetBet(20, 1);
        machine.ClearSigns();
    }
    // A window with a scatter in the middle row of each listed reel (1 to 5), the pick started on it.
    void StartOn(std::initializer_list<int32_t> scatterReels) {
        // Filler symbols with no scatter; row 1 is the middle row, and a listed reel number n
        // marks columns[n - 1].
        int32_t columns[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 2, 3}, {4, 5, 6}};
        for (int32_t reel : scatterReels)
            columns[reel - 1][1] = S;
        machine.SetWindow(columns);
        machine.ClearWins();
        machine.StartBonus(M::ScatterPick);
    }
    // The first record on a scatter reel (reel set to 0 or more) whose Collect All flag matches,
    // or -1 if none does.
    int32_t RecordWhere(bool collectAll) const {
        for (int32_t i = 0; i < ReelCount; ++i)
            if (machine.picks[i].reel >= 0 && (machine.picks[i].collectAll == 1) == collectAll) return i;
        return -1;
    }
    void ClickRecord(int32_t index) {
        const Point at = machine.CellCentre(machine.picks[index].reel, machine.picks[index].row);
        machine.HandleBonusGameClick(at.x, at.y);
    }
    // Plays the pick out in 10-ms frames; the time it took.
    uint32_t PlayOut() {
        // The loop relies on the pick's reveal states lying between PickRevealing and
        // PickRevealingOthers in that order; the 30 s cap stops a stuck state from hanging the
        // test.
        uint32_t elapsed = 0;
        while (machine.spinState >= M::PickRevealing && machine.spinState <= M::PickRevealingOthers &&
               elapsed < 30000) {
            Frame(10);
            elapsed += 10;
            machine.UpdateBonusGame();
        }
        return elapsed;
    }
    // Records off the scatter reels hold 0, so this sum is the total of every award on offer,
    // which is what a picked Collect All pays.
    int32_t AmountSum() const {
        return std::accumulate(std::begin(machine.picks), std::end(machine.picks), 0,
                               [](int32_t sum, const M::ScatterPickRecord& r) { return sum + r.amount; });
    }
    TestVuvodudu machine{nullptr, 0};
};

// Three scatters give 1 to 4 bets, four give 2 to 15, five give 20 to 50, and a Collect All is
// dealt only when reel 1 holds a scatter.
TEST_F(VuvoduduPick, AwardsByTheNumberOfScatterReels) {
    struct Case {
        std::initializer_list<int32_t> reels;
        int32_t least, most;       // an ordinary award, in total bets
        int32_t collectAllRecords; // records carrying the Collect All
    };
    for (const Case& c : {
             Case{{1, 3, 5}, 1, 4, 0},
             Case{{1, 2, 3, 4}, 2, 15, 1},
             Case{{2, 3, 4, 5}, 2, 15, 0}, // no scatter on reel 1: no Collect All
             Case{{1, 2, 3, 4, 5}, 20, 50, 1},
         }) {
        // Per reel, how many of the 120 seeds placed the Collect All there.
        int32_t collectAllOn[ReelCount] = {};
        for (uint32_t seed = 1; seed <= 120; ++seed) {
            SeedRandom(seed);
            StartOn(c.reels);
            ASSERT_EQ(machine.spinState, M::PickWaiting);
            EXPECT_EQ(machine.pickedIndex, -1);
            int32_t collectAlls = 0;
            for (int32_t i = 0; i < ReelCount; ++i) {
                const M::ScatterPickRecord& record = machine.picks[i];
                const bool scatter = std::find(c.reels.begin(), c.reels.end(), i + 1) != c.reels.end();
                if (!scatter) {
                    // The shuffle moves awards only among the scatter reels.
                    EXPECT_EQ(record.reel, -1);
                    EXPECT_EQ(record.collectAll, -1);
                    EXPECT_EQ(record.amount, 0);
                    continue;
                }
                EXPECT_EQ(record.reel, i);
                EXPECT_EQ(record.row, 1);
                // No cell is lit before a pick is made.
                EXPECT_EQ(machine.winCells[i][1], 0);
                // Awards are whole bets: 60 with a bet of 20 gives times = 3.
                ASSERT_EQ(record.amount % 20, 0);
                const int32_t times = record.amount / 20;
                if (record.collectAll == 1) {
                    ++collectAlls;
                    ++collectAllOn[i];
                    // A Collect All record's own amount stays within 2 to 15 bets whatever the
                    // number of scatters.
                    EXPECT_GE(times, 2);
                    EXPECT_LE(times, 15);
                } else {
                    EXPECT_EQ(record.collectAll, 0);
                    EXPECT_GE(times, c.least);
                    EXPECT_LE(times, c.most);
                }
            }
            ASSERT_EQ(collectAlls, c.collectAllRecords);
        }
        // Shuffled: the Collect All turns up on every scatter reel.
        for (int32_t reel : c.reels) {
            if (c.collectAllRecords > 0) {
                EXPECT_GT(collectAllOn[reel - 1], 0) << reel;
            }
        }
    }
}

TEST_F(VuvoduduPick, ThreeScattersPayTheClickedAward) {
    SeedRandom(5);
    StartOn({1, 3, 5});
    // A click off the scatters, and one on a cell without one, does nothing.
    machine.HandleBonusGameClick(5, 5);
    const Point empty = machine.CellCentre(1, 1);
    machine.HandleBonusGameClick(empty.x, empty.y);
    ASSERT_EQ(machine.spinState, M::PickWaiting);
    // The cell's far corner counts.
    const Point cell = machine.cellPositions[2 * RowCount + 1];
    // 116 and 104 are twice the centre offsets of 58 and 52, so this is the far edge of the cell
    // and it still counts as a hit.
    machine.HandleBonusGameClick(cell.x + 116, cell.y + 104);
    ASSERT_EQ(machine.spinState, M::PickRevealing);
    // The picked index is the record's index, which equals the reel index.
    ASSERT_EQ(machine.pickedIndex, 2);
    EXPECT_EQ(machine.winCells[2][1], 1);
    // Clicks after the pick are ignored.
    ClickRecord(0);
    EXPECT_EQ(machine.pickedIndex, 2);

    // Six steps of more than 67 ms reveal it; the total shows 0 until 2 s after.
    for (int step = 0; step < 5; ++step) {
        Frame(68);
        machine.UpdateBonusGame();
    }
    EXPECT_EQ(machine.picks[2].frame, 5);
    EXPECT_EQ(machine.picks[2].revealed, 0);
    Frame(68);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.picks[2].revealed, 1);
    // The total is held back until exactly 2000 ms after the reveal: 1999 ms shows 0 and one more
    // shows the award.
    Frame(1999);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.pickTotal, 0);
    Frame(1);
    machine.UpdateBonusGame();
    const int32_t award = machine.picks[2].amount;
    EXPECT_EQ(machine.pickTotal, award);
    ASSERT_EQ(machine.spinState, M::PickRevealingOthers);

    PlayOut();
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_TRUE(machine.picks[0].revealed && machine.picks[4].revealed) << "the others shown in grey";
    // With three scatters there is no Collect All to point out.
    EXPECT_EQ(machine.missedCollectAllShown, 0);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], award);
    EXPECT_EQ(machine.spinWin, award);
    EXPECT_EQ(machine.lastWin, award);
    EXPECT_EQ(machine.scatterBonusDone, 1);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
}

TEST_F(VuvoduduPick, CollectAllPickedPaysEveryAwardAndMissedIsPointedOut) {
    for (const bool pickCollectAll : {true, false}) {
        for (const auto reels : {std::initializer_list<int32_t>{1, 2, 3, 4}, {1, 2, 3, 4, 5}}) {
            SCOPED_TRACE(pickCollectAll);
            SeedRandom(11);
            StartOn(reels);
            const int32_t collectAll = RecordWhere(true);
            ASSERT_GE(collectAll, 0);
            const int32_t picked = pickCollectAll ? collectAll : RecordWhere(false);
            ClickRecord(picked);
            PlayOut();
            ASSERT_EQ(machine.spinState, SpinState::ShowWins);
            // A picked Collect All pays every award including its own; any other pick pays just
            // its own record.
            const int32_t paid = pickCollectAll ? AmountSum() : machine.picks[picked].amount;
            EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], paid);
            EXPECT_EQ(machine.spinWin, paid);
            EXPECT_EQ(machine.missedCollectAllShown, pickCollectAll ? 0 : 1);
            int32_t lit = 0;
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                lit += machine.winCells[reel][1];
            // A picked Collect All lights every scatter cell; otherwise only the clicked one is
            // lit.
            EXPECT_EQ(lit, pickCollectAll ? static_cast<int32_t>(reels.size()) : 1);
        }
    }
}

TEST_F(VuvoduduPick, TheMissedCollectAllIsShownForTwoSeconds) {
    SeedRandom(11);
    StartOn({1, 2, 3, 4});
    ClickRecord(RecordWhere(false));
    // Steps until the missed Collect All appears; stopping at ShowWins as well keeps the loop
    // finite if it never does.
    while (machine.spinState != M::PickCollectAllShown && machine.spinState != SpinState::ShowWins) {
        Frame(10);
        machine.UpdateBonusGame();
    }
    ASSERT_EQ(machine.spinState, M::PickCollectAllShown);
    // The mark stays up for 2000 ms counted from the update that entered the state: 1990 ms is not
    // enough, 10 more ends it.
    Frame(1990);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::PickCollectAllShown);
    Frame(10);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.missedCollectAllShown, 1);
    // The next spin clears the records and the grey mark.
    machine.RestartAnimations();
    EXPECT_EQ(machine.missedCollectAllShown, 0);
    EXPECT_EQ(machine.scatterBonusDone, 0);
    for (const M::ScatterPickRecord& record : machine.picks)
        EXPECT_EQ(record.reel, -1);
}

TEST_F(VuvoduduPick, InFreeSpinsTheAwardJoinsTheRoundAndTheSignsPayAfter) {
    machine.freeSpinsRunning = 1;
    SeedRandom(3);
    // Signs of 3 and 7 miles in the window (its strip positions are those of stops 5).
    machine.RestOn({5, 5, 5, 5, 5});
    int32_t columns[ReelCount][RowCount] = {{1, S, 3}, {4, 5, 6}, {7, S, 9}, {1, 2, 3}, {4, S, 6}};
    machine.SetWindow(columns);
    machine.PutSign(1, 4, 3);
    machine.PutSign(3, 3, 7);
    machine.ClearWins();
    machine.StartBonus(M::ScatterPick);
    // Record 0 is the scatter on the first reel.
    ClickRecord(0);
    // Leaving during the pick pays the signs on show, and the award once it is uncovered.
    EXPECT_EQ(PendingWinOwed(machine), 10);
    // Capped at 1000 frames so a reveal that never comes fails the test instead of hanging it.
    for (int frame = 0; frame < 1000 && !machine.picks[0].revealed; ++frame) {
        Frame(10);
        machine.UpdateBonusGame();
    }
    ASSERT_EQ(machine.spinState, M::PickRevealing);
    EXPECT_EQ(PendingWinOwed(machine), 10 + machine.picks[0].amount);
    PlayOut();
    const int32_t award = machine.lineWins[machine.inGameBonusLineIndex];
    EXPECT_GT(award, 0);
    // In free spins nothing lands in spinWin; the award goes on the in-game bonus line, the signs
    // on the bonus line, and both add into freeSpinWin.
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 10);
    EXPECT_EQ(machine.freeSpinWin, award + 10);
    EXPECT_EQ(machine.lastWin, award + 10);
    EXPECT_EQ(machine.inGameBonusTriggered, 0) << "no ride in free spins";
    EXPECT_EQ(PendingWinOwed(machine), award + 10);
}

TEST_F(VuvoduduPick, APickThenASignRidesOn) {
    SeedRandom(4);
    machine.RestOn({5, 5, 5, 5, 5});
    int32_t columns[ReelCount][RowCount] = {{1, S, 3}, {4, 5, 6}, {7, S, 9}, {1, 2, 3}, {4, S, 6}};
    machine.SetWindow(columns);
    machine.PutSign(1, 4, 3);
    machine.ClearWins();
    machine.StartBonus(M::ScatterPick);
    // Record 2 is the scatter on the third reel.
    ClickRecord(2);
    PlayOut();
    // Outside free spins, a sign in the window queues a mileage ride once the pick is over.
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.inGameBonusKind, M::MileageRide);
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    machine.SetFeatureStartDelay();
    // The queued ride starts with no feature delay.
    EXPECT_EQ(machine.featureStartDelay, 0);
}

} // namespace
