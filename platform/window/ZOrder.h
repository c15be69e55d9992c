#pragma once
// SetWindowPos for the Z order only.
#include <cstdint>

class TWindow;

// The window comes directly behind its sibling after (null: first), which is
// also its place in the Tab order; position, size and activation stay. A
// window without parent, or an after of another parent, changes nothing.
void SetZOrderAfter(TWindow& window, TWindow* after);

// Puts a top-level window into the top-most band (it stays above the
// windows outside the band) or takes it out; position, size, visibility
// and activation stay.
void SetTopMost(TWindow& window, bool topMost);
bool IsTopMost(const TWindow& window);

// SetForegroundWindow: a top-level window comes to the front and takes the
// activation (the window manager may refuse it to a program in the
// background).
void SetForegroundWindow(TWindow& window);

// A top-level window to the front of its band, without the activation.
void RaiseWindow(TWindow& window);

// The window system's id of a top-level window, which may be handed to
// another program; 0 when the window is not made or the platform has none.
uint32_t NativeWindowId(const TWindow& window);

// SetWindowPos across programs: the top-level window `window` comes directly
// behind `above`, which comes to the front of its band (both native ids;
// either may be another program's); position, size and activation stay.
// The window manager does it (_NET_RESTACK_WINDOW); false where none offers
// that, as without X11.
bool StackBehind(uint32_t window, uint32_t above);
