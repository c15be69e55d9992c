// Another program is in the middle of changing korpus.ini while the user
// closes the project or ends the program with its windows open: their
// sizes and column widths are dropped after one brief wait for all of them,
// the close goes on to its end without a word, and the file keeps what it
// held. Once the other program is done, the next close keeps them again.
#include "korvalin/bauteil/TBauteilWindow.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/profile/Profile.h"
#include "stammwerk/modell/TProjekt.h"
#include "testsupport/FrameInput.h"
#include "testsupport/LockHolder.h"
#include "testsupport/UserInput.h"

#include <chrono>

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessEvents;

struct Weg {
    const char* name;
    const char* eintrag; // in "&Projekt"
};

std::ostream& operator<<(std::ostream& o, const Weg& w) {
    return o << w.name;
}

constexpr const char* kEinstellungen = "[Einstellungen]\r\nStatuszeile=1\r\n";

struct FenstermasseGesperrt : shelltest::Projektbefehle, ::testing::WithParamInterface<Weg> {
    fs::path korpus;

    void SetUp() override {
        Projektbefehle::SetUp();
        ASSERT_NE(kataloge(), nullptr);
        korpus = dirs.Dirs().config / "korpus.ini";
        testsupport::WriteText(korpus, kEinstellungen);
        fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / "beispiel.pro", ordner() / "haus.pro");
    }
    static void Ausklingen() {
        ProcessEvents();
        Pump();
        ProcessEvents();
    }
    // The project with a component editor and the component catalogue's
    // browser open: each writes its size or columns as it closes.
    void allesOeffnen() {
        oeffnen(ordner() / "haus.pro");
        ASSERT_NE(projekt(), nullptr);
        TRBauteil* wand = nullptr;
        for (TRBauteil& t : projekt()->AktuellesProjekt->RBauteile)
            if (t.Name == "Außenwand Nord") wand = &t;
        ASSERT_NE(wand, nullptr);
        ASSERT_NE(BauteilEditorOeffnen(*app->Client(), wand, 0, nullptr), nullptr);
        ASSERT_TRUE(
            testsupport::ChooseMenuItem(*app->Frame(), "&Dateien", "Bau&teil-Datei bearbeiten..."));
        Ausklingen();
        ASSERT_NE(app->Client()->BauteilDateiFenster, nullptr);
    }
    void schliessen(const Weg& weg) {
        ASSERT_TRUE(testsupport::ChooseMenuItem(*app->Frame(), "&Projekt", weg.eintrag));
        Ausklingen();
    }
};

TEST_P(FenstermasseGesperrt, TheCloseWaitsOnceAndGoesOn) {
    const Weg& weg = GetParam();
    allesOeffnen();
    if (HasFatalFailure()) return;
    {
        testsupport::LockHolder anderes(korpus, testsupport::LockHolder::Lock::Update);
        ASSERT_TRUE(anderes.Took());
        const unsigned vorher = filefaults::LockWaitsRunOut();
        const auto beginn = std::chrono::steady_clock::now();
        schliessen(weg);
        const auto dauer = std::chrono::steady_clock::now() - beginn;
        // One brief wait for all the writes; before, each waited five seconds.
        EXPECT_EQ(filefaults::LockWaitsRunOut() - vorher, 1u);
        EXPECT_LT(dauer, std::chrono::seconds(5));
    }
    EXPECT_TRUE(meldungen().Calls().empty()) << ::testing::PrintToString(texte());
    EXPECT_EQ(testsupport::ReadText(korpus), kEinstellungen);
    EXPECT_EQ(projekt(), nullptr);
    if (std::string_view(weg.name) == "Beenden") {
        EXPECT_FALSE(app->Frame()->IsCreated());
        return;
    }
    EXPECT_EQ(Korpus().ProjektWindow, nullptr);
    EXPECT_TRUE(app->Client()->Ansichten.BauteilEditoren.empty());
    // The other program is done: the next close keeps the sizes.
    allesOeffnen();
    if (HasFatalFailure()) return;
    schliessen(weg);
    const TProfile ini("Einstellungen", korpus);
    for (const char* schluessel :
         {"ProjektWindowX", "ProjektWindowSp", "BauteilWindowX", "BauteilWindowSp"})
        EXPECT_TRUE(ini.HasKey(schluessel)) << schluessel;
    EXPECT_EQ(ini.GetString("Statuszeile"), "1");
}

INSTANTIATE_TEST_SUITE_P(Wege, FenstermasseGesperrt,
                         ::testing::Values(Weg{"Schliessen", "S&chließen"},
                                           Weg{"Beenden", "&Beenden\tAlt+F4"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
