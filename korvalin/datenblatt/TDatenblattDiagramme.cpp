// The chart block of the heat-protection proof: a pie of the transmission
// demand by component class and a bar chart of the weighted balance terms.
#include "hilfsmittel/Formatter.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "korvalin/datenblatt/TDatenblattBasis.h"
#include "platform/gdi/DC.h"
#include "stammwerk/modell/PJStruct.h"
#include "stammwerk/modell/TProjekt.h"

#include <algorithm>
#include <cmath>

namespace {
// Converts degrees to radians for sin and cos.
constexpr double kGrad = 2 * 3.1416 / 360; // as the charts have always drawn
// Slice end points are computed on this fixed radius. GDI's Pie uses them only as directions from
// the centre, so the box size does not matter.
constexpr int kRadius = 100;
constexpr int kBalkenbreite = 20;
constexpr int kBalkenabstand = 25;
// The fifth bar stands 75 units after the fourth instead of the usual spacing.
constexpr int kVorQH = 75;
constexpr int kTiefeX = 20, kTiefeY = 10;

// Colours by class index, in the same order as kLegende.
constexpr std::array<TColor, 6> kSegmentfarben{
    TColor(192, 220, 192), TColor(0, 255, 0), TColor(0, 255, 255),
    TColor(255, 0, 255),   TColor(255, 0, 0), TColor(255, 255, 128),
};
// Each legend text ends in a line break, so the share follows on a second line of the label box.
constexpr std::array<const char*, 6> kLegende{
    " Außenwände W  \n ",  " Fenster F  \n ",    " Dach D  \n ",
    " Grundfläche G  \n ", " Trennwand AB  \n ", " Decke DL  \n ",
};
// Bars are drawn from index 1, so entry 0 is never used for a bar.
constexpr std::array<TColor, 6> kBalkenfarben{
    TColor(0, 0, 0),       TColor(192, 220, 192), TColor(64, 128, 128),
    TColor(128, 255, 128), TColor(255, 255, 128), TColor(255, 0, 0),
};

// The pie's box and centre in the current block.
struct Kreis {
    int L, T, R, B, cx, cy;
};
// Example: with breite 300, the box starts 100 below the block's top and the centre lies 150 right
// of its left edge and 150 below the box top.
Kreis kreis(const TDatenblattBasis& b, int breite, int hoehe) {
    const int L = b.Block.Links, T = b.Block.Oben + 100;
    return {L, T, L + breite, T + hoehe, L + breite / 2, T + hoehe / 2};
}

std::array<const char*, 6> balkenNamen(const TProjekt* p) {
    // A null project takes the first wording for the last bar.
    const bool normal = !p || p->NormaleInnentemperatur != 0;
    return {
        "",
        " Transmissionswärmebedarf ",
        " Lüftungswärmebedarf ",
        " Interne Wärmegewinne ",
        " Solare Wärmegewinne ",
        normal ? " Jahresheizwärmebedarf " : " Jahrestransmiss.wärmebedarf ",
    };
}

// The bars of the balance chart from its axis at o: demands stand on it, gains hang
// under it. Each bar carries two turned lines, its name and its share: the bars
// stand far enough apart that a share does not run into the next name.
// The largest bar reaches half the chart's height from the axis.
std::array<TRect, 6> balkenLegen(TDC& dc, const TBtTextGroessen& texte, TPoint o, int hoehe,
                                 const double* werte, int anzahl) {
    double m = 0;
    for (int i = 0; i < anzahl; ++i) m = std::max(m, werte[i]);
    // A bar's length is v * f / s = v / m * hoehe / 2. Example: hoehe 300 and m 80 make the 80 bar
    // 150 long and a 40 bar 75 long.
    const double s = m / 100, f = hoehe / 200.0;
    const TFont alt = dc.SelectObject(texte.Font(Textstil::TabellenKopfVertikal));
    const int zeile = dc.GetTextExtent("0").cy;
    dc.SelectObject(alt);
    const int abstand = std::max(kBalkenabstand, 2 * zeile + kTiefeX / 2 + 4);
    std::array<TRect, 6> balken{};
    balken[0].left = o.x;
    const int n = std::min(anzahl, 5);
    for (int k = 1; k <= n; ++k) {
        TRect& b = balken[size_t(k)];
        b.left = balken[size_t(k - 1)].left + (k == 5 ? kVorQH : abstand);
        b.right = b.left + kBalkenbreite;
        // When no value is above 0, s is 0 and every bar collapses onto the axis.
        const double v = s > 0 ? werte[k - 1] : 0;
        // Bars 3 and 4 run down from the axis; the others run up.
        if (k == 3 || k == 4) {
            b.top = o.y;
            b.bottom = s > 0 ? int(o.y + int(v * f) / s) : o.y;
        } else {
            b.bottom = o.y;
            b.top = s > 0 ? int(o.y - v * f / s) : o.y;
        }
    }
    return balken;
}

// Where a bar's turned name starts: it runs up from here, under the bar.
int namensFuss(const TRect& b, const TSize& name) {
    // The turned text runs upward from this point. Example: a bar bottom of 400 and a name 120
    // wide give 400 + 120 + 12 = 532.
    return b.bottom + name.cx + name.cx / 10;
}

// The balance chart's axis: the pie's width and half its height under the top of the
// chart, beside the pie.
TPoint balkenAchse(const TDatenblattBasis& b, int breite, int hoehe) {
    // This is the point BilanzBalkendiagramm's origin reaches after DiagrammRahmenZeichnen moves
    // it down by half the height.
    return {b.Block.Links + breite + 2 * kBalkenabstand, b.Block.Oben + 100 + hoehe / 2};
}

// The block reaches down to the lowest bar name: at the largest sizes the names
// under the gains run below the pie.
int balkenUnten(TDC& dc, const TDatenblattBasis& b, int breite, int hoehe, const double* werte,
                int anzahl) {
    // Only measures on the DC; nothing is drawn.
    const auto balken =
        balkenLegen(dc, b.Texte(), balkenAchse(b, breite, hoehe), hoehe, werte, anzahl);
    const auto namen = balkenNamen(b.Projekt());
    const TFont alt = dc.SelectObject(b.Texte().Font(Textstil::TabellenKopfVertikal));
    int unten = 0;
    for (int k = 1; k <= std::min(anzahl, 5); ++k)
        unten = std::max(unten, namensFuss(balken[size_t(k)], dc.GetTextExtent(namen[size_t(k)])));
    dc.SelectObject(alt);
    return unten;
}

// The balance terms the bars show: the four weighted terms and the demand.
std::array<double, 5> bilanzWerte(const TProjekt& p) {
    PJStruct pj;
    p.SetPjGroessen(pj);
    // The first four bars take PJStruct entries 7 to 10, and the fifth has a fixed value of 100.
    return {pj[7], pj[8], pj[9], pj[10], 100.0};
}

// How far the bars reach right of the balance chart's axis: the fonts space them.
int balkenReichweite(TDC& dc, const TBtTextGroessen& texte, int hoehe, const double* werte,
                     int anzahl) {
    // With the origin at 0, the last bar's right edge is the reach.
    const auto balken = balkenLegen(dc, texte, {0, 0}, hoehe, werte, anzahl);
    return balken[size_t(std::min(anzahl, 5))].right;
}

// The balance chart's frame holds its bars.
int rahmenBreite(TDC& dc, const TBtTextGroessen& texte, int breite, int hoehe, const double* werte,
                 int anzahl) {
    return std::max(breite, balkenReichweite(dc, texte, hoehe, werte, anzahl));
}

// The pie is as wide as it is high, 300 units where the block has room for it and the
// balance chart beside it, narrower where the margins leave less: the charts cannot be
// split, so they fit themselves to the block.
int diagrammBreite(TDC& dc, const TDatenblattBasis& b, const double* werte, int anzahl) {
    // Example: with platz 700 and a frame 300 wide, 300 + 50 + 300 + 20 = 670 fits, so the pie
    // keeps 300. Otherwise it shrinks in steps of 5 down to no less than 100.
    const int platz = b.Koerper.Width() - 2 * b.Block.Einzug;
    int breite = 300;
    while (breite > 100 && breite + 2 * kBalkenabstand +
                                   rahmenBreite(dc, b.Texte(), breite, breite, werte, anzahl) +
                                   kTiefeX >
                               platz)
        breite -= 5;
    return breite;
}
} // namespace

// Draws the title 50 units above the box, the pie's top ellipse, and side lines plus a lower arc
// tiefe units down, then the slices and labels. It sets the block's bottom and draws the bar chart
// only in pass 1, with a project and when DateiFlag is not set.
void TDatenblattBasis::TransmissionsKreisdiagramm(TDC& dc, int breite, int hoehe, int tiefe,
                                                  const double* anteile, int anzahl, int pass) {
    Durchgang = pass;
    const Kreis k = kreis(*this, breite, hoehe);
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
    const std::string titel = " Transmissionswärmebedarf ";
    dc.TextOut(k.cx - dc.GetTextExtent(titel).cx / 2, k.T - 50, titel);

    const TRect box(k.L, k.T, k.R, k.B);
    dc.Ellipse(box);
    const int ym = (k.T + k.B) / 2;
    dc.MoveTo(k.L, ym);
    dc.LineTo(k.L, ym + tiefe);
    dc.MoveTo(k.R, ym);
    dc.LineTo(k.R, ym + tiefe);
    dc.Arc(TRect(k.L, k.T + tiefe, k.R, k.B + tiefe), {k.L, ym + tiefe}, {k.R, ym + tiefe});

    // Slices clockwise from twelve o'clock in class order.
    double winkel = 0;
    // The first slice starts at twelve o'clock, 100 units above the centre.
    TPoint q(k.cx, k.cy - kRadius);
    for (int i = 0; i < std::min(anzahl, 6); ++i) {
        const TBrush vorher = dc.SelectObject(TBrush(kSegmentfarben[size_t(i)]));
        // The angle accumulates. Example: a first share of 25 gives 90°, so p = (cx + 100, cy).
        winkel += 360 * anteile[i] / 100;
        const TPoint p(k.cx + int(kRadius * std::sin(winkel * kGrad)),
                       k.cy - int(kRadius * std::cos(winkel * kGrad)));
        if (anteile[i] > 0) {
            int px = p.x, qx = q.x;
            // Both radial points are nudged 2 units sideways, in directions chosen by whether each
            // lies in the lower half of the pie.
            if (p.y >= k.cy && q.y >= k.cy) {
                px -= 2;
                qx += 2;
            } else if (p.y >= k.cy) {
                px -= 2;
                qx -= 2;
            } else if (q.y >= k.cy) {
                px += 2;
                qx += 2;
            } else {
                px += 2;
                qx -= 2;
            }
            const bool voll = p.y < k.cy && q.y < k.cy && anteile[i] == 100;
            // GDI's Pie runs counterclockwise from its first radial point to its second, so
            // passing p before q fills the span swept clockwise from q to p. A single 100 % share,
            // with both points at the top, is drawn as the whole ellipse.
            if (voll)
                dc.Ellipse(box);
            else
                dc.Pie(box, {px, p.y}, {qx, q.y});
        }
        dc.SelectObject(vorher);
        q = p;
    }
    KreisdiagrammBeschriften(dc, breite, hoehe, anteile, anzahl, pass);
    dc.SelectObject(alt);

    // The block ends 100 units below the pie's lower rim.
    Block.Unten = Block.InnenUnten = k.B + tiefe + 100;
    Block.Hoehe = Block.InnenHoehe = Block.Unten - Block.Oben;

    const TProjekt* projekt = Projekt();
    if (!projekt || pass != 1 || DateiFlag()) return;
    const auto werte = bilanzWerte(*projekt);
    BilanzBalkendiagramm(dc, breite, hoehe, tiefe, werte.data(), 5, pass);
}

// In pass 0, or without a project, only the block's height is set; otherwise the charts are drawn.
void TDatenblattBasis::DiagrammBlock(TDC& dc, int pass) {
    Durchgang = pass;
    const TProjekt* p = Projekt();
    const auto werte = p ? bilanzWerte(*p) : std::array<double, 5>{};
    const int breite = p && !DateiFlag() ? diagrammBreite(dc, *this, werte.data(), 5) : 300;
    if (pass == 0 || !p) {
        // Example: breite 300 gives 450. balkenUnten returns a page coordinate, so the block's top
        // is subtracted and 10 units are added under the lowest bar name.
        int hoehe = p ? breite + 150 : 0;
        if (p && !DateiFlag())
            hoehe = std::max(hoehe, balkenUnten(dc, *this, breite, breite, werte.data(), 5) + 10 -
                                        Block.Oben);
        Block.InnenHoehe = Block.Hoehe = hoehe;
        return;
    }
    PJStruct pj;
    p->SetPjGroessen(pj);
    double anteile[6];
    // PJStruct entries 1 to 6 are the shares of the six classes, in legend order.
    for (size_t i = 0; i < 6; ++i) anteile[i] = pj[1 + i];
    // The height equals the width, so the pie is round, and depth 0 draws it flat.
    TransmissionsKreisdiagramm(dc, breite, breite, 0, anteile, 6, pass);
}

void TDatenblattBasis::KreisdiagrammBeschriften(TDC& dc, int breite, int hoehe,
                                                const double* anteile, int anzahl, int pass) {
    if (pass != 1) return;
    const Kreis k = kreis(*this, breite, hoehe);
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
    // Label rectangles are reset on every drawing pass and stored with the page the block is on.
    Diagrammbeschriftungen.fill(TRect());
    DiagrammSeite = Block.Seite;
    std::array<TRect, 6> lokal{};
    double winkel = 0;
    const int n = std::min(anzahl, 6);
    for (int i = 0; i < n; ++i) {
        Titeltext = QTX_format("%s%3.1lf%s", kLegende[size_t(i)], anteile[i], " % ");
        const TSize ausdehnung = dc.GetTextExtent(Titeltext);
        const int W = ausdehnung.cx, H = ausdehnung.cy;
        // The label sits at the slice's middle angle. Example: a 50 % share starting at 0° gives
        // 90°.
        const double mitte = winkel + 360 * anteile[i] * 0.005;
        // Labels stand on a circle of breite / 3, e.g. 100 units for a 300-wide pie.
        const int px = k.cx + int(std::sin(mitte * kGrad) * (breite / 3));
        const int py = k.cy - int(std::cos(mitte * kGrad) * (breite / 3));
        winkel += 360 * anteile[i] / 100;
        // The box is 20 units narrower than the text and two lines plus 5 units high, for the name
        // line and the share line.
        TRect r(px - W / 2, py - H / 2, px - W / 2 + W - 20, py - H / 2 + 2 * H + 5);
        lokal[size_t(i)] = r;
        // A zero share draws no label but keeps its unmoved box in lokal. Entries of labels not
        // yet handled are empty and never overlap.
        if (anteile[i] <= 0) continue;
        // One pass against each other label, no re-check.
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const TRect& o = lokal[size_t(j)];
            if (o.left < r.right && o.right > r.left && o.top < r.bottom && o.bottom > r.top) {
                // Example: another label at top 200 and this one at 180 give dy = -10, so this
                // label moves up 10. A label above by 15 moves this one down 15. Either way it
                // also shifts 10 units right.
                const int dy = o.top >= r.top ? o.top - r.top - 30 : r.top - o.top;
                r = TRect(r.left + 10, r.top + dy, r.right + 10, r.bottom + dy);
            }
        }
        lokal[size_t(i)] = r;
        Diagrammbeschriftungen[size_t(i)] = r;
        // A transparent background lets the slice colours show behind the text.
        const int modus = dc.SetBkMode(TRANSPARENT);
        dc.DrawText(Titeltext, r, DT_CENTER | DT_NOPREFIX);
        dc.SetBkMode(modus);
    }
    dc.SelectObject(alt);
}

void TDatenblattBasis::BilanzBalkendiagramm(TDC& dc, int breite, int hoehe, int tiefe,
                                            const double* werte, int anzahl, int pass) {
    (void)tiefe;
    // Pass 0 draws nothing.
    if (pass == 0) return;
    TPoint o(Block.Links + breite + 2 * kBalkenabstand, Block.Oben + 100);
    const int rahmen = rahmenBreite(dc, Texte(), breite, hoehe, werte, anzahl);
    // DiagrammRahmenZeichnen moves o down to the axis. AchsenBeschriften and balkenLegen rely on
    // that moved origin, so the order of these calls matters.
    DiagrammRahmenZeichnen(dc, o, rahmen, hoehe, kTiefeX, kTiefeY);
    AchsenBeschriften(dc, o, kTiefeX, kTiefeY, hoehe);
    {
        const TFont alt = dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
        const std::string titel = " Wärmebedarf / Wärmegewinne ";
        dc.TextOut(o.x + rahmen / 2 - dc.GetTextExtent(titel).cx / 2, Block.Oben + 50, titel);
        dc.SelectObject(alt);
    }
    const auto namen = balkenNamen(Projekt());
    std::array<TRect, 6> balken = balkenLegen(dc, Texte(), o, hoehe, werte, anzahl);
    const int n = std::min(anzahl, 5);
    for (int k = 1; k <= n; ++k) {
        BalkenZeichnen(dc, balken.data(), k, kTiefeX, kTiefeY);
        // BalkenBeschriften reads the name from Titeltext, so it must be set before each call.
        Spaltentext[0] = namen[size_t(k)];
        Titeltext = Spaltentext[0];
        BalkenBeschriften(dc, balken[size_t(k)], kTiefeX, werte[k - 1]);
    }
}

void TDatenblattBasis::DiagrammRahmenZeichnen(TDC& dc, TPoint& o, int w, int h, int dx, int dy) {
    const TBrush vorher = dc.SelectObject(TBrush(TColor::LtGray));
    const TPoint wand[4] = {
        {o.x, o.y + h}, {o.x, o.y}, {o.x + dx, o.y - dy}, {o.x + dx, o.y + h - dy}};
    dc.Polygon(wand, 4);
    dc.MoveTo(o.x, o.y);
    dc.LineTo(o.x, o.y + h);
    // The origin is changed for the caller: it ends on the axis, half the height below the top.
    o.y += h / 2;
    dc.MoveTo(o.x, o.y);
    dc.LineTo(o.x + w, o.y);
    dc.MoveTo(o.x, o.y);
    dc.LineTo(o.x + dx, o.y - dy);
    dc.MoveTo(o.x + dx, o.y - dy);
    dc.LineTo(o.x + w + dx, o.y - dy);
    const TPoint boden[4] = {
        {o.x, o.y}, {o.x + dx, o.y - dy}, {o.x + w + dx, o.y - dy}, {o.x + w, o.y}};
    dc.Polygon(boden, 4);
    dc.SelectObject(vorher);
}

void TDatenblattBasis::AchsenBeschriften(TDC& dc, TPoint& o, int dx, int dy, int h) {
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::TabellenKopfVertikal));
    const int modus = dc.SetBkMode(TRANSPARENT);
    const std::string oben = " Wärmebedarf ", unten = " Wärmegewinne ";
    const TSize a = dc.GetTextExtent(oben), b = dc.GetTextExtent(unten);
    // The turned labels are centred within the wall's depth and along the upper and lower halves;
    // cx is each text's length along the axis.
    dc.TextOut(o.x + (dx - a.cy) / 2, o.y - dy - (h / 2 - a.cx) / 2, oben);
    dc.TextOut(o.x + (dx - b.cy) / 2, o.y + h / 2 - dy - (h / 2 - b.cx) / 2, unten);
    dc.SetBkMode(modus);
    dc.SelectObject(alt);
}

void TDatenblattBasis::BalkenZeichnen(TDC& dc, TRect* balken, int k, int dx, int dy) {
    const TRect& b = balken[k];
    // The colour index is clamped to the six colours.
    const TColor farbe = kBalkenfarben[size_t(std::clamp(k, 0, 5))];
    const int L = b.left, T = b.top, R = b.right, B = b.bottom;
    // The corners are ordered, so the fill covers a bar whether it stands above or hangs below the
    // axis.
    dc.FillRect(TRect(L, std::min(T, B), R, std::max(T, B)), TBrush(farbe));
    const TBrush vorher = dc.SelectObject(TBrush(farbe));
    const TPoint deckel[4] = {{L, T}, {R, T - dy}, {R + dx, T - dy}, {R, T}};
    dc.Polygon(deckel, 4);
    const TPoint seite[4] = {{R, T}, {R + dx, T - dy}, {R + dx, B - dy}, {R, B}};
    dc.Polygon(seite, 4);
    dc.SelectObject(vorher);
    dc.MoveTo(L, B);
    dc.LineTo(L, T);
    dc.LineTo(R, T);
    dc.LineTo(R, B);
    dc.MoveTo(L, T);
    dc.LineTo(R, T - dy);
    dc.LineTo(R + dx, T - dy);
    dc.LineTo(R + dx, B - dy);
    dc.LineTo(R, B);
    dc.MoveTo(R, T);
    dc.LineTo(R + dx, T - dy);
}

void TDatenblattBasis::BalkenBeschriften(TDC& dc, TRect& b, int dx, double wert) {
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::TabellenKopfVertikal));
    const int modus = dc.SetBkMode(TRANSPARENT);
    const std::string text = QTX_format("%3.1lf%s", wert, " % ");
    const std::string& name = Titeltext;
    const TSize n = dc.GetTextExtent(name);
    const int vW = dc.GetTextExtent(text).cx;
    // The name ends one line height left of the bar's right edge. The share is centred on the
    // name's middle. Example: a name 120 wide and a value 40 wide with a foot at 532 put the
    // value's foot at 492, centred at 472.
    dc.TextOut(b.right - n.cy, namensFuss(b, n), name);
    dc.TextOut(b.right + (dx - n.cy) / 2, namensFuss(b, n) - n.cx / 2 + vW / 2, text);
    dc.SetBkMode(modus);
    dc.SelectObject(alt);
}
