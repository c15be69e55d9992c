/*
 * Reads and sets a top-level window's placement through its Qt widget, falling back to the
 * window's own rectangle or attributes while it has no widget. Setting fits the size into the
 * screen's free area less the frame margins, then moves the corner so that the framed window fits
 * too.
 */
#include "platform/window/FramePlacement.h"

#include "platform/window/Window.h"
#include "platform/window/detail/WindowImpl.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

TRect GetFramePlacement(const TWindow& window) {
    const QWidget* w = window_detail::WidgetOf(&window);
    // With no widget yet, the window's rectangle is the placement.
    if (!w) return window.GetWindowRect();
    // A top-level widget's position is its frame's.
    return {TPoint{w->x(), w->y()}, TSize{w->width(), w->height()}};
}

void SetFramePlacement(TWindow& window, const TRect& placement) {
    QWidget* w = window_detail::WidgetOf(&window);
    if (!w) {
        // Made later, the window takes its place by its frame.
        auto& a = window.Attr();
        a.X = placement.left, a.Y = placement.top;
        a.W = placement.Width(), a.H = placement.Height();
        return;
    }
    QPoint at(placement.left, placement.top);
    QSize size(placement.Width(), placement.Height());
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        // The margins are known once the window manager framed the window.
        const QMargins m = w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
        size = size.boundedTo(room.size().shrunkBy(m));
        const QSize outer = size.grownBy(m);
        // With free area x 0 to 1919 and an outer width of 800, x is clamped to 0..1120, so x 1500
        // becomes 1120; the max pins an oversized window to the left edge.
        at.setX(std::clamp(at.x(), room.left(),
                           std::max(room.left(), room.right() + 1 - outer.width())));
        at.setY(std::clamp(at.y(), room.top(),
                           std::max(room.top(), room.bottom() + 1 - outer.height())));
    }
    w->resize(size);
    w->move(at);
}
