#include "machines/VOzuZira/VOzuZira.h"
#include "machines/VOzuZira/VOzuZiraTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "media/Utilities.h"

using namespace VOzuZira;

namespace {

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

constexpr uint32_t MusicFadeMs = 1000;

} // namespace

VOzuZiraSlotGameClass::VOzuZiraSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, VOzuZira::Descriptor);
}

VOzuZiraSlotGameClass::~VOzuZiraSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    VOzuZiraSlotGameClass::UnloadSounds();
    VOzuZiraSlotGameClass::UnloadGraphics();
}

const char* VOzuZiraSlotGameClass::GetTitle() {
    return "V'Ozu Zira";
}

int32_t VOzuZiraSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    // The free-spin and in-game-bonus pseudo-lines change places against the usual order.
    freeSpinLineIndex = 22;
    inGameBonusLineIndex = 23;
    payTablePageCount = 4;
    bonusSymbol = Bonus;
    freeSpinSymbol = Bonus;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    reelPickUsed = 1;
    pickedReel = 0;
    return lineCount;
}

int32_t VOzuZiraSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t VOzuZiraSlotGameClass::InitReelStrips() {
    if (freeSpinsTriggered || freeSpinsRunning)
        CopyReelStrips(FreeSpinStrips);
    else
        CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void VOzuZiraSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void VOzuZiraSlotGameClass::SetFeatureStartDelay() {
    SetFeatureStartDelaySkipInGame();
}
void VOzuZiraSlotGameClass::DrawBonusGameWin() {
    DrawAdditionalSpinsBonusWin();
}
void VOzuZiraSlotGameClass::DrawInGameBonusWin() {
    DrawSpinsRemainingWin();
}
void VOzuZiraSlotGameClass::DrawReel(int32_t reel) {
    DrawReelWithoutWinningSymbols(reel);
}
int32_t VOzuZiraSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild12Bonus10(symbols, line);
}

// The machine never triggers a bonus game; the reel pick starts at once and draws nothing while it is
// pending.
void VOzuZiraSlotGameClass::StartBonusGame() {
    unusedBonusField = 0;
}
void VOzuZiraSlotGameClass::DrawInGameBonusTrigger() {}

void VOzuZiraSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Rules -----

void VOzuZiraSlotGameClass::CheckInGameBonusTrigger() {
    if (freeSpinsRunning && !reelPickUsed) inGameBonusTriggered = 1;
}

void VOzuZiraSlotGameClass::CheckBonusTrigger() {
    // During free spins judged only on the reels the pick (or its skip) leaves: the spin is evaluated
    // again then.
    AwardFreeSpinsOnSymbolCount(Bonus, 3, FreeSpinsAwarded, reelPickUsed != 0);
}

void VOzuZiraSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer key: stop 3 shows the Bonus on reels 1, 3 and 5, stop 6 rows of 5s, 9s and 2s; the
    // two take turns, and any other outcome keeps the drawn stops.
    if (forcedOutcome == 0)
        std::fill(std::begin(stopTargets), std::end(stopTargets), 3);
    else if (forcedOutcome == 1)
        std::fill(std::begin(stopTargets), std::end(stopTargets), 6);
    forceFeature = 0;
    forcedOutcome = forcedOutcome + 1 > 1 ? 0 : forcedOutcome + 1;
}

// ----- Sounds -----

void VOzuZiraSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "GDMReelStop.mp3"},    {leverSample, "GDMLeverPull.mp3"},
        {spinMusicSample, "GDMStoryboard.mp3"}, {featureTriggerSample, "GDMBonus.mp3"},
        {extraSample, "GDMWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    // One anticipation sound for each of reels 1, 3 and 5.
    for (int32_t step = 0; step < 3; ++step)
        OpenOwnStream(anticipationSamples[step], "GDMBonusTrig1.mp3");
    OpenOwnStream(freeSpinMusic, "GDMBonusMusic.mp3");
    OpenOwnStream(reelPickSample, "GDMBonusReelPick.mp3");
}

void VOzuZiraSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    freeSpinMusic.reset();
    reelPickSample.reset();
}

void VOzuZiraSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.minimumRuns = WinSoundMinimumRuns;
    options.wilds = SymbolsOf({Wild});
    PlayBestLineWinSound(WinSoundFiles, options);
}

void VOzuZiraSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus);
}

void VOzuZiraSlotGameClass::PlayFeatureTriggerSound() {
    // The reel pick comes without a sound. One empty sample serves every pick: the old one is freed
    // with whatever it had open, so a round of many picks leaves nothing behind.
    if (inGameBonusTriggered) {
        if (!featureTriggerSample || !featureTriggerSample->Path().empty())
            featureTriggerSample.reset(new ZandorSample);
        return;
    }
    if (featureTriggerSample) featureTriggerSample->OpenStream(SoundPath("GDMBonus.mp3"));
}

void VOzuZiraSlotGameClass::StartFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->FadeIn(MusicFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
}

void VOzuZiraSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->FadeOut(MusicFadeMs, MusicVolumePercent(), kFadeOutStop);
}

// ----- Graphics -----

namespace {
constexpr LoadRow<VOzuZiraSlotGameClass> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::ForgetWinBoxes()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(2)},
    {5, &VOzuZiraSlotGameClass::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, &VOzuZiraSlotGameClass::reelHighlightPicture, "ReelHighlight.psd", true},
    {10, Plan::PayTablePages()},
    // The twenty-line overlays shared by the machines, outside this machine's folder.
    {10, Plan::Folder(SlotGamesFolder)},
    {10, Plan::LineBetOverlays("TwentyLineBetOverlayL.psd", "TwentyLineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &VOzuZiraSlotGameClass::LoadAnimationsStep},
    {40, &VOzuZiraSlotGameClass::LoadAnimationsStep},
    {50, &VOzuZiraSlotGameClass::LoadAnimationsStep},
    {70, &VOzuZiraSlotGameClass::LoadAnimationsStep},
    {90, Plan::Logo(LogoPattern, 1, false, 12000)},
};
} // namespace

void VOzuZiraSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void VOzuZiraSlotGameClass::AllocateAnimationsStep(int32_t) {
    for (int i = 0; i < AnimationCount; ++i)
        symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
}

// The animations of the step keyed by `progress` (AnimationLoadSteps).
void VOzuZiraSlotGameClass::LoadAnimationsStep(int32_t progress) {
    const AnimationLoadStep* step =
        std::find_if(std::begin(AnimationLoadSteps), std::end(AnimationLoadSteps),
                     [progress](const AnimationLoadStep& s) { return s.key == progress; });
    for (int i = step->first; i < step->first + step->count; ++i) {
        const AnimationFile& file = AnimationFiles[i];
        // Played through once, then the last picture held for the extra steps.
        int sequence[MaxSequenceLength];
        const int length = file.held > 0 ? std::min(file.frames + file.held, MaxSequenceLength) : 0;
        for (int k = 0; k < length; ++k)
            sequence[k] = std::min(k, file.frames - 1);
        const std::string pattern = std::string(AnimationsFolder) + file.pattern;
        symbolAnimations[i].LoadFrames(pattern.c_str(), 0, false, file.frameMs, length,
                                       length > 0 ? sequence : nullptr, false);
    }
}

void VOzuZiraSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
}

// ----- Drawing -----

FrameAnimation* VOzuZiraSlotGameClass::AnimationOf(int32_t symbol) {
    // The idle wild comes last and is never a win's animation.
    for (int i = 0; i < NoWildAnimation; ++i)
        if (AnimationFiles[i].symbol == symbol) return &symbolAnimations[i];
    return nullptr;
}

void VOzuZiraSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
    reelPickUsed = 0;
    pickedReel = -1;
}

void VOzuZiraSlotGameClass::DrawWinningSymbols() {
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    DrawWinCellAnimations([this](int32_t symbol) { return AnimationOf(symbol); });
    // A wild outside the win keeps its idle animation going.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (winCells[reel][row] || reelWindow[reel][row] != Wild) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            symbolAnimations[NoWildAnimation].DrawCurrentFrame(cell.x, cell.y);
        }
}

void VOzuZiraSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(symbolAnimations[BonusAnimation], Bonus);
}
