#pragma once
// The climate's check. A moisture proof needs a condensation period: without
// one the Glaser method finds no condensate, and a wall that fails under any
// real climate would pass. The climate pages refuse such a climate, reading
// a file keeps and marks it, and no moisture verdict is met with it.
//
// An evaporation period of 0 h needs no guard: condensate that cannot
// evaporate fails the proof, which is the safe side.
struct TKlima;

// The climate pages' refusal.
extern const char* const kTauperiodeNullText;
// The remark beside a moisture verdict held back by it.
extern const char* const kTauperiodeNullHinweis;
// The period's name in messages and marks.
extern const char* const kTauperiodeFeld;

// Whether `stunden` can be the length of a condensation period.
bool TauperiodeBrauchbar(double stunden);

// Why the climate cannot carry a moisture proof; nullptr when it can.
const char* KlimaUnbrauchbar(const TKlima& k);
