#pragma once
#include <cstdint>

// The most pixels a picture read from a file may hold. The game's largest pictures are a few screens in
// size; a header declaring more is refused like a damaged file, as decoding it would take hundreds of
// megabytes.
constexpr int64_t kMaxPicturePixels = int64_t{4096} * 4096;
