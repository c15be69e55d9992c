/*
 * The base validator accepts every input and every text, reports nothing, and never claims a
 * refused entry.
 */
#include "platform/window/Validator.h"

void TValidator::Error(TWindow*) {}

bool TValidator::IsValidInput(std::string&, bool) {
    return true;
}

bool TValidator::IsValid(std::string_view) {
    return true;
}

bool TValidator::RefusedInputError(TWindow*) {
    return false;
}
