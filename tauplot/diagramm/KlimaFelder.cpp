#include "tauplot/diagramm/KlimaFelder.h"
#include "stammwerk/modell/Eingabebereiche.h"

#include "hilfsmittel/DoubleValidator.h"
#include "platform/window/Dialog.h"
#include "platform/window/Edit.h"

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

} // namespace klima
