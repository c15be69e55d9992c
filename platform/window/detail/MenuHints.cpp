/*
 * Keeps the frame's status-bar hint in step with the mouse over a menu. Qt's hovered signal covers
 * enabled entries, showing the command hint found from the action's data. A mouse-move filter
 * covers greyed entries, which show the text SetDisabledHint stored on the action as a property.
 * Closing the menu clears the hint.
 */
#include "platform/window/detail/MenuHints.h"

#include "platform/window/FrameWindow.h"
#include "platform/window/StringTable.h"
#include "platform/window/detail/WindowImpl.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace window_detail {

namespace {

const char* const kDisabledHint = "korvalin.disabledHint";

class DisabledHints : public QObject {
public:
    DisabledHints(QMenu* menu, TFrameWindow* frame) : QObject(menu), menu_(menu), frame_(frame) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::MouseMove) return false;
        QAction* a = menu_->actionAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        // The hint changes only when the entry under the mouse changes. The QPointer turns null if
        // the action is deleted.
        if (a == shown_) return false;
        shown_ = a;
        // Enabled entries are left to the hovered signal.
        if (a && !a->isEnabled())
            frame_->SetHintText(a->property(kDisabledHint).toString().toStdString());
        else if (!a)
            frame_->SetHintText({});
        // Returning false lets the menu still handle the mouse move.
        return false;
    }

private:
    QMenu* menu_;
    TFrameWindow* frame_;
    QPointer<QAction> shown_;
};

} // namespace

void ShowMenuHints(QMenu* menu, TFrameWindow* frame, CommandHints commandHints) {
    if (!frame) return;
    // The filter's parent is the menu, so it is deleted with the menu.
    menu->installEventFilter(new DisabledHints(menu, frame));
    QObject::connect(menu, &QMenu::hovered, [frame, commandHints](QAction* a) {
        const bool shown = commandHints == CommandHints::Shown && a->data().isValid();
        frame->SetHintText(shown ? HintOf(a->data().toInt()) : std::string());
    });
    // A closed menu leaves no hint of its entries behind.
    QObject::connect(menu, &QMenu::aboutToHide, [frame] { frame->SetHintText({}); });
}

void SetDisabledHint(QAction* action, std::string_view text) {
    action->setProperty(kDisabledHint, Qs(text));
}

} // namespace window_detail
