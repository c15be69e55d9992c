// The pages of the layout settings sheet: the colour and line boxes, the
// dependent check boxes, the header and footer tokens, the samples as they
// draw on the recording DC, and a picture of every page for the reviewer.
#include "LayoutEinstellungenFixture.h"

#include "hilfsmittel/layout/AdressGroessen.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "korvalin/layout/TColorComboBox.h"
#include "korvalin/layout/TGrafikODButton.h"
#include "korvalin/layout/TLinesComboBox.h"
#include "korvalin/layout/TTextODButton.h"
#include "korvalin/layout/TZahlenFormatDialog.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/services/MessageBox.h"
#include "testsupport/ControlInput.h"
#include "testsupport/DialogFit.h"

#include <cstdlib>

namespace layouttest {
namespace {

// Hands the control a DRAWITEMSTRUCT aimed at a fresh recording DC, so the returned list holds
// only the calls this one DrawItem made; item and state fill itemID and itemState, and the
// defaults mean the first entry, neither selected nor focused.
std::vector<TDrawCall> zeichnen(TControl& c, TRect r, int item = 0, uint32_t state = 0) {
    TRecordingDC dc;
    DRAWITEMSTRUCT d;
    d.itemID = item;
    d.itemState = state;
    d.rcItem = r;
    d.dc = &dc;
    c.DrawItem(d);
    return dc.Calls();
}

// An exact table colour gives its index, here 13 for the light grey, and a colour missing from the
// table gives 0, the first entry.
TEST(ColorComboBox, FindsColoursByTheirLowBytesAndFallsBackToRed) {
    testsupport::ScriptedServices services;
    TWindow seite(nullptr);
    TColorComboBox box(&seite, 103, 16, 16);
    EXPECT_EQ(box.FindeFarbe(TColor(225, 225, 225)), 13);
    EXPECT_EQ(box.FindeFarbe(TColor(1, 2, 3)), 0); // shows as "Rot"
    // With the top byte of the value set, blue is still found at 2, so the lookup compares only
    // the lower bytes.
    EXPECT_EQ(box.FindeFarbe(TColor(0xFF000000u | TColor(0, 0, 255).GetValue())), 2);
    EXPECT_EQ(box.GetFarbe(15), TColor::Black);
    EXPECT_EQ(box.GetFarbe(-1), TColor(255, 0, 0)); // no selection reads the first
    EXPECT_EQ(box.Eintraege[10].Name, "Creme");
}

// A count other than 16 with no table of its own is reported in a single message, and the box then
// builds the default sixteen entries.
TEST(ColorComboBox, WrongCountWithoutTableWarnsOnceAndTakesTheSixteen) {
    testsupport::ScriptedServices services;
    services.Messages().Answer(IDOK);
    TWindow seite(nullptr);
    TColorComboBox box(&seite, 103, 16, 8);
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].text,
              "ColorArray muß gesetztwerden, wenn Anzahl der Items != 16");
    EXPECT_EQ(box.Anzahl, 16);
    EXPECT_EQ(box.Eintraege[13].Name, "Grau 1");
}

// A given table caps the count at its own length, and the lines box caps a request for 40 at its
// twelve entries.
TEST(ColorComboBox, CountBeyondTheTableIsClamped) {
    testsupport::ScriptedServices services;
    TWindow seite(nullptr);
    const TColorAndName zwei[] = {{1, 2, 3, "A"}, {4, 5, 6, "B"}};
    TColorComboBox eigene(&seite, 103, 16, 2, zwei);
    EXPECT_EQ(eigene.Anzahl, 2);
    EXPECT_EQ(eigene.FindeFarbe(TColor(4, 5, 6)), 1);
    TLinesComboBox linien(&seite, 105, 16, 40);
    EXPECT_EQ(linien.Anzahl, 12);
    // The lines table has three widths per style (1, 2, 3): 0–2 solid, 3–5 dash, 6–8 dash-dot,
    // 9–11 dash-dot-dot, so entry n has width n % 3 + 1, and dash-dot-dot width 3 is entry 11.
    EXPECT_EQ(linien.FindeLinie(PS_DASHDOTDOT, 3), 11);
    EXPECT_EQ(linien.FindeLinie(PS_DOT, 1), 0); // no dotted entries
    EXPECT_EQ(linien.GetLinie(4).lopnStyle, uint32_t(PS_DASH));
    EXPECT_EQ(linien.GetLinie(4).lopnWidth, TPoint(2, 0));
}

// For item 7 in the row {0, 20, 120, 36}, the swatch runs from (2, 22) to (22, 34), two units
// inside the left, top and bottom edges and 20 wide. The name starts at x 30, and ODS_FOCUS adds a
// closing FrameRect.
TEST(ColorComboBox, EntryDrawsSwatchNameAndFocus) {
    testsupport::ScriptedServices services;
    TWindow seite(nullptr);
    TColorComboBox box(&seite, 103, 16, 16);
    const auto calls = zeichnen(box, {0, 20, 120, 36}, 7, ODS_FOCUS);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, TDrawKind::Rectangle);
    EXPECT_EQ(calls[0].logical, (std::vector<TPoint>{{2, 22}, {22, 34}}));
    EXPECT_EQ(calls[0].currentBrush.Color(), TColor(128, 255, 255));
    EXPECT_EQ(calls[1].kind, TDrawKind::DrawText);
    EXPECT_EQ(calls[1].text, "Hellblau");
    EXPECT_EQ(calls[1].logical.front(), TPoint(30, 20));
    EXPECT_EQ(calls[3].kind, TDrawKind::FrameRect);
    // Item -1, no entry, draws nothing at all.
    EXPECT_TRUE(zeichnen(box, {0, 0, 120, 16}, -1).empty());
}

// Entries 1, 4 and 10 all have width 2 (n % 3 + 1), so one solid line and two patterned ones are
// checked against the same pen.
TEST(LinesComboBox, EntryDrawsItsPatternInBlack) {
    testsupport::ScriptedServices services;
    TWindow seite(nullptr);
    TLinesComboBox box(&seite, 105, 16, 12);
    for (int item : {1, 4, 10}) {
        SCOPED_TRACE(item);
        const auto calls = zeichnen(box, {0, 0, 200, 16}, item);
        ASSERT_GE(calls.size(), 1u);
        // From (10, 8) to (190, 8): the line's start and end.
        EXPECT_EQ(calls.front().logical.front(), TPoint(10, 8));
        EXPECT_LE(calls.back().logical.back().x, 192); // a dot is a stroke of the pen width
        EXPECT_GE(calls.back().logical.back().x, 170);
        size_t striche = 0;
        for (const auto& c : calls)
            if (c.kind == TDrawKind::LineTo) {
                ++striche;
                EXPECT_EQ(c.pen.GetLogPen().lopnWidth.x, item % 3 + 1);
                EXPECT_EQ(c.pen.GetLogPen().lopnColor, 0u);
                EXPECT_EQ(c.pen.GetLogPen().lopnStyle, uint32_t(PS_SOLID));
            }
        // Only the solid entry is a single stroke; dashes and dots are drawn as several short
        // solid strokes rather than with a styled pen.
        EXPECT_EQ(striche > 1, item != 1); // patterns in solid strokes
        // A selected entry ends with a FrameRect around it.
        EXPECT_EQ(zeichnen(box, {0, 0, 200, 16}, item, ODS_SELECTED).back().kind,
                  TDrawKind::FrameRect);
    }
}

class LayoutSeiten : public LayoutBlattTest {};

// Box 4109 off clears and disables 4107. Box 121 off clears and disables 4110 and disables 4109.
// Turning 121 on again checks all three and enables 4107.
TEST_F(LayoutSeiten, GraphicsBoxesFollowTheirDependencies) {
    oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        auto an = [&](int id) { return item<TCheckBox>(b, Seite, id)->GetCheck() == 1; };
        auto frei = [&](int id) { return item<TCheckBox>(b, Seite, id)->IsWindowEnabled(); };
        klicken(b, Seite, 4109); // Glasergrafik off
        EXPECT_FALSE(an(4107));
        EXPECT_FALSE(frei(4107));
        klicken(b, Seite, 121); // Schichtaufbaugrafik off
        EXPECT_FALSE(an(4110) || frei(4110) || frei(4109));
        klicken(b, Seite, 121); // and on again
        EXPECT_TRUE(an(4110) && an(4109) && an(4107) && frei(4107));
        b.CmCancel();
    });
}

// Switches stored as 0 in the settings file leave 121 and 101 unchecked when the sheet opens, and
// their dependent boxes start disabled as if clicked off.
TEST_F(LayoutSeiten, StoredSwitchesOffDisableWhatDependsOnThem) {
    schreiben("Haus.ini", "[Seitenlayout]\r\nSchichtgrafik=0\r\nFeuchte-Daten=0\r\n");
    oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        EXPECT_NE(item<TCheckBox>(b, Seite, 121)->GetCheck(), 1u);
        EXPECT_NE(item<TCheckBox>(b, Seite, 101)->GetCheck(), 1u);
        for (int id : {4110, 4109, 4107})
            EXPECT_FALSE(item<TCheckBox>(b, Seite, id)->IsWindowEnabled()) << id;
        b.CmCancel();
    });
}

TEST_F(LayoutSeiten, UncheckingATokenRemovesItsFirstOccurrenceInEachText) {
    schreiben("Haus.ini", "[Kopf/Fu\xDF"
                          "zeile]\r\nTextKopfzeileL=&[Seite] und &[Seite]\r\n"
                          "TextKopfzeileM=Mitte &[Seite]\r\nTextFusszeileR=&[Datei]\r\n");
    oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        auto* seitenzahl = item<TCheckBox>(b, Kopfzeile, 119);
        // A box is checked when its token occurs in any of the three header texts.
        EXPECT_EQ(seitenzahl->GetCheck(), 1u);
        EXPECT_NE(item<TCheckBox>(b, Kopfzeile, 121)->GetCheck(), 1u); // only in the footer
        // The click removes one occurrence from each header text. KopfL loses its first of two,
        // and KopfM loses its only one, keeping the blank before it.
        seitenzahl->Click();
        EXPECT_EQ(item<TEdit>(b, Kopfzeile, 4105)->GetText(), " und &[Seite]");
        EXPECT_EQ(item<TEdit>(b, Kopfzeile, 123)->GetText(), "Mitte ");
        EXPECT_EQ(seitenzahl->GetCheck(), 1u); // the second occurrence is still there
        // The footer and back: both sets of texts kept.
        item<TCheckBox>(b, Kopfzeile, 130)->Click();
        EXPECT_EQ(item<TEdit>(b, Kopfzeile, 124)->GetText(), "&[Datei]");
        EXPECT_EQ(item<TCheckBox>(b, Kopfzeile, 121)->GetCheck(), 1u);
        // Back on the header, the edits show the header texts as they were left, so switching
        // keeps both sets.
        item<TCheckBox>(b, Kopfzeile, 129)->Click();
        item<TCheckBox>(b, Kopfzeile, 129)->Click();
        EXPECT_EQ(item<TEdit>(b, Kopfzeile, 4105)->GetText(), " und &[Seite]");
        // Checking inserts the token at the caret of the edit focused last.
        auto* mitte = item<TEdit>(b, Kopfzeile, 123);
        // The sheet must be shown and active for SetFocus to make this edit the one the check box
        // inserts into.
        b.ShowWindow(SW_SHOW);
        ASSERT_TRUE(testsupport::Activate(b));
        mitte->SetFocus();
        testsupport::ProcessEvents();
        mitte->SetSelection(0, 0);
        item<TCheckBox>(b, Kopfzeile, 120)->Click();
        // With the caret at 0, the token goes in front and a blank separates it from "Mitte ".
        EXPECT_EQ(mitte->GetText(), "&[Datum] Mitte ");
        b.CmOk();
    });
    EXPECT_EQ(kopf.Texte[TKopfzeileData::KopfL], " und &[Seite]");
    EXPECT_EQ(kopf.Texte[TKopfzeileData::KopfM], "&[Datum] Mitte ");
    EXPECT_EQ(kopf.Texte[TKopfzeileData::FussR], "&[Datei]");
}

// Fields ticked one after another, or beside a word, are set apart by a blank,
// so that they print apart ("Seite 2 Haus", not "Seite 2Haus"); a blank that is
// already there is not doubled.
TEST_F(LayoutSeiten, FieldsTickedTogetherAreSetApart) {
    schreiben("Haus.ini", "[Kopf/Fu\xDF"
                          "zeile]\r\nTextKopfzeileL=Stand\r\nTextKopfzeileR=Seite \r\n");
    oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        b.ShowWindow(SW_SHOW);
        ASSERT_TRUE(testsupport::Activate(b));
        const auto ankreuzen = [&](int id) {
            auto* k = item<TCheckBox>(b, Kopfzeile, id);
            const TRect r = k->GetClientRect();
            // The click lands a half-height in from the left and the top, on the check square
            // itself.
            testsupport::MouseClick(*k, {r.Height() / 2, r.Height() / 2});
        };
        const auto ans_ende = [&](int id) {
            auto* e = item<TEdit>(b, Kopfzeile, id);
            e->SetFocus();
            testsupport::ProcessEvents();
            // The caret is put at the end of the text, so each ticked field is appended.
            const int ende = int(e->GetText().size());
            e->SetSelection(ende, ende);
            return e;
        };
        auto* links = ans_ende(4105);
        ankreuzen(120); // Aktuelles Datum
        ankreuzen(119); // Seitenzahl
        // Each token gets one blank before it: "Stand" + " &[Datum]" + " &[Seite]".
        EXPECT_EQ(links->GetText(), "Stand &[Datum] &[Seite]");
        auto* rechts = ans_ende(124);
        ankreuzen(121); // Dateiname
        // "Seite " already ends in a blank, so &[Datei] follows it with no second blank.
        EXPECT_EQ(rechts->GetText(), "Seite &[Datei]");
        b.CmOk();
    });
    EXPECT_EQ(kopf.Texte[TKopfzeileData::KopfL], "Stand &[Datum] &[Seite]");
    EXPECT_EQ(kopf.Texte[TKopfzeileData::KopfR], "Seite &[Datei]");
}

// On a sheet for a single file, boxes 121, 126 and 127 are disabled and unchecked even though the
// stored text holds their tokens.
TEST_F(LayoutSeiten, SheetOfNoProjectOffersNoProjectTokens) {
    schreiben("global.ini", "[Kopf/Fu\xDF"
                            "zeile]\r\nTextKopfzeileL=&[Projekt] &[Datei]\r\n");
    oeffnen(LayoutZiel::Datei, [](Blatt& b) {
        for (int id : {121, 126, 127}) {
            auto* k = item<TCheckBox>(b, Kopfzeile, id);
            EXPECT_FALSE(k->IsWindowEnabled()) << id;
            EXPECT_NE(k->GetCheck(), 1u) << id;
        }
        b.CmCancel();
    });
}

TEST_F(LayoutSeiten, ExponentShownFromTheStoredLimitAndZeroCountsAsDefault) {
    // The edit shows the exponent of the stored limit: 100000 gives 5, 1000 gives 3, and 99999999
    // gives 7. Zero, a negative number or text shows the default 5.
    const std::pair<const char*, const char*> faelle[] = {
        {"100000", "5"}, {"1000", "3"}, {"0", "5"}, {"abc", "5"}, {"-7", "5"}, {"99999999", "7"}};
    for (const auto& [grenze, gezeigt] : faelle) {
        SCOPED_TRACE(grenze);
        schreiben("Haus.ini",
                  std::string("[Zahlendarstellung]\r\nExponentLimit=") + grenze + "\r\n");
        oeffnen(LayoutZiel::Projekt, [want = std::string(gezeigt)](Blatt& b) {
            EXPECT_EQ(item<TEdit>(b, Zahlenformat, 4102)->GetText(), want);
            b.CmCancel();
        });
    }
}

// A stored formula size outside the offered sizes reads as the nearest one,
// told in one message; the index follows four units below it.
TEST_F(LayoutSeiten, FormulaIndexIsFourUnitsSmallerButNeverNothing) {
    struct Fall {
        int hoehe;
        const char* formel;
        const char* index;
    };
    // The stored index is the stored formula size plus 4 in each case: -13 gives -9, -12 gives -8,
    // and 12 gives 16. -4, -2 and -40 are moved to the nearest offered size (-12, -12, -13), and
    // 10 becomes 12.
    const Fall faelle[] = {{-13, "Formel=-13,", "FormelIndex=-9,"},
                           {-4, "Formel=-12,", "FormelIndex=-8,"},
                           {-2, "Formel=-12,", "FormelIndex=-8,"},
                           {10, "Formel=12,", "FormelIndex=16,"},
                           {-40, "Formel=-13,", "FormelIndex=-9,"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.hoehe);
        schreiben("Haus.ini", "[BauteilText]\r\nFormel=" + std::to_string(f.hoehe) +
                                  ",0,0,0,400,1,0,0,0,0,0,0,0,Arial,0,0,0\r\n"
                                  "FormelIndex=-30,0,0,0,400,1,0,0,0,0,0,0,0,Arial,0,0,0\r\n");
        // The index stored at 22.5 pt is out of range in every case.
        services.Messages().Answer(IDOK);
        oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
            b.SelectTab(Text);
            b.CmOk();
        });
        const std::string ini = dateien().at("Haus.ini");
        EXPECT_NE(ini.find(f.formel), std::string::npos) << ini;
        EXPECT_NE(ini.find(f.index), std::string::npos) << ini;
    }
    const auto& meldungen = services.Messages().Calls();
    // Exactly one message per case, even where both entries were replaced.
    ASSERT_EQ(meldungen.size(), std::size(faelle));
    // Only the index is named where the formula was in range.
    EXPECT_NE(meldungen[0].text.find("Eintrag \"FormelIndex=-30,"), std::string::npos);
    EXPECT_EQ(meldungen[0].text.find("Eintrag \"Formel="), std::string::npos) << meldungen[0].text;
    EXPECT_NE(meldungen[1].text.find("Eintrag \"Formel=-4,"), std::string::npos)
        << meldungen[1].text;
    // Height -4 reads as 3 points, and the replacement -12 prints at 9 points.
    EXPECT_NE(meldungen[1].text.find("Schriftgröße 3 Punkt, gedruckt wird in 9 Punkt"),
              std::string::npos);
}

// The samples as the pages set them, drawn on the recording DC.
TEST_F(LayoutSeiten, SamplesShowTheChosenFrameCurveAndStyle) {
    LOGFONT vertikal{};
    vertikal.lfHeight = -14;
    SetFaceName(vertikal, "Arial");
    // The first font dialog, for the vertical table header style, is answered with a 14-unit Arial
    // in green. The second, for the formula style, is cancelled.
    services.Choose().AnswerFont(vertikal, TColor(0, 128, 0));
    services.Choose().AnswerFont(std::nullopt); // the formula's, cancelled
    oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        const TRect face(0, 0, 200, 120);
        kombi(b, Rahmen, 103, 3);
        kombi(b, Rahmen, 105, 2);
        auto* rahmen = item<TGrafikODButton>(b, Rahmen, 108);
        // The frame sample draws its two rounded shapes with the pen chosen in boxes 103 and 105.
        auto calls = zeichnen(*rahmen, face);
        std::vector<TDrawKind> formen;
        for (const auto& c : calls)
            if (c.kind == TDrawKind::RoundRect) {
                formen.push_back(c.kind);
                EXPECT_EQ(c.pen.GetLogPen().lopnColor, TColor(0, 0, 255).GetValue());
                EXPECT_EQ(c.pen.GetLogPen().lopnStyle, uint32_t(PS_DASH));
            }
        EXPECT_EQ(formen.size(), 2u); // "Logo" and "Text + Grafik", rounded

        liste(b, Grafik, 104, 1); // Sättigungsdruck: solid red, width 1
        // Selecting a curve moves both boxes to its colour and line first.
        EXPECT_EQ(item<TColorComboBox>(b, Grafik, 103)->GetSelIndex(), 0);
        EXPECT_EQ(item<TLinesComboBox>(b, Grafik, 105)->GetSelIndex(), 0);
        liste(b, Grafik, 104, 0); // Dampfdruck: dashed blue, width 1
        EXPECT_EQ(item<TColorComboBox>(b, Grafik, 103)->GetSelIndex(), 2);
        EXPECT_EQ(item<TLinesComboBox>(b, Grafik, 105)->GetSelIndex(), 3);
        liste(b, Grafik, 104, 1);
        kombi(b, Grafik, 105, 7); // dash-dot, 2
        auto* kurve = item<TGrafikODButton>(b, Grafik, 108);
        calls = zeichnen(*kurve, face);
        ASSERT_GE(calls.size(), 3u);
        // In the 200 by 120 face the curve runs from (20, 20) to (180, 100), 20 units inside each
        // edge. Its colour stays red from the curve chosen, while the width comes from entry 7.
        EXPECT_EQ(calls[1].logical.front(), TPoint(20, 20));
        EXPECT_EQ(calls.back().logical.back(), TPoint(180, 100));
        EXPECT_EQ(calls.back().pen.GetLogPen().lopnColor, TColor(255, 0, 0).GetValue());
        EXPECT_EQ(calls.back().pen.GetLogPen().lopnWidth.x, 2);

        liste(b, Text, 104, 5); // " Tabellen: Header Vertikal "
        item<TButton>(b, Text, 103)->Click();
        auto* text = item<TTextODButton>(b, Text, 108);
        // An lfOrientation of 900 tenths of a degree turns the sample's text upright. It is taken
        // from the style even though the dialog's answer had no orientation.
        EXPECT_EQ(text->Font->GetLogFont().lfOrientation, 900);
        EXPECT_EQ(text->TextColor, TColor(0, 128, 0));
        calls = zeichnen(*text, face);
        bool vtext = false;
        for (const auto& c : calls)
            vtext = vtext || (c.kind == TDrawKind::DrawText && c.text == " VTEXT ");
        EXPECT_TRUE(vtext);
        liste(b, Text, 104, 11); // " Glaser-Formel "
        // This second font dialog is the cancelled one, so the formula style keeps its font.
        item<TButton>(b, Text, 103)->Click();

        liste(b, Unterlegung, 104, 3);
        // Colour entry 11 becomes the brush of the shading sample's first call.
        kombi(b, Unterlegung, 103, 11);
        auto* schatten = item<TTextODButton>(b, Unterlegung, 108);
        calls = zeichnen(*schatten, face);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0].brush.Color(), TColor(255, 255, 128));
        b.CmCancel();
    });
    // The font dialog offers only the sizes the sheets make room for, the
    // formula's own.
    const auto& aufrufe = services.Choose().FontCalls();
    ASSERT_EQ(aufrufe.size(), 2u);
    // The dialog's size range comes from the table size limits for the table style and from the
    // formula limits for the formula.
    EXPECT_EQ(aufrufe[0].limits.minPoints, TabellenSchriftgroessen.minPoints);
    EXPECT_EQ(aufrufe[0].limits.maxPoints, TabellenSchriftgroessen.maxPoints);
    EXPECT_EQ(aufrufe[1].limits.maxPoints, FormelSchriftgroessen.maxPoints);
    // With the colour among its effects, from the style's own.
    EXPECT_EQ(aufrufe[0].effects, TFontEffects::StrikeOutUnderlineColor);
    EXPECT_EQ(aufrufe[0].color, TColor::Black);
}

// Every page at the sheet's own size: each control whole on its page, each
// group whole around what it holds, and the page clear of the button strip.
TEST_F(LayoutSeiten, EveryPageShowsItsGroupsWhole) {
    schreiben("Haus.ini", "[Kopf/Fu\xDF"
                          "zeile]\r\nTextKopfzeileL=Stand &[Datum]\r\n");
    oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        b.ShowWindow(SW_SHOW);
        testsupport::ProcessEvents();
        // The strip of buttons under the pages, used as the lower bound for every page.
        const TRect leiste = b.GetDlgItem(9190)->GetWindowRect();
        for (int tab = Seite; tab <= Adresse; ++tab) {
            b.SelectTab(tab);
            testsupport::ProcessEvents();
            const std::string name = b.GetTabStrip()->GetTabText(tab);
            // An empty list means no control is cut off on this page and no group box cuts through
            // what it holds.
            EXPECT_EQ(testsupport::ClipProblems(b), std::vector<std::string>{}) << name;
            const TRect seite = b.GetPageRef(tab)->GetWindowRect();
            EXPECT_LE(seite.bottom, leiste.top) << name;
        }
        b.CmCancel();
    });
}

// Every page as the screen shows it, for a reviewer.
TEST_F(LayoutSeiten, PicturesOfEveryPage) {
    const char* ordner = std::getenv("KORVALIN_BILDER");
    // Without the variable the pictures have nowhere to go, so the test is skipped rather than
    // failed.
    if (!ordner) GTEST_SKIP() << "KORVALIN_BILDER names no folder";
    schreiben("Haus.ini", "[Kopf/Fu\xDF"
                          "zeile]\r\nTextKopfzeileL=Stand &[Datum]\r\n"
                          "[Adresse]\r\nZeile1=Muster GmbH\r\nZeile2=Hauptstra\xDF"
                          "e 1\r\n");
    oeffnen(LayoutZiel::Projekt, [ordner](Blatt& b) {
        b.ShowWindow(SW_SHOW);
        testsupport::Activate(b);
        // The names are indexed by the tab constant, so their order must follow the tabs from
        // Seite to Adresse.
        const char* namen[] = {"seite",       "rahmen", "kopfzeile",    "logo",   "text",
                               "unterlegung", "grafik", "zahlenformat", "adresse"};
        for (int tab = Seite; tab <= Adresse; ++tab) {
            b.SelectTab(tab);
            // More event rounds let the newly selected page paint before it is captured.
            testsupport::ProcessEvents(50);
            const std::string datei = std::string(ordner) + "/einstellungen_" + namen[tab] + ".png";
            EXPECT_TRUE(testsupport::SaveWindowPicture(b, datei.c_str()));
        }
        b.CmCancel();
    });
}

} // namespace
} // namespace layouttest

namespace layouttest {
namespace {

TEST_F(LayoutSeiten, HelpAndBrowseAskTheirServices) {
    const std::string bild = (dirs.Root() / "firma.bmp").string();
    testsupport::WriteText(bild, "BM"); // the dialog wants a file that exists
    // The file dialog is answered with the path of the bitmap just written.
    services.Files().Answer(bild);
    oeffnen(LayoutZiel::Projekt, [&bild](Blatt& b) {
        b.Item<TButton>(9)->Click(); // the sheet's Help button
        // Box 109 is clicked before the browse button 108, and the chosen path then lands in edit
        // 107.
        klicken(b, Logo, 109);
        item<TButton>(b, Logo, 108)->Click();
        EXPECT_EQ(item<TEdit>(b, Logo, 107)->GetText(), bild);
        b.CmCancel();
    });
    ASSERT_FALSE(services.Help().Calls().empty());
    // The help call carries the context number 1150.
    EXPECT_EQ(services.Help().Calls().back().data, 1150u);
    ASSERT_EQ(services.Files().Calls().size(), 1u);
    // The browse dialog offers only bitmaps, with BMP as the default extension.
    EXPECT_EQ(services.Files().Calls()[0].filter, "Bitmap Files (*.BMP)|*.bmp|");
    EXPECT_EQ(services.Files().Calls()[0].defExt, "BMP");
}

} // namespace
} // namespace layouttest

namespace layouttest {
namespace {

// 79 characters are what the file keeps of a line, umlauts included.
TEST_F(LayoutSeiten, AddressLineTakesAtMostSeventyNineCharacters) {
    std::string lang;
    // Ninety characters, more than the address line keeps.
    for (int i = 0; i < 90; ++i) lang += "ü";
    oeffnen(LayoutZiel::Projekt, [&lang](Blatt& b) {
        item<TEdit>(b, Adresse, 101)->Type(lang); // Qt's test keys know no umlauts
        b.CmOk();
    });
    TAdressGroessen gelesen;
    // The stored address is read back, so the limit is checked on what was written.
    gelesen.Laden(false, true);
    std::string erwartet;
    for (int i = 0; i < 79; ++i) erwartet += "ü";
    EXPECT_EQ(gelesen.Zeile1, erwartet);
}

} // namespace
} // namespace layouttest
