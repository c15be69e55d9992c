// Which of a material's two diffusion resistance factors a layer takes: the
// unfavourable one, the lower on the warm side and the higher on the cold
// side of the condensation plane, with or without an insulation layer.
#include "stammwerk/tests/GlaserWand.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

namespace {

// Gypsum plaster 15 mm (λ 0,70, μ 10), aerated concrete block 350 240 mm
// (λ 0,11, μ 10) and facing clinker 115 mm (λ 0,96, μ 50/100) of the DIN
// catalogue: no layer is an insulation layer (λ ≥ 0,1).
TEinfachBauteil Verblendwand(double muKlinker, double mu2Klinker) {
    return GlaserWand(
        {{15, 0.70, 10, 10}, {240, 0.11, 10, 10}, {115, 0.96, muKlinker, mu2Klinker}});
}

// W_T and W_V (kg/m²), the verdict, the first condensation boundary and which layers took
// their second value.
void ErwarteErgebnis(TEinfachBauteil& w, double wT, double wV, uint16_t erfuellt, int ebene,
                     const std::vector<uint16_t>& zweiter) {
    EXPECT_NEAR(w.Diffusion.Tauwassermenge, wT, 5e-5);
    EXPECT_NEAR(w.Diffusion.Verdunstungsmenge, wV, 5e-5);
    EXPECT_EQ(w.FeuchteErfuellt, erfuellt);
    EXPECT_EQ(w.Taupunkt.Anfang[0], ebene);
    ASSERT_EQ(w.AnzahlSchichten(), int(zweiter.size()));
    for (int i = 0; i < w.AnzahlSchichten(); ++i)
        EXPECT_EQ(w.SchichtNr(i)->muZweiterWert, zweiter[size_t(i)]) << i;
}

struct Fall {
    const char* name;
    TEinfachBauteil wand;
    double wT, wV;                   // kg/m²
    uint16_t erfuellt;               // W_V >= W_T
    std::array<uint16_t, 3> zweiter; // muZweiterWert of the layers
};

TEST(FeuchteMuWahl, WithoutAnInsulationLayerTheCondensationPlaneDividesTheTwoValues) {
    const Fall faelle[] = {
        // The clinker's favourable 50 on the cold side (what every layer took before):
        // W_T 0,308 < W_V 0,343.
        {"Klinker nur mit 50", Verblendwand(50, 50), 0.3075, 0.3433, 1, {0, 0, 1}},
        // The plane lies between concrete and clinker: the clinker takes its 100, and
        // W_T 0,316 > W_V 0,291 fails the proof.
        {"Klinker 50/100", Verblendwand(50, 100), 0.3159, 0.2906, 0, {0, 0, 1}},
        // Sand-lime brick 175 mm with a denser sand-lime facing 115 mm (λ 1,1, μ 15/25):
        // with the first values 0,004 kg/m² form between the leaves; that plane gives the
        // facing its 25, and then 0,085 kg/m² form there.
        {"Kalksandstein zweischalig",
         GlaserWand({{15, 0.70, 10, 10}, {175, 0.99, 15, 25}, {115, 1.1, 15, 25}}),
         0.0853,
         0.4295,
         1,
         {0, 0, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TEinfachBauteil w = f.wand;
        GlaserRechnen(w);
        EXPECT_NEAR(w.Diffusion.Tauwassermenge, f.wT, 5e-5);
        EXPECT_NEAR(w.Diffusion.Verdunstungsmenge, f.wV, 5e-5);
        EXPECT_EQ(w.FeuchteErfuellt, f.erfuellt);
        EXPECT_EQ(w.Taupunkt.Fall, 3); // one plane
        EXPECT_EQ(w.Taupunkt.Anfang[0], 2);
        for (int i = 0; i < 3; ++i) {
            const TSchicht& s = *w.SchichtNr(i);
            EXPECT_EQ(s.muZweiterWert, f.zweiter[size_t(i)]) << i;
            EXPECT_EQ(s.mu, s.muZweiterWert ? s.Zusatzwert1 : s.Mu) << i;
        }
    }
}

// Lightweight concrete 289 mm (μ 5/10), pumice 274 mm (μ 5/15) and clinker
// 96 mm (μ 50/100): the plane agrees with the boundary both before the
// clinker (W_T 0,2772 < W_V 0,2785, met) and before the pumice, where the
// condensate forms in a zone from there and W_T 0,2548 > W_V 0,2253 fails
// the proof. The search from the first values stops at the first; the proof
// takes the unfavourable one.
TEST(FeuchteMuWahl, OfTwoBoundariesThatAgreeWithTheirPlaneTheUnfavourableCounts) {
    TEinfachBauteil w = GlaserWand({{289, 0.35, 5, 10}, {274, 0.45, 5, 15}, {96, 0.96, 50, 100}});
    GlaserRechnen(w);
    ErwarteErgebnis(w, 0.2548, 0.2253, 0, 1, {0, 1, 1});
}

// Plaster, 120 mm EPS (μ 20/100) and 100 mm concrete (μ 70/150), the EPS
// entered whole or split into equal or unequal parts: the parts are one
// material and take one value, the first on the warm side of the plane at
// the concrete, so the proof never depends on the split.
TEinfachBauteil EpsWand(std::initializer_list<double> eps) {
    std::vector<GlaserLage> lagen{{15, 0.70, 10, 10}};
    for (double d : eps) lagen.push_back({d, 0.04, 20, 100, 0, 10, {0, 5, 1, 0, 1}});
    lagen.push_back({100, 2.0, 70, 150, 0, 2400, {0, 2, 0, 0, 1}});
    return GlaserWand(lagen);
}

// Cement screed 50 mm (μ 15/35) on XPS (λ 0,031, μ 80/250).
TEinfachBauteil Estrichboden(const std::vector<double>& xps) {
    std::vector<GlaserLage> lagen{{50, 1.4, 15, 35}};
    for (double d : xps) lagen.push_back({d, 0.031, 80, 250});
    return GlaserWand(lagen);
}

TEST(FeuchteMuWahl, SplittingALayerChangesNeitherTheVerdictNorTheAmounts) {
    const struct {
        const char* name;
        TEinfachBauteil wand, ganz; // split, and entered whole
    } faelle[] = {
        {"EPS 2 x 60", EpsWand({60, 60}), EpsWand({120})},
        {"EPS 3 x 40", EpsWand({40, 40, 40}), EpsWand({120})},
        {"EPS 80 + 40", EpsWand({80, 40}), EpsWand({120})},
        // No condensate: the insulation divides the values at its outer face, however thin
        // its parts (5 mm of XPS alone is no insulation layer, R 0,16).
        {"XPS 20 x 5", Estrichboden(std::vector<double>(20, 5.0)), Estrichboden({100})},
        // Two leaves of one sand-lime brick are one 290 mm layer: no plane between them
        // may give the outer one its second value.
        {"Kalksandstein 175 + 115",
         GlaserWand({{15, 0.70, 10, 10}, {175, 0.99, 15, 25}, {115, 0.99, 15, 25}}),
         GlaserWand({{15, 0.70, 10, 10}, {290, 0.99, 15, 25}})},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEinfachBauteil w = f.wand, g = f.ganz;
        GlaserRechnen(w);
        GlaserRechnen(g);
        EXPECT_NEAR(w.Diffusion.Tauwassermenge, g.Diffusion.Tauwassermenge, 1e-9);
        EXPECT_NEAR(w.Diffusion.Verdunstungsmenge, g.Diffusion.Verdunstungsmenge, 1e-9);
        EXPECT_EQ(w.FeuchteErfuellt, g.FeuchteErfuellt);
        EXPECT_EQ(w.Diffusion.Nachweisfehler, g.Diffusion.Nachweisfehler);
        EXPECT_EQ(w.Taupunkt.Fall, g.Taupunkt.Fall);
        EXPECT_NEAR(w.sd_Summe, g.sd_Summe, 1e-9);
        // The parts take the value of the whole layer.
        const int n = g.AnzahlSchichten(), teile = w.AnzahlSchichten() - n + 1;
        for (int i = 0; i < w.AnzahlSchichten(); ++i) {
            const int j = i == 0 ? 0 : i < teile + 1 ? 1 : i - teile + 1;
            EXPECT_EQ(w.SchichtNr(i)->muZweiterWert, g.SchichtNr(j)->muZweiterWert) << i;
        }
    }
    // The whole EPS wall fails: the EPS takes its 20 on the warm side of the plane at the
    // concrete, which takes its 150; W_T 0,330 > W_V 0,278.
    TEinfachBauteil eps = EpsWand({120});
    GlaserRechnen(eps);
    ErwarteErgebnis(eps, 0.3302, 0.2783, 0, 2, {0, 0, 1});
    // The whole floor: no condensate, the XPS keeps its first value.
    TEinfachBauteil boden = Estrichboden({100});
    GlaserRechnen(boden);
    ErwarteErgebnis(boden, 0, 0, 1, -1, {0, 0});
}

// Plaster, mineral wool, aerated concrete and clinker: the plane lies at the
// insulation's outer face, so the insulation keeps its first value and the
// layers outside it take their second.
TEST(FeuchteMuWahl, APlaneAtTheInsulationsOuterFaceDividesTheValuesThere) {
    TEinfachBauteil w = GlaserWand(
        {{15, 0.70, 10, 20}, {100, 0.04, 1, 2}, {240, 0.11, 5, 10}, {115, 0.96, 50, 100}});
    GlaserRechnen(w);
    EXPECT_EQ(w.Taupunkt.Anfang[0], 2);
    const std::array<uint16_t, 4> zweiter{0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.SchichtNr(i)->muZweiterWert, zweiter[size_t(i)]) << i;
    EXPECT_NEAR(w.sd_Summe, 0.015 * 10 + 0.1 * 1 + 0.24 * 10 + 0.115 * 100, 1e-9);
}

} // namespace
