// The component editor's layer commands: new, insert, change, delete, drag
// and drop, in-place editing, the context menu and the buttons' states.
#include "hilfsmittel/DoubleValidator.h"
#include "hilfsmittel/DoubleValidator2.h"
#include "korvalin/bauteil/BaustoffPruefung.h"
#include "korvalin/bauteil/BauteilTexte.h"
#include "korvalin/bauteil/TBaustoffGruppeDialog.h"
#include "korvalin/bauteil/TBaustoffWahlDialog.h"
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/shell/AusstehendeBefehle.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "korvalin/shell/TSftTree.h"
#include "platform/services/MessageBox.h"
#include "platform/window/Menu.h"
#include "platform/window/PopupMenu.h"
#include "stammwerk/modell/Eingabebereiche.h"
#include "stammwerk/modell/TRBauteil.h"

#include <algorithm>

namespace {

// Caption of every air-layer warning in this file, whether from luftschichtWarnung or from
// BaustoffeEinfuegen.
constexpr const char* kLuftschicht = "Nicht stehende Luftschicht";

// Columns of the layer table.
enum Spalte : int {
    // The values are used directly as column indices in ZelleEditierbar, spaltenBereich and
    // ZelleUebernehmen, so their order must match the table's columns; Name = 0 is the column
    // whose title ueberschriftGeklickt leaves alone.
    Name = 0,
    Dicke,
    Dichte,
    Flaechenmasse,
    Lambda,
    Widerstand,
    MuMin,
    MuMax,
    Sd,
    C,
    WT,
    WV
};

// The accepted range of each numeric column.
Eingabebereich spaltenBereich(int spalte) {
    // Columns without a range of their own (surface mass, µ, s_d and the rest) fall back to the
    // general cell range, the same one the editor's validator uses while typing.
    switch (spalte) {
    case Dicke:
        return eingabe::Schichtdicke;
    case Dichte:
        return eingabe::Rohdichte;
    case Lambda:
        return eingabe::Lambda;
    case Widerstand:
        return eingabe::Widerstand;
    case C:
        return eingabe::Waermekapazitaet;
    default:
        return eingabe::Zelle;
    }
}

} // namespace

// Table rows: 0 is the inner surface resistance Rsi, 1..n the layers, n + 1 the outer resistance
// Rse and n + 2 the sums. New needs a row to insert before (a layer or Rse), Change works on every
// row but the sums, and Delete works only on layers; with nothing selected (r < 0) all three are
// disabled.
void TBauteilDialog::SchaltflaechenAktualisieren() {
    const int r = AusgewaehlteZeile(), n = anzahlSchichten();
    GetDlgItem(IDC_NEU)->EnableWindow(r >= 1 && r <= n + 1);
    GetDlgItem(IDC_AENDERN)->EnableWindow(r >= 0 && r <= n + 1);
    GetDlgItem(IDC_LOESCHEN)->EnableWindow(r >= 1 && r <= n);
}

// Common tail of every change. The table is rebuilt before ZeileWaehlen, so the row index refers
// to the new layer order. The buttons then follow the new selection, and the dialog flag, the
// shared data flag and the project recalculation record the change; umfang goes on to
// ErgebnisseAnzeigen.
void TBauteilDialog::aendernAbschliessen(int zeile, int umfang) {
    ErgebnisseAnzeigen(1, 1, 0, umfang);
    SchichtTabelleFuellen();
    ZeileWaehlen(zeile);
    SchaltflaechenAktualisieren();
    Geaendert = true;
    Korpus().BauteilDatenGeaendert = true;
    ProjektNeuBerechnen(1, 0);
}

void TBauteilDialog::luftschichtWarnung(const char* text) {
    Warnung(text, kLuftschicht);
}

// Asks for a material group, inserts an unnamed layer of that group at the selected row (the
// selected layer moves down) and opens the layer dialog on it; list entry 0 becomes group 1.
void TBauteilDialog::SchichtNeu() {
    if (!bereich_) {
        Warnung("Kein Flächenbereich definiert!", "Schicht einfügen");
        return;
    }
    const int r = AusgewaehlteZeile();
    TBaustoffGruppeStruct gruppe;
    gruppe.Liste.strings.assign(std::begin(BaustoffGruppenNamen), std::end(BaustoffGruppenNamen));
    gruppe.Liste.selIndex = 0;
    TBaustoffGruppeDialog dlg(this, gruppe);
    if (dlg.Execute() != IDOK || gruppe.Liste.selIndex < 0) return;
    TBaustoff b;
    b.Schluessel = TBaustoffSchluessel{};
    b.Schluessel.Gruppe = uint16_t(gruppe.Liste.selIndex + 1);
    b.Name = "unbenannt";
    b.VoreinstellungSpezifischeWaermekapazitaet();
    // Inserting after index r - 2 puts the layer at index r - 1, that is in row r: with r = 1 it
    // becomes the first layer, with r = n + 1 (the Rse row) the last.
    bereich_->SchichtHinzufuegen(short(r - 2), &b);
    aendernAbschliessen(r);
    // false: no value warning inside schichtAendern, because the warning below follows whether the
    // dialog was confirmed or not.
    schichtAendern(false);
    // Also after Cancel: the new layer starts with µ and λ = 0.
    if (const TSchicht* s = bereich_ ? bereich_->SchichtNr(r - 1) : nullptr)
        baustoffWerteWarnen(*s);
}

// µ_min and µ_max are Mu and Zusatzwert1. System materials are skipped, since their λ and µ cells
// cannot be edited.
void TBauteilDialog::baustoffWerteWarnen(const TBaustoff& s) {
    if (s.Schluessel.IsSystemBaustoff()) return;
    if (s.Mu == 0 || s.Zusatzwert1 == 0)
        Warnung("Sie haben einen Baustoff mit µ-Werten = 0 ausgewählt.\nSetzen Sie die korrekten "
                "µ-Werte ein!",
                "Eingabe-Prüfung");
    if (s.LambdaUnbrauchbar()) Warnung(LambdaAblehnung(s.Lambda), "Eingabe-Prüfung");
}

void TBauteilDialog::SchichtEinfuegen() {
    if (!bereich_) {
        Warnung("Kein Flächenbereich definiert!", "Schicht einfügen");
        return;
    }
    // Without a client window nothing opens and nothing is reported.
    if (auto* client = Korpus().Client) BaustoffWahlOeffnen(*client);
}

// Inserts the given materials, in list order, before the selected row. The selection is clamped to
// 1..n + 1, so the Rsi row inserts at the top and the sums row at the bottom.
void TBauteilDialog::BaustoffeEinfuegen(const std::vector<const TBaustoff*>& liste) {
    if (!bereich_) {
        Warnung("Kein Flächenbereich definiert!", "Schicht einfügen");
        return;
    }
    const int n = anzahlSchichten();
    int p = std::clamp(AusgewaehlteZeile(), 1, n + 1);
    for (const TBaustoff* b : liste) {
        // Each material goes into row p, and ++p puts the next one below it.
        bereich_->SchichtHinzufuegen(short(p - 2), b);
        ++p;
        // The ventilated-layer warning appears once for each such material, right after it is
        // inserted.
        if (b->Schluessel.IsBelueftet())
            Warnung("Alle Schichten nach \n\"Luftschicht bewegt\"\nbleiben unberücksichtigt bei "
                    "k-Wert- und Diffusionsberechnung!",
                    kLuftschicht);
    }
    // p is now the row after the last inserted layer. Example: n = 3, row 2 selected, two
    // materials: they land in rows 2 and 3, the old layer 2 moves to row 4, and row 4 is selected.
    // An empty list only refreshes the table.
    aendernAbschliessen(p);
}

// Deletes the selected layer, then inserts through BaustoffeEinfuegen, which reads the selected
// row again, so the new materials take the deleted layer's place. If the selection is not a layer,
// nothing is deleted and this is a plain insert.
void TBauteilDialog::BaustoffErsetzen(const std::vector<const TBaustoff*>& liste) {
    const int r = AusgewaehlteZeile();
    if (bereich_ && r >= 1 && r <= anzahlSchichten()) bereich_->SchichtLoeschen(short(r - 1));
    BaustoffeEinfuegen(liste);
}

void TBauteilDialog::SchichtAendernDialog() {
    schichtAendern(true);
}

// warnen controls only the µ/λ warning; the ventilated-layer warning is shown in every case.
void TBauteilDialog::schichtAendern(bool warnen) {
    if (!bereich_) {
        Warnung("Kein Flächenbereich definiert!", "Schicht ändern");
        return;
    }
    const int r = AusgewaehlteZeile(), n = anzahlSchichten();
    if (r < 0) return;
    if (r == n + 2) {
        Warnung("Summen werden berechnet und können nicht manuell geändert werden!",
                "Schicht ändern");
        return;
    }
    // Rows 0 and n + 1 are the surface resistances, edited through the component type.
    if (r == 0 || r == n + 1) {
        BauteilTypBearbeiten();
        return;
    }
    const TSchicht* s = bereich_->SchichtNr(r - 1);
    if (!s) return;
    // The dialog edits a copy, and the layer is replaced only when the dialog returns true, so
    // cancelling leaves the layer untouched.
    TBaustoff kopie(*s);
    // A λ of 0 would make the layer a near-perfect insulator in the proof: it
    // never reaches the component.
    if (!BaustoffBearbeiten(this, kopie, r)) return;
    bereich_->SchichtAendern(short(r - 1), &kopie);
    // Selects the row after the changed layer.
    aendernAbschliessen(r + 1);
    if (warnen) baustoffWerteWarnen(kopie);
    if (kopie.Schluessel.IsBelueftet())
        luftschichtWarnung("Alle Schichten nach \n Nicht stehende Luftschicht \n bleiben "
                           "unberücksichtigt bei k-Wert- und Diffusionsberechnung!");
}

void TBauteilDialog::SchichtLoeschenDialog() {
    if (!bereich_) {
        Warnung("Kein Flächenbereich definiert!", "Schicht löschen");
        return;
    }
    const int r = AusgewaehlteZeile(), n = anzahlSchichten();
    // Only layer rows 1..n can be deleted. The message tells an empty component apart from a
    // selection on a resistance or sums row.
    if (r <= 0 || r > n) {
        Warnung(n == 0 ? "Bisher keine Schicht vorhanden!" : "Keine Schicht ausgewählt!",
                "Schicht löschen");
        return;
    }
    const TSchicht* s = bereich_->SchichtNr(r - 1);
    const std::string frage =
        "Schicht " + std::to_string(r) + " " + (s ? s->Name : std::string()) + " löschen!";
    if (Warnung(frage, "Bauteilschicht löschen", MB_OKCANCEL) != IDOK) return;
    Korpus().BauteilDatenGeaendert = true;
    bereich_->SchichtLoeschen(short(r - 1));
    // Row r now shows the layer that followed, or Rse if the last layer was deleted.
    aendernAbschliessen(r);
}

void TBauteilDialog::SchichtVerschieben(int quelle, int ziel, bool kopie) {
    if (!bereich_ || ziel < 0) return;
    const int n = anzahlSchichten();
    // quelle and ziel are table rows. s is the source's layer index and t the index the copy is
    // inserted after, so the copy lands at index t + 1. A drop on row 0 or on row n + 2 and beyond
    // is refused, a drop on Rse (t = n - 1) appends, and ziel < 0 is ignored silently.
    const int s = quelle - 1, t = ziel - 2;
    if (t < -1) {
        Warnung("Schicht läßt sich nicht vor Wärmeübergangswiderstand einfügen!",
                "Schicht einfügen");
        return;
    }
    if (t >= n) {
        Warnung("Schicht läßt sich nicht nach Wärmeübergangswiderstand einfügen!",
                "Schicht einfügen");
        return;
    }
    if (s < 0 || s >= n) return;
    // The source is copied into a value before the insert, so the new layer is not built from the
    // list that is being changed.
    const TBaustoff schicht(*bereich_->SchichtNr(s));
    bereich_->SchichtHinzufuegen(short(t), &schicht);
    int zeile;
    if (kopie) {
        // The copy stands at index t + 1; the row above it is selected when it
        // went before its source.
        zeile = t > s ? t + 2 : t + 1;
    } else {
        // The original has moved down by one if the copy went in before it. Example with n = 3,
        // moving row 1 to row 3: s = 0, t = 1, the copy goes to index 2, index 0 is deleted, and
        // row 2 shows the moved layer. Moving row 3 to row 1: s = 2, t = -1, the copy goes to
        // index 0, index 3 is deleted, and row 1 is selected.
        bereich_->SchichtLoeschen(short(t > s ? s : s + 1));
        zeile = t > s ? t + 1 : t + 2;
    }
    aendernAbschliessen(zeile);
}

// Runs while a drag moves. A drag that did not start on a layer row is cancelled. Over the table
// the drop is allowed with the copy or move cursor; anywhere else it is refused and the drop
// highlight is cleared.
void TBauteilDialog::dragUeber() {
    auto& d = schichten_->DragInfo();
    const int quelle = schichten_->GetSelectedItem();
    if (quelle <= 0 || quelle > anzahlSchichten()) {
        // Only layers move: the resistance rows and the sums stay.
        schichten_->SendMessage(WM_CANCELMODE);
        return;
    }
    d.supplyCursor = true;
    if (d.windowUnderCursor == schichten_->GetHandle()) {
        d.dropAllowed = true;
        d.cursor = d.copy ? TCursor::DragCopy : TCursor::DragMove;
    } else {
        d.dropAllowed = false;
        d.cursor = TCursor::NoDrop;
        schichten_->SetDropHighlight(-1);
    }
}

void TBauteilDialog::drop() {
    const auto& d = schichten_->GetDragInfo();
    // The highlight is cleared before the checks so it also disappears on a refused drop. The
    // selected row is the source, and the row under the cursor is the target.
    schichten_->SetDropHighlight(-1);
    if (d.windowUnderCursor != schichten_->GetHandle() || !d.dropAllowed) return;
    SchichtVerschieben(schichten_->GetSelectedItem(), d.itemUnderCursor, d.copy);
}

void TBauteilDialog::kontextmenue() {
    // Ends any mouse mode in the table, such as a drag, before the popup menu opens at the
    // position of the current message.
    schichten_->SendMessage(WM_CANCELMODE);
    TrackPopupMenu(*schichtMenue_->GetSubMenu(0), GetMessagePos(), *this);
}

void TBauteilDialog::ueberschriftGeklickt() {
    static const char* const namen[12] = {"Baustoff", "Dicke",    "Dichte", "Fl.masse",
                                          "lambda",   "1/Lambda", "µ_min",  "µ_max",
                                          "s_d",      "C",        "W_T",    "W_V"};
    static const char* const einheiten[12] = {"Baustoff", "[mm]",    "[kg/m³]", "[kg/m²]",
                                              "[W/mK]",   "[m²K/W]", "[ - ]",   "[ - ]",
                                              "[ m ]",    "[J/kgK]", "[kg/m²]", "[kg/m²]"};
    // Each click on a header switches all titles between names and units; column 0 keeps its title
    // because the loop starts at 1.
    einheiten_ = !einheiten_;
    for (int c = 1; c < 12; ++c)
        schichten_->SetColumnTitle(c, einheiten_ ? einheiten[c] : namen[c]);
}

// In-place editing ------------------------------------------------------------------

bool TBauteilDialog::ZelleEditierbar(const TEinfachBauteil* bereich, int zeile, int spalte) {
    // Surface mass, W_T and W_V are never editable; neither are the sums row n + 2 and anything
    // outside the table.
    if (!bereich || spalte < 0 || spalte > WV) return false;
    const int n = bereich->AnzahlSchichten();
    if (zeile < 0 || zeile >= n + 2) return false;
    if (spalte == Flaechenmasse || spalte == WT || spalte == WV) return false;
    // The Rsi and Rse rows offer only their resistance.
    if (zeile == 0 || zeile == n + 1) return spalte == Widerstand;
    const TSchicht& s = bereich->Schichten[size_t(zeile - 1)];
    // For system materials, name, thickness, density and resistance are editable, but λ, µ, s_d
    // and C are not.
    if (s.Schluessel.IsSystemBaustoff())
        return spalte != Lambda && spalte != MuMin && spalte != MuMax && spalte != Sd &&
               spalte != C;
    // For ordinary materials the resistance follows from λ. Kennzeichen chooses between an s_d
    // value and the µ pair, and exactly one of the two can be edited.
    if (spalte == Widerstand) return false;
    if (spalte == Sd) return s.Kennzeichen != 0;
    if (spalte == MuMin || spalte == MuMax) return s.Kennzeichen == 0;
    return true;
}

bool TBauteilDialog::ZelleBearbeiten(int zeile, int spalte) {
    // A preset k-value locks the whole table.
    if (bereich_ && bereich_->kWertVorgegeben) return false;
    if (!ZelleEditierbar(bereich_, zeile, spalte)) return false;
    schichten_->EnsureVisible(zeile);
    schichten_->EnsureColumnVisible(spalte);
    TTreeEditorStyle stil;
    // The name field of a layer's record; numbers get room for their digits.
    stil.textLimit = spalte == Name ? unsigned(TBaustoff::kNameWidth) : 81;
    // While typing, numbers are held to the general cell range; the column's own range is checked
    // only in ZelleUebernehmen.
    if (spalte != Name)
        stil.validator =
            std::make_shared<TDoubleValidator2>(eingabe::Zelle.Von, eingabe::Zelle.Bis);
    return schichten_->OpenEditor(zeile, spalte, std::move(stil));
}

// Values in range that would still break the proof: a layer of λ 0 counts as
// a near-perfect insulator; a system layer keeps its resistance through λ,
// which a thickness of 0 would set to 0.
std::string TBauteilDialog::unbrauchbarerWert(int zeile, int spalte, double wert) const {
    // Row 0, and any row for which SchichtNr finds no layer, has nothing to check. The negated
    // comparison also rejects a NaN λ.
    const TSchicht* s = zeile >= 1 ? bereich_->SchichtNr(zeile - 1) : nullptr;
    if (!s) return {};
    const bool system = s->Schluessel.IsSystemBaustoff();
    if (spalte == Lambda && !system && !(wert >= eingabe::kKleinstesLambda))
        return LambdaAblehnung(wert);
    if (spalte == Dicke && system && !(wert > 0)) return kSystemDickeNullText;
    return {};
}

bool TBauteilDialog::ZelleUebernehmen() {
    // Commits the open editor. On refused input, zurueck puts the focus back into the still-open
    // editor and returns false so the value can be corrected. Checks run in order: empty, column
    // range, unusable value.
    if (!schichten_->IsEditing() || !bereich_) return false;
    const int zeile = schichten_->EditItem(), spalte = schichten_->EditColumn();
    // Only the first 80 characters of the typed text are used.
    const std::string text = schichten_->GetEditorText().substr(0, 80);
    const int n = anzahlSchichten();
    auto zurueck = [this] {
        if (auto* e = schichten_->GetEditor()) e->SetFocus();
        return false;
    };
    double wert = 0;
    if (spalte == Name) {
        if (text.empty()) {
            MessageBox("Geben Sie einen Namen ein!", "Eingabe-Prüfung",
                       MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
            return zurueck();
        }
    } else {
        // An empty cell is asked for, not called out of range.
        if (text.empty()) {
            LeereEingabeMelden(MB_ICONEXCLAMATION);
            return zurueck();
        }
        wert = DezimalLesen(text);
        const Eingabebereich b = spaltenBereich(spalte);
        if (wert < b.Von || wert > b.Bis) {
            MessageBox("Wert ist nicht im Bereich zwischen\n\n" + Zahl(0, b.Von) + " und " +
                           Zahl(0, b.Bis) + "!",
                       "Eingabe-Prüfung", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
            return zurueck();
        }
        if (const std::string grund = unbrauchbarerWert(zeile, spalte, wert); !grund.empty()) {
            MessageBox(grund, "Eingabe-Prüfung", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
            return zurueck();
        }
    }
    schichten_->CloseEditor();
    // The Rsi and Rse rows offer only the Widerstand column, so wert always holds a number here;
    // it is stored in the component, not in a layer.
    if (zeile == 0 || zeile == n + 1) {
        (zeile == 0 ? bauteil_->Rsi : bauteil_->Rse) = wert;
        aendernAbschliessen(zeile, 2); // the resistances count for every area range
        return true;
    }
    const TSchicht* s = bereich_->SchichtNr(zeile - 1);
    if (!s) return false;
    // One digit too many: "Nein" keeps the layer as it was.
    if (spalte == Dicke && wert > eingabe::kSchichtdickeRueckfrage && wert != s->Schichtdicke &&
        !SchichtdickeBestaetigen(zeile, s->Name, wert))
        return false;
    // The layer is changed through a copy and written back with SchichtAendern.
    TBaustoff b(*s);
    switch (spalte) {
    case Name:
        b.Name = Abschneiden(text, TBaustoff::kNameWidth);
        break;
    case Dicke:
        DickeSetzen(b, wert); // a system material keeps its resistance
        break;
    case Dichte:
        b.Rohdichte = wert;
        break;
    case Lambda:
        b.Lambda = wert;
        break;
    case Widerstand:
        // A resistance entry becomes λ = thickness in metres / R: 100 mm and R = 2 m²K/W give λ =
        // 0.05. The lower bound on R keeps the division away from zero.
        b.Lambda = 0.001 * b.Schichtdicke / std::max(wert, eingabe::kKleinsterWiderstand);
        break;
    case MuMin:
        b.Mu = wert;
        break;
    case MuMax:
        b.Zusatzwert1 = wert;
        break;
    case Sd:
        b.Zusatzwert2 = wert;
        break;
    case C:
        b.Waermekapazitaet = wert;
        break;
    default:
        return false;
    }
    bereich_->SchichtAendern(short(zeile - 1), &b);
    aendernAbschliessen(zeile);
    return true;
}

void TBauteilDialog::ZelleAbbrechen() {
    // Discards the typed text; nothing is written.
    schichten_->CloseEditor();
}
