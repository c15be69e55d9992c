#include "hilfsmittel/layout/FirmenLogo.h"
#include "hilfsmittel/tests/LayoutFixture.h"

#include <string>

namespace {

using testsupport::WriteText;

class LogoGeometry : public LayoutFixture {
protected:
    // A logo of w x h pixels under the given korpus.ini "Logo" section.
    TFirmenLogo Logo(int32_t w, int32_t h, const std::string& logoSection = "") {
        if (!logoSection.empty()) WriteText(Config("korpus.ini"), "[Logo]\r\n" + logoSection);
        TFirmenLogo logo(dirs.Root() / "fehlt.bmp");
        logo.BildBreite = w;
        logo.BildHoehe = h;
        return logo;
    }
};

// A 200 x 100 logo in a band from 10 to 310 (300 wide, 240 inside its margins
// of 30), worked out by hand: one factor for both sides, the smallest of the
// band's width, 64 for the width (modes 1, 3) and 64 for the height (2, 3);
// band height 2 * 5 + drawn height.
TEST_F(LogoGeometry, DrawnSizeAndBandHeightPerMode) {
    struct Case {
        const char* mode;
        TSize drawn;
        int32_t band;
    } cases[] = {
        {"Mode=0\r\n", {200, 100}, 110},  {"Mode=1\r\n", {64, 32}, 42},
        {"Mode=2\r\n", {128, 64}, 74},    {"Mode=3\r\n", {64, 32}, 42},
        {"Mode=7\r\n", {200, 100}, 110}, // outside 0 to 3: as 0
        {"Mode=-1\r\n", {200, 100}, 110}, {"Mode=drei\r\n", {200, 100}, 110},
    };
    for (const auto& c : cases) {
        auto logo = Logo(200, 100, c.mode);
        logo.Plazieren(10, 0, 310, 120, 0);
        EXPECT_EQ(logo.GezeichneteGroesse(), c.drawn) << c.mode;
        EXPECT_EQ(logo.BandHoehe(), c.band) << c.mode;
    }
}

// A logo keeps its proportions whichever cap bites: the band's width, the
// page's greatest band height or the 64 pixels of korpus.ini. The 1200 x 800
// office logo in a 680 wide band of at most 201 is 286 x 191, not the band's
// width cut first and the height capped after (162 x 191).
TEST_F(LogoGeometry, EveryCapKeepsTheProportions) {
    struct Case {
        TSize bild;
        const char* mode;
        int32_t platz, hoechste;
        TSize drawn;
    } cases[] = {
        {{1200, 800}, "Mode=0\r\n", 680, 201, {286, 191}}, // the band height bites
        {{1200, 800}, "Mode=0\r\n", 300, 0, {240, 160}},   // the band width bites
        {{1200, 800}, "Mode=0\r\n", 0, 201, {286, 191}},   // not yet placed
        {{800, 1200}, "Mode=2\r\n", 500, 0, {42, 64}},
        {{100, 50}, "Mode=1\r\n", 500, 0, {64, 32}},
        {{300, 20}, "Mode=3\r\n", 500, 0, {64, 4}},
        {{40, 30}, "Mode=0\r\n", 680, 201, {40, 30}}, // small logos keep their size
    };
    for (const auto& c : cases) {
        auto logo = Logo(c.bild.cx, c.bild.cy, c.mode);
        logo.HoechsteBandHoehe = c.hoechste;
        if (c.platz > 0) logo.Plazieren(100, 0, 100 + c.platz, 300, 0);
        const TSize d = logo.GezeichneteGroesse();
        EXPECT_EQ(d, c.drawn) << c.bild.cx << "x" << c.bild.cy << " " << c.platz;
        // Width over height as the picture's, to the pixel the rounding costs.
        EXPECT_NEAR(double(d.cx) * c.bild.cy / c.bild.cx, d.cy, 1.0) << c.bild.cx;
    }
}

TEST_F(LogoGeometry, WithoutKorpusIniTheNaturalSizeIsKept) {
    auto logo = Logo(40, 30);
    logo.Plazieren(0, 0, 500, 40, 0);
    EXPECT_EQ(logo.Modus, 0);
    EXPECT_TRUE(logo.bDDB);
    EXPECT_EQ(logo.GezeichneteGroesse(), TSize(40, 30));
    EXPECT_EQ(logo.BandHoehe(), 40);
}

TEST_F(LogoGeometry, PlacementPerAlignment) {
    struct Case {
        int32_t ausrichtung;
        int32_t l, r;
        TPoint pos;
    } cases[] = {
        {0, 10, 111, {40, 25}}, // l + RandX 30, t + RandY 5
        {1, 10, 111, {40, 25}}, // 10 + 101/2 - 40/2 = 10 + 50 - 20
        {1, 10, 112, {41, 25}}, // 10 + 51 - 20
        {2, 10, 111, {41, 25}}, // 111 - 40 - 30
        {2, 0, 300, {230, 25}}, // 300 - 40 - 30
    };
    for (const auto& c : cases) {
        auto logo = Logo(40, 20);
        logo.Plazieren(c.l, 20, c.r, 60, c.ausrichtung);
        EXPECT_EQ(TPoint(logo.PosX, logo.PosY), c.pos) << c.ausrichtung << " " << c.r;
        EXPECT_EQ(logo.Ausrichtung, c.ausrichtung);
        EXPECT_EQ(logo.Platz, c.r - c.l);
    }
}

TEST_F(LogoGeometry, UnknownAlignmentKeepsThePosition) {
    auto logo = Logo(40, 20);
    logo.Plazieren(0, 0, 200, 40, 2);
    logo.Plazieren(50, 50, 400, 90, 3);
    EXPECT_EQ(TPoint(logo.PosX, logo.PosY), TPoint(130, 5));
    EXPECT_EQ(logo.Platz, 350);
}

// A logo wider than the band is set smaller into it, inside the margins of 30.
TEST_F(LogoGeometry, LogoWiderThanTheBandStaysInsideIt) {
    for (const int32_t ausrichtung : {0, 1, 2}) {
        auto logo = Logo(200, 100, "Mode=0\r\n");
        logo.Plazieren(10, 0, 160, 110, ausrichtung);
        EXPECT_EQ(logo.GezeichneteGroesse(), TSize(90, 45)); // 150 - 2 * 30 wide
        EXPECT_GE(logo.PosX, 10) << ausrichtung;
        EXPECT_LE(logo.PosX + 90, 160) << ausrichtung;
    }
}

TEST_F(LogoGeometry, DdbSwitchReadsOnlyOneAsOn) {
    for (const auto& [text, on] : {std::pair{"DDB=1\r\n", true},
                                   {"DDB=0\r\n", false},
                                   {"DDB=2\r\n", false},
                                   {"DDB=\r\n", false}}) {
        EXPECT_EQ(Logo(1, 1, text).bDDB, on) << text;
    }
}

} // namespace
