// The component editor's small dialogs and its close checks: the U-value
// dialog's two fields following each other, the warnings by kind of
// building measure, the material dialog writing back only what was typed,
// and the help context numbers.
#include "korvalin/bauteil/TBaustoffHerstellerDialog.h"
#include "korvalin/bauteil/TBaustoffInfoDialog.h"
#include "korvalin/bauteil/TBaustoffSystemInfoDialog.h"
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/bauteil/TBauteilFlaechenBereicheDialog.h"
#include "korvalin/bauteil/TLambdaDialog.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/ProjektStatus.h"
#include "platform/services/MessageBox.h"
#include "platform/window/CheckBox.h"
#include "platform/window/ComboBox.h"
#include "platform/window/Edit.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "testsupport/ScriptedServices.h"
#include "testsupport/TempDir.h"
#include "testsupport/UserInput.h"

#include <gtest/gtest.h>

namespace {

struct Dialoge : ::testing::Test {
    testsupport::TestDirectories dirs;
    testsupport::ScriptedServices services;
};

// Each case types into one field and checks the text of the other. The expected texts fit R = 1/U
// − (Rsi + Rse). With Rsi 0.13 and Rse 0.04, U 0.5 gives 2 − 0.17 = 1.830, and R 0 gives 1/0.17 =
// 5.882. U 10 would give −0.07, which is shown as 0.000. An empty U, or R 0 with both resistances
// 0, shows 9.990.
TEST_F(Dialoge, KWertUndWiderstandFolgenEinander) {
    struct Fall {
        double rsi, rse;
        bool kWert; // which field is typed
        const char* getippt;
        const char* anderes;
    };
    const Fall faelle[] = {
        {0.13, 0.04, true, "0.5", "1.830"}, {0.13, 0.04, true, "10", "0.000"},
        {0.13, 0.04, true, "", "9.990"},    {0.13, 0.04, false, "0", "5.882"},
        {0, 0, false, "0", "9.990"},
    };
    for (const auto& f : faelle) {
        // The two flags are set as opposites; they decide which field is editable: 102 when KWert
        // is set, 101 otherwise.
        TLambdaStruct d;
        d.KWert = f.kWert;
        d.Widerstand = !f.kWert;
        TLambdaDialog dlg(nullptr, d, f.rsi, f.rse);
        ASSERT_TRUE(dlg.Create());
        auto* getippt = dlg.Item<TEdit>(f.kWert ? 102 : 101);
        auto* anderes = dlg.Item<TEdit>(f.kWert ? 101 : 102);
        EXPECT_FALSE(getippt->IsReadOnly());
        EXPECT_TRUE(anderes->IsReadOnly());
        // The field is cleared first, so Type writes the case's text into an empty field rather
        // than after the old value.
        getippt->SetText("");
        getippt->Type(f.getippt);
        // Typing an empty string sends no change, so for that case the update handler is called
        // directly.
        if (*f.getippt == 0) dlg.KWertGeaendert();
        EXPECT_EQ(anderes->GetText(), f.anderes) << f.getippt;
    }
}

// One reference component is put into a fresh project and made current, so AktuelleVariante()
// returns the project whose fields each case sets; ProjektVerwerfen() at the end releases it.
TEST_F(Dialoge, WarnungenNachBaumassnahme) {
    auto g = std::make_unique<TGesamtProjekt>(dirs.Dirs().programData);
    auto p = std::make_unique<TProjekt>();
    auto& t = p->BauteilNeu(std::make_unique<TRBauteil>());
    g->ProjektHinzufuegen(std::move(p));
    ProjektSetzen(std::move(g));
    TProjekt& projekt = *AktuelleVariante();
    struct Fall {
        int massnahme;
        uint16_t heizung, rolladen, verfahren, nachweisRolladen;
        std::vector<std::string> titel;
    };
    const Fall faelle[] = {
        {1, 2, 2, 0, 1, {"Warnung Flächenheizung", "Warnung Rolladenkasten"}},
        {0, 2, 2, 1, 0, {"Warnung Flächenheizung"}},
        {2, 2, 2, 0, 1, {"Warnung Bauteilverfahren"}},
        {2, 2, 2, 1, 1, {}},
    };
    for (const auto& f : faelle) {
        TBauteilDialog d(nullptr, &t, 0, nullptr);
        d.Projektmodus = true;
        projekt.Baumassnahme = uint16_t(f.massnahme);
        projekt.NachweisRolladenkasten = f.nachweisRolladen;
        t.FlaechenheizungStatus = f.heizung;
        t.RolladenkastenStatus = f.rolladen;
        t.BauteilverfahrenErfuellt = f.verfahren;
        t.k_max_Anl3 = 0.5;
        t.k_m = 0.61;
        // The call count is taken before the check, so only this case's message captions are
        // compared with its list.
        const size_t vorher = services.Messages().Calls().size();
        // One OK is queued for each expected warning; with every warning acknowledged,
        // AnforderungenPruefen returns 1 in every case.
        for (size_t i = 0; i < f.titel.size(); ++i) services.Messages().Answer(IDOK);
        EXPECT_EQ(d.AnforderungenPruefen(), 1);
        std::vector<std::string> titel;
        for (size_t i = vorher; i < services.Messages().Calls().size(); ++i)
            titel.push_back(services.Messages().Calls()[i].caption);
        EXPECT_EQ(titel, f.titel) << f.massnahme;
    }
    // The last case raises no message, so the last recorded text is the third case's
    // "Bauteilverfahren" warning, with k_max_Anl3 0.5 and k_m 0.61 printed to two decimals.
    EXPECT_EQ(services.Messages().Calls().back().text,
              "Maximal zulässiger k-Wert : 0.50 W/m²K. Tatsächlicher k-Wert des Bauteils: 0.61 "
              "W/m²K. Die Anforderungen der Wärmeschutzverordnung sind nicht erfüllt!");
    // Cancel stops at the first warning.
    TBauteilDialog d(nullptr, &t, 0, nullptr);
    d.Projektmodus = true;
    projekt.Baumassnahme = 1;
    // Measure 1 raises a warning with the state the last case left; answering it with Cancel makes
    // the check return 0.
    services.Messages().Answer(IDCANCEL);
    EXPECT_EQ(d.AnforderungenPruefen(), 0);
    ProjektVerwerfen();
}

TEST_F(Dialoge, BaustoffdialogSchreibtNurGeaenderteFelder) {
    TBaustoff b;
    b.Name = "Folie";
    b.Kennzeichen = 1;
    b.Zusatzwert2 = 0.02;
    b.Rohdichte = 75.5;
    b.Lambda = 0.2;
    b.GrafikArt = 10;
    services.Dialogs().Expect([](TDialog& dlg) {
        EXPECT_EQ(dlg.GetCaption(), "Baustoff bearbeiten");
        EXPECT_EQ(dlg.Item<TEdit>(113)->GetText(), "0.0");
        EXPECT_FALSE(dlg.GetDlgItem(110)->IsWindowEnabled());
        EXPECT_EQ(dlg.Item<TComboBox>(121)->GetSelIndex(), 5); // "Mauerwerk"
        dlg.CmOk();
    });
    EXPECT_EQ(TBaustoffInfoDialog(nullptr, b, false).Execute(), IDOK);
    EXPECT_DOUBLE_EQ(b.Zusatzwert2, 0.02);
    EXPECT_DOUBLE_EQ(b.Rohdichte, 75.5);
    EXPECT_EQ(b.GrafikArt, 16);
    // The s_d switch off: thickness and µ open, typed values taken.
    services.Dialogs().Expect([](TDialog& dlg) {
        dlg.Item<TCheckBox>(107)->Click();
        EXPECT_TRUE(dlg.GetDlgItem(110)->IsWindowEnabled());
        // Clearing field 112 before typing makes "25" its whole content, and that is stored as
        // Schichtdicke 25.
        dlg.Item<TEdit>(112)->SetText("");
        dlg.Item<TEdit>(112)->Type("25");
        dlg.CmOk();
    });
    EXPECT_EQ(TBaustoffInfoDialog(nullptr, b, false).Execute(), IDOK);
    EXPECT_EQ(b.Kennzeichen, 0);
    EXPECT_DOUBLE_EQ(b.Schichtdicke, 25);
    // Read-only: nothing written, the caption says so.
    services.Dialogs().Expect([](TDialog& dlg) {
        EXPECT_EQ(dlg.GetCaption(), "Baustoff - Information");
        EXPECT_TRUE(dlg.Item<TEdit>(104)->IsReadOnly());
        dlg.CmOk();
    });
    const std::string name = b.Name;
    EXPECT_EQ(TBaustoffInfoDialog(nullptr, b, true).Execute(), IDOK);
    EXPECT_EQ(b.Name, name);
}

// "1,2,3" typed as λ: the second comma is dropped while typing, and one
// message says so when the entry ends, by leaving the field or by OK; then
// the value as it stands is taken.
TEST_F(Dialoge, BaustoffdialogMeldetVerworfeneZeichenImLambda) {
    // The expected message is the same one the layer table uses for a dropped character in a
    // number cell.
    const std::string meldung =
        "Nicht jedes getippte Zeichen wurde übernommen. Bitte prüfen Sie den Wert.\n\n"
        "Eingabe-Format:\n\n Vorzeichen (optional) \n Vorkomma-Ziffern \n Komma (optional) "
        "\n Nachkomma-Ziffern (optional)";
    enum class Ende { Tab, Ok };
    struct Fall {
        const char* getippt;
        const char* imFeld;
        bool gemeldet;
        Ende ende;
        double lambda;
    };
    // In "1,2,3" the second comma is dropped and in "0,5a" the letter is; each is reported once.
    // "0,35" loses nothing and raises no message.
    const Fall faelle[] = {
        {"1,2,3", "1.23", true, Ende::Tab, 1.23},
        {"1,2,3", "1.23", true, Ende::Ok, 1.23},
        {"0,5a", "0.5", true, Ende::Ok, 0.5},
        {"0,35", "0.35", false, Ende::Ok, 0.35},
    };
    for (const Fall& f : faelle) {
        // The trace labels a failure with the typed text and how the entry ended.
        SCOPED_TRACE(std::string(f.getippt) + (f.ende == Ende::Tab ? " Tab" : " OK"));
        TBaustoff b;
        b.Name = "Putz";
        b.Lambda = 0.87;
        b.Rohdichte = 1800;
        b.Mu = 15;
        b.Zusatzwert1 = 35;
        b.Schichtdicke = 15;
        const size_t vorher = services.Messages().Calls().size();
        services.Dialogs().Expect([&](TDialog& dlg) {
            // The dialog is shown and events are processed so that focus, keys and clicks go
            // through the window's own message handling.
            dlg.ShowWindow(SW_SHOW);
            testsupport::ProcessEvents();
            auto* lambda = dlg.Item<TEdit>(109);
            lambda->SetFocus();
            // Ctrl+A selects the old value 0.87, so the typed text replaces it.
            testsupport::PressKey(*lambda, 'A', MK_CONTROL);
            testsupport::TypeText(*lambda, f.getippt);
            EXPECT_EQ(lambda->GetText(), f.imFeld);
            EXPECT_EQ(services.Messages().Calls().size(), vorher) << "no message while typing";
            // The OK answer for the expected message is queued before the entry ends, whether it
            // ends by Tab or by the click on OK.
            if (f.gemeldet) services.Messages().AnswerAfterEvents(IDOK);
            if (f.ende == Ende::Tab) {
                testsupport::PressKey(*lambda, VK_TAB);
                testsupport::ProcessEvents();
            }
            // Told once, OK takes the value as it stands: one click ends the dialog.
            testsupport::LeftClickCentre(*dlg.GetDlgItem(IDOK));
            testsupport::ProcessEvents();
        });
        EXPECT_EQ(TBaustoffInfoDialog(nullptr, b, false).Execute(), IDOK);
        const auto& meldungen = services.Messages().Calls();
        // Exactly one message for a reported case and none otherwise, so a Tab followed by OK does
        // not report twice.
        ASSERT_EQ(meldungen.size(), vorher + (f.gemeldet ? 1 : 0));
        if (f.gemeldet) {
            EXPECT_EQ(meldungen.back().text, meldung);
            EXPECT_EQ(meldungen.back().caption, "Eingabe-Prüfung");
        }
        EXPECT_DOUBLE_EQ(b.Lambda, f.lambda);
        // No queued answer may be left over, which would mean an expected message never came.
        EXPECT_EQ(services.Messages().Pending(), 0u);
    }
}

// Group 9 makes this a system material; with thickness 50 and λ 0.0025, field 109 shows 50 /
// 0.0025 / 1000 = 20.000.
TEST_F(Dialoge, SystembaustoffBehaeltSeinenWiderstand) {
    TBaustoff b;
    b.Schluessel.Gruppe = 9;
    b.Lambda = 0.0025;
    b.Schichtdicke = 50;
    b.Rohdichte = 40;
    services.Dialogs().Expect([](TDialog& dlg) {
        EXPECT_EQ(dlg.Item<TEdit>(109)->GetText(), "20.000");
        dlg.Item<TEdit>(109)->SetText("");
        dlg.Item<TEdit>(109)->Type("0");
        dlg.CmOk();
    });
    EXPECT_EQ(TBaustoffSystemInfoDialog(nullptr, b, false).Execute(), IDOK);
    // After 0 is typed into field 109 and OK is pressed, λ, µ and density take the values expected
    // here.
    EXPECT_DOUBLE_EQ(b.Lambda, 500);
    EXPECT_DOUBLE_EQ(b.Mu, 1);
    EXPECT_DOUBLE_EQ(b.Rohdichte, 1.3);
}

// 300 characters are stored as pieces of 127, 127 and 46 characters, numbered from 0, so the third
// piece has Nummer 2.
TEST_F(Dialoge, BeschreibungInStueckenVon127Zeichen) {
    TBaustoff b;
    TBaustoffDialogBasis::BeschreibungSetzen(b, std::string(300, 'x'));
    ASSERT_EQ(b.Textliste.GetItemsInContainer(), 3u);
    EXPECT_EQ(b.Textliste[2].Nummer, 2);
    EXPECT_EQ(b.Textliste[0].Text.size(), 127u);
    EXPECT_EQ(b.Textliste[2].Text.size(), 46u);
}

TEST_F(Dialoge, BereicheSchliessenNurBeiHundertProzent) {
    TRBauteil t;
    struct Fall {
        std::vector<double> anteile;
        bool schliesst;
    };
    // Three shares of 33.33 sum to 99.99 and close, while 33.3 each sums to 99.9 and is refused.
    // The check therefore allows a deviation smaller than 0.1.
    const Fall faelle[] = {
        {{33.33, 33.33, 33.33}, true}, {{33.3, 33.3, 33.3}, false}, {{100}, true}};
    for (const auto& f : faelle) {
        TBauteilFlaechenBereicheDialog dlg(nullptr, &t);
        for (double a : f.anteile) {
            dlg.Bereiche.push_back(std::make_unique<TEinfachBauteil>());
            dlg.Bereiche.back()->Flaechenanteil = a;
        }
        ASSERT_TRUE(dlg.Create());
        // An answer is queued only for the refused case, the only one that shows the message.
        if (!f.schliesst) services.Messages().Answer(IDOK);
        EXPECT_EQ(dlg.CanClose(), f.schliesst);
    }
    // Only the second case shows a message, so it is the last one recorded.
    EXPECT_EQ(services.Messages().Calls().back().text,
              "Die Prozentsumme der Anteile ist nicht 100%! ");
}

TEST_F(Dialoge, HilfeKnoepfeMitIhrenKontextnummern) {
    TBaustoff b;
    services.Dialogs().Expect([](TDialog& dlg) {
        // Command 9 inside the scripted manufacturer dialog asks for help before the dialog is
        // cancelled.
        dlg.EvCommand(9, 0, 0);
        dlg.CmCancel();
    });
    TBaustoffHerstellerDialog(nullptr, b, false).Execute();
    TLambdaStruct d;
    TLambdaDialog dlg(nullptr, d, 0.13, 0.04);
    ASSERT_TRUE(dlg.Create());
    dlg.EvCommand(9, 0, 0);
    // Help is asked for once per dialog, in call order: 1115 for the manufacturer dialog and 1112
    // for the U-value dialog.
    ASSERT_EQ(services.Help().Calls().size(), 2u);
    EXPECT_EQ(services.Help().Calls()[0].data, 1115u);
    EXPECT_EQ(services.Help().Calls()[1].data, 1112u);
}

} // namespace
