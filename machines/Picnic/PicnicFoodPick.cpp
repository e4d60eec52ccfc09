// The food pick: four picks among 29 foods, each carried off by an ant that may reach the ant hill.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machines/Picnic/Picnic.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Picnic;

namespace {

// A food whose picture is missing is still found by a square this size at its place.
constexpr int MissingFoodSize = 40;

// Skips a picture that is not loaded.
void DrawAt(ZandorSurface* picture, int x, int y) {
    if (picture) picture->Draw(x, y);
}

float Seconds(uint32_t ms) {
    return static_cast<float>(ms) / 1000.0f;
}

} // namespace

// Copies each food's colour-map key and its picture, lift and label points from the Foods table,
// and resets all other fields to their defaults.
void PicnicSlotGameClass::InitFoodItems() {
    for (int32_t food = 0; food < FoodCount; ++food) {
        PicnicFoodItem& item = foods[food];
        item = PicnicFoodItem{};
        item.key = Foods[food].key;
        item.a = Foods[food].a;
        item.b = Foods[food].b;
        item.c = Foods[food].c;
    }
}

ZandorSurface* PicnicSlotGameClass::FoodFrame(int32_t food, int32_t frame) const {
    // Returns null when the pictures are not loaded or the food or frame is out of range.
    if (!foodPictures || food < 0 || food >= FoodCount || frame < 0 || frame >= FoodFrames) return nullptr;
    return foodPictures->food[food][frame];
}

int32_t PicnicSlotGameClass::FoodAt(int32_t x, int32_t y) const {
    // Without a whole colour map every key would read 0 and the pick could never end: the foods are
    // then found by their pictures instead.
    const bool useMap = colorMap.IsComplete();
    const uint8_t key = useMap ? colorMap.GetRed(x, y) : 0;
    for (int32_t food = 0; food < FoodCount; ++food) {
        const PicnicFoodItem& item = foods[food];
        // Picked foods are skipped, so a food cannot be chosen twice. The lowest index that
        // matches wins.
        if (item.picked) continue;
        if (useMap ? item.key == key : PointInPicture(x, y, FoodFrame(food, 0), item.a, MissingFoodSize))
            return food;
    }
    return -1;
}

// Each food is given a value of 1 to 10 times totalBet. For example, totalBet 9 and a draw of 7
// give 63. Every clock starts now so no stage jumps ahead on the first update.
void PicnicSlotGameClass::StartBonusGame() {
    spinState = Choosing;
    bonusWin = 0;
    picksLeft = PicksPerBonus;
    selectedFood = hoveredFood = -1;
    bubbleFrame = 0;
    scroll = 0.0f;
    antFrame = 0;
    antX = antY = 0.0f;
    antTarget = 0;
    const uint32_t now = timeGetTime();
    bubbleClock = scrollClock = fadeClock = antFrameClock = antMoveClock = leverStepTime = now;
    for (PicnicFoodItem& item : foods) {
        item.value = static_cast<int32_t>(RandomUInt32() % 10 + 1) * totalBet;
        item.picked = 0;
        item.frameDirection = 1;
        item.frame = 0;
        item.clock = now;
    }
    distanceBonus = 0.0f;
    blink = hillFadeStarted = 0;
    if (ZandorSample* music = BonusSample(BonusMusic))
        music->FadeIn(1000, MusicVolumePercent(), kFadeInPlayLooped);
}

void PicnicSlotGameClass::UpdateBonusGame() {
    // While the carrier feature runs, updates go to it instead of the food pick; drawing and
    // clicks are routed the same way.
    if (inGameBonusTriggered) {
        UpdateCarrierBonus();
        return;
    }
    UpdateFoodPick();
}

void PicnicSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered) {
        DrawCarrierBonus();
        return;
    }
    DrawFoodPick();
}

void PicnicSlotGameClass::UpdateFoodPick() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case Choosing:
        UpdateChoosing(now);
        break;
    case Lifting:
        UpdateLifting(now);
        break;
    case Carrying:
        UpdateCarrying(now);
        break;
    case Dropping:
        UpdateDropping(now);
        break;
    case Dropped:
        // Two seconds after the drop, the truncated distance bonus plus the food's value is added,
        // and the state moves on. Leaving Dropped ensures the pick is counted only once.
        if (now - leverStepTime > 2000) {
            bonusWin += static_cast<int32_t>(distanceBonus) + foods[selectedFood].value;
            spinState = ScrollingBack;
            scrollClock = now;
        }
        break;
    case AtAntHill:
        UpdateAtAntHill(now);
        break;
    case ScrollingBack:
        UpdateScrollingBack(now);
        break;
    default:
        break;
    }
}

void PicnicSlotGameClass::UpdateChoosing(uint32_t now) {
    const Point mouse = GetMousePosition();
    const int32_t food = FoodAt(mouse.x, mouse.y);
    // Entering a food plays the hover sound and restarts its bubble. Moving onto empty ground
    // clears the hover without a sound.
    if (food != hoveredFood) {
        if (food >= 0) PlayOnceIfAudible(BonusSample(MouseOver), EffectsVolumePercent());
        hoveredFood = food;
        bubbleFrame = 0;
        bubbleClock = now;
    }
    // The bubble advances one frame every 67 ms or so and stops on its last frame.
    if (hoveredFood >= 0 && now - bubbleClock > 67 && bubbleFrame < BubbleFrames - 1) {
        ++bubbleFrame;
        bubbleClock = now;
    }
}

bool PicnicSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // Clicks are ignored during the carrier feature.
    if (inGameBonusTriggered) return false;
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case Choosing: {
        const int32_t food = FoodAt(x, y);
        // A click that hits no food changes nothing. A hit uses up a pick, places the ant at the
        // food's lift point and chooses where it will walk from AntTargets.
        if (food < 0) return false;
        spinState = Lifting;
        const int32_t lift = static_cast<int32_t>(RandomUInt32() % 3);
        PlayOnceIfAudible(BonusSample(static_cast<BonusSound>(AntLift1 + lift)), EffectsVolumePercent());
        --picksLeft;
        selectedFood = food;
        PicnicFoodItem& item = foods[food];
        item.picked = 1;
        item.frame = 0;
        item.clock = now;
        antX = static_cast<float>(item.b.x);
        antY = static_cast<float>(item.b.y);
        antTarget = AntTargets[RandomUInt32() % AntTargetCount];
        antFrame = 0;
        antFrameClock = now;
        return true;
    }
    case AtAntHill:
        // The ant hill doubles the pick, and only once the player has seen it.
        bonusWin += (static_cast<int32_t>(distanceBonus) + foods[selectedFood].value) * 2;
        spinState = ScrollingBack;
        scrollClock = now;
        return true;
    case PickFinished:
        EndFoodPick();
        return true;
    default:
        return false;
    }
}

void PicnicSlotGameClass::UpdateLifting(uint32_t now) {
    // Each step comes after more than 83 ms. The food rises to frame 10, and the ant moves on to
    // Carrying on the eleventh step, when antFrame passes 10.
    if (now - antFrameClock <= 83) return;
    antFrameClock = now;
    PicnicFoodItem& item = foods[selectedFood];
    item.frame = std::min(item.frame + 1, 10);
    if (++antFrame <= 10) return;
    spinState = Carrying;
    if (ZandorSample* snare = BonusSample(SnareLoop)) PlayLoopedIfAudible(snare, EffectsVolumePercent());
    item.frameDirection = 1;
    item.frame = 10;
    item.clock = now;
    antFrame = 0;
    scroll = 0.0f;
    distanceBonus = 0.0f;
    // The scroll, the distance bonus and every clock restart here, so the walk is measured from
    // the end of the lift.
    scrollClock = fadeClock = antFrameClock = antMoveClock = leverStepTime = now;
}

void PicnicSlotGameClass::UpdateCarrying(uint32_t now) {
    // The scene scrolls right while the ant's screen x, antX plus scroll, is under 400, up to
    // MaxScroll.
    if (static_cast<int32_t>(antX) + static_cast<int32_t>(scroll) < 400) {
        scroll = std::min(scroll + Seconds(now - scrollClock) * ScrollOutPerSecond, MaxScroll);
    }
    scrollClock = now;

    PicnicFoodItem& item = foods[selectedFood];
    if (static_cast<int32_t>(antX) > antTarget) {
        if (now - antFrameClock > 67) {
            antFrame = antFrame >= AntCarryFrames - 1 ? 0 : antFrame + 1;
            antFrameClock = now;
        }
        // Every 150 ms the carried food's frame swings between 12 and 16. For example, at 16 going
        // up it is held at 16 and turns to count down.
        if (now - item.clock > 150) {
            item.frame += item.frameDirection ? 1 : -1;
            if (item.frame > 16) {
                item.frame = 16;
                item.frameDirection = 0;
            } else if (item.frame < 12) {
                item.frame = 12;
                item.frameDirection = 1;
            }
            item.clock = now;
        }
        const float elapsed = Seconds(now - antMoveClock);
        antX -= elapsed * AntWalkPerSecond;
        // Only the walk beyond the scene's left edge earns the distance bonus.
        if (static_cast<int32_t>(antX) < 0) distanceBonus += elapsed * static_cast<float>(totalBet);
        antMoveClock = now;
        return;
    }

    if (ZandorSample* snare = BonusSample(SnareLoop))
        snare->FadeOut(500, EffectsVolumePercent(), kFadeOutStop);
    // The ant stops at antTarget. The ant-hill target waits for a click to double the pick; any
    // other target drops the food from frame 11.
    if (antTarget == AntHillTarget) {
        spinState = AtAntHill;
        PlayOnceIfAudible(BonusSample(ReachAntHill), EffectsVolumePercent());
        hillFadeStarted = 0;
        blink = 1;
        fadeClock = leverStepTime = now;
    } else {
        spinState = Dropping;
        PlayOnceIfAudible(BonusSample(DropFood), EffectsVolumePercent());
        item.frame = 11;
        antFrame = 0;
        antFrameClock = now;
    }
}

void PicnicSlotGameClass::UpdateDropping(uint32_t now) {
    // Each step comes after more than 50 ms. The food frame counts down toward 0 while the ant
    // falls, then holds on the last fall frame in Dropped.
    if (now - antFrameClock <= 50) return;
    antFrameClock = now;
    PicnicFoodItem& item = foods[selectedFood];
    item.frame = std::max(item.frame - 1, 0);
    if (++antFrame <= AntFallFrames - 1) return;
    antFrame = AntFallFrames - 1;
    spinState = Dropped;
    leverStepTime = now;
}

void PicnicSlotGameClass::UpdateAtAntHill(uint32_t now) {
    // The fade value is 0 to 255 at 1 per 10 ms; it is used only once the fade has started.
    const int32_t fade = static_cast<int32_t>(std::min<uint32_t>(255, (now - fadeClock) / 10));
    if (!hillFadeStarted) {
        // The food shows for a full second before the fade starts. Restarting fadeClock then makes
        // the fade count from that moment.
        if (now - leverStepTime > 1000) {
            hillFadeStarted = 1;
            fadeClock = leverStepTime = now;
        }
        return;
    }
    // The food blinks every 150 ms until the fade reaches 255, about 2550 ms after it starts. From
    // then on blink is forced to 0 after each toggle, so the food stays hidden.
    if (now - leverStepTime > 150) {
        blink ^= 1;
        leverStepTime = now;
    }
    // The carried food has faded away.
    if (fade >= 255) blink = 0;
}

void PicnicSlotGameClass::UpdateScrollingBack(uint32_t now) {
    // The int cast treats a scroll below 1 as 0, so the scroll stops there and is set to exactly
    // 0.
    if (static_cast<int32_t>(scroll) > 0) {
        scroll -= Seconds(now - scrollClock) * ScrollBackPerSecond;
        scrollClock = now;
        return;
    }
    scroll = 0.0f;
    // A pick left returns to Choosing with no food selected; otherwise the pick waits for a click
    // in PickFinished.
    if (picksLeft > 0) {
        selectedFood = hoveredFood = -1;
        spinState = Choosing;
    } else {
        spinState = PickFinished;
    }
}

void PicnicSlotGameClass::EndFoodPick() {
    if (ZandorSample* music = BonusSample(BonusMusic))
        music->FadeOut(1000, MusicVolumePercent(), kFadeOutStop);
    // The total is stored in the bonus slot and added to the win before RecordBonusStatistics
    // reads bonusWin; the spin ends only after the bonus game is closed.
    lineWins[bonusLineIndex] = bonusWin;
    AddToWin(bonusWin);
    lastWin += bonusWin;
    RecordBonusStatistics();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// The food pick's total as shown, with the food being carried once its bubble shows what it brings
// (doubled at the ant hill). The carriers add to the spin's win, which stays as shown: while they are
// due or walking, that win and their scatter total.
int64_t PicnicSlotGameClass::UnpaidFeatureWinnings() const {
    // During the carriers, their running total counts only while inGameBonusRunning is set.
    if (inGameBonusTriggered) return int64_t{spinWin} + (inGameBonusRunning ? bonusWin : 0);
    if (!bonusGameRunning) return 0;
    int64_t carried = 0;
    if (selectedFood >= 0 && selectedFood < FoodCount) {
        // The carried pick counts only from Carrying to Dropped and is doubled at the ant hill.
        // For example, a value of 63 and a distance bonus of 22.5 give 85, or 170 at the hill.
        // ScrollingBack and later states add nothing, since bonusWin already holds the pick.
        carried = static_cast<int32_t>(distanceBonus) + foods[selectedFood].value;
        if (spinState == AtAntHill)
            carried *= 2;
        else if (spinState < Carrying || spinState > Dropped)
            carried = 0;
    }
    return int64_t{bonusWin} + carried;
}

// ----- Drawing -----

void PicnicSlotGameClass::DrawFoodPick() {
    // Cloud tiles stay fixed; grass, home and background move with the scroll.
    FoodPickPictures* pictures = foodPictures;
    const int32_t shift = static_cast<int32_t>(scroll);
    const int32_t fade = static_cast<int32_t>(std::min<uint32_t>(255, (timeGetTime() - fadeClock) / 10));
    if (pictures) {
        for (int x : {-800, -400, 0, 400})
            DrawAt(pictures->clouds, x, 0);
        DrawAt(pictures->grassTile, shift - 781, 191);
        DrawAt(pictures->home, shift - 581, 191);
        DrawAt(pictures->grassTile, shift - 381, 191);
        DrawAt(pictures->background, shift - 181, 0);
    }
    // Foods are drawn from the last index to the first, so lower indices sit on top. Each plate or
    // basket is drawn just before its food, so it lies under that food and over those with higher
    // indices.
    for (int32_t food = FoodCount - 1; food >= 0; --food) {
        if (pictures) {
            if (food == 26) DrawAt(pictures->lowBasket, shift + 389, 232);
            if (food == 24) DrawAt(pictures->cheeseBasket, shift + 180, 246);
            if (food == 16) DrawAt(pictures->seafoodPlate, shift - 8, 266);
            if (food == 5) DrawAt(pictures->burgerPlate, shift + 590, 338);
        }
        DrawFood(food, shift, fade);
    }
    DrawFoodLabels(shift, fade);
    if (!pictures) return;
    DrawAt(pictures->foreground, shift - 181, 332);
    // The ant pictures show the picks left, up to AntAceCount.
    for (int32_t ace = 0; ace < std::min(picksLeft, AntAceCount); ++ace)
        DrawAt(pictures->antAces[ace], AntAcePositions[ace].x, AntAcePositions[ace].y);
    DrawAt(pictures->meter, 10, 448);
    // The caption depends on the state: one while carrying, one at the ant hill, and one when the
    // pick has finished.
    if (spinState == Carrying) DrawAt(pictures->makeIt, 37, 468);
    if (spinState == AtAntHill) DrawAt(pictures->congrats, 37, 468);
    if (spinState == PickFinished) DrawAt(pictures->clickToContinue, 37, 468);
    if (bonusFont) {
        const std::string total = std::to_string(bonusWin);
        bonusFont->DrawText(684, 556, total.c_str(), kFontCenter | kFontCenterVertical);
    }
}

void PicnicSlotGameClass::DrawFood(int32_t food, int32_t shift, int32_t fade) {
    const PicnicFoodItem& item = foods[food];
    // Other foods show their first frame until picked and vanish afterwards.
    if (food != selectedFood) {
        if (!item.picked) DrawAt(FoodFrame(food, 0), item.a.x + shift, item.a.y);
        return;
    }
    FoodPickPictures* pictures = foodPictures;
    const int32_t antDrawX = static_cast<int32_t>(antX) + shift;
    const int32_t antDrawY = static_cast<int32_t>(antY);
    // The food moves with the ant from its lift point.
    const int32_t carriedX = item.a.x + shift + static_cast<int32_t>(antX) - item.b.x;
    const auto ant = [&](Owned<ZandorSurface>* frames, int32_t count, int32_t frame) {
        if (pictures && frame >= 0 && frame < count) DrawAt(frames[frame], antDrawX, antDrawY);
    };
    switch (spinState) {
    case Lifting:
        if (pictures) ant(pictures->antLift, AntLiftFrames, antFrame);
        DrawAt(FoodFrame(food, item.frame), item.a.x + shift, item.a.y);
        break;
    case Carrying:
        if (pictures) ant(pictures->antCarry, AntCarryFrames, antFrame);
        DrawAt(FoodFrame(food, item.frame), carriedX, item.a.y);
        break;
    case Dropping:
    case Dropped:
        if (pictures) ant(pictures->antFall, AntFallFrames, antFrame);
        DrawAt(FoodFrame(food, item.frame), carriedX, item.a.y);
        break;
    case AtAntHill:
        if (pictures) ant(pictures->antCarry, AntCarryFrames, antFrame);
        // Drawn only on blink frames, with opacity falling as the fade rises.
        if (blink)
            if (ZandorSurface* frame = FoodFrame(food, item.frame))
                frame->DrawBlendedAlphaChannel(carriedX, item.a.y, 255 - fade);
        break;
    case ScrollingBack:
        if (antTarget == AntHillTarget) {
            if (pictures) ant(pictures->antCarry, AntCarryFrames, antFrame);
        } else {
            // After a drop the ant stays on its last fall frame and the food rests on its first
            // frame.
            if (pictures) ant(pictures->antFall, AntFallFrames, AntFallFrames - 1);
            DrawAt(FoodFrame(food, 0), carriedX, item.a.y);
        }
        break;
    default:
        break;
    }
}

void PicnicSlotGameClass::DrawFoodLabels(int32_t shift, int32_t) {
    FoodPickPictures* pictures = foodPictures;
    if (!pictures) return;
    // While a food is hovered, its bubble grows frame by frame; its label appears only on the last
    // frame, 21 px inside the bubble.
    if (spinState == Choosing && hoveredFood >= 0 && hoveredFood < FoodCount) {
        const PicnicFoodItem& item = foods[hoveredFood];
        if (bubbleFrame >= 0 && bubbleFrame < BubbleFrames)
            DrawAt(pictures->bubbles[bubbleFrame], item.c.x + shift, item.c.y);
        if (bubbleFrame == BubbleFrames - 1)
            DrawAt(pictures->labels[hoveredFood], item.c.x + shift + 21, item.c.y + 21);
        return;
    }
    if (selectedFood < 0 || selectedFood >= FoodCount) return;
    const PicnicFoodItem& item = foods[selectedFood];
    const int32_t carried = static_cast<int32_t>(distanceBonus) + item.value;
    char text[32];
    int32_t x = 0;
    // While the food is carried, the value bubble follows the ant by the same lift-point offset as
    // the food. At the ant hill it shows the undoubled sum after "2/ "; any other state shows
    // nothing.
    if (spinState >= Carrying && spinState <= Dropped) {
        x = static_cast<int32_t>(static_cast<float>(item.c.x) - (static_cast<float>(item.b.x) - antX) +
                                 static_cast<float>(shift));
        FormatNumber(text, carried, false);
    } else if (spinState == AtAntHill) {
        x = static_cast<int32_t>(antX) - item.b.x + shift + item.c.x;
        std::snprintf(text, sizeof text, "2/ %d", carried);
    } else {
        return;
    }
    DrawAt(pictures->bubble, x, item.c.y - 30);
    // The text is centred 77 px right of the bubble's left edge.
    if (bonusFont) bonusFont->DrawText(x + 77, item.c.y + 5, text, kFontCenter | kFontCenterVertical);
}

// ----- Pictures -----

namespace {
void LoadFoodPicture(Owned<ZandorSurface>& slot, const char* file, bool alpha) {
    // Creates the surface only if the slot is empty, then loads the named file into it, with alpha
    // when asked.
    MakeIfEmpty(slot)->LoadFromFolder(file, alpha);
}

// Frames numbered from 0 by a printf pattern, with alpha.
void LoadFoodFrames(Owned<ZandorSurface>* frames, int count, const char* pattern) {
    char name[64];
    for (int frame = 0; frame < count; ++frame) {
        // The frame number fills the pattern. For example, "AntCary%02d.psd" with frame 3 gives
        // "AntCary03.psd".
        std::snprintf(name, sizeof name, pattern, frame);
        LoadFoodPicture(frames[frame], name, true);
    }
}
} // namespace

void PicnicSlotGameClass::LoadBonusFontStep(int32_t) {
    MakeIfEmpty(bonusFont)->LoadFnt(std::string(GfxFolder) + "BDKArrobaFont17x25.fnt");
}

void PicnicSlotGameClass::LoadPicnicStep(int32_t) {
    FoodPickPictures* pictures = MakeIfEmpty(foodPictures);
    // FoodAt falls back to picture rectangles if this map does not load completely.
    colorMap.Load(std::string(BonusFolder) + "ColorMap.bmp");
    LoadFoodPicture(pictures->background, "BG1.psd", true);
    LoadFoodPicture(pictures->foreground, "FG1.psd", true);
    LoadFoodPicture(pictures->burgerPlate, "burgerplate.psd", true);
    LoadFoodPicture(pictures->clouds, "Clouds.psd", false);
    LoadFoodFrames(pictures->antCarry, AntCarryFrames, "AntCary%02d.psd");
}

void PicnicSlotGameClass::LoadAntsStep(int32_t) {
    FoodPickPictures* pictures = MakeIfEmpty(foodPictures);
    LoadFoodFrames(pictures->antFall, AntFallFrames, "AntFall%02d.psd");
    LoadFoodFrames(pictures->antLift, AntLiftFrames, "AntLift%02d.psd");
}

// Foods 0 to 6 at 50, three a step from 55 to 80, the last four at 85.
void PicnicSlotGameClass::LoadFoodsStep(int32_t progress) {
    FoodPickPictures* pictures = MakeIfEmpty(foodPictures);
    // Progress 50 loads foods 0 to 6 and 85 loads 25 to 28. Between them, 55 to 80 load three
    // foods each. For example, 60 gives 7 + 1 * 3 = 10 to 12, and 80 gives 22 to 24.
    const int first = progress == 50 ? 0 : progress == 85 ? 25 : 7 + (progress - 55) / 5 * 3;
    const int last = progress == 50 ? 6 : progress == 85 ? 28 : first + 2;
    for (int food = first; food <= last && food < FoodCount; ++food)
        LoadFoodFrames(pictures->food[food], FoodFrames, Foods[food].frames);
}

void PicnicSlotGameClass::LoadLabelsStep(int32_t) {
    FoodPickPictures* pictures = MakeIfEmpty(foodPictures);
    for (int food = 0; food < FoodCount; ++food)
        LoadFoodPicture(pictures->labels[food], Foods[food].label, false);
    LoadFoodFrames(pictures->bubbles, BubbleFrames, "Bub%02d.psd");
    LoadFoodPicture(pictures->bubble, "Bub.psd", true);
}

void PicnicSlotGameClass::LoadBasketsStep(int32_t) {
    char name[64];
    FoodPickPictures* pictures = MakeIfEmpty(foodPictures);
    LoadFoodPicture(pictures->congrats, "congratsSkr.psd", true);
    LoadFoodPicture(pictures->grassTile, "GrasTile.psd", true);
    LoadFoodPicture(pictures->home, "Home.psd", true);
    LoadFoodPicture(pictures->lowBasket, "lowbasket.psd", true);
    LoadFoodPicture(pictures->makeIt, "makeitSkr.psd", true);
    LoadFoodPicture(pictures->meter, "Meter.psd", true);
    LoadFoodPicture(pictures->seafoodPlate, "seafoodplate.psd", true);
    LoadFoodPicture(pictures->cheeseBasket, "ChesBask.psd", true);
    for (int ace = 0; ace < AntAceCount; ++ace) {
        std::snprintf(name, sizeof name, "AntAce%d.psd", ace + 1);
        LoadFoodPicture(pictures->antAces[ace], name, true);
    }
    LoadFoodPicture(pictures->clickToContinue, "clicktoContinueSkr.psd", false);
}

void PicnicSlotGameClass::UnloadBonusGraphics() {
    bonusFont.reset();
    foodPictures.reset();
    // The map is replaced with a new 800 by 600 map rather than keeping the loaded one.
    colorMap = Bitmap24PixelInfo{800, 600};
}
