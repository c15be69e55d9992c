#pragma once
// Context menus chosen as the user chooses them: a right click, then a click
// on the entry of the menu that opens. Each is true once the entry was found
// enabled and clicked.
#include "korvalin/shell/TSftTree.h"
#include "testsupport/MenuInput.h"
#include "testsupport/UserInput.h"

#include <string_view>

namespace shelltest {

// A click on the row of the list, then the right click on it.
inline bool ZeilenMenue(TSftTree& liste, int zeile, std::string_view eintrag) {
    const auto r = liste.GetCellRect(zeile, 0);
    if (!r) return false;
    const TPoint mitte{r->left + r->Width() / 2, (r->top + r->bottom) / 2};
    testsupport::LeftClick(liste, mitte);
    testsupport::ProcessEvents();
    auto gewaehlt = testsupport::ClickInNextPopupMenu(eintrag);
    testsupport::RightClick(liste, mitte);
    testsupport::ProcessEvents();
    return *gewaehlt;
}

// A right click inside a window, such as a data sheet.
inline bool FensterMenue(TWindow& fenster, std::string_view eintrag) {
    auto gewaehlt = testsupport::ClickInNextPopupMenu(eintrag);
    testsupport::RightClick(fenster, {300, 300});
    testsupport::ProcessEvents();
    return *gewaehlt;
}

} // namespace shelltest
