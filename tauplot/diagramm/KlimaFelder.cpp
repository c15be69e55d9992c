#include "tauplot/diagramm/KlimaFelder.h"

#include "hilfsmittel/DoubleValidator.h"
#include "platform/services/MessageBox.h"
#include "platform/window/Dialog.h"
#include "platform/window/Edit.h"
#include "stammwerk/modell/Eingabebereiche.h"
#include "stammwerk/modell/KlimaPruefung.h"
#include "tauplot/property/SeitenHilfen.h"

namespace klima {

void FelderPruefen(TDialog& d, std::initializer_list<int> weitereTemperaturen) {
    const auto pruefen = [&d](std::initializer_list<int> ids, Eingabebereich b) {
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
    auto* dauer = d.Item<TEdit>(113);
    if (!d.IsCreated() || !dauer || TauperiodeBrauchbar(seite::Zahl(d, 113))) return true;
    MessageBox(kTauperiodeNullText, "Eingabe-Prüfung", MB_OK | MB_ICONEXCLAMATION);
    dauer->SetFocus();
    return false;
}

} // namespace klima
