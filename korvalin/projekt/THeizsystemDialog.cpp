/*
 * Builds the heating-system property page: location and degree-day number, heating system and
 * efficiency with its Hu or Ho basis, one editable fuel row, and the optional hot-water demand.
 * The constructor copies the three records, formats their numbers as text in felder_ and builds
 * the transfer buffer from those texts. SetupWindow adds range checks and fills the fuel table,
 * and SaveData writes the fields and the table row back into the public Ort, Heizsystem and
 * Warmwasser. The two selection dialogs replace a record and update the shown controls directly.
 * An open cell editor takes over the default button and must end before the page can close.
 */
#include "korvalin/projekt/THeizsystemDialog.h"

#include "hilfsmittel/DoubleValidator.h"
#include "hilfsmittel/DoubleValidator2.h"
#include "korvalin/projekt/BrennstoffEinheiten.h"
#include "korvalin/projekt/TBrennstoffDialog.h"
#include "korvalin/projekt/TGradtagzahlenDialog.h"
#include "korvalin/projekt/TWarmwasserbedarfDialog.h"
#include "korvalin/shell/KatalogZugang.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/TSftTree.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/Edit.h"
#include "platform/window/ResponseTable.h"
#include "stammwerk/modell/Eingabebereiche.h"
#include "tauplot/property/SeitenHilfen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using seite::Text;
using seite::Zahl;

constexpr unsigned kZahlBreite = 20; // 19 characters and the NUL
constexpr int kEditor = 500;         // the id of the table's in-place editor

// Edits are 12 units high, and label() starts 2 units lower and ends at y + 11, so a label's text
// sits level with an edit at the same y.
TControlResource edit(int id, int x, int y, int w) {
    return {TControlKind::Edit, id, "", {x, y, x + w, y + 12}};
}
TControlResource label(int id, const char* text, int x, int y, int w) {
    return {TControlKind::Static, id, text, {x, y + 2, x + w, y + 11}};
}

TDialogResource heizsystemResource() {
    TDialogResource r{"Heizsystem", {300, 200}, {}};
    auto& v = r.controls;
    // The transferring controls in the order of the page's fields.
    v.push_back(edit(102, 45, 16, 130));
    v.push_back(edit(105, 45, 50, 130));
    v.push_back(edit(110, 225, 16, 40));
    v.push_back(edit(104, 100, 64, 30));
    v.push_back({TControlKind::RadioButton, 121, "Heizwert Hu", {140, 64, 195, 74}, true});
    v.push_back({TControlKind::RadioButton, 122, "Brennwert Ho", {200, 64, 260, 74}});
    v.push_back(
        {TControlKind::CheckBox, 107, "Warmwasserbedarf berücksichtigen", {5, 132, 150, 142}});
    v.push_back(edit(111, 100, 146, 30));
    v.push_back(edit(118, 100, 160, 30));
    v.push_back(edit(112, 100, 174, 40));
    v.push_back(
        Text("Diese Eingaben sind zur Berechnung nach der WSchVO nicht erforderlich!", 5, 2, 290));
    v.push_back(Text("Ort", 5, 16, 35));
    v.push_back(Text("Gradtagzahl", 180, 16, 44));
    v.push_back(Text("hK/a", 268, 16, 20));
    v.push_back(Text("Faktor", 180, 30, 44));
    // Static 109 has no text of its own; FaktorZeigen writes the factor derived from the
    // degree-day edit 110 into it.
    v.push_back(label(109, "", 225, 30, 40));
    v.push_back({TControlKind::Button, 106, "Auswählen", {5, 28, 55, 40}});
    v.push_back(Text("Heizsystem", 5, 50, 40));
    v.push_back(Text("Wirkungsgrad bezogen auf", 5, 64, 94));
    v.push_back(Text("%", 131, 64, 8));
    v.push_back({TControlKind::Button, 108, "Auswählen", {5, 80, 55, 92}});
    // The fuel as one row under its own column titles.
    v.push_back({TControlKind::Custom, THeizsystemDialog::IDC_BRENNSTOFF, "", {5, 96, 295, 128}});
    v.push_back(label(114, "Warmwassertemperatur", 15, 146, 84));
    v.push_back(label(115, "°C", 132, 146, 15));
    v.push_back(label(119, "Kaltwassertemperatur", 15, 160, 84));
    v.push_back(label(120, "°C", 132, 160, 15));
    v.push_back(label(116, "Verbrauch", 15, 174, 80));
    v.push_back(label(117, "l/Tag", 142, 174, 25));
    v.push_back({TControlKind::Button, 113, "Info", {160, 130, 200, 142}});
    return r;
}

// The program's copy of a reference list follows what the dialog wrote.
template <class T, class S>
void listeAuffrischen(S* programm, const TReferenzSammlung<T>& dialog) {
    // Only the TReferenzSammlung<T> part of the program's collection is assigned, and a null
    // pointer leaves nothing to update.
    if (programm) static_cast<TReferenzSammlung<T>&>(*programm) = dialog;
}

} // namespace

THeizsystemDialog::THeizsystemDialog(TPropertyDialog* dialog, TOrt ort, THeizsystem heizsystem,
                                     TWarmwasserbedarf warmwasser)
    : TPropertyPage(dialog, heizsystemResource()), Ort(std::move(ort)),
      Heizsystem(std::move(heizsystem)), Warmwasser(warmwasser),
      tabelle_(new TSftTree(this, IDC_BRENNSTOFF)) {
    auto& f = felder_;
    f.Ort = Ort.Name;
    f.System = Heizsystem.Name;
    // Numbers become text with fixed formats: a degree-day number of 3500.4 shows as 3500, and an
    // efficiency of 0.9 shows as 0.90.
    f.Gradtagzahl.Zeigen(Ort.Gradtagzahl, "%1.0lf");
    f.Wirkungsgrad.Zeigen(Heizsystem.Wirkungsgrad, "%3.2lf");
    // Any nonzero Heizwertbezug selects Hu, and Ho is its complement, so exactly one of the two
    // radio buttons is set.
    f.Hu = Heizsystem.Heizwertbezug ? 1 : 0;
    f.Ho = 1 - f.Hu;
    // Only ImVerbrauch == 1 checks the box; any other value reads as unchecked, and SaveData then
    // writes back 0.
    f.Warmwasser = Warmwasser.ImVerbrauch == 1 ? 1 : 0;
    f.Warm.Zeigen(Warmwasser.Warmwassertemperatur, "%3.2lf");
    f.Kalt.Zeigen(Warmwasser.Kaltwassertemperatur, "%3.2lf");
    f.Verbrauch.Zeigen(Warmwasser.LiterProTag, "%1.0lf");
    // The fuel numbers are formatted here as well, but they are shown in the table and never go
    // through the buffer.
    brennstoffMerken();

    // The buffer entries follow the resource's transferring controls one for one (102, 105, 110,
    // 104, 121, 122, 107, 111, 118, 112), so a control added there needs an entry at the same
    // place here.
    puffer_.Text(f.Ort, TOrt::kNameWidth).Text(f.System, THeizsystem::kNameWidth);
    puffer_.Text(f.Gradtagzahl.Text, kZahlBreite).Text(f.Wirkungsgrad.Text, kZahlBreite);
    puffer_.Check(f.Hu).Check(f.Ho).Check(f.Warmwasser);
    for (ZahlText* z : {&f.Warm, &f.Kalt, &f.Verbrauch}) puffer_.Text(z->Text, kZahlBreite);
    SetTransferBuffer(&puffer_);

    // Each change to the degree-day edit recomputes the factor label.
    Responses().Notify(110, EN_CHANGE, [this] { FaktorZeigen(); });
    Responses().Command(107, [this] { WarmwasserRegel(); });
    Responses().Command(106, [this] { OrtWaehlen(); });
    Responses().Command(108, [this] { BrennstoffWaehlen(); });
    Responses().Command(113, [this] { TWarmwasserbedarfDialog(GetParentWindow()).Execute(); });
    // A double click on the fuel row opens its cell editor, and the table's cancel and end notices
    // close it again.
    Responses().Notify(IDC_BRENNSTOFF, TN_CELLACTIVATE, [this] { EditBeginnen(); });
    Responses().Notify(IDC_BRENNSTOFF, TN_EDITCANCEL, [this] { EditAbbrechen(); });
    Responses().Notify(IDC_BRENNSTOFF, TN_EDITEND, [this] { EditBeenden(); });
}

void THeizsystemDialog::SetupWindow() {
    TPropertyPage::SetupWindow();
    const std::pair<int, Eingabebereich> bereiche[] = {{110, eingabe::Gradtagzahl},
                                                       {104, eingabe::Wirkungsgrad},
                                                       {111, eingabe::Wassertemperatur},
                                                       {118, eingabe::Wassertemperatur},
                                                       {112, eingabe::WarmwasserLiter}};
    // Each numeric edit gets its range from eingabe and the same 20-character limit as its buffer
    // text.
    for (const auto& [id, b] : bereiche)
        if (auto* e = Item<TEdit>(id)) {
            e->LimitText(kZahlBreite);
            e->SetValidator(new TDoubleValidator(b.Von, b.Bis));
        }
    // Names stop at their record's width as they are typed, not cut after OK.
    for (auto [id, breite] : {std::pair{102, TOrt::kNameWidth}, {105, THeizsystem::kNameWidth}})
        if (auto* e = Item<TEdit>(id)) e->LimitText(unsigned(breite));
    // Both run once so that the factor label and the hot-water controls match the transferred
    // values before the user acts.
    FaktorZeigen();
    WarmwasserRegel();
    tabelle_->SetClickCodes(TTreeClickCodes::DoubleClicks);
    tabelle_->SetColumns({{90, TTreeColumn::Left, "Brennstoff"},
                          {60, TTreeColumn::Left, "Einheit"},
                          {110, TTreeColumn::Left, "Heizwert in kWh/[ ]"},
                          {110, TTreeColumn::Left, "Brennwert in kWh/[ ]"},
                          {90, TTreeColumn::Left, "Preis in DM/[ ]"},
                          {-1, TTreeColumn::Left, "CO2 kg/kWh"}});
    tabelle_->SetBackgroundColor(TColor::White);
    // The table has a single row, index 0, and every cell read and write addresses that row.
    tabelle_->AddItem("");
    brennstoffZeigen();
    // EditBeginnen opens an editor only while the caret is on row 0.
    tabelle_->SelectItem(0);
}

void THeizsystemDialog::CallHelp() {
    Help().WinHelp(Korpus().HilfeDatei, HELP_CONTEXT, 1159);
}

void THeizsystemDialog::FaktorZeigen() {
    const double gt = seite::Zahl(*this, 110);
    char puffer[64];
    // The factor is the degree-day number divided by 3500: 4200 gives 1.20, and 3500 gives 1.00.
    std::snprintf(puffer, sizeof puffer, "%3.2lf", gt * (1.0 / 3500));
    if (auto* s = GetDlgItem(109)) s->SetWindowText(puffer);
}

void THeizsystemDialog::WarmwasserRegel() {
    seite::Freigeben(*this, {114, 115, 116, 117, 119, 120, 111, 118, 112},
                     seite::Gewaehlt(*this, 107));
}

std::string THeizsystemDialog::Zelle(int spalte) const {
    // Returns an empty string when the table has no text for the cell.
    return tabelle_->GetCellText(0, spalte).value_or("");
}

void THeizsystemDialog::SpaltentitelSetzen() {
    // The titles of heating value, calorific value and price get an ending that depends on the
    // unit in column 1; the CO2 title in column 5 stays fixed.
    const std::string suffix = brennstoffeinheit::Titelzusatz(Zelle(1));
    const char* titel[] = {"Heizwert in kWh", "Brennwert in kWh", "Preis in DM"};
    for (int k = 0; k < 3; ++k) tabelle_->SetColumnTitle(2 + k, titel[k] + suffix);
}

void THeizsystemDialog::brennstoffMerken() {
    const TBrennstoff& b = Heizsystem.Brennstoff;
    auto& f = felder_;
    f.Heizwert.Zeigen(b.Heizwert, "%3.2lf");
    f.Brennwert.Zeigen(b.Brennwert, "%3.2lf");
    f.Preis.Zeigen(b.Preis, "%3.2lf");
    f.CO2.Zeigen(b.CO2, "%3.2lf");
}

void THeizsystemDialog::brennstoffZeigen() {
    const TBrennstoff& b = Heizsystem.Brennstoff;
    const auto& f = felder_;
    // Name and unit come from the record and the numbers from felder_, so brennstoffMerken must
    // run first whenever the fuel changes.
    const std::string zellen[] = {b.Name,           b.Einheit,    f.Heizwert.Text,
                                  f.Brennwert.Text, f.Preis.Text, f.CO2.Text};
    for (int k = 0; k < 6; ++k) tabelle_->SetCellText(0, k, zellen[k]);
    SpaltentitelSetzen();
    // The columns keep at least their widths; a longer name or title widens
    // its column, and the table scrolls.
    tabelle_->WidenColumns();
}

void THeizsystemDialog::OrtWaehlen() {
    TGradtagzahlenDialog dialog(GetParentWindow(), Korpus().Programmverzeichnis);
    if (dialog.Execute() != IDOK) return;
    // The program's catalog copy takes the dialog's list on every OK, even when no entry is taken
    // over.
    listeAuffrischen(Kataloge().Orte(), dialog.Sammlung());
    if (!dialog.Verwenden) return;
    Ort = dialog.Gewaehlt();
    felder_.Gradtagzahl.Zeigen(Ort.Gradtagzahl, "%1.0lf");
    // The edits are set directly because the transfer buffer is not read again here, and the
    // factor is then refreshed from the new degree-day text.
    if (auto* e = Item<TEdit>(102)) e->SetText(Ort.Name);
    if (auto* e = Item<TEdit>(110)) e->SetText(felder_.Gradtagzahl.Text);
    FaktorZeigen();
}

void THeizsystemDialog::BrennstoffWaehlen() {
    TBrennstoffDialog dialog(GetParentWindow(), Korpus().Programmverzeichnis);
    if (dialog.Execute() != IDOK) return;
    listeAuffrischen(Kataloge().Brennstoffe(), dialog.Sammlung());
    if (!dialog.Verwenden) return;
    // An open cell editor is closed without writing its text, because the whole row is overwritten
    // next, and OK becomes the default button again.
    if (tabelle_->IsEditing()) {
        tabelle_->CloseEditor();
        SetDefaultButton(IDOK);
    }
    Heizsystem.Brennstoff = dialog.Gewaehlt();
    brennstoffMerken();
    brennstoffZeigen();
}

// In-place editing of the fuel row: the unit from its list, the numbers
// through a validator, the name as any text.
void THeizsystemDialog::EditBeginnen() {
    const int spalte = tabelle_->GetLastClickedColumn();
    // Only row 0 and columns 0 to 5 can be edited; a click anywhere else opens nothing.
    if (tabelle_->GetCaret() != 0 || spalte < 0 || spalte > 5) return;
    // The calorific values of a fuel without unit are fixed at 1.
    if ((spalte == 2 || spalte == 3) && brennstoffeinheit::OhneEinheit(Zelle(1))) return;
    TTreeEditorStyle stil;
    if (spalte == 1) {
        stil.kind = TTreeEditorStyle::DropDown;
        stil.choices = brennstoffeinheit::Liste();
        stil.openList = true;
    } else if (spalte == 0) {
        stil.textLimit = unsigned(TBrennstoff::kNameWidth);
    } else {
        stil.textLimit = kZahlBreite;
        // Heating value, calorific value, price and CO2 cells accept only numbers in the
        // eingabe::Zelle range, with up to 20 characters.
        stil.validator =
            std::make_shared<TDoubleValidator2>(eingabe::Zelle.Von, eingabe::Zelle.Bis);
    }
    tabelle_->EnsureVisible(0);
    tabelle_->EnsureColumnVisible(spalte);
    // Enter ends the edit and does not close the sheet.
    if (tabelle_->OpenEditor(0, spalte, stil)) SetDefaultButton(kEditor);
}

void THeizsystemDialog::EditAbbrechen() {
    if (!tabelle_->IsEditing()) return;
    // Focus returns to the table only if the editor held it, so a cancel caused by clicking
    // elsewhere does not pull the focus back.
    const bool fokus = tabelle_->GetEditor() && tabelle_->GetEditor()->HasFocus();
    tabelle_->CloseEditor();
    if (fokus) tabelle_->SetFocus();
    SetDefaultButton(IDOK);
}

bool THeizsystemDialog::EditBeenden() {
    if (!tabelle_->IsEditing()) return true;
    const int spalte = tabelle_->EditColumn();
    const std::string text = tabelle_->GetEditorText();
    // An empty cell is refused: the message appears, the editor stays open with focus, and false
    // tells CanClosePage to keep the sheet open.
    if (text.empty()) {
        LeereEingabeMelden(MB_ICONSTOP);
        if (auto* e = tabelle_->GetEditor()) e->SetFocus();
        return false;
    }
    tabelle_->CloseEditor();
    tabelle_->SetCellText(0, spalte, text);
    if (spalte == 1) {
        if (brennstoffeinheit::OhneEinheit(text))
            for (int k : {2, 3}) tabelle_->SetCellText(0, k, "1.00");
        SpaltentitelSetzen();
    }
    tabelle_->WidenColumns();
    SetDefaultButton(IDOK);
    return true;
}

// An edit still open ends as by Enter; a refused one keeps the sheet open.
bool THeizsystemDialog::CanClosePage() {
    // A page whose window was never created cannot have an editor open, so it always lets the
    // sheet close.
    if (!IsCreated() || !tabelle_->IsEditing()) return true;
    // The page comes to the front so the user sees the editor that a refused entry leaves open.
    SelectPage();
    return EditBeenden();
}

bool THeizsystemDialog::SaveData() {
    // If the base call fails, none of the three records is changed.
    if (!TPropertyPage::SaveData()) return false;
    auto& f = felder_;
    Ort.Name = f.Ort;
    Ort.Gradtagzahl = f.Gradtagzahl.Lesen();
    Heizsystem.Name = f.System;
    Heizsystem.Wirkungsgrad = f.Wirkungsgrad.Lesen();
    Heizsystem.Heizwertbezug = f.Hu == 1 ? 1 : 0;
    // The fuel row is read only while the page's window exists; otherwise Heizsystem.Brennstoff
    // stays as the constructor set it.
    if (IsCreated()) {
        TBrennstoff& b = Heizsystem.Brennstoff;
        // The name is cut to kNameWidth - 1 characters.
        b.Name = Zelle(0).substr(0, TBrennstoff::kNameWidth - 1);
        b.Einheit = Zelle(1);
        const std::pair<ZahlText*, double*> zahlen[] = {{&f.Heizwert, &b.Heizwert},
                                                        {&f.Brennwert, &b.Brennwert},
                                                        {&f.Preis, &b.Preis},
                                                        {&f.CO2, &b.CO2}};
        for (int k = 0; k < 4; ++k) {
            // Each cell's text goes through its felder_ entry, so it is parsed by the same Lesen
            // as the other fields.
            zahlen[k].first->Text = Zelle(2 + k);
            *zahlen[k].second = zahlen[k].first->Lesen();
        }
    }
    Warmwasser.ImVerbrauch = f.Warmwasser == 1 ? 1 : 0;
    Warmwasser.Warmwassertemperatur = f.Warm.Lesen();
    Warmwasser.Kaltwassertemperatur = f.Kalt.Lesen();
    Warmwasser.LiterProTag = f.Verbrauch.Lesen();
    return true;
}
