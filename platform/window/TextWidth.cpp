/*
 * Measures text in the font of a window's widget, or in a default font while the window has no
 * widget yet.
 */
#include "platform/window/TextWidth.h"

#include "platform/window/Window.h"
#include "platform/window/detail/WindowImpl.h"

#include <QFontMetrics>

#include <algorithm>

int TextWidth(const TWindow& window, std::string_view text) {
    const QWidget* w = window.GetImpl().widget;
    const QFontMetrics fm = w ? w->fontMetrics() : QFontMetrics(QFont());
    return fm.horizontalAdvance(window_detail::Qs(text));
}

int WrappedTextHeight(const TWindow& window, std::string_view text, int width) {
    const QWidget* w = window.GetImpl().widget;
    const QFontMetrics fm = w ? w->fontMetrics() : QFontMetrics(QFont());
    // The width is kept at least 1 and the height very tall, so wrapping follows the width and no
    // line is cut off.
    const QRect r(0, 0, std::max(1, width), 1 << 20);
    return fm.boundingRect(r, Qt::TextWordWrap, window_detail::Qs(text)).height();
}
