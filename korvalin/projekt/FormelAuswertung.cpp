#include "korvalin/projekt/FormelAuswertung.h"

#include "hilfsmittel/Formatter.h"

#include <charconv>

namespace {

constexpr double kGrenze = 9999999.0; // above it values are written with "%G"

} // namespace

std::string ErgebnisText(double wert) {
    // An unordered value goes the first way, as the comparison lets it.
    return QTX_format(wert > kGrenze ? "%G" : "%4.3lf", wert);
}

std::string ListenWertText(double wert) {
    if (wert > kGrenze) return QTX_format("%G", wert); // 'G' keeps the point
    return FormelZahlText(wert);
}

std::string FormelZahlText(double wert) {
    char text[400];
    const auto r = std::to_chars(text, text + sizeof text, wert, std::chars_format::fixed, 3);
    return std::string(text, r.ptr);
}
