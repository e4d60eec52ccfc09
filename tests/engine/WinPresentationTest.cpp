/*
 * Tests how a dashboard slot machine presents its wins: payline pictures, animated win boxes over
 * the paying cells, the message-row texts and their colours, feature announcements, collecting a
 * win by click and the hand-pay cheque. The WinPresentation fixture builds a machine already in
 * ShowWins with credits and a bet. It writes solid-colour PSD files under Gfx/SlotGames, so
 * reading one pixel shows which picture, and which animation frame, was drawn. Each test picks the
 * shown win with shownLine and shownLineChanged before drawing. A picture that fails to load shows
 * up as an "Uh-oh!" message box that the platform records. Parameterised suites cover the line
 * labels and the feature texts.
 */
#include <string>
#include <tuple>
#include <vector>

#include "casino/PlayerProfile.h"
#include "platform/Display.h"
#include "tests/engine/DashboardFixture.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/PlainPicture.h"

namespace {
// Top edge of the message row; every ReadTexts and ReadLine call on the win texts starts its
// region here and ends at y 370.
constexpr int MessageTop = 340;

// Packs through the display's own pixel format, so an expected colour compares equal to a PixelAt
// result masked to its low 24 bits.
uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
    return Display::Format().Pack(r, g, b);
}

// A machine showing its wins: the test chooses the shown entry.
class WinPresentation : public DashboardTest {
  protected:
    // The base SetUp runs first so MakeMachine builds on the fixture's platform. The machine then
    // starts straight in ShowWins with 100 credits and a bet of 25 lines of 1, with money entry
    // closed.
    void SetUp() override {
        DashboardTest::SetUp();
        machine = MakeMachine();
        machine->moneyEntryOpen = 0;
        machine->spinState = SpinState::ShowWins;
        machine->creditMeter = 100;
        machine->SetBet(25, 1);
    }

    // Win pictures: solid squares of one colour per file, so a draw shows where they went.
    void WritePicture(const std::string& path, uint8_t r, uint8_t g, uint8_t b, int size = 6) {
        // The default size gives a 6x6 opaque square, large enough that the pixel checks stay
        // inside it.
        root.WriteFile("Gfx/SlotGames/" + path, PsdFixture::Solid(size, size, r, g, b, 255).Build());
    }
    void WriteWinBoxes(const std::string& folder, const std::string& stem) {
        // Frames 0 to 4 get blue 100 to 104, so the blue value at a box pixel names the animation
        // step that was drawn: step 4 reads blue 104.
        for (int frame = 0; frame < 5; ++frame)
            WritePicture(folder + "/" + stem + std::to_string(frame) + ".psd", 0, 0,
                         static_cast<uint8_t>(100 + frame));
    }
    // The draw clears shownLineChanged once it has handled the new win, and pictures load only
    // while the flag is set, so every change of shown win must go through both fields.
    void Show(int32_t line) {
        machine->shownLine = line;
        machine->shownLineChanged = 1;
    }
    // Keeps the text of each message box titled "Uh-oh!", in the order recorded; each text names
    // the file that failed to load.
    std::vector<std::string> FailedLoads() const {
        std::vector<std::string> files;
        for (const auto& [title, text] : platform.messageBoxes)
            if (title == "Uh-oh!") files.push_back(text);
        return files;
    }
    // The pixel where a win box of the cell (reel, row) begins.
    uint32_t BoxPixel(int reel, int row) const {
        // The cell (reel, row) starts at x = 85 + 129*reel, y = 14 + 104*row, and the box is drawn
        // 3 px left and 11 px above it; reel 0, row 2 gives (82, 197). The mask drops the top
        // byte.
        return platform.PixelAt(85 + 129 * reel - 3, 14 + 104 * row - 11) & 0xFFFFFF;
    }

    std::unique_ptr<DashboardMachine> machine;
};

TEST_F(WinPresentation, LineWinShowsItsPictureBoxesAndText) {
    // Line 7 runs through rows 2, 2, 1, 0, 0; three reels of it pay.
    WritePicture("Paylines/Payline7/Payline7.3.psd", 200, 0, 0);
    WriteWinBoxes("Paylines/Payline7/PayBoxAnim", "PayBox");
    // Index 6 is the seventh line, so the file is Payline7.3.psd: the one-based line number
    // followed by the run length.
    machine->lineRunLength[6] = 3;
    machine->lineSymbol[6] = 4;
    machine->lineWins[6] = 1234;
    // lastWin is what the TOTAL PAID text shows, which differs here from the line's own pay.
    machine->lastWin = 1250;
    machine->winAnimStep = 4;
    Show(6);
    DrawFrame(*machine);
    EXPECT_EQ(machine->shownLineChanged, 0);
    EXPECT_TRUE(FailedLoads().empty());
    // The payline picture's top-left corner lands at (74, 4).
    EXPECT_EQ(platform.PixelAt(74, 4) & 0xFFFFFF, Rgb(200, 0, 0));
    // Reels 0 to 2 follow the line's rows 2, 2 and 1 and show frame 4 (blue 104); reel 3 has no
    // box because only three reels pay.
    EXPECT_EQ(BoxPixel(0, 2), Rgb(0, 0, 104));
    EXPECT_EQ(BoxPixel(1, 2), Rgb(0, 0, 104));
    EXPECT_EQ(BoxPixel(2, 1), Rgb(0, 0, 104));
    EXPECT_NE(BoxPixel(3, 0), Rgb(0, 0, 104));
    // Texts come back in left-to-right order across the message row, so index 0 is the line text
    // and index 1 the total.
    const std::vector<ScreenText> texts = ReadTexts(69, MessageTop, 732, 370);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "LINE 7 PAID: 1,234");
    EXPECT_EQ(texts[0].left, 69);
    EXPECT_EQ(texts[0].colour, 0x00FFFFu); // line 7's colour
    EXPECT_EQ(texts[1].text, "TOTAL PAID: 1,250");
    // The total is always green, whatever the line's colour.
    EXPECT_EQ(texts[1].colour, 0x00FF00u);

    // The picture shows only on the last step of the box animation; the boxes follow the step.
    machine->winAnimStep = 1;
    // At step 1 the boxes show frame 1, blue 101, and the payline picture is not drawn.
    DrawFrame(*machine);
    EXPECT_NE(platform.PixelAt(74, 4) & 0xFFFFFF, Rgb(200, 0, 0));
    EXPECT_EQ(BoxPixel(0, 2), Rgb(0, 0, 101));
}

// A machine may place its boxes and its payline picture its own way.
TEST_F(WinPresentation, BoxShiftAndPaylineRowAreTheMachines) {
    WritePicture("Paylines/Payline7/Payline7.3.psd", 200, 0, 0);
    WriteWinBoxes("Paylines/Payline7/PayBoxAnim", "PayBox");
    WriteWinBoxes("Paylines/ScatterBoxAnim", "ScatterBox");
    // With a shift of 10 the box of row 2 starts at y = 14 + 208 - 10 = 212 rather than BoxPixel's
    // 197. The payline picture moves to y 3.
    machine->winBoxShiftY = 10;
    machine->paylinePictureY = 3;
    machine->lineRunLength[6] = 3;
    machine->lineSymbol[6] = 4;
    machine->lineWins[6] = 10;
    machine->lastWin = 10;
    machine->winAnimStep = 4;
    Show(6);
    DrawFrame(*machine);
    EXPECT_EQ(platform.PixelAt(74, 3) & 0xFFFFFF, Rgb(200, 0, 0));
    EXPECT_EQ(platform.PixelAt(85 - 3, 14 + 208 - 10) & 0xFFFFFF, Rgb(0, 0, 104));
    EXPECT_NE(BoxPixel(0, 2), Rgb(0, 0, 104));

    // The scatter's boxes follow the same shift.
    machine->scatterSymbol = 9;
    // The scatter sits at reel 4, row 1. With winCells marking that cell, its box is checked at
    // (85 + 516 - 3, 14 + 104 - 10) = (598, 108).
    machine->reelWindow[4][1] = 9;
    machine->winCells[4][1] = 1;
    machine->lineWins[machine->scatterLineIndex] = 5;
    Show(machine->scatterLineIndex);
    DrawFrame(*machine);
    EXPECT_EQ(platform.PixelAt(85 + 129 * 4 - 3, 14 + 104 - 10) & 0xFFFFFF, Rgb(0, 0, 104));
}

TEST_F(WinPresentation, AMachinesBoxOverlayLiesOverEachBoxOnTheLastFrameOnly) {
    WritePicture("Paylines/Payline7/Payline7.3.psd", 200, 0, 0);
    WriteWinBoxes("Paylines/Payline7/PayBoxAnim", "PayBox");
    WriteWinBoxes("Paylines/ScatterBoxAnim", "ScatterBox");
    // A 4x4 green surface; the machine holds it in winBoxOverlay, and the test keeps its own
    // handle alive until it is cleared.
    Owned<ZandorSurface> overlay = SolidPicture(4, 4, 0, 200, 0);
    machine->winBoxOverlay = overlay;
    machine->lineRunLength[6] = 3;
    machine->lineSymbol[6] = 4;
    machine->lineWins[6] = 10;
    machine->lastWin = 10;
    // Line 7's first three cells: rows 2, 2 and 1.
    const auto overlayPixel = [&](int reel, int row) {
        // The overlay lies 5 px left and 15 px above the cell origin, which is 2 px left and 4 px
        // above the box's corner. A green pixel there can only come from the overlay.
        return platform.PixelAt(85 + 129 * reel - 5, 14 + 104 * row - 15) & 0xFFFFFF;
    };
    for (int32_t frame = 0; frame < 5; ++frame) {
        machine->winAnimStep = frame;
        Show(6);
        DrawFrame(*machine);
        // The overlay shows only on the last box frame, 4; frames 0 to 3 show the boxes alone.
        const bool over = frame == 4;
        EXPECT_EQ(overlayPixel(0, 2) == Rgb(0, 200, 0), over) << frame;
        EXPECT_EQ(overlayPixel(2, 1) == Rgb(0, 200, 0), over) << frame;
        // Reel 3 is beyond the paying run, so no overlay appears on any of its cells.
        EXPECT_NE(overlayPixel(3, 1), Rgb(0, 200, 0)) << frame;
        // The box itself still shows beside the overlay.
        EXPECT_EQ(BoxPixel(0, 2), Rgb(0, 0, static_cast<uint8_t>(100 + frame))) << frame;
    }

    // The scatter's boxes carry it too.
    machine->scatterSymbol = 9;
    machine->reelWindow[4][1] = 9;
    machine->winCells[4][1] = 1;
    machine->lineWins[machine->scatterLineIndex] = 5;
    Show(machine->scatterLineIndex);
    DrawFrame(*machine);
    EXPECT_EQ(overlayPixel(4, 1), Rgb(0, 200, 0));

    // With no overlay set, the scatter's boxes draw without one.
    machine->winBoxOverlay = nullptr;
    Show(machine->scatterLineIndex);
    DrawFrame(*machine);
    EXPECT_NE(overlayPixel(4, 1), Rgb(0, 200, 0));
}

TEST_F(WinPresentation, AMachinesOwnMarksAndColoursReplaceTheBoxesAndTheTable) {
    // OwnMarks overrides the colour of line index 6 and replaces box drawing with a record of the
    // lines asked for. A box pixel that stays unchanged therefore shows that the default boxes
    // were skipped.
    struct OwnMarks : DashboardMachine {
        std::vector<int32_t> markedLines;
        RgbColour PaylineWinColour(int32_t line) override {
            return line == 6 ? RgbColour{100, 18, 252} : DashboardMachine::PaylineWinColour(line);
        }
        void DrawWinBoxesOnLine(int32_t line) override { markedLines.push_back(line); }
    } own;
    // This machine is not built by MakeMachine, so it is handed the fixture's fonts and given the
    // same start state as SetUp by hand.
    std::vector<FontClass*> roles;
    for (auto& font : fonts)
        roles.push_back(font.get());
    own.UseFonts(roles);
    own.moneyEntryOpen = 0;
    own.spinState = SpinState::ShowWins;
    own.creditMeter = 100;
    own.SetBet(25, 1);
    WritePicture("Paylines/Payline7/Payline7.3.psd", 200, 0, 0);
    WriteWinBoxes("Paylines/Payline7/PayBoxAnim", "PayBox");
    own.lineRunLength[6] = 3;
    own.lineSymbol[6] = 4;
    own.lineWins[6] = 1234;
    own.winAnimStep = 4;
    own.shownLine = 6;
    own.shownLineChanged = 1;
    DrawFrame(own);
    const std::vector<ScreenText> texts = ReadTexts(69, MessageTop, 732, 370);
    ASSERT_GE(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "LINE 7 PAID: 1,234");
    // (100, 18, 252) packs to 0x6412FC, the override's colour.
    EXPECT_EQ(texts[0].colour, 0x6412FCu);
    EXPECT_EQ(own.markedLines, std::vector<int32_t>{6});
    EXPECT_NE(BoxPixel(0, 2), Rgb(0, 0, 104));
    // The table still colours the lines a machine leaves to it.
    EXPECT_EQ(own.PaylineWinColour(3).g, 132);
    // Colours of other lines from the machine's table; the failure message prints c.line + 1, the
    // line number as players see it.
    const struct {
        int32_t line;
        uint8_t r, g, b;
    } colours[] = {{3, 38, 132, 26}, {12, 201, 201, 201}, {21, 0, 250, 127}, {24, 254, 53, 252}};
    for (const auto& c : colours) {
        const RgbColour colour = own.PaylineWinColour(c.line);
        EXPECT_EQ(std::tuple(colour.r, colour.g, colour.b), std::tuple(c.r, c.g, c.b)) << c.line + 1;
    }
}

// The two shared tints of the line-bet numbers.
TEST_F(WinPresentation, LineBetFontTints) {
    // Each case calls one tint method through a member pointer and expects the colour that a
    // freshly drawn digit reads back.
    const struct {
        void (FiveReelSlotGameClass::*tint)();
        uint32_t colour;
    } cases[] = {{&FiveReelSlotGameClass::SetLineBetFontWhite, 0xFFFFFFu},
                 {&FiveReelSlotGameClass::SetLineBetFontBlack, 0x000000u}};
    for (const auto& c : cases) {
        // The screen is cleared before each case, so the read finds only the "5" just drawn at
        // (100, 100).
        ClearScreenForReading();
        (machine.get()->*c.tint)();
        machine->lineBetFont->DrawText(100, 100, "5", 0);
        const std::vector<ScreenText> texts = ReadTexts(90, 90, 300, 200);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].colour, c.colour);
    }
}

TEST_F(WinPresentation, LongPaylineArtComesFromItsOwnFolder) {
    struct LongArt : DashboardMachine {
        // With long art on, paths use the PaylinesLong folder. No files exist, so every load fails
        // and the failures show the paths tried.
        bool UsesLongPaylineArt() override { return true; }
    } longArt;
    longArt.spinState = SpinState::ShowWins;
    longArt.lineRunLength[0] = 5;
    longArt.lineSymbol[0] = 2;
    longArt.shownLine = 0;
    longArt.shownLineChanged = 1;
    longArt.DrawLineWin();
    ASSERT_FALSE(FailedLoads().empty());
    EXPECT_EQ(FailedLoads().front(),
              "Load of file: '..\\Gfx\\SlotGames\\PaylinesLong\\Payline1\\Payline1.5.psd' failed!");
    EXPECT_EQ(FailedLoads().back(),
              "Load of file: '..\\Gfx\\SlotGames\\PaylinesLong\\Payline1\\PayBoxAnim\\PayBox4.psd' failed!");
}

TEST_F(WinPresentation, PicturesAreLoadedOnlyWhenTheShownWinChanges) {
    // No files are written here, so each load attempt leaves one failure message, and counting
    // them counts the loads.
    machine->lineRunLength[0] = 3;
    machine->lineSymbol[0] = 2;
    Show(0);
    DrawFrame(*machine);
    const size_t loads = FailedLoads().size();
    EXPECT_EQ(loads, 6u); // the payline and five boxes
    DrawFrame(*machine);
    DrawFrame(*machine);
    // The first draw cleared shownLineChanged, so the two further frames load nothing.
    EXPECT_EQ(FailedLoads().size(), loads);
}

// Each change of the shown win loads its pictures into the surfaces the last win had; a picture that
// fails to load, or a win without a payline picture, leaves nothing of the last win on show.
TEST_F(WinPresentation, WinPicturesKeepTheirSurfacesButNeverShowALastWinsPicture) {
    WritePicture("Paylines/Payline1/Payline1.3.psd", 200, 0, 0);
    WriteWinBoxes("Paylines/Payline1/PayBoxAnim", "PayBox");
    WritePicture("Paylines/Payline2/Payline2.3.psd", 0, 200, 0);
    for (int frame = 0; frame < 5; ++frame)
        WritePicture("Paylines/Payline2/PayBoxAnim/PayBox" + std::to_string(frame) + ".psd", 0,
                     static_cast<uint8_t>(50 + frame), 0);
    for (int32_t line : {0, 1, 2})
        machine->lineRunLength[line] = 3;
    machine->lineSymbol[0] = machine->lineSymbol[1] = machine->lineSymbol[2] = 2;
    machine->winAnimStep = 4;
    Show(0);
    DrawFrame(*machine);
    ASSERT_TRUE(FailedLoads().empty());
    // Raw pointers to the surfaces and the box pixel buffer are kept to prove the next win reuses
    // the same objects.
    const ZandorSurface* payline = machine->shownPaylinePicture;
    const ZandorSurface* box = machine->winBoxFrames[4];
    const uint8_t* boxPixels = box->Pixels();
    EXPECT_EQ(BoxPixel(0, 1), Rgb(0, 0, 104)); // line 1 is the middle row

    Show(1); // line 2: the top row
    DrawFrame(*machine);
    EXPECT_TRUE(FailedLoads().empty());
    EXPECT_EQ(machine->shownPaylinePicture.get(), payline);
    EXPECT_EQ(machine->winBoxFrames[4].get(), box);
    // The same pixel buffer is refilled rather than replaced.
    EXPECT_EQ(machine->winBoxFrames[4]->Pixels(), boxPixels);
    EXPECT_EQ(platform.PixelAt(74, 4) & 0xFFFFFF, Rgb(0, 200, 0));
    EXPECT_EQ(BoxPixel(0, 0), Rgb(0, 54, 0));

    // Line 3 has no pictures: each failure is reported, and no picture of line 2 stays.
    Show(2);
    DrawFrame(*machine);
    EXPECT_EQ(FailedLoads().size(), 6u);
    EXPECT_EQ(machine->shownPaylinePicture->Width(), 0);
    for (const Owned<ZandorSurface>& frame : machine->winBoxFrames)
        EXPECT_EQ(frame->Width(), 0);
    EXPECT_NE(platform.PixelAt(74, 4) & 0xFFFFFF, Rgb(0, 200, 0));
    EXPECT_NE(BoxPixel(0, 2), Rgb(0, 54, 0));

    // A line win past the played lines loads nothing and keeps nothing.
    Show(1);
    DrawFrame(*machine);
    ASSERT_EQ(machine->winBoxFrames[4]->Width(), 6);
    // An index equal to lineCount is one past the last played line. DrawLineWin loads nothing, so
    // the count stays 6, yet it still empties both pictures.
    Show(machine->lineCount);
    machine->DrawLineWin();
    EXPECT_EQ(FailedLoads().size(), 6u);
    EXPECT_EQ(machine->shownPaylinePicture->Width(), 0);
    EXPECT_EQ(machine->winBoxFrames[4]->Width(), 0);
}

// name becomes the test name suffix; symbol goes on line index 1; text is the expected first
// message.
struct LabelCase {
    const char* name;
    int32_t symbol;
    const char* text;
};

class LineLabels : public WinPresentation, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LineLabels, NameTheFeatureALinePaysFor) {
    machine->freeSpinSymbol = 12;
    machine->bonusSymbol = 10;
    machine->inGameBonusSymbol = 13;
    machine->lineRunLength[1] = 3;
    machine->lineSymbol[1] = GetParam().symbol;
    machine->lineWins[1] = 75;
    Show(1);
    DrawFrame(*machine);
    const std::vector<ScreenText> texts = ReadTexts(69, MessageTop, 732, 370);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, GetParam().text);
}

// The fourth argument names each instance after its case's name.
INSTANTIATE_TEST_SUITE_P(Symbols, LineLabels,
                         ::testing::Values(LabelCase{"Plain", 3, "LINE 2 PAID: 75"},
                                           LabelCase{"FreeSpins", 12, "FREE SPINS PAID: 75"},
                                           LabelCase{"Bonus", 10, "BONUS PAID: 75"},
                                           LabelCase{"InGameBonus", 13, "IN GAME BONUS PAID: 75"}),
                         [](const ::testing::TestParamInfo<LabelCase>& info) {
                             return std::string(info.param.name);
                         });

// Each part of the message row needs its own condition. TOTAL PAID needs credits and a last win.
// With no credits it becomes INSERT COINS. During free spins both give way to SPINS REMAINING,
// read over a narrower region ending at x 590.
TEST_F(WinPresentation, TotalPaidNeedsCreditsAWinAndNoFreeSpins) {
    machine->lineRunLength[0] = 3;
    machine->lineSymbol[0] = 2;
    machine->lineWins[0] = 10;
    machine->lastWin = 10;
    Show(0);
    DrawFrame(*machine);
    EXPECT_EQ(MessageLine(), "LINE 1 PAID: 10 | TOTAL PAID: 10 | 1 CREDIT = $0.05");
    machine->creditMeter = 0;
    DrawFrame(*machine);
    EXPECT_EQ(MessageLine(), "LINE 1 PAID: 10 | INSERT COINS | 1 CREDIT = $0.05");
    machine->creditMeter = 10;
    machine->freeSpinsRunning = 1;
    machine->freeSpinWin = 5;
    DrawFrame(*machine);
    EXPECT_EQ(ReadLine(69, MessageTop, 590, 370), "LINE 1 PAID: 10 | SPINS REMAINING: 0");
}

// Only a scatter paid: its boxes over the scatter cells and its text, alternating with nothing else.
TEST_F(WinPresentation, ScatterOnlyWin) {
    WriteWinBoxes("Paylines/ScatterBoxAnim", "ScatterBox");
    // The window is indexed [reel][row]; symbol 9 sits at (0,0), (2,1) and (4,2).
    const int32_t window[5][3] = {{9, 1, 2}, {3, 4, 5}, {6, 9, 1}, {2, 3, 4}, {5, 6, 9}};
    machine->SetWindow(window);
    machine->winCells[0][0] = machine->winCells[2][1] = machine->winCells[4][2] = 1;
    machine->winCells[1][1] = 1; // marked, but not the scatter: no box
    machine->lineWins[machine->scatterLineIndex] = 50;
    machine->lastWin = 50;
    // Step 2 makes each scatter box blue 102.
    machine->winAnimStep = 2;
    Show(machine->scatterLineIndex);
    DrawFrame(*machine);
    EXPECT_TRUE(FailedLoads().empty());
    EXPECT_EQ(BoxPixel(0, 0), Rgb(0, 0, 102));
    EXPECT_EQ(BoxPixel(2, 1), Rgb(0, 0, 102));
    EXPECT_EQ(BoxPixel(4, 2), Rgb(0, 0, 102));
    EXPECT_NE(BoxPixel(1, 1), Rgb(0, 0, 102));
    const std::vector<ScreenText> texts = ReadTexts(69, MessageTop, 732, 370);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "SCATTER PAID: 50");
    // The scatter text has its own colour, 0xFF2D94.
    EXPECT_EQ(texts[0].colour, 0xFF2D94u);
    EXPECT_EQ(texts[1].text, "TOTAL PAID: 50");
    EXPECT_EQ(texts[2].text, "1 CREDIT = $0.05");
    // During free spins only the scatter's own text.
    machine->freeSpinsRunning = 1;
    machine->freeSpinWin = 5;
    DrawFrame(*machine);
    EXPECT_EQ(ReadLine(69, MessageTop, 590, 370), "SCATTER PAID: 50 | SPINS REMAINING: 0");
}

struct FeatureCase {
    const char* name;
    int32_t state;
    int32_t pseudoLine; // 1 bonus, 2 in-game, 3 free spins (after lineCount)
    bool freeSpins;
    int32_t lastWin;
    std::string line;
};

class FeatureTexts : public WinPresentation, public ::testing::WithParamInterface<FeatureCase> {};

TEST_P(FeatureTexts, AnnounceAndPay) {
    const FeatureCase& c = GetParam();
    machine->spinState = c.state;
    machine->bonusSymbol = 10;
    machine->inGameBonusSymbol = 13;
    machine->freeSpinSymbol = 12;
    machine->freeSpinsRunning = c.freeSpins ? 1 : 0;
    machine->freeSpinsLeft = 3;
    machine->freeSpinWin = 1;
    machine->lastWin = c.lastWin;
    // A feature's pay sits at index lineCount + pseudoLine, past the played lines.
    machine->lineWins[machine->lineCount + c.pseudoLine] = 2500;
    // Each case draws one feature directly on a cleared screen, so ReadLine sees only that text.
    ClearScreenForReading();
    if (c.pseudoLine == 1)
        machine->DrawBonusGameWin();
    else if (c.pseudoLine == 2)
        machine->DrawInGameBonusWin();
    else
        machine->DrawFreeSpinsWin();
    EXPECT_EQ(ReadLine(69, MessageTop, 590, 370), c.line);
}

// TOTAL PAID appears only with a nonzero lastWin and no free spins running. The feature's own pay
// is left out only while free spins are still running.
INSTANTIATE_TEST_SUITE_P(
    Features, FeatureTexts,
    ::testing::Values(
        FeatureCase{"BonusActivated", 9, 1, false, 0, "BONUS GAME ACTIVATED"},
        FeatureCase{"InGameActivated", 9, 2, false, 0, "IN GAME BONUS ACTIVATED"},
        FeatureCase{"FreeSpinsActivated", 9, 3, false, 0, "FREE SPINS ACTIVATED"},
        FeatureCase{"BonusPaid", 6, 1, false, 2600, "BONUS PAID: 2,500 | TOTAL PAID: 2,600"},
        FeatureCase{"BonusPaidInFreeSpins", 6, 1, true, 2600, "BONUS PAID: 2,500"},
        FeatureCase{"InGamePaid", 6, 2, false, 2500, "IN GAME BONUS PAID: 2,500 | TOTAL PAID: 2,500"},
        FeatureCase{"InGamePaidNothingYet", 6, 2, false, 0, "IN GAME BONUS PAID: 2,500"},
        FeatureCase{"FreeSpinsPaid", 6, 3, false, 2700, "FREE SPINS PAID: 2,500 | TOTAL PAID: 2,700"},
        FeatureCase{"FreeSpinsStillRunning", 6, 3, true, 2700, "TOTAL PAID: 2,700"}),
    [](const ::testing::TestParamInfo<FeatureCase>& info) { return std::string(info.param.name); });

// A scattered trigger lights the trigger symbols with the bonus boxes; a trigger on a payline shows
// that line's picture and boxes.
TEST_F(WinPresentation, FeatureBoxesFollowWhereTheTriggerCameFrom) {
    // Bonus symbol 10 lies on cells (0,0), (1,1) and (2,2), which are marked in winCells. The
    // bonus boxes show frame 0 (blue 100) over them, and the announcement is white.
    WriteWinBoxes("Paylines/BonusBoxAnim", "BonusBox");
    machine->spinState = SpinState::FeaturePending;
    machine->bonusSymbol = 10;
    machine->bonusTriggered = 1;
    const int32_t window[5][3] = {{10, 1, 2}, {3, 10, 5}, {6, 1, 10}, {2, 3, 4}, {5, 6, 7}};
    machine->SetWindow(window);
    machine->winCells[0][0] = machine->winCells[1][1] = machine->winCells[2][2] = 1;
    machine->shownLineChanged = 1;
    DrawFrame(*machine);
    EXPECT_EQ(BoxPixel(0, 0), Rgb(0, 0, 100));
    EXPECT_EQ(BoxPixel(2, 2), Rgb(0, 0, 100));
    EXPECT_EQ(ReadTexts(69, MessageTop, 732, 370).front().colour, 0xFFFFFFu);

    // Line 4 (rows 0, 1, 2, 1, 0) pays with the bonus symbol over three reels.
    WritePicture("Paylines/Payline4/Payline4.3.psd", 0, 200, 0);
    WriteWinBoxes("Paylines/Payline4/PayBoxAnim", "PayBox");
    machine->lineSymbol[3] = 10;
    machine->lineRunLength[3] = 3;
    machine->winAnimStep = 3;
    machine->shownLineChanged = 1;
    DrawFrame(*machine);
    EXPECT_EQ(platform.PixelAt(74, 4) & 0xFFFFFF, Rgb(0, 200, 0));
    EXPECT_EQ(BoxPixel(1, 1), Rgb(0, 0, 103));
    const std::vector<ScreenText> texts = ReadTexts(69, MessageTop, 732, 370);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "BONUS GAME ACTIVATED");
    EXPECT_EQ(texts[0].colour, 0x26841Au); // line 4's colour
    EXPECT_GT(texts[0].left, 69 + 20);     // centred across the box, not set at its left
}

// A struck-out line (symbol -1) is no feature line, even on a machine without that feature's symbol.
TEST_F(WinPresentation, StruckOutLinesAreNoFeatureLines) {
    machine->spinState = SpinState::FeaturePending;
    machine->freeSpinsTriggered = 1;
    machine->lineSymbol[0] = -1;
    machine->lineRunLength[0] = 0;
    machine->shownLineChanged = 1;
    machine->DrawFreeSpinsWin();
    for (const std::string& file : FailedLoads())
        EXPECT_NE(file.find("BonusBoxAnim"), std::string::npos) << file;
}

// A click on SPIN while a win is counted collects it; the next click clears the result and spins.
TEST_F(WinPresentation, ClickCollectsThenSpins) {
    // The click at (700, 430) collects the counted win: credits 1000 + 300 = 1300, paid 40 + 300 =
    // 340, spinWin back to 0.
    machine->creditMeter = 1000;
    machine->paidMeter = 40;
    machine->spinWin = 300;
    machine->HandleMouseDown(700, 430, nullptr, nullptr);
    EXPECT_EQ(machine->creditMeter, 1300);
    EXPECT_EQ(machine->paidMeter, 340);
    EXPECT_EQ(machine->spinWin, 0);
    EXPECT_EQ(machine->spinState, SpinState::WinCollected);
    // Events are cleared so the list holds only the second click's calls, in their order.
    machine->events.clear();
    machine->HandleMouseDown(700, 430, nullptr, nullptr);
    EXPECT_EQ(machine->events, (std::vector<std::string>{"HandleGameMouseDown", "ClearSpinResults", "Spin"}));
}

// Past the hand-pay limit the collected win shows the cheque, made out for the whole meter.
TEST_F(WinPresentation, CollectingPastTheLimitShowsTheCheque) {
    SetProfileText(CurrentProfile->firstName, "ANN");
    // Collecting 300 takes the meter to 50200, past the hand-pay limit. At $0.05 a credit the
    // cheque reads 50200 x 0.05 = 2,510, the whole meter rather than the win.
    machine->creditMeter = 49900;
    machine->spinWin = 300;
    machine->HandleMouseDown(700, 430, nullptr, nullptr);
    EXPECT_EQ(machine->spinState, SpinState::HandPay);
    EXPECT_EQ(machine->creditMeter, 50200);
    DrawFrame(*machine);
    EXPECT_EQ(ReadLine(544, 194, 679, 232), "2,510");
    EXPECT_EQ(ReadLine(147, 230, 555, 257), "------ 2,510 ------");
    EXPECT_EQ(ReadLine(191, 180, 540, 236), "ANN");
}

TEST_F(WinPresentation, NoChequeDuringAChallenge) {
    // The same collection during a challenge only marks the win collected, and the cheque's amount
    // line stays empty.
    SetChallengeActive(true);
    machine->creditMeter = 49900;
    machine->spinWin = 300;
    machine->HandleMouseDown(700, 430, nullptr, nullptr);
    EXPECT_EQ(machine->spinState, SpinState::WinCollected);
    EXPECT_EQ(machine->creditMeter, 50200);
    DrawFrame(*machine);
    EXPECT_EQ(ReadLine(147, 230, 555, 257), "");
}

TEST_F(WinPresentation, HandPayClickCashesTheWholeMeterOut) {
    CurrentProfile->realWorldBalance = 1000;
    machine->balanceMode = 0;
    machine->spinState = SpinState::HandPay;
    machine->creditMeter = 52000;
    machine->paidMeter = 2000;
    machine->spinWin = 300;
    // A pending money entry "12" is set so the test can show cash-out clearing it.
    std::snprintf(machine->moneyEntry.moneyText, sizeof machine->moneyEntry.moneyText, "12");
    // The name plate and the logo keep their own clicks.
    machine->HandleMouseDown(500, 490, nullptr, nullptr);
    machine->HandleMouseDown(600, 560, nullptr, nullptr);
    EXPECT_EQ(machine->spinState, SpinState::HandPay);
    machine->HandleMouseDown(10, 10, nullptr, nullptr);
    // The whole meter is paid out at 5 per credit: 1000 + 52000 x 5 = 261000. All three meters are
    // then zeroed, money entry reopens, and the spin result is cleared last.
    EXPECT_EQ(CurrentProfile->realWorldBalance, 1000 + 52000 * 5);
    EXPECT_EQ(machine->creditMeter, 0);
    EXPECT_EQ(machine->spinWin, 0);
    EXPECT_EQ(machine->paidMeter, 0);
    EXPECT_STREQ(machine->moneyEntry.moneyText, "");
    EXPECT_EQ(machine->moneyEntryOpen, 1);
    EXPECT_EQ(machine->spinState, SpinState::Idle);
    EXPECT_EQ(machine->events.back(), "ClearSpinResults");
}

TEST_F(WinPresentation, HandPayInAChallengeOpensNoBox) {
    SetChallengeActive(true);
    machine->spinState = SpinState::HandPay;
    machine->creditMeter = 50000;
    // CashOutHandPay is called directly; during a challenge it returns to Idle without opening
    // money entry.
    machine->CashOutHandPay();
    EXPECT_EQ(machine->moneyEntryOpen, 0);
    EXPECT_EQ(machine->spinState, SpinState::Idle);
}
} // namespace
