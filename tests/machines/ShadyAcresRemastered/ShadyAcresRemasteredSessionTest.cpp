// Headless sessions on "David Avuva Remastered" through the game manager, in each balance mode: money
// in, paid spins with the developer key forcing free spins often and retriggers inside the rounds, and
// out again; no credit is made or lost on the way, and the statistics record tells the same story.
#include "tests/machines/ShadyAcresRemastered/ShadyAcresRemasteredFixture.h"
#include "tests/support/FreeSpinRoundSession.h"

namespace {

using ShadyAcresSession = FreeSpinRoundSessionTest<TestShadyAcres, ShadyAcresTest>;

TEST_F(ShadyAcresSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    // Every sixth paid spin is forced, and every fortieth free spin retriggers (the strips bring their
    // own retriggers too, so the rounds still end); a round brings at least 15 spins, 15 more in all.
    PlaySessionsAndCheckTheRecord({.totalBet = 20,
                                   .forceEveryPaidSpin = 6,
                                   .forceEveryFreeSpin = 40,
                                   .freeSpinsPerRound = 15,
                                   .extraFreeSpins = 15});
}

} // namespace
