/*
 * Hosts a window-type editor dialog in an MDI child and ties it to the shell's list of open window
 * editors. The child takes its size from the screen font. It tells the dialog to reload from the
 * project when it is activated or when a project update message arrives, and it removes itself
 * from the client's FensterEditoren when it goes. The free functions find an open editor for a
 * type, check whether the catalogue allows editing, and open a new editor in catalogue or project
 * mode.
 */
#include "korvalin/bauteil/TFensterWindow.h"

#include "korvalin/bauteil/NurKopierbar.h"
#include "korvalin/bauteil/TFensterBearbeitenDialog.h"
#include "korvalin/shell/Bildschirm.h"
#include "korvalin/shell/KatalogZugang.h"
#include "korvalin/shell/KorpusBefehle.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "platform/services/MessageBox.h"
#include "platform/window/ResponseTable.h"
#include "stammwerk/modell/TFensterDatei.h"
#include "stammwerk/modell/TProjekt.h"

TFensterWindow::TFensterWindow(TMDIClient& parent, std::string_view title,
                               TFensterBearbeitenDialog* client, bool erweitert)
    : TMDIChild(parent, title, client), dialog_(client) {
    // A large screen font gives width 805 and heights 525 or 250; otherwise 645 and 425 or 215.
    // The window is shown maximised when the screen is narrower than 900 or 800; for example, an
    // 800-wide screen with the normal font is not maximised, since 800 < 800 fails.
    const bool gross = GrosseBildschirmschrift();
    ErweiterteHoehe = gross ? 525 : 425;
    EingeklappteHoehe = gross ? 250 : 215;
    Attr().W = gross ? 805 : 645;
    Attr().H = erweitert ? ErweiterteHoehe : EingeklappteHoehe;
    Maximiert = GetScreenSize().cx < (gross ? 900 : 800);

    // For WM_MDIACTIVATE the LPARAM carries the child being activated; aktivieren ignores every
    // activation except this window's own.
    Responses().Message(WM_MDIACTIVATE, [this](WPARAM, LPARAM aktiviert) {
        aktivieren(HWND(aktiviert));
        return 0;
    });
    Responses().Message(WM_PROJEKT_AKTUALISIEREN, [this](WPARAM, LPARAM extra) {
        // A window editor's own notification: it has already shown its change.
        if (extra == 1 || !dialog_->Projektmodus) return 0;
        // The screen keeps the changes that a close called off gives back.
        if (dialog_->VerwerfenAusstehend()) return 0;
        // ImAktualisieren is set only around Aktualisieren, so it marks exactly this refresh.
        dialog_->ImAktualisieren = true;
        dialog_->Aktualisieren();
        dialog_->ImAktualisieren = false;
        return 0;
    });
}

TFensterWindow::~TFensterWindow() {
    // The editor is removed from FensterEditoren both here and in CleanupWindow. std::erase drops
    // every entry equal to this, so the second call finds nothing; with no client nothing is done.
    if (auto* c = Korpus().Client) std::erase(c->Ansichten.FensterEditoren, this);
}

void TFensterWindow::CleanupWindow() {
    if (auto* c = Korpus().Client) std::erase(c->Ansichten.FensterEditoren, this);
    TMDIChild::CleanupWindow();
}

void TFensterWindow::HoeheSetzen(bool erweitert) {
    if (!GetHandle() || IsZoomed()) return;
    const TRect r = GetWindowRect();
    // MoveWindow takes coordinates in the parent's client area, so the screen position is
    // converted first; x, y and width stay the same, and only the height changes.
    const TPoint oben = GetParent() ? GetParent()->ScreenToClient(r.TopLeft()) : r.TopLeft();
    MoveWindow({oben.x, oben.y, oben.x + r.Width(),
                oben.y + (erweitert ? ErweiterteHoehe : EingeklappteHoehe)});
}

void TFensterWindow::aktivieren(HWND aktiviert) {
    if (aktiviert != GetHandle()) return;
    // The status is refreshed on every own activation; the dialog reloads from the project only in
    // project mode and not while a discard is pending.
    StatusAktualisieren();
    if (!dialog_->Projektmodus || dialog_->VerwerfenAusstehend()) return;
    dialog_->ImAktualisieren = true;
    dialog_->Aktualisieren();
    dialog_->ImAktualisieren = false;
}

bool TFensterWindow::HatProjektAenderungen() const {
    return dialog_->Projektmodus && dialog_->Geaendert;
}

void TFensterWindow::AenderungenUebernehmen() {
    // Order: the inputs are taken over first, then the backup is renewed, and only then is the
    // changed flag cleared.
    dialog_->EingabenUebernehmen();
    dialog_->SicherungErneuern();
    dialog_->Geaendert = false;
}

void TFensterWindow::VerwerfenZuruecknehmen() {
    dialog_->VerwerfenZuruecknehmen();
}

bool TFensterWindow::BearbeitetTyp(const void* typ) const {
    return typ == dialog_->Bearbeitet();
}

bool TFensterWindow::Zeigt(const void* objekt) const {
    // Pointer identity: the editor shows both its edited type and the project window it currently
    // has.
    return objekt == dialog_->Bearbeitet() || objekt == dialog_->AktuellesProjektfenster;
}

bool TFensterWindow::Umlenken(const void* objekt) {
    if (objekt == dialog_->Bearbeitet()) return false;
    // The placed window goes: the editor moves to another one of the type.
    dialog_->AktuellesProjektfenster = nullptr;
    dialog_->ProjektfensterNummer = -1;
    dialog_->ProjektfensterIndex = -1;
    return true;
}

TFensterBearbeitenDialog* FensterEditorSuchen(korpusMDIClient& client, const TRFenster* typ) {
    // Returns the first open editor whose dialog edits this very type pointer, or nullptr.
    for (auto* w : client.Ansichten.FensterEditoren)
        if (auto* f = dynamic_cast<TFensterWindow*>(w); f && f->Dialog()->Bearbeitet() == typ)
            return f->Dialog();
    return nullptr;
}

bool FensterBearbeitbar(const TRFenster& typ) {
    const TFensterDatei* katalog = Kataloge().Fenster();
    // Without a loaded window catalogue, every type counts as editable.
    return !katalog || !katalog->Schreibgeschuetzt(&typ);
}

TFensterBearbeitenDialog* FensterEditorOeffnen(korpusMDIClient& client, TRFenster* typ,
                                               TPFenster* platziert) {
    if (!typ) return nullptr;
    if (!FensterBearbeitbar(*typ)) {
        MessageBox(NurKopierbarMeldung(Katalogeintrag::Fenster, typ->Name,
                                       int16_t(typ->Schluessel.Katalog)),
                   "Fenster bearbeiten", MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    // An editor already open for the type is reused: in project mode it switches to the given
    // placed window, and it is brought to the top.
    if (auto* offen = FensterEditorSuchen(client, typ)) {
        if (offen->Projektmodus && platziert) offen->ProjektfensterSetzen(platziert);
        offen->Fenster->BringWindowToTop();
        return offen;
    }
    // A catalogue's own record is edited for its catalogue whatever number
    // its file gave it: a converted or foreign file may carry a project's.
    TFensterDatei* katalog = Kataloge().Fenster();
    const bool imKatalog = katalog && katalog->Eintrag(typ);
    // A catalogue record never opens in project mode; any other type needs a number other than
    // KeineNummer. The placed window is passed on only in project mode.
    const bool projektmodus = !imKatalog && typ->Nummer != TRFenster::KeineNummer;
    if (imKatalog) katalog->BearbeitungBeginnen(typ);
    auto* dialog = new TFensterBearbeitenDialog(nullptr, typ, projektmodus ? platziert : nullptr);
    // The window starts expanded only in project mode, for a type that has placed windows.
    const bool erweitert = projektmodus && !typ->PFensterListe.IsEmpty();
    auto* fenster = new TFensterWindow(client, "", dialog, erweitert);
    // Fenster and Projektmodus are set before Create, and the window joins FensterEditoren only
    // after Create.
    dialog->Fenster = fenster;
    dialog->Projektmodus = projektmodus;
    if (!projektmodus) dialog->ProjektfensterSetzen(nullptr);
    fenster->Create();
    client.Ansichten.FensterEditoren.push_back(fenster);
    fenster->ShowWindow(fenster->Maximiert ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    return dialog;
}
