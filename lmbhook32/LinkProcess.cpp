/*
 * Holds, once per process, the named mutex and the shared section through which the viewer and
 * navigator processes share link records and a heap. The constructor opens both, sets up the
 * section under the lock and raises its usage count, and the destructor lowers that count again.
 * OwnRecord first reclaims the records of dead processes, as judged by ProcessAlive, and then
 * looks up this process's record. The hidden window is a message port that is created on demand.
 */
#include "lmbhook32/LinkProcess.h"

#include "platform/ipc/MessagePort.h"
#include "platform/ipc/NamedMutex.h"
#include "platform/ipc/SharedSection.h"
#include "platform/services/MessageBox.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

// A process that has ended but whose parent has not collected it yet still
// answers kill(); its state in /proc says it is gone.
static bool Zombie(int32_t pid) {
    int fd = ::open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[512];
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n <= 0) return false;
    std::string_view text(buffer, size_t(n));
    // The state follows the last ')', which closes the command name even when that name holds
    // spaces or parentheses: in "42 (a b) Z 1" the ')' is at 6 and the state 'Z' is at 8.
    auto close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

bool ProcessAlive(int32_t pid) {
    // EPERM means the process exists but may not be signalled, so it still counts as alive.
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM) && !Zombie(pid);
}

int32_t LinkProcess::Pid() {
    return int32_t(::getpid());
}

LinkProcess& LinkProcess::Get() {
    static LinkProcess process;
    return process;
}

LinkProcess::LinkProcess() {
    std::string error;
    mutex_ = NamedMutex::Open(SharedName("Lumbra Link Mutex"), &error);
    if (!mutex_) {
        MessageBox("Failed to create mutex", "lmbhook32", MB_OK | MB_ICONSTOP);
        return;
    }
    auto section = SharedSection::Open(SharedName("LINKTAS"), link_layout::kSize, &error);
    if (!section) {
        MessageBox("Heap initialization failed", "lmbhook32", MB_OK | MB_ICONSTOP);
        return;
    }
    auto link = std::make_unique<LinkSection>(section->Data());
    {
        MutexLock lock(mutex_.get());
        if (!lock.Taken()) {
            MessageBox("Heap initialization failed", "lmbhook32", MB_OK | MB_ICONSTOP);
            return;
        }
        // This runs under the lock so that processes starting together do not set up the section
        // twice; a later opener finds the heap already set up and leaves it as it is.
        link->InitImage();
        link->InitHeap();
        link->Set(link_layout::kUsage, link->Get(link_layout::kUsage) + 1);
    }
    // The members are filled only when every step succeeded; otherwise link_ stays empty and the
    // destructor leaves the usage count alone.
    section_ = std::move(section);
    link_ = std::move(link);
}

LinkProcess::~LinkProcess() {
    hidden_.reset();
    if (!link_) return;
    MutexLock lock(mutex_.get());
    const uint32_t usage = link_->Get(link_layout::kUsage);
    if (usage > 0) link_->Set(link_layout::kUsage, usage - 1);
}

int LinkProcess::OwnRecord(uint32_t pidField) {
    if (!Ready()) return -1;
    MutexLock lock(mutex_.get());
    link_->ReclaimDead(&ProcessAlive);
    return pidField == link_layout::kViewerPid ? link_->FindLinkByViewer(Pid())
                                               : link_->FindLinkByNavigator(Pid());
}

bool LinkProcess::MakeHiddenWindow() {
    if (!hidden_) hidden_ = std::make_unique<MessagePort>(&HiddenWindowProc);
    // A port whose id is 0 was not created; dropping it makes HiddenWindow return 0 and lets a
    // later call try again.
    if (hidden_->Id() == 0) hidden_.reset();
    return hidden_ != nullptr;
}

void LinkProcess::DestroyHiddenWindow() {
    hidden_.reset();
}

int32_t LinkProcess::HiddenWindow() const {
    return hidden_ ? hidden_->Id() : 0;
}
