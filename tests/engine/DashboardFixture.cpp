/*
 * Supports the dashboard tests. DashboardMachine is a TestMachine that logs each hooked call into
 * `events` and forwards to the engine only where a test allows it. The readable font draws each
 * character as a solid block whose width and height encode its code. The readers scan the back
 * surface and turn those blocks back into text. A test clears the screen to a fixed background,
 * draws a frame, then reads an area back. DashboardTest makes ten readable fonts in SetUp and
 * lends them to every machine it makes, so the fixture's `fonts` must outlive those machines.
 */
#include "tests/engine/DashboardFixture.h"

#include <algorithm>
#include <cstdio>

#include "media/Utilities.h"
#include "media/ZandorSurface.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/media/PsdFixture.h"

DashboardMachine::DashboardMachine(Options options) : TestMachine(options) {
    // A progress of 100 makes the machine count as fully loaded from construction on, which the
    // header's MakeMachine relies on.
    loadProgress = 100;
}

DashboardMachine::~DashboardMachine() {
    // The fonts, pictures and music were lent by the test; what the machine made it frees itself.
    for (Owned<FontClass>* font :
         {&infoFontB, &infoFontA, &meterFont, &insertMoneyFont, &lineBetFont, &cashierFont, &namePlateFont,
          &handPayDateFont, &handPayNameFont, &handPayAmountFont})
        Unlend(*font);
    // The pictures and the spin music are also given back by lending null in their place, so each
    // lent slot ends up holding null.
    UsePictures(nullptr, nullptr);
    UseSpinMusic(nullptr);
}

// Fonts are matched to roles by position, in the order of `roles`. Fonts past the tenth are
// ignored. With a shorter list, the remaining roles keep whatever they held before.
void DashboardMachine::UseFonts(const std::vector<FontClass*>& fonts) {
    Owned<FontClass>* roles[] = {&infoFontB,       &infoFontA,        &meterFont,     &insertMoneyFont,
                                 &lineBetFont,     &cashierFont,      &namePlateFont, &handPayDateFont,
                                 &handPayNameFont, &handPayAmountFont};
    for (size_t i = 0; i < std::size(roles) && i < fonts.size(); ++i)
        Lend(*roles[i], fonts[i]);
}

// Every call is logged, but the engine's update runs only with runSpinRoad set, so a test's
// spinState stays where the test put it.
void DashboardMachine::UpdateSpin() {
    events.push_back("UpdateSpin");
    if (runSpinRoad) TestMachine::UpdateSpin();
}
void DashboardMachine::ChooseReelStops() {
    TestMachine::ChooseReelStops();
    // The base class picks random stops first. A forcedStops of exactly ReelCount entries then
    // overwrites stopTargets. Any other size, including empty, leaves the random stops.
    if (forcedStops.size() == static_cast<size_t>(ReelCount))
        std::copy(forcedStops.begin(), forcedStops.end(), stopTargets);
}
void DashboardMachine::Spin() {
    events.push_back("Spin");
    if (runSpinRoad) TestMachine::Spin();
}
void DashboardMachine::SpinMaxBet() {
    events.push_back("SpinMaxBet");
    if (runSpinRoad) TestMachine::SpinMaxBet();
}
int32_t DashboardMachine::ContinueFreeSpins() {
    events.push_back("ContinueFreeSpins");
    return runSpinRoad ? TestMachine::ContinueFreeSpins() : 0;
}
void DashboardMachine::ClearSpinResults() {
    events.push_back("ClearSpinResults");
    // Unlike the spin operations, clearing always reaches the engine, so tests can see its effect
    // on state.
    TestMachine::ClearSpinResults();
}
bool DashboardMachine::HandleGameMouseDown(int32_t, int32_t) {
    events.push_back("HandleGameMouseDown");
    // The return value lets a test decide whether the game claims the click. The click tests
    // expect no further events when it does.
    return gameTakesClicks;
}
bool DashboardMachine::HandleBonusGameClick(int32_t, int32_t) {
    events.push_back("HandleBonusGameClick");
    // Every bonus-game click is claimed, so a click routed here ends the dashboard's handling.
    return true;
}
void DashboardMachine::OnLogoClicked() {
    events.push_back("OnLogoClicked");
    TestMachine::OnLogoClicked();
}
void DashboardMachine::OnDenominationChanged() {
    events.push_back("OnDenominationChanged");
    TestMachine::OnDenominationChanged();
}
void DashboardMachine::GetMarqueeText(char* buffer, size_t size, int32_t index) {
    // The text carries its index, e.g. index 3 gives "MARQUEE 3". snprintf truncates to `size` and
    // terminates the string whenever size is nonzero.
    std::snprintf(buffer, size, "MARQUEE %d", index);
}
void DashboardMachine::DrawReelFaded(int32_t reel, int32_t ms) {
    // Reel and time both go into the event, e.g. reel 2 at 150 ms logs "DrawReelFaded2@150".
    events.push_back("DrawReelFaded" + std::to_string(reel) + "@" + std::to_string(ms));
}
void DashboardMachine::DrawPayTableMeters() {
    events.push_back("DrawPayTableMeters");
    // Here and in the drawing hooks down to DrawFreeSpinsWin, the call is logged before the engine
    // draws, so the pixels can still be read back.
    TestMachine::DrawPayTableMeters();
}
void DashboardMachine::DrawDashboardMessage() {
    events.push_back("DrawDashboardMessage");
    TestMachine::DrawDashboardMessage();
}
void DashboardMachine::DrawLogo() {
    events.push_back("DrawLogo");
    TestMachine::DrawLogo();
}
void DashboardMachine::DrawLineBetOverlays() {
    events.push_back("DrawLineBetOverlays");
    TestMachine::DrawLineBetOverlays();
}
void DashboardMachine::DrawLineWin() {
    events.push_back("DrawLineWin");
    TestMachine::DrawLineWin();
}
void DashboardMachine::DrawScatterWin() {
    events.push_back("DrawScatterWin");
    TestMachine::DrawScatterWin();
}
void DashboardMachine::DrawBonusGameWin() {
    events.push_back("DrawBonusGameWin");
    TestMachine::DrawBonusGameWin();
}
void DashboardMachine::DrawInGameBonusWin() {
    events.push_back("DrawInGameBonusWin");
    TestMachine::DrawInGameBonusWin();
}
void DashboardMachine::DrawFreeSpinsWin() {
    events.push_back("DrawFreeSpinsWin");
    TestMachine::DrawFreeSpinsWin();
}

namespace {
constexpr int GlyphsPerRow = 16;
// The widest glyph is 8 columns, plus one empty column between glyphs, so each cell is 9 wide.
constexpr int ReadableCellWidth = 9;
// The last glyph, k = 95, is 95 / 8 + 1 = 12 rows high, which fills the cell.
constexpr int ReadableCellHeight = 12;
constexpr int GlyphCount = 96; // 32 to 127
// ReadTexts and AnythingDrawn treat any pixel not of this colour as drawn.
constexpr uint8_t Background[3] = {10, 20, 30};

// A white sheet whose alpha plane holds the glyph shapes.
std::vector<uint8_t> SheetFile(int cellWidth, int cellHeight, int count, int (*columns)(int),
                               int (*rows)(int)) {
    const int width = GlyphsPerRow * cellWidth;
    // The cell rows are rounded up, e.g. 96 glyphs at 16 per row give 6 rows. The readable sheet
    // is therefore 144 x 72.
    const int height = (count + GlyphsPerRow - 1) / GlyphsPerRow * cellHeight;
    // The sheet starts fully transparent, and only the glyph blocks get alpha 255.
    PsdFixture sheet = PsdFixture::Solid(width, height, 255, 255, 255, 0);
    for (int k = 0; k < count; ++k) {
        const int left = k % GlyphsPerRow * cellWidth;
        const int top = k / GlyphsPerRow * cellHeight;
        // Each block sits at its cell's top-left corner. For example, k = 10 fills columns 90 to
        // 92 and rows 0 to 1.
        for (int y = 0; y < rows(k); ++y)
            for (int x = 0; x < columns(k); ++x)
                sheet.planes[3][static_cast<size_t>(top + y) * width + left + x] = 255;
    }
    return sheet.Build();
}

uint32_t PixelRgb(int x, int y) {
    const PixelBuffer screen = Display::BackSurface();
    // `pitch` is in bytes, so the row is found in bytes and the pixel is then indexed as a 32-bit
    // word.
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(screen.pixels + y * screen.pitch)[x];
    const PixelFormat& format = Display::Format();
    // Each channel is masked, moved down by its shift and up by its loss to get an 8-bit value.
    // The result is packed as 0xRRGGBB.
    const auto channel = [&](uint32_t mask, int shift, int loss) {
        return ((pixel & mask) >> shift) << loss;
    };
    return channel(format.redMask, format.redShift, format.redLoss) << 16 |
           channel(format.greenMask, format.greenShift, format.greenLoss) << 8 |
           channel(format.blueMask, format.blueShift, format.blueLoss);
}

bool Drawn(int x, int y) {
    return PixelRgb(x, y) != (uint32_t{Background[0]} << 16 | uint32_t{Background[1]} << 8 | Background[2]);
}
} // namespace

std::unique_ptr<FontClass> MakeReadableFont(const TempGameRoot& root) {
    // These lambdas capture nothing, so the unary plus at the call turns them into the plain
    // function pointers that SheetFile takes.
    static const auto columns = [](int k) { return k % 8 + 1; };
    static const auto rows = [](int k) { return k / 8 + 1; };
    root.WriteFile("Gfx/Fonts/Readable.psd",
                   SheetFile(ReadableCellWidth, ReadableCellHeight, GlyphCount, +columns, +rows));
    int32_t widths[GlyphCount];
    for (int k = 0; k < GlyphCount; ++k)
        widths[k] = columns(k) + 1;
    auto font = std::make_unique<FontClass>();
    font->Init(ReadableCellWidth, ReadableCellHeight, "..\\Gfx\\Fonts\\Readable.psd", GlyphsPerRow, widths,
               GlyphCount, 32);
    return font;
}

std::unique_ptr<FontClass> MakeBlockFont(const TempGameRoot& root) {
    // Every block fills its whole 40 x 30 cell.
    static const auto columns = [](int) { return 40; };
    static const auto rows = [](int) { return 30; };
    root.WriteFile("Gfx/Fonts/Block.psd", SheetFile(40, 30, GlyphCount, +columns, +rows));
    auto font = std::make_unique<FontClass>();
    font->Init(40, 30, "..\\Gfx\\Fonts\\Block.psd", GlyphsPerRow, nullptr, GlyphCount, 32);
    return font;
}

void ClearScreenForReading() {
    FillScreenRect(0, 0, kScreenWidth, kScreenHeight, Background[0], Background[1], Background[2]);
}

std::vector<ScreenText> ReadTexts(int left, int top, int right, int bottom) {
    std::vector<ScreenText> texts;
    int row = -1;
    // Rows are scanned from the top, and the `row < 0` conditions stop both loops at the first
    // drawn pixel.
    for (int y = top; y < bottom && row < 0; ++y)
        for (int x = left; x < right && row < 0; ++x)
            if (Drawn(x, y)) row = y;
    if (row < 0) return texts;

    int lastEnd = -2; // one past the previous run
    for (int x = left; x < right;) {
        if (!Drawn(x, row)) {
            ++x;
            continue;
        }
        int end = x;
        while (end < right && Drawn(end, row))
            ++end;
        int height = 0;
        // The height is measured down the run's first column, from the found row.
        while (row + height < bottom && Drawn(x, row + height))
            ++height;
        // Glyphs of one text sit exactly one column apart, so x - lastEnd is 1. A wider gap starts
        // a new text, coloured by its first pixel. Only runs that touch the found row are read.
        if (texts.empty() || x - lastEnd > 1) texts.push_back(ScreenText{"", x, row, PixelRgb(x, row)});
        // Width and height are decoded back to a character, e.g. a run 2 wide and 5 high gives 32
        // + 4 * 8 + 1 = 65, 'A'.
        texts.back().text += static_cast<char>(32 + (height - 1) * 8 + (end - x - 1));
        lastEnd = end;
        x = end;
    }
    return texts;
}

std::string ReadLine(int left, int top, int right, int bottom) {
    std::string line;
    for (const ScreenText& text : ReadTexts(left, top, right, bottom))
        line += (line.empty() ? "" : " | ") + text.text;
    return line;
}

bool AnythingDrawn(int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (Drawn(x, y)) return true;
    return false;
}

void DashboardTest::SetUp() {
    EngineTest::SetUp();
    // Ten fonts are made, one for each role UseFonts fills.
    for (int i = 0; i < 10; ++i)
        fonts.push_back(MakeReadableFont(root));
}

void DashboardTest::TearDown() {
    // KeyRules sets this global per case, so it is reset here before the next test starts.
    BonusCheatEnabled = 0;
    EngineTest::TearDown();
}

std::unique_ptr<DashboardMachine> DashboardTest::MakeMachine(TestMachine::Options options) {
    auto machine = std::make_unique<DashboardMachine>(options);
    std::vector<FontClass*> roles;
    for (auto& font : fonts)
        roles.push_back(font.get());
    machine->UseFonts(roles);
    return machine;
}

void DashboardTest::DrawFrame(DashboardMachine& machine) {
    // The screen is cleared first so that pixels left by an earlier frame are not read. The events
    // are cleared so that only this frame's hook calls remain.
    ClearScreenForReading();
    machine.events.clear();
    machine.Draw(0);
}
