/*
 * Runs the adventure screen: the marker map of the current map, the challenge offer, the journal
 * result pages, the compass movies between maps and the final screen, chosen by mode. The
 * constructor sets mode and mapIndex from the profile. LoadGraphics then loads one stage per call,
 * including the map's graphics and any pending journal page. HandleMouseDown passes each click to
 * the handler for the mode, which changes the profile's progress, journalPending or pathMovieShown
 * and saves it, reloads map graphics when mapIndex changes, or starts a challenge through the game
 * manager. Draw renders the mode and keeps the map music playing.
 */
#include "adventure/AdventureGameManager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "adventure/AdventureChallengeTables.h"
#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/PlayerProfile.h"
#include "casino/ScreenIds.h"
#include "media/LoopingMusicClass.h"
#include "media/Utilities.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorSurface.h"
#include "platform/MessageBox.h"

namespace {

const std::string kFolder = "..\\Gfx\\Vantaro\\Adventure\\";

struct MapFiles {
    const char* folder;
    const char* background;
    const char* journalPrefix;
    const char* music;
    uint32_t relayMs;
};

// Indexed by mapIndex; relayMs goes to the map music's SetRelayPoint.
constexpr MapFiles kMapFiles[kAdventureMapCount] = {
    {"DesertMapFiles\\", "DesertMap.jpg", "Desert_Entry", "..\\Sounds\\Vantaro\\DesertMusic.mp3", 67200},
    {"JungleIslandMapFiles\\", "JungleMap.jpg", "JungleIsland_Entry", "..\\Sounds\\Vantaro\\JungleMusic.mp3",
     56496},
    {"FrigidNorthMapFiles\\", "FrigidNorthBG.jpg", "FrigidNorth_Entry",
     "..\\Sounds\\Vantaro\\ArcticMusic.mp3", 189818},
};

// Progress runs from 0 to 45, and 45 means every challenge is done.
constexpr int kLastProgress = kAdventureChallengeCount;
// Page 1 is a map's introduction page, pages 2 to 16 are the offers for positions 0 to 14, and
// page 17 is the map-end page.
constexpr int kFirstJournalPage = 1;
constexpr int kLastJournalPage = 17;

Owned<ZandorSurface> LoadPicture(const std::string& path) {
    // The picture is returned whether or not Load succeeds.
    Owned<ZandorSurface> picture(new ZandorSurface);
    picture->Load(path, true);
    return picture;
}

Owned<ZandorSurface> LoadJpegPicture(const std::string& path) {
    Owned<ZandorSurface> picture(new ZandorSurface);
    picture->LoadJpeg(path);
    return picture;
}

Owned<ZandorBinkMovie> OpenMovie(const std::string& path) {
    Owned<ZandorBinkMovie> movie(new ZandorBinkMovie);
    movie->Open(path, true);
    return movie;
}

// Starts a movie from its first frame, to be played once.
void PlayOnceFromStart(ZandorBinkMovie* movie) {
    if (!movie) return;
    movie->Stop();
    movie->Play(false);
}

bool Inside(const HitRect& rect, int x, int y) {
    return PointInRect(x, y, rect.x, rect.y, rect.width, rect.height);
}

// The click and pulse box of a marker picture: the right and bottom edges are outside.
bool InBox(Point corner, int width, int height, Point point) {
    // A corner at (100, 200) with 40 × 33 takes x 100 to 139 and y 200 to 232.
    return point.x >= corner.x && point.x < corner.x + width && point.y >= corner.y &&
           point.y < corner.y + height;
}

bool Same(const HitRect& a, const HitRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

AdventureGameManager::AdventureGameManager(BDKClient* client, int unused) : CasinoGameClass(client, unused) {
    // Progress 17 gives map 1; progress 45 gives 3 before the clamp to the last map.
    mapIndex = MapOfProgress(Progress());
    // A pending journal means either markers are done on this map (its map-end page) or none are
    // (its introduction page); LoadGraphics stage 40 picks the page.
    if (JournalPending())
        mode =
            GetChallengesDoneOnMap() > 0 ? AdventureScreenMode::MapEndPage : AdventureScreenMode::JournalPage;
    else
        mode = AdventureScreenMode::Map;
    selectedChallenge = 0;
}

// Everything was freed by UnloadGraphics, which the game manager calls first; what a test left loaded
// goes with the slots.
AdventureGameManager::~AdventureGameManager() = default;

// The adventure screen adds nothing to the statistics panel.
void AdventureGameManager::FillStatisticsPanel(ListBoxClass*, const MachineStatisticsRecord*) {}

// ----- The profile's adventure state -----

int AdventureGameManager::Progress() {
    if (!CurrentProfile) return 0;
    // No profile reads as 0, and a stored value outside 0 to 45 is clamped into it.
    return std::clamp<int32_t>(CurrentProfile->adventureProgress, 0, kLastProgress);
}

bool AdventureGameManager::PathMoviePlayed() {
    return CurrentProfile && CurrentProfile->pathMovieShown != 0;
}

bool AdventureGameManager::JournalPending() {
    return CurrentProfile && CurrentProfile->journalPending != 0;
}

int AdventureGameManager::MapOfProgress(int progress) {
    return std::clamp(progress / kChallengesPerMap, 0, kAdventureMapCount - 1);
}

void AdventureGameManager::SaveProfile() {
    if (CurrentProfile) CurrentProfile->Save();
}

bool AdventureGameManager::IsPhotoMarker(int map, int marker) {
    return AdventureMarkerTable[map][marker].photo > 0;
}

int AdventureGameManager::GetChallengesDoneOnMap() const {
    // Progress 17 on map 1 gives 2; viewing map 0 with progress 17 gives 17, then the clamp to
    // kMarkersPerMap.
    return std::clamp(Progress() - kChallengesPerMap * mapIndex, 0, kMarkersPerMap);
}

int AdventureGameManager::JournalPageNumber() const {
    // selectedChallenge 17 on map 1 gives page 4; 15 × map − 1 gives page 1.
    return selectedChallenge - kChallengesPerMap * mapIndex + 2;
}

bool AdventureGameManager::NextShown() const {
    // Next goes only to maps already reached: on map 0 it shows with progress 17 but not with
    // progress 5.
    return mapIndex < kAdventureMapCount - 1 && mapIndex < MapOfProgress(Progress());
}

bool AdventureGameManager::PathMoviePlaying() const {
    return pathMovie && pathMovie->IsPlaying();
}

// ----- Loading -----

void AdventureGameManager::LoadGraphics() {
    // Each call runs one stage and moves loadProgress on, so loading takes repeated calls until it
    // reads 100. Stage 40 needs mode and mapIndex from the constructor and the map pictures from
    // stage 15.
    switch (loadProgress) {
    case 0:
        CasinoGameClass::LoadGraphics();
        slotsMenuButton = LoadPicture(kFolder + "SlotsMenuButton.psd");
        slotsMenuHover = LoadPicture(kFolder + "SlotsMenuButton_MO.psd");
        loadProgress = 5;
        break;
    case 5:
        // The rectangles and the marker table are constant data.
        loadProgress = 10;
        break;
    case 10:
        smallMarker = LoadPicture(kFolder + "SmallMarker.psd");
        largeMarker = LoadPicture(kFolder + "LargeMarker.psd");
        loadProgress = 15;
        break;
    case 15:
        LoadMapGraphics();
        loadProgress = 20;
        break;
    case 20:
        largePulse = OpenMovie(kFolder + "LargeMarkerPulse.bik");
        smallPulse = OpenMovie(kFolder + "SmallMarkerPulse.bik");
        loadProgress = 25;
        break;
    case 25:
        playerMarker = LoadPicture(kFolder + "PlayerMarker.psd");
        loadProgress = 30;
        break;
    case 30:
        journalBackground = LoadPicture(kFolder + "Journal\\JournalBG.psd");
        loadProgress = 35;
        break;
    case 35:
        acceptHover = LoadPicture(kFolder + "Journal\\Accept_MO.psd");
        declineHover = LoadPicture(kFolder + "Journal\\Decline_MO.psd");
        continueOverlay = LoadPicture(kFolder + "Journal\\ClickToContinueOverlay.psd");
        continueHover = LoadPicture(kFolder + "Journal\\ClickToContinueOverlay_MO.psd");
        loadProgress = 40;
        break;
    case 40:
        if (mode == AdventureScreenMode::JournalPage) {
            // Introduction page: with none done, 15 × map − 1 gives page 1.
            selectedChallenge = GetChallengesDoneOnMap() + kChallengesPerMap * mapIndex - 1;
            LoadJournalEntry();
        } else if (mode == AdventureScreenMode::MapEndPage) {
            // Map-end page: 15 × map + 15 gives page 17.
            selectedChallenge = kChallengesPerMap * mapIndex + kChallengesPerMap;
            LoadJournalEntry();
        }
        loadProgress = 45;
        break;
    case 45:
        backButton = LoadPicture(kFolder + "BackButton.psd");
        backHover = LoadPicture(kFolder + "BackButton_MO.psd");
        nextButton = LoadPicture(kFolder + "NextButton.psd");
        nextHover = LoadPicture(kFolder + "NextButton_MO.psd");
        loadProgress = 50;
        break;
    case 50:
        finalJournalView = LoadJpegPicture(kFolder + "FinalScreenFiles\\FinalJournalView.jpg");
        finalPopup = LoadPicture(kFolder + "FinalScreenFiles\\FinalScreenPopup.psd");
        finalMapHover = LoadPicture(kFolder + "FinalScreenFiles\\Map_MO.psd");
        finalSlotsMenuHover = LoadPicture(kFolder + "FinalScreenFiles\\SlotsMenu_MO.psd");
        loadProgress = 55;
        break;
    case 55:
        compassStill = LoadJpegPicture(kFolder + "CompassIntroOutro\\CompassStill.jpg");
        compassIntro = OpenMovie(kFolder + "CompassIntroOutro\\CompassMovieIntro.bik");
        compassOutro = OpenMovie(kFolder + "CompassIntroOutro\\CompassMovieOutro.bik");
        loadProgress = 60;
        break;
    default:
        loadProgress = 100;
        break;
    }
}

void AdventureGameManager::LoadMapGraphics() {
    // Cleared first so the old map's pictures and music do not outlive a map change.
    FreeMapGraphics();
    const MapFiles& files = kMapFiles[mapIndex];
    const std::string folder = kFolder + files.folder;
    mapBackground = LoadJpegPicture(folder + files.background);
    for (const AdventureMarker& marker : AdventureMarkerTable[mapIndex]) {
        // Only markers with a photo number load pictures, into slot photo − 1.
        if (marker.photo <= 0) continue;
        const std::string number = std::to_string(marker.photo);
        smallPhotos[static_cast<size_t>(marker.photo - 1)] =
            LoadPicture(folder + "Photos\\Photo" + number + "Small.psd");
        largePhotos[static_cast<size_t>(marker.photo - 1)] =
            LoadPicture(folder + "Photos\\Photo" + number + "Large.psd");
    }
    for (int path = 0; path < kPathsPerMap; ++path)
        pathFinalFrames[static_cast<size_t>(path)] =
            LoadPicture(folder + "PathAnimations\\Path" + std::to_string(path + 1) + "FinalFrame.psd");
    mapMusic.reset(new LoopingMusicClass);
    mapMusic->Load(files.music);
    mapMusic->SetRelayPoint(files.relayMs);
}

void AdventureGameManager::FreeMapGraphics() {
    // Each slot is reset to null, and the music is stopped before it is dropped.
    mapBackground = nullptr;
    for (auto& photo : smallPhotos)
        photo = nullptr;
    for (auto& photo : largePhotos)
        photo = nullptr;
    for (auto& frame : pathFinalFrames)
        frame = nullptr;
    if (mapMusic) mapMusic->Stop();
    mapMusic = nullptr;
}

void AdventureGameManager::UnloadGraphics() {
    FreeMapGraphics();
    for (Owned<ZandorSurface>* picture :
         {&slotsMenuButton,  &slotsMenuHover, &nextButton,    &nextHover,           &backButton,
          &backHover,        &largeMarker,    &smallMarker,   &playerMarker,        &journalBackground,
          &journalPage,      &acceptHover,    &declineHover,  &continueOverlay,     &continueHover,
          &finalJournalView, &finalPopup,     &finalMapHover, &finalSlotsMenuHover, &compassStill})
        *picture = nullptr;
    for (Owned<ZandorBinkMovie>* movie : {&largePulse, &smallPulse, &pathMovie, &compassIntro, &compassOutro})
        *movie = nullptr;
    CasinoGameClass::UnloadGraphics();
}

void AdventureGameManager::LoadJournalEntry() {
    // Cleared first, so a page outside 1 to 17 shows no page rather than the previous one.
    journalPage = nullptr;
    const int page = JournalPageNumber();
    if (page < kFirstJournalPage || page > kLastJournalPage) return;
    journalPage = LoadPicture(kFolder + "Journal\\Entries\\" + kMapFiles[mapIndex].journalPrefix +
                              std::to_string(page) + ".psd");
}

void AdventureGameManager::LoadPathMovie() {
    const int done = GetChallengesDoneOnMap();
    // Movie number done walks to the marker just reached. It sits at marker done − 1's path point,
    // where DrawMap later draws that path's final frame.
    if (done < 1 || done > kPathsPerMap) return;
    pathMovie = OpenMovie(kFolder + kMapFiles[mapIndex].folder + "PathAnimations\\Path" +
                          std::to_string(done) + ".bik");
    pathMoviePosition = AdventureMarkerTable[mapIndex][done - 1].path;
    pathMovie->Play(false);
}

ZandorSurface* AdventureGameManager::Photo(int number, bool large) const {
    // Photo numbers start at 1; 0 or a number past the limit gives null, which DrawPicture skips.
    if (number < 1 || number > kMaxPhotosPerMap) return nullptr;
    return (large ? largePhotos : smallPhotos)[static_cast<size_t>(number - 1)];
}

ZandorSurface* AdventureGameManager::PathFinalFrame(int path) const {
    if (path < 0 || path >= kPathsPerMap) return nullptr;
    return pathFinalFrames[static_cast<size_t>(path)];
}

// Finds the button by comparing all four fields with the constant rectangles; an unlisted
// rectangle gives null. Accept, Decline and the final buttons have only a hover picture, so their
// normal look is the page behind them.
ZandorSurface* AdventureGameManager::ButtonPicture(const HitRect& rect, bool hover) const {
    const struct {
        const HitRect& rect;
        ZandorSurface* normal;
        ZandorSurface* hover;
    } buttons[] = {
        {kSlotsMenuRect, slotsMenuButton, slotsMenuHover},
        {kNextRect, nextButton, nextHover},
        {kBackRect, backButton, backHover},
        {kAcceptRect, nullptr, acceptHover},
        {kDeclineRect, nullptr, declineHover},
        {kClickToContinueRect, continueOverlay, continueHover},
        {kFinalMapRect, nullptr, finalMapHover},
        {kFinalSlotsMenuRect, nullptr, finalSlotsMenuHover},
    };
    for (const auto& button : buttons)
        if (Same(button.rect, rect)) return hover ? button.hover : button.normal;
    return nullptr;
}

// ----- Drawing -----

void AdventureGameManager::DrawPicture(ZandorSurface* picture, int x, int y) {
    if (picture) picture->Draw(x, y);
}

void AdventureGameManager::DrawMovie(ZandorBinkMovie* movie, int x, int y) {
    if (movie) movie->Draw(x, y, x, y);
}

void AdventureGameManager::Draw(int) {
    switch (mode) {
    case AdventureScreenMode::Map:
        DrawMap();
        break;
    case AdventureScreenMode::ChallengeOffer:
        DrawChallengeOffer();
        break;
    case AdventureScreenMode::JournalPage:
    case AdventureScreenMode::MapEndPage:
        DrawJournalResult();
        break;
    case AdventureScreenMode::FinalScreen:
        DrawFinalScreen();
        break;
    case AdventureScreenMode::CompassIntro:
        DrawCompassIntro();
        break;
    case AdventureScreenMode::CompassOutro:
        DrawCompassOutro();
        break;
    }
    // The map music plays in every mode, the journal and the compass included.
    if (mapMusic) {
        // Preferences store 0 to 255 and Play takes a percent: 128 plays at 50.
        if (!mapMusic->IsPlaying()) mapMusic->Play(Preferences.musicVolume * 100 / 255);
        mapMusic->Update();
    }
}

bool AdventureGameManager::MarkerPulses(int marker, Point mouse) const {
    const AdventureMarker& entry = AdventureMarkerTable[mapIndex][marker];
    // Non-photo markers take a 40 × 33 box and photo markers a 60 × 50 box, the same boxes
    // MarkerAt uses for clicks.
    if (!IsPhotoMarker(mapIndex, marker)) return InBox(entry.marker, 40, 33, mouse);
    if (InBox(entry.marker, 60, 50, mouse)) return true;
    // The very first marker calls the new player without the mouse.
    if (mapIndex == 0 && marker == 0 && Progress() == 0) return true;
    // A done photo marker also pulses while the mouse is over its photo.
    return marker < GetChallengesDoneOnMap() && Inside(entry.photoRect, mouse.x, mouse.y);
}

void AdventureGameManager::DrawMap() {
    const Point mouse = GetMousePosition();
    const int done = GetChallengesDoneOnMap();
    const bool pathPlaying = PathMoviePlaying();
    const bool pathPlayed = PathMoviePlayed();
    const auto& markers = AdventureMarkerTable[mapIndex];

    DrawPicture(mapBackground, 0, 0);
    // Path p's final frame shows once the player is past the marker it leads to, or when it leads
    // to the newest marker and its movie has played and stopped. With 3 done and pathPlayed false,
    // paths 0 and 1 show and path 2 waits for its movie.
    for (int path = 0; path < kPathsPerMap; ++path)
        if (done >= path + 2 || (done >= path + 1 && pathPlayed && !pathPlaying))
            DrawPicture(pathFinalFrames[static_cast<size_t>(path)], markers[path].path.x,
                        markers[path].path.y);

    // The markers through done show, so the next unplayed one is visible, capped at the last
    // marker.
    const int lastShown = std::min(done, kMarkersPerMap - 1);
    for (int k = 0; k <= lastShown; ++k) {
        const AdventureMarker& marker = markers[k];
        const bool large = IsPhotoMarker(mapIndex, k);
        ZandorBinkMovie* pulse = large ? largePulse : smallPulse;
        // A pulse movie that could not be opened leaves the still marker in its place.
        if (MarkerPulses(k, mouse) && pulse && pulse->GetFrameCount() > 0) {
            if (!pulse->IsPlaying()) pulse->Play(false);
            pulse->Update();
            DrawMovie(pulse, marker.marker.x, marker.marker.y);
        } else {
            DrawPicture(large ? largeMarker : smallMarker, marker.marker.x, marker.marker.y);
        }
        // Before the newest path is walked the player stands on marker done − 1, after it on
        // marker done, and during the movie it is hidden.
        if (!pathPlaying && ((k == done && pathPlayed) || (k + 1 == done && !pathPlayed)))
            DrawPicture(playerMarker, marker.player.x, marker.player.y);
    }

    if (pathPlaying) {
        pathMovie->Update();
        // Update can end the movie, so it is drawn only while it still plays; after that the
        // path's final frame takes over.
        if (pathMovie->IsPlaying()) DrawMovie(pathMovie, pathMoviePosition.x, pathMoviePosition.y);
    }

    // Photos show only for done markers, the large one while the mouse is in its photo rectangle.
    for (int k = 0; k < std::min(done, kMarkersPerMap); ++k) {
        const AdventureMarker& marker = markers[k];
        if (marker.photo <= 0) continue;
        const bool large = Inside(marker.photoRect, mouse.x, mouse.y);
        DrawPicture(Photo(marker.photo, large), marker.photoPosition.x, marker.photoPosition.y);
    }

    if (NextShown()) DrawButton(kNextRect, mouse);
    if (BackShown()) DrawButton(kBackRect, mouse);
    DrawButton(kSlotsMenuRect, mouse);
}

void AdventureGameManager::DrawButton(const HitRect& rect, Point mouse) {
    DrawPicture(ButtonPicture(rect, Inside(rect, mouse.x, mouse.y)), rect.x, rect.y);
}

void AdventureGameManager::DrawChallengeOffer() {
    const Point mouse = GetMousePosition();
    DrawPicture(mapBackground, 0, 0);
    DrawPicture(journalBackground, 0, 0);
    DrawPicture(journalPage, 75, 50);
    if (Inside(kAcceptRect, mouse.x, mouse.y)) DrawPicture(acceptHover, kAcceptRect.x, kAcceptRect.y);
    if (Inside(kDeclineRect, mouse.x, mouse.y)) DrawPicture(declineHover, kDeclineRect.x, kDeclineRect.y);
}

void AdventureGameManager::DrawJournalResult() {
    DrawPicture(mapBackground, 0, 0);
    DrawPicture(journalBackground, 0, 0);
    DrawPicture(journalPage, 75, 50);
    DrawButton(kClickToContinueRect, GetMousePosition());
}

void AdventureGameManager::DrawFinalScreen() {
    const Point mouse = GetMousePosition();
    DrawPicture(finalJournalView, 0, 0);
    DrawPicture(finalPopup, 213, 87);
    if (Inside(kFinalMapRect, mouse.x, mouse.y)) DrawPicture(finalMapHover, kFinalMapRect.x, kFinalMapRect.y);
    if (Inside(kFinalSlotsMenuRect, mouse.x, mouse.y))
        DrawPicture(finalSlotsMenuHover, kFinalSlotsMenuRect.x, kFinalSlotsMenuRect.y);
}

void AdventureGameManager::DrawCompassIntro() {
    // Updating before the check makes the frame that ends the movie show the still.
    if (compassIntro && compassIntro->IsPlaying()) compassIntro->Update();
    if (compassIntro && compassIntro->IsPlaying()) {
        DrawPicture(mapBackground, 0, 0);
        DrawMovie(compassIntro, 0, 0);
    } else {
        DrawPicture(compassStill, 0, 0);
    }
}

void AdventureGameManager::DrawCompassOutro() {
    if (compassOutro && compassOutro->IsPlaying()) compassOutro->Update();
    if (compassOutro && compassOutro->IsPlaying()) {
        DrawPicture(mapBackground, 0, 0);
        DrawMovie(compassOutro, 0, 0);
        return;
    }
    // The outro has ended on the new map's introduction page, which shows from this frame on.
    mode = AdventureScreenMode::JournalPage;
    DrawJournalResult();
}

// ----- Clicks -----

bool AdventureGameManager::HandleMouseDown(int x, int y, uint8_t*, uint8_t*) {
    switch (mode) {
    case AdventureScreenMode::Map:
        return HandleMapClick(x, y);
    case AdventureScreenMode::ChallengeOffer:
        return HandleChallengeOfferClick(x, y);
    case AdventureScreenMode::JournalPage:
        return HandleJournalResultClick(x, y);
    case AdventureScreenMode::MapEndPage:
        return HandleMapEndClick(x, y);
    case AdventureScreenMode::FinalScreen:
        return HandleFinalScreenClick(x, y);
    case AdventureScreenMode::CompassIntro:
        return HandleCompassClick(x, y);
    case AdventureScreenMode::CompassOutro:
        // Clicks do nothing until the outro ends.
        return false;
    }
    return false;
}

int AdventureGameManager::MarkerAt(int x, int y) const {
    const int done = GetChallengesDoneOnMap();
    const Point point{x, y};
    // Tests the same markers DrawMap shows: the done ones and the next one.
    for (int k = 0; k <= std::min(done, kMarkersPerMap - 1); ++k) {
        const AdventureMarker& marker = AdventureMarkerTable[mapIndex][k];
        if (IsPhotoMarker(mapIndex, k)) {
            // A done photo marker can also be clicked through its photo.
            if (InBox(marker.marker, 60, 50, point) || (k < done && Inside(marker.photoRect, x, y))) return k;
        } else if (InBox(marker.marker, 40, 33, point)) {
            return k;
        }
    }
    return -1;
}

bool AdventureGameManager::HandleMapClick(int x, int y) {
    // No marker takes clicks while a path movie plays.
    const int marker = PathMoviePlaying() ? -1 : MarkerAt(x, y);
    if (marker >= 0) {
        // Marker 0 has no path to walk, so a click on it opens its offer at once.
        if (marker == GetChallengesDoneOnMap() && !PathMoviePlayed() && marker > 0) {
            // The newest marker's first click walks the path to it.
            LoadPathMovie();
            CurrentProfile->pathMovieShown = 1;
            SaveProfile();
        } else {
            // Every other shown marker opens its offer, so a done one is a replay.
            selectedChallenge = kChallengesPerMap * mapIndex + marker;
            mode = AdventureScreenMode::ChallengeOffer;
            LoadJournalEntry();
        }
        return true;
    }
    if (NextShown() && Inside(kNextRect, x, y)) {
        // NextShown guards the raise, and LoadMapGraphics replaces everything of the old map.
        ++mapIndex;
        LoadMapGraphics();
        return true;
    }
    if (BackShown() && Inside(kBackRect, x, y)) {
        --mapIndex;
        LoadMapGraphics();
        return true;
    }
    if (Inside(kSlotsMenuRect, x, y)) {
        if (TheGameManager) TheGameManager->RequestScreenSwitch(kLobbyScreenId, true);
        return true;
    }
    return false;
}

bool AdventureGameManager::HandleChallengeOfferClick(int x, int y) {
    if (Inside(kAcceptRect, x, y)) {
        // If StartChallenge refuses, the mode stays ChallengeOffer.
        StartChallenge(selectedChallenge);
        return true;
    }
    if (Inside(kDeclineRect, x, y)) {
        mode = AdventureScreenMode::Map;
        return true;
    }
    return false;
}

bool AdventureGameManager::HandleJournalResultClick(int x, int y) {
    if (!Inside(kClickToContinueRect, x, y)) return false;
    // With the flag clear, the next construction opens on the map.
    CurrentProfile->journalPending = 0;
    SaveProfile();
    mode = AdventureScreenMode::Map;
    return true;
}

bool AdventureGameManager::HandleMapEndClick(int x, int y) {
    if (!Inside(kClickToContinueRect, x, y)) return false;
    if (mapIndex == kAdventureMapCount - 1) {
        mode = AdventureScreenMode::FinalScreen;
        return true;
    }
    // Adds the step PayReward held back: 14 becomes 15, which MapOfProgress puts on map 1. The
    // flag stays set, so a restart opens the new map's introduction page.
    CurrentProfile->adventureProgress = Progress() + 1;
    CurrentProfile->journalPending = 1;
    SaveProfile();
    mode = AdventureScreenMode::CompassIntro;
    PlayOnceFromStart(compassIntro);
    return true;
}

bool AdventureGameManager::HandleCompassClick(int, int) {
    // Clicks during the intro do nothing; after it, a click anywhere starts the outro.
    if (compassIntro && compassIntro->IsPlaying()) return false;
    // mapIndex follows the raised progress, so 15 gives map 1, and the introduction page is picked
    // the same way as in LoadGraphics stage 40.
    mapIndex = MapOfProgress(Progress());
    LoadMapGraphics();
    selectedChallenge = GetChallengesDoneOnMap() + kChallengesPerMap * mapIndex - 1;
    LoadJournalEntry();
    mode = AdventureScreenMode::CompassOutro;
    PlayOnceFromStart(compassOutro);
    return false;
}

bool AdventureGameManager::HandleFinalScreenClick(int x, int y) {
    if (Inside(kFinalMapRect, x, y)) {
        // The last challenge is done: the progress stops at the number of challenges.
        CurrentProfile->adventureProgress = std::min(Progress() + 1, kLastProgress);
        CurrentProfile->journalPending = 0;
        SaveProfile();
        mode = AdventureScreenMode::Map;
        return true;
    }
    if (Inside(kFinalSlotsMenuRect, x, y)) {
        CurrentProfile->journalPending = 0;
        SaveProfile();
        if (TheGameManager) TheGameManager->RequestScreenSwitch(kLobbyScreenId, true);
        return true;
    }
    return false;
}

// ----- Challenges -----

void AdventureGameManager::StartChallenge(int index) {
    // With an invalid index or no game manager nothing happens and the offer stays open.
    if (!IsChallengeIndex(index) || !TheGameManager) return;
    GameManager& manager = *TheGameManager;
    const AdventureChallenge& challenge = AdventureChallengeTable[index];
    // A step on a machine this build lacks would open whatever screen stands in for it.
    for (int i = 0; i < challenge.stepCount; ++i)
        if (!manager.HasMachine(challenge.steps[i].gameId)) {
            ShowMessageBox("Adventure", "This machine is not available yet.");
            return;
        }
    // The old steps are cleared before the new ones are added, and the new ones go in table order,
    // which is their playing order.
    manager.ClearChallenges();
    manager.SetChallengeIndex(index);
    for (int i = 0; i < challenge.stepCount; ++i) {
        const AdventureChallengeStepRow& row = challenge.steps[i];
        manager.AddChallengeStep(
            ChallengeStep(row.gameId, static_cast<int32_t>(row.type), row.target, row.timeLimitMs));
    }
    manager.StartChallengeGame();
}
