#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

union SDL_Event;

// The window's input record, filled by the pump and read directly by the main loop.
struct InputRecord {
    int mouseX = 0;
    int mouseY = 0;
    uint8_t leftHeld = 0;
    uint8_t leftPressed = 0; // cleared at the start of every pump
    uint8_t rightHeld = 0;
    uint8_t rightPressed = 0; // cleared at the start of every pump
    int wheelPosition = 0;
    uint8_t wheelMoved = 0;     // cleared by the main loop once handled
    uint8_t characterTyped = 0; // cleared at the start of every pump
    uint8_t character = 0;
    uint8_t keyStates[256] = {};
    uint8_t windowActive = 0;
};

// 1 while the application is the active one; the window's activation messages set it.
extern uint8_t AppActive;

enum class PlatformEventType {
    MouseMove,
    LeftDown,
    LeftUp,
    RightDown,
    RightUp,
    Wheel,
    KeyDown,
    KeyUp,
    Char,
    Activate,
    Close
};

// One window message in our own terms. value: the wheel direction (+1/-1), the virtual-key code,
// the character byte, or the activation state (1 active, 0 inactive).
struct PlatformEvent {
    PlatformEventType type = PlatformEventType::MouseMove;
    int x = 0;
    int y = 0;
    int value = 0;
};

InputRecord& GetInputRecord();
// Back to the state at start-up, and drops every queued event.
void ResetInput();

// Queues a message for a later pump (the headless backend is driven only this way).
void PostPlatformEvent(const PlatformEvent& event);
size_t PendingPlatformEvents();

// One pump: clears the per-pump fields, returns false when the window no longer exists, else
// handles at most one message.
bool PumpMessages();

// Records one message into the input record, as the window procedure does.
void ApplyPlatformEvent(InputRecord& input, const PlatformEvent& event);

// The Windows virtual-key code for an SDL key, 0 for keys the game does not know.
int MapSdlKeyToVirtualKey(int sdlKeycode);
// Turns one SDL event into the messages Windows would have queued for it (none for unknown ones).
void TranslateSdlEvent(const SDL_Event& event, std::vector<PlatformEvent>& out);
