/*
 * Helpers shared by the reference-list dialogs. Zahl formats one double into a 64-byte buffer,
 * which snprintf cuts short if the text runs longer. TextEditor limits a cell's name length, and
 * ZahlEditor checks numbers against the cell input range.
 */
#include "korvalin/projekt/ReferenzListenZellen.h"

#include "hilfsmittel/DoubleValidator2.h"
#include "stammwerk/modell/Eingabebereiche.h"

#include <cstdio>

namespace referenzliste {

std::string Zahl(const char* format, double wert) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, format, wert);
    return puffer;
}

TTreeEditorStyle TextEditor() {
    TTreeEditorStyle stil;
    stil.textLimit = 40; // 39 characters and the end mark, as the files hold names
    return stil;
}

TTreeEditorStyle ZahlEditor() {
    TTreeEditorStyle stil;
    stil.validator = std::make_shared<TDoubleValidator2>(eingabe::Zelle.Von, eingabe::Zelle.Bis);
    return stil;
}

} // namespace referenzliste
