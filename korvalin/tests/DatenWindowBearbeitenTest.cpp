// Editing a data sheet on the page: page-edit mode from the context menu,
// text typed in place into a block and kept beside the project, a block's
// height dragged by its handle, the margins dragged by their corner.
#include "korvalin/tests/DatenfensterFixture.h"
#include "korvalin/tests/ProjektBearbeitenFixture.h"

#include "hilfsmittel/layout/BtSeitenGroessen.h"
#include "korvalin/datenblatt/DatenblattZustand.h"
#include "korvalin/datenblatt/TBauteilEdit.h"
#include "korvalin/datenblatt/TFixDaten.h"
#include "korvalin/shell/KatalogZugang.h"
#include "korvalin/shell/KorpusBefehle.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "korvalin/shell/ProjektStatus.h"
#include "platform/base/Directories.h"
#include "platform/base/FileIO.h"
#include "platform/services/MessageBox.h"
#include "platform/window/Dialog.h"
#include "testsupport/MenuInput.h"
#include "testsupport/RunCommand.h"
#include "testsupport/ScriptedPrintDialogs.h"
#include "testsupport/ScriptedServices.h"
#include "testsupport/UserInput.h"

#include <array>
#include <cstdlib>

namespace {

using namespace datenfenster_test;

struct Seitenbearbeitung : Datenfenster {
    void SetUp() override {
        Datenfenster::SetUp();
        Beispiel();
        app->Frame()->MoveWindow({0, 0, 1000, 900});
        TBtSeitenGroessen s;
        s.Laden(false, true);
        s.Eingabefelder = 1;
        ASSERT_TRUE(s.Speichern(false, true));
    }
    TDatenWindow* Oeffnen() {
        befehl(CM_MASSENERMITTLUNG);
        auto* w = dynamic_cast<TDatenWindow*>(Korpus().Ansichten.MassenDaten);
        EXPECT_NE(w, nullptr);
        w->ShowWindow(SW_SHOWMAXIMIZED);
        Pump();
        return w;
    }
    // Page-edit mode through the context menu, as the user chooses it.
    void SeiteBearbeiten(TDatenWindow& w) {
        auto gewaehlt = testsupport::ClickInNextPopupMenu("Seite bearbeiten Ein/Aus");
        testsupport::RightClick(w, {400, 300});
        Pump();
        EXPECT_TRUE(*gewaehlt);
    }
    // The first text block of the page shown.
    static int Textblock(const TDatenWindow& w) {
        for (const TBlock& b : w.Bloecke)
            if (b.Nummer > 0 && b.Benutzerblock == 1 && b.Zaehler > 0 &&
                b.Seite == w.BildschirmSeite() + 1)
                return b.Nummer;
        return -1;
    }
    static TPoint Client(const TDatenWindow& w, int x, int y) {
        return {x + w.HOffset, y + w.VOffset};
    }
    // The first text block, made 80 units taller by its bottom handle; its number.
    int GestreckterTextblock(TDatenWindow& w) {
        SeiteBearbeiten(w);
        const int n = Textblock(w);
        if (n <= 0) return n;
        const TRect r = w.Bloecke[size_t(n)].Rechteck();
        const int mitte = (r.left + r.right) / 2;
        testsupport::Drag(w, Client(w, mitte, r.bottom - 2), Client(w, mitte, r.bottom + 78));
        Pump();
        return n;
    }
    void WiederOeffnen() {
        app->Client()->CmProjektSchliessen();
        Pump();
        auto g = std::make_unique<TGesamtProjekt>(dirs.Root().Path());
        ASSERT_EQ(g->Oeffnen(dirs.Root() / "beispiel.pro"), 0);
        ProjektSetzen(std::move(g));
    }
};

TEST_F(Seitenbearbeitung, ImKontextmenueEinUndAusUndNurEinBlattZugleich) {
    TDatenWindow* w = Oeffnen();
    SeiteBearbeiten(*w);
    EXPECT_TRUE(w->SeitenEditModus);
    // A second sheet cannot take page-edit mode while this one holds it.
    auto* zweites = new TFassadenDatenWindow(*app->Client(), " Fassaden ", 6);
    ASSERT_TRUE(zweites->Create());
    zweites->ShowWindow(SW_SHOWMAXIMIZED);
    Pump();
    services.Messages().Answer(IDOK);
    SeiteBearbeiten(*zweites);
    EXPECT_FALSE(zweites->SeitenEditModus);
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].caption, " Seite bearbeiten ");
    // Off again: the other sheet may have it now.
    w->BringWindowToTop();
    SeiteBearbeiten(*w);
    EXPECT_FALSE(w->SeitenEditModus);
    zweites->BringWindowToTop();
    SeiteBearbeiten(*zweites);
    EXPECT_TRUE(zweites->SeitenEditModus);
}

TEST_F(Seitenbearbeitung, GetippterTextUeberstehtSchliessenUndOeffnenDesProjekts) {
    TDatenWindow* w = Oeffnen();
    const int n = Textblock(*w);
    ASSERT_GT(n, 0) << "the quantities sheet has a text block after its header table";
    const TRect r = w->Bloecke[size_t(n)].Rechteck();
    // Outside page-edit mode a double-click edits nothing.
    testsupport::DoubleClick(*w, Client(*w, r.left + 20, (r.top + r.bottom) / 2));
    EXPECT_EQ(w->OffenerEditor(), nullptr);
    SeiteBearbeiten(*w);
    testsupport::DoubleClick(*w, Client(*w, r.left + 20, (r.top + r.bottom) / 2));
    ASSERT_NE(w->OffenerEditor(), nullptr);
    testsupport::TypeText(*w, "Gedaemmt nach Plan");
    EXPECT_EQ(w->OffenerEditor()->GetText(), "Gedaemmt nach Plan");
    // The project closes the sheet with the editor still open.
    WiederOeffnen();
    ASSERT_NO_FATAL_FAILURE();
    w = Oeffnen();
    const int m = Textblock(*w);
    ASSERT_GT(m, 0);
    ASSERT_TRUE(w->Bloecke[size_t(m)].HatText());
    EXPECT_EQ(*w->Bloecke[size_t(m)].Text, "Gedaemmt nach Plan");
    const std::string seite = Seite(*w, 0);
    EXPECT_NE(seite.find("Gedaemmt nach Plan"), std::string::npos) << seite;
}

TEST_F(Seitenbearbeitung, ZeilenumbruchLaesstDenBlockUmEineZeileWachsen) {
    TDatenWindow* w = Oeffnen();
    SeiteBearbeiten(*w);
    const int n = Textblock(*w);
    ASSERT_GT(n, 0);
    const TRect r = w->Bloecke[size_t(n)].Rechteck();
    testsupport::DoubleClick(*w, Client(*w, r.left + 20, (r.top + r.bottom) / 2));
    ASSERT_NE(w->OffenerEditor(), nullptr);
    const int hoehe = w->Bloecke[size_t(n)].Hoehe;
    const int naechster = w->Bloecke[size_t(n + 1)].Oben;
    testsupport::TypeText(*w, "eine Zeile");
    EXPECT_EQ(w->Bloecke[size_t(n)].Hoehe, hoehe) << "typing within a line lays nothing out";
    testsupport::PressKey(*w, VK_RETURN);
    EXPECT_EQ(w->Bloecke[size_t(n)].Hoehe, hoehe + 14);
    EXPECT_EQ(w->Bloecke[size_t(n + 1)].Oben, naechster + 14) << "the blocks below move down";
    if (const char* ordner = std::getenv("KORVALIN_BILDER")) {
        testsupport::TypeText(*w, "und die zweite");
        Pump();
        testsupport::SaveWindowPicture(*app->Frame(),
                                       (std::string(ordner) + "/text_im_blatt.png").c_str());
    }
}

TEST_F(Seitenbearbeitung, GrossbuchstabenMitShiftBeendenDasBearbeitenNicht) {
    TDatenWindow* w = Oeffnen();
    SeiteBearbeiten(*w);
    const int n = Textblock(*w);
    ASSERT_GT(n, 0);
    const TRect r = w->Bloecke[size_t(n)].Rechteck();
    testsupport::DoubleClick(*w, Client(*w, r.left + 20, (r.top + r.bottom) / 2));
    ASSERT_NE(w->OffenerEditor(), nullptr);
    // Shift, then the letter, as a keyboard sends a capital; Ctrl alike.
    for (uint32_t taste : {uint32_t(VK_SHIFT), uint32_t(VK_CONTROL)}) {
        testsupport::PressKey(*w, taste);
        ASSERT_NE(w->OffenerEditor(), nullptr) << "key " << taste;
    }
    testsupport::PressKey(*w, VK_SHIFT);
    for (const char* teil : {"W", "ä", "rmeschutz ", "Au", "ß", "enwand"}) {
        testsupport::TypeText(*w, teil);
        ASSERT_NE(w->OffenerEditor(), nullptr) << teil;
    }
    ASSERT_NE(w->OffenerEditor(), nullptr);
    EXPECT_EQ(w->OffenerEditor()->GetText(), "Wärmeschutz Außenwand");
}

// A double-click of the mouse comes as press, release, double-click, release:
// its first click must not keep the editor from opening, wherever in the block
// it falls and whether the sheet is maximised or not.
TEST_F(Seitenbearbeitung, EchterDoppelklickOeffnetDenEditorUndDerTextBleibt) {
    TDatenWindow* w = Oeffnen();
    SeiteBearbeiten(*w);
    const int n = Textblock(*w);
    ASSERT_GT(n, 0);
    for (const bool maximiert : {true, false}) {
        w->ShowWindow(maximiert ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        Pump();
        const TRect r = w->Bloecke[size_t(n)].Rechteck();
        for (TPoint p : {TPoint{r.left + 20, (r.top + r.bottom) / 2},
                         TPoint{(r.left + r.right) / 2, r.bottom - 2}}) {
            SCOPED_TRACE(testing::Message()
                         << (maximiert ? "maximised " : "normal ") << p.x << "," << p.y);
            testsupport::DoubleClick(*w, Client(*w, p.x, p.y));
            Pump();
            ASSERT_NE(w->OffenerEditor(), nullptr);
            w->OffenerEditor()->SetText("");
            testsupport::TypeText(*w, "Wärmeschutz Außenwand");
            EXPECT_EQ(w->OffenerEditor()->GetText(), "Wärmeschutz Außenwand");
            // A click below the block leaves the edit and keeps the text.
            const TRect neu = w->Bloecke[size_t(n)].Rechteck();
            testsupport::LeftClick(*w, Client(*w, neu.left + 20, neu.bottom + 200));
            Pump();
            EXPECT_EQ(w->OffenerEditor(), nullptr);
            EXPECT_FALSE(w->HasCapture());
            ASSERT_TRUE(w->Bloecke[size_t(n)].HatText());
            EXPECT_EQ(*w->Bloecke[size_t(n)].Text, "Wärmeschutz Außenwand");
        }
    }
    const std::string seite = Seite(*w, 0);
    EXPECT_NE(seite.find("Wärmeschutz Außenwand"), std::string::npos) << seite;
}

TEST_F(Seitenbearbeitung, KlickInDenBlockGibtDieMausWiederFrei) {
    TDatenWindow* w = Oeffnen();
    SeiteBearbeiten(*w);
    const int n = Textblock(*w);
    ASSERT_GT(n, 0);
    const TRect r = w->Bloecke[size_t(n)].Rechteck();
    // A click inside the block, on no handle, and one on its bottom handle.
    for (TPoint p : {TPoint{r.left + 30, (r.top + r.bottom) / 2},
                     TPoint{(r.left + r.right) / 2, r.bottom - 2}}) {
        testsupport::LeftClick(*w, Client(*w, p.x, p.y));
        Pump();
        EXPECT_FALSE(w->HasCapture()) << p.x << "," << p.y;
    }
}

TEST_F(Seitenbearbeitung, TippenBehaeltDieAmGriffGezogeneHoehe) {
    TDatenWindow* w = Oeffnen();
    const int n = GestreckterTextblock(*w);
    ASSERT_GT(n, 0);
    const int gezogen = w->Bloecke[size_t(n)].Hoehe;
    ASSERT_GT(gezogen, 3 * 14);
    const TRect r = w->Bloecke[size_t(n)].Rechteck();
    const int mitte = (r.left + r.right) / 2;
    testsupport::DoubleClick(*w, Client(*w, mitte, r.top + 20));
    ASSERT_NE(w->OffenerEditor(), nullptr);
    EXPECT_EQ(w->Bloecke[size_t(n)].Hoehe, gezogen);
    testsupport::TypeText(*w, "Text");
    EXPECT_EQ(w->Bloecke[size_t(n)].Hoehe, gezogen);
    testsupport::PressKey(*w, VK_RETURN);
    testsupport::TypeText(*w, "zweite Zeile");
    EXPECT_EQ(w->Bloecke[size_t(n)].Hoehe, gezogen) << "two lines still fit the block";
}

TEST_F(Seitenbearbeitung, DreissigEinheitenAmGriffVerkleinernDieGespeicherteHoehe) {
    TDatenWindow* w = Oeffnen();
    // Tall enough to shrink first.
    const int n = GestreckterTextblock(*w);
    ASSERT_GT(n, 0);
    TRect r = w->Bloecke[size_t(n)].Rechteck();
    const int mitte = (r.left + r.right) / 2;
    const int vorher = w->Bloecke[size_t(n)].InnenHoehe;
    const int naechster = w->Bloecke[size_t(n + 1)].Oben;
    testsupport::Drag(*w, Client(*w, mitte, r.bottom - 2), Client(*w, mitte, r.bottom - 32));
    Pump();
    EXPECT_EQ(w->Bloecke[size_t(n)].InnenHoehe, vorher - 30);
    EXPECT_EQ(w->FixDaten->Massen.Editfelder[0].Zahl2, vorher - 30) << "the stored height";
    EXPECT_EQ(w->Bloecke[size_t(n + 1)].Oben, naechster - 30) << "the sheet is paginated anew";
    // The side handle shows the horizontal cursor but changes nothing.
    r = w->Bloecke[size_t(n)].Rechteck();
    testsupport::Drag(*w, Client(*w, r.left + 2, (r.top + r.bottom) / 2),
                      Client(*w, r.left + 40, (r.top + r.bottom) / 2 + 20));
    EXPECT_EQ(w->Bloecke[size_t(n)].Rechteck(), r);
    if (const char* ordner = std::getenv("KORVALIN_BILDER")) {
        // The block held by its bottom handle, the band 20 units lower.
        w->EvLButtonDown(MK_LBUTTON, Client(*w, mitte, r.bottom - 2));
        w->EvMouseMove(MK_LBUTTON, Client(*w, mitte, r.bottom + 18));
        Pump();
        testsupport::SaveWindowPicture(*app->Frame(),
                                       (std::string(ordner) + "/seite_bearbeiten.png").c_str());
        w->EvLButtonUp(0, Client(*w, mitte, r.bottom + 18));
    }
}

TEST_F(Seitenbearbeitung, RandeckeVerschiebtLinkenUndOberenRand_abseitsDesPapiersBleibtAlles) {
    TDatenWindow* w = Oeffnen();
    SeiteBearbeiten(*w);
    const TRect k = w->Koerper;
    testsupport::Drag(*w, Client(*w, k.left + 2, k.top + 2), Client(*w, k.left + 22, k.top + 12));
    Pump();
    TBtSeitenGroessen s;
    s.Laden(false, true);
    EXPECT_EQ(s.Links, k.left + 20);
    EXPECT_EQ(s.Oben, k.top + 10);
    EXPECT_EQ(s.Rechts, w->SeitenBreite - k.right);
    EXPECT_EQ(w->Koerper.left, k.left + 20);
    // The left edge dragged off the paper keeps the margins as they are.
    const TRect k2 = w->Koerper;
    const int mitte = (k2.top + k2.bottom) / 2;
    testsupport::Drag(*w, Client(*w, k2.left, mitte), {-20, mitte + w->VOffset});
    Pump();
    TBtSeitenGroessen danach;
    danach.Laden(false, true);
    EXPECT_EQ(danach.Links, s.Links);
    EXPECT_EQ(danach.Oben, s.Oben);
    EXPECT_EQ(w->Koerper, k2);
}

// A margin line dragged past the most the page settings take stops there: the
// stored margins keep the limit, and reading them back finds nothing to mend.
TEST_F(Seitenbearbeitung, RandlinieUeberDieGrenzeGezogenBleibtAnDerGrenze) {
    TDatenWindow* w = Oeffnen();
    SeiteBearbeiten(*w);
    const TRect k = w->Koerper;
    const int mitteY = (k.top + k.bottom) / 2, mitteX = (k.left + k.right) / 2;
    // The left line far to the right, then the top line far down.
    testsupport::Drag(*w, Client(*w, k.left, mitteY), Client(*w, k.left + 300, mitteY));
    Pump();
    testsupport::Drag(*w, Client(*w, mitteX, k.top), Client(*w, mitteX, k.top + 400));
    Pump();
    TBtSeitenGroessen s;
    TIniEinstellungenGroessen::LadenMitMeldung({&s}, false, true);
    EXPECT_TRUE(services.Messages().Calls().empty())
        << services.Messages().Calls().front().caption << ": "
        << services.Messages().Calls().front().text;
    EXPECT_EQ(s.Links + s.Rechts, MaxRandLinksRechts);
    EXPECT_EQ(s.Rechts, w->SeitenBreite - k.right);
    EXPECT_EQ(s.Oben + s.Unten, MaxRandObenUnten);
    EXPECT_EQ(s.Unten, w->SeitenHoehe - k.bottom);
    EXPECT_EQ(w->Koerper.left, s.Links);
    EXPECT_EQ(w->Koerper.top, s.Oben);
}

TEST_F(Seitenbearbeitung, SpaltengrenzeGezogenAendertDieGespeicherteBreite) {
    TDatenWindow* w = Oeffnen();
    SeiteBearbeiten(*w);
    int tabelle = -1;
    for (const TBlock& b : w->Bloecke)
        if (b.Art == 2 && b.Seite == 1) tabelle = b.Nummer;
    ASSERT_GT(tabelle, 0) << "the quantities table";
    auto breite = [&](int spalte) {
        return w->FixDaten->Massen.Spaltensaetze[1].Breite[size_t(spalte - 1)];
    };
    const double b2 = breite(2);
    const TRect marke = w->Spaltengriffe[1][2];
    ASSERT_FALSE(marke.IsEmpty());
    const int y = (marke.top + marke.bottom) / 2;
    // The border between columns 2 and 3, 40 units to the right: column 2 widens.
    testsupport::Drag(*w, Client(*w, marke.left + 3, y), Client(*w, marke.left + 43, y));
    Pump();
    const double w100 = w->Koerper.Width() * TDatenWindow::Breitenfaktor;
    // The edges are whole units, the widths not: within two units.
    const double einheit = 1.0 / 5 * 100 / w100;
    EXPECT_NEAR(breite(2), b2 + 40.0 / 5 * 100 / w100, 2 * einheit);
    EXPECT_TRUE(w->BlattDatenGeaendert);
    EXPECT_NEAR(w->Spaltengriffe[1][2].left, marke.left + 40, 1) << "laid out with the new width";
    // Dragged left of the border before it: the least width, 5 / u.
    const TRect m1 = w->Spaltengriffe[1][1];
    const TRect m2 = w->Spaltengriffe[1][2];
    testsupport::Drag(*w, Client(*w, m2.left + 3, y), Client(*w, m1.left - 20, y));
    Pump();
    EXPECT_NEAR(breite(2), 1.0 * 100 / w100, 1e-6);
}

TEST_F(Seitenbearbeitung, SuchenUndErsetzenImEditorUndDieTextgrenze) {
    TDatenWindow* w = Oeffnen();
    SeiteBearbeiten(*w);
    const int n = Textblock(*w);
    ASSERT_GT(n, 0);
    const TRect r = w->Bloecke[size_t(n)].Rechteck();
    testsupport::DoubleClick(*w, Client(*w, r.left + 20, (r.top + r.bottom) / 2));
    TBauteilEdit* e = w->OffenerEditor();
    ASSERT_NE(e, nullptr);
    testsupport::TypeText(*w, "Wand und Wand");
    // The menu's replace, then find.
    services.Input().Answer("Wand");
    services.Input().Answer("Mauer");
    befehl(CM_EDITREPLACE);
    EXPECT_EQ(e->GetText(), "Mauer und Mauer");
    ASSERT_EQ(services.Input().Calls().size(), 2u);
    EXPECT_EQ(services.Input().Calls()[0].initial, "Find");
    EXPECT_EQ(services.Input().Calls()[1].initial, "Replace");
    services.Input().Answer("und");
    befehl(CM_EDITFIND);
    int von = 0, bis = 0;
    e->GetSelection(von, bis);
    EXPECT_EQ(von, 6);
    EXPECT_EQ(bis, 9);
    // What a side file can keep of one text, and no more.
    e->SetText(std::string(70000, 'x'));
    EXPECT_EQ(e->GetText().size(), 65535u);
}

// A margin drag whose settings cannot be written says so and keeps the old margins.
TEST_F(Seitenbearbeitung, RandNichtGespeichertWirdGemeldet) {
    TDatenWindow* w = Oeffnen();
    SeiteBearbeiten(*w);
    const TRect k = w->Koerper;
    services.Messages().Answer(IDOK);
    filefaults::FailNext(filefaults::Step::Rename);
    testsupport::Drag(*w, Client(*w, k.left + 2, k.top + 2), Client(*w, k.left + 22, k.top + 12));
    Pump();
    filefaults::Clear();
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].text.rfind(
                  "Die Einstellungen \"Seitenlayout\" konnten nicht gespeichert werden.", 0),
              0u);
    TBtSeitenGroessen s;
    s.Laden(false, true);
    EXPECT_EQ(s.Links, k.left);
    EXPECT_EQ(w->Koerper, k);
}

// "Einstellungen" of the sheet's menu opens the layout settings of its project.
TEST_F(Seitenbearbeitung, EinstellungenDesKontextmenuesGeltenDemProjekt) {
    TDatenWindow* w = Oeffnen();
    services.Dialogs().Expect([](TDialog& d) {
        EXPECT_EQ(d.GetCaption(), "Einstellungen");
        d.CmOk();
    });
    services.PopupMenus().Answer(CM_LAYOUT_EINSTELLUNGEN);
    testsupport::RightClick(*w, {300, 300});
    Pump();
    EXPECT_EQ(services.Dialogs().Captions().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(CurrentDirectories().config / "global.ini"))
        << "the project's own settings, not the program's";
}

// The graphics switches of the menu, kept in the project's settings: the
// component graphic brings its Glaser and temperature graphics back on; the
// Glaser graphic off also hides its formulas, on again it leaves them off.
TEST_F(Seitenbearbeitung, GrafikschalterUndIhreFolgen) {
    TDatenWindow* w = Oeffnen();
    auto gespeichert = [] {
        TBtSeitenGroessen s;
        s.Laden(false, true);
        return std::array<int, 4>{s.Schichtgrafik, s.Glasergrafik, s.Temperaturgrafik,
                                  s.Glaserformeln};
    };
    struct Fall {
        int befehl;
        std::array<int, 4> danach;
    };
    const Fall faelle[] = {
        {6522, {1, 1, 0, 1}}, {6521, {1, 0, 0, 0}}, {6521, {1, 1, 0, 0}},
        {6520, {0, 0, 0, 0}}, {6520, {1, 1, 1, 0}},
    };
    for (const Fall& f : faelle) {
        w->SendMessage(WM_COMMAND, f.befehl, 0);
        Pump();
        EXPECT_EQ(gespeichert(), f.danach) << "after " << f.befehl;
    }
}

// A sheet closed in page-edit mode gives the mode free for the others.
TEST_F(Seitenbearbeitung, SchliessenImBearbeitungsmodusGibtIhnFrei) {
    TDatenWindow* w = Oeffnen();
    SeiteBearbeiten(*w);
    w->CloseWindow();
    Pump();
    auto* zweites = new TFassadenDatenWindow(*app->Client(), " Fassaden ", 6);
    ASSERT_TRUE(zweites->Create());
    zweites->SendMessage(WM_COMMAND, CM_SEITE_BEARBEITEN, 0);
    EXPECT_TRUE(zweites->SeitenEditModus);
    EXPECT_TRUE(services.Messages().Calls().empty());
}

// The volume sheet's record keeps its two texts in the side file as well.
TEST_F(Seitenbearbeitung, TexteDesVolumenblattsWerdenGespeichert) {
    TDatenWindow* w = Oeffnen();
    w->Block = TBlock();
    w->Block.Abschnitt = 10;
    w->Block.Zaehler = 2;
    w->Block.InnenHoehe = 42;
    w->Block.SetText("Raumhöhe 2,75 m");
    w->BlocktexteSchreiben();
    EXPECT_EQ(w->FixDaten->Volumen.Editfelder[1].Text, "Raumhöhe 2,75 m");
    WiederOeffnen();
    w = Oeffnen();
    EXPECT_EQ(w->FixDaten->Volumen.Editfelder[1].Text, "Raumhöhe 2,75 m");
    EXPECT_EQ(w->FixDaten->Volumen.Editfelder[1].Zahl2, 42);
    w->Block = TBlock();
    w->Block.Abschnitt = 10;
    w->Block.Zaehler = 2;
    w->BlocktexteLesen();
    ASSERT_TRUE(w->Block.HatText());
    EXPECT_EQ(*w->Block.Text, "Raumhöhe 2,75 m");
}

// The volume sheet has its own text block under its table: typed in place,
// kept in its record beside the project, back with the project.
TEST_F(Seitenbearbeitung, TextblockDesVolumenblatts) {
    const auto oeffnen = [this] {
        befehl(CM_VOLUMEN_FLAECHENDATEN);
        auto* w = dynamic_cast<TDatenWindow*>(Korpus().Ansichten.FlaechenDaten);
        EXPECT_NE(w, nullptr);
        if (w) w->ShowWindow(SW_SHOWMAXIMIZED);
        Pump();
        return w;
    };
    const auto volumenblock = [](const TDatenWindow& w) -> const TBlock* {
        for (const TBlock& b : w.Bloecke)
            if (b.Abschnitt == 10 && b.Benutzerblock == 1) return &b;
        return nullptr;
    };
    TDatenWindow* w = oeffnen();
    ASSERT_NE(w, nullptr);
    const TBlock* b = volumenblock(*w);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Zaehler, 1);
    w->BildschirmSeiteSetzen(b->Seite - 1);
    SeiteBearbeiten(*w);
    b = volumenblock(*w);
    const TRect r = b->Rechteck();
    testsupport::DoubleClick(*w, Client(*w, r.left + 20, (r.top + r.bottom) / 2));
    ASSERT_NE(w->OffenerEditor(), nullptr);
    testsupport::TypeText(*w, "Raumhoehe 2,75 m");
    SeiteBearbeiten(*w); // leaving page-edit mode commits the text
    EXPECT_EQ(w->FixDaten->Volumen.Editfelder[0].Text, "Raumhoehe 2,75 m");
    WiederOeffnen();
    w = oeffnen();
    ASSERT_NE(w, nullptr);
    b = volumenblock(*w);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->HatText());
    EXPECT_EQ(*b->Text, "Raumhoehe 2,75 m");
}

// A component sheet: its context menu offers what its page shows, opens the
// component editor for the first component block only, and turns the
// drawing of a user's component, saving that catalogue or saying why not.
struct Bauteilblattmenue : Seitenbearbeitung {
    std::shared_ptr<projekttest::EditorProtokoll> editoren =
        std::make_shared<projekttest::EditorProtokoll>();
    TDatenWindow* Blatt() {
        Korpus().Editoren = editoren;
        TProjekt& p = *Korpus().AktuellesProjekt->AktuellesProjekt;
        auto* w = new TBauteilDatenWindow(*app->Client(), " Bauteil-Daten ", &*p.RBauteile.begin(),
                                          nullptr);
        EXPECT_TRUE(w->Create());
        app->Client()->Ansichten.BauteilDaten.push_back(w);
        w->ShowWindow(SW_SHOWMAXIMIZED);
        Pump();
        return w;
    }
    static bool Angeboten(const testsupport::ScriptedPopupMenuService::Shown& menue, int id) {
        for (const auto& [item, an] : menue.items)
            if (item == id) return an;
        return false;
    }
};

TEST_F(Bauteilblattmenue, KontextmenueOeffnetDenEditorDesErstenBauteils) {
    TDatenWindow* w = Blatt();
    services.PopupMenus().Answer(1121);
    testsupport::RightClick(*w, {300, 300});
    Pump();
    ASSERT_EQ(services.PopupMenus().Calls().size(), 1u);
    const auto& menue = services.PopupMenus().Calls()[0];
    EXPECT_TRUE(Angeboten(menue, CM_SEITE_BEARBEITEN));
    EXPECT_TRUE(Angeboten(menue, CM_LAYOUT_EINSTELLUNGEN));
    EXPECT_TRUE(Angeboten(menue, 6520)) << "the component graphic of a component sheet";
    EXPECT_FALSE(Angeboten(menue, 910)) << "only the component overview sorts";
    ASSERT_EQ(editoren->aufrufe.size(), 1u);
    EXPECT_EQ(editoren->aufrufe[0].typ, w->Bauteil->Name);
}

// On each page of a component of two area ranges "Bauteil bearbeiten" opens
// the editor on the area range the page shows, also on the pages after the
// one where the range begins.
TEST_F(Bauteilblattmenue, BauteilBearbeitenZeigtDenBereichDerSeite) {
    TProjekt& p = *Korpus().AktuellesProjekt->AktuellesProjekt;
    TRBauteil& t = *p.RBauteile.begin();
    ASSERT_EQ(t.Flaechenanteile.GetItemsInContainer(), 1u);
    TEinfachBauteil zweiter(t.Flaechenanteile[0]);
    zweiter.Nummer = 1;
    t.Flaechenanteile.Add(zweiter);
    TDatenWindow* w = Blatt();
    int seite[2] = {0, 0};
    for (const TBlock& b : w->Bloecke)
        if (b.Nummer > 0 && b.Abschnitt == 4 && b.Variantennummer >= 0 && b.Variantennummer < 2 &&
            !seite[b.Variantennummer])
            seite[b.Variantennummer] = b.Seite;
    ASSERT_EQ(seite[0], 1);
    ASSERT_GT(seite[1], seite[0] + 1) << "the first range takes more than one page";
    ASSERT_GT(w->Seitenzahl, seite[1]) << "the second range takes more than one page";
    for (int s = w->Seitenzahl; s >= 1; --s) {
        const int bereich = s >= seite[1] ? 1 : 0;
        SCOPED_TRACE(s);
        w->BildschirmSeiteSetzen(s - 1);
        const size_t vorher = editoren->aufrufe.size();
        auto gewaehlt = testsupport::ClickInNextPopupMenu("Bauteil bearbeiten");
        testsupport::RightClick(*w, {300, 300});
        Pump();
        ASSERT_TRUE(*gewaehlt);
        ASSERT_EQ(editoren->aufrufe.size(), vorher + 1);
        EXPECT_EQ(editoren->aufrufe.back().typ, t.Name);
        EXPECT_EQ(editoren->aufrufe.back().bereich, bereich);
    }
}

// A project's component turns with the project: the setting is kept in its
// record and the project is marked changed; no catalogue is written (the
// catalogues here were never read: writing one would fail and say so). The
// drawing comes back turned with the saved project.
TEST_F(Bauteilblattmenue, DrehenGehoertZumProjektbauteil) {
    Korpus().Kataloge = std::make_shared<ModellKataloge>(dirs.Root().Path());
    TDatenWindow* w = Blatt();
    w->Bauteil->Schluessel.Katalog = 2;
    ASSERT_FALSE(Korpus().ProjektGeaendert);
    services.PopupMenus().Answer(6503);
    testsupport::RightClick(*w, {300, 300});
    Pump();
    EXPECT_TRUE(services.Messages().Calls().empty());
    EXPECT_TRUE(Korpus().ProjektGeaendert);
    EXPECT_TRUE(Datenblaetter().BauteilGrafikGeaendert);
    EXPECT_EQ(w->Bauteil->Merker5, 2) << "turned by 90°";
    const auto gedreht = [](const TDatenWindow& f) {
        int n = 0;
        for (const TBlock& b : f.Bloecke)
            if (b.Abschnitt == 4) {
                EXPECT_EQ(b.Anzeige[0], 1) << "block " << b.Nummer;
                EXPECT_EQ(b.Anzeige[1], 0) << "block " << b.Nummer;
                n += b.Art == 0 && b.Hoehe == 360; // the turned drawing's block
            }
        return n;
    };
    EXPECT_EQ(gedreht(*w), 1);

    ASSERT_EQ(Korpus().AktuellesProjekt->Speichern(), 1);
    ProjektGeaendertSetzen(false);
    WiederOeffnen();
    w = Blatt();
    EXPECT_EQ(w->Bauteil->Merker5, 2);
    EXPECT_EQ(gedreht(*w), 1);
    // Turned again: back as it was.
    w->Bauteil->Schluessel.Katalog = 2;
    w->SendMessage(WM_COMMAND, 6503, 0);
    EXPECT_EQ(w->Bauteil->Merker5, 0);
    for (const TBlock& b : w->Bloecke) EXPECT_EQ(b.Anzeige[0], 0);
    EXPECT_TRUE(services.Messages().Calls().empty());
    // A component of the maker's catalogue is not turned.
    w->Bauteil->Schluessel.Katalog = 1;
    services.PopupMenus().Answer(0);
    testsupport::RightClick(*w, {300, 300});
    EXPECT_FALSE(Angeboten(services.PopupMenus().Calls().back(), 6503));
}

// A component of the user's catalogue turns in its catalogue: the catalogue
// is written (here it cannot be, and that is told once), the project is not
// touched.
TEST_F(Bauteilblattmenue, DrehenImKatalogblattSpeichertDenKatalog) {
    Korpus().Kataloge = std::make_shared<ModellKataloge>(dirs.Root().Path());
    TProjekt& p = *Korpus().AktuellesProjekt->AktuellesProjekt;
    TRBauteil katalog = *p.RBauteile.begin();
    katalog.Nummer = TRBauteil::KeineNummer;
    katalog.Schluessel.Katalog = 2;
    auto* w = new TBtAusDateiWindow(*app->Client(), " Bauteil - Datei ", 9, 0, {&katalog});
    ASSERT_TRUE(w->Create());
    w->ShowWindow(SW_SHOWMAXIMIZED);
    Pump();
    services.Messages().Answer(IDOK);
    services.PopupMenus().Answer(6504);
    testsupport::RightClick(*w, {300, 300});
    Pump();
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].caption, "Info");
    EXPECT_NE(services.Messages().Calls()[0].text.find("Bauteilkatalog"), std::string::npos);
    EXPECT_EQ(katalog.Merker5, 1) << "layers reversed";
    EXPECT_FALSE(Korpus().ProjektGeaendert);
    w->Destroy();
    delete w;
    Pump();
}

// The moisture proof of two components: each component's blocks keep its
// own drawing through every new layout, and the commands of a page act on
// the component that page shows.
struct Feuchteblatt : Bauteilblattmenue {
    TRBauteil* nord = nullptr;   // with condensate: its Glaser diagram has a page
    TRBauteil* zweite = nullptr; // a layered component after it
    void SetUp() override {
        Bauteilblattmenue::SetUp();
        Korpus().Editoren = editoren;
        TProjekt& p = *Korpus().AktuellesProjekt->AktuellesProjekt;
        for (TRBauteil& t : p.RBauteile) {
            if (t.Name == "Außenwand Nord")
                nord = &t;
            else if (!zweite && !t.Flaechenanteile.IsEmpty() &&
                     t.Flaechenanteile[0].AnzahlSchichten() >= 2)
                zweite = &t;
        }
        ASSERT_NE(nord, nullptr);
        ASSERT_NE(zweite, nullptr);
        nord->Schluessel.Katalog = zweite->Schluessel.Katalog = 2;
        // Without text blocks a component's sheet ends with a block of its own.
        TBtSeitenGroessen s;
        s.Laden(false, true);
        s.Eingabefelder = 0;
        ASSERT_TRUE(s.Speichern(false, true));
    }
    TDatenWindow* Nachweis() {
        auto* w = new TFeuchteschutzWindow(*app->Client(), " Klimabedingter Feuchteschutz ", 4, 0,
                                           {nord, zweite}, {});
        EXPECT_TRUE(w->Create());
        w->ShowWindow(SW_SHOWMAXIMIZED);
        Pump();
        return w;
    }
    // The blocks of a component's sheet: from its reference table (the only
    // table of kind 1 of a component sheet) to the next component's.
    static std::vector<const TBlock*> BlaetterVon(const TDatenWindow& w, const TRBauteil* t) {
        std::vector<const TBlock*> aus;
        bool drin = false;
        for (const TBlock& b : w.Bloecke) {
            if (b.Abschnitt != 4) {
                drin = false;
                continue;
            }
            if (b.Art == 1) drin = b.Bauteil == t;
            if (drin) aus.push_back(&b);
        }
        return aus;
    }
    static const TBlock* Grafikblock(const TDatenWindow& w, const TRBauteil* t) {
        for (const TBlock* b : BlaetterVon(w, t))
            if (b->Art == 0 && (b->Hoehe == 320 || b->Hoehe == 360)) return b;
        return nullptr;
    }
    // Every block of the component's sheet shows it, with these switches.
    static void Zeigt(const TDatenWindow& w, const TRBauteil* t, int gedreht, int umgekehrt) {
        const auto bloecke = BlaetterVon(w, t);
        ASSERT_GT(bloecke.size(), 2u);
        for (const TBlock* b : bloecke) {
            EXPECT_EQ(b->Bauteil, t) << t->Name << ", block " << b->Nummer;
            EXPECT_EQ(b->Anzeige[0], gedreht) << t->Name << ", block " << b->Nummer;
            EXPECT_EQ(b->Anzeige[1], umgekehrt) << t->Name << ", block " << b->Nummer;
        }
    }
    // The heights of the words "innen" and "außen" drawn in a block.
    static std::pair<int, int> Seiten(TDatenWindow& w, const TBlock& b) {
        w.BildschirmSeiteSetzen(b.Seite - 1);
        TRecordingDC dc(TMetricMode::Real);
        TRect r = w.GetClientRect();
        w.Paint(dc, true, r);
        int innen = -1, aussen = -1;
        for (const TDrawCall& c : dc.Calls()) {
            const TPoint p = c.logical.empty() ? TPoint() : c.logical[0];
            if (p.y < b.Oben || p.y > b.Unten) continue;
            if (c.text == "innen" && innen < 0) innen = p.y;
            if (c.text == "außen" && aussen < 0) aussen = p.y;
        }
        return {innen, aussen};
    }
};

TEST_F(Feuchteblatt, UmkehrenGiltNurDemBauteilDerSeiteAuchNachDerBearbeitung) {
    TDatenWindow* w = Nachweis();
    Zeigt(*w, nord, 0, 0);
    Zeigt(*w, zweite, 0, 0);
    const TBlock* grafik = Grafikblock(*w, nord);
    ASSERT_NE(grafik, nullptr);
    w->BildschirmSeiteSetzen(grafik->Seite - 1);
    services.PopupMenus().Answer(6504);
    testsupport::RightClick(*w, {300, 300});
    Pump();
    EXPECT_EQ(nord->Merker5, 1);
    EXPECT_EQ(zweite->Merker5, 0);
    EXPECT_TRUE(services.Messages().Calls().empty()) << "no catalogue written";
    // An edit of the project lays every open sheet out anew.
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde ? "after an edit of the project" : "right after the command");
        Zeigt(*w, nord, 0, 1);
        Zeigt(*w, zweite, 0, 0);
        // The drawing follows its table: outside on top when reversed.
        const auto [innen, aussen] = Seiten(*w, *Grafikblock(*w, nord));
        ASSERT_GE(innen, 0);
        ASSERT_GE(aussen, 0);
        EXPECT_LT(aussen, innen);
        const auto [innen2, aussen2] = Seiten(*w, *Grafikblock(*w, zweite));
        EXPECT_LT(innen2, aussen2);
        ProjektNeuBerechnen(2, 0);
        Pump();
    }
}

TEST_F(Feuchteblatt, BauteilBearbeitenAufDerGlaserseiteOeffnetIhrBauteil) {
    TDatenWindow* w = Nachweis();
    // The last page read, then an edit of the project lays the sheet out anew.
    Seite(*w, w->Seitenzahl - 1);
    ProjektNeuBerechnen(2, 0);
    Pump();
    // The page of the north wall's Glaser diagram (a block of fixed height
    // on a page of its own).
    int seite = -1;
    for (const TBlock* b : BlaetterVon(*w, nord))
        if (b->Art == 0 && b->Hoehe >= 650) seite = b->Seite;
    ASSERT_GT(seite, 0);
    w->BildschirmSeiteSetzen(seite - 1);
    services.PopupMenus().Answer(1121);
    testsupport::RightClick(*w, {300, 300});
    Pump();
    ASSERT_EQ(editoren->aufrufe.size(), 1u);
    EXPECT_EQ(editoren->aufrufe[0].typ, nord->Name);
}

// Text typed on a component's sheet is kept under the component's key in
// the component side file and comes back with the project.
TEST_F(Bauteilblattmenue, TextAufDemBauteilblattBleibtBeimBauteil) {
    TDatenWindow* w = Blatt();
    SeiteBearbeiten(*w);
    const int n = Textblock(*w);
    ASSERT_GT(n, 0);
    EXPECT_EQ(w->Bloecke[size_t(n)].Zaehler, 1) << "the sheet's first text block";
    const TRect r = w->Bloecke[size_t(n)].Rechteck();
    testsupport::DoubleClick(*w, Client(*w, r.left + 20, (r.top + r.bottom) / 2));
    ASSERT_NE(w->OffenerEditor(), nullptr);
    testsupport::TypeText(*w, "Sockel gedaemmt");
    const std::string name = w->Bauteil->Name;
    WiederOeffnen();
    TProjekt& p = *Korpus().AktuellesProjekt->AktuellesProjekt;
    ASSERT_EQ(p.RBauteile.begin()->Name, name);
    w = Blatt();
    const int m = Textblock(*w);
    ASSERT_GT(m, 0);
    ASSERT_TRUE(w->Bloecke[size_t(m)].HatText());
    EXPECT_EQ(*w->Bloecke[size_t(m)].Text, "Sockel gedaemmt");
}

// A double-click on a row of the facade table opens the editor of that
// row's placed component; a row of no component opens nothing.
TEST_F(Bauteilblattmenue, DoppelklickAufEineZeileOeffnetIhrBauteil) {
    Korpus().Editoren = editoren;
    TProjekt& p = *Korpus().AktuellesProjekt->AktuellesProjekt;
    ASSERT_GT(p.PBauteile.GetItemsInContainer(), 0u);
    TPBauteil& platziert = *p.PBauteile.begin();
    auto* w = new TFassadenDatenWindow(*app->Client(), " Fassaden ", 6);
    ASSERT_TRUE(w->Create());
    w->ShowWindow(SW_SHOWMAXIMIZED);
    Pump();
    // The first click of a double-click focuses and repaints the sheet: done
    // here, the repaint does not replace the rows standing in below.
    testsupport::LeftClick(*w, {5, 5});
    Pump();
    // FIXME: the facade table is still to come: its block and rows stand in.
    TBlock b;
    b.Nummer = int(w->Bloecke.size());
    b.Abschnitt = 6;
    b.Art = 2;
    b.Seite = 1;
    b.Links = 40;
    b.Rechts = 800;
    b.Oben = 200;
    b.Unten = 200 + 19 * 14;
    w->Bloecke.push_back(b);
    w->BlockAnzahl = int(w->Bloecke.size());
    w->Zeilentabelle.assign(14, {});
    for (int r = 0; r < 14; ++r) w->Zeilentabelle[size_t(r)].Oben = 200 + 19 * r;
    w->Zeilentabelle[10] = {200 + 190, int16_t(platziert.Nummer), 0};
    auto zeile = [&](int r) { return TPoint(300 + w->HOffset, 200 + 19 * r + 9 + w->VOffset); };
    testsupport::DoubleClick(*w, zeile(11));
    EXPECT_TRUE(editoren->aufrufe.empty()) << "a row of no component";
    testsupport::DoubleClick(*w, zeile(10));
    ASSERT_EQ(editoren->aufrufe.size(), 1u);
    EXPECT_EQ(editoren->aufrufe[0].typ, platziert.RBauteil->Name);
    EXPECT_EQ(editoren->aufrufe[0].platziert, platziert.Name);
}

} // namespace

namespace {

// Every page of a sheet as the window paints it.
std::string AlleSeiten(TDatenWindow& w) {
    std::string alles;
    for (int s = 0; s < w.Seitenzahl; ++s) alles += Seite(w, s);
    w.BildschirmSeiteSetzen(0);
    return alles;
}

bool Zeigt(const std::string& seiten, const std::string& name) {
    return seiten.find("\"" + name + "\"") != std::string::npos;
}

} // namespace

// The overview as the user sees and prints it: grouped by facade at first,
// restricted from its context menu to the types of one class (the grouping
// by facade, which ignores the restriction, greyed), all again in the
// grouping chosen before; by reference components and back.
TEST_F(Seitenbearbeitung, UebersichtAufEineBauteilklasseBeschraenkt) {
    ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Ausgabe", "Bauteil-&Übersicht"));
    Pump();
    auto* w = dynamic_cast<TDatenWindow*>(Korpus().Ansichten.BauteilView);
    ASSERT_NE(w, nullptr);
    w->ShowWindow(SW_SHOWMAXIMIZED);
    Pump();
    const auto waehlen = [&](const char* untermenue, const char* eintrag) {
        auto gewaehlt = testsupport::ClickInNextPopupSubmenu(untermenue, eintrag);
        testsupport::RightClick(*w, {300, 300});
        Pump();
        return *gewaehlt;
    };
    // The sheet printed through the program's menu, as text.
    int druck = 0;
    const auto gedruckt = [&] {
        const auto pdf = dirs.Root() / ("uebersicht" + std::to_string(++druck) + ".pdf");
        app->GetPrinter().GetSetup().OutputFile = pdf.string();
        services.PrintDialogs().ExpectPrint(testsupport::AcceptAsOffered);
        EXPECT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "&Drucken..."));
        Pump();
        return testsupport::RunCommand("pdftotext -layout '" + pdf.string() + "' -");
    };
    constexpr const char* beschraenken = "Bauteil-Übersicht beschränken auf";
    constexpr const char* sortieren = "Bauteil-Übersicht sortieren nach";
    const std::string alle = AlleSeiten(*w);
    for (const char* name : {" Dach", " Außenwand West", " Fenster West", " Fassade Nord"})
        EXPECT_TRUE(Zeigt(alle, name)) << name;
    const std::string druckAlle = gedruckt();
    EXPECT_NE(druckAlle.find("Fassade Nord"), std::string::npos) << druckAlle;

    ASSERT_TRUE(waehlen(beschraenken, "Dach/Decke"));
    const std::string daecher = AlleSeiten(*w);
    EXPECT_TRUE(Zeigt(daecher, " Dach"));
    for (const char* name : {" Außenwand West", " Fenster West", " Bodenplatte", " Fassade Nord"})
        EXPECT_FALSE(Zeigt(daecher, name)) << name;
    EXPECT_FALSE(waehlen(sortieren, "Hüllflächen"));
    const std::string druckDaecher = gedruckt();
    EXPECT_NE(druckDaecher.find("Dach"), std::string::npos) << druckDaecher;
    for (const char* name : {"Außenwand West", "Fenster West", "Fassade Nord"})
        EXPECT_EQ(druckDaecher.find(name), std::string::npos) << name;

    ASSERT_TRUE(waehlen(beschraenken, "Fenster"));
    const std::string fenster = AlleSeiten(*w);
    EXPECT_TRUE(Zeigt(fenster, " Fenster West"));
    EXPECT_FALSE(Zeigt(fenster, " Dach"));

    ASSERT_TRUE(waehlen(beschraenken, "Alle Bauteile und Fenster"));
    EXPECT_EQ(AlleSeiten(*w), alle);

    ASSERT_TRUE(waehlen(sortieren, "Referenzbauteilen"));
    const std::string typen = AlleSeiten(*w);
    for (const char* name : {" Dach", " Außenwand West", " Fenster West"})
        EXPECT_TRUE(Zeigt(typen, name)) << name;
    EXPECT_FALSE(Zeigt(typen, " Fassade Nord"));
    EXPECT_TRUE(waehlen(sortieren, "Hüllflächen"));
    EXPECT_EQ(AlleSeiten(*w), alle);
}
