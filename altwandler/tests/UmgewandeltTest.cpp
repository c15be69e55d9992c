// A file converted from an old version is no damaged file: what the old
// version lacked, the conversion fills in, and opening the result replaces
// nothing, marks nothing and finds the results it holds.
#include "AltDateien.h"
#include "altwandler/ProjektKonvertierung.h"
#include "platform/services/MessageBox.h"
#include "stammwerk/modell/ProjektMarkierungen.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/WertePruefung.h"
#include "testsupport/ScriptedServices.h"
#include "testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

using namespace altdatei;

TEST(Umgewandelt, TheOldSamplesOpenWithNothingReplaced) {
    const std::pair<const char*, std::function<std::vector<uint8_t>()>> muster[] = {
        {"1.00", Version1Datei}, {"2.00", Version2Datei}, {"3.00", Version3Datei},
        {"4.00", Version4Datei}, {"5.00", Version5Datei},
    };
    for (const auto& [version, datei] : muster) {
        SCOPED_TRACE(version);
        testsupport::ScriptedServices services;
        testsupport::TempDir dir;
        const auto pfad = dir / "alt.pro";
        Schreiben(pfad, datei());
        services.Messages().Answer(IDYES); // convert
        services.Messages().Answer(IDOK);  // backup notice
        ASSERT_EQ(ProjektKonvertieren(pfad, dir.Path()), Konvertierung::Konvertiert);
        TGesamtProjekt g(dir.Path());
        ASSERT_EQ(g.Oeffnen(pfad), 0) << g.LetzterFehler();
        EXPECT_TRUE(g.ErsetzteWerte().empty()) << ErsetzteWerteMeldung(g.ErsetzteWerte(), 200);
        EXPECT_TRUE(UnbestaetigteWerte(g).empty());
        // The file holds what reading it computes.
        EXPECT_TRUE(g.NeuBerechneteErgebnisse().empty())
            << GeaenderteErgebnisseMeldung(g.NeuBerechneteErgebnisse());
    }
}
