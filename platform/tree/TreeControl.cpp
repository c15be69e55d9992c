/*
 * Keeps the rows (level, expanded flag, mark, cells, selection) in the control's own vector and
 * mirrors them into a QTreeWidget only when a refresh runs: changed() asks for a full rebuild,
 * rowChanged() for single rows, and both schedule at most one deferred refreshView().
 * rebuildView() recreates every item from the row levels, updateRow() copies one row's texts,
 * colors, icons and alignment, and applyWidths() places the columns behind an optional row-header
 * column counted by columnOffset(). Mouse and key events from the widget become clickRow,
 * PressKey, DoubleClickCell and RightClick calls, which move the caret and selection and report
 * TN_ codes to the parent. OpenEditor places an edit or combo box over one cell until EditorEnter
 * or EditorEscape ends it. A drag runs from mouse down through moves (BeginDrag, DragOver) to
 * button up (Drop) or cancel mode (CancelDrag), with its state in drag_ and in each target tree's
 * dropTarget_.
 */
#include "platform/tree/TreeControl.h"

#include "platform/detail/QtValues.h"
#include "platform/window/ComboBox.h"
#include "platform/window/Edit.h"
#include "platform/window/Picture.h"
#include "platform/window/Validator.h"
#include "platform/window/detail/PictureRenderer.h"
#include "platform/window/detail/WindowBridge.h"
#include "platform/window/detail/WindowImpl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

using qt_detail::Qc;
using window_detail::Qs;

namespace {

// Control id shared by both kinds of in-place editor; only one exists at a time, since OpenEditor
// closes any open one before making the next.
constexpr int kEditorId = 500;

// Rows come into view up and down only: Qt's view would also scroll back to
// the row's first column, away from the cell the user works in.
void keepColumnsInView(QTreeWidget* t, const std::function<void()>& scroll) {
    // The bar's value is read before scroll() and written back after it, so whatever horizontal
    // move scroll() made is undone while the vertical one stays.
    QScrollBar* bar = t->horizontalScrollBar();
    const int x = bar->value();
    scroll();
    bar->setValue(x);
}

// Only Shift and Control carry over, as the MK_ bits that clickRow and PressKey test;
// Shift+Control gives MK_SHIFT|MK_CONTROL, and Alt is dropped.
uint32_t modKeysOf(Qt::KeyboardModifiers mods) {
    return (mods & Qt::ShiftModifier ? uint32_t{MK_SHIFT} : 0u) |
           (mods & Qt::ControlModifier ? uint32_t{MK_CONTROL} : 0u);
}

// Enter and Escape of the in-place editor; Shift+Enter passes in a
// multi-line one.
class EditorKeys : public QObject {
public:
    // The filter is a QObject child of owner and is deleted with it; enter and escape run in place
    // of the editor's own handling of those keys.
    EditorKeys(QObject* owner, bool multiLine, std::function<void()> enter,
               std::function<void()> escape)
        : QObject(owner), multiLine_(multiLine), enter_(std::move(enter)),
          escape_(std::move(escape)) {}
    // Returning true eats the key so the editor widget never sees it; every other event, and every
    // other key, passes through untouched.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Shift+Enter in a multi-line editor is left to the widget itself; plain Enter still
            // ends the edit there.
            if (multiLine_ && (k->modifiers() & Qt::ShiftModifier)) return false;
            enter_();
        } else if (k->key() == Qt::Key_Escape) {
            escape_();
        } else {
            return false;
        }
        return true;
    }

private:
    bool multiLine_;
    std::function<void()> enter_, escape_;
};

// Enter in the open list of a drop-down editor: the list takes the entry,
// then the edit ends as by Enter in the closed box.
class ListEnterKey : public QObject {
public:
    ListEnterKey(QObject* owner, std::function<void()> enter)
        : QObject(owner), enter_(std::move(enter)) {}
    // Reacts to the ShortcutOverride event and always returns false, so the list still gets the
    // key and takes the entry under the cursor.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::ShortcutOverride) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        // The callback runs from a zero-length timer owned by this filter, after the list has
        // finished with the key, and never runs if the filter is gone by then.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            QTimer::singleShot(0, this, [this] { enter_(); });
        return false;
    }

private:
    std::function<void()> enter_;
};

// The tree's navigation keys, with the modifiers of the event itself.
class NavigationKeys : public QObject {
public:
    // press gets the virtual-key code and MK_ bits; its result decides whether the tree widget
    // still sees the key.
    NavigationKeys(QObject* owner, std::function<bool(uint32_t, uint32_t)> press)
        : QObject(owner), press_(std::move(press)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // A zero code short-circuits, so press_ is never called and the widget keeps the key.
        const uint32_t vk = VirtualKeyOf(k->key());
        return vk && press_(vk, modKeysOf(k->modifiers()));
    }

private:
    std::function<bool(uint32_t, uint32_t)> press_;
};

// The user turns to another place of the control while editing: a choice
// made in a drop-down list is taken as by Enter, a typed text is dropped.
void leaveEditor(TTreeControl& t) {
    // Called before a click, right click or scroll goes elsewhere; with no edit open it does
    // nothing.
    if (!t.IsEditing()) return;
    // Only a drop-down editor can keep its value this way; a plain or multi-line edit always goes
    // through EditorEscape.
    if (t.GetEditorStyle().kind == TTreeEditorStyle::DropDown) {
        const std::string text = t.GetEditorText();
        // An empty choice, or one equal to the cell's current text, counts as no change; a cell
        // GetCellText cannot find compares as empty.
        if (!text.empty() && text != t.GetCellText(t.EditItem(), t.EditColumn()).value_or("")) {
            t.EditorEnter();
            // EditorEnter closed the edit, so nothing is left to cancel; if the validator refused
            // or the parent kept the edit open, the code falls through.
            if (!t.IsEditing()) return;
        }
    }
    // Unchanged, or refused: the click goes where it was aimed.
    t.EditorEscape();
}

// Lends the editor the caller's validator, which may serve several editors.
class SharedValidator : public TValidator {
public:
    // Every call forwards to the held validator; the shared_ptr keeps it alive as long as this
    // wrapper lives, whichever editor owns the wrapper.
    explicit SharedValidator(std::shared_ptr<TValidator> v) : v_(std::move(v)) {}
    void Error(TWindow* owner) override { v_->Error(owner); }
    bool IsValidInput(std::string& text, bool suppressFill) override {
        return v_->IsValidInput(text, suppressFill);
    }
    bool IsValid(std::string_view text) override { return v_->IsValid(text); }
    bool RefusedInputError(TWindow* owner) override { return v_->RefusedInputError(owner); }

private:
    std::shared_ptr<TValidator> v_;
};
} // namespace

// Widget-side state: the QTreeWidget behind a QPointer, which reads null once Qt has deleted the
// widget, the item made for each row, icons cached by picture id, and a click's deferred
// activation.
struct TTreeControl::View {
    QPointer<QTreeWidget> tree;
    // Filled only by rebuildView, so until a pending rebuild runs it can differ from rows_ in
    // length and order.
    std::vector<QTreeWidgetItem*> items; // by row
    std::map<int, QIcon> icons;          // by picture id
    // A click on the selected row activates its cell only when no double
    // click follows.
    QTimer activation;
    // Row and column of the click whose activation waits on the timer; the timeout checks the row
    // again against the current rows before using it.
    int activationRow = -1, activationColumn = -1;

    // -1 for an item that is no row.
    int RowOf(const QTreeWidgetItem* it) const {
        // A null item finds nothing meaningful, so it is also answered with -1.
        auto found = std::find(items.begin(), items.end(), it);
        return it && found != items.end() ? int(found - items.begin()) : -1;
    }
    // Null while the widget has not shown the row yet.
    QTreeWidgetItem* ItemOf(int row) const {
        // Bounds-checked, so a row added after the last rebuild reads null rather than past the
        // vector's end.
        return row >= 0 && size_t(row) < items.size() ? items[size_t(row)] : nullptr;
    }
    // Each picture id is rendered once at 16 pixels and cached; an id FindPicture does not know
    // caches an empty icon, so the search is not repeated either.
    const QIcon& Icon(int id) {
        auto it = icons.find(id);
        if (it != icons.end()) return it->second;
        const auto* pic = FindPicture(id);
        return icons[id] = pic ? RenderPicture(*pic, 16) : QIcon();
    }
};

// columns_ starts with one default column, so every row gets at least a first cell to hold its
// text.
TTreeControl::TTreeControl(TWindow* parent, int id, int x, int y, int w, int h)
    : TControl(parent, id, {}, x, y, w, h), columns_{TTreeColumn{}}, view_(new View) {
    view_->activation.setSingleShot(true);
    // Fires only if the clicked row still exists, is still selected and still holds the caret; a
    // second click, a key, a drag, a right click or a double click stops the timer before that.
    QObject::connect(&view_->activation, &QTimer::timeout, [this] {
        const int row = view_->activationRow;
        if (validRow(row) && rows_[size_t(row)].selected && caret_ == row) {
            lastColumn_ = view_->activationColumn;
            NotifyParent(TN_CELLACTIVATE);
        }
    });
}

// The editor goes first, since CloseEditor reads view_; view_ is deleted only after Destroy().
TTreeControl::~TTreeControl() {
    CloseEditor();
    Destroy();
    delete view_;
}

// Rows ---------------------------------------------------------------------

int TTreeControl::AddItem(std::string_view text) {
    // -1 is out of range, so InsertItem appends and returns the new row's index.
    return InsertItem(-1, text);
}

int TTreeControl::InsertItem(int position, std::string_view text) {
    // Any position below 0 or past the end appends: with 3 rows, InsertItem(7, "x") inserts at 3
    // and returns 3.
    if (position < 0 || position > GetCount()) position = GetCount();
    Row row;
    // One cell per column; only the first cell takes the text.
    row.cells.resize(columns_.size());
    row.cells[0].text = text;
    rows_.insert(rows_.begin() + position, std::move(row));
    // Indices at or after the insert point shift by one so caret, anchor and edit row keep naming
    // the same rows: caret 2, insert at 1, caret becomes 3. A -1 stays -1 because position is
    // never negative here.
    if (caret_ >= position) ++caret_;
    if (anchor_ >= position) ++anchor_;
    if (editRow_ >= position) ++editRow_;
    changed();
    return position;
}

bool TTreeControl::DeleteItem(int item) {
    if (!validRow(item)) return false;
    rows_.erase(rows_.begin() + item);
    // A caret on the deleted row is lost; one below it moves up a row, e.g. caret 5 after deleting
    // row 2 becomes 4.
    if (caret_ == item)
        caret_ = -1;
    else if (caret_ > item)
        --caret_;
    // Same rule for the anchor: on the deleted row it becomes -1, below it it moves up one.
    if (anchor_ >= item) anchor_ = anchor_ == item ? -1 : anchor_ - 1;
    // The editor stays on its row: an edit ending later must not land in another.
    if (editRow_ == item)
        CloseEditor();
    else if (editRow_ > item)
        --editRow_;
    changed();
    return true;
}

// Caret, anchor, scroll top and drop state reset with the rows; selection flags go with the rows
// themselves.
void TTreeControl::DeleteAll() {
    CloseEditor();
    rows_.clear();
    caret_ = anchor_ = -1;
    top_ = 0;
    dropTarget_ = dropHighlight_ = -1;
    changed();
}

// Any level from 0 is stored as given; a jump of several levels below the row above is clamped
// only when the widget is rebuilt.
bool TTreeControl::SetLevel(int item, int level) {
    if (!validRow(item) || level < 0) return false;
    rows_[size_t(item)].level = level;
    changed();
    return true;
}

int TTreeControl::GetLevel(int item) const {
    return validRow(item) ? rows_[size_t(item)].level : -1;
}

bool TTreeControl::IsExpanded(int item) const {
    return validRow(item) && rows_[size_t(item)].expanded;
}

// A row has children exactly when the next row is deeper: levels 0,1 give row 0 children, and the
// last row never has any.
bool TTreeControl::HasChildren(int item) const {
    return validRow(item + 1) && validRow(item) &&
           rows_[size_t(item + 1)].level > rows_[size_t(item)].level;
}

// With allLevels every following deeper row gets the same flag, stopping at the first row at or
// above item's level.
bool TTreeControl::Expand(int item, bool expand, bool allLevels) {
    if (!validRow(item)) return false;
    rows_[size_t(item)].expanded = expand;
    rowChanged(item);
    if (allLevels)
        for (int i = item + 1; validRow(i) && rows_[size_t(i)].level > rows_[size_t(item)].level;
             ++i) {
            rows_[size_t(i)].expanded = expand;
            rowChanged(i);
        }
    return true;
}

// Walks upward to each nearer ancestor, the first earlier row with a smaller level, and fails at
// the first collapsed one; a level-0 row is always shown. Levels 0,1,2 with row 0 collapsed: row 2
// passes row 1, then fails at row 0.
bool TTreeControl::IsShown(int item) const {
    if (!validRow(item)) return false;
    int level = rows_[size_t(item)].level;
    for (int i = item - 1; i >= 0 && level > 0; --i)
        if (rows_[size_t(i)].level < level) {
            if (!rows_[size_t(i)].expanded) return false;
            level = rows_[size_t(i)].level;
        }
    return true;
}

bool TTreeControl::SetMarkText(int item, std::string_view text) {
    if (!validRow(item)) return false;
    rows_[size_t(item)].mark = text;
    // The first mark brings the row header, and a longer one widens it.
    changed();
    return true;
}

std::string TTreeControl::GetMarkText(int item) const {
    return validRow(item) ? rows_[size_t(item)].mark : std::string();
}

// Columns and cells ----------------------------------------------------------

void TTreeControl::SetColumns(std::vector<TTreeColumn> columns) {
    // An empty list becomes one default column, keeping the constructor's one-column minimum; rows
    // grow or lose cells to match, so texts of dropped columns are lost.
    if (columns.empty()) columns.push_back({});
    columns_ = std::move(columns);
    for (auto& r : rows_) r.cells.resize(columns_.size());
    changed();
}

bool TTreeControl::SetColumnTitle(int column, std::string_view title) {
    if (column < 0 || column >= int(columns_.size())) return false;
    columns_[size_t(column)].title = title;
    changed();
    return true;
}

void TTreeControl::SetRowHeaderTitle(std::string_view title) {
    rowHeaderTitle_ = title;
    changed();
}

// The row-header column appears when it has a title or any row has a mark; rebuildView records the
// answer in rowHeaderShown_ when it lays out the columns.
bool TTreeControl::IsRowHeaderShown() const {
    return !rowHeaderTitle_.empty() ||
           std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return !r.mark.empty(); });
}

// A pending refresh runs first so the header matches the columns; with a widget the answer is the
// header's actual section size, so a -1 column reports what applyWidths gave it, and without a
// widget the stored width is returned as is.
int TTreeControl::GetColumnWidth(int column) const {
    if (column < 0 || column >= int(columns_.size())) return -1;
    const_cast<TTreeControl*>(this)->refreshView();
    // Header sections count the row-header column in front when it is shown, hence the offset.
    if (auto* t = view_->tree.data()) return t->header()->sectionSize(column + columnOffset());
    return columns_[size_t(column)].width;
}

// Widest text of the column in pixels plus 12 of padding; the first column also counts one
// indentation per level plus one, e.g. level 2 with indentation 20 adds 60. Without a widget it
// guesses 7 pixels a character: "abc" gives 21.
int TTreeControl::textsWidth(size_t column) const {
    auto* t = view_->tree.data();
    int width = 0;
    for (const auto& r : rows_) {
        const auto& text = r.cells[column].text;
        const int w = t ? t->fontMetrics().horizontalAdvance(Qs(text)) + 12 +
                              (column == 0 ? t->indentation() * (r.level + 1) : 0)
                        : int(text.size()) * 7;
        width = std::max(width, w);
    }
    return width;
}

// Title text plus the style's header margin and one pixel on each side; 0 without a widget.
int TTreeControl::titleWidth(size_t column) const {
    auto* t = view_->tree.data();
    if (!t) return 0;
    return t->header()->fontMetrics().horizontalAdvance(Qs(columns_[column].title)) +
           2 * (t->style()->pixelMetric(QStyle::PM_HeaderMargin) + 1);
}

// Every column gets the larger of its title (+12) and its widest text, replacing a -1 width too,
// so afterwards no column takes the rest of the view.
void TTreeControl::FitColumns() {
    auto* t = view_->tree.data();
    for (size_t c = 0; c < columns_.size(); ++c) {
        const int title = t ? t->fontMetrics().horizontalAdvance(Qs(columns_[c].title)) + 12 : 0;
        columns_[c].width = std::max(title, textsWidth(c));
    }
    changed();
}

// Only grows fixed columns: a -1 column is skipped and a wide enough one kept, so width 80 with
// need 95 becomes 95 while width 120 stays; a rebuild is asked only if one grew.
void TTreeControl::WidenColumns() {
    bool widened = false;
    for (size_t c = 0; c < columns_.size(); ++c) {
        int& width = columns_[c].width;
        const int need = std::max(titleWidth(c), textsWidth(c));
        if (width < 0 || need <= width) continue;
        width = need;
        widened = true;
    }
    if (widened) changed();
}

// Null for a bad row or column, which each setter below turns into false and each getter into
// nullopt or 0.
TTreeControl::Cell* TTreeControl::cell(int item, int column) {
    if (!validRow(item) || column < 0 || column >= int(columns_.size())) return nullptr;
    return &rows_[size_t(item)].cells[size_t(column)];
}

const TTreeControl::Cell* TTreeControl::cell(int item, int column) const {
    return const_cast<TTreeControl*>(this)->cell(item, column);
}

bool TTreeControl::SetCellText(int item, int column, std::string_view text) {
    auto* c = cell(item, column);
    if (!c) return false;
    c->text = text;
    rowChanged(item);
    return true;
}

std::optional<std::string> TTreeControl::GetCellText(int item, int column) const {
    const auto* c = cell(item, column);
    return c ? std::optional<std::string>(c->text) : std::nullopt;
}

bool TTreeControl::SetCellColors(int item, int column, TTreeCellColors colors) {
    auto* c = cell(item, column);
    if (!c) return false;
    c->colors = colors;
    rowChanged(item);
    return true;
}

std::optional<TTreeCellColors> TTreeControl::GetCellColors(int item, int column) const {
    const auto* c = cell(item, column);
    return c ? std::optional<TTreeCellColors>(c->colors) : std::nullopt;
}

bool TTreeControl::SetCellPicture(int item, int column, int pictureId) {
    auto* c = cell(item, column);
    if (!c) return false;
    c->picture = pictureId;
    rowChanged(item);
    return true;
}

int TTreeControl::GetCellPicture(int item, int column) const {
    const auto* c = cell(item, column);
    return c ? c->picture : 0;
}

// Index 0 is the closed, 1 the open and 2 the leaf picture, used by GetItemPicture for rows
// without a picture of their own.
void TTreeControl::SetItemPictures(int closed, int open, int leaf) {
    itemPictures_[0] = closed;
    itemPictures_[1] = open;
    itemPictures_[2] = leaf;
    changed();
}

int TTreeControl::GetItemPicture(int item) const {
    if (!validRow(item)) return 0;
    // A picture on the first cell wins; otherwise a leaf gets the leaf picture and a parent the
    // open or closed one by its expanded flag, where 0 means none.
    if (int own = rows_[size_t(item)].cells[0].picture) return own;
    return !HasChildren(item) ? itemPictures_[2] : itemPictures_[IsExpanded(item) ? 1 : 0];
}

void TTreeControl::SetBackgroundColor(TColor color) {
    background_ = color;
    changed();
}

// nullopt falls back to the palette's highlight in updateRow; setting the same value again redraws
// nothing, otherwise only selected rows are redrawn.
void TTreeControl::SetSelectionColors(std::optional<TTreeCellColors> colors) {
    if (colors == selectionColors_) return;
    selectionColors_ = colors;
    for (int i = 0; i < GetCount(); ++i)
        if (rows_[size_t(i)].selected) rowChanged(i);
}

// Selection ------------------------------------------------------------------

int TTreeControl::SetCaret(int item) {
    // Moves the caret alone, leaving the selection as it is; rowChanged ignores -1, so an old
    // caret of -1 redraws nothing.
    if (!validRow(item)) return -1;
    const int old = caret_;
    caret_ = item;
    rowChanged(old);
    rowChanged(item);
    return item;
}

// Prefers the caret row when it is selected, else the first selected row; -1 when nothing is
// selected.
int TTreeControl::GetSelectedItem() const {
    if (validRow(caret_) && rows_[size_t(caret_)].selected) return caret_;
    for (int i = 0; i < GetCount(); ++i)
        if (rows_[size_t(i)].selected) return i;
    return -1;
}

// Makes item the only selected row and also caret and anchor; it sends no notification, callers do
// that.
int TTreeControl::SelectItem(int item) {
    if (!validRow(item)) return -1;
    selectRange(item, item);
    SetCaret(item);
    anchor_ = item;
    return item;
}

// Selects the closed range in either order and clears every other row; only rows whose flag
// changes are redrawn.
void TTreeControl::selectRange(int from, int to) {
    if (from > to) std::swap(from, to);
    for (int i = 0; i < GetCount(); ++i) {
        const bool select = i >= from && i <= to;
        if (rows_[size_t(i)].selected == select) continue;
        rows_[size_t(i)].selected = select;
        rowChanged(i);
    }
}

// With item -1 every row is set: select works only in a multi-selection control, and in a single
// one every row ends deselected.
int TTreeControl::SetSelection(bool select, int item) {
    if (item == -1) {
        for (int i = 0; i < GetCount(); ++i) {
            if (rows_[size_t(i)].selected == (select && multi_)) continue;
            rows_[size_t(i)].selected = select && multi_;
            rowChanged(i);
        }
        return 0;
    }
    if (!validRow(item)) return -1;
    // Selecting in a single-selection control replaces the selection and moves caret and anchor;
    // deselecting clears just that row.
    if (select && !multi_) return SelectItem(item) < 0 ? -1 : 0;
    rows_[size_t(item)].selected = select;
    rowChanged(item);
    return 0;
}

int TTreeControl::GetSelCount() const {
    return int(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.selected; }));
}

std::vector<int> TTreeControl::GetSelectedItems() const {
    std::vector<int> result;
    for (int i = 0; i < GetCount(); ++i)
        if (rows_[size_t(i)].selected) result.push_back(i);
    return result;
}

// View -----------------------------------------------------------------------

bool TTreeControl::SetTopItem(int item) {
    // The pending refresh runs first so the row's widget item exists, then the row is scrolled to
    // the top of the view without moving sideways.
    if (!validRow(item)) return false;
    top_ = item;
    refreshView();
    if (auto* t = view_->tree.data(); t && view_->ItemOf(item))
        keepColumnsInView(
            t, [&] { t->scrollToItem(view_->ItemOf(item), QAbstractItemView::PositionAtTop); });
    return true;
}

void TTreeControl::EnsureVisible(int item) {
    if (!validRow(item)) return;
    // top_ only ever moves up here; the widget scrolls down on its own when needed.
    if (item < top_) top_ = item;
    refreshView();
    if (auto* t = view_->tree.data(); t && view_->ItemOf(item))
        keepColumnsInView(t, [&] { t->scrollToItem(view_->ItemOf(item)); });
}

void TTreeControl::EnsureColumnVisible(int column) {
    auto* t = view_->tree.data();
    if (!t || column < 0 || column >= int(columns_.size())) return;
    refreshView();
    // A column already wholly in view stays where the user sees it.
    QScrollBar* bar = t->horizontalScrollBar();
    const int left = t->header()->sectionPosition(column + columnOffset());
    const int right = left + t->header()->sectionSize(column + columnOffset());
    const int width = t->viewport()->width();
    // With a 300-pixel viewport at scroll 100, a column at 50..150 scrolls to 50 and one at
    // 350..450 to 150; a column wider than the view shows from its left edge.
    if (left < bar->value() || right - left > width)
        bar->setValue(left);
    else if (right > bar->value() + width)
        bar->setValue(right - width);
}

std::optional<TRect> TTreeControl::GetCellRect(int item, int column) const {
    // A row inside a collapsed parent has no rectangle, nor has any row while no widget exists.
    if (!validRow(item) || column < 0 || column >= int(columns_.size()) || !IsShown(item))
        return std::nullopt;
    auto* t = view_->tree.data();
    if (!t) return std::nullopt;
    const_cast<TTreeControl*>(this)->refreshView();
    auto* it = view_->items[size_t(item)];
    const QRect r = t->visualItemRect(it);
    if (!r.isValid()) return std::nullopt;
    // x comes from the header's viewport position, so it follows horizontal scrolling; the bottom
    // is made exclusive with +1.
    const int x = t->header()->sectionViewportPosition(column + columnOffset());
    const int w = t->header()->sectionSize(column + columnOffset());
    return TRect{x, r.top(), x + w, r.bottom() + 1};
}

int TTreeControl::ItemAt(TPoint p) const {
    auto* t = view_->tree.data();
    if (!t) return -1;
    const_cast<TTreeControl*>(this)->refreshView();
    // -1 with no widget or when no row item lies at the point.
    return view_->RowOf(t->itemAt(QPoint(p.x, p.y)));
}

// Moves |steps| shown rows in the sign's direction, skipping hidden ones, and stops at the last
// shown row it reached if rows run out; item need not be a row, so (-1, 1) gives the first shown
// row and (GetCount(), -1) the last.
int TTreeControl::shownRowFrom(int item, int steps) const {
    const int dir = steps < 0 ? -1 : 1;
    int found = item;
    for (int i = item + dir; validRow(i) && steps != 0; i += dir)
        if (IsShown(i)) {
            found = i;
            steps -= dir;
        }
    return found;
}

// Rows that fit by the first item's height, less one: 200 pixels of 20-pixel rows give 9; 10
// without widget, items or a height.
int TTreeControl::pageRows() const {
    auto* t = view_->tree.data();
    if (!t || view_->items.empty()) return 10;
    const int h = t->visualItemRect(view_->items[0]).height();
    return h > 0 ? std::max(1, t->viewport()->height() / h - 1) : 10;
}

// In-place editor --------------------------------------------------------------

bool TTreeControl::OpenEditor(int item, int column, TTreeEditorStyle style) {
    if (!cell(item, column)) return false;
    // Any open edit is closed first without a notification to the parent.
    CloseEditor();
    editRow_ = item;
    editColumn_ = column;
    editStyle_ = std::move(style);
    const std::string text = cell(item, column)->text;
    // The cell's text preselects the matching choice; a text not among the choices leaves none
    // selected (-1).
    if (editStyle_.kind == TTreeEditorStyle::DropDown) {
        auto* combo = new TComboBox(this, kEditorId, editStyle_.textLimit);
        for (const auto& c : editStyle_.choices) combo->AddString(c);
        const auto found = std::find(editStyle_.choices.begin(), editStyle_.choices.end(), text);
        combo->SetSelIndex(
            found == editStyle_.choices.end() ? -1 : int(found - editStyle_.choices.begin()));
        editor_ = combo;
    } else {
        auto* edit = new TEdit(this, kEditorId, text, 0, 0, 0, 0, editStyle_.textLimit,
                               editStyle_.kind == TTreeEditorStyle::MultiLine);
        edit->SetReadOnly(editStyle_.readOnly);
        if (editStyle_.validator) edit->SetValidator(new SharedValidator(editStyle_.validator));
        editor_ = edit;
    }
    editor_->EnableTransfer(false);
    // Without a widget the editor object exists but is neither created nor placed.
    if (!IsCreated()) return true;
    // Scrolled into view before the cell's rectangle is read, so the editor lands over the visible
    // cell.
    EnsureVisible(item);
    editor_->Create();
    auto* w = window_detail::WidgetOf(editor_);
    if (auto r = GetCellRect(item, column)) {
        // A multi-line editor stands four rows high; every editor gets 4 extra pixels.
        const int lines = editStyle_.kind == TTreeEditorStyle::MultiLine ? 4 : 1;
        w->setGeometry(r->left, r->top, r->Width(), r->Height() * lines + 4);
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setEnabled(!editStyle_.readOnly);
        // The deferred Enter acts only if this combo is still the open editor when it runs; an
        // editor opened in between is left alone.
        combo->view()->installEventFilter(new ListEnterKey(combo, [this, combo] {
            if (IsEditing() && window_detail::WidgetOf(editor_) == combo) EditorEnter();
        }));
    }
    w->installEventFilter(new EditorKeys(
        GetImpl().hooks.get(), editStyle_.kind == TTreeEditorStyle::MultiLine,
        [this] { EditorEnter(); }, [this] { EditorEscape(); }));
    // The whole text starts selected, so typing replaces it.
    if (auto* edit = dynamic_cast<TEdit*>(editor_)) edit->SetSelection(0, -1);
    w->show();
    w->setFocus();
    // Opened once the editor stands over its cell, so the list drops from there.
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && editStyle_.openList)
        QTimer::singleShot(0, combo, [combo] { combo->showPopup(); });
    return true;
}

// Empty when no editor is open.
std::string TTreeControl::GetEditorText() const {
    if (auto* edit = dynamic_cast<TEdit*>(editor_)) return edit->GetText();
    if (auto* combo = dynamic_cast<TComboBox*>(editor_)) return combo->GetText();
    return std::string();
}

void TTreeControl::SetEditorText(std::string_view text) {
    if (auto* edit = dynamic_cast<TEdit*>(editor_)) edit->SetText(text);
    if (auto* combo = dynamic_cast<TComboBox*>(editor_)) combo->SetText(text);
}

void TTreeControl::CloseEditor() {
    if (!IsEditing()) return;
    editRow_ = editColumn_ = -1;
    // editor_ is null before the editor is destroyed, so nothing reached during its teardown finds
    // it through the control.
    auto* editor = std::exchange(editor_, nullptr);
    if (!editor) return;
    const bool hadFocus = editor->HasFocus();
    editor->Destroy();
    delete editor;
    // Focus returns to the tree only if the editor had it.
    if (hadFocus && view_->tree) view_->tree->setFocus();
}

void TTreeControl::EditorEnter() {
    if (!IsEditing()) return;
    // A text the validator refuses is not reported: the user corrects it.
    if (auto* edit = dynamic_cast<TEdit*>(editor_); edit && !edit->IsValid(true)) {
        if (IsEditing() && editor_) editor_->SetFocus();
        return;
    }
    // Unhandled, the text goes into the cell.
    if (!NotifyParent(TN_EDITEND) && IsEditing()) {
        SetCellText(editRow_, editColumn_, GetEditorText());
        CloseEditor();
    }
    // Still open after a parent handled TN_EDITEND, the editor gets the focus back.
    if (IsEditing() && editor_) editor_->SetFocus();
}

// A parent that handles TN_EDITCANCEL keeps the edit open unless it closes it itself.
void TTreeControl::EditorEscape() {
    if (!IsEditing()) return;
    if (!NotifyParent(TN_EDITCANCEL)) CloseEditor();
}

// Drag and drop ----------------------------------------------------------------

void TTreeControl::SetDropHighlight(int item) {
    const int old = dropHighlight_;
    dropHighlight_ = validRow(item) ? item : -1;
    if (old == dropHighlight_) return;
    rowChanged(old);
    rowChanged(dropHighlight_);
}

// Needs a selected row; the pending activation is stopped so the press that began the drag cannot
// also start an edit.
void TTreeControl::BeginDrag(bool copy) {
    if (GetSelectedItem() < 0) return;
    view_->activation.stop();
    drag_ = TTreeDragInfo{};
    drag_.active = true;
    drag_.copy = copy;
}

// Called with a null target when the cursor is over no tree control; then no drop row is set.
void TTreeControl::DragOver(TTreeControl* target, int item, bool copy) {
    if (!drag_.active) return;
    auto* previous = dynamic_cast<TTreeControl*>(TWindow::FromHandle(drag_.windowUnderCursor));
    // The previous target loses its drop row once the cursor has moved to another window.
    if (previous && previous != target) previous->dropTarget_ = -1;
    drag_.windowUnderCursor = target ? target->GetHandle() : 0;
    drag_.itemUnderCursor = target ? item : -1;
    drag_.copy = copy;
    // These fields are reset before the parent hears of the move; supplyCursor and cursor are read
    // back after it.
    drag_.supplyCursor = false;
    drag_.dropAllowed = true;
    if (target) {
        target->dropTarget_ = target->validRow(item) ? item : -1;
        target->SetDropHighlight(item);
    }
    // Over this control the parent gets TN_DRAGOVER, anywhere else TN_DRAGOVERTARGET.
    NotifyParent(target == this ? TN_DRAGOVER : TN_DRAGOVERTARGET);
    if (!drag_.active) return; // the parent cancelled it
    TCursor cursor(drag_.supplyCursor ? drag_.cursor
                                      : (copy ? TCursor::DragCopy : TCursor::DragMove));
    SetCursor(&cursor);
}

// The parent hears TN_DROP while drag_ still names the window and row under the cursor; only then
// the drag ends and the target's drop row is cleared.
void TTreeControl::Drop() {
    if (!drag_.active) return;
    NotifyParent(TN_DROP);
    drag_.active = false;
    SetCursor(nullptr);
    if (auto* target = dynamic_cast<TTreeControl*>(TWindow::FromHandle(drag_.windowUnderCursor)))
        target->dropTarget_ = -1;
}

// The drag is already inactive when the parent hears TN_DRAGCANCEL.
void TTreeControl::CancelDrag() {
    if (!drag_.active) return;
    drag_.active = false;
    NotifyParent(TN_DRAGCANCEL);
    SetCursor(nullptr);
}

// User actions -------------------------------------------------------------------

void TTreeControl::ClickCell(int item, int column, uint32_t modKeys) {
    // Activation here runs at once, unlike a mouse click, which waits for a possible double click.
    clickRow(item, column, modKeys, false);
}

void TTreeControl::clickRow(int item, int column, uint32_t modKeys, bool deferActivation) {
    if (!validRow(item)) return;
    // An open edit is left first, so the edit ends before the selection moves.
    if (IsEditing()) leaveEditor(*this);
    lastColumn_ = column;
    view_->activation.stop();
    // Ctrl toggles one row; Shift selects from the anchor, which stays: anchor 2 and a Shift click
    // on 5 select 2 to 5 with the caret on 5. A plain click on the only selected caret row
    // activates it; any other click selects the row.
    if (multi_ && (modKeys & MK_CONTROL)) {
        rows_[size_t(item)].selected = !rows_[size_t(item)].selected;
        rowChanged(item);
        SetCaret(item);
        anchor_ = item;
        NotifyParent(TN_SELCHANGE);
    } else if (multi_ && (modKeys & MK_SHIFT) && validRow(anchor_)) {
        selectRange(anchor_, item);
        SetCaret(item);
        NotifyParent(TN_SELCHANGE);
    } else if (caret_ == item && rows_[size_t(item)].selected && GetSelCount() == 1) {
        // A click on the selected row: edit in place, unless a double click follows.
        if (deferActivation) {
            view_->activationRow = item;
            view_->activationColumn = column;
            // Waits the system's double-click interval; EvLButtonDblClk stops the timer first.
            view_->activation.start(QApplication::doubleClickInterval());
        } else {
            NotifyParent(TN_CELLACTIVATE);
        }
    } else {
        SelectItem(item);
        NotifyParent(TN_SELCHANGE);
    }
    // In CellClicks mode every click on a row also reports TN_CELLCLICK after the other codes.
    if (clickCodes_ == TTreeClickCodes::CellClicks) NotifyParent(TN_CELLCLICK);
}

// Returns whether the key was used; keys it returns false for go to the widget.
bool TTreeControl::PressKey(uint32_t key, uint32_t modKeys) {
    if (key == VK_LEFT || key == VK_RIGHT) {
        // Left collapses and Right expands a row with children through PressExpandKey; on a leaf
        // or a row already that way the key still counts as used when a caret exists.
        if (!validRow(caret_) || !HasChildren(caret_) || IsExpanded(caret_) == (key == VK_RIGHT))
            return validRow(caret_);
        PressExpandKey(caret_);
        return true;
    }
    if (key == VK_F2) {
        // Edits the first cell of the selected row, as a click on it would.
        if (!validRow(caret_) || !rows_[size_t(caret_)].selected || IsEditing()) return false;
        view_->activation.stop();
        lastColumn_ = 0;
        NotifyParent(TN_CELLACTIVATE);
        return true;
    }
    if (GetCount() == 0) return false;
    // Without a caret the move starts at the first shown row, and Down stays there.
    const int from = validRow(caret_) ? caret_ : shownRowFrom(-1, 1);
    int to;
    switch (key) {
    case VK_UP:
        to = shownRowFrom(from, -1);
        break;
    case VK_DOWN:
        to = validRow(caret_) ? shownRowFrom(from, 1) : from;
        break;
    case VK_PRIOR:
        to = shownRowFrom(from, -pageRows());
        break;
    case VK_NEXT:
        to = shownRowFrom(from, pageRows());
        break;
    case VK_HOME:
        to = shownRowFrom(-1, 1);
        break;
    case VK_END:
        to = shownRowFrom(GetCount(), -1);
        break;
    default:
        return false;
    }
    // A move cancels an open edit rather than taking its text.
    if (IsEditing()) EditorEscape();
    view_->activation.stop();
    // Ctrl moves only the caret; Shift selects from the anchor, set to the start row if none; a
    // plain move selects the target unless it already is the only selected caret row, which sends
    // no TN_SELCHANGE.
    if (multi_ && (modKeys & MK_CONTROL)) {
        SetCaret(to); // the selection stays
    } else if (multi_ && (modKeys & MK_SHIFT)) {
        if (!validRow(anchor_)) anchor_ = from;
        selectRange(anchor_, to);
        SetCaret(to);
        NotifyParent(TN_SELCHANGE);
    } else if (to != caret_ || GetSelCount() != 1 || !rows_[size_t(to)].selected) {
        SelectItem(to);
        NotifyParent(TN_SELCHANGE);
    }
    EnsureVisible(to);
    return true;
}

// In CellClicks mode a double click reports TN_ROWACTIVATE alone.
void TTreeControl::DoubleClickCell(int item, int column) {
    if (!validRow(item)) return;
    lastColumn_ = column;
    if (clickCodes_ == TTreeClickCodes::CellClicks) {
        NotifyParent(TN_ROWACTIVATE);
        return;
    }
    // A parent that takes no double click gets the second click as a click
    // on the row the first one selected: it edits the cell at once.
    if (!NotifyParent(TN_CELLDBLCLICK) && !IsEditing() && caret_ == item &&
        rows_[size_t(item)].selected && GetSelCount() == 1)
        NotifyParent(TN_CELLACTIVATE);
}

void TTreeControl::FocusGained() {
    NotifyParent(TN_SETFOCUS);
}

// A right click on an unselected row selects it first; a right click on a selected row keeps a
// multiple selection; with -1 only TN_RIGHTCLICK is sent.
void TTreeControl::RightClick(int item) {
    if (IsEditing()) leaveEditor(*this);
    view_->activation.stop();
    if (validRow(item) && !rows_[size_t(item)].selected) {
        SelectItem(item);
        NotifyParent(TN_SELCHANGE);
    }
    NotifyParent(TN_RIGHTCLICK);
}

void TTreeControl::ClickExpandButton(int item) {
    // The caret moves to the row before the parent hears of the click.
    if (!validRow(item)) return;
    SetCaret(item);
    // Unhandled, the control toggles the row itself.
    if (!NotifyParent(TN_EXPANDBUTTON)) Expand(item, !IsExpanded(item));
}

void TTreeControl::PressExpandKey(int item) {
    if (!validRow(item)) return;
    SetCaret(item);
    if (!NotifyParent(TN_EXPANDKEY)) Expand(item, !IsExpanded(item));
}

void TTreeControl::ClickHeading(int column) {
    // Out of range, as -1 for the row-header section, sends nothing.
    if (column < 0 || column >= int(columns_.size())) return;
    lastColumn_ = column;
    NotifyParent(TN_HEADINGCLICK);
}

// The widget ---------------------------------------------------------------------

void TTreeControl::CreateNativeWidget() {
    auto* t = new QTreeWidget(window_detail::ParentWidget(this));
    t->setRootIsDecorated(true);
    t->setItemsExpandable(false); // expanding is the parent's decision
    t->setExpandsOnDoubleClick(false);
    // The widget selects nothing itself; selection is painted with the cell brushes in updateRow.
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setUniformRowHeights(true);
    t->setAllColumnsShowFocus(true);
    t->header()->setStretchLastSection(false); // the -1 column takes the rest itself
    t->header()->setSectionsMovable(false);
    view_->tree = t;
    // Every hook ends with the control's widgets, not with Qt's deletion of them.
    QObject* hooks = GetImpl().hooks.get();
    // A section index maps back to a column by the offset, so a click on the row-header section
    // becomes -1 and is ignored by ClickHeading.
    QObject::connect(t->header(), &QHeaderView::sectionClicked, hooks,
                     [this](int c) { ClickHeading(c - columnOffset()); });
    // Any resize outside applyWidths is stored as the column's width, so it survives rebuilds, and
    // a -1 column dragged by the user becomes fixed.
    QObject::connect(t->header(), &QHeaderView::sectionResized, hooks,
                     [this](int logical, int, int width) {
                         const int c = logical - columnOffset();
                         // Only the user resizes while the control is not placing them.
                         if (!applyingWidths_ && c >= 0 && c < int(columns_.size()))
                             columns_[size_t(c)].width = width;
                     });
    window_detail::OnEvent(*this, t, QEvent::FocusIn, [this] { FocusGained(); });
    // The -1 column follows the list's visible width, which a window laid out
    // after the rows were filled, or a scroll bar, changes without the control
    // itself changing size.
    window_detail::OnEvent(*this, t->viewport(), QEvent::Resize, [this] {
        if (!rebuildPending_ && !applyingWidths_) applyWidths();
    });
    // Navigation keys act only while no edit is open; keys PressKey does not use stay with the
    // widget.
    t->installEventFilter(new NavigationKeys(hooks, [this](uint32_t key, uint32_t mods) {
        return !IsEditing() && PressKey(key, mods);
    }));
    // Any vertical scroll ends an open edit as a click elsewhere would.
    QObject::connect(t->verticalScrollBar(), &QScrollBar::valueChanged, hooks, [this](int) {
        if (IsEditing()) leaveEditor(*this);
    });
    GetImpl().Adopt(t, t->viewport());
    // Both flags are set so the first refresh, run at once here, rebuilds everything.
    refreshPending_ = rebuildPending_ = true;
    refreshView();
}

// The rebuild covers every row, so the dirty list is dropped; without a widget only the flag is
// kept and CreateNativeWidget rebuilds later.
void TTreeControl::changed() {
    rebuildPending_ = true;
    dirtyRows_.clear();
    if (refreshPending_ || !view_->tree) return;
    refreshPending_ = true;
    Defer([this] { refreshView(); });
}

// Ignored for -1 and while a rebuild is pending; duplicates are allowed, refreshView removes them.
void TTreeControl::rowChanged(int item) {
    if (!validRow(item) || rebuildPending_) return;
    dirtyRows_.push_back(item);
    if (refreshPending_ || !view_->tree) return;
    refreshPending_ = true;
    Defer([this] { refreshView(); });
}

// Getters call this to flush pending work at once; the deferred call then finds refreshPending_
// false and does nothing.
void TTreeControl::refreshView() {
    if (!view_->tree || !refreshPending_) return;
    refreshPending_ = false;
    if (rebuildPending_) return rebuildView();
    // Dirty rows are updated in order, each once: [5, 2, 5] updates 2 then 5.
    auto rows = std::move(dirtyRows_);
    dirtyRows_.clear();
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows) updateRow(row, false);
}

void TTreeControl::updateRow(int i, bool fresh) {
    auto* it = view_->ItemOf(i);
    auto* t = view_->tree.data();
    if (!it || !t) return;
    const auto& r = rows_[size_t(i)];
    const int offset = columnOffset();
    // The selected rows and the drop row share the mark colors, taken from the selection colors if
    // set or else from the palette.
    const bool marked = r.selected || i == dropHighlight_;
    const QBrush markBack =
        selectionColors_ ? QBrush(Qc(selectionColors_->background)) : t->palette().highlight();
    const QBrush markText =
        selectionColors_ ? QBrush(Qc(selectionColors_->text)) : t->palette().highlightedText();
    // The row-header column 0 shows the mark in button colors.
    if (offset) {
        it->setText(0, Qs(r.mark));
        it->setBackground(0, t->palette().button());
        it->setForeground(0, t->palette().buttonText());
    }
    // A new item leaves out what the widget shows anyway: long tables fill
    // far faster with fewer values per cell.
    for (size_t c = 0; c < r.cells.size(); ++c) {
        const auto& cellData = r.cells[c];
        const int col = int(c) + offset;
        it->setText(col, Qs(cellData.text));
        // On a fresh item a left-aligned cell with the control's background, black text and no
        // picture sets only its text.
        if (!fresh || columns_[c].align != TTreeColumn::Left)
            it->setTextAlignment(
                col, columns_[c].align == TTreeColumn::Right    ? Qt::AlignRight | Qt::AlignVCenter
                     : columns_[c].align == TTreeColumn::Center ? Qt::AlignCenter
                                                                : Qt::AlignLeft | Qt::AlignVCenter);
        if (!fresh || marked || cellData.colors.background != background_)
            it->setBackground(col, marked ? markBack : QBrush(Qc(cellData.colors.background)));
        if (!fresh || marked || cellData.colors.text != TColor::Black)
            it->setForeground(col, marked ? markText : QBrush(Qc(cellData.colors.text)));
        // The first column's picture follows the row's state through GetItemPicture; other columns
        // show their own.
        const int picture = c == 0 ? GetItemPicture(i) : cellData.picture;
        if (picture || !fresh) it->setIcon(col, picture ? view_->Icon(picture) : QIcon());
    }
    if (fresh) return; // the rebuild expands and sets the current row when all are in
    if (it->isExpanded() != r.expanded) it->setExpanded(r.expanded);
    // NoUpdate keeps the selection model untouched, and the horizontal scroll is kept as it was.
    if (i == caret_)
        keepColumnsInView(t, [&] { t->setCurrentItem(it, 0, QItemSelectionModel::NoUpdate); });
}

void TTreeControl::rebuildView() {
    auto* t = view_->tree.data();
    // A rebuild covers every row, so the dirty list is dropped too.
    rebuildPending_ = false;
    dirtyRows_.clear();
    // Refilled, the list stays scrolled to the columns the user looks at.
    const int scrolledTo = t->horizontalScrollBar()->value();
    // Sections that come and go are no drag of the user.
    applyingWidths_ = true;
    rowHeaderShown_ = IsRowHeaderShown();
    const int offset = columnOffset();
    t->clear();
    t->setColumnCount(int(columns_.size()) + offset);
    QStringList titles;
    if (offset) titles << Qs(rowHeaderTitle_);
    for (const auto& c : columns_) titles << Qs(c.title);
    t->setHeaderLabels(titles);
    // The expand signs and indentation sit in the first data column, not in the row header.
    t->setTreePosition(offset);
    // The header is hidden when every title, the row header's too, is empty.
    t->setHeaderHidden(std::all_of(titles.begin(), titles.end(),
                                   [](const QString& title) { return title.isEmpty(); }));
    QPalette pal = t->palette();
    pal.setColor(QPalette::Base, Qc(background_));
    t->setPalette(pal);
    // Items are made outside the widget and handed over at once: far faster
    // than adding them one by one.
    view_->items.assign(rows_.size(), nullptr);
    QList<QTreeWidgetItem*> topLevel;
    std::vector<QTreeWidgetItem*> parents; // by level
    for (size_t i = 0; i < rows_.size(); ++i) {
        // parents[k] holds the last item at level k, and a level deeper than one below the row
        // above is clamped: levels 0,2 make the second row a child of row 0 at depth 1.
        const size_t level = std::min(size_t(rows_[i].level), parents.size());
        auto* it = new QTreeWidgetItem;
        if (level == 0)
            topLevel.push_back(it);
        else
            parents[level - 1]->addChild(it);
        // Cut back to this level, then this item becomes the parent for the deeper rows that
        // follow.
        parents.resize(level);
        parents.push_back(it);
        view_->items[i] = it;
        updateRow(int(i), true);
    }
    t->addTopLevelItems(topLevel);
    // Expansion is set only now, after addTopLevelItems, because a QTreeWidgetItem must be in its
    // widget before setExpanded has effect.
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].expanded) view_->items[i]->setExpanded(true);
    // Row-header width is the widest of its title and the marks, plus 12.
    rowHeaderWidth_ = 0;
    if (offset) {
        const auto& fm = t->fontMetrics();
        rowHeaderWidth_ = fm.horizontalAdvance(Qs(rowHeaderTitle_)) + 12;
        for (const auto& r : rows_)
            rowHeaderWidth_ = std::max(rowHeaderWidth_, fm.horizontalAdvance(Qs(r.mark)) + 12);
    }
    // applyingWidths_ is still true here, so the resizes from clear() and applyWidths are not
    // taken for the user's.
    applyWidths();
    applyingWidths_ = false;
    if (validRow(caret_))
        t->setCurrentItem(view_->items[size_t(caret_)], 0, QItemSelectionModel::NoUpdate);
    if (scrolledTo > 0) {
        t->doItemsLayout(); // the bar's range follows the new widths before it is set
        t->horizontalScrollBar()->setValue(scrolledTo);
    }
}

// The -1 column gets the viewport width left of it subtracted: viewport 500, row header 60 and a
// fixed 150 column leave max(40, 290) = 290 for it.
void TTreeControl::applyWidths() {
    auto* t = view_->tree.data();
    if (!t) return;
    // The previous flag is restored at the end, so a call nested in rebuildView leaves it true.
    const bool nested = std::exchange(applyingWidths_, true);
    const int offset = columnOffset();
    int x = 0;
    if (offset) {
        t->setColumnWidth(0, rowHeaderWidth_);
        x = rowHeaderWidth_;
    }
    for (size_t c = 0; c < columns_.size(); ++c) {
        // The column that takes the rest keeps at least its heading's width;
        // the list scrolls beyond it.
        const int least = std::max(40, titleWidth(c));
        const int w = columns_[c].width >= 0 ? columns_[c].width
                                             : std::max(least, t->viewport()->width() - x);
        t->setColumnWidth(int(c) + offset, w);
        x += w;
    }
    applyingWidths_ = nested;
}

void TTreeControl::EvSize(uint32_t, const TSize&) {
    DefaultProcessing();
    // While a rebuild is pending it will place the columns itself.
    if (!rebuildPending_) applyWidths(); // the -1 column follows the width
}

// A click beside every row ends an open edit and goes to the widget.
void TTreeControl::EvLButtonDown(uint32_t modKeys, TPoint p) {
    const int row = ItemAt(p);
    if (row < 0) {
        if (IsEditing()) leaveEditor(*this);
        return DefaultProcessing();
    }
    // A click on the expand sign, left of the row's text.
    auto* t = view_->tree.data();
    const int offset = columnOffset();
    // The expand sign is the left indent pixels of the tree column: indentation 20 at level 1
    // gives 40 pixels.
    const int treeLeft = t->header()->sectionViewportPosition(offset);
    const int indent = t->indentation() * (rows_[size_t(row)].level + 1);
    // -1 for the row header or past the last section; clickRow gets it clamped to column 0.
    const int column = t->header()->logicalIndexAt(p.x) - offset;
    if (column == 0 && p.x - treeLeft < indent && HasChildren(row)) return ClickExpandButton(row);
    // mouseDown_ and pressPoint_ arm the drag check in EvMouseMove.
    mouseDown_ = true;
    pressPoint_ = p;
    t->setFocus(Qt::MouseFocusReason);
    clickRow(row, std::max(0, column), modKeys, true);
}

void TTreeControl::EvLButtonDblClk(uint32_t modKeys, TPoint p) {
    view_->activation.stop();
    const int row = ItemAt(p);
    if (row < 0) return DefaultProcessing();
    // -1 for the row header or past the last section is clamped to column 0.
    const int column = std::max(0, view_->tree->header()->logicalIndexAt(p.x) - columnOffset());
    // A double click on a row with children opens or closes it, unless the
    // parent takes every double click.
    if (HasChildren(row) && clickCodes_ == TTreeClickCodes::CellClicks)
        ClickExpandButton(row);
    else
        DoubleClickCell(row, column);
}

void TTreeControl::EvRButtonDown(uint32_t, TPoint p) {
    if (!view_->tree) return;
    view_->tree->setFocus();
    RightClick(ItemAt(p));
}

// Moves only matter while the left button is down after a press on a row.
void TTreeControl::EvMouseMove(uint32_t modKeys, TPoint p) {
    if (!mouseDown_) return DefaultProcessing();
    if (!drag_.active) {
        // The distance is horizontal plus vertical: with a start distance of 10, a move of 3 and 4
        // gives 7 and starts nothing.
        if (std::abs(p.y - pressPoint_.y) + std::abs(p.x - pressPoint_.x) <
            QApplication::startDragDistance())
            return;
        BeginDrag(modKeys & MK_CONTROL);
        // Capture keeps the moves and the release coming here while the cursor is outside the
        // control.
        SetCapture();
    }
    const TPoint screen = ClientToScreen(p);
    drag_.screen = screen;
    QWidget* widget = QApplication::widgetAt(QPoint(screen.x, screen.y));
    // The target is any tree control under the cursor on screen, or null over anything else.
    auto* target = dynamic_cast<TTreeControl*>(window_detail::WindowOf(widget));
    // Where the window system cannot name the widget under the cursor
    // (offscreen), a drag inside this control is over it.
    if (!target && GetClientRect().Contains(p)) target = this;
    DragOver(target, target ? target->ItemAt(target->ScreenToClient(screen)) : -1,
             modKeys & MK_CONTROL);
}

void TTreeControl::EvLButtonUp(uint32_t, TPoint) {
    mouseDown_ = false;
    // A press without a drag ends here; a drag ends with a drop.
    if (!drag_.active) return DefaultProcessing();
    ReleaseCapture();
    Drop();
}

// The button state is cleared and a running drag ends as cancelled, without a drop.
void TTreeControl::EvCancelMode() {
    mouseDown_ = false;
    if (HasCapture()) ReleaseCapture();
    CancelDrag();
}
