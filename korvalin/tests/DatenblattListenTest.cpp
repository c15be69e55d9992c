// The list sheets: facade sheet, envelope areas with their row counting,
// volumes, the component overview and the moisture remarks.
#include "DatenblattFixture.h"

#include "hilfsmittel/Formatter.h"
#include "platform/gdi/ImageDC.h"
#include "stammwerk/modell/TFassade.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/TPBauteil.h"
#include "stammwerk/modell/TPFenster.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/modell/TRBauteil.h"
#include "stammwerk/tests/GlaserWand.h"
#include "testsupport/PageDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace datenblatt_test;

namespace {

// Opens the example project from the data directory and expects a result of 0. The sheet only
// keeps the raw pointer it is given, so the returned owner must outlive every use of the sheet.
std::unique_ptr<TGesamtProjekt> beispiel() {
    auto g = std::make_unique<TGesamtProjekt>("/tmp");
    EXPECT_EQ(g->Oeffnen(std::filesystem::path(KORVALIN_DATEN_DIR) / "beispiel.pro"), 0);
    return g;
}

// Builds one partial area or volume. With the default -1 it stays a plain value. With 0 or more
// variables it switches Formelmodus to 1, adds that many "aN = 2" lines and then the formula
// lines. So teil("Giebel", 12, 2, 3) holds a0, a1 and f0 to f2. Formulas are only added when
// variablen is at least 0, which is why teil("Dach", 80, 0, 1) passes 0.
TDimVolumen teil(const char* name, double wert, int variablen = -1, int formeln = 0) {
    TDimVolumen d;
    d.Name = name;
    d.Wert = wert;
    if (variablen >= 0) {
        d.Formelmodus = 1;
        for (int i = 0; i < variablen; ++i) {
            TTextString t;
            t.Text = "a" + std::to_string(i) + " = 2";
            d.Textliste1.AddAfterEquals(std::make_unique<TTextString>(t));
        }
        for (int i = 0; i < formeln; ++i) {
            TTextString t;
            t.Text = "f" + std::to_string(i);
            d.Formelliste.AddAfterEquals(std::make_unique<TTextString>(t));
        }
    }
    return d;
}

struct Listenblatt : ::testing::Test {
    // Sets the characters that the expected strings rely on: grouping by point and decimals by
    // comma, as in "99.999,99" and "0,10".
    void SetUp() override { SetSPRINTFCharacters('.', ','); }
    // A small project: one facade with a wall and a window, and an empty one.
    TProjekt& klein() {
        // The wall's Nummer 1 is what the facade's and the type's {0, 1} entries point at. Its
        // CADNummer 7 shows up as " 7 - 1" in the envelope table. The negative net area is there
        // to reach the warning colour.
        auto p = std::make_unique<TProjekt>();
        auto t = std::make_unique<TRBauteil>();
        t->Nummer = 0;
        t->Name = "Wand";
        t->Bauteilart = 0;
        t->k_m = 0.4;
        TRBauteil& typ = p->RBauteile.Add(std::move(t));
        auto wand = std::make_unique<TPBauteil>();
        wand->Nummer = 1;
        wand->CADNummer = 7;
        wand->Name = "Südwand";
        wand->RBauteil = &typ;
        wand->Nettoflaeche = -2.5;
        wand->Flaechenliste.AddAfterEquals(std::make_unique<TDimVolumen>(teil("Giebel", 12, 2, 3)));
        wand->Flaechenliste.AddAfterEquals(std::make_unique<TDimVolumen>(teil("Rest", 3)));
        p->PBauteile.Add(std::move(wand));
        typ.PBauteilListe.Add(TTypNummer{0, 1});
        auto f = std::make_unique<TFassade>();
        f->Nummer = 0;
        f->Name = "Süd";
        f->IstFassade = 1;
        f->Elemente.AddAfterEquals(std::make_unique<TTypNummer>(TTypNummer{0, 1}));
        p->Fassaden.Add(std::move(f));
        auto leer = std::make_unique<TFassade>();
        leer->Nummer = 1;
        leer->Name = "Leer";
        p->Fassaden.Add(std::move(leer));
        p->A_Bauteile = 40;
        p->A_Fenster = 10;
        p->V = 321.5;
        // The project list takes ownership and hands back a reference. The sheet only sees the
        // project once Gesamtprojekt points at g, so every test calls this before any sheet
        // method.
        TProjekt& ref = g.ProjektHinzufuegen(std::move(p));
        b.Gesamtprojekt = &g;
        return ref;
    }
    std::vector<std::string> texte(const TRecordingDC& dc) {
        // Keeps what was painted, in call order. DrawText calls with DT_CALCRECT only measure and
        // are skipped; TextOut calls always count.
        std::vector<std::string> t;
        for (const TDrawCall& c : dc.Calls())
            if ((c.kind == TDrawKind::DrawText && !(c.flags & DT_CALCRECT)) ||
                c.kind == TDrawKind::TextOut)
                t.push_back(c.text);
        return t;
    }
    static bool hat(const std::vector<std::string>& t, const std::string& s) {
        // Exact match only; a text with other padding is not found.
        return std::find(t.begin(), t.end(), s) != t.end();
    }
    // Declared before b, so g is destroyed after the sheet that points at it.
    TGesamtProjekt g{"/tmp"};
    TestBlatt b;
};

} // namespace

TEST_F(Listenblatt, FassadenblattDesBeispielprojekts) {
    const auto gp = beispiel();
    // The sheet holds a raw pointer into gp, which lives until the end of the test.
    b.Gesamtprojekt = gp.get();
    TProjekt& p = *gp->AktuellesProjekt;
    ASSERT_GT(p.Fassaden.GetItemsInContainer(), 0u);
    // Block and current section are both set to 6, the way TestBlatt pairs them at 3.
    b.Block.Abschnitt = b.AktuellerAbschnitt = 6;
    int elemente = 0;
    // Total element count over all facades. It goes to FassadenTabelle as a row count and, plus
    // 12, as a second bound.
    for (const TFassade& f : p.Fassaden) elemente += int(f.Elemente.GetItemsInContainer());
    const int nf = int(p.Fassaden.GetItemsInContainer());
    TRecordingDC layout;
    // Layout pass 0 into its own recorder; PageDump of it must be empty because measuring paints
    // nothing.
    b.FassadenTabelle(layout, 0, nf, 0, elemente, elemente + 12, 0);
    EXPECT_TRUE(testsupport::PageDump(layout.Calls()).empty());
    TRecordingDC dc;
    b.FassadenTabelle(dc, 0, nf, 0, elemente, elemente + 12, 1);
    const auto t = texte(dc);
    EXPECT_TRUE(hat(t, " Gesamte Hüllfläche "));
    EXPECT_TRUE(hat(t, "84,00  * (4*6*7)"));
    EXPECT_TRUE(hat(t, " Hüllfläche ")) << "the example's envelope group is no facade";
    EXPECT_TRUE(testsupport::MatchesGolden(
        testsupport::PageDump(dc.Calls()),
        testsupport::GoldenPath("korvalin/tests/golden/datenblatt/fassaden_1.txt")));
    // Every element row carries its element's key, the others the marker.
    int schluessel = 0;
    // Counts every row whose Nummer lies above the -5 marker, which must equal the element count
    // summed above.
    for (const auto& z : b.Zeilentabelle)
        if (z.Nummer > -5) ++schluessel;
    EXPECT_EQ(schluessel, elemente);

    // Optional picture run on a fresh sheet, so b's row table stays as the assertions left it. 891
    // x 1260 is the body 30..861 x 30..1230 plus the 30-unit margin on the far sides. The pass-0
    // image only measures.
    if (const char* ordner = std::getenv("KORVALIN_BILDER")) {
        TestBlatt bild;
        bild.Gesamtprojekt = gp.get();
        bild.Block.Abschnitt = bild.AktuellerAbschnitt = 6;
        TImageDC mass(891, 1260);
        bild.FassadenTabelle(mass, 0, nf, 0, elemente, elemente + 12, 0);
        TImageDC bilddc(891, 1260);
        bild.FassadenTabelle(bilddc, 0, nf, 0, elemente, elemente + 12, 1);
        bilddc.SavePng(std::filesystem::path(ordner) / "fassaden_1.png");
    }
}

TEST_F(Listenblatt, FassadeUeberZweiSeitenSummeNurAufDerLetzten) {
    klein();
    b.Block.Abschnitt = 6;
    // Two pages: Block.Seite counts from 1 while AktuelleSeite counts from 0, hence seite - 1.
    b.Seitenzahl = 2;
    for (int seite : {1, 2}) {
        b.Block.Seite = seite;
        b.AktuelleSeite = seite - 1;
        TRecordingDC dc;
        b.FassadenTabelle(dc, 0, 1, 0, 1, 13, 1);
        const auto t = texte(dc);
        EXPECT_EQ(hat(t, " Gesamte Hüllfläche "), seite == 2);
        EXPECT_TRUE(hat(t, " Fassade ")) << "each part ends with the facade row";
    }
    // The empty facade writes no row at all.
    TRecordingDC dc;
    // Facade index 1 is the empty "Leer" facade, which has no elements.
    b.FassadenTabelle(dc, 1, 2, 0, 0, 12, 1);
    EXPECT_FALSE(hat(texte(dc), " Hüllfläche "));
}

TEST_F(Listenblatt, SommerzeileNachErgebnis) {
    klein();
    // A facade outside the project. The window share is 10 / 50 = 0.2, and 0.5 * 0.2 gives the
    // printed g_F*f of 0,10.
    TFassade f;
    f.IstFassade = 1;
    f.A_gesamt = 50;
    f.A_Fenster = 10;
    f.g_F_Sommer = 0.5;
    f.z_bew_Sommer = 0.4;
    struct Fall {
        uint16_t sommer, beweglich;
        const char* text;
    };
    const Fall faelle[] = {
        {0, 1, "   Sommerlicher Wärmeschutz muß nicht geprüft werden "},
        {1, 1,
         "   Sommerlicher Wärmeschutz ist erfüllt: g_F*f = 0,10 <= 0,25  Anf. an den beweglichen "
         "Anteil des Sonnenschutzes ist erfüllt: z_bew = 0,40 <= 0,5 "},
        {2, 1, "   Sommerlicher Wärmeschutz ist nicht erfüllt: g_F*f = 0,10 > 0,25 "},
    };
    // SommerStatus 0, 1 and 2 select the not-checked, met and not-met sentences. The z_bew part
    // appears only with the met case.
    for (const Fall& c : faelle) {
        f.SommerStatus = c.sommer;
        f.SonnenschutzStatus = c.beweglich;
        TRecordingDC dc;
        // Pass 1, so the row is painted and not only measured.
        b.Durchgang = 1;
        // The row spans the table's columns, as the sheet lays them out.
        for (size_t k = 0; k < b.Spaltenkante.size(); ++k) b.Spaltenkante[k] = int(30 + 40 * k);
        int r = 3;
        // A facade row advances the row index by one, from 3 to 4.
        b.FassadenSommerZeile(dc, f, r);
        EXPECT_EQ(r, 4);
        EXPECT_TRUE(hat(texte(dc), c.text)) << c.text;
    }
    // Without IstFassade the call writes no row and leaves r at 3.
    f.IstFassade = 0;
    int r = 3;
    TRecordingDC dc;
    b.FassadenSommerZeile(dc, f, r);
    EXPECT_EQ(r, 3);
}

TEST_F(Listenblatt, FlaechenzeilenJeElement) {
    TProjekt& p = klein();
    auto fenster = std::make_unique<TPFenster>();
    fenster->Nummer = 1; // the same id as the wall
    p.PFenster.Add(std::move(fenster));
    // The key holds the element's Nummer above bit 16 and a low code: 0 reaches the wall, 10 the
    // window. Both share Nummer 1, and the code alone tells them apart.
    const int wand = (1 << 16) | 0;
    const int fensterSchluessel = (1 << 16) | 10;
    // 2 variables + 3 formulas, one plain area, the element's own row.
    EXPECT_EQ(b.FlaechenZeilenZaehlen(wand), 5 + 1 + 1);
    // The window has no area list, so only its own row counts.
    EXPECT_EQ(b.FlaechenZeilenZaehlen(fensterSchluessel), 1);
    p.PBauteile[0].Flaechenliste.Flush();
    p.PBauteile[0].Flaechenliste.AddAfterEquals(std::make_unique<TDimVolumen>(teil("x", 1, 3, 0)));
    // Three variables and no formula give 4 rows, because the value then takes a row of its own.
    // The element's row makes 5.
    EXPECT_EQ(b.FlaechenZeilenZaehlen(wand), 4 + 1);
    EXPECT_EQ(b.FlaechenZeilenZaehlen((99 << 16) | 0), 1) << "an unknown element counts its row";
}

TEST_F(Listenblatt, HuellflaechenMitFormelnUndNegativerFlaeche) {
    klein();
    b.Block.Abschnitt = 11;
    b.Seitenzahl = 1;
    TRecordingDC dc;
    b.HuellflaechenTabelle(dc, 0, 2, 0, 1, 0, -1, 20, 1);
    // Row numbers are measured from the block's top in steps of Zeilenhoehe.
    const auto z = Zellentexte(dc, b.Block.Oben);
    const auto zeileVon = [&](const std::string& text) { return ZeileVon(z, text); };
    // Rows 4-5 the variables, 6-8 the formulas with number and name on the first.
    EXPECT_EQ(zeileVon(" a0 = 2  "), 4);
    EXPECT_EQ(zeileVon(" 7 - 1"), 6);
    EXPECT_EQ(zeileVon("  Giebel  "), 6);
    // Giebel's value sits on the last of its three formula rows, row 8, not on row 6 with its
    // name.
    EXPECT_EQ(zeileVon("  12,00  "), 8);
    EXPECT_EQ(zeileVon("  Rest  "), 9);
    EXPECT_EQ(zeileVon("  Südwand"), 10);
    EXPECT_EQ(zeileVon("  Süd"), 11);
    EXPECT_EQ(zeileVon("  Leer"), -1) << "a facade without elements has no row";
    EXPECT_EQ(zeileVon("  Summe "), 12);
    // The negative net area "-2,50" is painted in the warning colour, while the facade name stays
    // black.
    for (const TDrawCall& c : dc.CallsOf(TDrawKind::DrawText)) {
        if (c.text == "-2,50  ") {
            EXPECT_EQ(c.textColor, b.Texte().Farbe(Textstil::Warnung));
        }
        if (c.text == "  Süd") {
            EXPECT_EQ(c.textColor, TColor::Black);
        }
    }
    // The block ends at the edge of row 14, two rows below the sum on row 12.
    EXPECT_EQ(b.Block.Unten, b.Zeilenkante(14));
}

TEST_F(Listenblatt, FuenfundfuenfzigZeilenAufEinerSeite) {
    TProjekt& p = klein();
    TPBauteil& wand = p.PBauteile[0];
    wand.Flaechenliste.Flush();
    // 60 plain parts, values 0 to 59, replace the wall's areas.
    for (int i = 0; i < 60; ++i)
        wand.Flaechenliste.AddAfterEquals(
            std::make_unique<TDimVolumen>(teil(("T" + std::to_string(i)).c_str(), i)));
    b.Block.Abschnitt = 11;
    TRecordingDC dc;
    b.HuellflaechenTabelle(dc, 0, 1, 0, 1, 0, 55, 62, 1);
    // The row table must hold at least 63 rows. Row 58 carries the wall's pair, Nummer 1 and code
    // 0, the same one the key (1 << 16) | 0 names.
    EXPECT_GE(b.Zeilentabelle.size(), 63u);
    EXPECT_EQ(b.Zeilentabelle[58].Nummer, 1);
    EXPECT_EQ(b.Zeilentabelle[58].Code, 0);
}

TEST_F(Listenblatt, VolumenMitUndOhneFormel) {
    TProjekt& p = klein();
    b.Block.Abschnitt = 10;
    {
        TRecordingDC dc;
        // No partial volumes yet: the table falls back to the project's V of 321,50 and is six
        // rows of 19 high.
        b.VolumenTabelle(dc, 0, 10, 0, 0, 0, 1);
        const auto t = texte(dc);
        EXPECT_TRUE(hat(t, " Volumenberechnung "));
        EXPECT_TRUE(hat(t, " 321,50 "));
        EXPECT_EQ(b.Block.Hoehe, 6 * 19);
    }
    TDimVolumen nurVariablen = teil("Keller", 50, 2, 0);
    nurVariablen.Nummer = 0;
    // One formula and no variables. The value shares the formula's row, 7, instead of getting its
    // own.
    TDimVolumen eine = teil("Dach", 80, 0, 1);
    eine.Nummer = 1;
    eine.Wert3 = 3;
    p.Volumina.Add(nurVariablen);
    p.Volumina.Add(eine);
    TRecordingDC dc;
    b.VolumenTabelle(dc, 0, 2, 0, 0, 0, 1);
    const auto z = Zellentexte(dc, b.Block.Oben);
    const auto zeileVon = [&](const std::string& text) { return ZeileVon(z, text); };
    // No formula line: the value has a row of its own, which the sum counts.
    EXPECT_EQ(zeileVon(" a1 = 2  "), 5);
    EXPECT_EQ(zeileVon("  Keller  "), 6);
    EXPECT_EQ(zeileVon("  50,00  "), 6);
    EXPECT_EQ(zeileVon(" 3"), 7);
    EXPECT_EQ(zeileVon("  Dach  "), 7);
    EXPECT_EQ(zeileVon("  80,00  "), 7);
    EXPECT_EQ(zeileVon(" Summe "), 8);
    // The rows as printed: two variable lines and the value's row, one formula
    // line, heading and sum.
    EXPECT_EQ(b.VolumenZeilenZaehlen(), 2 + 1 + 1 + 6);
    EXPECT_EQ(b.VolumenZeilenZaehlen(1, 2), 1 + 6);
}

// Without partial volumes an old file's V is printed, but not as the sum of
// the empty table; a V of 0 is that sum.
TEST_F(Listenblatt, VolumenOhneTeilvolumenIstKeineSumme) {
    TProjekt& p = klein();
    b.Block.Abschnitt = 10;
    // 321.5 stands for an old file's V; 0.0 is printed as the sum of the empty table.
    for (const double v : {321.5, 0.0}) {
        p.V = v;
        TRecordingDC dc;
        b.VolumenTabelle(dc, 0, 10, 0, 0, 0, 1);
        const auto t = texte(dc);
        EXPECT_EQ(hat(t, " Summe "), v == 0) << v;
        EXPECT_EQ(hat(t, " Volumen V ") && hat(t, " ohne Teilvolumina "), v != 0) << v;
        EXPECT_TRUE(hat(t, v == 0 ? " 0,00 " : " 321,50 ")) << v;
    }
}

TEST_F(Listenblatt, UebersichtNachTypenEingeschraenkt) {
    TProjekt& p = klein();
    // Printed in exponent form as "1.235E+05  ".
    p.Q_T = 123456;
    b.Block.Abschnitt = 7;
    TRecordingDC dc;
    b.BauteilUebersichtTypen(dc, 0, 1, 0, 1, 10, 1);
    auto t = texte(dc);
    EXPECT_TRUE(hat(t, "  Summe "));
    EXPECT_TRUE(hat(t, "1.235E+05  "));
    EXPECT_TRUE(hat(t, "50,00  "));
    // Row 3 is the wall type's row and carries Nummer 1.
    EXPECT_EQ(b.Zeilentabelle[3].Nummer, 1);
    // Restricted to roofs the wall type has no rows.
    b.UebersichtEingeschraenkt = true;
    // Class 3 with the restriction on leaves row 3 as the -5 marker.
    b.UebersichtKlasse = 3;
    TRecordingDC dc2;
    b.BauteilUebersichtTypen(dc2, 0, 1, 0, 1, 10, 1);
    EXPECT_EQ(b.Zeilentabelle[3].Nummer, -5);
    // By facade the total closes only the last page.
    b.Seitenzahl = 2;
    TRecordingDC dc3;
    // By facade over two pages the sum row is missing on this pass.
    b.BauteilUebersichtFassaden(dc3, 0, 2, 0, 1, 10, 1);
    EXPECT_FALSE(hat(texte(dc3), "  Summe "));
    EXPECT_EQ(b.Zeilentabelle[3].Nummer, 1);
}

namespace {
// The text a remark block painted (not the one it measured), checking its colour.
std::string gemalterText(const TRecordingDC& dc, TColor farbe) {
    // Returns the last painted text and checks the colour of every painted call. Measuring calls
    // are skipped.
    std::string text;
    for (const TDrawCall& c : dc.CallsOf(TDrawKind::DrawText))
        if (!(c.flags & DT_CALCRECT)) {
            text = c.text;
            EXPECT_EQ(c.textColor, farbe);
        }
    return text;
}
} // namespace

TEST_F(Listenblatt, FeuchtehinweiseInIhrerReihenfolge) {
    TEinfachBauteil eb;
    TRecordingDC leer;
    // A component without findings produces no calls at all, not even measuring ones.
    b.FeuchteHinweise(leer, &eb, 1);
    EXPECT_TRUE(leer.Calls().empty());
    // Flags 0, 1 and 4 plus a condensate amount of 1.5 give the four sentences in that order.
    eb.Diffusion.Nachweisfehler[0] = eb.Diffusion.Nachweisfehler[1] = 1;
    eb.Diffusion.Nachweisfehler[4] = 1;
    eb.Diffusion.Tauwassermenge = 1.5;
    TRecordingDC dc;
    b.FeuchteHinweise(dc, &eb, 1);
    EXPECT_EQ(gemalterText(dc, b.Texte().Farbe(Textstil::Warnung)),
              "\nVerdunstungsmenge ist kleiner als Tauwassermenge! \nDas Bauteil ist nicht "
              "unbedenklich in Bezug auf Feuchte! \nErhebliche Tauwassermenge = 1,500 "
              "kg/m²! \nBitte prüfen Sie, ob Tauwassermenge unbedenklich ist!Tauwasserausfall "
              "an der Innenoberfläche des Bauteils!    --->     Tauwassermenge = 0.0 kg/m² \n");
    // Harmless by the user's word: only the condensate sentence with the reason.
    eb.Diffusion.Nachweisfehler[0] = eb.Diffusion.Nachweisfehler[4] = 0;
    // With the exemption set and only flag 1 left, the component's description follows the
    // condensate sentence.
    eb.TauwassergrenzeAusgenommen = 1;
    eb.Beschreibung = "Holzfaser trocknet aus";
    TRecordingDC dc2;
    b.FeuchteHinweise(dc2, &eb, 1);
    for (const TDrawCall& c : dc2.CallsOf(TDrawKind::DrawText))
        if (!(c.flags & DT_CALCRECT)) {
            EXPECT_EQ(c.text, "\nDie Tauwassermenge = 1,500 kg/m² wird als unbedenklich "
                              "eingestuft! \nHolzfaser trocknet aus");
        }
    // After painting, the device's text colour is back to black.
    EXPECT_EQ(dc2.GetTextColor(), TColor::Black);
}

// Condensate in wood: the remark gives the rise against its limit, in black
// when it is met and in red when it is not.
TEST_F(Listenblatt, FeuchtehinweisZumHolz) {
    const struct {
        GlaserLage platte;
        const char* name;
        std::string text;
        bool rot;
    } faelle[] = {
        {SperrholzLage(12), "Sperrholz 500",
         "\nErhöhung des massebezogenen Feuchtegehalts von Sperrholz 500 = 4,4 % > 3 % "
         "(Holzwerkstoff)! \nDas Bauteil ist nicht unbedenklich in Bezug auf Feuchte! \n",
         true},
        {NadelholzLage(15), "Nadelholz 500",
         "\nErhöhung des massebezogenen Feuchtegehalts von Nadelholz 500 = 2,0 % <= 5 % (Holz) \n",
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A timber-frame wall around the given board. Layer 3 is renamed so that its name appears
        // in the remark. GlaserRechnen must run before the remarks can report a rise.
        TEinfachBauteil eb = HolzrahmenWand({f.platte});
        eb.SchichtNr(3)->Name = f.name;
        GlaserRechnen(eb);
        TRecordingDC dc;
        b.FeuchteHinweise(dc, &eb, 1);
        EXPECT_EQ(gemalterText(dc, f.rot ? b.Texte().Farbe(Textstil::Warnung) : TColor::Black),
                  f.text);
    }
}
