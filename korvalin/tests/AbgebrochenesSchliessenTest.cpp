// A close of the project called off after the editors' "Nein": the
// project's "Abbrechen", a cancelled save or another editor's "Abbrechen"
// leave both editors as they were before the command, their changes on
// screen and in the project, and their OK takes what the screen shows.
// Every way the user closes the project, chosen with real clicks; the
// questions' own loops run the posted work, as real message boxes do.
#include "korvalin/bauteil/BauteilTexte.h"
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/bauteil/TBauteilWindow.h"
#include "korvalin/bauteil/TFensterBearbeitenDialog.h"
#include "korvalin/bauteil/TFensterWindow.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/shell/TSftTree.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/services/MessageBox.h"
#include "platform/window/Edit.h"
#include "platform/window/MDIChild.h"
#include "platform/window/Static.h"
#include "stammwerk/modell/TPFenster.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/modell/TRFenster.h"
#include "testsupport/ControlInput.h"
#include "testsupport/FrameInput.h"
#include "testsupport/UserInput.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessEvents;

struct Weg {
    const char* name;
    const char* menue; // null: the project window's close box
    const char* eintrag;
    // "schließen?" (Neu, Öffnen), the two editors', then the project's
    std::vector<int> antworten;
    bool unbenannt = false; // the project was never saved: "Ja" asks for a name, cancelled
};

std::ostream& operator<<(std::ostream& o, const Weg& w) {
    return o << w.name;
}

constexpr const char* kDaemmung = "185";
constexpr const char* kG = "0.37";
constexpr const char* kNeigung = "75.0";

struct AbgebrochenesSchliessen : shelltest::Projektbefehle, ::testing::WithParamInterface<Weg> {
    fs::path datei;
    TBauteilDialog* wand = nullptr;
    TFensterBearbeitenDialog* fenster = nullptr;
    int daemmung = -1; // the insulation's row in the layer table

    void SetUp() override {
        Projektbefehle::SetUp();
        datei = ordner() / "haus.pro";
        fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / "beispiel.pro", datei);
        oeffnen(datei);
        Pump();
        ASSERT_NE(projekt(), nullptr);
    }
    TProjekt& variante() { return *projekt()->AktuellesProjekt; }

    // The north wall's insulation, a window type's g and the inclination of
    // one of its placed windows, each changed in its editor.
    void editorenAendern() {
        TRBauteil* nord = nullptr;
        for (TRBauteil& t : variante().RBauteile)
            if (t.Name == "Außenwand Nord") nord = &t;
        ASSERT_NE(nord, nullptr);
        wand = BauteilEditorOeffnen(*app->Client(), nord, 0, nullptr);
        ASSERT_NE(wand, nullptr);
        ProcessEvents();
        TEinfachBauteil& b = *wand->AktuellerBereich();
        for (int i = 0; i < b.AnzahlSchichten(); ++i)
            if (b.SchichtNr(i)->Name.starts_with("Mineralwolle")) daemmung = i + 1;
        ASSERT_GT(daemmung, 0);
        TSftTree& tabelle = *wand->SchichtTabelle();
        ASSERT_TRUE(wand->ZelleBearbeiten(daemmung, 1));
        tabelle.SetEditorText("");
        testsupport::TypeText(*tabelle.GetEditor(), kDaemmung);
        testsupport::PressKey(*tabelle.GetEditor(), VK_RETURN);
        Pump();
        ASSERT_TRUE(wand->Geaendert);

        ASSERT_FALSE(variante().RFenster.IsEmpty());
        TRFenster& typ = variante().RFenster[0];
        TPFenster* platziert = typ.PFensterListe.IsEmpty()
                                   ? nullptr
                                   : variante().PFensterNr(typ.PFensterListe[0].Nummer);
        fenster = FensterEditorOeffnen(*app->Client(), &typ, platziert);
        ASSERT_NE(fenster, nullptr);
        ProcessEvents();
        for (auto [id, text] : {std::pair{TFensterBearbeitenDialog::IDC_G, kG},
                                std::pair{TFensterBearbeitenDialog::IDC_NEIGUNG, kNeigung}}) {
            auto& feld = *fenster->Item<TEdit>(id);
            feld.SetFocus();
            feld.Type(text);
            Pump();
        }
        ASSERT_TRUE(fenster->Geaendert);
    }
    // What the component editor shows: every cell of the layer table (the
    // thicknesses and the sum of the resistances among them) and both k.
    std::vector<std::string> wandBild() {
        std::vector<std::string> bild;
        TSftTree& t = *wand->SchichtTabelle();
        for (int i = 0; i < t.GetCount(); ++i) {
            std::string zeile;
            for (int s = 0; s < int(t.GetColumns().size()); ++s)
                zeile += "|" + t.GetCellText(i, s).value_or("");
            bild.push_back(zeile);
        }
        for (int id : {24, 224}) bild.push_back(wand->Item<TStatic>(id)->GetText());
        return bild;
    }
    std::vector<std::string> fensterBild() {
        std::vector<std::string> bild;
        for (int id : {TFensterBearbeitenDialog::IDC_G, TFensterBearbeitenDialog::IDC_KF,
                       TFensterBearbeitenDialog::IDC_A, TFensterBearbeitenDialog::IDC_NEIGUNG})
            bild.push_back(fenster->Item<TEdit>(id)->GetText());
        return bild;
    }
    void ok(TDialog& d) {
        TWindow* knopf = d.GetDlgItem(IDOK);
        ASSERT_NE(knopf, nullptr);
        // The component editor's OK acts once it has the focus, as a click
        // in the active window gives it.
        if (auto* kind = dynamic_cast<TMDIChild*>(d.GetParent())) kind->BringWindowToTop();
        ASSERT_TRUE(testsupport::Activate(d));
        ProcessEvents();
        knopf->SetFocus();
        testsupport::LeftClickCentre(*knopf);
        ProcessEvents();
        Pump();
    }
};

TEST_P(AbgebrochenesSchliessen, EditorsKeepWhatTheyShowAndTheirOkTakesIt) {
    const Weg& weg = GetParam();
    editorenAendern();
    if (HasFatalFailure()) return;
    // Another change makes the project ask about saving.
    ProjektGeaendertSetzen(true);
    if (weg.unbenannt) {
        Korpus().ProjektUnbenannt = true;
        services.Files().Answer(std::nullopt);
    }
    const auto wandVorher = wandBild();
    const auto fensterVorher = fensterBild();
    const auto kinder = app->Client()->MDIChildren();
    for (int antwort : weg.antworten) meldungen().AnswerAfterEvents(antwort);

    if (weg.menue) {
        ASSERT_TRUE(testsupport::ChooseMenuItem(*app->Frame(), weg.menue, weg.eintrag));
    } else {
        auto* projektfenster = dynamic_cast<TMDIChild*>(Korpus().ProjektWindow);
        ASSERT_NE(projektfenster, nullptr);
        ASSERT_TRUE(
            testsupport::ClickTitleBarBox(*projektfenster, testsupport::TTitleBarBox::Close));
    }
    ProcessEvents();
    Pump();

    ASSERT_EQ(meldungen().Calls().size(), weg.antworten.size())
        << ::testing::PrintToString(texte());
    EXPECT_EQ(meldungen().Pending(), 0u);
    ASSERT_NE(projekt(), nullptr);
    EXPECT_EQ(app->Client()->MDIChildren(), kinder);
    EXPECT_TRUE(Korpus().ProjektGeaendert);
    // Each editor shows what it showed before, and that is what the project
    // holds: drawn afresh from it, the screen stays the same.
    EXPECT_TRUE(wand->Geaendert);
    EXPECT_TRUE(fenster->Geaendert);
    EXPECT_EQ(wandBild(), wandVorher);
    EXPECT_EQ(wand->AktuellerBereich()->SchichtNr(daemmung - 1)->Schichtdicke, 185.0);
    wand->SchichtTabelleFuellen();
    wand->ErgebnisseAnzeigen(0, 0, 0, 2);
    EXPECT_EQ(wandBild(), wandVorher);
    EXPECT_EQ(fensterBild(), fensterVorher);
    EXPECT_DOUBLE_EQ(fenster->Bearbeitet()->g, 0.37);
    ASSERT_NE(fenster->AktuellesProjektfenster, nullptr);
    EXPECT_DOUBLE_EQ(fenster->AktuellesProjektfenster->Neigung, 75.0);
    fenster->FensterdatenAnzeigen();
    EXPECT_EQ(fensterBild(), fensterVorher);

    // OK takes what the screen shows into the project.
    TRBauteil* typ = wand->Bauteil();
    TRFenster* fensterTyp = fenster->Bearbeitet();
    TPFenster* platziert = fenster->AktuellesProjektfenster;
    ok(*wand);
    ok(*fenster);
    EXPECT_TRUE(app->Client()->Ansichten.BauteilEditoren.empty());
    EXPECT_TRUE(app->Client()->Ansichten.FensterEditoren.empty());
    EXPECT_EQ(typ->Flaechenanteile[0].SchichtNr(daemmung - 1)->Schichtdicke, 185.0);
    EXPECT_EQ(wandVorher.back(), Zahl(3, typ->k_m));
    EXPECT_DOUBLE_EQ(fensterTyp->g, 0.37);
    EXPECT_DOUBLE_EQ(platziert->Neigung, 75.0);
    EXPECT_TRUE(Korpus().ProjektGeaendert);
}

INSTANTIATE_TEST_SUITE_P(
    Wege, AbgebrochenesSchliessen,
    ::testing::Values(
        Weg{"Schliessen", "&Projekt", "S&chließen", {IDNO, IDNO, IDCANCEL}},
        Weg{"Neu", "&Projekt", "&Neu", {IDYES, IDNO, IDNO, IDCANCEL}},
        Weg{"Oeffnen", "&Projekt", "&Öffnen...", {IDYES, IDNO, IDNO, IDCANCEL}},
        Weg{"Beenden", "&Projekt", "&Beenden\tAlt+F4", {IDNO, IDNO, IDCANCEL}},
        Weg{"AlleSchliessen", "&Window", "&Alle schließen", {IDNO, IDNO, IDCANCEL}},
        Weg{"Schliessfeld", nullptr, nullptr, {IDNO, IDNO, IDCANCEL}},
        // The window editor refuses after the component editor's "Nein".
        Weg{"ZweiterEditorBricht", "&Projekt", "S&chließen", {IDNO, IDCANCEL}},
        // "Ja" to saving a project without a name, and its file dialog cancelled.
        Weg{"SpeichernAbgebrochen", "&Projekt", "S&chließen", {IDNO, IDNO, IDYES}, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
