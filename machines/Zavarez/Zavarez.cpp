/*
 * Sets up the haunted-house machine on the shared five-reel engine and supplies its base-game
 * rules: which strips and pay table load, how a spin is paid and what starts each feature, the
 * forced feature stops, and the sounds and symbol animations on the reels. EvaluateWins pays lines
 * and scatters first, then CheckBonusTrigger looks for three house symbols anywhere and for the
 * Spooky Spins symbol on both the first and last reels. During free spins LineCellSymbol and
 * DrawWinningSymbols both read hauntedWild, so a cell the ghost turned wild pays as the wild and
 * is drawn as one.
 */
#include "machines/Zavarez/Zavarez.h"
#include "machines/Zavarez/ZavarezTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"

using namespace Zavarez;

namespace {
// True when any of the RowCount cells of one reel column holds the symbol; callers pass a
// reelWindow column or the column of a reel that is stopping.
bool ColumnShows(const int32_t* column, int32_t symbol) {
    return std::find(column, column + RowCount, symbol) != column + RowCount;
}
} // namespace

ZavarezSlotGameClass::ZavarezSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, Zavarez::Descriptor);
    // The machine's tables are registered first, then InitLayout copies the window hot spots that
    // WindowAt tests clicks against.
    InitLayout();
}

ZavarezSlotGameClass::~ZavarezSlotGameClass() {
    // The machine is closed before its sounds and pictures are released; the qualified calls below
    // name this class's own unloads.
    CloseMachine();
    // The game manager unloads a machine before deleting it; one made only for its statistics loaded
    // nothing. Both unloads are safe either way.
    ZavarezSlotGameClass::UnloadSounds();
    ZavarezSlotGameClass::UnloadGraphics();
}

const char* ZavarezSlotGameClass::GetTitle() {
    return "Varivid Ez Ede Rizod";
}

int32_t ZavarezSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Nine paylines fill lineWins 0 to 8; the scatter, house bonus, in-game bonus and free-spin
    // wins take slots 9 to 12, so each feature's win has its own entry.
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    inGameBonusLineIndex = 11;
    freeSpinLineIndex = 12;
    payTablePageCount = 3;
    bonusSymbol = HouseBonus;
    freeSpinSymbol = SpookySpins;
    scatterSymbol = ChestBats;
    // Any haunting left over is cleared and hauntingDone reset, which CheckBonusTrigger reads to
    // decide whether a retrigger adds spins.
    ClearHaunting();
    hauntingDone = 0;
    return lineCount;
}

void ZavarezSlotGameClass::InitLayout() {
    lineBetOverlayLeftPos.x += 6;
    lineBetOverlayLeftPos.y += 6;
    lineBetOverlayRightPos.x -= 3;
    lineBetOverlayRightPos.y += 5;
    for (int32_t window = 0; window < WindowCount; ++window) {
        windowHotSpots[window] = MansionWindows[window].hotSpot;
        windowLightPositions[window] = MansionWindows[window].light;
    }
}

int32_t ZavarezSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t ZavarezSlotGameClass::InitReelStrips() {
    // Spooky Spins play on the strips of the balance mode too.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    // The haunted positions are marked after the copy, so the mask matches the strips now in use.
    MarkHauntedStops();
    return 0;
}

void ZavarezSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void ZavarezSlotGameClass::CheckInGameBonusTrigger() {
    CheckInGameBonusEachFreeSpin(hauntingDone);
}
void ZavarezSlotGameClass::DrawInGameBonusWin() {
    DrawAdditionalSpinsInGameWin();
}
int32_t ZavarezSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild12B(symbols, line);
}
void ZavarezSlotGameClass::RecordBonusStatistics() {
    // The award is widened to 64 bits before the multiply, so a large award times the denomination
    // cannot overflow 32 bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusAward} * denomination);
}

void ZavarezSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 0 reads the first marquee text and every other index the second; snprintf cuts the
    // text to size and ends it with a terminator.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

// ----- Wins and triggers -----

int32_t ZavarezSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    // The haunted flag applies only in free spins and only for a cell inside the window, indexed
    // reel * RowCount + row as in DrawWinningSymbols; any other cell reads the base symbol.
    if (freeSpinsRunning && reel >= 0 && reel < ReelCount && row >= 0 && row < RowCount &&
        hauntedWild[reel * RowCount + row])
        return Wild;
    return FiveReelSlotGameClass::LineCellSymbol(reel, row);
}

void ZavarezSlotGameClass::EvaluateWins() {
    EvaluatePaylines();
    PayScatters();
    CheckInGameBonusTrigger();
    CheckBonusTrigger();
}

void ZavarezSlotGameClass::CheckBonusTrigger() {
    int32_t houses = 0;
    // Houses are counted per cell, not per reel: two on reel 1 and one on reel 4 make three and
    // start the bonus.
    for (const auto& column : reelWindow)
        houses += static_cast<int32_t>(std::count(std::begin(column), std::end(column), HouseBonus));
    if (houses >= 3) {
        bonusTriggered = 1;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (reelWindow[reel][row] == HouseBonus) winCells[reel][row] = 1;
    }

    if (!ColumnShows(reelWindow[0], SpookySpins) || !ColumnShows(reelWindow[ReelCount - 1], SpookySpins))
        return;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == SpookySpins) winCells[reel][row] = 1;
    // Outside free spins the symbol starts them and marks the haunted strip positions; during a
    // free spin before the ghost's visit the cells light but no spins are added.
    if (!freeSpinsRunning) {
        freeSpinsTriggered = 1;
        freeSpinsLeft = SpookySpinsAwarded;
        MarkHauntedStops();
    } else if (hauntingDone) {
        // Only the evaluation after the ghost's visit adds spins, so a spin adds them once.
        freeSpinsLeft += SpookySpinsAwarded;
        lineWins[inGameBonusLineIndex] = SpookySpinsAwarded;
    }
}

void ZavarezSlotGameClass::SetFeatureStartDelay() {
    // The ghost's visit follows a Spooky Spin at once.
    featureStartDelay = bonusTriggered || freeSpinsTriggered ? 3000 : 0;
}

void ZavarezSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // The developer key forces one spin, since forceFeature is cleared below. forcedOutcome
    // alternates 0, 1, 0: 0 puts the house stop on reels 1, 3 and 5; 1 puts the Spooky Spins stop
    // on reels 1 and 5, the two reels CheckBonusTrigger needs.
    if (forcedOutcome == 0) {
        for (int32_t reel : {0, 2, 4})
            stopTargets[reel] = HouseBonusStop;
    } else {
        for (int32_t reel : {0, 4})
            stopTargets[reel] = SpookySpinsStop;
    }
    ++forcedOutcome;
    if (forcedOutcome > 1) forcedOutcome = 0;
    forceFeature = 0;
}

// ----- Sounds -----

void ZavarezSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!symbols) return;
    const int32_t volume = EffectsVolumePercent();
    // The sample index grows with each stage: reel 3 sounds only if reel 1 showed a house, reel 5
    // only if reels 1 and 3 did. A house on reel 5 skips the Spooky Spins check.
    switch (reel) {
    case 0:
        if (ColumnShows(symbols, HouseBonus))
            PlayOnceIfAudible(houseBonusTrigSamples[0], volume);
        else if (ColumnShows(symbols, SpookySpins))
            PlayOnceIfAudible(inGameBonusTrigSamples[0], volume);
        break;
    case 2:
        if (ColumnShows(symbols, HouseBonus) && ColumnShows(reelWindow[0], HouseBonus))
            PlayOnceIfAudible(houseBonusTrigSamples[1], volume);
        break;
    case 4:
        if (ColumnShows(symbols, HouseBonus)) {
            if (ColumnShows(reelWindow[0], HouseBonus) && ColumnShows(reelWindow[2], HouseBonus))
                PlayOnceIfAudible(houseBonusTrigSamples[2], volume);
        } else if (ColumnShows(symbols, SpookySpins) && ColumnShows(reelWindow[0], SpookySpins)) {
            PlayOnceIfAudible(inGameBonusTrigSamples[1], volume);
        }
        break;
    default:
        break;
    }
}

void ZavarezSlotGameClass::PlayWinSound() {
    // The wild's own sound needs a run of two; the machine leaves wildSymbol unset.
    static constexpr MinimumRun WildFromTwo[] = {{Wild, 2}};
    // minimumRuns points at the static array, so it stays valid for as long as the options are
    // used.
    WinSoundOptions options;
    options.minimumRuns = WildFromTwo;
    options.wilds = SymbolsOf({Wild});
    PlayBestLineWinSound(WinSoundFiles, options);
}

void ZavarezSlotGameClass::PlayFeatureTriggerSound() {
    featureTriggerSample.reset(new ZandorSample);
    // Spooky Spins and the ghost's visit start silently.
    if (bonusTriggered && !freeSpinsTriggered)
        featureTriggerSample->OpenStream(std::string(SoundFolder) + "HHHouseBonus.mp3");
}

void ZavarezSlotGameClass::SelectReelStopSound() {
    if (!reelStopSample) return;
    char name[32];
    // A random number from 1 to 5 fills the pattern; the name is cut to 31 characters.
    std::snprintf(name, sizeof name, ReelStopSoundPattern, static_cast<int>(RandomUInt32() % 5 + 1));
    reelStopSample->OpenStream(std::string(SoundFolder) + name);
}

// ----- Drawing on the reels -----

void ZavarezSlotGameClass::RestartAnimations() {
    hauntingDone = 0;
    ClearHaunting();
    // DrawWinningSymbols switches the candle to table row 1 at its switch position; this puts it
    // back on row 0 for the next spin.
    animations[CandleStickAnimation].SetTableRow(0);
    // The ghost keeps its own frame between visits.
    for (int32_t animation = 0; animation < AnimationCount; ++animation)
        if (animation != ReelGhostAnimation) animations[animation].Restart();
}

void ZavarezSlotGameClass::DrawWinningSymbols() {
    FrameAnimation& candle = animations[CandleStickAnimation];
    if (candle.GetPosition() == CandleStickSwitchPosition) candle.SetTableRow(1);
    // The chest's frames follow the bats over the reels, so they are not stepped themselves.
    for (int32_t animation = CandleStickAnimation; animation <= HouseBonusAnimation; ++animation)
        animations[animation].Update();
    animations[ReelBatsAnimation].Update();
    animations[WildHeaterAnimation].Update();

    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t cell = reel * RowCount + row;
            const Point at = cellPositions[cell];
            // In free spins a haunted wild cell is drawn whether or not it is part of a win, and
            // nothing else is drawn on it.
            if (freeSpinsRunning && hauntedWild[cell]) {
                DrawHauntedWildCell(cell);
                continue;
            }
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            if (symbol == ChestBats) {
                // The chest's frame follows the bats' frame but stops at 6, and the bats are drawn
                // at an offset from the cell.
                const int32_t frame = std::min(6, animations[ReelBatsAnimation].GetPosition());
                animations[ChestBatsAnimation].DrawFrame(at.x, at.y, frame);
                animations[ReelBatsAnimation].DrawCurrentFrame(at.x - 18, at.y - 337);
            } else if (symbol >= CandleStick && symbol <= Wild) {
                // Other symbols use the animation one below their value, so CandleStick (1) draws
                // animations[0].
                animations[symbol - 1].DrawCurrentFrame(at.x, at.y);
            }
        }
}

void ZavarezSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(animations[HouseBonusAnimation], HouseBonus);
}

void ZavarezSlotGameClass::DrawReelFrame() {
    if (reelPlateOverlay) reelPlateOverlay->Draw(66, 0);
}
