/*
 * Builds the backup-copy dialog's resource in code, so that its texts can follow the case (Fall)
 * and whether the copy carries marks of replaced values. The helper functions choose one text per
 * control. ressource places the controls and, with marks, adds a note and moves the button row
 * down. The constructor sets the three radio buttons from the caller's words through a transfer
 * buffer and binds the help button to a fixed help context.
 */
#include "korvalin/projekt/TSicherungskopieDialog.h"

#include "korvalin/shell/KorpusZustand.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "platform/window/CommandIds.h"
#include "platform/window/ResponseTable.h"

namespace {

using K = TControlKind;
using D = TSicherungskopieDialog;

// Fall::Projektdatei reaches the default branch, which says the copy is newer than the project
// file.
const char* vergleich(D::Fall fall) {
    switch (fall) {
    case D::Fall::Unbenannt:
        return "Das Programm wurde nicht normal beendet.";
    case D::Fall::Aelter:
        return "Die Sicherungskopie ist älter als die Projektdatei!";
    case D::Fall::Gleich:
        return "Die Sicherungskopie stimmt mit der Projektdatei überein.";
    default:
        return "Die Sicherungskopie ist neuer als die Projektdatei!";
    }
}

constexpr const char* kGeloescht = "Sicherungskopie wird gelöscht";
constexpr const char* kBleibt = "Sicherungskopie bleibt erhalten (ersetzte Werte)";

std::string oeffnen(D::Fall fall, bool mitMarken) {
    // The unsaved project's copy stays as its own autosave.
    if (fall == D::Fall::Unbenannt)
        return "Sicherungskopie als unbenanntes Projekt öffnen.\nSicherungskopie bleibt bis zum "
               "Speichern oder Schließen erhalten";
    // With marks the copy survives being taken over; without marks it is deleted.
    return std::string("Sicherungskopie öffnen und Projektdatei überschreiben.\n") +
           (mitMarken ? kBleibt : kGeloescht);
}

// An unsaved project has no file to keep, so only the copy's fate is stated, and in that case it
// is deleted whatever mitMarken says.
std::string neuesProjekt(D::Fall fall, bool mitMarken) {
    if (fall == D::Fall::Unbenannt)
        return std::string("Sicherungskopie als neues Projekt speichern.\n") + kGeloescht;
    return std::string("Sicherungskopie als neues Projekt speichern, Projektdatei bleibt\n"
                       "unverändert. ") +
           (mitMarken ? kBleibt : kGeloescht);
}

// An unsaved project has no file to open, so discarding only deletes the copy.
std::string verwerfen(D::Fall fall, bool mitMarken) {
    if (fall == D::Fall::Unbenannt) return "Sicherungskopie löschen";
    // A copy that is the project file still keeps the marks of its replaced values.
    return std::string("Projektdatei öffnen. ") +
           (mitMarken && fall == D::Fall::Gleich ? "Sicherungskopie bleibt erhalten" : kGeloescht);
}

TDialogResource ressource(D::Fall fall, bool mitMarken) {
    const bool unbenannt = fall == D::Fall::Unbenannt;
    // The marks note spans 96 to 136 vertically, so with it the OK, Abbrechen and Hilfe row moves
    // down from 124 to 144. The dialog is 22 units taller than the top of that row: 146 without
    // the note, 166 with it.
    const int unten = mitMarken ? 144 : 124;
    TDialogResource r;
    r.caption = "Sicherungskopie";
    r.size = {256, unten + 22};
    // The radio buttons are listed in the order IDC_OEFFNEN, IDC_NEUES_PROJEKT, IDC_VERWERFEN,
    // which is also the order in which the constructor checks wahl[0] to wahl[2].
    r.controls = {
        {K::Static,
         201,
         unbenannt ? "Es existiert eine Sicherungskopie eines nicht gespeicherten Projekts."
                   : "Es existiert eine Sicherungskopie des Projekts.",
         {10, 8, 246, 17}},
        {K::Static, 202, vergleich(fall), {10, 18, 246, 27}},
        {K::RadioButton, D::IDC_OEFFNEN, oeffnen(fall, mitMarken), {14, 34, 246, 52}, true},
        {K::RadioButton, D::IDC_NEUES_PROJEKT, neuesProjekt(fall, mitMarken), {14, 56, 246, 74}},
        {K::RadioButton, D::IDC_VERWERFEN, verwerfen(fall, mitMarken), {14, 78, 246, 88}},
        {K::DefButton, IDOK, "OK", {10, unten, 70, unten + 14}},
        {K::Button, IDCANCEL, "Abbrechen", {98, unten, 158, unten + 14}},
        {K::Button, IDHELP, "&Hilfe", {186, unten, 246, unten + 14}},
    };
    if (mitMarken)
        r.controls.push_back({K::Static,
                              D::IDC_MARKEN,
                              "Die Sicherungskopie enthält ersetzte Werte, die noch nicht "
                              "bestätigt sind. Wo sie deshalb erhalten bleibt, wird sie gelöscht, "
                              "sobald das Projekt gespeichert ist.",
                              {10, 96, 246, 136}});
    return r;
}

} // namespace

TSicherungskopieDialog::TSicherungskopieDialog(TWindow* parent, uint16_t (&wahl)[3], Fall fall,
                                               bool mitMarken)
    : TDialog(parent, ressource(fall, mitMarken)) {
    // There is one Check per radio button, in the order the buttons are listed in ressource. The
    // dialog exchanges the button states through transfer_.
    transfer_.Check(wahl[0]).Check(wahl[1]).Check(wahl[2]);
    SetTransferBuffer(&transfer_);
    // Help opens the help file named in Korpus() at HILFE_KONTEXT (1155).
    Responses().Command(
        IDHELP, [] { Help().WinHelp(Korpus().HilfeDatei, HELP_CONTEXT, uint32_t(HILFE_KONTEXT)); });
}
