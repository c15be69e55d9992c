// The certificate's tables over many pages, in all three variants: every
// row printed once however many there are, blocks of at most 30 rows under
// a repeated head, and nothing drawn across a page's foot margin.
#include "korvalin/tests/AusweisFixture.h"
#include "platform/gdi/DrawCall.h"
#include "platform/gdi/RecordingDC.h"
#include "stammwerk/modell/TPBauteil.h"
#include "stammwerk/modell/TPFenster.h"
#include "stammwerk/modell/TRBauteil.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

using ausweistest::Ausweis;

namespace {

constexpr int kSeite = 1260, kFuss = 1260 - 126;

// A project of `waende` walls and then `daecher` roofs, each with its own
// area 1000 + i m², so that every row can be found.
std::unique_ptr<TGesamtProjekt> projektMit(int waende, int daecher) {
    auto p = std::make_unique<TProjekt>();
    p->V = 500;
    auto typ = [&](int art, double k) {
        auto t = std::make_unique<TRBauteil>();
        t->Bauteilart = uint16_t(art);
        t->k_m = k;
        return &p->BauteilNeu(std::move(t));
    };
    TRBauteil* wand = typ(0, 0.3);
    TRBauteil* dach = typ(3, 0.2);
    for (int i = 0; i < waende + daecher; ++i) {
        auto b = std::make_unique<TPBauteil>();
        b->RBauteil = i < waende ? wand : dach;
        b->Nummer = uint16_t(i);
        b->Name = "Teil " + std::to_string(i);
        b->Nettoflaeche = 1000 + i;
        b->Reduktionsfaktor = 1;
        p->PBauteile.Add(std::move(b));
        p->A_Bauteile += 1000 + i;
    }
    auto g = std::make_unique<TGesamtProjekt>("/tmp");
    g->ProjektHinzufuegen(std::move(p));
    return g;
}

// The lowest and highest y a call covers on the page axis.
std::pair<int, int> hoehe(const TDrawCall& c) {
    switch (c.kind) {
    case TDrawKind::TextOut:
    case TDrawKind::TextRun:
        return {c.deviceBox.top, c.deviceBox.bottom};
    case TDrawKind::LineTo:
    case TDrawKind::Rectangle: {
        int lo = INT32_MAX, hi = INT32_MIN;
        for (const TPoint& q : c.logical) {
            lo = std::min(lo, int(q.y));
            hi = std::max(hi, int(q.y));
        }
        return {lo, hi};
    }
    default:
        return {0, 0};
    }
}

} // namespace

TEST_F(Ausweis, TablesOfAnyLengthArePrintedWholeAndKeepAboveTheFootMargin) {
    struct Fall {
        int waende, daecher;
    };
    const Fall faelle[] = {{15, 0}, {40, 0}, {27, 2}, {400, 0}, {1000, 0}, {0, 0}};
    for (const Fall& f : faelle) {
        for (char v : {'A', 'B', 'C'}) {
            SCOPED_TRACE(std::to_string(f.waende) + "+" + std::to_string(f.daecher) + " " + v);
            Laden(projektMit(f.waende, f.daecher));
            Projekt().KleinesWohngebaeude = v == 'B';
            Projekt().NormaleInnentemperatur = v != 'C';
            TRecordingDC dc(TMetricMode::Real);
            const int seiten = Auslegen(dc);
            const int n = f.waende + f.daecher;

            std::map<std::string, int> flaechen;
            std::map<int, int> kopfProSeite, zeilenProSeite;
            const int unterschrift = seiten * kSeite - kSeite / 4;
            for (const TDrawCall& c : dc.Calls()) {
                const auto [oben, unten] = hoehe(c);
                if (oben == unten && oben == 0) continue;
                const int seite = oben / kSeite + 1;
                // Nothing runs from one page onto the next.
                EXPECT_LE(unten, seite * kSeite) << DrawKindName(c.kind) << " " << c.text;
                // The first page of variant A and the signature block stand
                // where their blocks place them; everything else keeps the margin.
                const bool fest = (v == 'A' && seite == 1) || oben >= unterschrift;
                if (!fest) {
                    EXPECT_LE(unten - (seite - 1) * kSeite, kFuss)
                        << DrawKindName(c.kind) << " '" << c.text << "' page " << seite;
                }
                if (c.kind != TDrawKind::TextRun) continue;
                // A row: its area (1000.00 and up), or in variant B, which
                // shows no areas of components, its name.
                // A number keeps the blanks behind it off the cell's rule.
                const std::string text = c.text.substr(0, c.text.find_last_not_of(' ') + 1);
                const bool zeile =
                    v == 'B' ? text.starts_with("  Teil ")
                             : text.size() == 7 && text.starts_with("1") && text.ends_with(".00");
                if (zeile) {
                    ++flaechen[text];
                    ++zeilenProSeite[seite];
                }
                if (c.text.find("Teilfläche") != std::string::npos) ++kopfProSeite[seite];
            }
            // Every row once.
            EXPECT_EQ(int(flaechen.size()), n);
            for (const auto& [text, anzahl] : flaechen) EXPECT_EQ(anzahl, 1) << text;
            // At most 30 rows a page, and a head on every page with rows.
            for (const auto& [seite, zeilen] : zeilenProSeite) {
                EXPECT_LE(zeilen, 30) << "page " << seite;
                EXPECT_GE(kopfProSeite[seite], 1) << "page " << seite;
            }
            if (n >= 400) {
                EXPECT_GE(seiten, n / 30);
            }
        }
    }
}

TEST_F(Ausweis, TwentySevenWallsAndTwoRoofsBreakWhereTheRowsRunOut) {
    // Variant B: the table starts low on page 1; 27 walls do not fit there
    // and go whole to page 2; the roofs' block of 3 rows would make 29 > 28
    // rows and starts page 3 under a repeated head; section II takes page 4.
    Laden(projektMit(27, 2));
    Projekt().KleinesWohngebaeude = 1;
    TRecordingDC dc(TMetricMode::Real);
    EXPECT_EQ(Auslegen(dc), 4);
    std::map<std::string, int> seiteVon;
    for (const TDrawCall& c : dc.CallsOf(TDrawKind::TextRun))
        if (c.text.starts_with("  Teil ")) seiteVon[c.text] = c.deviceBox.top / kSeite + 1;
    EXPECT_EQ(seiteVon["  Teil 0"], 2);
    EXPECT_EQ(seiteVon["  Teil 26"], 2);
    EXPECT_EQ(seiteVon["  Teil 27"], 3);
    EXPECT_EQ(seiteVon["  Teil 28"], 3);
}

TEST_F(Ausweis, ManyGlassPorchWallsKeepEveryNumber) {
    Laden(projektMit(12, 0));
    for (TRBauteil& t : Projekt().RBauteile)
        if (t.Bauteilart == 0) t.Bauteilart = 8;
    TRecordingDC dc(TMetricMode::Real);
    Auslegen(dc);
    EXPECT_EQ(t.GlasvorbauMerker, 1);
    EXPECT_EQ(t.Glasvorbauten, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    bool liste = false;
    for (const TDrawCall& c : dc.CallsOf(TDrawKind::DrawText))
        liste |= c.text == " 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12";
    EXPECT_TRUE(liste);
}

// The simplified proof with many windows: every page of the U-value table
// ends in a rule under its last window row, and the k_m,Feq row, which
// decides the windows, never stands on a page without window rows.
TEST_F(Ausweis, WindowPagesCloseAndTheMeanRowKeepsWithItsWindows) {
    for (int waende : {0, 3, 10}) {
        for (int anzahl : {20, 28, 34, 45, 62}) {
            SCOPED_TRACE(std::to_string(waende) + " walls, " + std::to_string(anzahl) + " windows");
            auto g = projektMit(waende, 0);
            TProjekt& p = *g->AktuellesProjekt;
            for (int i = 0; i < anzahl; ++i) {
                auto f = std::make_unique<TPFenster>();
                f->Name = "Fenster " + std::to_string(i);
                f->Orientierung = uint16_t(i % 4);
                f->Nettoflaeche = 2;
                f->k_eq_F = 0.5;
                p.PFenster.Add(std::move(f));
            }
            p.k_eq_F_m = 0.5;
            Laden(std::move(g));
            Projekt().KleinesWohngebaeude = 1;
            TRecordingDC dc(TMetricMode::Real);
            const int seiten = Auslegen(dc);
            const int xL = ausweis::Links(t), h = t.Einheit;
            // The pages for a reviewer's eye.
            if (const char* ordner = std::getenv("KORVALIN_BILDER"); ordner && anzahl == 34)
                for (int s = 1; s <= seiten; ++s)
                    Bild(s, std::filesystem::path(ordner) / ("ausweis_B_" + std::to_string(waende) +
                                                             "_34_" + std::to_string(s) + ".png"));

            std::map<int, int> letzteZeile; // page → bottom of its lowest window row
            int kmSeite = 0;
            for (const TDrawCall& c : dc.Calls()) {
                if (c.kind != TDrawKind::TextRun && c.kind != TDrawKind::TextOut) continue;
                const int seite = c.deviceBox.top / kSeite + 1;
                if (c.text.starts_with("  Fenster "))
                    letzteZeile[seite] = std::max(letzteZeile[seite], int(c.deviceBox.bottom));
                if (c.text == "m,Feq") kmSeite = seite;
            }
            ASSERT_FALSE(letzteZeile.empty());
            EXPECT_TRUE(letzteZeile.count(kmSeite)) << "k_m,Feq alone on page " << kmSeite;
            for (const auto& [seite, unten] : letzteZeile) {
                // On its own page the k_m,Feq row continues the block and closes it.
                if (seite == kmSeite) continue;
                bool geschlossen = false;
                for (const TDrawCall& c : dc.CallsOf(TDrawKind::LineTo)) {
                    const TPoint a = c.logical[0], b = c.logical[1];
                    geschlossen |= a.y == b.y && std::min(a.x, b.x) == xL && a.y >= unten &&
                                   a.y - unten <= 2 * h && c.pen.Width() == 2;
                }
                EXPECT_TRUE(geschlossen) << "page " << seite << " ends open below y " << unten;
            }
        }
    }
}
