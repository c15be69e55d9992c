#pragma once
// The input box for the name of a component or window type.
#include <optional>
#include <string>
#include <string_view>

// A name of blanks only would be an invisible row: refused with one message.
bool NameLeer(std::string_view name);
void LeerenNamenMelden();

// A name of blanks only is asked for again: it would be an invisible row
// in the trees and catalogues. nullopt when the user cancels.
std::optional<std::string> NamenEingeben(std::string_view titel, std::string_view frage,
                                         std::string_view vorgabe, unsigned laenge);
