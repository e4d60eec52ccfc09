/*
 * Implements one five-reel slot machine on the shared engine. Its init methods fix 15 lines, the
 * pay table, and strips that change when balanceMode is non-zero. During play the methods read and
 * write the shared reelWindow and winCells. EvaluatePayline pays lines and counts top-bet
 * five-Slice lines. CheckBonusTrigger marks the reel-1 wild and reel-5 bonus cells, and the
 * drawing methods animate exactly those marked cells. Sounds load as streams through owned
 * samples, and graphics through the staged LoadSteps plan. payTablePageCount from InitGame is read
 * while loading, so InitGame must run before LoadGraphics.
 */
#include "machines/PizzaPieRemastered/PizzaPieRemastered.h"
#include "machines/PizzaPieRemastered/PizzaPieRemasteredTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/FontClass.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace PizzaPieRemastered;

namespace {

// Subfolders such as "Bonus\\" travel in the name.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& path) {
    MakeIfEmpty(sample)->OpenStream(path);
}

// Makes the music object when empty, loads the file, then sets its relay point in milliseconds.
void OpenLoop(Owned<LoopingMusicClass>& music, const std::string& path, uint32_t relayMs) {
    MakeIfEmpty(music)->Load(path);
    music->SetRelayPoint(relayMs);
}

// The wild lies on reel 1 only, and the line rule keeps the scatter and the bonus symbol out of runs.
constexpr PaylineRule LineRule =
    StandardWildRule(PizzaPieRemasteredSlotGameClass::Wild, SymbolsOf({10, 11}), SymbolsOf({10}));

// In state 9 the trigger animations take the place of the bonus symbol and of reel 1's wild.
constexpr int32_t TriggerSymbols[] = {PizzaPieRemasteredSlotGameClass::BonusOrder,
                                      PizzaPieRemasteredSlotGameClass::Wild};

} // namespace

PizzaPieRemasteredSlotGameClass::PizzaPieRemasteredSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, PizzaPieRemastered::Descriptor);
    // Count-up loop timing: a 429 ms period with a 100 ms fade, and the loop starts idle.
    countUpLoopPeriodMs = 429.0;
    countUpLoopFadeMs = 100.0;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

PizzaPieRemasteredSlotGameClass::~PizzaPieRemasteredSlotGameClass() {
    CloseMachine();
    meatPieces.clear();
    veggiePieces.clear();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    PizzaPieRemasteredSlotGameClass::UnloadSounds();
    PizzaPieRemasteredSlotGameClass::UnloadGraphics();
}

const char* PizzaPieRemasteredSlotGameClass::GetTitle() {
    return "Divaz Evi Remastered";
}

int32_t PizzaPieRemasteredSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // The 15 paylines take indices 0..14, so the scatter and bonus wins use the next two indices,
    // 15 and 16.
    lineCount = 15;
    scatterLineIndex = 15;
    bonusLineIndex = 16;
    payTablePageCount = 3;
    bonusSymbol = BonusOrder;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    anticipationCounter = 0;
    return lineCount;
}

int32_t PizzaPieRemasteredSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    // The machine's table is copied after the base setup, so it is the one left in place.
    CopyPayTable(PayTable);
    return 0;
}

int32_t PizzaPieRemasteredSlotGameClass::InitReelStrips() {
    CopyReelStrips(RealWorldStrips);
    if (balanceMode != 0)
        for (const StripChange& change : DreamWorldChanges)
            reelStrips[change.reel - 1][change.position] = change.symbol;
    return 0;
}

void PizzaPieRemasteredSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // Stamped after the base reset, so the cleared session block carries this machine's id.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void PizzaPieRemasteredSlotGameClass::RecordBonusStatistics() {
    // The award is widened to 64 bits before multiplying, so a large award times the denomination
    // does not overflow 32 bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{awardShown} * denomination);
}

void PizzaPieRemasteredSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 1 picks the second text, and any other index the first; output is cut to size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Rules -----

int32_t PizzaPieRemasteredSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    const PaylineRun run = ReadPaylineRun(symbols, LineRule);
    // Five Slices at the largest bet are the machine's top line; the wild may be one of them.
    if (run.symbol == Slice && run.length == ReelCount && totalBet == lineCount * 5)
        ++CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
    return PayPaylineRun(run, line, LineRule);
}

namespace {
bool ColumnShows(const int32_t (&column)[RowCount], int32_t symbol) {
    // True when the symbol sits in any row of the column.
    return std::find(std::begin(column), std::end(column), symbol) != std::end(column);
}
} // namespace

void PizzaPieRemasteredSlotGameClass::CheckBonusTrigger() {
    // The trigger needs a wild anywhere on reel 1 and a bonus symbol anywhere on reel 5; scatters
    // play no part.
    if (!ColumnShows(reelWindow[0], Wild) || !ColumnShows(reelWindow[ReelCount - 1], BonusOrder)) return;
    bonusTriggered = 1;
    // Every matching cell in both columns is marked, so two wilds on reel 1 both animate.
    for (int32_t row = 0; row < RowCount; ++row) {
        if (reelWindow[0][row] == Wild) winCells[0][row] = 1;
        if (reelWindow[ReelCount - 1][row] == BonusOrder) winCells[ReelCount - 1][row] = 1;
    }
}

void PizzaPieRemasteredSlotGameClass::ChooseReelStops() {
    // Stops are drawn normally first; a forced spin then overrides only reels 1 and 5.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Every forced spin brings the bonus, whichever outcome the digit keys chose.
    stopTargets[0] = ForcedWildStop;
    stopTargets[ReelCount - 1] = ForcedBonusStop;
    // Cleared here, so only one spin is forced per request.
    forceFeature = 0;
}

// ----- Sounds -----

void PizzaPieRemasteredSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    // A wild on reel 1 sounds when reel 1 stops. Reel 5 sounds only when both halves of the
    // trigger are showing, and middle reels play nothing; the stops pointer is ignored.
    if (reel == 0 && ColumnShows(reelWindow[0], Wild)) {
        PlayOnceIfAudible(anticipationSamples[0], EffectsVolumePercent());
    } else if (reel == ReelCount - 1 && ColumnShows(reelWindow[ReelCount - 1], BonusOrder) &&
               ColumnShows(reelWindow[0], Wild)) {
        PlayOnceIfAudible(anticipationSamples[1], EffectsVolumePercent());
    }
}

void PizzaPieRemasteredSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "PPRReelStop.mp3"},
        {leverSample, "PPRLeverPull.mp3"},
        {spinMusicSample, "PPRStoryboard.mp3"},
        {extraSample, "PPRWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[96];
    for (int i = 0; i < 2; ++i) {
        // File numbers start at 1, so index 0 opens PPRBonusTrig1.
        std::snprintf(name, sizeof name, "PPRBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], SoundPath(name));
    }
    OpenOwnStream(countUpLoopSample, SoundPath("PPRCounterLoop.wav"));
    OpenOwnStream(countUpStingerSample, SoundPath("PPRStinger.wav"));

    const std::string bonus = SoundPath("Bonus\\");
    // The bonus music sits in the main sound folder, not in the Bonus subfolder.
    OpenLoop(bonusMusic, SoundPath("PPRBonusMusic.mp3"), BonusMusicRelayMs);
    OpenLoop(kitchenAmbience, bonus + "PPRKitchenAmb.mp3", KitchenAmbienceRelayMs);
    OpenOwnStream(mouseOverSample, bonus + "PPRMouseOver.mp3");
    OpenOwnStream(correctSample, bonus + "PPRCorrect.mp3");
    OpenOwnStream(incorrectSample, bonus + "PPRIncorrect.mp3");
    for (int i = 0; i < 4; ++i) {
        // Opens PPRMult1 to PPRMult4 into indices 0 to 3.
        std::snprintf(name, sizeof name, "PPRMult%d.mp3", i + 1);
        OpenOwnStream(multiplierSamples[i], bonus + name);
    }
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "PPRPlaceTopping%d.mp3", i + 1);
        OpenOwnStream(placeToppingSamples[i], bonus + name);
    }
    OpenOwnStream(typingSample, bonus + "PPRTyping.mp3");
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "Voice\\PPRInstructions%d.mp3", i + 1);
        OpenOwnStream(voiceSamples[i], bonus + name);
    }
    OpenOwnStream(boxBottomSample, bonus + "PPRBoxBottom.mp3");
    OpenOwnStream(boxTopSample, bonus + "PPRBoxTop.mp3");
}

void PizzaPieRemasteredSlotGameClass::UnloadSounds() {
    // The standard samples go first; the rest reset only the bonus streams and loops listed here.
    UnloadStandardSlotSounds();
    bonusMusic.reset();
    kitchenAmbience.reset();
    for (Owned<ZandorSample>* sample :
         {&mouseOverSample, &correctSample, &incorrectSample, &typingSample, &boxBottomSample, &boxTopSample})
        sample->reset();
    for (Owned<ZandorSample>& sample : multiplierSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : placeToppingSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : voiceSamples)
        sample.reset();
}

// ----- Graphics -----

namespace {
using Pizza = PizzaPieRemasteredSlotGameClass;
constexpr const char* InstructionFiles[] = {"Info01.psd", "Info02.psd", "Info03.psd"};
constexpr const char* CrustFiles[] = {"PizzaThick.psd", "PizzaThin.psd"};
constexpr const char* LayerFiles[] = {"Tpesto.psd", "Tsause.psd", "Tparm.psd", "Tseasoning.psd"};
// Allocation rows come before the rows that fill the same slots, and each group of file rows
// follows the Folder row naming where its files live. The three Animations rows cover animations 0
// to 11.
constexpr LoadRow<Pizza> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, &Pizza::ForgetWinPicturesStep},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, Plan::AllocateAnimations(SymbolAnimations)},
    {10, &Pizza::LoadJpegPagesStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    // Four animations a step.
    {30, Plan::Animations(AnimationsFolder, SymbolAnimations, 0, 4)},
    {35, Plan::Animations(AnimationsFolder, SymbolAnimations, 4, 4)},
    {40, Plan::Animations(AnimationsFolder, SymbolAnimations, 8, 4)},
    {45, &Pizza::LoadJpegLogoStep},
    {50, &Pizza::LoadBonusFontsStep},
    {55, Plan::Folder(BonusFolder)},
    {55, &Pizza::kitchenBackground, "BG.jpg", false},
    {55, &Pizza::awardCard, "AwardPop.psd", true},
    {60, &Pizza::checkMark, "Check.psd", true},
    {60, &Pizza::doneLit, "DoneMo.psd", true},
    LoadRow<Pizza>::Each<&Pizza::instructionCards>(60, InstructionFiles, true),
    {65, &Pizza::playerList, "List.psd", true},
    LoadRow<Pizza>::Each<&Pizza::listItemPictures>(65, ListPictureFiles, true),
    {70, &Pizza::menuHighlight, "Mmo.psd", true},
    {70, &Pizza::orderTorn, "OrderTorn.psd", true},
    {70, &Pizza::orderWhole, "OrderWhole.psd", true},
    {70, &Pizza::toppingsMenu, "ToppingsMenu.psd", true},
    LoadRow<Pizza>::Each<&Pizza::crustPictures>(75, CrustFiles, true),
    {75, &Pizza::LoadToppingsStep},
    {80, &Pizza::LoadToppingsStep},
    {85, &Pizza::LoadToppingsStep},
    LoadRow<Pizza>::Each<&Pizza::extraLayers>(85, LayerFiles, true),
    {90, &Pizza::LoadBoxMoviesStep},
    {95, &Pizza::chooseOne, "ChooseOne.psd", true},
};
} // namespace

// The base game's plan up to 50, the bonus's after.
void PizzaPieRemasteredSlotGameClass::LoadGraphics() {
    // The symbol animations are handed to the plan alongside the steps.
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

// The engine makes its box frames and win-line picture anew when it first shows a win.
void PizzaPieRemasteredSlotGameClass::ForgetWinPicturesStep(int32_t) {
    for (Owned<ZandorSurface>& frame : winBoxFrames)
        frame.reset();
    shownPaylinePicture.reset();
}

// The reel plate and pay-table pages are JPEGs outside the graphics folder.
void PizzaPieRemasteredSlotGameClass::LoadJpegPagesStep(int32_t) {
    reelPlatePicture->LoadJpeg(ReelPlateFile);
    // The page count comes from InitGame, so pages 1 to 3 fill payTablePages[0..2].
    for (int32_t page = 0; page < payTablePageCount; ++page) {
        char name[128];
        std::snprintf(name, sizeof name, PayglassPattern, page + 1);
        payTablePages[page]->LoadJpeg(name);
    }
}

void PizzaPieRemasteredSlotGameClass::LoadJpegLogoStep(int32_t) {
    // Frames are numbered from 1 with no alpha and 12000 ms per frame, with no sequence.
    logoAnimation.LoadFrames(LogoPattern, 1, false, 12000, 0, nullptr, true);
}

void PizzaPieRemasteredSlotGameClass::UnloadGraphics() {
    // The planned graphics are unloaded first, then the bonus pictures.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}

// ----- Drawing -----

void PizzaPieRemasteredSlotGameClass::DrawReel(int32_t reel) {
    AnimatedCellsRule rule;
    // The trigger symbols are handed over so that DrawBonusTrigger, not the plain reel, paints
    // those cells.
    rule.triggerSymbols = TriggerSymbols;
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

namespace {
Point AnimationOffset(int32_t symbol) {
    // Only Garlic and Shakers are drawn shifted; every other symbol sits on its cell corner.
    if (symbol == PizzaPieRemasteredSlotGameClass::Garlic) return GarlicOffset;
    if (symbol == PizzaPieRemasteredSlotGameClass::Shakers) return ShakersOffset;
    return {};
}
} // namespace

void PizzaPieRemasteredSlotGameClass::DrawWinningSymbols() {
    // Every symbol's animation advances once per call, even with no winning cell, so their timing
    // stays shared.
    for (int32_t symbol = 1; symbol <= SymbolCount; ++symbol) {
        FrameAnimation& animation = symbolAnimations[symbol - 1];
        switch (symbol) {
        case PizzaBoxed:
        case PizzaCutter:
            animation.UpdatePingPong(0, 500);
            break;
        case Scatter:
            animation.UpdatePingPong(0, 0);
            break;
        case Wild:
            animation.UpdatePingPong(WildEndHoldMs, 0);
            break;
        case Garlic:
            // On its last frame Garlic jumps back to GarlicLoopFrame before Update, so after the
            // first pass it loops only that tail.
            if (animation.GetPosition() == SymbolAnimations[Garlic - 1].frames - 1)
                animation.SetPosition(GarlicLoopFrame);
            animation.Update();
            break;
        default:
            animation.UpdateHoldLast(0);
            break;
        }
    }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            // Skips unmarked cells and ids outside 1..SymbolCount, which would index past the
            // animations.
            if (!winCells[reel][row] || symbol < 1 || symbol > SymbolCount) continue;
            // Positions are reel-major: with 3 rows, reel 2 row 1 is index 7.
            const Point cell = cellPositions[reel * RowCount + row];
            const Point offset = AnimationOffset(symbol);
            symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x + offset.x, cell.y + offset.y);
        }
}

void PizzaPieRemasteredSlotGameClass::DrawBonusTrigger() {
    FrameAnimation& bonus = symbolAnimations[BonusOrder - 1];
    FrameAnimation& wild = symbolAnimations[Wild - 1];
    // Both animations advance once per call, whatever number of cells they draw.
    bonus.UpdateHoldLast(BonusHoldMs);
    wild.UpdatePingPong(WildEndHoldMs, 0);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            const Point cell = cellPositions[reel * RowCount + row];
            // Bonus cells draw anywhere they are marked, but wilds draw only on reel 1, as
            // CheckBonusTrigger marks them.
            if (symbol == BonusOrder)
                bonus.DrawCurrentFrame(cell.x, cell.y);
            else if (symbol == Wild && reel == 0)
                wild.DrawCurrentFrame(cell.x, cell.y);
        }
}

void PizzaPieRemasteredSlotGameClass::DrawWinBoxesOnSymbol(int32_t symbol) {
    FiveReelSlotGameClass::DrawWinBoxesOnSymbol(symbol);
    // The guard keeps winAnimStep inside the five box frames and skips a frame not yet made.
    if (symbol != bonusSymbol || winAnimStep < 0 || winAnimStep >= 5 || !winBoxFrames[winAnimStep]) return;
    for (int32_t row = 0; row < RowCount; ++row)
        if (winCells[0][row] && reelWindow[0][row] == Wild) DrawWinBoxAt(cellPositions[row]);
}

void PizzaPieRemasteredSlotGameClass::RestartAnimations() {
    // Every symbol animation is restarted, not just the ones drawn.
    RestartAllSymbolAnimations(symbolAnimations);
}
