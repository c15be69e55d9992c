// Pagination of the list sections: which items and rows of a list go on
// which page, counted in table rows (19 page units, more for larger table
// fonts).
#include "korvalin/datenblatt/TDatenblattAufbau.h"

#include "stammwerk/modell/TFassade.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/modell/TRBauteil.h"
#include "stammwerk/modell/TRFenster.h"

#include <algorithm>

int TDatenblattAufbau::LogoZeilenJedeSeite() const {
    return LogoAufJederSeite() ? LogoHoehe() / Tabellenzeile + 1 : 0;
}

int TDatenblattAufbau::MassenProSeite() const {
    return std::max(1, Koerper.Height() / Tabellenzeile - LogoZeilenJedeSeite() - 12);
}

std::vector<int> TDatenblattAufbau::VolumenSeiten() const {
    std::vector<int> seiten{0};
    const TProjekt* p = Projekt();
    if (!p) return seiten;
    const int proSeite =
        InTabellenzeilen(49 - (1260 - Koerper.Height()) / Zeilenhoehe) - LogoZeilenJedeSeite();
    int benutzt = 0, i = 0;
    for (const TDimVolumen& v : p->Volumina) {
        // Counted as the table prints it.
        const int zeilen = VolumenZeilen(v);
        if (benutzt > 0 && benutzt + zeilen > proSeite) {
            seiten.push_back(i);
            benutzt = 0;
        }
        benutzt += zeilen;
        ++i;
    }
    return seiten;
}

std::vector<int> TDatenblattAufbau::ListenZeilen(int modus) const {
    std::vector<int> zeilen;
    const TProjekt* p = Projekt();
    if (!p) return zeilen;
    if (modus == 0) {
        for (const TFassade& f : p->Fassaden)
            zeilen.push_back(int(f.Elemente.GetItemsInContainer()));
        return zeilen;
    }
    for (const TRBauteil& b : p->RBauteile) {
        const bool gezeigt = UebersichtTypFilter < 0 || b.Bauteilart == UebersichtTypFilter;
        zeilen.push_back(gezeigt ? int(b.PBauteilListe.GetItemsInContainer()) : 0);
    }
    for (const TRFenster& f : p->RFenster) {
        const bool gezeigt = UebersichtTypFilter < 0 || UebersichtTypFilter == 10;
        zeilen.push_back(gezeigt ? int(f.PFensterListe.GetItemsInContainer()) : 0);
    }
    return zeilen;
}

int TDatenblattAufbau::ListenZeilenAufSeite(bool neu) const {
    TBlock b;
    if (size_t(BlockNummer) < Bloecke.size()) b = Bloecke[size_t(BlockNummer)];
    // The sheet's first block is its header: a list's block never is.
    b.Nummer = std::max(BlockNummer, 2);
    int oben = ObenAufNeuerSeite(b);
    // On the first page under the block before it, with the fit test's gap.
    if (!neu && BlockNummer >= 1 && size_t(BlockNummer - 1) < Bloecke.size())
        oben = Bloecke[size_t(BlockNummer - 1)].Unten + 20;
    return std::max(0, (UntenAufSeite() - oben) / Tabellenzeile);
}

int TDatenblattAufbau::Seitenaufteilung::Tabellenzeilen(int s) const {
    int letzter = Anzahl() - 1;
    while (letzter > 0 && !Belegt(letzter)) --letzter;
    return Zeilen[size_t(s)] + Kopf + Fuss + (s == letzter ? Schluss : 0);
}

TDatenblattAufbau::Seitenaufteilung
TDatenblattAufbau::SeitenAufteilen(int h, int g, int t, const std::vector<int>& zeilen,
                                   int schluss) const {
    Seitenaufteilung a;
    a.Kopf = h;
    a.Fuss = t;
    a.Schluss = schluss;
    const auto neuerSlot = [&a] {
        for (auto* v : {&a.Erstes, &a.Ende, &a.ErsteZeile, &a.EndZeile, &a.Zeilen}) v->push_back(0);
    };
    neuerSlot();
    // Rows for items and their headings, measured with the rows the fonts give:
    // the first slot under the header block, the others on pages of their own.
    const int ersteSeite = ListenZeilenAufSeite(false) - h - t;
    const int neueSeite = ListenZeilenAufSeite(true) - h - t;
    int letztes = -1;
    for (int i = 0; i < int(zeilen.size()); ++i)
        if (zeilen[size_t(i)] > 0) letztes = i;
    for (int i = 0; i <= letztes; ++i) {
        const int n = zeilen[size_t(i)];
        if (n <= 0) continue;
        // The last item's last part carries what closes the list.
        const int danach = g + (i == letztes ? schluss : 0);
        int anfang = 0;
        while (anfang < n) {
            const size_t p = size_t(a.Anzahl() - 1);
            const int frei = (p == 0 ? ersteSeite : neueSeite) - a.Zeilen[p];
            const int rest = n - anfang;
            int x = rest;
            if (rest + danach > frei) {
                // An item a page holds is not split: it opens the next page. A longer one
                // fills this page first, and leaves a row for its closing part.
                const bool leer = a.Zeilen[p] == 0;
                if (anfang == 0 && !leer && n + danach <= neueSeite) {
                    neuerSlot();
                    continue;
                }
                x = std::min(frei - g, rest - 1);
                if (x < 1) {
                    // A page without a row of the list would never end it: a later page
                    // takes at least one row, however little room it has.
                    if (!leer || p == 0) {
                        neuerSlot();
                        continue;
                    }
                    x = std::max(1, std::min(frei - g, rest));
                }
            }
            if (a.Zeilen[p] == 0) {
                a.Erstes[p] = i;
                a.ErsteZeile[p] = anfang;
            }
            a.Ende[p] = i + 1;
            a.EndZeile[p] = anfang + x;
            a.Zeilen[p] += x + g;
            anfang += x;
            if (anfang < n) neuerSlot();
        }
    }
    return a;
}
