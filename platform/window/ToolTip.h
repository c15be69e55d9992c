#pragma once
// The text shown when the mouse rests on a window, also on a greyed one
// (empty: none).
#include <string>
#include <string_view>

class TWindow;

void SetToolTip(TWindow& window, std::string_view text);
std::string GetToolTip(const TWindow& window);
