/*
 * Finds a fuel's unit text in the fixed unit list; its place there decides whether the unit counts
 * as unitless and which suffix the value column titles get, and text that matches no entry is
 * named as it stands.
 */
#include "korvalin/projekt/BrennstoffEinheiten.h"

#include "stammwerk/modell/TBrennstoff.h"

namespace brennstoffeinheit {
namespace {

constexpr const char* kZusaetze[] = {"/m³", "/kg", "/l", "", "/kWh"};

// Over the unit field's width, as the fuel record holds the text.
int index(const std::string& einheit) {
    const auto& liste = Liste();
    for (size_t i = 0; i < liste.size(); ++i)
        if (einheit.compare(0, TBrennstoff::kEinheitWidth, liste[i]) == 0) return int(i);
    return -1;
}

} // namespace

const std::vector<std::string>& Liste() {
    static const std::vector<std::string> liste = {"m³", "kg", "Liter", "[ - ]", "kWh"};
    return liste;
}

bool OhneEinheit(const std::string& einheit) {
    return index(einheit) == 3;
}

std::string Titelzusatz(const std::string& einheit) {
    const int i = index(einheit);
    if (i >= 0) return kZusaetze[i];
    return einheit.empty() ? "/[ ]" : "/" + einheit;
}

} // namespace brennstoffeinheit
