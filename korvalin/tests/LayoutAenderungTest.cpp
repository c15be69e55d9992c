// Layout settings changed while sheets are open: the open sheet reads them
// again and lays itself out anew, page for page as a sheet opened afterwards.
#include "korvalin/datenblatt/TDatenWindow.h"
#include "korvalin/layout/SeitenFaktoren.h"
#include "korvalin/layout/TEinstellungenPropertyDialog.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "korvalin/tests/DatenfensterFixture.h"
#include "platform/services/MessageBox.h"
#include "platform/window/CheckBox.h"
#include "platform/window/Edit.h"
#include "tauplot/property/TPropertyPage.h"
#include "testsupport/FrameInput.h"
#include "testsupport/UserInput.h"

#include <vector>

namespace {

using namespace datenfenster_test;

// Builds on the data-window fixture: each helper drives the application as a user would, then
// reads back the sheet the shell holds as its open project-data view.
struct Layoutaenderung : Datenfenster {
    TDatenWindow* projektdaten() {
        EXPECT_TRUE(testsupport::ChooseMenuItem(*app->Frame(), "&Ausgabe", "&Projektdaten"));
        Pump();
        // Null when no view was opened there or the view is not a TDatenWindow; the callers assert
        // on that.
        return dynamic_cast<TDatenWindow*>(Korpus().Ansichten.ProjektDaten);
    }
    // Reads the text of every page through Seite, from 0 to Seitenzahl - 1, then sets the screen
    // page back to 0 so the window ends on its first page.
    static std::vector<std::string> seiten(TDatenWindow& w) {
        std::vector<std::string> s;
        for (int i = 0; i < w.Seitenzahl; ++i) s.push_back(Seite(w, i));
        w.BildschirmSeiteSetzen(0);
        return s;
    }
};

TEST_F(Layoutaenderung, AnOpenSheetIsLaidOutAgainAsANewOneWouldBe) {
    Beispiel();
    TDatenWindow* w = projektdaten();
    ASSERT_NE(w, nullptr);
    const auto vorher = seiten(*w);

    // Through the menu: wider margins typed in, the header switched on.
    services.Dialogs().Expect([](TDialog& d) {
        auto& blatt = dynamic_cast<TEinstellungenPropertyDialog&>(d);
        blatt.SelectTab(0);
        TPropertyPage* seite = blatt.GetPageRef(0);
        for (auto [id, text] : {std::pair{4101, "5,0"}, std::pair{4103, "4,0"}}) {
            auto* feld = seite->Item<TEdit>(id);
            ASSERT_NE(feld, nullptr);
            feld->SetFocus();
            // Selecting from 0 to -1 takes the whole text, so the typed value replaces the old one
            // instead of being added to it; "5,0" uses the decimal comma.
            feld->SetSelection(0, -1);
            testsupport::TypeText(*feld, text);
        }
        testsupport::LeftClick(*seite->Item<TCheckBox>(4112), {5, 5});
        auto* ok = blatt.GetDlgItem(IDOK);
        ASSERT_NE(ok, nullptr);
        testsupport::LeftClick(*ok, {5, 5});
    });
    // The menu opens the settings sheet; the handler registered above then runs on it and ends it
    // with OK.
    ASSERT_TRUE(testsupport::ChooseMenuItem(*app->Frame(), "&Ausgabe", "&Einstellungen"));
    Pump();

    // 5.0 and 4.0 cm on the portrait page.
    ASSERT_EQ(Korpus().Ansichten.ProjektDaten, w);
    // Both follow from about 42.4 units per cm, truncated: 5.0 cm is about 212.1 and 4.0 cm about
    // 169.7 units.
    EXPECT_EQ(w->Koerper.top, 212);
    EXPECT_EQ(w->Koerper.left, 169);
    const auto nachher = seiten(*w);
    EXPECT_NE(nachher, vorher);

    // A sheet opened after the change must give exactly the pages the updated sheet shows.
    AnsichtSchliessen(Korpus().Ansichten.ProjektDaten);
    Pump();
    TDatenWindow* neu = projektdaten();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(seiten(*neu), nachher);
}

} // namespace
