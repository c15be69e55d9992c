#pragma once
// A top-level window placed by its frame, as Windows places its windows: the
// corner is the frame's, title bar included, so a window placed at the top of
// the screen keeps its title bar on the screen, where it can be dragged.
#include "platform/base/Geometry.h"

class TWindow;

// The frame's top left corner with the window's size.
TRect GetFramePlacement(const TWindow& window);
// The frame's top left corner at the rectangle's, the window as large as
// the rectangle; both kept inside the screen's free area as far as they fit.
void SetFramePlacement(TWindow& window, const TRect& placement);
