/*
 * Window-layer services that a test drives. ScriptedDialogService creates the real dialog, hands
 * it to a queued script that plays the user, then reads its result and destroys it. File, font and
 * colour dialogs and popup menus take their answers from queues in call order and record what they
 * were opened with. Each destructor fails the test when queued answers were never used.
 */
#include "testsupport/ScriptedWindowServices.h"

#include "platform/services/MessageBox.h"
#include "platform/window/Menu.h"
#include "testsupport/ScriptQueue.h"

#include <functional>

#include <gtest/gtest.h>

namespace testsupport {

ScriptedDialogService::~ScriptedDialogService() {
    if (!scripts_.empty()) ADD_FAILURE() << scripts_.size() << " expected dialog(s) never run";
}

// Order matters: the caption is recorded first, so it appears even for an unexpected dialog, which
// is never created and returns IDCANCEL.
int ScriptedDialogService::Execute(TDialog& dialog) {
    captions_.push_back(dialog.GetCaption());
    const auto script = TakeNext(scripts_);
    if (!script) {
        ADD_FAILURE() << "unexpected dialog \"" << dialog.GetCaption() << "\"";
        return IDCANCEL;
    }
    // A dialog that cannot be created returns -1 without consuming the result of any script.
    if (!dialog.CreateModal()) return -1;
    (*script)(dialog);
    if (!dialog.Ended()) {
        ADD_FAILURE() << "dialog \"" << dialog.GetCaption() << "\" left open by the script";
        dialog.EndDialog(IDCANCEL);
    }
    // The result is read before Destroy, which comes last.
    const int result = dialog.Result();
    dialog.Destroy();
    return result;
}

ScriptedFileDialogService::~ScriptedFileDialogService() {
    if (!answers_.empty())
        ADD_FAILURE() << answers_.size() << " expected file dialog(s) never shown";
}

// Open and save share one queue, so answers are queued in the order the calls occur, whatever
// their kind. A queued nullopt is returned as a cancel and does not fail the test.
std::optional<std::string> ScriptedFileDialogService::next(const TOpenSaveDialog::TData& data) {
    calls_.push_back(data);
    if (auto answer = TakeNext(answers_)) return *answer;
    ADD_FAILURE() << "unexpected file dialog, filter " << data.filter;
    return std::nullopt;
}

std::optional<std::string>
ScriptedFileDialogService::GetOpenFileName(const TOpenSaveDialog::TData& d) {
    return next(d);
}
std::optional<std::string>
ScriptedFileDialogService::GetSaveFileName(const TOpenSaveDialog::TData& d) {
    return next(d);
}

ScriptedChooseService::~ScriptedChooseService() {
    if (!fonts_.empty() || !colors_.empty())
        ADD_FAILURE() << "expected font or colour dialog never shown";
}

// The call is recorded with the values as passed in, before the answer may overwrite them.
bool ScriptedChooseService::ChooseFont(LOGFONT& font, TColor& color, TFontSizeLimits limits,
                                       TFontEffects effects) {
    fontCalls_.push_back({font, color, limits, effects});
    const auto answer = TakeNext(fonts_);
    if (!answer) ADD_FAILURE() << "unexpected font dialog";
    // An answer without a font cancels: false, and neither font nor colour changes.
    if (!answer || !answer->font) return false;
    font = *answer->font;
    if (answer->color) color = *answer->color;
    return true;
}

// A queued nullopt cancels and leaves the colour unchanged.
bool ScriptedChooseService::ChooseColor(TColor& color) {
    const auto answer = TakeNext(colors_);
    if (!answer) ADD_FAILURE() << "unexpected colour dialog";
    if (!answer || !*answer) return false;
    color = **answer;
    return true;
}

ScriptedPopupMenuService::~ScriptedPopupMenuService() {
    if (!answers_.empty())
        ADD_FAILURE() << answers_.size() << " expected popup menu(s) never shown";
}

// Submenus are flattened; separators, null items and submenu titles are skipped. For example, Cut
// (enabled), a separator, then a submenu holding Paste (disabled) records {(Cut, true), (Paste,
// false)}.
int ScriptedPopupMenuService::Track(const TMenu& menu, TPoint point) {
    Shown shown{{}, point};
    // The commands of submenus too, in menu order.
    std::function<void(const TMenu&)> lesen = [&](const TMenu& m) {
        for (int i = 0; i < m.GetMenuItemCount(); ++i) {
            const auto* item = m.ItemAt(i);
            if (!item || item->separator) continue;
            if (item->popup)
                lesen(*item->popup);
            else
                shown.items.emplace_back(item->id, item->enabled);
        }
    };
    lesen(menu);
    calls_.push_back(shown);
    // The queued id is returned as it is, whether or not the menu offered it enabled.
    if (auto id = TakeNext(answers_)) return *id;
    ADD_FAILURE() << "unexpected popup menu";
    return 0;
}

} // namespace testsupport
