/*
 * Defines a five-reel machine on top of FiveReelSlotGameClass. The constructor registers the game
 * id, descriptor and count-up loop timings. The Init overrides hand the engine its line counts,
 * pay table and reel strips, and one-line overrides route paylines, bonus triggering, statistics
 * and anticipation to shared engine bodies. Sounds are opened by name from the table folders, and
 * graphics load through a staged plan whose progress values rise to 95. The unload methods release
 * both the base game's media and the bonus's.
 */
#include "machines/DressTheGeekRemastered/DressTheGeekRemastered.h"
#include "machines/DressTheGeekRemastered/DressTheGeekRemasteredTables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace DressTheGeekRemastered;

namespace {

// The name is appended directly, so SoundFolder must already end with a path separator for the
// result to name a file inside it.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& path) {
    MakeIfEmpty(sample)->OpenStream(path);
}

} // namespace

DressTheGeekRemasteredSlotGameClass::DressTheGeekRemasteredSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, DressTheGeekRemastered::Descriptor);
    countUpLoopPeriodMs = 405.0;
    countUpLoopFadeMs = 100.0;
}

DressTheGeekRemasteredSlotGameClass::~DressTheGeekRemasteredSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    DressTheGeekRemasteredSlotGameClass::UnloadSounds();
    DressTheGeekRemasteredSlotGameClass::UnloadGraphics();
}

const char* DressTheGeekRemasteredSlotGameClass::GetTitle() {
    return "Zizir Ore Vevi Remastered";
}

int32_t DressTheGeekRemasteredSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // The scatter and bonus entries sit just past the twenty paylines, at indices 20 and 21.
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    payTablePageCount = 3;
    bonusSymbol = Logo;
    scatterSymbol = Laptop;
    return lineCount;
}

int32_t DressTheGeekRemasteredSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DressTheGeekRemasteredSlotGameClass::InitReelStrips() {
    CopyReelStrips(RealWorldStrips);
    // Any non-zero balanceMode overwrites single cells of the real-world strips. Reels are
    // numbered from 1 in the table, so a change on reel 3 at position 12 writes reelStrips[2][12].
    if (balanceMode != 0)
        for (const StripChange& change : DreamWorldChanges)
            reelStrips[change.reel - 1][change.position] = change.symbol;
    return 0;
}

void DressTheGeekRemasteredSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

int32_t DressTheGeekRemasteredSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild11Bonus10(symbols, line);
}
void DressTheGeekRemasteredSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerAnywhere();
}
void DressTheGeekRemasteredSlotGameClass::RecordBonusStatistics() {
    // bonusTotal is widened to 64 bits before the multiply, so a large total times the
    // denomination cannot overflow 32 bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusTotal} * denomination);
}
void DressTheGeekRemasteredSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    PlayTriggerSymbolAnticipation(reel, symbols, Logo, {2, 3, 4});
}

void DressTheGeekRemasteredSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Any index other than 1 selects text 0, so only the first two entries of MarqueeTexts are
    // ever read.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

void DressTheGeekRemasteredSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // forceFeature is cleared below after one use, so only the next spin is forced.
    if (!forceFeature) return;
    // Every forced spin brings the bonus, whichever outcome the digit keys chose.
    for (int32_t i = 0; i < 3; ++i)
        stopTargets[2 + i] = ForcedLogoStops[i];
    forceFeature = 0;
}

// ----- Sounds -----

void DressTheGeekRemasteredSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    // InitGame leaves wildSymbol unset: the Geek is named here so that its own sound clears wildInWin.
    options.wilds = SymbolsOf({Geek});
    // The Robot and the Geek draw their file only when their sound is about to play.
    options.winFile = [](int32_t symbol) -> const char* {
        // % 5 picks one of five Robot files, and & 3 picks one of four wild files (0 to 3).
        if (symbol == Robot) return RobotSoundFiles[RandomUInt32() % 5];
        if (symbol == Geek) return WildSoundFiles[RandomUInt32() & 3];
        return nullptr;
    };
    options.extraFile = []() -> const char* { return WildSoundFiles[RandomUInt32() & 3]; };
    PlayBestLineWinSound(WinSoundFiles, options);
}

void DressTheGeekRemasteredSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    // Engine samples that were not created are skipped here. The machine's own samples below are
    // created on demand by OpenOwnStream instead.
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "DTGRReelStop.mp3"},    {leverSample, "DTGRLeverPull.mp3"},
        {spinMusicSample, "DTGRStoryboard.mp3"}, {featureTriggerSample, "DTGRBonus.mp3"},
        {extraSample, "DTGRWild1.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    // 96 bytes holds the longest name built here, such as "DTGRPressCalcButton6.mp3".
    char name[96];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "DTGRBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], SoundPath(name));
    }
    OpenOwnStream(countUpLoopSample, SoundPath("DTGRCounterLoop.wav"));
    OpenOwnStream(countUpStingerSample, SoundPath("DTGRStinger.wav"));

    const std::string bonus = BonusSoundFolder;
    MakeIfEmpty(bonusMusic)->Load(bonus + "DTGRBonusMusic.mp3");
    // The music is loaded whole with Load rather than opened as a stream, and is given the relay
    // point from the tables.
    bonusMusic->SetRelayPoint(BonusMusicRelayMs);
    OpenOwnStream(mouseOverSample, bonus + "DTGRMouseOver.mp3");
    OpenOwnStream(calculateSample, bonus + "DTGRCalculate.mp3");
    OpenOwnStream(calculatorLoopSample, bonus + "DTGRCalculatorLoop.wav");
    for (int i = 0; i < ClothingReels; ++i) {
        std::snprintf(name, sizeof name, "DTGRClothesAppear%d.mp3", i + 1);
        OpenOwnStream(clothesAppearSamples[i], bonus + name);
    }
    OpenOwnStream(clothesSpinSample, bonus + "DTGRClothesSpin.wav");
    OpenOwnStream(matchClothesSample, bonus + "DTGRMatchClothes.mp3");
    for (int i = 0; i < 6; ++i) {
        std::snprintf(name, sizeof name, "DTGRPressCalcButton%d.mp3", i + 1);
        OpenOwnStream(calcButtonSamples[i], bonus + name);
    }
    OpenOwnStream(pullLeverSample, bonus + "DTGRPullLever.mp3");
}

void DressTheGeekRemasteredSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    bonusMusic.reset();
    // Each reset here releases a sample that LoadSounds created from the bonus folder. Resetting
    // an already empty Owned leaves it empty.
    for (Owned<ZandorSample>* sample : {&mouseOverSample, &calculateSample, &calculatorLoopSample,
                                        &clothesSpinSample, &matchClothesSample, &pullLeverSample})
        sample->reset();
    for (Owned<ZandorSample>& sample : clothesAppearSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : calcButtonSamples)
        sample.reset();
}

// ----- Graphics -----

namespace {
using Machine = DressTheGeekRemasteredSlotGameClass;
// Each row pairs a progress value, which never decreases down the table, with a shared plan step,
// a member load step, or a surface member with its file and alpha flag. The Each row loads one
// BubbleFiles entry into each bubblePictures slot.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, SymbolCount)},
    // Steps 35 and 40 load nothing; each still takes a frame.
    {35, Plan::Nothing()},
    {40, Plan::Nothing()},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, Plan::Folder(BonusFolder)},
    {50, &Machine::LoadBonusFontsStep},
    {55, &Machine::bonusPlate, "BonusPlate.psd", false},
    {55, &Machine::machinePicture, "Machine.psd", true},
    {55, &Machine::LoadPrizesStep},
    {60, &Machine::LoadSpinsStep},
    {60, &Machine::spinAllOff, "SpinAll_Off.psd", false},
    {60, &Machine::spinAllOn, "SpinAll_On.psd", false},
    {60, &Machine::collectOff, "Collect_Off.psd", false},
    {60, &Machine::collectOn, "Collect_On.psd", false},
    LoadRow<Machine>::Each<&Machine::bubblePictures>(60, BubbleFiles, false),
    {65, &Machine::dizidoridTitle, "Dizidorid\\Title.psd", true},
    {65, &Machine::dizidoridBase, "Dizidorid\\DizidoridBase.psd", true},
    {65, &Machine::LoadDigitsStep},
    {65, &Machine::calculatePicture, "Dizidorid\\Calculate.psd", true},
    {65, &Machine::LoadComputeStep},
    {70, &Machine::diodeOff, "Diodes\\diode_off.psd", false},
    {70, &Machine::LoadDiodesStep},
    {75, &Machine::LoadFlipsStep},
    {80, &Machine::LoadSelectsStep},
    {85, &Machine::LoadWornStep},
    {85, &Machine::bottomBare, "Outfits\\BottomBare.psd", false},
    {90, &Machine::LoadIdleStep},
    {95, &Machine::LoadLeversStep},
    {95, &Machine::spinsRemainingPicture, "SpinsRemaining.psd", false},
};
} // namespace

// The base game's plan up to 50, the bonus's after.
void DressTheGeekRemasteredSlotGameClass::LoadGraphics() {
    // The animation array is passed in so that the plan's animation steps fill symbolAnimations.
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void DressTheGeekRemasteredSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    FreeBonusGraphics();
}

// ----- Drawing -----

namespace {
// The animation frames are larger than the cells: they are drawn this far left of and above the cell.
constexpr int32_t AnimationOffsetX = -27;
// With these offsets, a cell whose corner is at (100, 200) has its frame drawn at (73, 167).
constexpr int32_t AnimationOffsetY = -33;
} // namespace

void DressTheGeekRemasteredSlotGameClass::DrawWinningSymbols() {
    // Every symbol's animation advances each frame, not just the ones shown in a win.
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    DrawWinCellAnimations(symbolAnimations, {AnimationOffsetX, AnimationOffsetY});
}

void DressTheGeekRemasteredSlotGameClass::DrawBonusTrigger() {
    // The animations are indexed by symbol id minus one, so Logo (10) uses slot 9.
    DrawBonusSymbolAnimation(symbolAnimations[Logo - 1], Logo, {AnimationOffsetX, AnimationOffsetY});
}

void DressTheGeekRemasteredSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}
