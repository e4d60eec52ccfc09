#include "machines/Rozudev/Rozudev.h"
#include "machines/Rozudev/RozudevTables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/FontClass.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace Rozudev;

namespace {

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

} // namespace

RozudevSlotGameClass::RozudevSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, Rozudev::Descriptor, [this] { InitLayout(); });
}

RozudevSlotGameClass::~RozudevSlotGameClass() {
    SaveStatisticsOnClose();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    RozudevSlotGameClass::UnloadSounds();
    RozudevSlotGameClass::UnloadGraphics();
}

const char* RozudevSlotGameClass::GetTitle() {
    return "Rozudev";
}

void RozudevSlotGameClass::InitLayout() {
    // The toad bonus's fixed positions are constant tables; only the overlays move.
    lineBetOverlayLeftPos = {51, 6};
    lineBetOverlayRightPos = {718, 6};
}

int32_t RozudevSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    anticipationCounterD = 0;
    return lineCount;
}

int32_t RozudevSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t RozudevSlotGameClass::InitReelStrips() {
    CopyReelStrips(RealWorldStrips);
    if (balanceMode != 0) // DreamWorld
        for (const StripChange& change : DreamWorldChanges)
            reelStrips[change.reel][change.stop] = change.symbol;
    return 0;
}

void RozudevSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void RozudevSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerOnReels135(Bonus);
}
void RozudevSlotGameClass::RecordBonusStatistics() {
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusWin} * denomination);
}
void RozudevSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus, {0, 2, 4});
}
int32_t RozudevSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild11Bonus10B(symbols, line);
}

void RozudevSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer key: a Bonus on the bottom row of reels 1, 3 and 5 in both strip sets.
    stopTargets[0] = ForcedBonusStop;
    stopTargets[2] = ForcedBonusStop;
    stopTargets[4] = ForcedBonusStop;
    forceFeature = 0;
}

void RozudevSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Sounds -----

void RozudevSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "SwReelStop.mp3"},
        {spinMusicSample, "SwStoryboard.mp3"},
        {featureTriggerSample, "SwBonus.mp3"},
        {extraSample, "SwWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    MakeIfEmpty(bonusSong)->OpenStream(SoundPath("BonusGame\\SwBonusSong.mp3"));
    for (int32_t i = 0; i < 3; ++i)
        MakeIfEmpty(anticipationSamples[i])->OpenStream(SoundPath("SwBonusLand.mp3"));
    // Each croak makes its own sample; until the first one this stays silent.
    croakSample.reset(new ZandorSample);
    for (int32_t i = 0; i < BonusSoundCount; ++i)
        MakeIfEmpty(bonusSamples[i])->OpenStream(SoundPath(BonusSoundFiles[i]));
}

void RozudevSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    bonusSong.reset();
    croakSample.reset();
    for (Owned<ZandorSample>& sample : bonusSamples)
        sample.reset();
}

// ----- Graphics -----

void RozudevSlotGameClass::LoadGraphics() {
    if (loadProgress >= 50) {
        LoadBonusGraphicsStep();
        return;
    }
    char name[96];
    switch (loadProgress) {
    case 0:
        LoadStandardSlotGraphics();
        loadProgress = 5;
        break;
    case 5:
        reelPlateOverlay.reset(new ZandorSurface());
        CreateMachineSlotPictures(SymbolCount);
        logoAnimation.AllocateFrames(2);
        for (int32_t i = 0; i < AnimationCount; ++i)
            winAnimations[i].AllocateFrames(AnimationFiles[i].frames);
        loadProgress = 10;
        break;
    case 10:
        SetGraphicsFolder(GfxFolder);
        reelPlatePicture->LoadFromFolder("ReelPlateBDK.psd", false);
        reelPlateOverlay->LoadFromFolder("ReelPlateOverlay.psd", true);
        for (int32_t page = 0; page < payTablePageCount; ++page) {
            std::snprintf(name, sizeof name, "Payglass\\Payglass%d.psd", page + 1);
            payTablePages[page]->LoadFromFolder(name, false);
        }
        lineBetOverlayLeft->LoadFromFolder("LineBetOverlayL.psd", true);
        lineBetOverlayRight->LoadFromFolder("LineBetOverlayR.psd", true);
        loadProgress = 20;
        break;
    case 20:
        SetGraphicsFolder(SymbolsFolder);
        for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
            symbolPictures[symbol]->LoadFromFolder(SymbolFiles[symbol], false);
        loadProgress = 25;
        break;
    case 25:
        LoadPaylineAndCursorPictures();
        loadProgress = 30;
        break;
    case 30:
    case 35: {
        const int32_t first = loadProgress == 30 ? 0 : FirstStepAnimations;
        const int32_t end = loadProgress == 30 ? FirstStepAnimations : AnimationCount;
        for (int32_t i = first; i < end; ++i) {
            const AnimationFile& file = AnimationFiles[i];
            const std::string pattern = std::string(AnimationsFolder) + file.pattern;
            winAnimations[i].LoadFrames(pattern.c_str(), 0, false, file.frameMs, 0, nullptr, false);
        }
        loadProgress += 5;
        break;
    }
    case 40:
        loadProgress = 45;
        break;
    case 45:
        logoAnimation.LoadFrames(LogoPattern, 1, false, 12000, 0, nullptr, false);
        loadProgress = 50;
        break;
    default:
        // A progress not in the table does nothing.
        break;
    }
}

void RozudevSlotGameClass::UnloadGraphics() {
    UnloadStandardSlotGraphics();
    UnloadBonusGraphics();
    reelPlateOverlay.reset();
    logoAnimation.Free();
    for (FrameAnimation& animation : winAnimations)
        animation.Free();
}

// ----- Drawing on the reels -----

FrameAnimation* RozudevSlotGameClass::AnimationOf(int32_t symbol) {
    for (int32_t i = 0; i < AnimationCount; ++i)
        if (AnimationFiles[i].symbol == symbol) return &winAnimations[i];
    return nullptr;
}

void RozudevSlotGameClass::DrawWinningSymbols() {
    for (FrameAnimation& animation : winAnimations)
        animation.Update();
    DrawWinCellAnimations([this](int32_t symbol) { return AnimationOf(symbol); });
}

void RozudevSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(*AnimationOf(Bonus), Bonus);
}

void RozudevSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(winAnimations);
}

void RozudevSlotGameClass::DrawReelFrame() {
    if (!reelPlateOverlay) return;
    const Point topLeft = cellPositions[0];
    reelPlateOverlay->Draw(topLeft.x - 18, topLeft.y - 15);
}
