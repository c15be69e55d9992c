#include "testsupport/ListInput.h"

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
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    ProcessEvents();
    return true;
}

} // namespace testsupport
