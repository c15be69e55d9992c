// The sums the sheets print are the sums of their rows. On reading, each
// area or volume entry with a formula takes the value of its formula, each
// placed item's gross area and the variant's V the sum of their entries;
// the opening message names what the file held otherwise. A formula that no
// longer computes keeps the file's value, marked, so that no proof counts
// as met with it. An old file's V without entries stays, and the volume
// sheet calls it no sum.
#include "hilfsmittel/Formatter.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/tests/BeispielMitWert.h"
#include "korvalin/tests/BlattTexte.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/services/MessageBox.h"
#include "stammwerk/modell/ErgebnisPruefung.h"
#include "stammwerk/modell/ProjektMarkierungen.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/TPBauteil.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/modell/WertePruefung.h"
#include "testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

namespace fs = std::filesystem;
using beispieltest::beispiel;
using beispieltest::mitWert;

const char* const kHaus = "beispiel.pro";
constexpr int kFlaechenblatt = 8;        // envelope areas and volumes
constexpr int kWaermeschutzNachweis = 0; // the heat-protection proof

TPBauteil& ersteWand(TProjekt& p) {
    return *p.PBauteile.begin();
}
TDimVolumen& ersterEintrag(TProjekt& p) {
    return *ersteWand(p).Flaechenliste.begin();
}
// How the opening message names the first wall's first entry, up to its detail.
std::string ersterEintragGenannt(TProjekt& p) {
    return "platziertes Bauteil \"" + ersteWand(p).Name + "\", Eintrag \"" + ersterEintrag(p).Name +
           "\" ";
}

bool enthalten(const std::vector<std::string>& texte, const std::string& teil) {
    return std::any_of(texte.begin(), texte.end(),
                       [&](const std::string& t) { return t.find(teil) != std::string::npos; });
}

// The cell after " Summe " of the volume table: its value, two cells on.
std::string volumensumme(const std::vector<std::string>& texte) {
    const auto s = std::find(texte.begin(), texte.end(), " Summe ");
    return texte.end() - s > 2 ? *(s + 2) : std::string("(keine Summe)");
}

struct MengenFall {
    const char* name;
    std::function<void(TProjekt&)> aendern;
    // The line of the opening message, made from the opened variant.
    std::function<std::string(TProjekt&)> zeile;
    const char* nichtGedruckt; // the file's claim, on no sheet
    // Only results differ: computed, the project is the untouched example.
    bool wieBeispiel = true;
    // The formula does not compute, with this error: the file's value
    // stays, marked.
    const char* formelfehler = nullptr;
};

// What the opening message says of the first entry whose formula gives no value.
std::function<std::string(TProjekt&)> formelZeile(const char* fehler) {
    return [fehler](TProjekt& p) {
        return ersterEintragGenannt(p) + "(Formel nicht berechenbar: " + fehler +
               "; der gespeicherte Wert 27,50 m² bleibt, markiert: kein Nachweis gilt mit ihm als "
               "erfüllt, bis Sie die Formel in der Flächenberechnung des Eintrags berichtigen)";
    };
}

std::vector<MengenFall> mengenFaelle() {
    return {
        {"VMitTeilvolumenFalsch", [](TProjekt& p) { p.V = 123.45; },
         [](TProjekt& p) {
             return "Variante \"" + p.Name + "\" (Volumen V gespeichert 123,45 m³, berechnet ";
         },
         "123,45"},
        // A difference that shows in the printed digits is named, however small.
        {"VKnappDaneben", [](TProjekt& p) { p.V = WerteSumme(p.Volumina) + 0.03; },
         [](TProjekt& p) {
             return "Variante \"" + p.Name + "\" (Volumen V gespeichert " +
                    QTX_format("%3.2lf", p.V + 0.03) + " m³, berechnet ";
         },
         nullptr},
        {"BruttoflaecheFalsch", [](TProjekt& p) { ersteWand(p).Bruttoflaeche = 997.45; },
         [](TProjekt& p) {
             return "platziertes Bauteil \"" + ersteWand(p).Name +
                    "\" (Bruttofläche gespeichert 997,45 m², berechnet ";
         },
         "997,45"},
        {"TeilflaecheFalsch", [](TProjekt& p) { ersterEintrag(p).Wert = -1272.6; },
         [](TProjekt& p) {
             return ersterEintragGenannt(p) + "(Wert gespeichert -1272,60 m², berechnet ";
         },
         "1.272,60"},
        // Computed values outside the calculator's range or no number are
        // no replaced input: the computation gives them, nothing is marked.
        {"TeilflaecheRiesig", [](TProjekt& p) { ersterEintrag(p).Wert = 5e9; },
         [](TProjekt& p) {
             return ersterEintragGenannt(p) + "(Wert gespeichert 5000000000,00 m², berechnet ";
         },
         "5.000.000.000"},
        {"TeilflaecheNaN",
         [](TProjekt& p) { ersterEintrag(p).Wert = std::numeric_limits<double>::quiet_NaN(); },
         [](TProjekt& p) {
             return ersterEintragGenannt(p) + "(Wert gespeichert keine Zahl m², berechnet ";
         },
         nullptr},
        {"BruttoflaecheRiesig", [](TProjekt& p) { ersteWand(p).Bruttoflaeche = 5e12; },
         [](TProjekt& p) {
             return "platziertes Bauteil \"" + ersteWand(p).Name +
                    "\" (Bruttofläche gespeichert 5E+12 m², berechnet ";
         },
         nullptr},
        {"BruttoflaecheNaN",
         [](TProjekt& p) { ersteWand(p).Bruttoflaeche = std::numeric_limits<double>::quiet_NaN(); },
         [](TProjekt& p) {
             return "platziertes Bauteil \"" + ersteWand(p).Name +
                    "\" (Bruttofläche gespeichert keine Zahl m², berechnet ";
         },
         nullptr},
        // The calculator reads "0..6" as 0 (the first invalid point ends a
        // number): the entry is what its formula gives.
        {"FormelNichtZumWert",
         [](TProjekt& p) { ersterEintrag(p).Formelliste.begin()->Text = "0.,6*1.01"; },
         [](TProjekt& p) {
             return ersterEintragGenannt(p) + "(Wert gespeichert 27,50 m², berechnet 0,00 m²)";
         },
         nullptr, false},
        {"FormelNichtBerechenbar",
         [](TProjekt& p) { ersterEintrag(p).Formelliste.begin()->Text = "10*(2.75"; },
         formelZeile("Formel: Fehler in Zeile 1, ) erwartet"), nullptr, false,
         "Formel: Fehler in Zeile 1, ) erwartet"},
        // The calculator's range message reads as one line in the list.
        {"FormelUeberDemBereich",
         [](TProjekt& p) { ersterEintrag(p).Formelliste.begin()->Text = "2000000"; },
         formelZeile("Wert ist nicht im Bereich zwischen -1000000 und 1000000!"), nullptr, false,
         "Wert ist nicht im Bereich zwischen -1000000 und 1000000!"},
        // Blank lines are no formula: nothing gives the value, which stays, marked.
        {"FormelNurLeerzeilen",
         [](TProjekt& p) {
             for (TTextString& z : ersterEintrag(p).Formelliste) z.Text = "";
             ersterEintrag(p).Formelliste.Add(TTextString{1, "  "});
         },
         formelZeile("Keine Formel angegeben!"), nullptr, false, "Keine Formel angegeben!"},
    };
}

struct FlaechenVolumenAlt : ::testing::Test {
    testsupport::TestDirectories dirs;
    void SetUp() override {
        ASSERT_TRUE(PrepareDirectories(dirs.Dirs()));
        Korpus().Programmverzeichnis = (dirs.Dirs().programData / "").string();
    }
    void TearDown() override { ProjektSetzen(nullptr); }
};
struct FlaechenVolumen : FlaechenVolumenAlt, ::testing::WithParamInterface<MengenFall> {};

TEST_P(FlaechenVolumen, AreComputedFromTheEntriesAndTheMessageNamesWhatTheFileHeld) {
    const MengenFall& f = GetParam();
    auto g = std::make_unique<TGesamtProjekt>("/tmp");
    ASSERT_EQ(g->Oeffnen(mitWert(kHaus, f.aendern), "/tmp/x.pro"), 0) << g->LetzterFehler();
    ASSERT_TRUE(g->ErsetzteWerte().empty()) << ErsetzteWerteMeldung(g->ErsetzteWerte());
    TProjekt& p = *g->AktuellesProjekt;
    const std::string meldung = GeaenderteErgebnisseMeldung(g->NeuBerechneteErgebnisse());
    EXPECT_NE(meldung.find(" - " + f.zeile(p)), std::string::npos) << meldung;

    TGesamtProjekt unberuehrt("/tmp");
    ASSERT_EQ(unberuehrt.Oeffnen(beispiel(kHaus), "/tmp/x.pro"), 0);
    TProjekt& u = *unberuehrt.AktuellesProjekt;
    EXPECT_DOUBLE_EQ(p.V, WerteSumme(p.Volumina));
    for (const TPBauteil& b : p.PBauteile)
        EXPECT_DOUBLE_EQ(b.Bruttoflaeche, WerteSumme(b.Flaechenliste)) << b.Name;
    if (f.formelfehler) {
        // The file's value stays; the proof is held back and says why.
        EXPECT_EQ(ersterEintrag(p).Wert, ersterEintrag(u).Wert);
        EXPECT_TRUE(p.WerteUnsicher());
        EXPECT_EQ(p.NachweisErfuellt, 0);
        const auto marken = NachweisMarkierungen(p);
        EXPECT_TRUE(enthalten(marken, "Eintrag \"" + ersterEintrag(p).Name + "\": Formel"))
            << ::testing::PrintToString(marken);
    } else if (f.wieBeispiel) {
        // Computed, the project is the untouched example, byte for byte.
        EXPECT_EQ(g->Dateibild(), unberuehrt.Dateibild());
        EXPECT_EQ(p.NachweisErfuellt, u.NachweisErfuellt);
    }

    p.Massenermittlung();
    ProjektSetzen(std::move(g));
    const auto flaechen = blatttest::Blaetter(p, {kFlaechenblatt}, false);
    EXPECT_EQ(volumensumme(flaechen), QTX_format("%s%3.2lf%s", " ", WerteSumme(p.Volumina), " "))
        << ::testing::PrintToString(flaechen);
    if (f.formelfehler) {
        // The proof says why it compares nothing, and that the value was
        // kept, not replaced; it claims no comparison its numbers contradict.
        std::string nachweis;
        for (const std::string& t : blatttest::Blaetter(p, {kWaermeschutzNachweis}, false))
            nachweis += t;
        EXPECT_EQ(nachweis.find("als der zulässige Maximalwert"), std::string::npos) << nachweis;
        EXPECT_NE(
            nachweis.find("wird nicht mit dem zulässigen Maximalwert verglichen: Variante \"" +
                          p.Name + "\", platziertes Bauteil \"" + ersteWand(p).Name +
                          "\", Eintrag \"" + ersterEintrag(p).Name +
                          "\": die Formel ist nicht berechenbar (" + f.formelfehler +
                          "). Der Wert des Eintrags, 27,50 m², ist beibehalten und "
                          "markiert, bis Sie die Formel in der Flächenberechnung des "
                          "Eintrags berichtigen. "),
            std::string::npos)
            << nachweis;
        EXPECT_EQ(nachweis.find("Ersetzter Wert"), std::string::npos) << nachweis;
    }
    if (f.nichtGedruckt) {
        for (const std::string& t : blatttest::alleBlaetter(p))
            EXPECT_EQ(t.find(f.nichtGedruckt), std::string::npos) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, FlaechenVolumen, ::testing::ValuesIn(mengenFaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// An entry in formula mode whose formula lines are gone keeps its value,
// marked: the volume and area sheet print it in a row of its own, so that the
// sum under the rows is their sum.
TEST_F(FlaechenVolumenAlt, AnEntryWithoutFormulaLinesPrintsItsValueInARow) {
    auto g = std::make_unique<TGesamtProjekt>("/tmp");
    const auto daten = mitWert(kHaus, [](TProjekt& p) {
        p.Volumina.begin()->Formelliste.Flush();
        ersterEintrag(p).Formelliste.Flush();
    });
    ASSERT_EQ(g->Oeffnen(daten, "/tmp/x.pro"), 0) << g->LetzterFehler();
    TProjekt& p = *g->AktuellesProjekt;
    const double volumen = p.Volumina.begin()->Wert, flaeche = ersterEintrag(p).Wert;
    ASSERT_GT(volumen, 0);
    ASSERT_GT(flaeche, 0);
    p.Massenermittlung();
    ProjektSetzen(std::move(g));
    const auto blatt = blatttest::Blaetter(p, {kFlaechenblatt}, false);
    for (const double wert : {volumen, flaeche})
        EXPECT_TRUE(enthalten(blatt, QTX_format("%s%3.2lf%s", "  ", wert, "  ")))
            << wert << ::testing::PrintToString(blatt);
    EXPECT_EQ(volumensumme(blatt), QTX_format("%s%3.2lf%s", " ", WerteSumme(p.Volumina), " "));
}

// Each facade row of the area sheet is the facade's area, walls net and
// windows, the sum of its element rows; the facade rows add up to the sum row.
TEST_F(FlaechenVolumenAlt, FacadeRowsAreTheSumOfTheirRowsAndAddUpToTheSum) {
    auto g = std::make_unique<TGesamtProjekt>("/tmp");
    ASSERT_EQ(g->Oeffnen(beispiel(kHaus), "/tmp/x.pro"), 0) << g->LetzterFehler();
    TProjekt& p = *g->AktuellesProjekt;
    p.Massenermittlung();
    ProjektSetzen(std::move(g));
    const auto blatt = blatttest::Blaetter(p, {kFlaechenblatt}, false);
    double fassaden = 0;
    for (const TFassade& f : p.Fassaden) {
        if (f.Elemente.IsEmpty()) continue;
        const auto zeile = std::find(blatt.begin(), blatt.end(), "  " + f.Name);
        ASSERT_LT(blatt.end() - zeile, std::ptrdiff_t(blatt.size())) << f.Name;
        ASSERT_GT(blatt.end() - zeile, 4) << f.Name;
        EXPECT_EQ(*(zeile + 4), QTX_format("%3.2lf%s", f.A_gesamt, "  ")) << f.Name;
        fassaden += f.A_gesamt;
    }
    EXPECT_NEAR(fassaden, p.A_Bauteile + p.A_Fenster, 1e-9);
    EXPECT_TRUE(enthalten(blatt, QTX_format("%3.2lf%s", fassaden, "  ")));
}

// An old file's V without partial volumes: nothing computes it, it stays;
// the volume sheet prints it without calling it a sum of the empty table.
TEST_F(FlaechenVolumenAlt, AnOldVWithoutEntriesStaysAndIsPrintedAsNoSum) {
    auto g = std::make_unique<TGesamtProjekt>("/tmp");
    const auto daten = mitWert(kHaus, [](TProjekt& p) {
        p.Volumina.Flush();
        p.V = 512.5;
    });
    ASSERT_EQ(g->Oeffnen(daten, "/tmp/x.pro"), 0) << g->LetzterFehler();
    TProjekt& p = *g->AktuellesProjekt;
    EXPECT_EQ(p.V, 512.5);
    const std::string meldung = GeaenderteErgebnisseMeldung(g->NeuBerechneteErgebnisse());
    EXPECT_EQ(meldung.find("Volumen V"), std::string::npos) << meldung;

    p.Massenermittlung();
    ProjektSetzen(std::move(g));
    const auto t = blatttest::Blaetter(p, {kFlaechenblatt}, false);
    EXPECT_TRUE(enthalten(t, " Volumenberechnung "));
    // The area table's total is "  Summe ".
    EXPECT_EQ(std::count(t.begin(), t.end(), " Summe "), 0) << ::testing::PrintToString(t);
    EXPECT_TRUE(enthalten(t, " Volumen V ")) << ::testing::PrintToString(t);
    EXPECT_TRUE(enthalten(t, " ohne Teilvolumina ")) << ::testing::PrintToString(t);
    EXPECT_TRUE(enthalten(t, " 512,50 ")) << ::testing::PrintToString(t);
}

using shelltest::Projektbefehle;

// Through the open command: one message that names the entry whose formula
// no longer computes; the file stays as it was.
TEST_F(Projektbefehle, AFormulaThatNoLongerComputesIsNamedInTheOpeningMessage) {
    const auto daten = mitWert(kHaus, [](TProjekt& p) {
        ersterEintrag(p).Formelliste.begin()->Text = "10*(2.75";
        p.V = 123.45;
    });
    const fs::path datei = ordner() / "formel.pro";
    ASSERT_TRUE(WriteFileAtomically(datei, daten).ok);
    meldungen().Answer(IDOK);
    oeffnen(datei);
    ASSERT_NE(projekt(), nullptr);
    ASSERT_EQ(meldungen().Calls().size(), 1u) << ::testing::PrintToString(texte());
    const auto& m = meldungen().Calls().back();
    EXPECT_EQ(m.caption, "Projekt-Datei öffnen");
    TProjekt& p = *projekt()->AktuellesProjekt;
    EXPECT_NE(m.text.find("Eintrag \"" + ersterEintrag(p).Name + "\" (Formel nicht berechenbar: "),
              std::string::npos)
        << m.text;
    // The mark holds the proof back; V is still named.
    EXPECT_NE(m.text.find("(Volumen V gespeichert 123,45 m³, berechnet "), std::string::npos)
        << m.text;
    EXPECT_TRUE(Korpus().ProjektGeaendert);
    EXPECT_EQ(ReadWholeFile(datei).bytes, daten);
}

} // namespace
