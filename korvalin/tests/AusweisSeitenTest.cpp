// The certificate's pages of the example project in its three variants:
// golden recordings, every printed number against the model (also under a
// German locale), and pictures for the reviewer.
#include "korvalin/projekt/ProjektEinstellungen.h"
#include "korvalin/tests/AusweisFixture.h"
#include "platform/gdi/DrawCall.h"
#include "platform/gdi/MeasuringDC.h"
#include "platform/gdi/RecordingDC.h"
#include "stammwerk/modell/TPBauteil.h"
#include "stammwerk/modell/TPFenster.h"
#include "stammwerk/modell/TRBauteil.h"
#include "stammwerk/modell/TRFenster.h"
#include "testsupport/PageDump.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <iomanip>
#include <set>
#include <sstream>
#include <vector>

using ausweistest::Ausweis;

namespace {

// Two decimals with a point, by another road than the certificate's.
std::string zwei(double v, int stellen = 2) {
    std::ostringstream o;
    o.imbue(std::locale::classic());
    o << std::fixed << std::setprecision(stellen) << v;
    return o.str();
}

struct AusweisVarianten : Ausweis {
    // Set and computed as the settings sheet does for the user.
    void Variante(char v) { AusweisEinstellungenSetzen(Projekt(), v); }
    // The texts drawn, with their blanks at the ends.
    std::set<std::string> Texte(char v) {
        Variante(v);
        TRecordingDC dc;
        Auslegen(dc);
        std::set<std::string> texte;
        for (const TDrawCall& c : dc.Calls())
            if ((c.kind == TDrawKind::DrawText && !(c.flags & DT_CALCRECT)) ||
                c.kind == TDrawKind::TextOut)
                texte.insert(c.text);
        return texte;
    }
};

} // namespace

TEST_F(AusweisVarianten, PagesOfTheExampleMatchTheirGoldenFiles) {
    Laden(ausweistest::Beispiel());
    for (char v : {'A', 'B', 'C'}) {
        SCOPED_TRACE(v);
        Variante(v);
        TRecordingDC dc;
        Auslegen(dc);
        EXPECT_TRUE(testsupport::MatchesGolden(
            testsupport::PageDump(dc.Calls()),
            testsupport::GoldenPath("korvalin/tests/golden/ausweis/ausweis_" + std::string(1, v) +
                                    ".txt")));
    }
}

// Every number of the certificate is the model's, with a decimal point.
TEST_F(AusweisVarianten, EveryNumberIsTheModelsWithADecimalPointAlsoUnderAGermanLocale) {
    Laden(ausweistest::Beispiel());
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        SCOPED_TRACE(locale);
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << "locale missing";
        // Certificate C's settings untick others: each round starts from the file.
        Laden(ausweistest::Beispiel());
        const TProjekt& p = Projekt();

        auto texte = Texte('A');
        const double A = p.A_Bauteile + p.A_Fenster, V = p.V;
        std::vector<std::string> soll = {
            "  " + zwei(A),      "  " + zwei(V),     "  " + zwei(A / V),    "  " + zwei(p.Q2_H_max),
            "  " + zwei(p.Q2_H), "  " + zwei(p.Q_H), "  " + zwei(p.Q_T),    "  " + zwei(p.Q_I),
            "  " + zwei(p.Q_L),  "  " + zwei(p.Q_S), "  " + zwei(0.32 * V), "  " + zwei(0.8 * V)};
        int lfd = 0;
        for (const TPBauteil& b : p.PBauteile) {
            soll.push_back("  " + b.Name);
            soll.push_back(zwei(b.Nettoflaeche) + "  ");
            soll.push_back(zwei(b.RBauteil->k_m) + "  ");
            ++lfd;
        }
        for (const TPFenster& f : p.PFenster) {
            soll.push_back("  " + f.Name);
            soll.push_back(zwei(f.Nettoflaeche) + "  ");
            soll.push_back(zwei(f.RFenster->k_F) + "  ");
            soll.push_back(zwei(f.RFenster->g) + "  ");
            soll.push_back(zwei(f.Glasvorbaufaktor) + "  ");
            ++lfd;
        }
        soll.push_back(std::to_string(lfd) + " ");
        for (const std::string& s : soll) EXPECT_TRUE(texte.count(s)) << "A: '" << s << "'";
        // The example's proof, worked by hand from its values: A/V = 297.94 / 329.71,
        // Q'H,zul = 17.32 A/V + 13.82 (WSchVO 1995 Anlage 1 Tabelle 1).
        for (const char* s : {"  297.94", "  329.71", "  0.90", "  29.47", "  23.30", "  105.51"})
            EXPECT_TRUE(texte.count(s)) << s;

        texte = Texte('B');
        soll = {"  " + zwei(p.Q2_H_max), "  " + zwei(p.Q1_H_max), "\n\n" + zwei(p.k_eq_F_m)};
        for (const TPBauteil& b : p.PBauteile) soll.push_back(zwei(b.RBauteil->k_m) + "  ");
        for (const TPFenster& f : p.PFenster) soll.push_back(zwei(f.k_eq_F) + "  ");
        for (const std::string& s : soll) EXPECT_TRUE(texte.count(s)) << "B: '" << s << "'";

        texte = Texte('C');
        soll = {std::string(17, ' ') + zwei(p.Q_T), "   " + zwei(p.Q2_T_max), "   " + zwei(p.Q2_T),
                "   " + zwei(A / V)};
        for (const std::string& s : soll) EXPECT_TRUE(texte.count(s)) << "C: '" << s << "'";
        for (const std::string& s : texte)
            EXPECT_EQ(s.find_first_of("0123456789") != std::string::npos &&
                          s.find(',') != std::string::npos && s.find("0,7") == std::string::npos &&
                          s.find("Nr.") == std::string::npos,
                      false)
                << s;
    }
    std::setlocale(LC_ALL, vorher.c_str());
}

TEST_F(AusweisVarianten, BilderDerDreiVarianten) {
    const char* ordner = std::getenv("KORVALIN_BILDER");
    if (!ordner) GTEST_SKIP() << "KORVALIN_BILDER names a folder for the pictures";
    Laden(ausweistest::Beispiel());
    for (char v : {'A', 'B', 'C'}) {
        Variante(v);
        TRecordingDC mass;
        const int seiten = Auslegen(mass);
        for (int s = 1; s <= seiten; ++s)
            Bild(s, std::filesystem::path(ordner) /
                        ("ausweis_" + std::string(1, v) + std::to_string(s) + ".png"));
    }
}

// The per-area values appear only with the project's per-area switch; the
// reference area A* of the chosen kind converts the annual heating demand.
TEST_F(AusweisVarianten, PerAreaValuesAndTheReferenceAreaFollowTheProjectsSwitches) {
    Laden(ausweistest::Beispiel());
    TProjekt& p = Projekt();
    struct Fall {
        uint16_t merker, art;
        double flaeche;
    };
    for (Fall f : {Fall{0, 0, 0}, Fall{1, 1, 150}, Fall{1, 2, 120}, Fall{0, 1, 0}}) {
        SCOPED_TRACE(std::to_string(f.merker) + " " + std::to_string(f.art));
        p.ProjektMerker = f.merker;
        p.A_N_Art = f.art;
        p.A_N_Vorgabe = f.flaeche;
        const auto texte = Texte('A');
        const std::string zul = "  " + zwei(p.Q1_H_max), vorh = "  " + zwei(p.Q_H / (0.32 * p.V));
        EXPECT_EQ(texte.count(zul), f.merker ? 1u : 0u);
        EXPECT_EQ(texte.count(vorh), f.merker ? 1u : 0u);
        EXPECT_EQ(texte.count("   ***"), f.merker ? 0u : 1u);
        const std::string bezug = std::string(24, ' ') + zwei(p.Q_H / f.flaeche);
        EXPECT_EQ(texte.count(bezug), f.flaeche > 0 ? 1u : 0u) << bezug;
        EXPECT_EQ(texte.count("  " + zwei(f.flaeche)), f.art ? 1u : 0u);
    }
}

// On a narrow page the notes paragraph needs more than its ten lines: the
// block grows with it, so its rule and section II stay below its last line.
TEST_F(AusweisVarianten, NotesBlockGrowsWithItsParagraph) {
    Laden(ausweistest::Beispiel());
    Variante('A');
    for (const double rand : {0.1, 0.5}) {
        SCOPED_TRACE(rand);
        t.LinkerRand = rand;
        TRecordingDC dc(TMetricMode::Real);
        Auslegen(dc);
        const auto& c = dc.Calls();
        size_t i = 0;
        while (i < c.size() && !(c[i].kind == TDrawKind::DrawText && !(c[i].flags & DT_CALCRECT) &&
                                 c[i].text.starts_with("Die vorstehenden Werte")))
            ++i;
        ASSERT_LT(i, c.size());
        int32_t absatzUnten = 0;
        for (++i; i < c.size() && c[i].kind == TDrawKind::TextRun; ++i)
            absatzUnten = c[i].deviceBox.bottom;
        // The block's rule: the next horizontal line.
        while (i < c.size() &&
               !(c[i].kind == TDrawKind::LineTo && c[i].device[0].y == c[i].device[1].y))
            ++i;
        ASSERT_LT(i, c.size());
        EXPECT_GE(c[i].device[0].y, absatzUnten);
        for (const TDrawCall& k : c)
            if (k.text.starts_with("II. Weitere")) {
                EXPECT_GE(k.deviceBox.top, absatzUnten);
            }
    }
}

// Every unit with a raised "2" or "3" in the heads of the three variants:
// nothing that follows on its line starts over the exponent, on the page and
// at the window's zoom steps.
TEST_F(AusweisVarianten, UnitsKeepTheirExponentsClear) {
    Laden(ausweistest::Beispiel());
    for (char v : {'A', 'B', 'C'}) {
        Variante(v);
        for (int prozent : {100, 67, 45, 125}) {
            SCOPED_TRACE(std::string(1, v) + " " + std::to_string(prozent) + " %");
            TRecordingDC dc(TMetricMode::Real);
            dc.SetMapMode(MM_ANISOTROPIC);
            dc.SetWindowExt({100, 100});
            dc.SetViewportExt({prozent, prozent});
            Auslegen(dc);
            std::vector<TDrawCall> texte = dc.CallsOf(TDrawKind::TextRun);
            const std::vector<TDrawCall> einzeln = dc.CallsOf(TDrawKind::TextOut);
            texte.insert(texte.end(), einzeln.begin(), einzeln.end());
            TMeasuringDC mass;
            // The inked part of a text: its leading blanks cover nothing.
            const auto kasten = [&](const TDrawCall& c) {
                mass.SelectObject(TFont(c.deviceFont));
                const size_t blanks = c.text.find_first_not_of(' ');
                return TRect(c.deviceBox.left + mass.GetTextExtent(c.text.substr(0, blanks)).cx,
                             c.deviceBox.top, c.deviceBox.left + mass.GetTextExtent(c.text).cx,
                             c.deviceBox.bottom);
            };
            int exponenten = 0;
            for (size_t i = 1; i < einzeln.size(); ++i) {
                const TDrawCall& e = einzeln[i];
                if ((e.text != "2" && e.text != "3") ||
                    einzeln[i - 1].text.find('m') == std::string::npos)
                    continue;
                ++exponenten;
                const TRect hoch = kasten(e);
                for (const TDrawCall& c : texte) {
                    if (&c == &e || c.text.find_first_not_of(' ') == std::string::npos) continue;
                    const TRect k = kasten(c);
                    const bool ueber = k.left < hoch.right && hoch.left < k.right &&
                                       k.top < hoch.bottom && hoch.top < k.bottom;
                    EXPECT_FALSE(ueber && k.left > hoch.left)
                        << "'" << c.text << "' over m" << e.text;
                }
            }
            EXPECT_GT(exponenten, 0);
        }
    }
}

// The U-value table's headers of the simplified proof: the symbols k_i and
// k_Feq after their word end inside the table, with real font widths.
TEST_F(AusweisVarianten, HeaderSymbolsEndInsideTheTable) {
    Laden(ausweistest::Beispiel());
    Variante('B');
    TRecordingDC dc(TMetricMode::Real);
    Auslegen(dc);
    TMeasuringDC mass;
    const auto& c = dc.Calls();
    int gefunden = 0;
    for (size_t i = 1; i < c.size(); ++i) {
        if (c[i].kind != TDrawKind::TextOut || c[i - 1].text != "k") continue;
        if (c[i].text != "i" && c[i].text != "Feq") continue;
        ++gefunden;
        mass.SelectObject(c[i].font);
        EXPECT_LE(c[i].logical[0].x + mass.GetTextExtent(c[i].text).cx, t.SeitenBreite)
            << c[i].text;
    }
    EXPECT_GE(gefunden, 2);
}

// Variant C's notes block is twelve lines high: section II on its last line,
// the table two lines below, on paper and in the recorded layout. Only on a
// screen at one unit a pixel, where the font's lines are 15 units, does the
// paragraph need more, and section II then goes below it instead of over it.
TEST_F(AusweisVarianten, LowTemperatureNotesBlockIsTwelveLinesHigh) {
    Laden(ausweistest::Beispiel());
    Variante('C');
    struct Geraet {
        TMetricMode metrik;
        int dpi;
        bool abgebildet; // the page scaled onto the device as the print-out does
    };
    for (const Geraet g :
         {Geraet{TMetricMode::Fake, 96, false}, Geraet{TMetricMode::Real, 96, true},
          Geraet{TMetricMode::Real, 600, true}, Geraet{TMetricMode::Real, 96, false}}) {
        SCOPED_TRACE(std::to_string(g.dpi) + (g.abgebildet ? " scaled" : " 1:1"));
        TDeviceCaps caps;
        caps.dpiX = caps.dpiY = g.dpi;
        caps.width = 8 * g.dpi;
        caps.height = 11 * g.dpi;
        TRecordingDC dc(g.metrik, caps);
        if (g.abgebildet) {
            dc.SetMapMode(MM_ISOTROPIC);
            dc.SetWindowExt({825, 1260});
            dc.SetViewportExt({caps.width, caps.height});
        }
        Auslegen(dc);
        int32_t hinweise = -1, absatzUnten = -1, abschnitt = -1, kopf = -1;
        for (const TDrawCall& c : dc.Calls()) {
            if (c.kind != TDrawKind::DrawText && c.kind != TDrawKind::TextOut) continue;
            if (c.text.starts_with("Hinweise zu den Grundlagen")) hinweise = c.logical[0].y;
            if (c.text.starts_with("Die vorstehenden") && !(c.flags & DT_CALCRECT))
                absatzUnten = c.resultRect.bottom;
            if (c.text.starts_with("II. Weitere")) abschnitt = c.logical[0].y;
            if (c.text == "\n\n Teilfläche" && kopf < 0) kopf = c.logical[0].y;
        }
        ASSERT_GE(hinweise, 0);
        EXPECT_GE(abschnitt, absatzUnten);
        EXPECT_EQ(kopf, abschnitt + 3 * 14);
        if (absatzUnten <= hinweise + 11 * 14) {
            EXPECT_EQ(abschnitt, hinweise + 11 * 14);
        }
    }
}

// The window rows of variant C show the type's k_F as the proof counts it:
// single glazing at least 5.2 (WSchVO 1995 Anlage 2), any other type its own.
TEST_F(AusweisVarianten, LowTemperatureWindowRowsShowTheTypesK) {
    Laden(ausweistest::Beispiel());
    TProjekt& p = Projekt();
    ASSERT_GE(p.PFenster.GetItemsInContainer(), 1u);
    TRFenster* einfach = p.PFenster[0].RFenster;
    ASSERT_NE(einfach, nullptr);
    einfach->Einfachverglasung = 1;
    einfach->k_F = 4.8;
    const auto texte = Texte('C');
    EXPECT_EQ(einfach->k_F, 4.8); // the type keeps its own value
    EXPECT_TRUE(texte.count("5.20  "));
    for (const TPFenster& f : p.PFenster) {
        if (f.RFenster != einfach) {
            EXPECT_TRUE(texte.count(zwei(f.RFenster->k_F) + "  ")) << f.RFenster->k_F;
        }
    }
}

// The framed box of the reference area: its text stays inside the frame on
// the page, at screen sizes and in the preview's scale, and its first line
// holds the whole first clause.
TEST_F(AusweisVarianten, ReferenceAreaBoxKeepsItsTextInsideTheFrame) {
    Laden(ausweistest::Beispiel());
    Variante('A');
    for (int prozent : {100, 67, 45, 125}) {
        SCOPED_TRACE(prozent);
        TRecordingDC dc(TMetricMode::Real);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt({100, 100});
        dc.SetViewportExt({prozent, prozent});
        Auslegen(dc);
        // Copies: CallsOf hands out a new list on each call.
        const std::vector<TDrawCall> texte = dc.CallsOf(TDrawKind::TextRun);
        const std::vector<TDrawCall> rechtecke = dc.CallsOf(TDrawKind::Rectangle);
        const TDrawCall* anfang = nullptr;
        for (const TDrawCall& c : texte)
            if (c.text.find("Dem flächenbezogenen") != std::string::npos) anfang = &c;
        ASSERT_NE(anfang, nullptr);
        const TDrawCall* rahmen = nullptr;
        for (const TDrawCall& c : rechtecke)
            if (c.deviceBox.left <= anfang->deviceBox.left &&
                c.deviceBox.top < anfang->deviceBox.top &&
                c.deviceBox.bottom > anfang->deviceBox.bottom)
                rahmen = &c;
        ASSERT_NE(rahmen, nullptr);
        std::string gelesen;
        for (const TDrawCall& c : texte) {
            if (c.deviceBox.top < rahmen->deviceBox.top ||
                c.deviceBox.top >= rahmen->deviceBox.bottom)
                continue;
            EXPECT_LE(c.deviceBox.right, rahmen->deviceBox.right) << "'" << c.text << "'";
            gelesen += c.text;
        }
        // The index of Q''H hangs half a line down: no word of the next line under it.
        const std::vector<TDrawCall> symbole = dc.CallsOf(TDrawKind::TextOut);
        const auto index = std::find_if(symbole.begin(), symbole.end(), [&](const TDrawCall& c) {
            return c.text == "H" && c.deviceBox.top >= rahmen->deviceBox.top &&
                   c.deviceBox.top < rahmen->deviceBox.bottom;
        });
        ASSERT_NE(index, symbole.end());
        for (const TDrawCall& c : texte)
            EXPECT_FALSE(c.deviceBox.left < index->deviceBox.right &&
                         index->deviceBox.left < c.deviceBox.right &&
                         c.deviceBox.top < index->deviceBox.bottom &&
                         index->deviceBox.top < c.deviceBox.bottom)
                << "'" << c.text << "' under the index";
        // The first line ends with "abgeleitete", as the form has it.
        std::string zeile1;
        for (const TDrawCall& c : texte)
            if (std::abs(c.deviceBox.top - anfang->deviceBox.top) <= 1) zeile1 += c.text;
        EXPECT_NE(zeile1.find("abgeleitete"), std::string::npos) << zeile1;
        EXPECT_EQ(gelesen.find("abgeleitete"), gelesen.rfind("abgeleitete")) << gelesen;
        EXPECT_NE(gelesen.find("zugrunde."), std::string::npos) << gelesen;
    }
}
