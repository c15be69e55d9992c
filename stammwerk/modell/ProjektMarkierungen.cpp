/*
 * Walks a project's variants, with their types and windows, to name, test, clear, gather and
 * restore the marks of replaced values. MarkierungenSammeln flattens every mark with its variant,
 * item letter and item number. MarkierungenSetzen finds the items again by number and, when it
 * added a mark, computes the variant's verdicts again so that the restored marks hold them back.
 */
#include "stammwerk/modell/ProjektMarkierungen.h"

#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/TProjekt.h"

#include <algorithm>
#include <set>

namespace {

std::string genannt(const char* was, const std::string& name, const Markierung& m) {
    return std::string(was) + " \"" + name + "\", " + m.Feld;
}

} // namespace

std::vector<std::string> NachweisMarkierungen(const TProjekt& v) {
    std::vector<std::string> r;
    // Order of the names: the variant's own marks, then its types', then its windows'. A type or
    // window that no placed item points to by address adds nothing.
    for (const Markierung& m : v.Unbestaetigt)
        if (FuerNachweis(m.Ort)) r.push_back(genannt("Variante", v.Name, m));
    for (const TRBauteil& t : v.RBauteile) {
        const bool benutzt = std::any_of(v.PBauteile.begin(), v.PBauteile.end(),
                                         [&](const TPBauteil& p) { return p.RBauteil == &t; });
        if (benutzt)
            for (const Markierung& m : t.Unbestaetigt)
                if (FuerNachweis(m.Ort)) r.push_back(genannt("Bauteil", t.Name, m));
    }
    for (const TRFenster& t : v.RFenster) {
        const bool benutzt = std::any_of(v.PFenster.begin(), v.PFenster.end(),
                                         [&](const TPFenster& p) { return p.RFenster == &t; });
        if (benutzt)
            for (const Markierung& m : t.Unbestaetigt) r.push_back(genannt("Fenster", t.Name, m));
    }
    return r;
}

std::string UnbestaetigterWert(const char* was, const std::string& name, const Markierung& m) {
    // A field within a place of the item ("Bereich .., Schicht ..: lambda")
    // continues the item's name; a field of the item itself follows a colon.
    const bool ort = m.Feld.find(": ") != std::string::npos;
    return std::string(was) + " \"" + name + "\"" + (ort ? ", " : ": ") + m.Feld + " (" +
           SeitenName(m.Ort) + ")";
}

std::vector<std::string> UnbestaetigteWerte(const TGesamtProjekt& g) {
    std::vector<std::string> r;
    const auto nennen = [&r](const char* was, const std::string& name, const Markierungen& m) {
        for (const Markierung& x : m) r.push_back(UnbestaetigterWert(was, name, x));
    };
    // Within each variant the types come first, then the windows, then the variant itself;
    // NachweisMarkierungen uses another order.
    for (const TProjekt& v : g.Projekte) {
        for (const TRBauteil& t : v.RBauteile) nennen("Bauteil", t.Name, t.Unbestaetigt);
        for (const TRFenster& t : v.RFenster) nennen("Fenster", t.Name, t.Unbestaetigt);
        nennen("Variante", v.Name, v.Unbestaetigt);
    }
    return r;
}

bool HatMarkierungen(const TProjekt& v) {
    if (!v.Unbestaetigt.empty()) return true;
    return std::any_of(v.RBauteile.begin(), v.RBauteile.end(),
                       [](const TRBauteil& t) { return !t.Unbestaetigt.empty(); }) ||
           std::any_of(v.RFenster.begin(), v.RFenster.end(),
                       [](const TRFenster& t) { return !t.Unbestaetigt.empty(); });
}

void MarkierungenAufheben(TProjekt& v) {
    v.Unbestaetigt.clear();
    for (TRBauteil& t : v.RBauteile) t.Unbestaetigt.clear();
    for (TRFenster& t : v.RFenster) t.Unbestaetigt.clear();
}

std::vector<GespeicherteMarkierung> MarkierungenSammeln(const TGesamtProjekt& g) {
    std::vector<GespeicherteMarkierung> r;
    for (const TProjekt& v : g.Projekte) {
        const auto sammeln = [&](char art, int nummer, const Markierungen& marken) {
            for (const Markierung& m : marken) r.push_back({v.Nummer, art, nummer, m});
        };
        for (const TRBauteil& t : v.RBauteile) sammeln('B', t.Nummer, t.Unbestaetigt);
        for (const TRFenster& t : v.RFenster) sammeln('F', t.Nummer, t.Unbestaetigt);
        // The variant's own marks carry its number as the item number; MarkierungenSetzen takes a
        // 'V' record only when both numbers match.
        sammeln('V', v.Nummer, v.Unbestaetigt);
    }
    return r;
}

void MarkierungenSetzen(TGesamtProjekt& g, const std::vector<GespeicherteMarkierung>& m) {
    for (TProjekt& v : g.Projekte) {
        bool gesetzt = false;
        // A damaged record may repeat one mark many times: each is taken once.
        std::set<std::pair<const Markierungen*, std::pair<std::string, Eingabeseite>>> da;
        // A target's existing marks enter da once, at its first record, so a restored mark already
        // present is not added a second time.
        std::set<const Markierungen*> gesehen;
        for (const GespeicherteMarkierung& x : m) {
            if (x.Variante != v.Nummer) continue;
            Markierungen* ziel = nullptr;
            if (x.Art == 'V' && x.Nummer == v.Nummer) {
                ziel = &v.Unbestaetigt;
            } else if (x.Art == 'B') {
                if (TRBauteil* t = v.RBauteilNr(x.Nummer)) ziel = &t->Unbestaetigt;
            } else if (x.Art == 'F') {
                if (TRFenster* t = v.RFensterNr(x.Nummer)) ziel = &t->Unbestaetigt;
            }
            // A record whose type or window number is gone, or whose letter is not B, F or V,
            // leaves ziel null and is dropped.
            if (!ziel) continue;
            if (gesehen.insert(ziel).second)
                for (const Markierung& vorhanden : *ziel)
                    da.insert({ziel, {vorhanden.Feld, vorhanden.Ort}});
            if (!da.insert({ziel, {x.Wert.Feld, x.Wert.Ort}}).second) continue;
            ziel->push_back(x.Wert);
            gesetzt = true;
        }
        // When nothing was added, the variant's results are left untouched.
        if (!gesetzt) continue;
        // Every type that still holds a mark is computed again, not only the ones just marked, and
        // all of them before the variant's own call.
        for (TRBauteil& t : v.RBauteile) {
            if (t.Unbestaetigt.empty()) continue;
            t.WSchVO(v.Baumassnahme, v.NormaleInnentemperatur, v.KleinesWohngebaeude);
            t.FeuchteBerechnen(0);
        }
        v.WSchVO();
    }
}
