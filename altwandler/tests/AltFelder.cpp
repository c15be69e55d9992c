/*
 * Builds tables of field rows (Zeile), one table per record kind and file version. Each row gives
 * a field's name, byte offset, kind and, for text, width, plus a lambda that reads the value from
 * the in-memory record. Helpers in the anonymous namespace build shared pieces: the variant header
 * and switches, the nine project texts, the proof doubles and the catalogue key. The public
 * builders join these with Anhaengen, and add embedded climate and temperature records through
 * Verschoben at a base offset. Rows marked berechnet are values computed anew rather than carried
 * over, and FEST rows name the value their field holds. The version-5 and version-4 builders share
 * the same helpers and differ in offsets and in which fields are present.
 */
#include "AltZeilen.h"

#include <algorithm>
#include <iterator>

namespace altdatei {

namespace {

// The 21 switches of the variant from the second one on (version 5 at 60,
// current at 62). The proof sets the first thirteen anew.
std::vector<Zeile<TProjekt>> schalter(size_t basis) {
    using P = TProjekt;
    // Each switch is an I16, so the 21 rows cover 42 bytes. With basis 60 they run from 60 to 101
    // and end exactly where the climate record starts at 102 in both Variante5 and Variante4.
    std::vector<Zeile<P>> t = {
        I16(P, basis + 0, UnterschreitungStatus),     I16(P, basis + 2, NachweisRolladenkasten),
        I16(P, basis + 4, NachweisFlaechenheizung),   I16(P, basis + 6, NachweisHeizkoerper),
        I16(P, basis + 8, NachweisTrennwaende),       I16(P, basis + 10, NachweisFugen),
        I16(P, basis + 12, NachweisSommer),           I16(P, basis + 14, NachweisEinfachverglasung),
        I16(P, basis + 16, ZusatzErfuellt),           I16(P, basis + 18, FensterTab2Erfuellt),
        I16(P, basis + 20, ProjektBauteilverfahren),  I16(P, basis + 22, ProjektDINErfuellt),
        I16(P, basis + 24, NachweisErfuellt),         I16(P, basis + 26, Baumassnahme),
        I16(P, basis + 28, Gebaeudenutzung),          I16(P, basis + 30, KleinesWohngebaeude),
        I16(P, basis + 32, ZweiGebaeudetrennwaende),  I16(P, basis + 34, WestAnsatz),
        I16(P, basis + 36, MehrAlsZweiVollgeschosse), I16(P, basis + 38, NormaleInnentemperatur),
        I16(P, basis + 40, InterneGewinnePauschal)};
    // Rows 0 to 12 sit at basis+0 to basis+24, UnterschreitungStatus through NachweisErfuellt. The
    // eight rows from Baumassnahme on stay plain inputs.
    for (size_t i = 0; i < 13; ++i) t[i].berechnet = true;
    return t;
}

// Name, numbers, the eight settings and the joint coefficient: the same
// offsets in versions 4, 5 and now.
std::vector<Zeile<TProjekt>> variantenKopf() {
    using P = TProjekt;
    // Layout: the 30-byte name at 0..29, then three I16 counters at 30, 32 and 34. The eight
    // settings follow at 36..51, the double at 52..59, and the switches from 60.
    std::vector<Zeile<P>> t = {TXT(P, 0, 30, Name), I16(P, 30, Nummer),
                               I16(P, 32, NaechsteFensterNummer),
                               I16(P, 34, NaechsteBauteilNummer)};
    // The settings form an array, so each element gets its own row named Projekteinstellungen,
    // with a lambda that captures j by value. The offset 36 + 2*j gives 36 for j=0 and 50 for j=7.
    for (size_t j = 0; j < 8; ++j)
        t.push_back(zahl<P>("Projekteinstellungen", 36 + 2 * j, Art::I16,
                            [j](const P& p) { return p.Projekteinstellungen[j]; }));
    t.push_back(berechnet(F64(P, 52, Fugenkoeffizient_max))); // the proof sets it by its rules
    Anhaengen(t, schalter(60));
    return t;
}

// Nine consecutive 30-byte text rows take 270 bytes from basis: texte(378) covers 378..647 and
// texte(310) covers 310..579. The width 30 is the fifth member of each row initialiser.
std::vector<Zeile<TProjekt>> texte(size_t basis) {
    std::vector<Zeile<TProjekt>> t;
    for (size_t j = 0; j < 9; ++j)
        t.push_back({"Projektangaben", basis + 30 * j, Art::Text,
                     [j](const TProjekt& p) { return Wert(p.Projektangaben[j]); }, 30});
    return t;
}

// Doubles of the proof results in current order from Q_H; all but the
// inputs among them are computed anew.
std::vector<Zeile<TProjekt>>
nachweis(std::initializer_list<std::pair<size_t, double TProjekt::*>> z) {
    using P = TProjekt;
    // V is the sum of the variant's volumes: computed too.
    const double P::*eingaben[] = {&P::Waermerueckgewinnungsgrad, &P::Q_I_Vorgabe, &P::A_N_Vorgabe,
                                   &P::Unterschreitung};
    std::vector<Zeile<P>> t;
    // The member pointer is copied into the lambda as f, so each row reads its own field. The
    // order of the pairs fixes the order of the rows. The offsets need not be contiguous:
    // Variante5 leaves 862..901 out of this list for Werte5.
    for (auto [off, feld] : z) {
        t.push_back({"Nachweiswert", off, Art::F64, [f = feld](const P& p) { return Wert(p.*f); }});
        // A field counts as an input only if it is listed in eingaben. For example, {694, &P::Q_H}
        // is marked computed, while {710, &P::Waermerueckgewinnungsgrad} is not.
        t.back().berechnet =
            std::find(std::begin(eingaben), std::end(eingaben), feld) == std::end(eingaben);
    }
    return t;
}

// Catalogue key shared by component types and layers: Katalog at 0, Gruppe at 2, Untergruppe at 4,
// Position at 6, and the I32 Nummer at 8..11. Record-specific fields therefore start at 12. The
// Gruppe row is appended last, so it follows Nummer in the table even though it lies at offset 2.
template <class Z>
std::vector<Zeile<Z>> schluessel(bool gruppeFest) {
    std::vector<Zeile<Z>> t = {I16(Z, 0, Schluessel.Katalog), I16(Z, 4, Schluessel.Untergruppe),
                               I16(Z, 6, Schluessel.Position), I32(Z, 8, Schluessel.Nummer)};
    // Group 5 (insulation) presets the heat capacity of converted materials.
    t.push_back(gruppeFest ? FEST(Z, 2, Art::I16, Schluessel.Gruppe, 5)
                           : I16(Z, 2, Schluessel.Gruppe));
    return t;
}

} // namespace

// Version-5 climate record: two I16 flags, doubles from 4 to 107, two I16 at 108 and 110, and two
// 50-byte texts ending at 212. Every field except the two texts is FEST with the value given.
std::vector<Zeile<TKlima>> Klima5() {
    using K = TKlima;
    return {FEST(K, 0, Art::I16, KlimaMerker1, 0),
            FEST(K, 2, Art::I16, KlimaMerker2, 1),
            FEST(K, 4, Art::F64, ThetaI, 21),
            FEST(K, 12, Art::F64, ThetaI_V, 13),
            FEST(K, 20, Art::F64, ThetaE, -11),
            FEST(K, 28, Art::F64, ThetaE_V, 11),
            FEST(K, 36, Art::F64, KlimaWert1, 6),
            FEST(K, 44, Art::F64, KlimaWert2, 9),
            FEST(K, 52, Art::F64, ThetaOberflaeche_V, 14),
            FEST(K, 60, Art::F64, PhiI, 0.55),
            FEST(K, 68, Art::F64, PhiI_V, 0.65),
            FEST(K, 76, Art::F64, PhiE, 0.85),
            FEST(K, 84, Art::F64, PhiE_V, 0.75),
            FEST(K, 92, Art::F64, Tauperiode, 1400),
            FEST(K, 100, Art::F64, Verdunstungsperiode, 2100),
            FEST(K, 108, Art::I16, AussenluftVerdunstung, 1),
            FEST(K, 110, Art::I16, OberflaecheDreifachRsi, 0),
            TXT(K, 112, 50, Titel),
            TXT(K, 162, 50, Zusatztext)};
}

// Version-4 climate: like Klima5 but without KlimaMerker2, KlimaWert2 and OberflaecheDreifachRsi.
// The doubles therefore start at 2, and the record is 200 bytes, with Zusatztext at 150..199.
std::vector<Zeile<TKlima>> Klima4() {
    using K = TKlima;
    return {FEST(K, 0, Art::I16, KlimaMerker1, 0),
            FEST(K, 2, Art::F64, ThetaI, 21),
            FEST(K, 10, Art::F64, ThetaI_V, 13),
            FEST(K, 18, Art::F64, ThetaE, -11),
            FEST(K, 26, Art::F64, ThetaE_V, 11),
            FEST(K, 34, Art::F64, KlimaWert1, 6),
            FEST(K, 42, Art::F64, ThetaOberflaeche_V, 14),
            FEST(K, 50, Art::F64, PhiI, 0.55),
            FEST(K, 58, Art::F64, PhiI_V, 0.65),
            FEST(K, 66, Art::F64, PhiE, 0.85),
            FEST(K, 74, Art::F64, PhiE_V, 0.75),
            FEST(K, 82, Art::F64, Tauperiode, 1400),
            FEST(K, 90, Art::F64, Verdunstungsperiode, 2100),
            FEST(K, 98, Art::I16, AussenluftVerdunstung, 1),
            TXT(K, 100, 50, Titel),
            TXT(K, 150, 50, Zusatztext)};
}

// Seven FEST doubles, 56 bytes in all. They are embedded at 314 in Variante5, ending at 370 where
// Wert20 starts, and at 298 in Typ5.
std::vector<Zeile<TTemperatur>> Temperatur() {
    using T = TTemperatur;
    return {FEST(T, 0, Art::F64, TemperaturA, 12.5),
            FEST(T, 8, Art::F64, OberflaecheSommerHell, 26),
            FEST(T, 16, Art::F64, OberflaecheSommerDunkel, 66),
            FEST(T, 24, Art::F64, AussenWinter, -11),
            FEST(T, 32, Art::F64, TemperaturB, 12.25),
            FEST(T, 40, Art::F64, InnenWinter, 21),
            FEST(T, 48, Art::F64, InnenSommer, 22)};
}

// Rows are appended in layout order: header and switches, then the 212-byte climate at 102 (102 +
// 212 = 314), the temperature at 314, Wert20 at 370, the texts from 378, the ventilation flags,
// the proof doubles, Werte5 and the trailing fields. Verschoben reaches the nested TKlima and
// TTemperatur through the lambdas.
std::vector<Zeile<TProjekt>> Variante5() {
    using P = TProjekt;
    auto t = variantenKopf();
    Anhaengen(t, Verschoben<P, TKlima>(Klima5(), 102,
                                       [](const P& p) -> const TKlima& { return p.Klima; }));
    Anhaengen(t,
              Verschoben<P, TTemperatur>(Temperatur(), 314, [](const P& p) -> const TTemperatur& {
                  return p.Temperatur;
              }));
    t.push_back(F64(P, 370, Wert20));
    Anhaengen(t, texte(378));
    Anhaengen(t, {I16(P, 688, Lueftungsanlage), berechnet(I16(P, 690, LueftungsabzugArt)),
                  I16(P, 692, Zusatzpruefung)});
    Anhaengen(
        t,
        nachweis({{694, &P::Q_H},        {702, &P::Q2_H},      {710, &P::Waermerueckgewinnungsgrad},
                  {718, &P::Q1_H},       {726, &P::Q2_H_max},  {734, &P::Q1_H_max},
                  {742, &P::Q_T},        {750, &P::Q_T_Wand},  {758, &P::Q_T_Fenster},
                  {766, &P::Q_T_Dach},   {774, &P::Q_T_Boden}, {782, &P::Q_T_Art6},
                  {790, &P::Q_T_Art5},   {798, &P::Q2_T},      {806, &P::Q2_T_max},
                  {814, &P::Q_L},        {822, &P::Q_I},       {830, &P::Q_I_Vorgabe},
                  {838, &P::Q_S},        {846, &P::k_eq_F_m},  {854, &P::A_Fenster},
                  {902, &P::A_Bauteile}, {910, &P::V},         {918, &P::A_N_Vorgabe},
                  {936, &P::k_m_AW},     {944, &P::A_AW},      {954, &P::Unterschreitung}}));
    // Werte5 is an array of five doubles at 862..901. They fill the gap in the nachweis list
    // between A_Fenster (854..861) and A_Bauteile at 902.
    for (size_t j = 0; j < 5; ++j)
        t.push_back(
            {"Werte5", 862 + 8 * j, Art::F64, [j](const P& p) { return Wert(p.Werte5[j]); }});
    Anhaengen(t, {I16(P, 926, A_N_pauschal), I16(P, 928, ProjektMerker), I16(P, 930, BueroVorrang),
                  I16(P, 932, A_N_Art), berechnet(I16(P, 934, AVErfuellt)),
                  I16(P, 952, UnterschreitungPruefen), TXT(P, 1315, 64, Bemerkung)});
    return t;
}

// Version-5 component type: the key, the name and plain fields, then the version-5 climate at 86
// (86 + 212 = 298) and the temperature at 298, laid out the same way Variante5 is for the project.
std::vector<Zeile<TRBauteil>> Typ5() {
    using R = TRBauteil;
    auto t = schluessel<R>(false);
    Anhaengen(t, {TXT(R, 12, 30, Name), FEST(R, 42, Art::I16, Nummer, 3), I16(R, 52, Merker1),
                  I16(R, 64, Haertefall),
                  // Ground floor: no DIN 4108-2 Table 2 check, so its limit stays unset.
                  FEST(R, 66, Art::I16, Bauteilart, 4), FEST(R, 68, Art::I16, Angrenzung, 4),
                  FEST(R, 70, Art::F64, Rsi, 0.17), FEST(R, 78, Art::F64, Rse, 0.05),
                  FEST(R, 428, Art::I16, Umkehrdach, 0), I16(R, 430, Merker3),
                  I16(R, 432, Wandvariante), F64(R, 434, Wert1), I16(R, 442, Merker4),
                  FEST(R, 444, Art::I16, Feuchteoption, 0), I16(R, 446, Merker5)});
    Anhaengen(t, Verschoben<R, TKlima>(Klima5(), 86,
                                       [](const R& r) -> const TKlima& { return r.Klima; }));
    Anhaengen(t,
              Verschoben<R, TTemperatur>(Temperatur(), 298, [](const R& r) -> const TTemperatur& {
                  return r.Temperatur;
              }));
    return t;
}

// Placed component with byte-packed offsets, for example the I32 CADNummer at 2 and the name at 6.
// Nummer, RBauteilNummer and FassadenNummer are FEST, and the four doubles from 69 on are all
// computed.
std::vector<Zeile<TPBauteil>> Platziert() {
    using B = TPBauteil;
    return {FEST(B, 0, Art::I16, Nummer, 7), I32(B, 2, CADNummer), TXT(B, 6, 30, Name),
            TXT(B, 36, 11, Zusatztext), FEST(B, 51, Art::I16, RBauteilNummer, 3),
            FEST(B, 53, Art::I16, FassadenNummer, 2), I16(B, 55, Traeger.Typ),
            I16(B, 57, Traeger.Nummer), I32(B, 59, Wert4), I16(B, 63, Merker6),
            berechnet(F64(B, 69, Bruttoflaeche)), // the sum of its area entries
            // Results: computed anew from the type and the areas.
            berechnet(F64(B, 77, Nettoflaeche)), berechnet(F64(B, 89, Reduktionsfaktor)),
            berechnet(F64(B, 97, Waermeverlust))};
}

// Same sequence as Variante5, but at version-4 offsets and without the temperature record or
// Q_I_Vorgabe. The 200-byte climate at 102 ends at 302, where Wert20 starts, and the texts begin
// at 310.
std::vector<Zeile<TProjekt>> Variante4() {
    using P = TProjekt;
    auto t = variantenKopf();
    Anhaengen(t, Verschoben<P, TKlima>(Klima4(), 102,
                                       [](const P& p) -> const TKlima& { return p.Klima; }));
    t.push_back(F64(P, 302, Wert20));
    Anhaengen(t, texte(310));
    Anhaengen(t, {I16(P, 616, Lueftungsanlage), berechnet(I16(P, 618, LueftungsabzugArt)),
                  I16(P, 620, Zusatzpruefung)});
    Anhaengen(t, nachweis({{622, &P::Q_H},
                           {630, &P::Q2_H},
                           {638, &P::Waermerueckgewinnungsgrad},
                           {646, &P::Q1_H},
                           {654, &P::Q2_H_max},
                           {662, &P::Q1_H_max},
                           {670, &P::Q_T},
                           {678, &P::Q_T_Wand},
                           {686, &P::Q_T_Fenster},
                           {694, &P::Q_T_Dach},
                           {702, &P::Q_T_Boden},
                           {710, &P::Q_T_Art6},
                           {718, &P::Q_T_Art5},
                           {726, &P::Q2_T},
                           {734, &P::Q2_T_max},
                           {742, &P::Q_L},
                           {758, &P::Q_I},
                           {766, &P::Q_S},
                           {774, &P::k_eq_F_m},
                           {782, &P::A_Fenster},
                           {830, &P::A_Bauteile},
                           {838, &P::V},
                           {846, &P::A_N_Vorgabe},
                           {864, &P::k_m_AW},
                           {872, &P::A_AW},
                           {882, &P::Unterschreitung}}));
    // Here Werte5 fills 790..829, between A_Fenster at 782 and A_Bauteile at 830 in the proof
    // list.
    for (size_t j = 0; j < 5; ++j)
        t.push_back(
            {"Werte5", 790 + 8 * j, Art::F64, [j](const P& p) { return Wert(p.Werte5[j]); }});
    Anhaengen(t, {I16(P, 854, A_N_pauschal), I16(P, 856, ProjektMerker), I16(P, 858, BueroVorrang),
                  I16(P, 860, A_N_Art), berechnet(I16(P, 862, AVErfuellt)),
                  I16(P, 880, UnterschreitungPruefen), TXT(P, 890, 64, Bemerkung)});
    return t;
}

// Like Typ5, but without Umkehrdach, Merker3, Wandvariante and the temperature record. Wert1,
// Merker4, Feuchteoption and Merker5 move from 434..446 to 360..372, and the 200-byte version-4
// climate takes 86..285.
std::vector<Zeile<TRBauteil>> Typ4() {
    using R = TRBauteil;
    auto t = schluessel<R>(false);
    Anhaengen(t, {TXT(R, 12, 30, Name), FEST(R, 42, Art::I16, Nummer, 3), I16(R, 52, Merker1),
                  I16(R, 64, Haertefall), FEST(R, 66, Art::I16, Bauteilart, 4),
                  FEST(R, 68, Art::I16, Angrenzung, 4), FEST(R, 70, Art::F64, Rsi, 0.17),
                  FEST(R, 78, Art::F64, Rse, 0.05), F64(R, 360, Wert1), I16(R, 368, Merker4),
                  FEST(R, 370, Art::I16, Feuchteoption, 0), I16(R, 372, Merker5)});
    Anhaengen(t, Verschoben<R, TKlima>(Klima4(), 86,
                                       [](const R& r) -> const TKlima& { return r.Klima; }));
    return t;
}

// Area entry of a version-4 component. Each element of the Diffusion arrays gets its own row, so
// the five Nachweisfehler flags take 688..697. Flaechenanteil, kWertVorgegeben, Heizschicht and
// Nummer are FEST.
std::vector<Zeile<TEinfachBauteil>> Einfach4() {
    using E = TEinfachBauteil;
    return {TXT(E, 0, 30, Name),
            FEST(E, 30, Art::I16, Nummer, 0),
            I16(E, 36, FeuchteErfuellt),
            I16(E, 38, TauwassergrenzeAusgenommen),
            TXT(E, 40, 50, Beschreibung),
            I16(E, 90, FlaechenheizungStatus),
            I16(E, 92, RolladenkastenStatus),
            FEST(E, 608, Art::F64, Flaechenanteil, 100),
            FEST(E, 616, Art::I16, kWertVorgegeben, 0),
            FEST(E, 618, Art::I16, Heizschicht, 0),
            F64(E, 620, k_Wert),
            F64(E, 628, k_Heizung),
            F64(E, 636, k_Wert_vorBegrenzung),
            F64(E, 644, sd_Summe),
            F64(E, 652, Diffusion.k_max_Oberflaeche),
            F64(E, 660, Diffusion.Verdunstungsmenge),
            F64(E, 668, Diffusion.Tauwassermenge),
            I16(E, 676, Diffusion.AnzahlTaupunkte[0]),
            I16(E, 678, Diffusion.AnzahlTaupunkte[1]),
            I16(E, 680, Diffusion.ErsterTaupunkt[0]),
            I16(E, 682, Diffusion.ErsterTaupunkt[1]),
            I16(E, 684, Diffusion.LetzterTaupunkt[0]),
            I16(E, 686, Diffusion.LetzterTaupunkt[1]),
            I16(E, 688, Diffusion.Nachweisfehler[0]),
            I16(E, 690, Diffusion.Nachweisfehler[1]),
            I16(E, 692, Diffusion.Nachweisfehler[2]),
            I16(E, 694, Diffusion.Nachweisfehler[3]),
            I16(E, 696, Diffusion.Nachweisfehler[4]),
            F64(E, 914, Gesamtdicke),
            I16(E, 922, Tabelle2Markierung),
            F64(E, 924, Flaechenmasse),
            I16(E, 932, Abbruchschicht),
            F64(E, 934, k_max_Tab2),
            I16(E, 942, Tabelle2Erfuellt),
            I16(E, 944, TauwasserInVerdunstungsperiode),
            I16(E, 946, EBMerker4),
            F64(E, 948, k_reduziert)};
}

// Version-4 layer: the key with the group fixed at 5, then the material fields, and from 326 the
// per-layer diffusion results up to Nummer at 508..509. GrafikArt at 340..341 is the last field
// inside the first 342 bytes, which form the version-4 material.
std::vector<Zeile<TSchicht>> Schicht4() {
    using S = TSchicht;
    auto t = schluessel<S>(true);
    Anhaengen(t, {TXT(S, 12, 35, Name),
                  FEST(S, 47, Art::F64, Rohdichte, 30),
                  FEST(S, 55, Art::F64, Lambda, 0.04),
                  FEST(S, 63, Art::F64, Mu, 1),
                  FEST(S, 71, Art::F64, Zusatzwert1, 2),
                  FEST(S, 79, Art::F64, Schichtdicke, 60),
                  F64(S, 87, Zusatzwert2),
                  FEST(S, 95, Art::I16, Kennzeichen, 0),
                  I16(S, 326, Zusatzangabe1),
                  I32(S, 328, Zusatzangabe2),
                  I32(S, 332, Zusatzangabe3),
                  I16(S, 336, Zusatzangabe4),
                  I16(S, 338, Zusatzangabe5),
                  I16(S, 340, GrafikArt),
                  F64(S, 342, Temperatur[0]),
                  F64(S, 350, Temperatur[1]),
                  F64(S, 358, Saettigungsdampfdruck[0]),
                  F64(S, 366, Saettigungsdampfdruck[1]),
                  F64(S, 374, Dampfdruck[0]),
                  F64(S, 382, Dampfdruck[1]),
                  F64(S, 390, mu),
                  I16(S, 398, muZweiterWert),
                  F64(S, 400, sdWert),
                  F64(S, 408, sdBisAussen),
                  F64(S, 416, sdTaupunkt),
                  F64(S, 424, DiffusionsstromEin[0]),
                  F64(S, 432, DiffusionsstromEin[1]),
                  F64(S, 440, DiffusionsstromAus[0]),
                  F64(S, 448, DiffusionsstromAus[1]),
                  F64(S, 456, Tauwassermenge[0]),
                  F64(S, 464, Tauwassermenge[1]),
                  F64(S, 472, Verdunstungsmenge),
                  F64(S, 480, VerdunstungsdauerInnen),
                  F64(S, 488, VerdunstungsdauerAussen),
                  I16(S, 496, TaupunktMarke[0]),
                  I16(S, 498, TaupunktMarke[1]),
                  F64(S, 500, Flaechenmasse),
                  FEST(S, 508, Art::I16, Nummer, 0)});
    // Five 45-byte texts at 97..321, between Kennzeichen (95..96) and Zusatzangabe1 at 326. The
    // entry {87, 97, 225} in kBaustoff3 covers exactly these bytes.
    for (size_t j = 0; j < 5; ++j)
        t.push_back(
            {"Texte", 97 + 45 * j, Art::Text, [j](const S& s) { return Wert(s.Texte[j]); }, 45});
    return t;
}

} // namespace altdatei
