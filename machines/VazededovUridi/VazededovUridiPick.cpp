// The stocking and gift pick: five stockings and five gifts hide three cinders, three multipliers and
// four prizes; the player opens one more than the reels that started it, and the prize total times the
// multiplier is paid.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "machines/VazededovUridi/VazededovUridi.h"
#include "media/FontClass.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VazededovUridi;

namespace {

// Centres the text both across and down its box.
constexpr int CentredText = kFontCenter | kFontCenterVertical;
// The tree lights wait 3000 ms to 5500 ms before they blink, and 100 ms to 300 ms between blinks.
constexpr uint32_t LightsWaitMs = 3000;
// WaitForTreeLights adds 0 to 5 of these steps, so the lit pause runs from 3000 + 0 = 3000 ms up
// to 3000 + 5 × 500 = 5500 ms.
constexpr uint32_t LightsWaitStepMs = 500;
// Each blink interval is BlinkMs plus 0 to 2 more BlinkMs, giving 100, 200 or 300 ms.
constexpr uint32_t BlinkMs = 100;

// Formats the value without the flag FormatNumber takes and centres it in the box. An alpha of 255
// or more uses the plain draw; anything lower uses the blended one. A null font draws nothing.
void DrawNumber(FontClass* font, int32_t value, int left, int top, int right, int bottom, int alpha = 255) {
    if (!font) return;
    char text[kFormatBufferSize];
    FormatNumber(text, value, false);
    if (alpha >= 255)
        font->DrawTextInBox(left, top, right, bottom, text, CentredText);
    else
        font->DrawTextInBoxAlpha(left, top, right, bottom, text, CentredText, 0, alpha);
}

// Draws the number at full opacity in a Rect given as left, top, right, bottom.
void DrawNumber(FontClass* font, int32_t value, const Rect& box) {
    DrawNumber(font, value, box.left, box.top, box.right, box.bottom);
}

// Positions 0 to 4 are stockings and 5 to 9 are gifts. This picks where an opened position's grey
// picture goes.
bool IsStocking(int32_t position) {
    return position < StockingCount;
}

} // namespace

// ----- Start -----

void VazededovUridiSlotGameClass::StartBonusGame() {
    // One timestamp starts the lights, every candle and the fire, so they all time from the same
    // moment.
    const uint32_t now = timeGetTime();
    // The multiplier starts at 1, so a board with no multiplier opened pays just the prize total.
    // A pickedPosition of -1 means no pick is in progress.
    bonusAward = 0;
    prizeTotal = 0;
    prizeMultiplier = 1;
    pickedPosition = -1;
    // One more pick than the trigger count, held between 4 and 6: 3 triggers give 4 picks, 5 give
    // 6, and 7 are still held to 6.
    picksLeft = std::clamp(featureTriggerCount + 1, 4, 6);

    // The random numbers are drawn in this order: the gift pictures, the prizes, the swaps.
    for (int32_t position = 0; position < CindersPositions; ++position)
        board[position].item = CindersPicture;
    // Gift positions 3 to 9 redraw until the picture is neither cinders nor already used by an
    // earlier gift. Thirteen pictures qualify and seven are needed, so each redraw loop can end.
    for (int32_t position = CindersPositions; position < PositionCount; ++position) {
        int32_t picture = 0;
        bool taken = true;
        while (taken) {
            picture = static_cast<int32_t>(RandomUInt32() % GiftPictureCount);
            taken = picture == CindersPicture;
            for (int32_t other = CindersPositions; other < position && !taken; ++other)
                taken = board[other].item == picture;
        }
        board[position].item = picture;
    }
    // Cinder positions are worth the total bet. Gifts are worth 1 to 10 times it: with a total bet
    // of 50, a draw whose remainder is 7 gives (7 + 1) × 50 = 400.
    for (int32_t position = 0; position < PositionCount; ++position)
        board[position].prize =
            position < CindersPositions ? totalBet : static_cast<int32_t>(RandomUInt32() % 10 + 1) * totalBet;
    // Before shuffling, positions 3, 4 and 5 carry multiplier steps of +1, +1 and +2. Those
    // positions still hold a drawn prize, but a multiplier pick never adds it.
    for (int32_t position = 0; position < PositionCount; ++position)
        board[position].multiplierStep = MultiplierSteps[position];
    // Whole PickPosition records are swapped, so each picture, prize and step move together. A
    // swap can name the same index twice and leave the board as it was.
    for (int32_t swap = 0; swap < BoardSwaps; ++swap) {
        const uint32_t a = RandomUInt32() % PositionCount;
        const uint32_t b = RandomUInt32() % PositionCount;
        std::swap(board[a], board[b]);
    }
    // Sounds are set after the shuffle from each record's own picture. The clamp keeps the
    // GiftPrizeSounds index inside its 14 entries.
    for (PickPosition& position : board) {
        position.opened = 0;
        position.prizeSound = GiftPrizeSounds[std::clamp(position.item, 0, GiftPictureCount - 1)];
    }

    // The tree lights start lit, in their pause before the first blink.
    WaitForTreeLights(now);
    for (CandleFlame& flame : candles) {
        // Masking with 15 gives frames 0 to 15, which are exactly the 16 candle frames, so the
        // candles start out of step with each other.
        flame.frame = static_cast<int32_t>(RandomUInt32() & 15);
        flame.frameTime = now;
    }
    fireFrame = 0;
    fireFrameTime = now;
    if (bonusMusic) bonusMusic->FadeIn(BonusMusicFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
    // The pick opens on the intro panel; the first click goes on to StatePick.
    spinState = StateIntro;
}

// Lights the tree steadily for 3000 to 5500 ms. UpdateTreeLights then starts a blink burst once
// the interval has passed.
void VazededovUridiSlotGameClass::WaitForTreeLights(uint32_t now) {
    treeLightsLit = 1;
    treeLightsBlinking = 0;
    treeLightsInterval = LightsWaitMs + LightsWaitStepMs * (RandomUInt32() % 6);
    treeLightsTime = now;
}

// ----- Clicks -----

int32_t VazededovUridiSlotGameClass::PositionAt(int32_t x, int32_t y) const {
    // A complete colour map holds the position index in its red channel. Any red of PositionCount
    // or more is background and returns -1.
    if (colorMap.IsComplete()) {
        const int32_t red = colorMap.GetRed(x, y);
        return red < PositionCount ? red : -1;
    }
    // Without a whole map every point would read red 0 and name the first stocking: the mouse-over
    // pictures stand in for the map's areas, and a box of a stocking's or a gift's size for a picture
    // that is missing too, so that every pick can still be made.
    for (int32_t position = 0; position < PositionCount; ++position) {
        // A loaded mouse-over picture gives its own size for the hit box. Without one, the fixed
        // stocking or gift area is used.
        const ZandorSurface* picture = hoverPictures[position];
        Point size = position < StockingCount ? MissingStockingArea : MissingGiftArea;
        if (picture && picture->Width() > 0 && picture->Height() > 0)
            size = {picture->Width(), picture->Height()};
        const Point corner = BoardPositions[position].hover;
        // The box is half-open: it includes the left and top edges but not the right and bottom
        // ones.
        if (x >= corner.x && x < corner.x + size.x && y >= corner.y && y < corner.y + size.y) return position;
    }
    return -1;
}

// Returns true when the click was used. Clicks during the reveal or the multiplier flight reach
// the default case and are ignored.
bool VazededovUridiSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    // Any click anywhere dismisses the intro.
    case StateIntro:
        spinState = StatePick;
        return true;
    case StatePick: {
        const int32_t position = PositionAt(x, y);
        // Clicks on the background or on an opened position are ignored, so each position can be
        // picked only once.
        if (position < 0 || board[position].opened) return false;
        spinState = StateReveal;
        PlayOnceIfAudible(prizeSelectSample, EffectsVolumePercent());
        // picksLeft drops on the click, so FinishPick can tell whether this was the last pick.
        --picksLeft;
        pickedPosition = position;
        revealStep = 0;
        revealStepTime = now;
        // leverStepTime also times the contents' fade. UpdateReveal keeps moving it forward until
        // the contents show.
        leverStepTime = now;
        return true;
    }
    // The award is copied to the bonus line and the spin's wins, and the statistics are recorded,
    // all before EndBonusGame and EndSpin run.
    case StateAward:
        lineWins[bonusLineIndex] = bonusAward;
        spinWin += bonusAward;
        lastWin += bonusAward;
        RecordBonusStatistics();
        if (bonusMusic) bonusMusic->FadeOut(BonusMusicFadeMs, MusicVolumePercent(), kFadeOutStop);
        EndBonusGame();
        bonusTriggered = 0;
        EndSpin();
        return true;
    default:
        return false;
    }
}

// ----- Every frame -----

void VazededovUridiSlotGameClass::UpdateBonusGame() {
    // Lights and flames animate in every state. The reveal and the flight advance only in their
    // own states.
    const uint32_t now = timeGetTime();
    UpdateTreeLights(now);
    UpdateFlames(now);
    if (spinState == StateReveal)
        UpdateReveal(now);
    else if (spinState == StateMultiplierFlight)
        UpdateMultiplierFlight(now);
}

// A burst starts after the pause. It sets blinksToDo to 1 to 4 and then toggles once per 100 to
// 300 ms interval. Unsigned subtraction keeps the elapsed time right even when the clock wraps.
void VazededovUridiSlotGameClass::UpdateTreeLights(uint32_t now) {
    if (!treeLightsBlinking) {
        if (now - treeLightsTime <= treeLightsInterval) return;
        treeLightsBlinking = 1;
        blinksDone = 0;
        blinksToDo = 1 + static_cast<int32_t>(RandomUInt32() & 3);
        treeLightsInterval = BlinkMs + BlinkMs * (RandomUInt32() % 3);
        treeLightsTime = now;
    } else if (blinksDone > blinksToDo) {
        WaitForTreeLights(now);
    } else if (now - treeLightsTime > treeLightsInterval) {
        treeLightsLit ^= 1;
        ++blinksDone;
        treeLightsInterval = BlinkMs + BlinkMs * (RandomUInt32() % 3);
        treeLightsTime = now;
    }
}

// Each candle and the fire step one frame after more than 67 ms, and go back to frame 0 past their
// last frame.
void VazededovUridiSlotGameClass::UpdateFlames(uint32_t now) {
    for (CandleFlame& flame : candles) {
        if (now - flame.frameTime <= FlameFrameMs) continue;
        flame.frame = flame.frame + 1 >= CandleFrames ? 0 : flame.frame + 1;
        flame.frameTime = now;
    }
    if (now - fireFrameTime > FlameFrameMs) {
        fireFrame = fireFrame + 1 >= FireFrames ? 0 : fireFrame + 1;
        fireFrameTime = now;
    }
}

void VazededovUridiSlotGameClass::UpdateReveal(uint32_t now) {
    if (pickedPosition < 0 || pickedPosition >= PositionCount) return;
    // The contents fade in from the moment they show.
    if (revealStep < OpenedAtStep) leverStepTime = now;
    // The reveal moves at most one step per call, after more than 67 ms. A slow frame lengthens
    // the reveal rather than skipping steps. Step 38 arrives after more than 2.5 s.
    if (now - revealStepTime <= RevealStepMs) return;
    ++revealStep;
    revealStepTime = now;
    PickPosition& picked = board[pickedPosition];
    // At the opening, a multiplier plays its own sound. A prize plays its picture's sound, held to
    // indices 0 to 4.
    if (revealStep == OpenedAtStep) {
        picked.opened = 1;
        ZandorSample* sound =
            picked.multiplierStep != 0
                ? static_cast<ZandorSample*>(multiplierSample)
                : static_cast<ZandorSample*>(prizeSamples[std::clamp(picked.prizeSound, 0, 4)]);
        PlayOnceIfAudible(sound, EffectsVolumePercent());
    }
    // Steps 38 to 65 show the contents. Only step 66 settles the pick.
    if (revealStep <= LastRevealStep) return;
    if (picked.multiplierStep != 0) {
        spinState = StateMultiplierFlight;
        const Point reveal = BoardPositions[pickedPosition].reveal;
        // The flight starts where DrawRevealedContents draws the glass icon.
        iconX = iconStartX = static_cast<float>(reveal.x + 100);
        iconY = iconStartY = static_cast<float>(reveal.y + 118);
        iconFlightStart = now;
        leverStepTime = now;
        PlayOnceIfAudible(addMultiplierSample, EffectsVolumePercent());
        return;
    }
    prizeTotal += picked.prize;
    // A cinder adds its total-bet prize and drops any multiplier collected so far back to 1.
    if (picked.item == CindersPicture) prizeMultiplier = 1;
    FinishPick();
}

void VazededovUridiSlotGameClass::UpdateMultiplierFlight(uint32_t now) {
    const uint32_t elapsed = now - iconFlightStart;
    const float targetX = static_cast<float>(MultiplierIconTarget.x);
    const float targetY = static_cast<float>(MultiplierIconTarget.y);
    // X moves across the 750 ms flight. Y jumps straight to the meter if the start point lies
    // below it; for example, position 9 starts at y 508, which is below 488.
    iconX = InterpolateClamped(iconStartX, targetX, elapsed, IconFlightMs);
    // An icon starting below the meter's height goes there at once.
    iconY = iconStartY > targetY ? targetY : InterpolateClamped(iconStartY, targetY, elapsed, IconFlightMs);
    // The icon must reach the meter and then wait until 1251 ms have passed. Only then does the
    // step join the multiplier, and so the meter.
    if (iconX != targetX || iconY != targetY || elapsed < IconStayMs) return;
    if (pickedPosition >= 0 && pickedPosition < PositionCount)
        prizeMultiplier += board[pickedPosition].multiplierStep;
    FinishPick();
}

// With picks left, play returns to picking. Otherwise the award is the multiplier times the total:
// for example, 3 × 600 = 1800.
void VazededovUridiSlotGameClass::FinishPick() {
    if (picksLeft > 0) {
        spinState = StatePick;
        pickedPosition = -1;
        return;
    }
    spinState = StateAward;
    bonusAward = prizeMultiplier * prizeTotal;
}

// The prize total so far, with an opened prize (a cinder's too) counted as it shows. The multiplier
// counts only once no pick is left to be a cinder that takes it back to 1: from the last pick's opening,
// with what that pick shows, and in the award, which the end moves into the spin's win.
int64_t VazededovUridiSlotGameClass::UnpaidFeatureWinnings() const {
    if (!bonusGameRunning || spinState < StatePick || spinState > StateAward) return 0;
    if (spinState == StateAward) return bonusAward;
    int64_t total = prizeTotal;
    int64_t multiplier = prizeMultiplier;
    bool settled = false;
    if (pickedPosition >= 0 && pickedPosition < PositionCount) {
        const PickPosition& picked = board[pickedPosition];
        // During the flight, the step has not yet been added to prizeMultiplier, so it is added
        // here.
        if (spinState == StateMultiplierFlight) {
            multiplier += picked.multiplierStep;
            settled = true;
        } else if (spinState == StateReveal && picked.opened) {
            if (picked.multiplierStep != 0) {
                multiplier += picked.multiplierStep;
            } else {
                total += picked.prize;
                if (picked.item == CindersPicture) multiplier = 1;
            }
            settled = true;
        }
    }
    // Take a total of 500 before the pick, a last pick showing a 200 prize, and a multiplier of 2.
    // That gives 2 × 700 = 1400 with no picks left, but only 700 while a pick remains.
    return settled && picksLeft == 0 ? multiplier * total : total;
}

// ----- Drawing -----

void VazededovUridiSlotGameClass::DrawRevealedContents(uint32_t now) {
    if (pickedPosition < 0 || pickedPosition >= PositionCount) return;
    const PickPosition& picked = board[pickedPosition];
    const Point reveal = BoardPositions[pickedPosition].reveal;
    if (revealStep >= OpenedAtStep) {
        // The alpha rises by one for every 3 ms since the opening, reaching full at 765 ms.
        const int alpha = static_cast<int>(std::min<uint32_t>((now - leverStepTime) / 3, 255));
        if (ZandorSurface* gift = giftPictures[std::clamp(picked.item, 0, GiftPictureCount - 1)])
            gift->DrawBlended(reveal.x + 23, reveal.y, alpha);
        // A prize shows its value in a 165 by 50 box under the picture. A multiplier shows its
        // step beside the glass icon.
        if (picked.multiplierStep == 0) {
            DrawNumber(bonusFont, picked.prize, reveal.x, reveal.y + 118, reveal.x + 165, reveal.y + 168,
                       alpha);
        } else {
            DrawNumber(bonusFont, picked.multiplierStep, reveal.x + 67, reveal.y + 118, reveal.x + 97,
                       reveal.y + 168, alpha);
            if (glassIcon) glassIcon->DrawBlended(reveal.x + 100, reveal.y + 118, alpha);
        }
    }
    // The dust frames are indexed by the reveal step. Steps 0 to 41 play all 42 frames,
    // overlapping the contents' first four steps.
    if (revealStep >= 0 && revealStep <= LastDustStep && dustFrames[revealStep])
        dustFrames[revealStep]->Draw(reveal.x, reveal.y);
}

// Drawing goes back to front: background, candles, fire, lights, closed positions, grey opened
// ones, the reveal, the flying icon, the panels, and the three meters.
void VazededovUridiSlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    if (bonusBackground) bonusBackground->Draw(0, 0);
    for (size_t i = 0; i < std::size(candles); ++i)
        if (ZandorSurface* flame = candleFrames[std::clamp(candles[i].frame, 0, CandleFrames - 1)])
            flame->Draw(CandlePositions[i].x, CandlePositions[i].y);
    if (ZandorSurface* fire = fireFrames[std::clamp(fireFrame, 0, FireFrames - 1)])
        fire->Draw(FirePosition.x, FirePosition.y);
    if (treeLightsLit && treeLights) treeLights->Draw(TreeLightsPosition.x, TreeLightsPosition.y);

    const Point mouse = GetMousePosition();
    // Hover pictures show only while a pick can be made.
    const int32_t hovered = spinState == StatePick ? PositionAt(mouse.x, mouse.y) : -1;
    for (int32_t position = 0; position < PositionCount; ++position) {
        if (board[position].opened) continue;
        const BoardPosition& place = BoardPositions[position];
        // Only positions 7 and 8 draw a closed picture. The other unopened positions draw only
        // their hover picture when pointed at.
        if (position == 7 || position == 8)
            if (ZandorSurface* gift = closedGifts[position - 7]) gift->Draw(place.second.x, place.second.y);
        if (position == hovered && hoverPictures[position])
            hoverPictures[position]->Draw(place.hover.x, place.hover.y);
    }
    for (int32_t position = 0; position < PositionCount; ++position) {
        // Opened stockings draw their grey picture 4 pixels inside the hover point; opened gifts
        // draw theirs at the second point.
        if (!board[position].opened || !grayPictures[position]) continue;
        const BoardPosition& place = BoardPositions[position];
        if (IsStocking(position))
            grayPictures[position]->Draw(place.hover.x + 4, place.hover.y + 4);
        else
            grayPictures[position]->Draw(place.second.x, place.second.y);
    }

    if (spinState == StateReveal) DrawRevealedContents(now);
    if (spinState == StateMultiplierFlight && glassIcon)
        glassIcon->Draw(static_cast<int>(iconX), static_cast<int>(iconY));
    if (spinState == StateIntro && introPanel) introPanel->Draw(PanelPosition.x, PanelPosition.y);
    if (spinState == StateAward) {
        if (awardPanel) awardPanel->Draw(PanelPosition.x, PanelPosition.y);
        DrawNumber(bonusFont, prizeTotal, AwardTotalBox);
        DrawNumber(bonusFont, prizeMultiplier, AwardMultiplierBox);
        DrawNumber(bonusFont, bonusAward, AwardBox);
    }
    // The meters show in every state. The multiplier meter changes only when a flight ends or a
    // cinder resolves.
    DrawNumber(bonusFont, prizeTotal, PrizeTotalBox);
    DrawNumber(bonusFont, picksLeft, PicksLeftBox);
    DrawNumber(bonusFont, prizeMultiplier, MultiplierBox);
}

// ----- Pictures -----

void VazededovUridiSlotGameClass::InitBonusFontStep(int32_t) {
    // Sets up a 30 by 50 font from ten glyphs starting at '0', with the widths taken from
    // BonusFontWidths.
    MakeIfEmpty(bonusFont)->Init(30, 50, BonusFontFile, 10, BonusFontWidths, 10, '0');
}

// The stocking files are numbered from 1 and fill slots 0 to 4 of the hover and grey picture
// arrays.
void VazededovUridiSlotGameClass::LoadStockingPicturesStep(int32_t) {
    char name[64];
    for (int32_t stocking = 0; stocking < StockingCount; ++stocking) {
        std::snprintf(name, sizeof name, "Stocking%dMO.psd", stocking + 1);
        MakeIfEmpty(hoverPictures[stocking])->LoadFromFolder(name, true);
        std::snprintf(name, sizeof name, "Stocking%dGray.psd", stocking + 1);
        MakeIfEmpty(grayPictures[stocking])->LoadFromFolder(name, true);
    }
}

// The gift files Gift1 to Gift5 fill slots 5 to 9, after the stockings.
void VazededovUridiSlotGameClass::LoadGiftPicturesStep(int32_t) {
    char name[64];
    for (int32_t gift = 0; gift < PositionCount - StockingCount; ++gift) {
        std::snprintf(name, sizeof name, "Gift%dMO.psd", gift + 1);
        MakeIfEmpty(hoverPictures[StockingCount + gift])->LoadFromFolder(name, true);
    }
    for (int32_t gift = 0; gift < PositionCount - StockingCount; ++gift) {
        std::snprintf(name, sizeof name, "Gift%dGray.psd", gift + 1);
        MakeIfEmpty(grayPictures[StockingCount + gift])->LoadFromFolder(name, true);
    }
}

// Frame files are numbered from 00. Gift pictures load in GiftPictureNames order, so each array
// index matches the item id kept on the board.
void VazededovUridiSlotGameClass::LoadBonusFramesStep(int32_t) {
    char name[64];
    for (int frame = 0; frame < CandleFrames; ++frame) {
        std::snprintf(name, sizeof name, "CandleFireAnim\\Candle.%02d.psd", frame);
        MakeIfEmpty(candleFrames[frame])->LoadFromFolder(name, true);
    }
    for (int frame = 0; frame < FireFrames; ++frame) {
        std::snprintf(name, sizeof name, "SmolderingFireAnim\\SmolderFire.%02d.psd", frame);
        MakeIfEmpty(fireFrames[frame])->LoadFromFolder(name, true);
    }
    for (int frame = 0; frame < DustFrames; ++frame) {
        std::snprintf(name, sizeof name, "GiftDust\\XmasDust.%02d.psd", frame);
        MakeIfEmpty(dustFrames[frame])->LoadFromFolder(name, true);
    }
    for (int32_t picture = 0; picture < GiftPictureCount; ++picture) {
        std::snprintf(name, sizeof name, "GiftImages\\%s.psd", GiftPictureNames[picture]);
        MakeIfEmpty(giftPictures[picture])->LoadFromFolder(name, true);
    }
}

void VazededovUridiSlotGameClass::LoadColorMapStep(int32_t) {
    // If the map does not load completely, PositionAt falls back to the picture boxes.
    colorMap.Load(ColorMapFile);
}

void VazededovUridiSlotGameClass::UnloadBonusGraphics() {
    bonusFont.reset();
    for (Owned<ZandorSurface>& picture : hoverPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : grayPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : candleFrames)
        picture.reset();
    for (Owned<ZandorSurface>& picture : fireFrames)
        picture.reset();
    for (Owned<ZandorSurface>& picture : dustFrames)
        picture.reset();
    for (Owned<ZandorSurface>& picture : giftPictures)
        picture.reset();
    // A newly built map of the fixed 800 by 600 size replaces the loaded one.
    colorMap = Bitmap24PixelInfo(ColorMapWidth, ColorMapHeight);
}
