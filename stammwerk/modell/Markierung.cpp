/*
 * Keeps the marks of replaced values per item, and tests and removes them by dialog page. It sorts
 * pages by the proofs they feed, names the pages for messages, and writes and reads the marks as
 * tab-separated lines, one per mark.
 */
#include "stammwerk/modell/Markierung.h"

#include <algorithm>
#include <charconv>

bool Bestaetigen(Markierungen& m, Eingabeseite s) {
    // Removes every mark of page s, not just one, since OK on that page confirms all of its
    // values.
    return std::erase_if(m, [s](const Markierung& x) { return x.Ort == s; }) > 0;
}

bool Markiert(const Markierungen& m, Eingabeseite s) {
    return std::any_of(m.begin(), m.end(), [s](const Markierung& x) { return x.Ort == s; });
}

bool FuerNachweis(Eingabeseite s) {
    switch (s) {
    case Eingabeseite::BauteilKlima:
    case Eingabeseite::BauteilTemperatur:
    case Eingabeseite::ProjektKlima:
    case Eingabeseite::ProjektTemperatur:
    case Eingabeseite::Heizsystem:
        return false;
    // Every other page, Fenster and Variante included, feeds the proof.
    default:
        return true;
    }
}

bool FuerFeuchte(Eingabeseite s) {
    return s == Eingabeseite::Bauteil || s == Eingabeseite::BauteilTyp ||
           s == Eingabeseite::BauteilKlima;
}

bool Markiert(const Markierungen& m, bool (*benutzt)(Eingabeseite)) {
    return std::any_of(m.begin(), m.end(),
                       [benutzt](const Markierung& x) { return benutzt(x.Ort); });
}

std::string SeitenName(Eingabeseite s) {
    switch (s) {
    case Eingabeseite::Bauteil:
        return "Bauteil";
    case Eingabeseite::BauteilTyp:
        return "Bauteil, \"Typ\"";
    case Eingabeseite::BauteilKlima:
        return "Bauteil, \"Klima\", \"Klimabedingungen\"";
    case Eingabeseite::BauteilTemperatur:
        return "Bauteil, \"Klima\", \"Temperaturverlauf\"";
    case Eingabeseite::Fenster:
        return "Fenster";
    case Eingabeseite::ProjektGebaeudeTyp:
        return "Projekt-Einstellungen, \"Gebäude-Typ\"";
    case Eingabeseite::ProjektKlima:
        return "Projekt-Einstellungen, \"Klima\"";
    case Eingabeseite::ProjektTemperatur:
        return "Projekt-Einstellungen, \"Temperatur\"";
    case Eingabeseite::ProjektWohnflaeche:
        return "Projekt-Einstellungen, \"Wohnfläche\"";
    case Eingabeseite::ProjektNiedrigenergie:
        return "Projekt-Einstellungen, \"Niedrigenergiehaus\"";
    case Eingabeseite::Heizsystem:
        return "Projekt-Einstellungen, \"Heizsystem\"";
    // Variante, and any value outside the enumerators, falls through to the areas page's name.
    case Eingabeseite::Variante:
        break;
    }
    return "Flächen, Fassaden und Volumina";
}

std::string UnbestaetigtText(const std::string& was) {
    return "Ersetzter Wert nicht bestätigt: " + was;
}

namespace {

constexpr char kTrenner = '\t';
// Variante is the last enumerator, so it bounds the page numbers a read line may hold.
constexpr int kLetzteSeite = int(Eingabeseite::Variante);

// Reads the integer before the next tab and consumes it together with the tab. It fails, consuming
// nothing, when no tab follows or when the text before the tab is empty or not wholly a number, so
// "12x" is refused.
bool zahl(std::string_view& rest, int& wert) {
    const size_t ende = rest.find(kTrenner);
    if (ende == std::string_view::npos) return false;
    const auto r = std::from_chars(rest.data(), rest.data() + ende, wert);
    if (r.ec != std::errc() || r.ptr != rest.data() + ende) return false;
    rest.remove_prefix(ende + 1);
    return true;
}

} // namespace

std::string MarkierungenText(const std::vector<GespeicherteMarkierung>& m) {
    std::string t;
    for (const GespeicherteMarkierung& g : m) {
        std::string feld = g.Wert.Feld;
        // A field name never holds these; a damaged one must not split a line.
        std::replace(feld.begin(), feld.end(), '\n', ' ');
        std::replace(feld.begin(), feld.end(), kTrenner, ' ');
        // Layout of a line: variant, item letter, item number, page as its underlying integer,
        // field, joined by tabs.
        t += std::to_string(g.Variante) + kTrenner + g.Art + kTrenner + std::to_string(g.Nummer) +
             kTrenner + std::to_string(int(g.Wert.Ort)) + kTrenner + feld + '\n';
    }
    return t;
}

std::vector<GespeicherteMarkierung> MarkierungenLesen(const std::string& text) {
    std::vector<GespeicherteMarkierung> m;
    std::string_view rest(text);
    while (!rest.empty()) {
        const size_t ende = rest.find('\n');
        std::string_view zeile = rest.substr(0, ende);
        // A last line without a newline is still read.
        rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
        GespeicherteMarkierung g;
        int seite = 0;
        // For example, "3\tB\t12\t1\tRse" gives variant 3, type 12, page BauteilTyp and field
        // "Rse". After the variant number, the item letter must be a single character followed by
        // a tab.
        if (!zahl(zeile, g.Variante) || zeile.size() < 2 || zeile[1] != kTrenner) continue;
        g.Art = zeile[0];
        zeile.remove_prefix(2);
        if (g.Art != 'B' && g.Art != 'F' && g.Art != 'V') continue;
        if (!zahl(zeile, g.Nummer) || !zahl(zeile, seite)) continue;
        // The field is the rest of the line and must not be empty; a line failing any check is
        // dropped without notice.
        if (seite < 0 || seite > kLetzteSeite || zeile.empty()) continue;
        g.Wert = {std::string(zeile), Eingabeseite(seite)};
        m.push_back(std::move(g));
    }
    return m;
}
