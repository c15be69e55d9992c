/*
 * User input simulated on TWindow objects through Qt: clicks, double clicks, drags, wheel turns,
 * keys and typed text, clicks on scroll-bar arrows and header borders, plus readers of cursor,
 * scroll position and paint count. Mouse positions are in the coordinates of the window's client
 * widget, or of its outer widget when it has none; keys go to the focused widget inside the
 * window. Virtual-key codes and MK_ modifier flags are turned into Qt keys and modifiers. Many
 * helpers only send or queue events, so a test calls ProcessEvents to let their effects happen.
 */
#include "testsupport/UserInput.h"

#include "testsupport/MenuInput.h"

#include "platform/window/Messages.h"
#include "platform/window/detail/WindowBridge.h"
#include "platform/window/detail/WindowImpl.h"
#include "platform/window/detail/WindowScrollBars.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <utility>

namespace testsupport {
namespace {

// Only Shift, Control and Alt are carried; other flags are dropped.
Qt::KeyboardModifiers modifiersOf(uint32_t modKeys) {
    Qt::KeyboardModifiers m;
    if (modKeys & MK_SHIFT) m |= Qt::ShiftModifier;
    if (modKeys & MK_CONTROL) m |= Qt::ControlModifier;
    if (modKeys & MK_ALT) m |= Qt::AltModifier;
    return m;
}

// Every mouse helper aims at this widget, so its positions are client coordinates.
QWidget* clientOf(TWindow& w) {
    auto& impl = w.GetImpl();
    return impl.client ? impl.client.data() : impl.widget.data();
}

// The widget that has the focus inside the window, else the window's own.
QWidget* keyTarget(TWindow& w) {
    // A focus widget in another window is ignored and the key goes to this window's outer widget.
    QWidget* outer = w.GetImpl().widget;
    QWidget* focus = QApplication::focusWidget();
    return focus && outer && (focus == outer || outer->isAncestorOf(focus)) ? focus : outer;
}

// A list scrolls itself: its bars are those of its widget, not bars added to a window.
QScrollBar* barOf(TWindow& w, int bar) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w.GetImpl().widget.data()))
        return bar == SB_VERT ? area->verticalScrollBar() : area->horizontalScrollBar();
    auto* bars = window_detail::ScrollBarsOf(&w);
    return bars ? bars->Bar(bar) : nullptr;
}

} // namespace

// Returns 0 for a code nothing maps to. For example, VK_F1 + 3 gives Qt::Key_F4.
int QtKeyOf(uint32_t vk) {
    if (vk == VK_RETURN) return Qt::Key_Return;
    // Before the printable range, where 0x70.. are letters' lower case.
    if (vk >= VK_F1 && vk < VK_F1 + 24) return Qt::Key_F1 + int(vk - VK_F1);
    // A linear search through VirtualKeyOf: the first key that maps back to the code wins,
    // printable characters before Qt's special keys.
    for (int key = 0x20; key <= 0x7e; ++key)
        if (VirtualKeyOf(key) == vk) return key;
    for (int key = Qt::Key_Escape; key <= Qt::Key_F24; ++key)
        if (VirtualKeyOf(key) == vk) return key;
    return 0;
}

void LeftClick(TWindow& w, TPoint p, uint32_t modKeys) {
    QTest::mouseClick(clientOf(w), Qt::LeftButton, modifiersOf(modKeys), QPoint(p.x, p.y));
}

// A client of 200 by 100 is clicked at (100, 50).
void LeftClickCentre(TWindow& w) {
    const TRect r = w.GetClientRect();
    LeftClick(w, {r.Width() / 2, r.Height() / 2});
}

void LeftClickCentre(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void RightClick(TWindow& w, TPoint p) {
    QTest::mouseClick(clientOf(w), Qt::RightButton, {}, QPoint(p.x, p.y));
}

void DoubleClick(TWindow& w, TPoint p) {
    // As the mouse gives it: the first click arrives as a press and a
    // release, then Qt itself makes the double click of the second press.
    QWidget* target = clientOf(w);
    const QPoint local(p.x, p.y);
    QWindow* top = target->window()->windowHandle();
    // A visible window gets the click through its QWindow, with the point mapped from the client
    // to the top-level window.
    if (top && target->isVisible()) {
        QTest::mouseDClick(top, Qt::LeftButton, {}, top->mapFromGlobal(target->mapToGlobal(local)));
        return;
    }
    // A window not on screen gets the same four events directly.
    const QPoint global = target->mapToGlobal(local);
    for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                        std::pair{QEvent::MouseButtonRelease, Qt::NoButton},
                                        std::pair{QEvent::MouseButtonDblClick, Qt::LeftButton},
                                        std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
        // The release carries no pressed buttons, the press and double click the left one.
        QMouseEvent e(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
}

void Drag(TWindow& w, TPoint from, TPoint to, uint32_t modKeys) {
    // QTest's mouse moves carry no buttons: the events are made here.
    QWidget* target = clientOf(w);
    auto send = [&](QEvent::Type type, TPoint p, Qt::MouseButtons buttons) {
        const QPoint local(p.x, p.y);
        QMouseEvent e(type, local, target->mapToGlobal(local), Qt::LeftButton, buttons,
                      modifiersOf(modKeys));
        QApplication::sendEvent(target, &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    // Six moves with the button held. From (0, 0) to (60, 30) they reach (10, 5), (20, 10) and so
    // on to (60, 30); the last always lands on the target.
    constexpr int steps = 6;
    for (int i = 1; i <= steps; ++i)
        send(QEvent::MouseMove,
             {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps},
             Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void MoveMouse(TWindow& w, TPoint p) {
    // A move with no button pressed, as a hovering mouse sends it.
    QMouseEvent e(QEvent::MouseMove, QPoint(p.x, p.y), clientOf(w)->mapToGlobal(QPoint(p.x, p.y)),
                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(clientOf(w), &e);
}

bool ShowsHandCursor(TWindow& w) {
    return clientOf(w)->cursor().shape() == Qt::PointingHandCursor;
}

void PressKey(TWindow& w, uint32_t vk, uint32_t modKeys) {
    // QtKeyOf gives the Qt key for the virtual-key code.
    QTest::keyClick(keyTarget(w), Qt::Key(QtKeyOf(vk)), modifiersOf(modKeys));
}

void TypeText(TWindow& w, const char* text) {
    TypeText(keyTarget(w), text);
}

void TypeText(QWidget* target, const char* text) {
    for (const QChar c : QString::fromUtf8(text)) {
        // ASCII goes as a plain key click of that character.
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
            continue;
        }
        // Umlauts and ß as a German keyboard sends them: the key of the
        // capital letter (Qt's Latin-1 key codes), the character as its text.
        const auto key = Qt::Key(c.toUpper().unicode());
        const auto mods = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Press, target, key, QString(c), mods);
        QTest::sendKeyEvent(QTest::Release, target, key, QString(c), mods);
    }
}

void DragTo(TWindow& w, TPoint from, TWindow& over, TPoint to, uint32_t modKeys) {
    QWidget* source = clientOf(w);
    const QPoint start(from.x, from.y);
    // The source has the mouse until the button is released.
    const QPoint end = source->mapFromGlobal(clientOf(over)->mapToGlobal(QPoint(to.x, to.y)));
    const auto mods = modifiersOf(modKeys);
    QTest::mousePress(source, Qt::LeftButton, mods, start);
    // The first move goes one pixel beyond the start-drag distance straight down, so Qt sees a
    // drag begin; then the midpoint, then the end.
    const QPoint los = start + QPoint(0, QApplication::startDragDistance() + 1);
    for (const QPoint& p : {los, (los + end) / 2, end})
        QTest::mouseEvent(QTest::MouseMove, source, Qt::NoButton, mods, p);
    QTest::mouseRelease(source, Qt::LeftButton, mods, end);
}

void DragColumnBorder(TWindow& w, int column, int dx) {
    auto* header = w.GetImpl().widget ? w.GetImpl().widget->findChild<QHeaderView*>() : nullptr;
    if (!header) return;
    // The last pixel of the section: a section at 0 with width 100 gives x = 99.
    const int border = header->sectionViewportPosition(column) + header->sectionSize(column) - 1;
    const int y = header->height() / 2;
    auto* target = header->viewport();
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(border, y));
    // Two moves, half the distance and then all of it, before the release at border + dx.
    QTest::mouseMove(target, QPoint(border + dx / 2, y));
    QTest::mouseMove(target, QPoint(border + dx, y));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(border + dx, y));
}

std::function<void()> FocusInSender(TWindow& w) {
    // A QPointer, so the returned function does nothing once the widget is deleted.
    QPointer<QWidget> widget = w.GetImpl().widget.data();
    return [widget] {
        if (!widget) return;
        QFocusEvent e(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(widget, &e);
    };
}

bool CloseByTitleBarBox(TWindow& w) {
    QWidget* widget = w.GetImpl().widget;
    if (!widget || !widget->isWindow()) return false;
    const Qt::WindowFlags f = widget->windowFlags();
    // False for a child widget, a frameless window or one without a close button, as no title-bar
    // box exists to click.
    if (f.testFlag(Qt::FramelessWindowHint) || !f.testFlag(Qt::WindowCloseButtonHint)) return false;
    // The window manager's close arrives through the event loop.
    QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
    return true;
}

bool ScrollBarShown(TWindow& w, int bar) {
    QScrollBar* b = barOf(w, bar);
    return b && b->isVisible();
}

// False when the bar is missing or hidden.
bool ClickScrollBarArrow(TWindow& w, int bar, TScrollArrow arrow) {
    if (!ScrollBarShown(w, bar)) return false;
    QScrollBar* b = barOf(w, bar);
    const bool ende = arrow == TScrollArrow::DownOrRight;
    // The click lands 3 pixels from the chosen end along the bar, centred across it: a vertical
    // bar 16 wide and 200 high gets (8, 197) for DownOrRight.
    const int x = bar == SB_VERT ? b->width() / 2 : ende ? b->width() - 3 : 3;
    const int y = bar == SB_HORZ ? b->height() / 2 : ende ? b->height() - 3 : 3;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(x, y));
    return true;
}

// 0 when the window has no such bar.
int ScrollBarThumb(TWindow& w, int bar) {
    QScrollBar* b = barOf(w, bar);
    return b ? b->sliderPosition() : 0;
}

bool ChooseInScrollBarMenu(TWindow& w, int bar, int percent, std::string_view entry) {
    if (!ScrollBarShown(w, bar)) return false;
    QScrollBar* b = barOf(w, bar);
    // The point is the given percentage along the bar: height 200 and 25 give y = 50.
    const QPoint at = bar == SB_VERT ? QPoint(b->width() / 2, b->height() * percent / 100)
                                     : QPoint(b->width() * percent / 100, b->height() / 2);
    // Installed before the click, because the menu opens while the click is handled.
    auto chosen = ClickInNextPopupMenu(entry);
    // Through the top-level window, so that Qt makes the context menu event of the click.
    QWindow* top = b->window()->windowHandle();
    if (!top) return false;
    QTest::mouseClick(top, Qt::RightButton, {}, top->mapFromGlobal(b->mapToGlobal(at)));
    ProcessEvents();
    // True only if the entry was found enabled and clicked during the events above.
    return *chosen;
}

void Wheel(TWindow& w, TPoint p, int delta) {
    QWidget* target = clientOf(w);
    const QPointF local(p.x, p.y);
    // The delta is on the vertical axis only.
    QWheelEvent e(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
}

bool SaveWindowPicture(TWindow& w, const char* path) {
    QWidget* widget = w.GetImpl().widget;
    // False when there is no widget or the PNG cannot be saved.
    return widget && widget->grab().save(QString::fromUtf8(path), "PNG");
}

int DoubleClickTime() {
    return QApplication::doubleClickInterval();
}

std::function<int()> CountPaints(TWindow& w) {
    struct Counter : QObject {
        using QObject::QObject;
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            // Returning false lets every paint still reach the widget.
            return false;
        }
    };
    QWidget* client = clientOf(w);
    // Parented to the client, so it goes with it; the QPointer then makes the returned function
    // yield 0.
    auto* counter = new Counter(client);
    client->installEventFilter(counter);
    QPointer<Counter> weak = counter;
    return [weak] { return weak ? weak->paints : 0; };
}

void ProcessEvents(int ms) {
    // qWait handles events while waiting; then two rounds, the second for events the first one
    // posted.
    if (ms > 0) QTest::qWait(ms);
    QApplication::processEvents();
    QApplication::processEvents();
    // Windows closed meanwhile go, as on the return to the program's loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testsupport
