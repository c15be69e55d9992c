// Office margins as they come out of the printer: a letterhead's 4,5 cm at the top
// with 2,5 cm at the foot, a 3,5 cm binding margin with 2,5 cm on the right, the
// logo, header and footer and the largest fonts the font dialog offers. Every sheet
// of both examples goes through its print command into a PDF, and the pages are
// read as a reader gets them: the frame round the body stands at the margins as set,
// nothing is printed outside it, and no word over another.
#include "korvalin/tests/BueroLayout.h"
#include "korvalin/tests/DatenfensterFixture.h"

#include "platform/print/Printer.h"
#include "testsupport/ScriptedPrintDialogs.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace datenfenster_test;

// Page units per centimetre of the stored margins, as the page dialog converts them
// (29.7 cm / 1260 units).
int Einheiten(double cm) {
    return int(cm * 1260 / 29.7);
}

struct Wortkasten {
    double x0, y0, x1, y1; // points
    std::string text;
};

// The words of each page with their boxes, as poppler reads them.
std::vector<std::vector<Wortkasten>> PdfWoerter(const std::filesystem::path& pdf) {
    std::istringstream xml(testsupport::RunCommand("pdftotext -bbox '" + pdf.string() + "' -"));
    std::vector<std::vector<Wortkasten>> seiten;
    std::string zeile;
    while (std::getline(xml, zeile)) {
        if (zeile.find("<page ") != std::string::npos) seiten.emplace_back();
        const auto wort = zeile.find("<word ");
        if (wort == std::string::npos || seiten.empty()) continue;
        Wortkasten w{};
        if (std::sscanf(zeile.c_str() + wort,
                        "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">", &w.x0, &w.y0,
                        &w.x1, &w.y1) != 4)
            continue;
        const auto a = zeile.find('>', wort) + 1, e = zeile.find("</word>", a);
        w.text = zeile.substr(a, e - a);
        seiten.back().push_back(w);
    }
    return seiten;
}

// Pairs of words whose boxes share more than a quarter of the smaller one.
std::vector<std::string> WoerterUebereinander(const std::vector<Wortkasten>& w) {
    std::vector<std::string> paare;
    for (size_t i = 0; i < w.size(); ++i)
        for (size_t j = i + 1; j < w.size(); ++j) {
            const double ix = std::min(w[i].x1, w[j].x1) - std::max(w[i].x0, w[j].x0);
            const double iy = std::min(w[i].y1, w[j].y1) - std::max(w[i].y0, w[j].y0);
            if (ix <= 0 || iy <= 0) continue;
            const double kleiner = std::min((w[i].x1 - w[i].x0) * (w[i].y1 - w[i].y0),
                                            (w[j].x1 - w[j].x0) * (w[j].y1 - w[j].y0));
            if (kleiner > 0 && ix * iy > 0.25 * kleiner)
                paare.push_back(w[i].text + " / " + w[j].text);
        }
    return paare;
}

constexpr int kDpi = 150;

// The page's printed margins in centimetres (top, bottom, left, right): the distance
// from each paper edge to the first mark on it. The frame round the body is the
// outermost line, so anything printed outside the body shows as a narrower margin.
std::array<double, 4> GedruckteRaender(const std::filesystem::path& pdf, int seite) {
    const auto bild = pdf.parent_path() / "seite";
    testsupport::RunCommand("pdftoppm -r " + std::to_string(kDpi) + " -f " + std::to_string(seite) +
                            " -l " + std::to_string(seite) + " -png -singlefile '" + pdf.string() +
                            "' '" + bild.string() + "'");
    // Read straight from the picture's rows: a pixel call per pixel of every page
    // takes minutes in the sanitizer build.
    QImage b(QString::fromStdString(bild.string() + ".png"));
    if (b.isNull()) return {};
    b.convertTo(QImage::Format_RGB32);
    int links = b.width(), rechts = -1, oben = b.height(), unten = -1;
    for (int y = 0; y < b.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            const QRgb c = zeile[x];
            if (std::min({qRed(c), qGreen(c), qBlue(c)}) >= 200) continue;
            links = std::min(links, x);
            rechts = std::max(rechts, x);
            oben = std::min(oben, y);
            unten = std::max(unten, y);
        }
    }
    const double cm = 2.54 / kDpi;
    return {oben * cm, (b.height() - 1 - unten) * cm, links * cm, (b.width() - 1 - rechts) * cm};
}

struct Buero {
    const char* name;
    double oben, unten, links, rechts; // cm, as typed into the page dialog
    bool groessteSchrift;
    const char* beispiel;
};

struct Bueroraender : Datenfenster, ::testing::WithParamInterface<Buero> {};

TEST_P(Bueroraender, GedrucktWieEingestellt) {
    const Buero& b = GetParam();
    buero_layout::RaenderMitLogo({Einheiten(b.oben), Einheiten(b.unten), Einheiten(b.links),
                                  Einheiten(b.rechts), 80, b.groessteSchrift});
    Beispiel(b.beispiel);
    TProjekt& p = *Korpus().AktuellesProjekt->AktuellesProjekt;
    p.Massenermittlung();
    TPrinter& drucker = app->GetPrinter();
    int gedruckt = 0;
    for (int art = 0; art <= 14; ++art) {
        auto w = BlattfensterFuerArt(*app->Client(), art, p);
        if (!w || !w->Create()) continue;
        SCOPED_TRACE("Blatt " + std::to_string(art));
        const auto pdf = dirs.Root() / ("blatt" + std::to_string(art) + ".pdf");
        drucker.GetSetup().OutputFile = pdf.string();
        services.PrintDialogs().ExpectPrint(testsupport::AcceptAsOffered);
        w->CmDrucken();
        const auto seiten = PdfWoerter(pdf);
        ASSERT_FALSE(seiten.empty());
        ++gedruckt;
        for (size_t s = 0; s < seiten.size(); ++s) {
            SCOPED_TRACE("Seite " + std::to_string(s + 1));
            for (const std::string& paar : WoerterUebereinander(seiten[s]))
                ADD_FAILURE() << "übereinander: " << paar;
            // Half a millimetre: the stored margins are whole page units, and a
            // pixel of the picture is 0,17 mm.
            const auto r = GedruckteRaender(pdf, int(s + 1));
            EXPECT_NEAR(r[0], b.oben, 0.05) << "oben";
            EXPECT_NEAR(r[1], b.unten, 0.05) << "unten";
            EXPECT_NEAR(r[2], b.links, 0.05) << "links";
            EXPECT_NEAR(r[3], b.rechts, 0.05) << "rechts";
        }
    }
    EXPECT_GE(gedruckt, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Bueroraender,
    ::testing::Values(
        // DIN 5008 form B letterhead with a binding margin, at the largest fonts.
        Buero{"Briefkopf_Heftrand_GroessteSchrift_Beispiel", 4.5, 2.5, 3.5, 2.5, true,
              "beispiel.pro"},
        Buero{"Briefkopf_Heftrand_GroessteSchrift_Holzhaus", 4.5, 2.5, 3.5, 2.5, true,
              "beispiel_holzhaus.pro"},
        // The stored 3,0 + 2,5 cm across that an earlier limit printed narrower.
        Buero{"Heftrand30_Vorgaben_Beispiel", 2.0, 2.0, 3.0, 2.5, false, "beispiel.pro"}),
    [](const ::testing::TestParamInfo<Buero>& info) { return std::string(info.param.name); });

} // namespace
