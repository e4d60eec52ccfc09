/*
 * Implements the Dazurar machine's side of FiveReelSlotGameClass: its tables, triggers, forced
 * outcomes, statistics, sounds, graphics load plan and base-game drawing. The bite bonus passes
 * through several methods in turn. CheckInGameBonusTrigger arms biteTriggered when reel 3 shows an
 * InGameBonus. UpdateSpin then holds the hand pay, a click or key pushes the remaining win
 * straight to the meters, and OnNothingToCountUp turns the pending bite into inGameBonusTriggered
 * and ends the spin. The flags biteTriggered, biteRespinActive and bittenCells are shared across
 * these methods and are cleared again in InitGame and RestartAnimations.
 */
#include "machines/Dazurar/Dazurar.h"
#include "machines/Dazurar/DazurarTables.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "engine/NumberedPictures.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Dazurar;

namespace {

// Names may carry a subfolder, as in "InGameBonus\\DRRespin.mp3", which is simply appended after
// SoundFolder.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file of the sound folder, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& path) {
    MakeIfEmpty(sample)->OpenStream(path);
}

// A win box sits this far left of its cell, as the engine's do.
constexpr int32_t WinBoxShiftX = 3;

// The index of a symbol's animation in the table, -1 for none.
int32_t AnimationIndex(int32_t symbol) {
    // A linear search in which the first matching row wins; a symbol with no row gives -1, which
    // AnimationOf turns into null.
    for (int32_t index = 0; index < AnimationCount; ++index)
        if (Animations[index].symbol == symbol) return index;
    return -1;
}

} // namespace

DazurarSlotGameClass::DazurarSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The machine registers its game id and descriptor with the engine before its own count-up
    // loop settings are set.
    InitMachine(MachineGameId, Dazurar::Descriptor);
    countUpLoopFadeMs = 100.0;
    countUpLoopPeriodMs = 500.0;
    // The count-up loop starts idle: not running, not ended and not fading.
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

DazurarSlotGameClass::~DazurarSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    DazurarSlotGameClass::UnloadSounds();
    DazurarSlotGameClass::UnloadGraphics();
}

const char* DazurarSlotGameClass::GetTitle() {
    return "Dazurar";
}

int32_t DazurarSlotGameClass::InitGame() {
    // The base initialisation runs first, and everything below overrides what it set.
    FiveReelSlotGameClass::InitGame();
    lineCount = Paylines;
    // The feature win lines take indices 15 to 17, directly after the fifteen paylines 0 to 14.
    scatterLineIndex = 15;
    bonusLineIndex = 16;
    inGameBonusLineIndex = 17;
    payTablePageCount = 4;
    bonusSymbol = Bonus;
    inGameBonusSymbol = InGameBonus;
    scatterSymbol = Scatter;
    // A new game starts with no pending bite, no respin and no bitten cells.
    biteTriggered = 0;
    biteRespinActive = 0;
    std::fill(std::begin(bittenCells), std::end(bittenCells), 0);
    // The win boxes sit one pixel lower and the payline picture one pixel higher than the engine's.
    winBoxShiftY = 10;
    paylinePictureY = 3;
    return lineCount;
}

int32_t DazurarSlotGameClass::InitPayTable() {
    // The base table is built first and this machine's PayTable is then copied over it.
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DazurarSlotGameClass::InitReelStrips() {
    // Every call starts from a fresh copy of the real-world strips, so the dream-world changes
    // never pile up over repeated calls.
    CopyReelStrips(RealWorldStrips);
    if (balanceMode == 1)
        for (const StripChange& change : DreamWorldChanges)
            reelStrips[change.reel - 1][change.position] = change.symbol;
    return 0;
}

void DazurarSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The base reset runs first, and the new session is then stamped with MachineGameId (39).
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

int32_t DazurarSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild13Bonus11(symbols, line);
}
void DazurarSlotGameClass::RecordBonusStatistics() {
    // The award is widened to 64 bits before it is multiplied, so a large award times the
    // denomination cannot overflow 32 bits; for example, 500 × 25 records 12500.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{coffinAward} * denomination);
}

void DazurarSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null buffer or a zero size writes nothing.
    if (!buffer || size == 0) return;
    // An index of 1 picks the second text, and any other value, negatives included, picks the
    // first; snprintf truncates to size and always ends the text with NUL.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Triggers -----

void DazurarSlotGameClass::CheckBonusTrigger() {
    int32_t count = 0;
    for (const auto& column : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(column), std::end(column), Bonus));
    // Bonus symbols are counted over the whole window, and only a count of exactly three triggers;
    // two on one reel and one on another also make three.
    if (count != 3) return;
    bonusTriggered = 1;
    // Every Bonus cell is marked as a win so that the trigger animation is drawn on it.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Bonus) winCells[reel][row] = 1;
}

void DazurarSlotGameClass::CheckInGameBonusTrigger() {
    const auto& reel3 = reelWindow[2];
    // Reel 3 is index 2, and an InGameBonus in any of its rows arms the bite.
    if (!biteRespinActive && std::find(std::begin(reel3), std::end(reel3), InGameBonus) != std::end(reel3))
        biteTriggered = 1;
    // During a respin the flag is forced back to 0, even if it was already set, so the respin's
    // own result can never arm another bite.
    if (biteRespinActive) biteTriggered = 0;
}

void DazurarSlotGameClass::ChooseReelStops() {
    // The base picks normal stops first, and a forced feature only overwrites the reels it needs.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    if (forcedOutcome == 0) {
        // Outcome 0 sets reels 2 to 4 (indices 1 to 3) to the Bonus stop, and outcome 1 sets only
        // reel 3 to the bite stop.
        for (int32_t reel = 1; reel <= 3; ++reel)
            stopTargets[reel] = ForcedBonusStop;
    } else if (forcedOutcome == 1) {
        stopTargets[2] = ForcedBiteStop;
    }
    // Each forced spin flips the outcome, so successive developer requests alternate between
    // coffin bonus and bite bonus, and forceFeature is cleared so that only one spin is forced.
    forcedOutcome = forcedOutcome == 0 ? 1 : 0;
    forceFeature = 0;
}

// ----- The bite bonus waits for the count-up -----

void DazurarSlotGameClass::UpdateSpin() {
    // The pending bite owns the rest of the win: no cheque before it has been played.
    handPayHeld = biteTriggered;
    // The hold is refreshed before every base update, so it follows biteTriggered as that flag
    // changes.
    FiveReelSlotGameClass::UpdateSpin();
}

void DazurarSlotGameClass::OnNothingToCountUp() {
    // With no bite pending, the end of the count-up is left to the engine.
    if (!biteTriggered) return;
    StopCountUpLoopSound();
    // The in-game bonus flag and the win cells are set before EndSpin runs.
    inGameBonusTriggered = 1;
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[2][row] == InGameBonus) winCells[2][row] = 1;
    // The InGameBonus animation restarts from its first frame for the trigger display.
    if (FrameAnimation* animation = AnimationOf(InGameBonus)) animation->Restart();
    EndSpin();
}

bool DazurarSlotGameClass::HandleMouseDown(int x, int y, uint8_t* outA, uint8_t* outB) {
    if (spinState != SpinState::ShowWins || !biteTriggered)
        return FiveReelSlotGameClass::HandleMouseDown(x, y, outA, outB);
    // The rest of the win goes to the meters at once; the next count-up step starts the bite.
    if (spinWin > 0) {
        // The remaining win is added to both the credit and the paid meters; for example, a
        // spinWin of 40 raises each by 40, while zero or less adds nothing.
        creditMeter += spinWin;
        paidMeter += spinWin;
    }
    // With spinWin at 0 the next count-up step finds nothing to count, which leads to
    // OnNothingToCountUp.
    spinWin = 0;
    // Returning true consumes the click, so the base handler never sees it while a bite is
    // pending.
    return true;
}

bool DazurarSlotGameClass::HandleChar(uint8_t character, int x, int y, uint8_t* outA, uint8_t* outB) {
    if (spinState != SpinState::ShowWins || !biteTriggered)
        return FiveReelSlotGameClass::HandleChar(character, x, y, outA, outB);
    // In this state any key acts as a click, and the key's value is ignored.
    return HandleMouseDown(x, y, outA, outB);
}

// ----- Statistics -----

void DazurarSlotGameClass::RecordSpinStatistics() {
    // The spin that ends a bite respin pays its win but was no new bet.
    if (!biteRespinActive) RecordSpinBetStatistics();
    // The win is always recorded, respin or not.
    RecordSpinWinStatistics();
}

// ----- Sounds -----

void DazurarSlotGameClass::PlayFeatureTriggerSound() {
    // Without the engine's feature sample there is nothing to reopen.
    if (!featureTriggerSample) return;
    // The stream loaded in LoadSounds on DRBonus.mp3 is reopened on the file of the feature that
    // fired.
    featureTriggerSample->OpenStream(SoundPath(inGameBonusTriggered ? "DRInGameBonus.mp3" : "DRBonus.mp3"));
}

void DazurarSlotGameClass::PlayWinSound() {
    // InitGame leaves wildSymbol unset: the Wild is named here so that its own sound clears wildInWin.
    WinSoundOptions options;
    options.wilds = SymbolsOf({Wild});
    PlayBestLineWinSound(WinSoundFiles, options);
}

void DazurarSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    // Bonus anticipation covers reel indices 1 to 3, the same reels the forced Bonus stops use.
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus, {1, 2, 3});
    // The bite anticipation plays only when reel index 2 stops with an InGameBonus among its
    // RowCount symbols; a null symbols pointer skips it.
    if (reel == 2 && symbols && std::find(symbols, symbols + RowCount, InGameBonus) != symbols + RowCount)
        PlayOnceIfAudible(biteAnticipationSample, EffectsVolumePercent());
}

void DazurarSlotGameClass::LoadSounds() {
    // The standard sounds come first, since the engine samples reopened below are created by that
    // call.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "DRReelStop.mp3"},    {leverSample, "DRLeverPull.mp3"},
        {spinMusicSample, "DRStoryboard.mp3"}, {featureTriggerSample, "DRBonus.mp3"},
        {extraSample, "DRWild.mp3"},
    };
    // A missing engine sample is skipped, whereas the machine's own samples below are made when
    // empty.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(countUpLoopSample, SoundPath("DRCounterLoop.wav"));
    OpenOwnStream(countUpStingerSample, SoundPath("DRStinger.wav"));
    // A shared buffer is used for the numbered file names, and the numbers start at 1:
    // DRBonusTrig1 to 3, DRBatFly1 to 4, DRBites1 to 3 and DRCredits1 to 3.
    char name[96];
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "DRBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], SoundPath(name));
    }
    OpenOwnStream(biteAnticipationSample, SoundPath("DRInGameBonusTrig.mp3"));
    OpenOwnStream(mouseOverSample, SoundPath("DRMouseOver.mp3"));
    for (int32_t i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof name, "InGameBonus\\DRBatFly%d.mp3", i + 1);
        OpenOwnStream(batFlySamples[i], SoundPath(name));
    }
    OpenOwnStream(batLoopSample, SoundPath("InGameBonus\\DRBatLoop.wav"));
    OpenOwnStream(respinSample, SoundPath("InGameBonus\\DRRespin.mp3"));
    MakeIfEmpty(respinMusic)->Load(SoundPath("InGameBonus\\DRSpinMusic.mp3"));
    // The music is made just above, so it is never null here when the relay point is set.
    respinMusic->SetRelayPoint(RespinMusicRelayMs);
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "InGameBonus\\DRBites%d.mp3", i + 1);
        OpenOwnStream(bitesSamples[i], SoundPath(name));
    }
    OpenOwnStream(noBitesSample, SoundPath("InGameBonus\\DRNoAdditionalBites.mp3"));
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "PickemBonus\\DRCredits%d.mp3", i + 1);
        OpenOwnStream(creditsSamples[i], SoundPath(name));
    }
    MakeIfEmpty(coffinMusic)->Load(SoundPath("PickemBonus\\DRPickemMusic.mp3"));
    coffinMusic->SetRelayPoint(CoffinMusicRelayMs);
    OpenOwnStream(openCoffinSample, SoundPath("PickemBonus\\DROpenCoffin.mp3"));
    for (int32_t i = 0; i < WeaponCount; ++i)
        OpenOwnStream(placeWeaponSamples[i], SoundPath("PickemBonus\\") + Weapons[i].placingSound);
    const char* creatures[3] = {"PickemBonus\\DRSmallBatsAppear.mp3", "PickemBonus\\DRLargeBatAppears.mp3",
                                "PickemBonus\\DRDazurarAppears.mp3"};
    for (int32_t i = 0; i < 3; ++i)
        OpenOwnStream(creatureSamples[i], SoundPath(creatures[i]));
}

void DazurarSlotGameClass::UnloadSounds() {
    // The standard samples are freed first, then the machine's music, single samples and sample
    // arrays.
    UnloadStandardSlotSounds();
    respinMusic.reset();
    coffinMusic.reset();
    for (Owned<ZandorSample>* sample : {&mouseOverSample, &batLoopSample, &respinSample, &noBitesSample,
                                        &biteAnticipationSample, &openCoffinSample})
        sample->reset();
    // A span over each array lets a single loop reset every element of all five arrays.
    for (auto group :
         {std::span<Owned<ZandorSample>>(batFlySamples), std::span<Owned<ZandorSample>>(bitesSamples),
          std::span<Owned<ZandorSample>>(creditsSamples), std::span<Owned<ZandorSample>>(placeWeaponSamples),
          std::span<Owned<ZandorSample>>(creatureSamples)})
        for (Owned<ZandorSample>& sample : group)
            sample.reset();
}

// ----- Graphics -----

namespace {
using Machine = DazurarSlotGameClass;
// The index is the number of extra bites: 0 shows none and 7 shows seven, matching the eight
// extraBitesPictures.
constexpr const char* ExtraBitesFiles[] = {"NoAdditionalBites.psd", "Plus1Bite.psd",  "Plus2Bites.psd",
                                           "Plus3Bites.psd",        "Plus4Bites.psd", "Plus5Bites.psd",
                                           "Plus6Bites.psd",        "Plus7Bites.psd"};
// Rows run in order, and the first number of each is its progress value. A Folder row sets the
// folder for the file rows after it, so the bonus pictures at 60 to 90 come from BonusFolder and
// the bats at 95 from BatsFolder, before GfxFolder is set again. The four AnimationsStep rows at
// 30 to 45 cover animation indices 0 to 11, after the frames are allocated at 5.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, &Machine::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("FifteenLineBetOverlayL.psd", "FifteenLineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &Machine::AnimationsStep},
    {35, &Machine::AnimationsStep},
    {40, &Machine::AnimationsStep},
    {45, &Machine::AnimationsStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, &Machine::FontStep},
    {55, Plan::Nothing()},
    {60, Plan::Folder(BonusFolder)},
    {60, &Machine::bonusBackground, "BonusBackground.psd", false},
    {60, &Machine::bonusAmount, "BonusAmount.psd", true},
    LoadRow<Machine>::Each<&Machine::promptPictures>(60, PromptFiles, true),
    {65, &Machine::LoadBigBatsStep},
    {70, &Machine::LoadWeaponsStep},
    {75, &Machine::LoadDazurarAppearStep},
    {80, &Machine::LoadDazurarIdleStep},
    {85, &Machine::LoadSmallBatsStep},
    {90, &Machine::LoadCoffinsStep},
    {95, Plan::Folder(BatsFolder)},
    {95, &Machine::LoadBatsStep},
    {95, Plan::Folder(GfxFolder)},
    {95, &Machine::symbolMouseOver, "SymbolMO.psd", true},
    {95, &Machine::biteOverlay, "BiteOverlay.psd", true},
    {95, Plan::Folder(BitePicturesFolder)},
    LoadRow<Machine>::Each<&Machine::extraBitesPictures>(95, ExtraBitesFiles, true),
    {95, &Machine::biteMark, "InGameBonus_19.psd", false},
};
} // namespace

void DazurarSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Frame slots for each animation are reserved here, before AnimationsStep fills them.
    for (int32_t index = 0; index < AnimationCount; ++index)
        symbolAnimations[index].AllocateFrames(Animations[index].frames);
}

// Three animations a step, in the table's order.
void DazurarSlotGameClass::AnimationsStep(int32_t progress) {
    // Progress 30 gives first 0, 35 gives 3, 40 gives 6 and 45 gives 9, and the loop stops early
    // at AnimationCount.
    const int32_t first = (progress - 30) / 5 * 3;
    for (int32_t index = first; index < first + 3 && index < AnimationCount; ++index) {
        const SymbolAnimation& animation = Animations[index];
        // The full path is built from AnimationsFolder, so these loads do not depend on the folder
        // set by the plan's rows.
        const std::string pattern = std::string(AnimationsFolder) + animation.pattern;
        symbolAnimations[index].LoadFrames(pattern.c_str(), animation.first, false, AnimationFrameMs, 0,
                                           nullptr, false);
    }
}

void DazurarSlotGameClass::FontStep(int32_t) {
    // The font is made only when empty; it covers ten glyphs from '0' and draws the bite values in
    // DrawWinningSymbols.
    MakeIfEmpty(dazurarFont)->Init(30, 43, FontFile, 10, FontWidths, 10, '0');
}

// The base game's plan up to 55, the features' after.
void DazurarSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void DazurarSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    FreeFeatureGraphics();
    // The font is made by FontStep rather than by a plan row, so it is freed here separately.
    dazurarFont.reset();
}

// ----- Drawing -----

FrameAnimation* DazurarSlotGameClass::AnimationOf(int32_t symbol) {
    const int32_t index = AnimationIndex(symbol);
    // A null result means the symbol has no animation, for example Bat.
    return index < 0 ? nullptr : &symbolAnimations[index];
}

void DazurarSlotGameClass::DrawWinningSymbols() {
    // Every animation advances on each draw, not only those on winning cells, following its
    // table's ping-pong or hold-last rule.
    for (int32_t index = 0; index < AnimationCount; ++index) {
        const SymbolAnimation& table = Animations[index];
        if (table.pingPong)
            symbolAnimations[index].UpdatePingPong(table.holdMs, table.pingPongHoldMs);
        else
            symbolAnimations[index].UpdateHoldLast(table.holdMs);
    }
    DrawWinCellAnimations([this](int32_t symbol) { return AnimationOf(symbol); });
    if (!biteRespinActive) return;
    // After the respin each bitten cell shows what it paid; InGameBonus cells keep the bite mark.
    char text[16];
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        const Point& at = cellPositions[cell];
        // Cells are numbered reel by reel; if RowCount were 3, cell 7 would be reel 2 (index 2),
        // row 1.
        const int32_t symbol = reelWindow[cell / RowCount][cell % RowCount];
        if (symbol == InGameBonus && biteMark) biteMark->Draw(at.x, at.y);
        // The value is drawn only for bitten cells, and only once the font has loaded.
        if (!bittenCells[cell] || !dazurarFont) continue;
        const int32_t value =
            symbol >= 1 && symbol <= SymbolCount ? BiteValueTable[symbol - 1] * totalBet : 0;
        std::snprintf(text, sizeof text, "%d", value);
        // The text is centred both ways at an offset of 58 by 82 from the cell's corner.
        dazurarFont->DrawText(at.x + 58, at.y + 82, text, kFontCenter | kFontCenterVertical);
    }
}

void DazurarSlotGameClass::DrawBonusTrigger() {
    FrameAnimation* animation = AnimationOf(Bonus);
    if (!animation) return;
    // The Bonus animation holds its last frame for TriggerHoldMs, and only Bonus cells get it.
    animation->UpdateHoldLast(TriggerHoldMs);
    DrawWinCellAnimations([animation](int32_t symbol) { return symbol == Bonus ? animation : nullptr; });
}

void DazurarSlotGameClass::DrawInGameBonusTrigger() {
    FrameAnimation* animation = AnimationOf(InGameBonus);
    if (!animation) return;
    animation->UpdateHoldLast(TriggerHoldMs);
    DrawWinCellAnimations(
        [animation](int32_t symbol) { return symbol == InGameBonus ? animation : nullptr; });
}

void DazurarSlotGameClass::RestartAnimations() {
    std::fill(std::begin(bittenCells), std::end(bittenCells), 0);
    biteTriggered = 0;
    biteRespinActive = 0;
    RestartAllSymbolAnimations(symbolAnimations);
}

void DazurarSlotGameClass::DrawBonusGameWin() {
    // The bonus game's announcement keeps the engine's box placement.
    const int32_t shift = std::exchange(winBoxShiftY, 11);
    FiveReelSlotGameClass::DrawBonusGameWin();
    winBoxShiftY = shift;
}

void DazurarSlotGameClass::DrawInGameBonusWin() {
    if (spinState == SpinState::FeaturePending || !biteRespinActive) {
        // Before the respin, or while the feature is pending, the boxes go on the InGameBonus
        // cells as usual.
        DrawFeatureWin(InGameBonus, inGameBonusLineIndex, "BITE BONUS ACTIVATED",
                       "BITE BONUS PAID: ", lastWin > 0);
        return;
    }
    // After the respin the boxes go on the bitten cells, which no symbol id names.
    DrawFeatureWin(-1, inGameBonusLineIndex, "BITE BONUS ACTIVATED", "BITE BONUS PAID: ", lastWin > 0);
    // Only box frames 0 to 4 exist, and a frame that is out of range or not loaded draws nothing.
    if (winAnimStep < 0 || winAnimStep >= 5 || !winBoxFrames[winAnimStep]) return;
    for (int32_t cell = 0; cell < CellCount; ++cell)
        if (bittenCells[cell])
            winBoxFrames[winAnimStep]->Draw(cellPositions[cell].x - WinBoxShiftX,
                                            cellPositions[cell].y - winBoxShiftY);
}

// ----- The features' pictures -----

namespace {
// Pictures numbered by a pattern, from the graphics folder set before.
template <std::size_t N>
void LoadNumbered(Owned<ZandorSurface> (&pictures)[N], const char* pattern, int32_t first,
                  bool alpha = true) {
    // N is deduced from the array, so the number of pictures loaded follows the member's declared
    // size.
    LoadNumberedPictures(pictures, pattern, first, alpha);
}
} // namespace

void DazurarSlotGameClass::LoadBigBatsStep(int32_t) {
    LoadNumbered(bigBatPictures, "BigBat_%02d.psd", 0);
}

void DazurarSlotGameClass::LoadWeaponsStep(int32_t) {
    for (int32_t i = 0; i < WeaponCount; ++i) {
        // Both pictures of each weapon are loaded from the folder the plan set before this step,
        // BonusFolder.
        MakeIfEmpty(weaponPictures[i])->LoadFromFolder(Weapons[i].picture, true);
        MakeIfEmpty(weaponMouseOverPictures[i])->LoadFromFolder(Weapons[i].mouseOverPicture, true);
    }
}

void DazurarSlotGameClass::LoadDazurarAppearStep(int32_t) {
    LoadNumbered(dazurarAppearPictures, "DazurarAppear_%02d.psd", 0);
}

void DazurarSlotGameClass::LoadDazurarIdleStep(int32_t) {
    LoadNumbered(dazurarIdlePictures, "DazurarIdle_%02d.psd", DazurarIdleFirst);
}

void DazurarSlotGameClass::LoadSmallBatsStep(int32_t) {
    LoadNumbered(smallBatPictures, "SmallBats_%02d.psd", 0);
}

void DazurarSlotGameClass::LoadCoffinsStep(int32_t) {
    char name[96];
    for (int32_t coffin = 0; coffin < CoffinCount; ++coffin) {
        for (int32_t frame = 0; frame < LidFrames; ++frame) {
            // Both numbers start at 1, so coffin 0, frame 0 loads "Lid1_1.psd".
            std::snprintf(name, sizeof name, "Lid%d_%d.psd", coffin + 1, frame + 1);
            MakeIfEmpty(lidPictures[coffin][frame])->LoadFromFolder(name, true);
        }
    }
    // These patterns also start at 1: Skeleton1, Coffin1MO, and so on.
    LoadNumbered(skeletonPictures, "Skeleton%d.psd", 1);
    LoadNumbered(coffinMouseOverPictures, "Coffin%dMO.psd", 1);
}

void DazurarSlotGameClass::LoadBatsStep(int32_t) {
    LoadNumbered(batLeftPictures, "BatLeft_%02d.psd", 0);
    LoadNumbered(batRightPictures, "BatRight_%02d.psd", 0);
}

// What the features' own steps made; the plan's rows free the rest.
void DazurarSlotGameClass::FreeFeatureGraphics() {
    // Each one-dimensional array is freed through a span, while the two-dimensional lid array is
    // walked row by row below.
    for (auto group :
         {std::span<Owned<ZandorSurface>>(bigBatPictures), std::span<Owned<ZandorSurface>>(weaponPictures),
          std::span<Owned<ZandorSurface>>(weaponMouseOverPictures),
          std::span<Owned<ZandorSurface>>(dazurarAppearPictures),
          std::span<Owned<ZandorSurface>>(dazurarIdlePictures),
          std::span<Owned<ZandorSurface>>(smallBatPictures),
          std::span<Owned<ZandorSurface>>(skeletonPictures),
          std::span<Owned<ZandorSurface>>(coffinMouseOverPictures),
          std::span<Owned<ZandorSurface>>(batLeftPictures),
          std::span<Owned<ZandorSurface>>(batRightPictures)})
        for (Owned<ZandorSurface>& picture : group)
            picture.reset();
    for (auto& row : lidPictures)
        for (Owned<ZandorSurface>& picture : row)
            picture.reset();
}
