#pragma once
// The word on an entry of the DIN or the maker's catalogue file, wherever
// its change is refused or greyed: those files ship with the program, the
// user changes a copy.
#include <string>
#include <string_view>

enum class Katalogeintrag { Bauteil, Fenster, Baustoff };

// The message of a refused command, naming the entry; katalog: the entry's
// file, 0 DIN, 1 maker's.
inline std::string NurKopierbarMeldung(Katalogeintrag was, std::string_view name, int katalog) {
    const bool baustoff = was == Katalogeintrag::Baustoff;
    std::string s = baustoff                         ? "Der Baustoff"
                    : was == Katalogeintrag::Bauteil ? "Das Bauteil"
                                                     : "Das Fenster";
    if (!name.empty()) s += " \"" + std::string(name) + "\"";
    const char* es = baustoff ? "ihn" : "es";
    return s + " gehört zur " + (katalog == 0 ? "DIN" : "QTX") +
           "-Datei, die mit dem Programm geliefert wird und nicht geändert werden kann.\n"
           "Übernehmen Sie " +
           es + " mit \"Kopieren\" in die Anwender-Datei und bearbeiten Sie " + es + " dort.";
}

// The status bar's hint and the tool tip on a command greyed for such an
// entry: short enough for the status bar; empty for the user's file (2).
inline std::string NurKopierbarHinweis(int katalog) {
    if (katalog == 2) return {};
    return std::string("Die ") + (katalog == 0 ? "DIN" : "QTX") +
           "-Datei wird mit dem Programm geliefert: mit \"Kopieren\" in die Anwender-Datei "
           "übernehmen und dort bearbeiten.";
}

// The message for the first of the chosen entries of a file; empty for the
// user's file (2) or no choice.
template <class Auswahl>
std::string NurKopierbarAuswahlMeldung(Katalogeintrag was, const Auswahl& auswahl, int katalog) {
    return katalog == 2 || auswahl.empty() ? std::string()
                                           : NurKopierbarMeldung(was, auswahl[0]->Name, katalog);
}
