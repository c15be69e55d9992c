// The periodic heat transfer sheet's two case blocks: a picture of the wall
// with its amplitudes, the legend, and per area range the dynamic U-value,
// the damping and the phase shift (Heindl's matrix method, period 24 h).
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "hilfsmittel/layout/ZahlenDarstellungGroessen.h"
#include "korvalin/datenblatt/TDatenblattBasis.h"
#include "platform/gdi/DC.h"
#include "stammwerk/modell/TRBauteil.h"
#include "stammwerk/modell/WertePruefung.h"
#include "tauplot/diagramm/TBauteilGlaser.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

namespace {
// The period the values are computed for, h.
constexpr double kPeriode = 24.0;
// The dynamic U-value the calculation stands in with where nothing resists.
constexpr double kOhneWiderstandY12 = 1e6;

// A value in its fixed form, "%5.4G" from the exponent limit on: a thick
// wall damps by hundreds of digits, which the fixed form cannot show. A
// damping beyond the range of numbers is held at the largest double.
std::string plain(const char* format, double wert, int32_t exponentLimit) {
    if (wert >= std::numeric_limits<double>::max()) return " -- (über 1E+308) ";
    char text[64];
    std::snprintf(text, sizeof text, wert < double(exponentLimit) ? format : "%s%5.4G%s", " ", wert,
                  " ");
    return text;
}

void pfeil(TDC& dc, int x, int von, int bis, int breite, int rueck) {
    dc.MoveTo(x, von);
    dc.LineTo(x, bis);
    const TPoint kopf[3] = {{x, bis}, {x - breite, bis + rueck}, {x + breite, bis + rueck}};
    dc.Polygon(kopf, 3);
}

// The first case shrinks no further than this (per mille): its texts stay readable.
constexpr int kKleinsterMassstab = 550;

// Draws at a reduced size about a fixed point, texts and lines alike, so that
// nothing moves against anything else; the previous mapping returns at the end.
class Verkleinert {
public:
    Verkleinert(TDC& dc, TPoint fest, int promille)
        : dc_(dc), modus_(dc.GetMapMode()), fensterExt_(dc.GetWindowExt()),
          ansichtExt_(dc.GetViewportExt()), fensterOrg_(dc.GetWindowOrg()),
          ansichtOrg_(dc.GetViewportOrg()) {
        TPoint geraet = fest;
        dc.LPtoDP(&geraet);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt({fensterExt_.cx * 1000, fensterExt_.cy * 1000});
        dc.SetViewportExt({ansichtExt_.cx * promille, ansichtExt_.cy * promille});
        dc.SetWindowOrg(fest);
        dc.SetViewportOrg(geraet);
    }
    ~Verkleinert() {
        dc_.SetMapMode(modus_);
        dc_.SetWindowExt(fensterExt_);
        dc_.SetViewportExt(ansichtExt_);
        dc_.SetWindowOrg(fensterOrg_);
        dc_.SetViewportOrg(ansichtOrg_);
    }
    Verkleinert(const Verkleinert&) = delete;
    Verkleinert& operator=(const Verkleinert&) = delete;

private:
    TDC& dc_;
    int modus_;
    TSize fensterExt_, ansichtExt_;
    TPoint fensterOrg_, ansichtOrg_;
};
} // namespace

// The first case goes with the title and introduction above it: where the page
// leaves it less than its size, it shrinks to the room, down to a readable size.
void TDatenblattBasis::HeindlFall1(TDC& dc, int pass) {
    int promille = pass == 0 ? 1000 : Block.Promille;
    {
        std::optional<Verkleinert> klein;
        if (promille < 1000) klein.emplace(dc, TPoint(Block.Links, Block.Oben), promille);
        HeindlKennwerte(dc, 1, pass);
    }
    if (pass == 0) {
        const int raum = RaumAufSeite();
        if (raum < Block.Hoehe && raum * 1000 >= kKleinsterMassstab * Block.Hoehe)
            promille = raum * 1000 / Block.Hoehe;
        Block.Promille = promille;
    }
    if (promille < 1000) {
        Block.Hoehe = Block.InnenHoehe = (Block.Hoehe * promille + 999) / 1000;
        Block.Unten = Block.InnenUnten = Block.Oben + Block.Hoehe;
    }
}

void TDatenblattBasis::HeindlFall2(TDC& dc, int pass) {
    HeindlKennwerte(dc, 2, pass);
}

void TDatenblattBasis::HeindlKennwerte(TDC& dc, int fall, int pass) {
    Durchgang = pass;
    const bool eins = fall == 1;
    const int L = Block.Links;
    const int T = Block.Oben + (eins ? 40 : 0);
    Block.Unten = Block.InnenUnten = T + 350;
    Block.Hoehe = Block.InnenHoehe = Block.Unten - Block.Oben;
    Block.Bauteil = PeriodenBauteil;
    const int zeichnen = pass != 0 ? 1 : 0;
    TBauteilGlaser& g = GlaserMaler();
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::Formel));
    const int altModus = dc.SetBkMode(TRANSPARENT);
    const TBrush altPinsel = dc.SelectObject(TBrush(TColor::Black));
    const int h = dc.GetTextExtent(" TextSize ").cy;

    // Picture.
    dc.FrameRect(TRect(L, T, L + 450, T + 350), TBrush(TColor::Black));
    const int cx = L + 225, cy = T + 175;
    dc.FrameRect(TRect(cx - 50, cy - 100, cx + 50, cy + 100), TBrush(TColor::Black));
    for (int s : {-1, 1}) {
        dc.MoveTo(cx - 50, cy + s * 70);
        dc.LineTo(cx - 70, cy + s * 80);
        dc.LineTo(cx - 170, cy + s * 80);
    }
    if (eins) {
        dc.MoveTo(cx + 70, cy);
        dc.LineTo(cx + 170, cy);
        for (int s : {-1, 1}) {
            dc.MoveTo(cx + 70, cy);
            dc.LineTo(cx + 50, cy + s * 10);
            dc.LineTo(cx + 10, cy + s * 10);
        }
    } else {
        for (int s : {-1, 1}) {
            dc.MoveTo(cx + 50, cy + s * 10);
            dc.LineTo(cx + 170, cy + s * 10);
        }
    }
    pfeil(dc, cx - 100, cy - 50, cy - 80, 4, 5);
    pfeil(dc, cx - 100, cy + 50, cy + 80, 4, -5);
    const int xi = eins ? cx + 30 : cx + 110;
    pfeil(dc, xi, cy - 25, cy - 10, 5, -6);
    pfeil(dc, xi, cy + 25, cy + 10, 5, 6);

    // Texts of the picture.
    if (eins && PeriodenBauteil) {
        dc.SelectObject(Texte().Font(Textstil::Titel));
        const int th = dc.GetTextExtent("Bauteil: ").cy;
        dc.TextOut(L + 5, T - 5 - th, "Bauteil: " + PeriodenBauteil->Name);
        dc.SelectObject(Texte().Font(Textstil::Formel));
    }
    TRect absatz(L + 5, T + 5, L + 445, T + 55);
    dc.DrawText(eins ? "Fall I: Temperatur im Innern konst. Dies gilt für ein sehr "
                       "wärmespeicherndes Gebäudeinnere (Massivkonstrukt.) oder bei einem "
                       "konditionierten Gebäude. "
                     : "Fall II: Wärmestrom im Innern konstant oder 0. Dies gilt für ein sehr "
                       "leichtes Gebäudeinnere und konstante oder keine Heizung/Kühlung. ",
                absatz, DT_WORDBREAK);
    const auto nach = [&](int x, int y, const char* text) {
        dc.SelectObject(Texte().Font(Textstil::Formel));
        dc.TextOut(x, y, text);
    };
    nach(g.IndexMitReturn(dc, cx - 160, cy - 100 - h - 5, "q", "a", 1, zeichnen), cy - 100 - h - 5,
         " = variabel ");
    nach(g.IndexMitReturn(dc, cx + 100, cy - 100 - h - 5, "q", "i", 1, zeichnen), cy - 100 - h - 5,
         eins ? " = variabel " : " = konstant ");
    nach(g.SymIndexMitReturn(dc, cx - 160, cy - 100, "J", "a", 1, zeichnen), cy - 100, " : ");
    if (eins) {
        nach(g.SymIndexMitReturn(dc, cx + 80, cy - h - 5, "J", "i", 1, zeichnen), cy - h - 5,
             " = konstant ");
        nach(g.IndexMitReturn(dc, cx + 80, cy + 5, "A", "i", 1, zeichnen), cy + 5, " = 0 ");
        g.IndexMitReturn(dc, cx - 10, cy - h / 2, "2 A", "o", 1, zeichnen);
    } else {
        g.IndexMitReturn(dc, g.IndexMitReturn(dc, cx + 80, cy - h - 30, "2 A", "i", 1, zeichnen),
                         cy - h - 30, " = 2 A", "o", 1, zeichnen);
    }
    g.IndexMitReturn(dc, cx - 120, cy, "2 A", "a", 1, zeichnen);
    dc.SelectObject(Texte().Font(Textstil::Formel));
    dc.TextOut(L + 5, cy + 105, " Index ");
    dc.TextOut(cx - 120, cy + 105, " a ");
    dc.TextOut(cx - 50, cy + 105, " D ");
    dc.TextOut(cx + 50, cy + 105, " o ");
    dc.TextOut(cx + 100, cy + 105, " i ");
    {
        int x = L;
        const int y = T + 350 - h;
        dc.TextOut(x, y, " außen a, innen i, Wärmestrom q, ");
        x += dc.GetTextExtent(" außen a, innen i, Wärmestrom q, ").cx;
        dc.TextOut(x, y, "Temperatur");
        x += dc.GetTextExtent("Temperatur").cx;
        x = g.SymIndexMitReturn(dc, x, y, "J", "", 1, zeichnen);
        nach(x, y, ", Temperaturamplitude A ");
    }
    dc.SetTextColor(TColor::Black);

    // Right-hand column, and one row per area range. It stands beside the picture where
    // the page's body leaves it the room, under the picture where not.
    const auto zahl = [&](const char* format, double wert) {
        return plain(format, wert, Zahlen().ExponentLimit);
    };
    struct Spalte {
        int legende = 0, bereiche = 0, unten = 0; // right edges and bottom
    };
    // The legend from (xr, oben), the rows of the area ranges from (xb, yb).
    const auto spalte = [&](int xr, int oben, int xb, int yb, int schreiben) {
        Spalte ergebnis;
        int rechts = xr;
        const auto zeile = [&](int n) { return oben + n * h; };
        const auto merken = [&](int x) {
            rechts = std::max(rechts, x);
            return x;
        };
        const auto text = [&](int x, int y, const char* t) {
            dc.SelectObject(Texte().Font(Textstil::Formel));
            if (schreiben) dc.TextOut(x, y, t);
            return merken(x + dc.GetTextExtent(t).cx);
        };
        const auto index = [&](int x, int y, const char* basis, const char* i) {
            return merken(g.IndexMitReturn(dc, x, y, basis, i, 1, schreiben));
        };
        const auto symIndex = [&](int x, int y, const char* basis, const char* i) {
            return merken(g.SymIndexMitReturn(dc, x, y, basis, i, 1, schreiben));
        };
        // The one-dimensional legend adds the dynamic k-value above and its
        // definition below; the rest differs only in its index letters.
        const char* seite = eins ? "E" : "H";
        const int z = eins ? 1 : 0;
        if (eins) {
            const int x = text(xr, zeile(0), " Dynamischer k-Wert");
            text(index(x, zeile(0), "k", "T"), zeile(0), " in W/m²K ");
        }
        int x = text(xr, zeile(z), " Temperaturamplitudendämpfung");
        symIndex(x, zeile(z), "n", seite);
        x = text(xr, zeile(z + 1), " Zugehörige Phasenverschiebung");
        text(symIndex(x, zeile(z + 1), "h", seite), zeile(z + 1), " in h ");
        text(xr, zeile(z + 2), " Periodenlänge T = 24 h ");
        x = symIndex(xr, zeile(z + 4), " n", seite);
        x = index(x, zeile(z + 4), " = A", "a");
        index(x, zeile(z + 4), " / A", eins ? "o" : "i");
        if (eins) {
            x = index(xr, zeile(6), " k", "T");
            x = text(x, zeile(6), " = Amplitude von ");
            x = index(x, zeile(6), "q", "i");
            index(x, zeile(6), " / A", "a");
        }
        ergebnis.legende = rechts;
        ergebnis.unten = zeile(eins ? 7 : 5);
        rechts = xb;
        if (!PeriodenBauteil) return ergebnis;
        TRBauteil& t = *PeriodenBauteil;
        const bool mehrere = t.Flaechenanteile.GetItemsInContainer() > 1;
        // A layer value kept as read (a λ no real layer has) gives no periodic
        // values: its range shows the remark the component sheet prints.
        const std::vector<BehaltenerWert> behalten = BehalteneWerte(t);
        const auto bemerkung = [&](const TEinfachBauteil& e) {
            const std::string bereich = "Bereich \"" + e.Name + "\", ";
            std::string r;
            for (const BehaltenerWert& b : behalten)
                if (b.Marke.Ort == Eingabeseite::Bauteil && b.Marke.Feld.starts_with(bereich))
                    r += (r.empty() ? "" : "\n") + BehaltenText(b) + ".";
            return r;
        };
        int k = 0;
        int naechste = yb; // top of the next range's rows
        for (TEinfachBauteil& e : t.Flaechenanteile) {
            const int Y = naechste;
            naechste = Y + 70;
            e.WaermespeicherBerechnen(kPeriode, t.Rsi, t.Rse);
            if (mehrere) {
                char kopf[96];
                std::snprintf(kopf, sizeof kopf, " Bereich %i: %s", k + 1, e.Name.c_str());
                text(xb, Y, kopf);
            }
            if (const std::string b = bemerkung(e); !b.empty()) {
                const int breite = std::max(Block.Rechts - xb, 200);
                TRect r(xb, Y + h, xb + breite, Y + h);
                dc.SelectObject(Texte().Font(Textstil::Formel));
                dc.DrawText(b, r, DT_WORDBREAK | DT_CALCRECT);
                merken(xb + breite);
                if (schreiben) {
                    dc.SetTextColor(Texte().Farbe(Textstil::Warnung));
                    dc.DrawText(b, r, DT_WORDBREAK);
                    dc.SetTextColor(TColor::Black);
                }
                naechste = std::max(naechste, r.bottom + h);
                ergebnis.unten = std::max(ergebnis.unten, r.bottom);
            } else if (e.SpeicherGueltig == 0) {
                text(xb, Y + h, " Keine Berechnung möglich, da entweder ");
                text(xb, Y + 2 * h, " - direkte k-Wert Eingabe ");
                text(xb, Y + 3 * h, " - Dichte-, lambda- oder C-Wert ");
                text(xb, Y + 4 * h, "   einer Schicht = 0 ist ");
            } else if (eins) {
                // A cross-section without any resistance (no thickness, no surface
                // resistances) has no periodic values: the calculation's stand-in
                // values are not printed as if they were.
                const bool ohneWiderstand = e.Y12 >= kOhneWiderstandY12;
                const std::string kT = ohneWiderstand ? " -- (ohne Wärmedurchlasswiderstand) "
                                                      : zahl("%s%4.3lf%s", e.Y12) + "W/m²K ";
                const std::string nuE =
                    ohneWiderstand ? " -- " : zahl("%s%3.1lf%s", e.Daempfung) + " ";
                const std::string etaE =
                    ohneWiderstand ? " -- " : zahl("%s%3.1lf%s", e.Phasenverschiebung) + "h ";
                int x = index(xb, Y + h, " k", "T");
                text(text(x, Y + h, " = "), Y + h, kT.c_str());
                x = symIndex(xb, Y + 2 * h, " n", "E");
                text(text(x, Y + 2 * h, " = "), Y + 2 * h, nuE.c_str());
                x = symIndex(xb, Y + 3 * h, " h", "E");
                text(text(x, Y + 3 * h, " = "), Y + 3 * h, etaE.c_str());
            } else {
                int x = symIndex(xb, Y + h, " n", "H");
                text(text(x, Y + h, " = "), Y + h,
                     (zahl("%s%3.1lf%s", e.DaempfungAussen) + " ").c_str());
                x = symIndex(xb, Y + 2 * h, " h", "H");
                text(text(x, Y + 2 * h, " = "), Y + 2 * h,
                     (zahl("%s%3.1lf%s", e.PhasenverschiebungAussen) + "h ").c_str());
            }
            ergebnis.unten = std::max(ergebnis.unten, Y + 4 * h);
            ++k;
        }
        ergebnis.bereiche = rechts;
        return ergebnis;
    };
    // Beside the picture where the body leaves the room; else under it, the legend
    // beside the values where both halves hold them, one under the other where not.
    const int unter = T + 350 + h;
    const int mitte = L + (Block.Rechts - L) / 2;
    Spalte s = spalte(L + 450, T, L + 450, T + 120, 0);
    if (std::max(s.legende, s.bereiche) <= Block.Rechts) {
        s = spalte(L + 450, T, L + 450, T + 120, zeichnen);
    } else if (s = spalte(L, unter, mitte, unter, 0);
               s.legende <= mitte && s.bereiche <= Block.Rechts) {
        s = spalte(L, unter, mitte, unter, zeichnen);
    } else {
        s = spalte(L, unter, L, unter + 120, zeichnen);
    }
    if (s.unten - h > Block.Unten) {
        Block.Unten = Block.InnenUnten = s.unten;
        Block.Hoehe = Block.InnenHoehe = Block.Unten - Block.Oben;
    }
    dc.SelectObject(altPinsel);
    dc.SetBkMode(altModus);
    dc.SelectObject(alt);
}
