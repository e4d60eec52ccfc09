// The snow over "Ve Ri Razov": up to 1250 flakes with speeds of their own, a common wind and gusts
// in six bands of the screen, their number drifting between 50 and 1250; a button switches it.
#include <algorithm>
#include <cmath>

#include "engine/DrawsCanShow.h"
#include "engine/KeptPicture.h"
#include "machines/VeRiRazov/VeRiRazov.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace VeRiRazov;

namespace {

constexpr uint32_t SnowStepMs = 33;
constexpr float MinimumSnowCount = 50.0f;
constexpr float MaximumSnowCount = 1250.0f;
constexpr float SnowCountStep = 50.0f;
constexpr float SnowCountTurn = 600.0f; // the drift leans back toward it
constexpr float SnowCountMoveMs = 10000.0f;
// Positions are in hundredths of a pixel; a flake leaving the screen comes back 16 pixels outside it.
constexpr int32_t SnowRight = 80000;
constexpr int32_t SnowBottom = 60000;
constexpr int32_t SnowOutside = -1600;
constexpr int32_t SnowMaxSpeedX = 800;
constexpr int32_t GustBandHeight = 100;
constexpr int32_t ScreenHeight = 600;

int32_t SnowflakeSpeedY(uint32_t random) {
    return static_cast<int32_t>(random % 200) + 100;
}

// Notes the step in which a flake at `row` (taken at `from`) first falls past the bottom.
void ScheduleFall(SnowLedger& ledger, int32_t flake) {
    const SnowLedger::Flake& f = ledger.flakes[static_cast<size_t>(flake)];
    uint64_t steps;
    if (f.row + f.fall > SnowBottom)
        steps = 1;
    else if (f.fall > 0)
        steps = static_cast<uint64_t>((SnowBottom - f.row) / f.fall) + 1;
    else
        return; // never reaches the bottom
    ledger.NoteFall(f.from + steps, flake);
}

} // namespace

namespace VeRiRazov {

void SnowLedger::Start(size_t count) {
    leaves = 1;
    while (leaves < count)
        leaves *= 2;
    highest.assign(2 * leaves, INT64_MIN);
    lowest.assign(2 * leaves, INT64_MAX);
    withOffset = 0;
    firstDue.assign(FallRing, -1);
    nextDue.assign(count, -1);
    farFalls.clear();
}

void SnowLedger::SetOffset(int32_t flake, int64_t offset) {
    const size_t leaf = leaves + static_cast<size_t>(flake);
    if (highest[leaf] == INT64_MIN && lowest[leaf] == INT64_MAX) ++withOffset;
    highest[leaf] = lowest[leaf] = offset;
    Raise(leaf);
}

void SnowLedger::LeaveOut(int32_t flake) {
    const size_t leaf = leaves + static_cast<size_t>(flake);
    if (highest[leaf] == INT64_MIN && lowest[leaf] == INT64_MAX) return;
    --withOffset;
    highest[leaf] = INT64_MIN;
    lowest[leaf] = INT64_MAX;
    Raise(leaf);
}

// The nodes above a changed leaf worked out again, up to the first that stays as it was: the ones
// above it then do too.
void SnowLedger::Raise(size_t leaf) {
    for (size_t node = leaf / 2; node > 0; node /= 2) {
        const int64_t high = std::max(highest[2 * node], highest[2 * node + 1]);
        const int64_t low = std::min(lowest[2 * node], lowest[2 * node + 1]);
        if (high == highest[node] && low == lowest[node]) return;
        highest[node] = high;
        lowest[node] = low;
    }
}

// Every step's place in the ring is emptied as the step is taken, so a fall due fewer than FallRing
// steps ahead is the only one at its place when its step comes.
void SnowLedger::NoteFall(uint64_t due, int32_t flake) {
    if (due - step < FallRing) {
        int32_t& first = firstDue[due % FallRing];
        nextDue[static_cast<size_t>(flake)] = first;
        first = flake;
    } else {
        farFalls[due].push_back(flake);
    }
}

const std::vector<int32_t>& SnowLedger::TakeFalls(uint64_t due) {
    std::vector<int32_t>& out = fallen;
    out.clear();
    int32_t& first = firstDue[due % FallRing];
    for (int32_t flake = first; flake >= 0; flake = nextDue[static_cast<size_t>(flake)])
        out.push_back(flake);
    first = -1;
    if (auto far = farFalls.find(due); far != farFalls.end()) {
        out.insert(out.end(), far->second.begin(), far->second.end());
        farFalls.erase(far);
    }
    // In the flakes' order, as a pass over every flake meets them.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace VeRiRazov

// Signed ranges: the draw is reduced before the offset is taken off, in signed arithmetic, so a flake
// never gets a speed near 2^32.
int32_t VeRiRazovSlotGameClass::SnowflakeSpeedX(uint32_t random) {
    return static_cast<int32_t>(random % 400) - 200;
}
int32_t VeRiRazovSlotGameClass::SnowGust(uint32_t random) {
    return static_cast<int32_t>(random % 800) - 400;
}
int32_t VeRiRazovSlotGameClass::SnowWind(uint32_t random) {
    return 10 - static_cast<int32_t>(random % 21);
}

void VeRiRazovSlotGameClass::StartSnow() {
    SetGraphicsFolder(GfxFolder);
    for (int32_t i = 0; i < 3; ++i)
        LoadKeptPicture(snowflakePictures[i], SnowflakeFiles[i], true);
    for (int32_t i = 0; i < MaxSnowflakes; ++i) {
        snowflakePositions[i][0] = static_cast<int32_t>(RandomUInt32() % 800) * 100;
        snowflakePositions[i][1] = static_cast<int32_t>(RandomUInt32() % 600) * 100;
        snowflakeVelocities[i][0] = SnowflakeSpeedX(RandomUInt32());
        snowflakeVelocities[i][1] = SnowflakeSpeedY(RandomUInt32());
        snowflakeKinds[i] = static_cast<int32_t>(RandomUInt32() % 3);
    }
    for (auto& gust : snowGusts) {
        gust[0] = SnowGust(RandomUInt32());
        gust[1] = 0;
    }
    snowStartCount = MinimumSnowCount;
    snowTargetCount = 150.0f;
    snowWind = SnowWind(RandomUInt32());
    snowCountTime = timeGetTime();
    snowCount = snowStartCount;
    snowLedger.active = false; // the arrays hold the flakes now
}

void VeRiRazovSlotGameClass::TakeOverSnow() {
    SnowLedger& ledger = snowLedger;
    ledger = SnowLedger{};
    ledger.active = true;
    ledger.flakes.resize(MaxSnowflakes);
    ledger.Start(MaxSnowflakes);
    for (int32_t i = 0; i < MaxSnowflakes; ++i) {
        ledger.flakes[static_cast<size_t>(i)] = {snowflakePositions[i][1], snowflakeVelocities[i][1], 0,
                                                 snowflakeVelocities[i][0]};
        ledger.SetOffset(i, snowflakeVelocities[i][0]);
        ScheduleFall(ledger, i);
    }
}

bool VeRiRazovSlotGameClass::StepUnseenSnow() {
    SnowLedger& ledger = snowLedger;
    const uint64_t step = ++ledger.step;
    ledger.windSum += snowWind;
    // New speeds are drawn in the flakes' order, as a pass over every flake draws them.
    const std::vector<int32_t>& fallen = ledger.TakeFalls(step);
    for (int32_t i : fallen)
        ledger.LeaveOut(i);
    // A flake past the bottom is judged by its new speed, which is always within the limit.
    const bool windChange = ledger.AnyOffset() && (ledger.HighestOffset() + ledger.windSum > SnowMaxSpeedX ||
                                                   ledger.LowestOffset() + ledger.windSum < -SnowMaxSpeedX);
    for (int32_t i : fallen) {
        const int32_t speedX = SnowflakeSpeedX(RandomUInt32());
        const int32_t speedY = SnowflakeSpeedY(RandomUInt32());
        ledger.flakes[static_cast<size_t>(i)] = {SnowOutside, speedY, step, speedX - ledger.windSum};
        ledger.SetOffset(i, speedX - ledger.windSum);
        ScheduleFall(ledger, i);
    }
    return windChange;
}

void VeRiRazovSlotGameClass::WriteBackSnow() {
    SnowLedger& ledger = snowLedger;
    for (int32_t i = 0; i < MaxSnowflakes; ++i) {
        const SnowLedger::Flake& f = ledger.flakes[static_cast<size_t>(i)];
        snowflakePositions[i][1] =
            static_cast<int32_t>(f.row + static_cast<int64_t>(ledger.step - f.from) * f.fall);
        snowflakeVelocities[i][0] = static_cast<int32_t>(f.offset + ledger.windSum);
        snowflakeVelocities[i][1] = f.fall;
    }
    ledger = SnowLedger{};
}

void VeRiRazovSlotGameClass::StopSnow() {
    for (Owned<ZandorSurface>& picture : snowflakePictures)
        picture.reset();
}

void VeRiRazovSlotGameClass::UpdateSnow() {
    const uint32_t now = timeGetTime();
    const float moved = snowStartCount + static_cast<float>(now - snowCountTime) *
                                             (snowTargetCount - snowStartCount) / SnowCountMoveMs;
    snowCount = std::clamp(moved, MinimumSnowCount, MaximumSnowCount);
    // A count held at either end has gone as far as it can: without this a target beyond the end
    // (0 or 1300) is never reached and the count stays there for good.
    const bool held = moved != snowCount;
    if (static_cast<int32_t>(snowTargetCount) == static_cast<int32_t>(snowCount) || held) {
        snowStartCount = snowCount;
        const bool likely = RandomUInt32() % 100 < 75;
        const bool up = snowCount < SnowCountTurn ? likely : !likely;
        snowTargetCount = snowCount + (up ? SnowCountStep : -SnowCountStep);
        snowCountTime = now;
    }

    bool windChange;
    if (!DrawsCanShow()) {
        if (!snowLedger.active) TakeOverSnow();
        windChange = StepUnseenSnow();
    } else {
        if (snowLedger.active) WriteBackSnow();
        windChange = StepEveryFlake();
    }
    if (windChange) snowWind = SnowWind(RandomUInt32());
    if (RandomUInt32() % 60 == 0)
        for (auto& gust : snowGusts)
            gust[0] = SnowGust(RandomUInt32());
}

// Built twice, the second time for processors with AVX2, which moves twice as many flakes an
// instruction.
VERIRAZOV_AVX2_CLONES bool VeRiRazovSlotGameClass::StepEveryFlake() {
    // Every flake moves first, in a pass without draws that the compiler can do several flakes at a time;
    // the few that fell past the bottom then take their new speeds in the flakes' order, so the generator
    // gives each flake the very numbers a flake-by-flake pass would.
    const int32_t wind = snowWind;
    // Each band's gust as a step from the band above it, added where a flake's row is that low or lower.
    int32_t steps[6];
    for (int32_t band = 0; band < 6; ++band)
        steps[band] = snowGusts[band][0] - (band > 0 ? snowGusts[band - 1][0] : 0);
    const int32_t top = steps[0], step1 = steps[1], step2 = steps[2], step3 = steps[3], step4 = steps[4],
                  step5 = steps[5];
    // Plain integer arithmetic and selections without branches, which the compiler turns into vector code.
    int32_t windChange = 0;
    int32_t fell = 0;
    for (int32_t i = 0; i < MaxSnowflakes; ++i) {
        int32_t x = snowflakePositions[i][0];
        const int32_t y = snowflakePositions[i][1];
        const int32_t vx = snowflakeVelocities[i][0] + wind;
        // The gust of the band of the flake's row (y / 100, cut toward zero), by comparisons instead of a
        // look-up; none outside the screen's rows.
        int32_t gust = top + (-(y >= 10000) & step1) + (-(y >= 20000) & step2) + (-(y >= 30000) & step3) +
                       (-(y >= 40000) & step4) + (-(y >= 50000) & step5);
        gust &= -((y > -100) & (y < ScreenHeight * 100));
        x += vx + gust;
        x = x > SnowRight ? SnowOutside : x;
        x = x < SnowOutside ? SnowRight : x;
        const int32_t newY = y + snowflakeVelocities[i][1];
        const int32_t past = newY > SnowBottom;
        snowflakePositions[i][0] = x;
        snowflakePositions[i][1] = newY;
        snowflakeVelocities[i][0] = vx;
        fell |= past;
        // A flake past the bottom is judged by its new speed, which is always within the limit.
        windChange |= (past ^ 1) & ((vx < -SnowMaxSpeedX) | (vx > SnowMaxSpeedX));
    }
    // The few fallen flakes are found a block at a time: a block is first asked as a whole, in a pass
    // the compiler does several flakes at a time, and only a block holding one is gone through.
    constexpr int32_t Block = 64;
    for (int32_t first = 0; fell && first < MaxSnowflakes; first += Block) {
        const int32_t end = std::min(first + Block, MaxSnowflakes);
        int32_t any = 0;
        for (int32_t i = first; i < end; ++i)
            any |= snowflakePositions[i][1] > SnowBottom;
        if (!any) continue;
        for (int32_t i = first; i < end; ++i) {
            if (snowflakePositions[i][1] <= SnowBottom) continue;
            snowflakePositions[i][1] = SnowOutside;
            snowflakeVelocities[i][0] = SnowflakeSpeedX(RandomUInt32());
            snowflakeVelocities[i][1] = SnowflakeSpeedY(RandomUInt32());
        }
    }
    return windChange != 0;
}

void VeRiRazovSlotGameClass::DrawSnow() {
    // A kind whose picture has nothing to show is passed over, and without any the flakes are not gone
    // through at all.
    ZandorSurface* pictures[3] = {};
    if (snowLedger.active && DrawsCanShow()) WriteBackSnow();
    bool any = false;
    for (int32_t kind = 0; kind < 3; ++kind) {
        ZandorSurface* picture = snowflakePictures[kind].get();
        if (picture && picture->Width() > 0 && picture->Height() > 0) pictures[kind] = picture;
        any = any || pictures[kind];
    }
    if (!any) return;
    const int32_t shown = std::clamp(static_cast<int32_t>(snowCount), 0, MaxSnowflakes);
    for (int32_t i = 0; i < shown; ++i) {
        const int32_t kind = snowflakeKinds[i];
        if (kind < 0 || kind >= 3 || !pictures[kind]) continue;
        pictures[kind]->Draw(snowflakePositions[i][0] / 100, snowflakePositions[i][1] / 100);
    }
}

void VeRiRazovSlotGameClass::DrawOverlay() {
    FiveReelSlotGameClass::DrawOverlay();
    const uint32_t now = timeGetTime();
    if (snowOn && now - snowUpdateTime > SnowStepMs) {
        UpdateSnow();
        snowUpdateTime = now;
    }
    if (!IsPayTableShown()) {
        const Point mouse = GetMousePosition();
        const int32_t over = PointInRect(mouse.x, mouse.y, snowButtonRect) ? 1 : 0;
        if (ZandorSurface* button = snowButtonPictures[snowOn ? 1 : 0][over].get())
            button->Draw(snowButtonRect.x, snowButtonRect.y);
    }
    if (snowOn) DrawSnow();
}

// The button takes its clicks even while the pay table hides it.
bool VeRiRazovSlotGameClass::HandleGameMouseDown(int32_t x, int32_t y) {
    if (!PointInRect(x, y, snowButtonRect)) return false;
    if (snowOn)
        StopSnow();
    else
        StartSnow();
    snowOn = snowOn ? 0 : 1;
    PlayButtonSound();
    return true;
}
