/*
 * Base browser for the window catalogue. It builds a dialog resource from a shared set of search
 * controls plus the derived dialog's extra controls. It filters the catalogue's windows by the
 * checked criteria and fills a multi-select tree with one row per match, plus an empty row at the
 * end. The caller's key aktuell_ follows the selection: AuswahlAktualisieren copies into it the
 * key of the last selected row, or a key for the place behind the shown rows when the empty row is
 * selected. ausgewaehlt_ holds the selected catalogue entries for the info and data sheet
 * commands. The window rectangle is read in the constructor and written back on close under the
 * same key.
 */
#include "korvalin/bauteil/TFensterBasisDialog.h"

#include "hilfsmittel/DoubleValidator.h"
#include "hilfsmittel/ProfileValues.h"
#include "korvalin/bauteil/BauteilAnsichten.h"
#include "korvalin/bauteil/BauteilTexte.h"
#include "korvalin/bauteil/TFensterInfoDialog.h"
#include "korvalin/shell/Fenstermasse.h"
#include "korvalin/shell/KatalogZugang.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/TSftTree.h"
#include "platform/base/TextCompare.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Mapping.h"
#include "platform/profile/Profile.h"
#include "platform/services/MessageBox.h"
#include "platform/window/CheckBox.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/Edit.h"
#include "platform/window/RadioButton.h"
#include "platform/window/ResponseTable.h"
#include "stammwerk/modell/TFensterDatei.h"

#include <algorithm>

namespace {

using K = TControlKind;
using B = TFensterBasisDialog;

// The controls every window browser shares, in dialog units. Ids 701, 702, 703 and 705 are the
// frames that EvSize stretches.
std::vector<TControlResource> gemeinsam() {
    return {
        {K::GroupBox, 701, "", {5, 3, 281, 19}},
        {K::Static, 800, "Datei:", {10, 8, 38, 16}},
        {K::GroupBox, 702, "Suchkriterien", {5, 22, 281, 110}},
        {K::CheckBox, B::IDC_HERSTELLER_AN, "Hersteller", {10, 31, 74, 41}},
        {K::Edit, B::IDC_HERSTELLER, "", {76, 30, 200, 41}},
        {K::CheckBox, B::IDC_NAME_AN, "Name", {10, 46, 74, 56}},
        {K::Edit, B::IDC_NAME, "", {76, 45, 200, 56}},
        {K::CheckBox, B::IDC_KF_AN, "k_F", {10, 61, 74, 71}},
        {K::Edit, B::IDC_KF_MIN, "", {76, 60, 110, 71}},
        {K::Static, 801, "bis", {112, 62, 132, 70}},
        {K::Edit, B::IDC_KF_MAX, "", {134, 60, 170, 71}},
        {K::CheckBox, B::IDC_G_AN, "Durchlaßgrad g", {10, 76, 74, 86}},
        {K::Static, 802, "max.", {112, 77, 132, 85}},
        {K::Edit, B::IDC_G_MAX, "", {134, 75, 170, 86}},
        {K::CheckBox, B::IDC_A_AN, "Fugenkoeff. a", {10, 91, 74, 101}},
        {K::Static, 803, "max.", {112, 92, 132, 100}},
        {K::Edit, B::IDC_A_MAX, "", {134, 90, 170, 101}},
        {K::Button, B::IDC_SUCHEN, "Suchen", {214, 88, 276, 102}},
        {K::GroupBox, 703, "", {5, 113, 281, 130}},
        {K::RadioButton, B::IDC_STANDARD, "Standard", {10, 119, 80, 128}, true},
        {K::RadioButton, B::IDC_ALPHABET, "Alphabet", {90, 119, 160, 128}},
        {K::GroupBox, 705, "", {5, 133, 281, 231}},
        {K::Custom, B::IDC_LISTE, "", {8, 139, 276, 229}},
    };
}

TDialogResource ressource(std::string caption, std::vector<TControlResource> extra) {
    TDialogResource r;
    r.caption = std::move(caption);
    r.size = {340, 240};
    r.controls = gemeinsam();
    // An extra control with the same non-zero id replaces the shared one in place. An id of 0
    // never matches, so such a control is always appended. Example: an extra IDC_LISTE with
    // another rectangle moves the tree instead of adding a second one.
    for (auto& c : extra) {
        // The derived dialog may place the shared tree frame and tree anew.
        auto gleich = std::find_if(r.controls.begin(), r.controls.end(),
                                   [&](const TControlResource& x) { return x.id == c.id && c.id; });
        if (gleich != r.controls.end())
            *gleich = c;
        else
            r.controls.push_back(c);
    }
    return r;
}

// The texts the edits hold while their criterion is off.
constexpr TDateiDialog::Kriterium kKriterien[] = {
    {B::IDC_HERSTELLER_AN, B::IDC_HERSTELLER, -1, "", ""},
    {B::IDC_NAME_AN, B::IDC_NAME, -1, "", ""},
    {B::IDC_KF_AN, B::IDC_KF_MIN, B::IDC_KF_MAX, "0.00", "9.99"},
    {B::IDC_G_AN, B::IDC_G_MAX, -1, "1.00", ""},
    {B::IDC_A_AN, B::IDC_A_MAX, -1, "2.00", ""},
};

} // namespace

TFensterDatei* FensterKatalog() {
    return Kataloge().Fenster();
}

TFensterBasisDialog::TFensterBasisDialog(TWindow* parent, std::string caption,
                                         std::vector<TControlResource> extra,
                                         TFensterSchluessel* aktuell)
    : TDateiDialog(parent, ressource(std::move(caption), std::move(extra))), aktuell_(aktuell),
      liste_(new TSftTree(this, IDC_LISTE)) {
    new TEdit(this, IDC_HERSTELLER, 30);
    new TEdit(this, IDC_NAME, 30);
    // k_F and the coefficient a accept values from 0 to 9.99, and g only from 0 to 1.
    for (auto [id, max] : {std::pair{int(IDC_KF_MIN), 9.99},
                           {int(IDC_KF_MAX), 9.99},
                           {int(IDC_G_MAX), 1.0},
                           {int(IDC_A_MAX), 9.99}})
        (new TEdit(this, id, 10))->SetValidator(new TDoubleValidator(0, max));
    Rechteck = {0, 0, 600, 400};
    // 600 by 400 is the default both in the member and in the profile lookup.
    ProfileParseRectangle(Fenstermasse().GetString("FensterWahlWindow", "0,0,600,400"), Rechteck);

    auto& r = Responses();
    SucheVerbinden(kKriterien, IDC_SUCHEN, {IDC_STANDARD, IDC_ALPHABET});
    r.Command(IDC_INFO, [this] { FensterInfo(); });
    r.Command(CM_DATENBLATT, [this] {
        // Ausgewaehlt() gives the selected windows, and the data sheet needs exactly one.
        if (Ausgewaehlt().size() != 1) {
            MessageBox("Wählen Sie genau ein Fenster aus, das Sie anzeigen wollen!",
                       "Datenblatt anzeigen", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        FensterDatenblattZeigen(Ausgewaehlt()[0]);
    });
    r.Notify(IDC_LISTE, TN_SELCHANGE, [this] { AuswahlAktualisieren(); });
}

TFensterBasisDialog::~TFensterBasisDialog() = default;

void TFensterBasisDialog::SetupWindow() {
    TDialog::SetupWindow();
    // angelegt_ is set first. EvSize lays nothing out before the controls exist, and the call at
    // the end does the first layout for the real client size.
    angelegt_ = true;
    KriterienZuruecksetzen(kKriterien);
    Item<TCheckBox>(IDC_STANDARD)->SetCheck(BF_CHECKED);
    Item<TCheckBox>(IDC_ALPHABET)->SetCheck(BF_UNCHECKED);
    liste_->SetMultiSelect(true);
    liste_->SetColumns({{125, TTreeColumn::Left, "Fenster"},
                        {125, TTreeColumn::Left, "Hersteller"},
                        {60, TTreeColumn::Right, "k_F"},
                        {70, TTreeColumn::Right, "g-Faktor"},
                        {-1, TTreeColumn::Right, "Fugenkoeff."}});
    liste_->SetBackgroundColor(TColor::White);
    liste_->SetWindowFont(ListenSchrift());
    // A modal dialog comes back where it was left.
    if (IsModal()) RechteckAnwenden(Rechteck);
    const TRect c = GetClientRect();
    EvSize(0, {c.Width(), c.Height()});
}

bool TFensterBasisDialog::CanClose() {
    // Saved under the key the constructor reads, whether the dialog is modal or modeless.
    RechteckSpeichern("FensterWahlWindow");
    return TDialog::CanClose();
}

void TFensterBasisDialog::Setzen(int id, const TRect& r) {
    if (auto* c = GetDlgItem(id)) c->MoveWindow(r);
}

void TFensterBasisDialog::EvSize(uint32_t sizeType, const TSize& size) {
    TDialog::EvSize(sizeType, size);
    // TDialog's handler is called directly, so this layout takes the place of TDateiDialog's
    // anchor layout.
    if (!angelegt_) return;
    // The column of buttons stays at the right edge, the frames of the upper
    // part and the tree take the width, the tree takes the height.
    const int W = std::max(size.cx, 1), H = std::max(size.cy, 1);
    const TRect dialog = MapDialogRect({0, 0, Resource().size.cx, Resource().size.cy});
    // dx and dy are the growth in pixels over the resource's own size, with the client clamped to
    // at least 1 pixel. Example: a resource 510 pixels wide in a client 610 wide makes the frames
    // grow by 100 and moves the button column right by 100.
    const int dx = W - dialog.Width(), dy = H - dialog.Height();
    const int rechts = Entwurf(701).right;
    for (const auto& c : Resource().controls) {
        // A control with id 0 cannot be looked up, so it is skipped.
        if (!c.id) continue;
        TRect r = MapDialogRect(c.rect);
        if (c.id == 701 || c.id == 702 || c.id == 703) {
            r.right = std::max(r.left, r.right + dx);
        } else if (c.id == 705 || c.id == IDC_LISTE) {
            r.right = std::max(r.left, r.right + dx);
            r.bottom = std::max(r.top, r.bottom + dy);
        } else if (r.left > rechts) {
            r = r.Offset(dx, 0);
        }
        Setzen(c.id, r);
    }
    Anordnen(W, H);
}

bool TFensterBasisDialog::FensterPasst(const TRFenster& f) const {
    auto an = [this](int id) { return Angehakt(id); };
    auto text = [this](int id) { return Item<TEdit>(id)->GetText(); };
    auto zahl = [&](int id) { return DezimalLesen(text(id)); };
    if (an(IDC_HERSTELLER_AN)) {
        // The search ignores case and matches part of a text. The manufacturer may appear in any
        // of the window's text lines.
        const std::string s = ToUpperCp1252(text(IDC_HERSTELLER));
        const bool gefunden = std::any_of(f.Textzeilen.begin(), f.Textzeilen.end(), [&](auto& z) {
            return ToUpperCp1252(z).find(s) != std::string::npos;
        });
        if (!gefunden) return false;
    }
    // An empty name search matches every window, since finding an empty string returns 0.
    if (an(IDC_NAME_AN) &&
        ToUpperCp1252(f.Zusatzname).find(ToUpperCp1252(text(IDC_NAME))) == std::string::npos)
        return false;
    // Both k_F limits are inclusive. g and a have an upper limit only.
    if (an(IDC_KF_AN) && (f.k_F < zahl(IDC_KF_MIN) || f.k_F > zahl(IDC_KF_MAX))) return false;
    if (an(IDC_G_AN) && f.g > zahl(IDC_G_MAX)) return false;
    if (an(IDC_A_AN) && f.a > zahl(IDC_A_MAX)) return false;
    return true;
}

void TFensterBasisDialog::InhaltAktualisieren() {
    liste_->DeleteAll();
    zeilen_.clear();
    int waehlen = 0;
    auto zeile = [&](TRFenster& f) {
        if (!FensterPasst(f)) return;
        const int z = liste_->AddItem(f.Name);
        // Column 1 reads the first text line, so every listed window needs at least one text line.
        liste_->SetCellText(z, 1, f.Textzeilen[0]);
        liste_->SetCellText(z, 2, Zahl(2, f.k_F));
        liste_->SetCellText(z, 3, Zahl(2, f.g));
        liste_->SetCellText(z, 4, Zahl(2, f.a));
        zeilen_.push_back(f.Schluessel);
        // The row holding the current key is selected afterwards. When no row matches, row 0 is
        // selected.
        if (f.Schluessel == *aktuell_) waehlen = z;
    };
    if (TFensterDatei* k = FensterKatalog()) {
        // Standard shows the catalogue's stored order, and Alphabet walks its index instead.
        if (Item<TCheckBox>(IDC_STANDARD)->GetCheck() == BF_CHECKED)
            for (const TRFenster& f : k->Liste()) zeile(const_cast<TRFenster&>(f));
        else
            for (const auto& z : k->Index()) zeile(*z.Typ);
    }
    // The place behind the last window.
    liste_->AddItem("");
    int zeilen[1] = {waehlen};
    liste_->AuswahlSetzen(zeilen, 1, 1);
    liste_->EnsureVisible(waehlen);
    AuswahlAktualisieren();
}

void TFensterBasisDialog::AuswahlAktualisieren() {
    ausgewaehlt_.clear();
    const std::vector<int> gewaehlt = liste_->GetSelectedItems();
    size_t k = 0;
    TFensterDatei* katalog = FensterKatalog();
    // Rows and selected indices are walked in step, which needs GetSelectedItems to return
    // ascending indices. *aktuell_ takes the key of each row passed, and the loop stops right
    // after the last selected row, so the key ends on that row.
    for (size_t z = 0; z < zeilen_.size() && k < gewaehlt.size(); ++z) {
        *aktuell_ = zeilen_[z];
        if (int(z) != gewaehlt[k]) continue;
        ++k;
        if (!katalog) continue;
        for (const TRFenster& f : katalog->Liste())
            if (f.Schluessel == zeilen_[z]) {
                ausgewaehlt_.push_back(const_cast<TRFenster*>(&f));
                break;
            }
    }
    // Fewer entries than selected rows means at least one selected row had no catalogue entry,
    // such as the empty row at the end. Example: shown positions 3 and 7 give Position 8, and with
    // no rows shown it is 0.
    if (ausgewaehlt_.size() < gewaehlt.size()) {
        // The empty trailing row: the place behind the last shown window.
        aktuell_->Katalog = 0xFFFF;
        aktuell_->Gruppe = 0;
        aktuell_->Untergruppe = 0;
        aktuell_->Position = PositionDahinter(zeilen_);
    }
}

bool TFensterBasisDialog::GenauEinFenster() const {
    // If the empty row is also selected, there is one entry but two selected rows, which does not
    // count as exactly one.
    return ausgewaehlt_.size() == 1 && liste_->GetSelCount() < 2;
}

void TFensterBasisDialog::FensterInfo() {
    if (ausgewaehlt_.empty()) {
        MessageBox("Kein Fenster ausgewählt!", "Fenster-Info", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Walks a copy of the selection. Cancel in an info dialog stops the chain, and any other close
    // goes on to the next window.
    for (TRFenster* f : std::vector<TRFenster*>(ausgewaehlt_)) {
        TFensterInfoDialog info(this, *f, true);
        if (info.Execute() == IDCANCEL) break;
    }
}
