/*
 * Builds the Safari machine on FiveReelSlotGameClass. InitGame binds the feature symbols and line
 * slots, the pay table and one of two strip sets are copied in, and the triggers, sounds and
 * animations plug into the engine's hooks. Bonus drawing, updating and clicks go to the grass
 * board while inGameBonusTriggered is set and to the jungle hunt otherwise, so EndBoard clearing
 * that flag is what hands control over. Graphics load through LoadSteps, a table of progress
 * values and steps. Several step methods pick their share of the work from the progress value they
 * receive, so the table and those branches must change together.
 */
#include "machines/Safari/Safari.h"
#include "machines/Safari/SafariTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"

using namespace Safari;

namespace {

// Only the wild has a win sound of its own.
constexpr const char* WinSoundFiles[SymbolCount + 1] = {nullptr, nullptr, nullptr,      nullptr, nullptr,
                                                        nullptr, nullptr, nullptr,      nullptr, nullptr,
                                                        nullptr, nullptr, WildSoundFile};

// Joins the sound folder and a file name. Names such as the hunt's carry their own subfolder after
// the folder prefix.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// True when any of the column's RowCount cells holds the symbol. A null column counts as not
// showing it, so callers may pass one.
bool ColumnShows(const int32_t* column, int32_t symbol) {
    return column && std::find(column, column + RowCount, symbol) != column + RowCount;
}

} // namespace

SafariSlotGameClass::SafariSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // Registers the machine id and descriptor, and hands InitBonusLayout to InitMachine as a
    // callback. The header's layout tables are set by that method.
    InitMachine(MachineGameId, Safari::Descriptor, [this] { InitBonusLayout(); });
}

SafariSlotGameClass::~SafariSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; one made only for its statistics loaded
    // nothing. Both unloads are safe either way.
    SafariSlotGameClass::UnloadSounds();
    // Both unload calls are qualified so they bind to this class's versions, which free the board
    // and hunt resources along with the standard ones.
    SafariSlotGameClass::UnloadGraphics();
}

const char* SafariSlotGameClass::GetTitle() {
    return "Diridi";
}

// Sets nine paylines and places the scatter, bonus and in-game bonus results in line slots 9, 10
// and 11, right after the paylines. EndBoard later writes the board's award into slot 11. The base
// InitGame runs first, so these assignments come last.
int32_t SafariSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 9;
    payTablePageCount = 3;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    inGameBonusLineIndex = 11;
    // The engine's symbol fields take this machine's values: Bonus 10, InGameBonus 9, Scatter 11
    // and Wild 12.
    bonusSymbol = Bonus;
    inGameBonusSymbol = InGameBonus;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    anticipationCounterD = 0;
    return lineCount;
}

int32_t SafariSlotGameClass::InitPayTable() {
    // The base pay table is set up first, then this machine's PayTable is copied in.
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t SafariSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode copies each DreamWorldStripArray strip element by element into
    // reelStrips, so each destination reel must hold its whole strip. Zero uses RealWorldStrips
    // through CopyReelStrips.
    if (balanceMode != 0) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            std::copy(DreamWorldStripArray[reel].begin(), DreamWorldStripArray[reel].end(), reelStrips[reel]);
    } else {
        CopyReelStrips(RealWorldStrips);
    }
    return 0;
}

void SafariSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // After the base reset, the session is stamped with MachineGameId 10.
    StampSessionGameId(MachineGameId);
}

// Returns false only while the jungle hunt runs, that is, in bonus state with bonusTriggered set
// and inGameBonusTriggered clear. The grass board comes first when both are set, and during it the
// standard cursor stays.
bool SafariSlotGameClass::UsesStandardCursor() {
    // The jungle hunt draws its own gun sight.
    return !(IsInBonusState() && bonusTriggered && !inGameBonusTriggered);
}

// ----- Shared bodies this machine names -----

void SafariSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerSymbol10();
}
int32_t SafariSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild12B(symbols, line);
}
void SafariSlotGameClass::RecordBonusStatistics() {
    // bonusAward is widened to 64 bits before it is multiplied by denomination. An award of
    // 3,000,000 at denomination 1,000 gives 3,000,000,000, which is past the 32-bit limit. The
    // hunt records here under FeatureGroupA, and the board records below under FeatureGroupB.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusAward} * denomination);
}
void SafariSlotGameClass::RecordInGameBonusStatistics() {
    RecordFeatureRound(StatisticsWord::FeatureGroupB, int64_t{bonusAward} * denomination);
}

// The grass board pays on top of the spin that started it: that spin's win counts from the trigger on,
// and on the board the prizes collected, the one being revealed, and the result once it shows (doubled
// on an escape). In the jungle hunt the total, a prize shown on its way to it, the double once shown,
// and the result. Each end moves the result into the spin's win.
int64_t SafariSlotGameClass::UnpaidFeatureWinnings() const {
    if (inGameBonusTriggered) {
        // While the board's trigger is set, the spin's own win is owed, floored at zero. This
        // holds even before the board runs or after it leaves states 11 to 20.
        int64_t owed = std::max(spinWin, 0);
        if (!inGameBonusRunning || spinState < BoardFadeIn || spinState > BoardFadeOut) return owed;
        const int32_t cell = CellOf(hunter.column, hunter.row);
        // At HunterEscaped, bonusAward already holds the doubled total: with 40 won on the spin
        // and 250 collected, 40 + 500 = 540 is owed. During PrizeReveal, the uncovered prize
        // counts before StepReveal marks it collected, and the cell is range-checked first.
        // HunterCaught owes collectedTotal, which is the same value bonusAward takes on reaching
        // BoardResult.
        if (spinState == HunterEscaped || spinState == BoardResult || spinState == BoardFadeOut)
            owed += bonusAward;
        else if (spinState == PrizeReveal && cell >= 0 && cell < ReelCount * RowCount && !collected[cell])
            owed += int64_t{collectedTotal} + prizeValue[cell];
        else
            owed += collectedTotal;
        return owed;
    }
    // PouchPick is 10, below the board's range, so it is tested apart from the ShotsShown to
    // HuntResult range. Unlike the board, the spin's win is not added here.
    const bool inHunt = spinState == PouchPick || (spinState >= ShotsShown && spinState <= HuntResult);
    if (!bonusGameRunning || !inHunt) return 0;
    // While a prize is shown or flying, its flightValue is owed on top of huntTotal. While the
    // double is shown or flying, the total counts twice, so 300 becomes 600. HuntResult hands over
    // bonusAward.
    switch (spinState) {
    case PrizeShown:
    case PrizeFlies:
        return int64_t{huntTotal} + flightValue;
    case DoubleShown:
    case DoubleFlies:
        return 2 * int64_t{huntTotal};
    case HuntResult:
        return bonusAward;
    default:
        return huntTotal;
    }
}

void SafariSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null buffer or a zero size writes nothing, and an index outside 0 to 3 falls back to the
    // first text. The text goes through "%s", so a percent sign in it is copied rather than read
    // as a format, and snprintf truncates to size with a terminator.
    if (!buffer || size == 0) return;
    const int32_t index = marqueeIndex >= 0 && marqueeIndex < 4 ? marqueeIndex : 0;
    std::snprintf(buffer, size, "%s", MarqueeTexts[index]);
}

// ----- Triggers and stops -----

void SafariSlotGameClass::CheckInGameBonusTrigger() {
    // Both the first and the last reel must show InGameBonus somewhere in their column. Only then
    // is the trigger set and those two reels' InGameBonus cells marked in winCells. Other winCells
    // entries are left as they were.
    if (!ColumnShows(reelWindow[0], InGameBonus) || !ColumnShows(reelWindow[ReelCount - 1], InGameBonus))
        return;
    inGameBonusTriggered = 1;
    for (int32_t reel : {0, ReelCount - 1})
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == InGameBonus) winCells[reel][row] = 1;
}

void SafariSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // The base stops are overridden only when forceFeature is set, and only once, since the flag
    // is cleared at the end. Outcome 0 puts ForcedStop on reel indices 1 to 3, where the
    // anticipation below looks for Bonus. Outcome 1 puts it on indices 0 and 4, where it looks for
    // InGameBonus.
    if (!forceFeature) return;
    if (forcedOutcome == 0) {
        for (int32_t reel : {1, 2, 3})
            stopTargets[reel] = ForcedStop;
    } else if (forcedOutcome == 1) {
        for (int32_t reel : {0, 4})
            stopTargets[reel] = ForcedStop;
    }
    // forcedOutcome alternates 0, 1, 0, so successive forced spins take turns.
    ++forcedOutcome;
    if (forcedOutcome > 1) forcedOutcome = 0;
    forceFeature = 0;
}

// ----- Sounds -----

void SafariSlotGameClass::SelectReelStopSound() {
    if (!reelStopSample) return;
    char name[64];
    // RandomUInt32() % 3 + 1 picks 1, 2 or 3 for ReelStopPattern's single integer field. The
    // stream is reopened on every stop.
    std::snprintf(name, sizeof name, ReelStopPattern, static_cast<int>(RandomUInt32() % 3 + 1));
    reelStopSample->OpenStream(name);
}

// symbols is the given reel's column, and earlier reels are read from reelWindow. Index 1 with a
// Bonus takes sample 0. Index 2 takes sample 1 only if index 1 had a Bonus, and index 3 takes
// sample 2 only if both did. Index 0 with InGameBonus takes sample 3, and index 4 takes it only
// when index 0 showed one. Otherwise sample stays null.
void SafariSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!symbols) return;
    const int32_t volume = EffectsVolumePercent();
    ZandorSample* sample = nullptr;
    switch (reel) {
    case 0:
        if (ColumnShows(symbols, InGameBonus)) sample = anticipationSamples[3];
        break;
    case 1:
        if (ColumnShows(symbols, Bonus)) sample = anticipationSamples[0];
        break;
    case 2:
        if (ColumnShows(symbols, Bonus) && ColumnShows(reelWindow[1], Bonus)) sample = anticipationSamples[1];
        break;
    case 3:
        if (ColumnShows(symbols, Bonus) && ColumnShows(reelWindow[1], Bonus) &&
            ColumnShows(reelWindow[2], Bonus))
            sample = anticipationSamples[2];
        break;
    case 4:
        if (ColumnShows(symbols, InGameBonus) && ColumnShows(reelWindow[0], InGameBonus))
            sample = anticipationSamples[3];
        break;
    default:
        break;
    }
    PlayOnceIfAudible(sample, volume);
}

// WinSoundFiles is indexed by symbol number from 0 to SymbolCount, and only Wild's entry names a
// file.
void SafariSlotGameClass::PlayWinSound() {
    // A scatter win has no file of its own and plays nothing beyond the wild's sample.
    PlayBestLineWinSound(WinSoundFiles);
}

void SafariSlotGameClass::LoadSounds() {
    // The shared slots from reelStopSample to extraSample are used without checks, so they rely on
    // LoadStandardSlotSounds having made them.
    LoadStandardSlotSounds();
    reelStopSample->OpenStream(SoundPath("SReelStop1.mp3"));
    leverSample->OpenStream(SoundPath("SLeverPull.mp3"));
    spinMusicSample->OpenStream(SoundPath("SStoryboard.mp3"));
    featureTriggerSample->OpenStream(SoundPath("SBonus.mp3"));
    extraSample->OpenStream(SoundPath("SWild.mp3"));
    // Each reset with a new sample replaces one left from an earlier load.
    for (int32_t i = 0; i < 4; ++i) {
        anticipationSamples[i].reset(new ZandorSample);
        anticipationSamples[i]->OpenStream(SoundPath(AnticipationFiles[i]));
    }
    for (int32_t sound = 0; sound < BoardSoundCount; ++sound) {
        boardSounds[sound].reset(new ZandorSample);
        boardSounds[sound]->OpenStream(SoundPath(BoardSoundFiles[sound]));
    }
    // Each pair names a hunt sample slot and its file in the SBonus subfolder, and the loop below
    // fills them all the same way.
    const std::pair<Owned<ZandorSample>*, const char*> huntFiles[] = {
        {&bonusMusic, "SBonus\\SBonusMusic.mp3"},
        {&huntingCall, "SBonus\\SHunting1.mp3"},
        {&jungleSounds, "SBonus\\SJungleSounds.mp3"},
        {&gunshotSound, "SBonus\\SFireGun.mp3"},
        {&tigerHitSound, "SBonus\\STigerHit.mp3"}};
    for (const auto& [slot, name] : huntFiles) {
        slot->reset(new ZandorSample);
        (*slot)->OpenStream(SoundPath(name));
    }
}

void SafariSlotGameClass::UnloadSounds() {
    // Frees the standard sounds, every board sound and the five hunt samples listed in LoadSounds.
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>& sample : boardSounds)
        sample.reset();
    for (Owned<ZandorSample>* sample :
         {&bonusMusic, &huntingCall, &jungleSounds, &gunshotSound, &tigerHitSound})
        sample->reset();
}

// ----- Animations -----

FrameAnimation* SafariSlotGameClass::AnimationOf(int32_t symbol) {
    for (int32_t i = 0; i < AnimationCount; ++i)
        if (SymbolAnimations[i].symbol == symbol) return &symbolAnimations[i];
    return nullptr;
}

void SafariSlotGameClass::DrawWinningSymbols() {
    // Every animation advances on each call, including those of symbols not in a win.
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    // Backpack and Map have no animation and keep their still picture.
    DrawWinCellAnimations([this](int32_t symbol) { return AnimationOf(symbol); });
}

void SafariSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}

// The lookup is dereferenced without a check here and below, so Bonus and InGameBonus must both
// have rows in SymbolAnimations.
void SafariSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(*AnimationOf(Bonus), Bonus);
}

void SafariSlotGameClass::DrawInGameBonusTrigger() {
    DrawBonusSymbolAnimation(*AnimationOf(InGameBonus), InGameBonus);
}

// ----- Bonus dispatch: the board while its trigger is set, else the hunt -----

void SafariSlotGameClass::DrawBonusGame() {
    // inGameBonusTriggered is tested on every call, so once EndBoard clears it, the same entry
    // points route to the hunt.
    if (inGameBonusTriggered)
        DrawBoard();
    else
        DrawHunt();
}

void SafariSlotGameClass::UpdateBonusGame() {
    if (inGameBonusTriggered)
        UpdateBoard();
    else
        UpdateHunt();
}

bool SafariSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    return inGameBonusTriggered ? HandleBoardClick(x, y) : HandleHuntClick(x, y);
}

// ----- Graphics -----

namespace {
using SafariMachine = SafariSlotGameClass;
// Rows run in order with their progress value, and member steps receive that value as their
// argument. Four steps split their work by these exact numbers: animations at 30, 35 and 40, the
// board at 45 and 50, hunt pictures at 80 and 85, and hunt tigers at 90 and 95. Each member step
// that loads bonus pictures through LoadNew comes after a Folder row for its folder.
constexpr LoadRow<SafariMachine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(3)},
    {5, &SafariMachine::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlay.psd", "LineBetOverlay.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &SafariMachine::LoadAnimationsStep},
    {35, &SafariMachine::LoadAnimationsStep},
    {40, &SafariMachine::LoadAnimationsStep},
    {40, Plan::Logo(LogoPattern, 1, false, 12000)},
    // The grass board's and the hunt's fonts and pictures.
    {45, &SafariMachine::LoadBonusFontsStep},
    {45, Plan::Folder(BoardFolder)},
    {45, &SafariMachine::LoadBoardStep},
    {50, Plan::Folder(BoardFolder)},
    {50, &SafariMachine::LoadBoardStep},
    {55, Plan::Folder(BoardFolder)},
    {55, &SafariMachine::LoadHuntersStep},
    {60, Plan::Folder(BoardFolder)},
    {60, &SafariMachine::LoadBoardTigersStep},
    {65, Plan::Folder(HuntFolder)},
    {65, &SafariMachine::LoadSceneryStep},
    {70, Plan::Folder(HuntFolder)},
    {70, &SafariMachine::LoadShotsStep},
    {75, Plan::Folder(HuntFolder)},
    {75, &SafariMachine::LoadSurrenderStep},
    {80, Plan::Folder(HuntFolder)},
    {80, &SafariMachine::LoadHuntPicturesStep},
    {85, Plan::Folder(HuntFolder)},
    {85, &SafariMachine::LoadHuntPicturesStep},
    {90, Plan::Folder(HuntFolder)},
    {90, &SafariMachine::LoadHuntTigersStep},
    {95, Plan::Folder(HuntFolder)},
    {95, &SafariMachine::LoadHuntTigersStep},
};
} // namespace

void SafariSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

// Frame storage for every animation is sized from its table row at progress 5, before
// LoadAnimationsStep fills it.
void SafariSlotGameClass::AllocateAnimationsStep(int32_t) {
    for (int32_t i = 0; i < AnimationCount; ++i)
        symbolAnimations[i].AllocateFrames(SymbolAnimations[i].frames);
}

// Animations 0 to 2 at 30, 3 to 6 at 35, 7 to 9 at 40, each in a folder of its name.
void SafariSlotGameClass::LoadAnimationsStep(int32_t progress) {
    // Any progress other than 30 or 35 takes animations 7 to 9.
    const int32_t first = progress == 30 ? 0 : progress == 35 ? 3 : 7;
    const int32_t last = progress == 30 ? 2 : progress == 35 ? 6 : 9;
    for (int32_t i = first; i <= last; ++i) {
        const SymbolAnimation& animation = SymbolAnimations[i];
        // The doubled percent leaves a %02d in the result, which LoadFrames fills with each frame
        // number. An animation named X gives AnimationsFolder followed by X\X.%02d.psd.
        char pattern[128];
        std::snprintf(pattern, sizeof pattern, "%s%s\\%s.%%02d.psd", AnimationsFolder, animation.name,
                      animation.name);
        // SequenceOf supplies the order in which the frames play, along with its length.
        const Sequence sequence = SequenceOf(animation);
        symbolAnimations[i].LoadFrames(pattern, 0, false, SymbolFrameMs, sequence.length,
                                       sequence.steps.data(), false);
    }
}

void SafariSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}

namespace {
// The bonus pictures are made new each time they load.
void LoadNew(Owned<ZandorSurface>& slot, const char* file, bool alpha) {
    slot.reset(new ZandorSurface);
    slot->LoadFromFolder(file, alpha);
}
} // namespace

void SafariSlotGameClass::LoadBonusFontsStep(int32_t) {
    // Both fonts are read from GfxFolder and made new on each load, replacing any earlier font.
    largeFont.reset(new FontClass);
    largeFont->LoadFnt(std::string(GfxFolder) + LargeFontFile);
    smallFont.reset(new FontClass);
    smallFont->LoadFnt(std::string(GfxFolder) + SmallFontFile);
}

// Three of the board's pictures at 45, those from Exit on at 50.
void SafariSlotGameClass::LoadBoardStep(int32_t progress) {
    const auto load = [&](int32_t picture) {
        LoadNew(boardPictures[picture], BoardPictureFiles[picture].name, BoardPictureFiles[picture].alpha);
    };
    // Progress 45 loads AloneGrass, Collect and CongratsBox. Any other value loads every picture
    // from Exit to the end of the enum, so the enum's order decides the split.
    if (progress == 45) {
        for (int32_t picture : {AloneGrass, Collect, CongratsBox})
            load(picture);
        return;
    }
    for (int32_t picture = Exit; picture < BoardPictureCount; ++picture)
        load(picture);
}

void SafariSlotGameClass::LoadHuntersStep(int32_t) {
    char name[128];
    for (int32_t kind = 0; kind < HunterKinds; ++kind)
        for (int32_t frame = 0; frame < HunterFrames; ++frame) {
            // Caught frames past the last caught picture reuse it. With 5 caught pictures, frames
            // 4 onward all load picture 4, each into a surface of its own.
            const int32_t picture =
                kind == HunterCaughtKind ? std::min(frame, HunterCaughtPictures - 1) : frame;
            std::snprintf(name, sizeof name, HunterPatterns[kind], picture);
            LoadNew(hunterFrames[kind][frame], name, true);
        }
}

void SafariSlotGameClass::LoadBoardTigersStep(int32_t) {
    char name[128];
    for (int32_t kind = 0; kind < TigerKinds; ++kind)
        for (int32_t frame = 0; frame < TigerFrames; ++frame) {
            std::snprintf(name, sizeof name, TigerPatterns[kind], frame);
            LoadNew(tigerFrames[kind][frame], name, true);
        }
    // The board's prize pictures come from the same BoardPrizes rows that set the prize values.
    for (int32_t kind = 0; kind < PrizeKinds; ++kind)
        LoadNew(boardPrizePictures[kind], BoardPrizes[kind].picture, true);
}

// The bottom layer has no alpha.
void SafariSlotGameClass::LoadSceneryStep(int32_t) {
    for (int32_t layer = 0; layer < SceneryCount; ++layer)
        LoadNew(sceneryPictures[layer], Scenery[layer].name, layer != 0);
}

void SafariSlotGameClass::LoadShotsStep(int32_t) {
    char name[128];
    // Shot pictures are numbered from 1 and pick numbers from 2, so pouch 0 loads 2.psd in both
    // the normal and the greyed folder.
    for (int32_t frame = 0; frame < ImpactFrames; ++frame) {
        std::snprintf(name, sizeof name, "Shots\\Shot%d.psd", frame + 1);
        LoadNew(impactPictures[frame], name, true);
    }
    for (int32_t pouch = 0; pouch < PouchCount; ++pouch) {
        std::snprintf(name, sizeof name, "PickNumbers\\Numbers\\%d.psd", pouch + 2);
        LoadNew(pickNumbers[pouch][0], name, true);
        std::snprintf(name, sizeof name, "PickNumbers\\GreyedVersions\\%d.psd", pouch + 2);
        LoadNew(pickNumbers[pouch][1], name, true);
    }
    for (int32_t kind = 0; kind < PrizeKinds; ++kind)
        LoadNew(huntPrizePictures[kind], HuntPrizeFiles[kind], true);
}

void SafariSlotGameClass::LoadSurrenderStep(int32_t) {
    char name[128];
    for (int32_t direction = 0; direction < 4; ++direction)
        for (int32_t frame = 0; frame < SurrenderFrames; ++frame) {
            std::snprintf(name, sizeof name, SurrenderPatterns[direction], frame);
            LoadNew(surrenderPictures[direction][frame], name, true);
        }
}

// The sights and totals at 80, smoke, pouch box and shots left at 85.
void SafariSlotGameClass::LoadHuntPicturesStep(int32_t progress) {
    const auto load = [&](int32_t picture) {
        LoadNew(huntPictures[picture], HuntPictureFiles[picture], true);
    };
    if (progress == 85) {
        for (int32_t picture : {Smoke, PouchBox, ShotsLeft})
            load(picture);
        return;
    }
    for (int32_t picture : {Fire, GunBarrel, MouseSight, MouseFireSight})
        load(picture);
    // TwoXTotal to Pouch5Select is an inclusive enum range, so any picture lying between them in
    // the enum loads here too.
    for (int32_t picture = TwoXTotal; picture <= Pouch5Select; ++picture)
        load(picture);
}

// Tiger sets 0 and 1 at 90, the rest at 95 with the end pictures.
void SafariSlotGameClass::LoadHuntTigersStep(int32_t progress) {
    // Progress 90 covers sets 0 and 1. Any other value loads sets 2 to TigerSets - 1 and then the
    // end pictures.
    const int32_t firstSet = progress == 90 ? 0 : 2;
    const int32_t endSet = progress == 90 ? 2 : TigerSets;
    for (int32_t set = firstSet; set < endSet; ++set)
        for (int32_t direction = 0; direction < 4; ++direction)
            LoadNew(tigerPictures[set][direction], TigerPictureFiles[set][direction], true);
    if (progress == 90) return;
    for (int32_t picture : {EndBox, Sorry, CongratsTiger, CongratsTigers})
        LoadNew(huntPictures[picture], HuntPictureFiles[picture], true);
}

void SafariSlotGameClass::UnloadBonusGraphics() {
    largeFont.reset();
    smallFont.reset();
    // freeAll resets each slot of a one-dimensional array, and the two-dimensional arrays are
    // walked row by row.
    auto freeAll = [](auto& slots) {
        for (auto& slot : slots)
            slot.reset();
    };
    freeAll(boardPictures);
    for (auto& kind : hunterFrames)
        freeAll(kind);
    for (auto& kind : tigerFrames)
        freeAll(kind);
    freeAll(boardPrizePictures);
    for (auto& pouch : pickNumbers)
        freeAll(pouch);
    freeAll(huntPrizePictures);
    freeAll(huntPictures);
    freeAll(sceneryPictures);
    freeAll(impactPictures);
    for (auto& direction : surrenderPictures)
        freeAll(direction);
    for (auto& set : tigerPictures)
        freeAll(set);
}
