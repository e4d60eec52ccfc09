#pragma once
// The constant data of "Veduzori Zezo": pay table, both strip sets, the line rule, the symbols'
// pictures, animations and sounds, and the fruit-plate bonus's files and layout.
#include <array>
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "engine/WinSoundOptions.h"
#include "media/Rect.h"

namespace VeduzoriZezo {

inline constexpr int32_t SymbolCount = 14;

// Credits per credit bet per line for one to five of each symbol; the scatter's row is paid times the
// total bet. Rows 11 to 14 and everything above pay nothing.
inline constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 5, 10, 80, 400},    // 1 Banana peel
    {0, 2, 5, 40, 250},     // 2 Cherry drops
    {0, 5, 15, 100, 500},   // 3 Pineapple slice
    {0, 2, 5, 15, 100},     // 4 Grape pop
    {2, 5, 100, 500, 4000}, // 5 Orange squeeze: one on reel 1 already pays
    {0, 5, 25, 200, 1000},  // 6 Strawberry swirl
    {0, 2, 25, 200, 1000},  // 7 Watermelon smash
    {0, 0, 5, 10, 50},      // 8 Wormy apple
    {0, 0, 0, 0, 0},        // 9 Bonus apple
    {0, 0, 2, 25, 100},     // 10 Scatter (x total bet)
    {0, 0, 0, 0, 0},        // 11 Apple counter
    {0, 0, 0, 0, 0},        // 12 Strawberry counter
    {0, 0, 0, 0, 0},        // 13 Watermelon counter
    {0, 0, 0, 0, 0},        // 14 Wild of the line reading, on no strip
};

// Symbol ids by strip position, reels 1 to 5. The counters stand only on reel 1, the bonus apple only
// on reels 2 to 4.
inline constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {5,  8, 3, 5, 1,  2, 4, 6, 2, 11, 6, 1,  2, 10, 3, 7, 6,  3, 5, 1, 2, 1, 7,  3, 1, 7, 2, 4, 8,  4, 1, 8,
     10, 4, 7, 6, 11, 4, 8, 2, 4, 3,  8, 10, 1, 8,  4, 5, 13, 8, 3, 6, 8, 4, 12, 2, 7, 4, 3, 6, 13, 1, 2, 6},
    {5,  8, 3, 9, 1, 2, 4, 6, 9, 1, 8, 1,  2, 10, 3, 7, 6, 5, 3, 1, 2, 4, 7, 3, 1, 7, 2, 4, 8, 4, 1, 8,
     10, 4, 7, 2, 6, 4, 9, 2, 4, 3, 8, 10, 1, 8,  4, 5, 9, 8, 3, 6, 8, 4, 9, 2, 7, 5, 3, 6, 9, 1, 2, 6},
    {5,  8, 3, 9, 1, 2, 4, 6, 9, 7, 8, 1,  2, 10, 3, 7, 6, 5, 5, 1, 2, 1, 7, 3, 5, 6, 2, 4, 8, 4, 1, 8,
     10, 4, 3, 2, 6, 4, 8, 2, 4, 3, 8, 10, 1, 8,  4, 5, 9, 8, 3, 4, 6, 4, 9, 2, 7, 5, 3, 6, 9, 1, 2, 6},
    {5,  8, 3, 4, 1, 2, 4, 6, 8, 7, 8, 1, 2,  10, 3, 7, 6, 2, 4, 1, 2, 9, 7, 3, 8, 3, 2, 4, 9, 4, 1, 8,
     10, 4, 7, 8, 6, 4, 9, 2, 4, 1, 3, 1, 10, 8,  6, 5, 9, 8, 3, 5, 6, 4, 9, 2, 7, 1, 3, 6, 9, 1, 2, 5},
    {5,  8, 3, 5, 1, 2, 4, 6, 2, 3, 6, 1,  2, 10, 3, 7, 1, 3, 8, 1, 2, 1, 7, 3, 1, 5, 2, 4, 8, 4, 1, 8,
     10, 4, 3, 8, 6, 4, 8, 2, 4, 2, 8, 10, 1, 8,  4, 5, 4, 8, 3, 5, 8, 4, 7, 2, 7, 5, 3, 6, 7, 1, 2, 6},
};
inline constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {5,  8, 3, 5, 1,  2, 4, 6, 2, 11, 6, 1,  2, 10, 3, 7, 6,  3, 5, 1, 2, 1, 7,  3, 1, 7, 2, 8, 7,  4, 1, 8,
     12, 5, 7, 6, 11, 4, 3, 7, 5, 3,  7, 10, 1, 8,  4, 5, 13, 8, 3, 6, 8, 4, 12, 2, 7, 4, 3, 6, 13, 1, 2, 6},
    {5,  8, 3, 9, 1, 2, 7, 6, 9, 1, 8, 1,  2, 10, 3, 7, 6, 5, 3, 1, 6, 4, 7, 3, 5, 7, 2, 4, 8, 4, 1, 8,
     10, 4, 7, 2, 6, 7, 9, 2, 4, 3, 6, 10, 1, 7,  4, 5, 9, 8, 3, 6, 8, 4, 9, 2, 7, 5, 3, 6, 9, 1, 2, 6},
    {5,  8, 3, 9, 1, 2, 4, 6, 9, 7, 8, 1,  2, 10, 3, 7, 6, 5, 5, 1, 2, 1, 7, 3, 5, 6, 2, 4, 8, 4, 1, 8,
     10, 4, 3, 2, 6, 4, 8, 7, 4, 3, 8, 10, 1, 7,  6, 5, 9, 7, 3, 4, 6, 7, 9, 2, 7, 5, 3, 6, 9, 1, 2, 6},
    {5,  8, 3, 4, 1, 2, 5, 6, 8, 7, 8, 1, 2,  10, 3, 7, 6, 2, 10, 1, 2, 9, 7, 3, 7, 3, 2, 4, 9, 4, 1, 8,
     10, 4, 7, 5, 6, 4, 9, 6, 7, 1, 3, 1, 10, 8,  6, 5, 9, 8, 3,  5, 6, 4, 9, 2, 7, 1, 3, 6, 9, 1, 2, 5},
    {5,  8, 3, 5, 1, 2, 10, 6, 2, 3, 6, 1,  7, 10, 3, 7, 1, 3, 8, 1, 6, 1, 7, 3, 1, 5, 2, 3, 7, 4, 1, 8,
     10, 4, 3, 8, 6, 4, 7,  2, 4, 2, 6, 10, 1, 8,  4, 5, 4, 6, 3, 5, 8, 4, 7, 2, 7, 5, 3, 6, 7, 1, 2, 6},
};

// The line reading: wild 14 (on no strip), the bonus apple and the scatter ending runs, a run of
// scatters unpaid.
inline constexpr PaylineRule LineRule = StandardWildRule(14, SymbolsOf({9, 10}), SymbolsOf({10}));

// Pictures and sounds of the machine, in the folders the game is installed with.
inline constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VeduzoriZezo\\";
inline constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\VeduzoriZezo\\Symbols\\";
inline constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\VeduzoriZezo\\Symbols\\";
inline constexpr const char* SlotGamesFolder = "..\\Gfx\\SlotGames\\";
inline constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VeduzoriZezo\\";
inline constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\VeduzoriZezo\\Logo%d.psd";

// Symbol pictures by symbol id - 1; the wild borrows the scatter's picture.
inline constexpr const char* SymbolFiles[SymbolCount] = {
    "BanannaPeel_SB.psd",     "CherryDrops_SB.psd",     "PineappleSlice_SB.psd",   "GrapePop_SB.psd",
    "OrangeSquez_SB.psd",     "StarwberrySwerl_SB.psd", "WaterMellonSmash_SB.psd", "WormyApple_SB.psd",
    "BonusApple_SB.psd",      "Scatter_SB.psd",         "AppleCounter.psd",        "StrawberyCounter.psd",
    "WaterMellonCounter.psd", "Scatter_SB.psd",
};

// The frames in order, then the last one held for `hold` more steps.
template <int Frames, int Hold> constexpr std::array<int, Frames + Hold> HoldLastSequence() {
    std::array<int, Frames + Hold> sequence{};
    for (int step = 0; step < Frames + Hold; ++step)
        sequence[step] = step < Frames ? step : Frames - 1;
    return sequence;
}
inline constexpr auto BananaSequence = HoldLastSequence<24, 5>();
inline constexpr auto CherrySequence = HoldLastSequence<17, 6>();
inline constexpr auto PineappleSequence = HoldLastSequence<13, 6>();
inline constexpr auto OrangeSequence = HoldLastSequence<21, 5>();
inline constexpr auto WatermelonSequence = HoldLastSequence<33, 6>();
inline constexpr auto WormyAppleSequence = HoldLastSequence<21, 5>();

// The animations of symbols 1 to 10 (index symbol - 1): pattern under the animation folder ("%03d"
// from 000), frames, alpha, frame time and sequence (none: the frames in order).
inline constexpr int AnimationCount = 10;
inline constexpr uint32_t AnimationFrameMs = 83;
inline constexpr AnimationArt AnimationFiles[AnimationCount] = {
    {.pattern = "BanannaPeel%03d.psd",
     .frames = 24,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = BananaSequence},
    {.pattern = "CherryDrops%03d.psd",
     .frames = 17,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = CherrySequence},
    {.pattern = "PineappleSlice%03d.psd",
     .frames = 13,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = PineappleSequence},
    {.pattern = "GrapePop%03d.psd", .frames = 26, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "OrangeSquez%03d.psd",
     .frames = 21,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = OrangeSequence},
    {.pattern = "StarwberrySwerl%03d.psd", .frames = 25, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "WaterMellonSmash%03d.psd",
     .frames = 33,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = WatermelonSequence},
    {.pattern = "WormyApple%03d.psd",
     .frames = 21,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = WormyAppleSequence},
    {.pattern = "BonusApple%03d.psd", .frames = 21, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "Scatter_%03d.psd", .frames = 19, .alpha = true, .delayMs = AnimationFrameMs},
};

// Win sounds by symbol id: the eight fruits only.
inline constexpr const char* WinSoundFiles[9] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VeduzoriZezo\\FFBananaPeel.mp3",
    "..\\Sounds\\SlotGames\\VeduzoriZezo\\FFCherryDrop.mp3",
    "..\\Sounds\\SlotGames\\VeduzoriZezo\\FFPineappleSlice.mp3",
    "..\\Sounds\\SlotGames\\VeduzoriZezo\\FFGrapePop.mp3",
    "..\\Sounds\\SlotGames\\VeduzoriZezo\\FFOrangeSqueeze.mp3",
    "..\\Sounds\\SlotGames\\VeduzoriZezo\\FFStrawberrySwirl.mp3",
    "..\\Sounds\\SlotGames\\VeduzoriZezo\\FFWatermelonSmash.mp3",
    "..\\Sounds\\SlotGames\\VeduzoriZezo\\FFWormyApple.mp3",
};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz (also the bonus spins' sound).
inline constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VeduzoriZezo\\FFIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VeduzoriZezo\\FFSmallJack.mp3",
    "..\\Sounds\\SlotGames\\VeduzoriZezo\\FFLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

// The counter sounds, apple, strawberry and watermelon, under the sound folder.
inline constexpr const char* CounterSoundFiles[3] = {
    "FFAppleCounter.mp3",
    "FFStrawberryCounter.mp3",
    "FFWatermelonCounter.mp3",
};

inline constexpr const char* MarqueeTexts[4] = {
    "SLICE UP SOME WINNINGS!!",
    "NO SOUR GRAPES!",
    "FRESH FRUIT!",
    "NICE MELONS!",
};

// The counters under the logo, apple, strawberry and watermelon, each centred on its point.
inline constexpr Point CounterCentres[3] = {{536, 567}, {627, 567}, {718, 567}};
inline constexpr Point LogoCorner{402, 520};

// ----- The fruit-plate bonus -----

inline constexpr int32_t FruitCount = 6;
inline constexpr int32_t PlateSlots = 6;
inline constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\VeduzoriZezo\\Bonus\\";
inline constexpr const char* BonusReelFolder = "..\\Gfx\\SlotGames\\VeduzoriZezo\\BonusReelSymbols\\";
inline constexpr const char* PlateValueFontFile = "..\\Gfx\\SlotGames\\VeduzoriZezo\\BDKCounterFont35x43.fnt";
inline constexpr const char* MatchMultiplierFontFile =
    "..\\Gfx\\SlotGames\\VeduzoriZezo\\BDKCounterFont41x51.fnt";
inline constexpr const char* BonusPlateFile = "BonusPlate.psd";
// Plate pictures and bonus reel pictures by fruit id - 1.
inline constexpr const char* PlateFiles[FruitCount] = {
    "BonusPlateApple.psd",  "BonusPlateBannana.psd", "BonusPlateCantalope.psd",
    "BonusPlateCherry.psd", "BonusPlateOrange.psd",  "BonusPlateWaterMellon.psd",
};
inline constexpr const char* BonusReelFiles[FruitCount] = {
    "AppleBonusSet.psd",      "BannanaBonusSet.psd", "CantalopeBonusSet.psd",
    "CherryPlumBonusSet.psd", "OrangeBonusSet.psd",  "PineappleBonusSet.psd",
};
inline constexpr const char* WhiteOutBoxFile = "WhiteOutBox.psd";
inline constexpr const char* WatchForFile = "WatchforFruitPlate.psd";
// The spin-count pictures for 10, 15 and 20 spins and the multiplier pictures for x1, x2 and x5.
inline constexpr const char* SpinCountFiles[3] = {"BonusSpinX_10.psd", "BonusSpinX_15.psd",
                                                  "BonusSpinX_20.psd"};
inline constexpr const char* MultiplierFiles[3] = {"BonusWinX_1.psd", "BonusWinX_2.psd", "BonusWinX_5.psd"};
inline constexpr int32_t SpinCounts[3] = {10, 15, 20};
inline constexpr int32_t Multipliers[3] = {1, 2, 5};
inline constexpr int32_t PlateCounts[3] = {6, 5, 4};
inline constexpr int32_t PlateValues[PlateSlots] = {10, 20, 30, 40, 50, 60};

// The plate hot spots: 58 wide and 52 high, 63 apart, from (214, 179); edges included.
inline constexpr int32_t PlateLeft = 214;
inline constexpr int32_t PlateStep = 63;
inline constexpr int32_t PlateTop = 179;
inline constexpr int32_t PlateWidth = 58;
inline constexpr int32_t PlateHeight = 52;

// Where the bonus draws its pictures.
inline constexpr Point BonusPlateCorner{78, 0};
inline constexpr Point SpinCountCorner{306, 101};
inline constexpr Point MultiplierCorner{448, 101};
inline constexpr Point WatchForCorner{433, 520};
inline constexpr Point PickedPlateCorner{565, 540};
inline constexpr Rect PickedValueBox{647, 540, 717, 583};
// The multiplier over a matched cell is centred this far from the cell's corner.
inline constexpr Point MultiplierOffset{58, 52};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .marquee = MarqueeChoice::OneOfFour,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::CounterD,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
};

} // namespace VeduzoriZezo
