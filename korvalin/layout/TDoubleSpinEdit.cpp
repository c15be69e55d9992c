/*
 * Renders the field's value with one decimal, left-padded with blanks to four characters.
 * ShownValue parses that text back to give the value as the field displays it.
 */
#include "korvalin/layout/TDoubleSpinEdit.h"

#include <charconv>

TDoubleSpinEdit::TDoubleSpinEdit(TWindow* parent, int resourceId, unsigned textLimit)
    : TSpinEditBase<double>(parent, resourceId, textLimit, 1.0, 10.0, 0.0, 1230.0) {}

std::string TDoubleSpinEdit::Format(double value) const {
    char buffer[400];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    // A failed conversion leaves the text blank, and ShownValue then returns Value itself. For
    // example, 3.14 shows as " 3.1".
    std::string text(buffer, error == std::errc() ? end : buffer);
    // Field width 4, padded with blanks on the left.
    if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
    return text;
}

double TDoubleSpinEdit::ShownValue() const {
    const std::string text = Format(Value);
    const size_t anfang = text.find_first_not_of(' ');
    double shown = Value;
    if (anfang != std::string::npos)
        std::from_chars(text.data() + anfang, text.data() + text.size(), shown);
    return shown;
}
