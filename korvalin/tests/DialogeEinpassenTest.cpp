// Every text of a dialog shows whole at the dialog's own size, and every
// control lies inside it: each dialog and property page of the program, at
// the size it opens with, in the desktop's fonts. The dialog classes are
// read from the sources, so that a new dialog cannot stay unchecked.
#include "ProjektDialogFixture.h"

#include "hilfsmittel/layout/CurrentProjectFile.h"
#include "hilfsmittel/layout/KopfzeileData.h"
#include "hilfsmittel/layout/LogoGroessen.h"
#include "korvalin/bauteil/TAnteilAendernDialog.h"
#include "korvalin/bauteil/TBTOptimierungDialog.h"
#include "korvalin/bauteil/TBaustoffDialog.h"
#include "korvalin/bauteil/TBaustoffGruppeDialog.h"
#include "korvalin/bauteil/TBaustoffHerstellerDialog.h"
#include "korvalin/bauteil/TBaustoffInfoDialog.h"
#include "korvalin/bauteil/TBaustoffSystemInfoDialog.h"
#include "korvalin/bauteil/TBaustoffWahlDialog.h"
#include "korvalin/bauteil/TBauteilDateiDialog.h"
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/bauteil/TBauteilFlaechenBereicheDialog.h"
#include "korvalin/bauteil/TBauteilInfoDialog.h"
#include "korvalin/bauteil/TBauteilTypDialog.h"
#include "korvalin/bauteil/TBauteilWahlDialog.h"
#include "korvalin/bauteil/TFensterBearbeitenDialog.h"
#include "korvalin/bauteil/TFensterDialog.h"
#include "korvalin/bauteil/TFensterHerstellerDialog.h"
#include "korvalin/bauteil/TFensterInfoDialog.h"
#include "korvalin/bauteil/TFensterWahlDialog.h"
#include "korvalin/bauteil/TGlasvorbauDialog.h"
#include "korvalin/bauteil/TLambdaDialog.h"
#include "korvalin/datenblatt/Seitendialoge.h"
#include "korvalin/datenblatt/TLayoutDialog.h"
#include "korvalin/layout/LayoutEinstellungen.h"
#include "korvalin/projekt/TBTVergleichDialog.h"
#include "korvalin/projekt/TBauteilEinfuegenDialog.h"
#include "korvalin/projekt/TBauteilFassadenZuordnenDialog.h"
#include "korvalin/projekt/TBauteilNameDialog.h"
#include "korvalin/projekt/TBauteilNeuDialog.h"
#include "korvalin/projekt/TBrennstoffDialog.h"
#include "korvalin/projekt/TFassadenWerteDialog.h"
#include "korvalin/projekt/TFlaechenVolumenDialog.h"
#include "korvalin/projekt/TGradtagzahlenDialog.h"
#include "korvalin/projekt/TSicherungskopieDialog.h"
#include "korvalin/projekt/TVariantenManagerDialog.h"
#include "korvalin/projekt/TVolumenFunktionenDialog.h"
#include "korvalin/projekt/TWarmwasserbedarfDialog.h"
#include "korvalin/shell/Export.h"
#include "korvalin/shell/KatalogZugang.h"
#include "korvalin/shell/TOptionenDialog.h"
#include "korvalin/shell/TStartUpDialog.h"
#include "korvalin/shell/korpusAboutDlg.h"
#include "stammwerk/modell/TProjekt.h"
#include "tauplot/property/TPropertyDialog.h"
#include "tauplot/property/TPropertyPage.h"
#include "tauplot/property/TPropertyTab.h"
#include "testsupport/DialogFit.h"
#include "testsupport/UserInput.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <typeinfo>

namespace {

namespace fs = std::filesystem;
using projekttest::ProjektDialogTest;

// Gives the demangled dynamic class of the window, so a TBauteilDialog reads as "TBauteilDialog"
// and not as its mangled typeid name. If demangling fails it falls back to the raw name. The
// buffer that __cxa_demangle allocated is released with free, and free of a null pointer does
// nothing. These strings are later compared with the names read from the headers, so both sides
// must use the same spelling.
std::string klassenname(const TWindow& w) {
    const char* roh = typeid(w).name();
    int status = 0;
    char* lesbar = abi::__cxa_demangle(roh, nullptr, nullptr, &status);
    std::string name = status == 0 && lesbar ? lesbar : roh;
    std::free(lesbar);
    return name;
}

// The classes of the program's sources that derive from a dialog class.
std::set<std::string> dialogKlassen(const fs::path& wurzel) {
    // Captures a class name and the first public base it lists. It skips an optional final and one
    // simple template argument. For example, "class TLambdaDialog : public TDialog" and "class TX
    // final : public TBase<T>" yield the pairs TLambdaDialog→TDialog and TX→TBase. Private,
    // protected and second bases are not seen.
    static const std::regex klasse(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+)(?:<\w+>)?)");
    // Maps each class to its direct base. A class matched twice keeps the base of the match read
    // last.
    std::map<std::string, std::string> basis;
    for (const auto& e : fs::recursive_directory_iterator(wurzel)) {
        // Only headers are read, and none that sit directly in a folder named tests, so the test
        // helpers' own classes are never demanded.
        if (e.path().extension() != ".h" || e.path().parent_path().filename() == "tests") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator i(s.begin(), s.end(), klasse), ende; i != ende; ++i)
            basis[(*i)[1]] = (*i)[2];
    }
    // Walks up from a class through its recorded bases until it reaches one of the three dialog
    // roots. A base declared in no scanned header ends the walk with an empty name and gives
    // false. The same happens to a chain longer than ten steps.
    const auto istDialog = [&](std::string k) {
        for (int tiefe = 0; tiefe < 10 && !k.empty(); ++tiefe) {
            if (k == "TDialog" || k == "TPropertyPage" || k == "TPropertyDialog") return true;
            auto it = basis.find(k);
            k = it == basis.end() ? "" : it->second;
        }
        return false;
    };
    std::set<std::string> dialoge;
    for (const auto& [k, b] : basis)
        if (istDialog(k)) dialoge.insert(k);
    return dialoge;
}

// A dialog over a record of its own that outlives it.
template <class D, class S>
std::unique_ptr<TDialog> mitDaten() {
    // Static, so each D/S pair has one record that lives to the end of the program. The dialog may
    // keep a reference to it after this factory returns. Repeated calls with the same pair share
    // that record.
    static S daten;
    return std::make_unique<D>(nullptr, daten);
}

// Collects every fit problem in fehler and every class seen in geprueft. Failures are reported
// only at the end, so one run lists all of them. geprueft is later compared with the classes
// scanned from the sources.
struct Einpassen : ProjektDialogTest {
    std::vector<std::string> fehler;
    std::set<std::string> geprueft;

    // The dialog at its opening size, as the user first sees it.
    void pruefen(TDialog& d, const std::string& name) {
        // The window is shown and events are pumped before measuring, so the layout and the
        // desktop fonts are in effect when FitProblems looks at the controls.
        d.ShowWindow(SW_SHOW);
        testsupport::ProcessEvents();
        // For a sheet this records the sheet's own class. blattPruefen records its pages
        // separately.
        geprueft.insert(klassenname(d));
        for (const std::string& f : testsupport::FitProblems(d)) fehler.push_back(name + ": " + f);
    }
    // A sheet: every page.
    void blattPruefen(TDialog& d, const std::string& name) {
        // A reference dynamic_cast throws std::bad_cast if the dialog is not a property dialog, so
        // only sheets may be passed here.
        auto& s = dynamic_cast<TPropertyDialog&>(d);
        for (int i = 0; i < s.GetEntryCount(); ++i) {
            // Each tab is selected and events are pumped before the whole sheet is checked. The
            // label then names the tab, e.g. "Layout-Einstellungen, " followed by the tab's text.
            s.SelectTab(i);
            testsupport::ProcessEvents();
            // The page's class is recorded only when GetPageRef returns a page.
            if (auto* seite = s.GetPageRef(i)) geprueft.insert(klassenname(*seite));
            pruefen(s, name + ", " + s.GetTabStrip()->GetTabText(i));
        }
    }
    void ausfuehren(TDialog& dialog, const std::string& name) {
        // The handler must be registered before Execute, since it runs when the dialog opens
        // modally. It checks the dialog and cancels it, which lets Execute return. name is copied
        // into the handler.
        services.Dialogs().Expect([this, name](TDialog& d) {
            pruefen(d, name);
            d.CmCancel();
        });
        dialog.Execute();
    }
};

TEST_F(Einpassen, JederTextPasstInSeinFeldUndJedesFeldInSeinenDialog) {
    // Opens the project and shows its dialog, which is checked first under the label "Projekt".
    TProjekt& p = Oeffnen();
    Zeigen();
    pruefen(*dialog, "Projekt");
    // Copies of the shipped lists for the list dialogs.
    const auto ordner = dirs.Root() / "programm";
    // copy_file with default options throws if the target already exists, so each list is copied
    // once into a new folder.
    fs::create_directories(ordner);
    for (const char* n : {"orte_qtx.dat", "orte_anw.dat", "bren_qtx.dat", "bren_anw.dat"})
        fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / n, ordner / n);

    // The project settings: every page of the sheet.
    services.Dialogs().Expect([this](TDialog& d) {
        blattPruefen(d, "Projekt - Einstellungen");
        d.CmCancel();
    });
    // Command 5001 of the project dialog opens the settings sheet that the handler above checks.
    // The ASSERT fails if the command is not handled.
    ASSERT_TRUE(dialog->EvCommand(5001, 0, 0));

    // The layout settings of the data sheets: every page.
    services.State().Get<CurrentProjectFile>().path = dirs.Root() / "Haus.pro";
    services.Dialogs().Expect([this](TDialog& d) {
        // Recorded here as well, so the sheet class counts even if it has no pages and pruefen
        // never runs for it.
        geprueft.insert(klassenname(d));
        blattPruefen(d, "Layout-Einstellungen");
        d.CmCancel();
    });
    TKopfzeileData kopf;
    TLogoGroessen logo;
    // Runs the layout settings with default header and logo data. The sheet is caught by the
    // handler registered just above.
    LayoutEinstellungenBearbeiten({nullptr, LayoutZiel::Projekt, &kopf, &logo});

    // The catalogues over copies of the shipped files.
    const auto daten = dirs.Dirs().programData;
    for (const char* n : {"bs_din.dat", "bs_qtx.dat", "bs_anw.dat", "bt_qtx.dat", "bt_anw.dat",
                          "fnst_din.dat", "fnst_qtx.dat", "fnst_anw.dat"})
        fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / n, daten / n,
                      fs::copy_options::overwrite_existing);
    Korpus().Kataloge = std::make_shared<ModellKataloge>(daten);

    // The factories below index element 0 of these three lists, so each list must be non-empty.
    ASSERT_FALSE(p.RBauteile.IsEmpty());
    ASSERT_FALSE(p.Fassaden.IsEmpty());
    ASSERT_FALSE(p.RFenster.IsEmpty());
    // A copy of the first component. The editing dialogs work on it rather than on the project's
    // own entry.
    TRBauteil t = p.RBauteile[0];
    // Pairs of a label and a factory. The factories capture t, p and ordner by reference, which
    // stay valid while the loop below runs.
    const std::vector<std::pair<std::string, std::function<std::unique_ptr<TDialog>()>>> dialoge{
        {"Bauteil-Typ", [&] { return std::make_unique<TBauteilTypDialog>(nullptr, &t, &p); }},
        {"Bauteil-Info", [&] { return std::make_unique<TBauteilInfoDialog>(nullptr, t); }},
        {"Flächenbereiche",
         [&] { return std::make_unique<TBauteilFlaechenBereicheDialog>(nullptr, &t); }},
        {"Neues Bauteil", mitDaten<TBauteilNeuDialog, TBauteilNeuStruct>},
        {"Neuer Name",
         [] {
             // Static, so the string the dialog keeps by reference outlives this factory.
             static std::string name = "Außenwand";
             return std::make_unique<TBauteilNameDialog>(nullptr, name, "Neuer Name");
         }},
        {"Export", mitDaten<TExportDialog, TExportStruct>},
        {"Gebäudehüllfläche",
         [&] {
             static TFassadenWerteStruct daten;
             daten.Fassade = 1; // at full height; short, the defaults are hidden by rule
             return std::make_unique<TFassadenWerteDialog>(nullptr, daten, p.Fassaden[0], p);
         }},
        {"Brennstoffe", [&] { return std::make_unique<TBrennstoffDialog>(nullptr, ordner); }},
        {"Orte", [&] { return std::make_unique<TGradtagzahlenDialog>(nullptr, ordner); }},
        {"Warmwasserbedarf", [] { return std::make_unique<TWarmwasserbedarfDialog>(nullptr); }},
        {"Bauteile einfügen", mitDaten<TBauteilEinfuegenDialog, TBauteilEinfuegenStruct>},
        {"Fassaden zuordnen",
         mitDaten<TBauteilFassadenZuordnenDialog, TBauteilFassadenZuordnenStruct>},
        {"Varianten", [] { return std::make_unique<TVariantenManagerDialog>(nullptr); }},
        {"Vergleich", [] { return std::make_unique<TBTVergleichDialog>(nullptr); }},
        {"Volumenfunktionen",
         [] { return std::make_unique<TVolumenFunktionenDialog>(nullptr, 0); }},
        {"Sicherungskopie",
         [] {
             // A three-element choice array. It is static for the same lifetime reason as the
             // records of mitDaten.
             static uint16_t wahl[3] = {1, 0, 0};
             return std::make_unique<TSicherungskopieDialog>(nullptr, wahl);
         }},
        {"Sicherungskopie mit Markierungen",
         [] {
             static uint16_t wahl[3] = {0, 0, 1};
             return std::make_unique<TSicherungskopieDialog>(
                 nullptr, wahl, TSicherungskopieDialog::Fall::Gleich, true);
         }},
        {"Optionen", [] { return std::make_unique<TOptionenDialog>(nullptr); }},
        {"Info", [] { return std::make_unique<korpusAboutDlg>(nullptr); }},
        {"Gehe zu Seite", [] { return std::make_unique<TGoToSeiteDialog>(nullptr, "Seite", 9); }},
        {"Seitennummerierung",
         [] { return std::make_unique<TSeitenNummerierungDialog>(nullptr, "1"); }},
        {"Anteil", mitDaten<TAnteilAendernDialog, TAnteilStruct>},
        {"Optimierung",
         [] {
             static TBauteilOptimierungStruct daten;
             return std::make_unique<TBTOptimierungDialog>(nullptr, daten, true);
         }},
        {"Baustoffgruppe", mitDaten<TBaustoffGruppeDialog, TBaustoffGruppeStruct>},
        {"Glasvorbau", mitDaten<TGlasvorbauDialog, TGlasvorbauStruct>},
        {"Lambda",
         [] {
             static TLambdaStruct daten;
             return std::make_unique<TLambdaDialog>(nullptr, daten, 0.13, 0.04);
         }},
        {"Fenster-Info",
         [&] { return std::make_unique<TFensterInfoDialog>(nullptr, p.RFenster[0], true); }},
        {"Fenster-Hersteller",
         [&] { return std::make_unique<TFensterHerstellerDialog>(nullptr, p.RFenster[0]); }},
        {"Baustoff-Info",
         [] {
             static TBaustoff b;
             return std::make_unique<TBaustoffInfoDialog>(nullptr, b, false);
         }},
        {"Baustoff-Hersteller",
         [] {
             static TBaustoff b;
             return std::make_unique<TBaustoffHerstellerDialog>(nullptr, b, false);
         }},
        {"Baustoff-System",
         [] {
             static TBaustoff b;
             return std::make_unique<TBaustoffSystemInfoDialog>(nullptr, b, false);
         }},
        {"Flächen und Volumen",
         [] {
             // An entry from a drawing's expression opens the formula part too.
             static TDimVolumenListe liste;
             // The guard keeps repeated calls from adding the entry again. The list therefore
             // holds exactly one area, with Formelmodus 1.
             if (liste.IsEmpty()) {
                 TDimVolumen d;
                 d.Name = "Fläche 1";
                 d.Formelmodus = 1;
                 liste.Add(d);
             }
             return std::make_unique<TFlaechenVolumenDialog>(nullptr, liste, 0, "Wand", 0);
         }},
        {"Layout",
         [] {
             static TLayoutDialogStruct daten;
             return std::make_unique<TLayoutDialog>(nullptr, &daten);
         }},
        {"Baustoff-Datei", [] { return std::make_unique<TBaustoffDialog>(nullptr); }},
        {"Baustoffe auswählen",
         [] { return std::make_unique<TBaustoffWahlDialog>(nullptr, TBaustoffSchluessel{}); }},
        {"Bauteil-Datei", [] { return std::make_unique<TBauteilDateiDialog>(nullptr); }},
        {"Bauteile in Projekt einfügen",
         [] { return std::make_unique<TBauteilWahlDialog>(nullptr); }},
        {"Fenster-Datei", [] { return std::make_unique<TFensterDialog>(nullptr); }},
        {"Fenster einfügen", [] { return std::make_unique<TFensterEinfuegenDialog>(nullptr); }},
        {"Fenster auswählen", mitDaten<TFensterWahlDialog, TFensterSchluessel>},
        {"Bauteil", [&] { return std::make_unique<TBauteilDialog>(nullptr, &t, 0, nullptr); }},
        {"Fenster",
         [&] {
             return std::make_unique<TFensterBearbeitenDialog>(nullptr, &p.RFenster[0], nullptr);
         }},
        {"Start", [] { return std::make_unique<TStartUpDialog>(nullptr, StartUpRessource(16)); }},
    };
    // Each dialog is built, run and cancelled, then destroyed at the end of its iteration, before
    // the next one is made.
    for (const auto& [name, machen] : dialoge) {
        auto d = machen();
        ausfuehren(*d, name);
    }

    // Every dialog class of the sources was opened here.
    // Bases that are never opened on their own.
    const std::set<std::string> basen{"TDateiDialog",        "TBaustoffBasisDialog",
                                      "TBauteilBasisDialog", "TBaustoffDialogBasis",
                                      "TFensterBasisDialog", "TReferenzListenDialog",
                                      "TSeitenDialog",       "TEinstellungenProperty"};
    std::set<std::string> offen;
    // The scan starts at the parent of the test directory. A class counts as open if it was never
    // recorded as shown and is not one of the listed bases.
    for (const auto& k : dialogKlassen(fs::path(KORVALIN_TEST_DIR).parent_path()))
        if (!geprueft.count(k) && !basen.count(k)) offen.insert(k);
    std::string alle;
    for (const auto& f : fehler) alle += f + "\n";
    // Both checks report every entry at once: first the fit problems, one per line, then the
    // unopened classes.
    EXPECT_TRUE(fehler.empty()) << alle;
    std::string fehlend;
    for (const auto& k : offen) fehlend += k + " ";
    EXPECT_TRUE(offen.empty()) << "not opened: " << fehlend;
}

} // namespace
