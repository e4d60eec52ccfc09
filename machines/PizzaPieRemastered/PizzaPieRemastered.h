#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/PizzaPieRemastered/PizzaPieRemasteredTables.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorBinkMovie.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

// "Divaz Evi Remastered": fifteen lines on a pizzeria theme, a Slice that pays from one of a kind, a
// scatter, a wild on reel 1 only and a bonus symbol on reel 5 only. A wild on reel 1 with the bonus
// symbol on reel 5 opens the pizza order bonus: the player builds a pizza from a menu whose items hide
// multipliers, and every group that matches the customer's hidden order doubles the award.
class PizzaPieRemasteredSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 63;

    enum Symbol : int32_t {
        BellPepper = 1,
        BreadSticks = 2,
        Garlic = 3,
        PepperoniSymbol = 4,
        PizzaBoxed = 5,
        PizzaCutter = 6,
        Shakers = 7,
        Slice = 8,
        Tomato = 9,
        Scatter = 10,
        BonusOrder = 11,
        Wild = 12,
    };

    // The bonus states, after the engine's state 10, which is also the menu at rest (12 is not used).
    enum BonusState : int32_t {
        ChoosingState = 10,
        GreetingState = 11,
        MenuSlideState = 13,
        CrustState = 14,
        CrustSlideState = 15,
        RevealState = 16,
        BoxBottomState = 17,
        BoxClosingState = 18,
        BoxAwayState = 19,
        CardThreeState = 20,
        TicketOutState = 21,
        OrderInState = 22,
        AwardCardState = 23,
        ComparisonState = 24,
        AwardState = 25,
    };

    // One piece of meat or vegetable on the pizza: the top-left corner of its picture, which of the
    // item's pictures, and the item.
    struct PizzaTopping {
        int32_t x = 0;
        int32_t y = 0;
        int32_t variant = 0;
        int32_t item = 0;
    };

    PizzaPieRemasteredSlotGameClass(BDKClient* client, int unused);
    ~PizzaPieRemasteredSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    // The bonus box frames also stand on the marked wilds of reel 1.
    void DrawWinBoxesOnSymbol(int32_t symbol) override;
    int64_t UnpaidFeatureWinnings() const override;

    // ----- The pizza order bonus without a slot (PizzaPieRemasteredBonus.cpp) -----
    // Refill the meat or vegetable pieces for the item just chosen.
    void PlaceMeatToppings(int32_t item);
    void PlaceVeggieToppings(int32_t item);
    // The award: the sum of the chosen multipliers x total bet, doubled for every group that matches.
    int32_t DoubledAward() const { return doubledAmounts[PizzaPieRemastered::Groups - 1]; }
    bool AllGroupsChosen() const;
    bool IsChosen(int32_t item) const;
    // The first item (from 0 to lastItem) whose button holds the point and which is not chosen; -1.
    int32_t ItemAt(int32_t x, int32_t y, int32_t lastItem) const;

    // ----- The kitchen screen (PizzaPieRemasteredKitchen.cpp) -----
    void LoadBonusFontsStep(int32_t progress);
    void LoadToppingsStep(int32_t progress);
    void LoadBoxMoviesStep(int32_t progress);
    void ForgetWinPicturesStep(int32_t progress);
    void LoadJpegPagesStep(int32_t progress);
    void LoadJpegLogoStep(int32_t progress);
    void UnloadBonusGraphics();
    void DrawOrderTicket(uint32_t t);
    void DrawPizzaList(uint32_t t);
    void DrawAwardCard(uint32_t t);
    void DrawPizza(uint32_t t);
    void DrawToppingsMenu(uint32_t t);
    void DrawInstructionCards(uint32_t t);

    // ----- Base game -----
    FrameAnimation symbolAnimations[PizzaPieRemastered::SymbolCount]; // by symbol id - 1

    // ----- The kitchen screen's fonts, pictures and movies -----
    Owned<FontClass> awardFont;
    Owned<FontClass> greyAwardFont;
    Owned<FontClass> largeAwardFont;
    Owned<ZandorSurface> kitchenBackground;
    Owned<ZandorSurface> awardCard;
    Owned<ZandorSurface> checkMark;
    Owned<ZandorSurface> doneLit;
    Owned<ZandorSurface> instructionCards[3];
    Owned<ZandorSurface> playerList;
    Owned<ZandorSurface> listItemPictures[PizzaPieRemastered::MenuItems];
    Owned<ZandorSurface> menuHighlight;
    Owned<ZandorSurface> orderTorn;
    Owned<ZandorSurface> orderWhole;
    Owned<ZandorSurface> toppingsMenu;
    Owned<ZandorSurface> crustPictures[2];
    Owned<ZandorSurface> toppingPictures[8][PizzaPieRemastered::MaxToppingPictures]; // by item - 2
    Owned<ZandorSurface> extraLayers[4];                                             // by item - 10
    Owned<ZandorSurface> chooseOne;
    Owned<ZandorBinkMovie> boxBottomMovie;
    Owned<ZandorBinkMovie> boxTopMovie;

    // ----- The bonus state -----
    int32_t awardShown = 0; // credits on the award meter; the amount paid
    int32_t runningSum = 0; // revealed multipliers x total bet
    int32_t doubledAmounts[PizzaPieRemastered::Groups] = {};
    int32_t hoverItem = -1;
    int32_t choices[PizzaPieRemastered::Groups] = {-1, -1, -1, -1};
    int32_t order[PizzaPieRemastered::Groups] = {};
    std::vector<PizzaTopping> meatPieces;
    std::vector<PizzaTopping> veggiePieces;
    int32_t multipliers[PizzaPieRemastered::MenuItems] = {};
    int32_t step = 0;
    uint8_t revealed[PizzaPieRemastered::Groups] = {};
    uint8_t boxTopStarted = 0;
    uint8_t blinkOn = 0;
    uint32_t blinkTime = 0;

    // ----- The bonus's music and samples -----
    Owned<LoopingMusicClass> bonusMusic;
    Owned<LoopingMusicClass> kitchenAmbience;
    Owned<ZandorSample> mouseOverSample;
    Owned<ZandorSample> correctSample;
    Owned<ZandorSample> incorrectSample;
    Owned<ZandorSample> multiplierSamples[4];
    Owned<ZandorSample> placeToppingSamples[5];
    Owned<ZandorSample> typingSample;
    Owned<ZandorSample> voiceSamples[3];
    Owned<ZandorSample> boxBottomSample;
    Owned<ZandorSample> boxTopSample;

  private:
    void PlaceToppings(std::vector<PizzaTopping>& pieces, int32_t item, int32_t spacing);
    void UpdateHover(int32_t lastItem);
    void UpdateBlink(uint32_t now);
    void UpdateReveal(uint32_t now);
    void UpdateBoxClosing(uint32_t now);
    void UpdateComparison(uint32_t now);
    void EnterComparison(uint32_t now);
    void ClickChoosing(int32_t x, int32_t y);
    void PlayMultiplierSound(int32_t group);
    void PlayMatchSound(int32_t group);
    void PayAndEnd();
    void DrawMultipliers(uint32_t t);
};
