// The table model and the drawing primitives of the content generators.
#include "hilfsmittel/Formatter.h"
#include "hilfsmittel/layout/BtSeitenGroessen.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "hilfsmittel/layout/ZahlenDarstellungGroessen.h"
#include "korvalin/datenblatt/TDatenblattBasis.h"
#include "korvalin/datenblatt/TFixDaten.h"
#include "platform/gdi/DC.h"
#include "stammwerk/grafik/GrafikText.h"

#include <algorithm>

namespace {
// Alignment code 1 sets text right, 2 centres it, and any other value, 0 included, sets it left.
uint32_t ausrichtungsFormat(int ausrichtung) {
    switch (ausrichtung) {
    case 1:
        return DT_RIGHT;
    case 2:
        return DT_CENTER;
    default:
        return DT_LEFT;
    }
}

// Copies a column set's percentage widths from index `ab` on into a fixed array; slots past the
// set's end or past MaxSpalten stay 0. Example: `ab` 11 on a set of 22 widths gives w[0..10] =
// Breite[11..21] and zeros after.
std::array<double, TDatenblattBasis::MaxSpalten> ersteSpalten(const TSpaltenSatz& s,
                                                              size_t ab = 0) {
    std::array<double, TDatenblattBasis::MaxSpalten> w{};
    for (size_t i = 0; i < w.size() && ab + i < s.Breite.size(); ++i) w[i] = s.Breite[ab + i];
    return w;
}
} // namespace

// Hands out a writable cell: a negative row counts as row 0, the row list grows on demand, and the
// column is clamped to 0..MaxSpalten.
TRect& TDatenblattBasis::Zelle(int zeile, int spalte) {
    if (zeile < 0) zeile = 0;
    if (size_t(zeile) >= Zellen.size()) Zellen.resize(size_t(zeile) + 1);
    return Zellen[size_t(zeile)][size_t(std::clamp(spalte, 0, MaxSpalten))];
}

// Edges past the laid-out grid continue at Tabellenzeile steps from the first edge. Example: first
// edge 200, Tabellenzeile 19, i = 5 gives 295. It needs at least one edge, which TabellenRaster
// always leaves.
int TDatenblattBasis::Zeilenkante(int i) const {
    if (i >= 0 && size_t(i) < Zeilenkanten.size()) return Zeilenkanten[size_t(i)];
    return Zeilenkanten.front() + i * Tabellenzeile;
}

// Fills Breitensaetze with the percentage sets of the current block's section. The per-file data
// is used when the sheet is file-based or has no Projektblatt. Without FixDaten or DateiFixDaten
// the static defaults stand in, so the lookup itself needs no null check.
void TDatenblattBasis::SpaltenLayout() {
    static const TFixDaten vorgabe;
    static const TDateiFixDaten dateiVorgabe;
    const TFixDaten& fix = FixDaten ? *FixDaten : vorgabe;
    const TDateiFixDaten& datei = DateiFixDaten ? *DateiFixDaten : dateiVorgabe;
    const bool ausDatei = DateiFlag() || !Projektblatt;
    Breitensaetze.clear();
    switch (Block.Abschnitt) {
    case 4: {
        const TBlattDaten& d = ausDatei ? datei.Bauteilspalten : fix.Bauteilspalten;
        Breitensaetze.push_back(ersteSpalten(d.Spaltensaetze[0]));
        // Columns 1-11 or 12-22 of the second set.
        auto zweiter = ersteSpalten(d.Spaltensaetze[1], SeitenLayout().FeuchteDaten == 1 ? 0 : 11);
        // Keeps only 11 columns of the second set, so a set taken from index 0 does not bring in
        // the other half's widths.
        std::fill(zweiter.begin() + 11, zweiter.end(), 0.0);
        Breitensaetze.push_back(zweiter);
        break;
    }
    case 5: {
        const TBlattDaten& d = ausDatei ? datei.Fensterspalten : fix.Fensterspalten;
        for (const TSpaltenSatz& s : d.Spaltensaetze) Breitensaetze.push_back(ersteSpalten(s));
        break;
    }
    default:
        if (const TBlattDaten* d = fix.Satz(Block.Abschnitt))
            for (const TSpaltenSatz& s : d->Spaltensaetze) Breitensaetze.push_back(ersteSpalten(s));
        break;
    }
    // Section 0 has no record; its tables take the defaults of one column set.
    while (Breitensaetze.size() < 2) Breitensaetze.push_back(ersteSpalten(TSpaltenSatz()));
}

// Turns the chosen set's percentages into widths scaled by the body width and Breitenfaktor. Slot
// 0 stays 0, and column i takes percentage i-1. Example: width 1000, factor 1 and 12.5 % give 125.
// at() throws for a set number SpaltenLayout did not fill.
void TDatenblattBasis::SpaltenBreitenSetzen(int satz, int spalten) {
    const auto& prozent = Breitensaetze.at(size_t(satz));
    const double faktor = Koerper.Width() * Breitenfaktor;
    Spaltenbreite.fill(0);
    for (int i = 1; i <= std::min(spalten, MaxSpalten); ++i)
        Spaltenbreite[size_t(i)] = 0.01 * prozent[size_t(i - 1)] * faktor;
}

// Lays out the grid from the block's inner top-left and makes the block exactly as tall as the
// rows. Example: 3 rows, top 200, Tabellenzeile 19 give edges 200, 219, 238, 257 and a height of
// 57.
void TDatenblattBasis::TabellenRaster(int zeilen, int spalten) {
    zeilen = std::max(zeilen, 0);
    spalten = std::clamp(spalten, 0, MaxSpalten);
    Tabellenzeilen = zeilen;
    Tabellenspalten = spalten;
    const int links = Block.InnenLinks;
    const int oben = Block.InnenOben;
    Zeilenkanten.resize(size_t(zeilen) + 1);
    for (int i = 0; i <= zeilen; ++i) Zeilenkanten[size_t(i)] = oben + i * Tabellenzeile;
    // Zellen only grows, so rectangles stored for rows beyond the new count survive.
    if (Zellen.size() < size_t(zeilen)) Zellen.resize(size_t(zeilen));
    // Edges past the last column stay at the left edge.
    Spaltenkante.fill(links);
    // Each edge is truncated before the next column is added to it.
    for (int i = 1; i <= spalten; ++i)
        Spaltenkante[size_t(i)] =
            int(Zeichenbreite * Spaltenbreite[size_t(i)] + Spaltenkante[size_t(i - 1)]);
    Block.InnenUnten = Zeilenkanten.back();
    Block.InnenRechts = Block.Rechts;
    Block.InnenHoehe = Block.Hoehe = Block.InnenUnten - oben;
    // Only block kinds 1 to 5 own a handle set: one strip 6 units wide around each column edge,
    // running over the table's full height.
    if (Block.Art >= 1 && Block.Art <= 5) {
        auto& griffe = Spaltengriffe[size_t(Block.Art - 1)];
        griffe.fill(TRect());
        for (int i = 1; i <= spalten; ++i)
            griffe[size_t(i)] = TRect(Spaltenkante[size_t(i)] - 3, oben,
                                      Spaltenkante[size_t(i)] + 3, Block.InnenUnten);
    }
}

// The grid is rebuilt on every pass, so a measuring pass still leaves the block's height and edges
// set. Handles and rules are drawn only on pass 1 for the current page.
void TDatenblattBasis::TabelleZeichnen(TDC& dc, int zeilen, int spalten, int pass) {
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::Tabelle));
    TabellenRaster(zeilen, spalten);
    if (pass == 1 && GriffeZeigen() && AufAktuellerSeite()) {
        const TPen altStift = dc.SelectObject(TPen(TColor::Black));
        const TBrush altPinsel = dc.SelectObject(TBrush(TColor::Black));
        const int oben = Zeilenkanten.front();
        for (int i = 0; i <= Tabellenspalten; ++i) {
            const int x = Spaltenkante[size_t(i)];
            // A small downward triangle 6 units tall whose tip touches the top rule at each column
            // edge.
            const TPoint dreieck[3] = {{x - 3, oben - 6}, {x + 3, oben - 6}, {x, oben}};
            dc.Polygon(dreieck, 3);
        }
        dc.SelectObject(altPinsel);
        dc.SelectObject(altStift);
    }
    if (pass == 1 && AufAktuellerSeite()) TabellenGitter(dc, Tabellenzeilen, Tabellenspalten);
    dc.SelectObject(alt);
}

// Draws one horizontal rule per row edge, across the table's width. It then draws one vertical
// rule per column edge, over the table's height.
void TDatenblattBasis::TabellenGitter(TDC& dc, int zeilen, int spalten) {
    const TPen alt = dc.SelectObject(TPen(TColor::Black, 1));
    const int x0 = Spaltenkante[0], x1 = Spaltenkante[size_t(spalten)];
    const int y0 = Zeilenkante(0), y1 = Zeilenkante(zeilen);
    for (int i = 0; i <= zeilen; ++i) {
        dc.MoveTo(x0, Zeilenkante(i));
        dc.LineTo(x1, Zeilenkante(i));
    }
    for (int j = 0; j <= spalten; ++j) {
        dc.MoveTo(Spaltenkante[size_t(j)], y0);
        dc.LineTo(Spaltenkante[size_t(j)], y1);
    }
    dc.SelectObject(alt);
}

// Draws one cell's text on a single line, vertically centred, with `&` shown literally. A
// `fuellen` of 1 first paints the cell in Zellfarbe.
void TDatenblattBasis::zelleZeichnen(TDC& dc, const TRect& r, const std::string& text,
                                     int ausrichtung, int fuellen) {
    // A hidden column has no width: its heading and values stay unseen,
    // also on a screen that would let them run out of the cell.
    if (r.Width() <= 0) return;
    if (fuellen == 1) dc.FillRect(r, TBrush(Zellfarbe));
    const int altModus = dc.SetBkMode(TRANSPARENT);
    TRect rr = r;
    // A text wider than its cell (a long layer name on a narrow page) is set
    // smaller rather than cut off at the cell's rule; an end without a blank keeps
    // some air to its rule, also where the text stands flush at the other.
    const int luft = text.empty() ? 0 : 3 * ((text.front() != ' ') + (text.back() != ' '));
    // The returned font is the one selected before, and it is reselected once the text is drawn.
    const TFont alt = SchriftFuerBreite(dc, text, std::max(1, r.Width() - luft));
    dc.DrawText(text, rr,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | ausrichtungsFormat(ausrichtung));
    dc.SelectObject(alt);
    dc.SetBkMode(altModus);
}

TFont TDatenblattBasis::SchriftFuerBreite(TDC& dc, const std::string& text, int breite) {
    return GrafikText::SchriftFuerBreite(dc, text, breite);
}

// Name and value each shrink to their own span, links to mitte and mitte to rechts, so a long name
// cannot run into the value.
void TDatenblattBasis::SchichtZeile(TDC& dc, int links, int mitte, int rechts, int y,
                                    const std::string& name, const std::string& wert) {
    TFont alt = SchriftFuerBreite(dc, name, mitte - links);
    dc.TextOut(links, y, name);
    dc.SelectObject(alt);
    alt = SchriftFuerBreite(dc, wert, rechts - mitte);
    dc.TextOut(mitte, y, wert);
    dc.SelectObject(alt);
}

// Sets a formula text right-aligned in the part of the cell that the row's own text leaves free.
// It uses the footnote font and no fill, and draws only on pass 1.
void TDatenblattBasis::ZelleFormel(TDC& dc, int spalte, int zeile, const std::string& text) {
    // Clamped below MaxSpalten because Spaltentext is indexed by it.
    spalte = std::clamp(spalte, 0, MaxSpalten - 1);
    const TRect z = Zelle(zeile, spalte);
    // The row's own text, measured in the font the row was written in.
    const int belegt = std::min(dc.GetTextExtent(Spaltentext[size_t(spalte)]).cx, z.Width());
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::Fussnote));
    if (Durchgang == 1 && AufAktuellerSeite())
        zelleZeichnen(dc, TRect(z.left + belegt, z.top, z.right, z.bottom), text, 1, 0);
    dc.SelectObject(alt);
}

// The cell runs from column edge p to column edge q and from row r over n rows, with alignment a
// and fill f. It is stored on every pass so frames and ZelleFormel can read it later. Example: p
// 1, q 3, n 2 span columns 1 and 2 over two rows.
void TDatenblattBasis::ZelleText(TDC& dc, int p, int q, int r, int n, int a, int f) {
    p = std::clamp(p, 0, MaxSpalten - 1);
    q = std::clamp(q, 0, MaxSpalten);
    TRect& z = Zelle(r, p);
    z = TRect(Spaltenkante[size_t(p)], Zeilenkante(r), Spaltenkante[size_t(q)], Zeilenkante(r + n));
    if (Durchgang == 1 && AufAktuellerSeite()) zelleZeichnen(dc, z, Spaltentext[size_t(p)], a, f);
}

// Stores k cells of row r, each n rows high, and moves the block's bottom to that row's end even
// when nothing is drawn. Then it draws each column's Spaltentext with alignment a[i], so `a` needs
// k entries.
void TDatenblattBasis::TabellenZeile(TDC& dc, int r, int k, int n, const int* a, int f) {
    k = std::clamp(k, 0, MaxSpalten);
    for (int i = 0; i < k; ++i)
        Zelle(r, i) = TRect(Spaltenkante[size_t(i)], Zeilenkante(r), Spaltenkante[size_t(i + 1)],
                            Zeilenkante(r + n));
    Block.InnenUnten = Zeilenkante(r + n);
    Block.InnenHoehe = Block.Hoehe = Block.InnenUnten - Block.InnenOben;
    if (Durchgang != 1 || !AufAktuellerSeite()) return;
    for (int i = 0; i < k; ++i) zelleZeichnen(dc, Zelle(r, i), Spaltentext[size_t(i)], a[i], f);
}

// Like TabellenZeile, but each text stands on the cell's bottom edge. `modus` 1 sets it right, 2
// centres it, and any other value sets it left.
void TDatenblattBasis::TabellenZeileZentriert(TDC& dc, int r, int k, int n, const int* modus,
                                              int f) {
    k = std::clamp(k, 0, MaxSpalten);
    for (int i = 0; i < k; ++i)
        Zelle(r, i) = TRect(Spaltenkante[size_t(i)], Zeilenkante(r), Spaltenkante[size_t(i + 1)],
                            Zeilenkante(r + n));
    Block.InnenUnten = Zeilenkante(r + n);
    Block.InnenHoehe = Block.Hoehe = Block.InnenUnten - Block.InnenOben;
    if (Durchgang != 1 || !AufAktuellerSeite()) return;
    const int altModus = dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < k; ++i) {
        const TRect& z = Zelle(r, i);
        if (f == 1) dc.FillRect(z, TBrush(Zellfarbe));
        const std::string& text = Spaltentext[size_t(i)];
        int x = z.left;
        // An escapement of 900 tenths of a degree is text turned 90 degrees.
        if (dc.GetFont().Escapement() == 900) {
            // Text reading upwards: its height lies across the cell, and it
            // starts a blank above the bottom edge. A font too large for the
            // cell's height is set smaller, and the blank below the letters
            // gives way, so that they stay clear of the rules above and below.
            const size_t a = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
            // Only the text between its outer blanks is measured and drawn; all-blank text becomes
            // empty.
            const std::string zeichen = a == std::string::npos ? "" : text.substr(a, e - a + 1);
            const int blank = dc.GetTextExtent(" ").cx;
            const TFont alt = SchriftFuerBreite(dc, zeichen, std::max(1, z.Height() - 4));
            const TSize groesse = dc.GetTextExtent(zeichen);
            const int frei = z.Height() - groesse.cx;
            // Example: cell height 60, text length 50 and a 5-unit blank give frei 10, bounds 2
            // and 8, so unten is 5.
            const int unten = std::clamp(blank, std::min(2, frei / 2), std::max(2, frei - 2));
            // Turned text's height lies across the cell, so cy places it from the right edge or
            // about the centre.
            if (modus[i] == 1) x = z.right - groesse.cy;
            if (modus[i] == 2) x = z.left + z.Width() / 2 - groesse.cy / 2;
            dc.TextOut(x, z.bottom - unten, zeichen);
            dc.SelectObject(alt);
            continue;
        }
        const TSize groesse = dc.GetTextExtent(text);
        if (modus[i] == 1) x = z.right - groesse.cx;
        if (modus[i] == 2) x = z.left + z.Width() / 2 - groesse.cx / 2;
        // The text stands on the cell's bottom edge.
        dc.TextOut(x, z.bottom - groesse.cy, text);
    }
    dc.SetBkMode(altModus);
}

// Values below ExponentLimit print with two decimals, others in %G form with four significant
// digits. Example with a limit of 10000: 1234.5 gives "1234.50", 123456 gives "1.235E+05".
// Negative values always take the fixed form.
std::string TDatenblattBasis::zahlText(const char* vor, double wert, const char* nach) const {
    if (wert < double(Zahlen().ExponentLimit)) return QTX_format("%s%3.2lf%s", vor, wert, nach);
    return QTX_format("%s%5.4G%s", vor, wert, nach);
}

// Same choice of form as zahlText, written into the column's text with blanks around it. Because
// both ends are blank, zelleZeichnen adds no extra air to the cell.
void TDatenblattBasis::ZahlFormatieren(int spalte, double wert) {
    std::string& text = Spaltentext[size_t(std::clamp(spalte, 0, MaxSpalten - 1))];
    if (wert < double(Zahlen().ExponentLimit))
        text = QTX_format("%s%3.2lf%s", " ", wert, " ");
    else
        text = QTX_format("%s%5.4G%s", "  ", wert, " ");
}

// Sizes a box to its wrapped text on every pass, then fills, writes and frames it only on pass 1
// for the current page. Titles are centred and drawn in their style's colour.
void TDatenblattBasis::boxZeichnen(TDC& dc, const std::string& text, Textstil stil, bool titel,
                                   int pass) {
    const TFont alt = dc.SelectObject(Texte().Font(stil));
    const uint32_t zentriert = titel ? uint32_t{DT_CENTER} : 0u;
    // Air above the first line and below the last line's descent: without
    // it the bottom rule runs through g, j, p, q and y and the next box's
    // fill covers their tails.
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    // Example: a descent of 6 gives 3 units of air, a descent of 3 gives the minimum of 2.
    const int luft = std::max(2, tm.tmDescent / 2);
    TRect innen(BlockLinks() + 5, Block.Oben + luft, BlockRechts() - 5, Block.Oben + luft);
    // Only measures: the rectangle's bottom grows to the last wrapped line.
    dc.DrawText(text, innen, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | zentriert);
    // DT_CALCRECT may move the right edge to the text's width, so it is set back to wrap and
    // centre over the full box.
    innen.right = BlockRechts() - 5;
    Block.Unten = Block.InnenUnten = innen.bottom + luft;
    Block.InnenHoehe = Block.Hoehe = Block.Unten - Block.Oben;
    if (pass == 1 && AufAktuellerSeite()) {
        const TRect r = Block.Rechteck();
        dc.FillRect(r, TBrush(Boxfarbe));
        const TColor altFarbe = dc.SetTextColor(titel ? Texte().Farbe(stil) : dc.GetTextColor());
        const int altModus = dc.SetBkMode(TRANSPARENT);
        dc.DrawText(text, innen, DT_WORDBREAK | DT_NOPREFIX | zentriert);
        dc.SetBkMode(altModus);
        // After a title the text colour goes to black, not back to the colour before it; other
        // boxes restore their previous colour.
        dc.SetTextColor(titel ? TColor::Black : altFarbe);
        const TPen altStift = dc.SelectObject(TPen(TColor::Black));
        dc.MoveTo(r.left, r.top);
        dc.LineTo(r.right, r.top);
        dc.LineTo(r.right, r.bottom);
        dc.LineTo(r.left, r.bottom);
        dc.LineTo(r.left, r.top);
        dc.SelectObject(altStift);
    }
    dc.SelectObject(alt);
}

void TDatenblattBasis::KommentarZeichnen(TDC& dc, const std::string& text, int pass) {
    boxZeichnen(dc, text, Textstil::Kommentar, false, pass);
}

void TDatenblattBasis::TitelZeichnen(TDC& dc, const std::string& text, int pass) {
    boxZeichnen(dc, text, Textstil::Titel, true, pass);
}

// Frames the table from row 0's first cell to the right edge of its last column's cell, down to
// `unten`. A table without columns is framed as if it had one.
void TDatenblattBasis::rahmenBis(TDC& dc, int unten) {
    const int spalten = std::max(Tabellenspalten, 1);
    const TRect& erste = Zelle(0, 0);
    const int links = erste.left, oben = erste.top;
    const int rechts = Zelle(0, spalten - 1).right;
    dc.MoveTo(links, oben);
    dc.LineTo(rechts, oben);
    dc.LineTo(rechts, unten);
    dc.LineTo(links, unten);
    dc.LineTo(links, oben);
}

// Example: with 10 rows the frame ends under row 8, leaving row 9 outside.
void TDatenblattBasis::TabellenRahmenOhneLetzteZeile(TDC& dc) {
    TabellenRahmenBisZeile(dc, Tabellenzeilen - 2);
}

void TDatenblattBasis::TabellenRahmenZeichnen(TDC& dc) {
    TabellenRahmenBisZeile(dc, Tabellenzeilen - 1);
}

void TDatenblattBasis::TabellenRahmenBisZeile(TDC& dc, int zeile) {
    // The row's cell may span further rows; an unwritten cell ends at its row.
    const TRect& z = Zelle(zeile, 0);
    rahmenBis(dc, z.IsEmpty() ? Zeilenkante(zeile + 1) : z.bottom);
}

// Writes the base, then the exponent right after it, raised by a fifth of the exponent's height.
// Example: an exponent 15 units high sits 3 units higher.
void TDatenblattBasis::EinheitMitExponentZeichnen(TDC& dc, int x, int y, const TFont& basisSchrift,
                                                  const TFont& exponentSchrift,
                                                  const std::string& basis,
                                                  const std::string& exponent) {
    TFont alt = dc.SelectObject(basisSchrift);
    dc.TextOut(x, y, basis);
    const int breite = dc.GetTextExtent(basis).cx;
    dc.SelectObject(alt);
    alt = dc.SelectObject(exponentSchrift);
    const int hoehe = dc.GetTextExtent(exponent).cy;
    dc.TextOut(x + breite, y - int(0.2 * hoehe), exponent);
    dc.SelectObject(alt);
}

// Writes the unit m⁻¹ in the table-head font, to the right of the cell's centred text and above
// its middle.
void TDatenblattBasis::EinheitHinterZellmitte(TDC& dc, const TRect& z, const std::string& text) {
    const TFont& kopf = Texte().Font(Textstil::TabellenKopf);
    const TFont alt = dc.SelectObject(kopf);
    const TSize t = dc.GetTextExtent(text);
    const int blank = dc.GetTextExtent(" ").cx;
    dc.SelectObject(alt);
    const int mx = (z.left + z.right) / 2, my = (z.top + z.bottom) / 2;
    // After the last character and level with it: 35 and 8 units from the
    // middle at the default fonts, further for larger ones.
    const int x = std::max(mx + 35, mx + t.cx / 2 - blank + 1);
    // Example: middle 200, text 20 high give min(192, 189) = 189.
    const int y = std::min(my - 8, my - t.cy / 2 - 1);
    const int modus = dc.SetBkMode(TRANSPARENT);
    EinheitMitExponentZeichnen(dc, x, y, kopf, kopf, "m", "-1");
    dc.SetBkMode(modus);
}

// Row `zeile` gets `spalten` cells between consecutive x edges and y edges zeile and zeile + 1. So
// x needs spalten + 1 entries and y needs zeile + 2.
void TDatenblattBasis::ZellenSetzen(int spalten, int zeile, const int* x, const int* y) {
    for (int k = 0; k < std::min(spalten, MaxSpalten); ++k)
        Zelle(zeile, k) = TRect(x[k], y[zeile], x[k + 1], y[zeile + 1]);
}

// Fills from the first cell's top-left to the last cell's bottom-right in one rectangle; with no
// columns nothing is filled.
void TDatenblattBasis::ZeileFuellen(TDC& dc, int spalten, int zeile, TColor farbe) {
    if (spalten < 1) return;
    const TRect& a = Zelle(zeile, 0);
    const TRect& b = Zelle(zeile, spalten - 1);
    dc.FillRect(TRect(a.left, a.top, b.right, b.bottom), TBrush(farbe));
}

// Writes at most as many texts as there are both columns and strings; each is centred in its cell
// and shrunk to the cell's width.
void TDatenblattBasis::ZeileBeschriften(TDC& dc, int spalten, int zeile,
                                        const std::vector<std::string>& texte) {
    const int altModus = dc.SetBkMode(TRANSPARENT);
    for (int k = 0; k < std::min(spalten, int(texte.size())); ++k) {
        TRect r = Zelle(zeile, k);
        const TFont alt = SchriftFuerBreite(dc, texte[size_t(k)], r.Width());
        dc.DrawText(texte[size_t(k)], r, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
        dc.SelectObject(alt);
    }
    dc.SetBkMode(altModus);
}

void TDatenblattBasis::TabellenZeileZeichnen(TDC& dc, int spalten, int zeile, const int* x,
                                             const int* y, TColor farbe,
                                             const std::vector<std::string>& texte) {
    ZellenSetzen(spalten, zeile, x, y);
    ZeileFuellen(dc, spalten, zeile, farbe);
    ZeileBeschriften(dc, spalten, zeile, texte);
}

// Clears the cells of every row, draws two filled header rows in the table-head font, then rules
// each row and column edge. The block's bottom becomes the last row's edge.
void TDatenblattBasis::GitterTabelleZeichnen(TDC& dc, int zeilen, int spalten,
                                             const std::vector<std::string>& kopf1,
                                             const std::vector<std::string>& kopf2) {
    spalten = std::clamp(spalten, 0, MaxSpalten);
    for (int r = 0; r < zeilen; ++r)
        for (int k = 0; k <= spalten; ++k) Zelle(r, k) = TRect();
    // The edges as the caller set them, the rows continued as far as needed.
    std::vector<int> y(size_t(std::max(zeilen, 2)) + 1);
    // At least three edges are taken, because both header rows need their lower edge even in a
    // table of one row.
    for (size_t i = 0; i < y.size(); ++i) y[i] = Zeilenkante(int(i));
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
    TabellenZeileZeichnen(dc, spalten, 0, Spaltenkante.data(), y.data(), Zellfarbe, kopf1);
    TabellenZeileZeichnen(dc, spalten, 1, Spaltenkante.data(), y.data(), Zellfarbe, kopf2);
    // Only Unten moves; the block's inner bottom and height stay as they were.
    Block.Unten = y[size_t(zeilen)];
    const TPen altStift = dc.SelectObject(TPen(TColor::Black));
    for (int i = 0; i <= zeilen; ++i) {
        dc.MoveTo(Spaltenkante[0], y[size_t(i)]);
        dc.LineTo(Spaltenkante[size_t(spalten)], y[size_t(i)]);
    }
    for (int j = 0; j <= spalten; ++j) {
        dc.MoveTo(Spaltenkante[size_t(j)], y[0]);
        dc.LineTo(Spaltenkante[size_t(j)], y[size_t(zeilen)]);
    }
    dc.SelectObject(altStift);
    dc.SelectObject(alt);
}
