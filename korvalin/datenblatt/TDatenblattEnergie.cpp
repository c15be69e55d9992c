// The three tables of the energy sheet: the heating system with its fuel and
// the hot water, the heating demand at the project's location, and the
// annual consumption of heating and hot water.
#include "hilfsmittel/Formatter.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "hilfsmittel/layout/ZahlenDarstellungGroessen.h"
#include "korvalin/datenblatt/TDatenblattBasis.h"
#include "platform/gdi/DC.h"
#include "stammwerk/modell/PJStruct.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/modell/WertePruefung.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// Placeholder for a cell whose value is unknown or was not computed; its outer spaces match the
// one-space padding that the number formatters here put around each value.
const char* const kStrich = " -- ";

// Column sets of the energy record: 1 heating system, 2 heating demand, 3 consumption.
constexpr int kSatzHeizsystem = 1;
// Passed on through tabelleAnlegen to SpaltenBreitenSetzen, so each table gets the column widths
// of its own column set.
constexpr int kSatzBedarf = 2;
constexpr int kSatzVerbrauch = 3;

// The energy per fuel unit that the efficiency refers to.
double heizwert(const TProjekt& p) {
    const TBrennstoff& b = p.Heizsystem.Brennstoff;
    // Heizwertbezug 1 picks the heating value Hu and any other value picks the Brennwert Ho. Row 4
    // of the heating table chooses its label by the same test, so the label always names the value
    // used here.
    return p.Heizsystem.Heizwertbezug == 1 ? b.Heizwert : b.Brennwert;
}

// Consumption needs an efficiency: 0 is unknown (files converted from old
// versions have none), and a replaced value of the heating page that the
// user has not confirmed is none of theirs.
bool verbrauchBekannt(const TProjekt& p) {
    // Every consumption value and the price per kWh depend on this test; when it fails, those
    // cells show kStrich instead of a number.
    return p.Heizsystem.Wirkungsgrad > 0 && !p.VerbrauchUnsicher();
}

// A value of the heating page replaced on reading and not confirmed.
bool ersetzt(const TProjekt& p, const char* feld) {
    // Only markers of the heating input page count, so a field of the same name marked on another
    // page does not colour this sheet.
    return std::any_of(p.Unbestaetigt.begin(), p.Unbestaetigt.end(), [feld](const Markierung& m) {
        return m.Ort == Eingabeseite::Heizsystem && m.Feld == feld;
    });
}

// Why the consumption cells are empty when a replaced value holds them back:
// the values, and where they are confirmed; empty otherwise.
std::vector<std::string> verbrauchZurueckGrund(const TProjekt& p) {
    // With no unsure consumption there are no reason rows, so EnergieverbrauchTabelle keeps its 11
    // rows and draws no rule above row 11.
    if (!p.VerbrauchUnsicher()) return {};
    std::string felder;
    for (const Markierung& m : p.Unbestaetigt)
        if (m.Ort == Eingabeseite::Heizsystem) felder += (felder.empty() ? "" : ", ") + m.Feld;
    // Always two strings. Each one becomes a full-width row under the consumption table, so this
    // count sets how many rows are added.
    return {" " + UnbestaetigtText(felder) + " ", " Kein Verbrauch berechnet, bis die Seite " +
                                                      SeitenName(Eingabeseite::Heizsystem) +
                                                      " mit OK bestätigt ist. "};
}

// The text of a replaced value's cell, drawn in the warning colour.
std::string ersetztText(const std::string& wert) {
    // The value already ends in a space, so the marker follows it with one gap.
    return wert + "(ersetzt) ";
}

// Rules of a table from a local grid of row tops and column edges.
struct Raster {
    // Holds references only, so a Raster must not outlive the sheet or the device context it draws
    // on.
    TDatenblattBasis& b;
    TDC& dc;
    void waagrecht(int zeileOben, int a, int e) {
        // Draws from column edge a to column edge e at the top of row zeileOben; when e equals the
        // column count, the line reaches the right border.
        dc.MoveTo(b.Spaltenkante[size_t(a)], b.Zeilenkante(zeileOben));
        dc.LineTo(b.Spaltenkante[size_t(e)], b.Zeilenkante(zeileOben));
    }
    void senkrecht(int spalteRechts, int vonOben, int bisUnten) {
        // spalteRechts names the column to the left of the line, so the edge used is
        // spalteRechts+1; bisUnten+1 carries the line through the bottom row. For example,
        // senkrecht(1, 2, 9) runs between columns 1 and 2 from the top of row 2 to the bottom of
        // row 9.
        dc.MoveTo(b.Spaltenkante[size_t(spalteRechts + 1)], b.Zeilenkante(vonOben));
        dc.LineTo(b.Spaltenkante[size_t(spalteRechts + 1)], b.Zeilenkante(bisUnten + 1));
    }
    void rahmen(int zeilen, int spalten) {
        const int x0 = b.Spaltenkante[0], x1 = b.Spaltenkante[size_t(spalten)];
        const int y0 = b.Zeilenkante(0), y1 = b.Zeilenkante(zeilen);
        // Draws the closed outline from edge 0 to edge spalten and from row top 0 to row top
        // zeilen as one path of four segments.
        dc.MoveTo(x0, y0);
        dc.LineTo(x0, y1);
        dc.LineTo(x1, y1);
        dc.LineTo(x1, y0);
        dc.LineTo(x0, y0);
    }
};

// Layout common to the three tables; true when the paint pass goes on.
bool tabelleAnlegen(TDatenblattBasis& b, TDC& dc, int satz, int zeilen, int spalten, int pass) {
    b.Durchgang = pass;
    // A block new to the array learns its section only when it is placed.
    if (b.Block.Abschnitt == 0) b.Block.Abschnitt = b.AktuellerAbschnitt;
    // Layout and the empty table are produced on every pass, even without a project, so the block
    // always gets its size; cell text is written only on pass 1 when a project exists.
    b.SpaltenLayout();
    b.SpaltenBreitenSetzen(satz, spalten);
    b.Block.InnenOben = b.Block.Oben;
    b.TabelleZeichnen(dc, zeilen, spalten, 0);
    // A false result makes each caller return before it dereferences Projekt(), so the table
    // bodies can use *Projekt() without their own null check.
    if (pass != 1 || !b.Projekt()) return false;
    for (int r = 0; r < zeilen; ++r)
        for (int k = 0; k <= spalten; ++k) b.Zelle(r, k) = TRect();
    return true;
}
} // namespace

void TDatenblattBasis::HeizsystemTabelle(TDC& dc, int pass) {
    // The 17 rows are laid out as follows: title in rows 0–1, heating rows 2–9, empty row 10,
    // hot-water title in rows 11–12, hot-water rows 13–16.
    constexpr int zeilen = 17, spalten = 5;
    if (!tabelleAnlegen(*this, dc, kSatzHeizsystem, zeilen, spalten, pass)) return;
    const TProjekt& p = *Projekt();
    const THeizsystem& h = p.Heizsystem;
    const TBrennstoff& b = h.Brennstoff;
    // Stores the text in the slot of the start column before ZelleText is called for columns a to
    // e, starting at row r and covering n rows.
    auto zelle = [&](int a, int e, int r, int n, int ausrichtung, int fuellen,
                     const std::string& t) {
        Spaltentext[size_t(a)] = t;
        ZelleText(dc, a, e, r, n, ausrichtung, fuellen);
    };
    // Puts one space on each side of the formatted number, like the other value cells.
    auto wert = [](const char* format, double w) { return QTX_format(format, " ", w, " "); };
    const TColor warnung = Texte().Farbe(Textstil::Warnung);
    // `feld`: the value's name where reading may have replaced it.
    auto zeile = [&](int r, const std::string& label, const std::string& w,
                     const std::string& einheit, const char* feld = nullptr) {
        zelle(0, 2, r, 1, 0, 1, label);
        // A replaced value is drawn in the warning colour with its "(ersetzt)" marker. The
        // previous text colour is restored straight after, so the unit cell and later rows keep
        // the normal colour.
        if (feld && ersetzt(p, feld)) {
            const TColor vorher = dc.SetTextColor(warnung);
            zelle(2, 4, r, 1, 1, 0, ersetztText(w));
            dc.SetTextColor(vorher);
        } else {
            zelle(2, 4, r, 1, 1, 0, w);
        }
        zelle(4, 5, r, 1, 0, 1, einheit);
    };
    namespace f = heizsystem;
    // Keeps the font that was selected before the table; it is restored on the last line, and no
    // return comes after this point.
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::Titel));
    zelle(0, 5, 0, 2, 0, 1, " Heizsystem ");
    dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
    zelle(0, 2, 2, 1, 0, 1, " Bezeichnung ");
    zelle(2, 5, 2, 1, 0, 0, " " + h.Name + " ");
    zelle(0, 2, 3, 1, 0, 1, " Brennstoff ");
    zelle(2, 5, 3, 1, 0, 0, " " + b.Name + " ");
    // The efficiency keeps the runtime's decimal point.
    char wirkung[64];
    // snprintf truncates instead of overrunning, and 64 bytes leave ample room for the padded
    // value.
    std::snprintf(wirkung, sizeof wirkung, "%s%3.2lf%s", " ", h.Wirkungsgrad, " ");
    zeile(4,
          h.Heizwertbezug == 1 ? " Wirkungsgrad bezogen auf den Heizwert Hu "
                               : " Wirkungsgrad bezogen auf den Brennwert Ho ",
          wirkung, "   % ", f::Wirkungsgrad);
    zeile(5, " Heizwert Hu ", wert("%s%3.2lf%s", b.Heizwert), "   kWh / " + b.Einheit + " ",
          f::Heizwert);
    zeile(6, " Brennwert Ho ", wert("%s%3.2lf%s", b.Brennwert), "   kWh / " + b.Einheit + " ",
          f::Brennwert);
    zeile(7, " CO2 - Produktion ", wert("%s%3.2lf%s", b.CO2), "   kg / kWh ", f::CO2);
    zeile(8, " Einkaufspreis ", wert("%s%4.3lf%s", b.Preis), "   DM / " + b.Einheit + " ",
          f::Preis);
    // Without a heating value or an efficiency there is no price per kWh.
    const bool preis = heizwert(p) > 0 && verbrauchBekannt(p);
    // Row 9 passes no field name, so the price per kWh is never shown as replaced, only as a
    // number or as kStrich.
    zeile(9, " Preis pro erzeugter kWh ", preis ? wert("%s%4.3lf%s", h.Waermepreis) : kStrich,
          "   DM / kWh ");
    zelle(0, 4, 10, 1, 0, 0, " ");
    zelle(4, 5, 10, 1, 0, 0, " ");
    dc.SelectObject(Texte().Font(Textstil::Titel));
    zelle(0, 5, 11, 2, 0, 1, " Warmwasser");
    dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
    const TWarmwasserbedarf& w = p.Warmwasser;
    // When ImVerbrauch is 0, all four hot-water rows show kStrich, including the computed
    // temperature rise.
    const bool ww = w.ImVerbrauch != 0;
    auto wwWert = [&](double x) { return ww ? wert("%s%3.2lf%s", x) : std::string(kStrich); };
    zeile(13, " Verbrauch ", wwWert(w.LiterProTag), "   l / Tag ", f::Liter);
    zeile(14, " Kaltwassertemperatur ", wwWert(w.Kaltwassertemperatur), "   °C ",
          f::Kaltwassertemperatur);
    zeile(15, " Warmwassertemperatur ", wwWert(w.Warmwassertemperatur), "   °C ",
          f::Warmwassertemperatur);
    // The rise is computed here, not read from the model; for example, 10 °C cold and 55 °C warm
    // give "45.00". Because no field name is passed, it is never marked as replaced.
    zeile(16, " Wassererwärmung um ", wwWert(w.Warmwassertemperatur - w.Kaltwassertemperatur),
          "   °C ");

    if (AufAktuellerSeite()) {
        Raster g{*this, dc};
        g.rahmen(zeilen, spalten);
        // Rules go under the title, under the name and fuel rows, above and below the empty row
        // 10, and under the hot-water title.
        for (int r : {2, 4, 10, 11, 13}) g.waagrecht(r, 0, spalten);
        g.senkrecht(1, 2, 9);
        g.senkrecht(1, 13, 16);
        // The edge between value and unit starts at row 4, because the name and fuel values in
        // rows 2–3 span columns 2 to 4.
        g.senkrecht(3, 4, 9);
        g.senkrecht(3, 13, 16);
    }
    dc.SelectObject(alt);
}

void TDatenblattBasis::HeizwaermebedarfTabelle(TDC& dc, int pass) {
    const TProjekt* pp = Projekt();
    // Without a project, qh is -1 and the table takes the 9-row form. tabelleAnlegen then returns
    // false because Projekt() is null, so *pp below is never reached.
    const double qh = pp ? pp->Jahresverbrauch.Q_H_Ort : -1;
    const bool voll = qh >= 0;
    // A negative QH gives the short form, with only the QT row in row 8. Otherwise rows 8–16 hold
    // the weighted breakdown, and the QH row spans rows 15–16.
    const int zeilen = voll ? 17 : 9;
    constexpr int spalten = 6;
    if (!tabelleAnlegen(*this, dc, kSatzBedarf, zeilen, spalten, pass)) return;
    const TProjekt& p = *pp;
    const TJahresverbrauch& j = p.Jahresverbrauch;
    // pj is filled from the project. Below, index 0 is shown as A/V, and indices 12, 13 and 14 as
    // the weighted QL, QI and QS.
    PJStruct pj;
    p.SetPjGroessen(pj);
    auto zelle = [&](int a, int e, int r, int n, int ausrichtung, int fuellen,
                     const std::string& t) {
        Spaltentext[size_t(a)] = t;
        ZelleText(dc, a, e, r, n, ausrichtung, fuellen);
    };
    // Fills the column slots from 0 in list order for the next TabellenZeile call; every call here
    // passes six strings, one per column.
    auto texte = [&](std::initializer_list<std::string> t) {
        size_t i = 0;
        for (const std::string& s : t) Spaltentext[i++] = s;
    };

    const TFont alt = dc.SelectObject(Texte().Font(Textstil::Titel));
    zelle(0, 6, 0, 2, 0, 1, " Heizwärmebedarf ");
    dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
    const int kopf[spalten] = {0, 0, 1, 0, 0, 0};
    const double A = p.A_Bauteile + p.A_Fenster;
    texte({" A ", " Summe der Hüllflächen ", GrenzZahl("%3.2lf", A, " m² "), " ", " ", " "});
    TabellenZeile(dc, 2, spalten, 1, kopf, 0);
    texte({" V ", " beheiztes Gebäudevolumen ", GrenzZahl("%3.2lf", p.V, " m³ "), " ", " ", " "});
    TabellenZeile(dc, 3, spalten, 1, kopf, 0);
    // A/V spans rows 2–3 in columns 3 to 5. When V is 0 or less, the text "A/V = --" is shown
    // instead of pj[0].
    zelle(3, 6, 2, 2, 2, 1,
          p.V > 0 ? GrenzZahl("%3.2lf", pj[0], " ", " A/V =  ") : std::string(" A/V = -- "));
    // Spaltentext[3] still holds the A/V text written by the call above, so this call must come
    // before the next texte call overwrites the slot.
    if (AufAktuellerSeite()) EinheitHinterZellmitte(dc, Zelle(2, 3), Spaltentext[3]);
    texte(
        {" AN ", " Gebäudenutzfläche ",
         j.Bezugsflaeche < 0 ? std::string(kStrich) : GrenzZahl("%3.2lf", j.Bezugsflaeche, " m² "),
         " ", " ", " "});
    TabellenZeile(dc, 4, spalten, 1, kopf, 0);
    texte({" ", " ", " ", " ", " ", " "});
    TabellenZeile(dc, 5, spalten, 1, kopf, 0);
    zelle(0, 1, 6, 1, 0, 1, " Ort:  ");
    zelle(1, 2, 6, 1, 0, 0, " " + p.Ort.Name + " ");
    zelle(2, 4, 6, 1, 0, 1, " Gradtagzahl: ");
    // Zero decimals round the degree days; for example, 3500.4 is shown as "3500".
    const std::string gradtage = QTX_format("%s%3.0lf%s", " ", p.Ort.Gradtagzahl, " ");
    if (ersetzt(p, heizsystem::Gradtagzahl)) {
        const TColor vorher = dc.SetTextColor(Texte().Farbe(Textstil::Warnung));
        zelle(4, 5, 6, 1, 1, 0, ersetztText(gradtage));
        dc.SetTextColor(vorher);
    } else {
        zelle(4, 5, 6, 1, 1, 0, gradtage);
    }
    zelle(5, 6, 6, 1, 0, 1, " hK/a ");
    texte({" ", " ", " ", " ", " ", " "});
    TabellenZeile(dc, 7, spalten, 1, kopf, 0);

    const double qt = j.Q_T_Ort;
    if (!voll) {
        zelle(0, 1, 8, 1, 0, 1, " QT ");
        zelle(1, 2, 8, 1, 2, 1, " Jahrestransmissionswärmebedarf ");
        zelle(2, 5, 8, 1, 2, 1, GrenzZahl("%1.0lf", qt, " "));
        zelle(5, 6, 8, 1, 0, 1, " kWh/a ");
    } else {
        // Rows 8–10 are three header lines: the column names, the second line of "gewichteter
        // Wärmebedarf", and the units.
        const int ueber[spalten] = {0, 0, 2, 2, 2, 2};
        texte({" ", " ", " Wärmebedarf ", " Faktor ", " gewichteter ", " Anteil "});
        TabellenZeile(dc, 8, spalten, 1, ueber, 1);
        texte({" ", " ", " ", " ", " Wärmebedarf ", " "});
        TabellenZeile(dc, 9, spalten, 1, ueber, 1);
        texte({" ", " ", " [kWh/a] ", " [-] ", " [kWh/a] ", " [%] "});
        TabellenZeile(dc, 10, spalten, 1, ueber, 1);

        // Shares of QH of the weighted terms: with their signs they add up
        // to the QH row's 100.0. Without a positive QH there are none.
        const bool anteile = qh > 0;
        auto anteil = [&](double gewichtet) {
            // For example, a weighted QT of 9000 with a QH of 15000 gives a share of "60.0".
            return anteile ? GrenzZahl("%3.1lf", gewichtet / qh * 100, " ") : std::string(kStrich);
        };
        auto negativ = [&](const char* fest, double w) { return AbzugZahl(fest, w, " "); };
        auto faktor = [](double f) { return QTX_format("%s%2.1lf%s", " ", f, " "); };
        dc.SelectObject(Texte().Font(Textstil::Tabelle));
        const int werte[spalten] = {0, 0, 1, 2, 1, 1};
        texte({" QT ", " Transmissionswärmebedarf ", GrenzZahl("%1.0lf", qt, " "), faktor(0.9),
               GrenzZahl("%1.0lf", 0.9 * qt, " "), anteil(0.9 * qt)});
        TabellenZeile(dc, 11, spalten, 1, werte, 0);
        texte({" QL ", " Lüftungswärmebedarf ", GrenzZahl("%1.0lf", p.Q_L, " "), faktor(0.9),
               GrenzZahl("%1.0lf", pj[12], " "), anteil(pj[12])});
        TabellenZeile(dc, 12, spalten, 1, werte, 0);
        auto formel = [&](int zeile, const std::string& text) { ZelleFormel(dc, 1, zeile, text); };
        const char* f7 = "%s%3.2lf%s%3.2lf%s%3.2lf%s";
        std::string lueftung = " ";
        // Each LueftungsabzugArt from 0 to 3 shows its own fixed formula text; any other value
        // leaves a single space, so the formula cell of row 12 stays blank.
        switch (p.LueftungsabzugArt) {
        case 0:
            lueftung = QTX_format(f7, " (", 22.85, " * [", 0.80, " * V] * ", 1.00, " ) ");
            break;
        case 1:
            lueftung = QTX_format(f7, " ( ", 22.85, " * [", 0.80, " * V] * ", 0.80, " ) ");
            break;
        case 2:
            // The factor is built only for a positive recovery rate; zero or a negative rate shows
            // kStrich instead of the formula.
            lueftung =
                p.Waermerueckgewinnungsgrad > 0
                    ? QTX_format("%s%3.2lf%s%3.2lf%s%3.2lf%s%3.2lf%s", " ( ", 22.85, " * [", 0.80,
                                 " * V] * ", 0.80, " * ", 65 / p.Waermerueckgewinnungsgrad, " ) ")
                    : std::string(kStrich);
            break;
        case 3:
            lueftung = QTX_format(f7, " ( ", 22.85, " * [", 0.80, " * V] * ", 0.95, " ) ");
            break;
        default:
            break;
        }
        formel(12, lueftung);
        texte({" QI ", " Interne Wärmegewinne ", negativ("%1.0lf", p.Q_I), faktor(1.0),
               negativ("%1.0lf", pj[13]),
               anteile ? negativ("%3.1lf", pj[13] / qh * 100) : std::string(kStrich)});
        TabellenZeile(dc, 13, spalten, 1, werte, 0);
        // The rate is 10.0 only for Gebaeudenutzung 1 together with LueftungsabzugArt 0, and 8.0
        // in every other case.
        const double rate = p.Gebaeudenutzung == 1 && p.LueftungsabzugArt == 0 ? 10.0 : 8.0;
        // The formula is shown only when the internal gains are flat-rate or when Q_I_Vorgabe
        // exceeds Q_I; otherwise the cell is blank.
        formel(13, p.InterneGewinnePauschal == 1 || p.Q_I_Vorgabe > p.Q_I
                       ? QTX_format("%s%2.1lf%s", " ( ", rate, " * V ) ")
                       : std::string(" "));
        texte({" QS ", " Nutzbare Solare Wärmegewinne ", negativ("%1.0lf", p.Q_S), faktor(1.0),
               negativ("%1.0lf", pj[14]),
               anteile ? negativ("%3.1lf", pj[14] / qh * 100) : std::string(kStrich)});
        TabellenZeile(dc, 14, spalten, 1, werte, 0);
        dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
        // QH fills only the weighted column and the share of 100.0; TabellenZeile is given 2 rows,
        // so it covers rows 15 and 16.
        texte({" QH ", " Jahresheizwärmebedarf ", " ", " ", GrenzZahl("%1.0lf", qh, " "),
               anteile ? QTX_format("%3.1lf%s", 100.0, " ") : std::string(kStrich)});
        TabellenZeile(dc, 15, spalten, 2, werte, 1);
    }

    if (AufAktuellerSeite()) {
        Raster g{*this, dc};
        g.rahmen(zeilen, spalten);
        for (int r : {2, 4, 6, 7}) g.waagrecht(r, 0, spalten);
        if (voll)
            for (int r : {8, 11, 15}) g.waagrecht(r, 0, spalten);
        g.senkrecht(2, 2, 3);
        // Only row 6 is divided, at column edges 1, 2, 4 and 5, around the place name, the
        // degree-days label, the value and the unit.
        for (int k : {0, 1, 3, 4}) g.senkrecht(k, 6, 6);
    }
    dc.SelectObject(alt);
}

void TDatenblattBasis::EnergieverbrauchTabelle(TDC& dc, int pass) {
    const TProjekt* pp = Projekt();
    // Rows under the table say why its cells are empty.
    const std::vector<std::string> grund =
        pp ? verbrauchZurueckGrund(*pp) : std::vector<std::string>{};
    // The table has 11 base rows, plus 0 or 2 reason rows that start at row 11.
    const int zeilen = 11 + int(grund.size());
    constexpr int spalten = 5;
    if (!tabelleAnlegen(*this, dc, kSatzVerbrauch, zeilen, spalten, pass)) return;
    // pp is not null here, because tabelleAnlegen returns true only when Projekt() is set.
    const TProjekt& p = *pp;
    const TJahresverbrauch& j = p.Jahresverbrauch;
    auto zelle = [&](int a, int e, int r, int n, int ausrichtung, int fuellen,
                     const std::string& t) {
        Spaltentext[size_t(a)] = t;
        ZelleText(dc, a, e, r, n, ausrichtung, fuellen);
    };
    // The model marks a value it could not compute with a negative number;
    // without a heating value there is no fuel quantity and no cost.
    const bool bekannt = verbrauchBekannt(p);
    const bool brennstoff = heizwert(p) > 0;
    // A value is shown only if consumption is known, gilt holds, and the value is not negative;
    // for example, -1 or gilt false gives kStrich. Fuel quantity and cost pass brennstoff as gilt.
    auto wert = [&](double w, bool gilt = true) {
        return bekannt && gilt && w >= 0 ? QTX_format("%s%3.2lf%s", " ", w, " ")
                                         : std::string(kStrich);
    };
    auto zeile = [&](int r, int n, const std::string& label, const std::string& a,
                     const std::string& b, const std::string& c, const std::string& einheit) {
        zelle(0, 1, r, n, 0, 1, label);
        zelle(1, 2, r, n, 1, 0, a);
        zelle(2, 3, r, n, 1, 0, b);
        zelle(3, 4, r, n, 1, 0, c);
        zelle(4, 5, r, n, 0, 1, einheit);
    };
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::Titel));
    zelle(0, 5, 0, 2, 0, 1, " Energieverbrauch");
    zelle(0, 1, 2, 2, 2, 1, " ");
    // Header rows 2–3 put "Heizung" over columns 1–2 (total and per m²) and "Warmwasser" over
    // column 3.
    zelle(1, 3, 2, 2, 2, 1, " Heizung ");
    zelle(3, 4, 2, 2, 2, 1, " Warmwasser ");
    zelle(4, 5, 2, 2, 2, 1, " ");
    dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
    zelle(0, 1, 4, 1, 2, 1, "  ");
    zelle(1, 2, 4, 1, 2, 1, " gesamt ");
    zelle(2, 3, 4, 1, 2, 1, " pro m² ");
    zelle(3, 4, 4, 1, 2, 1, " gesamt ");
    zelle(4, 5, 4, 1, 2, 1, " ");
    zelle(0, 1, 5, 1, 2, 1, "  ");
    zelle(4, 5, 5, 1, 2, 1, "  ");
    zeile(6, 1, " Energieverbrauch ", wert(j.Q_Heizung), wert(j.Q_Heizung_A), wert(j.Q_Warmwasser),
          "   kWh / a ");
    zeile(7, 1, " Brennstoff-Menge ", wert(j.Brennstoffmenge, brennstoff),
          wert(j.Brennstoffmenge_A, brennstoff), wert(j.Brennstoffmenge_WW, brennstoff),
          "   " + p.Heizsystem.Brennstoff.Einheit + " / a ");
    zeile(8, 1, " CO2-Produktion ", wert(j.CO2), wert(j.CO2_A), wert(j.CO2_WW), "   kg / a ");
    dc.SelectObject(Texte().Font(Textstil::Titel));
    // The cost row spans rows 9–10 and is set in the title font, unlike the three rows above it.
    zeile(9, 2, " Kosten ", wert(j.Kosten, brennstoff), wert(j.Kosten_A, brennstoff),
          wert(j.Kosten_WW, brennstoff), " DM / a ");
    dc.SelectObject(Texte().Font(Textstil::Tabelle));
    const TColor vorher = dc.SetTextColor(Texte().Farbe(Textstil::Warnung));
    // The reason rows span the full width in the warning colour, and the previous colour is
    // restored after them.
    for (size_t i = 0; i < grund.size(); ++i) zelle(0, 5, 11 + int(i), 1, 0, 0, grund[i]);
    dc.SetTextColor(vorher);

    if (AufAktuellerSeite()) {
        Raster g{*this, dc};
        g.rahmen(zeilen, spalten);
        for (int r : {4, 8}) g.waagrecht(r, 0, spalten);
        // The rule above the reasons is drawn only when reason rows exist.
        if (!grund.empty()) g.waagrecht(11, 0, spalten);
        // Column rules run from row 5 to row 10, so they stop above the reason rows and leave the
        // header rows 2–4 without them.
        for (int k : {0, 1, 2, 3}) g.senkrecht(k, 5, 10);
    }
    dc.SelectObject(alt);
}
