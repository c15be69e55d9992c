// Layers at the limits the layer table accepts (99999 mm thick, λ, ρ and c
// from nearly 0 to their top): every sheet and the certificate print numbers
// or " -- " with a reason, never "nan" or "inf".
#include "korvalin/tests/BeispielMitWert.h"
#include "korvalin/tests/BlattTexte.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/modell/TRBauteil.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Lage {
    const char* name;
    double dicke, lambda, rohdichte, kapazitaet; // mm, W/(m·K), kg/m³, J/(kg·K)
    const char* periodisch;                      // printed on the periodic sheet
    bool ohneWiderstand = false;                 // every layer so, and no surface resistances
};

// A damping of hundreds of digits prints in the exponent form; one beyond
// the range of numbers says so.
const Lage kLagen[] = {
    {"Beton", 99999, 2.1, 2400, 1000, "E+"},
    {"Daemmung", 99999, 0.04, 30, 1500, "E+"},
    {"Holz", 99999, 0.13, 500, 1600, " -- (über 1E+308) "},
    {"Oberste_Grenzen", 99999, 99999, 9999, 99999, " = "},
    {"Kleinstes_Lambda", 99999, 0.001, 9999, 99999, " -- (über 1E+308) "},
    {"Dicke_0", 0, 2.1, 2400, 1000, " = "},
    {"Nichts_haelt_Waerme", 0, 2.1, 2400, 1000, " -- (ohne Wärmedurchlasswiderstand) ", true},
};

using GrenzwerteBlatt = blatttest::MitProgrammordner<Lage>;

TEST_P(GrenzwerteBlatt, EverySheetPrintsNumbers) {
    const Lage& l = GetParam();
    // The middle layer of every area range of every component type.
    const auto daten = beispieltest::mitWert("beispiel.pro", [&](TProjekt& p) {
        for (TRBauteil& t : p.RBauteile) {
            if (l.ohneWiderstand) t.Rsi = t.Rse = 0;
            for (TEinfachBauteil& e : t.Flaechenanteile) {
                if (e.Schichten.IsEmpty() || e.kWertVorgegeben) continue;
                for (TSchicht& s : e.Schichten) {
                    const bool mitte = &s == &e.Schichten[e.Schichten.GetItemsInContainer() / 2];
                    if (s.Schluessel.IsSystemBaustoff() || !(mitte || l.ohneWiderstand)) continue;
                    s.Schichtdicke = l.dicke;
                    s.Lambda = l.lambda;
                    s.Rohdichte = l.rohdichte;
                    s.Waermekapazitaet = l.kapazitaet;
                }
            }
        }
    });
    // Opened as a file: every result is computed from these inputs.
    auto g = std::make_unique<TGesamtProjekt>(dirs.Dirs().programData);
    ASSERT_EQ(g->Oeffnen(daten, dirs.Dirs().programData / "grenzen.pro"), 0) << g->LetzterFehler();
    ASSERT_TRUE(g->ErsetzteWerte().empty()) << "the values lie inside the dialogs' ranges";
    TProjekt& p = *g->AktuellesProjekt;
    p.Massenermittlung();
    ProjektSetzen(std::move(g));
    const std::vector<std::string> texte = blatttest::alleBlaetter(p);
    const auto hat = [&](const char* text) {
        return std::any_of(texte.begin(), texte.end(),
                           [&](const std::string& t) { return t.find(text) != std::string::npos; });
    };
    ASSERT_TRUE(hat(" Periodenlänge T = 24 h ")) << "the periodic sheet is among them";
    EXPECT_TRUE(hat(l.periodisch));
    for (const std::string& t : texte) EXPECT_FALSE(blatttest::KeineZahl(t)) << t;
}

INSTANTIATE_TEST_SUITE_P(Lagen, GrenzwerteBlatt, ::testing::ValuesIn(kLagen),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
