/*
 * Runs a nine-line, five-reel slot machine on top of FiveReelSlotGameClass, supplying its pay
 * table, reel strips, symbol roles, sounds, graphics and three bonus games. The constructor
 * registers the machine, and InitGame then fixes the payline count and the pseudo-line indices
 * that the engine fills with scatter and bonus wins. Bonus symbols start either the maze or Tree
 * Chop at random, while a run of log cabins starts the Cabin pick. The shared bonusKind field
 * routes every draw, update and click to the running game. EndBonusGameRound pays bonusAward into
 * the spin and ends it.
 */
#include "machines/DuviRezeve/DuviRezeve.h"
#include "machines/DuviRezeve/DuviRezeveTables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace DuviRezeve;

namespace {

// Appends the name directly to SoundFolder with no separator added, so subfolder names passed in
// carry their own backslash.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// The sample is created only if the slot is empty, so loading twice opens the file on the same
// object.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name.c_str()));
}

// Checks the RowCount cells of one reel's visible column and stops at the first match.
bool ShowsSymbol(const int32_t (&column)[RowCount], int32_t symbol) {
    for (int32_t cell : column)
        if (cell == symbol) return true;
    return false;
}

} // namespace

DuviRezeveSlotGameClass::DuviRezeveSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, DuviRezeve::Descriptor);
    // The tree positions are set once, at construction.
    SetTreePositions();
}

DuviRezeveSlotGameClass::~DuviRezeveSlotGameClass() {
    CloseMachine();
    // A machine made only to read its statistics never loaded anything; both unloads are safe then.
    DuviRezeveSlotGameClass::UnloadSounds();
    DuviRezeveSlotGameClass::UnloadGraphics();
}

const char* DuviRezeveSlotGameClass::GetTitle() {
    return "Duvi Rezeve";
}

int32_t DuviRezeveSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    inGameBonusLineIndex = 11;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    inGameBonusSymbol = LogCabin;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    return lineCount;
}

int32_t DuviRezeveSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DuviRezeveSlotGameClass::InitReelStrips() {
    // Only balanceMode decides the strips: any non-zero value selects DreamWorldStrips, and zero
    // selects RealWorldStrips.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void DuviRezeveSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The id is stamped after the base reset, so the fresh session statistics carry this machine's
    // id.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void DuviRezeveSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    // Fills the three feature groups in the order maze, Tree Chop, Cabin pick, each with its own
    // label table.
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, MazeLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, TreeLabels);
    FillFeatureRows(list, record, 32, StatisticsWord::FeatureGroupC, CabinLabels);
}
void DuviRezeveSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}
void DuviRezeveSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerSymbol10();
}
int32_t DuviRezeveSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild12(symbols, line);
}
// The log cabins are not animated.
void DuviRezeveSlotGameClass::RecordBonusStatistics() {
    // The group is offset by six per bonus kind: MazeKind 0 uses FeatureGroupA, TreeChopKind 1
    // uses FeatureGroupA + 6, and CabinPickKind 2 uses FeatureGroupA + 12. The award is widened to
    // 64 bits before the multiply, so 50000 credits at denomination 100 gives 5000000 without
    // int32 overflow.
    RecordFeatureRound(StatisticsWord::FeatureGroupA + 6 * bonusKind, int64_t{bonusAward} * denomination);
}

void DuviRezeveSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Any non-zero marqueeIndex selects the second text. snprintf truncates to size and always
    // terminates.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex != 0 ? 1 : 0]);
}

bool DuviRezeveSlotGameClass::CanAnimateSymbol(int32_t symbol) {
    // This depends on the symbol ids being contiguous. Ids 4 (BabeHead) through 12 (Wild) may
    // animate, while Books, LogCabin and Stumps (1 to 3) never do.
    return symbol >= BabeHead && symbol <= Wild;
}

// ----- Triggers -----

void DuviRezeveSlotGameClass::CheckInGameBonusTrigger() {
    // A zero run means no trigger and leaves cabinCount and bonusKind as they were. Cabins on the
    // first four reels would give a run of 4.
    const int32_t run = CheckSymbolOnAdjacentReels(LogCabin, inGameBonusTriggered);
    if (run == 0) return;
    cabinCount = run;
    bonusKind = CabinPickKind;
}

void DuviRezeveSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // The override applies only to a spin flagged by the developer tools, and it runs after the
    // base class has already chosen every stop.
    if (!forceFeature) return;
    if (forcedOutcome == 0) {
        // The bonus symbol on the bottom rows of reels 1, 3 and 5.
        stopTargets[0] = stopTargets[2] = stopTargets[4] = 8;
    } else {
        // A log cabin on the bottom rows of reels 2 to 4, 1 to 4 or all five.
        const uint32_t reels = RandomUInt32() % 3;
        // The draw maps to reels like this: 0 picks indices 1 to 3, 1 picks 0 to 3, and 2 picks 0
        // to 4.
        const int32_t first = reels == 0 ? 1 : 0;
        const int32_t last = reels == 2 ? 4 : 3;
        for (int32_t reel = first; reel <= last; ++reel)
            stopTargets[reel] = 16;
    }
    // Repeated developer spins alternate between the two features.
    if (++forcedOutcome > 1) forcedOutcome = 0;
    forceFeature = 0;
}

void DuviRezeveSlotGameClass::StartBonusGame() {
    // The low bit of one random draw decides the game: 1 starts Tree Chop and 0 starts the maze.
    // bonusAward is zeroed first so the previous round's award is not carried over.
    bonusKind = (RandomUInt32() & 1) != 0 ? TreeChopKind : MazeKind;
    bonusAward = 0;
    if (bonusKind == TreeChopKind)
        StartTreeChop();
    else
        StartMaze();
}

void DuviRezeveSlotGameClass::DrawBonusGame() {
    // Any kind other than maze or Tree Chop, which means CabinPickKind, falls to the Cabin pick.
    // UpdateBonusGame and HandleBonusGameClick route the same way.
    switch (bonusKind) {
    case MazeKind:
        DrawMaze();
        break;
    case TreeChopKind:
        DrawTreeChop();
        break;
    default:
        DrawCabinPick();
        break;
    }
}

void DuviRezeveSlotGameClass::UpdateBonusGame() {
    switch (bonusKind) {
    case MazeKind:
        UpdateMaze();
        break;
    case TreeChopKind:
        UpdateTreeChop();
        break;
    default:
        UpdateCabinPick();
        break;
    }
}

bool DuviRezeveSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    switch (bonusKind) {
    case MazeKind:
        return HandleMazeClick(x, y);
    case TreeChopKind:
        return HandleTreeChopClick(x, y);
    default:
        return HandleCabinPickClick(x, y);
    }
}

void DuviRezeveSlotGameClass::StopBonusSounds() {
    // Empty slots are skipped, and only the two ambience loops and the three bonus tunes are
    // stopped.
    for (Owned<ZandorSample>* sample :
         {&forestAmbienceSample, &goldTreesAmbienceSample, &bonusMusic[0], &bonusMusic[1], &bonusMusic[2]})
        if (*sample) (*sample)->Stop();
}

// What leaving now must still pay of a feature on view. The Cabin pick keeps the spin's win as shown
// and adds its award: from the trigger that win counts, then the total of the opened cabins and the
// prize of the one the arm is carrying up. Tree Chop: the award of the felled trees. The maze: the
// total times the multiplier found, with the value or multiplier of the cell being revealed, until
// the end box shows the award.
int64_t DuviRezeveSlotGameClass::UnpaidFeatureWinnings() const {
    if (inGameBonusTriggered) {
        int64_t shown = SpinWinOnShow(*this);
        // Outside states 25 to 30, or when the pick is not running, only the spin win is owed.
        if (!inGameBonusRunning || spinState < CabinFadeIn || spinState > BonusDone) return shown;
        shown += bonusAward;
        // The bounds checks keep a reset selection of -1 from indexing cabinCells.
        if (spinState == CabinArm && selectedReel >= 0 && selectedReel < ReelCount && selectedRow >= 0 &&
            selectedRow < RowCount) {
            const CabinCell& cell = cabinCells[selectedReel * RowCount + selectedRow];
            if (cell.carried) shown += cell.value;
        }
        return shown;
    }
    // With no bonus game running and no cabin trigger, nothing is owed.
    if (!bonusGameRunning) return 0;
    // BonusDone is shared by every bonus game, so the award is returned whatever the kind.
    if (spinState == BonusDone) return bonusAward;
    if (bonusKind == TreeChopKind)
        return spinState >= TreeDirections && spinState <= TreeTimeUp ? bonusAward : 0;
    // Only maze states 11 to 18 owe anything here, and any other kind or state returns 0.
    if (bonusKind != MazeKind || spinState < MazeDirections || spinState > MazeCongratulations) return 0;
    int64_t total = mazeTotal;
    int64_t multiplier = mazeMultiplier;
    // A revealed multiplier replaces mazeMultiplier rather than multiplying it. For example, with
    // a total of 150 and a Multiplier3 cell worth 0 the result is 150 × 3 = 450, while a Money
    // cell worth 50 at multiplier 1 gives 200.
    if (spinState == MazeReveal && revealing && babeColumn >= 0 && babeColumn < MazeSize && babeRow >= 0 &&
        babeRow < MazeSize) {
        const MazeCell& cell = mazeBoard[babeColumn * MazeSize + babeRow];
        if (cell.kind == Multiplier2) multiplier = 2;
        if (cell.kind == Multiplier3) multiplier = 3;
        total += cell.value;
    }
    return total * multiplier;
}

// The end click of Tree Chop and the maze: the award paid into the bonus pseudo-line.
void DuviRezeveSlotGameClass::EndBonusGameRound() {
    // The award is booked on the line, the spin and lastWin before RecordBonusStatistics reads
    // bonusKind and bonusAward. The base EndBonusGame then runs, and bonusTriggered is cleared
    // before EndSpin.
    StopBonusSounds();
    lineWins[bonusLineIndex] = bonusAward;
    spinWin += bonusAward;
    lastWin += bonusAward;
    RecordBonusStatistics();
    FiveReelSlotGameClass::EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Sounds -----

void DuviRezeveSlotGameClass::PlayFeatureTriggerSound() {
    // bonusTriggered chooses the file: set means the bonus-symbol trigger, clear means the cabin
    // trigger. Nothing happens if the engine has no sample.
    if (featureTriggerSample)
        featureTriggerSample->OpenStream(SoundPath(bonusTriggered ? "PBBonus.mp3" : "PBCabinBonus.mp3"));
}

// reel is the 0-based reel that just stopped, and the symbols argument is ignored in favour of
// reelWindow. Cabin checks take precedence over bonus checks on reels 0 and 2, while on reel 4
// both sounds may play. Reel 4 reuses cabinTrigSamples[3] because there are only four.
void DuviRezeveSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    auto cabin = [this](int32_t index) { return ShowsSymbol(reelWindow[index], LogCabin); };
    auto bonus = [this](int32_t index) { return ShowsSymbol(reelWindow[index], Bonus); };
    auto play = [](Owned<ZandorSample>& sample) { PlayOnceIfAudible(sample, EffectsVolumePercent()); };
    switch (reel) {
    case 0:
        if (cabin(0))
            play(cabinTrigSamples[0]);
        else if (bonus(0))
            play(anticipationSamples[0]);
        break;
    case 1:
        if (cabin(1)) play(cabinTrigSamples[1]);
        break;
    case 2:
        if (cabin(2))
            play(cabinTrigSamples[2]);
        else if (bonus(0) && bonus(2))
            play(anticipationSamples[2]);
        break;
    case 3:
        if (cabin(2) && cabin(3)) play(cabinTrigSamples[3]);
        break;
    case 4:
        if (cabin(2) && cabin(3) && cabin(4)) play(cabinTrigSamples[3]);
        if (bonus(0) && bonus(2) && bonus(4)) play(anticipationSamples[4]);
        break;
    default:
        break;
    }
}

void DuviRezeveSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    // These samples belong to the engine and are only opened if they exist.
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "PBReelStop.mp3"},    {leverSample, "PBLeverPull.mp3"},
        {spinMusicSample, "PBStoryboard.mp3"}, {featureTriggerSample, "PBBonus.mp3"},
        {extraSample, "PBWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[64];
    for (int i = 0; i < 3; ++i) {
        // File numbers start at 1, giving PBBonusMusic1 to PBBonusMusic3 in the order the header
        // gives for bonusMusic.
        std::snprintf(name, sizeof name, "PBBonusMusic%d.mp3", i + 1);
        OpenOwnStream(bonusMusic[i], name);
    }
    for (int i = 0; i < ReelCount; ++i) {
        // anticipationSamples[i] gets PBBonusTrig(i+1), one per reel.
        std::snprintf(name, sizeof name, "PBBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], name);
    }
    for (int i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof name, "PBCabinTrig%d.mp3", i + 1);
        OpenOwnStream(cabinTrigSamples[i], name);
    }
    // Reopened on a file drawn at random before each use.
    for (Owned<ZandorSample>* sample :
         {&chopSample, &gruntSample, &timberSample, &cabinPickSample, &treeFallSample, &babeFallSample})
        MakeIfEmpty(*sample);
    // These files live in the PBBonus subfolder under SoundFolder.
    OpenOwnStream(whereBabeSample, "PBBonus\\PBWhereBabe1.mp3");
    OpenOwnStream(forestAmbienceSample, "PBBonus\\PBForestAmb.mp3");
    OpenOwnStream(geeseSample, "PBBonus\\PBGeese.mp3");
    OpenOwnStream(goldTreesAmbienceSample, "PBBonus\\PBGoldTreesAmbLoop.wav");
}

void DuviRezeveSlotGameClass::UnloadSounds() {
    // Resetting releases each sample, and empty slots stay empty.
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>& sample : cabinTrigSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : bonusMusic)
        sample.reset();
    for (Owned<ZandorSample>* sample :
         {&chopSample, &gruntSample, &timberSample, &cabinPickSample, &treeFallSample, &babeFallSample,
          &whereBabeSample, &forestAmbienceSample, &geeseSample, &goldTreesAmbienceSample})
        sample->reset();
}

// ----- Graphics -----

namespace {
using Machine = DuviRezeveSlotGameClass;
constexpr const char* ArmFiles[] = {"Arm1.psd", "Arm2.psd"};
constexpr const char* ChooseCabinsFiles[] = {"Choose3Cabins.psd", "Choose4Cabins.psd", "Choose5Cabins.psd"};
constexpr const char* MultiplierBoxFiles[] = {"2XMultiplierBox.psd", "3XMultiplierBox.psd"};
constexpr const char* MultiplierWordFiles[] = {"2XMultiplierWord.psd", "3XMultiplierWord.psd"};
constexpr const char* GreyFiles[] = {"Grey2X.psd", "Grey3X.psd", "GreyCanyon.psd"};
constexpr const char* ChopFiles[] = {"Chops\\Chop1.psd", "Chops\\Chop2.psd", "Chops\\Chop3.psd",
                                     "Chops\\Chop4.psd", "Chops\\Chop5.psd", "Chops\\Chop6.psd"};
// Each row pairs a loading progress value with a step, and the rows run in order with progress
// values that never fall from 0 to 99. The crown, gold tree and gold crown steps appear three
// times each, and each call receives its own progress value.
constexpr LoadRow<DuviRezeveSlotGameClass> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlay.psd", "LineBetOverlay.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, AnimationsAtFirstStep)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, AnimationsAtFirstStep,
                          AnimationCount - AnimationsAtFirstStep)},
    {35, Plan::Logo(LogoPattern, 1, false, 12000)},
    {40, Plan::Nothing()},
    {45, &Machine::LoadMazeFontStep},
    {45, Plan::Folder(CabinFolder)},
    LoadRow<Machine>::Each<&Machine::armPictures>(45, ArmFiles, true),
    LoadRow<Machine>::Each<&Machine::chooseCabinsPictures>(45, ChooseCabinsFiles, true),
    {45, &Machine::LoadCabinsStep},
    {50, Plan::Folder(MazeFolder)},
    LoadRow<Machine>::Each<&Machine::multiplierBoxPictures>(50, MultiplierBoxFiles, true),
    {50, &Machine::collectBoxPicture, "CollectBox.psd", true},
    {50, &Machine::mazeCongratulationsPicture, "CongratulationsBox.psd", true},
    LoadRow<Machine>::Each<&Machine::multiplierWordPictures>(50, MultiplierWordFiles, true),
    {50, &Machine::bonusAmountWordingPicture, "BonusAmountWording.psd", true},
    {50, &Machine::mazeDirectionsPicture, "Directions.psd", true},
    {50, &Machine::totalBonusAmountBoxPicture, "TotalBonusAmountBox.psd", true},
    {50, &Machine::endBoxMultiplierPicture, "EndBoxMultiplierBox.psd", true},
    {50, &Machine::skyPicture, "Sky.psd", true},
    {50, &Machine::rightArrowPicture, "Arrows\\RightArrow.psd", true},
    {50, &Machine::rightArrowBlinkPicture, "Arrows\\RightArrowBlink.psd", true},
    {50, &Machine::downArrowPicture, "Arrows\\DownArrow.psd", true},
    {50, &Machine::downArrowBlinkPicture, "Arrows\\DownArrowBlink.psd", true},
    {55, &Machine::LoadBabeDownStep},
    {60, &Machine::LoadBabeRightStep},
    {65, &Machine::LoadGeeseStep},
    LoadRow<Machine>::Each<&Machine::greyPictures>(65, GreyFiles, true),
    {70, Plan::Folder(TreeChopFolder)},
    {70, &Machine::amountBoxPicture, "AmountBox.psd", true},
    {70, &Machine::chooseATreePicture, "ChooseATree.psd", true},
    {70, &Machine::treeCongratulationsPicture, "Congratulations.psd", true},
    {70, &Machine::timesUpPicture, "TimesUp.psd", true},
    {70, &Machine::treeDirectionsPicture, "Directions.psd", true},
    {70, &Machine::timerBoxPicture, "TimerBox.psd", true},
    {70, &Machine::forestPicture, "TreeChopBonusBackground.psd", false},
    {75, &Machine::LoadButterfliesStep},
    LoadRow<Machine>::Each<&Machine::chopPictures>(80, ChopFiles, true),
    {80, &Machine::LoadPaulChoppingStep},
    {85, &Machine::LoadTreesStep},
    {87, &Machine::LoadStumpsStep},
    {87, &Machine::LoadCrownStep},
    {89, &Machine::LoadCrownStep},
    {90, &Machine::LoadCrownStep},
    {92, &Machine::LoadGoldTreeStep},
    {94, &Machine::LoadGoldTreeStep},
    {95, &Machine::LoadGoldTreeStep},
    {96, &Machine::LoadGoldStumpsStep},
    {97, &Machine::LoadGoldCrownStep},
    {98, &Machine::LoadGoldCrownStep},
    {99, &Machine::LoadGoldCrownStep},
};
} // namespace

// The base game's plan up to 40, the bonus's after.
void DuviRezeveSlotGameClass::LoadGraphics() {
    // symbolAnimations is handed to the plan so its animation rows can fill it.
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void DuviRezeveSlotGameClass::UnloadGraphics() {
    // The planned graphics are unloaded first, then the bonus pictures.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}

// ----- Drawing the reels and the wins -----

FrameAnimation* DuviRezeveSlotGameClass::AnimationOf(int32_t symbol) {
    // Looks the symbol up through AnimationFiles and returns the matching element of
    // symbolAnimations.
    return AnimationShowing(AnimationFiles, symbolAnimations, symbol);
}

void DuviRezeveSlotGameClass::DrawReel(int32_t reel) {
    AnimatedCellsRule rule;
    // The win-state list ends at the 0 entry. Only ShowWins and WinCollected leave win cells to
    // the animations.
    rule.winStates[0] = SpinState::ShowWins;
    rule.winStates[1] = SpinState::WinCollected;
    rule.winStates[2] = 0;
    rule.mayAnimate =
        static_cast<bool (FiveReelSlotGameClass::*)(int32_t)>(&DuviRezeveSlotGameClass::CanAnimateSymbol);
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

void DuviRezeveSlotGameClass::DrawWinningSymbols() {
    // Every animation advances once per frame, including those not on show, before the winning
    // cells are drawn.
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    DrawWinCellAnimations([this](int32_t symbol) { return AnimationOf(symbol); });
}

void DuviRezeveSlotGameClass::DrawBonusTrigger() {
    // Draws the Bonus symbol with its own animation.
    DrawBonusSymbolAnimation(*AnimationOf(Bonus), Bonus);
}
