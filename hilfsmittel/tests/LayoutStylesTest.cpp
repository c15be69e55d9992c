/*
 * Checks the layout settings classes against the text of their ini files: graphic pens, text
 * styles with their colours, shading colours and page margins. Each test either writes a file
 * through the fixture, loads it with Laden or LadenMitMeldung and compares fields, or sets fields,
 * stores them and compares the written text. Message boxes are answered in advance through the
 * scripted services. A plain Laden reports a bad value as an assertion box, LadenMitMeldung
 * gathers a file's reports into one message, and a refused store shows an error box.
 */
#include "hilfsmittel/layout/BtGrafikGroessen.h"
#include "hilfsmittel/layout/BtSeitenGroessen.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "hilfsmittel/layout/UnterlegungsGroessen.h"
#include "hilfsmittel/tests/LayoutFixture.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/services/MessageBox.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using testsupport::ReadText;
using testsupport::WriteText;

class LayoutStyles : public LayoutFixture {
protected:
    // Replaces the whole of global.ini, the file that Laden(true, false) and Speichern(true,
    // false) use in these tests.
    void Global(const std::string& text) { WriteText(Config("global.ini"), text); }
    // The next assertion report is answered with Ignore; returns its text.
    void ExpectAssertion() { services.Messages().Answer(IDIGNORE); }
    // Counts every box captioned "Assert-Box" since the test began, so a count taken after several
    // loads covers all of them.
    size_t Assertions() {
        size_t n = 0;
        for (const auto& c : services.Messages().Calls()) n += c.caption == "Assert-Box";
        return n;
    }
    static LOGPEN Pen(uint32_t style, int32_t width, TColor colour) {
        LOGPEN lp;
        lp.lopnStyle = style;
        lp.lopnWidth = TPoint(width, width);
        lp.lopnColor = colour.GetValue();
        return lp;
    }
    // The label goes with each failure, so that one of several pens checked in a row can be told
    // apart.
    static void ExpectPen(const TPen& pen, uint32_t style, int width, TColor colour,
                          const char* what) {
        EXPECT_EQ(pen.Style(), style) << what;
        EXPECT_EQ(pen.Width(), width) << what;
        EXPECT_EQ(pen.Color(), colour) << what;
    }
};

// As the stored shading entry shows, GetValue keeps red in the low byte: kRot is 255, kGruen 65280
// and kBlau 16711680.
const TColor kBlau(0, 0, 255), kGruen(0, 255, 0), kRot(255, 0, 0);

// Missing keys give the load's own defaults, width 1 and the colours below, not the constructor
// pens of width 2 and black seen when a fresh object is stored.
TEST_F(LayoutStyles, GraphicPensFromAnEmptySection) {
    Global("[BauteilGrafik]\r\n");
    TBtGrafikGroessen g;
    g.Laden(true, false);
    ExpectPen(*g.pTemperaturWPen, PS_SOLID, 1, kBlau, "winter");
    ExpectPen(*g.pTemperaturSHOPen, PS_SOLID, 1, kGruen, "summer light");
    ExpectPen(*g.pTemperaturSDOPen, PS_SOLID, 1, kRot, "summer dark");
    ExpectPen(*g.pDampfPen, PS_DASH, 1, kBlau, "vapour pressure");
    ExpectPen(*g.pSattdampfPen, PS_SOLID, 1, kRot, "saturation");
    EXPECT_EQ(g.DampfdruckFarbe, kBlau);
    // The fonts are not stored and keep their constructor values.
    EXPECT_EQ(g.lfVertikal.lfEscapement, 900);
    EXPECT_EQ(g.pKleinFont->Height(), -10);
    EXPECT_STREQ(g.lfBeschriftung.lfFaceName, "Arial");
}

// Colours are written as red, green, blue and lines as width, then GDI style number, so
// PS_DASHDOTDOT set here appears as "3,4". The other lines carry the constructor styles PS_DASH 1,
// PS_SOLID 0 and PS_DOT 2.
TEST_F(LayoutStyles, GraphicSectionIsWrittenColoursFirstThenLines) {
    TBtGrafikGroessen g; // constructor pens: width 2
    g.SetSattdampfLinie(3, PS_DASHDOTDOT);
    g.SetTemperaturSHOFarbe(TColor(225, 225, 225));
    ASSERT_TRUE(g.Speichern(false, false));
    EXPECT_EQ(ReadText(Config("datei.ini")),
              "[BauteilGrafik]\r\nTemperaturWFarbe=0,0,0\r\nTemperaturSHOFarbe=225,225,225\r\n"
              "TemperaturSDOFarbe=0,0,0\r\nDampfdruckFarbe=0,0,0\r\nSattdampfFarbe=0,0,0\r\n"
              "DampfLinie=2,1\r\nSattdampfLinie=3,4\r\nTemperaturWLinie=2,0\r\n"
              "TemperaturSHOLinie=2,1\r\nTemperaturSDOLinie=2,2\r\n");
    // Reading back joins each colour entry with its line entry into one pen, as the light grey
    // dashed summer pen shows.
    TBtGrafikGroessen back;
    back.Laden(false, false);
    ExpectPen(*back.pSattdampfPen, PS_DASHDOTDOT, 3, TColor::Black, "saturation");
    ExpectPen(*back.pTemperaturSHOPen, PS_DASH, 2, TColor(225, 225, 225), "summer light");
    ExpectPen(*back.pTemperaturSDOPen, PS_DOT, 2, TColor::Black, "summer dark");
}

// A colour setter keeps the pen's width and style and a line setter keeps its colour, so either
// order yields equal pens.
TEST_F(LayoutStyles, ColourAndLineSettersCommute) {
    TBtGrafikGroessen a, b;
    a.SetDampfdruckFarbe(kGruen);
    a.SetDampfLinie(3, PS_DASHDOT);
    b.SetDampfLinie(3, PS_DASHDOT);
    b.SetDampfdruckFarbe(kGruen);
    EXPECT_EQ(*a.pDampfPen, *b.pDampfPen);
    ExpectPen(*a.pDampfPen, PS_DASHDOT, 3, kGruen, "vapour pressure");
    EXPECT_EQ(a.DampfdruckFarbe, kGruen);
}

// Colour channels outside 0 to 255 are cut to their low byte without a report, and a width of 0
// reads as 1 without one. Too few colour numbers, width 7 and style 9 are reported.
TEST_F(LayoutStyles, GraphicValuesOutOfRangeAreReported) {
    Global("[BauteilGrafik]\r\nTemperaturWFarbe=300,-1,0\r\nSattdampfFarbe=12,34\r\n"
           "DampfLinie=7,2\r\nSattdampfLinie=2,9\r\nTemperaturWLinie=0,0\r\n");
    ExpectAssertion(); // "12,34": too few numbers
    ExpectAssertion(); // width 7
    ExpectAssertion(); // style 9
    TBtGrafikGroessen g;
    g.Laden(true, false);
    EXPECT_EQ(g.TemperaturWFarbe, TColor(44, 255, 0)); // low 8 bits: 300 - 256, -1 = 0xFF
    EXPECT_EQ(g.SattdampfFarbe, TColor::Black);
    ExpectPen(*g.pDampfPen, PS_DOT, 7, kBlau, "width 7: reported, used as read");
    // An unknown style falls back to PS_SOLID while its width 2 is kept.
    ExpectPen(*g.pSattdampfPen, PS_SOLID, 2, TColor::Black, "style 9");
    ExpectPen(*g.pTemperaturWPen, PS_SOLID, 1, TColor(44, 255, 0), "width 0");
    // Only the three queued answers were used: the channel overflow and width 0 raise nothing.
    EXPECT_EQ(Assertions(), 3u);
}

// The style table, with the heights, weights and faces of the settings.
TEST_F(LayoutStyles, TextStylesOfAFirstLoadKeepTheRedWarnings) {
    // Laden without any file gives every style a black default except Warnung and Fussnote, which
    // start red.
    TBtTextGroessen t;
    t.Laden(false, true); // no file anywhere
    for (int i = 0; i < AnzahlTextstile; ++i) {
        const auto stil = Textstil(i);
        const bool rot = stil == Textstil::Warnung || stil == Textstil::Fussnote;
        EXPECT_EQ(t.Farbe(stil), rot ? kRot : TColor::Black) << t.Schluessel(stil);
    }
    // Storing writes each style as thirteen LOGFONT numbers, the face name and red, green, blue,
    // in Textstil order, then the table background. The vertical table head keeps its positive
    // height 12 and escapement 900.
    ASSERT_TRUE(t.Speichern(true, false));
    EXPECT_EQ(ReadText(Config("global.ini")),
              "[BauteilText]\r\n"
              "TabellenKopf=-12,0,0,0,700,0,0,0,0,0,0,0,0,Arial,0,0,0\r\n"
              "Symbol=-12,0,0,0,700,0,0,0,0,0,0,0,0,Symbol,0,0,0\r\n"
              "Tabelle=-12,0,0,0,400,0,0,0,0,0,0,0,0,Arial,0,0,0\r\n"
              "TabellenKopfVertikal=12,0,900,900,400,0,0,0,0,0,0,0,0,Arial,0,0,0\r\n"
              "Einheiten=-12,0,0,0,400,0,0,0,0,0,0,0,0,Arial,0,0,0\r\n"
              "Kommentar=-12,0,0,0,400,0,0,0,0,0,0,0,0,Arial,0,0,0\r\n"
              "Warnung=-12,0,0,0,400,0,0,0,0,0,0,0,0,Arial,255,0,0\r\n"
              "Fu\xDFnote=-10,0,0,0,700,1,0,0,0,0,0,0,0,Arial,255,0,0\r\n"
              "Titel=-20,0,0,0,700,1,0,0,0,0,0,0,0,Arial,0,0,0\r\n"
              "Beschriftung=-14,0,0,0,700,1,0,0,0,0,0,0,0,Arial,0,0,0\r\n"
              "Kopfzeile=-16,0,0,0,700,0,0,0,0,0,0,0,0,Arial,0,0,0\r\n"
              "Fusszeile=-16,0,0,0,700,0,0,0,0,0,0,0,0,Arial,0,0,0\r\n"
              "Formel=-13,0,0,0,400,1,0,0,0,0,0,0,0,Arial,0,0,0\r\n"
              "FormelIndex=-9,0,0,0,400,1,0,0,0,0,0,0,0,Arial,0,0,0\r\n"
              "FormelSymbol=-13,0,0,0,400,1,0,0,0,0,0,0,0,Symbol,0,0,0\r\n"
              "TabellenHintergrund=225,225,225\r\n");
}

// A stored colour wins over the red default, which only fills a style whose key is absent, as
// Fussnote is here.
TEST_F(LayoutStyles, StoredBlackWarningStaysBlack) {
    Global("[BauteilText]\r\nWarnung=-12,0,0,0,400,0,0,0,0,0,0,0,0,Arial,0,0,0\r\n");
    TBtTextGroessen t;
    t.Laden(true, false);
    EXPECT_EQ(t.Farbe(Textstil::Warnung), TColor::Black);
    EXPECT_EQ(t.Farbe(Textstil::Fussnote), kRot);
}

TEST_F(LayoutStyles, TextStylesRoundTripExactly) {
    TBtTextGroessen t;
    // Heights run 12 (i = 0), -13 (i = 1), 13 (i = 2), -12 (i = 3), since i % 3 / 2 is 1 only when
    // i % 3 is 2.
    for (int i = 0; i < AnzahlTextstile; ++i) {
        LOGFONT lf;
        // 12 and 13 units lie inside every style's sizes (the formula's are
        // the narrowest); outside they would read as the nearest end.
        lf.lfHeight = i % 2 ? -(12 + i % 3) : 12 + i % 3 / 2;
        lf.lfWidth = i;
        // Escapement and orientation run 0, 900, 1800, 2700 over i and weight runs 100 to 900.
        // Bits 0 to 2 of i switch italic, underline and strike-out.
        lf.lfEscapement = lf.lfOrientation = 900 * (i % 4);
        lf.lfWeight = 100 * (i % 9 + 1);
        lf.lfItalic = i & 1;
        lf.lfUnderline = i & 2 ? 1 : 0;
        lf.lfStrikeOut = i & 4 ? 1 : 0;
        lf.lfCharSet = uint8_t(255 - i);
        lf.lfOutPrecision = lf.lfClipPrecision = lf.lfQuality = uint8_t(200 + i);
        lf.lfPitchAndFamily = 0x22;
        // Up to 31 characters, the most the record holds.
        const std::string face =
            std::string("Schrift Nummer ") + std::to_string(i) + std::string(16, 'x');
        // For i = 0 the name has 32 characters, so strncpy copies only its first 31.
        std::strncpy(lf.lfFaceName, face.c_str(), 31);
        t.SetFont(Textstil(i), lf);
        // Each style gets its own colour, (255, 128, 0) for i = 0, so a colour swapped between
        // styles would show.
        t.SetFarbe(Textstil(i), TColor(255 - i, 128 + i, 17 * i));
    }
    t.TabellenHintergrund = TColor(255, 251, 240);
    ASSERT_TRUE(t.Speichern(false, true));
    const std::string saved = ReadText(Config("datei.ini"));

    TBtTextGroessen back;
    back.Laden(false, true);
    for (int i = 0; i < AnzahlTextstile; ++i) {
        const auto stil = Textstil(i);
        // The whole LOGFONT is compared byte for byte, so every field and the face name must
        // survive the text form.
        EXPECT_EQ(std::memcmp(&back.Schrift(stil), &t.Schrift(stil), sizeof(LOGFONT)), 0) << i;
        EXPECT_EQ(back.Font(stil).GetLogFont().lfHeight, t.Schrift(stil).lfHeight) << i;
        EXPECT_EQ(back.Farbe(stil), t.Farbe(stil)) << i;
    }
    EXPECT_EQ(back.TabellenHintergrund, TColor(255, 251, 240));
    // Storing what was loaded gives the same bytes again, so the text form loses nothing in either
    // direction.
    ASSERT_TRUE(back.Speichern(false, true));
    EXPECT_EQ(ReadText(Config("datei.ini")), saved);
}

// A record without its three colour numbers is not used: height 10, weight 0 and no italic replace
// the stored -20, 700 and 1, and the colour is black.
TEST_F(LayoutStyles, FontWithoutItsColourLoadsAsTheFallback) {
    Global("[BauteilText]\r\nTitel=-20,0,0,0,700,1,0,0,0,0,0,0,0,Arial\r\n");
    TBtTextGroessen t;
    t.Laden(true, false);
    const LOGFONT& lf = t.Schrift(Textstil::Titel);
    EXPECT_EQ(lf.lfHeight, 10);
    EXPECT_EQ(lf.lfWeight, 0);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    EXPECT_EQ(t.Farbe(Textstil::Titel), TColor::Black);
    EXPECT_EQ(t.Font(Textstil::Titel).Height(), 10); // the font follows its record
}

// Without a file, all four colours are the light grey fallback.
TEST_F(LayoutStyles, ShadingColours) {
    TUnterlegungsGroessen u;
    u.Laden(false, true);
    for (TColor c : u.Unterlegungsfarbe) EXPECT_EQ(c, TColor(225, 225, 225));

    u.Unterlegungsfarbe = {kRot, kGruen, kBlau, TColor::Black};
    ASSERT_TRUE(u.Speichern(true, false));
    EXPECT_EQ(ReadText(Config("global.ini")), "[Unterlegung]\r\nFarben=255,65280,16711680,0\r\n");
    TUnterlegungsGroessen back;
    back.Laden(true, false);
    EXPECT_EQ(back.Unterlegungsfarbe, u.Unterlegungsfarbe);

    // Too few numbers read as a missing entry: black would hide the text.
    Global("[Unterlegung]\r\nFarben=255,65280\r\n");
    // One answer for the one assertion that the short entry raises on a plain Laden.
    ExpectAssertion();
    back.Laden(true, false);
    for (TColor c : back.Unterlegungsfarbe) EXPECT_EQ(c, TColor(225, 225, 225));
    EXPECT_EQ(Assertions(), 1u);
}

// A sheet reads the file and names the setting and what to do about it.
TEST_F(LayoutStyles, AMalformedShadingValueIsNamedWithItsFix) {
    Global("[Unterlegung]\r\nFarben=1,2\r\n");
    services.Messages().Answer(IDOK);
    TUnterlegungsGroessen u;
    // LadenMitMeldung loads each object in the list and puts a file's notes into one box captioned
    // "Layout-Einstellungen", framed by the file's path and a closing request; no assertion box is
    // shown.
    TIniEinstellungenGroessen::LadenMitMeldung({&u}, true, false);
    for (TColor c : u.Unterlegungsfarbe) EXPECT_EQ(c, TColor(225, 225, 225));
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    const auto& m = services.Messages().Calls()[0];
    EXPECT_EQ(m.caption, "Layout-Einstellungen");
    EXPECT_EQ(m.text,
              "Die Einstellungsdatei \"" + Config("global.ini").string() +
                  "\" enthält ungültige Werte:\n"
                  "  Abschnitt [Unterlegung], Eintrag \"Farben=1,2\": vier Farbwerte erwartet, "
                  "die Flächen werden hellgrau unterlegt.\n"
                  "  Abhilfe: In den Layout-Einstellungen auf der Seite \"Unterlegung\" die "
                  "Farben wählen und mit OK speichern.\n"
                  "Bitte prüfen Sie die Layout-Einstellungen.");
}

// The sheets make room for the sizes the font dialog offers; a size stored
// outside them prints at the nearest end, named in the file's one message.
TEST_F(LayoutStyles, AFontSizeOutsideTheOfferedOnesReadsAsTheNearestEnd) {
    // Heights are logical units at 0.75 point each, as -40 for 30 points shows. An out-of-range
    // size becomes the nearest offered end, cut to whole units: 16 points are 21.33 units, read as
    // 21.
    struct Fall {
        Textstil stil;
        int32_t gespeichert, gelesen;
    };
    const Fall faelle[] = {
        {Textstil::Tabelle, -40, -16},            // 30 pt: 12
        {Textstil::Kommentar, -4, -8},            // 3 pt: 6
        {Textstil::TabellenKopfVertikal, 30, 16}, // a cell height keeps its kind
        {Textstil::Titel, -30, -21},              // 22.5 pt: 16 (15.75)
        {Textstil::Titel, -20, -20},              // inside: as stored
        {Textstil::Formel, -20, -13},             // 15 pt: 10 (9.75)
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(TBtTextGroessen::Schluessel(f.stil) + std::string(" ") +
                     std::to_string(f.gespeichert));
        Global(std::string("[BauteilText]\r\n") + TBtTextGroessen::Schluessel(f.stil) + "=" +
               std::to_string(f.gespeichert) + ",0,0,0,400,0,0,0,0,0,0,0,0,Arial,0,0,0\r\n");
        const size_t vorher = services.Messages().Calls().size();
        // A box is answered only when the height changes, since only then is a message expected.
        if (f.gespeichert != f.gelesen) services.Messages().Answer(IDOK);
        TBtTextGroessen t;
        TIniEinstellungenGroessen::LadenMitMeldung({&t}, true, false);
        EXPECT_EQ(t.Schrift(f.stil).lfHeight, f.gelesen);
        EXPECT_EQ(t.Font(f.stil).Height(), f.gelesen);
        EXPECT_EQ(services.Messages().Calls().size() - vorher,
                  f.gespeichert != f.gelesen ? 1u : 0u);
    }
    // The first message comes from the Tabelle case, the first one clamped, and names the stored
    // size and the printed one in points.
    EXPECT_NE(services.Messages().Calls()[0].text.find(
                  "  Abschnitt [BauteilText], Eintrag \"Tabelle=-40,0,0,0,400,0,0,0,0,0,0,0,0,"
                  "Arial,0,0,0\": Schriftgröße 30 Punkt, gedruckt wird in 12 Punkt.\n"
                  "  Abhilfe: In den Layout-Einstellungen auf der Seite \"Text\" die Schriftart "
                  "wählen und mit OK speichern.\n"),
              std::string::npos)
        << services.Messages().Calls()[0].text;
}

// Margins from a file that leave too small a body print with the widest the page
// dialog takes, each side keeping its share, and the file's reader names them.
TEST_F(LayoutStyles, MarginsLeavingTooSmallABodyReadAsTheWidestAllowed) {
    // The cases called the limit itself set the limits: top plus bottom at most 296 units, left
    // plus right at most 254.
    struct Fall {
        int32_t oben, unten, links, rechts;
        int32_t obenGelesen, untenGelesen, linksGelesen, rechtsGelesen;
    };
    const Fall faelle[] = {
        {30, 30, 30, 30, 30, 30, 30, 30},         // the defaults
        {148, 148, 30, 30, 148, 148, 30, 30},     // 7,0 cm together: the limit itself
        {190, 106, 148, 106, 190, 106, 148, 106}, // letterhead 4,5 cm, binding margin 3,5 cm
        {30, 30, 127, 106, 30, 30, 127, 106},     // 3,0 and 2,5 cm across print as stored
        {399, 399, 30, 30, 148, 148, 30, 30},     // 9,4 cm each
        {30, 30, 127, 127, 30, 30, 127, 127},     // 6,0 cm across: the limit itself
        {30, 30, 600, 200, 30, 30, 190, 63},      // left and right keep their shares
        {-20, 30, 30, 30, 0, 30, 30, 30},         // no margin is negative
        // Sums beyond the 32-bit range: each side still keeps its share.
        {1200000000, 1200000000, 30, 30, 148, 148, 30, 30},
        {30, 30, INT32_MAX, INT32_MAX, 30, 30, 127, 127},
        {INT32_MIN, INT32_MAX, 30, 30, 0, 296, 30, 30},
    };
    // When a pair is too large, each side gets its share of the limit, cut to whole units. For 600
    // and 200 the sum is 800, so left is 600 * 254 / 800 = 190.5, read as 190, and right is 63.5,
    // read as 63.
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.oben) + " " + std::to_string(f.unten) + " " +
                     std::to_string(f.links) + " " + std::to_string(f.rechts));
        Global("[Seitenlayout]\r\nOben=" + std::to_string(f.oben) +
               "\r\nUnten=" + std::to_string(f.unten) + "\r\nLinks=" + std::to_string(f.links) +
               "\r\nRechts=" + std::to_string(f.rechts) + "\r\n");
        // One message is expected exactly when any side differs from what was stored. A negative
        // side counts as 0, so INT32_MIN and INT32_MAX read as 0 and the whole 296.
        const bool gemeldet = f.oben != f.obenGelesen || f.unten != f.untenGelesen ||
                              f.links != f.linksGelesen || f.rechts != f.rechtsGelesen;
        const size_t vorher = services.Messages().Calls().size();
        if (gemeldet) services.Messages().Answer(IDOK);
        TBtSeitenGroessen s;
        TIniEinstellungenGroessen::LadenMitMeldung({&s}, true, false);
        EXPECT_EQ(s.Oben, f.obenGelesen);
        EXPECT_EQ(s.Unten, f.untenGelesen);
        EXPECT_EQ(s.Links, f.linksGelesen);
        EXPECT_EQ(s.Rechts, f.rechtsGelesen);
        // RandFehler finds nothing in any set read, clamped or not.
        EXPECT_EQ(RandFehler(s), "");
        EXPECT_EQ(services.Messages().Calls().size() - vorher, gemeldet ? 1u : 0u);
    }
    // Calls()[0] is the message of the 399, 399 case, the first case that raises one.
    const std::string text = services.Messages().Calls()[0].text;
    EXPECT_NE(text.find("  Abschnitt [Seitenlayout], Einträge \"Oben=399\", \"Unten=399\": "
                        "Die Ränder \"Oben\" mit 9.4 cm und \"Unten\" mit 9.4 cm ergeben "
                        "zusammen 18.8 cm; zusammen sind höchstens 7.0 cm möglich, sonst passen "
                        "Titelseite und Glaser-Diagramm nicht auf die Seite. Gedruckt wird mit "
                        "3.5 cm und 3.5 cm.\n"),
              std::string::npos)
        << text;
}

// Whatever route set them, the store writes no margins that leave too small a body:
// it names them and the limit and leaves the file as it was.
TEST_F(LayoutStyles, TheStoreRefusesMarginsLeavingTooSmallABody) {
    struct Fall {
        int32_t oben, unten, links, rechts;
        const char* meldung; // none when written
    };
    // A pair summing to 297 or 255 is refused, one above its limit. 296 and 254, each reached by
    // one side alone with the other at 0, are written.
    const Fall faelle[] = {
        {148, 148, 127, 127, nullptr}, // both limits themselves
        {190, 106, 148, 106, nullptr}, // letterhead 4,5 cm, binding margin 3,5 cm
        {296, 0, 0, 254, nullptr},
        {149, 148, 30, 30,
         "Die Ränder \"Oben\" mit 3.51 cm und \"Unten\" mit 3.5 cm ergeben zusammen 7.01 cm; "
         "zusammen sind höchstens 7.0 cm möglich, sonst passen Titelseite und Glaser-Diagramm "
         "nicht auf die Seite."},
        {30, 30, 128, 127,
         "Die Ränder \"Links\" mit 3.02 cm und \"Rechts\" mit 3.0 cm ergeben zusammen 6.02 cm; "
         "zusammen sind höchstens 6.0 cm möglich, sonst passen Diagramme und Bauteilgrafik nicht "
         "auf die Seite."},
        // The sum is beyond the 32-bit range.
        {1200000000, 1200000000, 30, 30,
         "Die Ränder \"Oben\" mit 28285714.3 cm und \"Unten\" mit 28285714.3 cm ergeben "
         "zusammen 56571428.6 cm; zusammen sind höchstens 7.0 cm möglich, sonst passen "
         "Titelseite und Glaser-Diagramm nicht auf die Seite."},
        {30, -1, 30, 30, "Die Ränder \"Oben\" und \"Unten\" dürfen nicht negativ sein."},
    };
    // The file's prior text, compared after a refusal to show the file untouched.
    const std::string vorher = "[Seitenlayout]\r\nOben=30\r\n";
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.oben) + " " + std::to_string(f.unten) + " " +
                     std::to_string(f.links) + " " + std::to_string(f.rechts));
        Global(vorher);
        TBtSeitenGroessen s;
        s.Oben = f.oben;
        s.Unten = f.unten;
        s.Links = f.links;
        s.Rechts = f.rechts;
        // Number of boxes before the store, so that only the new one is counted.
        const size_t gemeldet = services.Messages().Calls().size();
        if (f.meldung) services.Messages().Answer(IDOK);
        EXPECT_EQ(s.Speichern(true, false), f.meldung == nullptr);
        const std::string text = ReadText(Config("global.ini"));
        const auto& meldungen = services.Messages().Calls();
        ASSERT_EQ(meldungen.size() - gemeldet, f.meldung ? 1u : 0u);
        if (!f.meldung) {
            // On success the four keys appear together in the order Oben, Unten, Links, Rechts.
            EXPECT_NE(text.find("Oben=" + std::to_string(f.oben) + "\r\nUnten=" +
                                std::to_string(f.unten) + "\r\nLinks=" + std::to_string(f.links) +
                                "\r\nRechts=" + std::to_string(f.rechts) + "\r\n"),
                      std::string::npos)
                << text;
            continue;
        }
        EXPECT_EQ(text, vorher);
        // The refusal shows in a box captioned "Fehler", with the reason followed by a line saying
        // the section was not saved.
        EXPECT_EQ(meldungen.back().caption, "Fehler");
        EXPECT_EQ(meldungen.back().text, std::string(f.meldung) +
                                             "\nDie Einstellungen \"Seitenlayout\" wurden nicht "
                                             "gespeichert.");
    }
}

} // namespace
