// Marks of replaced values: each names the page that shows its value, holds
// back the verdicts that use it, and travels beside an autosave copy as text.
#include "stammwerk/modell/Markierung.h"
#include "stammwerk/modell/ProjektMarkierungen.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/WertePruefung.h"

#include "platform/base/FileIO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

namespace {

const std::filesystem::path kBeispiel = std::filesystem::path(KORVALIN_DATEN_DIR) / "beispiel.pro";

// The example with one change of its first variant, read back as a file.
struct Gelesen {
    TGesamtProjekt g{"/tmp"};
    explicit Gelesen(const std::function<void(TProjekt&)>& aendern) {
        TGesamtProjekt quelle("/tmp");
        EXPECT_EQ(quelle.Oeffnen(kBeispiel), 0) << quelle.LetzterFehler();
        aendern(*quelle.AktuellesProjekt);
        EXPECT_EQ(g.Oeffnen(quelle.Dateibild(), "/tmp/x.pro"), 0) << g.LetzterFehler();
    }
    TProjekt& p() { return *g.AktuellesProjekt; }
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

TEST(Markierung, EachReplacedValueIsMarkedWithThePageThatShowsIt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall {
        const char* name;
        std::function<void(TProjekt&)> schaden;
        Wo wo;
        std::string feld; // "" when nothing is to be confirmed
        Eingabeseite seite;
    };
    const Fall faelle[] = {
        {"climate", [](TProjekt& p) { typ(p).Klima.ThetaI = 655360; }, Wo::Typ,
         "Innentemperatur Tauperiode", Eingabeseite::BauteilKlima},
        {"temperature", [](TProjekt& p) { typ(p).Temperatur.InnenWinter = 900; }, Wo::Typ,
         "Innentemperatur Winter", Eingabeseite::BauteilTemperatur},
        {"surface resistance", [](TProjekt& p) { typ(p).Rsi = -1; }, Wo::Typ, "Rsi",
         Eingabeseite::BauteilTyp},
        {"layer", [=](TProjekt& p) { typ(p).Flaechenanteile[0].Schichten[0].Lambda = nan; },
         Wo::Typ, "", Eingabeseite::Bauteil},
        {"window", [](TProjekt& p) { p.RFenster.begin()->g = 7; }, Wo::Fenster, "g-Wert",
         Eingabeseite::Fenster},
        {"heating efficiency", [](TProjekt& p) { p.Heizsystem.Wirkungsgrad = 500; }, Wo::Variante,
         "Wirkungsgrad der Heizung", Eingabeseite::Heizsystem},
        {"degree days", [](TProjekt& p) { p.Ort.Gradtagzahl = -3; }, Wo::Variante, "Gradtagzahl",
         Eingabeseite::Heizsystem},
        {"living area", [](TProjekt& p) { p.A_N_Vorgabe = -1; }, Wo::Variante,
         "Vorgabe Nutzfläche A_N", Eingabeseite::ProjektWohnflaeche},
        {"target", [](TProjekt& p) { p.Zielwert = 5000; }, Wo::Variante, "Zielwert",
         Eingabeseite::ProjektNiedrigenergie},
        {"roof surface", [](TProjekt& p) { p.Wert20 = 500; }, Wo::Variante,
         "Oberflächentemperatur Dach", Eingabeseite::ProjektKlima},
        {"heat recovery", [](TProjekt& p) { p.Waermerueckgewinnungsgrad = 101; }, Wo::Variante,
         "Wärmerückgewinnungsgrad", Eingabeseite::ProjektGebaeudeTyp},
        {"placed area", [=](TProjekt& p) { p.PBauteile.begin()->Bruttoflaeche = nan; },
         Wo::Variante, "", Eingabeseite::Variante},
    };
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
        // Only the heating page's values leave the proof alone.
        EXPECT_EQ(p.WerteUnsicher(), f.seite != Eingabeseite::Heizsystem) << f.name;
        EXPECT_EQ(p.VerbrauchUnsicher(), f.seite == Eingabeseite::Heizsystem) << f.name;
        EXPECT_EQ(NachweisMarkierungen(p).empty(), f.seite == Eingabeseite::Heizsystem) << f.name;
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
    EXPECT_TRUE(UnbestaetigteStellen(ergebnis.g).empty());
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
    EXPECT_TRUE(Bestaetigen(t.Unbestaetigt, Eingabeseite::BauteilTyp));
    EXPECT_TRUE(Markiert(t.Unbestaetigt, Eingabeseite::BauteilKlima));
    EXPECT_TRUE(p.WerteUnsicher());
    EXPECT_TRUE(Bestaetigen(t.Unbestaetigt, Eingabeseite::BauteilKlima));
    p.EinstellungenNeuBerechnen();
    EXPECT_FALSE(p.WerteUnsicher());
    EXPECT_EQ(p.NachweisErfuellt, erfuelltHeil());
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
