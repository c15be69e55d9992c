// The options dialog "Optionen": what it shows from korpus.ini, what OK
// writes and switches, that Cancel writes nothing, and the autosave timer
// of an open project. The user clicks and presses keys.
#include "korvalin/layout/TSpinEdit.h"
#include "korvalin/projekt/AutoSicherung.h"
#include "korvalin/shell/Einstellungen.h"
#include "korvalin/shell/TOptionenDialog.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/base/FileIO.h"
#include "platform/services/MessageBox.h"
#include "platform/window/Button.h"
#include "platform/window/CheckBox.h"
#include "testsupport/ControlInput.h"
#include "testsupport/LockHolder.h"
#include "testsupport/UserInput.h"

namespace {

using shelltest::Projektbefehle;
using testsupport::ReadText;
namespace fs = std::filesystem;

struct Optionen : Projektbefehle {
    // korpus.ini lies in the config directory of the test directories.
    fs::path ini() const { return dirs.Dirs().config / "korpus.ini"; }
    // Runs command 2520 with the user's part.
    void optionen(std::function<void(TOptionenDialog&)> benutzer) {
        // The handler must be registered before befehl runs the command, because the dialog is
        // handled while the command is running.
        services.Dialogs().Expect([benutzer](TDialog& d) {
            auto& dialog = dynamic_cast<TOptionenDialog&>(d);
            ASSERT_TRUE(testsupport::Activate(dialog));
            benutzer(dialog);
        });
        befehl(CM_OPTIONEN);
    }
    static void klicken(TDialog& d, int id) {
        auto* w = d.GetDlgItem(id);
        ASSERT_NE(w, nullptr);
        const TRect r = w->GetClientRect();
        // Clicks half the control's height from its left edge and from its top, a point inside any
        // control at least as wide as it is tall.
        testsupport::MouseClick(*w, {r.Height() / 2, r.Height() / 2});
    }
    // Only state 1 counts as on; any other value of GetCheck reads as off.
    static bool an(TDialog& d, int id) { return d.Item<TCheckBox>(id)->GetCheck() == 1; }
};

TEST_F(Optionen, TheDialogShowsTheFileAndOkWritesWhatTheUserChanged) {
    // "TRUE" reads as on, "yes" reads as off, and Intervall=75 shows as 60 in the dialog.
    Einstellung("korpus.ini", "[Einstellungen]\r\nStatuszeile=TRUE\r\nSymbolleiste=yes\r\n"
                              "[Speichern]\r\nAuto=1\r\nIntervall=75\r\n");
    optionen([this](TOptionenDialog& d) {
        EXPECT_EQ(d.GetCaption(), "Optionen");
        EXPECT_TRUE(an(d, TOptionenDialog::IDC_STATUSZEILE));
        EXPECT_FALSE(an(d, TOptionenDialog::IDC_SYMBOLLEISTE));
        EXPECT_TRUE(an(d, TOptionenDialog::IDC_AUTOSPEICHERN));
        EXPECT_EQ(d.Intervall()->GetText(), "60");
        ASSERT_TRUE(testsupport::SaveWindowPicture(d, (dirs.Root() / "optionen.png").c_str()));
        klicken(d, TOptionenDialog::IDC_STATUSZEILE);
        klicken(d, TOptionenDialog::IDC_AUTOSPEICHERN);
        // Down three steps, one page down: 60 - 3 - 5.
        d.Intervall()->SetFocus();
        for (int i = 0; i < 3; ++i) testsupport::KeyClick(*d.Intervall(), VK_DOWN);
        testsupport::KeyClick(*d.Intervall(), VK_NEXT);
        EXPECT_EQ(d.Intervall()->GetText(), "52");
        klicken(d, IDOK);
    });
    const auto& k = Korpus();
    EXPECT_FALSE(k.StatuszeileAnzeigen);
    EXPECT_FALSE(k.SymbolleisteAnzeigen);
    EXPECT_FALSE(k.AutoSpeichern);
    EXPECT_EQ(k.AutoSpeichernIntervall, 52u);
    // OK writes all four keys as 0 or 1 and the number. Symbolleiste is written as 0 because it
    // was read as off.
    EXPECT_EQ(ReadText(ini()), "[Einstellungen]\r\nStatuszeile=0\r\nSymbolleiste=0\r\n"
                               "[Speichern]\r\nAuto=0\r\nIntervall=52\r\n");
    // Only the status line changed its switch: it is hidden, the tool bar stays as it was.
    EXPECT_FALSE(app->Frame()->IsDecorationVisible(IDW_STATUSBAR));
}

// The file's own comment line, its section order and the extra key must all survive Cancel
// unchanged.
TEST_F(Optionen, CancelLeavesTheFileByteForByteAndTheValuesAsRead) {
    const std::string text = "; eigene Zeile\r\n[Speichern]\r\nAuto=true\r\nIntervall=0\r\n"
                             "[Einstellungen]\r\nProjektWindowX=700\r\n";
    Einstellung("korpus.ini", text);
    optionen([](TOptionenDialog& d) {
        // 0 in the file shows as the spin edit's lower bound.
        EXPECT_EQ(d.Intervall()->GetText(), "1");
        klicken(d, TOptionenDialog::IDC_AUTOSPEICHERN);
        klicken(d, IDCANCEL);
    });
    EXPECT_EQ(ReadText(ini()), text);
    EXPECT_TRUE(Korpus().AutoSpeichern);
    // The value stays the 0 read from the file, not the 1 the dialog showed.
    EXPECT_EQ(Korpus().AutoSpeichernIntervall, 0u);
}

// Another program is in the middle of changing korpus.ini: OK writes
// nothing, says which file, and keeps the dialog with the user's choices
// open; once the other one is done, OK writes them.
TEST_F(Optionen, OkWhileAnotherProgramChangesTheFileKeepsTheChoicesToTryAgain) {
    const std::string text = "[Einstellungen]\r\nStatuszeile=1\r\n";
    Einstellung("korpus.ini", text);
    // The answer is for the message box that the refused OK shows.
    meldungen().Answer(IDOK);
    optionen([this, &text](TOptionenDialog& d) {
        {
            testsupport::LockHolder anderes(ini(), testsupport::LockHolder::Lock::Update);
            ASSERT_TRUE(anderes.Took());
            // With a lock wait of 0 the write gives up at once. The block releases the update lock
            // before the second OK is clicked.
            filefaults::SetLockWait(0);
            klicken(d, TOptionenDialog::IDC_AUTOSPEICHERN);
            klicken(d, IDOK);
            filefaults::Clear();
        }
        ASSERT_EQ(meldungen().Calls().size(), 1u);
        EXPECT_EQ(meldungen().Calls()[0].text,
                  "Die Einstellungen \"Einstellungen\" konnten nicht gespeichert werden.\n"
                  "Die Datei \"" +
                      ini().string() +
                      "\" wird gerade von einem anderen Programm geändert und wurde nicht "
                      "überschrieben.\nVersuchen Sie es gleich noch einmal.");
        EXPECT_EQ(ReadText(ini()), text);
        // The refused OK switched nothing in the program either.
        EXPECT_FALSE(Korpus().AutoSpeichern);
        ASSERT_TRUE(d.IsWindowVisible());
        EXPECT_TRUE(an(d, TOptionenDialog::IDC_AUTOSPEICHERN));
        klicken(d, IDOK);
    });
    EXPECT_TRUE(Korpus().AutoSpeichern);
    // The second OK writes the keys the file lacked with the dialog's values, so Symbolleiste is 1
    // and Intervall is 1.
    EXPECT_EQ(ReadText(ini()), "[Einstellungen]\r\nStatuszeile=1\r\nSymbolleiste=1\r\n"
                               "[Speichern]\r\nAuto=1\r\nIntervall=1\r\n");
}

TEST_F(Optionen, TheHelpButtonOpensContext1109) {
    optionen([](TOptionenDialog& d) {
        klicken(d, IDHELP);
        klicken(d, IDCANCEL);
    });
    ASSERT_EQ(services.Help().Calls().size(), 1u);
    EXPECT_EQ(services.Help().Calls()[0].command, uint32_t(HELP_CONTEXT));
    // The help request goes out as HELP_CONTEXT with context 1109.
    EXPECT_EQ(services.Help().Calls()[0].data, 1109u);
}

TEST_F(Optionen, SwitchingAutosaveStartsAndStopsTheOpenProjectsTimer) {
    // No project: nothing to start.
    optionen([](TOptionenDialog& d) {
        klicken(d, TOptionenDialog::IDC_AUTOSPEICHERN);
        klicken(d, IDOK);
    });
    EXPECT_TRUE(Korpus().AutoSpeichern);
    // Without a project the setting is stored, but there is no Sicherung to start.
    EXPECT_EQ(Korpus().Sicherung, nullptr);

    oeffnen(gespeichertesProjekt());
    // Opening a project while autosave is on creates Sicherung with its timer running.
    ASSERT_NE(Korpus().Sicherung, nullptr);
    EXPECT_TRUE(Korpus().Sicherung->TimerLaeuft());
    optionen([](TOptionenDialog& d) {
        klicken(d, TOptionenDialog::IDC_AUTOSPEICHERN);
        klicken(d, IDOK);
    });
    // Each later switch of the check box stops or restarts the timer of the same Sicherung.
    EXPECT_FALSE(Korpus().Sicherung->TimerLaeuft());
    optionen([](TOptionenDialog& d) {
        klicken(d, TOptionenDialog::IDC_AUTOSPEICHERN);
        klicken(d, IDOK);
    });
    EXPECT_TRUE(Korpus().Sicherung->TimerLaeuft());
}

} // namespace
