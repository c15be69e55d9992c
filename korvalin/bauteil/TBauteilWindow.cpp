/*
 * Hosts a component editor dialog in an MDI child window, and finds or opens such editors for a
 * component type. The window takes its size from Fenstermasse() when it is built and writes that
 * size back in its destructor; EvSize keeps the restored size current in between.
 * BauteilEditorOeffnen adds each new window to the client's Ansichten.BauteilEditoren, and
 * BauteilEditorSuchen walks that list. A window leaves the list when it is cleaned up or
 * destroyed. The BearbeitungsEditor methods hand a project's save or discard on to the dialog.
 */
#include "korvalin/bauteil/TBauteilWindow.h"

#include "korvalin/bauteil/NurKopierbar.h"
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/shell/Bildschirm.h"
#include "korvalin/shell/Fenstermasse.h"
#include "korvalin/shell/KatalogZugang.h"
#include "korvalin/shell/KorpusBefehle.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "platform/profile/Profile.h"
#include "platform/services/MessageBox.h"
#include "platform/window/ResponseTable.h"
#include "stammwerk/modell/ErgebnisPruefung.h"
#include "stammwerk/modell/TBauteilDatei.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/TRBauteil.h"

TBauteilWindow::TBauteilWindow(TMDIClient& parent, std::string_view title, TBauteilDialog* client)
    : TMDIChild(parent, title, client), dialog_(client) {
    TProfile ini = Fenstermasse();
    const int32_t x = ini.GetInt("BauteilWindowX", 0), y = ini.GetInt("BauteilWindowY", 0);
    // Both stored values must be non-zero, or the defaults apply. Example: with no stored size and
    // a large screen font the window is 805 by 525, and it opens maximised on a screen narrower
    // than 900 pixels.
    if (x != 0 && y != 0) {
        Breite = x;
        Hoehe = y;
    } else {
        const bool gross = GrosseBildschirmschrift();
        Breite = gross ? 805 : 630;
        Hoehe = gross ? 525 : 425;
        Maximiert = GetScreenSize().cx < (gross ? 900 : 800);
    }
    Attr().W = Breite;
    Attr().H = Hoehe;
    // Only a width above 630 gets the wider minimum. The large-font default of 805 gives 650 by
    // 400, and the small default of 630 gives 620 by 400.
    SetMinimumSize(Breite > 630 ? TSize{650, 400} : TSize{620, 400});

    // The LPARAM of WM_MDIACTIVATE is the handle of the child being activated, so aktivieren acts
    // only when that child is this window.
    Responses().Message(WM_MDIACTIVATE, [this](WPARAM, LPARAM aktiviert) {
        aktivieren(HWND(aktiviert));
        return 0;
    });
    Responses().Message(WM_PROJEKT_AKTUALISIEREN, [this](WPARAM, LPARAM) {
        // The screen keeps the changes that a close called off gives back.
        if (dialog_->VerwerfenAusstehend()) return 0;
        dialog_->ErgebnisseAnzeigen(0, 0, 0, 2);
        if (dialog_->Projektmodus) dialog_->ProjektbauteileAktualisieren();
        return 0;
    });
}

TBauteilWindow::~TBauteilWindow() {
    TProfile ini = Fenstermasse();
    ini.WriteInt("BauteilWindowX", Breite);
    ini.WriteInt("BauteilWindowY", Hoehe);
    // std::erase removes every entry for this window and changes nothing when there is none, so
    // the removal here and the one in CleanupWindow can both run.
    if (auto* c = Korpus().Client) std::erase(c->Ansichten.BauteilEditoren, this);
}

void TBauteilWindow::CleanupWindow() {
    if (auto* c = Korpus().Client) std::erase(c->Ansichten.BauteilEditoren, this);
    TMDIChild::CleanupWindow();
}

void TBauteilWindow::EvSize(uint32_t sizeType, const TSize& size) {
    TMDIChild::EvSize(sizeType, size);
    // Only the restored state (size type 0) with a real size is recorded, so a maximised or
    // minimised size is never written back.
    if (sizeType == 0 && size.cx > 0 && size.cy > 0) {
        Breite = size.cx;
        Hoehe = size.cy;
    }
}

void TBauteilWindow::aktivieren(HWND aktiviert) {
    if (aktiviert != GetHandle()) return;
    StatusAktualisieren();
    // While a discard is pending, the screen keeps what the cancelled close left, as in the
    // WM_PROJEKT_AKTUALISIEREN handler.
    if (dialog_->Projektmodus && !dialog_->VerwerfenAusstehend())
        dialog_->ProjektbauteileAktualisieren();
}

bool TBauteilWindow::HatProjektAenderungen() const {
    return dialog_->Projektmodus && dialog_->Geaendert;
}

void TBauteilWindow::AenderungenUebernehmen() {
    dialog_->SicherungErneuern();
    dialog_->Geaendert = false;
    // The editor computes only what it shows: the variant is saved with the
    // results that reading the file computes.
    if (TProjekt* v = AktuelleVariante()) {
        ErgebnisseBerechnen(*v);
        ProjektNeuBerechnen(1, 0);
    }
}

void TBauteilWindow::VerwerfenZuruecknehmen() {
    dialog_->VerwerfenZuruecknehmen();
}

bool TBauteilWindow::BearbeitetTyp(const void* typ) const {
    // Compares addresses, so an editor without a type matches nothing, not even a null typ.
    return dialog_->Bauteil() && typ == dialog_->Bauteil();
}

TBauteilDialog* BauteilEditorSuchen(korpusMDIClient& client, const TRBauteil& bauteil) {
    // dynamic_cast skips list entries of other editor kinds. Types are compared by value, so an
    // equal copy also finds the editor.
    for (auto* w : client.Ansichten.BauteilEditoren)
        if (auto* f = dynamic_cast<TBauteilWindow*>(w);
            f && f->Dialog() && f->Dialog()->Bauteil() && *f->Dialog()->Bauteil() == bauteil)
            return f->Dialog();
    return nullptr;
}

bool BauteilBearbeitbar(const TRBauteil& bauteil) {
    const TBauteilDatei* katalog = Kataloge().Bauteile();
    // When no component catalogue is loaded, every type counts as editable.
    return !katalog || !katalog->Schreibgeschuetzt(&bauteil);
}

TBauteilDialog* BauteilEditorOeffnen(korpusMDIClient& client, TRBauteil* bauteil, int bereich,
                                     TPBauteil* pBauteil) {
    if (!bauteil) return nullptr;
    if (!BauteilBearbeitbar(*bauteil)) {
        MessageBox(NurKopierbarMeldung(Katalogeintrag::Bauteil, bauteil->Name,
                                       int16_t(bauteil->Schluessel.Katalog)),
                   "Bauteil bearbeiten", MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    if (auto* offen = BauteilEditorSuchen(client, *bauteil)) {
        // Only a project-mode editor is pointed at the given placed component. A catalogue editor
        // is just brought to the top.
        if (offen->Projektmodus && pBauteil) {
            offen->PBauteil = pBauteil;
            offen->PBauteilIndex = bauteil->GetIndexPBauteil(pBauteil->Nummer);
            offen->PBauteilNummer = pBauteil->Nummer;
            offen->ProjektbauteileAuflisten();
        }
        offen->Fenster->BringWindowToTop();
        return offen;
    }
    // A catalogue's own record is edited for its catalogue whatever number
    // its file gave it: a converted or foreign file may carry a project's.
    TBauteilDatei* katalog = Kataloge().Bauteile();
    const bool imKatalog = katalog && katalog->Eintrag(bauteil);
    // Example: a type that has a project number but is also held by the catalogue as its own entry
    // opens in catalogue mode, and pBauteil is dropped.
    const bool projektmodus = !imKatalog && bauteil->Nummer != TRBauteil::KeineNummer;
    if (imKatalog) katalog->BearbeitungBeginnen(bauteil);
    auto* dialog = new TBauteilDialog(nullptr, bauteil, bereich, projektmodus ? pBauteil : nullptr);
    auto* fenster = new TBauteilWindow(client, "", dialog);
    // Fenster and Projektmodus are set before Create, so the dialog's set-up sees its host and its
    // mode. The window joins the list only once it exists.
    dialog->Fenster = fenster;
    dialog->Projektmodus = projektmodus;
    fenster->Create();
    client.Ansichten.BauteilEditoren.push_back(fenster);
    fenster->ShowWindow(fenster->Maximiert ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    return dialog;
}
