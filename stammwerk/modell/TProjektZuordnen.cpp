// Placing types into carriers, re-assigning placed items to other types and
// moving placed items between facades and carriers. Every link that names a
// placed item (the facade's elements, the carrier's inserted items, the
// type's placements, the item's facade number and carrier) changes together.
#include "stammwerk/modell/TProjekt.h"

#include <vector>

// The kind comes from the type, so reassigning to a type of another kind changes the reference;
// artAendern renames it. An item with no type gets kind 0.
TTypNummer TProjekt::Referenz(const TPBauteil& p) {
    return TTypNummer{int16_t(p.RBauteil ? p.RBauteil->Bauteilart : 0), int16_t(p.Nummer)};
}

// Every window shares the Fenster kind, so a window's reference does not depend on its type.
TTypNummer TProjekt::Referenz(const TPFenster& p) {
    return TTypNummer{TTypNummer::Fenster, int16_t(p.Nummer)};
}

// Returns all three pointers into the found item, or all null when no item has that number.
// Callers test p.fassade or p.traeger before dereferencing.
TProjekt::Platzierung TProjekt::platzierung(TTypNummer ref) {
    Platzierung p;
    if (ref.Typ == TTypNummer::Fenster) {
        if (TPFenster* f = PFensterNr(ref.Nummer)) {
            p.fassade = &f->FassadenNummer;
            p.traeger = &f->Traeger;
            p.einbauten = &f->Einbauten;
        }
    } else if (TPBauteil* b = PBauteilNr(ref.Nummer)) {
        p.fassade = &b->FassadenNummer;
        p.traeger = &b->Traeger;
        p.einbauten = &b->Einbauten;
    }
    return p;
}

void TProjekt::artAendern(TTypNummer alt, TTypNummer neu) {
    // This early return is needed: with equal values, ersetzen would add back each entry it
    // removed and never finish.
    if (alt == neu) return;
    FassadenAktualisieren(alt, neu);
    // Carriers and inserted items name the placement by kind too.
    auto ersetzen = [&](TTypNummerListe& liste) {
        while (TypNummerEntfernen(liste, alt)) liste.Add(neu);
    };
    for (TPBauteil& p : PBauteile) {
        ersetzen(p.Einbauten);
        if (p.Traeger == alt) p.Traeger = neu;
    }
    for (TPFenster& p : PFenster) {
        ersetzen(p.Einbauten);
        if (p.Traeger == alt) p.Traeger = neu;
    }
    for (TRBauteil& t : RBauteile) ersetzen(t.PBauteilListe);
}

int TProjekt::NeuZuordnen(TPBauteil* p, TRBauteil* t) {
    // Returns 0 for a null item or type, or an item that has no type yet.
    if (!p || !t || !p->RBauteil) return 0;
    const TTypNummer alt = Referenz(*p);
    // The number is kept and the kind is taken from the new type. For example, item {0, 7} moved
    // to a kind-3 type becomes {3, 7}.
    const TTypNummer neu{int16_t(t->Bauteilart), alt.Nummer};
    // The removal must come before the rename. artAendern rewrites every type's list, so an old
    // entry left behind would survive under the new reference.
    TypNummerEntfernen(p->RBauteil->PBauteilListe, alt);
    artAendern(alt, neu);
    p->RBauteil = t;
    p->RBauteilNummer = t->Nummer;
    t->PBauteilListe.Add(neu);
    // The list is ordered by the types' kinds: the item goes to its new place.
    if (alt.Typ != neu.Typ)
        PBauteile.Add(PBauteile.Detach([&](const TPBauteil& x) { return &x == p; }));
    // The item is recomputed for its new type, and its area is propagated upwards under the
    // renamed reference.
    p->WSchVO(NormaleInnentemperatur);
    flaecheAufwaerts(neu);
    return 1;
}

int TProjekt::NeuZuordnen(TPFenster* p, TRFenster* t) {
    // A window's reference stays the same across types, so only the two type lists change.
    if (!p || !t || !p->RFenster) return 0;
    const TTypNummer ref = Referenz(*p);
    TypNummerEntfernen(p->RFenster->PFensterListe, ref);
    p->RFenster = t;
    p->RFensterNummer = t->Nummer;
    t->PFensterListe.Add(ref);
    flaecheAufwaerts(ref);
    return 1;
}

// Sets only the item's carrier and the carrier's list. The facade is changed by the callers, and
// nothing happens when either item is missing.
void TProjekt::einbauEintragen(TTypNummer ref, TTypNummer traeger) {
    const Platzierung item = platzierung(ref);
    const Platzierung t = platzierung(traeger);
    if (!item.traeger || !t.einbauten) return;
    *item.traeger = traeger;
    t.einbauten->Add(ref);
}

TPBauteil* TProjekt::PBauteilNeuEinbauen(TRBauteil* t, TTypNummer traeger) {
    const Platzierung ziel = platzierung(traeger);
    // Refuses a carrier that is itself inserted. The new item starts on the carrier's facade.
    if (!t || !ziel.traeger || ziel.traeger->Nummer != -1) return nullptr;
    TPBauteil* neu = PBauteilNeu(t, FassadeNr(*ziel.fassade), 0);
    if (!neu) return nullptr;
    einbauEintragen(Referenz(*neu), traeger);
    flaecheAufwaerts(traeger);
    return neu;
}

TPFenster* TProjekt::PFensterNeuEinbauen(TRFenster* t, TTypNummer traeger) {
    const Platzierung ziel = platzierung(traeger);
    if (!t || !ziel.traeger || ziel.traeger->Nummer != -1) return nullptr;
    TPFenster* neu = PFensterNeu(t, FassadeNr(*ziel.fassade), 0);
    if (!neu) return nullptr;
    einbauEintragen(Referenz(*neu), traeger);
    flaecheAufwaerts(traeger);
    return neu;
}

// Without a new facade, the facade number becomes 0xFFFF, which matches no facade.
void TProjekt::fassadeWechseln(TTypNummer ref, TFassade* alt, TFassade* neu) {
    if (alt) TypNummerEntfernen(alt->Elemente, ref);
    if (neu) neu->Elemente.Add(ref);
    TPFenster* fenster = ref.Typ == TTypNummer::Fenster ? PFensterNr(ref.Nummer) : nullptr;
    if (fenster && neu)
        FensterPlatzieren(*fenster, *neu, Fensterwerte::Richtung);
    else if (Platzierung p = platzierung(ref); p.fassade)
        *p.fassade = neu ? neu->Nummer : 0xFFFF;
}

int TProjekt::AufFassadeVerschieben(TTypNummer ref, TFassade* ziel) {
    const Platzierung p = platzierung(ref);
    // Returns 0 for an unknown item, a null target, or an item already standing free on the
    // target. An inserted item may be moved to its own facade to leave its carrier.
    if (!p.fassade || !ziel) return 0;
    if (*p.fassade == ziel->Nummer && p.traeger->Nummer == -1) return 0;
    TFassade* alt = FassadeNr(*p.fassade);
    const TTypNummer traeger = *p.traeger;
    *p.traeger = TTypNummer{};
    // The inserted items go along and stay inserted.
    std::vector<TTypNummer> einbauten;
    for (const TTypNummer& e : *p.einbauten) einbauten.push_back(e);
    for (const TTypNummer& e : einbauten) fassadeWechseln(e, alt, ziel);
    ausTraegerEntfernen(traeger, ref);
    fassadeWechseln(ref, alt, ziel);
    if (traeger.Nummer != -1) flaecheAufwaerts(traeger);
    fassadeRechnen(alt);
    fassadeRechnen(ziel);
    UmfassungsflaecheBerechnen();
    WSchVO();
    return 1;
}

int TProjekt::InTraegerVerschieben(TTypNummer ref, TTypNummer traeger) {
    const Platzierung p = platzierung(ref);
    const Platzierung t = platzierung(traeger);
    // Returns 0 for unknown items, for the same item, for an item that has inserted items of its
    // own, for a target carrier that is itself inserted, or for an item already in that carrier.
    if (!p.fassade || !t.fassade || ref == traeger) return 0;
    // One level only: an item with inserted items, or an inserted carrier, refuses.
    if (!p.einbauten->IsEmpty() || t.traeger->Nummer != -1 || *p.traeger == traeger) return 0;
    TFassade* alt = FassadeNr(*p.fassade);
    TFassade* neu = FassadeNr(*t.fassade);
    const TTypNummer vorher = *p.traeger;
    // The item leaves its previous carrier first, then takes the carrier's facade.
    ausTraegerEntfernen(vorher, ref);
    einbauEintragen(ref, traeger);
    fassadeWechseln(ref, alt, neu);
    if (vorher.Nummer != -1) flaecheAufwaerts(vorher);
    flaecheAufwaerts(traeger);
    fassadeRechnen(alt);
    fassadeRechnen(neu);
    WSchVO();
    return 1;
}

// Returns 0 when no type in the project has that number.
int TProjekt::FensterUebernehmen(const TRFenster& daten) {
    TRFenster* t = RFensterNr(daten.Nummer);
    if (!t) return 0;
    // The placements stay the project's: the editor's copy may be older.
    TTypNummerListe platzierungen;
    // The placements are saved before the assignment, because *t = daten overwrites them with the
    // editor's list.
    TypNummernKopieren(platzierungen, t->PFensterListe);
    *t = daten;
    t->PFensterListe.Flush();
    TypNummernKopieren(t->PFensterListe, platzierungen);
    return 1;
}
