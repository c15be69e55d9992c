// The "Text" page with the real font dialog, clicked as a user does: OK
// without a change keeps every style as stored, and a colour chosen there is
// stored, shown in the sample and printed.
#include "korvalin/datenblatt/Blattfenster.h"
#include "korvalin/layout/TTextODButton.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/shell/TKorpusPrintout.h"
#include "korvalin/tests/Aufzeichnen.h"
#include "korvalin/tests/LayoutEinstellungenFixture.h"
#include "platform/base/Directories.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/print/Printer.h"
#include "platform/window/Application.h"
#include "platform/window/MDIClient.h"
#include "stammwerk/tests/WSchVOHaus.h"
#include "testsupport/ListInput.h"
#include "testsupport/ModalDialog.h"
#include "testsupport/UserInput.h"

#include <functional>
#include <sstream>

namespace layouttest {
namespace {

using Schriftdialog = std::function<void(QDialog&)>;

class TextSeite : public LayoutBlattTest {
protected:
    // The real font dialog, not the scripted one.
    TextSeite() { CurrentServices().choose.reset(); }

    // The user clicks the entry of the style list, then "Schriftart", and
    // acts in the font dialog once it is up.
    static void schriftart(Blatt& b, int eintrag, Schriftdialog user) {
        auto* liste = item<TListBox>(b, Text, 104);
        ASSERT_TRUE(testsupport::ClickListBoxEntry(*liste, eintrag));
        ASSERT_EQ(liste->GetSelIndex(), eintrag);
        testsupport::OnModalDialog benutzer(std::move(user));
        testsupport::LeftClickCentre(*item<TButton>(b, Text, 103));
        EXPECT_TRUE(benutzer.Shown());
    }
    std::string abschnittText() { return testsupport::ReadText(pfad("Haus.ini")); }
};

// Each line of the [BauteilText] section.
std::vector<std::string> Zeilen(const std::string& ini) {
    std::vector<std::string> z;
    std::istringstream in(ini.substr(ini.find("[BauteilText]")));
    for (std::string zeile; std::getline(in, zeile) && (z.empty() || zeile[0] != '[');)
        z.push_back(zeile);
    return z;
}

TEST_F(TextSeite, OkInTheFontDialogWithoutAChangeKeepsEveryStyleAsStored) {
    // Every attribute in use somewhere: a face fontconfig only maps, an
    // installed one, italics, semi-bold, underline, strike-out, colours.
    const std::string gespeichert =
        "[BauteilText]\r\n"
        "Kommentar=-14,0,0,0,600,0,0,0,0,0,0,0,0,Liberation Serif,0,0,128\r\n"
        "Warnung=-12,0,0,0,400,0,1,1,0,0,0,0,0,Arial,10,20,30\r\n"
        "Fu\xDFnote=-10,0,0,0,700,1,0,0,0,0,0,0,0,Arial,255,0,0\r\n";
    schreiben("Haus.ini", gespeichert);
    oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        b.SelectTab(Text);
        b.CmOk();
    });
    const std::vector<std::string> unberuehrt = Zeilen(abschnittText());

    schreiben("Haus.ini", gespeichert);
    std::vector<std::string> gezeigt;
    oeffnen(LayoutZiel::Projekt, [&](Blatt& b) {
        b.ShowWindow(SW_SHOW);
        b.SelectTab(Text);
        for (int eintrag = 0; eintrag < 12; ++eintrag)
            schriftart(b, eintrag, [&](QDialog& d) {
                gezeigt.push_back(testsupport::LineEditText(d, 0));
                testsupport::ClickDialogButton(d, testsupport::TDialogButton::Ok);
            });
        b.CmOk();
    });
    EXPECT_EQ(Zeilen(abschnittText()), unberuehrt);
    // The dialog shows the face the settings name.
    const std::vector<std::string> arial(12, "Arial");
    std::vector<std::string> erwartet = arial;
    erwartet[1] = "Liberation Serif"; // " Datenblätter: Kommentar "
    EXPECT_EQ(gezeigt, erwartet);
}

TEST_F(TextSeite, AColourChosenIsStoredShownInTheSampleAndPrinted) {
    oeffnen(LayoutZiel::Projekt, [&](Blatt& b) {
        b.ShowWindow(SW_SHOW);
        b.SelectTab(Text);
        schriftart(b, 2, [](QDialog& d) { // " Datenblätter: Warnungen "
            ASSERT_TRUE(testsupport::ChooseInComboBox(d, "Farbe", 12)); // "Blau"
            testsupport::ClickDialogButton(d, testsupport::TDialogButton::Ok);
        });
        auto* muster = item<TTextODButton>(b, Text, 108);
        EXPECT_EQ(muster->TextColor, TColor(0, 0, 255));
        b.CmOk();
    });
    EXPECT_NE(abschnittText().find("\r\nWarnung=-12,0,0,0,400,0,0,0,0,0,0,0,0,Arial,0,0,255\r\n"),
              std::string::npos)
        << abschnittText();

    // The house's proof misses the passive-house target: that paragraph is
    // printed in the warning colour, from the project's settings file.
    ASSERT_TRUE(PrepareDirectories(dirs.Dirs()));
    Korpus().Programmverzeichnis = (dirs.Dirs().programData / "").string();
    ProjektSetzen(wschvotest::Haus(projektOrdner()));
    services.State().Get<CurrentProjectFile>().path = projektOrdner() / "Haus.pro";
    {
        TMDIClient client;
        client.Create();
        TPrinter drucker;
        auto w = BlattfensterFuerArt(client, 0, *Korpus().AktuellesProjekt->AktuellesProjekt);
        ASSERT_TRUE(w && w->Create());
        TKorpusPrintout ausdruck(&drucker, w->GetCaption(), w.get(), true);
        TRecordingDC dc;
        shelltest::Aufzeichnen(dc, drucker, ausdruck);
        int warnungen = 0;
        for (const TDrawCall& c : dc.CallsOf(TDrawKind::DrawText))
            if (!(c.flags & DT_CALCRECT) && c.text.find("Passivbauweise") != std::string::npos) {
                EXPECT_EQ(c.textColor, TColor(0, 0, 255)) << c.text;
                ++warnungen;
            }
        EXPECT_EQ(warnungen, 1);
    }
    ProjektSetzen(nullptr);
}

} // namespace
} // namespace layouttest
