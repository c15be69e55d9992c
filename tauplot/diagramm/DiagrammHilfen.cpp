/*
 * Drawing helpers for the diagrams: converting doubles to device coordinates, measuring and
 * placing text, framing and lining, and choosing a decade-based axis division. The helpers that
 * select a pen, brush or font into the device context put the previous selection back before
 * returning, so callers keep their own drawing state. Text helpers measure with whatever font is
 * currently selected.
 */
#include "tauplot/diagramm/DiagrammHilfen.h"

#include "platform/gdi/DC.h"
#include "tauplot/diagramm/DiagrammZahl.h"

#include <algorithm>
#include <cmath>

namespace DiagrammHilfen {

int Abschneiden(double v) {
    // NaN and infinities become 0. Other values are clamped to ±1e9 so the conversion to int
    // cannot overflow, then truncated toward zero (2.7 → 2, -2.7 → -2).
    if (!std::isfinite(v)) return 0;
    return int(std::clamp(v, -1e9, 1e9));
}

// The height comes from the font currently selected, so the caller selects the font first.
int Texthoehe(const TDC& dc) {
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    return tm.tmHeight;
}

void Rahmen(TDC& dc, const TRect& r, int breite) {
    const TPen alt = dc.SelectObject(TPen(TColor::Black, breite));
    // The null brush leaves the inside unpainted, so only the outline is drawn with the black pen
    // of the given width. The two old objects are restored in reverse order.
    const TBrush pinsel = dc.SelectObject(TBrush::Stock(NULL_BRUSH));
    dc.Rectangle(r);
    dc.SelectObject(pinsel);
    dc.SelectObject(alt);
}

void Linie(TDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

namespace {
constexpr int32_t kLuft = 4; // page units
} // namespace

void KopfzeileEinpassen(TDC& dc, const std::string& text, const TRect& zelle) {
    constexpr uint32_t format = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    const int32_t breite = dc.GetTextExtent(text).cx;
    // Air to the band's rules: a text that fills the band keeps its last letter off them.
    const int32_t platz = std::max(1, zelle.Width() - kLuft);
    TRect r = zelle;
    // Text that already fits, or that measures zero wide, is drawn as is. The zero check also
    // keeps the division below from dividing by zero.
    if (breite <= platz || breite <= 0) {
        dc.DrawText(text, r, format);
        return;
    }
    LOGFONT log = dc.GetFont().GetLogFont();
    // The height is scaled by space/width in 64 bits, so the product cannot overflow. For example,
    // text 200 wide in space 100 takes height -16 to -8. Setting width to 0 lets the font mapper
    // pick a width that matches the new height.
    log.lfHeight = int32_t(int64_t(log.lfHeight) * platz / breite);
    log.lfWidth = 0;
    const TFont alt = dc.SelectObject(TFont(log));
    dc.DrawText(text, r, format);
    dc.SelectObject(alt);
}

void BauteilKopf(TDC& dc, const std::string& name, int bereich, const TRect& zelle) {
    const std::string nummer = DiagrammZahl::Ganzzahl(bereich);
    const std::string weit = " Bauteil: " + name + ",      Bereich: " + nummer;
    const std::string knapp = " Bauteil: " + name + ", Bereich: " + nummer;
    // The wide spacing is used when it fits in the cell less the margin. Otherwise the narrow one
    // is used, and it may still be shrunk by KopfzeileEinpassen.
    KopfzeileEinpassen(dc, dc.GetTextExtent(weit).cx <= zelle.Width() - kLuft ? weit : knapp,
                       zelle);
}

Teilung DekadenTeilung(double v, double u) {
    Teilung t;
    // Non-positive, NaN or infinite values return the default-constructed division unchanged.
    if (!(v > 0) || !std::isfinite(v)) return t;
    int n = 0;
    const bool teilen = v > u;
    if (teilen) {
        // `v` is brought into the range [u, 10u) by powers of ten, with `n` counting the steps.
        // Example: v=350, u=10 gives 35 with n=1.
        for (; v >= 10 * u; ++n) v /= 10;
    } else {
        for (; v <= u; ++n) v *= 10;
    }
    int m = 1;
    // The multiplier follows the quarter of the range `v` lands in. For 35 with u=10 (over 25, at
    // most 50), m=2.
    if (v > 2.5 * u && v <= 5 * u)
        m = 2;
    else if (v > 5 * u && v <= 7.5 * u)
        m = 3;
    else if (v > 7.5 * u && v <= 10 * u)
        m = 4;
    const double schritt = m * u / 10;
    const double zehnHochN = std::pow(10.0, n);
    // The example continues as: step 2, count floor(35)/2 = 17.5, cut to 17, width 2 × 10¹ = 20.
    // When `v` was scaled up instead, the width is divided by 10ⁿ.
    t.Anzahl = int(std::floor(v) / schritt);
    t.Breite = teilen ? schritt * zehnHochN : schritt / zehnHochN;
    return t;
}

} // namespace DiagrammHilfen
