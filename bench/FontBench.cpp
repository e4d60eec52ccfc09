// A list of twenty text cells as the lobby and the statistics pages draw them, all in one colour and
// in two alternating colours (a tint change before every cell); and the win display's line text drawn
// after each change to the next of 25 payline colours, or always in one. A change of tint must not
// cost a refill of the glyph sheet.
//
// Recorded (Release, CPU time, medians of 5 and 10 runs in turns on a loaded 8-core machine):
//   before (a refill at each change): one colour 84-120 us a list, two colours 233-395 us, 2.2x-4.7x;
//   after (a sheet kept for each colour): 94-125 us against 91-139 us, within the noise of the machine
//     (10 runs: 105 us against 99 us).
// Recorded again (medians of 5, two rounds in turns, load about 1):
//   three kept sheets: lists 69-70 us against 70-71 us; win line 3.2 us in one colour, 6.9-7.0 us in
//     turn (a whole-sheet refill at most changes), and each kept sheet fresh memory;
//   the one sheet tinted glyph by glyph as drawn: lists 74 us against 94 us (the glyphs of each cell are
//     refilled); win line 3.4-3.6 us against 4.4 us, no memory beyond the sheet.
//   kept sheets, each tinted glyph by glyph as drawn (medians of 10, runs interleaved, load about 2):
//     lists 114-115 us against 114-115 us, where three kept sheets filled whole gave 120-122 us against
//     119-123 us on the same runs.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchFiles.h"
#include "media/FontClass.h"
#include "platform/Display.h"
#include "tests/media/PsdFixture.h"

namespace {

constexpr int kCell = 24;
constexpr int kGlyphsPerRow = 16;

// A 384 x 144 sheet of the 96 printable characters, each glyph a filled cell with a soft edge.
std::string WriteSheet() {
    const int side = kCell * kGlyphsPerRow;
    const int height = kCell * 6;
    PsdFixture psd = PsdFixture::Solid(side, height, 255, 255, 255, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < side; ++x)
            psd.planes[3][static_cast<size_t>(y) * side + x] =
                static_cast<uint8_t>(x % kCell < 3 || y % kCell < 3 ? 0 : 255);
    psd.packBits = true;
    return WriteBenchFile("font.psd", psd.Build());
}

FontClass& ListFont() {
    static FontClass font;
    static bool made = [] {
        Display::Create(false, true);
        Display::SetMode(32);
        font.Init(kCell / 2, kCell, WriteSheet(), kGlyphsPerRow, nullptr, 96, ' ');
        return true;
    }();
    (void)made;
    return font;
}

void DrawList(benchmark::State& state, bool twoColours) {
    FontClass& font = ListFont();
    for (auto _ : state) {
        for (int row = 0; row < 20; ++row) {
            if (twoColours && row % 2)
                font.SetColor(255, 255, 0);
            else
                font.SetColor(0, 255, 0);
            font.DrawTextInBox(100, 60 + row * 26, 700, 86 + row * 26, "PLAYER 12  $1,234.56", 0x02);
        }
    }
    state.counters["lists"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void ListInOneColour(benchmark::State& state) {
    DrawList(state, false);
}
BENCHMARK(ListInOneColour)->Unit(benchmark::kMicrosecond);

void ListInTwoColours(benchmark::State& state) {
    DrawList(state, true);
}
BENCHMARK(ListInTwoColours)->Unit(benchmark::kMicrosecond);

// The win display's line text, each draw in the colour of the next of 25 paylines (more colours than a
// font keeps sheets for) or always in one.
void DrawWinLine(benchmark::State& state, bool newColourEachTime) {
    FontClass& font = ListFont();
    int line = 0;
    for (auto _ : state) {
        line = newColourEachTime ? (line + 1) % 25 : 0;
        font.SetColor(255, static_cast<uint8_t>(line * 10), 0);
        font.DrawTextInBox(100, 300, 700, 330, "LINE 12 PAID: 1,234", 0x02);
    }
}

void WinLineInOneColour(benchmark::State& state) {
    DrawWinLine(state, false);
}
BENCHMARK(WinLineInOneColour)->Unit(benchmark::kMicrosecond);

void WinLineInTurn(benchmark::State& state) {
    DrawWinLine(state, true);
}
BENCHMARK(WinLineInTurn)->Unit(benchmark::kMicrosecond);

} // namespace
