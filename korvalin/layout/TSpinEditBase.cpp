#include "korvalin/layout/TSpinEditBase.h"

#include "platform/services/MessageBox.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/ResponseTable.h"
#include "platform/window/Validator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

template <class T>
TSpinEditBase<T>::TSpinEditBase(TWindow* parent, int resourceId, unsigned textLimit, T step,
                                T pageStep, T min, T max)
    : TEdit(parent, resourceId, textLimit), Step(step), PageStep(pageStep), Min(min), Max(max),
      Value(0), beforeTyping_(0) {
    ShowSpinArrows();
    SetValidator(new Eingabe(*this));
    Responses().Message(WM_VSCROLL, [this](WPARAM wp, LPARAM) {
        evVScroll(LOWORD(wp), HIWORD(wp));
        return TResult(0);
    });
}

template <class T>
void TSpinEditBase<T>::SetupWindow() {
    TEdit::SetupWindow();
    SetValue(Value);
}

template <class T>
void TSpinEditBase<T>::SetValue(T value) {
    setWide(value);
}

template <class T>
void TSpinEditBase<T>::ShowValue(T value) {
    Value = beforeTyping_ = value;
    SetText(Format(Value));
    if (!IsCreated()) return;
    NotifyParent(EN_UPDATE);
    NotifyParent(EN_CHANGE);
}

template <class T>
void TSpinEditBase<T>::setWide(Wide value) {
    if (value < Min) value = Min;
    if (value > Max) value = Max;
    ShowValue(T(value));
}

template <class T>
void TSpinEditBase<T>::evVScroll(uint32_t code, uint32_t thumbPos) {
    step(code, thumbPos);
    takeFocus();
}

template <class T>
bool TSpinEditBase<T>::step(uint32_t code, uint32_t thumbPos) {
    switch (code) {
    case SB_LINEUP:
        setWide(Wide(Value) + Step);
        return true;
    case SB_LINEDOWN:
        setWide(Wide(Value) - Step);
        return true;
    case SB_PAGEUP:
        setWide(Wide(Value) + PageStep);
        return true;
    case SB_PAGEDOWN:
        setWide(Wide(Value) - PageStep);
        return true;
    case SB_THUMBPOSITION:
        setWide(Wide(thumbPos));
        return true;
    case SB_TOP:
        SetValue(Min);
        return true;
    case SB_BOTTOM:
        SetValue(Max);
        return true;
    default:
        return false;
    }
}

template <class T>
void TSpinEditBase<T>::EvKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) {
    // The keys do what the arrows' codes do; End goes down to the lower
    // bound, Home up to the upper one.
    static const std::pair<uint32_t, uint32_t> kKeys[] = {
        {VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN}, {VK_END, SB_TOP},
        {VK_HOME, SB_BOTTOM},  {VK_UP, SB_LINEUP},     {VK_DOWN, SB_LINEDOWN},
    };
    bool handled = false;
    for (auto [k, code] : kKeys)
        if (k == key) handled = step(code, 0);
    if (!handled) TEdit::EvKeyDown(key, repeatCount, flags);
    takeFocus();
}

namespace {

// The whole text as one number; blanks around it are allowed and the decimal
// comma counts as a point.
template <class T>
std::optional<T> parseTyped(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    std::string_view v = text;
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (v.empty() || error != std::errc() || end != v.data() + v.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

// The field hears of every change the user makes through its validator,
// which refuses nothing.
template <class T>
class TSpinEditBase<T>::Eingabe : public TValidator {
public:
    explicit Eingabe(TSpinEditBase& spin) : spin_(spin) {}
    bool IsValidInput(std::string& text, bool) override {
        spin_.typed(text);
        return true;
    }

private:
    TSpinEditBase& spin_;
};

template <class T>
void TSpinEditBase<T>::typed(const std::string& text) {
    // Clamped, but the text stays as typed until the field is left. Text that
    // is no number falls back to the value from before the typing, not to the
    // number of some half-typed state ("2,5" of "2,5,1").
    const auto zahl = parseTyped<T>(text);
    Value = zahl ? std::min(std::max(*zahl, Min), Max) : beforeTyping_;
}

template <class T>
void TSpinEditBase<T>::EvKillFocus(HWND getFocus) {
    const std::string text = GetText();
    if (text != Format(Value)) ShowValue(Value);
    beforeTyping_ = Value;
    TEdit::EvKillFocus(getFocus);
    // Left for another field of the program (not for Abbrechen): text that is
    // no number is named with the value that stays.
    auto* to = TWindow::FromHandle(getFocus);
    if (parseTyped<T>(text) || !to || to == this || to->GetId() == IDCANCEL) return;
    std::string wert = Format(Value);
    wert.erase(0, wert.find_first_not_of(' '));
    MessageBox(
        (text.empty() ? std::string("Das Feld ist leer.") : "\"" + text + "\" ist keine Zahl.") +
            "\nEs bleibt beim Wert " + wert + ".",
        "Eingabe-Prüfung", MB_OK | MB_ICONEXCLAMATION);
}

template <class T>
void TSpinEditBase<T>::takeFocus() {
    if (!HasFocus()) SetFocus();
}

template class TSpinEditBase<int32_t>;
template class TSpinEditBase<double>;
