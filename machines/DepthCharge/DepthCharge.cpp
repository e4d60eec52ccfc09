/*
 * Builds one five-reel slot machine on top of the shared slot engine. It sets the line layout and
 * special symbols, loads the pay table and reel strips (with per-stop changes in balance mode),
 * and adds wild cells and a red-charge in-game trigger to win evaluation. Sounds and graphics are
 * loaded by dedicated methods and released by matching unload methods; the graphics follow a
 * progress-numbered plan. During drawing, the methods read the winCells, wildCell and reelWindow
 * state left by evaluation, and a submarine crosses the reel plate on its own timer.
 * RestartAnimations and InitGame both clear the wild, hidden-charge and sonar state, so each spin
 * starts with none of it set.
 */
#include "machines/DepthCharge/DepthCharge.h"
#include "machines/DepthCharge/DepthChargeTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <span>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "engine/NumberedPictures.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace DepthCharge;

namespace {

// The name is appended to SoundFolder as is, with no separator added between them.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a new stream sample on a file of the machine's sound folder.
void OpenSample(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// True when the symbol shows in any of the reel's RowCount visible rows.
bool ReelShows(const int32_t (&reel)[RowCount], int32_t symbol) {
    return std::find(std::begin(reel), std::end(reel), symbol) != std::end(reel);
}

constexpr uint32_t PassingSubCrossingMs = 30000;
constexpr float PassingSubStartX = -530.0f;
constexpr float PassingSubEndX = 800.0f;
constexpr int32_t PassingSubLeftColumn = 47;
constexpr int32_t PassingSubRightColumn = 753;
// Left of this the picture's visible part would be empty.
constexpr int32_t PassingSubHiddenLeft = -484;
// From here on the picture no longer fits left of the right column.
constexpr int32_t PassingSubWholeUntil = 225;

} // namespace

DepthChargeSlotGameClass::DepthChargeSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The bonus layout is constant data and every bonus record starts defined, so nothing of the
    // bonus game can be read before StartBonusGame sets it up.
    InitMachine(MachineGameId, DepthCharge::Descriptor);
}

DepthChargeSlotGameClass::~DepthChargeSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only for its statistics
    // loaded nothing. Both unloads are safe either way.
    DepthChargeSlotGameClass::UnloadSounds();
    DepthChargeSlotGameClass::UnloadGraphics();
}

const char* DepthChargeSlotGameClass::GetTitle() {
    return "Ridid Odidir";
}

int32_t DepthChargeSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Nine paylines; the scatter, bonus and in-game bonus evaluations take the three line indices
    // after them, 9, 10 and 11.
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    inGameBonusLineIndex = 11;
    payTablePageCount = 4;
    bonusSymbol = Bonus;
    inGameBonusSymbol = RedCharge;
    scatterSymbol = Scatter;
    passingSub = 0;
    passingSubX = PassingSubStartX;
    passingSubY = 56.0f;
    passingSubTime = timeGetTime();
    // The first pass waits 5000 to 10000 ms: RandomUInt32() % 6 gives 0 to 5, so for example 3
    // gives 8000.
    passingSubWait = (RandomUInt32() % 6) * 1000 + 5000;
    anticipationCounter = 0;
    std::fill(std::begin(hiddenCharge), std::end(hiddenCharge), 0);
    std::fill(std::begin(wildCell), std::end(wildCell), 0);
    sonarFinished = 0;
    return lineCount;
}

int32_t DepthChargeSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DepthChargeSlotGameClass::InitReelStrips() {
    // Each balance-mode change replaces a single stop, and its reel number counts from 1, so a
    // change for reel 3 writes reelStrips[2].
    CopyReelStrips(BaseStrips);
    if (balanceMode != 0)
        for (const StripChange& change : DreamWorldChanges)
            reelStrips[change.reel - 1][change.position] = change.dreamWorld;
    return 0;
}

void DepthChargeSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void DepthChargeSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerAnywhere();
}
void DepthChargeSlotGameClass::RecordBonusStatistics() {
    // The total is widened to int64_t before the multiplication, so multiplying by the
    // denomination is done in 64 bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusTotal} * denomination);
}

void DepthChargeSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Any nonzero index selects the second text; with the "%s" format, snprintf cuts the text to
    // fit size and still ends it with a terminator.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

// ----- Wins and triggers -----

int32_t DepthChargeSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    // The flags are stored flat as reel * RowCount + row; if RowCount were 3, reel 2 row 1 would
    // be flag 7. A flagged cell counts as Wild for line evaluation only.
    if (wildCell[reel * RowCount + row]) return Wild;
    return FiveReelSlotGameClass::LineCellSymbol(reel, row);
}

int32_t DepthChargeSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}

void DepthChargeSlotGameClass::CheckInGameBonusTrigger() {
    // The evaluation that follows a sonar must not start another.
    if (sonarFinished) return;
    // The sonar needs a RedCharge anywhere in the first reel's window and anywhere in the last
    // reel's window.
    if (!ReelShows(reelWindow[0], RedCharge) || !ReelShows(reelWindow[ReelCount - 1], RedCharge)) return;
    inGameBonusTriggered = 1;
    // Every RedCharge cell on those two reels is marked as winning, so it is drawn as part of the
    // trigger.
    for (const int32_t reel : {0, ReelCount - 1})
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == RedCharge) winCells[reel][row] = 1;
}

void DepthChargeSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // Forced stops apply only to the single spin for which forceFeature is set; the flag is
    // cleared at the end.
    if (!forceFeature) return;
    // A negative forced stop keeps that reel's random stop. An index out of range skips the whole
    // override, but the index still advances below.
    if (forcedOutcome >= 0 && forcedOutcome < ForcedOutcomeCount)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (ForcedStops[forcedOutcome][reel] >= 0) stopTargets[reel] = ForcedStops[forcedOutcome][reel];
    ++forcedOutcome;
    // The index cycles through the outcomes: with a count of 4, after outcome 3 it becomes 4 and
    // wraps back to 0.
    if (forcedOutcome > ForcedOutcomeCount - 1) forcedOutcome = 0;
    forceFeature = 0;
}

// ----- Sounds -----

void DepthChargeSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!symbols) return;
    auto shows = [symbols](int32_t symbol) {
        // Only the first three entries of symbols are checked.
        return symbols[0] == symbol || symbols[1] == symbol || symbols[2] == symbol;
    };
    bool playBonus = shows(Bonus);
    // At reel 3 with no earlier bonus cue, the method returns before anything plays, including the
    // red-charge checks.
    if (playBonus && reel == 3 && anticipationCounter < 1) return;
    // At reel 4 with fewer than two earlier cues, only the bonus cue is dropped; the red-charge
    // checks below still run.
    if (playBonus && reel == 4 && anticipationCounter < 2) playBonus = false;
    if (playBonus && anticipationCounter >= 0 && anticipationCounter < ReelCount) {
        // The counter picks the next rising cue and is kept below ReelCount, the number of
        // anticipation samples.
        PlayOnceIfAudible(anticipationSamples[anticipationCounter], EffectsVolumePercent());
        ++anticipationCounter;
    }
    if (reel == 0 && shows(RedCharge)) PlayOnceIfAudible(sonarTriggerSamples[0], EffectsVolumePercent());
    // The second sonar sound needs a red charge both in reel 0's window and in the stopping last
    // reel, the same pair CheckInGameBonusTrigger tests.
    if (reel == ReelCount - 1 && ReelShows(reelWindow[0], RedCharge) && shows(RedCharge))
        PlayOnceIfAudible(sonarTriggerSamples[1], EffectsVolumePercent());
}

void DepthChargeSlotGameClass::SelectReelStopSound() {
    char name[96];
    // Picks one of five stop files, numbered 1 to 5; the formatted name is opened directly,
    // without SoundPath.
    std::snprintf(name, sizeof name, ReelStopPattern, static_cast<int>(RandomUInt32() % 5 + 1));
    MakeIfEmpty(reelStopSample)->OpenStream(name);
}

void DepthChargeSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    // The machine leaves wildSymbol unset: its Wild is named here, so that its own win sound clears
    // the wild-win byte instead of playing the Wild sample a second time.
    options.wilds = SymbolsOf({Wild});
    // Only SpeakerPhone gets its own file, one of four chosen by (random & 3) + 1. The name is
    // written into the member speakerFile, so the returned pointer stays valid after the lambda
    // returns; every other symbol gets nullptr.
    options.winFile = [this](int32_t symbol) -> const char* {
        if (symbol != SpeakerPhone) return nullptr;
        std::snprintf(speakerFile, sizeof speakerFile, SpeakerPattern,
                      static_cast<int>((RandomUInt32() & 3) + 1));
        return speakerFile;
    };
    PlayBestLineWinSound(WinSoundFiles, options);
}

void DepthChargeSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "DCReelStop1.mp3"},   {leverSample, "DCLeverPull.mp3"},
        {spinMusicSample, "DCStoryboard.mp3"}, {featureTriggerSample, "DCBonus.mp3"},
        {extraSample, "DCWild.mp3"},
    };
    // The standard loader may leave some of these samples absent, and those are skipped rather
    // than created.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[64];
    // One anticipation cue per reel, numbered from 1; PlayAnticipationSound plays them in order.
    for (int i = 0; i < ReelCount; ++i) {
        std::snprintf(name, sizeof name, "DCBonusTrigs%d.mp3", i + 1);
        OpenSample(anticipationSamples[i], name);
    }
    MakeIfEmpty(bonusMusic)->Load(BonusMusicFile);
    bonusMusic->SetRelayPoint(BonusMusicRelayMs);
    MakeIfEmpty(sonarMusic)->Load(SonarMusicFile);
    sonarMusic->SetRelayPoint(SonarMusicRelayMs);
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "BonusGame\\DCChargeSplash%d.mp3", i + 1);
        OpenSample(splashSamples[i], name);
    }
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "BonusGame\\DCExplosion%d.mp3", i + 1);
        OpenSample(explosionSamples[i], name);
        std::snprintf(name, sizeof name, "BonusGame\\DCCredits%d.mp3", i + 1);
        OpenSample(creditsSamples[i], name);
        std::snprintf(name, sizeof name, "BonusGame\\DCMultiplier%d.mp3", i + 1);
        OpenSample(multiplierSamples[i], name);
    }
    OpenSample(subSinkSample, "BonusGame\\DCSubSink.mp3");
    OpenSample(sonarTriggerSamples[0], "DCInGameBonusTrig.mp3");
    OpenSample(sonarTriggerSamples[1], "DCInGameBonusTrig2.mp3");
    OpenSample(underwaterLoop, "DCUnderwaterLoop.wav");
    OpenSample(launchSamples[0], "BonusGame\\DCLaunchCharge1.mp3");
    OpenSample(launchSamples[1], "BonusGame\\DCLaunchCharge2.mp3");
    OpenSample(subPassSample, "DCSubPass.mp3");
}

// Frees the machine's own samples after the standard ones.
void DepthChargeSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    bonusMusic.reset();
    sonarMusic.reset();
    for (Owned<ZandorSample>& sample : splashSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : explosionSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : creditsSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : multiplierSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : sonarTriggerSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : launchSamples)
        sample.reset();
    subSinkSample.reset();
    underwaterLoop.reset();
    subPassSample.reset();
}

// ----- Graphics -----

namespace {
using Machine = DepthChargeSlotGameClass;
// The background alone has no alpha.
constexpr bool BonusPictureAlphas[] = {false, true, true, true, true, true, true,
                                       true,  true, true, true, true, true};
// Keeps each picture paired with its alpha flag, and keeps the background at index 0, where the
// first flag (no alpha) applies.
static_assert(std::size(BonusPictureAlphas) == std::size(BonusPictureFiles));
static_assert(BonusBackground == 0);

// Pictures numbered from `first` by a printf pattern, one per picture, with alpha.
void LoadNumbered(std::span<Owned<ZandorSurface>> pictures, const char* pattern, int first) {
    LoadNumberedPictures(pictures, pattern, first, true);
}

// The first number in each row is the load progress. For AnimationsStep and LoadExplosionStep it
// also picks what is loaded: rows 30, 35 and 40 select animation groups 0 to 2, and rows 85, 90
// and 95 select explosion sizes 0 to 2, so changing these numbers changes what those rows load.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, &Machine::AllocateAnimationsStep},
    {5, Plan::AllocateLogo(LogoFrames)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("BaseGame\\ReelPlateBDK.psd")},
    {10, &Machine::reelsFrame, "BaseGame\\ReelsOverlay.psd", true},
    {10, &Machine::passingSubPicture, "BaseGame\\ReelsSubmarine.psd", true},
    {10, &Machine::PayTableScreensStep},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, &Machine::AnimationsStep},
    {35, &Machine::AnimationsStep},
    {40, &Machine::AnimationsStep},
    {45, Plan::Logo(LogoPattern, 0, false, LogoFrameMs)},
    {50, &Machine::LoadBonusFontsStep},
    {55, Plan::Folder(WildRevealFolder)},
    {55, &Machine::LoadWildRevealStep},
    {60, Plan::Nothing()},
    {65, Plan::Folder(BonusFolder)},
    LoadRow<Machine>::Each<&Machine::bonusPictures>(65, BonusPictureFiles, BonusPictureAlphas),
    {70, &Machine::LoadShipsStep},
    {75, &Machine::LoadSubStep},
    {80, &Machine::LoadChainStep},
    {85, &Machine::LoadExplosionStep},
    {90, &Machine::LoadExplosionStep},
    {95, &Machine::LoadExplosionStep},
    {95, &Machine::LoadSplashStep},
    {95, &Machine::pickShipPicture, "PickBattleship.psd", true},
};
} // namespace

// No win-box pictures kept from before; the animations' empty frames.
void DepthChargeSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Each animation gets as many empty frames as its AnimationFiles entry names; the later
    // AnimationsStep rows fill them.
    for (Owned<ZandorSurface>& frame : winBoxFrames)
        frame.reset();
    for (int i = 0; i < AnimationCount; ++i)
        symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
}

// The pay-table pages are called screens here.
void DepthChargeSlotGameClass::PayTableScreensStep(int32_t) {
    char name[40];
    // Loads Screen1 to ScreenN for the payTablePageCount pages (4 after InitGame). The page
    // surfaces are used without being created here, so they must exist before this step runs.
    for (int32_t page = 0; page < payTablePageCount; ++page) {
        std::snprintf(name, sizeof name, "Payglass\\Screen%d.psd", page + 1);
        payTablePages[page]->LoadFromFolder(name, false);
    }
}

void DepthChargeSlotGameClass::AnimationsStep(int32_t progress) {
    // Progress 35 gives (35 - 30) / 5 = 1, the second group, which loads the animations step.first
    // to step.first + step.count - 1.
    const AnimationLoadStep& step = AnimationLoadSteps[(progress - 30) / 5];
    for (int i = step.first; i < step.first + step.count; ++i) {
        const std::string pattern = std::string(AnimationsFolder) + AnimationFiles[i].pattern;
        symbolAnimations[i].LoadFrames(pattern.c_str(), 0, true, AnimationFrameMs, 0, nullptr, false);
    }
}

// The base game's plan up to 50, the bonus's after.
void DepthChargeSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void DepthChargeSlotGameClass::LoadBonusFontsStep(int32_t) {
    const std::string folder = BonusFolder;
    // Both large fonts use 36x50 glyphs with BigDigitWidths; the small one uses 18x25 glyphs with
    // SmallDigitWidths. Each holds ten glyphs starting at '0'.
    MakeIfEmpty(bonusFont)->Init(36, 50, folder + "BonusFont.psd", 10, BigDigitWidths, 10, '0');
    MakeIfEmpty(bonusFontGray)->Init(36, 50, folder + "BonusFontGray.psd", 10, BigDigitWidths, 10, '0');
    MakeIfEmpty(bonusFontSmall)->Init(18, 25, folder + "BonusFont18x25.psd", 10, SmallDigitWidths, 10, '0');
}

void DepthChargeSlotGameClass::LoadWildRevealStep(int32_t) {
    // The frames are numbered with two digits from 00.
    LoadNumbered(wildReveal, "WildOverlay.%02d.psd", 0);
}

void DepthChargeSlotGameClass::LoadShipsStep(int32_t) {
    char name[128];
    // Each ship has a plain picture and a second "MO" picture; both are numbered from 1.
    for (int i = 0; i < ShipCount; ++i) {
        std::snprintf(name, sizeof name, "Battleships\\Battleship%d.psd", i + 1);
        MakeIfEmpty(shipPictures[i])->LoadFromFolder(name, true);
        std::snprintf(name, sizeof name, "Battleships\\Battleship%dMO.psd", i + 1);
        MakeIfEmpty(shipOverPictures[i])->LoadFromFolder(name, true);
    }
}

void DepthChargeSlotGameClass::LoadSubStep(int32_t) {
    LoadNumbered(subFrames, "DownSubAnim\\DownSub.%02d.psd", 0);
}

void DepthChargeSlotGameClass::LoadChainStep(int32_t) {
    LoadNumbered(chainFrames, "DroppingChainAnim\\DroppingChain.%02d.psd", 0);
}

// One explosion size a step, 85 to 95.
void DepthChargeSlotGameClass::LoadExplosionStep(int32_t progress) {
    char name[128];
    // Progress 90 gives size 1, which loads the Explosion2 folder into explosionFrames[1].
    const int size = (progress - 85) / 5;
    for (int i = 0; i < ExplosionFrames; ++i) {
        std::snprintf(name, sizeof name, "MineExplosions\\Explosion%d\\Explosion.%02d.psd", size + 1, i);
        MakeIfEmpty(explosionFrames[size][i])->LoadFromFolder(name, true);
    }
}

void DepthChargeSlotGameClass::LoadSplashStep(int32_t) {
    LoadNumbered(splashFrames, "SplashAnim\\ChargeSplash.%02d.psd", 0);
}

void DepthChargeSlotGameClass::UnloadGraphics() {
    // The plan's rows free what they loaded, the bonus steps' pictures follow, and the wild-reveal
    // frames, loaded by their own step, are freed last.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    for (Owned<ZandorSurface>& frame : wildReveal)
        frame.reset();
}

// What the bonus's own steps made; the plan's rows free the rest.
void DepthChargeSlotGameClass::UnloadBonusGraphics() {
    bonusFont.reset();
    bonusFontGray.reset();
    bonusFontSmall.reset();
    for (int i = 0; i < ShipCount; ++i) {
        shipPictures[i].reset();
        shipOverPictures[i].reset();
    }
    for (Owned<ZandorSurface>& frame : subFrames)
        frame.reset();
    for (Owned<ZandorSurface>& frame : chainFrames)
        frame.reset();
    for (auto& series : explosionFrames)
        for (Owned<ZandorSurface>& frame : series)
            frame.reset();
    for (Owned<ZandorSurface>& frame : splashFrames)
        frame.reset();
}

// ----- Drawing the machine -----

FrameAnimation* DepthChargeSlotGameClass::AnimationOf(int32_t symbol) {
    // Linear search that returns the first entry for the symbol, or nullptr if the symbol has no
    // animation.
    for (int i = 0; i < AnimationCount; ++i)
        if (AnimationFiles[i].symbol == symbol) return &symbolAnimations[i];
    return nullptr;
}

bool DepthChargeSlotGameClass::HasWinAnimation(int32_t symbol) {
    // TorpedoTube and RedCharge have no win animation; every other symbol has one.
    return symbol != TorpedoTube && symbol != RedCharge;
}

void DepthChargeSlotGameClass::DrawReel(int32_t reel) {
    AnimatedCellsRule rule;
    // The rule holds a base-class member pointer, so this class's function is converted to that
    // type for the base to call on this object.
    rule.mayAnimate =
        static_cast<bool (FiveReelSlotGameClass::*)(int32_t)>(&DepthChargeSlotGameClass::HasWinAnimation);
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

void DepthChargeSlotGameClass::RestartAnimations() {
    // Same reset as InitGame, so wild cells, hidden charges and the sonar guard from the last spin
    // do not carry over.
    std::fill(std::begin(hiddenCharge), std::end(hiddenCharge), 0);
    std::fill(std::begin(wildCell), std::end(wildCell), 0);
    sonarFinished = 0;
    RestartAllSymbolAnimations(symbolAnimations);
}

void DepthChargeSlotGameClass::DrawWildReveal(int32_t cell, int32_t frame) {
    // Out-of-range cells or frames, and frames that were not loaded, are ignored.
    if (cell < 0 || cell >= ReelCount * RowCount || frame < 0 || frame >= WildRevealFrames) return;
    if (!wildReveal[frame]) return;
    const Point corner = cellPositions[cell];
    // Drawn at the cell's corner plus ExplosionOffset, the same offset the bonus trigger uses.
    wildReveal[frame]->Draw(corner.x + ExplosionOffset.x, corner.y + ExplosionOffset.y);
}

void DepthChargeSlotGameClass::DrawWinningSymbols() {
    // Each animation's clock advances once per draw according to its motion kind, so every cell
    // showing that symbol draws the same frame.
    for (int i = 0; i < AnimationCount; ++i) {
        const AnimationFile& file = AnimationFiles[i];
        switch (file.motion) {
        case Motion::HoldLast:
            symbolAnimations[i].UpdateHoldLast(file.holdLastMs);
            break;
        case Motion::HoldEnds:
            symbolAnimations[i].UpdateHoldEnds(file.holdLastMs, file.holdFirstMs);
            break;
        case Motion::PingPong:
            symbolAnimations[i].UpdatePingPong(file.holdLastMs, file.holdFirstMs);
            break;
        }
    }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            // Every AnimationFiles entry for the symbol is drawn, each at its own offset, so a
            // symbol with several entries layers them.
            for (int i = 0; i < AnimationCount; ++i) {
                if (AnimationFiles[i].symbol != symbol) continue;
                const Point cell = cellPositions[reel * RowCount + row];
                symbolAnimations[i].DrawCurrentFrame(cell.x + AnimationFiles[i].offset.x,
                                                     cell.y + AnimationFiles[i].offset.y);
            }
        }
    // Wild cells are covered with the last reveal frame, so the reveal stays shown as finished.
    for (int32_t cell = 0; cell < ReelCount * RowCount; ++cell)
        if (wildCell[cell]) DrawWildReveal(cell, WildRevealFrames - 1);
}

void DepthChargeSlotGameClass::DrawBonusTrigger() {
    FrameAnimation* animation = AnimationOf(Bonus);
    if (!animation) return;
    // Only winning cells that show Bonus are drawn, all from the one shared frame.
    animation->UpdateHoldEnds(BonusTriggerHoldLastMs, BonusTriggerHoldFirstMs);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == Bonus) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation->DrawCurrentFrame(cell.x + ExplosionOffset.x, cell.y + ExplosionOffset.y);
            }
}

void DepthChargeSlotGameClass::DrawReelPlateOverlay() {
    const uint32_t now = timeGetTime();
    if (!passingSub) {
        // Unsigned subtraction keeps the elapsed time correct even when the clock wraps.
        if (now - passingSubTime <= passingSubWait) return;
        passingSub = 1;
        passingSubX = PassingSubStartX;
        passingSubY = 56.0f;
        passingSubTime = now;
        // The next wait is ((random & 7) + 5) * 2000, so 10000 to 24000 ms; for example, 3 gives
        // 16000.
        passingSubWait = ((RandomUInt32() & 7) + 5) * 2000;
        PlayOnceIfAudible(subPassSample, EffectsVolumePercent());
    }
    // Position is linear in elapsed time: 15000 ms into a pass gives -530 + 1330 * 0.5 = 135.
    passingSubX = PassingSubStartX + (PassingSubEndX - PassingSubStartX) *
                                         static_cast<float>(now - passingSubTime) / PassingSubCrossingMs;
    const int32_t x = static_cast<int32_t>(passingSubX);
    if (x >= static_cast<int32_t>(PassingSubEndX)) {
        // The wait for the next pass counts from the end of this one.
        passingSub = 0;
        passingSubTime = now;
        return;
    }
    ZandorSurface* picture = passingSubPicture;
    if (!picture) return;
    const int32_t y = static_cast<int32_t>(passingSubY);
    // The submarine shows only between the reel plate's side columns.
    if (x <= PassingSubHiddenLeft || x > PassingSubRightColumn) return;
    if (x < PassingSubLeftColumn) {
        // Left clip: at x = 0, drawing starts 47 pixels into the picture, placed at column 47.
        const Rect part{PassingSubLeftColumn - x, 0, picture->Width(), picture->Height()};
        picture->DrawPart(PassingSubLeftColumn, y, &part);
    } else if (x < PassingSubWholeUntil) {
        picture->Draw(x, y);
    } else {
        // Right clip: the width is 754 - x, so at x = 500 the first 254 pixels are drawn.
        const Rect part{0, 0, PassingSubRightColumn + 1 - x, picture->Height()};
        picture->DrawPart(x, y, &part);
    }
}

void DepthChargeSlotGameClass::DrawReelFrame() {
    // Skipped while the overlay picture is not loaded.
    if (reelsFrame) reelsFrame->Draw(ReelFramePosition.x, ReelFramePosition.y);
}

void DepthChargeSlotGameClass::DrawLogo() {
    logoAnimation.UpdateHoldLast(LogoHoldMs);
    logoAnimation.DrawCurrentFrame(LogoPosition.x, LogoPosition.y);
}
