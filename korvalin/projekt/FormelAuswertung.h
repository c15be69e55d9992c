#pragma once
// The numbers of the area and volume calculator as its fields and list show
// them; the evaluation itself is the utilities' (FormelAuswerten).
#include "hilfsmittel/FormelAuswertung.h"

#include <string>

// The result field and the total: the program's formatter with "%4.3lf", above
// 9999999.0 "%G".
std::string ErgebnisText(double wert);
// A value cell of the list: "%4.3lf" with a decimal point, above 9999999.0 "%G".
std::string ListenWertText(double wert);
// A value written as a formula: "%4.3lf" with a decimal point, whatever the
// locale, so that it reads back as the same number.
std::string FormelZahlText(double wert);
