#pragma once
// The three texts of a header or footer line (left, centre, right) set into
// their band so that none prints over another: on one line when they fit,
// else set smaller, else with the centre text on a second line, and at the
// smallest size shortened with "...".
#include "platform/base/Geometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TDC;

namespace KopfFussZeile {

struct Teil {
    std::string text;
    TRect rect;
    uint32_t ausrichtung; // DT_LEFT, DT_CENTER or DT_RIGHT
};

struct Satz {
    int32_t hoehe = 0; // the font's lfHeight the parts are set in
    std::vector<Teil> teile;
};

// Lays the texts out in `band` with the font selected in `dc`, no smaller than
// `kleinsteHoehe` (the size of an lfHeight); `abstand` widens the left and right parts'
// rectangles, as the header's do. The font selected stays as it was.
Satz Setzen(TDC& dc, const TRect& band, const std::array<std::string, 3>& texte, int32_t abstand,
            int32_t kleinsteHoehe);

// Draws a laid-out line with the font selected in `dc` set to its height.
void Zeichnen(TDC& dc, const Satz& satz);

} // namespace KopfFussZeile
