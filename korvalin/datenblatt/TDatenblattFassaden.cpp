// The facade sheet: per facade its components and windows with the energy
// balance's quantities, the facade's sum row and summer check, and on the
// last page the whole envelope and two footnotes.
#include "hilfsmittel/Formatter.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "hilfsmittel/layout/ZahlenDarstellungGroessen.h"
#include "korvalin/datenblatt/BauteilKlassenNamen.h"
#include "korvalin/datenblatt/TDatenblattBasis.h"
#include "korvalin/datenblatt/ZeilenPuffer.h"
#include "platform/gdi/DC.h"
#include "stammwerk/modell/TFassade.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/TProjekt.h"

#include <algorithm>

namespace {
// Draws the facade sheet as an 18-column ruled table. FassadenTabelle lays out the grid on every
// pass, and only on pass 1, with the block on the current page, writes the headings, each facade's
// element rows, its sum row and its summer line. FassadenSommerZeile, and on the last page
// FassadenSummenZeile and FassadenFussnoten, write further rows and move a shared row counter
// forward by reference. Every row is first written into the shared Spaltentext array and then
// drawn by TabellenZeile or ZelleText. ZeilenschluesselSetzen ties each row to its element; the
// key -5 marks rows that belong to no element.
constexpr int kSpalten = 18;
// Summer heat protection, WSchVO Anlage 1 Ziffer 5: g_F * f at most 0.25; the
// movable sun protection z_bew at most 0.5.
constexpr double kSommerGrenze = 0.25;
constexpr double kBeweglichGrenze = 0.5;
// Transmission factors of the heading, kWh/(a*K) * 1000 per degree-day
// (84 normal, 30 low inside temperatures), and the solar factor 0.46.
constexpr double kFaktorNormal = 84.0;
constexpr double kFaktorNiedrig = 30.0;
constexpr double kSolarFaktor = 0.46;

// Per-column codes passed as the alignment argument of TabellenZeile for the element, facade and
// envelope rows: columns 0 and 1 get 0, column 2 gets 2, and the numeric columns 3 to 17 get 1.
// kMitte gives every heading column 2.
constexpr int kDaten[kSpalten] = {0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr int kMitte[kSpalten] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
} // namespace

// Shows facades from ersteFassade up to, but not including, endFassade. ersteZeile is the first
// element shown of the first facade and endZeile ends the last facade's elements (exclusive), so a
// facade split across pages continues where the page before it stopped.
void TDatenblattBasis::FassadenTabelle(TDC& dc, int ersteFassade, int endFassade, int ersteZeile,
                                       int endZeile, int zeilen, int pass) {
    Durchgang = pass;
    TProjekt* p = Projekt();
    SpaltenLayout();
    SpaltenBreitenSetzen(1, kSpalten);
    // Clears the cell rectangles of at least 50 rows, so that a shorter table keeps no rectangles
    // left over from a longer one.
    for (int r = 0; r < std::max(50, zeilen); ++r)
        for (int k = 0; k < kSpalten; ++k) Zelle(r, k) = TRect();
    Block.InnenOben = Block.Oben;
    TabelleZeichnen(dc, zeilen, kSpalten, 0);
    ZeilentabelleZuruecksetzen(zeilen);
    // This bottom is only provisional; it is overwritten at the end once the rows actually written
    // are counted.
    Block.Unten = Block.InnenUnten;
    // Passes other than 1 stop after the layout, so zeilen has to cover every row that pass 1 will
    // write, the sum row and the footnotes included.
    if (pass != 1 || !AufAktuellerSeite() || !p) return;

    // A non-zero value selects factor 84 instead of 30 for the QT heading, and it alone lets the
    // QS heading and the envelope's QS columns carry values.
    const bool normal = p->NormaleInnentemperatur != 0;
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
    const auto stil = [&](Textstil s) { dc.SelectObject(Texte().Font(s)); };
    // Fills Spaltentext from column 0 onward in list order; both lists below hold exactly 18
    // entries.
    const auto texte = [&](std::initializer_list<const char*> t) {
        size_t i = 0;
        for (const char* s : t) Spaltentext[i++] = s;
    };
    // Only the start column's text is set; ZelleText draws it across columns von to bis and over
    // spanne rows.
    const auto zelle = [&](int von, int bis, int zeile, const std::string& t, int a, int f,
                           int spanne = 1) {
        Spaltentext[size_t(von)] = t;
        ZelleText(dc, von, bis, zeile, spanne, a, f);
    };

    // Heading.
    zelle(0, 3, 0, "  Gebäudehüllflächen ", 0, 0);
    // The column groups are 0–2 for areas, 3–8 for transmission and 9–17 for solar gains; the long
    // vertical rules at 3 and 9 below follow these bounds.
    zelle(3, 9, 0, " Transmissionswärmebedarf ", 0, 0);
    zelle(9, 18, 0, " nutzbare solare Wärmegewinne ", 0, 0);
    querLinie(dc, 0, 0, kSpalten);
    stil(Textstil::Tabelle);
    // Row 1 numbers the columns from 1, and the formula headings refer to these numbers: "(4*6*7)"
    // means area times k-value times factor.
    for (int k = 0; k < kSpalten; ++k) Spaltentext[size_t(k)] = QTX_format(" %i ", k + 1);
    TabellenZeile(dc, 1, kSpalten, 1, kMitte, 1);
    querLinie(dc, 1, 0, kSpalten);
    stil(Textstil::TabellenKopf);
    // Group titles span rows 2 and 3: Bauteil over columns 3–4, QT over 7–8, Fenster over 9–10 and
    // QS over 16–17. The short rules at row 4 drawn at the end close them off.
    zelle(0, 3, 2, " ", 0, 1, 2);
    zelle(3, 5, 2, " Bauteil ", 2, 1, 2);
    zelle(5, 7, 2, " ", 0, 1, 2);
    zelle(7, 9, 2, " QT ", 2, 1, 2);
    zelle(9, 11, 2, " Fenster ", 2, 1, 2);
    zelle(11, 16, 2, " ", 0, 1, 2);
    zelle(16, 18, 2, " QS ", 2, 1, 2);
    querLinie(dc, 2, 0, kSpalten);
    querLinie(dc, 4, 0, kSpalten);
    stil(Textstil::TabellenKopfVertikal);
    texte({" Bauteiltyp ", " Name ", " Orientierung ", " Fläche ", " Anteil ", " k-Wert ",
           " Faktor ", "", " Anteil", " Fläche ", " Anteil f ", " ber.Fensterfläche ",
           " Solar-Strahlungswert ", " Energiedurchlaßgrad g ", " z - Faktor ", " g_F = (14*15) ",
           "", " Anteil "});
    // With normal temperatures this traces to "84.00 " + " * (4*6*7) ", and with low ones it
    // starts with "30.00 ".
    Spaltentext[7] =
        QTX_format("%3.2lf%s", normal ? kFaktorNormal : kFaktorNiedrig, " ") + " * (4*6*7) ";
    // At low inside temperatures column 17 gets no formula, matching the " -- " in the envelope's
    // QS cells.
    Spaltentext[16] =
        normal ? QTX_format("%3.2lf%s", kSolarFaktor, " ") + " *(7*12*13*14) " : std::string(" ");
    // The vertical column names start at row 4 and span five rows, so the units follow on row 9.
    TabellenZeileZentriert(dc, 4, kSpalten, 5, kMitte, 1);
    stil(Textstil::Tabelle);
    texte({" ", " ", " ", " [m²] ", " [%] ", " [W/m²K] ", " ", " [kWh/a] ", " [%]", " [m²] ",
           " [%] ", " [m²] ", " [kWh/m²*a] ", " ", " ", " ", " [kWh/a] ", " [%] "});
    TabellenZeile(dc, 9, kSpalten, 1, kMitte, 1);
    querLinie(dc, 9, 0, kSpalten);
    querLinie(dc, 10, 0, kSpalten, 2);

    // r always holds the last row written; each element row increments it first, so the first
    // element lands on row 10.
    int r = 9;
    // Passed to the row formatters; FassadenSummenZeile switches to %G form for values from this
    // limit on.
    const double grenze = double(Zahlen().ExponentLimit);
    // Clamping to the container's size keeps a stale page range from indexing beyond the facades.
    const int letzte = std::min(endFassade, int(p->Fassaden.GetItemsInContainer()));
    for (int fi = std::max(ersteFassade, 0); fi < letzte; ++fi) {
        // Taken by value, so the formatters below read a copy of the facade.
        TFassade fassade = p->Fassaden[size_t(fi)];
        const int n = int(fassade.Elemente.GetItemsInContainer());
        // Example: n = 5 with ersteZeile = 3 draws elements 3 and 4 of the first facade, and
        // endZeile = 2 draws elements 0 and 1 of the last facade. A facade that is both first and
        // last gets both bounds. Out-of-range values are clamped to 0..n.
        const int s = fi == ersteFassade ? std::clamp(ersteZeile, 0, n) : 0;
        const int e = fi == endFassade - 1 ? (n == 0 ? 0 : std::clamp(endZeile, 0, n)) : n;
        stil(Textstil::Tabelle);
        for (int k = s; k < e; ++k) {
            ++r;
            const TTypNummer t = fassade.Elemente[size_t(k)];
            // Keys the row with the element's number and type.
            ZeilenschluesselSetzen(r, t.Nummer, t.Typ);
            ZeilenPuffer puffer;
            // The formatter writes through the buffer's pointer; Uebertragen then copies its 18
            // columns into Spaltentext.
            FormatFassadenBauteilDaten(Gesamtprojekt, t, grenze, BauteilKlassenNamen,
                                       puffer.Zeiger());
            puffer.Uebertragen(Spaltentext, kSpalten);
            TabellenZeile(dc, r, kSpalten, 1, kDaten, 0);
            // 19 rules for 18 columns, both outer edges included.
            for (int k2 = 0; k2 <= kSpalten; ++k2) laengsLinie(dc, k2, r, r + 1);
            querLinie(dc, r, 0, kSpalten);
        }
        // A facade with no elements gets neither a sum row nor a summer line.
        if (n > 0) {
            ++r;
            stil(Textstil::TabellenKopf);
            ZeilenPuffer puffer;
            FormatFassadenDaten(Gesamtprojekt, fassade, puffer.Zeiger(), grenze);
            puffer.Uebertragen(Spaltentext, kSpalten);
            TabellenZeile(dc, r, kSpalten, 1, kDaten, 1);
            for (int k2 = 0; k2 <= kSpalten; ++k2) laengsLinie(dc, k2, r, r + 1);
            querLinie(dc, r, 0, kSpalten);
            stil(Textstil::Kommentar);
            // FassadenSommerZeile moves r only for facades with IstFassade set, so the -5 key
            // below lands on the summer line if there is one, otherwise on the sum row.
            FassadenSommerZeile(dc, fassade, r);
            ZeilenschluesselSetzen(r, -5, -5);
            querLinie(dc, r + 1, 0, kSpalten, 2);
        }
    }

    // FassadenSummenZeile adds 2 to r and draws the envelope row over the two rows r+1 and r+2,
    // which is why both are keyed here. Example: r = 20 puts the envelope row on rows 21–22, and
    // the footnotes go below edge 23.
    if (AufLetzterSeite()) {
        ZeilenschluesselSetzen(r + 1, -5, -5);
        ZeilenschluesselSetzen(r + 2, -5, -5);
        FassadenSummenZeile(dc, r, kDaten);
        FassadenFussnoten(dc, r);
    }

    // The block ends at the lower edge of the last row used, so the next block starts right under
    // it.
    Block.Unten = Block.InnenUnten = Zeilenkante(r + 1);
    Block.Hoehe = Block.InnenHoehe = Block.Unten - Block.Oben;
    querLinie(dc, r + 1, 0, kSpalten);
    // The outer edges run the full height and the group bounds 3 and 9 run through the heading to
    // row 10. Columns 4, 8, 10 and 17 start under the group titles at row 4, and the rest start at
    // row 1. Element rows drew their own rules.
    for (int k = 0; k <= kSpalten; ++k) {
        if (k == 0 || k == kSpalten)
            laengsLinie(dc, k, 0, r + 1);
        else if (k == 3 || k == 9)
            laengsLinie(dc, k, 0, 10);
        else if (k == 4 || k == 8 || k == 10 || k == 17)
            laengsLinie(dc, k, 4, 10);
        else
            laengsLinie(dc, k, 1, 10);
    }
    querLinie(dc, 4, 3, 5);
    querLinie(dc, 4, 7, 9);
    querLinie(dc, 4, 9, 11);
    querLinie(dc, 4, 16, 18);
    dc.SelectObject(alt);
}

// Adds one text line for facades flagged IstFassade. The verdict follows SommerStatus: 0 means no
// check is needed, 1 means the check is met, and any other value means it failed. Only when it is
// met does SonnenschutzStatus add its own verdict. gff is only printed here and is not compared
// with the limit.
void TDatenblattBasis::FassadenSommerZeile(TDC& dc, const TFassade& fassade, int& zeile) {
    if (!fassade.IstFassade) return;
    ++zeile;
    std::string text = "  ";
    // f is the window share in percent, and a zero total area gives 0 instead of a division by
    // zero. Example: 12 m² of windows in 60 m² gives f = 20, and with g_F = 0.5 gff = 0.5·20·0.01
    // = 0.10.
    const double f = fassade.A_gesamt > 0 ? fassade.A_Fenster / fassade.A_gesamt * 100 : 0;
    const double gff = fassade.g_F_Sommer * f * 0.01;
    bool weiter = false;
    switch (fassade.SommerStatus) {
    case 0:
        text += " Sommerlicher Wärmeschutz muß nicht geprüft werden ";
        break;
    case 1:
        text +=
            QTX_format("%s%3.2lf%s%3.2lf%s", " Sommerlicher Wärmeschutz ist erfüllt: g_F*f = ", gff,
                       " <= ", kSommerGrenze, " ");
        weiter = true;
        break;
    default:
        text += QTX_format("%s%3.2lf%s%3.2lf%s",
                           " Sommerlicher Wärmeschutz ist nicht erfüllt: g_F*f = ", gff, " > ",
                           kSommerGrenze, " ");
        break;
    }
    if (weiter) {
        const double zb = fassade.z_bew_Sommer;
        switch (fassade.SonnenschutzStatus) {
        case 0:
            text += " Anf. an den beweglichen Anteil des Sonnenschutzes muß nicht geprüft werden ";
            break;
        case 1:
            text += QTX_format("%s%3.2lf%s%2.1lf%s",
                               " Anf. an den beweglichen Anteil des Sonnenschutzes ist erfüllt: "
                               "z_bew = ",
                               zb, " <= ", kBeweglichGrenze, " ");
            break;
        default:
            text += QTX_format("%s%3.2lf%s%2.1lf%s",
                               " Anf. an den beweglichen Anteil des Sonnenschutzes ist nicht "
                               "erfüllt: z_bew = ",
                               zb, " > ", kBeweglichGrenze, " ");
            break;
        }
    }
    // Blanking every column leaves only column 0's text, drawn across all 18 columns.
    for (auto& t : Spaltentext) t = "  ";
    Spaltentext[0] = text;
    ZelleText(dc, 0, kSpalten, zeile, 1, 0, 1);
    // Rules the row's upper edge to separate the line from the sum row above.
    dc.MoveTo(Spaltenkante[0], Zeilenkante(zeile));
    dc.LineTo(Spaltenkante[kSpalten], Zeilenkante(zeile));
}

// Totals the whole envelope from the project, with A = A_Bauteile + A_Fenster. Columns that carry
// no meaning for the envelope show " -- ".
void TDatenblattBasis::FassadenSummenZeile(TDC& dc, int& zeile, const int* ausrichtung) {
    const TProjekt* p = Projekt();
    if (!p) return;
    const double grenze = double(Zahlen().ExponentLimit);
    const auto zahl = [&](double w, const char* format) {
        // From the limit on, a value prints with four significant digits in %G form, e.g. 1234567
        // becomes "1.235E+06 ".
        return w >= grenze ? QTX_format("%5.4G%s", w, " ") : QTX_format(format, w, " ");
    };
    const double A = p->A_Bauteile + p->A_Fenster;
    const bool normal = p->NormaleInnentemperatur != 0;
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
    // The row is drawn at zeile-1 and spans two rows, so it occupies the two rows after the last
    // facade row and zeile ends on its second one.
    zeile += 2;
    const std::string hundert = QTX_format("%3.0lf%s", 100.0, " ");
    Spaltentext[0] = " Gesamte Hüllfläche ";
    Spaltentext[1] = Spaltentext[2] = " -- ";
    Spaltentext[3] = zahl(A, "%3.2lf%s");
    // 100 % only when there is an area, so an empty project shows " -- ".
    Spaltentext[4] = A > 0 ? hundert : " -- ";
    Spaltentext[5] = Spaltentext[6] = " --  ";
    Spaltentext[7] = zahl(p->Q_T, "%3.0lf%s");
    Spaltentext[8] = p->Q_T > 0 ? hundert : " -- ";
    Spaltentext[9] = zahl(p->A_Fenster, "%3.2lf%s");
    // Example: 30 m² of windows in 150 m² prints "20.0 ".
    Spaltentext[10] = A > 0 ? zahl(p->A_Fenster / A * 100, "%3.1lf%s") : " -- ";
    Spaltentext[11] = " -- ";
    Spaltentext[12] = " --  ";
    Spaltentext[13] = Spaltentext[14] = Spaltentext[15] = " -- ";
    Spaltentext[16] = normal ? zahl(p->Q_S, "%3.0lf%s") : " -- ";
    Spaltentext[17] = normal && p->Q_S > 0 ? hundert : " -- ";
    TabellenZeile(dc, zeile - 1, kSpalten, 2, ausrichtung, 1);
    querLinie(dc, zeile - 1, 0, kSpalten, 2);
    // Stops before column 18; the caller's full-height right edge closes the row.
    for (int k = 0; k < kSpalten; ++k) laengsLinie(dc, k, zeile - 1, zeile + 1);
    dc.SelectObject(alt);
}

// Prints the two footnotes explaining the "*" and "**" marks, in the footnote font and colour on a
// transparent background. The colour is reset to black, not to its previous value.
void TDatenblattBasis::FassadenFussnoten(TDC& dc, int zeile) {
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::Fussnote));
    dc.SetTextColor(Texte().Farbe(Textstil::Fussnote));
    const int altModus = dc.SetBkMode(TRANSPARENT);
    const std::string erste =
        " * Fenster ist überwiegend verschattet (WSchVO Anlage 1 Ziffer 1.6.4.1) ";
    const std::string zweite =
        " ** Fensterfläche wird bei Anf. an 'Sommerlichen Wärmeschutz' berücksichtigt "
        "(WSchVO Anlage 1 Ziffer 5) ";
    // Side by side where both fit on the line, else one under the other in the rows
    // the page keeps for them.
    const int x = (Block.Rechts - Block.Links) / 2;
    // x, half the block's width, is both the point the first note must end by and where the second
    // one starts. Example: Links 100, Rechts 1900 gives x = 900, so the first note fits side by
    // side only if it is at most 800 wide.
    const bool nebeneinander = Block.Links + dc.GetTextExtent(erste).cx <= x &&
                               x + dc.GetTextExtent(zweite).cx <= Block.Rechts;
    dc.TextOut(Block.Links, Zeilenkante(zeile + 1), erste);
    dc.TextOut(nebeneinander ? x : Block.Links, Zeilenkante(nebeneinander ? zeile + 1 : zeile + 2),
               zweite);
    dc.SetBkMode(altModus);
    dc.SetTextColor(TColor::Black);
    dc.SelectObject(alt);
}
