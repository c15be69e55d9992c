// The real input box, typed into with keys: it takes no more characters than
// its caller's field holds and no character without a Windows-1252 form, so
// that nothing is cut after OK without the user seeing it.
#include "platform/services/QtServices.h"
#include "platform/services/Services.h"
#include "testsupport/UserInput.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(InputBox, TypedKeysStopAtTheFieldsWidthAndRefuseWhatTheFilesCannotHold) {
    const struct {
        const char* getippt;
        unsigned laenge;
        const char* gezeigt;
    } faelle[] = {
        {"ÄÖÜäöüßÄÖÜäöüß", 10, "ÄÖÜäöüßÄÖÜ"},
        {"Wand Nord mit Außendämmung, Ost", 29, "Wand Nord mit Außendämmung, O"},
        {"Ziegel\xe2\x82\xac \xce\xbb", 0, "Ziegel€ "}, // λ has no form
    };
    // An earlier test's exit() leaves every new event loop ending at once,
    // until the application's own loop has run again.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    auto box = MakeQtInputService();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        std::string gezeigt;
        // The box is looked for until it is up, as a user waits for it.
        QTimer warten;
        QObject::connect(&warten, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            auto* zeile = d ? d->findChild<QLineEdit*>() : nullptr;
            if (!zeile) return;
            warten.stop();
            zeile->selectAll();
            testsupport::TypeText(zeile, f.getippt);
            gezeigt = zeile->text().toStdString();
            QTest::keyClick(zeile, Qt::Key_Return);
        });
        warten.start(5);
        const auto text = box->InputBox("Name", "Name", "alt", f.laenge);
        EXPECT_EQ(gezeigt, f.gezeigt);
        EXPECT_EQ(text, std::optional<std::string>(f.gezeigt));
    }
}

// A short prompt under a long caption: the box is wide enough for the whole
// caption, which the window manager would cut otherwise.
TEST(InputBox, TheBoxHoldsItsWholeCaption) {
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    auto box = MakeQtInputService();
    int breite = 0;
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        auto* zeile = d ? d->findChild<QLineEdit*>() : nullptr;
        if (!zeile || !d->isVisible()) return;
        warten.stop();
        breite = d->width();
        QTest::keyClick(zeile, Qt::Key_Escape);
    });
    warten.start(5);
    EXPECT_EQ(box->InputBox("Hüllfläche kopieren", "Name", "Fassade Nord", 30), std::nullopt);
    QFont titel = QApplication::font();
    titel.setBold(true);
    const QFontMetrics fm(titel);
    // Beside the caption: the window's icon, three buttons and the gaps
    // between them, each about a line high (a box of 200 pixels, with the
    // caption of 131, showed "Hüllflä…pieren" under openbox).
    EXPECT_GE(breite,
              fm.horizontalAdvance(QStringLiteral("Hüllfläche kopieren")) + 8 * fm.height());
}

} // namespace
