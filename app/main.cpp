#include "app/GameProgram.h"
#include "platform/PictureHeap.h"

int main(int, char**) {
    // Room for the pictures of the first screens and then some.
    PreparePictureHeap(64 * 1024 * 1024);
    return RunGame(GameRunOptions{});
}
