// The moisture remarks under a cross-section's Glaser data.
#include "hilfsmittel/Formatter.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "korvalin/datenblatt/TDatenblattBasis.h"
#include "platform/gdi/DC.h"
#include "stammwerk/feuchte/GlaserKonstanten.h"
#include "stammwerk/feuchte/Holzfeuchte.h"
#include "stammwerk/modell/KlimaPruefung.h"
#include "stammwerk/modell/TEinfachBauteil.h"
#include "stammwerk/modell/TRBauteil.h"
#include "stammwerk/modell/WertePruefung.h"

#include <algorithm>
#include <cstdio>

void TDatenblattBasis::FeuchteHinweise(TDC& dc, TEinfachBauteil* eb, int pass) {
    Durchgang = pass;
    if (!eb) return;
    const auto& fehler = eb->Diffusion.Nachweisfehler;
    const bool verdunstung = fehler[0] != 0;
    const bool tauwasser = fehler[1] != 0;
    const bool oberflaeche = fehler[4] != 0;
    const bool abgebrochen = fehler[2] != 0;
    // Replaced values the moisture proof uses fail it whatever the amounts.
    const Markierungen* marken = Block.Bauteil ? &Block.Bauteil->Unbestaetigt : nullptr;
    const bool markiert = marken && Markiert(*marken, FuerFeuchte);
    // A climate without a condensation period proves nothing (KlimaPruefung.h).
    const TRBauteil* b = Block.Bauteil;
    const bool ohneTauperiode = b && b->Klima.KlimaMerker1 == 0 && !KlimaBrauchbar(b->Klima);
    // Condensate in wood is checked against its own limit, met or not.
    const auto holz = HolzfeuchtePruefen(*eb);
    if (!verdunstung && !tauwasser && !oberflaeche && !abgebrochen && !markiert &&
        !ohneTauperiode && !holz)
        return;

    std::string text = "\n";
    if (verdunstung)
        text += std::string("Verdunstungsmenge ist kleiner als Tauwassermenge! \n") +
                glaser::kNichtUnbedenklich;
    const double wT = eb->Diffusion.Tauwassermenge;
    if (tauwasser) {
        // The assessment the user entered in the component editor.
        switch (eb->TauwassergrenzeAusgenommen) {
        case 1:
            text += QTX_format("%s%4.3lf%s%s%s", "Die Tauwassermenge = ", wT, " kg/m² ",
                               "wird als unbedenklich eingestuft! \n", eb->Beschreibung.c_str());
            break;
        case 2:
            text += QTX_format("%s%4.3lf%s%s%s", "Die Tauwassermenge = ", wT, " kg/m² ",
                               "wird als bedenklich eingestuft! \n", eb->Beschreibung.c_str());
            break;
        default:
            text += QTX_format("%s%4.3lf%s%s", "Erhebliche Tauwassermenge = ", wT, " kg/m²! \n",
                               "Bitte prüfen Sie, ob Tauwassermenge unbedenklich ist!");
            break;
        }
    }
    if (oberflaeche) {
        const double menge = eb->AnzahlSchichten() > 0 ? eb->Schichten[0].Tauwassermenge[0] : 0.0;
        char zeile[128];
        std::snprintf(zeile, sizeof zeile, "%s%3.1f%s", "   --->     Tauwassermenge = ", menge,
                      " kg/m² \n");
        text += "Tauwasserausfall an der Innenoberfläche des Bauteils! ";
        text += zeile;
    }
    // The request to check the condensate and the user's reason end without a line break;
    // the surface sentence runs on after them, the further remarks start a line of their own.
    const auto eigeneZeile = [&](const std::string& satz) {
        if (text.back() != '\n') text += " \n";
        text += satz;
    };
    if (holz)
        eigeneZeile(HolzfeuchteText(*holz, verdunstung ? Feuchteurteil::SchonGenannt
                                                       : Feuchteurteil::Nennen));
    // Values kept as read (a λ of 0, a period of 0 h) are not called replaced:
    // their remark says they were kept and marked, and where to correct them.
    const std::vector<BehaltenerWert> behalten =
        b ? BehalteneWerte(*b) : std::vector<BehaltenerWert>{};
    const auto behaltenBei = [&behalten](const Markierung& m) {
        const auto it = std::find_if(behalten.begin(), behalten.end(),
                                     [&m](const BehaltenerWert& x) { return x.Marke == m; });
        return it == behalten.end() ? nullptr : &*it;
    };
    const char* periodenFeld = b ? UnbrauchbarePeriode(b->Klima) : nullptr;
    const Markierung periode{periodenFeld ? periodenFeld : "", Eingabeseite::BauteilKlima};
    const bool periodeMarkiert =
        marken && std::find(marken->begin(), marken->end(), periode) != marken->end();
    const BehaltenerWert* periodeBehalten = periodeMarkiert ? behaltenBei(periode) : nullptr;
    if (ohneTauperiode)
        eigeneZeile((periodeBehalten ? BehaltenText(*periodeBehalten) : KlimaHinweis(b->Klima)) +
                    " \n");
    if (abgebrochen) eigeneZeile(std::string(glaser::kVerdunstungAbgebrochen) + " \n");
    if (markiert)
        for (const Markierung& m : *marken) {
            if (!FuerFeuchte(m.Ort) || (ohneTauperiode && m == periode)) continue;
            const BehaltenerWert* w = behaltenBei(m);
            eigeneZeile((w ? BehaltenText(*w) : UnbestaetigtText(m.Feld)) + " \n");
        }
    const bool warnung = verdunstung || tauwasser || oberflaeche || abgebrochen || markiert ||
                         ohneTauperiode || (holz && !holz->erfuellt());
    dc.SetTextColor(warnung ? Texte().Farbe(Textstil::Warnung) : TColor::Black);
    KommentarZeichnen(dc, text, pass);
    dc.SetTextColor(TColor::Black);
}
