// A condensation period of 0 h proves nothing: the climate pages refuse it
// and keep what was typed, a file holding it opens with the value named and
// marked, no moisture verdict of the component is met until a real duration
// is typed, and saving it asks nothing, since it is marked again at every
// opening. Clicked as a user clicks, on the timber house.
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/tests/BlattTexte.h"
#include "korvalin/tests/MarkenBedienung.h"
#include "platform/window/Edit.h"
#include "stammwerk/modell/KlimaPruefung.h"
#include "stammwerk/modell/ProjektMarkierungen.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "tauplot/diagramm/TProjektKlimaDialog.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace markentest;

constexpr const char* kHolz = "beispiel_holzhaus.pro";
constexpr int kKlimabedingungen = 1; // tab of the component's "Klima"
constexpr int kProjektKlima = 2;     // tab of the project settings

TRBauteil* nordwand(TProjekt& p) {
    for (TRBauteil& t : p.RBauteile)
        if (t.Name == "Außenwand Nord") return &t;
    return nullptr;
}

void ohneTauperiode(TProjekt& p) {
    nordwand(p)->Klima.Tauperiode = 0;
}

constexpr int kTauDauer = 113, kVerdunstungsDauer = 110; // the periods' fields

// The field of a period on the sheet's page `tab`, shown.
TEdit* dauerFeld(TDialog& dlg, int tab, int id = kTauDauer) {
    auto& s = dynamic_cast<TPropertyDialog&>(dlg);
    reiter(s, tab);
    TPropertyPage* seite = s.GetTabStrip()->GetPage(tab);
    return seite ? seite->Item<TEdit>(id) : nullptr;
}

// The component's "Klima" opened on its condensation period's field.
TEdit* tauDauerGezeigt(TDialog& dlg) {
    dlg.ShowWindow(SW_SHOW);
    ProcessEvents();
    return dauerFeld(dlg, kKlimabedingungen);
}

void tippen(TEdit& feld, const char* text) {
    feld.SetText("");
    testsupport::TypeText(feld, text);
}

bool enthaelt(const std::vector<std::string>& texte, const std::string& teil) {
    return std::any_of(texte.begin(), texte.end(),
                       [&](const std::string& t) { return t.find(teil) != std::string::npos; });
}

struct Tauperiode : Marken {
    // OK on the sheet with `dauer` typed is refused with the climate's words,
    // and the sheet keeps what was typed.
    void verweigert(TDialog& dlg, TEdit& feld, const char* dauer,
                    const std::string& text = PeriodeAblehnung(kTauperiodeFeld, 0)) {
        tippen(feld, dauer);
        const size_t vorher = meldungen().Calls().size();
        meldungen().Answer(IDOK);
        knopf(dlg, IDOK);
        EXPECT_FALSE(dlg.Ended());
        ASSERT_EQ(meldungen().Calls().size(), vorher + 1);
        EXPECT_EQ(meldungen().Calls().back().text, text);
        EXPECT_EQ(meldungen().Calls().back().caption, "Eingabe-Prüfung");
        EXPECT_EQ(feld.GetText(), dauer);
    }
    // The timber house as shipped, opened.
    TProjekt& holzhaus() {
        const fs::path haus = ordner() / "holz.pro";
        EXPECT_TRUE(WriteFileAtomically(haus, beispieltest::beispiel(kHolz)).ok);
        oeffnen(haus);
        EXPECT_NE(projekt(), nullptr);
        return *projekt()->AktuellesProjekt;
    }
};

// Neither period may be shorter than an hour: a denormal, half an hour or
// 0 typed is refused with its value named, the field keeping it; 1 h is taken.
TEST_F(Tauperiode, TheKlimaPageRefusesEitherPeriodUnderAnHour) {
    TRBauteil& t = *nordwand(holzhaus());
    TBauteilDialog& d = Editor(t);
    services.Dialogs().Expect([this](TDialog& dlg) {
        dlg.ShowWindow(SW_SHOW);
        ProcessEvents();
        struct Fall {
            int id;
            const char* feld;
            const char* getippt;
            const char* meldung;
        };
        const Fall faelle[] = {
            {kTauDauer, kTauperiodeFeld, "5e-324",
             "Die Dauer der Tauperiode ist 4,940656458E-324 h. Mit einer Periode unter 1 h "
             "beweist der Tauwassernachweis nichts.\nGeben Sie die Dauer der Tauperiode ein "
             "(nach DIN 4108 Teil 3: 1440 h)!"},
            {kTauDauer, kTauperiodeFeld, "0.5",
             "Die Dauer der Tauperiode ist 0,5 h. Mit einer Periode unter 1 h beweist der "
             "Tauwassernachweis nichts.\nGeben Sie die Dauer der Tauperiode ein (nach DIN 4108 "
             "Teil 3: 1440 h)!"},
            {kVerdunstungsDauer, kVerdunstungsperiodeFeld, "0",
             "Die Dauer der Verdunstungsperiode ist 0 h. Mit einer Periode unter 1 h beweist der "
             "Tauwassernachweis nichts.\nGeben Sie die Dauer der Verdunstungsperiode ein (nach "
             "DIN 4108 Teil 3: 2160 h)!"},
            {kVerdunstungsDauer, kVerdunstungsperiodeFeld, "5e-324",
             "Die Dauer der Verdunstungsperiode ist 4,940656458E-324 h. Mit einer Periode unter "
             "1 h beweist der Tauwassernachweis nichts.\nGeben Sie die Dauer der "
             "Verdunstungsperiode ein (nach DIN 4108 Teil 3: 2160 h)!"},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.getippt);
            TEdit* feld = dauerFeld(dlg, kKlimabedingungen, f.id);
            ASSERT_NE(feld, nullptr);
            verweigert(dlg, *feld, f.getippt, f.meldung);
            tippen(*feld, f.id == kTauDauer ? "1440" : "2160");
        }
        for (int id : {kTauDauer, kVerdunstungsDauer})
            tippen(*dauerFeld(dlg, kKlimabedingungen, id), "1");
        knopf(dlg, IDOK);
        EXPECT_TRUE(dlg.Ended());
    });
    knopf(d, TBauteilDialog::IDC_KLIMA);
    EXPECT_EQ(t.Klima.Tauperiode, 1);
    EXPECT_EQ(t.Klima.Verdunstungsperiode, 1);
    Schliessen(d, IDNO);
}

TEST_F(Tauperiode, AFileHoldingZeroHoursOpensMarkedAndTheKlimaPageTakesOnlyARealDuration) {
    TProjekt& p = Oeffnen(ohneTauperiode, kHolz);
    TRBauteil& t = *nordwand(p);
    ASSERT_FALSE(meldungen().Calls().empty());
    const std::string& text = meldungen().Calls().back().text;
    for (const char* teil :
         {" - Bauteil \"Außenwand Nord\": Dauer der Tauperiode = 0 h (erlaubt 1 bis 8768 h), "
          "Seite: Bauteil, \"Klima\", \"Klimabedingungen\"\n",
          "beibehalten und markiert"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    EXPECT_EQ(text.find("Vorgabewerte"), std::string::npos) << text;
    EXPECT_EQ(t.Klima.Tauperiode, 0);
    EXPECT_EQ(t.FeuchteErfuellt, 0);
    // The moisture sheet says why the proof is not met.
    const auto blatt = blatttest::Blaetter(p, {4}, false);
    // Kept and marked, and where a real duration is typed.
    EXPECT_TRUE(enthaelt(blatt, PeriodeHinweis(kTauperiodeFeld, 0) +
                                    " Der Wert der Datei ist beibehalten und markiert, bis Sie "
                                    "unter Bauteil, \"Klima\", \"Klimabedingungen\" eine "
                                    "gültige Dauer eingeben"))
        << ::testing::PrintToString(blatt);
    EXPECT_TRUE(enthaelt(blatt, "Anforderungen nach DIN 4108 Teil 3 sind nicht"));
    // Nothing was replaced: the sheet does not call it so.
    EXPECT_FALSE(enthaelt(blatt, "Ersetzter Wert nicht bestätigt: Dauer der Tauperiode"));

    TBauteilDialog& d = Editor(t);
    services.Dialogs().Expect([this](TDialog& dlg) {
        TEdit* feld = tauDauerGezeigt(dlg);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->GetText(), "0");
        verweigert(dlg, *feld, "0");
        tippen(*feld, "1440");
        knopf(dlg, IDOK);
        EXPECT_TRUE(dlg.Ended());
    });
    knopf(d, TBauteilDialog::IDC_KLIMA);
    EXPECT_EQ(t.Klima.Tauperiode, 1440);
    EXPECT_TRUE(t.Unbestaetigt.empty());
    // The standard climate meets the proof.
    EXPECT_EQ(t.FeuchteErfuellt, 1);
    knopf(d, IDOK);
    ProcessEvents();
    EXPECT_EQ(nordwand(*projekt()->AktuellesProjekt)->FeuchteErfuellt, 1);
}

// A period of a file too short for any decimals (a subnormal 5e-324 h) is
// not 0: the sheets print it, the Klima page shows it and its refusal names
// it as the remark beside the held-back proof does, never as "0 h".
TEST_F(Tauperiode, APeriodTooShortForItsDecimalsIsNeverShownAsZero) {
    static constexpr double kWinzig = 5e-324;
    TProjekt& p = Oeffnen([](TProjekt& q) { nordwand(q)->Klima.Tauperiode = kWinzig; }, kHolz);
    TRBauteil& t = *nordwand(p);
    ASSERT_EQ(t.Klima.Tauperiode, kWinzig);
    const auto blatt = blatttest::alleBlaetter(p);
    EXPECT_TRUE(enthaelt(blatt, "Dauer der Tauperiode = 4,940656458E-324 h: mit einer Periode "
                                "unter 1 h ist kein Tauwassernachweis möglich."))
        << ::testing::PrintToString(blatt);
    EXPECT_NE(std::find(blatt.begin(), blatt.end(), "4,940656458E-324 h "), blatt.end())
        << ::testing::PrintToString(blatt);
    EXPECT_EQ(std::find(blatt.begin(), blatt.end(), "0 h "), blatt.end())
        << ::testing::PrintToString(blatt);
    EXPECT_FALSE(enthaelt(blatt, " 0 Stunden")) << ::testing::PrintToString(blatt);

    TBauteilDialog& d = Editor(t);
    services.Dialogs().Expect([this](TDialog& dlg) {
        TEdit* feld = tauDauerGezeigt(dlg);
        ASSERT_NE(feld, nullptr);
        EXPECT_NE(feld->GetText(), "0");
        EXPECT_EQ(std::strtod(feld->GetText().c_str(), nullptr), kWinzig) << feld->GetText();
        // OK with the value as shown is refused, naming it.
        verweigert(dlg, *feld, feld->GetText().c_str(),
                   "Die Dauer der Tauperiode ist 4,940656458E-324 h. Mit einer Periode unter 1 h "
                   "beweist der Tauwassernachweis nichts.\nGeben Sie die Dauer der Tauperiode ein "
                   "(nach DIN 4108 Teil 3: 1440 h)!");
        knopf(dlg, IDCANCEL);
        EXPECT_TRUE(dlg.Ended());
    });
    knopf(d, TBauteilDialog::IDC_KLIMA);
    EXPECT_EQ(t.Klima.Tauperiode, kWinzig);
    knopf(d, IDCANCEL);
}

// The file holds the value it held at opening: saving asks nothing, and the
// next opening names and marks it again.
TEST_F(Tauperiode, AKeptValueIsSavedWithoutAQuestionAndMarkedAgainAtTheNextOpening) {
    Oeffnen(ohneTauperiode, kHolz);
    const std::string meldung = OhneFrageSpeichernUndWiederOeffnen();
    ASSERT_NE(projekt(), nullptr);
    EXPECT_NE(meldung.find("Dauer der Tauperiode = 0"), std::string::npos);
    TRBauteil& t = *nordwand(*projekt()->AktuellesProjekt);
    EXPECT_EQ(UnbestaetigteWerte(*projekt()),
              std::vector<std::string>{"Bauteil \"Außenwand Nord\": Dauer der Tauperiode "
                                       "(Bauteil, \"Klima\", \"Klimabedingungen\")"});
    EXPECT_EQ(t.FeuchteErfuellt, 0);
}

// The project's climate page refuses 0 h on OK and before giving it to every
// component; Abbrechen leaves the project as it was.
TEST_F(Tauperiode, TheProjectKlimaPageRefusesZeroHoursAndGivesThemToNoComponent) {
    TProjekt& p = holzhaus();
    std::vector<double> perioden;
    for (const TRBauteil& t : p.RBauteile) perioden.push_back(t.Klima.Tauperiode);

    services.Dialogs().Expect([this, &p, &perioden](TDialog& dlg) {
        dlg.ShowWindow(SW_SHOW);
        ProcessEvents();
        TEdit* feld = dauerFeld(dlg, kProjektKlima);
        ASSERT_NE(feld, nullptr);
        tippen(*feld, "0");
        // "Für alle Bauteile übernehmen" says no before it asks anything.
        auto& s = dynamic_cast<TPropertyDialog&>(dlg);
        const size_t vorher = meldungen().Calls().size();
        meldungen().Answer(IDOK);
        knopf(*s.GetTabStrip()->GetPage(kProjektKlima), TProjektKlimaDialog::IDC_UEBERNEHMEN);
        ASSERT_EQ(meldungen().Calls().size(), vorher + 1);
        EXPECT_EQ(meldungen().Calls().back().text, PeriodeAblehnung(kTauperiodeFeld, 0));
        std::vector<double> jetzt;
        for (const TRBauteil& t : p.RBauteile) jetzt.push_back(t.Klima.Tauperiode);
        EXPECT_EQ(jetzt, perioden);
        verweigert(dlg, *feld, "0");
        knopf(dlg, IDCANCEL);
        EXPECT_TRUE(dlg.Ended());
    });
    ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "&Einstellungen..."));
    ProcessEvents();
    EXPECT_EQ(p.Klima.Tauperiode, 1440);
}

} // namespace
