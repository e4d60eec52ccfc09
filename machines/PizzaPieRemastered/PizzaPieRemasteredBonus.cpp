// The pizza order bonus: the hidden order and multipliers, the choices on the menu, the toppings on
// the pizza, the reveal, the boxing, the comparison with the order and the payment.
#include <algorithm>
#include <iterator>
#include <utility>

#include "machines/PizzaPieRemastered/PizzaPieRemastered.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"

using namespace PizzaPieRemastered;

namespace {

// Fades in the loop's current copy over MusicFadeMs. It does nothing when there is no music object
// or no current copy, so the bonus still runs without its music.
void StartLoop(LoopingMusicClass* music, int volume) {
    if (!music) return;
    if (ZandorSample* current = music->CurrentCopy()) current->FadeIn(MusicFadeMs, volume, kFadeInPlayOnce);
}

// Fades the loop's current copy out over MusicFadeMs and stops it. A missing music object or copy
// is skipped.
void FadeOutLoop(LoopingMusicClass* music, int volume) {
    if (!music) return;
    if (ZandorSample* current = music->CurrentCopy()) current->FadeOut(MusicFadeMs, volume, kFadeOutStop);
}

void StopSample(ZandorSample* sample) {
    if (sample) sample->Stop();
}

bool IsSamplePlaying(const ZandorSample* sample) {
    return sample && sample->IsPlaying();
}

// A multiplier's sound, 1 to 4.
ZandorSample* MultiplierSample(Owned<ZandorSample> (&samples)[4], int32_t multiplier) {
    // Only multipliers 1 to 4 have a sound, at index multiplier - 1. Any other value gives
    // nullptr.
    return multiplier >= 1 && multiplier <= 4 ? samples[multiplier - 1].get() : nullptr;
}

} // namespace

// ----- Start -----

void PizzaPieRemasteredSlotGameClass::StartBonusGame() {
    // Every field the kitchen screen and the state machine read is reset here, so a second bonus
    // starts without the last one's choices, meter or toppings.
    spinState = GreetingState;
    awardShown = 0;
    runningSum = 0;
    std::fill(std::begin(doubledAmounts), std::end(doubledAmounts), 0);
    hoverItem = -1;
    std::fill(std::begin(choices), std::end(choices), -1);

    // The hidden order is one item per group: crust 0 or 1, meat 2 to 5, vegetable 6 to 9 and
    // extra 10 to 13.
    order[Crust] = static_cast<int32_t>(RandomUInt32() & 1);
    order[Meat] = static_cast<int32_t>(RandomUInt32() & 3) + 2;
    order[Vegetable] = static_cast<int32_t>(RandomUInt32() & 3) + 6;
    order[Extra] = static_cast<int32_t>(RandomUInt32() & 3) + 10;

    meatPieces.clear();
    veggiePieces.clear();

    // Each group's items first get the multipliers 1, 2, 3 and so on, in menu order. Then 100
    // rounds of random swaps shuffle them. Each swap stays inside one group, using the first two
    // items for the crust and the first four for the others, so every group keeps the same set of
    // values in a new order.
    for (int32_t group = 0; group < Groups; ++group)
        for (int32_t k = 0; k < GroupItemCount[group]; ++k)
            multipliers[GroupFirstItem[group] + k] = k + 1;
    for (int32_t round = 0; round < 100; ++round)
        for (int32_t group = 0; group < Groups; ++group) {
            const uint32_t mask = group == Crust ? 1 : 3;
            const int32_t a = static_cast<int32_t>(RandomUInt32() & mask) + GroupFirstItem[group];
            const int32_t b = static_cast<int32_t>(RandomUInt32() & mask) + GroupFirstItem[group];
            std::swap(multipliers[a], multipliers[b]);
        }

    // One time stamp serves both the blink clock and leverStepTime, so the greeting's FirstClickMs
    // wait starts here.
    const uint32_t now = timeGetTime();
    step = 0;
    std::fill(std::begin(revealed), std::end(revealed), 0);
    boxTopStarted = 0;
    blinkOn = 0;
    blinkTime = now;

    // The box movies are stopped so the boxing sequence starts them fresh.
    if (boxBottomMovie) boxBottomMovie->Stop();
    if (boxTopMovie) boxTopMovie->Stop();

    StartLoop(bonusMusic, MusicVolumePercent());
    StartLoop(kitchenAmbience, MusicVolumePercent());

    PlayOnceIfAudible(voiceSamples[0], EffectsVolumePercent());
    leverStepTime = now;
}

// ----- Toppings -----

void PizzaPieRemasteredSlotGameClass::PlaceMeatToppings(int32_t item) {
    PlaceToppings(meatPieces, item, MeatSpacing);
}

void PizzaPieRemasteredSlotGameClass::PlaceVeggieToppings(int32_t item) {
    PlaceToppings(veggiePieces, item, VeggieSpacing);
}

void PizzaPieRemasteredSlotGameClass::PlaceToppings(std::vector<PizzaTopping>& pieces, int32_t item,
                                                    int32_t spacing) {
    // The vector is cleared first, so choosing another item in the same group replaces the earlier
    // pieces instead of adding to them.
    pieces.clear();
    for (int32_t piece = 0; piece < PiecesPerTopping; ++piece) {
        // Pepperoni and anchovy pick one of two pictures, and ham, pepper, mushroom and onion one
        // of four. Every other item uses picture 0.
        int32_t variant = 0;
        if (item == Pepperoni || item == Anchovy)
            variant = static_cast<int32_t>(RandomUInt32() & 1);
        else if (item == Ham || item == Pepper || item == Mushroom || item == Onion)
            variant = static_cast<int32_t>(RandomUInt32() & 3);

        int32_t clashes = 0;
        int32_t x = 0;
        int32_t y = 0;
        for (;;) {
            // The candidate centre is drawn from x 259 to 623 and y 72 to 426. A point outside the
            // pizza's circle is drawn again without counting as a clash, so the loop ends only on
            // a point inside the circle.
            x = static_cast<int32_t>(RandomUInt32() % 365) + 259;
            y = static_cast<int32_t>(RandomUInt32() % 355) + 72;
            const int32_t dx = x - PizzaCentre.x;
            const int32_t dy = y - PizzaCentre.y;
            if (dx * dx + dy * dy >= PizzaRadiusSquared) continue;
            // Stored pieces hold top-left corners, so the candidate is shifted by PieceHalf before
            // the compare. A clash is a piece closer than spacing on both axes at once.
            const bool clash = std::any_of(pieces.begin(), pieces.end(), [&](const PizzaTopping& other) {
                return std::abs(other.x - (x - PieceHalf)) < spacing &&
                       std::abs(other.y - (y - PieceHalf)) < spacing;
            });
            if (!clash) break;
            // A crowded pizza must not hold the screen: the 101st clash is taken all the same.
            if (++clashes > MaximumClashes) break;
        }
        pieces.push_back(PizzaTopping{x - PieceHalf, y - PieceHalf, variant, item});
    }
}

// ----- Choices -----

bool PizzaPieRemasteredSlotGameClass::AllGroupsChosen() const {
    // A choice of -1 means the group is still open, so this holds only once every group has an
    // item.
    return std::all_of(std::begin(choices), std::end(choices), [](int32_t choice) { return choice >= 0; });
}

bool PizzaPieRemasteredSlotGameClass::IsChosen(int32_t item) const {
    return std::find(std::begin(choices), std::end(choices), item) != std::end(choices);
}

int32_t PizzaPieRemasteredSlotGameClass::ItemAt(int32_t x, int32_t y, int32_t lastItem) const {
    // The search stops at lastItem and at MenuItems. Items already chosen are passed over, so
    // their buttons neither highlight nor take a click.
    for (int32_t item = 0; item <= lastItem && item < MenuItems; ++item)
        if (PointInRect(x, y, ItemButtons[item].x, ItemButtons[item].y, ButtonSize, ButtonSize) &&
            !IsChosen(item))
            return item;
    return -1;
}

void PizzaPieRemasteredSlotGameClass::UpdateHover(int32_t lastItem) {
    const Point mouse = GetMousePosition();
    const int32_t item = ItemAt(mouse.x, mouse.y, lastItem);
    // The sound plays only when the pointer enters a different item. Leaving the buttons sets
    // hoverItem to -1, so coming back plays it again.
    if (item >= 0 && item != hoverItem) PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
    hoverItem = item;
}

void PizzaPieRemasteredSlotGameClass::UpdateBlink(uint32_t now) {
    // The prompt toggles once more than BlinkMs have passed since the last toggle. The unsigned
    // subtraction stays right when the clock wraps.
    if (now - blinkTime <= BlinkMs) return;
    blinkOn = blinkOn ? 0 : 1;
    blinkTime = now;
}

void PizzaPieRemasteredSlotGameClass::ClickChoosing(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    // Done counts only when all four groups are chosen. Step 1 makes UpdateReveal's (step - 1) / 4
    // start at group 0, and the crust's multiplier sound plays here, one RevealMs ahead of its
    // reveal.
    if (AllGroupsChosen() && PointInRect(x, y, DoneButton)) {
        step = 1;
        PlayMultiplierSound(Crust);
        spinState = RevealState;
        leverStepTime = now;
        return;
    }
    // Chosen items are skipped, so a click on another item of the same group replaces that group's
    // choice. The crust can still change here.
    const int32_t item = ItemAt(x, y, MenuItems - 1);
    if (item < 0) return;
    const int32_t group = GroupOf(item);
    choices[group] = item;
    if (group == Meat) PlaceMeatToppings(item);
    if (group == Vegetable) PlaceVeggieToppings(item);
    // One of the five placing sounds is picked at random.
    PlayOnceIfAudible(placeToppingSamples[RandomUInt32() % 5], EffectsVolumePercent());
}

void PizzaPieRemasteredSlotGameClass::PlayMultiplierSound(int32_t group) {
    const int32_t choice = choices[group];
    // A group with no choice makes no sound.
    if (choice < 0) return;
    PlayOnceIfAudible(MultiplierSample(multiplierSamples, multipliers[choice]), EffectsVolumePercent());
}

void PizzaPieRemasteredSlotGameClass::PlayMatchSound(int32_t group) {
    PlayOnceIfAudible(choices[group] == order[group] ? correctSample : incorrectSample,
                      EffectsVolumePercent());
}

// ----- Every frame -----

void PizzaPieRemasteredSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    // Both loops are updated every frame while they play, whatever the state.
    for (LoopingMusicClass* music : {bonusMusic.get(), kitchenAmbience.get()})
        if (music && music->IsPlaying()) music->Update();
    const uint32_t t = now - leverStepTime;
    switch (spinState) {
    case MenuSlideState:
        // The menu advances one step every 10 ms. After MenuSlideSteps steps the crust prompt
        // starts lit and the crust choice is cleared.
        if (t / 10 >= MenuSlideSteps) {
            blinkOn = 1;
            blinkTime = now;
            choices[Crust] = -1;
            spinState = CrustState;
        }
        break;
    case CrustState:
        UpdateBlink(now);
        // Thin is the last crust item, so only the crust buttons react in this state.
        UpdateHover(Thin);
        break;
    case CrustSlideState:
        if (t >= CrustSlideMs) spinState = ChoosingState;
        break;
    case ChoosingState:
        UpdateBlink(now);
        UpdateHover(MenuItems - 1);
        break;
    case RevealState:
        UpdateReveal(now);
        break;
    case BoxBottomState:
        if (t >= BoxBottomSlideMs) {
            PlayOnceIfAudible(boxBottomSample, EffectsVolumePercent());
            spinState = BoxClosingState;
            leverStepTime = now;
        }
        break;
    case BoxClosingState:
        UpdateBoxClosing(now);
        break;
    case BoxAwayState:
        if (t >= BoxAwayMs) {
            PlayOnceIfAudible(voiceSamples[2], EffectsVolumePercent());
            spinState = CardThreeState;
            leverStepTime = now;
        }
        break;
    case CardThreeState:
        // Card three moves on only after CardThreeMs and once its voice has ended. A click that
        // stops the voice shortens the wait to CardThreeMs.
        if (t >= CardThreeMs && !IsSamplePlaying(voiceSamples[2])) {
            spinState = TicketOutState;
            leverStepTime = now;
        }
        break;
    case TicketOutState:
        if (t >= TicketOutMs) {
            spinState = OrderInState;
            leverStepTime = now;
        }
        break;
    case OrderInState:
        if (t >= OrderInMs) {
            spinState = AwardCardState;
            leverStepTime = now;
        }
        break;
    case AwardCardState:
        if (t >= AwardCardMs) EnterComparison(now);
        break;
    case ComparisonState:
        UpdateComparison(now);
        break;
    default:
        break;
    }
}

// One group is revealed every RevealMs. Step runs 1, 5, 9, 13, so (step - 1) / 4 names groups 0 to
// 3. For example, chosen multipliers 2, 3, 1 and 4 at a total bet of 15 raise the meter to 30, 75,
// 90 and 150.
void PizzaPieRemasteredSlotGameClass::UpdateReveal(uint32_t now) {
    if (now - leverStepTime < RevealMs) return;
    const int32_t group = (step - 1) / 4;
    if (group < 0 || group >= Groups) return;
    revealed[group] = 1;
    const int32_t choice = choices[group];
    if (choice >= 0) runningSum += multipliers[choice] * totalBet;
    awardShown = runningSum;
    step += 4;
    leverStepTime = now;
    // The next group's sound plays as this group is revealed, so each sound leads its reveal by
    // RevealMs.
    if (group + 1 < Groups) {
        PlayMultiplierSound(group + 1);
        return;
    }
    // After the last group the box bottom movie starts, and boxTopStarted is cleared for
    // UpdateBoxClosing.
    spinState = BoxBottomState;
    if (boxBottomMovie) {
        boxBottomMovie->Play(false);
        boxBottomMovie->Update();
    }
    boxTopStarted = 0;
}

void PizzaPieRemasteredSlotGameClass::UpdateBoxClosing(uint32_t now) {
    // A movie that cannot play counts as ended, so the box always closes.
    if (!boxTopStarted) {
        // The bottom movie runs to its end first. Only then do the top movie and its sound start.
        if (boxBottomMovie && boxBottomMovie->IsPlaying()) {
            boxBottomMovie->Update();
            return;
        }
        boxTopStarted = 1;
        PlayOnceIfAudible(boxTopSample, EffectsVolumePercent());
        if (boxTopMovie) {
            boxTopMovie->Play(false);
            boxTopMovie->Update();
        }
        return;
    }
    if (boxTopMovie && boxTopMovie->IsPlaying()) {
        boxTopMovie->Update();
        return;
    }
    spinState = BoxAwayState;
    leverStepTime = now;
}

// Each doubledAmounts entry is the running sum doubled once for every match up to and including
// that group. For example, 150 with the crust and vegetable matching gives 300, 300, 600 and 600.
// The last entry is the award.
void PizzaPieRemasteredSlotGameClass::EnterComparison(uint32_t now) {
    int32_t amount = runningSum;
    for (int32_t group = 0; group < Groups; ++group) {
        if (choices[group] == order[group]) amount *= 2;
        doubledAmounts[group] = amount;
    }
    // Step 0 shows the crust row first, while the typing sample loops under the comparison.
    step = 0;
    PlayMatchSound(Crust);
    PlayLoopedIfAudible(typingSample, EffectsVolumePercent());
    spinState = ComparisonState;
    leverStepTime = now;
}

void PizzaPieRemasteredSlotGameClass::UpdateComparison(uint32_t now) {
    // Every ComparisonMs the next row is shown with its match sound. After the fourth row the
    // typing stops and the meter takes the final doubled amount.
    if (now - leverStepTime < ComparisonMs) return;
    ++step;
    leverStepTime = now;
    if (step < Groups) {
        PlayMatchSound(step);
        return;
    }
    StopSample(typingSample);
    awardShown = doubledAmounts[Groups - 1];
    spinState = AwardState;
}

// ----- Clicks -----

bool PizzaPieRemasteredSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // Every case returns false.
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case GreetingState:
        // Clicks in the greeting are ignored until FirstClickMs after it began.
        if (now - leverStepTime < FirstClickMs) break;
        StopSample(voiceSamples[0]);
        PlayOnceIfAudible(voiceSamples[1], EffectsVolumePercent());
        spinState = MenuSlideState;
        leverStepTime = now;
        break;
    case CrustState: {
        // Any click in this state stops the second voice, even one that misses both crust buttons.
        StopSample(voiceSamples[1]);
        const int32_t item = ItemAt(x, y, Thin);
        if (item < 0) break;
        choices[Crust] = item;
        spinState = CrustSlideState;
        leverStepTime = now;
        break;
    }
    case ChoosingState:
        ClickChoosing(x, y);
        break;
    case CardThreeState:
        StopSample(voiceSamples[2]);
        break;
    case AwardState:
        PayAndEnd();
        break;
    default:
        break;
    }
    return false;
}

// What leaving now still owes: the award meter as the reveal has raised it, and on the award card
// the doubled amount of the last order line compared so far.
int64_t PizzaPieRemasteredSlotGameClass::UnpaidFeatureWinnings() const {
    // The range from ChoosingState to AwardState takes in every bonus state, from 10 through 25.
    if (!bonusGameRunning || spinState < ChoosingState || spinState > AwardState) return 0;
    if (spinState == ComparisonState && step >= 0 && step < Groups)
        return std::max(awardShown, doubledAmounts[step]);
    return awardShown;
}

void PizzaPieRemasteredSlotGameClass::PayAndEnd() {
    // The award goes on the bonus line and into the free-spin win or the spin win, and is added to
    // lastWin.
    lineWins[bonusLineIndex] = awardShown;
    if (freeSpinsRunning)
        freeSpinWin += awardShown;
    else
        spinWin += awardShown;
    lastWin += awardShown;
    // Statistics are recorded and both loops fade out before EndBonusGame. The trigger is then
    // cleared and EndSpin closes the spin.
    RecordBonusStatistics();
    FadeOutLoop(bonusMusic, MusicVolumePercent());
    FadeOutLoop(kitchenAmbience, MusicVolumePercent());
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}
