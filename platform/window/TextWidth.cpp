#include "platform/window/TextWidth.h"

#include "platform/window/Window.h"
#include "platform/window/detail/WindowImpl.h"

#include <QFontMetrics>

int TextWidth(const TWindow& window, std::string_view text) {
    const QWidget* w = window.GetImpl().widget;
    const QFontMetrics fm = w ? w->fontMetrics() : QFontMetrics(QFont());
    return fm.horizontalAdvance(window_detail::Qs(text));
}
