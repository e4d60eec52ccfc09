/*
 * Implements the Dedivu Dudirod five-reel machine on top of FiveReelSlotGameClass. It sets lines,
 * symbols and strips at init, then routes most engine hooks to shared bodies named here. Sounds
 * and pictures load through OwnStream helpers and the LoadSteps plan; the plan's custom steps fill
 * the bonus groups that UnloadBonusGraphics later frees. Reel drawing and win animations share the
 * cover and expansion state (wildCover, specialExpanded, the Special rows). InitGame and
 * RestartAnimations reset that state identically, and drawing then skips covered, expanded or
 * separately animated cells.
 */
#include "machines/DedivuDudirod/DedivuDudirod.h"
#include "machines/DedivuDudirod/DedivuDudirodTables.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <utility>

#include "engine/FiveReelPaylineArt.h"
#include "engine/FiveReelStatistics.h"
#include "engine/NumberedPictures.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace DedivuDudirod;

namespace {

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// The returned object is opened immediately, so later calls reuse whatever MakeIfEmpty leaves in
// the slot.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& path) {
    MakeIfEmpty(sample)->OpenStream(path);
}

void OpenLoop(Owned<LoopingMusicClass>& music, const std::string& path, uint32_t relayMs) {
    MakeIfEmpty(music)->Load(path);
    // The relay point is set after Load, on the music just loaded.
    music->SetRelayPoint(relayMs);
}

// Pictures numbered by a pattern, from the graphics folder set before.
template <std::size_t N>
void LoadNumbered(Owned<ZandorSurface> (&pictures)[N], const char* pattern, int32_t first,
                  bool alpha = true) {
    LoadNumberedPictures(pictures, pattern, first, alpha);
}

void LoadOne(Owned<ZandorSurface>& picture, const char* name, bool alpha = true) {
    MakeIfEmpty(picture)->LoadFromFolder(name, alpha);
}

} // namespace

// Both setup calls run in the body, after the base constructor has finished.
DedivuDudirodSlotGameClass::DedivuDudirodSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The bonus layout depends on nothing the engine's construction steps set.
    InitBonusLayout();
    InitMachine(MachineGameId, DedivuDudirod::Descriptor);
}

DedivuDudirodSlotGameClass::~DedivuDudirodSlotGameClass() {
    // The machine is closed before its sounds and pictures are freed. The qualified calls run this
    // class's own unloaders.
    CloseMachine();
    DedivuDudirodSlotGameClass::UnloadSounds();
    DedivuDudirodSlotGameClass::UnloadGraphics();
}

const char* DedivuDudirodSlotGameClass::GetTitle() {
    return "Dedivu Dudirod";
}

int32_t DedivuDudirodSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Fifteen paylines use slots 0 to 14. The scatter and bonus wins take the next two slots, 15
    // and 16.
    lineCount = Paylines;
    scatterLineIndex = 15;
    bonusLineIndex = 16;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    inGameBonusSymbol = Special;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    // The same special and cover state RestartAnimations clears starts empty here, so the first
    // spin draws no leftover wilds.
    specialExpanded = 0;
    std::fill(std::begin(wildCover), std::end(wildCover), 0);
    specialFrame = 0;
    reel2SpecialRow = -1;
    reel4SpecialRow = -1;
    specialTickTime = timeGetTime();
    wavesPaused = 0;
    return lineCount;
}

int32_t DedivuDudirodSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DedivuDudirodSlotGameClass::InitReelStrips() {
    // Balance mode 1 selects the DreamWorld strips, and any other mode selects the RealWorld
    // strips.
    CopyReelStrips(balanceMode == 1 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void DedivuDudirodSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void DedivuDudirodSlotGameClass::DrawInGameBonusWin() {
    // This machine draws no separate in-game bonus win.
    EmptyFunction();
}
int32_t DedivuDudirodSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild13Bonus11(symbols, line);
}
void DedivuDudirodSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerAnywhere();
}
void DedivuDudirodSlotGameClass::SetFeatureStartDelay() {
    SetFeatureStartDelaySkipInGame();
}
void DedivuDudirodSlotGameClass::RecordBonusStatistics() {
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusAward} * denomination);
}
void DedivuDudirodSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus, {0, 2, 3});
}

void DedivuDudirodSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Marquee index 1 picks the second text, and any other index picks the first.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

int32_t DedivuDudirodSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    // A cell under a wild cover counts as Wild in line evaluation. Cells outside the window go to
    // the base lookup.
    if (reel >= 0 && reel < ReelCount && row >= 0 && row < RowCount && IsCovered(reel, row)) return Wild;
    return FiveReelSlotGameClass::LineCellSymbol(reel, row);
}

void DedivuDudirodSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Only reels with a non-negative forced stop are overridden. An outcome outside the table
    // leaves the random stops.
    if (forcedOutcome >= 0 && forcedOutcome < ForcedOutcomeCount)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (ForcedStops[forcedOutcome][reel] >= 0) stopTargets[reel] = ForcedStops[forcedOutcome][reel];
    // The force is used up by one spin.
    forceFeature = 0;
    // Repeated presses alternate the boat bonus and the two Specials.
    forcedOutcome = forcedOutcome + 1 > 1 ? 0 : forcedOutcome + 1;
}

// ----- Sounds -----

void DedivuDudirodSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    // The wild's sample belongs to the expansion, never to a win.
    options.playExtraSample = false;
    // Picks one of three Captain files at random and returns null for every other symbol.
    options.winFile = [](int32_t symbol) -> const char* {
        return symbol == Captain ? CaptainSoundFiles[RandomUInt32() % 3] : nullptr;
    };
    PlayBestLineWinSound(WinSoundFiles, options);
}

void DedivuDudirodSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "FFReelStop.mp3"},    {leverSample, "FFLeverPull.mp3"},
        {spinMusicSample, "FFStoryboard.mp3"}, {featureTriggerSample, "FFBonus.mp3"},
        {extraSample, "FFWild.mp3"},
    };
    // Only engine samples that already exist are opened. The machine's own samples below are
    // created when needed.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[96];
    // Anticipation samples are numbered 1 to 3 in their file names.
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "FFBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], SoundPath(name));
    }
    OpenLoop(bonusMusic, SoundPath("FFBonusMusic.mp3"), BonusMusicRelayMs);
    OpenLoop(boatAmbience, SoundPath("Bonus\\FFBoatAmb.mp3"), AmbienceRelayMs);
    OpenLoop(oceanAmbience, SoundPath("Bonus\\FFOceanAmb.mp3"), AmbienceRelayMs);
    OpenOwnStream(bonusButtonSample, SoundPath("Bonus\\FFButton.mp3"));
    for (int32_t i = 0; i < CongratsSounds; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\FFCongrats%d.mp3", i + 1);
        OpenOwnStream(congratsSamples[i], SoundPath(name));
    }
    for (int32_t i = 0; i < TreasureKinds; ++i)
        OpenOwnStream(treasureDropSamples[i], SoundPath(Treasures[i].landingSound));
    for (int32_t i = 0; i < FishDropSounds; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\FFFishDrop%d.mp3", i + 1);
        OpenOwnStream(fishDropSamples[i], SoundPath(name));
    }
    OpenOwnStream(lowerNetSample, SoundPath("Bonus\\FFLowerNet.mp3"));
    OpenOwnStream(mouseOverSample, SoundPath("Bonus\\FFMouseOver.mp3"));
    OpenOwnStream(shipMoveSample, SoundPath("Bonus\\FFShipMove.mp3"));
    OpenOwnStream(treasureRewardSample, SoundPath("Bonus\\FFTreasureReward.mp3"));
}

void DedivuDudirodSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Frees only what this class created. The engine samples opened by LoadSounds are left to
    // UnloadStandardSlotSounds.
    for (Owned<LoopingMusicClass>* music : {&bonusMusic, &boatAmbience, &oceanAmbience})
        music->reset();
    for (Owned<ZandorSample>* sample :
         {&bonusButtonSample, &lowerNetSample, &mouseOverSample, &shipMoveSample, &treasureRewardSample})
        sample->reset();
    for (auto group : {std::span<Owned<ZandorSample>>(congratsSamples),
                       std::span<Owned<ZandorSample>>(treasureDropSamples),
                       std::span<Owned<ZandorSample>>(fishDropSamples)})
        for (Owned<ZandorSample>& sample : group)
            sample.reset();
}

// ----- Graphics -----

namespace {
using Machine = DedivuDudirodSlotGameClass;
// Rows run in order with their progress value. A Folder row sets the folder used by relative names
// in the rows after it, so it must come before them. The three AnimationsStep rows at 30, 35 and
// 40 each load one share of the animations.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::ForgetWinBoxes()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, &Machine::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("Reelplate\\Reelplate.psd")},
    {10, &Machine::reelOverlayPicture, "Reelplate\\ReelOverlay.psd", true},
    {10, &Machine::coinSlotPicture, "Reelplate\\CoinSlot.psd", true},
    {10, &Machine::WavesMovieStep},
    {10, Plan::PayTablePages()},
    {10,
     Plan::LineBetOverlays("Reelplate\\FifteenLineBetOverlayL.psd", "Reelplate\\FifteenLineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, &Machine::PaylinesStep},
    {30, &Machine::AnimationsStep},
    {35, &Machine::AnimationsStep},
    {40, &Machine::AnimationsStep},
    {45, Plan::Logo(LogoPattern, 1, false, LogoFrameMs)},
    {50, &Machine::LoadBonusFontStep},
    {55, Plan::Folder(BonusFolder)},
    {55, &Machine::LoadTreasuresStep},
    {60, &Machine::LoadBoatsStep},
    {60, &Machine::bonusBackground, "BonusBG.psd", false},
    {65, Plan::Nothing()},
    {70, &Machine::deckPicture, "Deck.psd", true},
    {70, &Machine::deckBackground, "DeckBG.psd", true},
    {70, &Machine::dropNetsPicture, "DropNets.psd", true},
    {70, &Machine::dropNetsPressedPicture, "DropNetsPressed.psd", true},
    {70, &Machine::LoadFishStep},
    {75, &Machine::fishBarPicture, "FishBar.psd", true},
    {75, &Machine::rankFontPicture, "FontRank.psd", true},
    {75, &Machine::fortuneBoatPicture, "FortuneBoat.psd", true},
    {75, &Machine::gridBlockPicture, "GridBlock.psd", true},
    {75, &Machine::gridHoverPicture, "GridMO.psd", true},
    LoadRow<Machine>::Each<&Machine::junkPictures>(75, JunkPictures, true),
    {80, &Machine::LoadNetsStep},
    {85, &Machine::rulesPicture, "Rules.psd", true},
    {85, &Machine::scoreBoxPicture, "ScoreBox.psd", true},
    {85, &Machine::treasureLightPicture, "TreasureLight.psd", true},
    {85, &Machine::LoadWaterStep},
    {90, &Machine::totalBonusPicture, "TotalBonus.psd", true},
    {90, &Machine::clickContinuePicture, "ClickContinue.psd", true},
    {95, Plan::Folder(SymbolsFolder)},
    {95, &Machine::LoadSpecialStep},
};
} // namespace

void DedivuDudirodSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Frames are allocated before the AnimationsStep rows load into them.
    for (int32_t index = 0; index < AnimationCount; ++index)
        symbolAnimations[index].AllocateFrames(Animations[index].frames);
}

void DedivuDudirodSlotGameClass::WavesMovieStep(int32_t) {
    MakeIfEmpty(wavesMovie)->Open(WavesMovieFile);
}

// The payline art without a cursor.
void DedivuDudirodSlotGameClass::PaylinesStep(int32_t) {
    LoadPaylineArt(*this, nullptr, UsesLongPaylineArt());
}

// The step's share of the animations, in the table's order.
void DedivuDudirodSlotGameClass::AnimationsStep(int32_t progress) {
    // Maps progress 30, 35 and 40 to shares 0, 1 and 2. For example, progress 40 starts after
    // shares 0 and 1, at AnimationsPerStep[0] + AnimationsPerStep[1]. Any other progress would
    // index past the share table.
    const int32_t step = (progress - 30) / 5;
    int32_t first = 0;
    for (int32_t i = 0; i < step; ++i)
        first += AnimationsPerStep[i];
    for (int32_t index = first; index < first + AnimationsPerStep[step]; ++index) {
        // Builds the full path from AnimationsFolder, so it does not depend on the folder the plan
        // set last.
        const std::string pattern = std::string(AnimationsFolder) + Animations[index].pattern;
        symbolAnimations[index].LoadFrames(pattern.c_str(), 0, true, AnimationFrameMs, 0, nullptr, false);
    }
}

// The base game's plan up to 50, the boat bonus's after.
void DedivuDudirodSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void DedivuDudirodSlotGameClass::LoadBonusFontStep(int32_t) {
    MakeIfEmpty(bonusFont)->Init(16, 24, BonusFontFile, 10, BonusFontWidths, 10, '0');
}

// The treasures' pictures and icons but the gems', the gems, then the gems' icon.
void DedivuDudirodSlotGameClass::LoadTreasuresStep(int32_t) {
    for (int32_t i = 0; i < GemTreasure; ++i)
        LoadOne(treasurePictures[i], Treasures[i].picture);
    for (int32_t i = 0; i < GemTreasure; ++i)
        LoadOne(treasureIcons[i], Treasures[i].icon);
    for (int32_t g = 0; g < Gems; ++g)
        LoadOne(gemPictures[g], GemPictures[g]);
    LoadOne(treasureIcons[GemTreasure], Treasures[GemTreasure].icon);
}

void DedivuDudirodSlotGameClass::LoadBoatsStep(int32_t) {
    // Boats and fish are numbered from 1. Nets and water use two digits from 0.
    LoadNumbered(boatPictures, "Boat%d.psd", 1);
}

void DedivuDudirodSlotGameClass::LoadFishStep(int32_t) {
    LoadNumbered(fishPictures, "Fish%d.psd", 1);
}

void DedivuDudirodSlotGameClass::LoadNetsStep(int32_t) {
    LoadNumbered(netPictures, "Net%02d.psd", 0);
}

void DedivuDudirodSlotGameClass::LoadWaterStep(int32_t) {
    LoadNumbered(waterPictures, "Water%02d.psd", 0);
}

void DedivuDudirodSlotGameClass::LoadSpecialStep(int32_t) {
    LoadNumbered(specialFrames, "Special%02d.psd", 0);
}

void DedivuDudirodSlotGameClass::UnloadGraphics() {
    // The plan frees its own rows first. The bonus groups and the waves movie, which the plan does
    // not list, follow.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    wavesMovie.reset();
}

// What the bonus's own steps made; the plan's rows free the rest.
void DedivuDudirodSlotGameClass::UnloadBonusGraphics() {
    bonusFont.reset();
    for (auto group :
         {std::span<Owned<ZandorSurface>>(treasurePictures), std::span<Owned<ZandorSurface>>(treasureIcons),
          std::span<Owned<ZandorSurface>>(gemPictures), std::span<Owned<ZandorSurface>>(boatPictures),
          std::span<Owned<ZandorSurface>>(fishPictures), std::span<Owned<ZandorSurface>>(netPictures),
          std::span<Owned<ZandorSurface>>(waterPictures), std::span<Owned<ZandorSurface>>(specialFrames)})
        for (Owned<ZandorSurface>& picture : group)
            picture.reset();
}

// ----- Reels and win animations -----

bool DedivuDudirodSlotGameClass::IsAnimatedSymbol(int32_t symbol) {
    // Grouper and Sextant are drawn as still pictures even when they win.
    return symbol != Grouper && symbol != Sextant;
}

FrameAnimation* DedivuDudirodSlotGameClass::AnimationOf(int32_t symbol) {
    // Searches the table in order and returns null for a symbol with no animation, such as Grouper
    // or Sextant.
    for (int32_t index = 0; index < AnimationCount; ++index)
        if (Animations[index].symbol == symbol) return &symbolAnimations[index];
    return nullptr;
}

void DedivuDudirodSlotGameClass::DrawReel(int32_t reel) {
    if (reel < 0 || reel >= ReelCount) return;
    // During the cross-fade the base drawing is used unchanged.
    if (crossFadeRunning) {
        FiveReelSlotGameClass::DrawReel(reel);
        return;
    }
    const uint32_t now = timeGetTime();
    const bool winsOnShow = spinState == SpinState::Idle || spinState == SpinState::ShowWins ||
                            spinState == SpinState::WinCollected;
    const bool triggerOnShow =
        spinState == SpinState::FeaturePending && bonusTriggered && !inGameBonusTriggered;
    for (int32_t row = 0; row < RowCount; ++row) {
        const int32_t symbol = reelWindow[reel][row];
        const Point cell = cellPositions[reel * RowCount + row];
        ZandorSurface* picture = SymbolPicture(symbol);
        // The Special symbol is hidden once expanded or while expanding, because DrawExpandedReels
        // draws it.
        if (symbol == inGameBonusSymbol && (specialExpanded || spinState == ExpansionState)) continue;
        if (IsCovered(reel, row)) {
            // The symbol under a cover fades out over time. After (now - wildCoverTime) /
            // CoverFadeMsPerStep reaches 255 it is no longer drawn.
            const int32_t faded =
                static_cast<int32_t>(std::min<uint32_t>((now - wildCoverTime) / CoverFadeMsPerStep, 255));
            if (picture && faded < 255) picture->DrawBlended(cell.x, cell.y, 255 - faded);
            continue;
        }
        // Winning animated symbols and, during a pending bonus trigger, Bonus symbols are left
        // blank, because DrawWinningSymbols or DrawBonusTrigger draws them.
        if (winCells[reel][row] &&
            ((winsOnShow && IsAnimatedSymbol(symbol)) || (triggerOnShow && symbol == Bonus)))
            continue;
        if (picture) picture->Draw(cell.x, cell.y);
    }
}

void DedivuDudirodSlotGameClass::DrawWinningSymbols() {
    // Each animation advances once per frame before any cell draws. Every cell with the same
    // symbol then shows the same frame.
    for (int32_t index = 0; index < AnimationCount; ++index) {
        const SymbolAnimation& table = Animations[index];
        if (table.pingPong)
            symbolAnimations[index].UpdatePingPong(table.holdMs, table.pingPongStartHoldMs);
        else
            symbolAnimations[index].UpdateHoldLast(table.holdMs);
    }
    for (int32_t index = 0; index < AnimationCount; ++index) {
        const SymbolAnimation& table = Animations[index];
        for (int32_t cell = 0; cell < CellCount; ++cell) {
            const int32_t reel = cell / RowCount;
            const int32_t row = cell % RowCount;
            // Covered cells are skipped because a wild now sits over them.
            if (!winCells[reel][row] || wildCover[cell] || reelWindow[reel][row] != table.symbol) continue;
            symbolAnimations[index].DrawCurrentFrame(cellPositions[cell].x + table.offset.x,
                                                     cellPositions[cell].y + table.offset.y);
        }
    }
    // Expanded reels are drawn last, over the win animations.
    DrawExpandedReels();
}

void DedivuDudirodSlotGameClass::DrawBonusTrigger() {
    FrameAnimation* animation = AnimationOf(Bonus);
    if (animation) {
        // Zero hold keeps the trigger on its last frame. The frames are drawn 8 px higher than the
        // cell.
        animation->UpdateHoldLast(0);
        for (int32_t cell = 0; cell < CellCount; ++cell) {
            const int32_t reel = cell / RowCount;
            const int32_t row = cell % RowCount;
            if (winCells[reel][row] && !wildCover[cell] && reelWindow[reel][row] == Bonus)
                animation->DrawCurrentFrame(cellPositions[cell].x, cellPositions[cell].y - 8);
        }
    }
    DrawExpandedReels();
}

void DedivuDudirodSlotGameClass::RestartAnimations() {
    // Clears the same state InitGame clears, so a new spin starts with no covers or expansion.
    specialExpanded = 0;
    std::fill(std::begin(wildCover), std::end(wildCover), 0);
    specialFrame = 0;
    reel2SpecialRow = -1;
    reel4SpecialRow = -1;
    RestartAllSymbolAnimations(symbolAnimations);
}

void DedivuDudirodSlotGameClass::DrawReelPlateOverlay() {
    if (wavesMovie) {
        // Without a restart delay the waves loop for as long as the reels show.
        wavesMovie->Update(0);
        wavesMovie->Draw(46, 0, 756, 418);
    }
    // The overlay and coin slot are drawn after the waves so they sit on top of them.
    if (reelOverlayPicture) reelOverlayPicture->Draw(67, 0);
    if (coinSlotPicture) coinSlotPicture->Draw(489, 384);
}

void DedivuDudirodSlotGameClass::DrawPayTableMeters() {
    DrawPayTableMetersWithLineBet();
    if (!wavesMovie) return;
    // wavesPaused makes Play run once when the pay table closes, not on every frame afterwards.
    if (IsPayTableShown()) {
        wavesMovie->Stop();
        wavesPaused = 1;
    } else if (wavesPaused) {
        wavesMovie->Play();
        wavesPaused = 0;
    }
}
