// The formula block under the Glaser diagram read back as a reviewer reads the
// paper: every fraction with numbers, divided as written, gives the current
// density that the mass line puts in, and every mass line gives the mass it
// prints, each to the digits printed. Printed numbers stand for every value
// they round from, so a result counts as met when the ranges overlap.
#include "GlaserDiagramm.h"

#include "tauplot/diagramm/TBauteilGlaser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

using namespace diagrammtest;

namespace {

// A printed number and every value it may round from.
struct Bereich {
    double lo = 0, hi = 0;
    bool Trifft(const Bereich& b) const { return lo <= b.hi + 1e-12 && b.lo <= hi + 1e-12; }
};

Bereich operator+(Bereich a, Bereich b) {
    return {a.lo + b.lo, a.hi + b.hi};
}
Bereich operator-(Bereich a, Bereich b) {
    return {a.lo - b.hi, a.hi - b.lo};
}
Bereich operator*(Bereich a, Bereich b) {
    const double p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
    return {*std::min_element(p, p + 4), *std::max_element(p, p + 4)};
}
Bereich operator/(Bereich a, Bereich b) {
    EXPECT_TRUE(b.lo > 0 || b.hi < 0) << "division by a range around zero";
    return a * Bereich{1 / b.hi, 1 / b.lo};
}

Bereich Gerundet(const std::string& zahl) {
    const double x = std::stod(zahl);
    const auto punkt = zahl.find('.');
    const int stellen = punkt == std::string::npos ? 0 : int(zahl.size() - punkt - 1);
    const double halb = 0.5 * std::pow(10.0, -stellen);
    return {x - halb, x + halb};
}

// Evaluates printed arithmetic: + - * / ( ), numbers, and "10^k" as an exact power.
class Ausdruck {
public:
    explicit Ausdruck(std::string s) : s_(std::move(s)) {}
    Bereich Wert() {
        const Bereich b = summe();
        leer();
        EXPECT_EQ(pos_, s_.size()) << "not read: " << s_.substr(pos_) << " in " << s_;
        return b;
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
    Bereich summe() {
        Bereich b = produkt();
        for (;;) {
            if (nimm('+'))
                b = b + produkt();
            else if (nimm('-'))
                b = b - produkt();
            else
                return b;
        }
    }
    Bereich produkt() {
        Bereich b = faktor();
        for (;;) {
            if (nimm('*'))
                b = b * faktor();
            else if (nimm('/'))
                b = b / faktor();
            else
                return b;
        }
    }
    Bereich faktor() {
        if (nimm('(')) {
            const Bereich b = summe();
            EXPECT_TRUE(nimm(')')) << s_;
            return b;
        }
        leer();
        const size_t anfang = pos_;
        while (pos_ < s_.size() &&
               (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.'))
            ++pos_;
        const std::string zahl = s_.substr(anfang, pos_ - anfang);
        if (zahl.empty()) {
            ADD_FAILURE() << "no number at " << s_.substr(anfang) << " in " << s_;
            pos_ = s_.size();
            return {1, 1};
        }
        if (nimm('^')) {
            const size_t e = pos_;
            if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
            while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
            const double p = std::pow(std::stod(zahl), std::stod(s_.substr(e, pos_ - e)));
            return {p, p};
        }
        zahlen.push_back(zahl);
        return Gerundet(zahl);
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

// Checks one half: fractions in pairs (symbolic, numeric) per row, then the
// mass lines, symbolic and numeric by turns.
void HaelftePruefen(const Haelfte& h, const std::string& name, Pruefung& p) {
    std::map<std::string, Bereich> stroeme; // "i_x" -> its value from the numbers, kg/(m² h)
    static const std::regex zahlBruchZaehler(R"(^\s*(\d+)\s*-\s*(\d+)\s*$)");
    static const std::regex beschriftung(R"(i_(\w+))");
    for (size_t k = 0; k + 1 < h.brueche.size(); k += 2) {
        const Bruch& symbolisch = h.brueche[k];
        const Bruch& zahlen = h.brueche[k + 1];
        SCOPED_TRACE(name + ": " + zahlen.zaehler + " / " + zahlen.nenner);
        EXPECT_EQ(symbolisch.y, zahlen.y);
        EXPECT_NE(symbolisch.zaehler.find('p'), std::string::npos) << symbolisch.zaehler;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(zahlen.zaehler, m, zahlBruchZaehler)) << zahlen.zaehler;
        const auto it = h.beschriftung.find(zahlen.y);
        ASSERT_NE(it, h.beschriftung.end());
        std::smatch l;
        ASSERT_TRUE(std::regex_search(it->second, l, beschriftung)) << it->second;
        // The denominator as written: "1/" before the number would divide by Δ.
        Ausdruck a("(" + zahlen.zaehler + ") / (" + ohneLeer(zahlen.nenner) + ")");
        stroeme["i_" + l[1].str()] = a.Wert();
        ++p.zeilenBrueche;
    }
    // Mass lines: a symbolic line, then its numbers up to the mass in kg/m².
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
        const std::string masse = ohneLeer(zahlen.substr(gleich + 3));
        ASSERT_EQ(masse.substr(masse.size() - 6), "kg/m²");
        Ausdruck a(rechnung);
        const Bereich w = a.Wert();
        EXPECT_TRUE(w.Trifft(Gerundet(masse.substr(0, masse.size() - 6))))
            << "computes to " << w.lo << " .. " << w.hi;
        // The numbers in the order of the symbols: durations and current densities (×10^-3).
        const std::vector<std::string> symbole = Symbole(symbolisch);
        ASSERT_EQ(symbole.size(), a.zahlen.size());
        for (size_t i = 0; i < symbole.size(); ++i) {
            if (symbole[i][0] != 'i') continue;
            const auto s = stroeme.find(symbole[i]);
            ASSERT_NE(s, stroeme.end()) << symbole[i] << " has no fraction";
            const Bereich gedruckt = Gerundet(a.zahlen[i]) * Bereich{1e-3, 1e-3};
            EXPECT_TRUE(s->second.Trifft(gedruckt))
                << symbole[i] << " = " << a.zahlen[i] << "*10^-3, its numbers give "
                << s->second.lo * 1e3 << " .. " << s->second.hi * 1e3;
        }
        ++p.massen;
    }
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

struct FormelFall {
    const char* name;
    TEinfachBauteil (*wand)();
    int fall;
    int zweiteVerdunstung;
    int winterBrueche, sommerBrueche, winterMassen;
};

} // namespace

TEST(GlaserFormeln, EveryPrintedLineComputesToTheResultItPrints) {
    const FormelFall faelle[] = {
        {"ein Taupunkt", EineEbeneWand, 3, 0, 2, 2, 1},
        {"zwei Taupunkte, innen zuerst trocken", ZweiEbenenWand, 4, 1, 3, 3, 2},
        {"zwei Taupunkte, außen zuerst trocken", AussenZuerstTrockenWand, 4, 2, 3, 3, 2},
        {"Bereich", ZonenWand, 5, 0, 2, 2, 1},
    };
    Einstellungen s;
    for (const FormelFall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto t = Bauteil(f.wand());
        const TTaupunkt& tp = t->Flaechenanteile[0].Taupunkt;
        ASSERT_EQ(tp.Fall, f.fall);
        ASSERT_EQ(tp.Fall == 4 ? tp.ZuerstTrocken : 0, f.zweiteVerdunstung);
        // The page body of the component sheet, in the fonts of the paper.
        const TRect r(40, 80, 40 + 811, 80 + 950);
        TBauteilGlaser glaser(&s.grafik, &s.text, &s.unterlegung);
        TRecordingDC dc(TMetricMode::Real);
        TRect flaeche = r;
        glaser.PaintGlaser(dc, flaeche, t.get(), 0, "beispiel.pro", &s.grafik, &s.text,
                           &s.unterlegung, 0, 1);
        const int oben = r.bottom - glaser.FormelHoehe();
        const int mitte = r.left + r.Width() / 2;
        Pruefung winter, sommer;
        HaelftePruefen(HaelfteLesen(dc, TRect(r.left, oben, mitte, r.bottom)), "Winter", winter);
        HaelftePruefen(HaelfteLesen(dc, TRect(mitte, oben, r.right, r.bottom)), "Sommer", sommer);
        EXPECT_EQ(winter.zeilenBrueche, f.winterBrueche);
        EXPECT_EQ(sommer.zeilenBrueche, f.sommerBrueche);
        EXPECT_EQ(winter.massen, f.winterMassen);
        EXPECT_EQ(sommer.massen, 1);
    }
}
