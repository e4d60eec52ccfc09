#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/PolloLoco/PolloLocoTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

namespace PolloLoco {

// One rooster of the fight bonus.
struct Fighter {
    // 0 idle, 1 entering the ring, 2 hidden, 3 performing its move, 4 reeling under a FlyingChicken,
    // 5 bout over (the winner).
    int32_t state = 0;
    int32_t health = StartHealth;
    int32_t hits = 0;       // hits landed in the current move
    int32_t whirlTurns = 0; // turns of the current RoosterWhirl hit
    // FlyingChicken leg 0 to 5, or reeling: 6 dazed, 7 and 8 struck.
    int32_t subState = 0;
    int32_t frame = 0;
    uint32_t frameTime = 0;
    uint8_t hitLanded = 0;    // the current leg's strike has happened
    uint8_t pingPongDown = 0; // the bad rooster's winner frames run backwards
    float x = 0, fromX = 0, toX = 0;
    float y = 0, fromY = 0, toY = 0;
    uint32_t moveStart = 0;
    uint32_t moveMs = 0;
};

// Something the crowd throws into the ring.
struct ThrownObject {
    int32_t state = 0; // 0 idle, 1 flying, 2 waiting to be thrown
    int32_t side = 0;  // 0 from the left, 1 from the right
    int32_t kind = 0;  // 0 popcorn, 1 to 3 bottles, 4 corn
    int32_t frame = 0;
    uint32_t frameTime = 0;
    float heading = 0; // degrees, 0 up, 90 right
    float x = 0, y = 0;
    float speed = ThrowStartSpeed;
    uint32_t stepTime = 0;
    uint32_t throwDelay = 0;
    uint32_t throwStart = 0;
};

struct CameraFlash {
    int32_t state = 0; // 0 waiting, 1 flashing
    int32_t frame = 0;
    uint32_t frameTime = 0;
    int32_t x = 0, y = 0;
    uint32_t waitStart = 0;
    uint32_t waitMs = 0;
};

// The dust cloud the roosters scuffle in between moves.
struct FightCloud {
    int32_t state = 0; // 0 none, 1 rolling left, 2 rolling right, 3 churning, 4 fading
    float x = 171, fromX = 171, toX = 171;
    uint32_t start = 0;
    uint32_t durationMs = 500;
};

// A landed hit's credits flying to the total.
struct CreditNumber {
    int32_t state = 0; // 0 idle, 1 appearing, 2 flying, 3 fading
    int32_t amount = 0;
    float x = 0, fromX = 0, toX = 0;
    float y = 0, fromY = 0, toY = 0;
    uint32_t flightStart = 0;
    uint32_t flightMs = CreditFlightMs;
    uint32_t stateTime = 0;
};

} // namespace PolloLoco

// "Vaduv Izid": fifteen lines on a rooster-fighting theme. Symbol 11 on reel 5 with three or more bad
// roosters sends the player's rooster into in-reel fights; three or more Bonus symbols from reel 1 on a
// played line open the fight bonus, a bout of moves against a bad rooster.
class PolloLocoSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 49;

    enum Symbol : int32_t {
        Announcer = 1,
        BadCockOne = 2,
        BadCockTwo = 3,
        GoodCock = 4,
        Hen = 5,
        Ticket = 6,
        ChickenFeed = 7,
        Prize = 8,
        Siesta = 9,
        Scatter = 10,
        InGameTrigger = 11,
        Bonus = 12,
        Wild = 13,
    };

    enum FightState : int32_t {
        // In-reel fights.
        TriggerPlays = 11,
        RoosterFlies = 12,
        DustCloud = 13,
        FightResult = 14,
        RoosterLeaves = 15,
        // The bout.
        ChooseCoin = 16,
        CoinSpins = 17,
        TossAnnounced = 18,
        BoxesFadeIn = 19,
        ChooseMove = 20,
        PlayerMoveAnnounced = 21,
        OpponentThinks = 22,
        OpponentMoveAnnounced = 23,
        EnterTheRing = 24,
        CloudRolls = 25,
        PlayerAttacks = 26,
        OpponentAttacks = 27,
        KnockOut = 28,
        BoutOver = 29,
    };

    PolloLocoSlotGameClass(BDKClient* client, int unused);
    ~PolloLocoSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void AddStatistics() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void PlayFeatureTriggerSound() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawInGameBonusWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    void SetFeatureStartDelay() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // Base game.
    bool IsAnimatedSymbol(int32_t symbol) const;
    // The animation of a symbol, null for 7, 8 and 9.
    FrameAnimation* AnimationOf(int32_t symbol);
    void RecordInGameBonusRound();

    // In-reel fights.
    void ResetFightCells();
    void MarkFightCells();
    void StartNextFight();
    void SumFightWins();
    void PlayFightResultSound(int32_t reel, int32_t row);
    void PayInReelFights();
    void StepFightResults(uint32_t now);
    // Every cell whose fight is done: its result frame and its prize (but for prizeHiddenCell).
    void DrawFinishedFights(bool stepFrames, int32_t prizeHiddenCell = -1);
    void UpdateInReelFights(uint32_t now);
    void DrawInReelFights(uint32_t now);
    int32_t CellPrize(int32_t cell) const;

    // Fighters and ring.
    void InitGoodRooster();
    void InitBadRooster();
    void EnterRing();
    void RollHitsPerMove();
    void SetMovePrizes();
    void UpdateGoodRooster();
    void UpdateBadRooster();
    void DrawGoodRooster();
    void DrawBadRooster();
    void InitFightCloud();
    void StartFightCloud();
    void UpdateFightCloud();
    void DrawFightCloud();
    void InitThrownObjects();
    void ThrowObject(int32_t index);
    void UpdateThrownObjects();
    void DrawThrownObjects();
    void InitCameraFlashes();
    void UpdateCameraFlashes();
    void DrawCameraFlashes();
    void InitCreditNumbers();
    void StartCreditNumber(int32_t x, int32_t y, int32_t amount);
    void UpdateCreditNumbers();
    void DrawCreditNumbers();
    void PlayAnnouncerLine(int32_t line);
    void PlayRoosterVoice(bool badRooster, int32_t move);
    void PlayPunchSound();
    void PlayHeadPeckSound();
    // One frame of a rooster's move; the attacker is the good rooster when good is set.
    void UpdateAttack(bool good);
    void UpdateReeling(PolloLoco::Fighter& fighter, bool good);
    void LandHit(bool good);
    void UpdateCrowd(bool badAttacks);
    void StartFlightLeg(bool good, int32_t leg);
    bool AnnouncerSpeaking() const;

    // The bout.
    void InitFightScreenPoints();
    void LoadInGameStep(int32_t progress);
    void LoadFightResultsStep(int32_t progress);
    void LoadFightFontsStep(int32_t progress);
    void LoadRingStep(int32_t progress);
    void LoadPopcornStep(int32_t progress);
    void LoadCoinTossStep(int32_t progress);
    void LoadMovesStep(int32_t progress);
    void LoadLifeBarsStep(int32_t progress);
    void LoadAnnouncesStep(int32_t progress);
    void LoadGoodChokerStep(int32_t progress);
    void LoadGoodPeckStep(int32_t progress);
    void LoadGoodWhirlStep(int32_t progress);
    void LoadGoodWinStep(int32_t progress);
    void LoadGoodLegsStep(int32_t progress);
    void LoadBadChokerStep(int32_t progress);
    void LoadBadPeckStep(int32_t progress);
    void LoadBadWhirlStep(int32_t progress);
    void LoadBadWinStep(int32_t progress);
    void LoadBadLegsStep(int32_t progress);
    void UnloadFightScreenGraphics();
    void StartMove(uint32_t now);
    void AfterMoveAnnounced(uint32_t now);
    void EndFightBonus();
    void UpdateBout(uint32_t now);
    void DrawBout(uint32_t now);
    void DrawMoveBoxes();
    void PlayDustLoop();
    void FadeOutDustLoop(uint32_t ms);
    void FadeOutCrowdReaction();
    int32_t MoveButtonAt(int32_t x, int32_t y) const;

    // Base game.
    FrameAnimation symbolAnimations[PolloLoco::AnimationCount];
    Owned<ZandorSurface> reelFramePicture;
    Owned<ZandorSurface> topShadowPicture;
    Owned<ZandorSurface> bottomShadowPicture;
    Owned<ZandorSample> inGameAnticipationSample;

    // In-reel fights.
    Owned<FontClass> inGameFont;
    Owned<ZandorSurface> flyingRoosterPicture;
    // [bad rooster: 0 symbol 2, 1 symbol 3][0 lost, 1 won][frame]
    Owned<ZandorSurface> fightResultFrames[2][2][PolloLoco::FightFrames];
    Owned<ZandorSurface> inReelDustFrames[PolloLoco::FightFrames];
    int32_t fightReel = -1;
    int32_t fightRow = -1;
    int32_t badRoosterWins[PolloLoco::CellCount] = {};
    uint8_t fightPending[PolloLoco::CellCount] = {};
    uint8_t fightDone[PolloLoco::CellCount] = {};
    int32_t resultFrame[PolloLoco::CellCount] = {};
    uint32_t resultFrameTime[PolloLoco::CellCount] = {};
    int32_t dustFrame = 0;
    uint32_t dustFrameTime = 0;
    uint8_t dustFinished = 0;
    uint32_t dustFinishTime = 0;
    int32_t dustRoundsPlayed = 0;
    int32_t dustRoundsWanted = 1;
    int32_t fightPrizes[2][2] = {};
    int32_t fightResultSounds[2][2] = {};
    uint8_t totalRecomputed = 0;
    float flightX = 0, flightFromX = 0, flightToX = 0;
    float flightY = 0, flightFromY = 0, flightToY = 0;
    float flightScale = 100, flightFromScale = 100, flightToScale = 50;
    uint32_t flightStart = 0;
    uint32_t flightMs = PolloLoco::FlightMs;
    uint32_t dustStateStart = 0;

    // Fighters and ring.
    PolloLoco::Fighter goodRooster;
    PolloLoco::Fighter badRooster;
    int32_t hitsPerMove[PolloLoco::MoveCount] = {};
    int32_t movePrizes[PolloLoco::MoveCount] = {};
    int32_t crowdLevel = 0;
    uint8_t throwFlag = 0;
    int32_t goodMove = -1;
    int32_t badMove = -1;
    PolloLoco::ThrownObject thrownObjects[PolloLoco::ThrownObjectCount];
    PolloLoco::CameraFlash cameraFlashes[PolloLoco::CameraFlashCount];
    PolloLoco::FightCloud fightCloud;
    PolloLoco::CreditNumber creditNumbers[PolloLoco::CreditNumberCount];
    int32_t nextCreditNumber = 0;
    int32_t activeCreditNumbers = 0;

    // The bout.
    Point screenPoints[14] = {};
    int32_t featureTotal = 0;
    int32_t coinChoice = -1;
    int32_t tossResult = 0;
    int32_t coinFrame = 0;
    uint32_t coinFrameTime = 0;
    uint8_t firstRound = 1;
    int32_t turn = 0;
    uint8_t blink = 0;
    uint32_t blinkTime = 0;
    int32_t hoveredButton = -1;
    uint8_t announceShown = 0;
    int32_t announceIndex = -1;
    int32_t lastAnnouncerLine = -1;
    uint32_t reminderTime = 0;
    uint32_t thinkTime = 0;
    int32_t highlightedBadMove = 0;
    int32_t mouseX = 0;
    int32_t mouseY = 0;
    Owned<LoopingMusicClass> bonusMusic;
    Owned<LoopingMusicClass> crowdAmbience;

    // Fight-screen pictures.
    Owned<FontClass> fightFont;
    Owned<FontClass> fightFontGrey;
    Owned<ZandorSurface> ringPicture;
    Owned<ZandorSurface> crowdPicture;
    Owned<ZandorSurface> cameraFlashFrames[4];
    Owned<ZandorSurface> popcornFrames[2][9];
    Owned<ZandorSurface> bonusDustFrames[PolloLoco::FightFrames];
    Owned<ZandorSurface> coinInstructionsPicture;
    Owned<ZandorSurface> tailsPicture, tailsBlinkPicture, headsPicture, headsBlinkPicture;
    Owned<ZandorSurface> coinFrames[8];
    Owned<ZandorSurface> orPicture;
    // Tails, tails opponent, heads, heads opponent.
    Owned<ZandorSurface> startBanners[4];
    Owned<ZandorSurface> goodMovesBoxPicture, goodMovesBoxBlinkPicture, badMovesBoxPicture,
        badMovesBoxBlinkPicture;
    // [move][0 plain, 1 GoodMO, 2 BadMO]
    Owned<ZandorSurface> movePictures[PolloLoco::MoveCount][3];
    Owned<ZandorSurface> goodHeadPicture, badHeadPicture, lifeBoxPicture, lifeBarPicture, congratsPicture;
    Owned<ZandorSurface> selectMovePicture, selectMoveBlinkPicture, sorryPicture, watchHealthPicture;
    Owned<ZandorSurface> announcePictures[9];
    Owned<ZandorSurface> cluckPicture, cluckBlinkPicture;
    Owned<ZandorSurface> bottleFrames[3][6];
    Owned<ZandorSurface> cornFrames[5];
    // The roosters: moves by number (frames), hit, idle, winner, blur and the six leg pictures.
    Owned<ZandorSurface> goodMoveFrames[PolloLoco::MoveCount][14];
    Owned<ZandorSurface> badMoveFrames[PolloLoco::MoveCount][15];
    Owned<ZandorSurface> goodHitFrames[15], badHitFrames[15];
    Owned<ZandorSurface> goodIdleFrames[9], badIdleFrames[8];
    Owned<ZandorSurface> goodWinFrames[14], badWinFrames[15], badWinFloorFrames[12];
    Owned<ZandorSurface> goodBlurPicture, badBlurPicture;
    Owned<ZandorSurface> goodLegPictures[6], badLegPictures[6];

    // Fight-screen sounds.
    Owned<ZandorSample> boingSample;
    Owned<ZandorSample> dustLoopSample;
    Owned<ZandorSample> creditSamples[5];
    Owned<ZandorSample> flipCoinSample;
    Owned<ZandorSample> mouseOverSample;
    Owned<ZandorSample> crowdReactionSample;
    Owned<ZandorSample> whirlLoopSample;
    Owned<ZandorSample> cameraFlashSample;
    Owned<ZandorSample> crowdSwellSamples[3];
    Owned<ZandorSample> birdsSample;
    Owned<ZandorSample> goodIdleLoopSample;
    Owned<ZandorSample> badIdleLoopSample;
    Owned<ZandorSample> announcerSample;
    Owned<ZandorSample> voiceSample;
    Owned<ZandorSample> punchSample;
    Owned<ZandorSample> headPeckSample;
};
