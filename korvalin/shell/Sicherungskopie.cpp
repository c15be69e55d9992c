#include "korvalin/shell/Sicherungskopie.h"

#include "korvalin/projekt/TSicherungskopieDialog.h"
#include "korvalin/shell/Begleitdateien.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "platform/base/ByteImage.h"
#include "platform/base/ByteStream.h"
#include "platform/base/Directories.h"
#include "platform/base/FileIO.h"
#include "platform/services/MessageBox.h"
#include "stammwerk/modell/ProjektMarkierungen.h"
#include "stammwerk/modell/TDateiKopf.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/WertePruefung.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPraefix = "QZ4";
constexpr const char* kEndung = ".tmp";
constexpr const char* kPfadEndung = ".pfad";
constexpr const char* kMarkenEndung = ".marken";

// Names are the same file only when they are the same path: case matters here.
fs::path normal(const fs::path& p) {
    std::error_code ec;
    const fs::path absolut = fs::absolute(p, ec);
    return (ec ? p : absolut).lexically_normal();
}

// The file times compared as the original did, to the second.
int64_t sekunden(fs::file_time_type t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

bool loeschen(const fs::path& p) {
    std::error_code ec;
    return fs::remove(p, ec);
}

void meldung(const std::string& text) {
    MessageBox(text, "Projekt-Datei öffnen", MB_OK | MB_ICONEXCLAMATION);
}

bool istKopie(const fs::path& p) {
    return p.filename().string().starts_with(kPraefix) && p.extension() == kEndung;
}

// The full name recorded beside the copy; none for copies of older programs.
std::optional<fs::path> gespeicherterPfad(const fs::path& kopie) {
    std::error_code ec;
    if (!fs::exists(PfadAufzeichnung(kopie), ec)) return std::nullopt;
    const auto r = ReadWholeFile(PfadAufzeichnung(kopie), 64 * 1024);
    if (!r.ok || r.bytes.empty()) return std::nullopt;
    return fs::path(std::string(r.bytes.begin(), r.bytes.end()));
}

// An error without the name it quotes: the message names the file once.
std::string ohnePfad(std::string fehler, const fs::path& p) {
    const std::string zitat = " \"" + p.string() + "\"";
    if (const auto stelle = fehler.find(zitat); stelle != std::string::npos)
        fehler.erase(stelle, zitat.size());
    return fehler;
}

std::vector<GespeicherteMarkierung> gespeicherteMarken(const fs::path& kopie) {
    std::error_code ec;
    if (!fs::exists(MarkenAufzeichnung(kopie), ec)) return {};
    const auto r = ReadWholeFile(MarkenAufzeichnung(kopie), 4 * 1024 * 1024);
    if (!r.ok) return {};
    return MarkierungenLesen(std::string(r.bytes.begin(), r.bytes.end()));
}

// The copy and the records beside it.
void kopieLoeschen(const fs::path& kopie) {
    loeschen(kopie);
    loeschen(PfadAufzeichnung(kopie));
    loeschen(MarkenAufzeichnung(kopie));
}

} // namespace

fs::path PfadAufzeichnung(const fs::path& kopie) {
    return fs::path(kopie).replace_extension(kPfadEndung);
}

fs::path MarkenAufzeichnung(const fs::path& kopie) {
    return fs::path(kopie).replace_extension(kMarkenEndung);
}

bool SicherungskopieSchreiben(TGesamtProjekt& g, const fs::path& kopie, std::string& fehler) {
    // The copy's own field holds the name cut at 260 bytes: the whole name
    // goes beside it, first, so that no copy stands without it.
    const auto r = WriteFileAtomically(PfadAufzeichnung(kopie), g.Pfad().string());
    if (!r.ok) {
        fehler = r.error;
        return false;
    }
    // The marks go first as well: a copy read without them would count
    // replaced defaults as the user's values. Old marks go only after the
    // new copy stands, so that a failed write keeps the old copy whole.
    const std::string marken = MarkierungenText(MarkierungenSammeln(g));
    if (!marken.empty()) {
        if (const auto m = WriteFileAtomically(MarkenAufzeichnung(kopie), marken); !m.ok) {
            fehler = m.error;
            return false;
        }
    }
    if (!g.Speichern(kopie)) {
        fehler = g.LetzterFehler();
        return false;
    }
    if (marken.empty()) loeschen(MarkenAufzeichnung(kopie));
    return true;
}

fs::path NeuerKopieName() {
    const fs::path ordner = CurrentDirectories().state;
    std::error_code ec;
    if (!CreateFolders(ordner, ec)) return {};
    std::string muster = (ordner / (std::string(kPraefix) + "XXXXXX" + kEndung)).string();
    const int fd = ::mkstemps(muster.data(), int(std::string_view(kEndung).size()));
    if (fd < 0) return {};
    ::close(fd);
    return muster;
}

std::string SicherungskopienUmziehen(const fs::path& alt, const fs::path& neu) {
    std::error_code ec;
    if (alt.empty() || normal(alt) == normal(neu) || !fs::is_directory(alt, ec)) return {};
    CreateFolders(neu, ec);
    std::string fehler;
    for (fs::directory_iterator it(alt, ec), ende; !ec && it != ende; it.increment(ec)) {
        const fs::path von = it->path();
        std::error_code e;
        if (!von.filename().string().starts_with(kPraefix) || !it->is_regular_file(e)) continue;
        const fs::path nach = neu / von.filename();
        if (fs::exists(nach, e)) continue; // the names are unique: moved before
        const int fehlerNr = filefaults::TakeError(filefaults::Step::Rename, EXDEV);
        if (!fehlerNr && ::rename(von.c_str(), nach.c_str()) == 0) continue;
        // Another file system: copied, and the old one goes only once the copy stands.
        std::error_code zeitFehler;
        const auto zeit = fs::last_write_time(von, zeitFehler);
        auto inhalt = ReadWholeFile(von);
        FileResult r = inhalt;
        if (inhalt.ok) r = WriteFileAtomically(nach, inhalt.bytes);
        if (r.ok) {
            // The time tells the newest copy: set only when it was read.
            if (!zeitFehler) fs::last_write_time(nach, zeit, e);
            loeschen(von);
            continue;
        }
        fehler += "\"" + von.string() + "\"\n" + ohnePfad(r.error, von) + "\n";
    }
    if (fehler.empty()) return {};
    return "Sicherungskopien konnten nicht in den Ordner \"" + neu.string() +
           "\" übernommen werden:\n" + fehler +
           "\nSie bleiben im temporären Ordner, den ein Neustart des Rechners leeren kann.";
}

KopieArt KopieArtBestimmen(std::span<const uint8_t> datei, const fs::path& projekt,
                           const std::optional<fs::path>& pfad) {
    ByteReader in(datei);
    TDateiKopf kopf;
    const bool projektKopf = kopf.Lesen(in, DateiTypProjekt, RegelV600) == 1;
    fs::path name;
    if (pfad) {
        name = *pfad;
    } else {
        if (!projektKopf) return KopieArt::Fremd;
        in.ReadI16(); // the variant count, read with the rest below
        const ByteImage bild = in.ReadImage(TGesamtProjekt::kImageSize);
        if (!in.Ok()) return KopieArt::Fremd;
        name = bild.Text(0, TGesamtProjekt::kPfadWidth);
    }
    if (name.empty() || normal(name) != normal(projekt)) return KopieArt::AnderesProjekt;
    if (!projektKopf) return KopieArt::Beschaedigt;
    TGesamtProjekt probe(projekt.parent_path());
    return probe.Oeffnen(datei, projekt) == 0 ? KopieArt::Kopie : KopieArt::Beschaedigt;
}

std::vector<Sicherungskopie> SicherungskopienSuchen(const fs::path& ordner, const fs::path& projekt,
                                                    std::vector<UnlesbareKopie>* unlesbar) {
    std::vector<fs::path> kandidaten;
    std::error_code ec;
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        std::error_code typ;
        if (istKopie(it->path()) && it->is_regular_file(typ)) kandidaten.push_back(it->path());
    }
    std::sort(kandidaten.begin(), kandidaten.end());
    std::vector<Sicherungskopie> kopien;
    const auto melden = [&](const fs::path& pfad, const std::string& grund) {
        if (unlesbar) unlesbar->push_back({pfad, grund});
    };
    for (const auto& pfad : kandidaten) {
        const auto name = gespeicherterPfad(pfad);
        auto inhalt = ReadWholeFile(pfad);
        if (!inhalt.ok) {
            // Whose it is cannot be told without its record: the user is told.
            if (!name || normal(*name) == normal(projekt))
                melden(pfad, ohnePfad(inhalt.error, pfad));
            continue;
        }
        // A name just taken by a running autosave, or one that died before it wrote.
        if (inhalt.bytes.empty()) continue;
        const KopieArt art = KopieArtBestimmen(inhalt.bytes, projekt, name);
        if (art == KopieArt::Beschaedigt)
            melden(pfad, "Die Sicherungskopie ist unvollständig oder beschädigt.");
        if (art != KopieArt::Kopie) continue;
        std::error_code zeitFehler;
        const auto zeit = fs::last_write_time(pfad, zeitFehler);
        if (zeitFehler) {
            melden(pfad, zeitFehler.message());
            continue;
        }
        kopien.push_back(
            Sicherungskopie{pfad, std::move(inhalt.bytes), zeit, gespeicherteMarken(pfad)});
    }
    // The names are random: only the copy's own time says which is the newest.
    // Equal times fall back to the name, the same on every file system.
    std::sort(kopien.begin(), kopien.end(), [](const auto& a, const auto& b) {
        return a.zeit != b.zeit ? a.zeit > b.zeit : a.datei < b.datei;
    });
    return kopien;
}

void UnlesbareKopienMelden(const std::vector<UnlesbareKopie>& unlesbar) {
    for (const auto& u : unlesbar) {
        const std::string text = "Eine Sicherungskopie kann nicht gelesen werden:\n\"" +
                                 u.datei.string() + "\"\n" + u.grund +
                                 "\n\nSoll die Sicherungskopie gelöscht werden?\nMit \"Nein\" "
                                 "bleibt sie erhalten und wird beim nächsten Öffnen wieder "
                                 "gemeldet.";
        if (MessageBox(text, "Sicherungskopie", MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
            SicherungskopieEntfernen(u.datei);
    }
}

std::optional<Sicherungskopie> SicherungskopieSuchen(const fs::path& ordner,
                                                     const fs::path& projekt) {
    auto kopien = SicherungskopienSuchen(ordner, projekt);
    if (kopien.empty()) return std::nullopt;
    return std::move(kopien.front());
}

void SicherungskopieEntfernen(const fs::path& kopie) {
    kopieLoeschen(kopie);
    TGesamtProjekt ohne(kopie.parent_path());
    DatenblattDateienLoeschen(ohne, BegleitBasis(kopie), true);
}

void LeereKopienEntfernen(const fs::path& ordner, fs::file_time_type vor) {
    std::error_code ec;
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        std::error_code e;
        if (!it->path().filename().string().starts_with(kPraefix) || !it->is_regular_file(e) ||
            it->file_size(e) != 0 || e)
            continue;
        // A running autosave fills its new name at once; one left empty long
        // since was made by a program that died before it wrote.
        if (fs::last_write_time(it->path(), e) < vor && !e) {
            kopieLoeschen(it->path());
        }
    }
}

namespace {

// Whether the copy's marks hold values replaced by defaults, which only the
// marks tell from typed ones. Values kept as read (a λ of 0) are marked
// again by every reading of the copy's bytes: they need no copy to live on.
bool mitErsetztenWerten(const Sicherungskopie& kopie) {
    if (kopie.marken.empty()) return false;
    TGesamtProjekt g(Korpus().Programmverzeichnis);
    if (g.Oeffnen(kopie.bytes, kopie.datei) != 0) return true;
    return GeretteteMarkierungenSetzen(g, kopie.marken) == GeretteteMarken::MitErsetzten;
}

} // namespace

int SicherungskopiePruefen(korpusMDIClient& client, std::string& datei, GenommeneKopie* genommen) {
    const fs::path ordner = CurrentDirectories().state;
    LeereKopienEntfernen(ordner, fs::file_time_type::clock::now() - std::chrono::minutes(10));
    std::vector<UnlesbareKopie> unlesbar;
    auto kopien = SicherungskopienSuchen(ordner, datei, &unlesbar);
    UnlesbareKopienMelden(unlesbar);
    if (kopien.empty()) return 0;
    const Sicherungskopie& kopie = kopien.front();
    std::error_code ec;
    const auto projektZeit = fs::last_write_time(datei, ec);
    // A copy the project was saved after may still hold work the save did
    // not (another program's save, a clock set back): the user decides.
    // A copy with marks that was taken over the project file is written again
    // right after it, often within the same second: only a file time truly
    // before the project's calls it older, so that its marks are not offered
    // for deletion as stale.
    const bool aelter = !ec && (kopie.marken.empty() ? sekunden(kopie.zeit) <= sekunden(projektZeit)
                                                     : kopie.zeit < projektZeit);
    // A copy once written over the project file is that file still: its
    // marks describe it, and deleting them would let the replaced defaults
    // count as the user's input. The project file opens with them, and the
    // copy stays for them.
    const auto projekt = ReadWholeFile(datei);
    const bool gleich = projekt.ok && projekt.bytes == kopie.bytes;
    // Marks live on only where the opened project takes them.
    const bool mitMarken = genommen && mitErsetztenWerten(kopie);
    const bool markenBleiben = mitMarken && gleich;

    // Nothing chosen beforehand: Enter alone must not overwrite the project.
    uint16_t wahl[3] = {0, 0, 0};
    using Fall = TSicherungskopieDialog::Fall;
    TSicherungskopieDialog dialog(&client, wahl,
                                  gleich   ? Fall::Gleich
                                  : aelter ? Fall::Aelter
                                           : Fall::Projektdatei,
                                  mitMarken);
    if (dialog.Execute() != IDOK) return -1;

    std::string ziel;
    if (wahl[0]) {
        ziel = datei;
    } else if (wahl[1]) {
        ziel = SicherungskopieZielWaehlen(client);
        if (ziel.empty()) return -1;
    } else if (!wahl[2]) {
        return 0; // nothing chosen: everything stays for the next time
    }
    // Replaced values live on only in the copy's marks: the copy stays until
    // they are confirmed or the project is saved. The project file opened as
    // it is takes neither the copy's bytes nor its sheets.
    const bool markenGelten = !ziel.empty() || markenBleiben;
    const bool behalten = markenGelten && mitMarken;
    if (!SicherungskopieUebernehmen(kopie, ziel, ziel.empty() ? std::string() : BegleitBasis(ziel),
                                    behalten))
        return -1;
    if (!ziel.empty()) datei = ziel;
    if (genommen && markenGelten) *genommen = {kopie.marken, behalten ? kopie.datei : fs::path()};
    // The older copies were answered with the newest one.
    for (size_t i = 1; i < kopien.size(); ++i) SicherungskopieEntfernen(kopien[i].datei);
    return 0;
}

std::string SicherungskopieZielWaehlen(const korpusMDIClient& client) {
    TOpenSaveDialog::TData daten = client.Dateidaten;
    // The question below asks about an existing file, once.
    daten.flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    if (!ExecuteSaveDialog(daten)) return {};
    std::error_code ec;
    if (fs::exists(daten.fileName, ec) && MessageBox("überschreiben?", "", MB_OKCANCEL) != IDOK)
        return {};
    return daten.fileName;
}

bool SicherungskopieUebernehmen(const Sicherungskopie& kopie, const std::string& ziel,
                                const std::string& begleitZiel, bool kopieBehalten) {
    const std::string kopieBasis = BegleitBasis(kopie.datei);
    TGesamtProjekt ohne(kopie.datei.parent_path());
    if (!ziel.empty()) {
        // The bytes that were checked replace the file in one step.
        const auto r = WriteFileAtomically(ziel, kopie.bytes);
        if (!r.ok) {
            meldung("Die Sicherungskopie konnte nicht übernommen werden!\n" + r.error);
            return false;
        }
    }
    bool begleitdateienUebernommen = true;
    if (!begleitZiel.empty()) {
        begleitdateienUebernommen = DatenblattDateienKopieren(ohne, kopieBasis, begleitZiel);
        if (!begleitdateienUebernommen)
            MessageBox("Datenblatt-Dateien der Sicherungskopie konnten nicht kopiert werden",
                       "Info", MB_OK);
    }
    if (kopieBehalten) return true;
    kopieLoeschen(kopie.datei);
    // Sheets that did not arrive stay beside the copy's name for the user.
    if (begleitdateienUebernommen) DatenblattDateienLoeschen(ohne, kopieBasis, true);
    return true;
}

GeretteteMarken GeretteteMarkierungenSetzen(TGesamtProjekt& g,
                                            const std::vector<GespeicherteMarkierung>& m) {
    if (m.empty()) return GeretteteMarken::Keine;
    MarkierungenSetzen(g, m);
    if (UnbestaetigteWerte(g).empty()) return GeretteteMarken::Keine;
    return UnbestaetigteWerteGruppieren(g).Ersetzt.empty() ? GeretteteMarken::NurBehaltene
                                                           : GeretteteMarken::MitErsetzten;
}

void GeretteteMarkierungenMelden(const TGesamtProjekt& g) {
    if (const std::string text = GeretteteWerteMeldung(g); !text.empty()) meldung(text);
}
