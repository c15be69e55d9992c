// Moving through a sheet's pages: line steps that turn the page at its
// bottom and top, the end of the last page, the horizontal steps, the page
// dialogs and their refusals; the sheet windows' lists; the pagination of
// list sections.
#include "korvalin/tests/DatenfensterFixture.h"

#include "hilfsmittel/layout/FirmenLogo.h"
#include "hilfsmittel/layout/LogoGroessen.h"
#include "korvalin/datenblatt/DatenblattZustand.h"
#include "korvalin/datenblatt/Seitendialoge.h"
#include "korvalin/datenblatt/TFixDaten.h"
#include "korvalin/layout/TSpinEdit.h"
#include "korvalin/shell/KorpusBefehle.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "platform/gdi/ImageDC.h"
#include "platform/gdi/MeasuringDC.h"
#include "platform/services/MessageBox.h"
#include "platform/window/CommandEnabler.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/Scroller.h"
#include "stammwerk/modell/TRBauteil.h"
#include "testsupport/UserInput.h"

namespace {

using namespace datenfenster_test;

// Fixture for scrolling through a three-page quantities sheet in a window shorter than one page.
// One line step is 14 units, and a page of 1260 units holds 90 such lines, so the scroll position
// counts lines across the whole sheet.
struct Blaettern : Datenfenster {
    void SetUp() override {
        Datenfenster::SetUp();
        Materialien(130);
        w = Massenblatt();
        w->ShowWindow(SW_SHOWNORMAL);
        Pump();
        // Every test here relies on exactly three pages. With this assertion, a material count
        // that no longer yields three pages stops the test in setup.
        ASSERT_EQ(w->Seitenzahl, 3);
        h = w->GetClientRect().Height();
        // v is the number of whole 14-unit lines the client area shows. For example, h = 700 gives
        // v = 50. The two bounds make sure that scrolling inside a page actually happens.
        v = h / 14;
        ASSERT_GT(v, 10);
        ASSERT_LT(h, 1260) << "the window shows less than a page";
    }
    int P() const { return w->Seitenlayout().ScrollPosition; }
    // The visible page counter is 1-based, while BildschirmSeite is 0-based.
    int zaehler() const { return w->Seitenlayout().SichtbareSeite; }
    // With Ctrl, the key goes through the message queue so the modifier is seen, which needs a
    // pump. Without it, EvKeyDown is called directly and takes effect at once.
    void taste(uint32_t key, bool strg = false) {
        if (strg) {
            testsupport::PressKey(*w, key, MK_CONTROL);
            Pump();
        } else {
            w->EvKeyDown(key, 1, 0);
        }
    }
    TMassenDatenWindow* w = nullptr;
    int h = 0, v = 0;
};

TEST_F(Blaettern, ZeilenweiseBisZumSeitenendeDannOben_aufDerNaechstenSeite) {
    testsupport::PressKey(*w, VK_DOWN);
    Pump();
    ASSERT_EQ(P(), 1) << "a real key press steps one line";
    EXPECT_EQ(w->VOffset, -14);
    int schritte = 1;
    // The cap of 200 steps ends the loop if the page never turns.
    while (w->BildschirmSeite() == 0 && schritte < 200) {
        const int vorher = P();
        taste(VK_DOWN);
        ++schritte;
        if (w->BildschirmSeite() == 0) {
            EXPECT_EQ(P(), vorher + 1);
            EXPECT_EQ(w->VOffset, -P() * 14);
            EXPECT_LE(P() * 14 + h, 1260) << "never past the page's bottom";
        }
    }
    EXPECT_EQ(w->BildschirmSeite(), 1);
    EXPECT_EQ(P(), 90);
    EXPECT_EQ(w->VOffset, 0);
    EXPECT_EQ(zaehler(), 2);
}

TEST_F(Blaettern, ZeileHochVomSeitenanfangZeigtDasEndeDerVorigenSeite) {
    // Position 90 is the first line of the second page.
    w->EvVScroll(SB_THUMBPOSITION, 90, 0);
    ASSERT_EQ(w->BildschirmSeite(), 1);
    ASSERT_EQ(P(), 90);
    taste(VK_UP);
    EXPECT_EQ(w->BildschirmSeite(), 0);
    // From a page start, Up jumps to the last screenful of the previous page. For example, h = 700
    // gives P = 40 and VOffset = -560.
    EXPECT_EQ(P(), (1260 - h) / 14);
    EXPECT_EQ(w->VOffset, -((1260 - h) / 14) * 14);
    EXPECT_EQ(zaehler(), 1);
    // Tracking the thumb moves nothing; the position on release does.
    w->EvVScroll(SB_THUMBTRACK, 200, 0);
    EXPECT_EQ(w->BildschirmSeite(), 0);
    // Position 185 is 5 lines into the third page, since 180 = 2 × 90. That makes the offset -70.
    w->EvVScroll(SB_THUMBPOSITION, 185, 0);
    EXPECT_EQ(w->BildschirmSeite(), 2);
    EXPECT_EQ(P(), 185);
    EXPECT_EQ(w->VOffset, -5 * 14);
}

TEST_F(Blaettern, BildAbAmEndeSetztDieMarkeUndHochKehrtUmVPlusEinsZurueck) {
    // This places the window two lines above the bottom of the last page.
    w->EvVScroll(SB_THUMBPOSITION, 180 + (1260 - h) / 14 - 2, 0);
    ASSERT_EQ(w->BildschirmSeite(), 2);
    // Page Down at the end sets AmEnde and moves P to 270, the sheet's total of 3 × 90 lines,
    // while the shown page stays the third.
    taste(VK_NEXT);
    EXPECT_TRUE(w->AmEnde);
    EXPECT_EQ(P(), 270);
    EXPECT_EQ(w->BildschirmSeite(), 2);
    taste(VK_DOWN);
    EXPECT_EQ(P(), 270) << "nothing moves past the end";
    taste(VK_UP);
    EXPECT_FALSE(w->AmEnde);
    // Leaving the end steps back from 270 by v + 2 lines. For example, v = 50 gives 218.
    EXPECT_EQ(P(), 270 - v - 1 - 1);
}

TEST_F(Blaettern, DasMausradGehtDreiZeilenJeRaste) {
    // One notch down (delta -120) moves 3 lines, so VOffset is 3 × 14 = -42. Two notches up would
    // reach -3, and the position stops at 0.
    w->EvMouseWheel(0, -120, {});
    EXPECT_EQ(P(), 3);
    EXPECT_EQ(w->VOffset, -42);
    w->EvMouseWheel(0, 240, {});
    EXPECT_EQ(P(), 0);
    EXPECT_EQ(w->VOffset, 0);
}

TEST_F(Blaettern, StrgEndeUndStrgPos1) {
    taste(VK_END, true);
    EXPECT_TRUE(w->AmEnde);
    EXPECT_EQ(w->BildschirmSeite(), 2);
    EXPECT_EQ(P(), 270);
    EXPECT_EQ(zaehler(), 3);
    taste(VK_HOME, true);
    EXPECT_FALSE(w->AmEnde);
    EXPECT_EQ(w->BildschirmSeite(), 0);
    EXPECT_EQ(P(), 0);
    EXPECT_EQ(w->VOffset, 0);
    EXPECT_EQ(zaehler(), 1);
}

TEST_F(Blaettern, WaagerechtInFuenferschrittenDerDaumenBewegtNichts) {
    // Each horizontal step moves the scroller by 5 positions of 5 units each. So one Right gives
    // XPos 5 and HOffset -25, and the second Left below stays at 0.
    TScroller& s = *w->GetScroller();
    taste(VK_RIGHT);
    EXPECT_EQ(s.GetXPos(), 5);
    EXPECT_EQ(w->HOffset, -25);
    w->EvHScroll(SB_THUMBPOSITION, 50, 0);
    EXPECT_EQ(s.GetXPos(), 5);
    EXPECT_EQ(w->HOffset, -25);
    taste(VK_LEFT);
    taste(VK_LEFT);
    EXPECT_EQ(s.GetXPos(), 0);
    EXPECT_EQ(w->HOffset, 0);
    // Real keys, so that no Ctrl of an earlier press is taken as held.
    testsupport::PressKey(*w, VK_END);
    Pump();
    // End alone scrolls to the right edge, with an offset of the scroller's range times 5.
    EXPECT_EQ(w->HOffset, -s.GetXRange() * 5);
    EXPECT_EQ(w->BildschirmSeite(), 0) << "End without Ctrl stays on the page";
    testsupport::PressKey(*w, VK_HOME);
    Pump();
    EXPECT_EQ(w->HOffset, 0);
}

TEST_F(Blaettern, GeheZuSeiteWeistFalscheSeitenMitMeldungAb) {
    std::vector<std::string> abgelehnt;
    // The scripted handler runs while the dialog is open. Each rejected value must leave the
    // dialog open and show a message.
    services.Dialogs().Expect([&](TDialog& d) {
        auto* feld = d.Item<TEdit>(TSeitenDialog::IDC_SEITE);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->GetText(), "1");
        for (const char* falsch : {"0", "4", "zwei", ""}) {
            // A message box answer is queued before each OK, because every rejection shows one.
            services.Messages().Answer(IDOK);
            feld->SetText(falsch);
            d.CmOk();
            EXPECT_FALSE(d.Ended()) << falsch;
            abgelehnt.push_back(services.Messages().Calls().back().text);
        }
        // Page 3 is index 2, whose first line is 2 × 90 = 180.
        feld->SetText("3");
        d.CmOk();
        EXPECT_TRUE(d.Ended());
    });
    w->SendMessage(WM_COMMAND, CM_GEHE_ZU_SEITE, 0);
    ASSERT_EQ(abgelehnt.size(), 4u);
    EXPECT_EQ(abgelehnt[0], "Bitte eine Seitenzahl von 1 bis 3 eingeben.");
    EXPECT_EQ(w->BildschirmSeite(), 2);
    EXPECT_EQ(P(), 180);
    // Cancel changes nothing.
    services.Dialogs().Expect([](TDialog& d) { d.CmCancel(); });
    w->SendMessage(WM_COMMAND, CM_GEHE_ZU_SEITE, 0);
    EXPECT_EQ(w->BildschirmSeite(), 2);
}

TEST_F(Datenfenster, SeitennummerierungBeginntMitDemGewaehltenWertUndBleibtGespeichert) {
    Beispiel();
    auto* masse = Massenblatt();
    // The quantities sheet must report the page-numbering command as disabled.
    TCommandEnabler aus(CM_SEITEN_NUMMERIERUNG);
    masse->EvCommandEnable(aus);
    EXPECT_FALSE(aus.IsEnabled()) << "not for the quantities sheet";
    auto* w = new TFassadenDatenWindow(*app->Client(), " Hüllflächen-Datenblatt ", 6);
    ASSERT_TRUE(w->Create());
    TCommandEnabler an(CM_SEITEN_NUMMERIERUNG);
    w->EvCommandEnable(an);
    EXPECT_TRUE(an.IsEnabled());
    EXPECT_EQ(w->SeitenBreite, 1260) << "facades are landscape";
    services.Dialogs().Expect([](TDialog& d) {
        EXPECT_EQ(d.Resource().caption, "Seite einrichten");
        auto* spin = d.Item<TSpinEdit>(TSeitenDialog::IDC_SEITE);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->Value, 1);
        // Three Down presses from 1 would reach -2, but the spin edit stops at 0.
        for (int i = 0; i < 3; ++i) testsupport::PressKey(*spin, VK_DOWN);
        EXPECT_EQ(spin->Value, 0) << "the arrows stop at 0";
        // A typed number counts too.
        testsupport::PressKey(*spin, VK_END);
        testsupport::PressKey(*spin, VK_BACK);
        testsupport::TypeText(*spin, "5");
        EXPECT_EQ(spin->GetText(), "5");
        // After the typed 5 is removed, the typed 0 is the value that OK confirms.
        testsupport::PressKey(*spin, VK_BACK);
        testsupport::TypeText(*spin, "0");
        d.CmOk();
    });
    w->SendMessage(WM_COMMAND, CM_SEITEN_NUMMERIERUNG, 0);
    // The start number is stored under the sheet kind 6 that the window was created with.
    EXPECT_EQ(w->FixDaten->ErsteSeite(6), 0);
    EXPECT_TRUE(w->BlattDatenGeaendert);
    TRect r;
    TRecordingDC dc;
    // A paint brings the window's own copy of the start number up to date.
    w->Paint(dc, true, r);
    EXPECT_EQ(w->ErsteSeite, 0);
    // The last project sheet to close saves the number beside the project.
    masse->CloseWindow();
    w->CloseWindow();
    Pump();
    EXPECT_EQ(Datenblaetter().OffeneProjektblaetter, 0);
    // A new window of the same kind reads 0 again, so the value outlives both windows.
    auto* wieder = new TFassadenDatenWindow(*app->Client(), " Hüllflächen-Datenblatt ", 6);
    ASSERT_TRUE(wieder->Create());
    EXPECT_EQ(wieder->FixDaten->ErsteSeite(6), 0);
}

TEST_F(Datenfenster, BlattEinesBauteilsVerlaesstSeineListeAuchOhneNachfrage) {
    Beispiel();
    TProjekt& p = *Korpus().AktuellesProjekt->AktuellesProjekt;
    ASSERT_GT(p.RBauteile.GetItemsInContainer(), 1u);
    auto& liste = app->Client()->Ansichten.BauteilDaten;
    auto* erstes =
        new TBauteilDatenWindow(*app->Client(), " Bauteil-Daten ", &*p.RBauteile.begin(), nullptr);
    ASSERT_TRUE(erstes->Create());
    liste.push_back(erstes);
    auto* zweites = new TBauteilDatenWindow(*app->Client(), " Bauteil-Daten ",
                                            &*std::next(p.RBauteile.begin()), nullptr);
    ASSERT_TRUE(zweites->Create());
    liste.push_back(zweites);
    EXPECT_EQ(Datenblaetter().OffeneProjektblaetter, 2);
    EXPECT_EQ(erstes->GetCaption(), " Bauteil-Daten " + p.RBauteile.begin()->Name);
    // Asked, it stays listed: another window may still refuse the close.
    ASSERT_TRUE(erstes->CanClose());
    EXPECT_EQ(liste, (std::vector<TWindow*>{erstes, zweites}));
    erstes->Destroy();
    EXPECT_EQ(liste, std::vector<TWindow*>{zweites});
    // Closed by the program without asking.
    AusgabeWindowsSchliessen();
    EXPECT_TRUE(liste.empty());
    Pump();
    delete erstes;
    EXPECT_EQ(Datenblaetter().OffeneProjektblaetter, 0);
}

// Pagination of list sections, without a window: a portrait body of 1200
// units, the header block of the sheet ending 250 units below its top. A block
// that opens a page starts 50 units down and ends 40 above the body's foot: 58
// rows of 19 units; under the header 46.
struct Aufteilung : ::testing::Test {
    // The body is 1200 units tall (30 to 1230). Block 1 stands for the sheet's header, ending at
    // 280, and 2 is the next free block number. Rows: from 80 to 1190 is 1110 units, which gives
    // 58 rows of 19 on an opening page. Under the header there are (1190 - 20 - 280) / 19 = 46
    // rows.
    Aufteilung() {
        b.Koerper = TRect(30, 30, 861, 1230);
        b.Bloecke.resize(2);
        b.Bloecke[1].Nummer = 1;
        b.Bloecke[1].Unten = 280;
        b.BlockNummer = 2;
    }
    TDatenblattAufbau b;
    // One page's share of the list: the item range, the row range within those items, and the rows
    // used.
    struct Slot {
        int erstes, ende, ersteZeile, endZeile, zeilen;
        friend bool operator==(const Slot&, const Slot&) = default;
        friend std::ostream& operator<<(std::ostream& o, const Slot& s) {
            return o << s.erstes << "-" << s.ende << " rows " << s.ersteZeile << "-" << s.endZeile
                     << " used " << s.zeilen;
        }
    };
    // This wraps SeitenAufteilen with the fixture's defaults (H 10, G 2, t 0, 4 closing rows) and
    // flattens the parallel arrays into comparable slots.
    std::vector<Slot> slots(const std::vector<int>& zeilen, int hh = 10, int g = 2, int t = 0,
                            int schluss = 4) {
        const auto a = b.SeitenAufteilen(hh, g, t, zeilen, schluss);
        std::vector<Slot> s;
        for (int i = 0; i < a.Anzahl(); ++i)
            s.push_back({a.Erstes[size_t(i)], a.Ende[size_t(i)], a.ErsteZeile[size_t(i)],
                         a.EndZeile[size_t(i)], a.Zeilen[size_t(i)]});
        return s;
    }
};

TEST_F(Aufteilung, SlotsDerFassadenliste) {
    // H 10, G 2 (facade row and summer line), 4 closing rows after the last facade:
    // 36 rows for facades on the first page, 48 on the others.
    ASSERT_EQ(b.ListenZeilenAufSeite(false), 46);
    ASSERT_EQ(b.ListenZeilenAufSeite(true), 58);
    struct Fall {
        const char* was;
        std::vector<int> zeilen;
        std::vector<Slot> erwartet;
    };
    // Rows used are an item's rows plus G, with no G for an item of 0 rows, and closing rows are
    // not counted. For {31}: 31 + 2 + 4 = 37 exceeds 36, so the first page takes 30 + 2, and the
    // last row goes on with the closing rows as 1 + 2.
    const Fall faelle[] = {
        {"a facade longer than a page fills every page, its rows repeated on each",
         {100},
         {{0, 1, 0, 34, 36}, {0, 1, 34, 80, 48}, {0, 1, 80, 100, 22}}},
        {"an item of 0 rows makes no slot", {5, 0, 3}, {{0, 3, 0, 3, 12}}},
        {"a facade a page holds is not split: it opens the next page",
         {20, 20},
         {{0, 1, 0, 20, 22}, {1, 2, 0, 20, 22}}},
        {"the last facade fills the page exactly with the closing rows", {30}, {{0, 1, 0, 30, 32}}},
        {"one row more: a row of the facade goes with the closing rows",
         {31},
         {{0, 1, 0, 30, 32}, {0, 1, 30, 31, 3}}},
        {"a long facade after a short one fills the page first",
         {5, 60},
         {{0, 2, 0, 27, 36}, {1, 2, 27, 60, 35}}},
        {"an empty list", {}, {{0, 0, 0, 0, 0}}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(slots(f.zeilen), f.erwartet) << f.was;

    // The table of each part: header, rows, and the closing rows after the last.
    const auto a = b.SeitenAufteilen(10, 2, 0, {31}, 4);
    // Header plus used rows: 10 + 32 = 42, with no closing rows because this part is not the last.
    EXPECT_EQ(a.Tabellenzeilen(0), 42);
    // Header, used rows and closing rows: 10 + 3 + 4 = 17.
    EXPECT_EQ(a.Tabellenzeilen(1), 17);
}

TEST_F(Aufteilung, ZeilenFolgenDerSchriftUndDemRaumUnterDemKopf) {
    // Rows of 30 units at the largest fonts: 37 on a page of its own.
    b.Tabellenzeile = 30;
    // 1110 / 30 = 37 rows. After the header of 10, 27 rows remain, so only one item of 15 + 2 fits
    // on each page.
    EXPECT_EQ(b.ListenZeilenAufSeite(true), 1110 / 30);
    EXPECT_EQ(slots({15, 15, 15}),
              (std::vector<Slot>{{0, 1, 0, 15, 17}, {1, 2, 0, 15, 17}, {2, 3, 0, 15, 17}}));
    // A header reaching so far down that no facade row fits under it: the list opens
    // the next page, the first slot stays empty.
    b.Bloecke[1].Unten = 1190 - 20 - 12 * 30;
    EXPECT_EQ(b.ListenZeilenAufSeite(false), 12);
    EXPECT_EQ(slots({3}), (std::vector<Slot>{{0, 0, 0, 0, 0}, {0, 1, 0, 3, 5}}));
}

TEST_F(Aufteilung, LogoNurAufDerErstenSeiteGibtSpaeterenSeitenSeineZeilen) {
    testsupport::TempDir dir;
    // A plain 120 × 40 image is saved as a PNG and loaded as the company logo.
    TImageDC bild(120, 40);
    bild.FillRect(TRect(0, 0, 120, 40), TBrush(TColor(0, 90, 160)));
    bild.SavePng(dir / "logo.png");
    b.Logo().LogoInclude = 1;
    b.Logo().Plazierung = 0;
    b.SetFirmenLogo(std::make_unique<TFirmenLogo>(dir / "logo.png"));
    ASSERT_TRUE(b.LogoGezeigt());
    // l is the number of 19-unit rows the logo takes, rounded up by one.
    const int l = b.LogoHoehe() / 19 + 1;
    ASSERT_GE(l, 1);
    // The logo of the first page stands above the header: later pages keep all their rows.
    EXPECT_EQ(b.ListenZeilenAufSeite(true), 58);
    // 1200 / 19 = 63, minus 12, gives 51. A first-page logo takes nothing away from this.
    EXPECT_EQ(b.MassenProSeite(), 1200 / 19 - 12) << "the quantities count only an every-page logo";
    b.Logo().Plazierung = 1;
    // Placed on every page, the logo's height comes off the 1110 units an opening page has for
    // rows.
    EXPECT_EQ(b.ListenZeilenAufSeite(true), (1110 - b.LogoHoehe()) / 19);
    EXPECT_EQ(b.MassenProSeite(), 1200 / 19 - l - 12);
}

} // namespace

namespace {

TEST_F(Aufteilung, VolumenseitenBisZumEndeDerListe) {
    // 49 - (1260 - 1200) / 19 = 46 rows a page.
    // The list is ordered by number: each volume gets the next one.
    auto volumen = [nummer = 0](int variablen, int formeln) mutable {
        auto v = std::make_unique<TDimVolumen>();
        v->Nummer = uint16_t(nummer++);
        v->Formelmodus = 1; // its rows are its variable and formula lines
        for (int i = 0; i < variablen; ++i) v->Textliste1.Add(std::make_unique<TTextString>());
        for (int i = 0; i < formeln; ++i) v->Formelliste.Add(std::make_unique<TTextString>());
        return v;
    };
    struct Fall {
        const char* was;
        int schlicht, variablen, formeln;
        std::vector<int> seiten;
    };
    const Fall faelle[] = {
        {"no volumes", 0, 0, 0, {0}},
        {"one page full", 46, 0, 0, {0}},
        {"one more opens a page", 47, 0, 0, {0, 46}},
        {"a formula volume at the end goes whole onto the last page", 44, 2, 3, {0, 44}},
    };
    for (const Fall& f : faelle) {
        TGesamtProjekt g("/tmp");
        TProjekt& p = g.ProjektHinzufuegen(std::make_unique<TProjekt>());
        // Each plain volume has one formula line, so each takes one row.
        for (int i = 0; i < f.schlicht; ++i) p.Volumina.Add(volumen(0, 1));
        if (f.formeln) p.Volumina.Add(volumen(f.variablen, f.formeln));
        // The layout gets the local project for this case only. The pointer is reset before the
        // project goes out of scope at the end of the iteration.
        b.Gesamtprojekt = &g;
        EXPECT_EQ(b.VolumenSeiten(), f.seiten) << f.was;
        b.Gesamtprojekt = nullptr;
    }
}

} // namespace

namespace {

// The sections a proof sheet is built of, in block order.
std::vector<int> abschnitte(TDatenblattAufbau& b) {
    // Block 0 is skipped, and runs of the same section collapse into one entry. For example,
    // sections 0, 0, 1, 1, 10 become {0, 1, 10}.
    std::vector<int> a;
    for (size_t i = 1; i < b.Bloecke.size(); ++i)
        if (a.empty() || a.back() != b.Bloecke[i].Abschnitt) a.push_back(b.Bloecke[i].Abschnitt);
    return a;
}

TEST(Blattaufbau, NachweisblattNachBaumassnahme) {
    struct Fall {
        const char* was;
        int blattart, baumassnahme;
        double volumen;
        std::vector<int> erwartet;
    };
    // Which sections appear depends on the sheet kind, the building measure and whether the
    // project has a volume.
    const Fall faelle[] = {
        {"new building: title, energy balance, volumes, areas", 0, 0, 500, {0, 1, 10, 11}},
        {"external components: title and Anlage 3, no energy balance", 0, 2, 500, {0, 9, 10, 11}},
        {"no volume: no energy balance and no volume pages", 0, 0, 0, {0, 11}},
        {"project sheet: no title page, volumes or areas", 1, 0, 500, {1}},
        {"moisture proof without components: the title page alone", 4, 0, 500, {0}},
    };
    for (const Fall& f : faelle) {
        TGesamtProjekt g("/tmp");
        TProjekt& p = g.ProjektHinzufuegen(std::make_unique<TProjekt>());
        p.Baumassnahme = uint16_t(f.baumassnahme);
        p.V = f.volumen;
        p.A_Bauteile = 200;
        TDatenblattAufbau b;
        b.Gesamtprojekt = &g;
        b.Blattart = f.blattart;
        b.SeitenAusrichtung(false);
        TMeasuringDC dc;
        b.Auslegen(dc);
        EXPECT_EQ(abschnitte(b), f.erwartet) << f.was;
        // The page count must equal the page of the last block.
        EXPECT_EQ(b.Seitenzahl, b.Bloecke.back().Seite) << f.was;
        // No block may reach below the body's foot.
        for (const TBlock& blk : b.Bloecke)
            EXPECT_LE(blk.Unten, b.Koerper.bottom) << f.was << " block " << blk.Nummer;
    }
}

TEST_F(Datenfenster, BlattEinesKatalogbauteilsIstKeinProjektblatt) {
    Beispiel();
    TRBauteil katalog;
    katalog.Name = "Aus Datei";
    // Having no number marks the component as one from a file rather than from the project.
    ASSERT_EQ(katalog.Nummer, TRBauteil::KeineNummer);
    auto* w = new TBauteilDatenWindow(*app->Client(), " Bauteil-Daten ", &katalog, nullptr);
    ASSERT_TRUE(w->Create());
    EXPECT_TRUE(w->BtDatei);
    EXPECT_FALSE(w->Projektblatt);
    EXPECT_EQ(Datenblaetter().OffeneProjektblaetter, 0);
    // A file component's sheet does not touch the shared project data. It uses its own data, named
    // after the file.
    EXPECT_EQ(Datenblaetter().FixDaten, nullptr);
    ASSERT_NE(w->DateiFixDaten, nullptr);
    EXPECT_EQ(std::filesystem::path(w->DateiFixDaten->Dateiname).filename(), "datei.pbf");
    w->CloseWindow();
    Pump();
}

} // namespace
