#pragma once
// A top-level window placed by its frame, as Windows places its windows: the
// corner is the frame's, title bar included, so a window placed at the top of
// the screen keeps its title bar on the screen, where it can be dragged.
#include "platform/base/Geometry.h"

class TWindow;

// A placement is the frame's top left corner with the size of the window
// inside the frame. Reading and setting agree, so that a stored placement
// comes back unchanged; the frame's own width is left out because it is not
// known before the window manager has framed the window, and a stored size
// with it would grow the window by the frame at every start.
TRect GetFramePlacement(const TWindow& window);
// The frame's corner at the rectangle's, the window as large as the
// rectangle; both kept inside the screen's free area as far as they fit.
void SetFramePlacement(TWindow& window, const TRect& placement);
