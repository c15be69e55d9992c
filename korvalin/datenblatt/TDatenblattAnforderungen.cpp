// The requirement paragraphs of the heat-protection proof and the verdict
// boxes of the component and window sheets. Each restates a requirement of
// the WSchVO 1995 with its limit and states the verdict that the building
// model stored; a negative verdict draws the whole paragraph in the colour
// of the style "Warnung".
#include "hilfsmittel/Formatter.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "hilfsmittel/layout/ZahlenDarstellungGroessen.h"
#include "korvalin/datenblatt/TDatenblattBasis.h"
#include "platform/gdi/DC.h"
#include "stammwerk/modell/TEinfachBauteil.h"
#include "stammwerk/modell/TPFenster.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/modell/TRFenster.h"
#include "stammwerk/modell/WertePruefung.h"

namespace {
// Results of the proof: 0 does not apply, 1 met by every element, 2 not met.
constexpr int kErfuellt = 1;
// Only the value 2 draws a project paragraph in the warning colour. The values 1 and 2 each pick a
// verdict sentence, and any other value, such as 0 when no project is loaded, leaves the
// requirement text without a verdict.
constexpr int kNichtErfuellt = 2;

// Limits of the boxes, W/(m²K): WSchVO 1995 Anlage 1 Ziffer 3 (surface
// heating), Ziffer 1.6.1 (roller-shutter boxes), Ziffer 4 (radiators in front
// of windows), § 3 Absatz (3) 3. (radiator covers).
constexpr double kFlaechenheizung = 0.35;
// The box checks below compare with a strict greater-than, so a k-value equal to its limit passes:
// a roller-shutter box of exactly 0.6 reads as met.
constexpr double kRolladenkasten = 0.6;
constexpr double kHeizkoerperFenster = 1.5;
// In this file the cover limit is only printed. Whether a cover box reads met or not met depends
// only on which of the two cover members the caller runs.
constexpr double kAbdeckung = 0.9;
// Only printed in the party-wall paragraph; its verdict is the model's NachweisTrennwaende, not a
// comparison made here.
constexpr double kTrennwaende = 1.0; // Anlage 1 Ziffer 6.2

// The verdict sentences come in pairs by subject: components, windows, facades and the component
// method. Each ends in a space because it is appended after the requirement text.
const char* const kBauteileJa = "Diese Anforderung wird von allen Bauteilen erfüllt. ";
const char* const kBauteileNein =
    "Diese Anforderung wird von mindestens einem Bauteil nicht erfüllt. ";
const char* const kFensterJa = "Diese Anforderung wird von allen Fenstern erfüllt. ";
const char* const kFensterNein =
    "Diese Anforderung wird von mindestens einem Fenster nicht erfüllt. ";
const char* const kFassadenJa = "Diese Anforderung wird von allen Fassaden erfüllt. ";
const char* const kFassadenNein =
    "Diese Anforderung wird von mindestens einer Fassade nicht erfüllt. ";
const char* const kVerfahrenJa = "Der Wärmeschutznachweis nach dem Bauteilverfahren ist erfüllt. ";
const char* const kVerfahrenNein =
    "Der Wärmeschutznachweis nach dem Bauteilverfahren ist nicht erfüllt. ";
// The leading and trailing spaces set the verdict word apart inside the box line.
const char* const kErfuelltBox = " Erfüllt! ";
const char* const kNichtErfuelltBox = " Nicht erfüllt! ";

// The double-glazing mark of the model is 1 when every window has it.
int doppelverglasung(const TProjekt& p) {
    // Returns 1 or 2 and never 0, so with a project loaded the glazing paragraph always states a
    // verdict.
    return p.NachweisEinfachverglasung ? kErfuellt : kNichtErfuellt;
}
} // namespace

namespace {
// Draws the paragraph in the warning colour when `negativ`, then returns to black.
void absatz(TDatenblattBasis& b, TDC& dc, const std::string& text, bool negativ, int pass) {
    // The pass is stored on the sheet as well as handed to the drawing call.
    b.Durchgang = pass;
    // Only a negative verdict changes the colour, which is taken from the text style Warnung of
    // the sheet's text settings.
    if (negativ) dc.SetTextColor(b.Texte().Farbe(Textstil::Warnung));
    b.KommentarZeichnen(dc, text, pass);
    // Resetting to black after every paragraph keeps a warning colour out of the next paragraph,
    // whatever colour was set before the call.
    dc.SetTextColor(TColor::Black);
}

// A project paragraph: requirement text and the verdict sentence of its result.
void projektAbsatz(TDatenblattBasis& b, TDC& dc, std::string text, int ergebnis, const char* ja,
                   const char* nein, int pass) {
    // Results other than 1 and 2 append nothing, so the paragraph then shows only the requirement
    // and its citation.
    if (ergebnis == kErfuellt) text += ja;
    if (ergebnis == kNichtErfuellt) text += nein;
    // The finished text is kept in Titeltext and drawn from there, so Titeltext holds the last
    // paragraph after the call.
    b.Titeltext = text;
    // The warning colour is tied to result 2 alone, matching the "nicht erfüllt" sentence appended
    // above.
    absatz(b, dc, b.Titeltext, ergebnis == kNichtErfuellt, pass);
}
} // namespace

// The verdict is the project's NachweisFlaechenheizung. Without a project the result is 0, and the
// requirement is drawn with no verdict and in black.
void TDatenblattBasis::FlaechenheizungAnforderung(TDC& dc, int pass) {
    const TProjekt* p = Projekt();
    const int ergebnis = p ? p->NachweisFlaechenheizung : 0;
    // The limit is formatted with %3.2lf, so 0.35 prints as 0.35. The verdict sentence speaks of
    // components.
    projektAbsatz(*this, dc,
                  "Bei Flächenheizungen darf der k-Wert der Bauteilschichten zwischen der "
                  "Heizfläche und der Außenluft, dem Erdreich oder Gebäudeteilen mit wesentlich "
                  "niedrigeren Innentemperaturen den Wert " +
                      QTX_format("%3.2lf", kFlaechenheizung) +
                      " W/(m²*K) nicht überschreiten. \n(WSCHVO, Anlage 1, Ziffer 3) \n\n",
                  ergebnis, kBauteileJa, kBauteileNein, pass);
}

// Same pattern with NachweisRolladenkasten; %2.1lf prints the limit 0.6 as 0.6.
void TDatenblattBasis::RolladenkastenAnforderung(TDC& dc, int pass) {
    const TProjekt* p = Projekt();
    projektAbsatz(*this, dc,
                  "Der k-Wert im Bereich von Rolladenkästen darf den Wert " +
                      QTX_format("%2.1lf", kRolladenkasten) +
                      " W/(m²*K) nicht überschreiten. \n(WSCHVO, Anlage 1, Ziffer 1.6.1) \n\n",
                  p ? p->NachweisRolladenkasten : 0, kBauteileJa, kBauteileNein, pass);
}

// States the limit 1.0 for the facade value and uses the facade verdict sentences, since this
// requirement is judged per facade.
void TDatenblattBasis::TrennwaendeAnforderung(TDC& dc, int pass) {
    const TProjekt* p = Projekt();
    projektAbsatz(*this, dc,
                  "Bei Gebäuden mit zwei Trennwänden (z.B. Reihenmittelhaus) darf der "
                  "k_(m,W+F)-Wert der Fassade den Wert " +
                      QTX_format("%2.1lf", kTrennwaende) +
                      " W/(m²*K) nicht überschreiten. \n(WSCHVO, Anlage 1, Ziffer 6.2) \n\n",
                  p ? p->NachweisTrennwaende : 0, kFassadenJa, kFassadenNein, pass);
}

// The limit 1.5 prints with one decimal, and the verdict NachweisHeizkoerper is phrased for
// windows.
void TDatenblattBasis::HeizkoerperVorFensterAnforderung(TDC& dc, int pass) {
    const TProjekt* p = Projekt();
    projektAbsatz(*this, dc,
                  "Bei Anordnung von Heizkörpern vor außenliegenden Fensterflächen darf der "
                  "Wärmedurchgangskoeffizient k_F dieser Bauteile den Wert " +
                      QTX_format("%2.1lf", kHeizkoerperFenster) +
                      " W/(m²*K) nicht überschreiten. \n(WSCHVO, Anlage 1, Ziffer 4) \n\n",
                  p ? p->NachweisHeizkoerper : 0, kFensterJa, kFensterNein, pass);
}

// Unlike the paragraphs above, the limit is the project's Fugenkoeffizient_max rather than a
// constant of this file. Without a project it prints as 0.00.
void TDatenblattBasis::FugendurchlassAnforderung(TDC& dc, int pass) {
    const TProjekt* p = Projekt();
    projektAbsatz(*this, dc,
                  "Der Fugendurchlaßkoeffizient a der außenliegenden Fenster und Fenstertüren "
                  "darf den Wert " +
                      QTX_format("%3.2lf", p ? p->Fugenkoeffizient_max : 0.0) +
                      " m³/(h*m*(daPa)^(2/3)) (=F_Einh) nicht überschreiten. \n(WSCHVO, Anlage "
                      "4, Ziffer 1.1) \n\n",
                  p ? p->NachweisFugen : 0, kFensterJa, kFensterNein, pass);
}

// The verdict comes through doppelverglasung, so a project always yields "met" or "not met" here.
void TDatenblattBasis::DoppelverglasungAnforderung(TDC& dc, int pass) {
    const TProjekt* p = Projekt();
    projektAbsatz(*this, dc,
                  "Fenster und Fenstertüren in wärmetauschenden Flächen müssen mindestens mit "
                  "einer Doppelverglasung ausgeführt werden. Hiervon sind großflächige "
                  "Verglasungen, z.B. für Schaufenster, ausgenommen, wenn sie nutzungsbedingt "
                  "erforderlich sind. \n(WSCHVO, § 3, Absatz (3) 5.) \n\n",
                  p ? doppelverglasung(*p) : 0, kFensterJa, kFensterNein, pass);
}

// ProjektBauteilverfahren picks the sentence. A missing project counts as not met, so this
// paragraph is then drawn in the warning colour instead of being left neutral.
void TDatenblattBasis::BauteilverfahrenKleineWohngebaeude(TDC& dc, int pass) {
    const TProjekt* p = Projekt();
    const bool ja = p && p->ProjektBauteilverfahren != 0;
    Titeltext = std::string("Für kleine Wohngebäude gelten die Anforderungen der "
                            "Wärmeschutzverordnung auch dann als erfüllt, wenn die einzelnen "
                            "Bauteile die maximal zulässigen k-Werte (nach WSCHVO, Anlage 1, "
                            "Ziffer 7. Tabelle 2) nicht überschreiten. \n\n") +
                (ja ? kVerfahrenJa : kVerfahrenNein);
    // The warning colour follows the negated verdict, including the case without a project.
    absatz(*this, dc, Titeltext, !ja, pass);
}

// Uses the same verdict source as the small-residential paragraph, but with the requirement text
// for existing buildings and Anlage 3 Tabelle 1.
void TDatenblattBasis::BauteilverfahrenBestand(TDC& dc, int pass) {
    const TProjekt* p = Projekt();
    const bool ja = p && p->ProjektBauteilverfahren != 0;
    Titeltext = std::string("Bei erstmaligem Einbau, Ersatz oder Erneuerung von Außenbauteilen "
                            "bestehender Gebäude gelten die Anforderungen der "
                            "Wärmeschutzverordnung als erfüllt, wenn die einzelnen Bauteile die "
                            "maximal zulässigen k-Werte (nach WSCHVO, Anlage 3, Tabelle 1) nicht "
                            "überschreiten. \n\n") +
                (ja ? kVerfahrenJa : kVerfahrenNein);
    // As above, "not met" and a missing project both draw in the warning colour.
    absatz(*this, dc, Titeltext, !ja, pass);
}

// Without a project an empty paragraph still goes through absatz, so the pass is stored and the
// colour reset.
void TDatenblattBasis::AVVerfahrenErgebnis(TDC& dc, int pass) {
    const TProjekt* p = Projekt();
    if (!p) return absatz(*this, dc, "", false, pass);
    // The verdict is the model's, which compares the values as the table
    // prints them; so this paragraph always agrees with the overall verdict.
    const bool ja = p->AVErfuellt != 0;
    // The closing sentence follows AVErfuellt in every branch below.
    const char* ende = ja ? "Der Wärmeschutznachweis nach dem A/V-Verfahren ist erfüllt. "
                          : "Der Wärmeschutznachweis nach dem A/V-Verfahren ist nicht erfüllt. ";
    // Names the demand quantity for the branch that lists reasons: the heating demand at normal
    // inner temperature, otherwise the transmission demand.
    const char* bedarf =
        p->NormaleInnentemperatur ? "Jahresheizwärmebedarf" : "Jahrestransmissionswärmebedarf";
    // A verdict held back by a replaced value says so, not that the printed
    // values compare the other way.
    if (const auto gruende = NachweisGruende(*p); !gruende.empty()) {
        // Collects the reasons into one line for the paragraph.
        std::string warum;
        // Separators go only between entries: the reasons a and b become "a; b", and a single
        // reason stands alone.
        for (const std::string& g : gruende) warum += (warum.empty() ? "" : "; ") + g;
        // With reasons, the text gives them instead of a smaller/greater statement and then adds
        // the closing verdict.
        Titeltext =
            std::string("Der ") + bedarf +
            " bezogen auf V wird nicht mit dem zulässigen Maximalwert verglichen: " + warum +
            ". \n\n" + ende;
    } else if (p->NormaleInnentemperatur)
        Titeltext = std::string("Der Jahresheizwärmebedarf bezogen auf V ist ") +
                    (ja ? "kleiner" : "größer") +
                    " als der zulässige Maximalwert. \n(WSCHVO, Anlage 1, Ziffer 1.0, Tabelle 1) "
                    "\n\n" +
                    ende;
    else
        Titeltext = std::string("Der Jahrestransmissionswärmebedarf bezogen auf V ist ") +
                    (ja ? "kleiner" : "größer") +
                    " als der zulässige Maximalwert. \n(WSCHVO, Anlage 2, Ziffer 1., Tabelle 1) "
                    "\n\n" +
                    ende;
    // A negative verdict draws in the warning colour whichever branch built the text.
    absatz(*this, dc, Titeltext, !ja, pass);
}

// The heading of the additional requirements is never drawn as a warning; the leading and trailing
// line breaks space it from its neighbours.
void TDatenblattBasis::ZusatzanforderungenUeberschrift(TDC& dc, int pass) {
    Titeltext = "\n Das Projekt muß folgende Zusatzanforderungen gemäß der "
                "Wärmeschutzverordnung erfüllen: \n ";
    absatz(*this, dc, Titeltext, false, pass);
}

void TDatenblattBasis::WaermeschutzGesamtergebnis(TDC& dc, int pass) {
    // A proof that could not be run claims nothing either way.
    const TProjekt* p = Projekt();
    // The proof counts as run only when a project exists and CanStartWSchVO returns nonzero.
    const bool gefuehrt = p && p->CanStartWSchVO() != 0;
    // ja stays false when the proof was not run, so the "konnte nicht durchgeführt werden" line is
    // also drawn in the warning colour.
    const bool ja = gefuehrt && p->NachweisErfuellt != 0;
    const std::string nachweis = "Der Wärmeschutznachweis gemäß der Wärmeschutzverordnung ";
    // Gives three outcomes: not run, met and not met. The year 1995 appears only in the two
    // verdicts.
    Titeltext = "\n " + nachweis +
                (!gefuehrt ? "konnte nicht durchgeführt werden!"
                 : ja      ? "von 1995 ist erfüllt."
                           : "von 1995 ist nicht erfüllt.") +
                " \n ";
    absatz(*this, dc, Titeltext, !ja, pass);
}

void TDatenblattBasis::SommerlicherWaermeschutzAnforderung(TDC& dc, int pass) {
    // The project may be null here; only its temperature flag and summer result are read, each
    // with a fallback.
    const TProjekt* p = Projekt();
    // The two limits follow the configured decimal character as text.
    const std::string komma = Zahlen().sDecimal.empty() ? "," : Zahlen().sDecimal.substr(0, 1);
    // The limits 0,25 and 0,5 are assembled from "0", the decimal character and the digits. With
    // sDecimal "." they read 0.25 and 0.5; with an empty sDecimal the comma is used.
    const std::string kern =
        "Zur Begrenzung des Energiedurchganges bei Sonneneinstrahlung darf das Produkt aus "
        "Gesamtenergiedurchlaßgrad g_F (einschließlich zusätzlicher Sonnenschutzeinrichtungen) "
        "und Fensterflächenanteil f unter Berücksichtigung ausreichender Belichtungsverhältnisse "
        "\n\na) bei Gebäuden mit einer raumlufttechnischen Anlage mit Kühlung und \nb) bei "
        "anderen Gebäuden mit einem Fensterflächenanteil von 50 % oder mehr \n\nfür jede Fassade "
        "den Wert 0" +
        komma +
        "25 (bei beweglichem Sonnenschutz in geschlossenem Zustand) nicht überschreiten. "
        "Ausgenommen sind nach Norden orientierte oder ganztägig verschattete Fenster. "
        "\n(WSCHVO, Anlage 1, Ziffer 5.1) \nWerden zur Erfüllung der Anforderungen "
        "Sonnenschutzvorrichtungen verwendet, sind diese mindestens teilweise beweglich "
        "anzuordnen. Hierbei muß durch den beweglichen Anteil des Sonnenschutzes ein "
        "Abminderungsfaktor z <= 0" +
        komma + "5 erreicht werden. \n(WSCHVO, Anlage 1, Ziffer 5.2) \n\n";
    // Without a project the normal-temperature wording is used.
    const bool normal = !p || p->NormaleInnentemperatur != 0;
    // For other inner temperatures a cooling preamble precedes the same core text.
    std::string text = normal ? kern
                              : "Soweit die Gebäude mit Einrichtungen ausgestattet werden, bei "
                                "denen die Luft unter Einsatz von Energie gekühlt, be- oder "
                                "entfeuchtet wird, ist mindestens Isolier- oder Doppelverglasung "
                                "vorzusehen. \nWird die Luft unter Einsatz von Energie gekühlt, "
                                "ist der Energiedurchgang von außenliegenden Fenstern und "
                                "Fenstertüren nach Maßgabe der Anlage 1 Ziffer 5 zu begrenzen. "
                                "\nWSCHVO, Anlage 1, Ziffer 5: \n" +
                                    kern;
    // The verdict sentences speak of facades for the normal wording and of windows otherwise. The
    // result is NachweisSommer, or 0 without a project.
    projektAbsatz(*this, dc, text, p ? p->NachweisSommer : 0, normal ? kFassadenJa : kFensterJa,
                  normal ? kFassadenNein : kFensterNein, pass);
}

namespace {
// The comparison lines of the low-energy and passive-house paragraphs.
std::string vergleich(const char* einheit, double vorhanden, double erforderlich, bool ja) {
    // Builds the unit line first, then the column heads, the two values and the closing sentence.
    std::string t = einheit;
    t += "               vorhanden                erforderlich \n ";
    // The sign between the values comes from the flag, not from comparing them: with ja, 45.0 and
    // 50.0 print as "45.0 < 50.0". Both values use %2.1lf.
    t += QTX_format("%s%2.1lf%s%2.1lf%s", "                    ", vorhanden,
                    ja ? "            <             " : "            >             ", erforderlich,
                    " ");
    t += "\n\n ";
    // The closing sentence also follows the flag, so sign and sentence always agree.
    t += ja ? "Das Projekt erfüllt diese Anforderungen. "
            : "Das Projekt erfüllt diese Anforderungen nicht. ";
    return t;
}
} // namespace

// The required demand is the permitted one lowered by Unterschreitung percent.
void TDatenblattBasis::NiedrigenergiehausAnforderung(TDC& dc, int pass) {
    const TProjekt* p = Projekt();
    // The percentage is 0 without a project and prints with one decimal in the introduction.
    const double prozent = p ? p->Unterschreitung : 0;
    Titeltext = "Dieses Gebäude wird in Niedrigenergiebauweise erstellt und muß Anforderungen "
                "erfüllen, welche " +
                QTX_format("%2.1lf", prozent) + " % unter denen der WSCHVO liegen. \n\n";
    // The warning colour below depends on this status alone, not on the printed numbers.
    const int ergebnis = p ? p->UnterschreitungStatus : 0;
    // Comparison lines are added only for status 1 or 2; any other status leaves just the
    // introduction.
    if (p && (ergebnis == kErfuellt || ergebnis == kNichtErfuellt)) {
        // A nonzero ProjektMerker selects the area-based Q1_H and Q1_H_max with kWh/m²*a; zero
        // selects the volume-based Q2_H and Q2_H_max with kWh/m³*a.
        const bool flaeche = p->ProjektMerker != 0;
        const double vorhanden = flaeche ? p->Q1_H : p->Q2_H;
        const double zulaessig = flaeche ? p->Q1_H_max : p->Q2_H_max;
        // With Unterschreitung 30 and a permitted 100.0, the required value is (1 - 0.30) * 100 =
        // 70.0. It is computed in long double and then narrowed to double.
        const double erforderlich = double((1.0L - 0.01L * prozent) * zulaessig);
        Titeltext +=
            vergleich(flaeche ? "               spezifischer Jahresheizwärmebedarf in kWh/m²*a \n "
                              : "               spezifischer Jahresheizwärmebedarf in kWh/m³*a \n ",
                      vorhanden, erforderlich, ergebnis == kErfuellt);
    }
    // Only status 2 draws in the warning colour.
    absatz(*this, dc, Titeltext, ergebnis == kNichtErfuellt, pass);
}

// The limit is the project's Zielwert, or 0 without a project.
void TDatenblattBasis::PassivhausAnforderung(TDC& dc, int pass) {
    const TProjekt* p = Projekt();
    const double grenze = p ? p->Zielwert : 0;
    Titeltext = "Dieses Gebäude wird in Passivbauweise erstellt und muß Anforderungen erfüllen, "
                "welche unter " +
                QTX_format("%2.1lf", grenze) + " kWh/m²*a liegen. \n\n";
    const int ergebnis = p ? p->ZielwertStatus : 0;
    // Status 3 adds the sentence that the demand cannot be computed because no living area was
    // entered.
    if (ergebnis == 3) {
        Titeltext += "Der vorhandene spezifische Jahresheizwärmebedarf kann nicht berechnet "
                     "werden, da keine Wohnfläche eingegeben wurde!  ";
    } else if (ergebnis == kErfuellt || ergebnis == kNichtErfuellt) {
        // Status 1 or 2 implies a project, since the status is 0 without one, so p is non-null
        // here.
        Titeltext += vergleich("               spezifischer Jahresheizwärmebedarf in kWh/m²*a \n ",
                               p->Q_H_Nutzflaeche, grenze, ergebnis == kErfuellt);
    } else {
        // Other statuses show only the column heads, with no values.
        Titeltext += "               spezifischer Jahresheizwärmebedarf in kWh/m²*a \n "
                     "               vorhanden                erforderlich \n ";
    }
    absatz(*this, dc, Titeltext, ergebnis == kNichtErfuellt, pass);
}

// --- Boxes of one cross-section ---

void TDatenblattBasis::FlaechenheizungPruefung(TDC& dc, TEinfachBauteil* q, int pass) {
    // Without a variant, k is 0 and the box reads met.
    const double k = q ? q->k_Heizung : 0;
    const bool nein = k > kFlaechenheizung;
    // Both the limit and the component value print with two decimals.
    Titeltext = QTX_format("%s%s%s%3.2lf%s%3.2lf%s",
                           " Anforderung Flächenheizung: ", nein ? kNichtErfuelltBox : kErfuelltBox,
                           " \n           Maximal zulässiger k_(Fl)-Wert = ", kFlaechenheizung,
                           " W/(m²*K) \n           Bauteil: k_(Fl)-Wert                  = ", k,
                           " W/(m²*K)  \n (WSCHVO, Anlage 1, Ziffer 3) ");
    // The box colour follows the comparison made here, not a stored verdict of the model.
    absatz(*this, dc, Titeltext, nein, pass);
}

void TDatenblattBasis::RolladenkastenPruefung(TDC& dc, TEinfachBauteil* q, int pass) {
    // Uses the variant's k_Wert, where the surface-heating box uses k_Heizung.
    const double k = q ? q->k_Wert : 0;
    const bool nein = k > kRolladenkasten;
    Titeltext = QTX_format("%s%s%s%3.2lf%s%3.2lf%s",
                           " Anforderung Rolladenkasten: ", nein ? kNichtErfuelltBox : kErfuelltBox,
                           " \n           Maximal zulässiger k-Wert = ", kRolladenkasten,
                           " W/(m²*K) \n           Bauteil: k-Wert           = ", k,
                           " W/(m²*K) \n (WSCHVO, Anlage 1, Ziffer 1.6.1) ");
    // Drawn as a warning only when k exceeds 0.6.
    absatz(*this, dc, Titeltext, nein, pass);
}

// --- Boxes of one placed window ---

void TDatenblattBasis::HeizkoerperFensterPruefung(TDC& dc, const TRFenster* typ, const TPFenster*,
                                                  int pass) {
    // The k-value comes from FensterKWert of the window type; the placed window is not read.
    // Without a type, k is 0 and the box reads met.
    const double k = typ ? FensterKWert(*typ) : 0;
    const bool nein = k > kHeizkoerperFenster;
    // The limit prints with one decimal and the window value with two, for example "1.5" and
    // "1.23".
    Titeltext = QTX_format(
        "%s%s%s%2.1lf%s%3.2lf%s",
        " Anforderung Heizkörper vor Fenster: ", nein ? kNichtErfuelltBox : kErfuelltBox,
        "\n            k-Wert des Fensters: \n                        Maximal zulässig : ",
        kHeizkoerperFenster, " W/(m²*K)\n                        Vorhanden             : ", k,
        " W/(m²*K)  \n (WSCHVO, Anlage 1, Ziffer 4) ");
    absatz(*this, dc, Titeltext, nein, pass);
}

namespace {
// The box states only the verdict and the limit. Both lines print the same limit, joined by <= or
// > according to the flag.
std::string abdeckung(bool ja, double grenze) {
    return QTX_format("%s%s%s%3.2lf%s%3.2lf%s", " Anforderung Abdeckung von Heizkörperrückseite: ",
                      ja ? kErfuelltBox : kNichtErfuelltBox,
                      " \n           Maximal zulässiger k-Wert = ", grenze,
                      ja ? " W/(m²*K) \n           Abdeckung: k-Wert ist bei diesem Fenster <= "
                         : " W/(m²*K) \n           Abdeckung: k-Wert ist bei diesem Fenster > ",
                      grenze, " W/(m²*K) \n (WSCHVO, § 3, Absatz (3) 3.) ");
}
} // namespace

// The verdict is chosen by which of the two cover members the caller runs; the window type and the
// placed window are ignored.
void TDatenblattBasis::HeizkoerperAbdeckungErfuellt(TDC& dc, const TRFenster*, const TPFenster*,
                                                    int pass) {
    Titeltext = abdeckung(true, kAbdeckung);
    absatz(*this, dc, Titeltext, false, pass);
}

// Counterpart of the met box: always not met and always in the warning colour.
void TDatenblattBasis::HeizkoerperAbdeckungNichtErfuellt(TDC& dc, const TRFenster*,
                                                         const TPFenster*, int pass) {
    Titeltext = abdeckung(false, kAbdeckung);
    absatz(*this, dc, Titeltext, true, pass);
}

void TDatenblattBasis::VerglasungPruefung(TDC& dc, const TRFenster*, const TPFenster* fenster,
                                          int pass) {
    // Only the value 1 counts as met. A missing placed window reads not met and is drawn as a
    // warning.
    const bool ja = fenster && fenster->EinfachverglasungErfuellt == 1;
    Titeltext =
        QTX_format("%s%s%s", " Anforderung an Verglasung: ", ja ? kErfuelltBox : kNichtErfuelltBox,
                   "\n            Fenster und Fenstertüren müssen mind. mit einer "
                   "Doppelverglasung ausgeführt werden \n (WSCHVO, § 3, Abschnitt 3, "
                   "Ziffer 5) ");
    // The warning colour follows the negated flag, so a missing window is drawn as a warning.
    absatz(*this, dc, Titeltext, !ja, pass);
}

void TDatenblattBasis::FugendurchlassPruefung(TDC& dc, const TRFenster* typ,
                                              const TPFenster* fenster, int pass) {
    const TProjekt* p = Projekt();
    // As for glazing, the placed window's own flag decides, and only the value 1 counts as met.
    const bool ja = fenster && fenster->FugendurchlassErfuellt == 1;
    // Here the limit and the type's value a print with one decimal, while the project paragraph
    // prints the limit with two. A missing project or type prints 0.0.
    Titeltext = QTX_format(
        "%s%s%s%3.1lf%s%3.1lf%s",
        " Anforderung an Fugendurchlaßkoeffizient: ", ja ? kErfuelltBox : kNichtErfuelltBox,
        "\n            Fugendurchlaßkoeff. a: \n                         Maximal zulässig : ",
        p ? p->Fugenkoeffizient_max : 0.0,
        " F_Einh. \n                         Vorhanden             : ", typ ? typ->a : 0.0,
        " F_Einh  \n (WSCHVO, Anlage 4, Tabelle 1) ");
    // The colour follows the stored flag even when the printed numbers are rounded to one decimal.
    absatz(*this, dc, Titeltext, !ja, pass);
}
