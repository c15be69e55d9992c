// The formula block under the Glaser diagram read back as a reviewer reads the
// paper: every fraction with numbers, divided as written and rounded to the
// digits of the current density the mass line puts in, gives that current
// density, and every mass line, computed from its printed numbers and rounded
// to the digits of the printed mass, gives that mass. The walls: the moisture
// tests' own, catalogue build-ups for both second evaporations of two planes
// and for a zone, and every area of the two shipped examples that has formulas.
#include "GlaserDiagramm.h"

#include "stammwerk/modell/TGesamtProjekt.h"
#include "tauplot/diagramm/TBauteilGlaser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

using namespace diagrammtest;

namespace {

double Gelesen(const std::string& zahl) {
    double x = 0;
    const auto r = std::from_chars(zahl.data(), zahl.data() + zahl.size(), x);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == zahl.data() + zahl.size()) << zahl;
    return x;
}

int Stellen(const std::string& zahl) {
    const auto punkt = zahl.find('.');
    return punkt == std::string::npos ? 0 : int(zahl.size() - punkt - 1);
}

// x as printed with the decimals of `wie`.
std::string Wie(double x, const std::string& wie) {
    char puffer[64];
    const auto r =
        std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, Stellen(wie));
    return std::string(puffer, r.ptr);
}

// Evaluates printed arithmetic as a reader does, left to right: + - * / ( ),
// signed numbers, and "10^k" as the exact power.
class Ausdruck {
public:
    explicit Ausdruck(std::string s) : s_(std::move(s)) {}
    double Wert() {
        const double x = summe();
        leer();
        EXPECT_EQ(pos_, s_.size()) << "not read: " << s_.substr(pos_) << " in " << s_;
        return x;
    }
    std::vector<std::string> zahlen; // in order, without the powers of ten

private:
    void leer() {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    }
    bool nimm(char c) {
        leer();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    double summe() {
        double x = produkt();
        for (;;) {
            if (nimm('+'))
                x += produkt();
            else if (nimm('-'))
                x -= produkt();
            else
                return x;
        }
    }
    double produkt() {
        double x = faktor();
        for (;;) {
            if (nimm('*'))
                x *= faktor();
            else if (nimm('/'))
                x /= faktor();
            else
                return x;
        }
    }
    double faktor() {
        if (nimm('(')) {
            const double x = summe();
            EXPECT_TRUE(nimm(')')) << s_;
            return x;
        }
        leer();
        const size_t anfang = pos_;
        if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
        while (pos_ < s_.size() &&
               (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.'))
            ++pos_;
        const std::string zahl = s_.substr(anfang, pos_ - anfang);
        if (zahl.empty() || zahl == "-") {
            ADD_FAILURE() << "no number at " << s_.substr(anfang) << " in " << s_;
            pos_ = s_.size();
            return 1;
        }
        if (nimm('^')) {
            const size_t e = pos_;
            if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
            while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
            EXPECT_EQ(zahl, "10");
            const int k = std::stoi(s_.substr(e, pos_ - e));
            double p = 1;
            for (int i = 0; i < std::abs(k); ++i) p *= 10;
            return k < 0 ? 1 / p : p;
        }
        zahlen.push_back(zahl);
        return Gelesen(zahl);
    }
    std::string s_;
    size_t pos_ = 0;
};

// One text of the block with the box it was drawn at and its font height.
struct Stueck {
    TRect box;
    int hoehe;
    std::string text;
};

// The pieces read left to right, an index written "_i", an exponent "^6".
std::string Lesen(std::vector<Stueck> teile) {
    std::sort(teile.begin(), teile.end(),
              [](const Stueck& a, const Stueck& b) { return a.box.left < b.box.left; });
    std::string s;
    const Stueck* basis = nullptr;
    for (const Stueck& t : teile) {
        if (basis && t.hoehe < basis->hoehe) {
            const bool hoch =
                t.box.top + t.box.bottom < basis->box.top + basis->box.bottom - basis->hoehe / 2;
            s += (hoch ? "^" : "_") + t.text + " ";
        } else {
            s += t.text;
            basis = &t;
        }
    }
    return s;
}

struct Bruch {
    int y, links, rechts;
    std::string zaehler, nenner;
};

struct Haelfte {
    std::vector<Bruch> brueche;              // top to bottom, left to right
    std::vector<std::string> zeilen;         // the rows under the fractions, top to bottom
    std::map<int, std::string> beschriftung; // fraction row y -> "i_x = "
    std::vector<Stueck> stuecke;             // every text of the half
    int rechts = 0;                          // the half's right edge
};

std::string ohneLeer(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Reads one half of the formula block: its fractions (a bar with the pieces over
// and under it) and the rows of text below the last bar.
Haelfte HaelfteLesen(const TRecordingDC& dc, const TRect& halb) {
    std::vector<Stueck> stuecke;
    for (const TDrawCall& c : dc.CallsOf(TDrawKind::TextOut))
        if (halb.Contains(TPoint(c.deviceBox.left, c.deviceBox.top)))
            stuecke.push_back({c.deviceBox, std::abs(c.deviceFont.lfHeight), c.text});
    Haelfte h;
    h.stuecke = stuecke;
    h.rechts = halb.right;
    for (const TDrawCall& c : dc.CallsOf(TDrawKind::LineTo))
        if (c.device[0].y == c.device[1].y && halb.Contains(c.device[0]) &&
            c.device[1].x < halb.right)
            h.brueche.push_back({c.device[0].y, c.device[0].x, c.device[1].x, {}, {}});
    std::sort(h.brueche.begin(), h.brueche.end(), [](const Bruch& a, const Bruch& b) {
        return a.y != b.y ? a.y < b.y : a.links < b.links;
    });
    int unterLetztem = halb.top;
    std::vector<bool> benutzt(stuecke.size());
    for (Bruch& b : h.brueche) {
        std::vector<Stueck> oben, unten;
        for (size_t i = 0; i < stuecke.size(); ++i) {
            const Stueck& s = stuecke[i];
            const int mitte = (s.box.top + s.box.bottom) / 2;
            if (s.box.left < b.links - 2 || s.box.left > b.rechts) continue;
            if (mitte < b.y && mitte > b.y - 2 * s.hoehe) {
                oben.push_back(s);
                benutzt[i] = true;
            } else if (mitte > b.y && mitte < b.y + 2 * s.hoehe) {
                unten.push_back(s);
                benutzt[i] = true;
            }
        }
        b.zaehler = Lesen(oben);
        b.nenner = Lesen(unten);
        unterLetztem = std::max(unterLetztem, b.y + 8);
    }
    // The labels of the fraction rows, and the rows below.
    std::map<int, std::vector<Stueck>> reihen;
    for (size_t i = 0; i < stuecke.size(); ++i) {
        if (benutzt[i]) continue;
        const Stueck& s = stuecke[i];
        // An index belongs to the row of the base it hangs from.
        int y = s.box.top;
        for (const Stueck& basis : stuecke)
            if (basis.hoehe > s.hoehe && std::abs(basis.box.top - s.box.top) < basis.box.Height() &&
                basis.box.right <= s.box.left + 1 && basis.box.right >= s.box.left - 1)
                y = basis.box.top;
        auto it = std::find_if(reihen.begin(), reihen.end(),
                               [&](const auto& r) { return std::abs(r.first - y) <= 2; });
        if (it == reihen.end()) it = reihen.emplace(y, std::vector<Stueck>{}).first;
        it->second.push_back(s);
    }
    for (auto& [y, teile] : reihen) {
        if (y < unterLetztem) {
            // The label is what stands left of the row's first fraction.
            for (const Bruch& b : h.brueche)
                if (std::abs(b.y - y) <= teile.front().hoehe) {
                    std::vector<Stueck> links;
                    for (const Stueck& s : teile)
                        if (s.box.left < b.links) links.push_back(s);
                    h.beschriftung[b.y] = Lesen(links);
                    break;
                }
            continue;
        }
        h.zeilen.push_back(Lesen(teile));
    }
    return h;
}

// The current densities named in a symbolic mass line, with their durations: "t_T", "i_i", ...
std::vector<std::string> Symbole(const std::string& zeile) {
    static const std::regex symbol(R"(([ti])_(\w+))");
    std::vector<std::string> s;
    for (std::sregex_iterator i(zeile.begin(), zeile.end(), symbol), ende; i != ende; ++i)
        s.push_back((*i)[1].str() + "_" + (*i)[2].str());
    return s;
}

struct Pruefung {
    int zeilenBrueche = 0; // numeric fractions read
    int massen = 0;        // mass lines read
};

// Checks one half: the mass lines, symbolic and numeric by turns, each computing
// to its mass; then the fractions in pairs (symbolic, numeric) per row, each
// dividing to the current density that the mass lines print for it.
void HaelftePruefen(const Haelfte& h, const std::string& name, Pruefung& p) {
    std::map<std::string, std::string> stroeme; // "i_x" -> its printed value (×10^-3)
    for (size_t z = 0; z < h.zeilen.size(); ++z) {
        const std::string& symbolisch = h.zeilen[z];
        if (symbolisch.rfind("W_", 0) != 0) continue;
        std::string zahlen;
        while (++z < h.zeilen.size()) {
            zahlen += h.zeilen[z];
            if (zahlen.find("kg/m²") != std::string::npos) break;
        }
        SCOPED_TRACE(name + ": " + symbolisch + " | " + zahlen);
        const auto gleich = zahlen.rfind(" = ");
        ASSERT_NE(gleich, std::string::npos);
        std::string rechnung = zahlen.substr(0, gleich);
        const auto start = rechnung.find_first_not_of(" =");
        rechnung = rechnung.substr(start == std::string::npos ? 0 : start);
        std::string masse = ohneLeer(zahlen.substr(gleich + 3));
        ASSERT_EQ(masse.substr(masse.size() - 6), "kg/m²");
        masse = masse.substr(0, masse.size() - 6);
        Ausdruck a(rechnung);
        const double w = a.Wert();
        EXPECT_EQ(Wie(w, masse), masse) << "computes to " << w;
        // The numbers in the order of the symbols: durations and current densities (×10^-3).
        const std::vector<std::string> symbole = Symbole(symbolisch);
        ASSERT_EQ(symbole.size(), a.zahlen.size());
        for (size_t i = 0; i < symbole.size(); ++i) {
            if (symbole[i][0] != 'i') continue;
            // A current density in two mass lines is the same number in both.
            const auto [s, neu] = stroeme.emplace(symbole[i], a.zahlen[i]);
            EXPECT_EQ(s->second, a.zahlen[i]) << symbole[i];
        }
        ++p.massen;
    }
    static const std::regex beschriftung(R"(i_(\w+))");
    for (size_t k = 0; k + 1 < h.brueche.size(); k += 2) {
        const Bruch& symbolisch = h.brueche[k];
        const Bruch& zahlen = h.brueche[k + 1];
        SCOPED_TRACE(name + ": " + zahlen.zaehler + " / " + zahlen.nenner);
        EXPECT_EQ(symbolisch.y, zahlen.y);
        EXPECT_NE(symbolisch.zaehler.find('p'), std::string::npos) << symbolisch.zaehler;
        const auto it = h.beschriftung.find(zahlen.y);
        ASSERT_NE(it, h.beschriftung.end());
        std::smatch l;
        ASSERT_TRUE(std::regex_search(it->second, l, beschriftung)) << it->second;
        const auto s = stroeme.find("i_" + l[1].str());
        ASSERT_NE(s, stroeme.end()) << it->second << " is in no mass line";
        // The denominator as written: "1/" before the number would divide by Δ.
        Ausdruck a("(" + zahlen.zaehler + ") / (" + ohneLeer(zahlen.nenner) + ")");
        const double i = a.Wert() * 1e3;
        ASSERT_EQ(a.zahlen.size(), 3u) << "two pressures over one resistance";
        EXPECT_EQ(Wie(i, s->second), s->second)
            << s->first << " = " << s->second << "*10^-3, its numbers give " << i << "*10^-3";
        ++p.zeilenBrueche;
    }
    // The wider numbers stay in their half and clear of each other.
    for (size_t i = 0; i < h.stuecke.size(); ++i) {
        const TRect& a = h.stuecke[i].box;
        EXPECT_LE(a.right, h.rechts) << name << ": " << h.stuecke[i].text;
        for (size_t j = i + 1; j < h.stuecke.size(); ++j) {
            const TRect& b = h.stuecke[j].box;
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom &&
                         b.top < a.bottom)
                << name << ": " << h.stuecke[i].text << " over " << h.stuecke[j].text;
        }
    }
}

// Materials of the shipped DIN catalogue (data/src/baustoffe.csv).
struct Baustoff {
    double lambda, mu, mu2, rho;
    TBaustoffSchluessel schluessel;
};
const Baustoff kGipsputz{0.70, 10, 10, 1400, {0, 1, 0, 1, 1}};
const Baustoff kKalkputz{1.0, 15, 35, 1800, {0, 1, 0, 0, 1}};
const Baustoff kKunstharzputz{0.7, 50, 200, 1100, {0, 1, 0, 8, 1}};
const Baustoff kGipskarton{0.25, 8, 8, 900, {0, 3, 0, 0, 1}};
const Baustoff kMineralwolle{0.040, 1, 1, 10, {0, 5, 0, 0, 1}};
const Baustoff kEps{0.040, 20, 100, 10, {0, 5, 1, 0, 1}};
const Baustoff kHolzfaser{0.040, 5, 10, 110, {0, 5, 3, 0, 1}};
const Baustoff kOsb{0.13, 350, 450, 650, {0, 6, 1, 1, 1}};
const Baustoff kSpanplatte{0.13, 50, 100, 700, {0, 6, 1, 4, 1}};
const Baustoff kVollklinker{0.96, 50, 100, 2000, {0, 4, 1, 3, 1}};

// A layer of the material, d in mm.
GlaserLage Lage(const Baustoff& b, double d) {
    return {d, b.lambda, b.mu, b.mu2, 0, b.rho, b.schluessel};
}

// Walls for the two second evaporations of two planes: the inner plane dries first
// (the outer then dries inwards too, code 1) or the outer does (code 2).
TEinfachBauteil AussenZuerstTrockenWand() {
    return GlaserWand({{15, 0.7, 10, 10},
                       {60, 0.04, 1, 1},
                       {5, 0.2, 30, 30},
                       {20, 0.04, 1, 1},
                       {10, 0.8, 10, 10}});
}
// The same from catalogue materials: an OSB vapour check in the insulation before a
// clinker leaf, and a chipboard one before a thin lime render.
TEinfachBauteil OsbKlinkerWand() {
    return GlaserWand({Lage(kGipsputz, 15), Lage(kMineralwolle, 60), Lage(kOsb, 15),
                       Lage(kMineralwolle, 60), Lage(kVollklinker, 115)});
}
TEinfachBauteil SpanplattePutzWand() {
    return GlaserWand({Lage(kGipsputz, 15), Lage(kMineralwolle, 60), Lage(kSpanplatte, 10),
                       Lage(kMineralwolle, 20), Lage(kKalkputz, 10)});
}
// A rendered external insulation: a zone from the wood-fibre board outwards (88 % of
// the wall), and its studs' range with two chipboard planes (12 %).
TEinfachBauteil WdvsFeld() {
    return GlaserWand({Lage(kGipsputz, 15), Lage(kMineralwolle, 80), Lage(kHolzfaser, 20),
                       Lage(kEps, 20), Lage(kKunstharzputz, 20)});
}
TEinfachBauteil WdvsStaender() {
    return GlaserWand({Lage(kGipskarton, 12.5), Lage(kMineralwolle, 100), Lage(kSpanplatte, 19),
                       Lage(kMineralwolle, 60), Lage(kKunstharzputz, 20)});
}

// Paints the block of one area into a page body of the width (page units, the
// fonts of the paper) and checks both halves.
void BlockPruefen(TRBauteil& t, int bereich, int breite) {
    SCOPED_TRACE("width " + std::to_string(breite));
    const TTaupunkt& tp = t.Flaechenanteile[size_t(bereich)].Taupunkt;
    Einstellungen s;
    const TRect r(40, 80, 40 + breite, 80 + 950);
    TBauteilGlaser glaser(&s.grafik, &s.text, &s.unterlegung);
    TRecordingDC dc(TMetricMode::Real);
    TRect flaeche = r;
    glaser.PaintGlaser(dc, flaeche, &t, t.Flaechenanteile[size_t(bereich)].Nummer, "beispiel.pro",
                       &s.grafik, &s.text, &s.unterlegung, 0, 1);
    const int oben = r.bottom - glaser.FormelHoehe();
    const int mitte = r.left + r.Width() / 2;
    Pruefung winter, sommer;
    HaelftePruefen(HaelfteLesen(dc, TRect(r.left, oben, mitte, r.bottom)), "Winter", winter);
    HaelftePruefen(HaelfteLesen(dc, TRect(mitte, oben, r.right, r.bottom)), "Sommer", sommer);
    const bool zwei = tp.Fall == 4;
    const bool zus = zwei && (tp.ZuerstTrocken == 1 || tp.ZuerstTrocken == 2);
    EXPECT_EQ(winter.zeilenBrueche, zwei ? 3 : 2);
    EXPECT_EQ(sommer.zeilenBrueche, zus ? 3 : 2);
    EXPECT_EQ(winter.massen, zwei ? 2 : 1);
    EXPECT_EQ(sommer.massen, 1);
}

// The body of the shipped layout (19,1 cm), of an office's 2,5 cm margins with
// header, footer and logo, where the diagram is drawn smaller (15,5 cm), and a
// little narrower still, where the wider Sommer rows give up their longer bars.
void BlockPruefen(TRBauteil& t, int bereich) {
    for (const int breite : {811, 657, 600}) BlockPruefen(t, bereich, breite);
}

} // namespace

TEST(GlaserFormeln, EveryPrintedLineComputesToTheResultItPrints) {
    struct FormelFall {
        const char* name;
        TEinfachBauteil (*wand)();
        int fall;
        int zweiteVerdunstung;
    };
    const FormelFall faelle[] = {
        {"ein Taupunkt", EineEbeneWand, 3, 0},
        {"zwei Taupunkte, innen zuerst trocken", ZweiEbenenWand, 4, 1},
        {"zwei Taupunkte, außen zuerst trocken", AussenZuerstTrockenWand, 4, 2},
        {"Bereich", ZonenWand, 5, 0},
        {"OSB vor Klinker", OsbKlinkerWand, 4, 1},
        {"Spanplatte vor Kalkputz", SpanplattePutzWand, 4, 2},
        {"WDVS, Gefach", WdvsFeld, 5, 0},
        {"WDVS, Ständer", WdvsStaender, 4, 1},
    };
    // The standard periods, and periods of fractional hours, which print with
    // their decimals: a mass line too wide for its half then takes a line more.
    const std::pair<double, double> perioden[] = {{1440, 2160}, {1.5, 1440.25}, {1440.25, 2160.75}};
    for (const FormelFall& f : faelle)
        for (const auto& [tau, verdunstung] : perioden) {
            SCOPED_TRACE(std::string(f.name) + ", " + std::to_string(tau) + " h / " +
                         std::to_string(verdunstung) + " h");
            TKlima klima;
            klima.Tauperiode = tau;
            klima.Verdunstungsperiode = verdunstung;
            auto t = Bauteil(f.wand(), klima);
            const TTaupunkt& tp = t->Flaechenanteile[0].Taupunkt;
            ASSERT_EQ(tp.Fall, f.fall);
            ASSERT_EQ(tp.Fall == 4 ? tp.ZuerstTrocken : 0, f.zweiteVerdunstung);
            BlockPruefen(*t, 0);
        }
}

TEST(GlaserFormeln, EveryAreaOfTheExamplesComputesToWhatItPrints) {
    const std::filesystem::path daten = KORVALIN_DATEN_DIR;
    int bloecke = 0;
    for (const char* beispiel : {"beispiel.pro", "beispiel_holzhaus.pro"}) {
        TGesamtProjekt g(daten);
        ASSERT_EQ(g.Oeffnen(daten / beispiel), 0) << g.LetzterFehler();
        for (TProjekt& p : g.Projekte)
            for (TRBauteil& t : p.RBauteile)
                for (size_t b = 0; b < t.Flaechenanteile.GetItemsInContainer(); ++b) {
                    const int fall = t.Flaechenanteile[b].Taupunkt.Fall;
                    if (fall < 3 || fall > 5) continue;
                    SCOPED_TRACE(std::string(beispiel) + ": " + t.Name + ", Bereich " +
                                 std::to_string(b + 1));
                    BlockPruefen(t, int(b));
                    ++bloecke;
                }
    }
    EXPECT_GT(bloecke, 0) << "the examples show no formulas";
}
