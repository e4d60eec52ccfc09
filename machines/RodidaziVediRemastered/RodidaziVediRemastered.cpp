/*
 * Implements the haunted-house slot machine on top of the five-reel engine. It supplies its pay
 * table, reel strips and line layout, and reads cells covered by the wild reel as Wild. Its sounds
 * and pictures are loaded into engine slots and into its own owned structs, which are built whole
 * and then moved into place. The engine's bonus calls are routed to the wild reel when
 * inGameBonusTriggered is set, and otherwise to Find The Exit or Tina Escape, chosen by bonusKind.
 * EndDoorGame pays bonusWin into the kept Bonus line, records the round and ends the spin.
 */
#include "machines/RodidaziVediRemastered/RodidaziVediRemastered.h"
#include "machines/RodidaziVediRemastered/RodidaziVediRemasteredTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RodidaziVediRemastered;

namespace {

// Row labels that FillStatisticsPanel hands to FillFeatureRows, four per bonus game; Tina Escape's
// set is the next array.
constexpr const char* FindTheExitLabels[4] = {
    "Find The Exit Bonus Rounds:", "Average Find The Exit Bonus Win:",
    // Two blanks before "Bonus", as the panel has always shown it.
    "Largest Find The Exit  Bonus Win:", "Total Find The Exit Bonus Winnings:"};
constexpr const char* TinaEscapeLabels[4] = {
    "Number of Tina Escape Bonus Rounds:", "Average Tina Escape Bonus Win:", "Largest Tina Escape Bonus Win:",
    "Total Tina Escape Bonus Winnings:"};

// Milliseconds handed to the logo row of LoadSteps.
constexpr uint32_t LogoFrameMs = 12000;
// The count-up loop ends on its beat; then the stinger and the fade.
constexpr double CountUpBeatMs = 500.0;
// The constructor copies both values into countUpLoopPeriodMs and countUpLoopFadeMs.
constexpr double CountUpFadeMs = 100.0;

// Every sample and the bonus music are opened by a name relative to SoundFolder; names such as
// Bonus\\CCCredits1.mp3 carry their own subfolder.
std::string SoundPath(const std::string& name) {
    return std::string(SoundFolder) + name;
}

// Makes a new sample on every call, unlike OpenSlot, which reuses a slot that already exists; used
// for the members of the machine's Sounds struct.
Owned<ZandorSample> OpenSample(const std::string& name) {
    Owned<ZandorSample> sample(new ZandorSample);
    sample->OpenStream(SoundPath(name));
    return sample;
}

// Opens an engine sample slot on a file of the sound folder, making it first when needed.
void OpenSlot(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// The pattern must hold exactly one int conversion; snprintf cuts anything past 159 characters.
// Numbered("Congrats.%02d.psd", 3) gives "Congrats.03.psd".
std::string Numbered(const char* pattern, int number) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// The name is relative, so each load step that calls this follows a Plan::Folder row in LoadSteps
// that sets the folder.
Owned<ZandorSurface> LoadPicture(const std::string& name, bool alpha) {
    Owned<ZandorSurface> picture(new ZandorSurface);
    picture->LoadFromFolder(name, alpha);
    return picture;
}

} // namespace

// doorPositions is an instance copy of the DoorPositions table, filled before InitMachine runs.
// The count-up loop starts with its running, ended and fading flags all cleared.
RodidaziVediRemasteredSlotGameClass::RodidaziVediRemasteredSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    std::copy(std::begin(DoorPositions), std::end(DoorPositions), doorPositions);
    InitMachine(MachineGameId, RodidaziVediRemastered::Descriptor);
    countUpLoopPeriodMs = CountUpBeatMs;
    countUpLoopFadeMs = CountUpFadeMs;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

RodidaziVediRemasteredSlotGameClass::~RodidaziVediRemasteredSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    RodidaziVediRemasteredSlotGameClass::UnloadSounds();
    // Both unloads name this class, so its own bodies run; sounds are released before graphics.
    RodidaziVediRemasteredSlotGameClass::UnloadGraphics();
}

const char* RodidaziVediRemasteredSlotGameClass::GetTitle() {
    return "Rodidazi Vedi Remastered";
}

// The base InitGame runs first, then this machine's values overwrite its defaults. The return
// value is the payline count.
int32_t RodidaziVediRemasteredSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = LineCount;
    // The scatter, bonus, in-game bonus and free-spin results take indices 25 to 28, just past the
    // twenty-five paylines.
    scatterLineIndex = 25;
    bonusLineIndex = 26;
    inGameBonusLineIndex = 27;
    freeSpinLineIndex = 28;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = Bonus;
    inGameBonusSymbol = InGameTrigger;
    ResetAnticipationCounter();
    // No wild cover may carry over into a new game; RestartAnimations clears the same cells.
    std::fill(&wildCells[0][0], &wildCells[0][0] + ReelCount * RowCount, 0);
    wildReelActive = 0;
    SetUpAllBats();
    batButton = BatButtonArea;
    batButtonHover = 0;
    batsOn = 1;
    return lineCount;
}

int32_t RodidaziVediRemasteredSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t RodidaziVediRemasteredSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode takes the cells of DreamWorldStrips; zero takes RealWorldStrips.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips.cells : RealWorldStrips);
    return 0;
}

void RodidaziVediRemasteredSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The stamp follows the base reset, so the fresh session carries this machine's id.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void RodidaziVediRemasteredSlotGameClass::FillStatisticsPanel(ListBoxClass* list,
                                                              const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    // Find The Exit's rows start at 22 and Tina Escape's at 27, each read from its own statistics
    // group.
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, FindTheExitLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, TinaEscapeLabels);
}
void RodidaziVediRemasteredSlotGameClass::CheckBonusTrigger() {
    // The line kept here is the one EndDoorGame later pays the bonus into.
    KeepBestBonusLine();
}
void RodidaziVediRemasteredSlotGameClass::SetFeatureStartDelay() {
    SetFeatureStartDelaySkipInGame();
}
void RodidaziVediRemasteredSlotGameClass::DrawInGameBonusWin() {
    DrawDashboardMessages();
}
void RodidaziVediRemasteredSlotGameClass::DrawReel(int32_t reel) {
    DrawReelWithoutAnimatedWinCells(reel);
}
void RodidaziVediRemasteredSlotGameClass::PlayWinSound() {
    // wildSymbol stays unset, so the Wild is named here: its own win sound makes the wild sample
    // unnecessary.
    WinSoundOptions options;
    options.wilds = SymbolsOf({Wild});
    PlayBestLineWinSound(WinSoundFiles, options);
}
// The pay table stands over the reels: the bats and the count-up go on under it.
void RodidaziVediRemasteredSlotGameClass::DrawPayTableOverlay() {
    UpdateSounds();
}

void RodidaziVediRemasteredSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // Only marquees 0 and 1 exist. A null buffer, a zero size or any other index leaves the buffer
    // untouched, and snprintf cuts a text too long for size.
    if (!buffer || size == 0 || marqueeIndex < 0 || marqueeIndex > 1) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex]);
}

void RodidaziVediRemasteredSlotGameClass::RecordBonusStatistics() {
    // Find The Exit records into FeatureGroupA and Tina Escape into FeatureGroupA + 6. The win is
    // widened to 64 bits before the multiply: a bonusWin of 1500 at denomination 25 records 37500.
    const int32_t group = StatisticsWord::FeatureGroupA + 6 * (bonusKind == TinaEscape ? 1 : 0);
    RecordFeatureRound(group, int64_t{bonusWin} * denomination);
}

// ----- Wins and triggers -----

int32_t RodidaziVediRemasteredSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    // The bounds are checked before wildCells is read, so an out-of-range cell falls through to
    // the base reading.
    if (reel >= 0 && reel < ReelCount && row >= 0 && row < RowCount && wildCells[reel][row]) return Wild;
    return FiveReelSlotGameClass::LineCellSymbol(reel, row);
}

int32_t RodidaziVediRemasteredSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // A line of three or more Bonus symbols pays nothing itself: it starts a bonus game.
    return EvaluatePaylineOrBonusLine(symbols, line, LineRule, Bonus);
}

void RodidaziVediRemasteredSlotGameClass::CheckInGameBonusTrigger() {
    // Once the reel is wild the re-evaluation must not start it again.
    if (wildReelActive) return;
    // reel5 is the last reel's column. An InGameTrigger on any of its rows sets the flag, and
    // nothing here clears it.
    const int32_t* reel5 = reelWindow[ReelCount - 1];
    if (std::find(reel5, reel5 + RowCount, int32_t{InGameTrigger}) != reel5 + RowCount)
        inGameBonusTriggered = 1;
}

void RodidaziVediRemasteredSlotGameClass::ChooseReelStops() {
    // The base stops are kept unless a developer key set forceFeature.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer keys: Bonus symbols on the middle row of reels 1 to 3 (and maybe 4 and 5), or the
    // InGameTrigger there on reel 5.
    if (forcedOutcome == 0) {
        stopTargets[0] = stopTargets[1] = stopTargets[2] = 9;
        if ((RandomUInt32() & 1) == 0) stopTargets[3] = 9;
        if ((RandomUInt32() & 1) == 0) stopTargets[4] = 9;
    } else if (forcedOutcome == 1) {
        stopTargets[4] = 4;
    }
    // Each forced spin switches between the two outcomes. A forcedOutcome other than 0 or 1
    // changes no stops and becomes 0. Clearing forceFeature limits one key press to one spin.
    forcedOutcome = forcedOutcome == 0 ? 1 : 0;
    forceFeature = 0;
}

// ----- Sounds -----

void RodidaziVediRemasteredSlotGameClass::PlayFeatureTriggerSound() {
    // Reopens the trigger sample slot on the file that fits this trigger: the in-game one when the
    // wild reel is starting, otherwise the Bonus line's.
    OpenSlot(featureTriggerSample, inGameBonusTriggered ? "CCInGameBonus.mp3" : "CCBonus.mp3");
}

void RodidaziVediRemasteredSlotGameClass::PlaySound(ZandorSample* sample) {
    // Plays a machine sample at the effects volume.
    PlayOnceIfAudible(sample, EffectsVolumePercent());
}

// The engine's standard slots are opened first. The machine's own samples are built in a local
// struct and moved into sounds only at the end, so sounds holds no half-filled struct.
void RodidaziVediRemasteredSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    OpenSlot(reelStopSample, "CCReelStop.mp3");
    OpenSlot(leverSample, "CCLeverPull.mp3");
    OpenSlot(spinMusicSample, "CCStoryboard2.mp3");
    OpenSlot(featureTriggerSample, "CCBonus.mp3");
    OpenSlot(extraSample, "CCWild.mp3");
    for (int i = 0; i < ReelCount; ++i)
        OpenSlot(anticipationSamples[i], Numbered("CCBonusTrig%d.mp3", i + 1));
    OpenSlot(countUpLoopSample, "CCCounterLoop.wav");
    OpenSlot(countUpStingerSample, "CCStinger.wav");
    Owned<Sounds> own(new Sounds);
    own->bonusMusic.reset(new LoopingMusicClass);
    own->mouseOver = OpenSample("CCMouseOver.mp3");
    own->wildReel = OpenSample("CCWildReel.mp3");
    for (int i = 0; i < 5; ++i)
        own->credits[i] = OpenSample(Numbered("Bonus\\CCCredits%d.mp3", i + 1));
    for (int i = 0; i < 4; ++i) {
        own->doorCloses[i] = OpenSample(Numbered("Bonus\\CCDoorCloses%d.mp3", i + 1));
        own->doorOpen[i] = OpenSample(Numbered("Bonus\\CCDoorOpen%d.mp3", i + 1));
    }
    // The exit's slot holds the Witch's sound too; the exit never plays it.
    for (int kind = 0; kind < 5; ++kind)
        own->monsterDoors[kind] = OpenSample(DoorKinds[kind < Exit ? kind : Witch].sound);
    own->runLoop = OpenSample("Bonus\\GirlRunBonus\\CCGirlRunLoop.wav");
    own->scream = OpenSample("Bonus\\GirlRunBonus\\CCGirlScream.mp3");
    own->skid = OpenSample("Bonus\\GirlRunBonus\\CCGirlSkid.mp3");
    own->monsterGrab = OpenSample("Bonus\\GirlRunBonus\\CCMonsterGrab.mp3");
    sounds = std::move(own);
}

// The music is stopped before its object is destroyed. With sounds empty, as in a machine made
// only for statistics, the check is skipped and reset does nothing.
void RodidaziVediRemasteredSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    if (sounds && sounds->bonusMusic) sounds->bonusMusic->Stop();
    sounds.reset();
}

void RodidaziVediRemasteredSlotGameClass::UpdateSounds() {
    // The bats move and draw on every sound update, so DrawPayTableOverlay keeps them going while
    // the pay table is shown.
    UpdateCountUpLoopWithFades();
    UpdateBats();
    DrawBats();
}

// ----- Graphics -----

namespace {
using Rodidazi = RodidaziVediRemasteredSlotGameClass;
// The bat's two frames.
constexpr const char* BatFiles[] = {"ReelPlate\\Bat.00.psd", "ReelPlate\\Bat.01.psd"};
// Rows run in order and each passes its first field as the progress number. A Plan::Folder row
// comes before each group that loads by relative name, so the folder rows must stay ahead of their
// steps.
constexpr LoadRow<Rodidazi> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(LogoFrames)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate\\ReelPlate.psd")},
    {10, &Rodidazi::reelFramePicture, "ReelPlate\\ReelFrames.psd", true},
    {10, &Rodidazi::reelShadowTop, "ReelPlate\\ReelShadowTop.psd", true},
    {10, &Rodidazi::reelShadowBottom, "ReelPlate\\ReelShadowBottom.psd", true},
    LoadRow<Rodidazi>::Each<&Rodidazi::batPictures>(10, BatFiles, true),
    // The pay-table pages sit in the graphics folder itself.
    {10, Plan::PayTablePages("Payglass%d.psd")},
    {10, Plan::LineBetOverlays("ReelPlate\\25SkittleL.psd", "ReelPlate\\25SkittleR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, &Rodidazi::LoadSymbolsStep},
    {25, Plan::Paylines()},
    // Symbols 1 to 5 at 30, 6 to 9 at 35, then 10 to 13 at 40.
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, 5)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 5, 4)},
    {40, Plan::Animations(AnimationsFolder, AnimationFiles, 9, SymbolCount - 9)},
    {45, Plan::Folder(SymbolsFolder)},
    {45, &Rodidazi::LoadWildReelStep},
    {45, Plan::Logo(LogoPattern, 1, false, LogoFrameMs)},
    // The two bonus games' fonts and pictures (in structs of their own), then the bat button.
    {50, &Rodidazi::LoadBonusFontsStep},
    {55, Plan::Folder(DoorGameFolder)},
    {55, &Rodidazi::LoadDoorGameStep},
    {60, Plan::Folder(DoorGameFolder)},
    {60, &Rodidazi::LoadDoorsStep},
    {65, Plan::Folder(DoorGameFolder)},
    {65, &Rodidazi::LoadMonsterDoorsStep},
    {70, &Rodidazi::MakeRunnerPicturesStep},
    {75, Plan::Folder(RunnerGameFolder)},
    {75, &Rodidazi::LoadRunnerGameStep},
    {80, Plan::Folder(RunnerGameFolder)},
    {80, &Rodidazi::LoadRunnerDoorwaysStep},
    {85, Plan::Folder(RunnerGameFolder)},
    {85, &Rodidazi::LoadRunnerMonstersStep},
    {90, Plan::Folder(RunnerGameFolder)},
    {90, &Rodidazi::LoadRunnerStep},
    {95, Plan::Folder(RunnerGameFolder)},
    {95, &Rodidazi::LoadRunnerEndStep},
    {95, Plan::Folder(BatButtonFolder)},
    LoadRow<Rodidazi>::Each<&Rodidazi::batButtonPictures>(95, BatButtonFiles, true),
};
} // namespace

void RodidaziVediRemasteredSlotGameClass::LoadGraphics() {
    // The symbol animations are handed to the plan alongside the steps.
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

// A symbol has alpha when its animation has.
void RodidaziVediRemasteredSlotGameClass::LoadSymbolsStep(int32_t) {
    // symbolPictures was allocated by the SlotPictures row at 5. Indices run from 0 while Symbol
    // ids start at 1, so index 0 holds BlackCat.
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        symbolPictures[symbol]->LoadFromFolder(SymbolFiles[symbol], AnimationFiles[symbol].alpha);
}

void RodidaziVediRemasteredSlotGameClass::LoadWildReelStep(int32_t) {
    // Frames are numbered from 0 in WildReelPattern.
    for (int i = 0; i < WildReelFrames; ++i)
        wildReelFrames[i] = LoadPicture(Numbered(WildReelPattern, i), true);
}

void RodidaziVediRemasteredSlotGameClass::LoadBonusFontsStep(int32_t) {
    const std::string folder = DoorGameFolder;
    // MakeIfEmpty reuses a font left from an earlier load. Each grey font shares its size and
    // advance table with its coloured twin.
    MakeIfEmpty(bonusFont)->Init(35, 45, folder + "BONUS1FONT.psd", 10, BonusFontAdvances, 10, '0');
    MakeIfEmpty(doorFont)->Init(56, 65, folder + "DoorFont.psd", 10, DoorFontAdvances, 10, '0');
    MakeIfEmpty(doorFontGrey)->Init(56, 65, folder + "DoorFontGray.psd", 10, DoorFontAdvances, 10, '0');
    MakeIfEmpty(bonusFontGrey)->Init(35, 45, folder + "BONUS1FONTGRAY.psd", 10, BonusFontAdvances, 10, '0');
}

// The door game's pictures live in a struct made here, in the door game's folder.
void RodidaziVediRemasteredSlotGameClass::LoadDoorGameStep(int32_t) {
    // Built whole before the move, so doorPictures never points at a half-loaded set.
    Owned<DoorPictures> own(new DoorPictures);
    own->background = LoadPicture("Background.psd", false);
    own->doorOver = LoadPicture("Doors\\DoorMO.psd", true);
    own->directions = LoadPicture("Directions.psd", true);
    for (int i = 0; i < CongratsFrames; ++i)
        own->congrats[i] = LoadPicture(Numbered("Congrats.%02d.psd", i), true);
    own->chooseAnother = LoadPicture("ChooseAnotherDoor.psd", true);
    doorPictures = std::move(own);
}

void RodidaziVediRemasteredSlotGameClass::LoadDoorsStep(int32_t) {
    // If doorPictures was never made, this and the later door steps load nothing.
    if (!doorPictures) return;
    for (int i = 0; i < DoorCount; ++i)
        doorPictures->doors[i] = LoadPicture(Numbered("Doors\\Door.%02d.psd", i), true);
    for (int i = 0; i < PickNumberPictures; ++i)
        doorPictures->pickNumbers[i] = LoadPicture(Numbered("PickNumbers\\%d.psd", i), true);
    // The Exit's frames go into an opening row sized by MonsterOpenFrames, so ExitOpenFrames must
    // not exceed it; file numbers start at DoorOpenFirstNumber.
    for (int i = 0; i < ExitOpenFrames; ++i)
        doorPictures->opening[Exit][i] =
            LoadPicture(Numbered(DoorOpenPatterns[Exit], DoorOpenFirstNumber + i), true);
}

void RodidaziVediRemasteredSlotGameClass::LoadMonsterDoorsStep(int32_t) {
    if (!doorPictures) return;
    // Only the kinds from Dazurar up to Exit, excluding Exit, are loaded here; the Exit's frames
    // were loaded by LoadDoorsStep.
    for (int kind = Dazurar; kind < Exit; ++kind)
        for (int i = 0; i < MonsterOpenFrames; ++i)
            doorPictures->opening[kind][i] =
                LoadPicture(Numbered(DoorOpenPatterns[kind], DoorOpenFirstNumber + i), true);
}

void RodidaziVediRemasteredSlotGameClass::MakeRunnerPicturesStep(int32_t) {
    // Replaces any earlier set at progress 70, before the runner steps that fill it.
    runnerPictures.reset(new RunnerPictures);
}

void RodidaziVediRemasteredSlotGameClass::LoadRunnerGameStep(int32_t) {
    if (!runnerPictures) return;
    RunnerPictures& p = *runnerPictures;
    p.background = LoadPicture("Background.psd", false);
    p.chooseAnother = LoadPicture("ChooseAnotherDoor.psd", true);
    p.directions = LoadPicture("Directions.psd", true);
    p.gameOver = LoadPicture("GameOver.psd", true);
    p.gameOverGrey = LoadPicture("GameOverGray.psd", true);
    p.selectADoor = LoadPicture("SelectADoor.psd", true);
    p.pickADoor = LoadPicture("PickADoor.psd", true);
    p.endBox = LoadPicture("EndBox.psd", true);
    for (int style = 0; style < 3; ++style) {
        p.doors[style][0] = LoadPicture(Numbered("Door%d.psd", style + 1), true);
        p.doors[style][1] = LoadPicture(Numbered("Door%dMO.psd", style + 1), true);
    }
}

void RodidaziVediRemasteredSlotGameClass::LoadRunnerDoorwaysStep(int32_t) {
    if (!runnerPictures) return;
    for (int style = 0; style < 3; ++style) {
        char pattern[64];
        // The doubled %% survives this first format, so the pattern still holds %02d for Numbered.
        // For style 0 it gives Door1ComeOut.%02d.psd, and frames load from Door1ComeOut.08.psd;
        // enter and monster frames start at 17.
        std::snprintf(pattern, sizeof pattern, "Door%dComeOut.%%02d.psd", style + 1);
        for (int i = 0; i < ComeOutFrames; ++i)
            runnerPictures->comeOut[style][i] = LoadPicture(Numbered(pattern, 8 + i), true);
        std::snprintf(pattern, sizeof pattern, "Door%dEnter.%%02d.psd", style + 1);
        for (int i = 0; i < EnterFrames; ++i)
            runnerPictures->enter[style][i] = LoadPicture(Numbered(pattern, 17 + i), true);
    }
}

void RodidaziVediRemasteredSlotGameClass::LoadRunnerMonstersStep(int32_t) {
    if (!runnerPictures) return;
    for (int style = 0; style < 3; ++style) {
        char pattern[64];
        std::snprintf(pattern, sizeof pattern, "Door%dMonster.%%02d.psd", style + 1);
        for (int i = 0; i < MonsterFrames; ++i)
            runnerPictures->monster[style][i] = LoadPicture(Numbered(pattern, 17 + i), true);
    }
}

void RodidaziVediRemasteredSlotGameClass::LoadRunnerStep(int32_t) {
    if (!runnerPictures) return;
    // Idle frames 0-5 and left-running frames 6-11 come from TinaIdleRun.00-11. Right-running
    // frames 12-17 come from TinaIdleRunRight.06-11.
    for (int i = 0; i < 6; ++i) {
        runnerPictures->runner[i] = LoadPicture(Numbered("TinaIdleRun.%02d.psd", i), true);
        runnerPictures->runner[6 + i] = LoadPicture(Numbered("TinaIdleRun.%02d.psd", 6 + i), true);
        runnerPictures->runner[12 + i] = LoadPicture(Numbered("TinaIdleRunRight.%02d.psd", 6 + i), true);
    }
}

void RodidaziVediRemasteredSlotGameClass::LoadRunnerEndStep(int32_t) {
    if (!runnerPictures) return;
    for (int i = 0; i < 4; ++i) {
        // Left stopping frames 18-21 take TinaIdleRun.12-15, and right stopping frames 22-25 take
        // TinaIdleRunRight.12-15.
        runnerPictures->runner[18 + i] = LoadPicture(Numbered("TinaIdleRun.%02d.psd", 12 + i), true);
        runnerPictures->runner[22 + i] = LoadPicture(Numbered("TinaIdleRunRight.%02d.psd", 12 + i), true);
    }
}

void RodidaziVediRemasteredSlotGameClass::UnloadGraphics() {
    // After the planned graphics, the pictures that the step methods loaded themselves are
    // released.
    UnloadPlannedGraphics();
    for (auto& picture : wildReelFrames)
        picture.reset();
    for (Owned<FontClass>* font : {&bonusFont, &doorFont, &doorFontGrey, &bonusFontGrey})
        font->reset();
    doorPictures.reset();
    runnerPictures.reset();
}

// ----- Drawing on the reels -----

void RodidaziVediRemasteredSlotGameClass::DrawWinningSymbols() {
    // Each symbol's animation is stepped with its art entry before the win cells are drawn from
    // them.
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        PlayAnimationArt(symbolAnimations[symbol], AnimationFiles[symbol]);
    DrawWinCellAnimations(symbolAnimations);
}

void RodidaziVediRemasteredSlotGameClass::DrawBonusTrigger() {
    // symbolAnimations is indexed by id - 1, so Bonus (12) uses entry 11.
    DrawBonusSymbolAnimation(symbolAnimations[Bonus - 1], Bonus);
}

void RodidaziVediRemasteredSlotGameClass::RestartAnimations() {
    // Clearing the cover and the flag lets the next spin read real cells, and lets
    // CheckInGameBonusTrigger fire again.
    std::fill(&wildCells[0][0], &wildCells[0][0] + ReelCount * RowCount, 0);
    wildReelActive = 0;
    RestartAllSymbolAnimations(symbolAnimations);
}

void RodidaziVediRemasteredSlotGameClass::DrawReelPlateOverlay() {
    // Index 0 is bats off, 1 off under the pointer, 2 on, 3 on under the pointer; with bats on and
    // the pointer over the button, 2 + 1 gives 3. A missing picture is skipped.
    const auto& picture = batButtonPictures[batsOn * 2 + batButtonHover];
    if (picture) picture->Draw(batButton.x, batButton.y);
}

bool RodidaziVediRemasteredSlotGameClass::HandleGameMouseDown(int32_t x, int32_t y) {
    // Returning false leaves a click outside the button unhandled here.
    if (!PointInRect(x, y, batButton)) return false;
    batsOn = batsOn ? 0 : 1;
    // Bats switched on start resting again, as when the machine opens.
    if (batsOn) SetUpAllBats();
    PlayButtonSound();
    return true;
}

// ----- The bonus games, by kind -----

void RodidaziVediRemasteredSlotGameClass::StartBonusGame() {
    bonusWin = 0;
    // The low bit picks the game: 0 is Find The Exit and 1 is Tina Escape.
    bonusKind = static_cast<int32_t>(RandomUInt32() & 1);
    if (bonusKind == FindTheExit)
        StartFindTheExit();
    else
        StartTinaEscape();
}

void RodidaziVediRemasteredSlotGameClass::UpdateBonusGame() {
    // The wild reel is checked first, so it takes over whatever bonusKind is left from an earlier
    // bonus.
    if (inGameBonusTriggered)
        UpdateWildReel();
    else if (bonusKind == FindTheExit)
        UpdateFindTheExit();
    else
        UpdateTinaEscape();
}

void RodidaziVediRemasteredSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered)
        DrawWildReelScreen();
    else if (bonusKind == FindTheExit)
        DrawFindTheExit();
    else
        DrawTinaEscape();
}

bool RodidaziVediRemasteredSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // The wild reel plays out by itself.
    if (inGameBonusTriggered) return false;
    if (bonusKind == FindTheExit) return HandleFindTheExitClick(x, y);
    return HandleTinaEscapeClick(x, y);
}

void RodidaziVediRemasteredSlotGameClass::StartBonusMusic(const char* file, uint32_t relayMs) {
    // Each call stops and replaces the previous music object, then loads, sets the relay point and
    // plays at the music volume. With sounds empty nothing happens.
    if (!sounds) return;
    if (sounds->bonusMusic) sounds->bonusMusic->Stop();
    sounds->bonusMusic.reset(new LoopingMusicClass);
    sounds->bonusMusic->Load(SoundPath(file));
    sounds->bonusMusic->SetRelayPoint(relayMs);
    sounds->bonusMusic->Play(MusicVolumePercent());
}

void RodidaziVediRemasteredSlotGameClass::PlayRandomDoorOpenSound() {
    // The mask gives 0 to 3, one index for each of the four door-open samples.
    const uint32_t number = RandomUInt32() & 3;
    if (sounds) PlaySound(sounds->doorOpen[number]);
}

void RodidaziVediRemasteredSlotGameClass::PlayRandomDoorClosingSound() {
    const uint32_t number = RandomUInt32() & 3;
    if (sounds) PlaySound(sounds->doorCloses[number]);
}

// Leaving mid-bonus pays the total found so far, with the doors already open but not yet added: the
// picked door once it stands open, and after an exit every door once all stand open. The wild reel
// reads the window anew, so the spin's first reading is never owed.
int64_t RodidaziVediRemasteredSlotGameClass::UnpaidFeatureWinnings() const {
    // chosen guards the doorValues index. Every state not listed, the wild reel's 27 and 28 among
    // them, owes 0. At ExitShown with bonusWin 200 and door values summing to 150, 350 is owed.
    const bool chosen = chosenDoor >= 0 && chosenDoor < DoorCount;
    switch (spinState) {
    case DoorPick:
    case DoorOpening:
    case DoorGameOver:
    case TinaDirections:
    case TinaPick:
    case TinaRunning:
    case TinaDoorOpening:
    case TinaCredits:
    case TinaCaught:
        return bonusWin;
    case DoorOpened:
    case ExitOthersOpening:
    case MonsterOthersOpening:
    case MonsterShown:
    case MonsterClosing:
        return int64_t{bonusWin} + (chosen ? doorValues[chosenDoor] : 0);
    case ExitShown:
    case ExitClosing: {
        int64_t shown = bonusWin;
        for (int32_t value : doorValues)
            shown += value;
        return shown;
    }
    default:
        return 0;
    }
}

void RodidaziVediRemasteredSlotGameClass::EndDoorGame() {
    // linesPlayed is clamped to 0..MaxPaylines, so lineSymbol is never read past MaxPaylines. Only
    // the first line showing the bonus symbol gets the award.
    for (int32_t line = 0; line < std::clamp(linesPlayed, 0, MaxPaylines); ++line)
        if (lineSymbol[line] == bonusSymbol) {
            lineWins[line] = bonusWin;
            break;
        }
    spinWin += bonusWin;
    lastWin += bonusWin;
    // Recorded while bonusKind and bonusWin still hold this game's result, before the bonus is
    // ended and the spin closed.
    RecordBonusStatistics();
    if (sounds && sounds->bonusMusic) sounds->bonusMusic->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}
