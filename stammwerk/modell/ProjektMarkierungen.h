#pragma once
// The marks of replaced values across a project: the ones that hold back a
// variant's proof, named for the user, and all of them gathered and put
// back, so that an autosave copy keeps what its project file cannot hold.
#include "stammwerk/modell/Markierung.h"

#include <string>
#include <vector>

class TGesamtProjekt;
class TProjekt;

// "Bauteil "Außenwand", Innentemperatur Tauperiode": the unconfirmed values
// that the variant's proof uses (those on pages `FuerNachweis`, its own and
// those of the types and windows it places).
std::vector<std::string> NachweisMarkierungen(const TProjekt& v);

// Each unconfirmed value of the project named as the opening message names
// it, with the page that confirms it: "Bauteil "Wand": Rse (Bauteil, "Typ")".
std::vector<std::string> UnbestaetigteWerte(const TGesamtProjekt& g);
// One of them: `was` "Bauteil", "Fenster" or "Variante", the item's name.
std::string UnbestaetigterWert(const char* was, const std::string& name, const Markierung& m);

// Whether the variant, its types or its windows hold a mark.
bool HatMarkierungen(const TProjekt& v);
// Lifts every mark of the variant, its types and its windows; the results
// are left for the caller to compute.
void MarkierungenAufheben(TProjekt& v);

std::vector<GespeicherteMarkierung> MarkierungenSammeln(const TGesamtProjekt& g);
// Marks the items named; marks of items the project no longer has are
// dropped. The verdicts of the variants concerned are computed anew.
void MarkierungenSetzen(TGesamtProjekt& g, const std::vector<GespeicherteMarkierung>& m);
