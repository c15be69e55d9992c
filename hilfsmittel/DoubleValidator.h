#pragma once
// Edit fields for decimal numbers: keystrokes are filtered so that the field
// holds at most a leading sign, digits and one decimal point (a typed ','
// becomes '.') and an exponent ("1e308"); the finished entry must lie in
// [minimum, maximum].
#include "platform/window/Validator.h"

#include <cstdint>

// The one message for a number field or cell left empty; `symbol` is the
// message box icon (MB_ICON...).
void LeereEingabeMelden(uint32_t symbol);
// Typed characters were refused: one message when the entry ends.
void EingabeVerworfenMelden();

class TDoubleValidator : public TValidator {
public:
    TDoubleValidator(double min, double max);
    ~TDoubleValidator() override;

    // Tells the user what is wrong: an empty field, the range, or the input format.
    void Error(TWindow* owner) override;
    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(std::string_view text) override;
    // Tells the input format.
    bool RefusedInputError(TWindow* owner) override;

    // The keystroke filter both double validators share.
    static bool FilterDoubleInput(std::string& text);

private:
    double minimum_;
    double maximum_;
    enum class Fehler { Format, Leer, Bereich };
    Fehler fehler_ = Fehler::Format; // why the last IsValid failed
};
