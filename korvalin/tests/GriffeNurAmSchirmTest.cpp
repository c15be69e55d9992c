// Page-edit mode's handles are for the screen: a sheet printed or previewed
// while the mode is on comes out as it does with the mode off.
#include "korvalin/tests/DatenfensterFixture.h"

#include "korvalin/shell/KorpusBefehle.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "korvalin/shell/TKorpusPreviewWindow.h"
#include "platform/base/FileIO.h"
#include "platform/gdi/DrawCall.h"
#include "platform/print/PreviewPage.h"
#include "platform/print/Printer.h"
#include "platform/window/ControlBar.h"
#include "stammwerk/grafik/TZufallsgenerator.h"
#include "testsupport/ScriptedPrintDialogs.h"
#include "testsupport/ScriptedServices.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace datenfenster_test;
namespace fs = std::filesystem;

struct GriffeNurAmSchirm : Datenfenster {
    // The hatches of loose fill and sand take the same dots in every print.
    TFesterZufallsgenerator zufall;
    TZufallsgenerator* vorher = TZufallsgenerator::Setzen(&zufall);
    ~GriffeNurAmSchirm() override { TZufallsgenerator::Setzen(vorher); }
    void SetUp() override {
        Datenfenster::SetUp();
        Beispiel();
        app->Frame()->MoveWindow({0, 0, 1000, 900});
    }
    TDatenWindow* Massenblatt() {
        befehl(CM_MASSENERMITTLUNG);
        return dynamic_cast<TDatenWindow*>(Korpus().Ansichten.MassenDaten);
    }
    TDatenWindow* Bauteilblatt() {
        TProjekt& p = *Korpus().AktuellesProjekt->AktuellesProjekt;
        auto* w = new TBauteilDatenWindow(*app->Client(), " Bauteil-Daten ", &*p.RBauteile.begin(),
                                          nullptr);
        EXPECT_TRUE(w->Create());
        app->Client()->Ansichten.BauteilDaten.push_back(w);
        return w;
    }
    // The pages printed through the program's menu, each as the picture a
    // PDF viewer shows of it.
    std::vector<std::string> gedruckt() {
        const fs::path ordner = dirs.Root() / ("druck" + std::to_string(++drucke));
        fs::create_directories(ordner);
        const fs::path pdf = ordner / "blatt.pdf";
        app->GetPrinter().GetSetup().OutputFile = pdf.string();
        services.PrintDialogs().ExpectPrint(testsupport::AcceptAsOffered);
        EXPECT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "&Drucken..."));
        Pump();
        testsupport::RunCommand("pdftoppm -r 40 -png '" + pdf.string() + "' '" +
                                (ordner / "seite").string() + "'");
        std::vector<fs::path> bilder;
        for (const auto& e : fs::directory_iterator(ordner))
            if (e.path().extension() == ".png") bilder.push_back(e.path());
        std::sort(bilder.begin(), bilder.end());
        std::vector<std::string> seiten;
        for (const auto& b : bilder) {
            const auto inhalt = ReadWholeFile(b).bytes;
            seiten.emplace_back(inhalt.begin(), inhalt.end());
        }
        return seiten;
    }
    // The first page of the preview opened from the program's menu, pixel by pixel.
    std::string vorschau() {
        std::string pixel;
        services.ModalLoops().Expect([&](TWindow* fenster) {
            auto* v = dynamic_cast<TKorpusPreviewWindow*>(fenster);
            ASSERT_NE(v, nullptr);
            const TBitmap& bild = v->Seite1()->Picture();
            for (int y = 0; y < bild.Height(); ++y)
                for (int x = 0; x < bild.Width(); ++x) {
                    const TColor c = bild.GetPixel(x, y);
                    pixel += char(c.Red());
                    pixel += char(c.Green());
                    pixel += char(c.Blue());
                }
            v->IdleAction();
            EXPECT_TRUE(v->Werkzeugleiste().PressButton(CM_VORSCHAU_FERTIG));
            TApplication::PumpWaitingMessages();
        });
        EXPECT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "Druck&vorschau..."));
        Pump();
        return pixel;
    }
    // The column marks the screen shows on the first page.
    static size_t dreiecke(TDatenWindow& w) {
        w.BildschirmSeiteSetzen(0);
        TRecordingDC dc(TMetricMode::Real);
        TRect r = w.GetClientRect();
        w.Paint(dc, true, r);
        return dc.CallsOf(TDrawKind::Polygon).size();
    }
    int drucke = 0;
};

// The mass sheet's tables and the layer table of a component sheet, whose
// marks stand above their tables.
TEST_F(GriffeNurAmSchirm, DruckUndVorschauZeigenDieSeiteOhneBearbeitungsgriffe) {
    for (bool bauteil : {false, true}) {
        SCOPED_TRACE(bauteil ? "component sheet" : "mass sheet");
        TDatenWindow* w = bauteil ? Bauteilblatt() : Massenblatt();
        ASSERT_NE(w, nullptr);
        w->ShowWindow(SW_SHOWMAXIMIZED);
        Pump();
        const auto ohne = gedruckt();
        ASSERT_FALSE(ohne.empty());
        const std::string vorschauOhne = vorschau();
        ASSERT_FALSE(vorschauOhne.empty());
        EXPECT_EQ(dreiecke(*w), 0u);

        ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Bearbeiten",
                                                   "&Seite bearbeiten: ein/aus"));
        Pump();
        ASSERT_TRUE(w->SeitenEditModus);
        EXPECT_GT(dreiecke(*w), 0u) << "the screen shows the marks";
        const auto mit = gedruckt();
        ASSERT_EQ(mit.size(), ohne.size());
        for (size_t s = 0; s < mit.size(); ++s) EXPECT_TRUE(mit[s] == ohne[s]) << "page " << s + 1;
        EXPECT_TRUE(vorschau() == vorschauOhne);
        // Both leave the screen in page-edit mode, with its marks.
        EXPECT_TRUE(w->SeitenEditModus);
        EXPECT_GT(dreiecke(*w), 0u);

        ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Bearbeiten",
                                                   "&Seite bearbeiten: ein/aus"));
        Pump();
        w->CloseWindow();
        Pump();
    }
}

} // namespace
