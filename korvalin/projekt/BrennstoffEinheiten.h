#pragma once
// The units a fuel is counted in, as the fuel list and the heating-system
// page offer them, and what the titles of its value columns add for each.
#include <string>
#include <vector>

namespace brennstoffeinheit {

// "m³", "kg", "Liter", "[ - ]" and "kWh", the unit of grid electricity in
// the shipped fuel list.
const std::vector<std::string>& Liste();
// "[ - ]": the calorific values are fixed at 1.
bool OhneEinheit(const std::string& einheit);
// "/m³", "/kg", "/l", nothing for "[ - ]", "/kWh"; a unit of another name,
// read from a file, is named as it stands.
std::string Titelzusatz(const std::string& einheit);

} // namespace brennstoffeinheit
