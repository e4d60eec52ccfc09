#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/DezeZerav/DezeZeravTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"

class FontClass;
class LoopingMusicClass;
class ZandorSample;
class ZandorSurface;

// "Vize Ruvod": twenty lines, nine performer and card symbols, a Scatter, a Wild that substitutes and
// pays on its own, a Bonus symbol whose line of three or more starts a tour of the country with hired
// performers, and a Publicity symbol on reel 5 that starts a photo shoot on the reels.
class DezeZeravSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 54;

    enum Symbol : int32_t {
        Ace = 1,
        Cop = 2,
        Cowboy = 3,
        Farmhand = 4,
        Fireman = 5,
        Jock = 6,
        King = 7,
        Sailor = 8,
        Skater = 9,
        Scatter = 10,
        Bonus = 11,
        Publicity = 12,
        Wild = 13,
    };

    // The tour runs on states 10 to 19 and 21, the Publicity bonus on 20.
    enum FeatureState : int32_t {
        PickPrompt = 10,
        FirstNewspaper = 11,
        Hiring = 12,
        CastShown = 13,
        Newspaper = 14,
        NewspaperFlip = 15,
        CityPick = 16,
        BusTrip = 17,
        JetTrip = 18,
        Show = 19,
        PublicityShoot = 20,
        TourComplete = 21,
    };

    struct TourCity {
        uint8_t open = 0;
        int32_t crowdLevel = 0; // 0 to 3
    };

    // The bus or the jet: where it stands, where it goes and, for the jet, how high it flies.
    struct TourTrip {
        int32_t facingRight = 1;
        int32_t fromCity = DezeZerav::StartCity;
        int32_t toCity = DezeZerav::StartCity;
        int32_t frame = 0; // bus only, 0 to 9
        uint32_t frameTime = 0;
        float startX = 0.0f, targetX = 0.0f, currentX = 0.0f;
        float startY = 0.0f, targetY = 0.0f, currentY = 0.0f;
        uint32_t startTime = 0;
        uint32_t tripTime = 0;
        int32_t altitudePhase = 0; // jet only: 0 climb, 1 level, 2 descent, 3 landed
        float altitudeStart = 0.0f, altitudeTarget = 0.0f, altitude = 0.0f;
        uint32_t phaseTime = 0;
        uint32_t phaseLength = 0;
    };

    // One credit a performer throws from the city to the win total.
    struct CrowdCredit {
        enum : int32_t { Idle = 0, Waiting = 1, Flying = 2, Arrived = 3, Counted = 4 };
        int32_t state = Idle;
        int32_t value = 0;
        float startX = 0.0f, targetX = 0.0f, currentX = 0.0f;
        float startY = 0.0f, targetY = 0.0f, currentY = 0.0f;
        uint32_t time = 0; // start of the current state
        uint32_t flightTime = 0;
        uint32_t launchDelay = 0; // from the show's start
    };

    DezeZeravSlotGameClass(BDKClient* client, int unused);
    ~DezeZeravSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void AllocateAnimationsStep(int32_t progress);
    void LineSymbolAnimationsStep(int32_t progress);
    void PublicityStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawInGameBonusWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // ----- The tour -----
    void InitTourLayout();
    void ResetCities();
    int32_t CountOpenCities() const;
    void ResetBusTrip();
    void ResetJetTrip();
    void StartBusTrip(int32_t city);
    void StartJetTrip(int32_t city);
    bool IsBusArrived() const;
    bool IsJetArrived() const;
    // The larger of the whole-pixel distances in x and y at 140 pixels a second (180 when fast), in
    // whole milliseconds, never under 500.
    static uint32_t TravelTimeMs(float startX, float startY, float targetX, float targetY, bool fast);
    void ResetCrowdCredits();
    void LaunchCrowdCredit(int32_t slot, int32_t index);
    int32_t CountCast() const;
    bool IsInCast(int32_t performer) const;
    void AddPerformer();
    void RemovePerformer(int32_t slot);
    void ChangeStarPower(int32_t slot, int32_t change);
    void ApplyNews(int32_t polarity, int32_t kind);
    void LoadTourFontsStep(int32_t progress);
    void LoadTourMapStep(int32_t progress);
    void LoadTourCastStep(int32_t progress);
    void LoadTourIconsStep(int32_t progress);
    void LoadTourPlanesStep(int32_t progress);
    void LoadTourShowStep(int32_t progress);
    void LoadTourNewspaperStep(int32_t progress);
    void UnloadTourGraphics();

    // ----- The Publicity bonus -----
    void UpdatePublicity();

    // The tour's steps, one per state.
    void UpdateNewspaperFlip();
    void ChooseNews();
    void UpdateHiring();
    void UpdateCityPick();
    void UpdateBusTrip();
    void UpdateJetTrip();
    void StartShow();
    void UpdateShow();
    void EndShow();
    void HireAt(int32_t x, int32_t y);
    void TravelTo(int32_t x, int32_t y);
    void SpeedUpShow();
    void CloseNewspaper();
    void PayTour();
    void EndPublicity();
    // The performer card or open city at a point; -1 for none.
    int32_t ChoiceAt(int32_t x, int32_t y) const;
    int32_t OpenCityAt(int32_t x, int32_t y) const;
    // The cast slot of the highest or lowest value (star power x bet per line), first in cast order;
    // -1 with an empty cast.
    int32_t HighestCastSlot() const;
    int32_t LowestCastSlot() const;
    int32_t CrowdLevelOfSelectedCity() const;

    // Drawing.
    void DrawTour();
    void DrawCityMarkers();
    void DrawVehicle();
    void DrawCastStrip();
    void DrawNewspaper();
    // A number of stops: its picture for 0 to 9, the number itself beyond.
    void DrawCityCount(int32_t count);
    void DrawCastPopup();
    void DrawCrowdCredits();
    void DrawTourComplete();
    void DrawPublicity();
    void DrawNumber(FontClass* font, int32_t x, int32_t y, int32_t value, int flags, int alpha = 255);

    // ----- Machine fields -----
    FrameAnimation symbolAnimations[DezeZerav::SymbolCount]; // by symbol id - 1
    uint8_t publicityRowFlags[RowCount] = {};                // top, middle, bottom

    // Tour state.
    int32_t tourWin = 0;
    int32_t flipFrame = 0;
    uint32_t flipTime = 0;
    uint8_t newsPending = 0;
    int32_t newsPolarity = 0; // 0 bad, 1 good
    int32_t newsKind = 0;     // 0 to 4
    uint8_t usedNews[2][DezeZerav::NewsKinds] = {};
    int32_t stopsLeft = 0;
    int32_t selectedCity = -1;
    int32_t hoveredChoice = -1;
    int32_t castCount = 0;
    int32_t cast[DezeZerav::CastSlots] = {-1, -1, -1, -1, -1, -1};
    int32_t cityFrame = 0;
    uint32_t cityFrameTime = 0;
    int32_t starPower[DezeZerav::PerformerCount] = {};
    int32_t expectedCredits = 0;
    uint8_t datesPending = 0;
    int32_t datesAdded = 0;
    int32_t newspaperVariant = 0; // 0 to 2
    uint8_t speedUpUsed = 0;
    HitRect choiceRects[DezeZerav::PerformerCount];
    HitRect cityRects[DezeZerav::CityCount];
    Point castPoints[DezeZerav::CastSlots];
    TourCity cities[DezeZerav::CityCount];
    TourTrip bus;
    TourTrip jet;
    CrowdCredit credits[DezeZerav::CastSlots][DezeZerav::CreditsPerSlot];

    // Publicity state; the flash starts at leverStepTime.
    int32_t bursts = 0;
    int32_t burstTarget = 0;
    uint8_t pausing = 0;
    uint32_t pauseStart = 0;
    uint32_t pauseLength = 0;
    int32_t publicityStep = 0; // 0 to 15, the picture shown
    uint32_t publicityStepTime = 0;
    uint8_t flashOn = 0;
    int32_t flashVariant = 0;

    // The tour's pictures and fonts, made at its first load step and freed together.
    struct TourPictures {
        Owned<ZandorSurface> plate, markerOff, markerOn, complete, castBase, selectPopup;
        Owned<ZandorSurface> busLeft[DezeZerav::BusFrames], busRight[DezeZerav::BusFrames];
        Owned<ZandorSurface> planeLeft[DezeZerav::PlaneFrames], planeRight[DezeZerav::PlaneFrames];
        Owned<ZandorSurface> chooseOver[DezeZerav::PerformerCount];
        Owned<ZandorSurface> chooseHired[DezeZerav::PerformerCount];
        Owned<ZandorSurface> icons[DezeZerav::PerformerCount];
        Owned<ZandorSurface> show[4][DezeZerav::ShowFrames]; // by crowd level
        Owned<ZandorSurface> flip[DezeZerav::FlipFrames];
        Owned<ZandorSurface> newspaperStart, newspaperDefault[3];
        Owned<ZandorSurface> cityNumbers[DezeZerav::CityNumberPictures];
        Owned<ZandorSurface> remainingCities, datesAdded;
        Owned<ZandorSurface> headlines[2][DezeZerav::NewsKinds], photos[2][DezeZerav::NewsKinds];
        Owned<ZandorSurface> performerAdded, performerRemoved;
        Owned<FontClass> starPowerFont, iconsFont, smallFont, greyFont;
    };
    Owned<TourPictures> tourPictures;
    Owned<ZandorSurface> publicityPictures[DezeZerav::PublicityPictures];

    // The machine's own samples beside the engine's.
    struct Sounds {
        Owned<LoopingMusicClass> bonusMusic;
        Owned<ZandorSample> mouseOver, bus, jet, publicityLoop;
        Owned<ZandorSample> crowd[4], credits[5], cameraFlash[2];
    };
    Owned<Sounds> sounds;
};
