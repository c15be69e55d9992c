#pragma once
// The numbers of a printed calculation, each with as many decimals as its
// lines need: a reader who recomputes a line from the printed numbers and
// rounds to the printed result's decimals gets the printed result.
#include <functional>
#include <string>
#include <vector>

namespace FormelStellen {

// A number put into a formula: its value, the decimals it starts with (the
// sheet's format) and the most it may get.
class Zahl {
public:
    Zahl(double wert, int stellen, int hoechstens);
    // What a reader takes from the paper; the value itself while a line
    // measures how far this number's rounding moves it.
    double Wert() const { return genau_ ? wert_ : gedruckt_; }
    std::string Text(int breite = 0) const;
    int Stellen() const { return stellen_; }
    bool Erweiterbar() const { return stellen_ < hoechstens_; }
    void Erweitern();
    void Genau(bool genau) { genau_ = genau; }

private:
    double wert_, gedruckt_ = 0;
    int stellen_, hoechstens_;
    bool genau_ = false;
};

// One printed line: its numbers, its calculation from what they print (in
// the unit of the result's print), and the printed result it must give.
struct Zeile {
    std::vector<Zahl*> zahlen;
    std::function<double()> rechnen;
    const Zahl* ergebnis;
};

// Whether the line, recomputed from its printed numbers, prints its result.
bool Stimmt(const Zeile& z);

// Gives a number of a line that does not compute one decimal more, the one
// whose rounding moves the line's result most, until every line computes or
// none can be helped. True when every line computes.
bool Angleichen(const std::vector<Zeile>& zeilen);

} // namespace FormelStellen
