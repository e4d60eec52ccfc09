// The Recipe bonus of "Rovurozoz": three picks from nineteen containers fill the rocket's gauges with
// lift charge, black powder and star pellets; the one rocket then flies and pays by how full they are.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "machines/Fireworks/Fireworks.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Fireworks;

namespace {

// One unit pours each 125 ms, the plunger blinks every 500 ms, a blast-off frame steps each 83 ms
// with launch after frame 12, the flight lasts 3000 ms, bursts run 3000 ms past the last burst's
// delay, and the result fades in over 2040 ms. Gauges hold 0 to 10 units.
constexpr uint32_t PourStepMs = 125;
constexpr uint32_t BlinkMs = 500;
constexpr uint32_t BlastOffStepMs = 83;
constexpr int32_t LaunchFrame = 12;
constexpr uint32_t RecipeFlightMs = 3000;
constexpr uint32_t BurstTailMs = 3000;
constexpr uint32_t ResultFadeMs = 2040;
constexpr int32_t MaxGauge = 10;
constexpr int32_t RocketStartX = 386;
constexpr int32_t RocketStartY = 90;
constexpr int FlagsCentred = kFontCenter | kFontCenterVertical;
// Size of the hit box ContainerAt uses for a container whose highlight picture has no size.
constexpr Point MissingContainerArea{50, 50};

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// A null font or one that cannot draw is skipped, with the colour set to black first; 16
// characters hold any int32_t in decimal. An alpha of 255 or more draws opaque, anything lower
// blended.
void DrawNumber(FontClass* font, int32_t value, int left, int top, int right, int bottom, int alpha = 255) {
    if (!font) return;
    font->SetColor(0, 0, 0);
    if (!font->Drawable()) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    if (alpha >= 255)
        font->DrawTextInBox(left, top, right, bottom, text, FlagsCentred);
    else
        font->DrawTextInBoxAlpha(left, top, right, bottom, text, FlagsCentred, 0, alpha);
}

void DrawIf(ZandorSurface* picture, int x, int y) {
    if (picture) picture->Draw(x, y);
}

} // namespace

// ----- Set-up -----

void FireworksSlotGameClass::StartRecipeBonus() {
    // Order matters: picksLeft is set to 3 before FillContainers, which reads it through
    // PickIngredient, so the first pick offers lift charge; the awards are scaled by totalBet at
    // this point.
    const uint32_t now = timeGetTime();
    spinState = RecipeInstructions;
    // Every target is 100; DrawRecipeBonus shows them on the recipe and awards cards.
    std::fill(std::begin(recipeTargets), std::end(recipeTargets), 100);
    ResetRecipeBursts();
    ChooseRecipeAwards();
    picksLeft = 3;
    selectedContainer = -1;
    FillContainers();
    traded = 0;
    plungerBlink = 0;
    blinkTime = now;
    unitsLeft = 0;
    pourTime = now;
    recipeRocketActive = recipeRocketFlying = recipeRocketBurst = 0;
    recipeBurstHeight = 300;
    recipeRocketX = recipeRocketY = 0.0f;
    recipeRocketSpeed = 600.0f;
    recipeRocketStart = now;
    std::fill(std::begin(gauges), std::end(gauges), 0);
    ResetScrollCounters();
    blastOffFrame = 0;
    blastOffFrameTime = now;
    // The music switches to the second bonus's track only when a music object exists.
    if (bonusMusic) {
        bonusMusic->Stop();
        bonusMusic->OpenStream(SoundPath("FWBonusMusic2.mp3"));
    }
    whistlePending = 0;
}

void FireworksSlotGameClass::ChooseRecipeAwards() {
    // One of three award tables is taken at random and each entry is scaled by the total bet: an
    // entry of 5 at a bet of 40 gives 200.
    const int32_t(&table)[RecipeAwardEntries] = RecipeAwardTables[RandomUInt32() % 3];
    for (int32_t i = 0; i < RecipeAwardEntries; ++i)
        recipeAwards[i] = table[i] * totalBet;
}

int32_t FireworksSlotGameClass::PickIngredient() const {
    // Picks count down: 3 left gives lift charge, 2 black powder, 1 or fewer star pellets.
    return picksLeft == 3 ? LiftCharge : picksLeft == 2 ? BlackPowder : StarPellets;
}

void FireworksSlotGameClass::FillContainers() {
    // All containers close and take this pick's ingredient; the units come from ContainerUnits,
    // and 100 swaps of random pairs mix them among the containers. A pair may be one container
    // twice, which changes nothing.
    std::fill(std::begin(opened), std::end(opened), 0);
    const int32_t ingredient = PickIngredient();
    for (int32_t i = 0; i < ContainerCount; ++i) {
        containerIngredient[i] = ingredient;
        containerUnits[i] = ContainerUnits[i];
    }
    for (int i = 0; i < 100; ++i) {
        const uint32_t a = RandomUInt32() % ContainerCount;
        const uint32_t b = RandomUInt32() % ContainerCount;
        std::swap(containerIngredient[a], containerIngredient[b]);
        std::swap(containerUnits[a], containerUnits[b]);
    }
}

int32_t FireworksSlotGameClass::CountRecipeBursts() {
    // With all three gauges full, every burst slot fires. Otherwise star pellets decide: 0 and 10
    // take RecipeBurstCounts exactly, and any value between takes its count plus 0 or 1 at random,
    // so 5 pellets give RecipeBurstCounts[5] or one more.
    if (gauges[LiftCharge] == MaxGauge && gauges[StarPellets] == MaxGauge && gauges[BlackPowder] == MaxGauge)
        return RecipeBurstSlots;
    const int32_t pellets = std::clamp(gauges[StarPellets], 0, MaxGauge);
    if (pellets == 0 || pellets == MaxGauge) return RecipeBurstCounts[pellets];
    return RecipeBurstCounts[pellets] + ((RandomUInt32() & 1) == 1 ? 1 : 0);
}

int32_t FireworksSlotGameClass::RecipeAward() const {
    // The gauges' total, 0 to 30, picks the award at total - 1, clamped: totals 0 and 1 both give
    // entry 0, and 17 gives entry 16 when the table has that many.
    const int32_t total = gauges[0] + gauges[1] + gauges[2];
    return recipeAwards[std::clamp(total - 1, 0, RecipeAwardEntries - 1)];
}

int32_t FireworksSlotGameClass::ContainerAt(int32_t x, int32_t y) const {
    if (containerMap.IsComplete()) {
        const int32_t green = containerMap.GetGreen(x, y);
        return green < ContainerCount ? green : -1;
    }
    // Without a whole map every point would read green 0, container 0: once it was opened nothing could
    // be picked and the bonus would never end. The unopened containers' highlight pictures stand in, and
    // a box of a container's size for a picture that is missing too, so that every pick can be made.
    for (int32_t i = 0; i < ContainerCount; ++i) {
        if (opened[i]) continue;
        const ZandorSurface* picture = containerPictures[i][0];
        Point size = MissingContainerArea;
        if (picture && picture->Width() > 0 && picture->Height() > 0)
            size = {picture->Width(), picture->Height()};
        const Point corner = containerPoints[i];
        if (x >= corner.x && x < corner.x + size.x && y >= corner.y && y < corner.y + size.y) return i;
    }
    return -1;
}

// ----- Update and clicks -----

void FireworksSlotGameClass::UpdateRecipeBonus() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case Pouring: {
        // Each step, taken after more than 125 ms, moves one unit into the gauge of the opened
        // container's ingredient.
        if (now - pourTime <= PourStepMs) break;
        const int32_t ingredient = selectedContainer >= 0
                                       ? std::clamp(containerIngredient[selectedContainer], 0, 2)
                                       : PickIngredient();
        if (unitsLeft > 0) {
            --unitsLeft;
            gauges[ingredient] = std::min(gauges[ingredient] + 1, MaxGauge);
        }
        // The pick ends when the units run out or the gauge fills, and any units left are lost: 4
        // units into a gauge at 8 stop at 10 with 2 unpoured. A further pick refills the
        // containers; after the last, the plunger starts blinking.
        if (unitsLeft == 0 || gauges[ingredient] == MaxGauge) {
            --picksLeft;
            if (picksLeft > 0) {
                spinState = ChooseContainer;
                selectedContainer = -1;
                FillContainers();
                traded = 0;
            } else {
                spinState = PlungerBlinking;
                plungerBlink = 1;
                blinkTime = now;
            }
        }
        // pourTime moves on with every step, so unit steps stay more than 125 ms apart.
        pourTime = now;
        break;
    }
    case PlungerBlinking:
        if (now - blinkTime > BlinkMs) {
            plungerBlink = plungerBlink ? 0 : 1;
            blinkTime = now;
        }
        break;
    case Countdown:
        if (now - blastOffFrameTime > BlastOffStepMs) {
            ++blastOffFrame;
            blastOffFrameTime = now;
            // After frame 12 the rocket launches. The launch sound rises with lift charge in bands
            // 0–2, 3–4, 5–6, 7–8 and 9–10; the speed comes from RecipeSpeeds by lift, and
            // StartFlight's last argument from RecipeEasingMs by black powder.
            if (blastOffFrame > LaunchFrame) {
                spinState = Flight;
                const int32_t lift = std::clamp(gauges[LiftCharge], 0, MaxGauge);
                const int launch = lift < 3 ? 0 : lift < 5 ? 1 : lift < 7 ? 2 : lift < 9 ? 3 : 4;
                PlayOnceIfAudible(launchSamples[launch], EffectsVolumePercent());
                recipeRocketX = static_cast<float>(RocketStartX);
                recipeRocketY = static_cast<float>(RocketStartY);
                recipeRocketActive = recipeRocketFlying = 1;
                recipeRocketStart = now;
                const float speed = RecipeSpeeds[lift];
                StartFlight(speed, speed - 100.0f,
                            RecipeEasingMs[std::clamp(gauges[BlackPowder], 0, MaxGauge)]);
            }
        }
        break;
    case Flight:
        // During flight the smoke keeps stepping until its last frame.
        if (now - blastOffFrameTime > BlastOffStepMs && blastOffFrame < BlastOffFrames) {
            ++blastOffFrame;
            blastOffFrameTime = now;
        }
        // The rocket's y grows at recipeRocketSpeed pixels per second from 90 until its centre
        // reaches recipeBurstHeight: at 600 with a 60-pixel picture, y reaches 270 after 300 ms.
        // Without a picture the height counts as 0.
        if (recipeRocketFlying && !recipeRocketBurst) {
            const int32_t height = recipeRocketPicture ? recipeRocketPicture->Height() : 0;
            if (static_cast<int32_t>(recipeRocketY) + height / 2 >= recipeBurstHeight)
                recipeRocketBurst = 1;
            else
                recipeRocketY = static_cast<float>(RocketStartY) +
                                static_cast<float>(now - recipeRocketStart) * recipeRocketSpeed / 1000.0f;
        }
        AdvanceFlight(false);
        // The flight lasts the same whatever the black powder: only the easing differs.
        if (now - hillScroll.startTime > RecipeFlightMs) {
            spinState = Bursting;
            leverStepTime = now;
            ExplodeRecipeRocket(CountRecipeBursts());
            int32_t longest = 0;
            for (const FireworkBurst& burst : recipeBursts)
                if (burst.active) longest = std::max(longest, burst.delay);
            // The burst phase lasts until the latest active burst has had 3000 ms: delays up to
            // 1200 give 4200 ms.
            burstPhaseLength = static_cast<uint32_t>(longest) + BurstTailMs;
        }
        break;
    case Bursting:
        if (now - leverStepTime > burstPhaseLength) {
            spinState = ResultFade;
            leverStepTime = now;
        }
        break;
    case ResultFade:
        if (now - leverStepTime >= ResultFadeMs) {
            spinState = Payout;
            // The award is added once, as the state leaves ResultFade.
            bonusWin += RecipeAward();
        }
        break;
    default:
        break;
    }
}

bool FireworksSlotGameClass::HandleRecipeClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    // Keeping starts pouring with the sound for the current pick: 3 picks left plays
    // pourSamples[1], 2 plays [0], and the last [2]. The method returns true when the click was
    // used.
    const auto keep = [&] {
        spinState = Pouring;
        const int pour = picksLeft == 3 ? 1 : picksLeft == 2 ? 0 : 2;
        PlayOnceIfAudible(pourSamples[pour], EffectsVolumePercent());
        pourTime = now;
    };
    switch (spinState) {
    case RecipeInstructions:
        spinState = ChooseContainer;
        return true;
    case ChooseContainer: {
        // Points outside any container and already opened containers ignore the click; after a
        // trade, the next container goes straight to its worth with no second choice.
        const int32_t container = ContainerAt(x, y);
        if (container < 0 || container >= ContainerCount || opened[container]) return false;
        opened[container] = 1;
        selectedContainer = container;
        unitsLeft = containerUnits[container];
        pourTime = now;
        spinState = traded ? WorthShown : KeepOrTrade;
        return true;
    }
    case KeepOrTrade:
        // Trading gives up this container's units and returns to choosing; traded stays set until
        // the pick ends.
        if (PointInRect(x, y, KeepRect)) {
            keep();
            return true;
        }
        if (PointInRect(x, y, TradeRect)) {
            // The container traded away stays open for the rest of this pick.
            spinState = ChooseContainer;
            selectedContainer = -1;
            unitsLeft = 0;
            traded = 1;
            return true;
        }
        return false;
    case WorthShown:
        keep();
        return true;
    case PlungerBlinking: {
        if (!PointInRect(x, y, RecipePlungerRect)) return false;
        spinState = Countdown;
        // The fuse sound follows lift charge in bands 0–3, 4–7 and 8 or more; the countdown
        // restarts the blast-off frames from 0.
        PlayOnceIfAudible(plungerSample, EffectsVolumePercent());
        const int32_t lift = gauges[LiftCharge];
        PlayOnceIfAudible(fuseSamples[lift < 4 ? 0 : lift < 8 ? 1 : 2], EffectsVolumePercent());
        blastOffFrame = 0;
        blastOffFrameTime = now;
        return true;
    }
    case Payout:
        // The payout waits for a click to pay the bonus.
        PayOutBonus();
        return true;
    default:
        // Pouring, countdown, flight, bursts and the fade take no clicks.
        return false;
    }
}

// ----- Drawing -----

void FireworksSlotGameClass::DrawRecipeBonus() {
    // s0 is the foreground scroll offset: foreground pieces shift with it and are skipped once
    // their top passes 600.
    const int32_t s0 = static_cast<int32_t>(foregroundScroll.value);
    const int32_t state = spinState;
    const Point mouse = GetMousePosition();

    // Layers draw back to front: sky, foreground and gauges, smoke and plunger, rocket, bursts,
    // result card, recipe card, instructions, opened containers, notes and cards, then the meter
    // bar.
    DrawSkyLayers();

    if (recipeForegroundPicture && (state == Flight || s0 + 59 <= 600)) recipeForegroundPicture->Draw(0, s0);

    if (s0 + 62 <= 600) DrawIf(gaugePicture, 712, s0 + 62);
    for (int32_t ingredient = 0; ingredient < 3; ++ingredient) {
        const int32_t y = gaugePoints[ingredient].y + s0;
        // Each gauge shows the level picture for its units, clamped to 0 to 10.
        if (y <= 600)
            DrawIf(gaugeLevelPictures[ingredient][std::clamp(gauges[ingredient], 0, MaxGauge)],
                   gaugePoints[ingredient].x, y);
    }

    // Smoke draws only for a frame in range; during the countdown it and the pressed plunger stay
    // fixed, during flight they scroll.
    const bool smoke = blastOffFrame >= 0 && blastOffFrame < BlastOffFrames;
    if (state == Countdown) {
        if (smoke) DrawIf(blastOffFrames[blastOffFrame], 289, 32);
        DrawIf(plungerPressedPicture, 207, 180);
    } else if (state == Flight) {
        if (smoke) DrawIf(blastOffFrames[blastOffFrame], 289, s0 + 32);
        DrawIf(plungerOverPicture, 207, s0 + 180);
    }

    // The rocket sits at its start during the countdown, at its flight position once active, on
    // the scrolled pad otherwise, and is hidden while bursting.
    if (state == Countdown)
        DrawIf(recipeRocketPicture, RocketStartX, RocketStartY);
    else if (state == Flight && recipeRocketActive)
        DrawIf(recipeRocketPicture, static_cast<int32_t>(recipeRocketX), static_cast<int32_t>(recipeRocketY));
    else if (state == Flight)
        DrawIf(recipeRocketPicture, RocketStartX, s0 + 92);
    else if (state != Bursting)
        DrawIf(recipeRocketPicture, RocketStartX, s0 + RocketStartY);

    if (state == Bursting) DrawBursts(recipeBursts);

    if (state == ResultFade || state == Payout) {
        // The result card fades in by ResultAlpha, showing targets 1, 2 and 0, then the star
        // pellets, black powder and lift charge gauges as units times ten, then the award.
        const int32_t alpha = ResultAlpha();
        if (awardsCardPicture) awardsCardPicture->DrawBlendedAlphaChannel(251, 68, alpha);
        DrawNumber(recipeNumberFont, recipeTargets[1], 284, 177, 354, 215, alpha);
        DrawNumber(recipeNumberFont, recipeTargets[2], 284, 215, 354, 253, alpha);
        DrawNumber(recipeNumberFont, recipeTargets[0], 284, 253, 354, 291, alpha);
        DrawNumber(recipeNumberFont, gauges[StarPellets] * 10, 451, 160, 521, 198, alpha);
        DrawNumber(recipeNumberFont, gauges[BlackPowder] * 10, 451, 200, 521, 238, alpha);
        DrawNumber(recipeNumberFont, gauges[LiftCharge] * 10, 451, 238, 521, 276, alpha);
        DrawNumber(bonusNumberFont, RecipeAward(), 338, 309, 488, 354, alpha);
    }

    DrawIf(recipeCardPicture, 18, s0 + 19);
    DrawNumber(recipeNumberFont, recipeTargets[1], 40, s0 + 140, 103, s0 + 178);
    DrawNumber(recipeNumberFont, recipeTargets[2], 40, s0 + 186, 103, s0 + 224);
    DrawNumber(recipeNumberFont, recipeTargets[0], 40, s0 + 234, 103, s0 + 272);

    if (state == RecipeInstructions) DrawIf(recipeInstructionsPicture, 201, 40);

    // Only this pick's opened containers draw, scrolled; FillContainers clears them for each new
    // pick.
    for (int32_t i = 0; i < ContainerCount; ++i)
        if (opened[i] && containerPoints[i].y + s0 <= 600)
            DrawIf(containerPictures[i][1], containerPoints[i].x, containerPoints[i].y + s0);

    if (state == ChooseContainer || state == KeepOrTrade || state == WorthShown) {
        DrawIf(chooseNotePicture, 548, 161);
        DrawIf(ingredientNotes[PickIngredient()], 572, 239);
    }
    if (state == ChooseContainer) {
        // The highlight under the mouse draws at the unscrolled container position, the same one
        // ContainerAt tests.
        const int32_t hovered = ContainerAt(mouse.x, mouse.y);
        if (hovered >= 0 && hovered < ContainerCount && !opened[hovered])
            DrawIf(containerPictures[hovered][0], containerPoints[hovered].x, containerPoints[hovered].y);
    } else if (state == KeepOrTrade || state == WorthShown) {
        DrawIf(state == KeepOrTrade ? tradeCardPicture : worthCardPicture, 233, 101);
        // The card shows the opened container's units times ten; in KeepOrTrade the Keep and Trade
        // buttons light up under the mouse.
        DrawNumber(recipeNumberFont, unitsLeft * 10, 278, 163, 399, 201);
        if (state == KeepOrTrade) {
            if (PointInRect(mouse.x, mouse.y, KeepRect)) DrawIf(keepOverPicture, KeepRect.x, KeepRect.y);
            if (PointInRect(mouse.x, mouse.y, TradeRect)) DrawIf(tradeOverPicture, TradeRect.x, TradeRect.y);
        }
    } else if (state == PlungerBlinking) {
        // The blinking plunger and its hover picture draw at the same spot.
        if (plungerBlink) DrawIf(plungerOnPicture, 207, 180);
        if (PointInRect(mouse.x, mouse.y, RecipePlungerRect)) DrawIf(plungerOverPicture, 207, 180);
    }

    DrawMeterBar();
}
