#pragma once
// A catalogue-free wall of one plaster layer, for opening the component
// editor without a project.
#include "stammwerk/modell/TBaustoff.h"
#include "stammwerk/modell/TRBauteil.h"

#include <memory>

namespace shelltest {

inline std::unique_ptr<TRBauteil> PutzWand() {
    auto b = std::make_unique<TRBauteil>();
    b->Name = "Wand";
    b->FlaechenanteilNeu();
    TBaustoff putz;
    putz.Name = "Putz";
    putz.Lambda = 0.7;
    putz.Schichtdicke = 15;
    b->Flaechenanteile[0].SchichtHinzufuegen(-1, &putz);
    return b;
}

} // namespace shelltest
