#pragma once
// A value that a project file held outside its dialog's range and that was
// replaced by its default on reading. It stays marked, and holds back the
// verdicts that use it, until the user confirms the page that shows it.
#include <cstdint>
#include <string>
#include <vector>

// The dialog page that shows a value: OK there confirms it.
enum class Eingabeseite : uint8_t {
    Bauteil,            // component editor: layers, area ranges, direct U (its OK)
    BauteilTyp,         // component editor "Typ": Rsi, Rse
    BauteilKlima,       // "Klima", tab "Klimabedingungen"
    BauteilTemperatur,  // "Klima", tab "Temperaturverlauf"
    Fenster,            // window editor
    ProjektGebaeudeTyp, // project settings "Gebäude-Typ"
    ProjektKlima,       // project settings "Klima"
    ProjektTemperatur,  // project settings "Temperatur"
    ProjektWohnflaeche, // project settings "Wohnfläche"
    ProjektNiedrigenergie,
    Heizsystem, // project settings "Heizsystem": the consumption only
    Variante,   // areas, facades, placed windows, volumes
};

struct Markierung {
    std::string Feld; // within its item: "Innentemperatur Tauperiode"
    Eingabeseite Ort = Eingabeseite::Variante;
    friend bool operator==(const Markierung&, const Markierung&) = default;
};
using Markierungen = std::vector<Markierung>;

// Confirms the values of page `s`; true when one was marked.
bool Bestaetigen(Markierungen& m, Eingabeseite s);
bool Markiert(const Markierungen& m, Eingabeseite s);

// What a page's values feed. The climate of a type and the temperature
// profile feed no U-value and no limit: the heat-protection proof and the
// type's own verdicts do not use them, nor do the project's climate pages,
// which are only defaults for new types. The moisture proof uses the layers,
// the surface resistances and the climate, not the temperature profile.
bool FuerNachweis(Eingabeseite s);
bool FuerFeuchte(Eingabeseite s);
// True when a mark in `m` lies on a page for which `benutzt` is true.
bool Markiert(const Markierungen& m, bool (*benutzt)(Eingabeseite));
// Where the user confirms the page: "Projekt-Einstellungen, "Klima"".
std::string SeitenName(Eingabeseite s);
// "Ersetzter Wert nicht bestätigt: " + what: the reason beside a verdict
// that a mark holds back.
std::string UnbestaetigtText(const std::string& was);

// Marks of a whole project written beside its autosave copy, one line a
// mark: variant number, item ("B" type, "F" window, "V" variant), the
// item's number, the page, the field. Lines that do not read are skipped.
struct GespeicherteMarkierung {
    int Variante = 0;
    char Art = 'V';
    int Nummer = 0;
    Markierung Wert;
    friend bool operator==(const GespeicherteMarkierung&, const GespeicherteMarkierung&) = default;
};
std::string MarkierungenText(const std::vector<GespeicherteMarkierung>& m);
std::vector<GespeicherteMarkierung> MarkierungenLesen(const std::string& text);
