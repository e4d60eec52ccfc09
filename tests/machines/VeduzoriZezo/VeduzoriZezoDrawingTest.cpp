// What "Veduzori Zezo" draws: the counters under the logo and the logo's place during the bonus, the
// spin result's win text, the counter messages, the plates by state and the bonus reels.
#include <algorithm>
#include <string>

#include "media/FontClass.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/VeduzoriZezo/VeduzoriZezoFixture.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using Machine = VeduzoriZezoSlotGameClass;

class VeduzoriZezoDrawing : public VeduzoriZezoTest {
  protected:
    // Zeroes 600 rows of the back surface, so any non-zero pixel read afterwards was put there by
    // the draw call under test; LitSpan and AnyLit both count on this, and every test clears
    // before each draw.
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    // Packs through the same 32-bit pixel format the surface uses, so the result compares directly
    // with what PixelAt returns.
    uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) const { return MakePixelFormat32().Pack(r, g, b); }

    // A font whose every glyph from ' ' on is a solid block of 8 x 10 in the sheet's colour.
    Owned<FontClass> BlockFont(const std::string& name, uint8_t r, uint8_t g, uint8_t b) {
        // The sheet holds 16 glyphs across and 6 down, 96 in all from code 32, matching the Init
        // arguments; being solid, each character lights exactly 8 columns, so a text's lit width
        // is 8 times its length.
        root.WriteFile("Gfx/" + name + ".psd", PsdFixture::Solid(8 * 16, 10 * 6, r, g, b, 255).Build());
        Owned<FontClass> font(new FontClass);
        font->Init(8, 10, "..\\Gfx\\" + name + ".psd", 16, nullptr, 96, 32);
        return font;
    }
    // The first and last lit columns of row y between two x.
    std::pair<int, int> LitSpan(int y, int left, int right) const {
        // Both stay -1 when nothing in [left, right) is lit on row y; right is exclusive.
        int first = -1, last = -1;
        for (int x = left; x < right; ++x)
            if (platform.PixelAt(x, y) != 0) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
    // Scans top to bottom and left to right with bottom and right exclusive, stopping at the first
    // non-zero pixel.
    bool AnyLit(const Rect& box) const {
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (platform.PixelAt(x, y) != 0) return true;
        return false;
    }
};

TEST_F(VeduzoriZezoDrawing, CountersAreCentredUnderTheLogo) {
    auto machine = MakeMachine();
    // Apple 7 and watermelon 3 give one digit each and strawberry 15 gives two, so the centres
    // 536, 627 and 718 expect lit runs of 8, 16 and 8 columns on row 567.
    machine->meterFont = BlockFont("Meter", 255, 255, 255);
    machine->appleCount = 7;
    machine->strawberryCount = 15;
    machine->watermelonCount = 3;
    ClearScreen();
    machine->DrawLogo();
    struct Case {
        int centre;
        int digits;
    };
    const Case cases[] = {{536, 1}, {627, 2}, {718, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centre);
        const auto [first, last] = LitSpan(567, c.centre - 40, c.centre + 40);
        EXPECT_EQ(last - first + 1, 8 * c.digits);
        // Integer halving of an even-width run lands half a pixel off: 16 columns from 619 to 634
        // give (619 + 634) / 2 = 626, one from 627.
        EXPECT_LE(std::abs((first + last) / 2 - c.centre), 1);
        // Row 563 lit and row 575 dark pin the 10-pixel-high digits vertically round row 567.
        EXPECT_NE(platform.PixelAt(c.centre, 563), 0u);
        EXPECT_EQ(platform.PixelAt(c.centre, 575), 0u);
    }

    // During the bonus spins the picked plate takes the logo's place, counters and all; while the plate
    // is revealed they still show.
    machine->chosenFruit = 2;
    // Only spinState changes between passes; the apple counter's centre pixel (536, 567) is lit in
    // RevealState alone among the three.
    for (auto [state, shown] :
         {std::pair{Machine::CountUpState, false}, std::pair{Machine::RevealState, true},
          std::pair{Machine::BetweenSpinsState, false}}) {
        machine->spinState = state;
        ClearScreen();
        machine->DrawLogo();
        EXPECT_EQ(platform.PixelAt(536, 567) != 0, shown) << state;
    }
}

TEST_F(VeduzoriZezoDrawing, SpinWinTextOnlyForAWinOfOneOrMore) {
    auto machine = MakeMachine();
    machine->infoFontA = BlockFont("InfoA", 255, 255, 255);
    machine->matchMultiplierFont = BlockFont("Multiplier", 0, 0, 255);
    // A red 4 x 4 frame makes the match box show as a red pixel 3 left and 11 up of the cell's
    // corner.
    machine->winBoxFrames[0] = SolidPicture(4, 4, 255, 0, 0);
    machine->chosenFruit = 2;
    machine->bonusMultiplier = 2;
    // Cell (1, 1) holds the chosen fruit and is marked matched, so its multiplier and box are
    // drawn in every pass, even when shown is 0.
    machine->bonusWindow[1][1] = 2;
    machine->matchedCells[1][1] = 1;
    machine->winAnimStep = 0;
    machine->shownLineChanged = 0;
    const Rect message = machine->messageBox;
    for (int32_t shown : {0, 1, 30}) {
        SCOPED_TRACE(shown);
        machine->bonusSpinWinShown = shown;
        ClearScreen();
        machine->DrawBonusSpinResult();
        EXPECT_EQ(AnyLit(message), shown >= 1);
        if (shown >= 1) {
            const auto [first, last] =
                LitSpan((message.top + message.bottom) / 2, message.left, message.right);
            // The first lit column is yellow although the sheet is white, so the win text comes
            // out in that colour; "SPIN WIN: 30" is 12 characters, 96 columns.
            EXPECT_EQ(platform.PixelAt(first, (message.top + message.bottom) / 2), Colour(255, 255, 0));
            EXPECT_EQ(last - first + 1,
                      8 * static_cast<int>(std::string("SPIN WIN: " + std::to_string(shown)).size()));
        }
        // The matched cell's multiplier, centred 58 right and 52 down of its corner, and its box.
        const Point cell = machine->cellPositions[1 * RowCount + 1];
        EXPECT_EQ(platform.PixelAt(cell.x + 58, cell.y + 52), Colour(0, 0, 255));
        EXPECT_EQ(platform.PixelAt(cell.x - 3, cell.y - 11), Colour(255, 0, 0));
    }
}

TEST_F(VeduzoriZezoDrawing, CounterMessagesNameTheCounterAndItsCap) {
    auto machine = MakeMachine();
    machine->infoFontA = BlockFont("InfoA", 255, 255, 255);
    machine->infoFontB = BlockFont("InfoB", 255, 255, 255);
    const Rect message = machine->messageBox;
    const int y = (message.top + message.bottom) / 2;
    struct Case {
        int32_t counter;
        int32_t count;
        std::string text;
    };
    const Case cases[] = {
        {Machine::AppleCounter, 14, "APPLE COUNT INCREASED: 1"},
        {Machine::AppleCounter, 15, "APPLE COUNT MAXED"},
        {Machine::StrawberryCounter, 20, "STRAWBERRY COUNT MAXED"},
        {Machine::StrawberryCounter, 19, "STRAWBERRY COUNT INCREASED: 1"},
        {Machine::WatermelonCounter, 15, "WATERMELON COUNT MAXED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The counter symbol sits at reel 0, row 1; the other cells hold fruits that form no
        // counter.
        const int32_t window[ReelCount][RowCount] = {
            {2, c.counter, 4}, {4, 8, 2}, {6, 2, 4}, {8, 4, 2}, {4, 6, 8}};
        machine->SetWindow(window);
        // Evaluate sees the counter with every count at 1; the counts set after it are the ones
        // the message reads, so 15 apples or watermelons and 20 strawberries say MAXED while 14
        // and 19 say INCREASED.
        machine->appleCount = machine->strawberryCount = machine->watermelonCount = 1;
        machine->Evaluate();
        machine->appleCount = c.counter == Machine::AppleCounter ? c.count : 1;
        machine->strawberryCount = c.counter == Machine::StrawberryCounter ? c.count : 1;
        machine->watermelonCount = c.counter == Machine::WatermelonCounter ? c.count : 1;
        machine->spinState = SpinState::ShowWins;
        machine->lastWin = 0;
        machine->shownLineChanged = 0;
        ClearScreen();
        machine->DrawInGameBonusWin();
        // Left-aligned in the message box, one block per character.
        const auto [first, last] = LitSpan(y, message.left, message.right);
        // Left-aligned: "APPLE COUNT MAXED" starts at the box's left edge and spans 17 × 8 = 136
        // columns.
        EXPECT_EQ(first, message.left);
        EXPECT_EQ(last - first + 1, 8 * static_cast<int>(c.text.size()));
    }
    // Without a counter in view nothing but the total paid is written.
    const int32_t window[ReelCount][RowCount] = {{2, 3, 4}, {4, 8, 2}, {6, 2, 4}, {8, 4, 2}, {4, 6, 8}};
    // Reel 0, row 1 now holds 3 instead of a counter.
    machine->SetWindow(window);
    machine->Evaluate();
    machine->lastWin = 0;
    ClearScreen();
    machine->DrawInGameBonusWin();
    EXPECT_FALSE(AnyLit(message));
    machine->lastWin = 12;
    ClearScreen();
    machine->DrawInGameBonusWin();
    const auto [first, last] = LitSpan(y, message.left, message.right);
    // "TOTAL PAID: 12" is 14 characters, 112 columns, and comes out green.
    EXPECT_EQ(last - first + 1, 8 * static_cast<int>(std::string("TOTAL PAID: 12").size()));
    EXPECT_EQ(platform.PixelAt(first, y), Colour(0, 255, 0));
}

TEST_F(VeduzoriZezoDrawing, RevealShowsThePickedValueOverTheWhiteOutAndTheOthersUnderIt) {
    auto machine = MakeMachine();
    machine->plateValueFont = BlockFont("Plate", 0, 0, 255);
    // Plates are dark green, the white-out white and the values blue, so each plate's centre (left
    // + 29, top + 26) tells which layer ends up on top.
    machine->whiteOutBox = SolidPicture(58, 52, 255, 255, 255);
    for (int i = 0; i < 6; ++i)
        machine->platePictures[i] = SolidPicture(58, 52, 0, 100, 0);
    machine->appleCount = machine->strawberryCount = machine->watermelonCount = 1;
    machine->inGameBonusTriggered = 1;
    // With every counter at 1 the bonus lays out six plates, so all six positions are checked.
    machine->StartInGameBonus();
    machine->chosenFruit = machine->plateFruit[3];
    machine->spinState = Machine::RevealState;
    machine->leverStepTime = timeGetTime();
    Frame(1100); // the values fully in
    ClearScreen();
    machine->DrawBonusGame();
    for (int32_t i = 0; i < 6; ++i) {
        const Rect& r = machine->plateRects[i];
        const uint32_t centre = platform.PixelAt(r.left + 29, r.top + 26);
        // Only the picked plate shows its blue value above the white-out; on the other plates the
        // white-out covers their values and the centre reads white.
        EXPECT_EQ(centre, i == 3 ? Colour(0, 0, 255) : Colour(255, 255, 255)) << "plate " << i;
    }
}

TEST_F(VeduzoriZezoDrawing, BonusReelsShowTheBonusPicturesOfTheirFruits) {
    auto machine = MakeMachine();
    for (int i = 0; i < 6; ++i)
        machine->bonusReelPictures[i] = SolidPicture(116, 104, static_cast<uint8_t>(10 * (i + 1)), 0, 0);
    for (int i = 0; i < 14; ++i)
        machine->symbolPictures[i] = SolidPicture(116, 104, 0, 200, 0);
    machine->appleCount = machine->strawberryCount = machine->watermelonCount = 1;
    machine->inGameBonusTriggered = 1;
    machine->StartInGameBonus();
    auto probe = [&](int32_t reel, int32_t row) {
        const Point cell = machine->cellPositions[reel * RowCount + row];
        // The 50, 50 probe lies well inside the 116 x 104 picture.
        return platform.PixelAt(cell.x + 50, cell.y + 50);
    };
    auto fruitColour = [&](int32_t fruit) { return Colour(static_cast<uint8_t>(10 * fruit), 0, 0); };
    // At rest between spins: the bonus window.
    machine->spinState = Machine::BetweenSpinsState;
    ClearScreen();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        machine->DrawBonusReel(reel);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(probe(reel, row), fruitColour(machine->bonusWindow[reel][row]));
    // Pulled back at lever frame 0 the reels stand still: the same fruits, from the bonus strips.
    machine->leverFrame = 0;
    ClearScreen();
    machine->DrawBonusReelsPullBack();
    EXPECT_EQ(probe(1, 1), fruitColour(machine->bonusWindow[1][1]));
    EXPECT_EQ(probe(4, 2), fruitColour(machine->bonusWindow[4][2]));
    // Spinning half a step in, after reel 1 has stopped: reel 1 from the window, the others scrolled down.
    machine->reelMotion.nextReelToStop = 1;
    machine->reelMotion.reelBouncing = 0;
    // Pictures are 104 high, so an offset of 52 is half a step: row 20 of the middle cell shows
    // row 72 - 104 + 52... that is, the top fruit's picture pushed 52 down still covers it.
    machine->reelMotion.scrollOffset = 52;
    ClearScreen();
    machine->DrawBonusReelsSpinning();
    EXPECT_EQ(probe(0, 0), fruitColour(machine->bonusWindow[0][0]));
    {
        // The middle cell shows the lower half of the top fruit, moved half a step down.
        const Point cell = machine->cellPositions[2 * RowCount + 1];
        // Reel 2 is still spinning, so its middle cell at y + 20 shows the fruit from row 0 of the
        // window.
        EXPECT_EQ(platform.PixelAt(cell.x + 50, cell.y + 20), fruitColour(machine->bonusWindow[2][0]));
    }
}

} // namespace
