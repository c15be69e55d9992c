#pragma once
// Cross-sections for the tests of the Glaser calculation, built layer by layer from the inside.
#include "stammwerk/modell/TEinfachBauteil.h"

#include <vector>

struct GlaserLage {
    double d;       // mm
    double lambda;  // W/(mK)
    double mu;      // first value
    double mu2;     // second value, taken on the cold side of the condensation plane
    double sd = 0;  // m; when not 0 the layer's s_d is given directly
    double rho = 0; // kg/m³
    TBaustoffSchluessel schluessel{0, 4, 1, 1, 1}; // masonry, no system material
};

inline TEinfachBauteil GlaserWand(const std::vector<GlaserLage>& lagen) {
    TEinfachBauteil w;
    for (const GlaserLage& l : lagen) {
        TBaustoff b;
        b.Schluessel = l.schluessel;
        b.Rohdichte = l.rho;
        b.Schichtdicke = l.d;
        b.Lambda = l.lambda;
        b.Mu = l.mu;
        b.Zusatzwert1 = l.mu2;
        b.Kennzeichen = l.sd != 0;
        b.Zusatzwert2 = l.sd;
        w.SchichtHinzufuegen(short(w.AnzahlSchichten() - 1), &b);
    }
    return w;
}

// Rsi and Rse of an outside wall, m²K/W, the usual DIN 4108 values.
inline constexpr double kRsiWand = 0.13;
inline constexpr double kRseWand = 0.04;

// The whole calculation with the moisture proof, standard climate unless given.
inline void GlaserRechnen(TEinfachBauteil& w, const TKlima& klima = TKlima(),
                          int Feuchteoption = 0) {
    w.Berechnungen(klima, TTemperatur(), kRsiWand, kRseWand, 1, 1, false, 1, Feuchteoption, 0, 1);
}

// Insulation followed by three thin layers whose s_d per resistance rises outwards: one zone
// over boundaries 2..4.
inline TEinfachBauteil ZonenWand() {
    return GlaserWand({{15, 0.7, 10, 10},
                       {80, 0.04, 1, 1},
                       {20, 0.04, 10, 10},
                       {20, 0.04, 40, 40},
                       {20, 0.5, 100, 100}});
}

// Two vapour checks behind insulation: a condensation plane at boundaries 2 and 4.
inline TEinfachBauteil ZweiEbenenWand() {
    return GlaserWand({{15, 0.7, 10, 10},
                       {60, 0.04, 1, 1},
                       {5, 0.2, 100, 100},
                       {60, 0.04, 1, 1},
                       {10, 0.8, 300, 300}});
}

// A timber frame from the inside: plasterboard 12,5 mm, OSB 8 mm (μ 350/450), mineral wool
// 160 mm, the outer board(s), a ventilated cavity and a softwood cladding.
inline const TBaustoffSchluessel kNadelholzSchluessel{0, 6, 0, 0, 1};
inline const TBaustoffSchluessel kSperrholzSchluessel{0, 6, 1, 0, 1};
inline TEinfachBauteil HolzrahmenWand(const std::vector<GlaserLage>& platte) {
    std::vector<GlaserLage> lagen{{12.5, 0.25, 8, 8, 0, 900, {0, 3, 0, 0, 1}},
                                  {8, 0.13, 350, 450, 0, 650, {0, 6, 1, 1, 1}},
                                  {160, 0.04, 1, 1, 0, 10, {0, 5, 0, 0, 1}}};
    lagen.insert(lagen.end(), platte.begin(), platte.end());
    lagen.push_back({40, 1.0, 1, 1, 0, 1.3, {0, 9, 0, 3, 1}}); // "Luftschicht bewegt"
    lagen.push_back({24, 0.13, 40, 40, 0, 500, kNadelholzSchluessel});
    return GlaserWand(lagen);
}
inline GlaserLage SperrholzLage(double d) {
    return {d, 0.13, 50, 400, 0, 500, kSperrholzSchluessel};
}
inline GlaserLage NadelholzLage(double d, TBaustoffSchluessel k = kNadelholzSchluessel) {
    return {d, 0.13, 40, 40, 0, 500, k};
}
