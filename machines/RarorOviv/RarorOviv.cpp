/*
 * Implements the Raror Oviv machine on top of the five-reel engine. The constructor and InitGame
 * set the machine's ids, line layout and count-up loop state. The pay table and one of two strip
 * sets are copied in, and several engine hooks forward to shared bodies with this machine's
 * symbols. Drawing routes win cells through per-symbol frame animations, with the Bottle and
 * Scatter drawn at their own offsets. Sounds open from fixed folders, and graphics load through a
 * table of steps keyed by progress values.
 */
#include "machines/RarorOviv/RarorOviv.h"
#include "machines/RarorOviv/RarorOvivTables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/Utilities.h"

using namespace RarorOviv;

namespace {

// Plain concatenation, so the folder must already end with its separator.
std::string SoundPath(const char* folder, const char* name) {
    return std::string(folder) + name;
}

// Opens a machine sample on a file, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& path) {
    MakeIfEmpty(sample)->OpenStream(path);
}

} // namespace

RarorOvivSlotGameClass::RarorOvivSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The descriptor is applied first, then the count-up loop fields are set so that the machine
    // starts with no loop running, ending or fading.
    InitMachine(MachineGameId, RarorOviv::Descriptor);
    countUpLoopPeriodMs = CountUpLoopMs;
    countUpLoopFadeMs = 100.0;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

RarorOvivSlotGameClass::~RarorOvivSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    RarorOvivSlotGameClass::UnloadSounds();
    RarorOvivSlotGameClass::UnloadGraphics();
}

const char* RarorOvivSlotGameClass::GetTitle() {
    return "Raror Oviv";
}

int32_t RarorOvivSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 15;
    scatterLineIndex = 15;
    bonusLineIndex = 16;
    payTablePageCount = 4;
    bonusSymbol = Bonus;
    scatterSymbol = Scatter;
    // The engine receives the line count, 15.
    return lineCount;
}

int32_t RarorOvivSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    // The base initialisation runs first, then this machine's pay table is copied over it.
    CopyPayTable(PayTable);
    return 0;
}

int32_t RarorOvivSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode selects the DreamWorld strips and zero selects the RealWorld strips.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void RarorOvivSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The stamp comes after the base reset, so the fresh session carries id 40.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void RarorOvivSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerAnywhere();
}
void RarorOvivSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    // The anticipation watches for the Bonus on reel indices 0, 2 and 4.
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus, {0, 2, 4});
}
void RarorOvivSlotGameClass::RecordBonusStatistics() {
    // bonusWin is in credits and is widened before the multiply: 1500 credits at denomination 25
    // records 37500 without 32-bit overflow.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusWin} * denomination);
}
int32_t RarorOvivSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}

void RarorOvivSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null or zero-size buffer gets nothing written.
    if (!buffer || size == 0) return;
    // An index outside 0 to 2 falls back to entry 0, and snprintf truncates the text to fit size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex >= 0 && marqueeIndex < 3 ? marqueeIndex : 0]);
}

void RarorOvivSlotGameClass::ChooseReelStops() {
    // The base picks random stops first, and only a set forceFeature overrides them.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Every developer key forces the board bonus: the Bonus on reels 1, 3 and 5.
    stopTargets[0] = ForcedStops[0];
    stopTargets[2] = ForcedStops[1];
    stopTargets[4] = ForcedStops[2];
    // Clearing the flag limits the force to a single spin; reels 2 and 4 keep their random stops.
    forceFeature = 0;
}

// ----- Drawing -----

bool RarorOvivSlotGameClass::CanAnimateSymbol(int32_t symbol) {
    // Ids 7 to 10 return false; every other id, including Scatter 11 and Bonus 12, returns true.
    return symbol < Caviar || symbol > Zeppelin;
}

FrameAnimation* RarorOvivSlotGameClass::AnimationOf(int32_t symbol) {
    // Index i of AnimationFiles matches index i of symbolAnimations, and the first entry for the
    // symbol wins.
    for (int i = 0; i < AnimationCount; ++i)
        if (AnimationFiles[i].symbol == symbol) return &symbolAnimations[i];
    return nullptr;
}

void RarorOvivSlotGameClass::DrawReel(int32_t reel) {
    AnimatedCellsRule rule;
    // The member pointer is cast to the base class's type so the engine's rule can call it on this
    // object.
    rule.mayAnimate =
        static_cast<bool (FiveReelSlotGameClass::*)(int32_t)>(&RarorOvivSlotGameClass::CanAnimateSymbol);
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

void RarorOvivSlotGameClass::DrawWinningSymbols() {
    for (int i = 0; i < AnimationCount; ++i) {
        // The Scatter passes 0 and ScatterHoldFirstMs to UpdateHoldEnds, and all others except Car
        // and Mansion hold their last frame for their file's holdLastMs.
        if (i == ScatterAnimation)
            symbolAnimations[i].UpdateHoldEnds(0, ScatterHoldFirstMs);
        else if (i == CarAnimation || i == MansionAnimation)
            // No rest at the end, but the last frame still takes its 50 ms like every other frame.
            symbolAnimations[i].Update();
        else
            symbolAnimations[i].UpdateHoldLast(AnimationFiles[i].holdLastMs);
    }
    // The Bottle and the Scatter are drawn from their own corners; DrawWinCellAnimations takes one
    // offset, so those two go on their own.
    DrawWinCellAnimations([this](int32_t symbol) {
        // Returning null keeps the shared drawer from placing these two at its single offset.
        return symbol == Bottle || symbol == Scatter ? nullptr : AnimationOf(symbol);
    });
    // Second pass: only winning cells showing a Bottle or a Scatter are drawn here.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            if (symbol != Bottle && symbol != Scatter) continue;
            const Point offset = symbol == Bottle ? BottleAnimationOffset : ScatterAnimationOffset;
            // cellPositions is flattened reel by reel; with three rows, reel 2 row 1 is index 2 x
            // 3 + 1 = 7.
            const Point cell = cellPositions[reel * RowCount + row];
            // AnimationOf must find an entry for both symbols, or this dereferences null.
            AnimationOf(symbol)->DrawCurrentFrame(cell.x + offset.x, cell.y + offset.y);
        }
}

void RarorOvivSlotGameClass::DrawBonusTrigger() {
    // Only Bonus cells animate during the trigger, holding the last frame for TriggerHoldMs.
    FrameAnimation* bonus = &symbolAnimations[BonusAnimation];
    bonus->UpdateHoldLast(TriggerHoldMs);
    DrawWinCellAnimations([bonus](int32_t symbol) { return symbol == Bonus ? bonus : nullptr; });
}

void RarorOvivSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}

int32_t RarorOvivSlotGameClass::LineBetShown(int32_t line) const {
    return line >= 0 && line < linesPlayed ? betPerLine : 0;
}

void RarorOvivSlotGameClass::DrawLineBetOverlays() {
    DrawLineBetOverlayPictures();
    // Without the font the overlay pictures still show, but no amounts are drawn.
    if (!skittleFont) return;
    char text[kFormatBufferSize];
    for (int32_t line = 0; line < lineCount; ++line) {
        FormatWithCommas(text, LineBetShown(line));
        // Lines below LeftOverlayLines sit on the left overlay and the rest on the right, each
        // shifted by its own offset.
        const Point overlay = line < LeftOverlayLines ? lineBetOverlayLeftPos : lineBetOverlayRightPos;
        skittleFont->DrawText(overlay.x + LineBetOffsets[line].x, overlay.y + LineBetOffsets[line].y, text,
                              kFontCenter | kFontCenterVertical);
    }
}

// ----- Sounds -----

void RarorOvivSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "MLReelStop.mp3"},
        {leverSample, "MLLeverPull.mp3"},
        {spinMusicSample, "MLStoryboard.mp3"},
        {featureTriggerSample, "MLBonus.mp3"},
    };
    // Engine samples are not created here; any still null are skipped.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(SoundFolder, name));
    OpenOwnStream(countUpLoopSample, SoundPath(SoundFolder, "MLCounterLoop.wav"));
    OpenOwnStream(countUpStingerSample, SoundPath(SoundFolder, "MLStinger.wav"));
    char name[64];
    // Opens MLBonusTrig1 to MLBonusTrig3 into anticipation slots 0 to 2.
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "MLBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], SoundPath(SoundFolder, name));
    }
    MakeIfEmpty(bonusMusic)->Load(SoundPath(BonusSoundFolder, BonusMusicFile));
    // MakeIfEmpty on the line above guarantees bonusMusic exists before the relay point is set.
    bonusMusic->SetRelayPoint(BonusMusicRelayMs);
    for (int32_t sound = 0; sound < BonusSoundCount; ++sound)
        OpenOwnStream(bonusSamples[sound], SoundPath(BonusSoundFolder, BonusSoundFiles[sound]));
}

void RarorOvivSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Only the bonus music and bonus samples are released here; the rest goes through the shared
    // unload.
    bonusMusic.reset();
    for (Owned<ZandorSample>& sample : bonusSamples)
        sample.reset();
}

// ----- Graphics -----

namespace {
using Raror = RarorOvivSlotGameClass;
// Each row pairs a progress value with a step, and several rows may share a value;
// LoadAnimationsStep appears at 30, 35, 40 and 45 and works out its animations from that value.
constexpr LoadRow<Raror> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(3)},
    {5, &Raror::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {10, &Raror::LoadSkittleFontStep},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, &Raror::LoadAnimationsStep},
    {35, &Raror::LoadAnimationsStep},
    {40, &Raror::LoadAnimationsStep},
    {45, &Raror::LoadAnimationsStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, &Raror::LoadBonusFontsStep},
    {50, Plan::Folder(BonusGfxFolder)},
    {50, &Raror::bonusBackground, "bonusBackground.psd", false},
    {50, &Raror::LoadLabelsStep},
    {50, &Raror::arrowPicture, "Arrow.psd", true},
    {50, &Raror::rollDiePicture, "RollDie.psd", true},
    LoadRow<Raror>::Each<&Raror::selectPictures>(55, SelectPictureFiles, true),
    {55, &Raror::LoadDieFacesStep},
    {60, &Raror::LoadDieTumbleStep},
    {65, &Raror::LoadSquareNumbersStep},
    {70, &Raror::LoadPegsStep},
    {75, &Raror::LoadFlippersStep},
    {80, &Raror::LoadIntroMoviesStep},
    {85, &Raror::bonusEndPicture, "BonusEnd.psd", false},
    {90, &Raror::LoadFinalDigitsStep},
    {95, &Raror::bonusEnd2Picture, "BonusEnd2.psd", false},
    {95, &Raror::LoadDoubleWinMovieStep},
};
} // namespace

// The base game's plan up to 50, the bonus's pictures after.
void RarorOvivSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void RarorOvivSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Frame storage is allocated at progress 5, before the animation steps from 30 fill it.
    for (int i = 0; i < AnimationCount; ++i)
        symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
}

void RarorOvivSlotGameClass::LoadSkittleFontStep(int32_t) {
    MakeIfEmpty(skittleFont)->Init(16, 19, SkittleFontFile, 10, SkittleFontWidths, 10, '0');
}

// Two animations a step from 30, in the machine's order.
void RarorOvivSlotGameClass::LoadAnimationsStep(int32_t progress) {
    // (progress - 30) / 5 x 2 gives 0, 2, 4 and 6 for 30, 35, 40 and 45, so the four steps cover
    // animations 0 to 7.
    const int first = (progress - 30) / 5 * 2;
    for (int i = first; i < first + 2; ++i) {
        const AnimationFile& file = AnimationFiles[i];
        // The pattern is joined to the animations folder, and firstNumber sets the first frame
        // number.
        const std::string pattern = std::string(AnimationsFolder) + file.pattern;
        symbolAnimations[i].LoadFrames(pattern.c_str(), file.firstNumber, true, AnimationFrameMs, 0, nullptr,
                                       false);
    }
}

void RarorOvivSlotGameClass::UnloadGraphics() {
    // Planned graphics are released first, then the skittle font, then the bonus pictures.
    UnloadPlannedGraphics();
    skittleFont.reset();
    UnloadBonusGraphics();
}
