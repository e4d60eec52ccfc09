/*
 * Keeps one input record and a queue of platform events that the main loop drives through
 * PumpMessages. Each pump clears the one-pump flags, puts a pending quit signal at the front as a
 * Close, polls at most one SDL event when the queue is empty and a real window is up, and turns it
 * into platform events at the back. It then applies only the front event. One SDL event can yield
 * two messages (a key and its typed character), and these reach the record over two pumps. The
 * headless backend never polls, so PostPlatformEvent is its only input.
 */
#include "platform/Input.h"

#include <SDL.h>

#include <algorithm>
#include <deque>

#include "platform/Display.h"
#include "platform/QuitSignals.h"
#include "platform/WindowScaler.h"

// Starts at 1 and ResetInput puts it back; after that only Activate events change it, in step with
// windowActive.
uint8_t AppActive = 1;

namespace {
InputRecord input;
// Events already translated but not yet applied; anything here is handled before SDL is polled
// again, so the order of arrival is kept.
std::deque<PlatformEvent> queue;

// Any position beyond the picture lands on its nearest edge pixel, for example x = -5 becomes 0
// and x = kScreenWidth + 3 becomes kScreenWidth - 1.
int ClampX(int x) {
    return std::clamp(x, 0, kScreenWidth - 1);
}
int ClampY(int y) {
    return std::clamp(y, 0, kScreenHeight - 1);
}

// Decodes UTF-8 text into code points; malformed bytes are skipped.
void DecodeUtf8(const char* text, std::vector<uint32_t>& out) {
    // Example: "é" arrives as C3 A9; the lead keeps 0xC3 & 0x1F = 3 and expects one more byte,
    // giving (3 << 6) | 0x29 = 0xE9.
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    while (*s) {
        uint32_t c = *s;
        int extra = 0;
        if (c < 0x80) {
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            c &= 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            c &= 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            c &= 0x07;
            extra = 3;
        } else {
            // A stray continuation byte, or a lead of 0xF8 or above, starts no character and is
            // passed over alone.
            ++s;
            continue;
        }
        ++s;
        bool ok = true;
        for (int i = 0; i < extra; ++i) {
            // A NUL terminator fails this test, so a sequence cut short at the end of the text
            // never reads past it.
            if ((s[i] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (s[i] & 0x3F);
        }
        // Only the lead byte has been consumed, so the byte that broke the sequence is tried again
        // as a lead of its own.
        if (!ok) continue;
        s += extra;
        out.push_back(c);
    }
}
// A renderer maps mouse positions into the letter-boxed picture itself; a window shown without one
// gets the same mapping here.
void MapIntoPicture(Uint32 windowId, int& x, int& y) {
    // An event with no window, or with an unknown one, keeps its coordinates as SDL gave them.
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!window || SDL_GetRenderer(window)) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    WindowToPicture(ComputeLetterbox(kScreenWidth, kScreenHeight, width, height), x, y);
}
} // namespace

InputRecord& GetInputRecord() {
    return input;
}

void ResetInput() {
    input = InputRecord{};
    // windowActive starts at 1 only when there is a window to be active.
    if (Display::WindowExists()) input.windowActive = 1;
    queue.clear();
    AppActive = 1;
}

void PostPlatformEvent(const PlatformEvent& event) {
    queue.push_back(event);
}

size_t PendingPlatformEvents() {
    return queue.size();
}

bool PumpMessages() {
    // Cleared before the window check, so even the pump that reports the window gone leaves no
    // click or character behind. wheelMoved is not cleared here.
    input.leftPressed = 0;
    input.rightPressed = 0;
    input.characterTyped = 0;
    if (!Display::WindowExists()) return false;
    // A quit signal closes the window ahead of anything queued, as a click on its close button would.
    if (TakeQuitSignal()) queue.push_front({PlatformEventType::Close, 0, 0, 0});
    // Polling only when the queue is empty keeps SDL events behind those already waiting.
    if (queue.empty() && !Display::IsHeadless()) {
        SDL_Event event;
        if (SDL_PollEvent(&event)) {
            std::vector<PlatformEvent> translated;
            TranslateSdlEvent(event, translated);
            queue.insert(queue.end(), translated.begin(), translated.end());
        }
    }
    // One event per pump means a LeftDown's leftPressed lasts exactly one pump before the next
    // pump clears it.
    if (!queue.empty()) {
        PlatformEvent event = queue.front();
        queue.pop_front();
        ApplyPlatformEvent(input, event);
    }
    return true;
}

void ApplyPlatformEvent(InputRecord& in, const PlatformEvent& event) {
    switch (event.type) {
    case PlatformEventType::MouseMove:
        in.mouseX = ClampX(event.x);
        in.mouseY = ClampY(event.y);
        break;
    case PlatformEventType::LeftDown:
        in.leftHeld = 1;
        in.leftPressed = 1;
        break;
    case PlatformEventType::LeftUp:
        in.leftHeld = 0;
        break;
    case PlatformEventType::RightDown:
        in.rightHeld = 1;
        in.rightPressed = 1;
        break;
    case PlatformEventType::RightUp:
        in.rightHeld = 0;
        break;
    case PlatformEventType::Wheel:
        // Only the direction counts: a wheel value of 3 or -7 still moves the position by one.
        in.wheelPosition += event.value < 0 ? -1 : 1;
        in.wheelMoved = 1;
        break;
    case PlatformEventType::KeyDown:
        // Unknown keys map to 0 and are dropped. The upper bound keeps the index inside keyStates.
        if (event.value > 0 && event.value < 256) in.keyStates[event.value] = 1;
        break;
    case PlatformEventType::KeyUp:
        if (event.value > 0 && event.value < 256) in.keyStates[event.value] = 0;
        break;
    case PlatformEventType::Char:
        in.characterTyped = 1;
        // Only the low byte is kept. Translated events carry no more than that, but a posted value
        // of 0x141 would arrive as 0x41.
        in.character = static_cast<uint8_t>(event.value);
        break;
    case PlatformEventType::Activate:
        in.windowActive = event.value ? 1 : 0;
        AppActive = event.value ? 1 : 0;
        break;
    case PlatformEventType::Close:
        in.windowActive = 0;
        // With the window gone, the next PumpMessages returns false.
        Display::DestroyWindow();
        break;
    }
}

int MapSdlKeyToVirtualKey(int key) {
    // Contiguous SDL key ranges map by offset. For example, SDLK_c gives 0x41 + 2 = 0x43 and
    // SDLK_F5 gives 0x74.
    if (key >= SDLK_a && key <= SDLK_z) return 0x41 + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return 0x30 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 0x70 + (key - SDLK_F1);
    // This range covers keypad 1 to 9 only. Keypad 0 is mapped on its own below, to 0x60.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 0x61 + (key - SDLK_KP_1);
    switch (key) {
    case SDLK_BACKSPACE:
        return 0x08;
    case SDLK_TAB:
        return 0x09;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 0x0D;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return 0x10;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return 0x11;
    case SDLK_LALT:
    case SDLK_RALT:
        return 0x12;
    case SDLK_PAUSE:
        return 0x13;
    case SDLK_CAPSLOCK:
        return 0x14;
    case SDLK_ESCAPE:
        return 0x1B;
    case SDLK_SPACE:
        return 0x20;
    case SDLK_PAGEUP:
        return 0x21;
    case SDLK_PAGEDOWN:
        return 0x22;
    case SDLK_END:
        return 0x23;
    case SDLK_HOME:
        return 0x24;
    case SDLK_LEFT:
        return 0x25;
    case SDLK_UP:
        return 0x26;
    case SDLK_RIGHT:
        return 0x27;
    case SDLK_DOWN:
        return 0x28;
    case SDLK_PRINTSCREEN:
        return 0x2C;
    case SDLK_INSERT:
        return 0x2D;
    case SDLK_DELETE:
        return 0x2E;
    case SDLK_KP_0:
        return 0x60;
    case SDLK_KP_MULTIPLY:
        return 0x6A;
    case SDLK_KP_PLUS:
        return 0x6B;
    case SDLK_KP_MINUS:
        return 0x6D;
    case SDLK_KP_PERIOD:
        return 0x6E;
    case SDLK_KP_DIVIDE:
        return 0x6F;
    case SDLK_NUMLOCKCLEAR:
        return 0x90;
    case SDLK_SCROLLLOCK:
        return 0x91;
    case SDLK_SEMICOLON:
        return 0xBA;
    case SDLK_EQUALS:
        return 0xBB;
    case SDLK_COMMA:
        return 0xBC;
    case SDLK_MINUS:
        return 0xBD;
    case SDLK_PERIOD:
        return 0xBE;
    case SDLK_SLASH:
        return 0xBF;
    case SDLK_BACKQUOTE:
        return 0xC0;
    case SDLK_LEFTBRACKET:
        return 0xDB;
    case SDLK_BACKSLASH:
        return 0xDC;
    case SDLK_RIGHTBRACKET:
        return 0xDD;
    case SDLK_QUOTE:
        return 0xDE;
    default:
        return 0;
    }
}

void TranslateSdlEvent(const SDL_Event& event, std::vector<PlatformEvent>& out) {
    switch (event.type) {
    case SDL_MOUSEMOTION: {
        int x = event.motion.x, y = event.motion.y;
        MapIntoPicture(event.motion.windowID, x, y);
        out.push_back({PlatformEventType::MouseMove, x, y, 0});
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        int x = event.button.x, y = event.button.y;
        MapIntoPicture(event.button.windowID, x, y);
        // Middle and extra buttons yield no event.
        if (event.button.button == SDL_BUTTON_LEFT)
            out.push_back({down ? PlatformEventType::LeftDown : PlatformEventType::LeftUp, x, y, 0});
        else if (event.button.button == SDL_BUTTON_RIGHT)
            out.push_back({down ? PlatformEventType::RightDown : PlatformEventType::RightUp, x, y, 0});
        break;
    }
    case SDL_MOUSEWHEEL: {
        int y = event.wheel.y;
        // A flipped wheel reports the opposite sign, so negating it gives both settings the same
        // meaning. Only the sign is passed on.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
        if (y != 0) out.push_back({PlatformEventType::Wheel, 0, 0, y > 0 ? 1 : -1});
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int vk = MapSdlKeyToVirtualKey(event.key.keysym.sym);
        // Keys the game does not know produce neither a key event nor a character.
        if (vk == 0) break;
        bool down = event.type == SDL_KEYDOWN;
        out.push_back({down ? PlatformEventType::KeyDown : PlatformEventType::KeyUp, 0, 0, vk});
        // These keys type a character of their own on Windows; SDL's text input leaves them out.
        if (down && (vk == 0x08 || vk == 0x09 || vk == 0x0D || vk == 0x1B))
            out.push_back({PlatformEventType::Char, 0, 0, vk});
        break;
    }
    case SDL_TEXTINPUT: {
        std::vector<uint32_t> codePoints;
        DecodeUtf8(event.text.text, codePoints);
        // One byte per character, and only what Latin-1 can carry.
        for (uint32_t c : codePoints)
            if (c >= 32 && c < 256 && c != 127)
                out.push_back({PlatformEventType::Char, 0, 0, static_cast<int>(c)});
        break;
    }
    case SDL_WINDOWEVENT:
        // Other window events, such as resizing or moving, produce nothing.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            out.push_back({PlatformEventType::Activate, 0, 0, 1});
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            out.push_back({PlatformEventType::Activate, 0, 0, 0});
        else if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            out.push_back({PlatformEventType::Close, 0, 0, 0});
        break;
    case SDL_QUIT:
        out.push_back({PlatformEventType::Close, 0, 0, 0});
        break;
    default:
        break;
    }
}
