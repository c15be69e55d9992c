#pragma once
// The two component catalogues: the maker's "bt_qtx.dat" (Katalog 1) and the
// user's "bt_anw.dat" (2). There is no DIN component catalogue.
#include "stammwerk/modell/TKatalogDatei.h"
#include "stammwerk/modell/TRBauteil.h"

class TBauteilDatei : public TKatalogDatei<TRBauteil> {
public:
    static const TKatalogArt Art;

    explicit TBauteilDatei(const std::filesystem::path& verzeichnis)
        : TKatalogDatei<TRBauteil>(Art, verzeichnis) {}

    // The catalogue group of a component kind; -1 for a kind without one.
    static int GruppeDerBauteilart(int bauteilart);

    // Saves the file of b, a record of this catalogue, with b as it is now,
    // its editor's changes included (Uebernehmen). When its kind demands
    // another group, b moves there first, with a new position slot and
    // record number. 1 done; 0 not saved: b keeps its old group and key.
    int BauteilUebernehmen(TRBauteil* b);
};
