// Placing types on areas and into placed items, re-assigning placed items to
// other types, moving and copying them. The model keeps the links; here the
// questions, the refusals and the refresh.
#include "korvalin/projekt/TBauteilFassadenZuordnenDialog.h"
#include "korvalin/projekt/TProjektDialog.h"
#include "korvalin/shell/ProjektSpeichern.h"
#include "korvalin/shell/TSftTree.h"
#include "platform/services/MessageBox.h"
#include "platform/window/ResponseTable.h"
#include "stammwerk/modell/TProjekt.h"

namespace {

constexpr uint32_t kHinweis = MB_OK | MB_ICONEXCLAMATION;
constexpr uint32_t kFrage = MB_OKCANCEL | MB_ICONEXCLAMATION;

std::string q(const std::string& name) {
    return "\"" + name + "\"";
}

// True only when the user answers OK.
bool fragen(const std::string& text, const std::string& titel) {
    return MessageBox(text, titel, kFrage) == IDOK;
}

// The placed item as the links name it, with its name and carrier.
struct Element {
    TTypNummer ref;
    std::string name;
    TTypNummer traeger;
    uint16_t fassade = 0xFFFF;
    bool hatEinbauten = false;
    // Converts to true only when ref.Nummer isn't -1; callers use this to reject a missing item.
    explicit operator bool() const { return ref.Nummer != -1; }
};

// A component wins over a window when both are given; with neither, the result is
// value-initialised.
Element element(TPBauteil* b, TPFenster* f) {
    if (b)
        return {TProjekt::Referenz(*b), b->Name, b->Traeger, b->FassadenNummer,
                !b->Einbauten.IsEmpty()};
    if (f)
        return {TProjekt::Referenz(*f), f->Name, f->Traeger, f->FassadenNummer,
                !f->Einbauten.IsEmpty()};
    return {};
}

} // namespace

// Places a new item of the given type on the area after a question; the component type takes
// precedence over the window type.
void TProjektDialog::AufHuellflaecheZuordnen(TRBauteil* t, TRFenster* w, TFassade* f) {
    TProjekt* p = projekt();
    if (!p || !f || (!t && !w)) return;
    const std::string wort = t ? "Bauteil" : "Fenster";
    if (!fragen("Einfügen von " + q(t ? t->Name : w->Name) + " in " + q(f->Name) + "!",
                wort + " einfügen"))
        return;
    if (t)
        p->PBauteilNeu(t, f, 1);
    else
        p->PFensterNeu(w, f, 1);
    // The area's row is selected and the area opened (Merker7 set to 1, the value Aufklappen
    // stores for open) so the new item shows after the rebuild.
    HuellZeile = HuellZeileSuchen(int16_t(f->Nummer), Fassade);
    f->Merker7 = 1;
    huelleGeaendert();
}

void TProjektDialog::AlsUnterBauteilZuordnen(TRBauteil* t, TRFenster* w, TPBauteil* zielB,
                                             TPFenster* zielF) {
    TProjekt* p = projekt();
    const Element ziel = element(zielB, zielF);
    if (!p || !ziel || (!t && !w)) return;
    const std::string wort = t ? "Bauteil" : "Fenster";
    // Only one level of insertion is allowed, so a target that is itself inserted is refused.
    if (ziel.traeger.Nummer != -1) {
        MessageBox("Aktion nicht möglich!\n" + q(ziel.name) +
                       "ist selbst ein Unter-Bauteil. Einem Unter-Bauteil kann kein weiteres "
                       "Unter-" +
                       wort + " zugeordnet werden!",
                   wort + " einfügen", kHinweis);
        return;
    }
    if (!fragen("Einfügen von " + q(t ? t->Name : w->Name) + " in " + q(ziel.name) + "!",
                wort + " einfügen"))
        return;
    if (t)
        p->PBauteilNeuEinbauen(t, ziel.ref);
    else
        p->PFensterNeuEinbauen(w, ziel.ref);
    // The target is opened so the inserted item shows.
    if (zielB) zielB->Merker6 = 1;
    if (zielF) zielF->Merker15 = 1;
    huelleGeaendert();
}

void TProjektDialog::NeuZuordnen(TRBauteil* t, TRFenster* w, TPBauteil* b, TPFenster* f) {
    TProjekt* p = projekt();
    if (!p) return;
    // A component type goes only onto a placed component, and a window type only onto a placed
    // window.
    if (!((t && b) || (w && f))) {
        MessageBox("Zuordnung zwischen Bauteil und Fenster nicht möglich!",
                   "Bauteil/Fenster neu zuordnen", kHinweis);
        return;
    }
    const std::string wort = t ? "Bauteil" : "Fenster";
    if (!fragen("Ordne dem Projekt-" + wort + " " + q(t ? b->Name : f->Name) + "  das Referenz-" +
                    wort + " " + q(t ? t->Name : w->Name) + " zu!",
                wort + " neu zuordnen"))
        return;
    if (t)
        p->NeuZuordnen(b, t);
    else
        p->NeuZuordnen(f, w);
    huelleGeaendert();
}

void TProjektDialog::AufHuellflaecheVerschieben(TPBauteil* b, TPFenster* f, TFassade* ziel) {
    TProjekt* p = projekt();
    const Element e = element(b, f);
    if (!p || !e || !ziel) return;
    // This is refused only when the item already sits directly on that area; an item inserted
    // within the same area may still be moved up onto it.
    if (e.fassade == ziel->Nummer && e.traeger.Nummer == -1) {
        MessageBox("Aktion nicht möglich!\nBauteil gehört bereits zur Hüllfläche!",
                   "Bauteil verschieben", kHinweis);
        return;
    }
    // The model may refuse the move; then neither the selection nor the trees change.
    if (!p->AufFassadeVerschieben(e.ref, ziel)) return;
    ziel->Merker7 = 1;
    // The selection follows the moved item itself, found by its number and kind.
    HuellZeile = HuellZeileSuchen(e.ref.Nummer, b ? Bauteil : Fenster);
    huelleGeaendert();
}

void TProjektDialog::UnterBauteilVerschieben(TPBauteil* b, TPFenster* f, TPBauteil* zielB,
                                             TPFenster* zielF) {
    TProjekt* p = projekt();
    const Element e = element(b, f), ziel = element(zielB, zielF);
    if (!p || !e || !ziel) return;
    // On success the target is opened, and the area holding it, if that area exists, is opened and
    // selected.
    if (!p->InTraegerVerschieben(e.ref, ziel.ref)) return;
    if (zielB) zielB->Merker6 = 1;
    if (zielF) zielF->Merker15 = 1;
    TFassade* fassade = p->FassadeNr(ziel.fassade);
    if (fassade) {
        fassade->Merker7 = 1;
        HuellZeile = HuellZeileSuchen(int16_t(fassade->Nummer), Fassade);
    }
    huelleGeaendert();
}

// Collects the reference types behind each placement and behind its inserted items, one level
// deep, and lets BearbeitungenVorDemKopieren decide under the given title. Placements that aren't
// found are skipped and repeated types stay repeated; for example, an area with two items, one of
// which holds one inserted item, yields three entries.
bool TProjektDialog::kopierenErlaubt(const std::vector<TTypNummer>& platzierungen,
                                     const std::string& titel) {
    TProjekt* p = projekt();
    if (!p) return false;
    std::vector<const void*> typen;
    // Notes the item's type; answers what is inserted into it.
    const auto typNotieren = [&](TTypNummer ref) -> const TTypNummerListe* {
        if (ref.Typ == TTypNummer::Fenster) {
            const TPFenster* f = p->PFensterNr(ref.Nummer);
            if (!f) return nullptr;
            typen.push_back(f->RFenster);
            return &f->Einbauten;
        }
        const TPBauteil* b = p->PBauteilNr(ref.Nummer);
        if (!b) return nullptr;
        typen.push_back(b->RBauteil);
        return &b->Einbauten;
    };
    for (const TTypNummer ref : platzierungen)
        if (const TTypNummerListe* einbauten = typNotieren(ref))
            for (const TTypNummer& e : *einbauten) typNotieren(e);
    return BearbeitungenVorDemKopieren(typen, titel);
}

// Returns nullptr when there is no project or the copy is refused, which ends the copy-drop of an
// area.
TFassade* TProjektDialog::fassadeKopieren(const TFassade& f) {
    TProjekt* p = projekt();
    std::vector<TTypNummer> elemente;
    for (const TTypNummer& e : f.Elemente) elemente.push_back(e);
    if (!p || !kopierenErlaubt(elemente, "Hüllfläche kopieren")) return nullptr;
    return p->FassadeKopieren(&f);
}

void TProjektDialog::AufHuellflaecheKopieren(TPBauteil* b, TPFenster* f, TFassade* ziel) {
    TProjekt* p = projekt();
    if (!p || !ziel || (!b && !f)) return;
    // The check covers the single item and whatever is inserted in it.
    if (!kopierenErlaubt({element(b, f).ref}, b ? "Bauteil kopieren" : "Fenster kopieren")) return;
    if (b)
        p->PBauteilKopieren(b, ziel, 1);
    else
        p->PFensterKopieren(f, ziel, 1);
    // The target area is opened and selected so the copy shows.
    ziel->Merker7 = 1;
    HuellZeile = HuellZeileSuchen(int16_t(ziel->Nummer), Fassade);
    huelleGeaendert();
}

void TProjektDialog::UnterBauteilKopieren(TPBauteil* b, TPFenster* f, TPBauteil* zielB,
                                          TPFenster* zielF) {
    TProjekt* p = projekt();
    const Element ziel = element(zielB, zielF);
    if (!p || !ziel || (!b && !f)) return;
    // One level only: nothing goes into an inserted item, and an item with
    // inserted items goes onto an area only.
    if (ziel.traeger.Nummer != -1 || element(b, f).hatEinbauten) return;
    if (!kopierenErlaubt({element(b, f).ref}, b ? "Bauteil kopieren" : "Fenster kopieren")) return;
    if (b)
        p->PBauteilKopieren(b, zielB, zielF);
    else
        p->PFensterKopieren(f, zielB, zielF);
    if (TFassade* fassade = p->FassadeNr(ziel.fassade)) {
        fassade->Merker7 = 1;
        HuellZeile = HuellZeileSuchen(int16_t(fassade->Nummer), Fassade);
    }
    huelleGeaendert();
}

// The selection in the envelope tree decides the target: an area takes the type directly, and a
// placed item takes it as an inserted item. Without a selected type nothing happens.
void TProjektDialog::HuellflaecheZuordnen() {
    if (!AuswahlRBauteil && !AuswahlRFenster) return;
    if (AuswahlFassade)
        AufHuellflaecheZuordnen(AuswahlRBauteil, AuswahlRFenster, AuswahlFassade);
    else if (AuswahlPBauteil || AuswahlPFenster)
        AlsUnterBauteilZuordnen(AuswahlRBauteil, AuswahlRFenster, AuswahlPBauteil, AuswahlPFenster);
}

void TProjektDialog::Bewegen() {
    TProjekt* p = projekt();
    if (!p || (!AuswahlPBauteil && !AuswahlPFenster)) return;
    TBauteilFassadenZuordnenStruct daten;
    daten.Name = AuswahlPBauteil ? AuswahlPBauteil->Name : AuswahlPFenster->Name;
    daten.Fassaden = fassadenListe();
    TBauteilFassadenZuordnenDialog dialog(this, daten);
    // Cancel leaves everything as it is.
    if (dialog.Execute() != IDOK) return;
    // The selected list index is looked up as an area number; if no area is found,
    // AufHuellflaecheVerschieben returns without any change.
    AufHuellflaecheVerschieben(AuswahlPBauteil, AuswahlPFenster,
                               p->FassadeNr(daten.Fassaden.selIndex));
}

void TProjektDialog::zuordnenEintragen() {
    auto& r = Responses();
    // Each action answers two command ids.
    for (int id : {108, 12205}) r.Command(id, [this] { HuellflaecheZuordnen(); });
    for (int id : {117, 12206})
        r.Command(id, [this] {
            NeuZuordnen(AuswahlRBauteil, AuswahlRFenster, AuswahlPBauteil, AuswahlPFenster);
        });
    for (int id : {114, 12101}) r.Command(id, [this] { Bewegen(); });
}
