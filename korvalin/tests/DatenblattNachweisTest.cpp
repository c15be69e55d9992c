// The heat-protection proof's contents on the hand-worked house of the
// model's tests (stammwerk/tests/WSchVOHaus.h, sums in WSchVOHausTest.cpp):
// the heat-demand table, the charts and the requirement paragraphs, laid out
// and painted as the proof's page driver runs them.
#include "DatenblattFixture.h"

#include "hilfsmittel/Formatter.h"
#include "hilfsmittel/layout/ZahlenDarstellungGroessen.h"
#include "korvalin/projekt/ErgebnisTexte.h"
#include "platform/gdi/ImageDC.h"
#include "platform/print/Printer.h"
#include "platform/print/Printout.h"
#include "stammwerk/modell/PJStruct.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/tests/WSchVOHaus.h"
#include "testsupport/PageDump.h"
#include "testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace datenblatt_test;

namespace {

// The proof section: data section, heat-demand table, chart block, A/V
// verdict, the additional requirements under their results, the overall
// verdict and the low-energy and passive-house paragraphs.
void nachweis(TestBlatt& b, TDC& dc, int pass) {
    b.BlockNummer = 1;
    b.NeueSeiteAnstehend = false;
    if (pass == 0) {
        b.BlockInitialisieren(0);
        b.Seiten.assign(2, {1, 0});
    }
    b.Blattart = 1;
    b.AktuellerAbschnitt = 1;
    const TProjekt& p = *b.Projekt();
    auto lauf = [&](auto inhalt, int art) { Ausfuehren(b, dc, pass, inhalt, art); };
    lauf([&](TDC& d, int q) { b.ProjektdatenAbschnitt(d, q); }, 1);
    lauf([&](TDC& d, int q) { b.WaermebedarfsTabelle(d, q); }, 2);
    lauf(
        [&](TDC& d, int q) {
            if (q == 0) {
                b.Block.Hoehe = b.Block.InnenHoehe = 450;
                return;
            }
            PJStruct pj;
            p.SetPjGroessen(pj);
            b.TransmissionsKreisdiagramm(d, 300, 300, 0, &pj.Werte[1], 6, q);
        },
        0);
    lauf([&](TDC& d, int q) { b.AVVerfahrenErgebnis(d, q); }, 0);
    if (p.KleinesWohngebaeude)
        lauf([&](TDC& d, int q) { b.BauteilverfahrenKleineWohngebaeude(d, q); }, 0);
    const bool zusatz = p.NachweisFlaechenheizung || p.NachweisSommer || p.NachweisTrennwaende ||
                        p.NachweisRolladenkasten || p.NachweisHeizkoerper || p.NachweisFugen ||
                        !p.NachweisEinfachverglasung || p.UnterschreitungStatus || p.ZielwertStatus;
    if (zusatz) {
        lauf([&](TDC& d, int q) { b.ZusatzanforderungenUeberschrift(d, q); }, 0);
        if (p.NachweisFlaechenheizung)
            lauf([&](TDC& d, int q) { b.FlaechenheizungAnforderung(d, q); }, 0);
        if (p.NachweisSommer)
            lauf([&](TDC& d, int q) { b.SommerlicherWaermeschutzAnforderung(d, q); }, 0);
        if (p.NachweisTrennwaende) lauf([&](TDC& d, int q) { b.TrennwaendeAnforderung(d, q); }, 0);
        if (p.NachweisRolladenkasten)
            lauf([&](TDC& d, int q) { b.RolladenkastenAnforderung(d, q); }, 0);
        if (p.NachweisHeizkoerper)
            lauf([&](TDC& d, int q) { b.HeizkoerperVorFensterAnforderung(d, q); }, 0);
        if (p.NachweisFugen) lauf([&](TDC& d, int q) { b.FugendurchlassAnforderung(d, q); }, 0);
        if (!p.NachweisEinfachverglasung)
            lauf([&](TDC& d, int q) { b.DoppelverglasungAnforderung(d, q); }, 0);
    }
    lauf([&](TDC& d, int q) { b.WaermeschutzGesamtergebnis(d, q); }, 0);
    if (zusatz && p.UnterschreitungStatus)
        lauf([&](TDC& d, int q) { b.NiedrigenergiehausAnforderung(d, q); }, 0);
    if (zusatz && p.ZielwertStatus) lauf([&](TDC& d, int q) { b.PassivhausAnforderung(d, q); }, 0);
    if (pass == 0) b.Seitenzahl = b.Bloecke.back().Seite;
}

struct Nachweis : ::testing::Test {
    void SetUp() override {
        SetSPRINTFCharacters('.', ',');
        g = wschvotest::Haus(ordner.Path());
        p = g->AktuellesProjekt;
        b.Gesamtprojekt = g.get();
        b.Block.Abschnitt = b.AktuellerAbschnitt = 1;
    }
    // The texts of the paint pass of one generator alone.
    template <class F>
    std::vector<std::string> texte(F inhalt) {
        TRecordingDC dc;
        inhalt(dc, 0);
        inhalt(dc, 1);
        std::vector<std::string> aus;
        for (const TDrawCall& c : dc.CallsOf(TDrawKind::DrawText))
            if (!(c.flags & DT_CALCRECT)) aus.push_back(c.text);
        return aus;
    }
    static bool enthaelt(const std::vector<std::string>& t, const std::string& s) {
        return std::find(t.begin(), t.end(), s) != t.end();
    }
    testsupport::TempDir ordner;
    std::unique_ptr<TGesamtProjekt> g;
    TProjekt* p = nullptr;
    TestBlatt b;
};

TEST_F(Nachweis, HausGleichtSeinenVorlagenUndDenHandsummen) {
    TRecordingDC layout;
    nachweis(b, layout, 0);
    EXPECT_TRUE(testsupport::PageDump(layout.Calls()).empty()) << "the layout pass draws nothing";
    ASSERT_EQ(b.Seitenzahl, 2);
    std::vector<std::string> alle;
    for (int seite = 0; seite < b.Seitenzahl; ++seite) {
        b.AktuelleSeite = seite;
        TRecordingDC dc;
        nachweis(b, dc, 1);
        EXPECT_TRUE(testsupport::MatchesGolden(
            testsupport::PageDump(dc.Calls()),
            testsupport::GoldenPath("korvalin/tests/golden/datenblatt/nachweis_haus_" +
                                    std::to_string(seite + 1) + ".txt")));
        for (const TDrawCall& c : dc.CallsOf(TDrawKind::DrawText))
            if (!(c.flags & DT_CALCRECT)) alle.push_back(c.text);
    }
    // Hand sums (WSchVOHausTest.cpp): A = 340 m², V = 600 m³, A/V = 0.567;
    // QT = 9760.8, QL = 10968, QI = 4800, QS = 1426.92, QH = 12429 kWh/a;
    // Q'H = 20.715 against 13.82 + 17.32 × 0.567 = 23.635 kWh/(m³a).
    for (const char* t : {"340,00 m² ",
                          "600,00 m³ ",
                          " A/V =  0,57 ",
                          " AN ",
                          "192,00 m² ",
                          "9.761 ",
                          "10.968 ",
                          "-4.800 ",
                          "-1.427 ",
                          "12.429 ",
                          "20,72",
                          "23,63",
                          " Q'H vorh.",
                          " Q'H zul.",
                          "13,82+17,32*(A/V) ",
                          "8.785 ",
                          "9.871 ",
                          "70,7 ",
                          "79,4 ",
                          "-38,6 ",
                          "-11,5 ",
                          "100,0 ",
                          "4.166               "})
        EXPECT_TRUE(enthaelt(alle, t)) << t;
    // The balance's weighted shares add up to QH's 100.0.
    PJStruct pj;
    p->SetPjGroessen(pj);
    EXPECT_NEAR(pj[7] + pj[8] - pj[9] - pj[10], 100.0, 1e-9);

    if (const char* ordnerBilder = std::getenv("KORVALIN_BILDER")) {
        for (int seite = 0; seite < b.Seitenzahl; ++seite) {
            TestBlatt bild;
            bild.Gesamtprojekt = g.get();
            TImageDC mass(891, 1260);
            nachweis(bild, mass, 0);
            bild.AktuelleSeite = seite;
            TImageDC dc(891, 1260);
            nachweis(bild, dc, 1);
            dc.SavePng(std::filesystem::path(ordnerBilder) /
                       ("nachweis_haus_" + std::to_string(seite + 1) + ".png"));
        }
    }
}

TEST_F(Nachweis, UnerfuellteAnforderungenInDerWarnfarbe) {
    // The house misses the passive-house target (64.73 > 15 kWh/(m²a)) and
    // meets the low-energy one; after a red paragraph the next is black.
    ASSERT_EQ(p->ZielwertStatus, 2);
    ASSERT_EQ(p->UnterschreitungStatus, 1);
    TRecordingDC layout;
    nachweis(b, layout, 0);
    int rot = 0, schwarz = 0;
    for (int seite = 0; seite < b.Seitenzahl; ++seite) {
        b.AktuelleSeite = seite;
        TRecordingDC dc;
        nachweis(b, dc, 1);
        for (const TDrawCall& c : dc.CallsOf(TDrawKind::DrawText)) {
            if (c.flags & DT_CALCRECT) continue;
            if (c.text.find("Passivbauweise") != std::string::npos) {
                EXPECT_EQ(c.textColor, TColor(255, 0, 0));
                EXPECT_NE(c.text.find("64,7            >             15,0"), std::string::npos)
                    << c.text;
                ++rot;
            }
            if (c.text.find("Niedrigenergiebauweise") != std::string::npos ||
                c.text.find("ist erfüllt") != std::string::npos) {
                EXPECT_EQ(c.textColor, TColor::Black) << c.text;
                ++schwarz;
            }
        }
    }
    EXPECT_EQ(rot, 1);
    EXPECT_EQ(schwarz, 3); // A/V verdict, overall verdict, low-energy house

    // A demand above its limit turns the A/V verdict and the overall verdict red.
    p->V = 300; // halves the volume: Q'H 47.4 against 32.0
    wschvotest::Rechnen(*p);
    ASSERT_EQ(p->AVErfuellt, 0);
    const std::pair<void (TDatenblattBasis::*)(TDC&, int), const char*> urteile[] = {
        {&TDatenblattBasis::AVVerfahrenErgebnis, "nicht erfüllt"},
        {&TDatenblattBasis::WaermeschutzGesamtergebnis, "von 1995 ist nicht erfüllt."}};
    for (const auto& [f, urteil] : urteile) {
        TRecordingDC dc;
        (b.*f)(dc, 1);
        const auto calls = dc.CallsOf(TDrawKind::DrawText);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().textColor, TColor(255, 0, 0)) << calls.back().text;
        EXPECT_NE(calls.back().text.find(urteil), std::string::npos);
        EXPECT_EQ(dc.GetTextColor(), TColor::Black);
    }
}

// The overall verdict on paper: met and not met in the proof's own words
// and colours, agreeing with the project dialog; a proof that could not be
// run claims neither.
TEST_F(Nachweis, GesamturteilGleichtDemDesProjektdialogs) {
    struct Fall {
        double volumen; // m³; 0 leaves nothing to divide by
        const char* urteil;
        const char* blatt;
        TColor farbe;
    };
    const std::string satz = "Der Wärmeschutznachweis gemäß der Wärmeschutzverordnung ";
    const Fall faelle[] = {
        {p->V, "ist erfüllt!", "von 1995 ist erfüllt.", TColor::Black},
        {300, "ist NICHT erfüllt!", "von 1995 ist nicht erfüllt.", TColor(255, 0, 0)},
        {0, "konnte nicht durchgeführt werden!", "konnte nicht durchgeführt werden!",
         TColor(255, 0, 0)},
    };
    for (const Fall& f : faelle) {
        p->V = f.volumen;
        wschvotest::Rechnen(*p);
        const std::string dialog = ErgebnisTexteBilden(*p).Urteil;
        ASSERT_NE(dialog.find(f.urteil), std::string::npos) << dialog;
        TRecordingDC dc;
        b.WaermeschutzGesamtergebnis(dc, 1);
        const auto calls = dc.CallsOf(TDrawKind::DrawText);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().text, "\n " + satz + f.blatt + " \n ");
        EXPECT_EQ(calls.back().textColor, f.farbe) << dialog;
    }
}

// The limit text of the A/V rule at the bounds of Anlage 1 Tabelle 1 and
// Anlage 2.
TEST_F(Nachweis, GrenztexteDesAVVerhaeltnisses) {
    struct Fall {
        double A, V;
        uint16_t normal, flaeche;
        const char* text;
    };
    const Fall faelle[] = {
        {120, 600, 1, 0, " Q'H(A/V<=0,20)"},      // exactly 0.2
        {120.6, 600, 1, 0, "13,82+17,32*(A/V) "}, // 0.201
        {629.4, 600, 1, 0, "13,82+17,32*(A/V) "}, // 1.049
        {630, 600, 1, 0, " Q'H(A/V>=1,05)"},      // exactly 1.05
        {120, 600, 1, 1, " Q''H(A/V<=0,20)"},
        {300, 600, 1, 1, "(13,82+17,32*(A/V))/0,32 "},
        {630, 600, 1, 1, " Q''H(A/V>=1,05)"},
        {120, 600, 0, 0, " Q'T(A/V<=0,20)"},
        {300, 600, 0, 0, "3,0 + 16*(A/V)    =  "},
        {600, 600, 0, 0, " Q'T(A/V>=1,00)"}, // exactly 1.0
        {100, 0, 1, 0, " Q'H(A/V<=0,20)"},   // V = 0: A/V counts as 0
    };
    for (const Fall& f : faelle) {
        p->A_Bauteile = f.A;
        p->A_Fenster = 0;
        p->V = f.V;
        p->NormaleInnentemperatur = f.normal;
        p->ProjektMerker = f.flaeche;
        p->A_N_pauschal = 0;
        const auto t = texte([&](TDC& dc, int q) { b.WaermebedarfsTabelle(dc, q); });
        EXPECT_TRUE(enthaelt(t, f.text)) << f.A << " / " << f.V << ": " << f.text;
        if (f.V == 0) {
            EXPECT_TRUE(enthaelt(t, " A/V = -- "));
            EXPECT_EQ(std::count(t.begin(), t.end(), " -- "), 2) << "present and permitted";
        }
    }
}

TEST_F(Nachweis, ZeilenzahlNachLayoutUndAnforderungen) {
    struct Fall {
        uint16_t normal, an, ne, ph;
        int zeilen;
    };
    const Fall faelle[] = {
        {1, 0, 0, 0, 21}, {1, 1, 0, 0, 22}, {1, 1, 1, 1, 24},
        {1, 0, 1, 1, 23}, {0, 1, 0, 0, 17}, {0, 0, 1, 0, 18},
    };
    for (const Fall& f : faelle) {
        p->NormaleInnentemperatur = f.normal;
        p->A_N_pauschal = f.an;
        p->UnterschreitungStatus = f.ne;
        p->ZielwertStatus = f.ph;
        TRecordingDC dc;
        b.WaermebedarfsTabelle(dc, 0);
        EXPECT_EQ(b.Tabellenzeilen, f.zeilen);
        EXPECT_EQ(b.Block.Hoehe, f.zeilen * 19);
    }
}

// Columns the low-temperature table hides have no width: their headings
// and cells draw nothing, on the screen neither.
TEST_F(Nachweis, VerborgeneSpaltenZeichnenKeineTexte) {
    for (uint16_t normal : {uint16_t(1), uint16_t(0)}) {
        SCOPED_TRACE(normal);
        p->NormaleInnentemperatur = normal;
        TRecordingDC dc;
        b.WaermebedarfsTabelle(dc, 0);
        b.WaermebedarfsTabelle(dc, 1);
        int texte = 0;
        for (const TDrawCall& c : dc.CallsOf(TDrawKind::DrawText)) {
            if (c.flags & DT_CALCRECT) continue;
            ++texte;
            EXPECT_GT(c.logical[1].x, c.logical[0].x) << '"' << c.text << '"';
        }
        EXPECT_GT(texte, 40);
    }
}

TEST_F(Nachweis, OhnePositivenHeizwaermebedarfKeineAnteile) {
    // Gains above the losses: QH is negative and its shares do not exist.
    p->Q_I = 40000;
    p->Q_H = 0.9 * (p->Q_T + p->Q_L) - (p->Q_I + p->Q_S);
    ASSERT_LT(p->Q_H, 0);
    const auto t = texte([&](TDC& dc, int q) { b.WaermebedarfsTabelle(dc, q); });
    EXPECT_EQ(std::count(t.begin(), t.end(), " -- "), 5); // QT, QL, QI, QS and QH rows
    // A heat-recovery case without its degree has no formula.
    p->LueftungsabzugArt = 2;
    p->Waermerueckgewinnungsgrad = 0;
    const auto u = texte([&](TDC& dc, int q) { b.WaermebedarfsTabelle(dc, q); });
    EXPECT_EQ(std::count(u.begin(), u.end(), " -- "), 6);
    p->Waermerueckgewinnungsgrad = 80;
    const auto v = texte([&](TDC& dc, int q) { b.WaermebedarfsTabelle(dc, q); });
    EXPECT_TRUE(enthaelt(v, " ( 22,85 * [0,80 * V] * 0,80 * 0,81 "));
}

// A building without solar gains: its deductions are nothing, not "-0".
TEST_F(Nachweis, GewinneNullOhneMinus) {
    p->Q_S = 0;
    p->Q_H = 0.9 * (p->Q_T + p->Q_L) - (p->Q_I + p->Q_S);
    ASSERT_GT(p->Q_H, 0);
    const auto t = texte([&](TDC& dc, int q) { b.WaermebedarfsTabelle(dc, q); });
    for (const std::string& s : t) EXPECT_NE(s.rfind("-0", 0), 0u) << s;
    EXPECT_TRUE(enthaelt(t, "0 "));
    EXPECT_TRUE(enthaelt(t, "0,0 "));
    // A gain that rounds away is nothing too; a real one keeps its minus.
    p->Q_S = 0.4;
    const auto u = texte([&](TDC& dc, int q) { b.WaermebedarfsTabelle(dc, q); });
    for (const std::string& s : u) EXPECT_NE(s.rfind("-0", 0), 0u) << s;
    EXPECT_TRUE(enthaelt(u, QTX_format("-%1.0lf ", p->Q_I)));
}

// The proof sheet printed as a PDF, one page a page of the sheet, the page
// units mapped onto the sheet of paper.
class Blattdruck : public TPrintout {
public:
    Blattdruck(TestBlatt& b, std::function<void(TestBlatt&, TDC&, int)> blatt)
        : TPrintout("Nachweis"), b_(b), blatt_(std::move(blatt)) {}
    void GetDialogInfo(int& minPage, int& maxPage, int& von, int& bis) override {
        minPage = von = 1;
        maxPage = bis = b_.Seitenzahl;
    }
    bool HasPage(int page) override { return page >= 1 && page <= b_.Seitenzahl; }
    void PrintPage(int page, TRect&, unsigned) override {
        TDC& dc = *GetDC();
        dc.SaveDC();
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt({891, 1260});
        dc.SetViewportExt(GetPageSize());
        b_.AktuelleSeite = page - 1;
        b_.Drucken = true;
        blatt_(b_, dc, 1);
        b_.Drucken = false;
        dc.RestoreDC();
    }

private:
    TestBlatt& b_;
    std::function<void(TestBlatt&, TDC&, int)> blatt_;
};

TEST(NachweisBeispiel, BeispielprojektAlsPdf) {
    SetSPRINTFCharacters('.', ',');
    TGesamtProjekt g("/tmp");
    ASSERT_EQ(g.Oeffnen(std::filesystem::path(KORVALIN_DATEN_DIR) / "beispiel.pro"), 0);
    TProjekt& p = *g.AktuellesProjekt;
    wschvotest::Rechnen(p);
    ASSERT_GT(p.Q_H, 0);
    TestBlatt b;
    b.Gesamtprojekt = &g;
    TImageDC mass(891, 1260);
    nachweis(b, mass, 0);
    EXPECT_GE(b.Seitenzahl, 2);
    // Every page of the sheet comes out of the printer.
    testsupport::TempDir dir;
    TPrinter drucker;
    Blattdruck druck(b, nachweis);
    const auto pdf = dir.Path() / "nachweis_beispiel.pdf";
    const TPrintResult ergebnis = drucker.PrintToPdf(druck, pdf);
    ASSERT_TRUE(ergebnis) << ergebnis.error;
    EXPECT_EQ(ergebnis.pages, b.Seitenzahl);
    if (const char* ordner = std::getenv("KORVALIN_BILDER"))
        std::filesystem::copy_file(pdf, std::filesystem::path(ordner) / pdf.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

} // namespace
