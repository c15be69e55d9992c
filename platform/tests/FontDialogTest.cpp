// The real font dialog, answered by clicks: what the user leaves alone stays
// as it was stored. "Arial" is not installed here (fontconfig maps it to
// Liberation Sans), and the dialog still shows and keeps the stored face.
#include "platform/gdi/Font.h"
#include "platform/gdi/LogRecords.h"
#include "platform/services/ChooseDialogs.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "testsupport/ModalDialog.h"
#include "testsupport/ScriptedServices.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Builds a LOGFONT whose other fields (width, escapement, orientation, charset, pitch and family)
// stay zero from the value-initialisation. A negative height is the character height in pixels. At
// 96 per inch, -12 is shown as 9 points (12 × 72 / 96), -13 as 9.75 rounded to "10", and -10 as
// 7.5 shown as "8".
LOGFONT Schrift(const char* face, int32_t height, int32_t weight, uint8_t italic,
                uint8_t underline = 0, uint8_t strikeOut = 0) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    SetFaceName(lf, face);
    return lf;
}

// The four in/out arguments of ChooseFont in one place. The defaults are black, size limits left
// at zero, and effects that offer underline, strike-out and colour.
struct Dialog {
    LOGFONT lf;
    TColor farbe = TColor::Black;
    TFontSizeLimits grenzen{};
    TFontEffects effekte = TFontEffects::StrikeOutUnderlineColor;
};

// Runs the real dialog; `user` acts on it once it is up.
bool Waehlen(Dialog& d, std::function<void(QDialog&)> user) {
    // The choose service is cleared before the call and again after it, so nothing left over from
    // an earlier call shapes this ChooseFont or the next one.
    CurrentServices().choose.reset();
    // `user` runs once the modal dialog is up. Shown() then fails the test if the dialog never
    // appeared, instead of letting a silent return pass.
    testsupport::OnModalDialog benutzer(std::move(user));
    const bool gewaehlt = ChooseFont(d.lf, d.farbe, d.grenzen, d.effekte);
    EXPECT_TRUE(benutzer.Shown());
    CurrentServices().choose.reset();
    return gewaehlt;
}

using testsupport::ClickDialogButton;
using testsupport::TDialogButton;

// Looks the list up by its object name. Null comes back when there is none: EintragKlicken asserts
// against that, and Eintraege gives an empty vector for it.
QListView* Liste(QDialog& d, const char* name) {
    return d.findChild<QListView*>(name);
}

// A click on the entry of that text, scrolled into view first.
void EintragKlicken(QListView* liste, const QString& text) {
    ASSERT_NE(liste, nullptr);
    // Searches from row 0 for exactly one entry whose display text matches exactly. It scrolls to
    // the entry before clicking, because the visual rect of a row outside the viewport lies
    // outside the widget that receives the click.
    const auto treffer = liste->model()->match(liste->model()->index(0, 0), Qt::DisplayRole, text,
                                               1, Qt::MatchExactly);
    ASSERT_FALSE(treffer.isEmpty()) << text.toStdString();
    liste->scrollTo(treffer[0]);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualRect(treffer[0]).center());
}

std::vector<std::string> Eintraege(QListView* liste) {
    std::vector<std::string> e;
    // The null check in the loop condition makes a missing list yield no entries rather than
    // crash.
    for (int i = 0; liste && i < liste->model()->rowCount(); ++i)
        e.push_back(liste->model()->index(i, 0).data().toString().toStdString());
    return e;
}

// The three edits above the lists: face, style, size.
std::vector<std::string> Gezeigt(QDialog& d) {
    // Relies on the order of the line edits in the dialog: index 0 is the face, 1 the style, 2 the
    // size.
    return {testsupport::LineEditText(d, 0), testsupport::LineEditText(d, 1),
            testsupport::LineEditText(d, 2)};
}

// Compares every field set by Schrift or by the dialog tests, plus the face name. Output
// precision, clip precision and quality are not compared.
bool Gleich(const LOGFONT& a, const LOGFONT& b) {
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight &&
           a.lfItalic == b.lfItalic && a.lfUnderline == b.lfUnderline &&
           a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfPitchAndFamily == b.lfPitchAndFamily && FaceNameOf(a) == FaceNameOf(b);
}

TEST(FontDialog, OkWithoutAChangeOrCancelKeepsEveryStoredAttribute) {
    LOGFONT vertikal = Schrift("Arial", 12, 400, 0);
    // Escapement and orientation are in tenths of a degree, so 900 is a quarter turn. The positive
    // height of 12 is a cell height, and it is shown as "9" just like -12.
    vertikal.lfEscapement = vertikal.lfOrientation = 900;
    const struct {
        const char* was;
        LOGFONT vorher;
        TColor farbe;
        std::vector<std::string> gezeigt; // face, style, size
        // Every case presses OK except the last, which overrides this default with Cancel.
        TDialogButton knopf = TDialogButton::Ok;
    } faelle[] = {
        {"table", Schrift("Arial", -12, 400, 0), TColor::Black, {"Arial", "Standard", "9"}},
        {"formula, 9.75 pt",
         Schrift("Arial", -13, 400, 1),
         TColor::Black,
         {"Arial", "Kursiv", "10"}},
        {"title", Schrift("Arial", -20, 700, 1), TColor::Black, {"Arial", "Fett Kursiv", "15"}},
        {"footnote, red",
         Schrift("Arial", -10, 700, 1),
         TColor(255, 0, 0),
         {"Arial", "Fett Kursiv", "8"}},
        {"cell height, turned", vertikal, TColor::Black, {"Arial", "Standard", "9"}},
        {"semi-bold, underlined, struck out",
         Schrift("Arial", -16, 600, 0, 1, 1),
         TColor(0, 0, 128),
         {"Arial", "Fett", "12"}},
        {"light weight", Schrift("Arial", -16, 300, 0), TColor::Black, {"Arial", "Standard", "12"}},
        {"installed face, own colour",
         Schrift("Liberation Serif", -14, 400, 0),
         TColor(0xFF000000u | TColor(10, 20, 30).GetValue()),
         {"Liberation Serif", "Standard", "11"}},
        {"cancelled",
         Schrift("Arial", -20, 700, 1),
         TColor(255, 0, 0),
         {"Arial", "Fett Kursiv", "15"},
         TDialogButton::Cancel},
    };
    // The weights 600 and 300 are shown as "Fett" and "Standard". Gleich still demands that the
    // exact stored weight comes back, so the nearest named style must not overwrite an untouched
    // weight.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Dialog d{f.vorher, f.farbe};
        std::vector<std::string> gezeigt;
        const bool gewaehlt = Waehlen(d, [&](QDialog& dialog) {
            gezeigt = Gezeigt(dialog);
            ClickDialogButton(dialog, f.knopf);
        });
        // After Cancel the result is false, and the font and colour must still equal what was
        // passed in.
        EXPECT_EQ(gewaehlt, f.knopf == TDialogButton::Ok);
        EXPECT_EQ(gezeigt, f.gezeigt);
        EXPECT_TRUE(Gleich(d.lf, f.vorher)) << FaceNameOf(d.lf) << " " << d.lf.lfHeight << " "
                                            << d.lf.lfWeight << " " << int(d.lf.lfItalic);
        // The colour in the "own colour" case has its top byte set above the RGB part. That value
        // must also return unchanged.
        EXPECT_EQ(d.farbe, f.farbe);
    }
}

TEST(FontDialog, OffersTheSixteenColoursOfTheWindowsDialog) {
    Dialog d{Schrift("Arial", -12, 400, 0), TColor(255, 0, 0)};
    std::vector<std::string> namen;
    std::string gewaehlt;
    Waehlen(d, [&](QDialog& dialog) {
        auto* farbe = dialog.findChild<QComboBox*>("Farbe");
        ASSERT_NE(farbe, nullptr);
        for (int i = 0; i < farbe->count(); ++i) namen.push_back(farbe->itemText(i).toStdString());
        gewaehlt = farbe->currentText().toStdString();
        ClickDialogButton(dialog, TDialogButton::Cancel);
    });
    // The combo lists sixteen names in this order. The stored red is preselected as "Rot".
    EXPECT_EQ(namen,
              (std::vector<std::string>{"Schwarz", "Dunkelrot", "Grün", "Oliv", "Marineblau",
                                        "Violett", "Blaugrün", "Grau", "Silber", "Rot", "Hellgrün",
                                        "Gelb", "Blau", "Fuchsie", "Aqua", "Weiß"}));
    EXPECT_EQ(gewaehlt, "Rot");
}

TEST(FontDialog, AColourTheUserPicksShowsInTheSampleAndIsChosen) {
    Dialog d{Schrift("Arial", -12, 400, 0), TColor(255, 0, 0)};
    QColor muster;
    const bool gewaehlt = Waehlen(d, [&](QDialog& dialog) {
        ASSERT_TRUE(testsupport::ChooseInComboBox(dialog, "Farbe", 12)); // "Blau"
        // The sample label is found by its text. The colour of its WindowText palette is what the
        // user sees as the preview.
        for (auto* l : dialog.findChildren<QLabel*>())
            if (l->text() == "AaBbYyZz") muster = l->palette().color(QPalette::WindowText);
        ClickDialogButton(dialog, TDialogButton::Ok);
    });
    EXPECT_TRUE(gewaehlt);
    EXPECT_EQ(d.farbe, TColor(0, 0, 255));
    EXPECT_EQ(muster, QColor(0, 0, 255));
    // Choosing a colour leaves every font field alone.
    EXPECT_TRUE(Gleich(d.lf, Schrift("Arial", -12, 400, 0)));
}

TEST(FontDialog, StyleAndEffectsTheUserClicksReplaceOnlyThemselves) {
    Dialog d{Schrift("Arial", -13, 400, 1), TColor(255, 0, 0)};
    const bool gewaehlt = Waehlen(d, [](QDialog& dialog) {
        // A style entry sets weight and italic together. So "Fett" turns the stored italic off,
        // while height, face, strike-out and colour stay as passed in.
        EintragKlicken(Liste(dialog, "Schriftschnitt"), "Fett");
        for (auto* box : dialog.findChildren<QCheckBox*>())
            if (box->text().contains("Unterstrichen")) // on its box, not beside its text
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        ClickDialogButton(dialog, TDialogButton::Ok);
    });
    EXPECT_TRUE(gewaehlt);
    EXPECT_EQ(FaceNameOf(d.lf), "Arial");
    EXPECT_EQ(d.lf.lfHeight, -13);
    EXPECT_EQ(d.lf.lfWeight, 700);
    EXPECT_EQ(d.lf.lfItalic, 0);
    EXPECT_EQ(d.lf.lfUnderline, 1);
    EXPECT_EQ(d.lf.lfStrikeOut, 0);
    EXPECT_EQ(d.farbe, TColor(255, 0, 0));
}

TEST(FontDialog, AFamilyAndSizeTheUserPicksReplaceTheStoredOnes) {
    Dialog d{Schrift("Arial", -12, 400, 0)};
    const bool gewaehlt = Waehlen(d, [](QDialog& dialog) {
        EintragKlicken(Liste(dialog, "Schriftart"), "Liberation Serif");
        EintragKlicken(Liste(dialog, "Schriftgrad"), "12");
        ClickDialogButton(dialog, TDialogButton::Ok);
    });
    EXPECT_TRUE(gewaehlt);
    EXPECT_EQ(FaceNameOf(d.lf), "Liberation Serif");
    // The size is picked from the list, so the height comes back negative, as a character height.
    EXPECT_EQ(d.lf.lfHeight, -16); // 12 points at 96 per inch
}

TEST(FontDialog, OffersAndTakesOnlyTheSizesWithinItsLimits) {
    // The refusal message box is answered with IDOK by the scripted services, so it does not wait
    // for a user.
    testsupport::ScriptedServices services;
    services.Messages().Answer(IDOK);
    // Limits of 6 to 16 points. The size list is expected to start and end exactly at them.
    Dialog d{Schrift("Arial", -12, 400, 0), TColor::Black, {6, 16}};
    std::vector<std::string> angeboten;
    const bool gewaehlt = Waehlen(d, [&](QDialog& dialog) {
        angeboten = Eintraege(Liste(dialog, "Schriftgrad"));
        // The third line edit is the size, in the same order Gezeigt uses.
        QLineEdit* groesse = dialog.findChildren<QLineEdit*>().at(2);
        groesse->selectAll();
        QTest::keyClicks(groesse, "20");
        ClickDialogButton(dialog, TDialogButton::Ok); // refused: the dialog stays
        EXPECT_TRUE(dialog.isVisible());
        ClickDialogButton(dialog, TDialogButton::Cancel);
    });
    EXPECT_FALSE(gewaehlt);
    ASSERT_FALSE(angeboten.empty());
    EXPECT_EQ(angeboten.front(), "6");
    EXPECT_EQ(angeboten.back(), "16");
    // Exactly one message is shown for the refused size, with its text naming both limits.
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].text,
              "Die Größe muss zwischen 6 und 16 Punkt liegen.");
    // Neither the refused OK nor the following Cancel changes the height.
    EXPECT_EQ(d.lf.lfHeight, -12);
}

TEST(FontDialog, WithoutEffectsNeitherLinesNorColourAreOffered) {
    // Underline is stored as 1 while no effects are offered. The hidden group must not clear the
    // underline or replace the red on OK.
    Dialog d{Schrift("Arial", -12, 400, 0, 1), TColor(255, 0, 0), {}, TFontEffects::None};
    bool effekteGezeigt = true;
    const bool gewaehlt = Waehlen(d, [&](QDialog& dialog) {
        for (auto* g : dialog.findChildren<QGroupBox*>())
            if (g->title() == "Effekte") effekteGezeigt = g->isVisible();
        ClickDialogButton(dialog, TDialogButton::Ok);
    });
    EXPECT_TRUE(gewaehlt);
    EXPECT_FALSE(effekteGezeigt);
    EXPECT_EQ(d.lf.lfUnderline, 1);
    EXPECT_EQ(d.farbe, TColor(255, 0, 0));
}

} // namespace
