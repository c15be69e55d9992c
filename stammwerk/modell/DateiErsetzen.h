#pragma once
// Writing a data file over the version noted in its DateiStand.
#include "stammwerk/modell/DateiStand.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

// Writes `bytes` over p unless another program wrote p since `stand` noted
// it; then `meldung` of p goes to `fehler`. The check and the write hold
// p's update lock, so that two programs cannot both find the file unchanged
// and write over each other's entries; without the lock nothing is written
// and its reason goes to `fehler`. Notes the new version when written.
bool DateiErsetzen(DateiStand& stand, const std::filesystem::path& p,
                   std::span<const uint8_t> bytes, std::string& fehler,
                   std::string (*meldung)(const std::filesystem::path&));
