// The highway bonus of "Dizi Rera Zarudivudi" on the manual clock and a seeded generator: the map and
// cargo dealt at the start, the garage door and plaques, the truck picks, the drive with its highlight
// and bust risk, Stop, Go, Swap and Keep, the CB voices, and the award paid on the kept bonus line.
// No movie file exists here, so every sign and honk ends at once.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/DiziReraZarudivudi/DiziReraZarudivudiFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = DiziReraZarudivudiSlotGameClass;
using namespace DiziReraZarudivudi;

// Voice files carry a drawn number from 1 to 3, so the checks only test that VoicePath starts with
// this folder and the voice's name.
const std::string VoiceFolder = "..\\Sounds\\SlotGames\\VuvoDuvu\\Bonus\\CBVoice\\";

class DiziReraZarudivudiHighway : public DiziReraZarudivudiTest {
  protected:
    void SetUp() override {
        DiziReraZarudivudiTest::SetUp();
        // All three numbered variants of every CB voice are written before LoadSounds, so
        // whichever variant the machine draws has a file.
        for (const char* pattern : {"LHIntro", "LHRemember", "LHBusted", "LHAccident", "LHIcyRoads",
                                    "LHClosedWeighStation", "LHOpenWeighStation", "LHCongrats"})
            for (int n = 1; n <= 3; ++n)
                WriteMachineSoundFile(std::string("Bonus/CBVoice/") + pattern + std::to_string(n) + ".mp3",
                                      0.6);
        for (const char* name : {"Bonus/LHBonusMusic.mp3", "Bonus/LHMouseOver.mp3", "Bonus/LHSemiLoop.wav",
                                 "Bonus/LHGarageDoorTransition.mp3", "Bonus/LHTruckerHonk.mp3"})
            WriteMachineSoundFile(name, 2.0);
        machine.LoadSounds();
        machine.SetBet(25, 1);
        // The pointer starts in the corner, away from the truck rows, so no hover is picked up
        // before a test moves it.
        MoveMouse({0, 0});
    }
    void TearDown() override {
        // Samples are released before the base fixture tears down.
        machine.UnloadSounds();
        DiziReraZarudivudiTest::TearDown();
    }

    // The bonus as the engine starts it after `run` Bonus symbols on line `line` (1 first).
    void Start(int32_t run = 3, int32_t line = 1) {
        // Wins are cleared first because some tests call Start again on the same machine; line is
        // 1-based, so Start(4, 7) writes index 6, and featureTriggerCount is what the cargo values
        // scale with.
        machine.ClearWins();
        machine.lineSymbol[line - 1] = M::Bonus;
        machine.lineRunLength[line - 1] = run;
        machine.featureTriggerCount = run;
        machine.bonusTriggered = 1;
        machine.bonusGameRunning = 1;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
    }
    void MoveMouse(Point point) {
        ScriptedInput::Move(point.x, point.y);
        ScriptedInput::PumpAll();
    }
    bool Click(Point point) { return machine.HandleBonusGameClick(point.x, point.y); }
    // Frames of at most 16 ms over the time given.
    void Step(uint32_t ms) {
        // Step(752) runs 47 frames of 16 ms; Step(40) runs 16, 16 and 8, so the total time is
        // exact.
        while (ms > 0) {
            const uint32_t frame = std::min<uint32_t>(ms, 16);
            Frame(frame);
            machine.UpdateBonusGame();
            ms -= frame;
        }
    }
    // Polls in 16 ms steps until done() holds or limitMs has passed, then asserts, printing the
    // state the bonus is stuck in.
    void StepUntil(const std::function<bool()>& done, uint32_t limitMs = 120000) {
        for (uint32_t waited = 0; !done() && waited < limitMs; waited += 16)
            Step(16);
        ASSERT_TRUE(done()) << "state " << machine.spinState;
    }
    // Fixed offsets put each click inside the named area rather than on its corner.
    static Point TruckRow(int32_t row) { return {TruckRowAreas[row].x + 90, TruckRowAreas[row].y + 20}; }
    static Point Spot(int32_t spot) { return {SpotPositions[spot].x + 12, SpotPositions[spot].y + 12}; }
    static Point Left() { return {LeftButtonArea.x + 60, LeftButtonArea.y + 26}; }
    static Point Right() { return {RightButtonArea.x + 60, RightButtonArea.y + 26}; }
    // The event of a spot, as if it had drawn it.
    void SetEvent(int32_t spot, int32_t type) {
        machine.spots[spot].eventType = type;
        machine.spots[spot].signKind = EventSignKinds[type];
        machine.spots[spot].plaque = EventPlaques[type];
    }
    // From the start to the truck choice, through the door and both plaques.
    void ToTruckChoice() {
        StepUntil([&] { return machine.spinState == M::FirstPlaque; });
        // Each plaque moves on at a click anywhere.
        Click({400, 300});
        Click({400, 300});
        ASSERT_EQ(machine.spinState, M::ChooseTruck);
    }
    void ToMap(int32_t row = 0) {
        ToTruckChoice();
        ASSERT_TRUE(Click(TruckRow(row)));
        ASSERT_EQ(machine.spinState, M::ChooseSpot);
    }
    // Drives to a link and waits until its sign (and a clear road's honk) is over.
    void DriveTo(int32_t spot) {
        ASSERT_TRUE(Click(Spot(spot)));
        ASSERT_EQ(machine.spinState, M::Driving);
        // Returns on whatever follows the drive and its sign: StopOrGo, ChooseSpot, StationClosed,
        // SwapOrKeep, AwardScreen or BustedScreen in the tests below.
        StepUntil([&] {
            return machine.spinState != M::Driving && machine.spinState != M::Arrived &&
                   machine.spinState != M::RoadIsClear;
        });
    }
    // An empty string when no voice was opened, so a failed prefix check prints something instead
    // of dereferencing null.
    std::string VoicePath() const { return machine.cbVoice ? machine.cbVoice->Path() : std::string(); }

    TestDiziReraZarudivudi machine{nullptr, 0};
};

TEST_F(DiziReraZarudivudiHighway, CargoValuesGrowWithTheBonusSymbols) {
    struct Case {
        int32_t bet;
        int32_t run;
        std::vector<int32_t> values; // rows 0 to 4 before the shuffle
        int32_t bust;
    };
    // Row 0 is 125 per bet credit for three Bonus symbols or an unlisted count, 250 for four and
    // 500 for five; the bust award is 20 per bet credit whatever the count. Example: bet 2 with
    // count 0 gives 125 × 2 = 250 and a bust award of 40.
    for (const Case& c :
         {Case{1, 3, {125, 250, 500, 800, 1375}, 20}, Case{5, 4, {1250, 2500, 5000, 8000, 13750}, 100},
          Case{5, 5, {2500, 5000, 10000, 16000, 27500}, 100},
          // Any other count divides by 4.
          Case{2, 0, {250, 500, 1000, 1600, 2750}, 40}}) {
        SCOPED_TRACE(std::to_string(c.bet) + " x " + std::to_string(c.run));
        machine.SetBet(25, c.bet);
        machine.featureTriggerCount = c.run;
        SeedRandom(400 + static_cast<uint32_t>(c.run));
        RandomGenerator twin;
        twin.Seed(400 + static_cast<uint32_t>(c.run));
        // The shuffle draws from the machine's generator, which the twin, seeded alike, replays.
        machine.ShuffleCargoValues();
        EXPECT_EQ(machine.bustAward, c.bust);
        // A hundred swaps of two rows each, values and figures together.
        std::vector<int32_t> values = c.values;
        std::vector<int32_t> figures(std::begin(CargoFigures), std::end(CargoFigures));
        // Each swap uses the same pair of rows for values and figures, so a truck's value and
        // figure stay together.
        for (int swap = 0; swap < 100; ++swap) {
            const uint32_t a = twin.NextUInt32() % 5;
            const uint32_t b = twin.NextUInt32() % 5;
            std::swap(values[a], values[b]);
            std::swap(figures[a], figures[b]);
        }
        EXPECT_EQ(std::vector<int32_t>(std::begin(machine.truckValues), std::end(machine.truckValues)),
                  values);
        EXPECT_EQ(std::vector<int32_t>(std::begin(machine.truckFigures), std::end(machine.truckFigures)),
                  figures);
        // The next draws agree only if the shuffle took exactly 200 draws.
        EXPECT_EQ(RandomUInt32(), twin.NextUInt32());
    }
}

TEST_F(DiziReraZarudivudiHighway, StartDealsOneEventPerSpotWithHeadquartersAndDestinationFixed) {
    SeedRandom(77);
    RandomGenerator twin;
    twin.Seed(77);
    // Marked beforehand so the check below proves that Start clears visited.
    machine.spots[5].visited = 1;
    Start(4);
    EXPECT_EQ(machine.spinState, M::DoorClosingOverReels);
    for (int32_t spot = 0; spot < SpotCount; ++spot) {
        SCOPED_TRACE(spot);
        const int32_t drawn = RandomEventTypes[twin.NextUInt32() % 5];
        // Spots 22 and 34 get the fixed types 3 and 6, yet the twin still draws for them, so one
        // draw is consumed for every spot.
        const int32_t type = spot == 22 ? 3 : spot == 34 ? 6 : drawn;
        EXPECT_EQ(machine.spots[spot].eventType, type);
        EXPECT_EQ(machine.spots[spot].signKind, EventSignKinds[type]);
        EXPECT_EQ(machine.spots[spot].plaque, EventPlaques[type]);
        EXPECT_EQ(machine.spots[spot].visited, 0);
    }
    // The cargo's shuffle follows the map's 35 draws.
    int32_t values[5] = {250, 500, 1000, 1600, 2750};
    // The starting values are those of bet 1 with four Bonus symbols, as in the cargo test.
    for (int swap = 0; swap < 100; ++swap) {
        const uint32_t a = twin.NextUInt32() % 5;
        const uint32_t b = twin.NextUInt32() % 5;
        std::swap(values[a], values[b]);
    }
    for (int32_t row = 0; row < TruckCount; ++row)
        EXPECT_EQ(machine.truckValues[row], values[row]) << row;
    EXPECT_EQ(machine.award, 0);
    EXPECT_EQ(machine.currentSpot, -1);
    EXPECT_EQ(machine.pickedTruck, -1);
    EXPECT_EQ(machine.plaqueIndex, 0);
    // The truck starts at (43, 163), the point the first drive's duration is measured from.
    EXPECT_EQ(machine.truck.x, 43.0f);
    EXPECT_EQ(machine.truck.y, 163.0f);
    EXPECT_TRUE(machine.bonusMusic->IsPlaying());
    EXPECT_TRUE(machine.garageDoorSample->IsPlaying());
}

TEST_F(DiziReraZarudivudiHighway, EveryDriveHasTenLegsThroughHeadquarters) {
    Start();
    // Every route from the start to the destination, leg by leg.
    std::vector<std::vector<int32_t>> routes;
    // Depth-first over the link tables from StartLinks, where a negative entry is an empty slot;
    // each route ends once it reaches Destination.
    std::function<void(std::vector<int32_t>)> walk = [&](std::vector<int32_t> route) {
        const int32_t* links = route.empty() ? StartLinks : machine.spots[route.back()].links;
        if (!route.empty() && route.back() == Destination) {
            routes.push_back(route);
            return;
        }
        for (int32_t i = 0; i < MaxLinks; ++i)
            if (links[i] >= 0) {
                route.push_back(links[i]);
                walk(route);
                route.pop_back();
            }
    };
    walk({});
    EXPECT_GT(routes.size(), 20u);
    for (const auto& route : routes) {
        SCOPED_TRACE(::testing::PrintToString(route));
        EXPECT_EQ(route.size(), 10u);
        // Index 5 is the sixth spot reached, so Headquarters is the midpoint of the ten legs.
        EXPECT_EQ(route[5], Headquarters);
    }
}

TEST_F(DiziReraZarudivudiHighway, DoorAndPlaquesLeadToTheTruckChoice) {
    Start();
    EXPECT_EQ(machine.door.y, -600.0f);
    // 47 frames of 16 ms bring the door from -600 to 0.
    Step(752);
    EXPECT_EQ(machine.door.y, 0.0f);
    EXPECT_EQ(machine.spinState, M::DoorClosingOverReels);
    // The door rests closed for more than 500 ms after it stopped.
    Step(496);
    EXPECT_EQ(machine.spinState, M::DoorClosingOverReels);
    Step(16);
    EXPECT_EQ(machine.spinState, M::DoorOpeningOntoBonus);
    StepUntil([&] { return machine.spinState == M::FirstPlaque; });
    EXPECT_EQ(machine.door.y, -600.0f);
    EXPECT_EQ(machine.plaqueIndex, 0);
    // Opposite corners on purpose: a plaque takes a click anywhere on the screen.
    Click({1, 1});
    EXPECT_EQ(machine.spinState, M::SecondPlaque);
    EXPECT_EQ(machine.plaqueIndex, 1);
    Click({799, 599});
    EXPECT_EQ(machine.spinState, M::ChooseTruck);
    EXPECT_EQ(machine.plaqueIndex, 9);
    // Only a truck row takes the click.
    EXPECT_FALSE(Click({100, 100}));
    EXPECT_EQ(machine.spinState, M::ChooseTruck);
    // Picking row 3 loads its value and figure, marks the truck used, shows plaque 5 and starts
    // the intro voice with the reminder still pending.
    ASSERT_TRUE(Click(TruckRow(3)));
    EXPECT_EQ(machine.spinState, M::ChooseSpot);
    EXPECT_EQ(machine.pickedTruck, 3);
    EXPECT_EQ(machine.truckUsed[3], 1);
    EXPECT_EQ(machine.award, machine.truckValues[3]);
    EXPECT_EQ(machine.cargoFigure, machine.truckFigures[3]);
    EXPECT_EQ(machine.plaqueIndex, 5);
    EXPECT_EQ(VoicePath().rfind(VoiceFolder + "LHIntro", 0), 0u) << VoicePath();
    EXPECT_TRUE(machine.cbVoice->IsPlaying());
    EXPECT_EQ(machine.rememberVoicePending, 1);
}

TEST_F(DiziReraZarudivudiHighway, TheRememberVoiceFollowsTheIntroUnlessAClickCameFirst) {
    Start();
    ToMap();
    // Left alone, the reminder voice follows the intro.
    StepUntil([&] { return !machine.rememberVoicePending; });
    EXPECT_EQ(VoicePath().rfind(VoiceFolder + "LHRemember", 0), 0u) << VoicePath();
    EXPECT_TRUE(machine.cbVoice->IsPlaying());
    // A click that hits no link stops the voice on air.
    Click({700, 100});
    EXPECT_FALSE(machine.cbVoice->IsPlaying());

    // Start is called again on the running machine to try the other two orders of events.
    Start();
    ToMap();
    // A click while the intro plays cancels the reminder; the intro goes on until the truck drives.
    Click({700, 100});
    EXPECT_EQ(machine.rememberVoicePending, 0);
    EXPECT_TRUE(machine.cbVoice->IsPlaying());
    Step(2000);
    EXPECT_EQ(VoicePath().rfind(VoiceFolder + "LHIntro", 0), 0u) << VoicePath();
    Start();
    ToMap();
    // A drive stops the voice and cancels the reminder.
    Click(Spot(1));
    EXPECT_EQ(machine.spinState, M::Driving);
    EXPECT_FALSE(machine.cbVoice->IsPlaying());
    EXPECT_EQ(machine.rememberVoicePending, 0);
}

TEST_F(DiziReraZarudivudiHighway, TheNextSpotsLightUpInTurnEvery750Ms) {
    Start();
    ToMap();
    // highlightPhases holds one flag per next spot; each Step(752) crosses one 750 ms period.
    auto phases = [&] {
        return std::vector<int>{machine.highlightPhases[0], machine.highlightPhases[1],
                                machine.highlightPhases[2]};
    };
    // At the start: spots 0, 1 and 2 in turn.
    for (const auto& expected : {std::vector<int>{1, 0, 0}, std::vector<int>{0, 1, 0},
                                 std::vector<int>{0, 0, 1}, std::vector<int>{1, 0, 0}}) {
        EXPECT_EQ(phases(), expected);
        Step(752);
    }
    // From a spot with one next spot, a period with none lit follows the first.
    machine.currentSpot = 7;
    // ResetHighlight restarts the cycle from the current spot's links; spot 7 has one next spot
    // and spot 3 has two, so their cycles differ.
    machine.ResetHighlight();
    for (const auto& expected :
         {std::vector<int>{1, 0, 0}, std::vector<int>{0, 0, 0}, std::vector<int>{1, 0, 0}}) {
        EXPECT_EQ(phases(), expected);
        Step(752);
    }
    // From a spot with two, the first and second alternate.
    machine.currentSpot = 3;
    machine.ResetHighlight();
    for (const auto& expected :
         {std::vector<int>{1, 0, 0}, std::vector<int>{0, 1, 0}, std::vector<int>{1, 0, 0}}) {
        EXPECT_EQ(phases(), expected);
        Step(752);
    }
}

TEST_F(DiziReraZarudivudiHighway, OnlyALinkOfTheCurrentSpotDrivesAndTheTruckArrivesOnIt) {
    Start();
    ToMap();
    SetEvent(2, IcyRoad);
    // Spot 3 is not a link of the start; spot 2 is, lit or not.
    EXPECT_FALSE(Click(Spot(3)));
    EXPECT_EQ(machine.spinState, M::ChooseSpot);
    ASSERT_TRUE(Click(Spot(2)));
    EXPECT_EQ(machine.spinState, M::Driving);
    EXPECT_EQ(machine.targetSpot, 2);
    EXPECT_TRUE(machine.semiLoopSample->IsPlaying());
    // 50 pixels a second from (43, 163) to (70, 219).
    EXPECT_EQ(machine.truck.GetDuration(),
              static_cast<uint32_t>(std::sqrt(27.0 * 27.0 + 56.0 * 56.0) * 1000.0 / 50.0));
    // Following the duration above: 27 and 56 give about 62.17 px, and at 50 px a second that is
    // about 1243 ms, truncated to an integer.
    StepUntil([&] { return machine.spinState != M::Driving; });
    EXPECT_EQ(machine.spinState, M::Arrived);
    EXPECT_EQ(machine.truck.x, 70.0f);
    EXPECT_EQ(machine.truck.y, 219.0f);
    EXPECT_EQ(machine.currentSpot, 2);
    EXPECT_EQ(machine.spots[2].visited, 1);
    // The arrival shows plaque 4 here and starts an icy road voice.
    EXPECT_EQ(machine.plaqueIndex, 4);
    EXPECT_EQ(VoicePath().rfind(VoiceFolder + "LHIcyRoads", 0), 0u) << VoicePath();
    // The next state waits for the voice and more than 1000 ms after the sign.
    StepUntil([&] { return !machine.cbVoice->IsPlaying(); });
    StepUntil([&] { return machine.spinState != M::Arrived; });
    EXPECT_EQ(machine.spinState, M::StopOrGo);
    // Now the links of spot 2: 5 and 6, not the start's.
    EXPECT_TRUE(Click(Left()));
    EXPECT_FALSE(Click(Spot(1)));
    EXPECT_TRUE(Click(Spot(6)));
}

TEST_F(DiziReraZarudivudiHighway, EachEventLeadsToItsOwnState) {
    struct Case {
        int32_t type;
        int32_t state;
    };
    // AccidentAhead, IcyRoad and WeighStationOpen ask Stop or Go; a clear road goes straight back
    // to the map; a closed station has its own screen.
    for (const Case& c :
         {Case{AccidentAhead, M::StopOrGo}, Case{IcyRoad, M::StopOrGo}, Case{WeighStationOpen, M::StopOrGo},
          Case{RoadClear, M::ChooseSpot}, Case{WeighStationClosed, M::StationClosed}}) {
        SCOPED_TRACE(c.type);
        Start();
        ToMap();
        SetEvent(0, c.type);
        DriveTo(0);
        EXPECT_EQ(machine.spinState, c.state);
    }
    // A closed station waits for a click once its honk is over (a missing honk ends on the next frame).
    EXPECT_FALSE(Click({5, 5}));
    EXPECT_EQ(machine.spinState, M::StationClosed);
    Step(16);
    EXPECT_TRUE(Click({5, 5}));
    EXPECT_EQ(machine.spinState, M::ChooseSpot);
    EXPECT_EQ(machine.plaqueIndex, 5);
}

TEST_F(DiziReraZarudivudiHighway, StopHalvesTheCargoAndMakesTheNextLegSafe) {
    Start();
    ToMap();
    SetEvent(0, AccidentAhead);
    DriveTo(0);
    ASSERT_EQ(machine.spinState, M::StopOrGo);
    // An odd value shows the rounding: 1375 / 2 truncates to 687.
    machine.award = 1375;
    machine.cargoFigure = 50000;
    machine.bustArmed = 1;
    // A click outside both buttons is refused.
    EXPECT_FALSE(Click({600, 100}));
    ASSERT_TRUE(Click(Left()));
    EXPECT_EQ(machine.award, 687);
    EXPECT_EQ(machine.cargoFigure, 25000);
    EXPECT_EQ(machine.bustArmed, 0);
    EXPECT_EQ(machine.spinState, M::ChooseSpot);
    // A clear road on the next leg, so the drive ends on the map and the halved award is what
    // remains.
    SetEvent(3, RoadClear);
    DriveTo(3);
    EXPECT_EQ(machine.award, 687);
    EXPECT_EQ(machine.currentSpot, 3);
}

TEST_F(DiziReraZarudivudiHighway, GoWithTheBustArmedBustsPartWayAndPaysTheBustAward) {
    machine.SetBet(25, 2);
    Start(5);
    ToMap(4);
    SetEvent(0, WeighStationOpen);
    DriveTo(0);
    ASSERT_EQ(machine.spinState, M::StopOrGo);
    const int32_t award = machine.award;
    // The first draw is taken odd, which arms the bust; the second is chosen so its real value
    // times 0.65 lies near 0.25, which the test expects to give a bust fraction near 0.5.
    SeedSoNextDrawsAre(
        {[](uint32_t draw) { return (draw & 1) == 1; },
         [](uint32_t draw) { return std::fabs(RandomGenerator::ToReal(draw) * 0.65 - 0.25) < 0.002; }});
    ASSERT_TRUE(Click(Right()));
    // Go itself leaves the award unchanged.
    EXPECT_EQ(machine.award, award);
    EXPECT_EQ(machine.bustArmed, 1);
    EXPECT_NEAR(machine.bustFraction, 0.5f, 0.002f);
    const Point from = {static_cast<int32_t>(machine.truck.x), static_cast<int32_t>(machine.truck.y)};
    ASSERT_TRUE(Click(Spot(4)));
    StepUntil([&] { return machine.spinState != M::Driving; });
    EXPECT_EQ(machine.spinState, M::BustedScreen);
    // Caught half-way along the leg, the truck stays there.
    const float halfX = (static_cast<float>(from.x) + SpotPositions[4].x + 12) / 2;
    const float halfY = (static_cast<float>(from.y) + SpotPositions[4].y + 12) / 2;
    EXPECT_NEAR(machine.truck.x, halfX, 1.5f);
    EXPECT_NEAR(machine.truck.y, halfY, 1.5f);
    // The bust pays the bust award, 20 per bet credit: 40 at bet 2, in place of the carried value.
    EXPECT_EQ(machine.award, 40);
    EXPECT_EQ(machine.cargoFigure, 0);
    EXPECT_EQ(machine.plaqueIndex, 3);
    // The bust comes before the truck reaches spot 4, so the current spot stays 0.
    EXPECT_EQ(machine.currentSpot, 0);
    EXPECT_EQ(VoicePath().rfind(VoiceFolder + "LHBusted", 0), 0u) << VoicePath();
    const float caughtX = machine.truck.x;
    // A second later the truck has not moved and the busted screen remains.
    Step(1000);
    EXPECT_EQ(machine.truck.x, caughtX);
    EXPECT_EQ(machine.spinState, M::BustedScreen);
}

TEST_F(DiziReraZarudivudiHighway, GoWithoutTheBustArmedDrivesOnSafely) {
    Start();
    ToMap();
    SetEvent(0, AccidentAhead);
    SetEvent(3, RoadClear);
    DriveTo(0);
    const int32_t award = machine.award;
    // An even first draw leaves the bust unarmed.
    SeedSoNextDrawsAre({[](uint32_t draw) { return (draw & 1) == 0; }});
    ASSERT_TRUE(Click(Right()));
    EXPECT_EQ(machine.bustArmed, 0);
    DriveTo(3);
    EXPECT_EQ(machine.currentSpot, 3);
    EXPECT_EQ(machine.award, award);
}

TEST_F(DiziReraZarudivudiHighway, KeepAndSwapAtHeadquarters) {
    Start();
    ToMap(2);
    const int32_t first = machine.pickedTruck;
    // Spot 21 links to Headquarters, so the drive goes straight there.
    machine.currentSpot = 21;
    machine.award = 10;
    DriveTo(Headquarters);
    ASSERT_EQ(machine.spinState, M::SwapOrKeep);
    EXPECT_EQ(machine.plaqueIndex, 8);
    // Keep: award and bust state unchanged.
    machine.bustArmed = 1;
    machine.bustFraction = 0.3f;
    // The right button keeps.
    ASSERT_TRUE(Click(Right()));
    EXPECT_EQ(machine.spinState, M::ChooseSpot);
    EXPECT_EQ(machine.award, 10);
    EXPECT_EQ(machine.bustArmed, 1);
    EXPECT_EQ(machine.bustFraction, 0.3f);

    // Swap: the full value of an unused truck, even when lower than what is carried.
    machine.spinState = M::SwapOrKeep;
    ASSERT_TRUE(Click(Left()));
    EXPECT_EQ(machine.spinState, M::SwapCargo);
    EXPECT_EQ(machine.plaqueIndex, 10);
    EXPECT_EQ(machine.hoveredTruck, -1);
    // The truck already used gets no hover and takes no pick.
    MoveMouse(TruckRow(first));
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.hoveredTruck, -1);
    EXPECT_FALSE(Click(TruckRow(first)));
    EXPECT_EQ(machine.spinState, M::SwapCargo);
    const int32_t lowest = static_cast<int32_t>(
        std::min_element(std::begin(machine.truckValues), std::end(machine.truckValues)) -
        std::begin(machine.truckValues));
    // The lowest-valued truck other than the first, or the next row if the first is the lowest,
    // picked against an award of 100000, shows that Swap replaces the award instead of keeping the
    // larger.
    const int32_t other = lowest != first ? lowest : (first + 1) % 5;
    machine.award = 100000;
    ASSERT_TRUE(Click(TruckRow(other)));
    EXPECT_EQ(machine.spinState, M::ChooseSpot);
    EXPECT_EQ(machine.award, machine.truckValues[other]);
    EXPECT_EQ(machine.cargoFigure, machine.truckFigures[other]);
    EXPECT_EQ(machine.pickedTruck, other);
    EXPECT_EQ(machine.truckUsed[first], 1);
    EXPECT_EQ(machine.truckUsed[other], 1);
    EXPECT_EQ(machine.plaqueIndex, 5);
}

TEST_F(DiziReraZarudivudiHighway, HoverSoundsOnlyOnAMoveOntoAnotherTruck) {
    Start();
    ToTruckChoice();
    ZandorSample& sound = *machine.mouseOverSample;
    MoveMouse(TruckRow(1));
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.hoveredTruck, 1);
    EXPECT_TRUE(sound.IsPlaying());
    // Stopped by hand: staying on the same row must not start it again.
    sound.Stop();
    machine.UpdateBonusGame();
    EXPECT_FALSE(sound.IsPlaying());
    MoveMouse({100, 100});
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.hoveredTruck, -1);
    EXPECT_FALSE(sound.IsPlaying());
    // Moving onto a different row sounds again.
    MoveMouse(TruckRow(4));
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.hoveredTruck, 4);
    EXPECT_TRUE(sound.IsPlaying());
}

TEST_F(DiziReraZarudivudiHighway, TheDestinationPaysTheAwardOnTheKeptBonusLine) {
    machine.denomination = 25;
    Start(4, 7);
    machine.spinWin = 30; // the spin's own line wins
    machine.lastWin = 30;
    ToMap(1);
    const int32_t award = machine.award;
    machine.currentSpot = 30;
    DriveTo(Destination);
    ASSERT_EQ(machine.spinState, M::AwardScreen);
    EXPECT_EQ(VoicePath().rfind(VoiceFolder + "LHCongrats", 0), 0u) << VoicePath();
    ASSERT_TRUE(Click({400, 300}));
    EXPECT_EQ(machine.spinState, M::DoorClosingOverBonus);
    // The bonus music is still on while the door opens onto the reels and has stopped by ShowWins.
    StepUntil([&] { return machine.spinState == M::DoorOpeningOntoReels; });
    EXPECT_TRUE(machine.bonusMusic->IsPlaying());
    StepUntil([&] { return machine.spinState == SpinState::ShowWins; });
    EXPECT_EQ(machine.lineWins[6], award);
    EXPECT_EQ(machine.lineWins[26], 0);
    EXPECT_EQ(machine.spinWin, 30 + award);
    EXPECT_EQ(machine.lastWin, 30 + award);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.bonusGameRunning, 0);
    EXPECT_FALSE(machine.bonusMusic->IsPlaying());
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 1u);
    // Words 20 and 22 are each expected to hold the award in money: award × denomination 25.
    EXPECT_EQ(static_cast<int64_t>(block.Get64(20)), int64_t{award} * 25);
    EXPECT_EQ(static_cast<int64_t>(block.Get64(22)), int64_t{award} * 25);
}

// A player who picks random trucks, spots and buttons, on a bonus forced by the developer key from a
// spin of the kit's driver; every game reaches the award on its line, whatever the choices.
TEST_F(DiziReraZarudivudiHighway, ForcedBonusesPlayedByARandomPlayerAlwaysPayOnTheirLine) {
    RandomGenerator player;
    player.Seed(2026);
    // Enough credit for eight bets of at most 5 credits on 25 lines.
    machine.creditMeter = 10000;
    for (int game = 0; game < 8; ++game) {
        SCOPED_TRACE(game);
        machine.SetBet(25, 1 + game % 5);
        // forceFeature makes the spin land a bonus, so every game reaches the highway.
        machine.forceFeature = 1;
        const int32_t meter = machine.creditMeter;
        machine.Spin();
        ASSERT_EQ(machine.spinState, SpinState::LeverPull);
        int32_t kept = -1;
        int32_t spinLines = 0;
        for (int frame = 0; frame < 200000 && machine.spinState != SpinState::ShowWins; ++frame) {
            Frame(16);
            if (machine.spinState == SpinState::FeaturePending && kept < 0) {
                // The loop keeps the last Bonus line found; it is read once, when the feature is
                // pending, along with the line wins the spin paid before the bonus.
                for (int32_t line = 0; line < 25; ++line)
                    if (machine.lineSymbol[line] == M::Bonus) kept = line;
                spinLines = machine.spinWin;
            }
            machine.UpdateSpin();
            // The player acts on every seventh frame of a bonus state, leaving time for the door,
            // the drives and the signs.
            if (!machine.IsInBonusState() || frame % 7 != 0) continue;
            const uint32_t choice = player.NextUInt32();
            switch (machine.spinState) {
            case M::ChooseTruck:
            case M::SwapCargo:
                Click(TruckRow(static_cast<int32_t>(choice % 5)));
                break;
            case M::ChooseSpot: {
                const int32_t* links = machine.CurrentLinks();
                int32_t count = 0;
                // Links fill from the front, so counting up to the first negative entry gives the
                // choices, at most 3.
                while (count < 3 && links[count] >= 0)
                    ++count;
                Click(Spot(links[choice % static_cast<uint32_t>(count)]));
                break;
            }
            case M::StopOrGo:
            case M::SwapOrKeep:
                Click(choice & 1 ? Left() : Right());
                break;
            default:
                // Any other state gets a click somewhere on the 800 × 600 screen, from the same
                // draw.
                Click({static_cast<int32_t>(choice % 800), static_cast<int32_t>(choice / 800 % 600)});
                break;
            }
        }
        ASSERT_EQ(machine.spinState, SpinState::ShowWins);
        ASSERT_GE(kept, 0);
        EXPECT_EQ(machine.lineSymbol[kept], M::Bonus);
        EXPECT_EQ(machine.lineWins[kept], machine.award);
        EXPECT_EQ(machine.spinWin, spinLines + machine.award);
        EXPECT_GT(machine.award, 0);
        // Collected: the meter holds the bet's change and the whole win.
        machine.CollectWin(false);
        // CollectWin is expected to leave the meter at its start less the bet, plus the line wins
        // and the award.
        EXPECT_EQ(machine.creditMeter, meter - machine.totalBet + spinLines + machine.award);
        machine.ClearSpinResults();
        machine.spinState = SpinState::Idle;
    }
    // One feature round is counted per game.
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupA], 8u);
}

} // namespace
