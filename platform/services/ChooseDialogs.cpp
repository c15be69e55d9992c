/*
 * Routes the font and colour choosers to Qt dialogs through a service created on first use. It
 * also converts LOGFONT heights to and from points at 96 pixels per inch.
 */
#include "platform/services/ChooseDialogs.h"

#include "platform/detail/QtValues.h"
#include "platform/services/Services.h"
#include "platform/services/detail/DialogOwner.h"
#include "platform/services/detail/FontChooser.h"

#include <QColorDialog>

#include <cmath>
#include <cstdlib>

namespace {

class QtChooseService : public ChooseService {
public:
    bool ChooseFont(LOGFONT& lf, TColor& color, TFontSizeLimits limits,
                    TFontEffects effects) override {
        qt_detail::FontChooser dialog(lf, color, limits, effects, qt_detail::DialogOwner());
        if (dialog.exec() != QDialog::Accepted) return false;
        lf = dialog.ChosenFont();
        color = dialog.ChosenColor();
        return true;
    }
    bool ChooseColor(TColor& color) override {
        const QColor c = QColorDialog::getColor(qt_detail::Qc(color), qt_detail::DialogOwner());
        // An invalid colour means the dialog was cancelled. The colour's alpha is not kept.
        if (!c.isValid()) return false;
        color = TColor(c.red(), c.green(), c.blue());
        return true;
    }
};

ChooseService& choose() {
    auto& s = CurrentServices();
    if (!s.choose) s.choose = std::make_shared<QtChooseService>();
    return *s.choose;
}

} // namespace

bool ChooseFont(LOGFONT& font, TColor& color, TFontSizeLimits limits, TFontEffects effects) {
    return choose().ChooseFont(font, color, limits, effects);
}
bool ChooseColor(TColor& color) {
    return choose().ChooseColor(color);
}

double FontHeightPoints(int32_t height) {
    // The sign is dropped: -16 and 16 both give 12 points.
    return std::abs(height) * 72.0 / 96.0;
}

int32_t FontHeightOfPoints(double points) {
    // Rounded to the nearest pixel: 11 points gives 14.67, so 15.
    return int32_t(std::lround(points * 96.0 / 72.0));
}
