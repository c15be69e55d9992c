/*
 * Saves the open project under its own name or under a new one. Both paths pass the same gates, in
 * this order: free space, pending editor changes (taken over only after asking), unconfirmed
 * replaced values, and a question before overwriting a file another program changed. A failed
 * write is reported and returns 0. After a successful write, the data-sheet companion files and
 * their backups are handled, and the changed flag is cleared. State is shared through Korpus():
 * the current project, its file lock, the unnamed flag and the save dialog data.
 */
#include "korvalin/shell/ProjektSpeichern.h"

#include "korvalin/projekt/AutoSicherung.h"

#include "korvalin/shell/Begleitdateien.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "platform/base/FileLock.h"
#include "platform/services/MessageBox.h"
#include "platform/window/MDIChild.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/WertePruefung.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitel = "Projekt speichern";

void info(const char* text) {
    MessageBox(text, "Info", MB_OK);
}

void nichtGespeichert(const TGesamtProjekt& g) {
    MessageBox("Das Projekt konnte nicht gespeichert werden!\n" + g.LetzterFehler() +
                   "\nDie Änderungen sind noch nicht gesichert.",
               kTitel, MB_OK | MB_ICONEXCLAMATION);
}

// All editors with changes, or those of the given types only.
std::vector<BearbeitungsEditor*> editorenMitAenderungen(const std::vector<const void*>* typen) {
    std::vector<BearbeitungsEditor*> liste;
    const auto* c = Korpus().Client;
    if (!c) return liste;
    // With no type list every editor counts; with a list, an editor counts when it edits any
    // listed type, so an empty list selects no editor.
    const auto gemeint = [typen](const BearbeitungsEditor& e) {
        return !typen ||
               std::ranges::any_of(*typen, [&e](const void* t) { return e.BearbeitetTyp(t); });
    };
    // Only component and window editors are searched. Windows that are not a BearbeitungsEditor
    // fail the dynamic_cast and are skipped.
    for (const auto* art : {&c->Ansichten.BauteilEditoren, &c->Ansichten.FensterEditoren})
        for (auto* w : *art)
            if (auto* e = dynamic_cast<BearbeitungsEditor*>(w);
                e && e->HatProjektAenderungen() && gemeint(*e))
                liste.push_back(e);
    return liste;
}

bool nachFrageUebernehmen(const std::vector<BearbeitungsEditor*>& editoren,
                          const std::string& folge, const std::string& titel) {
    // With no editor to hand over there is nothing to ask, and the caller goes on.
    if (editoren.empty()) return true;
    if (MessageBox("Es befinden sich Bauteile/Fenster in Bearbeitung. Die bereits vorgenommenen "
                   "Änderungen werden " +
                       folge + ". Die ursprünglichen Bauteile/Fenster werden überschrieben!",
                   titel, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return false;
    // Changes are taken over only after OK; Cancel leaves every editor as it was and stops the
    // caller.
    for (auto* e : editoren) e->AenderungenUebernehmen();
    return true;
}

} // namespace

bool UeberschreibenErlaubt(const TGesamtProjekt& g) {
    if (!g.AufPlatteGeaendert()) return true;
    // The default button is "No", so pressing Enter keeps the other program's version on disk.
    return MessageBox("Die Projekt-Datei \"" + g.Pfad().string() +
                          "\" wurde seit dem Öffnen von einem anderen Programm geändert.\n"
                          "Wenn Sie sie überschreiben, gehen dessen Änderungen verloren.\n\n"
                          "Überschreiben?",
                      kTitel, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

std::string InAnderemProgrammGeoeffnet(const fs::path& datei, const FileLock::Holder& wer) {
    return "Das Projekt \"" + datei.string() +
           "\" ist bereits in einem anderen Programm geöffnet (Rechner \"" + wer.host +
           "\", Prozess " + std::to_string(wer.pid) + ").";
}

bool ErsetzteWerteSpeichernErlaubt(const TGesamtProjekt& g) {
    const std::string frage = ErsetzteWerteSpeichernFrage(g);
    if (frage.empty()) return true;
    return MessageBox(frage, kTitel, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

void VerworfenesZuruecknehmen() {
    const auto* c = Korpus().Client;
    if (!c) return;
    for (const auto* art : {&c->Ansichten.BauteilEditoren, &c->Ansichten.FensterEditoren})
        for (auto* w : std::vector<TWindow*>(*art))
            if (auto* e = dynamic_cast<BearbeitungsEditor*>(w)) e->VerwerfenZuruecknehmen();
}

int BearbeitungenUebernehmen() {
    return nachFrageUebernehmen(editorenMitAenderungen(nullptr), "mitgespeichert", kTitel) ? 1 : 0;
}

bool BearbeitungenVorDemKopieren(const std::vector<const void*>& typen, const std::string& titel) {
    return nachFrageUebernehmen(editorenMitAenderungen(&typen), "übernommen und mitkopiert", titel);
}

int ProjektSpeichern(bool vorDemSchliessen) {
    auto& k = Korpus();
    auto* g = k.AktuellesProjekt;
    if (!g) return 0;
    // An unnamed project has no file to write to, so it goes through the dialog with the same
    // flag.
    if (k.ProjektUnbenannt) return ProjektSpeichernUnter(vorDemSchliessen);
    if (!SpeicherplatzPruefen(g->Pfad(), g->Speicherbedarf())) return 0;
    MruDateiVorn(g->Pfad().string());
    if (!BearbeitungenUebernehmen()) return 0;
    if (!ErsetzteWerteSpeichernErlaubt(*g)) return 0;
    if (!UeberschreibenErlaubt(*g)) return 0;
    if (!g->Speichern()) {
        // The backups keep the state of the last save that succeeded.
        nichtGespeichert(*g);
        return 0;
    }
    const std::string basis = BegleitBasis(g->Pfad());
    // Once the write succeeded, the old backups give way to new ones taken from the saved state. A
    // failure here is only reported: the save still returns 1.
    if (!BackupsLoeschen(*g, basis))
        info("Sicherungskopien der Datenblatt-Dateien konnten nicht gelöscht werden");
    if (!BackupsAnlegen(*g, basis))
        info("Sicherungskopien der Datenblatt-Dateien konnten nicht angelegt werden");
    ProjektGeaendertSetzen(false);
    AutoSicherungLoeschen();
    return 1;
}

int ProjektSpeichernUnter(bool vorDemSchliessen) {
    auto& k = Korpus();
    auto* g = k.AktuellesProjekt;
    if (!g) return 0;
    const std::string alteBasis = BegleitBasis(g->Pfad());
    // The dialog works on a copy, so Cancel leaves the stored dialog data unchanged; only a
    // confirmed name is kept.
    auto daten = k.SpeichernDaten;
    daten.fileName = g->Pfad().string();
    if (!ExecuteSaveDialog(daten)) return 0;
    k.SpeichernDaten.fileName = daten.fileName;
    // Before closing, the caller deals with the output windows, so they are neither asked about
    // nor closed here.
    if (!vorDemSchliessen && AusgabeWindowsOffen()) {
        if (MessageBox("Alle Ausgabe-Windows werden geschlossen!\nFortfahren? ", "Speichern unter",
                       MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return 0;
        AusgabeWindowsSchliessen();
    }
    const fs::path ziel = daten.fileName;
    if (!SpeicherplatzPruefen(ziel, g->Speicherbedarf())) return 0;
    if (!BearbeitungenUebernehmen()) return 0;
    if (!ErsetzteWerteSpeichernErlaubt(*g)) return 0;
    // The on-disk change check applies only when the target is the project's current file; a
    // different target is covered by the lock question below.
    if (ziel == g->Pfad() && !UeberschreibenErlaubt(*g)) return 0;
    // The lock moves with the project to its new name; a file another
    // program has open is overwritten only when the user says so.
    const bool neuerOrt =
        !k.ProjektSperre || k.ProjektSperre->LockPath() != FileLock::LockPathOf(ziel);
    std::shared_ptr<FileLock> neueSperre;
    if (neuerOrt) {
        neueSperre = std::make_shared<FileLock>();
        const auto r = neueSperre->Take(ziel);
        if (r == FileLock::Result::HeldElsewhere &&
            MessageBox(InAnderemProgrammGeoeffnet(ziel, neueSperre->Other()) +
                           "\nWenn Sie es überschreiben, gehen die Änderungen des anderen "
                           "Programms verloren.\n\nÜberschreiben?",
                       "Speichern unter", MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES)
            return 0;
        // Any result other than Taken leaves no lock for the target. For example, HeldElsewhere
        // answered with "Yes" saves, and the project then holds no lock.
        if (r != FileLock::Result::Taken) neueSperre.reset();
    }
    if (!g->SpeichernAls(ziel)) {
        nichtGespeichert(*g);
        return 0;
    }
    // The lock is swapped only after the write succeeded, so a failed write keeps the old lock.
    if (neuerOrt) k.ProjektSperre = std::move(neueSperre);
    // Only a file that was written becomes a recent file.
    MruDateiVorn(ziel.string());
    ProjektdateiMelden();
    if (k.ProjektWindow) k.ProjektWindow->SetCaption(g->Pfad().string());
    ProjektGeaendertSetzen(false);
    StatusProjektAnzeigen();

    const std::string neueBasis = BegleitBasis(g->Pfad());
    // Under the same name the files are already in place, and the backups
    // just made are the ones to keep.
    const bool gleicherName = GleicheBasis(alteBasis, neueBasis);
    // Under a new name, the sheets are copied from the old base, backups are made for the new
    // base, and only then are the old base's backups deleted.
    if (!gleicherName && !DatenblattDateienKopieren(*g, alteBasis, neueBasis))
        info("Datenblatt-Dateien konnten nicht kopiert werden");
    if (!BackupsAnlegen(*g, neueBasis))
        info("Sicherungskopien der Datenblatt-Dateien konnten nicht angelegt werden");
    if (!gleicherName && !BackupsLoeschen(*g, alteBasis))
        info("Sicherungskopien der Datenblatt-Dateien des umbenannten Projekts konnten nicht "
             "gelöscht werden");
    // The unnamed flag is still set here, so files left under the unnamed base are removed, unless
    // the new name uses that same base. The flag is cleared only afterwards.
    if (k.ProjektUnbenannt && !GleicheBasis(UnbenanntBasis(), neueBasis) &&
        !DatenblattDateienLoeschen(*g, UnbenanntBasis(), true))
        info("Dateien unbenannt.* konnten nicht entfernt werden");
    k.ProjektUnbenannt = false;
    AutoSicherungLoeschen();
    return 1;
}
