// Every kind of MDI child opened as the user opens it and closed each way
// the user closes it: its close box, Ctrl+F4, the window menu, a second
// close while the first still asks, a close with a repaint pending, and the
// project closed, replaced or the program ended with everything open. The
// questions' own loops run the posted work, as real message boxes do; run
// under the address sanitizer, a window used after its deletion fails here.
#include "korvalin/bauteil/TBauteilDateiDialog.h"
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/bauteil/TBauteilWindow.h"
#include "korvalin/bauteil/TDateiWindow.h"
#include "korvalin/bauteil/TFensterBearbeitenDialog.h"
#include "korvalin/bauteil/TFensterWindow.h"
#include "korvalin/datenblatt/TLayoutDialog.h"
#include "korvalin/projekt/TProjektDialog.h"
#include "korvalin/shell/KatalogZugang.h"
#include "korvalin/shell/KorpusBefehle.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/shell/TSftTree.h"
#include "korvalin/shell/TStartUpDialog.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "korvalin/tests/GlaserHinweiseFixture.h"
#include "korvalin/tests/ShellFixture.h"
#include "platform/services/MessageBox.h"
#include "platform/window/CheckBox.h"
#include "platform/window/DecoratedMDIFrame.h"
#include "platform/window/MDIChild.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/TPFenster.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/modell/TRFenster.h"
#include "testsupport/ControlInput.h"
#include "testsupport/FrameInput.h"
#include "testsupport/MenuInput.h"
#include "testsupport/UserInput.h"

#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessEvents;

// The north wall under its facade in the envelope tree.
constexpr int kFassadeNord = 2, kWandNord = 3;

struct Schliessen;

// A kind of child: how the user opens it, and how it comes to ask before
// it closes (nothing for the kinds that never ask).
struct Art {
    const char* name;
    std::function<void(Schliessen&)> oeffnen;
    std::function<void(Schliessen&, TWindow&)> aendern = {};
};

struct Schliessen : shelltest::Programm {
    fs::path datei, zweites;

    void SetUp() override {
        Programm::SetUp();
        const fs::path daten = dirs.Dirs().programData;
        for (const char* n : {"bs_din.dat", "bs_qtx.dat", "bs_anw.dat", "bt_qtx.dat", "bt_anw.dat",
                              "fnst_din.dat", "fnst_qtx.dat", "fnst_anw.dat"})
            fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / n, daten / n,
                          fs::copy_options::overwrite_existing);
        Korpus().Kataloge = std::make_shared<ModellKataloge>(daten);
        Korpus().Oeffnung.reset(); // the real opening
        datei = dirs.Root().Path() / "haus.pro";
        zweites = dirs.Root().Path() / "zweites.pro";
        for (const auto& ziel : {datei, zweites})
            fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / "beispiel.pro", ziel);
        Starten();
        Pump();
        testsupport::Activate(*app->Frame());
        ProjektOeffnen();
    }
    void TearDown() override {
        if (app && app->Client()) {
            ProjektGeaendertSetzen(false);
            app->Client()->CloseChildren();
        }
        ProcessEvents();
    }

    korpusMDIClient& Client() { return *app->Client(); }
    TFrameWindow& Rahmen() { return *app->Frame(); }
    TProjektDialog& Dialog() { return *static_cast<TProjektDialog*>(Korpus().ProjektDialog); }
    std::vector<TMDIChild*> Kinder() { return Client().MDIChildren(); }
    bool Offen(const TWindow* w) {
        const auto k = Kinder();
        return std::find(k.begin(), k.end(), w) != k.end();
    }
    // Every closed child is deleted, not kept until the program ends; the
    // start picture closes on its own timer, which a slow machine reaches.
    void KeineGeschlossenenKinder() {
        for (auto* w : Client().Children())
            if (w != static_cast<TWindow*>(Client().StartUpDialog)) {
                EXPECT_TRUE(w->IsCreated()) << w->GetCaption();
            }
    }
    // What a click leaves behind: posted closes, deferred deletions.
    static void Ausklingen() {
        ProcessEvents();
        Pump();
        ProcessEvents();
    }
    void Menue(const char* popup, const char* eintrag) {
        ASSERT_TRUE(testsupport::ChooseMenuItem(Rahmen(), popup, eintrag)) << eintrag;
        Ausklingen();
    }
    void ProjektOeffnen() {
        if (Korpus().ProjektOffen) return;
        services.Files().Answer(datei.string());
        Menue("&Projekt", "&Öffnen...");
        ASSERT_TRUE(Korpus().ProjektOffen);
    }
    // A right click on a row of a tree and a click on the entry of its menu.
    void Kontextmenue(TSftTree& baum, int zeile, const char* eintrag) {
        baum.EnsureVisible(zeile);
        ProcessEvents();
        const auto r = baum.GetCellRect(zeile, 0);
        ASSERT_TRUE(r.has_value()) << zeile;
        auto gewaehlt = testsupport::ClickInNextPopupMenu(eintrag);
        testsupport::RightClick(baum, {r->left + r->Width() / 2, (r->top + r->bottom) / 2});
        Ausklingen();
        EXPECT_TRUE(*gewaehlt) << eintrag;
    }
    void Wandmenue(const char* eintrag) {
        Korpus().ProjektWindow->BringWindowToTop();
        ProcessEvents();
        TSftTree& baum = *Dialog().HuellBaum();
        baum.Expand(kFassadeNord, true);
        Kontextmenue(baum, kWandNord, eintrag);
    }
    // The proofs command with one proof chosen by a click on its box.
    void Nachweis(int ein, int aus) {
        services.Dialogs().Expect([ein, aus](TDialog& d) {
            d.ShowWindow(SW_SHOW);
            ProcessEvents();
            for (auto [id, an] : {std::pair{ein, 1}, std::pair{aus, 0}}) {
                auto* box = d.Item<TCheckBox>(id);
                if (box->GetCheck() == uint32_t(an)) continue;
                testsupport::LeftClickCentre(*box);
            }
            testsupport::PressKey(d, VK_RETURN);
        });
        Menue("&Ausgabe", "&Nachweise");
    }
    TRBauteil& Wand() {
        EXPECT_NE(Dialog().AuswahlPBauteil, nullptr);
        return *Dialog().AuswahlPBauteil->RBauteil;
    }
    // Opens the kind and returns the child it brought up on top.
    TMDIChild* Oeffnen(const Art& art) {
        const auto vorher = Kinder();
        art.oeffnen(*this);
        auto* oben = Client().GetActiveMDIChild();
        const bool neu = oben && (std::find(vorher.begin(), vorher.end(), oben) == vorher.end() ||
                                  std::string(art.name) == "Projektwindow");
        EXPECT_TRUE(neu) << art.name << " did not come up";
        return neu ? oben : nullptr;
    }
};

const Art kArten[] = {
    {"Projektwindow", [](Schliessen&) { Korpus().ProjektWindow->BringWindowToTop(); },
     [](Schliessen& s, TWindow&) {
         ProjektGeaendertSetzen(true);
         s.services.Messages().AnswerAfterEvents(IDNO);
     }},
    {"Bauteil-Editor", [](Schliessen& s) { s.Wandmenue("Ändern"); },
     [](Schliessen& s, TWindow& w) {
         dynamic_cast<TBauteilWindow&>(w).Dialog()->Geaendert = true;
         s.services.Messages().AnswerAfterEvents(IDNO);
     }},
    {"Fenster-Editor",
     [](Schliessen&) {
         TProjekt& p = *AktuelleVariante();
         ASSERT_FALSE(p.RFenster.IsEmpty());
         TRFenster& typ = p.RFenster[0];
         TPFenster* platziert =
             typ.PFensterListe.IsEmpty() ? nullptr : p.PFensterNr(typ.PFensterListe[0].Nummer);
         ASSERT_NE(FensterEditorOeffnen(*Korpus().Client, &typ, platziert), nullptr);
         ProcessEvents();
     },
     [](Schliessen& s, TWindow& w) {
         dynamic_cast<TFensterWindow&>(w).Dialog()->Geaendert = true;
         s.services.Messages().AnswerAfterEvents(IDNO);
     }},
    {"Baustoff-Datei", [](Schliessen& s) { s.Menue("&Dateien", "Bau&stoff-Datei bearbeiten..."); }},
    {"Fenster-Datei", [](Schliessen& s) { s.Menue("&Dateien", "&Fenster-Datei bearbeiten..."); }},
    {"Bauteil-Datei", [](Schliessen& s) { s.Menue("&Dateien", "Bau&teil-Datei bearbeiten..."); }},
    {"Temperaturdiagramm", [](Schliessen& s) { s.Wandmenue("Grafik: Temperaturverlauf"); }},
    {"Glaser-Diagramm",
     [](Schliessen& s) {
         s.Wandmenue("Markieren"); // chooses the wall for the notices below
         shelltest::GlaserHinweiseBeantworten(s.services, shelltest::ErsterMitSchichten(s.Wand()),
                                              GlaserHinweise::Projekt);
         s.Wandmenue("Grafik: Glaser-Diagramm");
     }},
    {"Bauteil-Datenblatt", [](Schliessen& s) { s.Wandmenue("Datenblatt"); }},
    {"Temperaturverlauf-Blatt", [](Schliessen& s) { s.Wandmenue("Temperaturverlauf"); }},
    {"Periodisch-Blatt", [](Schliessen& s) { s.Wandmenue("Periodischer Wärmeübergang"); }},
    {"Projektdaten", [](Schliessen& s) { s.Menue("&Ausgabe", "&Projektdaten"); }},
    {"Hüllflächendaten", [](Schliessen& s) { s.Menue("&Ausgabe", "&Hüllflächendaten"); }},
    {"Bauteil-Übersicht", [](Schliessen& s) { s.Menue("&Ausgabe", "Bauteil-&Übersicht"); }},
    {"Volumen- und Flächendaten",
     [](Schliessen& s) { s.Menue("&Ausgabe", "&Volumen- und Flächendaten"); }},
    {"Massenermittlung", [](Schliessen& s) { s.Menue("&Ausgabe", "&Massenermittlung"); }},
    {"Energiedaten", [](Schliessen& s) { s.Menue("&Ausgabe", "Ene&rgiedaten"); }},
    {"Wärmebedarfsausweis", [](Schliessen& s) { s.Menue("&Ausgabe", "&Wärmebedarfsausweis"); }},
    {"Wärmeschutznachweis",
     [](Schliessen& s) {
         s.Nachweis(TLayoutDialog::IDC_WAERMESCHUTZ, TLayoutDialog::IDC_FEUCHTE);
     }},
    {"Feuchteschutznachweis",
     [](Schliessen& s) {
         s.Nachweis(TLayoutDialog::IDC_FEUCHTE, TLayoutDialog::IDC_WAERMESCHUTZ);
     }},
    // A sheet of a catalogue's component, from the catalogue's list.
    {"Katalog-Datenblatt",
     [](Schliessen& s) {
         s.Menue("&Dateien", "Bau&teil-Datei bearbeiten...");
         auto* w = dynamic_cast<TDateiWindow*>(s.Client().BauteilDateiFenster);
         ASSERT_NE(w, nullptr);
         s.Kontextmenue(*dynamic_cast<TBauteilDateiDialog&>(*w->Dialog).Liste(), 0, "Datenblatt");
     }},
};

// One way of closing the child in front of the user.
struct Weg {
    const char* name;
    std::function<void(Schliessen&, TMDIChild&, const Art&)> schliessen;
};

void schliessfeld(Schliessen&, TMDIChild& w, const Art&) {
    EXPECT_TRUE(testsupport::ClickTitleBarBox(w, testsupport::TTitleBarBox::Close));
}
void strgF4(Schliessen&, TMDIChild& w, const Art&) {
    testsupport::PressKey(w, VK_F4, MK_CONTROL);
}

const Weg kWege[] = {
    {"Schliessfeld", schliessfeld},
    {"StrgF4", strgF4},
    {"AlleSchliessen",
     [](Schliessen& s, TMDIChild&, const Art&) {
         EXPECT_TRUE(testsupport::ChooseMenuItem(s.Rahmen(), "&Window", "&Alle schließen"));
     }},
    // The child asks (where it can) and its close box is clicked while the
    // question of Ctrl+F4 is open.
    {"SchliessfeldWaehrendFrage",
     [](Schliessen& s, TMDIChild& w, const Art& art) {
         if (art.aendern) art.aendern(s, w);
         // The click comes in the question's loop, before its answer.
         QTimer::singleShot(0, [&s, &w] {
             if (s.Offen(&w)) testsupport::ClickTitleBarBox(w, testsupport::TTitleBarBox::Close);
         });
         testsupport::PressKey(w, VK_F4, MK_CONTROL);
     }},
    // Ctrl+F4 pressed twice before the child's question is answered: the
    // second close waits for the first one's answer instead of asking again
    // (and, answered, deleting the child under the first question).
    {"StrgF4Zweimal",
     [](Schliessen& s, TMDIChild& w, const Art& art) {
         if (art.aendern) art.aendern(s, w);
         strgF4(s, w, art);
         strgF4(s, w, art);
     }},
    // Closed with a paint of its own still to come.
    {"NeuzeichnenAusstehend",
     [](Schliessen& s, TMDIChild& w, const Art& a) {
         w.Invalidate(true);
         strgF4(s, w, a);
     }},
};

struct EinzelnSchliessen : Schliessen, ::testing::WithParamInterface<Weg> {};

TEST_P(EinzelnSchliessen, EveryKindOfChildGoesAndTheProgramGoesOn) {
    const Weg& weg = GetParam();
    for (const Art& art : kArten) {
        SCOPED_TRACE(art.name);
        ProjektOeffnen();
        TMDIChild* kind = Oeffnen(art);
        if (!kind) continue;
        weg.schliessen(*this, *kind, art);
        Ausklingen();
        EXPECT_FALSE(Offen(kind));
        EXPECT_EQ(services.Messages().Pending(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Wege, EinzelnSchliessen, ::testing::ValuesIn(kWege),
                         [](const auto& info) { return std::string(info.param.name); });

// The project closed, replaced or the program ended from the menu while a
// child of every kind is open and the project has changes.
struct Projektweg {
    const char* name;
    const char* menuepunkt;
    std::vector<int> antworten; // "schließen?" (Neu, Öffnen), then "speichern?"
    bool bleibtOffen;           // the project is still open afterwards
};

struct AllesOffenSchliessen : Schliessen, ::testing::WithParamInterface<Projektweg> {};

TEST_P(AllesOffenSchliessen, EveryChildOfTheProjectGoesOnlyOnce) {
    const Projektweg& weg = GetParam();
    std::vector<TMDIChild*> offen;
    for (const Art& art : kArten) {
        SCOPED_TRACE(art.name);
        if (auto* w = Oeffnen(art)) offen.push_back(w);
    }
    // A proof sheet replaces the other one: only the open ones are used below.
    std::erase_if(offen, [this](TMDIChild* w) { return !Offen(w); });
    // An editor with changes of its own asks first; it keeps them.
    auto* editor = dynamic_cast<TBauteilWindow*>(offen[1]);
    ASSERT_NE(editor, nullptr);
    editor->Dialog()->Geaendert = true;
    ProjektGeaendertSetzen(true);
    const std::string menuepunkt = weg.menuepunkt;
    // A cancelled close goes no further than the question.
    if (menuepunkt == "&Neu" && !weg.bleibtOffen)
        services.Dialogs().Expect([](TDialog& d) { d.CmCancel(); });
    if (menuepunkt == "&Öffnen..." && !weg.bleibtOffen) services.Files().Answer(zweites.string());
    // The editor's question comes first of all, then the project's.
    const bool schliessFrage = menuepunkt == "&Neu" || menuepunkt == "&Öffnen...";
    if (schliessFrage) services.Messages().AnswerAfterEvents(weg.antworten.front());
    services.Messages().AnswerAfterEvents(IDYES);
    for (size_t i = schliessFrage ? 1 : 0; i < weg.antworten.size(); ++i)
        services.Messages().AnswerAfterEvents(weg.antworten[i]);
    for (auto* w : offen) w->Invalidate(true); // paints still to come

    ASSERT_TRUE(testsupport::ChooseMenuItem(Rahmen(), "&Projekt", weg.menuepunkt));
    Ausklingen();
    Ausklingen();

    EXPECT_EQ(services.Messages().Pending(), 0u);
    if (menuepunkt == "&Beenden\tAlt+F4" && !weg.bleibtOffen) {
        EXPECT_FALSE(Rahmen().IsCreated());
        return;
    }
    if (weg.bleibtOffen) {
        ASSERT_NE(Korpus().AktuellesProjekt, nullptr);
        EXPECT_EQ(Korpus().AktuellesProjekt->Pfad(), datei);
        EXPECT_TRUE(Offen(Korpus().ProjektWindow));
    }
    if (menuepunkt == "S&chließen" && !weg.bleibtOffen) {
        EXPECT_EQ(Korpus().AktuellesProjekt, nullptr);
    }
    if (weg.bleibtOffen) return;
    // What remains are the catalogue windows, which do not belong to the project.
    for (auto* w : Kinder()) {
        const bool katalog = w == Client().BaustoffDateiFenster ||
                             w == Client().FensterDateiFenster || w == Client().BauteilDateiFenster;
        EXPECT_TRUE(katalog || w == Korpus().ProjektWindow) << w->GetCaption();
    }
    KeineGeschlossenenKinder();
}

INSTANTIATE_TEST_SUITE_P(
    Wege, AllesOffenSchliessen,
    ::testing::Values(Projektweg{"SchliessenJa", "S&chließen", {IDYES}, false},
                      Projektweg{"SchliessenNein", "S&chließen", {IDNO}, false},
                      Projektweg{"SchliessenAbbrechen", "S&chließen", {IDCANCEL}, true},
                      Projektweg{"NeuJa", "&Neu", {IDYES, IDYES}, false},
                      Projektweg{"NeuNein", "&Neu", {IDYES, IDNO}, false},
                      Projektweg{"NeuAbbrechen", "&Neu", {IDYES, IDCANCEL}, true},
                      Projektweg{"OeffnenJa", "&Öffnen...", {IDYES, IDYES}, false},
                      Projektweg{"OeffnenNein", "&Öffnen...", {IDYES, IDNO}, false},
                      Projektweg{"OeffnenAbbrechen", "&Öffnen...", {IDYES, IDCANCEL}, true},
                      Projektweg{"BeendenJa", "&Beenden\tAlt+F4", {IDYES}, false},
                      Projektweg{"BeendenNein", "&Beenden\tAlt+F4", {IDNO}, false},
                      Projektweg{"BeendenAbbrechen", "&Beenden\tAlt+F4", {IDCANCEL}, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {
// The project window closed by its close box with an editor of each kind
// open: the editors go with it and are deleted then, not kept closed until
// the program ends.
TEST_F(Schliessen, EditorsGoWithTheProjectWindowAndAreDeleted) {
    std::vector<TMDIChild*> editoren;
    for (const Art& art : kArten)
        if (std::string(art.name).ends_with("-Editor")) editoren.push_back(Oeffnen(art));
    ASSERT_EQ(editoren.size(), 2u);
    auto* projekt = dynamic_cast<TMDIChild*>(Korpus().ProjektWindow);
    ASSERT_NE(projekt, nullptr);
    ASSERT_TRUE(testsupport::ClickTitleBarBox(*projekt, testsupport::TTitleBarBox::Close));
    Ausklingen();
    KeineGeschlossenenKinder();
    for (auto* e : editoren) EXPECT_FALSE(Offen(e));
}
} // namespace
