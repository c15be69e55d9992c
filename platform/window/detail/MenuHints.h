#pragma once
// Private to the layer: the status bar follows the mouse over a menu's
// entries. An enabled entry shows its command's hint (Qt reports its
// highlight); a greyed one is never highlighted, so the mouse over it shows
// the reason its enabler gave, or nothing.
#include <string_view>

class QAction;
class QMenu;
class TFrameWindow;

namespace window_detail {

// The frame whose status bar shows the hints of the menu's entries. A
// pop-up menu's ids are its window's own and name no string of the
// program's commands: its enabled entries show no hint.
enum class CommandHints { Shown, None };
void ShowMenuHints(QMenu* menu, TFrameWindow* frame, CommandHints commandHints);
// The reason the entry is greyed (empty: none).
void SetDisabledHint(QAction* action, std::string_view text);

} // namespace window_detail
