/*
 * Builds the Mirage machine on the shared five-reel engine: it names its pay table, strips, lines
 * and symbols, turns the shared reels-1-3-5 bonus reading into free spins, and loads its sounds
 * and a staged graphics plan. It has no bonus game. Beyond the reels, it runs a timed logo
 * sequence in DrawLogo and a crab that UpdateSounds walks across the screen now and then;
 * ResetCrab and InitGame set up the timers these share.
 */
#include "machines/Mirage/Mirage.h"
#include "machines/Mirage/MirageTables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Mirage;

namespace {

// The free-spin music hands over to its second copy this far into the track.
constexpr uint32_t FreeSpinMusicRelayMs = 50861;
// The period of the count-up loop sound, set in the constructor.
constexpr double CountUpLoopMs = 387.0;
constexpr Point LogoAt{402, 520};
constexpr uint32_t LogoStepMs = 100;
// Both the last Logo1 frame and the still logo are held this long.
constexpr uint32_t LogoHoldMs = 12000;
// The crab walks at one of these two heights, chosen by crabRow.
constexpr int32_t CrabRowY[2] = {327, 298};
// The crab's position and idle time advance only once at least 10 ms have passed since the last
// tick.
constexpr uint32_t CrabTickMs = 10;
constexpr uint32_t CrabFrameMs = 100;
// The first walk starts after 5 s idle; later ones wait 1 to 5 minutes.
constexpr uint32_t CrabFirstWalkMs = 5000;
constexpr uint32_t MinuteMs = 60000;

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

} // namespace

// Registers the game id and descriptor with the engine and sets the count-up loop's timing with
// the loop stopped.
MirageSlotGameClass::MirageSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, Mirage::Descriptor);
    countUpLoopPeriodMs = CountUpLoopMs;
    countUpLoopFadeMs = 100.0;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

MirageSlotGameClass::~MirageSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    MirageSlotGameClass::UnloadSounds();
    MirageSlotGameClass::UnloadGraphics();
}

const char* MirageSlotGameClass::GetTitle() {
    return "Doruve";
}

int32_t MirageSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 9;
    // The three pseudo-lines follow the nine paylines, 0 to 8, so each feature win has its own
    // entry in lineWins.
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    freeSpinLineIndex = 11;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    // One Bonus symbol stands for both triggers.
    freeSpinSymbol = Bonus;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    // The logo begins with the Logo1 sequence at its first frame.
    logoSequenceRunning = 1;
    logoSequenceEnded = 0;
    logoFrame = 0;
    logoStepTime = timeGetTime();
    ResetMirageState();
    ResetCrab();
    return lineCount;
}

int32_t MirageSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t MirageSlotGameClass::InitReelStrips() {
    // Any nonzero balance mode selects the dream-world strips; CheckBonusTrigger uses the same
    // test to choose the spin count.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    DrawMirageMask();
    return 0;
}

void MirageSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void MirageSlotGameClass::OnFreeSpinsEnded() {
    CallRestartAnimations();
}
void MirageSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus);
}
int32_t MirageSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}

// The machine has neither a bonus game nor an in-game bonus: nothing raises their triggers.
void MirageSlotGameClass::StartBonusGame() {}
void MirageSlotGameClass::DrawBonusGame() {
    EmptyFunction();
}
void MirageSlotGameClass::UpdateBonusGame() {
    EmptyFunction();
}
bool MirageSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    return IgnoreBonusClick(x, y);
}

void MirageSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Any nonzero index picks the second text.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex != 0 ? 1 : 0]);
}

// ----- Features -----

void MirageSlotGameClass::CheckBonusTrigger() {
    freeSpinsTriggered = 0;
    // The shared reels-1-3-5 reading raises the bonus flag; this machine's feature is its free spins.
    const int32_t bonusBefore = bonusTriggered;
    // The shared check runs with bonusTriggered cleared, and the old value is put back afterwards,
    // so only its result decides the free spins and the bonus flag keeps the value it had before.
    bonusTriggered = 0;
    CheckBonusTriggerOnReels135(Bonus);
    const bool triggered = bonusTriggered != 0;
    bonusTriggered = bonusBefore;
    if (!triggered) return;
    if (freeSpinsRunning) {
        // More spins at once; the count shown by the retrigger message is not money.
        freeSpinsLeft += FreeSpinsAdded;
        lineWins[bonusLineIndex] = FreeSpinsAdded;
        return;
    }
    freeSpinsTriggered = 1;
    freeSpinsLeft = balanceMode != 0 ? FreeSpinsDreamWorld : FreeSpinsRealWorld;
    DrawMirageMask();
}

void MirageSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // The forced stops replace reels 1, 3 and 5 after the normal choice; clearing forceFeature
    // limits the override to one spin.
    if (!forceFeature) return;
    // Every developer key forces the free spins: the Bonus on reels 1, 3 and 5.
    stopTargets[0] = ForcedTriggerStop;
    stopTargets[2] = ForcedTriggerStop;
    stopTargets[4] = ForcedTriggerStop;
    forceFeature = 0;
}

// ----- Sounds -----

void MirageSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    // Engine samples are opened only when they already exist; the machine's own samples below are
    // made when missing.
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "MReelStop1.mp3"},   {leverSample, "MLeverPull.mp3"},
        {spinMusicSample, "MStoryboard.mp3"}, {featureTriggerSample, "MBonus.mp3"},
        {extraSample, "MWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    MakeIfEmpty(freeSpinMusic)->Load(SoundPath("MFreeSpinMusic.mp3"));
    freeSpinMusic->SetRelayPoint(FreeSpinMusicRelayMs);
    OpenOwnStream(countUpLoopSample, "MCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "MStinger.wav");
    char name[64];
    // Files MBonusTrig1 to MBonusTrig3 fill the three anticipation samples.
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "MBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], name);
    }
    for (Owned<ZandorSample>& sample : mirageSamples)
        OpenOwnStream(sample, "MMirageWild.mp3");
}

void MirageSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    freeSpinMusic.reset();
    for (Owned<ZandorSample>& sample : mirageSamples)
        sample.reset();
}

void MirageSlotGameClass::SelectReelStopSound() {
    char path[96];
    // RandomUInt32() % 3 + 1 picks MReelStop1 to MReelStop3 for each stop.
    std::snprintf(path, sizeof path, "%sMReelStop%u.mp3", SoundFolder, RandomUInt32() % 3 + 1);
    if (reelStopSample) reelStopSample->OpenStream(path);
}

void MirageSlotGameClass::UpdateSounds() {
    // The crab is advanced, and while walking drawn, from here.
    UpdateCountUpLoop();
    UpdateCrab();
}

// ----- Graphics -----

namespace {
using Machine = MirageSlotGameClass;
// Each row pairs a progress value with a plan item or machine step; AnimationsStep appears at 30,
// 35 and 40, and (progress - 30) / 5 turns these into rows 0, 1 and 2 of AnimationLoadSteps.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(2)},
    {5, &Machine::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, &Machine::ReelFramesStep},
    {10, &Machine::freeSpinReelPlate, "ReelPlateFreeSpinsBDK.psd", false},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlay.psd", "LineBetOverlay.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, &Machine::AnimationsStep},
    {35, &Machine::AnimationsStep},
    {40, &Machine::AnimationsStep},
    {45, &Machine::FirstLogoStep},
    {45, Plan::Logo(LogoPattern, 2, false, LogoHoldMs)},
    {50, &Machine::MirageStep},
    {70, &Machine::CrabStep},
};
} // namespace

void MirageSlotGameClass::AllocateAnimationsStep(int32_t) {
    for (int i = 0; i < AnimationCount; ++i)
        symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
}

void MirageSlotGameClass::ReelFramesStep(int32_t) {
    MakeIfEmpty(reelFrames[0])->LoadFromFolder("Reel1.psd", true);
    MakeIfEmpty(reelFrames[1])->LoadFromFolder("Reel2.psd", true);
}

// The animations of steps 30 to 40, by the step's list of indices.
void MirageSlotGameClass::AnimationsStep(int32_t progress) {
    for (int index : AnimationLoadSteps[(progress - 30) / 5]) {
        // Negative entries leave a slot of the step's list unused.
        if (index < 0) continue;
        const std::string pattern = std::string(AnimationsFolder) + AnimationFiles[index].pattern;
        symbolAnimations[index].LoadFrames(pattern.c_str(), 0, true, AnimationFrameMs, 0, nullptr, false);
    }
}

// The Logo1 pictures the logo plays once before Logo2.
void MirageSlotGameClass::FirstLogoStep(int32_t) {
    logo1Pictures.AllocateFrames(Logo1Frames);
    const std::string pattern = std::string(LogoFolder) + Logo1Pattern;
    logo1Pictures.LoadFrames(pattern.c_str(), 0, false, LogoStepMs, 0, nullptr, false);
}

void MirageSlotGameClass::MirageStep(int32_t) {
    for (int i = 0; i < 2; ++i) {
        miragePictures[i].AllocateFrames(MirageFrames);
        const std::string pattern = std::string(AnimationsFolder) + MiragePatterns[i];
        miragePictures[i].LoadFrames(pattern.c_str(), 0, true, 0, 0, nullptr, false);
    }
}

void MirageSlotGameClass::CrabStep(int32_t) {
    crabPictures.AllocateFrames(CrabFrames);
    crabPictures.LoadFrames(CrabPattern, 0, true, CrabFrameMs, 0, nullptr, false);
}

void MirageSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void MirageSlotGameClass::UnloadGraphics() {
    // Frees what the plan made first, then what the machine's own steps made.
    UnloadPlannedGraphics();
    for (Owned<ZandorSurface>& frame : reelFrames)
        frame.reset();
    logo1Pictures.Free();
    for (FrameAnimation& pictures : miragePictures)
        pictures.Free();
    crabPictures.Free();
}

// ----- Drawing -----

bool MirageSlotGameClass::CanAnimateSymbol(int32_t symbol) {
    // The two drinks stay still on winning cells.
    return symbol != CoconutDrink && symbol != TropicalDrink;
}

FrameAnimation* MirageSlotGameClass::AnimationOf(int32_t symbol) {
    for (int i = 0; i < AnimationCount; ++i)
        if (AnimationFiles[i].symbol == symbol) return &symbolAnimations[i];
    return nullptr;
}

void MirageSlotGameClass::DrawReel(int32_t reel) {
    AnimatedCellsRule rule;
    // The cast lets the shared rule call this class's method through a base-class member pointer.
    rule.mayAnimate =
        static_cast<bool (FiveReelSlotGameClass::*)(int32_t)>(&MirageSlotGameClass::CanAnimateSymbol);
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

void MirageSlotGameClass::DrawReelFrame() {
    // Reel1 and Reel2 alternate across the reels at x 71, 200, 329, 458 and 587, 129 pixels apart.
    for (const int32_t x : {71, 329, 587})
        if (reelFrames[0]) reelFrames[0]->Draw(x, 4);
    for (const int32_t x : {200, 458})
        if (reelFrames[1]) reelFrames[1]->Draw(x, 4);
}

void MirageSlotGameClass::DrawWinningSymbols() {
    for (int i = 0; i < AnimationCount; ++i)
        symbolAnimations[i].UpdateHoldLast(AnimationFiles[i].holdMs);
    DrawWinCellAnimations([this](int32_t symbol) { return AnimationOf(symbol); });
}

void MirageSlotGameClass::DrawBonusTrigger() {
    // Fails to compile if slot 6 of AnimationFiles stops being the Bonus animation, which this
    // method indexes directly.
    static_assert(AnimationFiles[6].symbol == Bonus);
    FrameAnimation* bonus = &symbolAnimations[6];
    bonus->UpdateHoldLast(AnimationFiles[6].holdMs);
    DrawWinCellAnimations([bonus](int32_t symbol) { return symbol == Bonus ? bonus : nullptr; });
}

void MirageSlotGameClass::RestartAnimations() {
    ClearMirageCells();
    RestartAllSymbolAnimations(symbolAnimations);
}

void MirageSlotGameClass::DrawBonusGameWin() {
    // Only a retrigger fills the bonus pseudo-line: the spins it added.
    DrawFeatureWin(Bonus, bonusLineIndex, "", freeSpinsRunning ? "FREE SPINS ADDED: " : nullptr, false);
}

// Steps Logo1 one frame per update once more than 100 ms have passed, holds its last frame 12 s,
// shows the still logo 12 s, then starts again; free spins show logo frame 1 instead and leave the
// timers alone.
void MirageSlotGameClass::DrawLogo() {
    if (freeSpinsRunning) {
        logoAnimation.SetPosition(1);
        logoAnimation.DrawCurrentFrame(LogoAt.x, LogoAt.y);
        return;
    }
    const uint32_t now = timeGetTime();
    if (logoSequenceRunning) {
        if (!logoSequenceEnded) {
            if (now - logoStepTime > LogoStepMs) {
                logoStepTime = now;
                // Reaching the last frame sets ended on the following step, so the hold starts one
                // step after the last frame appears.
                if (logoFrame >= Logo1Frames - 1)
                    logoSequenceEnded = 1;
                else
                    ++logoFrame;
            }
        } else if (now - logoStepTime > LogoHoldMs) {
            logoSequenceRunning = 0;
            logoStepTime = now;
        }
    }
    if (logoSequenceRunning) {
        logo1Pictures.DrawFrame(LogoAt.x, LogoAt.y, logoFrame);
        return;
    }
    logoAnimation.DrawFrame(LogoAt.x, LogoAt.y, 0);
    if (now - logoStepTime > LogoHoldMs) {
        logoSequenceRunning = 1;
        logoSequenceEnded = 0;
        logoFrame = 0;
        logoStepTime = now;
    }
}

// ----- The crab -----

void MirageSlotGameClass::ResetCrab() {
    // Starts at x -60 heading right at speed 15, with the first walk due after 5 s.
    crabX = -60.0f;
    crabWalking = 0;
    crabDirection = 1;
    crabSpeed = 15;
    crabIdleMs = 0;
    crabIdleTargetMs = CrabFirstWalkMs;
    crabTickTime = crabFrameTime = timeGetTime();
    crabFrame = 0;
    crabRow = static_cast<int32_t>(RandomUInt32() & 1);
}

// While idle, adds elapsed time in ticks of at least 10 ms and starts walking once the total
// passes the target; while walking, moves and draws the crab and ends the walk a full picture
// width past either edge.
void MirageSlotGameClass::UpdateCrab() {
    const uint32_t now = timeGetTime();
    const uint32_t elapsed = now - crabTickTime;
    if (!crabWalking) {
        if (elapsed >= CrabTickMs) {
            crabIdleMs += elapsed;
            crabTickTime = now;
        }
        if (crabIdleMs > crabIdleTargetMs) {
            crabWalking = 1;
            crabFrame = 0;
            crabFrameTime = crabTickTime = now;
        }
        return;
    }
    if (elapsed >= CrabTickMs) {
        // Speed is in pixels per 100 ms: at 15, a 20 ms tick moves 3 pixels, 150 pixels a second.
        const float step = static_cast<float>(elapsed / 100.0 * crabSpeed);
        crabX += crabDirection == 1 ? step : -step;
        crabTickTime = now;
    }
    DrawCrab();
    const int32_t width = crabPictures.GetWidth();
    const int32_t x = static_cast<int32_t>(crabX);
    // The position is clamped to the edge and the direction flipped, so the next walk goes back
    // the other way.
    if (crabDirection == 1 && x >= 800 + width) {
        crabX = static_cast<float>(800 + width);
        crabDirection = 0;
    } else if (crabDirection == 0 && x <= -width) {
        crabX = static_cast<float>(-width);
        crabDirection = 1;
    } else {
        return;
    }
    // The walk is over: the next one comes one to five minutes later.
    crabWalking = 0;
    crabIdleMs = 0;
    // 1 to 5 minutes, 60000 to 300000 ms.
    crabIdleTargetMs = (RandomUInt32() % 5 + 1) * MinuteMs;
    crabTickTime = now;
}

void MirageSlotGameClass::DrawCrab() {
    const uint32_t now = timeGetTime();
    if (now - crabFrameTime > CrabFrameMs) {
        // Frames cycle modulo CrabFrames, stepping once more than 100 ms have passed.
        crabFrame = (crabFrame + 1) % CrabFrames;
        crabFrameTime = now;
    }
    crabPictures.DrawFrame(static_cast<int32_t>(crabX), CrabRowY[crabRow != 0 ? 1 : 0], crabFrame);
}
