/*
 * Runs the "Zudiz Uzozav" five-reel machine on top of FiveReelSlotGameClass. The constructor
 * registers the game id and descriptor, and InitGame, InitPayTable and InitReelStrips fill the
 * engine's shared fields from the PiggyBankin tables. The overrides then add this machine's
 * triggers, sounds and drawing. Three or more scatters anywhere in the window mark their cells and
 * raise the in-game bonus, and the adjacent-reel trigger count sets how many coins the bonus
 * drops. Coin cells draw with a per-reel picture and a per-reel penny animation, and graphics load
 * through a staged plan table.
 */
#include "machines/PiggyBankin/PiggyBankin.h"
#include "machines/PiggyBankin/PiggyBankinTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace PiggyBankin;

namespace {

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// The stream opens on whatever sample MakeIfEmpty hands back for the owned slot, so the same call
// serves both a first load and a reload.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& path) {
    MakeIfEmpty(sample)->OpenStream(path);
}

// Searches every row of one reel column, so a match in any row counts.
bool ShowsSymbol(const int32_t (&column)[RowCount], int32_t symbol) {
    return std::find(std::begin(column), std::end(column), symbol) != std::end(column);
}

} // namespace

PiggyBankinSlotGameClass::PiggyBankinSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, PiggyBankin::Descriptor);
    InitLayout();
}

PiggyBankinSlotGameClass::~PiggyBankinSlotGameClass() {
    // The calls below are qualified, so each one runs this class's own unload body and not a
    // further override.
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only for its statistics
    // loaded nothing. Both unloads are safe either way.
    PiggyBankinSlotGameClass::UnloadSounds();
    PiggyBankinSlotGameClass::UnloadGraphics();
}

const char* PiggyBankinSlotGameClass::GetTitle() {
    return "Zudiz Uzozav";
}

void PiggyBankinSlotGameClass::InitLayout() {
    lineBetOverlayLeftPos = {54, 3};
    lineBetOverlayRightPos = {721, 3};
}

int32_t PiggyBankinSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Indices 0 to 8 are the nine paylines, so the scatter and bonus results take line indices 9
    // and 10, just past them.
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    inGameBonusSymbol = Scatter;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    anticipationCounter = 0;
    selectBlink = 0;
    collected = 0;
    return lineCount;
}

int32_t PiggyBankinSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t PiggyBankinSlotGameClass::InitReelStrips() {
    // Any nonzero balance mode selects the DreamWorld strips, and only zero keeps RealWorld.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void PiggyBankinSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void PiggyBankinSlotGameClass::RecordBonusStatistics() {
    // bonusTotal is widened to 64 bits before it is multiplied by the denomination, so a large
    // total cannot overflow 32 bits; for example, 500 credits at denomination 25 records 12500.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusTotal} * denomination);
}
int32_t PiggyBankinSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild11Bonus10B(symbols, line);
}

void PiggyBankinSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // An index of 1 picks the second text, and any other index, including out-of-range ones, falls
    // back to the first. snprintf cuts the text to fit size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Triggers -----

void PiggyBankinSlotGameClass::CheckInGameBonusTrigger() {
    int32_t count = 0;
    for (const auto& column : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(column), std::end(column), Scatter));
    // With fewer than three scatters the method returns without touching winCells or the flag. A
    // flag set by an earlier call is left as it was.
    if (count < 3) return;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Scatter) winCells[reel][row] = 1;
    inGameBonusTriggered = 1;
}

void PiggyBankinSlotGameClass::CheckBonusTrigger() {
    CheckBonusOnAdjacentReels();
    // Three adjacent reels drop 4 coins, four drop 5, five drop 6.
    if (bonusTriggered && featureTriggerCount >= 3) coinsLeft = featureTriggerCount + 1;
}

void PiggyBankinSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // The base class always draws stops first, and a forced outcome only overwrites them.
    if (!forceFeature) return;
    // Only reels 1 to 3 take the forced targets, while reels 4 and 5 keep their drawn stops. An
    // out-of-range outcome leaves all five stops as drawn.
    if (forcedOutcome >= 0 && forcedOutcome < ForcedOutcomeCount)
        for (int32_t reel = 0; reel < 3; ++reel)
            stopTargets[reel] = ForcedStops[forcedOutcome][reel];
    // The flag clears whether or not the outcome was valid, so each request forces at most one
    // spin.
    forceFeature = 0;
}

// ----- Sounds -----

void PiggyBankinSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "PBReelStop.mp3"},
        {spinMusicSample, "PBStoryboard.mp3"},
        {featureTriggerSample, "PBBonus.mp3"},
        {extraSample, "PBWild.mp3"},
    };
    // The engine samples come from LoadStandardSlotSounds, and any that it left null are skipped
    // rather than opened.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[64];
    for (int32_t i = 0; i < ReelCount; ++i) {
        // This builds PBBonusTrig1.mp3 to PBBonusTrig5.mp3, one per reel, matching the reel index
        // that PlayAnticipationSound plays.
        std::snprintf(name, sizeof name, "PBBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], SoundPath(name));
    }
    OpenOwnStream(scatterSample, SoundPath("PBScatter.mp3"));
    OpenOwnStream(scatterPigSample, SoundPath("PBScatterPig.mp3"));
    OpenOwnStream(bonusMusic, SoundPath("PBBonusMusic.mp3"));
    OpenOwnStream(splashSample, SoundPath("BonusGame\\PBSplash.mp3"));
    OpenOwnStream(landInBankSample, SoundPath("BonusGame\\PBLandInBank.mp3"));
    OpenOwnStream(silverCoinLandSample, SoundPath("BonusGame\\PBSilverCoinLand.mp3"));
}

void PiggyBankinSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>* sample : {&scatterSample, &scatterPigSample, &bonusMusic, &splashSample,
                                        &landInBankSample, &silverCoinLandSample})
        sample->reset();
}

void PiggyBankinSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    // Reels 1 to 3 answer their own bonus symbol, reel 4 needs reel 3's too, reel 5 those of reels 3
    // and 4 as well (reel is the index of the reel that stopped).
    if (reel < 0 || reel >= ReelCount) return;
    const auto shows = [this](int32_t index) { return ShowsSymbol(reelWindow[index], Bonus); };
    bool play = shows(reel);
    // The loop starts at index 2, so reels 1 and 2 never gate a later reel; for reel index 4 the
    // sound needs the bonus symbol on indices 4, 2 and 3. The second parameter is ignored.
    for (int32_t before = 2; before < reel; ++before)
        play = play && shows(before);
    if (play) PlayOnceIfAudible(anticipationSamples[reel], EffectsVolumePercent());
}

// ----- Reels and animations -----

ZandorSurface* PiggyBankinSlotGameClass::CoinOrSymbol(int32_t reel, int32_t symbol) const {
    // A coin takes the picture of its own reel. A coin with an out-of-range reel, and every other
    // symbol, falls back to the shared symbol picture.
    if (symbol == Coin && reel >= 0 && reel < ReelCount) return reelCoinPictures[reel];
    return SymbolPicture(symbol);
}

// The strip and the settled cell both route through CoinOrSymbol, so a coin looks the same while
// it spins and when it stops.
ZandorSurface* PiggyBankinSlotGameClass::ReelSymbolPicture(int32_t reel, int32_t symbol) {
    return CoinOrSymbol(reel, symbol);
}

ZandorSurface* PiggyBankinSlotGameClass::ReelCellPicture(int32_t reel, int32_t symbol) {
    return CoinOrSymbol(reel, symbol);
}

void PiggyBankinSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(animations[BonusAnimation], Bonus);
}

void PiggyBankinSlotGameClass::RestartAnimations() {
    // Clearing collected stops DrawWinningSymbols from drawing the scatter results until they are
    // collected again.
    collected = 0;
    RestartAllSymbolAnimations(animations);
}

void PiggyBankinSlotGameClass::DrawWinningSymbols() {
    // Each shared animation advances once per call, before any cell draws. Several winning cells
    // with the same symbol therefore show the same frame and do not speed up the animation.
    for (const Animation animation : {BonusAnimation, SmileAnimation, ShakeAnimation, SmashAnimation,
                                      BurglarAnimation, CoinEatAnimation, CoinBagAnimation, WildAnimation})
        animations[animation].Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        animations[PennyAnimation + reel].Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            FrameAnimation* animation = nullptr;
            // Symbols without a case here, the scatter among them, get no animation and are
            // skipped.
            switch (reelWindow[reel][row]) {
            case Coin:
                animation = &animations[PennyAnimation + reel];
                break;
            case CoinEat:
                animation = &animations[CoinEatAnimation];
                break;
            case CoinBag:
                animation = &animations[CoinBagAnimation];
                break;
            case Smash:
                animation = &animations[SmashAnimation];
                break;
            case Shake:
                animation = &animations[ShakeAnimation];
                break;
            case Burglar:
                animation = &animations[BurglarAnimation];
                break;
            case SmilingPig:
                animation = &animations[SmileAnimation];
                break;
            case Bonus:
                animation = &animations[BonusAnimation];
                break;
            case Wild:
                animation = &animations[WildAnimation];
                break;
            default:
                break;
            }
            if (!animation) continue;
            // The cell positions are laid out reel by reel, so reel 2, row 1 is entry 2 * RowCount
            // + 1.
            const Point cell = cellPositions[reel * RowCount + row];
            animation->DrawCurrentFrame(cell.x, cell.y);
        }
    // The scatter results draw last, above the symbol animations.
    if (collected) DrawScatterResults();
}

// ----- Graphics -----

namespace {
using Piggy = PiggyBankinSlotGameClass;
// Each Folder row sets the folder used by the picture rows after it, which is why GfxFolder is set
// again after the symbol and animation rows. The four Animations rows load entries 0 to 3, 4 to 7,
// 8 to 12 and 13 to 14, covering 15 animations in a row.
constexpr LoadRow<Piggy> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(2)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("SlotBack.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlay.psd", "LineBetOverlay.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    LoadRow<Piggy>::Each<&Piggy::reelCoinPictures>(20, CoinFiles, true),
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, 4)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 4, 4)},
    {40, Plan::Animations(AnimationsFolder, AnimationFiles, 8, 5)},
    {45, Plan::Animations(AnimationsFolder, AnimationFiles, 13, 2)},
    {45, Plan::Folder(GfxFolder)},
    {45, &Piggy::scatterCollectPicture, "ScatterCollect.psd", true},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, &Piggy::LoadScatterFontStep},
    {70, Plan::Folder(BonusFolder)},
    {70, &Piggy::bonusBackground, "BonusBack.psd", false},
    {70, &Piggy::awardScreenPicture, "AwardScreen.psd", false},
    {70, &Piggy::chutesPicture, "DropSlots.psd", true},
    {70, &Piggy::chutesHoverPicture, "DropSlotsMO.psd", true},
    {70, &Piggy::eyeBlinkPicture, "EyeBlink.psd", true},
    {70, &Piggy::piggyBankPicture, "PiggyBank.psd", true},
    {90, &Piggy::LoadSplashStep},
    {90, &Piggy::prizePlaquePicture, "PrizePlaque.psd", true},
};
} // namespace

// The base game's plan up to 50, the bonus's pictures after.
void PiggyBankinSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {animations});
}

void PiggyBankinSlotGameClass::UnloadGraphics() {
    // The planned pictures are released first, then the bonus's own graphics.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}
