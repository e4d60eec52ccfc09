#pragma once
#include <cstdint>

#include "engine/SlotTypes.h"

// How the reels move during a spin: the scroll, the delay before the next reel may take its stop, the
// bounce of the stopping reel and the slowing scroll of reels that ease. The reels' strip positions
// and stop targets stay with the machine, which reads them; the bodies here step them on.
struct ReelMotion {
    // One symbol is 104 pixels high; the plain scroll moves half a symbol a tick.
    static constexpr int32_t SymbolHeight = 104;
    static constexpr int32_t ScrollStep = 52;

    int32_t scrollOffset = 0;
    int32_t stopNotArmed[ReelCount] = {};
    int32_t nextReelToStop = 0; // the reel stopping now; the one just stopped while its sound plays
    int32_t reelStepsScrolled = 0;
    int32_t reelArmDelay = 0; // ms before the next reel may take its stop
    uint32_t reelArmDelayStart = 0;
    uint32_t reelScrollTime = 0;
    int32_t reelBouncing = 0;
    int32_t bounceFinished = 0;
    int32_t bouncePhase = 0;
    int32_t bounceOffset = 0;
    uint32_t bounceTickTime = 0;
    uint32_t scrollEaseStartTime = 0; // the timed scroll of reels that slow down
    uint8_t scrollEasing = 0;

    // The way a reel's positions move at each whole step: down brings the position before the top one
    // in, up the one after it.
    enum Direction : int32_t { Down = -1, Up = 1 };
    // One whole step of a reel's four positions (bottom, middle, top, above the window).
    static void StepPositions(int32_t (&positions)[4], int32_t direction);

    // True while the stopping reel bounces and has not finished.
    bool Bouncing() const { return reelBouncing && !bounceFinished; }
    // True once the delay before the next reel may take its stop has passed.
    bool ArmDelayPassed(uint32_t now) const;
    // One 20-ms tick of the plain scroll, when it is due.
    void Scroll(uint32_t now, int32_t (&positions)[ReelCount][4]);
    // One tick of the scroll that speeds up its ticks and shrinks its steps over the first second
    // while easing.
    void ScrollTimed(uint32_t now, int32_t (&positions)[ReelCount][4]);
    // One 68-ms step of the stopping reel's bounce: four offsets, then finished.
    void Bounce(uint32_t now);
    // The stopping reel starts its bounce.
    void StartBounce(uint32_t now);

  private:
    // The end of a scroll tick: once a whole symbol has passed, every reel from the first one still
    // scrolling moves down by one symbol.
    void FinishScrollTick(uint32_t now, int32_t (&positions)[ReelCount][4]);
};
