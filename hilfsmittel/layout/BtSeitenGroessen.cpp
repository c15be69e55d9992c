#include "hilfsmittel/layout/BtSeitenGroessen.h"

#include "hilfsmittel/DbAssert.h"
#include "hilfsmittel/ProfileValueReports.h"
#include "hilfsmittel/layout/IniSectionWriter.h"
#include "platform/profile/Profile.h"
#include "platform/services/MessageBox.h"

#include <algorithm>
#include <charconv>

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

// A length as the page's margin fields show it: a point before the decimals,
// whatever the locale.
std::string zahl(double wert, int nachkomma) {
    char text[64];
    const auto [ende, fehler] =
        std::to_chars(text, text + sizeof text, wert, std::chars_format::fixed, nachkomma);
    return std::string(text, fehler == std::errc() ? ende : text);
}

// One decimal as in the fields, a second where it tells a sum just over its limit
// from the limit itself (255 units are 6.01 cm, the limit 254 shows as 6.0).
std::string cm(double wert) {
    std::string t = zahl(wert, 2);
    if (t.size() > 1 && t.back() == '0') t.pop_back();
    return t + " cm";
}

// The length as cm() prints it: the printed parts then add up to their printed sum,
// which for margins over their limit still shows it (two roundings lose at most
// 0.01 cm, one unit over the limit adds more).
double wieGedruckt(double wert) {
    const std::string t = zahl(wert, 2);
    double gedruckt = wert;
    std::from_chars(t.data(), t.data() + t.size(), gedruckt);
    return gedruckt;
}

// Centimetres per page unit of the stored margins (29.7 cm / 1260 units).
constexpr double kCmJeEinheit = 29.7 / 1260;

struct Randpaar {
    int32_t TBtSeitenGroessen::*a;
    int32_t TBtSeitenGroessen::*b;
    size_t indexA, indexB; // in RaenderInCm
    const char* nameA;
    const char* nameB;
    int32_t hoechstens;
    const char* grund;
};

constexpr Randpaar kRandpaare[] = {
    {&TBtSeitenGroessen::Oben, &TBtSeitenGroessen::Unten, 0, 1, "Oben", "Unten", MaxRandObenUnten,
     "Titelseite und Glaser-Diagramm"},
    {&TBtSeitenGroessen::Links, &TBtSeitenGroessen::Rechts, 2, 3, "Links", "Rechts",
     MaxRandLinksRechts, "Diagramme und Bauteilgrafik"},
};

RaenderInCm inCm(const TBtSeitenGroessen& s) {
    return {RandInCm(s.Oben, kCmJeEinheit), RandInCm(s.Unten, kCmJeEinheit),
            RandInCm(s.Links, kCmJeEinheit), RandInCm(s.Rechts, kCmJeEinheit)};
}

// The check takes the stored units, summed wide enough for any value a file holds;
// the sentence names the centimetres the user gave.
std::string paarFehler(const TBtSeitenGroessen& s, const Randpaar& p,
                       const RaenderInCm& zentimeter) {
    const int64_t a = s.*p.a, b = s.*p.b;
    if (a < 0 || b < 0)
        return std::string("Die Ränder \"") + p.nameA + "\" und \"" + p.nameB +
               "\" dürfen nicht negativ sein.";
    if (a + b <= p.hoechstens) return {};
    const double cmA = wieGedruckt(zentimeter[p.indexA]), cmB = wieGedruckt(zentimeter[p.indexB]);
    return std::string("Die Ränder \"") + p.nameA + "\" mit " + cm(cmA) + " und \"" + p.nameB +
           "\" mit " + cm(cmB) + " ergeben zusammen " + cm(cmA + cmB) +
           "; zusammen sind höchstens " + zahl(p.hoechstens * kCmJeEinheit, 1) +
           " cm möglich, sonst passen " + p.grund + " nicht auf die Seite.";
}

} // namespace

double RandInCm(int32_t einheiten, double cmJeEinheit) {
    const double genau = einheiten * cmJeEinheit;
    const std::string feld = zahl(genau, 1);
    double gezeigt = genau;
    std::from_chars(feld.data(), feld.data() + feld.size(), gezeigt);
    return int64_t(gezeigt / cmJeEinheit) == einheiten ? gezeigt : genau;
}

std::string RandFehler(const TBtSeitenGroessen& seite) {
    return RandFehler(seite, inCm(seite));
}

std::string RandFehler(const TBtSeitenGroessen& seite, const RaenderInCm& zentimeter) {
    for (const Randpaar& p : kRandpaare)
        if (std::string f = paarFehler(seite, p, zentimeter); !f.empty()) return f;
    return {};
}

// A value read from a file is input: margins the dialog would refuse print with the
// nearest ones it takes, and the reader of the file says so.
void TBtSeitenGroessen::Laden(bool bGlobal, bool bProjekt) {
    const TProfile ini(Abschnitt, IniDateiZumLesen(bGlobal, bProjekt));
    for (const auto& s : kSchluessel) this->*s.field = ini.GetInt(s.key, s.vorgabe);
    for (const Randpaar& p : kRandpaare) {
        const std::string fehler = paarFehler(*this, p, inCm(*this));
        if (fehler.empty()) continue;
        const int64_t a = std::max(this->*p.a, 0), b = std::max(this->*p.b, 0);
        const std::string gelesen = std::string(p.nameA) + "=" + std::to_string(this->*p.a) +
                                    "\", \"" + p.nameB + "=" + std::to_string(this->*p.b);
        // Each side keeps its share of the pair.
        const int64_t h = p.hoechstens;
        this->*p.a = int32_t(a + b > h ? a * h / (a + b) : a);
        this->*p.b = int32_t(a + b > h ? b * h / (a + b) : b);
        const std::string satz = std::string("  Abschnitt [") + Abschnitt + "], Einträge \"" +
                                 gelesen + "\": " + fehler + " Gedruckt wird mit " +
                                 cm(RandInCm(this->*p.a, kCmJeEinheit)) + " und " +
                                 cm(RandInCm(this->*p.b, kCmJeEinheit)) +
                                 ".\n  Abhilfe: In den Layout-Einstellungen auf der Seite "
                                 "\"Seite einrichten\" die Ränder setzen und mit OK speichern.";
        if (!ProfileValueReports::NoteSetting(satz)) dbassert("layout", __LINE__);
    }
}

// Whatever route set them, margins that leave too small a body are not written.
bool TBtSeitenGroessen::Speichern(bool bGlobal, bool bProjekt) {
    if (const std::string fehler = RandFehler(*this); !fehler.empty()) {
        MessageBox(fehler + "\nDie Einstellungen \"" + Abschnitt + "\" wurden nicht gespeichert.",
                   "Fehler", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    IniSectionWriter ini(Abschnitt, IniDateiZumSchreiben(bGlobal, bProjekt));
    for (const auto& s : kSchluessel) ini.SetInt(s.key, this->*s.field);
    return ini.Commit();
}
