#pragma once
// Where the windows keep their sizes, rectangles and column widths: section
// "Einstellungen" of korpus.ini, read as a window opens and written as it
// closes. Those writes wait only briefly for another program's update of the
// file and are dropped while it holds it: a close never hangs on them, and
// the window opens at its size stored before.
#include "platform/profile/Profile.h"

TProfile Fenstermasse();
