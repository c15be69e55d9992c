#include "hilfsmittel/DoubleValidator2.h"

#include "hilfsmittel/DoubleValidator.h"

TDoubleValidator2::TDoubleValidator2(double, double) {}

TDoubleValidator2::~TDoubleValidator2() = default;

bool TDoubleValidator2::IsValidInput(std::string& text, bool suppressFill) {
    // Typing is judged, and a refused keystroke told, as in the range validator.
    return TDoubleValidator(0, 0).IsValidInput(text, suppressFill);
}

bool TDoubleValidator2::IsValid(std::string_view) {
    return true;
}
