#pragma once
#include <cstdint>
#include <string>

class ZandorSurface;

// A rectangular button drawn from one picture per state that fires when a press inside it is
// released inside it. The owner feeds it the pointer every frame and the left button's press and
// release, then asks TakeClick whether it fired.
class ButtonClass {
  public:
    enum State : int32_t { Normal = 0, MouseOver = 1, Pressed = 2 };

    ButtonClass();
    virtual ~ButtonClass();
    ButtonClass(const ButtonClass&) = delete;
    ButtonClass& operator=(const ButtonClass&) = delete;

    void SetPosition(int x, int y);
    // Replaces the state's picture. The button takes its size from the first picture that loads
    // with a size, and keeps it.
    void LoadStatePicture(int state, const std::string& path, bool hasAlpha);

    bool HandleMouseDown(int px, int py);
    bool HandleMouseMove(int px, int py);
    bool HandleMouseUp(int px, int py);
    // The current state's picture at (x, y); a state without one draws nothing.
    void Draw();
    // Whether the button fired since the last call.
    bool TakeClick();

    int32_t GetState() const { return state; }
    int32_t GetX() const { return x; }
    int32_t GetY() const { return y; }
    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }

  private:
    // Left and top edges inside, right and bottom edges outside.
    bool Contains(int px, int py) const;

    int32_t state = Normal;
    uint8_t clicked = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    ZandorSurface* pictures[3] = {};
};
