#pragma once
#include <cstdint>
#include <span>

class ZandorSurface;
template <typename T> class Owned;

// One picture per slot from the graphics folder, named by the printf pattern with first, first + 1, ...;
// each slot made first where it is empty.
void LoadNumberedPictures(std::span<Owned<ZandorSurface>> pictures, const char* pattern, int32_t first,
                          bool alpha);
