// Marks of replaced values: each names the page that shows its value, holds
// back the verdicts that use it, and travels beside an autosave copy as text.
#include "stammwerk/modell/Markierung.h"
#include "stammwerk/modell/ErgebnisPruefung.h"
#include "stammwerk/modell/ProjektMarkierungen.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/WertePruefung.h"

#include "platform/base/FileIO.h"
#include "stammwerk/tests/Holzhaus.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

namespace {

const std::filesystem::path kBeispiel = std::filesystem::path(KORVALIN_DATEN_DIR) / "beispiel.pro";

// The example with one change of its first variant, read back as a file.
struct Gelesen : holzhaus::Gelesen {
    explicit Gelesen(const std::function<void(TProjekt&)>& aendern)
        : holzhaus::Gelesen(kBeispiel, aendern) {}
};

int erfuelltHeil() {
    TGesamtProjekt heil("/tmp");
    EXPECT_EQ(heil.Oeffnen(kBeispiel), 0);
    return heil.AktuellesProjekt->NachweisErfuellt;
}

TRBauteil& typ(TProjekt& p) {
    for (TRBauteil& t : p.RBauteile)
        if (!t.PBauteilListe.IsEmpty() && !t.Flaechenanteile.IsEmpty() &&
            t.Flaechenanteile[0].AnzahlSchichten() > 0)
            return t;
    return *p.RBauteile.begin();
}

enum class Wo { Typ, Fenster, Variante };

// The type's verdicts as they read: the proof's three, then the moisture's.
std::array<int, 4> urteile(const TRBauteil& t) {
    return {t.BauteilverfahrenErfuellt, t.DINErfuellt, t.ZusatzanforderungenErfuellt,
            t.FeuchteErfuellt};
}

TEST(Markierung, EachReplacedValueIsMarkedAndHoldsBackOnlyTheVerdictsThatUseIt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall {
        const char* name;
        std::function<void(TProjekt&)> schaden;
        Wo wo;
        std::string feld; // "" when nothing is to be confirmed
        Eingabeseite seite;
        bool nachweis; // holds back the heat-protection proof and the type's own verdicts
        bool feuchte;  // holds back the type's moisture proof
    };
    const Fall faelle[] = {
        // The condensation climate feeds the moisture proof only, the
        // temperature profile no verdict at all.
        {"climate", [](TProjekt& p) { typ(p).Klima.ThetaI = 655360; }, Wo::Typ,
         "Innentemperatur Tauperiode", Eingabeseite::BauteilKlima, false, true},
        {"temperature", [](TProjekt& p) { typ(p).Temperatur.InnenWinter = 900; }, Wo::Typ,
         "Innentemperatur Winter", Eingabeseite::BauteilTemperatur, false, false},
        {"surface resistance", [](TProjekt& p) { typ(p).Rsi = -1; }, Wo::Typ, "Rsi",
         Eingabeseite::BauteilTyp, true, true},
        {"layer", [=](TProjekt& p) { typ(p).Flaechenanteile[0].Schichten[0].Lambda = nan; },
         Wo::Typ, "", Eingabeseite::Bauteil, true, true},
        {"window", [](TProjekt& p) { p.RFenster.begin()->g = 7; }, Wo::Fenster, "g-Wert",
         Eingabeseite::Fenster, true, false},
        {"heating efficiency", [](TProjekt& p) { p.Heizsystem.Wirkungsgrad = 500; }, Wo::Variante,
         "Wirkungsgrad der Heizung", Eingabeseite::Heizsystem, false, false},
        {"degree days", [](TProjekt& p) { p.Ort.Gradtagzahl = -3; }, Wo::Variante, "Gradtagzahl",
         Eingabeseite::Heizsystem, false, false},
        {"living area", [](TProjekt& p) { p.A_N_Vorgabe = -1; }, Wo::Variante,
         "Vorgabe Nutzfläche A_N", Eingabeseite::ProjektWohnflaeche, true, false},
        {"target", [](TProjekt& p) { p.Zielwert = 5000; }, Wo::Variante, "Zielwert",
         Eingabeseite::ProjektNiedrigenergie, true, false},
        // The project's climate is the default of new types only.
        {"roof surface", [](TProjekt& p) { p.Wert20 = 500; }, Wo::Variante,
         "Oberflächentemperatur Dach", Eingabeseite::ProjektKlima, false, false},
        {"heat recovery", [](TProjekt& p) { p.Waermerueckgewinnungsgrad = 101; }, Wo::Variante,
         "Wärmerückgewinnungsgrad", Eingabeseite::ProjektGebaeudeTyp, true, false},
        // A gross area with entries is their sum; one without is kept and checked.
        {"placed area",
         [=](TProjekt& p) {
             p.PBauteile.begin()->Flaechenliste.Flush();
             p.PBauteile.begin()->Bruttoflaeche = nan;
         },
         Wo::Variante, "", Eingabeseite::Variante, true, false},
    };
    TGesamtProjekt heil("/tmp");
    ASSERT_EQ(heil.Oeffnen(kBeispiel), 0);
    const std::array<int, 4> heilUrteile = urteile(typ(*heil.AktuellesProjekt));
    // The example meets all four: a held-back verdict shows.
    ASSERT_EQ(heilUrteile, (std::array<int, 4>{1, 1, 1, 1}));
    ASSERT_EQ(heil.AktuellesProjekt->NachweisErfuellt, 1);
    for (const Fall& f : faelle) {
        Gelesen l(f.schaden);
        TProjekt& p = l.p();
        ASSERT_FALSE(l.g.ErsetzteWerte().empty()) << f.name;
        const Markierungen& m = f.wo == Wo::Typ       ? typ(p).Unbestaetigt
                                : f.wo == Wo::Fenster ? p.RFenster.begin()->Unbestaetigt
                                                      : p.Unbestaetigt;
        ASSERT_EQ(m.size(), 1u) << f.name;
        EXPECT_EQ(m[0].Ort, f.seite) << f.name;
        if (!f.feld.empty()) {
            EXPECT_EQ(m[0].Feld, f.feld) << f.name;
        }
        EXPECT_EQ(p.WerteUnsicher(), f.nachweis) << f.name;
        EXPECT_EQ(p.NachweisErfuellt, f.nachweis ? 0 : 1) << f.name;
        EXPECT_EQ(p.VerbrauchUnsicher(), f.seite == Eingabeseite::Heizsystem) << f.name;
        // The unmet list names what holds the proof back, and only that.
        EXPECT_EQ(NachweisMarkierungen(p).empty(), !f.nachweis) << f.name;
        if (f.wo != Wo::Typ) continue;
        const int n = f.nachweis ? 0 : 1;
        EXPECT_EQ(urteile(typ(p)), (std::array<int, 4>{n, n, n, f.feuchte ? 0 : 1})) << f.name;
        for (const TEinfachBauteil& e : typ(p).Flaechenanteile) {
            EXPECT_EQ(e.FeuchteErfuellt, f.feuchte ? 0 : 1) << f.name;
            EXPECT_EQ(e.Tabelle2Erfuellt, f.nachweis ? 0 : 1) << f.name;
        }
    }
}

TEST(Markierung, ALayerValueIsNamedByItsRangeAndLayer) {
    Gelesen l([](TProjekt& p) { typ(p).Flaechenanteile[0].Schichten[0].Schichtdicke = -4; });
    const TRBauteil& t = typ(l.p());
    const TEinfachBauteil& e = t.Flaechenanteile[0];
    ASSERT_EQ(t.Unbestaetigt.size(), 1u);
    EXPECT_EQ(t.Unbestaetigt[0].Feld,
              "Bereich \"" + e.Name + "\", Schicht 1 \"" + e.Schichten[0].Name + "\": Dicke");
    EXPECT_EQ(NachweisMarkierungen(l.p()),
              std::vector<std::string>{"Bauteil \"" + t.Name + "\", " + t.Unbestaetigt[0].Feld});
}

// Results are computed anew from the inputs; an efficiency of 0 is "unknown",
// as files converted from old versions hold it.
TEST(Markierung, ResultsAndAnUnknownEfficiencyAreNothingToConfirm) {
    Gelesen ergebnis([](TProjekt& p) { typ(p).k_m = std::numeric_limits<double>::infinity(); });
    EXPECT_FALSE(ergebnis.g.ErsetzteWerte().empty());
    EXPECT_TRUE(UnbestaetigteWerte(ergebnis.g).empty());
    EXPECT_FALSE(ergebnis.p().WerteUnsicher());

    Gelesen unbekannt([](TProjekt& p) { p.Heizsystem.Wirkungsgrad = 0; });
    EXPECT_TRUE(unbekannt.g.ErsetzteWerte().empty())
        << ErsetzteWerteMeldung(unbekannt.g.ErsetzteWerte());
    EXPECT_EQ(unbekannt.p().Heizsystem.Wirkungsgrad, 0);
    EXPECT_FALSE(unbekannt.p().VerbrauchUnsicher());
}

TEST(Markierung, ConfirmingAPageClearsItsMarksAndTheVerdictsFollow) {
    Gelesen l([](TProjekt& p) {
        typ(p).Klima.ThetaI = 655360;
        typ(p).Rse = -5;
    });
    TProjekt& p = l.p();
    TRBauteil& t = typ(p);
    EXPECT_EQ(t.FeuchteErfuellt, 0);
    EXPECT_FALSE(Bestaetigen(t.Unbestaetigt, Eingabeseite::Bauteil));
    EXPECT_TRUE(p.WerteUnsicher());
    EXPECT_TRUE(Bestaetigen(t.Unbestaetigt, Eingabeseite::BauteilTyp));
    // The climate left holds back the moisture proof, not the heat protection.
    EXPECT_TRUE(Markiert(t.Unbestaetigt, Eingabeseite::BauteilKlima));
    EXPECT_FALSE(p.WerteUnsicher());
    p.EinstellungenNeuBerechnen();
    EXPECT_EQ(p.NachweisErfuellt, erfuelltHeil());
    EXPECT_EQ(t.DINErfuellt, 1);
    EXPECT_EQ(t.FeuchteErfuellt, 0);
    EXPECT_TRUE(Bestaetigen(t.Unbestaetigt, Eingabeseite::BauteilKlima));
    p.EinstellungenNeuBerechnen();
    EXPECT_EQ(t.FeuchteErfuellt, 1);
}

TEST(Markierung, TheMarksOfAProjectGoToTextAndBack) {
    Gelesen l([](TProjekt& p) {
        typ(p).Klima.ThetaI = 655360;
        typ(p).Flaechenanteile[0].Schichten[0].Schichtdicke = -4;
        p.RFenster.begin()->g = 7;
        p.Heizsystem.Wirkungsgrad = 500;
    });
    const auto marken = MarkierungenSammeln(l.g);
    ASSERT_EQ(marken.size(), 4u);
    const std::string text = MarkierungenText(marken);
    EXPECT_EQ(MarkierungenLesen(text), marken);

    // The project file holds none; put on the project read from it, the same
    // marks hold back the same verdicts.
    TGesamtProjekt ohne("/tmp");
    ASSERT_EQ(ohne.Oeffnen(l.g.Dateibild(), "/tmp/x.pro"), 0);
    EXPECT_TRUE(MarkierungenSammeln(ohne).empty());
    MarkierungenSetzen(ohne, MarkierungenLesen(text));
    EXPECT_EQ(MarkierungenSammeln(ohne), marken);
    EXPECT_TRUE(ohne.AktuellesProjekt->WerteUnsicher());
    EXPECT_EQ(ohne.AktuellesProjekt->NachweisErfuellt, 0);
    EXPECT_EQ(typ(*ohne.AktuellesProjekt).FeuchteErfuellt, 0);
    // Put twice, they are there once.
    MarkierungenSetzen(ohne, marken);
    EXPECT_EQ(MarkierungenSammeln(ohne), marken);
}

// Confirms every page of the variant, its types and its windows, as OK on
// each would, and computes the verdicts again.
void allesBestaetigen(TProjekt& p) {
    for (int s = 0; s <= int(Eingabeseite::Variante); ++s) {
        Bestaetigen(p.Unbestaetigt, Eingabeseite(s));
        for (TRBauteil& t : p.RBauteile) Bestaetigen(t.Unbestaetigt, Eingabeseite(s));
        for (TRFenster& t : p.RFenster) Bestaetigen(t.Unbestaetigt, Eingabeseite(s));
    }
    p.EinstellungenNeuBerechnen();
}

// The file of a marked project holds the results of its own values: read
// again it finds nothing to correct, and its verdicts are those the confirmed
// pages give. The open project keeps its marks and what they hold back.
TEST(Markierung, AMarkedProjectIsWrittenWithTheResultsOfItsValues) {
    const std::pair<const char*, std::function<void(TProjekt&)>> faelle[] = {
        {"surface resistance", [](TProjekt& p) { typ(p).Rse = -5; }},
        {"climate", [](TProjekt& p) { typ(p).Klima.ThetaI = 655360; }},
        {"layer", [](TProjekt& p) { typ(p).Flaechenanteile[0].Schichten[0].Schichtdicke = -4; }},
        {"window", [](TProjekt& p) { p.RFenster.begin()->g = 7; }},
        {"living area", [](TProjekt& p) { p.A_N_Vorgabe = -1; }},
        {"heating efficiency", [](TProjekt& p) { p.Heizsystem.Wirkungsgrad = 500; }},
    };
    for (const auto& [name, schaden] : faelle) {
        Gelesen l(schaden);
        TProjekt& p = l.p();
        const auto marken = MarkierungenSammeln(l.g);
        ASSERT_FALSE(marken.empty()) << name;
        const int nachweis = p.NachweisErfuellt;
        const auto typUrteile = urteile(typ(p));

        TGesamtProjekt wieder("/tmp");
        ASSERT_EQ(wieder.Oeffnen(l.g.Dateibild(), "/tmp/x.pro"), 0) << name;
        EXPECT_TRUE(wieder.ErsetzteWerte().empty()) << name;
        EXPECT_TRUE(wieder.NeuBerechneteErgebnisse().empty())
            << name << ": " << GeaenderteErgebnisseMeldung(wieder.NeuBerechneteErgebnisse());

        EXPECT_EQ(MarkierungenSammeln(l.g), marken) << name;
        EXPECT_EQ(p.NachweisErfuellt, nachweis) << name;
        EXPECT_EQ(urteile(typ(p)), typUrteile) << name;

        allesBestaetigen(p);
        const TProjekt& w = *wieder.AktuellesProjekt;
        EXPECT_EQ(w.NachweisErfuellt, p.NachweisErfuellt) << name;
        EXPECT_DOUBLE_EQ(w.Q2_H, p.Q2_H) << name;
        EXPECT_EQ(urteile(typ(*wieder.AktuellesProjekt)), urteile(typ(p))) << name;
        // The file's bytes are those of the confirmed project.
        EXPECT_TRUE(wieder.Dateibild() == l.g.Dateibild()) << name;
    }
}

TEST(Markierung, LinesThatDoNotReadAreSkippedAndItemsGoneAreDropped) {
    const std::string text = "0\tB\t3\t2\tInnentemperatur Tauperiode\n"
                             "0\tX\t3\t2\tfremde Art\n"
                             "0\tB\t3\t99\tfremde Seite\n"
                             "0\tB\tdrei\t2\tkeine Nummer\n"
                             "0\tB\t3\t2\n"
                             "kaputt\n"
                             "1\tV\t1\t10\tWirkungsgrad der Heizung";
    const auto m = MarkierungenLesen(text);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], (GespeicherteMarkierung{
                        0, 'B', 3, {"Innentemperatur Tauperiode", Eingabeseite::BauteilKlima}}));
    EXPECT_EQ(m[1], (GespeicherteMarkierung{
                        1, 'V', 1, {"Wirkungsgrad der Heizung", Eingabeseite::Heizsystem}}));
    // A field never breaks its line.
    EXPECT_EQ(
        MarkierungenLesen(MarkierungenText({{0, 'V', 0, {"a\tb\nc", Eingabeseite::Variante}}})),
        (std::vector<GespeicherteMarkierung>{{0, 'V', 0, {"a b c", Eingabeseite::Variante}}}));

    TGesamtProjekt g("/tmp");
    ASSERT_EQ(g.Oeffnen(kBeispiel), 0);
    MarkierungenSetzen(g, {{0, 'B', 30000, {"x", Eingabeseite::Bauteil}},
                           {7, 'V', 7, {"y", Eingabeseite::Variante}},
                           {0, 'F', 30000, {"z", Eingabeseite::Fenster}}});
    EXPECT_TRUE(MarkierungenSammeln(g).empty());
}

} // namespace
