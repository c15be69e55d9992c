// The links between types, placed items and facades, checked both ways.
#include "stammwerk/modell/TProjekt.h"

#include <algorithm>
#include <map>

namespace {

// Builds the label used in every message: Typ equal to TTypNummer::Fenster gives "Fenster ", any
// other kind gives "Bauteil ". For example, kind 3 and number 12 gives "Bauteil 12 (Art 3)".
std::string name(TTypNummer r) {
    return (r.Typ == TTypNummer::Fenster ? "Fenster " : "Bauteil ") + std::to_string(r.Nummer) +
           " (Art " + std::to_string(r.Typ) + ")";
}

// Counts entries equal to r. Callers require exactly one, so a missing entry (0) and a duplicate
// (2) are both reported.
int anzahl(const TTypNummerListe& liste, TTypNummer r) {
    int n = 0;
    for (const TTypNummer& e : liste) n += e == r;
    return n;
}

// What every placed item shares, whichever side it is on.
struct Eintrag {
    // This is the item's stored facade number. It is compared as int16_t, so 0xFFFF becomes -1 and
    // matches no facade key.
    uint16_t fassade;
    TTypNummer traeger;
    // Both list pointers point into the project's own items and types, which this const check does
    // not change.
    const TTypNummerListe* einbauten;
    const TTypNummerListe* typListe; // the placements of its type
};

} // namespace

// Collects every broken link rather than stopping at the first, so an empty result means all
// checks passed. Items are indexed first, then checked forwards from each item, then backwards
// from the facade and type lists.
std::vector<std::string> TProjekt::VerknuepfungsFehler() const {
    std::vector<std::string> fehler;
    std::map<TTypNummer, Eintrag> items;
    std::map<int, const TFassade*> fassaden;
    // A duplicate facade number overwrites the earlier map entry. The position check below also
    // reports it, because numbers must run 0, 1, 2 in list order.
    for (const TFassade& f : Fassaden) fassaden[int16_t(f.Nummer)] = &f;
    int i = 0;
    for (const TFassade& f : Fassaden)
        if (int16_t(f.Nummer) != i++)
            fehler.push_back("Fassade " + f.Name + " hat die Nummer " + std::to_string(f.Nummer));

    // An item whose type is not found is never indexed. Any list that still names it is reported
    // later as naming an item that does not exist.
    for (const TPBauteil& p : PBauteile) {
        // The type is identified by address in this variant's RBauteile, not by number.
        const bool typDa =
            p.RBauteil && RBauteile.FirstThat([&](const TRBauteil& t) { return &t == p.RBauteil; });
        if (!typDa) {
            fehler.push_back(name(Referenz(p)) + " hat keinen Typ der Variante");
            continue;
        }
        if (p.RBauteilNummer != p.RBauteil->Nummer)
            fehler.push_back(name(Referenz(p)) + " nennt eine andere Typnummer");
        // Items with equal references share one map slot, and the later one wins.
        items[Referenz(p)] = {p.FassadenNummer, p.Traeger, &p.Einbauten,
                              &p.RBauteil->PBauteilListe};
    }
    for (const TPFenster& p : PFenster) {
        const bool typDa =
            p.RFenster && RFenster.FirstThat([&](const TRFenster& t) { return &t == p.RFenster; });
        if (!typDa) {
            fehler.push_back(name(Referenz(p)) + " hat keinen Typ der Variante");
            continue;
        }
        if (p.RFensterNummer != p.RFenster->Nummer)
            fehler.push_back(name(Referenz(p)) + " nennt eine andere Typnummer");
        items[Referenz(p)] = {p.FassadenNummer, p.Traeger, &p.Einbauten,
                              &p.RFenster->PFensterListe};
    }

    for (const auto& [ref, e] : items) {
        const std::string n = name(ref);
        if (anzahl(*e.typListe, ref) != 1) fehler.push_back(n + ": nicht einmal bei seinem Typ");
        // An item with facade 0xFFFF casts to -1 and is reported as having no facade.
        auto f = fassaden.find(int16_t(e.fassade));
        if (f == fassaden.end())
            fehler.push_back(n + ": keine Fassade " + std::to_string(e.fassade));
        else if (anzahl(f->second->Elemente, ref) != 1)
            fehler.push_back(n + ": nicht einmal bei Fassade " + f->second->Name);
        // If the own facade is missing, the comparison is against nullptr, so every facade that
        // lists the item is reported.
        for (const TFassade& x : Fassaden)
            if (&x != (f == fassaden.end() ? nullptr : f->second) && anzahl(x.Elemente, ref))
                fehler.push_back(n + ": auch bei Fassade " + x.Name);
        // Nummer -1 marks an item that sits on no carrier.
        if (e.traeger.Nummer != -1) {
            auto t = items.find(e.traeger);
            if (t == items.end())
                fehler.push_back(n + ": Träger " + name(e.traeger) + " fehlt");
            else {
                if (anzahl(*t->second.einbauten, ref) != 1)
                    fehler.push_back(n + ": nicht einmal beim Träger");
                if (t->second.fassade != e.fassade)
                    fehler.push_back(n + ": auf einer anderen Fassade als sein Träger");
                // Insertion is one level deep, so a carrier must not itself be inserted.
                if (t->second.traeger.Nummer != -1)
                    fehler.push_back(n + ": Träger ist selbst eingebaut");
            }
        }
        // This is the reverse direction: each listed inserted item must exist and name this item
        // as its carrier.
        for (const TTypNummer& x : *e.einbauten) {
            auto t = items.find(x);
            if (t == items.end() || t->second.traeger != ref)
                fehler.push_back(n + ": Einbau " + name(x) + " nennt ihn nicht als Träger");
        }
    }

    auto nurVorhandene = [&](const TTypNummerListe& liste, const std::string& wo) {
        for (const TTypNummer& r : liste)
            if (!items.count(r)) fehler.push_back(wo + " nennt " + name(r) + ", den es nicht gibt");
    };
    for (const TFassade& f : Fassaden) nurVorhandene(f.Elemente, "Fassade " + f.Name);
    for (const TRBauteil& t : RBauteile) {
        nurVorhandene(t.PBauteilListe, "Typ " + t.Name);
        // Every placement of a type must carry that type's kind as Typ.
        for (const TTypNummer& r : t.PBauteilListe)
            if (r.Typ != int16_t(t.Bauteilart)) fehler.push_back("Typ " + t.Name + ": Art falsch");
        if (anzahl(Typnummern, TTypNummer{int16_t(t.Bauteilart), int16_t(t.Nummer)}) != 1)
            fehler.push_back("Typ " + t.Name + " fehlt in den Typnummern");
    }
    for (const TRFenster& t : RFenster) {
        nurVorhandene(t.PFensterListe, "Fenstertyp " + t.Name);
        // Window types are looked up under the Fenster kind with their own number.
        if (anzahl(Typnummern, TTypNummer{TTypNummer::Fenster, int16_t(t.Nummer)}) != 1)
            fehler.push_back("Fenstertyp " + t.Name + " fehlt in den Typnummern");
    }
    return fehler;
}

// Checks only the facade lists against each item's facade number, and names items by Name instead
// of by reference.
std::vector<std::string> TProjekt::FassadenlistenFehler() const {
    // Where each item stands, in one pass: a large project has thousands.
    std::map<TTypNummer, std::vector<const TFassade*>> wo;
    // Entries for one facade are pushed within a single inner loop, so they sit next to each
    // other, and a facade that lists an item twice appears twice.
    for (const TFassade& f : Fassaden)
        for (const TTypNummer& e : f.Elemente) wo[e].push_back(&f);
    std::vector<std::string> fehler;
    const auto pruefen = [&](TTypNummer ref, uint16_t fassade, const std::string& n) {
        const TFassade* eigene = Fassaden.FirstThat(
            [&](const TFassade& f) { return int16_t(f.Nummer) == int16_t(fassade); });
        // When the own facade is missing, counting nullptr gives 0, and the guard on the next
        // report prevents a second message.
        if (!eigene) fehler.push_back(n + ": keine Fassade " + std::to_string(fassade));
        const auto it = wo.find(ref);
        const size_t mal =
            it == wo.end() ? 0 : size_t(std::count(it->second.begin(), it->second.end(), eigene));
        if (eigene && mal != 1)
            fehler.push_back(n + ": nicht in der Liste der Fassade " + eigene->Name);
        if (it == wo.end()) return;
        // Skipping an entry equal to the previous one reports each foreign facade once, even when
        // it lists the item several times.
        const TFassade* zuletzt = nullptr;
        for (const TFassade* f : it->second) {
            if (f == eigene || f == zuletzt) continue;
            fehler.push_back(n + ": auch in der Liste der Fassade " + f->Name);
            zuletzt = f;
        }
    };
    // Items without a type are checked as well; Referenz gives them kind 0.
    for (const TPBauteil& p : PBauteile)
        pruefen(Referenz(p), p.FassadenNummer, "Bauteil \"" + p.Name + "\"");
    for (const TPFenster& p : PFenster)
        pruefen(Referenz(p), p.FassadenNummer, "Fenster \"" + p.Name + "\"");
    return fehler;
}
