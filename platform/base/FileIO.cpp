#include "platform/base/FileIO.h"

#include "platform/base/FileFaultHooks.h"

#include "platform/base/TextCompare.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filefaults {
namespace {
unsigned pending = 0;
int errors[4] = {};
constexpr int kUsualLockWait = 5000; // ms
int lockWait = kUsualLockWait;
std::atomic<unsigned> lockWaitsRunOut = 0;
std::function<void()> beforeRename;
unsigned bit(Step s) {
    return 1u << static_cast<unsigned>(s);
}
} // namespace
void FailNext(Step step, int error) {
    pending |= bit(step);
    errors[static_cast<unsigned>(step)] = error;
}
void Clear() {
    pending = 0;
    beforeRename = {};
    lockWait = kUsualLockWait;
}
void SetLockWait(int milliseconds) {
    lockWait = milliseconds;
}
int LockWait() {
    return lockWait;
}
void CountLockWaitRunOut() {
    ++lockWaitsRunOut;
}
unsigned LockWaitsRunOut() {
    return lockWaitsRunOut;
}
bool Take(Step step) {
    if (!(pending & bit(step))) return false;
    pending &= ~bit(step);
    return true;
}
void BeforeRename(std::function<void()> hook) {
    beforeRename = std::move(hook);
}
void RunBeforeRename() {
    if (beforeRename) beforeRename();
}
int TakeError(Step step, int usual) {
    if (!Take(step)) return 0;
    const int error = errors[static_cast<unsigned>(step)];
    return error ? error : usual;
}
} // namespace filefaults

namespace filewrites {
namespace {
std::function<bool(const std::filesystem::path&)>& watcher() {
    static std::function<bool(const std::filesystem::path&)> watch;
    return watch;
}
} // namespace
void Watch(std::function<bool(const std::filesystem::path&)> watch) {
    watcher() = std::move(watch);
}
bool Allowed(const std::filesystem::path& path) {
    return !watcher() || watcher()(path);
}
} // namespace filewrites

bool CreateFolders(const std::filesystem::path& folder, std::error_code& ec) {
    ec.clear();
    if (!filewrites::Allowed(folder)) {
        ec = std::make_error_code(std::errc::permission_denied);
        return false;
    }
    std::filesystem::create_directories(folder, ec);
    return !ec;
}

bool CopyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to,
                   std::error_code& ec) {
    ec.clear();
    if (!filewrites::Allowed(to)) {
        ec = std::make_error_code(std::errc::permission_denied);
        return false;
    }
    return std::filesystem::copy_file(from, to, ec) && !ec;
}

namespace {

FileResult failure(const std::filesystem::path& path, const char* what, int err) {
    FileResult r;
    r.error = std::string(what) + " \"" + path.string() + "\": " + std::strerror(err);
    r.errorNumber = err;
    return r;
}

FileResult replaceFailure(const std::filesystem::path& path, const char* what, int err) {
    FileResult r = failure(path, what, err);
    r.replaceFailed = true;
    return r;
}

FileResult success() {
    FileResult r;
    r.ok = true;
    return r;
}

bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Follows symbolic links to the file they name: a save replaces that file
// and keeps the links. A name that does not exist (yet) is its own target.
int resolveLinks(const std::filesystem::path& path, std::filesystem::path& target) {
    constexpr int kMaxLinks = 40; // as the kernel's own limit
    target = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        std::error_code ec;
        const auto next = std::filesystem::read_symlink(target, ec);
        if (ec) return ec.value();
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return ELOOP;
}

// Temporaries are ".<name>.XXXXXX.kvtmp" beside the target, the name cut (at
// a character) so that the whole fits the folder's name limit; mkstemps keeps
// it unique. A save holds a lock on its temporary while it lives.
constexpr std::string_view kTempSuffix = ".kvtmp";
constexpr size_t kTempFixed = 1 + 7 + kTempSuffix.size(); // ".", ".XXXXXX", suffix

// ".<name><suffix>", appended piece by piece: GCC 12 at -O3 takes the insert
// that "." + std::string makes for an overlapping copy (-Wrestrict, a false
// positive inside libstdc++).
std::string hiddenName(std::string_view name, std::string_view suffix) {
    std::string hidden;
    hidden.reserve(1 + name.size() + suffix.size());
    hidden += '.';
    hidden += name;
    hidden += suffix;
    return hidden;
}

// The name cut (at a character) so that it and `fixed` more bytes fit the
// folder's name limit.
std::string_view fittingName(const std::filesystem::path& folder, std::string_view name,
                             size_t fixed) {
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0) limit = 255;
    size_t keep = std::min(name.size(), size_t(limit) > fixed ? size_t(limit) - fixed : 0);
    while (keep > 0 && keep < name.size() && (uint8_t(name[keep]) & 0xC0) == 0x80) --keep;
    return name.substr(0, keep);
}

std::string temporaryPattern(const std::filesystem::path& folder, const std::string& name) {
    return (folder / hiddenName(fittingName(folder, name, kTempFixed),
                                std::string(".XXXXXX").append(kTempSuffix)))
        .string();
}

// ".<name>.lock", cut like a temporary's name.
std::string lockName(const std::filesystem::path& folder, const std::string& name) {
    constexpr std::string_view kSuffix = ".lock";
    return hiddenName(fittingName(folder, name, 1 + kSuffix.size()), kSuffix);
}

bool isOwnTemporary(const std::string& name) {
    return name.size() > kTempFixed && name.front() == '.' && name.ends_with(kTempSuffix) &&
           name[name.size() - kTempSuffix.size() - 7] == '.';
}

bool sameFile(int fd, const std::string& path) {
    struct stat a {
    }, b{};
    return ::fstat(fd, &a) == 0 && ::lstat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// A new temporary, locked before anybody can take it for a stale one; -1 with errno.
int createTemporary(const std::string& pattern, std::string& temp) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        temp = pattern;
        const int fd = ::mkstemps(temp.data(), int(kTempSuffix.size()));
        if (fd < 0) return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && sameFile(fd, temp)) return fd;
        // A clean-up in this folder took it between its making and the lock.
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

} // namespace

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const auto& path = it->path();
        if (!isOwnTemporary(path.filename().string())) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // A running save holds its lock until the rename; a dead one holds none.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            sameFile(fd, path.string()))
            ::unlink(path.c_str());
        ::close(fd);
    }
}

namespace {
constexpr int kBriefLockWait = 1000; // ms: another program's update takes a few

// The lock files last found held by another process after a wait, until
// this process has one of them again: a brief wait is not repeated for them.
struct HeldElsewhere {
    std::mutex mutex;
    std::set<std::string> files;
    bool Contains(const std::string& lock) {
        const std::lock_guard guard(mutex);
        return files.contains(lock);
    }
    void Set(const std::string& lock, bool held) {
        const std::lock_guard guard(mutex);
        if (held)
            files.insert(lock);
        else
            files.erase(lock);
    }
};
HeldElsewhere& heldElsewhere() {
    static HeldElsewhere held;
    return held;
}
} // namespace

FileUpdateLock::FileUpdateLock(const std::filesystem::path& file, UpdateWait wait) {
    // Beside the file a save replaces: a link and its target share one lock,
    // and it can be made wherever the save can write.
    std::filesystem::path target;
    const auto refused = [&](int err) {
        error_ = failure(file, "Kann nicht sperren", err).error;
        errorNumber_ = err;
    };
    if (const int err = resolveLinks(file, target)) {
        refused(err);
        return;
    }
    const auto folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // Hidden: it stays beside the user's files after every update.
    const std::string path = (folder / lockName(folder, target.filename().string())).string();
    if (!filewrites::Allowed(path)) {
        refused(EACCES);
        return;
    }
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Another user's lock file (a shared folder) cannot be written, only read:
    // flock takes a read-only descriptor all the same.
    if (fd_ < 0 && errno == EACCES) fd_ = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) {
        refused(errno);
        return;
    }
    auto& held = heldElsewhere();
    const int limit = wait == UpdateWait::Full ? filefaults::LockWait()
                      : held.Contains(path)    ? 0
                                               : std::min(filefaults::LockWait(), kBriefLockWait);
    constexpr int kStep = 10; // ms
    for (int waited = 0;; waited += kStep) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held.Set(path, false);
            return;
        }
        const int err = errno;
        if (err != EWOULDBLOCK && err != EINTR) {
            refused(err);
            break;
        }
        if (waited >= limit) {
            if (waited > 0) filefaults::CountLockWaitRunOut();
            held.Set(path, true);
            errorNumber_ = EWOULDBLOCK;
            error_ = "Die Datei \"" + file.string() +
                     "\" wird gerade von einem anderen Programm geändert und wurde nicht "
                     "überschrieben.\nVersuchen Sie es gleich noch einmal.";
            break;
        }
        ::usleep(kStep * 1000);
    }
    ::close(fd_);
    fd_ = -1;
}

FileUpdateLock::~FileUpdateLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path ExistingPathNoCase(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path.empty() || fs::exists(path, ec)) return path;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string name = path.filename().string();
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (EqualNoCase(entry.path().filename().string(), name))
            return path.has_parent_path() ? entry.path() : entry.path().filename();
    return path;
}

FileStamp StampOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {true, uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size),
            int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

FileContents ReadWholeFile(const std::filesystem::path& path, size_t maxBytes) {
    FileContents result;
    auto fail = [&](FileResult why) {
        result.bytes.clear();
        static_cast<FileResult&>(result) = std::move(why);
        return result;
    };
    // Not blocking: a FIFO without a writer must not hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(failure(path, "Kann nicht lesen", errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (const int err = filefaults::TakeError(filefaults::Step::Open, EIO))
        return fail(failure(path, "Kann nicht lesen", err));
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(failure(path, "Kann nicht lesen", errno));
    // A FIFO, device or folder is no file of ours: refused before any read.
    if (!S_ISREG(st.st_mode)) return fail(failure(path, "Keine gewöhnliche Datei", EINVAL));
    if (uint64_t(st.st_size) > maxBytes) return fail(failure(path, "Datei zu groß", EFBIG));
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(failure(path, "Lesefehler", errno));
        }
        if (n == 0) break;
        if (result.bytes.size() + size_t(n) > maxBytes)
            return fail(failure(path, "Datei zu groß", EFBIG));
        result.bytes.insert(result.bytes.end(), buffer, buffer + n);
    }
    result.ok = true;
    return result;
}

namespace {

// A fixed temporary is the caller's to name: no pattern, no lock, no clean-up
// of others' temporaries.
int openTemporary(const std::filesystem::path* fixed, const std::string& pattern,
                  std::string& temp) {
    if (!fixed) return createTemporary(pattern, temp);
    temp = fixed->string();
    return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
}

FileResult writeReplacing(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                          const std::filesystem::path* fixedTemporary) {
    if (const int err = filefaults::TakeError(filefaults::Step::Open, EACCES))
        return failure(path, "Kann nicht schreiben", err);
    std::filesystem::path target;
    if (const int err = resolveLinks(path, target))
        return failure(path, "Kann nicht schreiben", err);
    const auto folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const std::string pattern = temporaryPattern(folder, target.filename().string());
    if (!filewrites::Allowed(target)) return failure(path, "Kann nicht schreiben", EACCES);
    // The rename would replace a write-protected file without asking its
    // permission; a file with no write bit at all is protected even for root.
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        // The system's own reason: a read-only file system says so.
        int err = 0;
        if ((old.st_mode & 0222) == 0)
            err = EACCES;
        else if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            err = errno;
        if (err) return replaceFailure(path, "Kann nicht schreiben", err);
    }
    if (!fixedTemporary) RemoveStaleTemporaries(folder);
    std::string temp;
    const int fd = openTemporary(fixedTemporary, pattern, temp);
    if (fd < 0) return failure(path, "Kann nicht schreiben", errno);

    // Keep the permissions of the file being replaced.
    ::fchmod(fd, exists ? (old.st_mode & 07777) : 0644);

    auto abandon = [&](const char* what, int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        return failure(path, what, err);
    };
    if (const int err = filefaults::TakeError(filefaults::Step::Write, ENOSPC))
        return abandon("Schreibfehler", err);
    if (!writeAll(fd, bytes.data(), bytes.size())) return abandon("Schreibfehler", errno);
    if (const int err = filefaults::TakeError(filefaults::Step::Sync, EIO))
        return abandon("Schreibfehler", err);
    if (::fsync(fd) != 0) return abandon("Schreibfehler", errno);
    // The temporary stays open, and so locked, until it has its new name:
    // another save's clean-up in this folder takes an unlocked one for stale.
    filefaults::RunBeforeRename();
    int err = filefaults::TakeError(filefaults::Step::Rename, EIO);
    if (!err && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
    if (err) {
        FileResult r = abandon("Kann nicht ersetzen", err);
        r.replaceFailed = true;
        return r;
    }
    ::close(fd); // its data is synced: nothing of it can fail now
    // The new name lives in the folder: only its sync makes it outlast a power cut.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return success();
}

std::span<const uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

FileResult WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    return writeReplacing(path, bytes, nullptr);
}

FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               const std::filesystem::path& temporary) {
    return writeReplacing(path, asBytes(bytes), &temporary);
}

FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    return writeReplacing(path, asBytes(bytes), nullptr);
}
