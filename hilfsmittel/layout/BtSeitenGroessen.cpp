#include "hilfsmittel/layout/BtSeitenGroessen.h"

#include "hilfsmittel/DbAssert.h"
#include "hilfsmittel/ProfileValueReports.h"
#include "hilfsmittel/layout/IniSectionWriter.h"
#include "platform/profile/Profile.h"

#include <algorithm>
#include <cstdio>

namespace {

struct Schluessel {
    const char* key;
    int32_t TBtSeitenGroessen::*field;
    int32_t vorgabe;
};

// In the order of reading and writing.
constexpr Schluessel kSchluessel[] = {
    {"Oben", &TBtSeitenGroessen::Oben, 30},
    {"Unten", &TBtSeitenGroessen::Unten, 30},
    {"Links", &TBtSeitenGroessen::Links, 30},
    {"Rechts", &TBtSeitenGroessen::Rechts, 30},
    {"Seitenumrandung", &TBtSeitenGroessen::Seitenumrandung, 1},
    {"Kopfzeile", &TBtSeitenGroessen::Kopfzeile, 0},
    {"Fusszeile", &TBtSeitenGroessen::Fusszeile, 0},
    {"Schichtgrafik", &TBtSeitenGroessen::Schichtgrafik, 1},
    {"Glasergrafik", &TBtSeitenGroessen::Glasergrafik, 1},
    {"Temperaturgrafik", &TBtSeitenGroessen::Temperaturgrafik, 1},
    {"Eingabefelder", &TBtSeitenGroessen::Eingabefelder, 0},
    {"Glaserformeln", &TBtSeitenGroessen::Glaserformeln, 1},
    {"Feuchte-Daten", &TBtSeitenGroessen::FeuchteDaten, 1},
};

std::string cm(int32_t einheiten) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", einheiten * 29.7 / 1260);
    std::string t = text;
    std::replace(t.begin(), t.end(), '.', ',');
    return t + " cm";
}

struct Randpaar {
    int32_t TBtSeitenGroessen::*a;
    int32_t TBtSeitenGroessen::*b;
    const char* nameA;
    const char* nameB;
    int32_t hoechstens;
    const char* grund;
};

constexpr Randpaar kRandpaare[] = {
    {&TBtSeitenGroessen::Oben, &TBtSeitenGroessen::Unten, "Oben", "Unten", MaxRandObenUnten,
     "Titelseite und Glaser-Diagramm"},
    {&TBtSeitenGroessen::Links, &TBtSeitenGroessen::Rechts, "Links", "Rechts", MaxRandLinksRechts,
     "Diagramme und Bauteilgrafik"},
};

std::string paarFehler(const TBtSeitenGroessen& s, const Randpaar& p) {
    const int32_t a = s.*p.a, b = s.*p.b;
    if (a < 0 || b < 0)
        return std::string("Die Ränder \"") + p.nameA + "\" und \"" + p.nameB +
               "\" dürfen nicht negativ sein.";
    if (a + b <= p.hoechstens) return {};
    return std::string("Die Ränder \"") + p.nameA + "\" und \"" + p.nameB + "\" ergeben zusammen " +
           cm(a + b) + "; zusammen sind höchstens " + cm(p.hoechstens) + " möglich, sonst passen " +
           p.grund + " nicht auf die Seite.";
}

} // namespace

std::string RandFehler(const TBtSeitenGroessen& seite) {
    for (const Randpaar& p : kRandpaare)
        if (std::string f = paarFehler(seite, p); !f.empty()) return f;
    return {};
}

// A value read from a file is input: margins the dialog would refuse print with the
// nearest ones it takes, and the reader of the file says so.
void TBtSeitenGroessen::Laden(bool bGlobal, bool bProjekt) {
    const TProfile ini(Abschnitt, IniDateiZumLesen(bGlobal, bProjekt));
    for (const auto& s : kSchluessel) this->*s.field = ini.GetInt(s.key, s.vorgabe);
    for (const Randpaar& p : kRandpaare) {
        const std::string fehler = paarFehler(*this, p);
        if (fehler.empty()) continue;
        const int32_t a = std::max(this->*p.a, 0), b = std::max(this->*p.b, 0);
        const std::string gelesen = std::string(p.nameA) + "=" + std::to_string(this->*p.a) +
                                    "\", \"" + p.nameB + "=" + std::to_string(this->*p.b);
        // Each side keeps its share of the pair.
        const int64_t h = p.hoechstens;
        this->*p.a = a + b > h ? int32_t(a * h / (a + b)) : a;
        this->*p.b = a + b > h ? int32_t(b * h / (a + b)) : b;
        const std::string satz = std::string("  Abschnitt [") + Abschnitt + "], Einträge \"" +
                                 gelesen + "\": " + fehler + " Gedruckt wird mit " +
                                 cm(this->*p.a) + " und " + cm(this->*p.b) +
                                 ".\n  Abhilfe: In den Layout-Einstellungen auf der Seite "
                                 "\"Seite einrichten\" die Ränder setzen und mit OK speichern.";
        if (!ProfileValueReports::NoteSetting(satz)) dbassert("layout", __LINE__);
    }
}

bool TBtSeitenGroessen::Speichern(bool bGlobal, bool bProjekt) {
    IniSectionWriter ini(Abschnitt, IniDateiZumSchreiben(bGlobal, bProjekt));
    for (const auto& s : kSchluessel) ini.SetInt(s.key, this->*s.field);
    return ini.Commit();
}
