// The ASCII export of the example house against its golden file, and the
// CAD import of transfer files beside a saved project.
#include "hilfsmittel/Formatter.h"
#include "korvalin/shell/Export.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/services/MessageBox.h"
#include "platform/window/CheckBox.h"
#include "platform/window/Static.h"
#include "testsupport/MenuInput.h"

#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

using shelltest::Projektbefehle;
using testsupport::ReadText;
using testsupport::WriteText;
namespace fs = std::filesystem;

// The golden and cad fixtures are looked up beside the test sources.
const fs::path kHier = KORVALIN_TEST_DIR;

struct Export : Projektbefehle {
    void SetUp() override {
        Projektbefehle::SetUp();
        // The example is copied into the project folder and opened there, so the export file lands
        // beside that copy.
        fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / "beispiel.pro", ordner() / "beispiel.pro");
        oeffnen(ordner() / "beispiel.pro");
        ASSERT_NE(projekt(), nullptr);
    }
    // The same name that ExportDateiName derives, with .pro replaced by .TXT, as checked in
    // ExportText below.
    fs::path ausgabe() const { return ordner() / "beispiel.TXT"; }
};

TEST_F(Export, TheExampleHouseMatchesItsGoldenFile) {
    services.Dialogs().Expect([](TDialog& d) {
        EXPECT_EQ(d.GetCaption(), "ASCII-Export");
        // Nothing chosen by the command: every part is offered.
        for (int id = 101; id <= 105; ++id) EXPECT_EQ(d.Item<TCheckBox>(id)->GetCheck(), 1u);
        d.Item<TCheckBox>(108)->Check();
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    // Answers the one message box expected, the success notice.
    meldungen().Answer(IDOK);
    befehl(CM_EXPORT);
    ASSERT_EQ(meldungen().Calls().size(), 1u);
    EXPECT_EQ(meldungen().Calls()[0].text, "Daten wurden im File beispiel.TXT gespeichert");
    EXPECT_EQ(meldungen().Calls()[0].caption, "Export");
    const fs::path golden = kHier / "golden" / "beispiel.TXT";
    // On the first run the golden file is written from the output and the test fails, so a new
    // golden file is looked at before it is trusted.
    if (!fs::exists(golden)) {
        fs::copy_file(ausgabe(), golden);
        FAIL() << "golden file written: " << golden;
    }
    EXPECT_EQ(ReadText(ausgabe()), ReadText(golden));
}

TEST_F(Export, CancelWritesNothingAndAnExistingFileIsAskedFor) {
    // Cancelling the dialog writes no file and shows no message.
    services.Dialogs().Expect([](TDialog& d) { d.SendMessage(WM_COMMAND, IDCANCEL, 0); });
    befehl(CM_EXPORT);
    EXPECT_FALSE(fs::exists(ausgabe()));
    EXPECT_TRUE(meldungen().Calls().empty());

    WriteText(ausgabe(), "alt");
    services.Dialogs().Expect([](TDialog& d) { d.SendMessage(WM_COMMAND, IDOK, 0); });
    // The overwrite question is answered with cancel, so the file keeps "alt". This question is
    // the first message of the test.
    meldungen().Answer(IDCANCEL);
    befehl(CM_EXPORT);
    EXPECT_EQ(ReadText(ausgabe()), "alt");
    ASSERT_EQ(meldungen().Calls().size(), 1u);
    EXPECT_EQ(meldungen().Calls()[0].text, "Projekt-ASCII-Datei überschreiben?");

    // A failed write is told and leaves the old file.
    services.Dialogs().Expect([](TDialog& d) { d.SendMessage(WM_COMMAND, IDOK, 0); });
    // The first answer confirms overwriting and the second closes the error notice. That makes
    // three messages in all.
    meldungen().Answer(IDOK);
    meldungen().Answer(IDOK);
    // The failure is injected at the rename step, and the old content still reads "alt"
    // afterwards.
    filefaults::FailNext(filefaults::Step::Rename);
    befehl(CM_EXPORT);
    EXPECT_EQ(ReadText(ausgabe()), "alt");
    ASSERT_EQ(meldungen().Calls().size(), 3u);
    EXPECT_EQ(meldungen().Calls()[2].text, "Fehler beim Speichern der Daten aufgetreten");
}

TEST(ExportText, OptionsChooseThePartsAndTheNumberFormat) {
    TGesamtProjekt g(fs::path("/tmp"));
    auto p = std::make_unique<TProjekt>();
    // The ";" in the name comes out as a space. Together with the space after it, "Variante; eins"
    // becomes "Variante  eins" in the text.
    p->Name = "Variante; eins";
    p->V = 1234.5;
    g.ProjektHinzufuegen(std::move(p));
    g.PfadSetzen("/tmp/haus.pro");
    TExportStruct o;
    o.Projektdaten = 1;
    o.Dezimalkomma = 1;
    o.Tabulator = 1;
    // Only project data are chosen, with a decimal comma and tabs, and lines end in CR LF.
    const std::string text = ExportText(g, ExportTypNamen(), o);
    EXPECT_NE(text.find("Variante\t0\tVariante  eins\r\n[Projektdaten]\r\n"), std::string::npos);
    // "Beheiztes Bauwerksvolumen V", 1234,50, m³ in Windows-1252.
    EXPECT_NE(text.find("\t1234,50\tm\xB3\r\n"), std::string::npos);
    // Hüllflächen was not chosen, so its section is absent.
    EXPECT_EQ(text.find("[Hüllflächen]"), std::string::npos);
    EXPECT_EQ(ExportDateiName(g), fs::path("/tmp/haus.TXT"));
}

struct CadImport : Projektbefehle {
    void SetUp() override {
        Projektbefehle::SetUp();
        oeffnen(gespeichertesProjekt());
        ASSERT_NE(projekt(), nullptr);
        // The facade count before any import. Later checks compare with it.
        fassaden = v().Fassaden.GetItemsInContainer();
    }
    TProjekt& v() const { return *projekt()->AktuellesProjekt; }
    void importieren(const char* fixture) {
        // With a fixture name, the file is copied in as divarod.txt. With nullptr, nothing is
        // copied, which is how a missing file is tested. The answers queued are yes to the
        // question and OK to the notice that follows.
        if (fixture) fs::copy_file(kHier / "cad" / fixture, ordner() / "divarod.txt");
        meldungen().Answer(IDYES);
        meldungen().Answer(IDOK);
        befehl(CM_CAD_IMPORT);
    }
    std::string letzteMeldung() { return meldungen().Calls().back().text; }
    size_t fassaden = 0;
};

TEST_F(CadImport, OnlyWindowsKeepTheirFacadeAndMarkTheProjectChanged) {
    importieren("fenster.txt");
    EXPECT_EQ(letzteMeldung(), "CAD-Bauteile wurden erfolgreich importiert.");
    // One new facade, holding both window elements.
    ASSERT_EQ(v().Fassaden.GetItemsInContainer(), fassaden + 1);
    const TFassade& neu = v().Fassaden[fassaden];
    EXPECT_EQ(neu.Name, "Neue CAD-Bauteile");
    EXPECT_EQ(neu.Elemente.GetItemsInContainer(), 2u);
    EXPECT_EQ(v().PFenster.GetItemsInContainer(), 2u);
    EXPECT_TRUE(Korpus().ProjektGeaendert);
    EXPECT_EQ(status()[2], "Geändert");
    // The envelope tree shows the new facade.
    bool gezeigt = false;
    for (const auto& z : baeume()) gezeigt |= z.find("Neue CAD-Bauteile") != std::string::npos;
    EXPECT_TRUE(gezeigt);
}

TEST_F(CadImport, AnEmptyFileLeavesNoFacadeAndNoChange) {
    importieren("leer.txt");
    EXPECT_EQ(letzteMeldung(), "CAD-Bauteile wurden erfolgreich importiert.");
    EXPECT_EQ(v().Fassaden.GetItemsInContainer(), fassaden);
    EXPECT_FALSE(Korpus().ProjektGeaendert);
}

TEST_F(CadImport, ALineWithIdentifierZeroIsToldAndWhatCameBeforeStays) {
    importieren("kennung0.txt");
    EXPECT_EQ(meldungen().Calls().back().caption, "CAD-Daten importieren");
    EXPECT_EQ(letzteMeldung(),
              "Fehler in der CAD-TransferDatei, das Lesen wurde abgebrochen:\nZeile 3: Die Zeile "
              "hat keine gültige Kennung; das Lesen wurde abgebrochen.\nDie Zeilen davor wurden "
              "übernommen.");
    EXPECT_TRUE(Korpus().ProjektGeaendert);
    EXPECT_EQ(v().PBauteile.GetItemsInContainer(), 1u);
    EXPECT_EQ(v().PFenster.GetItemsInContainer(), 1u);
    EXPECT_EQ(v().Fassaden.GetItemsInContainer(), fassaden + 1);
}

// The message names the file and the folder it was looked for in, and why
// it could not be read there.
TEST_F(CadImport, AMissingFileIsToldAndNoLeavesEverything) {
    // Answering no to the question ends the command after that one message, with no import.
    meldungen().Answer(IDNO);
    befehl(CM_CAD_IMPORT);
    EXPECT_EQ(meldungen().Calls().size(), 1u);
    const std::string gesucht = "CAD-TransferDatei konnte nicht geöffnet werden:\nDie Datei "
                                "\"divarod.txt\" wurde im Ordner des Projekts gesucht:\n" +
                                ordner().string() + "\n";
    importieren(nullptr);
    EXPECT_EQ(letzteMeldung(), gesucht + "Dort ist sie nicht vorhanden.");
    EXPECT_EQ(meldungen().Calls().back().caption, "CAD-Daten importieren");
    // A folder of that name is there but no file.
    fs::create_directory(ordner() / "divarod.txt");
    importieren(nullptr);
    EXPECT_EQ(letzteMeldung(), gesucht + "Keine gewöhnliche Datei \"" +
                                   (ordner() / "divarod.txt").string() +
                                   "\": " + std::strerror(EINVAL));
    EXPECT_EQ(v().Fassaden.GetItemsInContainer(), fassaden);
    EXPECT_FALSE(Korpus().ProjektGeaendert);
}

// The example house, its transfer file imported through the menu as the
// user does it.
struct BeispielImport : Export {
    TProjekt& v() const { return *projekt()->AktuellesProjekt; }
    void klicken(const fs::path& datei) {
        // overwrite_existing replaces any transfer file already in the folder.
        fs::copy_file(datei, ordner() / "divarod.txt", fs::copy_options::overwrite_existing);
        meldungen().Answer(IDYES);
        meldungen().Answer(IDOK);
        ASSERT_TRUE(
            testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "CAD-Da&ten importieren"));
        Pump();
    }
    std::string letzteMeldung() { return meldungen().Calls().back().text; }
    static std::string gezeigt(int id) {
        // Empty text if the control with this id is missing or is not a static.
        auto* s = dynamic_cast<TStatic*>(Korpus().ProjektDialog->ChildWithId(id));
        return s ? s->GetText() : "";
    }
};

TEST_F(BeispielImport, NeueBauteileAendernHuelleAVUndGrenzwertSofort) {
    // The hull area and the volume before the import.
    const double A = v().A_Bauteile + v().A_Fenster, V = v().V;
    ASSERT_GT(V, 0);
    klicken(kHier / "cad" / "anbau.txt");
    EXPECT_EQ(letzteMeldung(), "CAD-Bauteile wurden erfolgreich importiert.");
    // The new wall's 4 × 5 m² join A, and with A/V the limit.
    const double a = A + 20;
    EXPECT_NEAR(v().A_Bauteile + v().A_Fenster, a, 1e-9);
    // WSchVO 1995 Anlage 1 Table 1: Q'H,max = 13.82 + 17.32 A/V for 0.2 < A/V < 1.05.
    ASSERT_GT(a / V, 0.2);
    ASSERT_LT(a / V, 1.05);
    EXPECT_NEAR(v().Q2_H_max, 13.82 + 17.32 * a / V, 1e-9);
    // The project dialog shows them at once.
    EXPECT_EQ(gezeigt(207), QTX_format("%3.2lf m²", a));
    EXPECT_EQ(gezeigt(208), QTX_format("%3.2lf 1/m", a / V));
    EXPECT_EQ(gezeigt(206), QTX_format("%3.2lf", v().Q2_H_max) + " kWh/m³*a");
}

// The example's own transfer file gives every area range its share: read
// again, it changes nothing and says so.
TEST_F(BeispielImport, DieEigeneTransferdateiLaesstDasBeispielWieEsIst) {
    std::vector<double> k;
    // The k-values of all components in order, compared one by one after the import.
    for (const TRBauteil& t : v().RBauteile) k.push_back(t.k_m);
    const double qh = v().Q2_H, a = v().A_Bauteile + v().A_Fenster;
    klicken(kHier / ".." / ".." / "data" / "beispiel" / "divarod.txt");
    EXPECT_EQ(letzteMeldung(), "CAD-Bauteile wurden erfolgreich importiert.");
    ASSERT_EQ(v().RBauteile.GetItemsInContainer(), k.size());
    size_t i = 0;
    for (const TRBauteil& t : v().RBauteile) EXPECT_NEAR(t.k_m, k[i++], 1e-12) << t.Name;
    EXPECT_NEAR(v().Q2_H, qh, 1e-9);
    EXPECT_NEAR(v().A_Bauteile + v().A_Fenster, a, 1e-9);
}

// A file that changes a component the project has is no plain success: the
// message names it with its old and new k-value.
TEST_F(BeispielImport, GeaenderteBauteileWerdenGenannt) {
    const TRBauteil* dach =
        v().RBauteile.FirstThat([](const TRBauteil& t) { return t.Name == "Dach"; });
    ASSERT_NE(dach, nullptr);
    const double alt = dach->k_m;
    klicken(kHier / "cad" / "dach_ein_bereich.txt");
    // Only the rafters' bays are left: the roof loses its rafters' share.
    EXPECT_LT(dach->k_m, alt - 0.01);
    EXPECT_EQ(letzteMeldung(), "CAD-Bauteile wurden erfolgreich importiert.\nGeänderte Bauteile "
                               "und Fenster:\nDach: k-Wert " +
                                   QTX_format("%4.3lf", dach->k_m) + " W/m²K (vorher " +
                                   QTX_format("%4.3lf", alt) + ")");
}

// Another class counts the same area otherwise in Q'H: the message names the
// change although k-value and area stay.
TEST_F(BeispielImport, EineAndereBauteilartWirdGenannt) {
    // Gives the Bauteilart of the component behind the "Bodenplatte" entry, or -1 if there is
    // none. Per the message below, 4 is shown as Grundfläche and 0 as Außenwand.
    const auto art = [this] {
        const TPBauteil* platte =
            v().PBauteile.FirstThat([](const TPBauteil& b) { return b.Name == "Bodenplatte"; });
        return platte && platte->RBauteil ? int(platte->RBauteil->Bauteilart) : -1;
    };
    ASSERT_EQ(art(), 4);
    const double qh = v().Q2_H;
    klicken(kHier / "cad" / "bodenplatte_als_wand.txt");
    EXPECT_EQ(art(), 0);
    // The class alone changes Q'H by more than 0.01.
    EXPECT_GT(std::abs(v().Q2_H - qh), 0.01);
    EXPECT_EQ(letzteMeldung(), "CAD-Bauteile wurden erfolgreich importiert.\nGeänderte Bauteile "
                               "und Fenster:\nBodenplatte: Bauteilart Außenwand (vorher "
                               "Grundfläche)");
}

} // namespace
