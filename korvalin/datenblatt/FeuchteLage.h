#pragma once
// Where an area range's condensation limits and moisture remarks stand on the
// component sheets: after the layer table or the Glaser diagram, or before the
// diagram where only a page before has room for them.

// The places, as bits.
enum : int {
    FeuchteLageGrenzenVor = 1,  // the limits before the Glaser diagram
    FeuchteLageHinweiseVor = 2, // the remarks before the Glaser diagram
    FeuchteLageNeueSeite = 4,   // the layer table opens a page, with them under it
};

// The heights of the blocks (-1: not shown) and the room under the table where it goes,
// under it on a page of its own, and under the diagram (-1: none).
struct FeuchteRaum {
    int grenzen = -1, hinweise = -1, abstand = 0;
    bool tabelleHier = true;
    // The table may open the next page: the page it leaves keeps enough on it.
    bool tabelleKannGehen = true;
    int unterTabelle = 0, unterTabelleNeu = 0, unterDiagramm = -1;
};

// They follow the table, or the diagram where there is one; where they do not fit
// there, what fits stands under the table, which takes them to the next page when
// they fit only there. Otherwise they keep their place.
int FeuchteLage(const FeuchteRaum& r);
