#pragma once
// The ranges that the dialogs and table cells accept for the values typed
// into them. A project file is checked against the same ranges when it is
// read (WertePruefung.h), so that a file holds nothing no dialog would take.

struct Eingabebereich {
    double Von, Bis;
};

namespace eingabe {

// Climate dialogs: temperatures °C, relative humidities % (the model keeps
// fractions), periods h.
inline constexpr Eingabebereich KlimaTemperatur{-40, 100};
inline constexpr Eingabebereich Feuchte{0, 100};
inline constexpr Eingabebereich Periode{0, 8768};
// Shorter periods are taken by no climate page and, read from a file, kept
// and marked (KlimaPruefung.h): a period under an hour proves nothing
// (the Glaser periods of DIN 4108-3 last 1440 and 2160 h).
inline constexpr double kKuerzestePeriode = 1; // h
// Temperature dialog, °C.
inline constexpr Eingabebereich Temperatur{-50, 100};

// Layer table cells and the material dialogs.
inline constexpr Eingabebereich Schichtdicke{0, 99999}; // mm
// No building layer is thicker: a layer typed thicker (a digit too many) is
// taken only after a question.
inline constexpr double kSchichtdickeRueckfrage = 1000; // mm
inline constexpr Eingabebereich Rohdichte{0, 9999};     // kg/m³
inline constexpr Eingabebereich Lambda{0, 99999};       // W/(m·K)
// No building material conducts less: vacuum insulation panels, the best
// there are, reach about 0.004 W/(m·K) (DIN 4108-4 and their approvals).
// A smaller λ of an ordinary layer is refused by every dialog and, read
// from a file, kept and marked (WertePruefung.h).
inline constexpr double kKleinstesLambda = 0.001;           // W/(m·K)
inline constexpr Eingabebereich Waermekapazitaet{0, 99999}; // J/(kg·K)
// µ, s_d and the other number cells.
inline constexpr Eingabebereich Zelle{0, 99999999};
// The table's resistance row, m²K/W: Rsi, Rse and a system layer's R.
inline constexpr Eingabebereich Widerstand{0, 9999};
// The system material dialog's resistance, m²K/W.
inline constexpr Eingabebereich Systemwiderstand{0, 99};
// A system layer keeps its resistance through λ = d / R, R at least
// 0.0001 m²K/W: its λ reaches what its thickness allows.
inline constexpr double kKleinsterWiderstand = 0.0001; // m²K/W
inline constexpr Eingabebereich SystemLambda{0, 0.001 * Schichtdicke.Bis / kKleinsterWiderstand};

// Component type dialog: Rsi, Rse, m²K/W.
inline constexpr Eingabebereich Uebergangswiderstand{0, 10};
// Area ranges: share in %.
inline constexpr Eingabebereich Flaechenanteil{0, 100};
// A U-value given directly, W/(m²K).
inline constexpr Eingabebereich kWert{0, 999};

// Window dialogs: g and z 0..1, a, k_F, k_R, k_V, frame share in %,
// inclination in degrees, shading in %.
inline constexpr Eingabebereich gWert{0, 1};
inline constexpr Eingabebereich Fensterkennwert{0, 9};
inline constexpr Eingabebereich Rahmenanteil{0, 100};
inline constexpr Eingabebereich zFaktor{0, 1};
inline constexpr Eingabebereich Neigung{0, 90};
inline constexpr Eingabebereich Verschattung{0, 100};

// Area and volume calculator, m² or m³, either sign.
inline constexpr Eingabebereich FlaecheVolumen{-999999.99, 999999.99};

// Project settings pages.
inline constexpr Eingabebereich Waermerueckgewinnungsgrad{0, 100}; // %
inline constexpr Eingabebereich InterneGewinne{0, 1000000};        // kWh/a
inline constexpr Eingabebereich Nutzflaeche{0, 9999999};           // m²
inline constexpr Eingabebereich Unterschreitung{0, 100};           // %
inline constexpr Eingabebereich Zielwert{0, 999};                  // kWh/(m²a)
inline constexpr Eingabebereich Gradtagzahl{0, 100000};            // Kd/a
inline constexpr Eingabebereich Wirkungsgrad{1, 200};              // %
inline constexpr Eingabebereich Wassertemperatur{0, 100};          // °C
inline constexpr Eingabebereich WarmwasserLiter{0, 1000000};       // l/d

} // namespace eingabe
