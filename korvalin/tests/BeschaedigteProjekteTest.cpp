// Damaged copies of the shipped examples: each is refused with its reason or
// opens with its bad values replaced and marked; then every sheet and the
// certificate print without "nan", "inf" or a met proof beside a marked value.
// Through the program's open command: one message naming the bad fields, a
// refusal naming its cause, the file left as it was. Stored results that the
// inputs do not give are computed again, and the message names their places.
#include "hilfsmittel/layout/BtGrafikGroessen.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "hilfsmittel/layout/UnterlegungsGroessen.h"
#include "korvalin/ausweis/AusweisBloecke.h"
#include "korvalin/ausweis/TWaermeBedarfsAusweisWindow.h"
#include "korvalin/datenblatt/Blattfenster.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/tests/BeispielMitWert.h"
#include "korvalin/tests/BlattTexte.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/base/FileIO.h"
#include "platform/services/MessageBox.h"
#include "platform/window/MDIClient.h"
#include "stammwerk/modell/ErgebnisPruefung.h"
#include "stammwerk/modell/TDateiKopf.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/modell/WertePruefung.h"
#include "tauplot/diagramm/TBauteilGlaser.h"
#include "testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <regex>

namespace {

namespace fs = std::filesystem;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using beispieltest::beispiel;
using beispieltest::mitWert;

// The counts of the first variant follow the header, the number of variants
// and the project image.
constexpr size_t kZaehler = TDateiKopf::kImageSize + 2 + TGesamtProjekt::kImageSize;

std::vector<uint8_t> mitZaehler(const char* name, size_t liste, int16_t wert) {
    auto b = beispiel(name);
    b[kZaehler + 2 * liste] = uint8_t(wert & 0xFF);
    b[kZaehler + 2 * liste + 1] = uint8_t((wert >> 8) & 0xFF);
    return b;
}

std::vector<uint8_t> gekuerzt(const char* name, double anteil) {
    auto b = beispiel(name);
    b.resize(size_t(double(b.size()) * anteil));
    return b;
}

enum class Erwartet { Abgelehnt, Ersetzt };

struct Fall {
    const char* name;
    std::function<std::vector<uint8_t>()> datei;
    Erwartet erwartet;
    const char* imText; // in the refusal's reason or the message of replaced values
    // Only the variant's values are bad: its components' own proofs stand.
    bool nurVariante = false;
    // Only computed results are bad: computed anew, nothing to confirm.
    bool nurErgebnisse = false;
    // No proof uses the bad value: the consumption's, or the project's
    // climate, which is the default of new types only.
    bool keinNachweis = false;
    // Only a type's climate is bad: it feeds the moisture proof alone.
    bool nurFeuchte = false;
};

const char* const kHaus = "beispiel.pro";
const char* const kHolz = "beispiel_holzhaus.pro";

TRBauteil& erstesBauteil(TProjekt& p) {
    return *p.RBauteile.begin();
}
// Every type damaged alike, so that no component verdict may stay met.
void jedesBauteil(TProjekt& p, const std::function<void(TRBauteil&)>& aendern) {
    for (TRBauteil& t : p.RBauteile) aendern(t);
}
void jedeSchicht(TProjekt& p, const std::function<void(TSchicht&)>& aendern) {
    for (TRBauteil& t : p.RBauteile)
        for (TEinfachBauteil& e : t.Flaechenanteile)
            if (e.AnzahlSchichten() > 0) aendern(*e.Schichten.begin());
}

// The example with one field of the first layer of every area range set.
std::function<std::vector<uint8_t>()> schichtfeld(const char* name, double TBaustoff::*feld,
                                                  double wert) {
    return [=] {
        return mitWert(name,
                       [=](TProjekt& p) { jedeSchicht(p, [=](TSchicht& s) { s.*feld = wert; }); });
    };
}

std::vector<Fall> faelle() {
    return {
        {"KlimaInnen655360",
         [] {
             return mitWert(kHaus, [](TProjekt& p) {
                 jedesBauteil(p, [](TRBauteil& t) { t.Klima.ThetaI = 655360; });
             });
         },
         Erwartet::Ersetzt, "Innentemperatur Tauperiode = 655360 (erlaubt -40 bis 100)", false,
         false, false, true},
        {"KlimaAussenNaN",
         [] {
             return mitWert(kHolz, [](TProjekt& p) {
                 jedesBauteil(p, [](TRBauteil& t) { t.Klima.ThetaE = kNaN; });
             });
         },
         Erwartet::Ersetzt, "Außentemperatur Tauperiode = keine Zahl", false, false, false, true},
        {"ProjektklimaMinus300",
         [] { return mitWert(kHaus, [](TProjekt& p) { p.Klima.ThetaI = -300; }); },
         Erwartet::Ersetzt, "Innentemperatur Tauperiode = -300", true, false, true},
        {"SchichtdickeUnendlich",
         [] {
             return mitWert(kHolz, [](TProjekt& p) {
                 jedeSchicht(p, [](TSchicht& s) { s.Schichtdicke = kInf; });
             });
         },
         Erwartet::Ersetzt, "Dicke = unendlich"},
        {"SchichtMitNummerUndBaustoff",
         [] {
             return mitWert(
                 kHolz, [](TProjekt& p) { jedeSchicht(p, [](TSchicht& s) { s.Rohdichte = -1; }); });
         },
         Erwartet::Ersetzt, "\", Schicht 1 \""},
        {"FeuchteInProzent",
         [] {
             return mitWert(kHaus, [](TProjekt& p) {
                 jedesBauteil(p, [](TRBauteil& t) { t.Klima.PhiI = 1.5; });
             });
         },
         Erwartet::Ersetzt, "rel. Feuchte innen Tauperiode = 150 % (erlaubt 0 bis 100 %)", false,
         false, false, true},
        // The layer table takes 0 to 99999 mm, 0 to 9999 kg/m³: a rafter of
        // 11.8 km and 92 million kg/m³ are no input of the program.
        {"SchichtdickeElfKilometer", schichtfeld(kHaus, &TBaustoff::Schichtdicke, 11800000),
         Erwartet::Ersetzt, "Dicke = 11800000 mm (erlaubt 0 bis 99999 mm)"},
        {"SchichtdickeUeberDerZelle", schichtfeld(kHolz, &TBaustoff::Schichtdicke, 100000),
         Erwartet::Ersetzt, "Dicke = 100000 mm (erlaubt 0 bis 99999 mm)"},
        {"Rohdichte92Millionen", schichtfeld(kHaus, &TBaustoff::Rohdichte, 92e6), Erwartet::Ersetzt,
         "Rohdichte = 92000000 (erlaubt 0 bis 9999)"},
        {"WaermekapazitaetUeberDerZelle", schichtfeld(kHaus, &TBaustoff::Waermekapazitaet, 100000),
         Erwartet::Ersetzt, "Wärmekapazität = 100000 (erlaubt 0 bis 99999)"},
        {"WarmwasserUeberDemFeld",
         [] { return mitWert(kHaus, [](TProjekt& p) { p.Warmwasser.LiterProTag = 2e6; }); },
         Erwartet::Ersetzt, "Warmwasser Liter pro Tag = 2000000 (erlaubt 0 bis 1000000)", true,
         false, true},
        {"Lambda1e30",
         [] {
             return mitWert(
                 kHaus, [](TProjekt& p) { jedeSchicht(p, [](TSchicht& s) { s.Lambda = 1e30; }); });
         },
         Erwartet::Ersetzt, "lambda = 1E+30"},
        {"RsiNegativ",
         [] {
             return mitWert(kHaus,
                            [](TProjekt& p) { jedesBauteil(p, [](TRBauteil& t) { t.Rse = -5; }); });
         },
         Erwartet::Ersetzt, "Rse = -5"},
        // Values kept because nothing computes them: a gross area without
        // entries, an entry without formula, a formula that does not compute.
        {"FlaecheOhneEintraegeNaN",
         [] {
             return mitWert(kHaus, [](TProjekt& p) {
                 p.PBauteile.begin()->Flaechenliste.Flush();
                 p.PBauteile.begin()->Bruttoflaeche = kNaN;
             });
         },
         Erwartet::Ersetzt, "Bruttofläche = keine Zahl", true},
        {"FlaecheOhneEintraegeRiesig",
         [] {
             return mitWert(kHaus, [](TProjekt& p) {
                 p.PBauteile.begin()->Flaechenliste.Flush();
                 p.PBauteile.begin()->Bruttoflaeche = 5e12;
             });
         },
         Erwartet::Ersetzt, "Bruttofläche = 5000000000000 (erlaubt -999999,99 bis 999999,99)",
         true},
        {"FormelNichtBerechenbarWertRiesig",
         [] {
             return mitWert(kHaus, [](TProjekt& p) {
                 TDimVolumen& d = *p.PBauteile.begin()->Flaechenliste.begin();
                 d.Formelliste.begin()->Text = "10*(2.75";
                 d.Wert = 5e9;
             });
         },
         Erwartet::Ersetzt, "\": Wert = 5000000000 (erlaubt", true},
        {"FensterG1e30",
         [] { return mitWert(kHaus, [](TProjekt& p) { p.RFenster.begin()->g = 1e30; }); },
         Erwartet::Ersetzt, "g-Wert = 1E+30", true},
        {"FensterKR1e6",
         [] { return mitWert(kHaus, [](TProjekt& p) { p.RFenster.begin()->Wert6 = 1e6; }); },
         Erwartet::Ersetzt, "k_R-Wert = 1000000 (erlaubt 0 bis 9)", true},
        {"FensterKVNegativ",
         [] { return mitWert(kHaus, [](TProjekt& p) { p.RFenster.begin()->Wert7 = -1; }); },
         Erwartet::Ersetzt, "k_V-Wert = -1", true},
        {"DachOberflaeche500", [] { return mitWert(kHaus, [](TProjekt& p) { p.Wert20 = 500; }); },
         Erwartet::Ersetzt, "Oberflächentemperatur Dach = 500", true, false, true},
        {"VolumenNaN",
         [] {
             return mitWert(kHaus, [](TProjekt& p) {
                 p.Volumina.begin()->Formelmodus = 0;
                 p.Volumina.begin()->Wert = kNaN;
             });
         },
         Erwartet::Ersetzt, "Wert = keine Zahl", true},
        // An old file's V without volumes is the user's value: checked as
        // the volume calculator checks it, and the proof held back.
        {"VOhneVoluminaRiesig",
         [] {
             return mitWert(kHaus, [](TProjekt& p) {
                 p.Volumina.Flush();
                 p.V = 1e15;
             });
         },
         Erwartet::Ersetzt, "\": Volumen V = 1E+15 (erlaubt -999999,99 bis 999999,99)", true},
        {"VOhneVoluminaNaN",
         [] {
             return mitWert(kHaus, [](TProjekt& p) {
                 p.Volumina.Flush();
                 p.V = kNaN;
             });
         },
         Erwartet::Ersetzt, "\": Volumen V = keine Zahl (erlaubt", true},
        // V is the sum of the volumes: no proof uses the file's value.
        {"ErgebnisVUnendlich", [] { return mitWert(kHaus, [](TProjekt& p) { p.V = kInf; }); },
         Erwartet::Ersetzt, "1 berechneter Wert ist ungültig (wird neu berechnet)", true, true,
         true},
        {"BauteilartUnbekannt",
         [] { return mitWert(kHaus, [](TProjekt& p) { erstesBauteil(p).Bauteilart = 42; }); },
         Erwartet::Abgelehnt, "die Bauteilart (42)"},
        {"KeineVolumina", [] { return mitZaehler(kHaus, 7, 0); }, Erwartet::Abgelehnt,
         "Byte am Ende der Datei gehören zu keinem Eintrag"},
        {"EinVolumenZuWenig",
         [] {
             TGesamtProjekt g("/tmp");
             g.Oeffnen(beispiel(kHaus), "/tmp/x.pro");
             return mitZaehler(kHaus, 7,
                               int16_t(g.AktuellesProjekt->Volumina.GetItemsInContainer() - 1));
         },
         Erwartet::Abgelehnt, "eine Anzahl in der Datei ist zu klein"},
        {"VoluminaZuViele", [] { return mitZaehler(kHaus, 7, 300); }, Erwartet::Abgelehnt,
         "die Flächen und Volumina sind ab Eintrag 1 von 300"},
        {"BauteileNegativ", [] { return mitZaehler(kHolz, 0, -2); }, Erwartet::Abgelehnt,
         "die Anzahl der Bauteiltypen ist negativ"},
        {"FensterEinerZuWenig", [] { return mitZaehler(kHolz, 2, 1); }, Erwartet::Abgelehnt,
         "Variante 1 von 1"},
        {"AngehaengtesByte",
         [] {
             auto b = beispiel(kHaus);
             b.push_back(0);
             return b;
         },
         Erwartet::Abgelehnt, "1 Byte am Ende"},
        {"HalbeDatei", [] { return gekuerzt(kHaus, 0.5); }, Erwartet::Abgelehnt,
         "unvollständig oder beschädigt"},
        {"EinByteWeniger", [] { return gekuerzt(kHolz, 0.99999); }, Erwartet::Abgelehnt,
         "unvollständig oder beschädigt"},
        {"ImKopfAbgeschnitten",
         [] {
             auto b = beispiel(kHaus);
             b.resize(139);
             return b;
         },
         Erwartet::Abgelehnt, "zu kurz für eine Projekt-Datei"},
        {"NurKopf",
         [] {
             auto b = beispiel(kHaus);
             b.resize(TDateiKopf::kImageSize + 100);
             return b;
         },
         Erwartet::Abgelehnt, "die Datei endet im Projektkopf"},
    };
}

using blatttest::alleBlaetter;
using blatttest::KeineZahl;

// A verdict that says a requirement is met: "erfüllt" without a negation,
// leaving out the explanations of the rules, which say when a proof counts.
bool sagtErfuellt(const std::string& t) {
    if (t.find("rfüllt") == std::string::npos) return false;
    for (const char* nein : {"nicht", "NICHT", "Nicht", "als erfüllt", "erfüllt werden",
                             "erfüllt sind", "erfüllt ist, wenn"})
        if (t.find(nein) != std::string::npos) return false;
    return true;
}

// The verdicts on the whole variant.
bool ueberDieVariante(const std::string& t) {
    for (const char* w : {"Wärmeschutznachweis", "Projekt erfüllt", "Nachweis", "Fassaden",
                          "Fenstern", "Zielwert", "Anforderungen der Wärmeschutzverordnung"})
        if (t.find(w) != std::string::npos) return true;
    return false;
}

// The moisture proof's verdicts.
bool ueberDieFeuchte(const std::string& t) {
    for (const char* w : {"DIN 4108 Teil 3", "Tauwasser", "Feuchte"})
        if (t.find(w) != std::string::npos) return true;
    return false;
}

using blatttest::MitProgrammordner;
using BeschaedigtesProjekt = MitProgrammordner<Fall>;

TEST_P(BeschaedigtesProjekt, IsRefusedWithItsReasonOrPrintsNoNanAndNoMetProof) {
    const Fall& f = GetParam();
    const std::vector<uint8_t> daten = f.datei();
    auto g = std::make_unique<TGesamtProjekt>(dirs.Dirs().programData);
    const int r = g->Oeffnen(daten, dirs.Dirs().programData / "kaputt.pro");
    if (f.erwartet == Erwartet::Abgelehnt) {
        EXPECT_EQ(r, 1);
        EXPECT_NE(g->LetzterFehler().find(f.imText), std::string::npos) << g->LetzterFehler();
        EXPECT_EQ(g->AktuellesProjekt, nullptr);
        EXPECT_EQ(g->Projekte.GetItemsInContainer(), 0u);
        return;
    }
    ASSERT_EQ(r, 0) << g->LetzterFehler();
    ASSERT_FALSE(g->ErsetzteWerte().empty());
    const std::string meldung = ErsetzteWerteMeldung(g->ErsetzteWerte());
    EXPECT_NE(meldung.find(f.imText), std::string::npos) << meldung;
    TProjekt& p = *g->AktuellesProjekt;
    const bool nachweisZurueck = !f.nurErgebnisse && !f.keinNachweis && !f.nurFeuchte;
    EXPECT_EQ(p.WerteUnsicher(), nachweisZurueck);
    if (nachweisZurueck) {
        EXPECT_EQ(p.NachweisErfuellt, 0);
    }
    if (f.nurFeuchte) {
        EXPECT_EQ(p.NachweisErfuellt, 1);
        EXPECT_EQ(p.FeuchteBerechnen(), 0);
    }
    p.Massenermittlung();
    ProjektSetzen(std::move(g));
    for (const std::string& t : alleBlaetter(p)) {
        EXPECT_FALSE(KeineZahl(t)) << t;
        if (f.keinNachweis) continue;
        const bool zurueck = f.nurFeuchte    ? ueberDieFeuchte(t)
                             : f.nurVariante ? ueberDieVariante(t)
                                             : true;
        if (zurueck) {
            EXPECT_FALSE(sagtErfuellt(t)) << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, BeschaedigtesProjekt, ::testing::ValuesIn(faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// The examples themselves replace nothing and keep their proofs.
TEST(UnbeschaedigtesProjekt, TheExamplesOpenWithoutReplacedValues) {
    for (const char* name : {kHaus, kHolz}) {
        TGesamtProjekt g("/tmp");
        ASSERT_EQ(g.Oeffnen(beispiel(name), "/tmp/x.pro"), 0) << name;
        EXPECT_TRUE(g.ErsetzteWerte().empty()) << name << ErsetzteWerteMeldung(g.ErsetzteWerte());
        EXPECT_FALSE(g.AktuellesProjekt->WerteUnsicher()) << name;
    }
}

// Values at the edge of what the dialogs and the program's own computation
// allow are no damage: they open as saved.
TEST(UnbeschaedigtesProjekt, ExtremeValuesTheDialogsAllowOpenWithNothingReplaced) {
    const std::vector<std::pair<const char*, std::function<void(TProjekt&)>>> faelle = {
        {"Rsi des Typdialogs", [](TProjekt& p) { erstesBauteil(p).Rsi = 10; }},
        {"Widerstand der Schichttabelle", [](TProjekt& p) { erstesBauteil(p).Rse = 9999; }},
        {"k-Wert des Lambda-Dialogs",
         [](TProjekt& p) { erstesBauteil(p).Flaechenanteile.begin()->k_Wert = 999; }},
        {"k-Wert ohne Widerstand",
         [](TProjekt& p) { erstesBauteil(p).Flaechenanteile.begin()->k_Wert = 100000; }},
        {"Summe zweier größter Flächen",
         [](TProjekt& p) {
             TPBauteil& b = *p.PBauteile.begin();
             std::vector<std::unique_ptr<TDimVolumen>> eintraege;
             for (int i = 0; i < 2; ++i) {
                 eintraege.push_back(std::make_unique<TDimVolumen>());
                 eintraege.back()->Wert = 999999.99;
             }
             b.Flaechenliste.Flush();
             b.Flaechenliste.AddAll(std::move(eintraege));
             b.Bruttoflaeche = 2 * 999999.99;
         }},
        {"Kosten ohne Heizwert", [](TProjekt& p) { p.Jahresverbrauch.Kosten = 5e12; }},
        {"Grenzen der Schichttabelle",
         [](TProjekt& p) {
             jedeSchicht(p, [](TSchicht& s) {
                 s.Schichtdicke = 99999;
                 s.Rohdichte = 9999;
                 s.Waermekapazitaet = 99999;
                 s.Lambda = 99999;
             });
         }},
        {"Temperatur A ohne Dialog", [](TProjekt& p) { p.Temperatur.TemperaturA = kNaN; }},
    };
    for (const auto& [name, aendern] : faelle) {
        TGesamtProjekt g("/tmp");
        ASSERT_EQ(g.Oeffnen(mitWert(kHaus, aendern), "/tmp/x.pro"), 0) << name;
        EXPECT_TRUE(g.ErsetzteWerte().empty()) << name << ErsetzteWerteMeldung(g.ErsetzteWerte());
        EXPECT_FALSE(g.AktuellesProjekt->WerteUnsicher()) << name;
    }
}

using shelltest::Projektbefehle;

// A component's climate and a placed wall's area without entries damaged.
std::vector<uint8_t> kaputtesHaus() {
    return mitWert(kHaus, [](TProjekt& p) {
        erstesBauteil(p).Klima.ThetaI = 655360;
        p.PBauteile.begin()->Flaechenliste.Flush();
        p.PBauteile.begin()->Bruttoflaeche = kNaN;
    });
}

TEST_F(Projektbefehle, ADamagedValueOpensWithOneMessageNamingItAndTheFileStaysAsItWas) {
    const fs::path datei = ordner() / "kaputt.pro";
    const auto daten = kaputtesHaus();
    ASSERT_TRUE(WriteFileAtomically(datei, daten).ok);
    meldungen().Answer(IDOK);
    oeffnen(datei);
    ASSERT_NE(projekt(), nullptr);
    ASSERT_EQ(meldungen().Calls().size(), 1u);
    const auto& m = meldungen().Calls()[0];
    EXPECT_EQ(m.caption, "Projekt-Datei öffnen");
    const std::string bauteil = erstesBauteil(*projekt()->AktuellesProjekt).Name;
    EXPECT_NE(m.text.find("Bauteil \"" + bauteil +
                          "\": Innentemperatur Tauperiode = 655360 (erlaubt -40 bis 100)"),
              std::string::npos)
        << m.text;
    EXPECT_NE(m.text.find("Bruttofläche = keine Zahl"), std::string::npos) << m.text;
    EXPECT_NE(m.text.find("werden Sie gefragt"), std::string::npos) << m.text;
    // The replaced values are not in the file yet: closing asks.
    EXPECT_TRUE(Korpus().ProjektGeaendert);
    EXPECT_EQ(ReadWholeFile(datei).bytes, daten);
}

// Saving writes the unconfirmed defaults only when the user says so: after
// that they would open as if typed and a proof could read "erfüllt".
TEST_F(Projektbefehle, SavingUnconfirmedDefaultsAsksFirstAndNoKeepsTheFile) {
    const fs::path datei = ordner() / "kaputt.pro";
    const auto daten = kaputtesHaus();
    ASSERT_TRUE(WriteFileAtomically(datei, daten).ok);
    meldungen().Answer(IDOK);
    oeffnen(datei);
    ASSERT_NE(projekt(), nullptr);
    const std::string bauteil = erstesBauteil(*projekt()->AktuellesProjekt).Name;
    const std::string variante = projekt()->AktuellesProjekt->Name;

    for (int befehlId : {int(CM_PROJEKT_SPEICHERN), int(CM_PROJEKT_SPEICHERN_UNTER)}) {
        const size_t vorher = meldungen().Calls().size();
        if (befehlId == CM_PROJEKT_SPEICHERN_UNTER) services.Files().Answer(datei.string());
        meldungen().Answer(IDNO);
        befehl(befehlId);
        ASSERT_EQ(meldungen().Calls().size(), vorher + 1) << befehlId;
        const auto& frage = meldungen().Calls().back();
        EXPECT_NE(frage.text.find("Bauteil \"" + bauteil + "\""), std::string::npos) << frage.text;
        EXPECT_NE(frage.text.find("Variante \"" + variante + "\""), std::string::npos)
            << frage.text;
        EXPECT_NE(frage.text.find("Trotzdem speichern?"), std::string::npos) << frage.text;
        EXPECT_EQ(ReadWholeFile(datei).bytes, daten) << befehlId;
        EXPECT_TRUE(Korpus().ProjektGeaendert) << befehlId;
    }

    meldungen().Answer(IDYES);
    befehl(CM_PROJEKT_SPEICHERN);
    EXPECT_NE(ReadWholeFile(datei).bytes, daten);
    EXPECT_FALSE(Korpus().ProjektGeaendert);
}

TEST_F(Projektbefehle, AFileCutInsideItsHeaderIsRefusedWithItsReason) {
    const fs::path datei = ordner() / "kaputt.pro";
    auto daten = beispiel(kHaus);
    daten.resize(139);
    ASSERT_TRUE(WriteFileAtomically(datei, daten).ok);
    meldungen().Answer(IDOK);
    meldungen().Answer(IDOK);
    oeffnen(datei);
    EXPECT_EQ(projekt(), nullptr);
    ASSERT_FALSE(meldungen().Calls().empty());
    EXPECT_NE(meldungen().Calls()[0].text.find("zu kurz für eine Projekt-Datei"), std::string::npos)
        << meldungen().Calls()[0].text;
    EXPECT_EQ(ReadWholeFile(datei).bytes, daten);
}

TEST_F(Projektbefehle, ACountThatLeavesBytesUnreadIsRefusedWithItsReason) {
    const fs::path datei = ordner() / "kaputt.pro";
    const auto daten = mitZaehler(kHaus, 7, 0);
    ASSERT_TRUE(WriteFileAtomically(datei, daten).ok);
    meldungen().Answer(IDOK);
    meldungen().Answer(IDOK);
    oeffnen(datei);
    EXPECT_EQ(projekt(), nullptr);
    ASSERT_EQ(meldungen().Calls().size(), 2u);
    EXPECT_NE(meldungen().Calls()[0].text.find("eine Anzahl in der Datei ist zu klein"),
              std::string::npos)
        << meldungen().Calls()[0].text;
    EXPECT_EQ(ReadWholeFile(datei).bytes, daten);
}

} // namespace

// Stored results that the file's own inputs do not give: every result is
// computed again on reading, the sheets print what the inputs give, and one
// message names the places whose stored results were other.
namespace {

bool istMineralwolle(const TSchicht& s) {
    return s.Name.find("Mineralwolle") != std::string::npos;
}

// The first type with a mineral-wool layer that is no timber frame: the
// masonry wall whose k the editor shows.
const TRBauteil* massivwandMitMineralwolle(const TProjekt& p) {
    for (const TRBauteil& t : p.RBauteile)
        if (t.Flaechenanteile.GetItemsInContainer() == 1)
            for (const TSchicht& s : t.Flaechenanteile.begin()->Schichten)
                if (istMineralwolle(s)) return &t;
    return nullptr;
}

// The example as earlier versions saved it with "Ja" while a replaced value
// of a wall was still marked: the file holds the verdicts the mark held back.
std::vector<uint8_t> reparierteKopieGespeichert() {
    return mitWert(kHaus, [](TProjekt& p) {
        TRBauteil& t = erstesBauteil(p);
        t.BauteilverfahrenErfuellt = t.DINErfuellt = t.ZusatzanforderungenErfuellt = 0;
        t.FeuchteErfuellt = 0;
        for (TEinfachBauteil& e : t.Flaechenanteile) e.FeuchteErfuellt = e.Tabelle2Erfuellt = 0;
        p.NachweisErfuellt = p.AVErfuellt = p.ZusatzErfuellt = p.ProjektDINErfuellt = 0;
    });
}

struct ErgebnisFall {
    const char* name;
    std::function<std::vector<uint8_t>()> datei;
    const char* genannt; // in the message of recomputed results
    // Only results were changed: the project is then the untouched
    // example's, byte for byte; otherwise the variant's verdict after opening.
    bool wieBeispiel;
    uint16_t nachweis = 1;
    const char* grundlage = kHaus;
};

std::vector<ErgebnisFall> ergebnisFaelle();

std::vector<uint8_t> ergebnisDatei(std::string_view name) {
    for (const ErgebnisFall& f : ergebnisFaelle())
        if (f.name == name) return f.datei();
    ADD_FAILURE() << name;
    return {};
}

std::vector<ErgebnisFall> ergebnisFaelle() {
    return {
        {"MineralwolleEinMillimeter",
         [] {
             return mitWert(kHaus, [](TProjekt& p) {
                 for (TRBauteil& t : p.RBauteile)
                     for (TEinfachBauteil& e : t.Flaechenanteile)
                         for (TSchicht& s : e.Schichten)
                             if (istMineralwolle(s)) s.Schichtdicke = 1;
             });
         },
         "k-Wert gespeichert 0,", false, 0},
        {"KWertGeschoent",
         [] {
             return mitWert(kHaus, [](TProjekt& p) {
                 TRBauteil& t = erstesBauteil(p);
                 t.k_m = 0.1;
                 for (TEinfachBauteil& e : t.Flaechenanteile) e.k_Wert = 0.1;
             });
         },
         "k-Wert gespeichert 0,100, berechnet ", true},
        {"NachweisUmgedreht",
         [] {
             return mitWert(kHaus, [](TProjekt& p) {
                 p.NachweisErfuellt = p.AVErfuellt = 0;
                 p.Q2_H = 40;
             });
         },
         ": Wärmeschutznachweis (gespeichert \"NICHT erfüllt\", berechnet \"erfüllt\")", true},
        {"OberflaechentemperaturenAbsurd",
         [] {
             return mitWert(kHaus, [](TProjekt& p) {
                 jedesBauteil(p, [](TRBauteil& t) {
                     for (TEinfachBauteil& e : t.Flaechenanteile) {
                         e.ThetaSi = 1244815;
                         e.phi_krit = 655360;
                         for (TSchicht& s : e.Schichten) s.Temperatur[0] = -29062.3;
                     }
                 });
             });
         },
         "Bauteil \"", true},
        {"FeuchteWerteAbsurd",
         [] {
             return mitWert(kHolz, [](TProjekt& p) {
                 jedesBauteil(p, [](TRBauteil& t) {
                     for (TEinfachBauteil& e : t.Flaechenanteile) {
                         e.sd_Summe = 1e-9;
                         e.Diffusion.Tauwassermenge = 1e30;
                         for (TSchicht& s : e.Schichten) {
                             s.mu = -1e30;
                             s.sdWert = s.sdBisAussen = 1e30;
                             s.Dampfdruck = {-1e30, 1e30};
                             s.Saettigungsdampfdruck = {1e30, -1e30};
                         }
                     }
                 });
             });
         },
         "Bauteil \"", true, 1, kHolz},
        {"WaermeverlustVerzehnfacht",
         [] {
             return mitWert(kHaus, [](TProjekt& p) { p.PBauteile.begin()->Waermeverlust *= 10; });
         },
         "platziertes Bauteil \"", true},
        // A net area leaves out what is inserted into it.
        {"NettoflaechenFalsch",
         [] {
             return mitWert(kHaus, [](TProjekt& p) {
                 for (TPBauteil& b : p.PBauteile) b.Nettoflaeche = b.Bruttoflaeche + 10;
             });
         },
         "platziertes Bauteil \"", true},
        // A sum of the variant that changes no verdict is named with its values.
        {"FensterflaechenSummeFalsch",
         [] { return mitWert(kHaus, [](TProjekt& p) { p.A_Fenster += 5; }); },
         ": Wärmeschutznachweis (Fensterfläche gespeichert ", true},
        // A difference that does not print is no value the message can name.
        {"FensterflaechenSummeUnsichtbar",
         [] { return mitWert(kHaus, [](TProjekt& p) { p.A_Fenster -= 0.0019; }); },
         ": Wärmeschutznachweis\n", true},
        // A window and a facade are named with the value that differed.
        {"FensterGewinnFalsch",
         [] {
             return mitWert(kHaus, [](TProjekt& p) { p.PFenster.begin()->Q_S_angerechnet = 1e6; });
         },
         "\" (QS gespeichert 1000000 kWh/a, berechnet ", true},
        {"FassadenverlustFalsch",
         [] {
             return mitWert(kHaus, [](TProjekt& p) {
                 for (TFassade& f : p.Fassaden)
                     if (!f.Elemente.IsEmpty()) f.Q_T += 1000;
             });
         },
         "Fassade \"Fassade Nord\" (QT gespeichert ", true},
        {"ReparierteKopieMitJaGespeichert", reparierteKopieGespeichert,
         ": Wärmeschutznachweis (gespeichert \"NICHT erfüllt\", berechnet \"erfüllt\")", true},
    };
}

using GespeicherteErgebnisse = MitProgrammordner<ErgebnisFall>;

// Numbers of a million and more ("1.244.815", "655360"): no sheet of the
// examples prints one.
bool riesenzahl(const std::string& t) {
    static const std::regex zahl("[0-9]{6,}|[0-9]{1,3}(\\.[0-9]{3}){2,}");
    return std::regex_search(t, zahl);
}

TEST_P(GespeicherteErgebnisse, TheVerdictsFollowTheInputsAndTheMessageNamesWhatChanged) {
    const ErgebnisFall& f = GetParam();
    auto g = std::make_unique<TGesamtProjekt>("/tmp");
    ASSERT_EQ(g->Oeffnen(f.datei(), "/tmp/x.pro"), 0) << g->LetzterFehler();
    ASSERT_TRUE(g->ErsetzteWerte().empty()) << ErsetzteWerteMeldung(g->ErsetzteWerte());
    const std::string meldung = GeaenderteErgebnisseMeldung(g->NeuBerechneteErgebnisse());
    EXPECT_NE(meldung.find(f.genannt), std::string::npos) << meldung;
    TProjekt& p = *g->AktuellesProjekt;
    if (f.wieBeispiel) {
        TGesamtProjekt unberuehrt("/tmp");
        ASSERT_EQ(unberuehrt.Oeffnen(beispiel(f.grundlage), "/tmp/x.pro"), 0);
        EXPECT_EQ(g->Dateibild(), unberuehrt.Dateibild());
    } else {
        EXPECT_EQ(p.NachweisErfuellt, f.nachweis);
    }
    p.Massenermittlung();
    ProjektSetzen(std::move(g));
    bool nichtErfuellt = false, erfuellt = false;
    for (const std::string& t : alleBlaetter(p)) {
        EXPECT_FALSE(riesenzahl(t)) << t;
        EXPECT_FALSE(KeineZahl(t)) << t;
        // The certificate's list of unmet requirements.
        if (p.AVErfuellt) {
            EXPECT_EQ(t.find(" > Q'H zul. = "), std::string::npos) << t;
        }
        if (!ueberDieVariante(t)) continue;
        if (sagtErfuellt(t)) erfuellt = true;
        if (t.find("NICHT erfüllt") != std::string::npos ||
            t.find("nicht erfüllt") != std::string::npos)
            nichtErfuellt = true;
    }
    EXPECT_EQ(erfuellt, p.NachweisErfuellt == 1);
    if (p.NachweisErfuellt == 0) {
        EXPECT_TRUE(nichtErfuellt);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, GespeicherteErgebnisse, ::testing::ValuesIn(ergebnisFaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// The editor showed the 1 mm layer beside the old sum row and k 0,258.
TEST(NeuBerechnung, AMineralWoolLayerOfOneMillimetreGivesTheWallItsOwnK) {
    TGesamtProjekt g("/tmp");
    ASSERT_EQ(g.Oeffnen(ergebnisDatei("MineralwolleEinMillimeter"), "/tmp/x.pro"), 0);
    const TRBauteil* wand = massivwandMitMineralwolle(*g.AktuellesProjekt);
    ASSERT_NE(wand, nullptr);
    // R = 0.13 + 0.015/0.70 + 0.175/0.99 + 0.001/0.040 + 0.010/0.87 + 0.04 m²K/W
    // for plaster, sand-lime brick, 1 mm mineral wool and render: k = 1/R.
    EXPECT_NEAR(wand->k_m, 2.48, 0.01);
    const TEinfachBauteil& e = *wand->Flaechenanteile.begin();
    EXPECT_NEAR(e.Gesamtdicke, 15 + 175 + 1 + 10, 1e-9);
    EXPECT_NE(GeaenderteErgebnisseMeldung(g.NeuBerechneteErgebnisse()).find(wand->Name),
              std::string::npos);
}

// The examples hold the results their inputs give: nothing to report.
TEST(NeuBerechnung, TheExamplesOpenWithoutRecomputedResults) {
    for (const char* name : {kHaus, kHolz}) {
        TGesamtProjekt g("/tmp");
        ASSERT_EQ(g.Oeffnen(beispiel(name), "/tmp/x.pro"), 0) << name;
        EXPECT_TRUE(g.NeuBerechneteErgebnisse().empty())
            << name << GeaenderteErgebnisseMeldung(g.NeuBerechneteErgebnisse());
    }
}

// The bytes as a file in the test's folder, opened through the open command,
// which shows exactly one message; the text of that message.
std::string mitEinerMeldungOeffnen(Projektbefehle& f, const char* name,
                                   const std::vector<uint8_t>& daten) {
    const fs::path datei = f.ordner() / name;
    EXPECT_TRUE(WriteFileAtomically(datei, daten).ok);
    const size_t vorher = f.meldungen().Calls().size();
    f.meldungen().Answer(IDOK);
    f.oeffnen(datei);
    EXPECT_NE(f.projekt(), nullptr);
    EXPECT_EQ(f.meldungen().Calls().size(), vorher + 1);
    if (f.meldungen().Calls().size() <= vorher) return {};
    EXPECT_EQ(f.meldungen().Calls().back().caption, "Projekt-Datei öffnen");
    return f.meldungen().Calls().back().text;
}

// Damaged stored s_d values and vapour pressures once reached the Glaser
// diagram and raised an assertion; computed again, every area of every
// component draws without one.
TEST_F(Projektbefehle, DamagedMoistureResultsNoLongerReachTheGlaserDiagram) {
    mitEinerMeldungOeffnen(*this, "feucht.pro", ergebnisDatei("FeuchteWerteAbsurd"));
    ASSERT_NE(projekt(), nullptr);
    TBtGrafikGroessen grafik;
    TBtTextGroessen text;
    TUnterlegungsGroessen unterlegung;
    for (TRBauteil& t : projekt()->AktuellesProjekt->RBauteile)
        for (int bereich = 0; bereich < int(t.Flaechenanteile.GetItemsInContainer()); ++bereich) {
            TBauteilGlaser glaser(&grafik, &text, &unterlegung);
            TRecordingDC dc;
            TRect r(0, 0, 1200, 900);
            glaser.PaintGlaser(dc, r, &t, bereich, "Test", &grafik, &text, &unterlegung, 0, 1);
        }
    EXPECT_EQ(meldungen().Calls().size(), 1u) << meldungen().Calls().back().text;
}

// Through the open command: one message naming the wall and its two k values,
// the file left as it was, closing asks to save the computed results.
TEST_F(Projektbefehle, RecomputedResultsOpenWithOneMessageNamingTheChangedComponents) {
    const auto daten = ergebnisDatei("MineralwolleEinMillimeter");
    const std::string m = mitEinerMeldungOeffnen(*this, "mw1mm.pro", daten);
    ASSERT_NE(projekt(), nullptr);
    const TRBauteil* wand = massivwandMitMineralwolle(*projekt()->AktuellesProjekt);
    ASSERT_NE(wand, nullptr);
    EXPECT_NE(m.find("Die gespeicherten Ergebnisse der Projekt-Datei passen nicht zu ihren "
                     "Eingaben:\n - Bauteil \""),
              std::string::npos)
        << m;
    EXPECT_NE(m.find("Bauteil \"" + wand->Name + "\" (k-Wert gespeichert 0,"), std::string::npos)
        << m;
    EXPECT_NE(m.find(", berechnet 2,4"), std::string::npos) << m;
    EXPECT_NE(m.find("(gespeichert \"erfüllt\", berechnet \"NICHT erfüllt\")"), std::string::npos)
        << m;
    EXPECT_EQ(projekt()->AktuellesProjekt->NachweisErfuellt, 0);
    EXPECT_TRUE(Korpus().ProjektGeaendert);
    EXPECT_EQ(ReadWholeFile(ordner() / "mw1mm.pro").bytes, daten);
}

// A repaired project saved with "Ja" and opened again shows the verdict of
// its inputs, not the one held back while it was marked, and no word about
// stored results: the file holds what its inputs give.
TEST_F(Projektbefehle, ARepairedProjectSavedWithYesOpensWithTheVerdictOfItsInputs) {
    mitEinerMeldungOeffnen(*this, "kaputt.pro", kaputtesHaus());
    ASSERT_NE(projekt(), nullptr);
    EXPECT_EQ(projekt()->AktuellesProjekt->NachweisErfuellt, 0);
    meldungen().Answer(IDYES);
    befehl(CM_PROJEKT_SPEICHERN);
    ASSERT_FALSE(Korpus().ProjektGeaendert);
    befehl(CM_PROJEKT_SCHLIESSEN);
    ASSERT_EQ(projekt(), nullptr);

    const size_t vorher = meldungen().Calls().size();
    oeffnen(ordner() / "kaputt.pro");
    ASSERT_NE(projekt(), nullptr);
    EXPECT_EQ(meldungen().Calls().size(), vorher) << ::testing::PrintToString(texte());
    TProjekt& p = *projekt()->AktuellesProjekt;
    EXPECT_EQ(p.NachweisErfuellt, 1);
    EXPECT_EQ(p.AVErfuellt, 1);
    for (const std::string& t : alleBlaetter(p))
        EXPECT_EQ(t.find("Q'H vorh. = "), std::string::npos) << t;
}

// A placed wall missing from its facade's list counts in the sums but in no
// facade row: the opening message names the link, and no proof of the
// variant counts as met while the project is open.
TEST_F(Projektbefehle, APlacementMissingFromItsFacadeIsNamedAndHoldsTheProofBack) {
    const fs::path datei = ordner() / "fassade.pro";
    const auto daten = mitWert(kHaus, [](TProjekt& p) {
        const TTypNummer wand = TProjekt::Referenz(*p.PBauteile.begin());
        for (TFassade& f : p.Fassaden)
            while (TypNummerEntfernen(f.Elemente, wand)) {
            }
    });
    const std::string m = mitEinerMeldungOeffnen(*this, "fassade.pro", daten);
    ASSERT_NE(projekt(), nullptr);
    TProjekt& p = *projekt()->AktuellesProjekt;
    const TPBauteil& wand = *p.PBauteile.begin();
    EXPECT_NE(m.find("Variante \"" + p.Name + "\": Bauteil \"" + wand.Name +
                     "\": nicht in der Liste der Fassade "),
              std::string::npos)
        << m;
    EXPECT_TRUE(p.WerteUnsicher());
    EXPECT_EQ(p.NachweisErfuellt, 0);
    p.Massenermittlung();
    for (const std::string& t : alleBlaetter(p))
        if (ueberDieVariante(t)) {
            EXPECT_FALSE(sagtErfuellt(t)) << t;
        }
    EXPECT_EQ(ReadWholeFile(datei).bytes, daten);
}

} // namespace
