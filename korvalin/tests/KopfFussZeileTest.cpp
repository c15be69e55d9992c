// The three parts of a header or footer line in their band, on the recording DC
// with fake metrics: a character is half the font's height wide, a line a
// quarter taller than the font.
#include "korvalin/datenblatt/KopfFussZeile.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/LogRecords.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

const TRect kBand(100, 50, 500, 80); // 400 wide, 30 high

struct Gezeichnet {
    std::vector<TDrawCall> teile;
    int32_t hoehe;
};

Gezeichnet Setzen(const std::array<std::string, 3>& texte, int32_t abstand = 10) {
    TRecordingDC dc;
    LOGFONT lf = TFont("Arial", -16).GetLogFont();
    dc.SelectObject(TFont(lf));
    const auto satz = KopfFussZeile::Setzen(dc, kBand, texte, abstand, 8);
    EXPECT_EQ(dc.GetFont().Height(), -16); // the font selected stays
    KopfFussZeile::Zeichnen(dc, satz);
    return {dc.CallsOf(TDrawKind::TextRun), satz.hoehe};
}

std::string Text(size_t n, char c) {
    return std::string(n, c);
}

// Whatever the texts, every part is drawn inside the band, apart from every
// other part, and no smaller than the smallest size.
TEST(KopfFussZeile, NoPartOverAnotherAndAllInsideTheBand) {
    const std::array<std::string, 3> faelle[] = {
        {"Links", "Mitte", "Rechts"},
        {"Planungsbüro Muster - Wärmeschutz", "beispiel_holzhaus",
         "Seite 2, Stand So., 13. Dezember 2026"},
        {Text(30, 'a'), Text(10, 'b'), Text(25, 'c')},
        {Text(60, 'a'), Text(50, 'b'), Text(70, 'c')},
        {Text(200, 'a'), "", Text(3, 'c')},
        {"", Text(150, 'b'), ""},
        {Text(80, 'a'), Text(80, 'b'), ""},
        {"", "", ""},
    };
    for (const auto& t : faelle) {
        SCOPED_TRACE(t[0] + " | " + t[1] + " | " + t[2]);
        for (const int32_t abstand : {0, 10}) {
            const Gezeichnet g = Setzen(t, abstand);
            EXPECT_LE(-g.hoehe, 16);
            EXPECT_GE(-g.hoehe, 8);
            for (size_t i = 0; i < g.teile.size(); ++i) {
                const TRect& a = g.teile[i].deviceBox;
                EXPECT_TRUE(a.left >= kBand.left && a.right <= kBand.right && a.top >= kBand.top &&
                            a.bottom <= kBand.bottom)
                    << g.teile[i].text << " " << a.left << "," << a.top << "-" << a.right << ","
                    << a.bottom;
                for (size_t j = i + 1; j < g.teile.size(); ++j) {
                    const TRect& b = g.teile[j].deviceBox;
                    const bool getrennt = a.right + 8 <= b.left || b.right + 8 <= a.left ||
                                          a.bottom <= b.top || b.bottom <= a.top;
                    EXPECT_TRUE(getrennt) << g.teile[i].text << " / " << g.teile[j].text;
                }
            }
        }
    }
}

// Short texts keep their size on one line; longer ones are set smaller, then
// the centre text takes a second line, and only at the smallest size is a text
// shortened.
TEST(KopfFussZeile, SmallerThenTwoLinesThenShortened) {
    struct Fall {
        std::array<std::string, 3> texte;
        int32_t hoehe;
        int zeilen;
        std::string rechts;
    } faelle[] = {
        // 5 + 5 + 6 characters of 8 and two gaps of 10: 148 of 400
        {{"Links", "Mitte", "Rechts"}, -16, 1, "Rechts"},
        // 50 characters: 8 wide each is 400 + 20, 7.5 wide (height 15) is 375 + 20
        {{Text(20, 'a'), Text(10, 'b'), Text(20, 'c')}, -15, 1, Text(20, 'c')},
        // 120 characters fit no line even at 4 wide; above, 55 + 55 of them are
        // 440 + 10 at the smallest size: each shortened to its share of 390, the
        // left to 45 and "..." (192), the right to the 198 left over (46 and "...")
        {{Text(55, 'a'), Text(10, 'b'), Text(55, 'c')}, -8, 2, Text(46, 'c') + "..."},
        // 40 + 40 characters above at 4 wide (height 8) is 330, the centre below
        {{Text(40, 'a'), Text(90, 'b'), Text(40, 'c')}, -8, 2, Text(40, 'c')},
        // 30 + 30 characters above: at height 12 two lines of 15 would fill the band to
        // its edges, one size smaller they keep clear of them
        {{Text(30, 'a'), Text(40, 'b'), Text(30, 'c')}, -11, 2, Text(30, 'c')},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.texte[0] + " | " + f.texte[1] + " | " + f.texte[2]);
        const Gezeichnet g = Setzen(f.texte);
        EXPECT_EQ(g.hoehe, f.hoehe);
        ASSERT_EQ(g.teile.size(), 3u);
        const bool zweizeilig = g.teile[0].deviceBox.top != g.teile[1].deviceBox.top ||
                                g.teile[1].deviceBox.top != g.teile[2].deviceBox.top;
        EXPECT_EQ(zweizeilig ? 2 : 1, f.zeilen);
        // Two lines keep clear of the frame along the band's edges: no descender on it.
        if (zweizeilig) {
            for (const TDrawCall& c : g.teile)
                EXPECT_TRUE(c.deviceBox.top >= kBand.top + 2 &&
                            c.deviceBox.bottom <= kBand.bottom - 2)
                    << c.text << " " << c.deviceBox.top << "-" << c.deviceBox.bottom;
        }
        bool gefunden = false;
        for (const TDrawCall& c : g.teile) gefunden = gefunden || c.text == f.rechts;
        EXPECT_TRUE(gefunden) << f.rechts;
    }
}

} // namespace
