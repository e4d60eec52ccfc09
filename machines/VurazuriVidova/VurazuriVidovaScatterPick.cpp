// The scatter pick: every scatter on view hides an award by the number of scatters; the player picks
// one, the others are revealed, the picked one counts up under a burst of notes, explodes and is paid
// on the in-game pseudo-line. The values stay on the scatter cells until the next spin.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/PendingWin.h"
#include "machines/VurazuriVidova/VurazuriVidova.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace VurazuriVidova;

namespace {

constexpr uint32_t PickBlinkMs = 750;
constexpr uint32_t RevealWaitMs = 1000;
constexpr uint32_t BurstPauseMs = 250;
constexpr uint32_t ExplosionWaitMs = 501; // at least
constexpr uint32_t PayWaitMs = 500;

// The award one scatter hides, in credits, by the number of scatters on view.
int32_t DrawScatterAward(int32_t scatters, int32_t totalBet) {
    // The multiple is 1 to 5 for three or fewer scatters, 10 to 30 for four, and 50 to 150 for
    // five or more. For example, with four scatters, a total bet of 30 and a draw whose remainder
    // mod 21 is 7, the multiple is 17 and the award is 510.
    int32_t multiple = 0;
    if (scatters <= 3)
        multiple = static_cast<int32_t>(RandomUInt32() % 5 + 1);
    else if (scatters == 4)
        multiple = static_cast<int32_t>(RandomUInt32() % 21 + 10);
    else
        multiple = static_cast<int32_t>(RandomUInt32() % 101 + 50);
    return multiple * totalBet;
}

} // namespace

void VurazuriVidovaSlotGameClass::StartInGameBonus() {
    int32_t scatters = 0;
    // Every scatter on view counts, wherever it sits, and the total must be complete before any
    // award is drawn because each award's range depends on it.
    for (const auto& column : reelWindow)
        scatters += static_cast<int32_t>(std::count(std::begin(column), std::end(column), Scatter));
    spinState = PickWaiting;
    hoveredReel = hoveredRow = -1;
    // The reveal fade later moves countItem from 0 to 1, so its x must start at 0 here; the same
    // item is reset again for the count-up.
    countItem.SetPosition(0.0f, 0.0f);
    // Each scatter cell draws its own award, so the values usually differ from cell to cell; every
    // other cell holds 0.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            cellAwards[reel][row] =
                reelWindow[reel][row] == Scatter ? DrawScatterAward(scatters, totalBet) : 0;
    // The highlight starts lit, and the 750 ms blink period runs from now.
    pickBlink = 1;
    pickBlinkTime = timeGetTime();
}

// Hit-tests scatter cells only, scanning reel by reel, and returns the first cell whose rectangle
// holds the point. cellPositions is indexed reel * RowCount + row. When nothing is hit, the
// outputs are left untouched.
bool VurazuriVidovaSlotGameClass::ScatterCellAt(int32_t x, int32_t y, int32_t* reel, int32_t* row) const {
    for (int32_t r = 0; r < ReelCount; ++r)
        for (int32_t w = 0; w < RowCount; ++w) {
            if (reelWindow[r][w] != Scatter) continue;
            const Point cell = cellPositions[r * RowCount + w];
            if (!PointInRect(x, y, cell.x, cell.y, CellWidth, CellHeight)) continue;
            *reel = r;
            *row = w;
            return true;
        }
    return false;
}

// Runs once per frame as a state machine over the pick. Every timed wait measures from
// leverStepTime or pickBlinkTime against the one clock reading taken here.
void VurazuriVidovaSlotGameClass::UpdateScatterPick() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case PickWaiting: {
        // The blink only runs while nothing is hovered. While a cell is hovered, pickBlinkTime is
        // refreshed every frame, so the blink resumes a full period after the pointer leaves.
        if (hoveredReel < 0 && now - pickBlinkTime > PickBlinkMs) {
            pickBlink = pickBlink ? 0 : 1;
            pickBlinkTime = now;
        }
        const Point mouse = GetMousePosition();
        int32_t reel = -1;
        int32_t row = -1;
        if (ScatterCellAt(mouse.x, mouse.y, &reel, &row)) {
            // Only a move to another reel and another row sounds.
            const bool sounds = reel != hoveredReel && row != hoveredRow;
            hoveredReel = reel;
            hoveredRow = row;
            pickBlinkTime = now;
            if (sounds) PlayOnceIfAudible(ownSamples[MouseOverSound].get(), 100);
        } else if (hoveredReel >= 0) {
            hoveredReel = hoveredRow = -1;
            pickBlink = 0;
            pickBlinkTime = now;
        }
        break;
    }
    // countItem moves from 0 to 1 over RevealMs, and its x serves as the fade-in alpha of the
    // other cells' values. leverStepTime is held at now while it moves, so the one-second wait
    // starts only when the fade ends.
    case PickRevealing:
        if (countItem.IsMoving()) {
            countItem.Update();
            leverStepTime = now;
        } else if (now - leverStepTime > RevealWaitMs) {
            StartPickCountUp();
        }
        break;
    case PickCountingUp:
        if (notesGlowMovie) notesGlowMovie->Update();
        if (throbbingMovie) throbbingMovie->Update();
        // The note bursts repeat: each one runs for BurstMs, then a 250 ms pause follows before
        // the next is restarted from the centre.
        if (burstRunning) {
            burstItem.Update();
            if (!burstItem.IsMoving()) {
                burstRunning = 0;
                leverStepTime = now;
            }
        } else if (now - leverStepTime > BurstPauseMs) {
            burstItem.SetPosition(0.0f, 0.0f);
            burstItem.MoveTo(BurstReach, 0.0f, BurstMs);
            burstRunning = 1;
        }
        // The count-up is updated and then tested in the same frame, so the switch to exploding
        // happens on the frame its movement ends.
        if (countItem.IsMoving()) countItem.Update();
        if (!countItem.IsMoving()) {
            spinState = PickExploding;
            if (ownSamples[ScatterLoopSound])
                ownSamples[ScatterLoopSound]->FadeOut(100, EffectsVolumePercent(), kFadeOutStop);
            PlayOnceIfAudible(ownSamples[ScatterStingerSound].get(), 100);
            if (notesGlowMovie) notesGlowMovie->Stop();
            if (throbbingMovie) throbbingMovie->Stop();
            // The explosion is stopped before being played once without looping. When there is no
            // explosion movie, PickExploding only waits from the time stamped below.
            if (explosionMovie) {
                explosionMovie->Stop();
                explosionMovie->Play(false);
            }
            leverStepTime = now;
        }
        break;
    case PickExploding:
        // leverStepTime is renewed on every frame the explosion plays, so the 501 ms wait counts
        // from the movie's end.
        if (explosionMovie && explosionMovie->IsPlaying()) {
            explosionMovie->Update();
            leverStepTime = now;
        } else if (now - leverStepTime >= ExplosionWaitMs) {
            spinState = PickPaying;
            leverStepTime = now;
        }
        break;
    case PickPaying:
        if (now - leverStepTime > PayWaitMs) PayScatterPick();
        break;
    default:
        break;
    }
}

// Only a click on a scatter while waiting is taken. The pick is stored in the same hover fields
// that DrawScatterPick and the payout read. A false return leaves the click to other handlers.
bool VurazuriVidovaSlotGameClass::HandleScatterPickClick(int32_t x, int32_t y) {
    if (spinState != PickWaiting) return false;
    int32_t reel = -1;
    int32_t row = -1;
    if (!ScatterCellAt(x, y, &reel, &row)) return false;
    hoveredReel = reel;
    hoveredRow = row;
    spinState = PickRevealing;
    countItem.MoveTo(1.0f, 0.0f, RevealMs);
    leverStepTime = timeGetTime();
    return true;
}

// countItem is reused: reset to 0, it now drives the value shown by CountedAward over CountUpMs.
// Free-spin music is paused here and resumed in PayScatterPick.
void VurazuriVidovaSlotGameClass::StartPickCountUp() {
    spinState = PickCountingUp;
    if (freeSpinsRunning && ownSamples[SpinMusicSound])
        ownSamples[SpinMusicSound]->FadeOut(250, MusicVolumePercent(), kFadeOutPause);
    PlayLoopedIfAudible(ownSamples[ScatterLoopSound].get(), MusicVolumePercent());
    countItem.SetPosition(0.0f, 0.0f);
    countItem.MoveTo(1.0f, 0.0f, CountUpMs);
    if (throbbingMovie) {
        throbbingMovie->Stop();
        throbbingMovie->Play(true);
    }
    if (notesGlowMovie) notesGlowMovie->Play(true);
    // The first burst starts at once; later ones wait BurstPauseMs in UpdateScatterPick.
    burstItem.SetPosition(0.0f, 0.0f);
    burstItem.MoveTo(BurstReach, 0.0f, BurstMs);
    burstRunning = 1;
    leverStepTime = timeGetTime();
}

void VurazuriVidovaSlotGameClass::PayScatterPick() {
    // Without a valid pick, the award paid is 0.
    const bool picked =
        hoveredReel >= 0 && hoveredReel < ReelCount && hoveredRow >= 0 && hoveredRow < RowCount;
    const int32_t award = picked ? cellAwards[hoveredReel][hoveredRow] : 0;
    // The free-spin multiplier never applies to the pick.
    lineWins[inGameBonusLineIndex] = award;
    lastWin += award;
    AddToWin(award);
    RecordBonusStatistics();
    // DrawSymbolOverlays draws the values only once this flag is set.
    scatterValuesShown = 1;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Scatter) winCells[reel][row] = 1;
    if (freeSpinsRunning) PlayLoopedIfAudible(ownSamples[SpinMusicSound].get(), MusicVolumePercent());
    // With this cleared, UnpaidFeatureWinnings returns 0, so the award just added to the win is
    // not counted a second time.
    inGameBonusTriggered = 0;
    // A bonus game of the same spin follows after the usual wait.
    EndSpin();
}

// The scatter pick keeps the spin's win as shown and adds the picked award: the spin's win counts while
// the pick is due or under way, the award as far as its count-up has shown it. The note game gives
// free spins only.
int64_t VurazuriVidovaSlotGameClass::UnpaidFeatureWinnings() const {
    // Counts nothing unless the pick is triggered, and nothing during a hand pay.
    if (!inGameBonusTriggered || spinState == SpinState::HandPay) return 0;
    int64_t owed = SpinWinOnShow(*this);
    if (!inGameBonusRunning) return owed;
    // Mid count-up, only the part shown so far is owed. For example, an award of 600 at
    // countItem.x 0.25 adds 150.
    if (spinState == PickCountingUp) return owed + CountedAward();
    // From the explosion on, the picked cell's full award is owed.
    if ((spinState == PickExploding || spinState == PickPaying) && hoveredReel >= 0 &&
        hoveredReel < ReelCount && hoveredRow >= 0 && hoveredRow < RowCount)
        owed += cellAwards[hoveredReel][hoveredRow];
    return owed;
}

// Scales the picked award by countItem.x, truncating toward zero, and clamps the result to between
// 0 and the award; a negative award counts as 0. For example, an award of 510 at x 0.5 gives 255.
int32_t VurazuriVidovaSlotGameClass::CountedAward() const {
    if (hoveredReel < 0 || hoveredReel >= ReelCount || hoveredRow < 0 || hoveredRow >= RowCount) return 0;
    const int32_t award = std::max(cellAwards[hoveredReel][hoveredRow], 0);
    return std::clamp(static_cast<int32_t>(countItem.x * static_cast<float>(award)), 0, award);
}

// ----- Drawing -----

void VurazuriVidovaSlotGameClass::DrawCellValue(FontClass* font, int32_t reel, int32_t row, int32_t value,
                                                int32_t alpha) {
    if (!font) return;
    const Point cell = cellPositions[reel * RowCount + row];
    // Sixteen characters hold any int32_t value in decimal with its sign.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    font->DrawText(cell.x + ValueCentre.x, cell.y + ValueCentre.y, text, kFontCenter | kFontCenterVertical,
                   alpha);
}

// Draws the plate, meters and dashboard parts, then each cell according to the pick state, then
// the overlays and reel frame, and last the note burst over everything.
void VurazuriVidovaSlotGameClass::DrawScatterPick() {
    ZandorSurface* plate =
        freeSpinsRunning && freeSpinReelPlate ? freeSpinReelPlate.get() : reelPlatePicture.get();
    if (plate) plate->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    DrawDashboardMessage();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);

    ZandorSurface* scatter = SymbolPicture(Scatter);
    const bool anyHovered = hoveredReel >= 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const Point cell = cellPositions[reel * RowCount + row];
            const int32_t symbol = reelWindow[reel][row];
            if (symbol != Scatter) {
                DrawAt(SymbolPicture(symbol), cell);
                continue;
            }
            // Before any hover or pick, every scatter shows the blinking highlight and the
            // pick-one picture.
            if (!anyHovered) {
                DrawAt(scatter, cell);
                if (pickBlink) DrawAt(scatterHighlight, cell);
                DrawAt(pickOnePicture, cell);
                continue;
            }
            const int32_t award = cellAwards[reel][row];
            // For an unpicked scatter: while waiting it keeps the pick-one picture; while
            // revealing, its value fades in at alpha countItem.x * 255, so x 0.4 gives 102; in
            // every later state it is drawn fully opaque.
            if (!IsPickedCell(reel, row)) {
                DrawAt(scatter, cell);
                if (spinState == PickWaiting)
                    DrawAt(pickOnePicture, cell);
                else if (spinState == PickRevealing)
                    DrawCellValue(grayFont, reel, row, award, static_cast<int32_t>(countItem.x * 255.0f));
                else
                    DrawCellValue(grayFont, reel, row, award, 255);
                continue;
            }
            // The movie rectangle spills past the cell by the margins, for example from cell.x -
            // 123 on the left to cell.x + 234 on the right.
            const int32_t left = cell.x - ScatterMovieMargins.left;
            const int32_t top = cell.y - ScatterMovieMargins.top;
            const int32_t right = cell.x + ScatterMovieMargins.right;
            const int32_t bottom = cell.y + ScatterMovieMargins.bottom;
            switch (spinState) {
            case PickWaiting:
            case PickRevealing:
                DrawAt(scatter, cell);
                DrawAt(scatterHighlight, cell);
                DrawAt(pickOnePicture, cell);
                break;
            case PickCountingUp:
                DrawAt(scatterBackground, cell);
                if (throbbingMovie) throbbingMovie->Draw(left, top, right, bottom);
                DrawCellValue(goldFont, reel, row, CountedAward(), 255);
                break;
            case PickExploding:
                DrawAt(scatterBackground, cell);
                if (explosionMovie) explosionMovie->Draw(left, top, right, bottom);
                DrawCellValue(goldFont, reel, row, award, 255);
                break;
            // This covers PickPaying and any later state: the full award on the plain background.
            default:
                DrawAt(scatterBackground, cell);
                DrawCellValue(goldFont, reel, row, award, 255);
                break;
            }
        }

    DrawSymbolOverlays();
    DrawReelFrame();

    // Notes are drawn only during the count-up while a burst moves, and only with a glow movie and
    // a pick.
    if (spinState != PickCountingUp || !burstItem.IsMoving() || !notesGlowMovie || !anyHovered) return;
    const Point picked = cellPositions[hoveredReel * RowCount + hoveredRow];
    const float reach = burstItem.x;
    const float side = (1.0f - burstItem.GetProgress()) * BurstNoteSide;
    for (int32_t note = 0; note < BurstNotes; ++note) {
        // The six notes sit 60 degrees apart, with 3.1415 approximating pi. Each moves out to a
        // distance of burstItem.x, up to 350, while its side shrinks from 130 toward 0. For
        // example, note 1 at reach 175 sits about 87 px right of the picked cell and 152 px below
        // it.
        const float angle = static_cast<float>(note * 60) / 180.0f * 3.1415f;
        const int32_t left =
            static_cast<int32_t>(static_cast<float>(picked.x) + std::cos(angle) * reach) - BurstNoteShift.x;
        const int32_t top =
            static_cast<int32_t>(static_cast<float>(picked.y) + std::sin(angle) * reach) - BurstNoteShift.y;
        notesGlowMovie->Draw(left, top, left + static_cast<int32_t>(side), top + static_cast<int32_t>(side));
    }
}

// After the payout, the picked scatter shows its value in gold on the background, and every other
// scatter shows its value in gray over the scatter picture.
void VurazuriVidovaSlotGameClass::DrawSymbolOverlays() {
    if (!scatterValuesShown || hoveredReel < 0 || hoveredReel >= ReelCount || hoveredRow < 0 ||
        hoveredRow >= RowCount)
        return;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] != Scatter) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            if (IsPickedCell(reel, row)) {
                DrawAt(scatterBackground, cell);
                DrawCellValue(goldFont, reel, row, cellAwards[reel][row], 255);
            } else {
                DrawAt(SymbolPicture(Scatter), cell);
                DrawCellValue(grayFont, reel, row, cellAwards[reel][row], 255);
            }
        }
}

void VurazuriVidovaSlotGameClass::DrawInGameBonusWin() {
    // The last flag is true only outside free spins when lastWin is above zero.
    DrawFeatureWin(inGameBonusSymbol, inGameBonusLineIndex, "SCATTER BONUS ACTIVATED",
                   "SCATTER BONUS PAID: ", !freeSpinsRunning && lastWin > 0);
}
