#include "machines/DidevUva/DidevUva.h"
#include "machines/DidevUva/DidevUvaTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace DidevUva;

namespace {

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Wild 12 stands in for everything but the scatter and the bonus symbol, which end a run of wilds; a
// run of scatters pays nothing on a line. The wild doubles the symbol pay of a run it joins before
// that pay is weighed against the wilds' own.
constexpr PaylineRule BaseLineRule = [] {
    PaylineRule rule =
        StandardWildRule(DidevUvaSlotGameClass::Wild,
                         SymbolsOf({DidevUvaSlotGameClass::Scatter, DidevUvaSlotGameClass::Bonus}),
                         SymbolsOf({DidevUvaSlotGameClass::Scatter}));
    rule.factors[0] = {.factor = 2, .onlyWhenWildHelped = true, .symbolPayOnly = true};
    return rule;
}();

} // namespace

DidevUvaSlotGameClass::DidevUvaSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, DidevUva::Descriptor, [this] {
        for (int32_t cell = 0; cell < TattooCellCount; ++cell)
            tattooCellRects[cell] = {TattooBoardOrigin.x + TattooCellSize * (cell / TattooRows),
                                     TattooBoardOrigin.y + TattooCellSize * (cell % TattooRows),
                                     TattooCellSize, TattooCellSize};
        for (int32_t kind = 0; kind < TattooKindCount; ++kind) {
            meterPositions[kind] = {85 + 90 * kind, 398};
            keyPositions[kind] = {85 + 90 * kind, 488};
        }
    });
}

DidevUvaSlotGameClass::~DidevUvaSlotGameClass() {
    SaveStatisticsOnClose();
    // A machine made only for its statistics loaded nothing; both unloads are safe either way.
    DidevUvaSlotGameClass::UnloadSounds();
    DidevUvaSlotGameClass::UnloadGraphics();
}

const char* DidevUvaSlotGameClass::GetTitle() {
    return "Didev Uva";
}

int32_t DidevUvaSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    inGameBonusLineIndex = 11;
    freeSpinLineIndex = 12;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    inGameBonusSymbol = DevEvIv;
    freeSpinSymbol = DevEvIv;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    freeSpinMultiplier = 1;
    std::fill(std::begin(inkMeters), std::end(inkMeters), 0.0f);
    meterBlinkOn = 0;
    meterBlinkTime = timeGetTime();
    return lineCount;
}

int32_t DidevUvaSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DidevUvaSlotGameClass::InitReelStrips() {
    if (freeSpinsRunning || freeSpinsTriggered)
        CopyReelStrips(FreeSpinStrips);
    else
        CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void DidevUvaSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void DidevUvaSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus);
}
void DidevUvaSlotGameClass::RecordBonusStatistics() {
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{tattooWin} * denomination);
}

void DidevUvaSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Wins and triggers -----

int32_t DidevUvaSlotGameClass::WinMultiplier() const {
    return freeSpinsRunning ? freeSpinMultiplier : 1;
}

int32_t DidevUvaSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    PaylineRule rule = BaseLineRule;
    rule.factors[1] = {.factor = WinMultiplier()};
    return EvaluatePaylineRun(symbols, line, rule);
}

void DidevUvaSlotGameClass::PayScatters() {
    PayScattersOfSymbol(Scatter, WinMultiplier());
}

void DidevUvaSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerAnywhere();
}

bool DidevUvaSlotGameClass::ReelShows(int32_t reel, int32_t symbol) const {
    return std::find(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), symbol) !=
           std::end(reelWindow[reel]);
}

void DidevUvaSlotGameClass::CheckInGameBonusTrigger() {
    if (!ReelShows(4, DevEvIv)) return;
    if (ReelShows(2, Dice) || ReelShows(2, Luck) || ReelShows(2, Seven)) inGameBonusTriggered = 1;
}

void DidevUvaSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    if (forcedOutcome >= 0 && forcedOutcome < ForcedOutcomeCount)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (ForcedStops[forcedOutcome][reel] >= 0) stopTargets[reel] = ForcedStops[forcedOutcome][reel];
    forcedOutcome = forcedOutcome + 1 > 1 ? 0 : forcedOutcome + 1;
    forceFeature = 0;
}

// ----- Sounds -----

void DidevUvaSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "TIReelStop.mp3"},    {leverSample, "TILeverPull.mp3"},
        {spinMusicSample, "TIStoryboard.mp3"}, {featureTriggerSample, "TIBonus.mp3"},
        {extraSample, "TIWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    MakeIfEmpty(bonusMusic)->OpenStream(SoundPath("TIBonusMusic.mp3"));
    char name[64];
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "TIBonusTrig%d.mp3", i + 1);
        MakeIfEmpty(anticipationSamples[i])->OpenStream(SoundPath(name));
    }
    MakeIfEmpty(freeSpinMusic)->OpenStream(SoundPath("TISpinMusic.mp3"));
    for (int32_t sound = 0; sound < TattooSoundCount; ++sound)
        MakeIfEmpty(tattooSamples[sound])->OpenStream(SoundPath("Bonus\\") + TattooSoundFiles[sound]);
    inkFillSample.reset(new ZandorSample);
}

void DidevUvaSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    bonusMusic.reset();
    freeSpinMusic.reset();
    for (Owned<ZandorSample>& sample : tattooSamples)
        sample.reset();
    inkFillSample.reset();
}

void DidevUvaSlotGameClass::StartFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->FadeIn(1000, MusicVolumePercent(), kFadeInPlayLooped);
}

void DidevUvaSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->FadeOut(1000, MusicVolumePercent(), kFadeOutStop);
}

void DidevUvaSlotGameClass::PlayFeatureTriggerSound() {
    if (inGameBonusTriggered) {
        // The ink bonus is announced in silence; its first meter opens the sound. The sample replaced
        // here is freed by its owner.
        featureTriggerSample.reset(new ZandorSample);
        return;
    }
    if (featureTriggerSample)
        featureTriggerSample->OpenStream(freeSpinsTriggered ? InkItUpFile : TattooTriggerFile);
}

// ----- Animations -----

void DidevUvaSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}

void DidevUvaSlotGameClass::DrawWinningSymbols() {
    for (int32_t i = 0; i < SymbolCount; ++i)
        symbolAnimations[i].UpdateHoldLast(AnimationHoldMs);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            if (symbol < 1 || symbol > SymbolCount) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x, cell.y);
        }
}

void DidevUvaSlotGameClass::DrawBonusTrigger() {
    FrameAnimation& animation = symbolAnimations[Bonus - 1];
    animation.UpdateHoldLast(AnimationHoldMs);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == Bonus) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation.DrawCurrentFrame(cell.x, cell.y);
            }
}

void DidevUvaSlotGameClass::DrawFreeSpinsTrigger() {
    FrameAnimation& animation = symbolAnimations[DevEvIv - 1];
    animation.UpdateHoldLast(AnimationHoldMs);
    for (int32_t row = 0; row < RowCount; ++row)
        if (winCells[4][row] && reelWindow[4][row] == DevEvIv) {
            const Point cell = cellPositions[4 * RowCount + row];
            animation.DrawCurrentFrame(cell.x, cell.y);
        }
}

// ----- Reel frame, logo and meters -----

void DidevUvaSlotGameClass::DrawReelFrame() {
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        ZandorSurface* overlay = reelOverlays[reel % 2];
        if (!overlay) continue;
        const Point top = cellPositions[reel * RowCount];
        overlay->Draw(top.x, top.y);
    }
}

void DidevUvaSlotGameClass::DrawRisingPicture(ZandorSurface* picture, Point at, int32_t fullHeight,
                                              int32_t level) {
    if (!picture || level <= 0) return;
    const int32_t rows = std::min(level, picture->Height());
    const Rect source{0, picture->Height() - rows, picture->Width(), picture->Height()};
    picture->DrawPart(at.x, at.y + fullHeight - rows, &source);
}

void DidevUvaSlotGameClass::DrawLogo() {
    const int32_t fullHeight = meterPictures[0] ? meterPictures[0]->Height() : 0;
    const auto drawPartly = [&](int32_t meter) {
        DrawRisingPicture(meterPictures[meter], InkMeterPositions[meter], fullHeight,
                          static_cast<int32_t>(inkMeters[meter]));
    };
    if (freeSpinsRunning) {
        logoAnimation.DrawFrame(LogoPosition.x, LogoPosition.y, 1);
        const uint32_t now = timeGetTime();
        if (now - meterBlinkTime > MeterBlinkMs) {
            meterBlinkOn = meterBlinkOn ? 0 : 1;
            meterBlinkTime = now;
        }
        for (int32_t meter = 0; meter < InkMeterCount; ++meter) {
            if (inkMeters[meter] >= FullInkMeter) {
                const Point at = InkMeterPositions[meter];
                if (meterPictures[meter]) meterPictures[meter]->Draw(at.x, at.y);
                if (meterBlinkOn && litMeterPictures[meter]) litMeterPictures[meter]->Draw(at.x, at.y);
            } else {
                drawPartly(meter);
            }
        }
        return;
    }
    if (inGameBonusTriggered) {
        logoAnimation.DrawFrame(LogoPosition.x, LogoPosition.y, 1);
        for (int32_t meter = 0; meter < InkMeterCount; ++meter)
            drawPartly(meter);
        return;
    }
    logoAnimation.Update();
    logoAnimation.DrawCurrentFrame(LogoPosition.x, LogoPosition.y);
    if (logoAnimation.GetPosition() == 1)
        for (int32_t meter = 0; meter < InkMeterCount; ++meter)
            drawPartly(meter);
}

// ----- Graphics -----

void DidevUvaSlotGameClass::LoadGraphics() {
    if (loadProgress >= 50) {
        LoadTattooGraphicsStep();
        return;
    }
    char name[96];
    switch (loadProgress) {
    case 0:
        LoadStandardSlotGraphics();
        loadProgress = 5;
        break;
    case 5:
        CreateMachineSlotPictures(SymbolCount);
        for (Owned<ZandorSurface>& overlay : reelOverlays)
            MakeIfEmpty(overlay);
        logoAnimation.AllocateFrames(2);
        for (int32_t i = 0; i < AnimationCount; ++i)
            symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
        loadProgress = 10;
        break;
    case 10:
        SetGraphicsFolder(GfxFolder);
        reelPlatePicture->LoadFromFolder("ReelplateBDK.psd", false);
        reelOverlays[0]->LoadFromFolder("ReelOverlay1.psd", true);
        reelOverlays[1]->LoadFromFolder("ReelOverlay2.psd", true);
        for (int32_t page = 0; page < payTablePageCount; ++page) {
            std::snprintf(name, sizeof name, "Payglass\\Payglass%d.psd", page + 1);
            payTablePages[page]->LoadFromFolder(name, false);
        }
        lineBetOverlayLeft->LoadFromFolder("LineBetOverlay.psd", true);
        lineBetOverlayRight->LoadFromFolder("LineBetOverlay.psd", true);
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
    case 35:
    case 40:
    case 45: {
        const int32_t step = (loadProgress - 30) / 5;
        const AnimationLoadStep load = AnimationLoadOrder[step];
        const auto loadAnimation = [this](int32_t i) {
            const std::string pattern = std::string(AnimationsFolder) + AnimationFiles[i].pattern;
            symbolAnimations[i].LoadFrames(pattern.c_str(), 0, true, AnimationFrameMs, 0, nullptr, false);
        };
        for (int32_t i = load.first; i < load.last; ++i)
            loadAnimation(i);
        if (loadProgress == 45) {
            loadAnimation(InkFlagAnimation);
            logoAnimation.LoadFrames(LogoPattern, 1, false, LogoFrameMs, 0, nullptr, false);
        }
        loadProgress += 5;
        break;
    }
    default:
        // Progress only ever takes the values above.
        loadProgress = 50;
        break;
    }
}

void DidevUvaSlotGameClass::UnloadGraphics() {
    UnloadStandardSlotGraphics();
    UnloadTattooGraphics();
    for (Owned<ZandorSurface>& picture : meterPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : litMeterPictures)
        picture.reset();
    for (Owned<ZandorSurface>& overlay : reelOverlays)
        overlay.reset();
    logoAnimation.Free();
    for (FrameAnimation& animation : symbolAnimations)
        animation.Free();
}
