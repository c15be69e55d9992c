/*
 * Finds what a window cuts at its current size by walking every visible widget below the window's
 * top widget. Widgets nested inside lists, spin boxes, combo boxes and tab bars are skipped, and
 * so are separate top-level windows. roomOf measures the space the style gives a text: for labels,
 * check boxes, radio buttons, push buttons and group boxes it returns a width, or a height for
 * wrapped labels. FitProblems compares that space with what the font needs and compares controls
 * with the window's rectangle, while listProblems checks the headings and cells of multi-column
 * lists. ClipProblems works on rectangles in window coordinates instead: it reports controls that
 * reach out of an intermediate parent and controls that straddle a group box frame.
 */
#include "testsupport/DialogFit.h"

#include "platform/window/Window.h"
#include "platform/window/detail/WindowImpl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTreeWidget>

namespace testsupport {
namespace {

// The text as shown: "&&" is an ampersand, a single "&" marks the mnemonic.
QString shown(QString text) {
    // Doubled ampersands are parked as a control character first, so that removing the single ones
    // cannot eat them; for example "Save && &Quit" becomes "Save \x01 Quit" and then "Save &
    // Quit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widest(const QFontMetrics& fm, const QString& text) {
    int w = 0;
    // Multi-line text is as wide as its widest line; an empty text measures 0.
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// Parts of a list, a spin field or a combo box are the control's own business.
bool insideCompound(const QWidget* w, const QWidget* top) {
    // Only the parents below top are checked, so a direct child of the window never counts as part
    // of a compound control.
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QComboBox*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
    return false;
}

// The room a control has for its text, and the text; width -1 for none.
struct Room {
    QString text;
    // Stays -1 when the text is not measured by width; FitProblems then skips the width check.
    int width = -1;
    int height = -1; // for wrapped text
};

Room roomOf(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // Empty, rich-text or pixmap labels return an empty Room, so FitProblems skips their text
        // checks.
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText || !l->pixmap().isNull())
            return {};
        const QRect c = l->contentsRect();
        Room r{shown(l->text()), c.width(), -1};
        if (l->wordWrap()) {
            r.height = c.height();
            // Clearing the width makes FitProblems take its height branch for wrapped labels.
            r.width = -1;
        }
        return r;
    }
    // Check boxes and radio buttons: the room beside their indicator.
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const auto part = qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                                      : QStyle::SE_RadioButtonContents;
        // The style's contents rectangle excludes the indicator, so the check uses only the width
        // left beside it.
        return {shown(b->text()), b->style()->subElementRect(part, &o, b).width()};
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text().isEmpty()) return {};
        QStyleOptionButton o;
        o.initFrom(b);
        return {shown(b->text()),
                b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width()};
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty()) return {};
        // The title sits in the frame's top line, an indent from either corner.
        return {shown(g->title()), g->width() - 2 * g->fontMetrics().averageCharWidth()};
    }
    return {};
}

// A multi-column list: each heading and each cell's text within its column.
void listProblems(QTreeWidget* t, std::vector<std::string>& problems) {
    const QHeaderView* h = t->header();
    // Room for the header margin plus one pixel on each side; with a PM_HeaderMargin of 4, each
    // text needs 10 extra pixels.
    const int margin = 2 * (t->style()->pixelMetric(QStyle::PM_HeaderMargin) + 1);
    const QFontMetrics hfm = h->fontMetrics();
    for (int c = 0; c < t->columnCount(); ++c) {
        if (h->isSectionHidden(c)) continue;
        const QString title = t->headerItem()->text(c);
        const int need = hfm.horizontalAdvance(title) + margin;
        if (!title.isEmpty() && need > h->sectionSize(c))
            problems.push_back("heading \"" + title.toStdString() + "\" needs " +
                               std::to_string(need) + " pixels, has " +
                               std::to_string(h->sectionSize(c)));
    }
    const QFontMetrics fm = t->fontMetrics();
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = t->topLevelItem(i);
        for (int c = 0; c < t->columnCount(); ++c) {
            const QRect cell = t->visualRect(t->indexFromItem(it, c));
            // Cells with an empty visual rectangle are not measured.
            if (cell.isEmpty()) continue;
            int need = fm.horizontalAdvance(it->text(c)) + margin;
            // An icon adds its width plus a 4-pixel gap to the space the cell needs.
            if (!it->icon(c).isNull()) need += t->iconSize().width() + 4;
            if (!it->text(c).isEmpty() && need > cell.width())
                problems.push_back("cell \"" + it->text(c).toStdString() + "\" needs " +
                                   std::to_string(need) + " pixels, has " +
                                   std::to_string(cell.width()));
        }
    }
}

std::string nameOf(const QWidget* w, const Room& r) {
    // A control is named by its quoted shown text, or by its Qt class name when it has no text.
    const QString text = r.text.isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : QStringLiteral("\"") + r.text + QStringLiteral("\"");
    return text.toStdString();
}

} // namespace

std::vector<std::string> FitProblems(TWindow& window) {
    std::vector<std::string> problems;
    QWidget* top = window.GetImpl().widget.data();
    // A missing widget is reported as a problem, so the caller does not read it as "everything
    // fits".
    if (!top) return {"the window has no widget"};
    const QRect area = top->rect();
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || insideCompound(w, top) || w->isWindow()) continue;
        if (auto* t = qobject_cast<QTreeWidget*>(w)) listProblems(t, problems);
        const Room room = roomOf(w);
        const QRect inTop(w->mapTo(top, QPoint(0, 0)), w->size());
        // Only widgets that carry text, buttons, combo boxes and item views are checked against
        // the window area; plain containers are not.
        const bool control = room.width >= 0 || room.height >= 0 ||
                             qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QAbstractItemView*>(w);
        if (control && !area.contains(inTop))
            problems.push_back(nameOf(w, room) + " lies outside the window");
        if (room.text.isEmpty()) continue;
        const QFontMetrics fm = w->fontMetrics();
        if (room.width >= 0) {
            const int need = widest(fm, room.text);
            if (need > room.width)
                problems.push_back(nameOf(w, room) + " needs " + std::to_string(need) +
                                   " pixels, has " + std::to_string(room.width));
        } else if (room.height >= 0) {
            // heightForWidth at the current width gives the height the wrapped text needs.
            const int need = w->heightForWidth(w->width());
            if (need > w->height())
                problems.push_back(nameOf(w, room) + " needs " + std::to_string(need) +
                                   " pixels in height, has " + std::to_string(w->height()));
        }
        const int lines = int(room.text.count(QLatin1Char('\n'))) + 1;
        // Unwrapped multi-line text needs lines times line spacing, with 2 pixels of slack; three
        // lines at 15 pixels need 45, so a 42-pixel widget is reported and a 43-pixel one is not.
        if (room.height < 0 && lines > 1 && lines * fm.lineSpacing() > w->height() + 2)
            problems.push_back(nameOf(w, room) + " shows " + std::to_string(lines) +
                               " lines in a height of " + std::to_string(w->height()));
    }
    return problems;
}

std::vector<std::string> ClipProblems(TWindow& window) {
    std::vector<std::string> problems;
    QWidget* top = window.GetImpl().widget.data();
    if (!top) return {"the window has no widget"};
    // Group boxes and controls are collected first, so that every control can then be tested
    // against every group.
    std::vector<std::pair<QGroupBox*, QRect>> groups;
    std::vector<std::pair<QWidget*, QRect>> controls;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || insideCompound(w, top) || w->isWindow()) continue;
        const QRect inTop(w->mapTo(top, QPoint(0, 0)), w->size());
        if (auto* g = qobject_cast<QGroupBox*>(w)) groups.emplace_back(g, inTop);
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QAbstractItemView*>(w) ||
                             qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w);
        if (!control) continue;
        controls.emplace_back(w, inTop);
        // Every widget between the control and the window cuts it at its edges.
        for (QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget()) {
            const QRect parent(p->mapTo(top, QPoint(0, 0)), p->size());
            // Only the innermost parent that cuts the control is reported, because the loop stops
            // at the first one.
            if (!parent.contains(inTop)) {
                problems.push_back(
                    nameOf(w, roomOf(w)) + " reaches out of its " + p->metaObject()->className() +
                    " by " +
                    std::to_string(
                        std::max({parent.left() - inTop.left(), inTop.right() - parent.right(),
                                  parent.top() - inTop.top(), inTop.bottom() - parent.bottom()})) +
                    " pixels");
                break;
            }
        }
    }
    for (const auto& [g, box] : groups)
        for (const auto& [w, r] : controls) {
            // Only a control that starts inside a group box but does not fit wholly inside it
            // counts; the group itself and controls starting outside it are skipped.
            if (w == g || !box.contains(r.topLeft()) || box.contains(r)) continue;
            problems.push_back(nameOf(w, roomOf(w)) + " crosses the frame of the group \"" +
                               shown(g->title()).toStdString() + "\"");
        }
    return problems;
}

} // namespace testsupport
