// Two programs on one file, each with its own model object: a save never
// drops what the other one wrote since this one read the file.
#include "hilfsmittel/layout/IniSectionWriter.h"
#include "platform/base/FileFaultHooks.h"
#include "platform/base/FileIO.h"
#include "platform/profile/Profile.h"
#include "stammwerk/modell/TBaustoffDatei.h"
#include "stammwerk/modell/TBauteilDatei.h"
#include "stammwerk/modell/TFensterDatei.h"
#include "stammwerk/modell/TFormelSammlung.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/TReferenzSammlung.h"
#include "testsupport/LockHolder.h"
#include "testsupport/TempDir.h"

#include "ModellTestProjekt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::TempDir;
namespace fs = std::filesystem;

// Both objects open the same saved state, so neither starts behind. AufPlatteGeaendert turns true
// only for the object whose last read or save came before the other object's save. SpeichernAls
// and Speichern answer 1 on success, while Oeffnen answers 0.
TEST(ZweiProgramme, AProjectSavedByTheOtherProgramIsNoticed) {
    TempDir dir;
    {
        // The block ends the writing object before `a` and `b` open the file, so only those two
        // take part in what follows.
        TGesamtProjekt neu(dir.Path());
        auto p = std::make_unique<TProjekt>();
        modelltest::BeispielVariante(*p, 1, 1, 1);
        neu.ProjektHinzufuegen(std::move(p));
        ASSERT_EQ(neu.SpeichernAls(dir / "haus.pro"), 1);
    }
    TGesamtProjekt a(dir.Path()), b(dir.Path());
    ASSERT_EQ(a.Oeffnen(dir / "haus.pro"), 0);
    ASSERT_EQ(b.Oeffnen(dir / "haus.pro"), 0);
    EXPECT_FALSE(a.AufPlatteGeaendert());
    // Only B's in-memory project changes before its save, so A's view of the file is the one that
    // goes out of date.
    b.AktuellesProjekt->Name = "von B";
    ASSERT_EQ(b.Speichern(), 1);
    EXPECT_FALSE(b.AufPlatteGeaendert()); // its own save
    EXPECT_TRUE(a.AufPlatteGeaendert());
    // A saves all the same (the user said so): now B is the one behind.
    ASSERT_EQ(a.Speichern(), 1);
    EXPECT_FALSE(a.AufPlatteGeaendert());
    EXPECT_TRUE(b.AufPlatteGeaendert());
    // A removed file holds nothing a save could drop.
    fs::remove(dir / "haus.pro");
    // A was behind on nothing after its own save, and with the file gone there is nothing newer on
    // disk, so it still reports no change.
    EXPECT_FALSE(a.AufPlatteGeaendert());
}

// Another program is in the middle of changing the file: a save that cannot
// have the file's lock writes nothing and names the file; the entry goes in
// once the other one is done.
template <class Oeffnen, class Hinzufuegen, class Namen>
void gesperrt(const fs::path& datei, Oeffnen oeffnen, Hinzufuegen hinzufuegen, Namen namen) {
    // `a` reads before the lock is taken, so nothing else has written since its read. Only the
    // held lock can refuse the first save.
    auto a = oeffnen(datei.parent_path());
    const bool warDa = fs::exists(datei);
    // The existence flag and the text are taken before the refused save, so the checks below can
    // show it left the file exactly as found, absent included.
    const std::string vorher = testsupport::ReadText(datei);
    // The test process itself holds the file's update lock, as another program changing the file
    // would.
    testsupport::LockHolder anderes(datei, testsupport::LockHolder::Lock::Update);
    ASSERT_TRUE(anderes.Took());
    filefaults::SetLockWait(0); // no waiting out the other one here
    std::string fehler;
    EXPECT_FALSE(hinzufuegen(*a, "gesperrt", fehler));
    // Clear undoes the zero lock wait right after the refused call, so the retry further down runs
    // with the normal wait.
    filefaults::Clear();
    // The message quotes the full path of the refused file. The caller's text check depends on
    // this exact wording.
    EXPECT_EQ(fehler, "Die Datei \"" + datei.string() +
                          "\" wird gerade von einem anderen Programm geändert und wurde nicht "
                          "überschrieben.\nVersuchen Sie es gleich noch einmal.");
    EXPECT_EQ(fs::exists(datei), warDa);
    EXPECT_EQ(testsupport::ReadText(datei), vorher);
    anderes.End();
    // The retry uses the same object and the same name. It succeeds because the lock is gone and
    // no other save happened since `a` read.
    ASSERT_TRUE(hinzufuegen(*a, "gesperrt", fehler)) << fehler;
    // A freshly opened object reads the file, so the check covers what was written, not just what
    // `a` holds in memory.
    const auto neu = namen(*oeffnen(datei.parent_path()));
    EXPECT_NE(std::find(neu.begin(), neu.end(), "gesperrt"), neu.end());
}

// Each program reads the catalogue, then each adds an entry and saves: the
// second save must not drop the first one's entry.
template <class Oeffnen, class Hinzufuegen, class Namen>
void zweiProgramme(const char* datei, Oeffnen oeffnen, Hinzufuegen hinzufuegen, Namen namen) {
    // The trace tags every failure with the file name, since the test body runs this scenario once
    // per catalogue file.
    SCOPED_TRACE(datei);
    {
        // The locked case gets its own directory, so the main scenario below starts with no file
        // at all.
        TempDir dir;
        gesperrt(dir / datei, oeffnen, hinzufuegen, namen);
    }
    TempDir dir;
    auto a = oeffnen(dir.Path());
    // `a` and `b` both read before either saves, just as two programs started on the same file.
    auto b = oeffnen(dir.Path());
    std::string fehler;
    ASSERT_TRUE(hinzufuegen(*a, "von A", fehler)) << fehler;
    // B's read predates A's save, so B's save is refused. The message must say why and name the
    // file.
    EXPECT_FALSE(hinzufuegen(*b, "von B", fehler));
    EXPECT_NE(fehler.find("von einem anderen Programm geändert"), std::string::npos) << fehler;
    EXPECT_NE(fehler.find(datei), std::string::npos) << fehler;
    auto c = oeffnen(dir.Path());
    // C's read shows that B's refused insert left nothing behind.
    EXPECT_EQ(namen(*c), std::vector<std::string>{"von A"});
    // Read anew, the second program saves without loss.
    ASSERT_TRUE(hinzufuegen(*c, "von B", fehler)) << fehler;
    auto d = oeffnen(dir.Path());
    // Each callback sorts its names, so this comparison does not depend on listing order.
    EXPECT_EQ(namen(*d), (std::vector<std::string>{"von A", "von B"}));
}

// This holds the three callbacks for catalogue models whose type D opens with catalogue `k`,
// inserts an owned T through Einfuegen (1 = success) and lists T entries through Liste.
template <class D, class T>
void katalog(const char* datei, int k) {
    zweiProgramme(
        datei,
        [k](const fs::path& dir) {
            auto d = std::make_unique<D>(dir);
            EXPECT_EQ(d->Oeffnen(k), 0);
            return d;
        },
        [k](D& d, const char* name, std::string& fehler) {
            auto t = std::make_unique<T>();
            t->Name = name;
            // The entry's key names the same catalogue `k` that the model was opened with, in
            // group 1.
            t->Schluessel.Katalog = uint16_t(k);
            t->Schluessel.Gruppe = 1;
            // Einfuegen itself writes the file here. No separate save follows, and later objects
            // see the entry only because this call wrote it.
            const bool ok = d.Einfuegen(t) == 1;
            // The error text is overwritten after every attempt, so after a failure it belongs to
            // that attempt.
            fehler = d.LetzterFehler();
            return ok;
        },
        [](const D& d) {
            std::vector<std::string> n;
            for (const T& t : d.Liste()) n.push_back(t.Name);
            std::sort(n.begin(), n.end());
            return n;
        });
}

TEST(ZweiProgramme, ACatalogueSaveKeepsTheOtherProgramsEntries) {
    katalog<TBauteilDatei, TRBauteil>("bt_anw.dat", 2);
    katalog<TFensterDatei, TRFenster>("fnst_anw.dat", 2);
    zweiProgramme(
        "bs_anw.dat",
        [](const fs::path& dir) {
            auto d = std::make_unique<TBaustoffDatei>(dir);
            EXPECT_EQ(d->Oeffnen(2), 0);
            return d;
        },
        [](TBaustoffDatei& d, const char* name, std::string& fehler) {
            auto b = std::make_unique<TBaustoff>();
            b->Name = name;
            b->Schluessel.Katalog = 2;
            b->Schluessel.Gruppe = 1;
            const bool ok = d.Einfuegen(b) == 1;
            fehler = d.LetzterFehler();
            return ok;
        },
        [](const TBaustoffDatei& d) {
            std::vector<std::string> n;
            for (const TBaustoff& b : d.Baustoffe()) n.push_back(b.Name);
            std::sort(n.begin(), n.end());
            return n;
        });
    // The names come back unsorted here, so the last check also expects A's entry to be listed
    // before B's.
    zweiProgramme(
        "orte_anw.dat",
        [](const fs::path& dir) {
            auto s = std::make_unique<TOrtSammlung>(dir);
            s->Oeffnen(2);
            return s;
        },
        [](TOrtSammlung& s, const char* name, std::string& fehler) {
            TOrt o;
            o.Name = name;
            o.Quelle = QuelleAnwender;
            s.Einfuegen(o);
            // Einfuegen only changes the collection. The explicit save decides success and is the
            // step the lock and the staleness check can refuse.
            const bool ok = s.Speichern(2) == 1;
            fehler = s.LetzterFehler();
            return ok;
        },
        [](const TOrtSammlung& s) {
            std::vector<std::string> n;
            for (const TOrt& o : s.Liste()) n.push_back(o.Name);
            return n;
        });
    zweiProgramme(
        "formel.dat",
        [](const fs::path& dir) {
            auto s = std::make_unique<TFormelSammlung>(dir);
            s->Oeffnen();
            return s;
        },
        [](TFormelSammlung& s, const char* name, std::string& fehler) {
            s.Einfuegen(TFormel{name, "1", "", '0'});
            const bool ok = s.Speichern() == 1;
            fehler = s.LetzterFehler();
            return ok;
        },
        [](const TFormelSammlung& s) {
            std::vector<std::string> n;
            for (const TFormel& f : s.Liste()) n.push_back(f.Name);
            return n;
        });
}

// Two processes that each run `arbeit(nummer, erfolg)` at the same moment;
// `erfolg(name)` reports an entry whose save answered success. Each save
// waits a little before its rename, so that the other one's save falls into
// it. Answers the names reported by both.
std::vector<std::string> zweiProzesse(
    const std::function<void(int, const std::function<void(const std::string&)>&)>& arbeit) {
    // `start` releases both children at once. `bericht` carries one line per successful save from
    // either child back to the parent.
    int start[2], bericht[2];
    EXPECT_EQ(::pipe(start), 0);
    EXPECT_EQ(::pipe(bericht), 0);
    pid_t kinder[2];
    for (int nummer = 0; nummer < 2; ++nummer) {
        kinder[nummer] = ::fork();
        // The child falls through into the body below, and the parent loops on to fork the next
        // child.
        if (kinder[nummer] != 0) continue;
        ::close(start[1]);
        ::close(bericht[0]);
        char c;
        (void)!::read(start[0], &c, 1); // both begin together
        filefaults::BeforeRename([] { ::usleep(2000); });
        // Each report is one short write to the shared pipe. POSIX makes writes up to PIPE_BUF
        // atomic, so lines from the two children never interleave.
        arbeit(nummer, [&](const std::string& name) {
            const std::string zeile = name + "\n";
            (void)!::write(bericht[1], zeile.data(), zeile.size());
        });
        ::_exit(0);
    }
    ::close(start[0]);
    ::close(bericht[1]);
    (void)!::write(start[1], "ab", 2);
    ::close(start[1]);
    // The parent closed its own write end of `bericht` above, so the read loop ends at end of file
    // once both children have exited.
    std::string alles;
    char puffer[4096];
    // Reads may return several lines, or partial lines, at once. The text is collected whole and
    // split only after end of file.
    for (ssize_t n; (n = ::read(bericht[0], puffer, sizeof puffer)) > 0;) alles.append(puffer, n);
    ::close(bericht[0]);
    for (pid_t k : kinder) {
        int status = 0;
        ::waitpid(k, &status, 0);
        // The children leave through `_exit(0)`, so any other status means a child died before
        // finishing.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::vector<std::string> namen;
    // Every report ends in a newline, so each name is cut out between newlines. An unterminated
    // tail would be dropped.
    for (size_t von = 0, bis; (bis = alles.find('\n', von)) != std::string::npos; von = bis + 1)
        namen.push_back(alles.substr(von, bis - von));
    return namen;
}

constexpr int kJeProzess = 25;

// Each process inserts 25 entries into the same material catalogue. A save refused because the
// other process saved in between is retried with a freshly read model.
TEST(ZweiProgramme, InsertsOfTwoProcessesAtOnceThatReportSuccessAreAllInTheCatalogue) {
    TempDir dir;
    const auto gemeldet = zweiProzesse([&](int nummer, const auto& erfolg) {
        auto d = std::make_unique<TBaustoffDatei>(dir.Path());
        d->Oeffnen(2);
        for (int i = 0; i < kJeProzess; ++i) {
            const std::string name = "P" + std::to_string(nummer) + "-" + std::to_string(i);
            // Refused because the other one saved since: read anew, as after a restart.
            for (int versuch = 0; versuch < 200; ++versuch) {
                auto b = std::make_unique<TBaustoff>();
                b->Name = name;
                b->Schluessel.Katalog = 2;
                b->Schluessel.Gruppe = 1;
                // Success is reported only when Einfuegen answers 1. A refused insert is not
                // reported, so only names claimed to be saved are checked later.
                if (d->Einfuegen(b) == 1) {
                    erfolg(name);
                    break;
                }
                // A fresh object rereads the file, so the next attempt starts from the other
                // process's latest save and is not refused as behind again.
                d = std::make_unique<TBaustoffDatei>(dir.Path());
                d->Oeffnen(2);
            }
        }
    });
    // 2 × 25 = 50 means every name succeeded within its 200 attempts.
    EXPECT_EQ(gemeldet.size(), size_t(2 * kJeProzess));
    TBaustoffDatei d(dir.Path());
    ASSERT_EQ(d.Oeffnen(2), 0);
    std::vector<std::string> inDatei;
    for (const TBaustoff& b : d.Baustoffe()) inDatei.push_back(b.Name);
    // The check only covers reported names. An entry present in the file but never reported would
    // pass unnoticed.
    for (const auto& name : gemeldet)
        EXPECT_NE(std::find(inDatei.begin(), inDatei.end(), name), inDatei.end()) << name;
}

// Even `i` writes one key through TProfile, and odd `i` commits a section with two keys. All of
// them go to the same section of one INI file.
TEST(ZweiProgramme, KeysWrittenByTwoProcessesAtOnceAreAllInTheIniFile) {
    TempDir dir;
    const auto ini = dir / "korpus.ini";
    const auto gemeldet = zweiProzesse([&](int nummer, const auto& erfolg) {
        for (int i = 0; i < kJeProzess; ++i) {
            const std::string key = "P" + std::to_string(nummer) + "-" + std::to_string(i);
            // Single keys and whole sections, mixed: both take the same lock.
            if (i % 2 == 0) {
                // A new TProfile is made for each write, so it holds no state from earlier writes.
                if (TProfile("Liste", ini).WriteString(key, "1")) erfolg(key);
                continue;
            }
            IniSectionWriter abschnitt("Liste", ini);
            abschnitt.Set(key, "1");
            abschnitt.Set(key + "b", "1");
            // Commit writes both keys together, so one success reports two names.
            if (abschnitt.Commit()) {
                erfolg(key);
                erfolg(key + "b");
            }
        }
    });
    // Per process, the 13 even `i` give 13 keys and the 12 odd `i` give 24 keys, 37 in all. Two
    // processes give 74 = 2 × (25 + 25 / 2).
    EXPECT_EQ(gemeldet.size(), size_t(2 * (kJeProzess + kJeProzess / 2)));
    const TProfile liste("Liste", ini);
    for (const auto& key : gemeldet) EXPECT_TRUE(liste.HasKey(key)) << key;
}

} // namespace
