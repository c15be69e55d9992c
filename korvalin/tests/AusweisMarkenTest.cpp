// A certificate whose proof a marked value holds back (a λ no real layer
// has, a replaced value not confirmed yet) names that value in its warning
// and in the box on its first page, as the proof names it; a value is
// printed above its limit only where it is. It used to print "22.70 >
// 28.30" and "k = 0.27 > max k = 0.50" for the timber house.
#include "korvalin/ausweis/AusweisPruefung.h"
#include "korvalin/ausweis/TWaermeBedarfsAusweisWindow.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "korvalin/tests/MarkenBedienung.h"
#include "platform/print/Printer.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/modell/TRBauteil.h"
#include "testsupport/RunCommand.h"

#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace markentest;

// The timber house's first ventilated air layer at λ = 1e-9: kept and marked.
void winzigesLambda(TProjekt& p) {
    for (TRBauteil& t : p.RBauteile)
        for (TSchicht& s : t.Flaechenanteile[0].Schichten)
            if (s.Schluessel.IsBelueftet()) {
                s.Lambda = 1e-9;
                return;
            }
    ADD_FAILURE() << "no ventilated air layer";
}

// The first placed type's Rse out of range: replaced and marked until confirmed.
void rseErsetzt(TProjekt& p) {
    for (TRBauteil& t : p.RBauteile)
        if (!t.PBauteilListe.IsEmpty()) {
            t.Rse = -5;
            return;
        }
}

void keineGewinne(TProjekt& p) {
    p.InterneGewinnePauschal = 0;
    p.Q_I_Vorgabe = 0;
}

std::string einzeilig(const std::string& s) {
    return std::regex_replace(s, std::regex("\\s+"), " ");
}

size_t groesser(const std::string& text) {
    size_t n = 0;
    for (size_t i = text.find(" > "); i != std::string::npos; i = text.find(" > ", i + 1)) ++n;
    return n;
}

struct AusweisMarken : Marken {
    void TearDown() override {
        AnsichtSchliessen(Korpus().Ansichten.WBAusweis);
        ProcessEvents();
        Marken::TearDown();
    }
};

TEST_F(AusweisMarken, AMarkedValueIsNamedAndOnlyARealExcessIsPrintedAsOne) {
    struct Fall {
        const char* name;
        const char* haus;
        std::function<void(TProjekt&)> schaden;
        bool klein; // small residential building: "Nein" takes the component method
        std::vector<std::string> zeilen; // before the marked values, in the warning's format
        const char* grund;               // how the proof names the marked value
    };
    const std::string av = "Der Wärmeschutznachweis nach dem A/V-Verfahren ist nicht erfüllt.";
    const std::string bv = "Der Wärmeschutznachweis nach dem Bauteilverfahren ist nicht erfüllt.";
    const char* lambda = "lambda = 1E-09: mit diesem Wert ist kein Nachweis möglich. Der Wert der "
                         "Datei ist beibehalten und markiert";
    const char* rse = "Ersetzter Wert nicht bestätigt: Bauteil \"";
    const std::string dach = "Dach: k = 0,27 > max k = 0,22 W/(m²K)";
    const Fall faelle[] = {
        // Q'H 22,70 within 28,30; the wall's 0,27 within 0,50 and the windows'
        // 0,38 within 0,70 are no lines, the roof's 0,27 above 0,22 is one.
        {"A, lambda", "beispiel_holzhaus.pro", winzigesLambda, false, {av}, lambda},
        {"B, lambda",
         "beispiel_holzhaus.pro",
         [](TProjekt& p) {
             winzigesLambda(p);
             p.KleinesWohngebaeude = 1;
         },
         true,
         {bv, dach},
         lambda},
        {"A, ersetzter Wert", "beispiel.pro", rseErsetzt, false, {av}, rse},
        // Really above the limits: those lines stay, the marked value follows.
        {"A, über der Grenze",
         "beispiel.pro",
         [](TProjekt& p) {
             rseErsetzt(p);
             keineGewinne(p);
         },
         false,
         {av, "Jahres-Heizwärmebedarf Q'H vorh. = 31,30 > Q'H zul. = 29,47 kWh/(m³a)"},
         rse},
        {"B, über der Grenze",
         "beispiel.pro",
         [](TProjekt& p) {
             rseErsetzt(p);
             p.KleinesWohngebaeude = 1;
         },
         true,
         {bv, dach},
         rse},
    };
    const char* bilder = std::getenv("KORVALIN_BILDER");
    int nr = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ++nr;
        TProjekt& p = Oeffnen(f.schaden, f.haus);
        ASSERT_TRUE(p.WerteUnsicher());
        const size_t vorher = meldungen().Calls().size();
        if (f.klein) meldungen().Answer(IDNO); // the component method
        meldungen().Answer(IDYES);             // shown after the warning
        ASSERT_TRUE(
            testsupport::ClickMenuBarEntry(*app->Frame(), "&Ausgabe", "&Wärmebedarfsausweis"));
        ProcessEvents();
        ASSERT_EQ(meldungen().Calls().size(), vorher + (f.klein ? 2 : 1));

        // The warning: the lines of the method, then the marked value.
        const std::string warnung = meldungen().Calls().back().text;
        std::string erwartet = std::string(ausweis::kNachweisNichtErfuellt) + "\n\n";
        for (const std::string& z : f.zeilen) erwartet += z + "\n";
        erwartet += std::string(ausweis::kMarkierteWerte) + "\n";
        EXPECT_TRUE(warnung.starts_with(erwartet)) << warnung;
        EXPECT_NE(warnung.find(f.grund), std::string::npos) << warnung;
        EXPECT_TRUE(warnung.ends_with("\n\nDer Wärmebedarfsausweis vermerkt dies. Soll er "
                                      "trotzdem angezeigt werden?"))
            << warnung;
        // No other value is printed above its limit.
        EXPECT_EQ(groesser(warnung), f.zeilen.size() - 1) << warnung;

        // The printed first page, through Projekt > Drucken.
        auto* w = dynamic_cast<TWaermeBedarfsAusweisWindow*>(Korpus().Ansichten.WBAusweis);
        ASSERT_NE(w, nullptr);
        const fs::path pdf = ordner() / ("ausweis_" + std::to_string(nr) + ".pdf");
        app->GetPrinter().GetSetup().OutputFile = pdf.string();
        services.PrintDialogs().ExpectPrint(testsupport::AcceptAsOffered);
        ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "&Drucken..."));
        ASSERT_TRUE(fs::exists(pdf));
        const std::string seite =
            einzeilig(testsupport::RunCommand("pdftotext -f 1 -l 2 '" + pdf.string() + "' - 2>&1"));
        const auto gedruckt = [&seite](std::string z) {
            // The certificate writes its numbers with a decimal point.
            z = std::regex_replace(z, std::regex("(\\d),(\\d)"), "$1.$2");
            return seite.find(einzeilig(z)) != std::string::npos;
        };
        EXPECT_TRUE(gedruckt(ausweis::kNachweisNichtErfuellt)) << seite;
        for (const std::string& z : f.zeilen) EXPECT_TRUE(gedruckt(z)) << z << "\n" << seite;
        EXPECT_TRUE(gedruckt(ausweis::kMarkierteWerte)) << seite;
        EXPECT_TRUE(gedruckt(f.grund)) << seite;
        EXPECT_EQ(groesser(seite), f.zeilen.size() - 1) << seite;
        if (bilder) {
            fs::copy_file(pdf, fs::path(bilder) / pdf.filename(),
                          fs::copy_options::overwrite_existing);
            testsupport::RunCommand("pdftoppm -r 70 -f 1 -l 2 -png '" + pdf.string() + "' '" +
                                    bilder + "/ausweis_" + std::to_string(nr) + "'");
        }
        AnsichtSchliessen(Korpus().Ansichten.WBAusweis);
        ProcessEvents();
        Korpus().ProjektGeaendert = false;
        befehl(CM_PROJEKT_SCHLIESSEN);
        ProcessEvents();
    }
}

} // namespace
