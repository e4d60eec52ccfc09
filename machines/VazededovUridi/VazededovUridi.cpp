/*
 * Runs the machine's side of a five-reel slot: construction registers the machine and nudges the
 * line-bet overlays, InitGame names the line count, the scatter, bonus and wild symbols, and the
 * pay table and reel strips are copied from the machine's tables. On the reels, wins are marked
 * with blinking light strings instead of pay boxes; the line and symbol marks share one blink
 * phase and timestamp, so both blink in step. Sounds are opened by file name, and graphics load
 * through a table of steps whose progress values also tell the animation step which symbols to
 * load.
 */
#include "machines/VazededovUridi/VazededovUridi.h"
#include "machines/VazededovUridi/VazededovUridiTables.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VazededovUridi;

namespace {

// Joins the folder and the name as they stand with no separator added, so names such as
// "Bonus\\..." reach subfolders of the sound folder.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// The frame order of a symbol animation: its first frames in turn, then one frame held a while.
std::vector<int> FrameOrder(const SymbolAnimation& animation) {
    // With inOrder 3, heldFrame 2 and heldRepeats 4 this gives {0, 1, 2, 2, 2, 2, 2}; a count of
    // zero or less adds nothing for its part.
    std::vector<int> order;
    for (int frame = 0; frame < animation.inOrder; ++frame)
        order.push_back(frame);
    for (int repeat = 0; repeat < animation.heldRepeats; ++repeat)
        order.push_back(animation.heldFrame);
    return order;
}

} // namespace

VazededovUridiSlotGameClass::VazededovUridiSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, VazededovUridi::Descriptor);
    // The line-bet overlays sit a little higher, the right one a little further in.
    lineBetOverlayLeftPos = {lineBetOverlayLeftPos.x, lineBetOverlayLeftPos.y - 3};
    // These adjust the positions the base constructor left in the fields, so they must follow it.
    lineBetOverlayRightPos = {lineBetOverlayRightPos.x - 3, lineBetOverlayRightPos.y - 3};
}

VazededovUridiSlotGameClass::~VazededovUridiSlotGameClass() {
    // The qualified calls name this class's unloads; while the destructor runs, a virtual call
    // would not reach a further override anyway.
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    VazededovUridiSlotGameClass::UnloadSounds();
    VazededovUridiSlotGameClass::UnloadGraphics();
}

const char* VazededovUridiSlotGameClass::GetTitle() {
    return "Vazededov Uridi";
}

int32_t VazededovUridiSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    bonusSymbol = StockingBonus;
    payTablePageCount = 3;
    scatterSymbol = CandleScatter;
    wildSymbol = WildJingleBells;
    ResetAnticipationCounter();
    lightStringPhase = 0;
    // Starting the blink clock now makes the first toggle of the light strings wait a full
    // LightStringBlinkMs.
    lightStringTime = timeGetTime();
    return lineCount;
}

int32_t VazededovUridiSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    // The machine's table replaces whatever the base InitPayTable set up.
    CopyPayTable(PayTable);
    return 0;
}

int32_t VazededovUridiSlotGameClass::InitReelStrips() {
    CopyReelStrips(RealWorldStrips);
    // Any nonzero balance mode overwrites single stops of the copied strips; the change's reel is
    // counted from 1, so reel 3, stop 12 writes reelStrips[2][12].
    if (balanceMode != 0)
        for (const StripChange& change : DreamWorldChanges)
            reelStrips[change.reel - 1][change.stop] = change.dreamWorld;
    return 0;
}

void VazededovUridiSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The machine id is stamped after the base reset has run.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void VazededovUridiSlotGameClass::SetLineBetFontColour() {
    if (lineBetFont) lineBetFont->SetColor(255, 0, 0);
}
void VazededovUridiSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    // The shown symbols are ignored; anticipation depends only on stockings on adjacent reels.
    PlayAdjacentBonusAnticipation(reel, StockingBonus);
}
void VazededovUridiSlotGameClass::CheckBonusTrigger() {
    CheckBonusOnAdjacentReels();
}
void VazededovUridiSlotGameClass::RecordBonusStatistics() {
    // Widening to 64 bits before the multiply keeps bonusAward times denomination from overflowing
    // 32 bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusAward} * denomination);
}

void VazededovUridiSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 0 picks the first text and any other index the second; snprintf cuts the text to fit
    // the buffer and always ends it with a terminator.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex != 0 ? 1 : 0]);
}

// ----- Wins -----

int32_t VazededovUridiSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}

void VazededovUridiSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer key: one of four sets of stops that show the bonus symbol on three to five adjacent
    // reels.
    const auto& stops = ForcedStopSets[RandomUInt32() & 3];
    // A negative entry keeps the stop chosen normally for that reel; the flag is cleared so only
    // one spin is forced.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        if (stops[reel] >= 0) stopTargets[reel] = stops[reel];
    forceFeature = 0;
}

// ----- Drawing the wins -----

void VazededovUridiSlotGameClass::DrawWinningSymbols() {
    // Each animation advances before the cells are drawn, so frames move on once per call.
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    DrawWinCellAnimations(symbolAnimations);
}

void VazededovUridiSlotGameClass::DrawBonusTrigger() {
    // Animations are stored by symbol id minus one, so the stocking (10) uses entry 9.
    DrawBonusSymbolAnimation(symbolAnimations[StockingBonus - 1], StockingBonus);
}

void VazededovUridiSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
    // Only the phase is reset; the blink clock keeps running from its last toggle.
    lightStringPhase = 0;
}

void VazededovUridiSlotGameClass::DrawReelFrame() {
    if (reelsOverlay) reelsOverlay->Draw(ReelsOverlayPosition.x, ReelsOverlayPosition.y);
}

RgbColour VazededovUridiSlotGameClass::PaylineWinColour(int32_t line) {
    // Lines with an entry in LineColours use it; any other index, negative ones included, falls
    // back to the base colour.
    if (line >= 0 && line < static_cast<int32_t>(std::size(LineColours))) return LineColours[line];
    return FiveReelSlotGameClass::PaylineWinColour(line);
}

void VazededovUridiSlotGameClass::DrawLightString(int32_t reel, int32_t row, int index) {
    ZandorSurface* picture = lightStrings[index];
    if (!picture) return;
    // Cell positions are stored reel by reel: with RowCount 3, reel 2, row 1 is entry 7.
    const Point cell = cellPositions[reel * RowCount + row];
    picture->Draw(cell.x - LightStringShift.x, cell.y - LightStringShift.y);
}

void VazededovUridiSlotGameClass::DrawWinBoxesOnLine(int32_t line) {
    if (line < 0 || line >= MaxPaylines) return;
    const uint32_t now = timeGetTime();
    // The unsigned subtraction still gives the right elapsed time when timeGetTime wraps; the
    // phase toggles between 0 and 1 at most once per call.
    if (now - lightStringTime >= LightStringBlinkMs) {
        lightStringPhase ^= 1;
        lightStringTime = now;
    }
    // Reels inside the paying run show the blinking picture (0 or 1) and the rest show picture 2:
    // with a run of 3, reels 0 to 2 blink and reels 3 and 4 stay steady.
    const int32_t run = lineRunLength[line];
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawLightString(reel, paylines[line][reel], reel < run ? lightStringPhase : 2);
}

void VazededovUridiSlotGameClass::DrawWinBoxesOnSymbol(int32_t symbol) {
    // The scatter keeps its boxes; the bonus symbols blink like a paying run.
    if (symbol != bonusSymbol) {
        FiveReelSlotGameClass::DrawWinBoxesOnSymbol(symbol);
        return;
    }
    const uint32_t now = timeGetTime();
    if (now - lightStringTime >= LightStringBlinkMs) {
        lightStringPhase ^= 1;
        lightStringTime = now;
    }
    // Only cells marked as winning that also show the bonus symbol get a light string, all in the
    // shared phase.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == symbol)
                DrawLightString(reel, row, lightStringPhase);
}

// ----- Sounds -----

void VazededovUridiSlotGameClass::LoadSounds() {
    // The standard set is loaded first; the engine's own samples are then reopened on this
    // machine's files, and any that are null are skipped.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "CGReelStop.mp3"},
        {leverSample, "CGLeverPull.mp3"},
        {spinMusicSample, "CGStoryboard.mp3"},
        {extraSample, "CGWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[64];
    // Reel 0 gets CGBonusTrig1.mp3, reel 1 CGBonusTrig2.mp3, and so on.
    for (int i = 0; i < ReelCount; ++i) {
        std::snprintf(name, sizeof name, "CGBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], name);
    }
    OpenOwnStream(bonusMusic, "Bonus\\CGBonusMusic.mp3");
    OpenOwnStream(prizeSelectSample, "Bonus\\CGPrizeSelect.mp3");
    // Five prize sounds, matching the prize-sound values 0 to 4 of a pick position.
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\CGBonusPrize%d.mp3", i + 1);
        OpenOwnStream(prizeSamples[i], name);
    }
    OpenOwnStream(multiplierSample, "Bonus\\CGMultiplier.mp3");
    OpenOwnStream(addMultiplierSample, "Bonus\\CGAddMultiplier.mp3");
}

void VazededovUridiSlotGameClass::UnloadSounds() {
    // After the standard set, only the samples this machine made for the pick are released.
    UnloadStandardSlotSounds();
    bonusMusic.reset();
    prizeSelectSample.reset();
    for (Owned<ZandorSample>& sample : prizeSamples)
        sample.reset();
    multiplierSample.reset();
    addMultiplierSample.reset();
}

// ----- Graphics -----

namespace {
using Machine = VazededovUridiSlotGameClass;
constexpr const char* ClosedGiftFiles[] = {"Gift3.psd", "Gift4.psd"};
// Rows run in order, and each row's number is the progress passed to its step; a folder row sets
// the folder for the pictures that follow it. LoadAnimationsStep works out from its progress which
// animations to load, so the rows at 30 to 45 must keep those values.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, &Machine::AllocateAnimationsStep},
    {5, Plan::AllocateLogo(LogoFrames)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, &Machine::reelsOverlay, "ReelsOverlay.psd", true},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {10, &Machine::LoadLightStringsStep},
    {20, Plan::Folder(SymbolsFolder)},
    {20, &Machine::LoadSymbolPicturesStep},
    {25, Plan::Paylines()},
    // Three animations a step, the logo with the last three.
    {30, &Machine::LoadAnimationsStep},
    {35, &Machine::LoadAnimationsStep},
    {40, &Machine::LoadAnimationsStep},
    {45, &Machine::LoadAnimationsStep},
    {45, Plan::Logo(LogoPattern, 0, true, LogoFrameMs)},
    // The bonus.
    {50, &Machine::InitBonusFontStep},
    {50, Plan::Folder(BonusFolder)},
    {50, &Machine::bonusBackground, "ChristmasBackground.psd", false},
    {50, &Machine::introPanel, "BonusIntro.psd", true},
    {50, &Machine::awardPanel, "PrizeAward.psd", true},
    {65, Plan::Folder(BonusFolder)},
    {65, &Machine::LoadStockingPicturesStep},
    {75, Plan::Folder(BonusFolder)},
    {75, &Machine::LoadGiftPicturesStep},
    LoadRow<Machine>::Each<&Machine::closedGifts>(75, ClosedGiftFiles, true),
    {75, &Machine::treeLights, "SmallTreeLights.psd", true},
    {90, Plan::Folder(BonusFolder)},
    {90, &Machine::LoadBonusFramesStep},
    {90, &Machine::glassIcon, "GlassIcon.psd", true},
    {90, &Machine::LoadColorMapStep},
};
} // namespace

void VazededovUridiSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

void VazededovUridiSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Frames are allocated at progress 5, before LoadAnimationsStep fills them from progress 30
    // on.
    for (int i = 0; i < SymbolCount; ++i)
        symbolAnimations[i].AllocateFrames(SymbolAnimations[i].frames);
}

void VazededovUridiSlotGameClass::LoadLightStringsStep(int32_t) {
    char name[96];
    for (int i = 0; i < LightStringCount; ++i) {
        std::snprintf(name, sizeof name, "LightStringAnim\\LightString%d.psd", i + 1);
        // LightString1.psd goes to entry 0, and so on; each surface is made if it is still empty.
        MakeIfEmpty(lightStrings[i])->LoadFromFolder(name, true);
    }
}

// Each still symbol is its animation's first frame.
void VazededovUridiSlotGameClass::LoadSymbolPicturesStep(int32_t) {
    char name[96];
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol) {
        // The name pattern is formatted with frame 0; the pictures are dereferenced as they stand,
        // so the SlotPictures row must already have made them.
        std::snprintf(name, sizeof name, SymbolAnimations[symbol].pattern, 0);
        symbolPictures[symbol]->LoadFromFolder(name, true);
    }
}

// Three animations a step, from 30.
void VazededovUridiSlotGameClass::LoadAnimationsStep(int32_t progress) {
    // Progress 30 loads animations 0 to 2, 35 loads 3 to 5, 40 loads 6 to 8 and 45 loads 9 to 11.
    const int first = (progress - 30) / 5 * 3;
    for (int i = first; i < first + 3; ++i) {
        const std::string pattern = std::string(SymbolsFolder) + SymbolAnimations[i].pattern;
        const std::vector<int> order = FrameOrder(SymbolAnimations[i]);
        symbolAnimations[i].LoadFrames(pattern.c_str(), 0, true, SymbolAnimations[i].delayMs,
                                       static_cast<int>(order.size()), order.data(), false);
    }
}

void VazededovUridiSlotGameClass::UnloadGraphics() {
    // The planned pictures go first, then the pick's graphics, the light strings and the symbol
    // animations' frames.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    for (Owned<ZandorSurface>& picture : lightStrings)
        picture.reset();
    for (FrameAnimation& animation : symbolAnimations)
        animation.Free();
}
