/*
 * Runs the cashier screen. At construction it lists up to ten players from the save folder and,
 * when it finds none, opens the registration card. Mouse presses either drive the card (name
 * fields, gender, Done, Exit) or, with the card closed, the player list and the buttons; typed
 * characters and Tab fill the name fields and switch between them. Creating, selecting and funding
 * a player change the shared CurrentProfile and save it. Each creation or deletion rescans the
 * folder, so the list and playerCount follow the files. Draw paints the list and the current
 * profile, then either the hover highlights or the open card.
 */
#include "casino/CashierManager.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/PlayerProfile.h"
#include "casino/PopupManager.h"
#include "casino/ScreenIds.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace {
// SaveFolder joined with a stem and ".sav" tests for an existing player's file; SaveFilePattern
// lists every save file for the scan.
const char* const SaveFolder = "..\\SavedData\\Vantaro\\";
const char* const SaveFilePattern = "..\\SavedData\\Vantaro\\*.sav";

// Indexed by SoundId, so the order here must match that enum: funds, click, card click, first
// intro, second intro.
const char* const SoundPaths[] = {
    "..\\Sounds\\addlfunds.WAV",       "..\\Sounds\\buttontic.wav",       "..\\Sounds\\mouseclick1.wav",
    "..\\Sounds\\Vantaro\\Intro1.mp3", "..\\Sounds\\Vantaro\\Intro2.mp3",
};

struct PictureFile {
    const char* path;
    bool hasAlpha;
};
// In the order of the picture ids.
const PictureFile PictureFiles[] = {
    {"..\\Gfx\\Vantaro\\Cashier\\base.psd", false},
    {"..\\Gfx\\Vantaro\\Cashier\\newplayer_MO.psd", false},
    {"..\\Gfx\\Vantaro\\Cashier\\funds_MO.psd", false},
    {"..\\Gfx\\Vantaro\\Cashier\\playerstats_MO.psd", false},
    {"..\\Gfx\\Vantaro\\Cashier\\play_MO.psd", false},
    {"..\\Gfx\\Vantaro\\Cashier\\delete_MO.psd", false},
    {"..\\Gfx\\Cashier2006\\registrationCard.psd", true},
    {"..\\Gfx\\Cashier2006\\MaleCheck.psd", false},
    {"..\\Gfx\\Cashier2006\\FemaleCheck.psd", false},
    {"..\\Gfx\\Cashier2006\\exitMO.psd", false},
    {"..\\Gfx\\Cashier2006\\doneReady.psd", false},
    {"..\\Gfx\\Cashier2006\\Cursor7x17.psd", true},
};
const char* const MenuFontFile = "..\\Gfx\\Fonts\\GeneralMenuFont20x20.fnt";
const char* const BalanceFontFile = "..\\Gfx\\Fonts\\CashierFont35x35.fnt";

// Half of the 206 by 51 balance boxes, so a scaled balance is drawn about the box centre.
constexpr int BalanceBoxHalfWidth = 103;
constexpr int BalanceBoxHalfHeight = 25;
constexpr int FontCentred = kFontCenter | kFontCenterVertical;

// The name cursor flips between shown and hidden once more than 600 ms have passed.
constexpr uint32_t CursorBlinkMs = 600;
// The width a balance text may reach before BalanceTextScale starts shrinking it.
constexpr double BalanceBoxWidth = 206.0;

// An empty string that lives for the whole program, so ListedName and ListedStem can return a
// reference for rows past the list.
const std::string NoEntry;

// A zero byte appends nothing: it only ends the text where it already ends.
void AppendCharacter(char (&field)[32], char c) {
    // kMaxNameLength is 11, so a field holds at most 11 characters and the terminator lands at
    // index 11 at most, inside the 32 bytes. At length 11 any further character is dropped.
    size_t length = std::strlen(field);
    if (length >= CashierManager::kMaxNameLength) return;
    field[length] = c;
    field[length + 1] = '\0';
}

void RemoveLastCharacter(char (&field)[32]) {
    size_t length = std::strlen(field);
    // An empty field stays empty.
    if (length > 0) field[length - 1] = '\0';
}
} // namespace

bool CashierManager::Area::Contains(int px, int py) const {
    return PointInRect(px, py, x, y, width, height);
}

CashierManager::CashierManager(BDKClient* client, int unused) : CasinoGameClass(client, unused) {
    gameId = kCashierScreenId;
    cardOpen = false;
    // The card is cleared before the scan, so an empty folder opens a blank card with the first
    // name focused.
    ClearRegistrationCard();
    cursorBlinkTime = timeGetTime();
    cursorVisible = false;
    ScanSavedPlayers();
    if (playerCount == 0) {
        OpenCard(true);
        // The intro is played from Animate instead of here: sounds are filled only by LoadSounds,
        // and PlaySound plays nothing while they are empty.
        introPending = true;
    }
}

CashierManager::~CashierManager() {
    // The last-player file is written only for a profile that has a file stem.
    if (CurrentProfile && CurrentProfile->fileStem[0] != '\0') WriteLastPlayerFile();
}

void CashierManager::LoadSounds() {
    for (int i = 0; i < SoundCount; ++i) {
        sounds[i] = std::make_unique<ZandorSample>();
        sounds[i]->OpenStream(SoundPaths[i]);
    }
}

void CashierManager::UnloadSounds() {
    for (auto& sound : sounds)
        sound.reset();
}

void CashierManager::PlaySound(SoundId id) {
    // effectsVolume is scaled from the 0 to 255 range to 0 to 100, so 255 plays at 100. A sound
    // that is not loaded is skipped.
    if (sounds[id]) sounds[id]->PlayOnce(Preferences.effectsVolume * 100 / 255);
}

void CashierManager::ClearRegistrationCard() {
    firstName[0] = '\0';
    lastName[0] = '\0';
    gender = GenderNone;
    firstNameFocused = false;
    lastNameFocused = false;
}

void CashierManager::OpenCard(bool focusFirstName) {
    cardOpen = true;
    firstNameFocused = focusFirstName;
    lastNameFocused = false;
}

bool CashierManager::CanCreatePlayer() const {
    return firstName[0] != '\0' && gender != GenderNone;
}

const std::string& CashierManager::ListedName(int row) const {
    // Negative rows and rows of 10 or more fall back to the empty NoEntry.
    return row >= 0 && row < kMaxListedPlayers ? playerNames[row] : NoEntry;
}

const std::string& CashierManager::ListedStem(int row) const {
    return row >= 0 && row < kMaxListedPlayers ? playerStems[row] : NoEntry;
}

int CashierManager::CountListedPlayers() const {
    int count = 0;
    for (const auto& name : playerNames)
        if (!name.empty()) ++count;
    return count;
}

void CashierManager::ScanSavedPlayers() {
    // The old rows are cleared first, so a player whose file has gone leaves no row behind.
    for (auto& name : playerNames)
        name.clear();
    for (auto& stem : playerStems)
        stem.clear();
    playerCount = 0;
    for (const std::string& fileName : ListGameFolder(SaveFilePattern, ListKind::Files)) {
        // At most kMaxListedPlayers (10) players are listed; further files are not read.
        if (playerCount >= kMaxListedPlayers) break;
        // Save files come from outside: a player whose names could not safely become paths is never
        // offered, so none of them reaches a file operation.
        if (!IsUsableProfileFileName(fileName)) continue;
        PlayerProfile profile;
        profile.Load(fileName);
        if (!IsUsableProfile(profile)) continue;
        // The row text is "first last", for example "Ann Lee". The stem is kept apart because it,
        // not the shown name, finds the file.
        playerNames[playerCount] = std::string(profile.firstName) + " " + profile.lastName;
        playerStems[playerCount] = profile.fileStem;
        ++playerCount;
    }
}

void CashierManager::SelectPlayer(int row) {
    const std::string& stem = ListedStem(row);
    // Empty and out-of-range rows, such as a press below the last listed player, change nothing.
    if (stem.empty()) return;
    // The outgoing player is saved before CurrentProfile is overwritten, so its play since the
    // last save is kept.
    CurrentProfile->Save();
    PlayerProfile chosen;
    // The stem plus ".sav" names the chosen file: stem "Ann42" loads "Ann42.sav".
    chosen.Load(stem + ".sav");
    *CurrentProfile = chosen;
    WriteLastPlayerFile();
    if (TheGameManager) TheGameManager->ApplyProfileUnlocks();
}

void CashierManager::CreatePlayer() {
    if (!CanCreatePlayer()) return;
    // The player being replaced keeps what was played since the last save.
    CurrentProfile->Save();

    PlayerProfile player;
    std::string stem;
    // Another player's file is never overwritten: the id is drawn again while its file exists.
    do {
        // The id lies in 0 to 9999999 and is appended to the first name to make the stem. First
        // name "Ann" with id 42 gives "Ann42", and SaveFolder + "Ann42.sav" must not exist yet.
        player.playerId = static_cast<int32_t>(RandomUInt32() % kPlayerIdRange);
        stem = firstName + std::to_string(player.playerId);
    } while (GameFileExists(SaveFolder + stem + ".sav"));
    SetProfileText(player.firstName, firstName);
    SetProfileText(player.lastName, lastName);
    SetProfileText(player.fileStem, stem);
    // Both balances start at kNewPlayerBalance (250000), and the new player has no VIP points.
    player.realWorldBalance = kNewPlayerBalance;
    player.dreamWorldBalance = kNewPlayerBalance;
    player.vipPoints = 0;
    SetProfileText(player.creationDate, TodaysCreationDate());
    // The file is written before the rescan below, so the new player is listed.
    player.Save();
    *CurrentProfile = player;

    PlaySound(SoundIntro2);
    CloseCard();
    if (TheGameManager) TheGameManager->ApplyProfileUnlocks();
    // The rescan lists the new player and raises playerCount, which lets CanLeave pass.
    ScanSavedPlayers();
}

void CashierManager::DeleteCurrentPlayer() {
    std::string path = CurrentProfile->FilePath();
    // A profile with no file path has nothing on disk to delete.
    if (!path.empty()) DeleteGameFile(path);
    NewProfile();
    ScanSavedPlayers();
    // With players left, the first listed one becomes current; with none, Animate reopens the card
    // on its next frame.
    if (playerCount > 0) SelectPlayer(0);
}

void CashierManager::WriteLastPlayerFile() {
    ::WriteLastPlayerFile(*CurrentProfile);
}

void CashierManager::AddFunds() {
    PlayerProfile& player = *CurrentProfile;
    // Funds are refused while both balances are at least kLowBalance. That case plays the funds
    // sound and returns; a refill plays no sound.
    if (player.dreamWorldBalance >= kLowBalance && player.realWorldBalance >= kLowBalance) {
        PlaySound(SoundAddFunds);
        return;
    }
    // Each low balance grows on its own: dream 20000 and real 60000 become dream 270000 and real
    // 60000.
    if (player.dreamWorldBalance < kLowBalance) player.dreamWorldBalance += kFundsRefill;
    if (player.realWorldBalance < kLowBalance) player.realWorldBalance += kFundsRefill;
    // Money that reached the balance is on disk at once, not at the next save.
    player.Save();
}

bool CashierManager::IsAcceptedFirstNameCharacter(uint8_t character) {
    // Control characters below 32 and DEL are refused first, which also keeps the zero byte away
    // from strchr, where it would match the terminator.
    if (character < 32 || character == 127) return false;
    // The remaining characters are refused when they are among those listed, which Windows file
    // names cannot hold.
    return std::strchr("\\/:*?\"<>|", character) == nullptr;
}

float CashierManager::BalanceTextScale(int textWidth) {
    double s = textWidth / BalanceBoxWidth;
    // The cast truncates, so only text at least 206 pixels wide is scaled. Width 150 gives s of
    // about 0.73 and a result of 0, so the text is drawn as it is. Width 309 gives s of 1.5 and a
    // scale of about 0.67.
    if (static_cast<int>(s) < 1) return 0.0f;
    // Shrunk to fill the box exactly, however long the text.
    return static_cast<float>(1.0 / s);
}

bool CashierManager::HandleChar(uint8_t character, int /*x*/, int /*y*/, uint8_t* /*outA*/,
                                uint8_t* /*outB*/) {
    if (!cardOpen) return false;
    // Enter (13) creates the player when the card allows it, and the key is consumed either way.
    if (character == 13) {
        if (CanCreatePlayer()) {
            PlaySound(SoundCardClick);
            CreatePlayer();
        }
        return true;
    }
    // The focused field receives the character; with neither field focused, the character is
    // consumed and dropped.
    char(*field)[32] = firstNameFocused ? &firstName : lastNameFocused ? &lastName : nullptr;
    if (field == nullptr) return true;
    // Backspace (8) removes the last character. Tab (9) is ignored here because HandleKeyDown
    // moves the focus.
    if (character == 8) {
        RemoveLastCharacter(*field);
    } else if (character != 9) {
        // Only the first name is filtered, because it becomes part of the file stem; the last name
        // accepts any other character.
        if (field != &firstName || IsAcceptedFirstNameCharacter(character))
            AppendCharacter(*field, static_cast<char>(character));
    }
    return true;
}

bool CashierManager::HandleKeyDown(int virtualKey, int /*x*/, int /*y*/) {
    if (!cardOpen) return false;
    // Tab moves the focus from the first name to the last name, and from the last name or from no
    // field back to the first name.
    if (virtualKey == 9) {
        bool toLastName = firstNameFocused;
        firstNameFocused = !toLastName;
        lastNameFocused = toLastName;
    }
    // Every key is consumed while the card is open.
    return true;
}

void CashierManager::Animate() {
    uint32_t now = timeGetTime();
    // Unsigned subtraction keeps the elapsed time correct when timeGetTime wraps around.
    if (now - cursorBlinkTime > CursorBlinkMs) {
        cursorVisible = !cursorVisible;
        cursorBlinkTime = now;
    }
    // The last player was deleted: a new one must be made before the cashier can be left.
    if (playerCount == 0 && !cardOpen) {
        ClearRegistrationCard();
        PlaySound(SoundIntro1);
        OpenCard(true);
    }
    // This plays once, on the first frame after a construction that found no players.
    if (introPending) {
        PlaySound(SoundIntro1);
        introPending = false;
    }
}

bool CashierManager::HandleMouseDown(int x, int y, uint8_t* /*outA*/, uint8_t* /*outB*/) {
    // Counted once before any branch, so a press acts on the list as it was before the press.
    int listed = CountListedPlayers();
    if (cardOpen) {
        // While the card is open, only card areas answer; a press anywhere else returns false
        // without touching the list or the buttons.
        if (ExitArea.Contains(x, y)) {
            // With nobody to return to, the card stays until a player is made.
            if (listed == 0) return false;
            PlaySound(SoundCardClick);
            ClearRegistrationCard();
            PlaySound(SoundIntro2);
            CloseCard();
        } else if (DoneArea.Contains(x, y)) {
            // Done does nothing until a first name and a gender are set.
            if (!CanCreatePlayer()) return false;
            PlaySound(SoundCardClick);
            CreatePlayer();
        } else if (MaleArea.Contains(x, y)) {
            PlaySound(SoundCardClick);
            gender = GenderMale;
        } else if (FemaleArea.Contains(x, y)) {
            PlaySound(SoundCardClick);
            gender = GenderFemale;
        } else if (FirstNameArea.Contains(x, y)) {
            firstNameFocused = true;
            lastNameFocused = false;
        } else if (LastNameArea.Contains(x, y)) {
            firstNameFocused = false;
            lastNameFocused = true;
        } else {
            return false;
        }
        return true;
    }

    // New Player is offered only while fewer than 10 players are listed, because the list holds no
    // more rows.
    if (NewPlayerArea.Contains(x, y) && listed < kMaxListedPlayers) {
        PlaySound(SoundClick);
        ClearRegistrationCard();
        PlaySound(SoundIntro1);
        OpenCard(false);
        return true;
    }
    // With no listed player, the other buttons do nothing.
    if (listed == 0) return false;
    if (PlayerListArea.Contains(x, y)) {
        // The row is the press's distance below the list top divided by 23. A press at y 160 is 50
        // below 110 and picks row 2; rows past the listed players are ignored by SelectPlayer.
        SelectPlayer((y - PlayerListArea.y) / kPlayerRowHeight);
        PlaySound(SoundClick);
    } else if (DeleteArea.Contains(x, y)) {
        // The deletion is not done here; the popup manager is switched to its delete-player mode.
        if (ThePopupManager) ThePopupManager->SetMode(PopupDeletePlayer);
        PlaySound(SoundClick);
    } else if (PlayerStatsArea.Contains(x, y)) {
        if (TheGameManager) TheGameManager->OpenStatisticsScreen();
        PlaySound(SoundClick);
    } else if (FundsArea.Contains(x, y)) {
        PlaySound(SoundClick);
        AddFunds();
    } else if (PlayArea.Contains(x, y)) {
        PlaySound(SoundClick);
        // This screen is gone once the switch returns.
        if (TheGameManager) TheGameManager->SwitchScreen(kLobbyScreenId);
        // Returns at once, and no member is touched after the switch.
        return true;
    } else {
        return false;
    }
    return true;
}

void CashierManager::LoadGraphics() {
    // Loading takes two frames. The first frame loads everything and reports 25; the second
    // reports 100, and only then does IsLoaded answer true.
    if (loadProgress == 0) {
        CasinoGameClass::LoadGraphics();
        // The card's pictures load in their own order; the table keeps them by id.
        for (int id : {PictureBackground, PictureNewPlayerHover, PictureFundsHover, PicturePlayerStatsHover,
                       PicturePlayHover, PictureDeleteHover, PictureCard, PictureDoneReady, PictureExitHover,
                       PictureMaleCheck, PictureFemaleCheck, PictureCursor}) {
            // PictureFiles is indexed by id, so each picture lands in its own slot whatever the
            // loop order.
            pictures[id] = std::make_unique<ZandorSurface>();
            pictures[id]->Load(PictureFiles[id].path, PictureFiles[id].hasAlpha);
        }
        menuFont = std::make_unique<FontClass>();
        menuFont->LoadFnt(MenuFontFile);
        // Black is the menu font's resting colour; each later colour change is set back to black
        // afterwards.
        menuFont->SetColor(0, 0, 0);
        balanceFont = std::make_unique<FontClass>();
        balanceFont->LoadFnt(BalanceFontFile);
        balanceFont->SetColor(0, 215, 0);
        loadProgress = 25;
    } else if (loadProgress == 25) {
        loadProgress = 100;
    }
}

void CashierManager::UnloadGraphics() {
    for (auto& picture : pictures)
        picture.reset();
    menuFont.reset();
    balanceFont.reset();
    CasinoGameClass::UnloadGraphics();
}

void CashierManager::DrawPicture(PictureId id, int x, int y) {
    // A slot that is not loaded, or already unloaded, draws nothing.
    if (pictures[id]) pictures[id]->Draw(x, y);
}

bool CashierManager::NothingInFront() const {
    // A manager that does not exist counts as nothing in front.
    bool popupOpen = ThePopupManager && ThePopupManager->GetMode() != PopupNone;
    bool statisticsOpen = TheGameManager && TheGameManager->statisticsOpen;
    return !popupOpen && !statisticsOpen;
}

void CashierManager::Draw(int /*unused*/) {
    DrawPicture(PictureBackground, 0, 0);
    DrawPlayerList();
    DrawPlayerCard();
    Point mouse = GetMousePosition();
    if (!cardOpen) {
        // Highlights are drawn only when no popup or statistics screen covers the cashier.
        if (!NothingInFront()) return;
        const std::pair<const Area*, PictureId> hovers[] = {{&NewPlayerArea, PictureNewPlayerHover},
                                                            {&FundsArea, PictureFundsHover},
                                                            {&PlayerStatsArea, PicturePlayerStatsHover},
                                                            {&PlayArea, PicturePlayHover},
                                                            {&DeleteArea, PictureDeleteHover}};
        // Only the first area under the pointer is highlighted; these five areas do not overlap.
        for (const auto& [area, picture] : hovers) {
            if (area->Contains(mouse.x, mouse.y)) {
                DrawPicture(picture, area->x, area->y);
                break;
            }
        }
        return;
    }
    DrawPicture(PictureCard, 157, 145);
    // The ready picture shows exactly when a press on Done would create the player.
    if (CanCreatePlayer()) DrawPicture(PictureDoneReady, DoneArea.x, DoneArea.y);
    if (ExitArea.Contains(mouse.x, mouse.y)) DrawPicture(PictureExitHover, ExitArea.x, ExitArea.y);
    if (gender == GenderMale) DrawPicture(PictureMaleCheck, MaleArea.x, MaleArea.y);
    if (gender == GenderFemale) DrawPicture(PictureFemaleCheck, FemaleArea.x, FemaleArea.y);
    DrawNameField(firstName, FirstNameTextBox, firstNameFocused);
    DrawNameField(lastName, LastNameTextBox, lastNameFocused);
}

void CashierManager::DrawNameField(const char* text, const Box& box, bool focused) {
    if (!menuFont) return;
    // The text starts 2 pixels right of and 8 below the box corner, and the cursor is drawn just
    // after the text's measured width.
    int x = box.left + 2;
    int y = box.top + 8;
    menuFont->DrawText(x, y, text, 0);
    if (focused && cursorVisible) DrawPicture(PictureCursor, x + menuFont->GetTextWidth(text), y);
}

void CashierManager::DrawPlayerList() {
    if (!menuFont) return;
    // The list colour is set for the rows only and then reset to black, because DrawNameField
    // draws in whatever colour the font holds.
    menuFont->SetColor(39, 26, 50);
    for (int row = 0; row < kMaxListedPlayers; ++row)
        if (!playerNames[row].empty())
            menuFont->DrawText(PlayerListArea.x, PlayerListArea.y + kPlayerRowHeight * row,
                               playerNames[row].c_str(), 0);
    menuFont->SetColor(0, 0, 0);
}

void CashierManager::DrawPlayerCard() {
    const PlayerProfile& player = *CurrentProfile;
    if (menuFont) {
        char text[80];
        menuFont->SetColor(255, 255, 255);
        // %.8d pads the id to at least eight digits, so id 42 prints as 00000042; new ids are
        // below 10000000 and never need more than eight.
        std::snprintf(text, sizeof text, "%.8d", player.playerId);
        menuFont->DrawText(471, 174, text, 0);
        // A profile without a creation date shows 01/01/01.
        menuFont->DrawText(648, 174, player.creationDate[0] != '\0' ? player.creationDate : "01/01/01", 0);
        menuFont->SetColor(0, 0, 0);
        std::snprintf(text, sizeof text, "%s %s", player.firstName, player.lastName);
        menuFont->DrawText(465, 47, text, kFontUpperCase);
    }
    if (!balanceFont) return;
    balanceFont->SetColor(0, 120, 232);
    DrawBalance(player.dreamWorldBalance, DreamWorldBox);
    balanceFont->SetColor(0, 215, 0);
    DrawBalance(player.realWorldBalance, RealWorldBox);
    char vip[kFormatBufferSize];
    // VIP points are centred in VipBox without scaling, unlike the balances.
    FormatNumber(vip, player.vipPoints, false);
    balanceFont->SetColor(247, 0, 0);
    balanceFont->DrawTextInBox(VipBox.left, VipBox.top, VipBox.right, VipBox.bottom, vip, FontCentred);
}

void CashierManager::DrawBalance(int64_t cents, const Box& box) {
    char text[kFormatBufferSize];
    FormatMoney(text, cents, false);
    // Text at least 206 pixels wide is drawn scaled about the box centre, at left plus 103 and top
    // plus 25. Narrower text is centred in the box as it is.
    float scale = BalanceTextScale(balanceFont->GetTextWidth(text));
    if (scale > 0)
        balanceFont->DrawTextScaled(box.left + BalanceBoxHalfWidth, box.top + BalanceBoxHalfHeight, text,
                                    FontCentred, scale);
    else
        balanceFont->DrawTextInBox(box.left, box.top, box.right, box.bottom, text, FontCentred);
}
