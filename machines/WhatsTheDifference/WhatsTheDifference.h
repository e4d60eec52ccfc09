#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/WhatsTheDifference/WhatsTheDifferenceTables.h"
#include "media/FontClass.h"
#include "media/MoveableItem.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "media/ZandorTimer.h"

// "Davu'r Uze Zeruvidozu": twenty lines, a wild that pays on its own, a doubling wild on the middle
// reel, a scatter paid on the total bet, and bonus symbols on reels 1, 3 and 5 that open the
// spot-the-difference bonus: ten picks over up to ten rounds of two copies of a photograph, the right
// one with five patched differences, each find paying more the further the rounds go.
class WhatsTheDifferenceSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 72;

    enum Symbol : int32_t {
        Glasses3D = 1,
        Ace = 2,
        Jack = 3,
        King = 4,
        Mascot = 5,
        Mask = 6,
        Queen = 7,
        Camera = 8,
        Scatter = 9,
        Bonus = 10,
        DoublingWild = 11,
        Wild = 12,
    };

    // The bonus game's states.
    enum BonusState : int32_t {
        OpeningWipe = 11,
        ClosingWipe = 12,
        Instructions = 13,
        Play = 15,
        RoundComplete = 16,
        BonusComplete = 17,
    };

    enum Side : int32_t { NoSide = -1, LeftSide = 0, RightSide = 1 };

    // An award on its way from a found difference to the bonus-win counter.
    struct AwardFloater {
        uint8_t idle = 1;
        uint8_t fadingIn = 0;
        uint8_t flying = 0;
        uint8_t landing = 0;
        int32_t amount = 0;
        MoveableItem position; // the amount's screen position
        MoveableItem timing;   // x from 0 to 1 while the amount fades in
    };

    WhatsTheDifferenceSlotGameClass(BDKClient* client, int unused);
    ~WhatsTheDifferenceSlotGameClass() override;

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
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // ----- Pictures and differences (WhatsTheDifferenceBonus.cpp) -----
    void SetUpLayout();
    void ResetMarkPositions();
    // Sets up one round: its photograph, its five differences and the special one, and their pictures.
    void ChooseDifferencePicture();
    // The shown difference of the round's photograph a point hits on one side; -1 for none.
    int32_t DifferenceAt(int32_t side, int32_t x, int32_t y) const;
    // Where the markers and the award of difference d go on one side.
    Point MarkerPoint(int32_t side, int32_t difference) const;
    void UnloadBonusGraphics();
    // The machine's own steps of the load plan.
    void CreateSymbolMoviesStep(int32_t);
    void OpenSymbolMoviesStep(int32_t progress);
    void InitBonusFontStep(int32_t);
    void OpenBonusMoviesStep(int32_t);
    void LoadBonusScreenStep(int32_t);
    void LoadRoundPicturesStep(int32_t);
    void MakePhotographStep(int32_t);
    void LoadRoundCompleteStep(int32_t);

    // ----- Play and awards (WhatsTheDifferenceBonus.cpp) -----
    void StartFindAward(int32_t difference, int32_t side);
    void ResetAwardFloaters();
    int32_t CountBusyFloaters() const;
    void UpdateAwardFloaters();
    // The award a find pays in the current round.
    int32_t FindAward() const;
    // One pick used: the pick-lost mark of the pick about to go, the pick gone and its movie started.
    void UsePick();
    void RestartPickTimer();
    void UpdatePlay(bool busy);
    void EndBonusWithFade();
    void PayOutBonus();
    void PlayBonusSample(ZandorSample* sample);
    void ClickDuringPlay(int32_t x, int32_t y);

    // ----- The bonus screen (WhatsTheDifferenceScreen.cpp) -----
    void DrawMachineUnderWipe();
    void DrawAwardFloaters();
    // A picture centred on a point, opaque or blended.
    static void DrawCentred(ZandorSurface* picture, const Point& at, int alpha = 255);

    // ----- Bonus state -----
    int32_t bonusWin = 0;
    int32_t picksLeft = 0;
    int32_t foundCount = 0;
    int32_t missCount = 0;
    int32_t bonusRound = 0;
    int32_t hitDifference = -1;
    int32_t hitSide = NoSide;
    int32_t activeFloaters = 0;
    ZandorTimer bonusTimer;
    MoveableItem fadeMover;
    MoveableItem missMovers[WhatsTheDifference::PickCount];
    uint8_t missAnimating[WhatsTheDifference::PickCount] = {};
    uint8_t pickLostMarks[WhatsTheDifference::PickCount] = {};
    int32_t lastMissPick = 0;
    uint8_t specialFound = 0;
    uint8_t specialMarks[WhatsTheDifference::ShownDifferences] = {};
    AwardFloater floaters[WhatsTheDifference::FloaterCount];

    // Layout points the round moves.
    Point pickIconPoints[WhatsTheDifference::PickCount] = {};
    Point missPoints[WhatsTheDifference::PickCount] = {};
    Point foundLeftPoints[WhatsTheDifference::ShownDifferences] = {};
    Point foundRightPoints[WhatsTheDifference::ShownDifferences] = {};

    // The round's photograph and differences.
    int32_t pictureIndex = 0;
    uint8_t pictureUsed[WhatsTheDifference::PhotographCount] = {};
    uint8_t shown[WhatsTheDifference::DifferencesPerPhotograph] = {};
    uint8_t found[WhatsTheDifference::DifferencesPerPhotograph] = {};
    uint8_t special[WhatsTheDifference::DifferencesPerPhotograph] = {};

    // ----- Pictures, movies and sounds -----
    Owned<ZandorBinkMovie> symbolMovies[WhatsTheDifference::SymbolCount];
    struct BonusPictures {
        Owned<FontClass> font;
        Owned<ZandorBinkMovie> wipe, pickLost;
        Owned<ZandorSurface> background, instructions, jackpot, advance, bonusComplete, pickIcon, right;
        Owned<ZandorSurface> roundTitles[WhatsTheDifference::RoundCount];
        Owned<ZandorSurface> timerPointer, wrong, cross, roundComplete;
        Owned<ZandorSurface> picture;
        Owned<ZandorSurface> patches[WhatsTheDifference::ShownDifferences];
    };
    Owned<BonusPictures> bonusPictures;
    struct BonusSounds {
        Owned<ZandorSample> music, over, transition, right2X, right, secondBeep, wrong, roundComplete;
    };
    Owned<BonusSounds> bonusSounds;
};
