/*
 * Provides the dialog for picking one window from the window catalogue files and, derived from it,
 * the dialog for collecting several windows to insert into a project. Both build their controls
 * with wahlControls; the insertion variant adds a second tree of chosen windows, with >> and <<
 * buttons between the two lists. The radio buttons filter the file list by source in FensterPasst
 * before the base filter applies. Column widths of the file list are read from the Fenstermasse
 * profile in einrichten and written back in CanClose. The insertion dialog keeps its chosen keys
 * in Gewaehlt, in step with the rows of its right-hand tree.
 */
#include "korvalin/bauteil/TFensterWahlDialog.h"

#include "hilfsmittel/ProfileValues.h"
#include "korvalin/bauteil/BauteilTexte.h"
#include "korvalin/bauteil/FensterFelder.h"
#include "korvalin/shell/Fenstermasse.h"
#include "korvalin/shell/TSftTree.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Mapping.h"
#include "platform/gdi/ReferenceScreen.h"
#include "platform/profile/Profile.h"
#include "platform/services/MessageBox.h"
#include "platform/window/CheckBox.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/Menu.h"
#include "platform/window/PopupMenu.h"
#include "platform/window/ResponseTable.h"

#include <algorithm>

namespace {

using K = TControlKind;
using W = TFensterWahlDialog;
using E = TFensterEinfuegenDialog;

// With einfuegen false, one list fills the whole lower group. With it true, the list takes the
// left part, the >> and << buttons sit in the middle, and the chosen-window tree fills group 706
// on the right.
std::vector<TControlResource> wahlControls(bool einfuegen) {
    std::vector<TControlResource> c = {
        {K::RadioButton, W::IDC_ALLE, "Alle", {40, 7, 80, 16}, true},
        {K::RadioButton, W::IDC_DIN, "DIN", {86, 7, 126, 16}},
        {K::RadioButton, W::IDC_QTX, "QTX", {132, 7, 172, 16}},
        {K::RadioButton, W::IDC_ANWENDER, "Anwender", {178, 7, 240, 16}},
        {K::GroupBox, 704, "", {287, 9, 289, 128}},
        {K::DefButton, IDOK, "OK", {294, 4, 334, 18}},
        {K::Button, IDCANCEL, "Abbrechen", {294, 37, 334, 51}},
        {K::Button, W::IDC_INFO, "Info", {294, 70, 334, 84}},
        {K::Button, 9, "Hilfe", {294, 103, 334, 117}},
    };
    if (!einfuegen) {
        c.push_back({K::GroupBox, 705, "", {5, 133, 333, 232}});
        c.push_back({K::Custom, W::IDC_LISTE, "", {8, 139, 329, 229}});
    } else {
        c.push_back({K::GroupBox, 705, "", {5, 133, 165, 232}});
        c.push_back({K::Custom, W::IDC_LISTE, "", {8, 139, 160, 229}});
        c.push_back({K::Button, E::IDC_HINZU, ">>", {169, 160, 187, 172}});
        c.push_back({K::Button, E::IDC_WEG, "<<", {169, 178, 187, 190}});
        c.push_back({K::GroupBox, 706, "", {191, 133, 333, 232}});
        c.push_back({K::Custom, E::IDC_GEWAEHLT, "", {194, 139, 329, 229}});
    }
    return c;
}

void warnung(const char* text, const char* titel) {
    MessageBox(text, titel, MB_OK | MB_ICONEXCLAMATION);
}

// The negative height asks for 8 points as character height in pixels at the reference DPI; if
// that were 96, MulDiv(8, 96, 72) rounds 10.67 to 11, giving -11.
TFont fett() {
    return TFont("MS Sans Serif", -MulDiv(8, kReferenceScreenDpi, 72), 0, 0, 0, FW_BOLD);
}

} // namespace

// Delegates with the non-insertion layout and the caller's key; the help handler is registered
// after the delegated constructor, and so after einrichten.
TFensterWahlDialog::TFensterWahlDialog(TWindow* parent, TFensterSchluessel& schluessel)
    : TFensterWahlDialog(parent, "Fenster auswählen", wahlControls(false), &schluessel) {
    Responses().Command(9, [] { HilfeZeigen(1119); });
}

TFensterWahlDialog::TFensterWahlDialog(TWindow* parent, std::string caption,
                                       std::vector<TControlResource> extra,
                                       TFensterSchluessel* schluessel)
    : TFensterBasisDialog(parent, std::move(caption), std::move(extra), schluessel) {
    einrichten();
}

void TFensterWahlDialog::einrichten() {
    SetMinimumSize({600, 400});
    menue_ = std::make_unique<TMenu>(std::vector<TMenuResource>{MenuPopup(
        "Übernehmen", {MenuItem(CM_EINFUEGEN, "Einfügen"), MenuItem(CM_ERSETZEN, "Ersetzen"),
                       MenuSeparator(), MenuItem(CM_INFO, "Info")})});
    // The stored widths pass through a four-entry vector, so exactly four values are copied into
    // breiten_; the default "0,0,0,0" means no widths are stored.
    std::vector<int32_t> b(4, 0);
    ProfileParseIntegers(Fenstermasse().GetString("FensterWahlWindowSp", "0,0,0,0"), b);
    std::copy(b.begin(), b.end(), breiten_.begin());
    auto& r = Responses();
    // Activating a row and the menu's Einfügen both take over the selection through Uebernehmen.
    r.Notify(IDC_LISTE, TN_ROWACTIVATE, [this] { Uebernehmen(); });
    r.Command(CM_EINFUEGEN, [this] { Uebernehmen(); });
    r.Command(CM_INFO, [this] { FensterInfo(); });
    // Each source radio refreshes the list, so FensterPasst runs again with the new choice.
    for (int id : {int(IDC_ALLE), int(IDC_DIN), int(IDC_QTX), int(IDC_ANWENDER)})
        r.Command(id, [this] { InhaltAktualisieren(); });
    r.Notify(IDC_LISTE, TN_RIGHTCLICK, [this] {
        // WM_CANCELMODE ends the list's own mouse handling before the popup opens at the position
        // of the click message.
        liste_->SendMessage(WM_CANCELMODE);
        TrackPopupMenu(*menue_->GetSubMenu(0), GetMessagePos(), *this);
    });
}

TFensterWahlDialog::~TFensterWahlDialog() = default;

void TFensterWahlDialog::SetupWindow() {
    TFensterBasisDialog::SetupWindow();
    // A first width of 0 means nothing is stored, or the list had no columns when it was last
    // saved, so the default columns stay.
    if (breiten_[0] > 0) {
        auto spalten = liste_->GetColumns();
        for (size_t i = 0; i < 4 && i < spalten.size(); ++i) spalten[i].width = breiten_[i];
        liste_->SetColumns(spalten);
    }
    // Each opening starts unfiltered: Alle is checked and the three sources are cleared before the
    // first fill.
    Item<TCheckBox>(IDC_ALLE)->SetCheck(BF_CHECKED);
    for (int id : {int(IDC_DIN), int(IDC_QTX), int(IDC_ANWENDER)})
        Item<TCheckBox>(id)->SetCheck(BF_UNCHECKED);
    InhaltAktualisieren();
}

bool TFensterWahlDialog::FensterPasst(const TRFenster& f) const {
    // The radios are read in order, and a later checked one wins; with Alle checked, datei stays
    // -1 and only the base filter decides. Example: QTX checked gives 1, so a window from the DIN
    // file (source 0) is rejected.
    int datei = -1;
    if (Item<TCheckBox>(IDC_DIN)->GetCheck() == BF_CHECKED) datei = 0;
    if (Item<TCheckBox>(IDC_QTX)->GetCheck() == BF_CHECKED) datei = 1;
    if (Item<TCheckBox>(IDC_ANWENDER)->GetCheck() == BF_CHECKED) datei = 2;
    if (datei >= 0 && FensterQuelle(f) != datei) return false;
    return TFensterBasisDialog::FensterPasst(f);
}

bool TFensterWahlDialog::CanClose() {
    // The widths are saved on every CanClose call, including the one inside Uebernehmen; columns
    // beyond the list's count are stored as 0.
    const auto& spalten = liste_->GetColumns();
    std::vector<int32_t> b(4, 0);
    for (size_t i = 0; i < 4 && i < spalten.size(); ++i) b[i] = spalten[i].width;
    Fenstermasse().WriteString("FensterWahlWindowSp", ProfileMakeIntegers(b));
    return TFensterBasisDialog::CanClose();
}

void TFensterWahlDialog::CmOk() {
    Uebernehmen();
}

// Only exactly one chosen window is accepted. The dialog then ends with IDOK if CanClose agrees,
// which also stores the column widths.
void TFensterWahlDialog::Uebernehmen() {
    if (!GenauEinFenster()) {
        warnung("Wählen Sie genau ein Fenster aus, das Sie übernehmen wollen!",
                "Fenster übernehmen");
        return;
    }
    if (CanClose()) EndDialog(IDOK);
}

// Resizing moves nothing in the plain choice dialog; the insertion dialog overrides this with its
// two-list layout.
void TFensterWahlDialog::Anordnen(int, int) {}

// The insertion dialog --------------------------------------------------------------

TFensterEinfuegenDialog::TFensterEinfuegenDialog(TWindow* parent)
    : TFensterWahlDialog(parent, "Fenster in Projekt einfügen", wahlControls(true), &eigener_),
      gewaehlt_(new TSftTree(this, IDC_GEWAEHLT)) {
    // Two context menus: one for the file list, with select and info (CM_INFO reaches the handler
    // the choice dialog registered), and one for the chosen tree, with remove.
    auswahlMenue_ = std::make_unique<TMenu>(std::vector<TMenuResource>{
        MenuPopup("Auswählen", {MenuItem(CM_AUSWAEHLEN, "Auswählen"), MenuItem(CM_INFO, "Info")})});
    aufhebenMenue_ = std::make_unique<TMenu>(std::vector<TMenuResource>{
        MenuPopup("Auswahl aufheben", {MenuItem(CM_AUFHEBEN, "Auswahl aufheben")})});
    auto& r = Responses();
    // Searched before the choice dialog's entries of the same sources.
    r.Command(IDC_HINZU, [this] { Hinzufuegen(); });
    // Activating a file-list row here adds the selection to the chosen tree instead of taking it
    // over as the choice dialog does.
    r.Notify(IDC_LISTE, TN_ROWACTIVATE, [this] { Hinzufuegen(); });
    r.Command(CM_AUSWAEHLEN, [this] { Hinzufuegen(); });
    r.Command(IDC_WEG, [this] { Entfernen(); });
    r.Notify(IDC_GEWAEHLT, TN_ROWACTIVATE, [this] { Entfernen(); });
    r.Command(CM_AUFHEBEN, [this] { Entfernen(); });
    r.Notify(IDC_LISTE, TN_RIGHTCLICK, [this] {
        liste_->SendMessage(WM_CANCELMODE);
        TrackPopupMenu(*auswahlMenue_->GetSubMenu(0), GetMessagePos(), *this);
    });
    r.Notify(IDC_GEWAEHLT, TN_RIGHTCLICK, [this] {
        gewaehlt_->SendMessage(WM_CANCELMODE);
        TrackPopupMenu(*aufhebenMenue_->GetSubMenu(0), GetMessagePos(), *this);
    });
    // Both drag-over notifications run the same check, and a cancelled drag clears the drop
    // highlight in the chosen tree.
    r.Notify(IDC_LISTE, TN_DRAGOVER, [this] { dragUeber(); });
    r.Notify(IDC_LISTE, TN_DRAGOVERTARGET, [this] { dragUeber(); });
    r.Notify(IDC_LISTE, TN_DROP, [this] { drop(); });
    r.Notify(IDC_LISTE, TN_DRAGCANCEL, [this] { gewaehlt_->SetDropHighlight(-1); });
    r.Command(9, [] { HilfeZeigen(1137); });
}

TFensterEinfuegenDialog::~TFensterEinfuegenDialog() = default;

void TFensterEinfuegenDialog::SetupWindow() {
    TFensterWahlDialog::SetupWindow();
    liste_->SetColumnTitle(0, "Datei-Fenster");
    // The chosen tree allows several rows to be selected, so Entfernen can remove them in one go.
    gewaehlt_->SetMultiSelect(true);
    gewaehlt_->SetColumns({{150, TTreeColumn::Left, "Ausgewählte Fenster"},
                           {90, TTreeColumn::Right, "k_F"},
                           {90, TTreeColumn::Right, "g-Faktor"},
                           {-1, TTreeColumn::Right, "Fugenkoeff."}});
    gewaehlt_->SetBackgroundColor(TColor::White);
    gewaehlt_->SetWindowFont(fett());
}

void TFensterEinfuegenDialog::CmOk() {
    // The chosen list is the result, whatever the left list selects.
    if (CanClose()) EndDialog(IDOK);
}

void TFensterEinfuegenDialog::Hinzufuegen() {
    if (Ausgewaehlt().empty()) {
        warnung("Kein Fenster ausgewählt!", "Fenster einfügen");
        return;
    }
    // Every selected file window is appended to Gewaehlt and as a new last row, so row z matches
    // Gewaehlt[z]. Nothing stops the same window being added twice, which gives two rows and two
    // keys.
    for (const TRFenster* f : Ausgewaehlt()) {
        Gewaehlt.push_back(f->Schluessel);
        const int z = gewaehlt_->AddItem(f->Name);
        gewaehlt_->SetCellText(z, 1, Zahl(2, f->k_F));
        gewaehlt_->SetCellText(z, 2, Zahl(2, f->g));
        gewaehlt_->SetCellText(z, 3, Zahl(2, f->a));
    }
}

void TFensterEinfuegenDialog::Entfernen() {
    const std::vector<int> zeilen = gewaehlt_->GetSelectedItems();
    if (zeilen.empty()) {
        warnung("Kein Fenster ausgewählt!", "Fenster nicht einfügen");
        return;
    }
    // Each removal moves the later rows up by one: list and rows stay in step.
    int k = 0;
    // This relies on the selected rows arriving in ascending order. Example: with rows 1 and 3
    // selected, row 1 goes first; the old row 3 is now row 2 and is removed as 3 - 1.
    for (int i : zeilen) {
        const int z = i - k++;
        if (z >= 0 && z < int(Gewaehlt.size())) Gewaehlt.erase(Gewaehlt.begin() + z);
        gewaehlt_->DeleteItem(z);
    }
    // Afterwards the first row is selected and scrolled into view.
    const int erste[1] = {0};
    gewaehlt_->AuswahlSetzen(erste, 1, 1);
    gewaehlt_->EnsureVisible(0);
}

void TFensterEinfuegenDialog::dragUeber() {
    auto& d = liste_->DragInfo();
    // supplyCursor makes the list use the cursor chosen here. Dropping is allowed only over the
    // chosen tree, where the row under the cursor is highlighted.
    d.supplyCursor = true;
    if (d.windowUnderCursor == gewaehlt_->GetHandle()) {
        d.dropAllowed = true;
        d.cursor = TCursor::DragCopy;
        gewaehlt_->SetDropHighlight(d.itemUnderCursor);
    } else {
        d.dropAllowed = false;
        d.cursor = TCursor::NoDrop;
        gewaehlt_->SetDropHighlight(-1);
    }
}

void TFensterEinfuegenDialog::drop() {
    const auto& d = liste_->GetDragInfo();
    gewaehlt_->SetDropHighlight(-1);
    // The new rows go to the end whatever row was under the cursor.
    if (d.windowUnderCursor == gewaehlt_->GetHandle()) Hinzufuegen();
}

// Example: W 600 and button width w 20 give m 300. The left group ends at 275 and its list at 270;
// the right group runs from 320 to 590 and its list from 325 to 585; both buttons move their left
// edge to 290, which centres them on 300.
void TFensterEinfuegenDialog::Anordnen(int W, int H) {
    // The two lists share the width around the ">>" / "<<" column at the middle.
    const int m = W / 2;
    const TRect hin = Entwurf(IDC_HINZU), weg = Entwurf(IDC_WEG);
    const int w = hin.Width();
    // unten stretches a rectangle down to rand above the bottom edge but never above its own top,
    // just as the max calls below keep each right edge at or past its left edge when W is small.
    const auto unten = [H](TRect r, int rand) {
        r.bottom = std::max(r.top, H - rand);
        return r;
    };
    TRect f5 = Entwurf(705), t0 = Entwurf(IDC_LISTE), f6 = Entwurf(706), t1 = Entwurf(IDC_GEWAEHLT);
    f5.right = std::max(f5.left, m - w - 5);
    t0.right = std::max(t0.left, m - w - 10);
    f6.left = m + w;
    f6.right = std::max(f6.left, W - 10);
    t1.left = m + w + 5;
    t1.right = std::max(t1.left, W - 15);
    Setzen(705, unten(f5, 10));
    Setzen(IDC_LISTE, unten(t0, 15));
    Setzen(706, unten(f6, 10));
    Setzen(IDC_GEWAEHLT, unten(t1, 15));
    Setzen(IDC_HINZU, hin.Offset(m - w / 2 - hin.left, 0));
    Setzen(IDC_WEG, weg.Offset(m - w / 2 - weg.left, 0));
}
