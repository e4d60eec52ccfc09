#pragma once

// One game per data folder: two copies on the same root would each hold the player's balance and the
// last save would win. The lock is the kernel's, on the root folder itself (the parent of the working
// folder), so it goes with the process however that ends, and no file is made for it. A root the game
// can write but not read (mode 0311) cannot be opened to lock: a file in it, VantaroGame.lock, made when
// missing, carries the lock instead. When neither can be had the debug log says so once.
enum class GameRootLockResult {
    Taken,
    HeldByAnother, // another process (or another lock of this one) has the root
    NotSupported,  // no lock can be had (the file system keeps none): the game runs as it always did
};

// Takes the lock on the game root; held until ReleaseGameRoot. Taking it again while held keeps the one.
GameRootLockResult LockGameRoot();
void ReleaseGameRoot();
