#pragma once
// The numbers of a project read from a file, checked against the ranges that
// their dialogs allow. A value outside its range (also NaN, infinite) is
// replaced by the field's default and its component type, window type or
// variant marked, so that no proof counts as met with it; a value that
// cannot be replaced without changing what the file means refuses the file.
#include "stammwerk/modell/Markierung.h"

#include <string>
#include <vector>

class TGesamtProjekt;
class TRBauteil;

struct ErsetzterWert {
    std::string Stelle; // "Bauteil "Außenwand"" or "Variante "Standardprojekt""
    std::string Feld;   // "Innentemperatur Tauperiode"
    double Wert = 0;    // as read
    double Von = 0, Bis = 0;
    bool Prozent = false; // stored as a fraction, typed in % in its dialog
    // Kept as read and marked, since no default is better: a value in range
    // that no real input has (a λ of 0, a condensation period of 0 h).
    bool OhneVon = false;
    Eingabeseite Seite = Eingabeseite::Variante; // where it is typed
};

// The names of the heating page's values in messages and marks; the energy
// sheet marks its cells by them.
namespace heizsystem {
inline constexpr const char* Gradtagzahl = "Gradtagzahl";
inline constexpr const char* Wirkungsgrad = "Wirkungsgrad der Heizung";
inline constexpr const char* Heizwert = "Heizwert";
inline constexpr const char* Brennwert = "Brennwert";
inline constexpr const char* Preis = "Brennstoffpreis";
inline constexpr const char* CO2 = "CO2-Faktor";
inline constexpr const char* Warmwassertemperatur = "Warmwassertemperatur";
inline constexpr const char* Kaltwassertemperatur = "Kaltwassertemperatur";
inline constexpr const char* Liter = "Warmwasser Liter pro Tag";
} // namespace heizsystem

struct WertePruefung {
    std::vector<ErsetzterWert> Ersetzt;
    std::string Unbrauchbar; // why the file cannot be used; empty when it can
};

// No value among them was replaced: each was kept and marked, or there is
// none. Kept values need no save; every opening marks them again.
bool NurBehalten(const std::vector<ErsetzterWert>& werte);

// Checks every variant; replaces and marks. The results are computed again
// afterwards, with every other result of the file (ErgebnisPruefung.h).
WertePruefung WertePruefen(TGesamtProjekt& g);

// Marks each layer of t whose λ no real layer has, as reading marks it; for
// the component's page once its marks are lifted: such a value stays marked
// until the user gives a real one.
void UnbrauchbareSchichtenMarkieren(TRBauteil& t);

// The German message naming each replaced value and each value kept and
// marked, with the page where it is typed (at most `hoechstens` lines of
// each, then how many more).
std::string ErsetzteWerteMeldung(const std::vector<ErsetzterWert>& werte, size_t hoechstens = 20);

// A value as the messages name it: "0,001", "99999999", "4,940656458E-324",
// "keine Zahl".
std::string Dateiwert(double x);

// A value of a component type that reading keeps and marks (see
// ErsetzterWert::OhneVon), with the mark reading gives it.
struct BehaltenerWert {
    Markierung Marke;
    ErsetzterWert Wert;
};
// Those the type holds as it stands, marked or not.
std::vector<BehaltenerWert> BehalteneWerte(const TRBauteil& t);
// The reason beside a verdict that such a value holds back: the value, that
// it was kept and marked, and where a real one is typed (no final stop).
std::string BehaltenText(const BehaltenerWert& b);

class TProjekt;
// Why marks hold back the variant's proof, one line per value that
// NachweisMarkierungen names: a replaced value as UnbestaetigtText words it,
// a kept one as BehaltenText does, after its component's name, an entry whose
// formula does not compute as UnberechenbareFormeln does.
std::vector<std::string> NachweisGruende(const TProjekt& v);

// The unconfirmed values that reading the project as it stands would mark
// again (kept values, entries whose formula does not compute), named as
// UnbestaetigteWerte names them.
std::vector<std::string> WiederMarkierteWerte(const TGesamtProjekt& g);

// The unconfirmed values, named as UnbestaetigteWerte names them: those
// replaced by defaults apart from those kept and marked.
struct UnbestaetigteGruppen {
    std::vector<std::string> Ersetzt, Behalten;
};
UnbestaetigteGruppen UnbestaetigteWerteGruppieren(const TGesamtProjekt& g);

// The message after the marks of an autosave copy came back: its values
// grouped and worded as the opening message groups and words them.
std::string GeretteteWerteMeldung(const TGesamtProjekt& g, size_t hoechstens = 20);

// The question before a save writes unconfirmed defaults into the file,
// naming each value with its page; values that stay marked in the saved
// file are named as such. Empty when there is nothing to ask: no default
// would become the user's input.
std::string ErsetzteWerteSpeichernFrage(const TGesamtProjekt& g);
