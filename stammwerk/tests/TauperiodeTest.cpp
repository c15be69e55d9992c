// A moisture proof needs a condensation period. The timber house's north
// wall with 80 % inside humidity fails at 1440 h (0,263 kg/m² of condensate
// in its boards); with a period of 0 h the Glaser method finds none, and the
// wall must not pass for that. A file holding 0 h keeps it, named and marked.
#include "stammwerk/modell/KlimaPruefung.h"
#include "stammwerk/modell/ProjektMarkierungen.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/WertePruefung.h"

#include "stammwerk/tests/Holzhaus.h"

#include <gtest/gtest.h>

namespace {

using holzhaus::Gelesen;
using holzhaus::nordwand;
const std::filesystem::path kHolz = holzhaus::kDatei;

TEST(Tauperiode, NoMoistureVerdictIsMetWithoutACondensationPeriod) {
    struct Fall {
        const char* name;
        double feuchte, tau, verdunstung;
        uint16_t merker; // KlimaMerker1: 0 the proof is led
        uint16_t erfuellt;
    };
    const Fall faelle[] = {
        // The wall: condensate 0,263 kg/m², the proof fails.
        {"Fails at 1440 h", 0.8, 1440, 2160, 0, 0},
        {"And at 0 h", 0.8, 0, 2160, 0, 0},
        // The standard climate: met, but not without a period.
        {"DIN climate", 0.5, 1440, 2160, 0, 1},
        {"DIN climate at 0 h", 0.5, 0, 2160, 0, 0},
        // No evaporation period: the condensate that the standard climate
        // leaves and that dries in its 2160 h cannot dry, and fails: the safe side.
        {"No evaporation", 0.8, 1440, 0, 0, 0},
        {"No evaporation, DIN climate", 0.5, 1440, 0, 0, 0},
        // A climate that leaves the proof out uses no period.
        {"Proof not led", 0.8, 0, 2160, 2, 1},
    };
    TGesamtProjekt g("/tmp");
    ASSERT_EQ(g.Oeffnen(kHolz), 0) << g.LetzterFehler();
    TRBauteil* t = nordwand(*g.AktuellesProjekt);
    ASSERT_NE(t, nullptr);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        t->Klima.PhiI = f.feuchte;
        t->Klima.Tauperiode = f.tau;
        t->Klima.Verdunstungsperiode = f.verdunstung;
        t->Klima.KlimaMerker1 = f.merker;
        t->FeuchteBerechnen(1);
        EXPECT_EQ(t->FeuchteErfuellt, f.erfuellt);
        for (const TEinfachBauteil& e : t->Flaechenanteile)
            if (e.GlaserDiagrammAnzeigenMoeglich() && f.tau == 0 && f.merker == 0) {
                EXPECT_EQ(e.FeuchteErfuellt, 0);
            }
        if (f.feuchte == 0.8 && f.tau == 1440 && f.verdunstung > 0) {
            EXPECT_NEAR(t->Flaechenanteile[0].Diffusion.Tauwassermenge, 0.263, 0.0005);
        }
        // The proof's other routes end in the same check.
        t->WSchVO(0, 1, 0);
        EXPECT_EQ(t->FeuchteErfuellt, f.erfuellt);
    }
}

TEST(Tauperiode, AFileWithoutOneOpensWithTheValueKeptNamedAndMarked) {
    Gelesen r([](TProjekt& p) {
        nordwand(p)->Klima.Tauperiode = 0;
        p.Klima.Tauperiode = 0;
    });
    TRBauteil& t = *nordwand(r.p());
    EXPECT_EQ(t.Klima.Tauperiode, 0);
    EXPECT_EQ(r.p().Klima.Tauperiode, 0);
    EXPECT_EQ(t.Unbestaetigt, (Markierungen{{"Dauer der Tauperiode", Eingabeseite::BauteilKlima}}));
    EXPECT_EQ(r.p().Unbestaetigt,
              (Markierungen{{"Dauer der Tauperiode", Eingabeseite::ProjektKlima}}));
    EXPECT_EQ(t.FeuchteErfuellt, 0);

    const std::string meldung = ErsetzteWerteMeldung(r.g.ErsetzteWerte());
    for (const std::string& teil :
         {std::string("kein Nachweis geführt werden kann:\n - Bauteil \"Außenwand Nord\": Dauer "
                      "der Tauperiode = 0 h (erlaubt 1 bis 8768 h), Seite: Bauteil, \"Klima\", "
                      "\"Klimabedingungen\"\n"),
          " - Variante \"" + r.p().Name +
              "\": Dauer der Tauperiode = 0 h (erlaubt 1 bis 8768 h), Seite: "
              "Projekt-Einstellungen, \"Klima\"\n",
          std::string("beibehalten und markiert"), std::string("bei jedem Öffnen wieder markiert")})
        EXPECT_NE(meldung.find(teil), std::string::npos) << teil << "\n" << meldung;
    // Nothing was replaced: no word of defaults.
    EXPECT_EQ(meldung.find("Vorgabewerte"), std::string::npos) << meldung;

    // Saving changes nothing about them: no question.
    EXPECT_EQ(WiederMarkierteWerte(r.g).size(), 2u);
    EXPECT_EQ(ErsetzteWerteSpeichernFrage(r.g), "");

    // A real duration typed lifts the hold.
    t.Klima.Tauperiode = 1440;
    Bestaetigen(t.Unbestaetigt, Eingabeseite::BauteilKlima);
    t.FeuchteBerechnen(1);
    EXPECT_EQ(t.FeuchteErfuellt, 1);
    EXPECT_EQ(WiederMarkierteWerte(r.g).size(), 1u);
}

// A save question names every unconfirmed value with the page that
// confirms it, and tells the defaults that would count as typed from the
// values that stay marked.
TEST(Tauperiode, TheSaveQuestionTellsDefaultsFromValuesThatStayMarked) {
    Gelesen r([](TProjekt& p) {
        nordwand(p)->Klima.Tauperiode = 0;
        nordwand(p)->Rse = -5;
        p.Heizsystem.Wirkungsgrad = 500;
    });
    const std::string frage = ErsetzteWerteSpeichernFrage(r.g);
    const std::string variante = "Variante \"" + r.p().Name + "\"";
    const size_t bleiben = frage.find("Markiert bleiben dagegen");
    ASSERT_NE(bleiben, std::string::npos) << frage;
    for (const std::string& zeile :
         {std::string(" - Bauteil \"Außenwand Nord\": Rse (Bauteil, \"Typ\")\n"),
          " - " + variante +
              ": Wirkungsgrad der Heizung (Projekt-Einstellungen, \"Heizsystem\")\n"})
        EXPECT_LT(frage.find(zeile), bleiben) << zeile << frage;
    EXPECT_GT(frage.find(" - Bauteil \"Außenwand Nord\": Dauer der Tauperiode (Bauteil, "
                         "\"Klima\", \"Klimabedingungen\")\n"),
              bleiben)
        << frage;
    EXPECT_EQ(frage.find("oder Volumina"), std::string::npos) << frage;
    EXPECT_NE(frage.find("Trotzdem speichern?"), std::string::npos) << frage;
}

} // namespace
