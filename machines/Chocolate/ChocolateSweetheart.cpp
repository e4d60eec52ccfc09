// The Sweetheart game: eight candy hearts, four with a message and a multiplier for the box credits,
// four saying good-bye; the first good-bye ends it.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "machines/Chocolate/Chocolate.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Chocolate;

namespace {

// Shortest time in ms between two frames of the picked heart. UpdateSweetheart steps only once
// more than this has passed since the heart's last step.
constexpr uint32_t HeartStepMs = 42;
// The frame at which the found sound plays. An opened heart rests on this picture from then on.
constexpr int32_t OpenFrame = 16;
constexpr int32_t LastFrame = 26; // ten steps of the message after the open picture
// How long a found heart stays on show before the next pick or the award screen. It is counted
// from leverStepTime.
constexpr uint32_t ResultPauseMs = 2000;
constexpr int32_t MessageOffsetY = 71;
constexpr Point WinCorner{419, 73};
constexpr Rect WinMultiplierBox{502, 206, 602, 244};

// Maps a draw to a multiplier by its last two decimal digits: 0–89 gives 1, 90–94 gives 2, 95–98
// gives 3 and 99 gives 4. For example, 5697 leaves 97 and gives 3.
int32_t MultiplierOfDraw(uint32_t draw) {
    const uint32_t b = draw % 100;
    if (b < 90) return 1;
    if (b < 95) return 2;
    if (b < 99) return 3;
    return 4;
}

} // namespace

// Hearts 0–3 start as good-byes, with message 0 and multiplier 0. Hearts 4–7 get a message of 1–7
// and a multiplier; the shuffle then scatters both kinds over the eight places.
void ChocolateSlotGameClass::StartSweetheart() {
    const uint32_t now = timeGetTime();
    spinState = PickState;
    bonusScreen = SweetheartScreen;
    pickedHeart = -1;
    for (int i = 0; i < HeartCount; ++i) {
        heartOpened[i] = 0;
        heartFrame[i] = 0;
        heartFrameTime[i] = now;
    }
    for (int i = 0; i < 4; ++i) {
        heartMessage[i] = 0;
        heartMultiplier[i] = 0;
    }
    for (int i = 4; i < HeartCount; ++i)
        heartMessage[i] = static_cast<int32_t>(RandomUInt32() % 7 + 1);
    // One draw the game makes and never uses; kept so that the draws after it fall as they always have.
    RandomUInt32();
    for (int i = 4; i < HeartCount; ++i)
        heartMultiplier[i] = MultiplierOfDraw(RandomUInt32());
    // A hundred swaps of two places in 0–7, since & 7 keeps each index below 8. Message and
    // multiplier move together, so each heart keeps its pair; when i equals j nothing changes.
    for (int n = 0; n < 100; ++n) {
        const uint32_t i = RandomUInt32() & 7;
        const uint32_t j = RandomUInt32() & 7;
        std::swap(heartMessage[i], heartMessage[j]);
        std::swap(heartMultiplier[i], heartMultiplier[j]);
    }
}

void ChocolateSlotGameClass::HandleSweetheartClick(int32_t x, int32_t y) {
    // A click on the award screen goes back to the box pick and pays boxMultiplier times
    // boxCredits. For example, a multiplier of 5 on 40 credits gives 200.
    if (spinState == AwardState) {
        ReturnToBoxPick();
        bonusAward = boxMultiplier * boxCredits;
        return;
    }
    if (spinState != PickState) return;
    // The first unopened heart whose hit rect holds the point starts to reveal. Clicks on opened
    // hearts or outside every heart do nothing.
    for (int i = 0; i < HeartCount; ++i) {
        if (heartOpened[i] || !PointInRect(x, y, heartRects[i])) continue;
        pickedHeart = i;
        heartFrame[i] = 0;
        heartFrameTime[i] = timeGetTime();
        spinState = RevealState;
        return;
    }
}

void ChocolateSlotGameClass::UpdateSweetheart() {
    const uint32_t now = timeGetTime();
    if (spinState == RevealState && pickedHeart >= 0) {
        const int i = pickedHeart;
        if (now - heartFrameTime[i] <= HeartStepMs) return;
        // Runs once, as the heart reaches OpenFrame. A multiplier heart plays the sample for its
        // multiplier, clamped to 1–4; a good-bye plays findByeSample.
        if (heartFrame[i] == OpenFrame) {
            ZandorSample* sound = heartMultiplier[i] > 0
                                      ? static_cast<ZandorSample*>(
                                            findMultiplierSamples[std::clamp(heartMultiplier[i], 1, 4) - 1])
                                      : static_cast<ZandorSample*>(findByeSample);
            PlayOnceIfAudible(sound, EffectsVolumePercent());
        }
        ++heartFrame[i];
        // Past frame 26 the heart is marked opened and set back to OpenFrame, and the result pause
        // starts.
        if (heartFrame[i] > LastFrame) {
            spinState = FoundState;
            heartOpened[i] = 1;
            heartFrame[i] = OpenFrame;
            leverStepTime = now;
        }
        heartFrameTime[i] = now;
        return;
    }
    // After the pause, a good-bye heart ends the game on the award screen. Any other heart adds
    // its multiplier and allows another pick; for example, a 3 raises boxMultiplier from 2 to 5.
    if (spinState == FoundState && pickedHeart >= 0 && now - leverStepTime > ResultPauseMs) {
        if (heartMultiplier[pickedHeart] == 0) {
            spinState = AwardState;
            return;
        }
        boxMultiplier += heartMultiplier[pickedHeart];
        spinState = PickState;
        pickedHeart = -1;
    }
}

void ChocolateSlotGameClass::DrawSweetheart() {
    if (bonusPictures[SweetheartBackground]) bonusPictures[SweetheartBackground]->Draw(0, 0);
    FontClass* font = bonusFonts[BlueFont];
    // Frames are clamped to 0..OpenFrame, so frames 17–26 reuse the open picture.
    auto heartPicture = [this](int32_t frame) -> ZandorSurface* {
        return bonusPictures[HeartPicture0 + std::clamp(frame, 0, OpenFrame)];
    };
    auto messagePicture = [this](int32_t message) -> ZandorSurface* {
        return bonusPictures[SayByePicture + std::clamp(message, 0, 7)];
    };
    for (int i = 0; i < HeartCount; ++i) {
        const Point at = heartPositions[i];
        const bool opening = spinState == RevealState && i == pickedHeart;
        ZandorSurface* message = messagePicture(heartMessage[i]);
        // While the picked heart is past OpenFrame, it is drawn open with its message
        // MessageOffsetY pixels lower.
        if (opening && heartFrame[i] > OpenFrame) {
            if (ZandorSurface* heart = heartPicture(OpenFrame)) heart->Draw(at.x, at.y);
            if (message) message->Draw(at.x, at.y + MessageOffsetY);
        } else if (ZandorSurface* heart = heartPicture(heartFrame[i])) {
            heart->Draw(at.x, at.y);
        }
        if (!heartOpened[i]) continue;
        if (message) message->Draw(at.x, at.y + MessageOffsetY);
        // Only multiplier hearts show their value, drawn as "N/" centred in the heart's text rect.
        if (heartMultiplier[i] != 0 && font) {
            char text[16];
            std::snprintf(text, sizeof text, "%d/", heartMultiplier[i]);
            const Rect& box = heartTextRects[i];
            font->DrawTextInBox(box.left, box.top, box.right, box.bottom, text,
                                kFontCenter | kFontCenterVertical);
        }
    }
    // The award screen lays the win picture over the hearts and shows the total boxMultiplier.
    if (spinState == AwardState) {
        if (bonusPictures[SweetheartWinPicture])
            bonusPictures[SweetheartWinPicture]->Draw(WinCorner.x, WinCorner.y);
        if (font) {
            char text[16];
            std::snprintf(text, sizeof text, "%d/", boxMultiplier);
            font->DrawTextInBox(WinMultiplierBox.left, WinMultiplierBox.top, WinMultiplierBox.right,
                                WinMultiplierBox.bottom, text, kFontCenter | kFontCenterVertical);
        }
    }
}
