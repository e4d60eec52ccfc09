// What the highway bonus of "Dizi Rera Zarudivudi" draws: the garage door over the reels or the map only
// while it moves, the plaque area by state, the busted screen kept under the closing door, and the
// spots (none for the destination) with the next one lit.
#include <algorithm>

#include <gmock/gmock.h>

#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/DiziReraZarudivudi/DiziReraZarudivudiFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = DiziReraZarudivudiSlotGameClass;
using namespace DiziReraZarudivudi;

class DiziReraZarudivudiHighwayDrawing : public DiziReraZarudivudiTest {
  protected:
    void SetUp() override {
        DiziReraZarudivudiTest::SetUp();
        machine.SetBet(25, 1);
        machine.reelPlatePicture = SolidPicture(800, 600, 0, 0, 50);
        machine.transitionPicture = SolidPicture(800, 600, 200, 0, 0);
        machine.bonusBackground = SolidPicture(800, 600, 0, 60, 0);
        machine.spotPicture = SolidPicture(25, 25, 0, 0, 90);
        machine.spotLitPicture = SolidPicture(25, 25, 0, 0, 120);
        machine.bustedScreenPicture = SolidPicture(500, 300, 70, 70, 0);
        for (int32_t plaque = 0; plaque < PlaqueCount; ++plaque)
            machine.plaques[plaque] = SolidPicture(314, 173, static_cast<uint8_t>(10 + plaque), 0, 0);
    }
    static uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) { return MakePixelFormat32().Pack(r, g, b); }
    uint32_t DrawnAt(int x, int y) {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
        machine.DrawBonusGame();
        return platform.PixelAt(x, y);
    }
    void Start() {
        machine.lineSymbol[0] = M::Bonus;
        machine.featureTriggerCount = 3;
        machine.bonusTriggered = 1;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
    }
    void Step(uint32_t ms) {
        for (uint32_t passed = 0; passed < ms; passed += 16) {
            Frame(16);
            machine.UpdateBonusGame();
        }
    }

    TestDiziReraZarudivudi machine{nullptr, 0};
};

TEST_F(DiziReraZarudivudiHighwayDrawing, TheDoorComesDownOverTheReelsAndGoesUpOverTheMap) {
    const uint32_t door = Colour(200, 0, 0);
    const uint32_t reels = Colour(0, 0, 50);
    const uint32_t map = Colour(0, 60, 0);
    Start();
    EXPECT_EQ(DrawnAt(400, 500), reels);
    Step(384); // half-way down: the door's lower edge near y 300
    EXPECT_EQ(DrawnAt(400, 100), door);
    EXPECT_EQ(DrawnAt(400, 500), reels);
    Step(400);
    EXPECT_EQ(DrawnAt(400, 599), door);
    Step(600);
    ASSERT_EQ(machine.spinState, M::DoorOpeningOntoBonus);
    Step(384); // two thirds up: the door's lower edge near y 200
    EXPECT_EQ(DrawnAt(400, 100), door);
    EXPECT_EQ(DrawnAt(400, 599), map);
    Step(400);
    ASSERT_EQ(machine.spinState, M::FirstPlaque);
    EXPECT_EQ(DrawnAt(400, 100), map);
    // The first plaque at (11, 419).
    EXPECT_EQ(DrawnAt(20, 430), Colour(10, 0, 0));
}

TEST_F(DiziReraZarudivudiHighwayDrawing, ThePlaqueAreaByState) {
    Start();
    // Arriving at a closed station shows the logo plaque until the honk has ended.
    machine.spinState = M::Arrived;
    machine.plaqueIndex = StationClosedPlaque;
    EXPECT_EQ(DrawnAt(20, 430), Colour(15, 0, 0));
    machine.spinState = M::StationClosed;
    EXPECT_EQ(DrawnAt(20, 430), Colour(16, 0, 0));
    machine.spinState = M::ChooseSpot;
    machine.plaqueIndex = 2;
    EXPECT_EQ(DrawnAt(20, 430), Colour(12, 0, 0));
}

TEST_F(DiziReraZarudivudiHighwayDrawing, TheBustedScreenStaysWhileTheDoorCloses) {
    // Drawn with the fade at its end: the blend may lose a step of each channel.
    const auto busted = ::testing::AnyOf(Colour(70, 70, 0), Colour(69, 69, 0));
    Start();
    machine.spinState = M::BustedScreen;
    machine.plaqueIndex = BustedPlaque;
    machine.StartPanelFade(true, 500);
    Step(600);
    EXPECT_THAT(DrawnAt(200, 100), busted);
    machine.HandleBonusGameClick(400, 300);
    ASSERT_EQ(machine.spinState, M::DoorClosingOverBonus);
    Step(100);
    // The door's edge is still above: the busted screen under it.
    EXPECT_THAT(DrawnAt(200, 320), busted);
    EXPECT_EQ(DrawnAt(200, 10), Colour(200, 0, 0));
}

TEST_F(DiziReraZarudivudiHighwayDrawing, SpotsWithoutTheDestinationAndTheNextOneLit) {
    Start();
    machine.spinState = M::ChooseSpot;
    machine.ResetHighlight();
    const uint32_t spot = Colour(0, 0, 90);
    const uint32_t lit = Colour(0, 0, 120);
    const uint32_t map = Colour(0, 60, 0);
    auto at = [&](int32_t index) {
        return DrawnAt(SpotPositions[index].x + 12, SpotPositions[index].y + 12);
    };
    EXPECT_EQ(at(0), lit);
    EXPECT_EQ(at(1), spot);
    EXPECT_EQ(at(33), spot);
    EXPECT_EQ(at(Destination), map);
    // A visited spot stays lit; the destination lights up once it is a lit link.
    machine.spots[33].visited = 1;
    machine.currentSpot = 33;
    machine.ResetHighlight();
    EXPECT_EQ(at(33), lit);
    EXPECT_EQ(at(Destination), lit);
    EXPECT_EQ(at(0), spot);
}

} // namespace
