// Condensate in wood and wood-based boards: besides the 1,0 / 0,5 kg/m²
// limits its mass-related moisture content may rise by at most 5 % (solid
// wood) or 3 % (wood-based materials).
#include "stammwerk/feuchte/Holzfeuchte.h"
#include "stammwerk/tests/GlaserWand.h"

#include "hilfsmittel/Formatter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const TBaustoffSchluessel kNadelholzAnwender{2, 6, 0, 3, 7}; // saved into the user's catalogue

GlaserLage mitSchluessel(GlaserLage l, TBaustoffSchluessel k) {
    l.schluessel = k;
    return l;
}

TEST(FeuchteHolz, TheRiseOfTheBoardTakingTheCondensateIsChecked) {
    const struct {
        const char* name;
        TEinfachBauteil wand;
        double wT;      // kg/m², all of it at the outer board's inner face
        double anstieg; // W_T / (ρ d)
        Holzart art;
        bool erfuellt;
    } faelle[] = {
        // 0,264 kg/m² in 6 kg/m² of plywood: 4,4 % > 3 %, although W_T stays far under
        // 1,0 kg/m² and dries out in summer.
        {"Sperrholz 12", HolzrahmenWand({SperrholzLage(12)}), 0.2637, 0.04395,
         Holzart::Holzwerkstoff, false},
        // The same board entered as two layers of 6 mm is one board.
        {"Sperrholz 2 x 6", HolzrahmenWand({SperrholzLage(6), SperrholzLage(6)}), 0.2637, 0.04395,
         Holzart::Holzwerkstoff, false},
        // The same values as solid wood of the catalogue: 4,4 % <= 5 %.
        {"als Vollholz", HolzrahmenWand({mitSchluessel(SperrholzLage(12), kNadelholzSchluessel)}),
         0.2637, 0.04395, Holzart::Vollholz, true},
        // As the user's own material it does not say that it is solid wood and takes the
        // limit of wood-based materials.
        {"als Vollholz der Anwenderdatei",
         HolzrahmenWand({mitSchluessel(SperrholzLage(12), kNadelholzAnwender)}), 0.2637, 0.04395,
         Holzart::Holzwerkstoff, false},
        // Softwood boarding 15 mm (μ 40): less condensate in more wood.
        {"Nadelholz 15", HolzrahmenWand({NadelholzLage(15)}), 0.1532, 0.02043, Holzart::Vollholz,
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEinfachBauteil w = f.wand;
        GlaserRechnen(w);
        EXPECT_NEAR(w.Diffusion.Tauwassermenge, f.wT, 5e-5);
        EXPECT_GT(w.Diffusion.Verdunstungsmenge, w.Diffusion.Tauwassermenge);
        EXPECT_EQ(w.Diffusion.Nachweisfehler[0], 0);
        EXPECT_EQ(w.Diffusion.Nachweisfehler[1], 0);
        const auto p = HolzfeuchtePruefen(w);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->ersteSchicht, 3);
        EXPECT_EQ(p->art, f.art);
        EXPECT_NEAR(p->anstieg, f.anstieg, 5e-6);
        EXPECT_EQ(p->erfuellt(), f.erfuellt);
        EXPECT_EQ(w.Diffusion.Nachweisfehler[3], f.erfuellt ? 0 : 1);
        EXPECT_EQ(w.FeuchteErfuellt, f.erfuellt ? 1 : 0);
    }
}

// Plywood on the warm side of a plane at the clinker takes no condensate.
TEST(FeuchteHolz, WoodAwayFromTheCondensateIsNotChecked) {
    TEinfachBauteil w = GlaserWand({{12, 0.13, 50, 400, 0, 500, kSperrholzSchluessel},
                                    {100, 0.04, 1, 1, 0, 10, {0, 5, 0, 0, 1}},
                                    {115, 0.96, 50, 100, 0, 2000}});
    GlaserRechnen(w);
    ASSERT_GT(w.Diffusion.Tauwassermenge, 0.01);
    EXPECT_EQ(w.Taupunkt.Anfang[0], 2);
    EXPECT_FALSE(HolzfeuchtePruefen(w).has_value());
    EXPECT_EQ(w.Diffusion.Nachweisfehler[3], 0);
}

TEST(FeuchteHolz, TheCatalogueGroupDecidesTheKindOfWood) {
    const struct {
        TBaustoffSchluessel s;
        Holzart art;
    } faelle[] = {
        {{0, 6, 0, 1, 1}, Holzart::Vollholz},      // DIN catalogue, "Laubholz 700"
        {{1, 6, 0, 0, 1}, Holzart::Vollholz},      // maker's catalogue
        {{0, 6, 1, 4, 1}, Holzart::Holzwerkstoff}, // "Spanplatte 700"
        {{2, 6, 0, 0, 1}, Holzart::Holzwerkstoff}, // the user's own: subgroup 0 says nothing
        {{0xFFFF, 6, 0xFFFF, 0xFFFF, -1}, Holzart::Holzwerkstoff}, // a new layer
        {{0, 5, 0, 0, 1}, Holzart::Keins},
        {{0, 9, 0, 3, 1}, Holzart::Keins},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << f.s.Katalog << "/" << f.s.Gruppe << "/" << f.s.Untergruppe);
        EXPECT_EQ(HolzartVon(f.s), f.art);
    }
}

TEST(FeuchteHolz, TheTextGivesTheRiseAgainstItsLimit) {
    SetSPRINTFCharacters('.', ',');
    HolzfeuchtePruefung p;
    p.name = "Sperrholz 500";
    p.art = Holzart::Holzwerkstoff;
    p.anstieg = 0.0433;
    EXPECT_EQ(HolzfeuchteText(p), "Erhöhung des massebezogenen Feuchtegehalts von Sperrholz 500 = "
                                  "4,3 % > 3 % (Holzwerkstoff)! \nDas Bauteil ist nicht "
                                  "unbedenklich in Bezug auf Feuchte! \n");
    // Where a remark before it gave the verdict, the line does not repeat it.
    EXPECT_EQ(HolzfeuchteText(p, Feuchteurteil::SchonGenannt),
              "Erhöhung des massebezogenen Feuchtegehalts von Sperrholz 500 = 4,3 % > 3 % "
              "(Holzwerkstoff)! \n");
    p.name = "Nadelholz 500";
    p.art = Holzart::Vollholz;
    EXPECT_EQ(
        HolzfeuchteText(p),
        "Erhöhung des massebezogenen Feuchtegehalts von Nadelholz 500 = 4,3 % <= 5 % (Holz) \n");
    p.anstieg = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(p.erfuellt());
    EXPECT_EQ(HolzfeuchteText(p),
              "Erhöhung des massebezogenen Feuchtegehalts von Nadelholz 500 "
              "nicht bestimmbar (Rohdichte oder Dicke 0)! \nDas Bauteil ist nicht "
              "unbedenklich in Bezug auf Feuchte! \n");
}

} // namespace
