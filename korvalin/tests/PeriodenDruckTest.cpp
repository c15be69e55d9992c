// A period that is not a whole number of hours prints with its decimals on
// every sheet that names it, never rounded to another number of hours: the
// component's climate on the proofs and data sheets, the Glaser comparison
// and the Glaser formula lines (which printed 1,5 h as "2 * ( 0.106 ..." and
// 1440,25 h as "1440 * ( ..."). Whole hours print as before. The timber
// house with its periods changed through the file writer, opened as a file.
#include "korvalin/tests/BeispielMitWert.h"
#include "korvalin/tests/BlattTexte.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/modell/TRBauteil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// How one period prints: in the climate's cell, in the comparison's "Dauer"
// row, as the factor of a formula line, and what it would be rounded.
struct Periode {
    double stunden;
    const char* klima;
    const char* vergleich;
    const char* formel;
    const char* gerundet; // nullptr for whole hours
};

const Periode kAnderthalb{1.5, "1,5 h ", " 1.5 Stunden ", "1.5", "2"};
const Periode kViertel{1440.25, "1.440,25 h ", " 1440.25 Stunden ", "1440.25", "1440"};
const Periode kTau{1440, "1.440 h ", " 1440 Stunden ", "1440", nullptr};
const Periode kVerdunstung{2160, "2.160 h ", " 2160 Stunden ", "2160", nullptr};

struct Fall {
    const char* name;
    Periode tau, verdunstung; // of every component
};

const Fall kFaelle[] = {
    {"Anderthalb_Stunden_Tauperiode", kAnderthalb, kViertel},
    {"Anderthalb_Stunden_Verdunstungsperiode", kViertel, kAnderthalb},
    {"Ganze_Stunden", kTau, kVerdunstung},
};

// The sheets that print the periods, and where.
enum Ort { Klima = 1, Vergleich = 2, Formel = 4 };
struct Blatt {
    int art;
    int orte;
};
const Blatt kBlaetter[] = {
    {0, Klima},          // Wärmeschutznachweis
    {4, Klima | Formel}, // klimabedingter Feuchteschutz
    {5, Klima | Formel}, // Bauteil-Daten
    {9, Klima},          // Bauteil-Datei
    {14, Vergleich},     // Vergleich Glaser-Diagramme
};

// Whether a formula line has `zahl` as a factor: "1.5 * ( 0.106" or
// " = 1440.25 * ( 0.051", not "21440 * (".
bool faktor(const std::vector<std::string>& texte, const char* zahl) {
    const std::string f = std::string(zahl) + " * ( ";
    return std::any_of(texte.begin(), texte.end(), [&](const std::string& t) {
        for (size_t i = t.find(f); i != std::string::npos; i = t.find(f, i + 1))
            if (i == 0 || t[i - 1] == ' ') return true;
        return false;
    });
}

// The case's name in place of its bytes.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

using PeriodenDruck = blatttest::MitProgrammordner<Fall>;

TEST_P(PeriodenDruck, EverySheetPrintsThePeriodWithItsDecimals) {
    const Fall& f = GetParam();
    const auto daten = beispieltest::mitWert("beispiel_holzhaus.pro", [&](TProjekt& p) {
        for (TRBauteil& t : p.RBauteile) {
            t.Klima.Tauperiode = f.tau.stunden;
            t.Klima.Verdunstungsperiode = f.verdunstung.stunden;
        }
    });
    auto g = std::make_unique<TGesamtProjekt>(dirs.Dirs().programData);
    ASSERT_EQ(g->Oeffnen(daten, dirs.Dirs().programData / "perioden.pro"), 0) << g->LetzterFehler();
    ASSERT_TRUE(g->ErsetzteWerte().empty()) << "every period is one the dialogs take";
    TProjekt& p = *g->AktuellesProjekt;
    ProjektSetzen(std::move(g));
    for (const Blatt& b : kBlaetter) {
        SCOPED_TRACE(b.art);
        const auto texte = blatttest::Blaetter(p, {b.art}, false);
        for (const Periode* d : {&f.tau, &f.verdunstung}) {
            SCOPED_TRACE(d->stunden);
            // The cells hold nothing but the value and its unit.
            if (b.orte & Klima) {
                EXPECT_NE(std::find(texte.begin(), texte.end(), d->klima), texte.end());
            }
            if (b.orte & Vergleich) {
                EXPECT_NE(std::find(texte.begin(), texte.end(), d->vergleich), texte.end());
            }
            if (b.orte & Formel) {
                EXPECT_TRUE(faktor(texte, d->formel));
                if (d->gerundet) {
                    EXPECT_FALSE(faktor(texte, d->gerundet));
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Perioden, PeriodenDruck, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
