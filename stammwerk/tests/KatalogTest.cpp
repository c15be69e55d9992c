// Window and component catalogues: opening by version, damaged files,
// inserting with positions and numbers, moving a component by its kind,
// and saves that fail without losing the old file.
#include "stammwerk/modell/TBauteilDatei.h"
#include "stammwerk/modell/TFensterDatei.h"

#include "platform/base/ByteStream.h"
#include "platform/base/FileIO.h"
#include "testsupport/TempDir.h"

#include "ModellTestDateien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using modelltest::I32Bytes;
using modelltest::KopfBytes;
using testsupport::ReadText;
using testsupport::TempDir;
using testsupport::WriteText;

// Builds a fresh record of type T with the given name and a key of catalogue, group and position,
// with Untergruppe always 0. Nummer keeps T's default, because the tests expect the catalogue to
// assign it on insertion.
template <class T>
std::unique_ptr<T> typ(const char* name, uint16_t katalog, uint16_t gruppe, uint16_t position) {
    auto t = std::make_unique<T>();
    t->Name = name;
    t->Schluessel.Katalog = katalog;
    t->Schluessel.Gruppe = gruppe;
    t->Schluessel.Untergruppe = 0;
    t->Schluessel.Position = position;
    return t;
}

// Serializes one record through its own Speichern. A test can then assemble a catalogue file as
// header, 4-byte number and records, and compare a file's tail with a record byte for byte.
template <class T>
std::string satz(const T& t) {
    ByteWriter w;
    t.Speichern(w);
    return std::string(w.Bytes().begin(), w.Bytes().end());
}

// Searches the catalogue's list linearly for an exact name match and returns a const pointer, or
// null. Tests that change an entry in place therefore cast the const away.
template <class D>
const auto* finde(const D& d, const char* name) {
    return d.Liste().FirstThat([&](const auto& t) { return t.Name == name; });
}

TEST(FensterDatei, AMissingUserCatalogueOpensEmptyAndItsFirstWindowGetsNumber0) {
    TempDir dir;
    TFensterDatei d(dir.Path());
    // A missing file for selector 2 opens as an empty catalogue with code 0, not as an error.
    ASSERT_EQ(d.Oeffnen(2), 0);
    auto f = typ<TRFenster>("Holzfenster", 2, 1, 0);
    // Einfuegen returns 1 on success and takes the record, leaving f null. In the refused and
    // damaged cases it returns 0 and the caller keeps it.
    ASSERT_EQ(d.Einfuegen(f), 1);
    EXPECT_EQ(f, nullptr);
    ASSERT_NE(finde(d, "Holzfenster"), nullptr);
    EXPECT_EQ(finde(d, "Holzfenster")->Schluessel.Nummer, 0);
    EXPECT_EQ(d.Index().GetItemsInContainer(), 1u);

    // The saved file is a 512-byte header, then a 4-byte integer holding the last number given out
    // (0 after this first insertion), then the records exactly as satz writes them.
    const std::string datei = ReadText(dir / "fnst_anw.dat");
    ASSERT_GE(datei.size(), 516u);
    EXPECT_EQ(datei.substr(0, 512), KopfBytes("6.00", 6));
    EXPECT_EQ(datei.substr(512, 4), I32Bytes(0));
    EXPECT_EQ(datei.substr(516), satz(*finde(d, "Holzfenster")));
}

// Result of Oeffnen for a file of each version: windows of "4.00" to "6.00"
// are current, components only of "6.00".
TEST(KatalogDatei, OlderVersionsGiveTheirCodesAndReadNothing) {
    // Holds the expected Oeffnen codes per header version. A 0 means the file was read; any other
    // code means its record was left out.
    struct Fall {
        const char* version;
        int fenster, bauteil;
    };
    // Worked rows: "3.00" gives 4 for windows and 4 for components, so neither list holds its
    // record. "4.00" gives 0 for windows and 5 for components, so only the window list holds one.
    const Fall faelle[] = {{"1.00", 3, 2}, {"2.00", 3, 3}, {"3.00", 4, 4}, {"4.00", 0, 5},
                           {"5.00", 0, 6}, {"6.00", 0, 0}, {"7.00", 1, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.version);
        // Each case gets a fresh directory, so no file from an earlier version is seen.
        TempDir dir;
        const std::string fenster = satz(*typ<TRFenster>("F", 1, 1, 0));
        WriteText(dir / "fnst_qtx.dat", KopfBytes(f.version, 5) + I32Bytes(0) + fenster);
        const std::string bauteil = satz(*typ<TRBauteil>("B", 1, 1, 0));
        WriteText(dir / "bt_qtx.dat", KopfBytes(f.version, 7) + I32Bytes(0) + bauteil);
        TFensterDatei fd(dir.Path());
        TBauteilDatei bd(dir.Path());
        EXPECT_EQ(fd.Oeffnen(1), f.fenster);
        EXPECT_EQ(bd.Oeffnen(1), f.bauteil);
        EXPECT_EQ(fd.Liste().GetItemsInContainer(), f.fenster == 0 ? 1u : 0u);
        EXPECT_EQ(bd.Liste().GetItemsInContainer(), f.bauteil == 0 ? 1u : 0u);
    }
}

TEST(KatalogDatei, AForeignHeaderIsRefusedAndTheFileNotOverwritten) {
    TempDir dir;
    // A header built with a different kind than the catalogue files use, followed by a last number
    // of 0.
    const std::string projekt = KopfBytes("6.00", 0) + I32Bytes(0);
    WriteText(dir / "bt_anw.dat", projekt);
    TBauteilDatei d(dir.Path());
    // The file is refused with code 1. From then on Speichern and Einfuegen both return 0, the
    // reason says the file is not overwritten, and b stays with the caller.
    EXPECT_EQ(d.Oeffnen(2), 1);
    EXPECT_EQ(d.Speichern(2), 0);
    EXPECT_NE(d.LetzterFehler().find("nicht überschrieben"), std::string::npos);
    auto b = typ<TRBauteil>("Wand", 2, 1, 0);
    EXPECT_EQ(d.Einfuegen(b), 0);
    EXPECT_NE(b, nullptr);
    // The foreign file is left byte for byte as it was.
    EXPECT_EQ(ReadText(dir / "bt_anw.dat"), projekt);
}

TEST(KatalogDatei, SelectorsOutsideTheCatalogueSelectNoFile) {
    TempDir dir;
    TBauteilDatei b(dir.Path());
    TFensterDatei f(dir.Path());
    // Component selector 0 and window selectors 3 and -1 all lie outside the catalogue: Oeffnen
    // gives 1 and Speichern 0.
    EXPECT_EQ(b.Oeffnen(0), 1);
    EXPECT_EQ(b.Speichern(0), 0);
    EXPECT_EQ(f.Oeffnen(3), 1);
    EXPECT_EQ(f.Speichern(-1), 0);
    // None of these four calls may create a file in the directory.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(FensterDatei, AFileCutInARecordKeepsTheCompleteRecordsBeforeIt) {
    TempDir dir;
    const std::string a = satz(*typ<TRFenster>("A", 0, 1, 0));
    const std::string b = satz(*typ<TRFenster>("B", 0, 1, 1));
    // The header says last number 1. Record A is complete, and B is cut after its first 100 bytes.
    WriteText(dir / "fnst_din.dat", KopfBytes("6.00", 4) + I32Bytes(1) + a + b.substr(0, 100));
    TFensterDatei d(dir.Path());
    // A cut record still opens with code 0. The complete record before it is kept, selector 0 is
    // flagged damaged with an error text saying so, and the last number comes from the header.
    EXPECT_EQ(d.Oeffnen(0), 0);
    EXPECT_EQ(d.Liste().GetItemsInContainer(), 1u);
    EXPECT_NE(finde(d, "A"), nullptr);
    EXPECT_TRUE(d.Beschaedigt(0));
    EXPECT_NE(d.LetzterFehler().find("beschädigt"), std::string::npos);
    EXPECT_EQ(d.LetzteNummer(0), 1);
}

// Writing the records read before the damage would drop every record after
// it: the damaged file is left as it is.
TEST(FensterDatei, ADamagedFileIsNeverOverwritten) {
    TempDir dir;
    const std::string a = satz(*typ<TRFenster>("A", 2, 1, 0));
    const std::string b = satz(*typ<TRFenster>("B", 2, 1, 1));
    std::string kaputt = b;
    kaputt[0] = '\xff'; // a text count beyond the data
    kaputt[1] = '\xff';
    // The intact copy of B behind the broken record is what a rewrite from memory would lose.
    const std::string datei = KopfBytes("6.00", 6) + I32Bytes(2) + a + kaputt + b;
    WriteText(dir / "fnst_anw.dat", datei);
    TFensterDatei d(dir.Path());
    ASSERT_EQ(d.Oeffnen(2), 0);
    ASSERT_TRUE(d.Beschaedigt(2));

    // With selector 2 flagged damaged, every write on it is refused. Speichern fails; Einfuegen
    // leaves neu with the caller, A at position 0 and the last number at 2; Loeschen leaves A
    // listed.
    EXPECT_EQ(d.Speichern(2), 0);
    EXPECT_NE(d.LetzterFehler().find("nicht überschrieben"), std::string::npos);
    auto neu = typ<TRFenster>("Neu", 2, 1, 0);
    EXPECT_EQ(d.Einfuegen(neu), 0);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(finde(d, "A")->Schluessel.Position, 0);
    EXPECT_EQ(d.LetzteNummer(2), 2);
    TISListImp<TRFenster> weg;
    // This list owns a copy of A, built from the listed entry.
    weg.Add(std::make_unique<TRFenster>(*finde(d, "A")));
    EXPECT_EQ(d.Loeschen(weg, 2), 0);
    EXPECT_NE(finde(d, "A"), nullptr);
    EXPECT_EQ(ReadText(dir / "fnst_anw.dat"), datei);

    // The other files of the catalogue are converted as before.
    ASSERT_EQ(d.Oeffnen(1), 0);
    std::vector<std::unique_ptr<TRFenster>> qtx;
    qtx.push_back(typ<TRFenster>("Q", 1, 1, 0));
    EXPECT_EQ(d.AltbestandUebernehmen(1, std::move(qtx), 0), 1);
}

TEST(FensterDatei, InsertingMovesLaterPositionsAndAFailedWriteMovesThemBack) {
    TempDir dir;
    TFensterDatei d(dir.Path());
    ASSERT_EQ(d.Oeffnen(2), 0);
    // Three windows P0, P1 and P2 at positions 0, 1 and 2 of group 2 in catalogue 2, leaving the
    // last number at 2.
    for (uint16_t p = 0; p < 3; ++p) {
        auto f = typ<TRFenster>(("P" + std::to_string(p)).c_str(), 2, 2, p);
        ASSERT_EQ(d.Einfuegen(f), 1);
    }
    // The same group of the maker's catalogue is not touched.
    ASSERT_EQ(d.Oeffnen(1), 0);
    std::vector<std::unique_ptr<TRFenster>> qtx;
    // Same group number and position 1, but in catalogue 1. The final checks show that inserting
    // into catalogue 2 never shifts it.
    qtx.push_back(typ<TRFenster>("Qtx", 1, 2, 1));
    ASSERT_EQ(d.AltbestandUebernehmen(1, std::move(qtx), 0), 1);
    // Snapshot of the user file before the failing insertion.
    const std::string vorher = ReadText(dir / "fnst_anw.dat");

    auto neu = typ<TRFenster>("Neu", 2, 2, 1);
    // Arms a one-shot failure of the next rename in the file layer, so the save inside Einfuegen
    // fails after the positions were shifted in memory.
    filefaults::FailNext(filefaults::Step::Rename);
    EXPECT_EQ(d.Einfuegen(neu), 0);
    // Clears the fault so it cannot hit a later write or test.
    filefaults::Clear();
    ASSERT_NE(neu, nullptr);
    // The failed insertion rolls back: P1 and P2 are at 1 and 2 again, no number was used up, Neu
    // is not listed, an error text is set and the file is unchanged.
    EXPECT_EQ(finde(d, "P1")->Schluessel.Position, 1);
    EXPECT_EQ(finde(d, "P2")->Schluessel.Position, 2);
    EXPECT_EQ(d.LetzteNummer(2), 2);
    EXPECT_EQ(finde(d, "Neu"), nullptr);
    EXPECT_FALSE(d.LetzterFehler().empty());
    EXPECT_EQ(ReadText(dir / "fnst_anw.dat"), vorher);

    // The failure left neu with the caller, so the same record can be inserted again.
    ASSERT_EQ(d.Einfuegen(neu), 1);
    // Inserting at position 1 moves every later entry of the same catalogue and group up by one:
    // P1 goes 1→2 and P2 goes 2→3. P0 stays at 0, and Qtx, in catalogue 1, stays at 1.
    EXPECT_EQ(finde(d, "P0")->Schluessel.Position, 0);
    EXPECT_EQ(finde(d, "Neu")->Schluessel.Position, 1);
    EXPECT_EQ(finde(d, "P1")->Schluessel.Position, 2);
    EXPECT_EQ(finde(d, "P2")->Schluessel.Position, 3);
    EXPECT_EQ(finde(d, "Qtx")->Schluessel.Position, 1);
    // The new number is the last one plus one: 2 + 1 = 3.
    EXPECT_EQ(finde(d, "Neu")->Schluessel.Nummer, 3);
}

TEST(BauteilDatei, BauteilUebernehmenMovesAKind8ComponentToGroup7WithANewNumber) {
    TempDir dir;
    TBauteilDatei d(dir.Path());
    ASSERT_EQ(d.Oeffnen(2), 0);
    auto b = typ<TRBauteil>("Kellerdecke", 2, 1, 0);
    ASSERT_EQ(d.Einfuegen(b), 1);
    // finde gives a const pointer, so the const is cast away to edit the entry in place, as an
    // editor would.
    TRBauteil* im = const_cast<TRBauteil*>(finde(d, "Kellerdecke"));
    // Kind 8 belongs to group 7, so the component no longer fits group 1.
    im->Bauteilart = 8;
    // The move puts it in group 7 with the next number, 0 + 1 = 1. List and index still hold one
    // entry each, so the old entry is removed, not kept beside the new one.
    ASSERT_EQ(d.BauteilUebernehmen(im), 1);
    const TRBauteil* neu = finde(d, "Kellerdecke");
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Schluessel.Gruppe, 7);
    EXPECT_EQ(neu->Schluessel.Nummer, 1);
    EXPECT_EQ(d.Liste().GetItemsInContainer(), 1u);
    EXPECT_EQ(d.Index().GetItemsInContainer(), 1u);

    // The file holds the moved record.
    TBauteilDatei wieder(dir.Path());
    ASSERT_EQ(wieder.Oeffnen(2), 0);
    ASSERT_EQ(wieder.Liste().GetItemsInContainer(), 1u);
    EXPECT_EQ(wieder.Liste()[0].Schluessel.Gruppe, 7);
}

// A component whose kind keeps it in its group is saved where it stands:
// its key and number, and the positions of the entries behind it, stay, in
// memory and in the file.
TEST(BauteilDatei, BauteilUebernehmenInItsOwnGroupKeepsEveryKey) {
    TempDir dir;
    TBauteilDatei d(dir.Path());
    ASSERT_EQ(d.Oeffnen(2), 0);
    // Two walls in group 1, at positions 0 and 1.
    for (auto [name, position] : {std::pair{"Wand A", 0}, std::pair{"Wand B", 1}}) {
        auto b = typ<TRBauteil>(name, 2, 1, uint16_t(position));
        ASSERT_EQ(d.Einfuegen(b), 1);
    }
    TRBauteil* a = const_cast<TRBauteil*>(finde(d, "Wand A"));
    const TBauteilSchluessel vorher = a->Schluessel;
    // Only Rsi changes; the kind stays the same, so the group does too.
    a->Rsi = 0.25;
    ASSERT_EQ(d.BauteilUebernehmen(a), 1);
    // The record is saved in place: the same object stays listed with its position and number, and
    // Wand B is not shifted.
    EXPECT_EQ(finde(d, "Wand A"), a);
    EXPECT_EQ(a->Schluessel.Position, vorher.Position);
    EXPECT_EQ(a->Schluessel.Nummer, vorher.Nummer);
    EXPECT_EQ(finde(d, "Wand B")->Schluessel.Position, 1);
    // Reading the file back shows the new Rsi and both positions as they were.
    TBauteilDatei wieder(dir.Path());
    ASSERT_EQ(wieder.Oeffnen(2), 0);
    EXPECT_DOUBLE_EQ(finde(wieder, "Wand A")->Rsi, 0.25);
    EXPECT_EQ(finde(wieder, "Wand A")->Schluessel.Position, 0);
    EXPECT_EQ(finde(wieder, "Wand B")->Schluessel.Position, 1);
}

TEST(BauteilDatei, GroupsOfTheKinds) {
    // The array index is the kind: kinds 0 and 1 share group 1, and kinds 7, 8 and 9 share group
    // 7.
    const int gruppen[] = {1, 1, 2, 3, 4, 5, 6, 7, 7, 7};
    for (int art = 0; art < 10; ++art)
        EXPECT_EQ(TBauteilDatei::GruppeDerBauteilart(art), gruppen[art]);
    // A kind past the table gives -1.
    EXPECT_EQ(TBauteilDatei::GruppeDerBauteilart(10), -1);
}

TEST(BauteilDatei, AFailedMoveLeavesTheComponentWhereItWas) {
    TempDir dir;
    TBauteilDatei d(dir.Path());
    ASSERT_EQ(d.Oeffnen(2), 0);
    auto b = typ<TRBauteil>("Dach", 2, 1, 0);
    ASSERT_EQ(d.Einfuegen(b), 1);
    TRBauteil* im = const_cast<TRBauteil*>(finde(d, "Dach"));
    // Kind 3 belongs to group 3, so the hand-over has to move the component.
    im->Bauteilart = 3;
    // The next write in the file layer fails, so the move's save fails.
    filefaults::FailNext(filefaults::Step::Write);
    EXPECT_EQ(d.BauteilUebernehmen(im), 0);
    filefaults::Clear();
    const TRBauteil* da = finde(d, "Dach");
    ASSERT_NE(da, nullptr);
    // Nothing of the move remains: group 1, number 0, last number still 0, and one index entry.
    EXPECT_EQ(da->Schluessel.Gruppe, 1);
    EXPECT_EQ(da->Schluessel.Nummer, 0);
    EXPECT_EQ(d.LetzteNummer(2), 0);
    EXPECT_EQ(d.Index().GetItemsInContainer(), 1u);
}

TEST(KatalogDatei, LoeschenRewritesTheFileWithoutTheRecordsAndKeepsTheLastNumber) {
    TempDir dir;
    TBauteilDatei d(dir.Path());
    ASSERT_EQ(d.Oeffnen(2), 0);
    // All three are inserted at position 0 of group 1, so the last number becomes 2.
    for (const char* n : {"A", "B", "C"}) {
        auto b = typ<TRBauteil>(n, 2, 1, 0);
        ASSERT_EQ(d.Einfuegen(b), 1);
    }
    TISListImp<TRBauteil> weg;
    weg.Add(*finde(d, "C"));
    // Loeschen removes C from both list and index and rewrites the file.
    ASSERT_EQ(d.Loeschen(weg, 2), 1);
    EXPECT_EQ(finde(d, "C"), nullptr);
    EXPECT_EQ(d.Index().GetItemsInContainer(), 2u);

    TBauteilDatei wieder(dir.Path());
    ASSERT_EQ(wieder.Oeffnen(2), 0);
    EXPECT_EQ(wieder.Liste().GetItemsInContainer(), 2u);
    // The header keeps the last number at 2 after C is gone, rather than dropping back.
    EXPECT_EQ(wieder.LetzteNummer(2), 2);
}

TEST(KatalogDatei, AFailedDeleteChangesNeitherFileNorMemory) {
    TempDir dir;
    TFensterDatei d(dir.Path());
    ASSERT_EQ(d.Oeffnen(2), 0);
    auto f = typ<TRFenster>("A", 2, 1, 0);
    ASSERT_EQ(d.Einfuegen(f), 1);
    const std::string vorher = ReadText(dir / "fnst_anw.dat");
    TISListImp<TRFenster> weg;
    weg.Add(*finde(d, "A"));
    // The delete's save fails at its rename step.
    filefaults::FailNext(filefaults::Step::Rename);
    EXPECT_EQ(d.Loeschen(weg, 2), 0);
    filefaults::Clear();
    // The record is still listed, and the file is unchanged.
    EXPECT_NE(finde(d, "A"), nullptr);
    EXPECT_EQ(ReadText(dir / "fnst_anw.dat"), vorher);
}

TEST(KatalogDatei, IndexRunsByNameWithoutRegardToCase) {
    TempDir dir;
    TFensterDatei d(dir.Path());
    ASSERT_EQ(d.Oeffnen(2), 0);
    // The names are inserted in an order that is not their name order.
    for (const char* n : {"kunststoff", "Aluminium", "Holz"}) {
        auto f = typ<TRFenster>(n, 2, 1, 0);
        ASSERT_EQ(d.Einfuegen(f), 1);
    }
    ASSERT_EQ(d.Index().GetItemsInContainer(), 3u);
    // Index entries reach their records through Typ and run by name: Aluminium, Holz, kunststoff.
    EXPECT_EQ(d.Index()[0].Typ->Name, "Aluminium");
    EXPECT_EQ(d.Index()[1].Typ->Name, "Holz");
    EXPECT_EQ(d.Index()[2].Typ->Name, "kunststoff");
}

} // namespace

namespace {

// A rename moves the entry in the index and reaches the file; a failed write
// puts the old name and place back.
TEST(KatalogDatei, RenamingResortsTheIndexAndAFailedWriteRestoresTheName) {
    TempDir dir;
    TBauteilDatei d(dir.Path());
    ASSERT_EQ(d.Oeffnen(2), 0);
    for (const char* n : {"Außenwand", "Dach", "Keller"}) {
        auto b = typ<TRBauteil>(n, 2, 1, 0);
        ASSERT_EQ(d.Einfuegen(b), 1);
    }
    // Collects the names in index order as they stand at each call.
    const auto index = [&] {
        std::vector<std::string> n;
        for (const auto& z : d.Index()) n.push_back(z.Typ->Name);
        return n;
    };
    // Points into the catalogue's list, so the rename's effect on the record itself can be
    // checked.
    auto* dach = finde(d, "Dach");
    const std::string vorher = ReadText(dir / "bt_anw.dat");
    filefaults::FailNext(filefaults::Step::Rename);
    EXPECT_EQ(d.Umbenennen(dach, "Übergang"), 0);
    filefaults::Clear();
    // Umbenennen returns 0 when its save fails. The record keeps its old name, the index its old
    // order, and the file its old bytes.
    EXPECT_EQ(dach->Name, "Dach");
    EXPECT_EQ(index(), (std::vector<std::string>{"Außenwand", "Dach", "Keller"}));
    EXPECT_EQ(ReadText(dir / "bt_anw.dat"), vorher);

    // After a successful rename "Übergang" sorts after "Keller", so the entry moves from the
    // middle of the index to its end.
    ASSERT_EQ(d.Umbenennen(dach, "Übergang"), 1);
    EXPECT_EQ(index(), (std::vector<std::string>{"Außenwand", "Keller", "Übergang"}));
    // The file holds the new name and no longer the old one.
    TBauteilDatei wieder(dir.Path());
    ASSERT_EQ(wieder.Oeffnen(2), 0);
    EXPECT_NE(finde(wieder, "Übergang"), nullptr);
    EXPECT_EQ(finde(wieder, "Dach"), nullptr);
}

} // namespace

namespace {

// Two user components, "Wand" and "Dach", each held by an editor that has
// changed its Rsi and not handed the change over.
struct ZweiEditoren {
    // dir is declared before d because d is built from dir.Path(), and members are initialised in
    // declaration order.
    TempDir dir;
    TBauteilDatei d{dir.Path()};
    // These point at entries in d's own list, the very objects the editors change.
    TRBauteil* wand = nullptr;
    TRBauteil* dach = nullptr;

    ZweiEditoren() {
        EXPECT_EQ(d.Oeffnen(2), 0);
        for (const char* n : {"Wand", "Dach"}) {
            // Wand goes to position 0 and Dach to position 1, both in group 1.
            auto b = typ<TRBauteil>(n, 2, 1, n[0] == 'W' ? 0 : 1);
            EXPECT_EQ(d.Einfuegen(b), 1);
        }
        wand = const_cast<TRBauteil*>(finde(d, "Wand"));
        dach = const_cast<TRBauteil*>(finde(d, "Dach"));
        for (TRBauteil* b : {wand, dach}) {
            // Editing begins before Rsi changes, so the state held is the one from before the
            // edit. The tests expect its Rsi of 0.13 in the file until the hand-over.
            d.BearbeitungBeginnen(b);
            b->Rsi = 0.25;
        }
    }
    // The record named `name` as the file holds it now.
    std::unique_ptr<TRBauteil> imDatei(const char* name) const {
        TBauteilDatei wieder(dir.Path());
        EXPECT_EQ(wieder.Oeffnen(2), 0);
        const TRBauteil* t = finde(wieder, name);
        return t ? std::make_unique<TRBauteil>(*t) : nullptr;
    }
};

// Whatever writes the file, a held record goes into it as it was when its
// editor opened, under the key the catalogue gives it now; only its own
// editor's hand-over brings its change, and the writes after that keep it.
TEST(KatalogDatei, AHeldRecordReachesTheFileOnlyThroughItsOwnEditor) {
    const struct {
        const char* schreibt;
        std::function<int(ZweiEditoren&)> schreiben;
        uint16_t wandPosition; // the key the catalogue gives "Wand" meanwhile
    } faelle[] = {
        {"the other editor hands over", [](ZweiEditoren& z) { return z.d.Uebernehmen(z.dach); }, 0},
        {"the other editor moves its component to another group",
         [](ZweiEditoren& z) {
             // Kind 3 moves Dach out of group 1.
             z.dach->Bauteilart = 3;
             return z.d.BauteilUebernehmen(z.dach);
         },
         0},
        {"an insertion in front of it",
         [](ZweiEditoren& z) {
             // Neu at position 0 of group 1 pushes Wand from 0 to 1, the only case where Wand's
             // position changes.
             auto neu = typ<TRBauteil>("Neu", 2, 1, 0);
             return z.d.Einfuegen(neu);
         },
         1},
        {"a deletion",
         [](ZweiEditoren& z) {
             TISListImp<TRBauteil> weg;
             // The deletion removes Dach.
             weg.Add(*z.dach);
             return z.d.Loeschen(weg, 2);
         },
         0},
        {"a rename of the other",
         [](ZweiEditoren& z) { return z.d.Umbenennen(z.dach, "Flachdach"); }, 0},
    };
    // A fresh pair of editors for each case, so no write of one case affects the next.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.schreibt);
        ZweiEditoren z;
        // Each write must succeed; on failure the catalogue's error text is shown.
        ASSERT_EQ(f.schreiben(z), 1) << z.d.LetzterFehler();
        auto wand = z.imDatei("Wand");
        ASSERT_NE(wand, nullptr);
        // The file holds Wand's held Rsi of 0.13, not the editor's 0.25, yet under the position
        // the catalogue gives it now and with the same number.
        EXPECT_DOUBLE_EQ(wand->Rsi, 0.13);
        EXPECT_EQ(wand->Schluessel.Position, f.wandPosition);
        EXPECT_EQ(wand->Schluessel.Nummer, z.wand->Schluessel.Nummer);
        EXPECT_DOUBLE_EQ(z.wand->Rsi, 0.25); // the editor keeps its change
        // A copy made of it meanwhile takes what the file holds.
        EXPECT_DOUBLE_EQ(z.d.Dateifassung(*z.wand).Rsi, 0.13);
        EXPECT_EQ(z.d.Dateifassung(*z.wand).Schluessel, z.wand->Schluessel);

        // Wand's own hand-over is the first write that brings 0.25 into the file.
        ASSERT_EQ(z.d.BauteilUebernehmen(z.wand), 1);
        EXPECT_DOUBLE_EQ(z.imDatei("Wand")->Rsi, 0.25);
        // After editing ends, an unrelated insertion into group 4 writes Wand as it now is,
        // keeping 0.25.
        z.d.BearbeitungBeenden(z.wand);
        auto noch = typ<TRBauteil>("Noch eins", 2, 4, 0);
        ASSERT_EQ(z.d.Einfuegen(noch), 1);
        EXPECT_DOUBLE_EQ(z.imDatei("Wand")->Rsi, 0.25);
    }
}

// A failed hand-over leaves the change unsaved, also for the next write.
TEST(KatalogDatei, AFailedHandOverKeepsTheRecordHeld) {
    ZweiEditoren z;
    // Wand's hand-over fails at the rename step.
    filefaults::FailNext(filefaults::Step::Rename);
    EXPECT_EQ(z.d.Uebernehmen(z.wand), 0);
    filefaults::Clear();
    // Dach's hand-over then writes the file, but Wand goes in with its held Rsi of 0.13, since its
    // own hand-over never succeeded.
    ASSERT_EQ(z.d.Uebernehmen(z.dach), 1);
    EXPECT_DOUBLE_EQ(z.imDatei("Wand")->Rsi, 0.13);
    EXPECT_DOUBLE_EQ(z.imDatei("Dach")->Rsi, 0.25);
}

// A rename is no editor's change: it reaches the file and the state an
// editor's "Nein" goes back to; a failed one changes neither.
TEST(KatalogDatei, ARenameOfAHeldRecordReachesTheFileAndItsHeldState) {
    ZweiEditoren z;
    // A name typed in the editor and not yet handed over.
    z.wand->Name = "Im Editor getippt";
    filefaults::FailNext(filefaults::Step::Rename);
    EXPECT_EQ(z.d.Umbenennen(z.wand, "Außenwand"), 0);
    filefaults::Clear();
    // The failed rename leaves both the editor's typed name and the held name "Wand" as they were.
    EXPECT_EQ(z.wand->Name, "Im Editor getippt");
    EXPECT_EQ(z.d.Gespeichert(z.wand)->Name, "Wand");

    // A successful rename changes the held state too, so going back restores the new name.
    ASSERT_EQ(z.d.Umbenennen(z.wand, "Außenwand"), 1);
    EXPECT_EQ(z.d.Gespeichert(z.wand)->Name, "Außenwand");
    auto datei = z.imDatei("Außenwand");
    ASSERT_NE(datei, nullptr);
    // The file has the new name but the held Rsi of 0.13, not the editor's 0.25.
    EXPECT_DOUBLE_EQ(datei->Rsi, 0.13);
    // Deleting the record forgets what was held of it.
    TISListImp<TRBauteil> weg;
    weg.Add(*z.wand);
    // Loeschen drops the held state along with the record, so Gespeichert then gives null.
    ASSERT_EQ(z.d.Loeschen(weg, 2), 1);
    EXPECT_EQ(z.d.Gespeichert(z.wand), nullptr);
}

} // namespace
