/*
 * Supplies the default bodies of EditorZugang's editor and picker methods. The editors open as
 * windows on Korpus().Client, and the pickers run as modal dialogs owned by the project dialog.
 * Editoren() creates one shared default on first use and keeps it in Korpus(), where it is
 * returned on every later call.
 */
#include "korvalin/shell/EditorZugang.h"

#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/bauteil/TBauteilWahlDialog.h"
#include "korvalin/bauteil/TBauteilWindow.h"
#include "korvalin/bauteil/TFensterBearbeitenDialog.h"
#include "korvalin/bauteil/TFensterWahlDialog.h"
#include "korvalin/bauteil/TFensterWindow.h"
#include "korvalin/shell/KorpusZustand.h"

void EditorZugang::BauteilEditor(TRBauteil& typ, TPBauteil* platziert, EditorAuftrag auftrag,
                                 int bereich) {
    auto* client = Korpus().Client;
    // Without a client or an opened editor the order is dropped. TypBearbeiten and FlaecheEingeben
    // act on the editor after it opens, while Zeigen only opens it.
    if (!client) return;
    TBauteilDialog* editor = BauteilEditorOeffnen(*client, &typ, bereich, platziert);
    if (!editor) return;
    if (auftrag == EditorAuftrag::TypBearbeiten) editor->BauteilTypBearbeiten();
    if (auftrag == EditorAuftrag::FlaecheEingeben) editor->FlaecheEingeben();
}

void EditorZugang::FensterEditor(TRFenster& typ, TPFenster* platziert, EditorAuftrag auftrag) {
    auto* client = Korpus().Client;
    if (!client) return;
    TFensterBearbeitenDialog* editor = FensterEditorOeffnen(*client, &typ, platziert);
    if (editor && auftrag == EditorAuftrag::FlaecheEingeben) editor->FlaecheEingeben();
}

bool EditorZugang::BauteileWaehlen(std::vector<TBaustoffSchluessel>& gewaehlt) {
    TBauteilWahlDialog dialog(Korpus().ProjektDialog);
    // On cancel `gewaehlt` keeps its previous contents.
    if (dialog.Execute() != IDOK) return false;
    gewaehlt = dialog.Gewaehlt();
    return true;
}

bool EditorZugang::FensterWaehlen(std::vector<TBaustoffSchluessel>& gewaehlt) {
    TFensterEinfuegenDialog dlg(Korpus().ProjektDialog);
    if (dlg.Execute() != IDOK) return false;
    gewaehlt = dlg.Gewaehlt;
    return true;
}

bool EditorZugang::FensterAuswaehlen(TBaustoffSchluessel& gewaehlt) {
    TFensterSchluessel schluessel;
    // The dialog fills a local key, which reaches `gewaehlt` only when the user presses OK.
    TFensterWahlDialog dlg(Korpus().ProjektDialog, schluessel);
    if (dlg.Execute() != IDOK) return false;
    gewaehlt = schluessel;
    return true;
}

EditorZugang& Editoren() {
    auto& k = Korpus();
    // The default is made only when none is installed, so an installed EditorZugang is kept.
    if (!k.Editoren) k.Editoren = std::make_shared<EditorZugang>();
    return *k.Editoren;
}
