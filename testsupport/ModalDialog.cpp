#include "testsupport/ModalDialog.h"

#include <gtest/gtest.h>

#include "testsupport/ListInput.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace testsupport {

OnModalDialog::OnModalDialog(std::function<void(QDialog&)> user)
    : timer_(std::make_unique<QTimer>()) {
    // An earlier test's exit() leaves every new event loop ending at once,
    // until the application's own loop has run again.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    QObject::connect(timer_.get(), &QTimer::timeout, [this, user = std::move(user)] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        timer_->stop();
        shown_ = true;
        user(*d);
        // A script stopped by a failed assertion leaves the dialog open:
        // closed here, the test fails instead of waiting for ever.
        if (d->isVisible() && ::testing::Test::HasFatalFailure()) d->reject();
    });
    timer_->start(5);
}

OnModalDialog::~OnModalDialog() = default;

void ClickDialogButton(QDialog& dialog, TDialogButton button) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    QPushButton* b = box ? box->button(button == TDialogButton::Ok ? QDialogButtonBox::Ok
                                                                   : QDialogButtonBox::Cancel)
                         : nullptr;
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

bool ChooseInComboBox(QDialog& dialog, std::string_view name, int index) {
    auto* combo =
        dialog.findChild<QComboBox*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
    if (!combo) return false;
    QTest::mouseClick(combo, Qt::LeftButton);
    return ClickInOpenList(index);
}

std::string LineEditText(QDialog& dialog, int n) {
    const auto edits = dialog.findChildren<QLineEdit*>();
    return n < edits.size() ? edits[n]->text().toStdString() : std::string();
}

} // namespace testsupport
