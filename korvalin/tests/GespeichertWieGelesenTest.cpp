// Every way that makes or changes results, and every kind of component and
// window the dialogs make, leaves the project as reading its saved file
// computes it: saved and opened again, the project names no stored result
// that differs and opens unchanged.
#include "korvalin/bauteil/TBaustoffWahlDialog.h"
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/bauteil/TBauteilWindow.h"
#include "korvalin/bauteil/TDateiWindow.h"
#include "korvalin/bauteil/TFensterBearbeitenDialog.h"
#include "korvalin/bauteil/TFensterWindow.h"
#include "korvalin/shell/EditorZugang.h"
#include "korvalin/shell/KatalogZugang.h"
#include "korvalin/shell/TSftTree.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/services/MessageBox.h"
#include "platform/window/Application.h"
#include "platform/window/Edit.h"
#include "platform/window/Messages.h"
#include "stammwerk/modell/ErgebnisPruefung.h"
#include "stammwerk/modell/TBauteilDatei.h"
#include "tauplot/property/TPropertyDialog.h"
#include "tauplot/property/TPropertyPage.h"
#include "testsupport/ControlInput.h"
#include "testsupport/FrameInput.h"
#include "testsupport/MenuInput.h"
#include "testsupport/UserInput.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

using shelltest::Projektbefehle;
using testsupport::ProcessEvents;
namespace fs = std::filesystem;

const fs::path kHier = KORVALIN_TEST_DIR;

// A click in the middle of a button, radio button or check box.
void klick(TWindow* w) {
    ASSERT_NE(w, nullptr);
    testsupport::LeftClickCentre(*w);
    ProcessEvents();
}

// A click on the box of a check box or radio button: Qt's take only a
// click on their box or text.
void ankreuzen(TWindow* w) {
    ASSERT_NE(w, nullptr);
    const TRect r = w->GetClientRect();
    testsupport::LeftClick(*w, TPoint(r.left + 6, (r.top + r.bottom) / 2));
    ProcessEvents();
}

// The editor's OK acts only once it has the focus, as a click on it in the
// active window gives it.
void okKlick(TBauteilDialog& d) {
    TWindow* ok = d.GetDlgItem(IDOK);
    ASSERT_NE(ok, nullptr);
    // Modal dialogs before it left the main window active.
    ASSERT_TRUE(testsupport::Activate(d));
    ok->SetFocus();
    klick(ok);
}

void zeigen(TDialog& d) {
    d.ShowWindow(SW_SHOW);
    TApplication::PumpWaitingMessages();
}

struct Gespeichert;
void tippen(TDialog& d, int id, const char* text);

struct Weg {
    const char* name;
    std::function<void(Gespeichert&)> gehen;
};

struct Gespeichert : Projektbefehle, ::testing::WithParamInterface<std::tuple<Weg, const char*>> {
    TProjekt& v() const { return *projekt()->AktuellesProjekt; }
    static TWindow& projektDialog() { return *Korpus().ProjektDialog; }
    TBauteilDialog& editor() {
        auto& liste = app->Client()->Ansichten.BauteilEditoren;
        EXPECT_FALSE(liste.empty());
        return *static_cast<TBauteilWindow*>(liste.back())->Dialog();
    }
    TFensterBearbeitenDialog& fensterEditor() {
        auto& liste = app->Client()->Ansichten.FensterEditoren;
        EXPECT_FALSE(liste.empty());
        return *static_cast<TFensterWindow*>(liste.back())->Dialog();
    }
    // "Neu" in the project dialog for a type of that name, with the clicks
    // in "Neues Bauteil" (103 a window, 105 placed on the first facade at
    // once); the kind dialog of a component gets the clicks `art` (none:
    // "Abbrechen").
    void neu(const char* name, std::vector<int> art, std::vector<int> neuKlicks = {}) {
        services.Dialogs().Expect([name, neuKlicks](TDialog& d) {
            zeigen(d);
            d.GetDlgItem(101)->SetWindowText(name);
            for (int id : neuKlicks) ankreuzen(d.GetDlgItem(id));
            klick(d.GetDlgItem(IDOK));
        });
        if (std::find(neuKlicks.begin(), neuKlicks.end(), 103) == neuKlicks.end())
            services.Dialogs().Expect([art](TDialog& d) {
                zeigen(d);
                for (int id : art) ankreuzen(d.GetDlgItem(id));
                klick(d.GetDlgItem(art.empty() ? IDCANCEL : IDOK));
            });
        klick(projektDialog().ChildWithId(107));
        Pump();
    }
    // "Einfügen" in the editor opens the material choice; each material is
    // searched by its name and its row double-clicked, which puts it after
    // the layer last put in: the layers come inside to outside. "Schließen"
    // ends the choice.
    // The window of that title brought to the top by its entry in the
    // "Window" menu.
    void nachVorn(const std::string& titel) {
        for (int n = 1; n <= 9; ++n)
            if (testsupport::ClickMenuBarEntry(*app->Frame(), "&Window",
                                               "&" + std::to_string(n) + " " + titel)) {
                ProcessEvents();
                return;
            }
        FAIL() << titel << " is not in the Window menu";
    }
    void schichten(TBauteilDialog& d, const std::vector<const char*>& namen) {
        klick(d.GetDlgItem(TBauteilDialog::IDC_EINFUEGEN));
        auto* fenster = dynamic_cast<TDateiWindow*>(app->Client()->BaustoffWahlFenster);
        ASSERT_NE(fenster, nullptr);
        auto& wahl = *dynamic_cast<TBaustoffWahlDialog*>(fenster->Dialog);
        TSftTree& liste = *wahl.Liste();
        klick(wahl.GetDlgItem(TBaustoffWahlDialog::IDC_NAME));
        for (const char* name : namen) {
            // Each transfer brings the editor to the top: the "Window" menu
            // brings the choice back.
            nachVorn("Baustoffe auswählen");
            tippen(wahl, 115, name);
            klick(wahl.GetDlgItem(TBaustoffWahlDialog::IDC_SUCHEN));
            int zeile = -1;
            for (int z = 0; z < liste.GetCount() && zeile < 0; ++z)
                if (liste.GetCellText(z, 0) == name) zeile = z;
            ASSERT_GE(zeile, 0) << name;
            const auto r = liste.GetCellRect(zeile, 0);
            ASSERT_TRUE(r.has_value()) << name;
            const int vorher = d.AktuellerBereich()->AnzahlSchichten();
            testsupport::DoubleClick(liste, {r->left + 5, (r->top + r->bottom) / 2});
            ProcessEvents(testsupport::DoubleClickTime() + 50);
            ASSERT_EQ(d.AktuellerBereich()->AnzahlSchichten(), vorher + 1) << name;
        }
        klick(wahl.GetDlgItem(IDOK));
    }
    void cadImport(const char* datei) {
        fs::copy_file(kHier / "cad" / datei, ordner() / "divarod.txt",
                      fs::copy_options::overwrite_existing);
        meldungen().Answer(IDYES);
        meldungen().Answer(IDOK);
        ASSERT_TRUE(
            testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "CAD-Da&ten importieren"));
        Pump();
    }
};

// The catalogue picker answers with the maker's first component.
struct ErsteKatalogbauteile : EditorZugang {
    bool BauteileWaehlen(std::vector<TBaustoffSchluessel>& gewaehlt) override {
        const TBauteilDatei* katalog = Kataloge().Bauteile();
        EXPECT_TRUE(katalog && !katalog->Liste().IsEmpty());
        if (!katalog || katalog->Liste().IsEmpty()) return false;
        gewaehlt.push_back(katalog->Liste()[0].Schluessel);
        return true;
    }
};

// "Gebäude-Typ" in the project's settings: low inside temperatures.
void niedrigeInnentemperaturen(Gespeichert& f) {
    f.services.Dialogs().Expect([](TDialog& d) {
        auto& blatt = dynamic_cast<TPropertyDialog&>(d);
        zeigen(blatt);
        blatt.SelectTab(1); // "Gebäude-Typ"
        ProcessEvents();
        klick(blatt.GetPageRef(1)->GetDlgItem(125));
        klick(blatt.GetDlgItem(IDOK));
    });
    ASSERT_TRUE(testsupport::ClickMenuBarEntry(*f.app->Frame(), "&Projekt", "&Einstellungen..."));
    f.Pump();
    ASSERT_EQ(f.v().NormaleInnentemperatur, 0);
}

const Weg kWege[] = {
    {"NeuUndAbbrechen",
     [](Gespeichert& f) {
         f.neu("Fenster Süd", {});
         klick(f.editor().GetDlgItem(IDCANCEL));
         f.Pump();
     }},
    // A floor on the ground: DIN 4108-2 Table 2 does not apply to its kind.
    {"NeuAlsBodenplatteUndOk",
     [](Gespeichert& f) {
         f.neu("Bodenplatte", {127});
         okKlick(f.editor());
         f.Pump();
     }},
    {"OptimierenUndOk",
     [](Gespeichert& f) {
         TRBauteil* wand = nullptr;
         for (TRBauteil& t : f.v().RBauteile)
             if (!wand && !t.Flaechenanteile.IsEmpty() &&
                 t.Flaechenanteile[0].AnzahlSchichten() >= 3)
                 wand = &t;
         ASSERT_NE(wand, nullptr);
         Editoren().BauteilEditor(*wand, nullptr, EditorAuftrag::Zeigen);
         f.Pump();
         TBauteilDialog& d = f.editor();
         f.services.Dialogs().Expect([](TDialog& dlg) {
             zeigen(dlg);
             dlg.GetDlgItem(110)->SetWindowText("0.150");
             klick(dlg.GetDlgItem(IDOK));
         });
         d.ZeileWaehlen(1);
         const auto gewaehlt = testsupport::ClickInNextPopupMenu("Optimieren");
         const auto r = d.SchichtTabelle()->GetCellRect(1, 0);
         ASSERT_TRUE(r.has_value());
         testsupport::RightClick(*d.SchichtTabelle(), {r->left + 5, (r->top + r->bottom) / 2});
         ProcessEvents();
         ASSERT_TRUE(*gewaehlt);
         okKlick(d);
         f.Pump();
     }},
    {"CadImportMitNeuenElementen",
     [](Gespeichert& f) { f.cadImport("anbau_mit_bodenplatte.txt"); }},
    {"AusDateiEinfuegen",
     [](Gespeichert& f) {
         ASSERT_NE(f.kataloge(), nullptr);
         Korpus().Editoren = std::make_shared<ErsteKatalogbauteile>();
         f.services.Dialogs().Expect([](TDialog& d) {
             zeigen(d);
             klick(d.GetDlgItem(105)); // "Sofort einer Hüllfläche zuordnen"
             klick(d.GetDlgItem(IDOK));
         });
         klick(Gespeichert::projektDialog().ChildWithId(103));
         f.Pump();
     }},
    {"VarianteKopieren",
     [](Gespeichert& f) {
         f.services.Dialogs().Expect([](TDialog& d) {
             zeigen(d);
             klick(d.GetDlgItem(107)); // "&Kopieren"
             klick(d.GetDlgItem(IDOK));
         });
         ASSERT_TRUE(testsupport::ClickMenuBarEntry(*f.app->Frame(), "&Projekt", "V&ariante..."));
         f.Pump();
     }},
    {"VolumenOk",
     [](Gespeichert& f) {
         f.services.Dialogs().Expect([](TDialog& d) {
             zeigen(d);
             klick(d.GetDlgItem(IDOK));
         });
         ASSERT_TRUE(testsupport::ClickMenuBarEntry(*f.app->Frame(), "&Projekt", "V&olumen..."));
         f.Pump();
     }},
    // The settings reach the cross-sections: a building with low inside
    // temperatures changes their inner surface temperatures.
    {"EinstellungenNiedrigeInnentemperaturen", niedrigeInnentemperaturen},
};

// Typed into an edit control as the user types: the whole text replaced.
void tippen(TDialog& d, int id, const char* text) {
    auto* e = d.Item<TEdit>(id);
    ASSERT_NE(e, nullptr) << id;
    e->SetFocus();
    e->Type(text);
    ProcessEvents();
}

// A key pressed in a control, as often as given.
void tasten(TDialog& d, int id, uint32_t taste, int mal) {
    TWindow* w = d.GetDlgItem(id);
    ASSERT_NE(w, nullptr) << id;
    w->SetFocus();
    for (int i = 0; i < mal; ++i) testsupport::PressKey(*w, taste);
    ProcessEvents();
}

// A component type made in the dialogs and placed on the first facade at
// once: its kind and situation clicked in "Bauteil-Einstellungen", its
// layers taken from the material choice inside to outside, then what else
// the case enters in the editor, and OK. `meldungen`: the editor's notes
// on the way (each answered with OK).
struct Bauteilfall {
    const char* name;
    std::vector<int> art;
    std::vector<const char*> schichten;
    int meldungen = 0;
    std::function<void(Gespeichert&, TBauteilDialog&)> danach = {};
    void (*vorher)(Gespeichert&) = nullptr; // settings changed before
};

const char* const kPutz = "Kalk-/Kalkzementputz";
const char* const kDaemmung = "Mineralwolle WLS 033 Kat. I";

// A roller-shutter box: a new layer of the group "Rolladenkästen" with its
// thermal resistance and thickness typed in.
void rolladenkasten(Gespeichert& f, TBauteilDialog& d) {
    f.services.Dialogs().Expect([](TDialog& g) {
        zeigen(g);
        tasten(g, 111, VK_DOWN, 10); // "Rolladenkästen"
        klick(g.GetDlgItem(IDOK));
    });
    f.services.Dialogs().Expect([](TDialog& s) {
        zeigen(s);
        tippen(s, 109, "2.000"); // 1/Lambda, m²K/W
        tippen(s, 112, "250");   // mm
        klick(s.GetDlgItem(IDOK));
    });
    klick(d.GetDlgItem(TBauteilDialog::IDC_NEU));
    ASSERT_EQ(d.AktuellerBereich()->AnzahlSchichten(), 2);
    EXPECT_EQ(d.AktuellerBereich()->Schichten[1].Schluessel.Gruppe, 11);
}

// Surface heating in the second layer of the range.
void flaechenheizung(Gespeichert&, TBauteilDialog& d) {
    auto* box = d.GetDlgItem(TBauteilDialog::IDC_FLAECHENHEIZUNG);
    ASSERT_NE(box, nullptr);
    const TRect b = box->GetClientRect();
    testsupport::LeftClick(*box, TPoint(8, (b.top + b.bottom) / 2));
    ProcessEvents();
    tasten(d, TBauteilDialog::IDC_HEIZSCHICHT, VK_DOWN, 1);
    ASSERT_EQ(d.AktuellerBereich()->Heizschicht, 2);
}

// A second area range of 20 %, copied from the first (cut to 80 %), given
// an extra layer.
void zweiBereiche(Gespeichert& f, TBauteilDialog& d) {
    f.services.Dialogs().Expect([&f](TDialog& b) {
        zeigen(b);
        f.services.Dialogs().Expect([](TDialog& a) {
            zeigen(a);
            tippen(a, 102, "80");
            klick(a.GetDlgItem(IDOK));
        });
        f.services.Dialogs().Expect([](TDialog& a) {
            zeigen(a);
            klick(a.GetDlgItem(IDOK)); // the 20 % that are left
        });
        klick(b.GetDlgItem(105)); // "Ändern" of the selected first range
        klick(b.GetDlgItem(107)); // "Kopieren"
        klick(b.GetDlgItem(IDOK));
    });
    klick(d.GetDlgItem(TBauteilDialog::IDC_BEREICHE));
    ASSERT_EQ(d.Bauteil()->Flaechenanteile.GetItemsInContainer(), 2u);
    ASSERT_EQ(d.AktuellerBereich()->Nummer, 1);
    f.schichten(d, {"Holzfaserdämmplatte 040"});
}

const Bauteilfall kBauteilfaelle[] = {
    {"Aussenwand", {118}, {kPutz, "Kalksandstein-Mauerwerk 1800", kDaemmung, "Kunstharzputz"}},
    // The ventilated layer and all outside it count for nothing.
    {"AussenwandHinterlueftet",
     {118, 134},
     {"Gipskartonplatte", "PE-Folie (Dampfsperre)", kDaemmung, "Luftschicht bewegt",
      "Vollklinker-Mauerwerk 2000"},
     1},
    {"MehrschaligesMauerwerk",
     {118, 110},
     {kPutz, "Kalksandstein-Mauerwerk 1800", kDaemmung, "Ruhende Luftschicht 50 mm",
      "Vollklinker-Mauerwerk 2000"}},
    {"Abseitenwand",
     {109},
     {"Gipskartonplatte", "PE-Folie (Dampfsperre)", kDaemmung, "Nadelholz 500"}},
    {"Dach",
     {126},
     {"Stahlbeton 1 % Bewehrung", "PE-Folie (Dampfsperre)", "EPS WLS 033 Kat. I",
      "Bitumendachbahn"}},
    // Its U-value carries a surcharge its temperature profile leaves out.
    {"Umkehrdach",
     {126, 101},
     {"Stahlbeton 1 % Bewehrung", "Bitumendachbahn", "XPS WLS 028 Kat. I"},
     0,
     [](Gespeichert&, TBauteilDialog& d) {
         ASSERT_EQ(d.Bauteil()->Umkehrdach, 1);
         EXPECT_GT(d.AktuellerBereich()->Delta_k, 0);
     }},
    {"DeckeUnterDachraum",
     {126, 141},
     {"Gipskartonplatte", "PE-Folie (Dampfsperre)", kDaemmung, "Nadelholz 500"}},
    {"BodenplatteAufErdreich",
     {127, 139},
     {"Zementestrich", "PE-Folie (Dampfsperre)", "EPS WLS 033 Kat. I", "Normalbeton 2400"}},
    {"BodenUeberHohlraum",
     {127, 140},
     {"Zementestrich", "EPS WLS 033 Kat. I", "Stahlbeton 1 % Bewehrung"}},
    {"WandAnErdreich",
     {127, 135},
     {kPutz, "Normalbeton 2400", "Bitumendachbahn", "XPS WLS 026 Kat. I"}},
    {"Kellerdecke",
     {127, 142},
     {"Zementestrich", "EPS WLS 033 Kat. I", "Stahlbeton 1 % Bewehrung"}},
    {"DeckeGegenAussenluft",
     {128},
     {"Zementestrich", "Stahlbeton 1 % Bewehrung", kDaemmung, "Kunstharzputz"}},
    {"TrennwandZuUnbeheiztemRaum", {105}, {kPutz, "Kalksandstein-Mauerwerk 1800", kPutz}},
    {"GlasvorbauEinfachverglasung", {122, 108}, {kPutz, "Porenbeton-Planstein 350", kPutz}},
    {"GlasvorbauIsolierverglasung", {122, 111}, {kPutz, "Porenbeton-Planstein 350", kPutz}},
    {"GlasvorbauWaermeschutzglas", {122, 112}, {kPutz, "Porenbeton-Planstein 350", kPutz}},
    {"Flaechenheizung",
     {118},
     {kPutz, "Zementestrich", "Kalksandstein-Mauerwerk 1800", kDaemmung, "EPS WLS 033 Kat. I",
      "Kunstharzputz"},
     0,
     flaechenheizung},
    {"Rolladenkasten", {118}, {kPutz}, 0, rolladenkasten},
    {"ZweiFlaechenbereiche",
     {118},
     {kPutz, "Kalksandstein-Mauerwerk 1800", kDaemmung, "Kunstharzputz"},
     0,
     zweiBereiche},
    {"AussenwandNiedrigeInnentemperaturen",
     {118},
     {kPutz, "Kalksandstein-Mauerwerk 1800", kDaemmung, "Kunstharzputz"},
     0,
     {},
     niedrigeInnentemperaturen},
};

std::vector<Weg> bauteilWege() {
    std::vector<Weg> wege;
    for (const Bauteilfall& fall : kBauteilfaelle)
        wege.push_back({fall.name, [&fall](Gespeichert& f) {
                            ASSERT_NE(f.kataloge(), nullptr);
                            if (fall.vorher) fall.vorher(f);
                            if (f.HasFatalFailure()) return;
                            f.neu(fall.name, fall.art, {105});
                            TBauteilDialog& d = f.editor();
                            for (int i = 0; i < fall.meldungen; ++i) f.meldungen().Answer(IDOK);
                            f.schichten(d, fall.schichten);
                            if (fall.danach) fall.danach(f, d);
                            if (f.HasFatalFailure()) return;
                            f.nachVorn(d.Fenster->GetCaption());
                            okKlick(d);
                            f.Pump();
                        }});
    return wege;
}

// A window type made in the dialogs and placed on the first facade at
// once, with the values and choices of the case typed and clicked in its
// editor, and OK.
struct Fensterfall {
    const char* name;
    const char* kF;
    const char* g;
    std::function<void(Gespeichert&, TFensterBearbeitenDialog&)> danach = {};
};

using F = TFensterBearbeitenDialog;

const Fensterfall kFensterfaelle[] = {
    {"Fenster", "1.60", "0.60"},
    // Single glazing is allowed only over a large area.
    {"FensterEinfachGrossflaechig", "5.20", "0.87",
     [](Gespeichert&, F& d) {
         ankreuzen(d.GetDlgItem(F::IDC_EINFACH));
         ankreuzen(d.GetDlgItem(F::IDC_GROSSFLAECHIG));
         EXPECT_EQ(d.Bearbeitet()->Einfachverglasung, 1);
     }},
    {"FensterGlasUndRahmenNachDIN", "1.60", "0.60",
     [](Gespeichert&, F& d) {
         ankreuzen(d.GetDlgItem(F::IDC_GLASRAHMEN));
         ankreuzen(d.GetDlgItem(F::IDC_DIN));
         tasten(d, F::IDC_RAHMENGRUPPE, VK_DOWN, 1);
         tasten(d, F::IDC_KV_LISTE, VK_DOWN, 2);
     }},
    {"FensterGlasUndRahmenanteil", "1.60", "0.60",
     [](Gespeichert&, F& d) {
         ankreuzen(d.GetDlgItem(F::IDC_GLASRAHMEN));
         tippen(d, F::IDC_KR, "1.8");
         tippen(d, F::IDC_KV, "1.1");
         tippen(d, F::IDC_RAHMENANTEIL, "30");
     }},
    {"FensterVorHeizkoerper", "1.20", "0.60",
     [](Gespeichert&, F& d) {
         ankreuzen(d.GetDlgItem(F::IDC_HEIZKOERPER));
         ankreuzen(d.GetDlgItem(F::IDC_ABDECKUNG));
     }},
    // Under 15° a window takes the irradiation of a roof.
    {"Dachfenster", "1.60", "0.60", [](Gespeichert&, F& d) { tippen(d, F::IDC_NEIGUNG, "10"); }},
    {"FensterVerschattet", "1.60", "0.60",
     [](Gespeichert&, F& d) {
         tippen(d, F::IDC_VERSCHATTUNG, "30");
         tippen(d, F::IDC_Z_FEST, "0.5");
         tippen(d, F::IDC_Z_BEWEGLICH, "0.7");
     }},
    {"FensterImGlasvorbau", "1.60", "0.60",
     [](Gespeichert& f, F& d) {
         f.services.Dialogs().Expect([](TDialog& g) {
             zeigen(g);
             ankreuzen(g.GetDlgItem(109)); // the window lies in a glazed annex
             ankreuzen(g.GetDlgItem(111)); // "Glasvorbau mit Isolierverglasung"
             klick(g.GetDlgItem(IDOK));
         });
         klick(d.GetDlgItem(F::IDC_GLASVORBAU));
     }},
};

std::vector<Weg> fensterWege() {
    std::vector<Weg> wege;
    for (const Fensterfall& fall : kFensterfaelle)
        wege.push_back({fall.name, [&fall](Gespeichert& f) {
                            f.neu(fall.name, {}, {103, 105});
                            F& d = f.fensterEditor();
                            tippen(d, F::IDC_KF, fall.kF);
                            tippen(d, F::IDC_G, fall.g);
                            if (fall.danach) fall.danach(f, d);
                            if (f.HasFatalFailure()) return;
                            ASSERT_TRUE(testsupport::Activate(d));
                            d.GetDlgItem(IDOK)->SetFocus();
                            klick(d.GetDlgItem(IDOK));
                            f.Pump();
                        }});
    return wege;
}

TEST_P(Gespeichert, OeffnetOhneMeldungUndUnveraendert) {
    const auto& [weg, beispiel] = GetParam();
    const fs::path datei = ordner() / beispiel;
    fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / beispiel, datei);
    oeffnen(datei);
    ASSERT_NE(projekt(), nullptr);
    weg.gehen(*this);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Korpus().ProjektGeaendert);
    // What the windows and sheets show already is what opening computes.
    const auto abweichend = ErgebnisseNeuBerechnen(*projekt(), ErgebnisseMerken(*projekt()));
    EXPECT_TRUE(abweichend.empty()) << GeaenderteErgebnisseMeldung(abweichend);
    ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "&Speichern"));
    Pump();
    ASSERT_FALSE(Korpus().ProjektGeaendert) << ::testing::PrintToString(texte());
    befehl(CM_PROJEKT_SCHLIESSEN);
    ASSERT_EQ(projekt(), nullptr);

    const size_t vorher = meldungen().Calls().size();
    oeffnen(datei);
    ASSERT_NE(projekt(), nullptr);
    // An unexpected message box fails the test with its text; none may come.
    EXPECT_EQ(meldungen().Calls().size(), vorher);
    EXPECT_FALSE(Korpus().ProjektGeaendert);
    EXPECT_TRUE(projekt()->NeuBerechneteErgebnisse().empty())
        << GeaenderteErgebnisseMeldung(projekt()->NeuBerechneteErgebnisse());
}

const auto kName = [](const auto& info) {
    const std::string beispiel = std::get<1>(info.param);
    return std::string(std::get<0>(info.param).name) + "_" + beispiel.substr(0, beispiel.find('.'));
};

INSTANTIATE_TEST_SUITE_P(Beispiele, Gespeichert,
                         ::testing::Combine(::testing::ValuesIn(kWege),
                                            ::testing::Values("beispiel.pro",
                                                              "beispiel_holzhaus.pro")),
                         kName);

// Every kind of component and window the dialogs make, in the example house.
INSTANTIATE_TEST_SUITE_P(Bauteilarten, Gespeichert,
                         ::testing::Combine(::testing::ValuesIn(bauteilWege()),
                                            ::testing::Values("beispiel.pro")),
                         kName);
INSTANTIATE_TEST_SUITE_P(Fensterarten, Gespeichert,
                         ::testing::Combine(::testing::ValuesIn(fensterWege()),
                                            ::testing::Values("beispiel.pro")),
                         kName);

} // namespace
