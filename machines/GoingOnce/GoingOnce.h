#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/GoingOnce/GoingOnceTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Vudoz Arer": twenty-five lines of antiques at auction. Three or more scatters open into items and
// one is sold on the reels for a multiple of the bet; a line of two bonus symbols and the Auctioneer
// or the Seller starts a bonus game in an auction room, where five bidders raise the price.
class GoingOnceSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 68;

    enum Symbol : int32_t {
        Cabinet = 1,
        Chairs = 2,
        China = 3,
        Horse = 4,
        Lamp = 5,
        Lantern = 6,
        Statue = 7,
        Book = 8,
        OwlStatue = 9,
        Scatter = GoingOnce::Scatter,
        Bonus = GoingOnce::Bonus,
        AuctioneerSymbol = GoingOnce::Auctioneer,
        SellerSymbol = GoingOnce::Seller,
        Wild = GoingOnce::Wild,
    };

    enum BonusKind : int32_t { AuctioneerBonus = 0, SellerBonus = 1 };

    // The machine's own states: the Auctioneer bonus, the Seller bonus, the sale, and the award of
    // either bonus game.
    enum State : int32_t {
        AuctionSelect = 11,
        AuctionWaitBegin = 12,
        AuctionBidding = 13,
        AuctionGoingOnce = 14,
        AuctionGoingTwice = 15,
        AuctionDecision = 16,
        AuctionMultiplier = 17,
        AuctionPassed = 18,
        AuctionAwardFadeIn = 19,
        AuctionCountUp = 20,
        AuctionSpeaking = 21,
        SellerPick = 22,
        SellerItemUp = 23,
        SellerBidding = 24,
        SellerMultiplier = 25,
        SellerCountUp = 26,
        SaleOpening = 27,
        SalePick = 28,
        SaleBidding = 29,
        SaleGoingOnce = 30,
        SaleGoingTwice = 31,
        SaleSold = 32,
        BonusAward = 33,
    };

    // The auctioneer's voice lines by type.
    enum Voice : int32_t {
        BidReceived = 0,
        FirstItemUp = 1,
        NextItemUp = 2,
        GoingOnceLine = 3,
        GoingTwiceLine = 4,
        IdleTalk = 5,
        PickThreeItems = 6,
        SelectAnother = 9,
        SelectItem = 10,
        Sold = 11,
        StartBidding = 12,
        ItemName = 13,
        SoldToBidder = 14,
    };

    // Arm animation of a bidder.
    enum BidderAnim : int32_t {
        Idle = 0,
        Raise = 1,
        PaddleSpin = 2,
        Hold = 4,
        WaitForVoice = 5,
        PaddleRaise = 6,
        Lower = 7,
    };

    struct BidderRecord {
        int32_t animState = Idle;
        int32_t frame = 0;
        uint32_t animTime = 0;
        int32_t spinCount = 0;
        int32_t bid = 1;
        uint8_t blinking = 0;
        int32_t blinkKind = 0;
        uint32_t blinkTime = 0;
        int32_t blinkLength = 0;
        int32_t blinkWait = 0;
    };

    static constexpr int32_t ItemSlots = 10;

    GoingOnceSlotGameClass(BDKClient* client, int unused);
    ~GoingOnceSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void ForgetWinArtStep(int32_t progress);
    void AllocateAnimationsStep(int32_t progress);
    void SaleFramesStep(int32_t progress);
    void LoadBonusFontsStep(int32_t progress);
    void LoadAuctionItemsStep(int32_t progress);
    void LoadSelectItemsStep(int32_t progress);
    void LoadPaddlesStep(int32_t progress);
    void LoadBiddersStep(int32_t progress);
    void LoadBidderPosesStep(int32_t progress);
    void LoadItemCardsStep(int32_t progress);
    void LoadSellerItemsStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void ScrollReels() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void ResetAnticipation() override;
    void PlayFeatureTriggerSound() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void UpdateSpin() override;
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x7}; }
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // The reels and the bonus anticipation (GoingOnce.cpp).
    // After a reel has stopped and the next wait is drawn: the anticipation of reel 3.
    void UpdateBonusAnticipation();
    // Some played line shows 11, 12 or 13 on every reel stopped so far.
    bool BonusLineStillOpen() const;
    // The most cells of a played line on reels 1 to `reels` that show one of the symbols.
    int32_t MostLineCellsShowing(int32_t reels, bool bonusFamily) const;

    // The sale (GoingOnceSale.cpp).
    void UpdateSale();
    bool HandleSaleClick(int32_t x, int32_t y);
    void DrawSale();
    // The first reel whose scatter cell holds the point; -1 none.
    int32_t ScatterReelAt(int32_t x, int32_t y) const;
    void PlaySaleBidSound();
    // The sold item and the price on a scatter cell after the sale, at half size.
    void DrawSoldItem(int32_t reel, Point corner);

    // The bidders and the voice (GoingOnceBidders.cpp).
    void ResetBidders();
    void UpdateBidders();
    void PlayAuctioneerVoice(int32_t type);
    bool VoiceSilent() const;
    // A bidder drawn anew until it differs from the high bidder.
    int32_t DrawOtherBidder();
    void StartBid(int32_t bidder, int32_t bid, int32_t animState);
    void LandBid(int32_t bidder);
    void DrawBidder(int32_t bidder, const GoingOnce::BidderLayout (&layout)[5], bool multiplierPhase);

    // The bonus games (GoingOnceAuction.cpp).
    // The multiplier of a draw r of 0 to 263: weights 60, 50, 45, 40, 30, 20, 10, 5, 3 and 1.
    static int32_t MultiplierOf(uint32_t r);
    void UpdateAuctioneer(uint32_t now);
    bool HandleAuctioneerClick(int32_t x, int32_t y);
    void DrawAuctioneer();
    void UpdateSeller(uint32_t now);
    bool HandleSellerClick(int32_t x, int32_t y);
    void DrawSeller();
    // The count-up of states 20 and 26 into bonusTotal, then the award.
    void UpdateBonusCountUp(uint32_t now);
    // The rest of the count-up at once.
    void FinishBonusCountUp();
    // The closing click of either bonus game.
    void EndGoingOnceBonus();
    // The standing price's swell as a bid lands: the scale of the high bidder's hold and wait.
    float LandingScale() const;

    // Drawing (GoingOncePresentation.cpp).
    // One step of the bonus-line animation; `withSounds` in the feature delay.
    void StepBonusLineAnimation(bool withSounds, bool repeat);
    void DrawBonusLineAnimation();
    // A banner zooming in about its centre or fading out, by bannerPhase.
    void DrawBanner(ZandorSurface* banner, Point corner, uint32_t t) const;
    void DrawNumber(FontClass* font, int32_t value, Point at, int flags, int alpha = 255) const;
    void DrawNumberScaled(FontClass* font, int32_t value, Point centre, float scale) const;
    void DrawCentred(ZandorSurface* picture, Point centre, int alpha = 255) const;
    void UnloadBonusGraphics();

  protected:
    void DrawNextReelDelay() override;
    bool MayStopReel(int32_t reel) override;

  public:
    // Animations of the reels.
    FrameAnimation symbolAnimations[GoingOnce::SymbolCount];
    int32_t bonusSymbolStage = 0;
    int32_t bonusSymbolFrame = 0;
    uint32_t bonusSymbolTime = 0;
    int32_t bonusNoteCount = 0;
    int32_t scatterNoteCount = 0;

    // The bonus games.
    int32_t bonusTotal = 0;
    int32_t bonusKind = AuctioneerBonus;
    BidderRecord bidders[5];
    int32_t currentItem = -1;
    int32_t hoveredItem = -1;
    int32_t itemIds[ItemSlots] = {};
    uint8_t itemPicked[ItemSlots] = {};
    int32_t itemValues[ItemSlots] = {};
    int32_t itemBidCounts[ItemSlots] = {};
    int32_t itemMultipliers[ItemSlots] = {};
    int32_t highBidder = -1;
    int32_t standingPrice = 0;
    int32_t bidsMade = 0;
    uint32_t bidTimer = 0;
    int32_t bidWait = 0;
    uint8_t bannerPhase = 0;
    int32_t countUpLeft = 0;
    uint8_t nextItemAllowed = 1;
    int32_t multiplierShown = 0;
    uint32_t multiplierTime = 0;
    int32_t multiplierWait = 0;
    int32_t picks[3] = {-1, -1, -1};
    int32_t pickCount = 0;
    int32_t pickPrices[3] = {};
    int32_t currentPick = 0;
    int32_t flashCount = 0;
    uint8_t flashPhase = 0;
    uint8_t multiplierAppeared = 0;
    int32_t multiplierTarget = 0;
    int32_t paddleValue = 0;

    // The sale.
    uint8_t saleDone = 0;
    int32_t saleItemOrder[ReelCount] = {0, 1, 2, 3, 4};
    int32_t openFrame[ReelCount] = {};
    uint32_t openTime[ReelCount] = {};
    int32_t reelSaleValues[ReelCount] = {};
    int32_t selectFrame = 0;
    uint32_t selectTime = 0;
    int32_t chosenReel = -1;
    int32_t hoveredReel = -1;
    int32_t saleBase = 1;
    int32_t saleTarget = 0;
    int32_t saleValue = 0;

    // The voice.
    int32_t lastVoice = 0;
    uint32_t voiceTime = 0;
    int32_t lastBidLine = -1;
    int32_t lastIdleLine = -1;
    int32_t soldBidder = -1;

    // Fonts and pictures of the features.
    Owned<FontClass> scatterFont;
    Owned<FontClass> scatterFontGrey;
    Owned<FontClass> smallFont;
    Owned<ZandorSurface> selectItemFrames[GoingOnce::SaleOpenFrames];
    Owned<ZandorSurface> saleItemFrames[GoingOnce::SaleItemSets][GoingOnce::SaleItemFrames];

    // The Auctioneer room.
    Owned<ZandorSurface> acceptBidButton, acceptBidButtonBlink, auctionAmountBox, auctionBackground;
    Owned<ZandorSurface> beginButton, beginButtonBlink, endBox, frontChairs1, frontChairs2;
    Owned<ZandorSurface> goingOnceBanner, goingTwiceBanner, nextItemButton, nextItemButtonBlink, orPicture;
    Owned<ZandorSurface> auctionSelectBox, auctionTable;
    Owned<ZandorSurface> bigMultipliers[10], bigMultipliersGrey[10], itemLabels[10], itemPictures[10];
    Owned<ZandorSurface> selectItems[10], selectItemsMO[10], smallMultipliers[10];

    // The Seller room and the bidders.
    Owned<ZandorSurface> paddles[10];
    Owned<ZandorSurface> sellerBackground, sellerFrontChairs, sellerTable;
    Owned<ZandorSurface> amountItems[10];
    Owned<ZandorSurface> bidderBodies[5], bidderArms[5][6], bidderSecondPoses[5], bidderBlinks[5];
    Owned<ZandorSurface> itemCards[10], largeItems[10];
    Owned<ZandorSurface> panelMultipliers[10];
    Owned<ZandorSurface> sellerSelectItems[10], sellerSelectItemsMO[10], sellerSelectItemsSelected[10];
    Owned<ZandorSurface> sellerAmountBox, clickToContinue, sellerSelectBox, totalPicture;

    // Sounds beside the engine's; the count-up loop and stinger are the engine's slots.
    Owned<ZandorSample> trigCrescSample;
    Owned<ZandorSample> bonusNoteSamples[3];
    Owned<ZandorSample> scatterNoteSamples[5];
    Owned<ZandorSample> gavelSample1, gavelSample2, bonusSample;
    Owned<ZandorSample> scatterOpenSample;
    Owned<ZandorSample> saleBidSamples[3];
    Owned<ZandorSample> mouseOverSample, bonusCounterSample, multAppearSample;
    Owned<ZandorSample> creditsSamples[4];
    Owned<ZandorSample> paddleSpinSample;
    Owned<ZandorSample> voiceSample;
    Owned<ZandorSample> auctioneerMusic, sellerMusic;
    Owned<LoopingMusicClass> crowdAmbience;
};
