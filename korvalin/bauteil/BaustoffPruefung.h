#pragma once
// Values within their fields' ranges that no real layer has: the layer
// table, the layer's "Ändern" dialog and the material catalogue's dialog
// refuse them with the same words. A layer typed thicker than any building
// layer is taken only when the user says so.
#include <string>

class TBaustoff;
class TWindow;

extern const char* const kLambdaNullText;
extern const char* const kSystemDickeNullText;

// The refusal of an ordinary material's λ below eingabe::kKleinstesLambda,
// naming it; kLambdaNullText for 0.
std::string LambdaAblehnung(double lambda);

// Why the material cannot be taken as it stands; empty when it can.
std::string BaustoffUnbrauchbar(const TBaustoff& b);

// The thickness d (mm); a system material keeps its resistance through λ.
void DickeSetzen(TBaustoff& b, double d);

// One question before a layer thicker than 1 m is taken; true for "Ja".
bool SchichtdickeBestaetigen(int nummer, const std::string& name, double d);

// Edits b in its information dialog (system or ordinary) until OK leaves
// values a layer may have: a refused value is named and the dialog opens
// again with what was typed. With `schicht` (its number in the table) b is
// that layer, and a thickness beyond 1 m is asked for; "Nein" puts the old
// thickness back into the dialog. False on Cancel.
bool BaustoffBearbeiten(TWindow* parent, TBaustoff& b, int schicht = 0);
