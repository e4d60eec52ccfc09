#pragma once
#include <cstdint>

class BDKClient;

// -1 none, 8 exit confirmation, 9 delete-player confirmation, 71 options, 72 help.
using PopupMode = int32_t;

// The popups over every screen. So far it keeps which popup is open and takes every press while one
// is; it draws nothing.
class PopupManager {
  public:
    explicit PopupManager(BDKClient* client);
    virtual ~PopupManager();

    void LoadGraphics();
    void UnloadGraphics();
    PopupMode GetMode() const { return mode; }
    void SetMode(PopupMode newMode) { mode = newMode; }
    void Draw();
    bool HandleMouseDown(int x, int y);
    bool HandleMouseMove(int x, int y);
    bool HandleMouseHeld(int x, int y);
    bool HandleMouseUp(int x, int y);

  private:
    PopupMode mode = -1;
};

extern PopupManager* ThePopupManager;
