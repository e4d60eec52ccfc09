#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

// The current player: identity, balances, lobby favourites and adventure state. One record per player
// is kept in "..\SavedData\Vantaro\<fileStem>.sav", 240 bytes, little-endian, fields in the order below.
class PlayerProfile {
  public:
    static constexpr size_t FileSize = 240;

    PlayerProfile();

    // Writes the profile file whole. 0 when nothing was written: no usable stem, or the file could not be
    // made; the old file is kept whole then.
    int Save() const;
    // Reads "..\SavedData\Vantaro\" + fileName (the name includes ".sav"). A file that cannot be opened,
    // or a name that is not a plain profile file name, leaves the record unchanged; a short file fills
    // the fields it reaches. A usable stem read that differs from the file's own name (ignoring case)
    // becomes that name, so the record is only ever saved back to the file it was read from.
    void Load(const std::string& fileName);

    // The profile file of this record's stem, or "" when the stem is not usable in a path.
    std::string FilePath() const;

    // The 240 bytes of the profile file.
    std::array<uint8_t, FileSize> ToBytes() const;
    // Takes the first size bytes (at most 240) as the file's first bytes; the bytes beyond keep the
    // record's current values. Text fields are always left terminated.
    void FromBytes(const uint8_t* bytes, size_t size);

    int32_t playerId = 0;
    char fileStem[64] = {};
    char firstName[32] = {};
    char lastName[32] = {};
    int64_t realWorldBalance = 0;
    int64_t dreamWorldBalance = 0;
    int64_t vipPoints = 0;
    int64_t reserved64 = 0;
    int32_t reserved32a = 0;
    int32_t reserved32b = 0;
    char creationDate[16] = {};
    int32_t favourites[10];
    uint8_t unlockBytes[5] = {};
    int32_t adventureProgress = 0;
    uint8_t pathMovieShown = 1;
    uint8_t journalPending = 1;
    uint8_t lobbyHelpShown = 0;
};

// Stores text in a fixed field: cut to leave room for the terminator, every unused byte zero, so the
// saved record never carries stale bytes.
template <size_t N> void SetProfileText(char (&field)[N], std::string_view text) {
    size_t n = text.size() < N - 1 ? text.size() : N - 1;
    for (size_t i = 0; i < N; ++i)
        field[i] = i < n ? text[i] : '\0';
}

// Names from profile files become parts of paths that are written, read and deleted. A name is usable
// when it is not empty, at most maxLength characters, and holds no '\', '/', ':' or control character.
bool IsUsableNameInPath(std::string_view name, size_t maxLength);
// A file stem: a usable name of at most 63 characters other than "." and "..".
bool IsUsableFileStem(std::string_view stem);
// A profile file name: a usable stem followed by ".sav".
bool IsUsableProfileFileName(std::string_view fileName);

// A profile the cashier lists and the game plays: its stem and first name can become parts of paths.
bool IsUsableProfile(const PlayerProfile& profile);

// "MM/DD/YY", the form of creationDate.
std::string FormatCreationDate(const std::tm& date);
// Today's date from the calendar, in that form.
std::string TodaysCreationDate();

// Created, empty, before the game starts; lives for the whole run.
extern PlayerProfile* CurrentProfile;

// CurrentProfile becomes a newly constructed empty profile.
void NewProfile();
// Start-up: loads the profile that the last-player file names. False when there was no usable
// last-player file (the profile is then empty); true when a profile file was named, whether or not it
// could be read, and the profile's unlocks are then to be applied. A profile that cannot be read or is
// not usable leaves the profile empty, so the game opens on the cashier.
bool LoadLastPlayer();
// Writes the last-player file: the profile's stem followed by ".sav", with no line end. Nothing is
// written for a profile without a usable stem.
bool WriteLastPlayerFile(const PlayerProfile& profile);
