// Every way that makes or changes results leaves the project as reading its
// saved file computes it: saved and opened again, the example projects name
// no stored result that differs and open unchanged.
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/bauteil/TBauteilWindow.h"
#include "korvalin/shell/EditorZugang.h"
#include "korvalin/shell/KatalogZugang.h"
#include "korvalin/shell/TSftTree.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/services/MessageBox.h"
#include "platform/window/Application.h"
#include "stammwerk/modell/ErgebnisPruefung.h"
#include "stammwerk/modell/TBauteilDatei.h"
#include "tauplot/property/TPropertyDialog.h"
#include "tauplot/property/TPropertyPage.h"
#include "testsupport/ControlInput.h"
#include "testsupport/MenuInput.h"
#include "testsupport/UserInput.h"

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

struct Weg {
    const char* name;
    void (*gehen)(Gespeichert&);
};

struct Gespeichert : Projektbefehle, ::testing::WithParamInterface<std::tuple<Weg, const char*>> {
    TProjekt& v() const { return *projekt()->AktuellesProjekt; }
    static TWindow& projektDialog() { return *Korpus().ProjektDialog; }
    TBauteilDialog& editor() {
        auto& liste = app->Client()->Ansichten.BauteilEditoren;
        EXPECT_FALSE(liste.empty());
        return *static_cast<TBauteilWindow*>(liste.back())->Dialog();
    }
    // "Neu" in the project dialog for a component type of that name; the
    // kind dialog that follows gets the clicks (none: "Abbrechen").
    void neu(const char* name, std::vector<int> art) {
        services.Dialogs().Expect([name](TDialog& d) {
            zeigen(d);
            d.GetDlgItem(101)->SetWindowText(name);
            klick(d.GetDlgItem(IDOK));
        });
        services.Dialogs().Expect([art](TDialog& d) {
            zeigen(d);
            for (int id : art) klick(d.GetDlgItem(id));
            klick(d.GetDlgItem(art.empty() ? IDCANCEL : IDOK));
        });
        klick(projektDialog().ChildWithId(107));
        Pump();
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
         ASSERT_NE(f.bauteilkatalog(), nullptr);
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
    {"EinstellungenNiedrigeInnentemperaturen",
     [](Gespeichert& f) {
         f.services.Dialogs().Expect([](TDialog& d) {
             auto& blatt = dynamic_cast<TPropertyDialog&>(d);
             zeigen(blatt);
             blatt.SelectTab(1); // "Gebäude-Typ"
             ProcessEvents();
             klick(blatt.GetPageRef(1)->GetDlgItem(125));
             klick(blatt.GetDlgItem(IDOK));
         });
         ASSERT_TRUE(
             testsupport::ClickMenuBarEntry(*f.app->Frame(), "&Projekt", "&Einstellungen..."));
         f.Pump();
         ASSERT_EQ(f.v().NormaleInnentemperatur, 0);
     }},
};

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

INSTANTIATE_TEST_SUITE_P(Beispiele, Gespeichert,
                         ::testing::Combine(::testing::ValuesIn(kWege),
                                            ::testing::Values("beispiel.pro",
                                                              "beispiel_holzhaus.pro")),
                         [](const auto& info) {
                             const std::string beispiel = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    beispiel.substr(0, beispiel.find('.'));
                         });

} // namespace
