// The component sheet's body: layout of the header block and the layer
// table, its frame, the header block and the two heat-transfer rows; and the
// cross-section drawing in its block.
#include "hilfsmittel/Formatter.h"
#include "hilfsmittel/layout/BtGrafikGroessen.h"
#include "hilfsmittel/layout/BtSeitenGroessen.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "korvalin/datenblatt/TDatenblattBasis.h"
#include "korvalin/datenblatt/TDatenblattSchichtHilfen.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/MeasuringDC.h"
#include "stammwerk/grafik/TBauteilGrafik.h"
#include "stammwerk/modell/KlimaPruefung.h"
#include "stammwerk/modell/TRBauteil.h"

#include <algorithm>

namespace {
// Eleven table columns, indexed 0 to 10 in the header arrays below; Spaltenkante holds one more
// entry, the edges 0 to 11.
constexpr int kSpalten = 11;

// Leaves the current position at (x2, y2), so a following LineTo would continue from the end of
// this line.
void linie(TDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// The column-number row; entry 8 is replaced by "6" when no moisture data is shown (see
// BauteilKopfZeichnen).
const char* const kNummern[kSpalten] = {"Sp", "1",      "2", "3", "4", "5(2:4)",
                                        "6",  "7(2*6)", "8", "9", "10"};
const char* const kKoepfe[kSpalten] = {"Nr", "Schicht", "s", "Fl.masse", "l", "1/a, 1/L",
                                       "m",  "s_d",     "T", "p_s",      "p"};
const char* const kEinheiten[kSpalten] = {"-", "-",   "[mm]", "[kg/m²]", "[W/(m*K)]", "[m²*K/W]",
                                          "-", "[m]", "[°C]", "[Pa]",    "[Pa]"};
} // namespace

// The position is set on every pass, so the drawing's place follows the block even in a measuring
// pass; only pass 1 prepares the drawing, and a null grafik does nothing.
void TDatenblattBasis::BauteilGrafikZeichnen(TDC& dc, TBauteilGrafik* grafik, int materialFlag,
                                             const TRect& bereich, int pass) {
    if (!grafik) return;
    // 10 units in from the block's left edge and one line step below its top.
    grafik->SetPosition(Block.Links + 10, Block.Oben + Zeilenschritt);
    if (pass != 1) return;
    Grafik().SetBeschriftungFont(Texte().Schrift(Textstil::Beschriftung));
    Grafik().SetBeschriftungFarbe(Texte().Farbe(Textstil::Beschriftung));
    // The names keep to the body; the screen's drawing of the same component has none.
    grafik->BeschriftungRechts = BlockRechts();
    // Anzeige[0] and Anzeige[1] come from GrafiklageSetzen (bit 1 and bit 0 of the component's
    // Merker5); Anzeige[1] also decides which heat-transfer row SchichtTabelleZeichnen puts on
    // top.
    grafik->PrepareDraw(dc, bereich, Block.Anzeige[0] != 0, Block.Anzeige[1] != 0, Drucken,
                        &Grafik(), &SeitenLayout(), materialFlag != 0);
    // The limit is reset at once, so later drawings through the same grafik object are not held to
    // this block's right edge.
    grafik->BeschriftungRechts = 0;
}

// Computes every edge of the table for n layers: column edges, seven head rows, n + 6 body rows,
// the evenly spaced edges of the right-hand columns, the block's size, its handles and the cells
// 100 + r. A negative n counts as 0.
void TDatenblattBasis::BauteilLayoutBerechnen(int n) {
    n = std::max(n, 0);
    // As much higher than a table row as the fixed heights are apart.
    const int h = Tabellenzeile + (Bauteilzeilenhoehe - Zeilenhoehe);
    // The body has n + 6 rows: the inner heat-transfer row, n layer rows, the outer heat-transfer
    // row and four rows below it.
    Tabellenzeilen = n + 6;
    Tabellenspalten = kSpalten;
    SpaltenLayout();
    SpaltenBreitenSetzen(1, kSpalten);
    // Clears any stale edges before the sums below rebuild entries 0 to 11.
    Spaltenkante.fill(0);
    Spaltenkante[0] = BlockLinks();
    // The edges are needed in every case; only the handles belong to a table block.
    for (int k = 1; k <= kSpalten; ++k)
        Spaltenkante[size_t(k)] =
            int(Spaltenkante[size_t(k - 1)] + Spaltenbreite[size_t(k)] * Zeichenbreite);

    // The climate lines of the head stand in half rows in the "Fußnote" style: at its
    // larger sizes a half row grows to the line, so its rules stay between the lines.
    TMeasuringDC mass;
    // The font is measured on a separate measuring DC, so the layout does not depend on the DC
    // being drawn to.
    mass.SelectObject(Texte().Font(Textstil::Fussnote));
    TEXTMETRIC tm;
    mass.GetTextMetrics(tm);
    // Example: with h = 20, half a row is 10; a Fussnote font 14 units high makes halb 14.
    const int halb = std::max(int(0.5 * h), int(tm.tmHeight));
    // Eight edges make seven head rows. Row 0 and rows 4 to 6 are h high, and rows 1 to 3 are halb
    // high. BauteilKopfZeichnen fills row 0 with the titles, rows 1 to 3 with the climate lines,
    // and rows 4 to 6 with the numbers, heads and units.
    Kopfkanten.assign(8, Block.Oben);
    for (size_t k = 1; k < 8; ++k)
        Kopfkanten[k] = Kopfkanten[k - 1] + (k >= 2 && k <= 4 ? halb : h);
    // The body starts at the head's bottom edge. The two heat-transfer rows are 1.5 h high and the
    // other rows h high. Example with n = 2 and h = 20: the edges lie at +0, 30, 50, 70, 100, 120,
    // 140, 160 and 180.
    Schichtkanten.assign(size_t(n) + 7, Kopfkanten[7]);
    Schichtkanten[1] = Schichtkanten[0] + int(1.5 * h);
    for (int k = 2; k <= n + 1; ++k) Schichtkanten[size_t(k)] = Schichtkanten[size_t(k - 1)] + h;
    Schichtkanten[size_t(n) + 2] = Schichtkanten[size_t(n) + 1] + int(1.5 * h);
    for (int k = n + 3; k <= n + 6; ++k)
        Schichtkanten[size_t(k)] = Schichtkanten[size_t(k - 1)] + h;
    // These edges keep an even h spacing from the head, unlike Schichtkanten. With n = 2 and h =
    // 20 they lie at +20, 40, 60 and 80, so columns 8 to 10 get their own row lines.
    Grenzkanten.assign(size_t(n) + 4, Kopfkanten[7]);
    for (int k = 1; k <= n + 3; ++k) Grenzkanten[size_t(k)] = Grenzkanten[size_t(k - 1)] + h;

    // The bottom is the last body edge here; SchichtTabelleZeichnen lowers it afterwards for the
    // footnotes.
    Block.Unten = Block.InnenUnten = Schichtkanten.back();
    Block.Hoehe = Block.InnenHoehe = Block.Unten - Block.Oben;
    Block.Rechts = Block.InnenRechts = Spaltenkante[kSpalten];
    Block.Breite = Block.Rechts - Block.Links;
    // In a block of Art 2, each edge from 1 to 11 gets a handle strip 6 units wide over the full
    // block height; edge 0 has none.
    if (Block.Art == 2) {
        auto& griffe = Spaltengriffe[1];
        griffe.fill(TRect());
        for (int k = 1; k <= kSpalten; ++k)
            griffe[size_t(k)] = TRect(Spaltenkante[size_t(k)] - 3, Block.Oben,
                                      Spaltenkante[size_t(k)] + 3, Block.Unten);
    }
    // Cells are numbered 100 + row, for the n + 6 body rows and the 11 columns.
    for (int r = 0; r < n + 6; ++r)
        for (int k = 0; k < kSpalten; ++k)
            Zelle(100 + r, k) = TRect(Spaltenkante[size_t(k)], Schichtkanten[size_t(r)],
                                      Spaltenkante[size_t(k + 1)], Schichtkanten[size_t(r + 1)]);
}

// The frame leaves its top open: the head draws the line at its top edge. The pass argument is not
// used.
void TDatenblattBasis::BauteilRahmenZeichnen(TDC& dc, int n, int /*pass*/) {
    const auto& x = Spaltenkante;
    const auto& e = Schichtkanten;
    const auto& f = Grenzkanten;
    // The table's own bottom: the footnotes below it stand outside the frame.
    const TRect r(Spaltenkante[0], Block.Oben, Spaltenkante[kSpalten], e.back());
    // The white fill covers head and body from the block's top, so it must come before any text of
    // the table.
    dc.FillRect(r, TBrush(TColor::White));
    const TPen alt = dc.SelectObject(TPen(TColor::Black));
    dc.MoveTo(r.left, r.top);
    dc.LineTo(r.left, r.bottom);
    dc.LineTo(r.right, r.bottom);
    dc.LineTo(r.right, r.top);
    // Layer-row lines stop at edge 8, because columns 8 to 10 are divided by the Grenzkanten lines
    // drawn further down.
    for (int k = 1; k <= n + 1; ++k) linie(dc, x[0], e[size_t(k)], x[8], e[size_t(k)]);
    linie(dc, x[0], e[size_t(n) + 2], x[11], e[size_t(n) + 2]);
    // Column edge 6 runs two rows deeper, to e[n + 5], splitting the rows below the table body;
    // the other edges end at e[n + 3].
    for (int k = 1; k <= 10; ++k)
        linie(dc, x[size_t(k)], e[0], x[size_t(k)], e[size_t(k == 6 ? n + 5 : n + 3)]);
    for (int k = 1; k <= n + 2; ++k) linie(dc, x[8], f[size_t(k)], x[11], f[size_t(k)]);
    linie(dc, x[0], e[size_t(n) + 3], x[11], e[size_t(n) + 3]);
    linie(dc, x[6], e[size_t(n) + 4], x[11], e[size_t(n) + 4]);
    linie(dc, x[0], e[size_t(n) + 5], x[11], e[size_t(n) + 5]);
    dc.SelectObject(alt);
}

// Draws the seven head rows: the titles, the optional climate lines, then the number, head and
// unit rows, followed by the grid and the column handles.
void TDatenblattBasis::BauteilKopfZeichnen(TDC& dc, TRBauteil* bauteil) {
    const auto& x = Spaltenkante;
    const auto& y = Kopfkanten;
    const bool feuchte = SeitenLayout().FeuchteDaten == 1;
    // The cell spans column edges x1 to x2 in head row r; a and fuellen are passed through to
    // zelleZeichnen unchanged.
    const auto zelle = [&](int x1, int r, int x2, const std::string& t, int a, int fuellen) {
        zelleZeichnen(dc, TRect(x[size_t(x1)], y[size_t(r)], x[size_t(x2)], y[size_t(r + 1)]), t, a,
                      fuellen);
    };
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
    zelle(0, 0, 4, " Bauteil ", 2, 1);
    zelle(4, 0, 6, " Wärmeschutz ", 2, 1);
    // Without moisture data the third title stays empty.
    zelle(6, 0, 11, feuchte ? " Tauwasserschutz " : "", 2, 1);

    // The climate lines need both the moisture setting and a component; otherwise rows 1 to 3 stay
    // empty.
    if (feuchte && bauteil) {
        const TKlima& k = bauteil->Klima;
        dc.SelectObject(Texte().Font(Textstil::Fussnote));
        zelle(3, 1, 5, " Tauperiode  = ", 0, 0);
        zelle(5, 1, 6, DauerText(k.Tauperiode) + " h ", 0, 0);
        zelle(6, 1, 8,
              QTX_format("%s%1.0lf%s%1.0lf%s", " Ta / Ti = ", k.ThetaE, " °C / ", k.ThetaI, " °C "),
              0, 0);
        // Humidities are stored as fractions and printed without decimals, e.g. PhiE 0.8 gives "80
        // %".
        zelle(8, 1, 11,
              QTX_format("%s%1.0lf%s%1.0lf%s", " Phi,a / Phi,i = ", k.PhiE * 100, " % / ",
                         k.PhiI * 100, " % "),
              0, 0);
        zelle(3, 2, 5, " Verdunstungsperiode  = ", 0, 0);
        zelle(5, 2, 6, DauerText(k.Verdunstungsperiode) + " h ", 0, 0);
        zelle(6, 2, 8,
              QTX_format("%s%1.0lf%s%1.0lf%s", " Ta / Ti = ", k.ThetaE_V, " °C / ", k.ThetaI_V,
                         " °C "),
              0, 0);
        zelle(8, 2, 11,
              QTX_format("%s%1.0lf%s%1.0lf%s", " Phi,a / Phi,i = ", k.PhiE_V * 100, " % / ",
                         k.PhiI_V * 100, " % "),
              0, 0);
        zelle(0, 3, 3, " " + k.Titel, 0, 0);
        // The outer surface temperature is shown only when AussenluftVerdunstung is 0.
        if (k.AussenluftVerdunstung == 0) {
            zelle(3, 3, 6, " Temperatur der Oberfläche außen  = ", 0, 0);
            zelle(6, 3, 7, QTX_format("%1.0lf%s", k.ThetaOberflaeche_V, " °C "), 1, 0);
        }
    }

    // A copy, so that entry 8 can be relabelled without touching the constant array.
    std::vector<std::string> nummern(kNummern, kNummern + kSpalten);
    if (!feuchte) nummern[8] = "6";
    dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
    TabellenZeileZeichnen(dc, kSpalten, 4, x.data(), y.data(), Zellfarbe, nummern);
    ZellenSetzen(kSpalten, 5, x.data(), y.data());
    ZeileFuellen(dc, kSpalten, 5, Zellfarbe);
    for (int k = 0; k < kSpalten; ++k) {
        // Columns 4 to 6 use the Symbol font; the others use the table-head font.
        dc.SelectObject(Texte().Font(k >= 4 && k <= 6 ? Textstil::Symbol : Textstil::TabellenKopf));
        zelle(k, 5, k + 1, kKoepfe[k], 2, 0);
    }
    dc.SelectObject(Texte().Font(Textstil::Einheiten));
    TabellenZeileZeichnen(dc, kSpalten, 6, x.data(), y.data(), Zellfarbe,
                          std::vector<std::string>(kEinheiten, kEinheiten + kSpalten));

    // Only the grid lines depend on AufAktuellerSeite; the fills and texts above are drawn without
    // that check.
    if (AufAktuellerSeite()) {
        const TPen altStift = dc.SelectObject(TPen(TColor::Black));
        // Head edges 2 and 3 get no full line. Edge 2 is drawn from column 3 only with moisture
        // data, and edge 3 is never drawn.
        for (int r : {0, 1, 4, 5, 6, 7}) linie(dc, x[0], y[size_t(r)], x[11], y[size_t(r)]);
        if (feuchte) linie(dc, x[3], y[2], x[11], y[2]);
        // In the title row, verticals stand only at edges 0, 4 and 11, and at edge 6 with moisture
        // data.
        for (int k : {0, 4, 11}) linie(dc, x[size_t(k)], y[0], x[size_t(k)], y[1]);
        if (feuchte) linie(dc, x[6], y[0], x[6], y[1]);
        for (int k = 0; k <= kSpalten; ++k) linie(dc, x[size_t(k)], y[4], x[size_t(k)], y[7]);
        dc.SelectObject(altStift);
    }
    if (GriffeZeigen()) {
        const TPen altStift = dc.SelectObject(TPen(TColor::Black));
        const TBrush altPinsel = dc.SelectObject(TBrush(TColor::Black));
        for (int k = 0; k <= kSpalten; ++k) {
            const int xk = x[size_t(k)];
            // A triangle 6 units wide and 6 high, whose tip sits on the head's top edge at each
            // column edge.
            const TPoint dreieck[3] = {{xk - 3, y[0] - 6}, {xk + 3, y[0] - 6}, {xk, y[0]}};
            dc.Polygon(dreieck, 3);
        }
        dc.SelectObject(altPinsel);
        dc.SelectObject(altStift);
    }
    dc.SelectObject(alt);
}

// A position of -1 gives the first body row and n gives row n + 1. A null component prints a
// resistance of 0.00.
void TDatenblattBasis::UebergangInnenZeile(TDC& dc, TRBauteil* bauteil, int position, int) {
    uebergangZeile(dc, position, "Wärmeübergang innen", bauteil ? bauteil->Rsi : 0);
}

void TDatenblattBasis::UebergangAussenZeile(TDC& dc, TRBauteil* bauteil, int position, int) {
    uebergangZeile(dc, position, "Wärmeübergang außen", bauteil ? bauteil->Rse : 0);
}

// Fills columns 0 to 7 with "-", except for the name in column 1 and the resistance in column 5,
// printed with two decimals (e.g. 0.13).
void TDatenblattBasis::uebergangZeile(TDC& dc, int position, const char* name, double r) {
    Tabellenspalten = kSpalten;
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::Tabelle));
    const int zeile = position + 1;
    for (int k = 0; k < 8; ++k) {
        std::string t = "-";
        if (k == 1) t = name;
        if (k == 5) t = QTX_format("%3.2lf", r);
        zelleZeichnen(dc,
                      TRect(Spaltenkante[size_t(k)], Schichtkanten[size_t(zeile)],
                            Spaltenkante[size_t(k + 1)], Schichtkanten[size_t(zeile + 1)]),
                      t, 2, 0);
    }
    dc.SelectObject(alt);
}

// The layout is computed on every pass, so the block's size is known even when nothing is drawn.
// Drawing happens only in pass 1 and only on the current page: the frame first, because its white
// fill would cover the head and rows.
void TDatenblattBasis::SchichtTabelleZeichnen(TDC& dc, TRBauteil* bauteil, TEinfachBauteil* eb,
                                              int n, int pass) {
    Durchgang = pass;
    BauteilLayoutBerechnen(n);
    // The footnotes belong to the block, so that the next block starts below them.
    if (bauteil && eb) {
        const int zeilen =
            SchichtFussnotenZeilen(*bauteil, *eb, Projekt(), SeitenLayout().FeuchteDaten == 1);
        if (zeilen > 0) {
            const TFont alt = dc.SelectObject(Texte().Font(Textstil::Fussnote));
            // Each footnote line adds the Fussnote font's height. Example: 3 lines of 14 units
            // lower the bottom by 42.
            Block.Unten += zeilen * dc.GetTextExtent(" Test").cy;
            dc.SelectObject(alt);
            Block.InnenUnten = Block.Unten;
            Block.Hoehe = Block.InnenHoehe = Block.Unten - Block.Oben;
        }
    }
    if (pass != 1 || !AufAktuellerSeite()) return;
    BauteilRahmenZeichnen(dc, n, pass);
    BauteilKopfZeichnen(dc, bauteil);
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::Tabelle));
    // With Anzeige[1] at 0 the inner transfer row stands on top; otherwise the outer one does, and
    // the layers are drawn between them in both cases.
    if (Block.Anzeige[1] == 0) {
        UebergangInnenZeile(dc, bauteil, -1, pass);
        SchichtZeilenZeichnen(dc, n, bauteil, eb, pass);
        UebergangAussenZeile(dc, bauteil, n, pass);
    } else {
        UebergangAussenZeile(dc, bauteil, -1, pass);
        SchichtZeilenZeichnen(dc, n, bauteil, eb, pass);
        UebergangInnenZeile(dc, bauteil, n, pass);
    }
    dc.SelectObject(alt);
}
