#pragma once
#include <cstddef>

// Sets up the C heap for the game's pictures before the first is loaded: every picture and its
// decoding scratch come from one heap that keeps memory it got back, so a load reuses what the last
// one freed, and the heap's fresh memory is offered to the system for large pages, so touching a
// picture's pixels the first time costs a fault per 2 MB rather than per 4 KB. Both matter most at
// start-up, where touching new memory is the larger part of the time. reserveBytes is how much the
// heap grows by at once. Does nothing where the C library's heap cannot be set up like this.
void PreparePictureHeap(size_t reserveBytes);
