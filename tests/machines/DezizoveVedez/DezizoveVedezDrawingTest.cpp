// What "Dezizove Vedez" draws: the win animations at their cells (the Bonus and the wild overlay moved
// off them), and the month-girl pick's screen in its states, checked by the pixels of plain pictures.
#include <algorithm>
#include <memory>

#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/DezizoveVedez/DezizoveVedezFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = DezizoveVedezSlotGameClass;
using namespace DezizoveVedez;

class DezizoveVedezDrawing : public DezizoveVedezTest {
  protected:
    void ClearScreen() { std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0); }
    uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) const { return MakePixelFormat32().Pack(r, g, b); }
    uint32_t Pixel(int x, int y) const { return platform.PixelAt(x, y); }
    // One plain frame for an animation.
    static void OneFrame(FrameAnimation& animation, int width, int height, uint8_t r, uint8_t g, uint8_t b) {
        animation.AllocateFrames(1);
        animation.LoadFrames(nullptr, 0, false, 50, 0, nullptr, false);
        animation.SetFrame(0, std::shared_ptr<ZandorSurface>(SolidPicture(width, height, r, g, b).release()));
    }
};

TEST_F(DezizoveVedezDrawing, WinAnimationsStandAtTheirCells) {
    TestDezizoveVedez machine(nullptr, 0);
    OneFrame(machine.symbolAnimations[0], 20, 20, 255, 0, 0);                      // Bonus
    OneFrame(machine.symbolAnimations[8], 20, 20, 0, 255, 0);                      // August
    OneFrame(machine.symbolAnimations[WildOverlayAnimation], 300, 300, 0, 0, 255); // wild overlay
    machine.SetWindow({{1, 7, 2}, {3, 4, 9}, {5, 6, 1}, {2, 3, 4}, {5, 6, 10}});
    machine.winCells[0][1] = machine.winCells[1][2] = machine.winCells[4][2] = 1;
    const Point august = machine.cellPositions[0 * 3 + 1];
    const Point bonus = machine.cellPositions[1 * 3 + 2];
    const Point wild = machine.cellPositions[4 * 3 + 2];

    ClearScreen();
    machine.DrawWinningSymbols();
    EXPECT_EQ(Pixel(august.x + 1, august.y + 1), Colour(0, 255, 0));
    EXPECT_EQ(Pixel(bonus.x - 43 + 1, bonus.y - 66 + 1), Colour(255, 0, 0));
    EXPECT_NE(Pixel(bonus.x + 1, bonus.y + 1), Colour(255, 0, 0));

    // The trigger animation before the bonus stands at the same place.
    ClearScreen();
    machine.DrawBonusTrigger();
    EXPECT_EQ(Pixel(bonus.x - 43 + 1, bonus.y - 66 + 1), Colour(255, 0, 0));

    // The wild overlay only over the reels while the wins show.
    for (const auto& [state, drawn] :
         {std::pair{SpinState::ShowWins, true}, std::pair{SpinState::Idle, false}}) {
        ClearScreen();
        machine.spinState = state;
        machine.DrawOverlay();
        EXPECT_EQ(Pixel(wild.x - 242 + 299, wild.y - 281 + 299) == Colour(0, 0, 255), drawn) << state;
    }
}

TEST_F(DezizoveVedezDrawing, ThePickScreenShowsCardsLitByState) {
    TestDezizoveVedez machine(nullptr, 0);
    machine.SetBet(20, 1);
    for (auto& pictures : machine.girlPictures) {
        pictures[0] = SolidPicture(60, 60, 255, 0, 0); // normal: red
        pictures[1] = SolidPicture(80, 80, 0, 255, 0); // lit: green
    }
    for (auto& picture : machine.multiplierPictures)
        picture = SolidPicture(10, 10, 0, 0, 255);
    machine.pickPrompt[0] = SolidPicture(10, 10, 255, 255, 0);
    machine.pickPrompt[1] = SolidPicture(10, 10, 0, 255, 255);
    machine.awardEffectFrames[0][0] = SolidPicture(10, 10, 255, 0, 255);
    machine.spinState = M::Pick;
    machine.featureTriggerCount = 3;
    machine.StartBonusGame();
    for (int32_t card = 0; card < CardCount; ++card)
        machine.cardGirl[card] = card;
    auto normalAt = [&](int32_t card) { return machine.girlCardPositions[card][card].normal; };
    auto litAt = [&](int32_t card) { return machine.girlCardPositions[card][card].lit; };
    auto shows = [&](Point corner, uint32_t colour) { return Pixel(corner.x + 2, corner.y + 2) == colour; };
    const uint32_t red = Colour(255, 0, 0), green = Colour(0, 255, 0), blue = Colour(0, 0, 255);

    // Picking, the pointer on card 2: it shows lit, the others plain; the prompt and every multiplier
    // wait at their places.
    GetInputRecord().mouseX = normalAt(2).x + 5;
    GetInputRecord().mouseY = normalAt(2).y + 5;
    ClearScreen();
    machine.DrawBonusGame();
    EXPECT_TRUE(shows(litAt(2), green));
    EXPECT_TRUE(shows(normalAt(0), red));
    EXPECT_TRUE(shows(normalAt(5), red));
    EXPECT_TRUE(shows(machine.promptPositions[0], Colour(255, 255, 0)));
    for (int32_t k = 0; k < CardCount; ++k)
        EXPECT_TRUE(shows(machine.multiplierPositions[k], blue)) << k;

    // Card 4 uncovered: lit while its multiplier flies; no prompt; card 2 is plain again.
    GetInputRecord().mouseX = GetInputRecord().mouseY = 0;
    machine.HandleBonusGameClick(normalAt(4).x + 5, normalAt(4).y + 5);
    ASSERT_EQ(machine.spinState, M::Reveal);
    machine.spinState = M::MultiplierFlight;
    machine.flightX = 700.0f;
    machine.flightY = 500.0f;
    ClearScreen();
    machine.DrawBonusGame();
    EXPECT_TRUE(shows(litAt(4), green));
    EXPECT_TRUE(shows(normalAt(2), red));
    EXPECT_FALSE(shows(machine.promptPositions[0], Colour(255, 255, 0)));
    EXPECT_TRUE(shows({700, 500}, blue));
    EXPECT_FALSE(shows(machine.multiplierPositions[0], blue));
    EXPECT_TRUE(shows(machine.multiplierPositions[1], blue));

    // The effect centred on the card's centre.
    machine.spinState = M::AwardEffect;
    machine.effectFrame = 0;
    machine.multiplierFading = 0;
    ClearScreen();
    machine.DrawBonusGame();
    const Point centre = machine.cardCentres[4];
    EXPECT_EQ(Pixel(centre.x - 5, centre.y - 5), Colour(255, 0, 255));
    EXPECT_FALSE(shows({700, 500}, blue));
}

} // namespace
