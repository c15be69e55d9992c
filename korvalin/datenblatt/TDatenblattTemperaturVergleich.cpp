// The temperature comparison sheets: the titles of the three comparison
// kinds, two cross-sections side by side with their three temperature cases,
// and the profile of one case through the layers.
#include "hilfsmittel/PatternedLine.h"
#include "hilfsmittel/Rounding.h"
#include "hilfsmittel/layout/BtGrafikGroessen.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "korvalin/datenblatt/TDatenblattBasis.h"
#include "platform/gdi/DC.h"
#include "stammwerk/modell/TRBauteil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
// Light grey fill for the two heading cells of each half of the temperature comparison.
constexpr TColor kHellgrau{225, 225, 225};

// The temperature axis stops far beyond any climate (the climate dialog takes
// -40 .. 100 °C): a damaged temperature must not give it millions of ticks.
constexpr int kKaeltesterGrad = -100;
constexpr int kWaermsterGrad = 200;

// Formats one number with a printf format; snprintf cuts off any text longer than 127 characters.
std::string plain(const char* format, double a) {
    char text[128];
    std::snprintf(text, sizeof text, format, a);
    return text;
}

// Pen and colour of the three cases: winter, summer light, summer dark.
const TPen& fallStift(const TBtGrafikGroessen& g, int fall) {
    // Fall 0 and 1 pick winter and summer light; every other value gets the summer dark pen, as in
    // fallFarbe below.
    return fall == 0 ? *g.pTemperaturWPen : fall == 1 ? *g.pTemperaturSHOPen : *g.pTemperaturSDOPen;
}
TColor fallFarbe(const TBtGrafikGroessen& g, int fall) {
    return fall == 0 ? g.TemperaturWFarbe : fall == 1 ? g.TemperaturSHOFarbe : g.TemperaturSDOFarbe;
}
} // namespace

// Kind 12 shows the ranges of one component, so its title drops the word "Vergleich"; the title
// font is put back after drawing.
void TDatenblattBasis::VergleichTitel(TDC& dc, int pass) {
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::Titel));
    Titeltext = Blattart == 12 ? "\n Temperaturverlauf im Bauteil \n"
                               : "\n Vergleich Temperaturverlauf im Bauteil \n";
    TitelZeichnen(dc, Titeltext, pass);
    dc.SelectObject(alt);
}

void TDatenblattBasis::GlaserVergleichTitel(TDC& dc, int pass) {
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::Titel));
    Titeltext = "\n Vergleich Glaser - Diagramme \n";
    TitelZeichnen(dc, Titeltext, pass);
    dc.SelectObject(alt);
}

// Splits an axis of the given length into 10 to 25 ticks. It scales the length by powers of ten
// into (100, 1000) and picks a step from four ranges. Example: 365 stays as it is, 365 <= 500
// gives step 20, 18 ticks. Example: 50 becomes 500 with e = 1, giving step 20 / 10 = 2 and 25
// ticks.
void TDatenblattBasis::AchsenTeilung(double laenge, int& striche, double& schritt) {
    striche = 0;
    schritt = 0;
    // The negated comparison also rejects NaN; zero, negative or infinite lengths give no ticks
    // (0, 0).
    if (!(laenge > 0) || !std::isfinite(laenge)) return;
    double L = laenge;
    int e = 0;
    const bool klein = L <= 100;
    if (klein)
        while (L <= 100) {
            L *= 10;
            ++e;
        }
    else
        while (L >= 1000) {
            L *= 0.1;
            ++e;
        }
    const int s = L <= 250 ? 10 : L <= 500 ? 20 : L <= 750 ? 30 : 40;
    striche = int(L) / s;
    schritt = klein ? s / std::pow(10.0, e) : s * std::pow(10.0, e);
}

void TDatenblattBasis::TemperaturVerlaufZeichnen(TDC& dc, int fall, int m, TRBauteil* bauteil,
                                                 TEinfachBauteil* eb, TRect plot, TPen fallPen,
                                                 TPen rahmenPen) {
    // Needs a component, a layer build-up and at least one layer to draw anything.
    if (m <= 0 || !bauteil || !eb) return;
    m = std::min(m, eb->AnzahlSchichten());
    if (m <= 0) return;
    // fall indexes ThetaVerlauf and the letter table, so it is kept to 0 .. 2.
    fall = std::clamp(fall, 0, 2);
    const TTemperatur& t = bauteil->Temperatur;
    const TFont altFont = dc.SelectObject(Texte().Font(Textstil::Tabelle));
    const int cy = dc.GetTextExtent("Tg").cy;
    const int W = plot.Width(), H = plot.Height();
    // One percent of the plot's width and height, used as the unit for ticks and gaps.
    const int u = W / 100, v = H / 100;

    // temp holds m + 1 boundary temperatures: temp[k] at the inner face of layer k, and temp[m] at
    // the outer surface.
    std::vector<double> dicke(size_t(m), 0.0), temp(size_t(m) + 1, 0.0);
    double D = 0, innenWinter = 0;
    for (int i = 0; i < m; ++i) {
        const TSchicht& s = eb->Schichten[size_t(i)];
        // A layer goes into the slot given by its Nummer if that lies in 0 .. m-1, otherwise into
        // its list position; two layers with the same slot leave the later one there.
        const size_t k = s.Nummer >= 0 && s.Nummer < m ? size_t(s.Nummer) : size_t(i);
        dicke[k] = s.Schichtdicke;
        temp[k] = s.ThetaVerlauf[size_t(fall)];
        // Always the winter case, whatever fall is drawn, for the label box on the temperature
        // axis.
        if (k == 0) innenWinter = s.ThetaVerlauf[0];
        D += s.Schichtdicke;
        // Layer rows start two lines under the plot, below the thickness axis numbers.
        const int y = plot.bottom + v + (i + 2) * cy;
        char dickeText[64];
        // Thickness times 0.001 is printed with three decimals, e.g. 240 becomes "0.240".
        std::snprintf(dickeText, sizeof dickeText, "%s%4.3lf%s", " ", s.Schichtdicke * 0.001, " ");
        // The name ends where the thickness begins; the thickness has the
        // margin beside the plot (a third of its width).
        SchichtZeile(dc, plot.left, plot.right, plot.right + W / 3, y,
                     std::to_string(i + 1) + "     " + s.Name, std::string(dickeText) + " m ");
    }
    temp[size_t(m)] = eb->Aussenoberflaeche.ThetaVerlauf[size_t(fall)];
    // Plot units per unit of thickness; with no total thickness every boundary stays at plot.left.
    const double sx = D > 0 ? W / D : 0;

    const double tMax = std::max(t.OberflaecheSommerDunkel, t.OberflaecheSommerHell);
    const double tMin = std::min(t.AussenWinter, t.InnenWinter);
    const auto grad = [](double T) {
        return TruncatedWithin(T, kKaeltesterGrad, kWaermsterGrad, 0);
    };
    // The range is widened to whole tens with at least one ten beyond each extreme. Taking
    // grad(62.3) as 62, oben is (6 + 1) * 10 = 70. A minimum of -15 gives unten = (-1 - 1) * 10 =
    // -20, since integer division truncates toward zero.
    const int oben = (grad(tMax) / 10 + 1) * 10;
    const int unten = (grad(tMin) / 10 - 1) * 10;
    // Signed scale that maps unten to plot.bottom and oben to plot.top.
    const double sy = oben > unten ? double(plot.top - plot.bottom) / (oben - unten) : 0;
    // A damaged temperature or thickness puts its point at most a plot's
    // height or width off the plot.
    const auto y = [&](double T) {
        // Values that are not finite fall on plot.bottom.
        return TruncatedWithin((T - unten) * sy + plot.bottom, plot.top - H, plot.bottom + H,
                               plot.bottom);
    };
    const auto lage = [&](double v, int nan) {
        // A position that is not finite takes the given fallback, here the layer's left boundary.
        return TruncatedWithin(v, plot.left - W, plot.right + W, nan);
    };

    const TPen altPen = dc.SelectObject(fallPen);
    std::vector<int> x(size_t(m) + 1, plot.left);
    dc.MoveTo(x[0], plot.top);
    dc.LineTo(x[0], plot.bottom);
    for (int k = 1; k <= m; ++k) {
        const int links = x[size_t(k - 1)];
        // A layer with unusable thickness collapses onto its left boundary, so later layers keep
        // their place.
        x[size_t(k)] = lage(links + dicke[size_t(k - 1)] * sx, links);
        dc.MoveTo(x[size_t(k)], plot.top);
        dc.LineTo(x[size_t(k)], plot.bottom);
        // The layer number is centred over its layer, one line above the plot.
        dc.TextOut(lage(links + 0.5 * dicke[size_t(k - 1)] * sx, links), plot.top - cy - v,
                   std::to_string(k));
    }
    // Winter uses the winter air on both sides; both summer cases use InnenSommer and TemperaturB.
    const double luftInnen = fall == 0 ? t.InnenWinter : t.InnenSommer;
    const double luftAussen = fall == 0 ? t.AussenWinter : t.TemperaturB;
    // Short stubs 15 to 20 units outside each surface show the air temperature before and after
    // the profile through the boundaries.
    dc.MoveTo(x[0] - 20, y(luftInnen));
    DrawLineToXY(dc, x[0] - 15, y(luftInnen), 10);
    for (int k = 0; k <= m; ++k) DrawLineToXY(dc, x[size_t(k)], y(temp[size_t(k)]), 10);
    DrawLineToXY(dc, x[size_t(m)] + 15, y(luftAussen), 10);
    DrawLineToXY(dc, x[size_t(m)] + 20, y(luftAussen), 10);
    const char* buchstabe[3] = {" a ", " b ", " c "};
    const TColor altFarbe = dc.SetTextColor(fallFarbe(Grafik(), fall));
    // The case letter stands at the outer end of the curve, one line above it.
    dc.TextOut(plot.right, y(temp[size_t(m)]) - cy, buchstabe[fall]);
    // Only the winter case labels its inner surface temperature, right-aligned against the plot's
    // left edge.
    if (fall == 0) {
        dc.SetTextColor(Grafik().TemperaturWFarbe);
        const std::string t0 = plain(" %2.1lf ", temp[0]);
        dc.TextOut(plot.left - dc.GetTextExtent(t0).cx, y(temp[0]), t0);
    }
    dc.SetTextColor(TColor::Black);
    dc.SelectObject(rahmenPen);

    // Temperature axis. The winter surface temperature stands left of the plot;
    // a number of the axis in its place gives way to it.
    const std::string winter = plain(" %2.1lf ", innenWinter);
    // The place of that winter label; axis numbers that overlap it are left out below.
    const TRect winterBox(plot.left - dc.GetTextExtent(winter).cx, y(innenWinter), plot.left,
                          y(innenWinter) + cy);
    const int strich = 2 * u;
    // Number of ten-degree steps, e.g. -20 .. 70 gives 9 steps and 10 numbers.
    const int n = (oben - unten) / 10;
    for (int k = 0; k <= n; ++k) {
        const int yk = int(plot.bottom + k * 10 * sy);
        // The top tick is drawn after the loop at plot.top.
        if (k < n) {
            dc.MoveTo(plot.left - strich, yk);
            dc.LineTo(plot.left, yk);
        }
        const double wert = unten + 10.0 * k;
        const std::string text = plain(" %3.1lf  ", wert);
        const int rechts = plot.left - 5 * strich;
        // The box is widened further for negative values so the minus sign fits.
        TRect box(rechts - dc.GetTextExtent(text).cx - (wert < 0 ? 8 : 4) * strich, yk - cy / 2 - v,
                  rechts, yk + cy / 2 + v);
        const int breite = dc.GetTextExtent(text).cx;
        // The space the right-aligned number really takes, centred on its tick, used for the
        // overlap test.
        const TRect zahl(box.right - breite, yk - cy / 2, box.right, yk + cy / 2);
        // The two rectangles are free of each other when one lies wholly to the side of, above or
        // below the other.
        const bool frei = zahl.right <= winterBox.left || winterBox.right <= zahl.left ||
                          zahl.bottom <= winterBox.top || winterBox.bottom <= zahl.top;
        if (frei) dc.DrawText(text, box, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        // unten is a whole ten, so the zero value is met exactly and gets a dotted line across the
        // plot.
        if (wert == 0.0) {
            dc.SelectObject(TPen(TColor::Black, 1, PS_DOT));
            dc.MoveTo(plot.left - 20, yk);
            dc.LineTo(plot.right + 20, yk);
            dc.SelectObject(rahmenPen);
        }
    }
    dc.MoveTo(plot.left - strich, plot.top);
    dc.LineTo(plot.left, plot.top);
    {
        const int rechts = plot.left - 5 * strich - 5;
        TRect box(rechts - dc.GetTextExtent(" [°C] ").cx - 4 * strich, plot.top - 4 * cy - v,
                  rechts, plot.top + cy + v);
        dc.DrawText(" [°C] ", box, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    }

    // Thickness axis; a layer build-up without thickness has none.
    int striche = 0;
    double schritt = 0;
    // D is in the layers' thickness unit, shown times 0.001 as metres. Example: 365 gives 18 ticks
    // of 20, labelled every fifth tick as 0.00, 0.10, 0.20, 0.30.
    AchsenTeilung(D, striche, schritt);
    for (int k = 0; k <= striche && schritt > 0; ++k) {
        // Ticks are measured from x[0] with the scale alone, not from the clamped layer
        // boundaries.
        const int xk = int(x[0] + k * sx * schritt);
        dc.MoveTo(xk, plot.bottom);
        dc.LineTo(xk, plot.bottom + 2 * v);
        if (k % 5 == 0) {
            const std::string text = plain("%3.2lf", k * schritt / 1000);
            const int b = dc.GetTextExtent(text).cx;
            TRect box(xk - b / 2 - 1, plot.bottom + 2 * v, xk + b / 2 + 1,
                      plot.bottom + 2 * v + cy);
            dc.DrawText(text, box, DT_SINGLELINE | DT_CENTER);
        }
    }
    // The unit appears only when the axis has ticks.
    if (striche > 0) {
        TRect box(plot.right + 5, plot.bottom + 2 * v, plot.right + 25, plot.bottom + 2 * v + cy);
        dc.DrawText(" [m] ", box, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOCLIP);
    }
    // Colour, pen and font are restored in the reverse order of selection.
    dc.SetTextColor(altFarbe);
    dc.SelectObject(altPen);
    dc.SelectObject(altFont);
}

void TDatenblattBasis::TemperaturVergleichHaelften(TDC& dc, TRect& rahmen, TRBauteil* a,
                                                   TEinfachBauteil* ebA, TRBauteil* b,
                                                   TEinfachBauteil* ebB) {
    const TPen schwarz(TColor::Black, 1);
    const TPen altPen = dc.SelectObject(schwarz);
    // Height of the heading band, 5 % of 80 % of Bildschirmhoehe; e.g. 1000 gives 40.
    const int band = int(0.05 * int(0.8 * Bildschirmhoehe));
    // A missing build-up counts as zero layers when the frame is sized.
    const int mA = ebA ? ebA->AnzahlSchichten() : 0;
    const int mB = ebB ? ebB->AnzahlSchichten() : 0;
    // The layer list under the plot and the labels over it step by the table font's lines.
    const TFont vorher = dc.SelectObject(Texte().Font(Textstil::Tabelle));
    const int cyTabelle = dc.GetTextExtent("Tg").cy;
    dc.SelectObject(vorher);
    // Set by haelfte to the larger of the heading and table line heights, and used for all later
    // spacing.
    int cy = 0;
    // Draws a half's heading band with the name cell left and the area cell right, then returns
    // its plot. The plot is inset 20 % of the half's width on each side. Its top is 20 % of the
    // frame height down, but never closer than four table lines under the band. Its bottom is 20 %
    // of the frame height above the frame's bottom.
    const auto haelfte = [&](TRect& r, TRBauteil* bt, TEinfachBauteil* eb, bool name) {
        const int kopf = r.top + band;
        const int mitte = r.left + r.Width() / 2;
        dc.SelectObject(schwarz);
        dc.MoveTo(r.left, r.top);
        dc.LineTo(r.right, r.top);
        dc.MoveTo(r.left, kopf);
        dc.LineTo(r.right, kopf);
        dc.MoveTo(mitte, r.top);
        dc.LineTo(mitte, kopf);
        // "innen" and "außen" stand three lines over the plot, under the heading band.
        const TRect plot(int(r.left + 0.2 * r.Width()),
                         std::max(int(r.top + 0.2 * rahmen.Height()), kopf + 4 * cyTabelle),
                         int(r.right - 0.2 * r.Width()),
                         int(rahmen.bottom - 0.2 * rahmen.Height()));
        dc.SetTextColor(TColor::Black);
        const TFont altFont = dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
        TRect nameBox(r.left, r.top, mitte, kopf), bereichBox(mitte, r.top, r.right, kopf);
        if (name) {
            dc.FillRect(nameBox, TBrush(kHellgrau));
            dc.DrawText(" " + (bt ? bt->Name : std::string()), nameBox,
                        DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
        }
        dc.FillRect(bereichBox, TBrush(kHellgrau));
        // The area title is shown only for a component with more than one area; otherwise the cell
        // stays blank.
        const bool mehrere = bt && bt->Flaechenanteile.GetItemsInContainer() > 1;
        dc.DrawText(mehrere && eb ? " " + eb->Bereichstitel() : std::string(" "), bereichBox,
                    DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
        cy = std::max(int(dc.GetTextExtent("Tg").cy), cyTabelle);
        dc.SelectObject(altFont);
        return plot;
    };

    // The plot's height follows from the frame as given; the frame then grows
    // to hold the layer list of the larger build-up.
    TRect links = rahmen;
    TRect plot = haelfte(links, a, ebA, true);
    // Example: 6 layers left and 4 right give 10 lines under the plot, covering the axis numbers,
    // the gap and the longer layer list.
    rahmen.bottom = plot.bottom + (std::max(mA, mB) + 4) * cy;
    // Draws the sides and bottom down to the grown frame; haelfte drew the top.
    const auto umriss = [&](const TRect& r) {
        dc.SelectObject(schwarz);
        dc.MoveTo(r.left, r.top);
        dc.LineTo(r.left, rahmen.bottom);
        dc.LineTo(r.right, rahmen.bottom);
        dc.LineTo(r.right, r.top);
    };
    const auto profile = [&](const TRect& p, TRBauteil* bt, TEinfachBauteil* eb) {
        dc.SelectObject(schwarz);
        dc.Rectangle(p);
        // Winter, summer light and summer dark are drawn in that order, so later curves lie over
        // earlier ones.
        for (int fall = 0; fall < 3; ++fall)
            TemperaturVerlaufZeichnen(dc, fall, eb ? eb->AnzahlSchichten() : 0, bt, eb, p,
                                      fallStift(Grafik(), fall), schwarz);
        const TFont altFont = dc.SelectObject(Texte().Font(Textstil::Tabelle));
        dc.SetTextColor(TColor::Black);
        // Three lines above the plot, inside the four table lines that haelfte keeps free under
        // the band.
        dc.TextOut(p.left - 20, p.top - 3 * cy, " innen ");
        dc.TextOut(p.right, p.top - 3 * cy, " außen ");
        dc.SelectObject(altFont);
    };
    umriss(links);
    profile(plot, a, ebA);
    if (ebB) {
        // The right half fills the space from the left frame to the block's right edge.
        TRect rechts(rahmen.right, rahmen.top, Block.Rechts, rahmen.bottom);
        TRect rechtsPlot = haelfte(rechts, b, ebB, b && int16_t(b->Nummer) >= 0);
        // haelfte measured the bottom from the already grown frame, so both plots are set to the
        // left plot's extent to line them up.
        rechtsPlot.top = plot.top;
        rechtsPlot.bottom = plot.bottom;
        umriss(rechts);
        profile(rechtsPlot, b, ebB);
        rahmen.left = rechts.left;
        rahmen.right = rechts.right;
    }
    // Leaves four lines under the frame for the three legend rows that TemperaturVergleich writes
    // there.
    Block.Unten = Block.InnenUnten = rahmen.bottom + 4 * cy;
    Block.Hoehe = Block.InnenHoehe = Block.Unten - Block.Oben;
    dc.SelectObject(altPen);
}

void TDatenblattBasis::TemperaturVergleich(TDC& dc, TRBauteil* a, TEinfachBauteil* ebA,
                                           TRBauteil* b, TEinfachBauteil* ebB) {
    const TFont altFont = dc.SelectObject(Texte().Font(Textstil::TabellenKopf));
    // A transparent background keeps the text from blanking out lines under it.
    const int altModus = dc.SetBkMode(TRANSPARENT);
    // Sized for the body the blocks may fill, under the logo band and the header.
    const int seite = HoeheAufNeuerSeite(Block);
    const int breite = Block.Rechts - Block.Links;
    // The left half takes half the block width and starts 2 % of the page body below the block
    // top. Its bottom is set next to half the body height; TemperaturVergleichHaelften then grows
    // it.
    TRect rahmen(Block.Links, int(Block.Oben + 0.02 * seite), int(Block.Links + 0.5 * breite), 0);
    rahmen.bottom = int(rahmen.top + 0.5 * seite);
    TemperaturVergleichHaelften(dc, rahmen, a, ebA, b, ebB);

    dc.SelectObject(Texte().Font(Textstil::Tabelle));
    const int cy = dc.GetTextExtent(" Sommer (dunkle Oberfläche ").cy;
    const int B = rahmen.bottom;
    const TPen altPen = dc.SelectObject(TPen(TColor::Black));
    // The legend shows the first component's climate; without one it uses a default TTemperatur.
    const TTemperatur t = a ? a->Temperatur : TTemperatur();
    char text[3][160];
    std::snprintf(text[2], sizeof text[2], "%s%2.1lf%s%2.1lf%s", " c - Sommer (dunkle Oberfläche ",
                  t.OberflaecheSommerDunkel, " °C,  Luft ", t.TemperaturB, " °C)");
    std::snprintf(text[1], sizeof text[1], "%s%2.1lf%s%2.1lf%s", " b - Sommer (helle Oberfläche ",
                  t.OberflaecheSommerHell, " °C,  Luft ", t.TemperaturB, " °C)");
    std::snprintf(text[0], sizeof text[0], "%s%2.1lf%s", " a - Winter ( Luft ", t.AussenWinter,
                  " °C)");
    // The legend lists the cases from c down to a, so fall 2 takes the first row.
    for (int fall = 2, zeile = 1; fall >= 0; --fall, ++zeile) {
        dc.SelectObject(fallStift(Grafik(), fall));
        // The sample line runs through the middle of its text row.
        const int yLinie = int(B + (zeile + 0.5) * cy);
        dc.MoveTo(Block.Links, yLinie);
        DrawLineToXY(dc, Block.Links + 60, yLinie, 10);
        dc.SetTextColor(fallFarbe(Grafik(), fall));
        dc.TextOut(Block.Links + 70, B + zeile * cy, text[fall]);
    }
    dc.SetTextColor(TColor::Black);
    dc.SelectObject(altPen);
    dc.SetBkMode(altModus);
    dc.SelectObject(altFont);
}
