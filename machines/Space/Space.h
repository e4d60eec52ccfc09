#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Space/SpaceTables.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Voraz: Episode I": nine lines of space-opera symbols with a wild that pays on its own, a scatter
// paid times 1, 2, 3 or 5 (drawn anew for every spin), movies for the winning symbols, and three Bonus
// symbols on reels 1, 3 and 5 starting the cockpit bonus: waves of three enemies to shoot for credits,
// multiplier steps or the collect that ends the game.
class SpaceSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 9;

    enum Symbol : int32_t {
        Asteroid = 1,
        DarkEvil = 2,
        Droid = 3,
        Logo = 4,
        OldSchool = 5,
        RayGun = 6,
        Sabers = 7,
        Station = 8,
        Bonus = 9,
        Scatter = 10,
        Wild = 11,
    };

    // The cockpit bonus's states.
    enum CockpitState : int32_t {
        SelectState = 10,
        InstructionsState = 11,
        ArrivingState = 12,
        TargetingState = 13,
        FiringState = 14,
        ExplodingState = 15,
        RevealState = 16,
        OtherPrizesState = 17,
        LeavingState = 18,
        AwardState = 19,
    };

    enum CockpitPrizeKind : int32_t { Collect = 0, XUp = 1, Credits = 2 };

    struct EnemyZone {
        int32_t left = 0, top = 0, width = 0, height = 0;
        int32_t homeX = 0, homeY = 0;
        bool Holds(int32_t x, int32_t y) const {
            return x >= left && x <= left + width && y >= top && y <= top + height;
        }
    };

    struct CockpitEnemy {
        uint8_t hit = 0;
        uint8_t gone = 0;
        int32_t frame = 0;
        uint32_t frameTime = 0;
        float x = 0, y = 0;
        float fromX = 0, fromY = 0, toX = 0, toY = 0;
        uint32_t flightStart = 0;
        uint32_t flightDuration = 0;
    };

    struct CockpitRay {
        float scale = 1.0f, scaleFrom = 1.0f, scaleTo = 0.1f;
        float x = 0, y = 0, fromX = 0, fromY = 0, toX = 0, toY = 0;
        uint32_t start = 0;
        uint32_t duration = 0;
    };

    SpaceSlotGameClass(BDKClient* client, int unused);
    ~SpaceSlotGameClass() override;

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
    void SelectReelStopSound() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void PayScatters() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int64_t UnpaidFeatureWinnings() const override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;

    // The movie a cell's symbol plays when it wins: the scatter's follows the spin's multiplier.
    int32_t MovieIndexOf(int32_t symbol) const;
    int32_t ScatterMultiplier() const { return scatterMultipliers[scatterMultiplierIndex & 3]; }

    // ----- The cockpit bonus (SpaceCockpit.cpp) -----
    void GenerateWave();
    void EndInstructions();
    void StartNextWave();
    void PayBonusAndEnd();
    // The first zone holding the point, -1 for none.
    int32_t ZoneAt(int32_t x, int32_t y) const;

    // ----- The cockpit scene (SpaceCockpitScene.cpp) -----
    void InitEnemyZones();
    void ResetEnemies();
    void UpdateEnemies();
    void DrawEnemies();
    void ChooseEnemyHoverTarget(int32_t enemy);
    uint32_t GetEnemyTravelTime(float fromX, float fromY, float toX, float toY);
    void UpdateReticle();
    void DrawCockpitOverlay();
    void StartRays();
    // Moves both rays; true once both have reached the enemy.
    bool UpdateRays();
    void DrawPrize(int32_t enemy, bool greyed, int32_t alpha);
    // The size of an enemy picture (file number picture + 1); 0 x 0 when it is missing.
    void EnemyPictureSize(int32_t picture, int32_t* w, int32_t* h) const;
    void EnemyCentre(int32_t enemy, int32_t* x, int32_t* y) const;
    void MakeMoviesStep(int32_t progress);
    void OpenMoviesStep(int32_t progress);
    void OpenBonusMoviesStep(int32_t progress);
    void LoadBonusFontsStep(int32_t progress);
    void LoadEnemiesStep(int32_t progress);
    void LoadExplosionsStep(int32_t progress);
    void UnloadBonusGraphics();

    // ----- Base game -----
    int32_t scatterMultipliers[4] = {1, 2, 3, 5};
    int32_t scatterMultiplierIndex = 0;
    Owned<ZandorMovie> symbolMovies[Space::MovieCount];

    // ----- The cockpit bonus -----
    int32_t award = 0;
    int32_t multiplier = 1;
    int32_t chosenEnemy = -1;
    int32_t waveNumber = 0;
    int32_t explosionFrame = 0;
    uint32_t explosionStepTime = 0;
    int32_t prizeKinds[Space::EnemyCount] = {};
    int32_t prizeValues[Space::EnemyCount] = {};
    uint32_t beepInterval = 500;
    uint32_t lastBeepTime = 0;
    uint8_t engineNoiseOn = 0;

    EnemyZone enemyZones[Space::EnemyCount];
    CockpitEnemy enemies[Space::EnemyCount];
    int32_t reticleZone = 1;
    float reticleX = 400.0f, reticleY = 185.0f;
    float reticleGoalX = 400.0f, reticleGoalY = 185.0f;
    uint32_t reticleStepTime = 0;
    CockpitRay rays[2];
    float bobOffset = 20.0f;
    uint8_t bobSinking = 0;
    uint32_t bobStepTime = 0;
    uint32_t shotTime = 0;

    Owned<ZandorSample> bonusMusic;
    Owned<ZandorSample> fireSamples[3];
    Owned<ZandorSample> increaseMultiplierSample;
    Owned<ZandorSample> collectSample;
    Owned<LoopingMusicClass> engineNoise;
    Owned<ZandorSample> beepSample;
    Owned<ZandorSample> explosionSamples[3];
    Owned<ZandorSample> creditSamples[3];

    Owned<ZandorMovie> bonusLoopMovie;
    Owned<ZandorMovie> instructionsMovie;
    Owned<FontClass> prizeFont;
    Owned<FontClass> prizeFontGreyed;
    Owned<FontClass> numberFont;
    Owned<ZandorSurface> awardScreen;
    Owned<ZandorSurface> cockpitOverlay;
    Owned<ZandorSurface> cockpitOverlayFiring;
    Owned<ZandorSurface> rayPicture;
    Owned<ZandorSurface> reticlePicture;
    Owned<ZandorSurface> enemyPictures[Space::EnemyFrames];
    Owned<ZandorSurface> explosionPictures[Space::ExplosionFrames];
    Owned<ZandorSurface> collectPicture, xUpPicture, collectGreyedPicture, xUpGreyedPicture;
    Owned<ZandorSurface> selectAnEnemyPicture, nextWavePicture;
};
