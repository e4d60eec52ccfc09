// The boat bonus: four rounds on a grid of 20 cells, the player and four rivals fishing five cells a
// round; the boats are ranked by their fish and the player paid fish, treasures and rank.
#include <algorithm>
#include <cstdio>

#include "engine/PendingWin.h"
#include "machines/DedivuDudirod/DedivuDudirod.h"
#include "media/FontClass.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace DedivuDudirod;

namespace {

// Passed to DrawText as its alignment argument for every figure on the total screen.
constexpr int kFontCentreVertical = 2;

// Each loop helper does nothing when its loop is absent, so the bonus still runs when its music or
// ambience was never loaded.
void PlayLoop(LoopingMusicClass* music, int volume) {
    if (music) music->Play(volume);
}
void PauseLoop(LoopingMusicClass* music) {
    if (music) music->Pause();
}
void StopLoop(LoopingMusicClass* music) {
    if (music) music->Stop();
}

// Puts a boat at rest on a start point: its position, start and target are all equal, so
// UpdateSailing treats it as already arrived. Its cell, fish score and treasures are cleared for a
// new bonus.
void PlaceBoat(DedivuDudirodSlotGameClass::FishingBoat& boat, Point at, uint32_t now) {
    boat.cell = -1;
    boat.x = boat.xStart = boat.xTarget = static_cast<float>(at.x);
    boat.y = boat.yStart = boat.yTarget = static_cast<float>(at.y);
    boat.fishScore = 0;
    boat.treasures = 0;
    boat.moveStart = now;
    boat.moveDuration = 0;
}

// Starts a move from wherever the boat is now to the cell's corner offset by BoatInCell.
// UpdateSailing then interpolates from moveStart over durationMs.
void SendBoat(DedivuDudirodSlotGameClass::FishingBoat& boat, Point corner, uint32_t durationMs,
              uint32_t now) {
    boat.xStart = boat.x;
    boat.yStart = boat.y;
    boat.xTarget = static_cast<float>(corner.x + BoatInCell.x);
    boat.yTarget = static_cast<float>(corner.y + BoatInCell.y);
    boat.moveStart = now;
    boat.moveDuration = durationMs;
}

} // namespace

// Copies the table positions into members, which the board drawing and cell hit tests read.
void DedivuDudirodSlotGameClass::InitBonusLayout() {
    std::copy(std::begin(GridCellCorners), std::end(GridCellCorners), gridCorners);
    std::copy(std::begin(RivalStarts), std::end(RivalStarts), rivalStarts);
    playerStart = PlayerStart;
    dropNetsAt = DropNetsAt;
}

// Resets every piece of bonus state before the rules screen. leverStepTime serves as the bonus's
// state timer from here on. The waves movie is stopped here and restarted by PayBonus.
void DedivuDudirodSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    spinState = RulesState;
    bonusAward = 0;
    hoverCell = -1;
    SetFishValues();
    SeedFishingGrid();
    // All boats start with no cell; ChooseRivalCells and the player's click give them cells each
    // round.
    for (int32_t k = 0; k < Rivals; ++k)
        PlaceBoat(boats[k], rivalStarts[k], now);
    PlaceBoat(boats[PlayerBoat], playerStart, now);
    std::fill(std::begin(treasureCollected), std::end(treasureCollected), 0);
    netFrame = waterFrame = 0;
    netClock = waterClock = now;
    catchStarted = 0;
    catchMaxDelay = 0;
    std::fill(std::begin(fishCount), std::end(fishCount), 0);
    std::fill(std::begin(fishInFlight), std::end(fishInFlight), 0);
    std::fill(std::begin(shownFishValue), std::end(shownFishValue), 0);
    junkState = treasureState = DropNone;
    junkActive = treasureActive = 0;
    catchStartTime = now;
    // Ranks start as the identity, so the board shows boat k in place k until the first RankBoats.
    for (int32_t boat = 0; boat < Boats; ++boat)
        boatRanks[boat] = boat;
    leverStepTime = now;
    if (wavesMovie) wavesMovie->Stop();
    PlayLoop(bonusMusic, MusicVolumePercent());
    PlayLoop(oceanAmbience, MusicVolumePercent());
}

void DedivuDudirodSlotGameClass::SetFishValues() {
    for (int32_t kind = 0; kind < FishKinds; ++kind) {
        // Each fish kind draws one of three value rows per bonus, scaled by the total bet. For
        // example, a table entry of 5 with a total bet of 3 gives 15.
        const int32_t row = static_cast<int32_t>(RandomUInt32() % 3);
        for (int32_t size = 0; size < FishSizes; ++size)
            fishValues[kind][size] = FishValueTable[kind][row][size] * totalBet;
    }
}

void DedivuDudirodSlotGameClass::SeedFishingGrid() {
    for (FishingCell& cell : fishingGrid)
        cell = FishingCell{};
    for (FishingCell& cell : fishingGrid) {
        // Kind 0 appears in 1 cell of 4, kind 1 in 1 of 3 and kind 2 in 1 of 2. A size of 0 to 2
        // is drawn for every kind, present or not.
        cell.hasFish[0] = (RandomUInt32() & 3) == 0;
        cell.hasFish[1] = RandomUInt32() % 3 == 0;
        cell.hasFish[2] = (RandomUInt32() & 1) == 0;
        for (int32_t& size : cell.fishSize)
            size = static_cast<int32_t>(RandomUInt32() % 3);
        // A cell left empty gets a small kind 2 fish, so every cell holds at least one fish.
        if (!cell.hasFish[0] && !cell.hasFish[1] && !cell.hasFish[2]) {
            cell.hasFish[2] = 1;
            cell.fishSize[2] = 0;
        }
    }
    // Junk lies only where the catch is a lone small fish of kind 2.
    for (FishingCell& cell : fishingGrid) {
        if (cell.hasFish[0] || cell.hasFish[1] || !cell.hasFish[2] || cell.fishSize[2] != 0) continue;
        // A cell gets 1 to 4 junk items, and the retry loop keeps their kinds distinct.
        const int32_t items = static_cast<int32_t>(RandomUInt32() & 3) + 1;
        for (int32_t item = 0; item < items; ++item) {
            int32_t junk = 0;
            do {
                junk = static_cast<int32_t>(RandomUInt32() % JunkKinds);
            } while (cell.junk[junk]);
            cell.junk[junk] = 1;
        }
    }
    // Six treasures in six different cells.
    for (int32_t treasure = 0; treasure < TreasureKinds; ++treasure) {
        int32_t cell = 0;
        bool taken = true;
        while (taken) {
            // Retries until it finds a cell holding no treasure yet; treasures ignore what fish a
            // cell holds.
            cell = static_cast<int32_t>(RandomUInt32() % GridCells);
            taken = std::any_of(std::begin(fishingGrid[cell].treasure), std::end(fishingGrid[cell].treasure),
                                [](uint8_t held) { return held != 0; });
        }
        fishingGrid[cell].treasure[treasure] = 1;
    }
}

// Becomes true only after every cell has been marked, which happens only in EndCatch.
bool DedivuDudirodSlotGameClass::AllCellsFished() const {
    return std::all_of(std::begin(fishingGrid), std::end(fishingGrid),
                       [](const FishingCell& cell) { return cell.fished != 0; });
}

int32_t DedivuDudirodSlotGameClass::UnfishedCellAt(int32_t x, int32_t y) const {
    // Fished cells are skipped, so a click on one finds nothing and HandleBonusGameClick ignores
    // it.
    for (int32_t cell = 0; cell < GridCells; ++cell)
        if (!fishingGrid[cell].fished &&
            PointInRect(x, y, gridCorners[cell].x, gridCorners[cell].y, GridCellWidth, GridCellHeight))
            return cell;
    return -1;
}

void DedivuDudirodSlotGameClass::ChooseRivalCells() {
    // The player's freshly picked cell counts as taken, so no rival can share it.
    bool taken[GridCells] = {};
    int32_t free = 0;
    for (int32_t cell = 0; cell < GridCells; ++cell) {
        taken[cell] = fishingGrid[cell].fished || cell == boats[PlayerBoat].cell;
        free += !taken[cell];
    }
    for (int32_t k = 0; k < Rivals; ++k) {
        // Four rounds of five boats fill the grid exactly; a rival never waits for a cell that is not there.
        if (free == 0) break;
        int32_t cell = 0;
        do {
            // Rejection sampling; it ends because free is above zero, so at least one cell is
            // untaken.
            cell = static_cast<int32_t>(RandomUInt32() % GridCells);
        } while (taken[cell]);
        taken[cell] = true;
        --free;
        boats[k].cell = cell;
    }
}

// Rivals without a cell stay put. The player always has a cell here, since the pick click set it
// first.
void DedivuDudirodSlotGameClass::SendBoats() {
    const uint32_t now = timeGetTime();
    for (int32_t k = 0; k < Rivals; ++k)
        if (boats[k].cell >= 0) SendBoat(boats[k], gridCorners[boats[k].cell], RivalSailMs, now);
    SendBoat(boats[PlayerBoat], gridCorners[boats[PlayerBoat].cell], PlayerSailMs, now);
}

// Rivals score straight from the grid: each fish present adds its value at its size. For example,
// kind 0 at size 2 plus kind 2 at size 0 adds fishValues[0][2] + fishValues[2][0]. Rivals never
// collect treasures.
void DedivuDudirodSlotGameClass::ScoreRivalBoats() {
    for (int32_t k = 0; k < Rivals; ++k) {
        if (boats[k].cell < 0) continue;
        const FishingCell& cell = fishingGrid[boats[k].cell];
        for (int32_t kind = 0; kind < FishKinds; ++kind)
            if (cell.hasFish[kind])
                boats[k].fishScore += fishValues[kind][std::clamp(cell.fishSize[kind], 0, 2)];
    }
}

// Ranks are 0-based, with 0 the highest score. For scores {30, 50, 30, 10, 0}, sorted is {50, 30,
// 30, 10, 0}. Boat 0 takes place 1, boat 1 place 0, boat 2 place 2, boat 3 place 3 and boat 4
// place 4.
void DedivuDudirodSlotGameClass::RankBoats() {
    int32_t sorted[Boats];
    for (int32_t boat = 0; boat < Boats; ++boat)
        sorted[boat] = boats[boat].fishScore;
    std::sort(std::begin(sorted), std::end(sorted), std::greater<>());
    bool used[Boats] = {};
    // Each boat in turn takes the first free place of its score: on a tie the earlier boat ranks higher.
    for (int32_t boat = 0; boat < Boats; ++boat)
        for (int32_t place = 0; place < Boats; ++place)
            if (!used[place] && sorted[place] == boats[boat].fishScore) {
                used[place] = true;
                boatRanks[boat] = place;
                break;
            }
}

int32_t DedivuDudirodSlotGameClass::RankAward() const {
    // The clamp keeps the lookup inside the RankAwards table.
    return RankAwards[std::clamp(boatRanks[PlayerBoat], 0, Boats - 1)];
}

int32_t DedivuDudirodSlotGameClass::ScoreBarWidth(int32_t fishScore, int32_t pictureWidth) const {
    // Full is four times the largest-size values summed: the most four cells holding every kind at
    // its biggest could give. For example, large values 20, 30 and 50 give 400, and a score of 100
    // on a 200-pixel bar draws 50 pixels.
    const int64_t full = 4 * (int64_t{fishValues[0][2]} + fishValues[1][2] + fishValues[2][2]);
    if (full <= 0 || fishScore <= 0) return 0;
    // Multiplied before dividing, so a score short of the full share still shows.
    const int64_t width = int64_t{fishScore} * pictureWidth / full;
    return static_cast<int32_t>(std::min<int64_t>(width, pictureWidth));
}

// ----- Each frame -----

void DedivuDudirodSlotGameClass::UpdateBonusGame() {
    // The wild-reel expansion shares this hook. During it, only the expansion advances and the
    // bonus music is not updated.
    if (inGameBonusTriggered) {
        if (spinState == ExpansionState) UpdateExpansion();
        return;
    }
    for (LoopingMusicClass* music : {bonusMusic.get(), boatAmbience.get(), oceanAmbience.get()})
        if (music && music->IsPlaying()) music->Update();
    const uint32_t now = timeGetTime();
    // The Rules, DropNets and Total states wait for clicks, so they need no per-frame work.
    switch (spinState) {
    case PickCellState:
        UpdatePicking(now);
        break;
    case SailingState:
        UpdateSailing(now);
        break;
    case NetsPressedState:
    case DeckState:
    case CatchState:
        UpdateCatch(now);
        break;
    default:
        break;
    }
}

void DedivuDudirodSlotGameClass::UpdatePicking(uint32_t now) {
    if (AllCellsFished()) {
        // The wait counts from the last EndCatch, which set leverStepTime, so the final catch
        // stays on screen briefly.
        if (now - leverStepTime > AllFishedWaitMs) {
            spinState = TotalState;
            leverStepTime = now;
            PlayOnceIfAudible(congratsSamples[RandomUInt32() % CongratsSounds], EffectsVolumePercent());
        }
        return;
    }
    const Point mouse = GetMousePosition();
    const int32_t hovered = UnfishedCellAt(mouse.x, mouse.y);
    // The sound plays only on entering a different unfished cell. Moving off the grid stays
    // silent.
    if (hovered != -1 && hovered != hoverCell) PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
    hoverCell = hovered;
}

void DedivuDudirodSlotGameClass::UpdateSailing(uint32_t now) {
    bool sailing = false;
    auto sail = [&](FishingBoat& boat) {
        // Arrival is judged on truncated integer positions. A boat there is left alone, and one
        // still short keeps being interpolated.
        if (static_cast<int32_t>(boat.x) == static_cast<int32_t>(boat.xTarget) &&
            static_cast<int32_t>(boat.y) == static_cast<int32_t>(boat.yTarget))
            return;
        boat.x = InterpolateClamped(boat.xStart, boat.xTarget, now - boat.moveStart, boat.moveDuration);
        boat.y = InterpolateClamped(boat.yStart, boat.yTarget, now - boat.moveStart, boat.moveDuration);
        sailing = true;
    };
    sail(boats[PlayerBoat]);
    for (int32_t k = 0; k < Rivals; ++k)
        sail(boats[k]);
    // Any moving boat restarts the timer, so ArrivedWaitMs counts from the frame the last boat
    // stopped.
    if (sailing) {
        leverStepTime = now;
    } else if (now - leverStepTime > ArrivedWaitMs) {
        spinState = DropNetsState;
        leverStepTime = now;
    }
}

void DedivuDudirodSlotGameClass::EndCatch() {
    FishingBoat& player = boats[PlayerBoat];
    // The player's score grows by the haul counted up on the deck. Rivals are scored from the grid
    // instead.
    player.fishScore += shownFishValue[0] + shownFishValue[1] + shownFishValue[2];
    ScoreRivalBoats();
    RankBoats();
    spinState = PickCellState;
    // The cells of all five boats are closed only after scoring. Each boat keeps its cell until
    // the next pick.
    for (const FishingBoat& boat : boats)
        if (boat.cell >= 0) fishingGrid[boat.cell].fished = 1;
    hoverCell = -1;
    leverStepTime = timeGetTime();
    // Swaps the boat ambience back to the open-ocean loop for the next pick.
    PauseLoop(boatAmbience);
    PlayLoop(oceanAmbience, MusicVolumePercent());
}

// Leaving mid-bonus pays what the player holds: the fish caught so far, the haul's values as they count
// up, and a total bet per treasure collected; the rank's award only once the total screen shows it. The
// wild reels read the window anew, so the spin's first reading is never owed.
int64_t DedivuDudirodSlotGameClass::UnpaidFeatureWinnings() const {
    // The expansion keeps the spin's win and pays it again with the wild reels.
    if (inGameBonusTriggered) return SpinWinOnShow(*this);
    // Outside the bonus and the expansion nothing is owed.
    if (!bonusGameRunning) return 0;
    const FishingBoat& player = boats[PlayerBoat];
    switch (spinState) {
    case PickCellState:
    case RulesState:
    case SailingState:
    case DropNetsState:
        // Before the nets drop, only the banked fish and treasures count.
        return player.fishScore + int64_t{player.treasures} * totalBet;
    case NetsPressedState:
    case DeckState:
    case CatchState:
        // During the catch, the values counting up on the deck count as well.
        return player.fishScore + int64_t{shownFishValue[0]} + shownFishValue[1] + shownFishValue[2] +
               int64_t{player.treasures} * totalBet;
    case TotalState:
        // These are the same amounts PayBonus adds up.
        return player.fishScore + (int64_t{RankAward()} + player.treasures) * totalBet;
    default:
        return 0;
    }
}

void DedivuDudirodSlotGameClass::PayBonus() {
    const FishingBoat& player = boats[PlayerBoat];
    // For example, a fish score of 300, a rank award of 5 and 2 treasures at a total bet of 10
    // give 300 + 70 = 370.
    bonusAward = player.fishScore + (RankAward() + player.treasures) * totalBet;
    // The award also goes into the bonus line's slot of lineWins, besides the spin's win and
    // lastWin.
    lineWins[bonusLineIndex] = bonusAward;
    AddToWin(bonusAward);
    lastWin += bonusAward;
    RecordBonusStatistics();
    StopLoop(bonusMusic);
    StopLoop(oceanAmbience);
    StopLoop(boatAmbience);
    EndBonusGame();
    bonusTriggered = 0;
    // Stop before Play restarts the waves movie that StartBonusGame stopped.
    if (wavesMovie) {
        wavesMovie->Stop();
        wavesMovie->Play();
    }
    // EndSpin comes last, after the award is added and the bonus has ended.
    EndSpin();
}

bool DedivuDudirodSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // Clicks are ignored while the wild reels expand.
    if (inGameBonusTriggered) return false;
    switch (spinState) {
    case RulesState:
        spinState = PickCellState;
        leverStepTime = timeGetTime();
        return true;
    case PickCellState: {
        const int32_t cell = UnfishedCellAt(x, y);
        if (cell < 0) return false;
        // The player's cell is set before ChooseRivalCells, which reads it to keep rivals off it.
        boats[PlayerBoat].cell = cell;
        ChooseRivalCells();
        SendBoats();
        spinState = SailingState;
        leverStepTime = timeGetTime();
        PlayOnceIfAudible(shipMoveSample, EffectsVolumePercent());
        return true;
    }
    case DropNetsState:
        // Clears the previous catch's counters so UpdateCatch starts a fresh haul.
        catchMaxDelay = 0;
        std::fill(std::begin(shownFishValue), std::end(shownFishValue), 0);
        catchStarted = 0;
        PlayOnceIfAudible(bonusButtonSample, EffectsVolumePercent());
        spinState = NetsPressedState;
        leverStepTime = timeGetTime();
        return true;
    case CatchState:
        // The catch can only be closed once everything on the deck has settled.
        if (!CatchSettled()) return false;
        EndCatch();
        return true;
    case TotalState:
        PayBonus();
        return true;
    default:
        return false;
    }
}

// ----- Drawing -----

void DedivuDudirodSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered) {
        // The expansion draws itself; no bonus board is shown during it.
        if (spinState == ExpansionState) DrawExpansion();
        return;
    }
    const uint32_t now = timeGetTime();
    // The deck shows only while the catch plays; every other state, including NetsPressed, draws
    // the board.
    if (spinState == DeckState || spinState == CatchState)
        DrawDeck(now);
    else
        DrawBoard(now);
}

void DedivuDudirodSlotGameClass::DrawBoard(uint32_t now) {
    if (bonusBackground) bonusBackground->Draw(0, 0);
    if (rankFontPicture) {
        // The rank picture is a strip of columns RankColumnWidth wide; rank r draws column r.
        auto drawRank = [&](int32_t rank, Point at) {
            const Rect column{rank * RankColumnWidth, 0, (rank + 1) * RankColumnWidth,
                              rankFontPicture->Height()};
            rankFontPicture->DrawPart(at.x, at.y, &column);
        };
        for (int32_t k = 0; k < Rivals; ++k)
            drawRank(boatRanks[k], {RivalRankAt.x, RivalRankAt.y + RivalRowStep * k});
        drawRank(boatRanks[PlayerBoat], PlayerRankAt);
    }
    if (fishBarPicture) {
        auto drawBar = [&](int32_t fishScore, Point at) {
            // The bar picture is cropped to the score's share, and a zero width draws nothing.
            const int32_t width = ScoreBarWidth(fishScore, fishBarPicture->Width());
            if (width <= 0) return;
            const Rect part{0, 0, width, fishBarPicture->Height()};
            fishBarPicture->DrawPart(at.x, at.y, &part);
        };
        drawBar(boats[PlayerBoat].fishScore, PlayerBarAt);
        for (int32_t k = 0; k < Rivals; ++k)
            drawBar(boats[k].fishScore, {RivalBarAt.x, RivalBarAt.y + RivalRowStep * k});
    }
    // One light per treasure the player holds, stepped right by TreasureLightStep.
    if (treasureLightPicture)
        for (int32_t i = 0; i < boats[PlayerBoat].treasures; ++i)
            treasureLightPicture->Draw(TreasureLightAt.x + TreasureLightStep * i, TreasureLightAt.y);
    if (spinState == RulesState && rulesPicture) rulesPicture->Draw(RulesAt.x, RulesAt.y);
    // Fished cells are covered by the block picture. The hover highlight shows only while picking,
    // and only on an unfished cell.
    for (int32_t cell = 0; cell < GridCells; ++cell) {
        const Point at = gridCorners[cell];
        if (fishingGrid[cell].fished) {
            if (gridBlockPicture) gridBlockPicture->Draw(at.x, at.y);
        } else if (spinState == PickCellState && cell == hoverCell && gridHoverPicture) {
            gridHoverPicture->Draw(at.x, at.y);
        }
    }
    // Rivals are drawn first so the player's boat lies on top where they overlap.
    for (int32_t k = 0; k < Rivals; ++k)
        if (boatPictures[k])
            boatPictures[k]->Draw(static_cast<int32_t>(boats[k].x), static_cast<int32_t>(boats[k].y));
    if (fortuneBoatPicture)
        fortuneBoatPicture->Draw(static_cast<int32_t>(boats[PlayerBoat].x),
                                 static_cast<int32_t>(boats[PlayerBoat].y));
    if (spinState == DropNetsState && dropNetsPicture) dropNetsPicture->Draw(dropNetsAt.x, dropNetsAt.y);
    if (spinState == NetsPressedState && dropNetsPressedPicture)
        dropNetsPressedPicture->Draw(dropNetsAt.x, dropNetsAt.y);
    if (spinState != TotalState) return;

    // The total screen fades in at one alpha step per 5 ms and reaches full after 1275 ms. For
    // example, 500 ms gives an alpha of 100.
    const int alpha = static_cast<int>(std::min<uint32_t>((now - leverStepTime) / 5, 255));
    if (totalBonusPicture) totalBonusPicture->DrawBlended(TotalBonusAt.x, TotalBonusAt.y, alpha);
    if (!bonusFont) return;
    // The total screen shows the very amounts PayBonus adds up.
    const FishingBoat& player = boats[PlayerBoat];
    const int64_t treasure = int64_t{player.treasures} * totalBet;
    const int64_t rank = int64_t{RankAward()} * totalBet;
    const int64_t rows[4][2] = {{player.fishScore, TotalFishY},
                                {treasure, TotalTreasureY},
                                {rank, TotalRankY},
                                {player.fishScore + treasure + rank, TotalSumY}};
    char text[32];
    for (const auto& row : rows) {
        // The cast matches %lld, and 32 bytes hold any 64-bit value with its sign.
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(row[0]));
        bonusFont->DrawText(TotalTextX, static_cast<int>(row[1]), text, kFontCentreVertical, alpha);
    }
}
