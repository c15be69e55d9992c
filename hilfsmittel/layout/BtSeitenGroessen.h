#pragma once
// Page layout of the data sheets: margins in the page engine's layout units
// (891 x 1260 for a portrait A4 page) and which sheet parts are printed.
#include "hilfsmittel/layout/IniEinstellungenGroessen.h"

#include <array>
#include <cstdint>
#include <string>

// The most that opposite margins take together, an office's letterhead and binding
// margins included (DIN 5008 form B: 4,5 cm at the top); within them every block that
// cannot be split fits itself to the body. 7,0 cm down and 6,0 cm across, rounded down
// to whole units as the page dialog stores a typed margin.
inline constexpr int32_t MaxRandObenUnten = 296;   // page units (29.7 cm / 1260 units)
inline constexpr int32_t MaxRandLinksRechts = 254; // page units

class TBtSeitenGroessen;
// A stored margin in centimetres as its field shows it, with one decimal, where
// typing that number gives these units back (typed margins are truncated to
// units); otherwise the exact length.
double RandInCm(int32_t einheiten, double cmJeEinheit);
// What is wrong with the margins, as a German sentence naming the limit; empty
// when they keep it.
std::string RandFehler(const TBtSeitenGroessen& seite);
// The same, the sentence naming the margins as the user gave them in centimetres
// (Oben, Unten, Links, Rechts); the check itself takes the page units.
using RaenderInCm = std::array<double, 4>;
std::string RandFehler(const TBtSeitenGroessen& seite, const RaenderInCm& zentimeter);

class TBtSeitenGroessen : public TIniEinstellungenGroessen {
public:
    static constexpr const char* Abschnitt = "Seitenlayout";

    void Laden(bool bGlobal, bool bProjekt) override;
    // Refuses margins that RandFehler names, saying so, and writes nothing.
    bool Speichern(bool bGlobal, bool bProjekt) override;

    int32_t Oben = 30;
    int32_t Unten = 30;
    int32_t Links = 30;
    int32_t Rechts = 30;
    // The switches start at their read defaults, so an object that is never
    // loaded holds no undefined values.
    int32_t Seitenumrandung = 1;
    int32_t Kopfzeile = 0;
    int32_t Fusszeile = 0;
    int32_t Schichtgrafik = 1;
    int32_t Glasergrafik = 1;
    int32_t Temperaturgrafik = 1;
    int32_t Eingabefelder = 0;
    int32_t Glaserformeln = 1;
    int32_t FeuchteDaten = 1;
};
