// Whole headless sessions through the game manager with the feature (multiplied Wilds and their reveal)
// forced on every fourth spin; closing without a client; the statistics page.
#include "tests/machines/TheOrientRemastered/TheOrientRemasteredFixture.h"
#include "tests/support/NoFeatureGroupSession.h"

namespace {

using TheOrientSession = NoFeatureGroupSessionTest<TestTheOrient, TheOrientTest>;

TEST_F(TheOrientSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    PlaySessionsAndCheckTheRecord(25);
}

TEST_F(TheOrientSession, ClosingWithoutAClientOrAnUnreadRecordWritesNothing) {
    CheckClosingWithoutAClientOrAnUnreadRecordWritesNothing();
}

TEST_F(TheOrientSession, StatisticsPageIsTheEngineRowsAlone) {
    CheckStatisticsPageIsTheEngineRowsAlone();
}

} // namespace
