/*
 * Widens the decimals of a printed calculation until each line recomputes to its printed result.
 * Each Zahl keeps its exact value next to the value its current text reads back as. Stimmt
 * recomputes a line from the read-back values and compares texts. Angleichen repeatedly finds a
 * failing line, probes which of its numbers moves the result most when taken exactly, and gives
 * that number one more decimal.
 */
#include "tauplot/diagramm/FormelStellen.h"

#include "tauplot/diagramm/DiagrammZahl.h"

#include <charconv>
#include <cmath>

namespace FormelStellen {

namespace {

double gelesen(const std::string& text) {
    double x = 0;
    // Leading spaces are skipped because from_chars does not accept leading whitespace. If nothing
    // parses, the value stays 0.
    const char* anfang = text.data() + text.find_first_not_of(' ');
    std::from_chars(anfang, text.data() + text.size(), x);
    return x;
}

} // namespace

Zahl::Zahl(double wert, int stellen, int hoechstens)
    : wert_(wert), stellen_(stellen), hoechstens_(std::max(stellen, hoechstens)) {
    gedruckt_ = gelesen(Text());
}

std::string Zahl::Text(int breite) const {
    return DiagrammZahl::Festkomma(wert_, breite, stellen_);
}

void Zahl::Erweitern() {
    if (!Erweiterbar()) return;
    ++stellen_;
    // The number is read back from its new text, so Wert() follows what is now printed. A value of
    // 1.5 printed as 2 with no decimals reads back as 1.5 once it has one.
    gedruckt_ = gelesen(Text());
}

bool Stimmt(const Zeile& z) {
    const double x = z.rechnen();
    // The comparison is between texts at the result's decimals, so the line agrees exactly when a
    // reader's rounding would give the printed result. NaN and infinities never agree.
    return std::isfinite(x) &&
           DiagrammZahl::Festkomma(x, 0, z.ergebnis->Stellen()) == z.ergebnis->Text();
}

bool Angleichen(const std::vector<Zeile>& zeilen) {
    // Every step adds a decimal, and the decimals are capped: the loop ends.
    for (;;) {
        bool alle = true, erweitert = false;
        for (const Zeile& z : zeilen) {
            if (Stimmt(z)) continue;
            alle = false;
            // This is the result from the printed numbers, taken before probing, so each probe
            // measures its own number's rounding alone.
            const double gedruckt = z.rechnen();
            Zahl* groesste = nullptr;
            double wirkung = 0;
            for (Zahl* n : z.zahlen) {
                if (!n->Erweiterbar()) continue;
                // The number is switched to its exact value only for this one evaluation and
                // switched back at once, so later probes and lines see printed values again.
                n->Genau(true);
                const double w = std::abs(z.rechnen() - gedruckt);
                n->Genau(false);
                // Only a strictly larger effect replaces the choice, so on ties the earlier number
                // in the line wins.
                if (!groesste || w > wirkung) {
                    groesste = n;
                    wirkung = w;
                }
            }
            // A failing line whose numbers are all at their cap is passed over. If every failing
            // line is like this, the pass widens nothing and the call answers false.
            if (!groesste) continue;
            groesste->Erweitern();
            erweitert = true;
            break; // a number may serve several lines: look at all of them again
        }
        if (alle) return true;
        if (!erweitert) return false;
    }
}

} // namespace FormelStellen
