#pragma once
// The font and colour choice dialogs.
#include "platform/base/Color.h"

#include <cstdint>

struct LOGFONT;

// The point sizes a font dialog offers and accepts; 0 leaves that end open.
struct TFontSizeLimits {
    int minPoints = 0;
    int maxPoints = 0;
};

// A font's logical height in points and a size in points as a height: logical
// units are pixels at 96 per inch; the sign of a height only tells character
// from cell height.
double FontHeightPoints(int32_t height);
int32_t FontHeightOfPoints(double points);

// What the font dialog offers beside face, style and size: the Windows
// dialog's effects are strike-out, underline and the text colour.
enum class TFontEffects { None, StrikeOutUnderlineColor };

class ChooseService {
public:
    virtual ~ChooseService() = default;
    // True when the user chose; the record and the colour then hold the
    // choice. What the user left alone stays as it was stored.
    virtual bool ChooseFont(LOGFONT& font, TColor& color, TFontSizeLimits limits,
                            TFontEffects effects) = 0;
    virtual bool ChooseColor(TColor& color) = 0;
};

bool ChooseFont(LOGFONT& font, TColor& color, TFontSizeLimits limits = {},
                TFontEffects effects = TFontEffects::None);
bool ChooseColor(TColor& color);
