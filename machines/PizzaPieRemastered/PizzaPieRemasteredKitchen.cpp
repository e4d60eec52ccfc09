// The kitchen screen of the pizza order bonus: its pictures and movies, loaded as the last steps of
// LoadGraphics, and every state's drawing, slides and fades. Nothing here changes the bonus state.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/PizzaPieRemastered/PizzaPieRemastered.h"
#include "media/FontClass.h"
#include "media/Utilities.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace PizzaPieRemastered;

namespace {

// Passed as DrawText's alignment argument for every number on this screen.
constexpr int CentreBoth = 3;

// Gives t / divisor, capped at limit. For example, t = 300 with divisor 2 and limit 183 gives 150,
// and any t from 366 up gives 183. Subtracting limit turns it into an offset that slides from
// -limit up to 0.
int32_t Slide(uint32_t t, uint32_t divisor, int32_t limit) {
    return static_cast<int32_t>(std::min<uint32_t>(t / divisor, static_cast<uint32_t>(limit)));
}

// Rises from 0 to 255 over 765 ms.
int32_t FadeAlpha(uint32_t t) {
    return Slide(t, 3, 255);
}

void DrawAt(ZandorSurface* picture, int32_t x, int32_t y) {
    if (picture) picture->Draw(x, y);
}

// The value is formatted into a 32-byte buffer and drawn centred on (x, y). It is skipped when the
// dashboard does not show the font.
void DrawNumber(FontClass* font, int32_t x, int32_t y, const char* format, int32_t value, int alpha = 255) {
    if (!dashboard::Shows(font)) return;
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    font->DrawText(x, y, text, CentreBoth, alpha);
}

// Every movie is drawn from x 143 to 711 and y to y + 599.
void DrawMovie(ZandorBinkMovie* movie, int32_t y) {
    if (movie) movie->Draw(143, y, 711, y + 599);
}

} // namespace

// ----- Loading -----

void PizzaPieRemasteredSlotGameClass::LoadBonusFontsStep(int32_t) {
    // MakeIfEmpty gives an existing font or a new one before each load.
    MakeIfEmpty(awardFont)->LoadFnt("..\\Gfx\\SlotGames\\PizzaPieRemastered\\PPawardFont25x30.fnt");
    MakeIfEmpty(greyAwardFont)->LoadFnt("..\\Gfx\\SlotGames\\PizzaPieRemastered\\PPawardGreyFont25x30.fnt");
    MakeIfEmpty(largeAwardFont)->LoadFnt("..\\Gfx\\SlotGames\\PizzaPieRemastered\\PPawardFont45x53.fnt");
}

// The toppings by their picture count: two at 75, four at 80, one at 85.
void PizzaPieRemasteredSlotGameClass::LoadToppingsStep(int32_t progress) {
    char name[64];
    // Progress 75 loads the toppings with two pictures and 80 those with four. Any other progress
    // loads those with one.
    const int32_t wanted = progress == 75 ? 2 : progress == 80 ? 4 : 1;
    for (int32_t topping = 0; topping < 8; ++topping) {
        if (ToppingFiles[topping].count != wanted) continue;
        for (int32_t k = 0; k < wanted; ++k) {
            // The file patterns are numbered from 1.
            std::snprintf(name, sizeof name, ToppingFiles[topping].pattern, k + 1);
            MakeIfEmpty(toppingPictures[topping][k])->LoadFromFolder(name, true);
        }
    }
}

void PizzaPieRemasteredSlotGameClass::LoadBoxMoviesStep(int32_t) {
    MakeIfEmpty(boxBottomMovie)->Open(std::string(BonusFolder) + "BoxBottom.bik", true);
    MakeIfEmpty(boxTopMovie)->Open(std::string(BonusFolder) + "BoxTop.bik", true);
}

// What the bonus's own steps made; the plan's rows free the rest.
void PizzaPieRemasteredSlotGameClass::UnloadBonusGraphics() {
    for (Owned<FontClass>* font : {&awardFont, &greyAwardFont, &largeAwardFont})
        font->reset();
    for (auto& pictures : toppingPictures)
        for (Owned<ZandorSurface>& picture : pictures)
            picture.reset();
    boxBottomMovie.reset();
    boxTopMovie.reset();
    // The pieces are cleared as well, so a pizza drawn later starts with no toppings.
    meatPieces.clear();
    veggiePieces.clear();
}

// ----- Drawing -----

void PizzaPieRemasteredSlotGameClass::DrawBonusGame() {
    // The layers are drawn back to front, so the instruction cards lie over everything else and
    // the background under all of it.
    const uint32_t t = timeGetTime() - leverStepTime;
    DrawAt(kitchenBackground, 0, 0);
    DrawNumber(largeAwardFont, 422, 539, "%d", awardShown);
    DrawOrderTicket(t);
    DrawPizzaList(t);
    DrawAwardCard(t);
    DrawPizza(t);
    DrawToppingsMenu(t);
    DrawInstructionCards(t);
}

void PizzaPieRemasteredSlotGameClass::DrawOrderTicket(uint32_t t) {
    switch (spinState) {
    case GreetingState:
        // In the greeting the torn ticket slides in from x = -183 to 0 over 366 ms. When the
        // ticket goes out it slides back the same way.
        DrawAt(orderTorn, Slide(t, 2, 183) - 183, 0);
        return;
    case TicketOutState:
        DrawAt(orderTorn, -Slide(t, 2, 183), 0);
        return;
    case OrderInState:
    case AwardCardState:
    case ComparisonState:
    case AwardState: {
        // The whole order slides in only in OrderInState, then stays at x = 0. Its four items are
        // listed on rows 26 pixels apart from y = 184.
        const int32_t x = spinState == OrderInState ? Slide(t, 2, 183) - 183 : 0;
        DrawAt(orderWhole, x, 0);
        for (int32_t group = 0; group < Groups; ++group) {
            const int32_t item = order[group];
            if (item >= 0 && item < MenuItems) DrawAt(listItemPictures[item], x + 76, 184 + 26 * group);
        }
        return;
    }
    default:
        // ChoosingState (10) lies below MenuSlideState (13), so it is named on its own. In every
        // other state left here the torn ticket stays in place through card three.
        if (spinState == ChoosingState || (spinState >= MenuSlideState && spinState <= CardThreeState))
            DrawAt(orderTorn, 0, 0);
        return;
    }
}

void PizzaPieRemasteredSlotGameClass::DrawPizzaList(uint32_t t) {
    // The player's list is hidden in the greeting and slides in from x = -211 with the menu.
    if (spinState == GreetingState) return;
    if (spinState == MenuSlideState) {
        DrawAt(playerList, Slide(t, 2, 211) - 211, 313);
        return;
    }
    DrawAt(playerList, 0, 313);
    for (int32_t group = 0; group < Groups; ++group) {
        const int32_t item = choices[group];
        if (item < 0 || item >= MenuItems) continue;
        // The crust stays off the list while its picture slides onto the pizza.
        if (group == Crust && spinState == CrustSlideState) continue;
        DrawAt(listItemPictures[item], ListPoints[group].x, ListPoints[group].y);
    }
}

void PizzaPieRemasteredSlotGameClass::DrawAwardCard(uint32_t t) {
    if (spinState == AwardCardState) {
        // The card drops from y = -468 to 0 over 936 ms, carrying the undoubled sum.
        const int32_t y = Slide(t, 2, 468) - 468;
        DrawAt(awardCard, 169, y);
        DrawNumber(awardFont, 507, y + 91, "%d", runningSum);
        return;
    }
    if (spinState != ComparisonState && spinState != AwardState) return;
    DrawAt(awardCard, 169, 0);
    DrawNumber(awardFont, 507, 91, "%d", runningSum);
    // Rows up to the current step are drawn, and the current row fades in.
    for (int32_t row = 0; row < Groups && row <= step; ++row) {
        const int32_t alpha = row == step ? FadeAlpha(t) : 255;
        DrawNumber(awardFont, 507, 143 + 52 * row, "%d", doubledAmounts[row], alpha);
        // A group that does not match has its check mark in the right-hand column.
        const int32_t x = choices[row] == order[row] ? 305 : 357;
        if (checkMark) checkMark->DrawBlended(x, 123 + 52 * row, alpha);
    }
    // The final award fades in. The last comparison step reset leverStepTime just before
    // AwardState began.
    if (spinState == AwardState) DrawNumber(awardFont, 507, 351, "%d", awardShown, FadeAlpha(t));
}

void PizzaPieRemasteredSlotGameClass::DrawPizza(uint32_t t) {
    // The box bottom slides down from y = -599 to 0 over 1198 ms, then stays while it closes.
    if (spinState == BoxBottomState) DrawMovie(boxBottomMovie, Slide(t, 2, 599) - 599);
    if (spinState == BoxClosingState) DrawMovie(boxBottomMovie, 0);

    // The pizza is drawn in every state up to box closing and hidden once the box goes away. The
    // crust slides from y = -440 to 12 over 452 ms.
    if (spinState <= BoxClosingState) {
        const int32_t crust = choices[Crust];
        if (crust == Thick || crust == Thin)
            DrawAt(crustPictures[crust], 207, spinState == CrustSlideState ? Slide(t, 1, 452) - 440 : 12);
        const int32_t extra = choices[Extra];
        // Sauce lies under the toppings, and the other extras over them. The layers are indexed by
        // item minus Pesto.
        if (extra == Sauce) DrawAt(extraLayers[Sauce - Pesto], 207, 12);
        for (const std::vector<PizzaTopping>* pieces : {&meatPieces, &veggiePieces})
            for (const PizzaTopping& piece : *pieces) {
                // Pieces whose item or picture falls outside the toppingPictures table are
                // skipped.
                const int32_t topping = piece.item - Pepperoni;
                if (topping < 0 || topping >= 8 || piece.variant < 0 || piece.variant >= MaxToppingPictures)
                    continue;
                DrawAt(toppingPictures[topping][piece.variant], piece.x, piece.y);
            }
        if (extra == Pesto || extra == Parmesan || extra == Seasoning)
            DrawAt(extraLayers[extra - Pesto], 207, 12);
    }

    // The box top covers the pizza only after UpdateBoxClosing starts it. It then slides up off
    // the screen as the box goes away.
    if (spinState == BoxClosingState && boxTopStarted) DrawMovie(boxTopMovie, 0);
    if (spinState == BoxAwayState) DrawMovie(boxTopMovie, -Slide(t, 2, 599));
}

void PizzaPieRemasteredSlotGameClass::DrawToppingsMenu(uint32_t t) {
    if (spinState == GreetingState) return;
    if (spinState == MenuSlideState) {
        // The menu slides from x = 800 to 689 over 1110 ms.
        DrawAt(toppingsMenu, 800 - Slide(t, 10, 111), 0);
        return;
    }
    DrawAt(toppingsMenu, 689, 0);
    // The highlight marks the hovered item and every chosen item.
    if (menuHighlight) {
        if (hoverItem >= 0 && hoverItem < MenuItems)
            menuHighlight->Draw(ItemButtons[hoverItem].x, ItemButtons[hoverItem].y);
        for (int32_t item : choices)
            if (item >= 0 && item < MenuItems) menuHighlight->Draw(ItemButtons[item].x, ItemButtons[item].y);
    }
    // The prompt blinks beside the crust in CrustState, and in ChoosingState beside each of the
    // other groups still open.
    if (blinkOn && chooseOne) {
        const int32_t x = 689 - chooseOne->Width();
        if (spinState == CrustState) chooseOne->Draw(x, 43);
        if (spinState == ChoosingState) {
            if (choices[Meat] < 0) chooseOne->Draw(x, 137);
            if (choices[Vegetable] < 0) chooseOne->Draw(x, 285);
            if (choices[Extra] < 0) chooseOne->Draw(x, 431);
        }
    }
    // Done lights only while every group is chosen and the pointer is on it.
    if (spinState == ChoosingState && AllGroupsChosen()) {
        const Point mouse = GetMousePosition();
        if (PointInRect(mouse.x, mouse.y, DoneButton)) DrawAt(doneLit, DoneButton.x, DoneButton.y);
    }
    DrawMultipliers(t);
}

void PizzaPieRemasteredSlotGameClass::DrawMultipliers(uint32_t t) {
    // Revealed groups are drawn at full strength. The group waiting for its reveal fades in during
    // the RevealMs wait. All others stay hidden.
    const int32_t revealing = spinState == RevealState ? (step - 1) / 4 : -1;
    for (int32_t group = 0; group < Groups; ++group) {
        int alpha = 255;
        if (!revealed[group]) {
            if (group != revealing) continue;
            alpha = FadeAlpha(t);
        }
        for (int32_t k = 0; k < GroupItemCount[group]; ++k) {
            const int32_t item = GroupFirstItem[group] + k;
            const Point at = NumeralPoint(item);
            // The chosen item's multiplier uses the award font, and the rest of its group the grey
            // one.
            FontClass* font = choices[group] == item ? awardFont.get() : greyAwardFont.get();
            DrawNumber(font, at.x, at.y, "%d/", multipliers[item], alpha);
        }
    }
}

void PizzaPieRemasteredSlotGameClass::DrawInstructionCards(uint32_t t) {
    ZandorSurface* card1 = instructionCards[0];
    ZandorSurface* card2 = instructionCards[1];
    ZandorSurface* card3 = instructionCards[2];
    switch (spinState) {
    case GreetingState:
        // Card one drops from y = -167 to 157 over 648 ms.
        DrawAt(card1, 217, Slide(t, 2, 324) - 167);
        break;
    case MenuSlideState:
        // Card one falls away from 157 while card two drops from -157 to 154.
        DrawAt(card1, 217, Slide(t, 1, 443) + 157);
        DrawAt(card2, 216, Slide(t, 2, 311) - 157);
        break;
    case CrustState:
        DrawAt(card2, 216, 154);
        break;
    case CrustSlideState:
        DrawAt(card2, 216, Slide(t, 1, 446) + 154);
        break;
    case CardThreeState:
        DrawAt(card3, 164, Slide(t, 1, 453) - 54);
        break;
    case TicketOutState:
    case OrderInState:
    case AwardCardState:
        DrawAt(card3, 164, 399);
        break;
    case ComparisonState:
        // Card three fades out while the first comparison row fades in.
        if (step == 0 && card3) card3->DrawBlended(164, 399, 255 - FadeAlpha(t));
        break;
    default:
        break;
    }
}
