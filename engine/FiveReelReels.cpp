// Reel drawing: the reels at rest (with the balance-mode cross-fade), pulled back by the lever, spinning
// and bouncing, and faded back in at the end of a free-spin round.
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/DrawsCanShow.h"
#include "engine/FiveReelSlotGameClass.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

namespace {
// The vertical offset in pixels of each reel for each lever frame: the reels are pulled up one after
// the other and drop back.
constexpr int32_t LeverPullTable[10][ReelCount] = {
    {-10, 0, 0, 0, 0},         {-20, -10, 0, 0, 0},       {-30, -20, -10, 0, 0},
    {-40, -30, -20, -10, 0},   {-50, -40, -30, -20, -10}, {-60, -50, -40, -30, -20},
    {-45, -60, -50, -40, -30}, {-30, -45, -60, -50, -40}, {-15, -30, -45, -60, -50},
    {0, -15, -30, -45, -60},
};

// Constructor cells sit 129 pixels apart across and 104 down, so the 116-pixel pictures leave a
// 13-pixel gap between reels while the rows touch.
constexpr int32_t SymbolWidth = 116;
constexpr int32_t SymbolHeight = 104;
// Rows of the screen the three reel rows cover; moving symbols are cut here.
constexpr int32_t WindowTop = 14;
// With three rows the window ends at 14 + 3 × 104 = 326, and the constructor's rows start at 14,
// 118 and 222, so it covers exactly the three cells.
constexpr int32_t WindowBottom = WindowTop + RowCount * SymbolHeight;

// Slots of reelPositions.
constexpr int32_t BottomSlot = 0;
// Slots count from the bottom: DrawReel maps row to RowCount - 1 - row, so the top row reads slot
// 2 and the bottom row slot 0.
constexpr int32_t MiddleSlot = 1;
constexpr int32_t TopSlot = 2;
// The fourth entry of a reel's positions, drawn only while the reel moves: it enters at the top
// while scrolling and fills the space under the bottom cell while the reel is pulled up.
constexpr int32_t AboveSlot = 3;

// Draws the source part of a symbol picture with its top-left corner at (x, y), cut to the picture and
// to the rows of the reel window. Moving reels ask for parts above the picture or of negative height
// (a reel bouncing down); what lies outside is simply not drawn.
void DrawSymbolInWindow(ZandorSurface* picture, int32_t x, int32_t y, Rect source) {
    if (!picture) return;
    // A negative source edge moves the drawing point instead; with a bounce offset of 10 the top
    // symbol asks for source top -10, so it is drawn 10 pixels lower starting from its first row.
    if (source.left < 0) {
        x -= source.left;
        source.left = 0;
    }
    if (source.top < 0) {
        y -= source.top;
        source.top = 0;
    }
    // Parts asked for beyond the picture's size are cut to it.
    source.right = std::min(source.right, picture->Width());
    source.bottom = std::min(source.bottom, picture->Height());
    // A part that would start above row 14 loses its rows above the window from the source top and
    // is drawn from the window's top.
    if (y < WindowTop) {
        source.top += WindowTop - y;
        y = WindowTop;
    }
    // With scroll offset 30 the bottom symbol is drawn at y 252, so at most 326 - 252 = 74 rows
    // show, the same 74 rows the scroll asks for.
    source.bottom = std::min(source.bottom, source.top + (WindowBottom - y));
    // Nothing is drawn when the cuts leave no rows or columns, as for the slot under the reels at
    // lever offset 0.
    if (source.right <= source.left || source.bottom <= source.top) return;
    picture->DrawPart(x, y, &source);
}
} // namespace

namespace {
// The picture an art shows at one strip position of a reel; null off the strip or the art.
ZandorSurface* ArtPicture(const FiveReelSlotGameClass::ReelArt& art, int32_t reel, int32_t position) {
    // Strip entries are 1-based picture numbers; 0 or a number past the art's pictures gives null,
    // so the cell stays empty.
    if (!art.strips || position < 0 || position >= StripLength) return nullptr;
    const int32_t symbol = art.strips[reel][position];
    if (symbol < 1 || static_cast<size_t>(symbol) > art.pictures.size()) return nullptr;
    return art.pictures[static_cast<size_t>(symbol) - 1];
}
} // namespace

FiveReelSlotGameClass::ReelArt FiveReelSlotGameClass::MachineReelArt() const {
    // The third field marks the machine's own art as having overlays, which sends moving pictures
    // through the machine's hooks.
    return ReelArt{reelStrips, symbolPictures, true};
}

ZandorSurface* FiveReelSlotGameClass::SymbolPicture(int32_t symbol) const {
    // Symbol 0, which StripSymbol returns off the strip, and anything past MaxSymbols give no
    // picture.
    if (symbol < 1 || symbol > MaxSymbols) return nullptr;
    return symbolPictures[symbol - 1];
}

int32_t FiveReelSlotGameClass::StripSymbol(int32_t reel, int32_t slot) const {
    const int32_t position = reelPositions[reel][slot];
    if (position < 0 || position >= StripLength) return 0;
    return reelStrips[reel][position];
}

void FiveReelSlotGameClass::DrawReel(int32_t reel) {
    if (reel < 0 || reel >= ReelCount) return;
    // While the balance-mode cross-fade runs, each cell shows the new window fading in over the
    // saved one.
    if (crossFadeRunning) {
        // Alpha rises one step per 3 ms and caps at 255: 300 ms in gives 100, and the fade is full
        // after 765 ms.
        const int32_t alpha =
            static_cast<int32_t>(std::min<uint32_t>((timeGetTime() - crossFadeStartTime) / 3, 255));
        // The fade runs out on time whether or not it can show.
        for (int32_t row = 0; row < RowCount && DrawsCanShow(); ++row) {
            const Point cell = cellPositions[reel * RowCount + row];
            if (ZandorSurface* picture = ReelCellPicture(reel, reelWindow[reel][row]))
                picture->DrawBlended(cell.x, cell.y, alpha);
            // The saved window takes the complementary alpha, so the two weights always add to
            // 255.
            if (ZandorSurface* picture = ReelCellPicture(reel, savedReelWindow[reel][row]))
                picture->DrawBlended(cell.x, cell.y, 255 - alpha);
        }
        if (alpha >= 255) crossFadeRunning = 0;
        return;
    }
    if (!DrawsCanShow()) return;
    for (int32_t row = 0; row < RowCount; ++row) {
        const Point cell = cellPositions[reel * RowCount + row];
        const int32_t symbol = reelWindow[reel][row];
        const int32_t slot = RowCount - 1 - row;
        const std::optional<ZandorSurface*> chosen =
            StripPositionPicture({reel, slot, reelPositions[reel][slot], symbol, ReelPhase::AtRest});
        // An engaged hook answer wins even when it is null, which leaves the cell blank; only
        // nullopt falls back to ReelCellPicture.
        if (ZandorSurface* picture = chosen ? *chosen : ReelCellPicture(reel, symbol))
            picture->Draw(cell.x, cell.y);
    }
}

// The base hook never chooses, so every cell falls back to its symbol's picture.
std::optional<ZandorSurface*> FiveReelSlotGameClass::StripPositionPicture(const ReelStripView&) {
    return std::nullopt;
}

ZandorSurface* FiveReelSlotGameClass::ReelCellPicture(int32_t, int32_t symbol) {
    return SymbolPicture(symbol);
}

ZandorSurface* FiveReelSlotGameClass::MovingReelPicture(const ReelArt& art, int32_t reel, int32_t slot,
                                                        ReelPhase phase) {
    // Only the machine's own art (the one with overlays) asks the machine for its pictures.
    if (!art.overlays) return ArtPicture(art, reel, reelPositions[reel][slot]);
    // The hook gets the same view as at rest but with the moving phase, and here nullopt falls
    // back to ReelSymbolPicture rather than ReelCellPicture.
    const int32_t symbol = StripSymbol(reel, slot);
    const std::optional<ZandorSurface*> chosen =
        StripPositionPicture({reel, slot, reelPositions[reel][slot], symbol, phase});
    return chosen ? *chosen : ReelSymbolPicture(reel, symbol);
}

void FiveReelSlotGameClass::DrawReelShifted(int32_t reel, int32_t offset, ReelPhase phase) {
    DrawReelShifted(reel, offset, MachineReelArt(), phase);
}

// Negative offsets pull the reel up (the lever table reaches -60), positive ones push it down (the
// bounce). At -60 the top cell shows its lower 44 rows, middle and bottom rise 60 pixels, and
// AboveSlot fills the 60 rows freed under the bottom cell; at a positive offset AboveSlot's source
// has negative height and draws nothing.
void FiveReelSlotGameClass::DrawReelShifted(int32_t reel, int32_t offset, const ReelArt& art,
                                            ReelPhase phase) {
    if (!DrawsCanShow()) return;
    const Point top = cellPositions[reel * RowCount];
    const Point middle = cellPositions[reel * RowCount + 1];
    const Point bottom = cellPositions[reel * RowCount + 2];
    const Rect whole{0, 0, SymbolWidth, SymbolHeight};
    auto pictureAt = [&](int32_t slot) { return MovingReelPicture(art, reel, slot, phase); };
    DrawSymbolInWindow(pictureAt(TopSlot), top.x, top.y, Rect{0, -offset, SymbolWidth, SymbolHeight});
    DrawSymbolInWindow(pictureAt(MiddleSlot), middle.x, middle.y + offset, whole);
    DrawSymbolInWindow(pictureAt(BottomSlot), bottom.x, bottom.y + offset, whole);
    DrawSymbolInWindow(pictureAt(AboveSlot), bottom.x, bottom.y + offset + SymbolHeight,
                       Rect{0, 0, SymbolWidth, -offset});
    // Other arts stop here, drawn without overlays.
    if (!art.overlays) return;
    // The overlays ride with their symbols, cut the same way on their own size.
    if (ZandorSurface* picture = StripPositionOverlay(reel, reelPositions[reel][TopSlot]))
        DrawSymbolInWindow(
            picture, top.x, top.y,
            Rect{0, std::clamp(-offset, 0, picture->Height()), picture->Width(), picture->Height()});
    // Middle and bottom overlays move whole; the window cut keeps a bottom overlay from spilling
    // below row 326.
    for (const auto& [slot, cell] : {std::pair{MiddleSlot, middle}, std::pair{BottomSlot, bottom}})
        if (ZandorSurface* picture = StripPositionOverlay(reel, reelPositions[reel][slot]))
            DrawSymbolInWindow(picture, cell.x, cell.y + offset,
                               Rect{0, 0, picture->Width(), picture->Height()});
    // The overlay under the reels shows as many rows as the pull frees, capped by its own height.
    if (ZandorSurface* picture = StripPositionOverlay(reel, reelPositions[reel][AboveSlot]))
        DrawSymbolInWindow(picture, bottom.x, bottom.y + offset + SymbolHeight,
                           Rect{0, 0, picture->Width(), std::clamp(-offset, 0, picture->Height())});
}

ZandorSurface* FiveReelSlotGameClass::StripPositionOverlay(int32_t, int32_t) {
    return nullptr;
}

// Draws each reel at the lever pose of leverFrame; frame 0 already lifts the first reel by 10
// pixels.
void FiveReelSlotGameClass::DrawReels() {
    DrawReelsPulledBack(MachineReelArt());
}

void FiveReelSlotGameClass::DrawReelsPulledBack(const ReelArt& art) {
    // leverFrame is held to the table's ten frames; at frame 5 the reels sit at -60, -50, -40, -30
    // and -20.
    const int32_t frame = std::clamp(leverFrame, 0, 9);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReelShifted(reel, LeverPullTable[frame][reel], art, ReelPhase::PulledBack);
}

void FiveReelSlotGameClass::DrawSpinningReels() {
    // Stopped reels go through DrawReel, so they show the at-rest pictures and any running
    // cross-fade.
    DrawSpinningReels(MachineReelArt(), [this](int32_t reel) { DrawReel(reel); });
}

void FiveReelSlotGameClass::DrawSpinningReels(const ReelArt& art,
                                              const std::function<void(int32_t reel)>& drawStoppedReel) {
    // Stopped reels are the machine's to draw (and it may keep state there); moving ones only draw, so
    // they are left out when nothing can show.
    const bool shown = DrawsCanShow();
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        // Reels stop from left to right: every reel before nextReelToStop is at rest.
        if (reel < reelMotion.nextReelToStop) {
            if (drawStoppedReel) drawStoppedReel(reel);
            continue;
        }
        // Every reel from here on is moving and only draws, so the loop can end.
        if (!shown) break;
        // Only the reel now stopping bounces; all later ones keep scrolling.
        if (reel == reelMotion.nextReelToStop && reelMotion.reelBouncing) {
            DrawReelShifted(reel, reelMotion.bounceOffset, art, ReelPhase::Bouncing);
            continue;
        }
        DrawScrollingReel(reel, art);
    }
}

void FiveReelSlotGameClass::DrawScrollingReel(int32_t reel) {
    DrawScrollingReel(reel, MachineReelArt());
}

// s moves every symbol s pixels down: AboveSlot enters at the top with its lower s rows and
// BottomSlot keeps its upper 104 - s rows. For s = 30, 30 rows of AboveSlot show at y 14 and the
// bottom symbol's 74 rows from y 252.
void FiveReelSlotGameClass::DrawScrollingReel(int32_t reel, const ReelArt& art) {
    if (reel < 0 || reel >= ReelCount || !DrawsCanShow()) return;
    const int32_t s = reelMotion.scrollOffset;
    const Point top = cellPositions[reel * RowCount];
    const Point middle = cellPositions[reel * RowCount + 1];
    const Point bottom = cellPositions[reel * RowCount + 2];
    const Rect whole{0, 0, SymbolWidth, SymbolHeight};
    auto pictureAt = [&](int32_t slot) { return MovingReelPicture(art, reel, slot, ReelPhase::Scrolling); };
    DrawSymbolInWindow(pictureAt(AboveSlot), top.x, top.y,
                       Rect{0, SymbolHeight - s, SymbolWidth, SymbolHeight});
    DrawSymbolInWindow(pictureAt(TopSlot), top.x, top.y + s, whole);
    DrawSymbolInWindow(pictureAt(MiddleSlot), middle.x, middle.y + s, whole);
    DrawSymbolInWindow(pictureAt(BottomSlot), bottom.x, bottom.y + s,
                       Rect{0, 0, SymbolWidth, SymbolHeight - s});
    if (!art.overlays) return;
    // The entering overlay is cut on its own height; one no taller than s shows whole at the top.
    if (ZandorSurface* picture = StripPositionOverlay(reel, reelPositions[reel][AboveSlot])) {
        const int32_t h = picture->Height();
        DrawSymbolInWindow(picture, top.x, top.y, Rect{0, std::clamp(h - s, 0, h), picture->Width(), h});
    }
    for (const auto& [slot, cell] : {std::pair{TopSlot, top}, std::pair{MiddleSlot, middle}})
        if (ZandorSurface* picture = StripPositionOverlay(reel, reelPositions[reel][slot]))
            DrawSymbolInWindow(picture, cell.x, cell.y + s, Rect{0, 0, picture->Width(), picture->Height()});
    if (ZandorSurface* picture = StripPositionOverlay(reel, reelPositions[reel][BottomSlot]))
        DrawSymbolInWindow(picture, bottom.x, bottom.y + s,
                           Rect{0, 0, picture->Width(), std::clamp(SymbolHeight - s, 0, picture->Height())});
}

// Reads the same reelMotion as the full spin and draws with the machine's own art.
void FiveReelSlotGameClass::DrawSingleReelSpin(int32_t reel) {
    if (reel < 0 || reel >= ReelCount) return;
    if (reelMotion.reelBouncing)
        DrawReelShifted(reel, reelMotion.bounceOffset);
    else
        DrawScrollingReel(reel);
}

// Alpha rises one step per 10 ms to 255 after 2550 ms, the pace of FreeSpinRoundEndFade's steps;
// negative times clamp to 0. Only the saved window is drawn, and DrawsCanShow is not consulted.
void FiveReelSlotGameClass::DrawReelFaded(int32_t reel, int32_t msSinceFadeBegan) {
    if (reel < 0 || reel >= ReelCount) return;
    const int32_t alpha = std::clamp(msSinceFadeBegan / 10, 0, 255);
    for (int32_t row = 0; row < RowCount; ++row) {
        const Point cell = cellPositions[reel * RowCount + row];
        if (ZandorSurface* picture = SymbolPicture(savedReelWindow[reel][row]))
            picture->DrawBlended(cell.x, cell.y, alpha);
    }
}

// Names ShowWins and WinCollected as the win states, clears the third entry and turns the
// round-end fade off before handing the reel to the shared drawing.
void FiveReelSlotGameClass::DrawReelWithoutWinningSymbols(int32_t reel) {
    AnimatedCellsRule rule;
    rule.winStates[0] = SpinState::ShowWins;
    rule.winStates[1] = SpinState::WinCollected;
    rule.winStates[2] = 0;
    rule.fadesAtRoundEnd = false;
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

// The base lets every symbol animate on any reel.
bool FiveReelSlotGameClass::CanAnimateAnySymbol(int32_t) {
    return true;
}
