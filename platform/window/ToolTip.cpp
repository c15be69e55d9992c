/*
 * Tool tips live on the window's widget itself: one set before Create is lost, and reading one
 * without a widget gives an empty string.
 */
#include "platform/window/ToolTip.h"

#include "platform/window/Window.h"
#include "platform/window/detail/WindowImpl.h"

void SetToolTip(TWindow& window, std::string_view text) {
    if (QWidget* w = window.GetImpl().widget) w->setToolTip(window_detail::Qs(text));
}

std::string GetToolTip(const TWindow& window) {
    const QWidget* w = window.GetImpl().widget;
    return w ? w->toolTip().toStdString() : std::string();
}
