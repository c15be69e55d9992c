/*
 * Keeps the application running under Qt's event loop: each TApplication becomes the current one
 * while it lives, builds and shows its main window in Run, and then enters the loop. Messages
 * reach the program through Deliver, which gives the application the first chance, then the
 * addressed window, and then schedules one idle pass that refreshes the main frame and any modal
 * frame. BeginModal and EndModal keep a stack of modal runs, so only the innermost run ends. Keys
 * marked by SetKeyDown are kept in per-state storage that IsKeyDown reads.
 */
#include "platform/window/Application.h"

#include "platform/base/ApplicationState.h"
#include "platform/window/CommandEnabler.h"
#include "platform/window/FrameWindow.h"
#include "platform/window/ModalLoop.h"
#include "platform/window/ResponseTable.h"
#include "platform/window/detail/WindowImpl.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <optional>
#include <set>
#include <utility>

namespace {
// The newest application; the constructor pushes onto it through previous_ and the destructor
// pops, so applications must be destroyed in reverse order of construction.
TApplication* g_current = nullptr;
// Set from scheduling until the zero timer fires, so any number of delivered messages in between
// cause a single idle pass.
bool g_idlePending = false;
TPoint g_messagePos;
// A quit asked while Run starts the program (before its loop runs, or from a
// message box's loop then) is the one Run returns, right after the start.
TApplication* g_starting = nullptr;
// Only the first exit code asked while g_starting is set is kept; Run clears it both before and
// after the start.
std::optional<int> g_quitAtStart;

struct KeyboardState {
    std::set<uint32_t> down;
};
} // namespace

TApplication::TApplication(std::string_view name, int cmdShow, std::string_view cmdLine)
    : name_(name), cmdLine_(cmdLine), cmdShow_(cmdShow),
      responses_(std::make_unique<TResponseTable>()), previous_(g_current) {
    g_current = this;
}

// The application deletes whatever window SetMainWindow last gave it.
TApplication::~TApplication() {
    delete mainWindow_;
    g_current = previous_;
}

TApplication* TApplication::Current() {
    return g_current;
}

void TApplication::SetMainWindow(TFrameWindow* window) {
    mainWindow_ = window;
}

TResponseTable& TApplication::Responses() {
    return *responses_;
}

bool TApplication::Start() {
    InitMainWindow();
    InitInstance();
    // False when InitMainWindow set no window or its Create failed; Run then returns 1.
    return mainWindow_ && mainWindow_->IsCreated();
}

void TApplication::InitInstance() {
    if (!mainWindow_) return;
    mainWindow_->Create();
    mainWindow_->ShowWindow(cmdShow_);
}

int TApplication::Run() {
    g_starting = this;
    g_quitAtStart.reset();
    const bool started = Start();
    g_starting = nullptr;
    // A quit during the start wins even if the start succeeded: a PostQuitMessage(3) from the main
    // window's Create makes Run return 3 without entering exec.
    if (const auto quit = std::exchange(g_quitAtStart, std::nullopt)) return *quit;
    if (!started) return 1;
    return QApplication::exec();
}

// Posted events are sent before processing so that events they post in turn are handled in the
// same call.
void TApplication::PumpWaitingMessages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Called where no loop runs (a test's body), it stands for the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool TApplication::CanClose() {
    return !mainWindow_ || mainWindow_->CanClose();
}

bool TApplication::EvCommand(int id) {
    if (auto* h = responses_->FindCommand(id)) {
        (*h)();
        return true;
    }
    return false;
}

// A registered enabler decides alone; a command with only a handler is enabled; with neither, ce
// is left unhandled for others on the route.
void TApplication::EvCommandEnable(TCommandEnabler& ce) {
    if (auto* h = responses_->FindEnabler(ce.GetId())) {
        ce.MarkHandled();
        (*h)(ce);
    } else if (responses_->FindCommand(ce.GetId())) {
        ce.Enable(true);
    }
}

void TApplication::PostQuitMessage(int exitCode) {
    if (g_starting == this && !g_quitAtStart) g_quitAtStart = exitCode;
    // Without a running loop there is none to end; Qt would end every loop
    // started later at once instead (a file dialog's, a message box's).
    if (QThread::currentThread()->loopLevel() == 0) return;
    QCoreApplication::exit(exitCode);
}

int TApplication::BeginModal(TWindow* window) {
    // Each run lives on the heap, so the reference stays valid while a nested BeginModal inside
    // Run grows the vector.
    modalRuns_.push_back(std::make_unique<TModalRun>());
    TModalRun& run = *modalRuns_.back();
    ModalLoops().Run(window, run);
    const int result = run.result;
    modalRuns_.pop_back();
    return result;
}

void TApplication::EndModal(int result) {
    // EndModal with no modal run does nothing; otherwise it ends only the innermost run and wakes
    // its loop if it set wake.
    if (modalRuns_.empty()) return;
    TModalRun& run = *modalRuns_.back();
    run.ended = true;
    run.result = result;
    if (run.wake) run.wake();
}

bool IsKeyDown(uint32_t vk) {
    auto& k = ApplicationState::Current().Get<KeyboardState>();
    // Keys in the set count first; only Shift and Control also fall back to the live keyboard
    // state.
    if (k.down.count(vk)) return true;
    const auto mods = QGuiApplication::queryKeyboardModifiers();
    return (vk == VK_SHIFT && (mods & Qt::ShiftModifier)) ||
           (vk == VK_CONTROL && (mods & Qt::ControlModifier));
}

void SetKeyDown(uint32_t vk, bool down) {
    auto& k = ApplicationState::Current().Get<KeyboardState>();
    if (down)
        k.down.insert(vk);
    else
        k.down.erase(vk);
}

namespace window_detail {

bool Deliver(MSG& msg) {
    if (msg.message >= WM_MOUSEMOVE && msg.message <= WM_RBUTTONUP) g_messagePos = msg.pt;
    auto* app = TApplication::Current();
    // A message the application consumes reaches no window and asks for no idle pass.
    if (app && app->ProcessAppMsg(msg)) return true;
    auto* w = TWindow::FromHandle(msg.hwnd);
    // A handle with no TWindow is reported undelivered.
    if (!w) return false;
    {
        InUse inUse(*w);
        w->HandleMessage(msg.message, msg.wParam, msg.lParam);
    }
    RequestIdleUpdate();
    return true;
}

void RequestIdleUpdate() {
    if (g_idlePending) return;
    g_idlePending = true;
    // A zero timer runs the idle pass after the events now queued.
    QTimer::singleShot(0, [] {
        g_idlePending = false;
        auto* app = TApplication::Current();
        TFrameWindow* main = app ? app->GetMainWindow() : nullptr;
        if (main && main->IsCreated()) main->IdleAction();
        // A frame that runs modally (a print preview) keeps its buttons up to date too.
        auto* modal = dynamic_cast<TFrameWindow*>(WindowOf(QApplication::activeModalWidget()));
        if (modal && modal != main && modal->IsCreated()) modal->IdleAction();
    });
}

} // namespace window_detail

TPoint GetMessagePos() {
    return g_messagePos;
}

// Unlike IsKeyDown, this reads only the modifier state Qt tracks from events, ignores the
// SetKeyDown set, and knows Shift, Control and Alt; a key that is down gives -128, which has the
// high bit set.
int16_t GetKeyState(uint32_t vk) {
    const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
    const bool unten = (vk == VK_SHIFT && (m & Qt::ShiftModifier)) ||
                       (vk == VK_CONTROL && (m & Qt::ControlModifier)) ||
                       (vk == VK_MENU && (m & Qt::AltModifier));
    return unten ? int16_t(-128) : int16_t(0);
}
