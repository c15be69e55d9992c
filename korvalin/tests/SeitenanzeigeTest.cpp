// The status bar's page field belongs to the active sheet: a sheet shows its
// own page when it is activated, and a closed sheet, or another kind of
// window brought forward, leaves no page standing there.
#include "korvalin/datenblatt/TDatenWindow.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "korvalin/shell/TStatusBarZeit.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "testsupport/FrameInput.h"
#include "testsupport/UserInput.h"

namespace {

using shelltest::Projektbefehle;
namespace fs = std::filesystem;

struct Seitenanzeige : Projektbefehle {
    void SetUp() override {
        Projektbefehle::SetUp();
        const fs::path datei = ordner() / "haus.pro";
        fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / "beispiel.pro", datei);
        oeffnen(datei);
        Pump();
        ASSERT_NE(Korpus().ProjektWindow, nullptr);
    }
    static std::string seitenfeld() { return Korpus().StatusBar->GetText(); }
    // The sheet a menu command opened, painted as the user sees it.
    static TDatenWindow& blatt(TWindow* w) {
        testsupport::ProcessEvents();
        auto* blatt = dynamic_cast<TDatenWindow*>(w);
        EXPECT_NE(blatt, nullptr);
        return *blatt;
    }
    static bool aktiv(TMDIChild& w) { return Korpus().Client->GetActiveMDIChild() == &w; }
};

TEST_F(Seitenanzeige, FolgtDemAktivenBlattUndGehtMitDemLetzten) {
    befehl(CM_MASSENERMITTLUNG);
    TDatenWindow& massen = blatt(Korpus().Ansichten.MassenDaten);
    const std::string massenSeite = massen.Statustext;
    ASSERT_TRUE(massenSeite.starts_with("Seite 1 ")) << massenSeite;
    EXPECT_EQ(seitenfeld(), massenSeite);

    befehl(CM_PROJEKTDATEN);
    TDatenWindow& projekt = blatt(Korpus().Ansichten.ProjektDaten);
    ASSERT_TRUE(aktiv(projekt));
    const std::string projektSeite = projekt.Statustext;
    ASSERT_TRUE(projektSeite.starts_with("Seite 1 ")) << projektSeite;
    EXPECT_EQ(seitenfeld(), projektSeite);

    // The active sheet closed by its close box: the sheet activated next
    // shows its own page, not the closed one's.
    EXPECT_TRUE(testsupport::ClickTitleBarBox(projekt, testsupport::TTitleBarBox::Close));
    testsupport::ProcessEvents();
    ASSERT_EQ(Korpus().Ansichten.ProjektDaten, nullptr);
    ASSERT_TRUE(aktiv(massen));
    EXPECT_EQ(seitenfeld(), massenSeite);

    // The project window brought forward: it has no page.
    befehl(CM_PROJEKTWINDOW_VORDERGRUND);
    testsupport::ProcessEvents();
    ASSERT_TRUE(aktiv(*Korpus().ProjektWindow));
    EXPECT_EQ(seitenfeld(), "");

    // Back to the sheet by the menu that opened it: its own page again.
    befehl(CM_MASSENERMITTLUNG);
    testsupport::ProcessEvents();
    ASSERT_TRUE(aktiv(massen));
    EXPECT_EQ(seitenfeld(), massenSeite);

    // The last sheet closed by Ctrl+F4: nothing of it stands in the field.
    testsupport::PressKey(massen, VK_F4, MK_CONTROL);
    testsupport::ProcessEvents();
    ASSERT_EQ(Korpus().Ansichten.MassenDaten, nullptr);
    EXPECT_EQ(seitenfeld(), "");
}

// A sheet closed while another window is in front takes nothing from it.
TEST_F(Seitenanzeige, EinBlattImHintergrundSchliesstOhneWirkung) {
    befehl(CM_MASSENERMITTLUNG);
    TDatenWindow& massen = blatt(Korpus().Ansichten.MassenDaten);
    befehl(CM_PROJEKTDATEN);
    TDatenWindow& projekt = blatt(Korpus().Ansichten.ProjektDaten);
    const std::string projektSeite = projekt.Statustext;
    ASSERT_TRUE(aktiv(projekt));
    massen.SendMessage(WM_CLOSE);
    testsupport::ProcessEvents();
    ASSERT_EQ(Korpus().Ansichten.MassenDaten, nullptr);
    EXPECT_EQ(seitenfeld(), projektSeite);
    // Closing the project closes the last sheet with it.
    befehl(CM_PROJEKT_SCHLIESSEN);
    testsupport::ProcessEvents();
    EXPECT_EQ(Korpus().Ansichten.ProjektDaten, nullptr);
    EXPECT_EQ(seitenfeld(), "");
}

} // namespace
