/*
 * Shows a TMenu as a context menu: TrackPopupMenu first asks the owner window which commands are
 * enabled or checked and writes that into the menu, then has the popup-menu service copy the tree
 * into a QMenu and run it. The chosen id comes back through an int that each action's trigger
 * sets, and is also posted to the owner as WM_COMMAND.
 */
#include "platform/window/PopupMenu.h"

#include "platform/services/Services.h"
#include "platform/window/Application.h"
#include "platform/window/CommandEnabler.h"
#include "platform/window/FrameWindow.h"
#include "platform/window/Menu.h"
#include "platform/window/Window.h"
#include "platform/window/detail/MenuHints.h"
#include "platform/window/detail/WindowImpl.h"

#include <QMenu>

namespace {

void fill(QMenu& q, const TMenu& m, int* chosen) {
    auto* app = TApplication::Current();
    window_detail::ShowMenuHints(&q, app ? app->GetMainWindow() : nullptr,
                                 window_detail::CommandHints::None);
    for (int i = 0; i < m.GetMenuItemCount(); ++i) {
        const auto* item = m.ItemAt(i);
        if (item->separator)
            q.addSeparator();
        else if (item->popup)
            fill(*q.addMenu(window_detail::Qs(item->text)), *item->popup, chosen);
        else {
            auto* a = q.addAction(window_detail::Qs(item->text));
            a->setEnabled(item->enabled);
            // Only a checked item is made checkable, so unchecked items show no check mark.
            a->setCheckable(item->checked);
            a->setChecked(item->checked);
            const int id = item->id;
            a->setData(id);
            window_detail::SetDisabledHint(a, item->disabledHint);
            // chosen points at a local of Track, which outlives the actions because exec blocks
            // until the menu closes.
            QObject::connect(a, &QAction::triggered, [chosen, id] { *chosen = id; });
        }
    }
}

class QtPopupMenuService : public PopupMenuService {
public:
    int Track(const TMenu& menu, TPoint p) override {
        QMenu q;
        int chosen = 0;
        fill(q, menu, &chosen);
        // Stays 0 when the menu is dismissed without a choice.
        q.exec(QPoint(p.x, p.y));
        return chosen;
    }
};

void enable(TMenu& menu, TWindow& owner) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        const auto* item = menu.ItemAt(i);
        if (item->popup)
            enable(*item->popup, owner);
        else if (!item->separator) {
            TCommandEnabler ce(item->id);
            owner.EvCommandEnable(ce);
            // Items nobody answers for stay as the menu has them.
            if (ce.IsHandled()) {
                menu.EnableMenuItem(item->id, ce.IsEnabled());
                menu.CheckMenuItem(item->id, ce.Check() == TCommandEnabler::Checked);
                // An enabled item gets an empty hint, clearing one left from an earlier showing.
                menu.SetDisabledHint(item->id, ce.IsEnabled() ? "" : ce.DisabledHint());
            }
        }
    }
}

} // namespace

int TrackPopupMenu(TMenu& menu, TPoint screenPoint, TWindow& owner) {
    enable(menu, owner);
    auto& s = CurrentServices();
    // A service set beforehand is kept; the Qt one is installed only when none is.
    if (!s.popupMenus) s.popupMenus = std::make_shared<QtPopupMenuService>();
    const int id = s.popupMenus->Track(menu, screenPoint);
    // Posted rather than sent, so the command runs after the menu has closed.
    if (id) owner.PostMessage(WM_COMMAND, WPARAM(id), 0);
    return id;
}
