// The DIN and maker's catalogue files are written only when an older format
// is converted: every write of an entry, whatever operation asks for it,
// takes the user's file alone, and the shipped files stay byte for byte.
#include "stammwerk/modell/TBaustoffDatei.h"
#include "stammwerk/modell/TBauteilDatei.h"
#include "stammwerk/modell/TFensterDatei.h"

#include "platform/base/FileIO.h"
#include "testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using testsupport::ReadText;
using testsupport::TempDir;

// Builds one entry whose catalogue number is k, group 1, subgroup and position 0; anlegen passes
// the file number as k, so each entry lands in the file of that number. The if constexpr compiles
// the Lambda assignment only for TBaustoff.
template <class T>
std::unique_ptr<T> eintrag(const std::string& name, int katalog) {
    auto t = std::make_unique<T>();
    t->Name = name;
    t->Schluessel.Katalog = uint16_t(katalog);
    t->Schluessel.Gruppe = 1;
    t->Schluessel.Untergruppe = 0;
    t->Schluessel.Position = 0;
    if constexpr (std::is_same_v<T, TBaustoff>) t->Lambda = 0.04;
    return t;
}

// Each file of the catalogue with one entry named after it, written as the
// start-up conversion writes a file.
template <class D, class T>
void anlegen(D& d, const std::vector<int>& dateien) {
    for (int k : dateien) {
        std::vector<std::unique_ptr<T>> inhalt;
        inhalt.push_back(eintrag<T>("Datei " + std::to_string(k), k));
        // AltbestandUebernehmen must return 1 for each file. An ASSERT here returns only from this
        // helper, so the calling loop still goes on to its own checks after a failed set-up.
        ASSERT_EQ(d.AltbestandUebernehmen(k, std::move(inhalt), 0), 1) << d.LetzterFehler();
    }
}

template <class D>
std::map<int, std::string> dateien(const D& d, const std::vector<int>& ks) {
    std::map<int, std::string> m;
    // Reads every listed file's bytes, keyed by file number, so the state before and after a write
    // can be compared whole.
    for (int k : ks) m[k] = ReadText(d.Pfad(k));
    return m;
}

template <class D, class T>
T* finde(D& d, const std::string& name) {
    // Materials are found through Baustoffe(), which hands back a const pointer, so it is cast to
    // the mutable T* the write routes need. The other catalogues pass what FirstThat finds in
    // Liste() to Eintrag.
    if constexpr (std::is_same_v<T, TBaustoff>)
        return const_cast<T*>(
            d.Baustoffe().FirstThat([&](const TBaustoff& b) { return b.Name == name; }));
    else
        return d.Eintrag(d.Liste().FirstThat([&](const T& t) { return t.Name == name; }));
}

// Every entry write of each catalogue, on an entry of file k.
template <class D, class T>
std::vector<std::pair<const char*, std::function<int(D&, T&, int)>>> schreibwege() {
    // Each route takes the catalogue, the entry read from file k, and k, and returns the
    // catalogue's result code. The caller expects 0 on files other than 2 and 1 on file 2.
    std::vector<std::pair<const char*, std::function<int(D&, T&, int)>>> w = {
        {"Speichern", [](D& d, T&, int k) { return d.Speichern(k); }},
        {"Einfuegen",
         [](D& d, T&, int k) {
             auto neu = eintrag<T>("Neu", k);
             const int r = d.Einfuegen(neu);
             // Einfuegen takes the unique_ptr by reference: a result of 0 must leave the entry
             // with the caller, and a success must take it, so r == 0 and neu != nullptr must
             // agree.
             EXPECT_EQ(r == 0, neu != nullptr) << "the caller keeps what was refused";
             return r;
         }},
        {"Loeschen",
         [](D& d, T& t, int k) {
             TISListImp<T> weg;
             // Loeschen receives a list holding a copy of t, not t itself.
             weg.Add(std::make_unique<T>(t));
             return d.Loeschen(weg, k);
         }},
    };
    // Materials are changed through Aendern with an edited copy; the other catalogues are changed
    // through Umbenennen and through an editor's handover.
    if constexpr (std::is_same_v<T, TBaustoff>) {
        w.push_back({"Aendern", [](D& d, T& t, int) {
                         TBaustoff neu = t;
                         neu.Lambda = 1.4;
                         return d.Aendern(&t, neu);
                     }});
    } else {
        w.push_back({"Umbenennen", [](D& d, T& t, int) { return d.Umbenennen(&t, "Umbenannt"); }});
        w.push_back({"Uebernehmen", [](D& d, T& t, int) {
                         // The name is changed in place between BearbeitungBeginnen and
                         // Uebernehmen, which is why the check after a refusal also looks for "Im
                         // Editor".
                         d.BearbeitungBeginnen(&t);
                         t.Name = "Im Editor";
                         const int r = d.Uebernehmen(&t);
                         d.BearbeitungBeenden(&t);
                         return r;
                     }});
    }
    if constexpr (std::is_same_v<T, TRBauteil>)
        w.push_back({"BauteilUebernehmen (other group)", [](D& d, T& t, int) {
                         d.BearbeitungBeginnen(&t);
                         t.Bauteilart = 3;
                         const int r = d.BauteilUebernehmen(&t);
                         d.BearbeitungBeenden(&t);
                         return r;
                     }});
    return w;
}

template <class D, class T>
void nurAnwenderdatei(const std::vector<int>& alle, const char* anwenderdatei) {
    for (const auto& [weg, schreiben] : schreibwege<D, T>()) {
        for (int k : alle) {
            // File 2 is the user's file; it is left out here and tested after the loop, where the
            // same write must succeed.
            if (k == 2) continue;
            SCOPED_TRACE(std::string(weg) + " on file " + std::to_string(k));
            TempDir dir;
            // A fresh folder and catalogue for each route and file, so no case sees another case's
            // files.
            D d(dir.Path());
            anlegen<D, T>(d, alle);
            const auto vorher = dateien(d, alle);
            T* t = finde<D, T>(d, "Datei " + std::to_string(k));
            ASSERT_NE(t, nullptr);
            const T gelesen = *t;
            EXPECT_EQ(schreiben(d, *t, k), 0);
            // The refusal message must name the refused file's path, the user's file and
            // "Kopieren" in quotes.
            EXPECT_NE(d.LetzterFehler().find(d.Pfad(k).string()), std::string::npos)
                << d.LetzterFehler();
            EXPECT_NE(d.LetzterFehler().find(anwenderdatei), std::string::npos);
            EXPECT_NE(d.LetzterFehler().find("\"Kopieren\""), std::string::npos);
            EXPECT_EQ(dateien(d, alle), vorher);
            // Memory is as the file holds it (an editor's own change aside).
            T* danach = finde<D, T>(d, "Datei " + std::to_string(k));
            if constexpr (!std::is_same_v<T, TBaustoff>)
                if (!danach) danach = finde<D, T>(d, "Im Editor");
            ASSERT_NE(danach, nullptr);
            // The key in memory still matches what was read, so a refused write leaves memory as
            // the file holds it.
            EXPECT_EQ(danach->Schluessel, gelesen.Schluessel);
            EXPECT_EQ((finde<D, T>(d, "Neu")), nullptr);
        }
        // The user's file takes the same write.
        SCOPED_TRACE(std::string(weg) + " on the user's file");
        TempDir dir;
        D d(dir.Path());
        anlegen<D, T>(d, alle);
        T* t = finde<D, T>(d, "Datei 2");
        ASSERT_NE(t, nullptr);
        // On file 2 the same write returns 1, so the routes are refused only for the other files.
        EXPECT_EQ(schreiben(d, *t, 2), 1) << d.LetzterFehler();
    }
}

TEST(NurAnwenderdatei, EveryEntryWriteOfTheComponentCatalogueTakesTheUsersFileOnly) {
    // The component catalogue has files 1 and 2 only; the window and material catalogues below
    // have files 0, 1 and 2.
    nurAnwenderdatei<TBauteilDatei, TRBauteil>({1, 2}, "bt_anw.dat");
}

TEST(NurAnwenderdatei, EveryEntryWriteOfTheWindowCatalogueTakesTheUsersFileOnly) {
    nurAnwenderdatei<TFensterDatei, TRFenster>({0, 1, 2}, "fnst_anw.dat");
}

TEST(NurAnwenderdatei, EveryEntryWriteOfTheMaterialCatalogueTakesTheUsersFileOnly) {
    nurAnwenderdatei<TBaustoffDatei, TBaustoff>({0, 1, 2}, "bs_anw.dat");
}

} // namespace
