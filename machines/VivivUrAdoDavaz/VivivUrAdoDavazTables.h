#pragma once
// The constant data of "Viviv Ur Ado Davaz": pay table, both strip sets, picture, animation and sound
// names, and the Jury Duty bonus's charges, jurors, defendants and courtroom layout.
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/LoadPlan.h"
#include "engine/MachineDescriptor.h"
#include "engine/SlotTypes.h"
#include "engine/WinSoundOptions.h"
#include "media/Rect.h"

namespace VivivUrAdoDavaz {

constexpr int32_t SymbolCount = 11;

// Every wait of the machine: more than `ms` since `since`, across the clock's wrap.
inline bool MoreThan(uint32_t now, uint32_t since, uint32_t ms) {
    return now - since > ms;
}

// Credits per credit bet per line for 1 to 5 of a kind, symbol 1 first; the same in both modes. The
// scatter row is filled but never paid: the count-up pays the scatters.
constexpr int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 5, 25, 100},      // 1 Bailiff
    {0, 2, 5, 25, 100},      // 2 Handcuffs
    {0, 0, 10, 40, 150},     // 3 District court seal
    {0, 0, 20, 50, 250},     // 4 Evidence
    {0, 0, 40, 100, 500},    // 5 Judge
    {0, 0, 20, 75, 250},     // 6 Law book
    {2, 5, 50, 150, 500},    // 7 Title logo
    {0, 0, 15, 50, 200},     // 8 Vulture
    {0, 0, 0, 0, 0},         // 9 Bonus
    {0, 2, 3, 10, 50},       // 10 Scatter
    {2, 10, 100, 400, 4500}, // 11 Wild
};

// RealWorld strips (balance mode 0), stop 0 first.
constexpr int32_t RealWorldStrips[ReelCount][StripLength] = {
    {4,  2, 4, 9, 8, 3, 8, 6, 10, 3, 2, 8,  3, 4, 4, 5, 11, 3, 2, 1, 3, 1, 8, 4, 8, 5, 3, 7, 2, 1, 8, 2,
     10, 1, 5, 3, 5, 1, 9, 6, 1,  5, 2, 10, 8, 6, 1, 2, 9,  2, 4, 6, 2, 1, 9, 3, 5, 7, 4, 6, 9, 8, 3, 6},
    {7,  8, 4, 3, 8, 3, 1, 6, 10, 4, 6, 8,  3, 1, 4, 5, 8, 4, 3, 2,  3, 8, 5, 4, 8, 6, 4, 1, 2, 7, 8, 5,
     10, 1, 4, 2, 6, 1, 2, 3, 1,  3, 2, 10, 8, 2, 1, 3, 1, 2, 4, 11, 2, 1, 2, 3, 5, 7, 4, 6, 5, 8, 3, 1},
    {4,  2, 4, 9, 8, 3, 1, 6, 10, 8, 2, 8,  3, 2, 4, 5, 3, 7, 2, 1,  8, 1, 11, 4, 6, 5, 3, 8, 2, 1, 8, 2,
     10, 1, 5, 1, 4, 3, 9, 3, 1,  4, 2, 10, 8, 2, 1, 7, 9, 1, 4, 11, 2, 1, 9,  3, 5, 7, 4, 6, 9, 8, 3, 6},
    {7,  3, 4, 3, 8, 3, 1, 6, 10, 4, 6, 8, 3, 8, 4, 5, 11, 4, 2, 8, 3, 8, 5,  4, 8, 4, 6, 1, 2, 1, 8, 5,
     10, 1, 4, 2, 6, 1, 2, 3, 1,  3, 2, 1, 8, 2, 1, 3, 6,  2, 7, 4, 2, 1, 11, 6, 5, 7, 4, 6, 5, 8, 3, 1},
    {4,  2, 4,  9, 8, 3, 1, 6, 10, 8, 2, 8, 3, 8, 4, 5, 8, 7, 3, 2, 3, 1, 2, 4, 3, 5, 4, 8, 1, 4, 8, 2,
     10, 1, 11, 3, 4, 1, 9, 3, 1,  4, 2, 6, 8, 2, 1, 7, 9, 2, 1, 6, 2, 1, 9, 3, 5, 7, 4, 6, 9, 8, 3, 2},
};

// DreamWorld strips (balance mode 1): more wilds, a third scatter on reels 4 and 5 and a sixth bonus
// symbol on reel 5.
constexpr int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {4,  2, 4, 9, 8, 3, 11, 6, 10, 8, 2, 8,  3, 4, 4, 5, 11, 3, 2, 1, 3, 1, 11, 4, 8, 5, 3, 7, 2, 1, 8, 2,
     10, 1, 5, 3, 5, 1, 9,  6, 1,  5, 2, 10, 8, 6, 1, 2, 9,  2, 4, 6, 2, 1, 9,  3, 5, 7, 4, 6, 9, 8, 3, 6},
    {7,  8, 4, 3, 8, 3, 1, 6, 10, 4, 6, 8,  3, 1, 4, 5, 8, 4, 3, 2,  3, 8, 5, 4, 8, 6, 11, 1, 2, 7, 8, 5,
     10, 1, 4, 2, 6, 1, 2, 3, 1,  3, 2, 10, 8, 2, 1, 3, 1, 2, 4, 11, 2, 1, 2, 3, 5, 7, 4,  6, 5, 8, 3, 1},
    {4,  2, 4, 9, 8, 3, 1, 6, 10, 8, 2, 8,  3, 2, 4, 5, 3, 7, 2, 1, 8, 1, 11, 4, 11, 5, 3, 8, 2, 1, 8, 2,
     10, 1, 5, 1, 4, 3, 9, 3, 1,  4, 2, 10, 8, 2, 1, 7, 9, 1, 4, 6, 2, 1, 9,  3, 5,  7, 4, 6, 9, 8, 3, 6},
    {7,  3, 4, 3, 8, 3, 1, 6, 10, 4, 6, 8,  3, 8, 4, 5, 11, 4, 2, 8,  3, 8, 5,  4, 8, 4, 11, 1, 2, 1, 8, 5,
     10, 1, 4, 2, 6, 1, 2, 3, 1,  3, 2, 10, 8, 2, 1, 3, 6,  2, 7, 11, 2, 1, 11, 6, 5, 7, 4,  6, 5, 8, 3, 1},
    {4,  2, 4,  9, 8,  3, 1,  6, 10, 8, 2,  8, 3,  8, 4, 5, 11, 7, 3, 2, 3, 1,
     11, 4, 11, 5, 11, 8, 1,  9, 8,  2, 10, 1, 11, 3, 4, 1, 9,  3, 1, 4, 2, 10,
     8,  2, 1,  7, 9,  2, 11, 6, 2,  1, 9,  3, 5,  7, 4, 6, 9,  8, 3, 11},
};

// The developer force: outcome 0 stops reels 1, 3 and 5 on a 9, outcome 1 reels 1, 2 and 3 on a 10.
constexpr int32_t ForcedBonusStop = 3;
constexpr int32_t ForcedScatterStop = 32;

constexpr const char* GfxFolder = "..\\Gfx\\SlotGames\\VivivUrAdoDavaz\\";
constexpr const char* SlotGamesFolder = "..\\Gfx\\SlotGames\\";
constexpr const char* SymbolsFolder = "..\\Gfx\\SlotGames\\VivivUrAdoDavaz\\Symbols\\";
constexpr const char* AnimationsFolder = "..\\gfx\\SlotGames\\VivivUrAdoDavaz\\Symbols\\";
constexpr const char* LogoPattern = "..\\gfx\\SlotGames\\VivivUrAdoDavaz\\Logo%d.psd";
constexpr const char* SoundFolder = "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\";
constexpr const char* JurySoundFolder = "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\JuryDutyBonus\\";
constexpr const char* AnticipationPattern = "OITCBonusTrig%d.mp3";
constexpr const char* CountUpTriggerSound =
    "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\JuryDutyBonus\\OITCCourtNoiseShort.mp3";
constexpr const char* BonusTriggerSound = "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\OITCBonus.mp3";
constexpr const char* GavelBangSound = "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\OITCScatter.mp3";
constexpr const char* JuryMusicSound =
    "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\JuryDutyBonus\\OITCJuryDutyMusic.mp3";

// Static symbol pictures by id - 1.
constexpr const char* SymbolFiles[SymbolCount] = {
    "Baliff.psd",  "Cuffs.psd",           "DistrictCourtLogo.psd", "Evidence.psd", "Judge.psd",
    "LawBook.psd", "VivivUrAdoDavaz.psd", "Vulture.psd",           "Bonus.psd",    "Scatter.psd",
    "Wild.psd",
};

// The eight animations of winning symbols, all 67 ms a frame, frames from 00 with alpha.
enum Animation : int32_t {
    BailiffAnimation,
    SealAnimation,
    JudgeAnimation,
    LogoSymbolAnimation,
    VultureAnimation,
    BonusAnimation,
    ScatterAnimation,
    WildAnimation,
    AnimationCount,
};
// The bailiff holds his first and last frames: 0, 0, 0, 1 to 29, 29, 29, 29, then 28 down to 0.
constexpr int32_t BailiffSequence[64] = {
    0,  0,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 29, 29, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20,
    19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  0,
};
// The judge holds his last frame for five more steps.
constexpr int32_t JudgeSequence[25] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                       13, 14, 15, 16, 17, 18, 19, 19, 19, 19, 19, 19};
// The bonus waits on its first frame, then holds its last.
constexpr int32_t BonusSequence[20] = {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 14};

constexpr uint32_t AnimationFrameMs = 67;
constexpr AnimationArt AnimationFiles[AnimationCount] = {
    {.pattern = "Baliff\\Baliff.%02d.psd",
     .frames = 30,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = BailiffSequence},
    {.pattern = "DistrictCourtLogo\\DistrictCourtLogo.%02d.psd",
     .frames = 15,
     .alpha = true,
     .delayMs = AnimationFrameMs},
    {.pattern = "Judge\\Judge.%02d.psd",
     .frames = 20,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = JudgeSequence},
    {.pattern = "VivivUrAdoDavaz\\VivivUrAdoDavaz.%02d.psd",
     .frames = 30,
     .alpha = true,
     .delayMs = AnimationFrameMs},
    {.pattern = "Vulture\\Vulture.%02d.psd", .frames = 20, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "Bonus\\Bonus.%02d.psd",
     .frames = 15,
     .alpha = true,
     .delayMs = AnimationFrameMs,
     .sequence = BonusSequence},
    {.pattern = "Scatter\\Scatter.%02d.psd", .frames = 14, .alpha = true, .delayMs = AnimationFrameMs},
    {.pattern = "Wild\\Wild.%02d.psd", .frames = 30, .alpha = true, .delayMs = AnimationFrameMs},
};
// Load step 30 loads the first four, step 35 the rest.
constexpr int32_t AnimationsOfFirstStep = 4;
// The animation of a symbol id (-1: none).
constexpr int32_t AnimationOfSymbol[SymbolCount + 1] = {
    -1,
    BailiffAnimation,
    -1,
    SealAnimation,
    -1,
    JudgeAnimation,
    -1,
    LogoSymbolAnimation,
    VultureAnimation,
    BonusAnimation,
    ScatterAnimation,
    WildAnimation,
};

// Marquee texts by index.
constexpr const char* MarqueeTexts[3] = {"JUDGE VUZUZ!", "SEE YOU IN COURT!", "EXHIBIT A!"};

// Jingles by kind; kinds without a file keep the one open.
constexpr const char* JingleFiles[8] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\OITCIntro.mp3",
    nullptr,
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\OITCSmallJack.mp3",
    "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\OITCLargeJack.mp3",
    ElectricBuzzJingle,
};
// Win sounds by symbol id; handcuffs, the bonus and the scatter have none.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {
    nullptr,
    "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\OITCBailiff.mp3",
    nullptr,
    "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\OITCDistrictCourtLogo.mp3",
    "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\OITCEvidence.mp3",
    "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\OITCJudge.mp3",
    "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\OITCLawBook.mp3",
    "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\OITCVivivUrAdoDavaz.mp3",
    "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\OITCVulture.mp3",
    nullptr,
    nullptr,
    "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\OITCWild.mp3",
};
// A lone wild pays its own row but chooses no win sound.
constexpr MinimumRun WinSoundMinimumRuns[1] = {{11, 2}};

// ----- The scatter count-up -----

constexpr uint32_t CountUpFrameMs = 67;
constexpr int32_t CountUpTopFrame = 13;
constexpr int32_t CountUpBottomFrame = 10;
constexpr int32_t CountUpNumberFrame = 11; // the number shows from this frame on
constexpr uint32_t JudgeOrderQuietMs = 3500;
constexpr uint32_t CountUpPauseMs = 1000;

// ----- The Jury Duty bonus -----

constexpr int32_t ChargeCount = 27;
constexpr const char* Charges[ChargeCount] = {
    "Harassing a retired clown.",
    "Impersonating a Ninja Warrior at a Ninja Convention.",
    "Making crude comments to a Llama.",
    "Removing the \"Do Not Remove\" tag off a mattress.",
    "Manufacturing and selling \"fake corn\".",
    "Running with a lollipop in his mouth while carrying scissors.",
    "Gambling with poker chips made of cheese.",
    "Gambling with Dwarfs in a NO DWARF ZONE.",
    "Selling meaty fixins to vegetarians.",
    "Eating pages out of various books at the Public Library.",
    "Ran over Judge Vuzuz's dog, Cutie Pie.",
    "Stealing small cows and selling them as goats.",
    "Playing a slot machine in the middle of a busy intersection.",
    "Throwing watermelons at oncoming traffic.",
    "Directing traffic in a chicken costume during rush hour.",
    "Playing non-Zandor OXU games.",
    "Prank phone-calling employees of Zandor OXU.",
    "Baking biscuits while in the nude.",
    "Training dolphins without a license.",
    "Driving a Monster Truck through a retirement community with out license plates.",
    "Creating a half man half lizard creature within city limits.",
    "Broke \"The Code\".",
    "Debating with a fire hydrant on private property.",
    "Playing an accordion without any pants on at the local bowling alley.",
    "Illegally racing albino snails.",
    "Selling firecrackers to laboratory monkeys.",
    "Trying to create a ground squirrel Utopia within city limits.",
};

// Vote multiplier by the number of defendants tried so far, the current one included.
constexpr int32_t VoteMultipliers[4] = {1, 2, 3, 5};

constexpr int32_t JurorCount = 6;
constexpr int32_t DefendantCount = 4;
constexpr int32_t JurorsPerTrial = 3;
enum Defendant : int32_t { Fatty, Geezer, Inmate, Man };
enum Verdict : int32_t { NoVerdict = -1, GuiltyVerdict = 0, NotGuiltyVerdict = 1 };

// Screen-change fades: alpha (now - start) / 4, full after 1020 ms.
constexpr uint32_t FadeStepMs = 4;
constexpr uint32_t FadeMs = 1020;

// ----- The courtroom's pictures -----

constexpr const char* BonusFolder = "..\\Gfx\\SlotGames\\VivivUrAdoDavaz\\BonusRound\\";
constexpr const char* FontFolder = "..\\Gfx\\SlotGames\\VivivUrAdoDavaz\\Font\\";
constexpr const char* VoteNumberFont = "BDKCourtNumbersFont42x65.fnt";
constexpr const char* ChargeFont = "BDKFacetExtraBold16x16.fnt";
constexpr const char* ScatterFont = "BDKCourtScatterFont32x53.fnt";
constexpr const char* DashboardFont = "..\\Gfx\\Fonts\\DashInfoFont25x25.fnt";

// Single pictures of the courtroom, in load-step order.
enum CourtPicture : int32_t {
    // Step 60.
    BackgroundPicture,
    HopeWillAgreePicture,
    BottomInfoPicture,
    ChairPicture,
    FrontBanisterPicture,
    JudgeBoxPicture,
    JuryBoxPicture,
    WitnessStandPicture,
    JudgeBodyPicture,
    // Step 70.
    ClickToContinuePicture,
    CongratsAllPicture,
    CongratsMajorityPicture,
    SorryPicture,
    CongratsJuryDutyOverPicture,
    ChargesBoxPicture,
    DirectionBoxPicture,
    GuiltyPicture,
    NotGuiltyPicture,
    WhatIsYourVerdictPicture,
    GuiltyBlinkPicture,
    NotGuiltyBlinkPicture,
    FolderPicture,
    SelectedGuiltyPicture,
    SelectedNotGuiltyPicture,
    CheckmarkPicture,
    // Step 75.
    ChooseFirstJurorPicture,
    ChooseSecondJurorPicture,
    ChooseFinalJurorPicture,
    CourtPictureCount,
};
constexpr int32_t FirstBoxPicture = ClickToContinuePicture;
constexpr int32_t FirstPromptPicture = ChooseFirstJurorPicture;
struct PictureFile {
    const char* name;
    bool alpha;
};
constexpr PictureFile CourtPictureFiles[CourtPictureCount] = {
    {"Background.psd", false},
    {"HopeWillAgree.psd", true},
    {"Courtroom\\BottomInfo.psd", true},
    {"Courtroom\\Chair.psd", true},
    {"Courtroom\\FrontBanister.psd", true},
    {"Courtroom\\JudgeBox.psd", true},
    {"Courtroom\\JuryBox.psd", true},
    {"Courtroom\\WitnessStand.psd", true},
    {"Judge\\JudgeBody.psd", true},
    {"ClickToContinue.psd", true},
    {"CongratsAll.psd", true},
    {"CongratsMajority.psd", true},
    {"Sorry.psd", true},
    {"CongratsJuryDutyOver.psd", true},
    {"DescriptionOfChargesBox.psd", true},
    {"DirectionBox.psd", true},
    {"Guilty.psd", true},
    {"NotGuilty.psd", true},
    {"WhatIsYourVerdict.psd", true},
    {"GuiltyBlink.psd", true},
    {"NotGuiltyGuiltyBlink.psd", true},
    {"GuiltyNotGuiltyFolder.psd", true},
    {"SelectedGuilty.psd", true},
    {"SelectedNotGuilty.psd", true},
    {"Checkmark.psd", true},
    {"ChooseFirstJuror.psd", true},
    {"ChooseSecondJuror.psd", true},
    {"ChooseFinalJuror.psd", true},
};

// The judge: four arm frames, five heads (the pound head never shows), fifteen gavel frames.
constexpr int32_t JudgeArmCount = 4;
constexpr const char* JudgeArmPattern = "Judge\\Arm%d.psd";
enum JudgeHead : int32_t {
    JudgeNormal,
    JudgeBlink,
    JudgeLookLeft,
    JudgeLookRight,
    JudgePound,
    JudgeHeadCount
};
constexpr const char* JudgeHeadFiles[JudgeHeadCount] = {
    "Judge\\JudgeNormalHead.psd",    "Judge\\JudgeBlinkHead.psd", "Judge\\JudgeLookLeftHead.psd",
    "Judge\\JudgeLookRightHead.psd", "Judge\\JudgePoundHead.psd",
};
constexpr int32_t GavelFrames = 15;
constexpr const char* GavelPattern = "Judge\\Gavel\\Gavel.%02d.psd";

// The jurors by index: place, figure, heads in head-index order, arms and the heads of their votes.
constexpr int32_t MaxJurorHeads = 5;
constexpr int32_t JurorArmCount = 3;
struct JurorFiles {
    const char* folder; // under "Jurors\"
    const char* figure;
    int32_t headCount;
    const char* heads[MaxJurorHeads];
    bool arms;
    int32_t guiltyHead, notGuiltyHead;
    int32_t blinkHead;     // -1: never blinks
    int32_t thinkHead;     // -1: none
    const char* button;    // under "Buttons\"
    const char* voice;     // the voice lines' stem
    uint32_t firstBlinkMs; // added to the first blink delay of a trial
};
constexpr JurorFiles Jurors[JurorCount] = {
    {"TopLeft",
     "Juror4",
     4,
     {"Head1", "BlinkHead", "GuiltyHead", "NotGuiltyHead"},
     false,
     2,
     3,
     1,
     -1,
     "Juror4",
     "DumbGuy",
     3500},
    {"TopMiddle",
     "Juror5",
     5,
     {"Head1", "BlinkHead", "ThinkHead", "GuiltyHead", "NotGuiltyHead"},
     true,
     3,
     4,
     1,
     2,
     "Juror5",
     "Female1",
     3000},
    {"TopRight",
     "Juror6",
     4,
     {"Head1", "ThinkingHead", "GuiltyHead", "NotGuiltyHead"},
     false,
     2,
     3,
     -1,
     1,
     "Juror6",
     "HickGuy",
     0},
    {"BottomLeft",
     "Juror1",
     4,
     {"Head1", "BlinkHead", "GuiltyHead", "NotGuiltyHead"},
     true,
     2,
     3,
     1,
     -1,
     "Juror1",
     "Female2",
     3500},
    {"BottomMiddle",
     "Juror2",
     4,
     {"Head1", "BlinkHead", "GuiltyHead", "NotGuiltyHead"},
     true,
     2,
     3,
     1,
     -1,
     "Juror2",
     "NormalGuy",
     3000},
    {"BottomRight",
     "Juror3",
     4,
     {"Head1", "BlinkHead", "GuiltyHead", "NotGuiltyHead"},
     false,
     2,
     3,
     1,
     -1,
     "Juror3",
     "OldLady",
     3500},
};
constexpr const char* JurorHandsFile = "Jurors\\BottomRight\\Juror3Hands.psd";

// Where each juror is drawn: head, body and arm.
struct JurorPlaces {
    Point head, body, arm;
};
constexpr JurorPlaces JurorDrawPlaces[JurorCount] = {
    {{26, 100}, {14, 186}, {0, 0}},   {{121, 119}, {102, 179}, {152, 177}}, {{204, 128}, {208, 198}, {0, 0}},
    {{7, 203}, {24, 259}, {58, 239}}, {{117, 215}, {123, 265}, {128, 284}}, {{212, 245}, {205, 261}, {0, 0}},
};
constexpr Point JurorHandsAt{202, 319};

// The jurors' buttons (50 x 51 hit boxes from their corners), highlights, signs and award boxes.
constexpr int32_t JurorButtonWidth = 50;
constexpr int32_t JurorButtonHeight = 51;
constexpr Point JurorButtonCorners[JurorCount] = {{30, 52},  {129, 52},  {224, 52},
                                                  {30, 348}, {124, 348}, {221, 348}};
constexpr Point JurorHighlightAt[JurorCount] = {{33, 55},  {132, 55},  {227, 55},
                                                {33, 351}, {127, 351}, {224, 351}};
constexpr Point JurorGuiltySignAt[JurorCount] = {{2, 63},  {90, 80},  {185, 89},
                                                 {2, 326}, {87, 326}, {181, 336}};
constexpr Point JurorNotGuiltySignAt[JurorCount] = {{6, 40},  {97, 59},  {191, 68},
                                                    {2, 330}, {92, 330}, {187, 336}};
constexpr Rect JurorAwardBoxes[JurorCount] = {{7, 41, 144, 106},  {86, 61, 223, 126},  {182, 71, 319, 136},
                                              {3, 333, 140, 398}, {83, 332, 220, 397}, {180, 339, 317, 404}};
constexpr Point JurorPromptAt[JurorsPerTrial] = {{303, 269}, {294, 269}, {307, 270}};
constexpr Point HopeWillAgreeAt{305, 299};

// Check marks of the tally folder: the Guilty row, then the Not Guilty row.
constexpr int32_t GuiltyRowY = 40;
constexpr int32_t NotGuiltyRowY = 99;
constexpr int32_t CheckmarkX[7] = {662, 678, 695, 711, 727, 743, 759};
constexpr Point SelectedGuiltyAt{620, 152};
constexpr Point SelectedNotGuiltyAt{608, 152};

// The verdict buttons and the area around them that keeps them from flashing.
constexpr Point GuiltyButtonAt{297, 261};
constexpr Point NotGuiltyButtonAt{451, 247};
constexpr Point GuiltyBlinkAt{291, 255};
constexpr Point NotGuiltyBlinkAt{445, 241};
constexpr Point VerdictPromptAt{301, 340};
constexpr HitRect VerdictArea{299, 252, 262, 114};
constexpr uint32_t VerdictBlinkOnMs = 500;
constexpr uint32_t VerdictBlinkOffMs = 1000;

// The charge box and its text box.
constexpr Point ChargesBoxAt{576, 6};
constexpr Rect ChargeTextBox{581, 45, 782, 161};
constexpr Point FolderAt{575, 6};
constexpr int32_t ChargeRevealRate = 25;

// The bottom bar's meters, in the dashboard font.
constexpr Point BottomInfoAt{7, 563};
constexpr RgbColour BottomBarColour{255, 212, 80};
constexpr Rect CreditBox{95, 569, 177, 594};
constexpr Rect BetPerLineBox{295, 569, 377, 594};
constexpr Rect TotalBetBox{507, 569, 589, 594};
constexpr Rect AwardBox{687, 569, 769, 594};

// The defendants: heads in head-index order and the extra pictures.
constexpr int32_t MaxDefendantHeads = 7;
struct DefendantFiles {
    int32_t headCount;
    const char* heads[MaxDefendantHeads]; // under "Defendants\"
};
constexpr DefendantFiles Defendants[DefendantCount] = {
    {6,
     {"Defendants\\Fatty\\FattyHead1.psd", "Defendants\\Fatty\\FattyHeadBlink.psd",
      "Defendants\\Fatty\\FattyLookLeftHead.psd", "Defendants\\Fatty\\FattyGuiltyHead.psd",
      "Defendants\\Fatty\\FattyNotGuiltyHead.psd", "Defendants\\Fatty\\FattyRelievedHead.psd"}},
    {5,
     {"Defendants\\Geezer\\GeezerHead.psd", "Defendants\\Geezer\\GeezerLookLeftHead.psd",
      "Defendants\\Geezer\\GeezerLookLeftHead2.psd", "Defendants\\Geezer\\GeezerGuiltyHead.psd",
      "Defendants\\Geezer\\GeezerNotGuiltyHead.psd"}},
    {5,
     {"Defendants\\Inmate\\InmateHead1.psd", "Defendants\\Inmate\\InmateBlinkHead.psd",
      "Defendants\\Inmate\\InmateLookLeftHead.psd", "Defendants\\Inmate\\InmateGuiltyHead.psd",
      "Defendants\\Inmate\\InmateNotGuiltyHead.psd"}},
    {7,
     {"Defendants\\Man\\Head1.psd", "Defendants\\Man\\HeadBlink.psd", "Defendants\\Man\\HeadLookLeft.psd",
      "Defendants\\Man\\HeadNotGuilty.psd", "Defendants\\Man\\HeadRelieved.psd",
      "Defendants\\Man\\StressedHead1.psd", "Defendants\\Man\\StressedHead2.psd"}},
};
constexpr const char* DefendantBodyFiles[3] = {"Defendants\\Fatty\\FattyBody.psd",
                                               "Defendants\\Geezer\\GeezerBody.psd",
                                               "Defendants\\Inmate\\InmateBody.psd"};
constexpr const char* GeezerHandFile = "Defendants\\Geezer\\GeezerHand.psd";
constexpr int32_t ManBodyCount = 4;
constexpr const char* ManBodyPattern = "Defendants\\Man\\Body%d.psd";
constexpr int32_t ThumbsUpCount = 3;
constexpr const char* ThumbsUpPattern = "Defendants\\Man\\ThumbsUp%d.psd";

// Head indexes shared by the defendants.
constexpr int32_t DefendantNormalHead = 0;
constexpr int32_t DefendantBlinkHead = 1; // the Geezer's look aside uses LookLeftHead2 instead
constexpr int32_t DefendantLookLeftHead = 2;
constexpr int32_t DefendantGuiltyHead = 3;
constexpr int32_t DefendantNotGuiltyHead = 4;
constexpr int32_t FattyRelievedHead = 5;
constexpr int32_t ManNotGuiltyHead = 3;
constexpr int32_t ManStressedHead1 = 5;
constexpr int32_t ManStressedHead2 = 6;

struct DefendantPlaces {
    Point body, head;
};
constexpr DefendantPlaces DefendantDrawPlaces[DefendantCount] = {
    {{597, 274}, {620, 212}}, {{598, 223}, {605, 226}}, {{603, 180}, {661, 180}}, {{618, 252}, {637, 212}}};
constexpr Point ManThumbsAt{614, 285};
constexpr Point GeezerHandAt{600, 318};

// The Man's animations, one frame every step.
constexpr int32_t ManShakeFrames[9] = {0, 1, 2, 3, 4, 3, 2, 1, 0};
constexpr int32_t ManThumbsFrames[8] = {0, 1, 2, 3, 4, 2, 1, 0};
constexpr uint32_t ManStepMs = 100;

// Jurors considering: the arm frames of the three who move their arm, one per step.
constexpr int32_t Juror1ArmSteps[18] = {1, 2, 2, 1, 0, 0, 1, 2, 2, 1, 0, 0, 1, 2, 2, 1, 0, 0};
constexpr int32_t Juror3ArmSteps[18] = {1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 2};
constexpr int32_t Juror4ArmSteps[2] = {1, 2};

// Jury Duty samples by index, under the bonus sound folder (the gavel bang is the base folder's).
enum JurySample : int32_t {
    JudgeInSessionSample,
    JudgeAdjournedSample,
    JudgeOrder1Sample,
    JudgeOrder2Sample,
    JudgeOrder3Sample,
    JudgeOrder4Sample,
    CourtNoiseSample,
    CourtNoiseShortSample,
    GavelTwirlSample,
    StenographerSample,
    CheckOffSample,
    JurySampleCount,
};
constexpr const char* JurySampleFiles[JurySampleCount] = {
    "OITCJudgeInSession.mp3", "OITCJudgeAdjourned.mp3", "OITCJudgeOrder1.mp3", "OITCJudgeOrder2.mp3",
    "OITCJudgeOrder3.mp3",    "OITCJudgeOrder4.mp3",    "OITCCourtNoise.mp3",  "OITCCourtNoiseShort.mp3",
    "OITCGavelTwirl.mp3",     "OITCStenographer.mp3",   "OITCCheckOff.mp3",
};

// The machine's choices among the engine's shared bodies.
constexpr MachineDescriptor Descriptor{
    .longPaylineArt = true,
    .marquee = MarqueeChoice::OneOfThree,
    .statisticsCommit = StatisticsCommit::OneFeatureGroup,
    .statisticsPanel = StatisticsPanel::Bonus,
    .anticipationReset = AnticipationReset::CounterB,
    .jingleFiles = JingleFiles,
};

} // namespace VivivUrAdoDavaz
