/*
 * Returns a set of FeuchteLage bits saying where the limits and remarks go, or 0 to keep them
 * after the table or the diagram.
 */
#include "korvalin/datenblatt/FeuchteLage.h"

int FeuchteLage(const FeuchteRaum& r) {
    const bool g = r.grenzen >= 0, h = r.hinweise >= 0;
    const int alle = (g ? r.grenzen : 0) + (g && h ? r.abstand : 0) + (h ? r.hinweise : 0);
    if (r.unterDiagramm < 0)
        return r.tabelleHier && r.tabelleKannGehen && alle > r.unterTabelle &&
                       alle <= r.unterTabelleNeu
                   ? FeuchteLageNeueSeite
                   : 0;
    if (alle <= r.unterDiagramm) return 0;
    const auto vor = [&](int unter) -> int {
        // When both blocks exist and the limits fit under the diagram, only the remarks move
        // ahead, and only if they fit in the given room.
        if (g && h && r.grenzen <= r.unterDiagramm && r.hinweise <= unter)
            return FeuchteLageHinweiseVor;
        if (alle <= unter)
            return (g ? FeuchteLageGrenzenVor : 0) | (h ? FeuchteLageHinweiseVor : 0);
        return 0;
    };
    if (const int v = vor(r.unterTabelle)) return v;
    if (const int v = r.tabelleHier && r.tabelleKannGehen ? vor(r.unterTabelleNeu) : 0)
        return v | FeuchteLageNeueSeite;
    return 0;
}
