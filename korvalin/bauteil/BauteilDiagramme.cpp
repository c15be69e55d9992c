/*
 * Builds the diagram windows that the component editor opens, and the helpers that find and close
 * them. Each view's private DiagrammEinstellungen base holds the drawing settings, and the window
 * base receives their addresses. Callers add a shown view to one of the client's lists. The
 * destructor erases it from that list, and BereichsDiagrammeSchliessen erases it before closing
 * it.
 */
#include "korvalin/bauteil/BauteilDiagramme.h"

#include "korvalin/shell/KorpusBefehle.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/korpusApp.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "platform/window/Application.h"
#include "platform/window/ResponseTable.h"
#include "stammwerk/modell/TRBauteil.h"

#include <algorithm>

namespace {

// Null when the running application is not a korpusApp, and the window then gets no printer.
TPrinter* programmDrucker() {
    auto* app = dynamic_cast<korpusApp*>(TApplication::Current());
    return app ? &app->GetPrinter() : nullptr;
}

// True when objekt is the component type itself, or one of its area ranges (matched by address)
// whose Nummer equals the shown range. A null type or object never matches.
bool zeigt(const TRBauteil* bauteil, int bereich, const void* objekt) {
    if (!bauteil || !objekt) return false;
    if (objekt == bauteil) return true;
    for (const TEinfachBauteil& e : bauteil->Flaechenanteile)
        if (&e == objekt && e.Nummer == bereich) return true;
    return false;
}

// Erases w from the client list that the member pointer names. Does nothing without a client, and
// leaves the list unchanged when w is not in it.
void austragen(TWindow* w, std::vector<TWindow*> korpusMDIClient::Ansichten::*liste) {
    if (auto* c = Korpus().Client) std::erase(c->Ansichten.*liste, w);
}

} // namespace

DiagrammEinstellungen::DiagrammEinstellungen(bool projekt) : AusProjekt(projekt) {
    Laden();
}

void DiagrammEinstellungen::Laden() {
    TIniEinstellungenGroessen::LadenMitMeldung({&Grafik, &Text, &Unterlegung}, false, AusProjekt);
}

// DiagrammEinstellungen is the first base, so it is built and its settings are loaded before
// TBauteilGlaserWindow gets the addresses of Grafik, Text and Unterlegung. AusProjekt is true for
// a numbered type, and bauteil must not be null.
BauteilGlaserAnsicht::BauteilGlaserAnsicht(korpusMDIClient& client, std::string_view title,
                                           const char* projekt, TRBauteil* bauteil, int bereich)
    : DiagrammEinstellungen(bauteil->Nummer != TRBauteil::KeineNummer),
      TBauteilGlaserWindow(client, title, programmDrucker(), projekt, bauteil, bereich,
                           &bauteil->Klima, &client.Ansichten.GlaserDiagramme, &Grafik, &Text,
                           &Unterlegung) {
    // Redraws only once the window exists; a notice that arrives before creation is dropped.
    Responses().Message(WM_PROJEKT_AKTUALISIEREN, [this](WPARAM, LPARAM) {
        if (IsCreated()) Invalidate();
        return 0;
    });
}

BauteilGlaserAnsicht::~BauteilGlaserAnsicht() {
    austragen(this, &korpusMDIClient::Ansichten::GlaserDiagramme);
}

bool BauteilGlaserAnsicht::ZeigtKatalogeintrag() const {
    return Bauteil() && Bauteil()->Nummer == TRBauteil::KeineNummer;
}

bool BauteilGlaserAnsicht::Zeigt(const void* objekt) const {
    return zeigt(Bauteil(), Bereich(), objekt);
}

void BauteilGlaserAnsicht::LayoutNeuLaden() {
    DiagrammEinstellungen::Laden();
    if (IsCreated()) Invalidate();
}

BauteilTempAnsicht::BauteilTempAnsicht(korpusMDIClient& client, std::string_view title,
                                       const char* projekt, TRBauteil* bauteil, int bereich)
    : DiagrammEinstellungen(bauteil->Nummer != TRBauteil::KeineNummer),
      TBauteilTempWindow(client, title, programmDrucker(), nullptr, projekt, bauteil, bereich,
                         &bauteil->Klima, &bauteil->Temperatur, &client.Ansichten.TempDiagramme,
                         &Grafik, &Text) {
    Responses().Message(WM_PROJEKT_AKTUALISIEREN, [this](WPARAM, LPARAM) {
        if (IsCreated()) Invalidate();
        return 0;
    });
}

BauteilTempAnsicht::~BauteilTempAnsicht() {
    austragen(this, &korpusMDIClient::Ansichten::TempDiagramme);
}

bool BauteilTempAnsicht::ZeigtKatalogeintrag() const {
    return Bauteil() && Bauteil()->Nummer == TRBauteil::KeineNummer;
}

bool BauteilTempAnsicht::Zeigt(const void* objekt) const {
    return zeigt(Bauteil(), Bereich(), objekt);
}

void BauteilTempAnsicht::LayoutNeuLaden() {
    DiagrammEinstellungen::Laden();
    if (IsCreated()) Invalidate();
}

// Matches the type with its equality operator, not by address, and then by range number. The first
// match wins, and windows that are not TDiagrammWindow are skipped.
TDiagrammWindow* DiagrammSuchen(const std::vector<TWindow*>& liste, const TRBauteil& bauteil,
                                int bereich) {
    for (TWindow* w : liste)
        if (auto* d = dynamic_cast<TDiagrammWindow*>(w);
            d && d->Bauteil() && *d->Bauteil() == bauteil && d->Bereich() == bereich)
            return d;
    return nullptr;
}

void BereichsDiagrammeSchliessen(const TRBauteil& bauteil, int bereich) {
    auto* c = Korpus().Client;
    if (!c) return;
    for (auto* liste : {&c->Ansichten.GlaserDiagramme, &c->Ansichten.TempDiagramme})
        if (TWindow* w = DiagrammSuchen(*liste, bauteil, bereich)) {
            // Erased before closing, so the destructor's austragen later finds nothing to remove.
            std::erase(*liste, w);
            AnsichtSchliessen(w);
        }
}
