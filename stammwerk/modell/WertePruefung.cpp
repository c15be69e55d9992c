#include "stammwerk/modell/WertePruefung.h"

#include "hilfsmittel/FormelAuswertung.h"
#include "stammwerk/modell/Eingabebereiche.h"
#include "stammwerk/modell/ErgebnisPruefung.h"
#include "stammwerk/modell/KlimaPruefung.h"
#include "stammwerk/modell/ProjektMarkierungen.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/TProjekt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Results the program computes itself have no dialog and no limit (a fuel
// with no heating value costs billions); they only have to be numbers.
constexpr double kErgebnis = std::numeric_limits<double>::infinity();

class Pruefer {
public:
    explicit Pruefer(std::vector<ErsetzterWert>& ersetzt) : ersetzt_(ersetzt) {}

    // The item whose values follow: its marks and its name as the places
    // of its values begin.
    void Eintrag(Markierungen& marken, const std::string& name) {
        marken_ = &marken;
        name_ = name;
    }
    // The page that shows the values that follow.
    Eingabeseite seite = Eingabeseite::Variante;

    // True when the value was replaced.
    bool operator()(const std::string& stelle, const char* feld, double& wert, double vorgabe,
                    double von, double bis) {
        if (std::isfinite(wert) && wert >= von && wert <= bis) return false;
        ersetzt_.push_back({stelle, feld, wert, von, bis, false, false, seite});
        wert = vorgabe;
        // A result is computed anew from the inputs: nothing to confirm.
        if (marken_ && (!std::isinf(von) || !std::isinf(bis)))
            marken_->push_back({markenFeld(stelle, feld), seite});
        return true;
    }
    // A value in range that no real layer has: named and marked like one out
    // of range; its default would be no better.
    void unbrauchbar(const std::string& stelle, const char* feld, double wert, Eingabebereich b) {
        ersetzt_.push_back({stelle, feld, wert, b.Von, b.Bis, false, true, seite});
        if (marken_) marken_->push_back({markenFeld(stelle, feld), seite});
    }
    bool operator()(const std::string& stelle, const char* feld, double& wert, double vorgabe,
                    Eingabebereich b) {
        return (*this)(stelle, feld, wert, vorgabe, b.Von, b.Bis);
    }
    // A fraction that its dialog shows in percent: named so in the message.
    bool prozent(const std::string& stelle, const char* feld, double& wert, double vorgabe,
                 Eingabebereich b) {
        if (!(*this)(stelle, feld, wert, vorgabe, b.Von / 100, b.Bis / 100)) return false;
        ersetzt_.back().Prozent = true;
        return true;
    }

private:
    // The field as its item's marks name it: the place within the item first
    // (a placed component's within its variant).
    std::string markenFeld(const std::string& stelle, const char* name) const {
        if (stelle.size() > name_.size() + 2 && stelle.starts_with(name_ + ", "))
            return stelle.substr(name_.size() + 2) + ": " + name;
        if (stelle != name_) return stelle + ": " + name;
        return name;
    }
    std::vector<ErsetzterWert>& ersetzt_;
    Markierungen* marken_ = nullptr;
    std::string name_;
};

// A period in range that the climate pages refuse (KlimaPruefung.h).
void periodePruefen(Pruefer& p, const std::string& s, const char* feld, double stunden) {
    if (!PeriodeBrauchbar(stunden))
        p.unbrauchbar(s, feld, stunden, {eingabe::kKuerzestePeriode, eingabe::Periode.Bis});
}

void periodenPruefen(Pruefer& p, const std::string& s, const TKlima& k) {
    periodePruefen(p, s, kTauperiodeFeld, k.Tauperiode);
    periodePruefen(p, s, kVerdunstungsperiodeFeld, k.Verdunstungsperiode);
}

void klima(Pruefer& p, const std::string& s, TKlima& k) {
    const TKlima d;
    p(s, "Innentemperatur Tauperiode", k.ThetaI, d.ThetaI, eingabe::KlimaTemperatur);
    p(s, "Außentemperatur Tauperiode", k.ThetaE, d.ThetaE, eingabe::KlimaTemperatur);
    p(s, "Innentemperatur Verdunstungsperiode", k.ThetaI_V, d.ThetaI_V, eingabe::KlimaTemperatur);
    p(s, "Außentemperatur Verdunstungsperiode", k.ThetaE_V, d.ThetaE_V, eingabe::KlimaTemperatur);
    p(s, "Oberflächentemperatur Verdunstungsperiode", k.ThetaOberflaeche_V, d.ThetaOberflaeche_V,
      eingabe::KlimaTemperatur);
    p(s, "Temperatur unbeheizter Räume", k.KlimaWert1, d.KlimaWert1, eingabe::KlimaTemperatur);
    p(s, "Temperatur Erdreich", k.KlimaWert2, d.KlimaWert2, eingabe::KlimaTemperatur);
    p.prozent(s, "rel. Feuchte innen Tauperiode", k.PhiI, d.PhiI, eingabe::Feuchte);
    p.prozent(s, "rel. Feuchte außen Tauperiode", k.PhiE, d.PhiE, eingabe::Feuchte);
    p.prozent(s, "rel. Feuchte innen Verdunstungsperiode", k.PhiI_V, d.PhiI_V, eingabe::Feuchte);
    p.prozent(s, "rel. Feuchte außen Verdunstungsperiode", k.PhiE_V, d.PhiE_V, eingabe::Feuchte);
    // A period replaced is named once.
    if (!p(s, kTauperiodeFeld, k.Tauperiode, d.Tauperiode, eingabe::Periode))
        periodePruefen(p, s, kTauperiodeFeld, k.Tauperiode);
    if (!p(s, kVerdunstungsperiodeFeld, k.Verdunstungsperiode, d.Verdunstungsperiode,
           eingabe::Periode))
        periodePruefen(p, s, kVerdunstungsperiodeFeld, k.Verdunstungsperiode);
}

// Temperatur A and B have no dialog and no reader: whatever they hold changes no result.
void temperatur(Pruefer& p, const std::string& s, TTemperatur& t) {
    const TTemperatur d;
    p(s, "Oberflächentemperatur Sommer hell", t.OberflaecheSommerHell, d.OberflaecheSommerHell,
      eingabe::Temperatur);
    p(s, "Oberflächentemperatur Sommer dunkel", t.OberflaecheSommerDunkel,
      d.OberflaecheSommerDunkel, eingabe::Temperatur);
    p(s, "Außentemperatur Winter", t.AussenWinter, d.AussenWinter, eingabe::Temperatur);
    p(s, "Innentemperatur Winter", t.InnenWinter, d.InnenWinter, eingabe::Temperatur);
    p(s, "Innentemperatur Sommer", t.InnenSommer, d.InnenSommer, eingabe::Temperatur);
}

// A climate and its temperatures, each shown on a page of its own.
void klimaUndTemperatur(Pruefer& p, const std::string& s, TKlima& k, Eingabeseite klimaSeite,
                        TTemperatur& t, Eingabeseite temperaturSeite) {
    p.seite = klimaSeite;
    klima(p, s, k);
    p.seite = temperaturSeite;
    temperatur(p, s, t);
}

void ergebnisse(Pruefer& p, const std::string& s, std::initializer_list<double*> werte) {
    for (double* w : werte) p(s, "berechneter Wert", *w, 0, -kErgebnis, kErgebnis);
}

Eingabebereich lambdaBereich(const TSchicht& l) {
    return l.Schluessel.IsSystemBaustoff() ? eingabe::SystemLambda : eingabe::Lambda;
}

// What a layer's λ may be for a proof (TBaustoff::LambdaUnbrauchbar): an
// ordinary material's from the smallest λ of a building material on, a
// system layer's as far as the resistance row takes its d / λ.
Eingabebereich lambdaBrauchbar(const TSchicht& l) {
    if (l.Schluessel.IsSystemBaustoff())
        return {0.001 * l.Schichtdicke / eingabe::Widerstand.Bis, eingabe::SystemLambda.Bis};
    return {eingabe::kKleinstesLambda, eingabe::Lambda.Bis};
}

// The layers the U-value is built of, named as the opening message names them.
template <class Querschnitt, class Fn>
void schichten(const std::string& s, Querschnitt& q, Fn&& fn) {
    int n = 0;
    for (auto& l : q.Schichten)
        fn(s + ", Schicht " + std::to_string(++n) + " \"" + l.Name + "\"", l);
}

// A λ the layer table refuses; where a U-value is given the layers make none.
// A system layer's resistance is its thickness over λ: the table refuses one
// without thickness as well.
void lambdaPruefen(Pruefer& p, const TEinfachBauteil& q, const std::string& s, const TSchicht& l) {
    if (q.kWertVorgegeben) return;
    if (l.Schluessel.IsSystemBaustoff() && l.Schichtdicke == 0)
        p.unbrauchbar(s, "Dicke", l.Schichtdicke, {0, eingabe::Schichtdicke.Bis});
    else if (l.LambdaUnbrauchbar())
        p.unbrauchbar(s, "lambda", l.Lambda, lambdaBrauchbar(l));
}

std::string bereichStelle(const std::string& s, const TEinfachBauteil& q) {
    return s + ", Bereich \"" + q.Name + "\"";
}

// `q`: the area range whose build-up the layer is part of.
void schicht(Pruefer& p, const std::string& s, TSchicht& l, const TEinfachBauteil* q = nullptr) {
    const TSchicht d;
    p(s, "Rohdichte", l.Rohdichte, d.Rohdichte, eingabe::Rohdichte);
    // A λ replaced is named once.
    if (!p(s, "lambda", l.Lambda, d.Lambda, lambdaBereich(l)) && q) lambdaPruefen(p, *q, s, l);
    p(s, "µ", l.Mu, d.Mu, eingabe::Zelle);
    p(s, "µ (zweiter Wert)", l.Zusatzwert1, d.Zusatzwert1, eingabe::Zelle);
    p(s, "Dicke", l.Schichtdicke, d.Schichtdicke, eingabe::Schichtdicke);
    p(s, "Wärmekapazität", l.Waermekapazitaet, d.Waermekapazitaet, eingabe::Waermekapazitaet);
    p(s, "s_d-Wert", l.Zusatzwert2, d.Zusatzwert2, eingabe::Zelle);
    for (auto* a : {&l.Temperatur, &l.Saettigungsdampfdruck, &l.Dampfdruck, &l.Tauwassermenge})
        for (double& w : *a) ergebnisse(p, s, {&w});
    for (double& w : l.ThetaVerlauf) ergebnisse(p, s, {&w});
    ergebnisse(p, s,
               {&l.mu, &l.sdWert, &l.sdBisAussen, &l.sdTaupunkt, &l.Verdunstungsmenge,
                &l.VerdunstungsdauerInnen, &l.VerdunstungsdauerAussen, &l.Flaechenmasse, &l.R,
                &l.Eindringkoeffizient, &l.Periodenkennwert, &l.ChCos, &l.ShSin, &l.ChSinPlusShCos,
                &l.ChSinMinusShCos});
}

void querschnitt(Pruefer& p, const std::string& s, TEinfachBauteil& q) {
    const TEinfachBauteil d;
    p(s, "Flächenanteil", q.Flaechenanteil, d.Flaechenanteil, eingabe::Flaechenanteil);
    // Typed only where it is given; otherwise computed from the layers.
    if (q.kWertVorgegeben)
        p(s, "k-Wert", q.k_Wert, d.k_Wert, eingabe::kWert);
    else
        ergebnisse(p, s, {&q.k_Wert});
    ergebnisse(p, s,
               {&q.k_Heizung,
                &q.k_Wert_vorBegrenzung,
                &q.sd_Summe,
                &q.Gesamtdicke,
                &q.Flaechenmasse,
                &q.k_max_Tab2,
                &q.k_reduziert,
                &q.Delta_k,
                &q.Daempfung,
                &q.Phasenverschiebung,
                &q.DaempfungAussen,
                &q.PhasenverschiebungAussen,
                &q.ThetaSi,
                &q.ThetaSiMin,
                &q.phi_krit,
                &q.phi_krit_belastet,
                &q.Oberflaechentauwasser_belastet,
                &q.Diffusion.k_max_Oberflaeche,
                &q.Diffusion.Verdunstungsmenge,
                &q.Diffusion.Tauwassermenge});
    schichten(s, q, [&](const std::string& stelle, TSchicht& l) { schicht(p, stelle, l, &q); });
    schicht(p, s + ", äußere Oberfläche", q.Aussenoberflaeche);
}

std::string genannt(const char* was, const std::string& name) {
    return std::string(was) + " \"" + name + "\"";
}

void bauteiltyp(Pruefer& p, TRBauteil& t, WertePruefung& ergebnis) {
    const std::string s = genannt("Bauteil", t.Name);
    // The kind and the neighbour choose the proof's limits and weights: no
    // default could stand in for them.
    if (t.Bauteilart > 9 || t.Angrenzung > 9) {
        ergebnis.Unbrauchbar = s + ": die Bauteilart (" + std::to_string(t.Bauteilart) +
                               ") oder die Angrenzung (" + std::to_string(t.Angrenzung) +
                               ") ist unbekannt";
        return;
    }
    const TRBauteil d;
    p.Eintrag(t.Unbestaetigt, s);
    klimaUndTemperatur(p, s, t.Klima, Eingabeseite::BauteilKlima, t.Temperatur,
                       Eingabeseite::BauteilTemperatur);
    p.seite = Eingabeseite::BauteilTyp;
    // The type's dialog allows less than the layer table's "Widerstand" row.
    p(s, "Rsi", t.Rsi, d.Rsi, eingabe::Widerstand);
    p(s, "Rse", t.Rse, d.Rse, eingabe::Widerstand);
    p.seite = Eingabeseite::Bauteil;
    ergebnisse(p, s,
               {&t.k_m, &t.k_max_Anl1Z7, &t.k_max_Anl3, &t.k_max_DIN_Mittel, &t.k_max_DIN_Stelle,
                &t.Reduktionsfaktor, &t.Dicke_max, &t.Flaechenmasse_m, &t.Wert1,
                &t.k_max_DIN_Tab2});
    for (TEinfachBauteil& q : t.Flaechenanteile) querschnitt(p, bereichStelle(s, q), q);
}

void fenstertyp(Pruefer& p, TRFenster& t) {
    const std::string s = genannt("Fenster", t.Name);
    const TRFenster d;
    p.Eintrag(t.Unbestaetigt, s);
    p.seite = Eingabeseite::Fenster;
    p(s, "g-Wert", t.g, d.g, eingabe::gWert);
    p(s, "a-Wert", t.a, d.a, eingabe::Fensterkennwert);
    p(s, "Rahmenanteil", t.Rahmenanteil, d.Rahmenanteil, eingabe::Rahmenanteil);
    p(s, "k_F-Wert", t.k_F, d.k_F, eingabe::Fensterkennwert);
    p(s, "k_R-Wert", t.Wert6, d.Wert6, eingabe::Fensterkennwert);
    p(s, "k_V-Wert", t.Wert7, d.Wert7, eingabe::Fensterkennwert);
    ergebnisse(p, s, {&t.Wert8});
}

// An entry whose formula computes takes its value from the formula before
// anything uses it, and opening names a stored value that differed: it is no
// input to replace. What is kept is checked as typed.
void flaechen(Pruefer& p, const std::string& s, TDimVolumenListe& liste) {
    for (TDimVolumen& v : liste)
        if (!v.Formelmodus || FormelBerechnen(v).Art != FormelErgebnis::Ok)
            p(s + ", " + genannt("Eintrag", v.Name), "Wert", v.Wert, 0, eingabe::FlaecheVolumen);
}

// The gross area is the sum of the calculator's entries, computed like a
// formula's value; an old file's gross area without entries is kept. The
// net area is computed from it.
template <class Platziert>
void flaeche(Pruefer& p, const std::string& s, Platziert& b) {
    if (b.Flaechenliste.IsEmpty())
        p(s, "Bruttofläche", b.Bruttoflaeche, 0, eingabe::FlaecheVolumen);
    p(s, "Nettofläche", b.Nettoflaeche, 0, -kErgebnis, kErgebnis);
}

void platzierungen(Pruefer& p, TProjekt& v) {
    for (TPBauteil& b : v.PBauteile) {
        const std::string s = genannt("platziertes Bauteil", b.Name);
        flaeche(p, s, b);
        ergebnisse(p, s, {&b.Reduktionsfaktor, &b.Waermeverlust});
        flaechen(p, s, b.Flaechenliste);
    }
    for (TPFenster& f : v.PFenster) {
        const std::string s = genannt("platziertes Fenster", f.Name);
        const TPFenster d;
        flaeche(p, s, f);
        p(s, "z fest", f.z_fest, d.z_fest, eingabe::zFaktor);
        p(s, "z beweglich", f.z_bew, d.z_bew, eingabe::zFaktor);
        p(s, "Neigung", f.Neigung, d.Neigung, eingabe::Neigung);
        p.prozent(s, "Verschattung", f.Verschattung, d.Verschattung, eingabe::Verschattung);
        p(s, "Glasvorbaufaktor", f.Glasvorbaufaktor, d.Glasvorbaufaktor, 0, kErgebnis);
        ergebnisse(p, s,
                   {&f.Flaeche_angerechnet, &f.k_eq_F, &f.Q_S_angerechnet, &f.Q_S_voll, &f.Q_T});
        flaechen(p, s, f.Flaechenliste);
    }
    for (TFassade& f : v.Fassaden) {
        const std::string s = genannt("Fassade", f.Name);
        const TFassade d;
        p.prozent(s, "Verschattung", f.Verschattung_Vorgabe, d.Verschattung_Vorgabe,
                  eingabe::Verschattung);
        p(s, "Neigung", f.Neigung_Vorgabe, d.Neigung_Vorgabe, eingabe::Neigung);
        p(s, "z fest", f.z_fest_Vorgabe, d.z_fest_Vorgabe, eingabe::zFaktor);
        p(s, "z beweglich", f.z_bew_Vorgabe, d.z_bew_Vorgabe, eingabe::zFaktor);
        ergebnisse(p, s,
                   {&f.f_Sommer, &f.f_Fenster, &f.A_gesamt, &f.A_Fenster, &f.A_Fenster_angerechnet,
                    &f.A_Sommer, &f.g_Sommer, &f.g_F_Sommer, &f.Wert5, &f.z_fest_Sommer,
                    &f.z_bew_Sommer, &f.Q_T, &f.Q_T_Fenster, &f.Q_S, &f.k_m_WF, &f.k_eq_F_m});
    }
    flaechen(p, genannt("Variante", v.Name), v.Volumina);
}

void variante(Pruefer& p, TProjekt& v, WertePruefung& ergebnis) {
    for (TRBauteil& t : v.RBauteile) {
        bauteiltyp(p, t, ergebnis);
        if (!ergebnis.Unbrauchbar.empty()) return;
    }
    for (TRFenster& t : v.RFenster) fenstertyp(p, t);

    const std::string s = genannt("Variante", v.Name);
    const TProjekt d;
    p.Eintrag(v.Unbestaetigt, s);
    klimaUndTemperatur(p, s, v.Klima, Eingabeseite::ProjektKlima, v.Temperatur,
                       Eingabeseite::ProjektTemperatur);
    p.seite = Eingabeseite::ProjektGebaeudeTyp;
    p(s, "Wärmerückgewinnungsgrad", v.Waermerueckgewinnungsgrad, 0,
      eingabe::Waermerueckgewinnungsgrad);
    p(s, "Vorgabe interne Gewinne", v.Q_I_Vorgabe, 0, eingabe::InterneGewinne);
    p.seite = Eingabeseite::ProjektWohnflaeche;
    p(s, "Vorgabe Nutzfläche A_N", v.A_N_Vorgabe, 0, eingabe::Nutzflaeche);
    p.seite = Eingabeseite::ProjektKlima;
    // The climate dialog's roof surface temperature.
    p(s, "Oberflächentemperatur Dach", v.Wert20, d.Wert20, eingabe::KlimaTemperatur);
    p.seite = Eingabeseite::ProjektNiedrigenergie;
    p(s, "Zielwert", v.Zielwert, d.Zielwert, eingabe::Zielwert);
    p(s, "Unterschreitung", v.Unterschreitung, 0, eingabe::Unterschreitung);
    p.seite = Eingabeseite::Heizsystem;
    namespace h = heizsystem;
    p(s, h::Gradtagzahl, v.Ort.Gradtagzahl, TOrt().Gradtagzahl, eingabe::Gradtagzahl);
    // 0 is "unknown": files converted from versions without a heating
    // system hold it, and the consumption shows " -- " for it.
    if (v.Heizsystem.Wirkungsgrad != 0)
        p(s, h::Wirkungsgrad, v.Heizsystem.Wirkungsgrad, THeizsystem().Wirkungsgrad,
          eingabe::Wirkungsgrad);
    // The fuel table's cells.
    TBrennstoff& b = v.Heizsystem.Brennstoff;
    p(s, h::Heizwert, b.Heizwert, TBrennstoff().Heizwert, eingabe::Zelle);
    p(s, h::Brennwert, b.Brennwert, TBrennstoff().Brennwert, eingabe::Zelle);
    p(s, h::Preis, b.Preis, 0, eingabe::Zelle);
    p(s, h::CO2, b.CO2, TBrennstoff().CO2, eingabe::Zelle);
    const TWarmwasserbedarf w;
    p(s, h::Warmwassertemperatur, v.Warmwasser.Warmwassertemperatur, w.Warmwassertemperatur,
      eingabe::Wassertemperatur);
    p(s, h::Kaltwassertemperatur, v.Warmwasser.Kaltwassertemperatur, w.Kaltwassertemperatur,
      eingabe::Wassertemperatur);
    p(s, h::Liter, v.Warmwasser.LiterProTag, 0, eingabe::WarmwasserLiter);
    p.seite = Eingabeseite::Variante;
    ergebnisse(p, s,
               {&v.Fugenkoeffizient_max,
                &v.Q_H,
                &v.Q2_H,
                &v.Q1_H,
                &v.Q_H_Nutzflaeche,
                &v.Q2_H_max,
                &v.Q1_H_max,
                &v.Q_T,
                &v.Q_T_Wand,
                &v.Q_T_Fenster,
                &v.Q_T_Dach,
                &v.Q_T_Boden,
                &v.Q_T_Art6,
                &v.Q_T_Art5,
                &v.Q2_T,
                &v.Q2_T_max,
                &v.Q_L,
                &v.Q_I,
                &v.Q_S,
                &v.k_eq_F_m,
                &v.A_Fenster,
                &v.A_Bauteile,
                &v.k_m_AW,
                &v.A_AW,
                &v.Heizsystem.Waermepreis});
    // V is the sum of the volumes; an old file's V without them is what
    // the user gave, and nothing computes it anew.
    if (v.Volumina.IsEmpty())
        p(s, "Volumen V", v.V, 0, eingabe::FlaecheVolumen);
    else
        ergebnisse(p, s, {&v.V});
    for (double& x : v.Werte5) ergebnisse(p, s, {&x});
    auto& j = v.Jahresverbrauch;
    ergebnisse(p, s,
               {&j.Q_T_Ort, &j.Q_H_Ort, &j.Q_Heizung, &j.Q_Heizung_A, &j.Brennstoffmenge,
                &j.Brennstoffmenge_A, &j.Kosten, &j.Kosten_A, &j.CO2, &j.CO2_A, &j.Q_Warmwasser,
                &j.Brennstoffmenge_WW, &j.Kosten_WW, &j.CO2_WW, &j.Bezugsflaeche});
    platzierungen(p, v);
}

} // namespace

std::string Dateiwert(double x) {
    if (std::isnan(x)) return "keine Zahl";
    if (std::isinf(x)) return x > 0 ? "unendlich" : "minus unendlich";
    char puffer[32];
    // Limits like 99999999 and 999999,99 read as typed, not as 1E+08; larger values in
    // the exponent form the sheets print them in.
    const bool ganz = std::abs(x) < 1e15 && x == std::floor(x);
    const auto r =
        ganz ? std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, 0)
             : std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::general, 10);
    std::string t(puffer, r.ptr);
    for (char& c : t) {
        if (c == '.') c = ',';
        if (c == 'e') c = 'E';
    }
    return t;
}

void UnbrauchbareSchichtenMarkieren(TRBauteil& t) {
    for (const BehaltenerWert& b : BehalteneWerte(t))
        if (b.Marke.Ort == Eingabeseite::Bauteil) t.Unbestaetigt.push_back(b.Marke);
}

WertePruefung WertePruefen(TGesamtProjekt& g) {
    WertePruefung ergebnis;
    Pruefer p(ergebnis.Ersetzt);
    for (TProjekt& v : g.Projekte) {
        variante(p, v, ergebnis);
        if (!ergebnis.Unbrauchbar.empty()) return ergebnis;
    }
    return ergebnis;
}

namespace {

// " - a\n - b\n", at most `hoechstens` lines, then how many more.
std::string liste(const std::vector<std::string>& zeilen, size_t hoechstens) {
    std::string t;
    for (size_t i = 0; i < zeilen.size() && i < hoechstens; ++i) t += " - " + zeilen[i] + "\n";
    if (zeilen.size() > hoechstens)
        t += " - und " + std::to_string(zeilen.size() - hoechstens) + " weitere\n";
    return t;
}

// Where the values of a message come from.
enum class Quelle { Datei, Sicherungskopie };

// The message of the replaced values and of those kept and marked, each
// group under its own words; the opening and the recovery of an autosave
// copy name them alike.
std::string werteMeldung(Quelle q, const std::vector<std::string>& ersetzt,
                         const std::vector<std::string>& behalten, size_t hoechstens) {
    const bool datei = q == Quelle::Datei;
    const std::string wer = datei ? "Die Projekt-Datei" : "Die Sicherungskopie";
    std::string t;
    if (!ersetzt.empty())
        t +=
            wer +
            (datei ? " enthält Werte außerhalb des erlaubten Bereichs:\n"
                   : " enthält Werte, die beim Öffnen durch Vorgabewerte ersetzt und noch nicht "
                     "bestätigt wurden:\n") +
            liste(ersetzt, hoechstens) +
            (datei ? "\nDiese Werte wurden durch Vorgabewerte ersetzt. Kein Nachweis, der sie "
                     "verwendet, gilt mit ihnen als erfüllt, bis die Seite, die sie zeigt, geprüft "
                     "und mit OK bestätigt ist (beim Bauteil \"Typ\", \"Klima\" oder das Bauteil "
                     "selbst, in den Projekt-Einstellungen ihre Seite); Werte der Flächen, "
                     "Fassaden und Volumina, solange das Projekt geöffnet ist. Werte der Seite "
                     "\"Heizsystem\" betreffen nur den Energieverbrauch. Die Datei bleibt "
                     "unverändert, bis Sie speichern. Speichern Sie, bevor alle Werte bestätigt "
                     "sind, werden Sie gefragt: gespeicherte Vorgabewerte gelten nach dem "
                     "nächsten Öffnen als Ihre Eingaben."
                   : "\nKein Nachweis, der sie verwendet, gilt als erfüllt, bis die Seite, die sie "
                     "zeigt, mit OK bestätigt ist.");
    if (!behalten.empty())
        t += std::string(t.empty() ? "" : "\n\n") + wer +
             " enthält Werte, mit denen kein Nachweis geführt werden kann:\n" +
             liste(behalten, hoechstens) +
             "\nDiese Werte wurden nicht ersetzt, sondern beibehalten und markiert. Kein "
             "Nachweis, der sie verwendet, gilt als erfüllt, bis Sie auf der genannten Seite "
             "einen gültigen Wert eingeben (lambda in der Schichttabelle des Bauteils, die "
             "Dauer der Tauperiode oder der Verdunstungsperiode unter \"Klima\", "
             "\"Klimabedingungen\") oder die Formel "
             "eines Eintrags in seiner Flächen- oder Volumenberechnung berichtigen. Bis dahin "
             "sind sie "
             "bei jedem Öffnen wieder markiert, auch nachdem Sie gespeichert haben.";
    return t;
}

// The unit a message names with the value and its range: those of the
// fields a file may hold a value of that no proof can use (kept and
// marked), so that the user reads what to type; a fraction its dialog
// shows in percent in %.
std::string einheit(const ErsetzterWert& w) {
    if (w.Prozent) return " %";
    if (w.Feld == kTauperiodeFeld || w.Feld == kVerdunstungsperiodeFeld) return " h";
    if (w.Feld == "lambda") return " W/(mK)";
    if (w.Feld == "Dicke") return " mm";
    return "";
}

// "Stelle: Feld = Wert Einheit (erlaubt Von bis Bis Einheit), Seite: ..."
std::string werteZeile(const ErsetzterWert& w) {
    const double f = w.Prozent ? 100 : 1;
    const std::string e = einheit(w);
    // "keine Zahl" has no unit.
    return w.Stelle + ": " + w.Feld + " = " + Dateiwert(w.Wert * f) +
           (std::isfinite(w.Wert) ? e : "") + " (erlaubt " +
           (w.OhneVon && w.Von == 0 ? "über " : "") + Dateiwert(w.Von * f) + " bis " +
           Dateiwert(w.Bis * f) + e + "), Seite: " + SeitenName(w.Seite);
}

} // namespace

bool NurBehalten(const std::vector<ErsetzterWert>& werte) {
    return std::ranges::all_of(werte, [](const ErsetzterWert& w) { return w.OhneVon; });
}

std::string ErsetzteWerteMeldung(const std::vector<ErsetzterWert>& werte, size_t hoechstens) {
    // Results without a dialog are counted per place, not listed one by one:
    // nobody types them, the program computes them anew.
    std::vector<std::pair<std::string, int>> berechnet;
    std::vector<std::string> ersetzt, behalten;
    for (const ErsetzterWert& w : werte) {
        if (std::isinf(w.Von) && std::isinf(w.Bis)) {
            if (berechnet.empty() || berechnet.back().first != w.Stelle)
                berechnet.push_back({w.Stelle, 0});
            ++berechnet.back().second;
            continue;
        }
        (w.OhneVon ? behalten : ersetzt).push_back(werteZeile(w));
    }
    for (const auto& [stelle, anzahl] : berechnet)
        ersetzt.push_back(stelle + ": " + std::to_string(anzahl) +
                          (anzahl == 1 ? " berechneter Wert ist ungültig (wird neu berechnet)"
                                       : " berechnete Werte sind ungültig (werden neu berechnet)"));
    return werteMeldung(Quelle::Datei, ersetzt, behalten, hoechstens);
}

std::vector<BehaltenerWert> BehalteneWerte(const TRBauteil& t) {
    std::vector<ErsetzterWert> werte;
    Markierungen marken;
    Pruefer p(werte);
    const std::string s = genannt("Bauteil", t.Name);
    p.Eintrag(marken, s);
    // In the order reading names them: the climate before the layers.
    p.seite = Eingabeseite::BauteilKlima;
    periodenPruefen(p, s, t.Klima);
    p.seite = Eingabeseite::Bauteil;
    for (const TEinfachBauteil& q : t.Flaechenanteile)
        schichten(bereichStelle(s, q), q, [&](const std::string& stelle, const TSchicht& l) {
            lambdaPruefen(p, q, stelle, l);
        });
    // Each kept value is named and marked at once.
    std::vector<BehaltenerWert> r;
    for (size_t i = 0; i < werte.size(); ++i) r.push_back({marken[i], werte[i]});
    return r;
}

std::string BehaltenText(const BehaltenerWert& b) {
    const bool periode = b.Wert.Feld == kTauperiodeFeld || b.Wert.Feld == kVerdunstungsperiodeFeld;
    // The period's remark stands as the sheets and diagrams print it; a
    // layer's value is named with its place, as its mark names it.
    const std::string was = periode ? PeriodeHinweis(b.Wert.Feld.c_str(), b.Wert.Wert)
                                    : b.Marke.Feld + " = " + Dateiwert(b.Wert.Wert) +
                                          ": mit diesem Wert ist kein Nachweis möglich.";
    return was + " Der Wert der Datei ist beibehalten und markiert, bis Sie " +
           (periode ? "unter " + SeitenName(b.Marke.Ort) + " eine gültige Dauer"
                    : "in der Schichttabelle des Bauteils einen gültigen Wert") +
           " eingeben";
}

std::vector<std::string> NachweisGruende(const TProjekt& v) {
    // The kept values, named as NachweisMarkierungen names them.
    std::vector<std::pair<std::string, std::string>> behalten;
    for (const TRBauteil& t : v.RBauteile)
        for (const BehaltenerWert& b : BehalteneWerte(t))
            behalten.push_back({genannt("Bauteil", t.Name) + ", " + b.Marke.Feld,
                                genannt("Bauteil", t.Name) + ", " + BehaltenText(b)});
    const std::string variante = genannt("Variante", v.Name) + ", ";
    for (const UnberechenbareFormel& f : UnberechenbareFormeln(v)) {
        // "..., Eintrag "Dach": Formel" names the entry, its reason follows.
        const std::string eintrag = f.Feld.substr(0, f.Feld.rfind(": "));
        behalten.push_back({variante + f.Feld, variante + eintrag + ": " + f.Grund});
    }
    std::vector<std::string> r;
    for (const std::string& m : NachweisMarkierungen(v)) {
        const auto it = std::find_if(behalten.begin(), behalten.end(),
                                     [&m](const auto& b) { return b.first == m; });
        r.push_back(it == behalten.end() ? UnbestaetigtText(m) : it->second);
    }
    return r;
}

namespace {

// The unconfirmed values reading would mark again, each by its name as
// UnbestaetigteWerte names it and by its line in a message: a value as the
// opening message names it, with its value; a formula by its name.
std::vector<std::pair<std::string, std::string>> wiederMarkiert(const TGesamtProjekt& g) {
    std::vector<std::pair<std::string, std::string>> r;
    const auto nennen = [&r](const char* was, const std::string& name, const Markierungen& m,
                             const std::vector<ErsetzterWert>& werte) {
        for (size_t i = 0; i < m.size(); ++i) {
            const std::string n = UnbestaetigterWert(was, name, m[i]);
            r.push_back({n, i < werte.size() ? werteZeile(werte[i]) : n});
        }
    };
    for (const TProjekt& v : g.Projekte) {
        for (const TRBauteil& t : v.RBauteile) {
            Markierungen m;
            std::vector<ErsetzterWert> werte;
            for (const BehaltenerWert& b : BehalteneWerte(t)) {
                m.push_back(b.Marke);
                werte.push_back(b.Wert);
            }
            nennen("Bauteil", t.Name, m, werte);
        }
        std::vector<ErsetzterWert> gefunden;
        Pruefer p(gefunden);
        Markierungen m;
        p.Eintrag(m, genannt("Variante", v.Name));
        p.seite = Eingabeseite::ProjektKlima;
        periodenPruefen(p, genannt("Variante", v.Name), v.Klima);
        // Every computation marks an entry whose formula does not compute.
        for (const UnberechenbareFormel& f : UnberechenbareFormeln(v))
            m.push_back({f.Feld, Eingabeseite::Variante});
        nennen("Variante", v.Name, m, gefunden);
    }
    // Only those still unconfirmed: a value typed since is no longer marked.
    const std::vector<std::string> offen = UnbestaetigteWerte(g);
    std::erase_if(r, [&offen](const auto& n) {
        return std::find(offen.begin(), offen.end(), n.first) == offen.end();
    });
    return r;
}

} // namespace

std::vector<std::string> WiederMarkierteWerte(const TGesamtProjekt& g) {
    std::vector<std::string> namen;
    for (const auto& w : wiederMarkiert(g)) namen.push_back(w.first);
    return namen;
}

UnbestaetigteGruppen UnbestaetigteWerteGruppieren(const TGesamtProjekt& g) {
    UnbestaetigteGruppen r{UnbestaetigteWerte(g), WiederMarkierteWerte(g)};
    std::erase_if(r.Ersetzt, [&r](const std::string& n) {
        return std::find(r.Behalten.begin(), r.Behalten.end(), n) != r.Behalten.end();
    });
    return r;
}

std::string GeretteteWerteMeldung(const TGesamtProjekt& g, size_t hoechstens) {
    // A replaced value's mark names only its place: the copy holds its
    // default. A kept value is named with its value, as opening names it.
    std::vector<std::string> behalten;
    for (const auto& w : wiederMarkiert(g)) behalten.push_back(w.second);
    return werteMeldung(Quelle::Sicherungskopie, UnbestaetigteWerteGruppieren(g).Ersetzt, behalten,
                        hoechstens);
}

std::string ErsetzteWerteSpeichernFrage(const TGesamtProjekt& g) {
    const auto [ersetzt, bleibend] = UnbestaetigteWerteGruppieren(g);
    // A kept value stays marked whatever the file holds: nothing to ask.
    if (ersetzt.empty()) return {};
    constexpr size_t kHoechstens = 20;
    std::string t = "Beim Öffnen wurden beschädigte Werte durch Vorgabewerte ersetzt, die Sie noch "
                    "nicht bestätigt haben:\n" +
                    liste(ersetzt, kHoechstens) +
                    "\nWenn Sie jetzt speichern, stehen diese Vorgabewerte in der Datei wie "
                    "eingegebene Werte: nach dem nächsten Öffnen sind sie nicht mehr markiert, und "
                    "die Nachweise können mit ihnen als erfüllt gelten.\n\n";
    if (!bleibend.empty())
        t += "Markiert bleiben dagegen, auch in der gespeicherten Datei, diese Werte, mit denen "
             "kein Nachweis geführt werden kann, bis Sie auf ihrer Seite einen gültigen Wert "
             "eingeben oder die Formel des Eintrags berichtigen:\n" +
             liste(bleibend, kHoechstens) + "\n";
    return t + "Trotzdem speichern?\n(Nein: es wird nichts gespeichert, das Projekt bleibt "
               "geöffnet, wie es ist.)";
}
