/*
 * Runs the "Dezizove Vedez" machine on the five-reel engine: the constructor registers the machine
 * and its bonus layout, and InitGame, InitPayTable and InitReelStrips fill the engine's line
 * counts, symbol ids, pay table and reel strips from the machine's tables. Paylines go through one
 * shared rule that doubles girl runs a wild helped. A paid scatter starts the fireworks, and a
 * developer key can force the Bonus or five Scatters. Sounds load from fixed file lists, and
 * graphics load through a table of steps ordered by progress value, some of them the machine's own
 * members.
 */
#include "machines/DezizoveVedez/DezizoveVedez.h"
#include "machines/DezizoveVedez/DezizoveVedezTables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/LoopingMusicClass.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace DezizoveVedez;

namespace {

// Joins the folder prefix and the file name directly; no separator is added here, so the prefix
// must supply its own.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name.c_str()));
}

// Wilds stand in for the girls only: Scatters and Bonus symbols end every run, Scatters pay nothing on a
// line, and a girl's run that a wild helped pays double once it has beaten the wilds' own pay.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule = StandardWildRule(10, SymbolsOf({8, 9}), SymbolsOf({8}));
    rule.factors[0] = {
        .factor = 2, .onlyWhenWildHelped = true, .symbolPayOnly = true, .afterComparison = true};
    return rule;
}();

} // namespace

// The count-up loop sample repeats every 500 ms and fades over 100 ms.
DezizoveVedezSlotGameClass::DezizoveVedezSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, DezizoveVedez::Descriptor);
    InitBonusLayout();
    countUpLoopPeriodMs = 500.0;
    countUpLoopFadeMs = 100.0;
}

DezizoveVedezSlotGameClass::~DezizoveVedezSlotGameClass() {
    // The qualified names make these calls non-virtual; inside a destructor they would reach this
    // class's versions anyway.
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    DezizoveVedezSlotGameClass::UnloadSounds();
    DezizoveVedezSlotGameClass::UnloadGraphics();
}

const char* DezizoveVedezSlotGameClass::GetTitle() {
    return "Dezizove Vedez";
}

int32_t DezizoveVedezSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = Bonus;
    wildSymbol = Wild;
    ResetAnticipationCounter();
    ResetFireworks();
    RandomizeAllFireworkColours();
    return lineCount;
}

int32_t DezizoveVedezSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DezizoveVedezSlotGameClass::InitReelStrips() {
    // Any non-zero balanceMode picks the DreamWorld strips; zero picks the RealWorld strips.
    CopyReelStrips(balanceMode != 0 ? DreamWorld.strips : RealWorldStrips);
    return 0;
}

void DezizoveVedezSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // Runs after the base reset so the fresh session carries game id 41.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void DezizoveVedezSlotGameClass::CheckBonusTrigger() {
    KeepBestBonusLine();
}
void DezizoveVedezSlotGameClass::RecordBonusStatistics() {
    // Widens to 64 bits before multiplying, because the product can overflow 32 bits: 2,000,000
    // credits at a denomination of 5,000 is 10,000,000,000.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusTotal} * denomination);
}

void DezizoveVedezSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 1 picks the second text; every other index, negative ones included, picks the first,
    // so no index reads past two entries. snprintf cuts the text to size - 1 characters and always
    // ends it with a null.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Wins -----

int32_t DezizoveVedezSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // Passing Bonus lets the same call score a run of Bonus symbols as a bonus line as well as
    // score the pay.
    return EvaluatePaylineOrBonusLine(symbols, line, LineRule, Bonus);
}

void DezizoveVedezSlotGameClass::PayScatters() {
    PayScattersSymbol8();
    // The fireworks start only when the scatter payment set scatterPaid.
    if (scatterPaid) StartFireworks();
}

void DezizoveVedezSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // Runs after the base has picked its stops, so the forced targets overwrite them. The flag is
    // cleared below, so a forced outcome lasts one spin only.
    if (!forceFeature) return;
    // Developer key: outcome 0 shows the Bonus on the middle row of reels 1 to 3, outcome 1 five
    // Scatters; the others leave the stops alone.
    if (forcedOutcome == 0) {
        stopTargets[0] = 9;
        stopTargets[1] = 9;
        stopTargets[2] = 9;
    } else if (forcedOutcome == 1) {
        constexpr int32_t scatterStops[ReelCount] = {15, 14, 15, 14, 13};
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            stopTargets[reel] = scatterStops[reel];
    }
    forceFeature = 0;
}

// ----- Sounds -----

void DezizoveVedezSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "CGReelStop.mp3"},    {leverSample, "CGLeverPull.mp3"},
        {spinMusicSample, "CGStoryboard.mp3"}, {featureTriggerSample, "CGBonus.mp3"},
        {extraSample, "CGWild.mp3"},
    };
    // Any engine sample that LoadStandardSlotSounds left null is skipped rather than opened.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(countUpLoopSample, "CGCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "CGStinger.wav");
    char name[64];
    // Reels 4 and 5 repeat the third anticipation sound.
    for (int i = 0; i < ReelCount; ++i) {
        // For i from 0 to 4 this gives CGBonusTrig1, 2, 3, 3 and 3.
        std::snprintf(name, sizeof name, "CGBonusTrig%d.mp3", i < 3 ? i + 1 : 3);
        OpenOwnStream(anticipationSamples[i], name);
    }
    MakeIfEmpty(bonusMusic);
    // Unlike the samples, the bonus music is loaded whole, and its relay point is set only after
    // the load.
    bonusMusic->Load(SoundPath("Bonus\\CGBonusMusic.mp3"));
    bonusMusic->SetRelayPoint(BonusMusicRelayMs);
    OpenOwnStream(mouseOverSample, "Bonus\\CGMouseOver.mp3");
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\CGCredits%d.mp3", i + 1);
        OpenOwnStream(creditSamples[i], name);
    }
    for (int i = 0; i < CardCount; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\CGMult%d.mp3", i + 1);
        OpenOwnStream(multiplierSamples[i], name);
    }
}

void DezizoveVedezSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // The music is stopped before its owner is released.
    if (bonusMusic) bonusMusic->Stop();
    bonusMusic.reset();
    mouseOverSample.reset();
    for (Owned<ZandorSample>& sample : creditSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : multiplierSamples)
        sample.reset();
}

// ----- Graphics -----

namespace {
using Machine = DezizoveVedezSlotGameClass;
constexpr const char* PickPromptFiles[] = {"PickGirl.psd", "PickGirlGlow.psd"};
// Rows run in order. A Folder row sets the folder that later rows load from, and the first number
// of each row is the progress value passed to its step.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, &Machine::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate\\ReelPlate.psd")},
    {10, Plan::PayTablePages()},
    {10,
     Plan::LineBetOverlays("Reelplate\\TwentyLineBetOverlayL.psd", "Reelplate\\TwentyLineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &Machine::AnimationsStep},
    {35, &Machine::AnimationsStep},
    {40, &Machine::AnimationsStep},
    {45, &Machine::AnimationsStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, &Machine::SparkleAndLaunchStep},
    {55, &Machine::BurstStep},
    {75, Plan::Folder(BonusFolder)},
    {75, &Machine::LoadNumberFontStep},
    {75, &Machine::bonusBackground, "BonusBackground.psd", false},
    LoadRow<Machine>::Each<&Machine::pickPrompt>(75, PickPromptFiles, true),
    {85, &Machine::LoadGirlsStep},
    {90, &Machine::LoadMultipliersStep},
    {95, &Machine::LoadAwardEffectsStep},
};
} // namespace

// Runs at progress 5, so every animation has its frames allocated before the AnimationsStep rows
// from 30 on fill them.
void DezizoveVedezSlotGameClass::AllocateAnimationsStep(int32_t) {
    for (int i = 0; i < AnimationCount; ++i)
        symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
}

// The step's share of the animations; the wild overlay with the first.
void DezizoveVedezSlotGameClass::AnimationsStep(int32_t progress) {
    auto load = [this](int i) {
        const AnimationFile& file = AnimationFiles[i];
        const std::string pattern = std::string(AnimationsFolder) + file.pattern;
        symbolAnimations[i].LoadFrames(pattern.c_str(), 0, file.alpha, AnimationFrameMs, 0, nullptr, false);
    };
    // The rows at 30, 35, 40 and 45 map to entries 0 to 3: progress 40 gives (40 - 30) / 5 = 2.
    const auto& [first, count] = AnimationLoadSteps[(progress - 30) / 5];
    for (int i = first; i < first + count; ++i)
        load(i);
    // Only the first animation step also loads the wild overlay.
    if (progress == 30) load(WildOverlayAnimation);
}

// The scatter sparkle at its own pace, and the launch pictures.
void DezizoveVedezSlotGameClass::SparkleAndLaunchStep(int32_t) {
    const std::string sparkle = std::string(AnimationsFolder) + AnimationFiles[SparkleAnimation].pattern;
    // The sparkle uses SparkleFrameMs rather than the AnimationFrameMs the other animations share.
    symbolAnimations[SparkleAnimation].LoadFrames(sparkle.c_str(), 0, AnimationFiles[SparkleAnimation].alpha,
                                                  SparkleFrameMs, 0, nullptr, false);
    // LoadFromFolder reads the current graphics folder, so the step sets it itself; AnimationsStep
    // builds full paths instead.
    SetGraphicsFolder(SymbolsFolder);
    char name[96];
    for (int i = 0; i < LaunchFrames; ++i) {
        // Frame i = 0 reads Scatter01.psd.
        std::snprintf(name, sizeof name, "Scatter%02d.psd", i + 1);
        MakeIfEmpty(launchPictures[i])->LoadFromFolder(name, true);
    }
}

void DezizoveVedezSlotGameClass::BurstStep(int32_t) {
    SetGraphicsFolder(BurstFolder);
    char name[96];
    for (int i = 0; i < BurstFrames; ++i) {
        // Frame i = 0 reads OverheadEXP200x200_001.psd.
        std::snprintf(name, sizeof name, "OverheadEXP200x200_%03d.psd", i + 1);
        MakeIfEmpty(burstPictures[i])->LoadFromFolder(name, true);
    }
}

// The base game's plan up to 75, the bonus's after.
void DezizoveVedezSlotGameClass::LoadGraphics() {
    // symbolAnimations goes to the plan alongside the rows.
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void DezizoveVedezSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    // Bonus graphics are freed separately, and the launch and burst pictures, which the member
    // steps made, are released by hand.
    FreeBonusGraphics();
    for (Owned<ZandorSurface>& picture : launchPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : burstPictures)
        picture.reset();
}
