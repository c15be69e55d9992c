#include "stammwerk/modell/KlimaPruefung.h"

#include "stammwerk/modell/TKlima.h"

const char* const kTauperiodeNullText =
    "Die Dauer der Tauperiode ist 0 h. Ohne Tauperiode fällt rechnerisch kein Tauwasser aus, "
    "und der Tauwassernachweis beweist nichts.\nGeben Sie die Dauer der Tauperiode ein (nach "
    "DIN 4108 Teil 3: 1440 h)!";
const char* const kTauperiodeNullHinweis =
    "Dauer der Tauperiode = 0 h: ohne Tauperiode ist kein Tauwassernachweis möglich.";

const char* const kTauperiodeFeld = "Dauer der Tauperiode";

bool TauperiodeBrauchbar(double stunden) {
    return stunden > 0;
}

const char* KlimaUnbrauchbar(const TKlima& k) {
    return TauperiodeBrauchbar(k.Tauperiode) ? nullptr : kTauperiodeNullText;
}
