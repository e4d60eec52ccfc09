/*
 * Implements the valentine machine's base game on top of the five-reel engine. The constructor
 * registers the game id and descriptor and then builds the constant bonus layout. The init methods
 * set the line and trigger indexes and fill the pay table and the reel strips for the balance
 * mode. Most engine hooks forward to a shared engine body chosen by this machine's symbols. Sounds
 * are opened from folder tables. Graphics load through a table of progress-keyed steps, and
 * winning cells are drawn with the per-symbol animations that table allocates.
 */
#include "machines/Chocolate/Chocolate.h"
#include "machines/Chocolate/ChocolateTables.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace Chocolate;

namespace {

// No separator is inserted between the two parts, so each folder passed in must already end with
// one.
std::string SoundPath(const char* folder, const char* name) {
    return std::string(folder) + name;
}

void OpenSample(Owned<ZandorSample>& sample, const char* folder, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(folder, name));
}

} // namespace

ChocolateSlotGameClass::ChocolateSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, Chocolate::Descriptor);
    // The layout is constant: nothing of the engine's steps depends on it.
    InitChocolateLayout();
}

// The qualified calls name this class's own unload bodies; these are also the ones virtual
// dispatch would reach while the object is being destroyed.
ChocolateSlotGameClass::~ChocolateSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    ChocolateSlotGameClass::UnloadSounds();
    ChocolateSlotGameClass::UnloadGraphics();
}

const char* ChocolateSlotGameClass::GetTitle() {
    return "Razizodud";
}

// Runs the engine's setup first and then overrides it: the nine paylines are indexes 0 to 8, so
// the scatter and bonus results take the next two indexes, 9 and 10. The return value is the line
// count, 9.
int32_t ChocolateSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = Bonus;
    return lineCount;
}

// The base table is set up first, and this machine's table is then copied over it. The method
// always returns 0.
int32_t ChocolateSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

// Balance mode 0 gets the RealWorld strips. Every other mode copies DreamWorldStripSet position by
// position into reelStrips.
int32_t ChocolateSlotGameClass::InitReelStrips() {
    if (balanceMode == 0) {
        CopyReelStrips(RealWorldStrips);
        return 0;
    }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            reelStrips[reel][position] = DreamWorldStripSet[reel][position];
    return 0;
}

// After the engine reset, each session block is stamped with this machine's id, and words 18 and
// 20 to 23 are zeroed. Word 19 keeps whatever the base reset left in it.
void ChocolateSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
    for (SlotStatisticsBlock& block : sessionStats)
        for (int32_t word : {18, 20, 21, 22, 23})
            block.words[word] = 0;
}

// The overlay positions are shifted with +=, so a second call would shift them again; the
// constructor makes the only call. Each box text rectangle is its table corner with the shared
// width and height.
void ChocolateSlotGameClass::InitChocolateLayout() {
    lineBetOverlayLeftPos.x += 2;
    lineBetOverlayLeftPos.y += 6;
    lineBetOverlayRightPos.y += 6;
    for (int i = 0; i < BoxCount; ++i)
        boxTextRects[i] = HitRect{BoxTextCorners[i].x, BoxTextCorners[i].y, BoxTextWidth, BoxTextHeight};
    for (int i = 0; i < ChocolateCount; ++i) {
        chocolateRects[i] = ChocolateHitRects[i];
        chocolateTextRects[i] = ChocolateTextRects[i];
    }
    for (int i = 0; i < HeartCount; ++i) {
        heartPositions[i] = HeartPositions[i];
        heartRects[i] = HeartHitRects[i];
        heartTextRects[i] = HeartTextRects[i];
    }
}

// ----- Shared bodies this machine names -----

void ChocolateSlotGameClass::CheckBonusTrigger() {
    // Symbol 10 is this machine's Bonus.
    CheckBonusTriggerSymbol10();
}
// Symbol 12 is the Card and symbol 10 is the Bonus, matching the shared body's numbers.
int32_t ChocolateSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild12Bonus10(symbols, line);
}
void ChocolateSlotGameClass::DrawReel(int32_t reel) {
    DrawReelWithoutWinningSymbols(reel);
}
void ChocolateSlotGameClass::ChooseReelStops() {
    // Developer key: stop 3 shows a Bonus on reels 1, 3 and 5 of both strip sets.
    ChooseReelStopsForcingReels135();
}
// The award is widened to 64 bits before it is multiplied by the denomination, so the product
// cannot overflow a 32-bit int.
void ChocolateSlotGameClass::RecordBonusStatistics() {
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusAward} * denomination);
}
// Indexes 0, 2 and 4 are reels 1, 3 and 5, the only reels whose Bonus symbols start the bonus.
void ChocolateSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus, {0, 2, 4});
}
void ChocolateSlotGameClass::PlayWinSound() {
    // The Card is never written into wildSymbol; its own sound still stands for the wild sample.
    WinSoundOptions options;
    options.wilds = SymbolsOf({Card});
    PlayBestLineWinSound(WinSoundFiles, options);
}
void ChocolateSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}

// The machine has no in-game bonus.
void ChocolateSlotGameClass::StartInGameBonus() {}
void ChocolateSlotGameClass::DrawInGameBonusTrigger() {}
void ChocolateSlotGameClass::CheckInGameBonusTrigger() {}

void ChocolateSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null buffer or a zero size returns without writing. Otherwise snprintf truncates to size
    // and always terminates the text.
    if (!buffer || size == 0) return;
    // The bonus free spins draw the choice from four values; only 1 has a text of its own.
    std::snprintf(buffer, size, "%s", marqueeIndex == 1 ? "CHOCOLATE!" : "MY VALENTINE!");
}

void ChocolateSlotGameClass::SelectReelStopSound() {
    char path[96];
    // The remainder plus one gives 1 to 3; for example, a random value of 7 gives 7 % 3 + 1 = 2. A
    // path longer than 95 characters is cut short. If there is no stop sample, nothing is opened.
    std::snprintf(path, sizeof path, ReelStopPattern, static_cast<int>(RandomUInt32() % 3 + 1));
    if (reelStopSample) reelStopSample->OpenStream(path);
}

// ----- Sounds -----

void ChocolateSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    // These samples belong to the engine and are skipped when null. The machine's own Owned
    // samples further down go through OpenSample instead.
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "CReelStop1.mp3"},   {leverSample, "CLeverPull.mp3"},
        {spinMusicSample, "CStoryboard.mp3"}, {featureTriggerSample, "CBonus.mp3"},
        {extraSample, "CWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(SoundFolder, name));
    char name[32];
    // Opens CBonusTrig1 to CBonusTrig3 into anticipation slots 0 to 2, reusing the name buffer.
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "CBonusTrig%d.mp3", i + 1);
        OpenSample(anticipationSamples[i], SoundFolder, name);
    }
    OpenSample(freeSpinMusic, SoundFolder, "CSpinMusic.mp3");
    OpenSample(pickMusic, BonusSoundFolder, "CPickMusic.mp3");
    OpenSample(addCreditsSample, BonusSoundFolder, "CAddCredits.mp3");
    OpenSample(addSpinsSample, BonusSoundFolder, "CAddSpins.mp3");
    OpenSample(findWalnutSample, BonusSoundFolder, "CFindWalnut.mp3");
    OpenSample(findHeartSample, BonusSoundFolder, "CFindHeart.mp3");
    // Opens CFindMultiplier1 to CFindMultiplier4 into slots 0 to 3.
    for (int i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof name, "CFindMultiplier%d.mp3", i + 1);
        OpenSample(findMultiplierSamples[i], BonusSoundFolder, name);
    }
    OpenSample(findByeSample, BonusSoundFolder, "CFindBye.mp3");
}

void ChocolateSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Every Owned sample that LoadSounds opens is reset here, and the multiplier array is handled
    // separately below.
    for (Owned<ZandorSample>* sample : {&freeSpinMusic, &pickMusic, &addCreditsSample, &addSpinsSample,
                                        &findWalnutSample, &findHeartSample, &findByeSample})
        sample->reset();
    for (Owned<ZandorSample>& sample : findMultiplierSamples)
        sample.reset();
}

// ----- Graphics -----

namespace {
// Each row pairs a progress value with a plan item or a member step. Several rows share a progress
// value, and LoadBonusPicturesStep appears once for each progress from 60 to 95 because it filters
// its table by that value.
constexpr LoadRow<ChocolateSlotGameClass> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::ForgetWinBoxes()},
    {5, Plan::AllocateLogo(1)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("Lskittle.psd", "Rskittle.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    // Symbols 1 to 4 in one step, 5 to 7 in the next, 8 to 12 in the last.
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, 4)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 4, 3)},
    {40, Plan::Animations(AnimationsFolder, AnimationFiles, 7, 5)},
    {45, Plan::Logo(LogoPattern, 0, false, 12000)},
    {50, &ChocolateSlotGameClass::LoadBonusFontsStep},
    {60, &ChocolateSlotGameClass::LoadBoxColourMapStep},
    {60, &ChocolateSlotGameClass::LoadBonusPicturesStep},
    {65, &ChocolateSlotGameClass::LoadBonusPicturesStep},
    {70, &ChocolateSlotGameClass::LoadBonusPicturesStep},
    {75, &ChocolateSlotGameClass::LoadBonusPicturesStep},
    {80, &ChocolateSlotGameClass::LoadBonusPicturesStep},
    {85, &ChocolateSlotGameClass::LoadBonusPicturesStep},
    {90, &ChocolateSlotGameClass::LoadBonusPicturesStep},
    {95, &ChocolateSlotGameClass::LoadBonusPicturesStep},
};
} // namespace

// The base game's plan up to 50, the bonus screens' steps after.
void ChocolateSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

// Each of the four fonts is initialised from the matching BonusFonts entry: cell size, sheet,
// glyph layout, widths and first character.
void ChocolateSlotGameClass::LoadBonusFontsStep(int32_t) {
    for (int i = 0; i < 4; ++i) {
        const BonusFont& font = BonusFonts[i];
        MakeIfEmpty(bonusFonts[i])
            ->Init(font.cellWidth, font.cellHeight, font.sheet, font.glyphsPerRow, font.widths, font.count,
                   font.firstChar);
    }
}

void ChocolateSlotGameClass::LoadBoxColourMapStep(int32_t) {
    boxColourMap.Load(BoxColourMapFile);
}

// The bonus pictures the table gives this step, each from its own folder.
void ChocolateSlotGameClass::LoadBonusPicturesStep(int32_t progress) {
    // The whole table is scanned on every call. A picture whose progress matches none of the
    // plan's rows is never loaded. The folder is set before each load because each picture names
    // its own folder.
    for (int i = 0; i < BonusPictureCount; ++i) {
        const BonusPictureFile& file = BonusPictureFiles[i];
        if (file.progress != progress) continue;
        SetGraphicsFolder(file.folder);
        MakeIfEmpty(bonusPictures[i])->LoadFromFolder(file.name, file.alpha);
    }
}

void ChocolateSlotGameClass::FreeBonusGraphics() {
    for (Owned<FontClass>& font : bonusFonts)
        font.reset();
    for (Owned<ZandorSurface>& picture : bonusPictures)
        picture.reset();
    // The colour map is replaced by a fresh 800 by 600 one, the same as the member's initial
    // value.
    boxColourMap = Bitmap24PixelInfo{800, 600};
}

void ChocolateSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    FreeBonusGraphics();
}

// ----- Drawing -----

void ChocolateSlotGameClass::DrawSymbolAnimation(int32_t symbol, Point cell) {
    // Ids outside 1 to SymbolCount are ignored. An id selects entry id - 1; for example, the
    // Bonus, 10, uses offset and animation 9.
    if (symbol < 1 || symbol > SymbolCount) return;
    const Point offset = AnimationOffsets[symbol - 1];
    symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x + offset.x, cell.y + offset.y);
}

void ChocolateSlotGameClass::DrawWinningSymbols() {
    // Every animation advances once per draw, including those with no winning cell on screen. The
    // cell positions are stored reel after reel, RowCount entries each.
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row])
                DrawSymbolAnimation(reelWindow[reel][row], cellPositions[reel * RowCount + row]);
}

void ChocolateSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(symbolAnimations[Bonus - 1], Bonus);
}
