/*
 * Browses the window-type catalogue in one of three files, picked by the DIN, QTX and Anwender
 * radio buttons (Datei() gives 0, 1 or 2), and runs insert, copy, change, delete, rename and
 * output on the list's selection. Each command button and its context-menu item call the same
 * member. The editing commands follow the current file through NurAnwenderBefehle and
 * knoepfeSchalten. Changes go through the TFensterDatei from FensterKatalog(), usually followed by
 * InhaltAktualisieren to refill the list. Opening an entry starts a window editor on the MDI
 * client, and closing first closes the views and editors tied to catalogue entries.
 */
#include "korvalin/bauteil/TFensterDialog.h"

#include "korvalin/bauteil/BauteilAnsichten.h"
#include "korvalin/bauteil/BauteilTexte.h"
#include "korvalin/bauteil/FensterFelder.h"
#include "korvalin/bauteil/NurKopierbar.h"
#include "korvalin/bauteil/TDateiWindow.h"
#include "korvalin/bauteil/TFensterBearbeitenDialog.h"
#include "korvalin/bauteil/TFensterWindow.h"
#include "korvalin/shell/KorpusZustand.h"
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
#include "stammwerk/modell/TFensterDatei.h"

#include <algorithm>
#include <string>

namespace {

using K = TControlKind;
using D = TFensterDialog;

// The three file radio buttons sit in a row at the top. The command buttons form a column right of
// group box 704, 22 units apart.
std::vector<TControlResource> controls() {
    return {
        {K::RadioButton, D::IDC_DIN, "DIN", {40, 7, 90, 16}, true},
        {K::RadioButton, D::IDC_QTX, "QTX", {100, 7, 150, 16}},
        {K::RadioButton, D::IDC_ANWENDER, "Anwender", {160, 7, 230, 16}},
        {K::GroupBox, 704, "", {284, 4, 286, 224}},
        {K::DefButton, IDOK, "OK", {290, 4, 330, 18}},
        {K::Button, D::IDC_EINFUEGEN, "Einfügen", {290, 26, 330, 40}},
        {K::Button, D::IDC_KOPIEREN, "Kopieren", {290, 48, 330, 62}},
        {K::Button, D::IDC_AENDERN, "Ändern", {290, 70, 330, 84}},
        {K::Button, D::IDC_LOESCHEN, "Löschen", {290, 92, 330, 106}},
        {K::Button, D::IDC_NAME_AENDERN, "Name", {290, 114, 330, 128}},
        {K::Button, D::IDC_INFO, "Info", {290, 136, 330, 150}},
        {K::Button, 9, "Hilfe", {290, 158, 330, 172}},
        {K::Button, D::IDC_AUSGABE, "Ausgabe", {290, 180, 332, 192}},
    };
}

// A modal OK box with an exclamation icon, used for every wrong-selection message below.
void warnung(const char* text, const char* titel) {
    MessageBox(text, titel, MB_OK | MB_ICONEXCLAMATION);
}

// A linear search of the catalogue's list for key s, giving null for a null catalogue or no match.
// The const_cast hands out the catalogue's own entry, so an editor opened on it changes that
// entry.
TRFenster* nachSchluessel(TFensterDatei* katalog, const TFensterSchluessel& s) {
    if (katalog)
        for (const TRFenster& f : katalog->Liste())
            if (f.Schluessel == s) return const_cast<TRFenster*>(&f);
    return nullptr;
}

} // namespace

// The base receives schluessel_ by address. Einfuegen, Kopieren, Aendern and Umbenennen read or
// set it as the current key.
TFensterDialog::TFensterDialog(TWindow* parent)
    : TFensterBasisDialog(parent, "", controls(), &schluessel_) {
    // The single popup repeats the buttons and adds Datenblatt. kontextmenue shows it as submenu
    // 0.
    menue_ = std::make_unique<TMenu>(std::vector<TMenuResource>{MenuPopup(
        "Datei bearbeiten", {MenuItem(CM_EINFUEGEN, "Einfügen"), MenuItem(CM_KOPIEREN, "Kopieren"),
                             MenuItem(CM_AENDERN, "Ändern"), MenuItem(CM_LOESCHEN, "Löschen"),
                             MenuItem(CM_NAME, "Name"), MenuItem(CM_INFO, "Info"), MenuSeparator(),
                             MenuItem(CM_DATENBLATT_POPUP, "Datenblatt")})});
    auto& r = Responses();
    // Each button id and menu command is bound through one pointer to member, so both run the same
    // code.
    for (auto [a, b, f] : {std::tuple{int(IDC_EINFUEGEN), int(CM_EINFUEGEN), &D::Einfuegen},
                           {int(IDC_KOPIEREN), int(CM_KOPIEREN), &D::Kopieren},
                           {int(IDC_AENDERN), int(CM_AENDERN), &D::Aendern},
                           {int(IDC_LOESCHEN), int(CM_LOESCHEN), &D::Loeschen},
                           {int(IDC_NAME_AENDERN), int(CM_NAME), &D::Umbenennen}}) {
        // The init-capture copies the member pointer into the lambda, which outlives the loop's
        // structured bindings.
        r.Command(a, [this, g = f] { (this->*g)(); });
        r.Command(b, [this, g = f] { (this->*g)(); });
    }
    r.Command(IDC_AUSGABE, [this] { Ausgeben(); });
    r.Command(CM_INFO, [this] { FensterInfo(); });
    // The popup's Datenblatt entry is forwarded as the CM_DATENBLATT command, not handled here.
    r.Command(CM_DATENBLATT_POPUP, [this] { EvCommand(CM_DATENBLATT, 0, 0); });
    // Any of the three radio buttons re-filters the list for the newly chosen file.
    for (int id : {int(IDC_DIN), int(IDC_QTX), int(IDC_ANWENDER)})
        r.Command(id, [this] { DateiWechseln(); });
    r.Command(9, [] { HilfeZeigen(1118); });
    // On a shipped entry the editor says why it stays closed.
    r.Notify(IDC_LISTE, TN_ROWACTIVATE, [this] { Aendern(); });
    // Right-click opens the same commands as a popup at the cursor.
    r.Notify(IDC_LISTE, TN_RIGHTCLICK, [this] { kontextmenue(); });
    // A drop onto the list is answered with the text NurKopierbarAuswahlMeldung builds from the
    // current selection and file.
    AblegenErklaeren(
        IDC_LISTE,
        [this] {
            return NurKopierbarAuswahlMeldung(Katalogeintrag::Fenster, Ausgewaehlt(), Datei());
        },
        "Fenster verschieben");
    // The lambda calls Datei() at every query, so a change of radio button affects these commands
    // at once.
    NurAnwenderBefehle({CM_EINFUEGEN, CM_AENDERN, CM_LOESCHEN, CM_NAME},
                       [this] { return Datei(); });
}

TFensterDialog::~TFensterDialog() = default;

// Opening always starts on the DIN file, so the first fill and button state use Datei() == 0.
void TFensterDialog::SetupWindow() {
    TFensterBasisDialog::SetupWindow();
    Item<TCheckBox>(IDC_DIN)->SetCheck(BF_CHECKED);
    Item<TCheckBox>(IDC_QTX)->SetCheck(BF_UNCHECKED);
    Item<TCheckBox>(IDC_ANWENDER)->SetCheck(BF_UNCHECKED);
    InhaltAktualisieren();
    knoepfeSchalten();
}

void TFensterDialog::Anordnen(int breite, int hoehe) {
    // "Ausgabe" keeps 9 pixels to the right edge and stands at the bottom.
    const TRect a = Entwurf(IDC_AUSGABE);
    // Example: with a design rect right 332, bottom 192, width 400 and height 300, the offset is
    // (59, 98). std::max keeps the button from moving above its design place in a short dialog;
    // horizontally it can still move left.
    Setzen(IDC_AUSGABE, a.Offset(breite - 9 - a.right, std::max(0, hoehe - 10 - a.bottom)));
}

// Anwender wins over QTX, and DIN is the fallback when neither is checked. The values 0, 1 and 2
// match the Katalog field of a key; Kopieren treats 2 as the user's file.
int TFensterDialog::Datei() const {
    if (Item<TCheckBox>(IDC_ANWENDER)->GetCheck() == BF_CHECKED) return 2;
    if (Item<TCheckBox>(IDC_QTX)->GetCheck() == BF_CHECKED) return 1;
    return 0;
}

// An entry is listed only if its source file equals the chosen file and the base filter also
// accepts it.
bool TFensterDialog::FensterPasst(const TRFenster& f) const {
    return FensterQuelle(f) == Datei() && TFensterBasisDialog::FensterPasst(f);
}

void TFensterDialog::knoepfeSchalten() {
    NurAnwenderKnoepfe({D::IDC_EINFUEGEN, D::IDC_AENDERN, D::IDC_LOESCHEN, D::IDC_NAME_AENDERN},
                       Datei());
}

// The buttons are switched before the list is refilled for the new file.
void TFensterDialog::DateiWechseln() {
    knoepfeSchalten();
    InhaltAktualisieren();
}

void TFensterDialog::kontextmenue() {
    // WM_CANCELMODE ends any capture or tracking in the list before the popup takes the mouse. The
    // popup appears at the position of the last message.
    liste_->SendMessage(WM_CANCELMODE);
    TrackPopupMenu(*menue_->GetSubMenu(0), GetMessagePos(), *this);
}

// The dialog's own client is used if it is an MDI client, otherwise the shell's. Nothing opens if
// neither exists or fenster is null, for example when nachSchluessel found no entry.
void TFensterDialog::editorOeffnen(TRFenster* fenster) {
    auto* client = dynamic_cast<korpusMDIClient*>(Client);
    if (!client) client = Korpus().Client;
    if (client && fenster) FensterEditorOeffnen(*client, fenster, nullptr);
}

void TFensterDialog::Einfuegen() {
    // The one selected row gives the position to insert before, so zero or several selected rows
    // are refused.
    if (liste_->GetSelCount() != 1) {
        warnung("Wählen Sie genau ein Fenster aus, vor dem das neue Fenster eingefügt werden soll!",
                "Fenster einfügen");
        return;
    }
    auto neu = std::make_unique<TRFenster>();
    // The new key is schluessel_ with its Katalog set to the file now shown.
    schluessel_.Katalog = uint16_t(Datei());
    neu->Schluessel = schluessel_;
    const auto name =
        Input().InputBox("Fenstername eingeben ", "Name", neu->Name, TRFenster::kNameWidth - 1);
    if (!name) {
        // Cancelling the name input only restores the selection; nothing is inserted.
        AuswahlAktualisieren();
        return;
    }
    if (!PruefeSpeicherplatz(neu->Speicherbedarf() + 512, "Fenster einfügen")) return;
    // The input allows kNameWidth - 1 characters, and the result is cut to kNameWidth. The
    // designation starts equal to the name.
    neu->Name = Abschneiden(*name, TRFenster::kNameWidth);
    Bezeichnung(*neu) = neu->Name;
    TFensterDatei* katalog = FensterKatalog();
    if (!katalog || !katalog->Einfuegen(neu)) {
        KatalogFehler(FehlerVon(katalog), "Fenster wurde nicht eingefügt!", "Fenster einfügen");
        return;
    }
    InhaltAktualisieren();
    // The entry is looked up again by schluessel_, so the editor works on the catalogue's own
    // entry.
    editorOeffnen(nachSchluessel(katalog, schluessel_));
    liste_->SetFocus();
}

void TFensterDialog::Kopieren() {
    if (!GenauEinFenster()) {
        warnung("Wählen Sie genau ein Fenster aus, das Sie kopieren wollen!", "Fenster kopieren");
        return;
    }
    const TRFenster& quelle = *Ausgewaehlt()[0];
    TFensterDatei* katalog = FensterKatalog();
    // An editor's changes to the source are not the file's until kept.
    auto kopie = std::make_unique<TRFenster>(katalog ? katalog->Dateifassung(quelle) : quelle);
    // Inside the user's file a named copy is placed right behind its source. Copies from the other
    // files go unnamed to the top of the user's file.
    if (schluessel_.Katalog == 2) {
        if (!PruefeSpeicherplatz(kopie->Speicherbedarf() + 512, "Fenster kopieren")) return;
        const auto name = Input().InputBox("Fenster kopieren nach ", "Fenstername", quelle.Name,
                                           TRFenster::kNameWidth - 1);
        if (!name) return;
        kopie->Name = Abschneiden(*name, TRFenster::kNameWidth);
        // Directly behind its source.
        ++kopie->Schluessel.Position;
        schluessel_ = kopie->Schluessel;
        if (!katalog || !katalog->Einfuegen(kopie)) {
            KatalogFehler(FehlerVon(katalog), "Fenster wurde nicht eingefügt!", "Fenster einfügen");
            return;
        }
        InhaltAktualisieren();
        return;
    }
    // From the DIN or the maker's file to the top of the user's file.
    kopie->Schluessel.Katalog = 2;
    kopie->Schluessel.Gruppe = 0;
    kopie->Schluessel.Untergruppe = 0;
    kopie->Schluessel.Position = 0;
    // The copy carries no project number and no placed windows.
    kopie->Nummer = TRFenster::KeineNummer;
    kopie->PFensterListe.Flush();
    if (!PruefeSpeicherplatz(kopie->Speicherbedarf() + 512, "Fenster kopieren")) return;
    if (!katalog || !katalog->Einfuegen(kopie)) {
        KatalogFehler(FehlerVon(katalog), "Fenster wurde nicht eingefügt!", "Fenster einfügen");
        return;
    }
    // The list is not refilled here, because it still shows the DIN or QTX file and not the user's
    // file that received the copy.
    warnung("Fenster wurde in die Anwender-Datei gespeichert!", "Fenster in Datei speichern");
}

void TFensterDialog::Aendern() {
    if (!GenauEinFenster()) {
        warnung("Wählen Sie genau ein Fenster aus, das Sie ändern wollen!", "Fenster ändern");
        return;
    }
    // When Katalog, read as a signed 16-bit value, is negative, no editor opens and focus just
    // returns to the list.
    if (int16_t(schluessel_.Katalog) >= 0) editorOeffnen(Ausgewaehlt()[0]);
    liste_->SetFocus();
}

void TFensterDialog::Loeschen() {
    if (Ausgewaehlt().empty()) {
        warnung("Kein Fenster ausgewählt!", "Fenster löschen");
        return;
    }
    const std::string frage = "Sie haben " + std::to_string(Ausgewaehlt().size()) +
                              " Fenster ausgewählt. \nAusgewählte Fenster aus Datei löschen?";
    if (MessageBox(frage, "Fenster löschen", MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
    // Before the deletion, each editor open on a selected entry is closed and taken out of
    // FensterEditoren. The FnstAusDatei view is closed too.
    AnsichtSchliessen(Korpus().Ansichten.FnstAusDatei);
    TISListImp<TRFenster> weg;
    for (TRFenster* f : Ausgewaehlt()) {
        if (auto* c = Korpus().Client)
            if (auto* editor = FensterEditorSuchen(*c, f)) {
                TWindow* w = editor->Fenster;
                std::erase(c->Ansichten.FensterEditoren, w);
                AnsichtSchliessen(w);
            }
        // The catalogue deletes by a list of copies together with the file number from Datei().
        weg.Add(std::make_unique<TRFenster>(*f));
    }
    const int datei = Datei();
    TFensterDatei* katalog = FensterKatalog();
    if (!katalog || !katalog->Loeschen(weg, datei)) {
        KatalogFehler(FehlerVon(katalog), "Fenster wurde nicht gelöscht!", "Fenster löschen");
        return;
    }
    // The selection is refreshed before the contents, so it no longer names deleted entries.
    AuswahlAktualisieren();
    InhaltAktualisieren();
}

void TFensterDialog::Umbenennen() {
    if (!GenauEinFenster()) {
        warnung("Wählen Sie genau ein Fenster aus, das Sie umbenennen wollen!",
                "Fenster umbenennen");
        return;
    }
    if (int16_t(schluessel_.Katalog) < 0) return;
    TRFenster* f = Ausgewaehlt()[0];
    const auto name = Input().InputBox("Fenster umbenennen ", "Neuer Fenstername", f->Name,
                                       TRFenster::kNameWidth - 1);
    if (!name) return;
    // A failed write keeps the old name, so that the list equals the file.
    TFensterDatei* katalog = FensterKatalog();
    if (!katalog || !katalog->Umbenennen(f, Abschneiden(*name, TRFenster::kNameWidth)))
        KatalogFehler(FehlerVon(katalog), "Fenster wurde nicht umbenannt!", "Fenster umbenennen");
    // The list is refilled whether the rename succeeded or not.
    InhaltAktualisieren();
}

void TFensterDialog::Ausgeben() {
    if (Ausgewaehlt().empty()) {
        warnung("Kein Fenster ausgewählt!", "Fenster ausgeben");
        return;
    }
    FensterDateiAusgeben(Ausgewaehlt());
}

// The vectors are walked as copies because they are changed while closing. Data views of catalogue
// entries are closed, and the other views are kept. Each editor of an entry without a project
// number must agree to close. The first refusal brings that editor to the front and cancels the
// close, and views already closed stay closed. Editors of project windows stay open.
bool TFensterDialog::CanClose() {
    if (!TDialog::CanClose()) return false;
    auto* c = Korpus().Client;
    if (c) {
        auto& a = c->Ansichten;
        std::vector<TWindow*> bleiben;
        for (TWindow* w : std::vector<TWindow*>(a.FensterDaten)) {
            auto* t = dynamic_cast<TypAnsicht*>(w);
            if (t && t->ZeigtKatalogeintrag())
                AnsichtSchliessen(w);
            else
                bleiben.push_back(w);
        }
        a.FensterDaten = std::move(bleiben);
        for (TWindow* w : std::vector<TWindow*>(a.FensterEditoren)) {
            auto* f = dynamic_cast<TFensterWindow*>(w);
            if (!f || f->Dialog()->Bearbeitet()->Nummer != TRFenster::KeineNummer) continue;
            if (!f->Dialog()->CanClose()) {
                f->BringWindowToTop();
                return false;
            }
            std::erase(a.FensterEditoren, w);
            AnsichtSchliessen(w);
        }
    }
    AnsichtSchliessen(Korpus().Ansichten.FnstAusDatei);
    return true;
}

void TFensterDialog::CmOk() {
    // When hosted in a frame, closing the frame runs the close check. Otherwise CanClose decides
    // whether the dialog ends with IDOK.
    if (Fenster)
        Fenster->CloseWindow();
    else if (CanClose())
        EndDialog(IDOK);
}

// Opens the catalogue browser through the client's FensterDateiFenster slot, with a factory that
// makes a new TFensterDialog.
void FensterDateiOeffnen(korpusMDIClient& client) {
    DateiWindowOeffnen(client, client.FensterDateiFenster, "Fenster-Datei",
                       [] { return new TFensterDialog(); });
}
