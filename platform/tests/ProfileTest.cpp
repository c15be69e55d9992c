/*
 * Tests the per-section INI access of TProfile, the integer parsing of ParseProfileInt, the
 * line-keeping IniDocument and the key-path RegistryStore, all on files in the folders that
 * TestDirectories makes for each test. Each test writes the file text with WriteText and compares
 * it byte for byte with ReadText, so line ends, order and encoding are checked as they land on
 * disk. File faults and lock waits are set through the global filefaults before a write and
 * cleared afterwards. In the lock tests a LockHolder or FileUpdateLock plays the other program, so
 * a write can be checked against a file it cannot lock.
 */
#include "platform/profile/Profile.h"
#include "platform/base/FileIO.h"
#include "platform/profile/IniDocument.h"
#include "platform/profile/RegistryStore.h"

#include "testsupport/LockHolder.h"
#include "testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using testsupport::ReadText;
using testsupport::TestDirectories;
using testsupport::WriteText;

TEST(Profile, LooksUpSectionsAndKeysWithoutRegardToCase) {
    TestDirectories dirs;
    // The text is Windows-1252, so \xDF is the ß of the section name; the spaces around "=" and
    // after the value are there to be trimmed on read.
    WriteText(dirs.Dirs().config / "global.ini", "[BauteilGrafik]\r\nDampfdruckFarbe=0,0,255\r\n"
                                                 "[Kopf/Fu\xDFzeile]\r\nText = Seite 1 \r\n");
    const TProfile grafik("bauteilgrafik", "global.ini");
    EXPECT_EQ(grafik.GetString("DAMPFDRUCKFARBE"), "0,0,255"); // one value, commas and all
    // Case is folded one character at a time, so ß never equals "SS" and the default "-" comes
    // back.
    EXPECT_EQ(TProfile("KOPF/FUSSZEILE", "global.ini").GetString("Text", "-"), "-");
    // " Seite 1 " in the file reads as "Seite 1": the spaces around the value are dropped.
    EXPECT_EQ(TProfile("kopf/fußzeile", "global.ini").GetString("text"), "Seite 1");
    EXPECT_EQ(TProfile("Kopf/Fußzeile", "global.ini").GetString("Text"), "Seite 1");
}

TEST(Profile, MissingFileOrKeyGivesTheDefault) {
    TestDirectories dirs;
    const TProfile p("Einstellungen", "korpus.ini");
    EXPECT_EQ(p.GetInt("Statuszeile", 1), 1);
    EXPECT_EQ(p.GetString("Farbe", "225,225,225"), "225,225,225");
    // A read of a missing file does not create it.
    EXPECT_FALSE(std::filesystem::exists(dirs.Dirs().config / "korpus.ini"));
}

TEST(Profile, IntegersAreReadFromTheLeadingDigits) {
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {{"12", 12}, {" 42abc", 42}, {"-7", -7},         {"+3", 3}, {"abc", 0},
                 {"", 0},    {"0x1F", 31},   {"4294967295", -1}, {"1,5", 1}};
    for (const auto& c : cases) EXPECT_EQ(ParseProfileInt(c.text), c.value) << c.text;

    TestDirectories dirs;
    WriteText(dirs.Dirs().config / "korpus.ini", "[Speichern]\nIntervall=10 Minuten\nAuto=\n");
    const TProfile p("Speichern", "korpus.ini");
    // "10 Minuten" reads as 10 through its leading digits.
    EXPECT_EQ(p.GetInt("Intervall", 5), 10);
    EXPECT_EQ(p.GetInt("Auto", 5), 0); // present but empty is not missing
}

TEST(Profile, ReadsAreBoundedByTheBufferSize) {
    TestDirectories dirs;
    WriteText(dirs.Dirs().config / "a.ini", "[S]\nName=Au\xDF"
                                            "enwand Nord\n");
    const TProfile p("S", "a.ini");
    // The limit counts characters of the file, not UTF-8 bytes: "Auße" is four file characters but
    // five bytes as returned.
    EXPECT_EQ(p.GetString("Name", "", 5), "Auße"); // four characters and the NUL
    // A size of 1 leaves room for the NUL alone.
    EXPECT_EQ(p.GetString("Name", "", 1), "");
}

TEST(Profile, WriteKeepsOtherSectionsKeysAndOrder) {
    TestDirectories dirs;
    const auto file = dirs.Dirs().config / "korpus.ini";
    WriteText(file, "; Einstellungen des Programms\r\n"
                    "[Einstellungen]\r\nStatuszeile=1\r\nSymbolleiste=0\r\n\r\n"
                    "[Drucker]\r\nBanding=1\r\n");
    // The section is matched regardless of case, and the file keeps its own spelling
    // "[Einstellungen]".
    TProfile settings("einstellungen", "korpus.ini");
    ASSERT_TRUE(settings.WriteInt("SYMBOLLEISTE", 1));
    ASSERT_TRUE(settings.WriteString("ProjektWindowX", "120"));
    ASSERT_TRUE(TProfile("Speichern", "korpus.ini").WriteString("Auto", "1"));
    // The existing key is changed where it stands and keeps its spelling "Symbolleiste". A new key
    // goes after the section's last key, before the blank line. A new section is added at the end
    // after a blank line, and the comment line and CR LF line ends are kept.
    EXPECT_EQ(ReadText(file), "; Einstellungen des Programms\r\n"
                              "[Einstellungen]\r\nStatuszeile=1\r\nSymbolleiste=1\r\n"
                              "ProjektWindowX=120\r\n\r\n"
                              "[Drucker]\r\nBanding=1\r\n\r\n"
                              "[Speichern]\r\nAuto=1\r\n");
}

TEST(Profile, FileIsWindows1252) {
    TestDirectories dirs;
    TProfile p("Firma", "global.ini");
    ASSERT_TRUE(p.WriteString("Straße", "Bahnhofstraße 5"));
    // UTF-8 in the code becomes single bytes in the file; \xDF is ß in Windows-1252.
    EXPECT_EQ(ReadText(dirs.Dirs().config / "global.ini"), "[Firma]\r\nStra\xDF"
                                                           "e=Bahnhofstra\xDF"
                                                           "e 5\r\n");
    EXPECT_EQ(p.GetString("STRASSE", "?"), "?");
    // "straße" finds "Straße" because only the case of each letter differs.
    EXPECT_EQ(p.GetString("straße"), "Bahnhofstraße 5");
}

TEST(Profile, DeletesKeysAndSections) {
    TestDirectories dirs;
    TProfile a("A", "x.ini");
    TProfile b("B", "x.ini");
    ASSERT_TRUE(a.WriteInt("k1", 1));
    ASSERT_TRUE(a.WriteInt("k2", 2));
    ASSERT_TRUE(b.WriteInt("k", 3));
    // DeleteKey matches the key regardless of case.
    ASSERT_TRUE(a.DeleteKey("K1"));
    EXPECT_EQ(a.GetInt("k1", -1), -1);
    EXPECT_EQ(a.GetInt("k2", -1), 2);
    // DeleteSection takes only A's keys; B in the same file keeps its value.
    ASSERT_TRUE(a.DeleteSection());
    EXPECT_EQ(a.GetInt("k2", -1), -1);
    EXPECT_EQ(b.GetInt("k", -1), 3);
}

TEST(Profile, FailedWriteIsReportedAndLosesNothing) {
    TestDirectories dirs;
    const auto file = dirs.Dirs().config / "global.ini";
    WriteText(file, "[S]\r\nk=1\r\n");
    TProfile p("S", "global.ini");
    // The rename step of the next write fails once; the old file must stay whole, and LastError
    // must name the file.
    filefaults::FailNext(filefaults::Step::Rename);
    EXPECT_FALSE(p.WriteInt("k", 2));
    filefaults::Clear();
    EXPECT_NE(p.LastError().find("global.ini"), std::string::npos);
    EXPECT_EQ(ReadText(file), "[S]\r\nk=1\r\n");
}

TEST(Profile, FileThatCannotBeReadIsNotOverwritten) {
    TestDirectories dirs;
    const auto file = dirs.Dirs().config / "global.ini";
    WriteText(file, "[A]\r\nk=1\r\n[B]\r\nk=2\r\n");
    TProfile p("A", "global.ini");
    RegistryStore reg(file);
    // The read of the old file fails. Writing anyway would rewrite the file from nothing and lose
    // [B], so both TProfile and RegistryStore must refuse.
    filefaults::FailNext(filefaults::Step::Open); // the read of the old file fails
    EXPECT_FALSE(p.WriteInt("k", 3));
    filefaults::FailNext(filefaults::Step::Open);
    EXPECT_FALSE(reg.SetValue("B", "k", "4"));
    filefaults::Clear();
    EXPECT_FALSE(p.LastError().empty());
    EXPECT_EQ(ReadText(file), "[A]\r\nk=1\r\n[B]\r\nk=2\r\n");
}

// Another program is in the middle of changing the file: a write that
// cannot have the lock writes nothing and names the file, whether it comes
// by the file's name or by a link to it; once the other one is done, it goes
// through.
TEST(Profile, AWriteWithoutTheLockWritesNothingAndSaysSo) {
    TestDirectories dirs;
    const auto file = dirs.Dirs().config / "korpus.ini";
    const auto link = dirs.Dirs().config / "verweis.ini";
    const std::string inhalt = "[Einstellungen]\r\nStatuszeile=1\r\n";
    WriteText(file, inhalt);
    std::filesystem::create_symlink(file, link);
    const std::string gesperrt = "\" wird gerade von einem anderen Programm geändert und "
                                 "wurde nicht überschrieben.\nVersuchen Sie es gleich noch "
                                 "einmal.";
    struct Case {
        const char* what;
        std::function<bool(const std::filesystem::path&, std::string&)> write;
    };
    const std::vector<Case> cases = {
        {"WriteString",
         [](const auto& f, std::string& e) {
             TProfile p("Einstellungen", f);
             const bool ok = p.WriteString("Statuszeile", "0");
             e = p.LastError();
             return ok;
         }},
        {"DeleteSection",
         [](const auto& f, std::string& e) {
             TProfile p("Einstellungen", f);
             const bool ok = p.DeleteSection();
             e = p.LastError();
             return ok;
         }},
        {"RegistryStore",
         [](const auto& f, std::string& e) {
             RegistryStore reg(f);
             const bool ok = reg.SetValue("Einstellungen", "Symbolleiste", "0");
             e = reg.LastError();
             return ok;
         }},
    };
    // Lock attempts give up at once instead of waiting.
    filefaults::SetLockWait(0);
    {
        testsupport::LockHolder anderes(file, testsupport::LockHolder::Lock::Update);
        ASSERT_TRUE(anderes.Took());
        for (const auto& c : cases)
            for (const auto& name : {file, link}) {
                std::string error;
                EXPECT_FALSE(c.write(name, error)) << c.what << " " << name;
                EXPECT_EQ(error, "Die Datei \"" + name.string() + gesperrt) << c.what;
                EXPECT_EQ(ReadText(file), inhalt) << c.what;
            }
    }
    filefaults::Clear();
    std::string error;
    // Once the holder is gone and faults are cleared, a write through the link reaches the real
    // file.
    EXPECT_TRUE(cases[0].write(link, error)) << error;
    EXPECT_EQ(TProfile("Einstellungen", file).GetString("Statuszeile"), "0");
}

// A window's size written as it closes waits briefly for another program's
// update of the file, and not again while that program still holds it; a
// write the user asked for still waits its full time and says why it
// failed. Once the other program is done, the next brief write goes
// through and a later hold is waited for again.
TEST(Profile, BriefWritesWaitOnceWhileTheFileIsHeld) {
    TestDirectories dirs;
    const auto file = dirs.Dirs().config / "korpus.ini";
    const std::string inhalt = "[Einstellungen]\r\nProjektWindowX=600\r\n";
    WriteText(file, inhalt);
    filefaults::SetLockWait(200); // also the brief wait: at most the full one
    const auto schreiben = [&](UpdateWait wait, std::string_view wert, std::string& error) {
        TProfile p("Einstellungen", file, wait);
        const bool ok = p.WriteString("ProjektWindowX", wert);
        error = p.LastError();
        return ok;
    };
    struct Schritt {
        UpdateWait wait;
        unsigned waits; // lock waits run out by this write
    };
    {
        testsupport::LockHolder anderes(file, testsupport::LockHolder::Lock::Update);
        ASSERT_TRUE(anderes.Took());
        // While the lock is held, only the first Brief write waits its time out. Later Brief
        // writes fail at once, the Full write waits again, and the Brief write after it still does
        // not.
        for (const Schritt& s : {Schritt{UpdateWait::Brief, 1}, Schritt{UpdateWait::Brief, 0},
                                 Schritt{UpdateWait::Brief, 0}, Schritt{UpdateWait::Full, 1},
                                 Schritt{UpdateWait::Brief, 0}}) {
            const unsigned vorher = filefaults::LockWaitsRunOut();
            std::string error;
            EXPECT_FALSE(schreiben(s.wait, "700", error));
            // LockWaitsRunOut counts the waits that ran out, so the difference is the waits of
            // this one write.
            EXPECT_EQ(filefaults::LockWaitsRunOut() - vorher, s.waits);
            EXPECT_EQ(error, "Die Datei \"" + file.string() +
                                 "\" wird gerade von einem anderen Programm geändert und "
                                 "wurde nicht überschrieben.\nVersuchen Sie es gleich noch "
                                 "einmal.");
            EXPECT_EQ(ReadText(file), inhalt);
        }
    }
    std::string error;
    // Once the other program has let go, a Brief write goes through.
    EXPECT_TRUE(schreiben(UpdateWait::Brief, "800", error)) << error;
    EXPECT_EQ(TProfile("Einstellungen", file).GetString("ProjektWindowX"), "800");
    testsupport::LockHolder wieder(file, testsupport::LockHolder::Lock::Update);
    ASSERT_TRUE(wieder.Took());
    const unsigned vorher = filefaults::LockWaitsRunOut();
    EXPECT_FALSE(schreiben(UpdateWait::Brief, "900", error));
    // After that success, a new hold is waited for once more.
    EXPECT_EQ(filefaults::LockWaitsRunOut() - vorher, 1u);
    filefaults::Clear();
}

TEST(IniDocument, KeepsUnusualLinesAndFindsQuotedValues) {
    // The line with no section, "weird line", "=x" and the unclosed "[T" are kept; "[T" still
    // counts as section T.
    const auto doc = IniDocument::Parse("no section line\n[S]\nweird line\nk=\"quoted\"\n=x\n[T\n");
    EXPECT_EQ(doc.Get("S", "k"), "quoted");
    EXPECT_TRUE(doc.HasSection("T"));
    // Quotes are kept in the text but stripped by Get, and LF input comes back with CR LF.
    EXPECT_EQ(doc.Serialize(),
              "no section line\r\n[S]\r\nweird line\r\nk=\"quoted\"\r\n=x\r\n[T\r\n");
}

TEST(RegistryStore, KeepsValuesUnderKeyPaths) {
    TestDirectories dirs;
    // With no file given, the store uses registry.ini in the config folder, as the last test reads
    // it.
    RegistryStore reg;
    const char* mru = "Software\\QTX\\Korvalin\\MRU";
    ASSERT_TRUE(reg.SetValue(mru, "File1", "/home/a/Haus.pro"));
    ASSERT_TRUE(reg.SetValue(mru, "File2", "/home/a/Büro, Nord.pro"));
    // A new store reads what the first wrote; value names match regardless of case, and the comma
    // stays part of the value.
    EXPECT_EQ(RegistryStore().GetValue(mru, "file2"), "/home/a/Büro, Nord.pro");
    // ValueNames gives the names in file order with their written spelling.
    EXPECT_EQ(reg.ValueNames(mru), (std::vector<std::string>{"File1", "File2"}));
    ASSERT_TRUE(reg.DeleteValue(mru, "File1"));
    EXPECT_FALSE(reg.GetValue(mru, "File1").has_value());
    ASSERT_TRUE(reg.DeleteKey(mru));
    EXPECT_TRUE(reg.ValueNames(mru).empty());
}

// The program and the help navigator write the one file: a change waits
// while the other's is under way and keeps it, instead of writing back what
// it read before.
TEST(RegistryStore, AChangeWaitsForTheOtherProgramsChangeAndKeepsIt) {
    TestDirectories dirs;
    const auto file = dirs.Dirs().config / "registry.ini";
    WriteText(file, "[Software\\QTX\\Korvalin\\MRU]\nFile1=/a.pro\n");
    // Held here, this lock stands for the navigator's change that is under way.
    auto other = std::make_unique<FileUpdateLock>(file); // the navigator's change
    ASSERT_TRUE(other->Held());
    std::atomic<bool> done = false;
    std::thread program([&] {
        RegistryStore().SetValue("Software\\QTX\\Korvalin\\MRU", "File2", "/b.pro");
        done = true;
    });
    // After 200 ms the program's SetValue must still be waiting for the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(done);
    // The navigator's change goes in while the program waits. The program must read the file only
    // after it has the lock, or it would write back its old copy without [Lumbra].
    WriteText(file, "[Software\\QTX\\Korvalin\\MRU]\nFile1=/a.pro\n[Lumbra]\nRight=882\n");
    // Releasing the lock lets the waiting thread go on.
    other.reset();
    program.join();
    const RegistryStore reg;
    EXPECT_EQ(reg.GetValue("Lumbra", "Right"), "882");
    EXPECT_EQ(reg.GetValue("Software\\QTX\\Korvalin\\MRU", "File2"), "/b.pro");
}

} // namespace
