#pragma once
// Entries are written to the user's catalogue file only. The DIN and maker's
// files ship with the program: whatever asks, their entries are copied into
// the user's file, and the files themselves change only when an older format
// is converted at start-up.
#include <filesystem>
#include <string>

inline std::string NurAnwenderdateiMeldung(const std::filesystem::path& datei,
                                           const std::filesystem::path& anwender) {
    return "Die Datei \"" + datei.string() +
           "\" wird mit dem Programm geliefert und nicht geändert; geändert wird nur die "
           "Anwender-Datei \"" +
           anwender.string() +
           "\". Übernehmen Sie den Eintrag mit \"Kopieren\" in die "
           "Anwender-Datei und ändern Sie ihn dort.";
}
