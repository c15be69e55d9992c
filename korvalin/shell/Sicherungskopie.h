#pragma once
// Recovery of an autosave copy when a project is opened: a copy "QZ4..." of
// the same project left in the autosave folder shows that the program did
// not end normally; the user chooses what becomes of it, and reads why when
// it cannot be read.
#include "stammwerk/modell/Markierung.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

class korpusMDIClient;

// What one file of the temporary folder is to the project being opened.
enum class KopieArt {
    Fremd,          // no project file of this version
    AnderesProjekt, // the copy of another project
    Beschaedigt,    // this project's, but it does not read as a whole
    Kopie,          // this project's, readable
};
// `pfad`: the project's full name as recorded beside the copy; without
// that record the name in the copy itself (cut at 260 bytes) counts.
KopieArt KopieArtBestimmen(std::span<const uint8_t> datei, const std::filesystem::path& projekt,
                           const std::optional<std::filesystem::path>& pfad = std::nullopt);

class TGesamtProjekt;
// The record of the project's full name beside a copy ("QZ4....pfad").
std::filesystem::path PfadAufzeichnung(const std::filesystem::path& kopie);
// The record of the marks of replaced values not confirmed yet
// ("QZ4....marken"): a project file has no room for them, and the reader of
// project files stays as it is.
std::filesystem::path MarkenAufzeichnung(const std::filesystem::path& kopie);
// Writes the copy of g with the records of its full name and its marks;
// false with `fehler`.
bool SicherungskopieSchreiben(TGesamtProjekt& g, const std::filesystem::path& kopie,
                              std::string& fehler);
// A new, empty copy name in the autosave folder (made there); empty on failure.
std::filesystem::path NeuerKopieName();
// Moves the copies and their companions from an older autosave folder (the
// temporary folder, which a restart of the machine may empty) into `neu`.
// Answers the message naming each file that could not be moved and why;
// empty when all went.
std::string SicherungskopienUmziehen(const std::filesystem::path& alt,
                                     const std::filesystem::path& neu);

struct Sicherungskopie {
    std::filesystem::path datei;
    std::vector<uint8_t> bytes; // as read, and as checked
    std::filesystem::file_time_type zeit;
    std::vector<GespeicherteMarkierung> marken; // from its record
};
// A copy that may be the project's but cannot be read, and why.
struct UnlesbareKopie {
    std::filesystem::path datei;
    std::string grund;
};
// The readable copies of the project in the folder, the newest (by the
// copy's file time) first. Files that cannot be read or are damaged are
// passed over and left alone; those that may be the project's go to
// `unlesbar` when given.
std::vector<Sicherungskopie>
SicherungskopienSuchen(const std::filesystem::path& ordner, const std::filesystem::path& projekt,
                       std::vector<UnlesbareKopie>* unlesbar = nullptr);
// Tells the user of each and lets them delete it.
void UnlesbareKopienMelden(const std::vector<UnlesbareKopie>& unlesbar);
// The newest of them.
std::optional<Sicherungskopie> SicherungskopieSuchen(const std::filesystem::path& ordner,
                                                     const std::filesystem::path& projekt);
// Removes a copy with its companion files and the record of its name.
void SicherungskopieEntfernen(const std::filesystem::path& kopie);
// Removes the empty "QZ4..." files written before `vor`: names taken by an
// autosave that died before it wrote.
void LeereKopienEntfernen(const std::filesystem::path& ordner, std::filesystem::file_time_type vor);

// A copy taken for the project read from its place.
struct GenommeneKopie {
    std::vector<GespeicherteMarkierung> marken; // for the project read
    // The copy itself when it holds marks: the file it was written over
    // holds the defaults, and only the copy's record tells them, so the copy
    // stays for the opened project's autosave to take over.
    std::filesystem::path behalten;
};
// Before the project file `datei` is read: 0 = go on opening `datei`
// (which choice 2 may have replaced), -1 = do not open. When a copy was
// taken, `genommen` says what comes of it.
int SicherungskopiePruefen(korpusMDIClient& client, std::string& datei,
                           GenommeneKopie* genommen = nullptr);
// What the marks of a copy brought back to the project read from it.
enum class GeretteteMarken {
    Keine,
    // Only values kept and marked: every reading of the file marks them
    // again, so the project does not differ from its file.
    NurBehaltene,
    // Marks of values replaced by defaults, which only the copy knew: the
    // project counts as changed.
    MitErsetzten,
};
// Puts the marks of a copy taken on the project read from it and computes
// its verdicts anew; where any landed, the user is told with
// GeretteteMarkierungenMelden.
GeretteteMarken GeretteteMarkierungenSetzen(TGesamtProjekt& g,
                                            const std::vector<GespeicherteMarkierung>& m);
void GeretteteMarkierungenMelden(const TGesamtProjekt& g);

// At start and on "Neu": the copy of a project that was never saved, left
// by a program that did not end normally, is offered as well. Copies whose
// lock a running program holds are that program's own.
enum class UnbenannteKopie {
    Keine,       // none taken: go on as without a copy
    Geoeffnet,   // a project made from the copy is open
    Abgebrochen, // cancelled or failed: nothing more happens
};
UnbenannteKopie UnbenannteSicherungskopiePruefen(korpusMDIClient& client);

// Choice 2: where the copy goes as a new project; empty when cancelled.
std::string SicherungskopieZielWaehlen(const korpusMDIClient& client);
// Writes the checked bytes to `ziel` (unless empty) and the copy's data
// sheets to the base `begleitZiel` (unless empty), then removes the copy
// unless it is kept. False, with the message shown, when the file could not
// be written.
bool SicherungskopieUebernehmen(const Sicherungskopie& kopie, const std::string& ziel,
                                const std::string& begleitZiel, bool kopieBehalten = false);
