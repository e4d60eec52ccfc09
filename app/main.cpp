#include "app/GameProgram.h"

int main(int, char**) {
    return RunGame(GameRunOptions{});
}
