#pragma once
// DIN 4108-3: condensate taken up by wood may raise its mass-related moisture content by at
// most 5 %, by wood-based materials by at most 3 %, besides the 1,0 / 0,5 kg/m² limits.
#include <optional>
#include <string>

class TEinfachBauteil;
struct TBaustoffSchluessel;

enum class Holzart { Keins, Vollholz, Holzwerkstoff };

// Group 6 "Holz und Holzwerkstoffe"; the shipped catalogues keep solid wood in subgroup 0.
// Other materials of the group (the shipped subgroups of boards, the user's own, new
// layers) do not say which they are and take the stricter limit of wood-based materials.
Holzart HolzartVon(const TBaustoffSchluessel& s);
double HolzfeuchteGrenze(Holzart art); // fraction of the dry mass

// One wood member (neighbouring layers of one material) and the condensate of the
// condensation period at its faces and between its layers.
struct HolzfeuchtePruefung {
    int ersteSchicht = -1; // list positions of the member's first and last layer
    int letzteSchicht = -1;
    Holzart art = Holzart::Keins;
    std::string name;
    double tauwasser = 0; // kg/m²
    double masse = 0;     // ρ·d of the member, kg/m²
    double anstieg = 0;   // tauwasser / masse; infinite without a mass

    bool erfuellt() const { return anstieg <= HolzfeuchteGrenze(art); }
};

// The member nearest to (or furthest over) its limit, or none when no condensate worth the
// name reaches wood. Reads the results of the last moisture run.
std::optional<HolzfeuchtePruefung> HolzfeuchtePruefen(const TEinfachBauteil& e);

// Whether a breach still has to give the verdict, or a remark before it has.
enum class Feuchteurteil { Nennen, SchonGenannt };

// The sheet's and the editor's line on the check ("… = 4,3 % > 3 % …").
std::string HolzfeuchteText(const HolzfeuchtePruefung& p,
                            Feuchteurteil urteil = Feuchteurteil::Nennen);
