#include "machines/Vell/Vell.h"
#include "machines/Vell/VellTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <span>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Vell;

namespace {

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

constexpr const char* RavenLabels[4] = {"Number of Raven Bonus Rounds:", "Average Raven Bonus Win:",
                                        "Largest Raven Bonus Win:", "Total Raven Bonus Winnings:"};
constexpr const char* PitLabels[4] = {"Number of Pit Bonus Rounds:", "Average Pit Bonus Win:",
                                      "Largest Pit Bonus Win:", "Total Pit Bonus Winnings:"};

// The reels wait this long after loading (and while the money box is open), then fade in.
constexpr uint32_t ReelWaitMs = 2000;
constexpr uint32_t ReelFadeStepMs = 10;

} // namespace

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
    SaveStatisticsOnClose();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    VellSlotGameClass::UnloadSounds();
    VellSlotGameClass::UnloadGraphics();
}

const char* VellSlotGameClass::GetTitle() {
    return "The Works Of Vell";
}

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
    CopyReelStrips(balanceMode != 0 ? DreamWorld.strips : RealWorldStrips);
    return 0;
}

void VellSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void VellSlotGameClass::UpdateSounds() {
    UpdateCountUpLoop();
    DrawSpiderWebs();
}

void VellSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex != 0 ? 1 : 0]);
}

void VellSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, RavenLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, PitLabels);
}

void VellSlotGameClass::RecordBonusStatistics() {
    RecordFeatureRound(bonusKind == PitBonus ? StatisticsWord::FeatureGroupB : StatisticsWord::FeatureGroupA,
                       int64_t{bonusWin} * denomination);
}

// ----- Wins and triggers -----

int32_t VellSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    if (reel >= 0 && reel < ReelCount && row >= 0 && row < RowCount && heartWild[reel * RowCount + row])
        return Wild;
    return FiveReelSlotGameClass::LineCellSymbol(reel, row);
}

int32_t VellSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineOrBonusLine(symbols, line, LineRule, Bonus);
}

void VellSlotGameClass::CheckInGameBonusTrigger() {
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[ReelCount - 1][row] == Heart) {
            inGameBonusTriggered = 1;
            winCells[ReelCount - 1][row] = 1;
            return;
        }
}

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
    forcedOutcome = forcedOutcome + 1 > 2 ? 0 : forcedOutcome + 1;
    forceFeature = 0;
}

// ----- Sounds -----

void VellSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!symbols) return;
    PlayBonusAnticipationSound(reel, symbols);
    if (reel == ReelCount - 1 && (symbols[0] == Heart || symbols[1] == Heart || symbols[2] == Heart))
        PlayOnceIfAudible(heartTriggerSample, EffectsVolumePercent());
}

void VellSlotGameClass::SelectReelStopSound() {
    if (!reelStopSample) return;
    char name[32];
    std::snprintf(name, sizeof name, "WPReelStop%u.mp3", RandomUInt32() % 5 + 1);
    reelStopSample->OpenStream(SoundPath(name));
}

void VellSlotGameClass::PlayFeatureTriggerSound() {
    if (!featureTriggerSample) return;
    featureTriggerSample->OpenStream(inGameBonusTriggered    ? HeartTriggerSound
                                     : bonusKind == PitBonus ? PitTriggerSound
                                                             : RavenTriggerSound);
}

void VellSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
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

void VellSlotGameClass::LoadGraphics() {
    char name[96];
    auto loadSeries = [&](std::span<Owned<ZandorSurface>> pictures, const char* pattern, int first,
                          bool alpha) {
        for (size_t i = 0; i < pictures.size(); ++i) {
            std::snprintf(name, sizeof name, pattern, static_cast<int>(i) + first);
            MakeIfEmpty(pictures[i])->LoadFromFolder(name, alpha);
        }
    };
    auto loadAnimation = [this](int32_t index) {
        const AnimationFile& file = AnimationFiles[index];
        const std::string pattern = std::string(AnimationsFolder) + file.pattern;
        symbolAnimations[index].LoadFrames(pattern.c_str(), 0, file.alpha, AnimationFrameMs, 0, nullptr,
                                           false);
    };
    switch (loadProgress) {
    case 0:
        LoadStandardSlotGraphics();
        loadProgress = 5;
        break;
    case 5:
        CreateMachineSlotPictures(SymbolCount);
        for (Owned<ZandorSurface>* picture : {&reelFramesPicture, &spiderwebLeft, &spiderwebRight})
            MakeIfEmpty(*picture);
        logoAnimation.AllocateFrames(3);
        for (int i = 0; i < AnimationCount; ++i)
            symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
        loadProgress = 10;
        break;
    case 10:
        SetGraphicsFolder(GfxFolder);
        reelPlatePicture->LoadFromFolder("ReelPlate\\ReelPlate.psd", false);
        reelFramesPicture->LoadFromFolder("ReelPlate\\ReelFrames.psd", true);
        spiderwebLeft->LoadFromFolder("ReelPlate\\SpiderwebLeft.psd", true);
        spiderwebRight->LoadFromFolder("ReelPlate\\SpiderwebRight.psd", true);
        for (int32_t page = 0; page < payTablePageCount; ++page) {
            std::snprintf(name, sizeof name, "Payglass\\Payglass%d.psd", page + 1);
            payTablePages[page]->LoadFromFolder(name, false);
        }
        // The side pictures take the line-bet overlays' slots.
        lineBetOverlayLeft->LoadFromFolder("ReelPlate\\SkittlesLeft.psd", true);
        lineBetOverlayRight->LoadFromFolder("ReelPlate\\SkittlesRight.psd", true);
        lineBetOverlayLeftPos = {52, 3};
        lineBetOverlayRightPos = {715, 3};
        loadProgress = 20;
        break;
    case 20:
        SetGraphicsFolder(SymbolsFolder);
        for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
            symbolPictures[symbol]->LoadFromFolder(SymbolFiles[symbol], SymbolAlpha[symbol]);
        loadProgress = 25;
        break;
    case 25:
        LoadPaylineAndCursorPictures();
        loadProgress = 30;
        break;
    case 30:
    case 35:
    case 40:
        for (Animation animation : AnimationLoadSteps[(loadProgress - 30) / 5])
            loadAnimation(animation);
        loadProgress += 5;
        break;
    case 45:
        loadAnimation(TelltaleHeartAnimation);
        SetGraphicsFolder(AnimationsFolder);
        loadSeries(heartOverlays, "HeartOverlay_%02d.psd", 0, true);
        logoAnimation.LoadFrames(LogoPattern, 1, false, 12000, 0, nullptr, false);
        loadProgress = 50;
        break;
    case 50:
        MakeIfEmpty(digitFont)->Init(30, 43, FontFile, 10, FontWidths, 10, '0');
        loadProgress = 55;
        break;
    case 55:
        SetGraphicsFolder(RavenFolder);
        MakeIfEmpty(ravenBackground)->LoadFromFolder("RavenBG.psd", false);
        loadSeries(shutterPictures, "Shutter%d.psd", 1, true);
        MakeIfEmpty(windowHighlight)->LoadFromFolder("WindowMO.psd", true);
        MakeIfEmpty(lenoreFaded)->LoadFromFolder("LenoreFaded.psd", true);
        MakeIfEmpty(lenoreSkeleton)->LoadFromFolder("LenoreSkeleton.psd", true);
        loadProgress = 60;
        break;
    case 60:
        SetGraphicsFolder(RavenFolder);
        loadSeries(ravenDown, "RavenDown_%02d.psd", 0, true);
        loadProgress = 65;
        break;
    case 65:
        SetGraphicsFolder(RavenFolder);
        loadSeries(ravenCry, "RavenNevermore%02d.psd", 0, true);
        loadProgress = 70;
        break;
    case 70:
        SetGraphicsFolder(RavenFolder);
        loadSeries(ravenIn, "RavenIn_%02d.psd", 0, true);
        loadProgress = 75;
        break;
    case 75:
        SetGraphicsFolder(RavenFolder);
        MakeIfEmpty(ravenInstructions)->LoadFromFolder("InstructionsRaven.psd", false);
        MakeIfEmpty(ravenContinue)->LoadFromFolder("ContinueMO.psd", true);
        for (int level = 0; level < 3; ++level) {
            std::snprintf(name, sizeof name, "Chart%d.psd", level + 1);
            MakeIfEmpty(charts[level])->LoadFromFolder(name, true);
            for (int count = 3; count <= WindowCount; ++count) {
                std::snprintf(name, sizeof name, "Match%d_%d.psd", count, level + 1);
                MakeIfEmpty(matchPictures[level][count - 3])->LoadFromFolder(name, true);
            }
        }
        loadProgress = 80;
        break;
    case 80:
        MakeIfEmpty(congratulations)->Load(std::string(RavenFolder) + "Congratulations.psd", true);
        loadProgress = 85;
        break;
    case 85:
        SetGraphicsFolder(PitFolder);
        MakeIfEmpty(keepBox)->LoadFromFolder("KeepAmount_Box.psd", true);
        MakeIfEmpty(keepHighlight)->LoadFromFolder("KeepAmount_MO.psd", true);
        MakeIfEmpty(tryAgainHighlight)->LoadFromFolder("TryAgain_MO.psd", true);
        MakeIfEmpty(swingMeter)->LoadFromFolder("ThisSwing_Meter.psd", true);
        loadProgress = 90;
        break;
    case 90:
        SetGraphicsFolder(PitFolder);
        MakeIfEmpty(pitBackground)->LoadFromFolder("PitBG.psd", false);
        MakeIfEmpty(pitHighlight)->LoadFromFolder("MO.psd", true);
        MakeIfEmpty(pitInstructions)->LoadFromFolder("InstructionsPit.psd", false);
        MakeIfEmpty(pitContinue)->LoadFromFolder("ContinueMO.psd", true);
        MakeIfEmpty(startPendulum)->LoadFromFolder("StartPendulum.psd", true);
        loadProgress = 95;
        break;
    case 95:
        SetGraphicsFolder(PitFolder);
        loadSeries(std::span(pendulumPictures).first(32), "Pendulum_%02d.psd", 0, true);
        loadProgress = 96;
        break;
    case 96:
        SetGraphicsFolder(PitFolder);
        loadSeries(std::span(pendulumPictures).subspan(32), "Pendulum_%02d.psd", 32, true);
        loadProgress = 99;
        break;
    case 99:
        reelsFadingIn = 0;
        reelsShown = 0;
        reelFadeStart = timeGetTime();
        loadProgress = 100;
        break;
    default:
        // Progress only ever takes the values above.
        loadProgress = 100;
        break;
    }
}

void VellSlotGameClass::UnloadGraphics() {
    UnloadStandardSlotGraphics();
    for (Owned<ZandorSurface>* picture :
         {&ravenBackground, &windowHighlight, &lenoreFaded, &lenoreSkeleton, &ravenInstructions,
          &ravenContinue, &congratulations, &keepBox, &keepHighlight, &tryAgainHighlight, &swingMeter,
          &pitBackground, &pitHighlight, &pitInstructions, &pitContinue, &startPendulum, &reelFramesPicture,
          &spiderwebLeft, &spiderwebRight})
        picture->reset();
    for (auto group :
         {std::span<Owned<ZandorSurface>>(shutterPictures), std::span<Owned<ZandorSurface>>(ravenDown),
          std::span<Owned<ZandorSurface>>(ravenCry), std::span<Owned<ZandorSurface>>(ravenIn),
          std::span<Owned<ZandorSurface>>(charts), std::span<Owned<ZandorSurface>>(pendulumPictures),
          std::span<Owned<ZandorSurface>>(heartOverlays),
          std::span<Owned<ZandorSurface>>(&matchPictures[0][0], 21)})
        for (Owned<ZandorSurface>& picture : group)
            picture.reset();
    digitFont.reset();
    logoAnimation.Free();
    for (FrameAnimation& animation : symbolAnimations)
        animation.Free();
}

// ----- Reels, frames and overlays -----

int32_t VellSlotGameClass::ReelAlpha() {
    if (reelsShown) return 255;
    if (!reelsFadingIn) return 0;
    return static_cast<int32_t>(std::min<uint32_t>((timeGetTime() - reelFadeStart) / ReelFadeStepMs, 255));
}

void VellSlotGameClass::DrawReelFrame() {
    const uint32_t now = timeGetTime();
    if (!reelsFadingIn && !reelsShown) {
        if (moneyEntryOpen) reelFadeStart = now;
        if (now - reelFadeStart > ReelWaitMs) {
            reelsFadingIn = 1;
            reelFadeStart = now;
        }
    }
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
        if (now - heartOverlayTime[cell] > HeartOverlayStepMs) {
            heartOverlayFrame[cell] = (heartOverlayFrame[cell] + 1) % HeartOverlayFrames;
            heartOverlayTime[cell] = now;
        }
        const Point at = cellPositions[cell];
        if (ZandorSurface* picture = heartOverlays[heartOverlayFrame[cell]]) picture->Draw(at.x, at.y - 3);
    }
}

void VellSlotGameClass::DrawWinningSymbols() {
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
    symbolAnimations[BonusRavenAnimation].UpdateHoldLast(AnimationHoldMs);
    symbolAnimations[BonusPitAnimation].UpdateHoldLast(AnimationHoldMs);
    DrawBonusSymbolAnimation(*CellAnimationOf(Bonus), Bonus);
    DrawHeartWildOverlays();
}

void VellSlotGameClass::DrawInGameBonusTrigger() {
    FrameAnimation& heart = symbolAnimations[TelltaleHeartAnimation];
    heart.Update();
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[ReelCount - 1][row] == Heart) {
            const Point cell = cellPositions[(ReelCount - 1) * RowCount + row];
            heart.DrawCurrentFrame(cell.x, cell.y);
        }
}

void VellSlotGameClass::RestartAnimations() {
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

bool VellSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    if (inGameBonusTriggered) return false;
    if (spinState < RavenInstructions) return false;
    return bonusKind == PitBonus ? HandlePitClick(x, y) : HandleRavenClick(x, y);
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
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    if (bonusCounter) bonusCounter->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}
