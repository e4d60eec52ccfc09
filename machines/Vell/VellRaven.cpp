// The Raven bonus: three picked windows, then reveals of nine windows showing only the picked symbols,
// each symbol seen three or more times paying from the chart; from the third reveal on the raven lands
// on a window after every reveal and ends the bonus when it lands on a picked one.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "machines/Vell/Vell.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Vell;

namespace {
constexpr uint32_t ShutterStepMs = 83; // more than this between steps of a picked or closing shutter
constexpr uint32_t OpeningStepMs = 84; // one frame per this while opening or closing in a reveal
constexpr uint32_t OpenPauseMs = 1000; // all windows open before they close for the first reveal
constexpr uint32_t HighlightStepMs = 1200;
constexpr uint32_t CountStepMs = 100;
constexpr uint32_t AfterCountMs = 3500;
constexpr uint32_t RavenFrameMs = 51;
constexpr uint32_t ToWindowMs = 700;
constexpr uint32_t ToHomeMs = 1400;
constexpr int32_t CryCloseFrame = 15;
constexpr int32_t TextCentred = 1 | 2;

uint32_t OpeningDelay() {
    // Gives 100, 350 or 600 ms.
    return RandomUInt32() % 3 * 250 + 100;
}
} // namespace

Point VellSlotGameClass::WindowAnchor(int32_t window) {
    // Windows are numbered row by row, three to a row: window 5 is column 2, row 1; the anchor is
    // the shutter corner less the perch offset.
    return {ShutterX[window % 3] - RavenPerchOffset.x, ShutterY[window / 3] - RavenPerchOffset.y};
}

void VellSlotGameClass::PlayOpenShutters() {
    // One of five shutter samples at random.
    PlayOnceIfAudible(openShutterSamples[RandomUInt32() % 5], EffectsVolumePercent());
}

void VellSlotGameClass::PlayWingFlap() {
    // One of five wing flap samples at random.
    PlayOnceIfAudible(wingFlapSamples[RandomUInt32() % 5], EffectsVolumePercent());
}

void VellSlotGameClass::StartRavenBonus() {
    const uint32_t now = timeGetTime();
    spinState = RavenInstructions;
    leverStepTime = now;
    countUpStepTime = now;
    bonusWin = 0;
    ravenAwardToCount = 0;
    std::copy(std::begin(RavenSymbols), std::end(RavenSymbols), windowSymbol);
    // Windows get RavenSymbols in order, then ShuffleSwaps random swaps; a swap may draw the same
    // window twice and change nothing.
    for (int32_t swap = 0; swap < ShuffleSwaps; ++swap) {
        const uint32_t a = RandomUInt32() % WindowCount;
        const uint32_t b = RandomUInt32() % WindowCount;
        std::swap(windowSymbol[a], windowSymbol[b]);
    }
    std::fill(std::begin(shutterFrame), std::end(shutterFrame), 0);
    std::fill(std::begin(shutterTime), std::end(shutterTime), now);
    // -1 marks an empty pick slot; the highlight in DrawRavenBonus skips it.
    std::fill(std::begin(pickedSymbols), std::end(pickedSymbols), -1);
    std::fill(std::begin(pickedWindows), std::end(pickedWindows), -1);
    picksMade = 0;
    pickedWindow = -1;
    hoverWindow = -1;
    revealsDone = 0;
    openingWindow = 0;
    std::fill(std::begin(windowRevealed), std::end(windowRevealed), 0);
    openingDelayStart = now;
    openingDelay = OpeningDelay();
    std::fill(std::begin(matchCount), std::end(matchCount), 0);
    highlightGroup = 0;
    highlightTime = now;
    lenoreFadeIn = 1;
    lenoreFadeStart = now;
    // The raven stays hidden until Continue starts its fly-in.
    ravenFlightState = RavenHidden;
    ravenFrame = 0;
    ravenFrameTime = now;
    ravenWindow = 0;
    ravenX = RavenHomeX;
    ravenY = RavenHomeY;
    if (bonusMusic) {
        bonusMusic->Load(RavenMusicFile);
        bonusMusic->SetRelayPoint(RavenMusicRelayMs);
        if (MusicVolumePercent() > 0) bonusMusic->Play(MusicVolumePercent());
    }
}

int32_t VellSlotGameClass::ClosedWindowAt(int32_t x, int32_t y) const {
    // Only a closed shutter, frame 0, takes a click or hover; the first window in index order
    // containing the point wins, -1 if none.
    for (int32_t window = 0; window < WindowCount; ++window)
        if (shutterFrame[window] == 0 &&
            PointInRect(x, y, WindowLeft[window % 3], WindowTop[window / 3], WindowWidth, WindowHeight))
            return window;
    return -1;
}

void VellSlotGameClass::ScoreRavenReveal() {
    // Only symbols seen three or more times pay, from table column n - 3 of the clamped level,
    // times the line bet: picks showing 4, 3 and 2 times pay columns 1 and 0, the third nothing.
    // matchCount is set only for paying picks, so the caller zeroes it first.
    ravenAwardToCount = 0;
    const int32_t level = std::clamp(ravenLevel, 0, 2);
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t n = static_cast<int32_t>(
            std::count(std::begin(windowSymbol), std::end(windowSymbol), pickedSymbols[k]));
        if (n < 3) continue;
        matchCount[k] = n;
        ravenAwardToCount += RavenAwardTable[level][n - 3] * betPerLine;
    }
}

void VellSlotGameClass::StartReveal() {
    spinState = RavenCloseAll;
    leverStepTime = timeGetTime();
}

bool VellSlotGameClass::CloseShuttersStep() {
    // True only when every shutter is already closed, so a run that closes the last one needs one
    // more call before it reports done.
    if (std::all_of(std::begin(shutterFrame), std::end(shutterFrame), [](int32_t f) { return f == 0; }))
        return true;
    // The close sound plays as the last window steps down from frame 2.
    if (shutterFrame[WindowCount - 1] == 2) PlayOnceIfAudible(closeAllSample, EffectsVolumePercent());
    for (int32_t& frame : shutterFrame)
        if (frame > 0) --frame;
    return false;
}

void VellSlotGameClass::SendRaven() {
    ravenFrame = 0;
    ravenFrameTime = timeGetTime();
    // From home the raven heads for a window chosen at frame 6; otherwise it leaves the window it
    // perches on, starting from that window's anchor.
    if (ravenFlightState == RavenHome) {
        ravenFlightState = RavenToWindow;
    } else {
        const Point anchor = WindowAnchor(ravenWindow);
        ravenX = static_cast<float>(anchor.x);
        ravenY = static_cast<float>(anchor.y);
        ravenFlightState = RavenLeaving;
    }
}

void VellSlotGameClass::UpdateRavenFlight() {
    const uint32_t now = timeGetTime();
    auto moveTo = [&](float x, float y, uint32_t ms) {
        ravenFromX = ravenX;
        ravenFromY = ravenY;
        ravenToX = x;
        ravenToY = y;
        ravenMoveStart = now;
        ravenMoveMs = ms;
    };
    // The bird moves every frame while it flies.
    if (ravenFlightState == RavenToWindow || ravenFlightState == RavenFlying) {
        // t runs from 0 to 1 over ravenMoveMs; a zero duration jumps straight to the target.
        const float t =
            ravenMoveMs
                ? std::min(static_cast<float>(now - ravenMoveStart) / static_cast<float>(ravenMoveMs), 1.0f)
                : 1.0f;
        // Heading for a window, the bird moves only once frame 6 has set its path.
        if (ravenFlightState == RavenFlying || ravenFrame >= 6) {
            ravenX = ravenFromX + t * (ravenToX - ravenFromX);
            ravenY = ravenFromY + t * (ravenToY - ravenFromY);
        }
    }
    // Reaching home in flight, by rounded position, hands back to RavenLeaving, which keeps
    // counting frames from where flight left them.
    if (ravenFlightState == RavenFlying && std::lround(ravenX) == std::lround(ravenToX) &&
        std::lround(ravenY) == std::lround(ravenToY)) {
        ravenFlightState = RavenLeaving;
    }
    // Frames and sounds advance one step per RavenFrameMs, 51 ms.
    if (now - ravenFrameTime < RavenFrameMs) return;
    ravenFrameTime = now;
    switch (ravenFlightState) {
    case RavenToWindow: {
        ++ravenFrame;
        if (ravenFrame == 6) {
            // Frame 6 picks any of the windows at random, picked or not, and starts a 700 ms move.
            ravenWindow = static_cast<int32_t>(RandomUInt32() % WindowCount);
            const Point anchor = WindowAnchor(ravenWindow);
            moveTo(static_cast<float>(anchor.x), static_cast<float>(anchor.y), ToWindowMs);
        }
        if (ravenFrame == 15) PlayWingFlap();
        // At frame 20, 14 frames or 714 ms after the move began, the bird is placed exactly on the
        // target.
        if (ravenFrame == 20) {
            ravenX = ravenToX;
            ravenY = ravenToY;
        }
        if (ravenFrame > 30) {
            // After frame 30 the bird perches, holding frame 30.
            ravenFlightState = RavenPerched;
            ravenFrame = 30;
        }
        break;
    }
    case RavenFlyIn:
        ++ravenFrame;
        if (ravenFrame == 11) PlayWingFlap();
        // The fly-in ends on its last frame with the bird at home.
        if (ravenFrame > RavenInFrames - 1) {
            ravenX = RavenHomeX;
            ravenY = RavenHomeY;
            ravenFlightState = RavenHome;
        }
        break;
    case RavenCrying:
        // The cry holds its last frame.
        if (ravenFrame < RavenCryFrames - 1) ++ravenFrame;
        break;
    case RavenLeaving:
        ++ravenFrame;
        // Frame 6 starts the 1400 ms flight home, frame 20 places the bird at home, and after
        // frame 30 it sets out for a new window from frame 0, so one SendRaven from a perch lands
        // it on another window.
        if (ravenFrame == 6) {
            ravenFlightState = RavenFlying;
            moveTo(RavenHomeX, RavenHomeY, ToHomeMs);
        } else if (ravenFrame == 20) {
            ravenX = RavenHomeX;
            ravenY = RavenHomeY;
        } else if (ravenFrame > 30) {
            ravenFlightState = RavenToWindow;
            ravenFrame = 0;
        }
        break;
    case RavenFlying:
        ++ravenFrame;
        // Flight frames loop from 20 back to 7.
        if (ravenFrame > 20) ravenFrame = 7;
        if (ravenFrame == 15) PlayWingFlap();
        break;
    default:
        break;
    }
}

void VellSlotGameClass::UpdateRavenCount(uint32_t now) {
    // Every 1200 ms the highlight moves to the next group with at least three matches, or to -1
    // when none has; from -1 the next group is 0.
    if (now - highlightTime > HighlightStepMs) {
        highlightTime = now;
        if (std::none_of(std::begin(matchCount), std::end(matchCount), [](int32_t n) { return n >= 3; })) {
            highlightGroup = -1;
        } else {
            int32_t next = highlightGroup;
            // Ends, since at least one group has three or more.
            do
                next = (next + 1 + 3) % 3;
            while (matchCount[next] < 3);
            highlightGroup = next;
        }
    }
    // One step per more than CountStepMs; both clocks restart with it.
    if (now - leverStepTime > CountStepMs && ravenAwardToCount > 0) {
        CountStep(ravenAwardToCount);
        countUpStepTime = now;
        leverStepTime = now;
    }
    if (ravenAwardToCount > 0) return;
    if (bonusCounter) bonusCounter->Stop();
    // The next stage waits AfterCountMs after the last counted step.
    if (now - countUpStepTime <= AfterCountMs) return;
    ++revealsDone;
    leverStepTime = now;
    // revealsDone reaches 3 after the third count, so from then on the raven flies after each
    // reveal; before that a new reveal starts.
    if (revealsDone > 2) {
        SendRaven();
        spinState = RavenFlight;
    } else {
        spinState = RavenCloseAll;
    }
}

void VellSlotGameClass::CountStep(int32_t& pending) {
    // The step shrinks with the amount: 523 moves 50, 45 moves 5, 3 moves 1, never more than is
    // pending.
    const int32_t step = pending >= 500 ? 50 : pending >= 50 ? 10 : pending >= 20 ? 5 : 1;
    const int32_t moved = std::min(step, pending);
    pending -= moved;
    bonusWin += moved;
}

void VellSlotGameClass::UpdateRavenBonus() {
    const uint32_t now = timeGetTime();
    if (bonusMusic) bonusMusic->Update();
    if (bonusCounter) bonusCounter->Update();
    // Outside the cry, Lenore's fade flips direction every 25.5 s, when elapsed over 100 reaches
    // 255.
    if (spinState != RavenCry && spinState != RavenFinished && (now - lenoreFadeStart) / 100 >= 255) {
        lenoreFadeIn = !lenoreFadeIn;
        lenoreFadeStart = now;
    }
    UpdateRavenFlight();
    switch (spinState) {
    case RavenPick: {
        const Point mouse = GetMousePosition();
        const int32_t window = ClosedWindowAt(mouse.x, mouse.y);
        // The hover sound plays when the mouse enters a closed window other than the last one
        // hovered; hoverWindow is not cleared when the mouse leaves.
        if (window >= 0 && window != hoverWindow) {
            PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
            hoverWindow = window;
        }
        break;
    }
    case RavenPickOpening:
        // The picked shutter opens one frame per more than ShutterStepMs.
        if (pickedWindow < 0 || now - shutterTime[pickedWindow] <= ShutterStepMs) break;
        shutterTime[pickedWindow] = now;
        if (++shutterFrame[pickedWindow] < ShutterOpenFrame) break;
        ++picksMade;
        // After the third pick every shutter opens, each timed from now.
        if (picksMade < 3) {
            spinState = RavenPick;
            pickedWindow = -1;
        } else {
            PlayOpenShutters();
            std::fill(std::begin(shutterTime), std::end(shutterTime), now);
            spinState = RavenOpenAll;
        }
        break;
    case RavenOpenAll: {
        bool allOpen = true;
        for (int32_t window = 0; window < WindowCount; ++window) {
            // Windows already open, such as the picked ones, are left as they are.
            if (shutterFrame[window] < ShutterOpenFrame && now - shutterTime[window] >= OpeningStepMs) {
                ++shutterFrame[window];
                shutterTime[window] = now;
            }
            allOpen = allOpen && shutterFrame[window] >= ShutterOpenFrame;
        }
        if (allOpen) {
            spinState = RavenPause;
            leverStepTime = now;
        }
        break;
    }
    case RavenPause:
        if (now - leverStepTime > OpenPauseMs) StartReveal();
        break;
    case RavenCloseAll:
        // All shutters close together, one frame per step.
        if (now - leverStepTime <= ShutterStepMs) break;
        leverStepTime = now;
        if (CloseShuttersStep()) {
            std::fill(std::begin(windowRevealed), std::end(windowRevealed), 0);
            openingWindow = static_cast<int32_t>(RandomUInt32() % WindowCount);
            openingDelayStart = now;
            openingDelay = OpeningDelay();
            spinState = RavenRevealPause;
        }
        break;
    case RavenRevealPause:
        if (now - openingDelayStart <= openingDelay) break;
        PlayOpenShutters();
        // Picks an unrevealed window at random; one remains, since this state is entered only
        // while some window is unrevealed.
        do
            openingWindow = static_cast<int32_t>(RandomUInt32() % WindowCount);
        while (windowRevealed[openingWindow]);
        // The window shows one of the three picked symbols at random, so a reveal holds only
        // picked symbols.
        windowSymbol[openingWindow] = pickedSymbols[RandomUInt32() % 3];
        shutterTime[openingWindow] = now;
        spinState = RavenRevealOpening;
        break;
    case RavenRevealOpening:
        if (now - shutterTime[openingWindow] < OpeningStepMs) break;
        shutterTime[openingWindow] = now;
        if (++shutterFrame[openingWindow] < ShutterOpenFrame) break;
        windowRevealed[openingWindow] = 1;
        // After every window has opened the reveal is scored and counted; otherwise the next
        // window opens after a new delay.
        if (std::all_of(std::begin(windowRevealed), std::end(windowRevealed),
                        [](uint8_t r) { return r != 0; })) {
            if (bonusCounter && EffectsVolumePercent() > 0) bonusCounter->Play(EffectsVolumePercent());
            std::fill(std::begin(matchCount), std::end(matchCount), 0);
            highlightGroup = -1;
            ScoreRavenReveal();
            leverStepTime = now;
            countUpStepTime = now;
            spinState = RavenCount;
        } else {
            openingDelayStart = now;
            openingDelay = OpeningDelay();
            spinState = RavenRevealPause;
        }
        break;
    case RavenCount:
        UpdateRavenCount(now);
        break;
    case RavenFlight:
        if (ravenFlightState != RavenPerched) break;
        // The raven ends the bonus only on a window the player picked; anywhere else a new reveal
        // starts.
        if (std::find(std::begin(pickedWindows), std::end(pickedWindows), ravenWindow) !=
            std::end(pickedWindows)) {
            PlayOnceIfAudible(nevermoreSample, EffectsVolumePercent());
            ravenFlightState = RavenCrying;
            ravenFrame = 0;
            ravenFrameTime = now;
            lenoreFadeStart = now;
            leverStepTime = now;
            spinState = RavenCry;
        } else {
            StartReveal();
        }
        break;
    case RavenCry: {
        bool closed =
            std::all_of(std::begin(shutterFrame), std::end(shutterFrame), [](int32_t f) { return f == 0; });
        // Shutters start closing once the cry reaches CryCloseFrame, one step per OpeningStepMs.
        if (ravenFrame >= CryCloseFrame && !closed && now - leverStepTime >= OpeningStepMs) {
            leverStepTime = now;
            closed = CloseShuttersStep();
        }
        // Finishing needs both the last cry frame and every shutter closed.
        if (ravenFrame >= RavenCryFrames - 1 && closed) spinState = RavenFinished;
        break;
    }
    default:
        break;
    }
}

bool VellSlotGameClass::HandleRavenClick(int32_t x, int32_t y) {
    switch (spinState) {
    case RavenInstructions: {
        if (!PointInPicture(x, y, ravenContinue, RavenContinuePos, MissingButtonArea)) return false;
        ravenFlightState = RavenFlyIn;
        ravenFrame = 0;
        ravenFrameTime = timeGetTime();
        PlayOnceIfAudible(squawkSample, EffectsVolumePercent());
        spinState = RavenPick;
        return true;
    }
    case RavenPick: {
        const int32_t window = ClosedWindowAt(x, y);
        // Only a closed window and fewer than three picks; clicks while a shutter opens reach the
        // default case and are ignored.
        if (window < 0 || picksMade >= 3) return false;
        PlayOpenShutters();
        pickedWindow = window;
        // The pick keeps the symbol the window shows now, from the shuffled layout.
        pickedSymbols[picksMade] = windowSymbol[window];
        pickedWindows[picksMade] = window;
        shutterTime[window] = timeGetTime();
        spinState = RavenPickOpening;
        return true;
    }
    case RavenCount:
        // The rest of the award at once; the pause after it still runs from the last counted step.
        bonusWin += ravenAwardToCount;
        ravenAwardToCount = 0;
        return true;
    case RavenFinished:
        FinishBonus();
        return true;
    default:
        return false;
    }
}

void VellSlotGameClass::DrawLenore(uint32_t now) {
    if (spinState == RavenCry || spinState == RavenFinished) {
        // The skeleton fades in over 1020 ms: elapsed over 4, capped at 255.
        if (lenoreSkeleton)
            lenoreSkeleton->DrawBlended(
                LenorePos.x, LenorePos.y,
                static_cast<int32_t>(std::min<uint32_t>((now - lenoreFadeStart) / 4, 255)));
        return;
    }
    // Otherwise the faded picture fades in or out over 25.5 s, matching the flip in
    // UpdateRavenBonus.
    const int32_t a = static_cast<int32_t>(std::min<uint32_t>((now - lenoreFadeStart) / 100, 255));
    if (lenoreFaded) lenoreFaded->DrawBlended(LenorePos.x, LenorePos.y, lenoreFadeIn ? a : 255 - a);
}

void VellSlotGameClass::DrawRaven() {
    auto draw = [](const Owned<ZandorSurface>& picture, int32_t x, int32_t y) {
        if (picture) picture->Draw(x, y);
    };
    // A hidden raven matches no case and is not drawn.
    switch (ravenFlightState) {
    case RavenHome:
        draw(ravenIn[RavenInFrames - 1], 0, 0);
        break;
    case RavenFlyIn:
        draw(ravenIn[std::clamp(ravenFrame, 0, RavenInFrames - 1)], 0, 0);
        break;
    case RavenCrying:
        draw(ravenCry[std::clamp(ravenFrame, 0, RavenCryFrames - 1)],
             ShutterX[ravenWindow % 3] - RavenCryOffset.x, ShutterY[ravenWindow / 3] - RavenCryOffset.y);
        break;
    case RavenPerched: {
        const Point anchor = WindowAnchor(ravenWindow);
        draw(ravenDown[RavenDownFrames - 1], anchor.x, anchor.y);
        break;
    }
    case RavenToWindow:
    case RavenLeaving:
    case RavenFlying:
        draw(ravenDown[std::clamp(ravenFrame, 0, RavenDownFrames - 1)], static_cast<int32_t>(ravenX),
             static_cast<int32_t>(ravenY));
        break;
    default:
        break;
    }
}

void VellSlotGameClass::DrawRavenBonus() {
    const uint32_t now = timeGetTime();
    if (ravenBackground) ravenBackground->Draw(0, 0);
    DrawLenore(now);
    for (int32_t window = 0; window < WindowCount; ++window) {
        const int32_t column = window % 3;
        const int32_t row = window / 3;
        // Symbols lie under the shutters, which cover them until opened; shutter frames are
        // clamped to 0..6.
        if (ZandorSurface* picture = SymbolPicture(windowSymbol[window]))
            picture->Draw(WindowSymbolX[column], WindowSymbolY[row]);
        if (ZandorSurface* shutter = shutterPictures[std::clamp(shutterFrame[window], 0, 6)])
            shutter->Draw(ShutterX[column], ShutterY[row]);
    }
    auto highlight = [this](int32_t window) {
        if (window >= 0 && window < WindowCount && windowHighlight)
            windowHighlight->Draw(HighlightX[window % 3], HighlightY[window / 3]);
    };
    // The hover highlight shows only while picking and only over a closed shutter; picked windows
    // stay highlighted.
    if (spinState == RavenPick && hoverWindow >= 0 && shutterFrame[hoverWindow] == 0) highlight(hoverWindow);
    for (int32_t window : pickedWindows)
        highlight(window);
    const int32_t level = std::clamp(ravenLevel, 0, 2);
    if (charts[level]) charts[level]->Draw(ChartPos.x, ChartPos.y);
    if (spinState == RavenCount && highlightGroup >= 0 && highlightGroup < 3) {
        const int32_t symbol = pickedSymbols[highlightGroup];
        for (int32_t window = 0; window < WindowCount; ++window)
            if (windowSymbol[window] == symbol && pitHighlight)
                pitHighlight->Draw(WindowSymbolX[window % 3] - 13, WindowSymbolY[window / 3] - 13);
        // The match picture for the group's count, clamped 3 to WindowCount, overlays the chart.
        const int32_t count = std::clamp(matchCount[highlightGroup], 3, WindowCount);
        if (ZandorSurface* match = matchPictures[level][count - 3]) match->Draw(ChartPos.x, ChartPos.y);
    }
    // While the instructions show, the raven is not drawn and Continue appears only under the
    // mouse.
    if (spinState == RavenInstructions) {
        if (ravenInstructions) ravenInstructions->Draw(InstructionsPos.x, InstructionsPos.y);
        const Point mouse = GetMousePosition();
        if (ravenContinue && PointInRect(mouse.x, mouse.y, RavenContinuePos.x, RavenContinuePos.y,
                                         ravenContinue->Width(), ravenContinue->Height()))
            ravenContinue->Draw(RavenContinuePos.x, RavenContinuePos.y);
    } else {
        DrawRaven();
    }
    if (spinState == RavenFinished && congratulations)
        congratulations->Draw(CongratulationsPos.x, CongratulationsPos.y);
    char text[kFormatBufferSize];
    if (digitFont)
        digitFont->DrawText(RavenWinPos.x, RavenWinPos.y, FormatNumber(text, bonusWin, false), TextCentred);
}
