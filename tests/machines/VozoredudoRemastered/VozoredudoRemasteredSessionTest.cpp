// Whole headless sessions through the game manager with the feature (wild reels) forced on every fourth
// spin; closing without a client; the statistics page.
#include "tests/machines/VozoredudoRemastered/VozoredudoRemasteredFixture.h"
#include "tests/support/NoFeatureGroupSession.h"

namespace {

using VozoredudoSession = NoFeatureGroupSessionTest<TestVozoredudo, VozoredudoTest>;

TEST_F(VozoredudoSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    PlaySessionsAndCheckTheRecord(20);
}

TEST_F(VozoredudoSession, ClosingWithoutAClientOrAnUnreadRecordWritesNothing) {
    CheckClosingWithoutAClientOrAnUnreadRecordWritesNothing();
}

TEST_F(VozoredudoSession, StatisticsPageIsTheEngineRowsAlone) {
    CheckStatisticsPageIsTheEngineRowsAlone();
}

} // namespace
