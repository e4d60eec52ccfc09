#pragma once
#include <array>
#include <cstdint>

// The casino's machine table: five parallel tables indexed by list position (the row), not by game id.
// Rows 0 to 77 are used (76 machines, a row naming a machine this casino does not have, and the lobby's
// more-machines row); the rest are empty.

constexpr int kMachineTableRows = 128;
constexpr int kUsedMachineRows = 78;
constexpr int32_t kNoGameId = 999999;       // game id of the unused rows
constexpr int32_t kRetiredGameId = 56;      // a row that is never listed and has no machine
constexpr int32_t kMoreMachinesGameId = 77; // the lobby's "more machines" row

extern const std::array<const char*, kMachineTableRows> GameFolderNames;
extern const std::array<const char*, kMachineTableRows> GameShortNames;
extern const std::array<const char*, kMachineTableRows> GameTitles;
extern const std::array<int32_t, kMachineTableRows> GameIds;
extern const std::array<const char*, kMachineTableRows> LobbyButtonImages;

// 1 for the rows the lobby and the statistics screen offer; set by the game manager's constructor.
extern uint8_t GamePresent[kMachineTableRows];
// By game id: 1 when the machine may be played from the lobby.
extern uint8_t GameUnlocked[kMachineTableRows];
// By the profile's unlock byte: the game id of the machine it unlocks.
constexpr int32_t kUnlockableGameIds[5] = {20, 42, 0, 67, 15};
// List positions of the listed rows in title order, -1 after the last.
extern int32_t SortedGameList[kMachineTableRows];

// Rows 0 to 77 except the one of game id 56.
bool IsListedRow(int position);
// Byte-wise comparison as unsigned values; a prefix sorts first. Negative, zero or positive.
int CompareTitles(const char* a, const char* b);
void BuildSortedGameList();
