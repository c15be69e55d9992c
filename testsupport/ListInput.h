#pragma once
// The list that an open drop-down combo box shows, and list boxes, driven
// as the user does: keys pressed in it, clicks on its entries.

#include <cstdint>

class TListBox;

namespace testsupport {

// Whether a drop-down list is open.
bool ListIsOpen();
// A virtual key (VK_UP, VK_RETURN) pressed in the open list; false when none is open.
bool PressKeyInOpenList(uint32_t virtualKey);
// A click on the entry of that index; false when no list is open or it has no such entry.
bool ClickInOpenList(int index);
// A click on the entry of that index in a list box, scrolled into view
// first; false when the list box has no such entry.
bool ClickListBoxEntry(TListBox& list, int index);

} // namespace testsupport
