// An open component or moisture sheet while its component's editor changes a
// layer: after the change and after OK its pages on screen and on paper are
// those of a sheet opened afresh, drawing included.
#include "korvalin/bauteil/BauteilAnsichten.h"
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/bauteil/TBauteilWindow.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/TKorpusPrintout.h"
#include "korvalin/shell/korpusApp.h"
#include "korvalin/tests/Aufzeichnen.h"
#include "korvalin/tests/DatenfensterFixture.h"
#include "korvalin/tests/DickeTippen.h"
#include "korvalin/tests/Kontextmenues.h"
#include "platform/print/Printer.h"
#include "platform/services/MessageBox.h"
#include "stammwerk/grafik/TZufallsgenerator.h"
#include "testsupport/UserInput.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Blattart {
    const char* name;
    // The sheet as the user opens it: listed, so that the views' notices reach it.
    std::function<TDatenWindow*(korpusMDIClient&, TRBauteil&)> oeffnen;
    // A sheet made afresh, listed nowhere.
    std::function<TDatenWindow*(korpusMDIClient&, TRBauteil&)> neu;
};

const Blattart kBlaetter[] = {
    {"Bauteilblatt",
     [](korpusMDIClient& c, TRBauteil& t) -> TDatenWindow* {
         BauteilDatenblattZeigen(&t);
         return c.Ansichten.BauteilDaten.empty()
                    ? nullptr
                    : dynamic_cast<TDatenWindow*>(c.Ansichten.BauteilDaten.back());
     },
     [](korpusMDIClient& c, TRBauteil& t) -> TDatenWindow* {
         return new TBauteilDatenWindow(c, " Bauteil-Daten " + t.Name, &t, nullptr);
     }},
    {"Feuchteblatt",
     [](korpusMDIClient& c, TRBauteil& t) -> TDatenWindow* {
         auto* w = new TFeuchteschutzWindow(c, " Klimabedingter Feuchteschutz ", 4, 0, {&t}, {});
         EXPECT_TRUE(w->Create());
         return w;
     },
     [](korpusMDIClient& c, TRBauteil& t) -> TDatenWindow* {
         TWindow* offen = Korpus().Ansichten.Feuchteschutz;
         auto* w = new TFeuchteschutzWindow(c, " Klimabedingter Feuchteschutz ", 4, 0, {&t}, {});
         Korpus().Ansichten.Feuchteschutz = offen;
         return w;
     }},
};

// Equal pages, or the first line in which they differ.
::testing::AssertionResult gleich(const std::vector<std::string>& a,
                                  const std::vector<std::string>& b) {
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " pages against " << b.size();
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        std::istringstream x(a[i]), y(b[i]);
        std::string zx, zy;
        for (int z = 1;; ++z) {
            const bool ex = bool(std::getline(x, zx)), ey = bool(std::getline(y, zy));
            if (zx != zy || ex != ey)
                return ::testing::AssertionFailure()
                       << (i == 0 ? "paper" : "screen page " + std::to_string(i)) << ", line " << z
                       << ":\n  " << zx << "\n  " << zy;
            if (!ex) break;
        }
    }
    return ::testing::AssertionSuccess();
}

struct BlattFolgtDemEditor : datenfenster_test::Datenfenster,
                             testing::WithParamInterface<Blattart> {
    TRBauteil* typ = nullptr;
    // The hatches' random grains fall alike in every drawing.
    TFesterZufallsgenerator zufall;
    TZufallsgenerator* vorher = nullptr;

    void SetUp() override {
        vorher = TZufallsgenerator::Setzen(&zufall);
        Datenfenster::SetUp();
        Beispiel();
        app->Frame()->MoveWindow({0, 0, 1000, 900});
        TProjekt& p = *Korpus().AktuellesProjekt->AktuellesProjekt;
        for (TRBauteil& t : p.RBauteile)
            if (!typ && t.Flaechenanteile.GetItemsInContainer() == 1 &&
                t.Flaechenanteile[0].AnzahlSchichten() >= 2 &&
                !t.Flaechenanteile[0].kWertVorgegeben)
                typ = &t;
        ASSERT_NE(typ, nullptr);
    }
    void TearDown() override {
        Datenfenster::TearDown();
        TZufallsgenerator::Setzen(vorher);
    }
    TDatenWindow* zeigen(TDatenWindow* w) {
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        if (!w->IsCreated()) {
            EXPECT_TRUE(w->Create());
        }
        w->ShowWindow(SW_SHOWMAXIMIZED);
        Pump();
        return w;
    }
    // Every page as the printer gets it, and every page of the screen.
    static std::vector<std::string> seiten(TDatenWindow& w) {
        std::vector<std::string> s;
        auto* programm = dynamic_cast<korpusApp*>(TApplication::Current());
        TPrinter& drucker = programm->GetPrinter();
        TKorpusPrintout ausdruck(&drucker, "Datenblatt", &w, true);
        TRecordingDC papier(TMetricMode::Real, drucker.PdfCaps());
        shelltest::Aufzeichnen(papier, drucker, ausdruck);
        s.push_back(testsupport::PageDump(papier.Calls()));
        for (int i = 0; i < w.Seitenzahl; ++i) s.push_back(datenfenster_test::Seite(w, i));
        w.BildschirmSeiteSetzen(0);
        return s;
    }
    // "Bauteil bearbeiten" on the first page that begins with the component:
    // its editor, or null.
    TBauteilDialog* editorVomBlatt(TDatenWindow& w) {
        for (const TBlock& b : w.Bloecke)
            if (b.Nummer > 0 && b.Abschnitt == 4 && b.Bauteil == typ) {
                w.BildschirmSeiteSetzen(b.Seite - 1);
                break;
            }
        EXPECT_TRUE(shelltest::FensterMenue(w, "Bauteil bearbeiten"));
        auto& editoren = app->Client()->Ansichten.BauteilEditoren;
        if (editoren.size() != 1) return nullptr;
        TBauteilDialog* e = dynamic_cast<TBauteilWindow&>(*editoren[0]).Dialog();
        EXPECT_EQ(e->Bauteil(), typ);
        return e;
    }
    // The first layer's thickness typed anew: the table takes it.
    void dickeTippen(TBauteilDialog& e, const char* dicke) {
        shelltest::DickeTippen(e, dicke);
        Pump();
        EXPECT_EQ(typ->Flaechenanteile[0].SchichtNr(0)->Schichtdicke, std::stod(dicke));
    }
    // The pages of a sheet of the same component made now.
    std::vector<std::string> frisch() {
        TDatenWindow* w = zeigen(GetParam().neu(*app->Client(), *typ));
        auto s = seiten(*w);
        w->Destroy();
        delete w;
        return s;
    }
};

TEST_P(BlattFolgtDemEditor, NachSchichtUndOKWieFrischGeoeffnet) {
    TDatenWindow* w = zeigen(GetParam().oeffnen(*app->Client(), *typ));
    ASSERT_NE(w, nullptr);
    const auto vorher = seiten(*w);
    TBauteilDialog* e = editorVomBlatt(*w);
    ASSERT_NE(e, nullptr);
    const bool schon240 = typ->Flaechenanteile[0].SchichtNr(0)->Schichtdicke == 240;
    dickeTippen(*e, schon240 ? "200" : "240");
    const auto geaendert = seiten(*w);
    EXPECT_FALSE(gleich(geaendert, vorher)) << "the sheet shows the new layer";
    // A sheet made afresh draws the components anew: the open one is
    // recorded before.
    EXPECT_TRUE(gleich(geaendert, frisch())) << "after the layer change";

    dickeTippen(*e, schon240 ? "180" : "260");
    testsupport::LeftClickCentre(*e->GetDlgItem(IDOK));
    Pump();
    ASSERT_TRUE(app->Client()->Ansichten.BauteilEditoren.empty());
    const auto bestaetigt = seiten(*w);
    EXPECT_TRUE(gleich(bestaetigt, frisch())) << "after a second change and OK";
}

// "Nein" when the editor closes: the sheet is again what it was.
TEST_P(BlattFolgtDemEditor, NachNeinWieVorher) {
    TDatenWindow* w = zeigen(GetParam().oeffnen(*app->Client(), *typ));
    ASSERT_NE(w, nullptr);
    const auto vorher = seiten(*w);
    TBauteilDialog* e = editorVomBlatt(*w);
    ASSERT_NE(e, nullptr);
    dickeTippen(*e, "333");
    ASSERT_FALSE(gleich(seiten(*w), vorher));
    services.Messages().Answer(IDNO);
    testsupport::LeftClickCentre(*e->GetDlgItem(IDCANCEL));
    Pump();
    ASSERT_TRUE(app->Client()->Ansichten.BauteilEditoren.empty());
    EXPECT_TRUE(gleich(seiten(*w), vorher));
}

INSTANTIATE_TEST_SUITE_P(Blaetter, BlattFolgtDemEditor, testing::ValuesIn(kBlaetter),
                         [](const testing::TestParamInfo<Blattart>& i) { return i.param.name; });

} // namespace
