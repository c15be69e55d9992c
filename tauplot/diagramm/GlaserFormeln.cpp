// The case line and the typeset formulas under the Glaser diagram: the
// current densities and masses of the condensation period (Winter) and of
// the evaporation period (Sommer), symbolic and with the stored numbers.
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "platform/gdi/DC.h"
#include "stammwerk/modell/KlimaPruefung.h"
#include "stammwerk/modell/TRBauteil.h"
#include "tauplot/diagramm/DiagrammHilfen.h"
#include "tauplot/diagramm/DiagrammZahl.h"
#include "tauplot/diagramm/FormelStellen.h"
#include "tauplot/diagramm/TBauteilGlaser.h"

#include <algorithm>

namespace {

using DiagrammHilfen::Texthoehe;

// Boundary i of the area: the inner face of layer i, or the outer surface after the last.
const TSchicht& grenze(const TEinfachBauteil& e, int i) {
    // Negative indexes and indexes past the last layer both give the outer surface.
    if (i >= 0 && i < e.AnzahlSchichten()) return e.Schichten[size_t(i)];
    return e.Aussenoberflaeche;
}

using FormelStellen::Angleichen;
using Zahl = FormelStellen::Zahl;
using Zeile = FormelStellen::Zeile;

// The sheet's formats, widened by at most this many decimals where a line needs them.
constexpr int kMehrStellen = 4;

// Pressures start at whole pascals and may gain up to 4 decimals.
Zahl druck(double p) {
    return Zahl(p, 0, kMehrStellen); // Pa
}

// A duration the calculation split off: as many decimals as its line needs.
Zahl dauer(double t) {
    return Zahl(t, 0, kMehrStellen); // h
}

// A period of the climate: at least the decimals it was given with, so that
// 1,5 h stands in the formula as it stands in the climate and not as 2.
Zahl periode(double t) {
    const int n = DauerStellen(t);
    return Zahl(t, n, n + kMehrStellen); // h
}

// A resistance 1/Δ in 10^6 m² h Pa/kg.
Zahl widerstand(double z) {
    // Resistances start at 2 decimals, up to 6.
    return Zahl(z, 2, 2 + kMehrStellen);
}

// A current density in kg/(m² h) as its thousandfold, printed before "*10^-3".
Zahl strom(double g) {
    // A density of 0.0012 kg/(m² h) enters as 1.2, matching the digits printed before "*10^-3".
    return Zahl(g * 1000, 3, 3 + kMehrStellen);
}

// A mass in kg/m², the proof's result: printed as it is.
Zahl masse(double w) {
    // The cap equals the start, so a mass is never widened. It is always the other numbers of its
    // line that adapt to it.
    return Zahl(w, 3, 3);
}

// The fraction (oben - unten) / (z*10^6) of a current density, divided as a reader
// divides it, in the unit of its print (10^-3).
Zeile bruchZeile(Zahl& oben, Zahl& unten, Zahl& z, const Zahl& i) {
    return {{&oben, &unten, &z},
            [o = &oben, u = &unten, n = &z] {
                // Pa divided by z·10⁶ gives kg/(m² h), and ×10³ turns that into the density's
                // print unit. Example: (1200 − 800) / (2.00 × 10⁶) × 10³ = 0.2, compared with the
                // density printed as 0.200.
                return (o->Wert() - u->Wert()) / (n->Wert() * 1e6) * 1e3;
            },
            &i};
}

double quotient(double a, double b) {
    // A zero divisor yields 0 rather than infinity or NaN, so Zahl always gets a finite value.
    return b != 0 ? a / b : 0;
}

} // namespace

// Only the codes 1 to 7 have a text. Any other code gives the empty string.
const char* TBauteilGlaser::FallText(int glaserCase) {
    switch (glaserCase) {
    case 1:
        return " Formelausgabe nicht möglich, da Tauwasser in Verdunstungsperiode anfällt ";
    case 2:
        return " Kein Tauwasserausfall ";
    case 3:
        return " Tauwasserausfall in einem Taupunkt ";
    case 4:
        return " Tauwasserausfall in zwei Taupunkten ";
    case 5:
        return " Tauwasserausfall in einem Bereich ";
    case 6:
        return " Formelausgabe nicht möglich, da mehr als zwei Taupunkte auftreten ";
    case 7:
        return " Formelausgabe nicht möglich, da Tauwasser in einem Taupunkt und zusätzlich in "
               "einem Bereich auftritt";
    default:
        return "";
    }
}

namespace {

// The base is drawn in the base font and the index in the index font. With `lowered` 1, the index
// top sits three quarters of its height above the base's bottom. Otherwise it is raised by a
// quarter of its height. The width is measured even when nothing is drawn, and the result adds a
// gap of 5.
int indexSchreiben(TDC& dc, const TFont& basisFont, const TFont& indexFont, int x, int y,
                   std::string_view base, std::string_view index, int lowered, int draw) {
    dc.SelectObject(basisFont);
    const TSize b = dc.GetTextExtent(base);
    if (draw) dc.TextOut(x, y, base);
    dc.SelectObject(indexFont);
    const TSize i = index.empty() ? TSize() : dc.GetTextExtent(index);
    if (draw && !index.empty()) {
        const int dy = lowered == 1 ? int(b.cy - 0.75 * i.cy) : -int(0.25 * i.cy);
        dc.TextOut(x + b.cx, y + dy, index);
    }
    // The base font is selected again at the end, so following text does not come out in the index
    // size.
    dc.SelectObject(basisFont);
    return x + b.cx + i.cx + 5;
}

} // namespace

int TBauteilGlaser::IndexMitReturn(TDC& dc, int x, int y, std::string_view base,
                                   std::string_view index, int lowered, int draw) {
    return indexSchreiben(dc, textFont(int(Textstil::Formel)), textFont(int(Textstil::FormelIndex)),
                          x, y, base, index, lowered, draw);
}

int TBauteilGlaser::SymIndexMitReturn(TDC& dc, int x, int y, std::string_view base,
                                      std::string_view index, int lowered, int draw) {
    const int ende =
        indexSchreiben(dc, textFont(int(Textstil::FormelSymbol)),
                       textFont(int(Textstil::FormelIndex)), x, y, base, index, lowered, draw);
    // After a symbol, the plain formula font is selected, so text drawn next is not in the symbol
    // font.
    dc.SelectObject(textFont(int(Textstil::Formel)));
    return ende;
}

int TBauteilGlaser::term(TDC& dc, int x, int y, const Term& t, bool draw) {
    // While measuring, nothing is drawn but widths are still summed, so a measuring pass returns
    // the same x as a drawing pass.
    draw = draw && !messen_;
    for (const Teil& teil : t)
        x = teil.symbol ? SymIndexMitReturn(dc, x, y, teil.basis, teil.index, teil.tief, draw)
                        : IndexMitReturn(dc, x, y, teil.basis, teil.index, teil.tief, draw);
    return x;
}

TBauteilGlaser::Term TBauteilGlaser::zahlZaehler(const Zahl& oben, const Zahl& unten) {
    // Both numbers are printed with width 4, so minuend and subtrahend take aligned space.
    return {{oben.Text(4) + " - " + unten.Text(4)}};
}

TBauteilGlaser::Term TBauteilGlaser::zahlNenner(const Zahl& z) {
    // The exponent 6 is raised, not lowered, giving "z*10⁶" under the fraction bar.
    return {{z.Text(4) + "*10", "6", false, false}};
}

int TBauteilGlaser::bruch(TDC& dc, int x, int yBar, const Term& zaehler, const Term& nenner,
                          int extra, bool draw) {
    draw = draw && !messen_;
    dc.SelectObject(textFont(int(Textstil::Formel)));
    const int h = Texthoehe(dc);
    // Numerator and denominator are measured at the origin without drawing. The bar spans the
    // wider of the two plus `extra`, and each part is centred over or under it.
    const int bz = term(dc, 0, 0, zaehler, false);
    const int bn = term(dc, 0, 0, nenner, false);
    const int breite = std::max(bz, bn) + extra;
    // The returned end is the same whether or not anything is drawn, so callers can measure a
    // whole line first.
    if (!draw) return x + breite + 5;
    term(dc, x + (breite - bz) / 2, yBar - h - 1, zaehler, true);
    // The pen stays selected after the bar. FormelDiffusion's SaveDC/RestoreDC puts the earlier
    // objects back.
    dc.SelectObject(TPen(TColor::Black));
    dc.MoveTo(x, yBar);
    dc.LineTo(x + breite, yBar);
    term(dc, x + (breite - bn) / 2, yBar + 2, nenner, true);
    return x + breite + 5;
}

void TBauteilGlaser::stromZeile(TDC& dc, const TRect& r, int x0, int bar, const char* index,
                                const Term& zaehler, const Term& nenner, const Term& zahlen,
                                const Term& zahlNenner, int extra) {
    const int h = Texthoehe(dc);
    const Term name{{"i", index}, {" = "}};
    // One pass lays out the name, the symbolic fraction, "=" and the numeric fraction along the
    // same bar. A pass with draw false only measures.
    auto zeile = [&](int e, bool draw) {
        int x = term(dc, x0, bar - h / 2, name, draw);
        x = bruch(dc, x, bar, zaehler, nenner, e, draw);
        x = term(dc, x, bar - h / 2, {{" = "}}, draw);
        return bruch(dc, x, bar, zahlen, zahlNenner, e, draw);
    };
    // If the lengthened bars would carry the line past the right margin, the line is drawn with
    // plain bars instead.
    if (extra > 0 && zeile(extra, false) > r.right - 5) extra = 0;
    zeile(extra, true);
}

int TBauteilGlaser::FormelDiffusion(TDC& dc, TRect r, int period, int glaserCase) {
    // Only cases 3 to 5 have formulas. Other cases, or a missing area or component, draw nothing
    // and take no height.
    if (!bereich_ || !bauteil_ || glaserCase < 3 || glaserCase > 5) return 0;
    const int zustand = dc.SaveDC();
    // Transparent text keeps glyph backgrounds from covering the fraction bars.
    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(textFont(int(Textstil::Formel)));
    const int h = Texthoehe(dc);
    // The next line's y is 2 h below the last line's top; its index reaches
    // a little below the line.
    const int unten =
        (period == 1 ? formelWinter(dc, r, glaserCase) : formelSommer(dc, r, glaserCase)) - h / 2;
    dc.RestoreDC(zustand);
    return unten - r.top;
}

// With `messen_` set, both halves run through the full layout without drawing. The condensation
// period is measured in the left half and evaporation in the right, and the taller height wins.
int TBauteilGlaser::FormelnMessen(TDC& dc, const TRect& r, int glaserCase) {
    messen_ = true;
    const int mitte = r.left + r.Width() / 2;
    const int hoehe =
        std::max(FormelDiffusion(dc, TRect(r.left, r.top, mitte, r.bottom), 1, glaserCase),
                 FormelDiffusion(dc, TRect(mitte, r.top, r.right, r.bottom), 2, glaserCase));
    messen_ = false;
    return hoehe;
}

int TBauteilGlaser::formelWinter(TDC& dc, const TRect& r, int fall) {
    const TEinfachBauteil& e = *bereich_;
    const TTaupunkt& t = e.Taupunkt;
    const int h = Texthoehe(dc);
    const int x0 = r.left + 20;
    // Cases 4 and 5 have two saturation pressures. In case 3, psw2 just repeats psw1.
    const bool zwei = fall == 4 || fall == 5;
    Zahl pi = druck(grenze(e, 0).Dampfdruck[0]);
    Zahl pa = druck(e.Aussenoberflaeche.Dampfdruck[0]);
    Zahl psw1 = druck(grenze(e, t.Anfang[0]).Saettigungsdampfdruck[0]);
    // In case 4 the second pressure is taken at the second dew point's start, and in case 5 at the
    // end of the area.
    Zahl psw2 = druck(fall == 4   ? grenze(e, t.Anfang[1]).Saettigungsdampfdruck[0]
                      : fall == 5 ? grenze(e, t.Ende[0]).Saettigungsdampfdruck[0]
                                  : grenze(e, t.Anfang[0]).Saettigungsdampfdruck[0]);
    Zahl& pOben = zwei ? psw2 : psw1;
    Zahl zi = widerstand(t.Z_innen[0]);
    Zahl zz = widerstand(t.Z_zwischen);
    Zahl za = widerstand(fall == 4 ? t.Z_aussen[1] : t.Z_aussen[0]);
    Zahl ii = strom(t.g_ein_T[0]);
    Zahl ia = strom(fall == 4 ? t.g_aus_T[1] : t.g_aus_T[0]);
    // `iz` is the density between the two dew points and is used only in case 4.
    Zahl iz = strom(t.g_aus_T[0]);
    Zahl tT = periode(bauteil_->Klima.Tauperiode);
    // In case 4, w1 is the first dew point's mass. Otherwise it is the whole condensate mass.
    Zahl w1 = masse(fall == 4 ? t.W_T_Stelle[0] : e.Diffusion.Tauwassermenge);
    Zahl w2 = masse(t.W_T_Stelle[1]);

    // The masses first: they fix the decimals of the current densities that
    // the fractions must then give.
    auto differenz = [&tT](Zahl& innen, Zahl& aussen, const Zahl& w) {
        return Zeile{{&tT, &innen, &aussen},
                     [t = &tT, gi = &innen, ga = &aussen] {
                         // Hours × 10⁻³ kg/(m² h) × 10⁻³... more exactly, hours × density in its
                         // 10⁻³ print unit × 10⁻³ gives kg/m². Example: 1440 × (1.500 − 0.500) ×
                         // 10⁻³ = 1.440.
                         return t->Wert() * (gi->Wert() - ga->Wert()) * 1e-3;
                     },
                     &w};
    };
    // The answer is not used. Lines that cannot be made to agree are printed with the decimals
    // reached.
    if (fall == 4)
        Angleichen({differenz(ii, iz, w1), differenz(iz, ia, w2)});
    else
        Angleichen({differenz(ii, ia, w1)});
    // In a fraction line the density is the result and is not among the line's numbers, so these
    // lines cannot widen it again.
    std::vector<Zeile> brueche{bruchZeile(pi, psw1, zi, ii), bruchZeile(pOben, pa, za, ia)};
    if (fall == 4) brueche.push_back(bruchZeile(psw1, psw2, zz, iz));
    Angleichen(brueche);

    auto symNenner = [](const char* index) {
        return Term{{"1/", "", false, true}, {"D", index, true, true}};
    };
    // The first bar lies 2 h below the top, and each formula line moves the bar down 3 h.
    int bar = r.top + 2 * h;
    auto zeile = [&](const char* index, const char* oben, const char* unten, const Zahl& zOben,
                     const Zahl& zUnten, const char* nennerIndex, const Zahl& z) {
        stromZeile(dc, r, x0, bar, index, {{"p", oben}, {"- p", unten}}, symNenner(nennerIndex),
                   zahlZaehler(zOben, zUnten), zahlNenner(z), 0);
        bar += 3 * h;
    };
    zeile("i", "i", zwei ? "sw1" : "sw", pi, psw1, "i", zi);
    if (fall == 4) zeile("z", "sw1", "sw2", psw1, psw2, "z", zz);
    zeile("a", zwei ? "sw2" : "sw", "a", pOben, pa, "a", za);

    int y = bar - h / 2; // 3 h below the last bar
    auto masseZeile = [&](const char* index, const char* innen, const Zahl& gInnen,
                          const char* aussen, const Zahl& gAussen, const Zahl& w) {
        term(dc, x0, y,
             {{"W", index}, {" = "}, {"t", "T"}, {"* ( i", innen}, {"- i", aussen}, {")"}, {" ="}},
             true);
        y += 2 * h;
        // The numbers go 2 h below the symbolic formula, and zahlenZeile answers the y below its
        // last line, wrapped lines included.
        y = zahlenZeile(
            dc, r, x0, y,
            masseZahlen({tT.Text(3) + " * ( " + gInnen.Text(4), "- " + gAussen.Text(4) + " )"}, w));
    };
    if (fall == 4) {
        masseZeile("T1", "i", ii, "z", iz, w1);
        masseZeile("T2", "z", iz, "a", ia, w2);
    } else {
        masseZeile("T", "i", ii, "a", ia, w1);
    }
    return y;
}

int TBauteilGlaser::formelSommer(TDC& dc, const TRect& r, int fall) {
    const TEinfachBauteil& e = *bereich_;
    const TTaupunkt& t = e.Taupunkt;
    const int h = Texthoehe(dc);
    const int x0 = r.left + 20;
    // The middle resistance is clipped at zero and used only in case 5. Example: 1.5 × 4 − 1 − 2 =
    // 3, so Zi becomes 2.5 and Za becomes 3.5 below.
    const double zz = std::max(0.0, 1.5 * e.sd_Summe - t.Z_innen[0] - t.Z_aussen[0]);
    const double wertPsw1 = t.p_s_V[0];
    const double wertPsw2 = fall == 4 ? t.p_s_V[1] : wertPsw1;
    const double wertPi = grenze(e, 0).Dampfdruck[1];
    const double wertPa = e.Aussenoberflaeche.Dampfdruck[1];
    double wertZi = t.Z_innen[0];
    double wertZa = fall == 4 ? t.Z_aussen[1] : t.Z_aussen[0];
    Term nennerI{{"1/", "", false, true}, {"D", "i", true, true}};
    Term nennerA{{"1/", "", false, true}, {"D", "a", true, true}};
    // In case 5, half the middle resistance is added to each side, both in the symbolic
    // denominators and in the values.
    if (fall == 5) {
        nennerI.push_back({" + 0.5 *"});
        nennerI.push_back({" 1/", "", false, true});
        nennerI.push_back({"D", "z", true, true});
        nennerA = {{"0.5 * 1/", "", false, true},
                   {"D", "z", true, true},
                   {" + 1/"},
                   {"D", "a", true, true}};
        wertZi += 0.5 * zz;
        wertZa += 0.5 * zz;
    }
    // Only case 4 can have the extra evaporation. Its code comes from ZuerstTrocken.
    const int code = fall == 4 ? t.ZuerstTrocken : 0;
    Zahl pi = druck(wertPi), pa = druck(wertPa), psw1 = druck(wertPsw1), psw2 = druck(wertPsw2);
    Zahl& pswA = fall == 4 ? psw2 : psw1;
    Zahl zi = widerstand(wertZi), za = widerstand(wertZa);
    // The evaporation densities are computed here from pressures and resistances, not read from
    // stored results.
    Zahl ii = strom(quotient(wertPsw1 - wertPi, wertZi * 1e6));
    Zahl ia = strom(quotient(wertPsw2 - wertPa, wertZa * 1e6));
    // The second evaporation: the site still wet also dries towards the side
    // whose site is dry (code 1 inwards, code 2 outwards).
    const bool zus = code == 1 || code == 2;
    Zahl zzus = widerstand(code == 1 ? t.Z_innen[1] : t.Z_aussen[0]);
    Zahl izus = strom(code == 1   ? quotient(wertPsw2 - wertPi, t.Z_innen[1] * 1e6)
                      : code == 2 ? quotient(wertPsw1 - wertPa, t.Z_aussen[0] * 1e6)
                                  : 0);
    Zahl& pswZus = code == 1 ? psw2 : psw1;
    Zahl& pZus = code == 1 ? pi : pa;
    // In case 4, the inner density runs for the split-off inner duration. Otherwise it runs for
    // the whole evaporation period.
    Zahl ti = fall == 4 ? dauer(t.DauerInnen[0]) : periode(bauteil_->Klima.Verdunstungsperiode);
    Zahl ta = dauer(t.DauerAussen[1]);
    Zahl tzus = dauer(code == 1 ? t.DauerInnen[1] : t.DauerAussen[0]);
    Zahl wv = masse(e.Diffusion.Verdunstungsmenge);

    if (fall == 4) {
        std::vector<Zahl*> zahlen{&ti, &ii, &ta, &ia};
        // The extra product joins the line only when there is one, so absent numbers cannot be
        // chosen for widening.
        if (zus) zahlen.insert(zahlen.end(), {&tzus, &izus});
        Angleichen({Zeile{zahlen,
                          [&] {
                              double s = ti.Wert() * ii.Wert() + ta.Wert() * ia.Wert();
                              if (zus) s += tzus.Wert() * izus.Wert();
                              return s * 1e-3;
                          },
                          &wv}});
    } else {
        Angleichen({Zeile{
            {&ti, &ii, &ia}, [&] { return ti.Wert() * (ii.Wert() + ia.Wert()) * 1e-3; }, &wv}});
    }
    std::vector<Zeile> brueche{bruchZeile(psw1, pi, zi, ii), bruchZeile(pswA, pa, za, ia)};
    if (zus) brueche.push_back(bruchZeile(pswZus, pZus, zzus, izus));
    Angleichen(brueche);

    // Evaporation fractions ask for 20 units of extra bar length, which stromZeile drops when the
    // line would not fit.
    int bar = r.top + 2 * h;
    auto zeile = [&](const char* index, const char* ende, const Zahl& pSw, const Zahl& pEnde,
                     const Term& nenner, const Zahl& z) {
        stromZeile(dc, r, x0, bar, index, {{"p", "sw"}, {"- p", ende}}, nenner,
                   zahlZaehler(pSw, pEnde), zahlNenner(z), 20);
        bar += 3 * h;
    };
    zeile("i", "i", psw1, pi, nennerI, zi);
    zeile("a", "a", pswA, pa, nennerA, za);
    if (code == 1)
        zeile("zus", "i", pswZus, pZus, {{"1/", "", false, true}, {"D", "i", true, true}}, zzus);
    else if (code == 2)
        zeile("zus", "a", pswZus, pZus, {{"1/", "", false, true}, {"D", "a", true, true}}, zzus);

    int y = bar - h / 2;
    if (fall == 4) {
        Term symbol{{"W", "V"}, {" ="}, {"t", "i"}, {"* i", "i"}, {"+ t", "a"}, {"* i", "a"}};
        std::vector<std::string> summanden{" = (" + ti.Text(3) + " * " + ii.Text(4),
                                           "+ " + ta.Text(3) + " * " + ia.Text(4)};
        if (zus) {
            symbol.push_back({"+ t", "zus"});
            symbol.push_back({"* i", "zus"});
            summanden.push_back("+ " + tzus.Text(3) + " * " + izus.Text(4));
        }
        // The closing parenthesis goes on the last summand, whichever summand that is.
        summanden.back() += ")";
        term(dc, x0, y, symbol, true);
        y += 2 * h;
        return zahlenZeile(dc, r, x0, y, masseZahlen(summanden, wv));
    }
    term(dc, x0, y, {{"W", "V"}, {" ="}, {"t", "V"}, {"* ( i", "i"}, {"+ i", "a"}, {")"}}, true);
    y += 2 * h;
    return zahlenZeile(
        dc, r, x0, y,
        masseZahlen({" = " + ti.Text(3) + " * ( " + ii.Text(4), "+ " + ia.Text(4) + " )"}, wv));
}

// The last summand gets a raised "*10^-3", and the mass follows with its unit. The summands must
// not be empty, and both callers pass at least two.
TBauteilGlaser::Term TBauteilGlaser::masseZahlen(std::vector<std::string> summanden,
                                                 const Zahl& w) {
    Term t;
    for (std::string& s : summanden) t.push_back({std::move(s)});
    t.back().basis += " *10";
    t.back().index = "-3";
    t.back().tief = false;
    t.push_back({" = " + w.Text(4) + " kg/m²"});
    return t;
}

int TBauteilGlaser::zahlenZeile(TDC& dc, const TRect& r, int x0, int y, const Term& t) {
    dc.SelectObject(textFont(int(Textstil::Formel)));
    const int h = Texthoehe(dc);
    const int rechts = r.right - 5;
    const int breite = term(dc, 0, 0, t, false);
    // A line that fits is drawn whole, indented 40 from the symbols' edge, and the next line
    // starts 2 h lower.
    if (x0 + 40 + breite <= rechts) {
        term(dc, x0 + 40, y, t, true);
        return y + 2 * h;
    }
    // From the symbols' edge; where even that is too wide, a piece that would reach
    // past the edge starts a new line, indented, the result at the right.
    int x = x0;
    for (size_t k = 0; k < t.size(); ++k) {
        const int b = term(dc, 0, 0, {t[k]}, false);
        // The first piece on a line is always placed, even when it is too wide, so the loop cannot
        // stall.
        if (x > x0 && x + b > rechts) {
            y += 2 * h;
            // A wrapped middle piece starts indented at x0 + 40. The final result is right-aligned
            // at the margin, but never left of x0.
            x = k + 1 == t.size() ? std::max(x0, rechts - b) : x0 + 40;
        }
        x = term(dc, x, y, {t[k]}, true);
    }
    return y + 2 * h;
}
