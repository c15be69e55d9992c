#pragma once
// How wide a text is in the font a window draws with, in pixels; for
// layouts that must give a text the room it needs.
#include <string_view>

class TWindow;

int TextWidth(const TWindow& window, std::string_view text);
// How tall the text is wrapped at word boundaries into the width, in pixels.
int WrappedTextHeight(const TWindow& window, std::string_view text, int width);
