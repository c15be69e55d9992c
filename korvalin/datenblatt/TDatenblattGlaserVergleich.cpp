// The Glaser comparison sheet: two vapour-pressure diagrams side by side,
// each with its boundary conditions and amounts, under one legend.
#include "hilfsmittel/Formatter.h"
#include "hilfsmittel/PatternedLine.h"
#include "hilfsmittel/Rounding.h"
#include "hilfsmittel/layout/BtGrafikGroessen.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "hilfsmittel/layout/UnterlegungsGroessen.h"
#include "korvalin/datenblatt/TDatenblattBasis.h"
#include "platform/gdi/DC.h"
#include "stammwerk/modell/KlimaPruefung.h"
#include "stammwerk/modell/TRBauteil.h"
#include "tauplot/diagramm/TBauteilGlaser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
// Draws a Glaser comparison. GlaserVergleich hands GlaserVergleichZeichnen to SkaliertZeichnen,
// which supplies a height H. GlaserVergleichSeiten then draws one page box at half the block's
// width and a second one out to the block's right edge, and the legend goes below the lower of the
// two. Each GlaserVergleichSeite draws a heading band, a box of boundary conditions and amounts
// under its frame, and, through GlaserDiagrammZeichnen, a pressure diagram over the s_d of the
// layers before the first moving air layer. SdAchsenTeilung and AchsenStricheX divide and label
// the s_d axis. kHellgrau fills the heading band.
constexpr TColor kHellgrau{225, 225, 225};

// The pressure axis stops far beyond the saturation pressure of any climate
// (about 100 kPa at 100 °C): a damaged pressure must not give it millions of
// ticks.
constexpr int kHoechsterDruck = 200000; // Pa

// "Nicht stehende Luftschicht": this layer and all behind it take no part.
bool bewegteLuft(const TSchicht& s) {
    return s.Schluessel.Katalog == 0 && s.Schluessel.Gruppe == 9 && s.Schluessel.Position == 3;
}
} // namespace

// Scales v by tens until it lies near 10–100, picks a step of 1 to 4 in those units, and scales
// the step back. Example: v = 3.7 becomes 37 with e = 1, so k = 2, anzahl = 18 and schritt = 0.2.
// For v = 1250: 12.5 with e = 2, so anzahl = 12 and schritt = 100. The steps never pass v.
void TDatenblattBasis::SdAchsenTeilung(double v, int& anzahl, double& schritt) {
    anzahl = 0;
    schritt = 0;
    // The negated test also rejects NaN. Without the finiteness test an infinite v would never
    // drop below 100 and the loop would not end. Both cases leave no axis.
    if (!(v > 0) || !std::isfinite(v)) return;
    int e = 0;
    const bool gross = v > 10;
    if (gross)
        while (v >= 100) {
            v *= 0.1;
            ++e;
        }
    else
        while (v <= 10) {
            v *= 10;
            ++e;
        }
    const int k = v <= 25 ? 1 : v <= 50 ? 2 : v <= 75 ? 3 : 4;
    anzahl = int(v) / k;
    schritt = gross ? k * std::pow(10.0, e) : k / std::pow(10.0, e);
}

// Places anzahl+1 ticks 5 pixels below the diagram and writes their x positions into xs, which
// must hold anzahl+1 values. Only every m-th tick is numbered, and the last never is. Example:
// schritt 0.2 gives m = 3, so the labels read 0.00, 0.60, 1.20 and so on.
void TDatenblattBasis::AchsenStricheX(TDC& dc, int anzahl, double schritt, double faktor, TRect d,
                                      const int& x0, int* xs) {
    for (int j = 0; j < anzahl; ++j) xs[j] = 0;
    const int m = schritt < 1 ? 3 : schritt <= 1000 ? 2 : schritt <= 1000000 ? 3 : 4;
    for (int j = 0; j <= anzahl; ++j) {
        xs[j] = int(x0 + j * schritt * faktor);
        dc.MoveTo(xs[j], d.bottom);
        dc.LineTo(xs[j], d.bottom + 5);
        if (j == anzahl || j % m != 0) continue;
        char text[64];
        if (schritt < 1)
            std::snprintf(text, sizeof text, "%4.2lf", j * schritt);
        else
            // Truncated as a whole number, without a cast a damaged s_d could overflow.
            std::snprintf(text, sizeof text, "%4.0lf", std::trunc(j * schritt));
        dc.TextOut(xs[j] - dc.GetTextExtent(text).cx / 2, d.bottom + 10, text);
    }
    // The inner call writes " s" with index "d" and returns where the text ends; the outer call
    // continues there with " in m ".
    GlaserMaler().IndexMitReturn(
        dc, GlaserMaler().IndexMitReturn(dc, d.right + 10, d.bottom + 5, " s", "d", 1, 1),
        d.bottom + 5, " in m ", "", 1, 1);
}

void TDatenblattBasis::GlaserDiagrammZeichnen(TDC& dc, int schichten, TRBauteil* /*bauteil*/,
                                              TEinfachBauteil* eb, TRect d, TPen duenn) {
    // Every return restores the font selected on entry.
    if (!eb) return;
    const TFont altFont = dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
    schichten = std::min(schichten, eb->AnzahlSchichten());
    int n = 0;
    while (n < schichten && !bewegteLuft(eb->Schichten[size_t(n)])) ++n;
    if (n == 0) {
        dc.SelectObject(altFont);
        return;
    }
    // X and Y are 1 % of the diagram's width and height, the units for tick lengths and label
    // gaps.
    const double w = d.Width(), h = d.Height();
    const double X = 0.01 * w, Y = 0.01 * h;
    // Index i holds the values at layer i's inner boundary, and index n holds the outer surface's.
    // pmax takes both values of each layer so that the axis covers them all.
    std::vector<double> sd(size_t(n) + 1, 0.0), ps(size_t(n) + 1), p(size_t(n) + 1);
    double pmax = 0, sdSumme = 0;
    for (int i = 0; i < n; ++i) {
        const TSchicht& s = eb->Schichten[size_t(i)];
        sd[size_t(i)] = s.sdWert;
        sdSumme += s.sdWert;
        ps[size_t(i)] = s.Saettigungsdampfdruck[0];
        p[size_t(i)] = s.Dampfdruck[0];
        pmax = std::max({pmax, s.Saettigungsdampfdruck[0], s.Saettigungsdampfdruck[1]});
    }
    ps[size_t(n)] = eb->Aussenoberflaeche.Saettigungsdampfdruck[0];
    p[size_t(n)] = eb->Aussenoberflaeche.Dampfdruck[0];
    pmax = std::max({pmax, eb->Aussenoberflaeche.Saettigungsdampfdruck[0],
                     eb->Aussenoberflaeche.Saettigungsdampfdruck[1]});
    dc.SelectObject(Texte().Font(Textstil::Tabelle));
    const int cy = dc.GetTextExtent(" String ").cy;

    // Layer list.
    for (int i = 0; i < n; ++i) {
        const TSchicht& s = eb->Schichten[size_t(i)];
        // The first two lines below the diagram stay free for the s_d axis labels.
        const int y = d.bottom + 5 + (i + 2) * cy;
        char text[64];
        std::snprintf(text, sizeof text, "%s%4.3lf%s", " ", s.sdWert, " ");
        SchichtZeile(dc, d.left, d.right, d.right + d.Width() / 3, y,
                     std::to_string(i + 1) + "     " + s.Name, std::string(text) + " m ");
    }
    const int altModus = dc.SetBkMode(TRANSPARENT);

    // Pressure axis.
    const int pTop = pmax >= 2500 ? TruncatedWithin(pmax, 2500, kHoechsterDruck, 2500) : 2500;
    // A large step is always five small ones, so every fifth tick is long. Example: pTop 3200
    // gives steps of 500 and 100, oben = (6+1)·500 = 3500 and N = 35. pTop 60000 gives oben =
    // 65000 and N = 65.
    const int gross = pTop >= 50000 ? 5000 : pTop >= 10000 ? 2500 : 500;
    const int klein = pTop >= 50000 ? 1000 : pTop >= 10000 ? 500 : 100;
    const int oben = (pTop / gross + 1) * gross;
    const int N = oben / klein;
    const TPen altPen = dc.SelectObject(duenn);
    std::vector<int> yStrich(size_t(N) + 1, d.bottom);
    for (int k = 1; k <= N; ++k) {
        yStrich[size_t(k)] = d.bottom - ((d.bottom - d.top) * k) / N;
        const int laenge = int((k % 5 == 0 ? 4 : 2) * X);
        dc.MoveTo(d.left - laenge, yStrich[size_t(k)]);
        dc.LineTo(d.left, yStrich[size_t(k)]);
    }
    const int cx5 = dc.GetTextExtent("00000").cx;
    // Every large step is numbered where the numbers have room; a diagram shrunk to a
    // short page numbers every second, third... so that they stay apart.
    const int stufe = N > 0 ? (d.bottom - d.top) * 5 / N : cy;
    int jede = 1;
    while (stufe > 0 && jede * stufe < cy && jede < N) ++jede;
    // Labels stop at pTop's last whole large step, so the top of the axis at oben stays
    // unlabelled.
    for (int j = jede; j <= pTop / gross && 5 * j <= N; j += jede) {
        const int yk = yStrich[size_t(5 * j)];
        TRect box(int(d.left - 1.5 * cx5 - 6 * X), int(yk - cy / 2 - Y), int(d.left - 6 * X),
                  int(yk + cy / 2 + Y));
        dc.DrawText(std::to_string(j * gross), box, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    }
    {
        // Over the top number's half line, clear of the frame.
        TRect box(d.left - cx5 - 25, d.top - cy - cy / 2 - 2, int(d.left - X), d.top - cy / 2 - 2);
        dc.DrawText("[Pa]", box, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    dc.MoveTo(d.left, d.top);
    dc.LineTo(d.left, d.bottom);

    // s_d axis; a build-up without s_d has none, and its layers stand at the left edge.
    int anzahl = 0;
    double schritt = 0;
    SdAchsenTeilung(sdSumme, anzahl, schritt);
    // faktor is pixels per metre of s_d. A zero sum gives 0, which puts every boundary at d.left.
    const double faktor = sdSumme > 0 ? w / sdSumme : 0;
    if (anzahl > 0) {
        std::vector<int> xs(size_t(anzahl) + 1);
        AchsenStricheX(dc, anzahl, schritt, faktor, d, d.left, xs.data());
    }

    // Layer boundaries and numbers.
    dc.SelectObject(Texte().Font(Textstil::Tabelle));
    // x[i] is layer i's left boundary. lage keeps a position within one width of the diagram and
    // replaces NaN by the previous boundary.
    std::vector<int> x(size_t(n) + 1, d.left);
    // A damaged s_d value or pressure puts its point at most the diagram's
    // width or height off the diagram.
    const auto lage = [&](double v, int nan) {
        return TruncatedWithin(v, int(d.left - w), int(d.right + w), nan);
    };
    for (int i = 1; i < n; ++i) {
        x[size_t(i)] = lage(sd[size_t(i - 1)] * faktor + x[size_t(i - 1)], x[size_t(i - 1)]);
        dc.MoveTo(x[size_t(i)], d.top);
        dc.LineTo(x[size_t(i)], d.bottom);
    }
    // The last boundary is the frame, whatever the rounding of the sum gives.
    x[size_t(n)] = d.right;
    double vorher = 0;
    int breiteVorher = 0;
    const int ziffer = dc.GetTextExtent("0").cx;
    // Numbers are centred over their layer and pushed right past the previous number's one- or
    // two-digit width. Example: a number wanted at 100 after one at 98 of width 8 is drawn at 106.
    for (int i = 1; i <= n; ++i) {
        double c = x[size_t(i - 1)] + 0.5 * sd[size_t(i - 1)] * faktor;
        if (vorher + breiteVorher > c) c = vorher + breiteVorher;
        dc.TextOut(lage(c, x[size_t(i - 1)]), int(d.top - (cy + Y)), std::to_string(i));
        vorher = c;
        breiteVorher = (i < 10 ? 1 : 2) * ziffer;
    }

    // Curves: partial pressure b, then saturation pressure a.
    const double skala = h / oben;
    const auto y = [&](double druck, double versatz = 0) {
        return TruncatedWithin(d.top + (oben - druck) * skala + versatz, int(d.top - h),
                               int(d.bottom + h), d.bottom);
    };
    const auto kurve = [&](const std::vector<double>& werte, const TPen& stift, TColor farbe,
                           const char* buchstabe) {
        dc.SelectObject(stift);
        dc.MoveTo(x[0], y(werte[0]));
        dc.SetTextColor(farbe);
        // The letter stands above the curve's start, clear of it at every size, and right
        // of the first layer's boundary where that layer is too thin to hold it.
        const TSize g = dc.GetTextExtent(buchstabe);
        // Moves the letter past x[1] when the first layer is narrower than 5 pixels plus the
        // letter plus 3.
        const int links = n >= 1 && x[1] < x[0] + 5 + g.cx + 3 ? x[1] + 3 : x[0] + 5;
        dc.TextOut(links, y(werte[0], -(g.cy + 2)), buchstabe);
        dc.SetTextColor(TColor::Black);
        dc.MoveTo(x[0], y(werte[0]));
        for (int i = 1; i <= n; ++i) DrawLineToXY(dc, x[size_t(i)], y(werte[size_t(i)]), 10);
    };
    // b is drawn first, so a is drawn over it where the curves meet.
    kurve(p, *Grafik().pDampfPen, Grafik().DampfdruckFarbe, " b ");
    kurve(ps, *Grafik().pSattdampfPen, Grafik().SattdampfFarbe, " a ");
    dc.SetBkMode(altModus);
    dc.SelectObject(altPen);
    dc.SelectObject(altFont);
}

// Draws one page box in r and the box of boundary conditions hanging below it, and returns that
// box's bottom. S, 80 % of Bildschirmhoehe, sets the band height and the box's minimum height.
int TDatenblattBasis::GlaserVergleichSeite(TDC& dc, TRBauteil* bauteil, TEinfachBauteil* eb,
                                           const TRect& r) {
    const int S = int(0.8 * Bildschirmhoehe);
    const TPen duenn(TColor::Black, 1);
    const TPen altPen = dc.SelectObject(duenn);
    const int y1 = int(r.top + 0.05 * S);
    dc.MoveTo(r.left, r.top);
    dc.LineTo(r.right, r.top);
    dc.MoveTo(r.left, y1);
    dc.LineTo(r.right, y1);
    // The band's top, its bottom and the box's right edge are ruled now; the full frames follow
    // after the diagram.
    dc.MoveTo(r.right, r.top);
    dc.LineTo(r.right, y1);
    const double w = r.Width(), h = r.Height();
    const TFont altFont = dc.SelectObject(Texte().Font(Textstil::Tabelle));
    int cy = dc.GetTextExtent(" String ").cy;
    // Under the diagram: its axis and the layer list, one line each.
    const int liste = 10 + ((eb ? eb->AnzahlSchichten() : 0) + 2) * cy;
    // "innen" and "außen" stand three lines over the diagram, under the heading band.
    const TRect D(int(r.left + 0.2 * w), std::max(int(r.top + 0.2 * h), y1 + 4 * cy),
                  int(r.right - 0.2 * w), r.bottom - std::max(int(0.2 * h), liste));
    dc.Rectangle(D);
    dc.SetTextColor(TColor::Black);
    dc.TextOut(D.left - 40, D.top - 3 * cy, " innen ");
    dc.TextOut(D.right, D.top - 3 * cy, " außen ");

    dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
    TRect kopf(r.left, r.top, r.right, y1);
    dc.FillRect(kopf, TBrush(kHellgrau));
    dc.DrawText(" " + (bauteil ? bauteil->Name : std::string()), kopf,
                DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    // The area's title appears only for components with more than one area share.
    const bool mehrere = bauteil && bauteil->Flaechenanteile.GetItemsInContainer() > 1;
    dc.DrawText(mehrere && eb ? " " + eb->Bereichstitel() + "  " : std::string(" "), kopf,
                DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);

    // Boundary conditions and amounts: the box grows with its fonts, and
    // each column starts where the widest text of the one before it ends.
    const TKlima k = bauteil ? bauteil->Klima : TKlima();
    char text[128];
    const auto tPhi = [&](double t, double phi) {
        std::snprintf(text, sizeof text, "%s%1.0lf%s%1.0lf%s", " T / Phi: ", t, "°C / ", phi * 100,
                      "% ");
        return std::string(text);
    };
    const auto stunden = [&](double h) {
        std::snprintf(text, sizeof text, DauerFormat(h).c_str(), h);
        return " " + std::string(text) + " Stunden ";
    };
    const std::string winter[3] = {tPhi(k.ThetaE, k.PhiE), tPhi(k.ThetaI, k.PhiI),
                                   stunden(k.Tauperiode)};
    const std::string sommer[3] = {tPhi(k.ThetaE_V, k.PhiE_V), tPhi(k.ThetaI_V, k.PhiI_V),
                                   stunden(k.Verdunstungsperiode)};
    dc.SelectObject(Texte().Font(Textstil::Fussnote));
    const TSize rb = dc.GetTextExtent(" Randbedingungen ");
    const int cxR = rb.cx;
    cy = rb.cy;
    // A column is as wide as its heading plus 30 or its widest text plus 10, whichever is more.
    const auto breite = [&](const std::string(&texte)[3], const char* kopf) {
        int b = dc.GetTextExtent(kopf).cx + 30;
        for (const std::string& t : texte) b = std::max(b, dc.GetTextExtent(t).cx + 10);
        return b;
    };
    const int breiteWinter = breite(winter, " Winter ");
    const int breiteSommer = breite(sommer, " Sommer ");
    dc.SelectObject(Texte().Font(Textstil::Formel));
    const int cyFormel = dc.GetTextExtent("Tg").cy;
    // At least 20 % of S, else enough for five footnote lines and two formula lines with their
    // margins.
    const int hoehe = std::max(int(0.2 * S), 5 + 5 * cy + 5 + 2 * cyFormel + 5);
    const TRect T(r.left, r.bottom, r.right, r.bottom + hoehe);
    dc.FillRect(T, TBrush(Unterlegung().Unterlegungsfarbe[2]));
    dc.SelectObject(Texte().Font(Textstil::Fussnote));
    const int x0 = T.left + 10;
    int x1 = x0 + cxR + 30;
    int x2 = std::max(x0 + 2 * cxR + 40, x1 + breiteWinter);
    // Where the three columns do not fit the box, each gets its share.
    const int frei = T.right - 5 - x0, noetig = x2 - x0 + breiteSommer;
    if (noetig > frei) {
        x1 = x0 + int(int64_t(x1 - x0) * frei / noetig);
        x2 = x0 + int(int64_t(x2 - x0) * frei / noetig);
    }
    // A text runs at most to the next column, the last to the box's edge.
    const auto zeile = [&](int x, int rechts, int y, const std::string& text) {
        TRect box(x, y, rechts, y + cy);
        const TFont vorher = SchriftFuerBreite(dc, text, rechts - x);
        dc.DrawText(text, box, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        dc.SelectObject(vorher);
    };
    int y = T.top + 5;
    zeile(x0, T.right, y, " Randbedingungen ");
    y += cy;
    zeile(x1 + 30, x2, y, " Winter ");
    zeile(x2 + 20, T.right, y, " Sommer ");
    const auto klima = [&](const char* name, const std::string& w, const std::string& s) {
        y += cy;
        zeile(x0, x1, y, name);
        zeile(x1, x2, y, w);
        zeile(x2, T.right, y, s);
    };
    klima(" Außenklima ", winter[0], sommer[0]);
    klima(" Innenklima ", winter[1], sommer[1]);
    y += cy;
    zeile(x0, x1, y, " Dauer ");
    zeile(x1 + 10, x2, y, winter[2]);
    zeile(x2 + 10, T.right, y, sommer[2]);

    const int y6 = y + cy + 5, y7 = y6 + cyFormel;
    // The amounts stand right of their formula's name.
    const int nachT = GlaserMaler().IndexMitReturn(dc, x0, y6, " Tauwassermenge W", "T", 1, 1);
    dc.SelectObject(Texte().Font(Textstil::Formel));
    const std::string wT =
        QTX_format("%s%5.3lf%s", " ", eb ? eb->Diffusion.Tauwassermenge : 0.0, " kg/m² ");
    int cyWert = dc.GetTextExtent(wT).cy;
    const int rechtsT = std::max(T.right - 140, nachT + dc.GetTextExtent(wT).cx);
    TRect boxT(std::max(x0 + 50, nachT), y6, std::min(rechtsT, T.right - 10), y6 + cyWert);
    TFont vorher = SchriftFuerBreite(dc, wT, boxT.Width());
    dc.DrawText(wT, boxT, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    dc.SelectObject(vorher);
    const int nachV = GlaserMaler().IndexMitReturn(dc, x0, y7, " Verdunstungsmenge W", "V", 1, 1);
    const std::string wV =
        QTX_format("%s%5.3lf%s", " ", eb ? eb->Diffusion.Verdunstungsmenge : 0.0, " kg/m²     ");
    cyWert = dc.GetTextExtent(wV).cy;
    TRect boxV(std::max(x0 + 50, nachV), y7, T.right - 10, y7 + cyWert);
    vorher = SchriftFuerBreite(dc, wV, boxV.Width());
    dc.DrawText(wV, boxV, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    dc.SelectObject(vorher);
    dc.SelectObject(altFont);

    GlaserDiagrammZeichnen(dc, eb ? eb->AnzahlSchichten() : 0, bauteil, eb, D, duenn);

    // Closes the frames of r and T; T's top is r's bottom.
    dc.SelectObject(duenn);
    dc.MoveTo(r.left, r.top);
    dc.LineTo(r.left, r.bottom);
    dc.LineTo(r.right, r.bottom);
    dc.LineTo(r.right, r.top);
    dc.LineTo(r.left, r.top);
    dc.MoveTo(T.left, T.top);
    dc.LineTo(T.left, T.bottom);
    dc.LineTo(T.right, T.bottom);
    dc.LineTo(T.right, T.top);
    // cy here is the footnote font's height, reassigned above.
    Block.Unten = Block.InnenUnten = T.bottom + 4 * cy;
    Block.Hoehe = Block.InnenHoehe = Block.Unten - Block.Oben;
    dc.SelectObject(altPen);
    return T.bottom;
}

// Moves r by reference to the right half, so the caller sees the second box. Returns the lower of
// the two box bottoms.
int TDatenblattBasis::GlaserVergleichSeiten(TDC& dc, TRect& r, TRBauteil* a, TEinfachBauteil* ebA,
                                            TRBauteil* b, TEinfachBauteil* ebB) {
    const int links = GlaserVergleichSeite(dc, a, ebA, r);
    r.left = r.right;
    r.right = Block.Rechts;
    return std::max(links, GlaserVergleichSeite(dc, b, ebB, r));
}

void TDatenblattBasis::GlaserVergleich(TDC& dc, TRBauteil* a, TEinfachBauteil* ebA, TRBauteil* b,
                                       TEinfachBauteil* ebB) {
    SkaliertZeichnen([&](int H) { GlaserVergleichZeichnen(dc, a, ebA, b, ebB, H); });
}

void TDatenblattBasis::GlaserVergleichZeichnen(TDC& dc, TRBauteil* a, TEinfachBauteil* ebA,
                                               TRBauteil* b, TEinfachBauteil* ebB, int H) {
    const TFont altFont = dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
    const int altModus = dc.SetBkMode(TRANSPARENT);
    // Both boxes get the height needed by the larger layer count, so their diagrams line up.
    const int maxSchichten =
        std::max(ebA ? ebA->AnzahlSchichten() : 0, ebB ? ebB->AnzahlSchichten() : 0);
    const int W = Block.Rechts - Block.Links;
    const int cy = dc.GetTextExtent("Tg").cy;
    const int oben = int(Block.Oben + 0.02 * H);
    TRect r(Block.Links, oben, int(Block.Links + 0.5 * W), int(oben + 0.5 * H + maxSchichten * cy));
    // The legend follows the boxes of the boundary conditions, as high as
    // their fonts made them.
    const int yB = GlaserVergleichSeiten(dc, r, a, ebA, b, ebB) - 2;

    dc.SelectObject(Texte().Font(Textstil::Tabelle));
    const int cyL = dc.GetTextExtent(" Wasserdampfpartialdruck ").cy;
    const TPen altPen = dc.SelectObject(*Grafik().pSattdampfPen);
    // The sample lines run through the middle of their text lines: a on the first line after yB, b
    // on the second.
    int y = int(yB + 1.5 * cyL);
    dc.MoveTo(Block.Links, y);
    DrawLineToXY(dc, Block.Links + 60, y, 10);
    dc.SetTextColor(Grafik().SattdampfFarbe);
    dc.TextOut(Block.Links + 70, yB + cyL, " a - Wasserdampfsättigungsdruck ");
    dc.SelectObject(*Grafik().pDampfPen);
    y = int(yB + 2.5 * cyL);
    dc.MoveTo(Block.Links, y);
    DrawLineToXY(dc, Block.Links + 60, y, 10);
    dc.SetTextColor(Grafik().DampfdruckFarbe);
    dc.TextOut(Block.Links + 70, yB + 2 * cyL, " b - Wasserdampfpartialdruck ");
    // Keeps the larger of the bottom set by GlaserVergleichSeite and the legend's bottom.
    Block.Unten = Block.InnenUnten = std::max(Block.Unten, yB + 3 * cyL + 5);
    Block.Hoehe = Block.InnenHoehe = Block.Unten - Block.Oben;
    dc.SetTextColor(TColor::Black);
    dc.SelectObject(altPen);
    dc.SetBkMode(altModus);
    dc.SelectObject(altFont);
}
