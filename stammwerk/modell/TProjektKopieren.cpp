// Copying placements and facades, taking over edited types, moving facades
// and recomputing areas along the chain of carriers.
#include "stammwerk/modell/TProjekt.h"

#include <memory>
#include <vector>

namespace {

// Re-sorts a list whose order depends on values that changed.
template <class T>
void neuOrdnen(TISListImp<T>& liste) {
    std::vector<std::unique_ptr<T>> alle;
    while (auto x = liste.Detach([](const T&) { return true; })) alle.push_back(std::move(x));
    for (auto& x : alle) liste.AddAfterEquals(std::move(x));
}

} // namespace

// Detaching the type first lets it be re-added with the new data. Its entry in Typnummern is
// removed under the old kind and added back under the new kind. Returns 0 when no type has that
// number. For example, if the kind changes from 2 to 3, placement reference {2,7} becomes {3,7} in
// every link.
int TProjekt::BauteilUebernehmen(const TRBauteil& daten) {
    auto t = RBauteile.Detach([&](const TRBauteil& x) { return x.Nummer == daten.Nummer; });
    if (!t) return 0;
    const auto altArt = int16_t(t->Bauteilart);
    const auto nummer = int16_t(t->Nummer);
    TypNummerEntfernen(Typnummern, TTypNummer{altArt, nummer});
    *t = daten;
    const auto neuArt = int16_t(t->Bauteilart);
    std::vector<TTypNummer> refs;
    for (const TTypNummer& r : t->PBauteilListe) refs.push_back(r);
    t->PBauteilListe.Flush();
    for (TTypNummer r : refs) {
        // Only references that still carry the old kind are renamed, in every link through
        // artAendern, before they go back into the type's list.
        if (r.Typ == altArt) {
            artAendern(r, TTypNummer{neuArt, r.Nummer});
            r.Typ = neuArt;
        }
        t->PBauteilListe.Add(r);
    }
    RBauteile.Add(std::move(t));
    Typnummern.Add(TTypNummer{neuArt, nummer});
    neuOrdnen(PBauteile); // ordered by their types' kinds
    return 1;
}

// The reference takes the kind from the placement's type, so a placement without a type is
// skipped.
void TProjekt::FlaecheBerechnen(TPBauteil* p) {
    if (!p || !p->RBauteil) return;
    flaecheAufwaerts(TTypNummer{int16_t(p->RBauteil->Bauteilart), int16_t(p->Nummer)});
}

void TProjekt::FlaecheBerechnen(TPFenster* p) {
    if (!p) return;
    flaecheAufwaerts(TTypNummer{TTypNummer::Fenster, int16_t(p->Nummer)});
}

// Each step sets the net area of `ref`, recomputes the facade it sits on and then moves to its
// carrier. The loop stops at a carrier numbered -1 or after one step more than there are
// placements. For example, window 5 in wall 3 on facade 1: step one sets window 5 and facade 1,
// step two sets wall 3 (gross area minus window 5) and facade 1 again, and wall 3 has no carrier.
// The envelope areas and the proof are computed once at the end.
void TProjekt::flaecheAufwaerts(TTypNummer ref) {
    // Up the chain of carriers; a file may hold a cycle, so the steps are bounded.
    const size_t schritte = PBauteile.GetItemsInContainer() + PFenster.GetItemsInContainer();
    for (size_t i = 0; i <= schritte && ref.Nummer != -1; ++i) {
        nettoflaecheSetzen(ref);
        // When the number names no placement, these defaults end the loop after this step.
        TTypNummer traeger{-1, -1};
        uint16_t fassade = 0xFFFF;
        if (ref.Typ == TTypNummer::Fenster) {
            if (const TPFenster* f = PFensterNr(ref.Nummer))
                traeger = f->Traeger, fassade = f->FassadenNummer;
        } else if (const TPBauteil* b = PBauteilNr(ref.Nummer)) {
            traeger = b->Traeger, fassade = b->FassadenNummer;
        }
        fassadeRechnen(FassadeNr(fassade));
        ref = traeger;
    }
    UmfassungsflaecheBerechnen();
    WSchVO();
}

// Each nested call raises kopierTiefe_ and lowers it on return, so its value counts how deep the
// recursion through the two copy methods is. The list is read into a snapshot because copying adds
// entries to carriers' inserted-item lists.
void TProjekt::einbautenKopieren(const TTypNummerListe& quelle, TPBauteil* zielBauteil,
                                 TPFenster* zielFenster, Fensterwerte werte) {
    // Inserted items nest no deeper than there are placements; deeper means a
    // cycle in a file.
    const int grenze = int(PBauteile.GetItemsInContainer() + PFenster.GetItemsInContainer());
    if (kopierTiefe_ > grenze) return;
    ++kopierTiefe_;
    std::vector<TTypNummer> items;
    for (const TTypNummer& e : quelle) items.push_back(e);
    for (const TTypNummer& e : items) {
        if (e.Typ == TTypNummer::Fenster)
            PFensterKopieren(PFensterNr(e.Nummer), zielBauteil, zielFenster, werte);
        else
            PBauteilKopieren(PBauteilNr(e.Nummer), zielBauteil, zielFenster, werte);
    }
    --kopierTiefe_;
}

// The copy starts with no carrier and no inserted items. The originals' inserted items are then
// copied into the new copy, so its links name copies, not originals. With `rechnen` 0, the facade
// and proof are not recomputed here.
TPBauteil* TProjekt::PBauteilKopieren(const TPBauteil* p, TFassade* f, int rechnen,
                                      Fensterwerte werte) {
    if (!p || !f) return nullptr;
    auto kopie = std::make_unique<TPBauteil>(*p);
    kopie->Traeger = TTypNummer{};
    kopie->Einbauten.Flush();
    TPBauteil* neu = PBauteilEinfuegen(std::move(kopie), f, 0);
    if (!neu) return nullptr;
    einbautenKopieren(p->Einbauten, neu, nullptr, werte);
    if (rechnen) {
        fassadeRechnen(f);
        UmfassungsflaecheBerechnen();
        WSchVO();
    }
    return neu;
}

TPFenster* TProjekt::PFensterKopieren(const TPFenster* p, TFassade* f, int rechnen,
                                      Fensterwerte werte) {
    // `werte` is passed to PFensterEinfuegen; with the default Richtung, the copy takes only the
    // facade's direction.
    if (!p || !f) return nullptr;
    auto kopie = std::make_unique<TPFenster>(*p);
    kopie->Traeger = TTypNummer{};
    kopie->Einbauten.Flush();
    TPFenster* neu = PFensterEinfuegen(std::move(kopie), f, 0, werte);
    if (!neu) return nullptr;
    einbautenKopieren(p->Einbauten, nullptr, neu, werte);
    if (rechnen) {
        fassadeRechnen(f);
        UmfassungsflaecheBerechnen();
        WSchVO();
    }
    return neu;
}

namespace {
// The carrier's facade, reference and inserted-items list.
struct Traeger {
    // 0xFFFF is the facade number used when neither carrier is usable.
    uint16_t fassade = 0xFFFF;
    TTypNummer ref;
    TTypNummerListe* einbauten = nullptr;
};
// A component carrier is taken when it has a type. Otherwise a window carrier is taken if one is
// given, and with neither the result is empty.
Traeger traegerVon(TPBauteil* b, TPFenster* f) {
    if (b && b->RBauteil)
        return {b->FassadenNummer, TTypNummer{int16_t(b->RBauteil->Bauteilart), int16_t(b->Nummer)},
                &b->Einbauten};
    if (f)
        return {f->FassadenNummer, TTypNummer{TTypNummer::Fenster, int16_t(f->Nummer)},
                &f->Einbauten};
    return {};
}
} // namespace

// The copy names the carrier as its Traeger, and the carrier lists the copy among its inserted
// items, so the link holds both ways. Returns null when the item is null, there is no carrier, or
// the carrier's facade number names no facade.
TPBauteil* TProjekt::PBauteilKopieren(const TPBauteil* item, TPBauteil* traegerBauteil,
                                      TPFenster* traegerFenster, Fensterwerte werte) {
    const Traeger t = traegerVon(traegerBauteil, traegerFenster);
    TFassade* f = FassadeNr(t.fassade);
    if (!item || !t.einbauten || !f) return nullptr;
    auto kopie = std::make_unique<TPBauteil>(*item);
    kopie->Einbauten.Flush();
    kopie->Traeger = t.ref;
    TPBauteil* neu = PBauteilEinfuegen(std::move(kopie), f, 0);
    if (!neu) return nullptr;
    // The reference takes the new placement's type kind, the same form that flaecheAufwaerts and
    // the links use.
    t.einbauten->Add(TTypNummer{int16_t(neu->RBauteil->Bauteilart), int16_t(neu->Nummer)});
    einbautenKopieren(item->Einbauten, neu, nullptr, werte);
    // The copy joins the facade: the carrier's area, the facade sums and
    // the proof change with it.
    flaecheAufwaerts(t.ref);
    return neu;
}

TPFenster* TProjekt::PFensterKopieren(const TPFenster* item, TPBauteil* traegerBauteil,
                                      TPFenster* traegerFenster, Fensterwerte werte) {
    const Traeger t = traegerVon(traegerBauteil, traegerFenster);
    TFassade* f = FassadeNr(t.fassade);
    if (!item || !t.einbauten || !f) return nullptr;
    auto kopie = std::make_unique<TPFenster>(*item);
    kopie->Einbauten.Flush();
    kopie->Traeger = t.ref;
    TPFenster* neu = PFensterEinfuegen(std::move(kopie), f, 0, werte);
    if (!neu) return nullptr;
    t.einbauten->Add(TTypNummer{TTypNummer::Fenster, int16_t(neu->Nummer)});
    einbautenKopieren(item->Einbauten, nullptr, neu, werte);
    // The copy joins the facade: the carrier's area, the facade sums and
    // the proof change with it.
    flaecheAufwaerts(t.ref);
    return neu;
}

// `f` keeps its old number inside the loop because n == alt falls in neither range. For example,
// moving facade 4 to 1 turns 1..3 into 2..4. Moving 1 to 3 turns 2 and 3 into 1 and 2.
void TProjekt::FassadeVerschieben(TFassade* f, short nummer) {
    const auto anzahl = short(Fassaden.GetItemsInContainer());
    if (!f || nummer < 0 || nummer >= anzahl) return;
    const auto alt = short(f->Nummer);
    for (TFassade& x : Fassaden) {
        const auto n = short(x.Nummer);
        if (nummer < alt && n >= nummer && n < alt) x.Nummer = uint16_t(n + 1);
        if (nummer > alt && n > alt && n <= nummer) x.Nummer = uint16_t(n - 1);
    }
    f->Nummer = uint16_t(nummer);
    neuOrdnen(Fassaden);
    // Numbers may have changed across the whole range, so each facade writes its number into its
    // placements.
    for (TFassade& x : Fassaden) FassadeNummerInBauteileSetzen(&x);
}

// The copy takes the next free number and is added at the end. It receives only the items on `f`
// that have no carrier; inserted items follow their carriers through einbautenKopieren. Eigene
// keeps every window value. Recomputation is deferred to one pass at the end.
TFassade* TProjekt::FassadeKopieren(const TFassade* f) {
    if (!f) return nullptr;
    auto kopie = std::make_unique<TFassade>(*f);
    kopie->Nummer = uint16_t(Fassaden.GetItemsInContainer());
    kopie->Elemente.Flush();
    TFassade& neu = Fassaden.Add(std::move(kopie));
    std::vector<TTypNummer> elemente;
    for (const TTypNummer& e : f->Elemente) elemente.push_back(e);
    for (const TTypNummer& e : elemente) {
        if (e.Typ == TTypNummer::Fenster) {
            const TPFenster* p = PFensterNr(e.Nummer);
            if (p && p->Traeger.Nummer == -1) PFensterKopieren(p, &neu, 0, Fensterwerte::Eigene);
        } else {
            const TPBauteil* p = PBauteilNr(e.Nummer);
            if (p && p->Traeger.Nummer == -1) PBauteilKopieren(p, &neu, 0, Fensterwerte::Eigene);
        }
    }
    fassadeRechnen(&neu);
    UmfassungsflaecheBerechnen();
    WSchVO();
    return &neu;
}

// The six areas are numbered after the existing facades: ground, north, west, south, east, roof.
// Only the four walls get IstFassade and an orientation; the ground and roof keep TFassade's
// defaults.
void TProjekt::StandardFassadenAnlegen() {
    struct Flaeche {
        const char* name;
        bool wand;
        uint16_t orientierung; // 0 north, 1 south, 2 west, 3 east
    };
    static const Flaeche flaechen[] = {
        {"Grundfläche", false, 0}, {"Fassade Nord", true, 0}, {"Fassade West", true, 2},
        {"Fassade Süd", true, 1},  {"Fassade Ost", true, 3},  {"Dach", false, 0},
    };
    for (const Flaeche& fl : flaechen) {
        auto f = std::make_unique<TFassade>();
        f->Nummer = uint16_t(Fassaden.GetItemsInContainer());
        f->Name = fl.name;
        if (fl.wand) {
            f->IstFassade = 1;
            f->Orientierung = fl.orientierung;
        }
        Fassaden.Add(std::move(f));
    }
}
