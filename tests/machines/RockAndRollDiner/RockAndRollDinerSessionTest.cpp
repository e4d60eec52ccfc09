// Headless sessions on "Vudi Dor Iroz Irera" through the game manager, in each balance mode: money in,
// paid spins with the developer key forcing the free spins and the scatter records in turn, sleeves
// picked at random, and out again; no credit is made or lost on the way, and the statistics record
// tells the same story.
#include "tests/machines/RockAndRollDiner/RockAndRollDinerFixture.h"
#include "tests/support/FreeSpinRoundSession.h"

namespace {

// The machine whose pick plays itself.
class SelfPickingRockAndRollDiner : public TestRockAndRollDiner {
  public:
    SelfPickingRockAndRollDiner(BDKClient* client, int unused) : TestRockAndRollDiner(client, unused) {
        autoPick = true;
    }
};

using RockAndRollDinerSession = FreeSpinRoundSessionTest<SelfPickingRockAndRollDiner, RockAndRollDinerTest>;

TEST_F(RockAndRollDinerSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    // Every third paid spin is forced: free spins and records in turn; a round brings at least 7 spins.
    PlaySessionsAndCheckTheRecord({.totalBet = 9, .forceEveryPaidSpin = 3, .freeSpinsPerRound = 7});
}

} // namespace
