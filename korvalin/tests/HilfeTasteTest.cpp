// F1 in a dialog opens the dialog's own topic, as its "Hilfe" button does;
// outside dialogs it opens the help file's index.
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/bauteil/TBauteilWindow.h"
#include "korvalin/bauteil/TDateiDialog.h"
#include "korvalin/bauteil/TDateiWindow.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "korvalin/tests/PutzWand.h"
#include "platform/services/Services.h"
#include "stammwerk/modell/TRBauteil.h"
#include "tauplot/property/TPropertyDialog.h"
#include "tauplot/property/TPropertyPage.h"
#include "testsupport/ControlInput.h"
#include "testsupport/MenuInput.h"
#include "testsupport/UserInput.h"

#include <functional>

namespace {

using shelltest::Projektbefehle;
namespace fs = std::filesystem;
using testsupport::ProcessEvents;

struct HilfeTaste : Projektbefehle {
    // A copy of the example house, open.
    void haus() {
        const fs::path datei = ordner() / "haus.pro";
        fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / "beispiel.pro", datei);
        oeffnen(datei);
        Pump();
        ASSERT_NE(projekt(), nullptr);
    }
    // The help command and context of the latest request.
    std::pair<uint32_t, uint32_t> letzte() {
        const auto& c = services.Help().Calls();
        if (c.empty()) return {0, 0};
        EXPECT_EQ(c.back().file, Korpus().HilfeDatei);
        return {c.back().command, c.back().data};
    }
    // F1 on each window of the dialog asks once for the topic.
    void f1Zeigt(TDialog& dialog, std::initializer_list<int> fenster, uint32_t kontext) {
        for (int id : fenster) {
            SCOPED_TRACE(id);
            TWindow* w = dialog.ChildWithId(id);
            ASSERT_NE(w, nullptr);
            const size_t vorher = services.Help().Calls().size();
            testsupport::PressKey(*w, VK_F1);
            ProcessEvents();
            EXPECT_EQ(services.Help().Calls().size(), vorher + 1);
            EXPECT_EQ(letzte(), (std::pair<uint32_t, uint32_t>{HELP_CONTEXT, kontext}));
        }
    }
    // F1 on each window, then a click on the dialog's help button: each asks
    // for the same topic.
    void wieHilfeKnopf(TDialog& dialog, std::initializer_list<int> fenster, uint32_t kontext) {
        f1Zeigt(dialog, fenster, kontext);
        TWindow* knopf = dialog.GetDlgItem(IDHELP);
        ASSERT_NE(knopf, nullptr);
        testsupport::LeftClick(*knopf, {5, 5});
        EXPECT_EQ(letzte(), (std::pair<uint32_t, uint32_t>{HELP_CONTEXT, kontext}));
    }
};

TEST_F(HilfeTaste, F1ImDialogZeigtDessenThemaWieSeinHilfeKnopf) {
    ASSERT_NO_FATAL_FAILURE(haus());

    // A page of the settings sheet: the page's topic, through the sheet's
    // button, from an edit and from the fuel table.
    services.Dialogs().Expect([this](TDialog& d) {
        auto& sheet = dynamic_cast<TPropertyDialog&>(d);
        sheet.ShowWindow(SW_SHOWNORMAL);
        sheet.SelectTab(6);
        ProcessEvents();
        TDialog& seite = *sheet.GetPageRef(6);
        for (int id : {102, 103}) {
            TWindow* w = seite.ChildWithId(id);
            ASSERT_NE(w, nullptr);
            testsupport::PressKey(*w, VK_F1);
            EXPECT_EQ(letzte(), (std::pair<uint32_t, uint32_t>{HELP_CONTEXT, 1159}));
        }
        wieHilfeKnopf(sheet, {}, 1159);
        EXPECT_FALSE(sheet.Ended());
        sheet.CmCancel();
    });
    ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "&Einstellungen..."));
    Pump();

    // A modeless dialog in a window of the program: "Baustoffe auswählen".
    auto b = shelltest::PutzWand();
    auto& editor = *BauteilEditorOeffnen(*app->Client(), b.get(), 0, nullptr);
    ProcessEvents();
    testsupport::LeftClick(*editor.GetDlgItem(TBauteilDialog::IDC_EINFUEGEN), {5, 5});
    ProcessEvents();
    auto* wahl = dynamic_cast<TDateiWindow*>(app->Client()->BaustoffWahlFenster);
    ASSERT_NE(wahl, nullptr);
    wieHilfeKnopf(*wahl->Dialog, {118, 110}, 1114);
    wahl->CloseWindow();
    editor.Fenster->CloseWindow();
    ProcessEvents();

    // Outside dialogs F1 opens the index, and Shift+F1 nothing.
    const size_t vorher = services.Help().Calls().size();
    testsupport::PressKey(*app->Frame(), VK_F1, MK_SHIFT);
    EXPECT_EQ(services.Help().Calls().size(), vorher);
    testsupport::PressKey(*app->Frame(), VK_F1);
    EXPECT_EQ(letzte(), (std::pair<uint32_t, uint32_t>{HELP_INDEX, 0}));
}

// The component editor has no help button: F1 anywhere in it opens its own
// topic, the one the tool bar's help button names for its window.
TEST_F(HilfeTaste, F1ImBauteileditorZeigtDessenThema) {
    ASSERT_NO_FATAL_FAILURE(haus());
    auto b = shelltest::PutzWand();
    auto& editor = *BauteilEditorOeffnen(*app->Client(), b.get(), 0, nullptr);
    ProcessEvents();
    ASSERT_TRUE(testsupport::ClickToolBarButton(*app->Frame(), CM_KONTEXTHILFE));
    EXPECT_EQ(letzte(), (std::pair<uint32_t, uint32_t>{HELP_CONTEXT, 1102}));
    f1Zeigt(editor,
            {TBauteilDialog::IDC_SCHICHTEN, TBauteilDialog::IDC_NEU,
             TBauteilDialog::IDC_PROJEKTBAUTEILE, IDOK},
            1102);
    // Shift+F1 stays nothing there too.
    const size_t vorher = services.Help().Calls().size();
    testsupport::PressKey(*editor.ChildWithId(TBauteilDialog::IDC_SCHICHTEN), VK_F1, MK_SHIFT);
    EXPECT_EQ(services.Help().Calls().size(), vorher);
    editor.Fenster->CloseWindow();
    ProcessEvents();
}

// Help opened by F1 or by the context help button, not by the menu, still
// ends with the program.
TEST_F(HilfeTaste, HilfeAusF1OderKontexthilfeEndetMitDemProgramm) {
    const std::pair<const char*, std::function<void()>> wege[] = {
        {"F1", [this] { testsupport::PressKey(*app->Frame(), VK_F1); }},
        {"Kontexthilfe",
         [this] { ASSERT_TRUE(testsupport::ClickToolBarButton(*app->Frame(), CM_KONTEXTHILFE)); }},
    };
    for (const auto& [weg, oeffnen] : wege) {
        SCOPED_TRACE(weg);
        const size_t vorher = services.Help().Calls().size();
        oeffnen();
        ProcessEvents();
        ASSERT_EQ(services.Help().Calls().size(), vorher + 1);
        ASSERT_TRUE(app->CanClose());
        bool beendet = false;
        const auto& calls = services.Help().Calls();
        for (size_t i = vorher + 1; i < calls.size(); ++i)
            beendet =
                beendet || (calls[i].file == Korpus().HilfeDatei && calls[i].command == HELP_QUIT);
        EXPECT_TRUE(beendet);
    }
}

} // namespace
