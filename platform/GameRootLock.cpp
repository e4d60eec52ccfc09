#include "platform/GameRootLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/DebugLog.h"

namespace {
// Close-on-exec: a program the game starts (the browser for the local page) must not keep the root
// locked after the game has gone.
int lockFd = -1;
bool unlockedNoted = false;

// Tried when the root folder cannot be opened (a folder the player may write but not list, mode 0311):
// a file of the root's own, which the game can make wherever it can save.
constexpr const char* LockFile = "../VantaroGame.lock";

int OpenLockTarget() {
    const int folder = open("..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) return folder;
    return open(LockFile, O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
}

GameRootLockResult Unlocked() {
    if (!unlockedNoted) DebugLog("Vantaro: the data folder offers no lock; another copy is not kept out.\n");
    unlockedNoted = true;
    return GameRootLockResult::NotSupported;
}
} // namespace

GameRootLockResult LockGameRoot() {
    if (lockFd >= 0) return GameRootLockResult::Taken;
    const int fd = OpenLockTarget();
    if (fd < 0) return Unlocked();
    int result;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        lockFd = fd;
        return GameRootLockResult::Taken;
    }
    const int error = errno;
    close(fd);
    return error == EWOULDBLOCK ? GameRootLockResult::HeldByAnother : Unlocked();
}

void ReleaseGameRoot() {
    if (lockFd < 0) return;
    close(lockFd);
    lockFd = -1;
}
