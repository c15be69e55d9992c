#pragma once
// Whole-file reading with a size limit, and saving that never loses the old
// file: a temporary file in the same folder is written, flushed and renamed
// over the target. Every failure comes back with a message, never silently.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

struct FileResult {
    bool ok = false;
    std::string error;   // empty when ok; names the file and the cause otherwise
    int errorNumber = 0; // the system's error number when not ok
    // The new file was written but could not take the old one's place (or
    // the old one is write-protected): the old file is as it was.
    bool replaceFailed = false;
    explicit operator bool() const { return ok; }
};

struct FileContents : FileResult {
    std::vector<uint8_t> bytes;
};

// Reads the whole file; a file larger than maxBytes is refused.
FileContents ReadWholeFile(const std::filesystem::path& path,
                           size_t maxBytes = size_t(256) * 1024 * 1024);

FileResult WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// The same through a temporary of the caller's own name, created or emptied
// (a fixed name that other tools know); it is removed when the save fails.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               const std::filesystem::path& temporary);

// What tells one version of a file from the next: every save renames a new
// file over the old, so another program's save changes the inode even
// within the same second. `exists` is false when the file is not there.
struct FileStamp {
    bool exists = false;
    uint64_t device = 0, inode = 0, size = 0;
    int64_t mtimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::filesystem::path& path);

// How long an update waits for another process's lock.
enum class UpdateWait {
    // Five seconds: a write the user asked for, told when it fails.
    Full,
    // State that may be dropped but must not hold a close up (a closing
    // window's size): a second at most, and no wait at all while the file
    // was last found held and has not been had since.
    Brief,
};

// Holds off other processes from reading, changing and writing back the same
// file meanwhile (a settings file, a catalogue): an exclusive lock on the
// hidden ".<name>.lock" beside the file a save replaces, waited for as `wait`
// says. An update that does not hold it must not go on: Error() says why,
// naming the file, for the caller to show while it keeps what was to be
// written.
class FileUpdateLock {
public:
    explicit FileUpdateLock(const std::filesystem::path& file, UpdateWait wait = UpdateWait::Full);
    ~FileUpdateLock();
    FileUpdateLock(const FileUpdateLock&) = delete;
    FileUpdateLock& operator=(const FileUpdateLock&) = delete;
    bool Held() const { return fd_ >= 0; }
    const std::string& Error() const { return error_; } // empty when held
    // The system's error number; EWOULDBLOCK when another process held the
    // lock all the time it was waited for. 0 when held.
    int ErrorNumber() const { return errorNumber_; }

private:
    int fd_ = -1;
    std::string error_;
    int errorNumber_ = 0;
};

// Names written for a file system that ignores case (GUIDE.HLP) find the
// file of another case in the same folder; the path as given when no file
// matches or it exists as it is.
std::filesystem::path ExistingPathNoCase(const std::filesystem::path& path);

// Removes from the folder the temporaries of saves that were cut off (the
// process killed, the machine off): files of this layer's own pattern that no
// running save holds. Every save does it in its target's folder.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

// Test seam: make the next file operation of one kind fail, as a full disk
// or a failed rename would.
namespace filefaults {
enum class Step { Open, Write, Sync, Rename };
// `error` is the system's error number to report (EROFS: a read-only file
// system); 0 gives the step's usual one.
void FailNext(Step step, int error = 0);
void Clear();
bool Take(Step step); // used by the file code: true once after FailNext(step)
// The same, answering the error number to report (0 when not failing).
int TakeError(Step step, int usual);
// How long FileUpdateLock waits for another process's lock; Clear restores
// the usual five seconds. A brief wait takes at most this long too.
void SetLockWait(int milliseconds);
// How many lock waits have run out without the lock, in this process.
unsigned LockWaitsRunOut();
} // namespace filefaults

// Creates the folder and those above it; false with the reason in ec (EACCES
// when filewrites refuses it). An existing folder is true.
bool CreateFolders(const std::filesystem::path& folder, std::error_code& ec);
// Copies a file to a place that has none yet, asking filewrites first.
bool CopyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to,
                   std::error_code& ec);

// Test seam: every write of this layer (a saved file, an update lock, a
// settings folder) asks here first, so that a test run can fail and refuse
// a write outside its own folders. Without a watch every write is allowed.
namespace filewrites {
void Watch(std::function<bool(const std::filesystem::path&)> watch);
bool Allowed(const std::filesystem::path& path);
} // namespace filewrites
