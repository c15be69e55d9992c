#pragma once
// The refusal of an editor on an entry of the DIN or the maker's catalogue
// file: those files ship with the program, the user changes a copy.
#include <string>
#include <string_view>

// was: "Das Bauteil" or "Das Fenster"; katalog: the entry's file, 0 DIN, 1 maker's.
inline std::string NurKopierbarMeldung(std::string_view was, std::string_view name, int katalog) {
    return std::string(was) + " \"" + std::string(name) + "\" gehört zur " +
           (katalog == 0 ? "DIN" : "QTX") +
           "-Datei, die mit dem Programm geliefert wird und nicht geändert werden kann.\n"
           "Übernehmen Sie es mit \"Kopieren\" in die Anwender-Datei und bearbeiten Sie es dort.";
}
