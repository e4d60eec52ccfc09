/*
 * Runs "The Works Of Vell" on top of FiveReelSlotGameClass: it sets the line layout, pay table and
 * strips, reads lines with heart-wild cells as Wild, picks a raven or pit bonus, loads sounds and
 * graphics, fades the reels in, and draws win animations and heart overlays. CheckBonusTrigger
 * stores bonusKind, and later steps read it: the trigger sound, the bonus-symbol animation, the
 * statistics group and the routing of bonus start, update, draw and click to the pit or raven
 * handlers. inGameBonusTriggered, set by CheckInGameBonusTrigger, takes precedence over bonusKind
 * wherever both are tested. The reel fade is a small state machine shared by the constructor,
 * StartReelFadeStep, DrawReelFrame and ReelAlpha.
 */
#include "machines/Vell/Vell.h"
#include "machines/Vell/VellTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <span>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "engine/NumberedPictures.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Vell;

namespace {

// Joins the folder and the name with no separator, so names are relative to SoundFolder and may
// carry a subfolder, as in "RavenBonus\\WPSquawk.mp3".
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// The Wild stands in for symbols 1 to 8: Scatters and bonus symbols end every run and a Scatter run
// pays nothing on a line.
constexpr PaylineRule LineRule = StandardWildRule(12, SymbolsOf({9, 10}), SymbolsOf({9}));

// Four rows per group: count, average, largest and total. The raven rows go with feature group A
// and the pit rows with group B, both here and in RecordBonusStatistics.
constexpr const char* RavenLabels[4] = {"Number of Raven Bonus Rounds:", "Average Raven Bonus Win:",
                                        "Largest Raven Bonus Win:", "Total Raven Bonus Winnings:"};
constexpr const char* PitLabels[4] = {"Number of Pit Bonus Rounds:", "Average Pit Bonus Win:",
                                      "Largest Pit Bonus Win:", "Total Pit Bonus Winnings:"};

// The reels wait this long after loading (and while the money box is open), then fade in.
constexpr uint32_t ReelWaitMs = 2000;
// During the fade, alpha is the elapsed time divided by this step, capped at 255, so the fade is
// full after 2550 ms.
constexpr uint32_t ReelFadeStepMs = 10;

} // namespace

// The reels start hidden and not fading, and the wait is timed from construction until
// StartReelFadeStep restarts it at the end of loading.
VellSlotGameClass::VellSlotGameClass(BDKClient* client, int unused) : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, Vell::Descriptor);
    reelsFadingIn = 0;
    reelsShown = 0;
    reelFadeStart = timeGetTime();
    countUpLoopPeriodMs = 500.0;
    countUpLoopFadeMs = 100.0;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

VellSlotGameClass::~VellSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    VellSlotGameClass::UnloadSounds();
    VellSlotGameClass::UnloadGraphics();
}

const char* VellSlotGameClass::GetTitle() {
    return "The Works Of Vell";
}

// The base is initialised first so that these values replace its defaults. The scatter and bonus
// pseudo-lines sit at indices 15 and 16, just past the 15 real lines. Heart-wild state and both
// forcing flags are cleared, so no wild cell or forced bonus carries over.
int32_t VellSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 15;
    scatterLineIndex = 15;
    bonusLineIndex = 16;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = Bonus;
    inGameBonusSymbol = Heart;
    wildSymbol = Wild;
    ResetAnticipationCounter();
    std::fill(std::begin(heartWild), std::end(heartWild), 0);
    std::fill(std::begin(heartOverlayFrame), std::end(heartOverlayFrame), 0);
    forcePitBonus = 0;
    forceRavenBonus = 0;
    return lineCount;
}

int32_t VellSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t VellSlotGameClass::InitReelStrips() {
    // Any nonzero balanceMode picks the dream-world strips; zero picks the real-world ones.
    CopyReelStrips(balanceMode != 0 ? DreamWorld.strips : RealWorldStrips);
    return 0;
}

void VellSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // Stamps this machine's id once the base has reset the session figures.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void VellSlotGameClass::UpdateSounds() {
    // The spider webs are drawn on every sound update, after the count-up loop is serviced.
    UpdateCountUpLoop();
    DrawSpiderWebs();
}

void VellSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Only two texts can be shown: index 0 gives the first and any other index the second, so 3
    // gives MarqueeTexts[1]. snprintf truncates to size, and a null or empty buffer is left
    // untouched.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex != 0 ? 1 : 0]);
}

void VellSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, RavenLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, PitLabels);
}

void VellSlotGameClass::RecordBonusStatistics() {
    // The win is multiplied by the denomination in 64 bits so the product cannot overflow int32.
    // Any kind other than PitBonus counts as raven.
    RecordFeatureRound(bonusKind == PitBonus ? StatisticsWord::FeatureGroupB : StatisticsWord::FeatureGroupA,
                       int64_t{bonusWin} * denomination);
}

// ----- Wins and triggers -----

int32_t VellSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    // A cell turned wild by the heart reads as Wild for line evaluation. With RowCount rows per
    // reel, reel r and row w is flat index r * RowCount + w. Out-of-range positions fall through
    // to the base lookup.
    if (reel >= 0 && reel < ReelCount && row >= 0 && row < RowCount && heartWild[reel * RowCount + row])
        return Wild;
    return FiveReelSlotGameClass::LineCellSymbol(reel, row);
}

int32_t VellSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // Uses this file's rule: wild 12 stands in for symbols 1 to 8, symbols 9 and 10 end runs, and
    // a run of 9 pays nothing. Bonus is the symbol read for the bonus line.
    return EvaluatePaylineOrBonusLine(symbols, line, LineRule, Bonus);
}

// Only the last reel is searched for a heart. The first heart found from the top is marked as a
// win cell and the search stops, so at most one cell is marked.
void VellSlotGameClass::CheckInGameBonusTrigger() {
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[ReelCount - 1][row] == Heart) {
            inGameBonusTriggered = 1;
            winCells[ReelCount - 1][row] = 1;
            return;
        }
}

// Does nothing unless bonusTriggered is already set. The kind comes from the lowest random bit,
// and a forced pit is checked before a forced raven, each flag being cleared when used.
void VellSlotGameClass::CheckBonusTrigger() {
    if (!bonusTriggered) return;
    KeepBestBonusLine();
    bonusKind = static_cast<int32_t>(RandomUInt32() & 1);
    if (forcePitBonus) {
        bonusKind = PitBonus;
        forcePitBonus = 0;
    } else if (forceRavenBonus) {
        bonusKind = RavenBonus;
        forceRavenBonus = 0;
    }
    // With 3 trigger symbols the level is 0, with 4 it is 1, and with 5 or more it is 2; fewer
    // than 3 clamps to 0. Only the chosen bonus's level is written, and the other keeps its last
    // value.
    const int32_t level = std::clamp(featureTriggerCount - 3, 0, 2);
    if (bonusKind == PitBonus)
        pitLevel = level;
    else
        ravenLevel = level;
}

void VellSlotGameClass::SetFeatureStartDelay() {
    featureStartDelay = bonusTriggered ? BonusStartDelayMs : OtherStartDelayMs;
}

void VellSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer key: 0 a Raven bonus, 1 a Pit bonus, 2 the heart; the next use without a new key
    // takes the next of the three.
    if (forcedOutcome == 0) {
        // The raven forcing sets reels 1 to 3 and reel 5, the pit forcing only reels 1 to 3, and
        // the heart forcing only reel 5. Each forcing overrides the stops the base just chose.
        stopTargets[0] = stopTargets[1] = stopTargets[2] = ForcedRavenStop;
        stopTargets[4] = ForcedRavenReel5Stop;
        forceRavenBonus = 1;
        forcePitBonus = 0;
    } else if (forcedOutcome == 1) {
        stopTargets[0] = stopTargets[1] = stopTargets[2] = ForcedPitStop;
        forcePitBonus = 1;
        forceRavenBonus = 0;
    } else if (forcedOutcome == 2) {
        stopTargets[4] = ForcedHeartStop;
    }
    // Values 0, 1 and 2 cycle in that order. Any value outside them forces nothing this spin and
    // resets to 0.
    forcedOutcome = forcedOutcome + 1 > 2 ? 0 : forcedOutcome + 1;
    // Cleared so the forcing applies to one spin only.
    forceFeature = 0;
}

// ----- Sounds -----

void VellSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!symbols) return;
    PlayBonusAnticipationSound(reel, symbols);
    // The heart sound is only for the last reel and checks the first three symbols passed in.
    if (reel == ReelCount - 1 && (symbols[0] == Heart || symbols[1] == Heart || symbols[2] == Heart))
        PlayOnceIfAudible(heartTriggerSample, EffectsVolumePercent());
}

void VellSlotGameClass::SelectReelStopSound() {
    if (!reelStopSample) return;
    char name[32];
    // Picks one of WPReelStop1 to WPReelStop5 at random for each stop; the name fits well within
    // 32 bytes.
    std::snprintf(name, sizeof name, "WPReelStop%u.mp3", RandomUInt32() % 5 + 1);
    reelStopSample->OpenStream(SoundPath(name));
}

void VellSlotGameClass::PlayFeatureTriggerSound() {
    if (!featureTriggerSample) return;
    // A heart trigger takes priority over either bonus's sound.
    featureTriggerSample->OpenStream(inGameBonusTriggered    ? HeartTriggerSound
                                     : bonusKind == PitBonus ? PitTriggerSound
                                                             : RavenTriggerSound);
}

void VellSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    // These samples belong to the engine and are only opened if they exist, never created here.
    // The machine's own samples below are created on demand through OpenOwnStream.
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "WPReelStop1.mp3"},   {leverSample, "WPLeverPull.mp3"},
        {spinMusicSample, "WPStoryboard.mp3"}, {featureTriggerSample, "WPPendulumBonus.mp3"},
        {extraSample, "WPWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(countUpLoopSample, "WPCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "WPCounterEnd.wav");
    MakeIfEmpty(bonusMusic)->Load(PitMusicFile);
    bonusMusic->SetRelayPoint(PitMusicRelayMs);
    char name[64];
    // One anticipation sample per reel, numbered from 1: reel index 0 gets WPBonusTrig1.mp3.
    for (int i = 0; i < ReelCount; ++i) {
        std::snprintf(name, sizeof name, "WPBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], name);
    }
    MakeIfEmpty(bonusCounter)->Load(SoundPath("WPBonusCounter.mp3"));
    bonusCounter->SetRelayPoint(BonusCounterRelayMs);
    OpenOwnStream(mouseOverSample, "RavenBonus\\WPMouseOver.mp3");
    OpenOwnStream(nevermoreSample, "RavenBonus\\WPNevermore.mp3");
    OpenOwnStream(squawkSample, "RavenBonus\\WPSquawk.mp3");
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "RavenBonus\\WPWingFlap%d.mp3", i + 1);
        OpenOwnStream(wingFlapSamples[i], name);
    }
    OpenOwnStream(closeAllSample, "RavenBonus\\WPCloseAll.mp3");
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "RavenBonus\\WPOpenShutters%d.mp3", i + 1);
        OpenOwnStream(openShutterSamples[i], name);
    }
    // Index 0 is slow, 1 medium and 2 fast, for both swing directions.
    constexpr const char* speeds[3] = {"Slow", "Med", "Fast"};
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "PendulumBonus\\WPSwingLeft%s.mp3", speeds[i]);
        OpenOwnStream(swingLeftSamples[i], name);
    }
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "PendulumBonus\\WPSwingRight%s.mp3", speeds[i]);
        OpenOwnStream(swingRightSamples[i], name);
    }
    OpenOwnStream(releaseFromLeftSample, "PendulumBonus\\WPReleaseFromLeft.mp3");
    OpenOwnStream(releaseFromRightSample, "PendulumBonus\\WPReleaseFromRight.mp3");
    OpenOwnStream(rumbleSample, "PendulumBonus\\WPRumble.mp3");
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "PendulumBonus\\WPCrash%d.mp3", i + 1);
        OpenOwnStream(crashSamples[i], name);
    }
    OpenOwnStream(pendulumResetSample, "PendulumBonus\\WPPendulumReset.mp3");
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "PendulumBonus\\WPSymbolFall%d.mp3", i + 1);
        OpenOwnStream(symbolFallSamples[i], name);
    }
    OpenOwnStream(heartTriggerSample, "WPTellTaleHeartTrig.mp3");
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "WPHeartBeat%d.mp3", i + 1);
        OpenOwnStream(heartbeatSamples[i], name);
    }
}

// The two looping music objects are stopped before they are released. Every sample this class
// created is reset, so the next LoadSounds makes them anew. The engine samples opened in
// LoadSounds are not reset here.
void VellSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    for (Owned<LoopingMusicClass>* music : {&bonusMusic, &bonusCounter}) {
        if (*music) (*music)->Stop();
        music->reset();
    }
    for (Owned<ZandorSample>* sample :
         {&mouseOverSample, &nevermoreSample, &squawkSample, &closeAllSample, &releaseFromLeftSample,
          &releaseFromRightSample, &rumbleSample, &pendulumResetSample, &heartTriggerSample})
        sample->reset();
    for (std::span<Owned<ZandorSample>> group :
         {std::span<Owned<ZandorSample>>(wingFlapSamples), std::span<Owned<ZandorSample>>(openShutterSamples),
          std::span<Owned<ZandorSample>>(swingLeftSamples), std::span<Owned<ZandorSample>>(swingRightSamples),
          std::span<Owned<ZandorSample>>(crashSamples), std::span<Owned<ZandorSample>>(symbolFallSamples),
          std::span<Owned<ZandorSample>>(heartbeatSamples)})
        for (Owned<ZandorSample>& sample : group)
            sample.reset();
}

// ----- Graphics -----

namespace {
using Machine = VellSlotGameClass;
// The first number of each row is the progress value it runs at; LoadPendulumStep receives it and
// splits its work between 95 and 96. Folder rows are repeated before groups of relative names. The
// fade restart sits last at 99, so the reels' wait begins only after everything else is loaded.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(3)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate\\ReelPlate.psd")},
    {10, &Machine::reelFramesPicture, "ReelPlate\\ReelFrames.psd", true},
    {10, &Machine::spiderwebLeft, "ReelPlate\\SpiderwebLeft.psd", true},
    {10, &Machine::spiderwebRight, "ReelPlate\\SpiderwebRight.psd", true},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("ReelPlate\\SkittlesLeft.psd", "ReelPlate\\SkittlesRight.psd")},
    {10, &Machine::PlaceSidePicturesStep},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, SymbolAlpha)},
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, BlackCatAnimation, 3)},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, BonusPitAnimation, 1)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, CaskAnimation, 4)},
    {40, Plan::Animations(AnimationsFolder, AnimationFiles, PumpkinAnimation, 4)},
    {45, Plan::Animations(AnimationsFolder, AnimationFiles, TelltaleHeartAnimation, 1)},
    {45, Plan::Folder(AnimationsFolder)},
    {45, &Machine::LoadHeartOverlaysStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, &Machine::LoadDigitFontStep},
    // The raven bonus.
    {55, Plan::Folder(RavenFolder)},
    {55, &Machine::ravenBackground, "RavenBG.psd", false},
    {55, &Machine::LoadShuttersStep},
    {55, &Machine::windowHighlight, "WindowMO.psd", true},
    {55, &Machine::lenoreFaded, "LenoreFaded.psd", true},
    {55, &Machine::lenoreSkeleton, "LenoreSkeleton.psd", true},
    {60, Plan::Folder(RavenFolder)},
    {60, &Machine::LoadRavenDownStep},
    {65, Plan::Folder(RavenFolder)},
    {65, &Machine::LoadRavenCryStep},
    {70, Plan::Folder(RavenFolder)},
    {70, &Machine::LoadRavenInStep},
    {75, Plan::Folder(RavenFolder)},
    {75, &Machine::ravenInstructions, "InstructionsRaven.psd", false},
    {75, &Machine::ravenContinue, "ContinueMO.psd", true},
    {75, &Machine::LoadChartsStep},
    {80, &Machine::LoadCongratulationsStep},
    // The pit bonus.
    {85, Plan::Folder(PitFolder)},
    {85, &Machine::keepBox, "KeepAmount_Box.psd", true},
    {85, &Machine::keepHighlight, "KeepAmount_MO.psd", true},
    {85, &Machine::tryAgainHighlight, "TryAgain_MO.psd", true},
    {85, &Machine::swingMeter, "ThisSwing_Meter.psd", true},
    {90, Plan::Folder(PitFolder)},
    {90, &Machine::pitBackground, "PitBG.psd", false},
    {90, &Machine::pitHighlight, "MO.psd", true},
    {90, &Machine::pitInstructions, "InstructionsPit.psd", false},
    {90, &Machine::pitContinue, "ContinueMO.psd", true},
    {90, &Machine::startPendulum, "StartPendulum.psd", true},
    {95, Plan::Folder(PitFolder)},
    {95, &Machine::LoadPendulumStep},
    {96, Plan::Folder(PitFolder)},
    {96, &Machine::LoadPendulumStep},
    {99, &Machine::StartReelFadeStep},
};
} // namespace

void VellSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

// The side pictures take the line-bet overlays' slots.
void VellSlotGameClass::PlaceSidePicturesStep(int32_t) {
    // The side pictures are drawn where the line-bet overlays go, at x 52 and x 715 near the top.
    lineBetOverlayLeftPos = {52, 3};
    lineBetOverlayRightPos = {715, 3};
}

void VellSlotGameClass::LoadHeartOverlaysStep(int32_t) {
    LoadNumberedPictures(heartOverlays, "HeartOverlay_%02d.psd", 0, true);
}

void VellSlotGameClass::LoadDigitFontStep(int32_t) {
    MakeIfEmpty(digitFont)->Init(30, 43, FontFile, 10, FontWidths, 10, '0');
}

void VellSlotGameClass::LoadShuttersStep(int32_t) {
    LoadNumberedPictures(shutterPictures, "Shutter%d.psd", 1, true);
}

void VellSlotGameClass::LoadRavenDownStep(int32_t) {
    LoadNumberedPictures(ravenDown, "RavenDown_%02d.psd", 0, true);
}

void VellSlotGameClass::LoadRavenCryStep(int32_t) {
    LoadNumberedPictures(ravenCry, "RavenNevermore%02d.psd", 0, true);
}

void VellSlotGameClass::LoadRavenInStep(int32_t) {
    LoadNumberedPictures(ravenIn, "RavenIn_%02d.psd", 0, true);
}

// Each level's chart, then its match pictures for 3 to 7 windows.
void VellSlotGameClass::LoadChartsStep(int32_t) {
    char name[96];
    for (int level = 0; level < 3; ++level) {
        std::snprintf(name, sizeof name, "Chart%d.psd", level + 1);
        MakeIfEmpty(charts[level])->LoadFromFolder(name, true);
        for (int count = 3; count <= WindowCount; ++count) {
            std::snprintf(name, sizeof name, "Match%d_%d.psd", count, level + 1);
            MakeIfEmpty(matchPictures[level][count - 3])->LoadFromFolder(name, true);
        }
    }
}

void VellSlotGameClass::LoadCongratulationsStep(int32_t) {
    // Loaded by full path under the raven folder, unlike the chart pictures, which load through
    // the current folder.
    MakeIfEmpty(congratulations)->Load(std::string(RavenFolder) + "Congratulations.psd", true);
}

// The first 32 pendulum frames at 95, the rest at 96.
void VellSlotGameClass::LoadPendulumStep(int32_t progress) {
    // Frames 00 to 31 load on the 95 row; every other progress value loads the remaining slots,
    // numbered from 32.
    if (progress == 95)
        LoadNumberedPictures(std::span(pendulumPictures).first(32), "Pendulum_%02d.psd", 0, true);
    else
        LoadNumberedPictures(std::span(pendulumPictures).subspan(32), "Pendulum_%02d.psd", 32, true);
}

// The reels fade in once everything is loaded.
void VellSlotGameClass::StartReelFadeStep(int32_t) {
    // Both flags are cleared, so a fade that began while loading ran is dropped and the wait
    // starts again from now.
    reelsFadingIn = 0;
    reelsShown = 0;
    reelFadeStart = timeGetTime();
}

void VellSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    congratulations.reset();
    for (auto group :
         {std::span<Owned<ZandorSurface>>(shutterPictures), std::span<Owned<ZandorSurface>>(ravenDown),
          std::span<Owned<ZandorSurface>>(ravenCry), std::span<Owned<ZandorSurface>>(ravenIn),
          std::span<Owned<ZandorSurface>>(charts), std::span<Owned<ZandorSurface>>(pendulumPictures),
          std::span<Owned<ZandorSurface>>(heartOverlays),
          std::span<Owned<ZandorSurface>>(&matchPictures[0][0], 21)})
        for (Owned<ZandorSurface>& picture : group)
            picture.reset();
    digitFont.reset();
}

// ----- Reels, frames and overlays -----

int32_t VellSlotGameClass::ReelAlpha() {
    // Full once shown and zero while waiting; in between, 1200 ms into the fade gives 120. The
    // unsigned subtraction stays correct across a timer wrap.
    if (reelsShown) return 255;
    if (!reelsFadingIn) return 0;
    return static_cast<int32_t>(std::min<uint32_t>((timeGetTime() - reelFadeStart) / ReelFadeStepMs, 255));
}

// Only this method moves the fade from waiting to fading to shown; other draws just read
// ReelAlpha. While the money box is open, the start is pushed to now each frame, so the 2000 ms
// wait counts from when it closes.
void VellSlotGameClass::DrawReelFrame() {
    const uint32_t now = timeGetTime();
    if (!reelsFadingIn && !reelsShown) {
        if (moneyEntryOpen) reelFadeStart = now;
        if (now - reelFadeStart > ReelWaitMs) {
            reelsFadingIn = 1;
            reelFadeStart = now;
        }
    }
    // Once the fade reaches 255 it switches to shown, so ReelAlpha returns 255 from then on
    // without reading the clock.
    if (reelsFadingIn && ReelAlpha() >= 255) {
        reelsFadingIn = 0;
        reelsShown = 1;
    }
    const int32_t alpha = ReelAlpha();
    if (reelFramesPicture && alpha > 0) reelFramesPicture->DrawBlended(71, 0, alpha);
}

void VellSlotGameClass::DrawLineBetOverlays() {
    const int32_t alpha = ReelAlpha();
    if (alpha <= 0) return;
    if (lineBetOverlayLeft)
        lineBetOverlayLeft->DrawBlended(lineBetOverlayLeftPos.x, lineBetOverlayLeftPos.y, alpha);
    if (lineBetOverlayRight)
        lineBetOverlayRight->DrawBlended(lineBetOverlayRightPos.x, lineBetOverlayRightPos.y, alpha);
}

void VellSlotGameClass::DrawReel(int32_t reel) {
    // Heart-wild cells are handed over as always drawn, and the reels' alpha follows the fade.
    AnimatedCellsRule rule;
    rule.winStates[0] = SpinState::ShowWins;
    rule.winStates[1] = SpinState::WinCollected;
    rule.winStates[2] = 0;
    rule.fadesAtRoundEnd = false;
    rule.triggerOnlyWithoutInGameBonus = true;
    rule.alwaysDrawnCells = heartWild;
    rule.alpha = ReelAlpha();
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

// The bonus symbol's animation follows bonusKind. Symbols from BlackCat to Scatter use index
// symbol - 1, and any other symbol gets null, so callers must check. DrawBonusTrigger dereferences
// the result directly, which works only because Bonus always maps to an animation.
FrameAnimation* VellSlotGameClass::CellAnimationOf(int32_t symbol) {
    if (symbol == Bonus)
        return &symbolAnimations[bonusKind == PitBonus ? BonusPitAnimation : BonusRavenAnimation];
    if (symbol == Heart) return &symbolAnimations[TelltaleHeartAnimation];
    if (symbol == Wild) return &symbolAnimations[WildAnimation];
    if (symbol >= BlackCat && symbol <= Scatter) return &symbolAnimations[symbol - 1];
    return nullptr;
}

void VellSlotGameClass::DrawHeartWildOverlays() {
    const uint32_t now = timeGetTime();
    for (int32_t cell = 0; cell < ReelCount * RowCount; ++cell) {
        if (!heartWild[cell]) continue;
        // Each wild cell keeps its own timer and frame and wraps modulo HeartOverlayFrames. The
        // frames are cleared in InitGame and RestartAnimations, but the timers are not.
        if (now - heartOverlayTime[cell] > HeartOverlayStepMs) {
            heartOverlayFrame[cell] = (heartOverlayFrame[cell] + 1) % HeartOverlayFrames;
            heartOverlayTime[cell] = now;
        }
        const Point at = cellPositions[cell];
        // The overlay is drawn 3 pixels above the cell's position.
        if (ZandorSurface* picture = heartOverlays[heartOverlayFrame[cell]]) picture->Draw(at.x, at.y - 3);
    }
}

void VellSlotGameClass::DrawWinningSymbols() {
    // Every symbol animation advances once per draw, even ones with no winning cell. Heart-wild
    // win cells are skipped here because the overlays below draw them.
    for (FrameAnimation& animation : symbolAnimations)
        animation.UpdateHoldLast(AnimationHoldMs);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row] || heartWild[reel * RowCount + row]) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            if (FrameAnimation* animation = CellAnimationOf(reelWindow[reel][row]))
                animation->DrawCurrentFrame(cell.x, cell.y);
        }
    DrawHeartWildOverlays();
}

void VellSlotGameClass::DrawBonusTrigger() {
    // Only the two bonus animations advance here; which one is drawn depends on bonusKind.
    symbolAnimations[BonusRavenAnimation].UpdateHoldLast(AnimationHoldMs);
    symbolAnimations[BonusPitAnimation].UpdateHoldLast(AnimationHoldMs);
    DrawBonusSymbolAnimation(*CellAnimationOf(Bonus), Bonus);
    DrawHeartWildOverlays();
}

void VellSlotGameClass::DrawInGameBonusTrigger() {
    FrameAnimation& heart = symbolAnimations[TelltaleHeartAnimation];
    // The heart uses plain Update and is drawn on every last-reel row that shows a heart, while
    // the trigger check marks only the first.
    heart.Update();
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[ReelCount - 1][row] == Heart) {
            const Point cell = cellPositions[(ReelCount - 1) * RowCount + row];
            heart.DrawCurrentFrame(cell.x, cell.y);
        }
}

void VellSlotGameClass::RestartAnimations() {
    // Clearing heartWild ends every wild cell, so cells stay wild only until the next restart.
    std::fill(std::begin(heartWild), std::end(heartWild), 0);
    std::fill(std::begin(heartOverlayFrame), std::end(heartOverlayFrame), 0);
    RestartAllSymbolAnimations(symbolAnimations);
}

void VellSlotGameClass::DrawSpiderWebs() {
    if (spiderwebLeft) spiderwebLeft->Draw(0, 0);
    if (spiderwebRight) spiderwebRight->Draw(587, 250);
}

// ----- The features, by which one runs -----

void VellSlotGameClass::StartBonusGame() {
    if (bonusKind == PitBonus)
        StartPitBonus();
    else
        StartRavenBonus();
}

void VellSlotGameClass::UpdateBonusGame() {
    if (inGameBonusTriggered)
        UpdateHeart();
    else if (bonusKind == PitBonus)
        UpdatePitBonus();
    else
        UpdateRavenBonus();
}

void VellSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered)
        DrawHeart();
    else if (bonusKind == PitBonus)
        DrawPitBonus();
    else
        DrawRavenBonus();
}

// Clicks are ignored while the heart runs. The comparison treats every state numbered from
// RavenInstructions upward as a bonus screen.
bool VellSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    if (inGameBonusTriggered) return false;
    if (spinState < RavenInstructions) return false;
    return bonusKind == PitBonus ? HandlePitClick(x, y) : HandleRavenClick(x, y);
}

// The raven and the pit: the bonus win with what is still counting up into it, and in the pit the
// amount the keep box offers while the player may still take it. The heart turns symbols wild and the
// window is paid anew, so nothing of the spin's win is counted while it is due or beats.
int64_t VellSlotGameClass::UnpaidFeatureWinnings() const {
    if (inGameBonusTriggered || !bonusGameRunning) return 0;
    if (bonusKind == RavenBonus) return int64_t{bonusWin} + ravenAwardToCount;
    // In the pit, while the keep-or-try choice is open, the keep box's amount is added. For
    // example, bonusWin 100, 20 still counting and 50 offered gives 170.
    const int64_t offered = spinState == PitKeepOrTry ? LeftSwingAmount() : 0;
    return int64_t{bonusWin} + swingAmountToCount + offered;
}

void VellSlotGameClass::FinishBonus() {
    // The bonus is paid on the line that started it; the bonus pseudo-line stays empty.
    const int32_t played = std::clamp(linesPlayed, 0, MaxPaylines);
    for (int32_t line = 0; line < played; ++line)
        if (lineSymbol[line] == Bonus) {
            lineWins[line] = bonusWin;
            break;
        }
    AddToWin(bonusWin);
    lastWin += bonusWin;
    // Recorded while bonusKind and bonusWin still hold this bonus's values. Both bonus music loops
    // are then stopped before the bonus and the spin are ended.
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    if (bonusCounter) bonusCounter->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}
