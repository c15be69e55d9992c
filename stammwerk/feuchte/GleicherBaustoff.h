#pragma once
// Neighbouring layers of one material count as one layer in the moisture proof, so that
// a wall entered as 3 × 40 mm gives the verdict of the wall entered as 120 mm.
#include "stammwerk/modell/TSchicht.h"

// Same key and the same values of the diffusion and moisture calculation; the thickness
// and the name do not matter.
inline bool GleicherBaustoff(const TSchicht& a, const TSchicht& b) {
    return a.Schluessel == b.Schluessel && a.Rohdichte == b.Rohdichte && a.Lambda == b.Lambda &&
           a.Mu == b.Mu && a.Zusatzwert1 == b.Zusatzwert1 && a.Kennzeichen == b.Kennzeichen &&
           (a.Kennzeichen == 0 || a.Zusatzwert2 == b.Zusatzwert2);
}
