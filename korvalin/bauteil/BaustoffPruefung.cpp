/*
 * Checks a material's λ and thickness before a layer or catalogue entry takes them, and drives the
 * information dialog until its values pass. BaustoffBearbeiten runs the system or ordinary dialog,
 * names any refusal from BaustoffUnbrauchbar and opens the dialog again. For a table layer made
 * thicker than eingabe::kSchichtdickeRueckfrage it asks through SchichtdickeBestaetigen, and on
 * "Nein" it puts the old thickness back with DickeSetzen. The refusal texts are shared constants.
 */
#include "korvalin/bauteil/BaustoffPruefung.h"

#include "korvalin/bauteil/BauteilTexte.h"
#include "korvalin/bauteil/TBaustoffInfoDialog.h"
#include "korvalin/bauteil/TBaustoffSystemInfoDialog.h"
#include "platform/services/MessageBox.h"
#include "stammwerk/modell/Eingabebereiche.h"
#include "stammwerk/modell/TBaustoff.h"
#include "stammwerk/modell/WertePruefung.h"

#include <algorithm>

const char* const kLambdaNullText =
    "Sie haben einen Baustoff mit lambda-Wert = 0 ausgewählt.\nSetzen Sie den "
    "korrekten lambda-Werte ein!";
const char* const kSystemDickeNullText =
    "Ein Systembauteil braucht eine Dicke größer 0!\nSein Wärmedurchlaßwiderstand "
    "ginge sonst verloren.";

std::string LambdaAblehnung(double lambda) {
    if (lambda == 0) return kLambdaNullText;
    return "Sie haben einen Baustoff mit lambda-Wert = " + Dateiwert(lambda) +
           " W/(mK) ausgewählt.\nKein Baustoff hat einen lambda-Wert unter " +
           Dateiwert(eingabe::kKleinstesLambda) +
           " W/(mK). Setzen Sie den korrekten lambda-Wert ein!";
}

std::string BaustoffUnbrauchbar(const TBaustoff& b) {
    // A system material's λ is d / R: a thickness of 0 is what sets it to 0.
    if (b.Schluessel.IsSystemBaustoff()) return b.Schichtdicke > 0 ? "" : kSystemDickeNullText;
    return b.LambdaUnbrauchbar() ? LambdaAblehnung(b.Lambda) : "";
}

void DickeSetzen(TBaustoff& b, double d) {
    if (b.Schluessel.IsSystemBaustoff()) {
        // R (m²K/W) comes from the old thickness in mm times 0.001 over λ, and a λ of 1e-6 or less
        // is taken as 1e-6. Example: 100 mm at λ 0.5 gives R 0.2, and 200 mm then sets λ to 1.0,
        // so R stays 0.2. The floor kLeinsterWiderstand keeps the divisor above zero.
        const double R = b.Lambda <= 0.000001 ? 0.001 * b.Schichtdicke * 1000000
                                              : 0.001 * b.Schichtdicke / b.Lambda;
        b.Lambda = 0.001 * d / std::max(R, eingabe::kKleinsterWiderstand);
    }
    b.Schichtdicke = d;
}

bool SchichtdickeBestaetigen(int nummer, const std::string& name, double d) {
    // A thickness of 100 mm or more is shown without decimals, anything less with two.
    const std::string frage = "Schicht " + std::to_string(nummer) + " \"" + name +
                              "\": " + Zahl(d >= 100 ? 0 : 2, d) +
                              " mm\nDie Schicht wäre dicker als 1 m. Ist die Dicke richtig?";
    return MessageBox(frage, "Eingabe-Prüfung", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES;
}

bool BaustoffBearbeiten(TWindow* parent, TBaustoff& b, int schicht) {
    const double alt = b.Schichtdicke;
    for (;;) {
        const int ergebnis = b.Schluessel.IsSystemBaustoff()
                                 ? TBaustoffSystemInfoDialog(parent, b, false).Execute()
                                 : TBaustoffInfoDialog(parent, b, false).Execute();
        if (ergebnis != IDOK) return false;
        if (const std::string grund = BaustoffUnbrauchbar(b); !grund.empty()) {
            Warnung(grund, "Eingabe-Prüfung");
            continue;
        }
        // Asks only for a table layer whose thickness is beyond the limit and differs from its
        // value on entry, so reopening an already thick layer unchanged asks nothing.
        if (schicht > 0 && b.Schichtdicke > eingabe::kSchichtdickeRueckfrage &&
            b.Schichtdicke != alt && !SchichtdickeBestaetigen(schicht, b.Name, b.Schichtdicke)) {
            DickeSetzen(b, alt);
            continue;
        }
        return true;
    }
}
