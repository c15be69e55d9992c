// Closing or replacing a changed project while data sheets, a diagram and the
// component editor are open, chosen from the menu with real clicks. The save
// question's own loop runs the posted work, as a real message box does; its
// "Abbrechen" leaves every view open and listed, "Ja" and "Nein" close them all.
// A save after "Ja" that fails or whose file dialog is cancelled keeps them
// too; one that succeeds closes them without a further question.
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/bauteil/TBauteilWindow.h"
#include "korvalin/shell/MruList.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/base/FileFaultHooks.h"
#include "platform/services/MessageBox.h"
#include "platform/window/MDIChild.h"
#include "stammwerk/modell/TProjekt.h"
#include "testsupport/FrameInput.h"
#include "testsupport/UserInput.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;

// Picks how the save after a "Ja" answer behaves. The test body adds nothing for Gelingt, installs
// a one-shot write fault for Scheitert, and for the two Unbenannt cases marks the project unnamed
// and scripts the file dialog's answer.
enum class Speichern {
    Gelingt,
    Scheitert,            // writing the file fails
    UnbenanntGelingt,     // an unnamed project saved under a name
    UnbenanntAbgebrochen, // an unnamed project, its file dialog cancelled
};

// One row of the parameter table. Rows that give only four fields get the default Gelingt for
// speichern.
struct Schliessweg {
    const char* name;
    // Item text under the "&Projekt" menu, ampersand included. The test body also compares it as a
    // string to choose which question index and which end state to expect.
    const char* menuepunkt;
    // "schließen?" (Neu, Öffnen), then "speichern?", then the failure's message
    std::vector<int> antworten;
    // When true, the test checks that the same file, the same MDI children, one entry in each view
    // list and the changed flag are all still there. When false, it checks that every view list is
    // empty.
    bool bleibtOffen; // the same project is still open afterwards
    Speichern speichern = Speichern::Gelingt;
};

// Lets gtest print a failing parameter by its row name instead of its raw bytes.
std::ostream& operator<<(std::ostream& o, const Schliessweg& w) {
    return o << w.name;
}

// Each test copies the sample project twice and opens the first copy. The second copy is the file
// that "&Öffnen..." opens.
struct ProjektSchliessen : shelltest::Projektbefehle, ::testing::WithParamInterface<Schliessweg> {
    fs::path datei, zweites;

    void SetUp() override {
        Projektbefehle::SetUp();
        datei = ordner() / "haus.pro";
        zweites = ordner() / "zweites.pro";
        // With default options, copy_file throws if the target already exists.
        for (const auto& ziel : {datei, zweites})
            fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / "beispiel.pro", ziel);
        oeffnen(datei);
        // Runs the opening to completion, so the null check below sees the loaded project.
        Pump();
        ASSERT_NE(projekt(), nullptr);
    }

    TFrameWindow& rahmen() { return *app->Frame(); }

    // Opens four data sheets from the "&Ausgabe" menu, then one wall's editor and three views
    // launched from it. It asserts that each list holds exactly one entry, which is the baseline
    // the stay-open checks compare against.
    void ansichtenOeffnen() {
        for (const char* blatt :
             {"&Projektdaten", "&Hüllflächendaten", "Bauteil-&Übersicht", "Ene&rgiedaten"}) {
            ASSERT_TRUE(testsupport::ChooseMenuItem(rahmen(), "&Ausgabe", blatt)) << blatt;
            testsupport::ProcessEvents();
        }
        auto& e = Korpus().Ansichten;
        for (auto* w : {e.ProjektDaten, e.FassadenDaten, e.BauteilView, e.EnergieDaten})
            ASSERT_NE(w, nullptr);
        // The editor of a wall, and its temperature diagram.
        TRBauteil* wand = nullptr;
        // The !wand guard keeps the first component whose first area part has at least two layers.
        // Later matches are ignored.
        for (TRBauteil& t : projekt()->AktuellesProjekt->RBauteile)
            if (!wand && !t.Flaechenanteile.IsEmpty() &&
                t.Flaechenanteile[0].AnzahlSchichten() >= 2)
                wand = &t;
        ASSERT_NE(wand, nullptr);
        auto* editor = BauteilEditorOeffnen(*app->Client(), wand, 0, nullptr);
        ASSERT_NE(editor, nullptr);
        testsupport::ProcessEvents();
        // Events are processed after each command, so each view exists before the next command is
        // sent.
        for (int befehl : {TBauteilDialog::CM_TEMPERATURDIAGRAMM, TBauteilDialog::CM_PERIODENDATEN,
                           TBauteilDialog::CM_BAUTEILDATEN}) {
            editor->SendMessage(WM_COMMAND, befehl, 0);
            testsupport::ProcessEvents();
        }
        const auto& a = app->Client()->Ansichten;
        ASSERT_EQ(a.TempDiagramme.size(), 1u);
        ASSERT_EQ(a.BauteilEditoren.size(), 1u);
        ASSERT_EQ(a.PeriodenDaten.size(), 1u);
        ASSERT_EQ(a.BauteilDaten.size(), 1u);
    }
};

TEST_P(ProjektSchliessen, EveryCloseFromTheMenuLeavesNoViewBehind) {
    const Schliessweg& weg = GetParam();
    ansichtenOeffnen();
    ProjektGeaendertSetzen(true);
    // Snapshot of the child windows, compared against afterwards in the stay-open rows.
    const auto vorher = app->Client()->MDIChildren();
    const std::string menuepunkt = weg.menuepunkt;
    // The new project's settings and the file to open come only once the old one is closed.
    if (menuepunkt == "&Neu" && !weg.bleibtOffen)
        services.Dialogs().Expect([](TDialog& d) { d.CmCancel(); });
    if (menuepunkt == "&Öffnen..." && !weg.bleibtOffen) services.Files().Answer(zweites.string());
    const fs::path neuerName = ordner() / "neubau.pro";
    switch (weg.speichern) {
    case Speichern::Gelingt:
        break;
    case Speichern::Scheitert:
        // The first file written after "speichern?" was asked fails.
        filefaults::BeforeRename([this, scharf = true]() mutable {
            const auto& c = meldungen().Calls();
            if (!scharf || c.empty() || !c.back().text.ends_with("Projekt speichern?")) return;
            scharf = false;
            filefaults::FailNext(filefaults::Step::Rename);
        });
        break;
    case Speichern::UnbenanntGelingt:
    case Speichern::UnbenanntAbgebrochen:
        // An unnamed project makes the save ask for a file name. A nullopt answer is the cancelled
        // dialog of UnbenanntAbgebrochen.
        Korpus().ProjektUnbenannt = true;
        services.Files().Answer(weg.speichern == Speichern::UnbenanntGelingt
                                    ? std::optional<std::string>(neuerName.string())
                                    : std::nullopt);
        break;
    }
    // Queues the answers in row order. For example, OeffnenSpeichernScheitert queues IDYES to
    // close, IDYES to save, then IDOK for the failure message.
    for (int antwort : weg.antworten) meldungen().AnswerAfterEvents(antwort);

    ASSERT_TRUE(testsupport::ChooseMenuItem(rahmen(), "&Projekt", weg.menuepunkt));
    testsupport::ProcessEvents();
    // The menu command is posted, so both loops are needed before its effects can be checked.
    Pump();

    // No question beyond the scripted ones.
    std::vector<std::string> fragen;
    // Keeps only the first 30 characters of each text, so the failure print stays short. The count
    // must match the scripted answers exactly.
    for (const auto& c : meldungen().Calls()) fragen.push_back(c.text.substr(0, 30));
    ASSERT_EQ(fragen.size(), weg.antworten.size()) << ::testing::PrintToString(fragen);
    // Schließen asks the save question first. Neu and Öffnen ask "schließen?" first, so their save
    // question is at index 1. In NeuJa, the second IDYES answers it.
    const size_t speichernFrage = menuepunkt == "S&chließen" ? 0 : 1;
    EXPECT_EQ(meldungen().Calls()[speichernFrage].text,
              "Projekt haus.pro wurde verändert.\n Projekt speichern?");
    // In failing rows, the last scripted answer (IDOK) goes to this failure message.
    if (weg.speichern == Speichern::Scheitert) {
        EXPECT_TRUE(meldungen().Calls().back().text.starts_with(
            "Das Projekt konnte nicht gespeichert werden!"));
    }
    const auto& a = app->Client()->Ansichten;
    const auto& e = Korpus().Ansichten;
    const auto kinder = app->Client()->MDIChildren();
    // Stay-open rows stop here, because the checks below only hold once the project has gone.
    if (weg.bleibtOffen) {
        // Every view stays open, and listed, so that it follows the project.
        ASSERT_NE(projekt(), nullptr);
        EXPECT_EQ(projekt()->Pfad(), datei);
        EXPECT_EQ(kinder, vorher);
        for (TMDIChild* c : kinder) EXPECT_TRUE(c->IsCreated()) << c->GetCaption();
        for (const auto* liste :
             {&a.TempDiagramme, &a.BauteilEditoren, &a.PeriodenDaten, &a.BauteilDaten})
            EXPECT_EQ(liste->size(), 1u);
        for (auto* w : {e.ProjektDaten, e.FassadenDaten, e.BauteilView, e.EnergieDaten})
            EXPECT_NE(w, nullptr);
        EXPECT_TRUE(Korpus().ProjektGeaendert);
        return;
    }
    // Closing must empty every per-client list and reset every sheet pointer. Otherwise a view
    // would outlive its project.
    EXPECT_TRUE(a.TempDiagramme.empty());
    EXPECT_TRUE(a.BauteilEditoren.empty());
    EXPECT_TRUE(a.PeriodenDaten.empty());
    EXPECT_TRUE(a.BauteilDaten.empty());
    for (auto* w : {e.ProjektDaten, e.FassadenDaten, e.BauteilView, e.EnergieDaten})
        EXPECT_EQ(w, nullptr);
    // The opened file stays in the recent list even in the Nein rows, where nothing is written.
    // After an unnamed save, the list must hold neubau.pro instead.
    const auto& zuletzt = Korpus().Mru->Eintraege;
    const fs::path gespeichert = weg.speichern == Speichern::UnbenanntGelingt ? neuerName : datei;
    EXPECT_NE(std::find(zuletzt.begin(), zuletzt.end(), gespeichert.string()), zuletzt.end());
    if (weg.speichern == Speichern::UnbenanntGelingt) {
        EXPECT_TRUE(fs::exists(neuerName));
    }
    // Schließen leaves no project and no child windows. Neu and Öffnen leave a project with
    // exactly one child, and Öffnen must have loaded zweites.pro.
    if (menuepunkt == "S&chließen") {
        EXPECT_EQ(projekt(), nullptr);
        EXPECT_TRUE(kinder.empty());
    } else {
        ASSERT_NE(projekt(), nullptr);
        EXPECT_EQ(kinder.size(), 1u);
        if (menuepunkt == "&Öffnen...") {
            EXPECT_EQ(projekt()->Pfad(), zweites);
        }
    }
}

// The lambda turns each row's name into the test name. The last five rows cover failed and unnamed
// saves: a failed or cancelled save keeps the project, while a successful unnamed save closes it
// after a single question.
INSTANTIATE_TEST_SUITE_P(
    Wege, ProjektSchliessen,
    ::testing::Values(Schliessweg{"SchliessenJa", "S&chließen", {IDYES}, false},
                      Schliessweg{"SchliessenNein", "S&chließen", {IDNO}, false},
                      Schliessweg{"SchliessenAbbrechen", "S&chließen", {IDCANCEL}, true},
                      Schliessweg{"NeuAbbrechen", "&Neu", {IDYES, IDCANCEL}, true},
                      Schliessweg{"NeuNein", "&Neu", {IDYES, IDNO}, false},
                      Schliessweg{"NeuJa", "&Neu", {IDYES, IDYES}, false},
                      Schliessweg{"OeffnenAbbrechen", "&Öffnen...", {IDYES, IDCANCEL}, true},
                      Schliessweg{"OeffnenNein", "&Öffnen...", {IDYES, IDNO}, false},
                      Schliessweg{"OeffnenJa", "&Öffnen...", {IDYES, IDYES}, false},
                      Schliessweg{"SchliessenSpeichernScheitert",
                                  "S&chließen",
                                  {IDYES, IDOK},
                                  true,
                                  Speichern::Scheitert},
                      Schliessweg{"SchliessenUnbenanntAbgebrochen",
                                  "S&chließen",
                                  {IDYES},
                                  true,
                                  Speichern::UnbenanntAbgebrochen},
                      Schliessweg{"SchliessenUnbenanntGespeichert",
                                  "S&chließen",
                                  {IDYES},
                                  false,
                                  Speichern::UnbenanntGelingt},
                      Schliessweg{"OeffnenSpeichernScheitert",
                                  "&Öffnen...",
                                  {IDYES, IDYES, IDOK},
                                  true,
                                  Speichern::Scheitert},
                      Schliessweg{"NeuUnbenanntAbgebrochen",
                                  "&Neu",
                                  {IDYES, IDYES},
                                  true,
                                  Speichern::UnbenanntAbgebrochen}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
