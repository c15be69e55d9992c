// Rise of the moisture content of wood and wood-based layers by the condensate that forms
// at their faces or between their layers in the condensation period.
#include "stammwerk/feuchte/Holzfeuchte.h"

#include "hilfsmittel/Formatter.h"
#include "stammwerk/feuchte/GlaserKonstanten.h"
#include "stammwerk/feuchte/GleicherBaustoff.h"
#include "stammwerk/modell/TEinfachBauteil.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {
constexpr uint16_t kGruppeHolz = 6;
constexpr uint16_t kUntergruppeVollholz = 0;
} // namespace

Holzart HolzartVon(const TBaustoffSchluessel& s) {
    if (s.Gruppe != kGruppeHolz) return Holzart::Keins;
    const bool mitgeliefert = s.Katalog == 0 || s.Katalog == 1;
    return mitgeliefert && s.Untergruppe == kUntergruppeVollholz ? Holzart::Vollholz
                                                                 : Holzart::Holzwerkstoff;
}

double HolzfeuchteGrenze(Holzart art) {
    return art == Holzart::Vollholz ? 0.05 : 0.03;
}

std::optional<HolzfeuchtePruefung> HolzfeuchtePruefen(const TEinfachBauteil& e) {
    // A run that did not get to the layers leaves their fields of an earlier one.
    if (e.kWertVorgegeben != 0 || e.Taupunkt.Fall == 0 ||
        !(e.Diffusion.Tauwassermenge > glaser::kTauwasserSchwelle))
        return std::nullopt;
    std::vector<const TSchicht*> L;
    for (const TSchicht& s : e.Schichten) L.push_back(&s);
    const int n = int(L.size());
    // Condensate of the condensation period at boundary b; the surfaces (b = 0 holds the
    // surface condensate, b = n is the outer surface) are never sites.
    auto tauwasser = [&](int b) {
        if (b < 1 || b >= n || L[size_t(b)]->TaupunktMarke[0] == 0) return 0.0;
        const double w = L[size_t(b)]->Tauwassermenge[0];
        return std::isfinite(w) && w > 0 ? w : 0.0;
    };

    std::optional<HolzfeuchtePruefung> schlechteste;
    double schlechtesteAnteil = 0;
    for (int i = 0; i < n;) {
        int j = i;
        while (j + 1 < n && GleicherBaustoff(*L[size_t(j)], *L[size_t(j + 1)])) ++j;
        const TSchicht& s = *L[size_t(i)];
        const Holzart art = HolzartVon(s.Schluessel);
        if (art != Holzart::Keins) {
            HolzfeuchtePruefung p;
            p.ersteSchicht = i;
            p.letzteSchicht = j;
            p.art = art;
            p.name = s.Name;
            double dicke = 0;
            for (int k = i; k <= j; ++k) dicke += L[size_t(k)]->Schichtdicke;
            for (int b = i; b <= j + 1; ++b) p.tauwasser += tauwasser(b);
            p.masse = s.Rohdichte * 0.001 * dicke;
            if (p.tauwasser > glaser::kTauwasserSchwelle) {
                p.anstieg =
                    p.masse > 0 ? p.tauwasser / p.masse : std::numeric_limits<double>::infinity();
                const double anteil = p.anstieg / HolzfeuchteGrenze(art);
                if (!schlechteste || anteil > schlechtesteAnteil) {
                    schlechteste = p;
                    schlechtesteAnteil = anteil;
                }
            }
        }
        i = j + 1;
    }
    return schlechteste;
}

std::string HolzfeuchteText(const HolzfeuchtePruefung& p, Feuchteurteil urteil) {
    const char* art = p.art == Holzart::Vollholz ? " (Holz)" : " (Holzwerkstoff)";
    const double grenze = 100 * HolzfeuchteGrenze(p.art);
    std::string t = "Erhöhung des massebezogenen Feuchtegehalts von " + p.name;
    if (!std::isfinite(p.anstieg))
        t += " nicht bestimmbar (Rohdichte oder Dicke 0)! \n";
    else if (p.erfuellt())
        return t +
               QTX_format("%s%3.1lf%s%1.0lf%s%s", " = ", 100 * p.anstieg, " % <= ", grenze, " %",
                          art) +
               " \n";
    else
        t +=
            QTX_format("%s%3.1lf%s%1.0lf%s%s", " = ", 100 * p.anstieg, " % > ", grenze, " %", art) +
            "! \n";
    return urteil == Feuchteurteil::Nennen ? t + glaser::kNichtUnbedenklich : t;
}
