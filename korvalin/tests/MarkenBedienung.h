#pragma once
// Clicking through the dialogs that confirm replaced values, on an example
// house opened through the open command with a damaged value written into it.
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/bauteil/TBauteilWindow.h"
#include "korvalin/bauteil/TFensterBearbeitenDialog.h"
#include "korvalin/bauteil/TFensterWindow.h"
#include "korvalin/projekt/TSicherungskopieDialog.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/Sicherungskopie.h"
#include "korvalin/tests/BeispielMitWert.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/base/FileIO.h"
#include "platform/services/MessageBox.h"
#include "tauplot/property/TPropertyDialog.h"
#include "tauplot/property/TPropertyTab.h"
#include "testsupport/MenuInput.h"
#include "testsupport/UserInput.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

namespace markentest {

namespace fs = std::filesystem;
using testsupport::ProcessEvents;

inline void klick(TWindow& w) {
    testsupport::LeftClickCentre(w);
    ProcessEvents();
}

inline void knopf(TDialog& dlg, int id) {
    TWindow* k = dlg.GetDlgItem(id);
    ASSERT_NE(k, nullptr) << id;
    klick(*k);
}

// A radio button is clicked on its circle.
inline void auswahl(TDialog& dlg, int id) {
    TWindow* k = dlg.GetDlgItem(id);
    ASSERT_NE(k, nullptr) << id;
    const int h = k->GetClientRect().Height();
    testsupport::LeftClick(*k, {h / 2, h / 2});
    ProcessEvents();
}

inline void reiter(TPropertyDialog& s, int index) {
    TRect r;
    ASSERT_TRUE(s.GetTabStrip()->GetTabRect(r, index));
    testsupport::LeftClick(*s.GetTabStrip(), {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    ProcessEvents();
    EXPECT_EQ(s.GetTabStrip()->GetCurrent(), index);
}

struct Marken : shelltest::Projektbefehle {
    fs::path datei;

    // The example with `schaden` done to it, opened; the message of the
    // replaced values is answered.
    TProjekt& Oeffnen(const std::function<void(TProjekt&)>& schaden,
                      const char* haus = "beispiel.pro") {
        datei = ordner() / "haus.pro";
        EXPECT_TRUE(WriteFileAtomically(datei, beispieltest::mitWert(haus, schaden)).ok);
        meldungen().Answer(IDOK);
        oeffnen(datei);
        EXPECT_NE(projekt(), nullptr);
        return *projekt()->AktuellesProjekt;
    }
    TBauteilDialog& Editor(TRBauteil& t) {
        TBauteilDialog* d = BauteilEditorOeffnen(*app->Client(), &t, 0, nullptr);
        EXPECT_NE(d, nullptr);
        ProcessEvents();
        return *d;
    }
    // The window editor of the window type, left by its button `id`.
    void Fenster(TRFenster* t, int id) {
        TFensterBearbeitenDialog* d = FensterEditorOeffnen(*app->Client(), t, nullptr);
        ASSERT_NE(d, nullptr);
        ProcessEvents();
        knopf(*d, id);
    }
    // A sheet run by the click on `ausloeser`: the tabs `zeigen` clicked in
    // turn, then OK.
    void Blatt(std::function<void()> ausloeser, std::vector<int> zeigen) {
        services.Dialogs().Expect([zeigen](TDialog& dlg) {
            dlg.ShowWindow(SW_SHOW);
            ProcessEvents();
            auto& s = dynamic_cast<TPropertyDialog&>(dlg);
            for (int i : zeigen) reiter(s, i);
            knopf(dlg, IDOK);
            EXPECT_TRUE(dlg.Ended());
        });
        ausloeser();
    }
    void Klima(TBauteilDialog& d, std::vector<int> zeigen) {
        Blatt([&] { knopf(d, TBauteilDialog::IDC_KLIMA); }, std::move(zeigen));
    }
    void Typ(TBauteilDialog& d) {
        services.Dialogs().Expect([](TDialog& dlg) {
            dlg.ShowWindow(SW_SHOW);
            knopf(dlg, IDOK);
            EXPECT_TRUE(dlg.Ended());
        });
        knopf(d, TBauteilDialog::IDC_TYP);
    }
    void Einstellungen(std::vector<int> zeigen) {
        Blatt(
            [&] {
                EXPECT_TRUE(
                    testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "&Einstellungen..."));
            },
            std::move(zeigen));
    }
    // The open project's autosave copy written, then the program ended
    // without saving: the copy is newer than the project file. The copy.
    fs::path KopieSchreibenUndBeenden() {
        const fs::path kopie = NeuerKopieName();
        std::string fehler;
        EXPECT_TRUE(SicherungskopieSchreiben(*projekt(), kopie, fehler)) << fehler;
        Korpus().ProjektGeaendert = false;
        befehl(CM_PROJEKT_SCHLIESSEN);
        EXPECT_EQ(projekt(), nullptr);
        fs::last_write_time(datei, fs::file_time_type::clock::now() - std::chrono::seconds(100));
        return kopie;
    }
    // The project file opened again, the copy taken with "öffnen und
    // überschreiben"; `anzahl` messages answered with OK. The texts of
    // the dialog's choices and of the line under them ("" where there is none).
    std::vector<std::string> KopieOeffnen(int anzahl = 1) {
        std::vector<std::string> texte;
        services.Dialogs().Expect([&texte](TDialog& d) {
            EXPECT_EQ(d.GetCaption(), "Sicherungskopie");
            d.ShowWindow(SW_SHOW);
            using D = TSicherungskopieDialog;
            for (int id : {int(D::IDC_OEFFNEN), int(D::IDC_NEUES_PROJEKT), int(D::IDC_VERWERFEN),
                           int(D::IDC_MARKEN)})
                texte.push_back(d.GetDlgItem(id) ? d.GetDlgItem(id)->GetWindowText() : "");
            auswahl(d, D::IDC_OEFFNEN);
            knopf(d, IDOK);
        });
        for (int i = 0; i < anzahl; ++i) meldungen().Answer(IDOK);
        oeffnen(datei);
        EXPECT_NE(projekt(), nullptr);
        return texte;
    }
    // Projekt › Speichern where nothing is to be asked, then the project
    // closed and its file opened again, with one message answered by OK.
    // The text of the last message.
    std::string OhneFrageSpeichernUndWiederOeffnen() {
        const size_t vorher = meldungen().Calls().size();
        EXPECT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "&Speichern"));
        ProcessEvents();
        EXPECT_EQ(meldungen().Calls().size(), vorher) << ::testing::PrintToString(texte());
        EXPECT_FALSE(Korpus().ProjektGeaendert);
        befehl(CM_PROJEKT_SCHLIESSEN);
        EXPECT_EQ(projekt(), nullptr);
        meldungen().Answer(IDOK);
        oeffnen(datei);
        EXPECT_NE(projekt(), nullptr);
        return meldungen().Calls().empty() ? std::string() : meldungen().Calls().back().text;
    }
    // The editor's "Abbrechen", answering the question about the changes.
    void Schliessen(TBauteilDialog& d, int antwort) {
        meldungen().Answer(antwort);
        knopf(d, IDCANCEL);
    }
};

} // namespace markentest
