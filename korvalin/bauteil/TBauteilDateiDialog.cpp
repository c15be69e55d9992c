/*
 * The component catalogue window, built on the selection base dialog. It adds a switch between the
 * maker's catalogue (1) and the user's catalogue (2), the list, a button column and a context
 * menu, each button and its menu twin calling the same handler. Insert, change, delete and rename
 * are enabled only for the user's catalogue; insert also needs a specific group. Every change goes
 * through the `TBauteilDatei` returned by `katalog()` and then refills the list with
 * `InhaltAktualisieren`, which also rebuilds the selection. Before entries are removed or the
 * window closes, the data sheets, diagrams and editors that show catalogue entries are shut.
 */
#include "korvalin/bauteil/TBauteilDateiDialog.h"

#include "korvalin/bauteil/BauteilAnsichten.h"
#include "korvalin/bauteil/BauteilTexte.h"
#include "korvalin/bauteil/NurKopierbar.h"
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/bauteil/TBauteilWindow.h"
#include "korvalin/bauteil/TDateiWindow.h"
#include "korvalin/datenblatt/TDatenWindow.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/NamenEingabe.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "korvalin/shell/Speicherplatz.h"
#include "korvalin/shell/TSftTree.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "platform/window/CheckBox.h"
#include "platform/window/CommandEnabler.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/Menu.h"
#include "platform/window/PopupMenu.h"
#include "platform/window/ResponseTable.h"
#include "platform/window/ToolTip.h"
#include "stammwerk/modell/TBauteilDatei.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using K = TControlKind;
using D = TBauteilDateiDialog;

// Shared by insert and both copy paths.
constexpr const char* kNichtEingefuegt = "Bauteil wurde nicht eingefügt!";

// Adds the catalogue radio buttons beside "Datei:", the framed list below the criteria, and the
// button column between x 294 and 331.
TDialogResource ressource() {
    TDialogResource r = TBauteilBasisDialog::BasisRessource("Bauteil-Datei");
    r.controls.push_back({K::RadioButton, D::IDC_QTX, "QTX", {40, 6, 80, 15}, true});
    r.controls.push_back({K::RadioButton, D::IDC_ANWENDER, "Anwender", {85, 6, 140, 15}});
    r.controls.push_back({K::GroupBox, 505, "", {5, 131, 281, 236}});
    r.controls.push_back({K::Custom, D::IDC_LISTE, "", {9, 137, 277, 232}});
    TDateiDialog::KnopfSpalte(r, 294, 331,
                              {{IDOK, "Schließen"},
                               {D::IDC_EINFUEGEN, "Einfügen"},
                               {D::IDC_KOPIEREN, "Kopieren"},
                               {D::IDC_AENDERN, "Ändern"},
                               {D::IDC_LOESCHEN, "Löschen"},
                               {D::IDC_NAME_AENDERN, "Name"},
                               {D::IDC_INFO, "Info"},
                               {IDHELP, "Hilfe"},
                               {D::IDC_AUSGABE, "Ausgabe"}});
    return r;
}

// A name typed by the user: at most 29 characters.
std::optional<std::string> nameEingeben(const char* titel, const char* frage,
                                        std::string_view vorgabe) {
    // Callers stop when no name comes back. The entry box is limited to one character less than
    // the stored width, and the result is cut to that width once more.
    auto name = NamenEingeben(titel, frage, vorgabe, TRBauteil::kNameWidth - 1);
    if (name) *name = Abschneiden(*name, TRBauteil::kNameWidth);
    return name;
}

// The open views of components that `zeigt` picks: data sheets by the
// component they show, diagrams by theirs being a catalogue entry or one
// the ObjektAnsicht answers for.
void ansichtenSchliessen(korpusMDIClient& client,
                         const std::function<bool(const TRBauteil*)>& zeigt) {
    // Iterates over a copy of each view list because matching windows are erased from it during
    // the loop.
    auto& a = client.Ansichten;
    for (auto* liste : {&a.BauteilDaten, &a.PeriodenDaten, &a.VergleichDaten})
        for (TWindow* w : std::vector<TWindow*>(*liste))
            if (auto* d = dynamic_cast<TDatenWindow*>(w);
                d && (zeigt(d->Bauteil) || (!d->Vergleich2 && zeigt(d->Vergleich1)))) {
                std::erase(*liste, w);
                AnsichtSchliessen(w);
            }
}

// Closes without asking: the editor window leaves the client's editor list first, then is
// destroyed and handed to `Condemn`.
void editorSchliessen(korpusMDIClient& client, const TRBauteil& b) {
    TBauteilDialog* editor = BauteilEditorSuchen(client, b);
    if (!editor || !editor->Fenster) return;
    TBauteilWindow* f = editor->Fenster;
    std::erase(client.Ansichten.BauteilEditoren, static_cast<TWindow*>(f));
    f->Destroy();
    client.Condemn(f);
}

} // namespace

// The group is clamped to 0..7, so 9 acts as 7 and -1 as 0. Group 1 becomes Bauteilart 0, every
// other group keeps its number. For example, group 4 gets Angrenzung 4, Rsi 0.17, Rse 0.0 and
// Merker3 0.
void BauteilVorgabenSetzen(TRBauteil& b, int gruppe) {
    struct Vorgabe {
        uint16_t angrenzung;
        double rsi, rse;
        uint16_t lage;
    };
    // Index by the group list: 1 Außenwand .. 7 Außenwand/Glasvorbau.
    static const Vorgabe vorgaben[8] = {{0, 0.13, 0.04, 2}, {0, 0.13, 0.04, 2}, {0, 0.13, 0.04, 2},
                                        {2, 0.13, 0.04, 1}, {4, 0.17, 0.0, 0},  {8, 0.17, 0.04, 0},
                                        {9, 0.13, 0.13, 2}, {9, 0.13, 0.13, 2}};
    const int g = std::clamp(gruppe, 0, 7);
    b.Bauteilart = uint16_t(g == 1 ? 0 : g);
    b.Angrenzung = vorgaben[g].angrenzung;
    b.Rsi = vorgaben[g].rsi;
    b.Rse = vorgaben[g].rse;
    b.Merker3 = vorgaben[g].lage;
    if (g == 3) b.Klima.ThetaOberflaeche_V = 20.0; // °C: a roof in the sun
    // Shown at once: its area range's and the list's U-value, the requirement of the kind.
    if (b.Flaechenanteile.IsEmpty()) b.FlaechenanteilNeu();
    b.KatalogBerechnen();
}

// The context menu's popup 0 holds the list commands and the display entries, which `r.Command`
// below forwards to the base dialog's display ids.
TBauteilDateiDialog::TBauteilDateiDialog(TWindow* parent)
    : TBauteilBasisDialog(parent, ressource()),
      menue_(std::make_unique<TMenu>(std::vector<TMenuResource>{
          MenuPopup("Datei bearbeiten",
                    {MenuItem(CM_EINFUEGEN, "Einfügen"), MenuItem(CM_KOPIEREN, "Kopieren"),
                     MenuItem(CM_AENDERN, "Ändern"), MenuItem(CM_LOESCHEN, "Löschen"),
                     MenuItem(CM_NAME, "Name"), MenuItem(CM_INFO, "Info"), MenuSeparator(),
                     MenuItem(CM_DATENBLATT, "Datenblatt"), MenuItem(11845, "Temperaturverlauf"),
                     MenuItem(11844, "Periodischer Wärmeübergang"),
                     MenuItem(12007, "Grafik: Temperaturverlauf"),
                     MenuItem(12008, "Grafik: Glaser-Diagramm")})})) {
    auto& r = Responses();
    r.Command(IDHELP, [] { HilfeZeigen(1111); });
    const auto befehl = [&r](std::initializer_list<int> ids, auto f) {
        for (int id : ids) r.Command(id, f);
    };
    befehl({IDC_EINFUEGEN, CM_EINFUEGEN}, [this] { Einfuegen(); });
    befehl({IDC_KOPIEREN, CM_KOPIEREN}, [this] { Kopieren(); });
    befehl({IDC_AENDERN, CM_AENDERN}, [this] { Aendern(); });
    befehl({IDC_LOESCHEN, CM_LOESCHEN}, [this] { Loeschen(); });
    befehl({IDC_NAME_AENDERN, CM_NAME}, [this] { Umbenennen(); });
    befehl({IDC_AUSGABE}, [this] { Ausgabe(); });
    befehl({CM_INFO}, [this] { BauteilInfo(); });
    // Menu ids map to the base dialog's display ids: note 11845 opens the temperature data sheet
    // (2481) and 11844 the periodic one (2498).
    for (auto [menue, anzeige] :
         {std::pair{int(CM_DATENBLATT), 2490}, std::pair{11845, 2481}, std::pair{11844, 2498},
          std::pair{12007, 2000}, std::pair{12008, 2010}})
        r.Command(menue, [this, a = anzeige] { Anzeigen(a); });
    // Switching catalogue or group both re-enable the buttons and refill the list, because the
    // filter in `BauteilPasst` depends on both.
    befehl({IDC_QTX, IDC_ANWENDER}, [this] { KatalogWechseln(); });
    r.Notify(IDC_GRUPPEN, LBN_SELCHANGE, [this] { KatalogWechseln(); });
    // On the maker's entry the editor says why it stays closed.
    r.Notify(IDC_LISTE, TN_ROWACTIVATE, [this] { Aendern(); });
    // A drag out of the list is answered with the text `NurKopierbarAuswahlMeldung` gives for the
    // current selection and catalogue.
    AblegenErklaeren(
        IDC_LISTE,
        [this] {
            return NurKopierbarAuswahlMeldung(Katalogeintrag::Bauteil, Ausgewaehlt(), Katalog());
        },
        "Bauteil verschieben");
    r.Notify(IDC_LISTE, TN_RIGHTCLICK, [this] {
        // WM_CANCELMODE ends any mouse capture the tree still holds from the click, so the popup
        // gets the input.
        Liste()->SendMessage(WM_CANCELMODE);
        TrackPopupMenu(*menue_->GetSubMenu(0), GetMessagePos(), *this);
    });
    const auto katalog = [this] { return Katalog(); };
    // Insert also needs a specific group, because a new entry takes its group from the selection;
    // the other edit commands need only the user's catalogue.
    NurAnwenderBefehle({CM_EINFUEGEN}, katalog, [this] { return gruppe() != 0; });
    NurAnwenderBefehle({CM_AENDERN, CM_LOESCHEN, CM_NAME}, katalog);
}

TBauteilDateiDialog::~TBauteilDateiDialog() = default;

// The list starts on the maker's catalogue. Buttons are switched after the fill, which has already
// set the selection.
void TBauteilDateiDialog::SetupWindow() {
    TBauteilBasisDialog::SetupWindow();
    const int knopf = Entwurf(IDC_LOESCHEN).Width();
    std::vector<Anker> anker = basisAnker(knopf);
    for (int id : {int(IDOK), int(IDC_EINFUEGEN), int(IDC_KOPIEREN), int(IDC_AENDERN),
                   int(IDC_LOESCHEN), int(IDC_NAME_AENDERN), int(IDC_INFO), int(IDHELP)})
        anker.push_back({id, 15, -1, true});
    anker.push_back({IDC_AUSGABE, 9, -1, true});
    anker.push_back({505, knopf + 35, 10});
    anker.push_back({IDC_LISTE, knopf + 40, 15});
    Verankern(anker);
    Item<TCheckBox>(IDC_QTX)->SetCheck(BF_CHECKED);
    Item<TCheckBox>(IDC_ANWENDER)->SetCheck(BF_UNCHECKED);
    InhaltAktualisieren();
    knoepfeSchalten();
}

int TBauteilDateiDialog::Katalog() const {
    return Item<TCheckBox>(IDC_ANWENDER)->GetCheck() == BF_CHECKED ? 2 : 1;
}

// The catalogue test comes first, so entries of the other catalogue never reach the base filters.
bool TBauteilDateiDialog::BauteilPasst(const TRBauteil& b) {
    return b.Schluessel.Katalog == Katalog() && TBauteilBasisDialog::BauteilPasst(b);
}

void TBauteilDateiDialog::knoepfeSchalten() {
    NurAnwenderKnoepfe({IDC_EINFUEGEN, IDC_AENDERN, IDC_LOESCHEN, IDC_NAME_AENDERN}, Katalog());
    // Matches the menu rule set in the constructor: under "Alle" there is no group for a new
    // entry.
    if (gruppe() == 0) GetDlgItem(IDC_EINFUEGEN)->EnableWindow(false);
}

void TBauteilDateiDialog::KatalogWechseln() {
    knoepfeSchalten();
    InhaltAktualisieren();
}

// The list pointer is turned into the catalogue's own entry before the editor gets it. The client
// comes from the window itself, else from the Korpus. The type dialog only opens on an editor made
// just now, so an editor already open keeps its state. Focus goes back to the list either way.
void TBauteilDateiDialog::editorOeffnen(const TRBauteil* eintrag, bool typBearbeiten) {
    TRBauteil* b = katalog() ? katalog()->Eintrag(eintrag) : nullptr;
    auto* client = dynamic_cast<korpusMDIClient*>(Client);
    if (!client) client = Korpus().Client;
    if (!b || !client) return;
    const bool offen = BauteilEditorSuchen(*client, *b) != nullptr;
    TBauteilDialog* editor = BauteilEditorOeffnen(*client, b, 0, nullptr);
    if (editor && typBearbeiten && !offen) editor->BauteilTypBearbeiten();
    Liste()->SetFocus();
}

void TBauteilDateiDialog::Einfuegen() {
    // One selected row, which may be the empty row; `AuswahlUebernehmen` has set
    // `AktuellerSchluessel` to that row's key or to the place behind the last shown entry.
    if (Liste()->GetSelCount() != 1) {
        Warnung("Wählen Sie genau ein Bauteil aus, vor dem das neue Bauteil eingefügt werden soll!",
                "Bauteil einfügen");
        return;
    }
    auto b = std::make_unique<TRBauteil>();
    b->Schluessel = AktuellerSchluessel;
    b->Schluessel.Katalog = uint16_t(Katalog());
    const auto name = nameEingeben("Bauteilname eingeben ", "Name", b->Name);
    if (!name) return;
    b->Name = *name;
    // The memory check allows 512 bytes on top of the entry's own need.
    if (!PruefeSpeicherplatz(b->Speicherbedarf() + 512, "Bauteil einfügen")) return;
    BauteilVorgabenSetzen(*b, gruppe());
    // The key is kept before `Einfuegen` because the insert receives the owning pointer itself.
    const TBauteilSchluessel neu = b->Schluessel;
    if (!katalog() || !katalog()->Einfuegen(b)) {
        KatalogFehler(FehlerVon(katalog()), kNichtEingefuegt, "Bauteil einfügen");
        return;
    }
    // Refilling with the new key current selects the new row, and the editor then opens on the
    // inserted entry with its type dialog.
    AktuellerSchluessel = neu;
    InhaltAktualisieren();
    const TRBauteil* eintrag =
        katalog()->Liste().FirstThat([&](const TRBauteil& x) { return x.Schluessel == neu; });
    editorOeffnen(eintrag, true);
}

void TBauteilDateiDialog::Kopieren() {
    if (Ausgewaehlt().size() != 1 || Liste()->GetSelCount() > 1) {
        Warnung("Wählen Sie genau ein Bauteil aus, das Sie kopieren wollen!", "Bauteil kopieren");
        return;
    }
    const TRBauteil& quelle = *Ausgewaehlt()[0];
    TBauteilDatei* k = katalog();
    // An editor's changes to the source are not the file's until kept.
    auto kopie = std::make_unique<TRBauteil>(k->Dateifassung(quelle));
    if (!PruefeSpeicherplatz(kopie->Speicherbedarf() + 512, "Bauteil kopieren")) return;
    // The selection's key tells which catalogue is shown. A copy within the user's catalogue is
    // named and placed at the source's position + 1, directly behind it. That key becomes current,
    // so the refill selects the copy.
    if (AktuellerSchluessel.Katalog == 2) {
        const auto name = nameEingeben("Bauteil kopieren nach ", "Bauteilname", quelle.Name);
        if (!name) return;
        kopie->Name = *name;
        kopie->Schluessel.Position = uint16_t(quelle.Schluessel.Position + 1);
        AktuellerSchluessel = kopie->Schluessel;
        if (!k->Einfuegen(kopie)) {
            KatalogFehler(FehlerVon(k), kNichtEingefuegt, "Bauteil einfügen");
            return;
        }
        InhaltAktualisieren();
        return;
    }
    // From the maker's catalogue: the first place of its group in the user's.
    kopie->Schluessel.Katalog = 2;
    kopie->Schluessel.Untergruppe = 0;
    kopie->Schluessel.Position = 0;
    kopie->Nummer = TRBauteil::KeineNummer;
    kopie->PBauteilListe.Flush();
    if (k->Einfuegen(kopie))
        Warnung("Bauteil wurde in die Anwender-Datei gespeichert!", "Bauteil in Datei speichern");
    else
        KatalogFehler(FehlerVon(k), kNichtEingefuegt, "Bauteil einfügen");
}

void TBauteilDateiDialog::Aendern() {
    // Also reached by activating a row; an entry of the maker's catalogue is still handed to the
    // editor.
    if (Ausgewaehlt().size() != 1 || Liste()->GetSelCount() > 1) {
        Warnung("Wählen Sie genau ein Bauteil aus, das Sie ändern wollen!", "Bauteil ändern");
        return;
    }
    editorOeffnen(Ausgewaehlt()[0], false);
}

void TBauteilDateiDialog::Umbenennen() {
    if (Ausgewaehlt().size() != 1 || Liste()->GetSelCount() > 1) {
        Warnung("Wählen Sie genau ein Bauteil aus, das Sie umbenennen wollen!",
                "Bauteil umbenennen");
        return;
    }
    const TRBauteil* b = Ausgewaehlt()[0];
    const auto name = nameEingeben("Bauteil umbenennen ", "Neuer Bauteilname", b->Name);
    if (!name) return;
    // A failed write keeps the old name, so that the list equals the file.
    if (!katalog()->Umbenennen(b, *name))
        KatalogFehler(FehlerVon(katalog()), "Bauteil wurde nicht umbenannt!", "Bauteil umbenennen");
    // Refilled on failure too, so the list shows whatever name the file holds.
    InhaltAktualisieren();
}

void TBauteilDateiDialog::Loeschen() {
    if (Ausgewaehlt().empty()) {
        Warnung("Kein Bauteil ausgewählt!", "Bauteil löschen");
        return;
    }
    char frage[200];
    // The question carries the count, e.g. "Sie haben 3 Bauteil(e) ausgewählt."
    std::snprintf(frage, sizeof frage, "%s%d%s", "Sie haben ", int(Ausgewaehlt().size()),
                  " Bauteil(e) ausgewählt. \nAusgewählte Bauteile aus Datei löschen?");
    if (Warnung(frage, "Bauteil löschen", MB_OKCANCEL) != IDOK) return;
    // Views are closed before deleting because data sheet windows hold pointers to the component
    // they show.
    AnsichtSchliessen(Korpus().Ansichten.BtAusDatei);
    for (const TRBauteil* b : Ausgewaehlt()) {
        // Its sheets and diagrams, then its editor, without asking.
        AnsichtenSchliessen(b);
        for (const TEinfachBauteil& e : b->Flaechenanteile) AnsichtenSchliessen(&e);
        if (auto* client = Korpus().Client) {
            ansichtenSchliessen(*client, [b](const TRBauteil* x) { return x == b; });
            editorSchliessen(*client, *b);
        }
    }
    TISListImp<TRBauteil> weg;
    for (const TRBauteil* b : Ausgewaehlt()) weg.Add(*b);
    if (!katalog()->Loeschen(weg, Katalog())) {
        KatalogFehler(FehlerVon(katalog()), "Bauteil wurde nicht gelöscht!", "Bauteil löschen");
        return;
    }
    // Rebuilds `ausgewaehlt_` from the old row keys before the refill; a key of a removed entry no
    // longer finds an entry in the catalogue's list.
    AuswahlUebernehmen();
    InhaltAktualisieren();
}

void TBauteilDateiDialog::Ausgabe() {
    if (Ausgewaehlt().empty()) {
        Warnung("Kein Bauteil ausgewählt!", "Bauteile ausgeben");
        return;
    }
    BauteilDateiAusgeben(Ausgewaehlt());
}

// The base closes first; if it refuses, nothing is shut. Sheets and type diagrams of catalogue
// entries then close without asking. Catalogue entries here are those with `KeineNummer`, the
// numbering that copying into the user's catalogue also gives.
bool TBauteilDateiDialog::CanClose() {
    if (!TBauteilBasisDialog::CanClose()) return false;
    AnsichtSchliessen(Korpus().Ansichten.BtAusDatei);
    auto* client = Korpus().Client;
    if (!client) return true;
    // The sheets and diagrams of catalogue entries go without asking.
    ansichtenSchliessen(
        *client, [](const TRBauteil* x) { return x && x->Nummer == TRBauteil::KeineNummer; });
    auto& a = client->Ansichten;
    for (auto* liste : {&a.GlaserDiagramme, &a.TempDiagramme})
        for (TWindow* w : std::vector<TWindow*>(*liste))
            if (auto* t = dynamic_cast<TypAnsicht*>(w); t && t->ZeigtKatalogeintrag()) {
                std::erase(*liste, w);
                AnsichtSchliessen(w);
            }
    // Only editors working on a catalogue entry, not in project mode, are asked. The list is taken
    // first because closing changes the client's editor list.
    std::vector<TBauteilWindow*> editoren;
    for (TWindow* w : client->Ansichten.BauteilEditoren) {
        auto* f = dynamic_cast<TBauteilWindow*>(w);
        if (f && f->Dialog() && f->Dialog()->Bauteil() && !f->Dialog()->Projektmodus)
            editoren.push_back(f);
    }
    // Each editor that agrees closes before the next is asked: one that
    // refuses keeps only itself and those not yet asked open.
    auto& offen = client->Ansichten.BauteilEditoren;
    for (TBauteilWindow* f : editoren) {
        // One closed while another asked is gone already.
        if (std::find(offen.begin(), offen.end(), f) == offen.end() || !f->IsCreated()) continue;
        if (!AskToClose(std::vector<TWindow*>{f})) {
            f->BringWindowToTop();
            return false;
        }
        // `AskToClose` may have destroyed the window already; only a still-created one is removed
        // and handed to `Condemn` here.
        if (!f->IsCreated()) continue;
        std::erase(offen, static_cast<TWindow*>(f));
        f->Destroy();
        client->Condemn(f);
    }
    return true;
}

void BauteilDateiOeffnen(korpusMDIClient& client) {
    // The factory is only called when no catalogue window is open.
    DateiWindowOeffnen(client, client.BauteilDateiFenster, "Bauteil-Datei",
                       [] { return new TBauteilDateiDialog(nullptr); });
}
