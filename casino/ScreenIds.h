#pragma once

// Screens are named by id: 0 to 76 are the machines by game id, then these three.
constexpr int kCashierScreenId = 9999;
constexpr int kLobbyScreenId = 99999;
constexpr int kAdventureScreenId = 100000;
