// "Vuvodudu" mileage ride on the manual clock: the towns and the choice, the engine's revs, the clicks
// it takes and ignores, and the map and logo box in the logo area.
#include "tests/machines/Vuvodudu/VuvoduduFixture.h"

#include "media/DrawnTextWatcher.h"
#include "media/FontClass.h"
#include "tests/media/PsdFixture.h"

namespace {

using M = VuvoduduSlotGameClass;

class VuvoduduRide : public VuvoduduTest {
  protected:
    void SetUp() override {
        VuvoduduTest::SetUp();
        machine.SetBet(20, 1);
    }
    // Rides `miles` from `from` in frames of 10 ms until the motorcycle has stopped; the time it took.
    uint32_t Ride(int32_t from, int32_t miles) {
        machine.mapPosition = from;
        machine.SignsWorth(miles);
        machine.StartBonus(M::MileageRide);
        uint32_t elapsed = 0;
        while (machine.spinState == M::Riding && elapsed < 60000) {
            Frame(10);
            elapsed += 10;
            machine.UpdateBonusGame();
        }
        return elapsed;
    }
    void Click(Point at) { machine.HandleBonusGameClick(at.x, at.y); }
    static constexpr Point RideOn{421 + 41, 236 + 14};
    static constexpr Point SpinNow{297 + 41, 236 + 14};
    TestVuvodudu machine{nullptr, 0};
};

TEST_F(VuvoduduRide, TownsOfferTheChoiceAndSpinNowCashesTheFurthestIn) {
    struct Case {
        int32_t from, miles, stopsAt, freeSpins;
        bool rideOnOffered;
    };
    for (const Case& c : {
             Case{5, 4, 9, 3, true},      // Cashville
             Case{15, 20, 35, 9, true},   // past Greenback Hills to Money City's road
             Case{55, 10, 59, 18, false}, // Buckstown: the miles left over are lost
         }) {
        SCOPED_TRACE(c.from);
        Ride(c.from, c.miles);
        ASSERT_EQ(machine.spinState, M::AtTown);
        EXPECT_EQ(machine.mapPosition, c.stopsAt);
        EXPECT_EQ(machine.milesRemaining, 0);
        // Clicks off the buttons do nothing; Ride On does nothing at the end of the map.
        Click({10, 10});
        Click({421 - 1, 250});
        if (!c.rideOnOffered) Click(RideOn);
        ASSERT_EQ(machine.spinState, M::AtTown);
        Click(SpinNow);
        EXPECT_EQ(machine.freeSpinsTriggered, 1);
        EXPECT_EQ(machine.freeSpinsLeft, c.freeSpins);
        EXPECT_EQ(machine.mapPosition, 0);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
        EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
        machine.freeSpinsTriggered = 0;
    }
}

TEST_F(VuvoduduRide, RideOnKeepsThePositionAndNoNewTownEndsByItself) {
    Ride(5, 4);
    ASSERT_EQ(machine.spinState, M::AtTown);
    // The button's edge counts.
    Click({421 + 82, 236 + 28});
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.mapPosition, 9);
    EXPECT_EQ(machine.freeSpinsTriggered, 0);

    // From Cashville five miles pass no new town: 500 ms after the engine came down the spin ends.
    Ride(9, 5);
    ASSERT_EQ(machine.spinState, M::RideEnding);
    EXPECT_EQ(machine.mapPosition, 14);
    EXPECT_LT(machine.engineRevs, 1.0f);
    Click(SpinNow); // ignored while the ride ends
    Frame(500);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::RideEnding);
    Frame(10);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
}

TEST_F(VuvoduduRide, ClicksWhileRidingAreIgnored) {
    machine.mapPosition = 0;
    machine.SignsWorth(9);
    machine.StartBonus(M::MileageRide);
    EXPECT_EQ(machine.milesToTravel, 9);
    Frame(300);
    machine.UpdateBonusGame();
    Click(SpinNow);
    Click(RideOn);
    EXPECT_EQ(machine.spinState, M::Riding);
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    EXPECT_EQ(machine.mapPosition, 1);
}

TEST_F(VuvoduduRide, TheEngineRevsWithTheMilesLeft) {
    // Twenty miles: the top rate (three times 11025) from about 2 s until fewer than two miles remain.
    machine.mapPosition = 0;
    machine.SignsWorth(20);
    machine.StartBonus(M::MileageRide);
    float fallStartRevs = -1.0f;
    uint32_t belowOneAt = 0;
    uint32_t elapsed = 0;
    while (machine.spinState == M::Riding && elapsed < 20000) {
        Frame(10);
        elapsed += 10;
        machine.UpdateBonusGame();
        if (elapsed == 2100) {
            EXPECT_FLOAT_EQ(machine.engineRevs, 2.0f);
            EXPECT_EQ(static_cast<int>(machine.engineRevs * 11025 + 11025), 33075);
        }
        if (machine.milesRemaining == 1 && fallStartRevs < 0) fallStartRevs = machine.engineRevs;
        if (machine.engineRevs < 1.0f && elapsed > 2100 && belowOneAt == 0) belowOneAt = elapsed;
    }
    EXPECT_FLOAT_EQ(fallStartRevs, 2.0f);
    ASSERT_GT(belowOneAt, 0u);
    // The choice comes at the first 200-ms step after the revs fell below 1.
    EXPECT_EQ(machine.spinState, M::AtTown);
    EXPECT_LE(elapsed - belowOneAt, 210u);
    EXPECT_EQ(machine.engineRevs, 0.0f);

    // Seven miles: the engine rises only while two or more remain, to about 1.26, and is below 1 again
    // by the step after the last mile.
    const uint32_t rideMs = Ride(0, 7);
    EXPECT_EQ(machine.spinState, M::RideEnding);
    EXPECT_LT(machine.engineRevs, 1.0f);
    EXPECT_EQ(rideMs, 8 * 210u);

    // One or two miles leave the engine idling.
    Ride(0, 2);
    EXPECT_EQ(machine.engineRevs, 0.0f);
}

// The ride's message is made again only when the miles change: every frame it reads the miles left.
TEST_F(VuvoduduRide, TheMessageReadsTheMilesLeftEveryFrame) {
    root.WriteFile("Gfx/Block.psd", PsdFixture::Solid(8 * 16, 10 * 6, 255, 255, 255, 255).Build());
    machine.infoFontB.reset(new FontClass);
    machine.infoFontB->Init(8, 10, "..\\Gfx\\Block.psd", 16, nullptr, 96, 32);
    static std::vector<std::string> drawn;
    SetDrawnTextWatcher([](const char* text, const Rect&) { drawn.emplace_back(text); });
    std::vector<std::string> shown;
    for (int32_t ride = 0; ride < 2; ++ride) {
        machine.mapPosition = 0;
        machine.SignsWorth(ride == 0 ? 4 : 3);
        machine.StartBonus(M::MileageRide);
        for (uint32_t elapsed = 0; machine.spinState == M::Riding && elapsed < 20000; elapsed += 10) {
            Frame(10);
            machine.UpdateBonusGame();
            drawn.clear();
            machine.DrawRide();
            const std::string expected = "MILES TO TRAVEL: " + std::to_string(machine.milesRemaining);
            ASSERT_NE(std::find(drawn.begin(), drawn.end(), expected), drawn.end()) << elapsed;
            if (shown.empty() || shown.back() != expected) shown.push_back(expected);
        }
    }
    SetDrawnTextWatcher(nullptr);
    EXPECT_EQ(shown,
              (std::vector<std::string>{"MILES TO TRAVEL: 4", "MILES TO TRAVEL: 3", "MILES TO TRAVEL: 2",
                                        "MILES TO TRAVEL: 1", "MILES TO TRAVEL: 0", "MILES TO TRAVEL: 3",
                                        "MILES TO TRAVEL: 2", "MILES TO TRAVEL: 1", "MILES TO TRAVEL: 0"}));
}

TEST_F(VuvoduduRide, TheMapShowsInTheLogoAreaAndTheLogoBoxWaitsItsPause) {
    // Pictures of one colour each: the map, the dot, the reached towns and the logo frames.
    machine.mapPicture = SolidPicture(380, 70, 0, 80, 0);
    machine.positionDotPicture = SolidPicture(4, 4, 200, 200, 200);
    for (auto& town : machine.townReachedPictures)
        town = SolidPicture(4, 4, 200, 0, 200);
    machine.logoAnimation.AllocateFrames(10);
    machine.logoAnimation.LoadFrames(nullptr, 0, false, 83, 0, nullptr, false);
    for (int frame = 0; frame < 10; ++frame)
        machine.logoAnimation.SetFrame(
            frame, std::shared_ptr<ZandorSurface>(SolidPicture(380, 70, 0, 0, 10 + frame).release()));
    const auto pixel = [&](Point at) { return platform.PixelAt(at.x, at.y); };
    const Point corner{402 + 1, 520 + 1};
    const Point dot9{402 + 67 + 1, 520 + 52 + 1};  // Cashville reached
    const Point dot10{402 + 84 + 1, 520 + 59 + 1}; // the mile after it

    machine.mapPosition = 9;
    machine.mapShown = 1;
    machine.DrawLogo();
    EXPECT_EQ(pixel(corner), MakePixelFormat32().Pack(0, 80, 0));
    EXPECT_EQ(pixel(dot9), MakePixelFormat32().Pack(200, 0, 200));
    EXPECT_EQ(pixel(dot10), MakePixelFormat32().Pack(0, 80, 0));

    // Closed through the logo: the box holds its first frame for 25 s, then plays.
    machine.OnLogoClicked();
    EXPECT_EQ(machine.mapShown, 0);
    machine.OnLogoClicked();
    EXPECT_EQ(machine.mapShown, 1);
    EXPECT_EQ(machine.logoPlaying, 0);
    Frame(30000);
    machine.DrawLogo();
    EXPECT_EQ(machine.logoPlaying, 0) << "the box does not play while the map is open";
    machine.OnLogoClicked();
    machine.DrawLogo();
    EXPECT_EQ(machine.logoPlaying, 1) << "the pause ran out while the map was open";
    int draws = 0;
    while (machine.logoPlaying && draws < 100) {
        Frame(100);
        machine.DrawLogo();
        ++draws;
    }
    EXPECT_EQ(draws, 9) << "one play of the ten frames";
    EXPECT_EQ(pixel(corner), MakePixelFormat32().Pack(0, 0, 19));
    Frame(25000);
    machine.DrawLogo();
    EXPECT_EQ(machine.logoPlaying, 0);
    EXPECT_EQ(pixel(corner), MakePixelFormat32().Pack(0, 0, 10));
    Frame(1);
    machine.DrawLogo();
    EXPECT_EQ(machine.logoPlaying, 1);

    // A ride shows the map without it being opened.
    machine.inGameBonusTriggered = 1;
    machine.inGameBonusKind = M::MileageRide;
    machine.DrawLogo();
    EXPECT_EQ(pixel(corner), MakePixelFormat32().Pack(0, 80, 0));
}

TEST_F(VuvoduduRide, TheMapButtonTogglesAndShowsItsState) {
    for (int i = 0; i < 4; ++i)
        machine.mapButtonPictures[i] = SolidPicture(94, 18, static_cast<uint8_t>(50 + 50 * i), 0, 0);
    const auto button = [&] { return platform.PixelAt(464 + 5, 448 + 5); };
    machine.mapShown = 0;
    EXPECT_FALSE(machine.HandleGameMouseMove(100, 100));
    machine.UpdateSounds();
    EXPECT_EQ(button(), MakePixelFormat32().Pack(50, 0, 0));
    EXPECT_TRUE(machine.HandleGameMouseMove(464 + 94, 448 + 18));
    machine.UpdateSounds();
    EXPECT_EQ(button(), MakePixelFormat32().Pack(100, 0, 0));
    EXPECT_TRUE(machine.HandleGameMouseDown(464, 448));
    EXPECT_EQ(machine.mapShown, 1);
    machine.UpdateSounds();
    EXPECT_EQ(button(), MakePixelFormat32().Pack(200, 0, 0));
    machine.HandleGameMouseMove(0, 0);
    machine.UpdateSounds();
    EXPECT_EQ(button(), MakePixelFormat32().Pack(150, 0, 0));
    EXPECT_FALSE(machine.HandleGameMouseDown(463, 448));
    EXPECT_EQ(machine.mapShown, 1);
}

} // namespace
