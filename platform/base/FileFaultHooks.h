#pragma once
// Test seam of the atomic save beside filefaults: a hook run in every save
// between its synced temporary and the rename, where a test stops or kills
// the process. filefaults::Clear removes it.
#include <functional>

namespace filefaults {
void BeforeRename(std::function<void()> hook);
void RunBeforeRename();
// The wait of FileUpdateLock, in ms (filefaults::SetLockWait).
int LockWait();
// Counted by FileUpdateLock for LockWaitsRunOut.
void CountLockWaitRunOut();
} // namespace filefaults
