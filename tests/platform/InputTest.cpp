/*
 * Tests how input reaches the game's input record. ScriptedInput queues platform events; each
 * PumpMessages call first clears the per-pass flags of the record from GetInputRecord, then
 * applies one queued event, so a test can step through passes and check the record after each. The
 * SdlTranslation tests call TranslateSdlEvent directly, turning one SDL event into zero or more
 * platform events, and one of them applies the result to a local record with ApplyPlatformEvent.
 * Each Input test builds a HeadlessPlatform before it scripts or pumps anything.
 */
#include <SDL.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/Display.h"
#include "platform/Input.h"
#include "tests/support/TestPlatform.h"

namespace {

// Down and up are queued together, but the first pass applies only the down, so held is still 1;
// the second pass clears pressed and applies the up.
TEST(Input, QuickClickIsSeenOnTwoPasses) {
    HeadlessPlatform platform;
    InputRecord& in = GetInputRecord();
    ScriptedInput::LeftDown();
    ScriptedInput::LeftUp();

    ASSERT_TRUE(PumpMessages());
    EXPECT_EQ(in.leftPressed, 1);
    EXPECT_EQ(in.leftHeld, 1);

    ASSERT_TRUE(PumpMessages());
    EXPECT_EQ(in.leftPressed, 0); // cleared at the start of the pump
    EXPECT_EQ(in.leftHeld, 0);
}

// TypeKey queues the key down and its character as two events, so keyStates is set on the first
// pass, characterTyped only on the second, and the key reads as released by the third.
TEST(Input, KeyDownAndItsCharacterArriveOnSeparatePasses) {
    HeadlessPlatform platform;
    InputRecord& in = GetInputRecord();
    ScriptedInput::TypeKey('A', 'a');

    ASSERT_TRUE(PumpMessages());
    EXPECT_EQ(in.keyStates['A'], 1);
    EXPECT_EQ(in.characterTyped, 0);

    ASSERT_TRUE(PumpMessages());
    EXPECT_EQ(in.characterTyped, 1);
    EXPECT_EQ(in.character, 'a');
    EXPECT_EQ(in.keyStates['A'], 1);

    ASSERT_TRUE(PumpMessages());
    EXPECT_EQ(in.characterTyped, 0);
    EXPECT_EQ(in.character, 'a'); // only the flag is per pump
    EXPECT_EQ(in.keyStates['A'], 0);
}

// Each notch is its own event, so +2 and -3 queue 5 events; PumpAll applies them all and returns
// that count, and the position sums to -1.
TEST(Input, WheelNotchesAccumulateAndSetMoved) {
    HeadlessPlatform platform;
    InputRecord& in = GetInputRecord();
    ScriptedInput::Wheel(2);
    ScriptedInput::Wheel(-3);
    EXPECT_EQ(ScriptedInput::PumpAll(), 5);
    EXPECT_EQ(in.wheelPosition, -1);
    EXPECT_EQ(in.wheelMoved, 1); // only the main loop clears it
    PumpMessages();
    EXPECT_EQ(in.wheelMoved, 1);
}

// Three events are queued and one pass takes one, leaving 2 pending; the mouse position lasts
// across passes while pressed and typed flags last only one.
TEST(Input, PumpHandlesOneMessagePerPassAndKeepsLastingFields) {
    HeadlessPlatform platform;
    InputRecord& in = GetInputRecord();
    ScriptedInput::Move(120, 340);
    ScriptedInput::RightDown();
    ScriptedInput::Char('x');

    PumpMessages();
    EXPECT_EQ(in.mouseX, 120);
    EXPECT_EQ(in.mouseY, 340);
    EXPECT_EQ(in.rightPressed, 0);
    EXPECT_EQ(PendingPlatformEvents(), 2u);

    PumpMessages();
    EXPECT_EQ(in.rightPressed, 1);
    EXPECT_EQ(in.rightHeld, 1);
    EXPECT_EQ(in.characterTyped, 0);

    PumpMessages();
    EXPECT_EQ(in.rightPressed, 0);
    EXPECT_EQ(in.rightHeld, 1);
    EXPECT_EQ(in.characterTyped, 1);
    EXPECT_EQ(in.mouseX, 120); // never cleared
}

// Losing activation clears both the record's flag and the global AppActive.
TEST(Input, ActivationAndClose) {
    HeadlessPlatform platform;
    InputRecord& in = GetInputRecord();
    EXPECT_EQ(in.windowActive, 1);
    ScriptedInput::Activate(false);
    PumpMessages();
    EXPECT_EQ(in.windowActive, 0);
    EXPECT_EQ(AppActive, 0);
    ScriptedInput::Activate(true);
    PumpMessages();
    EXPECT_EQ(AppActive, 1);

    ScriptedInput::Close();
    // The pass that applies the close still returns true; only the following pass reports that the
    // loop should end.
    EXPECT_TRUE(PumpMessages()); // the pass that handles the close
    EXPECT_EQ(in.windowActive, 0);
    EXPECT_FALSE(PumpMessages());
    EXPECT_TRUE(Display::HasScreen()); // drawing may go on until shutdown
}

// Positions are held to 0..799 and 0..599: -5 becomes 0 and 900 becomes 599.
TEST(Input, MousePositionStaysInsideThePicture) {
    HeadlessPlatform platform;
    ScriptedInput::Move(-5, 900);
    PumpMessages();
    EXPECT_EQ(GetInputRecord().mouseX, 0);
    EXPECT_EQ(GetInputRecord().mouseY, 599);
}

// Only the type and keysym.sym are set; the rest stays zeroed.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

// Letters and digits map to their upper-case character codes, control keys to their control codes,
// keypad enter shares 13 with return, and a key with no mapping gives 0.
TEST(SdlTranslation, KeysMapToVirtualKeyCodes) {
    struct Case {
        SDL_Keycode key;
        int vk;
    } cases[] = {
        {SDLK_a, 0x41},      {SDLK_z, 0x5A},      {SDLK_0, 0x30},      {SDLK_9, 0x39},
        {SDLK_F1, 0x70},     {SDLK_F12, 0x7B},    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},
        {SDLK_RETURN, 13},   {SDLK_ESCAPE, 27},   {SDLK_SPACE, 32},    {SDLK_PAGEUP, 33},
        {SDLK_PAGEDOWN, 34}, {SDLK_END, 35},      {SDLK_HOME, 36},     {SDLK_LEFT, 37},
        {SDLK_UP, 38},       {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},     {SDLK_DELETE, 46},
        {SDLK_KP_ENTER, 13}, {SDLK_LSHIFT, 0x10}, {SDLK_KP_5, 0x65},   {SDLK_APPLICATION, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapSdlKeyToVirtualKey(c.key), c.vk) << SDL_GetKeyName(c.key);
}

// Each control key gives a KeyDown followed by a Char of the same value, since no text input event
// carries these characters.
TEST(SdlTranslation, ControlKeysTypeTheirCharacterAfterTheKeyDown) {
    for (SDL_Keycode key : {SDLK_BACKSPACE, SDLK_TAB, SDLK_RETURN, SDLK_ESCAPE}) {
        std::vector<PlatformEvent> out;
        TranslateSdlEvent(KeyEvent(SDL_KEYDOWN, key), out);
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].type, PlatformEventType::KeyDown);
        EXPECT_EQ(out[1].type, PlatformEventType::Char);
        EXPECT_EQ(out[1].value, out[0].value);
    }
    std::vector<PlatformEvent> out;
    TranslateSdlEvent(KeyEvent(SDL_KEYUP, SDLK_RETURN), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, PlatformEventType::KeyUp);
    out.clear();
    TranslateSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_APPLICATION), out); // unknown: ignored
    EXPECT_TRUE(out.empty());
}

// Only characters up to 0xFF become Char events: C3 AB decodes to 0xEB; the three-byte euro and
// four-byte emoji are dropped while the following 'x' survives; a lone lead byte gives nothing.
TEST(SdlTranslation, TextInputPassesLatin1BytesOnly) {
    struct Case {
        const char* utf8;
        std::vector<int> bytes;
    } cases[] = {
        {"a", {'a'}},
        {"Zo\xC3\xAB", {'Z', 'o', 0xEB}}, // e with diaeresis is Latin-1
        {"\xE2\x82\xAC", {}},             // the euro sign is not
        {"\xF0\x9F\x98\x80x", {'x'}},     // nor is an emoji
        {"\xC3", {}},                     // a cut sequence gives nothing
    };
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, c.utf8, sizeof e.text.text);
        std::vector<PlatformEvent> out;
        TranslateSdlEvent(e, out);
        std::vector<int> got;
        for (const PlatformEvent& p : out) {
            EXPECT_EQ(p.type, PlatformEventType::Char);
            got.push_back(p.value);
        }
        EXPECT_EQ(got, c.bytes) << c.utf8;
    }
}

// The 800 x 600 picture is scaled by 1.6 to 1280 x 960, leaving 32 rows of bars above; window
// (640, 512) maps to (640 / 1.6, (512 - 32) / 1.6) = (400, 300).
TEST(SdlTranslation, MousePositionsAreMappedIntoTheLetterboxedPicture) {
    // A window on the dummy driver has no renderer to map them, so the translation does.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_TRUE(Display::Create(true, false));
    auto* window = static_cast<SDL_Window*>(Display::WindowHandle());
    SDL_SetWindowSize(window, 1280, 1024); // a 1280 x 960 picture 32 rows down
    struct Case {
        int windowX, windowY, x, y;
    } cases[] = {
        {0, 32, 0, 0}, {2, 34, 1, 1},         {640, 512, 400, 300},
        {0, 0, 0, 0},  {1279, 991, 799, 599}, {1279, 1023, 799, 599}, // bars clamp to the edges
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowX << "," << c.windowY);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window);
        e.motion.x = c.windowX;
        e.motion.y = c.windowY;
        std::vector<PlatformEvent> out;
        TranslateSdlEvent(e, out);
        // Reset so no motion fields carry over into the button event.
        e = SDL_Event{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = c.windowX;
        e.button.y = c.windowY;
        TranslateSdlEvent(e, out);
        ASSERT_EQ(out.size(), 2u);
        InputRecord in{};
        // The motion is applied to a fresh record, which holds the position inside the picture:
        // (0, 0) maps to y = -20, read as 0.
        ApplyPlatformEvent(in, out[0]);
        EXPECT_EQ(in.mouseX, c.x);
        EXPECT_EQ(in.mouseY, c.y);
        EXPECT_EQ(out[1].type, PlatformEventType::LeftDown);
        // The button event's coordinates are not held inside the picture, so a point in the bars,
        // such as y = (1023 - 32) / 1.6 = 619, is clamped here before comparing.
        EXPECT_EQ(std::clamp(out[1].x, 0, 799), c.x);
        EXPECT_EQ(std::clamp(out[1].y, 0, 599), c.y);
    }
    // The window is destroyed and the driver hint reset so later tests do not run on the dummy
    // driver.
    Display::Destroy();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

// A wheel of -2 gives one event of value -1, not -2; focus loss gives Activate 0 and a window
// close gives Close.
TEST(SdlTranslation, WheelAndWindowEvents) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -2;
    std::vector<PlatformEvent> out;
    TranslateSdlEvent(e, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].value, -1);

    out.clear();
    e = SDL_Event{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    TranslateSdlEvent(e, out);
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    TranslateSdlEvent(e, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, PlatformEventType::Activate);
    EXPECT_EQ(out[0].value, 0);
    EXPECT_EQ(out[1].type, PlatformEventType::Close);
}

} // namespace
