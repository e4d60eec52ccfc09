#pragma once
// The constant data of "Dededov Idizara": pay table, the base strips and the changes of the DreamWorld
// and free-spin sets, the cavity stops, the developer stops, the tooth bonus's layout, and the names of
// its pictures, animations and sounds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/PaylineRule.h"
#include "engine/SlotTypes.h"
#include "media/Rect.h"

namespace Dentist {

constexpr int32_t SymbolCount = 13;

// Credits per credit bet per line for one to five of each symbol; the Scatter row is paid times the
// total bet.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 20, 50, 200},    // 1 Bill
    {0, 0, 25, 75, 400},    // 2 Dentist
    {0, 0, 20, 50, 200},    // 3 Drill
    {0, 5, 50, 200, 800},   // 4 Floss
    {0, 0, 10, 25, 100},    // 5 Mouthwash
    {0, 3, 50, 150, 700},   // 6 Numbolin
    {0, 0, 10, 25, 100},    // 7 Patient
    {0, 2, 40, 100, 600},   // 8 Teeth
    {0, 0, 5, 20, 100},     // 9 Toothpaste
    {0, 0, 3, 25, 100},     // 10 Scatter (x total bet)
    {0, 0, 0, 0, 0},        // 11 Cavity
    {0, 0, 0, 0, 0},        // 12 Bonus
    {0, 10, 75, 500, 5000}, // 13 Wild
};

// The Wild (13) stands for every symbol but the Scatter (10) and the Bonus (12), which end a run of
// Wilds; a line of Scatters pays nothing. A run of Wilds alone is paid as a symbol run, so a tie with
// the Wilds' own pay keeps the Wild as the run's symbol and still counts as a Wild's help.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule = StandardWildRule(13, SymbolsOf({10, 12}), SymbolsOf({10}));
    rule.wildRunsPaidAsSymbol = SymbolsOf({13});
    return rule;
}();

// The base set, either balance mode.
constexpr int32_t BaseStrips[ReelCount][StripLength] = {
    {2,  5, 9,  7,  4, 9, 7, 5,  11, 3, 9,  3, 1, 10, 8, 5,  4, 2, 6, 12, 1, 3,
     12, 2, 9,  12, 1, 4, 5, 12, 3,  7, 10, 1, 9, 1,  6, 12, 9, 8, 7, 6,  5, 10,
     9,  7, 11, 4,  3, 5, 7, 13, 5,  1, 2,  7, 6, 9,  2, 8,  7, 5, 9, 8},
    {2,  5, 9, 7, 5, 9, 7, 5, 8, 3, 9, 3,  1, 10, 8, 5, 4, 2, 6, 2,  1, 3, 1, 2, 9, 3, 1, 4, 5, 7, 3, 7,
     10, 1, 9, 1, 6, 3, 9, 8, 7, 6, 5, 10, 9, 7,  9, 4, 3, 5, 7, 13, 5, 1, 2, 7, 6, 9, 2, 8, 7, 5, 9, 8},
    {2,  5, 9, 7, 4, 9,  7, 5, 2, 3, 9, 3,  1, 10, 8, 5, 3, 2, 6, 12, 1, 3, 12, 2, 9, 12, 1, 4, 5, 12, 3, 7,
     10, 1, 9, 1, 6, 12, 9, 8, 7, 6, 5, 10, 9, 7,  8, 4, 3, 5, 7, 13, 5, 1, 2,  7, 6, 9,  2, 8, 7, 5,  9, 8},
    {2,  5, 9, 7, 5, 9, 7, 5, 8, 3, 9, 3,  1, 10, 8, 5, 4, 2, 6, 2,  1, 3, 1, 2, 9, 3, 1, 4, 5, 7, 3, 7,
     10, 1, 9, 1, 6, 3, 9, 8, 7, 6, 5, 10, 9, 7,  9, 4, 3, 5, 7, 13, 5, 1, 2, 7, 6, 9, 2, 8, 7, 5, 9, 8},
    {2,  5, 9,  7,  4, 9, 7, 1,  11, 3, 9,  3,  1, 10, 8, 5,  4, 2, 6, 12, 1, 3,
     12, 2, 9,  12, 1, 4, 5, 12, 3,  7, 10, 1,  9, 1,  6, 12, 9, 8, 7, 6,  5, 10,
     9,  7, 11, 4,  3, 5, 7, 13, 5,  7, 2,  11, 6, 9,  2, 8,  7, 5, 9, 8},
};

// One position of the base strips that another set changes.
struct StripChange {
    int32_t reel; // 1 to 5
    int32_t position;
    int32_t baseSymbol;
    int32_t newSymbol;
};

// DreamWorld, free spins not running.
constexpr StripChange DreamWorldChanges[] = {
    {1, 3, 7, 13}, {1, 15, 5, 6}, {1, 24, 9, 8}, {1, 51, 13, 3}, {2, 3, 7, 3},  {2, 11, 3, 5},
    {2, 15, 5, 6}, {2, 24, 9, 8}, {3, 3, 7, 13}, {3, 15, 5, 6},  {3, 24, 9, 8}, {4, 15, 5, 6},
    {4, 24, 9, 8}, {5, 3, 7, 13}, {5, 7, 1, 5},  {5, 15, 5, 6},  {5, 24, 9, 8}, {5, 46, 11, 9},
};

// Every spin of a free-spin round, either balance mode.
constexpr StripChange FreeSpinChanges[] = {
    {1, 3, 7, 13}, {1, 15, 5, 6}, {1, 24, 9, 8}, {2, 3, 7, 13}, {2, 15, 5, 6}, {2, 24, 9, 8},
    {3, 3, 7, 13}, {3, 15, 5, 6}, {3, 24, 9, 8}, {4, 3, 7, 13}, {4, 15, 5, 6}, {4, 24, 9, 8},
    {5, 3, 7, 13}, {5, 7, 1, 5},  {5, 15, 5, 6}, {5, 24, 9, 8},
};

using StripSet = std::array<std::array<int32_t, StripLength>, ReelCount>;

template <std::size_t N> constexpr StripSet ChangedStrips(const StripChange (&changes)[N]) {
    StripSet strips{};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            strips[reel][position] = BaseStrips[reel][position];
    for (const StripChange& change : changes)
        strips[change.reel - 1][change.position] = change.newSymbol;
    return strips;
}
constexpr StripSet DreamWorldStrips = ChangedStrips(DreamWorldChanges);
constexpr StripSet FreeSpinStrips = ChangedStrips(FreeSpinChanges);

// Strip positions that are cavity stops for a whole free-spin round: always, and also in DreamWorld.
constexpr int32_t CavityStops[] = {1, 12, 57, 60};
constexpr int32_t DreamWorldCavityStops[] = {17, 24, 48};
constexpr int32_t CavitySpinsAwarded = 7;
constexpr int32_t DreamWorldCavitySpinsAwarded = 21;
constexpr int32_t CavitySpinsAdded = 7;

// The cavity creature's round over the cells (row x 5 + reel): down reel 1, up reel 2, and so on.
constexpr int32_t CavityVisitOrder[ReelCount * RowCount] = {0, 5, 10, 11, 6, 1, 2, 7, 12, 13, 8, 3, 4, 9, 14};
constexpr Point CavityCreatureHome{350, 370};
constexpr uint32_t CavityStepMs = 500;
constexpr uint32_t CavityPauseMs = 400;
constexpr int32_t CavityLastStep = 15;
constexpr uint32_t WildWordingFrameMs = 83;
constexpr int32_t WildWordingFrames = 11;

// The developer keys' stops: a tooth bonus (Bonus at 19 on reels 1, 3 and 5), then free spins (Cavity at
// 8 on reels 1 and 5); -1 leaves the reel's own stop.
constexpr int32_t ForcedOutcomeCount = 2;
constexpr int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {19, -1, 19, -1, 19},
    {8, -1, -1, -1, 8},
};

// ----- Files -----
constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\DededovIdizara\\";
constexpr const char* SlotGamesGfxFolder = "..\\Gfx\\SlotGames\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\DededovIdizara\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\DededovIdizara\\Symbols\\";
constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\DededovIdizara\\Bonus\\";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\DededovIdizara\\";
constexpr const char* ToothBonusSoundFolder = "..\\Sounds\\SlotGames\\DededovIdizara\\DDToothBonus\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\DededovIdizara\\Logo%d.psd";

// The still of each symbol, in the symbols folder.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Bill\\Bill.00.psd",
    "Dentist\\Dentist.28.psd",
    "Drill\\Drill.00.psd",
    "Floss\\Floss.00.psd",
    "Mouthwash\\Mouthwash.00.psd",
    "Numbolin\\Numbolin.10.psd",
    "Patient\\Patient.00.psd",
    "Teeth\\Teeth.00.psd",
    "Toothpaste.00.psd",
    "Scatter\\Scatter.00.psd",
    "CavityAlone.psd",
    "Bonus\\Bonus.19.psd",
    "Wild\\Wild.30.psd",
};

// A frame order written as ramps (first to last, either way) and holds (one frame, several times).
struct SequenceStep {
    int32_t first;
    int32_t last;
    int32_t times = 1; // for a hold (first == last)
};
template <std::size_t Length, std::size_t Steps>
constexpr std::array<int, Length> BuildSequence(const SequenceStep (&steps)[Steps]) {
    std::array<int, Length> sequence{};
    std::size_t at = 0;
    for (const SequenceStep& step : steps) {
        if (step.first == step.last) {
            for (int32_t i = 0; i < step.times && at < Length; ++i)
                sequence[at++] = step.first;
            continue;
        }
        const int32_t direction = step.last > step.first ? 1 : -1;
        for (int32_t frame = step.first;; frame += direction) {
            if (at < Length) sequence[at++] = frame;
            if (frame == step.last) break;
        }
    }
    return sequence;
}

constexpr auto BillSequence = BuildSequence<20>({{0, 12}, {12, 12, 7}});
constexpr auto DentistSequence = BuildSequence<38>({{0, 28}, {28, 28, 9}});
constexpr auto DrillSequence = BuildSequence<70>({{0, 29}, {29, 0}, {0, 0, 10}});
constexpr auto NumbolinSequence = BuildSequence<25>({{0, 10}, {10, 10, 6}, {0, 0, 8}});
constexpr auto ScatterSequence = BuildSequence<24>({{0, 18}, {18, 18, 5}});
constexpr auto BonusSequence = BuildSequence<49>({{19, 0}, {0, 0, 5}, {1, 19}, {19, 19, 5}});
constexpr auto WildSequence = BuildSequence<65>({{0, 30}, {30, 30, 5}, {29, 1}});

// The win animation of each symbol, in the animation folder, frames numbered from 00 with alpha.
constexpr AnimationArt WinAnimation(const char* pattern, int32_t frames, uint32_t frameMs,
                                    std::span<const int> sequence = {}) {
    return {.pattern = pattern, .frames = frames, .alpha = true, .delayMs = frameMs, .sequence = sequence};
}
constexpr AnimationArt SymbolAnimationFiles[SymbolCount] = {
    WinAnimation("Bill\\Bill.%02d.psd", 13, 125, BillSequence),
    WinAnimation("Dentist\\Dentist.%02d.psd", 29, 100, DentistSequence),
    WinAnimation("Drill\\Drill.%02d.psd", 30, 100, DrillSequence),
    WinAnimation("Floss\\Floss.%02d.psd", 20, 100),
    WinAnimation("Mouthwash\\Mouthwash.%02d.psd", 13, 100),
    WinAnimation("Numbolin\\Numbolin.%02d.psd", 11, 142, NumbolinSequence),
    WinAnimation("Patient\\Patient.%02d.psd", 20, 100),
    WinAnimation("Teeth\\Teeth.%02d.psd", 19, 100),
    WinAnimation("Toothpaste.00.psd", 1, 100),
    WinAnimation("Scatter\\Scatter.%02d.psd", 19, 100, ScatterSequence),
    WinAnimation("CavityAlone.psd", 1, 100),
    WinAnimation("Bonus\\Bonus.%02d.psd", 20, 100, BonusSequence),
    WinAnimation("Wild\\Wild.%02d.psd", 31, 100, WildSequence),
};
// The cavity creature and the wild wording, each an animation set of one.
constexpr AnimationArt CavityCreatureFile[1] = {WinAnimation("Cavity\\Cavity.%02d.psd", 24, 142)};
constexpr AnimationArt WildWordingFile[1] = {
    WinAnimation("WildWording\\WildWording.%02d.psd", WildWordingFrames, WildWordingFrameMs)};

// ----- Sounds -----
constexpr const char* BonusAnticipationPattern = "DDBonusTrig%d.mp3";
constexpr const char* CavityAnticipationPatternA = "DDSpinBonusTrig%dA.mp3";
constexpr const char* CavityAnticipationPatternB = "DDSpinBonusTrig%dB.mp3";
constexpr const char* PagingPattern = "DDDentistPage%d.mp3";
constexpr int32_t PagingCount = 5;
constexpr const char* LaughPattern = "DDCavityLaugh%d.mp3";
constexpr int32_t LaughCount = 9;

// The win sound of each symbol by id (index 0 unused); the Dentist's is drawn from three when it plays.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DededovIdizara\\DDBill.mp3",
    "..\\Sounds\\SlotGames\\DededovIdizara\\DDDentist1.mp3",
    "..\\Sounds\\SlotGames\\DededovIdizara\\DDDrill.mp3",
    "..\\Sounds\\SlotGames\\DededovIdizara\\DDFloss.mp3",
    "..\\Sounds\\SlotGames\\DededovIdizara\\DDMouthwash.mp3",
    "..\\Sounds\\SlotGames\\DededovIdizara\\DDNumbolin.mp3",
    "..\\Sounds\\SlotGames\\DededovIdizara\\DDPatient.mp3",
    "..\\Sounds\\SlotGames\\DededovIdizara\\DDTeeth.mp3",
    nullptr, // Toothpaste never chooses a sound
    "..\\Sounds\\SlotGames\\DededovIdizara\\DDScatter.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DededovIdizara\\DDWild.mp3",
};
constexpr const char* DentistWinSoundPattern = "..\\Sounds\\SlotGames\\DededovIdizara\\DDDentist%d.mp3";
constexpr const char* FeatureTriggerSoundFile = "..\\Sounds\\SlotGames\\DededovIdizara\\DDBonus.mp3";

// Jingles by kind; kind 7's folder is written as the data has it.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\DededovIdizara\\DDIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\DededovIdizara\\DDSmalljack.mp3",
    "..\\Sounds\\SlotGames\\DededovIdizara\\DDLargejack.mp3",
    "..\\sounds\\SlotGames\\elecbuzz.wav",
};

constexpr const char* MarqueeTexts[2] = {"SAY AHH!", "GIVE ME NUMBOLIN!"};

// ----- Tooth bonus -----
constexpr int32_t ToothCount = 12;
constexpr int32_t ToolCount = 4;
constexpr int32_t ToothPictureGroups = 6;
constexpr int32_t ToothPicturesPerGroup = 10;

enum ToothPicture : int32_t {
    HealthyTooth = 0,
    BadToothOne = 1,
    BadToothTwo = 2,
    CleanTooth = 3,
    GoldCap = 4,
    WornClean = 5,
    CopperCap = 6,
    BandagedReplacement = 7,
    WoodenReplacement = 8,
    SilverCap = 9,
};

struct ToothLayout {
    HitRect hit;
    Point anchor;
    int32_t pictureGroup;
};
constexpr ToothLayout TeethLayout[ToothCount] = {
    {{221, 212, 31, 35}, {215, 193}, 0}, {{363, 215, 23, 37}, {350, 199}, 2},
    {{206, 393, 31, 35}, {202, 392}, 3}, {{349, 386, 26, 39}, {339, 385}, 5},
    {{251, 203, 27, 35}, {245, 183}, 1}, {{337, 204, 27, 39}, {330, 190}, 1},
    {{236, 399, 24, 36}, {231, 400}, 4}, {{317, 399, 33, 36}, {314, 399}, 4},
    {{278, 198, 30, 35}, {274, 180}, 1}, {{308, 199, 30, 35}, {303, 181}, 1},
    {{259, 405, 29, 36}, {257, 406}, 4}, {{288, 405, 30, 36}, {285, 406}, 4},
};

// Where the hand enters and the top-left points of its pictures for each kind of work on a tooth.
struct HandLayout {
    Point entry;
    Point clean;
    Point drill;
    Point fill;
    Point capFromAbove;
    Point capFromBelow;
    Point pullOffset;
};
constexpr HandLayout HandPoints[ToothCount] = {
    {{28, 600}, {30, 205}, {30, 211}, {39, 223}, {60, 211}, {0, 0}, {-174, 36}},
    {{202, 602}, {167, 213}, {168, 217}, {178, 226}, {192, 217}, {0, 0}, {-172, 39}},
    {{28, 600}, {15, 389}, {15, 389}, {23, 399}, {0, 0}, {16, 381}, {-178, 12}},
    {{202, 602}, {156, 385}, {154, 385}, {168, 396}, {0, 0}, {154, 379}, {-167, 9}},
    {{54, 602}, {58, 198}, {59, 201}, {69, 212}, {85, 202}, {0, 0}, {-179, 35}},
    {{171, 602}, {146, 203}, {146, 206}, {148, 216}, {171, 206}, {0, 0}, {-171, 34}},
    {{54, 602}, {42, 395}, {44, 399}, {54, 409}, {0, 0}, {42, 388}, {-179, 12}},
    {{171, 602}, {129, 396}, {131, 399}, {140, 407}, {0, 0}, {127, 390}, {-170, 6}},
    {{73, 602}, {87, 193}, {88, 197}, {99, 207}, {114, 195}, {0, 0}, {-177, 34}},
    {{162, 602}, {119, 195}, {119, 198}, {127, 208}, {145, 199}, {0, 0}, {-173, 37}},
    {{73, 602}, {69, 402}, {71, 406}, {82, 415}, {0, 0}, {69, 395}, {-181, 12}},
    {{162, 602}, {98, 401}, {102, 406}, {111, 414}, {0, 0}, {97, 394}, {-180, 12}},
};

// The filling, its shine, and the two places a tooth's shine may show.
struct ToothEffectPoints {
    Point filling;
    Point fillingShine;
    Point shines[2];
};
constexpr ToothEffectPoints EffectPoints[ToothCount] = {
    {{227, 225}, {228, 220}, {{218, 212}, {226, 202}}}, {{357, 226}, {358, 221}, {{359, 219}, {342, 212}}},
    {{213, 402}, {214, 397}, {{197, 377}, {212, 397}}}, {{351, 397}, {352, 392}, {{347, 372}, {336, 395}}},
    {{255, 214}, {256, 209}, {{240, 202}, {258, 198}}}, {{340, 221}, {341, 216}, {{325, 209}, {343, 205}}},
    {{241, 406}, {243, 401}, {{224, 395}, {239, 387}}}, {{325, 407}, {326, 402}, {{307, 396}, {322, 388}}},
    {{284, 211}, {285, 206}, {{269, 199}, {287, 195}}}, {{313, 212}, {314, 207}, {{298, 200}, {316, 196}}},
    {{268, 414}, {269, 409}, {{250, 403}, {265, 395}}}, {{296, 414}, {297, 409}, {{278, 403}, {293, 395}}},
};

enum Tool : int32_t { CleanIt = 0, DrillAndFill = 1, CapIt = 2, PullIt = 3 };
struct ToolLayout {
    HitRect hit;
    Point highlight;
};
constexpr ToolLayout ToolsLayout[ToolCount] = {
    {{593, 112, 180, 96}, {600, 103}},
    {{593, 214, 180, 129}, {594, 207}},
    {{595, 348, 181, 119}, {611, 340}},
    {{596, 474, 180, 109}, {603, 467}},
};
constexpr HitRect ToolColumn{589, 111, 198, 470};
constexpr const char* ToolHighlightFiles[ToolCount] = {"CleanItToolSelect.psd", "DrillNFillToolSelect.psd",
                                                       "CapItToolSelect.psd", "PullItToolSelect.psd"};

// The tooth picture groups: folder and the five names of their own (the other five are common).
struct ToothGroupFiles {
    const char* folder;
    const char* own[5]; // healthy, bad one, bad two, clean, gold cap
};
constexpr ToothGroupFiles ToothGroups[ToothPictureGroups] = {
    {"Teeth\\Tooth1\\",
     {"Tooth1.psd", "BadTooth1One.psd", "BadTooth1Two.psd", "CleanTooth1.psd", "GoldCapTooth1.psd"}},
    {"Teeth\\Tooth2Thru5\\",
     {"Tooth2thru5.psd", "BadTooth2thru5One.psd", "BadTooth2thru5Two.psd", "CleanTooth2thru5.psd",
      "GoldCapTooth2thru5.psd"}},
    {"Teeth\\Tooth6\\",
     {"Tooth6.psd", "BadTooth6One.psd", "BadTooth6Two.psd", "CleanTooth6.psd", "GoldCapTooth6.psd"}},
    {"Teeth\\Tooth7\\",
     {"Tooth7.psd", "BadTooth7One.psd", "BadTooth7Two.psd", "CleanTooth7.psd", "GoldCapTooth7.psd"}},
    {"Teeth\\Tooth8Thru11\\",
     {"Tooth8Thru11.psd", "BadTooth8Thru11One.psd", "BadTooth8Thru11Two.psd", "CleanTooth8Thru11.psd",
      "GoldCapTooth8Thru11.psd"}},
    {"Teeth\\Tooth12\\",
     {"Tooth12.psd", "BadTooth12One.psd", "BadTooth12Two.psd", "CleanTooth12.psd", "GoldCapTooth12.psd"}},
};
// Pictures 5 to 9 of every group.
constexpr const char* CommonToothFiles[5] = {"CleanToothWorst.psd", "CopperCapTooth.psd",
                                             "PullToothBandaid.psd", "PullToothWood.psd",
                                             "SilverCapTooth.psd"};

constexpr const char* HandFiles[6] = {"DentistHands\\CleanToolHand.psd", "DentistHands\\DrillToolHand.psd",
                                      "DentistHands\\FillingHand.psd",   "DentistHands\\CapUpHand.psd",
                                      "DentistHands\\CapDownHand.psd",   "DentistHands\\PullOutHand.psd"};

// The two fonts of the bonus: the ten digits from '0'.
constexpr int32_t AmountFontWidths[10] = {34, 25, 34, 34, 35, 35, 34, 35, 35, 34};
constexpr int32_t MouthFontWidths[10] = {40, 29, 39, 39, 39, 39, 38, 39, 40, 39};

// Who speaks a line: each speaker's sample is made anew for every line, so a new line cuts the old one.
enum Speaker : int32_t {
    DentistVoice = 0,
    PatientVoice = 1,
    NurseVoice = 2,
    ToolEffect = 3,
    SpeakerCount = 4
};

// Face and arm points of the bonus screen.
constexpr Point LeftPupilRest{195, 143};
constexpr Point RightPupilRest{340, 136};
constexpr Point LeftPupilTools{205, 145};
constexpr Point RightPupilTools{353, 140};
constexpr int32_t LeftPupilDownY = 148;
constexpr int32_t RightPupilDownY = 141;
constexpr Point LeftEyeball{180, 136}, LeftBigEyeball{169, 113};
constexpr Point RightEyeball{327, 127}, RightBigEyeball{322, 107};
constexpr Point LeftEyebrow{175, 125}, LeftBigEyebrow{166, 101};
constexpr Point RightEyebrow{336, 118}, RightBigEyebrow{345, 93};
constexpr Point InsideMouthRest{182, 190};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .statisticsCommit = StatisticsCommit::TwoFeatureGroupsB,
    .statisticsPanel = StatisticsPanel::BonusAndFreeSpin,
    .freeSpinRecord = FreeSpinRecord::RoundB,
    .anticipationReset = AnticipationReset::CounterD,
    .scatterPaySymbol = 10,
    .jingleFiles = JingleFiles,
};

} // namespace Dentist
