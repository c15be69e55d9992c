// The shipped catalogue files are never changed from a sheet: every sheet of
// a catalogue entry greys "Bauteil bearbeiten" for an entry of the maker's or
// the DIN file, an editor asked for such an entry by any other route says
// that the entry is to be copied, and no catalogue file changes by a byte.
// The user's own entries open their editor from the sheets that offer it
// (the temperature sheet of a catalogue entry offers it for none).
#include "korvalin/bauteil/NurKopierbar.h"
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/bauteil/TBauteilWindow.h"
#include "korvalin/bauteil/TFensterBearbeitenDialog.h"
#include "korvalin/bauteil/TFensterDialog.h"
#include "korvalin/bauteil/TFensterWindow.h"
#include "korvalin/datenblatt/TDatenWindow.h"
#include "korvalin/shell/EditorZugang.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/TStatusBarZeit.h"
#include "korvalin/tests/DickeTippen.h"
#include "korvalin/tests/KatalogBrowserFixture.h"
#include "korvalin/tests/Kontextmenues.h"
#include "platform/services/MessageBox.h"
#include "platform/window/CheckBox.h"
#include "platform/window/Edit.h"
#include "stammwerk/modell/TBauteilDatei.h"
#include "stammwerk/modell/TFensterDatei.h"
#include "testsupport/UserInput.h"

#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessEvents;
using testsupport::ReadText;

enum class Art { Bauteil, Fenster };
enum class Schluss { OK, Ja, Nein };

struct Fall {
    Art art;
    int radio;         // the browser's radio button of the file shown
    bool anwender;     // the user's own file
    const char* blatt; // the browser's context menu entry that opens the sheet
};

const Fall kFaelle[] = {
    {Art::Bauteil, TBauteilDateiDialog::IDC_QTX, false, "Datenblatt"},
    {Art::Bauteil, TBauteilDateiDialog::IDC_QTX, false, "Periodischer Wärmeübergang"},
    {Art::Bauteil, TBauteilDateiDialog::IDC_QTX, false, "Temperaturverlauf"},
    {Art::Fenster, TFensterDialog::IDC_DIN, false, "Datenblatt"},
    {Art::Fenster, TFensterDialog::IDC_QTX, false, "Datenblatt"},
    {Art::Bauteil, TBauteilDateiDialog::IDC_ANWENDER, true, "Datenblatt"},
    {Art::Bauteil, TBauteilDateiDialog::IDC_ANWENDER, true, "Periodischer Wärmeübergang"},
    {Art::Fenster, TFensterDialog::IDC_ANWENDER, true, "Datenblatt"},
};

std::string Name(const testing::TestParamInfo<Fall>& i) {
    std::string n = i.param.art == Art::Bauteil ? "Bauteil" : "Fenster";
    n += i.param.anwender                                                          ? "Anwender"
         : i.param.radio == TFensterDialog::IDC_DIN && i.param.art == Art::Fenster ? "DIN"
                                                                                   : "QTX";
    for (char c : std::string(i.param.blatt))
        if (std::isalpha(static_cast<unsigned char>(c))) n += c;
    return n;
}

const char* const kDateien[] = {"bs_din.dat", "bs_qtx.dat",   "bs_anw.dat",   "bt_qtx.dat",
                                "bt_anw.dat", "fnst_din.dat", "fnst_qtx.dat", "fnst_anw.dat"};

struct NurAnwenderdatei : katalogtest::Browser, testing::WithParamInterface<Fall> {
    std::map<std::string, std::string> dateien() {
        std::map<std::string, std::string> m;
        for (const char* n : kDateien) m[n] = ReadText(verzeichnis / n);
        return m;
    }
    TDialog& browser() {
        if (GetParam().art == Art::Bauteil) return Bauteile();
        return oeffnen<TFensterDialog>(CM_FENSTERDATEI, app->Client()->FensterDateiFenster);
    }
    TSftTree& liste(TDialog& d) {
        if (GetParam().art == Art::Bauteil) return *dynamic_cast<TBauteilDateiDialog&>(d).Liste();
        return *dynamic_cast<TFensterDialog&>(d).Liste();
    }
    // The user's file, given one entry by "Kopieren" from the maker's file,
    // as the user gives it its first.
    void kopieAnlegen(TDialog& d) {
        klicken(d, GetParam().art == Art::Bauteil ? int(TBauteilDateiDialog::IDC_QTX)
                                                  : int(TFensterDialog::IDC_QTX));
        ProcessEvents();
        services.Messages().Answer(IDOK);
        ASSERT_TRUE(shelltest::ZeilenMenue(liste(d), 0, "Kopieren"));
        ProcessEvents();
        ASSERT_FALSE(Meldungen().empty());
    }
    std::vector<TWindow*>& blaetter() {
        auto& a = app->Client()->Ansichten;
        if (GetParam().art == Art::Fenster) return a.FensterDaten;
        const std::string b = GetParam().blatt;
        return b == "Datenblatt"                   ? a.BauteilDaten
               : b == "Periodischer Wärmeübergang" ? a.PeriodenDaten
                                                   : a.VergleichDaten;
    }
    std::vector<TWindow*>& editoren() {
        auto& a = app->Client()->Ansichten;
        return GetParam().art == Art::Bauteil ? a.BauteilEditoren : a.FensterEditoren;
    }
};

// The sheet's context menu greys "Bauteil bearbeiten" for an entry of a
// shipped file; another route to its editor is refused with a hint to
// "Kopieren"; the files keep every byte. The user's own entry opens its
// editor from the same sheet, and "Nein" leaves its file as it was.
TEST_P(NurAnwenderdatei, BauteilBearbeitenVomDatenblatt) {
    auto& d = browser();
    if (GetParam().anwender) {
        kopieAnlegen(d);
        if (HasFatalFailure()) return;
    }
    klicken(d, GetParam().radio);
    ProcessEvents();
    const auto vorher = dateien();
    ASSERT_TRUE(shelltest::ZeilenMenue(liste(d), 0, GetParam().blatt));
    ASSERT_EQ(blaetter().size(), 1u);
    auto* blatt = dynamic_cast<TDatenWindow*>(blaetter()[0]);
    ASSERT_NE(blatt, nullptr);
    blatt->ShowWindow(SW_SHOWMAXIMIZED);
    ProcessEvents();
    const size_t meldungen = Meldungen().size();

    if (!GetParam().anwender) {
        EXPECT_FALSE(shelltest::FensterMenue(*blatt, "Bauteil bearbeiten"));
        // The mouse on the greyed command: the status bar says why.
        const bool din = GetParam().radio == TFensterDialog::IDC_DIN;
        std::string hinweis;
        auto gefunden = testsupport::HoverInNextPopupMenu(
            "Bauteil bearbeiten", [&] { hinweis = Korpus().StatusBar->GetText(); });
        testsupport::RightClick(*blatt, {300, 300});
        ProcessEvents();
        EXPECT_TRUE(*gefunden);
        EXPECT_EQ(hinweis, NurKopierbarHinweis(din && GetParam().art == Art::Fenster ? 0 : 1));
        services.Messages().Answer(IDOK);
        EXPECT_TRUE(editoren().empty());
        EXPECT_EQ(Meldungen().size(), meldungen);
        // A route that asks for the editor all the same is told to copy.
        if (GetParam().art == Art::Bauteil)
            Editoren().BauteilEditor(blatt->Bauteil ? *blatt->Bauteil : *blatt->Vergleich1, nullptr,
                                     EditorAuftrag::Zeigen);
        else
            Editoren().FensterEditor(*blatt->Fenster, nullptr, EditorAuftrag::Zeigen);
        ProcessEvents();
        EXPECT_TRUE(editoren().empty());
        ASSERT_EQ(Meldungen().size(), meldungen + 1);
        const std::string datei =
            GetParam().radio == TFensterDialog::IDC_DIN && GetParam().art == Art::Fenster
                ? "DIN-Datei"
                : "QTX-Datei";
        EXPECT_NE(Meldungen().back().text.find(datei), std::string::npos)
            << Meldungen().back().text;
        EXPECT_NE(Meldungen().back().text.find("\"Kopieren\" in die Anwender-Datei"),
                  std::string::npos);
        EXPECT_EQ(Meldungen().back().caption,
                  GetParam().art == Art::Bauteil ? "Bauteil bearbeiten" : "Fenster bearbeiten");
        EXPECT_EQ(dateien(), vorher);
        return;
    }
    // The user's entry: a value typed, then "Nein", "Ja" and OK; only the
    // user's file changes, and only when the user keeps the change.
    const std::string anwender = GetParam().art == Art::Bauteil ? "bt_anw.dat" : "fnst_anw.dat";
    for (Schluss schluss : {Schluss::Nein, Schluss::Ja, Schluss::OK}) {
        SCOPED_TRACE(int(schluss));
        ASSERT_TRUE(shelltest::FensterMenue(*blatt, "Bauteil bearbeiten"));
        ASSERT_EQ(editoren().size(), 1u);
        TDialog* e = nullptr;
        if (GetParam().art == Art::Bauteil) {
            auto& b = *dynamic_cast<TBauteilWindow&>(*editoren()[0]).Dialog();
            EXPECT_FALSE(b.Projektmodus);
            shelltest::DickeTippen(b, schluss == Schluss::Ja ? "42,5" : "43,5");
            e = &b;
        } else {
            auto& f = *static_cast<TFensterWindow*>(editoren()[0])->Dialog();
            EXPECT_FALSE(f.Projektmodus);
            auto* feld = f.Item<TEdit>(TFensterBearbeitenDialog::IDC_KF);
            klick(feld);
            feld->SetSelection(0, -1);
            testsupport::TypeText(*feld, schluss == Schluss::Ja ? "0.9" : "0.8");
            ProcessEvents();
            ASSERT_TRUE(f.Geaendert);
            e = &f;
        }
        if (schluss == Schluss::OK) {
            klick(e->GetDlgItem(IDOK));
        } else {
            services.Messages().Answer(schluss == Schluss::Ja ? IDYES : IDNO);
            klick(e->GetDlgItem(IDCANCEL));
        }
        EXPECT_TRUE(editoren().empty());
        EXPECT_EQ(services.Messages().Pending(), 0u);
        auto jetzt = dateien();
        EXPECT_EQ(jetzt[anwender] != vorher.at(anwender), schluss != Schluss::Nein);
        jetzt[anwender] = vorher.at(anwender);
        EXPECT_EQ(jetzt, vorher);
    }
}

INSTANTIATE_TEST_SUITE_P(Blaetter, NurAnwenderdatei, testing::ValuesIn(kFaelle), Name);

// A user's entry keeps a turned drawing in its file, also where a converted
// file gave it a project number.
struct AnwenderGrafik : katalogtest::Browser {};

TEST_F(AnwenderGrafik, GedrehtBleibtInDerAnwenderdatei) {
    auto& d = Bauteile();
    klicken(d, TBauteilDateiDialog::IDC_QTX);
    ProcessEvents();
    services.Messages().Answer(IDOK);
    ASSERT_TRUE(shelltest::ZeilenMenue(*d.Liste(), 0, "Kopieren"));
    ProcessEvents();
    klicken(d, TBauteilDateiDialog::IDC_ANWENDER);
    ProcessEvents();
    for (uint16_t nummer : {TRBauteil::KeineNummer, uint16_t(7)}) {
        SCOPED_TRACE(nummer);
        TDatenWindow* blatt = BauteilDatenblatt(d);
        ASSERT_NE(blatt, nullptr);
        blatt->Bauteil->Nummer = nummer;
        const std::string vorher = ReadText(verzeichnis / "bt_anw.dat");
        const std::string qtx = ReadText(verzeichnis / "bt_qtx.dat");
        auto gewaehlt = testsupport::ClickInNextPopupSubmenu("Grafik bearbeiten", "Um 90° drehen");
        testsupport::RightClick(*blatt, {300, 300});
        ProcessEvents();
        ASSERT_TRUE(*gewaehlt);
        EXPECT_NE(ReadText(verzeichnis / "bt_anw.dat"), vorher);
        EXPECT_EQ(ReadText(verzeichnis / "bt_qtx.dat"), qtx);
        blatt->CloseWindow();
        ProcessEvents();
    }
}

} // namespace
