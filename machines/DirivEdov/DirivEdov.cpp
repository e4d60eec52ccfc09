#include "machines/DirivEdov/DirivEdov.h"
#include "machines/DirivEdov/DirivEdovTables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace DirivEdov;

namespace {

std::string SoundPath(const std::string& name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

std::string Numbered(const char* pattern, int number) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

} // namespace

DirivEdovSlotGameClass::DirivEdovSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, DirivEdov::Descriptor);
    // The line-bet overlays sit a little inside and lower on this machine's reel plate.
    lineBetOverlayLeftPos = {lineBetOverlayLeftPos.x + 2, lineBetOverlayLeftPos.y + 3};
    lineBetOverlayRightPos = {lineBetOverlayRightPos.x - 2, lineBetOverlayRightPos.y + 3};
    for (int bit = 0; bit < BitCount; ++bit)
        bitButtons[bit] = BitButtons[bit];
}

DirivEdovSlotGameClass::~DirivEdovSlotGameClass() {
    SaveStatisticsOnClose();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    DirivEdovSlotGameClass::UnloadSounds();
    DirivEdovSlotGameClass::UnloadGraphics();
}

const char* DirivEdovSlotGameClass::GetTitle() {
    return "Dad Areraz";
}

int32_t DirivEdovSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    scatterSymbol = Scatter;
    ResetAnticipationCounter();
    return lineCount;
}

int32_t DirivEdovSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DirivEdovSlotGameClass::InitReelStrips() {
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void DirivEdovSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void DirivEdovSlotGameClass::SetLineBetFontColour() {
    if (lineBetFont) lineBetFont->SetColor(247, 0, 0);
}
void DirivEdovSlotGameClass::CheckBonusTrigger() {
    KeepBestBonusLine();
}
void DirivEdovSlotGameClass::DrawReel(int32_t reel) {
    DrawReelWithoutWinningSymbols(reel);
}
void DirivEdovSlotGameClass::PlayWinSound() {
    // The wild is not the engine's wildSymbol here (the line rule is the machine's own), so it is named.
    WinSoundOptions options;
    options.wilds = SymbolsOf({Wild});
    PlayBestLineWinSound(WinSoundFiles, options);
}
void DirivEdovSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}
void DirivEdovSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(symbolAnimations[Bonus - 1], Bonus);
}
void DirivEdovSlotGameClass::RecordBonusStatistics() {
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusWin} * denomination);
}

void DirivEdovSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Wins -----

int32_t DirivEdovSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineOrBonusLine(symbols, line, LineRule, Bonus);
}

void DirivEdovSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer key: two fixed sets of stops in turn.
    if (forcedOutcome == 0) {
        for (int32_t reel = 0; reel < 3; ++reel)
            stopTargets[reel] = ForcedStopsThreeReels[reel];
    } else if (forcedOutcome == 1) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            stopTargets[reel] = ForcedStopsFiveReels[reel];
    }
    forcedOutcome = forcedOutcome == 0 ? 1 : 0;
    forceFeature = 0;
}

// ----- Sounds -----

void DirivEdovSlotGameClass::SelectReelStopSound() {
    if (reelStopSample)
        reelStopSample->OpenStream(
            SoundPath(Numbered("BGReelStop%d.mp3", static_cast<int>(RandomUInt32() % 5 + 1))));
}

void DirivEdovSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<Owned<ZandorSample>*, const char*> engineFiles[] = {
        {&reelStopSample, "BGReelStop1.mp3"},   {&leverSample, "BGLeverPull.mp3"},
        {&spinMusicSample, "BGStoryboard.mp3"}, {&featureTriggerSample, "BGBonus.mp3"},
        {&extraSample, "BGWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        OpenOwnStream(*sample, name);
    OpenOwnStream(bonusMusic, "BGDrillBonus\\BGBonusMusic.mp3");
    for (int i = 0; i < ReelCount; ++i)
        OpenOwnStream(anticipationSamples[i], Numbered("BGBonusTrig%d.mp3", i + 1));
    for (int i = 0; i < 3; ++i)
        OpenOwnStream(drillLoops[i], Numbered("BGDrillBonus\\BGOilDrillLoop%d.wav", i + 1));
    OpenOwnStream(pumpLoop, "BGDrillBonus\\BGOilPumpLoop.wav");
    OpenOwnStream(oilSpraySound, "BGDrillBonus\\BGOilSpray.mp3");
    OpenOwnStream(bitHoverSound, "BGDrillBonus\\PBMouseOver.mp3");
}

void DirivEdovSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>* sample : {&bonusMusic, &pumpLoop, &oilSpraySound, &bitHoverSound})
        sample->reset();
    for (Owned<ZandorSample>& sample : drillLoops)
        sample.reset();
}

// ----- Graphics -----

void DirivEdovSlotGameClass::LoadGraphics() {
    if (loadProgress >= 50) {
        LoadBonusGraphicsStep();
        return;
    }
    switch (loadProgress) {
    case 0:
        LoadStandardSlotGraphics();
        loadProgress = 5;
        break;
    case 5:
        CreateMachineSlotPictures(SymbolCount);
        logoAnimation.AllocateFrames(LogoFrames);
        for (int i = 0; i < SymbolCount; ++i)
            symbolAnimations[i].AllocateFrames(AnimationFrames[i]);
        loadProgress = 10;
        break;
    case 10:
        SetGraphicsFolder(GfxFolder);
        reelPlatePicture->LoadFromFolder("ReelPlateBDK.psd", false);
        for (int32_t page = 0; page < payTablePageCount; ++page)
            payTablePages[page]->LoadFromFolder(Numbered("Payglass\\Payglass%d.psd", page + 1), false);
        lineBetOverlayLeft->LoadFromFolder("LineBetOverlayL.psd", true);
        lineBetOverlayRight->LoadFromFolder("LineBetOverlayR.psd", true);
        loadProgress = 20;
        break;
    case 20:
        SetGraphicsFolder(SymbolsFolder);
        for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
            symbolPictures[symbol]->LoadFromFolder(std::string(SymbolNames[symbol]) + ".psd", true);
        loadProgress = 25;
        break;
    case 25:
        LoadPaylineAndCursorPictures();
        loadProgress = 30;
        break;
    case 30:
    case 35:
    case 40: {
        const auto& [first, count] = AnimationLoadSteps[(loadProgress - 30) / 5];
        for (int i = first; i < first + count; ++i) {
            const std::string pattern = std::string(AnimationsFolder) + SymbolNames[i] + "%02d.psd";
            const bool gasPump = i == GasPump - 1;
            symbolAnimations[i].LoadFrames(pattern.c_str(), 0, true, AnimationFrameMs,
                                           gasPump ? GasPumpSequenceLength : 0,
                                           gasPump ? GasPumpSequence.data() : nullptr, false);
        }
        loadProgress += 5;
        break;
    }
    case 45:
        logoAnimation.LoadFrames(LogoPattern, 1, false, LogoFrameMs, 0, nullptr, false);
        loadProgress = 50;
        break;
    default:
        // Progress only ever takes the values above.
        loadProgress = 50;
        break;
    }
}

void DirivEdovSlotGameClass::UnloadGraphics() {
    UnloadStandardSlotGraphics();
    UnloadBonusGraphics();
    logoAnimation.Free();
    for (int i = SymbolCount - 1; i >= 0; --i)
        symbolAnimations[i].Free();
}

// ----- Drawing the wins -----

void DirivEdovSlotGameClass::DrawWinningSymbols() {
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            if (symbol < 1 || symbol > SymbolCount) continue;
            Point at = cellPositions[reel * RowCount + row];
            if (symbol == GasPump) at.x += GasPumpOffsetX;
            if (symbol == OilDerick) at.y += OilDerickOffsetY;
            symbolAnimations[symbol - 1].DrawCurrentFrame(at.x, at.y);
        }
}
