// The component catalogue window, the component choice and the component
// information over copies of the shipped catalogues.
#include "hilfsmittel/ProfileValues.h"
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/bauteil/TBauteilInfoDialog.h"
#include "korvalin/bauteil/TBauteilTypDialog.h"
#include "korvalin/bauteil/TBauteilWahlDialog.h"
#include "korvalin/bauteil/TBauteilWindow.h"
#include "korvalin/datenblatt/TDatenWindow.h"
#include "korvalin/shell/EditorZugang.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/TSftTree.h"
#include "korvalin/tests/BeispielProjektFixture.h"
#include "korvalin/tests/DickeTippen.h"
#include "korvalin/tests/KatalogBrowserFixture.h"
#include "korvalin/tests/Kontextmenues.h"
#include "korvalin/tests/PutzWand.h"
#include "korvalin/tests/VomDatenblatt.h"
#include "korvalin/tests/ZweiEditoren.h"
#include "platform/base/FileIO.h"
#include "platform/print/Printer.h"
#include "platform/profile/Profile.h"
#include "platform/services/MessageBox.h"
#include "platform/window/ComboBox.h"
#include "stammwerk/modell/TBauteilDatei.h"
#include "testsupport/MenuInput.h"
#include "testsupport/RunCommand.h"
#include "testsupport/ScriptedPrintDialogs.h"
#include "testsupport/TempDir.h"

#include <algorithm>
#include <functional>

namespace {

using katalogtest::Browser;
using testsupport::ProcessEvents;
using testsupport::ReadText;

struct Bauteilbrowser : Browser {
    TBauteilDatei& Katalog() { return *Kataloge().Bauteile(); }
    // Collects the text of column 0 for every list row except the last. The loop stops at
    // GetCount() - 1 because the list ends with an empty row that holds no component. With three
    // entries, GetCount() is 4 and rows 0 to 2 are read.
    static std::vector<std::string> namen(TBauteilBasisDialog& d) {
        std::vector<std::string> n;
        for (int z = 0; z + 1 < d.Liste()->GetCount(); ++z)
            n.push_back(*d.Liste()->GetCellText(z, 0));
        return n;
    }
    // Selects the row and then calls AuswahlUebernehmen so the dialog takes the selection over. A
    // negative row means the last row, the empty one behind all entries. Tests use it to insert at
    // the end or to select no component.
    static void zeileWaehlen(TBauteilBasisDialog& d, int zeile) {
        d.Liste()->SelectItem(zeile < 0 ? d.Liste()->GetCount() - 1 : zeile);
        d.AuswahlUebernehmen();
    }
    // A new entry in the user's catalogue, group "Außenwand", before `zeile`.
    void einfuegen(TBauteilDateiDialog& d, int zeile, const char* name) {
        // The input answer and the type-dialog handler are queued before Einfuegen runs, because
        // the insert prompts for the name and opens the type dialog while it runs. Cancelling that
        // dialog still leaves the entry in place, as the insert test checks afterwards.
        zeileWaehlen(d, zeile);
        services.Input().Answer(std::string(name));
        services.Dialogs().Expect([](TDialog& t) { t.CmCancel(); }); // the type dialog
        d.Einfuegen();
        // Lets the editor window that the insert opens appear before the caller counts the
        // editors.
        ProcessEvents();
    }
    // A click on a button of the dialog.
    static void knopf(TDialog& dialog, int id) {
        TWindow* k = dialog.GetDlgItem(id);
        // ASSERT_NE in a void helper returns from the helper only, so a missing control stops the
        // click but not the test.
        ASSERT_NE(k, nullptr);
        // The point (5, 5) lies inside the button. ProcessEvents then handles the command that the
        // click posts, so the button's effect is visible on return.
        testsupport::LeftClick(*k, {5, 5});
        ProcessEvents();
    }
    // The user's catalogue, emptied, with the maker's first two entries
    // copied into it by the button, shown.
    TBauteilDateiDialog& zweiKopien() {
        // Deleting bt_anw.dat and reopening catalogue 2 starts from an empty user's catalogue; the
        // assertions treat 0 from Oeffnen as success.
        std::filesystem::remove(verzeichnis / "bt_anw.dat");
        EXPECT_EQ(Katalog().Oeffnen(2), 0);
        auto& d = Bauteile();
        // Rows 0 and 1 are selected in the maker's view shown on opening. IDOK is queued for the
        // message each copy shows, and the user's view is switched to only after both copies.
        for (int zeile : {0, 1}) {
            zeileWaehlen(d, zeile);
            services.Messages().Answer(IDOK);
            knopf(d, TBauteilDateiDialog::IDC_KOPIEREN);
        }
        klicken(d, TBauteilDateiDialog::IDC_ANWENDER);
        EXPECT_EQ(namen(d).size(), 2u);
        return d;
    }
    static double dicke(const TRBauteil& b) {
        // Reads the thickness of layer 0 in the first area share. The entry must have at least one
        // area share with at least one layer, since SchichtNr(0) is dereferenced directly.
        TEinfachBauteil bereich(b.Flaechenanteile[0]);
        return bereich.SchichtNr(0)->Schichtdicke;
    }
    // The user's entry of that name.
    static const TRBauteil* finde(const TBauteilDatei& d, const std::string& name) {
        // Key Katalog 2 marks an entry of the user's catalogue. The tests check the result with
        // ASSERT_TRUE, so a null result counts as not found.
        return d.Liste().FirstThat(
            [&](const TRBauteil& b) { return b.Schluessel.Katalog == 2 && b.Name == name; });
    }
    void editorenSchliessen() {
        // Iterates over a copy of the editor list, because each pass erases from the live vector.
        // Each window leaves the list before Destroy, so the list never holds a window already
        // destroyed.
        for (TWindow* w : std::vector<TWindow*>(app->Client()->Ansichten.BauteilEditoren)) {
            std::erase(app->Client()->Ansichten.BauteilEditoren, w);
            w->Destroy();
        }
    }
};

// Inserting stays disabled in the maker's view and in the user's "Alle" group, and becomes enabled
// once a real group is chosen. Each insert renumbers the later entries and opens an editor.
// Deleting the entry closes its editor, and a fresh reading of the file confirms the count.
TEST_F(Bauteilbrowser, InsertRenumbersOpensTheEditorAndDeletingClosesIt) {
    std::filesystem::remove(verzeichnis / "bt_anw.dat");
    ASSERT_EQ(Katalog().Oeffnen(2), 0);
    auto& d = Bauteile();
    EXPECT_FALSE(d.GetDlgItem(TBauteilDateiDialog::IDC_EINFUEGEN)->IsWindowEnabled());
    klicken(d, TBauteilDateiDialog::IDC_ANWENDER);
    EXPECT_FALSE(d.GetDlgItem(TBauteilDateiDialog::IDC_EINFUEGEN)->IsWindowEnabled()); // "Alle"
    // Choosing group 1 is what enables the insert button.
    gruppe(d, 1);
    EXPECT_TRUE(d.GetDlgItem(TBauteilDateiDialog::IDC_EINFUEGEN)->IsWindowEnabled());

    // Each name goes in before the empty last row, so the three entries follow each other in
    // order. Each resulting editor is closed at once, so exactly one editor exists after the
    // fourth insert.
    for (const char* n : {"Wand A", "Wand B", "Wand C"}) {
        einfuegen(d, -1, n);
        editorenSchliessen();
    }
    // Inserting before row 2 gives the new entry position 2 and moves "Wand C" from position 2 to
    // 3.
    einfuegen(d, 2, "Wand neu"); // before the third
    EXPECT_EQ(namen(d), (std::vector<std::string>{"Wand A", "Wand B", "Wand neu", "Wand C"}));
    EXPECT_EQ(d.Zeilen()[2].Position, 2);
    EXPECT_EQ(d.Zeilen()[3].Position, 3);
    // After an insert, the new entry is the selected one.
    const TRBauteil* neu = d.Ausgewaehlt().at(0);
    EXPECT_EQ(neu->Name, "Wand neu");
    EXPECT_EQ(neu->Bauteilart, 0); // "Außenwand" is stored as kind 0
    ASSERT_EQ(app->Client()->Ansichten.BauteilEditoren.size(), 1u);
    EXPECT_EQ(services.Input().Calls().back().caption, "Bauteilname eingeben ");

    // Deleting the entry closes its editor first, without asking.
    services.Messages().Answer(IDOK);
    // Deleting works on the selected entry, which is still "Wand neu".
    d.Loeschen();
    EXPECT_TRUE(app->Client()->Ansichten.BauteilEditoren.empty());
    EXPECT_EQ(namen(d), (std::vector<std::string>{"Wand A", "Wand B", "Wand C"}));
    // A second TBauteilDatei on the same directory reads the file from disk. The count therefore
    // checks what was written, not the dialog's list in memory.
    TBauteilDatei wieder(verzeichnis);
    ASSERT_EQ(wieder.Oeffnen(2), 0);
    EXPECT_EQ(wieder.Liste().GetItemsInContainer(), 3u);
}

// A new entry shows its U-value and the requirement of its kind from the start:
// in the list, in its editor and in the type dialog that opens with it, not
// 0.000 and "--" (read as "no requirement") before anything was computed.
TEST_F(Bauteilbrowser, ANewEntryShowsItsResultsAtOnce) {
    std::filesystem::remove(verzeichnis / "bt_anw.dat");
    ASSERT_EQ(Katalog().Oeffnen(2), 0);
    auto& d = Bauteile();
    klicken(d, TBauteilDateiDialog::IDC_ANWENDER);
    gruppe(d, 1);
    zeileWaehlen(d, -1);
    services.Input().Answer(std::string("Wand neu"));
    std::string anforderung, nachWahl;
    // The handler runs while the insert has the type dialog open. Showing the window and
    // processing events first lets its controls hold the texts the dialog set. Control 200 carries
    // the requirement.
    services.Dialogs().Expect([&](TDialog& t) {
        t.ShowWindow(SW_SHOW);
        ProcessEvents();
        anforderung = t.GetDlgItem(200)->GetWindowText();
        // What the dialog computes itself once the kind is chosen again.
        klick(t.GetDlgItem(TBauteilTypDialog::ArtIds[1]));
        // Switching to kind 1 and back to kind 0 makes the dialog recompute the requirement. Its
        // text must then equal what it showed on opening.
        klick(t.GetDlgItem(TBauteilTypDialog::ArtIds[0]));
        nachWahl = t.GetDlgItem(200)->GetWindowText();
        t.CmCancel();
    });
    knopf(d, TBauteilDateiDialog::IDC_EINFUEGEN);
    // " -- ", with its spaces, is the text for no requirement.
    EXPECT_NE(anforderung, " -- ");
    EXPECT_GT(std::atof(anforderung.c_str()), 0) << anforderung;
    EXPECT_EQ(anforderung, nachWahl);
    // No layer yet: 1 / (Rsi + Rse) = 1 / (0.13 + 0.04) W/(m²K).
    ASSERT_EQ(namen(d), std::vector<std::string>{"Wand neu"});
    // Column 1 holds the U-value: 1 / (0.13 + 0.04) = 1 / 0.17 = 5.88235, shown with three
    // decimals as 5.882.
    EXPECT_EQ(*d.Liste()->GetCellText(0, 1), "5.882");
    ASSERT_EQ(app->Client()->Ansichten.BauteilEditoren.size(), 1u);
    auto* editor = dynamic_cast<TBauteilWindow*>(app->Client()->Ansichten.BauteilEditoren[0]);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Dialog()->GetDlgItem(224)->GetWindowText(), "5.882"); // mittlerer k-Wert
    EXPECT_EQ(editor->Dialog()->GetDlgItem(24)->GetWindowText(), "5.882");  // k-Wert
}

TEST_F(Bauteilbrowser, RenameResortsAndAFailedWriteKeepsTheOldName) {
    std::filesystem::remove(verzeichnis / "bt_anw.dat");
    ASSERT_EQ(Katalog().Oeffnen(2), 0);
    auto& d = Bauteile();
    klicken(d, TBauteilDateiDialog::IDC_ANWENDER);
    gruppe(d, 1);
    for (const char* n : {"Ziegelwand", "Betonwand"}) {
        einfuegen(d, -1, n);
        editorenSchliessen();
    }
    // Switches the list to alphabetical order, so rows no longer follow positions.
    klicken(d, TBauteilBasisDialog::IDC_ALPHABET);
    EXPECT_EQ(namen(d), (std::vector<std::string>{"Betonwand", "Ziegelwand"}));
    // Behind the last row in alphabetical order is behind the highest position.
    zeileWaehlen(d, -1);
    EXPECT_TRUE(d.Ausgewaehlt().empty());
    EXPECT_EQ(d.AktuellerSchluessel.Position, 2);
    EXPECT_EQ(d.AktuellerSchluessel.Gruppe, 1);
    // Snapshot of the file, used to prove that the failed rename wrote nothing.
    const std::string datei = ReadText(verzeichnis / "bt_anw.dat");

    zeileWaehlen(d, 1);
    services.Input().Answer(std::string("Außenwand Ziegel"));
    services.Messages().Answer(IDOK);
    // Makes the next rename step of the file write fail. The dialog then reports under the caption
    // "Bauteil umbenennen", answered by the queued IDOK, and the list keeps the old name. Clear
    // makes later writes succeed again.
    filefaults::FailNext(filefaults::Step::Rename);
    d.Umbenennen();
    filefaults::Clear();
    EXPECT_EQ(Meldungen().back().caption, "Bauteil umbenennen");
    EXPECT_EQ(namen(d), (std::vector<std::string>{"Betonwand", "Ziegelwand"}));
    EXPECT_EQ(ReadText(verzeichnis / "bt_anw.dat"), datei);

    // Row 1 in alphabetical order is "Ziegelwand". After the rename succeeds, "Außenwand Ziegel"
    // sorts before "Betonwand", and the file content differs from the snapshot.
    zeileWaehlen(d, 1);
    services.Input().Answer(std::string("Außenwand Ziegel"));
    d.Umbenennen();
    EXPECT_EQ(namen(d), (std::vector<std::string>{"Außenwand Ziegel", "Betonwand"}));
    EXPECT_NE(ReadText(verzeichnis / "bt_anw.dat"), datei);
}

TEST_F(Bauteilbrowser, CopyFromTheMakersCatalogueGoesFirstInItsGroup) {
    // The window opens on the maker's catalogue, so row 0 is a maker's entry.
    auto& d = Bauteile();
    ASSERT_GT(d.Liste()->GetCount(), 1);
    zeileWaehlen(d, 0);
    const TRBauteil quelle = *d.Ausgewaehlt().at(0);
    services.Messages().Answer(IDOK);
    d.Kopieren();
    EXPECT_EQ(Meldungen().back().text, "Bauteil wurde in die Anwender-Datei gespeichert!");
    const TRBauteil* kopie = Katalog().Liste().FirstThat(
        [&](const TRBauteil& b) { return b.Schluessel.Katalog == 2 && b.Name == quelle.Name; });
    ASSERT_NE(kopie, nullptr);
    // The copy goes to position 0 of the source's group in the user's catalogue and carries no
    // number.
    EXPECT_EQ(kopie->Schluessel.Position, 0);
    EXPECT_EQ(kopie->Schluessel.Gruppe, quelle.Schluessel.Gruppe);
    EXPECT_EQ(kopie->Nummer, TRBauteil::KeineNummer);
    // Two rows selected: refused.
    d.Liste()->SetSelection(true, 1);
    d.AuswahlUebernehmen();
    services.Messages().Answer(IDOK);
    d.Kopieren();
    EXPECT_EQ(Meldungen().back().text,
              "Wählen Sie genau ein Bauteil aus, das Sie kopieren wollen!");
}

TEST_F(Bauteilbrowser, ChoiceCollectsKeysAndUnchoosesSelectedRows) {
    // The handler drives the choice dialog that BauteileWaehlen opens. Choosing rows 0, 1, 0 and 2
    // gives four chosen entries, because the same row may be chosen twice.
    services.Dialogs().Expect([](TDialog& t) {
        auto& d = dynamic_cast<TBauteilWahlDialog&>(t);
        ASSERT_GT(d.Liste()->GetCount(), 3);
        for (int z : {0, 1, 0, 2}) {
            d.Liste()->SelectItem(z);
            d.AuswahlUebernehmen();
            d.Waehlen();
        }
        EXPECT_EQ(d.GewaehltListe()->GetCount(), 4);
        // Selects chosen rows 1 and 3, which hold the keys of rows 1 and 2. Abwaehlen removes
        // both, leaving two copies of row 0's key.
        d.GewaehltListe()->SelectItem(1);
        d.GewaehltListe()->SetSelection(true, 3);
        d.Abwaehlen();
        ASSERT_EQ(d.Gewaehlt().size(), 2u);
        EXPECT_EQ(d.Gewaehlt()[0], d.Zeilen()[0]);
        EXPECT_EQ(d.Gewaehlt()[1], d.Zeilen()[0]);
        d.CmOk();
    });
    std::vector<TBauteilSchluessel> gewaehlt;
    // BauteileWaehlen returns true after OK and fills the vector with the keys still chosen.
    ASSERT_TRUE(Editoren().BauteileWaehlen(gewaehlt));
    EXPECT_EQ(gewaehlt.size(), 2u);
}

TEST_F(Bauteilbrowser, InfoShowsEachRangeAndTogglesHeadings) {
    TRBauteil b;
    b.Name = "Wand";
    // Three area shares of 50, 30 and 20 percent. FlaechenanteilNeu appends a share, and the last
    // index addresses the share just added.
    for (double anteil : {50.0, 30.0, 20.0}) {
        b.FlaechenanteilNeu();
        b.Flaechenanteile[b.Flaechenanteile.GetItemsInContainer() - 1].Flaechenanteil = anteil;
    }
    TBaustoff putz;
    putz.Name = "Putz";
    putz.Lambda = 0.7;
    putz.Schichtdicke = 15;
    // Only the second area share gets a plaster layer, so the info table differs between shares.
    b.Flaechenanteile[1].SchichtHinzufuegen(-1, &putz);
    services.Dialogs().Expect([](TDialog& t) {
        auto& d = dynamic_cast<TBauteilInfoDialog&>(t);
        auto* bereiche = d.Item<TComboBox>(TBauteilInfoDialog::IDC_BEREICH);
        ASSERT_EQ(bereiche->GetCount(), 3);
        // Each combo entry reads as the one-based share number followed by its percentage.
        EXPECT_EQ(bereiche->GetString(0), "1 (50%)");
        EXPECT_EQ(bereiche->GetString(2), "3 (20%)");
        EXPECT_EQ(d.Tabelle()->GetCount(), 3); // Rsi, Rse, sums
        bereiche->SetSelIndex(1);
        d.BereichZeigen();
        // The second share shows one row more than the first: "Putz" sits at row 1, after Rsi and
        // before the remaining rows.
        EXPECT_EQ(d.Tabelle()->GetCount(), 4);
        EXPECT_EQ(*d.Tabelle()->GetCellText(1, 0), "Putz");
        // Toggling switches the title of column 1 between the unit "[mm]" and the name "Dicke". A
        // second toggle restores the name.
        d.UeberschriftenUmschalten();
        EXPECT_EQ(d.Tabelle()->GetColumns()[1].title, "[mm]");
        d.UeberschriftenUmschalten();
        EXPECT_EQ(d.Tabelle()->GetColumns()[1].title, "Dicke");
        d.CmCancel();
    });
    // Execute returns the handler's choice; here CmCancel gives IDCANCEL.
    EXPECT_EQ(TBauteilInfoDialog(nullptr, b).Execute(), IDCANCEL);
}

TEST_F(Bauteilbrowser, SheetsOfCatalogueEntriesOpenOnceAndCloseWithTheWindow) {
    auto& d = Bauteile();
    zeileWaehlen(d, 0);
    auto& blaetter = app->Client()->Ansichten.BauteilDaten;
    // Two commands are sent for the same selected entry and only one sheet results, so a second
    // request does not open another sheet.
    d.SendMessage(WM_COMMAND, 2490, 0);
    d.SendMessage(WM_COMMAND, TBauteilDateiDialog::CM_DATENBLATT, 0);
    ProcessEvents();
    ASSERT_EQ(blaetter.size(), 1u);
    // The caption is " Bauteil-Daten " followed by the entry's name.
    EXPECT_EQ(blaetter[0]->GetCaption(), " Bauteil-Daten " + d.Ausgewaehlt()[0]->Name);
    // The empty row alone is no component.
    zeileWaehlen(d, -1);
    services.Messages().Answer(IDOK);
    d.SendMessage(WM_COMMAND, 2490, 0);
    EXPECT_EQ(Meldungen().back().text,
              "Wählen Sie genau ein Bauteil aus, das Sie anzeigen wollen!");
    // Closing the catalogue window also closes every sheet it opened, which empties the list of
    // sheets.
    d.Fenster->CloseWindow();
    ProcessEvents();
    EXPECT_TRUE(blaetter.empty());
}

// Closing the catalogue window asks each changed editor in turn: the one
// answered "Ja" is stored and closed even though the next one's "Abbrechen"
// keeps that editor and the window open.
TEST_F(Bauteilbrowser, SchliessenSchliesstJedenEditorDerZustimmt) {
    // The two copies open in two editors through IDC_AENDERN.
    auto& d = zweiKopien();
    auto& editoren = app->Client()->Ansichten.BauteilEditoren;
    for (int zeile : {0, 1}) {
        zeileWaehlen(d, zeile);
        knopf(d, TBauteilDateiDialog::IDC_AENDERN);
    }
    ASSERT_EQ(editoren.size(), 2u);
    std::vector<TBauteilDialog*> dialoge;
    for (TWindow* w : editoren) {
        auto* f = dynamic_cast<TBauteilWindow*>(w);
        ASSERT_NE(f, nullptr);
        dialoge.push_back(f->Dialog());
        // Setting Geaendert directly marks both editors as changed without typing, so closing must
        // ask about each.
        dialoge.back()->Geaendert = true;
    }
    TWindow* zweiter = editoren[1];
    const size_t vorher = Meldungen().size();
    // The answers are used in the order the editors are asked: "Ja" for the first and "Abbrechen"
    // for the second.
    services.Messages().Answer(IDYES);
    services.Messages().Answer(IDCANCEL);
    // IDOK of the catalogue dialog is its "Schließen" button.
    knopf(d, IDOK);
    ASSERT_EQ(Meldungen().size(), vorher + 2);
    for (size_t i = vorher; i < Meldungen().size(); ++i)
        EXPECT_EQ(Meldungen()[i].caption, "Bauteil schließen");
    // The cancelled second editor keeps the catalogue window open, and that editor stays marked as
    // changed.
    EXPECT_NE(app->Client()->BauteilDateiFenster, nullptr);
    ASSERT_EQ(editoren.size(), 1u);
    EXPECT_EQ(editoren[0], zweiter);
    EXPECT_TRUE(dialoge[1]->Geaendert);
    // Asked again, only the editor that stayed is asked.
    services.Messages().Answer(IDNO);
    // "Nein" discards the change, closes the last editor and then the window. The pointer to the
    // window becomes null.
    knopf(d, IDOK);
    EXPECT_EQ(Meldungen().size(), vorher + 3);
    EXPECT_TRUE(editoren.empty());
    EXPECT_EQ(app->Client()->BauteilDateiFenster, nullptr);
}

// Two copies in the user's catalogue, each open in an editor with its first
// layer's thickness typed anew: the file, read again as at a restart, holds
// the change the user kept and never the one refused with "Nein".
struct ZweiBauteilEditoren : Bauteilbrowser, testing::WithParamInterface<zweieditoren::Fall> {};

TEST_P(ZweiBauteilEditoren, NeinErreichtDieDateiNie) {
    auto& d = zweiKopien();
    auto& editoren = app->Client()->Ansichten.BauteilEditoren;
    std::vector<TBauteilDialog*> e;
    for (int zeile : {0, 1}) {
        zeileWaehlen(d, zeile);
        knopf(d, TBauteilDateiDialog::IDC_AENDERN);
        ASSERT_EQ(editoren.size(), size_t(zeile + 1));
        e.push_back(dynamic_cast<TBauteilWindow&>(*editoren.back()).Dialog());
    }
    // The two names must differ so that finde tells the entries apart.
    const std::string behalten = e[0]->Bauteil()->Name, verworfen = e[1]->Bauteil()->Name;
    ASSERT_NE(behalten, verworfen);
    const double alt = dicke(*e[1]->Bauteil());
    ASSERT_NE(alt, 42.5);
    // The thickness is typed with a decimal comma, so "31,5" is read as 31.5.
    shelltest::DickeTippen(*e[0], "31,5");
    shelltest::DickeTippen(*e[1], "42,5");
    ASSERT_TRUE(e[0]->Geaendert && e[1]->Geaendert);

    // OK stores without a question. Otherwise "Abbrechen" asks, and the queued "Ja" stores.
    const auto erster = [&] {
        if (GetParam().erster == zweieditoren::Behalten::OK) {
            knopf(*e[0], IDOK);
        } else {
            services.Messages().Answer(IDYES);
            knopf(*e[0], IDCANCEL);
        }
    };
    const auto zweiter = [&] {
        // "Abbrechen" on the second editor asks, and the queued "Nein" discards its change.
        services.Messages().Answer(IDNO);
        knopf(*e[1], IDCANCEL);
    };
    if (GetParam().neinZuerst) zweiter();
    erster();
    if (!GetParam().neinZuerst) zweiter();
    ASSERT_TRUE(editoren.empty());
    // No answer left queued means each close asked exactly as many questions as answers were
    // queued.
    EXPECT_EQ(services.Messages().Pending(), 0u);

    // A fresh TBauteilDatei reads the file as at a restart, independent of the catalogue in
    // memory.
    TBauteilDatei datei(verzeichnis);
    ASSERT_EQ(datei.Oeffnen(2), 0);
    const TRBauteil* gespeichert = finde(datei, behalten);
    const TRBauteil* unveraendert = finde(datei, verworfen);
    ASSERT_TRUE(gespeichert && unveraendert);
    EXPECT_DOUBLE_EQ(dicke(*gespeichert), 31.5);
    EXPECT_DOUBLE_EQ(dicke(*unveraendert), alt);
    // The screen shows what the file holds.
    EXPECT_DOUBLE_EQ(dicke(*finde(Katalog(), verworfen)), alt);
}

// Runs the test once for each case of zweieditoren::kFaelle, named by zweieditoren::Name.
INSTANTIATE_TEST_SUITE_P(Reihenfolgen, ZweiBauteilEditoren,
                         testing::ValuesIn(zweieditoren::kFaelle), zweieditoren::Name);

using vomdatenblatt::Schluss;

// Each case sets whether the entry carries number 0, whether the other entry is renamed before the
// editor closes, and how the editor closes: OK, "Ja" or "Nein".
struct BauteilVomDatenblatt : Bauteilbrowser, testing::WithParamInterface<vomdatenblatt::Fall> {};

// The user's entry, its "Datenblatt", and in the sheet's context menu
// "Bauteil bearbeiten", with a project open beside: the editor is the
// catalogue's. Its first layer typed anew reaches the file, read again as at
// a restart, with OK and "Ja" and never with "Nein", whenever another entry
// of the file is renamed.
TEST_P(BauteilVomDatenblatt, DieDateiHaeltWasDerAnwenderBehielt) {
    // Opens a copy of the example project beside the catalogues, so an editor of the project's own
    // could be chosen.
    shelltest::BeispielkopieOeffnen(verzeichnis);
    auto& d = zweiKopien();
    const std::string bearbeitet = namen(d)[0], andere = namen(d)[1];
    const double alt = dicke(*finde(Katalog(), bearbeitet));
    const double andereDicke = dicke(*finde(Katalog(), andere));
    ASSERT_NE(alt, 42.5);
    // With projektnummer set, the entry gets number 0 instead of none. The editor must still be
    // the catalogue's and not in project mode.
    if (GetParam().projektnummer) Katalog().Eintrag(finde(Katalog(), bearbeitet))->Nummer = 0;

    TDatenWindow* blatt = BauteilDatenblatt(d);
    ASSERT_NE(blatt, nullptr);
    ASSERT_TRUE(shelltest::FensterMenue(*blatt, "Bauteil bearbeiten"));
    auto& editoren = app->Client()->Ansichten.BauteilEditoren;
    ASSERT_EQ(editoren.size(), 1u);
    auto& fenster = dynamic_cast<TBauteilWindow&>(*editoren[0]);
    TBauteilDialog& e = *fenster.Dialog();
    EXPECT_FALSE(e.Projektmodus);
    // rfind(..., 0) == 0 checks that the caption begins with "Datei-Bauteil " and the name.
    EXPECT_EQ(fenster.GetCaption().rfind("Datei-Bauteil " + bearbeitet, 0), 0u)
        << fenster.GetCaption();
    ASSERT_NE(e.AktuellerBereich(), nullptr);
    // The editor shows the first area share, number 0, where DickeTippen types.
    EXPECT_EQ(e.AktuellerBereich()->Nummer, 0);
    shelltest::DickeTippen(e, "42,5");
    ASSERT_TRUE(e.Geaendert);

    // Finds the other entry's row by name, because the list order is not fixed here. It then
    // renames that entry to "Umbenannt" through IDC_NAME_AENDERN. Renaming writes the file, so
    // doing it before or after the editor closes checks that the write neither carries nor loses
    // the editor's change.
    const auto umbenennen = [&] {
        const auto n = namen(d);
        zeileWaehlen(d, int(std::find(n.begin(), n.end(), andere) - n.begin()));
        ASSERT_EQ(d.Ausgewaehlt().size(), 1u);
        ASSERT_EQ(d.Ausgewaehlt()[0]->Name, andere);
        services.Input().Answer(std::string("Umbenannt"));
        knopf(d, TBauteilDateiDialog::IDC_NAME_AENDERN);
    };
    if (GetParam().umbenennenZuerst) umbenennen();
    const size_t meldungen = Meldungen().size();
    // OK stores without a question. "Ja" and "Nein" answer the single question that "Abbrechen"
    // asks, whose text names the entry.
    switch (GetParam().schluss) {
    case Schluss::OK:
        knopf(e, IDOK);
        EXPECT_EQ(Meldungen().size(), meldungen) << "OK asks nothing";
        break;
    case Schluss::Ja:
    case Schluss::Nein:
        services.Messages().Answer(GetParam().schluss == Schluss::Ja ? IDYES : IDNO);
        knopf(e, IDCANCEL);
        ASSERT_EQ(Meldungen().size(), meldungen + 1);
        EXPECT_EQ(Meldungen().back().text,
                  "Bauteil " + bearbeitet +
                      " wurde verändert. Änderungen in Bauteil-Datei übernehmen?");
        break;
    }
    ASSERT_TRUE(editoren.empty());
    if (!GetParam().umbenennenZuerst) umbenennen();
    EXPECT_EQ(services.Messages().Pending(), 0u);

    TBauteilDatei datei(verzeichnis);
    ASSERT_EQ(datei.Oeffnen(2), 0);
    const TRBauteil* gespeichert = finde(datei, bearbeitet);
    const TRBauteil* umbenannt = finde(datei, "Umbenannt");
    // On failure, lists the names of all entries the file holds.
    ASSERT_TRUE(gespeichert && umbenannt) << [&] {
        std::string n;
        for (const TRBauteil& b : datei.Liste()) n += b.Name + "; ";
        return n;
    }();
    // Only "Nein" leaves the old thickness. OK and "Ja" store 42.5.
    EXPECT_DOUBLE_EQ(dicke(*gespeichert), GetParam().schluss == Schluss::Nein ? alt : 42.5);
    EXPECT_DOUBLE_EQ(dicke(*umbenannt), andereDicke);
    // The screen shows what the file holds.
    EXPECT_DOUBLE_EQ(dicke(*finde(Katalog(), bearbeitet)), dicke(*gespeichert));
}

// Runs the test once for each case of vomdatenblatt::kFaelle, named by vomdatenblatt::Name.
INSTANTIATE_TEST_SUITE_P(Reihenfolgen, BauteilVomDatenblatt,
                         testing::ValuesIn(vomdatenblatt::kFaelle), vomdatenblatt::Name);

// "Ausgabe" shows the chosen components in one sheet; nothing chosen is refused.
TEST_F(Bauteilbrowser, AusgabeZeigtDieGewaehltenBauteile) {
    auto& d = Bauteile();
    // With only the empty row selected, Ausgabe refuses with a message and opens no sheet.
    zeileWaehlen(d, -1);
    services.Messages().Answer(IDOK);
    d.Ausgabe();
    EXPECT_EQ(Meldungen().back().text, "Kein Bauteil ausgewählt!");
    EXPECT_EQ(Korpus().Ansichten.BtAusDatei, nullptr);
    zeileWaehlen(d, 0);
    // The click goes through the button, so the sheet is opened by the command the dialog
    // receives.
    testsupport::LeftClick(*d.GetDlgItem(TBauteilDateiDialog::IDC_AUSGABE), {5, 5});
    ProcessEvents();
    auto* blatt = dynamic_cast<TDatenWindow*>(Korpus().Ansichten.BtAusDatei);
    ASSERT_NE(blatt, nullptr);
    EXPECT_TRUE(blatt->IsWindowVisible());
    // The new sheet is visible, is the active MDI child, is of kind 9, and lists the selected
    // entry itself (the same pointer).
    EXPECT_EQ(static_cast<TWindow*>(app->Client()->GetActiveMDIChild()), blatt);
    EXPECT_EQ(blatt->Blattart, 9);
    ASSERT_EQ(blatt->BauteilListe.size(), 1u);
    EXPECT_EQ(blatt->BauteilListe[0], d.Ausgewaehlt()[0]);
}

// The shipped catalogue holds no results: the sheet of an entry must not
// print zero temperatures and a failed moisture proof, but what the entry's
// standard climate gives.
TEST_F(Bauteilbrowser, AusgabeRechnetDieKatalogeintraegeMitIhremKlima) {
    auto& d = Bauteile();
    zeileWaehlen(d, 0);
    testsupport::LeftClick(*d.GetDlgItem(TBauteilDateiDialog::IDC_AUSGABE), {5, 5});
    ProcessEvents();
    auto* blatt = dynamic_cast<TDatenWindow*>(Korpus().Ansichten.BtAusDatei);
    ASSERT_NE(blatt, nullptr);
    ASSERT_EQ(blatt->BauteilListe.size(), 1u);
    const TRBauteil& b = *blatt->BauteilListe[0];
    ASSERT_EQ(b.Name, "Außenwand KS 175 + MW 140");
    const TEinfachBauteil& e = b.Flaechenanteile[0];
    // The first shipped entry has four layers in its first area share.
    ASSERT_EQ(e.AnzahlSchichten(), 4);
    // 20 °C − 30 K · Rsi / R with R = 3.878 m²K/W; inside the plaster 18.8 °C.
    EXPECT_NEAR(e.Schichten[0].Temperatur[0], 19.0, 0.05);
    EXPECT_NEAR(e.Schichten[1].Temperatur[0], 18.8, 0.05);
    // The proof has a positive diffusion value for the plaster layer and a fulfilled moisture
    // flag. Zero values would show the proof never ran.
    EXPECT_GT(e.Schichten[1].mu, 0);
    EXPECT_EQ(e.FeuchteErfuellt, 1);
}

// A user's entry without layers (its k-value given) prints with its name on
// its page, as an entry with layers does. KORVALIN_BILD_ORDNER keeps the pages.
TEST_F(Bauteilbrowser, AusgabeOhneSchichtenNenntDasBauteil) {
    auto b = std::make_unique<TRBauteil>();
    b->Name = "Haustür ohne Aufbau";
    b->Schluessel.Katalog = 2;
    BauteilVorgabenSetzen(*b, 1);
    // A given k-value of 1.8 stands in place of a layer build-up, so the entry has no layers.
    b->Flaechenanteile[0].kWertVorgegeben = 1;
    b->Flaechenanteile[0].k_Wert = 1.8;
    ASSERT_TRUE(Kataloge().Bauteile()->Einfuegen(b));
    auto& d = Bauteile();
    // After the user's view is switched to, the new entry is row 0.
    klicken(d, TBauteilDateiDialog::IDC_ANWENDER);
    ProcessEvents();
    ASSERT_EQ(*d.Liste()->GetCellText(0, 0), "Haustür ohne Aufbau");
    zeileWaehlen(d, 0);
    testsupport::LeftClick(*d.GetDlgItem(TBauteilDateiDialog::IDC_AUSGABE), {5, 5});
    ProcessEvents();
    auto* blatt = dynamic_cast<TDatenWindow*>(Korpus().Ansichten.BtAusDatei);
    ASSERT_NE(blatt, nullptr);

    TPrinter& drucker = app->GetPrinter();
    const auto pdf = dirs.Root() / "ausgabe.pdf";
    // Printing goes to a PDF file under the test's root. AcceptAsOffered accepts the print dialog
    // as it opens.
    drucker.GetSetup().OutputFile = pdf.string();
    services.PrintDialogs().ExpectPrint(testsupport::AcceptAsOffered);
    blatt->CmDrucken();
    // pdftotext -layout writes the text to stdout, with pages separated by form feeds.
    const std::string text = testsupport::RunCommand("pdftotext -layout '" + pdf.string() + "' -");
    // The page that says it has no layers names the component.
    bool gesehen = false;
    for (size_t von = 0; von < text.size();) {
        // When no form feed follows, find returns npos, and min turns it into the text's end. For
        // "A\fB", the pages are "A" (0..1) and "B" (2..3). von then becomes 4, which ends the
        // loop.
        const size_t bis = std::min(text.find('\f', von), text.size());
        const std::string seite = text.substr(von, bis - von);
        if (seite.find("kein Schichtaufbau") != std::string::npos) {
            gesehen = true;
            EXPECT_NE(seite.find("Haustür ohne Aufbau"), std::string::npos) << seite;
        }
        von = bis + 1;
    }
    EXPECT_TRUE(gesehen) << text;
    // Optionally renders the PDF pages as PNG at 70 dpi into the named folder.
    if (const char* ordner = std::getenv("KORVALIN_BILD_ORDNER"))
        testsupport::RunCommand("pdftoppm -r 70 -png '" + pdf.string() + "' '" + ordner +
                                "/ausgabe_ohne_schichten'");
}

// The component catalogue window as a picture; KORVALIN_BILD_ORDNER keeps it.
TEST_F(Bauteilbrowser, Bild) {
    auto& d = Bauteile();
    // A fixed size makes the picture the same from run to run.
    d.Fenster->MoveWindow({0, 0, 760, 520});
    ProcessEvents();
    const char* ordner = std::getenv("KORVALIN_BILD_ORDNER");
    const auto bild =
        std::filesystem::path(ordner ? ordner : dirs.Dirs().temp.string()) / "bauteildatei.png";
    ASSERT_TRUE(testsupport::SaveWindowPicture(*d.Fenster, bild.string().c_str()));
}

} // namespace

namespace {

using Katalogfenster = katalogtest::Browser;

// A size stored below the window's minimum (an older session, a smaller
// screen) opens at the minimum with every button shown, and is not stored again.
TEST_F(Katalogfenster, OeffnenUndSpeichernNieUnterDerMindestgroesse) {
    // Both stored sizes, 580 x 340, lie below the windows' minimum size.
    Einstellung("korpus.ini", "[Einstellungen]\nBauteilWahlWindow=0,0,580,340\n"
                              "BaustoffWahlWindow=0,0,580,340\n");
    struct Fall {
        const char* eintrag;
        const char* schluessel;
        // A reference to the client's pointer member, so it reads the window that the menu entry
        // has just created.
        TWindow*& fenster;
    };
    for (const Fall& f : {Fall{"Bau&teil-Datei bearbeiten...", "BauteilWahlWindow",
                               app->Client()->BauteilDateiFenster},
                          Fall{"Bau&stoff-Datei bearbeiten...", "BaustoffWahlWindow",
                               app->Client()->BaustoffDateiFenster}}) {
        SCOPED_TRACE(f.eintrag);
        ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Dateien", f.eintrag));
        ProcessEvents();
        auto* w = dynamic_cast<TDateiWindow*>(f.fenster);
        ASSERT_NE(w, nullptr);
        const TRect aussen = w->GetWindowRect();
        EXPECT_GE(aussen.Width(), w->GetMinimumSize().cx);
        EXPECT_GE(aussen.Height(), w->GetMinimumSize().cy);
        const TRect innen = w->Dialog->GetClientRect();
        // The bottom-right corner of OK and Cancel must lie inside the dialog's client area, which
        // shows the whole button. A missing button is skipped.
        for (int id : {int(IDOK), int(IDCANCEL)}) {
            if (!w->Dialog->GetDlgItem(id)) continue;
            const TRect k = w->Dialog->GetDlgItem(id)->GetWindowRect();
            const TPoint lo = w->Dialog->ScreenToClient({k.right, k.bottom});
            EXPECT_LE(lo.x, innen.right) << id;
            EXPECT_LE(lo.y, innen.bottom) << id;
        }
        w->CloseWindow();
        ProcessEvents();
        TRect gespeichert;
        // Reads back the rectangle that closing stored under the case's key.
        ProfileParseRectangle(
            TProfile("Einstellungen", "korpus.ini").GetString(f.schluessel, "", 30), gespeichert);
        // The stored value is at least the client size it had, and larger than 580 x 340. The
        // too-small size is therefore not written back.
        EXPECT_GE(gespeichert.Width(), innen.Width());
        EXPECT_GE(gespeichert.Height(), innen.Height());
        EXPECT_GT(gespeichert.Width(), 580);
        EXPECT_GT(gespeichert.Height(), 340);
    }
}

// A browser closed with "Schließen" comes back at the size it was left,
// however often: what is stored is what opens. Each case starts from a
// size the user dragged to and from one written into the file by hand.
TEST_F(Katalogfenster, GroesseBleibtBeimSchliessenUndOeffnen) {
    // An open editor is needed because the window for choosing building materials opens from the
    // editor's insert button.
    auto wand = shelltest::PutzWand();
    auto& editor = *BauteilEditorOeffnen(*app->Client(), wand.get(), 0, nullptr);
    ProcessEvents();
    struct Fall {
        const char* name;
        const char* schluessel;
        TWindow*& fenster;
        std::function<void()> oeffnen;
    };
    // Returns a callable that opens a window through an entry of the "&Dateien" menu.
    const auto menue = [this](const char* eintrag) {
        return [this, eintrag] {
            ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Dateien", eintrag));
            ProcessEvents();
        };
    };
    const Fall faelle[] = {
        {"Baustoffe auswählen", "BaustoffWahlWindow", app->Client()->BaustoffWahlFenster,
         [&] { klick(editor.GetDlgItem(TBauteilDialog::IDC_EINFUEGEN)); }},
        {"Bauteil-Datei", "BauteilWahlWindow", app->Client()->BauteilDateiFenster,
         menue("Bau&teil-Datei bearbeiten...")},
        {"Baustoff-Datei", "BaustoffWahlWindow", app->Client()->BaustoffDateiFenster,
         menue("Bau&stoff-Datei bearbeiten...")},
    };
    for (const Fall& f : faelle) {
        for (bool vonHand : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (vonHand ? ", von Hand" : ", gezogen"));
            // Each pass rewrites the ini file. The dragged case starts with an empty section, and
            // the hand-written case stores 800 x 600 under the window's key.
            Einstellung("korpus.ini",
                        std::string("[Einstellungen]\n") +
                            (vonHand ? f.schluessel + std::string("=0,0,800,600\n") : ""));
            f.oeffnen();
            auto* w = dynamic_cast<TDateiWindow*>(f.fenster);
            ASSERT_NE(w, nullptr);
            if (!vonHand) {
                // As dragged by the frame: wider and taller than it opened.
                const TRect r = w->GetWindowRect();
                const TPoint oben = app->Client()->ScreenToClient({r.left, r.top});
                // Resizes to 954 x 638 at the window's own position, converted to client
                // coordinates of the MDI client.
                w->MoveWindow({oben.x, oben.y, oben.x + 954, oben.y + 638});
                ProcessEvents();
            }
            const TRect vorher = w->GetWindowRect();
            const TRect innen = w->Dialog->GetClientRect();
            if (vonHand) {
                // The hand-written size becomes the dialog's client size, not the outer window
                // size.
                EXPECT_EQ(innen.Width(), 800);
                EXPECT_EQ(innen.Height(), 600);
            }
            // Three rounds of closing and reopening. The stored size must equal the client size
            // each time, and the reopened window must keep both its outer and inner size, so the
            // size does not drift from round to round.
            for (int runde = 0; runde < 3; ++runde) {
                SCOPED_TRACE(runde);
                klick(w->Dialog->GetDlgItem(IDOK)); // "Schließen"
                ASSERT_EQ(f.fenster, nullptr);
                TRect gespeichert;
                ProfileParseRectangle(
                    TProfile("Einstellungen", "korpus.ini").GetString(f.schluessel, "", 30),
                    gespeichert);
                EXPECT_EQ(gespeichert.Width(), innen.Width());
                EXPECT_EQ(gespeichert.Height(), innen.Height());
                f.oeffnen();
                w = dynamic_cast<TDateiWindow*>(f.fenster);
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->GetWindowRect().Width(), vorher.Width());
                EXPECT_EQ(w->GetWindowRect().Height(), vorher.Height());
                EXPECT_EQ(w->Dialog->GetClientRect().Width(), innen.Width());
                EXPECT_EQ(w->Dialog->GetClientRect().Height(), innen.Height());
            }
            // Closes the window so the next case starts with it closed.
            klick(w->Dialog->GetDlgItem(IDOK));
        }
    }
}

} // namespace
