#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/DiziReraZarudivudi/DiziReraZarudivudiTables.h"
#include "media/FontClass.h"
#include "media/MoveableItem.h"
#include "media/Owned.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

namespace DiziReraZarudivudi {
// One spot of the highway map.
struct HighwaySpot {
    uint8_t visited = 0;
    int32_t eventType = 0;
    int32_t signKind = 0;
    int32_t plaque = 0;
    int32_t links[MaxLinks] = {-1, -1, -1};
};
} // namespace DiziReraZarudivudi

// "Dizi Rera Zarudivudi": twenty-five lines of a trucking theme, a Wild that stands in for the line
// symbols and pays on its own, a Scatter paid anywhere, and three or more Bonus symbols from reel 1 on
// a line that start the highway bonus: a truck picked from five, driven over a map of road events to
// its destination, its cargo paid on the bonus line.
class DiziReraZarudivudiSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 75;

    enum Symbol : int32_t {
        Bonus = 1,
        CB = 2,
        Coffee = 3,
        InterstateSign = 4,
        PatrolLogo = 5,
        Scatter = 6,
        Shifter = 7,
        Tires = 8,
        TruckerCab = 9,
        Wild = 10,
    };

    // The highway bonus's states.
    enum HighwayState : int32_t {
        DoorClosingOverReels = 11,
        DoorOpeningOntoReels = 12,
        DoorOpeningOntoBonus = 13,
        DoorClosingOverBonus = 14,
        FirstPlaque = 15,
        ChooseTruck = 16,
        SecondPlaque = 17,
        ChooseSpot = 18,
        Driving = 19,
        Arrived = 20,
        StationClosed = 21,
        RoadIsClear = 22,
        StopOrGo = 23,
        SwapOrKeep = 24,
        SwapCargo = 25,
        AwardScreen = 26,
        BustedScreen = 27,
    };

    DiziReraZarudivudiSlotGameClass(BDKClient* client, int unused);
    ~DiziReraZarudivudiSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void MakeMoviesStep(int32_t progress);
    void JpegPagesStep(int32_t progress);
    void SymbolsStep(int32_t progress);
    void SymbolMoviesStep(int32_t progress);
    void LogoMovieStep(int32_t progress);
    void TransitionStep(int32_t progress);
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
    void DrawLogo() override;
    void PlayJingle(int32_t kind, int32_t looped) override;
    void CheckBonusTrigger() override;
    void UpdateSounds() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // The win movie of a symbol into every winning cell that shows it (symbol 4: its picture).
    // The intro jingle's screen shake, every frame.
    void UpdateIntroShake();

    // ----- The highway bonus: rules (DiziReraZarudivudiHighway.cpp) -----
    void ShuffleCargoValues();
    void CloseGarageDoor();
    void OpenGarageDoor();
    void StartPanelFade(bool fadeIn, uint32_t ms);
    void DriveTruckTo(int32_t spot);
    // The links of the current spot (those of the start before the first leg).
    const int32_t* CurrentLinks() const;
    // The first truck row whose hit box holds the point (only unused trucks when asked), -1 none.
    static int32_t TruckRowAt(int32_t x, int32_t y);
    int32_t UnusedTruckRowAt(int32_t x, int32_t y) const;
    // The first link of the current spot whose hit box holds the point, -1 none.
    int32_t LinkAt(int32_t x, int32_t y) const;
    // A truck row taken: its cargo becomes the award, and the map waits for the next spot.
    void TakeTruck(int32_t row);
    void ResetHighlight();
    void AdvanceHighlight(uint32_t now);
    void ContinueDrive();
    void UpdateHover();
    void UpdateDriving();
    void ArriveAtTarget();
    void Bust();
    void UpdateArrived(uint32_t now);
    void PayHighwayAward();
    // A new CB voice in place of the last one: the pattern's number drawn 1 to 3, played once.
    void PlayCbVoice(const char* pattern);
    // The CB voice made anew and empty (which stops the old one).
    void SilenceCbVoice();
    bool CbVoicePlaying() const;
    void StopSemiLoop();

    // ----- The highway bonus: screen (DiziReraZarudivudiHighwayScreen.cpp) -----
    // A new sign movie (and CB voice) for the sign kind, played once or looped.
    void ShowRoadSign(int32_t kind, bool looped);
    void LoadBonusFontsStep(int32_t progress);
    void MakeSignMovieStep(int32_t progress);
    void UnloadBonusGraphics();
    int32_t PanelFadeAlpha() const;
    void DrawReelsScreen();
    void DrawHighway();
    void DrawPlaqueArea();
    void DrawButtons(ZandorSurface* left, ZandorSurface* leftHover, ZandorSurface* right,
                     ZandorSurface* rightHover);
    void DrawDoor();

    // Base game.
    Owned<ZandorBinkMovie> symbolMovies[DiziReraZarudivudi::SymbolCount]; // by symbol id - 1; none for 4
    Owned<ZandorBinkMovie> logoMovie;
    uint8_t logoMovieMode = 1;
    int32_t logoPicture = 0;
    uint32_t logoTime = 0;
    uint8_t shakeOn = 0;
    uint32_t shakeStart = 0;
    uint32_t shakeStepTime = 0;

    // The highway bonus's samples.
    Owned<ZandorSample> bonusMusic;
    Owned<ZandorSample> mouseOverSample;
    Owned<ZandorSample> semiLoopSample;
    Owned<ZandorSample> garageDoorSample;
    Owned<ZandorSample> honkSample;
    Owned<ZandorSample> cbVoice;

    // The highway bonus's state.
    DiziReraZarudivudi::HighwaySpot spots[DiziReraZarudivudi::SpotCount];
    int32_t plaqueIndex = 0;
    int32_t award = 0;
    int32_t cargoFigure = 0;
    int32_t pickedTruck = -1;
    int32_t hoveredTruck = -1;
    int32_t hoveredSpot = -1;
    int32_t currentSpot = -1;
    int32_t targetSpot = -1;
    int32_t bustAward = 0;
    int32_t truckValues[DiziReraZarudivudi::TruckCount] = {};
    int32_t truckFigures[DiziReraZarudivudi::TruckCount] = {};
    uint8_t highlightPhases[DiziReraZarudivudi::MaxLinks] = {};
    uint32_t highlightTime = 0;
    uint8_t bustArmed = 0;
    float bustFraction = 0.0f;
    uint8_t truckUsed[DiziReraZarudivudi::TruckCount] = {};
    uint8_t rememberVoicePending = 0;
    uint32_t doorTime = 0;
    MoveableItem door;
    MoveableItem panelFade;
    MoveableItem truck;

    // The highway bonus's pictures, movie and fonts.
    Owned<ZandorSurface> transitionPicture;
    Owned<ZandorSurface> bonusBackground;
    Owned<ZandorSurface> plaques[DiziReraZarudivudi::PlaqueCount];
    Owned<ZandorSurface> awardScreenPicture;
    Owned<ZandorSurface> bustedScreenPicture;
    Owned<ZandorSurface> cargoTags[DiziReraZarudivudi::TruckCount];
    Owned<ZandorSurface> truckGlowPicture;
    Owned<ZandorSurface> truckGrayPicture;
    Owned<ZandorSurface> goButton;
    Owned<ZandorSurface> goButtonHover;
    Owned<ZandorSurface> stopButton;
    Owned<ZandorSurface> stopButtonHover;
    Owned<ZandorSurface> swapButton;
    Owned<ZandorSurface> swapButtonHover;
    Owned<ZandorSurface> keepButton;
    Owned<ZandorSurface> keepButtonHover;
    Owned<ZandorSurface> spotPicture;
    Owned<ZandorSurface> spotLitPicture;
    Owned<ZandorSurface> spotGrayPicture;
    Owned<ZandorSurface> truckPicture;
    Owned<ZandorBinkMovie> signMovie;
    Owned<FontClass> truckerLogFont;
    Owned<FontClass> awardFont;
};
