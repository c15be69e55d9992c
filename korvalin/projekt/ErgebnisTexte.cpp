/*
 * Builds the texts of the project result panel from a computed project: project and measure lines,
 * volume, area, A/V, present and permitted heat demand, the verdict, and a list of what fails.
 * Every list line is pushed together with a key of type and number into the parallel vectors
 * Eintraege and Schluessel, so that an entry can lead back to its component or window.
 * NichtErfuellteZusatzanforderungen decides which supplementary requirements failed, and the list
 * repeats each of them with the areas, components or windows concerned. Reasons from
 * NachweisGruende follow at the end whenever the verdict is negative.
 */
#include "korvalin/projekt/ErgebnisTexte.h"

#include "hilfsmittel/Formatter.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/modell/WertePruefung.h"

// Indexed by Baumassnahme; index 2 is the measure that switches the result to the component
// procedure.
const char* const MassnahmeTexte[3] = {"Zu errichtendes Gebäude",
                                       "Bauliche Erweiterung eines Gebäudes",
                                       "Einbau oder Ersatz von Außenbauteilen"};

// Indexed by Gebaeudenutzung; index 10 makes the result use Q'T instead of Q'H.
const char* const NutzungTexte[11] = {"Wohngebäude",
                                      "Büro- und Verwaltungsgebäude",
                                      "Schule, Bibliothek",
                                      "Krankenhaus, Altenheim etc.",
                                      "Aufenthaltsgebäude in Kasernen etc.",
                                      "Gebäude des Gaststättengewerbes",
                                      "Waren- oder sonstiges Geschäftshaus",
                                      "Betriebsgebäude",
                                      "Gebäude für Sport-/Versammlungszwecke",
                                      "Sonstige Gebäude mit ähnlicher Nutzung",
                                      "Gebäude mit niedrigen Innentemperaturen"};

namespace {

// Stands in the key's type field for windows, where components carry their Bauteilart.
constexpr int16_t kFensterArt = 10;
// Above these the fixed form no longer fits the panel.
constexpr double kFestGrenze = 9999999.0;
constexpr double kAVGrenze = 99999.0;
// WSchVO 1995 Anlage 3 Tabelle 1: windows replaced or installed, k_F at most 1.8 W/(m²K).
constexpr double kFensterKMax = 1.8;
// Indent of the lines that name the items under a failed requirement.
constexpr const char* kEinzug = "      bei ";

// A damaged file may hold a code outside the table: no text then.
template <size_t N>
std::string tabellenText(const char* const (&tabelle)[N], unsigned index) {
    return index < N ? tabelle[index] : "";
}

std::string zahl(double wert, double grenze, const char* fest, const char* gross) {
    return wert <= grenze ? QTX_format(fest, wert) : QTX_format(gross, wert);
}

// An area number that matches no area gives an empty name instead of failing.
std::string fassadenName(const TProjekt& p, uint16_t nummer) {
    const TFassade* f =
        p.Fassaden.FirstThat([&](const TFassade& x) { return FassadeListCondFunc1(x, &nummer); });
    return f ? f->Name : "";
}

// Keeps Eintraege and Schluessel the same length; a line without an item gets a default key.
struct Liste {
    ErgebnisTexte& t;
    void zeile(std::string text, ErgebnisEintrag e = {}) {
        t.Eintraege.push_back(std::move(text));
        t.Schluessel.push_back(e);
    }
    // The key pairs the type's Bauteilart with the placement's Nummer.
    void bauteil(const TProjekt& p, const TPBauteil& b, const char* vorsatz) {
        zeile(vorsatz + ("Bauteil \"" + b.RBauteil->Name + "\" in Hüllfläche \"" +
                         fassadenName(p, b.FassadenNummer) + "\""),
              {int16_t(b.RBauteil->Bauteilart), int16_t(b.Nummer)});
    }
    void fenster(const TProjekt& p, const TPFenster& f, const char* vorsatz) {
        zeile(vorsatz + ("Fenster \"" + f.RFenster->Name + "\" in Hüllfläche \"" +
                         fassadenName(p, f.FassadenNummer) + "\""),
              {kFensterArt, int16_t(f.Nummer)});
    }
};

// For each failed requirement, its own line followed by indented lines for the items that fail it;
// the partition-wall requirement names no items.
void zusatzanforderungen(const TProjekt& p, Liste& l) {
    auto bauteile = [&](auto bedingung) {
        for (const TPBauteil& b : p.PBauteile)
            if (b.RBauteil && bedingung(*b.RBauteil)) l.bauteil(p, b, kEinzug);
    };
    auto fenster = [&](auto bedingung) {
        for (const TPFenster& f : p.PFenster)
            if (f.RFenster && bedingung(f)) l.fenster(p, f, kEinzug);
    };
    // The list keeps the order in which NichtErfuellteZusatzanforderungen reports the
    // requirements.
    for (const auto& [art, text] : NichtErfuellteZusatzanforderungen(p)) {
        l.zeile(text);
        switch (art) {
        case Zusatzanforderung::Trennwaende:
            break;
        case Zusatzanforderung::Sommer:
            for (const TFassade& f : p.Fassaden)
                if (f.SommerStatus == 2)
                    l.zeile(std::string(kEinzug) + "Fassade \"" + f.Name + "\"");
            break;
        case Zusatzanforderung::Rolladenkasten:
            bauteile([](const TRBauteil& t) { return t.RolladenkastenStatus == 2; });
            break;
        case Zusatzanforderung::Flaechenheizung:
            bauteile([](const TRBauteil& t) { return t.FlaechenheizungStatus == 2; });
            break;
        case Zusatzanforderung::Heizkoerper:
            fenster([](const TPFenster& f) { return f.Heizkoerper != 0; });
            break;
        case Zusatzanforderung::Fugen:
            fenster([](const TPFenster& f) { return f.FugendurchlassErfuellt == 0; });
            break;
        case Zusatzanforderung::Einfachverglasung:
            fenster([](const TPFenster& f) { return f.EinfachverglasungErfuellt == 0; });
            break;
        }
    }
}

} // namespace

// A requirement counts as failed when its Nachweis value is 2, except single glazing, which fails
// at 0; its clause depends on NormaleInnentemperatur.
std::vector<std::pair<Zusatzanforderung, std::string>>
NichtErfuellteZusatzanforderungen(const TProjekt& p) {
    std::vector<std::pair<Zusatzanforderung, std::string>> r;
    using Z = Zusatzanforderung;
    if (p.NachweisTrennwaende == 2)
        r.emplace_back(Z::Trennwaende, "Zwei Gebäudetrennwände (WSchVO Anlage 1 Ziffer 6.2)");
    if (p.NachweisSommer == 2)
        r.emplace_back(Z::Sommer, "Sommerlicher Wärmeschutz (WSchVO Anlage 1 Ziffer 5)");
    if (p.NachweisRolladenkasten == 2)
        r.emplace_back(Z::Rolladenkasten, "Rolladenkasten (WSchVO Anlage 1 Ziffer 1.6.1)");
    if (p.NachweisFlaechenheizung == 2)
        r.emplace_back(Z::Flaechenheizung, "Flächenheizung (WSchVO Anlage 1 Ziffer 3)");
    if (p.NachweisHeizkoerper == 2)
        r.emplace_back(Z::Heizkoerper, "Heizkörper vor Fenster (WSchVO Anlage 1 Ziffer 4)");
    if (p.NachweisFugen == 2)
        r.emplace_back(Z::Fugen, "Fugendurchlaßkoeffizient (WSchVO Anlage 4 Ziffer 1.1)");
    if (p.NachweisEinfachverglasung == 0)
        r.emplace_back(Z::Einfachverglasung, p.NormaleInnentemperatur == 0
                                                 ? "Einfachverglasung (WSchVO § 6 (2) Abs. 1)"
                                                 : "Einfachverglasung (WSchVO § 3 (3) Abs. 5)");
    return r;
}

ErgebnisTexte ErgebnisTexteBilden(const TProjekt& p) {
    ErgebnisTexte t;
    // Six spaces separate the parts of the project and measure lines.
    const std::string sechs = "      ";
    t.Projekt = p.Projektangaben[0] + sechs + p.Projektangaben[1] + sechs + p.Projektangaben[2];
    t.Massnahme = tabellenText(MassnahmeTexte, p.Baumassnahme) + sechs +
                  tabellenText(NutzungTexte, p.Gebaeudenutzung);
    // When the calculation cannot start, the demand values show " - " and the function returns
    // before any list is built.
    const bool ok = p.CanStartWSchVO() != 0;
    const bool bauteilverfahren = p.Baumassnahme == 2;

    // The component procedure shows no volume, area or demand values.
    if (bauteilverfahren) {
        t.WerteSichtbar = false;
        t.Verfahren = "Prüfung nach dem Bauteil - Verfahren!";
    } else {
        // The area is windows plus components; A/V stays " - " for a volume of zero or less, so
        // nothing divides by zero: 300 m² over 600 m³ gives "0.50 1/m".
        const double a = p.A_Fenster + p.A_Bauteile;
        t.Volumen = zahl(p.V, kFestGrenze, "%3.2lf m³", "%G m³");
        t.Flaeche = zahl(a, kFestGrenze, "%3.2lf m²", "%G m²");
        t.AV = p.V <= 0.0 ? " - " : zahl(a / p.V, kAVGrenze, "%3.2lf 1/m", "%G 1/m");

        double vorh, zul;
        // Usage 10 is judged by Q'T, every other usage by Q'H.
        if (p.Gebaeudenutzung == 10) {
            t.Verfahren = "Prüfung nach dem A/V - Verfahren";
            t.VorhLabel = "Vorhandenes Q'T =";
            t.ZulLabel = "Zulässiges Q'T =";
            vorh = p.Q2_T;
            zul = p.Q2_T_max;
        } else {
            // A small residential building is named with both procedures, or only the component
            // one when its volume is 0.
            t.Verfahren = p.KleinesWohngebaeude == 0 ? "Prüfung nach dem A/V - Verfahren"
                          : p.V == 0.0               ? "Prüfung nach dem Bauteil - Verfahren"
                                       : "Prüfung nach dem A/V sowie dem Bauteil - Verfahren";
            t.VorhLabel = "Vorhandenes Q'H =";
            t.ZulLabel = "Zulässiges Q'H =";
            vorh = p.Q2_H;
            zul = p.Q2_H_max;
        }
        const std::string v = ok ? zahl(vorh, kFestGrenze, "%3.2lf", "%G") : " - ";
        // The permitted value is always written in the fixed format, whatever its size.
        const std::string z = ok ? QTX_format("%3.2lf", zul) : " - ";
        t.Vorh = v + " kWh/m³*a";
        t.Zul = z + " kWh/m³*a";
    }

    const std::string nachweis = "Der Wärmeschutznachweis gemäß der Wärmeschutzverordnung ";
    t.Urteil = !ok                       ? nachweis + "konnte nicht durchgeführt werden!"
               : p.NachweisErfuellt == 0 ? nachweis + "ist NICHT erfüllt!"
                                         : nachweis + "ist erfüllt!";

    Liste l{t};
    if (!ok) return t;
    // A failing component procedure lists, without indent, every component whose type fails it and
    // every window above 1.8 W/(m²K).
    if (bauteilverfahren && p.NachweisErfuellt == 0) {
        t.ListenTitel = "Nicht ausreichende Bauteile/Fenster:";
        t.ListeSichtbar = true;
        for (const TPBauteil& b : p.PBauteile)
            if (b.RBauteil && b.RBauteil->BauteilverfahrenErfuellt == 0) l.bauteil(p, b, "");
        for (const TPFenster& f : p.PFenster)
            if (f.RFenster && f.RFenster->k_F > kFensterKMax) l.fenster(p, f, "");
    } else if (!bauteilverfahren && p.ZusatzErfuellt == 0) {
        t.ListenTitel = "Nicht erfüllte Zusatzanforderungen:";
        t.ListeSichtbar = true;
        zusatzanforderungen(p, l);
    }
    // A verdict that replaced values hold back says which: the list shows
    // them after what it names anyway.
    if (p.NachweisErfuellt == 0) {
        const std::vector<std::string> gruende = NachweisGruende(p);
        // The title is set only when no list is shown yet, so an earlier title stays.
        if (!gruende.empty() && !t.ListeSichtbar) {
            t.ListenTitel = "Nicht erfüllte Anforderungen:";
            t.ListeSichtbar = true;
        }
        for (const std::string& g : gruende) l.zeile(g);
    }
    return t;
}
