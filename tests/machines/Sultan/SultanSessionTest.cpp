// Headless sessions on "Diruda" through the game manager, in each balance mode: money in, paid spins
// with the developer key forcing free games and winks in turn, and out again; no credit is made or lost
// on the way, and the statistics record tells the same story.
#include "tests/machines/Sultan/SultanFixture.h"
#include "tests/support/FreeSpinRoundSession.h"

namespace {

using SultanSession = FreeSpinRoundSessionTest<TestSultan, SultanTest>;

TEST_F(SultanSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    // Every third paid spin is forced: free games and winks in turn; a round brings at least 3 games.
    PlaySessionsAndCheckTheRecord({.totalBet = 9, .forceEveryPaidSpin = 3, .freeSpinsPerRound = 3});
}

} // namespace
