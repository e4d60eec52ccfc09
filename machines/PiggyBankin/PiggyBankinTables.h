#pragma once
// The constant data of "Zudiz Uzozav": pay table, reel strips, picture and sound names, and the coin
// drop's layout and prize rows.
#include <array>
#include <cstdint>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace PiggyBankin {

constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for 1 to 5 of a kind, symbol 1 first; the same in both modes. The
// scatter (9) and bonus (10) rows pay nothing.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 20, 50, 150},    // 1 Bank
    {0, 2, 5, 20, 100},     // 2 Coin
    {0, 0, 30, 125, 300},   // 3 CoinEat
    {0, 0, 15, 30, 150},    // 4 CoinBag
    {0, 2, 5, 20, 100},     // 5 Smash
    {0, 3, 50, 200, 500},   // 6 Shake
    {0, 0, 25, 75, 200},    // 7 Burglar
    {0, 0, 10, 20, 100},    // 8 SmilingPig
    {0, 0, 0, 0, 0},        // 9 Scatter
    {0, 0, 0, 0, 0},        // 10 Bonus
    {2, 5, 100, 500, 2500}, // 11 Wild
};

// RealWorld strips, stop 0 first.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {6, 2, 1, 10, 4, 8, 3, 7, 10, 3, 7, 8, 11, 2, 7, 2, 7,  4, 5, 4, 1, 8, 2,  9, 4, 1, 5, 3, 11, 5, 4, 2,
     8, 5, 2, 6,  3, 5, 9, 3, 4,  1, 4, 2, 8,  1, 5, 6, 10, 2, 1, 5, 8, 5, 10, 8, 3, 6, 1, 7, 9,  4, 8, 7},
    {6, 2, 1, 10, 4, 8, 3, 7, 10, 3, 7, 8, 5, 2, 7, 2, 7,  4, 5, 4, 1, 8, 2, 9, 4, 1, 5, 3, 11, 5, 4, 2,
     8, 5, 2, 6,  3, 5, 9, 3, 4,  1, 4, 2, 8, 1, 5, 6, 10, 2, 1, 5, 8, 5, 2, 8, 3, 6, 1, 7, 9,  4, 8, 7},
    {6, 2, 1, 10, 4, 8, 3, 7, 10, 3, 7, 8, 11, 2, 7, 2, 7,  4, 5, 4, 1, 8, 2,  9, 4, 1, 5, 3, 11, 5, 4, 2,
     8, 5, 2, 6,  3, 5, 9, 3, 4,  1, 4, 2, 8,  1, 5, 6, 10, 2, 1, 5, 8, 5, 10, 8, 3, 6, 1, 7, 9,  4, 8, 7},
    {6, 2, 1, 10, 4, 8, 3, 7, 10, 3, 7, 8, 11, 2, 7, 2, 7, 4, 5, 4, 1, 8, 2,  9, 4, 1, 5, 3, 11, 5, 4, 2,
     8, 5, 2, 6,  3, 5, 9, 3, 4,  1, 4, 2, 8,  1, 5, 6, 7, 2, 1, 5, 8, 5, 10, 8, 3, 6, 1, 7, 9,  4, 8, 7},
    {6, 2, 1, 10, 4, 8, 3, 7, 10, 3, 7, 8, 11, 2, 7, 2, 7,  4, 5, 4, 1, 8, 2, 9, 4, 1, 5, 3, 11, 5, 4, 2,
     8, 5, 2, 6,  3, 5, 9, 3, 4,  1, 4, 2, 8,  1, 5, 6, 10, 2, 1, 5, 8, 5, 2, 8, 3, 6, 1, 7, 9,  4, 8, 7},
};

// DreamWorld: the RealWorld strips with these stops changed (reel 0-4, or -1 for every reel).
struct StripChange {
    int32_t reel;
    int32_t stop;
    int32_t symbol;
};
constexpr StripChange DreamWorldChanges[] = {
    {-1, 13, 6}, {-1, 15, 11}, {-1, 21, 11}, {-1, 26, 6}, {1, 12, 11}, {1, 59, 11}, {2, 4, 2},
    {2, 50, 3},  {3, 4, 7},    {3, 5, 11},   {3, 48, 10}, {4, 4, 2},   {4, 54, 10},
};
struct StripSet {
    int32_t strips[ReelCount][StripLength];
};
constexpr StripSet DreamWorld = [] {
    StripSet set{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop)
            set.strips[reel][stop] = RealWorldStrips[reel][stop];
    for (const StripChange& change : DreamWorldChanges)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (change.reel < 0 || change.reel == reel) set.strips[reel][change.stop] = change.symbol;
    return set;
}();
inline constexpr const int32_t (&DreamWorldStrips)[ReelCount][StripLength] = DreamWorld.strips;

// Developer outcomes: the stop targets of reels 1 to 3 (reels 4 and 5 keep their drawn stops).
constexpr int32_t ForcedOutcomeCount = 2;
constexpr int32_t ForcedStops[ForcedOutcomeCount][3] = {{11, 11, 8}, {3, 3, 23}};

constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\PiggyBankin\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\PiggyBankin\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\PiggyBankin\\Symbols\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\PiggyBankin\\BonusGame\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\PiggyBankin\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\PiggyBankin\\Logo%d.psd";

// Symbol pictures by id - 1; symbol 2's is loaded but each reel draws its own coin instead.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Bank.psd",    "Penny.psd",      "CoinEat.psd", "CoinBag.psd", "Smash.psd", "Shake.psd",
    "Burglar.psd", "SmilingPig.psd", "Scatter.psd", "Bonus.psd",   "Wild.psd",
};
// The coin each reel draws for symbol 2.
constexpr const char* CoinFiles[ReelCount] = {"Penny.psd", "Nickel.psd", "Dime.psd", "Quarter.psd",
                                              "SilverDollar.psd"};

// The fifteen animations, in the machine's order.
enum Animation : int32_t {
    BonusAnimation,
    ScatterAnimation,
    SmileAnimation,
    ShakeAnimation,
    SmashAnimation,
    BurglarAnimation,
    CoinEatAnimation,
    CoinBagAnimation,
    PennyAnimation, // reels 1 to 5: the five coins
    NickelAnimation,
    DimeAnimation,
    QuarterAnimation,
    SilverDollarAnimation,
    ScatterPigAnimation,
    WildAnimation,
    AnimationCount,
};

// Frames 0 to last, then the last repeated `extra` more times.
template <int Last, int Extra> struct HoldLastSequence {
    int values[Last + 1 + Extra] = {};
    constexpr HoldLastSequence() {
        for (int i = 0; i <= Last + Extra; ++i)
            values[i] = i < Last ? i : Last;
    }
    static constexpr int Length = Last + 1 + Extra;
};
constexpr HoldLastSequence<5, 5> BonusSequence{};
constexpr HoldLastSequence<8, 4> SmileSequence{};
constexpr HoldLastSequence<13, 9> SmashSequence{};
constexpr HoldLastSequence<10, 5> CoinBagSequence{};
constexpr HoldLastSequence<9, 4> SilverDollarSequence{};
constexpr HoldLastSequence<15, 4> WildSequence{};
constexpr int PennySequence[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 0, 0, 0};

constexpr AnimationArt AnimationFiles[AnimationCount] = {
    {.pattern = "BonusAnim\\Bonus%d.psd",
     .frames = 6,
     .alpha = true,
     .delayMs = 100,
     .sequence = BonusSequence.values},
    {.pattern = "ScatterAnim\\Scatter%02d.psd", .frames = 5, .alpha = true, .delayMs = 100},
    {.pattern = "SmileAnim\\Smile.%02d.psd",
     .frames = 9,
     .alpha = true,
     .delayMs = 100,
     .sequence = SmileSequence.values},
    {.pattern = "ShakeAnim\\PiggyBankShake.%02d.psd", .frames = 27, .alpha = true, .delayMs = 100},
    {.pattern = "SmashAnim\\PiggyBankSmash.%02d.psd",
     .frames = 14,
     .alpha = true,
     .delayMs = 100,
     .sequence = SmashSequence.values},
    {.pattern = "BurglarAnim\\burglar.%02d.psd", .frames = 20, .alpha = true, .delayMs = 100},
    {.pattern = "CoinEatAnim\\CoinEat.%02d.psd", .frames = 21, .alpha = true, .delayMs = 100},
    {.pattern = "CoinsAnim\\Bag.%02d.psd",
     .frames = 11,
     .alpha = true,
     .delayMs = 100,
     .sequence = CoinBagSequence.values},
    {.pattern = "PennyAnim\\Penny.%02d.psd",
     .frames = 16,
     .alpha = true,
     .delayMs = 100,
     .sequence = PennySequence},
    {.pattern = "Nickel\\Nickel.%02d.psd", .frames = 2, .firstNumber = 1, .alpha = true, .delayMs = 500},
    {.pattern = "Dime\\Dime.%02d.psd", .frames = 2, .firstNumber = 1, .alpha = true, .delayMs = 500},
    {.pattern = "Quarter\\Quarter.%02d.psd", .frames = 2, .firstNumber = 1, .alpha = true, .delayMs = 500},
    {.pattern = "SilverDollar\\SilverDollar.%02d.psd",
     .frames = 10,
     .alpha = true,
     .delayMs = 100,
     .sequence = SilverDollarSequence.values},
    {.pattern = "ScatterPigAnim\\ScatterPig%02d.psd", .frames = 7, .alpha = true, .delayMs = 100},
    {.pattern = "WildAnim\\Wild.%02d.psd",
     .frames = 16,
     .alpha = true,
     .delayMs = 100,
     .sequence = WildSequence.values},
};
// The last positions of the scatter and scatter-pig animations.
constexpr int ScatterLastFrame = 4;
constexpr int ScatterPigLastFrame = 6;

constexpr const char* MarqueeTexts[2] = {"DONT BREAK THE BANK!", "STAY OUT OF THE MUD!"};

// Jingles by kind; kinds without a file keep the one open.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\PiggyBankin\\PBIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\PiggyBankin\\PBSmallJack.mp3",
    "..\\Sounds\\SlotGames\\PiggyBankin\\PBLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};
// Win sounds by symbol id; the scatter and the bonus symbol have none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\PiggyBankin\\PBBank.mp3",
    "..\\Sounds\\SlotGames\\PiggyBankin\\PBDollarSign.mp3",
    "..\\Sounds\\SlotGames\\PiggyBankin\\PBCoinFlip.mp3",
    "..\\Sounds\\SlotGames\\PiggyBankin\\PBMoneyBag.mp3",
    "..\\Sounds\\SlotGames\\PiggyBankin\\PBSmashBank.mp3",
    "..\\Sounds\\SlotGames\\PiggyBankin\\PBShake.mp3",
    "..\\Sounds\\SlotGames\\PiggyBankin\\PBCriminal.mp3",
    "..\\Sounds\\SlotGames\\PiggyBankin\\PBSmile.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\PiggyBankin\\PBWild.mp3",
};
constexpr const char* FeatureTriggerSoundFile = "..\\Sounds\\SlotGames\\PiggyBankin\\PBBonus.mp3";

// ----- The scatter pick -----

constexpr const char* ScatterFontFile = "..\\Gfx\\SlotGames\\PiggyBankin\\PiggyBankinScatterFont24x36.psd";
constexpr int32_t ScatterFontWidths[10] = {16, 12, 17, 17, 18, 17, 17, 17, 17, 17};
// Hidden values before the shuffle for 3, 4 and 5 scatters; kind 0 is the pig, 1 a coin value.
constexpr int32_t PickValues[3][ReelCount] = {
    {1, 2, 3, 4, 5}, {40, 15, 20, 25, 30}, {175, 75, 100, 125, 150}};
constexpr int32_t PickKinds[3][ReelCount] = {{1, 1, 1, 1, 1}, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 1}};
// With three scatters the first value becomes this pig half of the time.
constexpr int32_t ThreeScatterPig = 6;
constexpr uint32_t SelectBlinkMs = 500;

// ----- The coin drop -----

constexpr int32_t BankCount = 5;
constexpr int32_t MudCount = 4;
constexpr int32_t ChuteCount = 19;
constexpr int32_t PegCount = 86;
constexpr int32_t SplashFrames = 7;

constexpr Point BankPositions[BankCount] = {{8, 516}, {174, 511}, {340, 506}, {506, 511}, {672, 516}};
constexpr int32_t BankWidth = 122;
constexpr int32_t BankHeight = 78;
constexpr Point SplashPoints[MudCount] = {{103, 545}, {275, 545}, {441, 545}, {600, 545}};
constexpr Rect CoinsLeftBox{140, 2, 180, 37};
constexpr Rect BonusTotalBox{683, 5, 800, 37};
constexpr Rect AwardTotalBox{247, 280, 556, 323};
constexpr int32_t StartPointY = 58;
constexpr int32_t StartPointX[ChuteCount] = {6,   48,  90,  131, 173, 215, 257, 299, 340, 382,
                                             424, 466, 507, 550, 591, 633, 674, 716, 759};
constexpr int32_t ChuteY = 7;
constexpr int32_t ChuteX[ChuteCount] = {4,   47,  89,  130, 172, 214, 256, 298, 339, 382,
                                        424, 465, 507, 549, 591, 633, 674, 716, 758};
constexpr int32_t ChuteWidth = 39;
constexpr int32_t ChuteHeight = 52;
// The chute picture is drawn this far down the screen.
constexpr int32_t ChuteScreenY = 37;
constexpr Point MudPlaquePoints[MudCount] = {{114, 530}, {280, 530}, {447, 530}, {614, 530}};
constexpr Point BankPlaquePoints[BankCount] = {{35, 486}, {199, 481}, {366, 476}, {528, 481}, {699, 486}};

// A peg, or any rectangle the coin meets: x, y, width, height.
struct PegRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    friend constexpr bool operator==(const PegRect&, const PegRect&) = default;
};
// Nine rows from the top, left to right: rows of ten at x 19 + 84k, rows of nine at x 59 + 84k.
constexpr std::array<PegRect, PegCount> Pegs = [] {
    std::array<PegRect, PegCount> pegs{};
    const int32_t rows[9] = {136, 176, 218, 259, 304, 344, 389, 429, 474};
    int32_t n = 0;
    for (int32_t row = 0; row < 9; ++row) {
        const bool wide = row % 2 == 0;
        for (int32_t k = 0; k < (wide ? 10 : 9); ++k)
            pegs[static_cast<size_t>(n++)] = PegRect{(wide ? 19 : 59) + 84 * k, rows[row], 3, 3};
    }
    return pegs;
}();

// Prize rows: multipliers of the total bet, one per bank.
constexpr int32_t PrizeRows[4][BankCount] = {
    {4, 5, 6, 7, 8}, {5, 6, 7, 8, 9}, {6, 7, 8, 9, 10}, {7, 8, 9, 10, 11}};

// The coin's motion: set up at (0, 0) falling at 300 px/s under 500 px/s^2, then dropped from a chute.
constexpr float CoinSpeed = 300.0f;
constexpr int32_t CoinHeading = 180;
constexpr float CoinAcceleration = 500.0f;
constexpr int32_t CoinAccelerationHeading = 175;
constexpr float CoinMaxSpeed = 1000.0f;
constexpr float CoinBounceFactor = 1.0f;
constexpr Rect CoinBounds{0, 0, 770, 585};
constexpr float DropSpeed = 200.0f;
constexpr int32_t DropHeading = 185;
constexpr int32_t DropAccelerationHeading = 183;
// Below this y the coin falls straight down; below the landing y it lands.
constexpr float StraightDownY = 500.0f;
constexpr float LandingY = 535.0f;

constexpr uint32_t SplashStepMs = 40;
constexpr uint32_t PlaqueShowMs = 2000;
constexpr float PlaqueRise = 40.0f;

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .lineBetFont = LineBetFontColour::White,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::Counter,
    .jingleFiles = JingleFiles,
    .winSoundFiles = WinSoundFiles,
    .featureTriggerSound = FeatureTriggerSoundFile,
    .triggerSampleMade = TriggerSampleMade::Always,
    // The scatter pick shows the value it pays only in the frame that pays it.
    .inGameBonusShownWin = ShownWinRule::LastValueShownAsPaid,
};

} // namespace PiggyBankin
