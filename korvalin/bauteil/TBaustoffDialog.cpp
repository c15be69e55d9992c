/*
 * Maintains the material catalogue. Three radio buttons choose catalogue 0 (DIN), 1 (QTX) or 2
 * (Anwender), and BaustoffPasst narrows the base list to that catalogue. Buttons and the
 * right-click menu send paired command ids to the same insert, copy, change and delete handlers.
 * Each handler ends with InhaltAktualisieren so the list shows what the catalogue now holds.
 * Aendern edits only catalogue 2 entries; Kopieren turns entries from the other catalogues into
 * catalogue 2 entries. BaustoffDateiOeffnen opens the dialog and first closes an open selection
 * window.
 */
#include "korvalin/bauteil/TBaustoffDialog.h"

#include "korvalin/bauteil/BaustoffPruefung.h"
#include "korvalin/bauteil/BauteilTexte.h"
#include "korvalin/bauteil/NurKopierbar.h"
#include "korvalin/bauteil/TDateiWindow.h"
#include "korvalin/shell/Speicherplatz.h"
#include "korvalin/shell/TSftTree.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "platform/services/MessageBox.h"
#include "platform/window/CheckBox.h"
#include "platform/window/CommandEnabler.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/Menu.h"
#include "platform/window/PopupMenu.h"
#include "platform/window/ResponseTable.h"
#include "platform/window/ToolTip.h"
#include "stammwerk/modell/TBaustoff.h"
#include "stammwerk/modell/TBaustoffDatei.h"

#include <cstdio>
#include <string>

namespace {

using K = TControlKind;
using D = TBaustoffDialog;

// Shared by the insert paths of Einfuegen and Kopieren, so both report a failed insert with the
// same text.
constexpr const char* kNichtEingefuegt = "Baustoff wurde nicht eingefügt!";

// Starts from the base layout and adds the three catalogue radio buttons in one row, plus a button
// column between x 294 and 331 whose ids the constructor binds.
TDialogResource ressource() {
    TDialogResource r = TBaustoffBasisDialog::BasisRessource("Baustoff-Datei");
    r.controls.push_back({K::RadioButton, D::IDC_DIN, "DIN", {40, 6, 80, 15}, true});
    r.controls.push_back({K::RadioButton, D::IDC_QTX, "QTX", {85, 6, 125, 15}});
    r.controls.push_back({K::RadioButton, D::IDC_ANWENDER, "Anwender", {130, 6, 190, 15}});
    TDateiDialog::KnopfSpalte(r, 294, 331,
                              {{IDOK, "Schließen"},
                               {D::IDC_EINFUEGEN, "Einfügen"},
                               {D::IDC_AENDERN, "Ändern"},
                               {D::IDC_LOESCHEN, "Löschen"},
                               {D::IDC_KOPIEREN, "Kopieren"},
                               {D::IDC_INFO, "Info"},
                               {IDHELP, "Hilfe"}});
    return r;
}

} // namespace

// The popup menu's CM_ ids are paired with the IDC_ button ids below, so the right-click menu and
// the buttons run the same handlers.
TBaustoffDialog::TBaustoffDialog(TWindow* parent)
    : TBaustoffBasisDialog(parent, ressource()),
      menue_(std::make_unique<TMenu>(std::vector<TMenuResource>{MenuPopup(
          "Datei bearbeiten", {MenuItem(CM_EINFUEGEN, "Einfügen"),
                               MenuItem(CM_KOPIEREN, "Kopieren"), MenuItem(CM_AENDERN, "Ändern"),
                               MenuItem(CM_LOESCHEN, "Löschen"), MenuItem(CM_INFO, "Info")})})) {
    auto& r = Responses();
    r.Command(IDHELP, [] { HilfeZeigen(1110); });
    // Each loop binds both the button id and the menu id to one handler, so there is a single code
    // path per action.
    for (int id : {int(IDC_EINFUEGEN), int(CM_EINFUEGEN)}) r.Command(id, [this] { Einfuegen(); });
    for (int id : {int(IDC_KOPIEREN), int(CM_KOPIEREN)}) r.Command(id, [this] { Kopieren(); });
    for (int id : {int(IDC_AENDERN), int(CM_AENDERN)}) r.Command(id, [this] { Aendern(); });
    for (int id : {int(IDC_LOESCHEN), int(CM_LOESCHEN)}) r.Command(id, [this] { Loeschen(); });
    r.Command(CM_INFO, [this] { BaustoffInfo(); });
    // All three radio buttons lead to KatalogWechseln, so the enabled buttons and the list always
    // follow the checked catalogue.
    for (int id : {int(IDC_DIN), int(IDC_QTX), int(IDC_ANWENDER)})
        r.Command(id, [this] { KatalogWechseln(); });
    // A group change also runs knoepfeSchalten, because Einfügen depends on whether group 0 is
    // selected.
    r.Notify(IDC_GRUPPEN, LBN_SELCHANGE, [this] {
        knoepfeSchalten();
        InhaltAktualisieren();
    });
    // On a shipped entry "Ändern" says why it stays closed.
    r.Notify(IDC_LISTE, TN_ROWACTIVATE, [this] { Aendern(); });
    // The explanation is built when it is needed, from the current selection and catalogue, not
    // when the dialog is built.
    AblegenErklaeren(
        IDC_LISTE,
        [this] {
            return NurKopierbarAuswahlMeldung(Katalogeintrag::Baustoff, Ausgewaehlt(), Katalog());
        },
        "Baustoff verschieben");
    // WM_CANCELMODE ends the list's own mouse handling first, so the popup menu opened at the
    // position of the last message gets the mouse.
    r.Notify(IDC_LISTE, TN_RIGHTCLICK, [this] {
        Liste()->SendMessage(WM_CANCELMODE);
        TrackPopupMenu(*menue_->GetSubMenu(0), GetMessagePos(), *this);
    });
    // A callable rather than a value, so the enabler reads the checked radio button each time a
    // command is checked.
    const auto katalog = [this] { return Katalog(); };
    // Einfügen on the menu also needs a group other than 0, matching the rule knoepfeSchalten
    // applies to the button.
    NurAnwenderBefehle({CM_EINFUEGEN}, katalog, [this] { return gruppe() != 0; });
    NurAnwenderBefehle({CM_AENDERN, CM_LOESCHEN}, katalog);
}

TBaustoffDialog::~TBaustoffDialog() = default;

// DIN is checked before InhaltAktualisieren and knoepfeSchalten run, because both read Katalog()
// from the radio buttons.
void TBaustoffDialog::SetupWindow() {
    TBaustoffBasisDialog::SetupWindow();
    // The designed width of the OK button serves as the width of the button column for every
    // anchor below.
    const int knopf = Entwurf(IDOK).Width();
    std::vector<Anker> anker = basisAnker(knopf);
    for (int id : {int(IDOK), int(IDC_EINFUEGEN), int(IDC_AENDERN), int(IDC_LOESCHEN),
                   int(IDC_KOPIEREN), int(IDC_INFO), int(IDHELP)})
        anker.push_back({id, 15, -1, true});
    anker.push_back({605, 35 + knopf, 10});
    anker.push_back({IDC_LISTE, 40 + knopf, 15});
    Verankern(anker);
    Item<TCheckBox>(IDC_DIN)->SetCheck(BF_CHECKED);
    Item<TCheckBox>(IDC_QTX)->SetCheck(BF_UNCHECKED);
    Item<TCheckBox>(IDC_ANWENDER)->SetCheck(BF_UNCHECKED);
    InhaltAktualisieren();
    knoepfeSchalten();
}

// Anwender takes precedence over QTX, and QTX over DIN; with no button checked the result is 0.
int TBaustoffDialog::Katalog() const {
    if (Item<TCheckBox>(IDC_ANWENDER)->GetCheck() == BF_CHECKED) return 2;
    if (Item<TCheckBox>(IDC_QTX)->GetCheck() == BF_CHECKED) return 1;
    return 0;
}

// Adds the catalogue test in front of the base filter, so an entry must belong to the checked
// catalogue and also pass the base rules.
bool TBaustoffDialog::BaustoffPasst(const TBaustoff& b) {
    return b.Schluessel.Katalog == Katalog() && TBaustoffBasisDialog::BaustoffPasst(b);
}

// Even in the Anwender catalogue, Einfügen stays disabled while group 0 is selected.
void TBaustoffDialog::knoepfeSchalten() {
    NurAnwenderKnoepfe({IDC_EINFUEGEN, IDC_AENDERN, IDC_LOESCHEN}, Katalog());
    if (gruppe() == 0) GetDlgItem(IDC_EINFUEGEN)->EnableWindow(false);
}

void TBaustoffDialog::KatalogWechseln() {
    knoepfeSchalten();
    InhaltAktualisieren();
}

// A λ of 0 stored here would reach every component the material is put into.
bool TBaustoffDialog::bearbeiten(TBaustoff& b) {
    // Callers treat a false result as a cancelled edit and stop without writing anything.
    return BaustoffBearbeiten(this, b);
}

// The new material takes the key of the current entry, with the checked catalogue, the group's
// hatching and a default heat capacity. The selected row is the one it is inserted before.
void TBaustoffDialog::Einfuegen() {
    if (Liste()->GetSelCount() != 1) {
        Warnung("Wählen Sie genau einen Baustoff aus, vor dem der neue Baustoff eingefügt werden "
                "soll!",
                "Baustoff einfügen");
        return;
    }
    auto b = std::make_unique<TBaustoff>();
    b->Schluessel = AktuellerSchluessel;
    b->Schluessel.Katalog = uint16_t(Katalog());
    b->GrafikArt = uint16_t(SchraffurDerGruppe(int16_t(b->Schluessel.Gruppe)));
    b->VoreinstellungSpezifischeWaermekapazitaet();
    // On cancel only the selection is refreshed; the catalogue is unchanged.
    if (!bearbeiten(*b)) {
        AuswahlAktualisieren();
        return;
    }
    // Asks for 512 bytes beyond the record's own need before writing.
    if (!PruefeSpeicherplatz(b->Speicherbedarf() + 512, "Baustoff einfügen")) return;
    // The key is copied before Einfuegen receives the owning pointer, so it is available whatever
    // Einfuegen does with b.
    const TBaustoffSchluessel neu = b->Schluessel;
    // A missing catalogue is reported the same way as a failed insert.
    if (!katalog() || !katalog()->Einfuegen(b)) {
        KatalogFehler(FehlerVon(katalog()), kNichtEingefuegt, "Baustoff einfügen");
        return;
    }
    AktuellerSchluessel = neu;
    InhaltAktualisieren();
}

// Copying has two paths, chosen by the catalogue in AktuellerSchluessel rather than by the checked
// radio button.
void TBaustoffDialog::Kopieren() {
    if (Ausgewaehlt().size() != 1 || Liste()->GetSelCount() > 1) {
        Warnung("Wählen Sie genau einen Baustoff aus, den Sie kopieren wollen!",
                "Baustoff kopieren");
        return;
    }
    const TBaustoff& quelle = *Ausgewaehlt()[0];
    TBaustoffDatei* k = katalog();
    auto kopie = std::make_unique<TBaustoff>(quelle);
    // Within the Anwender catalogue the copy is edited first and then placed right after its
    // source. A source at position 4 gives the copy position 5, and the current key moves to it.
    if (AktuellerSchluessel.Katalog == 2) {
        if (!bearbeiten(*kopie)) return;
        if (!PruefeSpeicherplatz(kopie->Speicherbedarf() + 512, "Baustoff kopieren")) return;
        kopie->Schluessel.Position = uint16_t(quelle.Schluessel.Position + 1);
        AktuellerSchluessel = kopie->Schluessel;
        if (!k || !k->Einfuegen(kopie)) {
            KatalogFehler(FehlerVon(k), kNichtEingefuegt, "Baustoff einfügen");
            return;
        }
        InhaltAktualisieren();
        return;
    }
    // From the DIN or the maker's catalogue into the user's, at the end of its group.
    kopie->Schluessel.Katalog = 2;
    kopie->Schluessel.Untergruppe = 0;
    // The position equals the number of entries in the catalogue: with 12 entries the copy gets
    // position 12, after all of them.
    kopie->Schluessel.Position = uint16_t(k->Baustoffe().GetItemsInContainer());
    // This path opens no edit dialog, and it reports success with a message instead of refreshing
    // the list.
    if (!k->Einfuegen(kopie))
        KatalogFehler(FehlerVon(k), "Baustoff konnte nicht gespeichert werden!",
                      "Baustoff speichern", "Fehler! ");
    else
        Warnung("Baustoff wurde in Anwender-Datei gespeichert!", "Baustoff speichern");
}

void TBaustoffDialog::Aendern() {
    if (Ausgewaehlt().size() != 1 || Liste()->GetSelCount() > 1) {
        Warnung("Wählen Sie genau einen Baustoff aus, den Sie ändern wollen!", "Baustoff ändern");
        return;
    }
    // A negative catalogue in the current key marks an entry that could not be found.
    if (int16_t(AktuellerSchluessel.Katalog) < 0) {
        Warnung("Baustoff nicht gefunden!", "Datei-Fehler");
        return;
    }
    const TBaustoff* quelle = Ausgewaehlt()[0];
    // DIN and QTX entries are refused with a message explaining that they can only be copied.
    if (int16_t(quelle->Schluessel.Katalog) != 2) {
        MessageBox(NurKopierbarMeldung(Katalogeintrag::Baustoff, quelle->Name,
                                       int16_t(quelle->Schluessel.Katalog)),
                   "Baustoff ändern", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Editing works on a copy, so a cancel leaves the stored entry untouched, and Aendern receives
    // both the old and the new state.
    TBaustoff kopie = *quelle;
    if (!bearbeiten(kopie)) return;
    // Only growth needs free space. Going from 300 to 340 bytes checks 40 bytes; a smaller record
    // skips the check.
    const int mehr = kopie.Speicherbedarf() - quelle->Speicherbedarf();
    if (mehr > 0 && !PruefeSpeicherplatz(mehr, "Baustoff ändern")) return;
    // A failed write puts the old values back, so that memory equals the file.
    if (!katalog()->Aendern(quelle, kopie))
        KatalogFehler(FehlerVon(katalog()), "Änderungen wurden nicht gespeichert!",
                      "Baustoff speichern");
    // Runs after a failure too, so the list shows the values that were put back.
    InhaltAktualisieren();
}

// Deletes several entries at once after a confirmation that states how many are selected.
void TBaustoffDialog::Loeschen() {
    if (Ausgewaehlt().empty()) {
        Warnung("Kein Baustoff ausgewählt!", "Baustoff löschen");
        return;
    }
    char frage[200];
    std::snprintf(frage, sizeof frage, "%s%d%s", "Sie haben ", int(Ausgewaehlt().size()),
                  " Baustoff(e) ausgewählt. \nAusgewählte Baustoffe aus Datei löschen?");
    if (Warnung(frage, "Baustoff löschen", MB_OKCANCEL) != IDOK) return;
    // The selected entries are copied into a list and handed over together with the checked
    // catalogue.
    TISListImp<TBaustoff> weg;
    for (const TBaustoff* b : Ausgewaehlt()) weg.Add(*b);
    if (!katalog()->Loeschen(weg, Katalog())) {
        KatalogFehler(FehlerVon(katalog()), "Baustoff wurde nicht gelöscht!", "Baustoff löschen");
        return;
    }
    // The selection is refreshed before the content, because the deleted entries are no longer
    // available.
    AuswahlAktualisieren();
    InhaltAktualisieren();
}

// The selection window is closed only while no catalogue window exists yet, and it is asked first
// through CloseWindow.
void BaustoffDateiOeffnen(korpusMDIClient& client) {
    if (!client.BaustoffDateiFenster && client.BaustoffWahlFenster)
        client.BaustoffWahlFenster->CloseWindow(); // asks it first
    DateiWindowOeffnen(client, client.BaustoffDateiFenster, "Baustoff-Datei",
                       [] { return new TBaustoffDialog(nullptr); });
}
