// Marks of replaced values follow what the user confirms: OK on the page that
// shows a value clears its mark, OK elsewhere and "Nein" to the changes do
// not; a heating efficiency holds back the consumption, not the proof; what
// a mark holds back says why; an autosave copy keeps the marks. Clicked as a
// user clicks, on the example house opened through the open command.
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/bauteil/TBauteilWindow.h"
#include "korvalin/bauteil/TFensterBearbeitenDialog.h"
#include "korvalin/bauteil/TFensterWindow.h"
#include "korvalin/projekt/AutoSicherung.h"
#include "korvalin/projekt/TSicherungskopieDialog.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/Sicherungskopie.h"
#include "korvalin/shell/TSftTree.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "korvalin/tests/BeispielMitWert.h"
#include "korvalin/tests/BlattTexte.h"
#include "korvalin/tests/MarkenBedienung.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/base/Directories.h"
#include "platform/base/FileIO.h"
#include "platform/services/MessageBox.h"
#include "platform/window/ComboBox.h"
#include "platform/window/Static.h"
#include "stammwerk/modell/ProjektMarkierungen.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "tauplot/property/TPropertyDialog.h"
#include "tauplot/property/TPropertyTab.h"
#include "testsupport/ControlInput.h"
#include "testsupport/MenuInput.h"
#include "testsupport/UserInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

namespace fs = std::filesystem;
using namespace markentest;
using testsupport::ProcessEvents;

constexpr const char* kHaus = "beispiel.pro";

// The type the cases damage: the first placed one with a layer build-up.
TRBauteil* wand(TProjekt& p) {
    for (TRBauteil& t : p.RBauteile)
        if (!t.PBauteilListe.IsEmpty() && !t.Flaechenanteile.IsEmpty() &&
            t.Flaechenanteile[0].AnzahlSchichten() > 0 && !t.Flaechenanteile[0].kWertVorgegeben)
            return &t;
    return nullptr;
}

// The first placed window type.
TRFenster* fenster(TProjekt& p) {
    for (TRFenster& t : p.RFenster)
        if (!t.PFensterListe.IsEmpty()) return &t;
    return nullptr;
}

std::vector<std::string> felder(const Markierungen& m) {
    std::vector<std::string> f;
    for (const Markierung& x : m) f.push_back(x.Feld);
    return f;
}

// The proof of the undamaged example, as it reads when opened.
int erfuelltOhneSchaden() {
    TGesamtProjekt g("/tmp");
    EXPECT_EQ(g.Oeffnen(beispieltest::beispiel(kHaus), "/tmp/x.pro"), 0);
    return g.AktuellesProjekt->NachweisErfuellt;
}

constexpr int kKlimabedingungen = 1, kTemperaturverlauf = 2; // tabs of "Klima"
constexpr int kHeizsystem = 6;                               // tab of the settings

void klimaInnen(TProjekt& p) {
    wand(p)->Klima.ThetaI = 655360;
}
void winterInnen(TProjekt& p) {
    wand(p)->Temperatur.InnenWinter = 900;
}
void rse(TProjekt& p) {
    wand(p)->Rse = -5;
}
void dicke(TProjekt& p) {
    wand(p)->Flaechenanteile[0].Schichten[0].Schichtdicke = std::numeric_limits<double>::infinity();
}
// The wall's outermost layer of an ordinary material, counted from 0: as a
// perfect insulator it leaves the wall without condensate.
int lambdaSchicht(TRBauteil& t) {
    const auto& s = t.Flaechenanteile[0].Schichten;
    for (int i = int(s.GetItemsInContainer()) - 1; i >= 0; --i)
        if (!s[size_t(i)].Schluessel.IsSystemBaustoff()) return i;
    return -1;
}
void lambdaNull(TProjekt& p) {
    wand(p)->Flaechenanteile[0].Schichten[size_t(lambdaSchicht(*wand(p)))].Lambda = 0;
}
void ohneTauperiode(TProjekt& p) {
    wand(p)->Klima.Tauperiode = 0;
}
// The λ's field as the wall's marks name it.
std::string lambdaFeld(TRBauteil& t) {
    const int i = lambdaSchicht(t);
    const TEinfachBauteil& q = t.Flaechenanteile[0];
    return "Bereich \"" + q.Name + "\", Schicht " + std::to_string(i + 1) + " \"" +
           q.Schichten[size_t(i)].Name + "\": lambda";
}
// The first placed component's first area entry: its formula no longer computes.
TDimVolumen& ersterEintrag(TProjekt& p) {
    return *p.PBauteile.begin()->Flaechenliste.begin();
}
void formel(TProjekt& p) {
    ersterEintrag(p).Formelliste.begin()->Text = "10*(2.75";
}
// How the lists of unconfirmed values name that entry's mark.
std::string formelZeile(TProjekt& p) {
    return " - Variante \"" + p.Name + "\", platziertes Bauteil \"" + p.PBauteile.begin()->Name +
           "\", Eintrag \"" + ersterEintrag(p).Name +
           "\": Formel (Flächen, Fassaden und Volumina)\n";
}
void wirkungsgrad(TProjekt& p) {
    p.Heizsystem.Wirkungsgrad = 500;
}
void gWert(TProjekt& p) {
    fenster(p)->g = 7;
}

struct Fall {
    const char* name;
    std::vector<void (*)(TProjekt&)> schaeden;
    std::function<void(Marken&, TProjekt&)> klicken;
    std::vector<std::string> wandBleibt, varianteBleibt, fensterBleibt = {};
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

const char* const kKlima = "Innentemperatur Tauperiode";
const char* const kWinter = "Innentemperatur Winter";

// The condensation climate feeds the moisture proof only, the temperature
// profile no verdict: every other value of the cases holds back both.
bool nachweisZurueck(const std::vector<std::string>& felder) {
    return std::any_of(felder.begin(), felder.end(),
                       [](const std::string& f) { return f != kKlima && f != kWinter; });
}
bool feuchteZurueck(const std::vector<std::string>& felder) {
    return std::any_of(felder.begin(), felder.end(),
                       [](const std::string& f) { return f != kWinter; });
}

// The verdicts of `p` as its marks left now give them.
void urteileFolgen(TProjekt& p, const char* wann) {
    const auto wandFelder = felder(wand(p)->Unbestaetigt);
    const bool nachweis = nachweisZurueck(wandFelder) || !fenster(p)->Unbestaetigt.empty();
    EXPECT_EQ(p.WerteUnsicher(), nachweis) << wann;
    EXPECT_EQ(p.NachweisErfuellt, nachweis ? 0 : erfuelltOhneSchaden()) << wann;
    EXPECT_EQ(wand(p)->DINErfuellt, nachweisZurueck(wandFelder) ? 0 : 1) << wann;
    EXPECT_EQ(wand(p)->FeuchteErfuellt, feuchteZurueck(wandFelder) ? 0 : 1) << wann;
    EXPECT_EQ(p.VerbrauchUnsicher(), !p.Unbestaetigt.empty()) << wann;
}

std::vector<Fall> faelle() {
    return {
        {"KlimaOkClearsTheTabShown",
         {klimaInnen, winterInnen},
         [](Marken& m, TProjekt& p) { m.Klima(m.Editor(*wand(p)), {kKlimabedingungen}); },
         {kWinter},
         {}},
        {"KlimaOkOnBothTabsClearsBoth",
         {klimaInnen, winterInnen},
         [](Marken& m, TProjekt& p) {
             m.Klima(m.Editor(*wand(p)), {kKlimabedingungen, kTemperaturverlauf});
         },
         {},
         {}},
        {"KlimaOkWithTheTabNeverShownClearsNothing",
         {klimaInnen},
         [](Marken& m, TProjekt& p) { m.Klima(m.Editor(*wand(p)), {}); },
         {kKlima},
         {}},
        {"TypOkClearsOnlyItsOwn",
         {klimaInnen, rse},
         [](Marken& m, TProjekt& p) { m.Typ(m.Editor(*wand(p))); },
         {kKlima},
         {}},
        {"NeinBringsTheMarkBack",
         {klimaInnen},
         [](Marken& m, TProjekt& p) {
             TBauteilDialog& d = m.Editor(*wand(p));
             m.Klima(d, {kKlimabedingungen});
             EXPECT_TRUE(wand(p)->Unbestaetigt.empty());
             m.Schliessen(d, IDNO);
         },
         {kKlima},
         {}},
        {"JaKeepsTheConfirmation",
         {klimaInnen},
         [](Marken& m, TProjekt& p) {
             TBauteilDialog& d = m.Editor(*wand(p));
             m.Klima(d, {kKlimabedingungen});
             m.Schliessen(d, IDYES);
         },
         {},
         {}},
        {"EditorOkConfirmsTheLayersOnly",
         {klimaInnen, dicke},
         [](Marken& m, TProjekt& p) { knopf(m.Editor(*wand(p)), IDOK); },
         {kKlima},
         {}},
        {"WindowEditorOkClearsTheWindow",
         {gWert},
         [](Marken& m, TProjekt& p) { m.Fenster(fenster(p), IDOK); },
         {},
         {}},
        {"WindowEditorCancelUnchangedClearsNothing",
         {gWert},
         [](Marken& m, TProjekt& p) { m.Fenster(fenster(p), IDCANCEL); },
         {},
         {},
         {"g-Wert"}},
        {"HeatingPageOkClearsTheEfficiency",
         {wirkungsgrad},
         [](Marken& m, TProjekt&) { m.Einstellungen({kHeizsystem}); },
         {},
         {}},
        {"SettingsOkWithoutTheHeatingPageClearsNothing",
         {wirkungsgrad},
         [](Marken& m, TProjekt&) { m.Einstellungen({}); },
         {},
         {"Wirkungsgrad der Heizung"}},
    };
}

struct Bestaetigung : Marken, ::testing::WithParamInterface<Fall> {};

TEST_P(Bestaetigung, MarksClearOnlyOnOkOfThePageThatShowsTheValue) {
    const Fall& f = GetParam();
    TProjekt& p = Oeffnen([&](TProjekt& v) {
        for (auto* s : f.schaeden) s(v);
    });
    ASSERT_NE(wand(p), nullptr);
    // A mark holds back only the verdicts that use its value.
    urteileFolgen(p, "opened");
    f.klicken(*this, p);
    ProcessEvents();
    TProjekt& jetzt = *projekt()->AktuellesProjekt;
    EXPECT_EQ(felder(wand(jetzt)->Unbestaetigt), f.wandBleibt);
    EXPECT_EQ(felder(jetzt.Unbestaetigt), f.varianteBleibt);
    EXPECT_EQ(felder(fenster(jetzt)->Unbestaetigt), f.fensterBleibt);
    // The verdicts follow at once.
    urteileFolgen(jetzt, "clicked");
}

INSTANTIATE_TEST_SUITE_P(Faelle, Bestaetigung, ::testing::ValuesIn(faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// The texts of the project dialog's result panel.
std::string verdikt() {
    auto* s = dynamic_cast<TStatic*>(Korpus().ProjektDialog->ChildWithId(204));
    return s ? s->GetText() : "";
}
std::vector<std::string> nichtErfuellt() {
    std::vector<std::string> e;
    auto* liste = dynamic_cast<TComboBox*>(Korpus().ProjektDialog->ChildWithId(110));
    if (liste)
        for (int i = 0; i < liste->GetCount(); ++i) e.push_back(liste->GetString(i));
    return e;
}

// The moisture sheet of the wall: the lines that say why it fails.
std::vector<std::string> feuchteGruende(TProjekt& p) {
    std::vector<std::string> g;
    for (const std::string& t : blatttest::Blaetter(p, {4}, false))
        for (const char* feld : {kKlima, "Rse"})
            if (t.find(std::string("Ersetzter Wert nicht bestätigt: ") + feld) != std::string::npos)
                g.push_back(feld);
    return g;
}

TEST_F(Marken, AHeldBackVerdictNamesTheUnconfirmedValueAndTheMoistureSheetSaysWhy) {
    TProjekt& p = Oeffnen([](TProjekt& v) {
        klimaInnen(v);
        rse(v);
    });
    const std::string zeile = "Ersetzter Wert nicht bestätigt: Bauteil \"" + wand(p)->Name + "\", ";
    EXPECT_NE(verdikt().find("ist NICHT erfüllt"), std::string::npos) << verdikt();
    // The list names what holds the proof back: the surface resistance, not
    // the climate, which the proof does not use.
    const auto liste = nichtErfuellt();
    EXPECT_NE(std::find(liste.begin(), liste.end(), zeile + "Rse"), liste.end())
        << ::testing::PrintToString(liste);
    EXPECT_EQ(std::find(liste.begin(), liste.end(), zeile + kKlima), liste.end())
        << ::testing::PrintToString(liste);
    // Both feed the moisture proof: its sheet names both.
    EXPECT_EQ(feuchteGruende(p), (std::vector<std::string>{kKlima, "Rse"}));
}

// The house: a replaced condensation climate left the proof
// "NICHT erfüllt" beside Q'H 23,30 <= 29,47.
TEST_F(Marken, AClimateMarkHoldsBackTheMoistureProofAlone) {
    TProjekt& p = Oeffnen(klimaInnen);
    EXPECT_NE(verdikt().find("ist erfüllt"), std::string::npos) << verdikt();
    for (const std::string& e : nichtErfuellt())
        EXPECT_EQ(e.find("Ersetzter Wert"), std::string::npos) << e;
    EXPECT_EQ(wand(p)->FeuchteErfuellt, 0);
    EXPECT_EQ(feuchteGruende(p), std::vector<std::string>{kKlima});
}

// A λ of 0 in a file is what no layer table takes: opening names it like a
// value out of range and it holds back the proof; the editor's OK with the
// λ still 0 confirms nothing, a real λ typed into its cell does.
TEST_F(Marken, ALambdaOfZeroHoldsBackTheProofUntilARealValueIsTyped) {
    TProjekt& p = Oeffnen(lambdaNull);
    ASSERT_NE(wand(p), nullptr);
    const int i = lambdaSchicht(*wand(p));
    ASSERT_GE(i, 0);
    const std::string feld = lambdaFeld(*wand(p));
    ASSERT_FALSE(meldungen().Calls().empty());
    const std::string& text = meldungen().Calls().back().text;
    // Kept and marked, not replaced: the message says so and where to type a real one.
    const size_t behalten = text.find("kein Nachweis geführt werden kann:\n");
    ASSERT_NE(behalten, std::string::npos) << text;
    EXPECT_NE(text.find(" - Bauteil \"" + wand(p)->Name + "\", " + feld +
                            " = 0 W/(mK) (erlaubt 0,001 bis 99999 W/(mK)), Seite: Bauteil\n",
                        behalten),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("beibehalten und markiert"), std::string::npos) << text;
    EXPECT_EQ(text.find("durch Vorgabewerte ersetzt"), std::string::npos) << text;
    EXPECT_EQ(felder(wand(p)->Unbestaetigt), std::vector<std::string>{feld});
    urteileFolgen(p, "opened");
    EXPECT_NE(verdikt().find("ist NICHT erfüllt"), std::string::npos) << verdikt();
    // The moisture sheet says so too, as it says it of a period of 0 h.
    const auto blatt = blatttest::Blaetter(p, {4}, false);
    const std::string hinweis = feld +
                                " = 0: mit diesem Wert ist kein Nachweis möglich. Der Wert der "
                                "Datei ist beibehalten und markiert, bis Sie in der "
                                "Schichttabelle des Bauteils einen gültigen Wert eingeben";
    EXPECT_TRUE(std::any_of(blatt.begin(), blatt.end(), [&](const std::string& t) {
        return t.find(hinweis) != std::string::npos;
    })) << ::testing::PrintToString(blatt);
    EXPECT_FALSE(std::any_of(blatt.begin(), blatt.end(), [](const std::string& t) {
        return t.find("Ersetzter Wert") != std::string::npos;
    })) << ::testing::PrintToString(blatt);
    // So does the project dialog's list of what holds the proof back.
    EXPECT_EQ(nichtErfuellt(),
              std::vector<std::string>{"Bauteil \"" + wand(p)->Name + "\", " + hinweis});

    knopf(Editor(*wand(p)), IDOK);
    ProcessEvents();
    EXPECT_EQ(felder(wand(p)->Unbestaetigt), std::vector<std::string>{feld});
    urteileFolgen(p, "OK with 0");

    // The example's own λ, typed into the cell after two clicks on it.
    TGesamtProjekt beispiel("/tmp");
    ASSERT_EQ(beispiel.Oeffnen(beispieltest::beispiel(kHaus), "/tmp/x.pro"), 0);
    char lambda[32];
    const auto ende = std::to_chars(
        lambda, lambda + sizeof lambda,
        wand(*beispiel.AktuellesProjekt)->Flaechenanteile[0].Schichten[size_t(i)].Lambda);
    *ende.ptr = '\0';
    TBauteilDialog& d = Editor(*wand(p));
    TSftTree& tabelle = *d.SchichtTabelle();
    const auto zelle = tabelle.GetCellRect(i + 1, 4); // "lambda"
    ASSERT_TRUE(zelle.has_value());
    for (int klicks = 0; klicks < 2; ++klicks) {
        testsupport::LeftClick(
            tabelle, {(zelle->left + zelle->right) / 2, (zelle->top + zelle->bottom) / 2});
        ProcessEvents(testsupport::DoubleClickTime() + 50);
    }
    ASSERT_TRUE(tabelle.IsEditing());
    tabelle.SetEditorText("");
    testsupport::TypeText(*tabelle.GetEditor(), lambda);
    testsupport::PressKey(*tabelle.GetEditor(), VK_RETURN);
    knopf(d, IDOK);
    ProcessEvents();
    TProjekt& jetzt = *projekt()->AktuellesProjekt;
    EXPECT_TRUE(wand(jetzt)->Unbestaetigt.empty());
    urteileFolgen(jetzt, "real value");
}

TEST_F(Marken, AReplacedEfficiencyLeavesTheProofAndShowsNoConsumption) {
    TProjekt& p = Oeffnen(wirkungsgrad);
    EXPECT_NE(verdikt().find("ist erfüllt"), std::string::npos) << verdikt();
    for (const std::string& e : nichtErfuellt())
        EXPECT_EQ(e.find("Ersetzter Wert"), std::string::npos) << e;
    // The energy sheet: " -- " beside "Energieverbrauch" in place of numbers,
    // and under the table why; the default the file's value gave way to is
    // marked as such, not printed as the user's.
    const auto texte = blatttest::Blaetter(p, {2}, false);
    const auto zeile = std::find(texte.begin(), texte.end(), " Energieverbrauch ");
    ASSERT_NE(zeile, texte.end());
    ASSERT_LT(zeile + 1, texte.end());
    EXPECT_EQ(*(zeile + 1), " -- ");
    for (const char* t :
         {" 90.00 (ersetzt) ", " Ersetzter Wert nicht bestätigt: Wirkungsgrad der Heizung ",
          " Kein Verbrauch berechnet, bis die Seite Projekt-Einstellungen, \"Heizsystem\" mit OK "
          "bestätigt ist. "})
        EXPECT_NE(std::find(texte.begin(), texte.end(), t), texte.end())
            << t << ::testing::PrintToString(texte);
    EXPECT_EQ(std::find(texte.begin(), texte.end(), " 90.00 "), texte.end());
}

// Saved with "Ja" to the question about the replaced values, the file holds
// the defaults and the results they give: it reopens without a word, with
// the verdicts of the same values typed in. Until then the open project
// keeps its marks and what they hold back.
TEST_F(Marken, AMarkedProjectSavedWithJaReopensWithTheResultsOfItsValues) {
    const auto schaeden = [](TProjekt& v) {
        klimaInnen(v);
        rse(v);
        gWert(v);
    };
    Oeffnen(schaeden);
    const auto marken = MarkierungenSammeln(*projekt());
    ASSERT_EQ(marken.size(), 3u);
    const size_t vorher = meldungen().Calls().size();
    meldungen().Answer(IDYES);
    ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "&Speichern"));
    ProcessEvents();
    ASSERT_EQ(meldungen().Calls().size(), vorher + 1) << ::testing::PrintToString(texte());
    const std::string& frage = meldungen().Calls().back().text;
    EXPECT_TRUE(
        frage.starts_with("Beim Öffnen wurden beschädigte Werte durch Vorgabewerte ersetzt"));
    // Each value with the page that confirms it, as opening and recovery name them.
    for (const std::string& z : UnbestaetigteWerte(*projekt()))
        EXPECT_NE(frage.find(" - " + z + "\n"), std::string::npos) << z << frage;
    EXPECT_NE(frage.find("Rse (Bauteil, \"Typ\")"), std::string::npos) << frage;
    EXPECT_EQ(frage.find("oder Volumina"), std::string::npos) << frage;
    EXPECT_FALSE(Korpus().ProjektGeaendert);
    EXPECT_EQ(MarkierungenSammeln(*projekt()), marken);
    urteileFolgen(*projekt()->AktuellesProjekt, "saved");

    befehl(CM_PROJEKT_SCHLIESSEN);
    ASSERT_EQ(projekt(), nullptr);
    const size_t davor = meldungen().Calls().size();
    oeffnen(datei);
    ASSERT_NE(projekt(), nullptr);
    EXPECT_EQ(meldungen().Calls().size(), davor) << ::testing::PrintToString(texte());
    EXPECT_TRUE(projekt()->NeuBerechneteErgebnisse().empty());
    EXPECT_TRUE(MarkierungenSammeln(*projekt()).empty());
    EXPECT_FALSE(Korpus().ProjektGeaendert);

    TGesamtProjekt getippt("/tmp");
    ASSERT_EQ(getippt.Oeffnen(beispieltest::mitWert(kHaus,
                                                    [](TProjekt& v) {
                                                        wand(v)->Klima.ThetaI = TKlima().ThetaI;
                                                        wand(v)->Rse = TRBauteil().Rse;
                                                        fenster(v)->g = TRFenster().g;
                                                    }),
                              "/tmp/x.pro"),
              0);
    ASSERT_TRUE(getippt.ErsetzteWerte().empty());
    TProjekt& erwartet = *getippt.AktuellesProjekt;
    TProjekt& p = *projekt()->AktuellesProjekt;
    EXPECT_EQ(p.NachweisErfuellt, erwartet.NachweisErfuellt);
    EXPECT_DOUBLE_EQ(p.Q2_H, erwartet.Q2_H);
    EXPECT_EQ(wand(p)->DINErfuellt, wand(erwartet)->DINErfuellt);
    EXPECT_EQ(wand(p)->FeuchteErfuellt, wand(erwartet)->FeuchteErfuellt);
    EXPECT_NE(verdikt().find(erwartet.NachweisErfuellt ? "ist erfüllt" : "ist NICHT erfüllt"),
              std::string::npos)
        << verdikt();
}

// The autosave copy is a plain project file, which the reader reads as it
// reads every other; the marks go beside it and come back with it.
TEST_F(Marken, ARecoveredAutosaveCopyKeepsItsMarks) {
    Oeffnen([](TProjekt& p) {
        klimaInnen(p);
        rse(p);
        wirkungsgrad(p);
    });
    const auto vorher = MarkierungenSammeln(*projekt());
    ASSERT_EQ(vorher.size(), 3u);
    // The program ends without saving; the copy is newer than the project.
    const fs::path kopie = KopieSchreibenUndBeenden();
    TGesamtProjekt gelesen(ordner());
    ASSERT_EQ(gelesen.Oeffnen(kopie), 0) << gelesen.LetzterFehler();
    EXPECT_TRUE(gelesen.ErsetzteWerte().empty());
    EXPECT_TRUE(MarkierungenSammeln(gelesen).empty());

    // Each choice says what becomes of the copy, which stays for its marks.
    const size_t meldungenVorher = meldungen().Calls().size();
    const std::vector<std::string> wahlTexte = KopieOeffnen();
    ASSERT_NE(projekt(), nullptr);
    EXPECT_EQ(wahlTexte,
              (std::vector<std::string>{
                  "Sicherungskopie öffnen und Projektdatei überschreiben.\nSicherungskopie bleibt "
                  "erhalten (ersetzte Werte)",
                  "Sicherungskopie als neues Projekt speichern, Projektdatei bleibt\nunverändert. "
                  "Sicherungskopie bleibt erhalten (ersetzte Werte)",
                  "Projektdatei öffnen. Sicherungskopie wird gelöscht",
                  "Die Sicherungskopie enthält ersetzte Werte, die noch nicht bestätigt sind. Wo "
                  "sie deshalb erhalten bleibt, wird sie gelöscht, sobald das Projekt gespeichert "
                  "ist."}));
    EXPECT_EQ(MarkierungenSammeln(*projekt()), vorher);
    TProjekt& p = *projekt()->AktuellesProjekt;
    urteileFolgen(p, "recovered");
    EXPECT_TRUE(Korpus().ProjektGeaendert);
    ASSERT_EQ(meldungen().Calls().size(), meldungenVorher + 1);
    // Each value named as opening named it, with the page that confirms it.
    const std::string& gemeldet = meldungen().Calls().back().text;
    const std::string bauteil = " - Bauteil \"" + wand(p)->Name + "\": ";
    for (const std::string& zeile :
         {bauteil + kKlima + " (Bauteil, \"Klima\", \"Klimabedingungen\")\n",
          bauteil + "Rse (Bauteil, \"Typ\")\n",
          " - Variante \"" + p.Name +
              "\": Wirkungsgrad der Heizung (Projekt-Einstellungen, \"Heizsystem\")\n"})
        EXPECT_NE(gemeldet.find(zeile), std::string::npos) << zeile << gemeldet;
    EXPECT_EQ(gemeldet.find("oder Volumina"), std::string::npos) << gemeldet;

    // The project file now holds the defaults, which only the marks tell
    // from typed values: the copy stays with them, as the project's own, so
    // that a second crash before the next autosave loses nothing.
    const fs::path ordner = CurrentDirectories().state;
    const auto kopieMitMarken = [&] {
        const auto kopien = SicherungskopienSuchen(ordner, datei);
        return kopien.size() == 1 && kopien[0].marken == vorher;
    };
    EXPECT_TRUE(kopieMitMarken());
    ASSERT_NE(Korpus().Sicherung, nullptr);
    EXPECT_EQ(Korpus().Sicherung->Datei(), kopie);

    // Closed without saving, nothing confirmed: the copy is offered again and
    // brings the marks back, whether it is opened or the project file is
    // (which is the copy still). Written again right after the project file,
    // it is not called older, which would invite deleting it with its marks.
    for (const int wahl :
         {TSicherungskopieDialog::IDC_OEFFNEN, TSicherungskopieDialog::IDC_VERWERFEN}) {
        SCOPED_TRACE(wahl);
        meldungen().Answer(IDNO);
        ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "S&chließen"));
        ProcessEvents();
        ASSERT_EQ(projekt(), nullptr);
        EXPECT_TRUE(kopieMitMarken());
        std::string fall, projektdatei;
        services.Dialogs().Expect([&fall, &projektdatei, wahl](TDialog& d) {
            d.ShowWindow(SW_SHOW);
            fall = d.GetDlgItem(202)->GetWindowText();
            projektdatei = d.GetDlgItem(TSicherungskopieDialog::IDC_VERWERFEN)->GetWindowText();
            auswahl(d, wahl);
            knopf(d, IDOK);
        });
        meldungen().Answer(IDOK);
        oeffnen(datei);
        // The copy holds the project file's bytes, and stays for its marks.
        EXPECT_EQ(fall, "Die Sicherungskopie stimmt mit der Projektdatei überein.");
        EXPECT_EQ(projektdatei, "Projektdatei öffnen. Sicherungskopie bleibt erhalten");
        ASSERT_NE(projekt(), nullptr);
        EXPECT_EQ(MarkierungenSammeln(*projekt()), vorher);
        EXPECT_TRUE(kopieMitMarken());
    }

    // Saved by the user: the file is the user's now, and the copy goes.
    meldungen().Answer(IDYES);
    ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "&Speichern"));
    ProcessEvents();
    EXPECT_FALSE(Korpus().ProjektGeaendert);
    EXPECT_TRUE(SicherungskopienSuchen(ordner, datei).empty());
    EXPECT_FALSE(fs::exists(MarkenAufzeichnung(kopie)));
}

// An entry whose formula does not compute keeps the file's value and is
// marked again by every computation: the project dialog's list says so and
// where to correct it; the save question names it with the values that stay
// marked, never as a default that would count as typed; alone it asks nothing,
// and the saved file opens with it marked again.
TEST_F(Marken, AFormulaThatDoesNotComputeIsKeptNotReplacedWhenSaving) {
    for (const bool mitErsetztem : {true, false}) {
        SCOPED_TRACE(mitErsetztem);
        TProjekt& p = Oeffnen([mitErsetztem](TProjekt& v) {
            if (mitErsetztem) rse(v);
            formel(v);
        });
        const std::string grund =
            "Variante \"" + p.Name + "\", platziertes Bauteil \"" + p.PBauteile.begin()->Name +
            "\", Eintrag \"" + ersterEintrag(p).Name +
            "\": die Formel ist nicht berechenbar (Formel: Fehler in Zeile 1, ) erwartet). Der "
            "Wert "
            "des Eintrags, 27,50 m², ist beibehalten und markiert, bis Sie die Formel in der "
            "Flächenberechnung des Eintrags berichtigen";
        const auto liste = nichtErfuellt();
        EXPECT_NE(std::find(liste.begin(), liste.end(), grund), liste.end())
            << ::testing::PrintToString(liste);
        const std::string zeile = formelZeile(p);
        const size_t vorher = meldungen().Calls().size();
        const auto daten = ReadWholeFile(datei).bytes;
        if (mitErsetztem) meldungen().Answer(IDNO);
        ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "&Speichern"));
        ProcessEvents();
        if (mitErsetztem) {
            ASSERT_EQ(meldungen().Calls().size(), vorher + 1);
            const std::string& frage = meldungen().Calls().back().text;
            const size_t bleiben = frage.find(
                "Markiert bleiben dagegen, auch in der gespeicherten Datei, diese Werte, mit denen "
                "kein Nachweis geführt werden kann, bis Sie auf ihrer Seite einen gültigen Wert "
                "eingeben oder die Formel des Eintrags berichtigen:\n" +
                zeile);
            EXPECT_NE(bleiben, std::string::npos) << frage;
            // Named once, with the values that stay marked.
            EXPECT_GT(frage.find(zeile), bleiben) << frage;
            EXPECT_LT(frage.find(" - Bauteil \"" + wand(p)->Name + "\": Rse (Bauteil, \"Typ\")\n"),
                      bleiben)
                << frage;
            EXPECT_EQ(ReadWholeFile(datei).bytes, daten);
            meldungen().Answer(IDNO);
            befehl(CM_PROJEKT_SCHLIESSEN);
            ASSERT_EQ(projekt(), nullptr);
            continue;
        }
        // Nothing would count as typed: no question, the file is written.
        const std::string meldung = OhneFrageSpeichernUndWiederOeffnen();
        ASSERT_NE(projekt(), nullptr);
        EXPECT_NE(meldung.find("Formel nicht berechenbar"), std::string::npos) << meldung;
        TProjekt& wieder = *projekt()->AktuellesProjekt;
        EXPECT_EQ(felder(wieder.Unbestaetigt),
                  std::vector<std::string>{"platziertes Bauteil \"" +
                                           wieder.PBauteile.begin()->Name + "\", Eintrag \"" +
                                           ersterEintrag(wieder).Name + "\": Formel"});
        EXPECT_EQ(nichtErfuellt(), std::vector<std::string>{grund});
    }
}

// A copy with values kept as read (a λ of 0, a period of 0 h), beside a
// replaced one or alone: the recovery message groups and words them as the
// opening message does, each with the page that confirms it. Kept values
// come back with every reading of the copy's bytes: alone they keep no copy,
// and no choice says they do.
TEST_F(Marken, TheRecoveryMessageTellsKeptValuesFromReplacedOnes) {
    const std::string ersetzt =
        "Die Sicherungskopie enthält Werte, die beim Öffnen durch Vorgabewerte ersetzt und noch "
        "nicht bestätigt wurden:\n - Bauteil \"{W}\": Rse (Bauteil, \"Typ\")\n\nKein Nachweis, "
        "der sie verwendet, gilt als erfüllt, bis die Seite, die sie zeigt, mit OK bestätigt "
        "ist.\n\n";
    const std::string behalten =
        "Die Sicherungskopie enthält Werte, mit denen kein Nachweis geführt werden kann:\n"
        " - Bauteil \"{W}\": Dauer der Tauperiode = 0 h (erlaubt 1 bis 8768 h), Seite: Bauteil, "
        "\"Klima\", \"Klimabedingungen\"\n"
        " - Bauteil \"{W}\", {L} = 0 W/(mK) (erlaubt 0,001 bis 99999 W/(mK)), Seite: Bauteil\n"
        "{F}"
        "\nDiese Werte wurden nicht ersetzt, sondern beibehalten und markiert. Kein Nachweis, "
        "der sie verwendet, gilt als erfüllt, bis Sie auf der genannten Seite einen gültigen "
        "Wert eingeben (lambda in der Schichttabelle des Bauteils, die Dauer der Tauperiode "
        "oder der Verdunstungsperiode unter \"Klima\", \"Klimabedingungen\") oder die Formel "
        "eines Eintrags in seiner "
        "Flächen- oder Volumenberechnung berichtigen. Bis dahin sind sie bei jedem Öffnen "
        "wieder markiert, auch nachdem Sie gespeichert haben.";
    const std::string geloescht = "Sicherungskopie wird gelöscht";
    const std::string bleibt = "Sicherungskopie bleibt erhalten (ersetzte Werte)";
    struct Kopie {
        bool mitErsetztem;
        std::string meldung, kopie;
    };
    for (const Kopie& f :
         {Kopie{true, ersetzt + behalten, bleibt}, Kopie{false, behalten, geloescht}}) {
        SCOPED_TRACE(f.mitErsetztem);
        Oeffnen([&f](TProjekt& p) {
            if (f.mitErsetztem) rse(p);
            lambdaNull(p);
            ohneTauperiode(p);
            formel(p);
        });
        TRBauteil& w = *wand(*projekt()->AktuellesProjekt);
        std::string erwartet = f.meldung;
        for (const auto& [platz, text] :
             {std::pair{std::string("{W}"), w.Name}, std::pair{std::string("{L}"), lambdaFeld(w)},
              std::pair{std::string("{F}"), formelZeile(*projekt()->AktuellesProjekt)}})
            for (size_t i = erwartet.find(platz); i != std::string::npos; i = erwartet.find(platz))
                erwartet.replace(i, platz.size(), text);
        const fs::path kopie = KopieSchreibenUndBeenden();
        const size_t vorher = meldungen().Calls().size();
        const std::vector<std::string> wahl = KopieOeffnen(1);
        ASSERT_NE(projekt(), nullptr);
        ASSERT_EQ(wahl.size(), 4u);
        EXPECT_EQ(wahl[0], "Sicherungskopie öffnen und Projektdatei überschreiben.\n" + f.kopie);
        EXPECT_EQ(wahl[3] != "", f.mitErsetztem) << wahl[3];
        EXPECT_EQ(fs::exists(kopie), f.mitErsetztem);
        // The copy's bytes hold the kept values, and its marks name them:
        // one message, not the opening's and then the recovery's.
        const auto& m = meldungen().Calls();
        ASSERT_EQ(m.size(), vorher + 1) << ::testing::PrintToString(texte());
        EXPECT_EQ(m.back().text, erwartet);
        meldungen().Answer(IDNO);
        befehl(CM_PROJEKT_SCHLIESSEN);
        ASSERT_EQ(projekt(), nullptr);
        for (const Sicherungskopie& k : SicherungskopienSuchen(CurrentDirectories().state, datei))
            SicherungskopieEntfernen(k.datei);
    }
}

// A copy whose only marks are kept values (a λ of 0, a period of 0 h), taken
// with "öffnen und überschreiben": the file then holds the copy's bytes and
// every opening marks those values again, so the project is "Nicht geändert"
// and closes without a question. A replaced value beside them is a change.
TEST_F(Marken, ACopyWithOnlyKeptValuesOpensUnchanged) {
    for (const bool mitErsetztem : {false, true}) {
        SCOPED_TRACE(mitErsetztem);
        Oeffnen([mitErsetztem](TProjekt& p) {
            if (mitErsetztem) rse(p);
            lambdaNull(p);
            ohneTauperiode(p);
        });
        // Work the autosave copy holds and the file does not.
        projekt()->AktuellesProjekt->FassadeNr(1)->Name = "Gerettet";
        KopieSchreibenUndBeenden();
        KopieOeffnen(1);
        ASSERT_NE(projekt(), nullptr);
        EXPECT_EQ(projekt()->AktuellesProjekt->FassadeNr(1)->Name, "Gerettet");
        EXPECT_EQ(Korpus().ProjektGeaendert, mitErsetztem);
        EXPECT_EQ(status()[2], mitErsetztem ? "Geändert" : "Nicht geändert");
        const size_t vorher = meldungen().Calls().size();
        if (mitErsetztem) meldungen().Answer(IDNO); // "Projekt speichern?"
        ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "S&chließen"));
        ProcessEvents();
        EXPECT_EQ(projekt(), nullptr);
        EXPECT_EQ(meldungen().Calls().size(), vorher + (mitErsetztem ? 1 : 0))
            << ::testing::PrintToString(texte());
        for (const Sicherungskopie& k : SicherungskopienSuchen(CurrentDirectories().state, datei))
            SicherungskopieEntfernen(k.datei);
    }
}

} // namespace
