#include "casino/PopupManager.h"

PopupManager* ThePopupManager = nullptr;

PopupManager::PopupManager(BDKClient*) {}

PopupManager::~PopupManager() = default;

void PopupManager::LoadGraphics() {}

void PopupManager::UnloadGraphics() {}

void PopupManager::Draw() {}

bool PopupManager::HandleMouseDown(int, int) {
    return mode != -1;
}

bool PopupManager::HandleMouseMove(int, int) {
    return false;
}

bool PopupManager::HandleMouseHeld(int, int) {
    return false;
}

bool PopupManager::HandleMouseUp(int, int) {
    return false;
}
