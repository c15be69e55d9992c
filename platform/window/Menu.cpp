/*
 * Keeps a tree of menu items, each a command, a separator or a popup that owns a nested TMenu
 * whose parent_ points back. Edits by command id go through findByCommand, which searches depth
 * first and returns the menu holding the item plus its index, so an insert or delete acts inside
 * whichever popup that id lives in. Item edits climb through root() and tell only the top menu's
 * listener.
 */
#include "platform/window/Menu.h"

// An entry with popup entries, or with id 0 and not a separator, becomes a popup built
// recursively; an id-0 entry without entries thus gives an empty popup.
TMenu::TMenu(const std::vector<TMenuResource>& resource) {
    for (const auto& r : resource) {
        if (r.separator)
            AppendMenu(MF_SEPARATOR);
        else if (!r.popup.empty() || r.id == 0)
            AppendPopup(r.text, std::make_unique<TMenu>(r.popup));
        else
            AppendMenu(MF_STRING, r.id, r.text);
    }
}

int TMenu::GetMenuItemID(int pos) const {
    const auto* item = ItemAt(pos);
    if (!item) return 0;
    // A position out of range gives 0, the same as a separator.
    return item->popup ? -1 : item->id;
}

const TMenuItem* TMenu::ItemAt(int pos) const {
    return pos >= 0 && pos < int(items_.size()) ? &items_[size_t(pos)] : nullptr;
}

TMenu* TMenu::GetSubMenu(int pos) const {
    const auto* item = ItemAt(pos);
    return item ? item->popup.get() : nullptr;
}

std::string TMenu::GetMenuString(int item, uint32_t flags) const {
    const auto* it = (flags & MF_BYPOSITION) ? ItemAt(item) : FindCommand(item);
    return it ? it->text : std::string();
}

const TMenuItem* TMenu::FindCommand(int id) const {
    // The search changes nothing; the cast only lets the const lookup share it.
    return const_cast<TMenu*>(this)->findItem(id);
}

TMenuItem* TMenu::findItem(int id) {
    auto place = findByCommand(id);
    return place.menu ? &place.menu->items_[place.index] : nullptr;
}

// The first match in item order wins, a popup searched before the items after it: in [File[Open 1,
// Save 2], Exit 3], id 2 gives {File's menu, 1}. Popup items never match; a separator matches only
// a nonzero id.
TMenu::Place TMenu::findByCommand(int id) {
    for (size_t i = 0; i < items_.size(); ++i) {
        auto& item = items_[i];
        if (item.popup) {
            if (auto p = item.popup->findByCommand(id); p.menu) return p;
        } else if (!item.separator && item.id == id) {
            return {this, i};
        } else if (item.separator && id != 0 && item.id == id) {
            return {this, i}; // separators can carry an id to be found by
        }
    }
    return {};
}

bool TMenu::AppendMenu(uint32_t flags, int id, std::string_view text) {
    TMenuItem item;
    item.id = id;
    item.separator = (flags & MF_SEPARATOR) != 0;
    item.text = text;
    item.enabled = !(flags & MF_GRAYED);
    item.checked = (flags & MF_CHECKED) != 0;
    items_.push_back(std::move(item));
    changed();
    return true;
}

bool TMenu::AppendPopup(std::string_view text, std::unique_ptr<TMenu> popup) {
    TMenuItem item;
    item.text = text;
    // The popup must be non-null; its parent_ lets edits inside it reach the root's listener.
    popup->parent_ = this;
    item.popup = std::move(popup);
    items_.push_back(std::move(item));
    changed();
    return true;
}

bool TMenu::InsertMenu(int before, uint32_t flags, int id, std::string_view text) {
    Place place;
    if (flags & MF_BYPOSITION) {
        // Before may equal the count, which appends; only this menu's own items are counted, not a
        // popup's.
        if (before < 0 || before > int(items_.size())) return false;
        place = {this, size_t(before)};
    } else {
        place = findByCommand(before);
        if (!place.menu) return false;
    }
    TMenuItem item;
    item.id = id;
    item.separator = (flags & MF_SEPARATOR) != 0;
    item.text = text;
    item.enabled = !(flags & MF_GRAYED);
    // The menu that holds the found item, which may be a nested popup.
    auto& v = place.menu->items_;
    v.insert(v.begin() + std::ptrdiff_t(place.index), std::move(item));
    changed();
    return true;
}

bool TMenu::DeleteMenu(int item, uint32_t flags) {
    Place place;
    if (flags & MF_BYPOSITION) {
        if (item < 0 || item >= int(items_.size())) return false;
        place = {this, size_t(item)};
    } else {
        place = findByCommand(item);
        if (!place.menu) return false;
    }
    auto& v = place.menu->items_;
    // Erasing a popup item destroys its submenu with it.
    v.erase(v.begin() + std::ptrdiff_t(place.index));
    changed();
    return true;
}

bool TMenu::ModifyText(int id, std::string_view text) {
    auto* item = findItem(id);
    if (!item) return false;
    item->text = text;
    changed();
    return true;
}

bool TMenu::EnableMenuItem(int id, bool enable) {
    auto* item = findItem(id);
    if (!item) return false;
    // State only: changed() is not called, so the listener hears nothing.
    item->enabled = enable;
    return true;
}

bool TMenu::CheckMenuItem(int id, bool check) {
    auto* item = findItem(id);
    if (!item) return false;
    item->checked = check;
    return true;
}

bool TMenu::SetDisabledHint(int id, std::string_view text) {
    auto* item = findItem(id);
    if (!item) return false;
    item->disabledHint = text;
    return true;
}

void TMenu::SetChangeListener(std::function<void()> listener) {
    listener_ = std::move(listener);
}

TMenu* TMenu::root() {
    auto* m = this;
    while (m->parent_) m = m->parent_;
    return m;
}

void TMenu::changed() {
    // Only the top menu's listener runs; one set on a popup that has a parent is never called.
    if (auto* r = root(); r->listener_) r->listener_();
}
