#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/PiggyBankin/PiggyBankinSprite.h"
#include "machines/PiggyBankin/PiggyBankinTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Zudiz Uzozav": nine lines on a piggy-bank theme. Symbol 10 on three or more adjacent reels starts
// the coin drop, a screen of its own where 4 to 6 coins fall through pegs into prize banks or the mud;
// three or more scatters (9) start the scatter pick on the reels.
class PiggyBankinSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 19;

    enum Symbol : int32_t {
        Bank = 1,
        Coin = 2,
        CoinEat = 3,
        CoinBag = 4,
        Smash = 5,
        Shake = 6,
        Burglar = 7,
        SmilingPig = 8,
        Scatter = 9,
        Bonus = 10,
        Wild = 11,
    };

    // The coin drop's states (the scatter pick plays in the engine's in-game state 11).
    enum CoinDropState : int32_t {
        ChooseChute = 10,
        CoinFalling = 12,
        MudSplash = 13,
        PrizePlaque = 14,
        AwardScreen = 15,
    };

    PiggyBankinSlotGameClass(BDKClient* client, int unused);
    ~PiggyBankinSlotGameClass() override;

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
    void StartInGameBonus() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    // Neither developer stop set shows a feature: outcome 0 brings rows of 3s and 7s onto reels 1 to 3
    // with one 10, outcome 1 a 10 on reels 1 and 2 only and a 9 on reel 3.
    ForcedOutcomes DeveloperOutcomes() const override { return {0}; }
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // Own operations.
    void InitLayout();
    void LoadScatterFontStep(int32_t progress);
    void LoadSplashStep(int32_t progress);
    void UnloadBonusGraphics();
    void DealPrizeRow();
    void DrawScatterPick();

    // The coin drop, piece by piece.
    void UpdateCoinDrop();
    void DrawCoinDrop();
    bool HandleCoinDropClick(int32_t x, int32_t y);
    // The chute whose opening holds the point (the chute picture sits 37 px down the screen); -1 none.
    int32_t ChuteAt(int32_t x, int32_t y) const;
    // Where a coin whose centre is at x comes to rest: a mud spot (0 to 3) or a bank (0 to 4).
    struct Landing {
        int32_t mudSpot = -1;
        int32_t bank = -1;
    };
    static Landing LandingAt(int32_t centreX);
    void LandCoin();
    void UpdateEyeBlinks(uint32_t now);

    // The scatter pick, piece by piece.
    void UpdateScatterPick();
    void DrawScatterPickScreen();
    bool HandleScatterPickClick(int32_t x, int32_t y);
    void DrawScatterResults();
    // Pays the pick (`collectAll`: every scatter's value) into the scatter pseudo-line and ends it.
    void PayScatterPick(bool collectAll);

    // Reel drawing: symbol 2 shows its reel's coin.
    ZandorSurface* CoinOrSymbol(int32_t reel, int32_t symbol) const;

    FrameAnimation animations[PiggyBankin::AnimationCount];
    Owned<ZandorSurface> scatterCollectPicture;

    // The scatter pick.
    uint8_t selectBlink = 0;
    int32_t chosenReel = -1;
    int32_t pickValues[ReelCount] = {};
    int32_t pickKinds[ReelCount] = {};
    uint8_t picked = 0;
    uint8_t collecting = 0;
    uint8_t collected = 0;
    uint32_t pickStepTime = 0;
    Owned<ZandorSample> scatterSample;
    Owned<ZandorSample> scatterPigSample;
    Owned<FontClass> scatterFont;
    Owned<ZandorSurface> reelCoinPictures[ReelCount];

    // The coin drop.
    Owned<ZandorSample> bonusMusic;
    int32_t bonusTotal = 0;
    Owned<ZandorSurface> bonusBackground;
    Owned<ZandorSurface> awardScreenPicture;
    Owned<ZandorSurface> chutesPicture;
    Owned<ZandorSurface> chutesHoverPicture;
    Owned<ZandorSurface> eyeBlinkPicture;
    Owned<ZandorSurface> piggyBankPicture;
    Owned<ZandorSurface> splashPictures[PiggyBankin::SplashFrames];
    Owned<ZandorSurface> prizePlaquePicture;
    PiggyBankin::PiggyBankinSprite coin;
    int32_t coinsLeft = 0;
    int32_t chute = -1;
    int32_t mudSpot = -1;
    int32_t splashFrame = 0;
    uint32_t splashTime = 0;
    int32_t bankHit = -1;
    int32_t coinWin = 0;
    int32_t prizes[PiggyBankin::BankCount] = {};
    float plaqueOffset = 0.0f;
    uint32_t plaqueTime = 0;
    uint32_t winTime = 0;
    int32_t blinking[PiggyBankin::BankCount] = {};
    uint32_t blinkTimes[PiggyBankin::BankCount] = {};
    uint32_t blinkIntervals[PiggyBankin::BankCount] = {};
    Owned<ZandorSample> splashSample;
    Owned<ZandorSample> landInBankSample;
    Owned<ZandorSample> silverCoinLandSample;
    uint8_t silverCoin = 0;

  protected:
    ZandorSurface* ReelSymbolPicture(int32_t reel, int32_t symbol) override;
    ZandorSurface* ReelCellPicture(int32_t reel, int32_t symbol) override;

  private:
    // The coin set up for a drop, with the plain or the silver picture.
    void SetUpCoin(bool silver);
};
