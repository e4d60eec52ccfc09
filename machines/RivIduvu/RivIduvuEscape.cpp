// The escape: the prisoners climb out of the tower and jump the wall, then the player searches the
// prison wall's 42 windows with two spotlights for credits and prisoners until a collect window.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "machines/RivIduvu/RivIduvu.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"

using namespace RivIduvu;

namespace {
constexpr int32_t ScreenWidth = 800;
constexpr int32_t ScreenHeight = 600;
constexpr int32_t ShadowStep = 200;
} // namespace

void RivIduvuSlotGameClass::StartPrisonerPath() {
    towerARow = 0;
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[0][row] == TowerA) towerARow = row;
    int32_t from = 0;
    int32_t to = 0;
    for (int32_t row = RowCount - 1; row >= 0; --row) {
        if (reelWindow[2][row] == TowerB) from = row;
        if (reelWindow[4][row] == TowerC) to = row;
    }
    const Point start = CellAt(2, from);
    const Point end = CellAt(4, to);
    diveX = diveFromX = static_cast<float>(start.x);
    diveToX = static_cast<float>(end.x) - 64.0f;
    diveY = diveFromY = static_cast<float>(start.y);
    diveToY = static_cast<float>(end.y);
    diveStartTime = timeGetTime();
    diveDuration = 750;
}

void RivIduvuSlotGameClass::SetUpTowerWindows() {
    for (int32_t k = 0; k < WindowCount; ++k) {
        EscapeWindow& window = windows[k];
        window.opened = 0;
        window.bars = static_cast<int32_t>(RandomUInt32() % 6);
        window.picture = k / 14;
        window.x = 50 + 100 * (k % 7);
        window.y = WindowRunY[k / 7];
    }
    for (int32_t k = 0; k < 30; ++k) {
        windows[k].figure = static_cast<int32_t>(RandomUInt32() & 3);
        windows[k].content = Credits;
        windows[k].value = CreditMultiples[RandomUInt32() % 10] * totalBet;
    }
    for (int32_t k = 30; k < WindowCount; ++k) {
        windows[k].figure = NoFigure;
        windows[k].content = k < 36 ? Collect : KeepSearching;
        windows[k].value = 0;
    }
    for (int32_t k = 0; k < std::clamp(prisonersTotal, 0, MaxPrisoners); ++k) {
        windows[k].figure = PrisonerFigure;
        windows[k].content = Multiplier;
        windows[k].value = 1;
    }
    for (int32_t swap = 0; swap < 500; ++swap) {
        EscapeWindow& a = windows[RandomUInt32() % WindowCount];
        EscapeWindow& b = windows[RandomUInt32() % WindowCount];
        std::swap(a.figure, b.figure);
        std::swap(a.content, b.content);
        std::swap(a.value, b.value);
    }
}

void RivIduvuSlotGameClass::StartSpotlights() {
    const uint32_t now = timeGetTime();
    const float x = static_cast<float>(GetMouseX()) - 200.0f;
    const float y = static_cast<float>(GetMouseY()) - 200.0f;
    leftSpotlight = Spotlight{x, y, 0.0f, 0.0f, 360.0f, 0.0f, 0.0f, now};
    rightSpotlight = Spotlight{x, y, 360.0f, 360.0f, 0.0f, 0.0f, 0.0f, now};
}

namespace {
// The light at its place and the shadow on every 200-pixel square around it that meets the screen.
void DrawSpotlight(const Spotlight& light, ZandorSurface* picture, ZandorSurface* shadow) {
    const int32_t x =
        static_cast<int32_t>(std::trunc(light.offsetX)) + static_cast<int32_t>(std::trunc(light.x));
    const int32_t y =
        static_cast<int32_t>(std::trunc(light.offsetY)) + static_cast<int32_t>(std::trunc(light.y));
    if (picture) picture->Draw(x, y);
    if (!shadow) return;
    // Every square of the grid through the light's corner that meets the screen, but the light's own.
    const int32_t firstI = -(x / ShadowStep) - 2, lastI = (ScreenWidth - x) / ShadowStep + 1;
    const int32_t firstJ = -(y / ShadowStep) - 2, lastJ = (ScreenHeight - y) / ShadowStep + 1;
    for (int32_t i = firstI; i <= lastI; ++i)
        for (int32_t j = firstJ; j <= lastJ; ++j) {
            const int32_t left = x + ShadowStep * i;
            const int32_t top = y + ShadowStep * j;
            if ((i == 0 && j == 0) || left >= ScreenWidth || top >= ScreenHeight || left + ShadowStep <= 0 ||
                top + ShadowStep <= 0)
                continue;
            shadow->Draw(left, top);
        }
}
} // namespace

void RivIduvuSlotGameClass::DrawSpotlightLeft() {
    DrawSpotlight(leftSpotlight, spotlightLeftPicture, spotShadowPicture);
}

void RivIduvuSlotGameClass::DrawSpotlightRight() {
    DrawSpotlight(rightSpotlight, spotlightRightPicture, spotShadowPicture);
}

// Until the escape is played, its trigger ends the spin.
void RivIduvuSlotGameClass::StartEscape() {
    inGameBonusTriggered = 0;
    EndSpin();
}
void RivIduvuSlotGameClass::UpdateTowerAnimation() {}
void RivIduvuSlotGameClass::DrawTowerAnimation() {}
void RivIduvuSlotGameClass::StartBonusGame() {}
void RivIduvuSlotGameClass::UpdateEscapeWall() {}
void RivIduvuSlotGameClass::UpdateOpeningWindow() {}
void RivIduvuSlotGameClass::DrawEscapeWall() {}
void RivIduvuSlotGameClass::OpenWindowAt(int32_t, int32_t) {}
void RivIduvuSlotGameClass::CollectEscapeAward() {}
int32_t RivIduvuSlotGameClass::WindowAt(int32_t, int32_t) const {
    return -1;
}
void RivIduvuSlotGameClass::BeginClimb() {}
void RivIduvuSlotGameClass::RestartVoiceWait() {}
void RivIduvuSlotGameClass::UpdateLeftSpotlight() {}
void RivIduvuSlotGameClass::UpdateRightSpotlight() {}
