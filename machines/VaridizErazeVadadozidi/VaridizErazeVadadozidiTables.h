#pragma once
// The constant data of "Redizid Izize Varedivivo": pay table, reel strips, file names, and the items,
// resale values and pawn-shop texts of the garage sale.
#include <cstdint>

#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "engine/WinSoundOptions.h"
#include "media/Rect.h"

namespace VaridizErazeVadadozidi {

constexpr int32_t SymbolCount = 11;

// Credits per credit bet per line for one to five of each symbol counted from reel 1; the Scatter row
// is paid times the total bet. Rows 12 to 40 stay empty.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 2, 25, 100, 250},    // 1 Books
    {0, 0, 10, 50, 200},     // 2 Cat
    {0, 0, 10, 50, 150},     // 3 Fan
    {0, 0, 10, 25, 150},     // 4 Hat
    {0, 2, 50, 150, 500},    // 5 Phone
    {0, 2, 75, 500, 1000},   // 6 Scooter
    {0, 2, 50, 150, 500},    // 7 Trophy
    {0, 5, 100, 1000, 5000}, // 8 Watch
    {0, 0, 2, 10, 50},       // 9 Scatter (x total bet)
    {0, 0, 0, 0, 0},         // 10 Bonus
    {0, 0, 0, 0, 0},         // 11 Wild
};

// Lines read from reel 1: the Wild (11) stands in for every symbol but the Scatter (9) and the Bonus
// (10), which end a run; a line led by the Scatter pays nothing. Only a line that starts with two Wilds
// sets wildInWin, which the machine does itself.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule = StandardWildRule(11, SymbolsOf({9, 10}), SymbolsOf({9}));
    rule.wildInWinOnHelp = false;
    return rule;
}();

// Symbol ids by strip position, reels 1 to 5. Every reel starts 8 4 7 10, so stop 3 shows the Bonus
// symbol in the bottom row.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {8,  4, 7, 10, 1, 2, 6, 5, 9, 2, 5,  2, 11, 4, 5, 4, 10, 1, 3, 1, 3, 2, 4,  9, 1, 2, 3, 6, 8, 3, 1, 4,
     10, 3, 4, 3,  6, 3, 9, 6, 1, 7, 10, 4, 2,  7, 3, 4, 4,  4, 7, 3, 2, 3, 10, 2, 6, 8, 7, 5, 9, 1, 2, 5},
    {8,  4, 7, 10, 1, 2, 7, 5, 9, 2, 5,  2, 11, 4, 5, 4, 10, 1, 3, 1, 3, 2, 4,  9, 1, 2, 10, 6, 8, 3, 1, 4,
     10, 3, 4, 3,  6, 3, 9, 2, 1, 7, 10, 4, 2,  7, 3, 4, 4,  4, 7, 3, 2, 3, 10, 2, 6, 8, 7,  5, 9, 1, 2, 5},
    {8,  4, 7, 10, 1, 2, 1, 5, 9, 2, 5,  2, 11, 4, 7, 4, 10, 1, 3, 1, 3, 2, 4,  10, 1, 2, 3, 6, 8, 3, 1, 4,
     10, 3, 4, 3,  6, 3, 9, 6, 1, 7, 10, 4, 2,  7, 3, 4, 4,  4, 7, 3, 2, 3, 10, 2,  6, 8, 7, 7, 9, 1, 2, 5},
    {8,  4, 7, 10, 1, 2, 6,  5, 10, 2, 5,  2, 11, 4, 5, 4, 10, 1, 3, 1, 3, 2, 5,  9, 1, 7, 3, 6, 8, 6, 1, 4,
     10, 3, 4, 3,  6, 3, 10, 6, 1,  7, 10, 4, 2,  7, 3, 4, 10, 4, 7, 3, 2, 3, 10, 2, 6, 8, 7, 5, 9, 1, 2, 5},
    {8,  4, 7, 10, 1, 2, 6,  5, 10, 2, 5,  2, 11, 4, 2, 4, 10, 1, 3, 1, 3, 2, 5,  4, 1, 7, 3, 6, 8, 2, 1, 4,
     10, 3, 4, 3,  6, 3, 10, 6, 1,  7, 10, 4, 2,  7, 3, 4, 10, 4, 7, 3, 2, 3, 10, 2, 6, 8, 7, 5, 9, 1, 2, 5},
};
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {8,  4, 7, 10, 1, 2, 6, 5, 9, 2, 5,  2, 11, 4, 5, 4, 10, 1, 3, 1, 11, 2, 8,  9, 1, 2, 3, 6, 8, 3, 1, 4,
     10, 3, 4, 3,  6, 3, 9, 6, 1, 7, 10, 4, 2,  7, 3, 4, 4,  4, 7, 3, 2,  3, 10, 2, 6, 8, 7, 5, 9, 1, 2, 5},
    {8,  4, 7, 10, 1, 2, 7, 5, 9, 2, 5,  2, 11, 4, 5, 4, 10, 1, 3, 1, 3, 2, 4,  9, 1, 8, 10, 6, 8, 3, 1, 11,
     10, 3, 4, 3,  6, 3, 9, 2, 1, 7, 10, 4, 2,  7, 3, 4, 4,  4, 7, 3, 2, 3, 10, 2, 6, 8, 7,  5, 9, 1, 2, 5},
    {8,  4, 7, 10, 1, 2, 1, 5, 9, 2, 5,  2, 11, 4, 7, 4, 10, 1, 3, 1, 8, 2, 11, 10, 1, 2, 3, 6, 8, 3, 1, 4,
     10, 3, 4, 3,  6, 3, 9, 6, 1, 7, 10, 4, 2,  7, 3, 4, 4,  4, 7, 3, 2, 3, 10, 2,  6, 8, 7, 7, 9, 1, 2, 5},
    {8,  4, 7, 10, 1, 2, 6,  5, 10, 2, 5,  2, 11, 4, 5, 4, 10, 1, 11, 1, 8, 2, 5,  9, 1, 7, 3, 6, 8, 6, 1, 4,
     10, 3, 4, 3,  6, 3, 10, 6, 1,  7, 10, 4, 2,  7, 3, 4, 10, 4, 7,  3, 2, 3, 10, 2, 6, 8, 7, 5, 9, 1, 2, 5},
    {8,  4, 7, 10, 1, 2, 6,  5, 10, 2, 5,  2, 11, 4, 2, 4, 10, 1, 3, 1, 3, 11, 5,  4, 1, 7, 3, 6, 8, 8, 1, 4,
     10, 3, 4, 3,  6, 3, 10, 6, 1,  7, 10, 4, 2,  7, 3, 4, 10, 4, 7, 3, 2, 3,  10, 2, 6, 8, 7, 5, 9, 1, 2, 5},
};

// Pictures and sounds. The graphics folder is spelt "Buyer", the sound folder "Buyers".
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\DizevovAdoriVodazuvIrarurozev\\";
constexpr const char* BaseGameFolder = "..\\Gfx\\SlotGames\\DizevovAdoriVodazuvIrarurozev\\BaseGame\\";
constexpr const char* SymbolsFolder =
    "..\\Gfx\\SlotGames\\DizevovAdoriVodazuvIrarurozev\\BaseGame\\Symbols\\";
constexpr const char* AnimationsFolder =
    "..\\gfx\\SlotGames\\DizevovAdoriVodazuvIrarurozev\\BaseGame\\Symbols\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\DizevovAdoriVodazuvIrarurozev\\Bonus\\";
constexpr const char* PawnShopFolder =
    "..\\Gfx\\SlotGames\\DizevovAdoriVodazuvIrarurozev\\Bonus\\PawnShopStuff\\";
constexpr const char* PayTablePattern =
    "..\\Gfx\\SlotGames\\DizevovAdoriVodazuvIrarurozev\\HelpScreens\\Payglass%d.psd";
constexpr const char* StillLogoPattern =
    "..\\gfx\\SlotGames\\DizevovAdoriVodazuvIrarurozev\\BaseGame\\Logo%d.psd";
constexpr const char* TeaserLogoPattern =
    "..\\gfx\\SlotGames\\DizevovAdoriVodazuvIrarurozev\\BaseGame\\LogoTeaserAnim\\Logo.%02d.psd";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\";

constexpr int StillLogoFrames = 3;
constexpr uint32_t StillLogoFrameMs = 12000;
constexpr int TeaserLogoFrames = 20;
constexpr uint32_t TeaserLogoFrameMs = 67;

// Each symbol's picture and win animation (the picture is the animation's first frame), by id - 1.
struct SymbolAnimation {
    const char* picture;
    const char* pattern;
    int frames;
    uint32_t frameMs;
};
constexpr SymbolAnimation SymbolAnimations[SymbolCount] = {
    {"BooksAnim\\Books.00.psd", "BooksAnim\\Books.%02d.psd", 10, 50},
    {"CatAnim\\Cat.00.psd", "CatAnim\\Cat.%02d.psd", 20, 50},
    {"FanAnim\\Fan.00.psd", "FanAnim\\Fan.%02d.psd", 20, 50},
    {"HatAnim\\Hat.00.psd", "HatAnim\\Hat.%02d.psd", 20, 50},
    {"PhoneAnim\\Phone.00.psd", "PhoneAnim\\Phone.%02d.psd", 20, 50},
    {"ScooterAnim\\Scooter.00.psd", "ScooterAnim\\Scooter.%02d.psd", 20, 50},
    {"TrophyAnim\\Trophy.00.psd", "TrophyAnim\\Trophy.%02d.psd", 20, 50},
    {"WatchAnim\\Watch.00.psd", "WatchAnim\\Watch.%02d.psd", 20, 50},
    {"ScatterAnim\\Scatter.00.psd", "ScatterAnim\\Scatter.%02d.psd", 20, 50},
    {"BonusAnim\\Bonus.00.psd", "BonusAnim\\Bonus.%02d.psd", 40, 50},
    {"WildAnim\\Wild.00.psd", "WildAnim\\Wild.%02d.psd", 45, 67},
};

// Win sounds by symbol id; the Bonus has none, the Scatter draws one of three just before it plays.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRBooks.mp3",
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRBobbleHead.mp3",
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRFan.mp3",
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRHat.mp3",
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRPhone.mp3",
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRScooter.mp3",
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRTrophy.mp3",
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRWatch.mp3",
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRScatter1.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRWild.mp3",
};
constexpr const char* ScatterSoundFiles[3] = {
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRScatter1.mp3",
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRScatter2.mp3",
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRScatter3.mp3",
};
// A lone leading Wild chooses no sound.
constexpr MinimumRun WinSoundMinimumRuns[] = {{11, 2}};

// Jingles by kind: 1 the intro, 5 and 6 the big wins, 7 the electric buzz.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRSmallJack.mp3",
    "..\\Sounds\\SlotGames\\BargainBuyersBonanzaRemastered\\BBBRLargeJack.mp3",
    "..\\sounds\\Slots\\elecbuzz.wav",
};

constexpr const char* MarqueeTexts[2] = {"DAVUVIZ AZIRE ZUDOVAR!", "GARAGE SALE!"};

// The music loops and where each hands over to its second copy.
constexpr uint32_t PawnShopMusicRelayMs = 38000;
constexpr uint32_t GarageSaleMusicRelayMs = 58348;
constexpr uint32_t AmbienceRelayMs = 10000;

// ----- The garage sale -----

constexpr int32_t SaleItemCount = 19;
constexpr int32_t MaxItemsBought = 7;

// One item of the sale: its picture stem, the name the pawn shop calls it, its price as base + a
// random part below span (times the bet per line), where its picture stands and where it is clicked.
struct SaleItem {
    const char* stem;
    const char* displayName;
    int32_t priceBase;
    int32_t priceSpan;
    Point picture;
    HitRect hit;
};
constexpr SaleItem BargainBuyerSaleItems[SaleItemCount] = {
    {"Basketball", "Basketball", 18, 50, {543, 268}, {544, 267, 50, 50}},
    {"Books", "Book", 10, 31, {650, 117}, {658, 137, 48, 58}},
    {"Cat", "Cat Bobble Head", 94, 15, {573, 91}, {604, 101, 46, 94}},
    {"Chello", "Cello", 300, 50, {335, 97}, {343, 115, 46, 173}},
    {"Drum", "Drum", 85, 41, {399, 228}, {415, 243, 66, 72}},
    {"Fan", "Fan", 9, 10, {124, 107}, {153, 116, 56, 75}},
    {"GoldRecord", "Gold Record", 100, 150, {438, 16}, {436, 19, 78, 90}},
    {"Hat", "Hat", 15, 50, {376, 136}, {399, 148, 56, 45}},
    {"BrekArt", "piece of Brek Art", 100, 250, {464, 128}, {468, 129, 76, 59}},
    {"Jet", "Jet", 150, 90, {599, 16}, {617, 19, 93, 74}},
    {"Kite", "Kite", 100, 61, {100, 9}, {99, 14, 182, 84}},
    {"LavaLamp", "Lava Lamp", 15, 40, {494, 198}, {493, 209, 27, 83}},
    {"Phone", "Phone", 35, 10, {252, 268}, {260, 277, 60, 37}},
    {"Scooter", "Scooter", 115, 40, {213, 127}, {234, 181, 96, 89}},
    {"Skies", "set of Skis", 15, 40, {521, 54}, {555, 63, 39, 190}},
    {"SnowBoard", "Snow Board", 18, 26, {101, 141}, {96, 147, 50, 158}},
    {"Statue", "Statue", 100, 80, {287, 74}, {291, 90, 36, 89}},
    {"ToyWagget", "Toy Wagget", 8, 45, {627, 252}, {631, 252, 77, 66}},
    {"Trophy", "Trophy", 20, 31, {145, 220}, {161, 222, 60, 89}},
};

// The pawn shop's resale entries, drawn by weight out of 52: the price times the multiplier, and the
// class of the owner's reply.
struct ResaleEntry {
    int32_t weight;
    double multiplier;
    int32_t replyClass;
};
constexpr int32_t ResaleWeightTotal = 52;
constexpr ResaleEntry ResaleTable[] = {
    {1, 0.1, 0}, {1, 0.2, 0}, {2, 0.3, 0}, {2, 0.4, 0},  {3, 0.5, 1}, {4, 0.6, 1}, {4, 0.7, 1},  {4, 0.8, 1},
    {5, 0.9, 2}, {5, 1.0, 2}, {5, 1.1, 2}, {3, 1.25, 3}, {2, 1.4, 3}, {2, 1.5, 3}, {1, 1.75, 3}, {1, 2.0, 4},
    {1, 2.5, 4}, {1, 3.0, 4}, {1, 4.0, 4}, {1, 5.0, 4},  {1, 6.0, 5}, {1, 8.0, 5}, {1, 10.0, 5},
};

// Starting cash per bet per line for a garage-sale run of 3, 4 or 5.
constexpr int32_t StartingCashFactors[3] = {280, 450, 650};

// The owner's texts, bytes of the Windows-1252 code page as the font draws them.
struct PawnTexts {
    const char* greeting;
    const char* replies[6]; // by reply class: the display name, the price paid and the offer
    const char* between[7];
    const char* finals[4]; // by grade
};
constexpr PawnTexts BargainBuyerPawnTexts = {
    "Hey there. Ah, got some stuff you want to pawn, eh? Well, let's see what you've got!",
    {
        "Hmm, I see you brought in a %s today. I have some terrible news, you got ripped off! That isn't "
        "worth much at all. It\x92"
        "s too bad you say you paid %s for it, because I can only give you %s for that. Sorry.",
        "Well, that is an interesting %s you have there. What's that? You say you gave %s for it? If this "
        "were in better condition you'd do better, I can only give you %s for it. Too bad.",
        "Hmm, that's a %s isn't it? You say you spent %s on it? I don't really need one of those, I have a "
        "couple in the back, but I'll give you %s for it anyway.",
        "Wow, that's a pretty nice %s there! You say you gave %s for it? I figure I could sell one of those "
        "pretty easily, I'll give you %s for it. Thanks for bringing that in!",
        "Amazing! I've been looking for a %s like this for a long, long time. You paid only %s for it? I "
        "must have it! I'll gladly give you %s for it. That was a lucky find for you!",
        "Sweet mother of mercy!!! You found a real treasure there! That %s you gave %s for is worth a "
        "fortune, but I must have it. It's your lucky day, because I'm giving you %s for that. Thank you!",
    },
    {"Anything else?", "What else you got?", "Moving on...", "Got any more?", "Bring me anything else?",
     "Is that all?", "Looks like that's everything..."},
    {"Thank you for stopping in, but your bargain hunting skills need some work.",
     "Thanks for stopping in, you are a decent bargain hunter.",
     "Thanks for coming in, you are a great bargain hunter!",
     "Nice doing business with you, you are the master of bargain hunting!"},
};

// Fonts of the sale's tags and of the owner's comments.
constexpr const char* TagFontFile =
    "..\\Gfx\\SlotGames\\DizevovAdoriVodazuvIrarurozev\\Bonus\\23X40TagNumber.psd";
constexpr int32_t TagFontWidths[10] = {21, 16, 19, 19, 20, 19, 19, 21, 20, 21};
constexpr const char* CommentFontFile =
    "..\\Gfx\\SlotGames\\DizevovAdoriVodazuvIrarurozev\\Bonus\\BargainFont30x24.psd";
constexpr int32_t CommentFontWidths[94] = {
    12, 9,  14, 18, 19, 25, 21, 7,  9,  9,  13, 15, 8,  9,  6,  9,  16, 13, 17, 17, 18, 18, 17, 16,
    17, 17, 7,  7,  16, 14, 17, 16, 20, 22, 19, 20, 20, 17, 16, 20, 19, 8,  18, 21, 17, 22, 20, 22,
    18, 21, 20, 20, 18, 19, 22, 27, 21, 21, 19, 10, 17, 10, 16, 16, 9,  17, 17, 18, 18, 18, 11, 17,
    16, 8,  10, 17, 7,  23, 16, 17, 16, 18, 13, 17, 13, 15, 17, 25, 18, 16, 15, 12, 5,  12};

// Layout of the sale and the pawn shop.
constexpr Point PurchasedListOrigin{18, 37};
constexpr int32_t PurchasedListStep = 42;
constexpr Point ItemsMeterPoint{10, 0};
constexpr Point InstructionsTagPoint{4, 474};
constexpr Point TagMetersPoint{409, 456};
constexpr Point CashNumberPoint{466, 555};
constexpr Point PriceTagNumberPoint{602, 555};
constexpr HitRect DoneButton{667, 455, 121, 141};
constexpr Point CommentBubblePoint{332, 155};
constexpr Rect CommentBox{413, 164, 783, 404};
constexpr Point PawnMeterPoint{386, 447};
constexpr Point StartingCashNumberPoint{479, 532};
constexpr Point PawnTotalNumberPoint{691, 532};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::Counter,
    .anticipationSound = AnticipationSound::BonusSymbol,
    .payTableMeters = PayTableMeters::WithLineBet,
    .countUpLoop = CountUpLoopRule::OutsideFreeSpins,
    .countUpLoopUpdate = CountUpLoopUpdate::FadesAndStinger,
    .scatterPaySymbol = 9,
    .jingleFiles = JingleFiles,
};

} // namespace VaridizErazeVadadozidi
