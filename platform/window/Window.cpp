/*
 * Implements TWindow on top of Qt widgets. Each created window has a numeric handle in a registry,
 * and its widgets carry a property that leads back to it, so both handles and widgets can be
 * mapped back to windows. Create builds the widget through CreateNativeWidget and Adopt, assigns
 * the handle, then runs SetupWindow, which creates the auto-create children. Destroy undoes this
 * in reverse order: children, timers, handle, bridge, hooks, widgets. Sent messages call
 * HandleMessage directly and posted ones are queued through the bridge; both reach the response
 * table first, then the virtual Ev handlers. InUse counts a window and its ancestors as busy while
 * a call is running, and a window's whenUnused action waits until that count is back to zero.
 */
#include "platform/window/Window.h"

#include "platform/window/Application.h"
#include "platform/window/CommandEnabler.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/Cursor.h"
#include "platform/window/DropInfo.h"
#include "platform/window/FrameWindow.h"
#include "platform/window/Scroller.h"
#include "platform/window/detail/KeyboardRouter.h"
#include "platform/window/detail/PaintSurface.h"
#include "platform/window/detail/WindowBridge.h"
#include "platform/window/detail/WindowImpl.h"
#include "platform/window/detail/WindowScrollBars.h"

#include <QApplication>
#include <QCursor>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace {
// Built on first use; Create adds an entry and Destroy removes it.
std::unordered_map<HWND, TWindow*>& handles() {
    static std::unordered_map<HWND, TWindow*> map;
    return map;
}
// Handles count up from 1 and are not handed out twice here; 0 means not created, which is what
// IsCreated tests.
HWND g_nextHandle = 1;

// Any shape without a case here falls back to Qt's arrow cursor.
Qt::CursorShape shapeOf(TCursor::TShape s) {
    switch (s) {
    case TCursor::Wait:
        return Qt::WaitCursor;
    case TCursor::IBeam:
        return Qt::IBeamCursor;
    case TCursor::Cross:
        return Qt::CrossCursor;
    case TCursor::Help:
        return Qt::WhatsThisCursor;
    case TCursor::NoDrop:
        return Qt::ForbiddenCursor;
    case TCursor::DragMove:
        return Qt::DragMoveCursor;
    case TCursor::DragCopy:
        return Qt::DragCopyCursor;
    case TCursor::SizeNS:
        return Qt::SizeVerCursor;
    case TCursor::SizeWE:
        return Qt::SizeHorCursor;
    case TCursor::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case TCursor::SizeNESW:
        return Qt::SizeBDiagCursor;
    case TCursor::Hand:
        return Qt::PointingHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}
// Calls fn each time the watched object gets an event of one type. As a child of owner it dies
// with owner, and it also deletes itself when the watched object is destroyed.
class EventHook : public QObject {
public:
    EventHook(QObject* owner, QObject* object, QEvent::Type type, std::function<void()> fn)
        : QObject(owner), type_(type), fn_(std::move(fn)) {
        // Either end finishes the hook.
        QObject::connect(object, &QObject::destroyed, this, &QObject::deleteLater);
        object->installEventFilter(this);
    }
    // Returns false so the event still reaches the object; the hook only watches.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == type_) fn_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> fn_;
};
} // namespace

namespace window_detail {
// The hook hangs on the window's hooks object, which Destroy replaces, so hooks set up before a
// Destroy stop firing after it.
void OnEvent(TWindow& owner, QObject* object, QEvent::Type type, std::function<void()> fn) {
    new EventHook(owner.GetImpl().hooks.get(), object, type, std::move(fn));
}
// Null until the parent is created, which gives a top-level widget; otherwise the widget goes into
// the parent's child container.
QWidget* ParentWidget(const TWindow* w) {
    auto* p = w->GetParent();
    return p && p->IsCreated() ? p->GetImpl().ChildContainer() : nullptr;
}
QWidget* WidgetOf(const TWindow* w) {
    return w->GetImpl().widget;
}
// Walks up through Qt parents to the first widget tagged with a window, so an inner part of a
// composite control maps to the control's window; a null widget gives null.
TWindow* WindowOf(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        auto v = w->property("korvalin.window");
        if (v.isValid()) return static_cast<TWindow*>(v.value<void*>());
    }
    return nullptr;
}
// While this window's CanClose is running, a nested ask for the same window answers false instead
// of asking again; the rollback clears the flag on every exit.
bool AskClose(TWindow& w) {
    auto& impl = w.GetImpl();
    if (impl.closing) return false;
    const QScopedValueRollback closing(impl.closing, true);
    return w.CanClose();
}

// Each window and each of its ancestors is counted once per path, so shared ancestors are counted
// several times, and each increment is undone exactly once in the destructor.
InUse::InUse(const std::vector<TWindow*>& windows) {
    for (TWindow* w : windows)
        for (TWindow* at = w; at; at = at->GetParent()) {
            auto& use = at->GetImpl().use;
            ++use->count;
            held_.push_back(use);
        }
}
// A record whose count reaches zero runs its whenUnused action only if it still names a window.
// The action is moved out and cleared before the call, so a nested InUse cannot run it a second
// time.
InUse::~InUse() {
    for (auto& use : held_) {
        if (--use->count > 0 || !use->window || !use->whenUnused) continue;
        auto fn = std::move(use->whenUnused);
        use->whenUnused = nullptr;
        fn();
    }
}
} // namespace window_detail

using window_detail::Qs;

// Tags both widgets so WindowOf finds this window, and routes their events through the bridge. It
// applies geometry stored before Create: a size only when W and H are both positive, a place only
// when neither coordinate is CW_USEDEFAULT. Without an inner widget, the outer one is also the
// client.
void TWindow::Impl::Adopt(QWidget* outer, QWidget* inner) {
    widget = outer;
    client = inner ? inner : outer;
    outer->setProperty("korvalin.window", QVariant::fromValue<void*>(self));
    client->setProperty("korvalin.window", QVariant::fromValue<void*>(self));
    outer->installEventFilter(bridge);
    // When there is only one widget, the filter goes on it once.
    if (client != widget) client->installEventFilter(bridge);
    if (attr.W > 0 && attr.H > 0) outer->resize(attr.W, attr.H);
    if (attr.X != CW_USEDEFAULT && attr.Y != CW_USEDEFAULT) outer->move(attr.X, attr.Y);
    ApplyTabStop();
}

// A tabStop below 0 means it was never set, and the widget's own focus policy stands. True adds
// StrongFocus (Tab and click); false removes only the Tab bit, so click focus stays.
void TWindow::Impl::ApplyTabStop() {
    if (!client || tabStop < 0) return;
    const auto policy = client->focusPolicy();
    if (tabStop)
        client->setFocusPolicy(Qt::FocusPolicy(policy | Qt::StrongFocus));
    else
        client->setFocusPolicy(Qt::FocusPolicy(policy & ~Qt::TabFocus));
}

// Joins the parent's child list at once; from then on the parent owns it and deletes it in its own
// destructor.
TWindow::TWindow(TWindow* parent, std::string_view title) : impl_(std::make_unique<Impl>()) {
    impl_->self = this;
    impl_->use->window = this;
    impl_->parent = parent;
    impl_->title = title;
    if (parent) parent->impl_->children.push_back(this);
}

TWindow::~TWindow() {
    impl_->use->window = nullptr;
    impl_->use->whenUnused = nullptr;
    // The derived parts are already gone at this point, so Destroy reaches only the base
    // CleanupWindow.
    Destroy();
    // Children are owned by their parent window.
    auto children = std::move(impl_->children);
    for (auto* c : children) {
        // The parent link is cleared first, so the child's destructor does not search this list,
        // which has already been moved out.
        c->impl_->parent = nullptr;
        delete c;
    }
    // Leaves the parent's list so the parent does not delete it a second time.
    if (impl_->parent) {
        auto& sib = impl_->parent->impl_->children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
}

bool TWindow::Create() {
    if (IsCreated()) return true;
    window_detail::EnsureKeyboardRouter();
    // The bridge has to exist before the widget because Adopt installs it as the event filter. If
    // no widget results, the bridge is dropped and no handle is assigned.
    impl_->bridge = new WindowBridge(this);
    CreateNativeWidget();
    if (!impl_->widget) {
        delete impl_->bridge;
        impl_->bridge = nullptr;
        return false;
    }
    impl_->handle = g_nextHandle++;
    handles()[impl_->handle] = this;
    // Drop acceptance and scroll bars set before Create are applied now.
    impl_->widget->setAcceptDrops(impl_->acceptDrops);
    if (impl_->scrollBars[SB_HORZ].shown || impl_->scrollBars[SB_VERT].shown)
        window_detail::ScrollBarsOf(this)->Sync();
    // Runs with the handle already set, so children find their parent created and get its
    // container as their Qt parent.
    SetupWindow();
    // Children show once made, as WS_VISIBLE children do: also those made
    // after their parent is on screen. A top-level window waits for
    // ShowWindow unless its style says visible.
    auto* w = impl_->widget.data();
    if (w && (!w->isWindow() || (impl_->attr.Style & WS_VISIBLE))) w->show();
    return true;
}

void TWindow::CreateNativeWidget() {
    // The default widget is a plain paint surface, placed in the parent's container or made
    // top-level.
    auto* w = new PaintSurface(window_detail::ParentWidget(this), this);
    if (!impl_->title.empty()) w->setWindowTitle(Qs(impl_->title));
    impl_->Adopt(w);
}

void TWindow::SetupWindow() {
    // The copy keeps the loop valid while the list changes; the checks skip children that moved
    // away, that are not auto-create, or that are already made.
    for (auto* c : std::vector<TWindow*>(impl_->children)) {
        // A child's set-up may take over a later sibling (SetParent).
        if (c->GetParent() != this || !c->impl_->autoCreate || c->IsCreated()) continue;
        c->Create();
    }
}

HWND TWindow::GetHandle() const {
    return impl_->handle;
}

// An unknown handle, 0 included, gives null.
TWindow* TWindow::FromHandle(HWND handle) {
    auto it = handles().find(handle);
    return it == handles().end() ? nullptr : it->second;
}

// Asks only the direct children; each child's own CanClose asks its children in turn.
bool TWindow::CanClose() {
    return AskToClose(impl_->children);
}

bool AskToClose(const std::vector<TWindow*>& windows, TWindow** refused) {
    // A copy: a question's loop may change the list it came from.
    const std::vector<TWindow*> list = windows;
    // Keeps every listed window and its ancestors busy until the last answer, so no whenUnused
    // action runs in between.
    const window_detail::InUse inUse(list);
    // A window destroyed by an earlier question is no longer created, so it is skipped and not
    // taken as a refusal. A window that is already being asked does count as a refusal.
    for (auto* w : list)
        if (w->IsCreated() && !window_detail::AskClose(*w)) {
            if (refused) *refused = w;
            return false;
        }
    return true;
}

void TWindow::CloseWindow(int retValue) {
    // The window stays busy through the question and the destruction.
    window_detail::InUse inUse(*this);
    if (window_detail::AskClose(*this)) Destroy(retValue);
}

void TWindow::Destroy(int) {
    // The destroying flag turns a nested Destroy, for example one from CleanupWindow, into a
    // no-op; NotifyParent also reads it.
    if (!IsCreated() || impl_->destroying) return;
    impl_->destroying = true;
    window_detail::DropKeyFilters(this);
    // Runs before the children go, while the handle and the widgets are still valid.
    CleanupWindow();
    // A child's clean-up may add or drop siblings.
    for (auto* c : std::vector<TWindow*>(impl_->children))
        if (std::find(impl_->children.begin(), impl_->children.end(), c) != impl_->children.end())
            c->Destroy();
    // The timers run on the bridge, so they must stop before it is deleted.
    for (auto [id, qtId] : impl_->timers) impl_->bridge->killTimer(qtId);
    impl_->timers.clear();
    handles().erase(impl_->handle);
    impl_->handle = 0;
    impl_->bridge->Detach();
    // Qt deletes the bridge once control is back in the event loop.
    impl_->bridge->deleteLater();
    impl_->bridge = nullptr;
    // Deleting the old hooks object deletes every EventHook made through OnEvent.
    impl_->hooks = std::make_unique<QObject>();
    // Qt deletes the widgets later: until then they must not lead back to
    // this window, which may be gone first.
    for (QWidget* w : {impl_->widget.data(), impl_->client.data()})
        if (w) w->setProperty("korvalin.window", QVariant());
    if (impl_->widget) {
        // Until Qt deletes them, the widgets name no window: a key still on
        // its way to them must not reach this one once it is gone.
        impl_->widget->setProperty("korvalin.window", QVariant());
        if (impl_->client) impl_->client->setProperty("korvalin.window", QVariant());
        impl_->widget->hide();
        impl_->widget->deleteLater();
    }
    // With handle 0 and null widgets IsCreated is false, so a later Create builds everything anew.
    impl_->widget = nullptr;
    impl_->client = nullptr;
    impl_->destroying = false;
    auto* app = TApplication::Current();
    // Destroying the application's main window ends the message loop.
    if (app && static_cast<TWindow*>(app->GetMainWindow()) == this) app->PostQuitMessage(0);
}

TWindow* TWindow::GetParent() const {
    return impl_->parent;
}

// Ownership follows the list, so the new parent's destructor now deletes this window. A widget not
// yet made, or a top-level one, keeps its Qt parent.
void TWindow::SetParent(TWindow* newParent) {
    if (newParent == impl_->parent) return;
    if (auto* old = impl_->parent) {
        auto& sib = old->impl_->children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    impl_->parent = newParent;
    if (newParent) newParent->impl_->children.push_back(this);
    auto* w = impl_->widget.data();
    if (!w || w->isWindow()) return;
    const bool visible = !w->isHidden();
    // Passing the old window flags keeps the widget's kind. Qt's setParent hides the widget, so it
    // is shown again below.
    w->setParent(window_detail::ParentWidget(this), w->windowFlags());
    if (visible) w->show();
}

void TWindow::EnableAutoCreate(bool enable) {
    impl_->autoCreate = enable;
}
bool TWindow::IsAutoCreate() const {
    return impl_->autoCreate;
}
const std::vector<TWindow*>& TWindow::Children() const {
    return impl_->children;
}
// Searches the direct children only and returns the first match, or null.
TWindow* TWindow::ChildWithId(int id) const {
    for (auto* c : impl_->children)
        if (c->GetId() == id) return c;
    return nullptr;
}
TWindow::TAttr& TWindow::Attr() {
    return impl_->attr;
}
const TWindow::TAttr& TWindow::Attr() const {
    return impl_->attr;
}

// The title is also kept in impl, so a caption set before Create is used when the widget is made.
void TWindow::SetCaption(std::string_view text) {
    impl_->title = text;
    if (impl_->widget) impl_->widget->setWindowTitle(Qs(text));
}
std::string TWindow::GetCaption() const {
    return impl_->title;
}

// Does nothing before Create. Commands not listed, such as SW_SHOW, plainly show the widget.
void TWindow::ShowWindow(int cmd) {
    auto* w = impl_->widget.data();
    if (!w) return;
    switch (cmd) {
    case SW_HIDE:
        w->hide();
        break;
    case SW_SHOWMAXIMIZED:
        w->showMaximized();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        w->showMinimized();
        break;
    case SW_SHOWMINNOACTIVE:
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        w->showMinimized();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        w->showNormal();
        break;
    default:
        w->show();
        break;
    }
    // A window shown by another program's request finds its buttons up to date.
    if (cmd != SW_HIDE) window_detail::RequestIdleUpdate();
}
bool TWindow::IsWindowVisible() const {
    return impl_->widget && impl_->widget->isVisible();
}
bool TWindow::IsIconic() const {
    // Only a top-level widget can be minimised, so a child always reports false.
    return impl_->widget && impl_->widget->isWindow() && impl_->widget->isMinimized();
}
void TWindow::EnableWindow(bool enable) {
    if (impl_->widget) impl_->widget->setEnabled(enable);
}
bool TWindow::IsWindowEnabled() const {
    return impl_->widget && impl_->widget->isEnabled();
}
void TWindow::SetFocus() {
    if (impl_->client) impl_->client->setFocus();
}
bool TWindow::HasFocus() const {
    return impl_->client && impl_->client->hasFocus();
}

void TWindow::SetTabStop(bool tabStop) {
    impl_->tabStop = tabStop ? 1 : 0;
    impl_->ApplyTabStop();
}

bool TWindow::IsTabStop() const {
    // An explicit SetTabStop wins; otherwise the widget's Tab bit decides.
    if (impl_->tabStop >= 0) return impl_->tabStop == 1;
    return impl_->client && (impl_->client->focusPolicy() & Qt::TabFocus);
}

// The client size minus the space the window's own bar widgets take: a 200×100 client with
// RightSpace 16 gives {0, 0, 184, 100}.
TRect TWindow::GetClientRect() const {
    if (!impl_->client) return {};
    const auto* bars = impl_->scrollWidgets.data();
    return {0, 0, impl_->client->width() - (bars ? bars->RightSpace() : 0),
            impl_->client->height() - (bars ? bars->BottomSpace() : 0)};
}
TRect TWindow::GetWindowRect() const {
    if (!impl_->widget) return {};
    const QPoint p = impl_->widget->mapToGlobal(QPoint(0, 0));
    return {TPoint{p.x(), p.y()}, TSize{impl_->widget->width(), impl_->widget->height()}};
}
// Stored in attr as well, so the same place and size also apply at a later Create through Adopt.
void TWindow::MoveWindow(const TRect& r, bool) {
    impl_->attr.X = r.left;
    impl_->attr.Y = r.top;
    impl_->attr.W = r.Width();
    impl_->attr.H = r.Height();
    if (impl_->widget) impl_->widget->setGeometry(r.left, r.top, r.Width(), r.Height());
}
// Before Create, points pass through unchanged.
TPoint TWindow::ClientToScreen(TPoint p) const {
    if (!impl_->client) return p;
    const QPoint q = impl_->client->mapToGlobal(QPoint(p.x, p.y));
    return {q.x(), q.y()};
}
TPoint TWindow::ScreenToClient(TPoint p) const {
    if (!impl_->client) return p;
    const QPoint q = impl_->client->mapFromGlobal(QPoint(p.x, p.y));
    return {q.x(), q.y()};
}
// Qt's update only schedules a paint and merges repeated calls; repaint in UpdateWindow paints at
// once.
void TWindow::Invalidate(bool) {
    if (impl_->client) impl_->client->update();
}
void TWindow::InvalidateRect(const TRect& r, bool) {
    if (impl_->client) impl_->client->update(r.left, r.top, r.Width(), r.Height());
}
// The scrolled rectangle is the client rect, which already excludes the bars.
void TWindow::ScrollWindow(int dx, int dy) {
    const TRect r = GetClientRect();
    // Within the client area only: children and the window's bars stay put.
    if (impl_->client) impl_->client->scroll(dx, dy, QRect(0, 0, r.Width(), r.Height()));
}
void TWindow::UpdateWindow() {
    if (impl_->client) impl_->client->repaint();
}

// Runs synchronously on the caller's stack, with the window busy for as long as the handlers run.
TResult TWindow::SendMessage(uint32_t msg, WPARAM wParam, LPARAM lParam) {
    window_detail::InUse inUse(*this);
    return HandleMessage(msg, wParam, lParam);
}

// Returns false before Create and after Destroy, when there is no bridge; otherwise the message
// goes on the queue with the current handle.
bool TWindow::PostMessage(uint32_t msg, WPARAM wParam, LPARAM lParam) {
    if (!impl_->bridge) return false;
    impl_->bridge->Post(MSG{impl_->handle, msg, wParam, lParam, {}});
    return true;
}

TResponseTable& TWindow::Responses() {
    return impl_->responses;
}

void TWindow::DefaultProcessing() {
    impl_->defaultProcessing = true;
}

namespace {
// lParam packs two signed 16-bit coordinates, x low and y high; the casts keep negative values, so
// 0xFFFF0005 gives (5, -1).
TPoint pointOf(LPARAM lp) {
    return {int16_t(LOWORD(uint32_t(lp))), int16_t(HIWORD(uint32_t(lp)))};
}
} // namespace

// A response-table entry replaces the built-in decoding completely. Any message without a case
// asks for default processing and returns 0.
TResult TWindow::HandleMessage(uint32_t msg, WPARAM wp, LPARAM lp) {
    if (auto* h = impl_->responses.FindMessage(msg)) return (*h)(wp, lp);
    switch (msg) {
    case WM_COMMAND:
        // Id in the low word, notify code in the high word, control handle in lParam. The result
        // is 1 when handled, which is what NotifyParent tests.
        return EvCommand(LOWORD(wp), HWND(lp), HIWORD(wp)) ? 1 : 0;
    case WM_CLOSE:
        EvClose();
        return 0;
    case WM_TIMER:
        EvTimer(wp);
        return 0;
    case WM_SIZE:
        // Width and height are unsigned here, unlike the signed coordinates that pointOf reads.
        EvSize(wp, {LOWORD(uint32_t(lp)), HIWORD(uint32_t(lp))});
        return 0;
    case WM_MOVE:
        EvMove(pointOf(lp));
        return 0;
    case WM_CANCELMODE:
        EvCancelMode();
        return 0;
    case WM_KILLFOCUS:
        EvKillFocus(HWND(wp));
        return 0;
    case WM_KEYDOWN:
        EvKeyDown(wp, LOWORD(uint32_t(lp)), HIWORD(uint32_t(lp)));
        return 0;
    case WM_KEYUP:
        EvKeyUp(wp, LOWORD(uint32_t(lp)), HIWORD(uint32_t(lp)));
        return 0;
    case WM_LBUTTONDOWN:
        EvLButtonDown(wp, pointOf(lp));
        return 0;
    case WM_LBUTTONUP:
        EvLButtonUp(wp, pointOf(lp));
        return 0;
    case WM_LBUTTONDBLCLK:
        EvLButtonDblClk(wp, pointOf(lp));
        return 0;
    case WM_RBUTTONDOWN:
        EvRButtonDown(wp, pointOf(lp));
        return 0;
    case WM_RBUTTONUP:
        EvRButtonUp(wp, pointOf(lp));
        return 0;
    case WM_MOUSEWHEEL:
        // Modifier keys in the low word, the signed wheel delta in the high word.
        EvMouseWheel(LOWORD(uint32_t(wp)), int16_t(HIWORD(uint32_t(wp))), pointOf(lp));
        return 0;
    case WM_HSCROLL:
        EvHScroll(LOWORD(uint32_t(wp)), HIWORD(uint32_t(wp)), HWND(lp));
        return 0;
    case WM_VSCROLL:
        EvVScroll(LOWORD(uint32_t(wp)), HIWORD(uint32_t(wp)), HWND(lp));
        return 0;
    case WM_MOUSEMOVE:
        EvMouseMove(wp, pointOf(lp));
        return 0;
    default:
        DefaultProcessing();
        return 0;
    }
}

// A control's notification is looked up by id and code. Only code 0 falls back to the id's command
// handler; any other unmatched code returns false. Without a control, only the command table is
// searched.
bool TWindow::EvCommand(int id, HWND control, int notifyCode) {
    if (control != 0) {
        if (auto* h = impl_->responses.FindNotify(id, notifyCode)) {
            (*h)();
            return true;
        }
        // A button's click (code 0) is the command of its id.
        if (notifyCode != 0) return false;
    }
    if (auto* h = impl_->responses.FindCommand(id)) {
        (*h)();
        return true;
    }
    return false;
}

// An explicit enabler is marked handled before it runs, so it may leave the command disabled. A
// command with a handler but no enabler is enabled without MarkHandled being called here.
void TWindow::EvCommandEnable(TCommandEnabler& ce) {
    if (auto* h = impl_->responses.FindEnabler(ce.GetId())) {
        ce.MarkHandled();
        (*h)(ce);
    } else if (impl_->responses.FindCommand(ce.GetId())) {
        ce.Enable(true);
    }
}

// Packs the id low and the code high, with this window's handle as lParam, which is the layout
// EvCommand decodes.
bool TWindow::NotifyParent(int code) {
    // A parent being torn down hears nothing more: its derived part may be
    // gone already when its base destroys the children.
    return impl_->parent && !impl_->parent->impl_->destroying &&
           impl_->parent->SendMessage(WM_COMMAND, MAKEWPARAM(uint16_t(GetId()), uint16_t(code)),
                                      LPARAM(GetHandle())) != 0;
}

// Reusing an id restarts that timer. Qt's startTimer returns 0 on failure, and then nothing is
// recorded.
bool TWindow::SetTimer(uint32_t id, uint32_t ms) {
    if (!impl_->bridge) return false;
    KillTimer(id);
    const int qtId = impl_->bridge->startTimer(int(ms));
    if (qtId == 0) return false;
    impl_->timers[id] = qtId;
    return true;
}

// An unknown id returns false. After Destroy the map is empty, so the missing bridge is never
// reached.
bool TWindow::KillTimer(uint32_t id) {
    auto it = impl_->timers.find(id);
    if (it == impl_->timers.end()) return false;
    impl_->bridge->killTimer(it->second);
    impl_->timers.erase(it);
    return true;
}

// Qt then sends every mouse event to the client until it is released.
void TWindow::SetCapture() {
    if (impl_->client) impl_->client->grabMouse();
}
void TWindow::ReleaseCapture() {
    if (impl_->client) impl_->client->releaseMouse();
}
bool TWindow::HasCapture() const {
    return impl_->client && QWidget::mouseGrabber() == impl_->client;
}
// Null goes back to the cursor inherited from the parent widget.
void TWindow::SetCursor(const TCursor* cursor) {
    if (!impl_->client) return;
    if (cursor)
        impl_->client->setCursor(QCursor(shapeOf(cursor->Shape())));
    else
        impl_->client->unsetCursor();
}
// Remembered so that Create applies it to a widget made later.
void TWindow::DragAcceptFiles(bool accept) {
    impl_->acceptDrops = accept;
    if (impl_->widget) impl_->widget->setAcceptDrops(accept);
}

// Deletes any previous scroller; null removes it.
TScroller* TWindow::SetScroller(std::unique_ptr<TScroller> scroller) {
    impl_->scroller = std::move(scroller);
    return impl_->scroller.get();
}
TScroller* TWindow::GetScroller() const {
    return impl_->scroller.get();
}

// Only the window's own bars (control 0) drive the scroller; scroll-bar controls get default
// processing.
void TWindow::EvHScroll(uint32_t code, int thumbPos, HWND control) {
    if (control == 0 && impl_->scroller)
        impl_->scroller->HScroll(code, thumbPos);
    else
        DefaultProcessing();
}
void TWindow::EvVScroll(uint32_t code, int thumbPos, HWND control) {
    if (control == 0 && impl_->scroller)
        impl_->scroller->VScroll(code, thumbPos);
    else
        DefaultProcessing();
}

void TWindow::EvMouseWheel(uint32_t, int zDelta, TPoint) {
    if (!impl_->scroller || zDelta == 0) return DefaultProcessing();
    // Three lines per notch, as the desktop's default; through the scroll
    // messages, so windows with their own scrolling get them too.
    const int lines = std::max(1, std::abs(zDelta) * 3 / 120);
    const uint32_t code = zDelta > 0 ? SB_LINEUP : SB_LINEDOWN;
    // Stops early if a scroll step destroyed the window.
    for (int i = 0; i < lines && IsCreated(); ++i) SendMessage(WM_VSCROLL, code, 0);
}

namespace {
// One bar, or both for SB_BOTH.
template <class Fn>
void forBars(TWindow::Impl& impl, int bar, Fn fn) {
    for (int b : {SB_HORZ, SB_VERT})
        if (bar == b || bar == SB_BOTH) fn(impl.scrollBars[b]);
    // Bar widgets are synced only when they exist or a bar is shown; until then the state stays in
    // impl.
    if (impl.scrollWidgets || impl.scrollBars[SB_HORZ].shown || impl.scrollBars[SB_VERT].shown)
        if (auto* bars = window_detail::ScrollBarsOf(impl.self)) bars->Sync();
}
} // namespace

void TWindow::ShowScrollBar(int bar, bool show) {
    forBars(*impl_, bar, [&](auto& s) { s.shown = show; });
}
// A max below min collapses to an empty range, so (10, 5) becomes 10..10, and the position is
// clamped into the new range.
void TWindow::SetScrollRange(int bar, int minPos, int maxPos) {
    forBars(*impl_, bar, [&](auto& s) {
        s.min = minPos;
        s.max = std::max(minPos, maxPos);
        s.pos = std::clamp(s.pos, s.min, s.max);
    });
}
// Any bar other than SB_VERT, SB_BOTH included, reads the horizontal one.
void TWindow::GetScrollRange(int bar, int& minPos, int& maxPos) const {
    const auto& s = impl_->scrollBars[bar == SB_VERT ? SB_VERT : SB_HORZ];
    minPos = s.min;
    maxPos = s.max;
}
void TWindow::SetScrollPos(int bar, int pos) {
    forBars(*impl_, bar, [&](auto& s) { s.pos = std::clamp(pos, s.min, s.max); });
}
int TWindow::GetScrollPos(int bar) const {
    return impl_->scrollBars[bar == SB_VERT ? SB_VERT : SB_HORZ].pos;
}
// A negative page becomes 0.
void TWindow::SetScrollPage(int bar, int page) {
    forBars(*impl_, bar, [&](auto& s) { s.page = std::max(0, page); });
}

void TWindow::PaintOverControl() {
    AddPaintOverlay(this);
}

// Runs from the event loop after a zero-delay timer. Qt drops the call if the tasks object is
// deleted first; Destroy does not replace that object.
void TWindow::Defer(std::function<void()> fn) {
    QTimer::singleShot(0, impl_->tasks.get(), std::move(fn));
}

void TWindow::EvDropFiles(TDropInfo& drop) {
    if (auto* app = TApplication::Current()) app->EvDropFiles(drop);
}

// Maps the focus widget, which may be an inner part, up to its window; 0 when nothing has focus or
// the widget belongs to no window.
HWND GetFocus() {
    auto* w = window_detail::WindowOf(QApplication::focusWidget());
    return w ? w->GetHandle() : 0;
}

// The screen's full geometry; an empty size when there is no screen.
TSize GetScreenSize() {
    auto* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return {screen->geometry().width(), screen->geometry().height()};
}
