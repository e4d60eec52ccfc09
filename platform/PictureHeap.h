#pragma once
#include <cstddef>

// Sets up the C heap for the game's pictures before the first is loaded: every picture and its
// decoding scratch come from one heap that keeps memory it got back, so a load reuses what the last
// one freed, and the heap's fresh memory is offered to the system for large pages, so touching a
// picture's pixels the first time costs a fault per 2 MB rather than per 4 KB. Both matter most at
// start-up, where touching new memory is the larger part of the time. reserveBytes is how much the
// heap grows by at once. Does nothing where the C library's heap cannot be set up like this.
void PreparePictureHeap(size_t reserveBytes);

// Asks the system for every page of a large block of picture memory at once, before it is written:
// fresh pages otherwise come one fault at a time as the picture is first filled, which costs several
// times as much. Pages already in use are left as they are. Only advice: where it cannot be given the
// pages come as they are touched.
void PopulatePictureMemory(void* memory, size_t size);
