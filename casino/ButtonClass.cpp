/*
 * Tracks one button's pointer state through Normal, MouseOver and Pressed, and owns one picture
 * for each state. It latches a click when a press that began inside the button is released inside
 * it. The owner reads the latch and clears it with TakeClick.
 */
#include "casino/ButtonClass.h"

#include "media/ZandorSurface.h"

ButtonClass::ButtonClass() = default;

ButtonClass::~ButtonClass() {
    for (ZandorSurface*& picture : pictures) {
        delete picture;
        picture = nullptr;
    }
}

void ButtonClass::SetPosition(int newX, int newY) {
    x = newX;
    y = newY;
}

void ButtonClass::LoadStatePicture(int pictureState, const std::string& path, bool hasAlpha) {
    // States outside 0 to 2 are ignored, because they would index past the three picture slots.
    if (pictureState < Normal || pictureState > Pressed) return;
    delete pictures[pictureState];
    pictures[pictureState] = new ZandorSurface();
    pictures[pictureState]->Load(path, hasAlpha);
    // Width and height are both 0 only until a picture with a size has loaded; a 0 by 0 picture
    // leaves them for the next one.
    if (width == 0 && height == 0) {
        width = pictures[pictureState]->Width();
        height = pictures[pictureState]->Height();
    }
}

bool ButtonClass::Contains(int px, int py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
}

bool ButtonClass::HandleMouseDown(int px, int py) {
    // A second press while pressed never starts a new click: a press outside cancels the press,
    // and a press inside keeps it.
    if (state == Pressed) {
        if (!Contains(px, py)) state = Normal;
        return false;
    }
    if (Contains(px, py)) {
        state = Pressed;
        return true;
    }
    state = Normal;
    return false;
}

bool ButtonClass::HandleMouseMove(int px, int py) {
    bool inside = Contains(px, py);
    // Hover starts only from Normal, so moving inside while pressed keeps Pressed and the click
    // stays possible.
    if (state == Normal && inside) {
        state = MouseOver;
        return true;
    }
    // Leaving the button drops the hover and cancels a press dragged off it.
    if (!inside) state = Normal;
    return false;
}

bool ButtonClass::HandleMouseUp(int px, int py) {
    if (state == MouseOver) {
        state = Normal;
        return false;
    }
    if (state == Pressed) {
        state = Normal;
        // A release outside after a press still returns the button to Normal, but without a click.
        if (Contains(px, py)) {
            clicked = 1;
            return true;
        }
    }
    return false;
}

void ButtonClass::Draw() {
    if (state >= Normal && state <= Pressed && pictures[state]) pictures[state]->Draw(x, y);
}

// The latch is read and cleared in one call, so each click is reported once.
bool ButtonClass::TakeClick() {
    bool wasClicked = clicked != 0;
    clicked = 0;
    return wasClicked;
}
