#pragma once
// The texts that the sheets and the certificate of a variant print, as
// datenblaetter prints them.
#include "korvalin/ausweis/AusweisBloecke.h"
#include "korvalin/ausweis/TWaermeBedarfsAusweisWindow.h"
#include "korvalin/datenblatt/Blattfenster.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/shell/TKorpusPrintout.h"
#include "korvalin/shell/TWBAusweisPrintOut.h"
#include "korvalin/tests/Aufzeichnen.h"
#include "platform/base/Directories.h"
#include "platform/gdi/MeasuringDC.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/print/Printer.h"
#include "platform/window/MDIClient.h"
#include "stammwerk/modell/TProjekt.h"
#include "testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace blatttest {

// Cases of a project printed with a program folder of their own; the project
// set for the sheets goes after each.
template <class Param>
struct MitProgrammordner : ::testing::TestWithParam<Param> {
    testsupport::TestDirectories dirs;
    void SetUp() override {
        ASSERT_TRUE(PrepareDirectories(dirs.Dirs()));
        Korpus().Programmverzeichnis = (dirs.Dirs().programData / "").string();
    }
    void TearDown() override { ProjektSetzen(nullptr); }
};

// "nan", "inf", "-nan(ind)" as the C library prints them, not "Einfamilienhaus".
inline bool KeineZahl(const std::string& t) {
    static const std::regex zahl("(^|[^A-Za-z])(nan|inf)([^A-Za-z]|$)", std::regex::icase);
    return std::regex_search(t, zahl);
}

inline void TexteSammeln(const TRecordingDC& dc, std::vector<std::string>& texte) {
    for (const TDrawCall& c : dc.Calls())
        if ((c.kind == TDrawKind::DrawText && !(c.flags & DT_CALCRECT)) ||
            c.kind == TDrawKind::TextOut)
            texte.push_back(c.text);
}

// The sheet kinds `arten` (0..14), and the certificate when `ausweis`.
inline std::vector<std::string> Blaetter(TProjekt& p, std::vector<int> arten, bool ausweis) {
    TMDIClient client;
    client.Create();
    TPrinter drucker;
    std::vector<std::string> texte;
    for (int art : arten) {
        auto w = BlattfensterFuerArt(client, art, p);
        if (!w || !w->Create()) continue;
        TKorpusPrintout ausdruck(&drucker, w->GetCaption(), w.get(), true);
        TRecordingDC dc;
        shelltest::Aufzeichnen(dc, drucker, ausdruck);
        TexteSammeln(dc, texte);
    }
    if (!ausweis) return texte;
    TWaermeBedarfsAusweisWindow w(client, "Wärmebedarfsausweis");
    w.Methode = p.V >= 0.01 ? 1 : 0;
    if (ausweis::VarianteWaehlen(w.Seitenlayout(), w.Methode) != ausweis::Variante::Keine &&
        w.Create()) {
        TMeasuringDC mass;
        TRect flaeche = w.GetClientRect();
        w.Paint(mass, false, flaeche);
        TWBAusweisPrintOut ausdruck(&drucker, w.GetCaption(), &w, true);
        TRecordingDC dc;
        shelltest::Aufzeichnen(dc, drucker, ausdruck);
        TexteSammeln(dc, texte);
    }
    return texte;
}

inline std::vector<std::string> alleBlaetter(TProjekt& p) {
    return Blaetter(p, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, true);
}

} // namespace blatttest
