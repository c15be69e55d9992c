#pragma once
// The notices of the moisture result that come before a Glaser window,
// answered as the user answers them.
#include "korvalin/bauteil/BauteilAnsichten.h"
#include "platform/services/MessageBox.h"
#include "platform/window/Dialog.h"
#include "stammwerk/modell/TEinfachBauteil.h"
#include "stammwerk/modell/TRBauteil.h"
#include "testsupport/ScriptedServices.h"

#include <gtest/gtest.h>

namespace shelltest {

// The project's and the catalogue's commands report them, the editor asks
// for the judgement of an unjudged condensate mass.
inline void GlaserHinweiseBeantworten(testsupport::ScriptedServices& s, const TEinfachBauteil& e,
                                      GlaserHinweise art) {
    const auto& f = e.Diffusion.Nachweisfehler;
    int n = e.TauwasserInVerdunstungsperiode ? 1 : 0;
    if (art == GlaserHinweise::Projekt || !e.FeuchteErfuellt) {
        n += (f[0] ? 1 : 0) + (f[3] ? 1 : 0) + (f[4] ? 1 : 0);
        if (f[1] && art != GlaserHinweise::Editor) ++n;
        if (f[1] && art == GlaserHinweise::Editor && e.TauwassergrenzeAusgenommen == 0)
            s.Dialogs().Expect([](TDialog& dlg) { dlg.SendMessage(WM_COMMAND, IDCANCEL, 0); });
    }
    for (int i = 0; i < n; ++i) s.Messages().Answer(IDOK);
}

// The first area range of the type that has layers.
inline TEinfachBauteil& ErsterMitSchichten(TRBauteil& t) {
    for (TEinfachBauteil& e : t.Flaechenanteile)
        if (e.AnzahlSchichten() > 0) return e;
    ADD_FAILURE() << t.Name << " has no layers";
    return t.Flaechenanteile[0];
}

} // namespace shelltest
