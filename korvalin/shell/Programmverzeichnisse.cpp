#include "korvalin/shell/Programmverzeichnisse.h"

#include "platform/base/Directories.h"
#include "platform/base/FileIO.h"
#include "platform/services/MessageBox.h"

#include <system_error>

namespace fs = std::filesystem;

bool ProgrammverzeichnisseAnlegen() {
    Directories dirs = CurrentDirectories();
    std::error_code ec;
    for (const auto& ordner : {dirs.programData, dirs.config, dirs.temp}) {
        if (CreateFolders(ordner, ec)) continue;
        MessageBox("Die Programmverzeichnisse können nicht angelegt werden.\n\"" + ordner.string() +
                       "\": " + ec.message(),
                   "Fehler", MB_OK | MB_ICONHAND);
        return false;
    }
    if (!PrepareDirectories(dirs)) {
        MessageBox("Die Programmverzeichnisse können nicht angelegt werden.", "Fehler",
                   MB_OK | MB_ICONHAND);
        return false;
    }
    // The copies are better kept where a restart of the machine leaves them,
    // but the program runs without that folder.
    if (CreateFolders(dirs.state, ec)) return true;
    const std::string text = "Der Ordner für die Sicherungskopien \"" + dirs.state.string() +
                             "\" kann nicht angelegt werden:\n" + ec.message() +
                             "\n\nDie Sicherungskopien werden im temporären Ordner \"" +
                             dirs.temp.string() +
                             "\" abgelegt, den ein Neustart des Rechners leeren kann.";
    dirs.state = dirs.temp;
    SetDirectories(dirs);
    MessageBox(text, "Sicherungskopie", MB_OK | MB_ICONEXCLAMATION);
    return true;
}
