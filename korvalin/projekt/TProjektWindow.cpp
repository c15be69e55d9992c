/*
 * Creates, sizes and wires the MDI child that holds the project dialog. ProjektWindowErzeugen
 * builds the dialog and the window, links them both ways and registers them in Korpus(), then
 * creates and shows the window. The destructor unregisters them only when they are still the
 * registered ones. The size is read from Fenstermasse() at construction, tracked by EvSize while
 * the window is in the restored state, and written back on destruction. Activation and
 * WM_PROJEKT_AKTUALISIEREN both lead to aktualisieren, which rebuilds the dialog's results and
 * trees.
 */
#include "korvalin/projekt/TProjektWindow.h"

#include "korvalin/projekt/ProjektWindow.h"
#include "korvalin/projekt/TProjektDialog.h"
#include "korvalin/shell/Bildschirm.h"
#include "korvalin/shell/Fenstermasse.h"
#include "korvalin/shell/KorpusBefehle.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "platform/profile/Profile.h"
#include "platform/window/MDIClient.h"
#include "platform/window/ResponseTable.h"
#include "stammwerk/modell/TGesamtProjekt.h"

TProjektWindow::TProjektWindow(TMDIClient& parent, std::string_view title, TProjektDialog* client)
    : TMDIChild(parent, title, client), dialog_(client) {
    // A stored size is used only when both values are non-zero; a zero in either, as on a first
    // start, falls back to the defaults below.
    TProfile ini = Fenstermasse();
    const int32_t x = ini.GetInt("ProjektWindowX", 0), y = ini.GetInt("ProjektWindowY", 0);
    if (x != 0 && y != 0) {
        Breite = x;
        Hoehe = y;
    } else {
        const int schirm = GetScreenSize().cx;
        const bool gross = GrosseBildschirmschrift();
        // Wide enough for the longest verdict line of the proof
        // ("... konnte nicht durchgeführt werden!") without clipping.
        Breite = gross ? 870 : 680;
        Hoehe = gross ? 525 : 420;
        // The window opens maximised on narrow screens: with large fonts a screen under 900 pixels
        // wide, otherwise under 800.
        Maximiert = schirm < (gross ? 900 : 800);
        Attr().X = 0;
        Attr().Y = 0;
    }
    Attr().W = Breite;
    Attr().H = Hoehe;
    SetMinimumSize(kProjektWindowMinimum);

    // For WM_MDIACTIVATE the lParam is the child being activated, so aktivieren ignores the
    // message unless that child is this window.
    Responses().Message(WM_MDIACTIVATE, [this](WPARAM, LPARAM aktiviert) {
        aktivieren(HWND(aktiviert));
        return 0;
    });
    Responses().Message(WM_PROJEKT_AKTUALISIEREN, [this](WPARAM, LPARAM) {
        aktualisieren();
        return 0;
    });
}

TProjektWindow::~TProjektWindow() {
    TProfile ini = Fenstermasse();
    ini.WriteInt("ProjektWindowX", Breite);
    ini.WriteInt("ProjektWindowY", Hoehe);
    auto& k = Korpus();
    // Another project window may already be registered; its pointers are left alone.
    if (k.ProjektWindow == this) {
        k.ProjektWindow = nullptr;
        k.ProjektDialog = nullptr;
    }
}

void TProjektWindow::EvSize(uint32_t sizeType, const TSize& size) {
    TMDIChild::EvSize(sizeType, size);
    // The size kept is the user's own, not one the window commands gave it
    // among the others: a tiled sliver would open so at the next start.
    auto* client = dynamic_cast<TMDIClient*>(GetParent());
    // Only restored sizes (sizeType 0) with both sides positive are kept, so minimising or
    // maximising leaves the remembered size unchanged.
    if (client && client->IsArranging()) return;
    if (sizeType == 0 && size.cx > 0 && size.cy > 0) {
        Breite = size.cx;
        Hoehe = size.cy;
    }
}

void TProjektWindow::aktualisieren() {
    // Without an open project there is nothing for the dialog to show.
    if (!Korpus().ProjektOffen || !Korpus().AktuellesProjekt) return;
    dialog_->ErgebnisseAnzeigen();
    dialog_->BauteilBaumAufbauen();
    dialog_->FassadenBaumAufbauen();
}

void TProjektWindow::SetupWindow() {
    TMDIChild::SetupWindow();
    ebenAufgebaut_ = true;
}

void TProjektWindow::aktivieren(HWND aktiviert) {
    if (aktiviert != GetHandle() || !Korpus().ProjektOffen || !Korpus().AktuellesProjekt) return;
    if (!ebenAufgebaut_) aktualisieren();
    StatusProjektAnzeigen();
    StatusZustand(Korpus().ProjektGeaendert);
}

ProjektFenster ProjektWindowErzeugen(korpusMDIClient& client) {
    auto& k = Korpus();
    auto* dialog = new TProjektDialog(nullptr);
    // Without a current project the caption is empty.
    const std::string titel = k.AktuellesProjekt ? k.AktuellesProjekt->Pfad().string() : "";
    auto* window = new TProjektWindow(client, titel, dialog);
    // The links are set before Create, so the window's setup and its first activation already find
    // the dialog, the client and the Korpus() entries.
    dialog->ProjektWindow = window;
    dialog->Client = &client;
    k.ProjektWindow = window;
    k.ProjektDialog = dialog;
    window->Create();
    window->ShowWindow(window->Maximiert ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    // This must follow ShowWindow. The activation that showing brings still sees ebenAufgebaut_
    // set by SetupWindow and skips the rebuild; every later activation refreshes.
    window->AufbauBeendet();
    return {window, dialog};
}
