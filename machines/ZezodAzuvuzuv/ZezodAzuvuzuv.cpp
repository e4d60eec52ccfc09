/*
 * Builds one five-reel machine on FiveReelSlotGameClass by filling in the engine's virtual hooks.
 * InitGame sets the symbol roles, and InitReelStrips picks a strip set from featureMode,
 * balanceMode and the free-spin flags. CheckBonusTrigger turns a Bonus on reels 1 and 5 plus
 * BonusA or BonusB on reel 3 into an Album or a Performance round. In an Album round it raises the
 * multiplier that EvaluatePayline and PayScatters apply, at most once per spin until
 * RestartAnimations clears the per-spin flags. Graphics load through the LoadSteps plan, whose
 * step methods fill the spot, logo and animation pictures that the drawing methods then read.
 */
#include "machines/ZezodAzuvuzuv/ZezodAzuvuzuv.h"
#include "machines/ZezodAzuvuzuv/ZezodAzuvuzuvTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace ZezodAzuvuzuv;

namespace {

// The name may carry a subfolder, as in "Bonus\\DELoseSpin.mp3".
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// Checks every row of one reel's visible column; true if any cell holds the symbol.
bool ShowsSymbol(const int32_t (&column)[RowCount], int32_t symbol) {
    return std::find(std::begin(column), std::end(column), symbol) != std::end(column);
}

// Anticipation samples by their place in anticipationSamples.
enum Anticipation : int32_t {
    // LoadSounds opens all four slots, so the order of its calls does not matter.
    FirstBonus = 0,
    AlbumOnReel3 = 1,
    PerformanceOnReel3 = 2,
    Triggered = 3,
};

} // namespace

// InitMachine takes the game id and the shared-body choices before the count-up timings are copied
// into the base fields.
ZezodAzuvuzuvSlotGameClass::ZezodAzuvuzuvSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, ZezodAzuvuzuv::Descriptor);
    countUpLoopPeriodMs = CountUpLoopPeriodMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
}

ZezodAzuvuzuvSlotGameClass::~ZezodAzuvuzuvSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    ZezodAzuvuzuvSlotGameClass::UnloadSounds();
    // The qualified calls name this class's bodies outright.
    ZezodAzuvuzuvSlotGameClass::UnloadGraphics();
}

const char* ZezodAzuvuzuvSlotGameClass::GetTitle() {
    return "Zezod Azuvuzuv";
}

// Paylines are 0 to 8; indices 9, 10 and 11 are pseudo-lines for scatter, bonus and free-spin
// wins. The feature state starts as Album with multiplier 1, and the return value, 9, is the line
// count.
int32_t ZezodAzuvuzuvSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 9;
    scatterLineIndex = 9;
    // The bonus-game pseudo-line shows a multiplier increase.
    bonusLineIndex = 10;
    freeSpinLineIndex = 11;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = Multiplier;
    freeSpinSymbol = Bonus;
    wildSymbol = Wild;
    featureMode = Album;
    multiplier = 1;
    losingSpins = 0;
    lossCounted = 0;
    multiplierRaised = 0;
    winCounted = 0;
    spotVariant = 0;
    return lineCount;
}

int32_t ZezodAzuvuzuvSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

// With balanceMode 0, a triggered Album round copies AlbumStrips, and a Performance round copies
// PerformanceStrips whatever the mode.
int32_t ZezodAzuvuzuvSlotGameClass::InitReelStrips() {
    // Chosen whenever the engine asks: the round's own set from the trigger to the close.
    const bool dreamWorld = balanceMode != 0;
    if (freeSpinsTriggered || freeSpinsRunning) {
        if (featureMode == Performance)
            CopyReelStrips(PerformanceStrips);
        else
            CopyReelStrips(dreamWorld ? AlbumDreamWorldStrips.reels : AlbumStrips);
    } else {
        CopyReelStrips(dreamWorld ? BaseDreamWorldStrips.reels : BaseStrips);
    }
    return 0;
}

void ZezodAzuvuzuvSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void ZezodAzuvuzuvSlotGameClass::FillStatisticsPanel(ListBoxClass* list,
                                                     const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, AlbumLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, PerformanceLabels);
}
// Performance rounds are recorded through the round-B body, Album rounds through the plain one.
void ZezodAzuvuzuvSlotGameClass::RecordFreeSpinStatistics() {
    if (featureMode == Performance)
        RecordFreeSpinRoundB();
    else
        RecordFreeSpinRound();
}

// The machine has neither a bonus-game screen nor an in-game bonus.
void ZezodAzuvuzuvSlotGameClass::StartBonusGame() {}
void ZezodAzuvuzuvSlotGameClass::StartInGameBonus() {}
void ZezodAzuvuzuvSlotGameClass::DrawInGameBonusTrigger() {}
void ZezodAzuvuzuvSlotGameClass::CheckInGameBonusTrigger() {}
void ZezodAzuvuzuvSlotGameClass::DrawBonusGame() {}
void ZezodAzuvuzuvSlotGameClass::UpdateBonusGame() {}
bool ZezodAzuvuzuvSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    return IgnoreBonusClick(x, y);
}

void ZezodAzuvuzuvSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 0 shows the first text; any other index, negative ones included, shows the second.
    // snprintf cuts the text to fit.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

// ----- Wins -----

bool ZezodAzuvuzuvSlotGameClass::AlbumMultiplies() const {
    return freeSpinsRunning && featureMode == Album;
}

int32_t ZezodAzuvuzuvSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // Outside an Album round the shared LineRule is used as it is.
    if (!AlbumMultiplies()) return EvaluatePaylineRun(symbols, line, LineRule);
    // Both pays are scaled before they are weighed against each other.
    PaylineRule rule = LineRule;
    rule.factors[0] = {.factor = multiplier};
    return EvaluatePaylineRun(symbols, line, rule);
}

void ZezodAzuvuzuvSlotGameClass::PayScatters() {
    // The scatter factor is 1 except during an Album round.
    PayScattersOfSymbol(Scatter, AlbumMultiplies() ? multiplier : 1);
}

void ZezodAzuvuzuvSlotGameClass::CheckBonusTrigger() {
    // Returns at once while multiplierRaised is set; RestartAnimations clears it for the next
    // spin.
    if (multiplierRaised) return;
    // Inside either kind of round no new round can start here; each call goes to RaiseMultiplier
    // instead.
    if (freeSpinsRunning) {
        RaiseMultiplier();
        return;
    }
    if (!ShowsSymbol(reelWindow[0], Bonus) || !ShowsSymbol(reelWindow[4], Bonus)) return;
    int32_t kind = -1;
    // BonusA is tested first, so a reel 3 showing both symbols starts an Album round.
    if (ShowsSymbol(reelWindow[2], BonusA))
        kind = Album;
    else if (ShowsSymbol(reelWindow[2], BonusB))
        kind = Performance;
    if (kind < 0) return;
    freeSpinsTriggered = 1;
    featureMode = kind;
    // A Performance round gets one spin and multiplier 1; an Album round gets AlbumSpins at
    // AlbumStartMultiplier.
    freeSpinsLeft = kind == Album ? AlbumSpins : 1;
    multiplier = kind == Album ? AlbumStartMultiplier : 1;
    losingSpins = 0;
    const int32_t reel3Symbol = kind == Album ? BonusA : BonusB;
    // Marks only the trigger cells of reels 1, 3 and 5, so DrawBonusTrigger animates those cells
    // and no others.
    for (int32_t row = 0; row < RowCount; ++row) {
        if (reelWindow[0][row] == Bonus) winCells[0][row] = 1;
        if (reelWindow[2][row] == reel3Symbol) winCells[2][row] = 1;
        if (reelWindow[4][row] == Bonus) winCells[4][row] = 1;
    }
}

void ZezodAzuvuzuvSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // The developer's force waits for the first spin after a round.
    if (!forceFeature || freeSpinsRunning) return;
    // Only outcomes 0 and 1 have a ForcedStops row; they override reels 1, 3 and 5 after the
    // random stops are chosen.
    if (forcedOutcome == 0 || forcedOutcome == 1) {
        const int32_t(&stops)[3] = ForcedStops[forcedOutcome];
        stopTargets[0] = stops[0];
        stopTargets[2] = stops[1];
        stopTargets[4] = stops[2];
    }
    // Alternates 0 and 1: after 1 comes 0. Any value outside that range also returns to 0, with no
    // stops forced on that spin.
    forcedOutcome = forcedOutcome + 1 > 1 ? 0 : forcedOutcome + 1;
    // Cleared so the force applies to a single spin.
    forceFeature = 0;
}

// ----- Sounds -----

void ZezodAzuvuzuvSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    // The engine's samples may not exist; the loop skips those instead of making them.
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "DEReelStop1.mp3"},   {leverSample, "DELeverPull.mp3"},
        {spinMusicSample, "DEStoryboard.mp3"}, {featureTriggerSample, "DEBonus.mp3"},
        {extraSample, "DEDiscoball.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(countUpLoopSample, "DECounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "DEStinger.wav");
    OpenOwnStream(roundMusic, "DEBonusMusic1.mp3");
    OpenOwnStream(anticipationSamples[FirstBonus], "DEBonusTrig1.mp3");
    OpenOwnStream(anticipationSamples[Triggered], "DEBonusTrig3.mp3");
    OpenOwnStream(anticipationSamples[AlbumOnReel3], "DEBonusTrig2A.mp3");
    OpenOwnStream(anticipationSamples[PerformanceOnReel3], "DEBonusTrig2B.mp3");
    char name[64];
    for (int i = 0; i < 3; ++i) {
        // i from 0 gives files 1 to 3.
        std::snprintf(name, sizeof name, "Bonus\\DEAddMultiplier%d.mp3", i + 1);
        OpenOwnStream(multiplierSamples[i], name);
    }
    OpenOwnStream(loseSpinSample, "Bonus\\DELoseSpin.mp3");
}

void ZezodAzuvuzuvSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Only the machine's own samples are reset here: the round music, the three multiplier sounds
    // and the lose-spin sound.
    roundMusic.reset();
    for (Owned<ZandorSample>& sample : multiplierSamples)
        sample.reset();
    loseSpinSample.reset();
}

void ZezodAzuvuzuvSlotGameClass::SelectReelStopSound() {
    if (!reelStopSample) return;
    char name[32];
    // The next reel index is zero-based, so reel index 2 opens "DEReelStop3.mp3".
    std::snprintf(name, sizeof name, "DEReelStop%d.mp3", reelMotion.nextReelToStop + 1);
    reelStopSample->OpenStream(SoundPath(name));
}

// Only reels 0, 2 and 4 make sounds. On reel 4 a Multiplier plays one of the three multiplier
// samples, chosen by RandomUInt32() % 3, besides the trigger sound when both apply.
void ZezodAzuvuzuvSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    const int32_t volume = EffectsVolumePercent();
    const bool bonusOnReel1 = ShowsSymbol(reelWindow[0], Bonus);
    const bool albumOnReel3 = ShowsSymbol(reelWindow[2], BonusA);
    const bool performanceOnReel3 = ShowsSymbol(reelWindow[2], BonusB);
    if (reel == 0) {
        if (bonusOnReel1) PlayOnceIfAudible(anticipationSamples[FirstBonus], volume);
    } else if (reel == 2) {
        // Album wins over Performance, as in CheckBonusTrigger.
        if (bonusOnReel1 && albumOnReel3)
            PlayOnceIfAudible(anticipationSamples[AlbumOnReel3], volume);
        else if (bonusOnReel1 && performanceOnReel3)
            PlayOnceIfAudible(anticipationSamples[PerformanceOnReel3], volume);
    } else if (reel == 4) {
        if (bonusOnReel1 && (albumOnReel3 || performanceOnReel3) && ShowsSymbol(reelWindow[4], Bonus))
            PlayOnceIfAudible(anticipationSamples[Triggered], volume);
        if (ShowsSymbol(reelWindow[4], Multiplier))
            PlayOnceIfAudible(multiplierSamples[RandomUInt32() % 3], volume);
    }
}

// ----- Graphics -----

namespace {
using Machine = ZezodAzuvuzuvSlotGameClass;
// Rows run in order, each tagged with a progress value. A Folder row sets the folder for the rows
// after it. LoadAnimationsStep appears at 30, 35, 40, 45 and 50 and picks its own share from that
// value.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, &Machine::CreateSpotAndLogoPicturesStep},
    {5, Plan::ForgetWinBoxes()},
    {5, Plan::AllocateLogo(10)},
    {5, &Machine::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.psd")},
    {10, &Machine::bonusPlate, "BonusPlate.psd", false},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlay.psd", "LineBetOverlay.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, &Machine::LoadSymbolPicturesStep},
    {25, Plan::Paylines()},
    {30, &Machine::LoadAnimationsStep},
    {35, &Machine::LoadAnimationsStep},
    {40, &Machine::LoadAnimationsStep},
    {45, &Machine::LoadAnimationsStep},
    {45, Plan::Logo(LogoPattern, 1, false, 67)},
    {50, &Machine::LoadAnimationsStep},
    {60, Plan::Folder(LowerGfxFolder)},
    {60, &Machine::LoadSpotPicturesStep},
    {70, Plan::Folder(LowerGfxFolder)},
    {70, &Machine::LoadLogoPicturesStep},
};
} // namespace

void ZezodAzuvuzuvSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

// Must run before LoadSpotPicturesStep and LoadLogoPicturesStep, which call through these
// pointers; the plan places it at 5, before the 60 and 70 rows.
void ZezodAzuvuzuvSlotGameClass::CreateSpotAndLogoPicturesStep(int32_t) {
    for (Owned<ZandorSurface>& picture : spotPictures)
        MakeIfEmpty(picture);
    for (Owned<ZandorSurface>& picture : logoPictures)
        MakeIfEmpty(picture);
}

// Frame slots are sized from each AnimationFiles entry before any picture is read.
void ZezodAzuvuzuvSlotGameClass::AllocateAnimationsStep(int32_t) {
    for (int i = 0; i < AnimationCount; ++i)
        symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
}

// Relies on the SlotPictures row having made the pictures and on the Symbols folder row at 20
// coming before it.
void ZezodAzuvuzuvSlotGameClass::LoadSymbolPicturesStep(int32_t) {
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        symbolPictures[symbol]->LoadFromFolder(SymbolFiles[symbol].name, SymbolFiles[symbol].alpha);
}

// The animations of AnimationLoadSteps' row for `progress` (30 to 50).
void ZezodAzuvuzuvSlotGameClass::LoadAnimationsStep(int32_t progress) {
    // (progress - 30) / 5 maps 30 to 50 onto rows 0 to 4; progress 40 reads row 2.
    const auto& [first, count] = AnimationLoadSteps[(progress - 30) / 5];
    for (int i = first; i < first + count; ++i) {
        const std::string pattern = std::string(AnimationsFolder) + AnimationFiles[i].pattern;
        symbolAnimations[i].LoadFrames(pattern.c_str(), 0, AnimationFiles[i].alpha, AnimationFrameMs, 0,
                                       nullptr, false);
    }
}

// Entries 0 to 2 are the left spotlight variants and 3 to 5 the right ones, as DrawSpotlightPair
// reads them.
void ZezodAzuvuzuvSlotGameClass::LoadSpotPicturesStep(int32_t) {
    for (int i = 0; i < 6; ++i)
        spotPictures[i]->LoadFromFolder(SpotFiles[i], true);
}

void ZezodAzuvuzuvSlotGameClass::LoadLogoPicturesStep(int32_t) {
    logoPictures[0]->LoadFromFolder(LogoFiles[0], false);
    logoPictures[1]->LoadFromFolder(LogoFiles[1], false);
    // Only the third logo picture loads with alpha.
    logoPictures[2]->LoadFromFolder(LogoFiles[2], true);
}

// Resetting the pictures leaves them empty, so a later load makes them again through MakeIfEmpty.
void ZezodAzuvuzuvSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    for (FrameAnimation& animation : symbolAnimations)
        animation.Free();
    for (Owned<ZandorSurface>& picture : spotPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : logoPictures)
        picture.reset();
}

// ----- Drawing the reels and the wins -----

FrameAnimation* ZezodAzuvuzuvSlotGameClass::AnimationOf(int32_t symbol) {
    // Returns the first animation whose entry names the symbol, or null when none does.
    for (int i = 0; i < AnimationCount; ++i)
        if (AnimationFiles[i].symbol == symbol) return &symbolAnimations[i];
    return nullptr;
}

bool ZezodAzuvuzuvSlotGameClass::HasAnimationReplacingStill(int32_t symbol) {
    // The hat and the cocktail animate over their still pictures.
    return symbol != CowboyHat && symbol != Cocktail;
}

void ZezodAzuvuzuvSlotGameClass::DrawReel(int32_t reel) {
    AnimatedCellsRule rule;
    // The cast to a base-class member pointer lets the engine call this override through
    // FiveReelSlotGameClass.
    rule.mayAnimate = static_cast<bool (FiveReelSlotGameClass::*)(int32_t)>(
        &ZezodAzuvuzuvSlotGameClass::HasAnimationReplacingStill);
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

void ZezodAzuvuzuvSlotGameClass::RestartAnimations() {
    // Clears the per-spin flags, so CheckBonusTrigger may raise the multiplier again on the next
    // spin.
    lossCounted = 0;
    multiplierRaised = 0;
    winCounted = 0;
    RestartAllSymbolAnimations(symbolAnimations);
}

void ZezodAzuvuzuvSlotGameClass::DrawWinningSymbols() {
    // Each animation advances once per call, whether or not any cell shows it; the drawing passes
    // below only pick what to show.
    for (int i = 0; i < AnimationCount; ++i) {
        const AnimationFile& file = AnimationFiles[i];
        FrameAnimation& animation = symbolAnimations[i];
        switch (file.motion) {
        case Motion::HoldLast:
            animation.UpdateHoldLast(file.holdLastMs);
            break;
        case Motion::PingPong:
            animation.UpdatePingPong(file.holdLastMs, file.holdFirstMs);
            break;
        case Motion::Turntable:
            // At the last frame a turntable jumps back to TurntableLoopFrame before updating, so
            // it loops over its tail and does not restart from frame 0.
            if (animation.GetPosition() == file.frames - 1) animation.SetPosition(TurntableLoopFrame);
            animation.Update();
            break;
        case Motion::Loop:
            animation.Update();
            break;
        }
    }
    // The Spotlight's beam reaches over its neighbours, so it comes last.
    for (const bool spotlights : {false, true}) {
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = reelWindow[reel][row];
                // The first pass draws winning cells other than Spotlight, the second only
                // Spotlight cells.
                if (!winCells[reel][row] || (symbol == Spotlight) != spotlights) continue;
                for (int i = 0; i < AnimationCount; ++i) {
                    if (AnimationFiles[i].symbol != symbol) continue;
                    // cellPositions is reel-major: the cell of reel r, row w is at r * RowCount +
                    // w.
                    const Point cell = cellPositions[reel * RowCount + row];
                    symbolAnimations[i].DrawCurrentFrame(cell.x + AnimationFiles[i].offsetX,
                                                         cell.y + AnimationFiles[i].offsetY);
                }
            }
        }
    }
}

void ZezodAzuvuzuvSlotGameClass::DrawBonusTrigger() {
    // The Bonus animation holds its last frame for BonusTriggerHoldMs; the other three loop.
    if (FrameAnimation* bonus = AnimationOf(Bonus)) bonus->UpdateHoldLast(BonusTriggerHoldMs);
    for (const int32_t symbol : {BonusA, BonusB, Multiplier})
        if (FrameAnimation* animation = AnimationOf(symbol)) animation->Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            // Draws only trigger-marked cells whose ids lie from Bonus to Multiplier inclusive,
            // which assumes those ids are contiguous.
            if (!winCells[reel][row] || symbol < Bonus || symbol > Multiplier) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            AnimationOf(symbol)->DrawCurrentFrame(cell.x, cell.y);
        }
    }
}

void ZezodAzuvuzuvSlotGameClass::DrawSpotlightPair(int32_t line, int32_t variant) {
    if (line < 0 || line >= 9 || variant < 0 || variant > 2) return;
    if (ZandorSurface* left = spotPictures[variant]) left->Draw(SpotLeftX, SpotLeftY[line]);
    if (ZandorSurface* right = spotPictures[3 + variant]) right->Draw(SpotRightX, SpotRightY[line]);
}

void ZezodAzuvuzuvSlotGameClass::DrawLineBetOverlays() {
    DrawLineBetOverlayPictures();
    const uint32_t now = timeGetTime();
    // Unsigned subtraction keeps the age right across a timer wrap. Done at 10000 and now 11500
    // gives 1500, not over 2000, so the wins stay on show.
    const bool nextFreeSpinDue = winCycleDone && now - winCycleDoneTime > 2000;
    const bool winsOnShow = spinState == SpinState::ShowWins ||
                            (freeSpinsRunning && spinState == SpinState::Idle && !nextFreeSpinDue);
    if (winsOnShow && RoundEndFade() < 0) {
        if (shownLine >= 0 && shownLine < lineCount) DrawSpotlightPair(shownLine, spotVariant);
    } else if (spinState == SpinState::Idle && linesOverlayShown && !IsPayTableShown()) {
        // At most nine lines get spotlights, each in its fixed variant.
        for (int32_t line = 0; line < std::min(linesPlayed, 9); ++line)
            DrawSpotlightPair(line, FixedSpotVariants[line]);
    }
    DrawLineBetBoxes();
}

void ZezodAzuvuzuvSlotGameClass::DrawLineWin() {
    if (shownLineChanged) {
        // Each shown line lights its spotlights in a variant other than the last one's.
        const int32_t previous = spotVariant;
        // Redraws until the value differs; with previous 1, only 0 or 2 ends the loop, and two
        // such values always exist.
        do {
            spotVariant = static_cast<int32_t>(RandomUInt32() % 3);
        } while (spotVariant == previous);
    }
    FiveReelSlotGameClass::DrawLineWin();
}
