/*
 * Puts range checks and a text limit on the fields of a climate dialog page, fills its period
 * fields with the DIN values, and checks the two typed period lengths before the page is accepted.
 * FelderPruefen is called once per page with that page's extra temperature fields. PeriodenPruefen
 * stops at the first refused period.
 */
#include "tauplot/diagramm/KlimaFelder.h"

#include "hilfsmittel/DoubleValidator.h"
#include "platform/services/MessageBox.h"
#include "platform/window/Dialog.h"
#include "platform/window/Edit.h"
#include "stammwerk/modell/Eingabebereiche.h"
#include "stammwerk/modell/KlimaPruefung.h"
#include "tauplot/property/SeitenHilfen.h"

#include <string>
#include <utility>

namespace klima {

void FelderPruefen(TDialog& d, std::initializer_list<int> weitereTemperaturen) {
    const auto pruefen = [&d](std::initializer_list<int> ids, Eingabebereich b) {
        // A field id the dialog lacks is skipped, so a page without one of these fields gets no
        // check for it and raises no error.
        for (int id : ids)
            if (auto* e = d.Item<TEdit>(id)) e->SetValidator(new TDoubleValidator(b.Von, b.Bis));
    };
    pruefen({105, 106, 114, 115}, eingabe::KlimaTemperatur);
    pruefen(weitereTemperaturen, eingabe::KlimaTemperatur);
    pruefen({107, 108, 116, 109}, eingabe::Feuchte);
    pruefen({113, 110}, eingabe::Periode);
    if (auto* e = d.Item<TEdit>(130)) e->LimitText(50);
}

void DinPeriodenSetzen(TDialog& d) {
    for (const auto& [id, wert] : kDinPerioden)
        if (auto* e = d.Item<TEdit>(id)) e->SetText(wert);
}

bool PeriodenPruefen(TDialog& d) {
    if (!d.IsCreated()) return true;
    for (const auto& [id, feld] :
         {std::pair{113, kTauperiodeFeld}, std::pair{110, kVerdunstungsperiodeFeld}}) {
        auto* dauer = d.Item<TEdit>(id);
        if (!dauer) continue;
        const std::string grund = PeriodeAblehnung(feld, seite::Zahl(d, id));
        // An empty reason means the period is accepted; the loop then moves on to the next field.
        if (grund.empty()) continue;
        MessageBox(grund, "Eingabe-Prüfung", MB_OK | MB_ICONEXCLAMATION);
        dauer->SetFocus();
        return false;
    }
    return true;
}

} // namespace klima
