// A component of the project put into the user's catalogue while another
// program is in the middle of changing that file: nothing is written, the
// message names the file, and the same command goes through once the other
// one is done.
#include "korvalin/projekt/ProjektWindow.h"
#include "korvalin/projekt/TProjektDialog.h"
#include "korvalin/shell/KatalogZugang.h"
#include "korvalin/shell/TSftTree.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "korvalin/tests/BeispielProjektFixture.h"
#include "platform/base/FileIO.h"
#include "platform/services/MessageBox.h"
#include "platform/window/DecoratedMDIFrame.h"
#include "stammwerk/modell/TBauteilDatei.h"
#include "testsupport/ControlInput.h"
#include "testsupport/LockHolder.h"
#include "testsupport/MenuInput.h"
#include "testsupport/UserInput.h"

namespace {

namespace fs = std::filesystem;

// The example project opened, the user component catalogue in programData installed as the
// program's catalogues, and the project window created with the frame active.
struct KatalogGesperrt : shelltest::BeispielProjekt {
    TProjektDialog* dialog = nullptr;

    void SetUp() override {
        BeispielProjekt::SetUp();
        ProjektOeffnen();
        auto kataloge = std::make_shared<ModellKataloge>(dirs.Dirs().programData);
        // Oeffnen returns 0 when the catalogue opened.
        ASSERT_EQ(kataloge->Oeffnen(KatalogArt::Bauteile, 2), 0);
        Korpus().Kataloge = kataloge;
        dialog = static_cast<TProjektDialog*>(ProjektWindowErzeugen(*app->Client()).Dialog);
        testsupport::Activate(*app->Frame());
        testsupport::ProcessEvents();
    }
    // Clears the file faults so that a failed test leaves no lock wait behind for the next one.
    void TearDown() override { filefaults::Clear(); }
    // The first component type, its context menu, "In Datei speichern", the name.
    void inDateiSpeichern(const char* name) {
        TSftTree& baum = *dialog->BauteilBaum();
        baum.Expand(0, true);
        // Row 1 after expanding row 0 is the first type under it. The click goes to that cell's
        // centre.
        const auto zelle = baum.GetCellRect(1, 0);
        ASSERT_TRUE(zelle.has_value());
        auto gewaehlt = testsupport::ClickInNextPopupMenu("In Datei speichern");
        services.Input().Answer(name);
        services.Messages().Answer(IDOK);
        testsupport::RightClick(
            baum, {zelle->left + zelle->Width() / 2, (zelle->top + zelle->bottom) / 2});
        testsupport::ProcessEvents();
        // Set once the popup entry was found and chosen.
        EXPECT_TRUE(*gewaehlt);
    }
    static std::vector<std::string> namen(const TBauteilDatei& d) {
        std::vector<std::string> n;
        for (const TRBauteil& b : d.Liste()) n.push_back(b.Name);
        return n;
    }
};

TEST_F(KatalogGesperrt, TheInsertWaitsForNoOneAndNamesTheFile) {
    const fs::path datei = dirs.Dirs().programData / "bt_anw.dat";
    const bool warDa = fs::exists(datei);
    const std::string vorher = testsupport::ReadText(datei);
    {
        // An update lock held as another program would hold it. With a lock wait of 0 the save
        // gives up at once instead of waiting; the lock is released at the end of the block.
        testsupport::LockHolder anderes(datei, testsupport::LockHolder::Lock::Update);
        ASSERT_TRUE(anderes.Took());
        filefaults::SetLockWait(0);
        inDateiSpeichern("Wand für später");
        filefaults::Clear();
    }
    const auto& meldungen = services.Messages().Calls();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].caption, "Bauteil in Datei speichern");
    EXPECT_EQ(meldungen[0].text, "Bauteil wurde nicht gespeichert!\nDie Datei \"" + datei.string() +
                                     "\" wird gerade von einem anderen Programm geändert und "
                                     "wurde nicht überschrieben.\nVersuchen Sie es gleich noch "
                                     "einmal.");
    // The file was neither created nor changed.
    EXPECT_EQ(fs::exists(datei), warDa);
    EXPECT_EQ(testsupport::ReadText(datei), vorher);
    // The catalogue in memory holds nothing either.
    EXPECT_TRUE(namen(*Kataloge().Bauteile()).empty());

    // The other program is done: the same command puts it in.
    inDateiSpeichern("Wand für später");
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].text, "Bauteil wurde in die Anwender-Datei gespeichert!");
    // A fresh read from disk, so the check does not rely on the catalogue held in memory.
    TBauteilDatei neuGelesen(dirs.Dirs().programData);
    ASSERT_EQ(neuGelesen.Oeffnen(2), 0);
    EXPECT_EQ(namen(neuGelesen), std::vector<std::string>{"Wand für später"});
}

} // namespace
