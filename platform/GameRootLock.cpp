#include "platform/GameRootLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace {
// Close-on-exec: a program the game starts (the browser for the local page) must not keep the root
// locked after the game has gone.
int lockFd = -1;
} // namespace

GameRootLockResult LockGameRoot() {
    if (lockFd >= 0) return GameRootLockResult::Taken;
    const int fd = open("..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return GameRootLockResult::NotSupported;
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
    return error == EWOULDBLOCK ? GameRootLockResult::HeldByAnother : GameRootLockResult::NotSupported;
}

void ReleaseGameRoot() {
    if (lockFd < 0) return;
    close(lockFd);
    lockFd = -1;
}
