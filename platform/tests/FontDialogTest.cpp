// The real font dialog, answered by clicks: what the user leaves alone stays
// as it was stored. "Arial" is not installed here (Liberation Sans stands in
// for it), and the dialog shows the nearest family instead.
#include "platform/gdi/Font.h"
#include "platform/gdi/LogRecords.h"
#include "platform/services/ChooseDialogs.h"
#include "platform/services/Services.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

LOGFONT Schrift(const char* face, int32_t height, int32_t weight, uint8_t italic) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    SetFaceName(lf, face);
    return lf;
}

// Runs the dialog; `user` acts on it once it is up, as a user waits for it.
bool Waehlen(LOGFONT& lf, TFontSizeLimits grenzen, std::function<void(QFontDialog&)> user) {
    // An earlier test's exit() leaves every new event loop ending at once,
    // until the application's own loop has run again.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    CurrentServices().choose.reset();
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        warten.stop();
        user(*d);
    });
    warten.start(5);
    TColor farbe = TColor::Black;
    return ChooseFont(lf, farbe, grenzen);
}

void Klicken(QFontDialog& d, QDialogButtonBox::StandardButton knopf) {
    QPushButton* b = d.findChild<QDialogButtonBox*>()->button(knopf);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

// The list of the dialog whose entries are all numbers: its sizes.
QListView* Groessenliste(QFontDialog& d) {
    for (auto* liste : d.findChildren<QListView*>()) {
        const int n = liste->model()->rowCount();
        bool zahlen = n > 0;
        for (int i = 0; i < n && zahlen; ++i)
            liste->model()->index(i, 0).data().toString().toInt(&zahlen);
        if (zahlen) return liste;
    }
    return nullptr;
}

TEST(FontDialog, OkWithoutAChangeOrCancelKeepsTheStoredFaceSizeAndWeight) {
    const struct {
        LOGFONT vorher;
        QDialogButtonBox::StandardButton knopf;
    } faelle[] = {
        {Schrift("Arial", -12, 400, 0), QDialogButtonBox::Ok},
        {Schrift("Arial", -13, 400, 1), QDialogButtonBox::Ok},
        {Schrift("Arial", -16, 700, 0), QDialogButtonBox::Ok},
        {Schrift("Arial", 12, 400, 0), QDialogButtonBox::Ok}, // a cell height
        {Schrift("Arial", -20, 700, 1), QDialogButtonBox::Cancel},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.vorher.lfHeight);
        LOGFONT lf = f.vorher;
        const bool gewaehlt = Waehlen(lf, {}, [&](QFontDialog& d) { Klicken(d, f.knopf); });
        EXPECT_EQ(gewaehlt, f.knopf == QDialogButtonBox::Ok);
        EXPECT_EQ(FaceNameOf(lf), "Arial");
        EXPECT_EQ(lf.lfHeight, f.vorher.lfHeight);
        EXPECT_EQ(lf.lfWeight, f.vorher.lfWeight);
        EXPECT_EQ(lf.lfItalic, f.vorher.lfItalic);
    }
}

TEST(FontDialog, AFamilyAndSizeTheUserPicksReplaceTheStoredOnes) {
    LOGFONT lf = Schrift("Arial", -12, 400, 0);
    const bool gewaehlt = Waehlen(lf, {}, [](QFontDialog& d) {
        QListView* familien = nullptr;
        for (auto* liste : d.findChildren<QListView*>())
            if (!liste->model()
                     ->match(liste->model()->index(0, 0), Qt::DisplayRole, "Liberation Serif", 1,
                             Qt::MatchExactly)
                     .isEmpty())
                familien = liste;
        ASSERT_NE(familien, nullptr);
        const QModelIndex serif =
            familien->model()->match(familien->model()->index(0, 0), Qt::DisplayRole,
                                     "Liberation Serif", 1, Qt::MatchExactly)[0];
        familien->scrollTo(serif);
        QTest::mouseClick(familien->viewport(), Qt::LeftButton, {},
                          familien->visualRect(serif).center());
        QListView* groessen = Groessenliste(d);
        ASSERT_NE(groessen, nullptr);
        const QModelIndex zwoelf = groessen->model()->match(
            groessen->model()->index(0, 0), Qt::DisplayRole, "12", 1, Qt::MatchExactly)[0];
        groessen->scrollTo(zwoelf);
        QTest::mouseClick(groessen->viewport(), Qt::LeftButton, {},
                          groessen->visualRect(zwoelf).center());
        Klicken(d, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(gewaehlt);
    EXPECT_EQ(FaceNameOf(lf), "Liberation Serif");
    EXPECT_EQ(lf.lfHeight, -16); // 12 points at 96 per inch
}

TEST(FontDialog, OffersOnlyTheSizesWithinItsLimits) {
    LOGFONT lf = Schrift("Arial", -12, 400, 0);
    std::vector<int> angeboten;
    Waehlen(lf, {6, 16}, [&](QFontDialog& d) {
        if (QListView* groessen = Groessenliste(d))
            for (int i = 0; i < groessen->model()->rowCount(); ++i)
                angeboten.push_back(groessen->model()->index(i, 0).data().toString().toInt());
        Klicken(d, QDialogButtonBox::Ok);
    });
    ASSERT_FALSE(angeboten.empty());
    EXPECT_EQ(angeboten.front(), 6);
    EXPECT_EQ(angeboten.back(), 16);
}

} // namespace
