// The location and fuel lists of the heating system page: new, edited and
// deleted user entries, the maker's entries kept as they are, what OK and
// Cancel leave in the user's file, and the page taking the chosen entry.
#include "ProjektDialogFixture.h"

#include "korvalin/projekt/TBrennstoffDialog.h"
#include "korvalin/projekt/TGradtagzahlenDialog.h"
#include "korvalin/projekt/THeizsystemDialog.h"
#include "korvalin/projekt/TWarmwasserbedarfDialog.h"
#include "korvalin/shell/KatalogZugang.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/TSftTree.h"
#include "platform/base/FileIO.h"
#include "platform/services/MessageBox.h"
#include "platform/window/ComboBox.h"
#include "platform/window/Control.h"
#include "platform/window/Edit.h"
#include "stammwerk/modell/TProjekt.h"
#include "tauplot/property/TPropertyDialog.h"
#include "tauplot/property/TPropertyPage.h"

#include <gtest/gtest.h>

#include "testsupport/UserInput.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using projekttest::ProjektDialogTest;

// Each test gets its own folder of copied list files under the test root, so that writes by the
// dialogs never reach the files in KORVALIN_DATEN_DIR.
struct ReferenzListen : ProjektDialogTest {
    // Initialised when the fixture is built, before SetUp runs, so SetUp can create it at once.
    fs::path ordner = dirs.Root() / "programm";
    void SetUp() override {
        fs::create_directories(ordner);
        // The location and fuel lists; the tests treat the qtx files as the maker's and the anw
        // files as the user's. copy_file runs without overwrite_existing, so it throws if a file
        // is already there.
        for (const char* d : {"orte_qtx.dat", "orte_anw.dat", "bren_qtx.dat", "bren_anw.dat"})
            fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / d, ordner / d);
    }
    // The whole file as bytes, for checking that a file is unchanged after a dialog has run.
    std::vector<uint8_t> bytes(const char* datei) const {
        return ReadWholeFile(ordner / datei).bytes;
    }
    // Registers the script for the next dialog that comes up, then runs it modally. The script
    // runs inside Execute and gets the dialog cast to D; a dialog of another type makes the
    // reference cast throw std::bad_cast. The result is Execute's return value, such as IDOK or
    // IDCANCEL.
    template <class D>
    int ausfuehren(D& dialog, std::function<void(D&)> script) {
        services.Dialogs().Expect([script](TDialog& d) { script(dynamic_cast<D&>(d)); });
        return dialog.Execute();
    }
    // A cell edit as the user makes it: a click on the selected row's cell,
    // the text, Enter.
    template <class D>
    static void aendern(D& d, int zeile, int spalte, const char* text) {
        // Two single clicks: the first makes the row the selected one, and the second, on a row
        // already selected, is expected to open the editor.
        d.Liste()->ClickCell(zeile, spalte);
        d.Liste()->ClickCell(zeile, spalte);
        // An ASSERT in this helper returns only from aendern, so the calling test goes on after a
        // failure here.
        ASSERT_TRUE(d.Liste()->IsEditing()) << zeile << "/" << spalte;
        d.Liste()->SetEditorText(text);
        d.Liste()->EditorEnter();
    }
    template <class D>
    static int zeileMit(D& d, const std::string& name) {
        // Linear search of the first column; with duplicate names the first row wins, and -1 means
        // no row has the name.
        for (int z = 0; z < d.Liste()->GetCount(); ++z)
            if (d.Liste()->GetCellText(z, 0) == name) return z;
        return -1;
    }
    template <class D>
    static std::string zelle(D& d, int zeile, int spalte) {
        // "?" stands in for a cell with no text, so a missing cell fails an equality check with a
        // readable value.
        return d.Liste()->GetCellText(zeile, spalte).value_or("?");
    }
};

TEST_F(ReferenzListen, LocationsAreAddedEditedAndDeletedOnlyAmongTheUsersOwn) {
    // Byte snapshots of both files; the user's is checked after the Cancel run, and the maker's
    // after the OK run.
    const auto anwender = bytes("orte_anw.dat");
    const auto hersteller = bytes("orte_qtx.dat");
    // Cancel after changes leaves both files as they were.
    {
        TGradtagzahlenDialog d(nullptr, ordner);
        // Queued before the dialog runs; the name prompt that IDC_NEU raises takes it.
        services.Input().Answer("Aachen");
        EXPECT_EQ(ausfuehren<TGradtagzahlenDialog>(
                      d,
                      [](auto& v) {
                          v.SendMessage(WM_COMMAND, TGradtagzahlenDialog::IDC_NEU, 0);
                          v.SendMessage(WM_COMMAND, IDCANCEL, 0);
                      }),
                  IDCANCEL);
        // The new entry existed only in the dialog, so Cancel writes nothing to the user's file.
        EXPECT_EQ(bytes("orte_anw.dat"), anwender);
    }

    TGradtagzahlenDialog d(nullptr, ordner);
    // An empty name and a name of the list are refused and asked again.
    services.Input().Answer("");
    // One IDC_NEU consumes all three names in order: the empty one and the one already in the list
    // each bring a message and a new prompt, so only the third, Aachen, is inserted.
    services.Input().Answer("Nach Wärmeschutzverordnung");
    services.Input().Answer("Aachen");
    // Four message answers, taken in order by the empty name, the name already listed, the refused
    // rename and the refused delete.
    services.Messages().Answer(IDOK);
    services.Messages().Answer(IDOK);
    services.Messages().Answer(IDOK); // rename onto the maker's name
    services.Messages().Answer(IDOK); // delete the maker's entry
    EXPECT_EQ(ausfuehren<TGradtagzahlenDialog>(
                  d,
                  [this](auto& v) {
                      // The row count before the insert. This local int is distinct from the byte
                      // vector of the same name outside the lambda, which is not captured.
                      const int hersteller = v.Liste()->GetCount();
                      v.SendMessage(WM_COMMAND, TGradtagzahlenDialog::IDC_NEU, 0);
                      ASSERT_EQ(v.Liste()->GetCount(), hersteller + 1);
                      const int z = v.Liste()->GetCaret();
                      EXPECT_EQ(v.Gewaehlt().Name, "Aachen");
                      // A new location's second column starts at 3500.
                      EXPECT_EQ(zelle(v, z, 1), "3500");
                      EXPECT_NE(v.Liste()->GetCellPicture(z, 0), 0);
                      aendern(v, z, 1, "3900");
                      // The edited cell reaches Gewaehlt() at once, before OK.
                      EXPECT_EQ(v.Gewaehlt().Gradtagzahl, 3900.0);
                      // Renaming onto another entry keeps the old name.
                      aendern(v, v.Liste()->GetCaret(), 0, "Nach Wärmeschutzverordnung");
                      // The refused rename leaves the entry as it was and uses up the third
                      // message.
                      EXPECT_EQ(v.Gewaehlt().Name, "Aachen");
                      // A maker's entry opens no editor and is not deleted.
                      const int m = zeileMit(v, "Nach Wärmeschutzverordnung");
                      // The same two clicks that open an editor on the user's row open none on the
                      // maker's row.
                      v.Liste()->ClickCell(m, 0);
                      v.Liste()->ClickCell(m, 0);
                      EXPECT_FALSE(v.Liste()->IsEditing());
                      // The delete acts on the maker's row just selected; the row count stays the
                      // same, and the fourth message answers the refusal.
                      v.SendMessage(WM_COMMAND, TGradtagzahlenDialog::IDC_LOESCHEN, 0);
                      EXPECT_EQ(v.Liste()->GetCount(), hersteller + 1);
                      EXPECT_EQ(services.Messages().Calls().back().caption, "Ort löschen");
                      // "Verwenden" closes as OK with the chosen entry.
                      v.Liste()->ClickCell(zeileMit(v, "Aachen"), 0);
                      // Closes with IDOK and sets Verwenden, which is checked below.
                      v.SendMessage(WM_COMMAND, TGradtagzahlenDialog::CM_VERWENDEN, 0);
                  }),
              IDOK);
    const auto& texte = services.Messages().Calls();
    // Four messages in all; the first three texts are checked, two of them only by their prefix.
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_EQ(texte[0].text, "Geben Sie einen Ortsnamen ein!");
    // rfind(prefix, 0) == 0 tests whether the text starts with the prefix.
    EXPECT_EQ(texte[1].text.rfind("Einfügen nicht möglich!", 0), 0u);
    EXPECT_EQ(texte[2].text.rfind("Ortsname ändern nicht möglich!", 0), 0u);
    EXPECT_TRUE(d.Verwenden);
    EXPECT_EQ(bytes("orte_qtx.dat"), hersteller);
    TOrtSammlung gelesen(ordner);
    // Reading the collection back through Oeffnen(2), which returns 1 here, gives only the user's
    // entries: the single Aachen with the edited 3900.
    ASSERT_EQ(gelesen.Oeffnen(2), 1);
    ASSERT_EQ(gelesen.Liste().size(), 1u);
    EXPECT_EQ(gelesen.Liste()[0].Name, "Aachen");
    EXPECT_EQ(gelesen.Liste()[0].Gradtagzahl, 3900.0);

    // Deleting the only user entry leaves the maker's.
    TGradtagzahlenDialog wieder(nullptr, ordner);
    EXPECT_EQ(ausfuehren<TGradtagzahlenDialog>(
                  wieder,
                  [this](auto& v) {
                      v.Liste()->ClickCell(zeileMit(v, "Aachen"), 0);
                      v.SendMessage(WM_COMMAND, TGradtagzahlenDialog::IDC_LOESCHEN, 0);
                      // Deleting the selected row moves the selection off it.
                      EXPECT_NE(v.Gewaehlt().Name, "Aachen");
                      v.SendMessage(WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    TOrtSammlung leer(ordner);
    leer.Oeffnen(2);
    // After OK, the user's list reads back empty.
    EXPECT_TRUE(leer.Liste().empty());
}

TEST_F(ReferenzListen, AFuelWithoutUnitHasHeatingValuesOfOneAndAFailedWriteKeepsTheDialog) {
    const auto anwender = bytes("bren_anw.dat");
    TBrennstoffDialog d(nullptr, ordner);
    services.Input().Answer("Rapsöl");
    // Taken by the message about the failed write at the first OK.
    services.Messages().Answer(IDOK); // the failed write
    EXPECT_EQ(ausfuehren<TBrennstoffDialog>(
                  d,
                  [this, &anwender](auto& v) {
                      v.SendMessage(WM_COMMAND, TBrennstoffDialog::IDC_NEU, 0);
                      const int z = v.Liste()->GetCaret();
                      // A new fuel starts as Liter with 9.00 in the third column.
                      EXPECT_EQ(zelle(v, z, 1), "Liter");
                      EXPECT_EQ(zelle(v, z, 2), "9.00");
                      // The unit list preselects the stored unit.
                      v.Liste()->ClickCell(z, 1);
                      ASSERT_TRUE(v.Liste()->IsEditing());
                      auto* einheit = dynamic_cast<TComboBox*>(v.Liste()->GetEditor());
                      ASSERT_NE(einheit, nullptr);
                      // The unit's combo box opens on the stored unit: index 2 is Liter here.
                      // Index 3 is "[ - ]", and choosing it forces both heating values to 1.0.
                      EXPECT_EQ(einheit->GetSelIndex(), 2);
                      einheit->SetSelIndex(3);
                      v.Liste()->EditorEnter();
                      EXPECT_EQ(v.Gewaehlt().Einheit, "[ - ]");
                      EXPECT_EQ(v.Gewaehlt().Heizwert, 1.0);
                      EXPECT_EQ(v.Gewaehlt().Brennwert, 1.0);
                      // Its heating values are fixed; the price is not.
                      v.Liste()->ClickCell(v.Liste()->GetCaret(), 2);
                      EXPECT_FALSE(v.Liste()->IsEditing());
                      aendern(v, v.Liste()->GetCaret(), 4, "0.25");
                      EXPECT_EQ(v.Gewaehlt().Preis, 0.25);

                      // Optional picture, written only when the variable is set; this local
                      // shadows the member ordner.
                      if (const char* ordner = std::getenv("REFERENZ_PICTURE_DIR"))
                          testsupport::SaveWindowPicture(
                              v, (std::string(ordner) + "/brennstoffe.png").c_str());
                      // The next rename fails once. The first OK then leaves bren_anw.dat byte for
                      // byte as it was and the dialog open, and the second OK, without the fault,
                      // writes the file and ends the dialog.
                      filefaults::FailNext(filefaults::Step::Rename);
                      v.SendMessage(WM_COMMAND, IDOK, 0);
                      EXPECT_FALSE(v.Ended());
                      EXPECT_EQ(bytes("bren_anw.dat"), anwender);
                      v.SendMessage(WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    TBrennstoffSammlung gelesen(ordner);
    gelesen.Oeffnen(2);
    ASSERT_EQ(gelesen.Liste().size(), 1u);
    EXPECT_EQ(gelesen.Liste()[0].Einheit, "[ - ]");
    EXPECT_EQ(gelesen.Liste()[0].Preis, 0.25);
}

// The user's own fuel can be counted in kWh, as the shipped electricity is;
// the unit's list finds that unit again when it opens.
TEST_F(ReferenzListen, AUsersFuelCountedInKWhKeepsItsUnit) {
    TBrennstoffDialog d(nullptr, ordner);
    services.Input().Answer("Wärmepumpenstrom");
    auto script = [](TBrennstoffDialog& v) {
        v.SendMessage(WM_COMMAND, TBrennstoffDialog::IDC_NEU, 0);
        // Clicks the unit cell of the selected row and returns its editor, or null if that editor
        // is not a combo box.
        auto einheit = [&v] {
            v.Liste()->ClickCell(v.Liste()->GetCaret(), 1);
            return dynamic_cast<TComboBox*>(v.Liste()->GetEditor());
        };
        TComboBox* liste = einheit();
        ASSERT_NE(liste, nullptr);
        // Five units, with kWh last at index 4.
        ASSERT_EQ(liste->GetCount(), 5);
        EXPECT_EQ(liste->GetString(4), "kWh");
        liste->SetSelIndex(4);
        v.Liste()->EditorEnter();
        EXPECT_EQ(v.Gewaehlt().Einheit, "kWh");
        // Reopening the editor must find kWh preselected; Enter then commits it unchanged.
        liste = einheit();
        ASSERT_NE(liste, nullptr);
        EXPECT_EQ(liste->GetSelIndex(), 4);
        v.Liste()->EditorEnter();
        EXPECT_EQ(v.Gewaehlt().Einheit, "kWh");
        v.SendMessage(WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(ausfuehren<TBrennstoffDialog>(d, script), IDOK);
    TBrennstoffSammlung gelesen(ordner);
    gelesen.Oeffnen(2);
    ASSERT_EQ(gelesen.Liste().size(), 1u);
    EXPECT_EQ(gelesen.Liste()[0].Einheit, "kWh");
}

TEST_F(ReferenzListen, AnEmptiedFuelValueIsRefusedAndTheSheetStaysOpen) {
    TProjekt& p = Oeffnen();
    Zeigen();
    const double brennwert = p.Heizsystem.Brennstoff.Brennwert;
    bool offen = false;
    // Answers the single validation message raised when OK finds the emptied cell.
    services.Messages().Answer(IDOK);
    services.Dialogs().Expect([&](TDialog& d) {
        auto& s = dynamic_cast<TPropertyDialog&>(d);
        s.ShowWindow(SW_SHOW);
        s.SelectTab(6);
        // The gross calorific value's cell, opened by a double click and emptied.
        auto& seite = dynamic_cast<THeizsystemDialog&>(*s.GetPageRef(6));
        TSftTree& t = *seite.Brennstofftabelle();
        // The column is scrolled into view first, since GetCellRect gives a rectangle only for a
        // visible cell.
        t.EnsureColumnVisible(3);
        const auto zelle = t.GetCellRect(0, 3);
        ASSERT_TRUE(zelle.has_value());
        // Double click at the cell's horizontal centre, 2 pixels below its top edge, inside the
        // row.
        testsupport::DoubleClick(t, {(zelle->left + zelle->right) / 2, zelle->top + 2});
        ASSERT_TRUE(t.IsEditing());
        auto* e = dynamic_cast<TEdit*>(t.GetEditor());
        ASSERT_NE(e, nullptr);
        e->SetFocus();
        // Selects the whole text (0 to -1), so Delete empties it.
        e->SetSelection(0, -1);
        testsupport::PressKey(*e, VK_DELETE);
        ASSERT_EQ(e->GetText(), "");
        TWindow* ok = s.GetDlgItem(IDOK);
        ASSERT_NE(ok, nullptr);
        testsupport::LeftClickCentre(*ok);
        // Recorded before CmCancel, which ends the sheet.
        offen = !s.Ended();
        s.CmCancel();
    });
    // The expectation above runs when this command brings up the sheet.
    ASSERT_TRUE(dialog->EvCommand(5001, 0, 0));
    EXPECT_TRUE(offen);
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].text, "Bitte geben Sie einen Wert ein!");
    EXPECT_EQ(services.Messages().Calls()[0].caption, "Eingabe-Prüfung");
    // Refused and then cancelled, the stored value is the one from before.
    EXPECT_EQ(p.Heizsystem.Brennstoff.Brennwert, brennwert);
}

TEST_F(ReferenzListen, TheHeatingPageTakesTheChosenFuelAndTheProgramsListFollows) {
    // The program folder is the test's copy, with a trailing slash. Dropping the catalogues leaves
    // nothing held from before to stand in for the fuel list read at the end.
    Korpus().Programmverzeichnis = ordner.string() + "/";
    Korpus().Kataloge.reset();
    TProjekt& p = Oeffnen();
    Zeigen();
    // Consumed by the IDC_NEU in the fuel dialog's script below.
    services.Input().Answer("Rapsöl");
    // The expectations are met in the order the dialogs open: the sheet, then the fuel list opened
    // from it by 108, then the hot-water dialog opened by 113.
    services.Dialogs().Expect([](TDialog& d) {
        auto& s = dynamic_cast<TPropertyDialog&>(d);
        s.SelectTab(6);
        s.GetPageRef(6)->SendMessage(WM_COMMAND, 108, 0);
        const TSftTree& t = *dynamic_cast<THeizsystemDialog&>(*s.GetPageRef(6)).Brennstofftabelle();
        EXPECT_EQ(t.GetCellText(0, 0), "Rapsöl");
        // The chosen new fuel fills the table's first row, with its default 9.00.
        EXPECT_EQ(t.GetCellText(0, 2), "9.00");
        s.GetPageRef(6)->SendMessage(WM_COMMAND, 113, 0);
        s.SendMessage(WM_COMMAND, IDOK, 0);
    });
    services.Dialogs().Expect([](TDialog& d) {
        auto& v = dynamic_cast<TBrennstoffDialog&>(d);
        v.SendMessage(WM_COMMAND, TBrennstoffDialog::IDC_NEU, 0);
        v.SendMessage(WM_COMMAND, TBrennstoffDialog::IDC_VERWENDEN, 0);
    });
    services.Dialogs().Expect([](TDialog& d) {
        auto& w = dynamic_cast<TWarmwasserbedarfDialog&>(d);
        // Both groups start closed; the table has its eleven rows.
        EXPECT_EQ(w.Liste()->GetCount(), 11);
        EXPECT_FALSE(w.Liste()->IsExpanded(0));
        EXPECT_FALSE(w.Liste()->IsExpanded(4));
        // Rows 0 and 4 are closed groups; opening row 4 makes row 6 visible, with 60° in its third
        // column.
        w.Liste()->ClickExpandButton(4);
        if (const char* ordner = std::getenv("REFERENZ_PICTURE_DIR")) {
            testsupport::ProcessEvents();
            testsupport::SaveWindowPicture(w, (std::string(ordner) + "/warmwasser.png").c_str());
        }
        EXPECT_TRUE(w.Liste()->IsExpanded(4));
        EXPECT_EQ(*w.Liste()->GetCellText(6, 2), "60°");
        w.SendMessage(WM_COMMAND, IDOK, 0);
    });
    ASSERT_TRUE(dialog->EvCommand(5001, 0, 0));
    EXPECT_EQ(p.Heizsystem.Brennstoff.Name, "Rapsöl");
    // The taken fuel is marked as the user's, and the program's own list now holds it too.
    EXPECT_EQ(p.Heizsystem.Brennstoff.Quelle, QuelleAnwender);
    const auto& liste = Kataloge().Brennstoffe()->Liste();
    EXPECT_TRUE(std::any_of(liste.begin(), liste.end(),
                            [](const TBrennstoff& b) { return b.Name == "Rapsöl"; }));
}

// A double click on a user's row that was not selected opens the editor of
// the clicked cell at once: the first click selects, the second comes as the
// double click.
TEST_F(ReferenzListen, AFirstDoubleClickOnARowOpensItsCellEditor) {
    TGradtagzahlenDialog d(nullptr, ordner);
    services.Input().Answer("Aachen");
    services.Input().Answer("Zwickau");
    ausfuehren<TGradtagzahlenDialog>(d, [](auto& v) {
        v.ShowWindow(SW_SHOW);
        // Two real clicks on the button take the two queued names, Aachen and Zwickau.
        testsupport::LeftClick(*v.GetDlgItem(TGradtagzahlenDialog::IDC_NEU), {5, 5});
        testsupport::LeftClick(*v.GetDlgItem(TGradtagzahlenDialog::IDC_NEU), {5, 5});
        testsupport::ProcessEvents();
        auto* liste = v.Liste();
        const int aachen = zeileMit(v, "Aachen");
        ASSERT_GE(aachen, 0);
        // The caret stays on the last insert, so the row clicked next starts out unselected.
        ASSERT_NE(liste->GetCaret(), aachen);
        liste->EnsureVisible(aachen);
        const auto zelle = liste->GetCellRect(aachen, 1);
        ASSERT_TRUE(zelle);
        // 8 pixels inside the cell's left edge, at its vertical centre.
        const TPoint p{zelle->left + 8, (zelle->top + zelle->bottom) / 2};
        testsupport::LeftClick(*liste, p);
        // The first click selects the row, and this second press arrives as the double click on
        // the now selected row.
        testsupport::DoubleClick(*liste, p);
        // Waiting past the double-click time lets any delayed single-click handling run before the
        // editor is checked.
        testsupport::ProcessEvents(testsupport::DoubleClickTime() + 100);
        EXPECT_EQ(liste->GetCaret(), aachen);
        EXPECT_TRUE(liste->IsEditing());
        EXPECT_EQ(liste->EditItem(), aachen);
        EXPECT_EQ(liste->EditColumn(), 1);
        // Cancel, so the file in ordner keeps its copied contents.
        v.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
}

} // namespace
