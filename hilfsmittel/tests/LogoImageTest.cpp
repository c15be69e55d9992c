/*
 * Checks how TFirmenLogo loads a bitmap file and draws it. Bmp builds a small 24-bit picture in
 * memory, LogoFile saves it as logo.bmp, and Korpus sets the [Logo] section of korpus.ini. Each
 * drawing goes into a recording device context whose single BitBlt is inspected. Damaged files and
 * the switch in TLogoGroessen decide whether a logo exists at all.
 */
#include "hilfsmittel/layout/FirmenLogo.h"
#include "hilfsmittel/layout/LogoGroessen.h"
#include "hilfsmittel/tests/LayoutFixture.h"
#include "platform/base/ByteStream.h"
#include "platform/gdi/RecordingDC.h"

#include <cstdint>
#include <string>

namespace {

using testsupport::WriteText;

// A 24-bit bottom-up Windows BMP: red left of splitX, blue from splitX on.
std::string Bmp(int32_t w, int32_t h, int32_t splitX) {
    // Rows are padded to a multiple of 4 bytes: w = 5 gives 15 bytes of pixels and a row of 18 / 4
    // * 4 = 16.
    const uint32_t row = uint32_t((w * 3 + 3) / 4 * 4);
    ByteWriter s;
    s.WriteU8('B');
    s.WriteU8('M');
    // File size is the 54 header bytes plus the padded rows: 654 for a 20 x 10 picture.
    s.WriteU32(54 + row * uint32_t(h));
    s.WriteU32(0);
    s.WriteU32(54); // offset of the pixels
    s.WriteU32(40); // BITMAPINFOHEADER
    s.WriteI32(w);
    s.WriteI32(h);
    s.WriteU16(1);  // planes
    s.WriteU16(24); // bits per pixel
    s.WriteU32(0);  // BI_RGB
    s.WriteU32(row * uint32_t(h));
    s.WriteU32(2835);
    s.WriteU32(2835);
    s.WriteU32(0);
    s.WriteU32(0);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // Pixels are stored blue, green, red, so setting the third byte to 0xFF makes red.
            const uint8_t bgr[3] = {uint8_t(x < splitX ? 0 : 0xFF), 0,
                                    uint8_t(x < splitX ? 0xFF : 0)};
            s.WriteBytes(bgr);
        }
        for (uint32_t pad = uint32_t(w) * 3; pad < row; ++pad) s.WriteU8(0);
    }
    return std::string(s.Bytes().begin(), s.Bytes().end());
}

class LogoImage : public LayoutFixture {
protected:
    std::filesystem::path LogoFile(const std::string& bytes) {
        const auto file = dirs.Root() / "logo.bmp";
        WriteText(file, bytes);
        return file;
    }
    void Korpus(const std::string& logoSection) {
        WriteText(Config("korpus.ini"), "[Logo]\r\n" + logoSection);
    }
    // When no BitBlt was recorded, the failure is noted and an empty call is returned, so the
    // caller's checks fail instead of reading past an empty vector.
    static TDrawCall OnlyBlit(const TRecordingDC& dc) {
        const auto blits = dc.CallsOf(TDrawKind::BitBlt);
        EXPECT_EQ(blits.size(), 1u) << dc.Dump();
        return blits.empty() ? TDrawCall{} : blits[0];
    }
};

TEST_F(LogoImage, ReadsTheSizeFromTheBitmap) {
    TFirmenLogo logo(LogoFile(Bmp(200, 100, 150)));
    ASSERT_TRUE(logo.HatBild());
    EXPECT_EQ(logo.BildBreite, 200);
    EXPECT_EQ(logo.BildHoehe, 100);
    EXPECT_FALSE(logo.pBitmap.IsNull()); // "DDB" defaults to 1
}

// 200 x 100, red up to x 149. In a band 400 wide it keeps its size and the copy
// is drawn as it is. In a band 150 wide ("Mode" 0) it is set smaller to 90 x 45
// within the band's margins, on the screen too: the whole picture squeezed
// (pixel 89 from source x 89 * 200 / 90 = 197, blue), never its corner cut out.
TEST_F(LogoImage, ThePictureIsDrawnWholeAtEverySize) {
    Korpus("Mode=0\r\n");
    TFirmenLogo logo(LogoFile(Bmp(200, 100, 150)));
    // Placed at 10, 20, the logo sits at 40, 25 inside the margins, and 390 wide leaves room for
    // its natural 200 x 100.
    logo.Plazieren(10, 20, 400, 130, 0);
    TRecordingDC dc;
    logo.Zeichnen(dc, false);
    auto blit = OnlyBlit(dc);
    EXPECT_EQ(blit.deviceBox, TRect(41, 26, 241, 126)); // (PosX + 1, PosY + 1), 200 x 100
    EXPECT_EQ(blit.source.Size(), TSize(200, 100));
    EXPECT_EQ(blit.sourceOrigin, TPoint(0, 0));
    EXPECT_EQ(blit.flags, SRCCOPY);

    logo.Plazieren(10, 20, 160, 130, 0);
    // Both the plain and the DIB path must hand the squeezed copy to the one BitBlt.
    for (const bool alsDib : {false, true}) {
        dc.Clear();
        logo.Zeichnen(dc, alsDib);
        blit = OnlyBlit(dc);
        EXPECT_EQ(blit.deviceBox, TRect(41, 26, 131, 71)) << alsDib;
        EXPECT_EQ(blit.source.Size(), TSize(90, 45)) << alsDib;
        EXPECT_EQ(blit.source.GetPixel(0, 20), TColor(255, 0, 0)) << alsDib;
        EXPECT_EQ(blit.source.GetPixel(89, 20), TColor(0, 0, 255)) << alsDib;
    }
}

TEST_F(LogoImage, WithoutDeviceCopyTheImageIsAlwaysStretched) {
    Korpus("Mode=3\r\nDDB=0\r\n");
    TFirmenLogo logo(LogoFile(Bmp(200, 100, 150)));
    // With DDB=0 no device bitmap is made, so the drawing has to scale the picture itself.
    EXPECT_TRUE(logo.pBitmap.IsNull());
    logo.Plazieren(0, 0, 400, 74, 2); // 400 - 64 - 30 = 306
    TRecordingDC dc;
    logo.Zeichnen(dc, false);
    const auto blit = OnlyBlit(dc);
    EXPECT_EQ(blit.deviceBox, TRect(307, 6, 371, 38)); // 64 wide, so 32 high
    EXPECT_EQ(blit.source.Size(), TSize(64, 32));
}

TEST_F(LogoImage, DamagedOrMissingFileGivesNoLogo) {
    const std::string good = Bmp(20, 10, 5);
    // The 654 bytes of a good 20 x 10 file are cut to 30, inside the 54-byte header, and to 80,
    // short of the pixels.
    const std::pair<const char*, std::string> cases[] = {
        {"truncated header", good.substr(0, 30)},
        {"pixels cut off", good.substr(0, 80)},
        {"not a picture", "Dies ist kein Bild."},
        {"empty", ""},
        {"absurd size",
         [&] {
             std::string s = good;
             // Overwrites the eight bytes at offset 18, where Bmp writes width and height.
             s.replace(18, 8, std::string("\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F", 8));
             return s;
         }()},
    };
    for (const auto& [what, bytes] : cases) {
        TFirmenLogo logo(LogoFile(bytes));
        EXPECT_FALSE(logo.HatBild()) << what;
        // Placing and drawing a logo without a picture still runs, and records no call at all.
        logo.Plazieren(0, 0, 300, 40, 0);
        TRecordingDC dc;
        logo.Zeichnen(dc, false);
        EXPECT_TRUE(dc.Calls().empty()) << what;
    }
    TFirmenLogo missing(dirs.Root() / "fehlt.bmp");
    EXPECT_FALSE(missing.HatBild());
    EXPECT_EQ(missing.BildBreite, 0);
}

TEST_F(LogoImage, WindowGetsALogoOnlyWhenSwitchedOnAndReadable) {
    TLogoGroessen s;
    s.LogoFilename = LogoFile(Bmp(20, 10, 5)).string();
    // Erzeugen yields a logo only when LogoInclude is set and the named file reads as a picture; a
    // file that begins with "BM" but is broken yields none.
    EXPECT_EQ(TFirmenLogo::Erzeugen(s), nullptr); // LogoInclude 0
    s.LogoInclude = 1;
    EXPECT_NE(TFirmenLogo::Erzeugen(s), nullptr);
    s.LogoFilename.clear();
    EXPECT_EQ(TFirmenLogo::Erzeugen(s), nullptr);
    s.LogoFilename = LogoFile("BM kaputt").string();
    EXPECT_EQ(TFirmenLogo::Erzeugen(s), nullptr);
}

} // namespace
