/*
 * Decides whether a climate's condensation and evaporation periods can carry a moisture proof, and
 * words the refusal or remark for one that cannot. It also picks the decimals a period is printed
 * with, switching to exponent form for a nonzero value those decimals would show as 0.
 */
#include "stammwerk/modell/KlimaPruefung.h"

#include "hilfsmittel/Formatter.h"
#include "stammwerk/modell/Eingabebereiche.h"
#include "stammwerk/modell/TKlima.h"
#include "stammwerk/modell/WertePruefung.h"

#include <algorithm>
#include <cmath>
#include <string_view>

const char* const kTauperiodeFeld = "Dauer der Tauperiode";
const char* const kVerdunstungsperiodeFeld = "Dauer der Verdunstungsperiode";

namespace {

// Compares by text, so any pointer spelling kTauperiodeFeld matches; every other name is treated
// as the evaporation period.
bool tauperiode(const char* feld) {
    return std::string_view(feld) == kTauperiodeFeld;
}

} // namespace

bool PeriodeBrauchbar(double stunden) {
    // NaN is no period either; the upper limit is the field's range.
    return stunden >= eingabe::kKuerzestePeriode;
}

std::string PeriodeAblehnung(const char* feld, double stunden) {
    if (PeriodeBrauchbar(stunden)) return {};
    const bool tau = tauperiode(feld);
    std::string text = "Die " + std::string(feld) + " ist " + Dateiwert(stunden) + " h. ";
    // Only a condensation period of exactly 0 gets the no-condensate sentence; a negative, NaN or
    // fractional value of either period gets the one-hour sentence.
    text += tau && stunden == 0
                ? "Ohne Tauperiode fällt rechnerisch kein Tauwasser aus, und der Tauwassernachweis "
                  "beweist nichts."
                : "Mit einer Periode unter 1 h beweist der Tauwassernachweis nichts.";
    return text + "\nGeben Sie die " + feld +
           " ein (nach DIN 4108 Teil 3: " + (tau ? "1440" : "2160") + " h)!";
}

std::string PeriodeHinweis(const char* feld, double stunden) {
    // The value is not tested here; KlimaHinweis calls this only for a period that
    // UnbrauchbarePeriode rejected.
    const std::string was = std::string(feld) + " = " + Dateiwert(stunden) + " h: ";
    if (tauperiode(feld) && stunden == 0)
        return was + "ohne Tauperiode ist kein Tauwassernachweis möglich.";
    return was + "mit einer Periode unter 1 h ist kein Tauwassernachweis möglich.";
}

const char* UnbrauchbarePeriode(const TKlima& k) {
    if (!PeriodeBrauchbar(k.Tauperiode)) return kTauperiodeFeld;
    if (!PeriodeBrauchbar(k.Verdunstungsperiode)) return kVerdunstungsperiodeFeld;
    return nullptr;
}

bool KlimaBrauchbar(const TKlima& k) {
    return !UnbrauchbarePeriode(k);
}

std::string KlimaHinweis(const TKlima& k) {
    const char* feld = UnbrauchbarePeriode(k);
    if (!feld) return {};
    return PeriodeHinweis(feld, tauperiode(feld) ? k.Tauperiode : k.Verdunstungsperiode);
}

int DauerStellen(double stunden) {
    if (!std::isfinite(stunden)) return 0;
    double faktor = 1;
    // Tries 0 to 8 decimals and takes the first at which rounding moves the value by at most 1e-12
    // of it (absolute below 1). For example, 1440.25 fails at 0 and 1 decimals (1440, 1440.3) and
    // passes at 2; a value no count fits gets 9.
    for (int n = 0; n < 9; ++n, faktor *= 10)
        if (std::abs(std::round(stunden * faktor) / faktor - stunden) <=
            1e-12 * std::max(1.0, std::abs(stunden)))
            return n;
    return 9;
}

namespace {

// A period of a file so short that its decimals would print it as 0 (a
// subnormal 5e-324): it is named in the exponent form its remark uses.
bool ExponentDauer(double stunden) {
    // For example, 1e-10 gets 9 decimals, yet 1e-10·1e9 rounds to 0; 1e-13 passes at 0 decimals
    // and rounds to 0 there. Both take the exponent form.
    return stunden != 0 &&
           std::round(std::abs(stunden) * std::pow(10.0, DauerStellen(stunden))) == 0;
}

} // namespace

std::string DauerFormat(double stunden) {
    if (ExponentDauer(stunden)) return "%1.10lG";
    return "%1." + std::to_string(DauerStellen(stunden)) + "lf";
}

std::string DauerText(double stunden) {
    if (ExponentDauer(stunden)) return Dateiwert(stunden);
    return QTX_format("%.*lf", DauerStellen(stunden), stunden);
}
