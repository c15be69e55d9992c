#include "korvalin/datenblatt/KopfFussZeile.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/LogRecords.h"

#include <algorithm>
#include <cstdlib>

namespace KopfFussZeile {
namespace {

constexpr int32_t kLuft = 10; // page units between two texts on one line
// Page units two lines keep from the band's edges: the frame runs along them.
constexpr int32_t kRand = 2;
constexpr const char* kAuslassung = "...";
constexpr uint32_t kZeile = DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DT_NOPREFIX;

TFont InHoehe(const LOGFONT& basis, int32_t groesse) {
    LOGFONT lf = basis;
    const int32_t alt = std::abs(basis.lfHeight);
    if (alt > 0) lf.lfWidth = int32_t(int64_t(basis.lfWidth) * groesse / alt);
    lf.lfHeight = basis.lfHeight < 0 ? -groesse : groesse;
    return TFont(lf);
}

int32_t Breite(const TDC& dc, const std::string& text) {
    return text.empty() ? 0 : dc.GetTextExtent(text).cx;
}

int32_t Zeilenhoehe(const TDC& dc) {
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    return tm.tmHeight;
}

// The width the texts take side by side on one line: the centre text keeps
// air on either side, since it is centred between the other two.
int32_t Nebeneinander(const TDC& dc, const std::array<std::string, 3>& t) {
    const int32_t luecken = t[1].empty() ? (t[0].empty() || t[2].empty() ? 0 : 1) : 2;
    return Breite(dc, t[0]) + Breite(dc, t[1]) + Breite(dc, t[2]) + luecken * kLuft;
}

// Drops characters from the end, marked by "...", until the text takes `breite`.
void Kuerzen(const TDC& dc, std::string& text, int32_t breite) {
    if (Breite(dc, text) <= breite) return;
    std::string kern = text;
    while (!kern.empty()) {
        size_t n = kern.size() - 1;
        while (n > 0 && (static_cast<unsigned char>(kern[n]) & 0xC0) == 0x80) --n;
        kern.erase(n);
        while (!kern.empty() && kern.back() == ' ') kern.pop_back();
        if (!kern.empty() && Breite(dc, kern + kAuslassung) <= breite) {
            text = kern + kAuslassung;
            return;
        }
    }
    text = Breite(dc, kAuslassung) <= breite ? kAuslassung : "";
}

// Shares `breite` among texts of one line: a text narrower than its share keeps
// its width and leaves the rest to the others.
void Teilen(const TDC& dc, std::vector<std::string*> texte, int32_t breite) {
    std::erase_if(texte, [](const std::string* t) { return t->empty(); });
    breite -= int32_t(std::max<size_t>(texte.size(), 1) - 1) * kLuft;
    std::sort(texte.begin(), texte.end(), [&](const std::string* a, const std::string* b) {
        return Breite(dc, *a) < Breite(dc, *b);
    });
    for (size_t i = 0; i < texte.size(); ++i) {
        const int32_t anteil = std::max(breite, 0) / int32_t(texte.size() - i);
        Kuerzen(dc, *texte[i], anteil);
        breite -= Breite(dc, *texte[i]);
    }
}

// One line: the left and right texts at their ends, the centre text centred
// between them.
Satz Einzeilig(const TDC& dc, const TRect& b, const std::array<std::string, 3>& t, int32_t abstand,
               int32_t groesse) {
    const int32_t wl = Breite(dc, t[0]), wr = Breite(dc, t[2]);
    return {
        groesse,
        {{t[0], TRect(b.left, b.top, b.left + wl + abstand, b.bottom), DT_LEFT},
         {t[1], TRect(b.left + wl + abstand, b.top, b.right - (wr + abstand), b.bottom), DT_CENTER},
         {t[2], TRect(b.right - (wr + abstand), b.top, b.right, b.bottom), DT_RIGHT}}};
}

// Two lines of height `zeile` at the band's middle: the left and right texts
// above, the centre text below.
Satz Zweizeilig(const TRect& b, const std::array<std::string, 3>& t, int32_t zeile,
                int32_t groesse) {
    const int32_t mitte = b.top + b.Height() / 2;
    const TRect oben(b.left, mitte - zeile, b.right, mitte),
        unten(b.left, mitte, b.right, mitte + zeile);
    return {groesse, {{t[0], oben, DT_LEFT}, {t[2], oben, DT_RIGHT}, {t[1], unten, DT_CENTER}}};
}

} // namespace

Satz Setzen(TDC& dc, const TRect& band, const std::array<std::string, 3>& texte, int32_t abstand,
            int32_t kleinsteHoehe) {
    const TFont alt = dc.GetFont();
    const LOGFONT basis = alt.GetLogFont();
    const int32_t groesste = std::max(std::abs(basis.lfHeight), 1);
    const int32_t kleinste = std::clamp(kleinsteHoehe, 1, groesste);
    const int32_t breite = band.Width(), hoehe = band.Height();
    Satz satz;
    for (int32_t g = groesste; g >= kleinste; --g) {
        dc.SelectObject(InHoehe(basis, g));
        const int32_t zeile = Zeilenhoehe(dc);
        if (zeile <= hoehe && Nebeneinander(dc, texte) <= breite) {
            satz = Einzeilig(dc, band, texte, abstand, basis.lfHeight < 0 ? -g : g);
            dc.SelectObject(alt);
            return satz;
        }
        const std::array<std::string, 3> oben{texte[0], "", texte[2]};
        if (2 * (zeile + kRand) <= hoehe && Nebeneinander(dc, oben) <= breite &&
            Breite(dc, texte[1]) <= breite) {
            satz = Zweizeilig(band, texte, zeile, basis.lfHeight < 0 ? -g : g);
            dc.SelectObject(alt);
            return satz;
        }
    }
    // Too long even at the smallest size: shortened, on two lines where the
    // band holds them.
    std::array<std::string, 3> t = texte;
    const int32_t g = basis.lfHeight < 0 ? -kleinste : kleinste;
    if (const int32_t zeile = Zeilenhoehe(dc); 2 * (zeile + kRand) <= hoehe) {
        Teilen(dc, {&t[0], &t[2]}, breite);
        Kuerzen(dc, t[1], breite);
        satz = Zweizeilig(band, t, zeile, g);
    } else {
        // The centre text is centred between the others: it keeps air on both sides.
        Teilen(dc, {&t[0], &t[1], &t[2]}, breite - (t[1].empty() ? 0 : kLuft));
        satz = Einzeilig(dc, band, t, abstand, g);
    }
    dc.SelectObject(alt);
    return satz;
}

void Zeichnen(TDC& dc, const Satz& satz) {
    const TFont alt = dc.GetFont();
    dc.SelectObject(InHoehe(alt.GetLogFont(), std::abs(satz.hoehe)));
    for (const Teil& teil : satz.teile) {
        if (teil.text.empty()) continue;
        TRect r = teil.rect;
        dc.DrawText(teil.text, r, kZeile | teil.ausrichtung);
    }
    dc.SelectObject(alt);
}

} // namespace KopfFussZeile
