#pragma once
// Moved to tests/support; kept while branches that include it here come in.
#include "tests/support/EngineFixture.h"
