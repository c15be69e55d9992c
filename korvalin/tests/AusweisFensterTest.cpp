// The certificate's command (2600) and window: every branch of the command's
// questions, one window at most and none left unshown, scrolling by keys,
// and the repaint after a project edit.
#include "korvalin/ausweis/AusweisBloecke.h"
#include "korvalin/ausweis/AusweisPruefung.h"
#include "korvalin/ausweis/TWaermeBedarfsAusweisWindow.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/print/Printer.h"
#include "platform/services/MessageBox.h"
#include "platform/window/CheckBox.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/Scroller.h"
#include "stammwerk/modell/TPFenster.h"
#include "stammwerk/modell/TProjekt.h"
#include "tauplot/diagramm/TText.h"
#include "tauplot/property/TPropertyDialog.h"
#include "tauplot/property/TPropertyPage.h"
#include "testsupport/MenuInput.h"
#include "testsupport/RunCommand.h"
#include "testsupport/UserInput.h"

#include <cstdlib>

#include <functional>

namespace {

using shelltest::Projektbefehle;
namespace fs = std::filesystem;

// Each test works on a copy of the example project in its own folder, so recalculations and saves
// never touch the shipped file.
struct Ausweisbefehl : Projektbefehle {
    void beispielOeffnen() {
        const fs::path datei = ordner() / "haus.pro";
        fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / "beispiel.pro", datei);
        oeffnen(datei);
        Pump();
        ASSERT_NE(projekt(), nullptr);
    }
    // Dereferences without a check: valid only after a project has been opened.
    static TProjekt& variante() { return *Korpus().AktuellesProjekt->AktuellesProjekt; }
    // Null both when no certificate is listed and when the listed view is of another type.
    static TWaermeBedarfsAusweisWindow* fenster() {
        return dynamic_cast<TWaermeBedarfsAusweisWindow*>(Korpus().Ansichten.WBAusweis);
    }
    // Closes any certificate and lets its posted work run before the base class tears down the
    // project and the program it draws from.
    void TearDown() override {
        AnsichtSchliessen(Korpus().Ansichten.WBAusweis);
        Pump();
        Projektbefehle::TearDown();
    }
};

// The figures are those of the example project with its volume set to 0, so the cases using this
// text assume the example is open.
const std::string kWerteFehlen =
    "Werte fehlen! \n Volumen =       0.00 m³\n Außenfläche =     297.94 m²";

// One way through the command: the answers queued for its questions, the messages expected in
// order, whether a created window must exist afterwards, and the method and variant it must then
// show.
struct Fall {
    const char* name;
    std::function<void(TProjekt&)> einstellen;
    std::vector<int> antworten;
    // The questions and messages as "caption|type|text".
    std::vector<std::string> meldungen;
    bool fensterDa;
    int methode;
    ausweis::Variante variante;
    bool alterBleibt = false; // a refused proof leaves the open certificate as it is
};

// Type is written as the decimal value of the flags, e.g. MB_OK | MB_ICONEXCLAMATION, so a whole
// run of messages compares as one vector of strings.
std::string meldung(const char* titel, uint32_t typ, const std::string& text) {
    return std::string(titel) + "|" + std::to_string(typ) + "|" + text;
}

TEST_F(Ausweisbefehl, EveryBranchOfTheQuestionsEndsInOneShownWindowOrNone) {
    constexpr uint32_t warnung = MB_OK | MB_ICONEXCLAMATION;
    const std::string frage = "Bei den gewählten Projekteinstellungen besteht die Möglichkeit der "
                              "Wahl zwischen \nA/V - Verfahren (ja) und Bauteilverfahren (nein).";
    const std::string nurBauteil =
        kWerteFehlen + "\n Nur Berechnung nach dem Bauteilverfahren möglich!\n ";
    // A setter for a small residential building; 329.71 keeps a volume (the one the printed
    // certificate of the example shows), while 0 forces the "Werte fehlen" branch.
    const auto klein = [](bool normal, double v) {
        return [normal, v](TProjekt& p) {
            p.KleinesWohngebaeude = 1;
            p.NormaleInnentemperatur = normal;
            p.V = v;
        };
    };
    // The first case changes nothing and asks nothing: the example as it is yields certificate A.
    const Fall faelle[] = {
        {"A/V-Verfahren", [](TProjekt&) {}, {}, {}, true, 0, ausweis::Variante::A},
        {"ohne Volumen",
         [](TProjekt& p) { p.V = 0; },
         {IDOK},
         {meldung("Wärmeschutznachweis anzeigen", warnung,
                  kWerteFehlen + "\n Berechnung konnte nicht durchgeführt werden!")},
         false,
         0,
         ausweis::Variante::Keine,
         true},
        {"Erweiterung",
         [](TProjekt& p) { p.Baumassnahme = 1; },
         {IDOK},
         {meldung("Waermebedarfsausweis", warnung,
                  "Für die Projekteinstellung \n'bauliche Erweiterung eines Gebäudes' \nist der "
                  "Wärmebedarfsausweis nach\n§ 12 Wärmeschutzverordnung nicht vorgesehen!")},
         false,
         0,
         ausweis::Variante::Keine},
        {"Einbau",
         [](TProjekt& p) { p.Baumassnahme = 2; },
         {IDOK},
         {meldung("Waermebedarfsausweis", warnung,
                  "Für die Projekteinstellung \n'Einbau oder Ersatz von Außenbauteilen' \nist der "
                  "Wärmebedarfsausweis nach\n§ 12 Wärmeschutzverordnung nicht vorgesehen!")},
         false,
         0,
         ausweis::Variante::Keine},
        {"Wahl: ja",
         klein(true, 329.71),
         {IDYES},
         {meldung("Waermebedarfsausweis", MB_YESNO | MB_ICONQUESTION, frage)},
         true,
         1,
         ausweis::Variante::A},
        {"Wahl: nein",
         klein(true, 329.71),
         {IDNO},
         {meldung("Waermebedarfsausweis", MB_YESNO | MB_ICONQUESTION, frage)},
         true,
         0,
         ausweis::Variante::B},
        {"nur Bauteilverfahren: OK",
         klein(true, 0),
         {IDOK},
         {meldung("Wärmeschutznachweis anzeigen", MB_OKCANCEL | MB_ICONQUESTION, nurBauteil)},
         true,
         0,
         ausweis::Variante::B},
        {"nur Bauteilverfahren: Abbrechen",
         klein(true, 0),
         {IDCANCEL},
         {meldung("Wärmeschutznachweis anzeigen", MB_OKCANCEL | MB_ICONQUESTION, nurBauteil)},
         false,
         0,
         ausweis::Variante::Keine,
         true},
        {"kleines Gebäude, niedrige Innentemperaturen",
         klein(false, 329.71),
         {},
         {},
         true,
         0,
         ausweis::Variante::C},
        {"niedrige Innentemperaturen",
         [](TProjekt& p) { p.NormaleInnentemperatur = 0; },
         {},
         {},
         true,
         0,
         ausweis::Variante::C},
    };
    beispielOeffnen();
    TProjekt& p = variante();
    // A copy of the variant before any case; only the four fields the cases change are restored
    // from it each round.
    const TProjekt urbild(p);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts from the example with a certificate open.
        p.V = urbild.V;
        p.Baumassnahme = urbild.Baumassnahme;
        p.KleinesWohngebaeude = urbild.KleinesWohngebaeude;
        p.NormaleInnentemperatur = urbild.NormaleInnentemperatur;
        befehl(CM_WAERMEBEDARFSAUSWEIS);
        Pump();
        TWindow* vorher = Korpus().Ansichten.WBAusweis;
        ASSERT_NE(vorher, nullptr);
        // Marks how many messages were already recorded, so only those of the second command are
        // compared.
        const size_t gefragt = meldungen().Calls().size();

        f.einstellen(p);
        // Answers are queued before the command because its message boxes take them in order; a
        // case queueing more answers than questions would leave one pending.
        for (int a : f.antworten) meldungen().Answer(a);
        befehl(CM_WAERMEBEDARFSAUSWEIS);
        Pump();
        std::vector<std::string> texte;
        for (size_t i = gefragt; i < meldungen().Calls().size(); ++i) {
            const auto& c = meldungen().Calls()[i];
            texte.push_back(meldung(c.caption.c_str(), c.type, c.text));
        }
        EXPECT_EQ(texte, f.meldungen);
        // The command stopped before touching the open window, so the same pointer must still be
        // listed and nothing else is checked.
        if (f.alterBleibt) {
            EXPECT_EQ(Korpus().Ansichten.WBAusweis, vorher);
            continue;
        }
        auto* w = fenster();
        // The earlier window is gone, and no unshown one stays.
        int kinder = 0;
        for (TWindow* c : app->Client()->Children())
            if (dynamic_cast<TWaermeBedarfsAusweisWindow*>(c) && c->IsCreated()) ++kinder;
        EXPECT_EQ(kinder, f.fensterDa ? 1 : 0);
        ASSERT_EQ(w != nullptr, f.fensterDa);
        if (!w) continue;
        EXPECT_NE(static_cast<TWindow*>(w), vorher);
        EXPECT_TRUE(w->IsCreated());
        EXPECT_EQ(w->GetCaption(), ausweis::VarianteTitel(f.variante));
        EXPECT_EQ(w->Methode, f.methode);
        // Tying the window's layout and method back to the case's variant checks that caption,
        // method and layout agree.
        EXPECT_EQ(ausweis::VarianteWaehlen(w->Seitenlayout(), w->Methode), f.variante);
    }
}

// The menu entry as the user chooses it.
bool ausweisWaehlen(korpusApp& app) {
    return testsupport::ClickMenuBarEntry(*app.Frame(), "&Ausgabe", "&Wärmebedarfsausweis");
}

// Own internal gains of 0 kWh/a: Q'H 31,30 above the permitted 29,47.
TEST_F(Ausweisbefehl, AFailingProofIsNamedBeforeTheCertificateOpens) {
    beispielOeffnen();
    TProjekt& p = variante();
    // Zeroing both gains and recomputing raises Q'H above the permitted value before the command
    // runs; the figures in the expected warning come from this recalculation.
    p.InterneGewinnePauschal = 0;
    p.Q_I_Vorgabe = 0;
    p.WSchVO();
    const std::string warnung =
        std::string(ausweis::kNachweisNichtErfuellt) +
        "\n\nDer Wärmeschutznachweis nach dem A/V-Verfahren ist nicht erfüllt.\n"
        "Jahres-Heizwärmebedarf Q'H vorh. = 31,30 > Q'H zul. = 29,47 kWh/(m³a)\n"
        "\nDer Wärmebedarfsausweis vermerkt dies. Soll er trotzdem angezeigt werden?";
    // "Nein" leaves the certificate that is open (none at first) as it is;
    // "Ja" replaces it.
    TWaermeBedarfsAusweisWindow* offen = nullptr;
    // No with none open must open none, Yes opens one, No then keeps that very window, and the
    // last Yes replaces it with a new one.
    for (int antwort : {IDNO, IDYES, IDNO, IDYES}) {
        SCOPED_TRACE(antwort);
        const size_t vorher = meldungen().Calls().size();
        meldungen().Answer(antwort);
        ASSERT_TRUE(ausweisWaehlen(*app));
        Pump();
        // Each choice of the menu entry asks exactly this one question.
        ASSERT_EQ(meldungen().Calls().size(), vorher + 1);
        const auto& c = meldungen().Calls().back();
        EXPECT_EQ(c.caption, "Waermebedarfsausweis");
        EXPECT_EQ(c.type, uint32_t(MB_YESNO | MB_ICONEXCLAMATION));
        EXPECT_EQ(c.text, warnung);
        if (antwort == IDNO) {
            ASSERT_EQ(fenster(), offen);
            if (offen) {
                EXPECT_TRUE(offen->IsCreated());
            }
        } else {
            ASSERT_NE(fenster(), nullptr);
            EXPECT_NE(fenster(), offen);
        }
        // Whatever the answer, at most one created certificate remains, and only when one is
        // listed.
        int kinder = 0;
        for (TWindow* w : app->Client()->Children())
            if (dynamic_cast<TWaermeBedarfsAusweisWindow*>(w) && w->IsCreated()) ++kinder;
        EXPECT_EQ(kinder, fenster() ? 1 : 0);
        // Carries this round's window into the next round's comparison.
        offen = fenster();
    }
    EXPECT_EQ(fenster()->GetCaption(), "Wärmebedarfsausweis (A/V-Verfahren)");
}

// A small residential building whose roof fails the component method and
// which meets the A/V method: certificate B's warning says the component
// method fails, not the proof, and which certificate meets it.
TEST_F(Ausweisbefehl, TheWarningOfOneFailingMethodNamesTheOtherThatMeetsTheProof) {
    beispielOeffnen();
    TProjekt& p = variante();
    // Only the small-building flag changes; every component's check and then the project's are
    // rerun so the roof fails its limit while the A/V proof holds, as the assert confirms.
    p.KleinesWohngebaeude = 1;
    for (TRBauteil& t : p.RBauteile)
        t.WSchVO(p.Baumassnahme, p.NormaleInnentemperatur, p.KleinesWohngebaeude);
    p.WSchVO();
    ASSERT_TRUE(p.NachweisErfuellt);
    const size_t vorher = meldungen().Calls().size();
    meldungen().Answer(IDNO); // the component method
    meldungen().Answer(IDNO); // not shown after the warning
    ASSERT_TRUE(ausweisWaehlen(*app));
    Pump();
    // Two messages: the method question and the warning that the chosen method fails.
    ASSERT_EQ(meldungen().Calls().size(), vorher + 2);
    EXPECT_EQ(meldungen().Calls().back().text,
              "Der vereinfachte Nachweis nach Anlage 1 Ziffer 7 (Bauteilverfahren) ist NICHT "
              "erfüllt!\n\n"
              "Der Wärmeschutznachweis nach dem Bauteilverfahren ist nicht erfüllt.\n"
              "Dach: k = 0,27 > max k = 0,22 W/(m²K)\n"
              "\nDer Wärmeschutznachweis ist nach dem A/V-Verfahren erfüllt: dafür den "
              "Wärmebedarfsausweis mit \"Ja\" (A/V-Verfahren) wählen.\n"
              "\nDer Wärmebedarfsausweis vermerkt dies. Soll er trotzdem angezeigt werden?");
    // Declining after the warning opens nothing, and none was open before.
    EXPECT_EQ(fenster(), nullptr);
}

// "Kleines Wohngebäude" ticked in the settings sheet while certificate A is
// open: the window asks which method it shows, as the command asks, and its
// caption says which it shows then.
TEST_F(Ausweisbefehl, TickingSmallResidentialBuildingAsksAndTheCaptionFollows) {
    struct Antwort {
        int antwort;
        int methode;
        const char* titel;
    };
    const Antwort antworten[] = {
        {IDYES, 1, "Wärmebedarfsausweis (A/V-Verfahren)"},
        {IDNO, 0, "Wärmebedarfsausweis (vereinfachter Nachweis, Bauteilverfahren)"},
    };
    beispielOeffnen();
    for (const Antwort& a : antworten) {
        SCOPED_TRACE(a.titel);
        // Cleared each round so the command opens certificate A without asking which method.
        variante().KleinesWohngebaeude = 0;
        ASSERT_TRUE(ausweisWaehlen(*app));
        Pump();
        ASSERT_NE(fenster(), nullptr);
        EXPECT_EQ(fenster()->GetCaption(), "Wärmebedarfsausweis (A/V-Verfahren)");

        // The settings sheet runs modally; the scripted handler ticks the check box on its second
        // page and presses OK, and the queued answer then goes to the question the open window
        // asks.
        services.Dialogs().Expect([](TDialog& d) {
            auto& sheet = dynamic_cast<TPropertyDialog&>(d);
            sheet.SelectTab(1);
            auto* klein = sheet.GetPageRef(1)->Item<TCheckBox>(10002);
            ASSERT_NE(klein, nullptr);
            klein->Click();
            sheet.CmOk();
        });
        const size_t vorher = meldungen().Calls().size();
        meldungen().Answer(a.antwort);
        ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "&Einstellungen..."));
        Pump();
        // The sheet's tick reached the variant before the window asked its question.
        ASSERT_EQ(variante().KleinesWohngebaeude, 1);
        ASSERT_EQ(meldungen().Calls().size(), vorher + 1);
        EXPECT_EQ(meldungen().Calls().back().text,
                  "Bei den gewählten Projekteinstellungen besteht die Möglichkeit der Wahl "
                  "zwischen \nA/V - Verfahren (ja) und Bauteilverfahren (nein).");
        ASSERT_NE(fenster(), nullptr);
        EXPECT_EQ(fenster()->Methode, a.methode);
        EXPECT_EQ(fenster()->GetCaption(), a.titel);
    }
}

TEST_F(Ausweisbefehl, WithoutPlacedComponentsTheCommandSaysSo) {
    // A new project has no placed components, so the command must say so, answered with the queued
    // IDOK, and open nothing.
    befehl(CM_PROJEKT_NEU);
    Pump();
    ASSERT_NE(projekt(), nullptr);
    meldungen().Answer(IDOK);
    befehl(CM_WAERMEBEDARFSAUSWEIS);
    Pump();
    ASSERT_FALSE(meldungen().Calls().empty());
    EXPECT_EQ(meldungen().Calls().back().text,
              "Keine Projekt-Bauteile angelegt! \n\n Berechnung konnte nicht durchgeführt werden!");
    EXPECT_EQ(meldungen().Calls().back().caption, "Wärmeschutznachweis anzeigen");
    EXPECT_EQ(fenster(), nullptr);
}

TEST_F(Ausweisbefehl, ClosingTheWindowClearsItsEntry) {
    beispielOeffnen();
    befehl(CM_WAERMEBEDARFSAUSWEIS);
    Pump();
    ASSERT_NE(fenster(), nullptr);
    // WM_CLOSE is what the close box sends; once posted work runs, the client's entry must be null
    // so later commands do not reach a destroyed window.
    fenster()->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(Korpus().Ansichten.WBAusweis, nullptr);
}

// The window at a height of `zeilen` lines, painted once.
TWaermeBedarfsAusweisWindow& fensterMitZeilen(int zeilen) {
    // Assumes a certificate is listed; the cast result is used without a check.
    auto* w = dynamic_cast<TWaermeBedarfsAusweisWindow*>(Korpus().Ansichten.WBAusweis);
    w->ShowWindow(SW_SHOWNORMAL);
    // Lines are taken as 14 pixels high here, so a view of `zeilen` lines needs a client height of
    // 14 × zeilen.
    TRect r(0, 0, 900, 14 * zeilen);
    for (int i = 0; i < 5 && w->GetClientRect().Height() != 14 * zeilen; ++i) {
        // The frame adds its own border, so the bottom is corrected by the shortfall, e.g. 280
        // wanted and 262 got raises it by 18; up to five moves settle it.
        r.bottom += 14 * zeilen - w->GetClientRect().Height();
        w->MoveWindow(r);
        testsupport::ProcessEvents();
    }
    // A paint is forced so the window works out its lines in view and page layout before the
    // caller reads them.
    w->Invalidate();
    w->UpdateWindow();
    testsupport::ProcessEvents();
    return *w;
}

TEST_F(Ausweisbefehl, KeysScrollAsTheTableSaysAndTheLastLineIsReachedInATwentyLineView) {
    beispielOeffnen();
    befehl(CM_WAERMEBEDARFSAUSWEIS);
    Pump();
    TWaermeBedarfsAusweisWindow& w = fensterMitZeilen(20);
    ASSERT_EQ(w.GetClientRect().Height(), 280);
    EXPECT_EQ(w.ZeilenImBild, 20);
    const int seiten = w.Seitenlayout().Seitenanzahl;
    EXPECT_EQ(seiten, 2);
    TScroller& s = *w.GetScroller();
    EXPECT_EQ(s.GetYRange(), 90 * seiten - 20);
    EXPECT_EQ(s.GetXRange(), 50);
    struct Taste {
        uint32_t vk, mod;
        int x, y; // position after the key
    };
    const int ende = 90 * seiten - 20;
    const Taste tasten[] = {
        {VK_DOWN, 0, 0, 10},   {VK_DOWN, 0, 0, 20},
        {VK_UP, 0, 0, 10},     {VK_NEXT, 0, 0, 29},    // L − 1
        {VK_PRIOR, 0, 0, 8},   {VK_F1 + 5, 0, 0, 103}, // F6: a page and 5 lines
        {VK_F1 + 6, 0, 0, 8},  {VK_SCROLL, 0, 0, 18},
        {VK_RIGHT, 0, 5, 18},  {VK_RIGHT, 0, 10, 18},
        {VK_LEFT, 0, 5, 18},   {VK_END, 0, 50, 18},
        {VK_HOME, 0, 0, 18},   {VK_END, MK_CONTROL, 0, ende},
        {VK_DOWN, 0, 0, ende}, {VK_HOME, MK_CONTROL, 0, 0},
        {VK_UP, 0, 0, 0},      {'A', 0, 0, 0},
    };
    for (const Taste& k : tasten) {
        testsupport::PressKey(w, k.vk, k.mod);
        testsupport::ProcessEvents();
        EXPECT_EQ(std::make_pair(s.GetXPos(), s.GetYPos()), std::make_pair(k.x, k.y))
            << "key " << k.vk;
    }
    // At the end the view shows the last line of the last page.
    testsupport::PressKey(w, VK_END, MK_CONTROL);
    // 160 plus the 20 lines in view reach 180, the last line of page two.
    EXPECT_EQ(s.GetYPos() + w.ZeilenImBild, 90 * seiten);
    // Pictures are saved only when the environment names a folder for them.
    if (const char* ordner = std::getenv("KORVALIN_BILDER")) {
        w.UpdateWindow();
        testsupport::ProcessEvents();
        testsupport::SaveWindowPicture(w, (std::string(ordner) + "/fenster_ende.png").c_str());
    }

    // The scroll bar: line and page steps, and the thumb back to the left.
    s.ScrollTo(5, 40);
    // From (5, 40) each scroll-bar code moves only the line, leaving the column at 5: a line step
    // is 10 and a page step down is 19, one less than the view.
    const std::pair<uint32_t, std::pair<int, int>> balken[] = {
        {SB_LINEDOWN, {5, 50}}, {SB_LINEUP, {5, 40}}, {SB_PAGEDOWN, {5, 59}},
        {SB_PAGEUP, {5, 38}},   {SB_BOTTOM, {5, 38}},
    };
    for (auto [code, pos] : balken) {
        w.EvVScroll(code, 0, 0);
        EXPECT_EQ(std::make_pair(s.GetXPos(), s.GetYPos()), pos) << code;
    }
    w.EvVScroll(SB_THUMBTRACK, 77, 0);
    EXPECT_EQ(std::make_pair(s.GetXPos(), s.GetYPos()), std::make_pair(0, 77));
}

TEST_F(Ausweisbefehl, TheScrollRangeReachesTheLastLineInAnyViewHeight) {
    struct Z {
        int seiten, imBild, bereich;
    };
    // Whatever the listed range, range plus lines in view must reach every line, e.g. 3 pages at 5
    // lines give 265 and 265 + 5 = 270 = 3 × 90.
    for (Z z : {Z{1, 60, 60}, Z{2, 30, 150}, Z{2, 20, 160}, Z{3, 5, 265}, Z{1, 0, 90}}) {
        const int b = TWaermeBedarfsAusweisWindow::ScrollBereich(z.seiten, 90, z.imBild);
        EXPECT_EQ(b, z.bereich) << z.seiten << " " << z.imBild;
        EXPECT_GE(b + z.imBild, 90 * z.seiten);
    }
}

TEST_F(Ausweisbefehl, AProjectEditRepaintsTheWindowWithTheNewLayout) {
    beispielOeffnen();
    befehl(CM_WAERMEBEDARFSAUSWEIS);
    Pump();
    TWaermeBedarfsAusweisWindow& w = fensterMitZeilen(40);
    EXPECT_EQ(w.Seitenlayout().Seitenanzahl, 2);
    // Sixty more windows make the table run onto further pages.
    TProjekt& p = variante();
    // Copies of the first placed window, each given its own number from 1000 and its own name,
    // lengthen the table.
    const TPFenster muster = *p.PFenster.begin();
    for (int i = 0; i < 60; ++i) {
        auto f = std::make_unique<TPFenster>(muster);
        f->Nummer = uint16_t(1000 + i);
        f->Name = "Zusatz " + std::to_string(i);
        p.PFenster.Add(std::move(f));
    }
    // The window takes the new layout on its next paint, so it is updated before the page count is
    // read.
    ProjektNeuBerechnen(2, 0);
    Pump();
    w.UpdateWindow();
    testsupport::ProcessEvents();
    EXPECT_EQ(w.Seitenlayout().Seitenanzahl, 4);
    EXPECT_EQ(w.GetScroller()->GetYRange(), 90 * 4 - 30);
    // Without an edit nothing changes on the next paint.
    w.Invalidate();
    w.UpdateWindow();
    EXPECT_EQ(w.Seitenlayout().Seitenanzahl, 4);
}

} // namespace

namespace {

// Standard error is merged into the output, so a failing tool's message shows in the assertion
// that prints it.
std::string ausfuehren(const std::string& befehl) {
    return testsupport::RunCommand(befehl + " 2>&1");
}

TEST_F(Ausweisbefehl, EachVariantPrintsIntoAPdfOfItsPages) {
    beispielOeffnen();
    const char* bilder = std::getenv("KORVALIN_BILDER");
    // The flags pick the variant: B a small residential building, C low interior temperatures, A
    // otherwise; WSchVO recomputes the verdicts the command reads.
    for (char v : {'A', 'B', 'C'}) {
        SCOPED_TRACE(v);
        TProjekt& p = variante();
        p.KleinesWohngebaeude = v == 'B';
        p.NormaleInnentemperatur = v != 'C';
        p.WSchVO();
        // For B the command asks which method; No chooses the component method.
        if (v == 'B') meldungen().Answer(IDNO); // the component method
        // A variant whose proof fails is shown after its warning.
        const auto gewaehlt = ausweis::VarianteWaehlen(&p, v == 'B' ? 0 : 1);
        if (!ausweis::NichtErfuellt(p, gewaehlt, [](double, int) { return std::string(); }).empty())
            meldungen().Answer(IDYES);
        befehl(CM_WAERMEBEDARFSAUSWEIS);
        Pump();
        TWaermeBedarfsAusweisWindow& w = fensterMitZeilen(40);
        const int seiten = w.Seitenlayout().Seitenanzahl;
        TPrinter& drucker = app->GetPrinter();
        const fs::path pdf = ordner() / ("ausweis_" + std::string(1, v) + ".pdf");
        // The output file sends the printed pages into the PDF; the print dialog is accepted as
        // offered.
        drucker.GetSetup().OutputFile = pdf.string();
        services.PrintDialogs().ExpectPrint(testsupport::AcceptAsOffered);
        w.CmFilePrint();
        ASSERT_TRUE(fs::exists(pdf));
        const std::string info = ausfuehren("pdfinfo '" + pdf.string() + "'");
        const auto at = info.find("Pages:");
        ASSERT_NE(at, std::string::npos) << info;
        // The page count follows the six characters of "Pages:" in pdfinfo's output and must equal
        // the layout's page count.
        EXPECT_EQ(std::stoi(info.substr(at + 6)), seiten);
        const std::string text = ausfuehren("pdftotext '" + pdf.string() + "' -");
        EXPECT_NE(text.find("Wärmebedarfsausweis nach § 12 Wärmeschutzverordnung"),
                  std::string::npos);
        EXPECT_NE(text.find("Seite 2"), std::string::npos);
        EXPECT_NE(text.find("329.71"), std::string::npos);
        EXPECT_NE(text.find("Datum der Ausfertigung und Unterschrift"), std::string::npos);
        // The layout's printing flag is off again once printing is done.
        EXPECT_FALSE(w.Seitenlayout().Drucken);
        if (bilder) {
            fs::copy_file(pdf, fs::path(bilder) / pdf.filename(),
                          fs::copy_options::overwrite_existing);
            ausfuehren("pdftoppm -r 60 -png '" + pdf.string() + "' '" + bilder + "/pdf_" +
                       std::string(1, v) + "'");
        }
    }
}

// Without a printer of the system the certificate still reaches paper: the
// print commands stay open, the set-up and the print dialog offer a PDF file,
// and the preview needs no printer.
TEST_F(Ausweisbefehl, WithoutAPrinterTheCertificateGoesIntoAPdfFile) {
    // The system reports no default printer.
    services.PrinterInfo().SetDefaultPrinterColors(std::nullopt);
    beispielOeffnen();
    ASSERT_TRUE(ausweisWaehlen(*app));
    Pump();
    ASSERT_NE(fenster(), nullptr);
    const int seiten = fensterMitZeilen(40).Seitenlayout().Seitenanzahl;
    const fs::path pdf = ordner() / "ausweis.pdf";
    // The set-up dialog's scripted answer sets the output file, as choosing a PDF file in it
    // would.
    services.PrintDialogs().ExpectSetup([&](TPrintSetup& s) {
        s.OutputFile = pdf.string();
        return true;
    });
    EXPECT_TRUE(
        testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "Drucker&installation..."));
    services.PrintDialogs().ExpectPrint(testsupport::AcceptAsOffered);
    EXPECT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "&Drucken..."));
    ASSERT_TRUE(fs::exists(pdf));
    const std::string info = ausfuehren("pdfinfo '" + pdf.string() + "'");
    const auto at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(at + 6)), seiten);
    bool vorschau = false;
    // The preview runs as a modal loop; the handler notes whether it is the preview window and
    // closes it so the menu click returns.
    services.ModalLoops().Expect([&](TWindow* w) {
        vorschau = w && w->GetCaption() == "Druckvorschau";
        if (w) w->SendMessage(WM_CLOSE, 0, 0);
    });
    EXPECT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "Druck&vorschau..."));
    Pump();
    EXPECT_TRUE(vorschau);
}

// The signature never stands alone on a page, where it could be filed apart
// from what it signs: the timber house's table used to push it over.
TEST_F(Ausweisbefehl, TheSignatureSharesItsPageWithTheCertificate) {
    for (const char* beispiel : {"beispiel.pro", "beispiel_holzhaus.pro"}) {
        SCOPED_TRACE(beispiel);
        const fs::path datei = ordner() / beispiel;
        fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / beispiel, datei);
        oeffnen(datei);
        Pump();
        ASSERT_NE(projekt(), nullptr);
        TProjekt& p = variante();
        // The A/V variant with normal interior temperature; Yes to the warning is queued only if
        // that variant's proof fails.
        p.KleinesWohngebaeude = 0;
        p.NormaleInnentemperatur = 1;
        p.WSchVO();
        if (!ausweis::NichtErfuellt(p, ausweis::Variante::A, [](double, int) {
                 return std::string();
             }).empty())
            meldungen().Answer(IDYES);
        befehl(CM_WAERMEBEDARFSAUSWEIS);
        Pump();
        TWaermeBedarfsAusweisWindow& w = fensterMitZeilen(40);
        const int seiten = w.Seitenlayout().Seitenanzahl;
        const fs::path pdf = ordner() / (std::string(beispiel) + ".pdf");
        app->GetPrinter().GetSetup().OutputFile = pdf.string();
        services.PrintDialogs().ExpectPrint(testsupport::AcceptAsOffered);
        w.CmFilePrint();
        ASSERT_TRUE(fs::exists(pdf));
        int mitUnterschrift = 0;
        // Each page is extracted on its own; the signature line must appear on exactly one page,
        // and that page must also carry the certificate's "Nichtzutreffendes bitte streichen"
        // line.
        for (int s = 1; s <= seiten; ++s) {
            const std::string seite = ausfuehren("pdftotext -f " + std::to_string(s) + " -l " +
                                                 std::to_string(s) + " '" + pdf.string() + "' -");
            if (seite.find("Datum der Ausfertigung und Unterschrift") == std::string::npos)
                continue;
            ++mitUnterschrift;
            EXPECT_NE(seite.find("Nichtzutreffendes bitte streichen"), std::string::npos)
                << "Seite " << s << ":\n"
                << seite;
        }
        EXPECT_EQ(mitUnterschrift, 1);
        AnsichtSchliessen(Korpus().Ansichten.WBAusweis);
        Pump();
        // The verdict flags were set here, not by the user: nothing to save.
        Korpus().ProjektGeaendert = false;
        // With the flag cleared the close asks nothing, so no answer is queued and the next
        // example opens with no project open.
        befehl(CM_PROJEKT_SCHLIESSEN);
        Pump();
    }
}

} // namespace
