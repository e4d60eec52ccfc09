#pragma once
#include <vector>

#include "casino/GameManager.h"

class BDKClient;
class CasinoGameClass;
class ChallengeTracker;

// The one place that knows every screen class. Null when no class answers to the id (id 56, ids
// outside the table, machines not built yet) or when the object cannot be made.
CasinoGameClass* CreateScreen(int screenId, BDKClient* client);
// Whether this build has a machine class for the game id; nothing is built to answer.
bool HasMachineClass(int gameId);
// The game ids of the machines this build makes, lowest first.
std::vector<int> BuiltMachineIds();
ChallengeTracker* CreateChallengeTracker();
// What the game manager is given at start-up.
GameBuilders MakeGameBuilders();
