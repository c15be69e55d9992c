// The layout settings sheet: what OK writes for each page and each target
// file (golden diffs), that Cancel and unopened tabs write nothing, the
// margins through an untouched OK, the refused logo and the failed write.
#include "LayoutEinstellungenFixture.h"

#include "hilfsmittel/Formatter.h"
#include "hilfsmittel/layout/BtSeitenGroessen.h"
#include "korvalin/layout/SeitenFaktoren.h"
#include "korvalin/layout/TDoubleSpinEdit.h"
#include "korvalin/layout/TSpinEdit.h"
#include "platform/base/ByteStream.h"
#include "platform/base/FileIO.h"
#include "platform/gdi/LogRecords.h"
#include "platform/services/MessageBox.h"
#include "testsupport/ControlInput.h"
#include "testsupport/PageDump.h"

#include <sstream>
#include <utility>
#include <vector>

namespace layouttest {
namespace {

// Splits on newlines and drops a trailing carriage return, so CRLF and LF files compare alike;
// empty text gives no lines, and a final newline adds no empty line.
std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        z.push_back(line);
    }
    return z;
}

// The lines of each file that differ between two states: same keys in the
// same order give line-by-line changes, anything else the whole files.
std::string unterschied(const Dateien& vorher, const Dateien& nachher) {
    std::string out;
    // Fixed file order keeps the output stable; a file absent in one state counts as having no
    // lines, so a new file shows as all "+" lines.
    for (const char* name : {"global.ini", "datei.ini", "Haus.ini"}) {
        const auto a = vorher.count(name) ? zeilen(vorher.at(name)) : std::vector<std::string>{};
        const auto b = nachher.count(name) ? zeilen(nachher.at(name)) : std::vector<std::string>{};
        if (a == b) continue;
        // Same line count is taken as same layout: only the differing lines are listed, each as a
        // "-" and "+" pair.
        if (a.size() == b.size()) {
            for (size_t i = 0; i < a.size(); ++i)
                if (a[i] != b[i])
                    out += std::string(name) + ": -" + a[i] + "\n" + name + ": +" + b[i] + "\n";
            continue;
        }
        for (const auto& l : a) out += std::string(name) + ": -" + l + "\n";
        for (const auto& l : b) out += std::string(name) + ": +" + l + "\n";
    }
    return out;
}

// Lists only the section headers (lines starting with '[') of each written file, so the output
// shows which sections went where and not their values.
std::string geschrieben(const Dateien& d) {
    std::string out;
    for (const auto& [name, text] : d) {
        out += "  " + name + ":";
        for (const auto& l : zeilen(text))
            if (!l.empty() && l.front() == '[') out += " " + l;
        out += "\n";
    }
    return out.empty() ? "  nothing\n" : out;
}

// Any target that is neither Projekt nor Datei prints as "Programm".
const char* zielName(LayoutZiel z) {
    return z == LayoutZiel::Projekt ? "Projekt" : z == LayoutZiel::Datei ? "Datei" : "Programm";
}

// A logo file of the test's own folder, named "<tmp>" in the golden file.
std::string gLogoDatei;

// A white bitmap of 2 x 2 pixels, 24 bits each.
std::string kleinesBild() {
    // The size 54 + 16 is the 14-byte file header plus the 40-byte info header, followed by two
    // rows of 8 bytes: two pixels of 3 bytes each, padded by 2.
    ByteWriter s;
    s.WriteU8('B');
    s.WriteU8('M');
    s.WriteU32(54 + 16);
    s.WriteU32(0);
    s.WriteU32(54);
    s.WriteU32(40);
    s.WriteI32(2);
    s.WriteI32(2);
    s.WriteU16(1);
    s.WriteU16(24);
    // Compression, image size, both resolutions and both colour counts, all 0.
    for (int i = 0; i < 6; ++i) s.WriteU32(0);
    for (int zeile = 0; zeile < 2; ++zeile) {
        // 0xFF in all three colour bytes gives the white pixels.
        for (int i = 0; i < 6; ++i) s.WriteU8(0xFF);
        s.WriteU16(0); // rows end on four bytes
    }
    return std::string(s.Bytes().begin(), s.Bytes().end());
}

void ersetzen(std::string& text, const std::string& was, const std::string& durch) {
    // Searching resumes after the inserted text, so a replacement that itself contains the
    // searched text is not replaced again.
    for (size_t pos = 0; (pos = text.find(was, pos)) != std::string::npos; pos += durch.size())
        text.replace(pos, was.size(), durch);
}

// One golden case: the name heading its section of the dump, the tab opened before the change, and
// the script that makes the change.
struct Fall {
    const char* name;
    int tab;
    Skript aendern;
};

class LayoutGolden : public LayoutBlattTest {
protected:
    // Runs the sheet from empty folders with the tab opened; the change is
    // made when given.
    Dateien lauf(LayoutZiel ziel, bool alsStandard, int tab, const Skript& aendern) {
        // Every run starts with no settings file, so what OK writes depends only on the tab and
        // the change.
        for (const char* name : {"global.ini", "datei.ini", "Haus.ini"})
            std::filesystem::remove(pfad(name));
        const auto e = oeffnen(ziel, [&](Blatt& b) {
            // "Als Standard" is applied before the tab is chosen; with no script, OK is pressed on
            // an untouched sheet.
            if (alsStandard) b.AlsStandardUebernehmen();
            b.SelectTab(tab);
            if (aendern) aendern(b);
            b.CmOk();
        });
        EXPECT_TRUE(e.ok);
        return dateien();
    }
};

// Each case changes one control on one page, so its diff against the untouched run of that tab
// shows just that control's keys.
const Fall kFaelle[] = {
    {"Seite: Oben one arrow up", Seite,
     [](Blatt& b) {
         auto* s = LayoutBlattTest::item<TDoubleSpinEdit>(b, Seite, 4101);
         testsupport::ClickSpinArrow(*s, testsupport::TSpinArrow::Up);
     }},
    {"Seite: Schichtaufbaugrafik off", Seite,
     [](Blatt& b) { LayoutBlattTest::klicken(b, Seite, 121); }},
    {"Seite: Feuchte-Daten off", Seite, [](Blatt& b) { LayoutBlattTest::klicken(b, Seite, 101); }},
    {"Seite: Kopfzeile on", Seite, [](Blatt& b) { LayoutBlattTest::klicken(b, Seite, 4112); }},
    {"Rahmen: Rahmen 4", Rahmen, [](Blatt& b) { LayoutBlattTest::kombi(b, Rahmen, 103, 3); }},
    {"Rahmen: Farbe Blau", Rahmen, [](Blatt& b) { LayoutBlattTest::kombi(b, Rahmen, 105, 2); }},
    {"Rahmen: Stiftdicke one arrow up", Rahmen,
     [](Blatt& b) {
         auto* s = LayoutBlattTest::item<TSpinEdit>(b, Rahmen, 4102);
         testsupport::ClickSpinArrow(*s, testsupport::TSpinArrow::Up);
     }},
    {"Kopf-/Fusszeile: left header text", Kopfzeile,
     [](Blatt& b) { LayoutBlattTest::tippen(b, Kopfzeile, 4105, "Stand &[Datum]"); }},
    {"Kopf-/Fusszeile: date format 2", Kopfzeile,
     [](Blatt& b) { LayoutBlattTest::kombi(b, Kopfzeile, 125, 2); }},
    {"Logo: on with a file", Logo,
     [](Blatt& b) {
         LayoutBlattTest::klicken(b, Logo, 109);
         LayoutBlattTest::tippen(b, Logo, 107, gLogoDatei.c_str());
     }},
    {"Logo: centred", Logo,
     [](Blatt& b) {
         LayoutBlattTest::klicken(b, Logo, 109);
         LayoutBlattTest::klicken(b, Logo, 103);
     }},
    {"Text: font of Nachweise: Titel", Text,
     [](Blatt& b) { LayoutBlattTest::item<TButton>(b, Text, 103)->Click(); }},
    {"Unterlegung: fourth area Gelb", Unterlegung,
     [](Blatt& b) {
         LayoutBlattTest::liste(b, Unterlegung, 104, 3);
         LayoutBlattTest::kombi(b, Unterlegung, 103, 3);
     }},
    {"Grafik: Temperatur Winter dashed 2", Grafik,
     [](Blatt& b) {
         LayoutBlattTest::liste(b, Grafik, 104, 2);
         LayoutBlattTest::kombi(b, Grafik, 105, 4);
     }},
    {"Grafik: Dampfdruck Violett", Grafik,
     [](Blatt& b) { LayoutBlattTest::kombi(b, Grafik, 103, 8); }},
    {"Zahlenformat: thousands apostrophe", Zahlenformat,
     [](Blatt& b) { LayoutBlattTest::tippen(b, Zahlenformat, 4119, "'"); }},
    {"Zahlenformat: exponent one arrow up", Zahlenformat,
     [](Blatt& b) {
         auto* s = LayoutBlattTest::item<TSpinEdit>(b, Zahlenformat, 4102);
         testsupport::ClickSpinArrow(*s, testsupport::TSpinArrow::Up);
     }},
    {"Adresse: first line", Adresse,
     [](Blatt& b) { LayoutBlattTest::tippen(b, Adresse, 101, "Muster GmbH"); }},
};

TEST_F(LayoutGolden, EachPageChangedOnceAndEachTargetFile) {
    gLogoDatei = (dirs.Root() / "logo.bmp").string();
    testsupport::WriteText(gLogoDatei, kleinesBild());
    std::string dump;
    // What an untouched OK writes for each tab, from no settings files.
    dump += "# untouched OK, Projekt, from no files\n";
    // Walks the tab values from Seite to Adresse as consecutive integers.
    for (int tab = Seite; tab <= Adresse; ++tab) {
        const Dateien d = lauf(LayoutZiel::Projekt, false, tab, nullptr);
        dump += "## tab " + std::to_string(tab) + "\n";
        for (const auto& [name, text] : d) dump += name + ":\n" + text;
    }
    // One change against the untouched OK of the same tab.
    dump += "\n# one change, Projekt\n";
    for (const Fall& f : kFaelle) {
        // The Text case's button opens a font chooser; the answer is given before both runs, and
        // only the second run presses the button.
        if (f.tab == Text) {
            LOGFONT gewaehlt{};
            gewaehlt.lfHeight = -18;
            gewaehlt.lfWeight = FW_BOLD;
            SetFaceName(gewaehlt, "Times New Roman");
            services.Choose().AnswerFont(gewaehlt);
        }
        // Baseline and changed run share the tab and the empty start, so unterschied shows only
        // what the change adds.
        const Dateien basis = lauf(LayoutZiel::Projekt, false, f.tab, nullptr);
        const Dateien neu = lauf(LayoutZiel::Projekt, false, f.tab, f.aendern);
        dump += "## " + std::string(f.name) + "\n" + unterschied(basis, neu);
    }
    // Which files each target writes, with and without "Als Standard".
    dump += "\n# files written: the address page changed\n";
    // Three targets times with and without "Als Standard" give six runs; for each, only the
    // section headers are recorded.
    for (LayoutZiel ziel : {LayoutZiel::Projekt, LayoutZiel::Datei, LayoutZiel::Programm})
        for (bool standard : {false, true}) {
            const Dateien d = lauf(ziel, standard, Adresse, [](Blatt& b) {
                LayoutBlattTest::tippen(b, Adresse, 101, "Muster GmbH");
            });
            dump += "## " + std::string(zielName(ziel)) + (standard ? " + Als Standard" : "") +
                    "\n" + geschrieben(d);
        }
    ersetzen(dump, dirs.Root().Path().string(), "<tmp>");
    EXPECT_TRUE(testsupport::MatchesGolden(
        dump, testsupport::GoldenPath("korvalin/tests/golden/layout/einstellungen_diffs.txt")));
}

TEST_F(LayoutBlattTest, CancelWritesNothingAfterEveryPageWasChanged) {
    // Als Standard, changes on four pages and the standard settings command are all made, and
    // Cancel must still end the sheet unsuccessfully with no file written.
    const auto e = oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        b.AlsStandardUebernehmen();
        klicken(b, Seite, 121);
        kombi(b, Rahmen, 105, 2);
        tippen(b, Kopfzeile, 4105, "x");
        tippen(b, Adresse, 101, "y");
        b.Standardeinstellungen();
        b.CmCancel();
    });
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(dateien().empty());
}

TEST_F(LayoutBlattTest, OkWritesOnlyTheTabsThatWereOpened) {
    oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        b.SelectTab(Adresse);
        b.CmOk();
    });
    const Dateien d = dateien();
    // Only the project file is written; [Seitenlayout] is expected alongside [Adresse] even though
    // only the address tab was chosen, and the six listed sections must be absent.
    ASSERT_EQ(d.size(), 1u);
    const auto text = d.at("Haus.ini");
    EXPECT_NE(text.find("[Seitenlayout]"), std::string::npos);
    EXPECT_NE(text.find("[Adresse]"), std::string::npos);
    for (const char* ungeoeffnet : {"[Seitenrahmen]", "[Logo]", "[BauteilText]", "[Unterlegung]",
                                    "[BauteilGrafik]", "[Zahlendarstellung]"})
        EXPECT_EQ(text.find(ungeoeffnet), std::string::npos) << ungeoeffnet;
}

// Every margin the page takes (top and bottom together up to 296 units, left and
// right up to 254), each field with a different value in each run, through an OK
// that touched nothing.
TEST_F(LayoutBlattTest, UntouchedOkKeepsEveryMarginPortraitAndLandscape) {
    for (bool quer : {false, true}) {
        SCOPED_TRACE(quer ? "landscape" : "portrait");
        auto& f = services.State().Get<SeitenFaktoren>();
        // Switches the orientation in the shared page factors before each pass.
        quer ? f.Querformat() : f.Hochformat();
        std::vector<std::string> verloren;
        for (int n = 0; n <= MaxRandObenUnten; ++n) {
            // Left scales with n so both pairs reach their limits together: with limits of 296 and
            // 254 units, n = 148 gives 148 × 254 / 296 = 127 by integer division, and the right
            // margin takes the other 127.
            const int links = n * MaxRandLinksRechts / MaxRandObenUnten;
            const int werte[4] = {n, MaxRandObenUnten - n, links, MaxRandLinksRechts - links};
            const std::string vorher = "[Seitenlayout]\r\nOben=" + std::to_string(werte[0]) +
                                       "\r\nUnten=" + std::to_string(werte[1]) +
                                       "\r\nLinks=" + std::to_string(werte[2]) +
                                       "\r\nRechts=" + std::to_string(werte[3]) + "\r\n";
            schreiben("Haus.ini", vorher);
            oeffnen(LayoutZiel::Projekt, [](Blatt& b) { b.CmOk(); });
            const std::string nachher = testsupport::ReadText(pfad("Haus.ini"));
            // The written file must start with the same section and four values; the final CRLF is
            // left out of the comparison.
            if (nachher.find(vorher.substr(0, vorher.size() - 2)) != 0)
                verloren.push_back(std::to_string(n));
        }
        EXPECT_TRUE(verloren.empty()) << ::testing::PrintToString(verloren);
    }
}

// One page step from 0 is 1.0 cm: 42 units on both axes, portrait and
// landscape (42.42 and 42.43 units, never rounded up).
TEST_F(LayoutBlattTest, OneCentimetreIsFortyTwoUnits) {
    for (bool quer : {false, true}) {
        SCOPED_TRACE(quer ? "landscape" : "portrait");
        auto& f = services.State().Get<SeitenFaktoren>();
        quer ? f.Querformat() : f.Hochformat();
        schreiben("Haus.ini", "[Seitenlayout]\r\nOben=0\r\nUnten=0\r\nLinks=0\r\nRechts=0\r\n");
        oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
            for (int id : {4101, 4103}) {
                auto* s = item<TDoubleSpinEdit>(b, Seite, id);
                s->SetFocus();
                // VK_PRIOR (Page Up) steps by 1.0 cm; the field shows its value with a leading
                // blank.
                testsupport::PressKey(*s, VK_PRIOR);
                EXPECT_EQ(s->GetText(), " 1.0");
            }
            b.CmOk();
        });
        const std::string text = testsupport::ReadText(pfad("Haus.ini"));
        // Only the stepped fields change: Oben and Links become 42 while Unten and Rechts stay 0.
        EXPECT_NE(text.find("Oben=42\r\nUnten=0\r\nLinks=42\r\nRechts=0"), std::string::npos)
            << text;
    }
}

// Margins set by keys are truncated, never rounded up: portrait 1.2 cm top
// is 50.91 units, 0.7 cm left 29.70.
TEST_F(LayoutBlattTest, MarginsAreTruncatedNotRounded) {
    services.State().Get<SeitenFaktoren>().Hochformat();
    schreiben("Haus.ini", "[Seitenlayout]\r\nOben=0\r\nUnten=0\r\nLinks=0\r\nRechts=0\r\n");
    oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        // Page step 1.0, arrow step 0.1.
        const std::pair<int, std::vector<uint32_t>> tasten[] = {
            {4101, {VK_PRIOR, VK_UP, VK_UP}},
            {4103, {VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_UP}}};
        for (const auto& [id, folge] : tasten) {
            auto* s = item<TDoubleSpinEdit>(b, Seite, id);
            s->SetFocus();
            for (uint32_t t : folge) testsupport::PressKey(*s, t);
        }
        EXPECT_EQ(item<TDoubleSpinEdit>(b, Seite, 4101)->GetText(), " 1.2");
        EXPECT_EQ(item<TDoubleSpinEdit>(b, Seite, 4103)->GetText(), " 0.7");
        b.CmOk();
    });
    const std::string text = testsupport::ReadText(pfad("Haus.ini"));
    EXPECT_NE(text.find("Oben=50\r\nUnten=0\r\nLinks=29\r\nRechts=0"), std::string::npos) << text;
}

// A margin typed into its field is taken, with a decimal comma or point, also
// when OK comes while the field still has the focus: 2.5 cm is 106.07 units.
TEST_F(LayoutBlattTest, TypedMarginsAreTaken) {
    services.State().Get<SeitenFaktoren>().Hochformat();
    schreiben("Haus.ini", "[Seitenlayout]\r\nOben=30\r\nUnten=30\r\nLinks=30\r\nRechts=30\r\n");
    oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        // Active, so that the focus really moves from field to field.
        ASSERT_TRUE(testsupport::Activate(b));
        tippen(b, Seite, 4101, "2,5");
        // The second field still has the focus when OK comes, so OK must take its value too: 1.0
        // cm gives Links=42, and the untouched Unten and Rechts stay at 30.
        tippen(b, Seite, 4103, "1.0");
        // The field left shows the value it took; the other still has the focus.
        EXPECT_EQ(item<TDoubleSpinEdit>(b, Seite, 4101)->GetText(), " 2.5");
        b.CmOk();
    });
    const std::string text = testsupport::ReadText(pfad("Haus.ini"));
    EXPECT_NE(text.find("Oben=106\r\nUnten=30\r\nLinks=42\r\nRechts=30"), std::string::npos)
        << text;
}

// Margins that leave too small a body are refused with the limit named; the page
// comes forward, nothing is written, and margins inside the limit are then taken.
TEST_F(LayoutBlattTest, MarginsLeavingTooSmallABodyAreRefused) {
    services.State().Get<SeitenFaktoren>().Hochformat();
    schreiben("Haus.ini", "[Seitenlayout]\r\nOben=30\r\nUnten=30\r\nLinks=30\r\nRechts=30\r\n");
    // One answer for each of the two refusals that follow.
    services.Messages().Answer(IDOK);
    services.Messages().Answer(IDOK);
    oeffnen(LayoutZiel::Projekt, [this](Blatt& b) {
        ASSERT_TRUE(testsupport::Activate(b));
        // 4101 and 4102 take the top and bottom margins, as the refusal message shows: 4.5 + 3.0 =
        // 7.5 cm, over the 7.0 limit.
        tippen(b, Seite, 4101, "4,5");
        tippen(b, Seite, 4102, "3,0");
        // Another tab is chosen before OK so that the test can see the refusing page come forward.
        b.SelectTab(Adresse);
        b.CmOk();
        EXPECT_FALSE(b.Ended());
        EXPECT_EQ(b.GetTabStrip()->GetCurrent(), int(Seite));
        EXPECT_EQ(testsupport::ReadText(pfad("Haus.ini")),
                  "[Seitenlayout]\r\nOben=30\r\nUnten=30\r\nLinks=30\r\nRechts=30\r\n");
        // The first pair is now 4.5 + 2.5 = 7.0 cm, taken because the limit is inclusive; the
        // sides are 3.5 + 3.0 = 6.5 cm, over 6.0, so a second refusal follows.
        tippen(b, Seite, 4103, "3,5");
        tippen(b, Seite, 4104, "3,0");
        tippen(b, Seite, 4102, "2,5");
        b.CmOk();
        EXPECT_FALSE(b.Ended());
        // 3.5 + 2.5 = 6.0 cm is taken and the sheet ends.
        tippen(b, Seite, 4104, "2,5");
        b.CmOk();
    });
    const auto& meldungen = services.Messages().Calls();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].caption, "Fehler");
    EXPECT_EQ(meldungen[0].text,
              "Die Ränder \"Oben\" mit 4.5 cm und \"Unten\" mit 3.0 cm ergeben zusammen 7.5 "
              "cm; zusammen sind höchstens 7.0 cm möglich, sonst passen Titelseite und "
              "Glaser-Diagramm nicht auf "
              "die Seite.");
    EXPECT_EQ(meldungen[1].text,
              "Die Ränder \"Links\" mit 3.5 cm und \"Rechts\" mit 3.0 cm ergeben zusammen 6.5 "
              "cm; zusammen sind höchstens 6.0 cm möglich, sonst passen Diagramme und "
              "Bauteilgrafik nicht auf "
              "die Seite.");
    const std::string text = testsupport::ReadText(pfad("Haus.ini"));
    // Truncated units: 4.5 cm is about 190.9 and 3.5 cm about 148.5, while 2.5 cm gives 106 on
    // either axis.
    EXPECT_NE(text.find("Oben=190\r\nUnten=106\r\nLinks=148\r\nRechts=106"), std::string::npos)
        << text;
}

// The margins are judged as their fields show them: a typed 3,53 is the 3.5 it
// shows, and a refusal names each margin and their sum with the decimal point
// of the fields, with a second decimal where a stored margin has one.
TEST_F(LayoutBlattTest, TheMarginCheckAgreesWithWhatTheFieldsShow) {
    // A stored top margin, optional typed values for top and bottom, the two field texts expected
    // after OK, the start of the refusal, and the keys expected in the file.
    struct Fall {
        const char* oben; // stored
        const char* obenGetippt;
        const char* untenGetippt;
        const char* gezeigt[2];
        const char* meldung; // the start of the refusal; none when taken
        const char* gespeichert;
    };
    const Fall faelle[] = {
        {"30", "3,53", "3,52", {" 3.5", " 3.5"}, nullptr, "Oben=148\r\nUnten=148\r\n"},
        {"30",
         "3,54",
         "3,56",
         {" 3.5", " 3.6"},
         "Die Ränder \"Oben\" mit 3.5 cm und \"Unten\" mit 3.6 cm ergeben zusammen 7.1 cm; "
         "zusammen sind höchstens 7.0 cm möglich",
         "Oben=30\r\nUnten=30\r\n"},
        // 150 units are 3.54 cm: the field shows 3.5, the message the second decimal.
        {"150",
         nullptr,
         "3,5",
         {" 3.5", " 3.5"},
         "Die Ränder \"Oben\" mit 3.54 cm und \"Unten\" mit 3.5 cm ergeben zusammen 7.04 cm; "
         "zusammen sind höchstens 7.0 cm möglich",
         "Oben=150\r\nUnten=30\r\n"},
        {"150", nullptr, "3,4", {" 3.5", " 3.4"}, nullptr, "Oben=150\r\nUnten=144\r\n"},
        // 148 units are what a typed 3.5 gives: named as the 3.5 the field shows.
        {"148",
         nullptr,
         "3,6",
         {" 3.5", " 3.6"},
         "Die Ränder \"Oben\" mit 3.5 cm und \"Unten\" mit 3.6 cm ergeben zusammen 7.1 cm; "
         "zusammen sind höchstens 7.0 cm möglich",
         "Oben=148\r\nUnten=30\r\n"},
    };
    services.State().Get<SeitenFaktoren>().Hochformat();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.oben) + " " + (f.obenGetippt ? f.obenGetippt : "-") + " " +
                     f.untenGetippt);
        schreiben("Haus.ini", std::string("[Seitenlayout]\r\nOben=") + f.oben +
                                  "\r\nUnten=30\r\nLinks=30\r\nRechts=30\r\n");
        // Messages accumulate across cases, so each case counts only the ones it adds.
        const size_t vorher = services.Messages().Calls().size();
        // An answer is queued only where a refusal is expected.
        if (f.meldung) services.Messages().Answer(IDOK);
        oeffnen(LayoutZiel::Projekt, [&f](Blatt& b) {
            ASSERT_TRUE(testsupport::Activate(b));
            if (f.obenGetippt) tippen(b, Seite, 4101, f.obenGetippt);
            tippen(b, Seite, 4102, f.untenGetippt);
            // The real OK button: the field left shows the value it holds.
            testsupport::LeftClickCentre(*b.GetDlgItem(IDOK));
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(item<TDoubleSpinEdit>(b, Seite, 4101 + i)->GetText(), f.gezeigt[i]);
            EXPECT_EQ(b.Ended(), f.meldung == nullptr);
            // A refused sheet stays open, so it is cancelled to let oeffnen return.
            if (!b.Ended()) b.CmCancel();
        });
        const auto& meldungen = services.Messages().Calls();
        ASSERT_EQ(meldungen.size() - vorher, f.meldung ? 1u : 0u);
        if (f.meldung) {
            // rfind at position 0 tests that the text starts with the expected message.
            EXPECT_EQ(meldungen.back().text.rfind(f.meldung, 0), 0u) << meldungen.back().text;
        }
        const std::string text = testsupport::ReadText(pfad("Haus.ini"));
        EXPECT_NE(text.find(f.gespeichert), std::string::npos) << text;
    }
}

// The settings sheet is where a damaged shading value is mended: it opens
// without an assertion box, names the entry and its fix, and OK writes the
// light grey it shows.
TEST_F(LayoutBlattTest, AMalformedShadingValueIsNamedAndMendedByOk) {
    // The shading entry has two values where four are expected.
    schreiben("Haus.ini", "[Unterlegung]\r\nFarben=1,2\r\n");
    services.Messages().Answer(IDOK);
    oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        b.SelectTab(Unterlegung);
        b.CmOk();
    });
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    const auto& m = services.Messages().Calls()[0];
    EXPECT_EQ(m.caption, "Layout-Einstellungen");
    EXPECT_NE(m.text.find("Eintrag \"Farben=1,2\": vier Farbwerte erwartet"), std::string::npos)
        << m.text;
    EXPECT_NE(m.text.find("Abhilfe:"), std::string::npos) << m.text;
    const std::string text = testsupport::ReadText(pfad("Haus.ini"));
    // OK replaces the damaged entry with four equal values, those the page shows.
    EXPECT_NE(text.find("Farben=14803425,14803425,14803425,14803425"), std::string::npos) << text;
}

TEST_F(LayoutBlattTest, MissingLogoFileKeepsTheSheetOpenAndWritesNothing) {
    services.Messages().Answer(IDOK);
    oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        // Changes on other pages too: a refusal by the logo page must keep every page from being
        // written.
        klicken(b, Seite, 121);
        tippen(b, Adresse, 101, "Muster GmbH");
        klicken(b, Logo, 109);
        tippen(b, Logo, 107, "/nirgends/logo.bmp");
        b.SelectTab(Adresse);
        b.CmOk();
        EXPECT_FALSE(b.Ended());
        EXPECT_EQ(b.GetTabStrip()->GetCurrent(), int(Logo)); // the refusing page comes forward
        b.CmCancel();
    });
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].text, "Logo-Datei nicht gefunden");
    EXPECT_EQ(services.Messages().Calls()[0].caption, "Fehler");
    EXPECT_TRUE(dateien().empty());
}

TEST_F(LayoutBlattTest, CheckedLogoWithoutFileIsSavedSwitchedOff) {
    const auto e = oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        klicken(b, Logo, 109);
        b.CmOk();
    });
    EXPECT_TRUE(e.ok);
    // A checked logo without a file is saved switched off, and no logo is handed back.
    EXPECT_EQ(e.firmenLogo, nullptr);
    EXPECT_NE(dateien().at("Haus.ini").find("[Logo]\r\nLogoInclude=0"), std::string::npos);
}

TEST_F(LayoutBlattTest, FailedWriteKeepsTheSheetOpenAndNamesTheFile) {
    services.Messages().Answer(IDOK);
    oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        // The injected fault hits the next rename step; it is cleared right after OK so the Cancel
        // and later tests write normally.
        filefaults::FailNext(filefaults::Step::Rename);
        b.CmOk();
        filefaults::Clear();
        EXPECT_FALSE(b.Ended());
        b.CmCancel();
    });
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_NE(services.Messages().Calls()[0].text.find("Haus.ini"), std::string::npos)
        << services.Messages().Calls()[0].text;
}

TEST_F(LayoutBlattTest, StandardSettingsShowGlobalIniAndWriteOnlyAtOk) {
    schreiben("global.ini", "[Adresse]\r\nZeile1=Aus global\r\n[Seitenrahmen]\r\nFarbe=65280\r\n");
    schreiben("Haus.ini", "[Adresse]\r\nZeile1=Aus dem Projekt\r\n");
    const Dateien vorher = dateien();
    oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        EXPECT_EQ(item<TEdit>(b, Adresse, 101)->GetText(), "Aus dem Projekt");
        // The standard settings command reloads the pages from global.ini without writing; Cancel
        // then leaves every file as it was.
        b.Standardeinstellungen();
        EXPECT_EQ(item<TEdit>(b, Adresse, 101)->GetText(), "Aus global");
        // A page first opened after the command shows the reloaded values too.
        EXPECT_EQ(item<TComboBox>(b, Rahmen, 105)->GetSelIndex(), 1); // Grün
        b.CmCancel();
    });
    EXPECT_EQ(dateien(), vorher);
    oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        // The second run takes the standard settings with OK: the project file gets the global
        // address, and global.ini itself stays unchanged.
        b.Standardeinstellungen();
        b.SelectTab(Adresse);
        b.CmOk();
    });
    EXPECT_NE(dateien().at("Haus.ini").find("Zeile1=Aus global"), std::string::npos);
    EXPECT_EQ(dateien().at("global.ini"), vorher.at("global.ini"));
}

TEST_F(LayoutBlattTest, SheetOfNoProjectReadsGlobalIniUntilDateiIniExists) {
    schreiben("global.ini", "[Adresse]\r\nZeile1=Global\r\n");
    // With no datei.ini the Datei target reads global.ini, and OK then creates datei.ini.
    oeffnen(LayoutZiel::Datei, [](Blatt& b) {
        EXPECT_EQ(item<TEdit>(b, Adresse, 101)->GetText(), "Global");
        b.CmOk();
    });
    EXPECT_NE(dateien().at("datei.ini").find("Zeile1=Global"), std::string::npos);
}

TEST_F(LayoutBlattTest, OkHandsTheSeparatorsAndTheLogoSwitchToTheWindow) {
    // The window's logo points to a missing file before the sheet opens.
    logo.LogoInclude = 1;
    logo.LogoFilename = "/nirgends/alt.bmp";
    services.Messages().Answer(IDOK);
    const auto e = oeffnen(LayoutZiel::Projekt, [](Blatt& b) {
        tippen(b, Zahlenformat, 4119, "'");
        tippen(b, Zahlenformat, 4108, ".");
        // The preview uses the apostrophe as thousands separator and the point as decimal mark
        // before OK.
        EXPECT_EQ(item<TEdit>(b, Zahlenformat, 4107)->GetText(), "123'456.78");
        b.CmOk();
    });
    EXPECT_TRUE(e.ok);
    // The logo page was never opened: the window's vanished file is reported.
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].text, "Logo-Datei kann nicht geöffnet werden");
    EXPECT_EQ(services.Messages().Calls()[0].caption, "");
    // The logo page was never opened, so the window's logo switch stays as it was.
    EXPECT_EQ(logo.LogoInclude, 1);
    char text[32];
    // After OK the process-wide number formatting uses the new separators, as this output shows.
    QTX_sprintf(text, "%10.2lf", 1234567.891);
    EXPECT_STREQ(text, "1'234'567.89");
    // Sets the separator characters to this pair, since OK's change outlives the sheet and later
    // tests format numbers too.
    SetSPRINTFCharacters('.', ',');
}

} // namespace
} // namespace layouttest
