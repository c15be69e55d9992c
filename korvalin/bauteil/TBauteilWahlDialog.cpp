/*
 * Lets the user pick components from the filtered list inherited from TBauteilBasisDialog and
 * collect them in a second tree on the right. The chosen keys are kept in schluessel_, in step
 * with that tree's rows. Components are added through the arrow button, a context menu, row
 * activation or dragging from the left list onto the right tree, and removed through the other
 * arrow, menu or activation. Three radios narrow the left list by catalogue through BauteilPasst.
 * Resizing splits the width between the two trees, and the name column's width is fitted to the
 * room and saved to the profile on close.
 */
#include "korvalin/bauteil/TBauteilWahlDialog.h"

#include "hilfsmittel/ProfileValues.h"
#include "korvalin/bauteil/BauteilTexte.h"
#include "korvalin/projekt/ProjektZeilen.h"
#include "korvalin/shell/Fenstermasse.h"
#include "korvalin/shell/TSftTree.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Mapping.h"
#include "platform/gdi/ReferenceScreen.h"
#include "platform/profile/Profile.h"
#include "platform/window/CheckBox.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/Menu.h"
#include "platform/window/PopupMenu.h"
#include "platform/window/ResponseTable.h"
#include "stammwerk/modell/TBauteilDatei.h"

namespace {

using K = TControlKind;
using D = TBauteilWahlDialog;

// Extends the base template with the catalogue radios, the two group boxes and trees, the arrow
// buttons and the right-hand button column; EvSize moves these by the ids used here.
TDialogResource ressource() {
    TDialogResource r = TBauteilBasisDialog::BasisRessource("Bauteile in Projekt einfügen");
    r.controls.push_back({K::RadioButton, D::IDC_ALLE, "Alle", {40, 6, 75, 15}, true});
    r.controls.push_back({K::RadioButton, D::IDC_QTX, "QTX", {80, 6, 115, 15}});
    r.controls.push_back({K::RadioButton, D::IDC_ANWENDER, "Anwender", {120, 6, 175, 15}});
    r.controls.push_back({K::GroupBox, 505, "", {5, 132, 169, 235}});
    r.controls.push_back({K::GroupBox, 506, "", {191, 132, 336, 233}});
    r.controls.push_back({K::Custom, D::IDC_LISTE, "", {9, 137, 165, 229}});
    r.controls.push_back({K::Custom, D::IDC_GEWAEHLT, "", {196, 137, 332, 229}});
    r.controls.push_back({K::Button, D::IDC_WAEHLEN, ">>", {174, 169, 187, 183}});
    r.controls.push_back({K::Button, D::IDC_ABWAEHLEN, "<<", {174, 189, 187, 203}});
    r.controls.push_back({K::DefButton, IDOK, "OK", {294, 4, 331, 29}});
    r.controls.push_back({K::Button, IDCANCEL, "Abbrechen", {294, 37, 331, 62}});
    r.controls.push_back({K::Button, D::IDC_INFO, "Info", {294, 70, 331, 95}});
    r.controls.push_back({K::Button, IDHELP, "Hilfe", {294, 103, 331, 128}});
    return r;
}

// The control must exist.
bool an(const TDialog& d, int id) {
    return d.Item<TCheckBox>(id)->GetCheck() == BF_CHECKED;
}

} // namespace

// Each button shares one handler with its menu item. A right-click on either tree cancels that
// tree's own mouse mode before showing its menu at the click position. All drag notifications come
// from the left list as drag source; the right tree only shows where the drop would land.
TBauteilWahlDialog::TBauteilWahlDialog(TWindow* parent)
    : TBauteilBasisDialog(parent, ressource()), gewaehlt_(new TSftTree(this, IDC_GEWAEHLT)),
      menueLinks_(std::make_unique<TMenu>(std::vector<TMenuResource>{
          MenuPopup("", {MenuItem(CM_AUSWAEHLEN, "Auswählen"), MenuItem(CM_INFO, "Info")})})),
      menueRechts_(std::make_unique<TMenu>(
          std::vector<TMenuResource>{MenuPopup("", {MenuItem(CM_AUFHEBEN, "Auswahl aufheben")})})) {
    TProfile ini = Fenstermasse();
    // Two integers are stored; the default 0,0 makes SetupWindow fall back to its own name width.
    ProfileParseIntegers(ini.GetString("BauteilWahlWindowSp", "0,0", 30), breiten_);
    auto& r = Responses();
    r.Command(IDHELP, [] { HilfeZeigen(1122); });
    for (int id : {int(IDC_WAEHLEN), int(CM_AUSWAEHLEN)}) r.Command(id, [this] { Waehlen(); });
    for (int id : {int(IDC_ABWAEHLEN), int(CM_AUFHEBEN)}) r.Command(id, [this] { Abwaehlen(); });
    r.Command(CM_INFO, [this] { BauteilInfo(); });
    r.Notify(IDC_LISTE, TN_ROWACTIVATE, [this] { Waehlen(); });
    r.Notify(IDC_GEWAEHLT, TN_ROWACTIVATE, [this] { Abwaehlen(); });
    r.Notify(IDC_GRUPPEN, LBN_SELCHANGE, [this] { InhaltAktualisieren(); });
    for (int id : {int(IDC_ALLE), int(IDC_QTX), int(IDC_ANWENDER)})
        r.Command(id, [this] { InhaltAktualisieren(); });
    r.Notify(IDC_LISTE, TN_RIGHTCLICK, [this] {
        Liste()->SendMessage(WM_CANCELMODE);
        TrackPopupMenu(*menueLinks_->GetSubMenu(0), GetMessagePos(), *this);
    });
    r.Notify(IDC_GEWAEHLT, TN_RIGHTCLICK, [this] {
        gewaehlt_->SendMessage(WM_CANCELMODE);
        TrackPopupMenu(*menueRechts_->GetSubMenu(0), GetMessagePos(), *this);
    });
    r.Notify(IDC_LISTE, TN_DRAGOVER, [this] { ziehenUeber(); });
    r.Notify(IDC_LISTE, TN_DRAGOVERTARGET, [this] { ziehenUeber(); });
    r.Notify(IDC_LISTE, TN_DROP, [this] { Ablegen(); });
    r.Notify(IDC_LISTE, TN_DRAGCANCEL, [this] { gewaehlt_->SetDropHighlight(-1); });
}

TBauteilWahlDialog::~TBauteilWahlDialog() = default;

void TBauteilWahlDialog::SetupWindow() {
    TBauteilBasisDialog::SetupWindow();
    Verankern(basisAnker(Entwurf(IDOK).Width()));
    auto spalten = Liste()->GetColumns();
    // A saved name width of 0 or less counts as nothing saved: the name column gets 170 pixels and
    // the second column keeps its width.
    if (breiten_[0] > 0) {
        spalten[0].width = breiten_[0];
        spalten[1].width = breiten_[1];
    } else {
        spalten[0].width = 170;
    }
    spalten[0].title = "Datei-Bauteile";
    Liste()->SetColumns(spalten);
    gewaehlt_->SetMultiSelect(true);
    gewaehlt_->SetColumns(
        {{170, TTreeColumn::Left, "Ausgewählte Bauteile"}, {-1, TTreeColumn::Left, "Typ"}});
    gewaehlt_->SetBackgroundColor(TColor::White);
    gewaehlt_->SetWindowFont(TDateiDialog::ListenSchrift());
    // The list starts unfiltered, and InhaltAktualisieren then fills it under that setting.
    Item<TCheckBox>(IDC_ALLE)->SetCheck(BF_CHECKED);
    Item<TCheckBox>(IDC_QTX)->SetCheck(BF_UNCHECKED);
    Item<TCheckBox>(IDC_ANWENDER)->SetCheck(BF_UNCHECKED);
    InhaltAktualisieren();
    const TRect c = GetClientRect();
    // Lays the controls out for the current size right away instead of waiting for a resize.
    EvSize(0, {c.Width(), c.Height()});
}

bool TBauteilWahlDialog::CanClose() {
    const auto& spalten = Liste()->GetColumns();
    // If the name column still has the width spaltenEinpassen gave it, the user's wanted width
    // nameBreite_ is saved instead: wanted 200, squeezed to 120, saved as 200.
    const int32_t name = spalten[0].width == gesetzt_ ? nameBreite_ : spalten[0].width;
    breiten_ = {name, spalten.size() > 1 ? spalten[1].width : 0};
    Fenstermasse().WriteString("BauteilWahlWindowSp", ProfileMakeIntegers(breiten_));
    return TBauteilBasisDialog::CanClose();
}

bool TBauteilWahlDialog::BauteilPasst(const TRBauteil& b) {
    // With Alle unchecked, the key's catalogue must be 1 under QTX and 2 under Anwender; the base
    // filter applies in every case.
    if (!an(*this, IDC_ALLE) && b.Schluessel.Katalog != (an(*this, IDC_QTX) ? 1 : 2)) return false;
    return TBauteilBasisDialog::BauteilPasst(b);
}

void TBauteilWahlDialog::EvSize(uint32_t sizeType, const TSize& size) {
    TBauteilBasisDialog::EvSize(sizeType, size);
    const int w = size.cx, h = size.cy;
    // Skips zero sizes and any call made before the controls exist.
    if (w <= 0 || h <= 0 || !GetDlgItem(IDC_WAEHLEN)) return;
    // The arrow buttons sit in a gap of about two button widths around the centre; with w 700 and
    // a 26, the left box ends at 319, the right box starts at 376 and the buttons span 337 to 363.
    const int halb = w / 2, a = Entwurf(IDC_WAEHLEN).Width();
    // Moves a control from its template rectangle: a left of -1 keeps its own left edge, and the
    // max calls stop right and bottom from crossing left and top when the dialog is tiny.
    const auto setzen = [this](int id, int left, int right, int bottom) {
        TRect r = Entwurf(id);
        r.left = left >= 0 ? left : r.left;
        r.right = std::max(r.left, right);
        r.bottom = std::max(r.top, bottom);
        GetDlgItem(id)->MoveWindow(r, true);
    };
    setzen(505, -1, halb - a - 5, h - 10);
    setzen(IDC_LISTE, -1, halb - a - 10, h - 15);
    setzen(506, halb + a, w - 10, h - 10);
    setzen(IDC_GEWAEHLT, halb + a + 5, w - 15, h - 15);
    for (int id : {int(IDC_WAEHLEN), int(IDC_ABWAEHLEN)}) {
        TRect r = Entwurf(id);
        GetDlgItem(id)->MoveWindow(r.Offset(halb - a / 2 - r.left, 0), true);
    }
    // The button column keeps its template size and is pinned 15 pixels from the right edge.
    for (int id : {int(IDOK), int(IDCANCEL), int(IDC_INFO), int(IDHELP)}) {
        TRect r = Entwurf(id);
        GetDlgItem(id)->MoveWindow(r.Offset(w - 15 - r.right, 0), true);
    }
    // Control 504 goes 20 pixels to the left of the button column.
    TRect trenner = Entwurf(504);
    GetDlgItem(504)->MoveWindow(
        trenner.Offset(w - 15 - Entwurf(IDOK).Width() - 20 - trenner.left, 0));
    spaltenEinpassen();
}

// Needs at least three columns. The name column gets the room the other two leave, capped at
// nameBreite_ and never below kNameMindestens. Example: a client width of 300 with columns of 80
// and 60 leaves 140, so a wanted 200 becomes 140; a client width of 200 leaves 40, which is raised
// to 60.
void TBauteilWahlDialog::spaltenEinpassen() {
    TSftTree& l = *Liste();
    if (l.GetColumns().size() < 3) return;
    // A width the user dragged is the one wanted from now on.
    if (l.GetColumns()[0].width != gesetzt_) nameBreite_ = l.GetColumns()[0].width;
    // The k-values and thicknesses are read whole: their columns take what
    // their texts need, and the names give way where the list is narrow.
    l.FitColumns();
    auto spalten = l.GetColumns();
    const int scrollbalken = 20; // pixels, and the list's frame
    const int platz =
        l.GetClientRect().Width() - spalten[1].width - spalten[2].width - scrollbalken;
    spalten[0].width = std::max(kNameMindestens, std::min(nameBreite_, platz));
    spalten[2].width = -1;
    // Stored so that the next call and CanClose can tell this width from one the user dragged.
    gesetzt_ = spalten[0].width;
    l.SetColumns(spalten);
}

void TBauteilWahlDialog::Waehlen() {
    // Nothing selected on the left only brings a warning.
    if (Ausgewaehlt().empty()) {
        Warnung("Kein Bauteil ausgewählt!", "Bauteil einfügen");
        return;
    }
    for (const TRBauteil* b : Ausgewaehlt()) {
        // Key and row are appended together, so row i of the right tree matches key i; the same
        // component may be added more than once.
        schluessel_.push_back(b->Schluessel);
        const int z = gewaehlt_->AddItem(b->Name);
        // Type names exist only for codes below 10; any other code shows an empty type.
        gewaehlt_->SetCellText(z, 1, b->Bauteilart < 10 ? BauteilTypNamen[b->Bauteilart] : "");
        gewaehlt_->SetCaret(z);
    }
}

void TBauteilWahlDialog::Abwaehlen() {
    const std::vector<int> zeilen = gewaehlt_->GetSelectedItems();
    if (zeilen.empty()) {
        Warnung("Kein Bauteil ausgewählt!", "Bauteil nicht einfügen");
        return;
    }
    // Each deletion moves later rows up by one, so the k rows already removed are subtracted: with
    // rows 1 and 3 selected in ascending order, row 1 goes first, then the old row 3, now at index
    // 2.
    int k = 0;
    for (int z : zeilen) {
        const size_t i = size_t(z - k);
        // The size check keeps a key list shorter than the tree from being erased out of range.
        if (i < schluessel_.size()) schluessel_.erase(schluessel_.begin() + std::ptrdiff_t(i));
        gewaehlt_->DeleteItem(z - k);
        ++k;
    }
    // The selection moves to the first remaining row, so another << acts on it.
    if (gewaehlt_->GetCount() > 0) {
        gewaehlt_->SelectItem(0);
        gewaehlt_->EnsureVisible(0);
    }
}

void TBauteilWahlDialog::ziehenUeber() {
    const auto& d = Liste()->GetDragInfo();
    auto& info = Liste()->DragInfo();
    // A drop is allowed only over the right tree, where the row under the cursor is highlighted;
    // anywhere else the highlight is cleared.
    if (d.windowUnderCursor == gewaehlt_->GetHandle()) {
        info.dropAllowed = true;
        gewaehlt_->SetDropHighlight(d.itemUnderCursor);
    } else {
        info.dropAllowed = false;
        gewaehlt_->SetDropHighlight(-1);
    }
}

void TBauteilWahlDialog::Ablegen() {
    // The target is read before the highlight is cleared; dropped components are appended at the
    // end, as with >>, whatever row was under the cursor.
    const bool rechts = Liste()->GetDragInfo().windowUnderCursor == gewaehlt_->GetHandle();
    gewaehlt_->SetDropHighlight(-1);
    if (rechts) Waehlen();
}
