// The autosave of the open project, driven by sending the ticks of timer 2
// to the project dialog: the copy and its data sheets in the autosave
// folder, their removal on saving and closing, and a failed write.
#include "korvalin/projekt/AutoSicherung.h"
#include "hilfsmittel/DbAssert.h"
#include "korvalin/projekt/TSicherungskopieDialog.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/services/MessageBox.h"
#include "testsupport/ControlInput.h"
#include "testsupport/UserInput.h"

#include <csignal>

namespace {

using shelltest::Projektbefehle;
using testsupport::ReadText;
using testsupport::WriteText;
namespace fs = std::filesystem;

// Opens a saved project with autosave on and an interval of two ticks, with a data sheet and an
// ini file beside it, so every test starts with the timer running and side files that the copy
// must carry along.
struct AutoSpeichern : Projektbefehle {
    void SetUp() override {
        Projektbefehle::SetUp();
        auto& k = Korpus();
        k.AutoSpeichern = true;
        k.AutoSpeichernIntervall = 2;
        datei = gespeichertesProjekt();
        // These two files are written before opening, because the tests later expect the same
        // contents under the copy's name in the autosave folder.
        WriteText(ordner() / "haus.pb0", "Projektblatt");
        WriteText(ordner() / "haus.ini", "[Seite]\r\nRand=10\r\n");
        oeffnen(datei);
        ASSERT_NE(Korpus().Sicherung, nullptr);
    }
    // Delivers one tick straight to the project dialog, without a real timer; with the interval of
    // 2, only every second tick writes.
    void tick() { Korpus().ProjektDialog->SendMessage(WM_TIMER, AutoSicherung::kTimer, 0); }
    // The files of the autosave folder, by name.
    std::vector<std::string> temporaer() const {
        // Sorted, so comparisons with expected name lists do not depend on the order of the
        // directory listing.
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(dirs.Dirs().state))
            namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }
    // An empty path means no copy exists at present, as after saving.
    fs::path kopie() const { return Korpus().Sicherung->Datei(); }
    static std::string basis(const fs::path& p) { return p.stem().string(); }
    fs::path datei;
};

TEST_F(AutoSpeichern, TheCopyAppearsOnTheSecondTickWithItsSheetsAndSavingRemovesIt) {
    EXPECT_TRUE(Korpus().Sicherung->TimerLaeuft());
    Korpus().StatusBar->SetText("Bereit");
    const auto vorher = temporaer();
    // The first tick only counts and leaves the folder unchanged.
    tick();
    EXPECT_EQ(temporaer(), vorher);
    tick();
    const fs::path copy = kopie();
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(copy.parent_path(), dirs.Dirs().state);
    EXPECT_TRUE(copy.filename().string().starts_with("QZ4"));
    const std::string b = basis(copy);
    // The copy itself is the .tmp file; the .pfad file records which project it belongs to, and
    // the sheets follow under the same stem.
    EXPECT_EQ(temporaer(),
              (std::vector<std::string>{b + ".ini", b + ".pb0", b + ".pfad", b + ".tmp"}));
    EXPECT_EQ(ReadText(dirs.Dirs().state / (b + ".pfad")), datei.string());
    const auto bild = ReadWholeFile(copy);
    EXPECT_EQ(bild.bytes, projekt()->Dateibild());
    EXPECT_EQ(ReadText(dirs.Dirs().state / (b + ".pb0")), "Projektblatt");
    // Neither the project nor its state changes.
    EXPECT_EQ(projekt()->Pfad(), datei);
    EXPECT_FALSE(Korpus().ProjektGeaendert);
    EXPECT_EQ(status()[2], "Nicht geändert");
    EXPECT_EQ(Korpus().StatusBar->GetText(), "Bereit");
    // The tick count starts again from zero once a copy has been written.
    EXPECT_EQ(Korpus().Sicherung->Takte(), 0u);

    // Saving removes the copy and its sheets; two further ticks make a new set, and closing
    // removes that set too.
    befehl(CM_PROJEKT_SPEICHERN);
    EXPECT_EQ(temporaer(), vorher);
    EXPECT_TRUE(kopie().empty());
    tick();
    tick();
    EXPECT_EQ(temporaer().size(), 4u);
    befehl(CM_PROJEKT_SCHLIESSEN);
    EXPECT_TRUE(temporaer().empty());
    EXPECT_TRUE(meldungen().Calls().empty()) << texte()[0];
}

// Renaming the project makes a new copy differ from the old one, so an unchanged file proves that
// the failed write kept the old copy.
TEST_F(AutoSpeichern, AFailedWriteKeepsTheOldCopyAndIsReportedOnce) {
    tick();
    tick();
    const fs::path copy = kopie();
    const auto alt = ReadWholeFile(copy).bytes;
    projekt()->AktuellesProjekt->Name = "geändert";
    meldungen().Answer(IDOK);
    // Two failed rounds in a row, yet the check after the loop expects one message: a failure is
    // reported only once.
    for (int i = 0; i < 2; ++i) {
        filefaults::FailNext(filefaults::Step::Rename);
        tick();
        tick();
        EXPECT_EQ(ReadWholeFile(copy).bytes, alt);
    }
    ASSERT_EQ(meldungen().Calls().size(), 1u);
    EXPECT_TRUE(meldungen().Calls()[0].text.starts_with(
        "Die Sicherungskopie konnte nicht geschrieben werden!\n"));
    EXPECT_TRUE(
        meldungen().Calls()[0].text.ends_with("Die letzte Sicherungskopie bleibt erhalten."));
    // A good copy in between: the next failure is told again.
    tick();
    tick();
    EXPECT_EQ(ReadWholeFile(copy).bytes, projekt()->Dateibild());
    filefaults::FailNext(filefaults::Step::Write);
    meldungen().Answer(IDOK);
    tick();
    tick();
    EXPECT_EQ(meldungen().Calls().size(), 2u);
}

// With an interval of 0, a single tick is due. A plain file named like the autosave folder makes
// the copy impossible to create; once it is removed, the next tick writes the copy.
TEST_F(AutoSpeichern, AnIntervalOfZeroMakesEveryTickDueAndNoFolderGivesTheMessage) {
    Korpus().AutoSpeichernIntervall = 0;
    fs::remove_all(dirs.Dirs().state);
    WriteText(dirs.Dirs().state, "eine Datei, kein Ordner");
    meldungen().Answer(IDOK);
    tick();
    ASSERT_EQ(meldungen().Calls().size(), 1u);
    EXPECT_EQ(meldungen().Calls()[0].text, "Temporäre Datei konnte nicht angelegt werden");
    EXPECT_EQ(meldungen().Calls()[0].caption, "");
    fs::remove(dirs.Dirs().state);
    tick();
    EXPECT_FALSE(kopie().empty());
    EXPECT_TRUE(fs::exists(kopie()));
}

TEST_F(Projektbefehle, WithAutosaveOffNoTimerRunsAndNoCopyIsMade) {
    Korpus().AutoSpeichern = false;
    oeffnen(gespeichertesProjekt());
    // The autosave object exists even with autosave off; only its timer stays stopped.
    ASSERT_NE(Korpus().Sicherung, nullptr);
    EXPECT_FALSE(Korpus().Sicherung->TimerLaeuft());
    EXPECT_TRUE(fs::is_empty(dirs.Dirs().state) || !fs::exists(dirs.Dirs().state));
}

// "Abbrechen" in the assertion box ends the program at once: the unsaved
// changes go into a copy first, and the next opening offers it.
TEST_F(Projektbefehle, AbortInTheAssertionBoxKeepsTheUnsavedWorkForTheNextStart) {
    Korpus().AutoSpeichern = false; // as it is by default
    const fs::path datei = gespeichertesProjekt();
    // Dates the project file 100 seconds back, so it lies clearly before the copy written on
    // abort.
    fs::last_write_time(datei, fs::file_time_type::clock::now() - std::chrono::seconds(100));
    oeffnen(datei);
    projekt()->AktuellesProjekt->FassadeNr(1)->Name = "Ungespeichert";
    ProjektGeaendertSetzen(true);
    // The death test runs this block in a child process, so the answer is set inside it; the copy
    // the child writes before SIGABRT stays on disk for the parent to find.
    EXPECT_EXIT(
        {
            meldungen().Answer(IDABORT);
            dbassert("Wandler.cpp", 42);
        },
        testing::KilledBySignal(SIGABRT), "");
    std::vector<fs::path> kopien;
    for (const auto& e : fs::directory_iterator(dirs.Dirs().state))
        if (e.path().extension() == ".tmp") kopien.push_back(e.path());
    ASSERT_EQ(kopien.size(), 1u);

    // The next start: the project, opened again, offers the copy.
    meldungen().Answer(IDYES); // "Projekt ... schließen?"
    befehl(CM_PROJEKT_SCHLIESSEN);
    // In the copy dialog, Öffnen is clicked first and then OK, each just inside its top left
    // corner.
    services.Dialogs().Expect([](TDialog& d) {
        ASSERT_TRUE(testsupport::Activate(d));
        for (int id : {int(TSicherungskopieDialog::IDC_OEFFNEN), int(IDOK)}) {
            auto* w = d.GetDlgItem(id);
            const TRect r = w->GetClientRect();
            testsupport::MouseClick(*w, {r.Height() / 2, r.Height() / 2});
        }
    });
    // Accepting the copy brings back the unsaved name and deletes the copy file.
    oeffnen(datei);
    ASSERT_NE(projekt(), nullptr);
    EXPECT_EQ(projekt()->AktuellesProjekt->FassadeNr(1)->Name, "Ungespeichert");
    EXPECT_FALSE(fs::exists(kopien[0]));
}

} // namespace
