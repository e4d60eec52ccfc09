// The picks of the board bonus: three bottles, safes or sacks, each hiding a value for the multiplier;
// bottles send the peg back, one safe gives a further pick and one sack collects all three values.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "machines/RarorOviv/RarorOviv.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace RarorOviv;

namespace {

// Value text is centred on its point, both across and down.
constexpr int ValueFlags = kFontCenter | kFontCenterVertical;

// At 4 ms per step, a value is opaque after 1020 ms, which is PickOpenedMs.
int32_t FadeAlpha(uint32_t ms) {
    return static_cast<int32_t>(std::min<uint32_t>(ms / 4, 255));
}

} // namespace

void RarorOvivSlotGameClass::StartPick(int32_t type) {
    if (type < 0 || type >= PickTypeCount) {
        // Each type once, in a random order, before any repeats.
        if (std::all_of(std::begin(pickTypeUsed), std::end(pickTypeUsed), [](uint8_t used) { return used; }))
            std::fill(std::begin(pickTypeUsed), std::end(pickTypeUsed), 0);
        do {
            pickType = static_cast<int32_t>(RandomUInt32() % PickTypeCount);
        } while (pickTypeUsed[pickType]);
        pickTypeUsed[pickType] = 1;
    } else {
        // The extra pick from a safe reuses the current type and leaves the rotation as it is.
        pickType = type;
    }
    selectedItem = -1;
    // Clearing the flag here means each plus-one pick grants only one further pick.
    plusOnePick = 0;
    // Values come from the weighted bag, 1 to 6 with low values more likely.
    for (int32_t& value : itemValues)
        value = ItemValueBag[RandomUInt32() % 15];
    switch (pickType) {
    case Bottles:
        // All three bottles back the peg up, each by 1 to 6 squares with equal chance.
        itemValues[0] = static_cast<int32_t>(RandomUInt32() % 6 + 1);
        itemValues[1] = static_cast<int32_t>(RandomUInt32() % 6 + 1);
        std::fill(std::begin(itemKinds), std::end(itemKinds), BackUp);
        itemValues[2] = static_cast<int32_t>(RandomUInt32() % 6 + 1);
        break;
    case Safes:
        // The safes hold one extra pick among two plain values; the sacks, below, hold one
        // collect-all.
        itemKinds[0] = PlusOnePick;
        itemKinds[1] = itemKinds[2] = PlainValue;
        break;
    default:
        itemKinds[0] = CollectAll;
        itemKinds[1] = itemKinds[2] = PlainValue;
        break;
    }
    // Each swap moves a kind and its value together, so they stay paired while their places are
    // shuffled.
    for (int32_t swap = 0; swap < ItemSwaps; ++swap) {
        const uint32_t a = RandomUInt32() % ItemCount;
        const uint32_t b = RandomUInt32() % ItemCount;
        std::swap(itemKinds[a], itemKinds[b]);
        std::swap(itemValues[a], itemValues[b]);
    }
    char name[64];
    for (int32_t item = 0; item < ItemCount; ++item) {
        if (!openMovies[item]) continue;
        // Bottle movies follow only the item's place. Safe and sack movies also name the size of
        // the value, so safe 2 holding 4 opens "Safe2Med.avi".
        if (pickType == Bottles)
            std::snprintf(name, sizeof name, "BonusBottleOpen%d.avi", item + 1);
        else
            std::snprintf(name, sizeof name, "%s%d%s.avi", pickType == Safes ? "Safe" : "Bag", item + 1,
                          ValueSizes[ValueSize(itemValues[item])]);
        openMovies[item]->Open(std::string(BonusMovieFolder) + name);
    }
    // The intro plays only for a randomly chosen type, not for the safe's extra pick.
    if (type < 0 && introMovies[pickType]) introMovies[pickType]->Play();
}

int32_t RarorOvivSlotGameClass::PickValueSound() const {
    const int32_t first = pickType == Bottles ? BottleBackUp1Sound
                          : pickType == Safes ? SafeCredits1Sound
                                              : BagCredits1Sound;
    // There are three sounds per type, chosen by the value's size; a sack holding 5 plays
    // BagCredits1Sound + 2.
    return first + ValueSize(itemValues[std::clamp(selectedItem, 0, ItemCount - 1)]);
}

void RarorOvivSlotGameClass::UpdatePick(uint32_t now) {
    const int32_t item = std::clamp(selectedItem, 0, ItemCount - 1);
    switch (spinState) {
    case PickIntro: {
        ZandorMovie* movie = introMovies[pickType];
        // Without an intro movie, or once it ends, the player may pick.
        if (movie && movie->IsPlaying())
            movie->RenderFrame();
        else
            spinState = WaitPick;
        break;
    }
    case OpenPick: {
        ZandorMovie* movie = openMovies[item];
        // While the open movie plays, the timer is reset, so the hold and the value's fade count
        // from the movie's end.
        if (movie && movie->IsPlaying()) {
            movie->RenderFrame();
            leverStepTime = now;
            break;
        }
        // The value sound plays once, on the first update after the movie ends.
        if (!valueSoundPlayed) {
            valueSoundPlayed = 1;
            PlayBonusSound(PickValueSound());
        }
        if (now - leverStepTime < PickOpenedMs) break;
        const int32_t kind = itemKinds[item];
        if (kind == CollectAll) {
            spinState = CollectAllState;
            PlayBonusSound(SafeCollectAllSound);
        } else {
            spinState = ShowPick;
        }
        // The extra pick waits until the count ends, when ContinueAfterCount starts it.
        if (kind == PlusOnePick) plusOnePick = 1;
        // A label blink starts fresh for the kinds that have labels.
        if (kind != PlainValue) blinkBTime = now;
        leverStepTime = now;
        break;
    }
    case ShowPick:
        // A selected labelled kind blinks at once. After a plain value, the blink waits until the
        // other values have faded in.
        if (itemKinds[item] != PlainValue || now - leverStepTime >= PickOpenedMs) StepBlinkB(now);
        if (now - leverStepTime <= PickShownMs) break;
        if (itemKinds[item] == BackUp) {
            // Never behind the first square.
            pegTarget = std::max(4, pegPosition - 4 * itemValues[item]);
            spinState = MoveBack;
            leverStepTime = now;
        } else {
            // AddToMultiplier leaves this state, so the value is added only once.
            AddToMultiplier(itemValues[item]);
        }
        break;
    case CollectAllState:
        StepBlinkB(now);
        // Collect-all adds all three values, its own included.
        if (now - leverStepTime > PickShownMs) AddToMultiplier(itemValues[0] + itemValues[1] + itemValues[2]);
        break;
    case MoveBack:
        // Backing up ends in ArriveOnSquare, which scores the square the peg lands on.
        StepPeg(-1, now);
        break;
    default:
        break;
    }
}

// The hit test uses the current pick type's rectangles and returns the first item hit, or −1 if
// none is hit.
int32_t RarorOvivSlotGameClass::ItemAt(int32_t x, int32_t y) const {
    const PickLayout& layout = PickLayouts[std::clamp(pickType, 0, PickTypeCount - 1)];
    for (int32_t item = 0; item < ItemCount; ++item)
        if (PointInRect(x, y, layout.items[item])) return item;
    return -1;
}

bool RarorOvivSlotGameClass::HandlePickClick(int32_t x, int32_t y) {
    const int32_t item = ItemAt(x, y);
    if (item < 0) return false;
    spinState = OpenPick;
    selectedItem = item;
    // Cleared so that the value sound plays once for this opening.
    valueSoundPlayed = 0;
    leverStepTime = timeGetTime();
    // Bottles and safes each have one open sound; a sack's sound is chosen by the size of its
    // value.
    PlayBonusSound(pickType == Bottles ? BottleOpenSound
                   : pickType == Safes ? SafeOpenSound
                                       : BagSmallSound + ValueSize(itemValues[item]));
    if (openMovies[item]) openMovies[item]->Play();
    return true;
}

// ----- Drawing -----

void RarorOvivSlotGameClass::DrawPickArea(uint32_t now) {
    const PickLayout& layout = PickLayouts[std::clamp(pickType, 0, PickTypeCount - 1)];
    switch (spinState) {
    case PickIntro:
    case WaitPick: {
        // The intro movie stays drawn while waiting, so its last frame stays behind the pointer
        // arrows.
        if (ZandorMovie* movie = introMovies[pickType])
            movie->Draw(layout.introMovie.left, layout.introMovie.top, layout.introMovie.right,
                        layout.introMovie.bottom);
        if (spinState != WaitPick) break;
        const Point mouse = GetMousePosition();
        for (int32_t item = 0; item < ItemCount; ++item)
            if (arrowPicture && PointInRect(mouse.x, mouse.y, layout.items[item]))
                arrowPicture->Draw(layout.arrows[item].x, layout.arrows[item].y);
        // The select title blinks with blinkA.
        if (blinkA && selectPictures[pickType])
            selectPictures[pickType]->Draw(layout.title.x, layout.title.y);
        break;
    }
    case OpenPick: {
        const int32_t item = std::clamp(selectedItem, 0, ItemCount - 1);
        ZandorMovie* movie = openMovies[item];
        if (movie)
            movie->Draw(layout.openMovie.left, layout.openMovie.top, layout.openMovie.right,
                        layout.openMovie.bottom);
        // The value appears only after the movie has ended, fading in from that moment.
        if ((movie && movie->IsPlaying()) || !bonusBigFont) break;
        char text[kFormatBufferSize];
        std::snprintf(text, sizeof text, "%d", itemValues[item]);
        bonusBigFont->DrawText(layout.items[item].x + layout.valueOffset.x,
                               layout.items[item].y + layout.valueOffset.y, text, ValueFlags,
                               FadeAlpha(now - leverStepTime));
        break;
    }
    case ShowPick:
        DrawShownItems(now, false);
        break;
    case CollectAllState:
        DrawShownItems(now, true);
        break;
    case CountMultiplier:
    case FlipWin:
        // After an extra pick is won, the opened items stay in view while the multiplier counts.
        if (plusOnePick) DrawShownItems(now, false);
        break;
    default:
        break;
    }
}

void RarorOvivSlotGameClass::DrawShownItems(uint32_t now, bool allBright) {
    const PickLayout& layout = PickLayouts[std::clamp(pickType, 0, PickTypeCount - 1)];
    const int32_t selected = std::clamp(selectedItem, 0, ItemCount - 1);
    if (ZandorMovie* movie = openMovies[selected])
        movie->Draw(layout.openMovie.left, layout.openMovie.top, layout.openMovie.right,
                    layout.openMovie.bottom);
    const int32_t alpha = FadeAlpha(now - leverStepTime);
    char text[kFormatBufferSize];
    for (int32_t item = 0; item < ItemCount; ++item) {
        const int32_t kind = itemKinds[item];
        const bool mine = item == selected;
        // The selected value is drawn bright and opaque. The others are grey, unless all are
        // bright, and fade in.
        FontClass* font = mine || allBright ? bonusBigFont.get() : bonusBigFontGrey.get();
        std::snprintf(text, sizeof text, "%d", itemValues[item]);
        if (font)
            font->DrawText(layout.items[item].x + layout.valueOffset.x,
                           layout.items[item].y + layout.valueOffset.y, text, ValueFlags, mine ? 255 : alpha);
        // Kinds outside 0 to 2 have no label picture.
        if (kind == PlainValue || kind < 0 || kind > BackUp) continue;
        // A back up keeps its label on; the other labels blink. The other items' labels wait for their
        // values to have faded in.
        const bool labelOn = allBright ? blinkB != 0 : blinkB != 0 || kind == BackUp;
        // A label shows only while on, and for other items only once their values are fully faded
        // in.
        if (!labelOn || (!mine && alpha < 255)) continue;
        ZandorSurface* label = mine || allBright ? labelPictures[kind].get() : greyLabelPictures[kind].get();
        if (label) label->Draw(layout.labels[item].x, layout.labels[item].y);
    }
}
