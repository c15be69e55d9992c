// The heating-system page of the settings sheet, opened through the project
// menu of the started program: the one-row fuel table seen and edited cell by
// cell as the user reaches its cells, with the list's own scroll bar.
#include "korvalin/projekt/TBrennstoffDialog.h"
#include "korvalin/projekt/THeizsystemDialog.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/TSftTree.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/services/MessageBox.h"
#include "platform/window/ComboBox.h"
#include "platform/window/Edit.h"
#include "stammwerk/modell/TProjekt.h"
#include "tauplot/property/TPropertyDialog.h"
#include "testsupport/DialogFit.h"
#include "testsupport/ListInput.h"
#include "testsupport/MenuInput.h"
#include "testsupport/UserInput.h"

#include <functional>

namespace {

using shelltest::Projektbefehle;
namespace fs = std::filesystem;

constexpr int kHeizung = 6;

struct Heizsystemseite : Projektbefehle {
    TProjekt& beispielOeffnen() {
        const fs::path datei = ordner() / "haus.pro";
        fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / "beispiel.pro", datei);
        oeffnen(datei);
        Pump();
        EXPECT_NE(projekt(), nullptr);
        return *projekt()->AktuellesProjekt;
    }
    // The shipped fuel list in the program's folder.
    void brennstoffListe() {
        const fs::path programm = Korpus().Programmverzeichnis;
        for (const char* d : {TBrennstoff::DateiHersteller, TBrennstoff::DateiAnwender})
            fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / d, programm / d,
                          fs::copy_options::overwrite_existing);
    }
    // "Einstellungen..." of the project menu; the script plays the user on
    // the heating page of the sheet, shown as on screen.
    void seiteBearbeiten(std::function<void(TPropertyDialog&, THeizsystemDialog&)> script) {
        services.Dialogs().Expect([script](TDialog& d) {
            auto& s = dynamic_cast<TPropertyDialog&>(d);
            s.ShowWindow(SW_SHOWNORMAL);
            s.SelectTab(kHeizung);
            testsupport::ProcessEvents();
            script(s, dynamic_cast<THeizsystemDialog&>(*s.GetPageRef(kHeizung)));
        });
        ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "&Einstellungen..."));
        Pump();
    }
    // Clicks on the table's scroll arrows until the cell lies wholly in
    // view; false when it never does.
    static bool zeigen(TSftTree& t, int spalte) {
        using testsupport::TScrollArrow;
        for (int klick = 0; klick < 100; ++klick) {
            const auto r = t.GetCellRect(0, spalte);
            if (!r) return false;
            const bool links = r->left<0, rechts = r->right> t.GetClientRect().right;
            if (!links && !rechts) return true;
            const auto pfeil = links ? TScrollArrow::UpOrLeft : TScrollArrow::DownOrRight;
            if (!testsupport::ClickScrollBarArrow(t, SB_HORZ, pfeil)) return false;
            testsupport::ProcessEvents();
        }
        return false;
    }
    // The double click that opens the cell's editor, in the middle of the cell.
    static void doppelklick(TSftTree& t, int spalte) {
        const auto r = t.GetCellRect(0, spalte);
        ASSERT_TRUE(r.has_value());
        testsupport::DoubleClick(t, {(r->left + r->right) / 2, (r->top + r->bottom) / 2});
        testsupport::ProcessEvents();
    }
    // The unit's editor opened by a double click, with its list dropped.
    static bool einheitenliste(TSftTree& t) {
        doppelklick(t, 1);
        return testsupport::ListIsOpen();
    }
};

// Wider than the page, the table scrolls; every cell the user scrolls to
// opens its editor over itself and takes what is typed there.
TEST_F(Heizsystemseite, EveryColumnOfTheFuelTableIsReachedAndEdited) {
    TProjekt& p = beispielOeffnen();
    const TBrennstoff b = p.Heizsystem.Brennstoff;
    ASSERT_EQ(b.Einheit, "Liter");
    struct Fall {
        int spalte;
        const char* text;
    };
    const Fall faelle[] = {{0, "Heizöl S"}, {2, "9.50"}, {3, "10.50"}, {4, "0.45"}, {5, "0.28"}};
    seiteBearbeiten([&](TPropertyDialog& s, THeizsystemDialog& seite) {
        TSftTree& t = *seite.Brennstofftabelle();
        EXPECT_TRUE(testsupport::ScrollBarShown(t, SB_HORZ));
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.spalte);
            ASSERT_TRUE(zeigen(t, f.spalte));
            doppelklick(t, f.spalte);
            ASSERT_TRUE(t.IsEditing());
            EXPECT_EQ(t.EditColumn(), f.spalte);
            // The editor stands over its cell, inside the table's view.
            TWindow* e = t.GetEditor();
            ASSERT_NE(e, nullptr);
            const TRect zelle = *t.GetCellRect(0, f.spalte);
            const TPoint links = t.ScreenToClient(e->GetWindowRect().TopLeft());
            EXPECT_EQ(links.x, zelle.left);
            EXPECT_GE(links.x, 0);
            EXPECT_LE(links.x + e->GetWindowRect().Width(), t.GetClientRect().right);
            testsupport::PressKey(*e, VK_END);
            for (int i = 0; i < 12; ++i) testsupport::PressKey(*e, VK_BACK);
            testsupport::TypeText(*e, f.text);
            testsupport::PressKey(*e, VK_RETURN);
            EXPECT_FALSE(t.IsEditing());
            EXPECT_EQ(t.GetCellText(0, f.spalte), f.text);
            // The table stays where the user scrolled it.
            testsupport::ProcessEvents();
            EXPECT_EQ(t.GetCellRect(0, f.spalte)->left, zelle.left);
        }
        // The unit's list opens over its own cell too, with the unit chosen.
        ASSERT_TRUE(zeigen(t, 1));
        doppelklick(t, 1);
        auto* einheit = dynamic_cast<TComboBox*>(t.GetEditor());
        ASSERT_NE(einheit, nullptr);
        EXPECT_EQ(einheit->GetText(), "Liter");
        testsupport::PressKey(*einheit, VK_ESCAPE);
        s.CmOk();
    });
    const TBrennstoff& n = p.Heizsystem.Brennstoff;
    EXPECT_EQ(n.Name, "Heizöl S");
    EXPECT_EQ(n.Einheit, "Liter");
    EXPECT_EQ(n.Heizwert, 9.5);
    EXPECT_EQ(n.Brennwert, 10.5);
    EXPECT_EQ(n.Preis, 0.45);
    EXPECT_EQ(n.CO2, 0.28);
}

// The names stop at their record's width as they are typed, so what the
// edit shows after typing is what OK stores.
TEST_F(Heizsystemseite, NamesStopAtTheirWidthAsTyped) {
    TProjekt& p = beispielOeffnen();
    const std::string lang(60, 'x');
    seiteBearbeiten([&](TPropertyDialog& s, THeizsystemDialog& seite) {
        for (auto [id, zeichen] : {std::pair{102, 39u}, {105, 49u}}) {
            SCOPED_TRACE(id);
            auto* e = seite.Item<TEdit>(id);
            ASSERT_NE(e, nullptr);
            e->SetFocus();
            e->SetSelection(0, -1);
            testsupport::TypeText(*e, lang.c_str());
            EXPECT_EQ(e->GetText().size(), zeichen);
        }
        s.CmOk();
    });
    EXPECT_EQ(p.Ort.Name, std::string(39, 'x'));
    EXPECT_EQ(p.Heizsystem.Name, std::string(49, 'x'));
}

// The shipped electricity is counted in kWh: chosen through "Auswählen",
// its unit is one of the list's, so the unit's editor neither empties nor
// changes it.
TEST_F(Heizsystemseite, AFuelCountedInKWhKeepsItsUnitThroughTheUnitsList) {
    TProjekt& p = beispielOeffnen();
    brennstoffListe();
    seiteBearbeiten([this](TPropertyDialog& s, THeizsystemDialog& seite) {
        services.Dialogs().Expect([](TDialog& d) {
            auto& liste = dynamic_cast<TBrennstoffDialog&>(d);
            liste.ShowWindow(SW_SHOWNORMAL);
            TSftTree& t = *liste.Liste();
            int strom = -1;
            for (int i = 0; i < t.GetCount(); ++i)
                if (t.GetCellText(i, 0) == "Strom netzbezogen") strom = i;
            ASSERT_GE(strom, 0);
            t.EnsureVisible(strom);
            const auto r = t.GetCellRect(strom, 0);
            ASSERT_TRUE(r.has_value());
            testsupport::LeftClick(t, {r->left + 10, (r->top + r->bottom) / 2});
            testsupport::LeftClick(*liste.GetDlgItem(TBrennstoffDialog::IDC_VERWENDEN), {5, 5});
        });
        TWindow* auswaehlen = seite.GetDlgItem(108);
        ASSERT_NE(auswaehlen, nullptr);
        testsupport::LeftClick(*auswaehlen, {5, 5});
        TSftTree& t = *seite.Brennstofftabelle();
        ASSERT_EQ(t.GetCellText(0, 0), "Strom netzbezogen");
        EXPECT_EQ(t.GetCellText(0, 1), "kWh");
        EXPECT_EQ(t.GetColumns()[2].title, "Heizwert in kWh/kWh");
        EXPECT_EQ(t.GetColumns()[4].title, "Preis in DM/kWh");
        // The longer name and titles widen their columns rather than being cut.
        testsupport::ProcessEvents();
        EXPECT_EQ(testsupport::FitProblems(seite), std::vector<std::string>{});
        const int breiten[] = {90, 60, 110, 110, 90};
        for (int k = 0; k < 5; ++k) EXPECT_GE(t.GetColumns()[size_t(k)].width, breiten[k]);
        ASSERT_TRUE(zeigen(t, 1));
        doppelklick(t, 1);
        auto* einheit = dynamic_cast<TComboBox*>(t.GetEditor());
        ASSERT_NE(einheit, nullptr);
        std::vector<std::string> eintraege;
        for (int i = 0; i < einheit->GetCount(); ++i) eintraege.push_back(einheit->GetString(i));
        EXPECT_EQ(eintraege, (std::vector<std::string>{"m³", "kg", "Liter", "[ - ]", "kWh"}));
        EXPECT_EQ(einheit->GetText(), "kWh");
        testsupport::PressKey(*einheit, VK_RETURN);
        EXPECT_FALSE(t.IsEditing());
        EXPECT_EQ(t.GetCellText(0, 1), "kWh");
        s.CmOk();
    });
    EXPECT_TRUE(services.Messages().Calls().empty()) << services.Messages().Calls()[0].text;
    EXPECT_EQ(p.Heizsystem.Brennstoff.Name, "Strom netzbezogen");
    EXPECT_EQ(p.Heizsystem.Brennstoff.Einheit, "kWh");
    EXPECT_EQ(p.Heizsystem.Brennstoff.Heizwert, 1.0);
}

// A unit that no list offers, read from a project file, stays as it is: the
// titles name it, the unit's editor chooses nothing and refuses to end
// without a choice, and cancelling it keeps the text.
TEST_F(Heizsystemseite, AnUnknownUnitFromTheFileIsKept) {
    beispielOeffnen();
    projekt()->AktuellesProjekt->Heizsystem.Brennstoff.Einheit = "Ster";
    befehl(CM_PROJEKT_SPEICHERN);
    befehl(CM_PROJEKT_SCHLIESSEN);
    oeffnen(ordner() / "haus.pro");
    Pump();
    ASSERT_NE(projekt(), nullptr);
    services.Messages().Answer(IDOK);
    seiteBearbeiten([](TPropertyDialog& s, THeizsystemDialog& seite) {
        TSftTree& t = *seite.Brennstofftabelle();
        EXPECT_EQ(t.GetCellText(0, 1), "Ster");
        EXPECT_EQ(t.GetColumns()[3].title, "Brennwert in kWh/Ster");
        ASSERT_TRUE(zeigen(t, 1));
        doppelklick(t, 1);
        auto* einheit = dynamic_cast<TComboBox*>(t.GetEditor());
        ASSERT_NE(einheit, nullptr);
        EXPECT_EQ(einheit->GetSelIndex(), -1);
        testsupport::PressKey(*einheit, VK_RETURN);
        EXPECT_TRUE(t.IsEditing()) << "no unit chosen";
        testsupport::PressKey(*einheit, VK_ESCAPE);
        EXPECT_FALSE(t.IsEditing());
        EXPECT_EQ(t.GetCellText(0, 1), "Ster");
        s.CmOk();
    });
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].text, "Bitte geben Sie einen Wert ein!");
    EXPECT_EQ(services.Messages().Calls()[0].caption, "Eingabe-Prüfung");
    EXPECT_EQ(projekt()->AktuellesProjekt->Heizsystem.Brennstoff.Einheit, "Ster");
}

// The unit chosen in the open list is kept and the sheet stays open: Enter
// there ends the edit, and so does a click on another cell; Escape after a
// choice still cancels it.
TEST_F(Heizsystemseite, TheUnitChosenInTheListIsKeptAndTheSheetStaysOpen) {
    TProjekt& p = beispielOeffnen();
    ASSERT_EQ(p.Heizsystem.Brennstoff.Einheit, "Liter");
    seiteBearbeiten([&](TPropertyDialog& s, THeizsystemDialog& seite) {
        TSftTree& t = *seite.Brennstofftabelle();
        ASSERT_TRUE(zeigen(t, 1));
        // Enter on "kg", reached by the arrow key in the open list.
        ASSERT_TRUE(einheitenliste(t));
        ASSERT_TRUE(testsupport::PressKeyInOpenList(VK_UP));
        ASSERT_TRUE(testsupport::PressKeyInOpenList(VK_RETURN));
        EXPECT_FALSE(s.Ended());
        EXPECT_FALSE(t.IsEditing());
        EXPECT_EQ(t.GetCellText(0, 1), "kg");
        EXPECT_EQ(t.GetColumns()[2].title, "Heizwert in kWh/kg");
        // "m³" clicked in the list, then a click on another cell in view.
        ASSERT_TRUE(zeigen(t, 1));
        ASSERT_TRUE(einheitenliste(t));
        ASSERT_TRUE(testsupport::ClickInOpenList(0));
        ASSERT_TRUE(t.IsEditing());
        int andere = -1;
        for (int k : {0, 2})
            if (const auto r = t.GetCellRect(0, k);
                r && r->left >= 0 && r->right <= t.GetClientRect().right)
                andere = k;
        ASSERT_GE(andere, 0);
        const TRect r = *t.GetCellRect(0, andere);
        testsupport::LeftClick(t, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        EXPECT_EQ(t.GetCellText(0, 1), "m³");
        EXPECT_FALSE(s.Ended());
        // "[ - ]" clicked, then Escape: the cell keeps "m³".
        testsupport::ProcessEvents(testsupport::DoubleClickTime() + 50);
        ASSERT_TRUE(zeigen(t, 1));
        ASSERT_TRUE(einheitenliste(t));
        ASSERT_TRUE(testsupport::ClickInOpenList(3));
        ASSERT_NE(t.GetEditor(), nullptr);
        testsupport::PressKey(*t.GetEditor(), VK_ESCAPE);
        EXPECT_FALSE(t.IsEditing());
        EXPECT_EQ(t.GetCellText(0, 1), "m³");
        EXPECT_FALSE(s.Ended());
        s.CmOk();
    });
    EXPECT_TRUE(services.Messages().Calls().empty());
    EXPECT_EQ(p.Heizsystem.Brennstoff.Einheit, "m³");
}

} // namespace
