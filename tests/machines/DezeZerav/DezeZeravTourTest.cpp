// The tour of "Vize Ruvod" on the manual clock: its random draws in their order, hiring, the trips,
// the shows and their credits, the newspapers with dates and news, and the award.
#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/DezeZerav/DezeZeravFixture.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = DezeZeravSlotGameClass;
using Credit = M::CrowdCredit;

class DezeZeravTour : public DezeZeravTest {
  protected:
    // The tour as the engine hands it over after a line of `stops` Bonus symbols on line 1.
    void Start(TestDezeZerav& machine, int32_t stops) {
        machine.SetBet(20, 1);
        machine.lineSymbol[0] = M::Bonus;
        machine.lineRunLength[0] = stops;
        machine.bonusTriggered = 1;
        machine.featureTriggerCount = stops;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
    }
    // Frames of 16 ms until the state changes or the time runs out.
    void RunUntilStateChanges(TestDezeZerav& machine, uint32_t limitMs = 60000) {
        const int32_t state = machine.spinState;
        for (uint32_t ms = 0; ms < limitMs && machine.spinState == state; ms += 16) {
            Frame(16);
            machine.UpdateBonusGame();
        }
    }
    static Point CardCentre(int32_t performer) {
        return {95 + DezeZerav::ChoicePositions[performer].x + 55,
                104 + DezeZerav::ChoicePositions[performer].y + 70};
    }
    static Point CityCentre(const TestDezeZerav& machine, int32_t city) {
        return {machine.cityRects[city].x + 16, machine.cityRects[city].y + 16};
    }
    void Click(TestDezeZerav& machine, Point point) { machine.HandleBonusGameClick(point.x, point.y); }
    void MoveMouse(Point point) {
        ScriptedInput::Move(point.x, point.y);
        ScriptedInput::PumpAll();
    }
    // A show at a city of the given crowd level with the given performers in cast order.
    void StageShow(TestDezeZerav& machine, int32_t level, std::vector<int32_t> performers) {
        machine.SetBet(20, 1);
        std::fill(std::begin(machine.cast), std::end(machine.cast), -1);
        std::copy(performers.begin(), performers.end(), machine.cast);
        machine.castCount = 3;
        machine.selectedCity = 9;
        machine.cities[9].crowdLevel = level;
        machine.StartShow();
    }
};

TEST_F(DezeZeravTour, StartDrawsInItsOrder) {
    TestDezeZerav machine(nullptr, 0);
    SeedRandom(2024);
    RandomGenerator replay;
    replay.Seed(2024);
    Start(machine, 4);

    EXPECT_EQ(machine.spinState, M::NewspaperFlip);
    EXPECT_EQ(machine.stopsLeft, 4);
    EXPECT_EQ(machine.newspaperVariant, static_cast<int32_t>(replay.NextUInt32() % 3));
    int32_t powers[8] = {2, 3, 4, 4, 5, 5, 9, 20};
    for (int swap = 0; swap < 100; ++swap) {
        const uint32_t a = replay.NextUInt32() & 7;
        const uint32_t b = replay.NextUInt32() & 7;
        std::swap(powers[a], powers[b]);
    }
    EXPECT_TRUE(std::equal(std::begin(powers), std::end(powers), machine.starPower));
    for (int32_t city = 0; city < DezeZerav::CityCount; ++city) {
        EXPECT_EQ(machine.cities[city].crowdLevel, static_cast<int32_t>(replay.NextUInt32() & 3)) << city;
        EXPECT_EQ(machine.cities[city].open, city == 1 ? 0 : 1) << city;
    }
    EXPECT_EQ(RandomUInt32(), replay.NextUInt32()); // nothing else was drawn
    EXPECT_EQ(machine.castCount, 0);
    EXPECT_EQ(machine.CountCast(), 0);
    EXPECT_EQ(machine.bus.fromCity, 1);
    EXPECT_EQ(machine.bus.currentX, static_cast<float>(machine.cityRects[1].x - 21));
    EXPECT_EQ(machine.jet.currentY, static_cast<float>(machine.cityRects[1].y - 36));
}

TEST_F(DezeZeravTour, HiringThreePerformersAndPickingACity) {
    TestDezeZerav machine(nullptr, 0);
    Start(machine, 3);
    // The flip plays fifteen frames, then the first newspaper waits; clicks before do nothing.
    Click(machine, {400, 300});
    EXPECT_EQ(machine.spinState, M::NewspaperFlip);
    for (int frame = 0; frame < 14; ++frame) {
        Frame(34);
        machine.UpdateBonusGame();
    }
    EXPECT_EQ(machine.spinState, M::NewspaperFlip);
    Frame(34);
    machine.UpdateBonusGame();
    ASSERT_EQ(machine.spinState, M::FirstNewspaper);
    Click(machine, {10, 10});
    ASSERT_EQ(machine.spinState, M::Hiring);

    MoveMouse(CardCentre(2));
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.hoveredChoice, 2);
    Click(machine, CardCentre(2));
    EXPECT_EQ(machine.cast[0], 2);
    EXPECT_EQ(machine.castCount, 1);
    // A hired performer is no longer under the mouse; clicks on it or outside every card do nothing.
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.hoveredChoice, -1);
    Click(machine, CardCentre(2));
    Click(machine, {20, 20});
    EXPECT_EQ(machine.castCount, 1);
    // Card edges count as inside.
    Click(machine, {95 + 410 + 110, 104 + 205 + 143});
    EXPECT_EQ(machine.cast[1], 7);
    Click(machine, CardCentre(5));
    EXPECT_EQ(machine.spinState, M::CastShown);
    EXPECT_EQ(machine.castCount, 3);

    Frame(2500);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::CastShown);
    Frame(1);
    machine.UpdateBonusGame();
    ASSERT_EQ(machine.spinState, M::PickPrompt);
    Click(machine, {400, 300});
    ASSERT_EQ(machine.spinState, M::CityPick);

    // The starting city is closed, and clicks off the cities do nothing.
    Click(machine, CityCentre(machine, 1));
    Click(machine, {780, 20});
    EXPECT_EQ(machine.spinState, M::CityPick);
    MoveMouse(CityCentre(machine, 1));
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.selectedCity, -1);
    MoveMouse(CityCentre(machine, 3));
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.selectedCity, 3);

    // City 0 is 157 pixels from the start (in y): a bus ride of 1121 ms. The show is where the click
    // was, whatever the mouse last hovered.
    Click(machine, CityCentre(machine, 0));
    ASSERT_EQ(machine.spinState, M::BusTrip);
    EXPECT_EQ(machine.selectedCity, 0);
    EXPECT_EQ(machine.stopsLeft, 2);
    EXPECT_EQ(machine.cities[0].open, 0);
    EXPECT_EQ(machine.bus.tripTime, 1121u);
    const uint32_t departed = timeGetTime();
    RunUntilStateChanges(machine);
    EXPECT_EQ(machine.spinState, M::Show);
    EXPECT_GE(timeGetTime() - departed, 1121u);
    EXPECT_EQ(machine.bus.fromCity, 0);
    EXPECT_EQ(machine.jet.fromCity, 0);
}

TEST_F(DezeZeravTour, HopsOfTwoHundredAndFiftyPixelsGoByJet) {
    for (int32_t distance : {249, 250}) {
        TestDezeZerav machine(nullptr, 0);
        Start(machine, 3);
        machine.spinState = M::CityPick;
        machine.cityRects[5] = HitRect{machine.cityRects[1].x + distance, machine.cityRects[1].y, 33, 33};
        Click(machine, CityCentre(machine, 5));
        ASSERT_EQ(machine.spinState, distance < 250 ? M::BusTrip : M::JetTrip) << distance;
        EXPECT_EQ(machine.jet.tripTime, distance * 1000u / 140) << distance;
        if (machine.spinState != M::JetTrip) continue;
        // The jet climbs, flies level for a third of the way and comes down to land.
        EXPECT_EQ(machine.jet.phaseLength, machine.jet.tripTime / 3);
        RunUntilStateChanges(machine);
        EXPECT_EQ(machine.spinState, M::Show);
        // It lands while still coming down: each phase starts on the frame after the last one ended.
        EXPECT_GT(machine.jet.altitude, 14.0f);
        EXPECT_EQ(machine.jet.altitudePhase, 2);
    }
}

TEST_F(DezeZeravTour, TravelTimes) {
    struct Case {
        float x0, y0, x1, y1;
        bool fast;
        uint32_t ms;
    };
    for (const Case c : {Case{0, 0, 140, 0, false, 1000}, Case{0, 0, 0, -180, true, 1000},
                         Case{10.9f, 0, 150.2f, 20, false, 1000}, Case{0, 0, 69, 69, false, 500},
                         Case{0, 0, 71, 10, false, 507}, Case{400, 33, 100, 300, true, 1666}})
        EXPECT_EQ(M::TravelTimeMs(c.x0, c.y0, c.x1, c.y1, c.fast), c.ms) << c.x1 << "," << c.y1;
}

TEST_F(DezeZeravTour, ABigCrowdExpectsThirtyCreditsAndPaysThemAll) {
    TestDezeZerav machine(nullptr, 0);
    Start(machine, 3);
    SeedRandom(99);
    RandomGenerator replay;
    replay.Seed(99);
    StageShow(machine, 3, {0, 4, 6});
    ASSERT_EQ(machine.spinState, M::Show);
    EXPECT_EQ(machine.expectedCredits, 30);
    // Every 250 ms at a level-3 crowd, performer after performer; one draw each all the same.
    uint32_t delay = 0;
    for (int32_t index = 0; index < 10; ++index)
        for (int32_t slot = 0; slot < 3; ++slot) {
            delay += (replay.NextUInt32() % 1 + 1) * 250;
            EXPECT_EQ(machine.credits[slot][index].state, Credit::Waiting);
            EXPECT_EQ(machine.credits[slot][index].launchDelay, delay);
        }
    EXPECT_EQ(machine.credits[3][0].state, Credit::Idle);

    const int32_t perCredit = machine.starPower[0] + machine.starPower[4] + machine.starPower[6];
    uint32_t lastCounted = 0;
    while (machine.spinState == M::Show && timeGetTime() < 1000000) {
        Frame(16);
        machine.UpdateBonusGame();
        int32_t counted = 0;
        for (const auto& slot : machine.credits)
            for (const Credit& credit : slot)
                counted += credit.state == Credit::Counted;
        if (counted == 30 && lastCounted == 0) lastCounted = timeGetTime();
    }
    EXPECT_EQ(machine.tourWin, 10 * perCredit);
    // The show ends a second after the last credit came in.
    EXPECT_GT(timeGetTime() - lastCounted, 1000u);
    EXPECT_LE(timeGetTime() - lastCounted, 1016u);
    EXPECT_TRUE(machine.spinState == M::NewspaperFlip || machine.spinState == M::TourComplete);
}

TEST_F(DezeZeravTour, AnEmptyCastEndsTheShowAfterASecondWithNothing) {
    TestDezeZerav machine(nullptr, 0);
    Start(machine, 3);
    machine.stopsLeft = 0;
    StageShow(machine, 1, {});
    EXPECT_EQ(machine.expectedCredits, 0);
    Frame(1000);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::Show);
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::TourComplete);
    EXPECT_EQ(machine.tourWin, 0);
}

TEST_F(DezeZeravTour, OneSpeedUpAShow) {
    TestDezeZerav machine(nullptr, 0);
    Start(machine, 3);
    StageShow(machine, 0, {1, 2, 3});
    uint32_t delays[3];
    for (int32_t slot = 0; slot < 3; ++slot)
        delays[slot] = machine.credits[slot][0].launchDelay;
    Click(machine, {400, 300});
    EXPECT_EQ(machine.speedUpUsed, 1);
    for (int32_t slot = 0; slot < 3; ++slot)
        EXPECT_EQ(machine.credits[slot][0].launchDelay, delays[slot] / 2);
    Click(machine, {400, 300});
    for (int32_t slot = 0; slot < 3; ++slot)
        EXPECT_EQ(machine.credits[slot][0].launchDelay, delays[slot] / 2);
    // The next show may be sped up again.
    StageShow(machine, 0, {1, 2, 3});
    EXPECT_EQ(machine.speedUpUsed, 0);
}

TEST_F(DezeZeravTour, DatesNeverPushStopsAboveTheOpenCities) {
    int32_t added = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        TestDezeZerav machine(nullptr, 0);
        Start(machine, 3);
        SeedRandom(seed);
        // Three open cities, two stops left: one date at most.
        for (int32_t city = 0; city < DezeZerav::CityCount; ++city)
            machine.cities[city].open = city < 3;
        machine.stopsLeft = 2;
        StageShow(machine, 3, {});
        machine.EndShow();
        EXPECT_LE(machine.datesAdded, 1) << seed;
        added += machine.datesPending;
        machine.spinState = M::Newspaper;
        Click(machine, {400, 300});
        EXPECT_LE(machine.stopsLeft, machine.CountOpenCities()) << seed;
        EXPECT_EQ(machine.spinState, M::PickPrompt);
    }
    EXPECT_GT(added, 0);
    // Crowds of level 0 and 1 add no dates.
    for (int32_t level : {0, 1}) {
        TestDezeZerav machine(nullptr, 0);
        Start(machine, 3);
        StageShow(machine, level, {});
        machine.EndShow();
        EXPECT_EQ(machine.datesPending, 0);
    }
}

TEST_F(DezeZeravTour, NewsComesOnceOfEachKindAndPolarity) {
    TestDezeZerav machine(nullptr, 0);
    Start(machine, 3);
    auto allUsed = [&] {
        return std::all_of(&machine.usedNews[0][0], &machine.usedNews[0][0] + 10,
                           [](uint8_t m) { return m; });
    };
    for (uint32_t seed = 1; seed <= 1000 && !allUsed(); ++seed) {
        SeedRandom(seed);
        RandomGenerator replay;
        replay.Seed(seed);
        uint8_t before[2][5];
        std::copy(&machine.usedNews[0][0], &machine.usedNews[0][0] + 10, &before[0][0]);
        machine.ChooseNews();
        // A third of the newspapers bring news, good or bad by the next draw.
        if (replay.NextUInt32() % 100 >= 33) {
            EXPECT_EQ(machine.newsPending, 0) << seed;
            continue;
        }
        const uint32_t polarity = replay.NextUInt32() & 1;
        EXPECT_EQ(machine.newsPolarity, static_cast<int32_t>(polarity)) << seed;
        if (!machine.newsPending) {
            // Every kind of that polarity has been told.
            EXPECT_TRUE(std::all_of(before[polarity], before[polarity] + 5, [](uint8_t m) { return m; }));
            continue;
        }
        EXPECT_EQ(before[polarity][machine.newsKind], 0) << seed;
        EXPECT_EQ(machine.usedNews[polarity][machine.newsKind], 1) << seed;
    }
    ASSERT_TRUE(allUsed());
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        machine.ChooseNews();
        EXPECT_EQ(machine.newsPending, 0);
    }
}

TEST_F(DezeZeravTour, ApplyNewsForEveryPolarityAndKind) {
    // Values are star power x bet per line (2): slot 0 holds 10, slot 1 4 (the lowest), slot 2 18 (the
    // highest).
    for (int32_t polarity : {0, 1})
        for (int32_t kind = 0; kind < 5; ++kind) {
            SCOPED_TRACE(testing::Message() << "polarity " << polarity << " kind " << kind);
            TestDezeZerav machine(nullptr, 0);
            machine.SetBet(20, 2);
            const int32_t powers[8] = {5, 2, 9, 4, 3, 20, 4, 5};
            std::copy(std::begin(powers), std::end(powers), machine.starPower);
            const int32_t cast[6] = {0, 1, 2, -1, -1, -1};
            std::copy(std::begin(cast), std::end(cast), machine.cast);
            SeedRandom(31 + kind);
            RandomGenerator replay;
            replay.Seed(31 + kind);
            machine.ApplyNews(polarity, kind);

            int32_t expectedCast[6] = {0, 1, 2, -1, -1, -1};
            int32_t expectedPowers[8] = {5, 2, 9, 4, 3, 20, 4, 5};
            if (polarity == 0 && (kind == 0 || kind == 2)) expectedCast[2] = -1;
            if (polarity == 0 && kind == 1) expectedCast[1] = -1;
            if (polarity == 0 && kind == 3)
                expectedPowers[2] -= static_cast<int32_t>(replay.NextUInt32() & 3) + 1;
            if (polarity == 0 && kind == 4)
                expectedPowers[1] = std::max(2 - static_cast<int32_t>(replay.NextUInt32() & 3) - 1, 0);
            if (polarity == 1 && kind <= 2) {
                uint32_t performer = replay.NextUInt32() & 7;
                while (performer <= 2)
                    performer = replay.NextUInt32() & 7;
                expectedCast[3] = static_cast<int32_t>(performer);
            }
            if (polarity == 1 && kind == 3)
                expectedPowers[1] += static_cast<int32_t>(replay.NextUInt32() % 5) + 1;
            if (polarity == 1 && kind == 4)
                expectedPowers[2] += static_cast<int32_t>(replay.NextUInt32() % 5) + 1;
            EXPECT_TRUE(std::equal(std::begin(expectedCast), std::end(expectedCast), machine.cast));
            EXPECT_TRUE(std::equal(std::begin(expectedPowers), std::end(expectedPowers), machine.starPower));
        }
}

TEST_F(DezeZeravTour, BadNewsNeverTakesStarPowerBelowZero) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        TestDezeZerav machine(nullptr, 0);
        SeedRandom(seed);
        std::fill(std::begin(machine.cast), std::end(machine.cast), -1);
        machine.cast[0] = 3;
        machine.cast[1] = 5;
        machine.starPower[3] = 2;
        machine.starPower[5] = 2;
        machine.ApplyNews(0, 3);
        EXPECT_EQ(machine.starPower[5], 2); // the first of equal values is the one changed
        for (int item = 0; item < 4; ++item) {
            machine.ApplyNews(0, 3);
            EXPECT_GE(machine.starPower[3], 0);
            EXPECT_GE(machine.starPower[5], 0);
        }
        machine.starPower[5] = 2;
        // A performer at 0 is the lowest: the next removal of the lowest takes it.
        machine.starPower[3] = 0;
        machine.ApplyNews(0, 1);
        EXPECT_EQ(machine.cast[0], -1);
        EXPECT_EQ(machine.cast[1], 5);
    }
    // An empty cast makes every item but the additions do nothing, and draws nothing.
    TestDezeZerav machine(nullptr, 0);
    std::fill(std::begin(machine.cast), std::end(machine.cast), -1);
    SeedRandom(5);
    RandomGenerator replay;
    replay.Seed(5);
    for (int32_t kind = 0; kind < 5; ++kind)
        machine.ApplyNews(0, kind);
    machine.ApplyNews(1, 3);
    machine.ApplyNews(1, 4);
    EXPECT_EQ(RandomUInt32(), replay.NextUInt32());
    EXPECT_EQ(machine.CountCast(), 0);
}

TEST_F(DezeZeravTour, TheAwardGoesIntoTheChosenBonusLine) {
    for (uint8_t dreamWorld : {0, 1}) {
        TestDezeZerav machine(nullptr, 0);
        machine.balanceMode = dreamWorld;
        machine.denomination = 25;
        Start(machine, 3);
        machine.lineSymbol[0] = M::Cop;
        machine.lineWins[0] = 20;
        machine.lineSymbol[3] = M::Bonus;
        machine.spinWin = 20;
        machine.lastWin = 20;
        machine.tourWin = 150;
        machine.spinState = M::TourComplete;
        Click(machine, {400, 300});
        EXPECT_EQ(machine.lineWins[3], 150);
        EXPECT_EQ(machine.lineWins[0], 20);
        EXPECT_EQ(machine.spinWin, 170);
        EXPECT_EQ(machine.lastWin, 170);
        EXPECT_EQ(machine.bonusTriggered, 0);
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        const SlotStatisticsBlock& block = machine.sessionStats[dreamWorld ? 0 : 1];
        const int first = StatisticsWord::FeatureGroupA;
        EXPECT_EQ(block.words[first + FeatureGroupWord::Rounds], 1u);
        EXPECT_EQ(block.Get64(first + FeatureGroupWord::Largest), 150 * 25);
        EXPECT_EQ(block.Get64(first + FeatureGroupWord::Total), 150 * 25);
        EXPECT_EQ(machine.sessionStats[dreamWorld ? 1 : 0].words[first], 0u);
    }
}

// Stops left can pass the ten number pictures after a few date additions: the number is then written
// where the pictures stand, and nothing reads past them.
TEST_F(DezeZeravTour, StopsBeyondNineAreWrittenNotPictured) {
    root.WriteFile("Gfx/StarPower.psd", PsdFixture::Solid(450, 53, 255, 0, 0, 255).Build());
    TestDezeZerav machine(nullptr, 0);
    Start(machine, 3);
    machine.tourPictures.reset(new M::TourPictures);
    M::TourPictures& pictures = *machine.tourPictures;
    for (auto& picture : pictures.cityNumbers) {
        picture.reset(new ZandorSurface);
        std::vector<uint8_t> green(40 * 30 * 3, 0);
        for (size_t i = 1; i < green.size(); i += 3)
            green[i] = 255;
        picture->CreateFromPixels(40, 30, false, 3, green.data());
    }
    pictures.starPowerFont.reset(new FontClass);
    pictures.starPowerFont->Init(45, 53, "..\\Gfx\\StarPower.psd", 10, DezeZerav::StarPowerWidths, 10, '0');
    const PixelFormat format = MakePixelFormat32();
    machine.spinState = M::FirstNewspaper;
    for (int32_t stops : {9, 12}) {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
        machine.stopsLeft = stops;
        machine.DrawNewspaper();
        const uint32_t centre = platform.PixelAt(567 + 20, 261 + 15);
        EXPECT_EQ(centre, stops < 10 ? format.Pack(0, 255, 0) : format.Pack(255, 0, 0)) << stops;
        // Two digits of 45 pixels centred on the picture's place.
        EXPECT_EQ(platform.PixelAt(567 + 20 - 44, 261 + 15) == format.Pack(255, 0, 0), stops >= 10);
    }
    machine.datesPending = 1;
    machine.datesAdded = 3;
    machine.spinState = M::Newspaper;
    machine.DrawNewspaper(); // a picture again
    EXPECT_EQ(platform.PixelAt(567 + 20, 261 + 15), format.Pack(0, 255, 0));
}

TEST_F(DezeZeravTour, EachStateDrawsItsPictures) {
    TestDezeZerav machine(nullptr, 0);
    Start(machine, 3);
    machine.tourPictures.reset(new M::TourPictures);
    M::TourPictures& pictures = *machine.tourPictures;
    pictures.plate = SolidPicture(800, 600, 10, 10, 10);
    for (int i = 0; i < DezeZerav::BusFrames; ++i) {
        pictures.busLeft[i] = SolidPicture(20, 20, 255, 0, 0);
        pictures.busRight[i] = SolidPicture(20, 20, 0, 255, 0);
    }
    pictures.castBase = SolidPicture(610, 400, 0, 0, 80);
    pictures.chooseHired[4] = SolidPicture(110, 143, 200, 200, 0);
    pictures.chooseOver[6] = SolidPicture(110, 143, 0, 200, 200);
    pictures.selectPopup = SolidPicture(50, 50, 255, 255, 255);
    pictures.complete = SolidPicture(50, 50, 0, 0, 255);
    const PixelFormat format = MakePixelFormat32();
    auto at = [&](int x, int y) { return platform.PixelAt(x, y); };

    // The bus faces the way it goes and is drawn at its current point.
    machine.spinState = M::BusTrip;
    machine.bus.currentX = 300.0f;
    machine.bus.currentY = 200.7f;
    machine.bus.facingRight = 0;
    machine.DrawBonusGame();
    EXPECT_EQ(at(300, 200), format.Pack(255, 0, 0));
    EXPECT_EQ(at(299, 200), format.Pack(10, 10, 10));
    machine.bus.facingRight = 1;
    machine.DrawBonusGame();
    EXPECT_EQ(at(319, 219), format.Pack(0, 255, 0));

    // Hiring: the hired card and the card under the mouse, at their places in the popup.
    machine.spinState = M::Hiring;
    machine.cast[0] = 4;
    machine.hoveredChoice = 6;
    machine.DrawBonusGame();
    EXPECT_EQ(at(95 + 80, 104 + 205), format.Pack(200, 200, 0));
    EXPECT_EQ(at(95 + 300, 104 + 205), format.Pack(0, 200, 200));
    EXPECT_EQ(at(95 + 190, 104 + 205), format.Pack(0, 0, 80));

    machine.spinState = M::PickPrompt;
    machine.DrawBonusGame();
    EXPECT_EQ(at(145, 214), format.Pack(255, 255, 255));

    // The tour-complete popup fades in over 765 ms.
    machine.spinState = M::TourComplete;
    machine.leverStepTime = timeGetTime();
    machine.DrawBonusGame();
    EXPECT_EQ(at(95, 145), format.Pack(10, 10, 10));
    Frame(765);
    machine.DrawBonusGame();
    EXPECT_EQ(at(95, 145), format.Pack(0, 0, 254)); // a blend at 255 of blue over the map's grey
}

} // namespace
