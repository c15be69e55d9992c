#include "stammwerk/modell/ErgebnisPruefung.h"

#include "hilfsmittel/FormelAuswertung.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/TProjekt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

using Werte = std::vector<double>;

enum class Art { Bauteil, PBauteil, PFenster, Fassade, Variante };

// A value as the sheets name it: its unit and decimals; a verdict prints as
// words (kUrteil: 1 met, 0 not; kStatus: 0 not checked, 1 met, 2 not).
constexpr int kUrteil = -1, kStatus = -2;
struct Benannt {
    const char* name;
    const char* einheit = "";
    int stellen = 2;
};

// One place with its results and what the message needs to know of it.
struct Ort {
    Ort(Art a, std::string n) : art(a), name(std::move(n)) {}
    Art art;
    std::string name;
    Werte werte;
    double kennwert = 0; // k_m of a type, the verdict of a variant
    // Marked for replaced values, or nothing to compute it from: a facade
    // without elements, a variant without placements keep the initial values
    // of their records until something is placed, and claim nothing.
    bool auslassen = false;
    const TRBauteil* typ = nullptr; // the type itself, or that of a placed component
    // Of a facade or a placement: each value's name, so that the message
    // names the first that differed.
    std::vector<Benannt> namen;
};

void benannt(Ort& o, std::initializer_list<std::pair<Benannt, double>> werte) {
    for (const auto& [n, w] : werte) {
        o.namen.push_back(n);
        o.werte.push_back(w);
    }
}

template <class Array>
void anhaengen(Werte& w, const Array& a) {
    for (auto x : a) w.push_back(double(x));
}

// One by one: GCC 12 at -O3 takes the range insert for a write past the end
// (-Wstringop-overflow, a false positive inside libstdc++).
void anhaengen(Werte& w, std::initializer_list<double> a) {
    for (double x : a) w.push_back(x);
}

// The temperatures and moisture results of a layer boundary. The periodic
// heat transfer is not among them: its sheet computes it before printing.
void schicht(Werte& w, const TSchicht& s) {
    anhaengen(w, s.Temperatur);
    anhaengen(w, s.ThetaVerlauf);
    anhaengen(w, s.Saettigungsdampfdruck);
    anhaengen(w, s.Dampfdruck);
    anhaengen(w, s.DiffusionsstromEin);
    anhaengen(w, s.DiffusionsstromAus);
    anhaengen(w, s.Tauwassermenge);
    anhaengen(w, s.TaupunktMarke);
    anhaengen(w, {s.mu, double(s.muZweiterWert), s.sdWert, s.sdBisAussen, s.sdTaupunkt,
                  s.Verdunstungsmenge, s.VerdunstungsdauerInnen, s.VerdunstungsdauerAussen,
                  s.Flaechenmasse, s.R});
}

void querschnitt(Werte& w, const TEinfachBauteil& e) {
    const TDiffusion& d = e.Diffusion;
    const TTaupunkt& t = e.Taupunkt;
    anhaengen(w, {double(e.FeuchteErfuellt),
                  double(e.FlaechenheizungStatus),
                  double(e.RolladenkastenStatus),
                  e.k_Wert,
                  e.k_Heizung,
                  e.k_Wert_vorBegrenzung,
                  e.sd_Summe,
                  e.Gesamtdicke,
                  double(e.Tabelle2Markierung),
                  e.Flaechenmasse,
                  double(e.Abbruchschicht),
                  e.k_max_Tab2,
                  e.k_reduziert,
                  double(e.Tabelle2Erfuellt),
                  double(e.TauwasserInVerdunstungsperiode),
                  e.Delta_k,
                  e.ThetaSi,
                  e.ThetaSiMin,
                  e.phi_krit,
                  e.phi_krit_belastet,
                  e.Oberflaechentauwasser_belastet,
                  d.k_max_Oberflaeche,
                  d.Verdunstungsmenge,
                  d.Tauwassermenge,
                  double(t.Fall),
                  t.Z_zwischen,
                  double(t.ZuerstTrocken)});
    for (const auto* a : {&d.AnzahlTaupunkte, &d.ErsterTaupunkt, &d.LetzterTaupunkt})
        anhaengen(w, *a);
    anhaengen(w, d.Nachweisfehler);
    for (const auto* a : {&t.Anfang, &t.Ende, &t.Art}) anhaengen(w, *a);
    for (const auto* a :
         {&t.Z_innen, &t.Z_aussen, &t.Z_innen_Ebene, &t.Z_aussen_Ebene, &t.g_ein_T, &t.g_aus_T,
          &t.p_s_V, &t.g_ein_V, &t.g_aus_V, &t.DauerInnen, &t.DauerAussen, &t.W_T_Stelle})
        anhaengen(w, *a);
    for (const TSchicht& s : e.Schichten) schicht(w, s);
    schicht(w, e.Aussenoberflaeche);
}

std::string genannt(const char* was, const std::string& name) {
    return std::string(was) + " \"" + name + "\"";
}

// About the values of a type, a cross-section and a layer boundary: a type's
// run to hundreds, and growing them step by step was most of the check's time.
constexpr size_t kTypWerte = 20, kQuerschnittWerte = 80, kSchichtWerte = 30;

Ort bauteil(const TRBauteil& t) {
    Ort o(Art::Bauteil, genannt("Bauteil", t.Name));
    o.kennwert = t.k_m;
    o.auslassen = !t.Unbestaetigt.empty();
    o.typ = &t;
    size_t werte = kTypWerte;
    for (const TEinfachBauteil& e : t.Flaechenanteile)
        werte += kQuerschnittWerte + (e.Schichten.GetItemsInContainer() + 1) * kSchichtWerte;
    o.werte.reserve(werte);
    anhaengen(o.werte, {double(t.RolladenkastenStatus), double(t.FlaechenheizungStatus),
                        double(t.ZusatzanforderungenErfuellt), double(t.BauteilverfahrenErfuellt),
                        double(t.DINErfuellt), double(t.Tabelle2Status), double(t.FeuchteErfuellt),
                        t.k_m, t.k_max_Anl1Z7, t.k_max_Anl3, t.k_max_DIN_Mittel, t.k_max_DIN_Stelle,
                        t.Reduktionsfaktor, t.Dicke_max, t.Flaechenmasse_m,
                        double(t.DINTab2Anwendbar), t.k_max_DIN_Tab2});
    for (const TEinfachBauteil& e : t.Flaechenanteile) querschnitt(o.werte, e);
    return o;
}

// A placement, window or facade of a variant with replaced values is named
// by the message of those values.
std::vector<Ort> orte(const TProjekt& v) {
    std::vector<Ort> o;
    o.reserve(v.RBauteile.GetItemsInContainer() + v.PBauteile.GetItemsInContainer() +
              v.PFenster.GetItemsInContainer() + v.Fassaden.GetItemsInContainer() + 1);
    for (const TRBauteil& t : v.RBauteile) o.push_back(bauteil(t));
    for (const TPBauteil& b : v.PBauteile) {
        Ort p(Art::PBauteil, genannt("platziertes Bauteil", b.Name));
        p.typ = b.RBauteil;
        p.auslassen = !v.Unbestaetigt.empty() || (b.RBauteil && !b.RBauteil->Unbestaetigt.empty());
        benannt(p, {{{"Nettofläche", " m²"}, b.Nettoflaeche},
                    {{"Faktor"}, b.Reduktionsfaktor},
                    {{"QT", " kWh/a", 0}, b.Waermeverlust}});
        o.push_back(std::move(p));
    }
    for (const TPFenster& f : v.PFenster) {
        Ort p(Art::PFenster, genannt("Fenster", f.Name));
        p.auslassen = !v.Unbestaetigt.empty() || (f.RFenster && !f.RFenster->Unbestaetigt.empty());
        benannt(p, {{{"Nettofläche", " m²"}, f.Nettoflaeche},
                    {{"ber. Fensterfläche", " m²"}, f.Flaeche_angerechnet},
                    {{"k_eq,F", " W/m²K", 3}, f.k_eq_F},
                    {{"QS", " kWh/a", 0}, f.Q_S_angerechnet},
                    {{"QS ohne Abminderung", " kWh/a", 0}, f.Q_S_voll},
                    {{"QT", " kWh/a", 0}, f.Q_T},
                    {{"Glasvorbaufaktor"}, f.Glasvorbaufaktor},
                    {{"Heizkörper vor dem Fenster", "", 0}, double(f.HeizkoerperStatus)},
                    {{"Fugendurchlässigkeit", "", kUrteil}, double(f.FugendurchlassErfuellt)},
                    {{"Einfachverglasung", "", kUrteil}, double(f.EinfachverglasungErfuellt)}});
        o.push_back(std::move(p));
    }
    for (const TFassade& f : v.Fassaden) {
        Ort p(Art::Fassade, genannt("Fassade", f.Name));
        p.auslassen = !v.Unbestaetigt.empty() || f.Elemente.IsEmpty();
        benannt(p, {{{"Fensterflächenanteil f (Sommer)", "", 3}, f.f_Sommer},
                    {{"Fensterflächenanteil f", "", 3}, f.f_Fenster},
                    {{"Fläche", " m²"}, f.A_gesamt},
                    {{"Fensterfläche", " m²"}, f.A_Fenster},
                    {{"ber. Fensterfläche", " m²"}, f.A_Fenster_angerechnet},
                    {{"Fensterfläche (Sommer)", " m²"}, f.A_Sommer},
                    {{"g (Sommer)", "", 3}, f.g_Sommer},
                    {{"g_F", "", 3}, f.g_F_Sommer},
                    {{"z fest (Sommer)", "", 3}, f.z_fest_Sommer},
                    {{"z_bew", "", 3}, f.z_bew_Sommer},
                    {{"QT", " kWh/a", 0}, f.Q_T},
                    {{"QT der Fenster", " kWh/a", 0}, f.Q_T_Fenster},
                    {{"QS", " kWh/a", 0}, f.Q_S},
                    {{"k_m,W+F", " W/m²K", 3}, f.k_m_WF},
                    {{"k_eq,F", " W/m²K", 3}, f.k_eq_F_m},
                    {{"Fugendurchlässigkeit", "", kUrteil}, double(f.FugendurchlassErfuellt)},
                    {{"Einfachverglasung", "", kUrteil}, double(f.EinfachverglasungErfuellt)},
                    {{"Sommerlicher Wärmeschutz", "", kStatus}, double(f.SommerStatus)},
                    {{"Sonnenschutz", "", kStatus}, double(f.SonnenschutzStatus)},
                    {{"Gebäudetrennwände", "", kStatus}, double(f.TrennwaendeStatus)}});
        o.push_back(std::move(p));
    }
    Ort p(Art::Variante, genannt("Variante", v.Name) + ": Wärmeschutznachweis");
    p.kennwert = v.NachweisErfuellt;
    p.auslassen = v.WerteUnsicher() || (v.PBauteile.IsEmpty() && v.PFenster.IsEmpty());
    // The sums a message names come first (see kVariantenSummen).
    anhaengen(p.werte, {v.A_Bauteile, v.A_Fenster});
    anhaengen(p.werte, {v.Fugenkoeffizient_max,
                        double(v.ZielwertStatus),
                        double(v.UnterschreitungStatus),
                        double(v.NachweisRolladenkasten),
                        double(v.NachweisFlaechenheizung),
                        double(v.NachweisHeizkoerper),
                        double(v.NachweisTrennwaende),
                        double(v.NachweisFugen),
                        double(v.NachweisSommer),
                        double(v.NachweisEinfachverglasung),
                        double(v.ZusatzErfuellt),
                        double(v.FensterTab2Erfuellt),
                        double(v.ProjektBauteilverfahren),
                        double(v.ProjektDINErfuellt),
                        double(v.NachweisErfuellt),
                        double(v.AVErfuellt),
                        double(v.LueftungsabzugArt),
                        v.Q_H,
                        v.Q2_H,
                        v.Q1_H,
                        v.Q_H_Nutzflaeche,
                        v.Q2_H_max,
                        v.Q1_H_max,
                        v.Q_T,
                        v.Q_T_Wand,
                        v.Q_T_Fenster,
                        v.Q_T_Dach,
                        v.Q_T_Boden,
                        v.Q_T_Art6,
                        v.Q_T_Art5,
                        v.Q2_T,
                        v.Q2_T_max,
                        v.Q_L,
                        v.Q_I,
                        v.Q_S,
                        v.k_eq_F_m,
                        v.V,
                        v.k_m_AW,
                        v.A_AW});
    const TJahresverbrauch& j = v.Jahresverbrauch;
    anhaengen(p.werte, {j.Q_T_Ort, j.Q_H_Ort, j.Q_Heizung, j.Q_Heizung_A, j.Brennstoffmenge,
                        j.Brennstoffmenge_A, j.Kosten, j.Kosten_A, j.CO2, j.CO2_A, j.Q_Warmwasser,
                        j.Brennstoffmenge_WW, j.Kosten_WW, j.CO2_WW, j.Bezugsflaeche});
    o.push_back(std::move(p));
    return o;
}

// Stored results are the program's own doubles, but a file of another
// version may hold them computed in another order: what does not show in
// the printed digits is no difference.
bool gleich(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    if (!std::isfinite(a) || !std::isfinite(b)) return a == b;
    return std::abs(a - b) <= 5e-4 + 1e-4 * std::max(std::abs(a), std::abs(b));
}

bool gleich(const Werte& a, const Werte& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](double x, double y) { return gleich(x, y); });
}

std::string zahl(double x, int stellen) {
    if (std::isnan(x)) return "keine Zahl";
    if (std::isinf(x)) return x > 0 ? "unendlich" : "minus unendlich";
    char puffer[64];
    const auto r =
        std::abs(x) < 1e12
            ? std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, stellen)
            : std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::general, 6);
    std::string t(puffer, r.ptr);
    std::replace(t.begin(), t.end(), '.', ',');
    std::replace(t.begin(), t.end(), 'e', 'E'); // as the sheets print exponents
    return t;
}

// Areas and volumes print with two decimals: a stored value that prints
// otherwise than the computed one differs, however close the two are.
bool gleichGedruckt(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) return gleich(a, b);
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a)) || zahl(a, 2) == zahl(b, 2);
}

std::string gespeichertBerechnet(double vorher, double nachher, const char* einheit) {
    return "gespeichert " + zahl(vorher, 2) + einheit + ", berechnet " + zahl(nachher, 2) + einheit;
}

// The first values of a variant's list, by the names the user knows them by.
constexpr const char* kVariantenSummen[] = {"Bauteilfläche", "Fensterfläche"};

std::string wert(const Benannt& n, double x) {
    if (n.stellen == kUrteil) return x == 1 ? "\"erfüllt\"" : "\"nicht erfüllt\"";
    if (n.stellen == kStatus)
        return x == 0 ? "\"nicht geprüft\"" : x == 1 ? "\"erfüllt\"" : "\"nicht erfüllt\"";
    return zahl(x, n.stellen) + n.einheit;
}

// The first named value that differed: "QT gespeichert 1200 kWh/a, berechnet 1350 kWh/a".
std::string ersterUnterschied(const std::vector<Benannt>& namen, const Werte& alt,
                              const Werte& neu) {
    for (size_t i = 0; i < namen.size() && i < alt.size() && i < neu.size(); ++i)
        if (!gleich(alt[i], neu[i]))
            return std::string(namen[i].name) + " gespeichert " + wert(namen[i], alt[i]) +
                   ", berechnet " + wert(namen[i], neu[i]);
    return {};
}

std::string hinweis(const Ort& ort, const Ergebnisstand::Stelle& alt) {
    const Art art = ort.art;
    const Werte& neu = ort.werte;
    const double kennwert = ort.kennwert;
    if (!ort.namen.empty()) return ersterUnterschied(ort.namen, alt.Werte, neu);
    if (art == Art::Bauteil && !gleich(alt.Kennwert, kennwert))
        return "k-Wert gespeichert " + zahl(alt.Kennwert, 3) + ", berechnet " + zahl(kennwert, 3);
    if (art != Art::Variante) return {};
    if (!gleich(alt.Kennwert, kennwert)) {
        const auto urteil = [](double x) { return x == 1 ? "\"erfüllt\"" : "\"NICHT erfüllt\""; };
        return std::string("gespeichert ") + urteil(alt.Kennwert) + ", berechnet " +
               urteil(kennwert);
    }
    for (size_t i = 0; i < std::size(kVariantenSummen); ++i)
        if (i < alt.Werte.size() && i < neu.size() && !gleichGedruckt(alt.Werte[i], neu[i]))
            return std::string(kVariantenSummen[i]) + " " +
                   gespeichertBerechnet(alt.Werte[i], neu[i], " m²");
    return {};
}

// Each list of area or volume entries with the sum it gives, its place and
// unit: the placed components' and windows' gross areas, the variant's V.
template <class Projekt, class Besuch>
void flaechenlisten(Projekt& v, Besuch&& besuch) {
    for (auto& b : v.PBauteile)
        besuch(genannt("platziertes Bauteil", b.Name), b.Flaechenliste, b.Bruttoflaeche,
               "Bruttofläche", " m²");
    for (auto& f : v.PFenster)
        besuch(genannt("Fenster", f.Name), f.Flaechenliste, f.Bruttoflaeche, "Bruttofläche", " m²");
    besuch(genannt("Variante", v.Name), v.Volumina, v.V, "Volumen V", " m³");
}

std::vector<double> mengenMerken(const TProjekt& v) {
    std::vector<double> w;
    flaechenlisten(v, [&](const std::string&, const TDimVolumenListe& liste, const double& summe,
                          const char*, const char*) {
        for (const TDimVolumen& d : liste) w.push_back(d.Wert);
        w.push_back(summe);
    });
    return w;
}

// "Formel: Fehler in Zeile 1\nEingabefehler" on one line.
// A run of line breaks is one gap: a blank after ":" or inside a sentence
// ("zwischen\n\n-1000000"), ", " between two messages.
std::string einzeilig(const std::string& t) {
    std::string r;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '\n') {
            r += t[i];
            continue;
        }
        if (i + 1 < t.size() && t[i + 1] == '\n') continue;
        const char vorher = r.empty() ? ' ' : r.back();
        r += vorher == ':' || std::islower(static_cast<unsigned char>(vorher)) ? " " : ", ";
    }
    return r;
}

// Whether the entry keeps its value, marked, since its formula gives none.
// The calculator leaves a formula without lines at 0: no claim.
bool formelMarkiert(const TDimVolumen& d, const FormelErgebnis& e) {
    return e.Art != FormelErgebnis::Ok && !(e.Art == FormelErgebnis::KeineFormel && d.Wert == 0);
}

// The variant's mark of an entry whose formula does not compute.
std::string formelFeld(const std::string& stelle, const TDimVolumen& d) {
    return stelle + ", " + genannt("Eintrag", d.Name) + ": Formel";
}

// Where the user corrects the formula of an entry of the list that gives `summe`.
template <class Projekt>
const char* rechner(const Projekt& v, const double& summe) {
    return &summe == &v.V ? "Volumenberechnung" : "Flächenberechnung";
}

// What follows a formula's error: where it is corrected (no final stop).
std::string formelBerichtigen(const char* rechner) {
    return std::string("bis Sie die Formel in der ") + rechner + " des Eintrags berichtigen";
}

// The entries' formulas give their values, the entries the gross areas and
// V, before anything uses them. A list without entries is an old file's own
// value: it stays. A formula that does not compute keeps the file's value,
// marked so that no proof counts as met with it. `alt`: the stored values in
// the order of flaechenlisten, or none.
void mengenBerechnen(TProjekt& v, const std::vector<double>* alt,
                     std::vector<GeaendertesErgebnis>& elemente,
                     std::vector<GeaendertesErgebnis>& variante) {
    size_t i = 0;
    const auto gespeichert = [&](double jetzt) {
        return alt && i < alt->size() ? (*alt)[i++] : jetzt;
    };
    flaechenlisten(v, [&](const std::string& stelle, TDimVolumenListe& liste, double& summe,
                          const char* was, const char* einheit) {
        for (TDimVolumen& d : liste) {
            const double vorher = gespeichert(d.Wert);
            if (!d.Formelmodus) continue;
            const std::string eintrag = stelle + ", " + genannt("Eintrag", d.Name);
            const FormelErgebnis e = FormelBerechnen(d);
            if (e.Art == FormelErgebnis::Ok) {
                d.Wert = e.Wert;
                if (!gleichGedruckt(vorher, d.Wert))
                    elemente.push_back(
                        {eintrag, "Wert " + gespeichertBerechnet(vorher, d.Wert, einheit)});
                continue;
            }
            if (!formelMarkiert(d, e)) continue;
            const Markierung mark{formelFeld(stelle, d), Eingabeseite::Variante};
            // Every computation passes here, opening and each change after it.
            if (std::find(v.Unbestaetigt.begin(), v.Unbestaetigt.end(), mark) ==
                v.Unbestaetigt.end())
                v.Unbestaetigt.push_back(mark);
            // A kept value outside the calculator's range was replaced by its default.
            const std::string wert =
                gleichGedruckt(vorher, d.Wert)
                    ? "der gespeicherte Wert " + zahl(d.Wert, 2) + einheit + " bleibt"
                    : "der gespeicherte Wert " + zahl(vorher, 2) + einheit +
                          " ist ungültig und wurde durch " + zahl(d.Wert, 2) + einheit + " ersetzt";
            elemente.push_back(
                {eintrag, "Formel nicht berechenbar: " + einzeilig(e.Meldung) + "; " + wert +
                              ", markiert: kein Nachweis gilt mit ihm als erfüllt, " +
                              formelBerichtigen(rechner(v, summe))});
        }
        const double vorher = gespeichert(summe);
        if (liste.IsEmpty()) return;
        summe = WerteSumme(liste);
        if (!gleichGedruckt(vorher, summe))
            (&summe == &v.V ? variante : elemente)
                .push_back({stelle,
                            std::string(was) + " " + gespeichertBerechnet(vorher, summe, einheit)});
    });
}

// Layer results that a calculation path does not reach (behind a ventilated
// layer, in a cross-section without moisture proof) are cleared, so that no
// damaged value of the file stays behind them.
void schichtergebnisseLeeren(TSchicht& s) {
    const TSchicht d;
    s.Temperatur = d.Temperatur;
    s.ThetaVerlauf = d.ThetaVerlauf;
    s.Saettigungsdampfdruck = d.Saettigungsdampfdruck;
    s.Dampfdruck = d.Dampfdruck;
    s.mu = d.mu;
    s.muZweiterWert = d.muZweiterWert;
    s.sdWert = d.sdWert;
    s.sdBisAussen = d.sdBisAussen;
    s.sdTaupunkt = d.sdTaupunkt;
    s.DiffusionsstromEin = d.DiffusionsstromEin;
    s.DiffusionsstromAus = d.DiffusionsstromAus;
    s.Tauwassermenge = d.Tauwassermenge;
    s.Verdunstungsmenge = d.Verdunstungsmenge;
    s.VerdunstungsdauerInnen = d.VerdunstungsdauerInnen;
    s.VerdunstungsdauerAussen = d.VerdunstungsdauerAussen;
    s.TaupunktMarke = d.TaupunktMarke;
}

void restLeeren(TProjekt& v) {
    for (TRBauteil& t : v.RBauteile)
        for (TEinfachBauteil& e : t.Flaechenanteile) {
            for (TSchicht& s : e.Schichten) schichtergebnisseLeeren(s);
            schichtergebnisseLeeren(e.Aussenoberflaeche);
        }
}

// The whole computation opening runs; `vorLeeren` takes the places as the
// calculation left them, before the unreached layers are cleared.
void berechnen(TProjekt& v, std::vector<Ort>* vorLeeren) {
    v.AlleErgebnisseBerechnen();
    // Compared before the paths that no calculation reaches are cleared:
    // a value nothing writes is no claim of the file.
    if (vorLeeren) *vorLeeren = orte(v);
    restLeeren(v);
    // Only the types' layers were cleared; the rest of the variant stands.
    v.TypenBerechnen();
}

} // namespace

std::vector<UnberechenbareFormel> UnberechenbareFormeln(const TProjekt& v) {
    std::vector<UnberechenbareFormel> r;
    flaechenlisten(v, [&](const std::string& stelle, const TDimVolumenListe& liste,
                          const double& summe, const char*, const char* einheit) {
        for (const TDimVolumen& d : liste) {
            if (!d.Formelmodus) continue;
            const FormelErgebnis e = FormelBerechnen(d);
            if (!formelMarkiert(d, e)) continue;
            r.push_back({formelFeld(stelle, d), "die Formel ist nicht berechenbar (" +
                                                    einzeilig(e.Meldung) +
                                                    "). Der Wert des Eintrags, " + zahl(d.Wert, 2) +
                                                    einheit + ", ist beibehalten und markiert, " +
                                                    formelBerichtigen(rechner(v, summe))});
        }
    });
    return r;
}

void ErgebnisseBerechnen(TProjekt& v) {
    std::vector<GeaendertesErgebnis> ungenannt;
    mengenBerechnen(v, nullptr, ungenannt, ungenannt);
    berechnen(v, nullptr);
}

Ergebnisstand ErgebnisseMerken(const TGesamtProjekt& g) {
    Ergebnisstand stand;
    for (const TProjekt& v : g.Projekte) {
        auto& liste = stand.Varianten.emplace_back();
        std::vector<Ort> alle = orte(v);
        liste.reserve(alle.size());
        for (Ort& o : alle) liste.push_back({std::move(o.name), std::move(o.werte), o.kennwert});
        stand.Mengen.push_back(mengenMerken(v));
    }
    return stand;
}

std::vector<GeaendertesErgebnis> ErgebnisseNeuBerechnen(TGesamtProjekt& g,
                                                        const Ergebnisstand& gespeichert) {
    std::vector<GeaendertesErgebnis> geaendert;
    size_t nr = 0;
    for (TProjekt& v : g.Projekte) {
        std::vector<GeaendertesErgebnis> elemente, fassaden, variante;
        mengenBerechnen(v, nr < gespeichert.Mengen.size() ? &gespeichert.Mengen[nr] : nullptr,
                        elemente, variante);
        const size_t mengen = elemente.size();
        std::vector<Ort> nachher;
        berechnen(v, &nachher);
        if (nr >= gespeichert.Varianten.size()) continue;
        const auto& stand = gespeichert.Varianten[nr++];

        std::vector<const TRBauteil*> geaenderteTypen;
        for (size_t i = 0; i < nachher.size(); ++i) {
            const Ort& neu = nachher[i];
            const Ergebnisstand::Stelle* alt = i < stand.size() ? &stand[i] : nullptr;
            if (neu.auslassen || (alt && gleich(alt->Werte, neu.werte))) continue;
            // A placement follows its type: the type names the change.
            if (neu.art == Art::PBauteil &&
                std::find(geaenderteTypen.begin(), geaenderteTypen.end(), neu.typ) !=
                    geaenderteTypen.end())
                continue;
            // A placement whose gross area differed is named by it.
            if ((neu.art == Art::PBauteil || neu.art == Art::PFenster) &&
                std::any_of(elemente.begin(), elemente.begin() + ptrdiff_t(mengen),
                            [&](const GeaendertesErgebnis& m) { return m.Stelle == neu.name; }))
                continue;
            if (neu.art == Art::Bauteil) geaenderteTypen.push_back(neu.typ);
            GeaendertesErgebnis e{neu.name, alt ? hinweis(neu, *alt) : std::string()};
            (neu.art == Art::Fassade    ? fassaden
             : neu.art == Art::Variante ? variante
                                        : elemente)
                .push_back(std::move(e));
        }
        // Facades sum up their elements: named only where no element explains them.
        if (elemente.empty()) elemente = std::move(fassaden);
        for (auto* liste : {&elemente, &variante})
            geaendert.insert(geaendert.end(), liste->begin(), liste->end());
    }
    return geaendert;
}

std::string GeaenderteErgebnisseMeldung(const std::vector<GeaendertesErgebnis>& stellen,
                                        size_t hoechstens) {
    std::string t = "Die gespeicherten Ergebnisse der Projekt-Datei passen nicht zu ihren "
                    "Eingaben:\n";
    for (size_t i = 0; i < stellen.size() && i < hoechstens; ++i) {
        t += " - " + stellen[i].Stelle;
        if (!stellen[i].Hinweis.empty()) t += " (" + stellen[i].Hinweis + ")";
        t += "\n";
    }
    if (stellen.size() > hoechstens)
        t += " - und " + std::to_string(stellen.size() - hoechstens) + " weitere\n";
    t += "\nAlle Ergebnisse wurden aus den Eingaben neu berechnet; angezeigt und gedruckt "
         "werden nur diese. Die Datei bleibt unverändert, bis Sie speichern.";
    return t;
}

std::string FassadenlistenfehlerMeldung(const std::vector<std::string>& fehler, size_t hoechstens) {
    std::string t = "Die Verknüpfungen der Projekt-Datei zwischen Bauteilen, Fenstern und "
                    "Fassaden passen nicht zusammen:\n";
    for (size_t i = 0; i < fehler.size() && i < hoechstens; ++i) t += " - " + fehler[i] + "\n";
    if (fehler.size() > hoechstens)
        t += " - und " + std::to_string(fehler.size() - hoechstens) + " weitere\n";
    t += "\nEin Element, das in der Liste seiner Fassade fehlt, steht in keiner Zeile der "
         "Fassaden und zählt doch in den Summen. Kein Nachweis dieser Varianten gilt als "
         "erfüllt, solange das Projekt geöffnet ist. Die Datei bleibt unverändert, bis Sie "
         "speichern.";
    return t;
}
