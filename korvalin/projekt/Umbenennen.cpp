// Renaming where the names stand: an edit over the cell of the selected row.
#include "korvalin/projekt/ProjektZeilen.h"
#include "korvalin/projekt/TProjektDialog.h"
#include "korvalin/shell/EditorZugang.h"
#include "korvalin/shell/TSftTree.h"
#include "platform/services/MessageBox.h"
#include "platform/window/ResponseTable.h"
#include "stammwerk/modell/TProjekt.h"

namespace {
// What the edit reads back, as the program's edit buffer held it.
constexpr size_t kEingabeLaenge = 79;
} // namespace

// Opens the in-place edit on the selected row. The envelope tree edits the column that was last
// clicked; the reference tree always edits column 0 and refuses group rows. Nothing happens
// without a selection or while an edit is already open.
void TProjektDialog::BearbeitungBeginnen(TSftTree* baum) {
    const int zeile = baum->GetSelectedItem();
    if (zeile < 0 || baum->IsEditing()) return;
    int spalte = 0;
    if (baum == huellBaum_) {
        spalte = baum->GetLastClickedColumn();
        // The type and the area are changed where they come from.
        if (spalte == 2 || spalte == 3) return HuellAendern(spalte);
        // An area row has no short name to edit in column 1.
        if (spalte == 1 && AuswahlFassade) return;
    } else if (AuswahlGruppe >= 0) {
        return;
    }
    // A row whose cell rectangle can't be obtained is scrolled into view first.
    if (!baum->GetCellRect(zeile, spalte)) baum->EnsureVisible(zeile);
    baum->EnsureColumnVisible(spalte);
    // The edit stops at what the name field holds, so nothing is cut unseen.
    TTreeEditorStyle stil;
    // Column 1 holds the short name and every other column the name; the limit is that field's
    // length plus one.
    stil.textLimit = unsigned(spalte == 1 ? kKurznamenLaenge : kNamenLaenge) + 1;
    baum->OpenEditor(zeile, spalte, std::move(stil));
    // While the edit is open the in-place edit is the default button; BearbeitungAbbrechen gives
    // the default back to IDOK.
    SetDefaultButton(IDC_EDIT_INPLACE);
}

void TProjektDialog::BearbeitungAbbrechen(TSftTree* baum) {
    if (!baum->IsEditing()) return;
    // Whether the editor has focus must be read before CloseEditor; focus returns to the tree only
    // when the editor had it.
    const bool fokus = baum->GetEditor() && baum->GetEditor()->HasFocus();
    baum->CloseEditor();
    SetDefaultButton(IDOK);
    if (fokus) baum->SetFocus();
}

void TProjektDialog::BearbeitungBeenden(TSftTree* baum) {
    TProjekt* p = projekt();
    if (!p || !baum->IsEditing()) return;
    // The text is cut twice: first to the edit buffer's 79 characters, then to the target field,
    // for example to kKurznamenLaenge for column 1.
    const std::string text = Gekuerzt(baum->GetEditorText(), kEingabeLaenge);
    const int zeile = baum->EditItem(), spalte = baum->EditColumn();
    // Only the name column refuses empty text; an empty short name is accepted.
    if (text.empty() && spalte == 0) {
        // The edit stays open for the name.
        MessageBox("Bitte geben Sie einen Namen ein.",
                   baum == huellBaum_ ? "Name ändern" : "Namen ändern",
                   MB_OK | MB_ICONSTOP | MB_TASKMODAL);
        if (auto* e = baum->GetEditor()) e->SetFocus();
        return;
    }
    const size_t laenge = spalte == 1 ? kKurznamenLaenge : kNamenLaenge;
    const std::string wert = Gekuerzt(text, laenge);
    baum->SetCellText(zeile, spalte, wert);
    if (baum == huellBaum_) {
        // The short name goes to whichever placed item is selected, component or window.
        if (spalte == 1) {
            if (AuswahlPBauteil) AuswahlPBauteil->Zusatztext = wert;
            if (AuswahlPFenster) AuswahlPFenster->Zusatztext = wert;
        } else if (AuswahlFassade) {
            AuswahlFassade->Name = wert;
        } else if (AuswahlPBauteil) {
            AuswahlPBauteil->Name = wert;
        } else if (AuswahlPFenster) {
            AuswahlPFenster->Name = wert;
        }
    } else if (AuswahlRBauteil) {
        // Reference types are renamed through the project by their number, and the open editors
        // are then told the new name.
        p->BauteilUmbenennen(wert, AuswahlRBauteil->Nummer);
        Editoren().TypUmbenannt(*AuswahlRBauteil);
    } else if (AuswahlRFenster) {
        p->FensterUmbenennen(wert, AuswahlRFenster->Nummer);
        Editoren().TypUmbenannt(*AuswahlRFenster);
    }
    // Every accepted edit reports the change and then closes the editor the same way a cancel
    // does.
    geaendertMelden();
    BearbeitungAbbrechen(baum);
}

void TProjektDialog::bearbeitenEintragen() {
    auto& r = Responses();
    // Both trees use the same three handlers; each lambda keeps its own tree pointer.
    for (auto* baum : {huellBaum_, bauteilBaum_}) {
        const int id = baum->GetId();
        r.Notify(id, TN_CELLACTIVATE, [this, baum] { BearbeitungBeginnen(baum); });
        r.Notify(id, TN_EDITCANCEL, [this, baum] { BearbeitungAbbrechen(baum); });
        r.Notify(id, TN_EDITEND, [this, baum] { BearbeitungBeenden(baum); });
    }
}
