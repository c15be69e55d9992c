// Where the condensation limits and the moisture remarks of an area range stand, for
// the rooms a page leaves under the layer table and under the Glaser diagram.
#include "korvalin/datenblatt/FeuchteLage.h"

#include <gtest/gtest.h>

namespace {

// Each case gives the free heights under the table and under the diagram, and the bits FeuchteLage
// should return. The 261 is 208 + 10 + 43, so an unterDiagramm of exactly 261 still holds both and
// gives 0.
TEST(FeuchteLage, WhatFitsNowhereElseStandsBeforeTheDiagramOrTakesTheTableAlong) {
    // Limits 208, remarks 43, 10 between them: both together need 261.
    const auto raum = [](bool hinweise, int unterTabelle, int unterTabelleNeu, int unterDiagramm,
                         bool tabelleHier = true) {
        FeuchteRaum r;
        r.grenzen = 208;
        // Minus one stands for no remarks, and every such case expects no h bit. An unterTabelle
        // of exactly 208 is just enough for the limits alone, giving g.
        r.hinweise = hinweise ? 43 : -1;
        r.abstand = 10;
        r.tabelleHier = tabelleHier;
        r.unterTabelle = unterTabelle;
        r.unterTabelleNeu = unterTabelleNeu;
        r.unterDiagramm = unterDiagramm;
        return r;
    };
    // The expected lage is an OR of these flags; 0 sets none of them, as when both stay under the
    // diagram.
    const int g = FeuchteLageGrenzenVor, h = FeuchteLageHinweiseVor, neu = FeuchteLageNeueSeite;
    const struct {
        const char* fall;
        FeuchteRaum r;
        int lage;
    } faelle[] = {
        {"both under the diagram", raum(true, 0, 600, 261), 0},
        {"remarks under the table, limits under the diagram", raum(true, 60, 600, 240), h},
        {"a table page too full for the remarks", raum(true, 42, 600, 240), h | neu},
        {"neither under the diagram: both under the table", raum(true, 261, 600, 140), g | h},
        {"limits alone under the table", raum(false, 208, 600, 140), g},
        {"only a fresh page takes them", raum(false, 100, 600, 140), g | neu},
        {"the table opens a page anyway", raum(false, 100, 100, 140, false), 0},
        {"the table would leave a nearly empty page",
         [&] {
             FeuchteRaum r = raum(false, 100, 600, 140);
             // This is the same room as the fresh-page case, which expects g | neu; with the table
             // unable to go, the result becomes 0.
             r.tabelleKannGehen = false;
             return r;
         }(),
         0},
        {"nowhere: they keep their place", raum(true, 100, 200, 140), 0},
        {"no diagram, room under the table", raum(true, 261, 600, -1), 0},
        {"no diagram, the table goes along", raum(true, 260, 600, -1), neu},
        {"no diagram, not even a fresh page", raum(true, 200, 250, -1), 0},
    };
    for (const auto& f : faelle) EXPECT_EQ(FeuchteLage(f.r), f.lage) << f.fall;
}

} // namespace
