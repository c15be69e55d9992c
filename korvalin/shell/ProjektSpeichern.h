#pragma once
// Saving the open project ("&Speichern" 1010, "Speichern &unter..." 1020)
// with its data-sheet companion files and their backups, which hold the
// state of the last save. Both answer 1 when the project file was written
// and 0 when nothing was written (cancelled, not enough space, or the write
// failed: then the user was told and the project stays marked changed).
// Saving before the project is closed (`vorDemSchliessen`) leaves the
// output windows to the caller, who closes them once the save succeeded, so
// a new name does not ask about them.
#include "korvalin/shell/Speicherplatz.h"
#include "platform/base/FileLock.h"

#include <filesystem>
#include <string>
#include <vector>

int ProjektSpeichern(bool vorDemSchliessen = false);
int ProjektSpeichernUnter(bool vorDemSchliessen = false);

class TGesamtProjekt;
// A project file that another program saved since this one read it is
// overwritten only when the user says so.
bool UeberschreibenErlaubt(const TGesamtProjekt& g);

// "The project is open in another program (host, process)."
std::string InAnderemProgrammGeoeffnet(const std::filesystem::path& datei,
                                       const FileLock::Holder& wer);

// Defaults that replaced damaged values and that the user has not confirmed
// are written only when the user says so; false cancels the save.
bool ErsetzteWerteSpeichernErlaubt(const TGesamtProjekt& g);

// Editors with pending changes of the project's types hand them over after
// asking; 0 when the user cancelled, 1 otherwise.
int BearbeitungenUebernehmen();

// Before a copy of these types, or of placed items of them: the changes
// pending in their editors would go into the copy, where the editor's "Nein"
// could not take them back, so they are taken over after asking. False when
// the user cancelled: then nothing is to be copied.
bool BearbeitungenVorDemKopieren(const std::vector<const void*>& typen, const std::string& titel);

// A close was refused (by an editor or the project): each editor whose
// "Nein" discarded its changes for it takes them back, as its screen still
// shows them. The refusing window calls this, so that every way of closing
// is covered.
void VerworfenesZuruecknehmen();

// An open component or window editor as saving and closing see it.
class BearbeitungsEditor {
public:
    virtual ~BearbeitungsEditor() = default;
    // Changes not yet taken over, to a type of the project (not a catalogue entry).
    virtual bool HatProjektAenderungen() const = 0;
    // Assigns the working copy to the project's type and clears the changed flag.
    virtual void AenderungenUebernehmen() = 0;
    // See VerworfenesZuruecknehmen.
    virtual void VerwerfenZuruecknehmen() = 0;
    // The component or window type it edits.
    virtual bool BearbeitetTyp(const void* typ) const = 0;
};
