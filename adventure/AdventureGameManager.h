#pragma once
#include <array>
#include <cstdint>

#include "adventure/AdventureMarkerTables.h"
#include "adventure/AdventureScreenMode.h"
#include "casino/CasinoGameClass.h"
#include "media/Owned.h"
#include "media/Rect.h"

class LoopingMusicClass;
class ZandorBinkMovie;
class ZandorSurface;

// The adventure screen: three maps of fifteen challenge markers joined by paths, the journal that
// offers a challenge or tells the story between maps, the compass movies that carry the player from one
// map to the next, and the final screen. It reads and writes the player's adventure state in the
// current profile and starts challenges through the game manager; it owns nothing that outlives it.
class AdventureGameManager : public CasinoGameClass {
  public:
    AdventureGameManager(BDKClient* client, int unused);
    ~AdventureGameManager() override;

    uint8_t GetAmbienceKind() override { return 0; }
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void Draw(int unused) override;
    void LoadGraphics() override;
    void LoadSounds() override {}
    void UnloadSounds() override {}
    void UnloadGraphics() override;
    bool HandleMouseDown(int x, int y, uint8_t* outA, uint8_t* outB) override;
    void ResetSessionStatistics() override {}
    bool ShowsInfoPanel() override { return false; }
    const char* GetTitle() override { return "Adventure"; }

    // Hands the steps of an offered challenge to the tracker and goes to its first machine at the end
    // of the frame. An index that names no challenge, or a challenge one of whose machines this build
    // does not have, starts nothing; the latter tells the player so.
    void StartChallenge(int index);

    // Challenges won on the shown map, 0 to 15.
    int GetChallengesDoneOnMap() const;
    // Frees the shown map's pictures and music and loads those of mapIndex.
    void LoadMapGraphics();
    void FreeMapGraphics();
    // The journal page of selectedChallenge on the shown map, in place of the one before.
    void LoadJournalEntry();
    // The path movie to the newest marker, started once.
    void LoadPathMovie();

    int MapIndex() const { return mapIndex; }
    AdventureScreenMode Mode() const { return mode; }
    int SelectedChallenge() const { return selectedChallenge; }
    // The journal page number that selectedChallenge gives on the shown map (1 to 17).
    int JournalPageNumber() const;

    // What is loaded, for the owner's tests; null while not loaded.
    ZandorSurface* MapBackground() const { return mapBackground; }
    ZandorSurface* Photo(int number, bool large) const;
    ZandorSurface* PathFinalFrame(int path) const;
    ZandorSurface* MarkerPicture(bool large) const { return large ? largeMarker : smallMarker; }
    ZandorSurface* PlayerMarker() const { return playerMarker; }
    ZandorSurface* JournalBackground() const { return journalBackground; }
    ZandorSurface* JournalPage() const { return journalPage; }
    ZandorSurface* ContinueOverlay(bool hover) const { return hover ? continueHover : continueOverlay; }
    ZandorSurface* FinalJournalView() const { return finalJournalView; }
    ZandorSurface* FinalPopup() const { return finalPopup; }
    ZandorSurface* CompassStill() const { return compassStill; }
    ZandorBinkMovie* PulseMovie(bool large) const { return large ? largePulse : smallPulse; }
    ZandorBinkMovie* PathMovie() const { return pathMovie; }
    ZandorBinkMovie* CompassMovie(bool intro) const { return intro ? compassIntro : compassOutro; }
    LoopingMusicClass* MapMusic() const { return mapMusic; }
    // The picture of a button or mouse-over area by its rectangle; null where it has none.
    ZandorSurface* ButtonPicture(const HitRect& rect, bool hover) const;

  protected:
    // Every picture and movie frame the screen shows goes through these two.
    virtual void DrawPicture(ZandorSurface* picture, int x, int y);
    virtual void DrawMovie(ZandorBinkMovie* movie, int x, int y);

  private:
    // The profile's adventure fields as this screen reads them: a file may hold anything, so the
    // progress is held to 0 to 45 and the flags count as set when not 0.
    static int Progress();
    static bool PathMoviePlayed();
    static bool JournalPending();
    // The map a progress falls on: 45 belongs to the last map.
    static int MapOfProgress(int progress);
    static void SaveProfile();
    static bool IsPhotoMarker(int map, int marker);

    // Drawing, one step per mode.
    void DrawMap();
    void DrawChallengeOffer();
    void DrawJournalResult();
    void DrawFinalScreen();
    void DrawCompassIntro();
    void DrawCompassOutro();
    void DrawButton(const HitRect& rect, Point mouse);

    // Clicks, one step per mode.
    bool HandleMapClick(int x, int y);
    bool HandleChallengeOfferClick(int x, int y);
    bool HandleJournalResultClick(int x, int y);
    bool HandleMapEndClick(int x, int y);
    bool HandleFinalScreenClick(int x, int y);
    bool HandleCompassClick(int x, int y);

    // The marker of the shown map under the point, among the markers shown; -1 for none.
    int MarkerAt(int x, int y) const;
    bool MarkerPulses(int marker, Point mouse) const;
    bool NextShown() const;
    bool BackShown() const { return mapIndex > 0; }
    bool PathMoviePlaying() const;

    int32_t mapIndex = 0;
    AdventureScreenMode mode = AdventureScreenMode::Map;
    int32_t selectedChallenge = 0;
    Point pathMoviePosition{};

    Owned<ZandorSurface> slotsMenuButton, slotsMenuHover;
    Owned<ZandorSurface> nextButton, nextHover, backButton, backHover;
    Owned<ZandorSurface> largeMarker, smallMarker;
    Owned<ZandorSurface> mapBackground;
    std::array<Owned<ZandorSurface>, kMaxPhotosPerMap> smallPhotos, largePhotos;
    std::array<Owned<ZandorSurface>, kPathsPerMap> pathFinalFrames;
    Owned<LoopingMusicClass> mapMusic;
    Owned<ZandorBinkMovie> largePulse, smallPulse;
    Owned<ZandorSurface> playerMarker;
    Owned<ZandorSurface> journalBackground, journalPage;
    Owned<ZandorSurface> acceptHover, declineHover, continueOverlay, continueHover;
    Owned<ZandorSurface> finalJournalView, finalPopup, finalMapHover, finalSlotsMenuHover;
    Owned<ZandorSurface> compassStill;
    Owned<ZandorBinkMovie> compassIntro, compassOutro;
    Owned<ZandorBinkMovie> pathMovie;
};
