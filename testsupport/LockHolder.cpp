/*
 * Forks a child process that takes a document lock or an update lock and reports through one pipe
 * whether it got it. The child then blocks on a second pipe until End writes how it should finish.
 * The constructor waits for the report, so Took is settled when it returns. On 'e' the
 * document-lock child releases the lock and exits; on 'k' it exits without releasing. A Zombie
 * ending leaves the exited child unreaped until the destructor collects it.
 */
#include "testsupport/LockHolder.h"

#include "platform/base/FileIO.h"
#include "platform/base/FileLock.h"

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

LockHolder::LockHolder(const std::filesystem::path& document, Lock kind) {
    int fromChild[2];
    // If either pipe fails, no child is forked, pid_ stays -1 and Took is false.
    if (::pipe(fromChild) != 0) return;
    if (::pipe(toChild_) != 0) {
        ::close(fromChild[0]);
        ::close(fromChild[1]);
        return;
    }
    pid_ = ::fork();
    // The update-lock child exits on any command; its lock ends with the process.
    if (pid_ == 0 && kind == Lock::Update) {
        const FileUpdateLock lock(document);
        const char taken = lock.Held() ? 'y' : 'n';
        (void)!::write(fromChild[1], &taken, 1);
        char how = 0;
        (void)!::read(toChild_[0], &how, 1);
        ::_exit(0); // the lock ends with the process, however it ends
    }
    if (pid_ == 0) {
        FileLock lock;
        const char taken = lock.Take(document) == FileLock::Result::Taken ? 'y' : 'n';
        (void)!::write(fromChild[1], &taken, 1);
        char how = 0;
        (void)!::read(toChild_[0], &how, 1);
        if (how != 'k') lock.Release();
        ::_exit(0); // no destructors: a crash leaves the lock
    }
    char taken = 0;
    // The parent blocks until the child reports; if fork failed, taken stays 0 and Took is false.
    if (pid_ > 0) (void)!::read(fromChild[0], &taken, 1);
    took_ = taken == 'y';
    ::close(fromChild[0]);
    ::close(fromChild[1]);
}

void LockHolder::End(Ending how) {
    // Does nothing when no child was started or when it has already been ended.
    if (pid_ <= 0) return;
    const char c = how == Ending::Clean ? 'e' : 'k';
    (void)!::write(toChild_[1], &c, 1);
    if (how == Ending::Zombie) {
        // Waits for the end but leaves the child uncollected.
        siginfo_t info{};
        ::waitid(P_PID, id_t(pid_), &info, WEXITED | WNOWAIT);
        // The pid is kept so the destructor can reap the child; a Zombie ending is also sent 'k'.
        zombie_ = pid_;
    } else {
        ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
}

LockHolder::~LockHolder() {
    End();
    if (zombie_ > 0) ::waitpid(zombie_, nullptr, 0);
    for (int fd : toChild_)
        if (fd >= 0) ::close(fd);
}

} // namespace testsupport
