/*
 * Edits the list of area ranges of a component in a two-column table of name and percentage, with
 * a read-only field showing the sum. The buttons, and the context-menu commands tied to them,
 * change `Bereiche` through a small dialog, while in-place cell edits change single values.
 * `Summe` is rebuilt from `Bereiche` by `fuellen` and adjusted step by step by `ZelleUebernehmen`.
 * The dialog closes only when `Summe` is within 0.05 of 100. `AktuellerBereich` follows the
 * table's selection, and the row it holds when `SetupWindow` runs is selected if it exists.
 */
#include "korvalin/bauteil/TBauteilFlaechenBereicheDialog.h"

#include "hilfsmittel/DoubleValidator2.h"
#include "korvalin/bauteil/BauteilDiagramme.h"
#include "korvalin/bauteil/BauteilTexte.h"
#include "korvalin/bauteil/TAnteilAendernDialog.h"
#include "korvalin/shell/TSftTree.h"
#include "platform/services/MessageBox.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/Edit.h"
#include "platform/window/Menu.h"
#include "platform/window/PopupMenu.h"
#include "platform/window/ResponseTable.h"
#include "stammwerk/modell/Eingabebereiche.h"
#include "stammwerk/modell/TEinfachBauteil.h"

namespace {

using K = TControlKind;

// Control 108 is the table and 1042 is the sum field. The default button carries `IDOK` under the
// caption "Öffnen".
TDialogResource ressource() {
    TDialogResource r;
    r.caption = "Flächenbereiche";
    r.size = {250, 160};
    r.controls = {
        {K::Custom, 108, "", {6, 6, 190, 128}},
        {K::Button, 104, "Neu", {196, 6, 244, 18}},
        {K::Button, 107, "Kopieren", {196, 22, 244, 34}},
        {K::Button, 105, "Ändern", {196, 38, 244, 50}},
        {K::Button, 106, "Löschen", {196, 54, 244, 66}},
        {K::Static, 0, "Summe", {6, 134, 40, 142}},
        {K::Edit, 1042, "", {44, 132, 90, 144}},
        {K::Static, 0, "%", {94, 134, 110, 142}},
        {K::DefButton, IDOK, "Öffnen", {196, 100, 244, 112}},
        {K::Button, IDCANCEL, "Abbrechen", {196, 116, 244, 128}},
        {K::Button, 9, "Hilfe", {196, 132, 244, 144}},
    };
    return r;
}

} // namespace

TBauteilFlaechenBereicheDialog::TBauteilFlaechenBereicheDialog(TWindow* parent, TRBauteil* bauteil)
    : TDialog(parent, ressource()), bauteil_(bauteil), baum_(new TSftTree(this, 108)) {
    auto& r = Responses();
    // Each button id and its context-menu command id share one handler, so menu commands 12000 to
    // 12003 act exactly like the buttons.
    for (auto [a, b] : {std::pair{104, 12000}, {107, 12002}, {105, 12001}, {106, 12003}}) {
        auto h = a == 104   ? std::function<void()>([this] { Neu(); })
                 : a == 107 ? std::function<void()>([this] { Kopieren(); })
                 : a == 105 ? std::function<void()>([this] { Aendern(); })
                            : std::function<void()>([this] { Loeschen(); });
        r.Command(a, h);
        r.Command(b, h);
    }
    r.Command(9, [] { HilfeZeigen(1107); });
    r.Notify(108, TN_SELCHANGE, [this] { AktuellerBereich = baum_->GetSelectedItem(); });
    // Only column 0 (name, limited to `kNameWidth`) and column 1 (percentage, limited to 80
    // characters and bounded by `eingabe::Flaechenanteil`) open an editor.
    r.Notify(108, TN_CELLCLICK, [this] {
        const int z = baum_->GetSelectedItem(), s = baum_->GetLastClickedColumn();
        if (z < 0 || s < 0 || s > 1) return;
        TTreeEditorStyle stil;
        stil.textLimit = s == 0 ? unsigned(TEinfachBauteil::kNameWidth) : 80;
        if (s == 1)
            stil.validator = std::make_shared<TDoubleValidator2>(eingabe::Flaechenanteil.Von,
                                                                 eingabe::Flaechenanteil.Bis);
        baum_->EnsureVisible(z);
        baum_->OpenEditor(z, s, std::move(stil));
    });
    r.Notify(108, TN_EDITCANCEL, [this] { baum_->CloseEditor(); });
    // When `ZelleUebernehmen` refuses a value, the editor keeps focus and stays open.
    r.Notify(108, TN_EDITEND, [this] { ZelleUebernehmen(); });
    r.Notify(108, TN_RIGHTCLICK, [this] { kontextmenue(); });
}

TBauteilFlaechenBereicheDialog::~TBauteilFlaechenBereicheDialog() = default;

void TBauteilFlaechenBereicheDialog::SetupWindow() {
    TDialog::SetupWindow();
    Item<TEdit>(1042)->SetReadOnly(true);
    baum_->SetRowHeaderTitle("Nr");
    baum_->SetColumns({{200, TTreeColumn::Left, "Bezeichnung"}, {-1, TTreeColumn::Right, "%"}});
    fuellen();
    // Set after the first fill, so that opening the dialog does not count as a change.
    Geaendert = false;
    if (AktuellerBereich >= 0 && AktuellerBereich < baum_->GetCount()) {
        baum_->SelectItem(AktuellerBereich);
        baum_->EnsureVisible(AktuellerBereich);
    }
    // With no ranges, `knoepfe(false)` disables OK, Kopieren, Ändern and Löschen, which leaves
    // only Neu, Hilfe and Abbrechen usable.
    if (Bereiche.empty()) knoepfe(false);
}

void TBauteilFlaechenBereicheDialog::fuellen() {
    // Rebuilds every row and recomputes `Summe` from `Bereiche`. The row header is 1-based, so row
    // 0 shows "1".
    baum_->DeleteAll();
    Summe = 0;
    for (const auto& e : Bereiche) {
        Summe += e->Flaechenanteil;
        const int z = baum_->AddItem(e->Name);
        baum_->SetMarkText(z, std::to_string(z + 1));
        baum_->SetCellText(z, 1, Zahl(2, e->Flaechenanteil));
    }
    summeZeigen();
}

void TBauteilFlaechenBereicheDialog::summeZeigen() {
    // An empty list shows a blank field rather than 0.
    Item<TEdit>(1042)->SetText(Bereiche.empty() ? "" : Zahl(2, Summe));
}

void TBauteilFlaechenBereicheDialog::knoepfe(bool an) {
    for (int id : {int(IDOK), 107, 105, 106}) GetDlgItem(id)->EnableWindow(an);
}

// Cancelling leaves `e` untouched. On OK the name is cut to `kNameWidth` and the share is read
// with `DezimalLesen`.
bool TBauteilFlaechenBereicheDialog::anteilDialog(TEinfachBauteil& e, const char* titel) {
    TAnteilStruct d{e.Name, Zahl(2, e.Flaechenanteil)};
    TAnteilAendernDialog dlg(this, d);
    dlg.SetCaption(titel);
    if (dlg.Execute() != IDOK) return false;
    e.Name = Abschneiden(d.Name, TEinfachBauteil::kNameWidth);
    e.Flaechenanteil = DezimalLesen(d.Anteil);
    return true;
}

void TBauteilFlaechenBereicheDialog::Neu() {
    const int n = int(Bereiche.size());
    // The buttons are enabled before the dialog opens. If the first range is cancelled, they are
    // disabled again.
    if (n == 0) knoepfe(true);
    if (!anhaengen(std::make_unique<TEinfachBauteil>(), "Flächenbereich neu") && n == 0)
        knoepfe(false);
}

// The entry's number is its future index, and its share is preset to what is missing from 100 (for
// example, `Summe` 70 gives 30). A copy keeps all of its source's values except number, share and
// name. If the dialog is cancelled, `e` is destroyed and the list stays as it was.
bool TBauteilFlaechenBereicheDialog::anhaengen(std::unique_ptr<TEinfachBauteil> e,
                                               const char* titel) {
    const int n = int(Bereiche.size());
    e->Nummer = int16_t(n);
    e->Flaechenanteil = 100 - Summe;
    e->Name = "Bereich " + std::to_string(n + 1);
    if (!anteilDialog(*e, titel)) return false;
    Geaendert = true;
    Bereiche.push_back(std::move(e));
    // The rows are rebuilt before selecting, because `fuellen` deletes every row.
    fuellen();
    AktuellerBereich = n;
    baum_->SelectItem(n);
    baum_->EnsureVisible(n);
    return true;
}

void TBauteilFlaechenBereicheDialog::Kopieren() {
    const int z = baum_->GetSelectedItem(), n = int(Bereiche.size());
    if (z < 0 || z >= n) {
        Warnung("Kein Flächenbereich definiert.", "Flächenbereich ändern");
        return;
    }
    anhaengen(std::make_unique<TEinfachBauteil>(*Bereiche[size_t(z)]), "Kopierter Flächenbereich");
}

void TBauteilFlaechenBereicheDialog::Aendern() {
    const int z = baum_->GetSelectedItem();
    if (z < 0 || z >= int(Bereiche.size())) {
        Warnung("Kein Flächenbereich definiert.", "Flächenbereich ändern");
        return;
    }
    if (!anteilDialog(*Bereiche[size_t(z)], "Flächenbereich ändern")) return;
    Geaendert = true;
    fuellen();
    baum_->SelectItem(z);
    baum_->EnsureVisible(z);
}

void TBauteilFlaechenBereicheDialog::Loeschen() {
    if (Bereiche.empty()) {
        Warnung("Alle Flächenbereiche sind gelöscht!", "Flächenbereich löschen");
        return;
    }
    const int z = baum_->GetSelectedItem();
    if (z < 0 || z >= int(Bereiche.size())) return;
    if (Warnung("Bereich\n " + Bereiche[size_t(z)]->Name +
                    "\n löschen. Alle Bereichs-Daten gehen verloren!",
                "Bauteil - Bereich löschen", MB_OKCANCEL) != IDOK)
        return;
    const int alteAnzahl = int(Bereiche.size());
    Bereiche.erase(Bereiche.begin() + z);
    Geaendert = true;
    // The numbers above the removed one move down to match their new positions. For example,
    // deleting row 1 of four turns numbers 2 and 3 into 1 and 2.
    for (auto& e : Bereiche)
        if (e->Nummer > z) --e->Nummer;
    // From z on every number now names another range or none: diagrams of those
    // numbers would show the wrong range.
    if (bauteil_)
        for (int i = z; i < alteAnzahl; ++i) BereichsDiagrammeSchliessen(*bauteil_, i);
    fuellen();
    // After a deletion the selection moves to the first row, not to a neighbour of the removed
    // one.
    if (!Bereiche.empty()) {
        AktuellerBereich = 0;
        baum_->SelectItem(0);
        baum_->EnsureVisible(0);
    } else {
        AktuellerBereich = -1;
        knoepfe(false);
    }
}

bool TBauteilFlaechenBereicheDialog::ZelleUebernehmen() {
    if (!baum_->IsEditing()) return false;
    const int z = baum_->EditItem(), s = baum_->EditColumn();
    // The text is cut to 79 characters before it is checked. It is parsed as a number for both
    // columns, but the range is checked only for column 1.
    const std::string text = baum_->GetEditorText().substr(0, 79);
    auto refuse = [this](const char* meldung) {
        MessageBox(meldung, "Eingabe-Prüfung", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        if (auto* e = baum_->GetEditor()) e->SetFocus();
        return false;
    };
    const double wert = DezimalLesen(text);
    if (s == 0 && text.empty()) return refuse("Geben Sie einen Namen ein!");
    if (s == 1 && (wert < 0 || wert > 100))
        return refuse("Wert ist nicht im Bereich zwischen 0 und 100!");
    // The cell text changes before `z` is checked. A row outside `Bereiche` changes only on
    // screen.
    baum_->SetCellText(z, s, text);
    baum_->CloseEditor();
    if (z < 0 || z >= int(Bereiche.size())) return true;
    TEinfachBauteil& e = *Bereiche[size_t(z)];
    if (s == 0) {
        e.Name = Abschneiden(text, TEinfachBauteil::kNameWidth);
    } else {
        // `Summe` moves by the difference instead of being recomputed. For example, with `Summe`
        // 100, an old share of 40 and a new share of 30, the sum becomes 90.
        Summe += wert - e.Flaechenanteil;
        e.Flaechenanteil = wert;
        summeZeigen();
    }
    Geaendert = true;
    return true;
}

void TBauteilFlaechenBereicheDialog::CmOk() {
    auto* ok = GetDlgItem(IDOK);
    // When Enter is pressed during a cell edit with the focus not on the OK button, the cell is
    // committed and the dialog stays open. Focus then returns to the table.
    if (ok && GetFocus() != ok->GetHandle() && baum_->IsEditing()) {
        ZelleUebernehmen();
        baum_->SetFocus();
        return;
    }
    // The selected row is handed back through `AktuellerBereich`.
    AktuellerBereich = baum_->GetSelectedItem();
    TDialog::CmOk();
}

bool TBauteilFlaechenBereicheDialog::CanClose() {
    // The tolerance is 0.05 percentage points, plus 1e-9 against rounding. For example, 99.95
    // passes and 99.94 is refused. An empty list has `Summe` 0 and is refused.
    if (Summe < 100 - 0.05 - 1e-9 || Summe > 100 + 0.05 + 1e-9) {
        Warnung("Die Prozentsumme der Anteile ist nicht 100%! ", "Flächenbereiche schließen");
        return false;
    }
    return TDialog::CanClose();
}

void TBauteilFlaechenBereicheDialog::kontextmenue() {
    // The items carry the command ids that the constructor bound to the button handlers.
    TMenu menue(std::vector<TMenuResource>{
        MenuPopup("Bereiche bearbeiten", {MenuItem(12000, "Neu"), MenuItem(12002, "Kopieren"),
                                          MenuItem(12001, "Ändern"), MenuItem(12003, "Löschen")})});
    TrackPopupMenu(*menue.GetSubMenu(0), GetMessagePos(), *this);
}
