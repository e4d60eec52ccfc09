#pragma once
#include <cstdint>
#include <functional>

class GameManager;

struct GameRunOptions {
    // No window: the headless display, for running the whole program inside a test.
    bool headless = false;
    // Stop after this many passes of the main loop; 0 runs until the window closes or the player quits.
    uint32_t frameLimit = 0;
    // Called after every pass, for a test to look at the running game.
    std::function<void(GameManager&)> afterPass;
    // A frame that repeats the one before is not composed again (the game always runs so; a test may
    // compare with the frames composed every time).
    bool stillFramesKept = true;
};

// What the main loop keeps from one pass to the next.
struct MainLoopState {
    uint8_t previousLeftHeld = 0;
    uint8_t previousRightHeld = 0;
    uint8_t previousKeys[256] = {};
    int lastWheelPosition = 0;
};

// Turns the input record into the pass's events for the game manager.
void DispatchPassInput(GameManager& manager, MainLoopState& state);
// One pass after the pump: input while the application and its window are active, the frame, the
// present while active or windowed, the sound fades while active.
void RunMainLoopPass(GameManager& manager, MainLoopState& state);

// The whole program: start-up, the main loop and shutdown. Returns the exit code.
int RunGame(const GameRunOptions& options);
