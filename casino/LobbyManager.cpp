/*
 * Runs the lobby screen. LoadGraphics loads its pictures in stages, one stage per call, until
 * loadProgress is 100, and music plays through three tracks at random. Each frame draws the
 * background, hover pictures, a scrolling column of machine buttons in SortedGameList order, the
 * favourite slots held in CurrentProfile, the player name and a balance. Presses open popups or
 * the statistics screen, switch screens, open machines, drag a machine row into a favourite slot,
 * or scroll the list by knob or wheel; SetOffsetFromKnob and SetKnobFromOffset keep listOffset and
 * knobRect.y in step. While a popup or the statistics screen covers the lobby, hovers and most
 * input are ignored, and a confirmed exit shows a splash before quitting.
 */
#include "casino/LobbyManager.h"

#include <cstdio>
#include <string>

#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/MachineTable.h"
#include "casino/PlayerProfile.h"
#include "casino/PopupManager.h"
#include "casino/ScreenIds.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"
#include "platform/Shell.h"

namespace {
const char* const kLobbyFolder = "..\\Gfx\\Vantaro\\Lobby\\";
const char* const kMoreMachinesPage = "..\\SlotsPage\\index.html";
constexpr int kTrackCount = 3;

// Hover pictures by hot spot; the cashier's has a field of its own.
const char* const kHoverPictureNames[LobbyManager::HotSpotCount] = {
    "options_MO.psd", "help_MO.psd", "stats_MO.psd", "exit_MO.psd", "cashier_MO.psd", "Adventure_MO.psd"};

// Glyph widths of the name font, 'A' to 'Z'.
constexpr int32_t kNameFontWidths[26] = {10, 9,  10, 10, 9, 8, 10, 10, 4,  8,  10, 8,  11,
                                         10, 11, 9,  10, 9, 9, 10, 9,  10, 13, 10, 10, 9};

int MusicVolumePercent() {
    // Maps the 0–255 preference to a percentage by integer division: 128 gives 50.
    return Preferences.musicVolume * 100 / 255;
}

bool PopupOpen() {
    // With no popup manager, no popup counts as open.
    return ThePopupManager && ThePopupManager->GetMode() != PopupNone;
}

bool StatisticsOpen() {
    return TheGameManager && TheGameManager->statisticsOpen;
}

void SwitchTo(int screenId) {
    if (TheGameManager) TheGameManager->SwitchScreen(screenId);
}

// A machine's row picture, by machine-table position.
std::string DragButtonPath(int position) {
    // position indexes the machine table, not the sorted list.
    return std::string(kLobbyFolder) + "dragbuttons\\" + LobbyButtonImages[static_cast<size_t>(position)];
}

// Member functions call this as ::Draw, because LobbyManager::Draw hides the name inside the
// class.
void Draw(const std::unique_ptr<ZandorSurface>& picture, int x, int y) {
    if (picture) picture->Draw(x, y);
}
} // namespace

LobbyManager::LobbyManager(BDKClient* client, int unused) : CasinoGameClass(client, unused) {
    InitHotSpots();
    gameId = kLobbyScreenId;
    // A favourite naming a machine that the list does not offer is dropped.
    if (CurrentProfile) {
        // Each slot is checked against the listed machines: favourites {5, 99} where 99 is not
        // listed become {5, -1}.
        for (int32_t& favourite : CurrentProfile->favourites) {
            bool listed = false;
            // The search stops at the first -1 in the sorted list or at the end of the table.
            for (int entry = 0; entry < kMachineTableRows && SortedGameList[entry] != -1 && !listed; ++entry)
                listed = GameIds[static_cast<size_t>(SortedGameList[entry])] == favourite;
            if (!listed) favourite = -1;
        }
    }
}

LobbyManager::~LobbyManager() = default;

void LobbyManager::InitHotSpots() {
    hotSpots[Options] = {263, 519, 70, 57};
    hotSpots[Help] = {342, 498, 70, 57};
    hotSpots[Statistics] = {628, 498, 70, 57};
    hotSpots[Exit] = {702, 521, 70, 57};
    hotSpots[Cashier] = {107, 533, 80, 54};
    hotSpots[Adventure] = {306, 398, 192, 95};
    balanceToggle = {409, 555, 232, 45};
    // The knob starts at its top position, matching listOffset 0.
    knobRect = {kKnobLeft, kKnobTopMin, kKnobWidth, kKnobHeight};
}

int LobbyManager::CountMachines() {
    // Recounted on every call, so it follows GamePresent as it changes.
    int count = 0;
    for (int position = 0; position < kMachineTableRows; ++position)
        if (GamePresent[position]) ++count;
    return count;
}

int LobbyManager::EntryPosition(int entry) const {
    // The count and the sorted list are built together; an entry past either end is no entry.
    if (entry < 0 || entry >= CountMachines() || entry >= kMachineTableRows) return -1;
    // With 30 machines, entries 0 to 29 are valid; a -1 stored in the list itself also comes back
    // as -1.
    return SortedGameList[entry];
}

int LobbyManager::EntryGameId(int entry) const {
    int position = EntryPosition(entry);
    return position < 0 ? -1 : GameIds[static_cast<size_t>(position)];
}

bool LobbyManager::EntryLocked(int entry) const {
    int id = EntryGameId(entry);
    // Only an id in range whose GameUnlocked flag is 0 is locked; no entry, or an id out of range,
    // counts as unlocked.
    return id >= 0 && id < kMachineTableRows && GameUnlocked[id] == 0;
}

bool LobbyManager::InRowOpenArea(int x, int y, int row) {
    // The open area runs from kRowLeft to x 207 and the drag handle from 206 to 236.
    // HandleMouseDown tries the open area first, so where they meet a press opens the machine.
    return PointInRect(x, y, kRowLeft, RowTop(row), 207 - kRowLeft, kSlotHeight);
}

bool LobbyManager::InRowHandle(int x, int y, int row) {
    return PointInRect(x, y, 206, RowTop(row), 236 - 206, kSlotHeight);
}

bool LobbyManager::InFavourite(int x, int y, int slot) {
    return PointInRect(x, y, kFavouriteLeft, FavouriteTop(slot), 741 - kFavouriteLeft, kSlotHeight);
}

int LobbyManager::FavouriteAt(int x, int y) {
    for (int slot = 0; slot < kFavouriteSlots; ++slot)
        if (InFavourite(x, y, slot)) return slot;
    return -1;
}

bool LobbyManager::Covered() const {
    return StatisticsOpen() || PopupOpen();
}

std::unique_ptr<ZandorSurface> LobbyManager::LoadDragButton(int position) const {
    auto picture = std::make_unique<ZandorSurface>();
    picture->Load(DragButtonPath(position), true);
    return picture;
}

// Loading, one stage a frame.

void LobbyManager::LoadGraphics() {
    int count = CountMachines();
    // Stages 0, 25, 40, 50, 70, 80 and 90 each do one step and move on; at 100 a call does
    // nothing. They must run in order from 0, because stages 40, 50 and 70 load into surfaces that
    // stages 0 and 25 created.
    switch (loadProgress) {
    case 0:
        background = std::make_unique<ZandorSurface>();
        cashierHover = std::make_unique<ZandorSurface>();
        for (int spot = 0; spot < HotSpotCount; ++spot)
            if (spot != Cashier) hoverPictures[static_cast<size_t>(spot)] = std::make_unique<ZandorSurface>();
        knob = std::make_unique<ZandorSurface>();
        loadProgress = 25;
        break;
    case 25:
        // Old row, favourite and drag pictures are dropped before new ones are made, so a reload
        // follows the current machine count and favourites.
        for (auto& picture : buttonPictures)
            picture.reset();
        for (int entry = 0; entry < count && entry < kMachineTableRows; ++entry)
            buttonPictures[static_cast<size_t>(entry)] = std::make_unique<ZandorSurface>();
        for (auto& picture : favouritePictures)
            picture.reset();
        dragPicture.reset();
        lockedOverlay = std::make_unique<ZandorSurface>();
        for (int slot = 0; slot < kFavouriteSlots; ++slot)
            if (CurrentProfile && CurrentProfile->favourites[slot] != -1)
                favouritePictures[static_cast<size_t>(slot)] = std::make_unique<ZandorSurface>();
        loadProgress = 40;
        break;
    case 40:
        // Set before the bare-name LoadFromFolder calls in this stage and the ones after it.
        SetGraphicsFolder(kLobbyFolder);
        background->LoadJpeg(std::string(kLobbyFolder) + "base.jpg");
        cashierHover->LoadFromFolder("cashier_MO.psd", false);
        for (int spot = 0; spot < HotSpotCount; ++spot)
            if (spot != Cashier)
                hoverPictures[static_cast<size_t>(spot)]->LoadFromFolder(kHoverPictureNames[spot], false);
        knob->LoadFromFolder("slider.psd", true);
        loadProgress = 50;
        break;
    case 50:
        for (int entry = 0; entry < count && entry < kMachineTableRows; ++entry) {
            int position = SortedGameList[entry];
            // An empty list position leaves its button surface created but unloaded.
            if (position == -1) continue;
            buttonPictures[static_cast<size_t>(entry)]->Load(DragButtonPath(position), true);
        }
        lockedOverlay->LoadFromFolder("LockedSlotOverlay.psd", true);
        loadProgress = 70;
        break;
    case 70:
        for (int slot = 0; slot < kFavouriteSlots; ++slot) {
            auto& picture = favouritePictures[static_cast<size_t>(slot)];
            if (!picture || !CurrentProfile) continue;
            // A favourite's picture comes from the first table position whose id matches it; with
            // no match, the surface stays unloaded.
            for (int position = 0; position < kMachineTableRows; ++position)
                if (GameIds[static_cast<size_t>(position)] == CurrentProfile->favourites[slot]) {
                    picture->Load(DragButtonPath(position), true);
                    break;
                }
        }
        loadProgress = 80;
        break;
    case 80:
        balanceFont = std::make_unique<FontClass>();
        balanceFont->LoadFnt("..\\Gfx\\Fonts\\CashierFont35x35.fnt");
        balanceFont->SetColor(0, 215, 0);
        nameFont = std::make_unique<FontClass>();
        // The name font has 26 glyphs starting at 'A', which is why Draw asks for upper case when
        // it writes the name.
        nameFont->Init(17, 14, std::string(kLobbyFolder) + "LobbyNameFont17x14.psd", 26, kNameFontWidths, 26,
                       'A');
        nameFont->SetColor(255, 255, 255);
        loadProgress = 90;
        break;
    case 90:
        adventurePopup = std::make_unique<ZandorSurface>();
        adventurePopup->Load(std::string(kLobbyFolder) + "AdventureModePopup.psd", true);
        lockedPopup = std::make_unique<ZandorSurface>();
        lockedPopup->Load(std::string(kLobbyFolder) + "LockedSlotPopup.psd", true);
        // A player's first visit shows the help once.
        if (CurrentProfile && CurrentProfile->lobbyHelpShown == 0) {
            if (ThePopupManager) ThePopupManager->SetMode(PopupHelp);
            CurrentProfile->lobbyHelpShown = 1;
            // Saved at once so the help is not shown again on the next visit.
            CurrentProfile->Save();
        }
        loadProgress = 100;
        break;
    default:
        break;
    }
}

void LobbyManager::UnloadGraphics() {
    background.reset();
    cashierHover.reset();
    for (auto& picture : hoverPictures)
        picture.reset();
    knob.reset();
    for (auto& picture : buttonPictures)
        picture.reset();
    for (auto& picture : favouritePictures)
        picture.reset();
    dragPicture.reset();
    lockedOverlay.reset();
    adventurePopup.reset();
    lockedPopup.reset();
    splash.reset();
    balanceFont.reset();
    nameFont.reset();
}

// Music: three tracks in random rotation, never the same one twice in a row.

void LobbyManager::LoadSounds() {
    music = std::make_unique<ZandorSample>();
    // The first track is a random one of the three.
    currentTrack = RandomUInt32() % kTrackCount;
    OpenTrack(currentTrack);
}

void LobbyManager::UnloadSounds() {
    music.reset();
}

void LobbyManager::OpenTrack(uint32_t track) {
    char path[64];
    // Tracks 0 to 2 open files Track1 to Track3.
    std::snprintf(path, sizeof path, "..\\Sounds\\Vantaro\\Track%u.mp3", track + 1);
    if (music->OpenStream(path))
        music->PlayOnce(MusicVolumePercent());
    else
        trackFailed[track] = true;
}

bool LobbyManager::AnotherTrackUsable() const {
    // When this is true, the do-while in Animate is sure to find a track, so that loop ends.
    for (uint32_t track = 0; track < kTrackCount; ++track)
        if (track != currentTrack && !trackFailed[track]) return true;
    return false;
}

void LobbyManager::StopMusic() {
    if (music) music->Stop();
}

// Per frame.

void LobbyManager::Animate() {
    if (music) {
        if (!music->IsPlaying()) {
            // When the track ends, a random usable track other than the current one starts. If
            // none is left, the music stays silent and the current track is not replayed.
            if (AnotherTrackUsable()) {
                uint32_t next;
                do
                    next = RandomUInt32() % kTrackCount;
                while (next == currentTrack || trackFailed[next]);
                music->Stop();
                currentTrack = next;
                OpenTrack(next);
            }
        } else {
            // The options popup's music slider takes effect at once.
            music->SetVolume(MusicVolumePercent());
        }
    }

    int count = CountMachines();
    if (sliderGrabbed && count > kVisibleRows) {
        // The knob follows the pointer, 24 pixels above it, only while the list is long enough to
        // scroll.
        knobRect.y = GetMouseY() - 24;
        SetOffsetFromKnob();
    }

    if (ExitConfirmed) {
        // The flag is consumed once; the splash picked is one of three at random.
        ExitConfirmed = 0;
        splashShowing = 1;
        char path[64];
        std::snprintf(path, sizeof path, "..\\gfx\\Vantaro\\splash%u.jpg", RandomUInt32() % 3 + 1);
        splash = std::make_unique<ZandorSurface>();
        splash->LoadJpeg(path);
        splashStart = timeGetTime();
    }
    // The lobby quits once the splash has shown for kSplashMs; a click quits sooner.
    if (splashShowing && timeGetTime() - splashStart > kSplashMs) QuitRequested = 1;
}

void LobbyManager::SetOffsetFromKnob() {
    // Clamps the knob to its travel and sets the offset in proportion, truncated: with a span of
    // 12 rows, a knob halfway down gives offset 6.
    int span = CountMachines() - kVisibleRows;
    if (knobRect.y < kKnobTopMin) {
        knobRect.y = kKnobTopMin;
        listOffset = 0;
    } else if (knobRect.y > kKnobTopMin + kKnobTravel) {
        knobRect.y = kKnobTopMin + kKnobTravel;
        listOffset = span;
    } else {
        listOffset = static_cast<int>(static_cast<double>(span) * (knobRect.y - kKnobTopMin) / kKnobTravel);
    }
}

void LobbyManager::SetKnobFromOffset() {
    int span = CountMachines() - kVisibleRows;
    // Only called from HandleMouseWheel, after it has checked that span is above zero.
    knobRect.y = kKnobTopMin + static_cast<int>(static_cast<double>(listOffset) / span * kKnobTravel);
}

// Drawing.

void LobbyManager::Draw(int) {
    // While the splash shows, it replaces the whole lobby.
    if (splashShowing) {
        ::Draw(splash, 0, 0);
        return;
    }
    ::Draw(background, 0, 0);
    int count = CountMachines();
    if (count > kVisibleRows) ::Draw(knob, kKnobLeft, knobRect.y);

    if (!Covered()) {
        Point mouse = GetMousePosition();
        for (int spot = 0; spot < HotSpotCount; ++spot) {
            const HitRect& a = hotSpots[static_cast<size_t>(spot)];
            if (!PointInRect(mouse.x, mouse.y, a)) continue;
            ::Draw(spot == Cashier ? cashierHover : hoverPictures[static_cast<size_t>(spot)], a.x, a.y);
            // Hovering the adventure spot also shows its popup.
            if (spot == Adventure) ::Draw(adventurePopup, 275, 150);
        }
    }

    for (int row = 0; row < kVisibleRows; ++row) {
        int entry = listOffset + row;
        // Entries past the end of the list leave their row empty.
        if (EntryPosition(entry) < 0) continue;
        ::Draw(buttonPictures[static_cast<size_t>(entry)], kRowLeft, RowTop(row));
        if (EntryLocked(entry)) ::Draw(lockedOverlay, kRowLeft, RowTop(row));
    }
    for (int slot = 0; slot < kFavouriteSlots; ++slot)
        if (CurrentProfile && CurrentProfile->favourites[slot] != -1)
            ::Draw(favouritePictures[static_cast<size_t>(slot)], kFavouriteLeft, FavouriteTop(slot));
    if (dragging) {
        Point mouse = GetMousePosition();
        ::Draw(dragPicture, mouse.x - 160, mouse.y - 20);
    }

    if (nameFont) {
        char name[64];
        std::snprintf(name, sizeof name, "%s", GetPlayerName());
        nameFont->SetColor(255, 255, 255);
        // The font covers capital letters only, so the name is drawn upper-cased.
        nameFont->DrawText(525, 520, name, kFontCenter | kFontCenterVertical | kFontUpperCase);
    }
    if (balanceFont) {
        char money[kFormatBufferSize];
        // A nonzero balanceShown shows the DreamWorld balance in blue; zero shows the RealWorld
        // balance in green.
        if (balanceShown) {
            FormatMoney(money, GetDreamWorldBalance(), false);
            balanceFont->SetColor(0, 120, 232);
        } else {
            FormatMoney(money, GetRealWorldBalance(), false);
            balanceFont->SetColor(0, 215, 0);
        }
        balanceFont->DrawText(525, 567, money, kFontCenter | kFontCenterVertical);
    }
    // The locked popup is drawn last so that it lies on top.
    if (lockedPopupOpen) ::Draw(lockedPopup, lockedPopupX, lockedPopupY);
}

// Input.

bool LobbyManager::HandleMouseDown(int x, int y, uint8_t*, uint8_t*) {
    // Presses are tried in order: splash, locked popup, covered check, hot spots, row open areas,
    // favourites, row handles, then the balance toggle. The first one that matches decides the
    // result.
    if (splashShowing) {
        QuitRequested = 1;
        return true;
    }
    if (lockedPopupOpen) {
        // Any press closes the locked popup and does nothing else.
        lockedPopupOpen = 0;
        return true;
    }
    if (Covered()) return false;

    for (int spot = 0; spot < HotSpotCount; ++spot) {
        const HitRect& a = hotSpots[static_cast<size_t>(spot)];
        if (!PointInRect(x, y, a)) continue;
        // A switch deletes the lobby: it is the last thing done here.
        switch (spot) {
        case Options:
            if (ThePopupManager) ThePopupManager->SetMode(PopupOptions);
            break;
        case Help:
            if (ThePopupManager) ThePopupManager->SetMode(PopupHelp);
            break;
        case Statistics:
            if (TheGameManager) TheGameManager->OpenStatisticsScreen();
            break;
        case Exit:
            if (ThePopupManager) ThePopupManager->SetMode(PopupExit);
            break;
        case Cashier:
            SwitchTo(kCashierScreenId);
            break;
        case Adventure:
            SwitchTo(kAdventureScreenId);
            break;
        }
        return true;
    }

    for (int row = 0; row < kVisibleRows; ++row) {
        int entry = listOffset + row;
        int id = EntryGameId(entry);
        if (id < 0 || !InRowOpenArea(x, y, row)) continue;
        if (EntryLocked(entry)) {
            // The popup opens 44 pixels above the locked row, at x 203.
            lockedPopupOpen = 1;
            lockedPopupX = 203;
            lockedPopupY = RowTop(row) - 44;
        } else if (id == kMoreMachinesGameId) {
            ShellOpen(kMoreMachinesPage);
        } else {
            StopMusic();
            SwitchTo(id);
        }
        return true;
    }

    for (int slot = 0; slot < kFavouriteSlots; ++slot) {
        int id = CurrentProfile ? CurrentProfile->favourites[slot] : -1;
        if (id == -1 || !InFavourite(x, y, slot)) continue;
        // The lock is not consulted for a favourite.
        StopMusic();
        SwitchTo(id);
        return true;
    }

    for (int row = 0; row < kVisibleRows; ++row) {
        int entry = listOffset + row;
        int id = EntryGameId(entry);
        if (id < 0 || !InRowHandle(x, y, row)) continue;
        // More-machines and locked rows cannot be dragged, and the press is not taken.
        if (id == kMoreMachinesGameId || EntryLocked(entry)) return false;
        dragging = 1;
        draggedEntry = entry;
        // The drag picture is loaded fresh from the row's table position.
        dragPicture = LoadDragButton(EntryPosition(entry));
        return true;
    }

    if (PointInRect(x, y, balanceToggle)) {
        balanceShown = balanceShown ? 0 : 1;
        return true;
    }
    return false;
}

void LobbyManager::HandleMouseHeld(int x, int y) {
    if (splashShowing || lockedPopupOpen || Covered()) return;
    // The grab lasts until the button is released, even if the pointer leaves the knob; Animate
    // moves the knob meanwhile.
    if (PointInRect(x, y, knobRect)) sliderGrabbed = 1;
}

bool LobbyManager::HandleMouseUp(int x, int y) {
    if (splashShowing) return false;
    // Every release frees the slider, except while the splash shows.
    sliderGrabbed = 0;
    if (lockedPopupOpen || Covered() || !dragging) return false;
    int slot = FavouriteAt(x, y);
    int position = EntryPosition(draggedEntry);
    // A drop outside every slot only ends the drag.
    if (slot >= 0 && position >= 0 && CurrentProfile) {
        // The same machine may stand in several slots; the profile keeps them at its next save.
        CurrentProfile->favourites[slot] = GameIds[static_cast<size_t>(position)];
        favouritePictures[static_cast<size_t>(slot)] = LoadDragButton(position);
    }
    dragging = 0;
    draggedEntry = -1;
    dragPicture.reset();
    return true;
}

bool LobbyManager::HandleRightMouseDown(int x, int y, uint8_t*, uint8_t*) {
    // A right-click on a favourite slot empties it and frees its picture.
    if (splashShowing || lockedPopupOpen || Covered() || !CurrentProfile) return false;
    int slot = FavouriteAt(x, y);
    if (slot < 0) return false;
    CurrentProfile->favourites[slot] = -1;
    favouritePictures[static_cast<size_t>(slot)].reset();
    return true;
}

bool LobbyManager::HandleMouseWheel(int x, int y, int delta) {
    // The locked popup does not stop the wheel.
    if (splashShowing || Covered()) return false;
    int span = CountMachines() - kVisibleRows;
    // The wheel works only over the list area, and only when the list is longer than the rows
    // shown.
    if (!PointInRect(x, y, 18, 49, 225, 489) || span <= 0) return false;
    int offset = listOffset - delta;
    // Clamped to 0..span: offset 2 with delta 3 gives 0.
    listOffset = offset < 0 ? 0 : offset > span ? span : offset;
    SetKnobFromOffset();
    return true;
}
