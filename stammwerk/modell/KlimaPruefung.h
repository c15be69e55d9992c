#pragma once
// The climate's check. A moisture proof needs a condensation and an
// evaporation period of at least an hour (eingabe::kKuerzestePeriode):
// without a condensation period the Glaser method finds no condensate, and
// a wall that fails under any real climate would pass; a period of seconds
// proves nothing either. The climate pages refuse such a period, reading a
// file keeps and marks it, and no moisture verdict is met with it.
#include <string>

struct TKlima;

// The periods' names in messages and marks.
extern const char* const kTauperiodeFeld;
extern const char* const kVerdunstungsperiodeFeld;

// Whether `stunden` can be the length of a period of the proof.
bool PeriodeBrauchbar(double stunden);

// The climate pages' refusal of the period `feld` typed as `stunden`;
// empty when it can be taken.
std::string PeriodeAblehnung(const char* feld, double stunden);

// The remark beside a moisture verdict held back by the period `feld` of
// `stunden`, naming its value.
std::string PeriodeHinweis(const char* feld, double stunden);

// The first period of k no proof can stand on (the condensation period
// before the evaporation period); nullptr when both can.
const char* UnbrauchbarePeriode(const TKlima& k);

// Whether the climate can carry a moisture proof.
bool KlimaBrauchbar(const TKlima& k);

// The remark beside a moisture verdict held back by the climate; empty when
// nothing holds it back.
std::string KlimaHinweis(const TKlima& k);

// The decimals a period is printed with: none for whole hours, as many as a
// fraction of an hour kept from a file needs (at most 9), so that the pages
// and fields name the value the proof holds back.
int DauerStellen(double stunden);
// The printf format of a period's field: "%1.0lf" for whole hours; a period
// too short for 9 decimals that is not 0 (a subnormal from a file) in the
// exponent form, so that the field never shows 0 for it.
std::string DauerFormat(double stunden);
// A period as the sheets print it: with DauerStellen decimals ("1440",
// "1440,25"), one too short for them as the messages name it
// ("4,940656458E-324"), never "0" for a period that is not 0.
std::string DauerText(double stunden);
