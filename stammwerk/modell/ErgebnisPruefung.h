#pragma once
// The results a project file holds (U-values, temperatures, moisture,
// verdicts, sums, the proof) are computed again from its inputs on reading:
// nothing printed is taken on the file's word. The places whose stored
// results differed are named, so that the user knows the file claimed
// something its own inputs do not give.
#include <string>
#include <vector>

class TGesamtProjekt;
class TProjekt;

// Computes every result of the variant from its inputs, exactly as opening
// does. Whatever creates or changes results ends with it, so that the file
// saved afterwards holds what reading it computes again.
void ErgebnisseBerechnen(TProjekt& v);

// An area or volume entry whose formula does not compute: it keeps its
// value, marked again by every computation (and so at every opening).
struct UnberechenbareFormel {
    std::string Feld;  // as the variant's mark names it: "..., Eintrag "Dach": Formel"
    std::string Grund; // the error, the value kept and where the formula is corrected
};
std::vector<UnberechenbareFormel> UnberechenbareFormeln(const TProjekt& v);

// The stored results of every variant, in the order they are walked.
struct Ergebnisstand {
    struct Stelle {
        std::string Name; // "Bauteil "Außenwand"", "Variante "Standardprojekt""
        std::vector<double> Werte;
        double Kennwert = 0; // k_m of a type, the verdict of a variant
    };
    std::vector<std::vector<Stelle>> Varianten;
    // Per variant, in the order they are walked: the values of the area and
    // volume entries with the sum each list gives (a gross area, V).
    std::vector<std::vector<double>> Mengen;
};

struct GeaendertesErgebnis {
    std::string Stelle;
    std::string Hinweis; // "k-Wert gespeichert 0,258, berechnet 2,480"; may be empty
};

Ergebnisstand ErgebnisseMerken(const TGesamtProjekt& g);

// Computes every result of every variant from its inputs and names the
// places whose results differ from `gespeichert` beyond rounding. The
// entries' formulas give their values, the entries the gross areas and V;
// a formula that does not compute keeps its value, marked, and is named. Types,
// windows and variants marked for replaced values are left out: their
// message names them already.
std::vector<GeaendertesErgebnis> ErgebnisseNeuBerechnen(TGesamtProjekt& g,
                                                        const Ergebnisstand& gespeichert);

// The German message naming each changed place (at most `hoechstens`
// lines, then how many more).
std::string GeaenderteErgebnisseMeldung(const std::vector<GeaendertesErgebnis>& stellen,
                                        size_t hoechstens = 20);

// The German message naming the broken links of the file (at most
// `hoechstens` lines, then how many more).
std::string FassadenlistenfehlerMeldung(const std::vector<std::string>& fehler,
                                        size_t hoechstens = 20);
