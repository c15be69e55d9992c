#include "testsupport/ListInput.h"

#include "platform/window/ListBox.h"
#include "platform/window/detail/WindowImpl.h"
#include "testsupport/UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

namespace testsupport {

namespace {
QAbstractItemView* openList() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup->findChild<QAbstractItemView*>() : nullptr;
}
} // namespace

bool ListIsOpen() {
    return openList() != nullptr;
}

bool PressKeyInOpenList(uint32_t virtualKey) {
    QAbstractItemView* list = openList();
    if (!list) return false;
    QTest::keyClick(list, Qt::Key(QtKeyOf(virtualKey)));
    ProcessEvents();
    return true;
}

bool ClickInOpenList(int index) {
    QAbstractItemView* list = openList();
    if (!list || index < 0 || index >= list->model()->rowCount()) return false;
    // A list just dropped takes no click for a double click's time.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    // Where the entry is seen: a list narrower than its entries shows their start.
    const QRect r =
        list->visualRect(list->model()->index(index, 0)).intersected(list->viewport()->rect());
    if (r.isEmpty()) return false;
    // The pointer comes onto the entry before it clicks, as a mouse does.
    QTest::mouseMove(list->viewport(), r.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    ProcessEvents();
    return true;
}

bool ClickListBoxEntry(TListBox& list, int index) {
    auto* view = qobject_cast<QAbstractItemView*>(list.GetImpl().widget.data());
    if (!view || index < 0 || index >= view->model()->rowCount()) return false;
    const QModelIndex entry = view->model()->index(index, 0);
    view->scrollTo(entry);
    const QRect r = view->visualRect(entry).intersected(view->viewport()->rect());
    if (r.isEmpty()) return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    ProcessEvents();
    return true;
}

} // namespace testsupport
