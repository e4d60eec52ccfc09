#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/VaridizErazeVadadozidi/VaridizErazeVadadozidiTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Redizid Izize Varedivivo": twenty-five lines, eight line symbols, a Scatter paid on the total bet,
// a Wild and a Bonus symbol. A line of three to five Bonus symbols from reel 1 opens the garage door on
// a sale of nineteen items: the player buys up to seven with a sum of cash, then takes them to a pawn
// shop whose owner pays a random resale value for each. The award is the cash left plus the pawn total.
class VaridizErazeVadadozidiSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 64;

    enum Symbol : int32_t {
        Books = 1,
        Cat = 2,
        Fan = 3,
        Hat = 4,
        Phone = 5,
        Scooter = 6,
        Trophy = 7,
        Watch = 8,
        Scatter = 9,
        Bonus = 10,
        Wild = 11,
    };

    // The garage sale runs on states 11 to 14 with the in-game trigger set, the pawn shop on 15.
    enum FeatureState : int32_t {
        DoorClosing = 11,
        DoorRollingUp = 12,
        MetersSliding = 13,
        Buying = 14,
        PawnShop = 15,
    };

    VaridizErazeVadadozidiSlotGameClass(BDKClient* client, int unused);
    ~VaridizErazeVadadozidiSlotGameClass() override;

    // Screen operations.
    void DrawOverlay() override;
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
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLogo() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    void SetFeatureStartDelay() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // ----- Base game without a slot -----
    void InitLayout();
    // The run of the kept garage-sale line, 3 to 5.
    int32_t GarageSaleRun() const;
    // The Bonus animation's frame on reel `reel` (0 to 4) at cascade step `step` for a run of `run`.
    static int32_t TriggerCascadeFrame(int32_t step, int32_t reel, int32_t run);

    // ----- The garage sale and the pawn shop -----
    void PriceSaleItems();
    // The first item whose hit rectangle holds the point; -1 for none.
    static int32_t ItemAt(int32_t x, int32_t y);
    bool IsBought(int32_t item) const;
    bool CanBuy(int32_t item) const;
    // The done button takes a click once half the starting cash is spent or seven items are bought.
    bool MayFinishSale() const;
    void FinishSale();
    void BuyItem(int32_t item);
    void UpdateBuying();
    void UpdatePawnShop();
    bool HandlePawnShopClick();
    void PayAward();
    // The item the pawn shop looks at now, -1 when none.
    int32_t AppraisedItem() const;
    // The text the owner's bubble shows now.
    void CommentText(char* buffer, size_t size) const;
    void DrawGarageSale();
    void DrawPawnShop();
    void DrawTagNumber(int32_t x, int32_t y, int64_t value);
    void UnloadBonusGraphics();
    // The machine's own steps of the load plan.
    void InitBonusFontsStep(int32_t);
    void MakeBonusPicturesStep(int32_t);
    void LoadSaleItemsStep(int32_t progress);
    void AllocateAnimationsStep(int32_t);
    void LoadPayTablePagesStep(int32_t);
    void LoadSymbolPicturesStep(int32_t);
    void LoadAnimationsStep(int32_t progress);
    void LoadStillLogoStep(int32_t);

    // ----- Machine fields -----
    FrameAnimation symbolAnimations[VaridizErazeVadadozidi::SymbolCount]; // by symbol id - 1
    uint8_t logoMode = 1;                                                 // 1 the teaser, 0 the still logo
    uint32_t logoSwitchTime = 0;
    int32_t stillLogoMinimumMs = 25000;
    FrameAnimation stillLogo;
    Owned<ZandorSurface> fullGarageDoor, garageTop, garageLeftSide, garageRightSide, doorSeparators;
    int32_t triggerStep = 0;
    uint32_t triggerStepTime = 0;

    // The garage sale's pictures and fonts.
    Owned<FontClass> tagFont, commentFont;
    Owned<ZandorSurface> instructionsTag, itemsMeter, tagMeters;
    Owned<ZandorSurface> salePictures[VaridizErazeVadadozidi::SaleItemCount];
    Owned<ZandorSurface> purchasedPictures[VaridizErazeVadadozidi::SaleItemCount];
    Owned<ZandorSurface> mouseOverPictures[VaridizErazeVadadozidi::SaleItemCount];
    Owned<ZandorSurface> commentBubble, pawnMeter, pawnShopBackground;

    // The garage sale's and the pawn shop's state; amounts in credits.
    int32_t bonusAward = 0;
    int32_t hoveredItem = -1;
    int32_t boughtItems[VaridizErazeVadadozidi::MaxItemsBought] = {-1, -1, -1, -1, -1, -1, -1};
    int32_t boughtCount = 0;
    int32_t pawnIndex = 0;
    int32_t betweenTextIndex = 0;
    int32_t cash = 0;
    int32_t startingCash = 0;
    int32_t pawnTotal = 0;
    int32_t finalGrade = 0;
    int32_t offerLeft = 0;
    int32_t countStep = 0;
    int32_t resaleValues[VaridizErazeVadadozidi::SaleItemCount] = {};
    int32_t replyClasses[VaridizErazeVadadozidi::SaleItemCount] = {};
    int32_t prices[VaridizErazeVadadozidi::SaleItemCount] = {};
    int32_t greetingShown = 0;
    int32_t counting = 0;
    int32_t typing = 0; // a between-item text shows
    int32_t ended = 0;
    int32_t ready = 0;
    uint32_t pawnShopTime = 0;

    // Music loops and the feature's samples.
    Owned<LoopingMusicClass> pawnShopMusic, garageSaleMusic, garageSaleAmbience, storeAmbience;
    Owned<ZandorSample> garageDoorSample, mouseOverSample, purchaseSample, typingSample;
};
