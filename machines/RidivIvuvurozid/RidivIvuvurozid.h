#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelSlotGameClass.h"
#include "machines/RidivIvuvurozid/RidivIvuvurozidTables.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/Timer.h"
#include "media/ZandorTimer.h"

class FontClass;
class LoopingMusicClass;
class ZandorMovie;
class ZandorSample;
class ZandorSurface;

// "Ridiv Ivuvurozid": twenty lines of precious pairs with Twins as the wild, a Scatter whose pay is
// multiplied by a roll of the dice shown on the reels, and two Bonus symbols (reels 1 and 5) that open
// a choice of two card games on one board of fifteen cards: Memory Match and Pick A Pair. Reel 5 is
// held back under a crescendo while reel 1 shows a Bonus symbol.
class RidivIvuvurozidSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 57;

    enum Symbol : int32_t {
        Aces = 1,
        ChessPieces = 2,
        Earrings = 3,
        Eyeglasses = 4,
        Goblets = 5,
        Guns = 6,
        Shoes = 7,
        Wings = 8,
        Scatter = 9,
        Bonus = 10,
        Twins = 11,
    };

    // The spin states of the bonus game and the dice; 10 and 22 serve more than one game, told apart by
    // chosenGame.
    enum FeatureState : int32_t {
        ChoosePick = 10, // choice screen, Memory Match pick, Pick A Pair guess
        Welcome = 11,
        Flip = 12,
        NoMatch = 13,
        Match = 14,
        BonusCardFound = 15,
        ChooseCard = 16,
        PrizeMatched = 17,
        ClearBoard = 18,
        RoundStart = 19,
        GameChosen = 20,
        DiceRoll = 21,
        Complete = 22,
    };

    enum Game : int32_t { MemoryMatch = 0, PickAPair = 1, Choosing = 2 };

    struct Card {
        Point position;    // where its pictures are drawn
        HitRect hitBox;    // (x + 48, y + 32), 131 x 169
        int32_t value = 0; // the face: 0 the bonus card, 1 to 7 the pairs
        uint8_t faceDown = 1;
        uint8_t removed = 0;
        int32_t frame = 0; // Pick A Pair's per-card animation
        uint32_t frameStart = 0;
    };

    RidivIvuvurozidSlotGameClass(BDKClient* client, int unused);
    ~RidivIvuvurozidSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void ScrollReels() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void PlayFeatureTriggerSound() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawPayTableMeters() override;
    void UpdateSpin() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void PayScatters() override;
    void DrawInGameBonusWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    void DrawNextReelDelay() override;
    bool MayStopReel(int32_t reel) override;
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;
    // The dice show their multiplier only in the frame that pays the scatters with it.
    ShownWinRule ShownWinRuleNow() const override;

    // ----- Base game -----
    // After a reel's stop, once the next reel's delay is drawn: reel 5 is held back 3000 ms under the
    // crescendo when reel 1 shows the Bonus symbol, once a spin and never in free spins.
    void CheckBonusCrescendo();
    // The number of the multiplier sound ("PRAward%d.mp3") for a roll of the dice (0 to 10).
    static int32_t GetAwardSoundIndex(int32_t roll);
    ZandorMovie* SymbolMovie(int32_t symbol) const;
    ZandorMovie* DiceMovie() const;
    void StopAllMovies();
    void UpdateDice();
    void DrawDice();

    // ----- The bonus game (RidivIvuvurozidCards.cpp) -----
    void InitCardLayout();
    void StartChosenGame();
    int32_t CountCardsLeft() const;
    bool IsBonusCardOnBoard() const;
    void LoadBonusFontStep(int32_t progress);
    void LoadWelcomeStep(int32_t progress);
    void LoadCompleteStep(int32_t progress);
    void LoadWindUpStep(int32_t progress);
    void LoadFlipsStep(int32_t progress);
    void LoadDissolveStartsStep(int32_t progress);
    void LoadRoundsStep(int32_t progress);
    void OpenSymbolMoviesStep(int32_t progress);
    void LoadDiceStep(int32_t progress);
    void UnloadBonusGraphics();
    // The face-down card (not removed) whose hit box holds the point; -1 for none.
    int32_t FaceDownCardAt(int32_t x, int32_t y) const;
    // The hover follows the mouse over face-down cards, with the hover sound when it moves onto one.
    void UpdateCardHover();
    void PlayBonusSample(ZandorSample* sample);
    void PayBonusAward();
    void UpdateChoice(uint32_t now);
    void DrawChoice();
    void DrawComplete(uint32_t now);
    // Card pictures: back and wind-up frame (0 to 14), a face's flip frame (15 to 24, 24 the face), a
    // face's dissolve start (0 to 19), the shared dissolve end (20 to 78), a back's dissolve (0 to 19).
    ZandorSurface* WindUpPicture(int32_t frame) const;
    ZandorSurface* FlipPicture(int32_t face, int32_t frame) const;
    ZandorSurface* DissolveStartPicture(int32_t face, int32_t frame) const;
    ZandorSurface* DissolveEndPicture(int32_t frame) const;
    ZandorSurface* BackDissolvePicture(int32_t frame) const;
    void DrawNumber(int32_t x, int32_t y, const char* text, int alpha = 255);

    // Memory Match.
    void StartMemoryMatch();
    void ComputeTimeBonus();
    void ChargeMeter();
    void CompleteMemoryMatch();
    void UpdateMemoryMatch(uint32_t now);
    void EndMemoryFlip(uint32_t now);
    void ClickMemoryMatch(int32_t x, int32_t y, uint32_t now);
    void DrawMemoryMatch(uint32_t now);
    void DrawMemoryCard(int32_t card);

    // Pick A Pair (RidivIvuvurozidPickAPair.cpp).
    void StartPickAPair();
    void DealPickAPairCards();
    void StartPickRound(uint32_t now);
    void UpdatePickAPair(uint32_t now);
    void EndPickFlip(uint32_t now);
    void ClickPickAPair(int32_t x, int32_t y, uint32_t now);
    void DrawPickAPair(uint32_t now);
    void DrawPickCard(int32_t card, uint32_t now);
    // The face a Pick A Pair card shows: the prize's for the chosen card, else its value.
    int32_t PickFace(int32_t card) const;
    void DrawPrizeTexts(const Point& at);

    // ----- Base game fields -----
    Timer timer;
    uint8_t crescendoStarted = 0;
    int32_t diceRoll = 0; // 0 to 10, the multiplier roll + 2
    uint8_t showMultiplier = 0;
    uint8_t blinkOn = 0;
    uint32_t blinkTime = 0;

    // ----- Bonus game fields -----
    int32_t chosenGame = MemoryMatch;
    int32_t buttonChosen = -1;
    int32_t award = 0;
    int32_t hover = -1;
    Card cards[RidivIvuvurozid::CardCount];
    // Memory Match.
    int32_t firstCard = -1;
    int32_t secondCard = -1;
    int32_t frame = 0;
    uint32_t frameStart = 0;
    int32_t memoryMeter = 0;
    int32_t timeBonus = 0; // Pick A Pair's running total too
    ZandorTimer countdown;
    // The countdown as drawn, its text made again only when its second changes.
    dashboard::TextOfNumber<kFormatBufferSize> countdownText;
    uint8_t dissolveSoundPlayed = 0;
    // Pick A Pair.
    int32_t round = 0;
    int32_t prizeTable[RidivIvuvurozid::FaceCount] = {};
    int32_t prizeIndex = 1;
    int32_t multiplier = 7;
    int32_t chosenCard = -1;
    int32_t lastGuessed = -1;
    uint8_t showFlag = 0;

    // ----- Pictures, movies and sounds -----
    Owned<ZandorMovie> symbolMovies[RidivIvuvurozid::SymbolCount]; // by symbol id - 1
    Owned<ZandorSurface> litWild;
    Owned<ZandorMovie> diceMovies[RidivIvuvurozid::RollCount];
    Owned<ZandorSurface> dicePictures[RidivIvuvurozid::RollCount];

    struct BonusPictures {
        Owned<FontClass> font;
        Owned<ZandorMovie> background;
        Owned<ZandorSurface> memoryWelcome, complete, meterOverlay, cardHover;
        Owned<ZandorSurface> windUp[RidivIvuvurozid::WindUpFrames];
        Owned<ZandorSurface> flips[RidivIvuvurozid::FaceCount][RidivIvuvurozid::FlipFrames];
        Owned<ZandorSurface> dissolveStarts[RidivIvuvurozid::FaceCount][RidivIvuvurozid::DissolveStartFrames];
        Owned<ZandorSurface> dissolveEnd[RidivIvuvurozid::DissolveEndFrames];
        Owned<ZandorSurface> backDissolve[RidivIvuvurozid::DissolveStartFrames];
        Owned<ZandorSurface> roundIcons[RidivIvuvurozid::PickRounds];
        Owned<ZandorSurface> roundStarts[RidivIvuvurozid::PickRounds];
        Owned<ZandorSurface> welcome, totalAwardBox, selector, memoryMatchHover, pickAPairHover;
    };
    Owned<BonusPictures> bonusPictures;
    // The bonus's pictures, made when missing.
    BonusPictures& MadeBonusPictures();

    struct Sounds {
        Owned<ZandorSample> crescendo, rollDice;
        Owned<ZandorSample> awards[RidivIvuvurozid::AwardSounds];
        Owned<LoopingMusicClass> bonusMusic;
        Owned<ZandorSample> cardDissolve, mouseOver, cardFlip, right, wrong, bonusCard;
    };
    Owned<Sounds> sounds;
};
